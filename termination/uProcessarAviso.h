#pragma once
// "Processar Aviso Prévio": the notice-period records (A_PREVIO), one per
// employee. The notice days, end, days to be worked and payment date are
// worked out while the user types (uAvisoPrevio); the letter goes through
// the report module.
#include "registry/uRegistroOcorrencia.h"

#include <QDate>

class QComboBox;
class QPushButton;

class TfProcessarAviso : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfProcessarAviso(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfProcessarAviso() override;

    TqxDBEditButton *edMatricula, *edDtInicio, *edDtPagamento;
    TqxDBEdit *edNoEmpregado, *edDtAdmissao, *edQtDiasAviso, *edDtFim, *edQtDiasAjustados, *edDtFimAjustada,
        *edQtDiasIndenizados, *edTempoServico, *edLocalData, *edQtDiasCorridos;
    TqxDBComboBox *edIniciativa, *edMotivo, *edTipo;
    QPushButton *btnImprimir, *btnVisualizar;
    QCheckBox *chkSemPolegar;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    bool edMatriculaExit() override;
    void edIniciativaChange();
    void edTipoChange();
    void edDtInicioExit();
    void edQtDiasAjustadosExit();
    // The letter of the current record: printed, or shown in the preview.
    void btnImprimirClick(bool imprimir);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void RecuperaLocalData();
    void CarregaIniciativas(QComboBox *combo);
    void CarregaMotivosAviso(const QString &iniciativa);
    void CarregaEmpregado(int matricula);
    // A start typed that is not a date: the message, and the focus stays.
    bool InicioInvalido();
    void DiasEditaveis(bool editaveis);

    QString prvMunicipio = QStringLiteral("0");
    QString prvLocalData;
    QDate prvDtAdmissao, prvDtFimContrato;
    bool prvCalculando = false;
    bool prvIncluindo = false; // "Incluir" places the focus itself
};

extern TfProcessarAviso *fProcessarAviso;
