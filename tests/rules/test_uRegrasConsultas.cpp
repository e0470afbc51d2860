// The monthly lookups: vacation pay falling in a month, the INSS base of a
// month, lateness hours, dependants, schedule kinds, a date pushed by sick
// leave and the stability left after a work accident.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasConsultas.h"

using kvtest::TesteDoisMotores;

namespace {

class Consultas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
};

TEST_P(Consultas, BaseINSSDoMes)
{
    kvtest::Empregado(dm(), 7, 1, QDate(2024, 1, 2), 2000);
    kvtest::SalarioProcessado(dm(), 7, 2025, 3, 112.5, 160, 0, 1500);
    kvtest::SalarioProcessado(dm(), 7, 2025, 4, 112.5, 160, 0, 0);
    struct
    {
        const char *mes;
        double base;
    } casos[] = {{"3", 1500}, {"4", 2000}, {"5", 2000}};
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(RecuperaBaseINSSSalario(dm(), "7", "2025", c.mes), c.base) << "mês " << c.mes;
    EXPECT_DOUBLE_EQ(RecuperaBaseINSSSalario(dm(), "99", "2025", "3"), 0);
}

class FeriasNoMes : public Consultas
{
protected:
    void SetUp() override
    {
        Consultas::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // 30 days from 16/03 to 14/04, registered for March
        kvtest::FeriasLinha(dm(), 7, 2025, 3, QDate(2025, 3, 16), QDate(2025, 4, 14), 30);
        dm().ComandoExec("update Ferias set Salario_Ferias = 3000, Adicional = 1000, Abono_Pec = 600, "
                         "Vr_Adicional_Abono = 200, Vlr_INSS_Emp = 300 where Matricula = 7 and Mes = 3");
        // a whole June, with overtime
        kvtest::FeriasLinha(dm(), 7, 2025, 6, QDate(2025, 6, 1), QDate(2025, 6, 30), 30);
        dm().ComandoExec("update Ferias set Salario_Ferias = 3000, Hora_Extra_Diurna = 100, "
                         "DSR_Hora_Extra_Diurna = 20, Repouso = 30, Adicional = 1050 "
                         "where Matricula = 7 and Mes = 6");
    }
};

TEST_P(FeriasNoMes, SalarioEAdicionalProporcionais)
{
    struct
    {
        const char *mes;
        double salario, adicional;
    } casos[] = {
        {"3", 1600, 533.33}, // 16 of 30 days, registered for the month
        {"4", 1400, 466.67}, // the 14 days of the vacation ending in April
        {"5", 0, 0},
        {"6", 3150, 1050}, // wholly in the month: salary, rest and overtime with DSR
    };
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(RecuperaSalarioFeriasMes(dm(), "7", "2025", c.mes), c.salario) << "mês " << c.mes;
        EXPECT_DOUBLE_EQ(RecuperaAdicionalFeriasMes(dm(), "7", "2025", c.mes), c.adicional) << "mês " << c.mes;
    }
}

TEST_P(FeriasNoMes, LinhaSemDiasGozadosNaoDivide)
{
    // every day sold: nothing to prorate, and no division by zero
    dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, Qt_Prevista, "
                     "Qt_Concedida, Qt_Convertida, Salario_Ferias, Adicional) values (7, 2025, 3, 2, ?, ?, 10, 10, 10, "
                     "999, 333)",
                     {QDate(2025, 3, 1), QDate(2025, 3, 10)});
    EXPECT_DOUBLE_EQ(RecuperaSalarioFeriasMes(dm(), "7", "2025", "3"), 1600);
    EXPECT_DOUBLE_EQ(RecuperaAdicionalFeriasMes(dm(), "7", "2025", "3"), 533.33);
}

