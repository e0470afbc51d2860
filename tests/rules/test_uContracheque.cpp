// The payslip builders: stored salary, vacation and 13th-salary payments on a
// fresh database of each engine, and the exact lines, texts, amounts and
// header values each builder leaves in the in-memory payslip.
#include <QSqlQuery>

#include "regrasFixtures.h"

#include "data/kvMemTable.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uContracheque.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRubricas.h"

#include <QLocale>
#include <QVariantMap>

using kvtest::TesteDoisMotores;

namespace {

using kvtest::Insere;

void Movimento(TfdmKelvaran &dm, int numero, int matricula, const QDate &data, const char *categoria,
               const QString &descricao, double valor)
{
    Insere(dm, "Reg_Finc",
           {{"Data", data},
            {"Numero", numero},
            {"Matricula", matricula},
            {"Categoria", QString::fromLatin1(categoria)},
            {"Descricao", descricao},
            {"Valor", valor}});
}

// "item|text|credit|debit" of every line, in the table's order.
QStringList Linhas(TfdmKelvaran &dm)
{
    QStringList r;
    TMemTable &t = *dm.cdsContracheque;
    for (t.First(); !t.Eof(); t.Next())
        r << QStringLiteral("%1|%2|%3|%4")
                 .arg(t.AsInteger("Item"))
                 .arg(t.AsString("Descricao"))
                 .arg(t.AsFloat("Credito"), 0, 'f', 2)
                 .arg(t.AsFloat("Debito"), 0, 'f', 2);
    return r;
}

// One header field, the same on every line (fails otherwise).
QVariant Cabecalho(TfdmKelvaran &dm, const QString &campo)
{
    TMemTable &t = *dm.cdsContracheque;
    t.First();
    const QVariant primeiro = t.FieldValue(campo);
    for (; !t.Eof(); t.Next())
        EXPECT_EQ(t.FieldValue(campo), primeiro) << campo.toStdString() << " line " << t.RecNo();
    return primeiro;
}

double Dinheiro(TfdmKelvaran &dm, const QString &campo)
{
    return Cabecalho(dm, campo).toDouble();
}

class Contracheque : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        // the payslip table as the module's start-up creates it
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set CPF = ? where Codigo = 1", {QStringLiteral("12345678901")});
        kvtest::Empregado(dm(), 7, 1, QDate(2020, 1, 1), 1500);
        dm().ComandoExec("update Empregad set CTPS = ?, Funcao = ?, Dt_FGTS = ?, Dep_IR = ? where Matricula = 7",
                         {QStringLiteral("1234;001-SP"), QStringLiteral("Cozinheira"), QDate(2020, 1, 1), 2});
    }

    void PagamentoSalario(int ano, int mes, const QVariantMap &colunas)
    {
        QVariantMap v{{"Matricula", 7}, {"Ano", ano}, {"Mes", mes}};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        Insere(dm(), "Pagm_Sal", v);
    }
    void Decimo(int ano, const QVariantMap &colunas)
    {
        QVariantMap v{{"Matricula", 7}, {"Ano", ano}};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        Insere(dm(), "Pg_13Sal", v);
    }
    void FeriasArmazenadas(int ano, int mes, int fracao, const QDate &ini, const QDate &fim,
                           const QVariantMap &colunas)
    {
        QVariantMap v{{"Matricula", 7},        {"Ano", ano},
                      {"Mes", mes},            {"Fracao", fracao},
                      {"Dt_Ini_Ferias", ini},  {"Dt_Fim_Ferias", fim},
                      {"Qt_Prevista", 30},     {"Qt_Concedida", int(ini.daysTo(fim) + 1)},
                      {"Qt_Convertida", 0}};
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            v.insert(it.key(), it.value());
        Insere(dm(), "Ferias", v);
    }
    void HoraExtra(const QDate &data, const char *periodo, double pcAdicional, double pcNoturno, double horas,
                   double valor, double dsr)
    {
        Insere(dm(), "Hora_Extra",
               {{"Matricula", 7},
                {"Data", data},
                {"Periodo", QString::fromLatin1(periodo)},
                {"Ano", data.year()},
                {"Mes", data.month()},
                {"Pc_Adicional", pcAdicional},
                {"Pc_Noturno", pcNoturno},
                {"Qt_Horas", horas},
                {"Vr_Horas", valor},
                {"Vr_Reflexo_DSR", dsr}});
    }
};

// ---- salary ---------------------------------------------------------------------------

