#include "payroll/uProcessarFerias.h"
#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvContextoExecucao.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "reports/kvResumoESocial.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasReprocessamento.h"
#include "rules/uRubricas.h"
#include "screens/uListaContracheque.h"
#include "screens/uMensagemRecibo.h"
#include "screens/uTelaParametros.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfProcessarFerias *fProcessarFerias = nullptr;

namespace {

const char *const SECAO = "PagamentoFerias";
const char *const SECAO_RUBRICAS = "ContrachequeFerias";

const QLocale &ptBR()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// "%.2n": thousands separators and two decimals; "%18.2n" right-aligned in 18.
QString FormataN(double v, int largura = 0)
{
    const QString t = ptBR().toString(v, 'f', 2);
    return largura > 0 ? t.rightJustified(largura) : t;
}

// "%10.2m": the amount in reais.
QString FormataM(double v)
{
    return (QStringLiteral("R$ ") + ptBR().toString(v, 'f', 2)).rightJustified(10);
}

QString LeOpcao(const QString &chave, const QString &padrao, const char *secao = SECAO)
{
    QString valor;
    LeIni(glbArquivoIni, QString::fromLatin1(secao), chave, padrao, valor);
    return valor;
}

QToolButton *Botao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

QLabel *Contador(QWidget *dono, const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0"), dono);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(40);
    return l;
}

} // namespace

