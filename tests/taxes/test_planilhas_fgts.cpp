// The FGTS worksheets: the monthly form of an employer (blocks, movement
// lines, totals) and the termination form of an employee, read back from the
// written .xlsx; the 13th salary declared like the SEFIP file; the movement
// code of the stored motives; no file from a failed fill; and both screens.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasRecolhimento.h"
#include "taxes/uPlanilhaFGTS.h"
#include "taxes/uRecolhimentosFGTS.h"
#include "taxes/uRecolhimentosFGTS2.h"
#include "taxes/uSefipMontagem.h"
#include "tests/xlsxLido.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace
{

QStringList mensagens;

QString Ultima()
{
    return mensagens.isEmpty() ? QString() : mensagens.last();
}

// The files of a folder, hidden ones too.
QStringList Arquivos(const QString &pasta)
{
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden);
}

class PlanilhasFGTS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        DefineAbridorArquivos([this](const QString &arquivo) {
            abertos << arquivo;
            return true;
        });
        DefineHojeTeste(QDate(2024, 3, 20));
        glbPastaDocumentos = pasta.path() + QLatin1Char('/');

        Insere(dm(), "Empregdr",
               {{"Codigo", 7},
                {"Nome", "Casa da Família Souza"},
                {"CEI", "12.345.67890/12"},
                {"Logradouro", "Rua das Flores, 100"},
                {"Bairro", "Centro"},
                {"CEP", "01001000"},
                {"Cidade", "São Paulo"},
                {"Estado", "SP"},
                {"DDD", "11"},
                {"Telefone", "3333-4444"}});
        Insere(dm(), "Empregdr", {{"Codigo", 8}, {"Nome", "Sem Optantes"}});
        // 1: salary, vacation, a maternity leave starting and a sick leave
        // ending in March; the salary run's FGTS base and INSS hold the
        // vacation's days, and its DAE row the month's contributions
        empregado(1, "Ana Maria", "20000000002", "", QDate(2022, 6, 1), QDate());
        Insere(dm(), "Pagm_Sal",
               {{"Matricula", 1},
                {"Ano", 2024},
                {"Mes", 3},
                {"Base_FGTS", 1500.0},
                {"Salario_Maternidade", 0.0},
                {"Vlr_INSS_Emp", 112.5},
                {"Vlr_INSS_Pat", 120.0}});
        item(1, 3, 10, 1500, 120, 112.5, 120);
        Insere(dm(), "Ferias",
               {{"Matricula", 1},
                {"Ano", 2024},
                {"Mes", 3},
                {"Fracao", 1},
                {"Dt_Ini_Ferias", QDate(2024, 3, 1)},
                {"Dt_Fim_Ferias", QDate(2024, 3, 10)},
                {"Qt_Prevista", 30},
                {"Qt_Concedida", 10},
                {"Qt_Convertida", 0},
                {"Base_FGTS", 300.0},
                {"Vlr_INSS_Emp", 24.0},
                {"Vlr_INSS_Pat", 26.0}});
        kvtest::LicencaMaternidade(dm(), 1, QDate(2024, 3, 10), QDate(2024, 7, 7), 120);
        kvtest::AuxilioDoenca(dm(), 1, QDate(2024, 2, 10), QDate(2024, 3, 5));
        // 2: terminated in March, motive stored with its code
        empregado(2, "José Araújo", "10000000001", "", QDate(2022, 6, 1), QDate(2024, 3, 15));
        Insere(dm(), "Rescisao",
               {{"Matricula", 2},
                {"Motivo", "02 Despedida sem justa causa, pelo empregador"},
                {"Dt_Rescisao", QDate(2024, 3, 15)},
                {"Dt_Aviso", QDate(2024, 2, 14)},
                {"Vr_Salario_Ant", 100.0},
                {"Vr_Fin_FGTS_Ant", 5.0},
                {"Vlr_Salario", 700.0},
                {"Vr_Fin_FGTS_Resc", 1.5},
                {"Vlr_13Sal", 350.0},
                {"HE_Diurna_Decimo", 20.0},
                {"Vlr_Aviso", 1412.0},
                {"Vlr_13SalInd", 117.67},
                {"INSS_Emp_Inden", 10.0},
                {"INSS_Emp_13Sal", 20.0},
                {"INSS_Pat_13Sal", 30.0},
                {"INSS_Pat_Inden", 40.0},
                {"FGTS_MesAnt", 8.4},
                {"FGTS_MesResc", 56.12},
                {"FGTS_Verbas", 150.0},
                {"FGTS_Saldo", 3456.78},
                {"FGTS_Multa", 1382.71}});
        // its collection rows: the month before, the month, the notice, and
        // the 13th salary with its averages and the notice's projection
        item(2, 3, 31, 105, 8.4);
        item(2, 3, 32, 701.5, 56.12, 10, 40);
        item(2, 3, 33, 1412, 112.96);
        item(2, 3, 34, 487.67, 39.01, 20, 30);
        // 3: dismissed before March; 4: FGTS only from April
        empregado(3, "Fora do Mês", "30000000003", "", QDate(2022, 6, 1), QDate(2024, 2, 10));
        empregado(4, "Opção em Abril", "05000000000", "", QDate(2024, 4, 1), QDate());
        // 5: only a NIT, both 13th-salary instalments paid in March
        empregado(5, "Rita de Cássia", "", "40000000004", QDate(2023, 1, 2), QDate());
        decimo(5, 3, 3);
        parcelas(5, 3, 3);
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        DefineAbridorArquivos({});
        DefineHojeTeste(QDate());
        TesteDoisMotores::TearDown();
    }
    void empregado(int matricula, const char *nome, const char *pis, const char *nit, const QDate &fgts,
                   const QDate &demissao)
    {
        Insere(dm(), "Empregad",
               {{"Matricula", matricula},
                {"Codigo", 7},
                {"Nome", QString::fromUtf8(nome)},
                {"PIS_PASEP", *pis ? QVariant(pis) : QVariant()},
                {"NIT", *nit ? QVariant(nit) : QVariant()},
                {"Dt_Admissao", QDate(2022, 5, 30)},
                {"Dt_FGTS", fgts},
                {"Dt_Demissao", demissao},
                {"Dt_Nascimento", QDate(1985, 10, 20)},
                {"CTPS", "7654321;00034;SP"}});
    }
    // A 13th salary of 2024: 500 and 1000 with 24 of overtime items, INSS 80 and 90.
    void decimo(int matricula, int mes1, int mes2)
    {
        Insere(dm(), "Pg_13Sal",
               {{"Matricula", matricula},
                {"Ano", 2024},
                {"Mes_Parcela_1", mes1},
                {"Mes_Parcela_2", mes2},
                {"Vlr_Parcela_1", 500.0},
                {"Vlr_Parcela_2", 1000.0},
                {"Hora_Extra_Diurna", 20.0},
                {"DSR_Hora_Extra_Diurna", 4.0},
                {"Vlr_INSS_Emp", 80.0},
                {"Vlr_INSS_Pat", 90.0}});
    }
    // A DAE row (Simples) of the employee's month in 2024: its FGTS base and
    // deposit, its INSS.
    void item(int matricula, int mes, int referencia, double baseFGTS, double fgts, double inssEmpregado = 0,
              double inssEmpregador = 0)
    {
        Insere(dm(), "Simples",
               {{"Matricula", matricula},
                {"Ano", 2024},
                {"Mes", mes},
                {"Id_Referencia", referencia},
                {"Vr_Base_FGTS", baseFGTS},
                {"Vr_FGTS", fgts},
                {"Vr_INSS_Empregado", inssEmpregado},
                {"Vr_INSS_Empregador", inssEmpregador}});
    }
    // The rows the 13th salary run stores for the instalments of `decimo`:
    // the first's FGTS base 500, the second's 524 with its INSS.
    void parcelas(int matricula, int mes1, int mes2)
    {
        item(matricula, mes1, 21, 500, 40);
        item(matricula, mes2, 22, 524, 41.92, 80, 90);
    }
    // The 13th salary the SEFIP file declares for the employee and month.
    double decimoSEFIP(int matricula, int mes)
    {
        TEmpregadorArquivo e;
        e.Codigo = 7;
        sefip::TRecolhimento r;
        r.Ano = 2024;
        r.Mes = mes;
        TArquivoSEFIP arquivo(dm(), e, TResponsavelConectividade{}, r);
        double remuneracao = 0, decimo = 0;
        arquivo.CalculaRemuneracao(matricula, remuneracao, decimo);
        return decimo;
    }

    QTemporaryDir pasta;
    QStringList abertos;
};

