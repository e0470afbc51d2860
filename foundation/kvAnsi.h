#pragma once
// Windows-1252 text, as the files the program exchanges with other programs
// are written. Depends on QtCore only: the archive library links it too.
#include <QByteArray>
#include <QString>

// Characters that the code page lacks become '?'.
QByteArray ParaAnsi(const QString &texto);
QString DeAnsi(const QByteArray &bytes);
