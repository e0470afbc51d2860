// Overtime of a reckoned month: the valued list and its board, the time-bank
// choice, the launch into Hora_Extra and Reg_Falt and its removal.
#include "apuracaoFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "timesheet/uApuracaoHoraExtra.h"

using kvtest::TesteDoisMotores;

namespace {

class ApuracaoHoraExtra : public TesteDoisMotores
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
    std::unique_ptr<TApuracaoHoraExtra> Abre(int mes, int ano)
    {
        auto a = std::make_unique<TApuracaoHoraExtra>(dm(), TEscala::Normal);
        EXPECT_EQ(a->VerificaEmpregado("7").Estado, TChecagemEmpregado::Aceito);
        TCampoMes campo;
        EXPECT_EQ(a->AbreMes(QString::number(mes), QString::number(ano), campo), QString());
        a->ContaDiasMes();
        return a;
    }
    // "period hours percent night% reduced value dsr ojflag holiday" of each Hora_Extra row.
    QStringList Lancadas()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa(
            "select Data, Periodo, Qt_Horas, Pc_Adicional, Pc_Noturno, Qt_Horas_Noturnas, Vr_Horas, Vr_Reflexo_DSR, "
            "OJ394, Ic_Feriado, Ano, Mes, Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes, Salario_Hora "
            "from HORA_EXTRA order by Data, Periodo");
        while (q.next()) {
            QStringList c{DataDeValor(q.value(0)).toString("dd/MM")};
            for (int i = 1; i < 16; ++i)
                c << (q.value(i).metaType().id() == QMetaType::QString ? q.value(i).toString().trimmed()
                                                                      : QString::number(q.value(i).toDouble()));
            r << c.join(' ');
        }
        return r;
    }
};

// April 2024 in the test municipality: 4 Sundays, one holiday (the 10th;
// the 21st falls on a Sunday), 25 working days.
TEST_P(ApuracaoHoraExtra, ValoresEDSRDoQuadro)
{
    kvtest::FeriadoMunicipal(dm(), QDate(2024, 4, 10));
    auto a = Abre(4, 2024);
    EXPECT_EQ(a->QtDiasMes, 30);
    EXPECT_EQ(a->QtDomingos, 4);
    EXPECT_EQ(a->QtFeriados, 1);
    EXPECT_EQ(a->QtDiasUteis, 25);
    EXPECT_DOUBLE_EQ(a->SalarioHora, 10);

    a->ApuraPeriodo1(QDate(2024, 4, 1), "08:00", "19:00");   // 2 day hours
    a->ApuraPeriodo1(QDate(2024, 4, 6), "14:00", "23:00");   // Saturday: 1 night hour
    a->ApuraPeriodo1(QDate(2024, 4, 10), "08:00", "11:00");  // holiday: 3 doubled day hours
    a->ApuraPeriodo1(QDate(2024, 4, 2), "08:00", "16:00");   // 1 hour late
    a->ApuraPeriodo1(QDate(2024, 4, 3), "08:30", "17:00");   // 0,50 late
    a->ApuraHorasExtras();

    ASSERT_EQ(a->cdsData2.size(), 3u);
    const TDiaHoraExtra &d1 = a->cdsData2[0];
    EXPECT_DOUBLE_EQ(d1.VrHeDiurnas, 30.00);
    EXPECT_DOUBLE_EQ(d1.DsrHeDiurnas, 6.00);
    EXPECT_DOUBLE_EQ(d1.PcHoNormal, 50);
    EXPECT_DOUBLE_EQ(d1.PcHoDobrada, 0);
    const TDiaHoraExtra &d6 = a->cdsData2[1];
    // 1,00 night hour: 1,14 reduced, 1,5 x 1,14 x 1,2 x 10,00
    EXPECT_DOUBLE_EQ(d6.VrHeNoturnas, 20.52);
    EXPECT_DOUBLE_EQ(d6.DsrHeNoturnas, Arredonda(5 * 20.52 / 25, 2));
    EXPECT_DOUBLE_EQ(d6.PcHoNoturna, 20);
    const TDiaHoraExtra &d10 = a->cdsData2[2];
    EXPECT_EQ(d10.Ocorrencia, "Feriado");
    EXPECT_DOUBLE_EQ(d10.VrHeDiurnasDobradas, 60.00);
    EXPECT_DOUBLE_EQ(d10.PcHoDobrada, 100);

    const TQuadroApuracao &q = a->Quadro;
    EXPECT_DOUBLE_EQ(q.Diurnas.Qtd1, 2);
    EXPECT_DOUBLE_EQ(q.Diurnas.Qtd2, 2);
    EXPECT_DOUBLE_EQ(q.Noturnas.Qtd1, 1);
    EXPECT_DOUBLE_EQ(q.Noturnas.Qtd2, 1.14);
    EXPECT_DOUBLE_EQ(q.DiurnasDobradas.Qtd1, 3);
    EXPECT_DOUBLE_EQ(q.Diurnas.Total, 36.00);
    EXPECT_DOUBLE_EQ(q.DiurnasDobradas.Total, 72.00);
    EXPECT_NEAR(q.TotalGeral, 36 + 72 + 20.52 + Arredonda(5 * 20.52 / 25, 2), 1e-9);
    EXPECT_DOUBLE_EQ(q.HorasAtraso, 1.5);
    EXPECT_DOUBLE_EQ(q.TotalAtraso, 15);

    // another percentage revalues the list
    a->Percentuais.Normal = 100;
    a->ApuraHorasExtras();
    EXPECT_DOUBLE_EQ(a->cdsData2[0].VrHeDiurnas, 40.00);
}

