// The 13th-salary engine on both database engines, with the official rate
// tables: the worked instalments, the averages' divisor, the Pg_13Sal upsert,
// the collection rows (GPS and Simples) and a collective run over employees
// of different employers.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "payroll/uCalculoDecimo.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace
{

class Decimo : public kvtest::TesteTabelasOficiais
{
protected:
    // An employee of employer 1 with an FGTS date (invalid: none) and a
    // salary history row from the admission.
    void Empregado(int matricula, const QDate &admissao, double salario,
                   const QDate &fgts = QDate(2020, 1, 1), int codigo = 1)
    {
        kvtest::Empregado(dm(), matricula, codigo, admissao, salario);
        kvtest::HistoricoSalario(dm(), matricula, admissao, salario);
        dm().ComandoExec("update Empregad set Dt_FGTS = ?, Carga_Horaria_Semanal = 44 where Matricula = ?",
                         {fgts, matricula});
    }
    TCalculoDecimo Calculo(int matricula, const QString &ano, const QString &mes, TParcelaDecimo parcela)
    {
        TCalculoDecimo c(dm());
        c.Entrada.Ano = ano;
        c.Entrada.Mes = mes;
        c.Entrada.Parcela = parcela;
        EXPECT_TRUE(CarregaEmpregadoDecimo(dm(), QString::number(matricula),
                                           DataReferenciaSalarioDecimo(ano, mes, parcela), c.Entrada));
        return c;
    }
    QVariantMap Decimo13(int matricula, int ano)
    {
        return kvtest::PrimeiraLinha(dm(), "select * from Pg_13Sal where Matricula = ? and Ano = ?",
                                     {matricula, ano});
    }
    QVariantMap Simples(int matricula, int ano, int referencia)
    {
        return kvtest::PrimeiraLinha(
            dm(), "select * from Simples where Matricula = ? and Ano = ? and Id_Referencia = ?",
            {matricula, ano, referencia});
    }
    QVariantMap GPS(int matricula, int ano)
    {
        return kvtest::PrimeiraLinha(
            dm(), "select * from GPS where Matricula = ? and Ano_Ref = ? and Mes_Ref = 12 and Referencia = 3",
            {matricula, ano});
    }
    static double N(const QVariantMap &m, const char *coluna) { return NumeroDeValor(m.value(coluna)); }
    static QDate D(const QVariantMap &m, const char *coluna) { return DataDeValor(m.value(coluna)); }
};

// ---- the worked instalments ---------------------------------------------------------

// Second instalment, no first stored, twelve twelfths, FGTS date before the
// month end: the 13th salary is the month's salary, INSS and IRRF are the
// rules' own results for that base, FGTS 8 %, SAT 0.8 % rounded (the monthly
// salary cuts it), compensatory deposit 3.2 %.
TEST_P(Decimo, SegundaParcelaDoExemplo)
{
    struct {
        const char *caso;
        double salario;
        double inssEmpregado, inssEmpregador, fgts, sat, compensatorio;
    } casos[] = {
        {"1.500,00", 1500.00, 113.82, 120.00, 120.00, 12.00, 48.00},
        // 1.500,70 x 0,8 % = 12,0056: rounded 12,01 (a cut would give 12,00)
        {"SAT arredondado", 1500.70, 113.88, 120.06, 120.06, 12.01, 48.02},
        {"com imposto de renda", 5000.00, 0, 400.00, 400.00, 40.00, 160.00},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, QDate(2020, 3, 2), c.salario);
        TCalculoDecimo calculo = Calculo(matricula, "2024", "12", TParcelaDecimo::Segunda);
        ASSERT_TRUE(calculo.ProcessaEmpregado());
        const TResultadoDecimo &r = calculo.Resultado();

        const TRegINSS inss =
            CalculaContribuicaoINSSEmpregado(dm(), c.salario, "2024", "12", false, true, "BR");
        const double teto = RecuperaContribuicaoMaximaINSS(dm(), "2024", "12", "empregado");
        EXPECT_DOUBLE_EQ(r.INSSEmpregado, std::min(inss.Valor, teto));
        if (c.inssEmpregado > 0) {
            EXPECT_DOUBLE_EQ(r.INSSEmpregado, c.inssEmpregado);
        }
        EXPECT_DOUBLE_EQ(r.AliqINSSEmpregado, inss.Aliquota);
        EXPECT_DOUBLE_EQ(r.INSSEmpregador, c.inssEmpregador);

        double ir = CalculaImpostoRenda(dm(), c.salario - r.INSSEmpregado, 0, "2024", "12", c.salario);
        const double simplificado = CalculaImpostoRendaSimplificado(dm(), c.salario, "2024", "12", c.salario);
        const bool formaSimplificada = simplificado == 0 ? ir != 0 : simplificado < ir;
        ir = simplificado == 0 ? 0 : std::min(ir, simplificado);
        EXPECT_DOUBLE_EQ(r.ImpostoRenda, ir > 10 ? ir : 0);
        if (c.salario > 4000) {
            EXPECT_GT(r.ImpostoRenda, 0);
        }

        EXPECT_DOUBLE_EQ(r.SegundaParcela, c.salario);
        EXPECT_DOUBLE_EQ(r.TotalCreditos, c.salario);
        EXPECT_DOUBLE_EQ(r.BaseCalculoINSS, c.salario);
        // the base the withheld tax was computed on: with the simplified
        // form the salary less its discount (564,80 in 2024)
        EXPECT_DOUBLE_EQ(r.BaseCalculoIRRF, formaSimplificada ? c.salario - 564.80 : c.salario - r.INSSEmpregado);
        EXPECT_DOUBLE_EQ(r.TotalDebitos, r.INSSEmpregado + r.ImpostoRenda);
        EXPECT_DOUBLE_EQ(r.ValorLiquido, c.salario - r.INSSEmpregado - r.ImpostoRenda);
        EXPECT_DOUBLE_EQ(r.ValorGPS, r.INSSEmpregado + r.INSSEmpregador);
        EXPECT_DOUBLE_EQ(r.BaseCalculoFGTS, c.salario);
        EXPECT_DOUBLE_EQ(r.VrFGTS, c.fgts);
        EXPECT_DOUBLE_EQ(r.VrSAT, c.sat);
        EXPECT_DOUBLE_EQ(r.VrIcFGTS, c.compensatorio);

        // stored: the year's row, the guide row collected in December and the
        // single-collection row of the second instalment
        const QVariantMap pg = Decimo13(matricula, 2024);
        EXPECT_EQ(pg.value("MES_PARCELA_1").toInt(), 0);
        EXPECT_EQ(pg.value("MES_PARCELA_2").toInt(), 12);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_1"), 0);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_2"), c.salario);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_INSS_EMP"), r.INSSEmpregado);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_INSS_PAT"), r.INSSEmpregador);
        EXPECT_DOUBLE_EQ(N(pg, "IMPOSTO_RENDA"), r.ImpostoRenda);
        const QVariantMap gps = GPS(matricula, 2024);
        EXPECT_EQ(gps.value("ANO_REC").toInt(), 2024);
        EXPECT_EQ(gps.value("MES_REC").toInt(), 12);
        EXPECT_DOUBLE_EQ(N(gps, "VLR_INSS_EMP"), r.INSSEmpregado);
        EXPECT_DOUBLE_EQ(N(gps, "VLR_INSS_PAT"), r.INSSEmpregador);
        const QVariantMap s = Simples(matricula, 2024, 22);
        EXPECT_EQ(s.value("MES").toInt(), 12);
        EXPECT_DOUBLE_EQ(N(s, "VR_BASE_INSS"), c.salario);
        EXPECT_DOUBLE_EQ(N(s, "VR_BASE_SAT"), c.salario);
        EXPECT_DOUBLE_EQ(N(s, "VR_SAT"), c.sat);
        EXPECT_DOUBLE_EQ(N(s, "VR_FGTS"), c.fgts);
        EXPECT_DOUBLE_EQ(N(s, "VR_IC_FGTS"), c.compensatorio);
        EXPECT_DOUBLE_EQ(N(s, "VR_IRRF"), r.ImpostoRenda);
        // 20/12/2024 is a Friday: the 13th salary's DAE with its income tax;
        // the FGTS with December's, on day 7 of January 2025, a Tuesday
        EXPECT_EQ(D(s, "DT_VENCIMENTO_INSS"), QDate(2024, 12, 20));
        EXPECT_EQ(D(s, "DT_VENCIMENTO_SAT"), QDate(2024, 12, 20));
        EXPECT_EQ(D(s, "DT_VENCIMENTO_FGTS"), QDate(2025, 1, 7));
        EXPECT_EQ(D(s, "DT_VENCIMENTO_IRRF"), QDate(2024, 12, 20));
    }
}

