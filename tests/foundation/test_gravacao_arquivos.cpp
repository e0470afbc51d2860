// Files written whole or not at all, and the cause told: a full disk (a
// small file that only fits in memory, a file larger than the space left, the
// settings file), a folder of another user, and an installation whose
// folders and settings files another user made.
#include "foundation/kvArquivos.h"
#include "foundation/kvIni.h"
#include "foundation/kvLigacao.h"
#include "foundation/uGlobal.h"
#include "tests/discoPequenoTeste.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <tuple>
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

// A new file gets the permissions of a new file under the umask, one that
// replaces another keeps the older file's; a reader that opened the older
// file still reads it whole; nothing but the file is left in the folder.
TEST(GravacaoArquivos, NovoOuSubstitutoNumPassoSemSobras)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("2026_11_ContrachequeGeral_Salario_Empregada1.pdf");
    for (const mode_t mascara : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mascara);
        QFile::remove(arquivo);
        const mode_t antes = ::umask(mascara);
        EXPECT_EQ(GravaArquivoInteiro(arquivo, "%PDF novo"), QString());
        ::umask(antes);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mascara);
        EXPECT_EQ(leArquivo(arquivo), "%PDF novo");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0640), 0);
    QFile aberto(arquivo);
    ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
    EXPECT_EQ(GravaArquivoInteiro(arquivo, "%PDF substituto"), QString());
    EXPECT_EQ(aberto.readAll(), "%PDF novo");
    EXPECT_EQ(leArquivo(arquivo), "%PDF substituto");
    EXPECT_EQ(QFileInfo(arquivo).permissions() & 0x0FFF, QFileDevice::Permissions(0x0640));
    EXPECT_EQ(arquivos(pasta.path()), QStringList({QFileInfo(arquivo).fileName()}));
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
    // (settings an earlier version copied, as they were)
    if (qEnvironmentVariableIsSet("KV_COPIA_ANTERIOR") && QDir().mkpath(PastaPrograma()))
        QFile::copy(instalacao + "/Kelvaran.ini", PastaPrograma() + "Kelvaran.ini");
    imprime("AVISO", AdotaConfiguracoesInstalacao());
    imprime("INICIO", AvisoPastasDeOutroUsuario());
    CriaPastas();
    LeConfiguracoes();
    QString falha;
    imprime("CONFIGURACOES", GravaConfiguracoes(&falha) ? "gravadas em " + glbArquivoIni : falha);
    for (const auto &[nome, pasta, arquivo] : {std::tuple{"DOCUMENTOS", glbPastaDocumentos, "doc.pdf"},
                                               std::tuple{"COPIAS", glbPastaBackup, "copia.zip"}})
        imprime(nome, GravaArquivoInteiro(pasta + arquivo, "%PDF-1.4").isEmpty() ? "gravados em " + pasta
                                                                                 : "falha em " + pasta);
    DefinePastaPrograma(QString());
}

