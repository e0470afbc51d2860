#include "payroll/uProcessarDecimo.h"
#include "data/kvConsulta.h"
#include "screens/kvBarraComandos.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxAndamento.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvSql.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/kvDocumentosExecucao.h"
#include "reports/udmRave.h"
#include "reports/kvResumoESocial.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasReprocessamento.h"
#include "screens/uListaContracheque.h"
#include "screens/uMensagemRecibo.h"
#include "screens/uTelaParametros.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfProcessarDecimo *fProcessarDecimo = nullptr;

namespace
{

const QString SECAO = QString::fromLatin1(SECAO_PAGAMENTO_DECIMO);
const QString TITULO = QStringLiteral("Pagamento de Décimo Terceiro Salário");
// How often a collective run lets its window paint while a batch works, in ms.
constexpr int INTERVALO_PINTURA_MS = 50;

QString LeOpcao(const QString &chave, const QString &padrao)
{
    QString valor;
    LeIni(glbArquivoIni, SECAO, chave, padrao, valor);
    return valor;
}

void GravaOpcao(const QString &chave, bool marcado)
{
    GravaIni(glbArquivoIni, SECAO, chave, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

QCheckBox *caixa(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

TqxRadio *radio(QWidget *pai, const char *nome, const QString &texto)
{
    auto *r = new TqxRadio(pai);
    r->setObjectName(QLatin1String(nome));
    r->SetCaption(texto);
    const QFontMetrics fm(r->font());
    r->setMinimumSize(fm.horizontalAdvance(texto) + 24, qMax(19, fm.height() + 4));
    return r;
}

QLabel *valorInformacao(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(FormataValorDecimo(0).trimmed(), pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

TfProcessarDecimo::TfProcessarDecimo(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fProcessarDecimo"));
    setWindowTitle(TITULO);
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 230;

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 0, 6, 6);

    // ---- menu and tool bar ----
    MainMenu = kvbarra::BarraMenu(this);
    mnuDecimo = kvbarra::Menu(MainMenu, "mnuDecimo", QStringLiteral("&Décimo Terceiro Salário"));
    auto item = [this](const char *nome, const QString &texto) {
        return kvbarra::Item(mnuDecimo, nome, texto);
    };
    mnuSelecionarEmpregado = item("mnuSelecionarEmpregado", QStringLiteral("Selecionar &Empregado"));
    mnuCalcularPrevia = item("mnuCalcularPrevia", QStringLiteral("&Calcular Prévia"));
    mnuProcessarDecimo = item("mnuProcessarDecimo", QStringLiteral("&Processar Décimo Terceiro"));
    mnuLimparTela = item("mnuLimparTela", QStringLiteral("&Limpar Tela"));
    mnuVerHistorico = item("mnuVerHistorico", QStringLiteral("&Ver Histórico Décimo Terceiro"));
    mnuAliquotasIR = item("mnuAliquotasIR", QStringLiteral("Registrar Alíquotas IR"));
    mnuAliquotasINSS = item("mnuAliquotasINSS", QStringLiteral("Registrar Alíquotas INSS"));
    mnuDecimo->addSeparator();
    // Alt+F4 is shown beside the item; bound here it would clash with the
    // main window's own Alt+F4, and neither would work
    mnuSair = item("mnuSair", QStringLiteral("&Sair\tAlt+F4"));
    l->setMenuBar(MainMenu);

    ToolBar = kvbarra::BarraFerramentas(this);
    auto botao = [this](const char *nome, const QString &dica, QStyle::StandardPixmap icone) {
        return kvbarra::Botao(ToolBar, nome, dica, icone);
    };
    btnSelecionarEmpregado = botao("btnSelecionarEmpregado", QStringLiteral("Selecionar empregado"),
                                   QStyle::SP_FileDialogContentsView);
    btnPrevia = botao("btnPrevia", QStringLiteral("Obter Visão Prévia"), QStyle::SP_FileDialogDetailedView);
    btnProcessar =
        botao("btnProcessar", QStringLiteral("Processar décimo terceiro salário"), QStyle::SP_MediaPlay);
    btnLimpar = botao("btnLimpar", QStringLiteral("Limpar tela"), QStyle::SP_DialogResetButton);
    btnHistorico = botao("btnHistorico", QStringLiteral("Ver histórico décimo terceiro salário"),
                         QStyle::SP_FileDialogInfoView);
    // the three rate-table editors share one picture, as in the main menu
    btnAliquotasIR =
        botao("btnAliquotasIR", QStringLiteral("Registrar alíquotas IR"), QStyle::SP_FileDialogListView);
    btnAliquotasINSS =
        botao("btnAliquotasINSS", QStringLiteral("Registrar Alíquotas INSS"), QStyle::SP_FileDialogListView);
    btnSalariosMinimos = botao("btnSalariosMinimos", QStringLiteral("Registrar Salários Minimos Regionais"),
                               QStyle::SP_FileDialogListView);
    ToolBar->addSeparator();
    btnSair = botao("btnSair", QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    l->addWidget(ToolBar);

    // ---- header ----
    auto *cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    cabecalho->setFrameShape(QFrame::StyledPanel);
    auto *lc = new QHBoxLayout(cabecalho);
    lblNome = new QLabel(QStringLiteral("Nome:"), cabecalho);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblDatas = new QLabel(QStringLiteral("Admissão:"), cabecalho);
    lblDatas->setObjectName(QStringLiteral("lblDatas"));
    lblSalario = new QLabel(QStringLiteral("Salário:"), cabecalho);
    lblSalario->setObjectName(QStringLiteral("lblSalario"));
    QFont negrito = lblNome->font();
    negrito.setBold(true);
    for (QLabel *r : {lblNome, lblDatas, lblSalario})
        r->setFont(negrito);
    lc->addWidget(lblNome, 3);
    lc->addWidget(lblDatas, 3);
    lc->addWidget(lblSalario, 2);
    l->addWidget(cabecalho);

    auto *corpo = new QHBoxLayout;
    l->addLayout(corpo, 1);

    // ---- input panel ----
    auto *entrada = new QFrame(this);
    entrada->setObjectName(QStringLiteral("pnlEntrada"));
    entrada->setFrameShape(QFrame::StyledPanel);
    auto *le = new QVBoxLayout(entrada);
    le->setSpacing(3);
    le->setContentsMargins(8, 6, 8, 6);
    auto *grade = new QGridLayout;
    edMatricula = new TqxEditButton(entrada);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(110);
    edAno = new TqxEdit(entrada);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->setMaximumWidth(60);
    edMes = new TqxEdit(entrada);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetEditType(etInteger);
    edMes->setMaximumWidth(40);
    auto *rotMatricula = new QLabel(QStringLiteral("Matrícula"), entrada);
    rotMatricula->setBuddy(edMatricula);
    grade->addWidget(rotMatricula, 0, 0);
    grade->addWidget(edMatricula, 0, 1, 1, 4, Qt::AlignLeft);
    grade->addWidget(new QLabel(QStringLiteral("Ano"), entrada), 1, 0);
    auto *anoMes = new QHBoxLayout;
    anoMes->setSpacing(2);
    anoMes->addWidget(edAno);
    anoMes->addWidget(kvbarra::Setas(entrada, "udAno", edAno, 1, 9999, 12, true));
    anoMes->addSpacing(10);
    anoMes->addWidget(new QLabel(QStringLiteral("Mês"), entrada));
    anoMes->addWidget(edMes);
    anoMes->addWidget(kvbarra::Setas(entrada, "udMes", edMes, 1, 12, 12, true));
    anoMes->addStretch();
    grade->addLayout(anoMes, 1, 1, 1, 4);
    le->addLayout(grade);

    auto *parcelas = new QGroupBox(entrada);
    parcelas->setObjectName(QStringLiteral("grpParcela"));
    auto *lp = new QVBoxLayout(parcelas);
    lp->setContentsMargins(6, 4, 6, 4);
    chkPrimeiraParcela = radio(parcelas, "chkPrimeiraParcela", QStringLiteral("Primeira Parcela"));
    chkSegundaParcela =
        radio(parcelas, "chkSegundaParcela", QStringLiteral("Segunda Parcela (ou Parcela Integral)"));
    lp->addWidget(chkPrimeiraParcela);
    lp->addWidget(chkSegundaParcela);
    le->addWidget(parcelas);

    chkContrachequeGeral = caixa(entrada, "chkContrachequeGeral", QStringLiteral("Gerar contracheque Geral"));
    chkContrachequeRecibo =
        caixa(entrada, "chkContrachequeRecibo", QStringLiteral("Gerar contracheque/recibo"));
    chkGPS = caixa(entrada, "chkGPS", QStringLiteral("Gerar GPS"));
    chkDARF = caixa(entrada, "chkDARF", QStringLiteral("Gerar DARF"));
    chkSemPolegar = caixa(entrada, "chkSemPolegar", QStringLiteral("Sem polegar"));
    chkMensagem = caixa(entrada, "chkMensagem", QStringLiteral("Inserir mensagem"));
    cbEmpregadoCorrente =
        caixa(entrada, "cbEmpregadoCorrente", QStringLiteral("Processar somente o empregado selecionado"));
    chkReporINSS = caixa(entrada, "chkReporINSS", QStringLiteral("Repor contribuição INSS"));
    chkPisoSalarial = caixa(entrada, "chkPisoSalarial", QStringLiteral("Observar piso salarial"));
    for (QCheckBox *c : {chkContrachequeGeral, chkContrachequeRecibo, chkGPS, chkDARF, chkSemPolegar,
                         chkMensagem, cbEmpregadoCorrente, chkReporINSS, chkPisoSalarial})
        le->addWidget(c);
    cbEmpregadoCorrente->setChecked(true);
    chkReporINSS->setEnabled(false);
    chkPisoSalarial->setEnabled(false);

    auto *formatos = new QGroupBox(entrada);
    formatos->setObjectName(QStringLiteral("grpFormato"));
    auto *lf = new QHBoxLayout(formatos);
    lf->setContentsMargins(6, 4, 6, 4);
    chkPDF = radio(formatos, "chkPDF", QStringLiteral(" Formato PDF"));
    chkHTML = radio(formatos, "chkHTML", QStringLiteral(" Formato HTML"));
    lf->addWidget(chkPDF);
    lf->addWidget(chkHTML);
    lf->addStretch();
    le->addWidget(formatos);

    auto *emissao = new QHBoxLayout;
    auto *rotEmissao = new QLabel(QStringLiteral("Data Emissão Documentos"), entrada);
    edDtEmissao = new TqxEditButton(entrada);
    edDtEmissao->setObjectName(QStringLiteral("edDtEmissao"));
    edDtEmissao->SetEditType(etDate);
    edDtEmissao->SetControlType(ctCalendar);
    edDtEmissao->setMaximumWidth(120);
    rotEmissao->setBuddy(edDtEmissao);
    emissao->addWidget(rotEmissao);
    emissao->addWidget(edDtEmissao);
    le->addLayout(emissao);
    btnOpcoesPadrao = new QPushButton(QStringLiteral("Opções-padrão"), entrada);
    btnOpcoesPadrao->setObjectName(QStringLiteral("btnOpcoesPadrao"));
    btnOpcoesPadrao->setAutoDefault(false);
    le->addWidget(btnOpcoesPadrao, 0, Qt::AlignLeft);
    le->addStretch();
    corpo->addWidget(entrada);

    // ---- pages ----
    pcDecimo = new QTabWidget(this);
    pcDecimo->setObjectName(QStringLiteral("PageControl"));
    tabPrevia = new QWidget(pcDecimo);
    tabPrevia->setObjectName(QStringLiteral("tabPrevia"));
    auto *lpv = new QVBoxLayout(tabPrevia);
    listContracheque = CriaListaContracheque(tabPrevia, 180);
    lpv->addWidget(listContracheque, 1);

    auto *informacoes = new QHBoxLayout;
    auto *grpGerais = new QGroupBox(QStringLiteral(" Informações Gerais "), tabPrevia);
    grpGerais->setObjectName(QStringLiteral("grpInformacoesGerais"));
    auto *lg = new QGridLayout(grpGerais);
    lbAliqINSSEmpregado = valorInformacao(grpGerais, "lbAliqINSSEmpregado");
    lbAliqINSSEmpregador = valorInformacao(grpGerais, "lbAliqINSSEmpregador");
    lbINSSEmpregador = valorInformacao(grpGerais, "lbINSSEmpregador");
    lg->addWidget(new QLabel(QStringLiteral("Alíquota INSS Empregado"), grpGerais), 0, 0);
    lg->addWidget(lbAliqINSSEmpregado, 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("Alíquota INSS Empregador"), grpGerais), 1, 0);
    lg->addWidget(lbAliqINSSEmpregador, 1, 1);
    lg->addWidget(new QLabel(QStringLiteral("Contribuição INSS Empregador (R$)"), grpGerais), 2, 0);
    lg->addWidget(lbINSSEmpregador, 2, 1);
    informacoes->addWidget(grpGerais, 3);
    auto *grpGPS = new QGroupBox(QStringLiteral(" Guia da Previdência Social "), tabPrevia);
    grpGPS->setObjectName(QStringLiteral("grpGPS"));
    auto *lgps = new QGridLayout(grpGPS);
    lbValorGPS = valorInformacao(grpGPS, "lbValorGPS");
    lgps->addWidget(new QLabel(QStringLiteral("Valor apurado para a GPS (R$)"), grpGPS), 0, 0);
    lgps->addWidget(lbValorGPS, 0, 1);
    lgps->setRowStretch(1, 1);
    informacoes->addWidget(grpGPS, 2);
    lpv->addLayout(informacoes);

    auto *mensagens = new QFrame(tabPrevia);
    mensagens->setObjectName(QStringLiteral("pnlMensagem"));
    mensagens->setFrameShape(QFrame::StyledPanel);
    auto *lm = new QVBoxLayout(mensagens);
    auto *obs = new QLabel(
        QStringLiteral(
            "Obs.: Sempre verifique se as alíquotas estão atualizadas antes de realizar o processamento."),
        mensagens);
    obs->setObjectName(QStringLiteral("lbObservacao"));
    obs->setWordWrap(true);
    lbAtencao = new QLabel(mensagens);
    lbAtencao->setObjectName(QStringLiteral("lbAtencao"));
    lbAtencao->setFont(negrito);
    lbAtencao->setStyleSheet(QStringLiteral("color: #c00000;"));
    lbAtencao->setWordWrap(true);
    lm->addWidget(obs);
    lm->addWidget(lbAtencao);
    lpv->addWidget(mensagens);
    pcDecimo->addTab(tabPrevia, QStringLiteral("Visão Prévia"));

    tabProcessamento = new QWidget(pcDecimo);
    tabProcessamento->setObjectName(QStringLiteral("tabProcessamento"));
    auto *lpr = new QVBoxLayout(tabProcessamento);
    memProcessamento = new QPlainTextEdit(tabProcessamento);
    memProcessamento->setObjectName(QStringLiteral("memProcessamento"));
    memProcessamento->setReadOnly(true);
    // long lines (a failure with its cause) wrap: the memo scrolls only down
    memProcessamento->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memProcessamento->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lpr->addWidget(memProcessamento, 3);
    auto *rotDocumentos =
        new QLabel(QStringLiteral("Documentos gerados (duplo clique para visualizar)"), tabProcessamento);
    rotDocumentos->setObjectName(QStringLiteral("lbDocumentos"));
    lpr->addWidget(rotDocumentos);
    listDocumentos = qxListaDocumentos(tabProcessamento);
    lpr->addWidget(listDocumentos, 1);
    pcDecimo->addTab(tabProcessamento, QStringLiteral("Processamento"));
    corpo->addWidget(pcDecimo, 1);

    pbProcessamento = new QProgressBar(this);
    pbProcessamento->setObjectName(QStringLiteral("pbProcessamento"));
    pbProcessamento->setVisible(false);
    l->addWidget(pbProcessamento);

    // room for the whole screen inside the main window of a 1366 x 768 display
    resize(960, 580);

    // ---- commands ----
    auto liga = [this](auto *origem, auto sinal, void (TfProcessarDecimo::*f)()) {
        connect(origem, sinal, this, [this, f] { ExecutaProtegido([this, f] { (this->*f)(); }); });
    };
    // each command of the menu and its tool bar button
    auto comando = [&liga](QAction *item, QToolButton *botao, void (TfProcessarDecimo::*f)()) {
        liga(item, &QAction::triggered, f);
        liga(botao, &QToolButton::clicked, f);
    };
    comando(mnuSelecionarEmpregado, btnSelecionarEmpregado, &TfProcessarDecimo::SelecionarEmpregadoClick);
    comando(mnuCalcularPrevia, btnPrevia, &TfProcessarDecimo::ObterPreviaClick);
    comando(mnuProcessarDecimo, btnProcessar, &TfProcessarDecimo::ProcessarClick);
    comando(mnuLimparTela, btnLimpar, &TfProcessarDecimo::LimparTelaClick);
    comando(mnuVerHistorico, btnHistorico, &TfProcessarDecimo::VerHistoricoClick);
    comando(mnuAliquotasIR, btnAliquotasIR, &TfProcessarDecimo::AliquotasIRClick);
    comando(mnuAliquotasINSS, btnAliquotasINSS, &TfProcessarDecimo::AliquotasINSSClick);
    liga(btnSalariosMinimos, &QToolButton::clicked, &TfProcessarDecimo::SalariosMinimosClick);
    connect(mnuSair, &QAction::triggered, this, [this] { Fechar(); });
    connect(btnSair, &QToolButton::clicked, this, [this] { Fechar(); });
    liga(btnOpcoesPadrao, &QPushButton::clicked, &TfProcessarDecimo::OpcoesPadraoClick);
    liga(edMatricula, &TqxEditButton::OnSaidaComMudanca, &TfProcessarDecimo::edMatriculaExit);
    liga(edMatricula, &TqxEditButton::OnBtnClick, &TfProcessarDecimo::SelecionarEmpregadoClick);
    liga(pcDecimo, &QTabWidget::currentChanged, &TfProcessarDecimo::PageControlChange);
    liga(chkPrimeiraParcela, &TqxRadio::OnClick, &TfProcessarDecimo::PrimeiraParcelaClick);
    liga(chkSegundaParcela, &TqxRadio::OnClick, &TfProcessarDecimo::SegundaParcelaClick);
    liga(listDocumentos, &QListWidget::itemDoubleClicked, &TfProcessarDecimo::listDocumentosDblClick);
}

TfProcessarDecimo::~TfProcessarDecimo()
{
    if (fProcessarDecimo == this)
        fProcessarDecimo = nullptr;
}

TfdmKelvaran &TfProcessarDecimo::Banco() const
{
    return kvbarra::Banco(DBObject);
}

TParcelaDecimo TfProcessarDecimo::Parcela() const
{
    return chkSegundaParcela->Checked() ? TParcelaDecimo::Segunda : TParcelaDecimo::Primeira;
}

const TResultadoDecimo &TfProcessarDecimo::Resultado() const
{
    static const TResultadoDecimo vazio;
    return prvCalculo ? prvCalculo->Resultado() : vazio;
}

// ---- life cycle ------------------------------------------------------------------------

void TfProcessarDecimo::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(TITULO);
    prvPrimeiraVez = true;
    chkPrimeiraParcela->SetChecked(true);
    LeOpcoes();
}

void TfProcessarDecimo::FormShow()
{
    TfFormPadrao::FormShow();
    ExecutaProtegido([this] { LimparTelaClick(); });
    MostraPagina(tabPrevia);
    // an MDI window hands its activation to the focused field, not to the
    // screen: the first showing counts as the first activation too
    PrimeiraAtivacao();
    // a run of the year that did not reach its end
    if (DBObject || fdmKelvaran)
        ExecutaProtegido([this] {
            if (const QString aviso = AvisoExecucoesInterrompidas(Banco(), TExecucaoMes::DecimoTerceiro,
                                                                  edAno->text().trimmed().toInt());
                !aviso.isEmpty())
                ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        });
}

void TfProcessarDecimo::FormActivate()
{
    TfFormPadrao::FormActivate();
    PrimeiraAtivacao();
}

void TfProcessarDecimo::PrimeiraAtivacao()
{
    if (!prvPrimeiraVez)
        return;
    const QDate hoje = Hoje();
    edAno->setText(QString::number(hoje.year()));
    edMes->setText(QString::number(hoje.month()));
    edDtEmissao->setText(DataTexto(hoje));
    prvPrimeiraVez = false;
}

void TfProcessarDecimo::FormClose()
{
    TfFormPadrao::FormClose();
}

void TfProcessarDecimo::closeEvent(QCloseEvent *e)
{
    // a run in progress is not left half way by closing the screen
    if (prvProcessando) {
        e->ignore();
        return;
    }
    TfFormPadrao::closeEvent(e);
}

// ---- options -------------------------------------------------------------------------------

void TfProcessarDecimo::LeOpcoes()
{
    auto le = [](QCheckBox *c, const char *chave, const char *padrao) {
        c->setChecked(LeOpcao(QLatin1String(chave), QLatin1String(padrao)) == QLatin1String("1"));
    };
    le(chkContrachequeGeral, "GerarContrachequeGeral", "1");
    le(chkContrachequeRecibo, "GerarContrachequeRecibo", "1");
    le(chkGPS, "GerarGPS", "1");
    le(chkDARF, "GerarDARF", "1");
    le(chkSemPolegar, "SemPolegar", "1");
    le(chkMensagem, "InserirMensagem", "0");
    le(chkReporINSS, "ReporContribuicaoINSS", "1");
    le(chkPisoSalarial, "ObservarPisoSalarial", "1");
    // read twice: with the key absent the second reading chooses HTML
    if (LeOpcao(QStringLiteral("Formato"), QStringLiteral("PDF")) == QLatin1String("PDF"))
        chkPDF->SetChecked(true);
    if (LeOpcao(QStringLiteral("Formato"), QStringLiteral("HTML")) == QLatin1String("HTML"))
        chkHTML->SetChecked(true);
}

void TfProcessarDecimo::GravaOpcoes()
{
    GravaOpcao(QStringLiteral("GerarContrachequeGeral"), chkContrachequeGeral->isChecked());
    GravaOpcao(QStringLiteral("GerarContrachequeRecibo"), chkContrachequeRecibo->isChecked());
    GravaOpcao(QStringLiteral("GerarGPS"), chkGPS->isChecked());
    GravaOpcao(QStringLiteral("GerarDARF"), chkDARF->isChecked());
    GravaOpcao(QStringLiteral("SemPolegar"), chkSemPolegar->isChecked());
    GravaOpcao(QStringLiteral("InserirMensagem"), chkMensagem->isChecked());
    if (chkSegundaParcela->Checked()) {
        GravaOpcao(QStringLiteral("ReporContribuicaoINSS"), chkReporINSS->isChecked());
        GravaOpcao(QStringLiteral("ObservarPisoSalarial"), chkPisoSalarial->isChecked());
    }
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Formato"),
             chkPDF->Checked() ? QStringLiteral("PDF") : QStringLiteral("HTML"));
}

void TfProcessarDecimo::OpcoesPadraoClick()
{
    chkContrachequeGeral->setChecked(true);
    chkContrachequeRecibo->setChecked(false);
    chkGPS->setChecked(true);
    chkDARF->setChecked(true);
    chkSemPolegar->setChecked(true);
    chkMensagem->setChecked(false);
    chkReporINSS->setChecked(false);
    chkPisoSalarial->setChecked(false);
    chkPDF->SetChecked(true);
}

void TfProcessarDecimo::PrimeiraParcelaClick()
{
    chkReporINSS->setChecked(false);
    chkReporINSS->setEnabled(false);
    chkPisoSalarial->setChecked(false);
    chkPisoSalarial->setEnabled(false);
}

void TfProcessarDecimo::SegundaParcelaClick()
{
    chkReporINSS->setEnabled(true);
    chkPisoSalarial->setEnabled(true);
    chkReporINSS->setChecked(LeOpcao(QStringLiteral("ReporContribuicaoINSS"), QStringLiteral("0")) ==
                             QLatin1String("1"));
    // the floor observed unless the user unticked it, as on the salary screen
    chkPisoSalarial->setChecked(LeOpcao(QStringLiteral("ObservarPisoSalarial"), QStringLiteral("1")) ==
                                QLatin1String("1"));
}

void TfProcessarDecimo::ObtemMensagem()
{
    prvMensagem.clear();
    if (!chkMensagem->isChecked())
        return;
    TfMensagemRecibo dialogo(QApplication::activeWindow());
    dialogo.DestinoMensagem = TITULO;
    dialogo.exec();
    prvMensagem = dialogo.Linhas().join(QStringLiteral("\r\n"));
}

// ---- the chosen employee -----------------------------------------------------------------

void TfProcessarDecimo::CopiaEmpregadoEscolhido()
{
    if (!prvCalculo)
        prvCalculo = std::make_unique<TCalculoDecimo>(Banco());
    TEntradaDecimo &e = prvCalculo->Entrada;
    e.Matricula = prvMatAnt;
    e.Salario = prvSalAnt;
    e.DtAdmissao = prvDtAdmAnt;
    e.QtDependentes = prvQtAnt;
}

void TfProcessarDecimo::LimpaEmpregadoEscolhido()
{
    prvMatAnt.clear();
    prvSalAnt = 0;
    prvDtAdmAnt = QDate();
    prvQtAnt = 0;
}

void TfProcessarDecimo::PesquisaEmpregado()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfProcessarDecimo::SelecionarEmpregadoClick()
{
    PesquisaEmpregado();
}

void TfProcessarDecimo::edMatriculaExit()
{
    bool ok = false;
    const int matricula = edMatricula->text().trimmed().toInt(&ok);
    if (!ok || matricula == 0) {
        // the number emptied: no employee is chosen, and nothing of the last
        // one stays on the screen
        if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
            LimparTelaClick();
            listContracheque->clear();
        }
        return;
    }
    TfdmKelvaran &dm = Banco();
    TConsultaBanco q =
        dm.Executa(QStringLiteral("select Nome, Salario, Dt_Admissao, Dt_Demissao, Codigo from Empregad "
                                  "where Matricula = ?"),
                   {matricula});
    if (!q.next()) {
        kvbarra::RecusaMatricula(edMatricula);
        return;
    }
    const QString nome = TextoDeValor(q.value(0));
    const double salario = NumeroDeValor(q.value(1));
    const QDate admissao = DataDeValor(q.value(2));
    const QDate demissao = DataDeValor(q.value(3));
    const QString codigo = TextoDeValor(q.value(4)).trimmed();
    q.finish();

    if (!prvCalculo)
        prvCalculo = std::make_unique<TCalculoDecimo>(dm);
    prvCalculo->LimpaValores();
    MostraInformacoes();
    listContracheque->clear();
    edMatricula->setText(QString::number(matricula));
    lblNome->setText(QStringLiteral("Nome: ") + nome);
    lblSalario->setText(QStringLiteral("Salário: ") + kvbarra::Moeda(salario));
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(admissao) + QStringLiteral("   Rescisão: ") +
                      DataTexto(demissao));
    TEntradaDecimo &e = prvCalculo->Entrada;
    e.Matricula = QString::number(matricula);
    e.Nome = nome;
    e.Salario = salario;
    e.DtAdmissao = admissao;
    e.DtDemissao = demissao;
    e.QtDependentes =
        RecuperaDependentesIR(dm, e.Matricula, edAno->text(), edMes->text(), QStringLiteral("Default"));
    lbAtencao->setText(demissao.isValid() ? QStringLiteral("ATENÇÃO! Empregado com contrato rescindido!")
                                          : QString());
    prvMatAnt = e.Matricula;
    prvSalAnt = e.Salario;
    prvDtAdmAnt = e.DtAdmissao;
    prvQtAnt = e.QtDependentes;
    prvMunicipio = QStringLiteral("0");
    prvCoEmpregador = codigo;
    prvUF = QStringLiteral("BR");
    if (!codigo.isEmpty()) {
        const QString municipio =
            PegaCampo(RecuperaEmpregador(dm, codigo, QStringLiteral("Id_Municipio")), 1, QChar(';'))
                .trimmed();
        if (!municipio.isEmpty())
            prvMunicipio = municipio;
        const QString estado = RecuperaEmpregador(dm, codigo, QStringLiteral("Estado")).trimmed();
        prvUF = estado.isEmpty() ? QStringLiteral("BR") : estado;
    }
    cbEmpregadoCorrente->setChecked(true);
    MostraPagina(tabPrevia);
    qxFocoSegue(edAno);
}

void TfProcessarDecimo::PageControlChange()
{
    try {
        if (pcDecimo->currentWidget() != tabPrevia)
            return;
        bool ok = false;
        const int matricula = edMatricula->text().trimmed().toInt(&ok);
        if (!ok || matricula == 0)
            return;
        const QDate referencia = DataReferenciaPreviaDecimo(edAno->text(), edMes->text(), Parcela());
        TfdmKelvaran &dm = Banco();
        TConsultaBanco q =
            dm.Executa(QStringLiteral("select Nome, Salario, Dt_Admissao, Dt_Demissao from Empregad where Matricula = ?"),
                       {matricula});
        if (!prvCalculo)
            prvCalculo = std::make_unique<TCalculoDecimo>(dm);
        TEntradaDecimo &e = prvCalculo->Entrada;
        if (q.next()) {
            e.Matricula = QString::number(matricula);
            e.Nome = TextoDeValor(q.value(0));
            e.Salario = NumeroDeValor(q.value(1));
            e.DtAdmissao = DataDeValor(q.value(2));
            e.DtDemissao = DataDeValor(q.value(3));
            q.finish();
            e.QtDependentes = RecuperaDependentesIR(dm, e.Matricula, edAno->text(), edMes->text(),
                                                    QStringLiteral("Default"));
            const double salario = RecuperaSalario(dm, e.Matricula, DataTexto(referencia));
            if (salario != 0)
                e.Salario = salario;
            lblSalario->setText(QStringLiteral("Salário: ") + kvbarra::Moeda(e.Salario));
            prvMatAnt = e.Matricula;
            prvSalAnt = e.Salario;
            prvDtAdmAnt = e.DtAdmissao;
            prvQtAnt = e.QtDependentes;
        } else {
            LimpaEmpregadoEscolhido();
            e.Matricula.clear();
            e.Nome.clear();
            e.Salario = 0;
            e.DtAdmissao = QDate();
            e.DtDemissao = QDate();
            e.QtDependentes = 0;
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar dados empregado!"));
    }
}

// ---- preview ---------------------------------------------------------------------------------

void TfProcessarDecimo::MostraPagina(QWidget *pagina)
{
    pcDecimo->setCurrentWidget(pagina);
}

void TfProcessarDecimo::ObterPreviaClick()
{
    MostraPagina(tabPrevia);
    CopiaEmpregadoEscolhido();
    if (!prvMatAnt.isEmpty()) {
        PageControlChange();
    } else {
        ExibeMensagem(TTipoMensagem::mtInformation,
                      QStringLiteral("Selecione um empregado para calcular a prévia!"));
        PesquisaEmpregado();
        bool ok = false;
        if (edMatricula->text().trimmed().toInt(&ok) == 0 || !ok || prvMatAnt.isEmpty())
            return;
    }
    // the log and the documents of the last run stay until the next run
    listContracheque->clear();
    lbAtencao->clear();

    TEntradaDecimo &e = prvCalculo->Entrada;
    e.Ano = edAno->text().trimmed();
    e.Mes = edMes->text().trimmed();
    e.Parcela = Parcela();
    e.ObservarPisoSalarial = chkPisoSalarial->isChecked();
    e.ReporContribuicaoINSS = chkReporINSS->isChecked();
    e.CoEmpregador = prvCoEmpregador;
    e.UF = prvUF;
    e.Municipio = prvMunicipio;
    // an instalment the run would not pay shows no amounts: the reason
    if (const QString motivo = prvCalculo->MotivoNaoCalculado(); !motivo.isEmpty()) {
        prvCalculo->LimpaValores();
        MostraInformacoes();
        MontaPrevia();
        lbAtencao->setText(motivo);
        return;
    }
    prvCalculo->CalculaDecimo();
    MostraInformacoes();
    MontaPrevia();
    GravaOpcoes();
}

void TfProcessarDecimo::MostraInformacoes()
{
    const QString zero = FormataValorDecimo(0);
    const TInformacoesDecimo i =
        prvCalculo ? prvCalculo->MostraInformacoes() : TInformacoesDecimo{zero, zero, zero, zero};
    lbAliqINSSEmpregado->setText(i.AliquotaINSSEmpregado.trimmed());
    lbAliqINSSEmpregador->setText(i.AliquotaINSSEmpregador.trimmed());
    lbINSSEmpregador->setText(i.ContribuicaoINSSEmpregador.trimmed());
    lbValorGPS->setText(i.ValorGPS.trimmed());
}

void TfProcessarDecimo::MontaPrevia()
{
    if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty() || !prvCalculo)
        return;
    listContracheque->clear();
    for (const TLinhaPreviaDecimo &l : prvCalculo->MontaPrevia()) {
        LinhaContracheque(listContracheque, l.Descricao, l.TextoCredito(), l.TextoDebito(), l.INSS, l.IRRF, l.FGTS,
                          l.Item >= 901);
    }
}

void TfProcessarDecimo::LimparTelaClick()
{
    lblNome->setText(QStringLiteral("Nome:"));
    lblDatas->setText(QStringLiteral("Admissão:"));
    lblSalario->setText(QStringLiteral("Salário:"));
    LimpaEmpregadoEscolhido();
    if (TfdmKelvaran *dm = DBObject ? DBObject : fdmKelvaran) {
        if (!prvCalculo)
            prvCalculo = std::make_unique<TCalculoDecimo>(*dm);
        TEntradaDecimo &e = prvCalculo->Entrada;
        e.Matricula.clear();
        e.Nome.clear();
        e.Salario = 0;
        e.DtAdmissao = QDate();
        e.DtDemissao = QDate();
        e.QtDependentes = 0;
        prvCalculo->LimpaValores();
        MostraInformacoes();
        MontaPrevia();
    }
    cbEmpregadoCorrente->setChecked(true);
    MostraPagina(tabPrevia);
    lbAtencao->clear();
}

// ---- processing --------------------------------------------------------------------------------

void TfProcessarDecimo::HabilitaComandos(bool habilita)
{
    ToolBar->setEnabled(habilita);
    MainMenu->setEnabled(habilita);
    edMatricula->parentWidget()->setEnabled(habilita);
}

void TfProcessarDecimo::Log(const QString &linha)
{
    if (prvAndamento)
        prvAndamento->Registra(linha);
    else
        memProcessamento->appendPlainText(linha);
}

void TfProcessarDecimo::ProcessarClick()
{
    if (prvProcessando)
        return;
    if (cbEmpregadoCorrente->isChecked() && prvMatAnt.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtInformation, QStringLiteral("Selecione um empregado!"));
        PesquisaEmpregado();
        return;
    }
    // one workstation at a time runs a year's 13th salary: another that runs
    // it now is told to wait and try again; one that cannot tell stops with
    // the cause
    TExecucaoMes execucao(Banco(), TExecucaoMes::DecimoTerceiro, edAno->text().trimmed().toInt(),
                          edMes->text().trimmed().toInt());
    if (!execucao.Obtem()) {
        ExibeMensagem(TTipoMensagem::mtInformation, execucao.MensagemOcupada());
        return;
    }
    // averages that would read a month whose salary has not paid what its
    // records now hold: those months are processed first
    {
        const int ano = edAno->text().trimmed().toInt(), mes = edMes->text().trimmed().toInt();
        // the months the averages read: to November for the second
        // instalment, to the month before the payment for the first
        const int ultimo = Parcela() == TParcelaDecimo::Segunda ? 11 : std::max(1, mes - 1);
        if (ano > 0 && mes >= 1 && mes <= 12)
            if (const QString aviso = AvisoMediasDesatualizadas(
                    MesesDesatualizados(Banco(), cbEmpregadoCorrente->isChecked() ? prvMatAnt.toInt() : 0,
                                        QDate(ano, 1, 1), QDate(ano, ultimo, 1)),
                    QStringLiteral("o décimo terceiro"));
                !aviso.isEmpty()) {
                ExibeMensagem(TTipoMensagem::mtWarning, aviso);
                return;
            }
    }
    CopiaEmpregadoEscolhido();
    // the employers' totals of the months the 13th salary's DAE items reach,
    // which the mirrors of the employees printed
    std::optional<TTotaisAntesDaMudanca> totaisAntes;
    {
        const int ano = edAno->text().trimmed().toInt(), mes = edMes->text().trimmed().toInt();
        if (ano > 0 && mes >= 1 && mes <= 12) {
            QList<std::pair<int, int>> meses{{ano, mes}};
            if (mes != 12)
                meses << std::pair<int, int>{ano, 12};
            if (cbEmpregadoCorrente->isChecked()) {
                totaisAntes.emplace(Banco(), prvMatAnt.toInt(), meses);
            } else {
                QSet<int> codigos;
                TConsultaBanco q = Banco().Executa(QStringLiteral(" select distinct Codigo from Empregad "
                                                                  "  where Codigo is not null "));
                while (q.next())
                    codigos.insert(q.value(0).toInt());
                q.finish();
                totaisAntes.emplace(Banco(), codigos, meses);
            }
        }
    }
    QSet<int> processados;
    prvContador = 0;
    listContracheque->clear();
    memProcessamento->clear();
    listDocumentos->clear();
    MostraPagina(tabProcessamento);
    ObtemMensagem();

