#pragma once
// INSS collection rows (table GPS) and the stored amounts the guides, the
// termination and the government files read back: the collection rows
// rebuilt from the stored payments, the contributions of a collection
// month, the INSS and income tax stored with a salary or a vacation, the
// stored 13th-salary instalments, and the GPS payment rows of a year with
// the employer's income-tax deduction.
//
// Employee numbers, years and months arrive as decimal text (EKelvaran when
// they are not numbers). Amounts inside texts are written with a decimal
// comma and as many decimals as needed, joined by ";".
#include <QString>

class TfdmKelvaran;

// Rebuilds every collection row of the employee (all years; pAno does not
// limit it): reference 4 from each processed salary, 3 from each 13th salary
// paid in two instalments (collected in the second instalment's month) and
// 5 from the termination, each collected in its own month. Vacation and
// plain salary rows are not recreated. The delete and the inserts run in one
// transaction: a failure leaves the old rows and raises. Returns true.
bool RecuperaValoresHistoricos(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno);
// The employee's ("EMP", also when empty) or the employer's (any other text)
// INSS of the collection rows of a collection month and reference; 0 without rows.
double RecuperaValoresGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes,
                          const QString &pReferencia, const QString &pEmpPat);
// "employee INSS;employer INSS" of the first collection row of the
// collection month, or "".
QString RecuperaDadosGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);
// "employee INSS;employer INSS;income tax" of the processed salary of the
// month, or "".
QString RecuperaDadosSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);
// "year;month;employee INSS;employer INSS;income tax;family allowance" of the
// vacations ending in [pDtInicial, pDtFinal] ("dd/MM/yyyy"): the amounts
// summed, year and month those of the latest ending; "0;0;0;0;0;0" without one.
QString RecuperaDadosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtInicial,
                            const QString &pDtFinal);
// The twelve stored values of the year's 13th salary (instalment months and
// values, INSS, overtime and night premium with their DSR), or
// "0;0;0;0;0;0" without one.
QString RecuperaParcelasDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno);
// The GPS payment rows of the employee's collection rows of the year
// (salary and vacation are one guide, reference 4) and of every termination
// (reference 5), each with its due date and the employer's income-tax
// deduction; an existing row keeps its payment date, fine and amount paid; a
// new one has no payment date, no fine and the contributions' sum as amount
// paid. All in one transaction. Returns true.
bool PreparaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, const QString &AnoRef);
