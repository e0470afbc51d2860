#pragma once
// "Registrar Movimento Financeiro": the financial movements of the employees
// (Reg_Finc), their repetition over the following months, their transfer to
// another day and the receipt of one movement.
#include "screens/uPadraoCadastro.h"

#include <QDate>
#include <functional>
#include <optional>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TqxDBComboBox;
class TqxDBEdit;
class TqxDBEditButton;
class TqxEdit;

class TfMovFinanceiroRegistrar : public TfPadraoCadastro
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfMovFinanceiroRegistrar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfMovFinanceiroRegistrar() override;

    TqxDBEditButton *edtData, *edtMatricula, *edtValor;
    TqxDBEdit *edtNumero, *edtNome, *edtCategoria, *edtDescricao;
    TqxDBComboBox *edIcINSS, *edIcIRRF, *edIcFGTS;
    TqxEdit *edtNuMeses;
    QListWidget *listMovimento;
    QPlainTextEdit *memAtencao;
    QSpinBox *edNuCopias;
    QCheckBox *chkSemPolegar, *chkSomenteAtivos;
    QPushButton *btnTransferirMovimentoCadastro, *btnTransferirMovimentoLista, *btnImprimir, *btnVisualizar;
    bool SomenteAtivos = false;

    // Asks the new date of a transfer (the date input box); nullopt gives up.
    // Tests answer it.
    std::function<std::optional<QDate>(const QDate &atual)> PerguntaNovaData;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    // True when the movement (and its repetitions) were stored.
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnImprimirClick(bool visualizar);
    void chkSomenteAtivosClick();
    void edtMatriculaExit();
    void edtMatriculaBtnClick();
    void edtCategoriaExit();
    void edtDescricaoExit();
    void edtNuMesesChange();
    void btnTransferirMovimentoCadastroClick();

protected:
    void RecalculaRegistro() override;

private:
    TfdmKelvaran &dm() const;
    // The marks a movement's category and description fix: a debit bears
    // no INSS, income tax or FGTS, a salary credit all three. False when
    // the user chooses them.
    bool marcasFixas();
    void habilitaImpressao(bool sim);
    void limpaRepeticao(bool habilitado);
    TfdmKelvaran *prvDm;
};

extern TfMovFinanceiroRegistrar *fMovFinanceiroRegistrar;
