#include "components/qxDialogoFonte.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TqxDialogoFonte::TqxDialogoFonte(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogoFonte"));
    auto *l = new QVBoxLayout(this);
    // the toolkit's font choice, shown inside this dialog
    Escolha = new QFontDialog(this);
    Escolha->setObjectName(QStringLiteral("Escolha"));
    Escolha->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Escolha->setWindowFlags(Qt::Widget);
    Escolha->setSizeGripEnabled(false);
    l->addWidget(Escolha, 1);

    auto *linha = new QHBoxLayout;
    btnCor = new QPushButton(QStringLiteral("&Cor..."), this);
    btnCor->setObjectName(QStringLiteral("btnCor"));
    btnCor->setAutoDefault(false);
    lblAmostra = new QLabel(QStringLiteral("AaBbÁáÇç 123"), this);
    lblAmostra->setObjectName(QStringLiteral("lblAmostra"));
    lblAmostra->setMinimumWidth(160);
    lblAmostra->setFrameShape(QFrame::StyledPanel);
    lblAmostra->setAutoFillBackground(true);
    linha->addWidget(new QLabel(QStringLiteral("Cor da fonte:"), this));
    linha->addWidget(btnCor);
    linha->addWidget(lblAmostra, 1);
    l->addLayout(linha);

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    l->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Escolha, &QFontDialog::currentFontChanged, this, [this] { AtualizaAmostra(); });
    EscolheCor = [this](QColor &cor) {
        const QColor c = QColorDialog::getColor(cor, this, QStringLiteral("Cor da fonte"),
                                                QColorDialog::DontUseNativeDialog);
        if (!c.isValid())
            return false;
        cor = c;
        return true;
    };
    connect(btnCor, &QPushButton::clicked, this, [this] {
        QColor c = prvCor;
        if (EscolheCor && EscolheCor(c))
            SetCor(c);
    });
    AtualizaAmostra();
}

QFont TqxDialogoFonte::Fonte() const
{
    return Escolha->currentFont();
}

void TqxDialogoFonte::SetFonte(const QFont &fonte)
{
    Escolha->setCurrentFont(fonte);
    AtualizaAmostra();
}

void TqxDialogoFonte::SetCor(const QColor &cor)
{
    if (cor.isValid())
        prvCor = cor;
    AtualizaAmostra();
}

void TqxDialogoFonte::AtualizaAmostra()
{
    QFont f = Escolha->currentFont();
    if (f.pointSize() > 24)
        f.setPointSize(24);
    lblAmostra->setFont(f);
    QPalette p = lblAmostra->palette();
    p.setColor(QPalette::WindowText, prvCor);
    // the sample stands on the background the text is shown on
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    lblAmostra->setPalette(p);
}

bool EscolheFonteCor(QWidget *pai, const QString &titulo, QFont &fonte, QColor &cor)
{
    TqxDialogoFonte d(pai);
    d.setWindowTitle(titulo);
    d.SetFonte(fonte);
    d.SetCor(cor);
    if (d.exec() != QDialog::Accepted)
        return false;
    fonte = d.Fonte();
    cor = d.Cor();
    return true;
}