TfProcessarFerias::TfProcessarFerias(QWidget *parent) : TfFormPadrao(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fProcessarFerias"));
    HelpContext = 220;
    auto *raiz = new QVBoxLayout(this);
    raiz->setSpacing(4);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    btnSelecionar = Botao(ToolBar, "btnSelecionar", QStringLiteral("Selecionar"), QStringLiteral("Selecionar empregado"));
    btnCalcularPrevia = Botao(ToolBar, "btnCalcularPrevia", QStringLiteral("Prévia"), QStringLiteral("Obter Visão Prévia"));
    btnProcessar = Botao(ToolBar, "btnProcessar", QStringLiteral("Processar"), QStringLiteral("Processar"));
    btnClear = Botao(ToolBar, "btnClear", QStringLiteral("Limpar"), QStringLiteral("Limpar tela"));
    btnHistorico = Botao(ToolBar, "btnHistorico", QStringLiteral("Histórico"), QStringLiteral("Ver histórico férias"));
    btnAliquotasIR = Botao(ToolBar, "btnAliquotasIR", QStringLiteral("IR"), QStringLiteral("Registrar alíquotas IR"));
    btnAliquotasINSS = Botao(ToolBar, "btnAliquotasINSS", QStringLiteral("INSS"), QStringLiteral("Registrar alíquotas INSS"));
    btnSalariosMinimosRegionais = Botao(ToolBar, "btnSalariosMinimosRegionais", QStringLiteral("Salários Mínimos"),
                                        QStringLiteral("Registrar Salários Minimos Regionais"));
    ToolBar->addSeparator();
    btnExit = Botao(ToolBar, "btnExit", QStringLiteral("Sair"), QStringLiteral("Sair"));
    raiz->addWidget(ToolBar);

    // the menu is shown in the screen's own menu bar, as on the salary screen
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    raiz->setMenuBar(MainMenu);
    mnuFerias = MainMenu->addMenu(QStringLiteral("&Férias"));
    mnuFerias->setObjectName(QStringLiteral("mnuFerias"));
    auto item = [this](const char *nome, const QString &texto) {
        QAction *a = mnuFerias->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    mnuSelecionar = item("mnuSelecionar", QStringLiteral("Selecionar &Empregado"));
    mnuCalcularPrevia = item("mnuCalcularPrevia", QStringLiteral("Calcular Prévia"));
    mnuProcessar = item("mnuProcessar", QStringLiteral("&Processar Férias"));
    mnuClear = item("mnuClear", QStringLiteral("&Limpar Tela"));
    mnuHistorico = item("mnuHistorico", QStringLiteral("Ver Histórico Férias"));
    mnuAliquotasIR = item("mnuAliquotasIR", QStringLiteral("Registrar Alíquotas IR"));
    mnuFerias->addSeparator();
    // Alt+F4 is shown, not bound: the main window's own Alt+F4 would make it ambiguous
    mnuSair = item("mnuSair", QStringLiteral("&Sair\tAlt+F4"));

    // employee panel
    auto *pnlEmpregado = new QGroupBox(this);
    pnlEmpregado->setObjectName(QStringLiteral("pnlEmpregado"));
    auto *le = new QGridLayout(pnlEmpregado);
    lblNome = new QLabel(QStringLiteral("Nome:"), pnlEmpregado);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblDatas = new QLabel(QStringLiteral("Admissão:"), pnlEmpregado);
    lblDatas->setObjectName(QStringLiteral("lblDatas"));
    lblSalario = new QLabel(QStringLiteral("Salário:"), pnlEmpregado);
    lblSalario->setObjectName(QStringLiteral("lblSalario"));
    lblSalarioBase = new QLabel(QStringLiteral("Salário-base:"), pnlEmpregado);
    lblSalarioBase->setObjectName(QStringLiteral("lblSalarioBase"));
    le->setContentsMargins(8, 4, 8, 4);
    le->addWidget(lblNome, 0, 0);
    le->addWidget(lblDatas, 0, 1);
    le->addWidget(lblSalario, 0, 2);
    le->addWidget(lblSalarioBase, 0, 3);
    le->setColumnStretch(0, 3);
    le->setColumnStretch(1, 3);
    raiz->addWidget(pnlEmpregado);

    // input panel
    auto *pnlEntrada = new QWidget(this);
    pnlEntrada->setObjectName(QStringLiteral("pnlEntrada"));
    auto *li = new QHBoxLayout(pnlEntrada);
    li->setContentsMargins(0, 0, 0, 0);
    auto *campos = new QFormLayout;
    campos->setVerticalSpacing(4);
    auto dataBotao = [this](const char *nome) {
        auto *e = new TqxEditButton(this);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etDate);
        e->SetControlType(ctCalendar);
        e->setMaximumWidth(130);
        return e;
    };
    auto somenteLeitura = [this](const char *nome) {
        auto *e = new TqxEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(130);
        return e;
    };
    edMatricula = new TqxEditButton(this);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(130);
    campos->addRow(QStringLiteral("Matrícula"), edMatricula);
    edDtIniAquisic = dataBotao("edDtIniAquisic");
    edDtFimAquisic = somenteLeitura("edDtFimAquisic");
    auto *linhaAquisic = new QHBoxLayout;
    linhaAquisic->addWidget(edDtIniAquisic);
    linhaAquisic->addWidget(new QLabel(QStringLiteral("a"), this));
    linhaAquisic->addWidget(edDtFimAquisic);
    linhaAquisic->addStretch();
    campos->addRow(QStringLiteral("Período Aquisitivo"), linhaAquisic);
    edDtIniFerias = dataBotao("edDtIniFerias");
    edDtFimFerias = somenteLeitura("edDtFimFerias");
    auto *linhaFerias = new QHBoxLayout;
    linhaFerias->addWidget(edDtIniFerias);
    linhaFerias->addWidget(new QLabel(QStringLiteral("a"), this));
    linhaFerias->addWidget(edDtFimFerias);
    linhaFerias->addStretch();
    campos->addRow(QStringLiteral("Período de Férias"), linhaFerias);
    edDiaRepousoRemunerado = somenteLeitura("edDiaRepousoRemunerado");
    campos->addRow(QStringLiteral("Repouso Remunerado"), edDiaRepousoRemunerado);
    edDiasFracionados = new QSpinBox(this);
    edDiasFracionados->setObjectName(QStringLiteral("edDiasFracionados"));
    edDiasFracionados->setRange(0, 30);
    edDiasFracionados->setMaximumWidth(80);
    edDiasFracionados->setEnabled(false);
    campos->addRow(QStringLiteral("Dias de Férias"), edDiasFracionados);
    edDtEmissao = dataBotao("edDtEmissao");
    campos->addRow(QStringLiteral("Data Emissão Documentos"), edDtEmissao);
    li->addLayout(campos);

    auto *opcoes = new QGridLayout;
    opcoes->setVerticalSpacing(2);
    auto caixa = [this](const char *nome, const QString &texto, bool marcada) {
        auto *c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        return c;
    };
    chkNotificacao = caixa("chkNotificacao", QStringLiteral("Gerar notificação"), true);
    chkDARF = caixa("chkDARF", QStringLiteral("Gerar DARF"), true);
    chkAbonoPecuniario = caixa("chkAbonoPecuniario", QStringLiteral("Pagar Abono Pecuniário"), false);
    chkFeriasLivres = caixa("chkFeriasLivres", QStringLiteral("Permitir férias antes de 1 ano"), false);
    chkSemPolegar = caixa("chkSemPolegar", QStringLiteral("Sem polegar"), true);
    chkMensagem = caixa("chkMensagem", QStringLiteral("Inserir mensagem"), false);
    chkContrachequeRecibo = caixa("chkContrachequeRecibo", QStringLiteral("Gerar contracheque/recibo"), false);
    chkContrachequeGeral = caixa("chkContrachequeGeral", QStringLiteral("Gerar contracheque Geral"), true);
    chkCargaHorariaPadrao = caixa("chkCargaHorariaPadrao", QStringLiteral("Considerar carga horária padrão"), false);
    chkDobraFerias = caixa("chkDobraFerias", QStringLiteral("Calcular dobra de férias"), false);
    chkIgualarAliquotas = caixa("chkIgualarAliquotas",
                                QStringLiteral("Usar as mesmas alíquotas (mês corrente e mês seguinte)"), false);
    const QList<QCheckBox *> col1 = {chkContrachequeGeral, chkContrachequeRecibo, chkNotificacao, chkDARF,
                                     chkMensagem, chkSemPolegar};
    const QList<QCheckBox *> col2 = {chkAbonoPecuniario, chkFeriasLivres, chkCargaHorariaPadrao, chkDobraFerias};
    for (int i = 0; i < col1.size(); ++i)
        opcoes->addWidget(col1[i], i, 0);
    for (int i = 0; i < col2.size(); ++i)
        opcoes->addWidget(col2[i], i, 1);
    grpFormato = new QGroupBox(QStringLiteral(" Formato "), this);
    grpFormato->setObjectName(QStringLiteral("grpFormato"));
    auto *lf = new QHBoxLayout(grpFormato);
    chkPDF = new QRadioButton(QStringLiteral("PDF"), grpFormato);
    chkPDF->setObjectName(QStringLiteral("chkPDF"));
    chkHTML = new QRadioButton(QStringLiteral("HTML"), grpFormato);
    chkHTML->setObjectName(QStringLiteral("chkHTML"));
    chkPDF->setChecked(true);
    lf->addWidget(chkPDF);
    lf->addWidget(chkHTML);
    btnOpcoesPadrao = new QPushButton(QStringLiteral("Opções-padrão"), this);
    btnOpcoesPadrao->setObjectName(QStringLiteral("btnOpcoesPadrao"));
    auto *formato = new QHBoxLayout;
    formato->addWidget(grpFormato);
    formato->addWidget(btnOpcoesPadrao, 0, Qt::AlignBottom);
    opcoes->addLayout(formato, 4, 1, 2, 1);
    opcoes->addWidget(chkIgualarAliquotas, 6, 0, 1, 2);
    li->addLayout(opcoes, 1);
    // the rates box lies under the first column and is read with it, before
    // the second column
    DeclaraOrdemTabulacao({chkSemPolegar, chkIgualarAliquotas, chkAbonoPecuniario, chkFeriasLivres,
                           chkCargaHorariaPadrao, chkDobraFerias, chkPDF, chkHTML, btnOpcoesPadrao});
    raiz->addWidget(pnlEntrada);

    lbMensagem = new QLabel(QStringLiteral("<Linha de Mensagem>"), this);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setTextFormat(Qt::PlainText);
    lbMensagem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lbMensagem->hide();
    raiz->addWidget(lbMensagem);

    // pages
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabPrevia = new QWidget(PageControl1);
    tabPrevia->setObjectName(QStringLiteral("tabPrevia"));
    auto *lp = new QVBoxLayout(tabPrevia);
    auto *grupos = new QHBoxLayout;
    auto *grpDias = new QGroupBox(QStringLiteral(" Apuração de dias "), tabPrevia);
    grpDias->setObjectName(QStringLiteral("grpDias"));
    auto *fd = new QGridLayout(grpDias);
    fd->setContentsMargins(8, 2, 8, 2);
    fd->setVerticalSpacing(2);
    lblQtFaltas = Contador(grpDias, "lblQtFaltas");
    lblQtDiasConcedidos = Contador(grpDias, "lblQtDiasConcedidos");
    lblQtDiasAbono = Contador(grpDias, "lblQtDiasAbono");
    lblQtDiasApurados = Contador(grpDias, "lblQtDiasApurados");
    lblQtDiasAuxDoenca = Contador(grpDias, "lblQtDiasAuxDoenca");
    const std::pair<const char *, QLabel *> dias[] = {
        {"Faltas não justificadas no período", lblQtFaltas},
        {"Dias de auxílio-doença no período", lblQtDiasAuxDoenca},
        {"Dias de férias apurados", lblQtDiasApurados},
        {"Dias de férias concedidos", lblQtDiasConcedidos},
        {"Dias de abono pecuniário", lblQtDiasAbono},
    };
    for (int i = 0; i < 5; ++i) {
        fd->addWidget(new QLabel(QString::fromUtf8(dias[i].first), grpDias), i % 3, (i / 3) * 2);
        fd->addWidget(dias[i].second, i % 3, (i / 3) * 2 + 1);
    }
    auto *grpInfo = new QGroupBox(QStringLiteral(" Informações Gerais "), tabPrevia);
    grpInfo->setObjectName(QStringLiteral("grpInformacoes"));
    auto *fi = new QFormLayout(grpInfo);
    fi->setContentsMargins(8, 2, 8, 2);
    fi->setVerticalSpacing(2);
    lblAliqINSSEmpregado = Contador(grpInfo, "lblAliqINSSEmpregado");
    lblAliqINSSEmpregador = Contador(grpInfo, "lblAliqINSSEmpregador");
    lblContribINSSEmpregador = Contador(grpInfo, "lblContribINSSEmpregador");
    fi->addRow(QStringLiteral("Alíquota INSS Empregado (%)"), lblAliqINSSEmpregado);
    fi->addRow(QStringLiteral("Alíquota INSS Empregador (%)"), lblAliqINSSEmpregador);
    fi->addRow(QStringLiteral("Contribuição INSS Empregador (R$)"), lblContribINSSEmpregador);
    grupos->addWidget(grpDias);
    grupos->addWidget(grpInfo);
    lp->addLayout(grupos);
    listContracheque = CriaListaContracheque(tabPrevia, 180);
    listContracheque->setMinimumHeight(110);
    lp->addWidget(listContracheque, 1);
    auto *obs1 = new QLabel(QStringLiteral("Obs.: Sempre verifique se as alíquotas estão atualizadas antes de realizar o "
                                           "processamento."),
                            tabPrevia);
    obs1->setObjectName(QStringLiteral("lblObservacao"));
    obs1->setWordWrap(true);
    auto *obs2 = new QLabel(QStringLiteral("Atenção! As contribuições para o INSS referentes a férias serão devidamente "
                                           "apuradas pela rotina mensal de pagamento de salários."),
                            tabPrevia);
    obs2->setObjectName(QStringLiteral("lblAtencao"));
    obs2->setWordWrap(true);
    lp->addWidget(obs1);
    lp->addWidget(obs2);
    PageControl1->addTab(tabPrevia, QStringLiteral("Visão Prévia"));

    tabProcessamento = new QWidget(PageControl1);
    tabProcessamento->setObjectName(QStringLiteral("tabProcessamento"));
    auto *lr = new QVBoxLayout(tabProcessamento);
    memProcessamento = new QTextEdit(tabProcessamento);
    memProcessamento->setObjectName(QStringLiteral("memProcessamento"));
    memProcessamento->setReadOnly(true);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    memProcessamento->setFont(mono);
    lr->addWidget(memProcessamento, 2);
    auto *lblDocs = new QLabel(QStringLiteral("Documentos gerados (duplo clique para visualizar)"), tabProcessamento);
    lblDocs->setObjectName(QStringLiteral("lblDocumentos"));
    lr->addWidget(lblDocs);
    listDocumentos = qxListaDocumentos(tabProcessamento);
    lr->addWidget(listDocumentos, 1);
    PageControl1->addTab(tabProcessamento, QStringLiteral("Processamento"));
    raiz->addWidget(PageControl1, 1);

    // the vacation start and acquisition start take input once an employee is loaded
    for (TqxEdit *e : {static_cast<TqxEdit *>(edDtIniAquisic), static_cast<TqxEdit *>(edDtIniFerias)})
        e->setReadOnly(true);

    // every command runs inside the guard that shows its failure
    auto liga = [this](QToolButton *b, QAction *a, std::function<void()> f) {
        auto g = [f] { ExecutaProtegido(f); };
        if (b)
            connect(b, &QToolButton::clicked, this, g);
        if (a)
            connect(a, &QAction::triggered, this, g);
    };
    liga(btnSelecionar, mnuSelecionar, [this] { mnuSelecionarClick(); });
    liga(btnCalcularPrevia, mnuCalcularPrevia, [this] { mnuCalcularPreviaClick(); });
    liga(btnProcessar, mnuProcessar, [this] { mnuProcessarClick(); });
    liga(btnClear, mnuClear, [this] { mnuClearClick(); });
    liga(btnHistorico, mnuHistorico, [this] { AbreTela(QStringLiteral("TfHistFerias")); });
    liga(btnAliquotasIR, mnuAliquotasIR, [this] { AbreTela(QStringLiteral("TfAliquotasIR")); });
    liga(btnAliquotasINSS, nullptr, [this] { AbreTela(QStringLiteral("TfAliquotasINSS")); });
    liga(btnSalariosMinimosRegionais, nullptr, [this] { AbreTela(QStringLiteral("TfSalariosMinimosRegionais")); });
    liga(btnExit, mnuSair, [this] { Fechar(); });
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { edMatriculaBtnClick(); }));
    connect(edMatricula, &TqxEdit::OnChange, this, Protegido([this] { edMatriculaChange(); }));
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(edDtIniAquisic, &TqxEdit::OnExit, this, Protegido([this] { edDtIniAquisicExit(); }));
    connect(edDtIniFerias, &TqxEdit::OnExit, this, Protegido([this] { edDtIniFeriasExit(); }));
    connect(chkAbonoPecuniario, &QCheckBox::clicked, this, Protegido([this] { chkAbonoPecuniarioClick(); }));
    connect(edDiasFracionados, &QSpinBox::valueChanged, this, Protegido([this] { edDiasFracionadosChange(); }));
    connect(chkCargaHorariaPadrao, &QCheckBox::clicked, this, Protegido([this] { chkCargaHorariaPadraoClick(); }));
    connect(listDocumentos, &QListWidget::itemDoubleClicked, this, Protegido([this] { listDocumentosDblClick(); }));
    connect(btnOpcoesPadrao, &QPushButton::clicked, this, Protegido([this] { btnOpcoesPadraoClick(); }));
}