TEST_P(Contracheque, SalarioComMovimentoDeSalarioForaDaLinhaDoSalario)
{
    PagamentoSalario(2024, 3,
                     {{"Salario", 1500.0},
                      {"Qt_Dias_Salario", 30},
                      {"Vlr_INSS_Emp", 112.5},
                      {"Base_INSS", 1500.0},
                      {"Base_FGTS", 1500.0},
                      {"Salario_Maternidade", 0.0},
                      {"Base_IRRF", 1387.5},
                      {"Imposto_Renda", 0.0},
                      {"Contrib_Sindic", 15.0},
                      {"Vale_Transp", 90.0},
                      {"Rep_INSS_Salarios", 10.0},
                      {"Rep_INSS_Ferias", 0.0},
                      {"Faltas", 0.0}});
    Movimento(dm(), 1, 7, QDate(2024, 3, 10), "C", QString::fromUtf8("Salário complementar"), 100);
    Movimento(dm(), 2, 7, QDate(2024, 3, 11), "c", "salario antecipado", 20);
    Movimento(dm(), 3, 7, QDate(2024, 3, 12), "C", QString::fromUtf8("Gratificação"), 30);
    Movimento(dm(), 4, 7, QDate(2024, 3, 15), "D", QString::fromUtf8("Empréstimo"), 50);
    Movimento(dm(), 5, 7, QDate(2024, 3, 16), "D", "(Adiantamento Salarial)", 200);
    Movimento(dm(), 6, 7, QDate(2024, 3, 20), "C", QString::fromUtf8("Rescisão complementar"), 80);
    Movimento(dm(), 7, 7, QDate(2024, 4, 1), "D", QString::fromUtf8("Outro mês"), 999);
    Movimento(dm(), 8, 8, QDate(2024, 3, 10), "C", QString::fromUtf8("Salário de outro"), 77);
    // vouchers of the voucher month (April) only
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 4, 1)}, {"Valor", 44.0}, {"Quantidade", 10}});
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 4, 30)}, {"Valor", 22.0}, {"Quantidade", 5}});
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 3, 31)}, {"Valor", 11.0}, {"Quantidade", 1}});
    // FGTS base of the first 13th instalment paid with March: the month's
    // DAE collects it, the 13th salary's payslip prints it (the salary's
    // printed it again)
    Insere(dm(), "Simples", {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 3}, {"Id_Referencia", 21}, {"Vr_Base_FGTS", 750.0}});
    Insere(dm(), "Simples", {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 3}, {"Id_Referencia", 22}, {"Vr_Base_FGTS", 999.0}});

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "3", "2024", "4"));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                 QString::fromUtf8("1|Salário (30 dias)|1380.00|0.00"),
                                 QString::fromUtf8("2|Reposição do INSS sobre Salários|10.00|0.00"),
                                 QString::fromUtf8("3|Salário complementar|100.00|0.00"),
                                 QString::fromUtf8("4|salario antecipado|20.00|0.00"),
                                 QString::fromUtf8("5|Gratificação|30.00|0.00"),
                                 QString::fromUtf8("100|Contribuição para o INSS|0.00|112.50"),
                                 QString::fromUtf8("101|Contribuição Sindical|0.00|15.00"),
                                 QString::fromUtf8("102|Participação Vale-transporte|0.00|90.00"),
                                 QString::fromUtf8("103|Empréstimo|0.00|50.00"),
                             }));
    EXPECT_EQ(Cabecalho(dm(), "Matricula").toInt(), 7);
    EXPECT_EQ(Cabecalho(dm(), "NoEmpregador").toString(), "Empregador 1");
    EXPECT_EQ(Cabecalho(dm(), "CPFEmpregador").toString(), "12345678901");
    EXPECT_EQ(Cabecalho(dm(), "NoEmpregado").toString(), "Empregado 7");
    EXPECT_EQ(Cabecalho(dm(), "Funcao").toString(), "Cozinheira");
    EXPECT_EQ(Cabecalho(dm(), "CTPSEmpregado").toString(), "1234 - 001-SP");
    EXPECT_EQ(Cabecalho(dm(), "Referencia").toString(), QString::fromUtf8("Março/2024"));
    EXPECT_EQ(Cabecalho(dm(), "DependentesIR").toInt(), 2);
    EXPECT_EQ(Cabecalho(dm(), "QtValeTransporte").toInt(), 15);
    EXPECT_EQ(Cabecalho(dm(), "QtDiasSalario").toInt(), 30);
    const std::pair<const char *, double> valores[] = {
        // the income-tax base printed is the stored one, also with no tax due
        {"SalarioBase", 1500},     {"BaseINSS", 1500},  {"BaseFGTS", 1500},  {"FGTSMes", 120},
        {"BaseIRRF", 1387.5},      {"VrValeTransporte", 66}, {"VrCreditos", 1540}, {"VrDebitos", 267.5},
        {"VrLiquido", 1272.5}};
    for (const auto &[campo, valor] : valores)
        EXPECT_DOUBLE_EQ(Dinheiro(dm(), campo), valor) << campo;

    // the earlier builder keeps the work-card number as stored
    EXPECT_TRUE(CarregaCdsSalario(dm(), "7", "2024", "3", "2024", "4"));
    EXPECT_EQ(Cabecalho(dm(), "CTPSEmpregado").toString(), "1234;001-SP");
    EXPECT_EQ(Linhas(dm()).size(), 9);
}

