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
#include <QStandardPaths>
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

// Files written in one batch (one sync for all): each is on disk whole
// under its name once the batch is concluded, and none before; on a disk
// that fills halfway through the batch, those that do not fit fail with the
// cause and leave nothing, not even a temporary file, and an older file of
// the name keeps what it held. A file prepared and dropped before its batch
// is concluded leaves nothing either.
TEST(GravacaoArquivos, LoteComUmaSincronizacaoInteiroOuNada)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/disco";
    DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    const QString antigo = pasta + "/2024_12_Espelho_DAE_Decimo_Empregada4.pdf";
    gravaArquivo(antigo, "%PDF antigo");
    {
        std::vector<TArquivoPreparado> largado;
        largado.push_back(TArquivoPreparado::Prepara(antigo, "%PDF largado"));
        EXPECT_EQ(largado.back().Falha(), QString());
    }
    EXPECT_EQ(leArquivo(antigo), "%PDF antigo");
    EXPECT_EQ(arquivos(pasta), QStringList({QFileInfo(antigo).fileName()}));

    // 48 KiB free: the first two files of 20000 bytes fit, the third and the
    // fourth (the older file's name among them) do not
    disco.Enche(48 * 1024);
    std::vector<TArquivoPreparado> lote;
    QStringList nomes;
    for (int i = 1; i <= 4; ++i) {
        nomes << (i == 4 ? antigo : pasta + QStringLiteral("/2024_12_Espelho_DAE_Decimo_Empregada%1.pdf").arg(i));
        lote.push_back(TArquivoPreparado::Prepara(nomes.back(), QByteArray(20000, char('0' + i))));
        // named only once the batch is concluded
        EXPECT_EQ(leArquivo(nomes.back()), i == 4 ? "%PDF antigo" : "");
    }
    const QStringList falhas = ConcluiArquivos(lote);
    ASSERT_EQ(falhas.size(), 4);
    const QString causa = "não há espaço livre no disco da pasta " + pasta;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        if (i < 2) {
            EXPECT_EQ(falhas[i], QString());
            EXPECT_EQ(leArquivo(nomes[i]), QByteArray(20000, char('1' + i)));
        } else {
            EXPECT_TRUE(falhas[i].startsWith(causa)) << falhas[i].toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(nomes[2]));
    EXPECT_EQ(leArquivo(antigo), "%PDF antigo");
    EXPECT_EQ(arquivos(pasta), QStringList({QFileInfo(nomes[0]).fileName(), QFileInfo(nomes[1]).fileName(),
                                            QFileInfo(antigo).fileName()}));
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
// installation KV_INSTALACAO, the notice of the start, the settings written
// and where the documents and backups go.
TEST(GravacaoArquivosOutroUsuario, DISABLED_Grava)
{
    if (qEnvironmentVariable("KV_PASTA").isEmpty() || qEnvironmentVariable("KV_INSTALACAO").isEmpty())
        GTEST_SKIP() << "só como outro usuário, de GravacaoArquivos.PastasDeOutroUsuario";
    imprime("FALHA", GravaArquivoInteiro(qEnvironmentVariable("KV_PASTA") + "/doc.pdf", "%PDF-1.4"));
    const QString instalacao = qEnvironmentVariable("KV_INSTALACAO");
    DefinePastaPrograma(instalacao);
    imprime("SEM", SemGravacaoNaPasta(instalacao));
    imprime("PROGRAMA", PastaPrograma());
    // (the data folder of this installation)
    imprime("DADOS", PastaDadosInstalacao());
    // (settings an earlier version copied, as they were)
    if (qEnvironmentVariableIsSet("KV_COPIA_ANTERIOR") && QDir().mkpath(PastaPrograma()))
        QFile::copy(instalacao + "/Kelvaran.ini", PastaPrograma() + "Kelvaran.ini");
    imprime("AVISO", AvisoInicioForaDaPasta(AdotaConfiguracoesInstalacao()));
    QString falha;
    imprime("CONFIGURACOES", GravaConfiguracoes(&falha) ? "gravadas em " + glbArquivoIni : falha);
    imprime("CONFIGURADA", TIniFile(glbArquivoIni).ReadString("Preferences", "PastaDocumentos", QString()));
    for (const auto &[nome, pasta, arquivo] : {std::tuple{"DOCUMENTOS", glbPastaDocumentos, "doc.pdf"},
                                               std::tuple{"COPIAS", glbPastaBackup, "copia.zip"}})
        imprime(nome, GravaArquivoInteiro(pasta + arquivo, "%PDF-1.4").isEmpty() ? "gravados em " + pasta
                                                                                 : "falha em " + pasta);
    DefinePastaPrograma(QString());
}

