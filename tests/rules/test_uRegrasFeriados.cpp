// Holidays of a municipality, business days and the Sundays and holidays of a month.
#include "regrasFixtures.h"

#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasPrazos.h"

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
        {"200", 2025, 11, "5;2"}, // 02/11 on a Sunday, 15/11 on a Saturday, 20/11 a Thursday
        {"100", 2025, 1, "4;2"},  // 01/01 and the municipality's 20/01
        {"100", 2024, 1, "4;2"},
        {"100", 2025, 6, "5;1"},  // 16/06/2025
        {"100", 2026, 6, "4;0"},
        {"0", 2025, 4, "4;2"},    // Good Friday and Tiradentes
        {"200", 2025, 4, "4;2"},  // Good Friday counts for every employer
        {"", 2025, 4, "4;2"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.municipio) + " " + std::to_string(c.mes) + "/" + std::to_string(c.ano));
        EXPECT_EQ(RetornaDomingosFeriados(dm(), c.municipio, c.ano, c.mes), c.esperado);
    }
}

// 20/11 is a national holiday from 2024 on (Lei 14.759/2023), never before:
// the register holds it for 2024 to 2026 only, as the shipped list gives it,
// and every rule that knows holidays counts it in the later years as well.
TEST_P(Feriados, ConscienciaNegraDe2024EmDiante)
{
    for (int ano : {2024, 2025, 2026})
        kvtest::Feriado(dm(), 0, QDate(ano, 11, 20));
    struct
    {
        int ano;
        bool feriado;
        const char *novembro; // Sundays; national fixed holidays not on a Sunday
        const char *prazo;    // 20/11 moved back to a business day
    } casos[] = {
        {2023, false, "4;2", "20/11/2023"}, // a Monday, a working day
        {2024, true, "4;3", "19/11/2024"},  // a Wednesday
        {2026, true, "5;2", "19/11/2026"},  // a Friday; 15/11 on a Sunday
        {2027, true, "4;3", "19/11/2027"},  // a Saturday, past the stored years
        {2035, true, "4;3", "19/11/2035"},  // a Tuesday
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        const QDate dia(c.ano, 11, 20);
        EXPECT_EQ(EhFeriadoNacional(dia), c.feriado);
        EXPECT_EQ(FeriadosNacionais(c.ano).contains(dia), c.feriado);
        for (const char *municipio : {"0", "100", "200", ""}) {
            SCOPED_TRACE(municipio);
            EXPECT_EQ(VerificaFeriado(dm(), municipio, dia), c.feriado);
            EXPECT_EQ(CalculaPrazos(dm(), municipio, dia, "-", true), c.prazo);
        }
        EXPECT_EQ(CalculaPrazos(dm(), dia, "-", true), c.prazo);
        EXPECT_EQ(RetornaDomingosFeriados(dm(), "200", c.ano, 11), c.novembro);
        EXPECT_EQ(RetornaDomingosFeriados(dm(), "0", c.ano, 11), c.novembro);
    }
    // the other national fixed holidays count in every year
    EXPECT_EQ(FeriadosNacionais(2023).size(), 8);
    EXPECT_EQ(FeriadosNacionais(2035).size(), 9);
    EXPECT_TRUE(EhFeriadoNacional(QDate(1990, 11, 15)));
    EXPECT_FALSE(EhFeriadoNacional(QDate(2035, 11, 21)));
    EXPECT_FALSE(EhFeriadoNacional(QDate()));
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Feriados);