// "Observar piso salarial" floors the 13th salary's base at the minimum wage
// for the contracted weekly hours and the twelfths paid: half a year at the
// minimum wage is its own floor, 25 hours a week are 25/44 of it.
TEST_P(Decimo, PisoDoINSSProporcionalAJornadaEAosAvos)
{
    const struct
    {
        const char *caso, *ano;
        QDate admissao;
        double salario, horas, parcela, inssEmpregado, inssEmpregador;
    } casos[] = {
        // the whole minimum wage gave 105,90 and 112,96
        {"seis avos", "2024", QDate(2024, 7, 1), 1412.00, 44, 706.00, 52.95, 56.48},
        // the whole minimum wage gave 121,57 and 129,68
        {"25 h", "2026", QDate(2025, 3, 3), 1000.00, 25, 1000.00, 75.00, 80.00},
        {"25 h abaixo do piso", "2026", QDate(2025, 3, 3), 800.00, 25, 800.00, 69.07, 73.68}, // 921,02
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, c.admissao, c.salario, c.admissao);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = ? where Matricula = ?", {c.horas, matricula});
        TCalculoDecimo calculo = Calculo(matricula, c.ano, "12", TParcelaDecimo::Segunda);
        calculo.Entrada.ObservarPisoSalarial = true;
        calculo.CalculaDecimo();
        const TResultadoDecimo &r = calculo.Resultado();
        EXPECT_DOUBLE_EQ(r.SegundaParcela, c.parcela);
        EXPECT_DOUBLE_EQ(r.INSSEmpregado, c.inssEmpregado);
        EXPECT_DOUBLE_EQ(r.INSSEmpregador, c.inssEmpregador);
    }
}

