// Statements with bound values are kept prepared on the SQLite connection:
// what a caller reads must be as if each call prepared its own.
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
    QSqlQuery fora = dm().Executa(SQL_CODIGOS, {1});
    while (fora.next()) {
        QSqlQuery dentro = dm().Executa(SQL_CODIGOS, {fora.value(0).toInt()});
        int n = 0;
        while (dentro.next())
            ++n;
        pares << QStringLiteral("%1:%2").arg(fora.value(QStringLiteral("Codigo")).toInt()).arg(n);
    }
    EXPECT_EQ(pares.join(','), "1:3,2:2,3:1");
    // and again, now from the kept statement, with other values
    QSqlQuery q = dm().Executa(SQL_CODIGOS, {3});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "E3");
    EXPECT_EQ(q.record().count(), 2);
    EXPECT_FALSE(q.next());
}

TEST_F(ComandosPreparados, ConsultaLargadaNoMeioNaoPrendeABase)
{
    {
        QSqlQuery q = dm().Executa(SQL_CODIGOS, {1});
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
    QSqlQuery q = dm().Executa(SQL_CODIGOS, {4});
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull(1));
}

} // namespace
