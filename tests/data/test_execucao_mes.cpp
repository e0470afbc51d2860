// One run of a month at a time, as other workstations meet it: another
// connection, another process, a process of another user of the database
// folder, on both engines; and a SQLite lock file that cannot be used, told
// instead of letting the run go ahead unchecked.
//
// The other workstation in a process of its own is this test program run
// again (the disabled test below, chosen by filter).
#include "tests/data/kvBancoTeste.h"
#include "tests/testsupport.h"

#include "data/kvExecucaoMes.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <grp.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using kvtest::TesteDoisMotores;

namespace {

// The other workstation: holds the run its environment names, prints
// "obtida", "ocupada" or "falha: " and the message, and keeps what it holds
// until a line reaches its input.
TEST(OutraEstacaoExecucao, DISABLED_Segura)
{
    const QString motor = qEnvironmentVariable("KV_EXECUCAO_MOTOR");
    const QString banco = qEnvironmentVariable("KV_EXECUCAO_BANCO");
    ASSERT_FALSE(banco.isEmpty());
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    TfdmKelvaran m;
    if (motor == QLatin1String("SQLite"))
        m.Conecta(QStringLiteral("PARADOX"), banco);
    else
        m.Conecta(QStringLiteral("INTRBASE"), banco, QStringLiteral("localhost"), kvtest::senhaFirebird());
    TExecucaoMes execucao(m, TExecucaoMes::TTipo(qEnvironmentVariableIntValue("KV_EXECUCAO_TIPO")),
                          qEnvironmentVariableIntValue("KV_EXECUCAO_ANO"),
                          qEnvironmentVariableIntValue("KV_EXECUCAO_MES"));
    QString resultado;
    try {
        resultado = execucao.Obtem() ? QStringLiteral("obtida") : QStringLiteral("ocupada");
    } catch (const EKelvaran &e) {
        resultado = QStringLiteral("falha: ") + e.Mensagem();
    }
    std::printf("RESULTADO=%s\n", resultado.replace('\n', QStringLiteral("\\n")).toUtf8().constData());
    std::fflush(stdout);
    std::string linha;
    std::getline(std::cin, linha);
}

// A user with no rights of his own (as root: nobody), when there is one.
int outroUsuario()
{
    return ::geteuid() == 0 ? 65534 : -1;
}

// The other workstation started, by this user or by `uid`.
class OutraEstacao
{
public:
    OutraEstacao(TMotor motor, const QString &banco, TExecucaoMes::TTipo tipo, int ano, int mes, int uid = -1)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_EXECUCAO_MOTOR"), QString::fromLatin1(kvtest::nomeMotor(motor)));
        env.insert(QStringLiteral("KV_EXECUCAO_BANCO"), banco);
        env.insert(QStringLiteral("KV_EXECUCAO_TIPO"), QString::number(int(tipo)));
        env.insert(QStringLiteral("KV_EXECUCAO_ANO"), QString::number(ano));
        env.insert(QStringLiteral("KV_EXECUCAO_MES"), QString::number(mes));
        if (uid >= 0) {
            // a home of its own that it may write
            QFile::setPermissions(prvCasa.path(), QFileDevice::Permissions(0x7777));
            env.insert(QStringLiteral("HOME"), prvCasa.path());
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            prvProcesso.setChildProcessModifier([uid] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid_t(uid)) != 0)
                    ::_exit(3);
            });
        }
        prvProcesso.setProcessEnvironment(env);
        prvProcesso.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--gtest_filter=OutraEstacaoExecucao.DISABLED_Segura"),
                           QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~OutraEstacao()
    {
        if (prvProcesso.state() != QProcess::NotRunning)
            Solta();
    }
    // What it said, once it said it.
    QString Resultado()
    {
        while (!prvSaida.contains(QLatin1String("RESULTADO=")) || !prvSaida.endsWith(QLatin1Char('\n'))) {
            if (!prvProcesso.waitForReadyRead(120000))
                return QStringLiteral("(sem resposta) ") + prvSaida +
                       QString::fromUtf8(prvProcesso.readAllStandardError());
            prvSaida += QString::fromUtf8(prvProcesso.readAllStandardOutput());
        }
        return prvSaida.section(QLatin1String("RESULTADO="), 1).section(QLatin1Char('\n'), 0, 0).replace(
            QLatin1String("\\n"), QLatin1String("\n"));
    }
    // It ends as a workstation closed normally.
    void Solta()
    {
        prvProcesso.write("\n");
        prvProcesso.closeWriteChannel();
        prvProcesso.waitForFinished(120000);
    }
    // It ends as a workstation switched off, or a program killed.
    void Mata()
    {
        prvProcesso.kill();
        prvProcesso.waitForFinished(120000);
    }