TfProcessarFerias::~TfProcessarFerias()
{
    if (fProcessarFerias == this)
        fProcessarFerias = nullptr;
}

// ---- life of the screen ------------------------------------------------------------

void TfProcessarFerias::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Pagamento de Férias"));
    LeOpcoes();
}

void TfProcessarFerias::FormShow()
{
    TfFormPadrao::FormShow();
    edDtEmissao->setText(HojeTexto());
    PageControl1->setCurrentWidget(tabPrevia);
    // a vacation whose processing did not reach its end
    if (fdmKelvaran)
        ExecutaProtegido([] {
            if (const QString aviso = AvisoExecucoesInterrompidas(*fdmKelvaran, TExecucaoMes::Ferias);
                !aviso.isEmpty())
                ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        });
}

void TfProcessarFerias::FormActivate()
{
    TfFormPadrao::FormActivate();
    if (!QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget()))
        edMatricula->setFocus();
}

void TfProcessarFerias::FormClose()
{
    TfFormPadrao::FormClose();
    if (fProcessarFerias == this)
        fProcessarFerias = nullptr;
}

void TfProcessarFerias::AbreTela(const QString &classe)
{
    AbreTelaRegistro(classe, QString());
}

bool TfProcessarFerias::EscolheEmpregado()
{
    if (!PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        return false;
    edMatriculaExit();
    return true;
}

// ---- options -----------------------------------------------------------------------

void TfProcessarFerias::LeOpcoes()
{
    chkContrachequeGeral->setChecked(LeOpcao(QStringLiteral("GerarContrachequeGeral"), QStringLiteral("1")) == "1");
    chkContrachequeRecibo->setChecked(LeOpcao(QStringLiteral("GerarContrachequeRecibo"), QStringLiteral("1")) == "1");
    chkMensagem->setChecked(LeOpcao(QStringLiteral("InserirMensagem"), QStringLiteral("0")) == "1");
    chkSemPolegar->setChecked(LeOpcao(QStringLiteral("SemPolegar"), QStringLiteral("1")) == "1");
    chkNotificacao->setChecked(LeOpcao(QStringLiteral("GerarNotificacao"), QStringLiteral("1")) == "1");
    chkDARF->setChecked(LeOpcao(QStringLiteral("GerarDARF"), QStringLiteral("1")) == "1");
    if (LeOpcao(QStringLiteral("Formato"), QStringLiteral("PDF")) == QStringLiteral("PDF"))
        chkPDF->setChecked(true);
    if (LeOpcao(QStringLiteral("Formato"), QStringLiteral("HTML")) == QStringLiteral("HTML"))
        chkHTML->setChecked(true);
}

void TfProcessarFerias::GravaOpcoes()
{
    const QString secao = QString::fromLatin1(SECAO);
    auto grava = [&](const char *chave, bool v) {
        GravaIni(glbArquivoIni, secao, QLatin1String(chave), v ? QStringLiteral("1") : QStringLiteral("0"));
    };
    grava("GerarContrachequeGeral", chkContrachequeGeral->isChecked());
    grava("GerarContrachequeRecibo", chkContrachequeRecibo->isChecked());
    grava("InserirMensagem", chkMensagem->isChecked());
    grava("SemPolegar", chkSemPolegar->isChecked());
    grava("GerarNotificacao", chkNotificacao->isChecked());
    grava("GerarDARF", chkDARF->isChecked());
    GravaIni(glbArquivoIni, secao, QStringLiteral("Formato"),
             chkPDF->isChecked() ? QStringLiteral("PDF") : QStringLiteral("HTML"));
}

void TfProcessarFerias::btnOpcoesPadraoClick()
{
    chkAbonoPecuniario->setChecked(false);
    chkContrachequeGeral->setChecked(true);
    chkContrachequeRecibo->setChecked(false);
    chkMensagem->setChecked(false);
    chkSemPolegar->setChecked(true);
    chkNotificacao->setChecked(true);
    chkDARF->setChecked(true);
    chkPDF->setChecked(true);
    chkDobraFerias->setChecked(false);
}

// ---- the computation's inputs and steps ----------------------------------------------

TEntradaFerias TfProcessarFerias::Entrada() const
{
    TEntradaFerias e;
    e.Matricula = prvMatricula;
    e.DtAdmissao = prvDtAdmissao;
    e.Salario = prvSalario;
    e.CargaHoraria = prvCargaHoraria;
    e.DtIniAquisic = LeData(edDtIniAquisic->text());
    e.DtFimAquisic = LeData(edDtFimAquisic->text());
    e.DtIniFerias = LeData(edDtIniFerias->text());
    e.DiasSolicitados = edDiasFracionados->value();
    e.AbonoPecuniario = chkAbonoPecuniario->isChecked();
    e.DobraFerias = chkDobraFerias->isChecked();
    e.IgualarAliquotas = chkIgualarAliquotas->isChecked();
    e.PermitirAntes1Ano = chkFeriasLivres->isChecked();
    // the settings are read again at each computation
    e.ObservarESocial = LeOpcao(QStringLiteral("Observar eSocial"), QStringLiteral("1"), "Preferences") == "1";
    return e;
}

TEntradaFerias TfProcessarFerias::EntradaCalculo()
{
    TEntradaFerias e = Entrada();
    if (!prvQtDependentes)
        LeDependentes(e.DtIniFerias);
    e.QtDependentes = *prvQtDependentes;
    LeConfiguracoes();
    e.ValorMinimoIR = ::ValorMinimoIR();
    return e;
}

void TfProcessarFerias::LeDependentes(const QDate &inicio)
{
    prvQtDependentes.reset();
    NoPasso(QStringLiteral("Erro ao ler os dependentes do empregado!"), [&] {
        prvQtDependentes = RecuperaDependentesIR(*fdmKelvaran, prvMatricula, QString::number(inicio.year()),
                                                 QString::number(inicio.month()), QStringLiteral("Default"));
    });
}

void TfProcessarFerias::MostraAviso(const QString &texto)
{
    // a terminated contract stays told while nothing else is
    if (texto.isEmpty() && prvRescindido) {
        lbMensagem->setText(QStringLiteral("ATENÇÃO! Empregado com contrato rescindido."));
        lbMensagem->show();
        return;
    }
    lbMensagem->setText(texto);
    lbMensagem->setVisible(!texto.isEmpty());
}

void TfProcessarFerias::ApuraSaldoFerias()
{
    if (!fdmKelvaran || prvMatricula.isEmpty() || !LeData(edDtIniAquisic->text()).isValid())
        return;
    TCalculoFerias c(*fdmKelvaran, Entrada());
    c.ApuraSaldoFerias();
    const TResultadoFerias &r = c.Resultado();
    prvRes.DiasLegaisFerias = r.DiasLegaisFerias;
    prvRes.QtFaltas = r.QtFaltas;
    prvRes.QtFaltasFerias = r.QtFaltasFerias;
    prvRes.QtDiasLicencaNRem = r.QtDiasLicencaNRem;
    prvRes.QtDiasLicencaRem = r.QtDiasLicencaRem;
    prvRes.QtDiasAuxDoenca = r.QtDiasAuxDoenca;
    prvRes.QtDiasFerias = r.QtDiasFerias;
    prvRes.SaldoFerias = r.SaldoFerias;
    prvRes.LimiteDias = r.LimiteDias;
    // the days box goes up to the open balance; the days chosen stay as
    // chosen, lowered to it when above
    const QSignalBlocker bloqueio(edDiasFracionados);
    edDiasFracionados->setMaximum(r.LimiteDias);
    prvRes.QtDiasFracionados = edDiasFracionados->value();
    edDiasFracionados->setEnabled(r.LimiteDias > 0);
    MostraAviso(r.LimiteDias > 0 ? QString() : QString::fromUtf8(MSG_SEM_SALDO_FERIAS));
}

void TfProcessarFerias::CalculaDataFimFerias()
{
    if (edDiaRepousoRemunerado->text().trimmed().isEmpty())
        edDiaRepousoRemunerado->setText(QStringLiteral("Domingo"));
    const QDate ini = LeData(edDtIniFerias->text());
    if (!ini.isValid() || !fdmKelvaran)
        return;
    TEntradaFerias e = Entrada();
    TCalculoFerias c(*fdmKelvaran, e);
    c.Valores().QtDiasFracionados = edDiasFracionados->value();
    c.CalculaDataFimFerias();
    prvRes.QtDiasFracionados = c.Resultado().QtDiasFracionados;
    prvRes.QtDiasAbono = c.Resultado().QtDiasAbono;
    prvRes.DtFimFerias = c.Resultado().DtFimFerias;
    edDtFimFerias->setText(DataTexto(prvRes.DtFimFerias));
    // the days after the concession period are paid twice: the box follows
    // the vacation's days whenever its start, days or sold days change
    chkDobraFerias->setChecked(DobraFeriasDevida(e.DtFimAquisic, ini, prvRes.DtFimFerias));
}

void TfProcessarFerias::CalculaFerias()
{
    if (!fdmKelvaran)
        return;
    TCalculoFerias c(*fdmKelvaran, EntradaCalculo());
    c.CalculaFerias();
    const double salarioAnterior = prvRes.SalarioFerias;
    prvRes = c.Resultado();
    if (!prvRes.Calculado)
        prvRes.SalarioFerias = salarioAnterior;
    edDtFimFerias->setText(DataTexto(prvRes.DtFimFerias));
    if (!prvRes.Mensagem.isEmpty())
        MostraAviso(prvRes.Mensagem);
    if (prvRes.Calculado && chkAbonoPecuniario->isChecked())
        lblSalarioBase->setText(QStringLiteral("Salário-base: ") + FormataM(prvRes.SalarioBaseAbono));
}

void TfProcessarFerias::LimpaValores()
{
    const double salario = prvRes.SalarioFerias;
    const TResultadoFerias anterior = prvRes;
    prvRes = TResultadoFerias();
    prvRes.SalarioFerias = salario;
    prvRes.VrDobraFerias = anterior.VrDobraFerias;
    prvRes.VrTercoDobraFerias = anterior.VrTercoDobraFerias;
    prvRes.QtFaltas = anterior.QtFaltas;
    prvRes.QtFaltasFerias = anterior.QtFaltasFerias;
    prvRes.QtDiasLicencaNRem = anterior.QtDiasLicencaNRem;
    prvRes.QtDiasLicencaRem = anterior.QtDiasLicencaRem;
    prvRes.QtDiasAuxDoenca = anterior.QtDiasAuxDoenca;
    prvRes.DiasInicio = anterior.DiasInicio;
    prvRes.DiasFim = anterior.DiasFim;
}

// ---- handlers ------------------------------------------------------------------------

std::optional<TLeiturasEmpregado> TfProcessarFerias::LeiturasDoEmpregado() const
{
    std::optional<TLeiturasEmpregado> r;
    if (fdmKelvaran && !prvMatricula.isEmpty())
        r.emplace(*fdmKelvaran, prvMatricula.toInt());
    return r;
}

void TfProcessarFerias::mnuSelecionarClick()
{
    edMatriculaBtnClick();
}

void TfProcessarFerias::edMatriculaBtnClick()
{
    EscolheEmpregado();
}

void TfProcessarFerias::edMatriculaChange()
{
    // the loaded employee's number typed over itself changes nothing
    if (prvCarregando || (!prvMatricula.isEmpty() && edMatricula->text().trimmed() == prvMatricula))
        return;
    prvRes.SalarioFerias = 0;
    prvRes.QtFaltas = prvRes.QtFaltasFerias = prvRes.QtDiasAuxDoenca = prvRes.QtDiasLicencaNRem = prvRes.QtDiasFerias = 0;
    for (TqxEdit *e : {static_cast<TqxEdit *>(edDtIniAquisic), edDtFimAquisic, static_cast<TqxEdit *>(edDtIniFerias),
                       edDtFimFerias})
        e->clear();
    LimpaValores();
    MostraInformacoes();
    MontaPrevia();
}

std::optional<TConsultaBanco> TfProcessarFerias::MostraEmpregado(int matricula)
{
    TConsultaBanco q = fdmKelvaran->Executa(QStringLiteral(" select Nome, Salario, Dt_Admissao, Dt_Demissao, "
                                                      "Dia_Repouso_Remunerado, Carga_Horaria_Semanal, Codigo "
                                                      "from Empregad where Matricula = ?"),
                                       {matricula});
    if (!q.next())
        return std::nullopt;
    const QDate admissao = DataDeValor(q.value(2)), demissao = DataDeValor(q.value(3));
    lblNome->setText(QStringLiteral("Nome: ") + q.value(0).toString());
    lblSalario->setText(QStringLiteral("Salário: ") + FormataM(NumeroDeValor(q.value(1))));
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(admissao) + QStringLiteral("   Rescisão: ") +
                      DataTexto(demissao));
    prvRescindido = demissao.isValid();
    prvNome = q.value(0).toString();
    prvDtAdmissao = admissao;
    prvCodigoEmpregador = q.value(6).toString();
    return q;
}

