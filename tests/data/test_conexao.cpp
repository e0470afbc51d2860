// Connecting from the settings at start-up, the alias and the server password.
#include "kvBancoTeste.h"

#include "data/kvSql.h"
#include "data/kvVezEscrita.h"
#include "data/kvMemTable.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <thread>

#include <sys/stat.h>

namespace {
struct Aviso
{
    int vezes = 0;
    QString mensagem;
    Aviso()
    {
        TfPadraoDataModule::DefineAvisoFalhaConexao([this](const QString &m, const QString &) {
            ++vezes;
            mensagem = m;
        });
    }
    ~Aviso() { TfPadraoDataModule::DefineAvisoFalhaConexao({}); }
};
} // namespace

TEST(Conexao, SemConfiguracaoAbreOBancoNaPastaDeTabelas)
{
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    Aviso aviso;
    TfdmKelvaran dm;
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.Conectado());
    EXPECT_EQ(aviso.vezes, 0);
    EXPECT_EQ(dm.Motor(), TMotor::SQLite);
    EXPECT_EQ(dm.ArquivoBancoDados(), pasta.caminho() + "Database/Kelvaran.db");
    EXPECT_EQ(glbAliasName, "px_Kelvaran");
    EXPECT_TRUE(TfPadraoDataModule::AliasParams("px_Kelvaran").contains("PATH=" + pasta.caminho() + "Database"));
    EXPECT_TRUE(glbNetFileDir.isEmpty()); // MappedLetter "0"
    ASSERT_NE(dm.cdsContracheque, nullptr);
    EXPECT_EQ(dm.cdsContracheque->IndexName(), "ix_matricula_item");

    dm.EstruturaBaseDados();
    EXPECT_EQ(dm.ListaTabelas().size(), 33);
}

TEST(Conexao, BancoQueNaoAbreAvisaETermina)
{
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    // a table folder holding a file that is no database
    kvtest::gravaArquivo(pasta.caminho() + "Database/Kelvaran.db", QByteArray(4096, 'x'));
    Aviso aviso;
    TfdmKelvaran dm;
    dm.DataModuleCreate();
    EXPECT_FALSE(dm.Conectado());
    EXPECT_EQ(aviso.vezes, 1);
    EXPECT_EQ(aviso.mensagem, "Erro na conexão com o banco de dados.\nA aplicação será finalizada!");
    EXPECT_THROW(dm.ComandoSelect("select 1"), EKelvaran);
}

TEST(Conexao, AliasSegueOTipo)
{
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    TfPadraoDataModule m;
    m.SetIPServer("servidor");
    m.SetServerName(" /dados/kelvaran.fdb/");
    m.SetAliasName("px_Teste");
    m.SetAliasType("intrbase");
    m.SetPrivateDir("");
    m.SetNetFileDir("");
    m.SetPassword("segredo");
    m.CreateAlias();
    const QStringList p = TfPadraoDataModule::AliasParams("px_teste");
    EXPECT_TRUE(p.contains("SERVER NAME=servidor:/dados/kelvaran.fdb"));
    EXPECT_TRUE(p.contains("USER NAME=SYSDBA"));
    EXPECT_EQ(m.AliasType(), "INTRBASE");
    EXPECT_EQ(TfPadraoDataModule::SessionPrivateDir(), PastaTemporaria());

    m.SetAliasType("paradox");
    m.CreateAlias();
    EXPECT_TRUE(TfPadraoDataModule::AliasParams("px_Teste").contains("PATH=/dados/kelvaran.fdb"));
    m.SetAliasType("outro");
    m.CreateAlias();
    EXPECT_TRUE(TfPadraoDataModule::AliasParams("px_Teste").isEmpty());
}

