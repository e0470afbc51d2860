// The six payslip documents over stored salary, vacation and 13th-salary
// payments, on a fresh database of each engine: the PDF text, the report
// parameters of the receipt layout, default names and "nil".
#include "desenhoTeste.h"
#include "relatoriosTeste.h"

#include "tests/rules/regrasFixtures.h"

#include "data/kvMemTable.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "rules/uRubricas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>

using kvtest::TesteDoisMotores;

namespace {

using kvtest::Insere;

class Contracheques : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ? where Codigo = 1",
                         {QStringLiteral("MARIA DA CONCEIÇÃO"), QStringLiteral("12345678901")});
        kvtest::Empregado(dm(), 7, 1, QDate(2020, 1, 1), 1500);
        dm().ComandoExec("update Empregad set Nome = ?, CTPS = ?, Funcao = ?, Dt_FGTS = ?, Dep_IR = ?, "
                         "Conta_Corrente = ? where Matricula = 7",
                         {QStringLiteral("JOSÉ DOS SANTOS"), QStringLiteral("123;45;SP"), QStringLiteral("Cozinheiro"),
                          QDate(2020, 1, 1), 2, QStringLiteral("Banco do Brasil;1234-5;98765-0;cc")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        DefineJanelasRelatorio({}, {});
    }

    void Salario()
    {
        Insere(dm(), "Pagm_Sal",
               {{"Matricula", 7},         {"Ano", 2024},           {"Mes", 3},
                {"Salario", 1500.0},      {"Qt_Dias_Salario", 30}, {"Vlr_INSS_Emp", 112.5},
                {"Base_INSS", 1500.0},    {"Base_FGTS", 1500.0},   {"Salario_Maternidade", 0.0},
                {"Base_IRRF", 1387.5},    {"Imposto_Renda", 0.0},  {"Contrib_Sindic", 15.0},
                {"Vale_Transp", 90.0},    {"Rep_INSS_Salarios", 0.0}});
        Insere(dm(), "Reg_Finc",
               {{"Data", QDate(2024, 3, 12)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "C"},
                {"Descricao", QStringLiteral("Gratificação")}, {"Valor", 1234.56}});
        Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 3, 4)}, {"Valor", 66.0}, {"Quantidade", 15}});
    }

    QString Documentos() const { return glbPastaDocumentos; }

    std::unique_ptr<TfdmRave> rave;
};

