#pragma once
// Time arithmetic on "HH:MM" texts (the hours between two times, the split of
// an interval into day and night hours, the period of a time) and the night
// hours and night premium that an employee's registered schedule, weekly or
// 12x36, earns in a month or in a date range.
//
// A time is hour and minutes split at ':'; an empty text means no time. A
// part that is not a whole number, or an hour above 23 or minutes above 59,
// raise EKelvaran. Night hours run from 22:00 to 05:00.
#include "rules/uRegrasHoraExtra.h"

#include <QDate>
#include <QHash>
#include <QString>

class TfdmKelvaran;

// Night hour factor (8/7) and night premium rate.
inline constexpr double FATOR_HORA_NOTURNA = 1.1428571428571428571;
inline constexpr double PERCENTUAL_ADICIONAL_NOTURNO = 0.2;

// Hours from Inicio to Fim; the end moves one day later when its hour is
// below the start's hour (only the hours are compared: 10:30 to 10:10 gives
// the absolute difference, 0.3333). 0 when either text is empty.
double HorasEntreHorarios(const QString &Inicio, const QString &Fim);
// The same routine under the name the schedule screens use.
inline double MinutosEntreHorarios(const QString &Inicio, const QString &Fim)
{
    return HorasEntreHorarios(Inicio, Fim);
}

// Day and night hours of an interval of the normal schedule (expected
// times). Periodo "noturno" (any case) makes every hour a night hour; once
// the walk has passed 23:00 every later hour is a night hour. The same start
// and end hour go once round the clock.
void DivideHorasDiurnasNoturnas(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas,
                                const QString &Periodo);
// The same for registered times: within one clock hour the minutes go to
// the day hours for "diurno", to the night hours for "noturno", else nowhere.
void DivideHorasDiurnasNoturnas2(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas,
                                 const QString &Periodo);
// Day and night hours of a 12x36 interval, expected times: whole hours.
void DivideHorasDiurnasNoturnas1236(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas);
// Day and night hours of a 12x36 interval, registered times: the whole-hour
// walk, then, when the start and end minutes differ, the start minutes come
// off the day hours and the end minutes go to the night hours.
void DivideHorasDiurnasNoturnas1236B(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas);

// "Noturno" for a time before 05:00 or from 22:00 on, else "Diurno"; empty
// for an empty text.
QString PeriodoDoHorario(const QString &Horario);

// Night hours of one period of a schedule: its hours from 22:00 to 05:00
// (LC 150/2015 art. 14), minutes included, whatever hour it begins at
// (22:00-06:00 holds 7, 13:30-23:00 holds 1). An exit before the entry is on
// the next day; the same time is no period. 0 when either text is empty.
// A 12x36 shift's night hours are these alone: its monthly pay compensates
// the extension of the night past 05:00 (LC 150/2015 art. 10 §1).
double HorasNoturnasPeriodo(const QString &Entrada, const QString &Saida);
// Night hours of one day of a weekly schedule, its two periods (the second
// one after the first's exit): their hours from 22:00 to 05:00 and, when the
// day's work covers a night in full (from 22:00 or earlier to 05:00 or
// later, a break inside it included), every hour it works after that 05:00
// as well (CLT art. 73 §5, applied by LC 150/2015 art. 19; TST Súmula 60
// II): 22:00-06:00 holds 8, 19:00-07:00 holds 9, while 22:30-06:00, a night
// not worked in full, holds 6,5.
double HorasNoturnasDia(const QString &e1, const QString &s1, const QString &e2, const QString &s2);
// Night hours of one day of the employee's weekly schedule ("Domingo" …
// "Sábado"): HorasNoturnasDia of its two periods.
double HorasNoturnasDiaJornada(TfdmKelvaran &dm, const QString &Matricula, const QString &DiaSemana);

// The shift days of an employee's 12x36 schedule (VerificaJornada1236), one
// answer for the automatic night premium, the night-premium register and the
// overtime reckoning: a shift every other day, holidays included, the day
// after a shift a rest day, running on from one month to the next as the
// employee works them (LC 150/2015 art. 10). A month whose time records are
// stored (Ponto) has its days as stored: a rest day ("Folga") rests, any
// other day is a shift day, so the first working day typed there holds.
// Another month carries on the alternation of the last ordinary working day
// stored before it, or else of the admission, the first shift; without
// either, the month starts on its 1st. The months read are kept.
class TTurnosEscala1236
{
public:
    TTurnosEscala1236(TfdmKelvaran &dm, const QString &Matricula);

