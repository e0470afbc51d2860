// Lateness of a reckoned month: totals with and without tolerance, the
// launch of the lateness row on the month's last day and its removal.
#include "apuracaoFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "timesheet/uApuracaoHorasAtraso.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

// March 2024: the 4th is a Monday, the 31st (last day) a Sunday.
const QDate DIA(2024, 3, 4);
const QDate OUTRO_DIA(2024, 3, 5);
const QDate ULTIMO(2024, 3, 31);

class ApuracaoHorasAtraso : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::EmpregadoApuracao(dm(), 7);
        for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            kvtest::JornadaDia(dm(), 7, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
        kvtest::JornadaDia(dm(), 7, QString::fromUtf8("Sábado"), "");
        kvtest::JornadaDia(dm(), 7, QString::fromUtf8("Domingo"), "");
    }
    std::unique_ptr<TApuracaoHorasAtraso> Abre()
    {
        auto a = std::make_unique<TApuracaoHorasAtraso>(dm(), TEscala::Normal);
        EXPECT_EQ(a->VerificaEmpregado("7").Estado, TChecagemEmpregado::Aceito);
        TCampoMes campo;
        EXPECT_EQ(a->AbreMes("3", "2024", campo), QString());
        return a;
    }
    // "Justificada|Motivo|Ic_Repouso|Dt_Repouso|Qt_Minutos|Qt_Horas|Ic_DSR" of the rows of the day.
    QStringList Faltas(const QDate &data)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Justificada, Motivo, Ic_Repouso, Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR "
                                   "from Reg_Falt where Matricula = 7 and Data = ?",
                                   {data});
        while (q.next())
            r << QStringList{q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString(),
                             DataDeValor(q.value(3)).toString("dd/MM/yyyy"), QString::number(q.value(4).toDouble()),
                             QString::number(q.value(5).toDouble()), q.value(6).toString()}
                     .join('|');
        return r;
    }
};

struct TCasoAtraso
{
    const char *nome;
    // typed days: date, entry 1, exit 1, entry 2, exit 2
    std::vector<std::array<const char *, 5>> dias;
    double saldo;  // without tolerance
    double saldo2; // with tolerance
};

TEST_P(ApuracaoHorasAtraso, TotaisComESemTolerancia)
{
    const TCasoAtraso casos[] = {
        {"dez minutos no primeiro periodo", {{"04/03/2024", "08:10", "12:00", "13:00", "17:00"}}, -0.17, -0.17},
        {"quatro minutos tolerados", {{"04/03/2024", "08:04", "12:00", "13:00", "17:00"}}, -0.07, 0},
        {"um periodo tolerado e outro nao",
         {{"04/03/2024", "08:03", "12:00", "13:15", "17:00"}},
         -0.30,
         -0.30},
        {"mes com horas a mais", {{"04/03/2024", "08:10", "12:30", "13:00", "17:00"}}, 0.33, 0},
        {"horas no repouso reduzem o atraso",
         {{"04/03/2024", "09:00", "12:00", "13:00", "17:00"}, {"10/03/2024", "08:00", "08:30", "", ""}},
         -0.5,
         -0.5},
        // 10 minutes late one day, 10 minutes more on another (period 2 in
        // four decimals): the month is short by 0,0033 hour, no lateness
        {"resto abaixo de um centesimo",
         {{"04/03/2024", "08:10", "12:00", "13:00", "17:00"}, {"05/03/2024", "08:00", "12:00", "13:00", "17:10"}},
         -0.0033,
         0},
    };
    for (const TCasoAtraso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto a = Abre();
        const auto inicio = a->TotalizaHorasAtraso();
        EXPECT_DOUBLE_EQ(inicio.SaldoHoras, 0);
        EXPECT_DOUBLE_EQ(inicio.SaldoHoras2, 0);
        for (const auto &d : c.dias) {
            const QDate data = QDate::fromString(d[0], "dd/MM/yyyy");
            a->ApuraPeriodo1(data, d[1], d[2]);
            a->ApuraPeriodo2(data, d[3], d[4]);
        }
        const TTotaisAtraso t = a->TotalizaHorasAtraso();
        EXPECT_NEAR(t.SaldoHoras, c.saldo, 1e-9);
        EXPECT_NEAR(t.HoRealizadas - t.HoPrevistas, t.SaldoHoras, 1e-12);
        EXPECT_DOUBLE_EQ(t.SaldoHoras2, c.saldo2);
        EXPECT_DOUBLE_EQ(a->HorasAtraso(), -c.saldo2);
        EXPECT_EQ(a->LancaHorasAtraso(), c.saldo2 < 0);
        if (c.saldo2 < 0)
            EXPECT_EQ(Faltas(ULTIMO).size(), 1);
        else
            EXPECT_TRUE(Faltas(ULTIMO).isEmpty()) << Faltas(ULTIMO).join(';').toStdString();
        a->ExcluiHorasAtraso();
        EXPECT_TRUE(Faltas(ULTIMO).isEmpty());
    }
}

