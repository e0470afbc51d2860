#include "foundation/kvArquivos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using kvtest::PastaProgramaTemporaria;

TEST(TIniFile, WindowsSemantics)
{
    PastaProgramaTemporaria pasta;
    const QString arq = pasta.arquivo("a.ini");
    kvtest::gravaArquivo(arq, "; comment\r\n[Sites]\r\nSiteSF = http://x/y?a=b=c \r\nOutra=1\r\n\r\n[Vazia]\r\n");
    TIniFile ini(arq);
    // keys and sections without case, value trimmed and cut only at the first '='
    EXPECT_EQ(ini.ReadString("sites", "Sitesf", "?"), "http://x/y?a=b=c");
    EXPECT_EQ(ini.ReadString("Sites", "Falta", "padrao"), "padrao");
    EXPECT_EQ(ini.ReadInteger("SITES", "outra", 0), 1);
    EXPECT_TRUE(ini.SectionExists("vazia"));
    EXPECT_EQ(ini.ReadSection("Sites"), QStringList({"SiteSF", "Outra"}));

    ini.WriteString("sites", "Nova", "10,00");
    ini.WriteString("Sites", "SITESF", "z");
    ASSERT_TRUE(ini.UpdateFile());
    const QString texto = QString::fromUtf8(kvtest::leArquivo(arq));
    // order and comments kept; a changed key keeps its place and spelling
    EXPECT_EQ(texto, "; comment\n[Sites]\nSiteSF=z\nOutra=1\nNova=10,00\n\n[Vazia]\n");
}