// Another user of the machine: a folder it may not write is named with what
// to do, and nothing is left in it. An installation whose folders or
// settings files the first user made (0755, 0644) is, for the second, one
// it may not write: its settings, documents and backups go to its own data
// folder, and the start says why; one it may write all of is its program
// folder. The settings copied for him name the first user's documents and
// backup folders (as the first user's close wrote them): those he may not
// write become his own, so his documents and backups go where the start
// said (they failed in the first user's "Work" and "Backup"); in settings an
// earlier version copied, they become his own at the start, which says so.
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
    gravaArquivo(instalacao + "/Kelvaran.ini", ("[Preferences]\nTheme=Windows\nPastaDocumentos=" + instalacao +
                                               "/Work/\nPastaBackup=" + instalacao + "/Backup/\n")
                                                  .toUtf8());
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
        bool proprias; // the copied settings name his own documents and backup folders
        bool anterior = false; // his settings copied by an earlier version
    };
    const Caso casos[] = {
        {"subpastas 0755 do primeiro usuário", 0x7755, 0x6666, instalacao + "/Work", true},
        {"arquivo de configurações 0644 do primeiro usuário", 0x7777, 0x6644, instalacao + "/KelvaranFormState.ini",
         false},
        {"tudo gravável", 0x7777, 0x6666, QString(), false},
        {"configurações copiadas por uma versão anterior", 0x7755, 0x6666, instalacao + "/Work", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        modos(c.pastas, c.configuracoes);
        QStringList ambiente = {"KV_PASTA=" + pasta, "KV_INSTALACAO=" + instalacao};
        if (c.anterior)
            ambiente << "KV_COPIA_ANTERIOR=1";
        const QString saida = ExecutaTesteComo(uid, "GravacaoArquivosOutroUsuario.DISABLED_Grava", ambiente);
        EXPECT_EQ(valor(saida, "FALHA"), "este usuário não tem permissão de gravação na pasta " + pasta +
                                             ". Peça a quem administra o computador permissão de gravação nessa "
                                             "pasta e tente novamente.");
        EXPECT_EQ(arquivos(pasta), QStringList());
        EXPECT_EQ(valor(saida, "SEM"), c.sem);
        const QString programa = valor(saida, "PROGRAMA");
        const QString trocadas = instalacao + "/Work (agora " + programa + "Work), " + instalacao +
                                 "/Backup (agora " + programa + "Backup).";
        if (c.anterior) {
            EXPECT_TRUE(programa.contains("/.local/share/")) << programa.toStdString();
            EXPECT_EQ(valor(saida, "AVISO"), QString());
            EXPECT_EQ(valor(saida, "INICIO"), "O arquivo de configurações " + programa +
                                                  "Kelvaran.ini indica pastas em que este usuário não tem permissão "
                                                  "de gravação. Passam a ser usadas as pastas deste usuário: " +
                                                  trocadas);
        } else {
            EXPECT_EQ(valor(saida, "INICIO"), QString());
        }
        if (c.sem.isEmpty()) {
            EXPECT_EQ(programa, instalacao + "/");
            EXPECT_EQ(valor(saida, "AVISO"), QString());
        } else if (!c.anterior) {
            EXPECT_TRUE(programa.contains("/.local/share/")) << programa.toStdString();
            const QString proprio = RemoveBarra(programa);
            EXPECT_EQ(valor(saida, "AVISO"),
                      "Este usuário não tem permissão de gravação em " + c.sem + ", dentro da pasta do programa " +
                          instalacao + "." + depois + proprio + ". As configurações da instalação (" + instalacao +
                          "/Kelvaran.ini) foram copiadas para lá." +
                          (c.proprias ? " Nelas, as pastas que este usuário não pode usar passam a ser as suas: " +
                                            trocadas
                                      : QString()));
        }
        EXPECT_EQ(valor(saida, "CONFIGURACOES"), "gravadas em " + programa + "Kelvaran.ini");
        // where the start said, or the installation's folders he may write
        const QString pastas = c.proprias ? programa : instalacao + "/";
        EXPECT_EQ(valor(saida, "DOCUMENTOS"), "gravados em " + pastas + "Work/");
        EXPECT_EQ(valor(saida, "COPIAS"), "gravados em " + pastas + "Backup/");
    }
}


// A link another user made, owned by `uid`, at `nome`, to `alvo`.
void ligacaoDe(int uid, const QString &alvo, const QString &nome)
{
    ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()), 0);
    if (uid >= 0)
        ASSERT_EQ(::lchown(QFile::encodeName(nome).constData(), uid_t(uid), gid_t(-1)), 0);
}

