#pragma once
// JPEG decoding and encoding through libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

// The picture held by the bytes; a null image when they do not decode, with
// libjpeg's own message in `erro` when given.
QImage DecodificaJpeg(const QByteArray &dados, QString *erro = nullptr);

// The picture as a JPEG file (baseline, colour) of `qualidade` (1 to 100);
// empty for a null picture.
QByteArray CodificaJpeg(const QImage &imagem, int qualidade);
