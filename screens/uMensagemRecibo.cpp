#include "uMensagemRecibo.h"
#include "foundation/kvDialogos.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfMensagemRecibo::TfMensagemRecibo(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fMensagemRecibo"));
    setWindowTitle(QStringLiteral("Mensagem para documentos"));
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lblNota = new QLabel(QStringLiteral("Digite a mensagem desejada para o documento (não ultrapasse 4 linhas)."),
                         this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblMensagem = new QLabel(QStringLiteral("Mensagem"), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    memRecibo = new QPlainTextEdit(this);
    memRecibo->setObjectName(QStringLiteral("memRecibo"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    l->addWidget(lblNota);
    l->addWidget(lblMensagem);
    l->addWidget(memRecibo, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnSair);
    l->addLayout(b);
    connect(btnSair, &QPushButton::clicked, this, &TfMensagemRecibo::btnSairClick);
}

QStringList TfMensagemRecibo::Linhas() const
{
    const QString texto = memRecibo->toPlainText();
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TfMensagemRecibo::FormShow()
{
    TfFormPadrao::FormShow();
    setWindowTitle(QStringLiteral("Mensagem para ") + DestinoMensagem);
    // centred on the main window
    if (QWidget *principal = QApplication::activeWindow(); principal && principal != this)
        move(principal->geometry().center() - rect().center());
    memRecibo->setFocus();
}

void TfMensagemRecibo::btnSairClick()
{
    if (Linhas().size() <= 4) {
        done(QDialog::Accepted);
        return;
    }
    ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("A mensagem contém mais que 4 linhas. Verifique."));
    memRecibo->setFocus();
}