// A folder of the program, or one its settings name, that another user of a
// shared program folder replaced by a link to a folder of this user's (his
// saved grid layouts, his documents): the program folder is none this user
// works in. The start says which folder and why, and his settings,
// documents and backups go to his own data folder, as for a folder he may
// not write; nothing is deleted through the link (the version change's
// deletion of "*.ini" took every file of his folder), and the link's folder
// counts as none of the program's.
TEST(GravacaoArquivos, PastaQueOutroUsuarioLigouNaoEUsada)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    struct Caso
    {
        const char *ligada;      // the folder made a link
        const char *configurado; // the settings key that names it, when it is one they name
    };
    const Caso casos[] = {
        {"Perfis", nullptr}, {"Work", nullptr},     {"Temp", nullptr},
        {"Reports", nullptr}, {"Backup", nullptr},  {"Database", nullptr},
        {"documentos", "PastaDocumentos"}, {"copias", "PastaBackup"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ligada);
        QTemporaryDir instalacao, casa, dados, compartilhada;
        PastaDadosUsuario pastaDados(dados.path());
        // his own files, where the link leads
        const QStringList meus = {"Empregados.ini", "Grade.ini"};
        for (const QString &m : meus)
            gravaArquivo(casa.filePath(m), "[Grade]\nLargura=10\n");
        for (const char *sub : {"Work", "Temp", "Perfis", "Reports", "Backup", "Database"})
            if (qstrcmp(sub, c.ligada) != 0)
                ASSERT_TRUE(QDir(instalacao.path()).mkdir(sub));
        // (a folder the settings name lies elsewhere, in a folder the users share)
        const QString ligada = (c.configurado ? compartilhada : instalacao).filePath(c.ligada);
        ligacaoDe(uid, casa.path(), ligada);
        QByteArray ini = "[Internet]\nVerificarVersao=0\n";
        if (c.configurado)
            ini += "[Preferences]\n" + QByteArray(c.configurado) + "=" + QFile::encodeName(ligada) + "/\n";
        gravaArquivo(instalacao.filePath("Kelvaran.ini"), ini);

        DefinePastaPrograma(instalacao.path());
        EXPECT_EQ(SemGravacaoNaPasta(instalacao.path() + "/"), ligada);
        const QString programa = PastaPrograma();
        EXPECT_TRUE(programa.startsWith(dados.path() + "/")) << programa.toStdString();
        const QString onde = c.configurado ? "indicada nas configurações da instalação (" + instalacao.path() +
                                                 "/Kelvaran.ini)"
                                           : "dentro da pasta do programa " + instalacao.path();
        EXPECT_EQ(AdotaConfiguracoesInstalacao(),
                  "A pasta " + ligada + ", " + onde + ", é um atalho (link simbólico) criado por outro usuário para " +
                      casa.path() + ": este usuário não grava nem apaga arquivos através dele. As configurações, os "
                                    "documentos e as cópias de segurança deste usuário ficam em " +
                      RemoveBarra(programa) + ". As configurações da instalação (" + instalacao.path() +
                      "/Kelvaran.ini) foram copiadas para lá." +
                      (c.configurado ? " Nelas, as pastas que este usuário não pode usar passam a ser as suas: " +
                                           ligada + " (agora " + programa + (c.ligada == QByteArray("documentos")
                                                                                 ? "Work)."
                                                                                 : "Backup).")
                                     : QString()));
        CriaPastas();
        LeConfiguracoes();
        for (const QString &pasta : {glbPastaBaseDados, glbPastaBackup, glbPastaPerfis, glbPastaRelatorios,
                                     glbPastaTemp, glbPastaDocumentos})
            EXPECT_TRUE(pasta.startsWith(programa)) << pasta.toStdString();
        // the version change's deletion, in his own folder; none through the link
        EXPECT_TRUE(ApagaArquivosPasta(glbPastaPerfis, "*.ini"));
        EXPECT_FALSE(ApagaArquivosPasta(ligada, "*.ini"));
        EXPECT_FALSE(ApagaArquivosPasta(ligada + "/", "*.*"));
        EXPECT_FALSE(ApagaArquivo(ligada + "/Grade.ini"));
        EXPECT_FALSE(DentroPastasPrograma(casa.filePath("Grade.ini")));
        EXPECT_EQ(QDir(casa.path()).entryList(QDir::Files, QDir::Name), meus);
        DefinePastaPrograma(QString());
    }
}

