// The acquisition-period review on both engines: the periods listed from the
// admission and from a registered start, their situation by the stored rows,
// and closing and reopening that touch only the closing rows of the period,
// never a processed vacation of the same month.
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "payroll/uApuracaoFerias.h"
#include "rules/uRegrasFerias.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

class ApuracaoFerias : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 10), 2000);
    }
    // "start-end situation" of each listed period.
    QStringList periodos(const QDate &hoje = QDate(2023, 3, 1))
    {
        QStringList r;
        for (const TPeriodoApurado &p : ApuraPeriodos(dm(), 1, QDate(2020, 3, 10), hoje))
            r << QStringLiteral("%1-%2 %3").arg(p.Inicio.toString("dd/MM/yyyy"), p.Fim.toString("dd/MM/yyyy"),
                                                p.Situacao);
        return r;
    }
    // A processed vacation row (mark 1) of the period starting `aquisic`.
    void ferias(int ano, int mes, int fracao, const QDate &aquisic, const QDate &inicio, int dias)
    {
        dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, "
                         "Dt_Ini_Aquisic, Dt_Fim_Aquisic, Salario_Ferias, Qt_Prevista, Qt_Concedida, Qt_Convertida, "
                         "Ic_Processamento) values (?, ?, ?, ?, ?, ?, ?, ?, 1333.33, 30, ?, 0, 1)",
                         {1, ano, mes, fracao, inicio, inicio.addDays(dias - 1), aquisic,
                          aquisic.addMonths(12).addDays(-1), dias});
    }
    // "year/month/fraction mark days" of every vacation row.
    QStringList linhas()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Ano, Mes, Fracao, Ic_Processamento, Qt_Concedida, Dt_Ini_Ferias, "
                                   "Salario_Ferias, Vlr_INSS_Emp from Ferias where Matricula = 1 "
                                   "order by Ano, Mes, Fracao");
        while (q.next())
            r << QStringLiteral("%1/%2/%3 m%4 d%5 %6 %7 %8")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), DataDeValor(q.value(5)).toString("dd/MM/yyyy"),
                          QString::number(q.value(6).toDouble(), 'f', 2), QString::number(q.value(7).toDouble(), 'f', 2));
        return r;
    }
    QList<TPeriodoApurado> marca(int indice)
    {
        QList<TPeriodoApurado> l = ApuraPeriodos(dm(), 1, QDate(2020, 3, 10), QDate(2023, 3, 1));
        l[indice].Processar = true;
        return l;
    }
};

TEST_P(ApuracaoFerias, PeriodosDaAdmissaoEDoInicioRegistrado)
{
    // the period ending after today is not listed
    EXPECT_EQ(periodos(), (QStringList{"10/03/2020-09/03/2021 Aberto", "10/03/2021-09/03/2022 Aberto"}));
    EXPECT_EQ(periodos(QDate(2023, 3, 10)).size(), 3) << "ended the day before";
    EXPECT_TRUE(ApuraPeriodos(dm(), 1, QDate(), QDate(2023, 3, 1)).isEmpty()) << "no admission";
    EXPECT_TRUE(ApuraPeriodos(dm(), 1, QDate(2022, 6, 1), QDate(2023, 3, 1)).isEmpty()) << "no complete period";
    // a registered start ends the period it falls into, lost, and starts
    // the next (no day counted in two periods)
    dm().ComandoExec("insert into Pe_Aquis (Matricula, Dt_Inicio) values (1, ?)", {QDate(2021, 7, 1)});
    EXPECT_EQ(periodos(), (QStringList{"10/03/2020-09/03/2021 Aberto", "10/03/2021-30/06/2021 Perdido",
                                       "01/07/2021-30/06/2022 Aberto"}));
}

