// Two workstations of an office started on a database that does not exist
// on the server yet: the first one asked creates it ("Sim"), and the second
// one, opened while the first one makes its tables and imports the official
// ones, waits for it, saying so, and then starts, with no error and no
// question; the database ends complete, each official table imported once.
//
// The workstations are this test program run again (the disabled test
// below, chosen by filter): each one starts the program in its fixed order
// (IniciaKelvaran) on a program folder of its own whose settings name the
// same database on the test server.
#include "tests/app/inicioTeste.h"
#include "tests/app/programaTeste.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/testsupport.h"

#include "app/uSplash.h"
#include "data/kvFirebird.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

void diz(const QString &linha)
{
    std::printf("%s\n", qPrintable(QString(linha).replace('\n', QStringLiteral("\\n"))));
    std::fflush(stdout);
}

// One workstation: the start of the program on KV_ESTACAO_PASTA, each
// question answered with KV_ESTACAO_RESPOSTA; prints every message
// ("MENSAGEM "), every text the splash shows while it waits ("ESPERA "),
// "RESPONDEU" as it answers a question, and whether the main window came
// up ("JANELA 1").
TEST(EstacaoCriacao, DISABLED_Inicia)
{
    const QString pasta = qEnvironmentVariable("KV_ESTACAO_PASTA");
    ASSERT_FALSE(pasta.isEmpty());
    const int resposta = qEnvironmentVariableIntValue("KV_ESTACAO_RESPOSTA");
    // what the splash says meanwhile, as it changes
    QString visto;
    QTimer olho;
    QObject::connect(&olho, &QTimer::timeout, [&visto] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *splash = qobject_cast<TfSplash *>(w); splash && splash->lbCarregando->text() != visto) {
                visto = splash->lbCarregando->text();
                diz(QStringLiteral("ESPERA ") + visto);
            }
    });
    olho.start(20);
    DefinePastaPrograma(pasta);
    DefineVerificacaoVersao(nullptr, nullptr);
    DefineRespondedorMensagem([resposta](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
        diz(QStringLiteral("MENSAGEM ") + texto);
        if (tipo != TTipoMensagem::mtConfirmation)
            return padrao;
        diz(QStringLiteral("RESPONDEU"));
        return resposta;
    });
    TfPadraoDataModule::DefineAvisoFalhaConexao([](const QString &mensagem, const QString &detalhe) {
        diz(QStringLiteral("MENSAGEM ") + mensagem + "\n" + detalhe);
    });
    const bool janela = IniciaKelvaran();
    diz(QStringLiteral("JANELA %1").arg(janela ? 1 : 0));
    delete fMain;
    fMain = nullptr;
    delete fdmRave;
    fdmRave = nullptr;
    delete fdmKelvaran;
    fdmKelvaran = nullptr;
}

class Estacao
{
public:
    Estacao(const QString &pasta, int resposta)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESTACAO_PASTA"), pasta);
        env.insert(QStringLiteral("KV_ESTACAO_RESPOSTA"), QString::number(resposta));
        prvProcesso.setProcessEnvironment(env);
        prvProcesso.setProcessChannelMode(QProcess::MergedChannels);
        prvProcesso.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=EstacaoCriacao.DISABLED_Inicia"),
                           QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~Estacao()
    {
        if (prvProcesso.state() != QProcess::NotRunning) {
            prvProcesso.kill();
            prvProcesso.waitForFinished(60000);
        }
    }
    // Waits (a few minutes at most) until it printed `linha`.
    bool Espera(const QString &linha)
    {
        QElapsedTimer t;
        t.start();
        while (!prvSaida.contains(linha) && t.elapsed() < 300000) {
            if (prvProcesso.state() == QProcess::NotRunning && !prvProcesso.bytesAvailable())
                break;
            prvProcesso.waitForReadyRead(100);
            prvSaida += QString::fromUtf8(prvProcesso.readAll());
        }
        return prvSaida.contains(linha);
    }
    // It ends as a workstation switched off, or a program killed.
    void Mata()
    {
        prvProcesso.kill();
        prvProcesso.waitForFinished(60000);
    }
    // All it printed, once it ended.
    QString Fim()
    {
        prvProcesso.waitForFinished(600000);
        prvSaida += QString::fromUtf8(prvProcesso.readAll());
        return prvSaida;
    }
    // The lines that begin with `chave`, less it.
    QStringList Linhas(const QString &chave) const
    {
        QStringList r;
        for (const QString &l : prvSaida.split('\n'))
            if (l.startsWith(chave))
                r << l.mid(chave.size());
        return r;
    }

private:
    QProcess prvProcesso;
    QString prvSaida;
};

class EstacoesCriacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KV_EXIGE_FIREBIRD();
        prvSenha = kvtest::senhaFirebird();
        ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
        // the server runs as its own user: the folder must be one it can write
        QFile::setPermissions(prvPastaServidor.path(), QFileDevice::Permissions(0x7777));
        prvCaminho = prvPastaServidor.path() + "/escritorio.fdb";
    }
    void TearDown() override
    {
        if (!prvCaminho.isEmpty())
            ApagaBancoFirebird("localhost", prvCaminho, "SYSDBA", prvSenha);
    }
    // A workstation's program folder: settings naming the database, and the
    // shipped tables where the start takes them for its empty tables.
    QString Programa(const QString &nome)
    {
        const QString programa = prvPastaServidor.path() + '/' + nome + '/';
        kvtest::gravaArquivo(programa + "Kelvaran.ini",
                             "[CurrentVersion]\nAliasType=INTRBASE\nIPServer=localhost\nServerName=" +
                                 prvCaminho.toUtf8() + "\nPassword=" + prvSenha.toUtf8() +
                                 "\n[Internet]\nVerificarVersao=0\n");
        QDir().mkpath(programa + "Temp");
        for (const QString &a : QDir(kvtest::pastaTabelasOficiais()).entryList({"*.txt"}, QDir::Files))
            QFile::copy(kvtest::pastaTabelasOficiais() + a, programa + "Temp/" + a);
        return programa;
    }

    // Whether the database file appears on the server within two minutes
    // (the first workstation answered "Sim" and the server makes it).
    bool BancoNoServidor() const
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(prvCaminho) && t.elapsed() < 120000)
            QThread::msleep(20);
        return QFileInfo::exists(prvCaminho);
    }

    // The database whole: every table, each official table imported once
    // (as many rows as one import on a database of its own).
    void BancoInteiro()
    {
        TfdmKelvaran dm;
        dm.Conecta("INTRBASE", prvCaminho, "localhost", prvSenha);
        EXPECT_EQ(dm.ListaTabelas().size(), 33);
        kvtest::BancoTeste unica(TMotor::Firebird);
        ASSERT_TRUE(unica.Disponivel());
        unica.dm().EstruturaBaseDados();
        for (const QString &a : ArquivosReferenciaInicio())
            ImportaArquivoInicio(unica.dm(), a, kvtest::pastaTabelasOficiais());
        for (const char *t : {"IR_Faixas", "INSS_Faixas", "SF_Faixas", "Sal_Reg", "Pais", "Municipio", "Feriado"}) {
            const QString contagem = QStringLiteral("select count(*) from %1").arg(QLatin1String(t));
            EXPECT_GT(dm.ComandoSelectDbl(contagem), 0) << t;
            EXPECT_EQ(dm.ComandoSelectDbl(contagem), unica.dm().ComandoSelectDbl(contagem)) << t;
        }
    }

    QTemporaryDir prvPastaServidor;
    QString prvSenha, prvCaminho;
};

// The second workstation is opened once the first one has answered "Sim"
// and the database is on the server, while the first one makes its tables
// and imports the official ones.
TEST_F(EstacoesCriacao, SegundaEstacaoEsperaACriacaoEComeca)
{
    Estacao primeira(Programa("estacao1"), mrYes);
    ASSERT_TRUE(primeira.Espera("RESPONDEU\n")) << primeira.Fim().toStdString();
    ASSERT_TRUE(BancoNoServidor());
    Estacao segunda(Programa("estacao2"), mrNo);

    const QString fim1 = primeira.Fim(), fim2 = segunda.Fim();
    EXPECT_EQ(primeira.Linhas("JANELA "), QStringList{"1"}) << fim1.toStdString();
    EXPECT_EQ(segunda.Linhas("JANELA "), QStringList{"1"}) << fim2.toStdString();
    // the first one asked, and nothing more; the second one neither asked
    // nor failed, and said it waited
    EXPECT_EQ(primeira.Linhas("MENSAGEM ").size(), 1) << fim1.toStdString();
    EXPECT_EQ(segunda.Linhas("MENSAGEM "), QStringList()) << fim2.toStdString();
    EXPECT_TRUE(segunda.Linhas("ESPERA ").contains(
        "Outra estação está criando a base de dados no servidor… Aguarde: o programa começa assim que ela "
        "terminar."))
        << fim2.toStdString();

    BancoInteiro();
}

// The first workstation is killed (switched off) while it creates the
// database, a moment after the database is on the server: the next one to
// start takes the creation over and completes it, asking nothing.
TEST_F(EstacoesCriacao, CriacaoInterrompidaACompletaAProxima)
{
    {
        Estacao primeira(Programa("estacao1"), mrYes);
        ASSERT_TRUE(primeira.Espera("RESPONDEU\n")) << primeira.Fim().toStdString();
        ASSERT_TRUE(BancoNoServidor());
        QThread::msleep(1500);
        primeira.Mata();
    }
    Estacao segunda(Programa("estacao2"), mrNo);
    const QString fim = segunda.Fim();
    EXPECT_EQ(segunda.Linhas("JANELA "), QStringList{"1"}) << fim.toStdString();
    EXPECT_EQ(segunda.Linhas("MENSAGEM "), QStringList()) << fim.toStdString();
    BancoInteiro();
}

// The first workstation asked answers "Não" (the path was mistyped, say):
// the program ends as the question said, creating nothing, with no error box
// and code 0. (The program itself, in a process of its own.)
TEST_F(EstacoesCriacao, NaoEncerraSemErro)
{
    const QString programa = Programa("estacao-nao");
    kvtest::TPrograma processo(TMotor::SQLite, programa);
    const kvtest::TPrograma::TFim fim = processo.Encerra("nao-criar", 0);
    EXPECT_TRUE(fim.saida.contains("RESPONDEU\n")) << fim.saida.toStdString();
    EXPECT_FALSE(fim.saida.contains("MENSAGEM ")) << fim.saida.toStdString();
    EXPECT_EQ(fim.status, QProcess::NormalExit) << fim.saida.toStdString();
    EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prvCaminho));
}

} // namespace