// First instalment paid in June 2024: half the year's amount, FGTS and the
// compensatory deposit on it, no INSS, SAT or tax; its Simples row falls due
// on 20/12/2024 (INSS, income tax) and on 05/07/2024 (FGTS: day 7 is a Sunday).
TEST_P(Decimo, PrimeiraParcelaDeJunho)
{
    Empregado(1, QDate(2020, 3, 2), 1500);
    TCalculoDecimo calculo = Calculo(1, "2024", "6", TParcelaDecimo::Primeira);
    ASSERT_TRUE(calculo.ProcessaEmpregado());
    const TResultadoDecimo &r = calculo.Resultado();
    EXPECT_DOUBLE_EQ(r.PrimeiraParcela, 750.00);
    EXPECT_DOUBLE_EQ(r.TotalCreditos, 750.00);
    EXPECT_DOUBLE_EQ(r.TotalDebitos, 0);
    EXPECT_DOUBLE_EQ(r.ValorLiquido, 750.00);
    EXPECT_DOUBLE_EQ(r.BaseCalculoFGTS, 750.00);
    EXPECT_DOUBLE_EQ(r.VrFGTS, 60.00);
    EXPECT_DOUBLE_EQ(r.VrIcFGTS, 24.00);
    EXPECT_DOUBLE_EQ(r.INSSEmpregado, 0);
    EXPECT_DOUBLE_EQ(r.VrSAT, 0);
    EXPECT_DOUBLE_EQ(r.ImpostoRenda, 0);

    const QVariantMap pg = Decimo13(1, 2024);
    EXPECT_EQ(pg.value("MES_PARCELA_1").toInt(), 6);
    EXPECT_EQ(pg.value("MES_PARCELA_2").toInt(), 0);
    EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_1"), 750.00);
    EXPECT_TRUE(GPS(1, 2024).isEmpty()) << "the first instalment has no guide row";

    const QVariantMap s = Simples(1, 2024, 21);
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.value("MES").toInt(), 6);
    EXPECT_DOUBLE_EQ(N(s, "VR_BASE_FGTS"), 750.00);
    EXPECT_DOUBLE_EQ(N(s, "VR_FGTS"), 60.00);
    EXPECT_DOUBLE_EQ(N(s, "VR_IC_FGTS"), 24.00);
    EXPECT_DOUBLE_EQ(N(s, "VR_INSS_EMPREGADO"), 0);
    EXPECT_EQ(D(s, "DT_VENCIMENTO_INSS"), QDate(2024, 12, 20));
    EXPECT_EQ(D(s, "DT_VENCIMENTO_SAT"), QDate(2024, 12, 20));
    EXPECT_EQ(D(s, "DT_VENCIMENTO_FGTS"), QDate(2024, 7, 5));
    EXPECT_EQ(D(s, "DT_VENCIMENTO_IRRF"), QDate(2024, 12, 20));

    // the preview: the instalment with the first section's letters, and the totals
    const QList<TLinhaPreviaDecimo> linhas = calculo.MontaPrevia();
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].Descricao, QStringLiteral("Primeira Parcela"));
    EXPECT_EQ(linhas[0].Codigo, QStringLiteral("eSocial1800"));
    EXPECT_EQ(linhas[0].INSS + linhas[0].IRRF + linhas[0].FGTS, QStringLiteral("NNS"));
    EXPECT_EQ(linhas[0].TextoCredito().trimmed(), QStringLiteral("750,00"));
    EXPECT_EQ(linhas[0].TextoCredito().size(), 18);
    EXPECT_EQ(linhas[1].Descricao, QStringLiteral("Total Créditos"));
    EXPECT_EQ(linhas[2].Descricao, QStringLiteral("Total Débitos"));
    EXPECT_TRUE(linhas[2].Debito) << "a zero debit total stays in the debit column";
    EXPECT_EQ(linhas[3].Descricao, QStringLiteral("Valor Líquido"));
    EXPECT_EQ(linhas[3].TextoCredito().trimmed(), QStringLiteral("750,00"));
}

// With an FGTS date after the month there is no FGTS and no compensatory
// deposit; all six amounts 0 leaves no Simples row, and an earlier row of
// the instalment is still removed. An empty date counts from the admission,
// never before 01/10/2015. Before 2015 neither SAT nor the compensatory
// deposit exists.
TEST_P(Decimo, FGTSSATEAnosAntigos)
{
    struct {
        const char *caso;
        QDate fgts;
        const char *ano;
        TParcelaDecimo parcela;
        double fgtsEsperado, satEsperado, compensatorio;
        bool linhaSimples;
    } casos[] = {
        {"sem data de FGTS: desde 01/10/2015", QDate(), "2024", TParcelaDecimo::Primeira, 60, 0, 24, true},
        {"sem data de FGTS, 2014: nenhum", QDate(), "2014", TParcelaDecimo::Segunda, 0, 0, 0, false},
        {"FGTS depois do mês", QDate(2024, 7, 1), "2024", TParcelaDecimo::Primeira, 0, 0, 0, false},
        {"FGTS no último dia do mês", QDate(2024, 6, 30), "2024", TParcelaDecimo::Primeira, 60, 0, 24, true},
        {"2014, segunda parcela", QDate(2010, 1, 1), "2014", TParcelaDecimo::Segunda, 120, 0, 0, true},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, QDate(2010, 3, 2), 1500, c.fgts);
        const int ano = QString(c.ano).toInt();
        const int referencia = c.parcela == TParcelaDecimo::Primeira ? 21 : 22;
        // a row left by an earlier run of the instalment
        kvtest::Insere(dm(), "Simples",
                       {{"Matricula", matricula},
                        {"Ano", ano},
                        {"Mes", 5},
                        {"Id_Referencia", referencia},
                        {"Vr_FGTS", 99.0}});
        TCalculoDecimo calculo =
            Calculo(matricula, c.ano, c.parcela == TParcelaDecimo::Primeira ? "6" : "12", c.parcela);
        ASSERT_TRUE(calculo.ProcessaEmpregado());
        EXPECT_DOUBLE_EQ(calculo.Resultado().VrFGTS, c.fgtsEsperado);
        EXPECT_DOUBLE_EQ(calculo.Resultado().VrSAT, c.satEsperado);
        EXPECT_DOUBLE_EQ(calculo.Resultado().VrIcFGTS, c.compensatorio);
        const QVariantMap s = Simples(matricula, ano, referencia);
        EXPECT_EQ(!s.isEmpty(), c.linhaSimples);
        if (c.linhaSimples) {
            EXPECT_DOUBLE_EQ(N(s, "VR_FGTS"), c.fgtsEsperado);
        }
    }
}

