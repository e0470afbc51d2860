#pragma once
// Small calendar rules of the payroll: the length of the prior notice by
// length of service, the calendar days off during a worked notice, a date
// moved to a business day (weekends and the fixed national holidays) and the
// due date of the monthly INSS collection.
#include <QDate>
#include <QString>

class TfdmKelvaran;

// Notice days: 30, plus 3 per whole 365-day year of service (at most 20)
// when the employer gives notice on or after 13/10/2011 (an empty
// `ADtAviso` counts as such). `AOrigem` "EMPREGADO" (any case) is the
// employee's own notice. A notice date that is not a date raises EKelvaran.
int CalculaPrazoAvisoPrevio(TfdmKelvaran &dm, double ATempoServico, const QString &AOrigem, const QString &ADtAviso);
// Calendar days off during a worked notice: always 7.
int CalculaDiasCorridosAvisoPrevio(TfdmKelvaran &dm, double APrazoAviso);
// `Data` moved one day at a time (forward for "+", backward otherwise) off
// Saturdays, Sundays and the national fixed holidays of its own year
// (FeriadosNacionais). With
// `SoData` the date "dd/MM/yyyy", otherwise "Recolher até <date> (<weekday>)".
QString CalculaPrazos(TfdmKelvaran &dm, const QDate &Data, const QString &MaisOuMenos, bool SoData);
// Due date of an INSS collection of the month: day 7 of the next month (20
// December for a 13th salary up to 09/2015, and for December's 13th salary
// after), moved back to a business day;
// "" when the year or the month is empty.
QString CalculaDataVencimento(TfdmKelvaran &dm, const QString &AAno, const QString &AMes, const QString &ARef);

namespace kvregras {
// "Recolher até <dd/MM/yyyy> (<weekday>)", or the date alone with `soData`.
QString TextoPrazo(const QDate &data, bool soData);
}
