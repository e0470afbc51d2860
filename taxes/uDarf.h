#pragma once
// "DARF (Imposto de Renda)": the federal guide of the income tax withheld
// from an employee, issued through the report module or written as a DARF
// worksheet.
#include "screens/uFormPadrao.h"
#include "taxes/uGuiaDarf.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfDarf : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfDarf(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfDarf() override;

    TqxEditButton *edNuEmpregado;
    TqxEdit *edNoEmpregado, *edCPF, *edTelefone, *edAno, *edMes, *edPastaPlanilha, *edNomePlanilha;
    QRadioButton *rdSalario, *rdFerias, *rdDecimo, *rdRescisao;
    QCheckBox *chkExcel;
    QPushButton *btnImprimir, *btnVisualizar, *btnPlanilha, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edNuEmpregadoBtnClick();
    void edNuEmpregadoExit();
    // The four options and leaving the year: the worksheet name of the option.
    void rdSalarioClick();
    void btnImprimirClick(bool imprimir);
    void btnPlanilhaClick();

    TOrigemDarf Origem() const;
    // The file the last worksheet was written to.
    const QString &UltimaPlanilha() const { return prvUltimaPlanilha; }

private:
    TfdmKelvaran &dm() const;
    // Steps common to the guide and the worksheet: the tax, or nullopt after the message.
    std::optional<double> Imposto();
    void GeraPlanilha();
    TfdmKelvaran *prvDm;
    QString prvUltimaPlanilha;
};

extern TfDarf *fDarf;