// The second instalment discounts the first one stored for the year: the
// debit line "Primeira Parcela Já Paga (Adiantamento)", and the FGTS base less it.
TEST_P(Decimo, SegundaParcelaDepoisDaPrimeira)
{
    Empregado(1, QDate(2020, 3, 2), 1500);
    ASSERT_TRUE(Calculo(1, "2024", "6", TParcelaDecimo::Primeira).ProcessaEmpregado());

    TCalculoDecimo calculo = Calculo(1, "2024", "12", TParcelaDecimo::Segunda);
    ASSERT_TRUE(calculo.ProcessaEmpregado());
    const TResultadoDecimo &r = calculo.Resultado();
    EXPECT_DOUBLE_EQ(r.DescPrimeiraParcela, 750.00);
    EXPECT_DOUBLE_EQ(r.TotalCreditos, 1500.00);
    EXPECT_DOUBLE_EQ(r.TotalDebitos, 113.82 + 750.00);
    EXPECT_DOUBLE_EQ(r.ValorLiquido, 1500.00 - 113.82 - 750.00);
    EXPECT_DOUBLE_EQ(r.BaseCalculoFGTS, 750.00);
    EXPECT_DOUBLE_EQ(r.VrFGTS, 60.00);
    EXPECT_DOUBLE_EQ(r.VrIcFGTS, 24.00);
    EXPECT_DOUBLE_EQ(r.VrSAT, 12.00);

    QStringList textos;
    for (const TLinhaPreviaDecimo &l : calculo.MontaPrevia())
        textos << l.Descricao;
    EXPECT_EQ(textos,
              QStringList({"Décimo Terceiro Salário", "Contribuição para o INSS", "Primeira Parcela Já Paga (Adiantamento)",
                           "Total Créditos", "Total Débitos", "Valor Líquido"}));
    const TLinhaPreviaDecimo reposicao = calculo.MontaPrevia()[2];
    EXPECT_TRUE(reposicao.Debito);
    EXPECT_EQ(reposicao.TextoDebito().trimmed(), QStringLiteral("750,00"));
    EXPECT_EQ(reposicao.TextoCredito().trimmed(), QStringLiteral("0,00"));
    EXPECT_EQ(reposicao.INSS + reposicao.IRRF + reposicao.FGTS, QStringLiteral("---"));
    const TLinhaPreviaDecimo segunda = calculo.MontaPrevia()[0];
    EXPECT_EQ(segunda.INSS + segunda.IRRF + segunda.FGTS, QStringLiteral("SSS"));

    // with the reimburse flag the INSS comes back as a credit after the tax
    calculo.Entrada.ReporContribuicaoINSS = true;
    calculo.CalculaDecimo();
    EXPECT_DOUBLE_EQ(calculo.Resultado().ReposicaoINSS, 113.82);
    EXPECT_DOUBLE_EQ(calculo.Resultado().ValorLiquido, 1500.00 - 750.00);
    EXPECT_DOUBLE_EQ(calculo.Resultado().BaseCalculoIRRF, 1500.00 - 113.82);
}

// ---- averages ------------------------------------------------------------------------

