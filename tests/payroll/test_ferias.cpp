// Vacation pay: entitlement and balance, the days granted and sold, the
// split over two months, the amounts, the INSS ceiling and the stored rows.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "foundation/kvDatas.h"
#include "payroll/uCalculoFerias.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasRecolhimento.h"

#include <QSqlQuery>
#include <limits>
#include <tuple>
#include <vector>
#include "data/kvSql.h"

using kvtest::TesteTabelasOficiais;

namespace {

// An employee admitted on `admissao` with `salario`, the acquisition period
// from the admission and a vacation of `dias` starting `inicio`.
TEntradaFerias Entrada(int matricula, const QDate &admissao, double salario, const QDate &inicio, int dias)
{
    TEntradaFerias e;
    e.Matricula = QString::number(matricula);
    e.DtAdmissao = admissao;
    e.Salario = salario;
    e.CargaHoraria = 44;
    e.DtIniAquisic = admissao;
    e.DtFimAquisic = admissao.addYears(1).addDays(-1);
    e.DtIniFerias = inicio;
    e.DiasSolicitados = dias;
    return e;
}

class FeriasCalculo : public TesteTabelasOficiais
{
protected:
    // A fresh employee of employer 1 for each case.
    int NovoEmpregado(const QDate &admissao, double salario)
    {
        if (prvProximo == 100)
            kvtest::Empregador(dm(), 1, "SP");
        const int m = ++prvProximo;
        kvtest::Empregado(dm(), m, 1, admissao, salario);
        return m;
    }
    TResultadoFerias Calcula(const TEntradaFerias &e)
    {
        TCalculoFerias c(dm(), e);
        c.CalculaFerias();
        return c.Resultado();
    }
    int prvProximo = 100;
};

TEST_P(FeriasCalculo, SalarioDeFeriasDivididoEntreDoisMeses)
{
    // 30 days from 20/01/2023: 12 days of January and 18 of February
    struct
    {
        bool eSocial;
        double salarioFerias, terco;
    } casos[] = {
        {false, 3089.86, 1029.95}, // 3000/31 x 12 = 1161,29 + 3000/28 x 18 = 1928,57
        {true, 3000.00, 1000.00},  // 3000/30 x 30
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.eSocial);
        const int m = NovoEmpregado(QDate(2022, 1, 1), 3000);
        TEntradaFerias e = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 1, 20), 30);
        e.ObservarESocial = c.eSocial;
        const TResultadoFerias r = Calcula(e);
        ASSERT_TRUE(r.Calculado) << r.Mensagem.toStdString();
        EXPECT_EQ(r.DtFimFerias, QDate(2023, 2, 18));
        EXPECT_EQ(r.DiasInicio, 12);
        EXPECT_EQ(r.DiasFim, 18);
        EXPECT_EQ(r.QtDiasFracionados, 30);
        EXPECT_DOUBLE_EQ(r.SalarioFerias, c.salarioFerias);
        EXPECT_DOUBLE_EQ(r.AdicionalFerias, c.terco);
        // the INSS is split between the two months
        EXPECT_GT(r.ContribINSSEmpregadoMesSeguinte, 0);
        EXPECT_LT(r.ContribINSSEmpregadoMesSeguinte, r.ContribINSSEmpregado);
        EXPECT_DOUBLE_EQ(r.BaseINSS, c.salarioFerias + c.terco);
        EXPECT_DOUBLE_EQ(r.TotalCreditos, c.salarioFerias + c.terco);
        EXPECT_DOUBLE_EQ(r.ValorLiquido, r.TotalCreditos - r.ContribINSSEmpregado - r.ImpostoRenda);
    }
    // inside one month: one INSS call, no next-month part
    const int m = NovoEmpregado(QDate(2022, 1, 1), 3000);
    TEntradaFerias e = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 3, 1), 30);
    const TResultadoFerias r = Calcula(e);
    EXPECT_EQ(r.DtFimFerias, QDate(2023, 3, 30));
    EXPECT_EQ(r.ContribINSSEmpregadoMesSeguinte, 0);
    EXPECT_GT(r.ContribINSSEmpregado, 0);
}