TEST_P(Contracheques, SalarioGeralEmPDFEHTML)
{
    Salario();
    const QString r = rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "01/04/2024", QString(),
                                                     QStringLiteral("Bom trabalho!"), true, true, false, false, 1);
    const QString nome = Documentos() + QStringLiteral("2024_03_ContrachequeGeral_Salario_7_JoseSantos");
    EXPECT_EQ(r, nome + QStringLiteral(".pdf;") + nome + QStringLiteral(".html"));
    const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(nome + QStringLiteral(".pdf")));
    const QString todo = linhas.join(QLatin1Char('\n'));
    for (const QString &esperado : {
             QStringLiteral("DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO"),
             QStringLiteral("MARIA DA CONCEIÇÃO 123.456.789-01 Março/2024"),
             QStringLiteral("JOSÉ DOS SANTOS Cozinheiro 123 - 45 - SP 2"),
             QStringLiteral("Salário (30 dias) 1.500,00"),
             QStringLiteral("Gratificação 1.234,56"),
             QStringLiteral("Contribuição para o INSS 112,50"),
             QStringLiteral("Contribuição Sindical 15,00"),
             QStringLiteral("Participação Vale-transporte 90,00"),
             QStringLiteral("Bom trabalho!"),
             QStringLiteral("Banco: Banco do Brasil"),
             QStringLiteral("Agência: 1234-5"),
             // salary base, INSS, FGTS, FGTS of the month, income tax (the
             // stored base, though no tax fell due), vouchers
             QStringLiteral("1.500,00 1.500,00 1.500,00 120,00 1.387,50 66,00"),
             QStringLiteral("RECIBO DE PAGAMENTO DE SALÁRIO"),
             QStringLiteral("Assinatura do Empregado"),
         })
        EXPECT_TRUE(todo.contains(esperado)) << esperado.toStdString() << "\n" << todo.toStdString();
    // totals: labels, then the amounts (twice: statement and receipt)
    EXPECT_EQ(todo.count(QStringLiteral("Total Créditos Total Débitos")), 2);
    EXPECT_EQ(todo.count(QStringLiteral("2.734,56 217,50")), 2);
    EXPECT_EQ(todo.count(QStringLiteral("R$ 2.517,06")), 2);
    EXPECT_EQ(kvtest::PaginasPDF(nome + QStringLiteral(".pdf")), 1);

    QFile html(nome + QStringLiteral(".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString h = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(h.contains(QStringLiteral("DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO")));
    EXPECT_TRUE(h.contains(QStringLiteral("R$ 2.517,06")));

    // the payslip is emptied after the document
    EXPECT_TRUE(dm().cdsContracheque->IsEmpty());
}

// A work card of 20 characters (the register's width) prints whole, its
// separators written out, on the statement and on the receipt, as the
// page and the preview draw them.
TEST_P(Contracheques, CTPSDeVinteCaracteresInteira)
{
    Salario();
    dm().ComandoExec("update Empregad set CTPS = ? where Matricula = 7", {QStringLiteral("12345678901;12345;SP")});
    std::shared_ptr<kvrel::TDocumento> documento;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
        documento = std::make_shared<kvrel::TDocumento>(r->Documento());
    }, {});
    for (const bool recibo : {false, true}) {
        SCOPED_TRACE(recibo ? "recibo" : "geral");
        documento.reset();
        if (recibo)
            rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", "", "", false, false, true, false, 1);
        else
            rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", "", "", false, false, true, false, 1);
        if (!documento) {
            ADD_FAILURE() << "sem prévia";
            continue;
        }
        EXPECT_EQ(documento->Textos().count(QStringLiteral("12345678901 - 12345 - SP")), 2)
            << documento->Textos().join('|').toStdString();
        for (const double dpi : {1200.0, 96.0, 105.6})
            EXPECT_EQ(kvtest::TextosForaDaCaixa(*documento, dpi), QStringList()) << dpi;
    }
    DefineJanelasRelatorio({}, {});
}

// "Sem polegar" ticked: neither payslip draws the thumb-print box; left
// unticked, both do.
TEST_P(Contracheques, SemPolegarNaoDesenhaACaixa)
{
    Salario();
    std::shared_ptr<kvrel::TDocumento> documento;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
        documento = std::make_shared<kvrel::TDocumento>(r->Documento());
    }, {});
    for (const bool recibo : {false, true})
        for (const bool semPolegar : {false, true}) {
            SCOPED_TRACE(std::string(recibo ? "recibo" : "geral") + (semPolegar ? " sem polegar" : " com polegar"));
            documento.reset();
            if (recibo)
                rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", "", "", false, false, true, false, 1,
                                                semPolegar);
            else
                rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", "", "", false, false, true, false, 1,
                                               semPolegar);
            ASSERT_TRUE(documento);
            EXPECT_EQ(documento->Textos().contains(QStringLiteral("Polegar direito")), !semPolegar);
        }
    DefineJanelasRelatorio({}, {});
}

