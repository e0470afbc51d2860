// The monthly salary: days, deductions, contributions, FGTS and SAT, the
// month's rows with the GPS carry-over, the vacation differences after a
// raise and the payslip preview lines, on both engines.
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoSalario.h"
#include "payroll/uReprocessarFerias.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "tests/data/falhasLeitura.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class CalculoSalario : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        LeConfiguracoes();
    }

    // An employee of employer 1 with the FGTS date at admission.
    void empregado(int matricula, const QDate &admissao, double salario, double aliqVT = 0)
    {
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(matricula)},
                {"Dt_Admissao", admissao}, {"Dt_FGTS", admissao}, {"Salario", salario},
                {"Aliq_ValeTrans", aliqVT}, {"Carga_Horaria_Semanal", 44}});
    }

    TCalculoSalario calculo(int matricula, const QString &ano, const QString &mes)
    {
        TCalculoSalario c(dm(), ano, mes);
        c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), QString::number(matricula), ano, mes);
        return c;
    }

    // Every row of the month's tables of an employee, as text, to compare states.
    QStringList linhas(const QString &tabela, int matricula)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select * from " + tabela + " where Matricula = ?", {matricula});
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << TextoDeValor(q.value(i));
            r << campos.join('|');
        }
        r.sort();
        return r;
    }

    QVariantList gps(int matricula, int ano, int mes)
    {
        TConsultaBanco q = dm().Executa("select Ano_Rec, Mes_Rec, Vlr_INSS_Pat, Vlr_INSS_Emp from GPS "
                                   "where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? and Referencia = 4",
                                   {matricula, ano, mes});
        if (!q.next())
            return {};
        return {q.value(0).toInt(), q.value(1).toInt(), NumeroDeValor(q.value(2)), NumeroDeValor(q.value(3))};
    }
};

TEST_P(CalculoSalario, DiasDeSalarioDoMes)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2020, 1, 1), 3000);   // full month
    empregado(2, QDate(2024, 3, 11), 3100);  // admission on the 11th of a 31-day month: days 11 to 30
    empregado(3, QDate(2024, 3, 1), 3100);   // admission on the 1st
    empregado(4, QDate(2020, 1, 1), 3000);   // termination on 15/04: April is the termination's
    empregado(5, QDate(2024, 4, 10), 3000);  // admission 10/04, termination 20/04
    empregado(6, QDate(2024, 5, 2), 3000);   // reference month before the admission
    empregado(7, QDate(2020, 1, 1), 3000);   // reference month after the termination
    Insere(dm(), "Rescisao", {{"Matricula", 4}, {"Dt_Rescisao", QDate(2024, 4, 15)}});
    Insere(dm(), "Rescisao", {{"Matricula", 5}, {"Dt_Rescisao", QDate(2024, 4, 20)}});
    Insere(dm(), "Rescisao", {{"Matricula", 7}, {"Dt_Rescisao", QDate(2024, 2, 10)}});

    const struct
    {
        int matricula;
        const char *mes;
        int diasNoMes, dias;
        bool admissao;
        double salario;
        const char *mensagem;
    } casos[] = {
        {1, "3", 30, 30, false, 3000, ""},
        {1, "4", 30, 30, false, 3000, ""},
        // 3100 / 30 x 20 (it was 3100 / 31 x 21, 2.100,00)
        {2, "3", 30, 20, true, 2066.67, ""},
        {3, "3", 30, 30, false, 3100, ""},
        {4, "3", 30, 30, false, 3000, ""},
        {4, "4", 30, DIAS_MES_RESCISAO, false, 0,
         "Mês da rescisão do contrato (15/04/2024): o salário do mês é pago na rescisão!"},
        {5, "4", 30, DIAS_MES_RESCISAO, false, 0,
         "Mês da rescisão do contrato (20/04/2024): o salário do mês é pago na rescisão!"},
        {6, "4", 30, DIAS_ANTES_ADMISSAO, false, 0,
         "Data de referência anterior à data de admissão do empregado!"},
        {7, "4", 30, DIAS_APOS_DEMISSAO, false, 0, "Data de referência posterior à demissão do empregado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        SCOPED_TRACE(c.mes);
        TCalculoSalario s = calculo(c.matricula, "2024", c.mes);
        s.ApuraDiasSalario();
        EXPECT_EQ(s.R.DiasSalario, c.dias);
        EXPECT_EQ(s.R.Mensagem, QString::fromUtf8(c.mensagem));
        if (s.Sentinela())
            continue;
        EXPECT_EQ(s.R.DiasNoMes, c.diasNoMes);
        EXPECT_EQ(s.R.MesAdmissao, c.admissao);
        s.CalculaSalario();
        EXPECT_DOUBLE_EQ(s.R.Salario, c.salario);
    }

    // a sentinel month is neither computed nor stored
    TCalculoSalario s = calculo(6, "2024", "4");
    EXPECT_FALSE(s.Processa());
    EXPECT_TRUE(linhas("Pagm_Sal", 6).isEmpty());
}

// 03/2024 without rate tables: 1.500,00 with a 6 % transport voucher.
TEST_P(CalculoSalario, MesSemTabelasEGravacaoDoMes)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2023, 6, 1), 1500, 6);
    Insere(dm(), "Val_Tran", {{"Matricula", 1}, {"Data", QDate(2024, 3, 4)}, {"Valor", 95.0}, {"Quantidade", 22}});

    TCalculoSalario s = calculo(1, "2024", "3");
    ASSERT_TRUE(s.Processa());
    EXPECT_DOUBLE_EQ(s.R.TotalCreditos, 1500);
    EXPECT_DOUBLE_EQ(s.R.ValeTransporte, 90);
    EXPECT_DOUBLE_EQ(s.R.TotalDebitos, 90);
    EXPECT_DOUBLE_EQ(s.R.ValorLiquido, 1410);
    EXPECT_DOUBLE_EQ(s.R.FGTS, 120);
    EXPECT_DOUBLE_EQ(s.R.IcFGTS, 48);
    EXPECT_DOUBLE_EQ(s.R.SAT, 12);
    EXPECT_EQ(s.R.INSSEmpregado, 0);
    EXPECT_EQ(s.R.ImpostoRenda, 0);
    EXPECT_EQ(s.R.Avisos, QStringList({"Tabela de INSS não cadastrada para o mês de referência!",
                                       "Tabela de IRRF não cadastrada para o mês de referência!"}));

    TConsultaBanco q = dm().Executa("select Vr_FGTS, Vr_Ic_FGTS, Vr_SAT, Dt_Vencimento_INSS, Dt_Vencimento_FGTS, "
                               "Dt_Vencimento_SAT, Dt_Vencimento_IRRF from Simples "
                               "where Matricula = 1 and Ano = 2024 and Mes = 3 and Id_Referencia = 10");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(0)), 120);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), 48);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(2)), 12);
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(DataDeValor(q.value(i)), QDate(2024, 4, 5)) << i;  // 07/04/2024 is a Sunday

    // processing again updates the one salary row
    ASSERT_TRUE(calculo(1, "2024", "3").Processa());
    TConsultaBanco p = dm().Executa("select count(*), max(Salario), max(Vale_Transp), max(Inclui_Ferias), "
                               "max(Qt_Dias_Salario) from Pagm_Sal where Matricula = 1");
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(NumeroDeValor(p.value(1)), 1500);
    EXPECT_DOUBLE_EQ(NumeroDeValor(p.value(2)), 90);
    EXPECT_EQ(p.value(3).toString(), "0");
    EXPECT_EQ(p.value(4).toInt(), 30);
}

