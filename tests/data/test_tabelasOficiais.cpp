// The official rate tables shipped with the program, on both engines: a first
// start fills every empty rate table through Temp, a later start imports
// nothing, and a table the user filled or a file waiting in Temp is left as
// it is.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"

#include "data/uImportaReferencia.h"
#include "data/uTabelasOficiais.h"
#include "foundation/kvArquivos.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

class TabelasOficiais : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(kvtest::tabelasOficiaisPresentes()) << kvtest::pastaTabelasOficiais().toStdString();
        // a fresh install: every table created, Temp empty
        ASSERT_TRUE(dm().EstruturaBaseDados());
    }
    int linhas(const QString &tabela) { return dm().ComandoSelect("select count(*) from " + tabela).toInt(); }
    // Row counts of the four rate tables.
    QList<int> contagens()
    {
        return {linhas("IR_Faixas"), linhas("INSS_Faixas"), linhas("Sal_Reg"), linhas("SF_Faixas")};
    }
    QStringList temp() { return QDir(glbPastaTemp).entryList(QDir::Files); }
};

TEST_P(TabelasOficiais, PrimeiraPartidaTrazAsTabelasOficiais)
{
    EXPECT_EQ(contagens(), (QList<int>{0, 0, 0, 0}));
    kvtest::importaInicio(dm());
    // every row of the shipped files, and nothing left in Temp
    EXPECT_EQ(contagens(), (QList<int>{20, 56, 14, 17}));
    EXPECT_TRUE(temp().isEmpty()) << temp().join(' ').toStdString();

    // INSS 2026: four brackets up to 8,475.55, with the minimum wage of 2026
    QSqlQuery q = dm().Executa("select Faixa, Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo "
                               "from INSS_Faixas where Data = ? order by Faixa",
                               {QDate(2026, 1, 1)});
    QStringList faixas;
    while (q.next())
        faixas << QString("%1: %2-%3 %4% %5% %6")
                      .arg(q.value(0).toInt())
                      .arg(q.value(1).toDouble(), 0, 'f', 2)
                      .arg(q.value(2).toDouble(), 0, 'f', 2)
                      .arg(q.value(3).toDouble())
                      .arg(q.value(4).toDouble())
                      .arg(q.value(5).toDouble(), 0, 'f', 2);
    EXPECT_EQ(faixas,
              (QStringList{"1: 0.00-1621.00 7.5% 8% 1621.00", "2: 1621.01-2902.84 9% 8% 1621.00",
                           "3: 2902.85-4354.27 12% 8% 1621.00", "4: 4354.28-8475.55 14% 8% 1621.00"}));
    // the income-tax table of 05/2025 with its deductions; the family allowance of 2026
    EXPECT_EQ(dm().ComandoSelectDbl("select Vr_Deducao_Simples from IR_Faixas where Data = ? and Faixa = 4",
                                    {QDate(2025, 5, 1)}),
              607.20);
    EXPECT_EQ(dm().ComandoSelectDbl("select Vr_Dependente from IR_Faixas where Data = ? and Faixa = 1",
                                    {QDate(2025, 5, 1)}),
              189.59);
    EXPECT_EQ(
        dm().ComandoSelectDbl("select Vr_Salario_Familia from SF_Faixas where Data = ?", {QDate(2026, 1, 1)}),
        67.54);
    EXPECT_EQ(
        dm().ComandoSelectDbl("select Valor from Sal_Reg where UF = 'BR' and Data = ?", {QDate(2026, 1, 1)}),
        1621.00);
}

TEST_P(TabelasOficiais, SegundaPartidaNaoImportaNada)
{
    kvtest::importaInicio(dm());
    const QList<int> antes = contagens();
    for (const QString &a : kvtest::arquivosTabelasOficiais()) {
        EXPECT_FALSE(CopiaTabelaOficial(dm(), a, kvtest::pastaTabelasOficiais())) << a.toStdString();
        EXPECT_FALSE(ImportaArquivoInicio(dm(), a, kvtest::pastaTabelasOficiais())) << a.toStdString();
    }
    EXPECT_EQ(contagens(), antes);
    EXPECT_TRUE(temp().isEmpty());
}

