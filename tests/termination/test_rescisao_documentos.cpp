// The documents of the termination screen and its option defaults,
// offscreen on both engines: which documents a termination date asks for
// and in which order, a document that fails is said and the next goes on,
// the preview report before any preview, and the option boxes' handlers.
#include "tests/reports/relatoriosTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uPesquisaLista.h"
#include "reports/udmRave.h"
#include "termination/uProcessarRescisao.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

class DocumentosRescisao : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        prvBancoAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
        kvtest::Empregador(dm(), 1, QString());
        kvtest::Empregado(dm(), 1, 1, QDate(2012, 3, 1), 2000);
        ASSERT_TRUE(documentos.isValid());
        prvPastaDocumentos = glbPastaDocumentos;
        glbPastaDocumentos = documentos.path() + QLatin1Char('/');
        tela = new TfProcessarRescisao;
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela));
    }
    void TearDown() override
    {
        // deleted while shown, with the focus in one of its boxes (as when the
        // program ends with the screen open)
        delete tela.data();
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel()) {
            fdmKelvaran = prvBancoAnterior;
            glbPastaDocumentos = prvPastaDocumentos;
        }
        TesteDoisMotores::TearDown();
    }
    static QString indisponivel(const char *documento)
    {
        return QStringLiteral("O documento \"") + QString::fromUtf8(documento) +
               QStringLiteral("\" ainda não está disponível nesta versão.");
    }

    // The stored termination of employee 1.
    void rescisao(const QDate &data, double impostoRenda = 0)
    {
        dm().ComandoExec("delete from Rescisao");
        kvtest::Insere(dm(), "Rescisao",
                       {{"Matricula", 1}, {"Motivo", "02 Despedida sem justa causa, pelo empregador"},
                        {"Dt_Rescisao", data}, {"Vlr_Salario", 1000.0}, {"Dias_Rescisao", 15},
                        {"Vlr_13Sal", 500.0}, {"Vlr_Fer_Pro", 800.0}, {"Vlr_Ad_Fer_Pro", 266.67},
                        {"INSS_Emp_Inden", 75.0}, {"Imposto_Renda", impostoRenda}});
    }
    QString arquivo(const QString &nome) const { return documentos.path() + QLatin1Char('/') + nome; }

    QPointer<TfProcessarRescisao> tela;
    QStringList mensagens;
    QTemporaryDir documentos;

private:
    TfdmKelvaran *prvBancoAnterior = nullptr;
    QString prvPastaDocumentos;
};

