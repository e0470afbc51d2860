#pragma once
// Income tax withheld at source (IRRF): with the deduction per dependant and
// with the simplified monthly discount, by the table in force for the month.
#include <QString>

class TfdmKelvaran;

// The tax on `VlrBase` less `QtdDependentes` times the table's deduction per
// dependant, cut to cents; 0 for a negative base or without a table.
double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef);
// The same with the table's simplified monthly discount subtracted instead.
double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef);
