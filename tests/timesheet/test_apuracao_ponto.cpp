// The month's day grid: building it from the schedule with the occurrences,
// reckoning typed times (weekly and 12x36 schedules), saving, reloading and
// deleting the month.
#include "apuracaoFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "timesheet/uApuracaoHoraExtra.h"

using kvtest::TesteDoisMotores;

namespace {

class ApuracaoPonto : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::EmpregadoApuracao(dm(), 7);
        kvtest::JornadaSemanal(dm(), 7);
    }
    // The overtime engine with the month open.
    std::unique_ptr<TApuracaoHoraExtra> Abre(int matricula, int mes, int ano, TEscala escala = TEscala::Normal)
    {
        auto a = std::make_unique<TApuracaoHoraExtra>(dm(), escala);
        const TChecagemEmpregado c = a->VerificaEmpregado(QString::number(matricula));
        EXPECT_EQ(c.Estado, TChecagemEmpregado::Aceito) << c.Padrao.toStdString();
        TCampoMes campo;
        EXPECT_EQ(a->AbreMes(QString::number(mes), QString::number(ano), campo), QString());
        return a;
    }
    const TDiaPonto &Dia(const TApuracaoPonto &a, int dia) { return a.cdsData.at(size_t(dia - 1)); }
};

TEST_P(ApuracaoPonto, MesMontadoComAsOcorrencias)
{
    kvtest::FeriadoMunicipal(dm(), QDate(2024, 3, 19));            // a Tuesday
    kvtest::Falta(dm(), 7, QDate(2024, 3, 9));                     // a working Saturday
    kvtest::Falta(dm(), 7, QDate(2024, 3, 12));                    // a Tuesday
    kvtest::Falta(dm(), 7, QDate(2024, 3, 13), "X", "Médico");     // justified: no occurrence
    kvtest::FeriasLinha(dm(), 7, 2024, 3, QDate(2024, 3, 20), QDate(2024, 3, 22), 3);
    kvtest::Falta(dm(), 7, QDate(2024, 3, 21));                    // absence in the vacation
    kvtest::BancoHorasLinha(dm(), 7, QDate(2024, 2, 5), "Compensado", 2, 50, 0, 0, QDate(2024, 3, 6));
    kvtest::BancoHorasLinha(dm(), 7, QDate(2024, 2, 6), QStringLiteral("Lançado"), 2, 50, 0, 0, QDate(2024, 3, 8));

    auto a = Abre(7, 3, 2024);
    ASSERT_EQ(a->cdsData.size(), 31u);
    const struct
    {
        int dia;
        const char *ocorrencia;
        double previstas1, previstas2;
    } casos[] = {
        {1, "", 9, 0},            // Friday
        {2, "", 8, 0},            // Saturday 14:00-22:00
        {3, "Repouso", 0, 0},     // Sunday
        {7, "", 4, 5},            // Thursday
        {9, "Falta", 0, 0},       // absence over a working Saturday
        {12, "Falta", 0, 0},
        {13, "", 9, 0},
        {19, "Feriado", 0, 0},    // municipal holiday
        {20, "Férias", 0, 0},
        {21, "Falta", 0, 0},      // the absence wins over the vacation
        {29, "Feriado", 0, 0},    // Good Friday
        {31, "Repouso", 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dia);
        const TDiaPonto &d = Dia(*a, c.dia);
        EXPECT_EQ(d.Data, QDate(2024, 3, c.dia));
        EXPECT_EQ(d.Ocorrencia, QString::fromUtf8(c.ocorrencia));
        EXPECT_DOUBLE_EQ(d.HoPrevistas1, c.previstas1);
        EXPECT_DOUBLE_EQ(d.HoPrevistas2, c.previstas2);
        // a fresh month: realised as planned, no balance, no overtime
        EXPECT_DOUBLE_EQ(d.HoRealizadas1, c.previstas1);
        EXPECT_DOUBLE_EQ(d.HoRealizadas2, c.previstas2);
        EXPECT_DOUBLE_EQ(d.SaldoHoras1 + d.SaldoHoras2 + d.HeDiurnas + d.HeNoturnas, 0);
        EXPECT_DOUBLE_EQ(d.PcHoNormal, 50);
        EXPECT_EQ(d.Ocorrencia.isEmpty(), !d.EntNor1.isEmpty());
    }
    EXPECT_EQ(Dia(*a, 7).EntNor2, "18:00");
    EXPECT_EQ(Dia(*a, 6).Situacao, "Compensado");
    EXPECT_EQ(Dia(*a, 8).Situacao, "Lançado");
    EXPECT_FALSE(a->PodeDigitar(5));  // compensated day
    EXPECT_FALSE(a->PodeDigitar(7));  // paid day
    EXPECT_FALSE(a->PodeDigitar(19)); // vacation
    EXPECT_FALSE(a->PodeDigitar(11)); // absence
    EXPECT_TRUE(a->PodeDigitar(2));   // rest day may be typed
    EXPECT_TRUE(a->PodeDigitar(18));  // holiday too
    EXPECT_DOUBLE_EQ(a->SalarioHora, 10);
}

