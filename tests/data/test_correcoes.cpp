// Start-up repairs on a small database of either engine: nulls become 0,
// old termination rows get their reason, missing bases of vacation and
// salary payments are computed, reposition credits move into the salary
// rows (only those a salary row takes), the old vacation table is copied
// once, and municipality numbers follow the city and state.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"

#include "data/kvSql.h"
#include "data/uCorrecoes.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;
using kvtest::insere;

namespace {

class Correcoes : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
    }
    QString texto(const QString &sql, const QVariantList &p = {}) { return dm().ComandoSelect(sql, p); }
    double numero(const QString &sql, const QVariantList &p = {}) { return dm().ComandoSelectDbl(sql, p); }
    void empregado(int matricula, const QDate &admissao, int prazo = 0)
    {
        insere(dm(), "Empregad", {"Matricula", "Codigo", "Nome", "Dt_Admissao", "Prazo_Contrato", "Prazo_Prorrogacao"},
               {matricula, 1, QString("Empregado %1").arg(matricula), admissao, prazo, 0});
    }
};

TEST_P(Correcoes, RescisoesAntigasRecebemMotivoCodigoEIniciativa)
{
    struct Caso
    {
        int matricula;
        const char *motivoAntigo;
        const char *iniciativaAntes; // already filled: the row is left alone
        const char *motivo, *codigo, *iniciativa;
    } casos[] = {
        {1, "Morte", nullptr, "10 Rescisão do contrato de trabalho por falecimento do empregado", "FT1", "Empregador"},
        {2, "Por justa causa", nullptr, "01 Despedida por justa causa, pelo empregador", "JC2", "Empregador"},
        {3, "Sem justa causa", nullptr, "02 Despedida sem justa causa, pelo empregador", "SJ2", "Empregador"},
        {4, "A pedido", nullptr, "07 Rescisão contratual a pedido do empregado", "SJ1", "Empregado"},
        {5, "Culpa recíproca", nullptr, "05 Rescisão por culpa recíproca", "CR0", "Empregador"},
        {6, "Fim de contrato", nullptr, "06 Extinção normal do contrato de trabalho por prazo determinado", "PD0",
         "Empregador"},
        // no entry for the old retirement reason: its text stays, the code is stored
        {7, "Aposentadoria", nullptr, "Aposentadoria", "05", "Empregado"},
        // an unknown reason gives no code: nothing changes
        {8, "Outro motivo", nullptr, "Outro motivo", "", ""},
        {9, "Morte", "Empregado", "Morte", "", "Empregado"},
    };
    for (const Caso &c : casos) {
        empregado(c.matricula, QDate(2020, 1, 6));
        insere(dm(), "Rescisao", {"Matricula", "Motivo", "Dt_Rescisao", "Iniciativa"},
               {c.matricula, QString::fromUtf8(c.motivoAntigo), QDate(2024, 5, 10),
                c.iniciativaAntes ? QVariant(QString::fromUtf8(c.iniciativaAntes)) : QVariant()});
    }
    AtualizaBaseDados(dm());
    AtualizaBaseDados(dm()); // a second start finds nothing more to do
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.matricula);
        const QString r = texto("select Motivo || '|' || coalesce(Co_Afastamento, '') || '|' || coalesce(Iniciativa, '')"
                                " from Rescisao where Matricula = ?",
                                {c.matricula});
        EXPECT_EQ(r, QString::fromUtf8(c.motivo) + "|" + c.codigo + "|" + QString::fromUtf8(c.iniciativa));
    }
}

