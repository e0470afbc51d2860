#pragma once
// "Histórico Férias": the stored vacation payments (Ferias), the vacation
// payslip lines of a row, the reissue of the vacation payslips and notice,
// the worksheet of the list and the delete of a payment with its rows.
#include "history/uHistFeriasDados.h"
#include "history/uHistoricoPadrao.h"

class TfHistFerias : public TfHistoricoPadrao
{
    Q_OBJECT
public:
    explicit TfHistFerias(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfHistFerias() override;

    TqxDBEdit *edtNome, *edtMatricula, *edtAno, *edtMes, *edDtIniFerias, *edDtFimFerias, *edDtIniAquisic,
        *edDtFimAquisic, *edFaltas, *edAliqINSSPat, *edAliqINSSEmp, *edVlrINSSPat, *edQtPrevista, *edQtConcedida,
        *edQtConvertida, *edFracao, *edCargaHoraria;
    QRadioButton *chkContrachequeGeral, *chkContrachequeRecibo, *chkNotificacao;

    void EmiteContrachequeGeral(const QString &operacao);
    void EmiteContrachequeRecibo(const QString &operacao);
    void EmiteNotificacao(const QString &operacao);

protected:
    QList<TLinhaHistorico> LinhasContracheque() override;
    bool VerificaDocumento() override;
    QDate DataEmissaoPadrao() const override;
    QString TituloContrachequeEscolhido() const override;
    void EmiteDocumento(const QString &operacao) override;
    QStringList ExcluiRegistro() override;
    QString NomePlanilha() const override { return QStringLiteral("Historico_Ferias"); }
    QStringList CabecalhosPlanilha() const override { return CabecalhosHistFerias(); }
    int ColunasIdentificacao() const override { return 5; }
    QVariantList LinhaPlanilha() const override;

private:
    QDate Inicio() const;
};

extern TfHistFerias *fHistFerias;
