// The document request screens, each driven through its row of the screen
// table on both engines: the checks of the output buttons, the lookups of
// the typed numbers, and the report call each makes with its arguments.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"
#include "tests/testsupport.h"

#include "components/qxEdit.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "data/udmKelvaran.h"
#include "screens/uPesquisaLista.h"
#include "reports/uPedidosDocumento.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

using kvtest::TesteDoisMotores;

namespace {

struct TChamada
{
    QString Metodo;
    QStringList Argumentos;
};

QStringList mensagens;
QList<TChamada> chamadas;
QString resposta;

class Pedidos : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        fdmKelvaran = &dm(); // the pick lists open on the program's data module
        mensagens.clear();
        chamadas.clear();
        resposta = QStringLiteral("documento.pdf");
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        DefineOuvintePedidos([](const QString &metodo, const QStringList &argumentos) {
            chamadas.append({metodo, argumentos});
            return resposta;
        });
        TfPesquisaLista::DefineRespondedorPesquisa(
            [this](const QString &) { return escolha; });
        DefineHojeTeste(QDate(2024, 3, 5));
        dataRelatorio = glbReportDate;
        glbReportDate = QStringLiteral("1"); // no issue date

        kvtest::Empregador(dm(), 1, "DF");
        kvtest::Empregador(dm(), 3, "RJ");
        dm().ComandoExec("update Empregdr set Cidade = ? where Codigo = 1", {QStringLiteral("Brasília")});
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
        kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
        dm().ComandoExec("update Empregad set CPF = ?, CTPS = ? where Matricula = 1",
                         {QStringLiteral("12345678909"), QStringLiteral("1234/001")});
        // an employee whose employer is not registered
        kvtest::Empregado(dm(), 7, 9, QDate(2021, 1, 4), 1600);
    }
    void TearDown() override
    {
        DefineOuvintePedidos({});
        DefineRespondedorMensagem({});
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineHojeTeste(QDate());
        fdmKelvaran = nullptr;
        glbReportDate = dataRelatorio;
        TesteDoisMotores::TearDown();
    }
    std::unique_ptr<TfPedidoDocumento> tela(const char *classe)
    {
        auto t = std::make_unique<TfPedidoDocumento>(DefinicaoPedido(QString::fromLatin1(classe)), nullptr, &dm());
        t->show();
        return t;
    }
    static void digita(TfPedidoDocumento &t, const QString &campo, const QString &texto)
    {
        QWidget *w = t.Campo(campo);
        if (!w)
            w = t.findChild<QWidget *>(campo);
        ASSERT_TRUE(w) << campo.toStdString();
        if (auto *b = qobject_cast<QRadioButton *>(w))
            b->setChecked(true);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(texto);
        else if (auto *r = qobject_cast<QTextEdit *>(w))
            r->setPlainText(texto);
        else if (auto *k = qobject_cast<QCheckBox *>(w))
            k->setChecked(texto == u"S");
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            s->setValue(texto.toInt());
    }
    std::optional<TEscolhaPesquisa> escolha;
    QString dataRelatorio;
};

// What one screen hands to the report module when "Imprimir" is pressed
// with 2 copies ("{local}": the place line the lookup wrote).
struct TCasoChamada
{
    const char *classe, *variante;
    QList<QPair<const char *, const char *>> campos;
    const char *metodo;
    QStringList argumentos;
};

