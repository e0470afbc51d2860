#include "uPreferencias.h"
#include "app/uMain.h"
#include "app/uTemas.h"
#include "components/qxComum.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRubricas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

TfPreferencias *fPreferencias = nullptr;

namespace {
const char *PREFERENCES = "Preferences";

// The payslips of the "Rubricas" tab: the section, the name part of the
// boxes, the page caption and the items of each group.
struct TGrupoRubricas
{
    const char *titulo;
    QList<int> itens;
    int largura;
};
struct TContracheque
{
    const char *secao, *nome, *pagina;
    QList<int> titulos;
    QList<TGrupoRubricas> grupos;
};

QList<int> faixa(int de, int ate)
{
    QList<int> r;
    for (int i = de; i <= ate; ++i)
        r << i;
    return r;
}

QList<TContracheque> contracheques()
{
    return {
        {"ContrachequeSalario", "Salario", "Contracheque Salário", {1, 2},
         {{"Rubricas a Crédito", faixa(100, 114), 60},
          {"Rubricas a Débito", faixa(200, 209), 60},
          {"Rubricas Resumo", faixa(901, 903), 20}}},
        {"ContrachequeDecimo", "Decimo", "Contracheque Décimo", {1, 2},
         {{"Rubricas a Crédito", faixa(100, 108), 60},
          {"Rubricas a Débito", faixa(200, 202), 60},
          {"Rubricas Resumo", faixa(901, 903), 20}}},
        {"ContrachequeFerias", "Ferias", "Contracheque Férias", {1, 2},
         {{"Rubricas a Crédito", faixa(100, 109) + faixa(111, 113), 60},
          {"Rubricas a Débito", faixa(200, 202), 60},
          {"Rubricas Resumo", faixa(901, 903), 20}}},
        {"ContrachequeRescisao", "Rescisao", "Contracheque Rescisão", {},
         {{"Rubricas a Crédito 1", faixa(100, 118), 60},
          {"Rubricas a Crédito 2", faixa(119, 137), 60},
          {"Rubricas a Crédito 3", faixa(138, 152), 60},
          {"Rubricas a Débito", faixa(200, 212), 60},
          {"Rubricas Resumo", faixa(901, 903), 20}}},
    };
}

QString umZero(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

QCheckBox *caixa(QWidget *dono, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, dono);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QRadioButton *radio(QWidget *dono, const char *nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, dono);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

QLineEdit *edicao(QWidget *dono, const char *nome)
{
    auto *e = new QLineEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QPushButton *botao(QWidget *dono, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QToolButton *botaoPasta(QWidget *dono, const char *nome)
{
    auto *b = new QToolButton(dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

bool ehInteiro(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,3}$"));
    return re.match(t).hasMatch();
}

// A folder the program can write documents into: created when missing, then
// tried with a temporary file.
bool pastaGravavel(const QString &pasta)
{
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isDir())
        return false;
    QTemporaryFile teste(IncluiBarra(pasta) + QStringLiteral("kvXXXXXX.tmp"));
    return teste.open();
}
} // namespace

QString TfPreferencias::SitePadraoINSS()
{
    return QString::fromLatin1(SITE_INSS);
}
QString TfPreferencias::SitePadraoIRRF()
{
    return QString::fromLatin1(SITE_IRRF);
}
QString TfPreferencias::SitePadraoSF()
{
    return QString::fromLatin1(SITE_SF);
}
QString TfPreferencias::SitePadraoSM()
{
    return QString::fromLatin1(SITE_SM);
}

TfPreferencias::TfPreferencias(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fPreferencias"));
    setWindowTitle(QStringLiteral("Preferências"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    btnSair = botao(this, "btnSair", QStringLiteral("Sair"));
    btnAplicar = botao(this, "btnAplicar", QStringLiteral("Aplicar"));
    topo->addWidget(btnSair);
    topo->addWidget(btnAplicar);
    topo->addStretch();
    l->addLayout(topo);
    pgPreferencias = new QTabWidget(this);
    pgPreferencias->setObjectName(QStringLiteral("pgPreferencias"));
    l->addWidget(pgPreferencias, 1);
    const std::pair<const char *, QString> abas[] = {{"tabAparencia", QStringLiteral("Aparência")},
                                                     {"tabDocumentos", QStringLiteral("Documentos")},
                                                     {"tabOperacional", QStringLiteral("Operacional")},
                                                     {"tabRubricas", QStringLiteral("Rubricas")}};
    QList<QWidget *> paginas;
    for (const auto &[nome, titulo] : abas) {
        auto *p = new QWidget(pgPreferencias);
        p->setObjectName(QString::fromLatin1(nome));
        pgPreferencias->addTab(p, titulo);
        paginas << p;
    }
    MontaAparencia(paginas[0]);
    MontaDocumentos(paginas[1]);
    MontaOperacional(paginas[2]);
    MontaRubricas(paginas[3]);
    resize(720, 580);

    EscolhePasta = [this](const QString &titulo, QString &pasta) {
        TBrowseFolderDialog d(this);
        d.Title = titulo;
        if (!d.Execute())
            return false;
        pasta = d.Path();
        return true;
    };
    connect(btnSair, &QPushButton::clicked, this, &TfPreferencias::btnSairClick);
    connect(btnAplicar, &QPushButton::clicked, this, &TfPreferencias::btnAplicarClick);
    connect(btnPadroesAparencia, &QPushButton::clicked, this, &TfPreferencias::btnPadroesAparenciaClick);
    connect(btnPadroesDocumentos, &QPushButton::clicked, this, &TfPreferencias::btnPadroesDocumentosClick);
    connect(btnPadroesOperacional, &QPushButton::clicked, this, &TfPreferencias::btnPadroesOperacionalClick);
    connect(btnPastaDocs, &QToolButton::clicked, this, &TfPreferencias::btnPastaDocsClick);
    connect(btnPastaBack, &QToolButton::clicked, this, &TfPreferencias::btnPastaBackClick);
    connect(edDiasBackup, &QLineEdit::textChanged, this, &TfPreferencias::edDiasBackupChange);
    connect(edDiasBackup, &QLineEdit::editingFinished, this, &TfPreferencias::edDiasBackupExit);
    edDiasBackup->installEventFilter(this);
    connect(udDiasBackupAcima, &QToolButton::clicked, this, [this] {
        const int n = edDiasBackup->text().toInt();
        if (n < 999)
            edDiasBackup->setText(QString::number(n + 1));
    });
    connect(udDiasBackupAbaixo, &QToolButton::clicked, this, [this] {
        const int n = edDiasBackup->text().toInt();
        if (n > 0)
            edDiasBackup->setText(QString::number(n - 1));
    });
}

TfPreferencias::~TfPreferencias()
{
    if (fPreferencias == this)
        fPreferencias = nullptr;
}

void TfPreferencias::MontaAparencia(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    btnPadroesAparencia = botao(pagina, "btnPadroesAparencia", QStringLiteral("Padrões"));
    auto *gPrincipal = new QGroupBox(QStringLiteral("Janela principal"), pagina);
    auto *lp = new QVBoxLayout(gPrincipal);
    chkMainColor = caixa(gPrincipal, "chkMainColor", QStringLiteral("Cor padrão (azul)"));
    lp->addWidget(chkMainColor);
    auto *gSecundarias = new QGroupBox(QStringLiteral("Janelas secundárias"), pagina);
    auto *ls = new QVBoxLayout(gSecundarias);
    rbTop = radio(gSecundarias, "rbTop", QStringLiteral("Posicionar no topo, ao centro"));
    rbLeftTop = radio(gSecundarias, "rbLeftTop", QStringLiteral("Posicionar no topo, à esquerda"));
    rbNoPosition = radio(gSecundarias, "rbNoPosition", QStringLiteral("Manter a última posição"));
    chkWindowColor = caixa(gSecundarias, "chkWindowColor", QStringLiteral("Cor padrão (cinza)"));
    chkWindowColor->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(rbTop), static_cast<QWidget *>(rbLeftTop),
                       static_cast<QWidget *>(rbNoPosition), static_cast<QWidget *>(chkWindowColor)})
        ls->addWidget(w);
    auto *gTema = new QGroupBox(QStringLiteral("Tema"), pagina);
    auto *lt = new QVBoxLayout(gTema);
    cbTema = new QComboBox(gTema);
    cbTema->setObjectName(QStringLiteral("cbTema"));
    cbTema->addItem(QString::fromLatin1(ESTILO_WINDOWS), QString::fromLatin1(ESTILO_WINDOWS));
    for (const TTema &t : Temas())
        cbTema->addItem(t.Nome, t.Estilo);
    lt->addWidget(cbTema);
    l->addWidget(gPrincipal);
    l->addWidget(gSecundarias);
    l->addWidget(gTema);
    l->addStretch();
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnPadroesAparencia);
    l->addLayout(b);
}

void TfPreferencias::MontaDocumentos(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    btnPadroesDocumentos = botao(pagina, "btnPadroesDocumentos", QStringLiteral("Padrões"));
    auto *gRel = new QGroupBox(QStringLiteral(" Relatórios (documentos) "), pagina);
    auto *lr = new QVBoxLayout(gRel);
    chkSemData = radio(gRel, "chkSemData", QStringLiteral("Não utilizar data de emissão"));
    chkDataSistema = radio(gRel, "chkDataSistema", QStringLiteral("Utilizar data de emissão definida pelo aplicativo"));
    chkDataLivre = radio(gRel, "chkDataLivre", QStringLiteral("Forçar a solicitação da data de emissão"));
    lr->addWidget(chkSemData);
    lr->addWidget(chkDataSistema);
    lr->addWidget(chkDataLivre);
    lr->addWidget(new QLabel(QStringLiteral("Pasta para gravação de documentos"), gRel));
    auto *lPasta = new QHBoxLayout;
    edPastaDocumentos = edicao(gRel, "edPastaDocumentos");
    btnPastaDocs = botaoPasta(gRel, "btnPastaDocs");
    lPasta->addWidget(edPastaDocumentos, 1);
    lPasta->addWidget(btnPastaDocs);
    lr->addLayout(lPasta);
    memPastaDocumentos = new QPlainTextEdit(gRel);
    memPastaDocumentos->setObjectName(QStringLiteral("memPastaDocumentos"));
    memPastaDocumentos->setReadOnly(true);
    memPastaDocumentos->setMaximumHeight(56);
    memPastaDocumentos->setPlainText(
        QStringLiteral("Nesta pasta serão gravados os documentos gerados pelo aplicativo (planilhas, guias, "
                       "contratos etc.), que podem ser consultados pela opção \"Documentos\" da janela principal."));
    lr->addWidget(memPastaDocumentos);
    chkPrinterSetup = caixa(gRel, "chkPrinterSetup", QStringLiteral("Exibir tela de configuração ao solicitar impressão"));
    lr->addWidget(chkPrinterSetup);

    auto *gSites = new QGroupBox(QStringLiteral(" Sites "), pagina);
    auto *fs = new QFormLayout(gSites);
    edSiteINSS = edicao(gSites, "edSiteINSS");
    edSiteIRRF = edicao(gSites, "edSiteIRRF");
    edSiteSF = edicao(gSites, "edSiteSF");
    edSiteSM = edicao(gSites, "edSiteSM");
    fs->addRow(QStringLiteral("Site para obtenção de alíquotas de INSS"), edSiteINSS);
    fs->addRow(QStringLiteral("Site para obtenção de alíquotas de Imposto de Renda"), edSiteIRRF);
    fs->addRow(QStringLiteral("Site para obtenção de valores de Salário-família"), edSiteSF);
    fs->addRow(QStringLiteral("Site para obtenção de valores de Salário Mínimo"), edSiteSM);

    auto *gNet = new QGroupBox(QStringLiteral(" Internet "), pagina);
    auto *fn = new QFormLayout(gNet);
    edSiteDesenvolvedor = edicao(gNet, "edSiteDesenvolvedor");
    edDesabilitarAcesso = new QComboBox(gNet);
    edDesabilitarAcesso->setObjectName(QStringLiteral("edDesabilitarAcesso"));
    edDesabilitarAcesso->addItems({QStringLiteral("N"), QStringLiteral("S")});
    chkVerificarVersao = caixa(gNet, "chkVerificarVersao",
                               QStringLiteral("Verificar atualização de versão ao iniciar o aplicativo"));
    fn->addRow(QStringLiteral("Site do Desenvolvedor"), edSiteDesenvolvedor);
    fn->addRow(QStringLiteral("Desabilitar Acesso"), edDesabilitarAcesso);
    fn->addRow(chkVerificarVersao);

    l->addWidget(gRel);
    l->addWidget(gSites);
    l->addWidget(gNet);
    l->addStretch();
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnPadroesDocumentos);
    l->addLayout(b);
}

void TfPreferencias::MontaOperacional(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    btnPadroesOperacional = botao(pagina, "btnPadroesOperacional", QStringLiteral("Padrões"));
    auto *gProc = new QGroupBox(QStringLiteral("Processamento"), pagina);
    auto *lp = new QVBoxLayout(gProc);
    chkFracionarFerias = caixa(gProc, "chkFracionarFerias", QStringLiteral("Permitir fracionamento de férias"));
    chkMesComercial = caixa(gProc, "chkMesComercial",
                            QStringLiteral("Utilizar divisor 30 dias nas rescisões de contrato de trabalho"));
    chkDivisor30SalarioFamilia =
        caixa(gProc, "chkDivisor30SalarioFamilia",
              QStringLiteral("Utilizar divisor 30 dias no cálculo do salário-família proporcional"));
    lp->addWidget(chkFracionarFerias);
    lp->addWidget(chkMesComercial);
    lp->addWidget(chkDivisor30SalarioFamilia);

    auto *gAvisos = new QGroupBox(QStringLiteral("Avisos"), pagina);
    auto *la = new QVBoxLayout(gAvisos);
    chkAvisarFimLicenca = caixa(gAvisos, "chkAvisarFimLicenca", QStringLiteral("Avisar fim Licença-maternidade"));
    chkAvisarFimAuxilio = caixa(gAvisos, "chkAvisarFimAuxilio", QStringLiteral("Avisar fim Auxílio-doença"));
    la->addWidget(chkAvisarFimLicenca);
    la->addWidget(chkAvisarFimAuxilio);

    auto *gES = new QGroupBox(QStringLiteral("eSocial"), pagina);
    auto *le = new QVBoxLayout(gES);
    chkObservarEsocial = caixa(gES, "chkObservarEsocial",
                               QStringLiteral("Observar eSocial (nota: válido apenas a partir de 01/10/2015)"));
    le->addWidget(chkObservarEsocial);

    auto *gGuias = new QGroupBox(QStringLiteral("Guias"), pagina);
    auto *fg = new QFormLayout(gGuias);
    edVlrMinGPS = edicao(gGuias, "edVlrMinGPS");
    edVlrMinIR = edicao(gGuias, "edVlrMinIR");
    chkGPSCores = caixa(gGuias, "chkGPSCores", QStringLiteral("Utilizar logotipo em cores na GPS"));
    chkDARFCores = caixa(gGuias, "chkDARFCores", QStringLiteral("Utilizar logotipo em cores no DARF"));
    chkDARFEmpregador = caixa(gGuias, "chkDARFEmpregador", QStringLiteral("Utilizar dados do empregador no DARF"));
    fg->addRow(QStringLiteral("Valor mínimo para GPS"), edVlrMinGPS);
    fg->addRow(QStringLiteral("Valor mínimo para IRFF"), edVlrMinIR);
    fg->addRow(chkGPSCores);
    fg->addRow(chkDARFCores);
    fg->addRow(chkDARFEmpregador);

    auto *gBackup = new QGroupBox(QStringLiteral("Backup"), pagina);
    auto *lb = new QVBoxLayout(gBackup);
    auto *lDias = new QHBoxLayout;
    edDiasBackup = edicao(gBackup, "edDiasBackup");
    edDiasBackup->setMaxLength(3);
    edDiasBackup->setValidator(new QIntValidator(0, 999, edDiasBackup));
    edDiasBackup->setMaximumWidth(50);
    udDiasBackupAcima = new QToolButton(gBackup);
    udDiasBackupAcima->setObjectName(QStringLiteral("udDiasBackupAcima"));
    udDiasBackupAcima->setArrowType(Qt::UpArrow);
    udDiasBackupAbaixo = new QToolButton(gBackup);
    udDiasBackupAbaixo->setObjectName(QStringLiteral("udDiasBackupAbaixo"));
    udDiasBackupAbaixo->setArrowType(Qt::DownArrow);
    edProximoBackup = edicao(gBackup, "edProximoBackup");
    edProximoBackup->setReadOnly(true);
    lDias->addWidget(new QLabel(QStringLiteral("Lembrar backup a cada"), gBackup));
    lDias->addWidget(edDiasBackup);
    auto *ud = new QVBoxLayout;
    ud->setSpacing(0);
    ud->addWidget(udDiasBackupAcima);
    ud->addWidget(udDiasBackupAbaixo);
    lDias->addLayout(ud);
    lDias->addWidget(new QLabel(QStringLiteral("dias"), gBackup));
    lDias->addSpacing(16);
    lDias->addWidget(new QLabel(QStringLiteral("Próximo backup"), gBackup));
    lDias->addWidget(edProximoBackup);
    lDias->addStretch();
    lb->addLayout(lDias);
    lb->addWidget(new QLabel(QStringLiteral("Pasta para gravação de backups"), gBackup));
    auto *lPasta = new QHBoxLayout;
    edPastaBackup = edicao(gBackup, "edPastaBackup");
    btnPastaBack = botaoPasta(gBackup, "btnPastaBack");
    lPasta->addWidget(edPastaBackup, 1);
    lPasta->addWidget(btnPastaBack);
    lb->addLayout(lPasta);

    auto *grade = new QGridLayout;
    grade->addWidget(gProc, 0, 0);
    grade->addWidget(gAvisos, 0, 1);
    grade->addWidget(gES, 1, 0);
    grade->addWidget(gGuias, 1, 1);
    l->addLayout(grade);
    l->addWidget(gBackup);
    l->addStretch();
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnPadroesOperacional);
    l->addLayout(b);
}

