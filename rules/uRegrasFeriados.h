#pragma once
// Holidays of a municipality (table Feriado: yearly holidays stored in the
// year 4000, municipality 0 the national ones, Good Friday computed) and the
// business days and month counts that depend on them; and the national fixed
// holidays of the law, the one list that the shipped holiday file, the
// holiday register and the holiday test read.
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

// ---- the holidays of an employer ----------------------------------------------
// One answer, for every screen and every rule, to "is this day a holiday for
// an employer of this municipality": a national holiday of the law
// (EhFeriadoNacional), a holiday of municipality 0 (Good Friday included) or
// one of the municipality's own. An empty municipality, or "0", has the
// national ones only. The day grids, the overtime and night-premium
// registers, the vacation start and every weekly-rest (DSR) ratio use it.
bool EhFeriadoEmpregador(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia);

// Whether the employer's holiday (EhFeriadoEmpregador) is a day off for the
// employee, as the day grids, the time sheet and the overtime register take
// it: a holiday on a weekly schedule, never on a 12x36 one. The 12x36
// monthly pay already covers the weekly rest and the holidays, which count as
// compensated (LC 150/2015 art. 10 §1): the alternation of work and rest runs
// straight through a holiday, a shift on it is an ordinary shift and only the
// hours beyond it are overtime. `AEscala1236`: the employee's schedule is a
// 12x36 shift (VerificaJornada1236); then nothing is read.
bool FeriadoDeFolga(TfdmKelvaran &dm, bool AEscala1236, const QString &AIdMunicipio, const QDate &ADia);

// A month's Sundays, its holidays that do not fall on a Sunday and the other
// days: the weekly-rest days of the DSR ratio are Domingos + Feriados, the
// working days DiasUteis.
struct TDiasMes
{
    int Domingos = 0;
    int Feriados = 0;
    int DiasUteis = 0;
};
// The month's counts for an employer of the municipality (EhFeriadoEmpregador);
// a month that does not exist raises EKelvaran.
TDiasMes ContaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes);
// "<Sundays>;<holidays>" of ContaDomingosFeriados ("0;0" for a month that
// does not exist).
QString RetornaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes);
