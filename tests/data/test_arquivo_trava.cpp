// The lock files beside a SQLite database in a folder that two users of the
// payroll share (group-writable and setgid, the usual way to share it): what
// user B puts under their names (a link to a file of user A, another name of
// one, a FIFO) stops A's start or run with a message naming the file and
// what to do, and none of A's files changes mode or content or comes to be.
//
// This process, as root (as the tests run), is A, whom no permission stops:
// any change A's program made through such a name would succeed. B is user
// nobody, whose commands run in child processes.
#include "tests/data/kvBancoTeste.h"
#include "tests/testsupport.h"

#include "backup/kvBackupSeguro.h"
#include "data/kvArquivoTrava.h"
#include "data/kvExecucaoMes.h"
#include "data/kvVezEscrita.h"
#include "foundation/kvArquivos.h"
#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

// A command line typed by user B (under umask 022); its exit code.
int comandoDeB(const QString &linha)
{
    QProcess p;
    p.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NOGROUP) != 0 || ::setuid(NOBODY) != 0)
            ::_exit(3);
    });
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("umask 022; ") + linha});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

// The shell's quoting of a path.
QString q(const QString &caminho)
{
    return '\'' + QString(caminho).replace('\'', QLatin1String("'\\''")) + '\'';
}

// Every file under a folder: its mode and content ("" for a folder).
QMap<QString, QString> retrato(const QString &pasta)
{
    QMap<QString, QString> r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        struct stat st = {};
        ::lstat(QFile::encodeName(f).constData(), &st);
        r.insert(QDir(pasta).relativeFilePath(f), QString::number(st.st_mode, 8) + ' ' +
                                                      QString::fromUtf8(kvtest::leArquivo(f).toHex()));
    }
    return r;
}

mode_t modo(const QString &arquivo)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class ArquivoTravaOutroUsuario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "sem outro usuário para plantar os nomes (o teste não roda como root)";
        CriaPastas();
        TfPadraoDataModule::DefineAvisoFalhaConexao(
            [this](const QString &, const QString &detalhe) { prvDetalhe = detalhe; });
        // A's database, in a folder the group shares, as an office keeps it
        TfdmKelvaran a;
        a.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
        a.EstruturaBaseDados();
        a.Desconecta();
        for (QString p = QFileInfo(RemoveBarra(glbPastaBaseDados)).path(); p.startsWith(QDir::tempPath() + '/');
             p = QFileInfo(p).path())
            QFile::setPermissions(p, QFileDevice::Permissions(0x7755));
        ASSERT_EQ(::chown(QFile::encodeName(glbPastaBaseDados).constData(), 0, NOGROUP), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(glbPastaBaseDados).constData(), 02775), 0);
        // A's own files elsewhere: his settings, with the server password,
        // readable by him alone, and no login script yet
        prvIni = prvCasa.filePath(QStringLiteral("Kelvaran.ini"));
        kvtest::gravaArquivo(prvIni, "[CurrentVersion]\nPassword=segredo\n");
        ASSERT_EQ(::chmod(QFile::encodeName(prvIni).constData(), 0600), 0);
        prvLogin = prvCasa.filePath(QStringLiteral(".bash_login"));
    }
    void TearDown() override { TfPadraoDataModule::DefineAvisoFalhaConexao({}); }

    QString banco() const { return glbPastaBaseDados + QStringLiteral("Kelvaran.db"); }

    kvtest::PastaProgramaTemporaria prvPasta;
    QTemporaryDir prvCasa;
    QString prvIni, prvLogin, prvDetalhe;
};

