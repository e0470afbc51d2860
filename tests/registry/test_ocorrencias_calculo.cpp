// The figures the monthly-occurrence registers work out: overtime and night
// premium with their paid-rest reflection, the month's day counts, maternity
// leave dates and dependants' limit dates.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "registry/uOcorrenciasCalculo.h"

#include <gtest/gtest.h>

using kvtest::TesteDoisMotores;

namespace {

const TDiasMes OUTUBRO_2024{4, 1, 26};

TEST(CalculoOcorrencias, HoraExtraFigurasDoMes)
{
    struct
    {
        const char *periodo;
        double pcAdicional, pcNoturno, horas;
        bool habitual;
        double noturnas, vrHoras, dsr;
    } casos[] = {
        {"D", 50, 0, 2, true, 0, 30.00, 5.77},      // 5 x 30 / 26
        {"N", 50, 20, 2, true, 2.29, 41.22, 7.93},  // 1.5 x 2.29 x 1.2 x 10
        {"D", 50, 0, 2, false, 0, 30.00, 0},        // occasional overtime
        {"D", 50, 0, 0.5, true, 0, 7.50, 0},        // half an hour rounds to 0
        {"D", 50, 0, 0.51, true, 0, 7.65, 1.47},    // more than half an hour
        {"D", 100, 0, 1.5, true, 0, 30.00, 5.77},   // 1.5 rounds to 2
        {"D", 50, 0, 2.5, true, 0, 37.50, 7.21},    // 2.5 rounds to 2: still habitual
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + std::to_string(c.horas));
        const TValoresHoraExtra v = CalculaValoresHoraExtra(QString::fromLatin1(c.periodo), c.pcAdicional,
                                                            c.pcNoturno, c.horas, 10.0, OUTUBRO_2024, c.habitual);
        EXPECT_DOUBLE_EQ(v.QtHorasNoturnas, c.noturnas);
        EXPECT_DOUBLE_EQ(v.VrHoras, c.vrHoras);
        EXPECT_DOUBLE_EQ(v.VrReflexoDSR, c.dsr);
        EXPECT_DOUBLE_EQ(v.VrTotal, c.vrHoras + c.dsr);
    }
    EXPECT_DOUBLE_EQ(CalculaValoresHoraExtra("D", 50, 0, 2, 10.0, OUTUBRO_2024, true).VrTotal, 35.77);
    EXPECT_THROW(CalculaValoresHoraExtra("X", 50, 0, 2, 10.0, OUTUBRO_2024, true), EKelvaran);
}

TEST(CalculoOcorrencias, MesSemDiasUteisRecusaOReflexo)
{
    const TDiasMes semDias{4, 27, 0};
    for (const TDiasMes &dias : {semDias, TDiasMes{5, 27, -1}}) {
        try {
            CalculaValoresHoraExtra("D", 50, 0, 2, 10.0, dias, true);
            ADD_FAILURE() << "a reflection over no working days was computed";
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), "Não há dias úteis no mês para calcular o repouso remunerado!");
        }
        EXPECT_THROW(CalculaValoresAdicional(20, 10, 10.0, dias, false), EKelvaran);
    }
    // without a reflection there is nothing to divide
    EXPECT_DOUBLE_EQ(CalculaValoresHoraExtra("D", 50, 0, 2, 10.0, semDias, false).VrTotal, 30.0);
    EXPECT_DOUBLE_EQ(CalculaValoresHoraExtra("D", 50, 0, 0.5, 10.0, semDias, true).VrTotal, 7.5);
    EXPECT_DOUBLE_EQ(CalculaValoresAdicional(20, 10, 10.0, semDias, true).VrTotal, 22.86);
}

TEST(CalculoOcorrencias, AdicionalNoturno)
{
    const TValoresAdicional v = CalculaValoresAdicional(20, 10, 10.0, OUTUBRO_2024, false);
    EXPECT_DOUBLE_EQ(v.QtHorasNoturnas, 11.43);
    EXPECT_DOUBLE_EQ(v.VrAdicional, 22.86);
    EXPECT_DOUBLE_EQ(v.VrReflexoDSR, 4.40);
    EXPECT_DOUBLE_EQ(v.VrTotal, 27.26);
    EXPECT_EQ(v.OJ394, "1");
    const TValoresAdicional semDSR = CalculaValoresAdicional(20, 45.5, 10.0, OUTUBRO_2024, true);
    EXPECT_DOUBLE_EQ(semDSR.VrReflexoDSR, 0);
    EXPECT_EQ(semDSR.OJ394, "0");
}

