#pragma once
// The time bank screens: the list of every employee's Bco_Horas rows
// (read-only record page, delete, "Compensar Dias"), and the dialog that
// compensates the chosen days of one employee on a reference date or
// returns them to pending. The settling itself is uCompensacaoBancoHoras.
#include "screens/uFormPadrao.h"
#include "screens/uPadraoCadastro.h"
#include "timesheet/uCompensacaoBancoHoras.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TfdmKelvaran;
class TqxEditButton;
class TModeloCompensar;

class TfCompensarDias : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfCompensarDias(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    TqxEditButton *edMatricula;
    QLineEdit *edNoEmpregado, *edDtAdmissao, *edDtRescisao;
    TqxEditButton *edDtReferencia;
    QTableView *grdData;
    QPushButton *btnProcessar, *btnSair;
    QLabel *lbMensagem;

    // The rows of the list (COMPENSAR is the tick of each).
    std::vector<TLinhaBancoHoras> cdsData;

    void FormCreate() override;
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnProcessarClick();
    void btnSairClick();
    void CarregaBancoHoras();

private:
    TfdmKelvaran &dm() const;
    TfdmKelvaran *prvDm;
    TModeloCompensar *prvModelo;
};

class TfAdministrarBancoHoras : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfAdministrarBancoHoras(QWidget *parent = nullptr);

    // Only employees without a termination date are listed.
    bool SomenteAtivos = false;
    QCheckBox *chkSomenteAtivos;
    QPushButton *brnCompensar;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    bool btnExcludeClick() override;
    void chkSomenteAtivosClick();
    void brnCompensarClick();

private:
};

extern TfAdministrarBancoHoras *fAdministrarBancoHoras;
