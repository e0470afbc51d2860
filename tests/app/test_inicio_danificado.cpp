// Starts of the program, in its fixed order (IniciaKelvaran), on a copy of an
// installation whose settings or database are damaged: each start says what
// is wrong and changes no file but the ones it names (every file's MD5
// compared before and after). The installation is made once by a first
// start: its settings hold "AppVersion" and point "ServerName" at a shared
// folder beside the program folder, whose database has rows.
//
// The read-only folder case runs in a child process (this test program
// again, chosen by filter) as an unprivileged user when the tests run as
// root, whom no permission stops.
#include "tests/app/inicioTeste.h"

#include "app/uKelvaran.h"
#include "app/uMain.h"
#include "app/uSplash.h"
#include "data/kvVezEscrita.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "tests/discoPequenoTeste.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using kvtest::inicia;
using kvtest::TInicio;
using TSomas = QMap<QString, QByteArray>; // file (relative) → MD5

TSomas somas(const QString &raiz)
{
    TSomas r;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        r.insert(QDir(raiz).relativeFilePath(arquivo), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5));
    }
    return r;
}

// What changed between two pictures of a folder: new, changed and gone files.
QStringList mudancas(const TSomas &antes, const TSomas &depois)
{
    QStringList r;
    for (auto it = depois.begin(); it != depois.end(); ++it)
        if (!antes.contains(it.key()))
            r << "nova " + it.key();
        else if (antes.value(it.key()) != it.value())
            r << "mudou " + it.key();
    for (auto it = antes.begin(); it != antes.end(); ++it)
        if (!depois.contains(it.key()))
            r << "sumiu " + it.key();
    r.sort();
    return r;
}

// The lock files a connection keeps beside the database (empty, never read
// as data) are no change of data.
QStringList semTravas(QStringList l)
{
    l.removeIf([](const QString &m) { return m.startsWith("nova ") && (m.endsWith("-uso") || m.endsWith("-espera")); });
    return l;
}

QString ini(const QString &serverName)
{
    return "[CurrentVersion]\nServerName=" + serverName + "\n[Internet]\nVerificarVersao=0\n";
}

// Copies a folder tree.
void copiaPasta(const QString &de, const QString &para)
{
    QDir().mkpath(para);
    QDirIterator it(de, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = para + '/' + QDir(de).relativeFilePath(origem);
        if (it.fileInfo().isDir())
            QDir().mkpath(destino);
        else
            QFile::copy(origem, destino);
    }
}

class InicioDanificado : public ::testing::Test
{
protected:
    // The installation: "programa/" (the program folder) and "compartilhada/"
    // (the database folder its settings name).
    static void SetUpTestSuite()
    {
        modelo = new QTemporaryDir;
        const QString raiz = modelo->path();
        kvtest::gravaArquivo(raiz + "/programa/Kelvaran.ini", ini(raiz + "/compartilhada/").toUtf8());
        QDir().mkpath(raiz + "/compartilhada");
        // settings that name a folder without a database: the new one is told
        const TInicio primeiro = inicia(raiz + "/programa/", mrNo);
        ASSERT_TRUE(primeiro.janela);
        ASSERT_EQ(primeiro.mensagens.size(), 1);
        ASSERT_TRUE(primeiro.mensagens.first().startsWith("A base de dados não foi encontrada em "));
        TfdmKelvaran dm;
        dm.Conecta("PARADOX", raiz + "/compartilhada/");
        for (int i = 1; i <= 3; ++i)
            dm.ComandoExec("insert into Empregdr (Codigo, Nome) values (?, ?)", {i, QString("Empregador %1").arg(i)});
    }
    static void TearDownTestSuite()
    {
        delete modelo;
        modelo = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(modelo, nullptr);
        raiz = pasta.path();
        copiaPasta(modelo->path(), raiz);
        TIniFile f(programa() + "Kelvaran.ini");
        ASSERT_FALSE(f.ReadString("CurrentVersion", "AppVersion", "").isEmpty());
        f.WriteString("CurrentVersion", "ServerName", compartilhada());
        ASSERT_TRUE(f.UpdateFile());
        ASSERT_GT(QFileInfo(compartilhada() + "Kelvaran.db").size(), 0);
    }
    QString programa() const { return raiz + "/programa/"; }
    QString compartilhada() const { return raiz + "/compartilhada/"; }

    static QTemporaryDir *modelo;
    QTemporaryDir pasta;
    QString raiz;
};
QTemporaryDir *InicioDanificado::modelo = nullptr;

TEST(InicioNovo, PrimeiroInicioNumaInstalacaoNovaNadaDiz)
{
    QTemporaryDir d;
    const TInicio r = inicia(d.path(), mrNo);
    EXPECT_TRUE(r.janela);
    EXPECT_EQ(r.mensagens, QStringList());
    EXPECT_GT(QFileInfo(d.path() + "/Database/Kelvaran.db").size(), 0);
}

