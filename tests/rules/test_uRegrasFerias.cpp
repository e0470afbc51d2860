// Vacation days, twelfths, acquisition periods and the vacation of a month.
#include "regrasFixtures.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasFerias.h"

using kvtest::TesteDoisMotores;

namespace {

class FeriasTabelas : public ::testing::Test
{
protected:
    void SetUp() override { banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite); }
    TfdmKelvaran &dm() { return banco->dm(); }
    std::unique_ptr<kvtest::BancoTeste> banco;
};

TEST_F(FeriasTabelas, DiasPorFaltasEHoras)
{
    for (auto [faltas, dias] : {std::pair{0, 30}, {5, 30}, {6, 24}, {14, 24}, {15, 18}, {23, 18}, {24, 12},
                                {32, 12}, {33, 0}}) {
        SCOPED_TRACE(faltas);
        EXPECT_EQ(ApuraDiasFerias(dm(), faltas), dias);
    }
    for (auto [horas, dias] : {std::pair{44.0, 30}, {25.5, 30}, {25.0, 18}, {22.5, 18}, {22.0, 16}, {20.0, 14},
                               {15.0, 12}, {10.0, 10}, {5.5, 10}, {5.0, 8}}) {
        SCOPED_TRACE(horas);
        EXPECT_EQ(ApuraDiasLegaisFerias(dm(), horas), dias);
    }
    struct
    {
        double faltas, horas;
        int dias;
    } parciais[] = {{0, 26, 8}, {8, 26, 4}, {0, 25, 18}, {8, 25, 9}, {7, 25, 18}, {8, 20, 7}, {0, 5, 8}};
    for (const auto &c : parciais) {
        SCOPED_TRACE(std::to_string(c.faltas) + " " + std::to_string(c.horas));
        EXPECT_EQ(ApuraDiasFeriasTrabalhoParcial(dm(), c.faltas, c.horas), c.dias);
    }
    // The one rule of a year's days: full time by the absences (CLT art.
    // 130), part time by the weekly hours (LC 150/2015 art. 3 §3), her
    // absences halving them only before 11/11/2017 (CLT art. 130-A).
    const QDate depois(2025, 6, 20), antes(2017, 11, 10);
    struct
    {
        int faltas;
        double horas;
        QDate referencia;
        int dias;
    } periodo[] = {
        {5, 44, depois, 30},  {6, 44, depois, 24},   {8, 44, antes, 24},    {33, 44, depois, 0},
        {0, 25, depois, 18},  {0, 22.5, depois, 18}, {0, 22, depois, 16},   {0, 20, depois, 14},
        {0, 15, depois, 12},  {0, 10, depois, 10},   {0, 5, depois, 8},     {8, 20, depois, 14},
        {40, 20, depois, 14}, {8, 20, antes, 7},     {7, 20, antes, 14},    {8, 20, QDate(2017, 11, 11), 14},
        {8, 20, QDate(), 14},
    };
    for (const auto &c : periodo) {
        SCOPED_TRACE(std::to_string(c.faltas) + " faltas, " + std::to_string(c.horas) + " h, " +
                     c.referencia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DiasFeriasDoPeriodo(c.faltas, c.horas, c.referencia), c.dias);
    }
}

class Ferias : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
    void TearDown() override
    {
        glbMesComercial = prvMesComercial;
        TesteDoisMotores::TearDown();
    }
    QString prvMesComercial = glbMesComercial;
};

