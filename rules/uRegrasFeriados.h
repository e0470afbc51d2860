#pragma once
// Holidays of a municipality (table Feriado: yearly holidays stored in the
// year 4000, municipality 0 the national ones, Good Friday computed) and the
// business days and month counts that depend on them; and the national fixed
// holidays of the law, the one list that the shipped holiday file, the
// holiday test and every weekly-rest ratio read.
#include <QDate>
#include <QList>
#include <QString>

class TfdmKelvaran;

// A national fixed holiday: day, month, the first year it counts in (0: every
// year) and its name in the holiday register.
struct TFeriadoNacional
{
    int Dia;
    int Mes;
    int DesdeAno;
    const char *Nome;
};

// Lei 662/1949 and Lei 6.802/1980 (every year), Lei 14.759/2023 (20/11 from
// 2024). A holiday with a first year cannot be a yearly row of the register
// (the year 4000 would count it before that year): the shipped list holds it
// year by year, and the rules below count it in every year from its first.
inline constexpr TFeriadoNacional FERIADOS_NACIONAIS[] = {
    {1, 1, 0, "Confraternização Universal"},
    {21, 4, 0, "Tiradentes"},
    {1, 5, 0, "Dia do Trabalho"},
    {7, 9, 0, "Independência do Brasil"},
    {12, 10, 0, "Nossa Senhora Aparecida"},
    {2, 11, 0, "Finados"},
    {15, 11, 0, "Proclamação da República"},
    {25, 12, 0, "Natal"},
    {20, 11, 2024, "Dia Nacional de Zumbi e da Consciência Negra"},
};

// True when the day is a national fixed holiday in its year.
bool EhFeriadoNacional(const QDate &ADia);
// The national fixed holidays of the year, in the order of the list.
QList<QDate> FeriadosNacionais(int AAno);
// "<Sundays>;<national fixed holidays not on a Sunday>" of the month: the
// weekly-rest days of the month's DSR ratio. November 2024 gives "4;3".
QString DomingosFeriadosNacionaisMes(int AAno, int AMes);

// True when the day is a holiday of the municipality: a yearly holiday on its
// day and month or a holiday of that very date, of the municipality or of
// the whole country (municipality 0), or (municipality 0 only) Good Friday.
// A national holiday with a first year counts as a row of municipality 0 from
// that year on, whatever years the register holds. A municipality text that is
// not a number counts as 0.
bool VerificaFeriado(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia);
// `AData` moved one day at a time (forward for "+", backward otherwise) off
// weekends and the holidays of the municipality and of municipality "0".
// With `ASoData` "dd/MM/yyyy", otherwise "Recolher até <date> (<weekday>)".
QString CalculaPrazos(TfdmKelvaran &dm, const QString &AMunicipio, const QDate &AData, const QString &AMaisOuMenos,
                      bool ASoData);
// "<Sundays>;<holidays>" of the month: a holiday on a Sunday counts only as a
// Sunday; the holidays are those of the municipality and the national fixed
// ones (EhFeriadoNacional).
QString RetornaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes);