TEST(Conexao, SenhaDoServidorSoNoArquivoDeConfiguracao)
{
    kvtest::PastaProgramaTemporaria pasta;
    DefineArquivoIni();
    EXPECT_EQ(SenhaServidor(), "plumtrove");
    kvtest::gravaArquivo(glbArquivoIni, "[CurrentVersion]\nAliasType=INTRBASE\n");
    QFile::setPermissions(glbArquivoIni, QFileDevice::Permissions(0x6644));
    ASSERT_TRUE(GravaSenhaServidor("outra"));
    EXPECT_EQ(SenhaServidor(), "outra");
    const auto permissoes = QFileInfo(glbArquivoIni).permissions();
    EXPECT_TRUE(permissoes & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissoes & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    EXPECT_EQ(TIniFile(glbArquivoIni).ReadString("CurrentVersion", "AliasType", ""), "INTRBASE");
}

// With AliasType INTRBASE the program starts on the server database named by
// ServerName, with the same 33 tables.
TEST(Conexao, ServidorFirebirdPelaConfiguracao)
{
    kvtest::BancoTeste banco(TMotor::Firebird);
    if (!banco.Disponivel()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << banco.Motivo().toStdString();
        GTEST_SKIP() << banco.Motivo().toStdString();
    }
    TIniFile ini(glbArquivoIni);
    ini.WriteString("CurrentVersion", "AliasType", "INTRBASE");
    ini.WriteString("CurrentVersion", "IPServer", "localhost");
    ini.WriteString("CurrentVersion", "ServerName", banco.CaminhoFirebird());
    ASSERT_TRUE(ini.UpdateFile());
    ASSERT_TRUE(GravaSenhaServidor(banco.Senha()));

    Aviso aviso;
    TfdmKelvaran dm;
    dm.DataModuleCreate();
    ASSERT_TRUE(dm.Conectado()) << aviso.mensagem.toStdString();
    EXPECT_EQ(dm.Motor(), TMotor::Firebird);
    dm.EstruturaBaseDados();
    EXPECT_EQ(dm.ListaTabelas().size(), 33);
    EXPECT_EQ(dm.ColunasTabela("Rescisao").size(), 104);
    EXPECT_TRUE(dm.ArquivoBancoDados().isEmpty());
}

// A server database that cannot be opened: the details say in Portuguese
// which of the three it is (no answer, user or password refused, no database
// at that path), the engine's text after it; the message stays as it is.
TEST(Conexao, FalhaNoServidorDizOQueHouve)
{
    kvtest::BancoTeste banco(TMotor::Firebird);
    if (!banco.Disponivel()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << banco.Motivo().toStdString();
        GTEST_SKIP() << banco.Motivo().toStdString();
    }
    struct Caso
    {
        const char *nome;
        QString servidor, caminho, senha, inicio;
        bool pergunta; // whether to create the database is asked (answered "Não")
    } casos[] = {
        {"servidor que não responde", "localhost/3059", banco.CaminhoFirebird(), banco.Senha(),
         "O servidor \"localhost/3059\" não respondeu", false},
        {"senha recusada", "localhost", banco.CaminhoFirebird(), banco.Senha() + "x",
         "O servidor \"localhost\" recusou o usuário ou a senha.", false},
        {"caminho sem banco, criar? Não", "localhost", banco.CaminhoFirebird() + ".nao-existe", banco.Senha(),
         QString(), true},
    };
    QStringList perguntas;
    DefineRespondedorMensagem([&](TTipoMensagem tipo, const QString &, const QString &texto, int) {
        perguntas << texto;
        return tipo == TTipoMensagem::mtConfirmation ? int(mrNo) : int(mrOk);
    });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        perguntas.clear();
        TIniFile ini(glbArquivoIni);
        ini.WriteString("CurrentVersion", "AliasType", "INTRBASE");
        ini.WriteString("CurrentVersion", "IPServer", c.servidor);
        ini.WriteString("CurrentVersion", "ServerName", c.caminho);
        ASSERT_TRUE(ini.UpdateFile());
        ASSERT_TRUE(GravaSenhaServidor(c.senha));
        QString mensagem, detalhe;
        TfPadraoDataModule::DefineAvisoFalhaConexao([&](const QString &m, const QString &d) {
            mensagem = m;
            detalhe = d;
        });
        bool recusada = false;
        {
            TfdmKelvaran dm;
            dm.DataModuleCreate();
            EXPECT_FALSE(dm.Conectado());
            recusada = dm.CriacaoRecusada();
        }
        TfPadraoDataModule::DefineAvisoFalhaConexao({});
        EXPECT_EQ(perguntas, c.pergunta ? QStringList({PerguntaCriaBancoServidor(c.servidor, c.caminho)})
                                        : QStringList());
        // a "Não" to the creation is the user's choice: the start ends
        // quietly, without an error
        EXPECT_EQ(recusada, c.pergunta);
        if (c.pergunta) {
            EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
            continue;
        }
        EXPECT_EQ(mensagem, "Erro na conexão com o banco de dados.\nA aplicação será finalizada!");
        EXPECT_TRUE(detalhe.startsWith(c.inicio)) << detalhe.toStdString();
        EXPECT_TRUE(detalhe.contains("\n\n")) << detalhe.toStdString(); // the engine's text after it
        EXPECT_FALSE(detalhe.contains(c.senha)) << "a senha nunca aparece";
    }
    DefineRespondedorMensagem(nullptr);
}

