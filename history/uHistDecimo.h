#pragma once
// "Histórico Décimo Terceiro Salário": the stored 13th salaries (Pg_13Sal),
// the figures and payslip lines of a year, the reissue of either
// instalment's payslips and DAE mirror, the worksheet of the list and the
// delete of a year's payment with its rows.
#include "history/uHistDecimoDados.h"
#include "history/uHistoricoPadrao.h"

class TqxEdit;

class TfHistDecimo : public TfHistoricoPadrao
{
    Q_OBJECT
public:
    explicit TfHistDecimo(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfHistDecimo() override;

    TqxDBEdit *edtNome, *edtMatricula, *edtAno, *edtMesParcela1, *edtMesParcela2, *edtVlrINSSPat;
    TqxEdit *edVrParc1, *edVrParc2, *edReposicaoINSS, *edVrINSS, *edVrIR, *edVrLiquido;
    QGroupBox *grpParcela;
    QRadioButton *chkPrimeiraParcela, *chkSegundaParcela;
    QRadioButton *chkContrachequeGeral, *chkContrachequeRecibo, *chkEspelhoDAE;

    void EmiteContrachequeGeral(const QString &operacao);
    void EmiteContrachequeRecibo(const QString &operacao);
    void EmiteEspelhoDAE(const QString &operacao);

protected:
    QList<TLinhaHistorico> LinhasContracheque() override;
    QString TituloContrachequeEscolhido() const override;
    void EmiteDocumento(const QString &operacao) override;
    QStringList ExcluiRegistro() override;
    QString NomePlanilha() const override { return QStringLiteral("Historico_Decimo_Terceiro"); }
    QStringList CabecalhosPlanilha() const override { return CabecalhosHistDecimo(); }
    int ColunasIdentificacao() const override { return 4; }
    QVariantList LinhaPlanilha() const override;

private:
    // The instalment chosen and its month; false (after the message) when
    // that instalment was not paid.
    bool Parcela(int &parcela, QString &mes);
};

extern TfHistDecimo *fHistDecimo;
