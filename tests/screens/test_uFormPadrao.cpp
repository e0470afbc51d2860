// The base screen's Tab order: it follows the places of the controls, not
// the order they were made in (the order the register checks run), on the
// page shown and on the pages shown later; a read-only box is passed over.
#include "tests/tabulacaoTeste.h"
#include "tests/testsupport.h"

#include "components/qxEdit.h"
#include "screens/uFormPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QTabWidget>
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