// What a server's refusal to create the database tells the user to do, by
// the server's own text (a server on Windows names its folders with "\\");
// the server's text follows.
TEST(Conexao, ServidorQueNaoCriaOBancoDizOQueFazer)
{
    kvtest::PastaProgramaTemporaria pasta;
    DefineArquivoIni();
    const QString caminho = "/dados/kelvaran/kelvaran.fdb";
    struct TCaso
    {
        const char *nome;
        QString caminho, texto;
        QStringList trechos; // the first begins the details
    } casos[] = {
        {"pasta sem permissão", caminho,
         "I/O error during \"open O_CREAT\" operation for file \"/dados/kelvaran/kelvaran.fdb\" Error while trying "
         "to create file Permission denied",
         {"O servidor \"srv\" não criou o banco de dados \"" + caminho + "\": o usuário com que o servidor Firebird "
          "trabalha (num servidor Debian, o usuário \"firebird\") não tem permissão de escrita na pasta "
          "\"/dados/kelvaran\".",
          "sudo chown firebird:firebird /dados/kelvaran", "/var/lib/firebird/3.0/data/"}},
        {"pasta sem permissão, servidor Windows", "C:\\Dados\\kelvaran.fdb",
         "I/O error during \"CreateFile (create)\" operation for file \"C:\\Dados\\kelvaran.fdb\" Error while "
         "trying to create file Permission denied",
         {"O servidor \"srv\" não criou o banco de dados \"C:\\Dados\\kelvaran.fdb\": o usuário",
          "na pasta \"C:\\Dados\"."}},
        {"pasta que não existe", caminho,
         "I/O error during \"open O_CREAT\" operation for file \"/dados/kelvaran/kelvaran.fdb\" Error while trying "
         "to create file No such file or directory",
         {"O servidor \"srv\" não criou o banco de dados \"" + caminho + "\": a pasta \"/dados/kelvaran\" não "
          "existe no servidor.",
          "Crie essa pasta no servidor"}},
        {"pasta que a configuração não permite", caminho,
         "Access to database \"/dados/kelvaran/kelvaran.fdb\" is denied by server administrator",
         {"O servidor \"srv\" não criou o banco de dados \"" + caminho + "\": a configuração do servidor",
          "DatabaseAccess"}},
        {"senha recusada", caminho,
         "Your user name and password are not defined. Ask your database administrator to set up a Firebird login.",
         {"O servidor \"srv\" recusou o usuário ou a senha.", "\"Password\"", QDir::toNativeSeparators(glbArquivoIni),
          "/etc/firebird/3.0/SYSDBA.password"}},
        {"servidor que não responde", caminho,
         "Unable to complete network request to host \"srv\". Failed to establish a connection.",
         {"O servidor \"srv\" não respondeu"}},
        {"outra recusa", caminho, "unsupported on-disk structure",
         {"O servidor \"srv\" não criou o banco de dados \"" + caminho + "\".\n\n"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString detalhe = DescreveFalhaCriacao(c.texto, "srv", c.caminho);
        EXPECT_TRUE(detalhe.startsWith(c.trechos.first())) << detalhe.toStdString();
        for (const QString &t : c.trechos)
            EXPECT_TRUE(detalhe.contains(t)) << t.toStdString() << "\n" << detalhe.toStdString();
        EXPECT_TRUE(detalhe.endsWith("\n\n" + c.texto)) << detalhe.toStdString();
    }
}

// The details of a database error name the file, then the engine's text;
// the message itself begins "Ocorreu o erro " + code.
TEST(Conexao, DetalhesDoErroDoBancoDizemOndeFoi)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    try {
        banco.dm().ComandoExec("selec * from Empregdr");
        ADD_FAILURE() << "sem erro";
    } catch (const EBancoDados &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Ocorreu o erro " + e.Codigo() + " na base de dados "))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Detalhes().startsWith("O banco de dados no arquivo \"" + banco.dm().ArquivoBancoDados()
                                            + "\" recusou o comando"))
            << e.Detalhes().toStdString();
        EXPECT_TRUE(e.Detalhes().endsWith(e.TextoMotor().trimmed())) << e.Detalhes().toStdString();
    }
}

