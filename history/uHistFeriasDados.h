#pragma once
// What the vacation history reads and deletes for one stored vacation
// payment (table Ferias, one row per employee, reference month and
// fraction): the payslip lines rebuilt from the row, the issue date the
// documents propose, the delete with the rows written with the payment, and
// the worksheet row of the list.
//
// No widget here: the vacation history screen calls these for its current row.
#include "history/uLinhasHistorico.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <functional>

class TfdmKelvaran;

// The payslip lines of the row read through `campo`, totals last; the
// incidences are those in force at the vacation start.
QList<TLinhaHistorico> ContrachequeHistFerias(const TCampoHistorico &campo);

// The issue date proposed: 30 days before the start for the notice, 2 days
// before it for the payslips.
QDate DataEmissaoHistFerias(const QDate &inicio, bool notificacao);

// Deletes the payment of the fraction with its GPS row (reference 2) and the
// automatic and raise adjustments named after the start month, and rebuilds
// the DAE rows of the months it starts and is paid in without its income
// tax, in one transaction; the salary months of its days and a termination
// from its start, processed with it, wait for their run
// (MarcaReprocessamento). Gives what to process again
// (AvisosReprocessamento). A failure changes nothing and raises EKelvaran.
QStringList ExcluiHistFerias(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                             const QString &Fracao, const QDate &inicio, const QDate &fim);

// The worksheet "Historico_Ferias": headings and the row read through `campo`.
QStringList CabecalhosHistFerias();
QVariantList LinhaPlanilhaHistFerias(const TCampoHistorico &campo);