TEST_P(Ferias, FeriasProporcionais)
{
    for (int d = 1; d <= 6; ++d)
        kvtest::Falta(dm(), 1, QDate(2024, 3, d));
    const QDate ini(2024, 1, 1), fim(2024, 12, 31);
    EXPECT_DOUBLE_EQ(CalculaFatorFeriasProporcionais(dm(), "1", ini, fim), 0.8);
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais(dm(), "1", 6, ini, fim), 6.0 / 12 * 30 * 0.8);
    EXPECT_DOUBLE_EQ(CalculaFatorFeriasProporcionais(dm(), "2", ini, fim), 1);
    // part time, 20 hours: each twelfth earns 14/30 of a whole vacation, 8
    // absences too (no halving since 11/11/2017)
    EXPECT_DOUBLE_EQ(CalculaFatorFeriasProporcionais2(dm(), "1", ini, fim, 20), 14.0 / 30);
    kvtest::Falta(dm(), 1, QDate(2024, 3, 7));
    kvtest::Falta(dm(), 1, QDate(2024, 3, 8));
    EXPECT_DOUBLE_EQ(CalculaFatorFeriasProporcionais2(dm(), "1", ini, fim, 20), 14.0 / 30);
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais2(dm(), "1", 12, ini, fim, 20), 14.0);
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais2(dm(), "1", 7, ini, fim, 20), 7.0 / 12 * 14);
    // full time with 8 absences: 24 days
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais2(dm(), "1", 12, ini, fim, 44), 24.0);
    // a part-timer's 8 absences before the 2017 reform halve her days
    for (int d = 1; d <= 8; ++d)
        kvtest::Falta(dm(), 2, QDate(2017, 3, d));
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais2(dm(), "2", 12, QDate(2016, 11, 10), QDate(2017, 11, 9), 20),
                     7.0);
    EXPECT_DOUBLE_EQ(CalculaDiasFeriasProporcionais2(dm(), "2", 12, QDate(2016, 11, 12), QDate(2017, 11, 11), 20),
                     14.0);
}

TEST_P(Ferias, AvosDecimo)
{
    EXPECT_EQ(CalculaAvosDecimo(dm(), "1", QDate(2024, 3, 17), QDate(2024, 12, 31)), 10);
    EXPECT_EQ(CalculaAvosDecimo(dm(), "1", QDate(2024, 3, 18), QDate(2024, 12, 31)), 9);
    kvtest::Falta(dm(), 2, QDate(2024, 3, 20));
    EXPECT_EQ(CalculaAvosDecimo(dm(), "2", QDate(2024, 3, 17), QDate(2024, 12, 31)), 9);
    // an absence on a month's first day counts in that month
    for (int d = 1; d <= 17; ++d)
        kvtest::Falta(dm(), 3, QDate(2024, 5, d));
    EXPECT_EQ(CalculaAvosDecimo(dm(), "3", QDate(2024, 1, 1), QDate(2024, 12, 31)), 11);
    // a whole month of unpaid leave and of sick leave
    kvtest::Licenca(dm(), 4, "21", QDate(2024, 2, 1), QDate(2024, 2, 29));
    kvtest::AuxilioDoenca(dm(), 4, QDate(2024, 6, 10), QDate(2024, 7, 20));
    EXPECT_EQ(CalculaAvosDecimo(dm(), "4", QDate(2024, 1, 1), QDate(2024, 12, 31)), 9);
    // a period ending mid-month: the last piece ends there
    EXPECT_EQ(CalculaAvosDecimo(dm(), "1", QDate(2024, 1, 1), QDate(2024, 4, 14)), 3);
    EXPECT_EQ(CalculaAvosDecimo(dm(), "1", QDate(2024, 1, 1), QDate(2024, 4, 15)), 4);
}

// Whether a period earns any twelfth, as the 13th salary's averages ask it:
// the answer of the whole count, also when only the last month earns one.
TEST_P(Ferias, TemAvosDecimo)
{
    kvtest::AuxilioDoenca(dm(), 5, QDate(2024, 1, 1), QDate(2024, 12, 16));
    kvtest::AuxilioDoenca(dm(), 6, QDate(2024, 1, 1), QDate(2024, 12, 17));
    kvtest::Licenca(dm(), 7, "21", QDate(2024, 1, 10), QDate(2024, 2, 29));
    struct
    {
        const char *matricula;
        QDate ini, fim;
        int avos;
    } casos[] = {
        {"1", QDate(2024, 1, 1), QDate(2024, 12, 31), 12},
        {"1", QDate(2024, 1, 1), QDate(2024, 1, 14), 0},
        {"1", QDate(2024, 1, 1), QDate(2024, 1, 15), 1},
        {"5", QDate(2024, 1, 1), QDate(2024, 12, 31), 1},
        {"6", QDate(2024, 1, 1), QDate(2024, 12, 31), 0},
        {"7", QDate(2024, 1, 1), QDate(2024, 2, 29), 0},
        {"7", QDate(2024, 1, 1), QDate(2024, 3, 31), 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.matricula, DataTexto(c.ini), DataTexto(c.fim)).toStdString());
        EXPECT_EQ(CalculaAvosDecimo(dm(), c.matricula, c.ini, c.fim), c.avos);
        EXPECT_EQ(TemAvosDecimo(dm(), c.matricula, c.ini, c.fim), c.avos > 0);
    }
}

