#pragma once
// Lookups of an employee, an employer and a salary that the rules share:
// one column of a row, the salary valid at a date and the salary stored for
// a processed month. Every call reads the tables again.
#include <QString>

class TfdmKelvaran;

// The month without a processed salary, as ChecaPagamentoSalario answers it.
inline constexpr double SEM_PAGAMENTO_SALARIO = -111111111;

// Column `pDado` of the employee as text ("" without such an employee); a
// name that is not a column of the table raises EKelvaran.
QString RecuperaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDado);
// Column `pDado` of the employer as text ("" without such an employer).
QString RecuperaEmpregador(TfdmKelvaran &dm, const QString &pCodigo, const QString &pDado);
// The salary valid at the date ("dd/MM/yyyy"): the latest history change on
// or before it, else the earliest after it; the current salary when that is 0.
double RecuperaSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef);
// The salary of the latest history row on or before the date; 0 when none.
double RecuperaSalarioAnterior(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef);
// Empregad.Salario; 0 without such an employee.
double RecuperaSalarioAtual(TfdmKelvaran &dm, const QString &AMatricula);
// The processed salary of the month, or SEM_PAGAMENTO_SALARIO.
double ChecaPagamentoSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);