TEST_P(PlanilhasFGTS, GFIPBlocosMovimentosETotais)
{
    const std::optional<TPlanilhaGFIP> p = ApuraPlanilhaGFIP(dm(), 7, 2024, 3);
    ASSERT_TRUE(p);
    const QString arquivo = pasta.filePath(NomePlanilhaGFIP("2024", "3", "7", p->Nome));
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "gfip_2024_03_7_CasaFamiliaSouza.xlsx");
    GravaPlanilhaGFIP(arquivo, *p);
    const kvtest::TPlanilhaLida c = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(c.Aberta);
    const struct {
        int linha, coluna;
        const char *valor;
    } celulas[] = {
        // the month and the employer
        {5, 114, "3/2024"},
        {10, 2, "CASA DA FAMÍLIA SOUZA"},
        {10, 56, "11"},
        {10, 61, "3333-4444"},
        {10, 72, "12.345.67890/12"},
        {13, 2, "Rua das Flores, 100"},
        {13, 55, "Centro"},
        {13, 79, "01001000"},
        {13, 91, "São Paulo"},
        {13, 106, "SP"},
        // the NIT first (empty PIS/PASEP), no movement: rows 27 and 28
        {27, 2, "40000000004"},
        {27, 17, "30/05/2022"},
        {28, 17, "02/01/2023"},
        {27, 27, "7654321/00034"},
        {27, 41, "6"},
        {27, 46, "0,00"},
        {27, 63, "500,00"},
        {27, 85, "RITA DE CÁSSIA"},
        {27, 121, "20/10/1985"},
        {27, 109, ""},
        {27, 117, ""},
        // the termination: one movement line, the name as stored
        {29, 2, "10000000001"},
        {29, 41, "6"},
        {29, 46, "806,50"},
        {29, 63, "487,67"},
        {29, 85, "José Araújo"},
        {29, 109, "15/03/2024"},
        {29, 117, "I4"},
        {30, 17, "01/06/2022"},
        {30, 85, ""},
        {31, 2, ""},
        // two movements: the maternity leave on the block's row, the sick leave below
        {32, 2, "20000000002"},
        {32, 46, "1.500,00"},
        {32, 63, "0,00"},
        {32, 85, "Ana Maria"},
        {32, 109, "09/03/2024"},
        {32, 117, "Q1"},
        {33, 17, "01/06/2022"},
        {33, 85, "Ana Maria"},
        {33, 109, "05/03/2024"},
        {33, 117, "Z5"},
        {34, 2, ""},
        {35, 2, ""},
        {36, 2, ""},
        // totals: the employer's and the employees' INSS of all three, each
        // once; remuneration and 13th salary; the deposits as stored (the
        // vacation counted twice, the employees' INSS twice, the averages
        // in the month: 552,50, 246,50, 799,00, 2.606,50, 874,00,
        // 3.480,50, 278,44)
        {21, 2, "CONTRIBUIÇÃO DO EMPREGADOR"},
        {22, 2, "280,00"},
        {22, 19, "222,50"},
        {22, 96, "502,50"},
        {62, 46, "2.306,50"},
        {62, 63, "987,67"},
        {62, 87, "3.294,17"},
        {62, 114, "263,53"},
    };
    for (const auto &e : celulas)
        EXPECT_EQ(c.Celula(e.linha, e.coluna), QString::fromUtf8(e.valor)) << e.linha << "," << e.coluna;
    // every value is text
    EXPECT_EQ(c.Tipos.value("AT62"), "s");
    // nothing else is left in the folder
    EXPECT_EQ(Arquivos(pasta.path()), QStringList{QFileInfo(arquivo).fileName()});
}