// Brought to the front, the screen shows the loaded employee as he is
// stored now: another screen may have changed his salary or dates while
// this one was behind (what the boxes hold stays as typed). Not during a
// run's transaction, nor while another number is being typed. A read that
// fails leaves what was shown: this comes from the event loop, where a
// message would bring the screen to the front again, and the preview and
// the processing read the salary anew.
void TfProcessarFerias::TrazidaParaFrente()
{
    if (prvMatricula.isEmpty() || edMatricula->text().trimmed() != prvMatricula || !fdmKelvaran ||
        !fdmKelvaran->Conectado() || fdmKelvaran->TransacaoAberta())
        return;
    try {
        MostraEmpregado(prvMatricula.toInt());
    } catch (const EKelvaran &) {
    }
}

void TfProcessarFerias::edMatriculaExit()
{
    const QString numero = edMatricula->text().trimmed();
    if (kvparametros::CodigoInformado(numero).isEmpty()) {
        // the number emptied: no employee is chosen, and nothing of the last
        // one stays on the screen
        LimpaEmpregado();
        return;
    }
    if (!fdmKelvaran)
        return;
    edDtIniFerias->setReadOnly(false);
    edDtIniAquisic->setReadOnly(false);
    bool ok = false;
    const int matricula = numero.toInt(&ok);
    const TLeiturasEmpregado leituras(*fdmKelvaran, ok ? matricula : 0);
    std::optional<TConsultaBanco> linha = MostraEmpregado(ok ? matricula : -1);
    if (!linha) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        // no trap: emptied as the program empties it (the value first, so the
        // box shows no "0" and no typing of the user), the next click does
        // not meet the message again
        edMatricula->SetValueInteger(0);
        edMatricula->setText(QString());
        edMatricula->setFocus();
        return;
    }
    TConsultaBanco &q = *linha;
    MostraAviso(QString());
    prvMatricula = QString::number(matricula);
    prvQtDependentes.reset();
    prvSalario = NumeroDeValor(q.value(1));
    prvDiaRepouso = q.value(4).toString().trimmed();
    edDiaRepousoRemunerado->setText(prvDiaRepouso);
    prvCargaHoraria = NumeroDeValor(q.value(5));
    if (prvCargaHoraria == 0 || chkCargaHorariaPadrao->isChecked())
        prvCargaHoraria = 44;
    q.finish();
    lblSalarioBase->setText(QStringLiteral("Salário-base:"));
    try {
        const QString periodo = RecuperaPeriodoAquisitivo3(*fdmKelvaran, prvMatricula, prvCargaHoraria);
        if (!periodo.isEmpty()) {
            edDtIniAquisic->setReadOnly(false);
            edDtIniAquisic->setText(periodo.section(';', 0, 0));
            edDtFimAquisic->setText(periodo.section(';', 1, 1));
            qxFocoSegue(edDtIniAquisic);
            edDtIniAquisicExit();
        }
    } catch (const EBancoDados &) {
        throw; // a read that failed leaves no period to type over
    } catch (const std::exception &) {
        // the current period stays for the user to type
    }
}

