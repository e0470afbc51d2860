#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"
#include "foundation/kvNumeros.h"

#include <gtest/gtest.h>

#include <limits>

// Both routines give the same words: "e" inside a group always, and between
// the last group and the class before it only when that group is below 100 or
// a round hundred; "mil", never "um mil"; "cinquenta"; "de reais" after a
// round million.
TEST(Extenso, TabelaDasDuasRotinas)
{
    const struct
    {
        double valor;
        const char *esperado;
    } casos[] = {
        {1500.00, "mil e quinhentos reais"},
        {2500.50, "dois mil e quinhentos reais e cinquenta centavos"},
        {1412.00, "mil quatrocentos e doze reais"},
        {1001.00, "mil e um reais"},
        {1100.00, "mil e cem reais"},
        {101.00, "cento e um reais"},
        {250.75, "duzentos e cinquenta reais e setenta e cinco centavos"},
        {21345.67, "vinte e um mil trezentos e quarenta e cinco reais e sessenta e sete centavos"},
        {1000000.00, "um milhão de reais"},
        {2000000.00, "dois milhões de reais"},
        {1250000.00, "um milhão duzentos e cinquenta mil reais"},
        {1001000.00, "um milhão e mil reais"},
        {1200.01, "mil e duzentos reais e um centavo"},
        {1000.50, "mil reais e cinquenta centavos"},
        {0.50, "cinquenta centavos"},
        {1.00, "um real"},
        // further cases
        {1000000.01, "um milhão de reais e um centavo"},
        {1000001.00, "um milhão e um reais"},
        {1000100.00, "um milhão e cem reais"},
        {2500000.00, "dois milhões e quinhentos mil reais"},
        {100.00, "cem reais"},
        {0.01, "um centavo"},
        {1.01, "um real e um centavo"},
        {2.00, "dois reais"},
        {10.10, "dez reais e dez centavos"},
        {11.11, "onze reais e onze centavos"},
        {19.00, "dezenove reais"},
        {20.00, "vinte reais"},
        {110.10, "cento e dez reais e dez centavos"},
        {999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
        {1000.00, "mil reais"},
        {1250.00, "mil duzentos e cinquenta reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {2000.00, "dois mil reais"},
        {100000.00, "cem mil reais"},
        {101000.00, "cento e um mil reais"},
        {110500.00, "cento e dez mil e quinhentos reais"},
        {999999999.99,
         "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e "
         "nove reais e noventa e nove centavos"},
        {1000000000.00, "um bilhão de reais"},
        {2000000000.01, "dois bilhões de reais e um centavo"},
        {3000000000000.00, "três trilhões de reais"},
        // amounts whose binary value lies just under the written one
        {0.29, "vinte e nove centavos"},
        {1005.10, "mil e cinco reais e dez centavos"},
        {0.07, "sete centavos"},
        {4.35, "quatro reais e trinta e cinco centavos"},
        {1.15, "um real e quinze centavos"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorExtenso(c.valor), QString::fromUtf8(c.esperado));
        EXPECT_EQ(ValorPorExtenso(c.valor), QString::fromUtf8(c.esperado));
    }
}

// The words say the amount the document prints beside them, with two
// decimals: further decimals round as the figures do.
TEST(Extenso, PalavrasDizemOValorImpresso)
{
    EXPECT_EQ(ValorPorExtenso(1234.5678), "mil duzentos e trinta e quatro reais e cinquenta e sete centavos");
    EXPECT_EQ(ValorExtenso(0.099), "dez centavos");
    EXPECT_EQ(ValorExtenso(124.256), "cento e vinte e quatro reais e vinte e seis centavos");
    for (double v : {0.995, 2.345, 1.005, 0.125, 1234.5678, 1005.1, 0.29, 7.5 / 100 * 1002.80, 124.256}) {
        SCOPED_TRACE(v);
        const double impresso = TextoFloat(FormataN(v, 0, 2));
        EXPECT_EQ(ValorExtenso(v), ValorExtenso(impresso));
        EXPECT_EQ(ValorPorExtenso(v), ValorExtenso(impresso));
    }
}

TEST(Extenso, ZeroENegativoDaoAsteriscos)
{
    // an amount that prints as 0,00 is zero too
    for (double v : {0.0, -0.01, -1234.56, 0.004, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ValorPorExtenso(v), "***");
        EXPECT_EQ(ValorExtenso(v), "***");
    }
    EXPECT_EQ(ValorExtenso(0.005), "um centavo");
    EXPECT_THROW(ValorPorExtenso(1e16), EKelvaran);
    EXPECT_THROW(ValorExtenso(1e15), EKelvaran);
    EXPECT_NO_THROW(ValorExtenso(999999999999999.0));
}
