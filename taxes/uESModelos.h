#pragma once
// "Modelos": the six eSocial model agreements between employer and employee,
// printed for one employee or for every active employee of the employer, or
// previewed for one, through the report module.
#include "screens/uFormPadrao.h"

class QPushButton;
class QRadioButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfESModelos : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfESModelos(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfESModelos() override;

    TqxEditButton *edCodigo, *edMatricula, *edDtInicial, *edDtFinal;
    TqxEdit *edNoEmpregador, *edCpfEmpregador, *edNoEmpregado, *edLocalData, *edLocalDestino;
    QSpinBox *edNuCopias;
    QRadioButton *rbAcordoCompensacaoJornada, *rbAcordoProrrogacaoJornada, *rbAcordoReducaoIntervalo,
        *rbAcordoAdocaoJornada1236, *rbAcordoAcompanhamentoViagem, *rbAcordoApuracaoHorasAtraso;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormClose() override;
    void edCodigoBtnClick();
    void edCodigoExit();
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnImprimirClick();
    void btnVisualizarClick();

private:
    // Issues the checked model: "Imprimir" or "Visualizar".
    void EmiteModelo(const QString &modo);
    // The control passes the base check and, for a number or a date, reads
    // as one; otherwise the base message names it and the focus goes there.
    bool CampoValido(TqxEdit *campo);
    // With a chosen code in the field, the focus moves on, which runs the
    // field's exit check.
    void Escolhido(TqxEditButton *campo, void (TfESModelos::*saida)());

    TfdmKelvaran *prvDm;
};

extern TfESModelos *fESModelos;
