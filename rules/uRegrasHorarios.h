#pragma once
// Time arithmetic on "HH:MM" texts (the hours between two times, the split of
// an interval into day and night hours, the period of a time) and the night
// hours and night premium that an employee's registered weekly schedule
// earns in a month or in a date range.
//
// A time is hour and minutes split at ':'; an empty text means no time. A
// part that is not a whole number, or an hour above 23 or minutes above 59,
// raise EKelvaran. Night hours run from 22:00 to 05:00.
#include <QDate>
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

// Night hours of one day of the employee's weekly schedule ("Domingo" …
// "Sábado").
double HorasNoturnasDiaJornada(TfdmKelvaran &dm, const QString &Matricula, const QString &DiaSemana);
// Monthly night hours of the weekly schedule: the week's night hours x 5,
// rounded to cents.
double CalculaHorasNoturnasJornada(TfdmKelvaran &dm, const QString &Matricula);
// Night hours of the schedule over the days of the month.
double CalculaHorasNoturnasJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                      const QString &Mes);
// Night hours of the schedule on the month's absence days (every Reg_Falt row).
double CalculaHorasNoturnasFaltasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                     const QString &Mes);
// "hours;value" of the night premium that the schedule earns in the month,
// in proportion to the night hours not lost to absences; "0;0" when the
// schedule has no night hours.
QString CalculaAdicionalNoturnoJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                          const QString &Mes);
// Night hours of the schedule from DtIni up to the day before DtFim.
double CalculaHorasNoturnasJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                          const QDate &DtFim);
// Night hours of the schedule on the absence days from DtIni to DtFim.
double CalculaHorasNoturnasFaltasPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                         const QDate &DtFim);
// "hours;value" of the night premium of the schedule over the range; the
// monthly hours are prorated by the days of the range over 30.
QString CalculaAdicionalNoturnoJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                              const QDate &DtFim);