TEST_P(PlanilhasFGTS, GFIPDe25EmpregadosTotaisAbaixoDoUltimoBloco)
{
    // 25 employees, the third with two movement lines: the blocks run past
    // row 62, and the totals follow them instead of overwriting them
    Insere(dm(), "Empregdr", {{"Codigo", 9}, {"Nome", "Casa Grande"}, {"CEI", "1"}});
    for (int i = 1; i <= 25; ++i) {
        Insere(dm(), "Empregad",
               {{"Matricula", 100 + i},
                {"Codigo", 9},
                {"Nome", QStringLiteral("Empregado %1").arg(i, 2, 10, QLatin1Char('0'))},
                {"PIS_PASEP", QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0'))},
                {"Dt_Admissao", QDate(2022, 5, 30)},
                {"Dt_FGTS", QDate(2022, 6, 1)},
                {"Dt_Nascimento", QDate(1985, 10, 20)}});
        Insere(dm(), "Pagm_Sal",
               {{"Matricula", 100 + i},
                {"Ano", 2024},
                {"Mes", 3},
                {"Base_FGTS", 1000.0 + i},
                {"Vlr_INSS_Emp", 10.0},
                {"Vlr_INSS_Pat", 20.0}});
        item(100 + i, 3, 10, 1000.0 + i, Arredonda((1000.0 + i) * 0.08, 2), 10, 20);
    }
    kvtest::LicencaMaternidade(dm(), 103, QDate(2024, 3, 10), QDate(2024, 7, 7), 120);
    kvtest::AuxilioDoenca(dm(), 103, QDate(2024, 2, 10), QDate(2024, 3, 5));

    const std::optional<TPlanilhaGFIP> p = ApuraPlanilhaGFIP(dm(), 9, 2024, 3);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Empregados.size(), 25);
    const QString arquivo = pasta.filePath("gfip25.xlsx");
    GravaPlanilhaGFIP(arquivo, *p);
    const kvtest::TPlanilhaLida c = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(c.Aberta);

    // every block where it belongs, whole: two rows each, four for the third
    int r = 27;
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Celula(r, 2), QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
        EXPECT_EQ(c.Celula(r, 17), "30/05/2022");
        EXPECT_EQ(c.Celula(r + 1, 17), "01/06/2022");
        EXPECT_EQ(c.Celula(r, 46), FormataN(1000 + i, 0, 2));
        EXPECT_EQ(c.Celula(r, 63), "0,00");
        if (i == 3) {
            EXPECT_EQ(c.Celula(r, 117), "Q1");
            EXPECT_EQ(c.Celula(r + 1, 117), "Z5");
            EXPECT_EQ(c.Celula(r + 1, 85), "Empregado 03");
            EXPECT_EQ(c.Celula(r + 2, 2), "");
            EXPECT_EQ(c.Celula(r + 3, 2), "");
            r += 4;
        } else {
            EXPECT_EQ(c.Celula(r, 85), QStringLiteral("EMPREGADO %1").arg(i, 2, 10, QLatin1Char('0')));
            r += 2;
        }
    }
    EXPECT_EQ(r, 79);
    // the totals on the two rows after the last block
    EXPECT_EQ(c.Celula(79, 2), "TOTAIS");
    EXPECT_EQ(c.Celula(80, 46), "25.325,00");
    EXPECT_EQ(c.Celula(80, 63), "0,00");
    EXPECT_EQ(c.Celula(80, 87), "25.325,00");
    EXPECT_EQ(c.Celula(80, 114), "2.026,00");
    EXPECT_EQ(c.Celula(22, 2), "500,00");
    EXPECT_EQ(c.Celula(22, 19), "250,00");
    EXPECT_EQ(c.Celula(22, 96), "750,00");
    // rows 61 and 62 hold the block of employee 17, nothing of the totals
    EXPECT_EQ(c.Celula(61, 2), QStringLiteral("%1").arg(17, 11, 10, QLatin1Char('0')));
    EXPECT_EQ(c.Celula(62, 17), "01/06/2022");
    EXPECT_EQ(c.Celula(62, 114), "");
    for (int linha = 81; linha <= 90; ++linha)
        EXPECT_EQ(c.Celula(linha, 46), "") << linha;
}

