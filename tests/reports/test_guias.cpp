// The collection guides (GPS, DARF) and the yearly statements (the GPS
// payments of a year, the employer's deductible INSS, the annual pay
// statement) over seeded rows on each engine, read from the documents'
// texts: the page list the preview gets, or the HTML file.
#include "desenhoTeste.h"
#include "palavrasPDF.h"
#include "relatoriosTeste.h"
#include "textoDocumento.h"

#include "tests/rules/regrasFixtures.h"

#include "foundation/kvArquivos.h"
#include "data/kvMemTable.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

using kvtest::Apos;
using kvtest::CapturaDocumento;
using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace
{

class Guias : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ?, Telefone = ? where Codigo = 1",
                         {QStringLiteral("MARIA DA CONCEIÇÃO"), QStringLiteral("12345678909"),
                          QStringLiteral("1133334444")});
        kvtest::Empregado(dm(), 7, 1, QDate(2020, 1, 1), 1500);
        dm().ComandoExec(
            "update Empregad set Nome = ?, CPF = ?, NIT = ?, Logradouro = ?, Bairro = ?, Cidade = ?, "
            "Estado = ?, CEP = ?, Telefone = ?, CTPS = ? where Matricula = 7",
            {QStringLiteral("JOSÉ DOS SANTOS"), QStringLiteral("98765432100"), QStringLiteral("12345678901"),
             QStringLiteral("Rua das Flores, 10"), QStringLiteral("Centro"), QStringLiteral("São Paulo"),
             QStringLiteral("SP"), QStringLiteral("01001000"), QStringLiteral("1155556666"),
             QStringLiteral("1234567;00012;SP")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
    }
    QString Documento(const QString &nome) const { return glbPastaDocumentos + nome; }

    std::unique_ptr<TfdmRave> rave;
};

// ---- GPS ----------------------------------------------------------------------------

TEST_P(Guias, GPSCaixasDoFormulario)
{
    struct TCaso {
        double valor, salarioFamilia, multa;
        const char *inss, *multaTexto, *total;
    };
    const TCaso casos[] = {
        // the family allowance takes the whole INSS: no INSS and no total, the fine still shows
        {500, 500, 10, "", "     10,00", ""},
        {600, 100, 0, "    500,00", "", "    500,00"},
        {600, 100, 12.5, "    500,00", "     12,50", "    512,50"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.valor);
        CapturaDocumento doc;
        const QString r = rave->EmitirGPS("7", "2024", "3", "15/04/2024", "1600", QString(), c.valor,
                                          c.salarioFamilia, c.multa, true, true, true, false, 0);
        const QString base = Documento("2024_03_GPS_7_JoseSantos");
        EXPECT_EQ(r, base + ".pdf;" + base + ".html");
        EXPECT_EQ(rave->RelatorioSelecionado(), "GPS");
        ASSERT_EQ(doc.Paginas, 1);
        // the page list and the HTML file hold the same texts
        EXPECT_EQ(kvtest::TextosHTML(base + ".html"), doc.Textos);
        const QStringList &t = doc.Textos;
        EXPECT_EQ(Apos(t, "6 - VALOR DO INSS"), c.inss);
        EXPECT_EQ(Apos(t, "11 - TOTAL"), c.total);
        EXPECT_EQ(Apos(t, "10 - ATM, MULTA E JUROS"), c.multaTexto);
        EXPECT_EQ(Apos(t, "9 - VALOR DE OUTRAS ENTIDADES"), "");
        EXPECT_EQ(Apos(t, "4 - COMPETÊNCIA"), "03/2024");
        EXPECT_EQ(Apos(t, "3 - CÓDIGO DE PAGAMENTO"), "1600");
        EXPECT_EQ(Apos(t, "5 - IDENTIFICADOR"), "1.234.567.890-1");
        EXPECT_EQ(Apos(t, "2 - VENCIMENTO\n(Uso exclusivo do INSS)"), "Venc.: 15/04/2024");
        // the taxpayer's box, line by line
        const QStringList contribuinte = {"1 - NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO",
                                          "JOSÉ DOS SANTOS",
                                          "Rua das Flores, 10",
                                          "Centro",
                                          "01001-000 São Paulo/SP",
                                          "Fone: 1155556666",
                                          "Empregador: MARIA DA CONCEIÇÃO"};
        EXPECT_EQ(t.mid(t.indexOf(contribuinte.first()), contribuinte.size()), contribuinte);
        // both copies on the page
        EXPECT_EQ(t.count("11 - TOTAL"), 2);
    }
}

