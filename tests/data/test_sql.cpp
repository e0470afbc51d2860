// Value forms, error mapping and script splitting, without a database.
#include "data/kvSql.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(Sql, TextoDosValores)
{
    struct Caso
    {
        QVariant valor;
        const char *texto;
    } casos[] = {
        {QVariant(), ""},
        {QVariant(1500.5), "1500,5"},
        {QVariant(10.0), "10"},
        {QVariant(0.1 + 0.2), "0,3"},
        {QVariant(7), "7"},
        {QVariant(qlonglong(-3)), "-3"},
        {QVariant(QDate(2024, 3, 9)), "09/03/2024"},
        {QVariant(QString("2024-03-09")), "09/03/2024"},
        {QVariant(QString("2024-03-09 14:30:00")), "09/03/2024 14:30:00"},
        {QVariant(QDateTime(QDate(2024, 3, 9), QTime(0, 0))), "09/03/2024"},
        {QVariant(QString("SP")), "SP"},
        {QVariant(QString("2024-03-09x")), "2024-03-09x"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TextoDeValor(c.valor), QString::fromUtf8(c.texto)) << c.texto;
}

TEST(Sql, ValoresParaCadaMotor)
{
    EXPECT_EQ(ValorParaBanco(TMotor::SQLite, QDate(2024, 1, 1)), QVariant(QString("2024-01-01")));
    EXPECT_EQ(ValorParaBanco(TMotor::SQLite, QDateTime(QDate(2024, 1, 1), QTime(0, 0))), QVariant(QString("2024-01-01")));
    EXPECT_EQ(ValorParaBanco(TMotor::SQLite, QDateTime(QDate(2024, 1, 1), QTime(8, 5, 3))),
              QVariant(QString("2024-01-01 08:05:03")));
    EXPECT_TRUE(ValorParaBanco(TMotor::SQLite, QDate()).isNull());
    EXPECT_EQ(ValorParaBanco(TMotor::Firebird, QDate(2024, 1, 1)).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(NumeroDeValor(QString("1.234,56")), 1234.56);
    EXPECT_EQ(NumeroDeValor(QString("2.5")), 2.5);
    EXPECT_EQ(NumeroDeValor(QVariant()), 0.0);
    EXPECT_EQ(DataDeValor(QString("31/12/2023")), QDate(2023, 12, 31));
    EXPECT_EQ(ValorDoBanco(QString("2023-12-31"), TTipoColuna::Date).toDate(), QDate(2023, 12, 31));
    EXPECT_TRUE(ValorDoBanco(QString("  /  /    "), TTipoColuna::Date).isNull());
}

// The two forms the engines give are read by hand: each must give what the
// general date parser gives.
TEST(Sql, DatasLidasComoOParserGeral)
{
    const char *casos[] = {"2024-03-09", "2024-03-09T10:20:30", "2024-03-09 10:20:30", "2024-02-29", "2023-02-29",
                           "2024-13-01", "2024-00-10", "0000-01-01", "09/03/2024", "29/02/2023", "31/12/2023 08:00",
                           "2024-3-09", "9/3/2024", "2024-03-09x", "  2024-03-09  ", "2024/03/09", "abcd-ef-gh", ""};
    for (const char *c : casos) {
        const QString s = QString::fromLatin1(c).trimmed().left(10);
        QDate esperada = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
        if (!esperada.isValid())
            esperada = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(DataDeValor(QString::fromLatin1(c)), esperada) << c;
    }
}

TEST(Sql, ComandosSeparadosForaDosTextos)
{
    EXPECT_EQ(SeparaComandos("delete from A;\ndelete from B\nwhere X = 1;\n\nupdate C set Y = 2"),
              QStringList({"delete from A", "delete from B\nwhere X = 1", "update C set Y = 2"}));
    EXPECT_EQ(SeparaComandos("insert into T values (1); insert into T values (2);"),
              QStringList({"insert into T values (1)", "insert into T values (2)"}));
    EXPECT_EQ(SeparaComandos("insert into T values ('a;b'); insert into T values ('it''s;')"),
              QStringList({"insert into T values ('a;b')", "insert into T values ('it''s;')"}));
    EXPECT_TRUE(SeparaComandos(" ;\n ; ").isEmpty());
}

TEST(Sql, MensagensDeErro)
{
    EXPECT_EQ(MensagemErroBanco(EBancoDados::TTipo::Duplicado, "2067"), "Registro duplicado!");
    EXPECT_EQ(MensagemErroBanco(EBancoDados::TTipo::Integridade, "787"), "Integridade referencial violada!");
    EXPECT_EQ(MensagemErroBanco(EBancoDados::TTipo::Outro, "1"), "Ocorreu o erro 1");
}
