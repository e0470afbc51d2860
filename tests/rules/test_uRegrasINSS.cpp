// INSS contributions, minimum wage and ceilings on a seeded database, on both
// engines.
#include "regrasFixtures.h"
#include "tests/data/tabelasOficiaisTeste.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasINSS.h"

using kvtest::TesteDoisMotores;

namespace {

class RegrasINSS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::TabelasINSS(dm());
    }
};

struct CasoINSS
{
    const char *nome;
    double base;
    const char *ano, *mes;
    bool piso, teto;
    const char *uf;
    double aliquota, valor;
};

TEST_P(RegrasINSS, ContribuicaoEmpregado)
{
    const CasoINSS casos[] = {
        // flat rate: the last bracket reached sets one rate on the whole base, cut to cents
        {"faixa 1 plana", 1000.00, "2019", "6", false, false, "", 8, 80.00},
        {"faixa 2 plana", 2000.00, "2019", "6", false, false, "", 9, 180.00},
        {"limite inferior da faixa 2", 1751.82, "2019", "6", false, false, "", 9, 157.66},
        {"corte e nao arredondamento", 1234.59, "2019", "6", false, false, "", 8, 98.76},
        {"acima do teto sem Teto", 6000.00, "2019", "6", false, false, "", 11, 660.00},
        {"acima do teto com Teto", 6000.00, "2019", "6", false, true, "", 11, 642.33},
        {"fevereiro de 2020 plana", 2000.00, "2020", "2", false, false, "", 9, 180.00},
        // progressive from 03/2020
        {"marco de 2020 progressiva", 2000.00, "2020", "3", false, false, "", 9, 164.32},
        {"progressiva faixa 3", 3000.00, "2020", "3", false, false, "", 12, 281.62},
        {"progressiva faixa 1", 1000.00, "2020", "3", false, false, "", 7.5, 75.00},
        {"progressiva acima do teto", 7000.00, "2020", "3", false, false, "", 14, 713.08},
        {"progressiva acima do teto com Teto", 7000.00, "2020", "3", false, true, "", 14, 713.08},
        {"progressiva no teto", 6101.06, "2020", "3", false, false, "", 14, 713.08},
        {"ano posterior", 3000.00, "2024", "1", false, false, "", 12, 281.62},
        // floor to the minimum wage
        {"piso nacional", 500.00, "2020", "3", true, false, "", 7.5, 78.37},
        {"piso regional", 500.00, "2020", "3", true, false, "sp", 9, 89.03},
        {"piso estado sem salario regional", 500.00, "2020", "3", true, false, "AC", 7.5, 78.37},
        {"piso plano", 500.00, "2019", "6", true, false, " ", 8, 79.84},
        {"base acima do piso", 2000.00, "2020", "3", true, false, "SP", 9, 164.32},
        // negative base and missing table
        {"base negativa", -10.00, "2020", "3", false, false, "", 0, 0},
        {"base negativa com Piso", -10.00, "2020", "3", true, false, "SP", 0, 0},
        {"base negativa plana com Piso", -10.00, "2019", "6", true, false, "", 0, 0},
        {"sem tabela", 2000.00, "2018", "12", false, false, "", 0, 0},
        {"sem tabela progressiva", 2000.00, "2018", "12", true, true, "", 0, 0},
    };
    for (const CasoINSS &c : casos) {
        SCOPED_TRACE(c.nome);
        const TRegINSS r = CalculaContribuicaoINSSEmpregado(dm(), c.base, c.ano, c.mes, c.piso, c.teto, c.uf);
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
    }
}

TEST_P(RegrasINSS, ProgressivaSemTabelaNoMes)
{
    // 2019 has only flat tables; the progressive routine called directly walks them
    const TRegINSS r = CalculaContribuicaoINSSEmpregadoNovaFormula(dm(), 2000.00, "2019", "6", false, false, "");
    // 1751.81 x 8% = 140.1448 -> 140.14; (2000 - 1751.81) x 9% = 22.3371 -> 22.33
    EXPECT_DOUBLE_EQ(r.Aliquota, 9);
    EXPECT_DOUBLE_EQ(r.Valor, 162.47);
}

TEST_P(RegrasINSS, ContribuicaoEmpregador)
{
    const CasoINSS casos[] = {
        {"arredonda meio para cima", 1000.07, "2019", "6", false, false, "", 8, 80.01},
        {"flat em todo mes", 2000.00, "2020", "3", false, false, "", 8, 160.00},
        {"acima do teto sem Teto", 7000.00, "2020", "3", false, false, "", 8, 560.00},
        {"acima do teto com Teto", 7000.00, "2020", "3", false, true, "", 8, 488.08},
        {"piso regional", 500.00, "2020", "3", true, false, "SP", 8, 93.08},
        {"base negativa", -1.00, "2020", "3", true, false, "", 0, 0},
        {"sem tabela", 1000.00, "2018", "1", false, false, "", 0, 0},
    };
    for (const CasoINSS &c : casos) {
        SCOPED_TRACE(c.nome);
        const TRegINSS r = CalculaContribuicaoINSSEmpregador(dm(), c.base, c.ano, c.mes, c.piso, c.teto, c.uf);
        EXPECT_DOUBLE_EQ(r.Aliquota, c.aliquota);
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
    }
}