TEST_P(DocumentosRescisao, DocumentosPelaDataDaRescisao)
{
    tela->edMatricula->setText(QStringLiteral("1"));
    tela->edMatriculaExit();
    // the service time the screen shows once the dates are in (the term reads it)
    tela->edTempoServico->setText(QStringLiteral("500"));
    for (QCheckBox *c : {tela->chkGerarTermoRescisao, tela->chkGerarRecibo, tela->chkGPS, tela->chkDARF})
        c->setChecked(true);
    const QString nome = QStringLiteral("1_Empregado1");
    struct TCaso
    {
        const char *data;
        bool termo, html;
        QStringList arquivos, falhas;
        double impostoRenda = 48.5;
    };
    const TCaso casos[] = {
        // before the eSocial: term, receipt, GPS and DARF, each by its box
        {"30/09/2015", true, false,
         {arquivo("Termo_Rescisao_" + nome + ".pdf"), arquivo("Recibo_Rescisao_" + nome + ".pdf"),
          arquivo("2015_09_GPS_Rescisao_" + nome + ".pdf"), arquivo("2015_09_DARF_" + nome + ".pdf")},
         {}},
        // HTML chosen: every document in HTML only
        {"30/09/2015", true, true,
         {arquivo("Termo_Rescisao_" + nome + ".html"), arquivo("Recibo_Rescisao_" + nome + ".html"),
          arquivo("2015_09_GPS_Rescisao_" + nome + ".html"), arquivo("2015_09_DARF_" + nome + ".html")},
         {}},
        // no income tax: no DARF of nothing
        {"30/09/2015", true, false,
         {arquivo("Termo_Rescisao_" + nome + ".pdf"), arquivo("Recibo_Rescisao_" + nome + ".pdf"),
          arquivo("2015_09_GPS_Rescisao_" + nome + ".pdf")},
         {},
         0},
        // from 01/10/2015 the eSocial mirrors, whatever the receipt, GPS and
        // DARF boxes say; the severance items only from 08/03/2016 (before,
        // the mirror answers "vazio", which is no file)
        {"01/10/2015", true, false,
         {arquivo("Termo_Rescisao_" + nome + ".pdf"), arquivo("2015_10_Espelho_DAE_Rescisao_" + nome + ".pdf"),
          arquivo("2015_10_Espelho_DAE_GuiaRescisoria_" + nome + ".pdf")},
         {}},
        {"01/10/2015", false, false,
         {arquivo("2015_10_Espelho_DAE_Rescisao_" + nome + ".pdf"),
          arquivo("2015_10_Espelho_DAE_GuiaRescisoria_" + nome + ".pdf")},
         {}},
        {"08/03/2016", false, false,
         {arquivo("2016_03_Espelho_DAE_Rescisao_" + nome + ".pdf"),
          arquivo("Espelho_Verbas_Rescisorias_" + nome + ".pdf"),
          arquivo("2016_03_Espelho_DAE_GuiaRescisoria_" + nome + ".pdf")},
         {}},
        // HTML chosen: the mirrors always as PDF, and as HTML too
        {"08/03/2016", false, true,
         {arquivo("2016_03_Espelho_DAE_Rescisao_" + nome + ".pdf"),
          arquivo("2016_03_Espelho_DAE_Rescisao_" + nome + ".html"),
          arquivo("Espelho_Verbas_Rescisorias_" + nome + ".pdf"),
          arquivo("Espelho_Verbas_Rescisorias_" + nome + ".html"),
          arquivo("2016_03_Espelho_DAE_GuiaRescisoria_" + nome + ".pdf"),
          arquivo("2016_03_Espelho_DAE_GuiaRescisoria_" + nome + ".html")},
         {}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.data) + (c.termo ? " com termo" : " sem termo") + (c.html ? " html" : ""));
        const QDate data = QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy"));
        rescisao(data, c.impostoRenda);
        tela->chkGerarTermoRescisao->setChecked(c.termo);
        tela->chkHTML->setChecked(c.html);
        tela->chkPDF->setChecked(!c.html);
        tela->edDtRescisao->setText(QString::fromLatin1(c.data));
        tela->listDocumentos->clear();
        // a document that fails undoes nothing and stops nothing: every one is tried
        const QStringList falhas = tela->GeraDocumentosRescisao();
        EXPECT_EQ(falhas, c.falhas);
        if (!c.falhas.isEmpty()) {
            EXPECT_EQ(tela->lbAtencao->text(), c.falhas.join(QLatin1Char('\n')));
        }
        QStringList listados;
        for (int i = 0; i < tela->listDocumentos->count(); ++i)
            listados << tela->listDocumentos->item(i)->text();
        EXPECT_EQ(listados, c.arquivos);
        for (const QString &a : c.arquivos)
            EXPECT_TRUE(QFileInfo(a).size() > 0) << a.toStdString();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    }
    // what the processing says of the receipt, GPS and DARF ticked: nothing
    // before 10/2015, where each gives its document; from it, why none is
    // produced, naming only the boxes ticked
    const QString desde = QStringLiteral("Desde 10/2015 (eSocial, LC 150/2015) ");
    const QString semRecibo = QStringLiteral("o recibo não é gerado: as verbas constam do termo de rescisão.");
    const struct
    {
        const char *data;
        bool recibo, gps, darf;
        QString dito;
    } ditos[] = {
        {"30/09/2015", true, true, true, {}},
        {"01/10/2015", true, true, true, desde + "o DAE substitui a GPS e o DARF, e " + semRecibo},
        {"15/01/2027", false, true, true, desde + "o DAE substitui a GPS e o DARF."},
        {"15/01/2027", false, true, false, desde + "o DAE substitui a GPS."},
        {"15/01/2027", false, false, true, desde + "o DAE substitui o DARF."},
        {"15/01/2027", true, false, false, desde + semRecibo},
        {"15/01/2027", false, false, false, {}},
    };
    for (const auto &d : ditos) {
        SCOPED_TRACE(std::string(d.data) + (d.recibo ? " recibo" : "") + (d.gps ? " gps" : "") + (d.darf ? " darf" : ""));
        tela->edDtRescisao->setText(QString::fromLatin1(d.data));
        tela->chkGerarRecibo->setChecked(d.recibo);
        tela->chkGPS->setChecked(d.gps);
        tela->chkDARF->setChecked(d.darf);
        EXPECT_EQ(tela->DocumentosSubstituidosPeloDAE(), d.dito);
    }

    // without the boxes nothing is produced before the eSocial
    for (QCheckBox *c : {tela->chkGerarTermoRescisao, tela->chkGerarRecibo, tela->chkGPS, tela->chkDARF})
        c->setChecked(false);
    tela->edDtRescisao->setText(QStringLiteral("30/09/2015"));
    tela->listDocumentos->clear();
    EXPECT_TRUE(tela->GeraDocumentosRescisao().isEmpty());
    EXPECT_EQ(tela->listDocumentos->count(), 0);
    // a term with nothing stored: no document and no failure
    dm().ComandoExec("delete from Rescisao");
    tela->chkGerarTermoRescisao->setChecked(true);
    EXPECT_TRUE(tela->GeraDocumentosRescisao().isEmpty());
    EXPECT_EQ(tela->listDocumentos->count(), 0);
}

