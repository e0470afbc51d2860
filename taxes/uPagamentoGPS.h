#pragma once
// "Registrar Pagamento de GPS": the register of the GPS payment rows (what
// each guide collects, its due date, what was paid), with the import of the
// rows of a year from the collection rows.
#include "screens/uPadraoCadastro.h"

class QCheckBox;
class QPushButton;
class TqxDBEdit;
class TqxDBEditButton;

class TfPagamentoGPS : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfPagamentoGPS(QWidget *parent = nullptr);
    ~TfPagamentoGPS() override;

    bool SomenteAtivos = false;

    QCheckBox *chkSomenteAtivos;
    QPushButton *btnImportarGPS;
    TqxDBEditButton *edMatricula, *edPagamento;
    TqxDBEdit *edNome, *edAno, *edMes, *edReferencia, *edINSSEmpregado, *edINSSEmpregador, *edVencimento, *edMulta,
        *edVrPago, *edVrPatIR;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void chkSomenteAtivosClick();
    void edMatriculaBtnClick();
    void edMatriculaExit();
    // Entering the employee's contribution: the guide's amounts (while they
    // are 0), its due date and the amount paid.
    void edINSSEmpregadoEnter();
    void edINSSEmpregadoExit();
    void btnImportarGPSClick();

private:
    void HabilitaChave(bool habilita);
    bool EmEdicao() const;
    bool ChavePreenchida() const;
    void RecarregaCampos();
};

extern TfPagamentoGPS *fPagamentoGPS;
