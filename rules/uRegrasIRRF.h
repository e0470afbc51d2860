#pragma once
// Income tax withheld at source (IRRF): with the deduction per dependant and
// with the simplified monthly discount, by the table in force for the month;
// and the limit of the employer's income-tax deduction for the INSS paid.
#include <QString>

class TfdmKelvaran;

// The tax on `VlrBase` less `QtdDependentes` times the table's deduction per
// dependant, cut to cents; 0 for a negative base or without a table.
// From 01/2026 on the monthly reduction is subtracted from the table's tax:
// it is measured on `VlrBrutoTributavel`, the payment's taxable income before
// the legal deductions (the employee's INSS, the dependants, the simplified
// discount). Exempt amounts never enter it (sold vacation days, indemnified
// vacation or notice), even where the simplified form's base holds them, nor
// pay lost to absences. The engines pass it through CalculaImpostoRendaPagamento.
// Earlier months do not read it. The minimum amount withheld ("ValorMinimoIR")
// is the caller's rule, applied to this result.
double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef, double VlrBrutoTributavel);
// The same with the table's simplified monthly discount subtracted instead.
double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef, double VlrBrutoTributavel);

// The income tax of one payment (a month's salary, a vacation, a 13th salary,
// a termination's month or 13th), as every engine withholds it.
struct TImpostoRendaPagamento
{
    // The base the withheld tax was computed on, what the payment's documents
    // print: the taxable income less the employee's INSS and the dependants'
    // deduction, or, when the simplified form is withheld, its base less the
    // simplified discount; never below 0.
    double Base = 0;
    double Imposto = 0; // the lower of the two forms, before the minimum amount
};
// `VlrTributavel` is the payment's taxable income: what it taxes, before the
// employee's INSS `VlrINSS` is taken off (a salary's and a termination's
// month: the pay less absences and lateness). The tax with dependants is that
// of `VlrTributavel` - `VlrINSS`; from 05/2023 on the tax with the simplified
// discount on `VlrBaseSimplificada` (with no INSS taken off: the salary and
// the termination pass the same taxable income, a vacation its whole gross)
// replaces it when it is 0 or lower, and its base replaces the base when its
// tax is lower. From 01/2026 on both forms are reduced on `VlrTributavel`, so
// the reduction always follows the income the base taxes.
TImpostoRendaPagamento CalculaImpostoRendaPagamento(TfdmKelvaran &dm, double VlrTributavel, double VlrINSS,
                                                    int QtdDependentes, double VlrBaseSimplificada,
                                                    const QString &AnoRef, const QString &MesRef);

// The minimum amount withheld, as every engine applies it: [Preferences]
// "ValorMinimoIR" as the settings hold it now (the engines read them again
// first), with two decimals; a tax not above it is not withheld. A value
// that is not an amount ("abc", "10.00", empty: the preferences screen takes
// none of them) raises EKelvaran naming the setting, so no tax is waived or
// withheld by a minimum the user never set.
double ValorMinimoIR();

// The deductible part of the employer's INSS `INSSPat` of the month: the
// smaller of it and the limit (national minimum wage times the employer
// rate, plus 0.8 from June 2015, over 100, plus one third of that prorated by
// the vacation days for pay of the month). `Ref` does not change the result.
double CalculaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, int AnoRef, int MesRef, int Ref,
                        double INSSPat);