TEST_P(Correcoes, BasesDeFeriasAntigasEMarcaDeProcessamento)
{
    insere(dm(), "Pagm_Fer",
           {"Matricula", "Ano", "Mes", "Salario_Ferias", "Adicional", "Vlr_INSS_Emp", "Base_INSS", "Base_IRRF",
            "Base_FGTS", "Ic_Processamento"},
           {1, 2024, 3, 1000.0, 333.33, 100.0, 0.0, 0.0, 0.0, 0});
    // overtime and night premium enter the bases too
    insere(dm(), "Pagm_Fer",
           {"Matricula", "Ano", "Mes", "Salario_Ferias", "Adicional", "Repouso", "Hora_Extra_Diurna",
            "DSR_Hora_Extra_Noturna", "Vr_Ad_Noturno", "Vlr_INSS_Emp", "Base_INSS", "Ic_Processamento"},
           {2, 2024, 3, 900.0, 300.0, 10.0, 20.0, 5.5, 4.5, 80.0, 0.0, 1});
    // bases already there stay
    insere(dm(), "Pagm_Fer",
           {"Matricula", "Ano", "Mes", "Salario_Ferias", "Base_INSS", "Base_IRRF", "Base_FGTS", "Ic_Processamento"},
           {3, 2024, 3, 1000.0, 1.0, 2.0, 3.0, 1});
    AtualizaBaseDados(dm());

    struct Caso
    {
        int matricula;
        double inss, fgts, irrf;
    } casos[] = {{1, 1333.33, 1333.33, 1233.33}, {2, 1240.0, 1240.0, 1160.0}, {3, 1.0, 3.0, 2.0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.matricula);
        auto q = dm().GetSelectDataSet("select Base_INSS, Base_FGTS, Base_IRRF, Ic_Processamento from Pagm_Fer "
                                       "where Matricula = ?",
                                       {c.matricula});
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(0)), c.inss);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), c.fgts);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), c.irrf);
        EXPECT_EQ(q->value(3).toInt(), 1);
    }
}

// A row the fix-ups mark processed gets its day count in the same start: a
// start interrupted and run again ends as one uninterrupted start.
TEST_P(Correcoes, FeriasMarcadasProcessadasRecebemOsDiasNoMesmoInicio)
{
    insere(dm(), "Pagm_Fer",
           {"Matricula", "Ano", "Mes", "Dt_Ini_Ferias", "Dt_Fim_Ferias", "Salario_Ferias", "Qt_Prevista",
            "Qt_Concedida", "Ic_Processamento"},
           {1, 2024, 7, QDate(2024, 7, 1), QDate(2024, 7, 30), 1000.0, 0, 0, 0});
    AtualizaBaseDados(dm());
    const QString depois = dm().GetTableValue("Pagm_Fer", "Matricula", {1}, "Ic_Processamento;Qt_Prevista;Qt_Concedida");
    EXPECT_EQ(depois, "1;30;30");
    AtualizaBaseDados(dm()); // a second start finds nothing more to do
    EXPECT_EQ(dm().GetTableValue("Pagm_Fer", "Matricula", {1}, "Ic_Processamento;Qt_Prevista;Qt_Concedida"), depois);
}

TEST_P(Correcoes, SalariosAntigosRecebemSuasBases)
{
    insere(dm(), "Pagm_Sal",
           {"Matricula", "Ano", "Mes", "Salario", "Faltas", "Vlr_INSS_Emp", "Base_INSS", "Base_IRRF", "Base_FGTS"},
           {1, 2024, 3, 1500.0, 50.0, 120.0, 0.0, 0.0, 0.0});
    // a month already with its bases, and one without salary, stay
    insere(dm(), "Pagm_Sal", {"Matricula", "Ano", "Mes", "Salario", "Base_INSS", "Base_IRRF", "Base_FGTS"},
           {1, 2024, 4, 1500.0, 7.0, 8.0, 9.0});
    insere(dm(), "Pagm_Sal", {"Matricula", "Ano", "Mes", "Salario", "Base_INSS"}, {1, 2024, 5, 0.0, 0.0});
    const QStringList mov = {"Data", "Numero", "Matricula", "Valor", "Categoria", "Descricao", "Ic_INSS", "Ic_IRRF",
                             "Ic_FGTS"};
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 10), 1, 1, 200.0, "C", "Gratificação", "S", "N", "S"});
    // neither a termination credit, nor a debit, nor another month, nor another employee counts
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 11), 2, 1, 999.0, "C", "Rescisão complementar", "S", "S", "S"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 12), 3, 1, 888.0, "C", "RESCISAO antiga", "S", "S", "S"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 13), 4, 1, 77.0, "D", "Desconto", "S", "S", "S"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 4, 1), 5, 1, 66.0, "C", "Prêmio", "S", "S", "S"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 31), 6, 2, 55.0, "C", "Prêmio", "S", "S", "S"});
    // the last day of the month counts
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 31), 7, 1, 0.0, "C", "Prêmio", "S", "S", "S"});

    AtualizaBaseDados(dm());
    auto q = dm().GetSelectDataSet(
        "select Base_INSS, Base_FGTS, Base_IRRF, Base_INSS_Pat from Pagm_Sal where Matricula = 1 and Mes = 3");
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(0)), 1650.0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), 1650.0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), 1330.0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(3)), 1650.0);
    EXPECT_DOUBLE_EQ(numero("select Base_INSS + Base_IRRF + Base_FGTS from Pagm_Sal where Mes = 4"), 24.0);
    EXPECT_DOUBLE_EQ(numero("select Base_INSS from Pagm_Sal where Mes = 5"), 0.0);
}

