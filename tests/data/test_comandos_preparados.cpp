// Statements with bound values are kept prepared on the SQLite connection,
// and within a transaction on Firebird: what a caller reads must be as if
// each call prepared its own.
#include "kvBancoTeste.h"

#include "data/kvSql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString SQL_CODIGOS = QStringLiteral("select Codigo, Nome from Empregdr where Codigo >= ? order by Codigo");

class ComandosPreparados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dm().EstruturaBaseDados());
        for (int c = 1; c <= 3; ++c)
            dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (?, ?)", {c, QStringLiteral("E%1").arg(c)});
    }
    TfdmKelvaran &dm() { return banco.dm(); }
    kvtest::BancoTeste banco{TMotor::SQLite};
};

TEST_F(ComandosPreparados, OMesmoComandoAbertoDentroDeSiLeCadaUmOSeu)
{
    QStringList pares;
    TConsultaBanco fora = dm().Executa(SQL_CODIGOS, {1});
    while (fora.next()) {
        TConsultaBanco dentro = dm().Executa(SQL_CODIGOS, {fora.value(0).toInt()});
        int n = 0;
        while (dentro.next())
            ++n;
        pares << QStringLiteral("%1:%2").arg(fora.value(QStringLiteral("Codigo")).toInt()).arg(n);
    }
    EXPECT_EQ(pares.join(','), "1:3,2:2,3:1");
    // and again, now from the kept statement, with other values
    TConsultaBanco q = dm().Executa(SQL_CODIGOS, {3});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "E3");
    EXPECT_EQ(q.record().count(), 2);
    EXPECT_FALSE(q.next());
}

TEST_F(ComandosPreparados, ConsultaLargadaNoMeioNaoPrendeABase)
{
    {
        TConsultaBanco q = dm().Executa(SQL_CODIGOS, {1});
        ASSERT_TRUE(q.next()); // the rest is never read
    }
    // another workstation writes at once: a statement left open would keep
    // its read lock and make this wait and fail as busy
    TfdmKelvaran outro;
    banco.Conecta(outro);
    outro.ComandoExec("insert into Empregdr (Codigo, Nome) values (?, ?)", {9, QStringLiteral("Nova")});
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr where Codigo >= ?", {1}), "4");
    // and this connection can still change the table's layout
    dm().ComandoExec(QStringLiteral("create index idx_teste on Empregdr (Nome)"));
    dm().ComandoExec(QStringLiteral("drop index idx_teste"));
}

TEST_F(ComandosPreparados, ComandoQueFalhaNaoEstragaOsSeguintes)
{
    const QString insere = QStringLiteral("insert into Empregdr (Codigo, Nome) values (?, ?)");
    EXPECT_THROW(dm().ComandoExec(insere, {1, QStringLiteral("Repetido")}), EBancoDados);
    dm().ComandoExec(insere, {4, QStringLiteral("E4")});
    dm().ComandoExec("update Empregdr set Nome = ? where Codigo = ?", {QVariant(), 4});
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr where Nome is null and Codigo >= ?", {0}), "1");
    TConsultaBanco q = dm().Executa(SQL_CODIGOS, {4});
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(1));
}

// On Firebird a statement is prepared within a transaction and serves that
// one only: kept for the next transaction, it would run in one that ended.
class ComandosPreparadosMotores : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        kvtest::TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(dm().EstruturaBaseDados());
        for (int c = 1; c <= 3; ++c)
            dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (?, ?)", {c, QStringLiteral("E%1").arg(c)});
    }
    int Conta(int desde)
    {
        TConsultaBanco q = dm().Executa(SQL_CODIGOS, {desde});
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }
};

TEST_P(ComandosPreparadosMotores, CadaTransacaoLeComOsSeus)
{
    const QString insere = QStringLiteral("insert into Empregdr (Codigo, Nome) values (?, ?)");
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(t);
        dm().EmTransacao([&] {
            // the statement again while the first reading of it is held
            TConsultaBanco fora = dm().Executa(SQL_CODIGOS, {1});
            ASSERT_TRUE(fora.next());
            EXPECT_EQ(Conta(2), 2 * t);
            fora = TConsultaBanco();
            // a row written in this transaction, and a failing one undone alone
            dm().ComandoExec(insere, {10 + t, QStringLiteral("T%1").arg(t)});
            EXPECT_THROW(dm().EmPontoSalvamento([&] { dm().ComandoExec(insere, {1, QStringLiteral("Repetido")}); }),
                         EBancoDados);
            dm().EmPontoSalvamento([&] { dm().ComandoExec(insere, {20 + t, QVariant()}); });
            EXPECT_EQ(Conta(1), 3 + 2 * t);
        });
        EXPECT_EQ(Conta(1), 3 + 2 * t);
    }
    // a transaction undone keeps nothing, and the next one reads as before
    EXPECT_THROW(dm().EmTransacao([&] {
        dm().ComandoExec(insere, {30, QStringLiteral("Desfeito")});
        EXPECT_EQ(Conta(30), 1);
        throw EKelvaran(QStringLiteral("desfaz"));
    }),
                 EKelvaran);
    dm().EmTransacao([&] { EXPECT_EQ(Conta(30), 0); });
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr where Nome is null and Codigo >= ?", {0}), "3");
}

KV_INSTANCIA_DOIS_MOTORES(ComandosPreparadosMotores);

} // namespace
