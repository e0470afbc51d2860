// Overtime and night premium: the month's records, the overtime groups of a
// month in their ten entries, and the averages of a period with their
// weekly-rest reflection (DSR).
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasHoraExtra.h"

#include <stdexcept>

using kvtest::TesteDoisMotores;

namespace {

class HoraExtra : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
    // An employee earning 2200 for 44 weekly hours: 10 an hour.
    void EmpregadoDezPorHora(int matricula, const QDate &admissao)
    {
        kvtest::Empregado(dm(), matricula, 1, admissao, 2200);
        kvtest::HistoricoSalario(dm(), matricula, admissao, 2200);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 44 where Matricula = ?", {matricula});
    }
};

template <std::size_t N>
void ComparaMedias(const std::array<double, N> &obtido, const std::array<double, N> &esperado, const char *caso)
{
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_DOUBLE_EQ(obtido[i], esperado[i]) << caso << ", resultado " << i + 1;
}

// April 2025 has 30 days, 4 Sundays, Good Friday (18/04) and Tiradentes
// (21/04, a Monday): the DSR of a value is 6/24 of it. A night overtime hour
// is priced as the month paid it: reduced (8/7) at 50 % and 20 %
// compounded, 1,5 x 1,2: 10 hours, 205,71 (before: 1 + (50 + 20) / 100 over
// the clock hours, 170,00).
TEST_P(HoraExtra, MediaDeAbril2025ComReflexoDSR)
{
    EmpregadoDezPorHora(7, QDate(2024, 1, 2));
    const QDate abril(2025, 4, 10);
    kvtest::HoraExtraValores(dm(), 7, abril, "D", 10, 50, 0, 150, 30);
    kvtest::HoraExtraValores(dm(), 7, abril, "N", 10, 50, 20, 205.71, 51.43, QString(), 11.43);
    // occasional overtime, paid without a DSR reflection: its hours and value
    // take part, and it reflects on no rest day (before: left out)
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 11), "D", 8, 50, 0, 120, 0);
    // outside the period
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 3, 31), "D", 4, 50, 0, 60, 12);
    kvtest::HoraExtraValores(dm(), 8, abril, "D", 4, 50, 0, 60, 12);

    struct
    {
        const char *caso;
        const char *divisor;
        double salarioHora;
        const char *dataRef;
        TMediasHorasExtras esperado;
    } casos[] = {
        {"salário-hora dado", "1", 10, "01/04/2025", {18, 270, 37.5, 10, 205.71, 51.43}},
        {"salário-hora do mês do fim", "1", 0, "", {18, 270, 37.5, 10, 205.71, 51.43}},
        {"divisor 2", "2", 10, "15/04/2025", {9, 135, 18.75, 5, 102.86, 25.71}},
        {"divisor com vírgula", "2,5", 10, "01/04/2025", {7.2, 108, 15, 4, 82.29, 20.57}},
        // the DSR proportion is that of the wage month, March: 31 days, 5 Sundays
        {"mês do salário março", "1", 10, "01/03/2025", {18, 270, 28.85, 10, 205.71, 39.56}},
    };
    for (const auto &c : casos)
        ComparaMedias(CalculaHorasExtrasPeriodo(dm(), "7", "01/04/2025", "30/04/2025", c.divisor, c.salarioHora,
                                                c.dataRef),
                      c.esperado, c.caso);
}

// The DSR proportion of a November wage month: 4 Sundays, 02/11 and 15/11,
// and 20/11 from 2024 on (2026: 5 Sundays, 15/11 on one of them), so 6/24 of
// the value in 2023 and 7/23 from 2024, in every later year.
TEST_P(HoraExtra, ReflexoDSRDeNovembroComVinteDeNovembro)
{
    EmpregadoDezPorHora(7, QDate(2020, 1, 2));
    kvtest::HoraExtraValores(dm(), 7, QDate(2023, 3, 10), "D", 10, 50, 0, 150, 30);
    kvtest::AdNoturnoLinha(dm(), 7, 2023, 3, 10, 10, 20, 20, 4);
    struct
    {
        const char *dataRef;
        double dsr, dsrNoturno;
    } casos[] = {
        {"01/11/2023", 37.50, 5.00},  // 150 x 6 / 24, 20 x 6 / 24
        {"01/11/2024", 45.65, 6.09},  // 150 x 7 / 23, 20 x 7 / 23
        {"01/11/2026", 45.65, 6.09},
        {"01/11/2027", 45.65, 6.09},
        {"01/11/2035", 45.65, 6.09},
    };
    for (const auto &c : casos) {
        ComparaMedias(CalculaHorasExtrasPeriodo(dm(), "7", "01/03/2023", "31/03/2023", "1", 10, c.dataRef),
                      TMediasHorasExtras{10, 150, c.dsr, 0, 0, 0}, c.dataRef);
        ComparaMedias(CalculaAdicionalNoturnoPeriodo(dm(), "7", "01/03/2023", "31/03/2023", "1", 10, c.dataRef),
                      TMediasAdicionalNoturno{10, 20, c.dsrNoturno}, c.dataRef);
    }
}

