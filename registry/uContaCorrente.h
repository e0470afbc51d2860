#pragma once
// "Registrar Conta Bancária": the employee's bank account (bank, branch,
// account and type joined by ";") in Empregad.Conta_Corrente.
#include "screens/uFormPadrao.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TContaLida;
class TfdmKelvaran;

class TfContaCorrente : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfContaCorrente(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfContaCorrente() override;

    QLineEdit *edMatricula, *edNome, *edBanco, *edAgencia, *edConta;
    QComboBox *cbxTipo;
    QPushButton *btnGravar, *btnSair;

    // Fills the four boxes from a stored value ("cc" or an empty type shows
    // "Conta Corrente", "cp" "Conta Poupança").
    void MostraValor(const QString &contaCorrente);
    // Reads the employee's account and shows it: the account a save
    // writes over.
    void Carrega(int matricula);
    void btnGravarClick();

private:
    TfdmKelvaran *prvDm;
    std::unique_ptr<TContaLida> prvLida;
};

extern TfContaCorrente *fContaCorrente;
