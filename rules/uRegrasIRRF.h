#pragma once
// Income tax withheld at source (IRRF): with the deduction per dependant and
// with the simplified monthly discount, by the table in force for the month;
// and the limit of the employer's income-tax deduction for the INSS paid.
#include <QString>

class TfdmKelvaran;

// The tax on `VlrBase` less `QtdDependentes` times the table's deduction per
// dependant, cut to cents; 0 for a negative base or without a table.
double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef);
// The same with the table's simplified monthly discount subtracted instead.
double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef);

// The deductible part of the employer's INSS `INSSPat` of the month: the
// smaller of it and the limit (national minimum wage times the employer
// rate, plus 0.8 from June 2015, over 100, plus one third of that prorated by
// the vacation days for pay of the month). `Ref` does not change the result.
double CalculaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, int AnoRef, int MesRef, int Ref,
                        double INSSPat);
