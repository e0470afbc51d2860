#pragma once
// "Histórico Rescisões": the stored terminations (Rescisao, one per
// employee), the item list of one termination rebuilt from its stored
// values, the reissue of its documents and guides (a pair of buttons per
// document) and the delete of a termination with its rows, the employee
// becoming active again. No only-active box and no worksheet.
//
// "Entidade Sindical": the small dialog in which the user types the union
// data for the termination term.
#include "history/uHistRescisaoDados.h"
#include "history/uHistoricoPadrao.h"
#include "screens/uFormPadrao.h"

#include <utility>

class QLineEdit;
class TMemTable;

class TfEntidadeSindical : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfEntidadeSindical(QWidget *parent = nullptr);

    QLineEdit *edCoSindical, *edEntidadeSindical;
    QCheckBox *chkDadosMTE;

    // Fills the two fields with the data of the labour ministry when
    // checked, empties them when cleared.
    void chkDadosMTEClick();
};

class TfHistRescisao : public TfHistoricoPadrao
{
    Q_OBJECT
public:
    explicit TfHistRescisao(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfHistRescisao() override;

    TqxDBEdit *edtMatricula, *edtNome, *edtDtAviso, *edtDataRescisao, *edtMotivo, *edtDtAdmissao, *edTempoServico,
        *edtFGTSMulta, *edtFGTSSaldo, *edtINSSPat13Sal, *edtINSSPatInden, *edtPrazoAviso, *edtIniciativa;
    QPushButton *btnImprimirRecibo, *btnVisualizarRecibo, *btnImprimirAviso, *btnVisualizarAviso, *btnImprimirGPS,
        *btnVisualizarGPS, *btnImprimirDARF, *btnVisualizarDARF, *btnImprimirTermo, *btnVisualizarTermo;
    QPushButton *btnExcluirRescisao, *btnImprimirEspelhoVerbas, *btnVisualizarEspelhoVerbas, *btnImprimirEspelhoDAE,
        *btnVisualizarEspelhoDAE, *btnImprimirEspelhoDAEGuia, *btnVisualizarEspelhoDAEGuia;
    QCheckBox *chkSemPolegar, *chkTermoHomologacao, *chkSindicato;

    // The credit movements of the termination month, refilled at each
    // rebuild of the item list (from show to close).
    std::unique_ptr<TMemTable> cdsMovFinanceiroCredito;

    // The union dialog the term asks when "Homologação" and "Sindicato"
    // are both checked (tests answer it): code and name.
    std::function<std::pair<QString, QString>()> PerguntaEntidadeSindical;

    void FormShow() override;
    void FormClose() override;
    void CarregaMovFinanceiroCredito(const QString &Matricula, const QDate &DtInicio, const QDate &DtFim,
                                     const QString &Categoria);
    // The six buttons of the receipt, the term and the notice.
    void EmiteDocumentoRescisao(QPushButton *botao);
    void EmiteGPS(const QString &operacao);
    void EmiteDARF(const QString &operacao);
    void EmiteEspelho(QPushButton *botao);
    void btnExcluirRescisaoClick();

protected:
    QString WhereJuncao() const override { return QStringLiteral(" where e.Matricula = r.Matricula "); }
    QList<TLinhaHistorico> LinhasContracheque() override;
    void EmiteDocumento(const QString &) override {}
    QStringList ExcluiRegistro() override;
    QString NomePlanilha() const override { return QString(); }
    QStringList CabecalhosPlanilha() const override { return {}; }
    int ColunasIdentificacao() const override { return 0; }
    QVariantList LinhaPlanilha() const override { return {}; }

private:
    // False, after the message, when no termination is selected.
    bool TemDados();
    QDate DtRescisao() const;
};

extern TfHistRescisao *fHistRescisao;