// Each day of the vacation at the salary in force on it, whatever was typed
// first: 3.000,00 up to 09/07/2026 and 3.300,00 from 10/07 (the salary at
// the start month's end, the base the screen loads); 20 days from 01/07
// are 9 at 3.000,00 and 11 at 3.300,00, 2.110,00 and its third 703,33
// (the whole vacation at 3.300,00 gave 2.200,00 + 733,33). The sold days
// stay at the salary base, after the vacation's days.
TEST_P(FeriasCalculo, CadaDiaPeloSalarioVigente)
{
    const struct
    {
        const char *caso;
        bool abono;
        double salarioFerias, terco, abonoPecuniario;
    } casos[] = {
        {"20 dias", false, 2110.00, 703.33, 0},
        {"20 dias e 10 vendidos", true, 2110.00, 703.33, 1100.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const int m = NovoEmpregado(QDate(2025, 3, 3), 3300);
        kvtest::HistoricoSalario(dm(), m, QDate(2025, 3, 3), 3000);
        kvtest::HistoricoSalario(dm(), m, QDate(2026, 7, 10), 3300);
        TEntradaFerias e = Entrada(m, QDate(2025, 3, 3), SalarioBaseFerias(dm(), QString::number(m),
                                                                           QDate(2026, 7, 1)),
                                   QDate(2026, 7, 1), c.abono ? 30 : 20);
        EXPECT_DOUBLE_EQ(e.Salario, 3300);
        e.ObservarESocial = true;
        e.AbonoPecuniario = c.abono;
        const TResultadoFerias r = Calcula(e);
        ASSERT_TRUE(r.Calculado) << r.Mensagem.toStdString();
        EXPECT_EQ(r.DtFimFerias, QDate(2026, 7, 20));
        EXPECT_DOUBLE_EQ(r.SalarioFerias, c.salarioFerias);
        EXPECT_DOUBLE_EQ(r.AdicionalFerias, c.terco);
        EXPECT_DOUBLE_EQ(r.AbonoPecuniario, c.abonoPecuniario);
        EXPECT_DOUBLE_EQ(r.BaseFGTS, c.salarioFerias + c.terco);
    }
}

TEST_P(FeriasCalculo, AbonoPecuniarioETerco)
{
    // abono days: a third of the days granted, to the nearest day; the
    // vacation taken ends after the other days
    struct
    {
        int dias, abono;
        QDate fim;
    } dias[] = {{30, 10, QDate(2023, 3, 20)}, {20, 7, QDate(2023, 3, 13)}, {14, 5, QDate(2023, 3, 9)}};
    for (const auto &c : dias) {
        SCOPED_TRACE(c.dias);
        const int m = NovoEmpregado(QDate(2022, 1, 1), 3000);
        TEntradaFerias e = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 3, 1), c.dias);
        e.AbonoPecuniario = true;
        const TResultadoFerias r = Calcula(e);
        EXPECT_EQ(r.QtDiasAbono, c.abono);
        EXPECT_EQ(r.DtFimFerias, c.fim);
    }

    // 30 days under the eSocial rule, 10 of them sold, averages of 300,00
    const int m = NovoEmpregado(QDate(2022, 1, 1), 3000);
    TEntradaFerias e = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 1, 20), 30);
    e.AbonoPecuniario = true;
    e.ObservarESocial = true;
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    ASSERT_TRUE(c.Resultado().Calculado);
    EXPECT_DOUBLE_EQ(c.Resultado().SalarioFerias, 2000.00);
    EXPECT_DOUBLE_EQ(c.Resultado().AbonoPecuniario, 1000.00);
    EXPECT_DOUBLE_EQ(c.Resultado().AdicionalAbonoPecuniario, 333.33);
    // the sold days stay out of the INSS base
    EXPECT_DOUBLE_EQ(c.Resultado().BaseINSS, 2000.00 + 666.67);
    // a month's average of 300,00 (250,00 + DSR 50,00): the 20 days of rest
    // pay 20/30 of it, the 10 sold days 10/30 (CLT arts. 142 and 143)
    c.Valores().MensalHorasExtras = {10, 250.00, 50.00, 0, 0, 0};
    c.Valores().VrMediaHorasExtras = 200.00;
    c.CalculaTercoFerias();
    c.CalculaAbonoPecuniario();
    EXPECT_DOUBLE_EQ(c.Resultado().AdicionalFerias, 733.33); // (2000 + 200) / 3
    EXPECT_DOUBLE_EQ(c.Resultado().SalarioBaseAbono, 3300.00);
    EXPECT_DOUBLE_EQ(c.Resultado().AbonoPecuniario, 1100.00);
    EXPECT_DOUBLE_EQ(c.Resultado().AdicionalAbonoPecuniario, 366.67);
    c.ApuraDiasMeses(QDate(2023, 1, 31), QDate(2023, 1, 31));
    EXPECT_EQ(c.Resultado().DiasInicio, 1);
    EXPECT_EQ(c.Resultado().DiasFim, 0);
    // a span that reaches a third month keeps every later day in the second part
    c.ApuraDiasMeses(QDate(2023, 1, 30), QDate(2023, 3, 2));
    EXPECT_EQ(c.Resultado().DiasInicio, 2);
    EXPECT_EQ(c.Resultado().DiasFim, 30);
}

