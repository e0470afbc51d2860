// INSS collection rows rebuilt from the stored payments, the stored amounts
// read back, and the GPS payment rows with the employer's income-tax
// deduction.
#include "regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasRecolhimento.h"

#include <QSqlQuery>
#include <QSqlRecord>

using kvtest::TesteDoisMotores;

namespace {

QString Campo(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("-");
    const QDate d = DataDeValor(v);
    if (d.isValid() && v.metaType().id() != QMetaType::Double && v.metaType().id() != QMetaType::Int &&
        v.metaType().id() != QMetaType::LongLong)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    return QString::number(v.toDouble());
}

class Recolhimento : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
    // Every row of a select, fields joined by blanks.
    QStringList Linhas(const QString &sql)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa(sql);
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << Campo(q.value(i));
            r << campos.join(' ');
        }
        return r;
    }
    QStringList LinhasGPS()
    {
        return Linhas("select Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Pat, Vlr_INSS_Emp "
                      "from GPS order by Matricula, Ano_Ref, Mes_Ref, Referencia");
    }
    // Employee 7 with two processed salaries, a 13th salary in two
    // instalments, one without a second instalment, a termination and two
    // old collection rows; employee 8 with one collection row.
    void Historico()
    {
        kvtest::SalarioProcessado(dm(), 7, 2025, 1, 80.456, 96, 12.5);
        kvtest::SalarioProcessado(dm(), 7, 2025, 2, 81, 97.2);
        kvtest::DecimoTerceiroLinha(dm(), 7, 2024, 11, 12, 1100, 1100, 90, 108);
        kvtest::DecimoTerceiroLinha(dm(), 7, 2023, 11, 0, 1000, 0, 0, 0);
        kvtest::RescisaoLinha(dm(), 7, QDate(2025, 3, 15), 10, 5, 12, 6);
        kvtest::GPSLinha(dm(), 7, 2025, 1, 1, 70, 84);
        kvtest::GPSLinha(dm(), 7, 2022, 5, 2, 10, 12);
        kvtest::GPSLinha(dm(), 8, 2014, 1, 1, 60, 72);
    }
};

TEST_P(Recolhimento, ReconstroiLinhasDoEmpregado)
{
    Historico();
    EXPECT_TRUE(RecuperaValoresHistoricos(dm(), "7", "1990"));
    const QStringList esperado{
        "7 2024 12 3 2024 12 108 90",  // collected in the second instalment's month
        "7 2025 1 4 2025 1 96 80.46",  // two decimals
        "7 2025 2 4 2025 2 97.2 81",
        "7 2025 3 5 2025 3 18 15",     // indemnified + 13th-salary INSS of the termination
        "8 2014 1 1 - - 72 60",        // another employee's row stays
    };
    EXPECT_EQ(LinhasGPS(), esperado);
    // a second run gives the same rows
    EXPECT_TRUE(RecuperaValoresHistoricos(dm(), "7", "2025"));
    EXPECT_EQ(LinhasGPS(), esperado);
}

TEST_P(Recolhimento, FalhaNaReconstrucaoMantemLinhasAntigas)
{
    Historico();
    const QStringList antes = LinhasGPS();
    kvtest::RecusaInsercao(dm(), "GPS", "Referencia", "5");
    EXPECT_THROW(RecuperaValoresHistoricos(dm(), "7", "2025"), EKelvaran);
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(LinhasGPS(), antes);
}

TEST_P(Recolhimento, ValoresDoMesDeRecolhimento)
{
    Historico();
    RecuperaValoresHistoricos(dm(), "7", "2025");
    // a December salary collected in January joins the month's sum
    dm().ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Pat, "
                     "Vlr_INSS_Emp) values (7, 2024, 11, 4, 2025, 1, 10, 5)");
    struct
    {
        const char *mes, *referencia, *empPat;
        double valor;
    } casos[] = {
        {"1", "4", "", 85.46},   // empty: the employee's share
        {"1", "4", "emp", 85.46},
        {"1", "4", "PAT", 106},
        {"1", "1", "", 0},
        {"3", "5", "Empregador", 18},
        {"4", "4", "", 0},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(RecuperaValoresGPS(dm(), "7", "2025", c.mes, c.referencia, c.empPat), c.valor, 1e-9)
            << c.mes << "/" << c.referencia << " '" << c.empPat << "'";

    EXPECT_EQ(RecuperaDadosGPS(dm(), "7", "2025", "2"), "81;97,2");
    EXPECT_EQ(RecuperaDadosGPS(dm(), "7", "2025", "3"), "15;18");
    EXPECT_EQ(RecuperaDadosGPS(dm(), "7", "2025", "5"), "");
    EXPECT_EQ(RecuperaDadosSalario(dm(), "7", "2025", "1"), "80,456;96;12,5");
    EXPECT_EQ(RecuperaDadosSalario(dm(), "7", "2025", "3"), "");
}

