// The official rate tables and reference lists shipped with the program, on
// both engines: a first start fills every empty table through Temp, a later
// start imports nothing, and a table the user filled or a file waiting in
// Temp is left as it is.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"

#include "data/uImportaReferencia.h"
#include "data/uTabelasOficiais.h"
#include "rules/uRegrasFeriados.h"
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
    TConsultaBanco q = dm().Executa("select Faixa, Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo "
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
    // an unknown name is no shipped table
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

// The lists: every start imports what the main window imports, whatever the
// internet setting.
class ListasOficiais : public TabelasOficiais
{
protected:
    void SetUp() override
    {
        TabelasOficiais::SetUp();
        acesso = glbDesabilitarAcesso;
        glbDesabilitarAcesso = "N";
    }
    void TearDown() override
    {
        glbDesabilitarAcesso = acesso;
        TabelasOficiais::TearDown();
    }
    void partida()
    {
        for (const QString &a : ArquivosReferenciaInicio())
            ImportaArquivoInicio(dm(), a, kvtest::pastaTabelasOficiais());
    }
    QList<int> listas() { return {linhas("Pais"), linhas("Municipio"), linhas("Feriado")}; }
    QStringList feriadosNacionais()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Ano, Mes, Dia, Tipo, Data from Feriado where Id_Municipio = 0 "
                                   "order by Ano, Mes, Dia");
        while (q.next())
            r << QString("%1/%2/%3 %4 %5")
                     .arg(q.value(2).toInt(), 2, 10, QChar('0'))
                     .arg(q.value(1).toInt(), 2, 10, QChar('0'))
                     .arg(q.value(0).toInt())
                     .arg(q.value(3).toString(), q.value(4).toDate().toString("dd/MM/yyyy"));
        return r;
    }
    QString acesso;
};

TEST_P(ListasOficiais, PrimeiraPartidaTrazAsListasESegundaNaoMudaNada)
{
    partida();
    EXPECT_EQ(listas(), (QList<int>{262, 5572, 11}));
    EXPECT_TRUE(temp().isEmpty()) << temp().join(' ').toStdString();
    EXPECT_EQ(dm().ComandoSelect("select Nome from Pais where Id_Pais = 105"), "Brasil");
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 0"), "Brasil");
    // accents and quotes come through the code page and the statements
    TConsultaBanco q = dm().Executa("select Nome, UF, Co_IBGE from Municipio where Id_Municipio in (3550308, 1100015) "
                               "order by Id_Municipio");
    QStringList municipios;
    while (q.next())
        municipios << q.value(0).toString() + "/" + q.value(1).toString() + "/" + q.value(2).toString();
    EXPECT_EQ(municipios, (QStringList{"Alta Floresta D'Oeste/RO/1100015", "São Paulo/SP/3550308"}));
    EXPECT_EQ(feriadosNacionais(),
              (QStringList{"20/11/2024 Móvel 20/11/2024", "20/11/2025 Móvel 20/11/2025", "20/11/2026 Móvel 20/11/2026",
                           "01/01/4000 Fixo 01/01/4000", "21/04/4000 Fixo 21/04/4000", "01/05/4000 Fixo 01/05/4000",
                           "07/09/4000 Fixo 07/09/4000", "12/10/4000 Fixo 12/10/4000", "02/11/4000 Fixo 02/11/4000",
                           "15/11/4000 Fixo 15/11/4000", "25/12/4000 Fixo 25/12/4000"}));
    // the national holidays hold in every municipality; 20/11 only from 2024,
    // and past the last year the list holds
    for (const char *m : {"0", "3550308", "1100015"}) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(VerificaFeriado(dm(), m, QDate(2024, 11, 20)));
        EXPECT_FALSE(VerificaFeriado(dm(), m, QDate(2023, 11, 20)));
        EXPECT_TRUE(VerificaFeriado(dm(), m, QDate(2027, 11, 20)));
        EXPECT_TRUE(VerificaFeriado(dm(), m, QDate(2035, 11, 20)));
        EXPECT_TRUE(VerificaFeriado(dm(), m, QDate(2031, 9, 7)));
    }

    const QList<int> antes = listas();
    for (const QString &a : ArquivosReferenciaInicio())
        EXPECT_FALSE(ImportaArquivoInicio(dm(), a, kvtest::pastaTabelasOficiais())) << a.toStdString();
    EXPECT_EQ(listas(), antes);
    EXPECT_TRUE(temp().isEmpty());
}

// A list table that has rows receives nothing from the program; a list file
// waiting in Temp fills it only while internet access is disabled.
TEST_P(ListasOficiais, TabelaComLinhasNaoRecebeNada)
{
    dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (0, 'Brasil', 'BR')");
    dm().ComandoExec("insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome, Data) "
                     "values (0, 4000, 12, 25, 'Fixo', 'Natal', ?)",
                     {QDate(4000, 12, 25)});
    const QByteArray paises = "@@tab_paises\r\ninsert into Pais (Id_Pais, Nome) values (63, 'Argentina')\r\n##tab_paises\r\n";
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "tab_paises.txt", paises);
    partida();
    EXPECT_EQ(listas(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(temp(), QStringList{"tab_paises.txt"});

    glbDesabilitarAcesso = "S";
    partida();
    EXPECT_EQ(listas(), (QList<int>{2, 1, 1}));
    EXPECT_TRUE(temp().isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(TabelasOficiais);
KV_INSTANCIA_DOIS_MOTORES(ListasOficiais);

} // namespace
