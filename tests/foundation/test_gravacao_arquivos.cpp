// Files written whole or not at all, and the cause told: a full disk (a
// small file that only fits in memory, a file larger than the space left, the
// settings file), a folder of another user, and an installation whose
// folders and settings files another user made.
#include "foundation/kvArquivos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/discoPequenoTeste.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kvtest;

namespace {

// The files of a folder, the hidden ones too, but the disk's filling.
QStringList arquivos(const QString &pasta)
{
    QStringList r = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    r.removeAll(QStringLiteral("enchimento"));
    return r;
}

// The value of a line "NOME=valor" a process printed.
QString valor(const QString &saida, const QString &nome)
{
    for (const QString &l : saida.split(QLatin1Char('\n')))
        if (l.startsWith(nome + QLatin1Char('=')))
            return l.mid(nome.size() + 1).replace(QLatin1String("\\n"), QLatin1String("\n"));
    return QStringLiteral("(sem %1) ").arg(nome) + saida;
}

void imprime(const char *nome, QString texto)
{
    std::printf("%s=%s\n", nome, texto.replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8().constData());
    std::fflush(stdout);
}

// A file that does not fit on the disk leaves nothing under its name, nor a
// temporary file beside it, whether its bytes went to the disk at once or
// waited in memory for the end (a small file on a full disk: QSaveFile put
// it in place empty); one that fits is written whole. The settings file on
// a full disk keeps what it held. Each failure names the folder and the
// space left.
TEST(GravacaoArquivos, DiscoCheioNaoDeixaArquivoCurtoNemVazio)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/disco";
    DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    const QString ini = pasta + "/Kelvaran.ini";
    const QByteArray configuracoes = "[Preferences]\nTheme=Windows\n";
    gravaArquivo(ini, configuracoes);
    const QString causa = "não há espaço livre no disco da pasta " + pasta + " (espaço livre nesse disco: ";
    struct Caso
    {
        const char *nome;
        qint64 livre;
        qsizetype tamanho;
        bool cabe;
    };
    const Caso casos[] = {
        {"arquivo pequeno num disco cheio", 0, 1000, false},
        {"arquivo maior que o espaço livre", 48 * 1024, 60000, false},
        {"arquivo menor que o espaço livre", 48 * 1024, 20000, true},
    };
    const QString arquivo = pasta + "/2024_03_ContrachequeGeral_Salario_Empregada1.pdf";
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(arquivo);
        disco.Esvazia();
        disco.Enche(c.livre);
        const QByteArray dados(c.tamanho, 'k');
        const QString falha = GravaArquivoInteiro(arquivo, dados);
        if (c.cabe) {
            EXPECT_EQ(falha, QString());
            EXPECT_EQ(leArquivo(arquivo), dados);
            EXPECT_EQ(arquivos(pasta), QStringList({QFileInfo(arquivo).fileName(), "Kelvaran.ini"}));
        } else {
            EXPECT_TRUE(falha.startsWith(causa)) << falha.toStdString();
            EXPECT_TRUE(falha.endsWith("). Libere espaço nesse disco e tente novamente.")) << falha.toStdString();
            EXPECT_FALSE(QFileInfo::exists(arquivo));
            EXPECT_EQ(arquivos(pasta), QStringList({"Kelvaran.ini"}));
        }
    }

    QFile::remove(arquivo);
    disco.Esvazia();
    disco.Enche();
    TIniFile f(ini);
    f.WriteString("Preferences", "Theme", "Cinza");
    EXPECT_FALSE(f.UpdateFile());
    EXPECT_TRUE(f.Falha().startsWith(causa)) << f.Falha().toStdString();
    EXPECT_EQ(leArquivo(ini), configuracoes);
    EXPECT_EQ(arquivos(pasta), QStringList({"Kelvaran.ini"}));
    disco.Esvazia();
    EXPECT_TRUE(f.UpdateFile()) << f.Falha().toStdString();
    EXPECT_EQ(f.Falha(), QString());
    EXPECT_EQ(leArquivo(ini), "[Preferences]\nTheme=Cinza\n");
}

// A document's name in a folder the users share, turned by another user
// into a link to a file of this user's (his keys, his login script): the
// document replaces the link, and the file it pointed to keeps its content
// and mode. A link of this user's own is followed, as before.
TEST(GravacaoArquivos, LigacaoDeOutroUsuarioNaoEhSeguida)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    QTemporaryDir pasta, casa;
    const QString meu = casa.filePath("authorized_keys");
    gravaArquivo(meu, "chave");
    ASSERT_EQ(::chmod(QFile::encodeName(meu).constData(), 0600), 0);
    const QString documento = pasta.filePath("doc.pdf");
    ASSERT_EQ(::symlink(QFile::encodeName(meu).constData(), QFile::encodeName(documento).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(documento).constData(), uid_t(uid), gid_t(-1)), 0);

    EXPECT_EQ(GravaArquivoInteiro(documento, "%PDF-1.4"), QString());
    EXPECT_EQ(leArquivo(meu), "chave");
    EXPECT_EQ(QFileInfo(meu).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_FALSE(QFileInfo(documento).isSymLink());
    EXPECT_EQ(leArquivo(documento), "%PDF-1.4");

    const QString proprio = pasta.filePath("Kelvaran.ini");
    ASSERT_EQ(::symlink(QFile::encodeName(meu).constData(), QFile::encodeName(proprio).constData()), 0);
    EXPECT_EQ(GravaArquivoInteiro(proprio, "novo"), QString());
    EXPECT_TRUE(QFileInfo(proprio).isSymLink());
    EXPECT_EQ(leArquivo(meu), "novo");
}

