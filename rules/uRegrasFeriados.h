#pragma once
// Holidays of a municipality (table Feriado: yearly holidays stored in the
// year 4000, municipality 0 the national ones, Good Friday computed) and the
// business days and month counts that depend on them.
#include <QDate>
#include <QString>

class TfdmKelvaran;

// True when the day is a holiday of the municipality: a yearly holiday on its
// day and month or a holiday of that very date, of the municipality or of
// the whole country (municipality 0), or (municipality 0 only) Good Friday.
// A municipality text that is not a number counts as 0.
bool VerificaFeriado(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia);
// `AData` moved one day at a time (forward for "+", backward otherwise) off
// weekends and the holidays of the municipality and of municipality "0".
// With `ASoData` "dd/MM/yyyy", otherwise "Recolher até <date> (<weekday>)".
QString CalculaPrazos(TfdmKelvaran &dm, const QString &AMunicipio, const QDate &AData, const QString &AMaisOuMenos,
                      bool ASoData);
// "<Sundays>;<holidays>" of the month: a holiday on a Sunday counts only as a
// Sunday; the holidays are those of the municipality and the fixed national ones.
QString RetornaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes);
