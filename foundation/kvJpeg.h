#pragma once
// JPEG decoding through libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

// The picture held by the bytes; a null image when they do not decode, with
// libjpeg's own message in `erro` when given.
QImage DecodificaJpeg(const QByteArray &dados, QString *erro = nullptr);