// The credits move in only where a salary row takes them; the others stay,
// and what was in the target column is kept (added to).
TEST_P(Correcoes, CreditosDeReposicaoSomamNaLinhaDoSalarioEFicamQuandoNaoHaLinha)
{
    insere(dm(), "Pagm_Sal",
           {"Matricula", "Ano", "Mes", "Salario", "Bonificacoes", "Rep_INSS_Salarios", "Rep_INSS_Ferias", "Base_INSS",
            "Base_IRRF", "Base_FGTS"},
           {1, 2024, 3, 1000.0, 100.0, 10.0, 0.0, 1.0, 1.0, 1.0});
    const QStringList mov = {"Data", "Numero", "Matricula", "Valor", "Categoria", "Descricao"};
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 15), 1, 1, 30.0, "C", ":Reposição INSS salário"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 16), 2, 1, 5.0, "C", "Reposição contribuição previdenciária"});
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 17), 3, 1, 7.25, "C", ":Reposição INSS férias"});
    // no salary row in May: this credit stays where it is
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 5, 2), 4, 1, 12.0, "C", ":Reposição INSS férias"});
    // a debit with the same description is not a reposition credit
    insere(dm(), "Reg_Finc", mov, {QDate(2024, 3, 18), 5, 1, 3.0, "D", ":Reposição INSS salário"});

    AtualizaBaseDados(dm());
    AtualizaBaseDados(dm());
    auto q = dm().GetSelectDataSet("select Rep_INSS_Salarios, Rep_INSS_Ferias, Bonificacoes from Pagm_Sal");
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(0)), 45.0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), 7.25);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), 57.75);
    QStringList restantes;
    TConsultaBanco r = dm().Executa("select Numero from Reg_Finc order by Numero");
    while (r.next())
        restantes << r.value(0).toString();
    EXPECT_EQ(restantes, QStringList({"4", "5"}));
}

TEST_P(Correcoes, FeriasAntigasCopiadasUmaVez)
{
    const QStringList cols = {"Matricula", "Ano", "Mes", "Dt_Ini_Ferias", "Dt_Fim_Ferias", "Salario_Ferias",
                              "Adicional", "Faltas", "Aliq_INSS_Emp", "Qt_Concedida", "Ic_Processamento",
                              "Vr_Adicional_Abono"};
    insere(dm(), "Pagm_Fer", cols,
           {1, 2023, 7, QDate(2023, 7, 3), QDate(2023, 8, 1), 1500.0, 500.0, 2, 7.5, 30, 1, 12.34});
    insere(dm(), "Pagm_Fer", cols, {1, 2024, 7, QDate(2024, 7, 1), QDate(2024, 7, 30), 1600.0, 533.33, 0, 9.0, 30, 1, 0.0});
    insere(dm(), "Pagm_Fer", {"Matricula", "Ano", "Mes"}, {2, 2024, 1});

    MigraPagamentoFerias(dm());
    EXPECT_DOUBLE_EQ(numero("select count(*) from Ferias"), 3);
    EXPECT_DOUBLE_EQ(numero("select count(*) from Ferias where Fracao = 1"), 3);
    auto q = dm().GetSelectDataSet("select Dt_Ini_Ferias, Dt_Fim_Ferias, Salario_Ferias, Adicional, Faltas, "
                                   "Aliq_INSS_Emp, Qt_Concedida, Ic_Processamento, Vr_Adicional_Abono, "
                                   "Carga_Horaria_Semanal from Ferias where Matricula = 1 and Ano = 2023");
    EXPECT_EQ(DataDeValor(q->value(0)), QDate(2023, 7, 3));
    EXPECT_EQ(DataDeValor(q->value(1)), QDate(2023, 8, 1));
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), 1500.0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(3)), 500.0);
    EXPECT_EQ(q->value(4).toInt(), 2);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(5)), 7.5);
    EXPECT_EQ(q->value(6).toInt(), 30);
    EXPECT_EQ(q->value(7).toInt(), 1);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(8)), 12.34);
    EXPECT_TRUE(q->value(9).isNull());
    // the row with nulls: no dates, numbers 0
    EXPECT_EQ(texto("select coalesce(Dt_Ini_Ferias, 'nula') from Ferias where Matricula = 2"), "nula");
    EXPECT_DOUBLE_EQ(numero("select Salario_Ferias from Ferias where Matricula = 2"), 0.0);

    // the next start copies nothing
    insere(dm(), "Pagm_Fer", {"Matricula", "Ano", "Mes"}, {3, 2024, 2});
    AtualizaBaseDados(dm());
    EXPECT_DOUBLE_EQ(numero("select count(*) from Ferias"), 3);
}

