// Time arithmetic on "HH:MM" texts and the night hours and night premium of
// an employee's schedule, weekly or 12x36 (the schedule tests on both
// engines).
#include "regrasFixtures.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasHorarios.h"

#include <gtest/gtest.h>

#include <functional>

using kvtest::TesteDoisMotores;

namespace {

TEST(HorasEntreHorarios, Intervalos)
{
    struct Caso { const char *ini, *fim; double horas; };
    const Caso casos[] = {
        {"08:00", "17:30", 9.5},
        {"22:00", "06:00", 8},
        {"10:30", "10:10", 1.0 / 3}, // only the hours decide the next day
        {"10:10", "10:40", 0.5},
        {"23:45", "00:15", 0.5},
        {"", "10:00", 0},
        {"08:00", "", 0},
    };
    for (const Caso &c : casos) {
        EXPECT_NEAR(HorasEntreHorarios(c.ini, c.fim), c.horas, 1e-9) << c.ini << " " << c.fim;
        EXPECT_NEAR(MinutosEntreHorarios(c.ini, c.fim), c.horas, 1e-9);
    }
}

TEST(HorasEntreHorarios, HorarioInvalidoLevanta)
{
    for (const char *t : {"24:00", "10:60", "ab:00", "1000", "10:xx"})
        EXPECT_THROW(HorasEntreHorarios(t, "08:00"), EKelvaran) << t;
}

TEST(PeriodoDoHorario, Fronteiras)
{
    EXPECT_EQ(PeriodoDoHorario("04:59"), "Noturno");
    EXPECT_EQ(PeriodoDoHorario("05:00"), "Diurno");
    EXPECT_EQ(PeriodoDoHorario("21:59"), "Diurno");
    EXPECT_EQ(PeriodoDoHorario("22:00"), "Noturno");
    EXPECT_EQ(PeriodoDoHorario("00:00"), "Noturno");
    EXPECT_EQ(PeriodoDoHorario(""), "");
    EXPECT_THROW(PeriodoDoHorario("ab:cd"), EKelvaran);
}

enum class TVariante { Normal, Normal2, E1236, E1236B };

struct TCasoDivisao
{
    TVariante variante;
    const char *ini, *fim, *periodo;
    double diurnas, noturnas;
};

void Divide(const TCasoDivisao &c, double &d, double &n)
{
    switch (c.variante) {
    case TVariante::Normal: DivideHorasDiurnasNoturnas(c.ini, c.fim, d, n, c.periodo); break;
    case TVariante::Normal2: DivideHorasDiurnasNoturnas2(c.ini, c.fim, d, n, c.periodo); break;
    case TVariante::E1236: DivideHorasDiurnasNoturnas1236(c.ini, c.fim, d, n); break;
    case TVariante::E1236B: DivideHorasDiurnasNoturnas1236B(c.ini, c.fim, d, n); break;
    }
}

TEST(DivideHorasDiurnasNoturnas, Variantes)
{
    using V = TVariante;
    const TCasoDivisao casos[] = {
        // expected times of the normal schedule
        {V::Normal, "21:00", "02:30", "diurno", 1, 4.5},
        {V::Normal, "18:30", "23:15", "diurno", 4, 0.75},
        {V::Normal, "03:00", "08:00", "noturno", 0, 5}, // the night goes on past 05:00
        {V::Normal, "22:00", "07:00", "Diurno", 0, 9},  // after 23:00 every hour is night
        {V::Normal, "08:00", "08:00", "diurno", 14, 10}, // once round the clock
        {V::Normal, "08:00", "12:00", "", 4, 0},
        {V::Normal, "", "12:00", "diurno", 0, 0},
        // registered times of the normal schedule
        {V::Normal2, "18:30", "23:15", "diurno", 4, 0.75},
        {V::Normal2, "10:10", "10:40", "diurno", 0.5, 0},
        {V::Normal2, "10:40", "10:10", "NOTURNO", 0, 0.5},
        {V::Normal2, "10:10", "10:40", "", 0, 0},
        {V::Normal2, "21:00", "02:30", "diurno", 1, 4.5},
        {V::Normal2, "08:15", "12:00", "diurno", 3.75, 0},
        // 12x36, whole hours
        {V::E1236, "19:00", "07:00", "", 3, 9},
        {V::E1236, "19:30", "07:30", "", 3, 9},
        {V::E1236, "07:00", "19:00", "", 12, 0},
        {V::E1236, "10:10", "10:40", "", 0.5, 0},
        {V::E1236, "23:10", "23:40", "", 0, 0.5},
        {V::E1236, "", "07:00", "", 0, 0},
        // 12x36 with minute corrections
        {V::E1236B, "19:30", "07:00", "", 2.5, 9},
        {V::E1236B, "19:30", "07:30", "", 3, 9},
        {V::E1236B, "19:00", "07:15", "", 3, 9.25},
        {V::E1236B, "10:10", "10:40", "", -1.0 / 6, 2.0 / 3},
    };
    for (const TCasoDivisao &c : casos) {
        double d = -1, n = -1;
        Divide(c, d, n);
        EXPECT_NEAR(d, c.diurnas, 1e-9) << int(c.variante) << " " << c.ini << "-" << c.fim << " " << c.periodo;
        EXPECT_NEAR(n, c.noturnas, 1e-9) << int(c.variante) << " " << c.ini << "-" << c.fim << " " << c.periodo;
    }
}

// The night hours of one period: its hours from 22:00 to 05:00, whatever
// hour it begins at. The twelve shifts of the 12x36 schedule screen's
// examples, some with minutes (a 12x36 shift that runs past 05:00 earns no
// premium after it: its pay compensates the extension), and weekly periods
// (a weekly day adds the extension of a night worked in full:
// HorasNoturnasDia).
TEST(HorasNoturnasPeriodo, HorasDas22As5)
{
    struct Caso { const char *entrada, *saida; double noturnas; };
    const Caso casos[] = {
        {"05:00", "17:00", 0}, {"06:00", "18:00", 0}, {"07:00", "19:00", 0}, {"08:00", "20:00", 0},
        {"09:00", "21:00", 0}, {"10:00", "22:00", 0}, {"17:00", "05:00", 7}, {"18:00", "06:00", 7},
        {"19:00", "07:00", 7}, {"20:00", "08:00", 7}, {"21:00", "09:00", 7}, {"22:00", "10:00", 7},
        {"19:30", "07:30", 7},
        {"22:30", "10:30", 6.5},
        {"16:00", "04:00", 6},
        {"11:00", "23:00", 1},
        {"04:30", "16:30", 0.5},    // the night before the entry
        {"10:15", "22:15", 0.25},
        // weekly periods (before: counted from 22:MM, the start minutes, and
        // nothing for a period that begins in the day and ends at 05:00 or later)
        {"22:00", "06:00", 7},      // before: 0
        {"20:00", "05:00", 7},      // before: 0
        {"22:30", "06:00", 6.5},    // before: 0
        {"13:30", "23:00", 1},      // before: 0,5
        {"20:15", "04:00", 6},      // before: 5,75
        {"18:30", "22:10", 1.0 / 6}, // before: 0
        {"23:00", "04:00", 5},
        {"23:45", "00:15", 0.5},
        {"03:00", "08:00", 2},
        {"08:00", "12:00", 0},
        {"08:00", "08:00", 0},      // no period
        {"", "07:00", 0},
        {"19:00", "", 0},
    };
    for (const Caso &c : casos)
        EXPECT_NEAR(HorasNoturnasPeriodo(c.entrada, c.saida), c.noturnas, 1e-9) << c.entrada << "-" << c.saida;
    EXPECT_THROW(HorasNoturnasPeriodo("25:00", "07:00"), EKelvaran);
}

// The night hours of a weekly schedule's day: each period's hours from 22:00
// to 05:00 and, when the day's work covers a night in full (from 22:00 or
// earlier to 05:00 or later, its break inside), the hours it works after
// that 05:00 (CLT art. 73 §5, TST Súmula 60 II). "antes": what the day held
// when every period stopped at 05:00.
TEST(HorasNoturnasDia, NoiteCumpridaPorInteiro)
{
    struct Caso { const char *e1, *s1, *e2, *s2; double noturnas, antes; };
    const Caso casos[] = {
        {"22:00", "06:00", "", "", 8, 7},
        {"19:00", "07:00", "", "", 9, 7},
        {"21:45", "06:15", "", "", 8.25, 7},
        {"22:00", "02:00", "03:00", "06:00", 7, 6},  // a break inside the night
        {"20:00", "23:00", "23:30", "07:30", 9, 6.5},
        {"22:00", "05:00", "", "", 7, 7},            // nothing after 05:00
        {"20:00", "05:00", "", "", 7, 7},
        {"16:00", "04:00", "", "", 6, 6},            // the night not reached to its end
        // the night not begun by 22:00: not worked in full
        {"22:30", "06:00", "", "", 6.5, 6.5},
        {"23:00", "07:00", "", "", 6, 6},
        {"00:00", "03:00", "04:00", "07:00", 4, 4},
        {"03:00", "08:00", "", "", 2, 2},
        {"23:45", "00:15", "", "", 0.5, 0.5},
        // days in the day or the evening
        {"08:00", "12:00", "13:00", "17:00", 0, 0},
        {"06:00", "12:00", "18:00", "23:00", 1, 1},
        {"14:00", "18:00", "19:00", "23:30", 1.5, 1.5},
        {"18:30", "22:10", "", "", 1.0 / 6, 1.0 / 6},
        {"08:00", "08:00", "", "", 0, 0},            // no period
        {"", "", "22:00", "06:00", 8, 7},            // the second period alone
        {"07:00", "", "", "", 0, 0},
        {"", "", "", "", 0, 0},
    };
    for (const Caso &c : casos) {
        const QString dia = QStringList{c.e1, c.s1, c.e2, c.s2}.join(';');
        EXPECT_NEAR(HorasNoturnasDia(c.e1, c.s1, c.e2, c.s2), c.noturnas, 1e-9) << dia.toStdString();
        EXPECT_NEAR(HorasNoturnasPeriodo(c.e1, c.s1) + HorasNoturnasPeriodo(c.e2, c.s2), c.antes, 1e-9)
            << dia.toStdString();
    }
    EXPECT_THROW(HorasNoturnasDia("22:00", "06:00", "07:00", "25:00"), EKelvaran);
}

// The clock hours a premium is due on, from the schedule's monthly hours,
// those of the month's days and those lost to absences: a weekly schedule
// by the share not lost (two decimals), a 12x36 one by the hours of its
// shifts less those missed.
TEST(HorasNoturnasDevidas, SemanalEDozePorTrintaESeis)
{
    struct Caso { bool escala1236; double contratuais, realizaveis, naoRealizadas, devidas; };
    const Caso casos[] = {
        // 2 night hours on 5 weekdays: 50 a month; 44 in the month, 4 lost
        {false, 50, 44, 4, 45.5},
        {false, 50, 44, 44, 0}, // every night lost: nothing
        {false, 0, 44, 4, 0},
        {false, 50, 0, 0, 0},
        {false, 105, 105, 7, 97.65}, // the share 0,93 of the weekly reading
        // 7 night hours a shift: 105 a month of 30 days
        {true, 105, 105, 0, 105},   // 15 shifts
        {true, 105, 112, 0, 112},   // 16 shifts in a month of 31 days
        {true, 105, 98, 0, 98},     // 14 in February
        {true, 105, 105, 7, 98},    // one shift missed
        {true, 105, 105, 105, 0},
        {true, 0, 105, 0, 0},       // a schedule without night hours
    };
    for (const Caso &c : casos) {
        THorasNoturnasJornada h;
        h.Escala1236 = c.escala1236;
        h.Contratuais = c.contratuais;
        h.Realizaveis = c.realizaveis;
        h.NaoRealizadas = c.naoRealizadas;
        EXPECT_DOUBLE_EQ(h.Devidas(), c.devidas)
            << c.escala1236 << " " << c.contratuais << " " << c.realizaveis << " " << c.naoRealizadas;
    }
}

class JornadaNoturna : public TesteDoisMotores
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
    void Dia(int matricula, const QString &dia, const QString &horario)
    {
        dm().ComandoExec("insert into Jornada (Matricula, Dia_Semana, Horario) values (?, ?, ?)",
                         {matricula, dia, horario});
    }
    void Semana(int matricula, const QString &horario)
    {
        for (int d = 1; d <= 7; ++d) {
            QString nome;
            NomeDiaSemana(d, nome);
            Dia(matricula, nome, horario);
        }
    }
    void Falta(int matricula, const QDate &data)
    {
        dm().ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada) values (?, ?, null)", {matricula, data});
    }
    // Employee 2 works 23:00-04:00 from Monday to Friday; employee 9 a 12x36
    // shift of 19:00-07:00 from a Sunday.
    void NoiteSemanalEEscala()
    {
        for (int d = 2; d <= 6; ++d) {
            QString nome;
            NomeDiaSemana(d, nome);
            Dia(2, nome, "23:00;04:00;;");
        }
        Dia(2, "Domingo", ";;;");
        Dia(2, QStringLiteral("Sábado"), ";;;");
        Dia(9, "Domingo", "19:00;07:00;00:00;00:00");
    }
};