// The averages reflect on the rest days of the employer's own month: a
// holiday of its municipality on Monday 10/03/2025 makes March 6 rest days
// to 25 working days (5 to 26 without it), as the overtime screens count it.
TEST_P(HoraExtra, ReflexoDSRComFeriadoDoMunicipioDoEmpregador)
{
    EmpregadoDezPorHora(7, QDate(2024, 1, 2));
    dm().ComandoExec("insert into Empregdr (Codigo, Nome, Id_Municipio) values (1, 'Empregador', 100)");
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "D", 10, 50, 0, 150, 30);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 4, 10, 10, 20, 20, 4);
    struct
    {
        const char *caso;
        bool feriado;
        double dsr, dsrNoturno;
    } casos[] = {
        {"sem feriado", false, 28.85, 3.85}, // 150 x 5 / 26, 20 x 5 / 26
        {"feriado municipal", true, 36, 4.8}, // 150 x 6 / 25, 20 x 6 / 25
    };
    for (const auto &c : casos) {
        if (c.feriado)
            kvtest::Feriado(dm(), 100, QDate(2025, 3, 10));
        ComparaMedias(CalculaHorasExtrasPeriodo(dm(), "7", "01/04/2025", "30/04/2025", "1", 10, "01/03/2025"),
                      TMediasHorasExtras{10, 150, c.dsr, 0, 0, 0}, c.caso);
        ComparaMedias(CalculaAdicionalNoturnoPeriodo(dm(), "7", "01/04/2025", "30/04/2025", "1", 10, "01/03/2025"),
                      TMediasAdicionalNoturno{10, 20, c.dsrNoturno}, c.caso);
    }
}

TEST_P(HoraExtra, FlagOJ394ValeAteFevereiroDe2023)
{
    struct
    {
        QDate dia;
        const char *flag;
        double dsr;
    } casos[] = {
        {QDate(2023, 1, 16), "1", 0},  // flagged: hours and value, no DSR
        {QDate(2023, 1, 16), "", 37.5}, // empty counts as "0"; 150 x 6 / 24 (April 2025)
        {QDate(2023, 1, 16), "0", 37.5},
        {QDate(2023, 2, 28), "1", 0},
        {QDate(2023, 3, 1), "1", 37.5}, // from March 2023 the flag no longer counts
        {QDate(2024, 1, 2), "1", 37.5},
    };
    for (const auto &c : casos) {
        dm().ComandoExec("delete from Hora_Extra");
        kvtest::HoraExtraValores(dm(), 7, c.dia, "D", 10, 50, 0, 150, 30, c.flag);
        const TMediasHorasExtras m =
            CalculaHorasExtrasPeriodo(dm(), "7", "01/01/2023", "31/12/2024", "1", 10, "01/04/2025");
        const std::string caso = c.dia.toString("dd/MM/yyyy").toStdString() + " flag '" + c.flag + "'";
        EXPECT_DOUBLE_EQ(m[0], 10) << caso;
        EXPECT_DOUBLE_EQ(m[1], 150) << caso;
        EXPECT_DOUBLE_EQ(m[2], c.dsr) << caso;
    }
}