// The averages cover January (or the admission month) to November for the
// second instalment, to the month before the payment for the first (January
// alone when paid in January), divided by the months of the period; each
// value and DSR is then weighted by the year's twelfths, as the salary part
// is (a whole year unchanged), the hours left as the month's average; the
// first instalment takes half of each, rounded.
TEST_P(Decimo, DivisorDasMedias)
{
    struct {
        const char *caso;
        QDate admissao;
        TParcelaDecimo parcela;
        const char *mes;
        const char *inicio, *fim, *divisor;
        int avos;
        double parte; // the instalment's salary part
    } casos[] = {
        {"segunda parcela: janeiro a novembro", QDate(2020, 3, 2), TParcelaDecimo::Segunda, "12",
         "01/01/2024", "30/11/2024", "11", 12, 2200},
        {"primeira parcela em junho", QDate(2020, 3, 2), TParcelaDecimo::Primeira, "6", "01/01/2024",
         "31/05/2024", "5", 12, 1100},
        {"primeira parcela em janeiro", QDate(2020, 3, 2), TParcelaDecimo::Primeira, "1", "01/01/2024",
         "31/01/2024", "1", 12, 1100},
        // March to November are 9 months (274 days are a little over nine
        // periods of 30.4375 days, which would count 10); March to December
        // are 10 twelfths
        {"admitido em 10/03: de março", QDate(2024, 3, 10), TParcelaDecimo::Segunda, "12", "01/03/2024",
         "30/11/2024", "9", 10, 1833.33},
        {"admitido em 02/03, primeira parcela em novembro", QDate(2024, 3, 2), TParcelaDecimo::Primeira, "11",
         "01/03/2024", "31/10/2024", "8", 10, 916.67},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, c.admissao, 2200);
        // 10 hours at 50 % with a DSR reflection in January, March and May
        for (int mes : {1, 3, 5}) {
            kvtest::HoraExtraValores(dm(), matricula, QDate(2024, mes, 10), "D", 10, 50, 0, 150, 30);
            kvtest::HoraExtraValores(dm(), matricula, QDate(2024, mes, 11), "N", 5, 50, 20, 85, 17);
        }
        kvtest::AdNoturnoLinha(dm(), matricula, 2024, 1, 40, 40, 20, 80, 16);
        kvtest::AdNoturnoLinha(dm(), matricula, 2024, 5, 20, 20, 20, 40, 8);

        const bool metade = c.parcela == TParcelaDecimo::Primeira;
        auto parte = [&](double v) { return metade ? Arredonda(v / 2, 2) : v; };
        auto esperado = [&](double v) { return parte(Arredonda(v * c.avos / 12, 2)); };
        const TMediasHorasExtras he = CalculaHorasExtrasPeriodo(dm(), QString::number(matricula), c.inicio,
                                                                c.fim, c.divisor, 0, QString());
        const TMediasAdicionalNoturno an = CalculaAdicionalNoturnoPeriodo(
            dm(), QString::number(matricula), c.inicio, c.fim, c.divisor, 0, QString());
        ASSERT_GT(he[1], 0);
        ASSERT_GT(an[1], 0);

        TCalculoDecimo calculo = Calculo(matricula, "2024", c.mes, c.parcela);
        calculo.CalculaDecimo();
        const TResultadoDecimo &r = calculo.Resultado();
        EXPECT_DOUBLE_EQ(r.QtMediaHorasExtrasDiurnas, parte(he[0]));
        EXPECT_DOUBLE_EQ(r.VrMediaHorasExtrasDiurnas, esperado(he[1]));
        EXPECT_DOUBLE_EQ(r.VrMediaDSRHorasExtrasDiurnas, esperado(he[2]));
        EXPECT_DOUBLE_EQ(r.QtMediaHorasExtrasNoturnas, parte(he[3]));
        EXPECT_DOUBLE_EQ(r.VrMediaHorasExtrasNoturnas, esperado(he[4]));
        EXPECT_DOUBLE_EQ(r.VrMediaDSRHorasExtrasNoturnas, esperado(he[5]));
        EXPECT_DOUBLE_EQ(r.QtMediaHorasAdNoturno, parte(an[0]));
        EXPECT_DOUBLE_EQ(r.VrMediaAdNoturno, esperado(an[1]));
        EXPECT_DOUBLE_EQ(r.VrMediaDSRAdNoturno, esperado(an[2]));
        EXPECT_DOUBLE_EQ(r.VrMediaHorasExtras, r.VrMediaHorasExtrasDiurnas + r.VrMediaDSRHorasExtrasDiurnas +
                                                   r.VrMediaHorasExtrasNoturnas +
                                                   r.VrMediaDSRHorasExtrasNoturnas);
        EXPECT_DOUBLE_EQ(r.VrMediaAdicionalNoturno, r.VrMediaAdNoturno + r.VrMediaDSRAdNoturno);
        if (metade) {
            EXPECT_DOUBLE_EQ(r.TotalCreditos, r.PrimeiraParcela);
            EXPECT_DOUBLE_EQ(r.PrimeiraParcela, c.parte + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno)
                << "the averages are added to the first instalment";
        } else {
            EXPECT_DOUBLE_EQ(r.SegundaParcela, c.parte);
            EXPECT_DOUBLE_EQ(r.TotalCreditos,
                             r.SegundaParcela + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno);
            EXPECT_DOUBLE_EQ(r.BaseCalculoINSS, r.TotalCreditos);
        }
    }
}

// The DSR on the averages of a second instalment takes November's
// proportion: 4 Sundays and the holidays 02/11, 15/11 and 20/11 (a national
// holiday from 2024), 7 rest days to 23 working days.
TEST_P(Decimo, DSRDasMediasComNovembroDe2024)
{
    Empregado(1, QDate(2020, 3, 2), 2200); // 10 an hour
    // 9,55 hours at 50 % over January to November: 13,0227 a month on average
    kvtest::HoraExtraValores(dm(), 1, QDate(2024, 3, 12), "D", 9.55, 50, 0, 143.25, 28.65);
    // 11 night hours at 20 %: 2,00 a month
    kvtest::AdNoturnoLinha(dm(), 1, 2024, 3, 11, 11, 20, 22, 4.4);
    TCalculoDecimo calculo = Calculo(1, "2024", "12", TParcelaDecimo::Segunda);
    ASSERT_TRUE(calculo.ProcessaEmpregado());
    const TResultadoDecimo &r = calculo.Resultado();
    EXPECT_DOUBLE_EQ(r.VrMediaHorasExtrasDiurnas, 13.02);
    EXPECT_DOUBLE_EQ(r.VrMediaDSRHorasExtrasDiurnas, 3.96); // 13,0227 x 7 / 23 (6 / 24 gives 3,26)
    EXPECT_DOUBLE_EQ(r.VrMediaAdNoturno, 2.00);
    EXPECT_DOUBLE_EQ(r.VrMediaDSRAdNoturno, 0.61); // 2,00 x 7 / 23 (6 / 24 gives 0,50)
    EXPECT_DOUBLE_EQ(r.TotalCreditos, 2200 + 13.02 + 3.96 + 2.00 + 0.61);
    const QVariantMap pg = Decimo13(1, 2024);
    EXPECT_DOUBLE_EQ(N(pg, "HORA_EXTRA_DIURNA"), 13.02);
    EXPECT_DOUBLE_EQ(N(pg, "DSR_HORA_EXTRA_DIURNA"), 3.96);
    EXPECT_DOUBLE_EQ(N(pg, "VR_AD_NOTURNO"), 2.00);
    EXPECT_DOUBLE_EQ(N(pg, "DSR_AD_NOTURNO"), 0.61);
}

