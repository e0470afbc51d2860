// Employee and salary lookups, family allowance, union contribution and the
// state of the minimum wage, on both engines.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFamiliaSindical.h"

using kvtest::TesteDoisMotores;

namespace {

class RegrasMensais : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
};

TEST_P(RegrasMensais, EmpregadoESalario)
{
    kvtest::Empregador(dm(), 1, "SP");
    kvtest::Empregado(dm(), 10, 1, QDate(2023, 2, 15), 2500);
    kvtest::Empregado(dm(), 11, 1, QDate(), 1800);
    kvtest::HistoricoSalario(dm(), 10, QDate(2023, 2, 15), 2000);
    kvtest::HistoricoSalario(dm(), 10, QDate(2024, 1, 1), 2200.5);
    kvtest::HistoricoSalario(dm(), 11, QDate(2024, 1, 1), 0);

    EXPECT_EQ(RecuperaEmpregado(dm(), "10", "Dt_Admissao"), "15/02/2023");
    EXPECT_EQ(RecuperaEmpregado(dm(), "10", "salario"), "2500");
    EXPECT_EQ(RecuperaEmpregado(dm(), "11", "Dt_Admissao"), "");
    EXPECT_EQ(RecuperaEmpregado(dm(), "99", "Nome"), "");
    EXPECT_EQ(RecuperaEmpregador(dm(), "1", "ESTADO"), "SP");
    // only a column of the table reaches the statement
    EXPECT_THROW(RecuperaEmpregado(dm(), "10", "Nome from Empregdr --"), EKelvaran);

    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), "10", "31/12/2023"), 2000);
    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), "10", "01/01/2024"), 2200.5);
    // only later changes: the earliest of them
    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), "10", "01/01/2020"), 2000);
    // a history salary of 0 falls back to the current salary
    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), "11", "01/06/2024"), 1800);
    EXPECT_DOUBLE_EQ(RecuperaSalarioAnterior(dm(), "10", "01/01/2020"), 0);
    EXPECT_DOUBLE_EQ(RecuperaSalarioAtual(dm(), "99"), 0);

    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Salario) values (10, 2024, 1, 0)");
    EXPECT_DOUBLE_EQ(ChecaPagamentoSalario(dm(), "10", "2024", "1"), 0);
    EXPECT_DOUBLE_EQ(ChecaPagamentoSalario(dm(), "10", "2024", "2"), -111111111);
}

TEST_P(RegrasMensais, SalarioFamilia)
{
    const QDate d(2019, 1, 1);
    for (auto [faixa, ini, fim, cota] : {std::tuple{1, 0.0, 907.77, 46.54}, std::tuple{2, 907.78, 1364.43, 32.80}})
        dm().ComandoExec("insert into SF_Faixas (Data, Faixa, Ano, Mes, Vr_Inicial, Vr_Final, Vr_Salario_Familia) "
                         "values (?, ?, 2019, 1, ?, ?, ?)",
                         {d, faixa, ini, fim, cota});
    struct
    {
        double base;
        const char *ano, *mes;
        double cota;
    } casos[] = {
        {900.00, "2019", "5", 46.54},   {907.78, "2019", "5", 32.80}, {1364.43, "2019", "5", 32.80},
        {1364.44, "2019", "5", 0},      {0, "2019", "5", 0},          {-100, "2019", "5", 0},
        {900.00, "2018", "12", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_DOUBLE_EQ(RecuperaSalarioFamilia(dm(), c.base, c.ano, c.mes), c.cota);
    }
}

TEST_P(RegrasMensais, ContribuicaoSindical)
{
    EXPECT_DOUBLE_EQ(CalculaContribuicaoSindical(3000), 100.00);
    EXPECT_DOUBLE_EQ(CalculaContribuicaoSindical(1000), 33.33);
    EXPECT_DOUBLE_EQ(CalculaContribuicaoSindical(1000.25), 33.34);
    EXPECT_DOUBLE_EQ(CalculaContribuicaoSindical(-30), 0);

    kvtest::Empregado(dm(), 1, 1, QDate(2024, 2, 15), 3000);
    kvtest::Empregado(dm(), 2, 1, QDate(2023, 12, 20), 3000);
    kvtest::Empregado(dm(), 3, 1, QDate(2024, 5, 10), 3000);
    kvtest::Empregado(dm(), 4, 1, QDate(2024, 1, 10), 3000);
    kvtest::Empregado(dm(), 5, 1, QDate(), 3000);
    kvtest::HistoricoSalario(dm(), 3, QDate(2024, 6, 30), 3300);
    struct
    {
        const char *matricula, *ano, *mes;
        double valor;
    } casos[] = {
        {"1", "2024", "3", 100.00}, {"1", "2024", "4", 0},      {"1", "2024", "2", 0},
        {"2", "2024", "1", 100.00}, {"2", "2024", "3", 100.00}, {"3", "2024", "6", 110.00},
        {"3", "2024", "5", 0},      {"4", "2024", "2", 0},      {"4", "2024", "3", 100.00},
        {"5", "2024", "3", 0},      {"99", "2024", "3", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + c.mes);
        EXPECT_DOUBLE_EQ(CalculaContribuicaoSindicalX(dm(), c.matricula, c.ano, c.mes), c.valor);
    }
}

TEST_P(RegrasMensais, UFSalarioMinimo)
{
    kvtest::SalarioRegional(dm(), "SP", QDate(2024, 1, 1), 1640);
    kvtest::SalarioRegional(dm(), "SP", QDate(2023, 1, 1), 1550);
    kvtest::Empregador(dm(), 1, "SP");
    kvtest::Empregador(dm(), 2, "AC");
    kvtest::Empregador(dm(), 3, "");
    kvtest::Empregado(dm(), 1, 1, QDate(2024, 1, 1), 1500);
    kvtest::Empregado(dm(), 2, 2, QDate(2024, 1, 1), 1500);
    kvtest::Empregado(dm(), 3, 3, QDate(2024, 1, 1), 1500);
    kvtest::Empregado(dm(), 4, 9, QDate(2024, 1, 1), 1500);
    EXPECT_EQ(RecuperaUFSalarioMinimo(dm(), "1"), "SP");
    EXPECT_EQ(RecuperaUFSalarioMinimo(dm(), "2"), "BR");
    EXPECT_EQ(RecuperaUFSalarioMinimo(dm(), "3"), "BR");
    EXPECT_EQ(RecuperaUFSalarioMinimo(dm(), "4"), "BR");
    EXPECT_EQ(RecuperaUFSalarioMinimo(dm(), "99"), "BR");
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(RegrasMensais);