TEST_P(JornadaNoturna, HorasNoturnasDoDia)
{
    struct Caso { const char *horario; double noturnas; };
    // each period's hours from 22:00 to 05:00, and the hours after 05:00 of
    // a night worked in full (HorasNoturnasDia)
    const Caso casos[] = {
        {"08:00;12:00;13:00;17:00", 0},
        {"18:00;23:00;;", 1},
        {"18:30;23:00;;", 1},     // before: 0,5, counted from 22:30
        {"23:00;04:00;;", 5},
        {"23:00;07:00;;", 6},     // begun after 22:00: nothing after 05:00
        {"22:00;06:00;;", 8},     // before: 7, then 0
        {"19:00;07:00;;", 9},     // before: 7
        {"20:00;05:00;;", 7},     // before: 0
        {"00:00;03:00;04:00;07:00", 4},
        {"14:00;18:00;19:00;23:30", 1.5},
        {"06:00;12:00;18:00;23:00", 1}, // before: 0, a day begun before 11:00
        {"14:00;18:00;;", 0},
        {"18:30;22:10;;", 1.0 / 6}, // before: 0
        {";;;", 0},
        {"", 0},
        {"07:00;;;", 0},
    };
    for (const Caso &c : casos) {
        dm().ComandoExec("delete from Jornada");
        Dia(5, "Segunda", c.horario);
        EXPECT_NEAR(HorasNoturnasDiaJornada(dm(), "5", "Segunda"), c.noturnas, 1e-9) << c.horario;
    }
    EXPECT_DOUBLE_EQ(HorasNoturnasDiaJornada(dm(), "5", "Terça"), 0);
}

