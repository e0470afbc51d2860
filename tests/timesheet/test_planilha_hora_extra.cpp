// The overtime and lateness worksheets read back from the XML inside the written .xlsx.
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "timesheet/uPlanilhaHoraExtra.h"
#include "timesheet/uPlanilhaHorasAtraso.h"
#include "tests/xlsxLido.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

std::vector<TDiaPonto> Mes(int dias)
{
    std::vector<TDiaPonto> r;
    for (int d = 1; d <= dias; ++d) {
        TDiaPonto p;
        p.Data = QDate(2024, 4, d);
        p.DiaSemana = QStringLiteral("Dia");
        p.EntNor1 = QStringLiteral("08:00");
        p.SaiNor1 = QStringLiteral("17:00");
        p.HoPrevistas1 = 9;
        p.HoRealizadas1 = 9;
        r.push_back(p);
    }
    r[0].Ocorrencia = QStringLiteral("Feriado");
    r[0].HoRealizadas1 = 176.33;
    r[0].SaldoHoras1 = -1.5;
    r[0].HeDiurnas = 1234.5;
    r[1].HeNoturnas = 8.5;
    r[1].HeNoturnasDobradas = 0.75;
    r[1].Situacao = QStringLiteral("Bco Horas");
    return r;
}

TEST(PlanilhaHoraExtra, NomeDoArquivo)
{
    EXPECT_EQ(NomePlanilhaHoraExtra("/tmp/docs", 2024, 3, "4", "Maria da Silva", ".xlsx"),
              "/tmp/docs/Apuracao_HoraExtra_2024_03_4_MariaSilva.xlsx");
}