TEST_P(FeriasCalculo, TercoDoAbonoNaBaseDoIRRFDesdeMaio2022)
{
    for (const auto &[inicio, entra] : {std::pair{QDate(2022, 4, 30), false}, {QDate(2022, 5, 1), true}}) {
        SCOPED_TRACE(inicio.toString(Qt::ISODate).toStdString());
        const int m = NovoEmpregado(QDate(2021, 1, 1), 5000);
        TEntradaFerias e = Entrada(m, QDate(2021, 1, 1), 5000, inicio, 30);
        e.AbonoPecuniario = true;
        const TResultadoFerias r = Calcula(e);
        const double semAbono = r.SalarioFerias + r.AdicionalFerias - r.ContribINSSEmpregado;
        EXPECT_NEAR(r.BaseIRRF, semAbono + (entra ? r.AdicionalAbonoPecuniario : 0), 1e-9);
    }
}

TEST_P(FeriasCalculo, DireitoPorFaltasLicencasEJornada)
{
    struct Caso
    {
        const char *nome;
        double carga;
        int faltas, naoRemunerada, remunerada, doenca;
        int apurados, faltasGuardadas;
    } casos[] = {
        {"5 faltas", 44, 5, 0, 0, 0, 30, 5},
        {"6 faltas", 44, 6, 0, 0, 0, 24, 6},
        {"33 faltas", 44, 33, 0, 0, 0, 0, 33},
        {"licença não remunerada soma às faltas", 44, 3, 3, 0, 0, 24, 3},
        // the absences are stored and shown, and take no day of hers
        {"tempo parcial: faltas ignoradas", 24, 10, 0, 0, 0, 18, 10},
        // since 11/11/2017 the days of 24 weekly hours, whatever the count
        {"tempo parcial: 8 dias de licença não remunerada", 24, 0, 8, 0, 0, 18, 0},
        {"180 dias de auxílio-doença", 44, 0, 0, 0, 180, 30, 0},
        {"181 dias de auxílio-doença", 44, 0, 0, 0, 181, 0, 0},
        {"30 dias de licença remunerada", 44, 0, 0, 30, 0, 30, 0},
        {"31 dias de licença remunerada", 44, 0, 0, 31, 0, 0, 0},
    };
    const QDate adm(2022, 1, 1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int m = NovoEmpregado(adm, 3000);
        // absences on weekdays of the first months, leaves from the third month
        for (int i = 0, d = 0; i < c.faltas; ++d)
            if (adm.addDays(d).dayOfWeek() < 6 && ++i)
                kvtest::Falta(dm(), m, adm.addDays(d));
        if (c.naoRemunerada)
            kvtest::Licenca(dm(), m, "21", QDate(2022, 6, 1), QDate(2022, 6, c.naoRemunerada));
        if (c.remunerada)
            kvtest::Licenca(dm(), m, "16", QDate(2022, 3, 15), QDate(2022, 3, 15).addDays(c.remunerada - 1));
        if (c.doenca)
            kvtest::AuxilioDoenca(dm(), m, QDate(2022, 3, 15), QDate(2022, 3, 15).addDays(c.doenca - 1));
        TEntradaFerias e = Entrada(m, adm, 3000, QDate(2023, 3, 1), 30);
        e.CargaHoraria = c.carga;
        const TResultadoFerias r = Calcula(e);
        EXPECT_EQ(r.QtDiasFerias, c.apurados);
        EXPECT_EQ(r.QtFaltas, c.faltasGuardadas);
        EXPECT_EQ(r.QtFaltasFerias, c.carga > 25 ? c.faltasGuardadas : 0);
        if (c.apurados == 0) {
            EXPECT_FALSE(r.Calculado);
            EXPECT_EQ(r.Mensagem, QString::fromUtf8("ATENÇÃO! O empregado não tem direito a férias."));
            EXPECT_EQ(r.SalarioFerias, 0);
        } else {
            EXPECT_TRUE(r.Calculado);
            // the apurated days do not limit the grant: the balance does
            EXPECT_EQ(r.QtDiasFracionados, c.carga > 25 ? 30 : 18);
        }
    }
}