TEST_P(HoraExtra, GruposDeMesesDiferentesSeSomam)
{
    // the same percentage in two months is two groups; a flagged one keeps its DSR out
    kvtest::HoraExtraValores(dm(), 7, QDate(2023, 1, 10), "D", 6, 50, 0, 90, 18, "1");
    kvtest::HoraExtraValores(dm(), 7, QDate(2023, 1, 11), "D", 4, 50, 0, 60, 12, "1");
    kvtest::HoraExtraValores(dm(), 7, QDate(2023, 4, 10), "D", 10, 100, 0, 200, 40, "1");
    ComparaMedias(CalculaHorasExtrasPeriodo(dm(), "7", "01/01/2023", "30/04/2023", "4", 10, "01/04/2025"),
                  TMediasHorasExtras{5, 87.5, 12.5, 0, 0, 0}, "dois meses");
}

TEST_P(HoraExtra, ErrosDeConversao)
{
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "D", 10, 50, 0, 150, 30);
    EXPECT_THROW(CalculaHorasExtrasPeriodo(dm(), "7", "01/04/2025", "30/04/2025", "doze", 10, "01/04/2025"),
                 EKelvaran);
    EXPECT_THROW(CalculaHorasExtrasPeriodo(dm(), "7", "01/04/2025", "31/04/2025", "1", 10, "01/04/2025"), EKelvaran);
    EXPECT_THROW(CalculaAdicionalNoturnoPeriodo(dm(), "7", "xx", "30/04/2025", "1", 10, "01/04/2025"), EKelvaran);
    // a divisor of 0 is refused instead of giving an infinite average
    EXPECT_THROW(CalculaHorasExtrasPeriodo(dm(), "7", "01/04/2025", "30/04/2025", "0", 10, "01/04/2025"), EKelvaran);
    // with nothing to divide a divisor of 0 gives zeros
    ComparaMedias(CalculaHorasExtrasPeriodo(dm(), "7", "01/01/2020", "31/01/2020", "0", 10, "01/04/2025"),
                  TMediasHorasExtras{}, "sem linhas");
}

TEST_P(HoraExtra, MediasDoAdicionalNoturno)
{
    EmpregadoDezPorHora(7, QDate(2024, 1, 2));
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 4, 30, 20, 20, 40, 8);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 5, 15, 10, 20, 20, 4);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 6, 15, 10, 25, 25, 5);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 7, 15, 10, 0, 0, 1);   // no premium rate
    // "Não calcular DSR": the hours and value take part, no DSR (before: left out)
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 8, 15, 10, 20, 20, 0);
    kvtest::AdNoturnoLinha(dm(), 8, 2025, 4, 15, 10, 20, 20, 4);
    struct
    {
        const char *caso;
        const char *ini, *fim, *divisor;
        double salarioHora;
        const char *dataRef;
        TMediasAdicionalNoturno esperado;
    } casos[] = {
        {"dois meses", "01/04/2025", "31/05/2025", "2", 10, "01/04/2025", {15, 30, 7.5}},
        // the wage of the first day of the end's month (10) and May's proportion (4 Sundays, 1 holiday)
        {"salário-hora do mês do fim", "01/04/2025", "31/05/2025", "2", 0, "", {15, 30, 5.77}},
        // stepping from the 15th stops before 15/05, after the end
        {"do dia 15 ao dia 10", "15/04/2025", "10/05/2025", "1", 10, "01/04/2025", {20, 40, 10}},
        {"duas taxas, um mês sem DSR", "01/05/2025", "30/09/2025", "1", 10, "01/04/2025", {30, 65, 11.25}},
        {"sem linhas", "01/01/2020", "31/12/2020", "1", 10, "01/04/2025", {0, 0, 0}},
    };
    for (const auto &c : casos)
        ComparaMedias(CalculaAdicionalNoturnoPeriodo(dm(), "7", c.ini, c.fim, c.divisor, c.salarioHora, c.dataRef),
                      c.esperado, c.caso);
}