TEST_P(TabelasOficiais, TabelaEditadaPeloUsuarioFicaComoEditada)
{
    kvtest::importaInicio(dm());
    // the user changes a bracket and removes the tables before 2020
    dm().ComandoExec("update INSS_Faixas set Vr_Final = 9000 where Data = ? and Faixa = 4",
                     {QDate(2026, 1, 1)});
    dm().ComandoExec("delete from SF_Faixas where Data < ?", {QDate(2020, 1, 1)});
    dm().ComandoExec("update Sal_Reg set Valor = 1700 where UF = 'BR' and Data = ?", {QDate(2026, 1, 1)});
    kvtest::importaInicio(dm());
    EXPECT_EQ(dm().ComandoSelectDbl("select Vr_Final from INSS_Faixas where Data = ? and Faixa = 4",
                                    {QDate(2026, 1, 1)}),
              9000);
    EXPECT_EQ(linhas("SF_Faixas"), 7);
    EXPECT_EQ(
        dm().ComandoSelectDbl("select Valor from Sal_Reg where UF = 'BR' and Data = ?", {QDate(2026, 1, 1)}),
        1700);
    EXPECT_TRUE(temp().isEmpty());
}

TEST_P(TabelasOficiais, SoAsTabelasVaziasRecebemAsOficiais)
{
    // the user keeps an income-tax table of his own before the first start
    dm().ComandoExec(
        "insert into IR_Faixas (Data, Faixa, Ano, Mes, Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao, "
        "Vr_Dependente, Vr_Deducao_Simples) values (?, 1, 2025, 5, 2428.81, 999999, 10, 0, 0, 0)",
        {QDate(2025, 5, 1)});
    kvtest::importaInicio(dm());
    EXPECT_EQ(contagens(), (QList<int>{1, 56, 14, 17}));
    EXPECT_EQ(dm().ComandoSelectDbl("select Aliquota from IR_Faixas"), 10);
}

TEST_P(TabelasOficiais, ArquivoQueJaEsperaNaTempNaoESubstituido)
{
    // a file of the user waits in Temp: it is imported as it is
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "sf_valores.txt",
                         "@@sf_valores\r\nData;Faixa;Ano;Mes;Vr_Inicial;Vr_Final;Vr_Salario_Familia\r\n"
                         "01/01/2026;1;2026;1;0,00;1.980,38;67,54\r\n##sf_valores\r\n");
    EXPECT_FALSE(CopiaTabelaOficial(dm(), "sf_valores.txt", kvtest::pastaTabelasOficiais()));
    kvtest::importaInicio(dm());
    EXPECT_EQ(contagens(), (QList<int>{20, 56, 14, 1}));
    EXPECT_TRUE(temp().isEmpty());
}

TEST_P(TabelasOficiais, SemTabelasJuntoAoProgramaNadaMuda)
{
    QTemporaryDir vazia;
    kvtest::importaInicio(dm(), IncluiBarra(vazia.path()));
    EXPECT_EQ(contagens(), (QList<int>{0, 0, 0, 0}));
    // a list file or an unknown name is no rate table
    EXPECT_FALSE(CopiaTabelaOficial(dm(), "tab_paises.txt", kvtest::pastaTabelasOficiais()));
    EXPECT_FALSE(CopiaTabelaOficial(dm(), "outro.txt", kvtest::pastaTabelasOficiais()));
    EXPECT_TRUE(temp().isEmpty());
}

TEST_P(TabelasOficiais, CopiaSoParaATemp)
{
    // the copy is what the start-up import then takes, byte for byte
    EXPECT_TRUE(CopiaTabelaOficial(dm(), "inss_aliquotas.txt", kvtest::pastaTabelasOficiais()));
    EXPECT_EQ(temp(), QStringList{"inss_aliquotas.txt"});
    EXPECT_EQ(kvtest::leArquivo(IncluiBarra(glbPastaTemp) + "inss_aliquotas.txt"),
              kvtest::leArquivo(kvtest::pastaTabelasOficiais() + "inss_aliquotas.txt"));
    EXPECT_EQ(contagens(), (QList<int>{0, 0, 0, 0}));
}

KV_INSTANCIA_DOIS_MOTORES(TabelasOficiais);

} // namespace