TEST_P(Pedidos, EachScreenCallsItsReportWithTheTypedValues)
{
    const QString local = QStringLiteral("Brasília/DF, ") + DataExtenso(QDate(2024, 3, 5));
    const TCasoChamada casos[] = {
        {"TfPedidoDemissao", "", {{"edDtDemissao", "10/03/2024"}, {"chkDispensarAviso", "S"}}, "PedidoDemissao",
         {"1", "10/03/2024", "{local}", "", "true", "true", "false", "false", "true", "2"}},
        {"TfExtratoSalarios", "", {{"edAno", "2023"}, {"chkReposicaoINSS", "S"}}, "ExtratoAnual",
         {"1", "2023", "", "", "true", "false", "false", "true", "2"}},
        {"TfCTPS", "Restituição", {}, "EntregaRestituicaoCTPS",
         {"Restituição", "1", "{local}", "", "true", "false", "false", "true", "2"}},
        {"TfValeTransporte", "Solicitação", {{"edQtValeTransporte", "4"}}, "SolicitacaoDesistenciaValeTransporte",
         {"Solicitação", "4", "", "1", "{local}", "", "true", "false", "false", "true", "2"}},
        {"TfValeTransporte", "Desistência", {{"rgMotivoDesistencia1", "S"}}, "SolicitacaoDesistenciaValeTransporte",
         {"Desistência", "", "Proximidade", "1", "{local}", "", "true", "false", "false", "true", "2"}},
        {"TfCartaReferencia", "", {{"edDestinatario", "A quem interessar"}}, "CartaReferencia",
         {"1", "A quem interessar", "{local}", "", "false", "false", "true", "2"}},
        {"TfDeclaracaoQuitacao", "", {{"chkSemPolegar", "N"}}, "DeclaracaoQuitacao",
         {"1", "{local}", "", "false", "false", "false", "true", "2"}},
        {"TfCartaAbandono", "", {}, "CartaRetornoTrabalho", {"1", "{local}", "", "false", "false", "true", "2"}},
        {"TfFichaEmpregado", "", {}, "FichaEmpregado", {"1", "", "", "false", "false", "true", "2"}},
        {"TfFichaEmpregador", "", {{"edCodigo", "3"}}, "FichaEmpregador", {"3", "", "", "false", "false", "true", "2"}},
        {"TfMovFinanceiro", "", {{"edMes", "2"}, {"edAno", "2024"}}, "MovimentoFinanceiro",
         {"1", "2024", "2", "", "", "false", "false", "true", "2"}},
        {"TfAdvertencia", "Suspensão", {{"edMotivo", "Atrasos"}, {"edNuDias", "2"}, {"edDtSuspensao", "11/03/2024"}},
         "CartaAdvertenciaSuspensao",
         {"Suspensão", "Atrasos", "2", "11/03/2024", "1", "{local}", "", "true", "false", "false", "true", "2"}},
        {"TfSolicitacaoAbono", "", {}, "SolicitacaoAbonoPecuniario",
         {"1", "{local}", "", "true", "false", "false", "true", "2"}},
        {"TfReciboGenerico", "",
         {{"edDe", "Maria"}, {"edPara", "José"}, {"edValor", "-150,50"}, {"richReferenteA", "Serviços\nde março"},
          {"edLocal", "Brasília"}, {"edData", ""}},
         "ReciboGenerico",
         {"Maria", "José", "Brasília", "05/03/2024", "", "Serviços\nde março", "-150.50", "true", "false", "false",
          "true", "1"}},
        {"TfHistoricoFaltas", "", {{"edMatricula", "4"}, {"edAno", "2023"}}, "HistoricoFaltas",
         {"4", "Empregado 4", "3", "Empregador 3", "2023", "", "", "true", "false", "true", "2"}},
    };
    for (const TCasoChamada &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.variante);
        chamadas.clear();
        mensagens.clear();
        auto t = tela(c.classe);
        if (*c.variante)
            t->TipoFormulario = QString::fromUtf8(c.variante);
        if (QString::fromUtf8(c.variante) == u"Desistência")
            t->Campo(QStringLiteral("edQtValeTransporte"))->hide();
        else if (QString::fromUtf8(c.variante) == u"Solicitação")
            t->Campo(QStringLiteral("rgMotivoDesistencia"))->hide();
        if (t->edNumero) {
            t->edNumero->setText(QStringLiteral("1"));
            t->edNumeroExit();
        }
        for (const auto &[campo, texto] : c.campos)
            digita(*t, QString::fromLatin1(campo), QString::fromUtf8(texto));
        if (t->edNumero && t->edNumero->objectName() == u"edMatricula")
            t->edNumeroExit();
        if (t->edCodigo && t->edCodigo->text() == u"3")
            t->edCodigoExit();
        if (t->edNuCopias)
            t->edNuCopias->setValue(2);
        t->btnImprimir->click();
        EXPECT_EQ(mensagens, QStringList());
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].Metodo, QString::fromLatin1(c.metodo));
        QStringList esperados = c.argumentos;
        esperados.replaceInStrings(QStringLiteral("{local}"), local);
        EXPECT_EQ(chamadas[0].Argumentos, esperados);

        // previewing passes Visualizar, no printing and 0 copies
        t->btnVisualizar->click();
        ASSERT_EQ(chamadas.size(), 2);
        const QStringList &v = chamadas[1].Argumentos;
        EXPECT_EQ(v.last(), "0");
        EXPECT_EQ(v.mid(v.size() - 3, 2), (QStringList{"true", "false"}));
    }
}