TEST_F(InicioDanificado, ConfiguracoesIlegiveisPerguntamEAfastamOArquivo)
{
    const QByteArray bom = kvtest::leArquivo(programa() + "Kelvaran.ini");
    QByteArray aleatorio(4096, '\0');
    quint32 x = 2024;
    for (char &c : aleatorio) {
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    QByteArray trocado = bom;
    trocado.replace(0, 40, aleatorio.left(40));
    const QString arquivo = programa() + "Kelvaran.ini";
    for (const auto &[nome, dados] : {std::pair{"os primeiros 40 bytes trocados", trocado},
                                      std::pair{"bytes aleatórios", aleatorio}}) {
        for (const int resposta : {int(mrNo), int(mrYes)}) {
            SCOPED_TRACE(std::string(nome) + (resposta == mrYes ? ", Sim" : ", Não"));
            kvtest::gravaArquivo(arquivo, dados);
            QFile::remove(arquivo + ".danificado");
            QDir(programa() + "Database").removeRecursively();
            const TSomas antes = somas(raiz);
            const TInicio r = inicia(programa(), resposta);
            ASSERT_EQ(r.mensagens.size(), resposta == mrYes ? 2 : 1) << r.mensagens.join("\n|").toStdString();
            EXPECT_EQ(r.mensagens.first(), PerguntaConfiguracoesDanificadas(arquivo, arquivo + ".danificado"));
            if (resposta == mrYes) {
                EXPECT_TRUE(r.mensagens.last().startsWith("A base de dados não foi encontrada em " +
                                                          QDir::toNativeSeparators(programa() + "Database/Kelvaran.db")))
                    << r.mensagens.last().toStdString();
                EXPECT_TRUE(r.mensagens.last().contains(QDir::toNativeSeparators(arquivo + ".danificado")));
            }
            const TSomas depois = somas(raiz);
            if (resposta == mrNo) {
                // the program ends and nothing changed
                EXPECT_FALSE(r.janela);
                EXPECT_EQ(mudancas(antes, depois), QStringList());
                continue;
            }
            // set aside as it was; the start goes on with the defaults, a new
            // settings file and the database of the program folder, which the
            // user reads about with the name of the file set aside
            EXPECT_TRUE(r.janela);
            EXPECT_EQ(kvtest::leArquivo(arquivo + ".danificado"), dados);
            const QByteArray novo = kvtest::leArquivo(arquivo);
            EXPECT_TRUE(novo.startsWith("[")) << novo.left(60).toStdString();
            EXPECT_FALSE(novo.contains(dados.left(40)));
            EXPECT_TRUE(ConfiguracoesLegiveis(arquivo));
            for (const QString &m : semTravas(mudancas(antes, depois)))
                EXPECT_TRUE(m == "mudou programa/Kelvaran.ini" || m == "nova programa/Kelvaran.ini.danificado" ||
                            m == "nova programa/Database/Kelvaran.db")
                    << m.toStdString();
        }
    }
}

TEST_F(InicioDanificado, BancoAusenteOuVazioEAvisado)
{
    const QString banco = compartilhada() + "Kelvaran.db";
    for (const bool apaga : {true, false}) {
        SCOPED_TRACE(apaga ? "arquivo apagado" : "arquivo de 0 bytes");
        if (apaga)
            QFile::remove(banco);
        else
            kvtest::gravaArquivo(banco, QByteArray());
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrNo);
        EXPECT_TRUE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        const QString nativo = QDir::toNativeSeparators(QFileInfo(banco).absoluteFilePath());
        EXPECT_TRUE(r.mensagens.first().startsWith(
            apaga ? "A base de dados não foi encontrada em " + nativo + " e uma base nova, vazia, foi criada."
                  : "A base de dados " + nativo + " estava vazia (0 bytes)"))
            << r.mensagens.first().toStdString();
        // where the settings named it, and what to do
        EXPECT_TRUE(r.mensagens.first().contains("\"ServerName\" no arquivo de configurações " +
                                                 QDir::toNativeSeparators(programa() + "Kelvaran.ini")));
        EXPECT_TRUE(r.mensagens.first().contains("restaure uma cópia de segurança"));
        EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))),
                  QStringList{(apaga ? "nova " : "mudou ") + QString("compartilhada/Kelvaran.db")});
    }
    // the new database is the one found at the next start: nothing is said
    EXPECT_EQ(inicia(programa(), mrNo).mensagens, QStringList());
}