TEST_P(Guias, GPSSemEmpregadoEColorida)
{
    // without an employee: only the due date, the code and the bare employer prefix
    CapturaDocumento doc;
    EXPECT_EQ(rave->EmitirGPS("", "2024", "3", "15/04/2024", "1600", QString(), 600, 100, 5, false, false,
                              true, false, 0),
              "OK");
    const QStringList &t = doc.Textos;
    EXPECT_EQ(Apos(t, "6 - VALOR DO INSS"), "");
    EXPECT_EQ(Apos(t, "10 - ATM, MULTA E JUROS"), "");
    EXPECT_EQ(Apos(t, "4 - COMPETÊNCIA"), "");
    EXPECT_EQ(Apos(t, "3 - CÓDIGO DE PAGAMENTO"), "1600");
    EXPECT_TRUE(t.contains("Empregador: "));
    EXPECT_FALSE(t.contains("JOSÉ DOS SANTOS"));

    // an employee without a NIT is identified by the PIS/PASEP; the colour
    // preference is read from the settings file at each guide
    dm().ComandoExec("update Empregad set NIT = null, PIS_PASEP = ? where Matricula = 7",
                     {QStringLiteral("10987654321")});
    GravaIni(glbArquivoIni, "Preferences", "GPS Cores", "S");
    rave->EmitirGPS("7", "2024", "13", "20/12/2024", "1600", QString(), 100, 0, 0, false, false, true, false,
                    0);
    EXPECT_EQ(rave->RelatorioSelecionado(), "GPS_cores");
    EXPECT_EQ(Apos(doc.Textos, "5 - IDENTIFICADOR"), "1.098.765.432-1");
    EXPECT_EQ(Apos(doc.Textos, "4 - COMPETÊNCIA"), "13/2024");
    GravaIni(glbArquivoIni, "Preferences", "GPS Cores", "N");
}

// ---- DARF --------------------------------------------------------------------------------

// The GPS and the DARF as the preview draws them at 100 % and 110 %: the
// "ATENÇÃO" box keeps its last line, every text lies inside its box and
// breaks into lines as in the PDF.
TEST_P(Guias, GuiasNaPreviaComoNoPDF)
{
    const std::pair<const char *, std::function<void()>> guias[] = {
        {"GPS",
         [&] {
             rave->EmitirGPS("7", "2024", "3", "15/04/2024", "1600", QString(), 600, 100, 12.5, false, false, true,
                             false, 0);
         }},
        {"DARF",
         [&] { rave->EmitirDARF("7", "2024", "2", QString(), 123.45, 2.5, 1.2, 127.15, false, false, true, false, 0); }},
    };
    for (const auto &[nome, emite] : guias) {
        SCOPED_TRACE(nome);
        CapturaDocumento doc;
        emite();
        ASSERT_EQ(doc.Vezes, 1);
        for (const double dpi : {96.0, 105.6}) {
            EXPECT_EQ(kvtest::TextosForaDaCaixa(doc.Documento, dpi), QStringList()) << dpi;
            EXPECT_EQ(kvtest::DiferencasDeLinhas(doc.Documento, dpi, 1200), QStringList()) << dpi;
        }
    }
}

