// Income tax with dependants and with the simplified discount, on both engines.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasIRRF.h"

using kvtest::TesteDoisMotores;

namespace {

class RegrasIRRF : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        TfdmKelvaran &d = dm();
        const QDate t15(2015, 4, 1), t23(2023, 5, 1), t2305(2023, 5, 2), t24(2024, 2, 1);
        kvtest::FaixaIR(d, t15, 1, 0, 1903.98, 0, 0, 189.59, 0);
        kvtest::FaixaIR(d, t15, 2, 1903.99, 2826.65, 7.5, 142.80, 0, 0);
        kvtest::FaixaIR(d, t15, 3, 2826.66, 3751.05, 15, 354.80, 0, 0);
        kvtest::FaixaIR(d, t15, 4, 3751.06, 4664.68, 22.5, 636.13, 0, 0);
        kvtest::FaixaIR(d, t15, 5, 4664.69, 999999, 27.5, 869.36, 0, 0);
        kvtest::FaixaIR(d, t23, 1, 0, 2112.00, 0, 0, 189.59, 528.00);
        kvtest::FaixaIR(d, t23, 2, 2112.01, 2826.65, 7.5, 158.40, 0, 0);
        kvtest::FaixaIR(d, t23, 3, 2826.66, 3751.05, 15, 370.40, 0, 0);
        kvtest::FaixaIR(d, t23, 4, 3751.06, 4664.68, 22.5, 651.73, 0, 0);
        kvtest::FaixaIR(d, t23, 5, 4664.69, 999999, 27.5, 884.96, 0, 0);
        // a table dated after the first day of May does not hold in May
        kvtest::FaixaIR(d, t2305, 1, 0, 999999, 50, 0, 0, 0);
        // brackets without deductions, so that the bracket chosen shows
        kvtest::FaixaIR(d, t24, 1, 0, 999.99, 0, 0, 100, 200);
        kvtest::FaixaIR(d, t24, 2, 1000, 1999.99, 10, 0, 0, 0);
        kvtest::FaixaIR(d, t24, 3, 2000, 999999, 20, 0, 0, 0);
    }
};

struct CasoIR
{
    const char *nome;
    double base;
    int dependentes;
    const char *ano, *mes;
    double imposto;
};

TEST_P(RegrasIRRF, ComDependentes)
{
    const CasoIR casos[] = {
        {"faixa 3 sem dependentes", 3000.00, 0, "2023", "5", 79.60},
        {"dois dependentes descem de faixa", 3000.00, 2, "2023", "5", 38.16},
        {"imposto cortado, nao arredondado", 3333.33, 0, "2023", "5", 129.59},
        {"faixa 5", 5000.00, 0, "2023", "5", 490.04},
        {"isento", 2000.00, 0, "2023", "5", 0},
        {"tabela anterior em abril", 3000.00, 0, "2023", "4", 95.20},
        {"tabela de 02/05 vale a partir de junho", 3000.00, 0, "2023", "6", 1500.00},
        {"base igual ao limite inferior", 2000.00, 0, "2024", "2", 400.00},
        {"um centavo abaixo do limite", 1999.99, 0, "2024", "2", 199.99},
        {"dependentes da primeira linha", 2099.99, 1, "2024", "2", 199.99},
        {"mais dependentes do que a base", 1000.00, 20, "2023", "5", 0},
        {"base negativa", -1.00, 0, "2023", "5", 0},
        {"sem tabela", 5000.00, 0, "2014", "12", 0},
    };
    for (const CasoIR &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), c.base, c.dependentes, c.ano, c.mes), c.imposto);
    }
}

TEST_P(RegrasIRRF, DescontoSimplificado)
{
    const CasoIR casos[] = {
        {"desconto da primeira linha", 3000.00, 0, "2023", "5", 27.00},
        {"isento apos o desconto", 2600.00, 0, "2023", "5", 0},
        {"limite apos o desconto", 2200.00, 0, "2024", "2", 400.00},
        {"tabela sem desconto simplificado", 3000.00, 0, "2023", "4", 95.20},
        {"base negativa", -5.00, 0, "2023", "5", 0},
        {"sem tabela", 5000.00, 0, "2014", "12", 0},
    };
    for (const CasoIR &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(CalculaImpostoRendaSimplificado(dm(), c.base, c.ano, c.mes), c.imposto);
    }
}