// A period lost to a leave (CLT art. 133 II and IV) is listed as lost, gives
// no day, and the next starts on the return to work (§2), by the one rule the
// termination, the vacation screen and the report follow too.
TEST_P(ApuracaoFerias, PeriodoPerdidoPorAfastamento)
{
    const struct
    {
        const char *caso;
        const char *tipo; // "AD" sick-leave aid, else the leave type
        QDate inicio, fim;
        QStringList periodos;
        const char *perda;
    } casos[] = {
        // 190 days from 20/09/2020: 171 in the first period (to 09/03/2021),
        // 19 in the second: neither passes the 180 of IV
        {"auxílio-doença entre dois períodos", "AD", QDate(2020, 9, 20), QDate(2021, 3, 28),
         {"10/03/2020-09/03/2021 Aberto", "10/03/2021-09/03/2022 Aberto"},
         ""},
        // 190 days from 01/05/2020 to 06/11/2020, inside the first period:
        // lost, the next from 07/11/2020
        {"auxílio-doença de 190 dias", "AD", QDate(2020, 5, 1), QDate(2020, 11, 6),
         {"10/03/2020-06/11/2020 Perdido", "07/11/2020-06/11/2021 Aberto"},
         "período 10/03/2020-06/11/2020 perdido: auxílio-doença de 190 dias, CLT art. 133 IV"},
        // work-accident leave counts with it: 181 days
        {"acidente de trabalho de 181 dias", "01", QDate(2021, 4, 1), QDate(2021, 9, 28),
         {"10/03/2020-09/03/2021 Aberto", "10/03/2021-28/09/2021 Perdido"},
         "período 10/03/2021-28/09/2021 perdido: acidente de trabalho de 181 dias, CLT art. 133 IV"},
        // paid leave of 31 days; 30 would not lose it
        {"licença remunerada de 31 dias", "16", QDate(2020, 10, 1), QDate(2020, 10, 31),
         {"10/03/2020-31/10/2020 Perdido", "01/11/2020-31/10/2021 Aberto"},
         "período 10/03/2020-31/10/2020 perdido: licença remunerada de 31 dias, CLT art. 133 II"},
        {"licença remunerada de 30 dias", "16", QDate(2020, 10, 1), QDate(2020, 10, 30),
         {"10/03/2020-09/03/2021 Aberto", "10/03/2021-09/03/2022 Aberto"},
         ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        dm().ComandoExec("delete from A_Doenca");
        dm().ComandoExec("delete from Licenca");
        if (QLatin1String(c.tipo) == QLatin1String("AD"))
            kvtest::AuxilioDoenca(dm(), 1, c.inicio, c.fim);
        else
            kvtest::Licenca(dm(), 1, QString::fromLatin1(c.tipo), c.inicio, c.fim);
        EXPECT_EQ(periodos(QDate(2022, 3, 10)), c.periodos);
        QStringList perdas;
        for (const TPeriodoAquisitivo &p : PeriodosAquisitivos(dm(), "1", QDate(2020, 3, 10), QDate(2022, 3, 10)))
            if (p.Perdido)
                perdas << p.Texto();
        EXPECT_EQ(perdas.join('|'), QString::fromUtf8(c.perda));
        // the days of the listed periods: none for the lost one
        for (const TPeriodoApurado &p : ApuraPeriodos(dm(), 1, QDate(2020, 3, 10), QDate(2022, 3, 10)))
            EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, p.Inicio, p.Fim), p.Situacao == "Perdido" ? 0 : 30)
                << p.Inicio.toString("dd/MM/yyyy").toStdString();
    }
}

TEST_P(ApuracaoFerias, DiasDoPeriodo)
{
    const QDate ini(2020, 3, 10), fim(2021, 3, 9);
    EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, ini, fim), 30);
    for (int i = 0; i < 6; ++i)
        kvtest::Falta(dm(), 1, QDate(2020, 5, 4 + i));
    EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, ini, fim), 24) << "6 absences";
    kvtest::Licenca(dm(), 1, "21", QDate(2020, 8, 1), QDate(2020, 8, 10));
    EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, ini, fim), 18) << "and 10 days of unpaid leave: 16 days off";
    kvtest::Licenca(dm(), 1, "16", QDate(2020, 10, 1), QDate(2020, 10, 31));
    EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, ini, fim), 0) << "more than 30 days of paid leave";
    EXPECT_EQ(ApuraDiasPeriodo(dm(), 1, QDate(2021, 3, 10), QDate(2022, 3, 9)), 30) << "the next period";
}

TEST_P(ApuracaoFerias, FecharEReabrirPreservamFeriasProcessadas)
{
    // a vacation of 20 days of the first period starts in March 2021, the
    // month of that period's end: the period is incomplete
    const QDate aquisic(2020, 3, 10);
    ferias(2021, 3, 1, aquisic, QDate(2021, 3, 15), 20);
    const QString processada = "2021/3/1 m1 d20 15/03/2021 1333.33 0.00";
    EXPECT_EQ(periodos().first(), "10/03/2020-09/03/2021 Incompleto");

    // closing writes a closing row under the next free fraction
    EXPECT_EQ(ProcessaPeriodos(dm(), 1, marca(0)), 1);
    EXPECT_EQ(linhas(), (QStringList{processada, "2021/3/2 m2 d0  0.00 0.00"}));
    EXPECT_EQ(periodos().first(), "10/03/2020-09/03/2021 Fechado");

    // reopening deletes the closing row only
    EXPECT_EQ(ProcessaPeriodos(dm(), 1, marca(0)), 1);
    EXPECT_EQ(linhas(), QStringList{processada});
    EXPECT_EQ(periodos().first(), "10/03/2020-09/03/2021 Incompleto");

    // an open period closed and reopened; unmarked and processed periods untouched
    EXPECT_EQ(ProcessaPeriodos(dm(), 1, marca(1)), 1);
    EXPECT_EQ(periodos(), (QStringList{"10/03/2020-09/03/2021 Incompleto", "10/03/2021-09/03/2022 Fechado"}));
    EXPECT_EQ(linhas().last(), "2022/3/1 m2 d0  0.00 0.00");
    EXPECT_EQ(ProcessaPeriodos(dm(), 1, marca(1)), 1);
    EXPECT_EQ(periodos().last(), "10/03/2021-09/03/2022 Aberto");
    ferias(2022, 4, 1, QDate(2021, 3, 10), QDate(2022, 4, 4), 30);
    EXPECT_EQ(periodos().last(), "10/03/2021-09/03/2022 Processado");
    EXPECT_EQ(ProcessaPeriodos(dm(), 1, marca(1)), 0) << "a processed period is never changed";
    EXPECT_EQ(linhas().size(), 2);
}