TEST_P(Contracheque, SalarioTodasAsLinhasNaOrdem)
{
    dm().ComandoExec("update Empregad set Dt_FGTS = null where Matricula = 7");
    PagamentoSalario(2024, 5,
                     {{"Salario", 2000.0},         {"Qt_Dias_Salario", 31},     {"Base_INSS", 2100.0},
                      {"Base_FGTS", 2100.0},       {"Base_IRRF", 1900.0},       {"Vlr_INSS_Emp", 160.0},
                      {"Contrib_Sindic", 20.0},    {"Imposto_Renda", 5.0},      {"Vale_Transp", 120.0},
                      {"Moradia", 1.0},            {"Alimentacao", 2.0},        {"Faltas", 3.0},
                      {"Vr_Horas_Atraso", 4.0},    {"Rep_INSS_Salarios", 0.0},  {"Rep_INSS_Ferias", 6.5},
                      {"Qt_Hora_Ad_Noturno", 1234.5}, {"Vr_Ad_Noturno", 33.3},  {"DSR_Ad_Noturno", 5.0},
                      {"Vr_Salario_Familia", 40.0}, {"Descontos", 99.0}});
    // two overtime groups: 1 hour at 50 % by day, 1,5 hours at 50 % and 20 %
    // by night, paid at 1,5 x 1,2: 80 %
    HoraExtra(QDate(2024, 5, 6), "D", 50, 0, 1, 10, 2);
    HoraExtra(QDate(2024, 5, 7), "N", 50, 20, 1.5, 20, 0);

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "5", "2024", "5"));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                 QString::fromUtf8("1|Salário (31 dias)|2000.00|0.00"),
                                 QString::fromUtf8("2|Reposição do INSS sobre Férias|6.50|0.00"),
                                 QString::fromUtf8("3|Horas Extras Diurnas (1,00 hora a 50,00% )|10.00|0.00"),
                                 QString::fromUtf8("4|DSR sobre Horas Extras Diurnas (1,00 hora a 50,00% )|2.00|0.00"),
                                 QString::fromUtf8("5|Horas Extras Noturnas (1,50 horas a 80,00% )|20.00|0.00"),
                                 QString::fromUtf8("6|Adicional Noturno (1.234,50 horas)|33.30|0.00"),
                                 QString::fromUtf8("7|DSR sobre Adicional Noturno|5.00|0.00"),
                                 QString::fromUtf8("8|Salário-família|40.00|0.00"),
                                 QString::fromUtf8("100|Contribuição para o INSS|0.00|160.00"),
                                 QString::fromUtf8("101|Contribuição Sindical|0.00|20.00"),
                                 QString::fromUtf8("102|Imposto de Renda na Fonte|0.00|5.00"),
                                 QString::fromUtf8("103|Participação Vale-transporte|0.00|120.00"),
                                 QString::fromUtf8("104|Moradia|0.00|1.00"),
                                 QString::fromUtf8("105|Alimentação|0.00|2.00"),
                                 QString::fromUtf8("106|Faltas no mês|0.00|3.00"),
                                 QString::fromUtf8("107|Atrasos no mês|0.00|4.00"),
                             }));
    // no FGTS option date typed: FGTS from the admission (2020); both tax
    // bases kept
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 2100);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 168);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseINSS"), 2100);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseIRRF"), 1900);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrValeTransporte"), 0);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrCreditos"), 2116.8);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrDebitos"), 315);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrLiquido"), 1801.8);
}

// The stored FGTS base already holds the month's maternity pay (the salary
// run adds it in): it is printed as stored, and the FGTS deposit from it.
TEST_P(Contracheque, SalarioComLicencaMaternidade)
{
    PagamentoSalario(2024, 5,
                     {{"Salario", 1000.0},
                      {"Qt_Dias_Salario", 19},
                      {"Base_INSS", 1000.0},
                      {"Base_FGTS", 1600.0},
                      {"Salario_Maternidade", 600.0},
                      {"Vlr_INSS_Emp", 75.0}});
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "5", "2024", "5"));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 1600);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 128);
}

