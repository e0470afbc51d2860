#pragma once
// "Cadastrar Dependente": an employee's dependants, whether each counts for
// the income-tax deduction and for the family allowance, and the last day on
// which it still counts by its kind and birth date (Dependente).
#include "registry/uRegistroOcorrencia.h"

class TfCadastrarDependente : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    explicit TfCadastrarDependente(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfCadastrarDependente() override;

    TqxDBEditButton *edMatricula, *edDtNascimento;
    TqxDBEdit *edNoEmpregado, *edIdDependente, *edNome, *edCPF, *edIdadeLimiteIR, *edIdadeLimiteSF, *edDtLimiteIR,
        *edDtLimiteSF;
    TqxDBComboBox *edTipo, *edIcIR, *edIcSF;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void CalculaLimitesDependente();
    void edIcIRExit();
    void edIcSFExit();
};

extern TfCadastrarDependente *fCadastrarDependente;