TEST_P(Guias, DARFComCodigoPeriodoEValores)
{
    CapturaDocumento doc;
    const QString base = Documento("2024_02_DARF_7_JoseSantos");
    EXPECT_EQ(
        rave->EmitirDARF("7", "2024", "2", QString(), 123.45, 2.5, 1.2, 127.15, true, false, true, false, 0),
        base + ".pdf");
    EXPECT_EQ(rave->RelatorioSelecionado(), "DARF");
    const QStringList &t = doc.Textos;
    EXPECT_EQ(Apos(t, "02 - PERÍODO DE APURAÇÃO"), "29/02/2024");
    EXPECT_EQ(Apos(t, "03 - NÚMERO DO CPF OU CNPJ"), "987.654.321-00");
    EXPECT_EQ(Apos(t, "04 - CÓDIGO DA RECEITA"), "0561");
    EXPECT_EQ(Apos(t, "07 - VALOR DO PRINCIPAL"), "    123,45");
    EXPECT_EQ(Apos(t, "08 - VALOR DA MULTA"), "      2,50");
    EXPECT_EQ(Apos(t, "09 - VALOR DOS JUROS E/OU ENCARGOS DL - 1.025/69"), "      1,20");
    EXPECT_EQ(Apos(t, "10 - VALOR TOTAL"), "    127,15");
    EXPECT_EQ(Apos(t, "01 - NOME / TELEFONE"), "JOSÉ DOS SANTOS");
    EXPECT_TRUE(t.contains("Telefone: 1155556666"));
    EXPECT_TRUE(QFileInfo(base + ".pdf").size() > 0);

    // the employer as taxpayer (any case); the name still the employee's
    GravaIni(glbArquivoIni, "Preferences", "DARF", "empregador");
    GravaIni(glbArquivoIni, "Preferences", "DARF Cores", "S");
    EXPECT_EQ(rave->EmitirDARF("7", "2024", "12", QString(), 10, 0, 0, 10, true, false, true, false, 0),
              Documento("2024_12_DARF_7_JoseSantos.pdf"));
    EXPECT_EQ(rave->RelatorioSelecionado(), "DARF_cores");
    EXPECT_EQ(Apos(doc.Textos, "01 - NOME / TELEFONE"), "MARIA DA CONCEIÇÃO");
    EXPECT_EQ(Apos(doc.Textos, "03 - NÚMERO DO CPF OU CNPJ"), "123.456.789-09");
    EXPECT_EQ(Apos(doc.Textos, "02 - PERÍODO DE APURAÇÃO"), "31/12/2024");
    GravaIni(glbArquivoIni, "Preferences", "DARF", "Empregado");
    GravaIni(glbArquivoIni, "Preferences", "DARF Cores", "N");

    // an employee not found: nothing at all
    doc.Vezes = 0;
    EXPECT_EQ(rave->EmitirDARF("99", "2024", "2", QString(), 1, 0, 0, 1, true, false, true, false, 0), "");
    EXPECT_EQ(doc.Vezes, 0);
    EXPECT_FALSE(QFileInfo::exists(Documento("2024_02_DARF_.pdf")));
}

// ---- the GPS payments of a year ----------------------------------------------------------