TEST_P(Contracheques, NomesPadraoDosSeisDocumentos)
{
    Salario();
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 7, 1)},
            {"Dt_Fim_Ferias", QDate(2024, 7, 30)}, {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Qt_Convertida", 0},
            {"Salario_Ferias", 1500.0}, {"Adicional", 500.0}, {"Vlr_INSS_Emp", 160.0}, {"Base_INSS", 2000.0}});
    Insere(dm(), "Pg_13Sal", {{"Matricula", 7}, {"Ano", 2024}, {"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 750.0},
                              {"Vlr_INSS_Emp", 60.0}});
    const QString d = Documentos();
    struct
    {
        std::function<QString()> chama;
        QString nome;
        QString titulo;
    } const casos[] = {
        {[&] { return rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", "", "", true, false, false, false, 1); },
         "2024_03_ContrachequeGeral_Salario_7_JoseSantos", "DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO"},
        {[&] { return rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", " ", "", true, false, false, false, 1); },
         "2024_03_Contracheque_Recibo_Salario_7_JoseSantos", "RECIBO DE PAGAMENTO DE SALÁRIO"},
        {[&] { return rave->ContrachequeGeralFerias("7", "2024", "7", "1", "", "", true, false, false, false, 1, false); },
         "2024_07_ContrachequeGeral_Ferias_7_JoseSantos", "DEMONSTRATIVO DE PAGAMENTO DE FÉRIAS"},
        {[&] { return rave->ContrachequeReciboFerias("7", "2024", "7", "1", "", "", true, false, false, false, 1, false); },
         "2024_07_Contracheque_Recibo_Ferias_7_JoseSantos", "RECIBO DE PAGAMENTO DE FÉRIAS"},
        {[&] { return rave->ContrachequeGeralDecimo("7", "2024", "12", "", "", true, false, false, false, 2, 1); },
         "2024_12_ContrachequeGeral_Decimo_7_JoseSantos", "DEMONSTRATIVO DE PAGAMENTO DE DÉCIMO TERCEIRO SALÁRIO"},
        {[&] { return rave->ContrachequeReciboDecimo("7", "2024", "12", "", "", true, false, false, false, 2, 1); },
         "2024_12_Contracheque_Recibo_DecimoTerceiro_7_JoseSantos", "RECIBO DE PAGAMENTO DE DÉCIMO TERCEIRO SALÁRIO"},
    };
    for (const auto &c : casos) {
        const QString arquivo = d + c.nome + QStringLiteral(".pdf");
        EXPECT_EQ(c.chama(), arquivo);
        const QString texto = kvtest::TextoPDF(arquivo).simplified();
        EXPECT_TRUE(texto.contains(c.titulo)) << c.nome.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("JOSÉ DOS SANTOS"))) << c.nome.toStdString();
    }
    // the vacation and 13th-salary amounts
    EXPECT_TRUE(kvtest::TextoPDF(d + casos[2].nome + ".pdf").simplified().contains("Terço Constitucional Férias 500,00"));
    EXPECT_TRUE(kvtest::TextoPDF(d + casos[5].nome + ".pdf").simplified().contains("Primeira Parcela Já Paga (Adiantamento) 750,00"));
    // a name given is used as it stands
    EXPECT_EQ(rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", d + "meu", "", true, false, false, false, 1),
              d + QStringLiteral("meu.pdf"));
}

TEST_P(Contracheques, NadaArmazenadoDevolveNil)
{
    const int antes = QDir(Documentos()).entryList(QDir::Files).size();
    EXPECT_EQ(rave->ContrachequeGeralSalario("7", "2024", "5", "2024", "5", "", "", "", true, true, false, false, 1), "nil");
    EXPECT_EQ(rave->ContrachequeReciboSalario("7", "2024", "5", "2024", "5", "", "", "", true, true, false, false, 1), "nil");
    EXPECT_EQ(rave->ContrachequeGeralFerias("7", "2024", "7", "3", "", "", true, true, false, false, 1, false), "nil");
    EXPECT_EQ(rave->ContrachequeReciboFerias("7", "2024", "7", "3", "", "", true, true, false, false, 1, false), "nil");
    EXPECT_EQ(rave->ContrachequeGeralDecimo("7", "2023", "12", "", "", true, true, false, false, 2, 1), "nil");
    EXPECT_EQ(rave->ContrachequeReciboDecimo("7", "2023", "12", "", "", true, true, false, false, 1, 1), "nil");
    EXPECT_EQ(QDir(Documentos()).entryList(QDir::Files).size(), antes);
}