TEST_P(Correcoes, NulosNumericosViramZeroEPaisesViram105)
{
    insere(dm(), "Empregad", {"Matricula", "Nome"}, {1, "Ana"});
    insere(dm(), "Empregdr", {"Codigo", "Nome"}, {1, "Bia"});
    insere(dm(), "Pagm_Fer", {"Matricula", "Ano", "Mes"}, {1, 2024, 1});
    insere(dm(), "Rescisao", {"Matricula"}, {1});
    insere(dm(), "IR_Faixas", {"Data", "Faixa"}, {QDate(2024, 1, 1), 1});
    EstruturaDados(dm());

    struct Caso
    {
        const char *consulta, *esperado;
    } casos[] = {
        {"select Salario from Empregad", "0"},
        {"select Cotas_SF from Empregad", "0"},
        {"select Id_Municipio from Empregad", "0"},
        {"select Id_Pais_Nascimento from Empregad", "105"},
        {"select Id_Pais_Nacionalidade from Empregad", "105"},
        {"select Id_Municipio from Empregdr", "0"},
        {"select Salario_Ferias from Pagm_Fer", "0"},
        {"select Vr_Adicional_Abono from Pagm_Fer", "0"},
        {"select Avos_13Sal from Rescisao", "0"},
        {"select Vr_Vale_Transporte from Rescisao", "0"},
        {"select Vr_Deducao_Simples from IR_Faixas", "0"},
        // texts and dates stay empty
        {"select coalesce(Dt_Admissao, 'nula') from Empregad", "nula"},
        {"select coalesce(Dt_Ini_Ferias, 'nula') from Pagm_Fer", "nula"},
        {"select coalesce(Motivo, 'nula') from Rescisao", "nula"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(texto(c.consulta), QString::fromUtf8(c.esperado)) << c.consulta;
}

TEST_P(Correcoes, MunicipioPelaCidadeEEstado)
{
    insere(dm(), "Municipio", {"Id_Municipio", "Nome", "UF"}, {3550308, "SÃO PAULO", "SP"});
    insere(dm(), "Municipio", {"Id_Municipio", "Nome", "UF"}, {3304557, "RIO DE JANEIRO", "RJ"});
    insere(dm(), "Municipio", {"Id_Municipio", "Nome", "UF"}, {4205407, "FLORIANÓPOLIS", "SC"});
    const QStringList cols = {"Matricula", "Nome", "Cidade", "Estado", "Id_Municipio"};
    insere(dm(), "Empregad", cols, {1, "Ana", "São Paulo", "SP", QVariant()});
    insere(dm(), "Empregad", cols, {2, "Bia", "Rio", "RJ", 0});
    insere(dm(), "Empregad", cols, {3, "Caio", "Rio", "SP", QVariant()});     // another state: none
    insere(dm(), "Empregad", cols, {4, "Davi", "Xiquexique", "BA", QVariant()}); // nothing matches
    insere(dm(), "Empregad", cols, {5, "Eva", QVariant(), "SP", QVariant()});   // no city: none
    insere(dm(), "Empregad", cols, {6, "Fábio", "Floripa", "SC", 77});        // has a number: stays
    insere(dm(), "Empregdr", {"Codigo", "Nome", "Cidade", "Estado"}, {1, "Gil", "florianópolis", "sc"});

    AtualizaMunicipioEmpregado(dm());
    ZeraMunicipioNuloEmpregador(dm());
    AtualizaMunicipioEmpregador(dm());

    struct Caso
    {
        int matricula;
        int municipio;
        const char *cidade;
    } casos[] = {{1, 3550308, "SÃO PAULO"}, {2, 3304557, "RIO DE JANEIRO"}, {3, 0, "Rio"},
                 {4, 0, "Xiquexique"},      {5, 0, ""},                     {6, 77, "Floripa"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.matricula);
        EXPECT_DOUBLE_EQ(numero("select Id_Municipio from Empregad where Matricula = ?", {c.matricula}), c.municipio);
        EXPECT_EQ(texto("select Cidade from Empregad where Matricula = ?", {c.matricula}), QString::fromUtf8(c.cidade));
    }
    EXPECT_DOUBLE_EQ(numero("select Id_Municipio from Empregdr"), 4205407);
    EXPECT_EQ(texto("select Cidade from Empregdr"), QString::fromUtf8("FLORIANÓPOLIS"));
}

// A failing routine passes its error on; the routines before it keep their work.
TEST_P(Correcoes, FalhaPassaAoChamador)
{
    insere(dm(), "Pagm_Fer", {"Matricula", "Ano", "Mes", "Salario_Ferias", "Ic_Processamento"}, {1, 2024, 3, 10.0, 0});
    // without Reg_Finc the salary routine, the last one, fails
    dm().ComandoExec("drop table Reg_Finc");
    EXPECT_THROW(AtualizaBaseDados(dm()), EKelvaran);
    EXPECT_DOUBLE_EQ(numero("select Base_INSS from Pagm_Fer"), 10.0);
    EXPECT_DOUBLE_EQ(numero("select Ic_Processamento from Pagm_Fer"), 1.0);
}

// The database records the repairs that went through it: a start skips them
// without reading their tables, a record is written only with its repair's
// own writes, and a forgotten record makes the next start repair in full.
TEST_P(Correcoes, RegistroDasCorrecoesPulaAsFeitasEAcompanhaSuaTransacao)
{
    EXPECT_EQ(CorrecoesFeitas(dm()), 0);
    AtualizaBaseDados(dm());
    EXPECT_EQ(CorrecoesFeitas(dm()), 31);

    // a row such as the repair looks for, written after it was recorded, is
    // not looked for again
    insere(dm(), "Pagm_Sal",
           {"Matricula", "Ano", "Mes", "Salario", "Faltas", "Vlr_INSS_Emp", "Base_INSS", "Base_IRRF", "Base_FGTS"},
           {1, 2024, 3, 1500.0, 50.0, 120.0, 0.0, 0.0, 0.0});
    AtualizaBaseDados(dm());
    EXPECT_DOUBLE_EQ(numero("select Base_INSS + Base_IRRF + Base_FGTS from Pagm_Sal"), 0.0);

    // the record goes with its transaction, on either engine
    struct Falha
    {
    };
    EXPECT_THROW(dm().EmTransacao([&] {
        EsqueceCorrecoes(dm());
        EXPECT_EQ(CorrecoesFeitas(dm()), 0);
        throw Falha();
    }),
                 Falha);
    EXPECT_EQ(CorrecoesFeitas(dm()), 31);
    EXPECT_THROW(MarcaCorrecaoFeita(dm(), TCorrecao::Rescisoes), EKelvaran);
    EXPECT_THROW(EsqueceCorrecoes(dm()), EKelvaran);

    // forgotten, every repair runs again, and records itself again
    dm().EmTransacao([&] { EsqueceCorrecoes(dm()); });
    EXPECT_EQ(CorrecoesFeitas(dm()), 0);
    AtualizaBaseDados(dm());
    EXPECT_DOUBLE_EQ(numero("select Base_INSS from Pagm_Sal"), 1450.0);
    EXPECT_DOUBLE_EQ(numero("select Base_IRRF from Pagm_Sal"), 1330.0);
    EXPECT_EQ(CorrecoesFeitas(dm()), 31);

    // a repair that fails records nothing: the next start does it
    dm().EmTransacao([&] { EsqueceCorrecoes(dm()); });
    dm().ComandoExec("drop table Reg_Finc");
    EXPECT_THROW(AtualizaBaseDados(dm()), EKelvaran);
    EXPECT_FALSE(CorrecaoFeita(dm(), TCorrecao::PagamentoSalarios));
    EXPECT_TRUE(CorrecaoFeita(dm(), TCorrecao::MigracaoFerias));
}

KV_INSTANCIA_DOIS_MOTORES(Correcoes);

} // namespace
