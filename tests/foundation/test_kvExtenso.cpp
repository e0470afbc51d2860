#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"

#include <gtest/gtest.h>

TEST(ValorPorExtenso, Tabela)
{
    const struct
    {
        double valor;
        const char *esperado;
    } casos[] = {
        {1.00, "um real"},
        {0.01, "um centavo"},
        {0.50, "cinquenta centavos"},
        {100.00, "cem reais"},
        {1000.00, "mil reais"},
        {1001.00, "mil e um reais"},
        {1200.00, "mil e duzentos reais"},
        {1250.00, "mil duzentos e cinquenta reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1234.5678, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1000000.00, "um milhão de reais"},
        {2000000.50, "dois milhões de reais e cinquenta centavos"},
        {2.00, "dois reais"},
        {15.00, "quinze reais"},
        {21.00, "vinte e um reais"},
        {101.00, "cento e um reais"},
        {110.10, "cento e dez reais e dez centavos"},
        {999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
        {1.01, "um real e um centavo"},
        {2000.00, "dois mil reais"},
        {1100.00, "mil e cem reais"},
        {2500000.00, "dois milhões e quinhentos mil reais"},
        {1000000000.00, "um bilhão de reais"},
        {3000000000000.00, "três trilhões de reais"},
        {0.099, "nove centavos"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValorPorExtenso(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(ValorExtenso, TabelaComESemVirgulas)
{
    const struct
    {
        double valor;
        const char *comVirgulas;
        const char *semVirgulas;
    } casos[] = {
        {1234.56, "um mil, duzentos e trinta e quatro reais e cinqüenta e seis centavos",
         "um mil e duzentos e trinta e quatro reais e cinqüenta e seis centavos"},
        {1500.00, "um mil, quinhentos reais", "um mil e quinhentos reais"},
        {1000.00, "um mil reais", "um mil reais"},
        {2000000.00, "dois milhões de reais", "dois milhões de reais"},
        {1.01, "um real e um centavo", "um real e um centavo"},
        {101.00, "cento e um reais", "cento e um reais"},
        {0.50, "cinqüenta centavos", "cinqüenta centavos"},
        {1.00, "um real", "um real"},
        {100.00, "cem reais", "cem reais"},
        {12.00, "doze reais", "doze reais"},
        {10.10, "dez reais e dez centavos", "dez reais e dez centavos"},
        {1000.50, "um mil reais e cinqüenta centavos", "um mil reais e cinqüenta centavos"},
        {2345678.91, "dois milhões, trezentos e quarenta e cinco mil, seiscentos e setenta e oito reais e noventa e um centavos",
         "dois milhões e trezentos e quarenta e cinco mil e seiscentos e setenta e oito reais e noventa e um centavos"},
        {0.995, "um real", "um real"}, // two decimals, half up
    };
    for (const auto &c : casos) {
        EXPECT_EQ(ValorExtenso(true, c.valor), QString::fromUtf8(c.comVirgulas)) << c.valor;
        EXPECT_EQ(ValorExtenso(false, c.valor), QString::fromUtf8(c.semVirgulas)) << c.valor;
    }
}

TEST(Extenso, ZeroENegativoDaoAsteriscos)
{
    for (double v : {0.0, -0.01, -1234.56}) {
        EXPECT_EQ(ValorPorExtenso(v), "***") << v;
        EXPECT_EQ(ValorExtenso(true, v), "***") << v;
        EXPECT_EQ(ValorExtenso(false, v), "***") << v;
    }
    EXPECT_THROW(ValorPorExtenso(1e16), EKelvaran);
    EXPECT_THROW(ValorExtenso(true, 1e16), EKelvaran);
}