// Settings damaged in ways that still read, or that are no file: the start
// never opens a new database in silence over the shared one.
TEST_F(InicioDanificado, ConfiguracoesQuePerderiamABaseNuncaAbremUmaBaseNovaEmSilencio)
{
    const QString arquivo = programa() + "Kelvaran.ini";
    const QByteArray bom = kvtest::leArquivo(arquivo);
    ASSERT_TRUE(bom.contains("[CurrentVersion]"));
    QByteArray trocado = bom;
    trocado.replace("[CurrentVersion]", "[CurrentWersion]");
    const QString danificado = arquivo + ".danificado";

    // one changed byte in the section that holds the database folder: asked
    // about as garbled settings
    for (const int resposta : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(resposta == mrYes ? "[CurrentWersion], Sim" : "[CurrentWersion], Não");
        kvtest::gravaArquivo(arquivo, trocado);
        QFile::remove(danificado);
        QDir(programa() + "Database").removeRecursively();
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), resposta);
        ASSERT_FALSE(r.mensagens.isEmpty());
        EXPECT_EQ(r.mensagens.first(), PerguntaConfiguracoesDanificadas(arquivo, danificado));
        if (resposta == mrNo) {
            EXPECT_FALSE(r.janela);
            EXPECT_EQ(r.mensagens.size(), 1);
            EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
            continue;
        }
        EXPECT_TRUE(r.janela);
        EXPECT_EQ(kvtest::leArquivo(danificado), trocado);
        ASSERT_EQ(r.mensagens.size(), 2) << r.mensagens.join('|').toStdString();
        EXPECT_TRUE(r.mensagens.last().contains(QDir::toNativeSeparators(danificado))) << r.mensagens.last().toStdString();
        // the new settings hold one [CurrentVersion]
        EXPECT_EQ(kvtest::leArquivo(arquivo).count("[CurrentVersion]"), 1);
    }

    // an empty settings file: the new database is told, and why
    {
        SCOPED_TRACE("arquivo de configurações vazio");
        kvtest::gravaArquivo(arquivo, QByteArray());
        QFile::remove(danificado);
        QDir(programa() + "Database").removeRecursively();
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrNo);
        EXPECT_TRUE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        EXPECT_TRUE(r.mensagens.first().startsWith("A base de dados não foi encontrada em " +
                                                   QDir::toNativeSeparators(programa() + "Database/Kelvaran.db")));
        EXPECT_TRUE(r.mensagens.first().contains("O arquivo de configurações " + QDir::toNativeSeparators(arquivo) +
                                                 " estava vazio"));
        for (const QString &m : semTravas(mudancas(antes, somas(raiz))))
            EXPECT_TRUE(m == "mudou programa/Kelvaran.ini" || m == "nova programa/Database/Kelvaran.db")
                << m.toStdString();
        EXPECT_GT(QFileInfo(compartilhada() + "Kelvaran.db").size(), 0);
    }

    // a folder in place of the settings file: refused, naming it
    {
        SCOPED_TRACE("pasta no lugar do arquivo");
        QFile::remove(arquivo);
        ASSERT_TRUE(QDir().mkpath(arquivo));
        QDir(programa() + "Database").removeRecursively();
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrYes);
        EXPECT_FALSE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        EXPECT_TRUE(r.mensagens.first().startsWith("O arquivo de configurações " + QDir::toNativeSeparators(arquivo) +
                                                   " é uma pasta"))
            << r.mensagens.first().toStdString();
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
        EXPECT_FALSE(QFileInfo::exists(programa() + "Database/Kelvaran.db"));
    }
}

// The child of the read-only case: one start on the folder it is given, its
// result printed.
TEST(InicioFilho, DISABLED_Inicia)
{
    const QString pasta = qEnvironmentVariable("KV_INICIO_PASTA");
    ASSERT_FALSE(pasta.isEmpty());
    const TInicio r = inicia(pasta, mrNo);
    std::printf("JANELA=%d\n", r.janela ? 1 : 0);
    std::printf("DOCUMENTOS=%s\n", glbPastaDocumentos.toUtf8().constData());
    for (const QString &m : r.mensagens)
        std::printf("MENSAGEM=%s\n", QString(m).replace('\n', "\\n").toUtf8().constData());
    std::fflush(stdout);
}

// Runs the child on the installation as the user `uid` (none: as this one),
// whose home folder is `casa` (none: the program folder).
TInicio iniciaEmOutroProcesso(const QString &programa, int uid, const QString &casa = QString(),
                              QString *documentos = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = casa.isEmpty() ? programa : casa;
    env.insert("KV_INICIO_PASTA", programa);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + ".config");
    env.remove("XDG_DATA_HOME");
    env.remove("XDG_RUNTIME_DIR");
    p.setProcessEnvironment(env);
    if (uid >= 0)
        p.setChildProcessModifier([uid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid_t(uid)) != 0)
                ::_exit(3);
        });
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=InicioFilho.DISABLED_Inicia", "--gtest_also_run_disabled_tests"});
    TInicio r;
    if (!p.waitForFinished(300000))
        return r;
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << saida.toStdString() << p.readAllStandardError().toStdString();
    for (const QString &l : saida.split('\n')) {
        if (l == "JANELA=1")
            r.janela = true;
        if (l.startsWith("MENSAGEM="))
            r.mensagens << l.mid(9).replace("\\n", "\n");
        if (documentos && l.startsWith("DOCUMENTOS="))
            *documentos = l.mid(11);
    }
    return r;
}

