#pragma once
// "Lista de Empregados": the employees of one employer or of every
// employer, as documents of the report module (one per employer) or as a
// worksheet grouped by employer that the screen writes itself.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfListaEmpregados : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfListaEmpregados(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfListaEmpregados() override;

    QLabel *lbTipo;
    QGroupBox *gbDadosFormulario;
    TqxEditButton *edCodigo;
    TqxEdit *edNoEmpregador, *edPastaPlanilha, *edNomePlanilha;
    QSpinBox *edNuCopias;
    QCheckBox *chkExcel;
    QPushButton *btnImprimir, *btnVisualizar, *btnExcel, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoExit();
    void edCodigoBtnClick();
    void btnImprimirClick(bool imprimir);
    void btnExcelClick();
    // Writes the worksheet into the folder and under the name the screen
    // shows (made safe); returns its path, or an empty text when the name
    // was refused.
    QString GeraPlanilha();

private:
    TfdmKelvaran &Banco() const;
    TfdmKelvaran *prvDm;
};

extern TfListaEmpregados *fListaEmpregados;
