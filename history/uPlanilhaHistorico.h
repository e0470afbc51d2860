#pragma once
// The worksheet of a payment history's list: the title block (rows 1 to 5),
// the headings (row 6) and one row per list row from row 7, the last row
// closed by a medium dark-blue border. Identifying columns are text, amounts
// and the computed totals numbers with two decimals.
//
// No widget here: the history screens gather the rows and call it. The file
// is written under a temporary name and put in place only once complete, so
// a failure leaves any previous file as it was; it raises EKelvaran.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// How a column's cells are written.
enum class TColunaPlanilha { TextoEsquerda, TextoDireita, Valor };

struct TPlanilhaHistorico
{
    QString Titulo;                          // row 3 ("Histórico Salários")
    QStringList Cabecalhos;                  // row 6, one per column
    QList<TColunaPlanilha> Tipos;            // one per column
    QList<QVariantList> Linhas;              // from row 7: text for text columns, double for amounts
};

// Writes the worksheet to `arquivo`, replacing a file of that name.
void GravaPlanilhaHistorico(const QString &arquivo, const TPlanilhaHistorico &planilha,
                            const QDateTime &agora = QDateTime::currentDateTime());
