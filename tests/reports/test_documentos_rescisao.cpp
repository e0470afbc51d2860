// The documents of a termination over seeded rows on each engine, read from
// their page lists: the receipt's and the term's settlement figures, the
// choice of the term's report, the PIS/PASEP read without writing, the two
// notice letters as composed, the preview of a termination not stored, and
// the totals the termination query computes.
#include "relatoriosTeste.h"
#include "textoDocumento.h"

#include "tests/rules/regrasFixtures.h"

#include "data/kvMemTable.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QFileInfo>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

using kvtest::Apos;
using kvtest::CapturaDocumento;
using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

class DocumentosRescisao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ? where Codigo = 1",
                         {QStringLiteral("Maria da Conceição"), QStringLiteral("12345678909")});
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 2, 1), 1000);
        dm().ComandoExec("update Empregad set Nome = ?, CTPS = ?, NIT = ?, CPF = ? where Matricula = 1",
                         {QStringLiteral("José dos Santos"), QStringLiteral("1234567;00012;SP"),
                          QStringLiteral("12345678901"), QStringLiteral("98765432100")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
    }
    QString Documento(const QString &nome) const { return glbPastaDocumentos + nome; }
    void Rescisao(const QVariantMap &valores)
    {
        QVariantMap v = valores;
        v.insert("Matricula", 1);
        if (!v.contains("Motivo"))
            v.insert("Motivo", QStringLiteral("02 Despedida sem justa causa, pelo empregador"));
        if (!v.contains("Co_Afastamento"))
            v.insert("Co_Afastamento", QStringLiteral("SJ2"));
        Insere(dm(), "Rescisao", v);
    }
    void Aviso(const QString &iniciativa, const QString &tipo)
    {
        dm().ComandoExec("delete from A_Previo");
        Insere(dm(), "A_Previo",
               {{"Matricula", 1},
                {"Iniciativa", iniciativa},
                {"Tipo", tipo},
                {"Dt_Inicio", QDate(2024, 3, 1)},
                {"Qt_Dias_Aviso", 30},
                {"Dt_Fim", QDate(2024, 3, 30)},
                {"Qt_Dias_Corridos", 7},
                {"Dt_Fim_Ajustada", QDate(2024, 3, 30)},
                {"Dt_Pagamento", QDate(2024, 3, 10)},
                {"LocalData", QStringLiteral("São Paulo, 1 de março de 2024")}});
    }
    // The employee's stored row, every column as stored.
    QVariantList LinhaEmpregado()
    {
        TConsultaBanco q = dm().Executa("select * from Empregad where Matricula = 1");
        QVariantList r;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                r << q.value(i);
        return r;
    }

    std::unique_ptr<TfdmRave> rave;
};