TEST_P(PlanilhasFGTS, DecimoIgualAoDoDAE)
{
    // the 13th salary the worksheet and the file declare in a month is the
    // one whose FGTS the month's DAE collects: the first instalment in its
    // month, the second in December (they declared the second instalment's
    // rule in the month it was paid, the first lost when both fell in one)
    const struct {
        int matricula, mes1, mes2, mes;
        double decimo;
    } casos[] = {
        {11, 3, 3, 3, 500},
        {11, 3, 3, 12, 524},
        {12, 3, 12, 3, 500},
        {12, 3, 12, 12, 524},
        {13, 2, 3, 3, 0},
        {14, 12, 12, 12, 1024},
        {15, 2, 12, 4, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        SCOPED_TRACE(c.mes);
        if (dm().ComandoSelectDbl("select count(*) from Simples where Matricula = ?", {c.matricula}) == 0)
            parcelas(c.matricula, c.mes1, c.mes2);
        EXPECT_DOUBLE_EQ(decimoSEFIP(c.matricula, c.mes), c.decimo);
        EXPECT_DOUBLE_EQ(ComposicaoRecolhimentoMes(dm(), c.matricula, 2024, c.mes).BaseFGTSDecimo, c.decimo);
    }
    const std::optional<TPlanilhaGFIP> p = ApuraPlanilhaGFIP(dm(), 7, 2024, 3);
    ASSERT_TRUE(p);
    double soma = 0;
    for (const TEmpregadoGFIP &e : p->Empregados) {
        soma += e.Decimo;
        if (e.Matricula == 5) {
            EXPECT_DOUBLE_EQ(e.Decimo, decimoSEFIP(5, 3));
        }
    }
    EXPECT_DOUBLE_EQ(p->DecimoTotal, soma);
}

TEST_P(PlanilhasFGTS, GFIPSemBlocosEReferenciaInvalida)
{
    EXPECT_FALSE(ApuraPlanilhaGFIP(dm(), 8, 2024, 3));
    EXPECT_FALSE(ApuraPlanilhaGFIP(dm(), 99, 2024, 3));
    // in May 2022 nobody had opted yet: the employer's cells and zero totals
    const std::optional<TPlanilhaGFIP> antes = ApuraPlanilhaGFIP(dm(), 7, 2022, 5);
    ASSERT_TRUE(antes);
    EXPECT_TRUE(antes->Empregados.isEmpty());
    const QString arquivo = pasta.filePath("vazia.xlsx");
    GravaPlanilhaGFIP(arquivo, *antes);
    const kvtest::TPlanilhaLida c = kvtest::LePlanilha(arquivo);
    EXPECT_EQ(c.Celula(10, 2), "CASA DA FAMÍLIA SOUZA");
    EXPECT_EQ(c.Celula(27, 2), "");
    EXPECT_EQ(c.Celula(27, 41), "");
    EXPECT_EQ(c.Celula(22, 96), "0,00");
    EXPECT_EQ(c.Celula(62, 114), "0,00");

    for (const auto &[ano, mes] : {std::pair{2024, 0}, {2024, 13}, {0, 3}, {10000, 3}}) {
        try {
            ApuraPlanilhaGFIP(dm(), 7, ano, mes);
            ADD_FAILURE() << ano << "/" << mes;
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), "Mês/ano de referência inválido!");
        }
    }
}

