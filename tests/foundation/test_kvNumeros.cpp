#include "foundation/kvExcecao.h"
#include "foundation/kvFaixas.h"
#include "foundation/kvNumeros.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct CasoNumero
{
    double valor;
    int decimais;
    double esperado;
};

struct CasoTexto
{
    const char *entrada;
    const char *esperado;
};

} // namespace

TEST(LiteraisSQL, DatasNoFormatoDoSQLite)
{
    EXPECT_EQ(DataSQL(QDate(2024, 2, 1)), "'2024-02-01'");
    EXPECT_EQ(DataSQL(QDateTime(QDate(2024, 2, 1), QTime(8, 7, 6))), "'2024-02-01'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2024, 2, 1), QTime(8, 7, 6))), "'2024-02-01 08:07:06'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2024, 12, 25), QTime(14, 5, 9))), "'2024-12-25 14:05:09'");
    // midnight is the date alone, so it compares equal with a stored date
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0))), "'2024-01-01'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0, 400))), "'2024-01-01'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(2024, 1, 1), QTime(0, 0, 1))), "'2024-01-01 00:00:01'");
    EXPECT_EQ(DataHoraSQL(QDate(2024, 1, 1)), "'2024-01-01'");
    // the old zero date is a date like any other
    EXPECT_EQ(DataSQL(QDate(1899, 12, 30)), "'1899-12-30'");
    EXPECT_EQ(DataHoraSQL(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), "'1899-12-30'");
}

TEST(LiteraisSQL, ValorSemConversaoDaNull)
{
    EXPECT_EQ(DataSQL(QDate()), "null");
    EXPECT_EQ(DataSQL(QDateTime()), "null");
    EXPECT_EQ(DataHoraSQL(QDateTime()), "null");
    EXPECT_EQ(DataHoraSQL(QDate()), "null");
    EXPECT_EQ(FloatSQL(std::numeric_limits<double>::quiet_NaN(), 2), "null");
    EXPECT_EQ(FloatSQL(std::numeric_limits<double>::infinity(), 2), "null");

    const CasoTexto datas[] = {
        {"25/12/2024", "'2024-12-25'"},
        {" 5/3/2024 ", "'2024-03-05'"},
        {"31/02/2024", "null"},
        {"", "null"},
        {"   ", "null"},
        {"abc", "null"},
        {"2024-12-25", "null"},
        {"25/12/2024 10:00:00", "null"},
    };
    for (const auto &c : datas) {
        EXPECT_EQ(TextoDataSQL(c.entrada), c.esperado) << c.entrada;
        EXPECT_EQ(TextoDataPonto(c.entrada), c.esperado) << c.entrada;
    }

    const CasoTexto datasHoras[] = {
        {"05/03/2024", "'2024-03-05'"},
        {"05/03/2024 10:30:00", "'2024-03-05 10:30:00'"},
        {"05/03/2024 10:30", "'2024-03-05 10:30:00'"},
        {"05/03/2024 00:00:00", "'2024-03-05'"},
        {"05/03/2024 24:00:00", "null"},
        {"31/02/2024 10:00:00", "null"},
        {"abc", "null"},
        {"", "null"},
    };
    for (const auto &c : datasHoras)
        EXPECT_EQ(TextoDataHoraSQL(c.entrada), c.esperado) << c.entrada;
}

TEST(LiteraisSQL, TextoComAspasDobradas)
{
    EXPECT_EQ(TextoSQL("O'Brien"), "'O''Brien'");
    EXPECT_EQ(TextoSQL("'; drop table Empregado; --"), "'''; drop table Empregado; --'");
    EXPECT_EQ(TextoSQL(""), "''");
    EXPECT_EQ(TextoSQL("Conceição"), "'Conceição'");
}