TEST_P(CalculoSalario, DeducoesFaltasSatEImpostoMinimo)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2015, 1, 1), 1500, 6);  // vouchers cheaper than 6 %
    empregado(2, QDate(2015, 1, 1), 1500, 6);  // no voucher row at all
    empregado(3, QDate(2015, 1, 1), 3100);     // 12 absences in 03/2016
    empregado(4, QDate(2015, 1, 1), 1519.50);  // SAT rounded
    empregado(5, QDate(2024, 3, 11), 3100, 6); // absences above the days' salary
    empregado(6, QDate(2015, 1, 1), 1000);     // income tax of exactly 10,00
    empregado(7, QDate(2015, 1, 1), 1001);     // income tax of 10,01
    Insere(dm(), "Val_Tran", {{"Matricula", 1}, {"Data", QDate(2024, 3, 4)}, {"Valor", 60.0}, {"Quantidade", 20}});
    for (int d = 1; d <= 12; ++d)
        Falta(dm(), 3, QDate(2016, 3, d));
    for (int d = 1; d <= 25; ++d)
        Falta(dm(), 5, QDate(2024, 3, d));
    FaixaIR(dm(), QDate(2016, 1, 1), 1, 0, 999999, 1, 0, 0, 0);

    TCalculoSalario v = calculo(1, "2024", "3");
    v.Previa();
    EXPECT_DOUBLE_EQ(v.R.ValeTransporte, 60);
    TCalculoSalario semVale = calculo(2, "2024", "3");
    semVale.Previa();
    EXPECT_DOUBLE_EQ(semVale.R.ValeTransporte, 0);

    // a day of absence is 1/30 of the salary (it was 3.100,00 / 31 x 12, 1.200,00)
    TCalculoSalario f = calculo(3, "2016", "3");
    f.Previa();
    EXPECT_EQ(f.R.NumFaltas, 12);
    EXPECT_DOUBLE_EQ(f.R.Faltas, 1240);

    TCalculoSalario sat = calculo(4, "2024", "3");
    sat.Previa();
    EXPECT_DOUBLE_EQ(sat.R.BaseCalculoSAT, 1519.50);
    // 12,156 rounded half up, as the 13th salary's and the termination's
    EXPECT_DOUBLE_EQ(sat.R.SAT, 12.16);

    // 20 days (2.066,67) and 25 absences: the absences take at most the
    // days paid (they took 2.500,00 of 2.100,00); no deduction or FGTS is
    // taken from what is left
    TCalculoSalario neg = calculo(5, "2024", "3");
    neg.Previa();
    EXPECT_DOUBLE_EQ(neg.R.Salario, 2066.67);
    EXPECT_EQ(neg.R.NumFaltas, 20);
    EXPECT_DOUBLE_EQ(neg.R.Faltas, 2066.67);
    EXPECT_EQ(neg.R.ValeTransporte, 0);
    EXPECT_EQ(neg.R.Moradia, 0);
    EXPECT_EQ(neg.R.BaseFGTS, 0);
    EXPECT_EQ(neg.R.FGTS, 0);
    EXPECT_EQ(neg.R.IcFGTS, 0);

    TCalculoSalario ir10 = calculo(6, "2024", "3");
    ir10.Previa();
    EXPECT_EQ(ir10.R.ImpostoRenda, 0);
    TCalculoSalario ir1001 = calculo(7, "2024", "3");
    ir1001.Previa();
    EXPECT_DOUBLE_EQ(ir1001.R.ImpostoRenda, 10.01);
}

