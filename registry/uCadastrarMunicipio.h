#pragma once
// "Cadastrar Município": the register of the municipalities (0 stands for the
// whole country and can be neither changed nor deleted), with the button that
// opens the holidays of the selected municipality. Deleting a municipality
// deletes its holidays in the same transaction.
#include "screens/uPadraoCadastro.h"

#include <QStringList>
#include <functional>

class QPushButton;
class TqxDBComboBox;
class TqxDBEdit;

class TfCadastrarMunicipio : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfCadastrarMunicipio(QWidget *parent = nullptr);
    ~TfCadastrarMunicipio() override;

    QPushButton *btnRegistrarFeriados;
    TqxDBEdit *edIdMunicipio, *edNome, *edCEP, *edCoIBGE;
    TqxDBComboBox *edUF;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnRegistrarFeriadosClick();

    // Shows the holiday dialog for a municipality (tests put their own in place).
    std::function<void(const QStringList &cabecalho)> MostraFeriados;

private:
    QString municipioAtual() const;
};

extern TfCadastrarMunicipio *fCadastrarMunicipio;