TEST_P(JornadaNoturna, HorasMensaisDaSemana)
{
    Semana(1, "08:00;12:00;13:00;17:00");
    Semana(2, "18:00;23:00;;");
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada(dm(), "1"), 0);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada(dm(), "2"), 35);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada(dm(), "3"), 0);
    // April 2024 has 30 days
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "2", "2024", "4"), 30);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "2", "2024", "2"), 29);
    Falta(2, QDate(2024, 4, 1));
    Falta(2, QDate(2024, 4, 30));
    Falta(2, QDate(2024, 5, 1));
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasMes(dm(), "2", "2024", "4"), 2);
    // the range leaves its last day out of the schedule days
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaPeriodo(dm(), "2", QDate(2024, 4, 1), QDate(2024, 4, 11)), 10);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasPeriodo(dm(), "2", QDate(2024, 4, 30), QDate(2024, 5, 1)), 2);
}

TEST_P(JornadaNoturna, HorasSoNosDiasDaSemanaComJornada)
{
    // one night hour on Saturdays only, the week stored as the weekly
    // schedule's screen stores it: seven rows (a single row is a 12x36 shift)
    Semana(4, ";;;");
    dm().ComandoExec("update Jornada set Horario = '22:00;23:00;;' where Matricula = 4 and Dia_Semana = ?",
                     {QStringLiteral("Sábado")});
    // March 2024 has five Saturdays
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "4", "2024", "3"), 5);
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada(dm(), "4"), 5);
    Falta(4, QDate(2024, 3, 2)); // a Saturday
    Falta(4, QDate(2024, 3, 4)); // a Monday: no night hours
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasMes(dm(), "4", "2024", "3"), 1);
}

