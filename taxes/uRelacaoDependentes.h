#pragma once
// "Relação de Dependentes": the list of an employee's dependants, printed or
// previewed through the report module.
#include "screens/uFormPadrao.h"

class QPushButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfRelacaoDependentes : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRelacaoDependentes(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRelacaoDependentes() override;

    TqxEditButton *edNuEmpregado;
    TqxEdit *edNoEmpregado;
    QSpinBox *edNuCopias;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormClose() override;
    // Deletes the images the documents leave in the Temp folder.
    void FormDestroy();
    void edNuEmpregadoBtnClick();
    void edNuEmpregadoExit();
    void btnImprimirClick();
    void btnVisualizarClick();

private:
    void Emite(bool imprimir);

    TfdmKelvaran *prvDm;
};

extern TfRelacaoDependentes *fRelacaoDependentes;