TEST_P(Guias, ResumoPagamentoGPSDoAno)
{
    auto pagamento = [&](int ano, int mes, int referencia, const QDate &vencimento, double emp, double pat,
                         double multa, double pago) {
        Insere(dm(), "Pagm_GPS",
               {{"Matricula", 7},
                {"Ano_Ref", ano},
                {"Mes_Ref", mes},
                {"Referencia", referencia},
                {"Vr_INSS_Emp", emp},
                {"Vr_INSS_Pat", pat},
                {"Dt_Vencimento", vencimento},
                {"Dt_Pagamento", vencimento},
                {"Multa", multa},
                {"Vr_Pago", pago}});
    };
    // December 2014 falls due in January 2015: in; December 2015 in January 2016: out
    pagamento(2014, 12, 4, QDate(2015, 1, 7), 90, 108, 0, 198);
    pagamento(2015, 3, 4, QDate(2015, 4, 7), 100, 120, 1.5, 221.5);
    pagamento(2015, 6, 5, QDate(2015, 7, 7), 50, 60, 0, 110);
    pagamento(2015, 11, 3, QDate(2015, 12, 18), 80, 96, 0, 176);
    pagamento(2015, 12, 4, QDate(2016, 1, 7), 100, 120, 0, 220);
    // a vacation in March 2015: that month's salary guide is "Salários e Férias"
    kvtest::FeriasLinha(dm(), 7, 2015, 3, QDate(2015, 3, 2), QDate(2015, 3, 31), 30);
    // a contribution row not yet among the payments comes in unpaid
    kvtest::GPSLinha(dm(), 7, 2015, 8, 1, 70, 84);

    CapturaDocumento doc;
    const QString r = rave->ResumoPagamentoGPS("7", "José dos Santos", "Maria da Conceição", "2015",
                                               "05/01/2016", QString(), true, true, false, 0);
    EXPECT_EQ(r, Documento("2015_Resumo_Pagamento_GPS_7_JoseSantos.pdf"));
    const QString texto = doc.Textos.join('|');
    for (const char *linha :
         {"12/2014|Salários|07/01/2015|07/01/2015|90,00|108,00|0,00|198,00",
          "03/2015|Salários e Férias|07/04/2015|07/04/2015|100,00|120,00|1,50|221,50",
          "06/2015|Rescisão|07/07/2015|07/07/2015|50,00|60,00|0,00|110,00", "08/2015|Salários|",
          "11/2015|13. Salário|18/12/2015|18/12/2015|80,00|96,00|0,00|176,00",
          // the totals are the sums of the year's payments
          "Totais|390,00|468,00|1,50|705,50", "Emissão: 05/01/2016"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QString::fromUtf8("12/2015|Salários")));
    EXPECT_EQ(Apos(doc.Textos, "CPF"), "987.654.321-00");
    EXPECT_EQ(Apos(doc.Textos, "NIT"), "1.234.567.890-1");

    // a year without any payment: nothing
    doc.Vezes = 0;
    EXPECT_EQ(
        rave->ResumoPagamentoGPS("7", "José dos Santos", "", "2010", "", QString(), true, true, false, 0),
        "");
    EXPECT_EQ(doc.Vezes, 0);
}

// ---- the employer's INSS deductible from income tax -----------------------------------------

TEST_P(Guias, DeducaoIRRFPatronalPelasGPS)
{
    auto pagamento = [&](int mes, int referencia, const QDate &vencimento, double pat) {
        Insere(dm(), "Pagm_GPS",
               {{"Matricula", 7},
                {"Ano_Ref", 2015},
                {"Mes_Ref", mes},
                {"Referencia", referencia},
                {"Vr_INSS_Emp", 10.0},
                {"Vr_INSS_Pat", pat},
                {"Dt_Vencimento", vencimento}});
    };
    pagamento(8, 4, QDate(2015, 9, 7), 100);  // due in September: no work-accident share
    pagamento(9, 4, QDate(2015, 10, 7), 100); // due in October: one tenth added
    pagamento(10, 5, QDate(2015, 11, 6), 50); // termination
    struct TCaso {
        const char *incluir;
        bool rescisao;
    };
    for (const TCaso &c : {TCaso{"N", false}, TCaso{"S", true}}) {
        SCOPED_TRACE(c.incluir);
        CapturaDocumento doc;
        const QString r = rave->DeducaoIRRFPatronalGPS("7", "MARIA DA CONCEIÇÃO", "12345678909", "2015",
                                                       c.incluir, "", QString(), true, true, false, 0);
        EXPECT_EQ(r, Documento("2015_Deducao_IRRF_Patronal_GPS_7_JoseSantos.pdf"));
        const QString texto = doc.Textos.join('|');
        EXPECT_TRUE(texto.contains("08/2015|4|Salários|07/09/2015|100,00|")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("09/2015|4|Salários|07/10/2015|110,00|")) << texto.toStdString();
        EXPECT_EQ(texto.contains("10/2015|5|Rescisão|06/11/2015|55,00|"), c.rescisao) << texto.toStdString();
        EXPECT_EQ(Apos(doc.Textos, "CPF do Empregador"), "123.456.789-09");
        EXPECT_TRUE(rave->cdsDeducaoIRRFPatronal->IsEmpty()); // emptied after the statement
    }
}