// An employee whose "Data Opção FGTS" was left empty is on the worksheet
// and in the SEFIP file, his FGTS from the admission but never before
// 01/10/2015; a stored value that is no date stops both with the employee
// named.
TEST_P(PlanilhasFGTS, DataDeOpcaoVaziaNaPlanilhaENoSEFIP)
{
    Insere(dm(), "Empregad",
           {{"Matricula", 20}, {"Codigo", 8}, {"Nome", "Sem Data"}, {"PIS_PASEP", "12312312312"},
            {"Dt_Admissao", QDate(2014, 5, 5)}, {"Dt_Nascimento", QDate(1980, 1, 1)}});
    Insere(dm(), "Pagm_Sal", {{"Matricula", 20}, {"Ano", 2024}, {"Mes", 3}, {"Base_FGTS", 1500.0}});
    const std::optional<TPlanilhaGFIP> p = ApuraPlanilhaGFIP(dm(), 8, 2024, 3);
    ASSERT_TRUE(p);
    const QString arquivo = pasta.filePath("sem_data.xlsx");
    GravaPlanilhaGFIP(arquivo, *p);
    const kvtest::TPlanilhaLida c = kvtest::LePlanilha(arquivo);
    EXPECT_EQ(c.Celula(27, 2), "12312312312");
    EXPECT_EQ(c.Celula(27, 17), "05/05/2014");
    EXPECT_EQ(c.Celula(28, 17), "01/10/2015");
    EXPECT_EQ(c.Celula(27, 46), "1.500,00");
    const QList<TEmpregadoArquivo> sefip = CarregaEmpregadosSEFIP(dm(), 8, 2024, 3);
    ASSERT_EQ(sefip.size(), 1);
    EXPECT_EQ(sefip.first().DtFGTS, QDate(2015, 10, 1));

    if (motor() != TMotor::SQLite)
        return; // a date column of the server keeps only dates
    dm().ComandoExec("update Empregad set Dt_FGTS = 'abc' where Matricula = 20");
    // (named by the read itself: value, column, table and employee)
    const QString erro = QStringLiteral("O valor \"abc\" da coluna Dt_FGTS da tabela Empregad, do empregado 20, "
                                        "não é uma data");
    for (const auto &monta : std::initializer_list<std::function<void()>>{
             [&] { ApuraPlanilhaGFIP(dm(), 8, 2024, 3); }, [&] { CarregaEmpregadosSEFIP(dm(), 8, 2024, 3); }}) {
        try {
            monta();
            ADD_FAILURE() << "a damaged date taken";
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().contains(erro)) << e.Mensagem().toStdString();
        }
    }
}

