// The GPS guides read from the collection rows: sums and due dates of one
// employee's guides, the payment code, the collective run, moving a row to
// another collection month, the rebuild from the payments and the import
// of the payment rows.
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "taxes/uCalculoGPS.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

// A collection row with its collection month.
void Linha(TfdmKelvaran &dm, int matricula, int anoRef, int mesRef, int referencia, int anoRec, int mesRec,
           double emp, double pat)
{
    dm.ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Emp, "
                   "Vlr_INSS_Pat) values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, anoRef, mesRef, referencia, anoRec, mesRec, emp, pat});
}

class GuiaGPS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        for (int m : {1, 2, 3})
            kvtest::Empregado(dm(), m, 1, QDate(2020, 1, 6), 1500);
    }
    // "matricula anoRef/mesRef ref anoRec/mesRec emp pat" of every collection row.
    QStringList LinhasGPS()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Emp, "
                                   "Vlr_INSS_Pat from GPS order by Matricula, Ano_Ref, Mes_Ref, Referencia");
        while (q.next())
            r << QStringLiteral("%1 %2/%3 %4 %5/%6 %7 %8")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toInt())
                     .arg(q.value(3).toInt())
                     .arg(q.value(4).toInt())
                     .arg(q.value(5).toInt())
                     .arg(q.value(6).toDouble())
                     .arg(q.value(7).toDouble());
        return r;
    }
    // "mes/ref emp pat vencimento pagamento multa pago" of every payment row of the employee.
    QStringList Pagamentos(int matricula)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, Dt_Vencimento, "
                                   "Dt_Pagamento, Multa, Vr_Pago from Pagm_GPS where Matricula = ? "
                                   "order by Ano_Ref, Mes_Ref, Referencia",
                                   {matricula});
        while (q.next())
            r << QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toDouble())
                     .arg(DataDeValor(q.value(4)).toString("dd/MM/yyyy"))
                     .arg(DataDeValor(q.value(5)).toString("dd/MM/yyyy"))
                     .arg(q.value(6).toDouble())
                     .arg(q.value(7).toDouble());
        return r;
    }
};

TEST_P(GuiaGPS, ValoresEVencimentosDoMes)
{
    // employee 1, collected in 12/2023: two salary months (one waited in 11/2023), the 13th salary
    Linha(dm(), 1, 2023, 11, 4, 2023, 12, 8.25, 9.75);
    Linha(dm(), 1, 2023, 12, 4, 2023, 12, 90.10, 108.12);
    Linha(dm(), 1, 2023, 12, 3, 2023, 12, 45.5, 54.6);
    Linha(dm(), 1, 2023, 12, 1, 2023, 12, 500, 500); // ignored: the month has kind-4 rows
    Linha(dm(), 1, 2024, 1, 4, 0, 0, 7, 8);          // waiting: in no month's guide
    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Vr_Salario_Familia) values (1, 2023, 12, 12.34)");
    // employee 2: only salary and vacation rows of the old kinds; in December
    // the November ones go with the 13th salary under the law option
    Linha(dm(), 2, 2023, 12, 1, 2023, 12, 30, 36);
    Linha(dm(), 2, 2023, 12, 2, 2023, 12, 10, 12);
    Linha(dm(), 2, 2023, 11, 1, 2023, 11, 20, 24);
    Linha(dm(), 2, 2023, 11, 2, 2023, 11, 5, 6);
    Linha(dm(), 2, 2023, 11, 4, 2023, 11, 1000, 1000); // kind 4 is not taken by the law option

    const TValoresGPS v = CalculaValoresGPS(dm(), 1, 2023, 12, false);
    EXPECT_DOUBLE_EQ(v.SalINSSEmp, 98.35);
    EXPECT_DOUBLE_EQ(v.SalINSSPat, 117.87);
    EXPECT_DOUBLE_EQ(v.SalINSSTot, 98.35 + 117.87);
    EXPECT_DOUBLE_EQ(v.DecINSSTot, 100.1);
    EXPECT_DOUBLE_EQ(v.SalarioFamilia, 12.34);
    // 7 January 2024 is a Sunday
    EXPECT_EQ(v.SalRecolherAte, "05/01/2024");
    EXPECT_EQ(RotuloVencimentoGPS(v.SalRecolherAte), "Recolher até 05/01/2024 (Sexta)");
    EXPECT_EQ(v.DecRecolherAte, "20/12/2023");
    EXPECT_EQ(RotuloVencimentoGPS(QString()), "Recolher até");

    struct
    {
        int matricula, mes;
        bool lei;
        double salTot, decTot;
        const char *salVenc, *decVenc;
    } casos[] = {
        {2, 12, false, 88, 0, "05/01/2024", ""},
        {2, 12, true, 88, 55, "05/01/2024", "20/12/2023"}, // no kind-3 row: the law's guide still falls due
        {2, 11, true, 2000, 0, "07/12/2023", ""},           // kind 4 present: kinds 1 and 2 are not added
        {3, 12, true, 0, 0, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.matricula << " " << c.mes << " " << c.lei);
        const TValoresGPS w = CalculaValoresGPS(dm(), c.matricula, 2023, c.mes, c.lei);
        EXPECT_DOUBLE_EQ(w.SalINSSTot, c.salTot);
        EXPECT_DOUBLE_EQ(w.DecINSSTot, c.decTot);
        EXPECT_EQ(w.SalRecolherAte, c.salVenc);
        EXPECT_EQ(w.DecRecolherAte, c.decVenc);
    }

    const QList<TLinhaGPS> composicao = ComposicaoGPS(dm(), 1, 2023, 12);
    ASSERT_EQ(composicao.size(), 2);
    EXPECT_EQ(composicao[0].MesRef, 11);
    EXPECT_DOUBLE_EQ(composicao[1].Total(), 90.10 + 108.12);
    // nothing collected in 01/2024: the rows referring to the month
    const QList<TLinhaGPS> espera = ComposicaoGPS(dm(), 1, 2024, 1);
    ASSERT_EQ(espera.size(), 1);
    EXPECT_EQ(espera[0].AnoRec, 0);

    EXPECT_THROW(CalculaValoresGPS(dm(), 1, 2023, 13, false), EKelvaran);
}