TEST_P(FeriasCalculo, TempoParcialAntesDe11De2017ContaFaltas)
{
    // before the 2017 reform a part-time employee's absences count: 8 halve the 18 days
    const QDate adm(2016, 1, 4);
    for (const auto &[inicio, faltas, dias] :
         {std::tuple{QDate(2017, 3, 6), 8, 9}, {QDate(2017, 11, 13), 0, 18}}) {
        SCOPED_TRACE(inicio.toString(Qt::ISODate).toStdString());
        const int m = NovoEmpregado(adm, 1500);
        for (int d = 0; d < 8; ++d)
            kvtest::Falta(dm(), m, adm.addDays(d + 7));
        TEntradaFerias e = Entrada(m, adm, 1500, inicio, 30);
        e.CargaHoraria = 24;
        const TResultadoFerias r = Calcula(e);
        // the 8 absences are the period's either way; they take days before the reform
        EXPECT_EQ(r.QtFaltas, 8);
        EXPECT_EQ(r.QtFaltasFerias, faltas);
        EXPECT_EQ(r.QtDiasFerias, dias);
        EXPECT_EQ(r.QtDiasFracionados, 18); // the legal days of 24 weekly hours bound the grant
    }
}

TEST_P(FeriasCalculo, InicioDobraEDiasEscolhidos)
{
    // the 365-day rule and the admission
    const QDate adm(2022, 1, 10);
    EXPECT_EQ(VerificaInicioFerias(adm, adm.addDays(364), false),
              QString::fromUtf8("O empregado ainda não tem direito a férias!"));
    EXPECT_EQ(VerificaInicioFerias(adm, adm.addDays(364), true), QString());
    EXPECT_EQ(VerificaInicioFerias(adm, adm.addDays(365), false), QString());
    EXPECT_EQ(VerificaInicioFerias(adm, adm.addDays(-1), true),
              QString::fromUtf8("Data início das férias menor que a data de admissão!"));

    // double pay of the days after the concession period: acquisition
    // 2023, concession 01/01/2024 to 31/12/2024
    EXPECT_EQ(FimPeriodoConcessivo(QDate(2023, 12, 31)), QDate(2024, 12, 31));
    EXPECT_EQ(FimPeriodoConcessivo(QDate(2023, 2, 28)), QDate(2024, 2, 29));
    struct
    {
        QDate inicio;
        int diasEmDobro;
        double dobra, tercoDobra;
    } casos[] = {
        {QDate(2024, 12, 2), 0, 0, 0},            // ends on 31/12/2024, the last day
        {QDate(2024, 12, 22), 20, 2000.00, 666.67}, // 10 days inside, 20 after
        {QDate(2024, 12, 31), 29, 2900.00, 966.67},
        {QDate(2025, 1, 2), 30, 3000.00, 1000.00}, // the whole vacation after it
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        const int m = NovoEmpregado(QDate(2023, 1, 1), 3000);
        TEntradaFerias e = Entrada(m, QDate(2023, 1, 1), 3000, c.inicio, 30);
        const QDate fim = c.inicio.addDays(29);
        EXPECT_EQ(DiasFeriasEmDobro(e.DtFimAquisic, e.DtIniFerias, fim), c.diasEmDobro);
        e.DobraFerias = DobraFeriasDevida(e.DtFimAquisic, e.DtIniFerias, fim);
        EXPECT_EQ(e.DobraFerias, c.diasEmDobro > 0);
        e.ObservarESocial = true;
        const TResultadoFerias r = Calcula(e);
        ASSERT_EQ(r.DtFimFerias, fim);
        EXPECT_DOUBLE_EQ(r.SalarioFerias, 3000.00);
        EXPECT_DOUBLE_EQ(r.VrDobraFerias, c.dobra);
        EXPECT_DOUBLE_EQ(r.VrTercoDobraFerias, c.tercoDobra);
        EXPECT_DOUBLE_EQ(r.TotalCreditos, 4000.00 + c.dobra + c.tercoDobra);
        // double pay enters the income-tax base, not the INSS base; the
        // simplified form is withheld, on the credits less its discount
        // (564,80 in 2024)
        EXPECT_DOUBLE_EQ(r.BaseINSS, 4000.00);
        EXPECT_NEAR(r.BaseIRRF, r.TotalCreditos - 564.80, 1e-9);
    }
    {
        // the box ticked by hand on a vacation inside the concession period:
        // no day is owed twice
        const int m = NovoEmpregado(QDate(2023, 1, 1), 3000);
        TEntradaFerias e = Entrada(m, QDate(2023, 1, 1), 3000, QDate(2024, 12, 2), 30);
        e.DobraFerias = true;
        e.ObservarESocial = true;
        EXPECT_DOUBLE_EQ(Calcula(e).VrDobraFerias, 0);
    }

    // a request of 10 days pays 10 days; the rest stays open for later
    const int m = NovoEmpregado(QDate(2022, 1, 1), 3000);
    TEntradaFerias e = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 3, 1), 10);
    e.ObservarESocial = true;
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    EXPECT_EQ(c.Resultado().QtDiasFracionados, 10);
    EXPECT_EQ(c.Resultado().DtFimFerias, QDate(2023, 3, 10));
    EXPECT_DOUBLE_EQ(c.Resultado().SalarioFerias, 1000.00);
    c.GravaFerias();
    // the next vacation of the period sees 20 days open, and a request above it is lowered
    TEntradaFerias e2 = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 7, 3), 30);
    e2.ObservarESocial = true;
    const TResultadoFerias r2 = Calcula(e2);
    EXPECT_EQ(r2.SaldoFerias, 20);
    EXPECT_EQ(r2.QtDiasFracionados, 20);
    EXPECT_DOUBLE_EQ(r2.SalarioFerias, 2000.00);
    // a whole period granted leaves nothing: no balance
    TCalculoFerias c3(dm(), e2);
    c3.CalculaFerias();
    c3.GravaFerias();
    TEntradaFerias e4 = Entrada(m, QDate(2022, 1, 1), 3000, QDate(2023, 9, 4), 30);
    const TResultadoFerias r4 = Calcula(e4);
    EXPECT_EQ(r4.SaldoFerias, 0);
    EXPECT_EQ(r4.QtDiasFracionados, 0);
    EXPECT_FALSE(r4.Calculado);
    EXPECT_EQ(r4.Mensagem, QString::fromUtf8("ATENÇÃO! Não há saldo de férias para o período aquisitivo."));
}

