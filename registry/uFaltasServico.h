#pragma once
// The rows of Reg_Falt that an absence brings with it: the same absence on
// the following days, the weekly paid rest it costs ("Perda de repouso
// remunerado") and the justification carried to the rows of the same week.
// No widget here: the absence screen calls these inside the transaction
// that stores the typed row, so they are written only with it; every
// failure raises EKelvaran and the whole save is undone.
#include <QDate>
#include <QString>

class TfdmKelvaran;

inline constexpr const char *MOTIVO_PERDA_REPOUSO = "Perda de repouso remunerado";

// The typed absence as the derived rows copy it.
struct TFalta
{
    int Matricula = 0;
    QDate Data;
    QString Justificada; // "X" or empty
    QString Motivo;
    double QtMinutos = 0;
    double QtHoras = 0;
    QString IcDSR; // "S": the absence costs the weekly paid rest
};

// The employee's rest day name ("Domingo" when none is registered).
QString DiaRepousoEmpregado(TfdmKelvaran &dm, int matricula);

// Why no absence can be registered on `dia`: the employee's schedule does
// not work that day. Empty on a working day. One rule for both schedules: a
// weekly one rests on the employee's rest day, on a weekday it has no hours
// for and on the employer's holidays (FeriadoDeFolga); a 12x36 shift rests
// on the days off of its alternation (TTurnosEscala1236) and works straight
// through Sundays and holidays, its monthly pay covering the rest days (LC
// 150/2015 art. 10 §1). The text names the day and why. Raises EKelvaran
// when the employer has no municipality (its holidays cannot be known).
QString DiaSemTrabalho(TfdmKelvaran &dm, int matricula, const QDate &dia);

// The date itself when it falls on the rest day, else the first of the
// next six days that does (the date itself when none does).
QDate ProximoDiaRepouso(const QDate &data, const QString &diaRepouso);

// The absence on each of the `dias` days after its date, the days the
// schedule does not work left out (DiaSemTrabalho; rows "N", dated on
// themselves), and, when it costs the paid rest, the
// lost-rest row of each of those days' weeks.
void RegistraDiasSubsequentes(TfdmKelvaran &dm, const TFalta &falta, int dias, const QString &diaRepouso);


// The justification of the employee's rows of the `dias` days after `data`
// (rows that do not exist are not created).
void JustificaDiasSubsequentes(TfdmKelvaran &dm, int matricula, const QDate &data, int dias,
                               const QString &justificada);

// The lost-rest row of the week of `data`: on the next rest day, when it
// lies in the same month and the employee has no row on it yet.
void GeraPerdaRepouso(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &diaRepouso,
                      const QString &icDSR);

// The justification of the six days before a lost-rest row (across a month
// boundary too).
void JustificaDiasAnteriores(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &justificada);

// The lost-rest row of the week of `data` justified ("X") exactly when every
// absence of that week inside the month is justified.
void AtualizaJustificativaRepouso(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &diaRepouso);