TEST_F(InicioDanificado, PastaDaBaseSomenteLeituraENomeada)
{
    // as root, an unprivileged user runs the program on files it owns
    const int uid = ::geteuid() == 0 ? 65534 : -1;
    const QString banco = compartilhada() + "Kelvaran.db";
    for (const bool arquivoGravavel : {false, true}) {
        SCOPED_TRACE(arquivoGravavel ? "pasta somente leitura" : "pasta e arquivo somente leitura");
        if (uid >= 0) {
            QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            ASSERT_EQ(::chown(QFile::encodeName(raiz).constData(), uid_t(uid), gid_t(uid)), 0);
            while (it.hasNext())
                ASSERT_EQ(::chown(QFile::encodeName(it.next()).constData(), uid_t(uid), gid_t(uid)), 0);
        }
        QFile::setPermissions(banco, arquivoGravavel ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     : QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QFile::setPermissions(compartilhada(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const TSomas antes = somas(raiz);
        const TInicio r = iniciaEmOutroProcesso(programa(), uid);
        QFile::setPermissions(compartilhada(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // the start carries on to the main window, and says why nothing can be saved
        EXPECT_TRUE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        const QString pasta = QDir::toNativeSeparators(QFileInfo(compartilhada()).absolutePath());
        for (const QString &m : r.mensagens) {
            EXPECT_TRUE(m.startsWith("Sem permissão de escrita na pasta " + pasta + ":")) << m.toStdString();
            EXPECT_FALSE(m.contains("Ocorreu o erro")) << m.toStdString();
        }
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
    }
}

// A program folder this user may not write (the program started by another
// user): the installation's settings are read, so its shared database opens;
// what the program writes goes to the user's data folder, and every start
// says so, naming the database it opens.
TEST_F(InicioDanificado, PastaDoProgramaSomenteLeituraLeAsConfiguracoesDaInstalacao)
{
    const int uid = ::geteuid() == 0 ? 65534 : -1;
    const QString casa = raiz + "/casa/";
    ASSERT_TRUE(QDir().mkpath(casa));
    if (uid >= 0) {
        ASSERT_EQ(::chown(QFile::encodeName(raiz).constData(), uid_t(uid), gid_t(uid)), 0);
        QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ASSERT_EQ(::chown(QFile::encodeName(it.next()).constData(), uid_t(uid), gid_t(uid)), 0);
    }
    const auto somenteLeitura = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(programa(), somenteLeitura));
    const TSomas antes = somas(raiz);
    const TInicio primeiro = iniciaEmOutroProcesso(programa(), uid, casa);
    const TInicio segundo = iniciaEmOutroProcesso(programa(), uid, casa);
    QFile::setPermissions(programa(), somenteLeitura | QFileDevice::WriteOwner);

    const QString motivo = "Este usuário não tem permissão de gravação na pasta do programa " +
                           QDir::toNativeSeparators(RemoveBarra(programa())) + ". As configurações deste usuário "
                                                                                "ficam em " + casa;
    const QString banco = "A base de dados é " + QDir::toNativeSeparators(compartilhada() + "Kelvaran.db") +
                          ", indicada em \"ServerName\" no arquivo de configurações " + casa;
    for (const TInicio *r : {&primeiro, &segundo}) {
        EXPECT_TRUE(r->janela);
        ASSERT_EQ(r->mensagens.size(), 1) << r->mensagens.join('|').toStdString();
        const QString aviso = r->mensagens.first();
        EXPECT_TRUE(aviso.startsWith(motivo)) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains("\n\nOs documentos vão para " + casa)) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains("\n\n" + banco)) << aviso.toStdString();
        // the copy made at the first start
        EXPECT_EQ(aviso.contains("Kelvaran.ini (uma cópia das configurações da instalação, feita agora)."),
                  r == &primeiro)
            << aviso.toStdString();
    }

    // nothing written in the installation, no second database made
    for (const QString &m : semTravas(mudancas(antes, somas(raiz)))) {
        EXPECT_TRUE(m.startsWith("nova casa/") || m == "mudou compartilhada/Kelvaran.db") << m.toStdString();
        EXPECT_FALSE(m.endsWith("Kelvaran.db") && m.startsWith("nova")) << m.toStdString();
    }
    TfdmKelvaran dm;
    dm.Conecta("PARADOX", compartilhada());
    EXPECT_EQ(dm.ComandoSelect("select count(*) from Empregdr"), "3");
}

// Two users of one program folder their group shares: the second replaces
// one of its folders with a link to a folder of the first's (his saved grid
// layouts, a folder of his home) and deletes "AppVersion" from the shared
// settings. The first user's next start deleted every "*.ini" of his folder
// through the link (the version change's deletion of the grid layouts), or
// put his documents into his home while naming "<program>/Work": now it
// says which folder is another user's link and where that folder's work goes
// (his own data folder), and opens the installation's settings and
// database; nothing of his folder is touched.
TEST_F(InicioDanificado, PastaQueOutroUsuarioLigouNaoEUsada)
{
    const int uid = ::geteuid() == 0 ? 65534 : -1;
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    const QString casa = raiz + "/casa/";
    const QString meus = casa + "meus/";
    struct Caso
    {
        const char *ligada, *conteudo;
    };
    for (const Caso &c : {Caso{"Perfis", "as colunas escolhidas nas listas das telas"},
                          Caso{"Work", "os documentos (contracheques, recibos, guias, planilhas e arquivos)"}}) {
        SCOPED_TRACE(c.ligada);
        QDir(casa).removeRecursively();
        for (const char *m : {"Empregados.ini", "Grade.ini"})
            kvtest::gravaArquivo(meus + m, "[Grade]\nLargura=10\n");
        // the first user's installation (he made it all)
        QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        ASSERT_EQ(::chown(QFile::encodeName(raiz).constData(), uid_t(uid), gid_t(uid)), 0);
        while (it.hasNext())
            ASSERT_EQ(::lchown(QFile::encodeName(it.next()).constData(), uid_t(uid), gid_t(uid)), 0);
        // the other user's doing
        const QString pasta = programa() + c.ligada;
        QDir(pasta).removeRecursively();
        QFile::remove(pasta);
        ASSERT_EQ(::symlink(QFile::encodeName(RemoveBarra(meus)).constData(), QFile::encodeName(pasta).constData()), 0);
        TIniFile ini(programa() + "Kelvaran.ini");
        ini.DeleteKey("CurrentVersion", "AppVersion");
        ASSERT_TRUE(ini.UpdateFile());
        // (the settings file stays the first user's, writable by him)
        ASSERT_EQ(::chown(QFile::encodeName(programa() + "Kelvaran.ini").constData(), uid_t(uid), gid_t(uid)), 0);
        const TSomas antes = somas(meus);

        QString documentos;
        const TInicio r = iniciaEmOutroProcesso(programa(), uid, casa, &documentos);
        EXPECT_TRUE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        const QString proprio = casa + ".local/share/";
        const QString aviso = "A pasta " + pasta + " é um atalho (link simbólico) criado por outro usuário para " +
                              RemoveBarra(meus) + ": este usuário não grava nem apaga arquivos através dele. Neste "
                                                  "uso do programa, " + c.conteudo + " vão para " + proprio;
        EXPECT_TRUE(r.mensagens[0].startsWith(aviso)) << r.mensagens[0].toStdString();
        EXPECT_TRUE(r.mensagens[0].endsWith("/" + QString(c.ligada) + ".\n\nA base de dados é " +
                                            compartilhada() + "Kelvaran.db, indicada em \"ServerName\" no arquivo "
                                                              "de configurações " + programa() + "Kelvaran.ini."))
            << r.mensagens[0].toStdString();
        // only the folder linked goes elsewhere
        if (qstrcmp(c.ligada, "Work") == 0)
            EXPECT_TRUE(documentos.startsWith(proprio)) << documentos.toStdString();
        else
            EXPECT_EQ(documentos, programa() + "Work/");
        EXPECT_EQ(mudancas(antes, somas(meus)), QStringList());
        QFile::remove(pasta);
        ASSERT_TRUE(QDir().mkpath(pasta));
    }
}

// A full disk at start: the user reads which folder's disk is full and what
// was not done, in Portuguese; a database without its tables never reaches
// the main window; nothing on the disk changes.
TEST_F(InicioDanificado, DiscoCheioDizAPastaENaoAbreBaseSemTabelas)
{
    const QString disco = raiz + "/disco";
    kvtest::DiscoPequeno pequeno(disco);
    if (!pequeno.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    const QString base = disco + "/compartilhada/";
    copiaPasta(compartilhada(), base);
    TIniFile f(programa() + "Kelvaran.ini");
    f.WriteString("CurrentVersion", "ServerName", base);
    ASSERT_TRUE(f.UpdateFile());
    const QString pastaNativa = QDir::toNativeSeparators(QFileInfo(base).absolutePath());

    // an intact database whose start-up repair (an index to make again)
    // cannot be written: said, and the payroll still opens for reading
    {
        SCOPED_TRACE("base intacta, reparo sem espaço");
        {
            TfdmKelvaran dm;
            dm.Conecta("PARADOX", base);
            dm.ComandoExec("drop index idx_Empregdr_Nome");
        }
        pequeno.Enche();
        const TSomas antes = somas(disco);
        const TInicio r = inicia(programa(), mrNo);
        EXPECT_TRUE(r.janela);
        EXPECT_TRUE(std::any_of(r.mensagens.begin(), r.mensagens.end(), [&](const QString &m) {
            return m.startsWith("Não há espaço livre no disco da pasta " + pastaNativa + ":");
        })) << r.mensagens.join("\n|").toStdString();
        for (const QString &m : r.mensagens)
            EXPECT_FALSE(m.contains("Ocorreu o erro") || m.contains("disk is full")) << m.toStdString();
        EXPECT_EQ(semTravas(mudancas(antes, somas(disco))), QStringList());
        pequeno.Esvazia();
    }

    // a database of 0 bytes on a full disk: its tables cannot be made, and
    // the start ends over it, the file as it was
    {
        SCOPED_TRACE("base de 0 bytes");
        kvtest::gravaArquivo(base + "Kelvaran.db", QByteArray());
        pequeno.Enche();
        const TSomas antes = somas(disco);
        const TInicio r = inicia(programa(), mrNo);
        EXPECT_FALSE(r.janela);
        ASSERT_FALSE(r.mensagens.isEmpty());
        EXPECT_TRUE(std::any_of(r.mensagens.begin(), r.mensagens.end(), [&](const QString &m) {
            return m.startsWith("Não há espaço livre no disco da pasta " + pastaNativa + ":");
        })) << r.mensagens.join("\n|").toStdString();
        EXPECT_TRUE(r.mensagens.last().contains("não tem as suas tabelas")) << r.mensagens.last().toStdString();
        for (const QString &m : r.mensagens)
            EXPECT_FALSE(m.contains("Ocorreu o erro") || m.contains("disk is full")) << m.toStdString();
        EXPECT_EQ(semTravas(mudancas(antes, somas(disco))), QStringList());
        EXPECT_EQ(QFileInfo(base + "Kelvaran.db").size(), 0);
        pequeno.Esvazia();
    }
}

// A damaged database file, or a file that is no database: the user reads
// so, and where to restore a backup, not the engine's English; nothing is
// written over it.
TEST_F(InicioDanificado, BancoDanificadoEDitoEmPortuguesComORestauro)
{
    const QString banco = compartilhada() + "Kelvaran.db";
    const QByteArray intacto = kvtest::leArquivo(banco);
    ASSERT_GT(intacto.size(), 8192);
    QByteArray jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    for (int i = 0; i < 30000; ++i)
        jpeg.append(char((i * 7919) >> 3));
    const struct
    {
        const char *nome;
        QByteArray dados;
        bool abre; // the file opens, and the damage is met by a start step
    } casos[] = {
        {"uma foto JPEG", jpeg, false},
        {"o cabeçalho trocado", QByteArray(100, '\x11') + intacto.mid(100), false},
        {"truncado pela metade", intacto.left(intacto.size() / 2), true},
    };
    for (const auto &[nome, dados, abre] : casos) {
        SCOPED_TRACE(nome);
        kvtest::gravaArquivo(banco, dados);
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrNo);
        if (!abre) {
            EXPECT_FALSE(r.janela);
        }
        const QString todas = r.mensagens.join("\n|");
        EXPECT_TRUE(todas.contains("O arquivo " + QDir::toNativeSeparators(QFileInfo(banco).absoluteFilePath()) +
                                   " está danificado ou não é uma base de dados deste programa"))
            << todas.toStdString();
        EXPECT_TRUE(todas.contains("Ferramentas › Backup/Restore")) << todas.toStdString();
        for (const char *ingles : {"malformed", "not a database", "Ocorreu o erro"})
            EXPECT_FALSE(todas.contains(QLatin1String(ingles))) << todas.toStdString();
        EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))), QStringList());
    }
}