TEST(LiteraisSQL, NumerosComPonto)
{
    const struct
    {
        double valor;
        int decimais;
        const char *esperado;
    } casos[] = {
        {1234.5, 2, "1234.50"},   {-0.126, 2, "-0.13"},   {0, 2, "0.00"},         {-0.001, 2, "0.00"},
        {1234567.891, 2, "1234567.89"}, {0.005, 2, "0.01"}, {9.995, 2, "10.00"},  {99.5, 0, "100"},
        {2.345, 2, "2.35"},       {1.005, 2, "1.01"},     {0.1, 4, "0.1000"},     {-7, 1, "-7.0"},
        {1e-20, 2, "0.00"},       {12.5, -1, "13"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(FloatSQL(c.valor, c.decimais), c.esperado) << c.valor;
        EXPECT_EQ(FloatPonto(c.valor, c.decimais), c.esperado) << c.valor;
    }
}

TEST(Arredondamento, ArredondaMeioCentavoParaCima)
{
    const CasoNumero casos[] = {
        {2.345, 2, 2.35},  {1.005, 2, 1.01},  {-2.345, 2, -2.34}, {0.125, 2, 0.13}, {-0.125, 2, -0.12},
        {-2.999, 2, -2.99}, {2.5, 0, 3},      {-2.5, 0, -2},      {10.0, 2, 10.0},  {1234.5678, 3, 1234.568},
        {0, 2, 0},
        // halves whose double lies just below the half
        {1517.35 / 2, 2, 758.68}, {3141.59 / 2, 2, 1570.80}, {758.675, 2, 758.68}, {1.015, 2, 1.02},
        {4.35 / 2, 2, 2.18}, {0.285, 2, 0.29}, {1234567.885, 2, 1234567.89}, {2.675, 2, 2.68},
        // a whole cent just below in binary is not lost
        {-0.29, 2, -0.29}, {0.29, 2, 0.29}, {-1.15 * 3, 2, -3.45},
        // near a half but not one
        {2.3449, 2, 2.34}, {2.34499, 2, 2.34}, {2.344999, 2, 2.34}, {-2.3451, 2, -2.34},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Arredonda(c.valor, c.decimais), c.esperado) << c.valor << " " << c.decimais;
    // every amount of 0,01 to 20.000,00 halved: the half cent goes up, as on paper
    int falhas = 0;
    for (qint64 centavos = 1; centavos <= 2000000; centavos += 2) {
        const double obtido = Arredonda(centavos / 100.0 / 2, 2);
        if (std::llround(obtido * 100) != (centavos + 1) / 2 && ++falhas <= 5)
            ADD_FAILURE() << centavos / 100.0 << " / 2 deu " << obtido;
    }
    EXPECT_EQ(falhas, 0);
    // negative decimals would divide by a factor of zero: they count as zero
    EXPECT_EQ(Arredonda(2.5, -1), 3.0);
    EXPECT_TRUE(std::isfinite(Arredonda(2.5, -3)));
}

TEST(Arredondamento, DivisaoDosMotoresNuncaDaInfinitoNemNaN)
{
    EXPECT_EQ(DivideCalculo(3100.0, 31, "salário do dia"), 100.0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double divisor : {0.0, -0.0, inf, nan}) {
        try {
            DivideCalculo(1500.0, divisor, "dias do mês");
            ADD_FAILURE() << divisor;
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro de cálculo: divisão por zero em dias do mês!"));
        }
    }
    EXPECT_THROW(DivideCalculo(1e308, 1e-308, "x"), EKelvaran);
    EXPECT_NO_THROW(ExigeFinito(-2.40, "x"));
    EXPECT_THROW(ExigeFinito(nan, "x"), EKelvaran);
    EXPECT_THROW(ExigeFinito(-inf, "x"), EKelvaran);
}

TEST(Arredondamento, TruncaNaoPerdeCentavo)
{
    const CasoNumero casos[] = {
        {7.5 / 100 * 1002.80, 2, 75.21},
        {0.29, 2, 0.29},
        {2.349, 2, 2.34},
        {-2.349, 2, -2.34},
        {2.9999, 2, 2.99},
        {0.0000005, 0, 0},
        {1.9999999, 0, 2}, // within a millionth of 2
        {1.999998, 0, 1},
        {-1.9999999, 0, -2},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Trunca(c.valor, c.decimais), c.esperado) << c.valor << " " << c.decimais;
    EXPECT_EQ(Trunca(2.5, -1), 2.0);
}

// Contributions are cut to cents: rate x base must give the exact cents of
// the decimal product for every rate of 0.8 % to 14 % and base of 1.000,00 to
// 9.999,99.
TEST(Arredondamento, TruncaDeAliquotasVezesBases)
{
    int falhas = 0;
    for (int decimosPorCento = 8; decimosPorCento <= 140; decimosPorCento += 1) {
        for (qint64 baseCentavos = 100000; baseCentavos <= 999999; baseCentavos += 97) {
            const double aliquota = decimosPorCento / 10.0;
            const double base = baseCentavos / 100.0;
            const qint64 exato = decimosPorCento * baseCentavos / 1000; // cents, cut
            const double obtido = Trunca(aliquota / 100 * base, 2);
            if (std::llround(obtido * 100) != exato && ++falhas <= 5)
                ADD_FAILURE() << aliquota << "% de " << base << " deu " << obtido;
        }
    }
    EXPECT_EQ(falhas, 0);
}

TEST(Arredondamento, ArredondaAcima)
{
    const struct
    {
        double valor;
        int decimais;
        int esperado;
    } casos[] = {
        {2.01, 2, 3}, {2.001, 2, 2}, {-2.5, 1, -1}, {2, 2, 2}, {2.5, 0, 3}, {0, 2, 0}, {7.25, 1, 8},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ArredondaAcima(c.valor, c.decimais), c.esperado) << c.valor;
}

// The amount as printed is exactly what FormataN writes, whatever its binary
// representation, and a sum of printed amounts is the sum of those texts.
TEST(Arredondamento, ValorImpressoESomaImpressa)
{
    for (double v :
         {124.256, 0.29, 1005.10, 2.345, 1.005, 0.125, -124.256, 7.5 / 100 * 1002.80, 1e12 + 0.006}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(FormataN(ValorImpresso(v), 0, 2), FormataN(v, 0, 2));
        EXPECT_EQ(ValorImpresso(v), TextoFloat(FormataN(v, 0, 2)));
    }
    EXPECT_DOUBLE_EQ(ValorImpresso(124.256), 124.26);
    // twelve rows of 124,256 print 124,26 each: their total is 1.491,12, not 1.491,07
    double soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += ValorImpresso(124.256);
    EXPECT_EQ(FormataN(soma, 0, 2), "1.491,12");
    EXPECT_EQ(SomaImpressa({100.006, 200.006, 300.006}), 600.03);
    EXPECT_EQ(SomaImpressa({0.1, 0.2}), 0.3);
    EXPECT_EQ(SomaImpressa({}), 0.0);
}

TEST(TextosNumericos, FloatTextoEFormataNumero)
{
    EXPECT_EQ(FloatTexto(1234.5, 2), "1234,50");
    EXPECT_EQ(FloatTexto(-0.126, 2), "-0,13");
    EXPECT_EQ(FloatTexto(1234567.0, 0), "1234567");
    EXPECT_EQ(FormataN(1500, 18, 2), "          1.500,00");
    EXPECT_EQ(FormataN(-1234567.891, 5, 2), "-1.234.567,89");
    EXPECT_EQ(FormataN(1, 5, 2), " 1,00");

    const CasoTexto formata[] = {
        {"1.234,5", "1234,50"}, {"R$ 1.234,56", "1234,56"}, {"", "0,00"},   {"abc", "0,00"},
        {"-12", "-12,00"},       {",5", "0,50"},              {"1E3", "1000,00"}, {"1,005", "1,01"},
    };
    for (const auto &c : formata)
        EXPECT_EQ(FormataNumero(c.entrada, 2), c.esperado) << c.entrada;
    EXPECT_EQ(FormataNumero("", 0), "0,");
    EXPECT_EQ(FormataNumero("", 3), "0,000");

    EXPECT_EQ(FormataNumeroPonto("12,3", 2), "12.30");
    EXPECT_EQ(FormataNumeroPonto("1.234,5", 1), "1234.5");
    EXPECT_EQ(FormataNumeroPonto("", 3), "0.000");
    EXPECT_EQ(FormataNumeroPonto("-0,5", 2), "-0.50");
}

TEST(TextosNumericos, TextoFloat)
{
    EXPECT_DOUBLE_EQ(TextoFloat("R$ 1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(TextoFloat(""), 0.0);
    EXPECT_DOUBLE_EQ(TextoFloat("-3,5"), -3.5);
    EXPECT_DOUBLE_EQ(TextoFloat("12"), 12.0);
}

TEST(TextosNumericos, TextoQueNaoENumeroLevantaErro)
{
    const char *invalidos[] = {"1,2,3", "-", "--1", "5-", "E", "1E", ",", "1,2E3,4"};
    for (const char *t : invalidos) {
        EXPECT_THROW(FormataNumero(t, 2), EKelvaran) << t;
        EXPECT_THROW(FormataNumeroPonto(t, 2), EKelvaran) << t;
        EXPECT_THROW(TextoFloat(t), EKelvaran) << t;
    }
    try {
        FormataNumero("1,2,3", 2);
        FAIL();
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "'1,2,3' não é um valor numérico válido");
    }
}

TEST(TextosNumericos, NormalizaValor)
{
    const CasoTexto casos[] = {
        {"1.234,56", "1234.56"}, {"1,234.56", "1234.56"}, {"1.234", "1.234"}, {"12", "12.00"},
        {"0,5", "0.50"},         {"007,1", "7.10"},       {"15-", "-15.00"},  {"-15", "-15.00"},
        {"+15", "15.00"},        {"15+", "15.00"},        {"abc", "0.00"},    {"", "0.00"},
        {"   ", "0.00"},         {"0", "0.00"},           {"000", "0.00"},    {"-0", "0.00"},
        {"-", "0.00"},           {"12,", "12.00"},        {",5", "0.50"},     {"1.234.567,8", "1234567.80"},
        {" 3,75 ", "3.75"},      {"1 234,5", "0.00"},     {"12,5%", "0.00"},  {"00,00", "0.00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NormalizaValor(c.entrada), c.esperado) << c.entrada;
}

TEST(TextosNumericos, Percentual)
{
    EXPECT_EQ(Percentual(1, 3), "33%");
    EXPECT_EQ(Percentual(2, 3), "67%");
    EXPECT_EQ(Percentual(50, 200), "25%");
    EXPECT_EQ(Percentual(0, 7), "0%");
    EXPECT_THROW(Percentual(1, 0), EKelvaran);
}

TEST(CamposFixos, AjustaTamanhoEZeros)
{
    EXPECT_EQ(AjustaTamanho("  ABC ", 5, '0', true), "00ABC");
    EXPECT_EQ(AjustaTamanho("ABCDEFG", 3, ' ', false), "ABC");
    EXPECT_EQ(AjustaTamanho("AB", 4, ' ', false), "AB  ");
    EXPECT_EQ(AjustaTamanho("ABCDEFG", 3, ' ', true), "ABC");
    EXPECT_EQ(AjustaTamanho("", 2, '*', true), "**");
    EXPECT_EQ(AjustaTamanho("AB", 0, ' ', true), "");

    EXPECT_EQ(ZerosNumeros("123.456.789-09", 11), "12345678909");
    EXPECT_EQ(ZerosNumeros("  12", 5), "00012");
    EXPECT_EQ(ZerosNumeros("123456", 3), "123456");
    EXPECT_EQ(ZerosNumeros("", 3), "000");

    const struct
    {
        qint64 valor;
        int largura;
        const char *esperado;
    } zeros[] = {
        {42, 5, "00042"}, {123456, 4, "1234"}, {-42, 5, "-0004"}, {0, 3, "000"}, {7, 1, "7"}, {7, 0, ""},
    };
    for (const auto &c : zeros)
        EXPECT_EQ(ZerosEsquerda(c.valor, c.largura), c.esperado) << c.valor << " " << c.largura;
}

TEST(CamposFixos, PegaCampo)
{
    const struct
    {
        const char *texto;
        int indice;
        const char *delimitador;
        const char *esperado;
    } casos[] = {
        {"a;b;;d", 1, ";", "a"},     {"a;b;;d", 2, ";", "b"},   {"a;b;;d", 3, ";", ""},  {"a;b;;d", 4, ";", "d"},
        {"a;b;;d", 5, ";", ""},      {"a;b;;d", 0, ";", ""},    {"a;b;;d", -1, ";", ""}, {"a;;b", 1, ";;", "a;;b"},
        {"a;;b", 2, ";;", ""},       {"a;b", 1, "", "a;b"},     {"", 1, ";", ""},        {"", 2, ";", ""},
        {"10,5;20", 1, ";", "10,5"}, {";x", 1, ";", ""},        {"x;", 2, ";", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PegaCampo(c.texto, c.indice, QString(c.delimitador)), c.esperado)
            << c.texto << " " << c.indice << " " << c.delimitador;
    EXPECT_EQ(PegaCampo("a|b", 2, QChar('|')), "b");
}

TEST(CamposFixos, DireitaEApagaFinal)
{
    EXPECT_EQ(Direita("abcdef", 2), "ef");
    EXPECT_EQ(Direita("", 3), "");
    EXPECT_EQ(Direita("ab", 5), "ab");
    EXPECT_EQ(Direita("ab", 0), "");

    EXPECT_EQ(ApagaFinal("abcdef", 2, false), "abcd  ");
    EXPECT_EQ(ApagaFinal("abcdef", 2, true), "abcd");
    EXPECT_EQ(ApagaFinal("ab", 5, false), "  ");
    EXPECT_EQ(ApagaFinal("", 2, true), "");
    EXPECT_EQ(ApagaFinal(" ab ", 0, true), "ab");
}

// What a box of an amount or of the hours of a day takes from the text
// typed: the value, or the refusal naming the field and the text; above the
// plausible value, the question.
TEST(Faixas, ValorDigitadoNaFaixa)
{
    const struct
    {
        const char *caso;
        TFaixaValor faixa;
        const char *campo, *digitado;
        double valor;       // when taken
        const char *recusa; // the message, when refused
        bool pergunta;
    } casos[] = {
        {"salário", FaixaSalario(), "Salário", "1500,00", 1500, nullptr, false},
        {"milhares marcados", FaixaSalario(), "Salário", "1.500,5", 1500.5, nullptr, false},
        {"negativo", FaixaSalario(), "Salário", "-1500,00", 0,
         "O campo \"Salário\" não aceita valor negativo (\"-1500,00\" foi digitado).", false},
        {"expoente enorme", FaixaSalario(), "Salário", "1e308", 0,
         "O campo \"Salário\" aceita no máximo R$ 999.999,99 (\"1e308\" foi digitado).", false},
        {"infinito", FaixaDinheiro(), "Valor", "1e999", 0,
         "O campo \"Valor\" aceita no máximo R$ 9.999.999,99 (\"1e999\" foi digitado).", false},
        {"bilhão", FaixaSalario(), "Salário", "1.000.000.000,00", 0,
         "O campo \"Salário\" aceita no máximo R$ 999.999,99 (\"1.000.000.000,00\" foi digitado).", false},
        {"três decimais", FaixaSalario(), "Salário", "1500,555", 0,
         "O campo \"Salário\" aceita no máximo duas casas decimais (\"1500,555\" foi digitado).", false},
        {"acima do provável", FaixaSalario(), "Salário", "60000", 60000, nullptr, true},
        // the dot marks thousands only: typed as a decimal point it is refused
        // with what to type, never dropped (1500.5 read as 15005 before)
        {"ponto decimal", FaixaSalario(), "Salário", "1500.5", 0,
         "O campo \"Salário\" não aceita \"1500.5\": o ponto separa só os milhares (1.500,00), e as casas decimais "
         "vêm depois da vírgula: digite 1500,5.", false},
        {"vírgula antes do ponto", FaixaDinheiro(), "Valor", "1,500.00", 0,
         "O campo \"Valor\" não aceita \"1,500.00\": digite um valor como 1.500,00.", false},
        {"duas vírgulas", FaixaDinheiro(), "Valor", "1,500,00", 0,
         "O campo \"Valor\" não aceita \"1,500,00\": digite um valor como 1.500,00.", false},
        {"milhar fora do lugar", FaixaDinheiro(), "Valor", "15.00,00", 0,
         "O campo \"Valor\" não aceita \"15.00,00\": digite um valor como 1.500,00.", false},
        {"milhar sem decimais", FaixaSalario(), "Salário", "1.500", 1500, nullptr, false},
        {"sem milhar", FaixaSalario(), "Salário", "1500,50", 1500.5, nullptr, false},
        {"milhões", FaixaDinheiro(), "Valor", "1.234.567,89", 1234567.89, nullptr, false},
        {"horas com ponto", FaixaHorasExtrasDia(), "Qt Horas", "1.5", 0,
         "O campo \"Qt Horas\" não aceita \"1.5\": digite as horas como 1:30 ou 1,5 (com vírgula).", false},
        {"no limite do provável", FaixaSalario(), "Salário", "50000,00", 50000, nullptr, false},
        {"texto", FaixaDinheiro(), "Valor", "abc", 0,
         "O campo \"Valor\" não aceita \"abc\": digite um valor como 1.500,00.", false},
        {"horas e minutos", FaixaHorasExtrasDia(), "Qt Horas", "1:30", 1.5, nullptr, false},
        {"horas decimais", FaixaHorasExtrasDia(), "Qt Horas", "0,51", 0.51, nullptr, false},
        {"minutos 61", FaixaHorasExtrasDia(), "Qt Horas", "25:61", 0,
         "O campo \"Qt Horas\" não aceita \"25:61\": os minutos vão até 59.", false},
        {"mais que um dia", FaixaHorasExtrasDia(), "Qt Horas", "25:00", 0,
         "O campo \"Qt Horas\" aceita no máximo 24:00 horas num dia (\"25:00\" foi digitado).", false},
        {"2561 horas", FaixaHorasExtrasDia(), "Qt Horas", "2561", 0,
         "O campo \"Qt Horas\" aceita no máximo 24:00 horas num dia (\"2561\" foi digitado).", false},
        {"acima das 2 horas extras", FaixaHorasExtrasDia(), "Qt Horas", "2:20", 2.33, nullptr, true},
        {"horas do dia sem pergunta", FaixaHorasDia(), "Qt Horas", "8:00", 8, nullptr, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.recusa) {
            try {
                LeValorNaFaixa(c.faixa, c.campo, c.digitado);
                ADD_FAILURE() << "aceito";
            } catch (const EKelvaran &e) {
                EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.recusa));
            }
            continue;
        }
        const double v = LeValorNaFaixa(c.faixa, c.campo, c.digitado);
        EXPECT_DOUBLE_EQ(v, c.valor);
        EXPECT_EQ(!PerguntaFaixa(c.faixa, c.campo, v).isEmpty(), c.pergunta);
    }
    EXPECT_EQ(PerguntaFaixa(FaixaSalario(), "Salário", 60000),
              "\"Salário\": R$ 60.000,00 passa de R$ 50.000,00, um salário pouco provável para um empregado "
              "doméstico. O valor está correto?");
    EXPECT_EQ(PerguntaFaixa(FaixaHorasExtrasDia(), "Qt Horas", 3),
              "\"Qt Horas\": 3:00 horas num dia, e a lei (LC 150/2015, art. 2º) permite no máximo 2 horas extras "
              "por dia. O valor está correto?");
}