TEST_P(RegrasIRRF, ReferenciaInvalida)
{
    EXPECT_THROW(CalculaImpostoRenda(dm(), 3000, 0, "2023", "maio"), EKelvaran);
    EXPECT_THROW(CalculaImpostoRendaSimplificado(dm(), 3000, "", "5"), EKelvaran);
    // a negative base reads nothing, not even the reference
    EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), -1, 0, "x", "y"), 0);
}

class DeducaoIR : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        // employer rate 8 %; the deduction reads the national minimum wage of Sal_Reg
        kvtest::FaixaINSS(dm(), QDate(2015, 1, 1), 1, 0, 1399.12, 8, 8, 700);
        kvtest::FaixaINSS(dm(), QDate(2015, 1, 1), 2, 1399.13, 4663.75, 11, 8, 700);
        kvtest::SalarioRegional(dm(), "BR", QDate(2015, 1, 1), 788);
    }
};

TEST_P(DeducaoIR, LimiteDoMes)
{
    // May 2015: 8 % of 788.00; June 2015 on: 8.8 %
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "1", 2015, 5, 1, 100), 63.04, 1e-9);
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "1", 2015, 6, 1, 100), 69.344, 1e-9);
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "1", 2015, 6, 4, 100), 69.344, 1e-9);
    EXPECT_DOUBLE_EQ(CalculaDeducaoIR(dm(), "1", 2015, 6, 1, 50), 50);
    // without a national minimum wage the limit is 0
    EXPECT_DOUBLE_EQ(CalculaDeducaoIR(dm(), "1", 2014, 12, 1, 50), 0);
    EXPECT_DOUBLE_EQ(CalculaDeducaoIR(dm(), "1", 2014, 12, 1, -5), -5);
}

TEST_P(DeducaoIR, FeriasSomamUmTerco)
{
    // 20 days inside July: the whole third of the rated minimum wage
    kvtest::FeriasLinha(dm(), 5, 2015, 7, QDate(2015, 7, 10), QDate(2015, 7, 29), 20);
    // 20/07 to 08/08 registered in July: August counts 8 of the 20 days
    kvtest::FeriasLinha(dm(), 6, 2015, 7, QDate(2015, 7, 20), QDate(2015, 8, 8), 20);
    const double limite = 8.8 * 788.0 / 100;
    const double terco = 788.0 / 3 * 8.8 / 100;
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "5", 2015, 7, 1, 1000), limite + terco, 1e-9);
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "6", 2015, 8, 1, 1000), limite + terco / 20 * 8, 1e-9);
    // a month without vacation counts the rated minimum wage only
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "5", 2015, 9, 1, 1000), limite, 1e-9);
}

TEST_P(DeducaoIR, FevereiroInteiroNoMesComercial)
{
    // a whole February of vacation counts 30 days for pay with the commercial month
    kvtest::FeriasLinha(dm(), 7, 2015, 2, QDate(2015, 2, 1), QDate(2015, 2, 28), 28);
    const double limite = 8 * 788.0 / 100;
    const double terco = 788.0 / 3 * 8 / 100;
    const QString anterior = glbMesComercial;
    glbMesComercial = QStringLiteral("1");
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "7", 2015, 2, 1, 1000), limite + terco / 28 * 30, 1e-9);
    glbMesComercial = QStringLiteral("0");
    EXPECT_NEAR(CalculaDeducaoIR(dm(), "7", 2015, 2, 1, 1000), limite + terco, 1e-9);
    glbMesComercial = anterior;
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(RegrasIRRF);
KV_INSTANCIA_DOIS_MOTORES(DeducaoIR);