TEST_P(GuiaGPS, MultaNasGuiasEscolhidas)
{
    TValoresGPS base;
    base.SalINSSTot = 100;
    base.DecINSSTot = 50;
    struct
    {
        double multa;
        bool sal, dec;
        double salMulta, salTot2, decMulta, decTot2;
    } casos[] = {
        {5, true, true, 5, 105, 5, 55}, // "Todos": each guide takes the whole fine
        {5, true, false, 5, 105, 0, 0},
        {5, false, true, 0, 0, 5, 55},
        {0, true, true, 0, 0, 0, 0},
        {-3, true, true, 0, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.multa);
        TValoresGPS v = base;
        AplicaMultaGPS(v, c.multa, c.sal, c.dec);
        EXPECT_DOUBLE_EQ(v.SalINSSMulta, c.salMulta);
        EXPECT_DOUBLE_EQ(v.SalINSSTot2, c.salTot2);
        EXPECT_DOUBLE_EQ(v.DecINSSMulta, c.decMulta);
        EXPECT_DOUBLE_EQ(v.DecINSSTot2, c.decTot2);
    }
    TValoresGPS semSalario;
    semSalario.DecINSSTot = 50;
    AplicaMultaGPS(semSalario, 5, true, true);
    EXPECT_DOUBLE_EQ(semSalario.SalINSSMulta, 0);
}

