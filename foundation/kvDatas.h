#pragma once
// Dates, Portuguese month and weekday names, typed dates and the national
// holidays. Dates are QDate; texts are read and written as "dd/MM/yyyy".
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

using TVetorDatas = QList<QDate>;

// ---- today ------------------------------------------------------------------
// Every routine that needs today or now asks these, so that tests can fix
// the clock.
QDate Hoje();
QDateTime Agora();
// Fixes today (Agora() then gives that day at the current time); an invalid
// date goes back to the machine's clock.
void DefineHojeTeste(const QDate &data);
// Fixes now (date and time); an invalid value goes back to the clock.
void DefineAgoraTeste(const QDateTime &dataHora);

// ---- reading and writing dates ---------------------------------------------
// A "dd/MM/yyyy" text (day and month may have one digit; blanks around are
// ignored) as a date; an invalid QDate when it is not one.
QDate LeData(const QString &texto);
// A "dd/MM/yyyy hh:mm:ss" text (seconds optional; a date alone reads as
// midnight); an invalid QDateTime when it is not one.
QDateTime LeDataHora(const QString &texto);
// "dd/MM/yyyy"; empty for an invalid date.
QString DataTexto(const QDate &data);
// What a date (or time) text refused is told with, the same on every screen
// and in every rule: "\"31/02/2024\" não é uma data válida!".
QString MensagemDataInvalida(const QString &texto);
QString MensagemHoraInvalida(const QString &texto);
// The same told of the box `campo` the text was typed into (its caption):
// "O campo \"Data Admissão\" não aceita \"31/02/2024\": não é uma data
// válida!". Without a caption, the message above.
QString MensagemDataInvalida(const QString &texto, const QString &campo);
QString MensagemHoraInvalida(const QString &texto, const QString &campo);
// LeData of a text that must hold a date: one that does not read raises
// EKelvaran with MensagemDataInvalida.
QDate LeDataObrigatoria(const QString &texto);

// ---- parts of dates ---------------------------------------------------------
int AnoData(const QDate &data);
int MesData(const QDate &data);
int DiaData(const QDate &data);
QDate PrimeiroDiaAno(int ano);
QDate UltimoDiaAno(int ano);
QDate PrimeiroDiaMes(const QDate &data);
QDate UltimoDiaMes(const QDate &data);

// ---- names and written dates -------------------------------------------------
// "Janeiro" … "Dezembro"; abbreviated "JAN" … "DEZ". Empty outside 1 to 12.
QString NomeMes(int mes, bool abreviado = false);
QString NomeMesData(const QDate &data, bool abreviado = false);
// "Domingo", "Segunda", … "Sábado".
QString DiaSemana(const QDate &data);
// The name of weekday 1 (Sunday) to 7 (Saturday) into `resultado`; any other
// number leaves `resultado` as it was.
void NomeDiaSemana(int dia, QString &resultado);
// "5 de Março de 2024".
QString DataExtenso(const QDate &data);
// Today as "dd/MM/yyyy".
QString HojeTexto();

// ---- typed dates ----------------------------------------------------------------
// The digits of a typed date rebuilt as "dd/mm/yyyy" (a two-digit year
// completed by CompletaAno); empty for a text of 5 characters or fewer.
QString NormalizaData(const QString &texto);
// A two-digit year completed with the century that brings it nearer to the
// current year (a tie goes to the earlier century): in 2026, "25" -> "2025",
// "76" -> "1976".
QString CompletaAno(const QString &ano);
// True when the text, after NormalizaData, is a date. An empty text (or a
// blank date mask "  /  /    ") is valid only when `vazioValido`.
bool DataValida(const QString &texto, bool vazioValido);

// ---- holidays ------------------------------------------------------------------
// The eight fixed national holidays of the year: 1/1, 21/4, 1/5, 7/9, 12/10,
// 2/11, 15/11, 25/12.
TVetorDatas FeriadosFixos(int ano);
bool EhFeriado(const QDate &data);
bool EhFeriadoFixo(const QDate &data);
// "CARNAVAL" (Tuesday), "SEXTA" (Good Friday) or "CORPUS" (Corpus Christi) of
// the year, compared without case; any other name gives Carnival.
QDate FeriadoMovel(int ano, const QString &nome);
// "<Sundays>;<fixed holidays not on a Sunday>" of the month: November 2024
// gives "4;2".
QString DomingosFeriadosMes(int ano, int mes);

// ---- stamps for file names ---------------------------------------------------------
// The pattern's tokens "DD", "MM", "AAAA" and "_" filled from the date text
// (today when blank): "DDMMAAAA" -> "05032024". A character that starts no
// token ends the output. Raises EKelvaran when the text is not a date.
QString FormataData(const QString &padrao, const QString &data = QString());
// The tokens "HH", "MM", "SS", "MS" (two first digits of the milliseconds)
// and "_" filled with the time of now, or midnight when a date text is given.
QString FormataHora(const QString &padrao, const QString &data = QString());