private:
    QTemporaryDir prvCasa;
    QProcess prvProcesso;
    QString prvSaida;
};

// The database folder and its files, and the temporary folders above it,
// open to every user, as an office's shared folder is.
void abreParaTodos()
{
    for (QString p = QDir::cleanPath(glbPastaBaseDados); p.startsWith(QDir::tempPath() + '/');
         p = QFileInfo(p).path())
        QFile::setPermissions(p, QFileDevice::Permissions(0x7777));
    for (const QString &f : QDir(glbPastaBaseDados).entryList(QDir::Files))
        QFile::setPermissions(glbPastaBaseDados + f, QFileDevice::Permissions(0x6666));
}

QString caminhoBanco(kvtest::BancoTeste &banco)
{
    return banco.Motor() == TMotor::SQLite ? glbPastaBaseDados : banco.CaminhoFirebird();
}

class ExecucaoMes : public TesteDoisMotores
{
};

// Another connection holds what it runs, run by run: the same month's
// salaries and any 13th salary of the same year are refused, at once; every
// other run is free. Let go, the run is free again.
TEST_P(ExecucaoMes, CadaExecucaoTemUmaCopiaPorVez)
{
    TExecucaoMes salarios(dm(), TExecucaoMes::Salarios, 2025, 3);
    auto decimo = std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::DecimoTerceiro, 2024, 11);
    ASSERT_TRUE(salarios.Obtem());
    ASSERT_TRUE(decimo->Obtem());

    TfdmKelvaran outra;
    banco->Conecta(outra);
    struct Caso
    {
        TfdmKelvaran *copia;
        TExecucaoMes::TTipo tipo;
        int ano, mes;
        bool livre;
    };
    const Caso casos[] = {
        {&outra, TExecucaoMes::Salarios, 2025, 3, false},
        {&dm(), TExecucaoMes::Salarios, 2025, 3, false}, // another run of the same copy
        {&outra, TExecucaoMes::Salarios, 2025, 4, true},
        {&outra, TExecucaoMes::Salarios, 2024, 3, true},
        {&outra, TExecucaoMes::Salarios, 2024, 11, true},
        {&outra, TExecucaoMes::DecimoTerceiro, 2024, 11, false},
        {&outra, TExecucaoMes::DecimoTerceiro, 2024, 12, false}, // the same year, another month
        {&outra, TExecucaoMes::DecimoTerceiro, 2025, 3, true},
    };
    QElapsedTimer relogio;
    relogio.start();
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2/%3").arg(int(c.tipo)).arg(c.mes).arg(c.ano).toStdString());
        TExecucaoMes e(*c.copia, c.tipo, c.ano, c.mes);
        EXPECT_EQ(e.Obtem(), c.livre);
    }
    // a refusal does not wait for the run that holds it
    EXPECT_LT(relogio.elapsed(), 60000);

    EXPECT_EQ(TExecucaoMes(outra, TExecucaoMes::Salarios, 2025, 3).MensagemOcupada(),
              "Outra estação de trabalho está processando os salários de 03/2025 neste momento. Aguarde o fim "
              "desse processamento e processe o mês novamente.");
    EXPECT_EQ(TExecucaoMes(outra, TExecucaoMes::DecimoTerceiro, 2024, 12).MensagemOcupada(),
              "Outra estação de trabalho está processando o décimo terceiro salário de 2024 neste momento. "
              "Aguarde o fim desse processamento e processe o décimo terceiro novamente.");

    decimo.reset();
    EXPECT_TRUE(TExecucaoMes(outra, TExecucaoMes::DecimoTerceiro, 2024, 12).Obtem());
    // the server's table of the runs is none of the program's tables
    EXPECT_FALSE(dm().ListaTabelas().contains(QStringLiteral("KV_EXECUCAO"), Qt::CaseInsensitive));
}