// A month is 30 days: a whole month worked is the monthly salary, the days
// of salary, vacation and leave add up to 30, an absence is 1/30 of the
// salary and takes at most the days paid, and each day is priced at the
// salary in force on it. The days printed are the days paid. The figures
// before, in the comments, counted 31 or 28 days over 30.
TEST_P(CalculoSalario, MesDeTrintaDias)
{
    Empregador(dm(), 1, "SP");
    auto ferias = [&](int matricula, const QDate &ini, const QDate &fim, double salario, double terco) {
        Insere(dm(), "Ferias", {{"Matricula", matricula}, {"Ano", ini.year()}, {"Mes", ini.month()}, {"Fracao", 1},
                                {"Dt_Ini_Ferias", ini}, {"Dt_Fim_Ferias", fim},
                                {"Dt_Ini_Aquisic", QDate(2025, 3, 3)}, {"Dt_Fim_Aquisic", QDate(2026, 3, 2)},
                                {"Salario_Ferias", salario}, {"Adicional", terco}, {"Repouso", 0.0},
                                {"Abono_Pec", 0.0}, {"Qt_Convertida", 0}, {"Qt_Concedida", int(ini.daysTo(fim)) + 1},
                                {"Ic_Processamento", 1}});
    };
    empregado(1, QDate(2025, 3, 3), 3300);
    ferias(1, QDate(2026, 7, 1), QDate(2026, 7, 20), 2200, 733.33);
    empregado(2, QDate(2026, 7, 15), 3000);
    empregado(5, QDate(2014, 1, 2), 1200);
    for (int d = 1; d <= 31; ++d)
        Falta(dm(), 5, QDate(2015, 7, d));
    // 700,00 up to 09/07/2026, 760,00 from 10/07 (typed after the vacation
    // of 02 to 17/07 was paid at 700,00)
    empregado(6, QDate(2025, 3, 3), 760);
    HistoricoSalario(dm(), 6, QDate(2025, 3, 3), 700);
    HistoricoSalario(dm(), 6, QDate(2026, 7, 10), 760);
    ferias(6, QDate(2026, 7, 2), QDate(2026, 7, 17), 373.33, 124.44);
    empregado(7, QDate(2025, 3, 3), 3000);
    Licenca(dm(), 7, "21", QDate(2026, 7, 12), QDate(2026, 8, 5));
    empregado(8, QDate(2025, 3, 3), 3000);
    FaixaINSS(dm(), QDate(2026, 1, 1), 1, 0, 8475.55, 7.5, 8, 1621); // the ceiling of the leave's pay
    LicencaMaternidade(dm(), 8, QDate(2026, 6, 20), QDate(2026, 10, 17), 120);
    empregado(9, QDate(2025, 3, 3), 3000);
    Falta(dm(), 9, QDate(2026, 7, 31));

    const struct
    {
        const char *caso;
        int matricula;
        const char *ano, *mes;
        int dias;
        double salario;
        int faltas;
        double valorFaltas, difFerias, difTerco, outros;
    } casos[] = {
        // was 11 days at 3.300,00 / 31, 1.170,97: 3.370,97 in the month with the vacation's 2.200,00
        {"férias de 01 a 20/07", 1, "2026", "7", 10, 1100.00, 0, 0, 0, 0, 0},
        // was 17 days over 31, 1.645,16
        {"admissão em 15/07", 2, "2026", "7", 16, 1600.00, 0, 0, 0, 0, 0},
        // before the eSocial rule the month is the calendar's: 31 days over
        // 31; the 31 absences took 1.240,00 of 1.200,00
        {"31 faltas em 07/2015", 5, "2015", "7", 31, 1200.00, 31, 1200.00, 0, 0, 0},
        // 01/07 at 700,00 and 18 to 30/07 at 760,00 (was 15 days at 760,00
        // / 31, 367,74); the 8 vacation days from the raise, 60,00 / 30
        // each (was 16,01 and 5,34)
        {"reajuste nas férias", 6, "2026", "7", 14, 352.67, 0, 0, 16.00, 5.33, 0},
        // 19 days of leave as the month counts them (12 to 30/07)
        {"licença de 12/07", 7, "2026", "7", 11, 1100.00, 0, 0, 0, 0, 19},
        // the whole month on maternity leave: the salary (was 31 days, 3.100,00)
        {"licença-maternidade", 8, "2026", "7", 0, 0, 0, 0, 0, 0, 3000.00},
        // an absence on the 31st: a day of the month (1/30 of the salary)
        {"falta no dia 31", 9, "2026", "7", 30, 3000.00, 1, 100.00, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TCalculoSalario s = calculo(c.matricula, c.ano, c.mes);
        ASSERT_TRUE(s.Processa());
        EXPECT_EQ(s.R.DiasNoMes, QString(c.ano) == QLatin1String("2015") ? 31 : 30);
        EXPECT_EQ(s.R.DiasSalario, c.dias);
        EXPECT_DOUBLE_EQ(s.R.Salario, c.salario);
        EXPECT_EQ(s.R.NumFaltas, c.faltas);
        EXPECT_DOUBLE_EQ(s.R.Faltas, c.valorFaltas);
        EXPECT_DOUBLE_EQ(s.R.DifFerias.SalarioFerias, c.difFerias);
        EXPECT_DOUBLE_EQ(s.R.DifFerias.TercoFerias, c.difTerco);
        if (c.matricula == 7) {
            EXPECT_EQ(s.R.DiasLicNRemun, int(c.outros));
        }
        if (c.matricula == 8) {
            EXPECT_EQ(s.R.DiasLicMat, 30);
            EXPECT_DOUBLE_EQ(s.R.SalarioMaternidade, c.outros);
        }
        // printed = stored: the payslip's line and the salary row
        bool linha = false;
        for (const TLinhaPrevia &l : s.MontaPrevia())
            if (l.Descricao.endsWith(QStringLiteral("(%1 dias)").arg(c.dias)) && l.Descricao.startsWith("Sal"))
                linha = l.Credito == c.salario;
        EXPECT_TRUE(linha);
        TConsultaBanco q = dm().Executa("select Qt_Dias_Salario, Salario, Faltas, Qt_Faltas from Pagm_Sal "
                                        "where Matricula = ? and Ano = ? and Mes = ?",
                                        {c.matricula, QString(c.ano).toInt(), QString(c.mes).toInt()});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.dias);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), c.salario + s.R.MovimentoSalario);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(2)), c.valorFaltas);
        EXPECT_EQ(q.value(3).toInt(), c.faltas);
    }
}

// January and February with 3,00 + 4,00 each and a guide minimum of 10,00.
TEST_P(CalculoSalario, GPSAbaixoDoMinimoEsperaERecolheUmaVezSo)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2020, 1, 1), 100);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1000, 3, 4, 0);

    ASSERT_TRUE(calculo(1, "2024", "1").Processa());
    EXPECT_EQ(gps(1, 2024, 1), QVariantList({0, 0, 4.0, 3.0}));

    ASSERT_TRUE(calculo(1, "2024", "2").Processa());
    EXPECT_EQ(gps(1, 2024, 2), QVariantList({2024, 2, 4.0, 3.0}));
    EXPECT_EQ(gps(1, 2024, 1), QVariantList({2024, 2, 4.0, 3.0}));

    // reprocessing February releases January and collects it again
    ASSERT_TRUE(calculo(1, "2024", "2").Processa());
    EXPECT_EQ(gps(1, 2024, 1), QVariantList({2024, 2, 4.0, 3.0}));

    // January reprocessed after February's guide collected it, at a new
    // salary: it stays collected by February, and March does not collect it
    dm().ComandoExec("update Empregad set Salario = 200 where Matricula = 1");
    ASSERT_TRUE(calculo(1, "2024", "1").Processa());
    EXPECT_EQ(gps(1, 2024, 1), QVariantList({2024, 2, 8.0, 6.0}));
    dm().ComandoExec("update Empregad set Salario = 100 where Matricula = 1");
    ASSERT_TRUE(calculo(1, "2024", "3").Processa());
    EXPECT_EQ(gps(1, 2024, 3), QVariantList({0, 0, 4.0, 3.0}));
    EXPECT_EQ(gps(1, 2024, 1), QVariantList({2024, 2, 8.0, 6.0}));

    // a month of no contribution, FGTS, SAT or tax leaves no Simples row
    // (February's earlier one is deleted)
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 1 and Mes = 2"), "1");
    dm().ComandoExec("update Empregad set Salario = 0 where Matricula = 1");
    ASSERT_TRUE(calculo(1, "2024", "2").Processa());
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 1 and Mes = 2"), "0");
}