// The day-overtime line carries its hours, "hora" for exactly one.
TEST_P(Decimo, LinhasDasMediasComHoras)
{
    Empregado(1, QDate(2020, 3, 2), 2200);
    // 11 hours over January to November: 1 hour a month on average
    kvtest::HoraExtraValores(dm(), 1, QDate(2024, 2, 10), "D", 11, 50, 0, 165, 33);
    kvtest::HoraExtraValores(dm(), 1, QDate(2024, 2, 12), "N", 22, 50, 20, 374, 74.8);
    TCalculoDecimo calculo = Calculo(1, "2024", "12", TParcelaDecimo::Segunda);
    calculo.CalculaDecimo();
    QStringList textos;
    for (const TLinhaPreviaDecimo &l : calculo.MontaPrevia())
        textos << l.Descricao + QLatin1Char('|') + l.Codigo + QLatin1Char('|') + l.INSS + l.IRRF + l.FGTS;
    EXPECT_EQ(textos.value(0), QStringLiteral("Décimo Terceiro Salário|eSocial1810|SSS"));
    EXPECT_EQ(textos.value(1), QStringLiteral("Média Horas Extras Diurnas (1,00 hora)|eSocial1100|SSS"));
    EXPECT_EQ(textos.value(2), QStringLiteral("DSR sobre Média Horas Extras Diurnas|eSocial1210|SSS"));
    EXPECT_EQ(textos.value(3), QStringLiteral("Média Horas Extras Noturnas (2,00 horas)|eSocial1101|SSS"));
    EXPECT_EQ(textos.value(4), QStringLiteral("DSR sobre Média Horas Extras Noturnas|eSocial1210|SSS"));
}

// ---- storage ---------------------------------------------------------------------------

// One Pg_13Sal row per employee and year: a first instalment after the
// second touches only its two columns; the second rewrites its own columns
// and leaves the first's.
TEST_P(Decimo, UpsertDoPg13Sal)
{
    Empregado(1, QDate(2020, 3, 2), 1500);
    struct {
        const char *caso;
        TParcelaDecimo parcela;
        const char *mes;
        double salario;
        int mes1, mes2;
        double parcela1, parcela2, inssEmpregado;
    } passos[] = {
        {"segunda parcela primeiro", TParcelaDecimo::Segunda, "12", 1500, 0, 12, 0, 1500, 113.82},
        {"primeira depois da segunda", TParcelaDecimo::Primeira, "6", 1500, 6, 12, 750, 1500, 113.82},
        {"primeira de novo em outro mês", TParcelaDecimo::Primeira, "7", 1700, 7, 12, 850, 1500, 113.82},
        // 1.412,00 x 7,5 % + 588,00 x 9 % = 105,90 + 52,92
        {"segunda de novo com aumento", TParcelaDecimo::Segunda, "12", 2000, 7, 12, 850, 2000, 158.82},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.caso);
        dm().ComandoExec("update Historico set Salario = ? where Matricula = 1", {p.salario});
        ASSERT_TRUE(Calculo(1, "2024", p.mes, p.parcela).ProcessaEmpregado());
        TConsultaBanco q = dm().Executa("select count(*) from Pg_13Sal where Matricula = 1");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        const QVariantMap pg = Decimo13(1, 2024);
        EXPECT_EQ(pg.value("MES_PARCELA_1").toInt(), p.mes1);
        EXPECT_EQ(pg.value("MES_PARCELA_2").toInt(), p.mes2);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_1"), p.parcela1);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_2"), p.parcela2);
        EXPECT_DOUBLE_EQ(N(pg, "VLR_INSS_EMP"), p.inssEmpregado);
        EXPECT_DOUBLE_EQ(N(GPS(1, 2024), "VLR_INSS_EMP"), p.inssEmpregado)
            << "the first instalment leaves the guide row of the second";
    }
    // the last second instalment discounted the first stored at that time
    const QVariantMap s = Simples(1, 2024, 22);
    EXPECT_DOUBLE_EQ(N(s, "VR_BASE_FGTS"), 2000 - 850);
}

// A 13th-salary guide row that another guide has already collected stays
// collected by it, with the new amounts; a new or waiting row is collected
// in December of its year.
TEST_P(Decimo, LinhaGPSJaRecolhidaNaoVoltaAEsperar)
{
    struct {
        const char *caso;
        int anoRec, mesRec; // -1: no row before
        int anoEsperado, mesEsperado;
    } casos[] = {
        {"sem linha", -1, -1, 2024, 12},
        {"linha à espera", 0, 0, 2024, 12},
        {"recolhida em dezembro", 2024, 12, 2024, 12},
        {"recolhida pela guia de janeiro", 2025, 1, 2025, 1},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, QDate(2020, 3, 2), 1500);
        if (c.anoRec >= 0)
            kvtest::Insere(dm(), "GPS",
                           {{"Matricula", matricula},
                            {"Ano_Ref", 2024},
                            {"Mes_Ref", 12},
                            {"Referencia", 3},
                            {"Ano_Rec", c.anoRec},
                            {"Mes_Rec", c.mesRec},
                            {"Vlr_INSS_Emp", 50.0},
                            {"Vlr_INSS_Pat", 60.0}});
        ASSERT_TRUE(Calculo(matricula, "2024", "12", TParcelaDecimo::Segunda).ProcessaEmpregado());
        const QVariantMap gps = GPS(matricula, 2024);
        EXPECT_EQ(gps.value("ANO_REC").toInt(), c.anoEsperado);
        EXPECT_EQ(gps.value("MES_REC").toInt(), c.mesEsperado);
        EXPECT_DOUBLE_EQ(N(gps, "VLR_INSS_EMP"), 113.82);
        EXPECT_DOUBLE_EQ(N(gps, "VLR_INSS_PAT"), 120.00);
    }
}