void TfPreferencias::MontaRubricas(QWidget *pagina)
{
    auto *l = new QVBoxLayout(pagina);
    pgRubricas = new QTabWidget(pagina);
    pgRubricas->setObjectName(QStringLiteral("pgRubricas"));
    l->addWidget(pgRubricas);
    for (const TContracheque &c : contracheques()) {
        const QString secao = QString::fromLatin1(c.secao);
        const QString prefixo = QStringLiteral("edRub") + QString::fromLatin1(c.nome);
        auto novaCaixa = [&](QWidget *dono, int item, int largura) {
            auto *e = new QLineEdit(dono);
            e->setObjectName(prefixo + QString::number(item));
            e->setMaxLength(largura);
            prvRubricas.append({secao, item, e});
            return e;
        };
        auto *pc = new QWidget(pgRubricas);
        pc->setObjectName(QStringLiteral("tabContracheque") + QString::fromLatin1(c.nome));
        pgRubricas->addTab(pc, QString::fromUtf8(c.pagina));
        auto *lc = new QVBoxLayout(pc);
        if (!c.titulos.isEmpty()) {
            auto *gTit = new QGroupBox(QStringLiteral("Títulos"), pc);
            auto *ft = new QFormLayout(gTit);
            for (int item : c.titulos)
                ft->addRow(QString::number(item), novaCaixa(gTit, item, 80));
            lc->addWidget(gTit);
        }
        auto *pg = new QTabWidget(pc);
        pg->setObjectName(QStringLiteral("pgRubricas") + QString::fromLatin1(c.nome));
        lc->addWidget(pg, 1);
        for (const TGrupoRubricas &g : c.grupos) {
            auto *rolagem = new QScrollArea(pg);
            rolagem->setWidgetResizable(true);
            auto *conteudo = new QWidget(rolagem);
            auto *fg = new QFormLayout(conteudo);
            for (int item : g.itens)
                fg->addRow(QString::number(item), novaCaixa(conteudo, item, g.largura));
            rolagem->setWidget(conteudo);
            pg->addTab(rolagem, QString::fromUtf8(g.titulo));
        }
    }
}