TEST_P(DocumentosRescisao, SaldoDevedorNoReciboENoTermo)
{
    // advances above the credits, no vacation in the month
    Rescisao({{"Dt_Rescisao", QDate(2024, 3, 15)},
              {"Vlr_Salario", 1000.0},
              {"Dias_Rescisao", 15},
              {"Adiantamento_Salarial", 1200.0}});
    for (const char *documento : {"recibo", "termo"}) {
        SCOPED_TRACE(documento);
        CapturaDocumento doc;
        const bool recibo = documento == std::string("recibo");
        const QString r =
            recibo ? rave->ReciboRescisao("1", QString(), "20/03/2024", true, true, false, true, false, 0)
                   : rave->TermoRescisao("1", "1504", QString(), QString(), QString(), false, true, false,
                                         true, false, 0);
        EXPECT_EQ(r, Documento(recibo ? "Recibo_Rescisao_1_JoseSantos.pdf" : "Termo_Rescisao_1_JoseSantos.pdf"));
        const QStringList &t = doc.Textos;
        EXPECT_EQ(Apos(t, "TOTAL BRUTO"), "  1.200,00");
        EXPECT_EQ(Apos(t, "TOTAL DE DEDUÇÕES"), "  1.200,00");
        EXPECT_EQ(Apos(t, "VALOR LÍQUIDO"), "      0,00");
        // the debit balance raises the credits as a line of its own
        EXPECT_EQ(Apos(t, "Insuficiência de Saldo"), "    200,00");
        EXPECT_EQ(Apos(t, "Saldo Salários Mês Rescisão (15 dias)"), "1.000,00");
        EXPECT_EQ(Apos(t, "Adiantamento Salarial"), "1.200,00");
        if (recibo) {
            // the amount in words of a net of zero is the routine's "***", then "***"
            EXPECT_TRUE(doc.Junto().contains("a importância líquida de R$ 0,00 (******)"))
                << doc.Junto().toStdString();
            EXPECT_TRUE(t.contains("Emissão: 20/03/2024"));
            EXPECT_FALSE(t.contains("Polegar direito"));
        }
    }

    // the vacation enjoyed in the termination month is credited and replaced
    kvtest::FeriasLinha(dm(), 1, 2024, 3, QDate(2024, 3, 1), QDate(2024, 3, 10), 10);
    dm().ComandoExec(
        "update Ferias set Salario_Ferias = 300, Adicional = 100, Vlr_INSS_Emp = 30 where Matricula = 1");
    CapturaDocumento doc;
    rave->ReciboRescisao("1", QString(), QString(), false, false, false, true, false, 0);
    const QStringList &t = doc.Textos;
    EXPECT_EQ(Apos(t, "Férias Gozadas no Mês"), "    300,00");
    EXPECT_EQ(Apos(t, "Adicional 1/3 sobre Férias Gozadas no Mês"), "    100,00");
    EXPECT_EQ(Apos(t, "Compensação de Provisão de INSS no Mês"), "     30,00");
    EXPECT_EQ(Apos(t, "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"), "    400,00");
    // credits 1000 + 400 + 30 are below the debits 1200 + 400: 170 of balance
    EXPECT_EQ(Apos(t, "Insuficiência de Saldo"), "    170,00");
    EXPECT_EQ(Apos(t, "TOTAL BRUTO"), "  1.600,00");
    EXPECT_TRUE(t.contains("Polegar direito"));
    EXPECT_FALSE(doc.Junto().contains("Emissão:"));
}

// Items stored with fractions of a cent: every total is the sum of the items
// as printed (100,01 + 200,01 + 300,01), the net their difference, and the
// receipt says that net in words.
TEST_P(DocumentosRescisao, TotaisSaoASomaDasVerbasImpressas)
{
    Rescisao({{"Dt_Rescisao", QDate(2024, 3, 15)},
              {"Vlr_Salario", 100.006},
              {"Dias_Rescisao", 15},
              {"Vlr_Aviso", 200.006},
              {"Vlr_13Sal", 300.006},
              {"INSS_Emp_Inden", 50.004}});
    for (const char *documento : {"recibo", "termo"}) {
        SCOPED_TRACE(documento);
        CapturaDocumento doc;
        const bool recibo = documento == std::string("recibo");
        if (recibo)
            rave->ReciboRescisao("1", QString(), QString(), true, false, false, true, false, 0);
        else
            rave->TermoRescisao("1", "1504", QString(), QString(), QString(), false, false, false, true,
                                false, 0);
        const QStringList &t = doc.Textos;
        EXPECT_EQ(Apos(t, "Saldo Salários Mês Rescisão (15 dias)"), "100,01");
        EXPECT_EQ(Apos(t, "TOTAL BRUTO"), "    600,03");
        EXPECT_EQ(Apos(t, "TOTAL DE DEDUÇÕES"), "     50,00");
        EXPECT_EQ(Apos(t, "VALOR LÍQUIDO"), "    550,03");
        if (recibo)
            EXPECT_TRUE(doc.Junto().contains(
                "a importância líquida de R$ 550,03 (Quinhentos e Cinquenta Reais e Três Centavos***)"))
                << doc.Junto().toStdString();
    }
}