TEST_P(CalculoSalario, FalhaNoMeioDaGravacaoDeixaOMesComoEstava)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2020, 1, 1), 100);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1000, 3, 4, 0);
    ASSERT_TRUE(calculo(1, "2024", "1").Processa());
    dm().ComandoExec("update Empregad set Salario = 300 where Matricula = 1");
    // the salary row cannot be written: its month fails after GPS and Simples
    QSqlQuery ddl = dm().InstanciaQuery();
    if (motor() == TMotor::SQLite) {
        ASSERT_TRUE(ddl.exec("create trigger falha_pagm_sal before update on Pagm_Sal "
                             "begin select raise(abort, 'falha'); end"));
    } else {
        ASSERT_TRUE(ddl.exec("create exception falha_pagm_sal 'falha'"));
        ASSERT_TRUE(ddl.exec("create trigger falha_pagm_sal for Pagm_Sal before update as "
                             "begin exception falha_pagm_sal; end"));
    }
    const QStringList antes = linhas("GPS", 1) + linhas("Simples", 1) + linhas("Pagm_Sal", 1);
    EXPECT_THROW(calculo(1, "2024", "1").Processa(), EKelvaran);
    EXPECT_EQ(linhas("GPS", 1) + linhas("Simples", 1) + linhas("Pagm_Sal", 1), antes);
}

// Vacation of 10 to 29 January 2024 paid at 1.500,00; a raise to 1.650,00
// in force from 1 January (registered after the vacation was paid) re-prices
// all of its days.
TEST_P(CalculoSalario, DiferencasDeFeriasAposReajuste)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2022, 6, 1), 1650);
    HistoricoSalario(dm(), 1, QDate(2022, 6, 1), 1500);
    HistoricoSalario(dm(), 1, QDate(2024, 1, 1), 1650);
    Insere(dm(), "Ferias", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 1}, {"Fracao", 1},
                            {"Dt_Ini_Ferias", QDate(2024, 1, 10)}, {"Dt_Fim_Ferias", QDate(2024, 1, 29)},
                            {"Dt_Ini_Aquisic", QDate(2022, 6, 1)}, {"Dt_Fim_Aquisic", QDate(2023, 5, 31)},
                            {"Salario_Ferias", 1000.0}, {"Adicional", 333.33}, {"Repouso", 0.0},
                            {"Abono_Pec", 0.0}, {"Qt_Convertida", 0}, {"Qt_Concedida", 20},
                            {"Ic_Processamento", 1}});
    // another movement of the same day keeps its number
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 1, 29)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 10.0},
                              {"Categoria", "D"}, {"Descricao", "Outro"}});

    for (int vez = 0; vez < 2; ++vez) {
        TCalculoSalario s = calculo(1, "2024", "1");
        s.Previa();
        EXPECT_DOUBLE_EQ(s.R.DifFerias.SalarioFerias, 100);
        EXPECT_DOUBLE_EQ(s.R.DifFerias.TercoFerias, 33.34);
        EXPECT_DOUBLE_EQ(s.R.Bonificacoes, 133.34);
        EXPECT_DOUBLE_EQ(s.R.CreditosComINSS, 133.34);
    }
    TConsultaBanco q = dm().Executa("select Numero, Valor, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS from Reg_Finc "
                               "where Data = ? and Categoria = 'C' order by Numero",
                               {QDate(2024, 1, 29)});
    QStringList r;
    while (q.next())
        r << q.value(0).toString() + "|" + TextoDeValor(q.value(1)) + "|" + q.value(2).toString() + "|" +
                 q.value(3).toString() + q.value(4).toString() + q.value(5).toString();
    // the day's next numbers; on a server the numbers the first preview
    // took (2 and 3) are not given again
    const int n = motor() == TMotor::Firebird ? 4 : 2;
    EXPECT_EQ(r, QStringList({QString::number(n) + "|100|Férias 1/2024 - Acerto reajuste salarial (Salário-Ferias)|SSS",
                              QString::number(n + 1) +
                                  "|33,34|Férias 1/2024 - Acerto reajuste salarial (Terço Férias)|SSS"}));

    // the option checked: the next preview deletes them
    TCalculoSalario s = calculo(1, "2024", "1");
    s.Opcoes.NaoCalcularDiferencasFerias = true;
    s.Previa();
    EXPECT_EQ(s.R.Bonificacoes, 0);
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Reg_Finc where Categoria = 'C'"), "0");

    // a vacation past its concession period pays the double pay again too
    dm().ComandoExec("update Ferias set Dt_Ini_Aquisic = ?, Dt_Fim_Aquisic = ?",
                     {QDate(2021, 6, 1), QDate(2022, 5, 31)});
    TRegDiferencasFerias d;
    CalculaDiferencasFeriasMes(dm(), "1", "2024", "1", d, "S");
    EXPECT_DOUBLE_EQ(d.VrDobra, 1100);
    EXPECT_DOUBLE_EQ(d.VrTercoDobra, 366.67);
    EXPECT_EQ(d.DtFimFerias, QDate(2024, 1, 29));

    // a salary that fell: nothing to pay
    dm().ComandoExec("update Historico set Salario = 1400 where Dt_Atualizacao = ?", {QDate(2024, 1, 1)});
    CalculaDiferencasFeriasMes(dm(), "1", "2024", "1", d, "S");
    EXPECT_EQ(d.VrSalario + d.VrTerco + d.VrAbono + d.VrTercoAbono, 0);
}

