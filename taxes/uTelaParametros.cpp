#include "taxes/uTelaParametros.h"

#include "components/qxEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace kvparametros {

TqxEditButton *Codigo(QWidget *pai, const char *nome)
{
    auto *e = new TqxEditButton(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etInteger);
    e->SetControlType(ctLookup);
    e->SetMaxLength(9);
    return e;
}

TqxEdit *Leitura(QWidget *pai, const char *nome)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // a long name shows its beginning
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
    return e;
}

TqxEdit *Texto(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetMaxLength(tamanho);
    return e;
}

TqxEditButton *Data(QWidget *pai, const char *nome)
{
    auto *e = new TqxEditButton(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etDate);
    e->SetControlType(ctCalendar);
    e->SetMaxLength(10);
    return e;
}

QSpinBox *Copias(QWidget *pai)
{
    auto *s = new QSpinBox(pai);
    s->setObjectName(QStringLiteral("edNuCopias"));
    s->setRange(1, 10);
    s->setValue(1);
    return s;
}

QHBoxLayout *Botoes(QWidget *pai, QPushButton *&imprimir, QPushButton *&visualizar, QPushButton *&sair)
{
    auto botao = [pai](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    imprimir = botao("btnImprimir", QStringLiteral("Imprimir"));
    visualizar = botao("btnVisualizar", QStringLiteral("Visualizar"));
    sair = botao("btnSair", QStringLiteral("Sair"));
    auto *l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(imprimir);
    l->addWidget(visualizar);
    l->addWidget(sair);
    return l;
}

} // namespace kvparametros
