#pragma once
// What the salary history reads and deletes for one stored month of one
// employee (table Pagm_Sal): the month's credit and debit movements, the
// December differences of the yearly averages, the payslip lines rebuilt
// from the stored row, the delete with the rows written with the payment,
// and the worksheet row of the list.
//
// No widget here: the salary history screen calls these for its current row.
// Employee numbers, years and months are decimal texts; one that is not a
// number raises EKelvaran.
#include "history/uLinhasHistorico.h"
#include "rules/uRegrasHoraExtra.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TfdmKelvaran;

// The month's movements (CarregaCreditosDebitos): credit groups as
// "Descricao;valor;SSS" (salary movements first), debits as
// "Descricao;valor" (none dated inside the month's vacation, never the
// salary advances), and the sum of the salary movements.
struct TMovimentosHistSalario
{
    QStringList Creditos, Debitos;
    double MovimentoSalario = 0;
};
TMovimentosHistSalario CarregaCreditosDebitosSalario(TfdmKelvaran &dm, const QString &Matricula,
                                                     const QString &Ano, const QString &Mes);

// December's 13th-salary differences as the month paid them
// (DiferencaDecimoPaga): day overtime hours, value and DSR, the same of night
// overtime, night-premium hours, value and DSR, the raise's difference, and
// the INSS and income tax withheld on them; all 0 in other months.
struct TDiferencasHistSalario
{
    TMediasVariaveis Medias{};
    double INSS = 0, IRRF = 0;
};
TDiferencasHistSalario CalculaDiferencasMediasSalario(TfdmKelvaran &dm, const QString &Matricula,
                                                      const QString &Ano, const QString &Mes);

// The payslip lines of the stored month, totals last; no lines when the
// month is not stored.
QList<TLinhaHistorico> ContrachequeHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                               const QString &Mes);

// The month of the later guide ("02/2026") that already collected the
// stored month's GPS item (reference 4); empty when the item waits, is
// collected by the month's own guide or is not there.
QString GuiaPosteriorHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes);

// Deletes the stored month with its GPS rows (references 1, 2 and 4 of the
// month, as the salary processing writes and replaces them; the waiting
// rows of earlier months its guide collected wait again; an item that a
// later month's guide collected stays, with its collection month, so that
// guide is never changed and a new run of the month only updates the
// item's amounts), its share of the month's DAE row (Simples, reference
// 10, rebuilt with the month's vacation tax and 13th-salary FGTS, or
// deleted; the month waits no more for its salary) and, for January, the
// previous year's 13th-salary adjustment movements dated 1 January; all in
// one transaction. No other run reads a stored salary, so no month waits
// for a run after its deletion. A failure changes nothing and raises
// EKelvaran. Gives what to tell: the employer's total of the month moved,
// and the other employees' DAE mirrors that printed it (kvResumoESocial.h).
QStringList ExcluiHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes);
// Only the January adjustment movements (ExcluiAcertoDecimo); joins an open
// transaction.
void ExcluiAcertoDecimoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano);

// The worksheet "Historico_Salarios": headings and column kinds, and the row
// of one list row read through `campo`.
QStringList CabecalhosHistSalarios();
QVariantList LinhaPlanilhaHistSalarios(const std::function<QVariant(const QString &)> &campo);
