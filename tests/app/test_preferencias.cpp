// The preferences screen and the raw settings editor: values applied reach
// "Kelvaran.ini" and come back at the next start, the "Padrões" buttons, the
// backup reminder date, refused folders and intervals, payslip texts, and
// values holding "=" kept whole by the raw editor.
#include "app/uConfig.h"
#include "app/uPreferencias.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "rules/uRubricas.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QStringList mensagens;
void registraMensagens()
{
    mensagens.clear();
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
}

// A program folder of its own, with its folders and the settings read.
struct Ambiente
{
    Ambiente()
    {
        CriaPastas();
        LeConfiguracoes();
        registraMensagens();
    }
    ~Ambiente() { DefineRespondedorMensagem({}); }
    QString ini(const QString &secao, const QString &chave) const
    {
        return TIniFile(glbArquivoIni).ReadString(secao, chave, QStringLiteral("<ausente>"));
    }
    kvtest::PastaProgramaTemporaria pasta;
};

template <typename T> T *filho(QWidget &w, const char *nome)
{
    T *c = w.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

void clica(QWidget &w, const char *nome)
{
    QTest::mouseClick(filho<QAbstractButton>(w, nome), Qt::LeftButton);
}

QString hojeMais(int dias)
{
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

TEST(Preferencias, AppliedValuesReachTheFileAndSurviveARestart)
{
    Ambiente amb;
    const QString docs = amb.pasta.caminho() + QStringLiteral("Documentos");
    {
        TfPreferencias tela;
        tela.show();
        filho<QRadioButton>(tela, "rbTop")->setChecked(true);
        filho<QCheckBox>(tela, "chkMainColor")->setChecked(false);
        filho<QCheckBox>(tela, "chkFracionarFerias")->setChecked(false);
        filho<QCheckBox>(tela, "chkDARFEmpregador")->setChecked(true);
        filho<QRadioButton>(tela, "chkSemData")->setChecked(true);
        filho<QLineEdit>(tela, "edVlrMinGPS")->setText(QStringLiteral("12,5"));
        filho<QLineEdit>(tela, "edPastaDocumentos")->setText(docs);
        auto *tema = filho<QComboBox>(tela, "cbTema");
        tema->setCurrentIndex(tema->findText(QStringLiteral("Café")));
        clica(tela, "btnAplicar");
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        // applied without closing
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(filho<QLineEdit>(tela, "edVlrMinGPS")->text(), QStringLiteral("12,50"));
    }
    EXPECT_EQ(amb.ini("Preferences", "FormPosition"), QStringLiteral("Top"));
    EXPECT_EQ(amb.ini("Preferences", "MainColor"), QStringLiteral("UnDefault"));
    EXPECT_EQ(amb.ini("Preferences", "FracionarFerias"), QStringLiteral("0"));
    EXPECT_EQ(amb.ini("Preferences", "ReportDate"), QStringLiteral("1"));
    EXPECT_EQ(amb.ini("Preferences", "ValorGPS"), QStringLiteral("12,50"));
    EXPECT_EQ(amb.ini("Preferences", "DARF"), QStringLiteral("Empregador"));
    EXPECT_EQ(amb.ini("Preferences", "Theme"), QStringLiteral("Smokey Quartz Kamri"));
    EXPECT_EQ(amb.ini("Preferences", "PastaDocumentos"), docs + '/');

    // a restart: every value comes back from the file
    glbFormPosition = glbFracionarFerias = glbValorGPS = glbPastaDocumentos = QString();
    CriaPastas();
    LeConfiguracoes();
    EXPECT_EQ(glbFormPosition, QStringLiteral("Top"));
    EXPECT_EQ(glbFracionarFerias, QStringLiteral("0"));
    EXPECT_EQ(glbValorGPS, QStringLiteral("12,50"));
    EXPECT_EQ(glbPastaDocumentos, docs + '/');
    TfPreferencias outra;
    outra.show();
    EXPECT_TRUE(filho<QRadioButton>(outra, "rbTop")->isChecked());
    EXPECT_FALSE(filho<QCheckBox>(outra, "chkMainColor")->isChecked());
    EXPECT_FALSE(filho<QCheckBox>(outra, "chkFracionarFerias")->isChecked());
    EXPECT_TRUE(filho<QCheckBox>(outra, "chkDARFEmpregador")->isChecked());
    EXPECT_EQ(filho<QComboBox>(outra, "cbTema")->currentText(), QStringLiteral("Café"));
    EXPECT_EQ(filho<QLineEdit>(outra, "edPastaDocumentos")->text(), docs);
}

TEST(Preferencias, DefaultButtonsRestoreTheBuiltInValues)
{
    Ambiente amb;
    // what a fresh settings file gives for the addresses
    const QString siteINSS = glbSiteINSS, siteIRRF = glbSiteIRRF, siteSF = glbSiteSF, siteSM = glbSiteSM;
    {
        TIniFile ini(glbArquivoIni);
        const std::pair<const char *, const char *> valores[] = {
            {"FormPosition", "NoPosition"}, {"MainColor", "UnDefault"}, {"WindowColor", "UnDefault"},
            {"ReportDate", "1"}, {"PrinterSetup", "1"}, {"DiasBackup", "3"}, {"GPS Cores", "S"},
            {"DARF Cores", "S"}, {"Divisor30SalarioFamilia", "0"}, {"MesComercial", "0"}, {"FracionarFerias", "1"},
            {"DARF", "Empregador"}, {"AvisarFimLicenca", "1"}, {"AvisarFimAuxilio", "1"},
            {"Observar eSocial", "0"}, {"ValorGPS", "33,00"}, {"PastaBackup", "/tmp"}, {"PastaDocumentos", "/tmp"}};
        for (const auto &[k, v] : valores)
            ini.WriteString("Preferences", k, v);
        ini.WriteString("Sites", "SiteINSS", "http://outro");
        ini.WriteString("Sites", "SiteSM", "http://outro");
        ini.WriteString("Internet", "Site Desenvolvedor", "outro.com");
        ini.WriteString("Internet", "Desabilitar Acesso", "S");
        ini.WriteString("Internet", "VerificarVersao", "0");
        ASSERT_TRUE(ini.UpdateFile());
    }
    TfPreferencias tela;
    tela.show();
    EXPECT_TRUE(filho<QCheckBox>(tela, "chkFracionarFerias")->isChecked());
    clica(tela, "btnPadroesAparencia");
    clica(tela, "btnPadroesDocumentos");
    clica(tela, "btnPadroesOperacional");
    // nothing is applied before "Aplicar"
    EXPECT_EQ(amb.ini("Preferences", "FormPosition"), QStringLiteral("NoPosition"));
    EXPECT_FALSE(filho<QCheckBox>(tela, "chkFracionarFerias")->isChecked());
    EXPECT_EQ(filho<QLineEdit>(tela, "edProximoBackup")->text(), hojeMais(10));
    clica(tela, "btnAplicar");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    const QString raiz = amb.pasta.caminho();
    const std::pair<const char *, QString> esperado[] = {
        {"FormPosition", "LeftTop"}, {"MainColor", "Default"}, {"WindowColor", "Default"},
        {"ReportDate", "3"}, {"PrinterSetup", "0"}, {"PastaDocumentos", raiz + "Work/"},
        {"DiasBackup", "10"}, {"ProximoBackup", hojeMais(10)}, {"PastaBackup", raiz + "Backup/"},
        {"GPS Cores", "N"}, {"DARF Cores", "N"}, {"Divisor30SalarioFamilia", "1"}, {"MesComercial", "1"},
        {"FracionarFerias", "0"}, {"DARF", "Empregado"}, {"AvisarFimLicenca", "0"}, {"AvisarFimAuxilio", "0"},
        {"Observar eSocial", "1"},
        {"ValorGPS", "33,00"}, // the minimum values are left alone
    };
    for (const auto &[chave, valor] : esperado)
        EXPECT_EQ(amb.ini("Preferences", chave), valor) << chave;
    EXPECT_EQ(amb.ini("Sites", "SiteINSS"), siteINSS);
    EXPECT_EQ(amb.ini("Sites", "SiteIRRF"), siteIRRF);
    EXPECT_EQ(amb.ini("Sites", "SiteSF"), siteSF);
    EXPECT_EQ(amb.ini("Sites", "SiteSM"), siteSM);
    EXPECT_EQ(amb.ini("Internet", "Site Desenvolvedor"), QString::fromLatin1(SITE_DESENVOLVEDOR_PADRAO));
    EXPECT_EQ(amb.ini("Internet", "Desabilitar Acesso"), QStringLiteral("N"));
    EXPECT_EQ(amb.ini("Internet", "VerificarVersao"), QStringLiteral("1"));
}

TEST(Preferencias, BackupIntervalSetsTheNextDateAndClosingStoresIt)
{
    Ambiente amb;
    GravaIni(glbArquivoIni, "Preferences", "DiasBackup", "7");
    {
        TfPreferencias tela;
        tela.show();
        EXPECT_EQ(filho<QLineEdit>(tela, "edProximoBackup")->text(), hojeMais(7));
        clica(tela, "btnSair");
        EXPECT_FALSE(tela.isVisible());
    }
    EXPECT_EQ(amb.ini("Preferences", "ProximoBackup"), hojeMais(7));

    TfPreferencias tela;
    tela.show();
    auto *dias = filho<QLineEdit>(tela, "edDiasBackup");
    dias->selectAll();
    QTest::keyClicks(dias, QStringLiteral("0"));
    EXPECT_EQ(filho<QLineEdit>(tela, "edProximoBackup")->text(), QStringLiteral("0"));
    // letters cannot be typed into the box
    QTest::keyClicks(dias, QStringLiteral("x"));
    EXPECT_EQ(dias->text(), QStringLiteral("0"));
    tela.close();
    EXPECT_EQ(amb.ini("Preferences", "DiasBackup"), QStringLiteral("0"));
    EXPECT_EQ(amb.ini("Preferences", "ProximoBackup"), QStringLiteral("0"));
}

TEST(Preferencias, CancelledFolderPickerKeepsTheFolder)
{
    Ambiente amb;
    TfPreferencias tela;
    tela.show();
    const QString antes = filho<QLineEdit>(tela, "edPastaBackup")->text();
    ASSERT_FALSE(antes.isEmpty());
    tela.EscolhePasta = [](const QString &, QString &pasta) {
        pasta.clear(); // a picker that leaves its output empty
        return false;
    };
    clica(tela, "btnPastaBack");
    clica(tela, "btnPastaDocs");
    EXPECT_EQ(filho<QLineEdit>(tela, "edPastaBackup")->text(), antes);
    EXPECT_FALSE(filho<QLineEdit>(tela, "edPastaDocumentos")->text().isEmpty());

    const QString escolhida = amb.pasta.caminho() + QStringLiteral("Copias");
    tela.EscolhePasta = [&](const QString &titulo, QString &pasta) {
        EXPECT_EQ(titulo, QStringLiteral("Selecione a pasta"));
        pasta = escolhida + '/';
        return true;
    };
    clica(tela, "btnPastaBack");
    EXPECT_EQ(filho<QLineEdit>(tela, "edPastaBackup")->text(), escolhida);
}

TEST(Preferencias, RefusedValuesApplyNothingAndKeepTheScreenOpen)
{
    struct Caso
    {
        const char *controle;
        QString texto;
        const char *mensagem;
    };
    Ambiente amb;
    kvtest::gravaArquivo(amb.pasta.caminho() + "arquivo", "x");
    const Caso casos[] = {
        {"edPastaDocumentos", QStringLiteral("  "), "Informe a pasta para gravação de documentos."},
        {"edPastaBackup", QString(), "Informe a pasta para gravação de backups."},
        // a folder below a plain file can be neither created nor written
        {"edPastaBackup", amb.pasta.caminho() + "arquivo/sub", "não pode ser usada para gravação de backups"},
        {"edDiasBackup", QStringLiteral("1a"), "intervalo de backup"},
        {"edVlrMinIR", QStringLiteral("dez"), "Valor mínimo para IRFF"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        GravaIni(glbArquivoIni, "Preferences", "FormPosition", "LeftTop");
        TfPreferencias tela;
        tela.show();
        filho<QRadioButton>(tela, "rbTop")->setChecked(true);
        filho<QLineEdit>(tela, c.controle)->setText(c.texto);
        mensagens.clear();
        clica(tela, "btnAplicar");
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].contains(QString::fromUtf8(c.mensagem))) << mensagens[0].toStdString();
        EXPECT_EQ(amb.ini("Preferences", "FormPosition"), QStringLiteral("LeftTop"));
        // closing applies too: the refusal keeps the screen open
        mensagens.clear();
        tela.close();
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(mensagens.size(), 1);
        EXPECT_EQ(amb.ini("Preferences", "FormPosition"), QStringLiteral("LeftTop"));
    }
}

TEST(Preferencias, PayslipTextsAreStoredUnderTheirSectionAndItem)
{
    Ambiente amb;
    TfPreferencias tela;
    tela.show();
    // every summary box of every payslip, and the termination credits of the third page
    for (const char *secao : {"ContrachequeSalario", "ContrachequeDecimo", "ContrachequeFerias", "ContrachequeRescisao"})
        for (int item : {901, 902, 903})
            ASSERT_NE(tela.EditRubrica(secao, item), nullptr) << secao << item;
    EXPECT_EQ(tela.EditRubrica("ContrachequeFerias", 110), nullptr);
    EXPECT_EQ(tela.EditRubrica("ContrachequeRescisao", 1), nullptr);
    ASSERT_NE(tela.EditRubrica("ContrachequeRescisao", 152), nullptr);
    EXPECT_EQ(tela.findChild<QLineEdit *>("edRubRescisao152"), tela.EditRubrica("ContrachequeRescisao", 152));

    QLineEdit *liquido = tela.EditRubrica("ContrachequeFerias", 903);
    EXPECT_EQ(liquido->text(), RecuperaDescricaoRubrica("ContrachequeFerias", 903));
    EXPECT_EQ(liquido->maxLength(), 20);
    liquido->setText(QStringLiteral("Líquido das Férias"));
    tela.EditRubrica("ContrachequeSalario", 100)->setText(QStringLiteral("Salário do Mês"));
    clica(tela, "btnAplicar");
    EXPECT_EQ(amb.ini("ContrachequeFerias", "903"), QStringLiteral("Líquido das Férias"));
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeFerias", 903), QStringLiteral("Líquido das Férias"));
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 100), QStringLiteral("Salário do Mês"));
    // an emptied box brings the built-in text back
    tela.EditRubrica("ContrachequeSalario", 100)->clear();
    clica(tela, "btnAplicar");
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 100), QStringLiteral("Salário"));
}

