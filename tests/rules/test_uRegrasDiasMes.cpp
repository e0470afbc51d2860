// The days of a month the salary pays (one rule for the salary run, the
// termination's balance, the month beside a vacation, leaves, admissions and
// absences) and the salary each day is priced at, read from the history.
#include "regrasFixtures.h"

#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasEmpregado.h"

using kvtest::TesteDoisMotores;

namespace {

QDate D(int dia, int mes, int ano = 2026)
{
    return QDate(ano, mes, dia);
}

// A month of 30 days adds up to 30 whatever its length: the 31st is not
// counted, the last day of February ends on day 30, a vacation takes every
// one of its days (as it pays them) and a leave the days the month counts;
// a contract that starts on the 31st has that one day. The calendar month
// counts every day.
TEST(DiasMes, DiasDeSalarioDoMes)
{
    const struct
    {
        const char *caso;
        bool trinta;
        QDate contratoDe, contratoAte;
        QList<TTrechoDias> ferias, afastamentos;
        int dias;
        QDate primeiro, ultimo; // the first and last day priced
        int divisor;
    } casos[] = {
        {"julho inteiro", true, D(1, 7), D(31, 7), {}, {}, 30, D(1, 7), D(30, 7), 30},
        {"férias de 01 a 20/07", true, D(1, 7), D(31, 7), {{D(1, 7), D(20, 7)}}, {}, 10, D(21, 7), D(30, 7), 30},
        {"férias de 12 a 31/07", true, D(1, 7), D(31, 7), {{D(12, 7), D(31, 7)}}, {}, 10, D(1, 7), D(10, 7), 30},
        {"férias de 02/07 a 17/07", true, D(1, 7), D(31, 7), {{D(2, 7), D(17, 7)}}, {}, 14, D(1, 7), D(30, 7), 30},
        {"admissão em 15/07", true, D(15, 7), D(31, 7), {}, {}, 16, D(15, 7), D(30, 7), 30},
        // the day worked is paid (it was 0 days, and no pay for the month)
        {"admissão em 31/07", true, D(31, 7), D(31, 7), {}, {}, 1, D(31, 7), D(31, 7), 30},
        {"admissão em 31/07 no calendário", false, D(31, 7), D(31, 7), {}, {}, 1, D(31, 7), D(31, 7), 31},
        {"rescisão em 31/08", true, D(1, 8), D(31, 8), {}, {}, 30, D(1, 8), D(30, 8), 30},
        {"rescisão em 30/07", true, D(1, 7), D(30, 7), {}, {}, 30, D(1, 7), D(30, 7), 30},
        {"rescisão em 28/02", true, D(1, 2), D(28, 2), {}, {}, 30, D(1, 2), D(28, 2), 30},
        {"rescisão em 29/02/2024", true, D(1, 2, 2024), D(29, 2, 2024), {}, {}, 30, D(1, 2, 2024), D(29, 2, 2024),
         30},
        {"rescisão em 20/02", true, D(1, 2), D(20, 2), {}, {}, 20, D(1, 2), D(20, 2), 30},
        {"admissão em 15/02", true, D(15, 2), D(28, 2), {}, {}, 16, D(15, 2), D(28, 2), 30},
        {"fevereiro de férias", true, D(1, 2), D(28, 2), {{D(1, 2), D(28, 2)}}, {}, 2, D(28, 2), D(28, 2), 30},
        {"licença de 12 a 31/07", true, D(1, 7), D(31, 7), {}, {{D(12, 7), D(31, 7)}}, 11, D(1, 7), D(11, 7), 30},
        {"licença em fevereiro inteiro", true, D(1, 2), D(28, 2), {}, {{D(1, 2), D(28, 2)}}, 0, {}, {}, 30},
        {"licença de 10 dias", true, D(1, 3, 2024), D(31, 3, 2024), {}, {{D(11, 3, 2024), D(20, 3, 2024)}}, 20,
         D(1, 3, 2024), D(30, 3, 2024), 30},
        {"julho no calendário", false, D(1, 7), D(31, 7), {}, {}, 31, D(1, 7), D(31, 7), 31},
        {"férias no calendário", false, D(1, 7), D(31, 7), {{D(1, 7), D(20, 7)}}, {}, 11, D(21, 7), D(31, 7), 31},
        {"fevereiro no calendário", false, D(1, 2), D(28, 2), {}, {}, 28, D(1, 2), D(28, 2), 28},
        {"admissão em 15/07 no calendário", false, D(15, 7), D(31, 7), {}, {}, 17, D(15, 7), D(31, 7), 31},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const TMesSalario mes(c.contratoDe, c.trinta);
        EXPECT_EQ(mes.Divisor(), c.divisor);
        const TDiasSalarioMes d = DiasSalarioMes(mes, {c.contratoDe, c.contratoAte}, c.ferias, c.afastamentos);
        EXPECT_EQ(d.Dias, c.dias);
        ASSERT_EQ(d.Datas.size(), d.Dias);
        if (d.Dias > 0) {
            EXPECT_EQ(d.Datas.first(), c.primeiro);
            EXPECT_EQ(d.Datas.last(), c.ultimo);
        }
        // the month adds up to its divisor: salary, vacation and leave
        if (c.contratoDe.day() == 1 && c.contratoAte == UltimoDiaMes(c.contratoDe) && d.Dias > 0) {
            int outros = 0;
            for (const TTrechoDias &f : c.ferias)
                outros += DiasCorridos(f, mes.Primeiro(), mes.Ultimo());
            for (const TTrechoDias &a : c.afastamentos)
                outros += mes.Dias(a);
            EXPECT_EQ(d.Dias + outros, c.divisor);
        }
    }
}

// Each day at the salary in force on it: 3.000,00 up to 09/07/2026, 3.300,00
// from 10/07. The 20 days from 01/07 are 9 at 3.000,00 and 11 at 3.300,00
// (2.110,00, not 20 at 3.300,00: 2.200,00); the days of one salary are
// priced together, so a month without a raise is the plain formula.
TEST(DiasMes, CadaDiaPeloSalarioVigente)
{
    auto salario = [](const QDate &d) { return d < D(10, 7) ? 3000.0 : 3300.0; };
    const QString item = QStringLiteral("teste");
    EXPECT_DOUBLE_EQ(Arredonda(ValorDias(salario, DiasDoTrecho({D(1, 7), D(20, 7)}), 30, item), 2), 2110.00);
    EXPECT_DOUBLE_EQ(Arredonda(ValorDias(salario, DiasDoTrecho({D(10, 7), D(20, 7)}), 30, item), 2), 1210.00);
    EXPECT_DOUBLE_EQ(ValorDias(salario, DiasDoTrecho({D(1, 8), D(20, 8)}), 30, item),
                     DivideCalculo(3300, 30, item) * 20);
    // a raise inside a vacation of 02 to 17/07 at 700,00 to 760,00 from
    // 10/07: the 8 days from it are worth (760 - 700) / 30 x 8 = 16,00 more
    auto reajuste = [](const QDate &d) { return d < D(10, 7) ? 700.0 : 760.0; };
    const QList<QDate> ferias = DiasDoTrecho({D(2, 7), D(17, 7)});
    EXPECT_DOUBLE_EQ(Arredonda(ValorDias(reajuste, ferias, 30, item) - Arredonda(700.0 / 30 * 16, 2), 2), 16.00);
}

class HistoricoDoSalario : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregado(dm(), 1, 1, D(2, 3, 2025), 3300);
    }
};

