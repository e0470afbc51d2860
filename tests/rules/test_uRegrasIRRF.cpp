// Income tax with dependants and with the simplified discount, on both
// engines; the monthly reduction from 2026 on the official tables.
#include "regrasFixtures.h"
#include "tests/data/tabelasOficiaisTeste.h"

#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasINSS.h"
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
        EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), c.base, c.dependentes, c.ano, c.mes, c.base), c.imposto);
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
        EXPECT_DOUBLE_EQ(CalculaImpostoRendaSimplificado(dm(), c.base, c.ano, c.mes, c.base), c.imposto);
    }
}

TEST_P(RegrasIRRF, ReferenciaInvalida)
{
    EXPECT_THROW(CalculaImpostoRenda(dm(), 3000, 0, "2023", "maio", 3000), EKelvaran);
    EXPECT_THROW(CalculaImpostoRendaSimplificado(dm(), 3000, "", "5", 3000), EKelvaran);
    // a negative base reads nothing, not even the reference
    EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), -1, 0, "x", "y", 0), 0);
}

// The minimum withheld, one reading for every engine: an amount in the form
// the preferences screen takes; any other text stops with the setting named,
// never read as 0 or 10,00.
TEST(ValorMinimoIR, SoUmValorComoATelaDePreferenciasAceita)
{
    const QString antes = glbValorMinimoIR;
    const struct
    {
        const char *texto;
        double valor;
    } valores[] = {{"10,00", 10}, {"0", 0}, {" 12,5 ", 12.5}, {"1.234,56", 1234.56}, {"R$ 5,00", 5}};
    for (const auto &v : valores) {
        SCOPED_TRACE(v.texto);
        glbValorMinimoIR = QString::fromUtf8(v.texto);
        EXPECT_DOUBLE_EQ(ValorMinimoIR(), v.valor);
    }
    for (const char *texto : {"abc", "10.00", "1,2,3", "", "10 reais"}) {
        SCOPED_TRACE(texto);
        glbValorMinimoIR = QString::fromUtf8(texto);
        try {
            ADD_FAILURE() << ValorMinimoIR();
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().startsWith("O \"Valor mínimo para IRFF\" das preferências")) << e.Mensagem().toStdString();
        }
    }
    glbValorMinimoIR = antes;
}

// The official tables: INSS and income tax of 2025 and 2026 (the table of
// 05/2025 stays in force in 2026).
class ReducaoIR2026 : public kvtest::TesteTabelasOficiais
{
protected:
    // The INSS of the salary, each bracket's part cut to cents.
    double INSS(double salario, const char *ano, const char *mes)
    {
        return CalculaContribuicaoINSSEmpregado(dm(), salario, ano, mes, false, false, "").Valor;
    }
};

TEST_P(ReducaoIR2026, SalarioDoMes)
{
    // legal: the base is the salary less INSS and dependants; simplified: the
    // salary less the simplified discount. Both are reduced on the salary.
    struct
    {
        double salario;
        const char *ano, *mes;
        double inss, legal0, legal2, simplificado;
    } casos[] = {
        {4999.99, "2026", "1", 501.50, 23.78, 0, 0},
        {5000.00, "2026", "1", 501.50, 23.78, 0, 0},       // 336.67 - 312.89; 312.89 - 312.89
        {5000.01, "2026", "1", 501.50, 23.78, 0, 0},       // 978.62 - 665.73 = 312.89
        {6000.00, "2026", "1", 641.50, 385.10, 280.83, 394.54}, // reduction 179.75
        {7000.00, "2026", "1", 781.50, 754.74, 650.47, 802.68}, // 46.605 -> 46.61
        {7349.99, "2026", "1", 830.50, 884.11, 779.84, 945.52}, // 0.0063 -> 0.01
        {7350.00, "2026", "1", 830.50, 884.13, 779.85, 945.54}, // 0.00425 -> 0.00
        {7350.01, "2026", "1", 830.50, 884.13, 779.86, 945.54},
        {6000.00, "2026", "12", 641.50, 385.10, 280.83, 394.54},
        // December 2025: the table alone
        {4999.99, "2025", "12", 509.58, 334.85, 249.53, 312.88},
        {5000.00, "2025", "12", 509.58, 334.85, 249.53, 312.89},
        {5000.01, "2025", "12", 509.58, 334.85, 249.54, 312.89},
        {6000.00, "2025", "12", 649.58, 562.63, 458.36, 574.29},
        {7000.00, "2025", "12", 789.58, 799.13, 694.86, 849.29},
        {7349.99, "2025", "12", 838.58, 881.90, 777.63, 945.53},
        {7350.00, "2025", "12", 838.58, 881.91, 777.63, 945.54},
        {7350.01, "2025", "12", 838.58, 881.91, 777.63, 945.54},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString("%1 em %2/%3").arg(c.salario, 0, 'f', 2).arg(c.mes, c.ano).toStdString());
        const double inss = INSS(c.salario, c.ano, c.mes);
        EXPECT_DOUBLE_EQ(inss, c.inss);
        // the results are whole cents, so that the minimum-amount test of the callers holds
        EXPECT_EQ(CalculaImpostoRenda(dm(), c.salario - inss, 0, c.ano, c.mes, c.salario), c.legal0);
        EXPECT_EQ(CalculaImpostoRenda(dm(), c.salario - inss, 2, c.ano, c.mes, c.salario), c.legal2);
        EXPECT_EQ(CalculaImpostoRendaSimplificado(dm(), c.salario, c.ano, c.mes, c.salario), c.simplificado);
    }
}