TEST_P(Ferias, AvosFerias)
{
    EXPECT_EQ(CalculaAvosFerias(dm(), "1", QDate(2024, 1, 10), QDate(2025, 1, 9)), 12);
    EXPECT_EQ(CalculaAvosFerias(dm(), "1", QDate(2024, 1, 10), QDate(2024, 6, 23)), 5);
    EXPECT_EQ(CalculaAvosFerias(dm(), "1", QDate(2024, 1, 10), QDate(2024, 6, 24)), 6);
    // 181 days of sick leave over the windows
    kvtest::AuxilioDoenca(dm(), 2, QDate(2024, 2, 1), QDate(2024, 7, 30));
    EXPECT_EQ(CalculaAvosFerias(dm(), "2", QDate(2024, 1, 10), QDate(2025, 1, 9)), 0);
    kvtest::AuxilioDoenca(dm(), 3, QDate(2024, 2, 1), QDate(2024, 7, 29));
    EXPECT_EQ(CalculaAvosFerias(dm(), "3", QDate(2024, 1, 10), QDate(2025, 1, 9)), 12);
    // 31 days of paid leave
    kvtest::Licenca(dm(), 4, "16", QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(CalculaAvosFerias(dm(), "4", QDate(2024, 1, 1), QDate(2024, 12, 31)), 0);
}

TEST_P(Ferias, PeriodosAquisitivos)
{
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 15), 2000);
    kvtest::Empregado(dm(), 2, 1, QDate(2020, 2, 29), 2000);
    kvtest::Empregado(dm(), 3, 1, QDate(), 2000);
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "1", "10/05/2024"), "15/03/2023;14/03/2024");
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "1", "10/05/2020"), "15/03/2020;14/03/2021");
    // admitted on 29 February: in a year that is not a leap year the period starts on the 28th
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "2", "10/05/2024"), "28/02/2023;27/02/2024");
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "2", "10/05/2025"), "29/02/2024;27/02/2025");
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "3", "10/05/2025"), "");
    EXPECT_EQ(RecuperaPeriodoAquisitivo(dm(), "9", "10/05/2025"), "");

    // without vacation rows: the period from admission
    EXPECT_EQ(RecuperaPeriodoAquisitivo3(dm(), "1", 44), "15/03/2020;14/03/2021");
    EXPECT_EQ(RecuperaPeriodoAquisitivo2(dm(), "1"), "15/03/2020;14/03/2021");
    EXPECT_EQ(RecuperaPeriodoAquisitivo3(dm(), "3", 44), "");
    EXPECT_EQ(RecuperaUltimoPeriodoAquisitivo(dm(), "1"), "");
    EXPECT_FALSE(VerificaRegistroFerias(dm(), "1"));

    kvtest::FeriasPeriodo(dm(), 1, 1, QDate(2020, 3, 15), 0, 30, 20, 10);
    EXPECT_EQ(RecuperaPeriodoAquisitivo3(dm(), "1", 44), "15/03/2021;14/03/2022");
    EXPECT_EQ(RecuperaPeriodoAquisitivo2(dm(), "1"), "15/03/2021;14/03/2022");
    kvtest::FeriasPeriodo(dm(), 1, 1, QDate(2021, 3, 15), 0, 30, 20, 0);
    EXPECT_EQ(RecuperaPeriodoAquisitivo3(dm(), "1", 44), "15/03/2021;14/03/2022");
    EXPECT_EQ(RecuperaPeriodoAquisitivo2(dm(), "1"), "15/03/2021;14/03/2022");
    EXPECT_EQ(RecuperaUltimoPeriodoAquisitivo(dm(), "1"), "14/03/2022");
    EXPECT_TRUE(VerificaRegistroFerias(dm(), "1"));
    // part time, 20 hours: 14 legal days, 14 due and granted -> the next period
    kvtest::FeriasPeriodo(dm(), 4, 1, QDate(2024, 2, 29), 0, 14, 14, 0);
    EXPECT_EQ(RecuperaPeriodoAquisitivo3(dm(), "4", 20), "28/02/2025;27/02/2026");
    // by absences: 10 absences earn 24 days; 24 taken -> the next period
    kvtest::FeriasPeriodo(dm(), 5, 1, QDate(2022, 1, 1), 10, 24, 24, 0);
    EXPECT_EQ(RecuperaPeriodoAquisitivo2(dm(), "5"), "01/01/2023;31/12/2023");
    kvtest::FeriasPeriodo(dm(), 6, 1, QDate(2022, 1, 1), 33, 0, 0, 0);
    EXPECT_EQ(RecuperaPeriodoAquisitivo2(dm(), "6"), "");

    EXPECT_TRUE(EliminaFerias(dm(), "1", "15/03/2021"));
    EXPECT_EQ(RecuperaUltimoPeriodoAquisitivo(dm(), "1"), "14/03/2021");

    dm().ComandoExec("insert into Pe_Aquis (Matricula, Dt_Inicio) values (1, ?)", {QDate(2022, 6, 1)});
    EXPECT_TRUE(VerificaMudancaPeriodo(dm(), "1", "01/06/2022"));
    EXPECT_FALSE(VerificaMudancaPeriodo(dm(), "1", "31/05/2022"));
    EXPECT_FALSE(VerificaMudancaPeriodo(dm(), "2", "31/05/2030"));
}