// Another workstation in a process of its own: while it holds the month,
// this one is refused; killed, it holds nothing, and the month is taken
// here; held here, the other is refused.
TEST_P(ExecucaoMes, OutroProcessoSeguraAteTerminar)
{
    const QString caminho = caminhoBanco(*banco);
    {
        OutraEstacao outra(motor(), caminho, TExecucaoMes::Salarios, 2025, 3);
        ASSERT_EQ(outra.Resultado(), "obtida");
        EXPECT_FALSE(TExecucaoMes(dm(), TExecucaoMes::Salarios, 2025, 3).Obtem());
        EXPECT_TRUE(TExecucaoMes(dm(), TExecucaoMes::Salarios, 2025, 2).Obtem());
        outra.Mata();
    }
    // the server notices the killed copy's connection gone (a moment, on a
    // busy machine a while)
    TExecucaoMes aqui(dm(), TExecucaoMes::Salarios, 2025, 3);
    bool obtida = aqui.Obtem();
    QElapsedTimer relogio;
    relogio.start();
    while (!obtida && relogio.elapsed() < 120000) {
        QThread::msleep(200);
        obtida = aqui.Obtem();
    }
    ASSERT_TRUE(obtida);
    OutraEstacao outra(motor(), caminho, TExecucaoMes::Salarios, 2025, 3);
    EXPECT_EQ(outra.Resultado(), "ocupada");
    OutraEstacao decimo(motor(), caminho, TExecucaoMes::DecimoTerceiro, 2025, 3);
    EXPECT_EQ(decimo.Resultado(), "obtida");
}

KV_INSTANCIA_DOIS_MOTORES(ExecucaoMes);

