#pragma once
// Absences, leaves and service time: the days of a period an employee was
// absent or on leave (absence register, leaves by type, maternity leave,
// sick-leave aid) and the days of service. Every call reads the tables again.
#include "rules/uRegrasDiasMes.h"

#include <QDate>
#include <QList>
#include <QString>

class TfdmKelvaran;

// Unjustified whole-day absences dated in the window (a row counts when
// Justificada is empty and Qt_Minutos is 0 or empty).
int VerificaDiasFaltas(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef);
// The same over the calendar month.
int VerificaDiasFaltas(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes);
// What a month's pay deducts for the unjustified whole-day absences dated
// in `janela`: no more days than the month pays (`diasPagos`, the first
// absences), each at the salary in force on it over `divisor`, never more
// than the month paid (`pago`).
struct TDescontoFaltas
{
    int Dias = 0;
    double Valor = 0;
};
TDescontoFaltas DescontoFaltas(TfdmKelvaran &dm, const QString &matricula, const TTrechoDias &janela,
                               const THistoricoSalario &historico, int divisor, int diasPagos, double pago,
                               const QString &item);
// As VerificaDiasFaltas, leaving out the rows whose reason records only the
// loss of the paid weekly rest ("PERDA DE REPOUSO REMUNERADO", any case).
int VerificaDiasFaltasSemDSR(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                             const QDate &pDtFimRef);

// Days of the employee's leaves of type `pTipo` in the window's month (the
// window's end is lowered to the last day of its start's month). With
// `AAjustaFevereiro` "S" a whole February (28, or 29 in a leap year) counts 30.
int VerificaLicencaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pTipo,
                             const QDate &pDtIniRef, const QDate &pDtFimRef, const QString &AAjustaFevereiro);
int VerificaLicencaNaoRemunerada(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                 const QDate &pDtFimRef, const QString &AAjustaFevereiro);
int VerificaLicencaRemunerada(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                              const QDate &pDtFimRef, const QString &AAjustaFevereiro);
int VerificaAcidenteTrabalho(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                             const QDate &pDtFimRef, const QString &AAjustaFevereiro);
int VerificaLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                               const QDate &pDtFimRef, const QString &AAjustaFevereiro);
int VerificaAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                          const QDate &pDtFimRef, const QString &AAjustaFevereiro);
// The employee's leaves as stretches cut to [pDtIniRef, pDtFimRef], in
// order: of type `pTipo` (Licenca), maternity leaves (Lic_Mat) and
// sick-leave aids (A_Doenca). The month's salary counts their days by the
// rule of the month (rules/uRegrasDiasMes.h).
QList<TTrechoDias> TrechosLicencaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pTipo,
                                           const QDate &pDtIniRef, const QDate &pDtFimRef);
QList<TTrechoDias> TrechosLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                             const QDate &pDtFimRef);
QList<TTrechoDias> TrechosAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                        const QDate &pDtFimRef);
// Days of one leave counted in the window's month.
int CalculaAfastamento(TfdmKelvaran &dm, const QDate &pDtIniAfastamento, const QDate &pDtFimAfastamento,
                       const QDate &pDtIniRef, const QDate &pDtFimRef);

// Sick-leave-aid (maternity-leave) days inside the period given as
// "dd/MM/yyyy" texts; a date text that is not a date raises EKelvaran.
int RecuperaDiasAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtIni,
                              const QString &pDtFim);
int RecuperaDiasLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtIni,
                                   const QString &pDtFim);
// "Dt_Inicio;Prazo" of the maternity leave starting in the year ("" when none).
QString RecuperaDtInicioLicMaternidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno);
// "Dt_Fim;Prazo" of the maternity leave ending in the year ("" when none).
QString RecuperaDtFimLicMaternidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno);
// The latest end of job stability on or after the date ("" when none).
QString RecuperaDtFimEstabilidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AData);

// Days from admission to reference, both included.
int CalculaTempoServico(TfdmKelvaran &dm, const QDate &DtReferencia, const QDate &DtAdmissao);
// Service days less the unpaid leaves ended by the reference and the
// sick-leave-aid days between admission and reference; 0 for an empty employee.
int CalculaTempoServicoX(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtReferencia,
                         const QDate &ADtAdmissao);
