#pragma once
// The GPS payment table (Pagm_GPS) brought up to date with the INSS
// contribution rows (GPS) of one employee and year.
#include <QString>

class TfdmKelvaran;

// For every contribution row of the employee and year, by month: the payment
// row of the same month and kind gets the contributions, the due date and a
// zero income-tax deduction; a missing one is inserted unpaid. Salary and
// vacation (references 1 and 2) are one guide of kind 4 holding their sum; a
// kind-4 contribution row of the month stands alone. The amounts are always
// taken afresh from the contribution rows, never added to what is stored. Payment date, fine
// and amount paid of an existing row stay. All rows in one transaction.
// The employee number and the year must be numbers (EKelvaran otherwise).
// Returns true.
bool PreparaPagamentoGPS(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef);