// B's planted names, one at a time: A's start (the files of the use and of
// the turns) or A's run of a month (the file of the runs) stops and says
// what stands there and what to do; A's files stay as they were and no
// file of A's is made. With the name cleared, A starts and runs, and the
// files the program makes are open to the group.
TEST_F(ArquivoTravaOutroUsuario, NomePlantadoParaEDizOQueFazer)
{
    const QString uso = ArquivoUsoBanco(banco()), espera = banco() + QStringLiteral("-espera");
    const QString execucao = TExecucaoMes::ArquivoTrava(banco());
    const QString nativoBanco = QDir::toNativeSeparators(banco());
    const auto atalho = [](const QString &arquivo, const QString &alvo, const QString &depois) {
        return QStringLiteral("o arquivo de controle %1 é um atalho (link simbólico) criado por outro usuário para "
                              "%2. Por segurança, o programa não segue atalhos na pasta da base de dados, onde "
                              "outros usuários também gravam. Remova esse atalho, ou peça ao administrador do "
                              "computador que o remova, e %3.")
            .arg(QDir::toNativeSeparators(arquivo), QDir::toNativeSeparators(alvo), depois);
    };
    // the engine's own files beside the database
    const QString diario = banco() + QStringLiteral("-journal"), wal = banco() + QStringLiteral("-wal");
    const auto atalhoMotor = [&](const QString &arquivo, const QString &alvo) {
        return QStringLiteral("o arquivo %1, o registro das gravações em andamento da base de dados %2, é um atalho "
                              "(link simbólico) criado por outro usuário para %3. O programa não segue atalhos "
                              "nesse lugar (a base de dados seria gravada através dele), nem os apaga. Remova esse "
                              "atalho, ou peça ao administrador do computador que o remova, e abra o programa "
                              "novamente.")
            .arg(QDir::toNativeSeparators(arquivo), nativoBanco, QDir::toNativeSeparators(alvo));
    };
    // A's private database, which B can neither read nor write
    const QString particular = prvCasa.filePath(QStringLiteral("particular.db"));
    const QString escritorio = banco() + QStringLiteral(".escritorio");
    const auto fisico = [](const QString &arquivo, const QString &depois) {
        return QStringLiteral("o arquivo de controle %1 tem mais de um nome no disco (um link físico para outro "
                              "arquivo). Por segurança, o programa não o usa. Remova esse nome da pasta da base de "
                              "dados (o outro arquivo não é afetado), ou peça ao administrador do computador que o "
                              "remova, e %2.")
            .arg(QDir::toNativeSeparators(arquivo), depois);
    };
    const auto ligaFisico = [](const QString &de, const QString &para) {
        ASSERT_EQ(::link(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()), 0);
    };
    const QString naoAbriu = QStringLiteral("A base de dados %1 não foi aberta: ").arg(nativoBanco);
    const QString naoVerificou = QStringLiteral("Não foi possível verificar se outra estação de trabalho está "
                                                "processando os salários de 03/2025: ");
    const QString nadaProcessado = QStringLiteral("\n\nNada foi processado.");
    const QString inicio = QStringLiteral("abra o programa novamente");
    struct TCaso
    {
        const char *nome;
        QString arquivo;
        std::function<void()> planta;
        bool naExecucao; // the run of a month meets it (else the start)
        QString mensagem;
    };
    const TCaso casos[] = {
        {"-uso: atalho para as configurações de A", uso,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvIni) + " " + q(uso)), 0); }, false,
         naoAbriu + atalho(uso, prvIni, inicio)},
        {"-espera: atalho para as configurações de A", espera,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvIni) + " " + q(espera)), 0); }, false,
         naoAbriu + atalho(espera, prvIni, inicio)},
        {"-execucao: atalho para um arquivo de A que não existe", execucao,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvLogin) + " " + q(execucao)), 0); }, true,
         naoVerificou + atalho(execucao, prvLogin, "processe novamente") + nadaProcessado},
        {"-execucao: atalho para as configurações de A", execucao,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvIni) + " " + q(execucao)), 0); }, true,
         naoVerificou + atalho(execucao, prvIni, "processe novamente") + nadaProcessado},
        // the database itself, swapped for a link to A's private one: his
        // payroll would be read from it and written to it
        {"Kelvaran.db: atalho para a base particular de A", banco(),
         [&] { ASSERT_EQ(comandoDeB("mv " + q(banco()) + " " + q(escritorio) + " && ln -s " + q(particular) + " " +
                                    q(banco())),
                         0); },
         false,
         naoAbriu + QStringLiteral("o arquivo %1 é um atalho (link simbólico) criado por outro usuário para %2. Por "
                                   "segurança, o programa não abre uma base de dados através de um atalho criado por "
                                   "outro usuário: ela pode ser a de outra pessoa, e o que for processado seria lido "
                                   "dela e gravado nela. Remova esse atalho (ou peça ao administrador do computador "
                                   "que o remova), coloque nessa pasta o arquivo da base de dados e abra o programa "
                                   "novamente.")
                        .arg(nativoBanco, QDir::toNativeSeparators(particular))},
        // the engine's journal: it would stop every write with a bare number
        {"-journal: atalho para as configurações de A", diario,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvIni) + " " + q(diario)), 0); }, false,
         naoAbriu + atalhoMotor(diario, prvIni)},
        {"-wal: atalho para um arquivo de A que não existe", wal,
         [&] { ASSERT_EQ(comandoDeB("ln -s " + q(prvLogin) + " " + q(wal)), 0); }, false,
         naoAbriu + atalhoMotor(wal, prvLogin)},
        {"-journal: pasta de B", diario, [&] { ASSERT_EQ(comandoDeB("mkdir " + q(diario)), 0); }, false,
         naoAbriu + QStringLiteral("há uma pasta com o nome %1, onde deveria estar um arquivo. Remova-a ou renomeie-a "
                                   "e abra o programa novamente.")
                        .arg(QDir::toNativeSeparators(diario))},
        // (B makes them where the system does not guard hard links,
        // fs.protected_hardlinks = 0; here A's test makes them for him)
        {"-uso: link físico das configurações de A", uso, [&] { ligaFisico(prvIni, uso); }, false,
         naoAbriu + fisico(uso, inicio)},
        {"-execucao: link físico das configurações de A", execucao, [&] { ligaFisico(prvIni, execucao); }, true,
         naoVerificou + fisico(execucao, "processe novamente") + nadaProcessado},
        // a FIFO would hold an open for reading up forever
        {"-espera: FIFO de B", espera, [&] { ASSERT_EQ(comandoDeB("mkfifo " + q(espera)), 0); }, false,
         naoAbriu + QStringLiteral("o arquivo de controle %1 não é um arquivo comum. Remova-o, ou peça ao "
                                   "administrador do computador que o remova, e abra o programa novamente.")
                        .arg(QDir::toNativeSeparators(espera))},
    };
    kvtest::gravaArquivo(particular, "SEGREDO PARTICULAR DE A");
    ASSERT_EQ(::chmod(QFile::encodeName(particular).constData(), 0600), 0);
    const auto limpa = [&] {
        for (const QString &f : {uso, espera, execucao, diario, wal})
            if (!QFile::remove(f))
                QDir().rmdir(f);
        if (QFileInfo::exists(escritorio)) {
            QFile::remove(banco());
            QFile::rename(escritorio, banco());
        }
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        c.planta();
        const auto antes = retrato(prvCasa.path());
        prvDetalhe.clear();
        {
            TfdmKelvaran a;
            a.DataModuleCreate();
            if (!c.naExecucao) {
                EXPECT_FALSE(a.Conectado());
                EXPECT_EQ(prvDetalhe, c.mensagem);
            } else {
                ASSERT_TRUE(a.Conectado()) << prvDetalhe.toStdString();
                try {
                    TExecucaoMes(a, TExecucaoMes::Salarios, 2025, 3).Obtem();
                    ADD_FAILURE() << "a execução seguiu sem a verificação";
                } catch (const EKelvaran &e) {
                    EXPECT_EQ(e.Mensagem(), c.mensagem);
                }
            }
        }
        EXPECT_EQ(retrato(prvCasa.path()), antes);
        EXPECT_EQ(modo(prvIni), 0600u);
        EXPECT_EQ(kvtest::leArquivo(prvIni), "[CurrentVersion]\nPassword=segredo\n");
        EXPECT_FALSE(QFileInfo::exists(prvLogin));
    }

    // the names cleared: A starts and runs, and the files made have the
    // mode A's umask gives: open to the group, for B's workstation, under
    // the umask of a shared payroll (002); A's alone under 022
    for (const auto &[umask, esperado] : {std::pair<mode_t, mode_t>{002, 0664}, {022, 0644}}) {
        SCOPED_TRACE(umask);
        limpa();
        const mode_t antes = ::umask(umask);
        {
            TfdmKelvaran a;
            a.DataModuleCreate();
            ASSERT_TRUE(a.Conectado()) << prvDetalhe.toStdString();
            TExecucaoMes mes(a, TExecucaoMes::Salarios, 2025, 3);
            EXPECT_TRUE(mes.Obtem());
        }
        ::umask(antes);
        for (const QString &f : {uso, execucao}) {
            EXPECT_EQ(modo(f), esperado) << f.toStdString();
            EXPECT_EQ(QFileInfo(f).groupId(), NOGROUP) << f.toStdString(); // the setgid folder's group
        }
    }
    EXPECT_EQ(retrato(prvCasa.path()).size(), 2);
}