TEST(PlanilhaHoraExtra, HorasComDuasCasas)
{
    const struct
    {
        double valor;
        const char *texto;
    } casos[] = {{8.5, "8,50"}, {176.33, "176,33"}, {1234.5, "1.234,50"}, {0, "0,00"}, {-1.5, "-1,50"}, {2.345, "2,35"}};
    for (const auto &c : casos)
        EXPECT_EQ(HorasPlanilha(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(PlanilhaHoraExtra, EscalaNormalColunasValoresETotais)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Apuracao.xlsx");
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    GravaPlanilhaHoraExtra(arquivo, TEscala::Normal, 2024, 4, "Maria da Silva", Mes(30));
    const kvtest::TPlanilhaLida f = kvtest::LePlanilha(arquivo);
    EXPECT_EQ(f.Nome, "Apuração");
    EXPECT_EQ(f.Celula(1, 1), "LARTAVO 2014");
    EXPECT_EQ(f.Celula(2, 1), "Apuração de Horas Extras: 04/2024");
    EXPECT_EQ(f.Celula(3, 1), "Empregado: Maria da Silva");
    const char *titulos[] = {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista (1)", "Saída Prevista (1)",
                             "Ent. Prevista (2)", "Saída Prevista (2)", "Ent. Registrada (1)", "Saída Registrada (1)",
                             "Ent. Registrada (2)", "Saída Registrada (2)", "Horas Previstas (1)",
                             "Horas Previstas (2)", "Horas Realizadas (1)", "Horas Realizadas (2)", "Saldo Horas (1)",
                             "Saldo Horas (2)", "HE diurnas", "HE diurnas (dobradas)", "HE noturnas",
                             "HE noturnas (dobradas)"};
    for (int c = 1; c <= 22; ++c)
        EXPECT_EQ(f.Celula(4, c), QString::fromUtf8(titulos[c - 1])) << c;
    EXPECT_EQ(f.Celula(4, 23), "");
    // one row per day from row 5, every cell a text
    EXPECT_EQ(f.Celula(5, 1), "01/04/2024");
    EXPECT_EQ(f.Celula(5, 3), "Feriado");
    EXPECT_EQ(f.Celula(5, 5), "08:00");
    EXPECT_EQ(f.Celula(5, 13), "9,00");
    EXPECT_EQ(f.Celula(5, 15), "176,33");
    EXPECT_EQ(f.Celula(5, 17), "-1,50");
    EXPECT_EQ(f.Celula(5, 19), "1.234,50");
    EXPECT_EQ(f.Celula(6, 4), "Bco Horas");
    EXPECT_EQ(f.Celula(6, 21), "8,50");
    EXPECT_EQ(f.Celula(6, 22), "0,75");
    EXPECT_EQ(f.Celula(34, 1), "30/04/2024");
    for (auto it = f.Tipos.cbegin(); it != f.Tipos.cend(); ++it)
        EXPECT_EQ(it.value(), "s") << it.key().toStdString();
    // the totals below the last day
    EXPECT_EQ(f.Celula(35, 1), "TOTAIS");
    EXPECT_EQ(f.Celula(35, 2), "");
    EXPECT_EQ(f.Celula(35, 13), "270,00");
    EXPECT_EQ(f.Celula(35, 15), "437,33");
    EXPECT_EQ(f.Celula(35, 17), "-1,50");
    EXPECT_EQ(f.Celula(35, 19), "1.234,50");
    EXPECT_EQ(f.Celula(35, 22), "0,75");
    EXPECT_EQ(f.Celula(36, 1), "");

    // running again replaces the file
    GravaPlanilhaHoraExtra(arquivo, TEscala::Normal, 2024, 4, "Maria da Silva", Mes(3));
    EXPECT_EQ(kvtest::LePlanilha(arquivo).Celula(8, 1), "TOTAIS");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(PlanilhaHoraExtra, Escala1236Com15Colunas)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Apuracao1236.xlsx");
    GravaPlanilhaHoraExtra(arquivo, TEscala::Escala1236, 2024, 4, "José", Mes(30));
    const kvtest::TPlanilhaLida f = kvtest::LePlanilha(arquivo);
    const char *titulos[] = {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista", "Saída Prevista",
                             "Ent. Registrada", "Saída Registrada", "Horas Previstas", "Horas Realizadas",
                             "Saldo Horas", "HE diurnas", "HE diurnas (dobradas)", "HE noturnas",
                             "HE noturnas (dobradas)"};
    for (int c = 1; c <= 15; ++c)
        EXPECT_EQ(f.Celula(4, c), QString::fromUtf8(titulos[c - 1])) << c;
    EXPECT_EQ(f.Celula(4, 16), "");
    EXPECT_EQ(f.Celula(6, 14), "8,50");
    EXPECT_EQ(f.Celula(6, 15), "0,75");
    EXPECT_EQ(f.Celula(5, 10), "176,33");
    EXPECT_EQ(f.Celula(35, 1), "TOTAIS");
    EXPECT_EQ(f.Celula(35, 9), "270,00");
}

TEST(PlanilhaHoraExtra, FalhaNaoDeixaArquivo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("nao/existe/Apuracao.xlsx");
    EXPECT_THROW(GravaPlanilhaHoraExtra(arquivo, TEscala::Normal, 2024, 4, "Maria", Mes(30)), EKelvaran);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// The lateness worksheet: title block with both balances from row 1 to 5,
// headings in row 6, the days from row 7, totals with two decimals.
TEST(PlanilhaHorasAtraso, ColunasValoresETotais)
{
    EXPECT_EQ(NomePlanilhaHorasAtraso("/tmp/docs", 2024, 3, "4", "Maria da Silva", ".xlsx"),
              "/tmp/docs/Apuracao_Horas_Atraso_2024_03_4_MariaSilva.xlsx");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Atraso.xlsx");
    const struct
    {
        TEscala escala;
        int colunas;
        const char *subtitulo;
        std::vector<const char *> titulos;
        int previstas, realizadas, saldo;
    } casos[] = {
        {TEscala::Normal,
         18,
         "Apuração de Horas de Atraso (Escala Normal): 04/2024",
         {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista (1)", "Saída Prevista (1)", "Ent. Prevista (2)",
          "Saída Prevista (2)", "Ent. Registrada (1)", "Saída Registrada (1)", "Ent. Registrada (2)",
          "Saída Registrada (2)", "Horas Previstas (1)", "Horas Previstas (2)", "Horas Realizadas (1)",
          "Horas Realizadas (2)", "Saldo Horas (1)", "Saldo Horas (2)"},
         13,
         15,
         17},
        {TEscala::Escala1236,
         11,
         "Apuração de Horas de Atraso (Escala 12x36): 04/2024",
         {"Data", "Dia", "Ocorrência", "Situação", "Ent. Prevista", "Saída Prevista", "Ent. Registrada",
          "Saída Registrada", "Horas Previstas", "Horas Realizadas", "Saldo Horas"},
         9,
         10,
         11},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.colunas);
        std::vector<TDiaPonto> dias = Mes(30);
        dias[1].HoRealizadas1 = 3.83;
        dias[1].SaldoHoras1 = -0.17;
        GravaPlanilhaHorasAtraso(arquivo, c.escala, 2024, 4, "Maria da Silva", "-0,17", "-0,17", dias);
        const kvtest::TPlanilhaLida f = kvtest::LePlanilha(arquivo);
        EXPECT_EQ(f.Nome, "Apuração");
        EXPECT_EQ(f.Celula(1, 1), "LARTAVO 2014");
        EXPECT_EQ(f.Celula(2, 1), QString::fromUtf8(c.subtitulo));
        EXPECT_EQ(f.Celula(3, 1), "Empregado: Maria da Silva");
        EXPECT_EQ(f.Celula(4, 1), "Horas de Atraso (sem tolerância): -0,17");
        EXPECT_EQ(f.Celula(5, 1), "Horas de Atraso (com tolerância): -0,17");
        for (int col = 1; col <= c.colunas; ++col)
            EXPECT_EQ(f.Celula(6, col), QString::fromUtf8(c.titulos[size_t(col - 1)])) << col;
        EXPECT_EQ(f.Celula(6, c.colunas + 1), "");
        EXPECT_EQ(f.Celula(7, 1), "01/04/2024");
        EXPECT_EQ(f.Celula(8, c.realizadas), "3,83");
        EXPECT_EQ(f.Celula(8, c.saldo), "-0,17");
        EXPECT_EQ(f.Celula(36, 1), "30/04/2024");
        // totals of two decimals: 270,00 and 432,16
        EXPECT_EQ(f.Celula(37, 1), "TOTAIS");
        EXPECT_EQ(f.Celula(37, c.previstas), "270,00");
        EXPECT_EQ(f.Celula(37, c.realizadas), "432,16");
        EXPECT_EQ(f.Celula(37, c.saldo), "-1,67");
        EXPECT_EQ(f.Celula(38, 1), "");
        for (auto it = f.Tipos.cbegin(); it != f.Tipos.cend(); ++it)
            EXPECT_EQ(it.value(), "s") << it.key().toStdString();
    }
    // four significant digits would give 1.235,00 and 175,80: two decimals
    std::vector<TDiaPonto> dias = Mes(3);
    dias[0].HoRealizadas1 = 1234.5;
    dias[1].HoRealizadas1 = 0;
    dias[2].HoRealizadas1 = 175.83 - 1234.5;
    GravaPlanilhaHorasAtraso(arquivo, TEscala::Normal, 2024, 4, "Maria", "0", "0", dias);
    const kvtest::TPlanilhaLida f = kvtest::LePlanilha(arquivo);
    EXPECT_EQ(f.Celula(7, 15), "1.234,50");
    EXPECT_EQ(f.Celula(10, 15), "175,83");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
