// The question before a deletion, as a user at the keyboard meets it on the
// screen opened from the main window, on both engines: the focused button is
// "Não", so Enter on the question deletes nothing and the row stays (Enter
// deleted it: "Sim" was focused); the question carries the program's name
// as its title, like every message.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A user who reads each message box as it comes up and presses Enter on
// it: what each showed (title, text, the button Enter pressed) is kept.
class TTeclado
{
public:
    TTeclado()
    {
        QObject::connect(&prvRelogio, &QTimer::timeout, [this] { olha(); });
        prvRelogio.start(10);
    }
    QStringList titulos, textos, focados;

private:
    void olha()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("kvVisto").toBool())
            return;
        // the box takes the focus once the window system activates it
        QWidget *foco = QApplication::focusWidget();
        if ((!foco || !box->isAncestorOf(foco)) && ++prvEsperas < 200)
            return;
        prvEsperas = 0;
        box->setProperty("kvVisto", true);
        titulos << box->windowTitle();
        textos << box->text();
        // where Enter lands: the button with the focus
        auto *focado = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        focados << (focado && box->isAncestorOf(focado) ? focado->text() : QString());
        QTest::keyClick(QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget())
                            ? QApplication::focusWidget()
                            : static_cast<QWidget *>(box),
                        Qt::Key_Return);
    }
    QTimer prvRelogio;
    int prvEsperas = 0;
};

struct TCaso
{
    const char *classe; // the screen, opened through its command
    const char *botao;  // its deletion button
    const char *tabela; // where the row it shows lies
    std::function<void(TfdmKelvaran &)> linha;
};

class ExclusaoConfirmada : public kvtest::TesteJanelaPrincipal
{
protected:
    void SetUp() override
    {
        if (!IniciaBase())
            return;
        // Ana Souza, employee 1 of employer 1
        kvtest::EmpregadoCadastrado(dm(), 1, QDate(2024, 3, 1), 1621);
        kvtest::RespondeComoUsuario(mensagens);
        AbreJanela();
    }
    int linhas(const char *tabela)
    {
        return dm().ComandoSelect(QStringLiteral("select count(*) from ") + QLatin1String(tabela)).toInt();
    }
    QStringList mensagens;
};

TEST_P(ExclusaoConfirmada, EnterNaPerguntaNaoExclui)
{
    using namespace kvtest;
    const TCaso casos[] = {
        {"TfEmpregadorRegistrar", "btnExclude", "Empregdr", {}},
        {"TfEmpregadoRegistrar", "btnExclude", "Empregad", {}},
        {"TfCadastrarDependente", "btnExclude", "Dependente",
         [](TfdmKelvaran &d) { DependenteLinha(d, 1, 1, "S", QDate(2030, 1, 1), "S", QDate(2030, 1, 1)); }},
        {"TfCadastrarMunicipio", "btnExclude", "Municipio",
         [](TfdmKelvaran &d) {
             d.ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'Campinas', 'SP')");
         }},
        {"TfFaltasServicoRegistrar", "btnExclude", "Reg_Falt",
         [](TfdmKelvaran &d) { Falta(d, 1, QDate(2026, 3, 10)); }},
        {"TfRegistrarHoraExtra", "btnExclude", "Hora_Extra",
         [](TfdmKelvaran &d) { HoraExtraValores(d, 1, QDate(2026, 3, 10), "D", 2, 50, 0, 22.10, 4.42); }},
        {"TfRegistrarAdicionalNoturno", "btnExclude", "Ad_Noturno",
         [](TfdmKelvaran &d) { AdNoturnoLinha(d, 1, 2026, 3, 10, 10, 20, 14.74, 2.95); }},
        {"TfLicencaMaternidade", "btnExclude", "Lic_Mat",
         [](TfdmKelvaran &d) {
             d.ComandoExec("update Empregad set Sexo = 'Feminino' where Matricula = 1");
             LicencaMaternidade(d, 1, QDate(2026, 1, 5), QDate(2026, 5, 4), 120);
         }},
        {"TfLicencaNaoRemunerada", "btnExclude", "Licenca",
         [](TfdmKelvaran &d) { Licenca(d, 1, "21", QDate(2026, 2, 1), QDate(2026, 2, 10)); }},
        {"TfAuxilioDoenca", "btnExclude", "A_Doenca",
         [](TfdmKelvaran &d) { AuxilioDoenca(d, 1, QDate(2026, 2, 1), QDate(2026, 2, 20)); }},
        {"TfAdministrarBancoHoras", "btnExclude", "Bco_Horas",
         [](TfdmKelvaran &d) { BancoHorasLinha(d, 1, QDate(2026, 3, 10), "Pendente", 2, 50); }},
        {"TfSalariosMinimosRegionais", "btnExclude", "Sal_Reg",
         [](TfdmKelvaran &d) { SalarioRegional(d, "SP", QDate(2026, 1, 1), 1804); }},
        {"TfAliquotasINSS", "btnExcluir", "INSS_Faixas", [](TfdmKelvaran &d) { TabelasINSS(d); }},
        {"TfHistSalarios", "btnExcluir", "Pagm_Sal",
         [](TfdmKelvaran &d) { SalarioProcessado(d, 1, 2026, 3, 121.58, 129.68); }},
        {"TfHistRescisao", "btnExcluirRescisao", "Rescisao",
         [](TfdmKelvaran &d) { RescisaoLinha(d, 1, QDate(2026, 3, 31), 0, 0, 0, 0); }},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.classe);
        if (c.linha)
            c.linha(dm());
        const int antes = linhas(c.tabela);
        ASSERT_GT(antes, 0);
        TfFormPadrao *tela = kvtest::AbreTelaDaClasse(*janela, QLatin1String(c.classe));
        ASSERT_NE(tela, nullptr);
        auto *botao = tela->findChild<QAbstractButton *>(QLatin1String(c.botao));
        ASSERT_NE(botao, nullptr) << c.botao;
        ASSERT_TRUE(botao->isEnabled()) << c.botao;

        // the boxes as they come up, no answerer in between
        DefineRespondedorMensagem({});
        mensagens.clear();
        {
            TTeclado usuario;
            QTest::mouseClick(botao, Qt::LeftButton);
            kvtest::ExecutaEventosPostados();
            ASSERT_FALSE(usuario.textos.isEmpty()) << "nenhuma pergunta antes da exclusão";
            EXPECT_EQ(usuario.focados.first(), QStringLiteral("&Não")) << usuario.textos.first().toStdString();
            EXPECT_EQ(usuario.titulos.first(), QStringLiteral("Lartavo"));
            // Não ends it: one question, nothing said after it
            EXPECT_EQ(usuario.textos.size(), 1) << usuario.textos.join('|').toStdString();
        }
        EXPECT_EQ(linhas(c.tabela), antes);
        kvtest::RespondeComoUsuario(mensagens);
        kvtest::FechaTela(tela);
    }
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(ExclusaoConfirmada);
