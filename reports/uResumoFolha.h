#pragma once
// "Resumo da Folha": the monthly summary of an employer's salaries, or of
// its transport vouchers, optionally of one employee, through the report
// module.
#include "screens/uFormPadrao.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfResumoFolha : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfResumoFolha(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfResumoFolha() override;

    QLabel *lbTipo;
    QGroupBox *gbDadosFormulario;
    TqxEditButton *edCodigo, *edMatricula;
    TqxEdit *edNoEmpregador, *edNoEmpregado, *edMes, *edAno;
    QRadioButton *chkSalarios, *chkValeTransporte;
    QSpinBox *edNuCopias;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoExit();
    void edCodigoBtnClick();
    void edMatriculaExit();
    void edMatriculaBtnClick();
    void btnImprimirClick(bool imprimir);

private:
    TfdmKelvaran &Banco() const;
    TfdmKelvaran *prvDm;
};

extern TfResumoFolha *fResumoFolha;