// Run as another user (GravacaoArquivos.PastasDeOutroUsuario): a file
// written into KV_PASTA, then the program folder chosen for the
// installation KV_INSTALACAO, the notice of the start and the settings
// written there.
TEST(GravacaoArquivosOutroUsuario, DISABLED_Grava)
{
    if (qEnvironmentVariable("KV_PASTA").isEmpty() || qEnvironmentVariable("KV_INSTALACAO").isEmpty())
        GTEST_SKIP() << "só como outro usuário, de GravacaoArquivos.PastasDeOutroUsuario";
    imprime("FALHA", GravaArquivoInteiro(qEnvironmentVariable("KV_PASTA") + "/doc.pdf", "%PDF-1.4"));
    const QString instalacao = qEnvironmentVariable("KV_INSTALACAO");
    DefinePastaPrograma(instalacao);
    imprime("SEM", SemGravacaoNaPasta(instalacao));
    imprime("PROGRAMA", PastaPrograma());
    imprime("AVISO", AdotaConfiguracoesInstalacao());
    CriaPastas();
    QString falha;
    imprime("CONFIGURACOES", GravaConfiguracoes(&falha) ? "gravadas em " + glbArquivoIni : falha);
    imprime("DOCUMENTOS", GravaArquivoInteiro(glbPastaDocumentos + "doc.pdf", "%PDF-1.4").isEmpty()
                              ? "gravados em " + glbPastaDocumentos
                              : QStringLiteral("falha"));
    DefinePastaPrograma(QString());
}

// Another user of the machine: a folder it may not write is named with what
// to do, and nothing is left in it. An installation whose folders or
// settings files the first user made (0755, 0644) is, for the second, one
// it may not write: its settings, documents and backups go to its own data
// folder, and the start says why; one it may write all of is its program
// folder.
TEST(GravacaoArquivos, PastasDeOutroUsuario)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    QTemporaryDir raiz;
    QFile::setPermissions(raiz.path(), QFileDevice::Permissions(0x7755));
    const QString pasta = raiz.path() + "/documentos";
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile::setPermissions(pasta, QFileDevice::Permissions(0x7755));
    const QString instalacao = raiz.path() + "/instalacao";
    const QStringList subpastas = {"Work", "Temp", "Perfis", "Reports", "Backup"};
    for (const QString &s : subpastas)
        ASSERT_TRUE(QDir().mkpath(instalacao + "/" + s));
    gravaArquivo(instalacao + "/Kelvaran.ini", "[Preferences]\nTheme=Windows\n");
    gravaArquivo(instalacao + "/KelvaranFormState.ini", "[FormPadraoState]\nWindowState=wsNormal\n");
    // every user may write the installation folder itself, as a folder
    // shared by a group is
    QFile::setPermissions(instalacao, QFileDevice::Permissions(0x7777));
    const auto modos = [&](int pastas, int configuracoes) {
        for (const QString &s : subpastas)
            QFile::setPermissions(instalacao + "/" + s, QFileDevice::Permissions(pastas));
        QFile::setPermissions(instalacao + "/Kelvaran.ini", QFileDevice::Permissions(0x6666));
        QFile::setPermissions(instalacao + "/KelvaranFormState.ini", QFileDevice::Permissions(configuracoes));
    };
    const QString depois = " As configurações, os documentos e as cópias de segurança deste usuário ficam em ";
    struct Caso
    {
        const char *nome;
        int pastas, configuracoes;
        QString sem; // empty: the installation is the program folder
    };
    const Caso casos[] = {
        {"subpastas 0755 do primeiro usuário", 0x7755, 0x6666, instalacao + "/Work"},
        {"arquivo de configurações 0644 do primeiro usuário", 0x7777, 0x6644, instalacao + "/KelvaranFormState.ini"},
        {"tudo gravável", 0x7777, 0x6666, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        modos(c.pastas, c.configuracoes);
        const QString saida = ExecutaTesteComo(uid, "GravacaoArquivosOutroUsuario.DISABLED_Grava",
                                               {"KV_PASTA=" + pasta, "KV_INSTALACAO=" + instalacao});
        EXPECT_EQ(valor(saida, "FALHA"), "este usuário não tem permissão de gravação na pasta " + pasta +
                                             ". Peça a quem administra o computador permissão de gravação nessa "
                                             "pasta e tente novamente.");
        EXPECT_EQ(arquivos(pasta), QStringList());
        EXPECT_EQ(valor(saida, "SEM"), c.sem);
        const QString programa = valor(saida, "PROGRAMA");
        if (c.sem.isEmpty()) {
            EXPECT_EQ(programa, instalacao + "/");
            EXPECT_EQ(valor(saida, "AVISO"), QString());
        } else {
            EXPECT_TRUE(programa.contains("/.local/share/")) << programa.toStdString();
            EXPECT_EQ(valor(saida, "AVISO"), "Este usuário não tem permissão de gravação em " + c.sem +
                                                 ", dentro da pasta do programa " + instalacao + "." + depois +
                                                 RemoveBarra(programa) +
                                                 ". As configurações da instalação (" + instalacao +
                                                 "/Kelvaran.ini) foram copiadas para lá.");
        }
        EXPECT_EQ(valor(saida, "CONFIGURACOES"), "gravadas em " + programa + "Kelvaran.ini");
        EXPECT_EQ(valor(saida, "DOCUMENTOS"), "gravados em " + programa + "Work/");
    }
}

} // namespace