// The checks stop the click with their message and the focus on the field;
// nothing reaches the report module.
struct TCasoRecusa
{
    const char *classe;
    bool imprimir;
    QList<QPair<const char *, const char *>> campos;
    const char *mensagem, *foco;
};

TEST_P(Pedidos, ChecksStopTheClickWithTheirMessage)
{
    const TCasoRecusa casos[] = {
        {"TfPedidoDemissao", true, {}, "Forneça o número do empregado!", "edNuEmpregado"},
        {"TfAdvertencia", false, {{"edNuEmpregado", "  "}}, "Forneça o número do empregado!", "edNuEmpregado"},
        {"TfCartaReferencia", true, {{"edNuEmpregado", "1"}}, "Forneça o nome do destinatário!", "edDestinatario"},
        {"TfExtratoSalarios", true, {{"edNuEmpregado", "1"}, {"edAno", "0"}}, "Forneça o ano desejado!", "edAno"},
        {"TfExtratoSalarios", true, {{"edNuEmpregado", "1"}, {"edAno", "20a4"}},
         "O campo \"Ano\" não contém valor válido!", "edAno"},
        {"TfMovFinanceiro", true, {{"edNuEmpregado", "1"}, {"edMes", ""}}, "Forneça o mês de referência!", "edMes"},
        {"TfMovFinanceiro", true, {{"edNuEmpregado", "1"}, {"edAno", " "}}, "Forneça o ano de referência!", "edAno"},
        {"TfMovFinanceiro", true, {{"edNuEmpregado", "1"}, {"edMes", "1,5"}},
         "O campo \"Mês\" não contém valor válido!", "edMes"},
        {"TfHistoricoFaltas", true, {}, "Forneça o código do empregador!", "edCodigo"},
        {"TfHistoricoFaltas", true, {{"edCodigo", "1"}, {"edAno", "0"}}, "Forneça o ano de referência!", "edAno"},
        {"TfReciboGenerico", true, {}, "Forneça o nome do emitente!", "edDe"},
        {"TfReciboGenerico", true, {{"edDe", "Maria"}}, "Forneça o nome do favorecido!", "edPara"},
        {"TfReciboGenerico", true, {{"edDe", "Maria"}, {"edPara", "José"}}, "Preencha o campo \"Referente a:\"!",
         "richReferenteA"},
        {"TfReciboGenerico", false, {{"edDe", "Maria"}, {"edPara", "José"}, {"richReferenteA", "Aluguel"}},
         "Forneça um valor para o recibo!", "edValor"},
        {"TfReciboGenerico", true,
         {{"edDe", "Maria"}, {"edPara", "José"}, {"richReferenteA", "Aluguel"}, {"edValor", "10"}, {"edLocal", ""}},
         "Preencha o campo \"Local\"!", "edLocal"},
    };
    for (const TCasoRecusa &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.mensagem);
        chamadas.clear();
        mensagens.clear();
        auto t = tela(c.classe);
        for (const auto &[campo, texto] : c.campos)
            digita(*t, QString::fromLatin1(campo), QString::fromUtf8(texto));
        (c.imprimir ? t->btnImprimir : t->btnVisualizar)->click();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(chamadas.isEmpty());
        EXPECT_EQ(t->focusWidget(), t->Campo(QString::fromLatin1(c.foco)));
    }

    // the record sheets with no number, printed or previewed, ask for
    // every row without a question
    for (const char *classe : {"TfFichaEmpregado", "TfFichaEmpregador"}) {
        SCOPED_TRACE(classe);
        chamadas.clear();
        mensagens.clear();
        auto t = tela(classe);
        t->btnImprimir->click();
        t->btnVisualizar->click();
        EXPECT_EQ(mensagens, QStringList());
        ASSERT_EQ(chamadas.size(), 2);
        EXPECT_EQ(chamadas[0].Argumentos.first(), "");
        EXPECT_EQ(chamadas[1].Argumentos.first(), "");
        EXPECT_EQ(chamadas[1].Argumentos.mid(chamadas[1].Argumentos.size() - 3),
                  (QStringList{"true", "false", "0"}));
    }

    // an empty result of the movement list and the absence list
    resposta.clear();
    mensagens.clear();
    auto mov = tela("TfMovFinanceiro");
    digita(*mov, "edNuEmpregado", "1");
    mov->btnVisualizar->click();
    EXPECT_EQ(mensagens, QStringList{"Sem dados para visualizar/imprimir!"});
}