TEST_P(ApuracaoHorasAtraso, LancamentoEExclusaoDoAtraso)
{
    auto a = Abre();
    a->ApuraPeriodo1(DIA, "08:10", "12:00");
    EXPECT_DOUBLE_EQ(a->cdsData[a->Localiza(DIA)].HoRealizadas1, 3.83);
    ASSERT_TRUE(a->LancaHorasAtraso());
    // launching again replaces the row
    ASSERT_TRUE(a->LancaHorasAtraso());
    EXPECT_EQ(Faltas(ULTIMO), QStringList{"|Sem justificativa|N|31/03/2024|10.2|0.17|N"});
    // the payroll reads it as hours of lateness, never as a missed day
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt where Matricula = 7 and Qt_Minutos = 0"), 0);

    a->ExcluiHorasAtraso();
    EXPECT_TRUE(Faltas(ULTIMO).isEmpty());

    // deleting the month takes the launched row, its Ponto rows and only the pending time-bank rows
    a->GravaApuracao();
    ASSERT_TRUE(a->LancaHorasAtraso());
    for (const auto &[dia, situacao] : {std::pair{5, "Pendente"}, std::pair{6, "Compensado"}, std::pair{7, "Lançado"}})
        dm().ComandoExec("insert into BCO_HORAS (Matricula, Data, Situacao) values (7, ?, ?)",
                         {QDate(2024, 3, dia), QString::fromUtf8(situacao)});
    a->ExcluiApuracao();
    EXPECT_TRUE(Faltas(ULTIMO).isEmpty());
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7"), 0);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from BCO_HORAS where Matricula = 7"), 2);
    EXPECT_TRUE(a->cdsData.empty());
    EXPECT_DOUBLE_EQ(a->TotalizaHorasAtraso().SaldoHoras2, 0);
    EXPECT_FALSE(a->LancaHorasAtraso());
}

// A whole-day absence registered on the month's last day holds the key of
// the lateness row: the launch is refused and the deletions leave it.
TEST_P(ApuracaoHorasAtraso, FaltaNoUltimoDiaFica)
{
    dm().ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Ic_Repouso, Dt_Repouso, Qt_Minutos, "
                     "Qt_Horas, Ic_DSR) values (7, ?, null, 'Doença', 'S', ?, 0, 0, 'S')",
                     {ULTIMO, ULTIMO});
    auto a = Abre();
    a->ApuraPeriodo1(DIA, "08:10", "12:00");
    EXPECT_THROW(a->LancaHorasAtraso(), EKelvaran);
    a->ExcluiHorasAtraso();
    a->GravaApuracao();
    a->ExcluiApuracao();
    EXPECT_EQ(Faltas(ULTIMO), QStringList{"|Doença|S|31/03/2024|0|0|S"});
}

// The 12x36 month keeps its time-bank rows when deleted; saving writes no percentage.
TEST_P(ApuracaoHorasAtraso, Escala1236)
{
    dm().ComandoExec("delete from Jornada");
    kvtest::Jornada1236(dm(), 7, "07:00", "19:00");
    dm().ComandoExec("insert into BCO_HORAS (Matricula, Data, Situacao) values (7, ?, 'Pendente')", {DIA});
    auto a = std::make_unique<TApuracaoHorasAtraso>(dm(), TEscala::Escala1236);
    ASSERT_EQ(a->VerificaEmpregado("7").Estado, TChecagemEmpregado::Aceito);
    TCampoMes campo;
    ASSERT_EQ(a->AbreMes("3", "2024", campo), QString());
    a->DefinePrimeiroDiaTrabalho(QDate(2024, 3, 1));
    ASSERT_FALSE(a->cdsData.empty());
    EXPECT_DOUBLE_EQ(a->cdsData[0].HoPrevistas1, 12);
    a->ApuraPeriodo1(QDate(2024, 3, 1), "07:30", "19:00");
    EXPECT_DOUBLE_EQ(a->TotalizaHorasAtraso().SaldoHoras2, -0.5);
    a->GravaApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7 and (Pc_Ho_Normal <> 0 or "
                                        "Pc_Ho_Dobrada <> 0 or Pc_Ho_Noturna <> 0)"),
              0);
    ASSERT_TRUE(a->LancaHorasAtraso());
    EXPECT_EQ(Faltas(ULTIMO), QStringList{"|Sem justificativa|N|31/03/2024|30|0.5|N"});
    a->ExcluiApuracao();
    EXPECT_TRUE(Faltas(ULTIMO).isEmpty());
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from BCO_HORAS where Matricula = 7"), 1);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(ApuracaoHorasAtraso);
