// The GPS payment rows of an employee and year, refreshed from the INSS
// contribution rows.
#include "regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasGPS.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

class PagamentoGPS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::GPSLinha(dm(), 7, 2014, 1, 2, 40, 48); // vacation of January: one guide with the salary
        kvtest::GPSLinha(dm(), 7, 2014, 1, 1, 80, 96);
        kvtest::GPSLinha(dm(), 7, 2014, 2, 1, 81.456, 97);
        kvtest::GPSLinha(dm(), 7, 2014, 12, 3, 90, 108);
        kvtest::GPSLinha(dm(), 7, 2014, 12, 1, 85, 102);
        kvtest::GPSLinha(dm(), 7, 2013, 12, 1, 70, 84);
        kvtest::GPSLinha(dm(), 8, 2014, 1, 1, 60, 72);
    }
    // "month/kind emp pat due payment fine paid deduction" of every payment row, in key order.
    QStringList Pagamentos()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, "
                                   "Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR from Pagm_GPS "
                                   "order by Matricula, Ano_Ref, Mes_Ref, Referencia");
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < 11; ++i)
                campos << ((i == 6 || i == 7) ? DataDeValor(q.value(i)).toString("dd/MM/yyyy")
                                              : QString::number(q.value(i).toDouble()));
            r << campos.join(' ');
        }
        return r;
    }
};

TEST_P(PagamentoGPS, LinhasDoEmpregadoNoAno)
{
    EXPECT_TRUE(PreparaPagamentoGPS(dm(), "7", "2014"));
    const QStringList esperado{
        "7 2014 1 4 120 144 07/02/2014  0 0 0",   // salary and vacation add up in one guide
        "7 2014 2 4 81.46 97 07/03/2014  0 0 0",  // 2 decimals
        "7 2014 12 3 90 108 19/12/2014  0 0 0",   // 20/12 is a Saturday
        "7 2014 12 4 85 102 07/01/2015  0 0 0",
    };
    EXPECT_EQ(Pagamentos(), esperado);
}

TEST_P(PagamentoGPS, SegundaVezMantemPagamento)
{
    PreparaPagamentoGPS(dm(), "7", "2014");
    dm().ComandoExec("update Pagm_GPS set Dt_Pagamento = ?, Multa = 1.5, Vr_Pago = 121.5, Vr_Pat_IR = 5 "
                     "where Mes_Ref = 1",
                     {QDate(2014, 2, 10)});
    dm().ComandoExec("update GPS set Vlr_INSS_Emp = 42 where Matricula = 7 and Ano_Ref = 2014 and Mes_Ref = 1 "
                     "and Referencia = 2");
    EXPECT_TRUE(PreparaPagamentoGPS(dm(), "7", "2014"));
    const QStringList pagamentos = Pagamentos();
    ASSERT_EQ(pagamentos.size(), 4);
    EXPECT_EQ(pagamentos[0], "7 2014 1 4 122 144 07/02/2014 10/02/2014 1.5 121.5 0");
    EXPECT_EQ(pagamentos[1], "7 2014 2 4 81.46 97 07/03/2014  0 0 0");
}

TEST_P(PagamentoGPS, AnoSemContribuicoes)
{
    struct
    {
        const char *matricula, *ano;
    } casos[] = {{"7", "2015"}, {"9", "2014"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + "/" + c.ano);
        EXPECT_TRUE(PreparaPagamentoGPS(dm(), c.matricula, c.ano));
        EXPECT_TRUE(Pagamentos().isEmpty());
    }
    EXPECT_THROW(PreparaPagamentoGPS(dm(), "", "2014"), EKelvaran);
    EXPECT_THROW(PreparaPagamentoGPS(dm(), "7 or 1=1", "2014"), EKelvaran);
}

TEST_P(PagamentoGPS, FalhaDesfazTodasAsLinhas)
{
    // a guide of January already paid, with old contributions
    dm().ComandoExec("insert into Pagm_GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, "
                     "Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR) values (7, 2014, 1, 4, 1, 2, ?, ?, 0, 3, 4)",
                     {QDate(2014, 2, 7), QDate(2014, 2, 7)});
    kvtest::RecusaInsercao(dm(), "Pagm_GPS", "Mes_Ref", "12");
    EXPECT_THROW(PreparaPagamentoGPS(dm(), "7", "2014"), EKelvaran);
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(Pagamentos(), QStringList({"7 2014 1 4 1 2 07/02/2014 07/02/2014 0 3 4"}));
}

KV_INSTANCIA_DOIS_MOTORES(PagamentoGPS);

} // namespace