// The same night hours give the same average whichever way each month got
// them: the schedule's automatic premium, stored only in the month's payment;
// the register's row saved with "Não calcular DSR" (the default on a night
// schedule) or with a DSR reflection; the month being paid now, not stored
// yet. Each hour once: a processed month with a register row is the row, and
// a month that paid the schedule instead of its register row is the
// schedule's. 40 reduced hours a month from January to March 2026 at 10,00
// an hour and 20 %: 80,00 a month; the DSR of March 2026 (5 Sundays, 26
// other days) on the months that paid one. Before, only the register's rows
// with a DSR reflection counted.
TEST_P(HoraExtra, AdicionalNoturnoComoOMesPagou)
{
    EmpregadoDezPorHora(7, QDate(2024, 1, 2));
    enum TMes
    {
        Automatico,
        RegistroSemDSR,
        RegistroComDSR,
        RegistroProcessado,
        RegistroEAutomatico,
        PagoAgora
    };
    struct
    {
        const char *caso;
        TMes janeiro, fevereiro, marco;
        TMediasAdicionalNoturno esperado;
    } casos[] = {
        {"adicional automático", Automatico, Automatico, Automatico, {40, 80, 0}},
        {"registro sem DSR", RegistroSemDSR, RegistroSemDSR, RegistroSemDSR, {40, 80, 0}},
        {"registro sem DSR, meses processados", RegistroProcessado, RegistroProcessado, RegistroProcessado,
         {40, 80, 0}},
        {"registro com DSR", RegistroComDSR, RegistroComDSR, RegistroComDSR, {40, 80, 15.38}}, // 80 x 5 / 26
        {"um mês de cada forma", Automatico, RegistroComDSR, RegistroSemDSR, {40, 80, 5.13}},
        // the month paid the schedule's 40 hours, not the row's 30 at 25 %
        {"registro e automático no mesmo mês", RegistroEAutomatico, Automatico, Automatico, {40, 80, 0}},
        // March's run or termination pays it before storing it
        {"mês pago agora", Automatico, RegistroSemDSR, PagoAgora, {40, 80, 0}},
        {"mês pago agora pelo registro", Automatico, Automatico, RegistroProcessado, {40, 80, 0}},
    };
    for (const auto &c : casos) {
        dm().ComandoExec("delete from Ad_Noturno");
        dm().ComandoExec("delete from Pagm_Sal");
        TAdNoturnoMesPago agora;
        int mes = 0;
        for (const TMes forma : {c.janeiro, c.fevereiro, c.marco}) {
            ++mes;
            const bool pagoAgora = mes == 3 && c.marco != Automatico && c.marco != RegistroSemDSR;
            const auto pagamento = [&](double horas) {
                if (pagoAgora) {
                    agora = {QDate(2026, mes, 1), horas, false};
                    return;
                }
                kvtest::SalarioProcessado(dm(), 7, 2026, mes, 0, 0);
                dm().ComandoExec("update Pagm_Sal set Qt_Hora_Ad_Noturno = ?, Vr_Ad_Noturno = ? "
                                 "where Matricula = 7 and Ano = 2026 and Mes = ?",
                                 {horas, horas * 2, mes});
            };
            switch (forma) {
            case Automatico:
                pagamento(40);
                break;
            case RegistroSemDSR:
                kvtest::AdNoturnoLinha(dm(), 7, 2026, mes, 35, 40, 20, 80, 0, "0");
                break;
            case RegistroComDSR:
                kvtest::AdNoturnoLinha(dm(), 7, 2026, mes, 35, 40, 20, 80, 16, "1");
                break;
            case RegistroProcessado:
                kvtest::AdNoturnoLinha(dm(), 7, 2026, mes, 35, 40, 20, 80, 0, "0");
                pagamento(40);
                break;
            case RegistroEAutomatico:
                kvtest::AdNoturnoLinha(dm(), 7, 2026, mes, 26.25, 30, 25, 75, 15, "1");
                pagamento(40);
                break;
            case PagoAgora:
                pagamento(40);
                break;
            }
        }
        ComparaMedias(CalculaAdicionalNoturnoPeriodo(dm(), "7", "01/01/2026", "31/03/2026", "3", 0, QString(),
                                                     agora),
                      c.esperado, c.caso);
    }
}

TEST_P(HoraExtra, AdicionalNoturnoComFlagOJ394)
{
    // one rate, two flags: two groups; the flagged one adds no DSR
    kvtest::AdNoturnoLinha(dm(), 7, 2023, 1, 15, 10, 20, 20, 4, "1");
    kvtest::AdNoturnoLinha(dm(), 7, 2023, 4, 15, 10, 20, 20, 4, "1");
    ComparaMedias(CalculaAdicionalNoturnoPeriodo(dm(), "7", "01/01/2023", "30/04/2023", "1", 10, "01/04/2025"),
                  TMediasAdicionalNoturno{20, 40, 5}, "janeiro com flag, abril sem");
}