// Another user of the machine: a folder it may not write is named with what
// to do, and nothing is left in it. In an installation whose folders the
// first user made (0755), only the work of those folders goes to the
// second's own data folder: his settings and his database stay the
// installation's, the start says which folders and where their work goes,
// and the settings written keep naming the installation's folders. One
// whose settings files (0644) or whose folder itself he may not write has
// his settings in his data folder (a copy of the installation's, made then),
// and the start says so at every start, with where the documents and
// backups go; a folder the settings name that he may not write is his own's
// there too. One he may write all of is his program folder, and the start
// says nothing.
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
    const auto modos = [&](int programa, int pastas, int configuracoes) {
        QFile::setPermissions(instalacao, QFileDevice::Permissions(programa));
        for (const QString &s : subpastas)
            QFile::setPermissions(instalacao + "/" + s, QFileDevice::Permissions(pastas));
        QFile::setPermissions(instalacao + "/Kelvaran.ini", QFileDevice::Permissions(0x6666));
        QFile::setPermissions(instalacao + "/KelvaranFormState.ini", QFileDevice::Permissions(configuracoes));
    };
    const QString documentos = "os documentos (contracheques, recibos, guias, planilhas e arquivos)";
    const QString copias = "as cópias de segurança";
    struct Caso
    {
        const char *nome;
        int programa, pastas, configuracoes;
        bool anterior; // his settings copied by an earlier version
    };
    const Caso casos[] = {
        {"subpastas 0755 do primeiro usuário", 0x7777, 0x7755, 0x6666, false},
        {"arquivo de configurações 0644 do primeiro usuário", 0x7777, 0x7777, 0x6644, false},
        {"tudo gravável", 0x7777, 0x7777, 0x6666, false},
        {"pasta do programa 0755, configurações copiadas por uma versão anterior", 0x7755, 0x7755, 0x6666, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        modos(c.programa, c.pastas, c.configuracoes);
        QStringList ambiente = {"KV_PASTA=" + pasta, "KV_INSTALACAO=" + instalacao};
        if (c.anterior)
            ambiente << "KV_COPIA_ANTERIOR=1";
        const QString saida = ExecutaTesteComo(uid, "GravacaoArquivosOutroUsuario.DISABLED_Grava", ambiente);
        EXPECT_EQ(valor(saida, "FALHA"), "este usuário não tem permissão de gravação na pasta " + pasta +
                                             ". Peça a quem administra o computador permissão de gravação nessa "
                                             "pasta e tente novamente.");
        EXPECT_EQ(arquivos(pasta), QStringList());
        const QString programa = valor(saida, "PROGRAMA"), dados = valor(saida, "DADOS");
        const QString i = instalacao + "/";
        const auto semPermissao = [](const QString &p) {
            return "Este usuário não tem permissão de gravação na pasta " + p + ".";
        };
        const auto movida = [&](const QString &sub, const QString &conteudo) {
            return semPermissao(i + sub) + " Neste uso do programa, " + conteudo + " vão para " + dados + sub + ".";
        };
        // the folders the documents and backups went to
        QString pastaDocumentos = i, pastaCopias = i;
        if (qstrcmp(c.nome, "subpastas 0755 do primeiro usuário") == 0) {
            EXPECT_EQ(valor(saida, "SEM"), QString());
            EXPECT_EQ(programa, i);
            EXPECT_EQ(valor(saida, "AVISO"),
                      QStringList({movida("Backup", copias),
                                   movida("Perfis", "as colunas escolhidas nas listas das telas"),
                                   movida("Reports", "os relatórios"),
                                   movida("Temp", "os arquivos temporários e os que esperam importação"),
                                   movida("Work", documentos),
                                   "A base de dados é " + i + "Database/Kelvaran.db, na pasta Database de " +
                                       instalacao + "."})
                          .join("\n\n"));
            pastaDocumentos = pastaCopias = dados;
        } else if (qstrcmp(c.nome, "arquivo de configurações 0644 do primeiro usuário") == 0) {
            EXPECT_EQ(valor(saida, "SEM"), i + "KelvaranFormState.ini");
            EXPECT_EQ(programa, dados);
            EXPECT_EQ(valor(saida, "AVISO"),
                      "Este usuário não tem permissão de gravação no arquivo " + i +
                          "KelvaranFormState.ini, dentro da pasta do programa " + instalacao +
                          ". As configurações deste usuário ficam em " + dados +
                          "Kelvaran.ini (uma cópia das configurações da instalação, feita agora).\n\nOs documentos "
                          "vão para " + i + "Work, as cópias de segurança para " + i +
                          "Backup e os arquivos temporários para " + dados + "Temp.\n\nA base de dados é " + dados +
                          "Database/Kelvaran.db, na pasta Database de " + RemoveBarra(dados) + ".");
        } else if (qstrcmp(c.nome, "tudo gravável") == 0) {
            EXPECT_EQ(valor(saida, "SEM"), QString());
            EXPECT_EQ(programa, i);
            EXPECT_EQ(valor(saida, "AVISO"), QString());
        } else {
            EXPECT_EQ(valor(saida, "SEM"), instalacao);
            EXPECT_EQ(programa, dados);
            EXPECT_EQ(valor(saida, "AVISO"),
                      QStringList({"Este usuário não tem permissão de gravação na pasta do programa " + instalacao +
                                       ". As configurações deste usuário ficam em " + dados + "Kelvaran.ini.",
                                   movida("Work", documentos), movida("Backup", copias),
                                   "Os documentos vão para " + dados + "Work, as cópias de segurança para " + dados +
                                       "Backup e os arquivos temporários para " + dados + "Temp.",
                                   "A base de dados é " + dados + "Database/Kelvaran.db, na pasta Database de " +
                                       RemoveBarra(dados) + "."})
                          .join("\n\n"));
            pastaDocumentos = pastaCopias = dados;
        }
        EXPECT_EQ(valor(saida, "CONFIGURACOES"), "gravadas em " + programa + "Kelvaran.ini");
        // the settings keep the folder they named, for the users who may write it
        EXPECT_EQ(valor(saida, "CONFIGURADA"), i + "Work/");
        // where the start said
        EXPECT_EQ(valor(saida, "DOCUMENTOS"), "gravados em " + pastaDocumentos + "Work/");
        EXPECT_EQ(valor(saida, "COPIAS"), "gravados em " + pastaCopias + "Backup/");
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
// saved grid layouts, his documents): only that folder's work goes to his
// own data folder, and the start says which folder, why and where its work
// goes; his settings and his database stay the installation's. A database
// folder made such a link is no folder any work goes to instead: the start
// names it (the database is not opened). Nothing is deleted through the link
// (the version change's deletion of "*.ini" took every file of his folder),
// and the link's folder counts as none of the program's.
TEST(GravacaoArquivos, PastaQueOutroUsuarioLigouNaoEUsada)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    struct Caso
    {
        const char *ligada;      // the folder made a link
        const char *configurado; // the settings key that names it, when it is one they name
        const char *propria;     // the folder of his data folder that takes its work
        const char *conteudo;
    };
    const Caso casos[] = {
        {"Perfis", nullptr, "Perfis", "as colunas escolhidas nas listas das telas"},
        {"Work", nullptr, "Work", "os documentos (contracheques, recibos, guias, planilhas e arquivos)"},
        {"Temp", nullptr, "Temp", "os arquivos temporários e os que esperam importação"},
        {"Reports", nullptr, "Reports", "os relatórios"},
        {"Backup", nullptr, "Backup", "as cópias de segurança"},
        {"Database", nullptr, nullptr, nullptr},
        {"documentos", "PastaDocumentos", "Work",
         "os documentos (contracheques, recibos, guias, planilhas e arquivos)"},
        {"copias", "PastaBackup", "Backup", "as cópias de segurança"},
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
        const QString i = instalacao.path() + "/";
        EXPECT_EQ(SemGravacaoNaPasta(i), QString());
        EXPECT_EQ(PastaPrograma(), i);
        const QString aviso = AvisoInicioForaDaPasta(AdotaConfiguracoesInstalacao());
        const QString banco = "A base de dados é " + i + "Database/Kelvaran.db, na pasta Database de " +
                              instalacao.path() + ".";
        const QString propria = PastaDadosInstalacao() + c.propria;
        if (c.propria)
            EXPECT_EQ(aviso, "A pasta " + ligada + " é um atalho (link simbólico) criado por outro usuário para " +
                                 casa.path() + ": este usuário não grava nem apaga arquivos através dele. Neste uso "
                                               "do programa, " + c.conteudo + " vão para " + propria + ".\n\n" +
                                 banco);
        else
            EXPECT_EQ(aviso, QString());
        EXPECT_FALSE(QFileInfo::exists(PastaDadosInstalacao() + "Kelvaran.ini"));
        // his settings and his database stay where they were
        EXPECT_EQ(glbArquivoIni, i + "Kelvaran.ini");
        EXPECT_EQ(glbPastaBaseDados, i + "Database/");
        for (const QString &pasta : {glbPastaBackup, glbPastaPerfis, glbPastaRelatorios, glbPastaTemp,
                                     glbPastaDocumentos})
            EXPECT_FALSE(pasta.startsWith(ligada)) << pasta.toStdString();
        // the settings written name the folder they named
        ASSERT_TRUE(GravaConfiguracoes());
        if (c.configurado)
            EXPECT_EQ(TIniFile(glbArquivoIni).ReadString("Preferences", c.configurado, QString()), ligada + "/");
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

// A work folder another user replaces by a link while the program is open:
// its work does not go elsewhere without a word; every writer names the
// folder and writes nothing there, nor anywhere else.
TEST(GravacaoArquivos, PastaTrocadaComOProgramaAberto)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    QTemporaryDir instalacao, casa, dados;
    PastaDadosUsuario pastaDados(dados.path());
    for (const char *sub : {"Work", "Temp", "Perfis", "Reports", "Backup", "Database"})
        ASSERT_TRUE(QDir(instalacao.path()).mkdir(sub));
    DefinePastaPrograma(instalacao.path());
    EXPECT_EQ(AvisoInicioForaDaPasta(AdotaConfiguracoesInstalacao()), QString());
    const QString work = instalacao.filePath("Work");
    ASSERT_TRUE(QDir(work).removeRecursively());
    ligacaoDe(uid, casa.path(), work);
    // the next command reads the settings again: the folder stays as named
    LeConfiguracoes();
    EXPECT_EQ(glbPastaDocumentos, work + "/");
    EXPECT_EQ(glbArquivoIni, instalacao.filePath("Kelvaran.ini"));
    EXPECT_EQ(GravaArquivoInteiro(glbPastaDocumentos + "doc.pdf", "%PDF-1.4"),
              "a pasta " + work + " é um atalho (link simbólico) criado por outro usuário para " + casa.path() +
                  " (ela foi trocada por esse atalho depois que o programa foi aberto, ou foi indicada assim): este "
                  "usuário não grava arquivos através dele, e nada foi gravado. Feche o programa e abra-o novamente; "
                  "ao iniciar, ele diz onde passa a gravar.");
    EXPECT_EQ(QDir(casa.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(QDir(dados.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    DefinePastaPrograma(QString());
}

// Settings of this user's own (in his data folder, the installation being
// one he does not work in) that name folders another user made links: at
// each start their work goes to his own folders, and the start says which;
// a folder he made a link himself stays as it is; the database folder the
// settings name stays named (its link is refused where it is opened).
TEST(GravacaoArquivos, ConfiguracoesQueNomeiamLigacoesDeOutroUsuario)
{
    const int uid = OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    QTemporaryDir instalacao, dados, compartilhada, casa;
    PastaDadosUsuario pastaDados(dados.path());
    const QString estado = instalacao.filePath("KelvaranFormState.ini");
    gravaArquivo(casa.filePath("estado.ini"), "[FormPadraoState]\n");
    ligacaoDe(uid, casa.filePath("estado.ini"), estado);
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
    EXPECT_FALSE(AdotaConfiguracoesInstalacao());
    const QString esperado =
        "O arquivo " + estado + ", dentro da pasta do programa " + instalacao.path() +
        ", é um atalho (link simbólico) criado por outro usuário para " + casa.filePath("estado.ini") +
        ": este usuário não grava nem apaga arquivos através dele. As configurações deste usuário ficam em " +
        programa + "Kelvaran.ini.\n\nA pasta " + documentos + " é um atalho (link simbólico) criado por outro "
        "usuário para " + casa.path() + ": este usuário não grava nem apaga arquivos através dele. Neste uso do "
        "programa, os documentos (contracheques, recibos, guias, planilhas e arquivos) vão para " + programa +
        "Work.\n\nOs documentos vão para " + programa + "Work, as cópias de segurança para " + copias +
        " e os arquivos temporários para " + programa + "Temp.\n\nA base de dados é " + banco +
        "/Kelvaran.db, indicada em \"ServerName\" no arquivo de configurações " + programa + "Kelvaran.ini.";
    EXPECT_EQ(AvisoInicioForaDaPasta(false), esperado);
    EXPECT_EQ(glbPastaDocumentos, programa + "Work/");
    EXPECT_EQ(glbPastaBaseDados, banco + "/");
    EXPECT_EQ(glbPastaBackup, copias + "/");
    // said at every start
    DefinePastaPrograma(instalacao.path());
    EXPECT_EQ(AvisoInicioForaDaPasta(false), esperado);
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