// While a restore replaces the SQLite file it holds it alone: not while
// another connection (another copy of the program) has it open, its own
// connection not counting; a copy that starts meanwhile waits for the end
// of the restore, and when that takes too long it says why and does not open.
TEST(Conexao, UsoExclusivoDaRestauracao)
{
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    const QString arquivo = glbPastaBaseDados + "Kelvaran.db";
    QString detalhe;
    TfPadraoDataModule::DefineAvisoFalhaConexao([&detalhe](const QString &, const QString &d) { detalhe = d; });
    DefineEsperaBancoOcupado(300);
    {
        TfdmKelvaran a;
        a.Conecta("PARADOX", glbPastaBaseDados);
        {
            TfdmKelvaran b;
            b.Conecta("PARADOX", glbPastaBaseDados);
            EXPECT_FALSE(a.ObtemUsoExclusivo());
        }
        ASSERT_TRUE(a.ObtemUsoExclusivo());
        // the restore closes its connection and opens it again, still alone
        a.Desconecta();
        a.Conecta("PARADOX", glbPastaBaseDados);
        TfdmKelvaran c;
        c.DataModuleCreate();
        EXPECT_FALSE(c.Conectado());
        EXPECT_TRUE(detalhe.startsWith("A base de dados " + arquivo +
                                       " está sendo restaurada em outra estação de trabalho."))
            << detalhe.toStdString();
        a.LiberaUsoExclusivo();
        detalhe.clear();
        c.DataModuleCreate();
        EXPECT_TRUE(c.Conectado()) << detalhe.toStdString();
        EXPECT_FALSE(a.ObtemUsoExclusivo());
    }
    // a restore that ends within the wait: the copy opens once it has ended
    TUsoBanco restauro(arquivo);
    ASSERT_TRUE(restauro.Exclusivo());
    DefineEsperaBancoOcupado(10000);
    std::thread fim([&restauro] {
        QThread::msleep(300);
        restauro.Compartilha(0);
    });
    QElapsedTimer t;
    t.start();
    TfdmKelvaran d;
    EXPECT_NO_THROW(d.Conecta("PARADOX", glbPastaBaseDados));
    EXPECT_GE(t.elapsed(), 250);
    fim.join();
    DefineEsperaBancoOcupado(15000);
    TfPadraoDataModule::DefineAvisoFalhaConexao({});
}

// The files of the turns and of the use beside a SQLite database take the
// mode the copy's umask gives, as the database beside them: the group writes
// them under 002 (a copy of another user of the group marks that it waits and
// takes the shared use), only their owner under 022. A file that is there
// keeps its mode: one left read-only still serves the turns and the use.
TEST(Conexao, ArquivosDeVezEUsoSeguemAMascara)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    ASSERT_TRUE(banco.Disponivel());
    const QString base = glbPastaBaseDados + "compartilhada.db";
    const QString espera = base + "-espera", uso = ArquivoUsoBanco(base);
    auto modo = [](const QString &arquivo) {
        struct stat st = {};
        return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    const struct
    {
        const char *caso;
        bool somenteLeitura;
        mode_t mascara, esperado;
    } casos[] = {
        {"arquivos novos, máscara 022", false, 022, 0644},
        {"arquivos novos, máscara 002", false, 002, 0664},
        {"arquivos somente para leitura", true, 002, 0444},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.somenteLeitura)
            for (const QString &a : {espera, uso})
                ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                         QFileDevice::ReadOther));
        else
            for (const QString &a : {espera, uso})
                QFile::remove(a);
        const mode_t antes = ::umask(c.mascara);
        {
            TVezEscrita vez(base);
            vez.Espera();
            EXPECT_TRUE(TVezEscrita(base).OutroEspera());
            vez.Obteve();
            TUsoBanco usoBanco(base);
            EXPECT_TRUE(usoBanco.Compartilha(0));
            TUsoBanco outraCopia(base);
            EXPECT_TRUE(outraCopia.Compartilha(0));
            EXPECT_FALSE(usoBanco.Exclusivo());
        }
        ::umask(antes);
        EXPECT_EQ(modo(espera), c.esperado);
        EXPECT_EQ(modo(uso), c.esperado);
    }
}

