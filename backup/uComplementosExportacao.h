#pragma once
// The values the data export works out for a payment row at the moment of
// writing, beside the stored columns: the salary complement of a month
// (contractual salary, dependants, vacation, leave and salary days), the
// vacation complement of an acquisition period, the FGTS deposit and rate,
// and the income-tax dependants of an employee. Every lookup reads the
// tables through the payroll rules; their failures (an employee without an
// admission date, a row without acquisition dates) go on to the caller.
#include <QString>

class TfdmKelvaran;

// The FGTS rate the export writes for every payment row.
inline constexpr const char *ALIQUOTA_FGTS_EXPORTACAO = "8";

// Numbers as the export writes them: general form with up to 15 significant
// digits, a decimal comma, no thousands separator and no trailing zeros
// (1412.5 -> "1412,5", 0 -> "0"); scientific ("1E-6", "1,5E20") only below
// 0,00001 or with more than 15 integer digits.
QString NumeroExportacao(double valor);

// Eleven values of employee `Matricula` in month `Mes` of `Ano`, joined by
// ";": contractual salary; income-tax dependants; vacation days; employee
// and employer INSS of the vacation pay falling in the month; salary days
// (0 to 30); unjustified whole-day absences; sick-leave days and
// maternity-leave days within the employment days; vacation pay and its
// one-third falling in the month.
QString CalculaComplementoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes);
// "absences;sick-leave days;income-tax dependants" of the acquisition period
// given as "dd/MM/yyyy" texts.
QString CalculaComplementoFerias(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIniAquisic,
                                 const QString &DtFimAquisic);
// Base_FGTS x 8 / 100, rounded to cents (NULL reads as 0).
double DepositoFGTS(double baseFGTS);
// The employee's Dep_IR as an integer; 0 when empty or not a number.
int DependentesIR(TfdmKelvaran &dm, const QString &Matricula);