TEST_P(Contracheques, NumeroInvalidoNaoChegaAoSQL)
{
    Salario();
    for (const char *matricula : {"7 or 1=1", "x", ""})
        EXPECT_THROW(rave->ContrachequeGeralSalario(QString::fromLatin1(matricula), "2024", "3", "2024", "3", "", "",
                                                    "", true, false, false, false, 1),
                     EKelvaran)
            << matricula;
    EXPECT_THROW(rave->ContrachequeReciboFerias("7", "2024'", "7", "1", "", "", true, false, false, false, 1, false),
                 EKelvaran);
    EXPECT_THROW(rave->ContrachequeGeralDecimo("7", "2024", "doze", "", "", true, false, false, false, 1, 1), EKelvaran);
}

TEST_P(Contracheques, ReciboSalarioParametrosLinhaALinha)
{
    Salario();
    // a line of neither credit nor debit
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 3, 13)}, {"Numero", 2}, {"Matricula", 7}, {"Categoria", "C"},
                              {"Descricao", QStringLiteral("Prêmio zerado")}, {"Valor", 0.0}});
    rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", "", "Msg", false, false, false, false, 1);
    auto p = [&](const QString &n) { return rave->Param(n); };
    EXPECT_EQ(p("pDemoTitulo"), QStringLiteral("DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO"));
    EXPECT_EQ(p("pRecbTitulo"), QStringLiteral("RECIBO DE PAGAMENTO DE SALÁRIO"));
    EXPECT_EQ(p("pTotalCreditos"), QStringLiteral("Total Créditos"));
    EXPECT_EQ(p("pValorLiquido"), QStringLiteral("Valor Líquido"));
    EXPECT_EQ(p("pDemoCPFEmpregador"), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(p("pRecbCTPS"), QStringLiteral("123 - 45 - SP"));
    EXPECT_EQ(p("pDemoReferencia"), QString::fromUtf8("Março/2024"));
    EXPECT_EQ(p("pDemoTotalCreditos"), QStringLiteral("2.734,56"));
    EXPECT_EQ(p("pRecbTotalLiquido"), QStringLiteral("2.517,06"));
    EXPECT_EQ(p("pDemoFGTSMes"), QStringLiteral("120,00"));
    EXPECT_EQ(p("pDemoSalarioContribuicaoINSS"), QStringLiteral("1.500,00"));
    EXPECT_EQ(p("pDemoBaseCalculoFGTS"), QStringLiteral("1.500,00"));
    EXPECT_EQ(p("pDemoBaseCalculoIRRF"), QStringLiteral("1.387,50"));
    EXPECT_EQ(p("pDemoDependentesIR"), QStringLiteral("2"));
    EXPECT_EQ(p("pDemoValeTransporte"), QStringLiteral("66,00"));
    EXPECT_EQ(p("pRecbQtValeTransporte"), QStringLiteral("Vale-transporte (15)"));
    EXPECT_EQ(p("pDemoConta"), QStringLiteral("CONTA CORRENTE: \r\nBanco: Banco do Brasil\r\nAgência: 1234-5\r\nConta: 98765-0"));
    EXPECT_EQ(p("pDemoMensagem"), QStringLiteral("Msg"));
    const QStringList esperadas[] = {
        {QStringLiteral("Salário (30 dias)"), "1.500,00", "0,00"},
        {QStringLiteral("Gratificação"), "1.234,56", "0,00"},
        {QStringLiteral("Prêmio zerado"), "0,00", "0,00"},
        {QStringLiteral("Contribuição para o INSS"), "0,00", "112,50"},
        {QStringLiteral("Contribuição Sindical"), "0,00", "15,00"},
        {QStringLiteral("Participação Vale-transporte"), "0,00", "90,00"},
    };
    int n = 0;
    for (const QStringList &e : esperadas) {
        ++n;
        for (const char *parte : {"Demo", "Recb"}) {
            const QString k = QLatin1String(parte);
            EXPECT_EQ(p("p" + k + "Descricao" + QString::number(n)), e[0]);
            EXPECT_EQ(p("p" + k + "Credito" + QString::number(n)), e[1]);
            EXPECT_EQ(p("p" + k + "Debito" + QString::number(n)), e[2]);
        }
    }
    // the slots after the last line are cleared
    EXPECT_TRUE(rave->Parametros().contains("pDemoDescricao20"));
    EXPECT_EQ(p("pDemoDescricao7"), QString());
}