void TfProcessarFerias::edDtIniAquisicExit()
{
    if (edDtIniAquisic->text().trimmed().isEmpty())
        return;
    const QDate ini = LeData(edDtIniAquisic->text());
    if (!ini.isValid())
        throw EKelvaran(QStringLiteral("Data inválida"));
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    edDtFimAquisic->setText(DataTexto(ini.addMonths(12).addDays(-1)));
    // right after the acquisition start the days box offers the whole balance
    const QSignalBlocker bloqueio(edDiasFracionados);
    edDiasFracionados->setMaximum(30);
    edDiasFracionados->setValue(30);
    ApuraSaldoFerias();
    edDiasFracionados->setValue(prvRes.LimiteDias);
    prvRes.QtDiasFracionados = prvRes.LimiteDias;
    MostraInformacoes();
}

void TfProcessarFerias::edDtIniFeriasExit()
{
    const QString texto = edDtIniFerias->text().trimmed();
    if (texto.isEmpty()) {
        edDiasFracionados->setEnabled(false);
        return;
    }
    const QDate ini = LeData(texto);
    if (!ini.isValid() || !fdmKelvaran)
        return;
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    edDiasFracionados->setEnabled(true);
    if (DiaSemana(ini) == edDiaRepousoRemunerado->text().trimmed()) {
        ShowMessage(QStringLiteral("A data início não pode ser o dia do repouso remunerado!"));
        edDtIniFerias->setFocus();
        return;
    }
    const QString municipio = MunicipioEmpregador();
    if (EhFeriadoEmpregador(*fdmKelvaran, municipio, ini)) {
        ShowMessage(QStringLiteral("A data início não pode ser feriado!"));
        edDtIniFerias->setFocus();
        return;
    }
    const QString vespera =
        VerificaVesperaInicioFerias(*fdmKelvaran, ini, edDiaRepousoRemunerado->text(), municipio);
    if (!vespera.isEmpty()) {
        ShowMessage(vespera);
        edDtIniFerias->setFocus();
        return;
    }
    LeDependentes(ini);
    CalculaDataFimFerias();
    ApuraSaldoFerias();
    CalculaDataFimFerias();
}

