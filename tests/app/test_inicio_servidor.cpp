// The first start of a workstation whose settings name a database on the
// Firebird server that does not exist there yet, on the test server: the
// program asks, naming the server and the path, and creates it (UTF8, with
// the program's tables and the official tables) or says what to do.
#include "tests/app/inicioTeste.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/testsupport.h"

#include "data/kvFirebird.h"
#include "foundation/kvIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(InicioServidor, PrimeiraEstacaoCriaOBancoOuDizOQueFazer)
{
    KV_EXIGE_FIREBIRD();
    const QString senha = kvtest::senhaFirebird();
    // the server runs as its own user: the folder must be one it can write
    QTemporaryDir pastaServidor;
    QFile::setPermissions(pastaServidor.path(), QFileDevice::Permissions(0x7777));
    const QString programa = QDir(pastaServidor.path()).filePath("programa/");
    struct TCaso
    {
        const char *nome;
        QString caminho, senha;
        int resposta;
        bool janela, perguntou, criado;
        QString falha; // how the failure's details begin
    };
    const QString novo = pastaServidor.path() + "/novo.fdb";
    const QString semPasta = pastaServidor.path() + "/nao-existe/novo.fdb";
    const TCaso casos[] = {
        // a deliberate "Não" is no error: the question alone, then the end
        {"resposta Não", novo, senha, mrNo, false, true, false, QString()},
        {"pasta que não existe no servidor", semPasta, senha, mrYes, false, true, false,
         "O servidor \"localhost\" não criou o banco de dados \"" + semPasta + "\": a pasta \"" +
             pastaServidor.path() + "/nao-existe\" não existe no servidor."},
        {"senha recusada", novo, senha + "x", mrYes, false, false, false,
         "O servidor \"localhost\" recusou o usuário ou a senha."},
        {"resposta Sim", novo, senha, mrYes, true, true, true, QString()},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(programa).removeRecursively();
        kvtest::gravaArquivo(programa + "Kelvaran.ini", "[CurrentVersion]\nAliasType=INTRBASE\nIPServer=localhost\n"
                                                        "ServerName=" + c.caminho.toUtf8() + "\nPassword=" +
                                                            c.senha.toUtf8() + "\n[Internet]\nVerificarVersao=0\n");
        // the shipped tables, where the start takes them for its empty tables
        QDir().mkpath(programa + "Temp");
        for (const QString &a : QDir(kvtest::pastaTabelasOficiais()).entryList({"*.txt"}, QDir::Files))
            QFile::copy(kvtest::pastaTabelasOficiais() + a, programa + "Temp/" + a);

        const kvtest::TInicio r = kvtest::inicia(programa, c.resposta);
        EXPECT_EQ(r.janela, c.janela) << r.mensagens.join("\n---\n").toStdString();
        const QString pergunta = PerguntaCriaBancoServidor("localhost", c.caminho);
        EXPECT_EQ(r.mensagens.contains(pergunta), c.perguntou) << r.mensagens.join("\n---\n").toStdString();
        EXPECT_TRUE(pergunta.startsWith("Não há banco de dados no caminho \"" + c.caminho +
                                        "\" do servidor \"localhost\"."));
        EXPECT_EQ(QFileInfo::exists(c.caminho), c.criado);
        if (!c.falha.isEmpty()) {
            ASSERT_FALSE(r.mensagens.isEmpty());
            const QString detalhe = r.mensagens.last().section('\n', 2);
            EXPECT_TRUE(r.mensagens.last().startsWith(MensagemErroConexao())) << r.mensagens.last().toStdString();
            EXPECT_TRUE(detalhe.startsWith(c.falha)) << detalhe.toStdString();
            EXPECT_FALSE(detalhe.contains(c.senha)) << "a senha nunca aparece";
        }
        if (c.resposta == mrNo)
            EXPECT_EQ(r.mensagens, QStringList({pergunta}));
        if (!c.criado)
            continue;
        EXPECT_EQ(r.mensagens, QStringList({pergunta}));
        // the database made: UTF8, every table, the official tables and lists
        TfdmKelvaran dm;
        dm.Conecta("INTRBASE", c.caminho, "localhost", senha);
        EXPECT_EQ(dm.ComandoSelect("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE"), "UTF8");
        EXPECT_EQ(dm.ListaTabelas().size(), 33);
        for (const char *t : {"IR_Faixas", "INSS_Faixas", "SF_Faixas", "Sal_Reg", "Pais", "Municipio", "Feriado"})
            EXPECT_GT(dm.ComandoSelectDbl(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
        dm.Desconecta();
        // the next start opens it and asks nothing
        const kvtest::TInicio segundo = kvtest::inicia(programa, mrNo);
        EXPECT_TRUE(segundo.janela);
        EXPECT_EQ(segundo.mensagens, QStringList());
        ApagaBancoFirebird("localhost", c.caminho, "SYSDBA", senha);
    }
}

} // namespace