TEST_P(HoraExtra, RegistrosDoMes)
{
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "D", 2, 50, 0, 30, 6, "", 0);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 11), "D", 3, 100, 0, 60, 12, "", 0);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 11), "N", 1.5, 50, 20, 25.5, 5.1, "", 1.5);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 5, 2), "D", 4, 50, 0, 60, 12, "", 0);

    const TRegHoraExtra abrilD = RecuperaRegHoraExtra(dm(), "7", "d", "2025", "4");
    EXPECT_DOUBLE_EQ(abrilD.QtHoras, 5);
    EXPECT_DOUBLE_EQ(abrilD.VrHoras, 90);
    EXPECT_DOUBLE_EQ(abrilD.VrReflexoDSR, 18);
    const TRegHoraExtra abrilN = RecuperaRegHoraExtra(dm(), "7", "Noturno", "2025", "4");
    EXPECT_DOUBLE_EQ(abrilN.QtHoras, 1.5);
    EXPECT_DOUBLE_EQ(abrilN.QtHorasNoturnas, 1.5);
    EXPECT_DOUBLE_EQ(abrilN.VrHoras, 25.5);
    EXPECT_DOUBLE_EQ(RecuperaRegHoraExtra(dm(), "7", "D", "2025", "").VrHoras, 150); // the whole year
    EXPECT_DOUBLE_EQ(RecuperaRegHoraExtra(dm(), "7", "D", "2025", "6").QtHoras, 0);

    const TRegHoraExtra faixa = RecuperaRegHoraExtra2(dm(), "7", "D", "11/04/2025", "02/05/2025");
    EXPECT_DOUBLE_EQ(faixa.QtHoras, 7);
    EXPECT_DOUBLE_EQ(faixa.VrHoras, 120);
    EXPECT_DOUBLE_EQ(faixa.VrReflexoDSR, 24);
    EXPECT_DOUBLE_EQ(RecuperaRegHoraExtra2(dm(), "7", "D", "não", "02/05/2025").QtHoras, 0);

    kvtest::AdNoturnoLinha(dm(), 7, 2025, 3, 30, 20, 20, 40, 8);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 4, 15, 10, 20, 20, 4);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 6, 15, 5, 20, 10, 2);
    const TRegAdNoturno abril = RecuperaRegAdNoturno(dm(), "7", "2025", "4");
    EXPECT_DOUBLE_EQ(abril.QtHoras, 15);
    EXPECT_DOUBLE_EQ(abril.QtHorasNoturnas, 10);
    EXPECT_DOUBLE_EQ(abril.VrAdicional, 20);
    EXPECT_DOUBLE_EQ(abril.VrReflexoDSR, 4);
    EXPECT_DOUBLE_EQ(RecuperaRegAdNoturno(dm(), "7", "2025", "").VrAdicional, 70);
    EXPECT_DOUBLE_EQ(RecuperaRegAdNoturno(dm(), "7", "2025", "5").VrAdicional, 0);
    // months from the start's to the end's, whatever the days
    const TRegAdNoturno meses = RecuperaRegAdNoturno2(dm(), "7", "31/03/2025", "01/06/2025");
    EXPECT_DOUBLE_EQ(meses.QtHorasNoturnas, 35);
    EXPECT_DOUBLE_EQ(meses.VrAdicional, 70);
    EXPECT_DOUBLE_EQ(meses.VrReflexoDSR, 14);
    EXPECT_DOUBLE_EQ(RecuperaRegAdNoturno2(dm(), "7", "01/04/2025", "30/04/2025").VrAdicional, 20);
}

std::string Entradas(const TRegArrayHoraExtra &r)
{
    std::string s;
    for (int k = 1; k <= TRegArrayHoraExtra::Entradas; ++k)
        s += QStringLiteral("%1:%2 %3 %4 %5 %6|")
                 .arg(k)
                 .arg(r.Periodo[k])
                 .arg(r.Percentual[k])
                 .arg(r.QtHoras[k])
                 .arg(r.VrHoras[k])
                 .arg(r.VrDSR[k])
                 .toStdString();
    return s;
}