QString TfProcessarFerias::MunicipioEmpregador() const
{
    // (an employer without a municipality is told: its town's holidays
    // cannot be checked)
    return prvCodigoEmpregador.isEmpty() || prvMatricula.isEmpty() || !fdmKelvaran
               ? QString()
               : ::MunicipioEmpregador(*fdmKelvaran, prvMatricula.toInt());
}

QString TfProcessarFerias::RecusaInicioFerias(const QDate &ini) const
{
    const QString recusa = VerificaInicioFerias(prvDtAdmissao, ini, chkFeriasLivres->isChecked());
    if (!recusa.isEmpty() || !fdmKelvaran)
        return recusa;
    return VerificaVesperaInicioFerias(*fdmKelvaran, ini, edDiaRepousoRemunerado->text(), MunicipioEmpregador());
}

QString TfProcessarFerias::RecusaGravacao(TResultadoFerias *saldo)
{
    if (!fdmKelvaran || prvMatricula.isEmpty())
        return QString();
    // the days the boxes give, as the processing will store them
    TCalculoFerias c(*fdmKelvaran, Entrada());
    c.ApuraSaldoFerias();
    c.CalculaDataFimFerias();
    if (saldo)
        *saldo = c.Resultado();
    return RecusaFerias(*fdmKelvaran, c.Entrada(), c.Resultado().DtFimFerias);
}

void TfProcessarFerias::chkAbonoPecuniarioClick()
{
    if (edDtIniFerias->text().trimmed().isEmpty()) {
        chkAbonoPecuniario->setChecked(false);
        return;
    }
    CalculaDataFimFerias();
}

void TfProcessarFerias::edDiasFracionadosChange()
{
    prvRes.QtDiasFracionados = edDiasFracionados->value();
    if (!edDtIniFerias->text().trimmed().isEmpty())
        CalculaDataFimFerias();
}

void TfProcessarFerias::chkCargaHorariaPadraoClick()
{
    if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty())
        return;
    edMatriculaExit();
    mnuCalcularPreviaClick();
}

void TfProcessarFerias::mnuCalcularPreviaClick()
{
    if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
        ShowMessage(QStringLiteral("Informe a matrícula!"));
        edMatricula->setFocus();
        return;
    }
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    const QDate ini = LeData(edDtIniFerias->text());
    const QString recusa = RecusaInicioFerias(ini);
    if (!recusa.isEmpty()) {
        ShowMessage(recusa);
        edDtIniFerias->setFocus();
        return;
    }
    // the employee's values checked once for the whole preview
    std::optional<TValoresConferidos> conferidos;
    if (!prvMatricula.isEmpty() && fdmKelvaran)
        conferidos.emplace(*fdmKelvaran, QList<int>{prvMatricula.toInt()});
    edDtIniFeriasExit();
    PageControl1->setCurrentWidget(tabPrevia);
    if (prvMatricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado para calcular a prévia!"));
        if (!EscolheEmpregado() || prvMatricula.isEmpty())
            return;
    }
    // the preview never shows a vacation the processing would refuse
    if (const QString recusa = RecusaGravacao(); !recusa.isEmpty()) {
        ShowMessage(recusa);
        edDtIniFerias->setFocus();
        return;
    }
    if (fdmKelvaran)
        prvSalario = SalarioBaseFerias(*fdmKelvaran, prvMatricula, ini);
    listContracheque->clear();
    memProcessamento->clear();
    listDocumentos->clear();
    CalculaFerias();
    MostraInformacoes();
    MontaPrevia();
    GravaOpcoes();
}