TEST(CalculoOcorrencias, DatasDaLicencaMaternidade)
{
    struct
    {
        QDate inicio;
        const char *prazo;
        QDate parto, fim, estabilidade;
    } casos[] = {
        {QDate(2024, 3, 15), "120", QDate(), QDate(2024, 7, 12), QDate(2024, 8, 15)},
        {QDate(2024, 3, 15), "120", QDate(2024, 3, 20), QDate(2024, 7, 12), QDate(2024, 8, 20)},
        {QDate(2024, 3, 15), "abc", QDate(), QDate(2024, 7, 12), QDate(2024, 8, 15)},
        {QDate(2024, 3, 15), "0", QDate(), QDate(2024, 7, 12), QDate(2024, 8, 15)},
        {QDate(2024, 3, 15), "180", QDate(), QDate(2024, 9, 10), QDate(2024, 8, 15)},
        {QDate(2024, 1, 31), "120", QDate(), QDate(2024, 5, 29), QDate(2024, 6, 30)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.prazo);
        const TDatasLicenca d = CalculaDatasLicenca(c.inicio, QString::fromLatin1(c.prazo), c.parto);
        EXPECT_EQ(d.DtFim, c.fim);
        EXPECT_EQ(d.DtFimEstabilidade, c.estabilidade);
    }
}

TEST(CalculoOcorrencias, LimitesDosDependentes)
{
    const QStringList &tipos = TiposDependente();
    ASSERT_EQ(tipos.size(), 12);
    struct
    {
        int item;
        QDate nascimento;
        int idadeIR, idadeSF;
        QDate limiteIR, limiteSF;
    } casos[] = {
        {3, QDate(2010, 3, 15), 21, 14, QDate(2031, 3, 14), QDate(2024, 3, 14)},
        {3, QDate(2008, 2, 29), 21, 14, QDate(2029, 2, 27), QDate(2022, 2, 27)},
        {4, QDate(2010, 3, 15), 24, 14, QDate(2034, 3, 14), QDate(2024, 3, 14)},
        {1, QDate(1980, 5, 1), -1, 0, QDate(), QDate()},
        {5, QDate(2001, 1, 1), -1, -1, QDate(), QDate()},
        {6, QDate(2010, 3, 15), 21, 0, QDate(2031, 3, 14), QDate()},
        {7, QDate(2010, 3, 15), 24, 0, QDate(2034, 3, 14), QDate()},
        {10, QDate(2010, 3, 15), 21, 0, QDate(2031, 3, 14), QDate()},
        {12, QDate(1970, 1, 1), -1, 0, QDate(), QDate()},
    };
    for (const auto &c : casos) {
        const QString tipo = tipos[c.item - 1];
        SCOPED_TRACE(tipo.toStdString());
        EXPECT_EQ(tipo.left(2).toInt(), c.item);
        const TLimitesDependente l = CalculaLimitesDependente(tipo, c.nascimento);
        EXPECT_EQ(l.IdadeLimiteIR, c.idadeIR);
        EXPECT_EQ(l.IdadeLimiteSF, c.idadeSF);
        EXPECT_EQ(l.DtLimiteIR, c.limiteIR);
        EXPECT_EQ(l.DtLimiteSF, c.limiteSF);
    }
}

// ---- what is read from the database ------------------------------------------------------

class CalculoOcorrenciasBanco : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregador(dm(), 2, "RJ");
        dm().ComandoExec("update Empregdr set Id_Municipio = 7 where Codigo = 2");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 2200);
        kvtest::Empregado(dm(), 2, 2, QDate(2020, 3, 2), 2200);
        kvtest::Empregado(dm(), 3, 1, QDate(2020, 3, 2), 2200);
        kvtest::Empregado(dm(), 4, 1, QDate(2020, 3, 2), 2200);
        // the national holiday of 12 October, every year; a holiday of
        // municipality 7 only
        kvtest::Feriado(dm(), 0, QDate(4000, 10, 12));
        kvtest::Feriado(dm(), 7, QDate(2024, 10, 28));
        // employee 3: a weekly schedule without Thursday; employee 4: 12x36
        for (const char *dia : {"Segunda", "Terça", "Quarta", "Sexta"})
            kvtest::JornadaDia(dm(), 3, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
        kvtest::JornadaDia(dm(), 3, "Quinta", "");
        kvtest::JornadaDia(dm(), 4, "Segunda", "07:00;19:00;;");
    }
};

