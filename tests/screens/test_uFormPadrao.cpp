// The base screen as the user types through it: Tab follows the places of
// the controls, not the order they were made in (the order the register
// checks run), on the page shown and on the pages shown later, finishing a
// column of boxes or options before the next; a read-only box is passed
// over; a box shown later takes its turn where it stands and the screen's
// height follows it; Enter moves on from every single-line box; list
// captions show whole; the focused box of a scrolling panel comes into view.
#include "tests/tabulacaoTeste.h"
#include "tests/testsupport.h"

#include "components/qxEdit.h"
#include "screens/uFormPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// Controls made in an order of their own: the checks' order, say.
class TfTabulacao : public TfFormPadrao
{
public:
    TfTabulacao()
    {
        setObjectName(QStringLiteral("fTabulacao"));
        auto *l = new QVBoxLayout(this);
        paginas = new QTabWidget(this);
        l->addWidget(paginas);
        auto *p1 = new QWidget(paginas);
        auto *g1 = new QGridLayout(p1);
        auto caixa = [](QWidget *pai, const char *nome) {
            auto *e = new TqxEdit(pai);
            e->setObjectName(QLatin1String(nome));
            return e;
        };
        // made bottom-up, right to left
        g1->addWidget(caixa(p1, "edEmail"), 2, 0, 1, 2);
        g1->addWidget(caixa(p1, "edTelefone"), 1, 1);
        g1->addWidget(caixa(p1, "edDDD"), 1, 0);
        TqxEdit *somenteLeitura = caixa(p1, "edCidade");
        somenteLeitura->setReadOnly(true);
        g1->addWidget(somenteLeitura, 0, 1);
        g1->addWidget(caixa(p1, "edNome"), 0, 0);
        paginas->addTab(p1, QStringLiteral("Cadastro"));
        auto *p2 = new QWidget(paginas);
        auto *g2 = new QGridLayout(p2);
        auto *c = new QCheckBox(QStringLiteral("Ativo"), p2);
        c->setObjectName(QStringLiteral("chkAtivo"));
        g2->addWidget(c, 1, 0);
        g2->addWidget(caixa(p2, "edObservacao"), 0, 0);
        paginas->addTab(p2, QStringLiteral("Outros"));
    }
    QTabWidget *paginas;
};

QStringList nomes(const QList<QWidget *> &controles)
{
    QStringList r;
    for (QWidget *w : controles)
        r << kvtest::NomeControle(w);
    return r;
}
} // namespace