TEST_P(FeriasCalculo, INSSDeFeriasEm2025NuncaPassaDoTeto)
{
    // with the official 2025 tables no vacation of 2025 withholds more than
    // the month's ceiling contribution, 951,62, however it is split
    for (const double salario : {8157.41, 12000.00, 30000.00}) {
        for (const QDate &inicio : {QDate(2025, 1, 20), QDate(2025, 6, 2), QDate(2025, 12, 15)}) {
            SCOPED_TRACE(std::to_string(salario) + " " + inicio.toString(Qt::ISODate).toStdString());
            const int m = NovoEmpregado(QDate(2024, 1, 1), salario);
            TEntradaFerias e = Entrada(m, QDate(2024, 1, 1), salario, inicio, 30);
            e.AbonoPecuniario = salario > 20000;
            TCalculoFerias c(dm(), e);
            c.CalculaFerias();
            ASSERT_TRUE(c.Resultado().Calculado);
            EXPECT_LE(c.Resultado().ContribINSSEmpregado, 951.62);
            EXPECT_GE(c.Resultado().ContribINSSEmpregado, 0);
            EXPECT_LE(c.Resultado().ContribINSSEmpregadoMesSeguinte, c.Resultado().ContribINSSEmpregado);
            if (salario >= 12000) {
                EXPECT_DOUBLE_EQ(c.Resultado().ContribINSSEmpregado, 951.62);
            }
            c.GravaFerias();
            EXPECT_LE(dm().ComandoSelectDbl("select Vlr_INSS_Emp from Ferias where Matricula = ?", {m}), 951.62);
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(FeriasCalculo);

} // namespace

namespace {

class FeriasGravacao : public FeriasCalculo
{
protected:
    // Computes and stores a vacation; returns its fraction.
    int Grava(const TEntradaFerias &e)
    {
        TCalculoFerias c(dm(), e);
        c.CalculaFerias();
        EXPECT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
        c.GravaFerias();
        return c.Resultado().FracaoMes;
    }
    struct Linha
    {
        int fracao;
        QDate inicio;
        int concedida;
        double salario;
    };
    std::vector<Linha> Linhas(int m, int ano, int mes)
    {
        std::vector<Linha> v;
        TConsultaBanco q = dm().Executa("select Fracao, Dt_Ini_Ferias, Qt_Concedida, Salario_Ferias from Ferias "
                                   "where Matricula = ? and Ano = ? and Mes = ? order by Fracao",
                                   {m, ano, mes});
        while (q.next())
            v.push_back({q.value(0).toInt(), DataDeValor(q.value(1)), q.value(2).toInt(), q.value(3).toDouble()});
        return v;
    }
};

TEST_P(FeriasGravacao, FracoesDoMesNuncaSobrescrevem)
{
    const QDate adm(2022, 1, 1);
    const int m = NovoEmpregado(adm, 3000);
    struct
    {
        QDate inicio;
        int dias, fracao;
    } ferias[] = {{QDate(2023, 3, 1), 10, 1}, {QDate(2023, 3, 15), 5, 2}, {QDate(2023, 3, 25), 5, 3}};
    for (const auto &f : ferias) {
        TEntradaFerias e = Entrada(m, adm, 3000, f.inicio, f.dias);
        e.ObservarESocial = true;
        EXPECT_EQ(Grava(e), f.fracao);
    }
    const auto linhas = Linhas(m, 2023, 3);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].inicio, QDate(2023, 3, 1));
    EXPECT_EQ(linhas[0].concedida, 10);
    EXPECT_DOUBLE_EQ(linhas[0].salario, 1000.00);
    EXPECT_EQ(linhas[1].inicio, QDate(2023, 3, 15));
    EXPECT_DOUBLE_EQ(linhas[1].salario, 500.00);
    EXPECT_EQ(linhas[2].inicio, QDate(2023, 3, 25));
    // every column of a stored row is the computation's
    TConsultaBanco q = dm().Executa("select Dt_Fim_Ferias, Dt_Ini_Aquisic, Dt_Fim_Aquisic, Ic_Processamento, "
                               "Qt_Prevista, Adicional, Base_FGTS, Carga_Horaria_Semanal from Ferias "
                               "where Matricula = ? and Fracao = 1",
                               {m});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2023, 3, 10));
    EXPECT_EQ(DataDeValor(q.value(1)), adm);
    EXPECT_EQ(DataDeValor(q.value(2)), QDate(2022, 12, 31));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toInt(), 30);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 333.33);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 1333.33);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 44);
    q.finish();

    // reprocessing the second vacation with other days rewrites its own row
    TEntradaFerias e = Entrada(m, adm, 3000, QDate(2023, 3, 15), 8);
    e.ObservarESocial = true;
    EXPECT_EQ(Grava(e), 2);
    const auto depois = Linhas(m, 2023, 3);
    ASSERT_EQ(depois.size(), 3u);
    EXPECT_EQ(depois[1].concedida, 8);
    EXPECT_DOUBLE_EQ(depois[1].salario, 800.00);
    EXPECT_DOUBLE_EQ(depois[0].salario, 1000.00);
    EXPECT_EQ(depois[2].inicio, QDate(2023, 3, 25));
}