// The database file a copy makes (its first start in a folder the office
// shares) follows that user's umask, as every other file of the program
// folder: with 002 the group writes it, and a second user's start can save
// (the engine made it 0644 whatever the umask); the engine's journal takes
// the file's mode. A file that is there keeps its mode.
TEST(Conexao, BancoNovoSegueAMascaraDoUsuario)
{
    auto modo = [](const QString &arquivo) {
        struct stat st = {};
        return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    for (const auto &[mascara, esperado] : {std::pair{mode_t(002), 0664u}, std::pair{mode_t(022), 0644u},
                                            std::pair{mode_t(077), 0600u}}) {
        SCOPED_TRACE(mascara);
        kvtest::PastaProgramaTemporaria pasta;
        CriaPastas();
        const QString arquivo = glbPastaBaseDados + "Kelvaran.db";
        const mode_t antes = ::umask(mascara);
        {
            TfdmKelvaran dm;
            dm.Conecta("PARADOX", glbPastaBaseDados);
            EXPECT_TRUE(dm.BancoNovo());
            EXPECT_FALSE(dm.BancoEstavaVazio());
            EXPECT_EQ(modo(arquivo), esperado);
            // (a write in progress: the journal beside the file)
            dm.EmTransacao([&] {
                dm.ComandoExec("create table t (x integer)");
                EXPECT_EQ(modo(arquivo + "-journal"), esperado);
            });
        }
        ::umask(antes);
        // made once: the mode it has stays
        ASSERT_TRUE(QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup));
        TfdmKelvaran dm;
        dm.Conecta("PARADOX", glbPastaBaseDados);
        EXPECT_FALSE(dm.BancoNovo());
        EXPECT_EQ(modo(arquivo), 0640u);
    }
}

// A failure of the SQLite engine that has no name of its own is told in
// words: "Ocorreu o erro" and its code, the file, what it means and what to
// do; never the bare number.
TEST(Conexao, ErroDoMotorDitoEmPalavras)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    ASSERT_TRUE(banco.Disponivel());
    try {
        banco.dm().ComandoExec("selec * from Empregdr");
        ADD_FAILURE() << "sem erro";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Mensagem(), "Ocorreu o erro " + e.Codigo() + " na base de dados " +
                                    QDir::toNativeSeparators(banco.dm().ArquivoBancoDados()) +
                                    ": o comando foi recusado pela base de dados, e nada dele foi gravado. Tente "
                                    "novamente; se o erro continuar, anote esta mensagem e os detalhes e informe o "
                                    "suporte.");
    }
}

// A failure of the server with no name of its own is told in words too: the
// code, the database and the server, and what to do (it was "Ocorreu o erro
// -104" and nothing more), the server's own text left to the details; a
// step of a larger work gives the same words after its own.
TEST(Conexao, ErroDoServidorDitoEmPalavras)
{
    kvtest::BancoTeste banco(TMotor::Firebird);
    if (!banco.Disponivel()) {
        if (banco.Ausente() && !qEnvironmentVariableIsSet("CI"))
            GTEST_SKIP() << "Firebird: " << banco.Motivo().toStdString();
        FAIL() << "Firebird: " << banco.Motivo().toStdString();
    }
    try {
        NoPasso("Erro ao exportar os dados.", [&] { banco.dm().ComandoExec("selec * from Empregdr"); });
        ADD_FAILURE() << "sem erro";
    } catch (const EBancoDados &e) {
        const QString esperado = "Erro ao exportar os dados. Ocorreu o erro " + e.Codigo() + " no banco de dados \"" +
                                 banco.dm().ServerName() + "\" do servidor \"" + banco.dm().IPServer() +
                                 "\": o servidor recusou o comando, e nada dele foi gravado. Tente novamente; se o "
                                 "erro continuar, anote esta mensagem e os detalhes e informe o suporte.";
        EXPECT_EQ(e.Mensagem(), esperado);
    }
}