// A table lost from a database that had them all (the dependants) is
// damage: the start says which table and what to do, and makes none, so the
// file stays as it was, not a database whose employees have no dependants.
TEST_F(InicioDanificado, TabelaPerdidaEDitaENaoERecriadaVazia)
{
    const QString banco = compartilhada() + "Kelvaran.db";
    {
        TfdmKelvaran dm;
        dm.Conecta("PARADOX", compartilhada());
        dm.ComandoExec("drop table Dependente");
    }
    const TSomas antes = somas(raiz);
    const TInicio r = inicia(programa(), mrNo);
    const QString todas = r.mensagens.join("\n|");
    EXPECT_TRUE(todas.contains("A base de dados no arquivo \"" + QFileInfo(banco).absoluteFilePath() +
                               "\" não tem a tabela Dependente, que já teve: ela está danificada, e não foi alterada. "
                               "Restaure uma cópia de segurança em Ferramentas › Backup/Restore"))
        << todas.toStdString();
    EXPECT_FALSE(todas.contains("Ocorreu o erro")) << todas.toStdString();
    EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))), QStringList());
    TfdmKelvaran dm;
    dm.Conecta("PARADOX", compartilhada());
    EXPECT_FALSE(dm.TabelaExiste("Dependente"));
}

TEST_F(InicioDanificado, TipoDeBaseDesconhecidoNomeiaOArquivoEAChave)
{
    const QString arquivo = programa() + "Kelvaran.ini";
    TIniFile f(arquivo);
    f.WriteString("CurrentVersion", "AliasType", "XPTO123");
    ASSERT_TRUE(f.UpdateFile());
    const TSomas antes = somas(raiz);
    const TInicio r = inicia(programa(), mrNo);
    EXPECT_FALSE(r.janela);
    const QString todas = r.mensagens.join("\n|");
    EXPECT_TRUE(todas.contains("O valor \"XPTO123\" da chave \"AliasType\" (seção [CurrentVersion]) do arquivo de "
                               "configurações " +
                               QDir::toNativeSeparators(arquivo)))
        << todas.toStdString();
    EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))), QStringList());
}


