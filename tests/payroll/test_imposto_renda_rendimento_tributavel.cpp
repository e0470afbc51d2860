// The income tax of the salary, vacation and 13th-salary runs from 2026 on,
// with the official tables and on both engines: the monthly reduction is
// measured on the taxable income of the run (never on the sold vacation days
// it pays beside it, never on pay lost to absences, which the simplified
// discount does not tax either), and the tax stored is the one computed.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoFerias.h"
#include "payroll/uCalculoSalario.h"

#include <functional>

namespace {

class ImpostoRendaDasFolhas : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        kvtest::TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        glbValorMinimoIR = QStringLiteral("10,00");
        kvtest::Empregador(dm(), 1, "SP");
    }

    // An employee of employer 1 admitted on `admissao`, with its salary history.
    int NovoEmpregado(const QDate &admissao, double salario)
    {
        const int m = ++prvUltimo;
        kvtest::Empregado(dm(), m, 1, admissao, salario);
        kvtest::HistoricoSalario(dm(), m, admissao, salario);
        dm().ComandoExec("update Empregad set Dt_FGTS = ?, Carga_Horaria_Semanal = 44 where Matricula = ?",
                         {admissao, m});
        return m;
    }

    double Gravado(const char *sql, int matricula) { return dm().ComandoSelectDbl(sql, {matricula}); }

    int prvUltimo = 0;
};

// What a run computed and what it stored.
struct Figuras
{
    double baseIRRF, imposto, liquido, impostoGravado;
};

TEST_P(ImpostoRendaDasFolhas, ReducaoMedidaNoRendimentoTributavel)
{
    // A vacation of 30 days from 02/03/2026 under the eSocial rule, 10 of
    // them sold: the days taken and their third are taxable, the sold days
    // are not (their third is).
    auto ferias = [this](double salario) {
        return [this, salario] {
            const QDate admissao(2025, 1, 2);
            TEntradaFerias e;
            e.Matricula = QString::number(NovoEmpregado(admissao, salario));
            e.DtAdmissao = admissao;
            e.Salario = salario;
            e.CargaHoraria = 44;
            e.DtIniAquisic = admissao;
            e.DtFimAquisic = admissao.addYears(1).addDays(-1);
            e.DtIniFerias = QDate(2026, 3, 2);
            e.DiasSolicitados = 30;
            e.AbonoPecuniario = true;
            e.ObservarESocial = true;
            TCalculoFerias c(dm(), e);
            c.CalculaFerias();
            EXPECT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
            EXPECT_EQ(c.Resultado().QtDiasAbono, 10);
            c.GravaFerias();
            const TResultadoFerias &r = c.Resultado();
            return Figuras{r.BaseIRRF, r.ImpostoRenda, r.ValorLiquido,
                           Gravado("select Imposto_Renda from Ferias where Matricula = ?", e.Matricula.toInt())};
        };
    };
    // March 2026 with one unjustified absence: the absence comes off the
    // taxable income.
    auto salario = [this](double valor, int faltas) {
        return [this, valor, faltas] {
            const int m = NovoEmpregado(QDate(2024, 1, 2), valor);
            for (int d = 0; d < faltas; ++d)
                kvtest::Falta(dm(), m, QDate(2026, 3, 10 + d));
            const QString mat = QString::number(m);
            TCalculoSalario s(dm(), "2026", "3");
            s.Entrada = TCalculoSalario::CarregaEmpregado(dm(), mat, "2026", "3");
            s.Previa();
            EXPECT_EQ(s.R.NumFaltas, faltas);
            EXPECT_EQ(ProcessaSalarios(dm(), "2026", "3", TOpcoesSalario(), {mat}), 1);
            return Figuras{s.R.BaseIRRF, s.R.ImpostoRenda, s.R.ValorLiquido,
                           Gravado("select Imposto_Renda from Pagm_Sal where Matricula = ? and Ano = 2026 "
                                   "and Mes = 3",
                                   m)};
        };
    };
    // The 13th salary's second instalment of 2026, twelve twelfths.
    auto decimo = [this](double valor) {
        return [this, valor] {
            const int m = NovoEmpregado(QDate(2024, 1, 2), valor);
            TCalculoDecimo c(dm());
            c.Entrada.Ano = QStringLiteral("2026");
            c.Entrada.Mes = QStringLiteral("12");
            c.Entrada.Parcela = TParcelaDecimo::Segunda;
            EXPECT_TRUE(CarregaEmpregadoDecimo(dm(), QString::number(m),
                                               DataReferenciaSalarioDecimo("2026", "12", TParcelaDecimo::Segunda),
                                               c.Entrada));
            EXPECT_TRUE(c.ProcessaEmpregado());
            const TResultadoDecimo &r = c.Resultado();
            return Figuras{r.BaseCalculoIRRF, r.ImpostoRenda, r.ValorLiquido,
                           Gravado("select Imposto_Renda from Pg_13Sal where Matricula = ? and Ano = 2026", m)};
        };
    };

    const struct
    {
        const char *caso;
        std::function<Figuras()> corre;
        Figuras esperado;
    } casos[] = {
        // taxable 3.000,00 + 1.000,00 + 500,00 = 4.500,00 (6.000,00 with the
        // sold days), INSS 368,58: the table's 254,07 is wholly reduced
        {"férias de 4.500,00 com 10 dias vendidos", ferias(4500), {4131.42, 0, 5631.42, 0}},
        // taxable 6.000,00 (8.000,00 with the sold days), INSS 548,16:
        // 590,52 by the table less 978,62 - 0,133145 x 6.000,00 = 179,75
        {"férias de 6.000,00 com 10 dias vendidos", ferias(6000), {5451.84, 410.77, 7041.07, 410.77}},
        // 5.200,00 less one day (173,33, 1/30 of the salary; it was 167,74
        // over March's 31 days, tax 34,31): taxable 5.026,67, INSS 505,23;
        // the reduction 978,62 - 669,28 = 309,34; with deductions 341,83 -
        // 309,34 = 32,49; simplified on the same taxable income, base
        // 4.419,47, 318,89 - 309,34 = 9,55, the lower, and not above the
        // minimum: nothing withheld (before, the simplified form measured on
        // 5.200,00 kept 32,49)
        {"salário de 5.200,00 com uma falta", salario(5200, 1), {4419.47, 0, 4521.44, 0}},
        // 6.000,00, INSS 641,50: 564,85 less 179,75
        {"salário de 6.000,00", salario(6000, 0), {5358.50, 385.10, 4973.40, 385.10}},
        {"13º salário de 6.000,00", decimo(6000), {5358.50, 385.10, 4973.40, 385.10}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const Figuras f = c.corre();
        EXPECT_NEAR(f.baseIRRF, c.esperado.baseIRRF, 1e-6);
        EXPECT_DOUBLE_EQ(f.imposto, c.esperado.imposto);
        EXPECT_NEAR(f.liquido, c.esperado.liquido, 1e-6);
        EXPECT_DOUBLE_EQ(f.impostoGravado, c.esperado.impostoGravado);
    }
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(ImpostoRendaDasFolhas);