// A failure among an employee's writes leaves all of that employee's rows
// as they were; an amount that is not finite is never written.
TEST_P(Decimo, FalhaDeixaOEmpregadoComoEstava)
{
    Empregado(1, QDate(2020, 3, 2), 1500);
    kvtest::DecimoTerceiroLinha(dm(), 1, 2024, 6, 0, 700, 0, 0, 0);
    kvtest::GPSLinha(dm(), 1, 2024, 12, 3, 11, 22);
    kvtest::RecusaInsercao(dm(), "Simples", "Id_Referencia", "22");

    TCalculoDecimo calculo = Calculo(1, "2024", "12", TParcelaDecimo::Segunda);
    try {
        calculo.ProcessaEmpregado();
        FAIL() << "the refused Simples row must fail";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao atualizar SIMPLES! A tabela Simples recusou um dos valores."));
    }
    const QVariantMap pg = Decimo13(1, 2024);
    EXPECT_EQ(pg.value("MES_PARCELA_2").toInt(), 0);
    EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_2"), 0);
    EXPECT_DOUBLE_EQ(N(pg, "VLR_PARCELA_1"), 700);
    EXPECT_DOUBLE_EQ(N(GPS(1, 2024), "VLR_INSS_EMP"), 11);

    Empregado(2, QDate(2020, 3, 2), 1500);
    TCalculoDecimo infinito = Calculo(2, "2024", "6", TParcelaDecimo::Primeira);
    infinito.Entrada.Salario = std::numeric_limits<double>::infinity();
    EXPECT_THROW(infinito.ProcessaEmpregado(), EKelvaran);
    EXPECT_TRUE(Decimo13(2, 2024).isEmpty());
}

// An employee admitted after the payment month gets nothing in the preview
// and is passed over by processing.
TEST_P(Decimo, AdmitidoDepoisDoMes)
{
    Empregado(1, QDate(2024, 7, 1), 1500);
    TCalculoDecimo calculo = Calculo(1, "2024", "6", TParcelaDecimo::Primeira);
    calculo.CalculaDecimo();
    EXPECT_DOUBLE_EQ(calculo.Resultado().PrimeiraParcela, 0);
    EXPECT_DOUBLE_EQ(calculo.Resultado().VrMediaHorasExtras, 0);
    EXPECT_FALSE(calculo.ProcessaEmpregado());
    EXPECT_TRUE(Decimo13(1, 2024).isEmpty());
    EXPECT_TRUE(Simples(1, 2024, 21).isEmpty());
}

// ---- the run ---------------------------------------------------------------------------

// A collective run over employees of two employers in two states: each
// employee's INSS floors at their own state's minimum wage and their due
// dates skip their own municipality's holidays. A terminated employee is
// not selected, one admitted after the month is passed over and not counted.
TEST_P(Decimo, ProcessamentoColetivoComDoisEmpregadores)
{
    kvtest::Insere(dm(), "Empregdr",
                   {{"Codigo", 1}, {"Nome", "Empregador SP"}, {"Estado", "SP"}, {"Id_Municipio", 10}});
    kvtest::Insere(dm(), "Empregdr",
                   {{"Codigo", 2}, {"Nome", "Empregador RJ"}, {"Estado", "RJ"}, {"Id_Municipio", 20}});
    kvtest::SalarioRegional(dm(), "SP", QDate(2024, 1, 1), 1640.00);
    kvtest::SalarioRegional(dm(), "RJ", QDate(2024, 1, 1), 1800.00);
    kvtest::Feriado(dm(), 10, QDate(2025, 1, 7));   // day 7 of the FGTS due date, in the SP municipality
    kvtest::Feriado(dm(), 20, QDate(2024, 12, 20)); // the INSS due date, in the RJ municipality

    Empregado(1, QDate(2020, 3, 2), 1412.00, QDate(2020, 3, 2), 1);
    Empregado(2, QDate(2020, 3, 2), 1412.00, QDate(2020, 3, 2), 2);
    Empregado(3, QDate(2025, 1, 10), 1412.00, QDate(2025, 1, 10), 1); // admitted after December
    Empregado(4, QDate(2020, 3, 2), 1412.00, QDate(2020, 3, 2), 2);
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 4", {QDate(2024, 10, 31)});

    TParametrosProcessamentoDecimo p;
    p.Ano = "2024";
    p.Mes = "12";
    p.Parcela = TParcelaDecimo::Segunda;
    p.ObservarPisoSalarial = true;
    p.SomenteEmpregado = false;
    QStringList log;
    QList<int> processados;
    QList<std::pair<int, int>> progresso;
    TRetornoProcessamentoDecimo retorno;
    retorno.Log = [&](const QString &l) { log << l; };
    retorno.EmpregadoProcessado = [&](const TCalculoDecimo &c) {
        processados << c.Entrada.Matricula.toInt();
    };
    retorno.Progresso = [&](int feitos, int total) { progresso << std::make_pair(feitos, total); };
    EXPECT_EQ(ProcessaDecimo(dm(), p, retorno), 2);
    EXPECT_EQ(processados, QList<int>({1, 2}));
    EXPECT_EQ(progresso, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(log.first(), QStringLiteral("Processamento Coletivo..."));
    // the employee terminated in the year is named: its termination pays it
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"Processados: 2", "Não processados: 1"}));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "   Não processado: Rescisão do contrato em 31/10/2024: o 13º salário de 2024 é pago na rescisão!")));
    EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. 2")));
    EXPECT_TRUE(log.contains(QStringLiteral("       Nome: Empregado 1")));

    const TRegINSS sp = CalculaContribuicaoINSSEmpregado(dm(), 1412, "2024", "12", true, true, "SP");
    const TRegINSS rj = CalculaContribuicaoINSSEmpregado(dm(), 1412, "2024", "12", true, true, "RJ");
    ASSERT_NE(sp.Valor, rj.Valor);
    // 1.412,00 x 7,5 % + (floor - 1.412,00) x 9 %
    EXPECT_DOUBLE_EQ(sp.Valor, 126.42);
    EXPECT_DOUBLE_EQ(rj.Valor, 140.82);
    EXPECT_DOUBLE_EQ(N(Decimo13(1, 2024), "VLR_INSS_EMP"), sp.Valor);
    EXPECT_DOUBLE_EQ(N(Decimo13(2, 2024), "VLR_INSS_EMP"), rj.Valor);

    const QVariantMap s1 = Simples(1, 2024, 22), s2 = Simples(2, 2024, 22);
    EXPECT_EQ(D(s1, "DT_VENCIMENTO_INSS"), QDate(2024, 12, 20));
    EXPECT_EQ(D(s1, "DT_VENCIMENTO_FGTS"), QDate(2025, 1, 6));
    EXPECT_EQ(D(s2, "DT_VENCIMENTO_INSS"), QDate(2024, 12, 19));
    EXPECT_EQ(D(s2, "DT_VENCIMENTO_FGTS"), QDate(2025, 1, 7));
    EXPECT_TRUE(Decimo13(3, 2024).isEmpty());
    EXPECT_TRUE(Decimo13(4, 2024).isEmpty());

    // an individual run of the terminated employee processes nobody, and says why
    p.SomenteEmpregado = true;
    p.Matricula = "4";
    log.clear();
    EXPECT_EQ(ProcessaDecimo(dm(), p, retorno), 0);
    EXPECT_EQ(log, QStringList({"Processamento individual...", "", "Matricula n. 4", "       Nome: Empregado 4",
                                "   Não processado: Rescisão do contrato em 31/10/2024: o 13º salário de 2024 é "
                                "pago na rescisão!",
                                "***********", "", "Processados: 0", "Não processados: 1"}));
}