// A process that holds the database it is given for itself (a SQLite
// "BEGIN EXCLUSIVE", as another program or a workstation in the middle of
// its work), says so, and keeps it until its input ends.
TEST(OutroProgramaComABase, DISABLED_MantemBloqueada)
{
    const QByteArray arquivo = qgetenv("KV_BASE_BLOQUEADA");
    ASSERT_FALSE(arquivo.isEmpty());
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(arquivo.constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::printf("BLOQUEADA\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Starts whose settings or database are at hand but cannot be used: a
// settings file that is a link to nothing (a share not mounted), a database
// another program holds, "ServerName" naming the database file instead of
// its folder. Each is one start of the program that says what is wrong and
// what to do, opens no other payroll and changes no file.
TEST_F(InicioDanificado, ConfiguracoesOuBaseForaDeAlcanceSaoDitas)
{
    const QString arquivoIni = programa() + "Kelvaran.ini";
    const QString banco = compartilhada() + "Kelvaran.db";
    const QByteArray iniBom = kvtest::leArquivo(arquivoIni);

    {
        SCOPED_TRACE("Kelvaran.ini é um atalho para nada");
        QFile::remove(arquivoIni);
        ASSERT_TRUE(QFile::link("/nonexistent/x.ini", arquivoIni));
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrYes);
        EXPECT_FALSE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        EXPECT_EQ(r.mensagens.first(), ConfiguracoesInacessiveis(arquivoIni));
        EXPECT_TRUE(r.mensagens.first().startsWith("O arquivo de configurações " +
                                                   QDir::toNativeSeparators(arquivoIni) + " não pode ser lido"))
            << r.mensagens.first().toStdString();
        EXPECT_TRUE(r.mensagens.first().contains("/nonexistent/x.ini"));
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
        EXPECT_TRUE(QFileInfo(arquivoIni).isSymLink());
        QFile::remove(arquivoIni);
        kvtest::gravaArquivo(arquivoIni, iniBom);
    }

    // another user's links, in a program folder the users share: the
    // settings to a file of his, the database to a private one of this
    // user's; the start reads and opens neither, names the link and where
    // it leads, and changes no file
    const auto ligacaoDeOutro = [](const QString &alvo, const QString &nome) {
        ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(nome).constData(), 65534, gid_t(-1)), 0);
    };
    if (::geteuid() == 0) {
        SCOPED_TRACE("Kelvaran.ini é um atalho de outro usuário");
        const QString dele = raiz + "/dele.ini";
        kvtest::gravaArquivo(dele, "[CurrentVersion]\nServerName=" + QFile::encodeName(raiz) + "/outra/\n");
        QFile::remove(arquivoIni);
        ligacaoDeOutro(dele, arquivoIni);
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrYes);
        EXPECT_FALSE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        EXPECT_TRUE(r.mensagens.first().startsWith("O arquivo de configurações " +
                                                   QDir::toNativeSeparators(arquivoIni) +
                                                   " é um atalho (link simbólico) criado por outro usuário para " +
                                                   dele + "."))
            << r.mensagens.first().toStdString();
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
        QFile::remove(arquivoIni);
        kvtest::gravaArquivo(arquivoIni, iniBom);
    }
    if (::geteuid() == 0) {
        SCOPED_TRACE("Kelvaran.db é um atalho de outro usuário");
        const QString particular = raiz + "/particular.db";
        ASSERT_TRUE(QFile::rename(banco, particular));
        ligacaoDeOutro(particular, banco);
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrYes);
        EXPECT_FALSE(r.janela);
        const QString todas = r.mensagens.join("\n|");
        EXPECT_TRUE(todas.contains("o arquivo " + QDir::toNativeSeparators(banco) +
                                   " é um atalho (link simbólico) criado por outro usuário para " + particular))
            << todas.toStdString();
        EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))), QStringList());
        QFile::remove(banco);
        ASSERT_TRUE(QFile::rename(particular, banco));
    }

    {
        SCOPED_TRACE("base bloqueada por outro programa");
        QProcess outro;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KV_BASE_BLOQUEADA", banco);
        outro.setProcessEnvironment(env);
        outro.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=OutroProgramaComABase.DISABLED_MantemBloqueada", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(outro.waitForStarted());
        QByteArray saida;
        while (!saida.contains("BLOQUEADA") && outro.waitForReadyRead(60000))
            saida += outro.readAllStandardOutput();
        ASSERT_TRUE(saida.contains("BLOQUEADA")) << saida.toStdString();
        const TSomas antes = somas(raiz);
        const int espera = EsperaBancoOcupado();
        DefineEsperaBancoOcupado(500);
        const TInicio r = inicia(programa(), mrNo);
        DefineEsperaBancoOcupado(espera);
        const TSomas depois = somas(raiz);
        outro.closeWriteChannel();
        ASSERT_TRUE(outro.waitForFinished(60000));
        EXPECT_FALSE(r.janela);
        const QString todas = r.mensagens.join("\n|");
        EXPECT_TRUE(todas.contains("O arquivo " + QDir::toNativeSeparators(banco) +
                                   " da base de dados está em uso por outro programa ou por outra estação de trabalho"))
            << todas.toStdString();
        EXPECT_TRUE(todas.contains("Feche esse programa")) << todas.toStdString();
        for (const char *ingles : {"locked", "Ocorreu o erro", "Não foi possível abrir"})
            EXPECT_FALSE(todas.contains(QLatin1String(ingles))) << todas.toStdString();
        EXPECT_EQ(semTravas(mudancas(antes, depois)), QStringList());
    }

    {
        SCOPED_TRACE("ServerName indica o arquivo da base");
        TIniFile f(arquivoIni);
        f.WriteString("CurrentVersion", "ServerName", banco);
        ASSERT_TRUE(f.UpdateFile());
        const TSomas antes = somas(raiz);
        const TInicio r = inicia(programa(), mrNo);
        EXPECT_FALSE(r.janela);
        const QString todas = r.mensagens.join("\n|");
        EXPECT_TRUE(todas.contains("A pasta da base de dados indicada, " + QDir::toNativeSeparators(banco) +
                                   ", é um arquivo, não uma pasta."))
            << todas.toStdString();
        EXPECT_TRUE(todas.contains("\"ServerName\" (seção [CurrentVersion]) do arquivo de configurações " +
                                   QDir::toNativeSeparators(arquivoIni)))
            << todas.toStdString();
        EXPECT_TRUE(todas.contains("(" + QDir::toNativeSeparators(QFileInfo(banco).absolutePath()) + ")"))
            << todas.toStdString();
        EXPECT_FALSE(todas.contains("Kelvaran.db/Kelvaran.db")) << todas.toStdString();
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
    }
}

} // namespace

