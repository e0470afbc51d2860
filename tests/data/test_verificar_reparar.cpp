// The database check (both engines): a dropped table is reported by the
// analysis and by its upgrade, and "Recriar" brings it back. Table repair on
// the local database file: a sound table verifies without errors, a broken
// index is found and mended by the rebuild, rows refused by a constraint are
// kept aside, the database is compacted; on a server the screen points to the
// server's own tools.
#include "kvBancoTeste.h"

#include "components/qxEdit.h"
#include "data/uAtualizaTabelas.h"
#include "data/screens/uRepair.h"
#include "data/screens/uVerificarBaseDados.h"
#include "foundation/kvDialogos.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
void registraMensagens()
{
    mensagens.clear();
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
}

void clica(QWidget &w, const char *nome)
{
    auto *b = w.findChild<QPushButton *>(QString::fromLatin1(nome));
    ASSERT_NE(b, nullptr) << nome;
    ASSERT_TRUE(b->isEnabled()) << nome;
    QTest::mouseClick(b, Qt::LeftButton);
}

QStringList linhas(const QTextEdit *r)
{
    return r->toPlainText().split('\n');
}

class VerificarBaseDados : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        registraMensagens();
        dm().EstruturaBaseDados();
        AjustaTabelas(dm());
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
};
} // namespace

TEST_P(VerificarBaseDados, DroppedTableIsFoundAndRecreated)
{
    TfVerificarBaseDados tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.PageControl->currentWidget(), tela.tabAnalisar);

    clica(tela, "btnAnalisar");
    QStringList l = linhas(tela.richAnalisar);
    EXPECT_EQ(l.value(0), QStringLiteral("1) LOCALIZAÇÃO DA BASE DE DADOS:"));
    EXPECT_EQ(l.value(3), QStringLiteral("2) VERIFICAÇÃO DE TABELAS:"));
    EXPECT_EQ(l.count(QStringLiteral("   - OK: Tabela Ponto.db encontrada!")), 1);
    EXPECT_FALSE(tela.richAnalisar->toPlainText().contains(QStringLiteral("Erro")));
    EXPECT_EQ(l.last(), QStringLiteral("   ! Operação concluída!"));
    EXPECT_EQ(tela.richAnalisar->palette().color(QPalette::Base), TfVerificarBaseDados::CorNormal());
    // one line per table, then one per upgraded table
    EXPECT_EQ(l.filter(QStringLiteral("   - OK: Tabela ")).size(), 33);
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^   - Tabela .* (atualizada|ajustada)!$"))).size(), 16);

    dm().ComandoExec(QStringLiteral("DROP TABLE Ponto"));
    clica(tela, "btnAnalisar");
    l = linhas(tela.richAnalisar);
    EXPECT_EQ(l.count(QStringLiteral("   - Erro: Tabela Ponto.db não encontrada!")), 2);
    EXPECT_EQ(l.filter(QStringLiteral("Erro")).size(), 2);
    EXPECT_EQ(tela.richAnalisar->palette().color(QPalette::Base), TfVerificarBaseDados::CorErro());
    // analysing never creates a table
    EXPECT_FALSE(dm().TabelaExiste(QStringLiteral("Ponto")));

    clica(tela, "btnRecriar");
    l = linhas(tela.richRecriar);
    EXPECT_EQ(l.value(0), QStringLiteral("RECRIAÇÃO DE TABELAS:"));
    EXPECT_EQ(l.count(QStringLiteral("Tabela Ponto.db recriada!")), 1);
    EXPECT_EQ(l.filter(QStringLiteral("mantida!")).size(), 32);
    EXPECT_EQ(l.last(), QStringLiteral("! Operação concluída!"));
    EXPECT_TRUE(dm().TabelaExiste(QStringLiteral("Ponto")));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    clica(tela, "btnAnalisar");
    EXPECT_FALSE(tela.richAnalisar->toPlainText().contains(QStringLiteral("Erro")));
    EXPECT_EQ(tela.richAnalisar->palette().color(QPalette::Base), TfVerificarBaseDados::CorNormal());
}

