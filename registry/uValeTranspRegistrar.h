#pragma once
// "Registrar Vale-transporte": the transport vouchers paid to an employee on
// each day (Val_Tran), with a standard receipt for one entry.
#include "registry/uRegistroOcorrencia.h"

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TfValeTranspRegistrar : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    explicit TfValeTranspRegistrar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfValeTranspRegistrar() override;

    TqxDBEditButton *edtMatricula, *edtData, *edtValor;
    TqxDBEdit *edtNome, *edtQuantidade;
    QPlainTextEdit *Memo, *Memo1;
    QSpinBox *edNuCopias;
    QCheckBox *chkSemPolegar;
    QPushButton *btnImprimir, *btnVisualizar;
    // the text printed on the receipt
    QString Mensagem;
    // Asks the receipt text, starting from the proposed one (tests answer
    // here; by default the receipt-message dialog).
    std::function<QString(const QString &destino, const QString &proposta)> PerguntaMensagem;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnImprimirClick(bool visualizar);
};

// The receipt text typed in the receipt-message dialog, from `proposta`.
QString PerguntaMensagemRecibo(QWidget *parent, const QString &destino, const QString &proposta);

extern TfValeTranspRegistrar *fValeTranspRegistrar;