TEST_P(Guias, DeducaoIRRFPatronalPeloSimples)
{
    for (int referencia : {10, 22, 31, 32, 33, 34})
        Insere(dm(), "Simples",
               {{"Matricula", 7},
                {"Ano", 2016},
                {"Mes", referencia == 22 ? 12 : 5},
                {"Id_Referencia", referencia},
                {"Vr_INSS_Empregador", 100.0},
                {"Vr_SAT", 10.0},
                {"Dt_Vencimento_INSS", QDate(2016, referencia == 22 ? 12 : 6, 7)}});
    const QStringList rescisao = {"05/2016|31|Rescisão|", "05/2016|32|Rescisão|",
                                  "05/2016|33|Rescisão - Aviso Indenizado|",
                                  "05/2016|34|Rescisão - Décimo Terceiro|"};
    for (const char *incluir : {"S", "N"}) {
        SCOPED_TRACE(incluir);
        CapturaDocumento doc;
        rave->DeducaoIRRFPatronalSimples("7", "MARIA DA CONCEIÇÃO", "12345678909", "2016", incluir,
                                         "10/01/2017", QString(), false, true, false, 0);
        const QString texto = doc.Textos.join('|');
        EXPECT_TRUE(texto.contains("05/2016|10|Salários|07/06/2016|110,00|")) << texto.toStdString();
        EXPECT_TRUE(
            texto.contains(QString::fromUtf8("12/2016|22|Décimo Terceiro Salário|07/12/2016|110,00|")));
        for (const QString &l : rescisao)
            EXPECT_EQ(texto.contains(l), incluir == std::string("S")) << l.toStdString();
        EXPECT_TRUE(doc.Textos.contains("Emissão: 10/01/2017"));
    }
    // no row in the year: the statement still goes out, under the year and the employee
    CapturaDocumento doc;
    EXPECT_EQ(rave->DeducaoIRRFPatronalSimples("7", "", "", "2019", "N", "", QString(), true, true, false, 0),
              Documento("2019_Deducao_IRRF_Patronal_7_JoseSantos.pdf"));
    EXPECT_EQ(doc.Vezes, 1);
}

// A deduction of 8,8 % of the 1.412,00 minimum wage is 124,256 a month: each
// row prints 124,26, and the total is the sum of the rows as printed
// (12 x 124,26 = 1.491,12), never the rounded sum of the unrounded ones
// (1.491,07).
TEST_P(Guias, DeducaoIRRFPatronalTotalIgualASomaDasLinhas)
{
    kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
    kvtest::SalarioRegional(dm(), "BR", QDate(2024, 1, 1), 1412);
    auto item = [&](int mes, int referencia, const QDate &vencimento) {
        Insere(dm(), "Simples",
               {{"Matricula", 7},
                {"Ano", 2024},
                {"Mes", mes},
                {"Id_Referencia", referencia},
                {"Vr_INSS_Empregador", 112.96},
                {"Vr_SAT", 14.12},
                {"Dt_Vencimento_INSS", vencimento}});
    };
    for (int mes = 1; mes <= 12; ++mes)
        item(mes, 10, QDate(2024, mes, 1).addMonths(1).addDays(6)); // December's falls due in January 2025
    item(12, 22, QDate(2024, 12, 20));

    CapturaDocumento doc;
    const QString r = rave->DeducaoIRRFPatronalSimples("7", "MARIA DA CONCEIÇÃO", "12345678909", "2024", "N",
                                                       "", QString(), true, true, false, 0);
    EXPECT_EQ(r, Documento("2024_Deducao_IRRF_Patronal_7_JoseSantos.pdf"));
    const QString texto = doc.Textos.join('|');
    EXPECT_EQ(texto.count("|127,08|124,26"), 12) << texto.toStdString();
    EXPECT_TRUE(texto.contains("|Totais|1.524,96|1.491,12")) << texto.toStdString();

    // the GPS statement of a year up to 2015 adds its rows the same way:
    // 8,8 % of 788,00 is 69,344, three rows print 69,34 and add to 208,02
    kvtest::FaixaINSS(dm(), QDate(2015, 1, 1), 1, 0, 1399.12, 8, 8, 788);
    kvtest::SalarioRegional(dm(), "BR", QDate(2015, 1, 1), 788);
    for (int mes : {6, 7, 8})
        Insere(dm(), "Pagm_GPS",
               {{"Matricula", 7},
                {"Ano_Ref", 2015},
                {"Mes_Ref", mes},
                {"Referencia", 4},
                {"Vr_INSS_Emp", 63.04},
                {"Vr_INSS_Pat", 94.56},
                {"Dt_Vencimento", QDate(2015, mes + 1, 7)}});
    rave->DeducaoIRRFPatronalGPS("7", "MARIA DA CONCEIÇÃO", "12345678909", "2015", "N", "", QString(), false,
                                 true, false, 0);
    const QString gps = doc.Textos.join('|');
    EXPECT_EQ(gps.count("|94,56|69,34"), 3) << gps.toStdString();
    EXPECT_TRUE(gps.contains("|Totais|283,68|208,02")) << gps.toStdString();
}

