// The overtime screen as it opens in the main window at 1366x768: with five
// days of overtime typed on "Registro", the "Apuração" list shows its five
// rows whole, the window keeps its size (not maximised) and every group of
// the page keeps the height its content needs.
#include "apuracaoFixtures.h"

#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "app/uTelas.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"
#include "tests/tabulacaoTeste.h"
#include "timesheet/uApurarHoraExtra.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kvtest;

namespace {

class ApuracaoNaJanela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        banco.dm().EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &banco.dm();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        EmpregadoApuracao(banco.dm(), 7);
        JornadaSemanal(banco.dm(), 7);
        janela = kvtest::AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        kvtest::FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
    }
    // As a user fills a box: a click, the old text selected, the new one
    // typed, and Tab.
    static void digita(QLineEdit *caixa, const QString &texto)
    {
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }

    BancoTeste banco{TMotor::SQLite};
    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
    QStringList mensagens;
};

TEST_F(ApuracaoNaJanela, ListaDaApuracaoMostraCincoLinhasInteiras)
{
    janela->AbreTela(QStringLiteral("TfApurarHoraExtraNormal"), QStringLiteral("Apurar Hora Extra (Normal)"), 72);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfApurarHoraExtraNormal"));
    auto *t = qobject_cast<TfApurarHoraExtra *>(VariavelTela(QStringLiteral("TfApurarHoraExtraNormal")).data());
    ASSERT_NE(t, nullptr);
    QMdiSubWindow *sw = t->SubWindow();
    ASSERT_NE(sw, nullptr);
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t->window()));

    // March 2024 of employee 7; five working days leave at 18:00 instead of 17:00
    digita(t->edMatricula, "7");
    digita(t->edMes, "3");
    digita(t->edAno, "2024");
    ASSERT_EQ(t->grdData->model()->rowCount(), 31) << mensagens.join(" | ").toStdString();
    for (int linha : {0, 3, 4, 5, 7}) {
        const QRect r = t->grdData->visualRect(t->grdData->model()->index(linha, 0));
        QTest::mouseClick(t->grdData->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t->grdData->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_TRUE(t->btnRegistrar->isEnabled()) << linha;
        digita(t->edSaiReg1, "18:00");
        QTest::mouseClick(t->btnRegistrar, Qt::LeftButton);
    }
    QTabBar *abas = t->PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t->PageControl->indexOf(t->tabApuracao)).center());
    ASSERT_TRUE(QTest::qWaitFor([t] { return t->PageControl->currentWidget() == t->tabApuracao; }));
    // (the page fills its list once shown)
    kvtest::ExecutaEventosPostados();
    ASSERT_EQ(t->grdData2->model()->rowCount(), 5);
    EXPECT_EQ(t->edHEDiurnas->text(), "5,00");

    // the window as it opened, inside the main window's area
    EXPECT_FALSE(sw->isMaximized());
    const QRect area = janela->MainArea->viewport()->rect();
    EXPECT_TRUE(area.contains(sw->geometry())) << sw->geometry().y() << "+" << sw->height() << " em " << area.height();
    EXPECT_GE(t->height(), t->minimumSizeHint().height());
    // the five rows whole
    const QRect visivel = t->grdData2->viewport()->rect();
    for (int linha = 0; linha < 5; ++linha) {
        const QRect r = t->grdData2->visualRect(t->grdData2->model()->index(linha, 0));
        EXPECT_TRUE(visivel.contains(r)) << "linha " << linha << ": " << r.y() << "+" << r.height() << " de "
                                         << visivel.height();
    }
    // nothing below the list squeezed for it
    for (QGroupBox *g : t->tabApuracao->findChildren<QGroupBox *>()) {
        EXPECT_GE(g->height(), g->minimumSizeHint().height()) << NomeControle(g).toStdString();
    }
    for (QLineEdit *e : t->tabApuracao->findChildren<QLineEdit *>())
        if (e->isVisible() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())) {
            EXPECT_GE(e->height(), e->minimumSizeHint().height()) << NomeControle(e).toStdString();
        }

    if (const QString pasta = qEnvironmentVariable("KV_TELAS_PNG"); !pasta.isEmpty())
        janela->grab().save(QDir(pasta).filePath(QStringLiteral("apurar_hora_extra_na_janela.png")));
}

} // namespace