TEST_P(Contracheque, SalarioComFeriasNoMes)
{
    kvtest::TabelasINSS(dm());
    PagamentoSalario(2024, 3, {{"Salario", 1000.0}, {"Qt_Dias_Salario", 20}});
    FeriasArmazenadas(2024, 3, 1, QDate(2024, 3, 11), QDate(2024, 3, 20),
                      {{"Salario_Ferias", 500.0}, {"Adicional", 166.67}, {"Vlr_INSS_Emp", 50.0}});
    Movimento(dm(), 1, 7, QDate(2024, 3, 10), "D", QString::fromUtf8("Farmácia"), 15);
    Movimento(dm(), 2, 7, QDate(2024, 3, 11), "D", "Mercado", 25);
    Movimento(dm(), 3, 7, QDate(2024, 3, 20), "D", "Loja", 35);
    Movimento(dm(), 4, 7, QDate(2024, 3, 21), "D", "Padaria", 45);

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "3", "2024", "3"));
    EXPECT_EQ(Linhas(dm()),
              (QStringList{
                  QString::fromUtf8("1|Férias Gozadas no Mês (10 dias)|500.00|0.00"),
                  QString::fromUtf8("2|Adicional 1/3 sobre Férias Gozadas no Mês (10 dias)|166.67|0.00"),
                  QString::fromUtf8("3|Compensação de Provisão de INSS no Mês (10 dias)|50.00|0.00"),
                  QString::fromUtf8("4|Salário (20 dias)|1000.00|0.00"),
                  QString::fromUtf8("100|Farmácia|0.00|15.00"),
                  QString::fromUtf8("101|Padaria|0.00|45.00"),
                  QString::fromUtf8("102|Desconto de Adiantamento de Férias e Adicional 1/3 no Mês|0.00|666.67"),
              }));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrCreditos"), 1716.67);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrDebitos"), 726.67);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrLiquido"), 990);
}

TEST_P(Contracheque, SalarioDezembroComDiferencasDeMediasSemOFGTSDoDecimo)
{
    dm().ComandoExec("update Empregad set Dt_FGTS = ? where Matricula = 7", {QDate(2024, 12, 31)});
    for (int mes = 1; mes <= 12; ++mes)
        HoraExtra(QDate(2024, mes, 10), "D", 50, 0, 10, 100, 20);
    // the 13th salary stored whole, as its second instalment stores it (the
    // whole 13th salary, at the salary in force), which the December
    // differences revise
    Decimo(2024, {{"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 12}, {"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 1500.0}});
    PagamentoSalario(2024, 12, {{"Salario", 1500.0}, {"Qt_Dias_Salario", 30}, {"Base_FGTS", 1500.0}});
    // the second instalment's FGTS base, whatever its month: December's DAE
    // collects it, the 13th salary's payslip prints it
    Insere(dm(), "Simples", {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 11}, {"Id_Referencia", 22}, {"Vr_Base_FGTS", 500.0}});

    const TMediasVariaveis medias = CalculaMediasVariaveis(dm(), "7", "12", "2024", "12");
    ASSERT_GT(medias[1], 0);
    ASSERT_GT(medias[2], 0);

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "12", "2024", "12"));
    const QStringList linhas = Linhas(dm());
    EXPECT_EQ(linhas.mid(0, 2),
              (QStringList{QString::fromUtf8("1|Salário (30 dias)|1500.00|0.00"),
                           QString::fromUtf8("2|Horas Extras Diurnas (10,00 horas a 50,00% )|100.00|0.00")}));
    EXPECT_EQ(linhas.mid(3),
              (QStringList{
                  QStringLiteral("4|%1|%2|0.00")
                      .arg(QString::fromUtf8("Diferença Média Horas Extras Diurnas (10,00 horas)"))
                      .arg(medias[1], 0, 'f', 2),
                  QStringLiteral("5|%1|%2|0.00")
                      .arg(QString::fromUtf8("Diferença Média DSR sobre Horas Extras Diurnas (10,00 horas)"))
                      .arg(medias[2], 0, 'f', 2),
              }));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 1500);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 120);

    // the earlier builder has no December differences
    EXPECT_TRUE(CarregaCdsSalario(dm(), "7", "2024", "12", "2024", "12"));
    EXPECT_EQ(Linhas(dm()).size(), 3);
}

TEST_P(Contracheque, SalarioSemPagamentoOuSemCadastro)
{
    // without a stored salary nor movements: nothing
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "6", "2024", "6"));
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());

    // without a stored salary: only the movements, with empty bases
    Movimento(dm(), 1, 7, QDate(2024, 6, 3), "C", QString::fromUtf8("Bônus"), 70);
    Movimento(dm(), 2, 7, QDate(2024, 6, 4), "D", "Uniforme", 20);
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "6", "2024", "6"));
    EXPECT_EQ(Linhas(dm()),
              (QStringList{QString::fromUtf8("1|Bônus|70.00|0.00"), QString::fromUtf8("100|Uniforme|0.00|20.00")}));
    for (const char *campo : {"BaseINSS", "BaseFGTS", "BaseIRRF", "FGTSMes"})
        EXPECT_DOUBLE_EQ(Dinheiro(dm(), campo), 0) << campo;
    EXPECT_EQ(Cabecalho(dm(), "QtDiasSalario").toInt(), 0);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrLiquido"), 50);

    // unknown employee, employer without a row, employer without a name:
    // the table is emptied and stays empty
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "99", "2024", "6", "2024", "6"));
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
    dm().ComandoExec("update Empregad set Codigo = 5 where Matricula = 7");
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "6", "2024", "6"));
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
    dm().ComandoExec("update Empregad set Codigo = 1 where Matricula = 7");
    dm().ComandoExec("update Empregdr set Nome = null where Codigo = 1");
    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "6", "2024", "6"));
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
}