// A number typed and then erased leaves "0" in the box: every screen takes
// it as no number typed. The annual statement asks for the employee (it
// previewed an empty statement without a name), the record sheet prints
// every employee, and the absence list covers the whole employer.
TEST_P(Pedidos, ErasedNumberIsNoNumber)
{
    auto extrato = tela("TfExtratoSalarios");
    EXPECT_EQ(kvtest::DigitaEEsvazia(extrato->edNumero, "1"), "");
    EXPECT_EQ(extrato->edNoEmpregado->text(), "");
    QTest::mouseClick(extrato->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Forneça o número do empregado!"});
    EXPECT_TRUE(chamadas.isEmpty());
    extrato.reset();

    const struct
    {
        const char *classe, *metodo;
        int argumento; // where the number goes in the call
    } casos[] = {{"TfFichaEmpregado", "FichaEmpregado", 0},
                 {"TfFichaEmpregador", "FichaEmpregador", 0},
                 {"TfHistoricoFaltas", "HistoricoFaltas", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        chamadas.clear();
        mensagens.clear();
        auto t = tela(c.classe);
        TqxEdit *caixa = t->edNumero ? t->edNumero : t->edCodigo;
        EXPECT_EQ(kvtest::DigitaEEsvazia(caixa, "1"), "");
        // the absence list keeps the employer the employee's lookup put in
        if (t->edNumero && t->edCodigo) {
            EXPECT_EQ(t->edCodigo->text(), "1");
        }
        QTest::mouseClick(t->btnImprimir, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList());
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].Metodo, c.metodo);
        EXPECT_EQ(chamadas[0].Argumentos.at(c.argumento), "");
    }
}

