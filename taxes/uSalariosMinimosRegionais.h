#pragma once
// "Registrar Salários Mínimos": the minimum wages by state and start month
// (Sal_Reg; the national value under "BR").
#include "screens/uPadraoCadastro.h"

class TqxDBComboBox;
class TqxDBEdit;
class TqxShellLink;

class TfSalariosMinimosRegionais : public TfPadraoCadastro
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfSalariosMinimosRegionais(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfSalariosMinimosRegionais() override;

    TqxDBComboBox *edUF;
    TqxDBEdit *edMes, *edAno, *edValor, *edData;
    TqxShellLink *linkSM;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void linkSMClick();

private:
    TfdmKelvaran &dm() const;
    TfdmKelvaran *prvDm;
};

extern TfSalariosMinimosRegionais *fSalariosMinimosRegionais;