// The lock file beside a SQLite database is made with the mode the umask
// gives, as every file of the program (0644 under 022, not 0666); once the
// folder and its files are opened to the other users, a workstation of
// another user is refused the month held here, and holds it once free.
TEST(ExecucaoMesArquivo, FeitoComAMascaraDoUsuario)
{
    const mode_t antes = ::umask(022);
    kvtest::BancoTeste banco(TMotor::SQLite);
    ASSERT_TRUE(banco.Disponivel());
    const QString arquivo = TExecucaoMes::ArquivoTrava(banco.dm().ArquivoBancoDados());
    auto aqui = std::make_unique<TExecucaoMes>(banco.dm(), TExecucaoMes::Salarios, 2025, 3);
    ASSERT_TRUE(aqui->Obtem());
    ::umask(antes);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    const QString uso = banco.dm().ArquivoBancoDados() + QStringLiteral("-uso");
    ASSERT_EQ(::stat(QFile::encodeName(uso).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    const int uid = outroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário para ser a outra estação (o teste não roda como root)";
    abreParaTodos();
    {
        OutraEstacao outra(TMotor::SQLite, glbPastaBaseDados, TExecucaoMes::Salarios, 2025, 3, uid);
        EXPECT_EQ(outra.Resultado(), "ocupada");
    }
    aqui.reset();
    OutraEstacao outra(TMotor::SQLite, glbPastaBaseDados, TExecucaoMes::Salarios, 2025, 3, uid);
    EXPECT_EQ(outra.Resultado(), "obtida");
}

// A lock file that cannot be used, for any reason but another copy holding
// the month: the run is not let through unchecked, and the message says
// what stands in the way and what to do.
TEST(ExecucaoMesArquivo, TravaQueNaoSePodeUsarEDita)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    ASSERT_TRUE(banco.Disponivel());
    const QString arquivo = TExecucaoMes::ArquivoTrava(banco.dm().ArquivoBancoDados());
    const QString nativo = QDir::toNativeSeparators(arquivo);
    const QString inicio = QStringLiteral("Não foi possível verificar se outra estação de trabalho está "
                                          "processando os salários de 03/2025: ");
    const QString fim = QStringLiteral("\n\nNada foi processado.");
    struct Caso
    {
        const char *nome;
        std::function<void()> planta;
        QString mensagem; // empty: the run is taken
    };
    const Caso casos[] = {
        {"uma pasta com o nome do arquivo", [&] { ASSERT_TRUE(QDir().mkdir(arquivo)); },
         inicio + "há uma pasta com o nome do arquivo de controle " + nativo +
             ". Remova ou renomeie essa pasta e processe novamente." + fim},
        // a link is never followed, nor a file made where it leads
        {"uma ligação para uma pasta que não existe",
         [&] { ASSERT_TRUE(QFile::link(glbPastaBaseDados + "nenhuma/arquivo", arquivo)); },
         inicio + "o arquivo de controle " + nativo +
             " é um atalho (link simbólico) para " + QDir::toNativeSeparators(glbPastaBaseDados + "nenhuma/arquivo") +
             ". Por segurança, o programa não segue atalhos na pasta da base de dados, onde outros usuários também "
             "gravam. Remova esse atalho, ou peça ao administrador do computador que o remova, e processe "
             "novamente." +
             fim},
        {"um FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0666), 0); },
         inicio + "o arquivo de controle " + nativo +
             " não é um arquivo comum. Remova-o, ou peça ao administrador do computador que o remova, e processe "
             "novamente." +
             fim},
        // a file that is there keeps its mode: root writes it all the same,
        // another user is told
        {"um arquivo do próprio usuário somente para leitura",
         [&] {
             kvtest::gravaArquivo(arquivo, QByteArray());
             QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         },
         ::geteuid() == 0 ? QString()
                          : inicio + "o arquivo de controle " + nativo +
                                " está somente para leitura. Peça ao administrador do computador que dê permissão "
                                "de gravação nesse arquivo a todos os usuários da base de dados e processe "
                                "novamente." +
                                fim},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(arquivo).removeRecursively();
        QFile::remove(arquivo);
        c.planta();
        TExecucaoMes e(banco.dm(), TExecucaoMes::Salarios, 2025, 3);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(e.Obtem());
            EXPECT_EQ(QFileInfo(arquivo).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteOther), 0);
            continue;
        }
        try {
            e.Obtem();
            ADD_FAILURE() << "a execução seguiu sem a verificação";
        } catch (const EKelvaran &erro) {
            EXPECT_EQ(erro.Mensagem(), c.mensagem);
        }
    }
    QDir(arquivo).removeRecursively();
    QFile::remove(arquivo);

    // a file another user made under his umask (before it was made
    // writable by all): the other workstation is told, not let through
    const int uid = outroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário para ser a outra estação (o teste não roda como root)";
    abreParaTodos();
    kvtest::gravaArquivo(arquivo, QByteArray());
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ReadOther);
    OutraEstacao outra(TMotor::SQLite, glbPastaBaseDados, TExecucaoMes::Salarios, 2025, 3, uid);
    EXPECT_EQ(outra.Resultado(),
              "falha: " + inicio + "este usuário não tem permissão para gravar o arquivo de controle " + nativo +
                  ", criado por outro usuário. Peça ao administrador do computador que dê permissão de gravação "
                  "nesse arquivo a todos os usuários da base de dados e processe novamente." +
                  fim);
}

} // namespace
