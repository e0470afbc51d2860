// The time bank: saving the reckoned days, deleting a period, the state of a
// compensated day and the value of the pending hours.
#include "regrasFixtures.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasBancoHoras.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

struct TDia
{
    QDate data;
    const char *situacao;
    double diurnas;
    const char *diaSemana = "Segunda";
};

// The overtime grid of the reckoning screens, one row per day.
void PreencheGrade(TMemTable &grade, int matricula, const std::vector<TDia> &dias)
{
    using T = TTipoColuna;
    if (!grade.Active()) {
        grade.AdicionaCampo("MATRICULA", T::Long);
        grade.AdicionaCampo("DATA", T::Date);
        grade.AdicionaCampo("DIA_SEMANA", T::Alpha, 7);
        grade.AdicionaCampo("OCORRENCIA", T::Alpha, 12);
        grade.AdicionaCampo("SITUACAO", T::Alpha, 12);
        for (const char *c : {"SALDO_HORAS_1", "SALDO_HORAS_2", "HE_DIURNAS", "HE_NOTURNAS", "HE_DIURNAS_DOBRADAS",
                              "HE_NOTURNAS_DOBRADAS", "PC_HO_NORMAL", "PC_HO_DOBRADA", "PC_HO_NOTURNA",
                              "VR_HE_DIURNAS", "DSR_HE_DIURNAS"})
            grade.AdicionaCampo(c, T::Number);
        grade.CreateDataSet();
    }
    for (const TDia &d : dias) {
        grade.Append();
        grade.SetFieldValue("MATRICULA", matricula);
        grade.SetFieldValue("DATA", d.data);
        grade.SetFieldValue("DIA_SEMANA", QString::fromUtf8(d.diaSemana));
        grade.SetFieldValue("OCORRENCIA", QStringLiteral("Normal"));
        grade.SetFieldValue("SITUACAO", QString::fromUtf8(d.situacao));
        grade.SetFieldValue("SALDO_HORAS_1", 1.5);
        grade.SetFieldValue("SALDO_HORAS_2", 0.25);
        grade.SetFieldValue("HE_DIURNAS", d.diurnas);
        grade.SetFieldValue("HE_NOTURNAS", 0.0);
        grade.SetFieldValue("HE_DIURNAS_DOBRADAS", 0.0);
        grade.SetFieldValue("HE_NOTURNAS_DOBRADAS", 0.0);
        grade.SetFieldValue("PC_HO_NORMAL", 50.0);
        grade.SetFieldValue("PC_HO_DOBRADA", 100.0);
        grade.SetFieldValue("PC_HO_NOTURNA", 20.0);
        grade.SetFieldValue("VR_HE_DIURNAS", 99.0);
        grade.SetFieldValue("DSR_HE_DIURNAS", 9.0);
        grade.Post();
    }
}

class BancoHoras : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
    // "state:day hours" of each row of the employee, by date.
    QStringList Linhas(int matricula)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Data, Situacao, He_Diurnas from Bco_Horas where Matricula = ? order by Data",
                                   {matricula});
        while (q.next())
            r << DataDeValor(q.value(0)).toString("dd/MM") + ' ' + q.value(1).toString() + ' '
                     + QString::number(q.value(2).toDouble());
        return r;
    }
};

const QDate d1(2025, 4, 7), d2(2025, 4, 8), d3(2025, 4, 9), d4(2025, 4, 10);