// The 2025 statement, whose only row is December 2024's salary paid in
// January 2025, is its own file beside the 2024 one: each named by the year
// asked, as its heading says.
TEST_P(Guias, DeducaoIRRFPatronalUmArquivoPorAno)
{
    kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
    kvtest::SalarioRegional(dm(), "BR", QDate(2024, 1, 1), 1412);
    for (int mes : {11, 12})
        Insere(dm(), "Simples",
               {{"Matricula", 7},
                {"Ano", 2024},
                {"Mes", mes},
                {"Id_Referencia", 10},
                {"Vr_INSS_Empregador", 100.0},
                {"Vr_SAT", 10.0},
                {"Dt_Vencimento_INSS", QDate(2024, mes, 1).addMonths(1).addDays(6)}});
    CapturaDocumento doc;
    const QString r2024 = rave->DeducaoIRRFPatronalSimples("7", "MARIA DA CONCEIÇÃO", "12345678909", "2024",
                                                           "N", "", QString(), true, true, false, 0);
    const QStringList textos2024 = doc.Textos;
    const QString r2025 = rave->DeducaoIRRFPatronalSimples("7", "MARIA DA CONCEIÇÃO", "12345678909", "2025",
                                                           "N", "", QString(), true, true, false, 0);
    EXPECT_EQ(r2024, Documento("2024_Deducao_IRRF_Patronal_7_JoseSantos.pdf"));
    EXPECT_EQ(r2025, Documento("2025_Deducao_IRRF_Patronal_7_JoseSantos.pdf"));
    EXPECT_TRUE(QFileInfo(r2024).size() > 0);
    EXPECT_TRUE(QFileInfo(r2025).size() > 0);
    EXPECT_TRUE(textos2024.join('|').contains("11/2024|10|Salários|07/12/2024|110,00|110,00"));
    EXPECT_TRUE(textos2024.contains("Ano Ref.: 2024"));
    const QString texto2025 = doc.Textos.join('|');
    EXPECT_TRUE(doc.Textos.contains("Ano Ref.: 2025"));
    EXPECT_TRUE(texto2025.contains("12/2024|10|Salários|07/01/2025|110,00|110,00"))
        << texto2025.toStdString();
    EXPECT_FALSE(texto2025.contains("11/2024|"));
}

// ---- the annual pay statement -------------------------------------------------------------

