#pragma once
// Vacation rules: the days earned by absences or by weekly hours, the
// twelfths of vacation and of the 13th salary over a period, proportional
// vacation at termination, the current acquisition period and the vacation
// falling in a month. Every call reads the tables again.
#include "rules/uRegrasDiasMes.h"

#include <QDate>
#include <QList>
#include <QString>

class TfdmKelvaran;

// Vacation days by absences: up to 5 -> 30, 6-14 -> 24, 15-23 -> 18, 24-32 -> 12, more -> 0.
int ApuraDiasFerias(TfdmKelvaran &dm, int AFaltas);
// Legal vacation days by weekly hours (more than 25 -> 30 ... 5 or less -> 8).
int ApuraDiasLegaisFerias(TfdmKelvaran &dm, double ACargaHoraria);
// Part-time vacation days by weekly hours, halved (whole days) above 7 absences.
int ApuraDiasFeriasTrabalhoParcial(TfdmKelvaran &dm, double AFaltas, double ACargaHoraria);

// The vacation days a year of acquisition gives, one rule for the vacation
// screen, the acquisition-period review and the termination's due,
// proportional and notice vacation. Full time (more than 25 weekly hours):
// 30, 24, 18, 12 or none by the unjustified absences (CLT art. 130). Part
// time: the days of the weekly hours (LC 150/2015 art. 3 §3), which the
// absences do not reduce; only while CLT art. 130-A was in force, for a
// reference date before 11/11/2017, more than 7 absences halve them.
int DiasFeriasDoPeriodo(int AFaltas, double ACargaHoraria, const QDate &AReferencia);

// The share of a whole (30-day) vacation each twelfth of [pDtInicio, pDtFim]
// earns: DiasFeriasDoPeriodo by the period's unjustified absences, over 30
// (1, 0.8, 0.6, 0.4, 0 for full time; 14/30 for 20 weekly hours). The
// twelfths times it are twelfths of a 30-day vacation, so the salary and the
// averages of the vacation are valued alike for full and part time.
double CalculaFatorFeriasProporcionais(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtInicio,
                                       const QDate &pDtFim);
// The same for `pCargaHoraria` weekly hours.
double CalculaFatorFeriasProporcionais2(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtInicio,
                                        const QDate &pDtFim, double pCargaHoraria);
// The days pAvos twelfths earn: pAvos / 12 x 30 x factor.
double CalculaDiasFeriasProporcionais(TfdmKelvaran &dm, const QString &pMatricula, double pAvos,
                                      const QDate &pDtInicio, const QDate &pDtFim);
// The same for `pCargaHoraria` weekly hours.
double CalculaDiasFeriasProporcionais2(TfdmKelvaran &dm, const QString &pMatricula, double pAvos,
                                       const QDate &pDtInicio, const QDate &pDtFim, double pCargaHoraria);

// The last day of the concession period of the acquisition period that ends
// on ADtFimAquisic: the twelve months that follow it (CLT art. 134).
QDate FimPeriodoConcessivo(const QDate &ADtFimAquisic);
// The days of the vacation [ADtIniFerias, ADtFimFerias] enjoyed after that
// concession period: they are paid in double (CLT art. 137, TST Súmula 81),
// the days before it are not. 0 when a date is missing.
int DiasFeriasEmDobro(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias);
// DiasFeriasEmDobro as a share of the vacation's days (0 to 1): the share of
// the vacation pay that is paid again.
double ParteFeriasEmDobro(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias);

// 13th-salary twelfths: one per calendar-month piece of the period keeping
// 15 or more days after absences and maternity, sick, accident and unpaid leave.
int CalculaAvosDecimo(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef);
// The 13th-salary twelfths of year `Ano`: from 1 January, or from the
// admission when later, to 31 December.
int AvosDecimoAno(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtAdmissao, int Ano);
// Whether the period earns at least one of those twelfths (it reads the
// months only up to the first that does).
bool TemAvosDecimo(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef);
// Vacation twelfths: one per one-month window keeping 15 days after paid
// leave; 0 with more than 180 days of accident or sick leave or more than 30 of paid leave.
int CalculaAvosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef);

// The acquisition periods as the stored leaves shape them (CLT art. 133),
// the one rule of the termination, the vacation screen, the review and the
// vacation report: a period in which the employee received sick-leave aid or
// work-accident benefit for more than 180 days (IV), or had paid leave for
// more than 30 days (II), is lost, and the next one starts on the return to
// work (§2); a start registered by hand ("Registrar Período Aquisitivo")
// starts the next period as well, and a period it cuts short is lost.
struct TPeriodoAquisitivo
{
    QDate Inicio, Fim; // Fim: at most a year on, or the day before the return
    bool Perdido = false;
    QString Perda; // why: "auxílio-doença de 190 dias, CLT art. 133 IV"
    // "período 01/03/2024-28/02/2025 perdido: ..." (empty when not lost)
    QString Texto() const;
};
// The loss of the period [inicio, fim] by the leaves of its days up to
// `ate`; `retorno` receives the start of the next period (the return to
// work). Perdido false when the leaves leave it whole.
TPeriodoAquisitivo PerdaPeriodoAquisitivo(TfdmKelvaran &dm, const QString &AMatricula, const QDate &inicio,
                                          const QDate &fim, const QDate &ate, QDate *retorno = nullptr);
// The employee's periods from the admission whose start is on or before
// `ate`, in order, the leaves counted up to `ate`: those ending before it
// are complete; the last, when it holds `ate` and is not lost, is the open
// one.
QList<TPeriodoAquisitivo> PeriodosAquisitivos(TfdmKelvaran &dm, const QString &AMatricula, const QDate &admissao,
                                              const QDate &ate);
// The start of the period open on `ate` (invalid when the employee has not
// returned to work from a leave that lost the last period).
QDate InicioPeriodoAberto(const QList<TPeriodoAquisitivo> &periodos, const QDate &ate);

// "start;end" of the acquisition period by the admission anniversary in the
// year before ADataFerias ("" without the employee or admission date).
QString RecuperaPeriodoAquisitivo(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataFerias);
// The current period judged by the absences of the latest one ("" above 32 absences).
QString RecuperaPeriodoAquisitivo2(TfdmKelvaran &dm, const QString &AMatricula);
// The current period judged by the days taken of the latest one.
QString RecuperaPeriodoAquisitivo3(TfdmKelvaran &dm, const QString &AMatricula, double ACargaHoraria);
// The latest Dt_Fim_Aquisic as text ("" when none).
QString RecuperaUltimoPeriodoAquisitivo(TfdmKelvaran &dm, const QString &pMatricula);
// True when a registered change of the acquisition period starts on or before the date.
bool VerificaMudancaPeriodo(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniPerAquis);
// True when the employee has a vacation row.
bool VerificaRegistroFerias(TfdmKelvaran &dm, const QString &pMatricula);
// Deletes the vacation rows of the acquisition period; True.
bool EliminaFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniAquis);

// "<days>;<days for pay>" of the vacation in the period's month ("0;0" without
// vacation); a whole February counts 30 for pay with the commercial month.
QString VerificaFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, QDate pDtFimRef);
// The employee's vacations (the days enjoyed, Dt_Ini_Ferias to
// Dt_Fim_Ferias) as stretches cut to [pDtIniRef, pDtFimRef], in order.
QList<TTrechoDias> TrechosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                 const QDate &pDtFimRef);
// First day of the vacation (registered for the day's month or the one
// before) that contains the day, or "".
QString ChecaDiaFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADia);
// "first;last" vacation day of the month's vacation, or "".
QString RecuperaPeriodoFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes);