QLineEdit *TfPreferencias::EditRubrica(const QString &secao, int item) const
{
    for (const TRubricaEdit &r : prvRubricas)
        if (r.Item == item && r.Secao.compare(secao, Qt::CaseInsensitive) == 0)
            return r.Edit;
    return nullptr;
}

void TfPreferencias::FormCreate()
{
    TfFormPadrao::FormCreate();
    pgPreferencias->setCurrentIndex(0);
    pgRubricas->setCurrentIndex(0);
    for (QTabWidget *t : pgRubricas->findChildren<QTabWidget *>())
        t->setCurrentIndex(0);
}

void TfPreferencias::FormShow()
{
    TfFormPadrao::FormShow();
    prvAplicado = false;
    pgPreferencias->setCurrentIndex(0);
    Preenche();
    GetRubricas();
}

void TfPreferencias::Preenche()
{
    LeConfiguracoes();
    chkMainColor->setChecked(glbMainColor == QLatin1String("Default"));
    chkWindowColor->setChecked(glbWindowColor == QLatin1String("Default"));
    rbTop->setChecked(glbFormPosition == QLatin1String("Top"));
    rbLeftTop->setChecked(glbFormPosition == QLatin1String("LeftTop"));
    rbNoPosition->setChecked(glbFormPosition == QLatin1String("NoPosition"));
    int tema = cbTema->findData(glbTheme);
    if (tema < 0) { // a style this build does not know: kept as it is
        cbTema->addItem(glbTheme, glbTheme);
        tema = cbTema->count() - 1;
    }
    cbTema->setCurrentIndex(tema);

    chkSemData->setChecked(glbReportDate == QLatin1String("1"));
    chkDataSistema->setChecked(glbReportDate == QLatin1String("2"));
    chkDataLivre->setChecked(glbReportDate == QLatin1String("3"));
    edPastaDocumentos->setText(RemoveBarra(glbPastaDocumentos));
    chkPrinterSetup->setChecked(glbPrinterSetup == QLatin1String("1"));
    edSiteINSS->setText(glbSiteINSS);
    edSiteIRRF->setText(glbSiteIRRF);
    edSiteSF->setText(glbSiteSF);
    edSiteSM->setText(glbSiteSM);
    edSiteDesenvolvedor->setText(glbSiteDesenvolvedor);
    const QString desabilitar = glbDesabilitarAcesso.toUpper();
    if (edDesabilitarAcesso->findText(desabilitar) < 0)
        edDesabilitarAcesso->addItem(desabilitar);
    edDesabilitarAcesso->setCurrentIndex(edDesabilitarAcesso->findText(desabilitar));
    chkVerificarVersao->setChecked(glbVerificarVersao == QLatin1String("1"));

    chkFracionarFerias->setChecked(glbFracionarFerias == QLatin1String("1"));
    chkMesComercial->setChecked(glbMesComercial == QLatin1String("1"));
    chkDivisor30SalarioFamilia->setChecked(glbDivisor30SalarioFamilia == QLatin1String("1"));
    chkAvisarFimLicenca->setChecked(glbAvisarFimLicenca == QLatin1String("1"));
    chkAvisarFimAuxilio->setChecked(glbAvisarFimAuxilio == QLatin1String("1"));
    chkObservarEsocial->setChecked(glbObservarESocial == QLatin1String("1"));
    edVlrMinGPS->setText(glbValorGPS);
    edVlrMinIR->setText(glbValorMinimoIR);
    chkGPSCores->setChecked(glbGPSCores == QLatin1String("S"));
    chkDARFCores->setChecked(glbDARFCores == QLatin1String("S"));
    QString darf = QStringLiteral("Empregado");
    LeIni(glbArquivoIni, QString::fromLatin1(PREFERENCES), QStringLiteral("DARF"), QStringLiteral("Empregado"), darf);
    chkDARFEmpregador->setChecked(darf.toUpper() == QLatin1String("EMPREGADOR"));
    edProximoBackup->setText(glbProximoBackup);
    edPastaBackup->setText(RemoveBarra(glbPastaBackup));
    // setting the text runs the change handler, which sets the next date
    edDiasBackup->setText(glbDiasBackup);
    edDiasBackupChange();
}

