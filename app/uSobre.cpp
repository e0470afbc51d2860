#include "uSobre.h"
#include "app/uMain.h"
#include "app/uSplash.h"
#include "components/qxFileVersion.h"
#include "components/qxGradient.h"
#include "foundation/uGlobal.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfSobre::TfSobre(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fSobre"));
    setWindowTitle(QStringLiteral("Sobre"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(460, 260);

    Gradiente = new TqxGradient(this);
    Gradiente->setObjectName(QStringLiteral("Gradiente"));
    Gradiente->SetStyle(gsDiamond);
    Gradiente->SetColorBegin(QColor(46, 89, 122));
    Gradiente->SetColorEnd(QColor(220, 230, 240));
    Gradiente->setCursor(Qt::ArrowCursor);
    Gradiente->installEventFilter(this);
    auto *fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(0, 0, 0, 0);
    fundo->addWidget(Gradiente);

    auto *l = new QVBoxLayout(Gradiente);
    lbTitulo = new QLabel(Gradiente);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont ft = lbTitulo->font();
    ft.setPointSize(ft.pointSize() + 8);
    ft.setBold(true);
    lbTitulo->setFont(ft);
    lbVersao = new QLabel(Gradiente);
    lbVersao->setObjectName(QStringLiteral("lbVersao"));
    lbCopyright = new QLabel(Gradiente);
    lbCopyright->setObjectName(QStringLiteral("lbCopyright"));
    lbComentario = new QLabel(Gradiente);
    lbComentario->setObjectName(QStringLiteral("lbComentario"));
    lbComentario->setWordWrap(true);
    l->addWidget(lbTitulo);
    l->addStretch();
    for (QLabel *lb : {lbVersao, lbCopyright, lbComentario}) {
        lb->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->addWidget(lb);
    }
    lbTitulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *b = new QHBoxLayout;
    b->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), Gradiente);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    b->addWidget(btnOK);
    l->addLayout(b);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    FileVersion = new TqxFileVersion(this);
    FormCreate();
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

void TfSobre::FormCreate()
{
    lbVersao->clear();
    lbCopyright->clear();
    lbComentario->clear();
    LeVersaoPrograma(*FileVersion);
    lbTitulo->setText(glbProductName);
    lbVersao->setText(LinhaVersao(glbFileVersion, glbProductVersion, glbReleaseDate));
    lbCopyright->setText(glbLegalCopyright);
    lbComentario->setText(glbComments);
    // the release number is compared as a whole number elsewhere
    glbProductVersion = NormalizaRelease(glbProductVersion);
    LeConfiguracoes();
}

void TfSobre::mousePressEvent(QMouseEvent *e)
{
    QDialog::mousePressEvent(e);
    accept();
}

bool TfSobre::eventFilter(QObject *o, QEvent *e)
{
    if (o == Gradiente && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TfSobre::done(int)
{
    // Esc, a click and "OK" all end the box with OK
    QDialog::done(QDialog::Accepted);
    if (fMain)
        fMain->activateWindow();
}