// The history gives the salary of every day, whatever order the rows were
// typed in; before its first change, that change's salary; a change of 0,
// or none at all, the salary given.
TEST_P(HistoricoDoSalario, SalarioDeCadaDia)
{
    kvtest::HistoricoSalario(dm(), 1, D(10, 7), 3300);
    kvtest::HistoricoSalario(dm(), 1, D(2, 3, 2025), 3000);
    kvtest::HistoricoSalario(dm(), 1, D(1, 9), 0);
    const THistoricoSalario h(dm(), QStringLiteral("1"), 3500);
    EXPECT_EQ(h.Alteracoes(), (QList<QDate>{D(2, 3, 2025), D(10, 7), D(1, 9)}));
    EXPECT_DOUBLE_EQ(h.SalarioEm(D(1, 1, 2025)), 3000);
    EXPECT_DOUBLE_EQ(h.SalarioEm(D(9, 7)), 3000);
    EXPECT_DOUBLE_EQ(h.SalarioEm(D(10, 7)), 3300);
    EXPECT_DOUBLE_EQ(h.SalarioEm(D(31, 8)), 3300);
    EXPECT_DOUBLE_EQ(h.SalarioEm(D(1, 9)), 3500);
    EXPECT_DOUBLE_EQ(ValorDias(h, DiasDoTrecho({D(1, 7), D(20, 7)}), 30, QStringLiteral("teste")), 2110.00);
    // the salary valid at a date reads the same history
    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), QStringLiteral("1"), QStringLiteral("09/07/2026")), 3000);
    EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), QStringLiteral("1"), QStringLiteral("01/09/2026")), 3300);
    EXPECT_DOUBLE_EQ(RecuperaSalarioAnterior(dm(), QStringLiteral("1"), QStringLiteral("01/01/2025")), 0);

    const THistoricoSalario vazio(dm(), QStringLiteral("2"), 1234);
    EXPECT_TRUE(vazio.Alteracoes().isEmpty());
    EXPECT_DOUBLE_EQ(vazio.SalarioEm(D(1, 7)), 1234);
}

KV_INSTANCIA_DOIS_MOTORES(HistoricoDoSalario);

} // namespace
