#pragma once
// Pieces the payroll rules share: reading reference years and months, and the
// rate table in force for a month (the latest one dated on or before the
// month's first day, read afresh on every call).
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

class TfdmKelvaran;

namespace kvregras {

// A reference year or month written as decimal text; raises EKelvaran with
// the conversion message when it is not a whole number.
int InteiroRef(const QString &texto);
// The first day of the reference month; raises EKelvaran when the year or
// the month is not a number or the month lies outside 1 to 12.
QDate PrimeiroDiaRef(const QString &AnoRef, const QString &MesRef);

// The rows of the rate table in force on `data`: the select must list its
// date column first and order by it descending; `parametros` are bound to
// its "?" placeholders in order. Only the rows carrying the first row's date (whole day) are kept, in
// the select's order.
QList<QVariantList> LinhasTabelaVigente(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros);

} // namespace kvregras