TEST_P(Contracheque, TextoDoUsuarioNaLinha)
{
    GravaDescricaoRubrica("ContrachequeSalario", 100, QString::fromUtf8("Salário Mensal"));
    GravaDescricaoRubrica("ContrachequeDecimo", 202, QString::fromUtf8("Desconto do Adiantamento"));
    PagamentoSalario(2024, 3, {{"Salario", 1500.0}, {"Qt_Dias_Salario", 30}});
    Decimo(2024, {{"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 750.0}});

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "3", "2024", "3"));
    EXPECT_EQ(Linhas(dm()), QStringList{QString::fromUtf8("1|Salário Mensal (30 dias)|1500.00|0.00")});
    EXPECT_TRUE(CarregaCdsDecimo(dm(), "7", "2024", "12", 2));
    EXPECT_EQ(Linhas(dm()).last(), QString::fromUtf8("2|Desconto do Adiantamento|0.00|750.00"));
}

// ---- vacation ---------------------------------------------------------------------------

TEST_P(Contracheque, FeriasLinhasPorPosicaoEMovimentos)
{
    FeriasArmazenadas(2024, 7, 2, QDate(2024, 7, 1), QDate(2024, 7, 20),
                      {{"Salario_Ferias", 1000.0},
                       {"Adicional", 333.33},
                       {"Vlr_INSS_Emp", 100.0},
                       {"Imposto_Renda", 12.5},
                       {"Base_INSS", 1333.33},
                       {"Base_IRRF", 1233.33},
                       {"Base_FGTS", 1333.33}});
    // another part of the same month
    FeriasArmazenadas(2024, 7, 1, QDate(2024, 6, 1), QDate(2024, 6, 10), {{"Salario_Ferias", 9.0}});
    Movimento(dm(), 1, 7, QDate(2024, 6, 30), "D", "Antes", 1);
    Movimento(dm(), 2, 7, QDate(2024, 7, 1), "D", "Primeiro dia", 2);
    Movimento(dm(), 3, 7, QDate(2024, 7, 5), "D", "(adiantamento salarial)", 3);
    Movimento(dm(), 4, 7, QDate(2024, 7, 10), "C", QString::fromUtf8("Crédito"), 4);
    Movimento(dm(), 5, 7, QDate(2024, 7, 20), "D", QString::fromUtf8("Último dia"), 5);
    Movimento(dm(), 6, 7, QDate(2024, 7, 21), "D", "Depois", 6);

    EXPECT_TRUE(CarregaCdsFerias(dm(), "7", "2024", "7", "2"));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                 QString::fromUtf8("1|Salário Férias|1000.00|0.00"),
                                 QString::fromUtf8("2|Terço Constitucional Férias|333.33|0.00"),
                                 QString::fromUtf8("15|Contribuição para o INSS (Provisão)|0.00|100.00"),
                                 QString::fromUtf8("16|Imposto de Renda na Fonte|0.00|12.50"),
                                 QString::fromUtf8("17|Primeiro dia|0.00|2.00"),
                                 QString::fromUtf8("18|Último dia|0.00|5.00"),
                             }));
    EXPECT_EQ(Cabecalho(dm(), "Referencia").toString(), "Julho/2024");
    EXPECT_EQ(Cabecalho(dm(), "CTPSEmpregado").toString(), "1234 - 001-SP");
    EXPECT_EQ(Cabecalho(dm(), "QtValeTransporte").toInt(), 0);
    EXPECT_TRUE(Cabecalho(dm(), "QtDiasSalario").isNull());
    const std::pair<const char *, double> valores[] = {
        {"SalarioBase", 1500}, {"BaseINSS", 1333.33},   {"BaseIRRF", 1233.33},  {"BaseFGTS", 1333.33},
        {"FGTSMes", 106.67},   {"VrValeTransporte", 0}, {"VrCreditos", 1333.33}, {"VrDebitos", 119.5},
        {"VrLiquido", 1213.83}};
    for (const auto &[campo, valor] : valores)
        EXPECT_DOUBLE_EQ(Dinheiro(dm(), campo), valor) << campo;
}