void TfPreferencias::edDiasBackupChange()
{
    if (prvMudandoDias)
        return;
    prvMudandoDias = true;
    const QString texto = edDiasBackup->text().trimmed();
    if (texto == QLatin1String("0")) {
        glbDiasBackup = QStringLiteral("0");
        glbProximoBackup = QStringLiteral("0");
        edProximoBackup->setText(glbProximoBackup);
    } else if (ehInteiro(texto)) {
        glbDiasBackup = texto;
        glbProximoBackup = QDate::currentDate().addDays(texto.toInt()).toString(QStringLiteral("dd/MM/yyyy"));
        edProximoBackup->setText(glbProximoBackup);
    }
    // anything else waits: an empty box becomes "0" on leaving it, and a
    // text that is not a number is refused when applying
    prvMudandoDias = false;
}

void TfPreferencias::edDiasBackupExit()
{
    if (edDiasBackup->text().trimmed().isEmpty())
        edDiasBackup->setText(QStringLiteral("0"));
}

bool TfPreferencias::eventFilter(QObject *o, QEvent *e)
{
    if (o == edDiasBackup && e->type() == QEvent::FocusOut)
        edDiasBackupExit();
    return TfFormPadrao::eventFilter(o, e);
}

void TfPreferencias::btnPastaDocsClick()
{
    QString pasta = edPastaDocumentos->text();
    if (EscolhePasta && EscolhePasta(QStringLiteral("Selecione a pasta"), pasta) && !pasta.trimmed().isEmpty())
        edPastaDocumentos->setText(RemoveBarra(pasta));
}