// The vacation pay is the one of its concession (CLT art. 142): vacation of
// 20/02 to 21/03/2026 paid at 2.500,00, a raise in March re-prices only the
// days from its date, each at the salary in force on it, a raise in force at
// the start every day, one after the vacation's end none.
TEST_P(CalculoSalario, DiferencasDeFeriasSoDosDiasDoReajuste)
{
    const struct
    {
        const char *caso;
        QList<QPair<QDate, double>> reajustes;
        double salario, terco;
    } casos[] = {
        // 21 days of March at 250,00 / 30 more (all 30 days gave 250,00 + 83,34)
        {"de 01/03", {{QDate(2026, 3, 1), 2750}}, 175.00, 58.33},
        {"no início", {{QDate(2026, 2, 20), 2750}}, 250.00, 83.34},
        {"depois do fim", {{QDate(2026, 3, 25), 2750}}, 0, 0},
        // 10 days at 2.750,00 and 11 at 3.000,00: 2.016,67 less 21/30 of 2.500,00
        {"dois no mês", {{QDate(2026, 3, 1), 2750}, {QDate(2026, 3, 11), 3000}}, 266.67, 88.89},
    };
    Empregador(dm(), 1, "SP");
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        empregado(++matricula, QDate(2024, 8, 1), c.reajustes.last().second);
        HistoricoSalario(dm(), matricula, QDate(2024, 8, 1), 2500);
        for (const auto &[data, salario] : c.reajustes)
            HistoricoSalario(dm(), matricula, data, salario);
        Insere(dm(), "Ferias", {{"Matricula", matricula}, {"Ano", 2026}, {"Mes", 2}, {"Fracao", 1},
                                {"Dt_Ini_Ferias", QDate(2026, 2, 20)}, {"Dt_Fim_Ferias", QDate(2026, 3, 21)},
                                {"Dt_Ini_Aquisic", QDate(2024, 8, 1)}, {"Dt_Fim_Aquisic", QDate(2025, 7, 31)},
                                {"Salario_Ferias", 2500.0}, {"Adicional", 833.33}, {"Repouso", 0.0},
                                {"Abono_Pec", 0.0}, {"Qt_Convertida", 0}, {"Qt_Concedida", 30},
                                {"Ic_Processamento", 1}});
        TRegDiferencasFerias d;
        CalculaDiferencasFeriasMes(dm(), QString::number(matricula), "2026", "3", d, "S");
        EXPECT_DOUBLE_EQ(d.VrSalario, c.salario);
        EXPECT_DOUBLE_EQ(d.VrTerco, c.terco);
        EXPECT_EQ(d.VrAbono + d.VrTercoAbono + d.VrDobra + d.VrTercoDobra, 0);
    }
}

// The averages a vacation paid are its days' part of the month's average
// (20 days of rest: 20/30, 10 sold: 10/30); priced again after a raise,
// they are the same part, so the raise adds only the days' salary. At
// 2.200,00 (10,00 an hour), 240 overtime hours in the period 2025: 300,00 +
// 46,15 a month; 20 days from 01/06/2026 and 10 sold, paid 1.466,67 +
// 200,00 + 30,77 and an abono of 848,71; a raise to 2.500,00 on 11/06: the
// 10 days from it, 100,00 and its third, and the sold days by the same
// share, 50,00 (before, the whole month's average priced again gave
// 215,38: the average paid twice over).
TEST_P(CalculoSalario, DiferencasDeFeriasComAsMediasDosDias)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2025, 1, 1), 2500);
    HistoricoSalario(dm(), 1, QDate(2025, 1, 1), 2200);
    HistoricoSalario(dm(), 1, QDate(2026, 6, 11), 2500);
    HoraExtraValores(dm(), 1, QDate(2025, 3, 12), "D", 120, 50, 0, 1800, 360, "1");
    HoraExtraValores(dm(), 1, QDate(2025, 9, 10), "D", 120, 50, 0, 1800, 360, "1");
    Insere(dm(), "Ferias", {{"Matricula", 1}, {"Ano", 2026}, {"Mes", 6}, {"Fracao", 1},
                            {"Dt_Ini_Ferias", QDate(2026, 6, 1)}, {"Dt_Fim_Ferias", QDate(2026, 6, 20)},
                            {"Dt_Ini_Aquisic", QDate(2025, 1, 1)}, {"Dt_Fim_Aquisic", QDate(2025, 12, 31)},
                            {"Salario_Ferias", 1466.67}, {"Hora_Extra_Diurna", 200.0},
                            {"DSR_Hora_Extra_Diurna", 30.77}, {"Adicional", 565.81}, {"Repouso", 0.0},
                            {"Abono_Pec", 848.71}, {"Vr_Adicional_Abono", 282.90}, {"Qt_Convertida", 10},
                            {"Qt_Concedida", 30}, {"Ic_Processamento", 1}});
    TRegDiferencasFerias d;
    CalculaDiferencasFeriasMes(dm(), "1", "2026", "6", d, "S");
    EXPECT_DOUBLE_EQ(d.VrSalario, 100);
    EXPECT_DOUBLE_EQ(d.VrTerco, 33.33);
    EXPECT_DOUBLE_EQ(d.VrAbono, 50);
    EXPECT_DOUBLE_EQ(d.VrTercoAbono, 16.67);
}

TEST_P(CalculoSalario, MovimentosDoMes)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2020, 1, 1), 2000);
    auto movimento = [&](const QDate &data, int numero, const char *categoria, const char *descricao, double valor,
                         const char *flags) {
        Insere(dm(), "Reg_Finc", {{"Data", data}, {"Numero", numero}, {"Matricula", 1}, {"Valor", valor},
                                  {"Categoria", categoria}, {"Descricao", QString::fromUtf8(descricao)},
                                  {"Ic_INSS", QString(QChar(flags[0]))}, {"Ic_IRRF", QString(QChar(flags[1]))},
                                  {"Ic_FGTS", QString(QChar(flags[2]))}});
    };
    movimento(QDate(2024, 3, 5), 1, "C", "Gratificação", 100, "SNS");
    movimento(QDate(2024, 3, 20), 1, "C", "Gratificação", 50, "SNS");  // same group, another day
    movimento(QDate(2024, 3, 6), 1, "C", "salário complementar", 300, "SSS");
    movimento(QDate(2024, 3, 7), 1, "C", "Rescisão anterior", 999, "SSS");
    movimento(QDate(2024, 3, 8), 1, "c", "Prêmio", 40, "NNN");
    movimento(QDate(2024, 3, 9), 1, "D", "(Adiantamento Salarial)", 500, "NNN");
    movimento(QDate(2024, 3, 10), 1, "D", "Empréstimo", 200, "NNN");
    movimento(QDate(2024, 4, 1), 1, "C", "Abril", 70, "SSS");

    TCalculoSalario s = calculo(1, "2024", "3");
    s.Previa();
    EXPECT_DOUBLE_EQ(s.R.MovimentoSalario, 300);
    EXPECT_DOUBLE_EQ(s.R.Bonificacoes, 190);
    EXPECT_DOUBLE_EQ(s.R.CreditosComINSS, 150);
    EXPECT_DOUBLE_EQ(s.R.CreditosComFGTS, 150);
    EXPECT_DOUBLE_EQ(s.R.CreditosComIRRF, 0);
    EXPECT_DOUBLE_EQ(s.R.Descontos, 200);
    EXPECT_EQ(s.R.TsCreditos, QStringList({"salário complementar;300,00;SSS", "Gratificação;150,00;SNS",
                                           "Prêmio;40,00;NNN"}));
    EXPECT_EQ(s.R.TsDebitos, QStringList({"Empréstimo;200,00"}));
    EXPECT_DOUBLE_EQ(s.R.BaseINSSEmpregado, 2000 + 300 + 150);
}

