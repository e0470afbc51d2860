#pragma once
// "Registrar Conta Bancária": the employee's bank account (bank, branch,
// account and type joined by ";") in Empregad.Conta_Corrente.
#include "screens/uFormPadrao.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TfdmKelvaran;

class TfContaCorrente : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfContaCorrente(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    QLineEdit *edMatricula, *edNome, *edBanco, *edAgencia, *edConta;
    QComboBox *cbxTipo;
    QPushButton *btnGravar, *btnSair;

    // Fills the four boxes from a stored value ("cc" or an empty type shows
    // "Conta Corrente", "cp" "Conta Poupança").
    void MostraValor(const QString &contaCorrente);
    void btnGravarClick();

private:
    TfdmKelvaran *prvDm;
};

extern TfContaCorrente *fContaCorrente;