TEST_P(DocumentosRescisao, TermoQuitacaoOuHomologacao)
{
    Rescisao({{"Dt_Rescisao", QDate(2024, 3, 15)},
              {"Dt_Aviso", QDate(2024, 2, 14)},
              {"Vlr_Salario", 500.0},
              {"Vlr_Fer_Ven", 1000.0},
              {"Vr_Dobra_Ferias", 100.0},
              {"Vlr_Ad_Fer_Ven", 333.33},
              {"Vlr_Ad_Fer_Pro", 50.0}});
    kvtest::SalarioProcessado(dm(), 1, 2024, 2, 80, 96, 0, 1350);
    struct TCaso {
        const char *tempo;
        bool homologacao;
        const char *relatorio, *termo;
    };
    const TCaso casos[] = {
        {"364", true, "TermoRescisaoQuitacao", "TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"},
        {"365", true, "TermoRescisaoHomologacao", "TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"},
        {"365", false, "TermoRescisaoQuitacao", "TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.tempo) + (c.homologacao ? " homologação" : ""));
        CapturaDocumento doc;
        rave->TermoRescisao("1", c.tempo, QString(), "123", "Sindicato dos Trabalhadores Domésticos",
                            c.homologacao, false, false, true, false, 0);
        EXPECT_EQ(rave->RelatorioSelecionado(), c.relatorio);
        EXPECT_EQ(doc.TituloDocumento, "Termo de Rescisão");
        const QStringList &t = doc.Textos;
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.termo)));
        EXPECT_EQ(Apos(t, "25 Data do Aviso Prévio"), "14/02/2024");
        EXPECT_EQ(Apos(t, "23 Remuneração Mês Anterior"), "1.350,00"); // the February INSS base
        EXPECT_EQ(Apos(t, "22 Causa do Afastamento"), "Despedida sem justa causa, pelo empregador");
        EXPECT_EQ(Apos(t, "27 Cód. Afastamento"), "SJ2");
        EXPECT_EQ(Apos(t, "21 Tipo de Contrato"), "Contrato de trabalho por prazo indeterminado");
        EXPECT_EQ(Apos(t, "Férias Vencidas (R$)"), "  1.100,00");
        EXPECT_EQ(Apos(t, "Terço Constitucional de Férias (R$)"), "    383,33");
        EXPECT_EQ(Apos(t, "31 Código Sindical"), "123");
    }
    // a service time that is not a whole number stops before any report
    CapturaDocumento doc;
    rave->SelecionaRelatorio("ReciboRescisao");
    try {
        rave->TermoRescisao("1", "36S", QString(), QString(), QString(), true, true, false, true, false, 0);
        ADD_FAILURE() << "sem exceção";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("'36S' não é um valor inteiro válido"));
    }
    EXPECT_EQ(rave->RelatorioSelecionado(), "ReciboRescisao");
    EXPECT_EQ(doc.Vezes, 0);
    // no termination stored: nothing, and an empty result
    dm().ComandoExec("delete from Rescisao");
    EXPECT_EQ(
        rave->TermoRescisao("1", "400", QString(), QString(), QString(), true, true, false, true, false, 0),
        "");
    EXPECT_EQ(rave->ReciboRescisao("1", QString(), QString(), true, true, false, true, false, 0), "");
    EXPECT_EQ(doc.Vezes, 0);
}

TEST_P(DocumentosRescisao, TermoLeOPISDoNITSemGravar)
{
    Rescisao({{"Dt_Rescisao", QDate(2015, 9, 30)}, {"Vlr_Salario", 500.0}});
    kvtest::HistoricoSalario(dm(), 1, QDate(2015, 1, 1), 900);
    const QVariantList antes = LinhaEmpregado();
    {
        CapturaDocumento doc;
        rave->TermoRescisao("1", "100", QString(), QString(), QString(), false, false, false, true, false, 0);
        EXPECT_EQ(Apos(doc.Textos, "10 PIS/PASEP"), "12345678901");
        // before October 2015 the previous month's pay comes from the salary history
        EXPECT_EQ(Apos(doc.Textos, "23 Remuneração Mês Anterior"), "900,00");
    }
    EXPECT_EQ(LinhaEmpregado(), antes);
    // a report that fails leaves the employee as it was too
    EXPECT_THROW(rave->TermoRescisao("1", "100", glbPastaDocumentos + "nao/existe/termo", QString(),
                                     QString(), false, true, false, false, false, 0),
                 EKelvaran);
    EXPECT_EQ(LinhaEmpregado(), antes);
    EXPECT_TRUE(dm().ComandoSelect("select PIS_PASEP from Empregad where Matricula = 1").isEmpty());
}