TEST(TelaBase, TabSegueALeituraDaTelaEmCadaPagina)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfTabulacao tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    EXPECT_EQ(nomes(kvtest::CadeiaTabulacao(&tela)),
              QStringList({"qt_tabwidget_tabbar", "edNome", "edDDD", "edTelefone", "edEmail"}));
    EXPECT_TRUE(kvtest::FalhasTabulacao(&tela).isEmpty()) << kvtest::FalhasTabulacao(&tela).join('|').toStdString();

    // typed through by the keyboard, each text lands in its box
    tela.findChild<QWidget *>("edNome")->setFocus(Qt::TabFocusReason);
    for (const char *texto : {"Maria", "11", "5555-0000", "maria@exemplo.com.br"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(tela.findChild<QLineEdit *>("edDDD")->text(), "11");
    EXPECT_EQ(tela.findChild<QLineEdit *>("edEmail")->text(), "maria@exemplo.com.br");

    // the page not shown when the screen opened is in order too
    tela.paginas->setCurrentIndex(1);
    EXPECT_EQ(nomes(kvtest::CadeiaTabulacao(&tela)), QStringList({"qt_tabwidget_tabbar", "edObservacao", "chkAtivo"}));
}

namespace {
// A screen laid out as the vacation screen: a column of labelled boxes (one
// line holds two dates), beside it two columns of options over one that
// spans both; below, a line of two boxes over a third.
class TfColunas : public TfFormPadrao
{
public:
    TfColunas()
    {
        setObjectName(QStringLiteral("fColunas"));
        auto *raiz = new QVBoxLayout(this);
        auto *cima = new QHBoxLayout;
        raiz->addLayout(cima);
        auto caixa = [this](const char *nome) {
            auto *e = new TqxEdit(this);
            e->setObjectName(QLatin1String(nome));
            e->setMaximumWidth(130);
            return e;
        };
        auto *campos = new QFormLayout;
        campos->addRow(QStringLiteral("Matrícula"), caixa("edMatricula"));
        auto *periodo = new QHBoxLayout;
        periodo->addWidget(caixa("edInicio"));
        periodo->addWidget(new QLabel(QStringLiteral("a"), this));
        periodo->addWidget(caixa("edFim"));
        periodo->addStretch();
        campos->addRow(QStringLiteral("Período"), periodo);
        auto *dias = new QSpinBox(this);
        dias->setObjectName(QStringLiteral("edDias"));
        campos->addRow(QStringLiteral("Dias"), dias);
        campos->addRow(QStringLiteral("Emissão"), caixa("edEmissao"));
        cima->addLayout(campos);
        auto *opcoes = new QGridLayout;
        auto marca = [this](const char *nome) {
            auto *c = new QCheckBox(QLatin1String(nome), this);
            c->setObjectName(QLatin1String(nome));
            return c;
        };
        opcoes->addWidget(marca("chkA1"), 0, 0);
        opcoes->addWidget(marca("chkB1"), 0, 1);
        opcoes->addWidget(marca("chkA2"), 1, 0);
        opcoes->addWidget(marca("chkB2"), 1, 1);
        opcoes->addWidget(marca("chkA3"), 2, 0);
        opcoes->addWidget(marca("chkTodas"), 3, 0, 1, 2);
        cima->addLayout(opcoes, 1);
        auto *linha = new QGridLayout;
        linha->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 0);
        linha->addWidget(caixa("edData"), 0, 1);
        linha->addWidget(new QLabel(QStringLiteral("Hora"), this), 0, 2);
        linha->addWidget(caixa("edHora"), 0, 3);
        linha->addWidget(new QLabel(QStringLiteral("Valor"), this), 1, 0);
        linha->addWidget(caixa("edValor"), 1, 1);
        raiz->addLayout(linha);
    }
};

QWidget *controle(QWidget *tela, const char *nome)
{
    return tela->findChild<QWidget *>(QLatin1String(nome));
}
} // namespace

TEST(TelaBase, TabTerminaCadaColunaAntesDaProxima)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfColunas tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // the labelled boxes, the dates of one line together, the first column
    // of options, the second, the option under both; a box beside a column
    // is part of its line
    const QStringList esperada = {"edMatricula", "edInicio", "edFim", "edDias", "edEmissao", "chkA1", "chkA2",
                                  "chkA3", "chkB1", "chkB2", "chkTodas", "edData", "edHora", "edValor"};
    EXPECT_EQ(nomes(kvtest::CadeiaTabulacao(&tela)), esperada);
    EXPECT_TRUE(kvtest::FalhasTabulacao(&tela).isEmpty()) << kvtest::FalhasTabulacao(&tela).join('|').toStdString();

    // typed through by the keyboard, every text lands in its box
    const QStringList visitados = kvtest::DigitaEmOrdem(
        controle(&tela, "edMatricula"), {{"edMatricula", "7"}, {"edInicio", "01/11/2024"}, {"edEmissao", "05/11/2024"}});
    EXPECT_EQ(visitados, esperada);
    EXPECT_EQ(qobject_cast<QLineEdit *>(controle(&tela, "edInicio"))->text(), "01/11/2024");
    EXPECT_EQ(qobject_cast<QLineEdit *>(controle(&tela, "edEmissao"))->text(), "05/11/2024");

    // the walk of the screens tells a chain along the rows from one by columns
    QWidget::setTabOrder(controle(&tela, "edMatricula"), controle(&tela, "chkA1"));
    QWidget::setTabOrder(controle(&tela, "chkA1"), controle(&tela, "chkB1"));
    QWidget::setTabOrder(controle(&tela, "chkB1"), controle(&tela, "edInicio"));
    EXPECT_FALSE(kvtest::FalhasTabulacao(&tela).isEmpty());
}