TEST_P(ApuracaoHoraExtra, EscolhaDoBancoDeHoras)
{
    auto a = Abre(3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    a->ApuraPeriodo1(QDate(2024, 3, 5), "08:00", "16:00");
    EXPECT_EQ(a->AlternaBancoHoras(3), QString());
    EXPECT_EQ(a->cdsData[3].Situacao, "Bco Horas");
    EXPECT_EQ(a->AlternaBancoHoras(3), QString());
    EXPECT_EQ(a->cdsData[3].Situacao, "");
    // a day without a positive balance stays out of the bank
    EXPECT_EQ(a->AlternaBancoHoras(4), QString());
    EXPECT_EQ(a->cdsData[4].Situacao, "");
    // a balance back at 0 clears the choice
    a->AlternaBancoHoras(3);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "17:00");
    EXPECT_EQ(a->cdsData[3].Situacao, "");

    // before the law of June 2015 there is no time bank
    auto b = std::make_unique<TApuracaoHoraExtra>(dm(), TEscala::Normal);
    b->VerificaEmpregado("7");
    TCampoMes campo;
    ASSERT_EQ(b->AbreMes("5", "2015", campo), QString());
    b->ApuraPeriodo1(QDate(2015, 5, 29), "08:00", "18:00");
    EXPECT_EQ(b->AlternaBancoHoras(30), "Data incompatível com a Lei 150/2015 (Lei das Domésticas)");
    EXPECT_EQ(b->cdsData[30].Situacao, "");
}

TEST_P(ApuracaoHoraExtra, LancamentoRepetidoDaOsMesmasLinhas)
{
    kvtest::FeriadoMunicipal(dm(), QDate(2024, 4, 10));
    auto a = Abre(4, 2024);
    a->ApuraPeriodo1(QDate(2024, 4, 1), "08:00", "19:00");   // 2 day hours
    a->ApuraPeriodo1(QDate(2024, 4, 6), "14:00", "23:00");   // 1 night hour
    a->ApuraPeriodo1(QDate(2024, 4, 10), "08:00", "11:00");  // holiday
    a->ApuraPeriodo1(QDate(2024, 4, 8), "08:00", "18:30");   // 1,50: goes to the bank
    a->ApuraPeriodo1(QDate(2024, 4, 12), "08:00", "18:00");
    a->ApuraPeriodo1(QDate(2024, 4, 2), "08:00", "16:00");   // 1,00 late
    a->ApuraPeriodo1(QDate(2024, 4, 3), "08:30", "17:00");   // 0,50 late
    a->AlternaBancoHoras(7);
    a->GravaApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Situacao = 'Pendente'"), 1);
    a->OJ394 = false;
    a->ApuraHorasExtras();
    EXPECT_EQ(a->LancaHorasExtras(), 4);
    const QStringList primeira = Lancadas();
    EXPECT_EQ(primeira,
              QStringList({"01/04 D 2 50 0 0 30 6 0 N 2024 4 4 1 25 10",
                           "06/04 N 1 50 20 1.14 20.52 4.1 0 N 2024 4 4 1 25 10",
                           "10/04 D 3 100 0 0 60 12 0 N 2024 4 4 1 25 10",
                           "12/04 D 1 50 0 0 15 3 0 N 2024 4 4 1 25 10"}));
    // the banked day is not paid and keeps its pending row
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Bco_Horas where Situacao = 'Pendente' and Data = ?",
                                  {QDate(2024, 4, 8)}),
              1);
    // the lateness as one unjustified partial absence on the last day
    TConsultaBanco q = dm().Executa("select Data, Justificada, Motivo, Ic_Repouso, Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR "
                               "from Reg_Falt");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2024, 4, 30));
    EXPECT_EQ(q.value(1).toString().trimmed(), "");
    EXPECT_EQ(q.value(2).toString(), "Sem justificativa");
    EXPECT_EQ(q.value(3).toString(), "N");
    EXPECT_EQ(DataDeValor(q.value(4)), QDate(2024, 4, 30));
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 90);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 1.5);
    EXPECT_EQ(q.value(7).toString(), "N");
    EXPECT_FALSE(q.next());
    q.finish();

    EXPECT_EQ(a->LancaHorasExtras(), 4);
    EXPECT_EQ(Lancadas(), primeira);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt"), 1);

    // without lateness the launch removes the earlier lateness row
    a->ApuraPeriodo1(QDate(2024, 4, 2), "08:00", "17:00");
    a->ApuraPeriodo1(QDate(2024, 4, 3), "08:00", "17:00");
    a->ApuraHorasExtras();
    EXPECT_DOUBLE_EQ(a->Quadro.HorasAtraso, 0);
    a->LancaHorasExtras();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt"), 0);

    a->ExcluiHorasExtras();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 0);
}