TEST_P(Guias, ExtratoAnualSemPagamentos)
{
    CapturaDocumento doc;
    const QString r = rave->ExtratoAnual("7", "2024", "", QString(), false, true, true, false, 0);
    EXPECT_EQ(r, Documento("2024_Extrato_Anual_7_JoseSantos.pdf"));
    EXPECT_TRUE(QFileInfo(r).size() > 0);
    EXPECT_EQ(doc.Textos.count("      0,00"), 12);
    EXPECT_EQ(Apos(doc.Textos, "Empregador"), "MARIA DA CONCEIÇÃO");
    EXPECT_EQ(Apos(doc.Textos, "CPF do Empregador"), "123.456.789-09");
    EXPECT_EQ(Apos(doc.Textos, "CTPS"), QString::fromUtf8("N. 1234567 Série: 00012 UF: SP"));
    EXPECT_EQ(doc.TituloDocumento, "Extrato Anual");

    // an employee number without an employee: empty header, the statement all the same
    EXPECT_EQ(rave->ExtratoAnual("99", "2024", "", QString(), false, true, true, false, 0),
              Documento("2024_Extrato_Anual_99.pdf"));
    EXPECT_EQ(Apos(doc.Textos, "Empregado"), "");
}

// Each payment of the year on a line of its own, under the month it was
// paid in and as its payslip (or the termination's receipt) prints it: the
// salaries with their bonus movement and overtime, a vacation registered in
// June that ends in July on one line under June (it was paid once, in June;
// before, its pay was split over the two months by its days), the 13th
// salary's instalments (their months not stored: December), the second
// with the advance taken back, and the termination's 13th salary and the
// rest, its transport voucher among the debits as the receipt deducts it.
TEST_P(Guias, ExtratoAnualComPagamentos)
{
    for (int mes : {1, 2}) {
        Insere(dm(), "Pagm_Sal",
               {{"Matricula", 7},
                {"Ano", 2024},
                {"Mes", mes},
                {"Salario", 1500.0},
                {"Bonificacoes", 100.0},
                {"Vlr_INSS_Emp", 120.0},
                {"Imposto_Renda", 10.0},
                {"Vale_Transp", 90.0},
                {"Rep_INSS_Salarios", 7.0},
                {"Hora_Extra_Diurna", 50.0},
                {"DSR_Hora_Extra_Diurna", 10.0}});
        Insere(dm(), "Reg_Finc",
               {{"Data", QDate(2024, mes, 10)}, {"Numero", mes}, {"Matricula", 7}, {"Categoria", "C"},
                {"Descricao", QStringLiteral("Gratificação")}, {"Valor", 100.0}, {"Ic_IRRF", "S"}});
        kvtest::HoraExtraValores(dm(), 7, QDate(2024, mes, 15), "D", 5, 50, 0, 50, 10);
    }
    Insere(dm(), "Pg_13Sal",
           {{"Matricula", 7},
            {"Ano", 2024},
            {"Vlr_Parcela_1", 750.0},
            {"Vlr_Parcela_2", 780.0},
            {"Reposicao_INSS", 8.0},
            {"Vlr_INSS_Emp", 60.0},
            {"Imposto_Renda", 5.0}});
    Insere(dm(), "Ferias",
           {{"Matricula", 7},
            {"Ano", 2024},
            {"Mes", 6},
            {"Fracao", 1},
            {"Dt_Ini_Ferias", QDate(2024, 6, 3)},
            {"Dt_Fim_Ferias", QDate(2024, 7, 2)},
            {"Qt_Prevista", 30},
            {"Qt_Concedida", 30},
            {"Qt_Convertida", 0},
            {"Salario_Ferias", 1500.0},
            {"Adicional", 500.0},
            {"Vlr_INSS_Emp", 150.0},
            {"Imposto_Renda", 20.0},
            {"Ic_Processamento", 1}});
    Insere(dm(), "Rescisao",
           {{"Matricula", 7},
            {"Dt_Rescisao", QDate(2024, 11, 30)},
            {"Vlr_Salario", 1000.0},
            {"Vlr_13Sal", 500.0},
            {"INSS_Emp_Inden", 80.0},
            {"Vr_Vale_Transporte", 30.0}});

    struct TCaso {
        bool reposicao;
        QStringList linhas, totais;
    };
    const TCaso casos[] = {
        {false,
         {"01/2024|Sal|1.500,00|100,00|60,00|120,00|10,00|90,00",
          "02/2024|Sal|1.500,00|100,00|60,00|120,00|10,00|90,00",
          "06/2024|Fér|2.000,00|150,00|20,00",
          "11/2024|13º|500,00", "11/2024|Res|1.000,00|80,00|30,00",
          "12/2024|13º|750,00", "12/2024|13º|30,00|60,00|5,00"},
         // salaries 2 x (1500 + 100 + 60) + 2000; debits 2 x 220 + 150 + 20;
         // the 13th salary once: the first instalment 750, the second what
         // it adds (780 less the 750 paid), the termination's 500 (the
         // 1.280,00 of the income-tax section), its debits 60 + 5; the
         // termination 1000 less 80 and 30
         {"  5.320,00", "    610,00", "  4.710,00", "  1.280,00", "     65,00", "  1.215,00", "  1.000,00",
          "    110,00", "    890,00", "  7.600,00", "    785,00", "  6.815,00"}},
        {true,
         // the INSS given back on the salaries and on the 13th salary
         {"01/2024|Sal|1.500,00|100,00|60,00|7,00|120,00|10,00|90,00", "06/2024|Fér|2.000,00|150,00|20,00",
          "12/2024|13º|30,00|8,00|60,00|5,00"},
         {"  5.334,00", "    610,00", "  4.724,00", "  1.288,00", "     65,00", "  1.223,00"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.reposicao);
        CapturaDocumento doc;
        const QString pdf =
            rave->ExtratoAnual("7", "2024", "05/01/2025", QString(), c.reposicao, true, true, false, 0);
        const QString texto = doc.Textos.join('|');
        for (const QString &l : c.linhas)
            EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.toStdString();
        const qsizetype i = doc.Textos.indexOf("Salários e Férias");
        ASSERT_GE(i, 0);
        QStringList totais;
        for (const QString &t : doc.Textos.mid(i))
            if (t.contains(','))
                totais << t;
        EXPECT_EQ(totais.mid(0, c.totais.size()), c.totais) << texto.toStdString();
        EXPECT_TRUE(doc.Textos.contains("Emissão: 05/01/2025"));

        // each printed total (salaries and vacations, the 13th salary, the
        // termination) is the sum of the printed lines of its kind
        const QStringList creditos = {
            "Salário",         "Bonificações",   "Horas Extras", "Adicional Noturno",
            "Salário-Família", "Reposição INSS", "Isentos"};
        const QStringList debitos = {"INSS", "IRRF", "Faltas", "Outros Descontos"};
        QMap<QString, QStringList> colunaCreditos, colunaDebitos;
        int lidas = 0;
        for (const auto &l : kvtest::LinhasTabelaPDF(kvtest::PalavrasPDF(pdf),
                                                     QStringList{"Mês", "Origem"} + creditos + debitos,
                                                     QRegularExpression(QStringLiteral("^\\d\\d/\\d{4}$")))) {
            const QString origem = l.value("Origem") == QStringLiteral("Fér") ? QStringLiteral("Sal") : l.value("Origem");
            for (const QString &k : creditos)
                if (!l.value(k).isEmpty())
                    colunaCreditos[origem] << l.value(k);
            for (const QString &k : debitos)
                if (!l.value(k).isEmpty())
                    colunaDebitos[origem] << l.value(k);
            ++lidas;
        }
        EXPECT_EQ(lidas, 7); // every row read
        const struct {
            const char *origem;
            int total;
        } grupos[] = {{"Sal", 0}, {"13º", 3}, {"Res", 6}};
        for (const auto &g : grupos) {
            SCOPED_TRACE(g.origem);
            const QString origem = QString::fromUtf8(g.origem);
            EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(colunaCreditos.value(origem), totais.value(g.total)));
            EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(colunaDebitos.value(origem), totais.value(g.total + 1)));
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(Guias);

} // namespace
