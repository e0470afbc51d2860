#pragma once
// Income tax withheld at source (IRRF): with the deduction per dependant and
// with the simplified monthly discount, by the table in force for the month;
// and the limit of the employer's income-tax deduction for the INSS paid.
#include <QString>

class TfdmKelvaran;

// The tax on `VlrBase` less `QtdDependentes` times the table's deduction per
// dependant, cut to cents; 0 for a negative base or without a table.
// From 01/2026 on the monthly reduction is subtracted from the table's tax:
// it is measured on `VlrBrutoTributavel`, the payment's taxable gross income
// before any deduction (the monthly salary's gross, the vacation's gross with
// the sold days, the 13th salary's credits, each termination payment's own
// gross). Earlier months do not read it. The minimum amount withheld
// ("ValorMinimoIR") is the caller's rule, applied to this result.
double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef, double VlrBrutoTributavel);
// The same with the table's simplified monthly discount subtracted instead.
double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef, double VlrBrutoTributavel);

// The deductible part of the employer's INSS `INSSPat` of the month: the
// smaller of it and the limit (national minimum wage times the employer
// rate, plus 0.8 from June 2015, over 100, plus one third of that prorated by
// the vacation days for pay of the month). `Ref` does not change the result.
double CalculaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, int AnoRef, int MesRef, int Ref,
                        double INSSPat);