// A section written twice is read as one, the first value of a key given
// twice is the one read, the later line stays in the file when the program
// writes it back, and the start tells which values are not read.
TEST(TIniFile, SecaoRepetidaReunidaEDita)
{
    PastaProgramaTemporaria pasta;
    const QString arq = pasta.arquivo("Kelvaran.ini");
    const struct
    {
        const char *caso, *texto;
        const char *diasBackup, *pasta; // as read
        QString aviso;
    } casos[] = {
        {"sem repetição", "[Preferences]\nDiasBackup=7\n", "7", "", QString()},
        {"seção repetida com chaves novas", "[Preferences]\nTheme=Windows\n[Sites]\nA=1\n[preferences]\nDiasBackup=7\n",
         "7", "",
         QStringLiteral("O arquivo de configurações %1 tem a seção [Preferences] mais de uma vez. O programa lê as "
                        "chaves de todas as repetições como uma seção só.")
             .arg(arq)},
        {"chave repetida", "[Preferences]\nDiasBackup=0\n[Preferences]\nDiasBackup=7\nPastaDocumentos=/docs/\n", "0",
         "/docs/",
         QStringLiteral("O arquivo de configurações %1 tem a seção [Preferences] mais de uma vez. O programa lê as "
                        "chaves de todas as repetições como uma seção só. De uma chave escrita mais de uma vez vale "
                        "o primeiro valor:\n[Preferences] DiasBackup=0 (não DiasBackup=7)\nAs linhas repetidas ficam "
                        "no arquivo como estão; corrija-o se o valor que vale não é o desejado.")
             .arg(arq)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        kvtest::gravaArquivo(arq, c.texto);
        EXPECT_EQ(AvisoSecoesRepetidas(arq), c.aviso);
        TIniFile ini(arq);
        EXPECT_EQ(ini.ReadString("Preferences", "DiasBackup", "?"), c.diasBackup);
        EXPECT_EQ(ini.ReadString("Preferences", "PastaDocumentos", ""), c.pasta);
        // the program writes its settings back (at close): no line is dropped
        ini.WriteString("Preferences", "Ativos", "1");
        ASSERT_TRUE(ini.UpdateFile());
        const QString escrito = QString::fromUtf8(kvtest::leArquivo(arq));
        for (const QString &linha : QString::fromUtf8(c.texto).split('\n', Qt::SkipEmptyParts))
            if (!linha.startsWith('['))
                EXPECT_TRUE(escrito.contains(linha + '\n')) << linha.toStdString() << "\n" << escrito.toStdString();
        TIniFile relido(arq);
        EXPECT_EQ(relido.ReadString("Preferences", "DiasBackup", "?"), c.diasBackup);
        EXPECT_EQ(relido.ReadString("Preferences", "Ativos", ""), "1");
    }
}

TEST(IniRoutines, LeIniGravaIni)
{
    PastaProgramaTemporaria pasta;
    const QString arq = pasta.arquivo("b.ini");
    QString v = "antes";
    LeIni(arq, "S", " ", "d", v);
    EXPECT_EQ(v, "antes"); // blank key: untouched
    LeIni(arq, "S", "K", "d", v);
    EXPECT_EQ(v, "d");
    EXPECT_TRUE(GravaIni(arq, "   ", "K", "x"));
    EXPECT_FALSE(QFileInfo::exists(arq)); // blank section writes nothing
    EXPECT_TRUE(GravaIni(arq, "S", "K", "a=b"));
    LeIni(arq, "s", "k", "d", v);
    EXPECT_EQ(v, "a=b");
}

TEST(IniRoutines, FailedWriteIsReported)
{
    PastaProgramaTemporaria pasta;
    // the folder of the ini file is a plain file: nothing can be written there
    kvtest::gravaArquivo(pasta.arquivo("comum"), "x");
    EXPECT_FALSE(GravaIni(pasta.arquivo("comum/c.ini"), "S", "K", "2"));
    EXPECT_EQ(kvtest::leArquivo(pasta.arquivo("comum")), "x");
}

TEST(Paths, BarsAndSizes)
{
    EXPECT_EQ(IncluiBarra("  /a/b "), "/a/b/");
    EXPECT_EQ(IncluiBarra("/a/b/"), "/a/b/");
    EXPECT_EQ(IncluiBarra(""), "");
    EXPECT_EQ(RemoveBarra("/a/b/ "), "/a/b");

    PastaProgramaTemporaria pasta;
    const QString f = pasta.arquivo("k.bin");
    kvtest::gravaArquivo(f, QByteArray(1025, 'x'));
    EXPECT_EQ(TamanhoArquivo(f, false, true), 2);
    EXPECT_EQ(TamanhoArquivo(f, true, true), 1025);
    EXPECT_EQ(TamanhoArquivo(pasta.arquivo("nada"), true, true), -1);
}

TEST(Paths, NomeArquivoSeguroFicaNaPasta)
{
    const std::pair<QString, QString> casos[] = {
        {"José dos Santos", "José dos Santos"},
        {"../../etc/passwd", "._._etc_passwd"},
        {"ANA/../MARIA", "ANA_._MARIA"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {QStringLiteral("linha\r\nnova\tx") + QChar(0) + QStringLiteral("y"), "linhanovaxy"},
        {"  ...  ", "."},
        {QString(150, 'x'), QString(100, 'x')},
        {"", ""},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(NomeArquivoSeguro(texto), esperado) << texto.toStdString();
}

TEST(Files, DeleteOnlyInsideProgramFolders)
{
    PastaProgramaTemporaria pasta;
    CriaPastas();
    kvtest::gravaArquivo(glbPastaTemp + "a.tmp", "1");
    kvtest::gravaArquivo(glbPastaTemp + "b.tmp", "1");
    kvtest::gravaArquivo(glbPastaTemp + "c.txt", "1");
    EXPECT_TRUE(ApagaArquivosPasta(glbPastaTemp, "*.tmp"));
    EXPECT_FALSE(QFileInfo::exists(glbPastaTemp + "a.tmp"));
    EXPECT_TRUE(QFileInfo::exists(glbPastaTemp + "c.txt"));

    EXPECT_FALSE(ApagaArquivosPasta("/", "*.*"));
    EXPECT_FALSE(ApagaArquivosPasta("/etc", "*.*"));
    EXPECT_FALSE(ApagaArquivosPasta(glbPastaTemp, ""));

    QTemporaryDir fora;
    kvtest::gravaArquivo(fora.path() + "/x.txt", "1");
    EXPECT_FALSE(ApagaArquivo(fora.path() + "/x.txt"));
    EXPECT_TRUE(QFileInfo::exists(fora.path() + "/x.txt"));
    EXPECT_TRUE(ApagaArquivo(glbPastaTemp + "c.txt"));
    EXPECT_FALSE(ApagaArquivo(glbPastaTemp + "../../" + QFileInfo(fora.path()).fileName() + "/x.txt"));
}

TEST(Settings, FirstRunDefaultsPurgeAndRoundTrip)
{
    PastaProgramaTemporaria pasta;
    kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"),
                         "[CurrentVersion]\nDatabaseName=x\nServerName=/dados/kv\n"
                         "[HomePages]\nA=1\n[Internet]\nDesabilitar Acesso=s\n"
                         "[Preferences]\nMainColor=Cinza\nDrawLines=1\n[Sites]\nSiteSF=http://sf\n");
    CriaPastas();
    for (const char *p : {"Database", "Backup", "Help", "Perfis", "Reports", "Temp", "Work"})
        EXPECT_TRUE(QFileInfo(pasta.caminho() + p).isDir()) << p;
    LeConfiguracoes();
    EXPECT_EQ(glbPastaBaseDados, "/dados/kv/");
    EXPECT_EQ(glbDesabilitarAcesso, "S");
    EXPECT_EQ(glbSiteSF, "http://sf");
    EXPECT_EQ(glbCorPrincipal, QColor(105, 105, 105));
    EXPECT_EQ(glbIPServer, "localhost");
    EXPECT_EQ(glbAliasName, "px_Kelvaran");
    EXPECT_EQ(glbAliasType, "PARADOX");
    EXPECT_EQ(glbValorGPS, "10,00");
    EXPECT_EQ(glbPastaDocumentos, pasta.caminho() + "Work/");

    TIniFile depois(pasta.arquivo("Kelvaran.ini"));
    EXPECT_FALSE(depois.ValueExists("CurrentVersion", "DatabaseName"));
    EXPECT_FALSE(depois.SectionExists("HomePages"));
    EXPECT_FALSE(depois.ValueExists("Preferences", "DrawLines"));

    glbTheme = "Carbon";
    glbDiasBackup = "7";
    ASSERT_TRUE(GravaConfiguracoes());
    glbTheme.clear();
    glbDiasBackup.clear();
    LeConfiguracoes();
    EXPECT_EQ(glbTheme, "Carbon");
    EXPECT_EQ(glbDiasBackup, "7");
    TIniFile gravado(pasta.arquivo("Kelvaran.ini"));
    EXPECT_EQ(gravado.ReadSection("Preferences").size(), 26);
    EXPECT_TRUE(gravado.ValueExists("Sites", "SiteSM"));
    EXPECT_EQ(gravado.ReadString("Internet", "Desabilitar Acesso", ""), "S");
}

// A command or a run reads the settings once: inside a TLeituraUnicaIni the
// settings changed by another copy of the program are not read again; those
// the program writes itself are, at once, and its write keeps what the
// other wrote; outside, every read reads the file.
TEST(Settings, LidasUmaVezPorComando)
{
    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo("Kelvaran.ini");
    kvtest::gravaArquivo(arquivo, "[Preferences]\nValorGPS=10,00\n");
    CriaPastas();
    {
        const TLeituraUnicaIni leitura;
        LeConfiguracoes();
        EXPECT_EQ(glbValorGPS, "10,00");
        kvtest::gravaArquivo(arquivo, "[Preferences]\nValorGPS=200,00\n");
        {
            const TLeituraUnicaIni dentro; // (nested: the same reading)
            LeConfiguracoes();
            EXPECT_EQ(glbValorGPS, "10,00");
        }
        ASSERT_TRUE(GravaIni(arquivo, "Preferences", "GPS Cores", "S"));
        LeConfiguracoes();
        EXPECT_EQ(glbValorGPS, "200,00");
        EXPECT_EQ(glbGPSCores, "S");
    }
    kvtest::gravaArquivo(arquivo, "[Preferences]\nValorGPS=30,00\n");
    LeConfiguracoes();
    EXPECT_EQ(glbValorGPS, "30,00");
    QString lido;
    LeIni(arquivo, "Preferences", "ValorGPS", "?", lido);
    EXPECT_EQ(lido, "30,00");
}

TEST(Settings, MainColorDefault)
{
    PastaProgramaTemporaria pasta;
    CriaPastas();
    LeConfiguracoes();
    EXPECT_EQ(glbCorPrincipal, QColor(46, 89, 122));
    EXPECT_EQ(glbPastaBaseDados, pasta.caminho() + "Database/");
}

TEST(TIniFile, RewriteKeepsOwnerOnlyPermissions)
{
    PastaProgramaTemporaria pasta;
    const QString arq = pasta.arquivo("Kelvaran.ini");
    ASSERT_TRUE(GravaIni(arq, "CurrentVersion", "Password", "x"));
    QFile::setPermissions(arq, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(GravaIni(arq, "Preferences", "Theme", "Carbon"));
    EXPECT_EQ(QFile::permissions(arq) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// A settings file is read only when it is settings: anything else is
// damage the start asks about, never read nor written over.
TEST(Settings, ConfiguracoesLegiveis)
{
    PastaProgramaTemporaria pasta;
    const QString arq = pasta.arquivo("Kelvaran.ini");
    EXPECT_TRUE(ConfiguracoesLegiveis(arq)); // missing
    QByteArray aleatorio(4096, '\0');
    quint32 x = 12345;
    for (char &c : aleatorio) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    const QByteArray bom =
        "[CurrentVersion]\r\nAppVersion=1.0.0.0\r\nServerName=/srv/compartilhada/\r\n\r\n[Internet]\r\n"
        "VerificarVersao=0\r\n[Preferences]\r\nTheme=Windows\r\n";
    QByteArray inicioTrocado = bom;
    inicioTrocado.replace(0, 40, aleatorio.left(40));
    struct Caso {
        const char *nome;
        QByteArray dados;
        bool legivel;
    };
    const Caso casos[] = {
        {"vazio", "", true},
        {"só linhas em branco e comentários", "\n; nada\n# nada\n\n", true},
        {"as configurações do programa", bom, true},
        {"com BOM, CR LF, chave vazia e seção alheia a mais", "\xEF\xBB\xBF[Sites]\r\nSiteSF=\r\n[Outra]\r\nx=1\r\n",
         true},
        {"só [Internet]", "[Internet]\nVerificarVersao=0\n", true},
        {"acentos em UTF-8", "[Preferences]\nPastaDocumentos=/home/joão/Área de trabalho/\n", true},
        {"bytes aleatórios", aleatorio, false},
        {"os primeiros 40 bytes trocados", inicioTrocado, false},
        {"chave antes da primeira seção", "ServerName=/srv/x/\n[CurrentVersion]\nAppVersion=1\n", false},
        {"linha que não é seção, chave nem comentário", "[CurrentVersion]\nServerName /srv/x/\n", false},
        {"seção sem nome", "[]\n[Internet]\nx=1\n", false},
        {"nenhuma seção do programa", "[Geral]\nnome=valor\n", false},
        {"um byte trocado no nome da seção da base de dados",
         "[CurrentWersion]\nAppVersion=1.0.0.0\nServerName=/srv/x/\n[Internet]\nVerificarVersao=0\n", false},
        {"a seção da base de dados com outras letras", "[currentversion]\nServerName=/srv/x/\n", true},
        {"texto que não é UTF-8", "[Preferences]\nPastaDocumentos=/home/jo\xE3o/\n", false},
        {"byte nulo", QByteArray("[Internet]\nx=1\0\n", 15), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        kvtest::gravaArquivo(arq, c.dados);
        QFile::resize(arq, c.dados.size());
        EXPECT_EQ(ConfiguracoesLegiveis(arq), c.legivel);
    }
    // the damaged file is set aside under a free name
    EXPECT_EQ(NomeConfiguracoesDanificadas(arq), arq + ".danificado");
    kvtest::gravaArquivo(arq + ".danificado", "x");
    EXPECT_EQ(NomeConfiguracoesDanificadas(arq), arq + ".danificado1");
}

namespace {

QStringList arquivos(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A selected file goes to the trash alone, whatever its name: "*" and "?"
// are part of the name, not a mask.
TEST(Files, LixeiraLevaSoOArquivoDado)
{
    QTemporaryDir dados, docs;
    kvtest::PastaDadosUsuario usa(dados.path());
    for (const char *nome : {"Recibo_A.pdf", "Recibo_B.pdf", "Recibo*.pdf", "Recibo?.pdf", "ReciboC.pdf"})
        kvtest::gravaArquivo(docs.filePath(QLatin1String(nome)), "x");
    QString motivo;
    EXPECT_TRUE(EnviaLixeira(docs.filePath("Recibo*.pdf"), &motivo)) << motivo.toStdString();
    EXPECT_EQ(arquivos(docs.path()), (QStringList{"Recibo?.pdf", "ReciboC.pdf", "Recibo_A.pdf", "Recibo_B.pdf"}));
    EXPECT_TRUE(EnviaLixeira(docs.filePath("Recibo?.pdf")));
    EXPECT_EQ(arquivos(docs.path()), (QStringList{"ReciboC.pdf", "Recibo_A.pdf", "Recibo_B.pdf"}));
    // the file is in the trash of the data folder, under its own name (a
    // file on another disk than the home folder goes to that disk's trash)
    if (QStorageInfo(docs.path()) == QStorageInfo(QDir::home())) {
        EXPECT_TRUE(QFileInfo::exists(dados.filePath("Trash/files/Recibo*.pdf")));
        EXPECT_TRUE(QFileInfo::exists(dados.filePath("Trash/files/Recibo?.pdf")));
    }

    // a missing file or a mask that names no file: nothing moves, and why
    EXPECT_FALSE(EnviaLixeira(docs.filePath("Recibo*.pdf"), &motivo));
    EXPECT_EQ(motivo, "O arquivo \"Recibo*.pdf\" não foi encontrado.");
    EXPECT_FALSE(EnviaLixeira(docs.filePath("*.pdf")));
    EXPECT_EQ(arquivos(docs.path()).size(), 3);
}

// With no usable trash (the data folder missing, or not writable) the file
// stays, the caller gets the reason, and no trash folders appear in the
// current folder.
TEST(Files, SemLixeiraUsavelOArquivoFica)
{
    QTemporaryDir docs, atual, dados;
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(atual.path()));
    kvtest::gravaArquivo(docs.filePath("Recibo_A.pdf"), "x");
    QDir(dados.path()).mkdir("somente_leitura");
    QFile::setPermissions(dados.filePath("somente_leitura"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool root = ::geteuid() == 0; // root writes anywhere
    for (const QString &pasta : {dados.filePath("nao_existe"), dados.filePath("somente_leitura")}) {
        if (pasta.endsWith("somente_leitura") && root)
            continue;
        kvtest::PastaDadosUsuario usa(pasta);
        QString motivo;
        EXPECT_FALSE(EnviaLixeira(docs.filePath("Recibo_A.pdf"), &motivo)) << pasta.toStdString();
        EXPECT_EQ(motivo, "A lixeira não está disponível neste computador (pasta de dados do usuário inexistente ou "
                          "sem permissão de gravação). O arquivo \"Recibo_A.pdf\" foi mantido.");
        EXPECT_TRUE(QFileInfo::exists(docs.filePath("Recibo_A.pdf")));
        EXPECT_EQ(arquivos(atual.path()), QStringList());
    }
    QDir::setCurrent(antes);
}

// A file written under a temporary name and put in its place gets the
// permissions a new file gets under the umask (as QSaveFile gives the
// PDFs), or keeps those of the file it replaces.
TEST(Files, ColocaNoLugarComAsPermissoesDeUmArquivoNovo)
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath("Planilha.xlsx");
    for (const mode_t mascara : {mode_t(022), mode_t(002), mode_t(077)}) {
        const mode_t antes = ::umask(mascara);
        QFile::remove(destino);
        const QString temporario = pasta.filePath(".tmp_planilha");
        kvtest::gravaArquivo(temporario, "novo");
        QFile::setPermissions(temporario, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_TRUE(ColocaNoLugar(temporario, destino));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(destino).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mascara) << std::oct << mascara;
        ::umask(antes);
    }
    // replacing keeps the older file's permissions and takes the new content
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    kvtest::gravaArquivo(pasta.filePath(".tmp2"), "outro");
    EXPECT_TRUE(ColocaNoLugar(pasta.filePath(".tmp2"), destino));
    EXPECT_EQ(kvtest::leArquivo(destino), "outro");
    EXPECT_EQ(QFileInfo(destino).permissions() & 0x0FFF, QFileDevice::Permissions(0x0640));
    // a target that cannot be replaced (a folder) leaves no temporary file
    QDir(pasta.path()).mkdir("pasta.xlsx");
    kvtest::gravaArquivo(pasta.filePath(".tmp3"), "x");
    EXPECT_FALSE(ColocaNoLugar(pasta.filePath(".tmp3"), pasta.filePath("pasta.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(".tmp3")));
}