TEST_P(RegrasINSS, SalarioMinimo)
{
    // national value from the INSS table (last bracket of the table in force)
    TRegINSS r = RecuperaSalarioMinimo(dm(), "2020", "2", "BR");
    EXPECT_DOUBLE_EQ(r.Aliquota, 8);
    EXPECT_DOUBLE_EQ(r.Valor, 1045);
    r = RecuperaSalarioMinimo(dm(), "2020", "3", "sp");
    EXPECT_DOUBLE_EQ(r.Valor, 1163.55);
    // a regional value dated after the month's first day is not in force
    r = RecuperaSalarioMinimo(dm(), "2019", "3", "SP");
    EXPECT_DOUBLE_EQ(r.Valor, 998);
    // a regional value alone, without an INSS table, is not used
    kvtest::SalarioRegional(dm(), "SP", QDate(2017, 1, 1), 937);
    r = RecuperaSalarioMinimo(dm(), "2018", "6", "SP");
    EXPECT_DOUBLE_EQ(r.Valor, 0);
    EXPECT_DOUBLE_EQ(r.Aliquota, 0);

    // the national one reads Sal_Reg, not the INSS table
    r = RecuperaSalarioMinimoNacional(dm(), "2020", "1");
    EXPECT_DOUBLE_EQ(r.Aliquota, 8);
    EXPECT_DOUBLE_EQ(r.Valor, 998);
    r = RecuperaSalarioMinimoNacional(dm(), "2020", "2");
    EXPECT_DOUBLE_EQ(r.Valor, 1045);
    r = RecuperaSalarioMinimoNacional(dm(), "2018", "2");
    EXPECT_DOUBLE_EQ(r.Valor, 0);
}

TEST_P(RegrasINSS, TetosDaTabela)
{
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2019", "6", "EMPREGADO"), 642.34);
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2019", "6", "Empregador"), 467.16);
    // progressive from 03/2020: the full brackets, each part cut (not 6101.06 x 14 % = 854.15)
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2020", "3", "empregado"), 713.08);
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2020", "3", "EMPREGADOR"), 488.08);
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2020", "3", "OUTRO"), 0);
    EXPECT_DOUBLE_EQ(RecuperaContribuicaoMaximaINSS(dm(), "2018", "3", "EMPREGADO"), 0);

    EXPECT_DOUBLE_EQ(RecuperaValorMaximoINSS(dm(), "2019", "12"), 5839.45);
    EXPECT_DOUBLE_EQ(RecuperaValorMaximoINSS(dm(), "2020", "3"), 6101.06);
    EXPECT_DOUBLE_EQ(RecuperaValorMaximoINSS(dm(), "2018", "12"), 0);
    EXPECT_DOUBLE_EQ(RecuperaValorMinimoINSS(dm(), "2020", "2"), 1830.29);
    EXPECT_DOUBLE_EQ(RecuperaValorMinimoINSS(dm(), "2020", "3"), 1045.00);
    EXPECT_DOUBLE_EQ(RecuperaValorMinimoINSS(dm(), "2018", "3"), 0);
}

// The official INSS tables from 2015 to 2026.
class TetoINSSOficial : public kvtest::TesteTabelasOficiais
{
};

