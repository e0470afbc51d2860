// Screens typed through in the main window, with another screen open. The
// processing screens: the preview a box runs on leaving never takes the
// focus away, so Tab reaches every box of the screen without leaving it, a
// digit typed lands in the box Tab went to, and the screen stays the active
// one. A letter with an unknown employee number
// still closes by "Sair", Esc or the window's X, its message said once.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "app/uTelas.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class CadeiaProcessamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        TfdmKelvaran &dm = banco->dm();
        dm.EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &dm;
        kvtest::Empregador(dm, 1, "SP");
        kvtest::Insere(dm, "Empregad",
                       {{"Matricula", 1}, {"Codigo", 1}, {"Nome", QStringLiteral("Ana Souza")},
                        {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)}, {"Salario", 1800.0}});
        kvtest::FaixaINSS(dm, QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 1412);
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        // a record begun is given up when the screen asks
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return t == QStringLiteral("Descartar as alterações?") ? int(mrYes) : padrao;
        });
        janela = kvtest::AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        kvtest::FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        banco.reset();
    }
    TfFormPadrao *abre(const QString &classe)
    {
        janela->AbreTela(classe, classe, 0);
        QTest::qWait(1);
        return qobject_cast<TfFormPadrao *>(VariavelTela(classe).data());
    }

    std::unique_ptr<kvtest::BancoTeste> banco;
    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
    QStringList mensagens;
};

// The boxes a user can type into or tick on the page shown: Tab must reach
// each (of a group of options, the one ticked).
QStringList CaixasDaTela(QWidget *tela)
{
    QStringList r;
    for (QWidget *w : kvtest::ParadasPossiveis(tela)) {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && (e->isReadOnly() || qobject_cast<QComboBox *>(e->parentWidget())))
            continue;
        if (auto *o = qobject_cast<QRadioButton *>(w); o && !o->isChecked())
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
            qobject_cast<QComboBox *>(w))
            r << kvtest::NomeControle(w);
    }
    return r;
}

