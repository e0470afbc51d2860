// The contract, the vacation notice, the letters, declarations and receipts
// and the six eSocial agreements, on a fresh database of each engine: the
// composed texts character for character, the titles, the default names,
// the thumb-print box, and the empty result for a row that does not exist.
#include "relatoriosTeste.h"

#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/uPedidosDocumento.h"
#include "reports/udmRave.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString INDETERMINADO =
    QStringLiteral("Caso não seja rescindido até essa data, o contrato passa a valer por prazo indeterminado.");

class Cartas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "DF");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ?, Cidade = ? where Codigo = 1",
                         {QStringLiteral("Maria da Conceição"), QStringLiteral("12345678909"),
                          QStringLiteral("Brasília")});
        kvtest::Empregado(dm(), 7, 1, QDate(2024, 3, 1), 1500);
        dm().ComandoExec("update Empregad set Nome = ?, CPF = ?, CTPS = ?, Funcao = ?, Sexo = ?, Dt_Demissao = ?, "
                         "Aliq_ValeTrans = ?, Aliq_Moradia = ?, Dia_Repouso_Remunerado = ? where Matricula = 7",
                         {QStringLiteral("José dos Santos"), QStringLiteral("98765432100"), QStringLiteral("123;45;SP"),
                          QStringLiteral("Cozinheiro"), QStringLiteral("Masculino"), QDate(2024, 10, 31), 6.0, 0.0,
                          QStringLiteral("Domingo")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        DefineJanelasRelatorio([this](std::unique_ptr<TRelatorioMemoria> r,
                                      const QString &) { previstos << r->Documento().Textos().join('\n'); },
                               {});
    }
    void TearDown() override
    {
        DefineJanelasRelatorio({}, {});
        TesteDoisMotores::TearDown();
    }
    QString P(const char *nome) const { return rave->Param(QLatin1String(nome)); }
    QString Documentos() const { return glbPastaDocumentos; }
    // The text of a PDF, blanks made single.
    static QString Texto(const QString &pdf) { return kvtest::LinhasSimples(kvtest::TextoPDF(pdf)).join('\n'); }

    std::unique_ptr<TfdmRave> rave;
    QStringList previstos;
};

// ---- contract ------------------------------------------------------------------------------

TEST_P(Cartas, ContratoClausulaSeteTituloJornadaERepouso)
{
    struct Caso
    {
        int prazo, prorrogacao;
        QVariant carga;
        const char *repouso, *clausula, *titulo, *jornada, *frase;
    } casos[] = {
        {45, 0, 0.0, "Sábado",
         "7 - O prazo deste contrato é de 45 dias, com término em 14/04/2024, podendo ser prorrogado por até 45 "
         "dias. Caso não seja rescindido até essa data, o contrato passa a valer por prazo indeterminado.",
         "CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA", "44", "aos sábados"},
        {90, 0, QVariant(), "segunda",
         "7 - O prazo deste contrato é de 90 dias, com término em 29/05/2024.Caso não seja rescindido até essa "
         "data, o contrato passa a valer por prazo indeterminado.",
         "CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA", "44", "às segundas-feiras"},
        {45, 45, 40.0, "Quinta",
         "7 - O prazo deste contrato, que deveria vencer em 14/04/2024, foi prorrogado por mais 45 dias, com "
         "término em 29/05/2024.Caso não seja rescindido até essa data, o contrato passa a valer por prazo "
         "indeterminado.",
         "CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA - PRORROGAÇÃO", "40", "às quintas-feiras"},
        {0, 0, 22.5, "Folga", "7 - O prazo deste contrato é indeterminado.",
         "CONTRATO DE TRABALHO POR PRAZO INDETERMINADO", "22,5", "folga"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.clausula);
        dm().ComandoExec("update Empregad set Prazo_Contrato = ?, Prazo_Prorrogacao = ?, Carga_Horaria_Semanal = ?, "
                         "Dia_Repouso_Remunerado = ? where Matricula = 7",
                         {c.prazo, c.prorrogacao, c.carga, QString::fromUtf8(c.repouso)});
        EXPECT_EQ(rave->ContratoTrabalho("7", QString(), false, true, false, false, false, 1), "OK");
        const QStringList linhas = P("pTexto").split(CRLF);
        ASSERT_EQ(linhas.size(), 25);
        EXPECT_EQ(linhas[19], QString::fromUtf8(c.clausula));
        EXPECT_EQ(P("pTitulo"), QString::fromUtf8(c.titulo));
        EXPECT_EQ(linhas[17], QStringLiteral("6 - O EMPREGADO está ciente de que a jornada de trabalho será de ") +
                                  QString::fromUtf8(c.jornada) +
                                  QStringLiteral(" horas semanais. Também está ciente que as horas extras (no máximo "
                                                 "2 por dia) serão remuneradas com acréscimo de 50%, se realizadas "
                                                 "até as 22 horas e acrescidas de mais 20%, se realizadas entre as "
                                                 "22h de um dia e as 5h do dia seguinte."));
        EXPECT_EQ(linhas[15], QStringLiteral("5 - O EMPREGADO terá direito a repouso semanal remunerado, que será "
                                             "gozado ") +
                                  QString::fromUtf8(c.frase) +
                                  QStringLiteral(", bem como a feriados civis e religiosos, nos termos da Lei 605/49."));
        EXPECT_EQ(P("pPolegar"), " ");
    }
}