// A collective run: a failing employee is undone alone, the ones before it
// stay stored; a run stopped by its caller keeps what it did.
TEST_P(CalculoSalario, ProcessamentoColetivo)
{
    Empregador(dm(), 1, "SP");
    Empregador(dm(), 2, "RJ");
    for (int m = 1; m <= 3; ++m)
        empregado(m, QDate(2020, 1, 1), 1000 * m);
    dm().ComandoExec("update Empregad set Codigo = 2 where Matricula = 3");
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);

    QStringList vistos;
    const int feitos = ProcessaSalarios(dm(), "2024", "3", TOpcoesSalario(), {"1", "2", "3"},
                                        [&](const TCalculoSalario &c, bool ok) {
                                            vistos << c.Entrada.Matricula + "/" + c.Entrada.UF + "/" +
                                                          (ok ? "S" : "N");
                                            return true;
                                        });
    EXPECT_EQ(feitos, 3);
    EXPECT_EQ(vistos, QStringList({"1/SP/S", "2/SP/S", "3/RJ/S"}));

    QSqlQuery ddl = dm().InstanciaQuery();
    if (motor() == TMotor::SQLite) {
        ASSERT_TRUE(ddl.exec("create trigger falha_2 before insert on Pagm_Sal when new.Matricula = 2 "
                             "begin select raise(abort, 'falha'); end"));
    } else {
        ASSERT_TRUE(ddl.exec("create exception falha_2 'falha'"));
        ASSERT_TRUE(ddl.exec("create trigger falha_2 for Pagm_Sal before insert as "
                             "begin if (new.Matricula = 2) then exception falha_2; end"));
    }
    EXPECT_THROW(ProcessaSalarios(dm(), "2024", "4", TOpcoesSalario(), {"1", "2", "3"}), EKelvaran);
    EXPECT_EQ(gps(1, 2024, 4), QVariantList({2024, 4, 80.0, 75.0}));
    EXPECT_TRUE(gps(2, 2024, 4).isEmpty());
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Mes = 4 and Matricula > 1"), "0");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Mes = 4"), "1");

    // a stop takes effect after the batch: what it stored is reported and counted
    QStringList relatados;
    const int parados = ProcessaSalarios(dm(), "2024", "5", TOpcoesSalario(), {"3", "1"},
                                         [&](const TCalculoSalario &c, bool) {
                                             relatados << c.Entrada.Matricula;
                                             return false;
                                         });
    EXPECT_EQ(parados, 2);
    EXPECT_EQ(relatados, QStringList({"3", "1"}));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Mes = 5"), "2");
}

// An employee is reported only once the batch holding it has committed:
// another workstation already sees its rows, and a failure later in the
// batch leaves the ones reported stored.
TEST_P(CalculoSalario, RelatadoSoDepoisDeGravado)
{
    Empregador(dm(), 1, "SP");
    for (int m = 1; m <= 4; ++m)
        empregado(m, QDate(2020, 1, 1), 1000 + 100 * m);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);
    TfdmKelvaran outra;
    banco->Conecta(outra);
    auto gravado = [&](const QString &matricula) {
        return outra.ComandoSelectDbl("select count(*) from Pagm_Sal where Matricula = ? and Ano = 2024 and Mes = 3",
                                      {matricula.toInt()});
    };
    QStringList relatados;
    auto relata = [&](const TCalculoSalario &c, bool ok) {
        EXPECT_FALSE(dm().TransacaoAberta());
        EXPECT_TRUE(ok);
        EXPECT_EQ(gravado(c.Entrada.Matricula), 1.0) << c.Entrada.Matricula.toStdString();
        relatados << c.Entrada.Matricula;
        return true;
    };
    EXPECT_EQ(ProcessaSalarios(dm(), "2024", "3", TOpcoesSalario(), {"1", "2", "3", "4"}, relata), 4);
    EXPECT_EQ(relatados, QStringList({"1", "2", "3", "4"}));

    relatados.clear();
    RecusaInsercao(dm(), "Pagm_Sal", "Matricula", "3");
    EXPECT_THROW(ProcessaSalarios(dm(), "2024", "4", TOpcoesSalario(), {"1", "2", "3", "4"}, relata), EKelvaran);
    EXPECT_EQ(relatados, QStringList({"1", "2"}));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 4"), 2.0);
}

// The FGTS option date is read for each employee: a read that fails stops
// the employee, alone or in a run, with a message naming the employee, the
// step and the cause, and stores no month (no FGTS of 0).
TEST_P(CalculoSalario, LeituraDaOpcaoFGTSQueFalhaParaOEmpregado)
{
    Empregador(dm(), 1, "SP");
    empregado(1, QDate(2020, 1, 1), 2000);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);
    TCalculoSalario lido = calculo(1, "2024", "3");
    lido.Previa();
    EXPECT_DOUBLE_EQ(lido.R.FGTS, 160);

    RetiraColuna(dm(), "Empregad", "Dt_FGTS");
    TCalculoSalario so = calculo(1, "2024", "3");
    try {
        so.Processa();
        ADD_FAILURE() << "FGTS " << so.R.FGTS;
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Erro ao ler a data de opção pelo FGTS!")) << e.Mensagem().toStdString();
    }
    try {
        ProcessaSalarios(dm(), "2024", "3", TOpcoesSalario(), {"1"});
        ADD_FAILURE() << "a run whose read failed reported success";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Empregado 1 (Empregado 1): Erro ao ler a data de opção pelo FGTS! "))
            << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(linhas("Pagm_Sal", 1).isEmpty());
    EXPECT_TRUE(linhas("GPS", 1).isEmpty());
}