TEST_P(GuiaGPS, CodigoPelaLicencaMaternidadeEGuiasColetivas)
{
    // employee 1 on maternity leave all of March 2024 with no employee's contribution
    kvtest::LicencaMaternidade(dm(), 1, QDate(2024, 2, 1), QDate(2024, 5, 30), 120);
    Linha(dm(), 1, 2024, 3, 4, 2024, 3, 0, 150);
    // employee 2 on maternity leave too, but with an employee's contribution
    kvtest::LicencaMaternidade(dm(), 2, QDate(2024, 3, 10), QDate(2024, 7, 7), 120);
    Linha(dm(), 2, 2024, 3, 4, 2024, 3, 20, 130);
    Linha(dm(), 2, 2024, 3, 3, 2024, 3, 11, 12);
    // employee 3: two months collected together, a waiting row and a family allowance
    Linha(dm(), 3, 2024, 2, 4, 2024, 3, 4, 5);
    Linha(dm(), 3, 2024, 3, 4, 2024, 3, 40, 50);
    Linha(dm(), 3, 2024, 4, 4, 0, 0, 1, 1);
    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Vr_Salario_Familia) values (3, 2024, 3, 9.5)");

    const QList<TGuiaColetivaGPS> salarios = GuiasColetivasGPS(dm(), 2024, 3, false);
    ASSERT_EQ(salarios.size(), 3);
    const struct
    {
        int matricula;
        const char *codigo;
        double valor, familia;
    } esperado[] = {{1, "1619", 150, 0}, {2, "1600", 150, 0}, {3, "1600", 99, 9.5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(salarios[i].Matricula, esperado[i].matricula);
        EXPECT_EQ(salarios[i].Codigo, esperado[i].codigo);
        EXPECT_DOUBLE_EQ(salarios[i].Valor, esperado[i].valor);
        EXPECT_DOUBLE_EQ(salarios[i].SalarioFamilia, esperado[i].familia);
        EXPECT_EQ(salarios[i].Vencimento, "05/04/2024"); // 7 April 2024 is a Sunday
        EXPECT_EQ(salarios[i].Mes, "3");
    }
    const QList<TGuiaColetivaGPS> decimo = GuiasColetivasGPS(dm(), 2024, 3, true);
    ASSERT_EQ(decimo.size(), 1);
    EXPECT_EQ(decimo[0].Codigo, "1600");
    EXPECT_EQ(decimo[0].Mes, "13");
    EXPECT_EQ(decimo[0].Vencimento, "20/12/2024");
    EXPECT_DOUBLE_EQ(decimo[0].SalarioFamilia, 0);
    EXPECT_TRUE(GuiasColetivasGPS(dm(), 2024, 4, false).isEmpty()); // waiting rows never appear

    struct
    {
        bool decimo;
        int dias;
        double emp;
        const char *codigo;
    } codigos[] = {{false, 31, 0, "1619"}, {false, 31, 0.01, "1600"}, {false, 0, 0, "1600"}, {true, 31, 0, "1600"}};
    for (const auto &c : codigos)
        EXPECT_EQ(CodigoPagamentoGPS(c.decimo, c.dias, c.emp), c.codigo) << c.decimo << c.dias << c.emp;
}

TEST_P(GuiaGPS, AjustaRecolhimentoEVolta)
{
    Linha(dm(), 1, 2024, 1, 4, 0, 0, 3, 4);
    Linha(dm(), 1, 2024, 2, 4, 0, 0, 2, 1);
    Linha(dm(), 1, 2024, 3, 4, 2024, 3, 40, 50);
    Linha(dm(), 2, 2024, 1, 4, 0, 0, 9, 9);

    TFiltroGPS esperando;
    esperando.SoSemRecolhimento = true;
    esperando.Matricula = 1;
    QList<TLinhaGPS> lista = ListaGPS(dm(), esperando);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].Nome, "Empregado 1");
    EXPECT_DOUBLE_EQ(ValorRecolherGPS(dm(), 1, 4, 0, 0), 10); // what the employee's waiting rows add up to

    AjustaRecolhimentoGPS(dm(), lista[0], 2024, 3);
    EXPECT_DOUBLE_EQ(ValorRecolherGPS(dm(), 1, 4, 2024, 3), 97);
    EXPECT_DOUBLE_EQ(CalculaValoresGPS(dm(), 1, 2024, 3, false).SalINSSTot, 97);
    EXPECT_EQ(ListaGPS(dm(), esperando).size(), 1);

    AjustaRecolhimentoGPS(dm(), lista[0], 0, 0); // back to waiting
    EXPECT_EQ(ListaGPS(dm(), esperando).size(), 2);
    EXPECT_DOUBLE_EQ(ValorRecolherGPS(dm(), 1, 4, 2024, 3), 90);

    AjustaRecolhimentoGPS(dm(), lista[1], 2024, 0); // stored as given
    try {
        AjustaRecolhimentoGPS(dm(), lista[0], 2024, 13);
        ADD_FAILURE() << "month 13 accepted";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "Mês inconsistente!");
    }
    EXPECT_EQ(LinhasGPS(), QStringList({"1 2024/1 4 0/0 3 4", "1 2024/2 4 2024/0 2 1", "1 2024/3 4 2024/3 40 50",
                                        "2 2024/1 4 0/0 9 9"}));

    TFiltroGPS todos;
    todos.AnoRef = 2024;
    todos.MesRef = 1;
    EXPECT_EQ(ListaGPS(dm(), todos).size(), 2);
    EXPECT_EQ(TextoReferenciaAdministracao(dm(), lista[0]), "Salários");
    TLinhaGPS rescisao = lista[0];
    rescisao.Referencia = 5;
    EXPECT_EQ(TextoReferenciaAdministracao(dm(), rescisao), "Rescisão");
}