TEST_P(HoraExtra, GruposDoMesPorPercentualEPeriodo)
{
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "D", 2, 50, 0, 30, 6);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "N", 1, 50, 20, 17, 3.4);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 11), "D", 3, 100, 0, 60, 12);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 12), "D", 1, 50, 0, 15, 3);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 5, 12), "D", 1, 50, 0, 15, 3);
    const TRegArrayHoraExtra r = RecuperaRegArrayHoraExtra(dm(), "7", "2025", "4");
    // the night hour is paid at 1,5 x 1,2: 80 %
    std::string esperado = "1:D 50 3 45 9|2:N 80 1 17 3.4|3:D 100 3 60 12|";
    for (int k = 4; k <= 10; ++k)
        esperado += std::to_string(k) + ": 0 0 0 0|";
    EXPECT_EQ(Entradas(r), esperado);

    const TRegArrayHoraExtra vazio = RecuperaRegArrayHoraExtra(dm(), "7", "2025", "6");
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(vazio.Periodo[k].isEmpty());
        EXPECT_EQ(vazio.QtHoras[k] + vazio.Percentual[k] + vazio.VrHoras[k] + vazio.VrDSR[k], 0);
    }
    // the ten entries are all there is
    EXPECT_THROW(vazio.QtHoras[0], std::out_of_range);
    EXPECT_THROW(vazio.Periodo[11], std::out_of_range);
}

TEST_P(HoraExtra, MaisDeDezGruposNaoPassamDaDecimaEntrada)
{
    struct
    {
        const char *caso;
        QList<QPair<QString, double>> grupos; // period and overtime percentage, one hour each
        std::string entrada9, entrada10;
    } casos[] = {
        {"onze grupos diurnos: o décimo primeiro soma-se ao décimo",
         {{"D", 10}, {"D", 20}, {"D", 30}, {"D", 40}, {"D", 50}, {"D", 60}, {"D", 70}, {"D", 80}, {"D", 90},
          {"D", 100}, {"D", 110}},
         "9:D 90 1 90 9|", "10:D 100 2 210 21|"},
        {"o grupo excedente vai à última entrada do seu período",
         {{"D", 10}, {"D", 20}, {"D", 30}, {"D", 40}, {"D", 50}, {"D", 60}, {"D", 70}, {"D", 80}, {"D", 90},
          {"N", 95}, {"D", 100}, {"D", 120}},
         "9:D 90 3 310 31|", "10:N 95 1 95 9.5|"},
        {"sem entrada do período, a décima recebe o grupo",
         {{"D", 10}, {"D", 20}, {"D", 30}, {"D", 40}, {"D", 50}, {"D", 60}, {"D", 70}, {"D", 80}, {"D", 90},
          {"D", 100}, {"N", 110}},
         "9:D 90 1 90 9|", "10:D 100 2 210 21|"},
    };
    for (const auto &c : casos) {
        dm().ComandoExec("delete from Hora_Extra");
        double total = 0;
        int dia = 1;
        for (const auto &[periodo, pc] : c.grupos) {
            kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, dia++), periodo, 1, pc, 0, pc, pc / 10);
            total += pc;
        }
        const TRegArrayHoraExtra r = RecuperaRegArrayHoraExtra(dm(), "7", "2025", "4");
        const std::string entradas = Entradas(r);
        EXPECT_NE(entradas.find(c.entrada9), std::string::npos) << c.caso << ": " << entradas;
        EXPECT_NE(entradas.find(c.entrada10), std::string::npos) << c.caso << ": " << entradas;
        double soma = 0;
        for (int k = 1; k <= 10; ++k)
            soma += r.VrHoras[k];
        EXPECT_DOUBLE_EQ(soma, total) << c.caso << ": nenhuma hora fica de fora";
    }
}