void TfProcessarFerias::mnuProcessarClick()
{
    if (!fdmKelvaran)
        return;
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    // the employee's values checked once for the whole processing and its
    // documents (kvConfereValores.h)
    std::optional<TValoresConferidos> conferidos;
    if (!prvMatricula.isEmpty())
        conferidos.emplace(*fdmKelvaran, QList<int>{prvMatricula.toInt()});
    prvRes.Avisos.clear();
    if (!prvMatricula.isEmpty() && LeData(edDtIniAquisic->text()).isValid()) {
        ApuraSaldoFerias();
        if (prvRes.LimiteDias <= 0) {
            ShowMessage(QStringLiteral("Essas férias já foram processadas!"));
            return;
        }
    }
    if (prvMatricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado para o processamento!"));
        EscolheEmpregado();
        return;
    }
    const QDate ini = LeData(edDtIniFerias->text());
    if (!ini.isValid()) {
        ShowMessage(QStringLiteral("Preencha a data início das férias!"));
        edDtIniFerias->setFocus();
        return;
    }
    const QString recusa = RecusaInicioFerias(ini);
    if (!recusa.isEmpty()) {
        ShowMessage(recusa);
        edDtIniFerias->setFocus();
        return;
    }
    if (!LeData(edDtIniAquisic->text()).isValid()) {
        ShowMessage(QStringLiteral("Preencha a data início aquisição!"));
        edDtIniAquisic->setFocus();
        return;
    }
    const QDate demissao = DataDeValor(
        fdmKelvaran->ComandoSelect(QStringLiteral("select Dt_Demissao from Empregad where Matricula = ?"),
                                   {prvMatricula.toInt()}));
    if (demissao.isValid()) {
        // a terminated contract: nothing is computed or stored
        PageControl1->setCurrentWidget(tabProcessamento);
        listContracheque->clear();
        memProcessamento->clear();
        listDocumentos->clear();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        prvRes.TotalCreditos = prvRes.TotalDebitos = prvRes.ValorLiquido = 0;
        RegistraLog();
        prvRes.SalarioFerias = 0;
        LimpaValores();
        MostraInformacoes();
        MontaPrevia();
        edMatricula->setFocus();
        return;
    }
    // one rest for one period: days already stored, or a period not yet
    // complete, are refused before anything is asked or computed
    TResultadoFerias saldo;
    if (const QString recusa = RecusaGravacao(&saldo); !recusa.isEmpty()) {
        ShowMessage(recusa);
        edDtIniFerias->setFocus();
        return;
    }
    // averages that would read a month whose salary has not paid what its
    // records now hold: that month is processed first (the period's months,
    // to the month before the start when taken before the period ends)
    {
        const QDate aquisicao = LeData(edDtIniAquisic->text());
        const QDate inicio = LeData(edDtIniFerias->text());
        QDate ultimo = aquisicao.addMonths(11);
        if (inicio.isValid() && inicio.addMonths(-1) < ultimo)
            ultimo = inicio.addMonths(-1);
        if (const QString aviso = AvisoMediasDesatualizadas(
                MesesDesatualizados(*fdmKelvaran, prvMatricula.toInt(), aquisicao, ultimo),
                QStringLiteral("as férias"));
            !aviso.isEmpty()) {
            ExibeMensagem(TTipoMensagem::mtWarning, aviso);
            return;
        }
    }
    // more days than the period's absences leave: paid only when the user says so
    // (the balance the refusal above worked out from the same boxes)
    if (const QString pergunta = PerguntaDiasAlemDaLei(saldo);
        !pergunta.isEmpty() && !ConfirmaSimNao(pergunta, QStringLiteral("YES"))) {
        edDiasFracionados->setFocus();
        return;
    }
    ObtemMensagem();
    // the salary in force at the start is read now: a preview made earlier
    // (perhaps for another start date) or the employee's current salary
    // loaded with the number must not be what is stored
    prvSalario = SalarioBaseFerias(*fdmKelvaran, prvMatricula, ini);
    PageControl1->setCurrentWidget(tabProcessamento);
    listContracheque->clear();
    memProcessamento->clear();
    listDocumentos->clear();
    CalculaFerias();
    MostraInformacoes();
    MontaPrevia();
    if (!prvRes.Calculado) {
        prvRes.TotalCreditos = prvRes.TotalDebitos = prvRes.ValorLiquido = 0;
    } else {
        // one workstation at a time processes an employee's vacation, marked
        // as it is stored (in its transaction) and unmarked once its
        // documents are made: one cut short is told the next time
        // (kvExecucaoPendente.h)
        TExecucaoMes execucao(*fdmKelvaran, TExecucaoMes::Ferias, prvMatricula.toInt(), prvNome);
        if (!execucao.Obtem()) {
            ExibeMensagem(TTipoMensagem::mtInformation, execucao.MensagemOcupada());
            return;
        }
        TMarcaExecucao marca(execucao, 0, ini,
                             execucao.Descricao() + QStringLiteral(" com início em ") + DataTexto(ini));
        TCalculoFerias c(*fdmKelvaran, Entrada());
        c.Valores() = prvRes;
        // the employer's total of the month the income tax is collected in,
        // which the other employees' mirrors printed
        // (paid on the days before the start: that month or the start's)
        QList<std::pair<int, int>> mesesDoImposto{{ini.year(), ini.month()}};
        for (const QDate &d : {prvRes.DtPagamento, ini.addDays(-2)})
            if (d.isValid() && !mesesDoImposto.contains({d.year(), d.month()}))
                mesesDoImposto.prepend({d.year(), d.month()});
        const TTotaisAntesDaMudanca totaisAntes(*fdmKelvaran, prvMatricula.toInt(), mesesDoImposto);
        try {
            c.GravaFerias(marca.NaTransacao());
        } catch (...) {
            marca.Encerra(TFimExecucao::Falhou);
            throw;
        }
        prvRes.FracaoMes = c.Resultado().FracaoMes;
        prvRes.DtPagamento = c.Resultado().DtPagamento;
        prvRes.Avisos = c.Resultado().Avisos + totaisAntes.Avisos({prvMatricula.toInt()});
        if (!edDtEmissao->text().trimmed().isEmpty() && !LeData(edDtEmissao->text()).isValid())
            edDtEmissao->setText(HojeTexto());
        prvDocumentosNaoGerados = 0;
        if (chkContrachequeGeral->isChecked())
            EmiteContrachequeGeral();
        if (chkContrachequeRecibo->isChecked())
            EmiteContrachequeRecibo();
        if (chkNotificacao->isChecked())
            EmiteNotificacao();
        // the income tax is due in the month the vacation is paid
        kvregras::TPedidoGuias pedido;
        pedido.GerarDARF = chkDARF->isChecked();
        pedido.ImpostoRenda = prvRes.ImpostoRenda;
        const QDate pago = prvRes.DtPagamento.isValid() ? prvRes.DtPagamento : ini;
        if (kvregras::GuiasDaRotina(kvregras::TRotinaGuias::Ferias, {pago.year(), pago.month()}, pedido).DARF)
            EmiteDARF();
        marca.Conclui();
        listDocumentos->setFocus();
    }
    RegistraLog();
    if (prvRes.Calculado)
        if (const QString n = LinhaDocumentosNaoGerados(prvDocumentosNaoGerados); !n.isEmpty())
            memProcessamento->append(n);
    prvRes.SalarioFerias = 0;
    GravaOpcoes();
}

void TfProcessarFerias::mnuClearClick()
{
    LimpaEmpregado();
    edMatricula->setFocus();
}

void TfProcessarFerias::LimpaEmpregado()
{
    prvCarregando = true;
    prvMatricula.clear();
    prvQtDependentes.reset();
    prvRescindido = false;
    prvSalario = 0;
    prvNome.clear();
    prvDtAdmissao = QDate();
    prvCodigoEmpregador.clear();
    prvDiaRepouso.clear();
    edDiaRepousoRemunerado->clear();
    prvRes = TResultadoFerias();
    lblNome->setText(QStringLiteral("Nome:"));
    lblDatas->setText(QStringLiteral("Admissão:"));
    lblSalario->setText(QStringLiteral("Salário:"));
    lblSalarioBase->setText(QStringLiteral("Salário-base:"));
    edMatricula->clear();
    for (TqxEdit *e : {static_cast<TqxEdit *>(edDtIniAquisic), edDtFimAquisic, static_cast<TqxEdit *>(edDtIniFerias),
                       edDtFimFerias})
        e->clear();
    {
        const QSignalBlocker bloqueio(edDiasFracionados);
        edDiasFracionados->setValue(0);
    }
    prvCarregando = false;
    LimpaValores();
    MostraInformacoes();
    MontaPrevia();
    edDtIniFerias->setReadOnly(true);
    edDtIniAquisic->setReadOnly(true);
    MostraAviso(QString());
}

void TfProcessarFerias::listDocumentosDblClick()
{
    for (QListWidgetItem *i : listDocumentos->selectedItems())
        ExecutaArquivo(this, i->text());
}

// ---- documents ------------------------------------------------------------------------

void TfProcessarFerias::ObtemMensagem()
{
    prvMensagem.clear();
    if (!chkMensagem->isChecked())
        return;
    TfMensagemRecibo dialogo(this);
    dialogo.DestinoMensagem = QStringLiteral("Pagamento de Férias");
    dialogo.exec();
    prvMensagem = dialogo.Linhas().join(QLatin1Char('\n'));
}

void TfProcessarFerias::AdicionaDocumentos(const QString &arquivos)
{
    for (const QString &a : arquivos.split(QLatin1Char(';')))
        if (!a.trimmed().isEmpty())
            listDocumentos->addItem(a.trimmed());
}

namespace {
// A document the report module cannot produce yet is told in the log; the
// processing itself has been stored.
template <typename F> void EmiteDocumento(QTextEdit *log, int &naoGerados, F gera)
{
    if (!fdmRave)
        return;
    try {
        gera();
    } catch (const EKelvaran &e) {
        ++naoGerados;
        log->append(e.Mensagem());
    }
}
} // namespace

void TfProcessarFerias::EmiteContrachequeGeral()
{
    const QDate ini = LeData(edDtIniFerias->text());
    EmiteDocumento(memProcessamento, prvDocumentosNaoGerados, [&] {
        AdicionaDocumentos(fdmRave->ContrachequeGeralFerias(
            prvMatricula, QString::number(ini.year()), QString::number(ini.month()), QString::number(prvRes.FracaoMes),
            QString(), prvMensagem, chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0, false,
            chkSemPolegar->isChecked()));
    });
}

void TfProcessarFerias::EmiteContrachequeRecibo()
{
    const QDate ini = LeData(edDtIniFerias->text());
    EmiteDocumento(memProcessamento, prvDocumentosNaoGerados, [&] {
        AdicionaDocumentos(fdmRave->ContrachequeReciboFerias(
            prvMatricula, QString::number(ini.year()), QString::number(ini.month()), QString::number(prvRes.FracaoMes),
            QString(), prvMensagem, chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0, false,
            chkSemPolegar->isChecked()));
    });
}