// The message of a command refused while web access is disabled sends the
// user to the tab and group that hold "Desabilitar Acesso" and names a value
// the box offers (the rate editors named a tab "Operacional" and an option to
// untick, neither of them there).
TEST(Preferencias, InternetDisabledMessageNamesWhereTheSettingIs)
{
    Ambiente amb;
    TfPreferencias tela;
    tela.show();
    auto *caixa = filho<QComboBox>(tela, "edDesabilitarAcesso");
    ASSERT_TRUE(caixa);
    QWidget *aba = nullptr;
    for (int i = 0; i < tela.pgPreferencias->count(); ++i)
        if (tela.pgPreferencias->widget(i)->isAncestorOf(caixa))
            aba = tela.pgPreferencias->widget(i);
    ASSERT_TRUE(aba);
    auto *grupo = qobject_cast<QGroupBox *>(caixa->parentWidget());
    ASSERT_TRUE(grupo);
    const QString texto = TextoAcessoInternetDesabilitado();
    EXPECT_TRUE(texto.contains(QStringLiteral("Na aba “") + tela.pgPreferencias->tabText(tela.pgPreferencias->indexOf(aba)) +
                               QStringLiteral("”")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("“") + grupo->title().trimmed() + QStringLiteral("”"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("“Desabilitar Acesso” para N.")));
    EXPECT_GE(caixa->findText(QStringLiteral("N")), 0);
}

TEST(ConfigEditor, ValuesHoldingEqualsAreShownAndSavedWhole)
{
    Ambiente amb;
    {
        TIniFile ini(glbArquivoIni);
        ini.WriteString("Sites", "SiteINSS", "https://exemplo.gov.br/tabela?ano=2024&tipo=a");
        ini.WriteString("Sites", "SiteSM", "https://exemplo.com/sm");
        ASSERT_TRUE(ini.UpdateFile());
    }
    {
        QFile f(glbArquivoIni);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[Vazia]\n");
    }
    GravaIni(glbArquivoIni, "Preferences", "FormPosition", "LeftTop");
    QPointer<TfConfig> tela = new TfConfig;
    tela->show();
    auto *secoes = filho<QListWidget>(*tela, "listSecoes");
    auto *chaves = filho<QListWidget>(*tela, "listChaves");
    auto *valor = filho<QLineEdit>(*tela, "edValor");
    EXPECT_EQ(filho<QLabel>(*tela, "lbArquivo")->text(), glbArquivoIni);

    auto escolheSecao = [&](const QString &s) {
        const auto itens = secoes->findItems(s, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << s.toStdString();
        secoes->setCurrentItem(itens[0]);
    };
    auto escolheChave = [&](const QString &k) {
        for (int i = 0; i < chaves->count(); ++i)
            if (chaves->item(i)->text().startsWith(k + '='))
                chaves->setCurrentRow(i);
    };
    escolheSecao("Sites");
    escolheChave("SiteINSS");
    EXPECT_EQ(filho<QLineEdit>(*tela, "edChave")->text(), QStringLiteral("SiteINSS"));
    EXPECT_EQ(valor->text(), QStringLiteral("https://exemplo.gov.br/tabela?ano=2024&tipo=a"));
    // saving as shown keeps the value whole
    clica(*tela, "btnSalvar");
    EXPECT_EQ(amb.ini("Sites", "SiteINSS"), QStringLiteral("https://exemplo.gov.br/tabela?ano=2024&tipo=a"));
    valor->setText(QStringLiteral("https://outro.gov.br/?a=1&b=2=3"));
    clica(*tela, "btnSalvar");
    EXPECT_EQ(amb.ini("Sites", "SiteINSS"), QStringLiteral("https://outro.gov.br/?a=1&b=2=3"));
    EXPECT_EQ(amb.ini("Sites", "SiteSM"), QStringLiteral("https://exemplo.com/sm"));

    // a saved change takes effect at once
    escolheSecao("Preferences");
    escolheChave("FormPosition");
    valor->setText(QStringLiteral("Top"));
    clica(*tela, "btnSalvar");
    EXPECT_EQ(glbFormPosition, QStringLiteral("Top"));

    // a section with no keys leaves both boxes empty
    escolheSecao("Vazia");
    EXPECT_EQ(chaves->count(), 0);
    EXPECT_TRUE(filho<QLineEdit>(*tela, "edChave")->text().isEmpty());
    EXPECT_TRUE(valor->text().isEmpty());
    clica(*tela, "btnSair");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
}

TEST(ConfigEditor, ServerPasswordIsMaskedAndKeptUnlessRetyped)
{
    Ambiente amb;
    GravaIni(glbArquivoIni, "CurrentVersion", "Password", "segredo=123");
    GravaIni(glbArquivoIni, "CurrentVersion", "AppVersion", "7.8.3.0");
    QPointer<TfConfig> tela = new TfConfig;
    tela->show();
    auto *secoes = filho<QListWidget>(*tela, "listSecoes");
    auto *chaves = filho<QListWidget>(*tela, "listChaves");
    auto *valor = filho<QLineEdit>(*tela, "edValor");
    const auto itens = secoes->findItems(QStringLiteral("CurrentVersion"), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    secoes->setCurrentItem(itens[0]);
    int linhaSenha = -1;
    for (int i = 0; i < chaves->count(); ++i) {
        EXPECT_FALSE(chaves->item(i)->text().contains(QStringLiteral("segredo"))) << i;
        if (chaves->item(i)->text().startsWith(QStringLiteral("Password=")))
            linhaSenha = i;
    }
    ASSERT_GE(linhaSenha, 0);
    chaves->setCurrentRow(linhaSenha);
    EXPECT_EQ(filho<QLineEdit>(*tela, "edChave")->text(), QStringLiteral("Password"));
    EXPECT_FALSE(valor->text().contains(QStringLiteral("segredo")));
    EXPECT_EQ(valor->echoMode(), QLineEdit::Password);

    // saved untouched: the stored password stays
    clica(*tela, "btnSalvar");
    EXPECT_EQ(amb.ini("CurrentVersion", "Password"), QStringLiteral("segredo=123"));
    // a password typed by the user is stored, and still not shown
    chaves->setCurrentRow(linhaSenha);
    valor->selectAll();
    QTest::keyClicks(valor, QStringLiteral("nova"));
    clica(*tela, "btnSalvar");
    EXPECT_EQ(amb.ini("CurrentVersion", "Password"), QStringLiteral("nova"));
    for (int i = 0; i < chaves->count(); ++i)
        EXPECT_FALSE(chaves->item(i)->text().contains(QStringLiteral("nova"))) << i;
    EXPECT_EQ(QFile::permissions(glbArquivoIni) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // another key is shown in clear again
    for (int i = 0; i < chaves->count(); ++i)
        if (chaves->item(i)->text().startsWith(QStringLiteral("AppVersion=")))
            chaves->setCurrentRow(i);
    EXPECT_EQ(valor->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(valor->text(), QStringLiteral("7.8.3.0"));
    tela->close();
    delete tela.data();
}