TEST_P(FeriasGravacao, LinhaDeEncerramentoContaNaFracao)
{
    // a closing row of the acquisition review (mark 2, no dates) holds fraction 1 of the month
    const QDate adm(2022, 1, 1);
    const int m = NovoEmpregado(adm, 3000);
    dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Aquisic, Ic_Processamento, "
                     "Qt_Concedida) values (?, 2023, 5, 1, ?, 2, 0)",
                     {m, QDate(2021, 1, 1)});
    EXPECT_EQ(Grava(Entrada(m, adm, 3000, QDate(2023, 5, 2), 30)), 2);
    EXPECT_EQ(dm().ComandoSelect("select Ic_Processamento from Ferias where Matricula = ? and Fracao = 1", {m}), "2");
}

TEST_P(FeriasGravacao, FalhaNaoGravaNada)
{
    const QDate adm(2022, 1, 1);
    // the database refuses the row: the message, and no row
    const int m = NovoEmpregado(adm, 3000);
    kvtest::RecusaInsercao(dm(), "Ferias", "Mes", "4");
    TCalculoFerias c(dm(), Entrada(m, adm, 3000, QDate(2023, 4, 3), 30));
    c.CalculaFerias();
    try {
        c.GravaFerias();
        ADD_FAILURE() << "sem exceção";
    } catch (const EKelvaran &ex) {
        // the step, then the cause
        EXPECT_EQ(ex.Mensagem(), QString::fromUtf8("Erro ao processar férias! A tabela Ferias recusou um dos valores."));
    }
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {m}), 0);

    // an amount that is not a number is never written
    const int m2 = NovoEmpregado(adm, 3000);
    TCalculoFerias c2(dm(), Entrada(m2, adm, 3000, QDate(2023, 6, 5), 30));
    c2.CalculaFerias();
    c2.Valores().SalarioFerias = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(c2.GravaFerias(), EKelvaran);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {m2}), 0);
}

