#pragma once
// What the termination history reads and deletes for the stored termination
// of one employee (table Rescisao, one row per employee): the item list
// rebuilt from the stored values, the month's credit movements, the
// competence and due date of the guides, the length of service and the
// delete with the rows written with the termination.
//
// No widget here: the termination history screen calls these for its
// current row.
#include "data/kvSql.h"
#include "history/uHistFeriasDados.h"

#include <QDate>
#include <QList>
#include <QString>

class TfdmKelvaran;

// The select column of the length of service in days, both ends counted,
// the same figure on both engines.
QString TempoServicoHistRescisao(TMotor motor);

// One group of the credit movements of the termination month.
struct TMovimentoHistRescisao
{
    int RecId = 0;
    QString Descricao;
    double Valor = 0;
    QString INSS, IRRF, FGTS;
};
// The movements of a category ("C"/"D") dated from `inicio` to `fim`,
// summed by description and incidences; those without a description are
// left out.
QList<TMovimentoHistRescisao> CarregaMovFinanceiroRescisao(TfdmKelvaran &dm, const QString &Matricula,
                                                           const QDate &inicio, const QDate &fim,
                                                           const QString &Categoria);

// The item list of the termination read through `campo` (the Rescisao row
// with its employee), totals last; `movimentos` receives the credit
// movements loaded. An empty or unreadable termination date gives no lines.
QList<TLinhaHistorico> ContrachequeHistRescisao(TfdmKelvaran &dm, const TCampoHistorico &campo,
                                                QList<TMovimentoHistRescisao> *movimentos = nullptr);

// The guides' competence ("12", "2024") and the GPS due date: the 20th of
// the next month, moved back to a business day.
struct TCompetenciaRescisao
{
    QString Mes, Ano;
    QString Vencimento;
};
TCompetenciaRescisao CompetenciaHistRescisao(TfdmKelvaran &dm, const QDate &dtRescisao);

// Deletes the termination: the employee active again, the Rescisao row, the
// GPS rows of reference 5, the Simples rows 31 to 35 and, when asked, the
// notice; its month waits no more for it but for the month's salary run (the
// termination paid the month's salary and took its salary row away,
// MarcaSalarioMes); in one transaction. No run stored after a termination
// reads it. Gives what to tell: the salary to process. A failure changes
// nothing and raises EKelvaran.
QStringList ExcluiHistRescisao(TfdmKelvaran &dm, const QString &Matricula, bool excluiAviso);