TEST_P(PlanilhasFGTS, GRFCValoresNasCelulas)
{
    dm().ComandoExec("update Rescisao set Motivo = ? where Matricula = 2",
                     {QStringLiteral("06 Extinção normal do contrato de trabalho por prazo determinado")});
    TPlanilhaGRFC p;
    ASSERT_EQ(ApuraPlanilhaGRFC(dm(), 2, p), TSituacaoGRFC::Pronta);
    EXPECT_TRUE(p.Avisos.isEmpty());
    const QString arquivo = pasta.filePath(NomePlanilhaGRFC(QString::number(p.Matricula), p.Nome));
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "grfc_2_JoseAraujo.xlsx");
    GravaPlanilhaGRFC(arquivo, p);
    const kvtest::TPlanilhaLida c = kvtest::LePlanilha(arquivo);
    const QMap<QString, QString> esperadas = {
        {"B10", "Casa da Família Souza"},
        {"B14", "12.345.67890/12"},
        {"AO14", "11"},
        {"AS14", "3333-4444"},
        {"B18", "Rua das Flores, 100"},
        {"B23", "Centro"},
        {"Y23", "São Paulo"},
        {"BB23", "SP"},
        {"BH23", "01001000"},
        {"B31", "868"},
        {"J31", "1"},
        {"R31", "9700500"},
        {"B39", "José Araújo"},
        {"B43", "10000000001"},
        {"R43", "30/05/2022"},
        {"AC43", "6"},
        {"AG43", "15/03/2024"},
        {"AQ43", "L"},
        {"AU43", "1"},
        {"B48", "20/10/1985"},
        {"R48", "7654321;00034;SP"},
        {"AP48", "01/06/2022"},
        // the bases of the stored rows, not the termination's columns: the
        // month before; the month 701,50 with the 13th salary 487,67 (its
        // averages in) but the notice's projection 117,67; the notice 1412
        // with that projection; the balance; the sum of the four
        {"B57", "105,00"},
        {"Q57", "1.071,50"},
        {"AF57", "1.529,67"},
        {"AU57", "3.456,78"},
        {"BJ57", "6.162,95"},
        // the deposits as the rows hold them and the guide collects them:
        // the month's 56,12 with the 13th salary's 39,01; the notice's
        // 112,96 (the stored 150,00 of the termination is not collected)
        {"B68", "8,40"},
        {"Q68", "95,13"},
        {"AF68", "112,96"},
        {"AU68", "1.382,71"},
        {"BJ68", "1.599,20"},
    };
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it)
        EXPECT_EQ(c.Valores.value(it.key()), it.value()) << it.key().toStdString();

    // a motive with no movement code: the cell stays empty and the screen gets a line
    dm().ComandoExec("update Rescisao set Motivo = ?, Dt_Aviso = null where Matricula = 2",
                     {QStringLiteral("33 Rescisão por acordo entre as partes (art. 484-A da CLT)")});
    ASSERT_EQ(ApuraPlanilhaGRFC(dm(), 2, p), TSituacaoGRFC::Pronta);
    ASSERT_EQ(p.Avisos.size(), 1);
    EXPECT_TRUE(p.Avisos.first().contains("33 Rescisão por acordo")) << p.Avisos.first().toStdString();
    GravaPlanilhaGRFC(arquivo, p);
    const kvtest::TPlanilhaLida d = kvtest::LePlanilha(arquivo);
    EXPECT_EQ(d.Valores.value("AQ43"), "");
    EXPECT_EQ(d.Valores.value("AU43"), "2");

    // no such employee; no termination (every employee has FGTS, an empty
    // option date counting from the admission)
    EXPECT_EQ(ApuraPlanilhaGRFC(dm(), 99, p), TSituacaoGRFC::SemFGTS);
    EXPECT_EQ(ApuraPlanilhaGRFC(dm(), 4, p), TSituacaoGRFC::SemRescisao);
    EXPECT_EQ(ApuraPlanilhaGRFC(dm(), 1, p), TSituacaoGRFC::SemRescisao);
}