TEST_P(HoraExtra, MediasVariaveisDeDezembro)
{
    EmpregadoDezPorHora(7, QDate(2024, 1, 2));
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 4, 10), "D", 12, 50, 0, 180, 36);
    kvtest::HoraExtraValores(dm(), 7, QDate(2025, 5, 10), "N", 12, 50, 20, 246.78, 49.36, QString(), 13.71);
    kvtest::AdNoturnoLinha(dm(), 7, 2025, 6, 30, 24, 20, 48, 9.6);

    // no 13th salary stored whole: nothing to revise, the averages wait for
    // it (before: the whole year's averages paid again beside the second
    // instalment)
    bool aPagar = false;
    ComparaMedias(CalculaMediasVariaveis(dm(), "7", "12", "2025", "12", 0, QString(), {}, &aPagar),
                  TMediasVariaveis{}, "sem 13º");
    EXPECT_TRUE(aPagar);
    // a first instalment alone is no 13th salary stored whole
    kvtest::DecimoTerceiroLinha(dm(), 7, 2025, 11, 0, 1100, 0, 0, 0);
    ComparaMedias(CalculaMediasVariaveis(dm(), "7", "12", "2025", "12"), TMediasVariaveis{}, "primeira parcela");
    dm().ComandoExec("delete from Pg_13Sal where Matricula = 7");

    // December 2025: 31 days, 4 Sundays and Christmas on a Thursday: DSR = 5/26;
    // the night overtime hour reduced at 1,5 x 1,2: 20,57 (before: 17,00). The
    // second instalment stored as the run stores it: the whole 13th salary,
    // at the salary in force, so no raise left it short; none of its
    // averages paid, the year's are the differences
    kvtest::DecimoTerceiroLinha(dm(), 7, 2025, 11, 12, 1100, 2200, 88, 176);
    const TMediasVariaveis antes = CalculaMediasVariaveis(dm(), "7", "12", "2025", "12", 0, QString(), {}, &aPagar);
    ComparaMedias(antes, TMediasVariaveis{1, 15, 2.88, 1, 20.57, 3.96, 2, 4, 0.77}, "13º sem médias");
    EXPECT_FALSE(aPagar);

    // what the 13th salary paid comes off, never below 0
    dm().ComandoExec("update Pg_13Sal set Qt_Hora_Extra_Diurna = 0.5, Hora_Extra_Diurna = 7.5, "
                     "DSR_Hora_Extra_Diurna = 5, Qt_Hora_Extra_Noturna = 0, Hora_Extra_Noturna = 0, "
                     "DSR_Hora_Extra_Noturna = 1.27, Qt_Hora_Ad_Noturno = 2, Vr_Ad_Noturno = 4, DSR_Ad_Noturno = 0 "
                     "where Matricula = 7");
    ComparaMedias(CalculaMediasVariaveis(dm(), "7", "12", "2025", "12"),
                  TMediasVariaveis{0.5, 7.5, 0, 1, 20.57, 2.69, 0, 0, 0.77}, "com 13º");

    ComparaMedias(CalculaMediasVariaveis(dm(), "7", "11", "2025", "12"), TMediasVariaveis{}, "novembro");
    // admitted too late in the year for a twelfth
    EmpregadoDezPorHora(8, QDate(2025, 12, 20));
    kvtest::HoraExtraValores(dm(), 8, QDate(2025, 12, 22), "D", 12, 50, 0, 180, 36);
    ComparaMedias(CalculaMediasVariaveis(dm(), "8", "12", "2025", "12"), TMediasVariaveis{}, "sem avos");
}

// The averages of the vacation, the 13th salary and the termination divide
// by the calendar months of their period. Whole periods of 30,4375 days plus
// one counted March to November as 10 months and eleven months of 335 days
// as 12.
TEST(MesesDoPeriodo, MesesDoCalendario)
{
    const struct
    {
        QDate primeiro, ultimo;
        int meses;
    } casos[] = {
        {QDate(2026, 3, 1), QDate(2026, 11, 30), 9},   // was 10
        {QDate(2023, 5, 1), QDate(2024, 3, 31), 11},   // 335 days, was 12
        {QDate(2023, 5, 1), QDate(2023, 12, 31), 8},   // 244 days, was 9
        {QDate(2024, 1, 1), QDate(2024, 11, 30), 11},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), 12},
        {QDate(2024, 3, 1), QDate(2024, 3, 31), 1},
        {QDate(2023, 3, 1), QDate(2024, 2, 29), 12},
        {QDate(2026, 2, 1), QDate(2027, 1, 31), 12},
        {QDate(2026, 3, 10), QDate(2026, 11, 20), 9},  // the days of the months do not count
    };
    for (const auto &c : casos)
        EXPECT_EQ(MesesDoPeriodo(c.primeiro, c.ultimo), c.meses)
            << c.primeiro.toString("dd/MM/yyyy").toStdString() << " a "
            << c.ultimo.toString("dd/MM/yyyy").toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(HoraExtra);

} // namespace
