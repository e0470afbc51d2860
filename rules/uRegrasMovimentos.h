#pragma once
// Sums the engines take while they assemble a payment: transport vouchers of
// a month or range, the employee's financial movements by category, by the
// charges they bear and by the kind of description, the salary advances; the
// hourly wage; and the normalised work-booklet (CTPS) number. Every call
// reads the tables again; a sum that meets no row is 0.
#include <QDate>
#include <QString>

class TfdmKelvaran;

// Sum of Val_Tran.Valor from pDtIniMes to the last day of its month.
double RecuperaValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniMes);
// Sum of Val_Tran.Valor in [pDtIni, pDtFim].
double RecuperaValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIni, const QDate &pDtFim);
// Sum of Val_Tran.Quantidade from pDtIniMes to the end of its month.
int RecuperaQtValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniMes);
// Sum of Val_Tran.Quantidade in [pDtIni, pDtFim].
int RecuperaQtValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIni, const QDate &pDtFim);

// The movement sums below take their dates as "dd/MM/yyyy" texts (a time
// may follow); a text that is not a date matches nothing.

// Movements of the category ("C" credit, "D" debit) in the range.
double RecuperaMovimentoFinanceiro(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                   const QString &DtFinal, const QString &Categoria);
// Credits that are neither salary ("SALÁRIO…"/"SALARIO…") nor termination
// ("RESCISÃO…"/"RESCISAO…") and bear the charge Encargo ("INSS", "IRRF",
// "FGTS", any case); any other Encargo takes every such credit.
double RecuperaMovimentoFinanceiroComEncargo(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                             const QString &DtFinal, const QString &Encargo);
// Termination credits (description "RESCISÃO…"/"RESCISAO…"); Categoria is
// not used.
double RecuperaMovimentoFinanceiroRescisao(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                           const QString &DtFinal, const QString &Categoria);
// Termination credits that bear the charge Encargo (rule as above).
double RecuperaMovimentoFinanceiroRescisaoComEncargo(TfdmKelvaran &dm, const QString &Matricula,
                                                     const QString &DtInicial, const QString &DtFinal,
                                                     const QString &Encargo);
// Salary movements ("SALÁRIO…"/"SALARIO…") of the category.
double RecuperaMovimentoFinanceiroSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                          const QString &DtFinal, const QString &Categoria);
// Debits described "(ADIANTAMENTO SALARIAL)" (any case).
double RecuperaAdiantamentoSalarial(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                    const QString &DtFinal);

// The hourly wage at ADataRef ("dd/MM/yyyy"): the salary valid at that date
// over the monthly hours (the weekly hours x 5, or 220 without them),
// rounded to cents. Weekly hours that are not a number raise EKelvaran.
double CalculaSalarioHora(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef);
// What the unjustified late hours dated from `de` to `ate` deduct: each day's
// hours at the hourly wage in force on that day (CalculaSalarioHora), the
// sum rounded to cents.
double ValorHorasAtraso(TfdmKelvaran &dm, const QString &AMatricula, const QDate &de, const QDate &ate);

// A work-booklet number typed freely ("1234567/00012 SP") as
// "NNNNNNN;SSSSS;UF" (";UF" only for a valid state); empty when the text is
// empty, already holds ';', or the number or the series is zero.
QString FormataCTPS(const QString &ACTPS);