    TParametrosProcessamentoDecimo p;
    p.Ano = edAno->text().trimmed();
    p.Mes = edMes->text().trimmed();
    p.Parcela = Parcela();
    p.ObservarPisoSalarial = chkPisoSalarial->isChecked();
    p.ReporContribuicaoINSS = chkReporINSS->isChecked();
    p.SomenteEmpregado = cbEmpregadoCorrente->isChecked();
    p.Matricula = prvMatAnt;

    TRetornoProcessamentoDecimo retorno;
    retorno.Log = [this](const QString &linha) { Log(linha); };
    retorno.EmpregadoProcessado = [this, &processados](const TCalculoDecimo &calculo) {
        processados.insert(calculo.Entrada.Matricula.trimmed().toInt());
        prvCalculo = std::make_unique<TCalculoDecimo>(calculo);
        if (!DataValida(edDtEmissao->text(), true))
            edDtEmissao->setText(DataTexto(Hoje()));
        // a document reads several rows: on a server, in one transaction. A
        // program asked to end makes none: the employee's stay waiting, and
        // the next start tells them
        if (!EncerramentoPedido())
            Banco().EmLeituras([&] {
                prvDocumentos->PedeDoEmpregado(calculo.Entrada.Matricula.trimmed().toInt(),
                                               [&] { return EmiteDocumentos(calculo); });
            });
    };
    // the documents each employee stored waits for, stored with him
    TqxAndamento andamento(memProcessamento);
    // the run keeps the window painting; only its own progress window takes
    // input once it shows: it is modal, and its "Cancelar" (or Esc) stops
    // the run after the employee being processed
    QProgressDialog progresso(QStringLiteral("Processando 13º salário..."), QStringLiteral("Cancelar"), 0, 1, this);
    progresso.setObjectName(QStringLiteral("dlgProgresso"));
    progresso.setWindowTitle(windowTitle());
    progresso.setWindowModality(Qt::ApplicationModal);
    progresso.setMinimumDuration(500);
    progresso.setAutoReset(false);
    progresso.setValue(0);
    bool cancelado = false;
    int vistos = 0, total = 0;
    const auto atende = [&] {
        QCoreApplication::processEvents(progresso.isVisible() ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
        cancelado = cancelado || progresso.wasCanceled();
    };
    retorno.Progresso = [&](int feitos, int todos) {
        vistos = feitos;
        total = todos;
        if (!andamento.Vez())
            return;
        // the documents' reads left open are committed before the window
        // serves its events
        Banco().EncerraLeituras();
        ListaDocumentos(false);
        GravaDocumentosFeitos();
        pbProcessamento->setMaximum(qMax(todos, 1));
        pbProcessamento->setValue(feitos);
        progresso.setMaximum(qMax(todos, 1));
        progresso.setValue(feitos);
        atende();
    };
    QElapsedTimer pintura;
    pintura.start();
    retorno.EmLote = [&] {
        if (pintura.elapsed() < INTERVALO_PINTURA_MS)
            return;
        pintura.restart();
        ListaDocumentos(false);
        atende();
    };
    retorno.Continua = [&] { return !cancelado; };

    // the commands stay off while the run goes on; the window keeps painting
    TDocumentosDaExecucao documentos;
    struct TEmAndamento {
        TfProcessarDecimo *t;
        TEmAndamento(TfProcessarDecimo *tela, TqxAndamento &andamento, TDocumentosDaExecucao &documentos,
                     TExecucaoMes &execucao)
            : t(tela)
        {
            t->prvAndamento = &andamento;
            t->prvDocumentos = &documentos;
            t->prvExecucao = &execucao;
            t->prvDocumentosFeitos.clear();
            t->prvProcessando = true;
            t->HabilitaComandos(false);
            t->pbProcessamento->setValue(0);
            t->pbProcessamento->setVisible(true);
        }
        ~TEmAndamento()
        {
            t->prvAndamento = nullptr;
            t->prvDocumentos = nullptr;
            t->prvExecucao = nullptr;
            t->prvProcessando = false;
            t->HabilitaComandos(true);
            t->pbProcessamento->setVisible(false);
        }
    } emAndamento(this, andamento, documentos, execucao);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // marked before it writes, unmarked once it reached its end: a run cut
    // short is told the next time (kvExecucaoPendente.h)
    const int individual = p.SomenteEmpregado ? p.Matricula.toInt() : 0;
    TMarcaExecucao marca(execucao, individual, QDate(),
                         individual == 0 ? QString()
                                         : DescricaoDeEmpregado(Banco(), execucao.Descricao(), individual));
    // the documents each employee stored waits for, stored with his batch
    retorno.Gravado = [this, &marca](const TCalculoDecimo &calculo) {
        marca.Anota(calculo.Entrada.Matricula.trimmed().toInt(), TextoPedidos(PedidosDocumentos(calculo)));
    };
    retorno.GravadosLote = [&marca](const QList<int> &matriculas) { marca.GravaLote(matriculas); };
    try {
        marca.Inicia();
        prvContador = ProcessaDecimo(Banco(), p, retorno);
    } catch (...) {
        // the documents of the employees stored before the failure
        ListaDocumentos(true);
        GravaDocumentosFeitos();
        marca.Encerra(TFimExecucao::Falhou);
        if (const QString n = LinhaDocumentosNaoGerados(documentos.Falhas()); !n.isEmpty())
            Log(n);
        if (marca.Iniciada())
            Log(marca.LinhaIncompleta());
        throw;
    }
    progresso.close();
    ListaDocumentos(true);
    GravaDocumentosFeitos();
    // a "Cancelar" after the last employee stopped nothing
    const bool completo = !cancelado || vistos >= total;
    if (completo)
        marca.Conclui();
    else
        marca.Encerra(TFimExecucao::Cancelada);
    if (const QString n = LinhaDocumentosNaoGerados(documentos.Falhas()); !n.isEmpty())
        Log(n);
    if (!completo)
        Log(marca.LinhaIncompleta());
    // the other employees' mirrors that printed a total the run moved (the
    // run's own employees are told theirs with their lines)
    if (totaisAntes)
        if (const QStringList avisos = totaisAntes->Avisos(processados); !avisos.isEmpty())
            ExibeMensagem(TTipoMensagem::mtWarning, avisos.join(QStringLiteral("\n\n")));
    andamento.Descarrega();
    memProcessamento->verticalScrollBar()->setValue(0);
    memProcessamento->moveCursor(QTextCursor::Start);
    GravaOpcoes();
}

bool TfProcessarDecimo::Documento(const std::function<QString()> &emite)
{
    try {
        const QString arquivos = emite();
        if (arquivos == QLatin1String("nil") || prvDocumentos)
            return true;
        for (int i = 1; i <= 2; ++i) {
            const QString arquivo = PegaCampo(arquivos, i, QChar(';')).trimmed();
            if (!arquivo.isEmpty())
                listDocumentos->addItem(arquivo);
        }
    } catch (const EKelvaran &e) {
        Log(e.Mensagem());
        return false;
    } catch (const std::exception &e) {
        Log(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TfProcessarDecimo::ListaDocumentos(bool espera)
{
    if (!prvDocumentos)
        return;
    prvDocumentos->Entrega(
        espera, [this](const QString &arquivo) { listDocumentos->addItem(arquivo); },
        [this](const QString &mensagem) { Log(mensagem); },
        [this](int matricula) { prvDocumentosFeitos << matricula; });
}

void TfProcessarDecimo::GravaDocumentosFeitos()
{
    if (!prvExecucao || prvDocumentosFeitos.isEmpty() || Banco().TransacaoAberta())
        return;
    try {
        DocumentosFeitos(Banco(), *prvExecucao, prvDocumentosFeitos);
    } catch (const EKelvaran &e) {
        // they are told again at the next start, as documents not made
        Log(e.Mensagem());
    }
    prvDocumentosFeitos.clear();
}

QList<TPedidoDocumento> TfProcessarDecimo::PedidosDocumentos(const TCalculoDecimo &calculo)
{
    QList<TPedidoDocumento> r;
    if (!fdmRave)
        return r;
    const bool segunda = calculo.Entrada.Parcela == TParcelaDecimo::Segunda;
    const TResultadoDecimo &resultado = calculo.Resultado();
    kvregras::TPedidoGuias pedido;
    pedido.GerarGPS = chkGPS->isChecked();
    pedido.GerarDARF = chkDARF->isChecked();
    pedido.ImpostoRenda = resultado.ImpostoRenda;
    const kvregras::TGuias guias = kvregras::GuiasDaRotina(
        segunda ? kvregras::TRotinaGuias::DecimoSegundaParcela : kvregras::TRotinaGuias::DecimoPrimeiraParcela,
        {calculo.Ano(), 13}, pedido);
    const QString &mat = calculo.Entrada.Matricula;
    const QString ano = edAno->text().trimmed(), mes = edMes->text().trimmed();
    const QString pdf = ArgumentoPedido(chkPDF->Checked()), html = ArgumentoPedido(chkHTML->Checked());
    const QString nao = ArgumentoPedido(false), zero = QStringLiteral("0");
    const QString parcela = segunda ? QStringLiteral("2") : QStringLiteral("1");
    for (const auto &[caixa, metodo] : {std::pair{chkContrachequeGeral, "ContrachequeGeralDecimo"},
                                        std::pair{chkContrachequeRecibo, "ContrachequeReciboDecimo"}})
        if (caixa->isChecked())
            r.append({QString::fromLatin1(metodo),
                      {mat, ano, mes, QString(), prvMensagem, pdf, html, nao, nao, parcela, zero,
                       ArgumentoPedido(chkSemPolegar->isChecked())}});
    if (guias.GPS) {
        const QString vencimento = CalculaPrazos(Banco(), QDate(calculo.Ano(), 12, 20), QStringLiteral("-"), true);
        r.append({QStringLiteral("EmitirGPS"),
                  {mat, ano, QStringLiteral("13"), vencimento, QString(), QString(),
                   ArgumentoPedido(resultado.INSSEmpregado + resultado.INSSEmpregador), ArgumentoPedido(0.0),
                   ArgumentoPedido(0.0), pdf, html, nao, nao, zero}});
    }
    if (guias.DARF) {
        const QString ir = ArgumentoPedido(resultado.ImpostoRenda);
        r.append({QStringLiteral("EmitirDARF"),
                  {mat, ano, mes, QString(), ir, ArgumentoPedido(0.0), ArgumentoPedido(0.0), ir, pdf, html, nao, nao,
                   zero}});
    }
    if (guias.DAE)
        r.append({QStringLiteral("eSocial_DAE_Decimo"),
                  {mat, parcela, ano, mes, QString(), ArgumentoPedido(true), html, nao, nao, zero}});
    return r;
}

bool TfProcessarDecimo::EmiteDocumentos(const TCalculoDecimo &calculo)
{
    bool feitos = true;
    for (const TPedidoDocumento &p : PedidosDocumentos(calculo))
        if (!Documento([&] { return FazPedido(*fdmRave, p); }))
            feitos = false;
    return feitos;
}

void TfProcessarDecimo::listDocumentosDblClick()
{
    for (QListWidgetItem *item : listDocumentos->selectedItems())
        ExecutaArquivo(this, item->text());
}

// ---- other screens ----------------------------------------------------------------------------

void TfProcessarDecimo::VerHistoricoClick()
{
    AbreTelaRegistro(QStringLiteral("TfHistDecimo"), QStringLiteral("Histórico de Décimo Terceiro Salário"));
}

void TfProcessarDecimo::AliquotasIRClick()
{
    kvbarra::AbreAliquotasIR();
}

void TfProcessarDecimo::AliquotasINSSClick()
{
    kvbarra::AbreAliquotasINSS();
}

void TfProcessarDecimo::SalariosMinimosClick()
{
    kvbarra::AbreSalariosMinimos();
}