TEST_P(JornadaNoturna, AdicionalDaJornada)
{
    // 40 weekly hours: 200 monthly; 2000 / 200 = 10 an hour
    kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 1), 2000);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 40 where Matricula = 2");
    Semana(2, "18:00;23:00;;");
    // no absences: 35 x 8/7 = 40 hours, 40 x 0.2 x 10 = 80
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "2", "2024", "4"), "40;80");
    // two of 30 night hours lost: P = 0.93; 35 x 0.93 = 32.55; x 8/7 = 37.2
    Falta(2, QDate(2024, 4, 1));
    Falta(2, QDate(2024, 4, 2));
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "2", "2024", "4"), "37,2;74,4");
    // a range of 10 days: H = 35 x 10 / 30 = 11.67; M = 10, F = 2: P = 0.8;
    // 11.67 x 0.8 = 9.34; x 8/7 = 10.67; x 0.2 x 10 = 21.34
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), "2", QDate(2024, 4, 1), QDate(2024, 4, 11)),
              "10,67;21,34");
}

TEST_P(JornadaNoturna, SemHorasNoturnasNaoLeFaltas)
{
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 1), 2000);
    Semana(1, "08:00;12:00;13:00;17:00");
    // without the absence table a read would fail: the answer comes first
    dm().ComandoExec("drop table Reg_Falt");
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "1", "2024", "4"), "0;0");
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), "1", QDate(2024, 4, 1), QDate(2024, 5, 1)), "0;0");
}

