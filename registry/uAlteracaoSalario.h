#pragma once
// "Registrar Alteração de Salário": a new salary for one employee from a
// date, or a raise by a percentage for one employee or for every employee
// without a termination date, written to the salary history and to the
// current salary in one transaction.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfAlteracaoSalario : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfAlteracaoSalario(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAlteracaoSalario() override;

    QLabel *lblTitulo;
    TqxEditButton *edNuEmpregado, *edDtAlteracao;
    TqxEdit *edNoEmpregado, *edCPF, *edSalario, *edNovoSalario, *edPercentual;
    QCheckBox *ckPercentual;
    QPushButton *btnSalvar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void TrazidaParaFrente() override;
    void FormClose() override;
    void edNuEmpregadoExit();
    void edNuEmpregadoBtnClick();
    void btnSalvarClick();

private:
    TfdmKelvaran &dm() const;
    void GravaAlteracaoSalario();
    // Reads the employee and shows his name, CPF and current salary; false
    // when no employee has the number (nothing shown changes).
    bool MostraEmpregado(int matricula);
    TfdmKelvaran *prvDm;
    int prvMostrado = 0; // the employee whose salary is shown
};

extern TfAlteracaoSalario *fAlteracaoSalario;
