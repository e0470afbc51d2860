#pragma once
// What the 13th-salary history reads and deletes for one stored year of one
// employee (table Pg_13Sal): the figures of the two instalments, the payslip
// lines, the delete of the year with the rows written with it, and the
// worksheet row of the list.
//
// No widget here: the 13th-salary history screen calls these for its current row.
#include "history/uHistFeriasDados.h"

// The figures the detail shows: first instalment, what the second paid on
// top of the first (0 while unpaid), INSS refund, INSS, income tax and net.
struct TValoresHistDecimo
{
    double Parcela1 = 0, Parcela2 = 0, Reposicao = 0, INSS = 0, IR = 0, Liquido = 0;
};
TValoresHistDecimo ValoresHistDecimo(const TCampoHistorico &campo);

// The payslip lines of the instalment `parcela` of the row, totals last, as
// its payslip paid it: the first instalment alone (also while the second is
// not paid); the second with the whole 13th salary, its averages and
// deductions, and the first instalment taken back as a debit.
QList<TLinhaHistorico> ContrachequeHistDecimo(const TCampoHistorico &campo, int parcela);

// Deletes the year's payment (both instalments) with its GPS row (reference
// 3 of December of the year, in whatever month it is collected), its
// Simples rows 21 and 22 and, when the second instalment was paid, the INSS
// refund movement of earlier versions; the DAE rows of the months that
// collected its FGTS are rebuilt without it; in one transaction. December's
// salary, which paid the year's averages less the 13th salary's, and a
// termination of the year wait for their run (MarcaReprocessamento). Gives
// what to process again (AvisosReprocessamento). A failure changes nothing
// and raises EKelvaran.
QStringList ExcluiHistDecimo(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, int MesParcela2);

// The worksheet "Historico_Decimo_Terceiro": headings and the row.
QStringList CabecalhosHistDecimo();
QVariantList LinhaPlanilhaHistDecimo(const TCampoHistorico &campo);
