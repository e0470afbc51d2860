#pragma once
// The payslip builders: each fills the data module's in-memory payslip
// (cdsContracheque) with the lines of one stored payment of one employee,
// the employee's and employer's data repeated on every line and the totals
// of credits, debits and net written into every line at the end.
//
// Every builder empties the table first, so it holds only the lines of the
// last payment built. They return true in every case: an employee, employer
// or payment that cannot be found leaves the table empty (no document), and
// a database failure propagates to the caller.
//
// Employee numbers, years and months are decimal texts ("7", "2024", "3");
// one that is not a number raises EKelvaran.
#include <QString>

class TfdmKelvaran;

// The salary payslip of month AMes/AAno; AAnoVale/AMesVale name the month
// whose transport vouchers are summed. Credits are numbered 1, 2, ... and
// debits 100, 101, ... in the order appended.
bool CarregaCdsSalario2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                        const QString &AAnoVale, const QString &AMesVale);
// The same payslip with the work-card number as stored and without the
// December average-difference lines.
bool CarregaCdsSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       const QString &AAnoVale, const QString &AMesVale);

// The vacation payslip of the vacation part AFracao stored under AAno/AMes,
// with the debit movements dated inside the vacation.
bool CarregaCdsFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      const QString &AFracao);

// The 13th-salary payslip of instalment AParcela (1 or 2) of year AAno, paid
// in month AMes. The first instalment is the stored amount as one line.
bool CarregaCdsDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      int AParcela);
// The same, except that the first instalment shows the overtime and
// night-premium averages it paid as lines of their own, its first line being
// the stored amount less those averages: the lines add up to the stored
// instalment, which is also the FGTS base. The averages are the row's while
// the second instalment is not stored, else worked out again as the run did.
bool CarregaCdsDecimo2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       int AParcela);
