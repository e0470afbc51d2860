// Transport vouchers, financial-movement sums, the hourly wage (on both
// engines) and the work-booklet number form.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasMovimentos.h"

#include <gtest/gtest.h>

using kvtest::TesteDoisMotores;

namespace {

TEST(FormataCTPS, Formas)
{
    struct Caso { const char *entrada, *saida; };
    const Caso casos[] = {
        {"1234567/00012 SP", "1234567;00012;SP"},
        {"123456 001-SP", "0123456;00001;SP"},
        {"  1234567/00012 sp ", "1234567;00012;SP"},
        {"1234567/00012", "1234567;00012"},
        {"1234567/00012 XX", "1234567;00012"},      // not a state: left out
        {"12345678/123456 RJ", "1234567;12345;RJ"}, // longer values keep their first digits
        {"1234567/0", ""},
        {"0/123 SP", ""},
        {"1234567;00012;SP", ""},                   // already formatted
        {"123/123 45 SP", ""},                      // a series with an inner blank is no number
        {"1234567", ""},                            // no series
        {"", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormataCTPS(c.entrada), c.saida) << c.entrada;
}

class Movimentos : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
    }
    void Vale(int matricula, const QDate &data, double valor, int quantidade)
    {
        dm().ComandoExec("insert into Val_Tran (Matricula, Data, Valor, Quantidade) values (?, ?, ?, ?)",
                         {matricula, data, valor, quantidade});
    }
    void Movimento(int matricula, const QDate &data, const QString &categoria, const QString &descricao,
                   double valor, const QString &inss = "N", const QString &irrf = "N", const QString &fgts = "N")
    {
        ++prvNumero;
        dm().ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                         "Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {data, prvNumero, matricula, valor, categoria, descricao, inss, irrf, fgts});
    }
    int prvNumero = 0;
};

TEST_P(Movimentos, ValeTransporte)
{
    Vale(1, QDate(2024, 3, 1), 10.5, 2);
    Vale(1, QDate(2024, 3, 15), 20, 4);
    Vale(1, QDate(2024, 3, 31), 5.25, 1);
    Vale(1, QDate(2024, 4, 1), 100, 10);
    Vale(2, QDate(2024, 3, 10), 7, 3);

    EXPECT_DOUBLE_EQ(RecuperaValeTransporte(dm(), "1", QDate(2024, 3, 1)), 35.75);
    EXPECT_EQ(RecuperaQtValeTransporte(dm(), "1", QDate(2024, 3, 1)), 7);
    // the month overload counts from the given day to the month's end
    EXPECT_DOUBLE_EQ(RecuperaValeTransporte(dm(), "1", QDate(2024, 3, 15)), 25.25);
    EXPECT_EQ(RecuperaQtValeTransporte(dm(), "1", QDate(2024, 3, 15)), 5);
    EXPECT_DOUBLE_EQ(RecuperaValeTransporte(dm(), "1", QDate(2024, 3, 15), QDate(2024, 4, 1)), 125.25);
    EXPECT_EQ(RecuperaQtValeTransporte(dm(), "1", QDate(2024, 3, 2), QDate(2024, 3, 30)), 4);
    EXPECT_DOUBLE_EQ(RecuperaValeTransporte(dm(), "1", QDate(2024, 5, 1)), 0);
    EXPECT_EQ(RecuperaQtValeTransporte(dm(), "3", QDate(2024, 3, 1)), 0);
}

TEST_P(Movimentos, SomasPorCategoriaEncargoEDescricao)
{
    const QDate d(2024, 3, 10);
    Movimento(1, d, "C", "Salário de março", 1000, "S", "S", "S");
    Movimento(1, d, "C", "salario extra", 50);
    Movimento(1, d, "C", "Rescisão complementar", 300, "S", "N", "S");
    Movimento(1, d, "C", "RESCISAO multa", 70, "N", "S", "N");
    Movimento(1, d, "C", "Gratificação", 200, "S", "N", "N");
    Movimento(1, d, "C", "Prêmio", 40, "N", "S", "S");
    Movimento(1, d, "D", "(adiantamento salarial)", 400);
    Movimento(1, d, "D", "(ADIANTAMENTO SALARIAL)", 100);
    Movimento(1, d, "D", "Adiantamento salarial", 9); // not the exact text
    Movimento(1, QDate(2024, 3, 31), "D", "Empréstimo", 25);
    Movimento(1, QDate(2024, 4, 1), "C", "Gratificação", 999, "S", "S", "S"); // outside the range
    Movimento(2, d, "C", "Gratificação", 888, "S", "S", "S");                // another employee

    const QString ini = "01/03/2024", fim = "31/03/2024";
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "1", ini, fim, "C"), 1660);
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "1", ini, fim, "D"), 534);
    struct Caso { const char *encargo; double outros, rescisao; };
    const Caso casos[] = {
        {"inss", 200, 300},
        {"IRRF", 40, 70},
        {"Fgts", 40, 300},
        {"", 240, 370}, // no charge named: every such credit
    };
    for (const Caso &c : casos) {
        EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiroComEncargo(dm(), "1", ini, fim, c.encargo), c.outros) << c.encargo;
        EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiroRescisaoComEncargo(dm(), "1", ini, fim, c.encargo), c.rescisao)
            << c.encargo;
    }
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiroRescisao(dm(), "1", ini, fim, "D"), 370);
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiroSalario(dm(), "1", ini, fim, "C"), 1050);
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiroSalario(dm(), "1", ini, fim, "D"), 0);
    EXPECT_DOUBLE_EQ(RecuperaAdiantamentoSalarial(dm(), "1", ini, fim), 500);
    // both ends of the range count
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "1", "10/03/2024", "10/03/2024", "D"), 509);
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "1", ini, "31/03/2024 23:59:59", "D"), 534);
    // a text that is not a date matches nothing
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "1", "32/03/2024", fim, "C"), 0);
    EXPECT_DOUBLE_EQ(RecuperaMovimentoFinanceiro(dm(), "3", ini, fim, "C"), 0);
}

TEST_P(Movimentos, SalarioHora)
{
    struct Caso { const char *carga; double hora; };
    const Caso casos[] = {{nullptr, 6.9}, {"0", 6.9}, {"44", 6.9}, {"40", 7.59}, {"44.5", 6.82}};
    for (const Caso &c : casos) {
        dm().ComandoExec("delete from Empregad");
        kvtest::Empregado(dm(), 7, 1, QDate(2020, 1, 1), 1518);
        if (c.carga)
            dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = ? where Matricula = 7",
                             {QString(c.carga).toDouble()});
        EXPECT_DOUBLE_EQ(CalculaSalarioHora(dm(), "7", "01/03/2025"), c.hora) << (c.carga ? c.carga : "vazio");
    }
    // the salary valid at the date
    kvtest::HistoricoSalario(dm(), 7, QDate(2025, 1, 1), 2200);
    EXPECT_DOUBLE_EQ(CalculaSalarioHora(dm(), "7", "01/03/2025"), 9.89);
}

KV_INSTANCIA_DOIS_MOTORES(Movimentos);

} // namespace
