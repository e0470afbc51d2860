#pragma once
// "Dedução IRRF Patronal": the yearly statement of the employer's INSS
// contributions that may be deducted from the employer's income tax, for one
// employee or for each employee of the employer, through the report module.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfDeducaoIRRFPatronal : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfDeducaoIRRFPatronal(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfDeducaoIRRFPatronal() override;

    TqxEditButton *edCodigo, *edMatricula;
    TqxEdit *edNoEmpregador, *edCpfEmpregador, *edNoEmpregado, *edAno;
    QSpinBox *edNuCopias;
    QCheckBox *chkIncluirRescisao; // never shown: the statement leaves the termination amounts out
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoBtnClick();
    void edCodigoExit();
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnImprimirClick(bool imprimir);

private:
    TfdmKelvaran *prvDm;
};

extern TfDeducaoIRRFPatronal *fDeducaoIRRFPatronal;
