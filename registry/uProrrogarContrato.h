#pragma once
// "Prorrogar Contrato": extends a trial contract once, so that term plus
// extension stay within 90 days, and stores the extension and both end dates.
#include "screens/uFormPadrao.h"

class QLineEdit;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;

class TfProrrogarContrato : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfProrrogarContrato(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    // Filled by the employee register before showing: number, name,
    // admission date (dd/MM/yyyy) and term in days.
    QLineEdit *edMatricula, *edNome, *edDataAdmissao, *edPrazoContrato, *edDataFimContrato, *edDataFimProrrogacao;
    TqxEdit *edPrazoProrrogacao;
    QPushButton *btnConfirmar, *btnSair;

    void FormShow() override;
    // The extension check: fills the extension end, or refuses a sum above 90.
    void edPrazoProrrogacaoExit();
    void btnConfirmarClick();

private:
    int prazo() const;
    TfdmKelvaran *prvDm;
};

extern TfProrrogarContrato *fProrrogarContrato;
