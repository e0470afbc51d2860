// The start after a collective run cut short checks the documents it left
// waiting under the open main window, on both engines: while the check goes
// on (its progress and "Cancelar" in the status bar) the user opens a screen
// from the toolbar, a run started there is refused with the reason (it
// would change the rows being checked) and nothing is stored; the question
// comes once the check ends. "Cancelar" ends the check with no question, the
// documents still waiting (told at the next start).
#include "tests/app/inicioTeste.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/inicio/ajudanteBanco.h"
#include "tests/testsupport.h"

#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvFirebird.h"
#include "payroll/uProcessarSalario.h"
#include "reports/kvDocumentosExecucao.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

// Enough employees that the check takes several steps of the event loop.
constexpr int EMPREGADOS = 400;

class VerificacaoInicio : public ::testing::TestWithParam<TMotor>
{
};

struct TPastaPrograma
{
    explicit TPastaPrograma(const QString &pasta)
    {
        DefinePastaPrograma(pasta);
        CriaPastas();
        LeConfiguracoes();
    }
    ~TPastaPrograma() { DefinePastaPrograma(QString()); }
};

// Events served until `condicao` holds (at most 60 s).
bool ate(const std::function<bool()> &condicao)
{
    QElapsedTimer t;
    t.start();
    while (!condicao() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condicao();
}

TEST_P(VerificacaoInicio, JanelaUsavelDuranteAVerificacaoEPerguntaNoFim)
{
    const TMotor motor = GetParam();
    if (motor == TMotor::Firebird)
        KV_EXIGE_FIREBIRD();
    const QString senha = kvtest::senhaFirebird();
    QTemporaryDir raiz;
    QFile::setPermissions(raiz.path(), QFileDevice::Permissions(0x7777));
    const QString programa = raiz.path() + "/programa/";
    const QString caminho = raiz.path() + "/kelvaran.fdb";
    if (motor == TMotor::Firebird) {
        CriaBancoFirebird("localhost", caminho, "SYSDBA", senha);
        kvtest::gravaArquivo(programa + "Kelvaran.ini", "[CurrentVersion]\nAliasType=INTRBASE\nIPServer=localhost\n"
                                                        "ServerName=" + caminho.toUtf8() + "\nPassword=" +
                                                            senha.toUtf8() + "\n[Internet]\nVerificarVersao=0\n");
    } else {
        kvtest::gravaArquivo(programa + "Kelvaran.ini", "[Internet]\nVerificarVersao=0\n");
    }
    struct TFimBanco
    {
        QString caminho, senha;
        ~TFimBanco()
        {
            if (!caminho.isEmpty())
                try {
                    ApagaBancoFirebird(QStringLiteral("localhost"), caminho, QStringLiteral("SYSDBA"), senha);
                } catch (const std::exception &) {
                }
        }
    } fimBanco{motor == TMotor::Firebird ? caminho : QString(), senha};
    QDir().mkpath(programa + "Temp");
    for (const QString &a : QDir(kvtest::pastaTabelasOficiais()).entryList({"*.txt"}, QDir::Files))
        QFile::copy(kvtest::pastaTabelasOficiais() + a, programa + "Temp/" + a);

    // the salaries of 03/2025 cut short: every employee stored, waiting for
    // his general payslip; a file written in the documents folder since the
    // run began (none of theirs), so each one's documents are named
    {
        TPastaPrograma pasta(programa);
        TfdmKelvaran dm;
        if (motor == TMotor::Firebird)
            dm.Conecta("INTRBASE", caminho, "localhost", senha);
        else
            dm.Conecta("PARADOX", programa + "Database/");
        dm.EstruturaBaseDados();
        dm.EmTransacao([&] {
            dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (1, 'Empregador SP', 'SP')");
            dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (2, 'Empregador RJ', 'RJ')");
            for (int i = 1; i <= EMPREGADOS; ++i)
                kvajudante::InsereEmpregado(dm, i);
        });
        TExecucaoMes execucao(dm, TExecucaoMes::Salarios, 2025, 3);
        TMarcaExecucao marca(execucao, 0, QDate(), QString(), EMPREGADOS);
        marca.Inicia();
        QList<int> todos;
        for (int m = 1; m <= EMPREGADOS; ++m) {
            marca.Anota(m, TextoPedidos({TPedidoDocumento{
                               "ContrachequeGeralSalario",
                               {QString::number(m), "2025", "3", "2025", "3", "07/04/2025", QString(), QString(),
                                ArgumentoPedido(true), ArgumentoPedido(false), ArgumentoPedido(false),
                                ArgumentoPedido(false), "1", ArgumentoPedido(false)}}}));
            todos << m;
        }
        dm.EmTransacao([&] { marca.GravaLote(todos); });
        kvtest::gravaArquivo(glbPastaDocumentos + "Outro documento.pdf", "%PDF-1.4\n");
    }

    // the program's start, each message kept in its turn
    QStringList mensagens;
    const auto inicia = [&] {
        DefinePastaPrograma(programa);
        DefineVerificacaoVersao(nullptr, nullptr);
        DefineRespondedorMensagem([&](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return tipo == TTipoMensagem::mtConfirmation ? int(mrNo) : padrao;
        });
        EXPECT_TRUE(IniciaKelvaran()) << mensagens.join("\n---\n").toStdString();
        fMain->show();
        ConcluiInicioNaJanela();
    };
    const auto termina = [&] {
        delete fMain;
        fMain = nullptr;
        delete fdmRave;
        fdmRave = nullptr;
        delete fdmKelvaran;
        fdmKelvaran = nullptr;
        DefinePassosInicio({});
        DefineRespondedorMensagem(nullptr);
        DefinePastaPrograma(QString());
    };
    // (a failed check frees the program all the same)
    struct TFim
    {
        std::function<void()> f;
        ~TFim() { f(); }
    } fim{[&] {
        if (fMain)
            termina();
    }};
    const auto perguntas = [&] {
        return mensagens.filter("O processamento dos salários de 03/2025 gravou ");
    };
    const auto esperando = [] { return int(DocumentosPendentes(*fdmKelvaran).size()); };
    {
        SCOPED_TRACE("a janela usada durante a verificação");
        inicia();
        ASSERT_TRUE(fMain);
        // the check under way, shown in the status bar, no question yet
        auto *barra = fMain->findChild<QProgressBar *>("pbVerificacaoDocumentos");
        auto *texto = fMain->findChild<QLabel *>("lbVerificacaoDocumentos");
        ASSERT_TRUE(barra && texto);
        EXPECT_TRUE(VerificacaoInicioEmAndamento());
        EXPECT_EQ(barra->maximum(), EMPREGADOS);
        ASSERT_TRUE(ate([&] { return barra->value() > 0; }));
        EXPECT_LT(barra->value(), EMPREGADOS) << "a verificação terminou num só passo: o teste não a vê em andamento";
        EXPECT_TRUE(texto->isVisible());
        EXPECT_TRUE(texto->text().startsWith("Verificando os documentos não gerados: ")) << texto->text().toStdString();
        EXPECT_TRUE(texto->text().endsWith(" de 400 empregados")) << texto->text().toStdString();
        EXPECT_EQ(perguntas(), QStringList());

        // the salary screen, from its toolbar button
        QToolButton *botao = nullptr;
        for (QToolButton *b : fMain->findChildren<QToolButton *>())
            if (b->defaultAction() && b->defaultAction()->objectName() == "btnPagSalarios" && b->isVisible())
                botao = b;
        ASSERT_TRUE(botao);
        QTest::mouseClick(botao, Qt::LeftButton);
        TfProcessarSalario *tela = nullptr;
        ASSERT_TRUE(ate([&] {
            for (QMdiSubWindow *sw : fMain->findChild<QMdiArea *>("MainArea")->subWindowList())
                if (auto *t = qobject_cast<TfProcessarSalario *>(sw->widget()))
                    tela = t;
            return tela != nullptr;
        }));
        EXPECT_TRUE(VerificacaoInicioEmAndamento());
        EXPECT_EQ(perguntas(), QStringList());

        // a run of every employee started there waits for the check's end:
        // refused, saying why, nothing stored
        if (tela->chkEmpregadoCorrente->isChecked())
            QTest::mouseClick(tela->chkEmpregadoCorrente, Qt::LeftButton);
        const int feitos = barra->value();
        mensagens.clear();
        QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
        const QStringList recusas = mensagens.filter("O programa ainda verifica os documentos que um processamento "
                                                     "interrompido não gerou (");
        ASSERT_EQ(recusas.size(), 1) << mensagens.join("\n---\n").toStdString();
        EXPECT_TRUE(recusas[0].contains(QStringLiteral("(%1 de 400 empregados verificados; ").arg(feitos)))
            << recusas[0].toStdString();
        EXPECT_TRUE(recusas[0].endsWith("aguarde o fim da verificação, ou clique em \"Cancelar\" ao lado dela, e "
                                        "processe novamente."))
            << recusas[0].toStdString();
        EXPECT_EQ(fdmKelvaran->ComandoSelect("select count(*) from Pagm_Sal").toInt(), 0);
        EXPECT_EQ(perguntas(), QStringList());

        // the question once the check ended ("Não": they wait)
        ASSERT_TRUE(ate([] { return !VerificacaoInicioEmAndamento(); }));
        ASSERT_EQ(perguntas().size(), 1) << mensagens.join("\n---\n").toStdString();
        EXPECT_TRUE(perguntas()[0].startsWith("O processamento dos salários de 03/2025 gravou 400 empregados cujos "
                                              "documentos não foram gerados"))
            << perguntas()[0].toStdString();
        EXPECT_TRUE(fMain->findChild<QProgressBar *>("pbVerificacaoDocumentos") == nullptr);
        EXPECT_EQ(esperando(), EMPREGADOS);
        termina();
    }
    {
        SCOPED_TRACE("\"Cancelar\" da verificação");
        mensagens.clear();
        inicia();
        ASSERT_TRUE(fMain);
        auto *barra = fMain->findChild<QProgressBar *>("pbVerificacaoDocumentos");
        auto *cancelar = fMain->findChild<QPushButton *>("btnCancelarVerificacao");
        ASSERT_TRUE(barra && cancelar);
        ASSERT_TRUE(ate([&] { return barra->value() > 0; }));
        ASSERT_LT(barra->value(), EMPREGADOS);
        QTest::mouseClick(cancelar, Qt::LeftButton);
        ASSERT_TRUE(ate([] { return !VerificacaoInicioEmAndamento(); }));
        // no question; every employee waits still, told at the next start
        EXPECT_EQ(perguntas(), QStringList()) << mensagens.join("\n---\n").toStdString();
        EXPECT_TRUE(fMain->findChild<QProgressBar *>("pbVerificacaoDocumentos") == nullptr);
        EXPECT_EQ(esperando(), EMPREGADOS);
        termina();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, VerificacaoInicio, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);

} // namespace