TEST_P(Contracheque, FeriasTodasAsPosicoesEFGTSPosterior)
{
    dm().ComandoExec("update Empregad set Dt_FGTS = ? where Matricula = 7", {QDate(2024, 8, 1)});
    QVariantMap colunas;
    const char *ordem[] = {"Salario_Ferias", "Adicional", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna",
                           "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
                           "Repouso", "Abono_Pec", "Vr_Adicional_Abono", "Vr_Dobra_Ferias",
                           "Vr_Terco_Dobra_Ferias", "Vr_Salario_Familia", "Vlr_INSS_Emp", "Imposto_Renda"};
    for (int i = 0; i < 16; ++i)
        colunas.insert(ordem[i], double(i + 1));
    colunas["Repouso"] = -9.0; // a negative amount is listed on its side
    colunas.insert("Qt_Hora_Extra_Diurna", 1.0);
    colunas.insert("Qt_Hora_Extra_Noturna", 2.5);
    colunas.insert("Qt_Hora_Ad_Noturno", 1234.5);
    colunas.insert("Base_FGTS", 1000.0);
    FeriasArmazenadas(2024, 7, 1, QDate(2024, 7, 1), QDate(2024, 7, 30), colunas);

    EXPECT_TRUE(CarregaCdsFerias(dm(), "7", "2024", "7", "1"));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                 QString::fromUtf8("1|Salário Férias|1.00|0.00"),
                                 QString::fromUtf8("2|Terço Constitucional Férias|2.00|0.00"),
                                 QString::fromUtf8("3|Horas Extras Diurnas (1,00 horas)|3.00|0.00"),
                                 QString::fromUtf8("4|DSR sobre Horas Extras Diurnas|4.00|0.00"),
                                 QString::fromUtf8("5|Horas Extras Noturnas (2,50 horas)|5.00|0.00"),
                                 QString::fromUtf8("6|DSR sobre Horas Extras Noturnas|6.00|0.00"),
                                 QString::fromUtf8("7|Adicional Noturno (1.234,50 horas)|7.00|0.00"),
                                 QString::fromUtf8("8|DSR sobre Adicional Noturno|8.00|0.00"),
                                 QString::fromUtf8("9|Repouso Remunerado|-9.00|0.00"),
                                 QString::fromUtf8("10|Abono Pecuniário|10.00|0.00"),
                                 QString::fromUtf8("11|Terço Constitucional Abono|11.00|0.00"),
                                 QString::fromUtf8("12|Dobra de Férias Concedidas|12.00|0.00"),
                                 QString::fromUtf8("13|Terço de Dobra de Férias Concedidas|13.00|0.00"),
                                 QString::fromUtf8("14|Salário-família|14.00|0.00"),
                                 QString::fromUtf8("15|Contribuição para o INSS (Provisão)|0.00|15.00"),
                                 QString::fromUtf8("16|Imposto de Renda na Fonte|0.00|16.00"),
                             }));
    // FGTS start after the last vacation day
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 0);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 0);
    // the INSS and income-tax bases stored as 0 stay 0
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseINSS"), 0);

    // no vacation row for the key: empty
    EXPECT_TRUE(CarregaCdsFerias(dm(), "7", "2024", "7", "3"));
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
}

// ---- 13th salary ----------------------------------------------------------------------------

TEST_P(Contracheque, DecimoSegundaParcelaComReposicaoDaPrimeira)
{
    Decimo(2024, {{"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 1500.0}, {"Vlr_INSS_Emp", 112.5}});
    for (auto carrega : {&CarregaCdsDecimo, &CarregaCdsDecimo2}) {
        EXPECT_TRUE(carrega(dm(), "7", "2024", "12", 2));
        EXPECT_EQ(Linhas(dm()), (QStringList{
                                     QString::fromUtf8("1|Décimo Terceiro Salário|1500.00|0.00"),
                                     QString::fromUtf8("2|Contribuição para o INSS|0.00|112.50"),
                                     QString::fromUtf8("3|Primeira Parcela Já Paga (Adiantamento)|0.00|750.00"),
                                 }));
        const std::pair<const char *, double> valores[] = {
            {"SalarioBase", 1500}, {"BaseINSS", 1500},     {"BaseFGTS", 750},      {"FGTSMes", 60},
            {"BaseIRRF", 1387.5},  {"VrCreditos", 1500},   {"VrDebitos", 862.5},   {"VrLiquido", 637.5}};
        for (const auto &[campo, valor] : valores)
            EXPECT_DOUBLE_EQ(Dinheiro(dm(), campo), valor) << campo;
        EXPECT_EQ(Cabecalho(dm(), "Referencia").toString(), "Dezembro/2024");
        EXPECT_EQ(Cabecalho(dm(), "CTPSEmpregado").toString(), "1234 - 001-SP");
    }
}

TEST_P(Contracheque, DecimoSegundaParcelaComMedias)
{
    dm().ComandoExec("update Empregad set Dt_FGTS = null where Matricula = 7");
    Decimo(2024, {{"Vlr_Parcela_1", 600.0},
                  {"Vlr_Parcela_2", 600.0},
                  {"Reposicao_INSS", 9.99},
                  {"Qt_Hora_Extra_Diurna", 1.5},
                  {"Hora_Extra_Diurna", 10.0},
                  {"DSR_Hora_Extra_Diurna", 2.0},
                  {"Qt_Hora_Ad_Noturno", 3.0},
                  {"Vr_Ad_Noturno", 4.0},
                  {"Vlr_INSS_Emp", 50.0},
                  {"Imposto_Renda", 7.0}});
    EXPECT_TRUE(CarregaCdsDecimo(dm(), "7", "2024", "12", 2));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                 QString::fromUtf8("1|Décimo Terceiro Salário|600.00|0.00"),
                                 QString::fromUtf8("2|Reposição INSS|9.99|0.00"),
                                 QString::fromUtf8("3|Média Horas Extras Diurnas (1,50 horas)|10.00|0.00"),
                                 QString::fromUtf8("4|DSR sobre Média Horas Extras Diurnas|2.00|0.00"),
                                 QString::fromUtf8("5|Média Adicional Noturno (3,00 horas)|4.00|0.00"),
                                 QString::fromUtf8("6|Contribuição para o INSS|0.00|50.00"),
                                 QString::fromUtf8("7|Imposto de Renda na Fonte|0.00|7.00"),
                                 QString::fromUtf8("8|Primeira Parcela Já Paga (Adiantamento)|0.00|600.00"),
                             }));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseINSS"), 616);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseIRRF"), 566);
    // no FGTS option date typed: FGTS from the admission, on the whole 13th
    // salary with its averages less the first instalment
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 16);
}