TEST_P(GuiaGPS, RecuperacaoQueFalhaMantemAsLinhas)
{
    // employee 1 has a moved row; employee 2's rebuild will be refused
    kvtest::SalarioProcessado(dm(), 1, 2024, 1, 10, 12);
    kvtest::SalarioProcessado(dm(), 2, 2024, 1, 20, 24);
    kvtest::SalarioProcessado(dm(), 2, 2024, 2, 21, 25);
    Linha(dm(), 1, 2024, 1, 4, 2024, 2, 10, 12);
    Linha(dm(), 2, 2024, 1, 4, 0, 0, 20, 24);
    Linha(dm(), 2, 2024, 1, 1, 2024, 1, 1, 1); // a manual adjustment
    kvtest::RecusaInsercao(dm(), "GPS", "Vlr_INSS_Emp", "21");

    QList<int> feitos;
    EXPECT_THROW(RecuperaHistoricosGPS(dm(), std::nullopt, 2024, [&](int m) { feitos << m; }), EKelvaran);
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(feitos, QList<int>({1}));
    // employee 1 rebuilt in its own month; employee 2 as it was
    EXPECT_EQ(LinhasGPS(), QStringList({"1 2024/1 4 2024/1 10 12", "2 2024/1 1 2024/1 1 1", "2 2024/1 4 0/0 20 24"}));
}

TEST_P(GuiaGPS, ImportacaoPreparaPagamentos)
{
    Linha(dm(), 1, 2024, 3, 4, 2024, 3, 40, 50);
    Linha(dm(), 1, 2024, 5, 1, 2024, 5, 30, 36); // salary and vacation of May as separate rows
    Linha(dm(), 1, 2024, 5, 2, 2024, 5, 10, 12);
    Linha(dm(), 2, 2024, 3, 4, 2024, 3, 20, 25);
    // a paid row of employee 1 keeps its payment
    dm().ComandoExec("insert into Pagm_GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, Vr_INSS_Pat, "
                     "Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR) values (1, 2024, 3, 4, 1, 1, ?, ?, 2, 92, 0)",
                     {QDate(2024, 4, 5), QDate(2024, 4, 10)});

    TOpcoesImportacaoGPS opcoes;
    opcoes.Ano = 2024;
    ImportaGPS(dm(), opcoes);
    const QStringList esperado{"3/4 40 50 05/04/2024 10/04/2024 2 92", "5/4 40 48 07/06/2024  0 0"};
    EXPECT_EQ(Pagamentos(1), esperado);
    EXPECT_EQ(Pagamentos(2), QStringList({"3/4 20 25 05/04/2024  0 0"}));
    // importing again gives the same rows
    ImportaGPS(dm(), opcoes);
    EXPECT_EQ(Pagamentos(1), esperado);

    // one employee, with its payment rows deleted first
    opcoes.Matricula = 1;
    opcoes.EliminarPagamentos = true;
    ImportaGPS(dm(), opcoes);
    EXPECT_EQ(Pagamentos(1), QStringList({"3/4 40 50 05/04/2024  0 0", "5/4 40 48 07/06/2024  0 0"}));
    EXPECT_EQ(Pagamentos(2).size(), 1);

    // a failing import leaves everything as it was, the deleted payments too
    dm().ComandoExec("update Pagm_GPS set Dt_Pagamento = ?, Multa = 1, Vr_Pago = 46 where Matricula = 2",
                     {QDate(2024, 4, 8)});
    Linha(dm(), 2, 2024, 6, 4, 2024, 6, 7, 8);
    kvtest::RecusaInsercao(dm(), "Pagm_GPS", "Mes_Ref", "6");
    opcoes.Matricula.reset();
    EXPECT_THROW(ImportaGPS(dm(), opcoes), EKelvaran);
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(Pagamentos(1).size(), 2);
    EXPECT_EQ(Pagamentos(2), QStringList({"3/4 20 25 05/04/2024 08/04/2024 1 46"}));
}

KV_INSTANCIA_DOIS_MOTORES(GuiaGPS);

} // namespace