TEST_P(ApuracaoPonto, ChecagensDoEmpregadoEDoMes)
{
    kvtest::EmpregadoApuracao(dm(), 8);
    kvtest::Jornada1236(dm(), 8, "19:00", "07:00");
    kvtest::EmpregadoApuracao(dm(), 9); // no schedule
    kvtest::EmpregadoApuracao(dm(), 10);
    kvtest::JornadaSemanal(dm(), 10);
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 10", {QDate(2024, 1, 31)});

    const struct
    {
        TEscala escala;
        const char *matricula;
        TChecagemEmpregado::TEstado estado;
        const char *mensagem;
    } casos[] = {
        {TEscala::Normal, "", TChecagemEmpregado::Vazio, ""},
        {TEscala::Normal, "7", TChecagemEmpregado::Aceito, ""},
        {TEscala::Normal, "8", TChecagemEmpregado::Recusado,
         "Apuração incompatível: a jornada registrada para o empregado é de 12x36!"},
        {TEscala::Escala1236, "7", TChecagemEmpregado::Recusado,
         "Apuração incompatível: a jornada registrada para o empregado não é de 12x36!"},
        {TEscala::Escala1236, "8", TChecagemEmpregado::Aceito, ""},
        {TEscala::Normal, "9", TChecagemEmpregado::SemJornada, ""},
        {TEscala::Normal, "10", TChecagemEmpregado::Recusado, "Contrato rescindido em \"%s\"! Operação não permitida."},
        {TEscala::Normal, "99", TChecagemEmpregado::Recusado, "Empregado \"%s\" não registrado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        TApuracaoHoraExtra a(dm(), c.escala);
        const TChecagemEmpregado r = a.VerificaEmpregado(QString::fromUtf8(c.matricula));
        EXPECT_EQ(r.Estado, c.estado);
        EXPECT_EQ(r.Padrao, QString::fromUtf8(c.mensagem));
    }

    TApuracaoHoraExtra a(dm(), TEscala::Normal);
    a.VerificaEmpregado("7");
    const struct
    {
        const char *mes, *ano, *mensagem;
        TCampoMes campo;
    } meses[] = {
        {"13", "2024", "Mês inconsistente!", TCampoMes::Mes},
        {"0", "2024", "Mês inconsistente!", TCampoMes::Mes},
        {"3", "", "Ano inconsistente!", TCampoMes::Ano},
        {"3", "2013", "Mês ou Ano inconsistente com a PEC 66/2012", TCampoMes::Mes},
        {"4", "2013", "", TCampoMes::Nenhum},
    };
    for (const auto &m : meses) {
        SCOPED_TRACE(m.mes + std::string("/") + m.ano);
        TCampoMes campo = TCampoMes::Nenhum;
        EXPECT_EQ(a.AbreMes(QString::fromUtf8(m.mes), QString::fromUtf8(m.ano), campo), QString::fromUtf8(m.mensagem));
        EXPECT_EQ(campo, m.campo);
    }
    EXPECT_EQ(a.cdsData.size(), 30u); // April 2013 opened
}

TEST_P(ApuracaoPonto, ReckoningOfTypedTimesWeeklySchedule)
{
    auto a = Abre(7, 3, 2024);
    const struct
    {
        int dia;
        const char *e1, *s1, *e2, *s2;
        double realizadas1, saldo1, realizadas2, saldo2, diurnas, noturnas, diurnasDobradas, noturnasDobradas;
    } casos[] = {
        // planned 08:00-17:00
        {4, "08:00", "18:00", "", "", 10, 1, 0, 0, 1, 0, 0, 0},
        {5, "09:00", "17:00", "", "", 8, -1, 0, 0, 0, 0, 0, 0},
        // Sunday (rest day): every hour doubled
        {3, "08:00", "12:00", "", "", 4, 4, 0, 0, 0, 0, 4, 0},
        // holiday (Good Friday)
        {29, "08:00", "10:30", "", "", 2.5, 2.5, 0, 0, 0, 0, 2.5, 0},
        // Saturday planned 14:00-22:00, typed 15:00-23:00: one night hour, balance 0
        {2, "15:00", "23:00", "", "", 8, 0, 0, 0, 0, 1, 0, 0},
        // Thursday: 18:00-23:00 as planned gives no overtime
        {7, "08:00", "12:00", "18:00", "23:00", 4, 0, 5, 0, 0, 0, 0, 0},
        // Thursday: period 1 emptied gives 0 and 0; period 2 emptied gives -planned
        {14, "", "", "", "", 0, 0, 0, -5, 0, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dia);
        const QDate data(2024, 3, c.dia);
        a->ApuraPeriodo1(data, c.e1, c.s1);
        a->ApuraPeriodo2(data, c.e2, c.s2);
        const TDiaPonto &d = Dia(*a, c.dia);
        EXPECT_NEAR(d.HoRealizadas1, c.realizadas1, 1e-9);
        EXPECT_NEAR(d.SaldoHoras1, c.saldo1, 1e-9);
        EXPECT_NEAR(d.HoRealizadas2, c.realizadas2, 1e-9);
        EXPECT_NEAR(d.SaldoHoras2, c.saldo2, 1e-9);
        EXPECT_NEAR(d.HeDiurnas, c.diurnas, 1e-9);
        EXPECT_NEAR(d.HeNoturnas, c.noturnas, 1e-9);
        EXPECT_NEAR(d.HeDiurnasDobradas, c.diurnasDobradas, 1e-9);
        EXPECT_NEAR(d.HeNoturnasDobradas, c.noturnasDobradas, 1e-9);
        EXPECT_EQ(d.EntReg1, QString::fromUtf8(c.e1));
    }
    EXPECT_TRUE(a->Alterada());
}

TEST_P(ApuracaoPonto, AlternacaoE12x36)
{
    kvtest::EmpregadoApuracao(dm(), 8);
    kvtest::Jornada1236(dm(), 8, "19:00", "07:00");
    kvtest::EmpregadoApuracao(dm(), 11);
    kvtest::Jornada1236(dm(), 11, "07:00", "19:00");
    TApuracaoHoraExtra a(dm(), TEscala::Escala1236);
    ASSERT_EQ(a.VerificaEmpregado("8").Estado, TChecagemEmpregado::Aceito);
    TCampoMes campo;
    ASSERT_EQ(a.AbreMes("6", "2024", campo), QString());
    EXPECT_EQ(a.EntPrevista, "19:00");
    EXPECT_EQ(a.SaiPrevista, "07:00");
    // a fresh month starts working on its first day
    EXPECT_EQ(a.PrimeiroDiaTrabalho, QDate(2024, 6, 1));
    EXPECT_EQ(Dia(a, 1).Ocorrencia, "");
    EXPECT_EQ(Dia(a, 2).Ocorrencia, "Folga");
    EXPECT_DOUBLE_EQ(Dia(a, 1).HoPrevistas1, 12);

    a.DefinePrimeiroDiaTrabalho(QDate(2024, 6, 2));
    QStringList ocorrencias;
    for (int d = 1; d <= 6; ++d)
        ocorrencias << Dia(a, d).Ocorrencia;
    EXPECT_EQ(ocorrencias, QStringList({"Folga", "", "Folga", "", "Folga", ""}));

    // holidays, on a rest day (03/06) and on a working day (04/06), leave the
    // alternation as it runs: the 12x36 pay covers them
    kvtest::FeriadoMunicipal(dm(), QDate(2024, 6, 3));
    kvtest::FeriadoMunicipal(dm(), QDate(2024, 6, 4));
    a.DefinePrimeiroDiaTrabalho(QDate(2024, 6, 2));
    ocorrencias.clear();
    for (int d = 1; d <= 6; ++d)
        ocorrencias << Dia(a, d).Ocorrencia;
    EXPECT_EQ(ocorrencias, QStringList({"Folga", "", "Folga", "", "Folga", ""}));
    EXPECT_EQ(Dia(a, 4).EntNor1, "19:00");
    EXPECT_DOUBLE_EQ(Dia(a, 4).HoPrevistas1, 12);

    // 19:00-07:00 typed 20:00-08:00 on a working day: the differences cancel
    a.ApuraPeriodo1(QDate(2024, 6, 2), "20:00", "08:00");
    EXPECT_DOUBLE_EQ(Dia(a, 2).HoRealizadas1, 12);
    EXPECT_DOUBLE_EQ(Dia(a, 2).SaldoHoras1, 0);
    EXPECT_DOUBLE_EQ(Dia(a, 2).HeDiurnas + Dia(a, 2).HeNoturnas, 0);
    // a rest day typed 08:00-20:00: 12 doubled day hours
    a.ApuraPeriodo1(QDate(2024, 6, 3), "08:00", "20:00");
    EXPECT_DOUBLE_EQ(Dia(a, 3).HeDiurnasDobradas, 12);
    EXPECT_DOUBLE_EQ(Dia(a, 3).HeNoturnasDobradas, 0);
    EXPECT_DOUBLE_EQ(Dia(a, 3).SaldoHoras1, 12);
    // the holiday's shift as planned is no overtime
    a.ApuraPeriodo1(QDate(2024, 6, 4), "19:00", "07:00");
    EXPECT_DOUBLE_EQ(Dia(a, 4).SaldoHoras1, 0);
    EXPECT_DOUBLE_EQ(Dia(a, 4).HeDiurnas + Dia(a, 4).HeNoturnas + Dia(a, 4).HeDiurnasDobradas +
                         Dia(a, 4).HeNoturnasDobradas,
                     0);

    // saved and reopened: the first stored day that is not a rest day is the first working day
    a.GravaApuracao();
    TApuracaoHoraExtra b(dm(), TEscala::Escala1236);
    b.VerificaEmpregado("8");
    ASSERT_EQ(b.AbreMes("6", "2024", campo), QString());
    EXPECT_EQ(b.PrimeiroDiaTrabalho, QDate(2024, 6, 2));
    EXPECT_TRUE(b.PrimeiroDiaFixado);

    // 07:00-19:00 typed 07:30-19:45: the exit minutes are night hours
    TApuracaoHoraExtra c(dm(), TEscala::Escala1236);
    ASSERT_EQ(c.VerificaEmpregado("11").Estado, TChecagemEmpregado::Aceito);
    ASSERT_EQ(c.AbreMes("6", "2024", campo), QString());
    c.ApuraPeriodo1(QDate(2024, 6, 1), "07:30", "19:45");
    EXPECT_DOUBLE_EQ(Dia(c, 1).HeNoturnas, 0.75);
    EXPECT_DOUBLE_EQ(Dia(c, 1).HeDiurnas, 0);
    EXPECT_DOUBLE_EQ(Dia(c, 1).SaldoHoras1, 0.25);
}

TEST_P(ApuracaoPonto, GravaEReabreIgual)
{
    auto a = Abre(7, 3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    a->ApuraPeriodo1(QDate(2024, 3, 7), "07:30", "12:00");
    a->ApuraPeriodo2(QDate(2024, 3, 7), "18:00", "23:40");
    a->ApuraPeriodo1(QDate(2024, 3, 5), "09:00", "17:00");
    a->Percentuais.Normal = 60;
    a->GravaApuracao();
    EXPECT_FALSE(a->Alterada());
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7"), 31);
    // saving writes the screen's percentages into every row
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Pc_Ho_Normal = 60"), 31);

    // a second save replaces the month
    a->GravaApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7"), 31);

    TApuracaoHoraExtra b(dm(), TEscala::Normal);
    b.VerificaEmpregado("7");
    TCampoMes campo;
    ASSERT_EQ(b.AbreMes("3", "2024", campo), QString());
    ASSERT_EQ(b.cdsData.size(), a->cdsData.size());
    EXPECT_DOUBLE_EQ(b.Percentuais.Normal, 60);
    for (size_t i = 0; i < a->cdsData.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const TDiaPonto &x = a->cdsData[i], &y = b.cdsData[i];
        EXPECT_EQ(x.Data, y.Data);
        EXPECT_EQ(x.Ocorrencia, y.Ocorrencia);
        EXPECT_EQ(x.DiaSemana, y.DiaSemana);
        EXPECT_EQ(QStringList({x.EntNor1, x.SaiNor1, x.EntNor2, x.SaiNor2, x.EntReg1, x.SaiReg1, x.EntReg2, x.SaiReg2}),
                  QStringList({y.EntNor1, y.SaiNor1, y.EntNor2, y.SaiNor2, y.EntReg1, y.SaiReg1, y.EntReg2, y.SaiReg2}));
        // holidays load without planned hours
        if (!x.Ocorrencia.contains("Feriado")) {
            EXPECT_NEAR(x.HoPrevistas1, y.HoPrevistas1, 0.005);
            EXPECT_NEAR(x.HoPrevistas2, y.HoPrevistas2, 0.005);
        }
        EXPECT_NEAR(x.HoRealizadas1, y.HoRealizadas1, 0.005);
        EXPECT_NEAR(x.HoRealizadas2, y.HoRealizadas2, 0.005);
        EXPECT_NEAR(x.SaldoHoras1, y.SaldoHoras1, 0.005);
        EXPECT_NEAR(x.SaldoHoras2, y.SaldoHoras2, 0.005);
        EXPECT_NEAR(x.HeDiurnas, y.HeDiurnas, 0.005);
        EXPECT_NEAR(x.HeNoturnas, y.HeNoturnas, 0.005);
    }
    EXPECT_NEAR(b.cdsData[3].HeDiurnas, 1, 1e-9);
}

TEST_P(ApuracaoPonto, GravacaoQueFalhaDeixaOMesComoEstava)
{
    auto a = Abre(7, 3, 2024);
    a->GravaApuracao();
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    // a refused insert of the 20th: the whole save goes back
    kvtest::RecusaInsercao(dm(), "PONTO", "Data", "'2024-03-20'");
    try {
        a->GravaApuracao();
        FAIL() << "a gravação deveria falhar";
    } catch (const EKelvaran &e) {
        // the step, then the cause
        EXPECT_EQ(e.Mensagem(), "Erro ao gravar a apuração! A tabela Ponto recusou um dos valores.");
    }
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7"), 31);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Matricula = 7 and He_Diurnas > 0"), 0);
    EXPECT_TRUE(a->Alterada());
}

