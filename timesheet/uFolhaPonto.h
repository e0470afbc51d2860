#pragma once
// "Folha de Ponto": the monthly time sheet of an employer's employees,
// printed for all of them (or one) or previewed for one. The document is
// drawn by the report module; this screen selects the employees and passes
// the header data.
#include "screens/uFormPadrao.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

// One employee of the selection with the header data of the sheet.
struct TEmpregadoFolhaPonto
{
    QString Matricula, NoEmpregado, Codigo, Funcao, CTPS, CargaHorariaSemanal, NoEmpregador, CPF;
};

// The employer's employees in the database's order, only `matricula` when
// it is not 0, only those without termination date when `somenteAtivos`.
std::vector<TEmpregadoFolhaPonto> SelecionaEmpregadosFolhaPonto(TfdmKelvaran &dm, int codigo, int matricula,
                                                                bool somenteAtivos);

class TfFolhaPonto : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfFolhaPonto(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfFolhaPonto() override;

    TqxEdit *edMes, *edAno;
    TqxEditButton *edCodigo, *edNuEmpregado;
    QLineEdit *edNoEmpregador, *edNoEmpregado;
    QCheckBox *chkAtivos, *chkPreencherIntervalos;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormShow() override;
    void edCodigoBtnClick();
    void edCodigoExit();
    void edNuEmpregadoBtnClick();
    void edNuEmpregadoExit();
    void btnImprimirClick();
    void btnVisualizarClick();

private:
    TfdmKelvaran &dm() const;
    void Emite(bool visualizar);
    TfdmKelvaran *prvDm;
};

extern TfFolhaPonto *fFolhaPonto;
