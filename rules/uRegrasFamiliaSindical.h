#pragma once
// Small monthly rules: the family-allowance quota per child, the union
// contribution of one day's pay, and the state whose regional minimum wage
// applies to an employee.
#include <QString>

class TfdmKelvaran;

// The quota per child for the base, by the family-allowance table in force;
// 0 for a base of 0 or less, above the table's top, or without a table.
double RecuperaSalarioFamilia(TfdmKelvaran &dm, double AVrBase, const QString &AnoRef, const QString &MesRef);
// One day's pay of the base (rounded to cents); 0 for a negative base.
double CalculaContribuicaoSindical(double VlrBase);
// The union contribution of the month (one day's pay of the salary valid at
// the month's last day) when the admission date makes it due, else 0.
double CalculaContribuicaoSindicalX(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                    const QString &AMesRef);
// The employer's state when Sal_Reg holds a minimum wage for it, else "BR".
QString RecuperaUFSalarioMinimo(TfdmKelvaran &dm, const QString &AMatricula);