// One rest for one period (CLT arts. 130, 134): R$ 8.950,00 from
// 04/03/2024, 30 days from 05/01/2026 stored for the period 2024/2025. A
// vacation whose days touch it is refused by the engine, naming it, and
// nothing is stored; a period not yet complete is refused unless early
// vacation is allowed. Before, the next period was taken in silence and a
// second row on the same days doubled January's income tax (4.202,42).
TEST_P(FeriasGravacao, UmDescansoGravadoUmaSoVez)
{
    const QDate adm(2024, 3, 4), primeiro(2024, 3, 4), segundo(2025, 3, 4);
    const QString gravada = QString::fromUtf8("período aquisitivo 04/03/2024 a 03/03/2025, início em 05/01/2026, "
                                              "30 dias");
    const QString incompleto =
        QString::fromUtf8("O período aquisitivo 04/03/2025 a 03/03/2026 só se completa em 03/03/2026");
    const struct
    {
        const char *caso;
        QDate iniAquisic, inicio;
        int dias;
        bool antes1Ano;
        QString recusa; // part of the refusal; empty: stored
    } casos[] = {
        {"as mesmas férias de novo", primeiro, QDate(2026, 1, 5), 30, false, QString()},
        {"o período seguinte nos mesmos dias", segundo, QDate(2026, 1, 5), 30, false, gravada},
        {"antes de 1 ano permitido, nos mesmos dias", segundo, QDate(2026, 1, 5), 30, true, gravada},
        {"o último dia gravado", segundo, QDate(2026, 2, 3), 10, true, gravada},
        {"um dia antes, até o primeiro gravado", segundo, QDate(2026, 1, 2), 5, true, gravada},
        {"depois das gravadas, período incompleto", segundo, QDate(2026, 2, 4), 10, false, incompleto},
        {"depois das gravadas, antes de 1 ano permitido", segundo, QDate(2026, 2, 4), 10, true, QString()},
        {"período completo", segundo, QDate(2026, 3, 4), 30, false, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const int m = NovoEmpregado(adm, 8950);
        TEntradaFerias p = Entrada(m, adm, 8950, QDate(2026, 1, 5), 30);
        p.ObservarESocial = true;
        TCalculoFerias primeira(dm(), p);
        primeira.CalculaFerias();
        primeira.GravaFerias();
        ASSERT_EQ(primeira.Resultado().DtFimFerias, QDate(2026, 2, 3));
        const double irrf = primeira.Resultado().ImpostoRenda;
        EXPECT_DOUBLE_EQ(irrf, 2101.21);

        TEntradaFerias e = Entrada(m, adm, 8950, c.inicio, c.dias);
        e.DtIniAquisic = c.iniAquisic;
        e.DtFimAquisic = c.iniAquisic.addYears(1).addDays(-1);
        e.PermitirAntes1Ano = c.antes1Ano;
        e.ObservarESocial = true;
        TCalculoFerias segunda(dm(), e);
        segunda.CalculaFerias();
        ASSERT_TRUE(segunda.Resultado().Calculado) << segunda.Resultado().Mensagem.toStdString();
        const QString recusa = RecusaFerias(dm(), e, segunda.Resultado().DtFimFerias);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(recusa, QString());
            EXPECT_NO_THROW(segunda.GravaFerias());
        } else {
            EXPECT_TRUE(recusa.contains(c.recusa)) << recusa.toStdString();
            // the engine itself refuses, with the same words, and stores nothing
            try {
                segunda.GravaFerias();
                ADD_FAILURE() << "gravou";
            } catch (const EKelvaran &ex) {
                EXPECT_EQ(ex.Mensagem(), recusa);
            }
        }
        const int linhas = c.recusa.isEmpty() && c.iniAquisic != primeiro ? 2 : 1;
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {m}), linhas);
        // January's DAE holds the tax once
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Vr_IRRF from Simples where Matricula = ? and Ano = 2026 "
                                               "and Mes = 1 and Id_Referencia = 10",
                                               {m}),
                         irrf);
    }
}