TEST_P(Contracheque, DecimoPrimeiraParcelaArmazenada)
{
    dm().ComandoExec("update Empregad set Dt_FGTS = ? where Matricula = 7", {QDate(2024, 11, 30)});
    Decimo(2024, {{"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 1500.0}, {"Hora_Extra_Diurna", 10.0}});
    EXPECT_TRUE(CarregaCdsDecimo(dm(), "7", "2024", "11", 1));
    EXPECT_EQ(Linhas(dm()), QStringList{"1|Primeira Parcela|750.00|0.00"});
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 750);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 60);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseINSS"), 0);
    EXPECT_EQ(Cabecalho(dm(), "Referencia").toString(), "Novembro/2024");

    // the FGTS start after the payment month's end
    EXPECT_TRUE(CarregaCdsDecimo(dm(), "7", "2024", "10", 1));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 0);

    // an instalment other than 1 or 2, a year without a row: empty
    for (auto carrega : {&CarregaCdsDecimo, &CarregaCdsDecimo2}) {
        EXPECT_TRUE(carrega(dm(), "7", "2024", "11", 3));
        EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
        EXPECT_TRUE(carrega(dm(), "7", "2023", "11", 2));
        EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
    }
}

// The first instalment prints the amount stored and, while the second
// instalment is not stored, the averages the row holds for it, whatever the
// registers would give today: the lines add up to the stored instalment,
// which is also the FGTS base.
TEST_P(Contracheque, Decimo2PrimeiraParcelaArmazenada)
{
    // admitted on 10 March with 1.200,00: worked out again, ten twelfths
    // (500,00) and no averages
    dm().ComandoExec("update Empregad set Dt_Admissao = ?, Salario = ? where Matricula = 7",
                     {QDate(2024, 3, 10), 1200.0});
    Decimo(2024, {{"Mes_Parcela_1", 11},
                  {"Mes_Parcela_2", 0},
                  {"Vlr_Parcela_1", 1061.16},
                  {"Qt_Hora_Extra_Diurna", 2.5},
                  {"Hora_Extra_Diurna", 40.0},
                  {"DSR_Hora_Extra_Diurna", 8.0},
                  {"Qt_Hora_Ad_Noturno", 1.15},
                  {"Vr_Ad_Noturno", 10.97},
                  {"DSR_Ad_Noturno", 2.19}});
    EXPECT_TRUE(CarregaCdsDecimo2(dm(), "7", "2024", "11", 1));
    EXPECT_EQ(Linhas(dm()), (QStringList{
                                QString::fromUtf8("1|Primeira Parcela|1000.00|0.00"),
                                QString::fromUtf8("2|Média Horas Extras Diurnas (2,50 horas)|40.00|0.00"),
                                QString::fromUtf8("3|DSR sobre Média Horas Extras Diurnas|8.00|0.00"),
                                QString::fromUtf8("4|Média Adicional Noturno (1,15 horas)|10.97|0.00"),
                                QString::fromUtf8("5|DSR sobre Média Adicional Noturno|2.19|0.00"),
                            }));
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "SalarioBase"), 1200);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "VrCreditos"), 1061.16);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseFGTS"), 1061.16);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "FGTSMes"), 84.89);
    EXPECT_DOUBLE_EQ(Dinheiro(dm(), "BaseINSS"), 0);

    // the earlier builder prints the stored instalment as one line
    EXPECT_TRUE(CarregaCdsDecimo(dm(), "7", "2024", "11", 1));
    EXPECT_EQ(Linhas(dm()), QStringList{"1|Primeira Parcela|1061.16|0.00"});
}

