// Holidays of a municipality, business days and the Sundays and holidays of a month.
#include "regrasFixtures.h"

#include "rules/uRegrasFeriados.h"

using kvtest::TesteDoisMotores;

namespace {

class Feriados : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        // municipality 100: a yearly holiday on 20/01 and one on 16/06/2025 only
        kvtest::Feriado(dm(), 100, QDate(4000, 1, 20));
        kvtest::Feriado(dm(), 100, QDate(2025, 6, 16));
        kvtest::Feriado(dm(), 0, QDate(4000, 12, 25));
    }
};

TEST_P(Feriados, VerificaFeriado)
{
    struct
    {
        const char *municipio;
        QDate dia;
        bool feriado;
    } casos[] = {
        {"100", QDate(2024, 1, 20), true},  {"100", QDate(2031, 1, 20), true},
        {"100", QDate(2025, 6, 16), true},  {"100", QDate(2026, 6, 16), false},
        {"100", QDate(2025, 4, 18), false}, // Good Friday only for municipality 0
        {"0", QDate(2025, 4, 18), true},    {"", QDate(2025, 4, 18), true},
        {"abc", QDate(2024, 12, 25), true}, {"0", QDate(2024, 1, 20), false},
        {"200", QDate(2024, 1, 20), false},
        // the national holidays stored on municipality 0 hold in every municipality
        {"200", QDate(2024, 12, 25), true}, {"100", QDate(2031, 12, 25), true},
        {"200", QDate(2025, 4, 18), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + c.dia.toString("dd/MM/yyyy").toStdString());
        EXPECT_EQ(VerificaFeriado(dm(), c.municipio, c.dia), c.feriado);
    }
}

TEST_P(Feriados, PrazoPorMunicipio)
{
    // Saturday 14/06/2025 forward: Monday 16/06 is a holiday of municipality 100
    EXPECT_EQ(CalculaPrazos(dm(), "100", QDate(2025, 6, 14), "+", false),
              QStringLiteral("Recolher até 17/06/2025 (Terça)"));
    EXPECT_EQ(CalculaPrazos(dm(), "200", QDate(2025, 6, 14), "+", true), "16/06/2025");
    // Good Friday is skipped for every municipality (municipality 0 is tested too)
    EXPECT_EQ(CalculaPrazos(dm(), "100", QDate(2025, 4, 18), "-", true), "17/04/2025");
    // only stored holidays count here: 21/04 is not in this table
    EXPECT_EQ(CalculaPrazos(dm(), "100", QDate(2025, 4, 19), "+", true), "21/04/2025");
    // 25/12/2027 Saturday backwards: 24/12 Friday
    EXPECT_EQ(CalculaPrazos(dm(), "100", QDate(2027, 12, 26), "-", true), "24/12/2027");
    // 20/01/2025 Monday, a yearly holiday of 100: back over the weekend
    EXPECT_EQ(CalculaPrazos(dm(), "100", QDate(2025, 1, 20), "-", true), "17/01/2025");
}

TEST_P(Feriados, DomingosFeriadosDoMes)
{
    struct
    {
        const char *municipio;
        int ano, mes;
        const char *esperado;
    } casos[] = {
        {"200", 2025, 11, "5;1"}, // 02/11 on a Sunday, 15/11 on a Saturday
        {"100", 2025, 1, "4;2"},  // 01/01 and the municipality's 20/01
        {"100", 2024, 1, "4;2"},
        {"100", 2025, 6, "5;1"},  // 16/06/2025
        {"100", 2026, 6, "4;0"},
        {"0", 2025, 4, "4;2"},    // Good Friday and Tiradentes
        {"200", 2025, 4, "4;1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + std::to_string(c.mes) + "/" + std::to_string(c.ano));
        EXPECT_EQ(RetornaDomingosFeriados(dm(), c.municipio, c.ano, c.mes), c.esperado);
    }
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Feriados);