TEST_P(CalculoOcorrenciasBanco, DiasDoMesEFeriadoOuFolga)
{
    const TDiasMes outubro = ContaDiasMes(dm(), 1, 2024, 10);
    EXPECT_EQ(outubro.Domingos, 4);
    EXPECT_EQ(outubro.Feriados, 1);
    EXPECT_EQ(outubro.DiasUteis, 26);
    // the employer's municipality adds its own holidays
    const TDiasMes municipio = ContaDiasMes(dm(), 2, 2024, 10);
    EXPECT_EQ(municipio.Feriados, 2);
    EXPECT_EQ(municipio.DiasUteis, 25);
    EXPECT_EQ(MunicipioEmpregador(dm(), 2), "7");
    EXPECT_EQ(MunicipioEmpregador(dm(), 99), "");

    struct
    {
        int matricula;
        QDate dia;
        const char *flag;
        double pc;
    } casos[] = {
        {1, QDate(2024, 10, 10), "N", 50},  // an ordinary Thursday
        {1, QDate(2024, 10, 13), "N", 100}, // a Sunday that is no holiday
        {1, QDate(2024, 10, 12), "S", 100}, // national holiday
        {2, QDate(2024, 10, 28), "S", 100}, // holiday of the employer's municipality
        {1, QDate(2024, 10, 28), "N", 50},  // not a holiday elsewhere
        {3, QDate(2024, 10, 10), "S", 100}, // Thursday: a day off of the schedule
        {3, QDate(2024, 10, 11), "N", 50},  // Friday: a working day of the schedule
        {4, QDate(2024, 10, 13), "N", 100}, // 12x36 on a Sunday that is no holiday
        {4, QDate(2024, 10, 12), "N", 50},  // 12x36 on a holiday: its pay covers holidays
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString() + " #" + std::to_string(c.matricula));
        const TFeriadoFolga f = VerificaFeriadoFolga(dm(), c.matricula, c.dia);
        EXPECT_EQ(f.IcFeriado, QLatin1String(c.flag));
        EXPECT_DOUBLE_EQ(f.PcAdicional, c.pc);
    }
}

TEST_P(CalculoOcorrenciasBanco, PreviaDoValeTransporte)
{
    dm().ComandoExec("insert into Val_Tran (Matricula, Data, Valor, Quantidade) values (?, ?, ?, ?)",
                     {1, QDate(2024, 3, 20), 55.0, 10});
    dm().ComandoExec("insert into Val_Tran (Matricula, Data, Valor, Quantidade) values (?, ?, ?, ?)",
                     {1, QDate(2024, 3, 5), 110.0, 20});
    dm().ComandoExec("insert into Val_Tran (Matricula, Data, Valor, Quantidade) values (?, ?, ?, ?)",
                     {1, QDate(2024, 4, 1), 99.0, 9});
    dm().ComandoExec("insert into Val_Tran (Matricula, Data, Valor, Quantidade) values (?, ?, ?, ?)",
                     {2, QDate(2024, 3, 6), 77.0, 7});
    const TPreviaValeTransporte p = PreviaValeTransporte(dm(), 1, 2024, 3);
    EXPECT_EQ(p.Linhas, (QStringList{"05/03/2024 -         20 -     110,00", "20/03/2024 -         10 -      55,00"}));
    EXPECT_EQ(p.Quantidade, 30);
    EXPECT_DOUBLE_EQ(p.Valor, 165.0);
    EXPECT_TRUE(ExisteValeTransporteMes(dm(), 1, 2024, 3));
    EXPECT_FALSE(ExisteValeTransporteMes(dm(), 1, 2024, 2));
    EXPECT_TRUE(PreviaValeTransporte(dm(), 3, 2024, 3).Linhas.isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(CalculoOcorrenciasBanco);

} // namespace