TEST_P(DocumentosRescisao, TermoEReciboDaRescisaoGravada)
{
    rescisao(QDate(2015, 9, 30));
    TfdmRave rave;
    rave.SetDataModule(&dm());
    struct TCaso
    {
        const char *nome;
        bool homologacao, recibo, semPolegar;
        QStringList presentes, ausentes;
    };
    const TCaso casos[] = {
        {"termo", false, false, true,
         {QString::fromUtf8("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"),
          QString::fromUtf8("TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"), "Empregado 1", "Empregador 1",
          QString::fromUtf8("Despedida sem justa causa, pelo empregador"),
          QString::fromUtf8("Saldo Salários Mês Rescisão (15 dias) 1.000,00"),
          QString::fromUtf8("Décimo Terceiro Proporcional 500,00"), QString::fromUtf8("Férias Proporcionais 800,00"),
          QString::fromUtf8("Terço Constitucional sobre Férias Proporcionais 266,67"),
          QString::fromUtf8("Contribuição para o INSS sobre Salários e Aviso Prévio 75,00"), "2.566,67", "75,00",
          "2.491,67"},
         {QString::fromUtf8("HOMOLOGAÇÃO"), QString::fromUtf8("Imposto de Renda")}},
        {"homologação", true, false, true,
         {QString::fromUtf8("TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"), "Entidade Sindical",
          "Assistente"},
         {}},
        {"recibo com polegar", false, true, false,
         {QString::fromUtf8("RECIBO DE QUITAÇÃO DE VERBAS RESCISÓRIAS"), QString::fromUtf8("Emissão: 05/10/2015"),
          "Polegar direito", "R$ 2.491,67"},
         {}},
        {"recibo sem polegar", false, true, true, {"Assinatura do Trabalhador"}, {"Polegar direito"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString base = arquivo(QString::fromUtf8(c.nome));
        const QString r = c.recibo ? rave.ReciboRescisao("1", base, "05/10/2015", c.semPolegar, true, false, false,
                                                         false, 0)
                                   : rave.TermoRescisao("1", "1310", base, QString(), QString(), c.homologacao,
                                                        true, false, false, false, 0);
        ASSERT_EQ(r, base + ".pdf");
        const QString texto = kvtest::LinhasSimples(kvtest::TextoPDF(r)).join('\n');
        for (const QString &p : c.presentes)
            EXPECT_TRUE(texto.contains(p)) << p.toStdString() << "\n" << texto.toStdString();
        for (const QString &a : c.ausentes)
            EXPECT_FALSE(texto.contains(a)) << a.toStdString();
    }
}

TEST_P(DocumentosRescisao, RelatorioDaVisaoPrevia)
{
    tela->btnGerarRelatorio->click();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Visão Prévia vazia!")});

    // the report of a preview: its lines under the heading, written to the documents folder
    mensagens.clear();
    tela->edMatricula->setText(QStringLiteral("1"));
    tela->edMatriculaExit();
    tela->edDtRescisao->setText(QStringLiteral("30/09/2015"));
    for (const QStringList &l : {QStringList{QString::fromUtf8("Saldo Salários Mês Rescisão (15 dias)"),
                                             "          1.000,00", "              0,00", "S", "S", "S"},
                                 QStringList{QString::fromUtf8("Total Créditos"), "          1.000,00",
                                             "              0,00", "-", "-", "-"}})
        new QTreeWidgetItem(tela->listContracheque, l);
    tela->btnGerarRelatorio->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    const QString pdf = arquivo("Visao_Previa_Rescisao_1_Empregado1.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texto = kvtest::LinhasSimples(kvtest::TextoPDF(pdf)).join('\n');
    for (const char *p : {"VISÃO PRÉVIA - RESCISÃO DO CONTRATO DE TRABALHO", "Empregado 1", "01/03/2012",
                          "30/09/2015", "Saldo Salários Mês Rescisão (15 dias) 1.000,00 0,00 S S S",
                          "Total Créditos 1.000,00 0,00 - - -"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(p))) << p << "\n" << texto.toStdString();
    // nothing is listed among the documents of the termination
    EXPECT_EQ(tela->listDocumentos->count(), 0);
    // a contract without a trial period prints no trial end (it printed the
    // admission under "Fim Experiência"); one with it prints its end
    EXPECT_FALSE(texto.contains(QString::fromUtf8("Fim Experiência"))) << texto.toStdString();
    dm().ComandoExec("update Empregad set Prazo_Contrato = 45 where Matricula = 1");
    tela->edMatriculaExit();
    tela->edDtRescisao->setText(QStringLiteral("30/09/2015"));
    new QTreeWidgetItem(tela->listContracheque, {QString::fromUtf8("Total Créditos"), "1.000,00", "0,00", "-", "-", "-"});
    tela->btnGerarRelatorio->click();
    const QString comPrazo = kvtest::LinhasSimples(kvtest::TextoPDF(pdf)).join('\n');
    EXPECT_TRUE(comPrazo.contains(QString::fromUtf8("Fim Experiência"))) << comPrazo.toStdString();
    EXPECT_TRUE(comPrazo.contains(QStringLiteral("14/04/2012"))) << comPrazo.toStdString();
}

TEST_P(DocumentosRescisao, CaixasDeFeriasVencidasEDobras)
{
    // unticking due vacation unticks double pay and the vacation balance
    tela->chkCalcularFeriasVencidas->click();
    EXPECT_FALSE(tela->chkCalcularFeriasVencidas->isChecked());
    EXPECT_FALSE(tela->chkCalcularDobrasFerias->isChecked());
    EXPECT_FALSE(tela->chkCalcularSaldosFerias->isChecked());
    // ticking it again zeroes both counts and ticks neither back
    tela->edQtFeriasVencidas->setText(QStringLiteral("2"));
    tela->edQtDobrasFerias->setText(QStringLiteral("1"));
    tela->chkCalcularFeriasVencidas->click();
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("0"));
    EXPECT_FALSE(tela->chkCalcularDobrasFerias->isChecked());
    EXPECT_FALSE(tela->chkCalcularSaldosFerias->isChecked());
    // ticking double pay zeroes its count only
    tela->edQtFeriasVencidas->setText(QStringLiteral("2"));
    tela->edQtDobrasFerias->setText(QStringLiteral("1"));
    tela->chkCalcularDobrasFerias->click();
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("2"));
}

TEST_P(DocumentosRescisao, OpcoesPadrao)
{
    struct TCaixa
    {
        QCheckBox *caixa;
        bool padrao;
    };
    const TCaixa caixas[] = {
        {tela->chkIndenizarContrato, true},
        {tela->chkCargaHorariaPadrao, false},
        {tela->chkCalcularAdicionalNoturno, true},
        {tela->chkCalcularFeriasVencidas, true},
        {tela->chkCalcularDobrasFerias, true},
        {tela->chkCalcularFeriasProporcionais, true},
        {tela->chkCalcularFeriasAntecipadas, true},
        {tela->chkCalcularSaldosFerias, true},
        {tela->chkCalcularMediasHorasFeriasVencidas, true},
        {tela->chkDispensarAvisoPrevio, false},
        {tela->chkNaoTributarAvisoIndenizado, true},
        {tela->chkNaoTributarAvisoIndenizadoDecimo, false},
        {tela->chkPermitirAvisoMotivo14ou49, false},
        {tela->chkGerarRecibo, false},
        {tela->chkSemPolegar, true},
        {tela->chkDARF, true},
        {tela->chkGerarTermoRescisao, true},
        {tela->chkGerarTermoHomologacao, false},
        {tela->chkCalcularVTSemConsiderarFaltas, false},
        {tela->chkNaoProcessarBancoHoras, false},
    };
    {
        // everything the other way round first (the handlers may not undo it)
        const QSignalBlocker b1(tela->chkCalcularFeriasVencidas), b2(tela->chkCalcularDobrasFerias);
        for (const TCaixa &c : caixas)
            c.caixa->setChecked(!c.padrao);
    }
    tela->chkGPS->setChecked(false);
    tela->chkHTML->setChecked(true);
    tela->chkPDF->setChecked(false);
    tela->edReposicaoVaga->setCurrentText(QStringLiteral("N"));
    tela->edQtFeriasVencidas->setText(QStringLiteral("3"));
    tela->edQtDobrasFerias->setText(QStringLiteral("2"));

    tela->btnOpcoesPadrao->click();
    for (const TCaixa &c : caixas)
        EXPECT_EQ(c.caixa->isChecked(), c.padrao) << c.caixa->objectName().toStdString();
    EXPECT_FALSE(tela->chkGPS->isChecked()); // the GPS box is left as it was
    EXPECT_TRUE(tela->chkPDF->isChecked());
    EXPECT_FALSE(tela->chkHTML->isChecked());
    EXPECT_EQ(tela->edReposicaoVaga->currentText(), QStringLiteral("S"));
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("0"));
}

KV_INSTANCIA_DOIS_MOTORES(DocumentosRescisao);

} // namespace
