#include "screens/kvBarraComandos.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uFormPadrao.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvbarra
{

QMenuBar *BarraMenu(QWidget *tela)
{
    auto *barra = new QMenuBar(tela);
    barra->setObjectName(QStringLiteral("MainMenu"));
    return barra;
}

QMenu *Menu(QMenuBar *barra, const char *nome, const QString &titulo)
{
    QMenu *menu = barra->addMenu(titulo);
    menu->setObjectName(QLatin1String(nome));
    return menu;
}

QAction *Item(QMenu *menu, const char *nome, const QString &texto)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    return a;
}

QToolBar *BarraFerramentas(QWidget *tela)
{
    auto *barra = new QToolBar(tela);
    barra->setObjectName(QStringLiteral("ToolBar"));
    barra->setIconSize(QSize(22, 22));
    return barra;
}

QToolButton *Botao(QToolBar *barra, const char *nome, const QString &dica, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setIcon(barra->parentWidget()->style()->standardIcon(icone));
    b->setAutoRaise(true);
    barra->addWidget(b);
    return b;
}

QWidget *Setas(QWidget *pai, const char *nome, TqxEdit *edit, int minimo, int maximo, int altura, bool repete,
               const std::function<void()> &clique)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (int passo : {1, -1}) {
        auto *b = new QToolButton(w);
        b->setArrowType(passo > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setObjectName(QLatin1String(nome) +
                         (passo > 0 ? QStringLiteral("Acima") : QStringLiteral("Abaixo")));
        b->setFixedSize(16, altura);
        b->setAutoRepeat(repete);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, edit, [edit, passo, minimo, maximo, clique] {
            // a count the program wrote with decimals ("1,5") steps from its whole part
            bool ok = false;
            const int v =
                int(edit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok));
            edit->setText(QString::number(ok ? qBound(minimo, v + passo, maximo) : minimo));
            if (clique)
                ExecutaProtegido(clique);
        });
        l->addWidget(b);
    }
    return w;
}

QString Moeda(double valor)
{
    return QStringLiteral("%1").arg(
        QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2), 10);
}

TfdmKelvaran &Banco(TfdmKelvaran *dm)
{
    if (!dm)
        dm = fdmKelvaran;
    if (!dm)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *dm;
}

void RecusaMatricula(TqxEditButton *edMatricula)
{
    ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Empregado não registrado!"));
    edMatricula->SetValueInteger(0);
    edMatricula->setText(QString());
    edMatricula->setFocus();
}

void AbreAliquotasIR()
{
    AbreTelaRegistro(QStringLiteral("TfAliquotasIR"), QStringLiteral("Alíquotas IR"));
}

void AbreAliquotasINSS()
{
    AbreTelaRegistro(QStringLiteral("TfAliquotasINSS"), QStringLiteral("Alíquotas INSS"));
}

void AbreSalariosMinimos()
{
    AbreTelaRegistro(QStringLiteral("TfSalariosMinimosRegionais"),
                     QStringLiteral("Salários Mínimos Regionais"));
}

} // namespace kvbarra