// Amounts stored with fractions of a cent: each total is the sum of the
// lines as printed (1.500,00 + 100,01 + 200,01), never the rounded sum of
// the unrounded ones (1.800,01).
TEST_P(Contracheques, TotaisSaoASomaDasLinhasImpressas)
{
    Insere(dm(), "Pagm_Sal",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 3}, {"Salario", 1500.0}, {"Qt_Dias_Salario", 30},
            {"Vlr_INSS_Emp", 112.5}, {"Base_INSS", 1500.0}, {"Base_FGTS", 1500.0}, {"Contrib_Sindic", 15.004},
            {"Vale_Transp", 90.004}});
    for (int n : {1, 2})
        Insere(dm(), "Reg_Finc",
               {{"Data", QDate(2024, 3, 10 + n)}, {"Numero", n}, {"Matricula", 7}, {"Categoria", "C"},
                {"Descricao", QStringLiteral("Gratificação %1").arg(n)}, {"Valor", n == 1 ? 100.006 : 200.006}});
    rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", "", "", false, false, false, false, 1);
    auto p = [&](const QString &n) { return rave->Param(n); };
    QStringList creditos, debitos;
    for (int n = 1; !p(QStringLiteral("pDemoDescricao%1").arg(n)).isEmpty(); ++n) {
        creditos << p(QStringLiteral("pDemoCredito%1").arg(n));
        debitos << p(QStringLiteral("pDemoDebito%1").arg(n));
    }
    EXPECT_EQ(creditos, QStringList({"1.500,00", "100,01", "200,01", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(debitos, QStringList({"0,00", "0,00", "0,00", "112,50", "15,00", "90,00"}));
    for (const char *parte : {"Demo", "Recb"}) {
        const QString k = QLatin1String(parte);
        EXPECT_EQ(p("p" + k + "TotalCreditos"), "1.800,02");
        EXPECT_EQ(p("p" + k + "TotalDebitos"), "217,50");
        EXPECT_EQ(p("p" + k + "TotalLiquido"), "1.582,52");
    }
}

TEST_P(Contracheques, ReciboFeriasPulaLinhaZeradaEFormataCTPS)
{
    dm().ComandoExec("update Empregad set Conta_Corrente = ? where Matricula = 7",
                     {QStringLiteral("Caixa;0001;123-4;cp")});
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 7, 1)},
            {"Dt_Fim_Ferias", QDate(2024, 7, 30)}, {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Qt_Convertida", 0},
            {"Salario_Ferias", 1500.0}, {"Adicional", 500.0}, {"Vlr_INSS_Emp", 160.0}});
    // a debit movement of 0 inside the vacation: a line of neither side
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 7, 5)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "D"},
                              {"Descricao", QStringLiteral("Desconto zerado")}, {"Valor", 0.0}});
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 7, 6)}, {"Numero", 2}, {"Matricula", 7}, {"Categoria", "D"},
                              {"Descricao", QStringLiteral("Farmácia")}, {"Valor", 25.0}});
    // the vacation builder writes the work card already formatted; a card
    // joined by ";" is formatted by the receipt
    rave->ContrachequeReciboFerias("7", "2024", "7", "1", "", "", false, false, false, false, 1, false);
    EXPECT_EQ(rave->Param("pDemoDescricao1"), QString::fromUtf8("Salário Férias"));
    EXPECT_EQ(rave->Param("pDemoCredito1"), QStringLiteral("1.500,00"));
    EXPECT_EQ(rave->Param("pDemoDebito1"), QString());
    EXPECT_EQ(rave->Param("pDemoDescricao3"), QStringLiteral("Contribuição para o INSS (Provisão)"));
    EXPECT_EQ(rave->Param("pDemoDebito3"), QStringLiteral("160,00"));
    EXPECT_EQ(rave->Param("pDemoCredito3"), QString());
    EXPECT_EQ(rave->Param("pDemoDescricao4"), QString::fromUtf8("Farmácia"));
    EXPECT_EQ(rave->Param("pDemoDescricao5"), QString());
    EXPECT_TRUE(rave->Param("pDemoConta").startsWith(QStringLiteral("CONTA POUPANÇA: \r\nBanco: Caixa")));
    EXPECT_EQ(rave->Param("pDemoValeTransporte"), QString()); // salary only
    EXPECT_EQ(rave->Param("pRecbValeTransporte"), QStringLiteral("0,00"));

    // the account column empty: no account text
    dm().ComandoExec("update Empregad set Conta_Corrente = null where Matricula = 7");
    rave->ContrachequeGeralFerias("7", "2024", "7", "1", "", "", false, false, false, false, 1, false);
    EXPECT_EQ(rave->Param("pDemoConta"), QString());
    EXPECT_EQ(rave->Param("pRecbConta"), QString());
}