TEST_P(TetoINSSOficial, ContribuicaoMaxima)
{
    struct
    {
        const char *ano, *mes, *origem;
        double teto;
    } casos[] = {
        // flat rate up to 02/2020: the top rate on the top limit, rounded
        {"2019", "6", "EMPREGADO", 642.34}, // 5,839.45 x 11 %
        {"2020", "2", "EMPREGADO", 671.12},
        // progressive from 03/2020: no employee owes more than the full brackets
        {"2020", "3", "EMPREGADO", 713.08},
        {"2024", "1", "EMPREGADO", 908.85}, // not 7,786.02 x 14 % = 1,090.04
        {"2024", "12", "EMPREGADO", 908.85},
        {"2025", "1", "EMPREGADO", 951.62}, // not 1,142.04
        {"2026", "1", "EMPREGADO", 988.07},
        // the employer's share stays the flat rate on the top limit
        {"2015", "9", "EMPREGADOR", 559.65},
        {"2019", "6", "EMPREGADOR", 467.16},
        {"2024", "6", "EMPREGADOR", 622.88},
        {"2025", "1", "EMPREGADOR", 652.59},
        {"2014", "12", "EMPREGADO", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RecuperaContribuicaoMaximaINSS(dm(), c.ano, c.mes, c.origem), c.teto)
            << c.origem << " " << c.mes << "/" << c.ano;
}

TEST_P(TetoINSSOficial, NenhumaContribuicaoProgressivaPassaDoTeto)
{
    // every month of the progressive brackets: the ceiling is what a base at
    // the top limit or above pays, and a base just below pays less
    for (QDate mes(2020, 3, 1); mes <= QDate(2026, 12, 1); mes = mes.addMonths(1)) {
        const QString ano = QString::number(mes.year()), m = QString::number(mes.month());
        SCOPED_TRACE((m + "/" + ano).toStdString());
        const double teto = RecuperaContribuicaoMaximaINSS(dm(), ano, m, "EMPREGADO");
        const double limite = RecuperaValorMaximoINSS(dm(), ano, m);
        EXPECT_DOUBLE_EQ(CalculaContribuicaoINSSEmpregado(dm(), limite, ano, m, false, false, "").Valor, teto);
        EXPECT_DOUBLE_EQ(CalculaContribuicaoINSSEmpregado(dm(), 100000, ano, m, false, true, "").Valor, teto);
        EXPECT_LT(CalculaContribuicaoINSSEmpregado(dm(), limite - 1, ano, m, false, false, "").Valor, teto);
    }
}

TEST_P(RegrasINSS, FaixasLidasEmOrdem)
{
    // a table written top bracket first is still walked from bracket 1
    const QDate d(2025, 1, 1);
    kvtest::FaixaINSS(dm(), d, 4, 4190.84, 8157.41, 14, 8, 1518);
    kvtest::FaixaINSS(dm(), d, 3, 2793.89, 4190.83, 12, 8, 1518);
    kvtest::FaixaINSS(dm(), d, 2, 1518.01, 2793.88, 9, 8, 1518);
    kvtest::FaixaINSS(dm(), d, 1, 0, 1518.00, 7.5, 8, 1518);
    // 113.85 + 1275.88 x 9 % (114.8292 -> 114.82) + (3000 - 2793.88) x 12 % (24.7344 -> 24.73)
    const TRegINSS r = CalculaContribuicaoINSSEmpregado(dm(), 3000, "2025", "2", false, false, "");
    EXPECT_DOUBLE_EQ(r.Aliquota, 12);
    EXPECT_DOUBLE_EQ(r.Valor, 253.40);
    EXPECT_DOUBLE_EQ(RecuperaValorMinimoINSS(dm(), "2025", "1"), 1518.00);
    EXPECT_DOUBLE_EQ(RecuperaValorMaximoINSS(dm(), "2025", "1"), 8157.41);
    // the minimum wage of the table is that of its last bracket
    EXPECT_DOUBLE_EQ(RecuperaSalarioMinimo(dm(), "2025", "1", "BR").Valor, 1518);
}

TEST_P(RegrasINSS, ReferenciaInvalida)
{
    EXPECT_THROW(CalculaContribuicaoINSSEmpregado(dm(), 1000, "abc", "3", false, false, ""), EKelvaran);
    EXPECT_THROW(CalculaContribuicaoINSSEmpregado(dm(), 1000, "2019", "13", false, false, ""), EKelvaran);
    EXPECT_THROW(RecuperaValorMaximoINSS(dm(), "2020", "x"), EKelvaran);
}

TEST_P(RegrasINSS, INSSFeriasNoMes)
{
    // registered under March, 20/03 to 08/04, 20 days granted, none sold
    dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, Qt_Prevista, "
                     "Qt_Concedida, Qt_Convertida, Vlr_INSS_Emp, Vlr_INSS_Pat, Salario_Ferias, Adicional, Repouso, "
                     "Abono_Pec, Hora_Extra_Diurna, DSR_Hora_Extra_Diurna, Hora_Extra_Noturna, DSR_Hora_Extra_Noturna, "
                     "Vr_Ad_Noturno, DSR_Ad_Noturno, Vr_Dobra_Ferias, Vr_Terco_Dobra_Ferias) "
                     "values (7, 2024, 3, 1, ?, ?, 30, 20, 0, 200, 80, 1000, 300, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                     {QDate(2024, 3, 20), QDate(2024, 4, 8)});
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "3", "Empregado"), 120.00);
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "4", "EMPREGADO"), 80.00);
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "3", "Empregador"), 48.00);
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "4", "empregador"), 32.00);
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "4", "outro"), 0);
    EXPECT_DOUBLE_EQ(RecuperaINSSFerias(dm(), "7", "2024", "5", "EMPREGADO"), 0);
    // base 1000 + 300 + 100 = 1400 over 20 days
    EXPECT_DOUBLE_EQ(RecuperaBaseCalculoFerias(dm(), "7", "2024", "3"), 840.00);
    EXPECT_DOUBLE_EQ(RecuperaBaseCalculoFerias(dm(), "7", "2024", "4"), 560.00);
    // family-allowance base leaves out the one-third: 1000 + 100 = 1100
    EXPECT_DOUBLE_EQ(RecuperaBaseSFFeriasMes(dm(), "7", "2024", "3"), 660.00);
    EXPECT_DOUBLE_EQ(RecuperaBaseSFFeriasMes(dm(), "7", "2024", "4"), 440.00);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(RegrasINSS);
KV_INSTANCIA_DOIS_MOTORES(TetoINSSOficial);