TEST_P(FeriasNoMes, ValoresDoMesEmTexto)
{
    struct
    {
        const char *mes, *esperado;
    } casos[] = {
        {"3", "1600;533,33;320;106,67;16;160"},
        {"4", "1400;466,67;280;93,33;14;140"},
        {"5", "0;0;0;0;0;0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RecuperaFeriasMes(dm(), "7", "2025", c.mes), c.esperado) << "mês " << c.mes;
}

TEST_P(FeriasNoMes, DiasConcedidos)
{
    EXPECT_EQ(RecuperaQtFeriasConcedidas(dm(), "7", "2025", "3"), "30;0");
    EXPECT_EQ(RecuperaQtFeriasConcedidas(dm(), "7", "2025", "4"), "30;0");
    EXPECT_EQ(RecuperaQtFeriasConcedidas(dm(), "7", "2025", "5"), "0;0");

    kvtest::FeriasPeriodo(dm(), 8, 1, QDate(2023, 3, 1), 0, 30, 20, 0);
    kvtest::FeriasPeriodo(dm(), 8, 2, QDate(2023, 3, 1), 0, 30, 10, 0);
    EXPECT_EQ(CalculaFeriasConcedidas(dm(), "8", QDate(2023, 3, 1)), 30);
    EXPECT_EQ(CalculaFeriasConcedidas(dm(), "8", QDate(2024, 3, 1)), 0);
}

TEST_P(Consultas, HorasDeAtraso)
{
    struct
    {
        QDate dia;
        QVariant justificada;
        double minutos, horas;
    } linhas[] = {
        {QDate(2025, 3, 3), QVariant(), 90, 1.5},
        {QDate(2025, 3, 4), QString("S"), 120, 2},  // justified
        {QDate(2025, 3, 5), QString(" "), 30, 0.5}, // a blank is no justification
        {QDate(2025, 3, 6), QVariant(), 0, 8},      // a whole day's absence, not lateness
        {QDate(2025, 4, 1), QVariant(), 60, 1},     // outside the range
    };
    for (const auto &l : linhas)
        dm().ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada, Qt_Minutos, Qt_Horas) "
                         "values (7, ?, ?, ?, ?)",
                         {l.dia, l.justificada, l.minutos, l.horas});
    EXPECT_DOUBLE_EQ(VerificaHorasAtraso(dm(), "7", QDate(2025, 3, 1), QDate(2025, 3, 31)), 2);
    EXPECT_DOUBLE_EQ(VerificaHorasAtraso(dm(), "7", QDate(2025, 5, 1), QDate(2025, 5, 31)), 0);
}

TEST_P(Consultas, CargaHorariaSemanal)
{
    kvtest::Empregado(dm(), 7, 1, QDate(2024, 1, 2), 2000);
    kvtest::Empregado(dm(), 8, 1, QDate(2024, 1, 2), 2000);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 40 where Matricula = 7");
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 0 where Matricula = 8");
    EXPECT_DOUBLE_EQ(RecuperaCargaHoraria(dm(), "7"), 40);
    EXPECT_DOUBLE_EQ(RecuperaCargaHoraria(dm(), "8"), 44);
    EXPECT_DOUBLE_EQ(RecuperaCargaHoraria(dm(), "99"), 44);
}

TEST_P(Consultas, DependentesDoMes)
{
    const QDate nenhuma;
    kvtest::Empregado(dm(), 7, 1, QDate(2024, 1, 2), 2000);
    kvtest::DependenteLinha(dm(), 7, 1, "S", nenhuma, "S", QDate(2025, 2, 28));
    kvtest::DependenteLinha(dm(), 7, 2, "S", QDate(2025, 2, 28), "S", nenhuma); // IR limit ended last month
    kvtest::DependenteLinha(dm(), 7, 3, "S", QDate(2025, 3, 1), "N", nenhuma);
    kvtest::DependenteLinha(dm(), 7, 4, "N", nenhuma, "S", QDate(2025, 12, 31));
    EXPECT_EQ(RecuperaDependentesIR(dm(), "7", "2025", "3"), 2);
    EXPECT_EQ(RecuperaDependentesSF(dm(), "7", "2025", "3"), 2);
    EXPECT_EQ(RecuperaDependentesSF(dm(), "7", "2025", "2"), 3);

    // none counting: income tax falls back to the employee's own count
    kvtest::Empregado(dm(), 8, 1, QDate(2024, 1, 2), 2000);
    dm().ComandoExec("update Empregad set Dep_IR = 3 where Matricula = 8");
    kvtest::DependenteLinha(dm(), 8, 1, "S", QDate(2025, 2, 28), "N", nenhuma);
    EXPECT_EQ(RecuperaDependentesIR(dm(), "8", "2025", "3"), 3);
    EXPECT_EQ(RecuperaDependentesSF(dm(), "8", "2025", "3"), 0);
    EXPECT_EQ(RecuperaDependentesIR(dm(), "99", "2025", "3"), 0);
}