namespace {
// A screen of fixed size whose third line shows only for some commands.
class TfLinhaOculta : public TfFormPadrao
{
public:
    TfLinhaOculta()
    {
        setObjectName(QStringLiteral("fLinhaOculta"));
        auto *g = new QGridLayout(this);
        for (int i = 0; i < 4; ++i) {
            auto *r = new QLabel(QStringLiteral("Campo %1").arg(i), this);
            auto *e = new TqxEdit(this);
            e->setObjectName(QStringLiteral("ed%1").arg(i));
            g->addWidget(r, i, 0);
            g->addWidget(e, i, 1);
            if (i == 2) {
                rotulo = r;
                oculta = e;
                r->hide();
                e->hide();
            }
        }
        setFixedSize(sizeHint().expandedTo(QSize(400, 0)));
    }
    QLabel *rotulo;
    TqxEdit *oculta;
};
} // namespace

TEST(TelaBase, CaixaMostradaDepoisTemSuaVezEAAlturaSegue)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfLinhaOculta tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    const int antes = tela.height();
    EXPECT_EQ(nomes(kvtest::CadeiaTabulacao(&tela)), QStringList({"ed0", "ed1", "ed3"}));

    tela.rotulo->show();
    tela.oculta->show();
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(nomes(kvtest::CadeiaTabulacao(&tela)), QStringList({"ed0", "ed1", "ed2", "ed3"}));
    // every line at its height, none squeezed
    EXPECT_GT(tela.height(), antes);
    EXPECT_GE(tela.height(), tela.sizeHint().height());
    EXPECT_GE(tela.oculta->height(), tela.oculta->sizeHint().height());

    // hidden again, the screen gives the room back
    tela.rotulo->hide();
    tela.oculta->hide();
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(tela.height(), antes);
}

namespace {
class TfEnter : public TfFormPadrao
{
public:
    TfEnter()
    {
        setObjectName(QStringLiteral("fEnter"));
        auto *l = new QVBoxLayout(this);
        linha = new QLineEdit(this);
        copias = new QSpinBox(this);
        copias->setObjectName(QStringLiteral("edNuCopias"));
        lista = new QComboBox(this);
        lista->addItems({QStringLiteral("A"), QStringLiteral("B")});
        editavel = new QComboBox(this);
        editavel->setEditable(true);
        memo = new QPlainTextEdit(this);
        ok = new QPushButton(QStringLiteral("Imprimir"), this);
        ok->setDefault(true);
        for (QWidget *w : std::initializer_list<QWidget *>{linha, copias, lista, editavel, memo, ok})
            l->addWidget(w);
    }
    QLineEdit *linha;
    QSpinBox *copias;
    QComboBox *lista, *editavel;
    QPlainTextEdit *memo;
    QPushButton *ok;
};
} // namespace

// Esc pressed on a drop-down list opened over a screen closes the list
// alone: the screen stays open with what was typed (it closed the whole
// screen, the typing lost). Esc with no list open still closes the screen.
TEST(TelaBase, EscNumaListaAbertaFechaSoALista)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfFormPadrao tela;
    tela.setObjectName(QStringLiteral("fEsc"));
    auto *l = new QVBoxLayout(&tela);
    auto *nome = new TqxEdit(&tela);
    auto *propria = new TqxComboBox(&tela);
    propria->addItems({QStringLiteral("Empregador"), QStringLiteral("Empregado"), QStringLiteral("Ambos")});
    auto *fechada = new QComboBox(&tela);
    fechada->addItems({QStringLiteral("S"), QStringLiteral("N")});
    for (QWidget *w : {static_cast<QWidget *>(nome), static_cast<QWidget *>(propria), static_cast<QWidget *>(fechada)})
        l->addWidget(w);
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    nome->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nome, QStringLiteral("Maria"));
    for (QComboBox *combo : {static_cast<QComboBox *>(propria), fechada}) {
        SCOPED_TRACE(combo->metaObject()->className());
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QWidget *lista = QApplication::activePopupWidget();
        ASSERT_NE(lista, nullptr);
        QTest::keyClick(lista->focusWidget() ? lista->focusWidget() : lista, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        kvtest::ExecutaEventosPostados();
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(nome->text(), QStringLiteral("Maria"));
    }
    QTest::keyClick(fechada, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&tela] { return !tela.isVisible(); }));
}