TEST_P(Cartas, ContratoTextoInteiroESalarioNaAdmissao)
{
    dm().ComandoExec("update Empregad set Prazo_Contrato = 45, Prazo_Prorrogacao = 0 where Matricula = 7");
    kvtest::HistoricoSalario(dm(), 7, QDate(2024, 3, 1), 980);
    kvtest::HistoricoSalario(dm(), 7, QDate(2024, 8, 1), 1500);
    // the salary valid at admission, written in ten characters
    EXPECT_EQ(rave->ContratoTrabalho("7", QString(), true, false, false, false, false, 1), "OK");
    const QString esperado =
        QStringLiteral("Pelo presente instrumento particular, as pessoas acima qualificadas, doravante designadas "
                       "EMPREGADOR e EMPREGADO, celebram Contrato Individual de Trabalho, conforme cláusulas e "
                       "condições abaixo descritas: \r\n\r\n"
                       "1 - O EMPREGADO trabalhará para o EMPREGADOR, na função de Cozinheiro, desempenhando as "
                       "tarefas que vierem a ser objeto de ordens verbais ou escritas, segundo as necessidades do "
                       "EMPREGADOR, desde que compatíveis com as suas atribuições. \r\n\r\n"
                       "2 - EMPREGADOR e EMPREGADO deverão tratar-se com urbanidade, respeitando a honra e a "
                       "integridade física de cada um.\r\n\r\n"
                       "3 - Além dos direitos assegurados em lei, o EMPREGADOR pagará pelos serviços prestados, até o "
                       "quinto dia útil do mês subseqüente ao mês trabalhado, a importância abaixo especificada:\r\n\r\n"
                       " R$ 980,00 (Novecentos e Oitenta Reais)\r\n\r\n"
                       "4 - Além dos descontos previstos em lei, o EMPREGADOR poderá descontar as importâncias por "
                       "danos causados pelo EMPREGADO e, ainda, as importâncias relativas a:\r\n\r\n"
                       "Vale-transporte:  6,00% do salário \r\n"
                       "Moradia:  0,00% do salário \r\n\r\n"
                       "5 - O EMPREGADO terá direito a repouso semanal remunerado, que será gozado aos domingos, bem "
                       "como a feriados civis e religiosos, nos termos da Lei 605/49.\r\n\r\n"
                       "6 - O EMPREGADO está ciente de que a jornada de trabalho será de 44 horas semanais. Também "
                       "está ciente que as horas extras (no máximo 2 por dia) serão remuneradas com acréscimo de 50%, "
                       "se realizadas até as 22 horas e acrescidas de mais 20%, se realizadas entre as 22h de um dia e "
                       "as 5h do dia seguinte.\r\n\r\n"
                       "7 - O prazo deste contrato é de 45 dias, com término em 14/04/2024, podendo ser prorrogado por "
                       "até 45 dias. Caso não seja rescindido até essa data, o contrato passa a valer por prazo "
                       "indeterminado.\r\n\r\n"
                       "Estando assim contratados, assinam o presente instrumento, em duas vias.\r\n\r\n\r\n"
                       "Brasília/DF, 1 de Março de 2024");
    EXPECT_EQ(P("pTexto"), esperado);
    EXPECT_EQ(P("pPolegar"), TfdmRave::GetMascaraPolegar());
    // the current salary otherwise
    rave->ContratoTrabalho("7", QString(), false, false, false, false, false, 1);
    EXPECT_TRUE(P("pTexto").contains(QStringLiteral("\r\n\r\nR$ 1.500,00 (Mil e Quinhentos Reais)\r\n\r\n")));
}