KV_INSTANCIA_DOIS_MOTORES(VerificarBaseDados);

namespace {
class Reparar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registraMensagens();
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        dm().EstruturaBaseDados();
        AjustaTabelas(dm());
        for (int m = 1; m <= 300; ++m)
            dm().ComandoExec(QStringLiteral("insert into Empregad (Matricula, Codigo, Nome) values (?, ?, ?)"),
                             {m, 1, QStringLiteral("Empregado %1").arg(m)});
    }
    void TearDown() override
    {
        banco.reset();
        DefineRespondedorMensagem({});
    }
    TfdmKelvaran &dm() { return banco->dm(); }
    // Runs statements on a connection of its own, as a damaged file would be
    // made outside the program.
    void alteraFora(const QStringList &comandos)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fora"));
            db.setDatabaseName(dm().ArquivoBancoDados());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString &c : comandos)
                ASSERT_TRUE(q.exec(c)) << c.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fora"));
    }
    std::unique_ptr<kvtest::BancoTeste> banco;
};
} // namespace

TEST_F(Reparar, SoundTableVerifiesWithoutErrors)
{
    TfRepair tela(nullptr, &dm());
    tela.show();
    EXPECT_FALSE(tela.VerifyBtn->isEnabled());
    EXPECT_GE(tela.TableCombo->findText(QStringLiteral("Empregad")), 0);
    tela.SelecionaTabela(QStringLiteral("Empregad"));
    EXPECT_TRUE(tela.TableLocEdit->text().contains(QStringLiteral("Empregad")));
    EXPECT_EQ(tela.FieldsLB->text(), QString::number(dm().ColunasTabela(QStringLiteral("Empregad")).size()));
    EXPECT_EQ(tela.BlockSizeLB->text(), QStringLiteral("não se aplica"));
    EXPECT_TRUE(tela.StrictIntegrityLB->text() == QStringLiteral("Sim") ||
                tela.StrictIntegrityLB->text() == QStringLiteral("Não"))
        << tela.StrictIntegrityLB->text().toStdString();
    // "Reparar" waits for a verification, and a sound table has nothing to mend
    EXPECT_FALSE(tela.RebuildBtn->isEnabled());
    clica(tela, "VerifyBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Verificação concluída: tabela sem erros."));
    EXPECT_FALSE(tela.RebuildBtn->isEnabled());
    for (QProgressBar *b : {tela.PBHeader, tela.PBIndexes, tela.PBData})
        EXPECT_EQ(b->value(), 100) << b->objectName().toStdString();
    EXPECT_EQ(tela.PBRebuild->value(), 0);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    // nothing to resize: the page says so and offers no option
    tela.PageControl->setCurrentWidget(tela.tabRestructure);
    EXPECT_EQ(tela.lbMessage1->text(), QStringLiteral("Tamanho máximo atual da tabela: não se aplica"));
    EXPECT_FALSE(tela.RestructureBtn->isEnabled());
}

TEST_F(Reparar, BrokenIndexIsFoundAndTheRebuildMendsIt)
{
    // the index of the names is made to describe another column: its
    // entries no longer match the rows
    alteraFora({QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("update sqlite_master set sql = 'CREATE INDEX idx_Empregad_Nome ON Empregad (Codigo)' "
                               "where name = 'idx_Empregad_Nome'")});
    dm().Desconecta();
    banco->Conecta(dm());
    TfRepair tela(nullptr, &dm());
    tela.show();
    tela.SelecionaTabela(QStringLiteral("Empregad"));
    EXPECT_FALSE(tela.RebuildBtn->isEnabled());
    clica(tela, "VerifyBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Verificação concluída: verificação completa."));
    EXPECT_TRUE(tela.RebuildBtn->isEnabled());

    clica(tela, "RebuildBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Tabela reparada com sucesso!"));
    EXPECT_FALSE(tela.RebuildBtn->isEnabled());
    EXPECT_EQ(tela.PBRebuild->value(), 100);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    // the copy of the whole database made before the rebuild
    EXPECT_TRUE(QFile::exists(glbPastaTemp + QStringLiteral("BACKUP.db")));
    clica(tela, "VerifyBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Verificação concluída: tabela sem erros."));
    EXPECT_EQ(dm().ComandoSelect(QStringLiteral("select count(*) from Empregad")), QStringLiteral("300"));
    EXPECT_EQ(dm().ComandoSelect(QStringLiteral("select Nome from Empregad where Matricula = 250")),
              QStringLiteral("Empregado 250"));
    EXPECT_TRUE(dm().IndiceExiste(QStringLiteral("idx_Empregad_Nome")));
}