TEST_P(DocumentosRescisao, AvisoPrevioNovoPelaIniciativa)
{
    const QString ctps = QString::fromUtf8("CTPS: Número: 1234567 - Série: 00012 - UF: SP");
    struct TCaso {
        const char *iniciativa, *tipo, *titulo, *vocativo, *autor, *docAutor, *destinatario, *docDestinatario;
        QString paragrafo, opcao;
        bool datas;
    };
    const TCaso casos[] = {
        {"Empregador", "Indenizado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador", "Senhor(a) José dos Santos:",
         "Empregador: Maria da Conceição", "CPF: 123.456.789-09", "Empregado", nullptr,
         QString::fromUtf8(
             "Comunico a V.Sa. que os serviços relativos ao nosso contrato de trabalho, firmado em "
             "01/02/2020, não são mais necessários.") +
             CRLF + CRLF +
             QString::fromUtf8(
                 "Assim sendo, V.Sa. fica dispensada de cumprir aviso prévio, que será indenizado, "
                 "devendo comparecer ao local de trabalho em 10/03/2024 para que lhe sejam pagos os "
                 "direitos rescisórios."),
         QString(), false},
        {"Empregador", "Trabalhado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador", "Senhor(a) José dos Santos:",
         "Empregador: Maria da Conceição", "CPF: 123.456.789-09", "Empregado", nullptr,
         QString::fromUtf8(
             "Comunico que V.Sa. deverá cumprir aviso prévio no período acima mencionado, uma vez que "
             "os serviços relativos ao nosso contrato de trabalho, firmado em 01/02/2020, não são mais "
             "necessários.") +
             CRLF + CRLF +
             QString::fromUtf8(
                 "Durante esse período, V.Sa. terá direito a optar pela redução em duas horas em sua "
                 "jornada diária de trabalho ou faltar por 7 dias corridos, ao fim do período, sem "
                 "prejuízo da remuneração que lhe for devida."),
         QString::fromUtf8(
             "[  ] Opto por faltar 7 dias corridos    [  ] Opto pela redução da jornada de trabalho "
             "em duas horas"),
         true},
        {"Empregado", "Trabalhado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado",
         "Senhor(a) Maria da Conceição:", "Empregado: José dos Santos", nullptr, "Empregador",
         "CPF: 123.456.789-09",
         QString::fromUtf8(
             "Por motivos de natureza particular, comunico a V.Sa. que, no período acima mencionado, "
             "estarei cumprindo aviso prévio, uma vez que não mais poderei continuar a prestar os "
             "serviços relativos ao nosso contrato de trabalho firmado em 01/02/2020.") +
             CRLF + CRLF +
             QString::fromUtf8(
                 "Até a data final do aviso, estarei cumprindo normalmente as minhas funções, sem "
                 "redução da jornada de trabalho, uma vez que é minha a iniciativa da comunicação de "
                 "aviso prévio."),
         QString(), true},
        {"Empregado", "Indenizado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado",
         "Senhor(a) Maria da Conceição:", "Empregado: José dos Santos", nullptr, "Empregador",
         "CPF: 123.456.789-09",
         QString::fromUtf8("Por motivos de natureza particular, comunico a V.Sa. que, a partir dessa data "
                           "(30/03/2024) não mais poderei continuar a prestar os serviços relativos ao nosso "
                           "contrato de trabalho firmado em 01/02/2020.") +
             CRLF + CRLF +
             QString::fromUtf8(
                 "Outrossim, solicito-lhe a dispensa do cumprimento do aviso prévio a que estou sujeito "
                 "pela Constituição Federal."),
         QString(), false},
        {"Ambos", "Indenizado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Acordo entre as partes",
         "Senhor(a) José dos Santos:", "Empregador: Maria da Conceição", "CPF: 123.456.789-09", "Empregado",
         nullptr,
         QString::fromUtf8(
             "Comunico, por meio desta, o encerramento do vínculo empregatício firmado em 01/02/2020, "
             "conforme dispõe o artigo 484-A da CLT.") +
             CRLF + CRLF +
             QString::fromUtf8("Por esta decisão, de comum acordo, V.Sa. está ciente de que: ") + CRLF +
             CRLF + QString::fromUtf8("- Receberá 50% do aviso prévio ") + CRLF +
             QString::fromUtf8("- Receberá 20% da multa do FGTS ") + CRLF +
             QString::fromUtf8("- Receberá 80% do saldo do FGTS ") + CRLF +
             QString::fromUtf8("- Não terá direito ao seguro desemprego") + CRLF +
             QString::fromUtf8("- As demais verbas serão pagas integralmente."),
         QString(), false},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.iniciativa) + " " + c.tipo);
        Aviso(QString::fromUtf8(c.iniciativa), QString::fromUtf8(c.tipo));
        CapturaDocumento doc;
        const QString r = rave->AvisoPrevioNovo("1", QString(), true, true, true, false, 0);
        EXPECT_EQ(r, Documento("Aviso_Previo_1_JoseSantos.pdf"));
        EXPECT_EQ(rave->Param("pParagrafo"), c.paragrafo);
        const QStringList &t = doc.Textos;
        EXPECT_EQ(t.value(0), QString::fromUtf8(c.titulo));
        EXPECT_EQ(doc.TituloDocumento, QString::fromUtf8(c.titulo));
        // the paragraph's lines one under another, as the parameter breaks them
        EXPECT_TRUE(doc.Junto().contains(c.paragrafo)) << doc.Junto().toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.vocativo)));
        EXPECT_EQ(Apos(t, QString::fromUtf8(c.autor)), c.docAutor ? QString::fromUtf8(c.docAutor) : ctps);
        EXPECT_EQ(Apos(t, QString::fromUtf8(c.destinatario)),
                  c.docDestinatario ? QString::fromUtf8(c.docDestinatario) : ctps);
        EXPECT_EQ(doc.Junto().contains("[  ] Opto"), !c.opcao.isEmpty());
        if (!c.opcao.isEmpty())
            EXPECT_TRUE(t.contains(c.opcao));
        EXPECT_EQ(t.contains(QString::fromUtf8("Início: 01/03/2024")), c.datas);
        EXPECT_EQ(t.contains("Fim:   30/03/2024"), c.datas);
        EXPECT_TRUE(t.contains(QString::fromUtf8("São Paulo, 1 de março de 2024")));
    }

    // any other initiative: a letter without title, text or signatures
    Aviso("Outro", "Trabalhado");
    CapturaDocumento doc;
    rave->AvisoPrevioNovo("1", QString(), false, false, true, false, 0);
    for (const char *p : {"pTitulo", "pVocativo", "pParagrafo", "pAutor", "pDocAutor", "pOpcao",
                          "pDestinatario", "pDocDestinatario"})
        EXPECT_EQ(rave->Param(p), "") << p;
    EXPECT_FALSE(doc.Junto().contains("NOTIFICAÇÃO"));
    EXPECT_FALSE(doc.Junto().contains("Senhor(a)"));
    EXPECT_FALSE(doc.Junto().contains("CPF:"));
    EXPECT_TRUE(doc.Textos.contains("Polegar direito"));
    // no notice record: nothing
    dm().ComandoExec("delete from A_Previo");
    doc.Vezes = 0;
    EXPECT_EQ(rave->AvisoPrevioNovo("1", QString(), true, false, true, false, 0), "");
    EXPECT_EQ(doc.Vezes, 0);
}