TEST_P(Cartas, ContratoSoPDFOuVisualizacaoENadaSemEmpregado)
{
    dm().ComandoExec("update Empregad set Prazo_Contrato = 45, Prazo_Prorrogacao = 45 where Matricula = 7");
    // a PDF asked for: only the PDF, no preview
    const QString nome = Documentos() + QStringLiteral("Contrato_Trabalho_7_JoseSantos.pdf");
    EXPECT_EQ(rave->ContratoTrabalho("7", QString(), false, false, true, true, false, 0), nome);
    EXPECT_TRUE(previstos.isEmpty());
    const QString texto = Texto(nome);
    for (const char *esperado :
         {"CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA - PRORROGAÇÃO", "Maria da Conceição 123.456.789-09",
          "José dos Santos 987.654.321-00 123 - 45 - SP", "1 - O EMPREGADO trabalhará para o EMPREGADOR",
          "Brasília/DF, 1 de Março de 2024", "Polegar direito"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_EQ(kvtest::PaginasPDF(nome), 1);

    // preview only: "OK" and the document shown
    EXPECT_EQ(rave->ContratoTrabalho("7", QString(), false, true, false, true, false, 0), "OK");
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(previstos[0].contains(QStringLiteral("EMPREGADOR")));
    EXPECT_FALSE(previstos[0].contains(QStringLiteral("Polegar direito")));

    // no such employee, or no number at all: nothing, no database error
    for (const char *matricula : {"99", "", "7 or 1=1"})
        EXPECT_EQ(rave->ContratoTrabalho(matricula, QString(), true, false, true, false, false, 0), "") << matricula;
    EXPECT_EQ(QDir(Documentos()).entryList(QDir::Files).size(), 1);
}

// ---- letters on the employee and employer -------------------------------------------------

struct TCasoCarta
{
    const char *nome;
    std::function<QString(TfdmRave &, const QString &matricula, bool pdf)> emite;
    const char *arquivo;
    std::vector<std::pair<const char *, const char *>> parametros;
    bool polegar;
};

const QString LOCAL = QStringLiteral("Brasília/DF, 5 de Março de 2024");

std::vector<TCasoCarta> CasosCartas()
{
    return {
        {"abono",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoAbonoPecuniario(m, LOCAL, QString(), false, pdf, false, false, 1);
         },
         "Solicitacao_Abono_Pecuniario_7_JoseSantos",
         {{"pParagrafo", "Solicito, nos termos do Art. 143 da CLT, a conversão de 1/3 do meu período aquisitivo de "
                         "férias \r\nem abono pecuniário."},
          {"pEmpregado", "José dos Santos"},
          {"pCPF", "CPF: 987.654.321-00"},
          {"pCTPS", "CTPS: 123;45;SP"}},
         true},
        {"demissão com aviso",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.PedidoDemissao(m, "15/10/2024", LOCAL, QString(), true, false, pdf, false, false, 1);
         },
         "Pedido_Demissao_7_JoseSantos",
         {{"pVocativo", "Senhor(a) MARIA DA CONCEIÇÃO:"},
          {"pParagrafo", "Comunico a V.Sa. que, a partir do dia 15/10/2024, fica rescindido o contrato de trabalho "
                         "firmado em \r\n01/03/2024.\r\n\r\nEstou ciente de que V.Sa. poderá descontar o valor do "
                         "Aviso Prévio no ato da rescisão."},
          {"pEmpregado", "José dos Santos"},
          {"pCTPS", "CTPS: 123;45;SP"},
          {"pEmpregador", "Maria da Conceição"},
          {"pCPF", "CPF: 123.456.789-09"}},
         false},
        {"demissão dispensando o aviso",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.PedidoDemissao(m, "15/10/2024", LOCAL, QString(), false, true, pdf, false, false, 1);
         },
         "Pedido_Demissao_7_JoseSantos",
         {{"pParagrafo", "Comunico a V.Sa. que, a partir do dia 15/10/2024, fica rescindido o contrato de trabalho "
                         "firmado em \r\n01/03/2024.\r\n\r\nSolicito que V.Sa. me dispense do pagamento do Aviso "
                         "Prévio."}},
         true},
        {"quitação",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.DeclaracaoQuitacao(m, LOCAL, QString(), false, pdf, false, false, 1);
         },
         "Declaracao_Quitacao_7_JoseSantos",
         {{"pParagrafo", "Declaro, para os devidos fins, que, durante o período de 01/03/2024 a 31/10/2024,\r\nem que "
                         "trabalhei na residência do empregador MARIA DA CONCEIÇÃO, gozei de todos\r\nos repousos "
                         "semanais remunerados.\r\n\r\nOutrossim, declaro que, recebi todos os valores previstos em "
                         "lei."},
          {"pEmpregado", "José dos Santos"},
          {"pCPF", "CPF: 987.654.321-00"},
          {"pCTPS", "CTPS: 123;45;SP"}},
         true},
        {"restituição da CTPS",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.EntregaRestituicaoCTPS("Restituição", m, LOCAL, QString(), false, pdf, false, false, 1);
         },
         "Restituicao_CTPS_7_JoseSantos",
         {{"pTitulo", "COMPROVANTE DE RESTITUIÇÃO DE CTPS"},
          {"pParagrafo", "Recebi de MARIA DA CONCEIÇÃO, a CTPS 123 - 45 - SP, com as\r\ndevidas anotações legais."},
          {"pAutor", "José dos Santos"},
          {"pCPFAutor", "CPF: 987.654.321-00"},
          {"pCTPS", "CTPS: 123 - 45 - SP"}},
         true},
        // the delivery receipt follows a document with a thumb-print box: none here
        {"entrega da CTPS",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.EntregaRestituicaoCTPS("Entrega", m, LOCAL, QString(), false, pdf, false, false, 1);
         },
         "Entrega_CTPS_7_JoseSantos",
         {{"pTitulo", "COMPROVANTE DE ENTREGA DE CTPS"},
          {"pParagrafo", "Declaro haver recebido de JOSÉ DOS SANTOS, a CTPS 123 - 45 - SP,\r\npara fazer as anotações "
                         "determinadas pela legislação em vigor."},
          {"pAutor", "Maria da Conceição"},
          {"pCPFAutor", "CPF: 123.456.789-09"},
          {"pCTPS", ""},
          {"pPolegar", ""}},
         false},
        {"solicitação de vale-transporte",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoDesistenciaValeTransporte("Solicitação", "4", QString(), m, LOCAL, QString(), false,
                                                           pdf, false, false, 1);
         },
         "Solicitacao_ValeTransporte_7_JoseSantos",
         {{"pTitulo", "SOLICITAÇÃO DE VALE-TRANSPORTE"},
          {"pParagrafo",
           "Eu, José dos Santos, tendo interesse em receber Vale-transporte, e estando ciente do percentual máximo de "
           "custeio de 6% (seis por cento), sujeito a desconto no meu salário, nos termos da Lei n. 7.418/85, declaro "
           "que:\r\n\r\na) Necessito de uma quantidade diária de 4 vales-transporte para o deslocamento "
           "residência-trabalho\r\ne vice-versa.\r\n\r\nDeclaro ainda ter total ciência de que:\r\n\r\na) O "
           "Vale-transporte deve ser utilizado efetiva e exclusivamente para o deslocamento residência-trabalho e "
           "vice-versa;\r\nb) O uso indevido do Vale-transporte ou falsidade da presente declaração constitui falta "
           "grave para demissão;\r\nc) Devo informar ao empregador qualquer alteração que ocorra na informação "
           "acima.\r\n\r\nPor ser verdade, firmo a presente declaração."},
          {"pEmpregado", "José dos Santos"},
          {"pCPF", "CPF: 987.654.321-00"},
          {"pCTPS", "CTPS: 123;45;SP"}},
         true},
        {"desistência: transporte próprio",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoDesistenciaValeTransporte("Desistência", QString(), "Transporte", m, LOCAL, QString(),
                                                           false, pdf, false, false, 1);
         },
         "Desistencia_ValeTransporte_7_JoseSantos",
         {{"pTitulo", "DESISTÊNCIA DE VALE-TRANSPORTE"},
          {"pParagrafo",
           "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte em virtude de ter "
           "transporte próprio para o deslocamento da minha residência até o meu local de trabalho, não afetando, "
           "desta forma, o meu salário básico.\r\n\r\nEsta decisão é válida enquanto não necessitar desse recurso "
           "legal.\r\n\r\nA opção, que é por tempo indeterminado e retroativa à data da minha admissão, é a expressão "
           "da minha livre e espontânea vontade."}},
         true},
        {"desistência: dorme no trabalho",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoDesistenciaValeTransporte("Desistência", QString(), "Dorme", m, LOCAL, QString(),
                                                           false, pdf, false, false, 1);
         },
         "Desistencia_ValeTransporte_7_JoseSantos",
         {{"pParagrafo",
           "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte, já que durmo no "
           "meu local de trabalho, não afetando, desta forma, o meu salário básico.\r\n\r\nEsta decisão é válida "
           "enquanto não necessitar desse recurso legal.\r\n\r\nA opção, que é por tempo indeterminado e retroativa à "
           "data da minha admissão, é a expressão da minha livre e espontânea vontade."}},
         true},
        {"desistência: proximidade",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoDesistenciaValeTransporte("Desistência", QString(), "Proximidade", m, LOCAL,
                                                           QString(), false, pdf, false, false, 1);
         },
         "Desistencia_ValeTransporte_7_JoseSantos",
         {{"pParagrafo",
           "Pelo presente instrumento valho-me da opção de renunciar ao sistema de Vale-transporte tendo em vista a "
           "proximidade da minha residência e o meu local de trabalho, não afetando, desta forma, o meu salário "
           "básico.\r\n\r\nEsta decisão é válida enquanto não necessitar desse recurso legal.\r\n\r\nA opção, que é "
           "por tempo indeterminado e retroativa à data da minha admissão, é a expressão da minha livre e espontânea "
           "vontade."}},
         true},
        {"desistência: outro motivo",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.SolicitacaoDesistenciaValeTransporte("Desistência", QString(), "Outro", m, LOCAL, QString(),
                                                           false, pdf, false, false, 1);
         },
         "Desistencia_ValeTransporte_7_JoseSantos",
         {{"pTitulo", "DESISTÊNCIA DE VALE-TRANSPORTE"}, {"pParagrafo", ""}},
         true},
        {"referência",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.CartaReferencia(m, "A quem possa interessar", LOCAL, QString(), pdf, false, false, 1);
         },
         "Carta_Referencia_7_JoseSantos",
         {{"pDestinatario", "A quem possa interessar"},
          {"pParagrafo", "Declaro que JOSÉ DOS SANTOS, portador(a) da CTPS 123 - 45 - SP, trabalhou em minha residência no "
                         "período de 01/03/2024 a 31/10/2024, tendo revelado, durante esse período, bons hábitos e "
                         "boas maneiras no desempenho das funções de Cozinheiro."},
          {"pEmpregador", "Maria da Conceição"},
          {"pCPF", "CPF: 123.456.789-09"}},
         false},
        {"advertência",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.CartaAdvertenciaSuspensao("Advertência", "Atrasos repetidos.", "2", "10/04/2024", m, LOCAL,
                                                QString(), false, pdf, false, false, 1);
         },
         "Carta_Advertencia_7_JoseSantos",
         {{"pTitulo", "CARTA DE ADVERTÊNCIA"},
          {"pParagrafo", "Senhor JOSÉ DOS SANTOS,\r\n\r\n\r\nVimos, pela presente, fazer a advertência descrita "
                         "abaixo:\r\n\r\nAtrasos repetidos.\r\n\r\nEsclarecemos que, caso a falta se repita, "
                         "poderemos aplicar pena de suspensão de 2 dia(s)."},
          {"pEmpregador", "Maria da Conceição"},
          {"pCPF", "CPF: 123.456.789-09"},
          {"pEmpregado", "José dos Santos"},
          {"pCTPS", "CTPS: 123;45;SP"}},
         true},
        {"suspensão",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.CartaAdvertenciaSuspensao("Suspensão", "Atrasos repetidos.", "2", "10/04/2024", m, LOCAL,
                                                QString(), false, pdf, false, false, 1);
         },
         "Carta_Suspensao_Disciplinar_7_JoseSantos",
         {{"pTitulo", "CARTA DE SUSPENSÃO DISCIPLINAR"},
          {"pParagrafo", "Senhor JOSÉ DOS SANTOS,\r\n\r\n\r\nVimos, pela presente, aplicar pena de suspensão "
                         "disciplinar decorrente da falta abaixo descrita:\r\n\r\nAtrasos repetidos.\r\n\r\nInformamos "
                         "que a suspensão será de 2 dia(s), devendo ser cumprida a partir do dia 10/04/2024.\r\n\r\n"
                         "Esclarecemos, ainda, que a reincidência de procedimentos semelhantes poderá configurar justa "
                         "causa para a rescisão do contrato de trabalho."}},
         true},
        {"retorno ao trabalho",
         [](TfdmRave &r, const QString &m, bool pdf) {
             return r.CartaRetornoTrabalho(m, LOCAL, QString(), pdf, false, false, 1);
         },
         "Carta_Convite_Retorno_Trabalho_7_JoseSantos",
         {{"pVocativo", "Senhor José dos Santos,"},
          {"pParagrafo",
           "Em virtude de sua ausência injustificada e continuada ao serviço e considerando que a sua função é de "
           "extrema necessidade em nossa residência e as suas faltas têm provocado tumulto em nossa vida familiar, "
           "vimos, por meio desta, solicitar o seu imediato comparecimento ao trabalho para assumir as suas funções "
           "domésticas, visto que é intolerável a situação criada por V.Sa.\r\n\r\nO não comparecimento significará "
           "abandono de emprego o que, desde já, nos autoriza a contratar outra pessoa para assumir a sua função, "
           "devendo a sua demissão se dar por justa causa.\r\n\r\nEsperando suas providências, subscrevemo-nos."},
          {"pEmpregador", "Maria da Conceição"},
          {"pCPF", "CPF: 123.456.789-09"}},
         false},
    };
}

