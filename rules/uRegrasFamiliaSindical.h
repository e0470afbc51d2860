#pragma once
// Small monthly rules: the family-allowance quota per child, the union
// contribution of one day's pay, and the state whose regional minimum wage
// applies to an employee.
#include <QString>

class TfdmKelvaran;

// The quota per child for the base, by the family-allowance table in force;
// 0 for a base of 0 or less, above the table's top, or without a table.
double RecuperaSalarioFamilia(TfdmKelvaran &dm, double AVrBase, const QString &AnoRef, const QString &MesRef);
// The family allowance's base of a month, the salary run's and the
// termination's alike: what the month pays as contribution salary (Lei
// 8.213/1991 arts. 65 and 66, LC 150/2015 art. 37), each day once:
// `remuneracao` (the salary of the days the month pays besides the vacation,
// its overtime, night premium and other pay subject to INSS) and the
// vacation enjoyed in the month, its pay with its averages and its third, as
// its rows hold them. `ferias` receives the vacation's part.
double BaseSalarioFamiliaMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                             double remuneracao, double *ferias = nullptr);
// One day's pay of the base (rounded to cents); 0 for a negative base.
double CalculaContribuicaoSindical(double VlrBase);
// The union contribution of the month (one day's pay of the salary valid at
// the month's last day) when the admission date makes it due, else 0.
double CalculaContribuicaoSindicalX(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                    const QString &AMesRef);
// The employer's state when Sal_Reg holds a minimum wage for it, else "BR".
QString RecuperaUFSalarioMinimo(TfdmKelvaran &dm, const QString &AMatricula);