TEST_P(ApuracaoPonto, BancoDeHorasQueFalhaDesfazAGravacao)
{
    auto a = Abre(7, 3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    EXPECT_EQ(a->AlternaBancoHoras(3), QString());
    EXPECT_EQ(a->cdsData[3].Situacao, "Bco Horas");
    kvtest::RecusaInsercao(dm(), "Bco_Horas", "Data", "'2024-03-04'");
    try {
        a->GravaApuracao();
        FAIL() << "a gravação deveria falhar";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao processar banco de horas!");
    }
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO"), 0);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas"), 0);
}

TEST_P(ApuracaoPonto, ExcluiMesSoPendenciasEAtrasoLancado)
{
    auto a = Abre(7, 3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    a->ApuraPeriodo1(QDate(2024, 3, 5), "08:00", "19:00");
    a->ApuraPeriodo1(QDate(2024, 3, 6), "08:00", "16:30"); // 0,50 late
    a->AlternaBancoHoras(3);
    a->GravaApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Situacao = 'Pendente'"), 1);
    a->ApuraHorasExtras();
    EXPECT_EQ(a->LancaHorasExtras(), 1);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt where Data = ?", {QDate(2024, 3, 31)}), 1);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Data = ?", {QDate(2024, 3, 4)}), 1);
    // a compensated day of the month and another month's pending row stay
    kvtest::BancoHorasLinha(dm(), 7, QDate(2024, 3, 15), "Compensado", 1, 50, 0, 0, QDate(2024, 4, 2));
    kvtest::BancoHorasLinha(dm(), 7, QDate(2024, 4, 1), "Pendente", 1, 50);

    a->ExcluiApuracao();
    EXPECT_TRUE(a->cdsData.empty());
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO"), 0);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Data = ?", {QDate(2024, 3, 15)}), 1);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Data = ?", {QDate(2024, 4, 1)}), 1);
    // the month's pending row goes with it
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Data = ?", {QDate(2024, 3, 4)}), 0);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt"), 0);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 0);

    // a whole-day absence on the last day survives the delete
    kvtest::Falta(dm(), 7, QDate(2024, 3, 31));
    auto b = Abre(7, 3, 2024);
    b->ExcluiApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt where Data = ?", {QDate(2024, 3, 31)}), 1);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(ApuracaoPonto);