// Settings another user wrote last that name a database outside the program
// folder. B (user 65534 here) writes "ServerName" into the shared settings:
// a database his group may read is the office's, and the start opens it,
// naming it and who wrote the settings; a private one of this user's (0600,
// or of another group) is opened only when he says so, the question naming
// the settings, B and the database; "Não" ends the start with nothing
// changed. The same settings written by this user open it without a word.
TEST_F(InicioDanificado, BaseIndicadaPorOutroUsuarioForaDoEscritorioPergunta)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem outro usuário para gravar as configurações (o teste não roda como root)";
    const QString ini = programa() + "Kelvaran.ini";
    const QString banco = compartilhada() + "Kelvaran.db";
    const QString nomeB = QString::fromLocal8Bit(::getpwuid(65534) ? ::getpwuid(65534)->pw_name : "65534");
    struct Caso
    {
        const char *nome;
        uid_t dono;           // of the settings
        mode_t modo;          // of the database
        int resposta;
        bool pergunta, janela, aviso;
    } const casos[] = {
        {"gravadas por este usuário, base particular", 0, 0600, mrNo, false, true, false},
        {"gravadas por B, base do grupo", 65534, 0640, mrNo, false, true, true},
        {"gravadas por B, base particular, Não", 65534, 0600, mrNo, true, false, true},
        {"gravadas por B, base particular, Sim", 65534, 0600, mrYes, true, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(::chown(QFile::encodeName(ini).constData(), c.dono, c.dono), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(banco).constData(), c.modo), 0);
        const TSomas antes = somas(compartilhada());
        const TInicio r = inicia(programa(), c.resposta);
        EXPECT_EQ(r.janela, c.janela) << r.mensagens.join('|').toStdString();
        const QString pergunta =
            "O arquivo de configurações " + ini + ", gravado por último pelo usuário " + nomeB +
            ", indica em \"ServerName\" a base de dados " + banco + ". Ela fica fora da pasta do programa " +
            RemoveBarra(programa()) + " e não pode ser lida pelo grupo root, a quem essa pasta pertence: não é a base "
                                      "de dados do escritório";
        const QString aviso = "A base de dados é " + banco + ", indicada em \"ServerName\" no arquivo de "
                              "configurações " + ini + ", gravado por último pelo usuário " + nomeB + ".";
        EXPECT_EQ(r.mensagens.filter(pergunta).size(), c.pergunta ? 1 : 0) << r.mensagens.join('|').toStdString();
        EXPECT_EQ(r.mensagens.filter(aviso).size(), c.aviso ? 1 : 0) << r.mensagens.join('|').toStdString();
        if (!c.janela)
            EXPECT_EQ(mudancas(antes, somas(compartilhada())), QStringList());
        if (!c.aviso)
            EXPECT_EQ(r.mensagens, QStringList());
    }
}