TEST_P(Ferias, FeriasDoMes)
{
    kvtest::FeriasLinha(dm(), 1, 2023, 2, QDate(2023, 2, 1), QDate(2023, 2, 28), 28);
    glbMesComercial = "1";
    EXPECT_EQ(VerificaFerias(dm(), "1", QDate(2023, 2, 1), QDate(2023, 2, 28)), "28;30");
    glbMesComercial = "0";
    EXPECT_EQ(VerificaFerias(dm(), "1", QDate(2023, 2, 1), QDate(2023, 2, 28)), "28;28");
    EXPECT_EQ(VerificaFerias(dm(), "1", QDate(2023, 4, 1), QDate(2023, 4, 30)), "0;0");

    // registered in May, running into June
    kvtest::FeriasLinha(dm(), 2, 2024, 5, QDate(2024, 5, 20), QDate(2024, 6, 18), 30);
    EXPECT_EQ(VerificaFerias(dm(), "2", QDate(2024, 5, 1), QDate(2024, 5, 31)), "12;12");
    EXPECT_EQ(VerificaFerias(dm(), "2", QDate(2024, 6, 1), QDate(2024, 6, 30)), "18;18");
    EXPECT_EQ(RecuperaPeriodoFerias(dm(), "2", "2024", "5"), "20/05/2024;18/06/2024");
    EXPECT_EQ(RecuperaPeriodoFerias(dm(), "2", "2024", "6"), "20/05/2024;18/06/2024");
    EXPECT_EQ(RecuperaPeriodoFerias(dm(), "2", "2024", "7"), "");
    // a December vacation running into January is found from January
    kvtest::FeriasLinha(dm(), 3, 2024, 12, QDate(2024, 12, 20), QDate(2025, 1, 18), 30);
    EXPECT_EQ(RecuperaPeriodoFerias(dm(), "3", "2025", "1"), "20/12/2024;18/01/2025");

    EXPECT_EQ(ChecaDiaFerias(dm(), "2", "20/05/2024"), "20/05/2024");
    EXPECT_EQ(ChecaDiaFerias(dm(), "2", "18/06/2024"), "20/05/2024");
    EXPECT_EQ(ChecaDiaFerias(dm(), "2", "19/06/2024"), "");
    EXPECT_EQ(ChecaDiaFerias(dm(), "2", "19/05/2024"), "");
    EXPECT_EQ(ChecaDiaFerias(dm(), "3", "05/01/2025"), "20/12/2024");
    EXPECT_THROW(ChecaDiaFerias(dm(), "3", "xx"), EKelvaran);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Ferias);
