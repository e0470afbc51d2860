#pragma once
// "Resumo da Folha (eSocial)": the eSocial payroll summary of an employer's
// month, of one employee or of every employee, through the report module.
#include "screens/uFormPadrao.h"

class QPushButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfESResumoFolha : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfESResumoFolha(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfESResumoFolha() override;

    TqxEditButton *edCodigo, *edMatricula;
    TqxEdit *edNoEmpregador, *edCpfEmpregador, *edNoEmpregado, *edMes, *edAno;
    QSpinBox *edNuCopias;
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

extern TfESResumoFolha *fESResumoFolha;