// Once the second instalment is stored the average columns are its own: the
// first instalment's averages are worked out again as its run did (January
// to the month before the payment, divided by those months, halved) and its
// first line is the stored amount less them.
TEST_P(Contracheque, Decimo2PrimeiraParcelaDepoisDaSegunda)
{
    dm().ComandoExec("update Empregad set Salario = ? where Matricula = 7", {2200.0});
    for (int mes = 1; mes <= 10; ++mes) {
        HoraExtra(QDate(2024, mes, 8), "D", 50, 0, 6, 90, 15);
        HoraExtra(QDate(2024, mes, 9), "N", 50, 20, 3, 50, 8);
        Insere(dm(), "Ad_Noturno",
               {{"Matricula", 7},
                {"Ano", 2024},
                {"Mes", mes},
                {"Pc_Noturno", 20.0},
                {"Qt_Horas", 12.0},
                {"Qt_Horas_Noturnas", 12.0},
                {"Vr_Adicional", 24.0},
                {"Vr_Reflexo_DSR", 4.0}});
    }

    const QString ini = "01/01/2024", fim = "31/10/2024";
    auto metade = [](double v) { return Arredonda(v / 2, 2); };
    const TMediasHorasExtras he = CalculaHorasExtrasPeriodo(dm(), "7", ini, fim, "10", 0, QString());
    const TMediasAdicionalNoturno an =
        CalculaAdicionalNoturnoPeriodo(dm(), "7", ini, fim, "10", 0, QString());
    const TMediasAdicionalNoturno an12 =
        CalculaAdicionalNoturnoPeriodo(dm(), "7", ini, fim, "12", 0, QString());
    for (double v : he)
        ASSERT_GT(v, 0);
    for (double v : an)
        ASSERT_GT(v, 0);
    ASSERT_NE(metade(an[1]), metade(an12[1])); // the run divides the night premium by the months too
    const double medias =
        metade(he[1]) + metade(he[2]) + metade(he[4]) + metade(he[5]) + metade(an[1]) + metade(an[2]);
    Decimo(2024, {{"Mes_Parcela_1", 11},
                  {"Mes_Parcela_2", 12},
                  {"Vlr_Parcela_1", 1100 + medias},
                  {"Vlr_Parcela_2", 2200.0},
                  {"Qt_Hora_Extra_Diurna", 99.0},
                  {"Hora_Extra_Diurna", 999.0},
                  {"Vr_Ad_Noturno", 888.0}});

    auto linha = [](int item, const QString &texto, double valor) {
        return QStringLiteral("%1|%2|%3|0.00").arg(item).arg(texto).arg(valor, 0, 'f', 2);
    };
    auto horas = [](double h) {
        return QStringLiteral(" (") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(h, 'f', 2) +
               QStringLiteral(" horas)");
    };
    EXPECT_TRUE(CarregaCdsDecimo2(dm(), "7", "2024", "11", 1));
    EXPECT_EQ(Linhas(dm()),
              (QStringList{
                  linha(1, QStringLiteral("Primeira Parcela"), 1100),
                  linha(2, QString::fromUtf8("Média Horas Extras Diurnas") + horas(metade(he[0])), metade(he[1])),
                  linha(3, QString::fromUtf8("DSR sobre Média Horas Extras Diurnas"), metade(he[2])),
                  linha(4, QString::fromUtf8("Média Horas Extras Noturnas") + horas(metade(he[3])), metade(he[4])),
                  linha(5, QString::fromUtf8("DSR sobre Média Horas Extras Noturnas"), metade(he[5])),
                  linha(6, QString::fromUtf8("Média Adicional Noturno") + horas(metade(an[0])), metade(an[1])),
                  linha(7, QString::fromUtf8("DSR sobre Média Adicional Noturno"), metade(an[2])),
              }));
    EXPECT_NEAR(Dinheiro(dm(), "VrCreditos"), 1100 + medias, 0.001);
    EXPECT_NEAR(Dinheiro(dm(), "BaseFGTS"), 1100 + medias, 0.001);
}

TEST_P(Contracheque, NumeroInvalidoLevantaErro)
{
    EXPECT_THROW(CarregaCdsSalario2(dm(), "7 or 1=1", "2024", "3", "2024", "3"), EKelvaran);
    EXPECT_THROW(CarregaCdsFerias(dm(), "7", "2024", "x", "1"), EKelvaran);
    EXPECT_THROW(CarregaCdsDecimo(dm(), "7", "dois mil", "12", 2), EKelvaran);
}

KV_INSTANCIA_DOIS_MOTORES(Contracheque);

} // namespace