// A link B puts at the engine's journal while A's program is open: A's next
// write is refused in words, naming the file, where it leads and what to
// do (it stopped every run with "Ocorreu o erro 14"); nothing of A's changes.
TEST_F(ArquivoTravaOutroUsuario, JournalTrocadoComOProgramaAbertoEhDitoEmPalavras)
{
    const QString diario = banco() + QStringLiteral("-journal");
    TfdmKelvaran a;
    a.DataModuleCreate();
    ASSERT_TRUE(a.Conectado()) << prvDetalhe.toStdString();
    ASSERT_EQ(comandoDeB("ln -s " + q(prvIni) + " " + q(diario)), 0);
    const auto antes = retrato(prvCasa.path());
    try {
        a.EmTransacao([&] { a.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (7, 'X', 'SP')"); });
        ADD_FAILURE() << "gravou através do atalho";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("A base de dados %1 não pôde ser gravada: o arquivo %2, o registro das gravações em "
                                 "andamento da base de dados %1, é um atalho (link simbólico) criado por outro usuário "
                                 "para %3. O programa não segue atalhos nesse lugar (a base de dados seria gravada "
                                 "através dele), nem os apaga. Remova esse atalho, ou peça ao administrador do "
                                 "computador que o remova, e tente novamente.")
                      .arg(QDir::toNativeSeparators(banco()), QDir::toNativeSeparators(diario),
                           QDir::toNativeSeparators(prvIni)));
    }
    EXPECT_EQ(retrato(prvCasa.path()), antes);
    // the same link met by a step of a run ("Processar" gave "A base de
    // dados recusou o comando (erro 14)") and by the copy a backup makes
    // ("unable to open database file"): the same words after their own
    const QString explicacao =
        QStringLiteral("A base de dados %1 não pôde ser gravada: o arquivo %2, o registro das gravações em andamento "
                       "da base de dados %1, é um atalho (link simbólico) criado por outro usuário para %3.")
            .arg(QDir::toNativeSeparators(banco()), QDir::toNativeSeparators(diario), QDir::toNativeSeparators(prvIni));
    try {
        NoPasso(QStringLiteral("Erro ao processar o salário de 03/2025."), [&] {
            a.EmTransacao([&] { a.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (7, 'X', 'SP')"); });
        });
        ADD_FAILURE() << "gravou através do atalho";
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Erro ao processar o salário de 03/2025. " + explicacao))
            << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Mensagem().contains("erro 14")) << e.Mensagem().toStdString();
    }
    {
        QTemporaryDir copias;
        try {
            CopiaOnlineBanco(banco(), copias.filePath(QStringLiteral("copia.db")));
            ADD_FAILURE() << "copiou através do atalho";
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().startsWith("Não foi possível copiar a base de dados " + banco() + ": " +
                                                explicacao))
                << e.Mensagem().toStdString();
            EXPECT_FALSE(e.Mensagem().contains("unable")) << e.Mensagem().toStdString();
        }
    }
    EXPECT_EQ(retrato(prvCasa.path()), antes);
    QFile::remove(diario);
    a.EmTransacao([&] { a.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (7, 'X', 'SP')"); });
    EXPECT_EQ(a.ComandoSelect("select Nome from Empregdr where Codigo = 7"), "X");
}

// The routine itself, on what may stand under a name: a file it makes gets
// the mode the umask gives; a file that is there keeps its mode, whoever
// owns it; a link (to a file or to nothing), a file of several names, a
// folder or a FIFO is refused and left as it is.
TEST_F(ArquivoTravaOutroUsuario, SoOArquivoFeitoAquiGanhaModo)
{
    const QString nome = glbPastaBaseDados + QStringLiteral("trava");
    const QString alvo = prvCasa.filePath(QStringLiteral("alvo"));
    struct TCaso
    {
        const char *nome;
        std::function<void()> planta;
        TArquivoTrava::TSituacao situacao;
        bool gravavel, criado;
        mode_t modoDepois;
    };
    const TCaso casos[] = {
        {"nenhum arquivo", [] {}, TArquivoTrava::Aberto, true, true, 0600}, // under the umask 077 below
        {"arquivo de A somente para leitura",
         [&] {
             kvtest::gravaArquivo(nome, {});
             ::chmod(QFile::encodeName(nome).constData(), 0444);
         },
         TArquivoTrava::Aberto, true, false, 0444}, // (root writes it all the same)
        {"arquivo de B, 0644", [&] { ASSERT_EQ(comandoDeB(": > " + q(nome)), 0); }, TArquivoTrava::Aberto, true, false,
         0644},
        {"atalho de B para um arquivo de A", [&] { ASSERT_EQ(comandoDeB("ln -s " + q(alvo) + " " + q(nome)), 0); },
         TArquivoTrava::Ligacao, false, false, 0777},
        {"atalho de B para nada", [&] { ASSERT_EQ(comandoDeB("ln -s " + q(alvo + "-nada") + " " + q(nome)), 0); },
         TArquivoTrava::Ligacao, false, false, 0777},
        {"link físico de um arquivo de A",
         [&] { ASSERT_EQ(::link(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()), 0); },
         TArquivoTrava::OutrosNomes, false, false, 0600},
        {"pasta de B", [&] { ASSERT_EQ(comandoDeB("mkdir " + q(nome)), 0); }, TArquivoTrava::Pasta, false, false, 02755},
        {"FIFO de B", [&] { ASSERT_EQ(comandoDeB("mkfifo " + q(nome)), 0); }, TArquivoTrava::NaoArquivo, false, false,
         0644},
    };
    // (the umask of the workstation that makes it)
    const mode_t mascara = ::umask(077);
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(nome).removeRecursively();
        QFile::remove(nome);
        kvtest::gravaArquivo(alvo, "de A");
        ::chmod(QFile::encodeName(alvo).constData(), 0600);
        c.planta();
        for (const bool leituraBasta : {false, true}) {
            const TArquivoTrava t = AbreArquivoTrava(nome, leituraBasta);
            EXPECT_EQ(t.Situacao, c.situacao);
            EXPECT_EQ(t.Descritor >= 0, c.situacao == TArquivoTrava::Aberto);
            EXPECT_EQ(t.Gravavel, c.gravavel);
            EXPECT_EQ(t.Criado, c.criado && !leituraBasta); // made by the first open only
            if (t.Descritor >= 0)
                ::close(t.Descritor);
            EXPECT_EQ(modo(nome) & 07777, c.modoDepois);
        }
        EXPECT_EQ(modo(alvo), 0600u);
        EXPECT_EQ(kvtest::leArquivo(alvo), "de A");
        EXPECT_FALSE(QFileInfo::exists(alvo + "-nada"));
    }
    ::umask(mascara);
}

} // namespace

// A database folder (the program's Database, or the one the settings name)
// that B made a link to a folder of A's private payroll: A's start does not
// open the database there, and says which folder, where it leads and what
// to do; nothing of A's changes.
TEST_F(ArquivoTravaOutroUsuario, PastaDaBaseLigadaPorOutroUsuarioNaoEAberta)
{
    const QString privada = prvCasa.filePath(QStringLiteral("privada"));
    {
        TfdmKelvaran a;
        a.Conecta(QStringLiteral("PARADOX"), privada);
        ASSERT_TRUE(a.Conectado());
        a.EstruturaBaseDados();
    }
    QTemporaryDir compartilhada;
    QFile::setPermissions(compartilhada.path(), QFileDevice::Permissions(0x7777));
    const QString ligada = compartilhada.filePath(QStringLiteral("Database"));
    ASSERT_EQ(comandoDeB("ln -s " + q(privada) + " " + q(ligada)), 0);
    const auto antes = retrato(prvCasa.path());
    // (the folder the settings name)
    kvtest::gravaArquivo(glbArquivoIni, ("[CurrentVersion]\nServerName=" + ligada + "/\n").toUtf8());
    TfdmKelvaran a;
    a.DataModuleCreate();
    EXPECT_FALSE(a.Conectado());
    EXPECT_EQ(prvDetalhe,
              QStringLiteral("A base de dados %1/Kelvaran.db não foi aberta: a pasta da base de dados %1 é um atalho "
                             "(link simbólico) criado por outro usuário para %2. Por segurança, o programa não abre "
                             "uma base de dados através de um atalho criado por outro usuário: ela pode ser a de "
                             "outra pessoa, e o que for processado seria lido dela e gravado nela. Remova esse "
                             "atalho (ou peça ao administrador do computador que o remova), coloque no lugar dele a "
                             "pasta da base de dados e abra o programa novamente.")
                  .arg(QDir::toNativeSeparators(ligada), QDir::toNativeSeparators(privada)));
    EXPECT_EQ(retrato(prvCasa.path()), antes);
}

// B's link above the database folder: "ServerName=<shared>/x/privada/", x
// being B's link to A's home, where A keeps a private payroll; or a link of
// A's own whose way passes through B's link. A's start opened A's private
// payroll without a word (the folder itself is no link); now it names the
// link on the way, where it leads and what to do, and opens nothing. A's
// own link to a folder with no other user's link on its way still opens.
TEST_F(ArquivoTravaOutroUsuario, LigacaoDeOutroUsuarioNoCaminhoDaBaseNaoEAberta)
{
    const QString privada = prvCasa.filePath(QStringLiteral("privada"));
    {
        TfdmKelvaran a;
        a.Conecta(QStringLiteral("PARADOX"), privada);
        ASSERT_TRUE(a.Conectado());
        a.EstruturaBaseDados();
    }
    QTemporaryDir compartilhada;
    QFile::setPermissions(compartilhada.path(), QFileDevice::Permissions(0x7777));
    const QString x = compartilhada.filePath(QStringLiteral("x"));
    const QString meu = compartilhada.filePath(QStringLiteral("meu"));
    ASSERT_EQ(comandoDeB("ln -s " + q(prvCasa.path()) + " " + q(x)), 0);
    // (A's link, relative, to the way through B's: ./x/privada)
    ASSERT_TRUE(QFile::link(QStringLiteral("x/privada"), meu));
    const QString meuDireto = compartilhada.filePath(QStringLiteral("meu-direto"));
    ASSERT_TRUE(QFile::link(privada, meuDireto));
    const auto recusa = [&](const QString &pasta) {
        return QStringLiteral("A base de dados %1/Kelvaran.db não foi aberta: no caminho da base de dados "
                              "%1/Kelvaran.db, a pasta %2 é um atalho (link simbólico) criado por outro usuário para "
                              "%3. Por segurança, o programa não abre uma base de dados através de um atalho criado "
                              "por outro usuário: ela pode ser a de outra pessoa, e o que for processado seria lido "
                              "dela e gravado nela. Remova esse atalho (ou peça ao administrador do computador que o "
                              "remova), coloque no lugar dele a pasta que ele substitui (ou indique em Ferramentas › "
                              "Arquivo de Configuração uma pasta da base de dados sem atalhos de outro usuário no "
                              "caminho) e abra o programa novamente.")
            .arg(QDir::toNativeSeparators(pasta), QDir::toNativeSeparators(x),
                 QDir::toNativeSeparators(prvCasa.path()));
    };
    struct TCaso
    {
        const char *nome;
        QString pasta;
        bool abre;
    } const casos[] = {
        {"x de B acima da pasta da base", x + "/privada", false},
        {"x de B, com .. depois", x + "/privada/../privada", false},
        {"atalho de A que passa pelo x de B", meu, false},
        {"atalho de A direto para a pasta", meuDireto, true},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto antes = retrato(prvCasa.path());
        kvtest::gravaArquivo(glbArquivoIni, ("[CurrentVersion]\nServerName=" + c.pasta + "/\n").toUtf8());
        prvDetalhe.clear();
        TfdmKelvaran a;
        a.DataModuleCreate();
        EXPECT_EQ(a.Conectado(), c.abre) << prvDetalhe.toStdString();
        if (c.abre)
            continue;
        EXPECT_EQ(prvDetalhe, recusa(c.pasta)) << prvDetalhe.toStdString();
        EXPECT_EQ(retrato(prvCasa.path()), antes);
    }
}