TEST_P(ReducaoIR2026, MedidaNoRendimentoBruto)
{
    // one base of 5,358.50 (6,000.00 less INSS), 564.85 by the table: the
    // reduction follows the gross passed, never the base
    struct
    {
        double bruto, imposto;
    } casos[] = {
        {6000.00, 385.10}, // 564.85 - 179.75
        {5358.50, 299.69}, // 978.62 - 713.4574825 = 265.1625175 -> 265.16
        {7350.01, 564.85}, // above 7,350.00: nothing
        {9000.00, 564.85},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalculaImpostoRenda(dm(), 5358.50, 0, "2026", "1", c.bruto), c.imposto) << c.bruto;
    // a tax smaller than the reduction becomes 0, never negative
    EXPECT_EQ(CalculaImpostoRenda(dm(), 2900.00, 0, "2026", "1", 3000.00), 0);
    EXPECT_EQ(CalculaImpostoRendaSimplificado(dm(), 4100.00, "2026", "1", 4100.00), 0);
    // the table's exempt band stays exempt
    EXPECT_EQ(CalculaImpostoRenda(dm(), 2000.00, 0, "2026", "1", 2000.00), 0);
}

TEST_P(ReducaoIR2026, ImpostoReduzidoAteOMinimoNaoERetido)
{
    // the reduced tax of 4,928.78 is exactly 10.00 ("ValorMinimoIR"): not
    // above the minimum, so nothing is withheld; one more cent of tax is
    const double inss = INSS(4928.78, "2026", "1");
    EXPECT_DOUBLE_EQ(inss, 491.53);
    const double imposto = CalculaImpostoRenda(dm(), 4928.78 - inss, 0, "2026", "1", 4928.78); // 322.89 - 312.89
    EXPECT_EQ(imposto, 10.00);
    EXPECT_FALSE(imposto > 10.00);
    const double acima = CalculaImpostoRenda(dm(), 4928.82 - INSS(4928.82, "2026", "1"), 0, "2026", "1", 4928.82);
    EXPECT_EQ(acima, 10.01);
    // in 2025 the same salary pays the table's tax
    EXPECT_GT(CalculaImpostoRenda(dm(), 4928.78 - INSS(4928.78, "2025", "12"), 0, "2025", "12", 4928.78), 300);
}

TEST_P(ReducaoIR2026, ImpostoDeUmPagamento)
{
    // the legal form taxes the taxable income less INSS and the dependants;
    // the simplified form its own base less the simplified discount, from
    // 05/2023 on; both are reduced on the taxable income. The base is the
    // one the tax withheld was computed on.
    struct
    {
        const char *caso, *ano, *mes;
        double tributavel, inss;
        int dependentes;
        double baseSimplificada, base, imposto;
    } casos[] = {
        // 254,07 by the table, wholly reduced on 4.500,00; on 6.000,00 it would leave 74,32
        {"vendas de férias fora da medida", "2026", "3", 4500.00, 368.58, 0, 6000.00, 4131.42, 0},
        {"antes de 2026 sem redução", "2025", "12", 4500.00, 368.58, 0, 6000.00, 4131.42, 254.07},
        // the simplified form: 5.392,80 gives 574,29 less 179,75; the legal 564,85 less 179,75 is lower
        {"a forma legal é menor", "2026", "1", 6000.00, 641.50, 0, 6000.00, 5358.50, 385.10},
        // with a dependant: 5.358,50 - 189,59 gives 512,72 less 179,75
        {"a forma legal com um dependente", "2026", "1", 6000.00, 641.50, 1, 6000.00, 5168.91, 332.97},
        // 5.635,00 - 607,20 gives 473,91 less 228,35; the legal 5.044,60 gives 478,53 less 228,35
        {"a forma simplificada tem o imposto menor", "2026", "4", 5635.00, 590.40, 0, 5635.00, 5027.80, 245.56},
        // 2.000,00 less the simplified discount (528,00) is exempt
        {"a forma simplificada é isenta", "2023", "5", 3000.00, 0, 0, 2000.00, 1472.00, 0},
        {"sem forma simplificada antes de 05/2023", "2023", "4", 3000.00, 0, 0, 2000.00, 3000.00, 95.20},
        // both forms exempt: the legal base
        {"as duas formas isentas", "2026", "1", 3000.00, 248.58, 0, 3000.00, 2751.42, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const TImpostoRendaPagamento r = CalculaImpostoRendaPagamento(dm(), c.tributavel, c.inss, c.dependentes,
                                                                      c.baseSimplificada, c.ano, c.mes);
        EXPECT_NEAR(r.Base, c.base, 1e-9);
        EXPECT_EQ(r.Imposto, c.imposto);
    }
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
KV_INSTANCIA_DOIS_MOTORES(ReducaoIR2026);
