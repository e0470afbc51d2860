#include "screens/uTelaParametros.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kvparametros {

QString CodigoInformado(const QString &texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression zero(QStringLiteral("^[+-]?0*$"));
    return zero.match(t).hasMatch() ? QString() : t;
}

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

QWidget *ComSetas(TqxEdit *edit, const char *nome, int minimo, int maximo, QWidget *pai)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit);
    auto *setas = new QVBoxLayout;
    setas->setSpacing(0);
    for (const int passo : {1, -1}) {
        auto *b = new QToolButton(w);
        b->setArrowType(passo > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, edit, [edit, passo, minimo, maximo] {
            bool ok = false;
            const int atual = edit->text().trimmed().toInt(&ok);
            edit->setText(QString::number(std::clamp(ok ? atual + passo : minimo, minimo, maximo)));
        });
        setas->addWidget(b);
    }
    l->addLayout(setas);
    // in a wider cell the box keeps to the left, under the boxes above it
    l->addStretch(1);
    return w;
}

namespace {

bool mostraNome(TfdmKelvaran &dm, TqxEdit *caixa, QLineEdit *nome, const QString &sql, const QString &mensagem)
{
    const int numero = caixa->GetValueInteger();
    if (numero == 0) {
        nome->clear();
        return false;
    }
    TConsultaBanco q = dm.Executa(sql, {numero});
    if (!q.next()) {
        // the name of the number typed before goes with it
        nome->clear();
        ShowMessage(mensagem);
        caixa->setFocus();
        return false;
    }
    nome->setText(q.value(0).toString());
    return true;
}

} // namespace

bool MostraEmpregador(TfdmKelvaran &dm, TqxEdit *codigo, QLineEdit *nome)
{
    return mostraNome(dm, codigo, nome, QStringLiteral("select Nome from Empregdr where Codigo = ?"),
                      QStringLiteral("Empregador não registrado!"));
}

bool MostraEmpregado(TfdmKelvaran &dm, TqxEdit *numero, QLineEdit *nome)
{
    return mostraNome(dm, numero, nome, QStringLiteral("select Nome from Empregad where Matricula = ?"),
                      QStringLiteral("Empregado não registrado!"));
}

std::optional<QString> NomePlanilha(TqxEdit *caixa, const QString &padrao)
{
    const QString digitado = caixa->text().trimmed();
    QString nome = padrao;
    if (!digitado.isEmpty()) {
        // the name is cut before its extension, and a worksheet always ends
        // in the one the program writes
        const QString extensao = ExtensaoExcel();
        QString base = digitado;
        for (const QString &e : {extensao, QStringLiteral(".xls")})
            if (base.endsWith(e, Qt::CaseInsensitive)) {
                base.chop(e.size());
                break;
            }
        base = NomeArquivoSeguro(base).left(LIMITE_NOME_ARQUIVO - extensao.size()).trimmed();
        nome = base.isEmpty() ? QString() : base + extensao;
    }
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('.'))) {
        ShowMessage(QStringLiteral("O nome da planilha não é válido! Informe um nome de arquivo que não esteja "
                                   "vazio nem comece com \".\"."));
        caixa->setFocus();
        return std::nullopt;
    }
    if (!digitado.isEmpty())
        caixa->setText(nome);
    return nome;
}

void Escolhe(TqxEdit *caixa, const std::function<std::optional<TEscolhaPesquisa>()> &lista,
             const std::function<void()> &aoSair)
{
    if (PoeEscolhaNaCaixa(caixa, lista()))
        aoSair();
}

} // namespace kvparametros