TEST_P(BancoHoras, GravaDiasDaGrade)
{
    // d2 was banked before and is no longer; d3 was compensated meanwhile;
    // d4 of another employee stays untouched
    kvtest::BancoHorasLinha(dm(), 7, d2, "Pendente", 3, 50);
    kvtest::BancoHorasLinha(dm(), 7, d3, "Compensado", 1, 50, 0, 0, QDate(2025, 4, 20));
    kvtest::BancoHorasLinha(dm(), 8, d4, "Pendente", 5, 50);
    TMemTable grade("cdsData2");
    PreencheGrade(grade, 7, {{d1, "Bco Horas", 2}, {d2, "", 0}, {d3, "Bco Horas", 4}, {d4, "Bco Horas", 1.257}});

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(GravaBancoHoras(dm(), grade));
        EXPECT_TRUE(grade.Eof());
        EXPECT_EQ(Linhas(7), QStringList({"07/04 Pendente 2", "09/04 Compensado 1", "10/04 Pendente 1.26"}));
        EXPECT_EQ(Linhas(8), QStringList({"10/04 Pendente 5"}));
    }
    // the grid keeps its values
    grade.First();
    EXPECT_DOUBLE_EQ(grade.AsFloat("VR_HE_DIURNAS"), 99.0);
    EXPECT_EQ(grade.AsString("SITUACAO"), "Bco Horas");

    auto q = dm().GetSelectDataSet("select Dia_Semana, Ocorrencia, Saldo_Horas_1, Saldo_Horas_2, Pc_Ho_Normal, "
                                   "Pc_Ho_Noturna, Dt_Vencimento, Dt_Referencia from Bco_Horas "
                                   "where Matricula = 7 and Data = ?",
                                   {d1});
    EXPECT_EQ(q->value(0).toString(), "Segunda");
    EXPECT_EQ(q->value(1).toString(), "Normal");
    EXPECT_DOUBLE_EQ(q->value(2).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(q->value(3).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(q->value(4).toDouble(), 50);
    EXPECT_DOUBLE_EQ(q->value(5).toDouble(), 20);
    EXPECT_EQ(DataDeValor(q->value(6)), QDate(2026, 4, 7));
    EXPECT_TRUE(q->value(7).isNull());
}

TEST_P(BancoHoras, FalhaQueNaoEhDuplicidadeDesfazTudo)
{
    kvtest::BancoHorasLinha(dm(), 7, d1, "Pendente", 3, 50);
    kvtest::RecusaInsercao(dm(), "Bco_Horas", "Dia_Semana", "'Falha'");
    TMemTable grade("cdsData2");
    PreencheGrade(grade, 7, {{d1, "", 0}, {d2, "Bco Horas", 2}, {d3, "Bco Horas", 1, "Falha"}, {d4, "Bco Horas", 1}});
    try {
        GravaBancoHoras(dm(), grade);
        ADD_FAILURE() << "a recusa do banco passou calada";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao processar banco de horas!");
    }
    EXPECT_FALSE(dm().TransacaoAberta());
    // the deleted pending day is back and nothing of the grid was written
    EXPECT_EQ(Linhas(7), QStringList({"07/04 Pendente 3"}));
}

TEST_P(BancoHoras, EliminaPeriodo)
{
    struct
    {
        const char *nome;
        bool todas;
        QStringList restam;
    } casos[] = {
        {"pendencias", false, {"07/04 Compensado 1", "09/04 Lançado 3", "10/04 Pendente 4"}},
        {"todas", true, {"10/04 Pendente 4"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Bco_Horas");
        kvtest::BancoHorasLinha(dm(), 7, d1, "Compensado", 1, 50);
        kvtest::BancoHorasLinha(dm(), 7, d2, "Pendente", 2, 50);
        kvtest::BancoHorasLinha(dm(), 7, d3, "Lançado", 3, 50);
        kvtest::BancoHorasLinha(dm(), 7, d4, "Pendente", 4, 50);
        kvtest::BancoHorasLinha(dm(), 8, d2, "Pendente", 5, 50);
        EXPECT_TRUE(c.todas ? EliminaBancoHoras(dm(), "7", "07/04/2025", "09/04/2025")
                            : EliminaPendenciasBancoHoras(dm(), "7", "07/04/2025", "09/04/2025"));
        EXPECT_EQ(Linhas(7), c.restam);
        EXPECT_EQ(Linhas(8), QStringList({"08/04 Pendente 5"}));
    }
}

TEST_P(BancoHoras, SituacaoPeloDiaDeReferencia)
{
    kvtest::BancoHorasLinha(dm(), 7, d1, "Compensado", 1, 50, 0, 0, QDate(2025, 5, 2));
    kvtest::BancoHorasLinha(dm(), 7, d2, "Lançado", 1, 50, 0, 0, QDate(2025, 5, 3));
    struct
    {
        const char *matricula, *dia, *situacao;
    } casos[] = {
        {"7", "02/05/2025", "Compensado"}, {"7", "03/05/2025", "Lançado"}, {"7", "07/04/2025", ""},
        {"8", "02/05/2025", ""},           {"7", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + c.dia);
        EXPECT_EQ(RecuperaSituacaoBancoHoras(dm(), c.matricula, c.dia), QString::fromUtf8(c.situacao));
    }
}

TEST_P(BancoHoras, ValorDasHorasPendentes)
{
    // April 2025: 30 days, 4 Sundays, Good Friday (18/04) and 21/04, a
    // holiday on a Monday: the DSR is 6/24 of the value
    struct TLinha
    {
        QDate dia;
        const char *situacao;
        double diurnas, pcNormal, noturnas, pcNoturna;
    };
    struct
    {
        const char *nome;
        std::vector<TLinha> linhas;
        std::vector<std::pair<QDate, const char *>> horasExtras;
        double valor, dsr;
    } casos[] = {
        {"duas horas diurnas a 50%", {{d1, "Pendente", 2, 50, 0, 0}}, {}, 30, 7.5},
        {"hora noturna a 20% duas vezes", {{d1, "Pendente", 0, 0, 1, 20}}, {}, 14.4, 3.6},
        {"diurna e noturna no mesmo dia", {{d1, "Pendente", 2, 50, 1, 20}}, {}, 44.4, 11.1},
        {"compensadas não contam", {{d1, "Compensado", 2, 50, 0, 0}, {d2, "Lançado", 2, 50, 0, 0}}, {}, 0, 0},
        {"dia já lançado como hora extra diurna", {{d1, "Pendente", 2, 50, 0, 0}, {d2, "Pendente", 1, 100, 0, 0}},
         {{d1, "D"}}, 20, 5},
        {"lançamento de outro período não conta", {{d1, "Pendente", 0, 0, 1, 20}}, {{d1, "D"}}, 14.4, 3.6},
        {"noturna já lançada", {{d1, "Pendente", 2, 50, 1, 20}}, {{d1, "N"}}, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Bco_Horas");
        dm().ComandoExec("delete from Hora_Extra");
        for (const TLinha &l : c.linhas)
            kvtest::BancoHorasLinha(dm(), 7, l.dia, QString::fromUtf8(l.situacao), l.diurnas, l.pcNormal,
                                    l.noturnas, l.pcNoturna);
        kvtest::BancoHorasLinha(dm(), 8, d3, "Pendente", 10, 50);
        for (const auto &[dia, periodo] : c.horasExtras)
            kvtest::HoraExtraLinha(dm(), 7, dia, periodo);
        const TRegBancoHoras r = CalculaHorasPendentesBancoHoras(dm(), "7", "15/04/2025", 10);
        EXPECT_NEAR(r.VrHorasExtras, c.valor, 1e-9);
        EXPECT_NEAR(r.VrDSRHorasExtras, c.dsr, 1e-9);
    }
}

// The DSR proportion of the reference month counts 20/11 from 2024 on:
// November has 6 weekly-rest days to 24 working days in 2023, 7 to 23 from
// 2024 in every later year.
TEST_P(BancoHoras, NovembroComVinteDeNovembro)
{
    struct
    {
        const char *referencia;
        double dsr;
    } casos[] = {
        {"15/11/2023", 7.50}, // 30 x 6 / 24
        {"15/11/2024", 9.13}, // 30 x 7 / 23
        {"15/11/2026", 9.13},
        {"15/11/2027", 9.13},
        {"15/11/2035", 9.13},
    };
    kvtest::BancoHorasLinha(dm(), 7, d1, "Pendente", 2, 50);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.referencia);
        const TRegBancoHoras r = CalculaHorasPendentesBancoHoras(dm(), "7", c.referencia, 10);
        EXPECT_NEAR(r.VrHorasExtras, 30, 1e-9);
        EXPECT_NEAR(r.VrDSRHorasExtras, c.dsr, 1e-9);
    }
}

TEST_P(BancoHoras, HorasNoturnasComMeioCentavoArredondamParaCima)
{
    // w x hours x (1 + p) x (1 + p) is often exactly half a cent: it rounds
    // up, whatever the double the products leave (33,885 is 33,884999… in
    // binary). April 2025: DSR = value x 5 / 25
    struct
    {
        double salarioHora, horas, pcNoturna;
        bool dobradas;
        double valor, dsr;
    } casos[] = {
        {5.02, 3, 50, false, 33.89, 8.47},  // 33,885; DSR 6/24 (April 2025)
        {5.10, 4, 25, false, 31.88, 7.97},  // 31,875
        {5.46, 3, 50, false, 36.86, 9.22},  // 36,855; DSR 9,215
        {5.64, 0.5, 50, false, 6.35, 1.59}, // 6,345; DSR 1,5875
        {5.02, 3, 50, true, 33.89, 8.47},   // night hours at double rate take the same factors
        {7.02, 3, 50, true, 47.39, 11.85},  // 47,385; DSR 11,8475
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString("%1 x %2 h a %3%%%4").arg(c.salarioHora).arg(c.horas).arg(c.pcNoturna)
                         .arg(c.dobradas ? " dobradas" : "")
                         .toStdString());
        dm().ComandoExec("delete from Bco_Horas");
        kvtest::BancoHorasLinha(dm(), 7, d1, "Pendente", 0, 0, c.horas, c.pcNoturna);
        if (c.dobradas)
            dm().ComandoExec("update Bco_Horas set He_Noturnas_Dobradas = ?, He_Noturnas = 0", {c.horas});
        const TRegBancoHoras r = CalculaHorasPendentesBancoHoras(dm(), "7", "15/04/2025", c.salarioHora);
        EXPECT_NEAR(r.VrHorasExtras, c.valor, 1e-9);
        EXPECT_NEAR(r.VrDSRHorasExtras, c.dsr, 1e-9);
    }
}

KV_INSTANCIA_DOIS_MOTORES(BancoHoras);

} // namespace