void TfPreferencias::btnPastaBackClick()
{
    QString pasta = edPastaBackup->text();
    if (EscolhePasta && EscolhePasta(QStringLiteral("Selecione a pasta"), pasta) && !pasta.trimmed().isEmpty())
        edPastaBackup->setText(RemoveBarra(pasta));
}

void TfPreferencias::btnPadroesAparenciaClick()
{
    rbLeftTop->setChecked(true);
    chkMainColor->setChecked(true);
    chkWindowColor->setChecked(true);
}

void TfPreferencias::btnPadroesDocumentosClick()
{
    chkDataLivre->setChecked(true);
    edPastaDocumentos->setText(RemoveBarra(PastaPrograma() + QStringLiteral("Work/")));
    chkPrinterSetup->setChecked(false);
    edSiteINSS->setText(SitePadraoINSS());
    edSiteIRRF->setText(SitePadraoIRRF());
    edSiteSF->setText(SitePadraoSF());
    edSiteSM->setText(SitePadraoSM());
    edSiteDesenvolvedor->setText(QString::fromLatin1(SITE_DESENVOLVEDOR_PADRAO));
    edDesabilitarAcesso->setCurrentIndex(edDesabilitarAcesso->findText(QStringLiteral("N")));
    chkVerificarVersao->setChecked(true);
}