// The night premium of a 12x36 schedule through the routines that the salary
// run and the night-premium register share. R$ 2.800,00 for 36 hours a week
// (180 a month): 15,56 an hour. A shift every other day, from the admission
// on 02/01/2024 through every month (November 2026 from the 1st, October
// and February from the 2nd), unless the month's stored time records lay its
// days out otherwise; holidays are shifts like any other (November 2026: 02,
// 15 and 20/11). 19:00-07:00 holds 7 night hours (22:00-05:00).
TEST_P(JornadaNoturna, Escala1236)
{
    kvtest::Empregado(dm(), 9, 1, QDate(2024, 1, 2), 2800);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 36 where Matricula = 9");
    struct Caso
    {
        const char *caso, *entrada, *saida;
        int ano, mes;
        int primeiroTurno;  // day of the month's first shift in the stored time records; 0: none stored
        QList<int> faltas;  // days of the month with an absence
        double mensais, mes_, faltas_;
        const char *adicional;
    } casos[] = {
        {"novembro: 15 turnos, 01 a 29, com os feriados", "19:00", "07:00", 2026, 11, 0, {}, 105, 105, 0,
         "120;373,44"},
        {"os feriados 02 e 20/11 caem na folga quando o mês começa no dia 2", "19:00", "07:00", 2026, 11, 2, {}, 105,
         105, 0, "120;373,44"},
        // the alternation of the months before: 15 shifts, 02 to 30 (it
        // restarted on the 1st: 16 shifts, "128;398,34")
        {"outubro: 15 turnos a partir do dia 2", "19:00", "07:00", 2026, 10, 0, {}, 105, 105, 0, "120;373,44"},
        {"outubro gravado a partir do dia 1: 16 turnos", "19:00", "07:00", 2026, 10, 1, {}, 105, 112, 0,
         "128;398,34"},
        {"fevereiro: 14 turnos", "19:00", "07:00", 2026, 2, 0, {}, 105, 98, 0, "112;348,54"},
        {"uma falta num turno e outra na folga", "19:00", "07:00", 2026, 11, 0, {3, 4}, 105, 105, 7, "112;348,54"},
        {"17:00 às 05:00", "17:00", "05:00", 2026, 11, 0, {}, 105, 105, 0, "120;373,44"},
        {"22:00 às 10:00", "22:00", "10:00", 2026, 11, 0, {}, 105, 105, 0, "120;373,44"},
        {"16:00 às 04:00: 6 horas noturnas", "16:00", "04:00", 2026, 11, 0, {}, 90, 90, 0, "102,86;320,1"},
        {"07:00 às 19:00: nenhuma hora noturna", "07:00", "19:00", 2026, 11, 0, {}, 0, 0, 0, "0;0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        dm().ComandoExec("delete from Jornada");
        dm().ComandoExec("delete from Ponto");
        dm().ComandoExec("delete from Reg_Falt");
        Dia(9, "Domingo", QStringLiteral("%1;%2;00:00;00:00").arg(c.entrada, c.saida));
        if (c.primeiroTurno > 0) {
            const QDate primeiro(c.ano, c.mes, 1);
            for (QDate d = primeiro; d.month() == c.mes; d = d.addDays(1))
                dm().ComandoExec("insert into Ponto (Matricula, Data, Ocorrencia) values (9, ?, ?)",
                                 {d, (d.day() - c.primeiroTurno) % 2 ? QVariant("Folga") : QVariant()});
        }
        for (int dia : c.faltas)
            Falta(9, QDate(c.ano, c.mes, dia));
        const QString ano = QString::number(c.ano), mes = QString::number(c.mes);
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornada(dm(), "9"), c.mensais);
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "9", ano, mes), c.mes_);
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasFaltasMes(dm(), "9", ano, mes), c.faltas_);
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "9", ano, mes), c.adicional);
    }
    // a range (the month of a termination): the shifts of 01 to 15/11, eight
    dm().ComandoExec("delete from Jornada");
    dm().ComandoExec("delete from Ponto");
    dm().ComandoExec("delete from Reg_Falt");
    Dia(9, "Domingo", "19:00;07:00;00:00;00:00");
    EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaPeriodo(dm(), "9", QDate(2026, 11, 1), QDate(2026, 11, 16)), 56);
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), "9", QDate(2026, 11, 1), QDate(2026, 11, 16)),
              "64;199,17");
}