// The vacation is paid two days before it starts (CLT art. 145), on the
// business day before when that is not one; its income tax is withheld when
// paid (Lei 7.713/1988 art. 7 § 1) and goes to the DAE of that month, due
// with it. R$ 8.950,00, 30 days from Monday 01/06/2026: paid on 29/05/2026
// (30/05 a Saturday), IRRF 2.101,21 on May's DAE, due 05/06/2026 (before:
// June's, due 07/07/2026).
TEST_P(FeriasGravacao, PagaDoisDiasAntesEOIRRFNoDAEDoMesDoPagamento)
{
    const int m = NovoEmpregado(QDate(2025, 3, 4), 8950);
    // a holiday of the employer's town, 20 January of every year
    kvtest::Feriado(dm(), 1, QDate(4000, 1, 20));
    const struct
    {
        QDate inicio, pagamento;
    } dias[] = {
        {QDate(2026, 6, 1), QDate(2026, 5, 29)},  // Saturday 30/05
        {QDate(2026, 6, 3), QDate(2026, 6, 1)},   // a Monday
        {QDate(2026, 4, 23), QDate(2026, 4, 20)}, // Tiradentes, 21/04
        {QDate(2026, 1, 22), QDate(2026, 1, 19)}, // the town's 20/01
        {QDate(2026, 3, 2), QDate(2026, 2, 27)},  // Saturday 28/02
    };
    for (const auto &d : dias)
        EXPECT_EQ(DataPagamentoFerias(dm(), m, d.inicio), d.pagamento) << DataTexto(d.inicio).toStdString();

    TEntradaFerias e = Entrada(m, QDate(2025, 3, 4), 8950, QDate(2026, 6, 1), 30);
    e.ObservarESocial = true;
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    ASSERT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
    EXPECT_EQ(c.Resultado().DtPagamento, QDate(2026, 5, 29));
    c.GravaFerias();
    EXPECT_DOUBLE_EQ(c.Resultado().ImpostoRenda, 2101.21);
    EXPECT_TRUE(c.Resultado().Avisos.contains(
        QString::fromUtf8("IRRF das férias (R$ 2.101,21) incluído no DAE da competência maio/2026.")))
        << c.Resultado().Avisos.join('\n').toStdString();
    EXPECT_EQ(DataDeValor(dm().ComandoSelect("select Dt_Pagamento from Ferias where Matricula = ?", {m})),
              QDate(2026, 5, 29));
    auto linha = [&](int mes) {
        return kvtest::PrimeiraLinha(dm(), "select Vr_IRRF, Dt_Vencimento_IRRF from Simples where Matricula = ? "
                                           "and Ano = 2026 and Mes = ? and Id_Referencia = 10",
                                     {m, mes});
    };
    const QVariantMap maio = linha(5);
    EXPECT_DOUBLE_EQ(NumeroDeValor(maio.value("VR_IRRF")), 2101.21);
    EXPECT_EQ(DataDeValor(maio.value("DT_VENCIMENTO_IRRF")), QDate(2026, 6, 5));
    EXPECT_TRUE(linha(6).isEmpty());

    // a vacation stored before the payment day was kept stays on its start month's DAE
    dm().ComandoExec("update Ferias set Dt_Pagamento = null where Matricula = ?", {m});
    dm().EmTransacao([&] {
        RecompoeRecolhimentoMes(dm(), m, 2026, 5);
        RecompoeRecolhimentoMes(dm(), m, 2026, 6);
    });
    EXPECT_TRUE(linha(5).isEmpty());
    EXPECT_DOUBLE_EQ(NumeroDeValor(linha(6).value("VR_IRRF")), 2101.21);
}

KV_INSTANCIA_DOIS_MOTORES(FeriasGravacao);

} // namespace