TEST_P(Consultas, TiposDeJornada)
{
    kvtest::JornadaDia(dm(), 7, "Segunda", "");
    kvtest::JornadaDia(dm(), 7, "Terça", ";;;");
    kvtest::JornadaDia(dm(), 7, "Sábado", "08:00;12:00;;");
    for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"})
        kvtest::JornadaDia(dm(), 8, dia, ";;;");
    kvtest::JornadaDia(dm(), 10, "Domingo", "07:00;19:00");
    struct
    {
        const char *matricula;
        bool semanal, doze36;
    } casos[] = {{"7", true, false}, {"8", false, false}, {"9", false, false},
                 // the single 12x36 row, kept under Sunday, has a first time too
                 {"10", true, true}};
    for (const auto &c : casos) {
        EXPECT_EQ(VerificaJornada(dm(), c.matricula), c.semanal) << c.matricula;
        EXPECT_EQ(VerificaJornada1236(dm(), c.matricula), c.doze36) << c.matricula;
    }
}

TEST_P(Consultas, DataProrrogadaPeloAuxilioDoenca)
{
    kvtest::AuxilioDoenca(dm(), 7, QDate(2025, 3, 1), QDate(2025, 3, 10));
    kvtest::AuxilioDoenca(dm(), 7, QDate(2025, 3, 15), QDate(2025, 3, 24)); // starts within the 10 days pushed
    kvtest::AuxilioDoenca(dm(), 8, QDate(2025, 3, 1), QDate(2025, 3, 10));
    kvtest::AuxilioDoenca(dm(), 8, QDate(2025, 3, 25), QDate(2025, 4, 3)); // starts after the pushed date
    kvtest::AuxilioDoenca(dm(), 9, QDate(2025, 3, 20), QDate(2025, 3, 29)); // none started by the date
    struct
    {
        const char *matricula, *esperado;
    } casos[] = {{"7", "30/03/2025"}, {"8", "20/03/2025"}, {"9", "10/03/2025"}, {"10", "10/03/2025"}};
    for (const auto &c : casos)
        EXPECT_EQ(ProrrogaDataAuxilioDoenca(dm(), c.matricula, QDate(2025, 3, 10)), c.esperado) << c.matricula;
}

TEST_P(Consultas, EstabilidadeAposAcidente)
{
    kvtest::Licenca(dm(), 7, "01", QDate(2023, 11, 1), QDate(2024, 1, 31));
    kvtest::Licenca(dm(), 7, "16", QDate(2024, 6, 1), QDate(2024, 12, 31)); // not an accident
    struct
    {
        const char *matricula, *data;
        int dias;
    } casos[] = {
        // the days after the date: the date is paid as salary
        {"7", "30/01/2025", 1}, {"7", "31/01/2025", 0}, {"7", "01/02/2025", 0}, {"7", "01/02/2024", 365},
        {"8", "31/01/2025", 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalculaDiasEstabilidadeAcidente(dm(), c.matricula, c.data), c.dias) << c.matricula << " " << c.data;
    EXPECT_THROW(CalculaDiasEstabilidadeAcidente(dm(), "7", "32/01/2025"), EKelvaran);
}

KV_INSTANCIA_DOIS_MOTORES(Consultas);
KV_INSTANCIA_DOIS_MOTORES(FeriasNoMes);

} // namespace
