#pragma once
// "Registrar Faltas e Atrasos": the absences and lateness of the employees
// (Reg_Falt), with the rows an absence brings along (following days, lost
// paid rest) and the justification carried to the rows of its week.
#include "screens/uPadraoCadastro.h"

class QCheckBox;
class TqxDBComboBox;
class TqxDBEdit;
class TqxDBEditButton;
class TqxEdit;

class TfFaltasServicoRegistrar : public TfPadraoCadastro
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfFaltasServicoRegistrar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfFaltasServicoRegistrar() override;

    TqxDBEditButton *edtMatricula, *edtData;
    TqxDBEdit *edtNome, *edQtMinutos, *edQtHoras, *edtJustificada, *edMotivo;
    TqxDBComboBox *edIcDSR;
    TqxEdit *edDiasSubsequentes, *edDiaRepouso;
    QCheckBox *chkSomenteAtivos;
    bool SomenteAtivos = false;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    // True when the typed row and the rows it brings were stored.
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void chkSomenteAtivosClick();
    void edtMatriculaExit();
    void edtMatriculaBtnClick();
    void edtDataExit();
    void edQtMinutosExit();

protected:
    void RecalculaRegistro() override;

private:
    TfdmKelvaran &dm() const;
    void mostraDiaRepouso();
    // "Qtd. Horas" from the minutes of lateness the record holds.
    void calculaHoras();
    // The employee's schedule does not work on the date (DiaSemTrabalho):
    // said, naming the day and why, the focus on the date.
    bool dataSemTrabalho(int matricula, const QDate &data);
    TfdmKelvaran *prvDm;
};

extern TfFaltasServicoRegistrar *fFaltasServicoRegistrar;