TEST(TelaBase, EnterPassaAoProximoDeCadaCaixaDeUmaLinha)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfEnter tela;
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    int cliques = 0;
    QObject::connect(tela.ok, &QPushButton::clicked, [&cliques] { ++cliques; });

    tela.linha->setFocus();
    const QList<QWidget *> seguintes = {tela.copias, tela.lista, tela.editavel, tela.memo};
    for (QWidget *esperado : seguintes) {
        QWidget *de = QApplication::focusWidget();
        QTest::keyClick(de, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget() == esperado || esperado->isAncestorOf(QApplication::focusWidget()), true)
            << kvtest::NomeControle(de).toStdString() << " -> " << kvtest::NomeControle(QApplication::focusWidget()).toStdString();
    }
    // the number typed in "Cópias" stays, and Shift+Enter goes back
    tela.copias->setFocus();
    tela.copias->selectAll();
    QTest::keyClicks(tela.copias, "3");
    QTest::keyClick(tela.copias, Qt::Key_Enter);
    EXPECT_EQ(tela.copias->value(), 3);
    EXPECT_EQ(QApplication::focusWidget(), tela.lista);
    QTest::keyClick(tela.lista, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tela.copias);
    // a text of several lines keeps Enter for a new line
    tela.memo->setFocus();
    QTest::keyClicks(tela.memo, "a");
    QTest::keyClick(tela.memo, Qt::Key_Return);
    QTest::keyClicks(tela.memo, "b");
    EXPECT_EQ(tela.memo->toPlainText(), "a\nb");
    EXPECT_EQ(QApplication::focusWidget(), tela.memo);
    // no box pressed the screen's button on the way
    EXPECT_EQ(cliques, 0);
}

TEST(TelaBase, TitulosDasListasInteiros)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfFormPadrao tela;
    tela.setObjectName(QStringLiteral("fTitulos"));
    auto *l = new QVBoxLayout(&tela);
    auto *grade = new QTableWidget(2, 3, &tela);
    grade->horizontalHeader()->setDefaultSectionSize(40);
    grade->setHorizontalHeaderLabels(
        {QStringLiteral("Ano Referência Ajustado"), QStringLiteral("INSS Empregador"), QStringLiteral("INSS Empregado")});
    l->addWidget(grade);
    tela.resize(500, 300);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    QHeaderView *h = grade->horizontalHeader();
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
    // captions set once the screen is open show whole too
    grade->setColumnCount(4);
    grade->setHorizontalHeaderLabels({QStringLiteral("Matrícula"), QStringLiteral("Mês Referência Ajustado"),
                                      QStringLiteral("INSS Empregador"), QStringLiteral("Valor a ser recolhido")});
    kvtest::ExecutaEventosPostados();
    for (int c = 0; c < 4; ++c)
        EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << c;
}

TEST(TelaBase, CaixaComFocoAparecePainelRolando)
{
    QWidget tela;
    auto *l = new QVBoxLayout(&tela);
    auto *rolagem = new TRolagemPainel(&tela);
    auto *painel = new QWidget;
    auto *lp = new QVBoxLayout(painel);
    QList<QLineEdit *> caixas;
    for (int i = 0; i < 30; ++i) {
        caixas << new QLineEdit(painel);
        lp->addWidget(caixas.last());
    }
    rolagem->setWidget(painel);
    l->addWidget(rolagem);
    tela.resize(300, 200);
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    // a command puts the focus on a box far below
    caixas[25]->setFocus();
    kvtest::ExecutaEventosPostados();
    const QRect visivel = rolagem->viewport()->rect();
    const QRect caixa(caixas[25]->mapTo(rolagem->viewport(), QPoint(0, 0)), caixas[25]->size());
    EXPECT_TRUE(visivel.contains(caixa)) << caixa.y() << " em " << visivel.height();
    EXPECT_GT(rolagem->verticalScrollBar()->value(), 0);
}