// A 12x36 schedule alternates across months: its shift days run on from the
// first shift, the admission on Friday 02/01/2026, as the employee works them
// (the day after a shift rests), not from the 1st of each month. The
// shifts of 2026 and each month's first: May and December have 15 (they
// started on the 1st: 16), August's first is the 2nd. A month's stored time
// records hold where the user laid them out (June typed from the 2nd), and
// the next month carries on from them (July: 02 to 30, 15, not 16).
TEST_P(JornadaNoturna, Escala1236DeUmMesParaOOutro)
{
    kvtest::Empregado(dm(), 9, 1, QDate(2026, 1, 2), 2700);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 36 where Matricula = 9");
    Dia(9, "Domingo", "19:00;07:00;00:00;00:00");
    const struct
    {
        int mes, turnos, primeiro;
    } meses[] = {{1, 15, 2},  {2, 14, 1},  {3, 16, 1},  {4, 15, 2},  {5, 15, 2},  {6, 15, 1},
                 {7, 16, 1},  {8, 15, 2},  {9, 15, 1},  {10, 16, 1}, {11, 15, 2}, {12, 15, 2}};
    TTurnosEscala1236 turnos(dm(), "9");
    for (const auto &m : meses) {
        SCOPED_TRACE(m.mes);
        const QString mes = QString::number(m.mes);
        EXPECT_EQ(turnos.PrimeiroTurnoMes(QDate(2026, m.mes, 1)), QDate(2026, m.mes, m.primeiro));
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "9", "2026", mes), 7.0 * m.turnos);
    }
    // 15 shifts: 105 hours, 120 reduced ones at 15,00 x 20 %
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "9", "2026", "5"), "120;360");
    EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "9", "2026", "12"), "120;360");

    // June laid out from the 2nd on the time records
    for (QDate d(2026, 6, 1); d.month() == 6; d = d.addDays(1))
        dm().ComandoExec("insert into Ponto (Matricula, Data, Ocorrencia) values (9, ?, ?)",
                         {d, d.day() % 2 ? QVariant("Folga") : QVariant()});
    const struct
    {
        int mes;
        double horas;
        QDate primeiro;
    } depois[] = {{6, 105, QDate(2026, 6, 2)}, {7, 105, QDate(2026, 7, 2)}, {5, 105, QDate(2026, 5, 2)}};
    for (const auto &m : depois) {
        SCOPED_TRACE(m.mes);
        EXPECT_DOUBLE_EQ(CalculaHorasNoturnasJornadaMes(dm(), "9", "2026", QString::number(m.mes)), m.horas);
        EXPECT_EQ(TTurnosEscala1236(dm(), "9").PrimeiroTurnoMes(QDate(2026, m.mes, 1)), m.primeiro);
    }
}

