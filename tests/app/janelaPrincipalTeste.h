#pragma once
// The main window as a user meets it at 1366x768, for the tests that open
// screens through it.
#include "app/uMain.h"
#include "app/uTelas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "data/udmKelvaran.h"
#include "screens/uFormPadrao.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"

#include <QMdiArea>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

// Shown at 1366x768: it opens maximised on the test screen, which is
// smaller, so it is set to that size by hand. The caller waits for it to be
// exposed.
inline std::unique_ptr<TfMain> AbreJanelaPrincipal()
{
    auto janela = std::make_unique<TfMain>();
    janela->show();
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, 1366, 768);
    return janela;
}

// The screen of that class once the events its opening posted have run and
// it is shown in front of the others: what a user sees after choosing its
// command, however long a loaded machine takes to get there.
inline TfFormPadrao *TelaNaFrente(TfMain &janela, const QString &classe)
{
    ExecutaEventosPostados();
    auto *tela = qobject_cast<TfFormPadrao *>(VariavelTela(classe).data());
    EXPECT_TRUE(tela && QTest::qWaitFor([&janela, tela] {
                    return tela->isVisible() && janela.MainArea->currentSubWindow() == tela->SubWindow();
                })) << classe.toStdString() << " não veio para a frente";
    return tela;
}

// Opens the screen of that class as its command does (in its tab, or
// brought to the front when open) and gives it once it is in front.
inline TfFormPadrao *AbreTelaDaClasse(TfMain &janela, const QString &classe)
{
    janela.AbreTela(classe, classe, 0);
    return TelaNaFrente(janela, classe);
}

// Closes the screen as its tab's close button does, and returns once it is
// gone and the main window has followed (its tab, the menus, the screen
// in front).
inline void FechaTela(TfFormPadrao *tela)
{
    QPointer<TfFormPadrao> aberta(tela);
    const QString nome = tela->objectName();
    tela->Fechar();
    EXPECT_TRUE(QTest::qWaitFor([&aberta] { return aberta.isNull(); })) << nome.toStdString() << " não fechou";
    ExecutaEventosPostados();
}

// The program's messages answered as a user at the main window answers
// them: each text kept in `mensagens`, a record begun given up when a
// screen asks, any other question answered with its default.
inline void RespondeComoUsuario(QStringList &mensagens)
{
    // (a program asked to end shows no message at all)
    EXPECT_FALSE(EncerramentoPedido()) << "o programa de teste foi marcado como encerrando: nenhuma mensagem aparece";
    DefineRespondedorMensagem([&mensagens](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return t == QStringLiteral("Descartar as alterações?") ? int(mrYes) : padrao;
    });
}

// Closes the screens the test opened, then the main window.
inline void FechaJanelaPrincipal(std::unique_ptr<TfMain> &janela)
{
    if (janela)
        janela->FechaTelas();
    janela.reset();
}

// A test of screens opened through the main window, on each engine: the
// test's database is the program's while it runs, with employer 1 of São
// Paulo, the search boxes answered with nothing chosen; TearDown closes the
// window and gives every answerer and the program's database back.
class TesteJanelaPrincipal : public TesteDoisMotores
{
protected:
    // The database made and taken as the program's; false when the engine is
    // skipped or failed.
    bool IniciaBase()
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return false;
        dm().EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &dm();
        Empregador(dm(), 1, "SP");
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        return true;
    }
    // The main window shown, exposed and active.
    void AbreJanela()
    {
        janela = AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override
    {
        FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }

    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
};

} // namespace kvtest