TEST_P(Recolhimento, FeriasEParcelasDoDecimo)
{
    kvtest::FeriasLinha(dm(), 7, 2024, 12, QDate(2024, 12, 1), QDate(2024, 12, 20), 20);
    dm().ComandoExec("update Ferias set Vlr_INSS_Emp = 50.2, Vlr_INSS_Pat = 60, Imposto_Renda = 20.2, "
                     "Vr_Salario_Familia = 5 where Matricula = 7 and Ano = 2024");
    kvtest::FeriasLinha(dm(), 7, 2025, 6, QDate(2025, 6, 1), QDate(2025, 6, 30), 30);
    dm().ComandoExec("update Ferias set Vlr_INSS_Emp = 100, Vlr_INSS_Pat = 120, Imposto_Renda = 10.1, "
                     "Vr_Salario_Familia = 0 where Matricula = 7 and Ano = 2025");
    struct
    {
        const char *ini, *fim, *esperado;
    } casos[] = {
        {"01/01/2024", "31/12/2025", "2025;6;150,2;180;30,3;5"}, // year and month of the latest
        {"01/12/2024", "20/12/2024", "2024;12;50,2;60;20,2;5"},
        {"01/01/2026", "31/12/2026", "0;0;0;0;0;0"},
        {"xx", "31/12/2026", "0;0;0;0;0;0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RecuperaDadosFerias(dm(), "7", c.ini, c.fim), c.esperado) << c.ini << " a " << c.fim;

    kvtest::DecimoTerceiroLinha(dm(), 7, 2024, 11, 12, 1100, 1100, 90, 108);
    dm().ComandoExec("update Pg_13Sal set Hora_Extra_Diurna = 15, DSR_Hora_Extra_Diurna = 2.88, "
                     "Hora_Extra_Noturna = 17, DSR_Hora_Extra_Noturna = 3.27, Vr_Ad_Noturno = 4, DSR_Ad_Noturno = 0.77");
    EXPECT_EQ(RecuperaParcelasDecimo(dm(), "7", "2024"), "11;12;1100;1100;90;108;15;2,88;17;3,27;4;0,77");
    EXPECT_EQ(RecuperaParcelasDecimo(dm(), "7", "2025"), "0;0;0;0;0;0");
}

class PagamentoDeducaoIR : public Recolhimento
{
protected:
    void SetUp() override
    {
        Recolhimento::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::TabelasINSS(dm());
        kvtest::Empregado(dm(), 7, 1, QDate(2019, 1, 2), 1500);
        kvtest::GPSLinha(dm(), 7, 2020, 1, 1, 80, 83.12);
        kvtest::GPSLinha(dm(), 7, 2020, 1, 2, 40, 41.56); // vacation: the same guide as the salary
        kvtest::GPSLinha(dm(), 7, 2020, 2, 1, 81, 200);
        kvtest::GPSLinha(dm(), 7, 2020, 12, 3, 90, 108);
        kvtest::GPSLinha(dm(), 7, 2019, 12, 1, 70, 84);   // another year
        kvtest::RescisaoLinha(dm(), 7, QDate(2021, 3, 15), 10, 5, 12, 6);
        // a guide already paid
        dm().ComandoExec("insert into Pagm_GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, "
                         "Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR) "
                         "values (7, 2020, 2, 4, 1, 2, null, ?, 1.5, 300, 0)",
                         {QDate(2020, 3, 10)});
    }
    QStringList Pagamentos()
    {
        return Linhas("select Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, Dt_Vencimento, Dt_Pagamento, "
                      "Multa, Vr_Pago, Vr_Pat_IR from Pagm_GPS order by Matricula, Ano_Ref, Mes_Ref, Referencia");
    }
    QString Deducao(int ano, int mes, int referencia, double inssPat)
    {
        const double d = Arredonda(CalculaDeducaoIR(dm(), "7", ano, mes, referencia, inssPat), 2);
        EXPECT_GT(d, 0);
        EXPECT_LE(d, inssPat);
        return QString::number(d);
    }
};

TEST_P(PagamentoDeducaoIR, LinhasDePagamentoComDeducao)
{
    EXPECT_TRUE(PreparaDeducaoIR(dm(), "7", "2020"));
    const QString limitada = Deducao(2020, 2, 4, 200);
    EXPECT_LT(limitada.toDouble(), 200);
    const QStringList esperado{
        // the salary row inserts the guide with its amount to pay; the vacation row,
        // processed last, sets the contributions
        "2020 1 4 40 41.56 07/02/2020 - 0 163.12 " + Deducao(2020, 1, 4, 41.56),
        "2020 2 4 81 200 06/03/2020 10/03/2020 1.5 300 " + limitada, // payment, fine and amount paid kept
        "2020 12 3 90 108 18/12/2020 - 0 198 " + Deducao(2020, 12, 3, 108), // 20/12 a Sunday
        "2021 3 5 15 18 07/04/2021 - 0 33 " + Deducao(2021, 3, 5, 18), // every termination, any year
    };
    EXPECT_EQ(Pagamentos(), esperado);
}

TEST_P(PagamentoDeducaoIR, FalhaDesfazTodasAsLinhas)
{
    const QStringList antes = Pagamentos();
    kvtest::RecusaInsercao(dm(), "Pagm_GPS", "Referencia", "5");
    EXPECT_THROW(PreparaDeducaoIR(dm(), "7", "2020"), EKelvaran);
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(Pagamentos(), antes);
}

KV_INSTANCIA_DOIS_MOTORES(Recolhimento);
KV_INSTANCIA_DOIS_MOTORES(PagamentoDeducaoIR);

} // namespace