// The automatic premium counts the nights of the days the employee works:
// a day of vacation or of a leave the salary run takes out of the salary
// (maternity, sick-leave aid, work accident, unpaid leave), or before the
// admission or after the termination, is paid by another title or not at
// all, like an absence. Each day once. November 2026 on two schedules: a
// weekly 23:00-04:00 Monday to Friday (5 night hours on 21 weekdays, 125 a
// month) at R$ 2.000,00 for 40 hours (10,00 an hour), and the 12x36 shift
// 19:00-07:00 (7 night hours on 15 shifts, 01 to 29) at R$ 2.800,00 for 36
// hours (15,56 an hour). Before, only the absences counted: every row but
// the absences' paid the whole month ("142,86;285,72" and "120;373,44"), the
// absences' "128,57;257,14" and "104;323,65".
TEST_P(JornadaNoturna, DiasSemTrabalhoNaoTemAdicional)
{
    kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 1), 2000);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 40 where Matricula = 2");
    kvtest::Empregado(dm(), 9, 1, QDate(2024, 1, 2), 2800);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 36 where Matricula = 9");
    const QDate nov(2026, 11, 1);
    const auto dia = [&](int d) { return QDate(2026, 11, d); };
    struct Caso
    {
        const char *caso;
        std::function<void(int)> registra;
        const char *semanal, *escala;
    } casos[] = {
        {"mês inteiro", [](int) {}, "142,86;285,72", "120;373,44"},
        // 15 weekdays and 10 shifts of vacation: 30 of 105 night hours left
        // (share 0,29 of 125); shifts 21 to 29
        {"férias de 01 a 20/11",
         [&](int m) { kvtest::FeriasLinha(dm(), m, 2026, 11, dia(1), dia(20), 20); }, "41,43;82,86", "40;124,48"},
        // registered for October: 13 weekdays and shifts 01 to 17 of November
        {"férias de 20/10 a 18/11",
         [&](int m) { kvtest::FeriasLinha(dm(), m, 2026, 10, QDate(2026, 10, 20), dia(18), 30); }, "54,29;108,58",
         "48;149,38"},
        // an absence on a vacation day counts once; one after it takes its night
        {"férias e faltas",
         [&](int m) {
             kvtest::FeriasLinha(dm(), m, 2026, 11, dia(1), dia(20), 20);
             kvtest::Falta(dm(), m, dia(3));
             kvtest::Falta(dm(), m, dia(23));
         },
         "34,29;68,58", "32;99,58"},
        {"licença-maternidade a partir de 16/11",
         [&](int m) { kvtest::LicencaMaternidade(dm(), m, dia(16), QDate(2027, 3, 15), 120); }, "68,57;137,14",
         "64;199,17"},
        {"auxílio-doença de 10 a 19/11", [&](int m) { kvtest::AuxilioDoenca(dm(), m, dia(10), dia(19)); },
         "88,57;177,14", "80;248,96"},
        {"licença não remunerada de 01 a 10/11", [&](int m) { kvtest::Licenca(dm(), m, "21", dia(1), dia(10)); },
         "95,71;191,42", "80;248,96"},
        {"acidente de trabalho de 01 a 10/11", [&](int m) { kvtest::Licenca(dm(), m, "01", dia(1), dia(10)); },
         "95,71;191,42", "80;248,96"},
        // the salary pays a paid leave's days, as days of work
        {"licença remunerada de 01 a 10/11", [&](int m) { kvtest::Licenca(dm(), m, "16", dia(1), dia(10)); },
         "142,86;285,72", "120;373,44"},
        // the admission is the first shift: 16 to 30/11, eight (the month's
        // alternation from the 1st left 7, 17 to 29, "56;174,27")
        {"admissão em 16/11",
         [&](int m) { dm().ComandoExec("update Empregad set Dt_Admissao = ? where Matricula = ?", {dia(16), m}); },
         "74,29;148,58", "64;199,17"},
        {"rescisão em 15/11", [&](int m) { kvtest::RescisaoLinha(dm(), m, dia(15), 0, 0, 0, 0); }, "68,57;137,14",
         "64;199,17"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char *tabela : {"Jornada", "Reg_Falt", "Ferias", "Lic_Mat", "A_Doenca", "Licenca", "Rescisao"})
            dm().ComandoExec(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        dm().ComandoExec("update Empregad set Dt_Admissao = ? where Matricula = 2", {QDate(2020, 1, 1)});
        dm().ComandoExec("update Empregad set Dt_Admissao = ? where Matricula = 9", {QDate(2024, 1, 2)});
        NoiteSemanalEEscala();
        c.registra(2);
        c.registra(9);
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "2", "2026", "11"), c.semanal);
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaMes(dm(), "9", "2026", "11"), c.escala);
        // the whole month as a range: the same days (a termination's range
        // ends on its own date, the stored one aside)
        if (QLatin1String(c.caso) != QLatin1String("rescisão em 15/11"))
            EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), "9", nov, QDate(2026, 12, 1)), c.escala);
    }
}

// A range leaves out its last date: a termination's month is read up to the
// day after the termination, so that its last day worked counts (before, the
// termination passed its own date and that day's night was lost). The days
// not worked are those of the range: an absence on the day after it takes
// nothing away, and a termination stored on an earlier date (the one being
// computed again) cuts nothing.
TEST_P(JornadaNoturna, PeriodoAteODiaDaRescisao)
{
    kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 1), 2000);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 40 where Matricula = 2");
    kvtest::Empregado(dm(), 9, 1, QDate(2024, 1, 2), 2800);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 36 where Matricula = 9");
    NoiteSemanalEEscala();
    struct Caso { int matricula; int fim; const char *ate, *depois; } casos[] = {
        // Friday 13/11: 10 weekdays, 125 x 13 / 30 = 54,17 hours (before, to
        // the 12th: 9 weekdays, 50 hours)
        {2, 13, "57,14;114,28", "61,91;123,82"},
        // Sunday 15/11, a shift: 8 shifts (before: 7)
        {9, 15, "56;174,27", "64;199,17"},
        // Saturday 14/11, a rest day: 7 shifts either way
        {9, 14, "56;174,27", "56;174,27"},
        // Sunday 29/11, the month's last shift: 15 (before: 14)
        {9, 29, "112;348,54", "120;373,44"},
    };
    for (const Caso &c : casos) {
        const QString mat = QString::number(c.matricula);
        const QDate ini(2026, 11, 1), fim(2026, 11, c.fim);
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), mat, ini, fim), c.ate)
            << mat.toStdString() << " " << c.fim;
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), mat, ini, fim.addDays(1)), c.depois)
            << mat.toStdString() << " " << c.fim;
        Falta(c.matricula, fim.addDays(1));
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), mat, ini, fim.addDays(1)), c.depois)
            << mat.toStdString() << " " << c.fim << " com falta no dia seguinte";
        kvtest::RescisaoLinha(dm(), c.matricula, QDate(2026, 11, 10), 0, 0, 0, 0);
        EXPECT_EQ(CalculaAdicionalNoturnoJornadaPeriodo(dm(), mat, ini, fim.addDays(1)), c.depois)
            << mat.toStdString() << " " << c.fim << " com rescisão gravada em 10/11";
        dm().ComandoExec("delete from Reg_Falt");
        dm().ComandoExec("delete from Rescisao");
    }
}

