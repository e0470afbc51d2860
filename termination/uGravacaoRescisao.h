#pragma once
// What a processed termination leaves in the database and what its preview
// list shows. The record of the termination (one Rescisao row per employee,
// with the employee's dismissal date), its INSS items in GPS, its eSocial
// collection rows 31 to 35 in Simples and the removal of the month's salary
// row are written together in one transaction: a failure anywhere leaves the
// database as it was. The preview lines are built from the same computation.
// No widget here: the termination screen calls these and shows the result.
#include "termination/uCalculoRescisao.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class TfdmKelvaran;

// What the screen adds to the computation for the record.
struct TDadosGravacaoRescisao
{
    QString ReposicaoVaga = QStringLiteral("S");  // "Pretende substituir o empregado?": "S" or "N"
    QString Municipio = QStringLiteral("0");      // the employer's municipality, for the due dates
};

class TGravacaoRescisao
{
public:
    TGravacaoRescisao(TfdmKelvaran &dm, const TCalculoRescisao &calculo, const TDadosGravacaoRescisao &dados);

    // The whole storage in one transaction, in this order: the termination
    // date stored by an earlier processing is read, the record and the
    // dismissal date are written, the vacation repayment movement the
    // computation worked out replaces the stored one, then the GPS items, the
    // Simples rows and the removal of the month's salary row. Any failure
    // rolls everything back and raises its message. `tambem`, when given,
    // writes in the same transaction first (the run's mark).
    void Processa(const std::function<void()> &tambem = {});

    // The steps, each for use inside Processa's transaction.
    // The Rescisao row (inserted or replaced) and Empregad.Dt_Demissao;
    // raises "Erro ao processar rescisão!" on any failure.
    void GravaRescisao();
    // The termination item (Referencia 5) and the month's remaining salary
    // item (Referencia 4) of GPS.
    void GravaGPSRescisao();
    // Rows 31 to 35 of Simples for the termination month; the rows 31 to 35
    // of the month of an earlier processing (LeRescisaoAnterior) go too, and
    // when that month is earlier its salary, which the termination paid and
    // pays no more, waits for its run (said in Avisos).
    // Every row with an FGTS deposit (the 13th salary's too) carries the
    // FGTS due date.
    void GravaSimplesRescisao();
    // Deletes the Pagm_Sal row of the termination month, when there is one,
    // and rebuilds the month's DAE row without the salary (also when there
    // was none).
    void EliminaSalarioMesRescisao();
    // The termination date of the employee's stored record (invalid: none).
    QDate LeRescisaoAnterior();

    // What the storage tells once committed: the month a termination
    // processed again in a later month left unpaid.
    QStringList Avisos;

    // Due dates of the Simples rows: INSS, SAT and income tax on the 7th of
    // the next month moved back to a working day; FGTS, when the termination
    // guide collects it, the day after the termination moved forward for a
    // worked notice, the 10th day after it moved back for an indemnified one,
    // none (invalid) for another type; when the month's DAE collects it
    // (FGTSRescisaoNoDAEMensal), the DAE's date.
    QDate VencimentoINSS() const;
    QDate VencimentoFGTS() const;

private:
    void ExcluiSimplesRescisao(int ano, int mes);

    TfdmKelvaran &prvDm;
    const TCalculoRescisao &prvCalculo;
    TDadosGravacaoRescisao prvDados;
    QDate prvRescisaoAnterior;
};

// ---- preview lines -----------------------------------------------------------------------

// One line of the termination's preview list.
struct TLinhaContrachequeRescisao
{
    QString Descricao;
    double Credito = 0;
    double Debito = 0;
    QString INSS = QStringLiteral("-"), IRRF = QStringLiteral("-"), FGTS = QStringLiteral("-");
    // The "Crédito" and "Débito" columns as the list shows them ("%18.2n").
    QString TextoCredito() const;
    QString TextoDebito() const;
};

// The preview lines of a computed termination, in the list's order: the
// credits, the debits, then "Total Créditos", "Total Débitos" and "Valor
// Líquido" (the sums of the lines as printed, and their difference). Texts
// from the "ContrachequeRescisao" items, incidence letters of the credits
// from their eSocial rubrics on the termination date. Empty when the
// termination date is not a date.
QList<TLinhaContrachequeRescisao> LinhasContrachequeRescisao(const TCalculoRescisao &calculo);