// A second installation of a user who had his data folder from the first
// one (a start whose program folder he could not use): each installation
// has its own, so the second opens its own database, and a stray file of
// another user in the program folder that the program never reads ("zz.ini",
// another user's link) leaves the start in the program folder. Before, the
// second installation opened the first one's database (its "Database" named
// by the settings of the one data folder) and wrote into its Work; "zz.ini"
// moved the settings to the data folder.
TEST_F(InicioDanificado, CadaInstalacaoTemASuaPastaDeDados)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem outro usuário para plantar os atalhos (o teste não roda como root)";
    QTemporaryDir dados;
    const kvtest::PastaDadosUsuario usa(dados.path());
    const auto ligaDeOutro = [](const QString &alvo, const QString &nome) {
        ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(nome).constData(), 65534, 65534), 0);
    };
    // two installations of their own database (no ServerName)
    const QString primeira = raiz + "/primeira/", segunda = raiz + "/segunda/";
    for (const QString &p : {primeira, segunda}) {
        kvtest::gravaArquivo(p + "Kelvaran.ini", "[Internet]\nVerificarVersao=0\n");
        ASSERT_TRUE(inicia(p, mrNo).janela);
        ASSERT_TRUE(QFileInfo(p + "Database/Kelvaran.db").isFile());
    }
    // a stray file the program never reads: the start stays in the folder
    ligaDeOutro(raiz + "/nada", segunda + "zz.ini");
    {
        const TInicio r = inicia(segunda, mrNo);
        EXPECT_TRUE(r.janela);
        EXPECT_EQ(r.mensagens, QStringList());
    }
    // a file the program writes there made another user's link: each
    // installation goes to a data folder of its own
    QStringList pastas;
    for (const QString &p : {primeira, segunda}) {
        ligaDeOutro(raiz + "/nada", p + "KelvaranFormState.ini");
        const TInicio r = inicia(p, mrNo);
        EXPECT_TRUE(r.janela);
        ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join('|').toStdString();
        EXPECT_TRUE(r.mensagens[0].contains("A base de dados é " + p + "Database/Kelvaran.db, indicada em "
                                            "\"ServerName\""))
            << r.mensagens[0].toStdString();
        DefinePastaPrograma(p);
        pastas << PastaPrograma();
        DefinePastaPrograma(QString());
        EXPECT_TRUE(pastas.last().startsWith(dados.path() + "/")) << pastas.last().toStdString();
        EXPECT_TRUE(r.mensagens[0].contains("Os documentos vão para " + pastas.last() + "Work"))
            << r.mensagens[0].toStdString();
    }
    EXPECT_NE(pastas[0], pastas[1]);
}