TEST_F(Reparar, RowsRefusedByTheRebuildAreKeptAside)
{
    // a rule the stored rows break: the rebuild cannot take them back
    alteraFora({QStringLiteral("create table Teste_Reparo (x integer primary key, y text)"),
                QStringLiteral("insert into Teste_Reparo values (1, 'um'), (2, 'dois'), (3, 'três')"),
                QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("update sqlite_master set sql = 'CREATE TABLE Teste_Reparo (x integer primary key, "
                               "y text, CHECK (x > 1))' where name = 'Teste_Reparo'")});
    dm().Desconecta();
    banco->Conecta(dm());
    TfRepair tela(nullptr, &dm());
    tela.show();
    tela.SelecionaTabela(QStringLiteral("Teste_Reparo"));
    clica(tela, "VerifyBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Verificação concluída: a tabela deve ser reparada manualmente."));
    clica(tela, "RebuildBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Tabela reparada com sucesso!"));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("1 registro(s)"))) << mensagens[0].toStdString();
    EXPECT_EQ(dm().ComandoSelect(QStringLiteral("select count(*) from Teste_Reparo")), QStringLiteral("2"));
    {
        QSqlDatabase kv = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kv"));
        kv.setDatabaseName(glbPastaTemp + QStringLiteral("KEYVIOL.db"));
        ASSERT_TRUE(kv.open());
        QSqlQuery q(kv);
        ASSERT_TRUE(q.exec(QStringLiteral("select x, y from Teste_Reparo")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("um"));
        EXPECT_FALSE(q.next());
        kv.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kv"));
    clica(tela, "VerifyBtn");
    EXPECT_EQ(tela.MessageLB->text(), QStringLiteral("Verificação concluída: tabela sem erros."));
}

TEST_F(Reparar, PackingCompactsTheDatabaseForOneOrAllTables)
{
    dm().ComandoExec(QStringLiteral("delete from Empregad where Matricula > 10"));
    TfRepair tela(nullptr, &dm());
    tela.show();
    tela.SelecionaTabela(QStringLiteral("Empregad"));
    clica(tela, "PackTableBtn");
    QStringList l = linhas(tela.richPackTable);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0], QStringLiteral("Compactada: ") + tela.CaminhoTabela(QStringLiteral("Empregad")));
    tela.chkAllTables->setChecked(true);
    clica(tela, "PackTableBtn");
    l = linhas(tela.richPackTable);
    EXPECT_EQ(l.size(), tela.TableCombo->count());
    EXPECT_EQ(l.filter(QStringLiteral("Compactada: ")).size(), l.size());
    EXPECT_EQ(dm().ComandoSelect(QStringLiteral("select count(*) from Empregad")), QStringLiteral("10"));
}

TEST(RepararServidor, OnAServerTheScreenPointsToTheServerTools)
{
    kvtest::BancoTeste banco(TMotor::Firebird);
    if (!banco.Disponivel()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << banco.Motivo().toStdString();
        GTEST_SKIP() << banco.Motivo().toStdString();
    }
    TfRepair tela(nullptr, &banco.dm());
    tela.show();
    EXPECT_TRUE(tela.lbServidor->isVisible());
    EXPECT_TRUE(tela.lbServidor->text().contains(QStringLiteral("ferramentas do próprio servidor")));
    EXPECT_FALSE(tela.PageControl->isEnabled());
    EXPECT_FALSE(tela.grpSelecao->isEnabled());
    EXPECT_EQ(tela.Util(), nullptr);
}