// Opening another month empties the list and the board; a delete of the
// month shown touches only its own employee's rows of that month, even with
// rows of another month or employee left in the list.
TEST_P(ApuracaoHoraExtra, OutroMesEsvaziaAListaEExclusaoSoDoMesMostrado)
{
    auto a = Abre(11, 2024);
    for (int dia : {4, 5, 6, 7, 8})
        a->ApuraPeriodo1(QDate(2024, 11, dia), "08:00", "18:00");
    a->GravaApuracao();
    a->ApuraHorasExtras();
    ASSERT_EQ(a->LancaHorasExtras(), 5);
    ASSERT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 5);
    const std::vector<TDiaHoraExtra> novembro = a->cdsData2;

    TCampoMes campo;
    ASSERT_EQ(a->AbreMes("12", "2024", campo), QString());
    EXPECT_TRUE(a->cdsData2.empty());
    EXPECT_DOUBLE_EQ(a->Quadro.Diurnas.Qtd1, 0);
    a->ExcluiApuracao();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 5);

    // stale rows in the list: November's, and one of another employee in December
    a->cdsData2 = novembro;
    TDiaHoraExtra outro = novembro.front();
    outro.Matricula = 8;
    outro.Data = QDate(2024, 12, 2);
    a->cdsData2.push_back(outro);
    kvtest::HoraExtraLinha(dm(), 8, QDate(2024, 12, 2), "D");
    a->ExcluiHorasExtras();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 6);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from PONTO where Mes = 11"), 30);

    // a refused month leaves none open
    EXPECT_FALSE(a->AbreMes("13", "2024", campo).isEmpty());
    EXPECT_TRUE(a->cdsData.empty());
    EXPECT_EQ(a->Mes, 0);
}

TEST_P(ApuracaoHoraExtra, FaltaNoUltimoDiaSobreviveAoLancamento)
{
    kvtest::Falta(dm(), 7, QDate(2024, 3, 31));
    kvtest::HoraExtraLinha(dm(), 7, QDate(2024, 3, 20), "D"); // another day's launch stays
    auto a = Abre(3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    a->ApuraHorasExtras();
    EXPECT_EQ(a->LancaHorasExtras(), 1);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 2);
    a->ExcluiHorasExtras();
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 1);
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from Reg_Falt where Data = ?", {QDate(2024, 3, 31)}), 1);

    // with lateness to launch on that key the launch is refused, nothing written
    a->ApuraPeriodo1(QDate(2024, 3, 5), "09:00", "17:00");
    a->ApuraHorasExtras();
    try {
        a->LancaHorasExtras();
        FAIL() << "o lançamento deveria ser recusado";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().contains("31/03/2024")) << e.Mensagem().toStdString();
    }
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 1);
    TConsultaBanco q = dm().Executa("select Qt_Minutos, Motivo from Reg_Falt");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 0);
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_FALSE(q.next());
}

TEST_P(ApuracaoHoraExtra, LancamentoQueFalhaNaoDeixaMetade)
{
    auto a = Abre(3, 2024);
    a->ApuraPeriodo1(QDate(2024, 3, 4), "08:00", "18:00");
    a->ApuraPeriodo1(QDate(2024, 3, 5), "08:00", "18:00");
    a->ApuraHorasExtras();
    kvtest::RecusaInsercao(dm(), "HORA_EXTRA", "Data", "'2024-03-05'");
    try {
        a->LancaHorasExtras();
        FAIL() << "o lançamento deveria falhar";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao inserir registro (horas diurnas)! A tabela Hora_Extra recusou um dos valores.");
    }
    EXPECT_EQ(kvtest::ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 0);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(ApuracaoHoraExtra);