// A value the database cannot give a run (a stored text that is no date or
// no number, a holiday row that fails to come) stops the run with a message
// naming the cause, and no FGTS or salary of 0 is ever computed from it. A
// file database, the one that can keep such a value, has it found by the
// run's check before anything is stored; on a server a row that fails to
// come stops the run at the first employee that reads it, nothing of it
// stored.
TEST_P(CalculoSalario, ValorQueOBancoNaoDaParaAExecucaoNoEmpregado)
{
    Empregador(dm(), 1, "SP");
    for (int m = 1; m <= 3; ++m)
        empregado(m, QDate(2020, 1, 1), 2000);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);
    Insere(dm(), "Feriado", {{"Id_Municipio", 0}, {"Ano", 2024}, {"Mes", 4}, {"Dia", 1}, {"Nome", "Um"},
                             {"Data", QDate(2024, 4, 1)}});
    Insere(dm(), "Feriado", {{"Id_Municipio", 0}, {"Ano", 4000}, {"Mes", 4}, {"Dia", 21}, {"Nome", "Dois"},
                             {"Data", QDate(4000, 4, 21)}});
    const struct
    {
        const char *caso;
        bool soSQLite;
        std::function<void()> planta;
        QString causa; // empty: the engine's own
    } casos[] = {
        {"data de opção que não é data", true,
         [&] { GuardaTexto(dm(), "Empregad", "Dt_FGTS", "Matricula = 2", "lixo"); },
         "O valor \"lixo\" da coluna Dt_FGTS da tabela Empregad, do empregado 2, não é uma data"},
        {"salário que não é número", true,
         [&] { GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 2", "x1"); },
         "O valor \"x1\" da coluna Salario da tabela Empregad, do empregado 2, não é um número"},
        // the due date of every employee's guide is moved off the April
        // holidays: their second row fails to come
        {"feriado que falha no meio da leitura", false,
         [&] { FalhaNaLinha(dm(), "Feriado", "Data", "Nome = 'Dois'"); }, QString()},
    };
    for (const auto &c : casos) {
        if (c.soSQLite && motor() != TMotor::SQLite)
            continue;
        SCOPED_TRACE(c.caso);
        c.planta();
        try {
            ProcessaSalarios(dm(), "2024", "3", TOpcoesSalario(), {"1", "2", "3"});
            ADD_FAILURE() << "the run reported success";
        } catch (const EBancoDados &e) {
            // (named as far as it was read before the failure)
            if (!c.causa.isEmpty())
                EXPECT_TRUE(e.Mensagem().startsWith(c.causa)) << e.Mensagem().toStdString();
            else if (motor() == TMotor::SQLite)
                EXPECT_TRUE(e.Mensagem().startsWith("Erro ao ler a tabela Feriado!")) << e.Mensagem().toStdString();
            else
                EXPECT_TRUE(e.Mensagem().startsWith("Empregado 1")) << e.Mensagem().toStdString();
        }
        for (int m : {1, 2, 3}) {
            EXPECT_TRUE(linhas("Pagm_Sal", m).isEmpty()) << m;
            EXPECT_TRUE(linhas("GPS", m).isEmpty()) << m;
        }
        // as it was, for the next case
        dm().ComandoExec(QStringList{"delete from Pagm_Sal;", "delete from GPS;", "delete from Simples;"});
        dm().ComandoExec("update Empregad set Dt_FGTS = ?, Salario = 2000 where Matricula = 2", {QDate(2020, 1, 1)});
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoSalario, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         nomeParametroMotor);

// The same month on the official tables: INSS and IRRF are the rules' own.
class CalculoSalarioTabelasOficiais : public TesteTabelasOficiais
{
};

TEST_P(CalculoSalarioTabelasOficiais, INSSEIRRFSaoOsDasRegras)
{
    Empregador(dm(), 1, "SP");
    const double salarios[] = {1412, 3000, 5500, 12000};
    int matricula = 0;
    for (const char *ano : {"2024", "2025"})
        for (const double salario : salarios) {
            ++matricula;
            SCOPED_TRACE(ano);
            SCOPED_TRACE(salario);
            Insere(dm(), "Empregad", {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", "E"},
                                      {"Dt_Admissao", QDate(2020, 1, 1)}, {"Salario", salario}});
            TCalculoSalario s(dm(), ano, "3");
            s.Entrada = TCalculoSalario::CarregaEmpregado(dm(), QString::number(matricula), ano, "3");
            s.Previa();
            EXPECT_TRUE(s.R.Avisos.isEmpty());
            const TRegINSS inss = CalculaContribuicaoINSSEmpregado(dm(), salario, ano, "3", false, true, "SP");
            const double teto = RecuperaContribuicaoMaximaINSS(dm(), ano, "3", "empregado");
            EXPECT_DOUBLE_EQ(s.R.INSSEmpregado, std::min(inss.Valor, teto));
            double ir = CalculaImpostoRenda(dm(), salario - s.R.INSSEmpregado, 0, ano, "3", salario);
            const double simples = CalculaImpostoRendaSimplificado(dm(), salario, ano, "3", salario);
            if (simples == 0 || simples < ir)
                ir = simples;
            EXPECT_DOUBLE_EQ(s.R.ImpostoRenda, ir > 10 ? ir : 0);
        }
}

// "Observar piso salarial" raises the contribution base to the minimum wage
// for the contracted weekly hours and the time the month pays (Lei 8.212
// art. 28 §3), never to the whole minimum wage: 25 hours are 25/44 of it
// (1.621,00 in 2026: 921,02), ten days of unpaid leave in March 2024 leave
// 20/30 of it (1.412,00: 941,33; over 31 days it was 21/31, 956,52). A base
// above the floor stays as it is.
TEST_P(CalculoSalarioTabelasOficiais, PisoDoINSSProporcionalAJornadaEAosDias)
{
    Empregador(dm(), 1, "");
    const struct
    {
        const char *caso, *ano, *mes;
        QDate admissao;
        double salario, horas;
        QDate licencaIni, licencaFim; // unpaid leave, invalid: none
        double piso, base, inssEmpregado, inssEmpregador;
    } casos[] = {
        // the whole minimum wage gave 121,57 and 129,68
        {"25 h a 1.000,00", "2026", "3", QDate(2026, 2, 2), 1000, 25, {}, {}, 921.02, 1000.00, 75.00, 80.00},
        // the whole minimum wage gave 121,57 and 129,68 too
        {"25 h a 800,00", "2026", "3", QDate(2026, 2, 2), 800, 25, {}, {}, 921.02, 921.02, 69.07, 73.68},
        // the whole minimum wage gave 105,90 and 112,96
        {"10 dias de licença", "2024", "3", QDate(2023, 1, 2), 1412, 44, QDate(2024, 3, 11), QDate(2024, 3, 20),
         941.33, 941.33, 70.59, 75.31},
        {"44 h a 1.000,00", "2026", "3", QDate(2026, 2, 2), 1000, 44, {}, {}, 1621.00, 1621.00, 121.57, 129.68},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++matricula;
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", "E"}, {"Dt_Admissao", c.admissao},
                {"Salario", c.salario}, {"Carga_Horaria_Semanal", c.horas}});
        if (c.licencaIni.isValid())
            Licenca(dm(), matricula, "21", c.licencaIni, c.licencaFim);
        EXPECT_DOUBLE_EQ(PisoINSS(dm(), c.ano, c.mes, "BR",
                                  FracaoPisoINSS(c.horas, c.licencaIni.isValid() ? 20 : 30, 30)),
                         c.piso);
        TCalculoSalario s(dm(), c.ano, c.mes);
        s.Entrada = TCalculoSalario::CarregaEmpregado(dm(), QString::number(matricula), c.ano, c.mes);
        s.Opcoes.ObservarPisoSalarial = true;
        s.Previa();
        EXPECT_DOUBLE_EQ(s.R.INSSEmpregado, c.inssEmpregado);
        EXPECT_DOUBLE_EQ(s.R.INSSEmpregador, c.inssEmpregador);
        EXPECT_DOUBLE_EQ(s.R.INSSEmpregado,
                         CalculaContribuicaoINSSEmpregado(dm(), c.base, c.ano, c.mes, false, true, "BR").Valor);
        EXPECT_DOUBLE_EQ(s.R.INSSEmpregador,
                         CalculaContribuicaoINSSEmpregador(dm(), c.base, c.ano, c.mes, false, true, "BR").Valor);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoSalarioTabelasOficiais,
                         ::testing::Values(TMotor::SQLite, TMotor::Firebird), nomeParametroMotor);