TEST_P(Pedidos, LookupsOfTheTypedNumbers)
{
    // the letters: name, CPF, CTPS and the employer's place line
    auto carta = tela("TfDeclaracaoQuitacao");
    carta->edNumero->setText("1");
    carta->edNumeroExit();
    EXPECT_EQ(carta->edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(carta->edCPF->text(), "123.456.789-09"); // masked as everywhere
    EXPECT_EQ(carta->edCTPS->text(), "1234/001");
    const QString local = carta->edLocalData->text();
    EXPECT_TRUE(local.startsWith("Brasília/DF, 5 de ")) << local.toStdString();

    // an employee without a registered employer keeps the old place line
    carta->edNumero->setText("7");
    carta->edNumeroExit();
    EXPECT_EQ(carta->edNoEmpregado->text(), "Empregado 7");
    EXPECT_EQ(carta->edLocalData->text(), local);

    // an unknown number says so and leaves nothing of the employee before
    // beside it (the employer's place line stays); an empty one clears the name
    carta->edNumero->setText("99");
    carta->edNumeroExit();
    EXPECT_EQ(mensagens, QStringList{"Empregado não registrado!"});
    EXPECT_EQ(carta->edNoEmpregado->text(), "");
    EXPECT_EQ(carta->edCPF->text(), "");
    EXPECT_EQ(carta->edLocalData->text(), local);
    carta->edNumero->clear();
    carta->edNumeroExit();
    EXPECT_EQ(carta->edNoEmpregado->text(), "");
    EXPECT_EQ(carta->edCTPS->text(), "");
    EXPECT_EQ(carta->edCPF->text(), "");
    EXPECT_EQ(carta->edLocalData->text(), local);

    // the pick list closed with Esc leaves the number and the name as they
    // were (it emptied both)
    carta->edNumero->setText("1");
    carta->edNumeroExit();
    escolha.reset();
    carta->edNumeroBtnClick();
    EXPECT_EQ(carta->edNumero->GetValueInteger(), 1);
    EXPECT_EQ(carta->edNoEmpregado->text(), "Empregado 1");
    escolha = TEscolhaPesquisa{QStringLiteral("4"), QStringLiteral("Empregado 4")};
    carta->edNumeroBtnClick();
    EXPECT_EQ(carta->edNoEmpregado->text(), "Empregado 4");

    // the annual statement names the typed number in its message
    mensagens.clear();
    auto extrato = tela("TfExtratoSalarios");
    extrato->edNumero->setText("99");
    extrato->edNumeroExit();
    EXPECT_EQ(mensagens, QStringList{"Empregado \"99\" não registrado!"});

    // the absence list fills the employer from the employee; an unknown one
    // empties both
    auto faltas = tela("TfHistoricoFaltas");
    faltas->edNumero->setText("4");
    faltas->edNumeroExit();
    EXPECT_EQ(faltas->edCodigo->text(), "3");
    EXPECT_EQ(faltas->edNoEmpregador->text(), "Empregador 3");
    mensagens.clear();
    faltas->edNumero->setText("98");
    faltas->edNumeroExit();
    EXPECT_EQ(mensagens, QStringList{"Empregado não registrado!"});
    EXPECT_EQ(faltas->edCodigo->GetValueInteger(), 0);
    EXPECT_EQ(faltas->edNoEmpregador->text(), "");
    EXPECT_EQ(faltas->edNoEmpregado->text(), "");

    // an unknown employer code
    mensagens.clear();
    faltas->edCodigo->setText("5");
    faltas->edNoEmpregador->setText("Empregador 3");
    faltas->edCodigoExit();
    EXPECT_EQ(mensagens, QStringList{"Empregador não registrado!"});
    EXPECT_EQ(faltas->edNoEmpregador->text(), "");

    // leaving the addressee rewrites the place line
    auto referencia = tela("TfCartaReferencia");
    referencia->edNumero->setText("1");
    referencia->edNumeroExit();
    referencia->edLocalData->setText("Goiânia, hoje");
    Q_EMIT qobject_cast<TqxEdit *>(referencia->Campo("edDestinatario"))->OnExit();
    EXPECT_EQ(referencia->edLocalData->text(), local);
}

TEST_P(Pedidos, GenericReceiptKeepsItsIssuerPayeeAndPlace)
{
    kvtest::PastaProgramaTemporaria pasta;
    GravaIni(glbArquivoIni, "ReciboGenerico", "De", "Maria da Silva");
    GravaIni(glbArquivoIni, "ReciboGenerico", "Para", "José");
    auto t = tela("TfReciboGenerico");
    EXPECT_EQ(t->Texto("edDe"), "Maria da Silva");
    EXPECT_EQ(t->Texto("edPara"), "José");
    EXPECT_EQ(t->Texto("edLocal"), "");
    EXPECT_EQ(t->Texto("edData"), "05/03/2024");
    EXPECT_FALSE(t->edNuCopias || t->chkSemPolegar || t->gbGrupo);
    digita(*t, "edLocal", "Recife");
    t->close();
    QString valor;
    LeIni(glbArquivoIni, "ReciboGenerico", "Local", QString(), valor);
    EXPECT_EQ(valor, "Recife");
}

KV_INSTANCIA_DOIS_MOTORES(Pedidos);

} // namespace