TEST_P(PlanilhasFGTS, FalhaNaoGravaArquivo)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString arquivo = pasta.filePath("grfc.xlsx");
    // an older worksheet of the same name stays as it was
    {
        QFile velho(arquivo);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("anterior");
    }
    TPlanilhaGRFC grfc;
    ASSERT_EQ(ApuraPlanilhaGRFC(dm(), 2, grfc), TSituacaoGRFC::Pronta);
    grfc.FGTSMulta = nan;
    try {
        GravaPlanilhaGRFC(arquivo, grfc);
        ADD_FAILURE() << "gravou";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Erro ao montar planilha!")) << e.Mensagem().toStdString();
    }
    EXPECT_THROW(GravaPlanilhaGRFC(pasta.filePath("nao/existe.xlsx"), grfc), EKelvaran);

    std::optional<TPlanilhaGFIP> gfip = ApuraPlanilhaGFIP(dm(), 7, 2024, 3);
    ASSERT_TRUE(gfip);
    gfip->Empregados[1].RemuneracaoFGTS = nan;
    EXPECT_THROW(GravaPlanilhaGFIP(pasta.filePath("gfip.xlsx"), *gfip), EKelvaran);

    EXPECT_EQ(Arquivos(pasta.path()), QStringList{"grfc.xlsx"});
    QFile velho(arquivo);
    ASSERT_TRUE(velho.open(QIODevice::ReadOnly));
    EXPECT_EQ(velho.readAll(), "anterior");
}

TEST_P(PlanilhasFGTS, TelaGFIP)
{
    TfRecolhimentosFGTS tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), "FGTS (GFIP)");
    EXPECT_EQ(tela.lbTipo->text(), "FGTS (GFIP)");
    EXPECT_EQ(tela.edMes->text(), "3");
    EXPECT_EQ(tela.edAno->text(), "2024");
    EXPECT_EQ(tela.edPastaPlanilha->text(), glbPastaDocumentos);
    EXPECT_TRUE(tela.chkExcel->isChecked());

    tela.btnPlanilhaFGTS->click();
    EXPECT_EQ(Ultima(), "O código do empregador deve ser fornecido!");
    tela.edCodigo->setText("99");
    emit tela.edCodigo->OnSaidaComMudanca();
    EXPECT_EQ(Ultima(), "Empregador não registrado!");
    EXPECT_TRUE(tela.edNoEmpregador->text().isEmpty());
    tela.edCodigo->setText("8");
    emit tela.edCodigo->OnSaidaComMudanca();
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    EXPECT_EQ(mensagens, QStringList{"Não há empregados optantes do FGTS!"});

    tela.edCodigo->setText("7");
    emit tela.edCodigo->OnSaidaComMudanca();
    EXPECT_EQ(tela.edNoEmpregador->text(), "Casa da Família Souza");
    EXPECT_EQ(tela.edNomePlanilha->text(), "gfip_2024_03_7_CasaFamiliaSouza.xlsx");
    // a month or year that is not a number: the message and no file
    const struct {
        const char *ano, *mes;
    } invalidas[] = {{"2024", "ab"}, {"2024", ""}, {"2024", "13"}, {"", "3"}, {"0", "3"}};
    for (const auto &c : invalidas) {
        tela.edAno->setText(c.ano);
        tela.edMes->setText(c.mes);
        mensagens.clear();
        tela.btnPlanilhaFGTS->click();
        EXPECT_EQ(mensagens, QStringList{"Mês/ano de referência inválido!"}) << c.ano << "/" << c.mes;
    }
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());

    tela.edAno->setText("2024");
    tela.edMes->setText("3");
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    const QString arquivo = pasta.filePath("gfip_2024_03_7_CasaFamiliaSouza.xlsx");
    EXPECT_EQ(tela.UltimaPlanilha(), arquivo);
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_EQ(kvtest::LePlanilha(arquivo).Celula(62, 114), "263,53");

    // "Exibir a planilha ao finalizar" cleared with the space bar: the
    // worksheet is written, not opened, and the message says where (it said
    // "Planilha concluída!", naming no file)
    QFile::remove(arquivo);
    abertos.clear();
    tela.chkExcel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela.chkExcel, Qt::Key_Space);
    ASSERT_FALSE(tela.chkExcel->isChecked());
    mensagens.clear();
    QTest::mouseClick(tela.btnPlanilhaFGTS, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" + arquivo + "\"."});
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(kvtest::LePlanilha(arquivo).Celula(62, 114), "263,53");

    // a read that fails midway leaves no file
    QFile::remove(arquivo);
    dm().ComandoExec("drop table Pagm_Sal");
    abertos.clear();
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());
}

