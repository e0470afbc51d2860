// The column registry and the DDL generated from it.
#include "data/uSchema.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Esquema, TabelasNaOrdemDeCriacaoComSuasColunas)
{
    const QStringList ordem = {"Empregdr", "Empregad", "Pagm_Fer", "Ferias", "Reg_Falt", "Reg_Finc", "Pagm_Sal",
                               "Pg_13Sal", "Val_Tran", "Rescisao", "Lic_Mat", "A_Doenca", "Historico", "GPS",
                               "Recibos", "IR_Faixas", "INSS_Faixas", "Pagm_GPS", "Sal_Reg", "A_Previo", "Hora_Extra",
                               "SF_Faixas", "Jornada", "Ad_Noturno", "Ponto", "Bco_Horas", "Simples", "Dependente",
                               "Pais", "Municipio", "Feriado", "Licenca", "Pe_Aquis"};
    QStringList nomes;
    for (const TTabelaEsquema &t : TabelasEsquema())
        nomes << t.nome();
    EXPECT_EQ(nomes, ordem);

    struct Caso
    {
        const char *tabela;
        int colunas, criacao;
    } casos[] = {{"Empregad", 45, 38}, {"Empregdr", 15, 14}, {"Rescisao", 104, 104}, {"Ponto", 29, 28},
                 {"Ferias", 42, 42},   {"Pagm_Sal", 56, 56}, {"Licenca", 9, 9},   {"Simples", 20, 20}};
    for (const Caso &c : casos) {
        const TTabelaEsquema *t = TabelaEsquema(c.tabela);
        ASSERT_NE(t, nullptr) << c.tabela;
        int criacao = 0;
        for (const TColunaEsquema &col : t->Colunas)
            criacao += col.Anexada ? 0 : 1;
        EXPECT_EQ(int(t->Colunas.size()), c.colunas) << c.tabela;
        EXPECT_EQ(criacao, c.criacao) << c.tabela;
    }
    EXPECT_EQ(TabelaEsquema("Licenca")->chave(), QStringList({"Matricula", "Tipo", "Dt_Inicio"}));
    EXPECT_EQ(TabelaEsquema("empregad.db"), TabelaEsquema("Empregad"));
    EXPECT_EQ(TabelaEsquema("Acerto"), nullptr);
}

TEST(Esquema, ColunasAlteradasSaoCriadasNoTipoAntigo)
{
    const TTabelaEsquema &empregad = *TabelaEsquema("Empregad");
    const QString fb = ComandoCriaTabela(TMotor::Firebird, empregad);
    EXPECT_TRUE(fb.contains("Bairro VARCHAR(30)")) << fb.toStdString();
    EXPECT_FALSE(fb.contains("Id_Pais_Nascimento"));
    EXPECT_TRUE(ComandoCriaTabelaAtual(TMotor::Firebird, empregad).contains("Bairro VARCHAR(40)"));
    EXPECT_TRUE(fb.contains("Salario DOUBLE PRECISION"));
    EXPECT_TRUE(fb.contains("Dt_Nascimento DATE"));
    EXPECT_TRUE(fb.contains("PRIMARY KEY (Matricula)"));

    const QString sqlite = ComandoCriaTabela(TMotor::SQLite, *TabelaEsquema("Rescisao"));
    EXPECT_TRUE(sqlite.contains("Avos_13Sal INTEGER"));
    EXPECT_TRUE(ComandoCriaTabelaAtual(TMotor::SQLite, *TabelaEsquema("Rescisao")).contains("Avos_13Sal REAL"));
    // SQLite types that keep 10.0 a real number and dates as text
    EXPECT_FALSE(sqlite.contains("Money"));
    EXPECT_FALSE(sqlite.contains("NUMERIC"));
    EXPECT_TRUE(ComandoCriaTabela(TMotor::SQLite, *TabelaEsquema("A_Previo")).contains("Dt_Inicio TEXT"));
}

TEST(Esquema, NomesDeIndiceUnicosNoBanco)
{
    QSet<QString> nomes;
    int total = 0;
    for (const TTabelaEsquema &t : TabelasEsquema())
        for (const TIndiceEsquema &i : t.Indices) {
            nomes.insert(QString::fromUtf8(i.Nome).toUpper());
            ++total;
        }
    EXPECT_EQ(total, 4);
    EXPECT_EQ(nomes.size(), total);
    EXPECT_EQ(ComandosCriaIndices(*TabelaEsquema("Empregdr")).value(0).simplified(),
              "CREATE INDEX idx_Empregdr_Nome ON Empregdr (Nome)");
}

TEST(Esquema, TextoCortadoNaLarguraDaColuna)
{
    const QString tipo229 = QString(229, QChar('x'));
    EXPECT_EQ(AjustaTamanho("Dependente", "Tipo", tipo229), tipo229);
    EXPECT_EQ(AjustaTamanho("Empregad", "Estado", "SPX"), "SP");
    EXPECT_EQ(AjustaTamanho("Empregad", "Salario", "123456"), "123456");
    EXPECT_EQ(AjustaTamanho("Nada", "X", "abc"), "abc");
}