TEST_P(Cartas, CartasTextosNomesEPolegar)
{
    for (const TCasoCarta &c : CasosCartas()) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.emite(*rave, "7", false), "OK");
        for (const auto &[nome, valor] : c.parametros)
            EXPECT_EQ(P(nome), QString::fromUtf8(valor)) << nome;
        EXPECT_EQ(P("pLocalData"), LOCAL);

        // the PDF under its default name, with the box for the thumb print or without it
        const QString pdf = Documentos() + QLatin1String(c.arquivo) + QStringLiteral(".pdf");
        EXPECT_EQ(c.emite(*rave, "7", true), pdf);
        const QString texto = Texto(pdf);
        EXPECT_EQ(texto.contains(QStringLiteral("Polegar direito")), c.polegar) << texto.toStdString();
        EXPECT_TRUE(texto.contains(LOCAL)) << texto.toStdString();
        EXPECT_EQ(kvtest::PaginasPDF(pdf), 1);

        // a letter for an employee that does not exist: nothing, no file
        QFile::remove(pdf);
        EXPECT_EQ(c.emite(*rave, "99", true), "");
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// A letter or the contract for an employee whose employer row is missing
// says so, and writes no file.
TEST_P(Cartas, CartaSemEmpregadorDizOQueHouve)
{
    dm().ComandoExec("update Empregad set Codigo = 5 where Matricula = 7");
    std::vector<TCasoCarta> casos = CasosCartas();
    casos.push_back({"contrato",
                     [](TfdmRave &r, const QString &m, bool pdf) {
                         return r.ContratoTrabalho(m, QString(), false, false, pdf, false, false, 1);
                     },
                     "Contrato_Trabalho_7_JoseSantos",
                     {},
                     false});
    for (const TCasoCarta &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pdf = Documentos() + QLatin1String(c.arquivo) + QStringLiteral(".pdf");
        QString mensagem;
        try {
            c.emite(*rave, "7", true);
        } catch (const EKelvaran &e) {
            mensagem = e.Mensagem();
        }
        EXPECT_EQ(mensagem, QStringLiteral("O empregador (código 5) do empregado 7 - José dos Santos não está "
                                           "registrado! Documento não emitido."));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_P(Cartas, CartaParaEmpregadaEOutroSexo)
{
    dm().ComandoExec("update Empregad set Sexo = ? where Matricula = 7", {QStringLiteral("Feminino")});
    rave->CartaRetornoTrabalho("7", LOCAL, QString(), false, false, false, 1);
    EXPECT_EQ(P("pVocativo"), "Senhora José dos Santos,");
    rave->CartaAdvertenciaSuspensao("Advertência", "x", "1", "", "7", LOCAL, QString(), true, false, false, false, 1);
    EXPECT_TRUE(P("pParagrafo").startsWith(QStringLiteral("Senhora JOSÉ DOS SANTOS,\r\n\r\n\r\n")));
    dm().ComandoExec("update Empregad set Sexo = null where Matricula = 7");
    rave->CartaRetornoTrabalho("7", LOCAL, QString(), false, false, false, 1);
    EXPECT_EQ(P("pVocativo"), "Senhor(a) José dos Santos,");
}

// The reference letter says only what the register knows: an employee
// without a work booklet, one still employed, one without a function.
TEST_P(Cartas, CartaReferenciaDeixaDeForaOQueNaoSeSabe)
{
    const QString inicio = QStringLiteral("Declaro que JOSÉ DOS SANTOS");
    const QString conduta =
        QStringLiteral(", tendo revelado, durante esse período, bons hábitos e boas maneiras no desempenho ");
    struct Caso
    {
        QVariant ctps, demissao, funcao;
        const char *paragrafo;
    } casos[] = {
        {QStringLiteral("123;45;SP"), QDate(2024, 10, 31), QStringLiteral("Cozinheiro"),
         ", portador(a) da CTPS 123 - 45 - SP, trabalhou em minha residência no período de 01/03/2024 a 31/10/2024"
         "{conduta}das funções de Cozinheiro."},
        {QVariant(), QDate(2024, 10, 31), QStringLiteral("Cozinheiro"),
         ", trabalhou em minha residência no período de 01/03/2024 a 31/10/2024{conduta}das funções de Cozinheiro."},
        {QStringLiteral("   "), QVariant(), QStringLiteral("Cozinheiro"),
         ", trabalha em minha residência desde 01/03/2024{conduta}das funções de Cozinheiro."},
        {QStringLiteral("123;45;SP"), QVariant(), QVariant(),
         ", portador(a) da CTPS 123 - 45 - SP, trabalha em minha residência desde 01/03/2024{conduta}das suas funções."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.paragrafo);
        dm().ComandoExec("update Empregad set CTPS = ?, Dt_Demissao = ?, Funcao = ? where Matricula = 7",
                         {c.ctps, c.demissao, c.funcao});
        rave->CartaReferencia("7", "A quem possa interessar", LOCAL, QString(), false, false, false, 1);
        EXPECT_EQ(P("pParagrafo"),
                  inicio + QString::fromUtf8(c.paragrafo).replace(QStringLiteral("{conduta}"), conduta));
    }

    // typed on its screen and previewed: the letter of an employee still
    // employed, without a work booklet
    dm().ComandoExec("update Empregad set CTPS = null, Dt_Demissao = null, Funcao = ? where Matricula = 7",
                     {QStringLiteral("Cozinheiro")});
    TfdmKelvaran *banco = fdmKelvaran;
    TfdmRave *relatorios = fdmRave;
    fdmKelvaran = &dm();
    fdmRave = rave.get();
    {
        TfPedidoDocumento tela(DefinicaoPedido(QStringLiteral("TfCartaReferencia")), nullptr, &dm());
        tela.show();
        tela.edNumero->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edNumero, QStringLiteral("7"));
        QTest::keyClick(tela.edNumero, Qt::Key_Tab);
        QWidget *destinatario = tela.Campo(QStringLiteral("edDestinatario"));
        ASSERT_TRUE(destinatario);
        QTest::keyClicks(destinatario, QStringLiteral("A quem possa interessar"));
        QTest::keyClick(destinatario, Qt::Key_Tab);
        QTest::mouseClick(tela.btnVisualizar, Qt::LeftButton);
    }
    fdmKelvaran = banco;
    fdmRave = relatorios;
    ASSERT_EQ(previstos.size(), 1);
    const QString texto = kvtest::LinhasSimples(previstos.first()).join(' ');
    EXPECT_TRUE(texto.contains(QStringLiteral("Declaro que JOSÉ DOS SANTOS, trabalha em minha residência desde "
                                              "01/03/2024, tendo revelado")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("CTPS"))) << texto.toStdString();
}

// ---- vacation notice and receipts ------------------------------------------------------------

TEST_P(Cartas, NotificacaoFerias)
{
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2025}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2025, 7, 1)},
            {"Dt_Fim_Ferias", QDate(2025, 7, 30)}, {"Dt_Ini_Aquisic", QDate(2024, 3, 1)},
            {"Dt_Fim_Aquisic", QDate(2025, 2, 28)}, {"Qt_Concedida", 30}});
    const QString nome = Documentos() + QStringLiteral("2025_07_Notificacao_Ferias_7_JoseSantos");
    EXPECT_EQ(rave->NotificacaoFerias("7", "2025", "7", "1", "20/06/2025", QString(), true, true, false, false, 0),
              nome + QStringLiteral(".pdf;") + nome + QStringLiteral(".html"));
    EXPECT_EQ(P("pPeriodoAquisitivo"), "01/03/2024 a 28/02/2025.");
    EXPECT_EQ(P("pRetornoFerias"), "Informo que V.Sa. deverá retornar ao trabalho no dia 31/07/2025.");
    EXPECT_EQ(P("pDtEmissao"), "Emissão: 20/06/2025");
    const QString texto = Texto(nome + QStringLiteral(".pdf"));
    for (const char *esperado :
         {"NOTIFICAÇÃO DE FÉRIAS", "Maria da Conceição 123.456.789-09", "José dos Santos 123 - 45 - SP",
          "Período aquisitivo: 01/03/2024 a 28/02/2025.", "Período de gozo das férias: 01/07/2025 a 30/07/2025.",
          "Informo que V.Sa. deverá retornar ao trabalho no dia 31/07/2025.", "Emissão: 20/06/2025", "Ciente:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // no issue date; another fraction or employee: nothing
    rave->NotificacaoFerias("7", "2025", "7", "1", "", QString(), false, false, false, false, 0);
    EXPECT_EQ(P("pDtEmissao"), "");
    EXPECT_EQ(rave->NotificacaoFerias("7", "2025", "7", "2", "", QString(), true, false, false, false, 0), "");
    EXPECT_EQ(rave->NotificacaoFerias("99", "2025", "7", "1", "", QString(), true, false, false, false, 0), "");
}

TEST_P(Cartas, ReciboValeTransporte)
{
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 3, 5)}, {"Valor", 110.0}, {"Quantidade", 20}});
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 3, 31)}, {"Valor", 55.0}, {"Quantidade", 10}});
    Insere(dm(), "Val_Tran", {{"Matricula", 7}, {"Data", QDate(2024, 4, 1)}, {"Valor", 999.0}, {"Quantidade", 9}});
    const QString extenso = QStringLiteral("Cento e Sessenta e Cinco Reais***");
    struct Caso
    {
        const char *mes;
        int quantidade;
        bool soQuantidade;
        const char *mensagem, *valorQuantidade;
        QString valorExtenso;
        const char *mensagemImpressa;
    } casos[] = {
        {"3", 0, false, "", "Quantidade: 30    Valor: R$ 165,00", extenso,
         "Recebi a quantidade e o valor de vale-transporte acima, relativos ao mês em referência."},
        {"3", -1, false, "", "Valor: R$ 165,00", extenso,
         "Recebi o valor acima descrito, relativo a vale-transporte do mês em referência."},
        {"3", 12, false, "Pago em dinheiro.", "Quantidade: 12    Valor: R$ 165,00", extenso, "Pago em dinheiro."},
        {"3", -1, true, "", "Quantidade: 0", QString(),
         "Recebi a quantidade de vale-transporte acima descrita, relativa ao mês em referência."},
        {"3", 0, true, "", "Quantidade: 0", QString(),
         "Recebi a quantidade de vale-transporte acima descrita, relativa ao mês em referência."},
        // no delivery in the month: the receipt still comes
        {"2", 0, false, "", "Valor: R$ 0,00", QStringLiteral("******"),
         "Recebi o valor acima descrito, relativo a vale-transporte do mês em referência."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + std::to_string(c.quantidade));
        EXPECT_EQ(rave->ReciboValeTransporte("7", "2024", c.mes, "", QString(), QString::fromUtf8(c.mensagem), true,
                                             c.soQuantidade, false, false, false, false, c.quantidade, 1),
                  "OK");
        EXPECT_EQ(P("pValorQuantidade"), QString::fromUtf8(c.valorQuantidade));
        EXPECT_EQ(P("pValorExtenso"), c.valorExtenso);
        EXPECT_EQ(P("pMensagem"), QString::fromUtf8(c.mensagemImpressa));
    }
    const QString nome = Documentos() + QStringLiteral("2024_03_Vale_Transporte_7_JoseSantos.pdf");
    EXPECT_EQ(rave->ReciboValeTransporte("7", "2024", "3", "01/04/2024", QString(), QString(), false, false, true,
                                         false, false, false, 0, 1),
              nome);
    EXPECT_EQ(P("pEmpregador"), "Maria da Conceição");
    EXPECT_EQ(P("pCPF"), "123.456.789-09");
    EXPECT_EQ(P("pCTPS"), "123;45;SP");
    EXPECT_EQ(P("pAno"), "2024");
    EXPECT_EQ(P("pMes"), "Março");
    EXPECT_EQ(P("pEmpregado"), "José dos Santos");
    EXPECT_EQ(P("pDtEmissao"), "Emissão: 01/04/2024");
    const QString texto = Texto(nome);
    for (const char *esperado : {"RECIBO DE VALE-TRANSPORTE", "Março/2024", "Quantidade: 30 Valor: R$ 165,00",
                                 "Cento e Sessenta e Cinco Reais***", "Polegar direito"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // an employee that does not exist: nothing, and no database error
    EXPECT_EQ(rave->ReciboValeTransporte("99", "2024", "3", "", QString(), QString(), true, false, true, false, false,
                                         false, 0, 1),
              "");
    // an employee whose employer is missing still gets the receipt
    kvtest::Empregado(dm(), 8, 5, QDate(2024, 1, 1), 1000);
    EXPECT_EQ(rave->ReciboValeTransporte("8", "2024", "3", "", QString(), QString(), true, false, false, false, false,
                                         false, 0, 1),
              "OK");
    EXPECT_EQ(P("pEmpregador"), "");
}

TEST_P(Cartas, ReciboAdiantamentoDesconto)
{
    Insere(dm(), "Reg_Finc",
           {{"Data", QDate(2024, 3, 5)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "C"},
            {"Descricao", QStringLiteral("Adiantamento salarial")}, {"Valor", 1234.56}});
    Insere(dm(), "Reg_Finc",
           {{"Data", QDate(2024, 3, 5)}, {"Numero", 2}, {"Matricula", 7}, {"Categoria", "D"},
            {"Descricao", QStringLiteral("Quebra de louça")}, {"Valor", 40.0}});
    // the typed date's separators do not make folders
    const QString credito = Documentos() + QStringLiteral("05_03_2024_1_Adiantamento_Desconto_7_JoseSantos.pdf");
    EXPECT_EQ(rave->ReciboAdiantamentoDesconto("7", "05/03/2024", "1", "C", "06/03/2024", QString(), false, true,
                                               false, false, 1),
              credito);
    EXPECT_EQ(P("pTitulo"), "RECIBO DE CRÉDITO");
    EXPECT_EQ(P("pDiscriminacao"), "Discriminação do Crédito");
    EXPECT_EQ(P("pFechamento"), "Recebi o valor acima discriminado, ao qual dou plena quitação.");
    EXPECT_EQ(P("pValorExtenso"), "***Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos***");
    EXPECT_EQ(P("pDtEmissao"), "Emissão: 06/03/2024");
    const QString texto = Texto(credito);
    for (const char *esperado : {"RECIBO DE CRÉDITO R$ 1.234,56", "Discriminação do Crédito",
                                 "05/03/2024 1 Adiantamento salarial 1.234,56", "Polegar direito"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // any other category: the debit receipt
    EXPECT_EQ(rave->ReciboAdiantamentoDesconto("7", "05/03/2024", "2", "D", "", QString(), true, false, false, false,
                                               1),
              "OK");
    EXPECT_EQ(P("pTitulo"), "RECIBO DE DÉBITO");
    EXPECT_EQ(P("pDiscriminacao"), "Discriminação do Débito");
    EXPECT_EQ(P("pFechamento"), "Reconheço o valor do débito acima discriminado e autorizo o desconto.");
    EXPECT_EQ(P("pValorExtenso"), "***Quarenta Reais***");
    // the category is a bound value: a quote in it finds nothing and breaks nothing
    for (const char *categoria : {"X", "C' or 'a'='a", "\"C\""})
        EXPECT_EQ(rave->ReciboAdiantamentoDesconto("7", "05/03/2024", "1", categoria, "", QString(), true, false,
                                                   false, false, 1),
                  "")
            << categoria;
    EXPECT_EQ(rave->ReciboAdiantamentoDesconto("7", "06/03/2024", "1", "C", "", QString(), true, true, false, false, 1),
              "");
}

TEST_P(Cartas, RecibosDigitados)
{
    EXPECT_EQ(rave->ReciboPadrao(165, "Recebi a importância acima mencionada, relativa a vale-transporte.",
                                 "Brasília, DF", "05/03/2024", "José dos Santos", "CTPS: 123;45;SP", QString(),
                                 QString(), "06/03/2024", true, false, false, false, 1),
              "OK");
    EXPECT_EQ(P("pValor"), "R$ 165,00");
    EXPECT_EQ(P("pExtenso"), "(Cento e Sessenta e Cinco Reais).");
    EXPECT_EQ(P("pParagrafo"), "Recebi a importância acima mencionada, relativa a vale-transporte.");
    EXPECT_EQ(P("pLocalData"), "Brasília, DF, 5 de Março de 2024");
    EXPECT_EQ(P("pDtEmissao"), "Emissão: 06/03/2024");
    EXPECT_EQ(P("pEmitente"), "José dos Santos");
    EXPECT_EQ(P("pDocumento1"), "CTPS: 123;45;SP");
    EXPECT_EQ(P("pPolegar"), " ");
    EXPECT_THROW(rave->ReciboPadrao(1, "", "", "31/02/2024", "", "", "", "", "", true, false, false, false, 1),
                 EKelvaran);

    // the name as typed holds separators: the file stays in the documents
    // folder, its name of letters and digits alone
    const QString referente = QStringLiteral("Conserto da cerca\nPintura do portão");
    const QString nome = Documentos() + QStringLiteral("Recibo_tmpjoao.pdf");
    EXPECT_EQ(rave->ReciboGenerico("Pedro Alves", "../../tmp/João", "Brasília/DF", "05/03/2024", QString(), referente,
                                   1234.56, true, false, false, false, 1),
              nome);
    EXPECT_TRUE(QFile::exists(nome));
    EXPECT_EQ(P("pReferenteA"), "Recebi de ../../tmp/João a importância de R$ 1.234,56 (mil duzentos e trinta e "
                                "quatro reais e cinquenta e seis centavos) referente a: \r\n\r\nConserto da cerca\r\n"
                                "Pintura do portão");
    EXPECT_EQ(P("pLocalData"), "Brasília/DF, 5 de Março de 2024");
    EXPECT_EQ(P("pDe"), "Pedro Alves");
    const QString texto = Texto(nome);
    for (const char *esperado : {"RECIBO R$ 1.234,56", "Conserto da cerca", "Pintura do portão", "Pedro Alves"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// ---- eSocial agreements -------------------------------------------------------------------------

const QString ASSINAM = QStringLiteral("E, por estarem de pleno acordo com as condições ora ajustadas, assinam o "
                                       "presente acordo, em duas vias de igual teor e forma.");

struct TCasoAcordo
{
    std::function<QString(TfdmRave &, const QString &matricula, const QString &arquivo, bool pdf)> emite;
    const char *prefixo, *titulo;
    QString texto;
};

std::vector<TCasoAcordo> CasosAcordos()
{
    const QString local = QStringLiteral("Brasília/DF, 5 de Março de 2024");
    return {
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoCompensacaoJornada(m, local, a, pdf, false, false, 1);
         },
         "Acordo_Compensacao_Jornada_", "ACORDO DE COMPENSAÇÃO DE JORNADA",
         QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá trabalhar em regime "
                        "de compensação de jornada, atendidos os seguintes termos: \r\n\r\n1) As primeiras 40 "
                        "(quarenta) horas mensais excedentes ao horário normal de trabalho serão compensadas dentro do "
                        "mês ou pagas como extraordinárias;\r\n\r\n2) O saldo de horas superior a 40 horas mensais será "
                        "compensado de acordo com o prazo estabelecido pelo empregador, observado o prazo limite máximo "
                        "de 1 ano.\r\n\r\n") +
             ASSINAM},
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoProrrogacaoJornada(m, local, a, pdf, false, false, 1);
         },
         "Acordo_Prorrogacao_Jornada_", "ACORDO DE PRORROGAÇÃO DE JORNADA",
         QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado poderá laborar em "
                        "jornada extraordinária, conforme a necessidade de seu empregador, obedecendo ao limite de 2 "
                        "horas diárias. \r\n\r\n") +
             ASSINAM},
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoReducaoIntervalo(m, local, a, pdf, false, false, 1);
         },
         "Acordo_Reducao_Intervalo_", "ACORDO DE REDUÇÃO DE INTERVALO",
         QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado terá reduzido para 30 "
                        "minutos seu intervalo diário para repouso e alimentação, nos termos do artigo 13 da Lei "
                        "Complementar nº 150, de 1º de junho de 2015. \r\n\r\n") +
             ASSINAM},
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoAdocaoJornada1236(m, local, a, pdf, false, false, 1);
         },
         "Acordo_Adocao_Jornada1236_", "ACORDO DE ADOÇÃO DE JORNADA 12x36",
         QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá trabalhar no "
                        "regime de 12 horas trabalhadas e de 36 horas de folga. \r\n\r\nFica acertado, ainda, que a "
                        "adoção da escala acima referida já compensa os repousos semanais e os feriados trabalhados. "
                        "\r\n\r\n") +
             ASSINAM},
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoAcompanhamentoViagem(m, local, "01/04/2024", "10/04/2024", "Rio de Janeiro/RJ", a,
                                                         pdf, false, false, 1);
         },
         "Acordo_Acompanhamento_Viagem_", "ACORDO DE ACOMPANHAMENTO EM VIAGEM",
         QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá acompanhar o "
                        "empregador em viagem ao local de destino acima indicado, no período de 01/04/2024 a "
                        "10/04/2024.\r\n\r\nFica acertado, ainda, que: \r\n\r\n(    ) o empregado irá receber o "
                        "adicional de 25% sobre cada hora efetivamente trabalhada durante a viagem. \r\n\r\n(   ) "
                        "serão creditados ao banco de horas do empregado 25% das horas efetivamente trabalhadas "
                        "durante a viagem, que serão compensadas a critério do empregado. \r\n\r\n") +
             ASSINAM},
        {[local](TfdmRave &r, const QString &m, const QString &a, bool pdf) {
             return r.eSocial_AcordoApuracaoHorasAtraso(m, local, a, pdf, false, false, 1);
         },
         "Acordo_Apuracao_Horas_Atraso_", "ACORDO DE APURAÇÃO DE HORAS DE ATRASO",
         QStringLiteral("Pelo presente acordo, fica acertado que a apuração das horas de atraso do empregado acima "
                        "identificado será realizada no final do mês, de acordo com as anotações da folha de "
                        "ponto.\r\n\r\nSe o saldo de horas resultar negativo, este será descontado por meio de "
                        "movimento financeiro lançado no último dia do mês/ano de referência, sem repercusão no DSR "
                        "(Descanso Semanal Remunerado).\r\n\r\nO empregado poderá compensar eventual atraso no mesmo "
                        "dia ou em outro dia dentro do mês de referência.\r\n\r\nNa apuração do saldo de horas será "
                        "observada a tolerância de 5 minutos, em cada expediente, como determina a legislação.\r\n\r\n"
                        "Se o resultado de horas resultar positivo, estas serão desconsideradas (não serão pagas) por "
                        "se tratar o presente acordo de instrumento de compensação de atrasos eventuais.\r\n\r\n") +
             ASSINAM},
    };
}