TEST_P(ApuracaoFerias, FalhaDesfazOProcessamento)
{
    // the second closing fails: the first is undone with it
    kvtest::FalhaProvocada(dm(), "FALHA_FER", "Ferias", "INSERT", "NEW.Ano = 2022");
    QList<TPeriodoApurado> l = ApuraPeriodos(dm(), 1, QDate(2020, 3, 10), QDate(2023, 3, 1));
    l[0].Processar = l[1].Processar = true;
    try {
        ProcessaPeriodos(dm(), 1, l);
        ADD_FAILURE() << "no failure raised";
    } catch (const EKelvaran &e) {
        // the step, then the cause
        EXPECT_EQ(e.Mensagem(), "Erro ao processar férias! A tabela Ferias recusou um dos valores.");
    }
    EXPECT_TRUE(linhas().isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(ApuracaoFerias);

TEST(DetalheFerias, LinhasETotais)
{
    // a closing row: only "Salário Férias" and the totals, all 0,00
    auto zero = [](const QString &) { return QVariant(0.0); };
    const QList<TLinhaDetalheFerias> fechamento = DetalheFerias(zero);
    ASSERT_EQ(fechamento.size(), 4);
    for (const TLinhaDetalheFerias &l : fechamento) {
        EXPECT_EQ(l.Credito.trimmed(), "0,00") << l.Descricao.toStdString();
        EXPECT_EQ(l.Debito.trimmed(), "0,00");
    }
    // a vacation with overtime and double pay: the quantities in the texts,
    // net = credits - INSS - tax - discounts; a column that cannot be read is left out
    const QMap<QString, QVariant> v = {
        {"Salario_Ferias", 2000.0},     {"Hora_Extra_Diurna", 150.5}, {"Qt_Hora_Extra_Diurna", 8.5},
        {"Adicional", 666.67},          {"Vr_Dobra_Ferias", 2000.0},  {"Vr_Terco_Dobra_Ferias", 666.67},
        {"Vlr_INSS_Emp", 300.0},        {"Imposto_Renda", 120.35},    {"Descontos", 10.0},
        {"Vr_Salario_Familia", 59.82},  {"Cotas_SF", 1.0},
    };
    const QList<TLinhaDetalheFerias> l = DetalheFerias([&](const QString &c) {
        if (c == "Repouso")
            return QVariant(); // unreadable
        return v.value(c, QVariant(0.0));
    });
    QStringList textos;
    for (const TLinhaDetalheFerias &x : l)
        textos << x.Descricao + "|" + x.Credito.trimmed() + "|" + x.Debito.trimmed();
    ASSERT_EQ(textos.size(), 12) << textos.join("\n").toStdString();
    EXPECT_TRUE(textos.at(1).contains(" (8,50 horas)|150,50|0,00")) << textos.at(1).toStdString();
    EXPECT_TRUE(textos.at(2).endsWith("|666,67|0,00"));
    EXPECT_TRUE(textos.at(3).contains(" (1,00 cotas)|59,82|")) << textos.at(3).toStdString();
    EXPECT_TRUE(textos.at(4).endsWith("|2.000,00|0,00"));
    EXPECT_TRUE(textos.at(5).endsWith("|666,67|0,00"));
    EXPECT_TRUE(textos.at(6).endsWith("|0,00|300,00"));
    EXPECT_TRUE(textos.at(7).endsWith("|0,00|120,35"));
    EXPECT_TRUE(textos.at(8).endsWith("|0,00|10,00"));
    // credits 2000 + 150,50 + 666,67 + 59,82 + 2000 + 666,67 = 5543,66;
    // debits 430,35; net 5113,31
    EXPECT_TRUE(textos.at(9).endsWith("|5.543,66|0,00")) << textos.at(9).toStdString();
    EXPECT_TRUE(textos.at(10).endsWith("|0,00|430,35"));
    EXPECT_TRUE(textos.at(11).endsWith("|5.113,31|0,00")) << textos.at(11).toStdString();
}

} // namespace