// The night premium a month pays, one answer for the salary run and the
// termination: the schedule's with the automatic premium asked for, the
// register's otherwise, and a register row of the month beside the
// schedule's premium refused, naming it. November 2026; a weekly night
// 22:00-06:00 Monday to Friday at R$ 2.870,00 for 40 hours (14,35 an hour:
// 40 night hours a week, 200 a month, 228,57 reduced ones; before, 22:00 to
// 05:00 alone: 175, "200;574"), a 12x36 shift 19:00-07:00 at R$ 2.800,00
// for 36 hours (15 shifts of 7 night hours: its pay compensates the hours
// after 05:00), and a day schedule without night hours.
TEST_P(JornadaNoturna, AdicionalDoMesDaJornadaOuDoRegistro)
{
    kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 1), 2870);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 40 where Matricula = 2");
    for (int d = 2; d <= 6; ++d) {
        QString nome;
        NomeDiaSemana(d, nome);
        Dia(2, nome, "22:00;06:00;;");
    }
    Dia(2, "Domingo", ";;;");
    Dia(2, QStringLiteral("Sábado"), ";;;");
    kvtest::Empregado(dm(), 9, 1, QDate(2024, 1, 2), 2800);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 36 where Matricula = 9");
    Dia(9, "Domingo", "19:00;07:00;00:00;00:00");
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 1), 2200);
    Semana(1, "08:00;12:00;13:00;17:00");

    const QDate rescisao(2026, 11, 13);  // a Friday
    struct Caso
    {
        const char *caso;
        int matricula;
        bool automatico, registro, rescisao;
        double horas, valor, dsr;  // when not refused
        bool recusado;
    } casos[] = {
        {"semanal, automático", 2, true, false, false, 228.57, 656.00, 0, false},
        {"semanal, sem o automático nem registro", 2, false, false, false, 0, 0, 0, false},
        {"semanal, o registro sem o automático", 2, false, true, false, 1.14, 3.27, 0.97, false},
        {"semanal, o registro com o automático", 2, true, true, false, 0, 0, 0, true},
        {"12x36, automático", 9, true, false, false, 120, 373.44, 0, false},
        {"12x36, o registro com o automático", 9, true, true, false, 0, 0, 0, true},
        {"jornada diurna, o registro com o automático", 1, true, true, false, 1.14, 3.27, 0.97, false},
        // 1 to 13/11: 200 x 13 / 30 = 86,67 hours, 99,05 reduced ones
        {"rescisão, semanal, automático", 2, true, false, true, 99.05, 284.27, 0, false},
        {"rescisão, semanal, o registro sem o automático", 2, false, true, true, 1.14, 3.27, 0.97, false},
        {"rescisão, semanal, o registro com o automático", 2, true, true, true, 0, 0, 0, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        dm().ComandoExec("delete from Ad_Noturno");
        if (c.registro)
            kvtest::AdNoturnoLinha(dm(), c.matricula, 2026, 11, 1, 1.14, 20, 3.27, 0.97);
        const QString mat = QString::number(c.matricula);
        const auto calcula = [&] {
            return c.rescisao ? AdicionalNoturnoRescisao(dm(), mat, rescisao, c.automatico)
                              : AdicionalNoturnoMes(dm(), mat, "2026", "11", c.automatico);
        };
        if (c.recusado) {
            try {
                calcula();
                ADD_FAILURE() << "sem recusa";
            } catch (const EKelvaran &e) {
                EXPECT_TRUE(e.Mensagem().startsWith(
                    QStringLiteral("O adicional noturno de 11/2026 está lançado em Registros › Adicional Noturno")))
                    << e.Mensagem().toStdString();
                EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("\"Calcular adicional noturno automaticamente\"")))
                    << e.Mensagem().toStdString();
            }
            continue;
        }
        const TRegAdNoturno a = calcula();
        EXPECT_DOUBLE_EQ(a.QtHorasNoturnas, c.horas);
        EXPECT_DOUBLE_EQ(a.VrAdicional, c.valor);
        EXPECT_DOUBLE_EQ(a.VrReflexoDSR, c.dsr);
    }
}

KV_INSTANCIA_DOIS_MOTORES(JornadaNoturna);

} // namespace
