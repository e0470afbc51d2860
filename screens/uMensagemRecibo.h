#pragma once
// The dialog where the user types the free message printed on a payslip or
// receipt (at most four lines).
#include "screens/uFormPadrao.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfMensagemRecibo : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfMensagemRecibo(QWidget *parent = nullptr);

    // Name of the document the message is for.
    QString DestinoMensagem;
    QLabel *lblNota, *lblMensagem;
    QPlainTextEdit *memRecibo;
    QPushButton *btnSair;

    QStringList Linhas() const;
    void FormShow() override;
    void btnSairClick();
};
