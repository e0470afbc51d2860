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
#include "app/uKelvaran.h"
#include "app/uMain.h"
#include "app/uSplash.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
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
#include <grp.h>
#include <unistd.h>

namespace {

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

struct TInicio
{
    bool janela = false;
    QStringList mensagens;
};

// One start of the program on the program folder `pasta`, in this process,
// the questions answered with `resposta`; everything it made is freed.
TInicio inicia(const QString &pasta, int resposta)
{
    TInicio r;
    DefinePastaPrograma(pasta);
    DefineVerificacaoVersao(nullptr, nullptr);
    DefineRespondedorMensagem([&r, resposta](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
        r.mensagens << texto;
        return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
    });
    TfPadraoDataModule::DefineAvisoFalhaConexao(
        [&r](const QString &mensagem, const QString &detalhe) { r.mensagens << mensagem + "\n" + detalhe; });
    r.janela = IniciaKelvaran();
    delete fMain;
    fMain = nullptr;
    delete fdmRave;
    fdmRave = nullptr;
    delete fdmKelvaran;
    fdmKelvaran = nullptr;
    DefinePassosInicio({});
    TfPadraoDataModule::DefineAvisoFalhaConexao({});
    DefineRespondedorMensagem(nullptr);
    DefinePastaPrograma(QString());
    return r;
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
        const TInicio primeiro = inicia(raiz + "/programa/", mrNo);
        ASSERT_TRUE(primeiro.janela);
        ASSERT_EQ(primeiro.mensagens, QStringList());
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
            ASSERT_EQ(r.mensagens.size(), 1) << r.mensagens.join("\n|").toStdString();
            EXPECT_EQ(r.mensagens.first(), PerguntaConfiguracoesDanificadas(arquivo, arquivo + ".danificado"));
            const TSomas depois = somas(raiz);
            if (resposta == mrNo) {
                // the program ends and nothing changed
                EXPECT_FALSE(r.janela);
                EXPECT_EQ(mudancas(antes, depois), QStringList());
                continue;
            }
            // set aside as it was; the start goes on with the defaults, a new
            // settings file and the database of the program folder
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
        EXPECT_EQ(r.mensagens, QStringList{AvisoBancoNovo(QFileInfo(banco).absoluteFilePath())});
        EXPECT_EQ(semTravas(mudancas(antes, somas(raiz))),
                  QStringList{(apaga ? "nova " : "mudou ") + QString("compartilhada/Kelvaran.db")});
    }
    // the new database is the one found at the next start: nothing is said
    EXPECT_EQ(inicia(programa(), mrNo).mensagens, QStringList());
}

// The child of the read-only case: one start on the folder it is given, its
// result printed.
TEST(InicioFilho, DISABLED_Inicia)
{
    const QString pasta = qEnvironmentVariable("KV_INICIO_PASTA");
    ASSERT_FALSE(pasta.isEmpty());
    const TInicio r = inicia(pasta, mrNo);
    std::printf("JANELA=%d\n", r.janela ? 1 : 0);
    for (const QString &m : r.mensagens)
        std::printf("MENSAGEM=%s\n", QString(m).replace('\n', "\\n").toUtf8().constData());
    std::fflush(stdout);
}

// Runs the child on the installation as the user `uid` (none: as this one).
TInicio iniciaEmOutroProcesso(const QString &programa, int uid)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KV_INICIO_PASTA", programa);
    env.insert("HOME", programa);
    env.insert("XDG_CONFIG_HOME", programa + ".config");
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
        ASSERT_FALSE(r.mensagens.isEmpty());
        const QString pasta = QDir::toNativeSeparators(QFileInfo(compartilhada()).absolutePath());
        for (const QString &m : r.mensagens) {
            EXPECT_TRUE(m.startsWith("Sem permissão de escrita na pasta " + pasta + ":")) << m.toStdString();
            EXPECT_FALSE(m.contains("Ocorreu o erro")) << m.toStdString();
        }
        EXPECT_EQ(mudancas(antes, somas(raiz)), QStringList());
    }
}

} // namespace