void TfProcessarFerias::EmiteNotificacao()
{
    const QDate ini = LeData(edDtIniFerias->text());
    EmiteDocumento(memProcessamento, prvDocumentosNaoGerados, [&] {
        AdicionaDocumentos(fdmRave->NotificacaoFerias(prvMatricula, QString::number(ini.year()),
                                                      QString::number(ini.month()), QString::number(prvRes.FracaoMes),
                                                      edDtEmissao->text().trimmed(), QString(), chkPDF->isChecked(),
                                                      chkHTML->isChecked(), false, false, 0));
    });
}

void TfProcessarFerias::EmiteDARF()
{
    // the period of the month the vacation is paid in
    const QDate pago = prvRes.DtPagamento.isValid() ? prvRes.DtPagamento : LeData(edDtIniFerias->text());
    EmiteDocumento(memProcessamento, prvDocumentosNaoGerados, [&] {
        AdicionaDocumentos(fdmRave->EmitirDARF(prvMatricula, QString::number(pago.year()),
                                               QString::number(pago.month()), QString(), prvRes.ImpostoRenda, 0, 0,
                                               prvRes.ImpostoRenda,
                                               chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0));
    });
}

// ---- what the screen shows ---------------------------------------------------------------

void TfProcessarFerias::RegistraLog()
{
    QStringList linhas;
    linhas << QString() << QStringLiteral("Matricula n. ") + prvMatricula << QStringLiteral("       Nome: ") + prvNome;
    if (!lbMensagem->isHidden())
        linhas << lbMensagem->text();
    linhas << QStringLiteral("   Créditos: ") + FormataN(prvRes.TotalCreditos, 18)
           << QStringLiteral("  Descontos: ") + FormataN(prvRes.TotalDebitos, 18)
           << QStringLiteral("    Líquido: ") + FormataN(prvRes.ValorLiquido, 18);
    // what the storage changed on the months' DAE, and the salaries to process again
    for (const QString &aviso : prvRes.Avisos)
        linhas << aviso;
    linhas << QStringLiteral("***********");
    for (const QString &l : linhas)
        memProcessamento->append(l);
    memProcessamento->verticalScrollBar()->setValue(0);
}

void TfProcessarFerias::MostraInformacoes()
{
    lblQtFaltas->setText(QString::number(prvRes.QtFaltas));
    lblQtDiasAuxDoenca->setText(QString::number(prvRes.QtDiasAuxDoenca));
    lblQtDiasApurados->setText(QString::number(prvRes.QtDiasFerias));
    lblQtDiasConcedidos->setText(QString::number(prvRes.QtDiasFracionados - prvRes.QtDiasAbono));
    lblQtDiasAbono->setText(QString::number(prvRes.QtDiasAbono));
    lblAliqINSSEmpregado->setText(FormataN(prvRes.AliqINSSEmpregado).trimmed());
    lblAliqINSSEmpregador->setText(FormataN(prvRes.AliqINSSEmpregador).trimmed());
    lblContribINSSEmpregador->setText(FormataN(prvRes.ContribINSSEmpregador).trimmed());
}

void TfProcessarFerias::MontaPrevia()
{
    listContracheque->clear();
    const QDate ini = LeData(edDtIniFerias->text());
    if (!ini.isValid())
        return;
    const QString secao = QString::fromLatin1(SECAO_RUBRICAS);
    auto linha = [&](const QString &texto, double credito, double debito, const QString &rubrica) {
        QString incid = QStringLiteral("---");
        if (!rubrica.isEmpty())
            RecuperaIncidenciaRubrica(secao, rubrica, ini, incid);
        LinhaContracheque(listContracheque, texto, FormataN(credito), FormataN(debito), incid.mid(0, 1), incid.mid(1, 1),
                          incid.mid(2, 1));
    };
    auto horas = [](const QString &texto, double qt) {
        return texto + QStringLiteral(" (") + FormataN(qt).trimmed() + QLatin1Char(' ') +
               (qt == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) + QLatin1Char(')');
    };
    auto desc = [&](int item) { return RecuperaDescricaoRubrica(secao, item); };
    const TResultadoFerias &r = prvRes;
    if (r.SalarioFerias >= 0)
        linha(desc(100), r.SalarioFerias, 0, QStringLiteral("eSocial1900"));
    if (r.VrMediaHorasExtrasDiurnas > 0)
        linha(horas(desc(101), r.QtMediaHorasExtrasDiurnas), r.VrMediaHorasExtrasDiurnas, 0, QStringLiteral("eSocial1100"));
    if (r.VrMediaDSRHorasExtrasDiurnas > 0)
        linha(desc(102), r.VrMediaDSRHorasExtrasDiurnas, 0, QStringLiteral("eSocial1210"));
    if (r.VrMediaHorasExtrasNoturnas > 0)
        linha(horas(desc(103), r.QtMediaHorasExtrasNoturnas), r.VrMediaHorasExtrasNoturnas, 0,
              QStringLiteral("eSocial1101"));
    if (r.VrMediaDSRHorasExtrasNoturnas > 0)
        linha(desc(104), r.VrMediaDSRHorasExtrasNoturnas, 0, QStringLiteral("eSocial1210"));
    if (r.VrMediaAdNoturno > 0)
        linha(horas(desc(108), r.QtMediaHorasAdNoturno), r.VrMediaAdNoturno, 0, QStringLiteral("eSocial1130"));
    if (r.VrMediaDSRAdNoturno > 0)
        linha(desc(109), r.VrMediaDSRAdNoturno, 0, QStringLiteral("eSocial1211"));
    if (r.AdicionalFerias > 0)
        linha(desc(105), r.AdicionalFerias, 0, QStringLiteral("eSocial1901"));
    if (r.AbonoPecuniario > 0)
        linha(desc(107), r.AbonoPecuniario, 0, QStringLiteral("eSocial1930"));
    if (r.AdicionalAbonoPecuniario > 0)
        linha(desc(113), r.AdicionalAbonoPecuniario, 0, QStringLiteral("eSocial1940"));
    if (r.VrDobraFerias > 0)
        linha(desc(111), r.VrDobraFerias, 0, QStringLiteral("eSocial1950"));
    if (r.VrTercoDobraFerias > 0)
        linha(desc(112), r.VrTercoDobraFerias, 0, QStringLiteral("eSocial1950"));
    if (r.ContribINSSEmpregado > 0) {
        // the next month's part as the salaries offset it (ParteINSSFeriasMes)
        QString texto = desc(200);
        if (r.ContribINSSEmpregadoMesSeguinte != 0)
            texto += QStringLiteral(" (mês corrente: ") +
                     FloatTexto(r.ContribINSSEmpregado - r.ContribINSSEmpregadoMesSeguinte, 2) +
                     QStringLiteral(") - (mês seguinte: ") + FloatTexto(r.ContribINSSEmpregadoMesSeguinte, 2) +
                     QLatin1Char(')');
        linha(texto, 0, r.ContribINSSEmpregado, QString());
    }
    if (r.ImpostoRenda > 0)
        linha(desc(201), 0, r.ImpostoRenda, QString());
    auto total = [&](int item, double v, bool credito) {
        if ((v >= 0) == credito)
            linha(desc(item), std::abs(v), 0, QString());
        else
            linha(desc(item), 0, std::abs(v), QString());
    };
    total(901, r.TotalCreditos, true);
    total(902, r.TotalDebitos, false);
    total(903, r.ValorLiquido, true);
}
