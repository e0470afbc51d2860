#pragma once
// "Histórico Salários": the stored monthly salaries (Pagm_Sal), the payslip
// lines of a month rebuilt from the stored row and the month's movements,
// the reprint of the payslips, the transport-voucher receipt and the DAE
// mirror, the worksheet of the list and the delete of a month with the rows
// written with it.
#include "history/uHistSalariosDados.h"
#include "history/uHistoricoPadrao.h"

class QLabel;

class TfHistSalarios : public TfHistoricoPadrao
{
    Q_OBJECT
public:
    explicit TfHistSalarios(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfHistSalarios() override;

    TqxDBEdit *edtNome, *edtMatricula, *edtAno, *edtMes, *edtAliqINSSPat, *edtAliqINSSEmp, *edtVlrINSSPat;
    // a month waiting for its run: the lines below are the stored payment
    QLabel *lblDesatualizado;
    QRadioButton *chkContrachequeGeral, *chkContrachequeRecibo, *chkReciboValeTransporte, *chkEspelhoDAE;
    QCheckBox *chkSemPolegar;

    // Worked out at each detail rebuild.
    QStringList prvTsCreditos, prvTsDebitos;
    double prvMovimentoSalario = 0;
    TDiferencasHistSalario prvDiferencas;

    void CarregaCreditosDebitos();
    void CalculaDiferencasMedias();
    void EmiteContrachequeGeral(const QString &operacao);
    void EmiteContrachequeRecibo(const QString &operacao);
    void EmiteReciboValeTransporte(const QString &operacao);
    void EmiteEspelhoDAE(const QString &operacao);
    void ExcluiAcertoDecimo();

protected:
    QList<TLinhaHistorico> LinhasContracheque() override;
    QDate DataEmissaoPadrao() const override { return QDate::currentDate(); }
    QString TituloContrachequeEscolhido() const override;
    void EmiteDocumento(const QString &operacao) override;
    QString PerguntaExclusao() override;
    QStringList ExcluiRegistro() override;
    QString NomePlanilha() const override { return QStringLiteral("Historico_Salarios"); }
    QStringList CabecalhosPlanilha() const override { return CabecalhosHistSalarios(); }
    int ColunasIdentificacao() const override { return 3; }
    QVariantList LinhaPlanilha() const override;
};

extern TfHistSalarios *fHistSalarios;