TEST_F(CadeiaProcessamento, TabPercorreATelaInteiraSemPerderOFoco)
{
    ASSERT_NE(abre(QStringLiteral("TfEmpregadoRegistrar")), nullptr);
    const struct {
        const char *classe;
        QMap<QString, QString> valores;
    } casos[] = {
        {"TfProcessarSalario", {{"edMatricula", "1"}, {"edAno", "2024"}, {"edMes", "3"}}},
        {"TfProcessarDecimo", {{"edMatricula", "1"}, {"edAno", "2024"}}},
        {"TfProcessarFerias", {{"edMatricula", "1"}}},
        {"TfProcessarRescisao", {{"edMatricula", "1"}}},
        {"TfProcessarAviso", {{"edMatricula", "1"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        mensagens.clear();
        TfFormPadrao *tela = abre(QString::fromLatin1(c.classe));
        ASSERT_NE(tela, nullptr);
        auto *primeiro = tela->findChild<QWidget *>(QStringLiteral("edMatricula"));
        ASSERT_NE(primeiro, nullptr);

        const QStringList visitados = kvtest::DigitaEmOrdem(primeiro, c.valores);
        ASSERT_FALSE(visitados.isEmpty());
        // the focus stays in the screen, the screen still the active one
        EXPECT_TRUE(QApplication::focusWidget() && tela->isAncestorOf(QApplication::focusWidget()))
            << "o foco saiu da tela depois de " << visitados.mid(0, 40).join(' ').toStdString();
        EXPECT_EQ(janela->MainArea->activeSubWindow(), tela->SubWindow());
        // after the last control Tab comes back to the first
        // (the notice is a register: it opens on its list page, and Tab goes
        // round that page while "Matrícula" waits on the record page)
        if (QString::fromLatin1(c.classe) != QLatin1String("TfProcessarAviso"))
            EXPECT_EQ(QApplication::focusWidget(), primeiro)
            << "Tab não voltou a edMatricula: " << visitados.mid(visitados.size() - 12).join(' ').toStdString();
        for (const QString &caixa : CaixasDaTela(tela))
            EXPECT_TRUE(visitados.contains(caixa)) << caixa.toStdString() << " fora de " << visitados.join(' ').toStdString();
    }
}

// Each processing screen opens with the focus in "Matrícula" (the notice's
// after "Incluir", F2): the "1" a user types at once, with no click, lands
// there, and Tab loads employee 1. Beside a register at its own size, and
// beside a maximised one (the processing screens keep their own size).
TEST_F(CadeiaProcessamento, PrimeiraTeclaDaTelaVaiParaAMatricula)
{
    const struct {
        const char *classe;
        const char *nome; // where the screen shows the employee loaded
        bool incluir;
    } casos[] = {
        {"TfProcessarSalario", "lblNome", false},     {"TfProcessarDecimo", "lblNome", false},
        {"TfProcessarFerias", "lblNome", false},      {"TfProcessarRescisao", "lblNome", false},
        {"TfProcessarAviso", "edNoEmpregado", true},
    };
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    for (const bool maximizadas : {false, true}) {
        SCOPED_TRACE(maximizadas ? "telas maximizadas" : "telas no seu tamanho");
        TfFormPadrao *registro = abre(QStringLiteral("TfEmpregadoRegistrar"));
        ASSERT_NE(registro, nullptr);
        if (maximizadas)
            registro->SubWindow()->showMaximized();
        for (const auto &c : casos) {
            SCOPED_TRACE(c.classe);
            TfFormPadrao *tela = abre(QString::fromLatin1(c.classe));
            ASSERT_NE(tela, nullptr);
            QWidget *foco = QApplication::focusWidget();
            ASSERT_TRUE(foco && tela->isAncestorOf(foco)) << (foco ? kvtest::NomeControle(foco).toStdString() : "");
            if (c.incluir) {
                QTest::keyClick(foco, Qt::Key_F2);
                foco = QApplication::focusWidget();
                ASSERT_NE(foco, nullptr);
            }
            QWidget *caixa = foco;
            while (caixa && caixa->objectName() != QLatin1String("edMatricula"))
                caixa = caixa->parentWidget();
            EXPECT_NE(caixa, nullptr) << kvtest::NomeControle(foco).toStdString();
            QTest::keyClicks(foco, "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto *nome = tela->findChild<QWidget *>(QLatin1String(c.nome));
            ASSERT_NE(nome, nullptr);
            const QString mostrado = qobject_cast<QLabel *>(nome) ? qobject_cast<QLabel *>(nome)->text()
                                                                  : qobject_cast<QLineEdit *>(nome)->text();
            EXPECT_TRUE(mostrado.contains(QStringLiteral("Ana Souza"))) << mostrado.toStdString();
            EXPECT_EQ(mensagens, QStringList());
            mensagens.clear();
            if (c.incluir) { // the record begun is given up before the screens close
                QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
                EXPECT_EQ(mensagens, QStringList{QStringLiteral("Descartar as alterações?")});
                mensagens.clear();
            }
        }
        janela->FechaTelas();
        QTest::qWait(1);
        ASSERT_TRUE(janela->MainArea->subWindowList().isEmpty());
    }
}

// The box after "Mês" on the salary screen takes the digits typed after Tab.
TEST_F(CadeiaProcessamento, DigitoDepoisDoMesFicaNaDataDeEmissao)
{
    ASSERT_NE(abre(QStringLiteral("TfEmpregadoRegistrar")), nullptr);
    TfFormPadrao *tela = abre(QStringLiteral("TfProcessarSalario"));
    ASSERT_NE(tela, nullptr);
    auto *matricula = tela->findChild<QLineEdit *>(QStringLiteral("edMatricula"));
    auto *mes = tela->findChild<QLineEdit *>(QStringLiteral("edMes"));
    auto *emissao = tela->findChild<QLineEdit *>(QStringLiteral("edDtEmissao"));
    ASSERT_TRUE(matricula && mes && emissao);
    tela->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
    matricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(matricula, "1");
    QTest::keyClick(matricula, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), mes);
    mes->selectAll();
    QTest::keyClicks(mes, "3");
    QTest::keyClick(mes, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), emissao);
    emissao->selectAll();
    QTest::keyClicks(emissao, "05042024");
    QTest::keyClick(emissao, Qt::Key_Tab);
    EXPECT_EQ(emissao->text(), QStringLiteral("05/04/2024"));
    EXPECT_TRUE(tela->isAncestorOf(QApplication::focusWidget()));
}

// Formulários › Carta de Advertência, 99, Tab: "Empregado não registrado!"
// once; then each way out closes the screen without saying it again.
TEST_F(CadeiaProcessamento, NumeroDesconhecidoNaoPrendeACarta)
{
    const QString classe = QStringLiteral("TfAdvertencia");
    const struct {
        const char *saida;
        std::function<void(TfFormPadrao *)> sai;
    } casos[] = {
        {"Sair", [](TfFormPadrao *t) { QTest::mouseClick(t->findChild<QPushButton *>("btnSair"), Qt::LeftButton); }},
        {"Esc", [](TfFormPadrao *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"X", [](TfFormPadrao *t) { t->SubWindow()->close(); }},
        // opened again after a close: its boxes are checked again
        {"Sair de novo", [](TfFormPadrao *t) { QTest::mouseClick(t->findChild<QPushButton *>("btnSair"), Qt::LeftButton); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.saida);
        janela->AbreTela(classe, QStringLiteral("Carta de Advertência"), 32, QStringLiteral("Advertência"));
        QTest::qWait(1);
        QPointer<TfFormPadrao> tela = qobject_cast<TfFormPadrao *>(VariavelTela(classe).data());
        ASSERT_NE(tela, nullptr);
        QPointer<QMdiSubWindow> sw = tela->SubWindow();
        auto *numero = tela->findChild<QLineEdit *>(QStringLiteral("edNuEmpregado"));
        ASSERT_NE(numero, nullptr);
        tela->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
        numero->setFocus(Qt::MouseFocusReason);
        mensagens.clear();
        QTest::keyClicks(numero, "99");
        QTest::keyClick(numero, Qt::Key_Tab);
        ASSERT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não registrado!")});
        ASSERT_EQ(QApplication::focusWidget(), numero);

        c.sai(tela);
        QTest::qWait(20);
        EXPECT_TRUE(sw.isNull() || !sw->isVisible()) << "a tela ficou aberta";
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não registrado!")});
    }
}

} // namespace