    bool Turno(const QDate &dia);
    // The first shift day of the month of `dia`.
    QDate PrimeiroTurnoMes(const QDate &dia);

private:
    // A month: its stored days (day -> shift day) and the shift the
    // alternation of its other days runs from.
    struct TMes
    {
        QHash<int, bool> Gravados;
        QDate Ancora;
    };
    const TMes &Mes(const QDate &dia);

    TfdmKelvaran &prvDm;
    QString prvMatricula;
    QHash<int, TMes> prvMeses;
};

// The routines below read either schedule: a weekly one by the weekday of
// each date, a 12x36 one by its shift days (TTurnosEscala1236).

// Monthly night hours of the schedule: the week's night hours x 5; a 12x36
// shift's x 15 (a month of 30 days). Rounded to cents.
double CalculaHorasNoturnasJornada(TfdmKelvaran &dm, const QString &Matricula);
// Night hours of the schedule over the days of the month.
double CalculaHorasNoturnasJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                      const QString &Mes);
// Night hours of the schedule on the month's absence days (every Reg_Falt row).
double CalculaHorasNoturnasFaltasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                     const QString &Mes);

// The night hours the automatic premium and the night-premium register's
// proposal rest on, for one month or range.
struct THorasNoturnasJornada
{
    bool Escala1236 = false;
    double Contratuais = 0;   // monthly (CalculaHorasNoturnasJornada), prorated for a range
    double Realizaveis = 0;   // over the days of the month or range
    // On its days not worked: absences (every Reg_Falt row), vacation, the
    // leaves the salary run takes out of the salary (maternity, sick-leave
    // aid, work accident, unpaid leave), before the admission and, in a
    // month, after the stored termination; each day once.
    double NaoRealizadas = 0;
    // Clock hours the premium is due on; 0 without monthly hours. Weekly:
    // the monthly hours in the share of the scheduled night hours not lost
    // (the share rounded to 2 decimals). 12x36: the night hours of the
    // shifts, less those of the shifts not worked.
    double Devidas() const;
};
// The month's: the days and the days not worked are read only when the
// schedule has night hours.
THorasNoturnasJornada HorasNoturnasJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                              const QString &Mes);
// "hours;value" of the night premium that the schedule earns in the month:
// the reduced hours (Devidas x 8/7) and their premium at the hourly wage of
// the month's first day; "0;0" when the schedule has no night hours.
QString CalculaAdicionalNoturnoJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                          const QString &Mes);
// Night hours of the schedule from DtIni up to the day before DtFim.
double CalculaHorasNoturnasJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                          const QDate &DtFim);
// Night hours of the schedule on the absence days from DtIni to DtFim.
double CalculaHorasNoturnasFaltasPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                         const QDate &DtFim);
// "hours;value" of the night premium of the schedule over the range, from
// DtIni up to the day before DtFim (a termination's month up to the
// termination day: DtFim the day after it); the monthly hours are prorated
// by the days of the range over 30, and the days not worked are those of
// the range (THorasNoturnasJornada), a stored termination aside: the range
// ends where its caller says, a termination computed again on a later date
// too.
QString CalculaAdicionalNoturnoJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                              const QDate &DtFim);

// The night premium a month pays, one answer for the salary run (the whole
// month) and the termination (its month up to the termination day). With
// `Automatico` ("Calcular adicional noturno automaticamente") and a schedule
// with night hours, the schedule's premium (CalculaAdicionalNoturnoJornadaMes,
// or ...Periodo up to the termination day), without a DSR reflection; a
// night-premium register row (Ad_Noturno) of the same month is then refused
// with EKelvaran naming the automatic premium: the register proposes the
// schedule's own hours, and the month would pay them twice. Otherwise the
// register's rows of the month.
TRegAdNoturno AdicionalNoturnoMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                                  bool Automatico);
TRegAdNoturno AdicionalNoturnoRescisao(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtRescisao,
                                       bool Automatico);