// The preview lines read only the computed values.
TEST(PreviaSalario, LinhasDoContracheque)
{
    BancoTeste banco(TMotor::SQLite);
    ASSERT_TRUE(banco.Disponivel());
    TCalculoSalario s(banco.dm(), "2024", "3");
    s.Entrada.Matricula = "1";
    TResultadoSalario &r = s.R;
    r.DiasSalario = 29;
    r.Salario = 1450;
    r.DiasFerias = 1;
    r.VrFeriasGozadasMes = 50;
    r.VrAdicionalFeriasGozadasMes = 16.67;
    r.BaseINSSFerias = 66.67;
    r.RegArrayHoraExtra.Periodo[1] = "D";
    r.RegArrayHoraExtra.QtHoras[1] = 1;
    r.RegArrayHoraExtra.Percentual[1] = 50;
    r.RegArrayHoraExtra.VrHoras[1] = 10.23;
    r.RegArrayHoraExtra.VrDSR[1] = 2.05;
    r.RegArrayHoraExtra.Periodo[2] = "D";
    r.RegArrayHoraExtra.QtHoras[2] = 2.5;
    r.RegArrayHoraExtra.Percentual[2] = 100;
    r.RegArrayHoraExtra.VrHoras[2] = 34.10;
    r.TsCreditos << "Gratificação;120,50;SNS";
    r.TsDebitos << "Empréstimo;300,00";
    r.INSSEmpregado = 120;
    r.TotalCreditos = 1683.55;
    r.TotalDebitos = 1800;
    r.ValorLiquido = -116.45;

    QStringList obtido;
    for (const TLinhaPrevia &l : s.MontaPrevia())
        obtido << l.Descricao + "|" + FloatTexto(l.Credito, 2) + "|" + FloatTexto(l.Debito, 2) + "|" + l.INSS +
                      l.IRRF + l.FGTS;
    const QStringList esperado = {
        "Férias Gozadas no Mês (1 dia)|50,00|0,00|SSS",
        "Adicional 1/3 sobre Férias Gozadas no Mês (1 dia)|16,67|0,00|SSS",
        "Compensação de Provisão de INSS no Mês (1 dia)|0,00|0,00|NNN",
        "Salário (29 dias)|1450,00|0,00|SSS",
        "Horas Extras Diurnas (1,00 hora a 50,00% )|10,23|0,00|SSS",
        "Horas Extras Diurnas (2,50 horas a 100,00% )|34,10|0,00|SSS",
        "DSR sobre Horas Extras Diurnas (1,00 hora a 50,00% )|2,05|0,00|SSS",
        "Gratificação|120,50|0,00|SNS",
        "Contribuição para o INSS|0,00|120,00|---",
        "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês|0,00|66,67|---",
        "Empréstimo|0,00|300,00|---",
        "Total Créditos|1683,55|0,00|---",
        "Total Débitos|0,00|1800,00|---",
        "Valor Líquido|0,00|-116,45|---",
    };
    EXPECT_EQ(obtido, esperado);
}

TEST(DivideDiasMes, ExemplosDoPeriodo)
{
    const struct
    {
        QDate ini, fim;
        int d1, d2;
    } casos[] = {
        {QDate(2024, 1, 20), QDate(2024, 2, 8), 12, 8},
        {QDate(2024, 1, 5), QDate(2024, 1, 14), 10, 0},
        {QDate(2024, 1, 31), QDate(2024, 1, 31), 1, 0},
    };
    for (const auto &c : casos) {
        int d1 = -1, d2 = -1;
        DivideDiasMes(d1, d2, c.ini, c.fim);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
    }
    EXPECT_DOUBLE_EQ(CalculaSalarioFeriasDias("S", 1650, QDate(2024, 1, 10), QDate(2024, 1, 29)), 1100);
    EXPECT_DOUBLE_EQ(CalculaSalarioFeriasDias("N", 3000, QDate(2023, 1, 20), QDate(2023, 2, 18)),
                     1161.29 + 1928.57);
}

} // namespace
