#pragma once
// "Cadastrar Empregador": the employers (Empregdr), each owning employees;
// deleting one removes his employees and all their records with him, in one
// transaction.
#include "screens/uPadraoCadastro.h"

class TqxDBComboBox;
class TqxDBEdit;
class TqxDBEditButton;

class TfEmpregadorRegistrar : public TfPadraoCadastro
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfEmpregadorRegistrar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfEmpregadorRegistrar() override;

    TqxDBEdit *edtCodigo, *edtNome, *edtCPF, *edtLogradouro, *edtBairro, *edtCidade, *edtCEP, *edtTelefone,
        *edtEmail, *edtDDD, *edtCEI, *edtNoMunicipio;
    TqxDBComboBox *cbSexo, *cbEstCivil, *cbEstado;
    TqxDBEditButton *edIdMunicipio;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    // True when the employer and everything of his was deleted.
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnReportClick() override;
    void edIdMunicipioBtnClick();
    void edIdMunicipioExit();

private:
    TfdmKelvaran &dm() const;
    TfdmKelvaran *prvDm;
};

extern TfEmpregadorRegistrar *fEmpregadorRegistrar;
