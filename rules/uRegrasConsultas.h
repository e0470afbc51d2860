#pragma once
// Small monthly lookups the engines, payslips, reports and histories ask
// while they assemble a month: the vacation pay falling in a month, the INSS
// base stored with a month's salary, lateness hours, dependants for income
// tax and family allowance, the kind of schedule, the weekly hours, vacation
// days granted, a date pushed by sick leave and the job stability left after
// a work accident. Every call reads the tables again.
//
// Employee numbers, years and months arrive as decimal text; a text that is
// not a number or a date raises EKelvaran.
#include <QDate>
#include <QString>
#include <QVariant>

class TfdmKelvaran;

// Pagm_Sal.Base_INSS of the month; the current salary when the month has no
// row or a base of 0.
double RecuperaBaseINSSSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes);
// The remuneration of a salary month as its row holds it: the FGTS base (the
// pay, neither raised to the INSS floor nor capped at its ceiling); without
// one, RecuperaBaseINSSSalario.
double RecuperaRemuneracaoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                  const QString &Mes);
// The vacation pay (salary, rest, overtime and night premium with their DSR)
// lying in the month: each vacation registered for the month (or, without
// one, each ending in it) in proportion to its days inside the month over
// its enjoyed days; rounded to cents. A row without enjoyed days is skipped.
double RecuperaSalarioFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes);
// The same for the vacation one-third.
double RecuperaAdicionalFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                  const QString &Mes);
// "salary part;one-third;cash allowance;its one-third;vacation days;INSS" of
// the vacation lying in the month (numbers with a decimal comma);
// "0;0;0;0;0;0" when the month has no vacation days. A row without enjoyed
// days adds nothing.
QString RecuperaFeriasMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes);
// "granted;sold" days of the vacation rows registered for the month or,
// without one, of every vacation ended by the month's last day; "0;0" when
// the month has no vacation days.
QString RecuperaQtFeriasConcedidas(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                   const QString &AMes);
// Days granted in the acquisition period starting ADtIniAquisic.
int CalculaFeriasConcedidas(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniAquisic);
// Hours of unjustified lateness dated in the range (rows with minutes; a
// blank Justificada is not a justification).
double VerificaHorasAtraso(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                           const QDate &pDtFimRef);
// Weekly hours of the employee; 44 when 0 or without the employee.
double RecuperaCargaHoraria(TfdmKelvaran &dm, const QString &AMatricula);
// Whether a dependant's row counts in the month beginning `inicioMes`, for
// income tax or for the family allowance by the flag and limit given: its
// flag "S", born by the month's last day (a child counts from the month of
// its birth) and its limit date empty or not before the month's first day.
bool DependenteContaNoMes(const QVariant &marcado, const QVariant &nascimento, const QVariant &limite,
                          const QDate &inicioMes);
// Dependants counting for income tax in the month (DependenteContaNoMes);
// without any, the employee's Dep_IR. ATrans is not used.
int RecuperaDependentesIR(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                          const QString &AMesRef, const QString &ATrans = QString());
// Dependants flagged for family allowance, by the same rule (no fallback).
int RecuperaDependentesSF(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                          const QString &AMesRef);
// True when some weekday of the weekly schedule has a first entry time.
bool VerificaJornada(TfdmKelvaran &dm, const QString &AMatricula);
// True when the employee has exactly one schedule row (a 12x36 shift).
bool VerificaJornada1236(TfdmKelvaran &dm, const QString &AMatricula);
// Data ("dd/MM/yyyy") pushed forward by the length of every sick-leave aid
// that starts on or before the moving date.
QString ProrrogaDataAuxilioDoenca(TfdmKelvaran &dm, const QString &Matricula, const QDate &Data);
// Days of job stability left on Data ("dd/MM/yyyy"): up to 12 months after
// the end of the latest work-accident leave; 0 when none or past.
int CalculaDiasEstabilidadeAcidente(TfdmKelvaran &dm, const QString &Matricula, const QString &Data);