// Settings of this user's own (in his data folder, the installation being
// one he does not work in) that name folders another user made links: at
// each start they become his own, and the start says which; a folder he made
// a link himself stays as it is.
TEST(GravacaoArquivos, ConfiguracoesQueNomeiamLigacoesDeOutroUsuario)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    QTemporaryDir instalacao, dados, compartilhada, casa;
    PastaDadosUsuario pastaDados(dados.path());
    ligacaoDe(uid, casa.path(), instalacao.filePath("Perfis"));
    DefinePastaPrograma(instalacao.path());
    const QString programa = PastaPrograma();
    ASSERT_TRUE(programa.startsWith(dados.path() + "/")) << programa.toStdString();
    const QString documentos = compartilhada.filePath("documentos"), copias = compartilhada.filePath("copias"),
                  banco = compartilhada.filePath("banco");
    ligacaoDe(uid, casa.path(), documentos);
    ligacaoDe(uid, casa.path(), banco);
    ligacaoDe(-1, casa.path(), copias);
    gravaArquivo(programa + "Kelvaran.ini", ("[CurrentVersion]\nServerName=" + banco +
                                             "/\n[Preferences]\nPastaDocumentos=" + documentos +
                                             "/\nPastaBackup=" + copias + "/\n")
                                                .toUtf8());
    EXPECT_EQ(AdotaConfiguracoesInstalacao(), QString());
    EXPECT_EQ(AvisoPastasDeOutroUsuario(),
              "O arquivo de configurações " + programa +
                  "Kelvaran.ini indica pastas que são atalhos (links simbólicos) criados por outro usuário, e este "
                  "usuário não grava nem apaga arquivos através deles. Passam a ser usadas as pastas deste usuário: " +
                  documentos + " (agora " + programa + "Work), " + banco + " (agora " + programa + "Database).");
    CriaPastas();
    LeConfiguracoes();
    EXPECT_EQ(glbPastaDocumentos, programa + "Work/");
    EXPECT_EQ(glbPastaBaseDados, programa + "Database/");
    EXPECT_EQ(glbPastaBackup, copias + "/");
    // said once
    EXPECT_EQ(AvisoPastasDeOutroUsuario(), QString());
    DefinePastaPrograma(QString());
}

// The deletion of a folder's files takes only regular files this user owns,
// directly in the real folder: not another user's file, not a link (nor
// what it points to), not a folder. A folder this user made a link himself
// is the folder it points to.
TEST(GravacaoArquivos, ApagaSoArquivosRegularesDoUsuario)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    PastaProgramaTemporaria pasta;
    QTemporaryDir fora, propria;
    CriaPastas();
    gravaArquivo(fora.filePath("chaves.ini"), "k");
    gravaArquivo(glbPastaTemp + "meu.ini", "1");
    gravaArquivo(glbPastaTemp + "dele.ini", "2");
    ASSERT_EQ(::chown(QFile::encodeName(glbPastaTemp + "dele.ini").constData(), uid_t(uid), gid_t(-1)), 0);
    ligacaoDe(-1, fora.filePath("chaves.ini"), glbPastaTemp + "ligacao.ini");
    ASSERT_TRUE(QDir(glbPastaTemp).mkdir("pasta.ini"));
    EXPECT_FALSE(ApagaArquivosPasta(glbPastaTemp, "*.ini"));
    EXPECT_EQ(QDir(glbPastaTemp).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"dele.ini", "ligacao.ini", "pasta.ini"}));
    EXPECT_EQ(leArquivo(fora.filePath("chaves.ini")), "k");

    // his own link: the folder it leads to
    gravaArquivo(propria.filePath("grade.ini"), "g");
    ASSERT_TRUE(QDir(glbPastaPerfis).removeRecursively());
    ligacaoDe(-1, propria.path(), RemoveBarra(glbPastaPerfis));
    EXPECT_TRUE(ApagaArquivosPasta(glbPastaPerfis, "*.ini"));
    EXPECT_EQ(QDir(propria.path()).entryList(QDir::Files), QStringList());
}

} // namespace