void TfPreferencias::btnPadroesOperacionalClick()
{
    edDiasBackup->setText(QStringLiteral("10"));
    edPastaBackup->setText(RemoveBarra(PastaPrograma() + QStringLiteral("Backup/")));
    chkGPSCores->setChecked(false);
    chkDARFCores->setChecked(false);
    chkDivisor30SalarioFamilia->setChecked(true);
    chkMesComercial->setChecked(true);
    chkFracionarFerias->setChecked(false);
    chkDARFEmpregador->setChecked(false);
    chkAvisarFimLicenca->setChecked(false);
    chkAvisarFimAuxilio->setChecked(false);
    chkObservarEsocial->setChecked(true);
}

void TfPreferencias::MostraControle(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (p->parentWidget() && p->parentWidget()->parentWidget() == pgPreferencias) {
            pgPreferencias->setCurrentWidget(p);
            break;
        }
    w->setFocus();
}

bool TfPreferencias::ValidaPasta(QLineEdit *ed, const QString &descricao)
{
    const QString pasta = ed->text().trimmed();
    if (pasta.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Informe a pasta para gravação de ") + descricao + '.');
        MostraControle(ed);
        return false;
    }
    if (!pastaGravavel(pasta)) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("A pasta \"") + pasta +
                                                    QStringLiteral("\" não pode ser usada para gravação de ") +
                                                    descricao + QStringLiteral(": ela não pôde ser criada ou não permite gravação."));
        MostraControle(ed);
        return false;
    }
    return true;
}