TEST_P(Contracheques, FeriasTodaZeradaNaoDefineCabecalho)
{
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 7, 1)},
            {"Dt_Fim_Ferias", QDate(2024, 7, 30)}, {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Qt_Convertida", 0}});
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 7, 5)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "D"},
                              {"Descricao", QStringLiteral("Zerado")}, {"Valor", 0.0}});
    const QString r = rave->ContrachequeReciboFerias("7", "2024", "7", "1", "", "", true, false, false, false, 1, false);
    EXPECT_EQ(r, Documentos() + QStringLiteral("2024_07_Contracheque_Recibo_Ferias_7.pdf"));
    EXPECT_EQ(rave->Param("pDemoDescricao1"), QString());
    EXPECT_EQ(rave->Param("pDemoNomeEmpregado"), QString());
    EXPECT_EQ(rave->Param("pRecbTitulo"), QString());
}

TEST_P(Contracheques, MaisDeVinteLinhasNoRecibo)
{
    Salario();
    for (int i = 0; i < 24; ++i)
        Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 3, 20)}, {"Numero", 10 + i}, {"Matricula", 7}, {"Categoria", "D"},
                                  {"Descricao", QStringLiteral("Desconto %1").arg(i + 1)}, {"Valor", 1.0 + i}});
    const QString r = rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", "", "", true, false, false,
                                                      false, 1);
    // 2 credits, 3 debits of the month and 24 movements
    EXPECT_EQ(rave->Param("pDemoDescricao29"), QStringLiteral("Desconto 24"));
    EXPECT_EQ(rave->Param("pRecbDebito29"), QStringLiteral("24,00"));
    const QString texto = kvtest::TextoPDF(r).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("Desconto 24 0,00 24,00")));
    // both parts list every line, the table running on to the next page
    EXPECT_EQ(texto.count(QStringLiteral("Desconto 24 ")), 2);
    EXPECT_GE(kvtest::PaginasPDF(r), 2);
}

TEST_P(Contracheques, DecimoAntesEDepoisDe2022)
{
    // a first instalment of 999,00 that paid 50,00 of day-overtime average:
    // before 2022 one line of the whole instalment, from 2022 the average on
    // a line of its own
    for (int ano : {2021, 2022})
        Insere(dm(), "Pg_13Sal",
               {{"Matricula", 7},
                {"Ano", ano},
                {"Mes_Parcela_1", 11},
                {"Vlr_Parcela_1", 999.0},
                {"Qt_Hora_Extra_Diurna", 2.5},
                {"Hora_Extra_Diurna", 50.0}});

    rave->ContrachequeReciboDecimo("7", "2021", "11", "", "", false, false, false, false, 1, 1);
    EXPECT_EQ(rave->Param("pDemoCredito1"), QStringLiteral("999,00"));
    EXPECT_EQ(rave->Param("pDemoDescricao2"), QString());
    rave->ContrachequeReciboDecimo("7", "2022", "11", "", "", false, false, false, false, 1, 1);
    EXPECT_EQ(rave->Param("pDemoDescricao1"), QStringLiteral("Primeira Parcela"));
    EXPECT_EQ(rave->Param("pDemoCredito1"), QStringLiteral("949,00"));
    EXPECT_EQ(rave->Param("pDemoDescricao2"), QString::fromUtf8("Média Horas Extras Diurnas (2,50 horas)"));
    EXPECT_EQ(rave->Param("pDemoCredito2"), QStringLiteral("50,00"));
}