TEST_P(Cartas, AcordosTextosENomesDeArquivo)
{
    // a stored name with separators and dots: the file stays in the documents folder
    dm().ComandoExec("update Empregad set Nome = ?, NIT = ? where Matricula = 7",
                     {QStringLiteral("ANA/../MARIA SOUZA"), QStringLiteral("12345678901")});
    for (const TCasoAcordo &c : CasosAcordos()) {
        SCOPED_TRACE(c.prefixo);
        const QString nome = Documentos() + QLatin1String(c.prefixo) + QStringLiteral("7_AnamariaSouza.pdf");
        EXPECT_EQ(c.emite(*rave, "7", QString(), true), nome);
        EXPECT_EQ(P("pTexto"), c.texto);
        EXPECT_EQ(P("pNoEmpregador"), "Maria da Conceição");
        EXPECT_EQ(P("pCpfEmpregador"), "CPF: 123.456.789-09");
        EXPECT_EQ(P("pNoEmpregado"), "ANA/../MARIA SOUZA");
        EXPECT_EQ(P("pMatricula"), "7");
        EXPECT_EQ(P("pNIS"), "1.234.567.890-1");
        EXPECT_EQ(P("pLocalData"), "Brasília/DF, 5 de Março de 2024");
        const QString texto = Texto(nome);
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.titulo))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Brasília/DF, 5 de Março de 2024")));
        EXPECT_EQ(kvtest::PaginasPDF(nome), 1);
        // no employee: "vazio" and nothing written
        EXPECT_EQ(c.emite(*rave, "99", QString(), true), "vazio");
        EXPECT_EQ(c.emite(*rave, "", QString(), true), "vazio");
        // a name given is used as it is
        EXPECT_EQ(c.emite(*rave, "7", Documentos() + "acordo", false), "OK");
    }
    EXPECT_EQ(P("pLocalDestino"), "");
    CasosAcordos()[4].emite(*rave, "7", QString(), false);
    EXPECT_EQ(P("pLocalDestino"), "Rio de Janeiro/RJ");
    EXPECT_EQ(QDir(Documentos()).entryList(QDir::Files).size(), 6);
}

TEST_P(Cartas, AcordoNISEEmpregadorAusente)
{
    auto acordo = [&] { return rave->eSocial_AcordoProrrogacaoJornada("7", "x", QString(), false, false, false, 1); };
    acordo();
    EXPECT_EQ(P("pNIS"), "");
    dm().ComandoExec("update Empregad set PIS_PASEP = ? where Matricula = 7", {QStringLiteral("12345678901")});
    acordo();
    EXPECT_EQ(P("pNIS"), "123.45678.90-1");
    dm().ComandoExec("update Empregad set Codigo = 5 where Matricula = 7");
    EXPECT_EQ(acordo(), "OK");
    EXPECT_EQ(P("pNoEmpregador"), "");
    EXPECT_EQ(P("pCpfEmpregador"), "CPF: ");
}

KV_INSTANCIA_DOIS_MOTORES(Cartas);

} // namespace