bool TfPreferencias::Aplica()
{
    qxConcluiEdicao(this);
    edDiasBackupExit();

    // every value is checked before anything is applied
    if (!ValidaPasta(edPastaDocumentos, QStringLiteral("documentos")) ||
        !ValidaPasta(edPastaBackup, QStringLiteral("backups")))
        return false;
    const QString dias = edDiasBackup->text().trimmed();
    if (!ehInteiro(dias)) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Informe o intervalo de backup em dias, com um número inteiro."));
        MostraControle(edDiasBackup);
        return false;
    }
    QString valorGPS, valorIR;
    for (auto [ed, valor, nome] : {std::tuple{edVlrMinGPS, &valorGPS, QStringLiteral("Valor mínimo para GPS")},
                                   std::tuple{edVlrMinIR, &valorIR, QStringLiteral("Valor mínimo para IRFF")}}) {
        if (!EhValorDigitado(ed->text())) {
            ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Informe um valor válido em \"") + nome + "\".");
            MostraControle(ed);
            return false;
        }
        *valor = FormataNumero(ed->text(), 2);
    }

    const QString pr = QString::fromLatin1(PREFERENCES);
    glbMainColor = chkMainColor->isChecked() ? QStringLiteral("Default") : QStringLiteral("UnDefault");
    GravaIni(glbArquivoIni, pr, QStringLiteral("MainColor"), glbMainColor);
    glbWindowColor = chkWindowColor->isChecked() ? QStringLiteral("Default") : QStringLiteral("UnDefault");
    QString posicao;
    if (rbTop->isChecked())
        posicao = QStringLiteral("Top");
    else if (rbLeftTop->isChecked())
        posicao = QStringLiteral("LeftTop");
    else if (rbNoPosition->isChecked())
        posicao = QStringLiteral("NoPosition");
    if (!posicao.isEmpty()) {
        GravaIni(glbArquivoIni, pr, QStringLiteral("FormPosition"), posicao);
        glbFormPosition = posicao;
    }
    glbTheme = cbTema->currentData().toString();

    if (chkSemData->isChecked())
        glbReportDate = QStringLiteral("1");
    else if (chkDataSistema->isChecked())
        glbReportDate = QStringLiteral("2");
    else if (chkDataLivre->isChecked())
        glbReportDate = QStringLiteral("3");
    glbPastaDocumentos = IncluiBarra(edPastaDocumentos->text().trimmed());
    glbPrinterSetup = umZero(chkPrinterSetup->isChecked());
    glbSiteINSS = edSiteINSS->text();
    glbSiteIRRF = edSiteIRRF->text();
    glbSiteSF = edSiteSF->text();
    glbSiteSM = edSiteSM->text();
    glbSiteDesenvolvedor = edSiteDesenvolvedor->text();
    glbDesabilitarAcesso = edDesabilitarAcesso->currentText().toUpper();
    glbVerificarVersao = umZero(chkVerificarVersao->isChecked());

    glbFracionarFerias = umZero(chkFracionarFerias->isChecked());
    glbMesComercial = umZero(chkMesComercial->isChecked());
    glbDivisor30SalarioFamilia = umZero(chkDivisor30SalarioFamilia->isChecked());
    glbAvisarFimLicenca = umZero(chkAvisarFimLicenca->isChecked());
    glbAvisarFimAuxilio = umZero(chkAvisarFimAuxilio->isChecked());
    glbObservarESocial = umZero(chkObservarEsocial->isChecked());
    glbValorGPS = valorGPS;
    glbValorMinimoIR = valorIR;
    edVlrMinGPS->setText(valorGPS);
    edVlrMinIR->setText(valorIR);
    glbGPSCores = chkGPSCores->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    glbDARFCores = chkDARFCores->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    glbDiasBackup = dias;
    if (glbDiasBackup == QLatin1String("0"))
        glbProximoBackup = QStringLiteral("0");
    glbPastaBackup = IncluiBarra(edPastaBackup->text().trimmed());

    GravaIni(glbArquivoIni, pr, QStringLiteral("DARF"),
             chkDARFEmpregador->isChecked() ? QStringLiteral("Empregador") : QStringLiteral("Empregado"));
    SetRubricas();
    if (QString falha; !GravaConfiguracoes(&falha))
        ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Não foi possível gravar o arquivo de configuração ") +
                                                  glbArquivoIni + QStringLiteral(": ") + falha);
    if (fMain)
        fMain->AjustaPreferencias();
    return true;
}

void TfPreferencias::GetRubricas()
{
    for (const TRubricaEdit &r : prvRubricas)
        r.Edit->setText(RecuperaDescricaoRubrica(r.Secao, r.Item));
}

void TfPreferencias::SetRubricas()
{
    for (const TRubricaEdit &r : prvRubricas)
        GravaDescricaoRubrica(r.Secao, r.Item, r.Edit->text());
}

void TfPreferencias::btnAplicarClick()
{
    Aplica();
}

void TfPreferencias::btnSairClick()
{
    Fechar();
}

void TfPreferencias::FormClose()
{
    TfFormPadrao::FormClose();
}

void TfPreferencias::closeEvent(QCloseEvent *e)
{
    // closing applies; a refused value keeps the screen open
    if (!prvAplicado) {
        if (!Aplica()) {
            e->ignore();
            return;
        }
        prvAplicado = true;
    }
    TfFormPadrao::closeEvent(e);
}

void TfPreferencias::reject()
{
    if (!prvAplicado) {
        if (!Aplica())
            return;
        prvAplicado = true;
    }
    TfFormPadrao::reject();
}