TEST_P(Contracheques, MensagemNaoPassaParaOProximoDocumento)
{
    Salario();
    const QString a = rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", Documentos() + "a",
                                                     QStringLiteral("Mensagem do primeiro"), true, false, false, false, 1);
    const QString b = rave->ContrachequeReciboSalario("7", "2024", "3", "2024", "3", "", Documentos() + "b", "", true,
                                                      false, false, false, 1);
    EXPECT_TRUE(kvtest::TextoPDF(a).contains(QStringLiteral("Mensagem do primeiro")));
    EXPECT_FALSE(kvtest::TextoPDF(b).contains(QStringLiteral("Mensagem do primeiro")));
    EXPECT_EQ(rave->Param("pDemoMensagem"), QString());
}

// A run's general payslip and receipt of one payment: the receipt, made
// while the run's files are written, draws the rows the general payslip
// read (no statement sent for them) and shows exactly what a receipt made
// alone shows. A payment written between the two (the module's own write)
// is read again; a receipt of another payment or employee too.
TEST_P(Contracheques, ReciboDaExecucaoComAsLinhasDoGeralDoMesmoPagamento)
{
    Salario();
    QTemporaryDir pasta;
    auto recibo = [&](const QString &mes) {
        rave->ContrachequeReciboSalario("7", "2024", mes, "2024", mes, "", pasta.filePath("r"), "Msg", false, false,
                                        false, false, 1);
        return rave->Parametros();
    };
    const QHash<QString, QString> sozinho = recibo("3");
    {
        kvrel::TGravacaoParalela gravacao;
        rave->DefineGravacaoParalela(&gravacao);
        rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", pasta.filePath("g"), "Msg", true, false,
                                       false, false, 1);
        const qint64 antes = dm().ComandosExecutados();
        const QHash<QString, QString> daExecucao = recibo("3");
        const qint64 lidos = dm().ComandosExecutados() - antes;
        EXPECT_EQ(daExecucao, sozinho);
        // alone, the receipt reads its rows again
        rave->DefineGravacaoParalela(nullptr);
        const qint64 antesSozinho = dm().ComandosExecutados();
        EXPECT_EQ(recibo("3"), sozinho);
        EXPECT_LT(lidos + 2, dm().ComandosExecutados() - antesSozinho);

        // a change of the payment after the general payslip shows on the receipt
        rave->DefineGravacaoParalela(&gravacao);
        rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", pasta.filePath("g"), "Msg", true, false,
                                       false, false, 1);
        dm().ComandoExec("update Pagm_Sal set Contrib_Sindic = 20 where Matricula = 7 and Ano = 2024 and Mes = 3");
        EXPECT_EQ(recibo("3").value("pRecbDebito4"), QStringLiteral("20,00"));
        // another month's receipt is its own
        rave->ContrachequeGeralSalario("7", "2024", "3", "2024", "3", "", pasta.filePath("g"), "Msg", true, false,
                                       false, false, 1);
        EXPECT_EQ(recibo("4").value("pDemoDescricao1"), QString());
        rave->DefineGravacaoParalela(nullptr);
        gravacao.Concluidos(true);
    }
}

KV_INSTANCIA_DOIS_MOTORES(Contracheques);

} // namespace