// An employee's documents and log lines come only once the batch holding it
// has committed: another workstation already sees its rows.
TEST_P(Decimo, RelatadoSoDepoisDeGravado)
{
    for (int m = 1; m <= 3; ++m)
        Empregado(m, QDate(2020, 3, 2), 1500);
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TParametrosProcessamentoDecimo p;
    p.Ano = "2024";
    p.Mes = "6";
    p.SomenteEmpregado = false;
    QList<int> relatados;
    TRetornoProcessamentoDecimo retorno;
    retorno.EmpregadoProcessado = [&](const TCalculoDecimo &c) {
        EXPECT_FALSE(dm().TransacaoAberta());
        EXPECT_EQ(outra.ComandoSelectDbl("select count(*) from Pg_13Sal where Matricula = ? and Ano = 2024",
                                         {c.Entrada.Matricula.toInt()}),
                  1.0);
        relatados << c.Entrada.Matricula.toInt();
    };
    retorno.Log = [&](const QString &linha) {
        if (linha.startsWith(QLatin1String("Matricula n. "))) {
            EXPECT_FALSE(dm().TransacaoAberta());
        }
    };
    EXPECT_EQ(ProcessaDecimo(dm(), p, retorno), 3);
    EXPECT_EQ(relatados, QList<int>({1, 2, 3}));
}

// A failure stops the run with its own message; the employees already
// processed keep their rows, the failing one keeps its old ones.
TEST_P(Decimo, FalhaNoProcessamentoColetivo)
{
    Empregado(1, QDate(2020, 3, 2), 1500);
    Empregado(2, QDate(2020, 3, 2), 1500);
    Empregado(3, QDate(2020, 3, 2), 1500);
    kvtest::RecusaInsercao(dm(), "Pg_13Sal", "Matricula", "2");
    TParametrosProcessamentoDecimo p;
    p.Ano = "2024";
    p.Mes = "6";
    p.SomenteEmpregado = false;
    QStringList log;
    TRetornoProcessamentoDecimo retorno;
    retorno.Log = [&](const QString &l) { log << l; };
    try {
        ProcessaDecimo(dm(), p, retorno);
        FAIL() << "the run must stop";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao processar décimo!\n\nEmpregado 2 (Empregado 2): Erro ao "
                                               "atualizar pagamento do 13º salário! A tabela Pg_13Sal recusou um "
                                               "dos valores."));
    }
    EXPECT_FALSE(Decimo13(1, 2024).isEmpty());
    EXPECT_FALSE(Simples(1, 2024, 21).isEmpty());
    EXPECT_TRUE(Decimo13(2, 2024).isEmpty());
    EXPECT_TRUE(Simples(2, 2024, 21).isEmpty());
    EXPECT_TRUE(Decimo13(3, 2024).isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("Processados: 1")));

    // a month that does not read fails before anything is written
    p.Mes = "13";
    EXPECT_THROW(ProcessaDecimo(dm(), p, retorno), EKelvaran);
}

// The salary reference dates of a run and of a preview.
TEST(DecimoDatas, DataReferenciaDoSalario)
{
    struct {
        const char *mes;
        TParcelaDecimo parcela;
        QDate processamento, previa;
    } casos[] = {
        {"12", TParcelaDecimo::Segunda, QDate(2024, 12, 31), QDate(2024, 12, 31)},
        {"6", TParcelaDecimo::Segunda, QDate(2024, 12, 31), QDate(2024, 12, 31)},
        {"1", TParcelaDecimo::Primeira, QDate(2024, 1, 31), QDate(2024, 1, 31)},
        {"3", TParcelaDecimo::Primeira, QDate(2024, 3, 31), QDate(2024, 2, 29)},
        {"4", TParcelaDecimo::Primeira, QDate(2024, 4, 30), QDate(2024, 3, 30)},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(DataReferenciaSalarioDecimo("2024", c.mes, c.parcela), c.processamento) << c.mes;
        EXPECT_EQ(DataReferenciaPreviaDecimo("2024", c.mes, c.parcela), c.previa) << c.mes;
    }
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Decimo);
