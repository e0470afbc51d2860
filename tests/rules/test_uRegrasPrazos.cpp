// Notice days, business days and the INSS due date.
#include "regrasFixtures.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasPrazos.h"

namespace {

// These rules read no table: one engine is enough.
class Prazos : public ::testing::Test
{
protected:
    void SetUp() override { banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite); }
    TfdmKelvaran &dm() { return banco->dm(); }
    std::unique_ptr<kvtest::BancoTeste> banco;
};

TEST_F(Prazos, AvisoPrevio)
{
    struct
    {
        double tempo;
        const char *origem, *aviso;
        int dias;
    } casos[] = {
        {364, "EMPREGADOR", "", 30},         {365, "EMPREGADOR", "", 33},
        {729, "Empregador", "01/01/2024", 33}, {3650, "EMPREGADOR", "", 60},
        {7300, "EMPREGADOR", "", 90},        {20000, "EMPREGADOR", "", 90},
        {7300, "EMPREGADO", "", 30},         {7300, "empregado", "01/01/2024", 30},
        {7300, "A pedido", "", 90},          {7300, "EMPREGADOR", "12/10/2011", 30},
        {7300, "EMPREGADOR", "13/10/2011", 90},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " " + c.aviso + " " + std::to_string(c.tempo));
        EXPECT_EQ(CalculaPrazoAvisoPrevio(dm(), c.tempo, c.origem, c.aviso), c.dias);
    }
    EXPECT_THROW(CalculaPrazoAvisoPrevio(dm(), 400, "EMPREGADOR", "32/13/2011"), EKelvaran);
    EXPECT_EQ(CalculaDiasCorridosAvisoPrevio(dm(), 90), 7);
}

TEST_F(Prazos, DiaUtil)
{
    struct
    {
        QDate data;
        const char *sentido;
        QDate esperado;
    } casos[] = {
        {QDate(2024, 12, 25), "+", QDate(2024, 12, 26)}, // Wednesday holiday
        {QDate(2024, 12, 28), "+", QDate(2024, 12, 30)}, // Saturday
        {QDate(2024, 12, 28), "-", QDate(2024, 12, 27)},
        {QDate(2024, 12, 31), "+", QDate(2024, 12, 31)}, // a Tuesday: already a business day
        // from 2022's last Saturday forward: 1 January 2023 is a Sunday anyway,
        // 2 January a Monday; the next year's holidays are not looked at
        {QDate(2022, 12, 31), "+", QDate(2023, 1, 2)},
        {QDate(2026, 12, 31), "+", QDate(2026, 12, 31)},
        {QDate(2027, 1, 1), "x", QDate(2026, 12, 31)},
        // 2021-12-31 is Friday; from Saturday 01/01/2022 forward the holiday is of the starting year
        {QDate(2022, 1, 1), "+", QDate(2022, 1, 3)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.data.toString("dd/MM/yyyy").toStdString() + c.sentido);
        EXPECT_EQ(CalculaPrazos(dm(), c.data, c.sentido, true), DataTexto(c.esperado));
    }
    // the next year's 1 January is not a holiday for a move that started in December
    EXPECT_EQ(CalculaPrazos(dm(), QDate(2025, 12, 31), "+", true), "31/12/2025");
    EXPECT_EQ(CalculaPrazos(dm(), QDate(2027, 12, 31), "+", true), "31/12/2027");
    EXPECT_EQ(CalculaPrazos(dm(), QDate(2022, 12, 31), "-", true), "30/12/2022");
    EXPECT_EQ(CalculaPrazos(dm(), QDate(2025, 1, 7), "-", false), QStringLiteral("Recolher até 07/01/2025 (Terça)"));
}

TEST_F(Prazos, DataVencimento)
{
    struct
    {
        const char *ano, *mes, *ref, *esperado;
    } casos[] = {
        {"2024", "12", "1", "07/01/2025"}, // Tuesday
        {"2025", "8", "1", "05/09/2025"},  // 07/09 is a Sunday (and a holiday): the Friday before
        {"2014", "11", "3", "19/12/2014"}, // 20/12/2014 is a Saturday
        {"2015", "9", "3", "18/12/2015"},  // 20/12/2015 is a Sunday
        {"2015", "10", "3", "06/11/2015"}, // 07/11/2015 Saturday; the new rule applies
        {"2026", "12", "3", "18/12/2026"}, // December's 13th with its DAE: 20/12/2026 is a Sunday
        {"2024", "3", "2", "05/04/2024"},  // 07/04/2024 Sunday
        {"2024", "", "1", ""},
        {" ", "3", "1", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + c.mes + " ref " + c.ref);
        EXPECT_EQ(CalculaDataVencimento(dm(), c.ano, c.mes, c.ref), QString::fromUtf8(c.esperado));
    }
    EXPECT_THROW(CalculaDataVencimento(dm(), "2024", "x", "1"), EKelvaran);
}

} // namespace