TEST_P(DocumentosRescisao, AvisoPrevioPelaRescisao)
{
    struct TCaso {
        const char *motivo, *titulo, *vocativo;
    };
    const TCaso casos[] = {
        {"33 Rescisão por acordo entre as partes", "NOTIFICAÇÃO DE AVISO PRÉVIO - Acordo entre as partes",
         "Senhor(a) JOSÉ DOS SANTOS:"},
        {"06 Rescisão a pedido do empregado", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado",
         "Senhor(a) MARIA DA CONCEIÇÃO:"},
        {"02 Despedida sem justa causa, pelo empregador", "NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador",
         "Senhor(a) JOSÉ DOS SANTOS:"},
        {"99 Outro", "", ""},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.motivo);
        dm().ComandoExec("delete from Rescisao");
        Rescisao({{"Dt_Rescisao", QDate(2024, 3, 30)},
                  {"Dt_Aviso", QDate(2024, 3, 1)},
                  {"Motivo", QString::fromUtf8(c.motivo)}});
        CapturaDocumento doc;
        const QString r =
            rave->AvisoPrevio("Trabalhado", "1", "05/05/2024", "06/06/2024", "05/04/2024",
                              "São Paulo, 1 de março de 2024", QString(), true, true, true, false, 0);
        EXPECT_EQ(r, Documento("Aviso_Previo_1_JoseSantos.pdf"));
        EXPECT_EQ(rave->Param("pTitulo"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(doc.Textos.value(0), QString::fromUtf8(c.titulo));
        if (*c.vocativo)
            EXPECT_TRUE(doc.Textos.contains(QString::fromUtf8(c.vocativo)));
        else
            EXPECT_FALSE(doc.Junto().contains("Senhor(a)"));
        // the notice dates are the record's, not the arguments
        EXPECT_TRUE(doc.Textos.contains(QString::fromUtf8("Início: 01/03/2024")));
        EXPECT_TRUE(doc.Textos.contains("Fim:   30/03/2024"));
    }
    // the employee's letter: a worked notice whatever the kind, and the employer's CPF as stored
    dm().ComandoExec("delete from Rescisao");
    Rescisao({{"Dt_Rescisao", QDate(2024, 3, 30)}, {"Motivo", QStringLiteral("06 A pedido")}});
    CapturaDocumento doc;
    rave->AvisoPrevio("Indenizado", "1", "", "", "05/04/2024", "", QString(), true, false, true, false, 0);
    EXPECT_TRUE(rave->Param("pParagrafo")
                    .startsWith(QString::fromUtf8("Por motivos de natureza particular, comunico "
                                                  "a V.Sa. que, no período acima mencionado")));
    EXPECT_EQ(Apos(doc.Textos, "Empregador"), "CPF: 12345678909");
    EXPECT_EQ(Apos(doc.Textos, QString::fromUtf8("Empregado: JOSÉ DOS SANTOS")), "CTPS: 1234567;00012;SP");
    EXPECT_FALSE(doc.Junto().contains(QString::fromUtf8("Início:")));
    // the employer's worked notice offers the calendar days off
    dm().ComandoExec("delete from Rescisao");
    Rescisao({{"Dt_Rescisao", QDate(2024, 3, 30)}});
    rave->AvisoPrevio("Trabalhado", "1", "", "", "", "", QString(), true, false, true, false, 0);
    EXPECT_TRUE(doc.Textos.contains(QString::fromUtf8("[  ] Opto por faltar 7 dias corridos    [  ] Opto "
                                                      "pela redução da jornada de trabalho em duas horas")));
    dm().ComandoExec("delete from Rescisao");
    EXPECT_EQ(rave->AvisoPrevio("Trabalhado", "1", "", "", "", "", QString(), true, true, true, false, 0),
              "");
}

TEST_P(DocumentosRescisao, VisaoPreviaDaRescisao)
{
    const QList<QStringList> linhas = {
        {QString::fromUtf8("Saldo Salários Mês Rescisão (15 dias)"), "          1.000,00",
         "              0,00", "S", "S", "S"},
        {QString::fromUtf8("Total Créditos"), "          1.000,00", "              0,00", "-", "-", "-"}};
    CapturaDocumento doc;
    const QString r =
        rave->VisaoPreviaRescisao(linhas, "1", QString::fromUtf8("José dos Santos"), "01/02/2020", "",
                                  "15/03/2024", "14/04/2024", "1504", "      1.000,00", "Empregador",
                                  "Indenizado", "Sem justa causa", QString(), true, true, false, 0);
    EXPECT_EQ(r, Documento("Visao_Previa_Rescisao_1_JoseSantos.pdf"));
    EXPECT_EQ(rave->RelatorioSelecionado(), "PreviaRescisao");
    EXPECT_EQ(doc.TituloDocumento, QString::fromUtf8("Visão Prévia - Rescisão"));
    const QString texto = doc.Textos.join('|');
    for (const char *p :
         {"Saldo Salários Mês Rescisão (15 dias)|1.000,00|0,00|S|S|S", "Total Créditos|1.000,00|0,00|-|-|-",
          "Empregador|Maria da Conceição|CPF do Empregador|123.456.789-09", "Tempo de Serviço|1504 dias",
          "Salário Base (R$)|1.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(p))) << p << "\n" << texto.toStdString();
    EXPECT_TRUE(rave->cdsPreviaRescisao->IsEmpty()); // emptied after the report

    // no lines: "vazio" and no file
    doc.Vezes = 0;
    EXPECT_EQ(rave->VisaoPreviaRescisao({}, "1", "Outro Nome", "", "", "", "", "0", "", "", "", "", QString(),
                                        true, true, false, 0),
              "vazio");
    EXPECT_EQ(doc.Vezes, 0);
    EXPECT_FALSE(QFileInfo::exists(Documento("Visao_Previa_Rescisao_OutroNome.pdf")));
}

KV_INSTANCIA_DOIS_MOTORES(DocumentosRescisao);

TEST(CamposRescisao, TotaisDaLinha)
{
    // every credit column once, every debit column twice; a null counts 0
    const QStringList creditos = {"Vlr_Aviso",
                                  "Vlr_13Sal",
                                  "Vlr_13SalInd",
                                  "Vlr_Fer_Ven",
                                  "Vlr_Ad_Fer_Ven",
                                  "Vlr_Fer_Pro",
                                  "Vlr_Ad_Fer_Pro",
                                  "Vr_Ferias_Pro_Ind",
                                  "Vr_Ad_Ferias_Pro_Ind",
                                  "Vr_Salario_Ant",
                                  "Vlr_Salario",
                                  "Vlr_Fin_Cred",
                                  "Cred_Indeniz",
                                  "HE_Diurna_Ferias",
                                  "DSR_HE_Diurna_Ferias",
                                  "HE_Noturna_Ferias",
                                  "DSR_HE_Noturna_Ferias",
                                  "HE_Diurna_Decimo",
                                  "DSR_HE_Diurna_Decimo",
                                  "HE_Noturna_Decimo",
                                  "DSR_HE_Noturna_Decimo",
                                  "HE_Diurna_Rescisao",
                                  "DSR_HE_Diurna_Rescisao",
                                  "HE_Noturna_Rescisao",
                                  "DSR_HE_Noturna_Rescisao",
                                  "HE_Diurna_Aviso",
                                  "DSR_HE_Diurna_Aviso",
                                  "HE_Noturna_Aviso",
                                  "DSR_HE_Noturna_Aviso",
                                  "HE_Diurna_Ferias_Pro",
                                  "DSR_HE_Diurna_Ferias_Pro",
                                  "HE_Noturna_Ferias_Pro",
                                  "DSR_HE_Noturna_Ferias_Pro",
                                  "Vr_Ad_Noturno_Ferias",
                                  "DSR_Ad_Noturno_Ferias",
                                  "Vr_Ad_Noturno_Decimo",
                                  "DSR_Ad_Noturno_Decimo",
                                  "Vr_Ad_Noturno_Resc",
                                  "DSR_Ad_Noturno_Resc",
                                  "Vr_Ad_Noturno_Aviso",
                                  "DSR_Ad_Noturno_Aviso",
                                  "Vr_Ad_Noturno_Fer_Pro",
                                  "DSR_Ad_Noturno_Fer_Pro",
                                  "Vr_Salario_Familia",
                                  "Bco_Horas_Horas",
                                  "Bco_Horas_DSR_Horas",
                                  "Vr_Dobra_Ferias",
                                  "Vr_Terco_Dobra_Ferias"};
    const QStringList debitos = {"Vlr_Ad_13Sal",  "Vlr_Pg_Aviso", "INSS_Emp_13Sal", "INSS_Emp_Inden",
                                 "Imposto_Renda", "IR_13Sal",     "IR_Ferias",      "Adiantamento_Salarial",
                                 "Vlr_Fin_Deb",   "Deb_Indeniz",  "Vr_Faltas",      "Vr_Vale_Transporte"};
    ASSERT_EQ(creditos.size(), 48);
    QSqlRecord r;
    auto campo = [&](const QString &nome, const QVariant &valor) {
        QSqlField f(nome.toUpper(), QMetaType(QMetaType::Double)); // as Firebird names them
        f.setValue(valor);
        r.append(f);
    };
    for (const QString &c : creditos)
        campo(c, 1.0);
    for (const QString &d : debitos)
        campo(d, 2.0);
    campo("Sal_Maternid", 1000.0); // not a credit of the totals
    TfdmRave::qryRescisaoCalcFields(r);
    EXPECT_DOUBLE_EQ(r.value("Total_Creditos").toDouble(), 48);
    EXPECT_DOUBLE_EQ(r.value("Total_Debitos").toDouble(), 24);
    EXPECT_DOUBLE_EQ(r.value("Horas_Extras_D").toDouble(), 5);
    EXPECT_DOUBLE_EQ(r.value("Horas_Extras_N").toDouble(), 5);
    EXPECT_DOUBLE_EQ(r.value("DSR").toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value("Ad_Noturno").toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value("Banco_horas").toDouble(), 2);
    EXPECT_TRUE(r.value("Valor_Liquido").isNull());
    EXPECT_TRUE(r.value("Ajuste_Saldo_Devedor").isNull());
    // a null column counts 0
    r.setValue("VLR_SALARIO", QVariant());
    TfdmRave::qryRescisaoCalcFields(r);
    EXPECT_DOUBLE_EQ(r.value("Total_Creditos").toDouble(), 47);
}

} // namespace