TEST_P(PlanilhasFGTS, TelaGRFC)
{
    TfRecolhimentosFGTS2 tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), "FGTS (GRFC)");
    EXPECT_EQ(tela.lbTipo->text(), "FGTS (GRFC)");
    EXPECT_EQ(tela.edPastaPlanilha->text(), glbPastaDocumentos);

    const struct {
        const char *matricula, *mensagem;
    } recusas[] = {{"", "A matrícula do empregado deve ser fornecida!"},
                   {"4", "O contrato do empregado não foi rescindido!"},
                   {"1", "O contrato do empregado não foi rescindido!"}};
    for (const auto &c : recusas) {
        tela.edMatricula->setText(c.matricula);
        mensagens.clear();
        tela.btnPlanilhaFGTS->click();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)}) << c.matricula;
    }
    EXPECT_TRUE(Arquivos(pasta.path()).isEmpty());

    tela.edMatricula->setText("99");
    emit tela.edMatricula->OnSaidaComMudanca();
    EXPECT_EQ(Ultima(), "Empregado não registrado!");
    tela.edMatricula->setText("2");
    emit tela.edMatricula->OnSaidaComMudanca();
    EXPECT_EQ(tela.edNoEmpregado->text(), "José Araújo");
    EXPECT_EQ(tela.edNomePlanilha->text(), "grfc_2_JoseAraujo.xlsx");

    // shown: opened with the desktop's program and no completion message
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    const QString arquivo = pasta.filePath("grfc_2_JoseAraujo.xlsx");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_EQ(kvtest::LePlanilha(arquivo).Valores.value("AQ43"), "I4");

    // not shown, with the folder and name boxes cleared: the documents folder and the employee's name
    QFile::remove(arquivo);
    tela.chkExcel->setChecked(false);
    tela.edPastaPlanilha->clear();
    tela.edNomePlanilha->clear();
    dm().ComandoExec("update Rescisao set Motivo = ? where Matricula = 2",
                     {QStringLiteral("17 Rescisão Indireta")});
    abertos.clear();
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith("Planilha gravada em \"" + arquivo + "\".\n"))
        << mensagens.first().toStdString();
    EXPECT_TRUE(mensagens.first().contains("17 Rescisão Indireta"));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(kvtest::LePlanilha(arquivo).Valores.value("AQ43"), "");

    // a folder that does not exist: the error, no file
    tela.edPastaPlanilha->setText(pasta.filePath("nao_existe"));
    tela.edNomePlanilha->setText("outra.xlsx");
    mensagens.clear();
    tela.btnPlanilhaFGTS->click();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith("Erro ao montar planilha!")) << mensagens.first().toStdString();
    EXPECT_EQ(Arquivos(pasta.path()), QStringList{"grfc_2_JoseAraujo.xlsx"});
}

KV_INSTANCIA_DOIS_MOTORES(PlanilhasFGTS);

TEST(CodigoMovimentoGRFC, PorCodigoOuPalavra)
{
    const struct {
        const char *motivo, *codigo; // nullptr: no code
    } casos[] = {
        {"A pedido", "J"},
        {"Sem justa causa", "I4"},
        {"Por justa causa", "H"},
        {"Culpa recíproca", "I2"},
        {"Fim de contrato", "L"},
        {"Aposentadoria", "U1"},
        {"Morte", "S2"},
        {"07 Rescisão contratual a pedido do empregado", "J"},
        {"02 Despedida sem justa causa, pelo empregador", "I4"},
        {"02 - Dispensa sem justa causa", "I4"},
        {"01 Despedida por justa causa, pelo empregador", "H"},
        {"05 Rescisão por culpa recíproca", "I2"},
        {"06 Extinção normal do contrato de trabalho por prazo determinado", "L"},
        {"10 Rescisão do contrato de trabalho por falecimento do empregado", "S2"},
        {"03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", nullptr},
        {"33 Rescisão por acordo entre as partes (art. 484-A da CLT)", nullptr},
        {"021 texto", nullptr},
        {"Rescisão antecipada", nullptr},
        {"", nullptr},
    };
    for (const auto &c : casos) {
        const std::optional<QString> codigo = CodigoMovimentoGRFC(QString::fromUtf8(c.motivo));
        if (c.codigo) {
            EXPECT_EQ(codigo.value_or("<nenhum>"), c.codigo) << c.motivo;
        } else {
            EXPECT_FALSE(codigo) << c.motivo;
        }
    }
}

} // namespace
