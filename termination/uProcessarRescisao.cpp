#include "termination/uProcessarRescisao.h"
#include "termination/uGravacaoRescisao.h"
#include "screens/kvBarraComandos.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvContextoExecucao.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/kvResumoESocial.h"
#include "reports/udmRave.h"
#include "rules/uRegrasReprocessamento.h"
#include "screens/uListaContracheque.h"
#include "screens/uTelaParametros.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

TfProcessarRescisao *fProcessarRescisao = nullptr;

namespace {

const QString SECAO = QString::fromLatin1(SECAO_RESCISAO_CONTRATO);
const QString TITULO = QStringLiteral("Rescisão de Contrato");

QString Valor(double valor)
{
    return FormataN(valor, 18, 2).trimmed();
}

QCheckBox *caixa(QWidget *pai, QLayout *l, const char *nome, const QString &texto, bool marcado)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcado);
    l->addWidget(c);
    return c;
}

QComboBox *combo(QWidget *pai, const char *nome, const QStringList &itens, const QString &texto)
{
    auto *c = new TqxComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->setCurrentText(texto);
    return c;
}

TqxEdit *numero(QWidget *pai, const char *nome, const QString &texto, bool habilitado)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setText(texto);
    e->setAlignment(Qt::AlignRight);
    e->setEnabled(habilitado);
    return e;
}

TqxEditButton *editData(QWidget *pai, const char *nome)
{
    auto *e = new TqxEditButton(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etDate);
    e->SetControlType(ctCalendar);
    return e;
}

} // namespace

TfProcessarRescisao::TfProcessarRescisao(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fProcessarRescisao"));
    setWindowTitle(TITULO);
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 240;

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 0, 6, 6);

    // ---- menu and tool bar ----
    MainMenu = kvbarra::BarraMenu(this);
    mnuFerias = kvbarra::Menu(MainMenu, "mnuFerias", QStringLiteral("&Rescisão"));
    auto item = [this](const char *nome, const QString &texto) {
        return kvbarra::Item(mnuFerias, nome, texto);
    };
    mnuSelecionar = item("mnuSelecionar", QStringLiteral("Selecionar &Empregado"));
    mnuCalcular = item("mnuCalcular", QStringLiteral("&Calcular Prévia"));
    mnuProcessar = item("mnuProcessar", QStringLiteral("&Processar Rescisão"));
    mnuClear = item("mnuClear", QStringLiteral("&Limpar Tela"));
    mnuHistorico = item("mnuHistorico", QStringLiteral("&Ver Histórico Rescisão"));
    mnuAliquotasIR = item("mnuAliquotasIR", QStringLiteral("Registrar Alíquotas IR"));
    mnuAliquotasINSS = item("mnuAliquotasINSS", QStringLiteral("Registrar Alíquotas INSS"));
    mnuFerias->addSeparator();
    mnuSair = item("mnuSair", QStringLiteral("&Sair"));
    l->setMenuBar(MainMenu);

    ToolBar = kvbarra::BarraFerramentas(this);
    auto botao = [this](const char *nome, const QString &dica, QStyle::StandardPixmap icone) {
        return kvbarra::Botao(ToolBar, nome, dica, icone);
    };
    btnSelecionar = botao("btnSelecionar", QStringLiteral("Selecionar empregado"), QStyle::SP_FileDialogContentsView);
    btnCalcular = botao("btnCalcular", QStringLiteral("Obter Visão Prévia"), QStyle::SP_FileDialogDetailedView);
    btnProcessar = botao("btnProcessar", QStringLiteral("Processar Rescisão"), QStyle::SP_MediaPlay);
    btnClear = botao("btnClear", QStringLiteral("Limpar tela"), QStyle::SP_DialogResetButton);
    btnHistorico = botao("btnHistorico", QStringLiteral("Ver histórico rescisões"), QStyle::SP_FileDialogInfoView);
    btnAliquotasIR = botao("btnAliquotasIR", QStringLiteral("Registrar alíquotas IR"), QStyle::SP_FileDialogListView);
    ntmAliquotasINSS =
        botao("ntmAliquotasINSS", QStringLiteral("Registrar alíquotas INSS"), QStyle::SP_FileDialogListView);
    btnSalariosMinimosRegionais = botao("btnSalariosMinimosRegionais",
                                        QStringLiteral("Registrar Salários Minimos Regionais"),
                                        QStyle::SP_FileDialogListView);
    ToolBar->addSeparator();
    btnExit = botao("btnExit", QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    l->addWidget(ToolBar);

    // ---- employee panel ----
    auto *pnl = new QFrame(this);
    pnl->setObjectName(QStringLiteral("pnlDadosEmpregado"));
    pnl->setFrameShape(QFrame::StyledPanel);
    auto *lp = new QGridLayout(pnl);
    auto rotulo = [pnl](const char *nome, const QString &texto) {
        auto *r = new QLabel(texto, pnl);
        r->setObjectName(QLatin1String(nome));
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
        return r;
    };
    lblNome = rotulo("lblNome", QStringLiteral("Nome:"));
    lblDatas = rotulo("lblDatas", QStringLiteral("Admissão:"));
    lblSalario = rotulo("lblSalario", QStringLiteral("Salário:"));
    lblAviso = rotulo("lblAviso", QStringLiteral("Aviso:"));
    lblDtFimContrato = rotulo("lblDtFimContrato", QStringLiteral("Dt Fim Experiência:"));
    lp->addWidget(lblNome, 0, 0, 1, 2);
    lp->addWidget(lblSalario, 0, 2);
    lp->addWidget(lblDatas, 1, 0);
    lp->addWidget(lblDtFimContrato, 1, 1);
    lp->addWidget(lblAviso, 1, 2);
    l->addWidget(pnl);

    // ---- pages ----
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabCalculos = new QWidget(PageControl);
    tabCalculos->setObjectName(QStringLiteral("tabCalculos"));
    auto *lc = new QHBoxLayout(tabCalculos);

    auto *entrada = new QWidget(tabCalculos);
    auto *le = new QVBoxLayout(entrada);
    le->setContentsMargins(0, 0, 0, 0);
    auto *grade = new QGridLayout;
    grade->setVerticalSpacing(2);
    edMatricula = new TqxEditButton(entrada);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edIniciativa = combo(entrada, "edIniciativa",
                         {QStringLiteral("Empregador"), QStringLiteral("Empregado"), QStringLiteral("Ambos")},
                         QStringLiteral("Empregador"));
    edMotivo = combo(entrada, "edMotivo", MotivosRescisao(QStringLiteral("Empregador"), ReleasePrograma()),
                     LinhaMotivoRescisao(QStringLiteral("02")));
    edMotivo->setMaxVisibleItems(14);
    edMotivo->setMinimumWidth(260);
    edMotivo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    edMotivo->setMinimumContentsLength(30);
    edTipo = combo(entrada, "edTipo", {QStringLiteral("Trabalhado"), QStringLiteral("Indenizado")},
                   QStringLiteral("Trabalhado"));
    edDtAviso = editData(entrada, "edDtAviso");
    edDtRescisao = editData(entrada, "edDtRescisao");
    edDtProjetada = new QLineEdit(entrada);
    edDtProjetada->setObjectName(QStringLiteral("edDtProjetada"));
    edDtProjetada->setEnabled(false);
    edTempoServico = numero(entrada, "edTempoServico", QString(), false);
    edPrazoAviso = numero(entrada, "edPrazoAviso", QString(), false);
    // the dates and counts two to a line, so the option pages below show
    // their boxes whole at 1366x768
    auto campo = [&](const QString &texto, QWidget *w, int linha, int coluna, int colunas) {
        auto *r = new QLabel(texto, entrada);
        r->setBuddy(w);
        grade->addWidget(r, linha, coluna);
        grade->addWidget(w, linha, coluna + 1, 1, colunas);
    };
    campo(QStringLiteral("Matrícula"), edMatricula, 0, 0, 3);
    campo(QStringLiteral("Iniciativa"), edIniciativa, 1, 0, 3);
    campo(QStringLiteral("Motivo"), edMotivo, 2, 0, 3);
    campo(QStringLiteral("Tipo Aviso"), edTipo, 3, 0, 3);
    campo(QStringLiteral("Data Início Aviso"), edDtAviso, 4, 0, 1);
    campo(QStringLiteral("Data Rescisão"), edDtRescisao, 4, 2, 1);
    campo(QStringLiteral("Data Projetada"), edDtProjetada, 5, 0, 1);
    campo(QStringLiteral("Prazo Aviso"), edPrazoAviso, 5, 2, 1);
    campo(QStringLiteral("Tempo serviço"), edTempoServico, 6, 0, 1);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    le->addLayout(grade);

    PageControlOpcoes = new QTabWidget(entrada);
    PageControlOpcoes->setObjectName(QStringLiteral("PageControlOpcoes"));
    // The longer option pages scroll, so the inputs above keep their height.
    auto pagina = [this](const QString &titulo) {
        auto *rolagem = new QScrollArea(PageControlOpcoes);
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setFocusPolicy(Qt::NoFocus); // Tab goes to the options, not to the page
        rolagem->setWidgetResizable(true);
        auto *w = new QWidget(rolagem);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(6, 3, 6, 3);
        v->setSpacing(2);
        rolagem->setWidget(w);
        PageControlOpcoes->addTab(rolagem, titulo);
        return std::pair{w, v};
    };
    // an option page's two columns, side by side
    auto duasColunas = [](QVBoxLayout *pagina) {
        auto *colunas = new QHBoxLayout;
        auto *esquerda = new QVBoxLayout;
        auto *direita = new QVBoxLayout;
        for (QVBoxLayout *c : {esquerda, direita}) {
            c->setSpacing(2);
            colunas->addLayout(c);
        }
        pagina->addLayout(colunas);
        return std::pair{esquerda, direita};
    };
    auto [pg, lg] = pagina(QStringLiteral("Opções Gerais"));
    chkIndenizarContrato = caixa(pg, lg, "chkIndenizarContrato", QStringLiteral("Indenizar contrato"), true);
    chkCargaHorariaPadrao =
        caixa(pg, lg, "chkCargaHorariaPadrao", QStringLiteral("Considerar carga horária padrão"), false);
    chkCalcularAdicionalNoturno = caixa(pg, lg, "chkCalcularAdicionalNoturno",
                                        QStringLiteral("Calcular adicional noturno automaticamente"), true);
    auto *rep = new QHBoxLayout;
    edReposicaoVaga = combo(pg, "edReposicaoVaga", {QStringLiteral("S"), QStringLiteral("N")}, QStringLiteral("S"));
    edReposicaoVaga->setEditable(false);
    rep->addWidget(new QLabel(QStringLiteral("Pretende substituir o empregado?"), pg));
    rep->addWidget(edReposicaoVaga);
    rep->addStretch();
    lg->addLayout(rep);
    chkCalcularVTSemConsiderarFaltas =
        caixa(pg, lg, "chkCalcularVTSemConsiderarFaltas",
              QStringLiteral("Não considerar faltas no cálculo do vale-transporte"), false);
    chkNaoProcessarBancoHoras =
        caixa(pg, lg, "chkNaoProcessarBancoHoras", QStringLiteral("Não processar Banco de Horas"), false);
    lg->addStretch();
    // the vacation options in two columns: what is reckoned of the
    // vacations due and of the current period on the left, the doubled
    // vacations and the balances on the right
    auto [pf, lf] = pagina(QStringLiteral("Opções Férias"));
    auto [lf1, lf2] = duasColunas(lf);
    // a count of vacations typed or stepped with the arrows, 0 to 50
    auto quantidade = [pai = pf](QVBoxLayout *coluna, const char *nome, const QString &rotulo, const char *nomeSetas,
                                 const std::function<void()> &clique) {
        auto *linha = new QHBoxLayout;
        TqxEdit *e = numero(pai, nome, QStringLiteral("0"), true);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        linha->addWidget(new QLabel(rotulo, pai));
        linha->addWidget(e);
        linha->addWidget(kvbarra::Setas(pai, nomeSetas, e, 0, 50, 11, false, clique));
        linha->addStretch();
        coluna->addLayout(linha);
        return e;
    };
    chkCalcularFeriasVencidas =
        caixa(pf, lf1, "chkCalcularFeriasVencidas", QStringLiteral("Calcular férias vencidas"), true);
    edQtFeriasVencidas = quantidade(lf1, "edQtFeriasVencidas", QStringLiteral("Férias vencidas"),
                                    "UpQtdFeriasVencidas", [this] { UpQtdFeriasVencidasClick(); });
    chkCalcularMediasHorasFeriasVencidas =
        caixa(pf, lf1, "chkCalcularMediasHorasFeriasVencidas",
              QStringLiteral("Calcular média de horas extras férias vencidas"), true);
    chkCalcularFeriasProporcionais =
        caixa(pf, lf1, "chkCalcularFeriasProporcionais", QStringLiteral("Calcular férias proporcionais"), true);
    chkCalcularFeriasAntecipadas =
        caixa(pf, lf1, "chkCalcularFeriasAntecipadas", QStringLiteral("Calcular férias antecipadas"), true);
    chkCalcularDobrasFerias =
        caixa(pf, lf2, "chkCalcularDobrasFerias", QStringLiteral("Calcular dobras de férias"), true);
    edQtDobrasFerias = quantidade(lf2, "edQtDobrasFerias", QStringLiteral("Dobras de férias"),
                                  "UpDownQtDobraFerias", [this] { UpDownQtDobraFeriasClick(); });
    chkCalcularSaldosFerias =
        caixa(pf, lf2, "chkCalcularSaldosFerias", QStringLiteral("Calcular saldos de férias"), true);
    lf1->addStretch();
    lf2->addStretch();
    auto [pa, la] = pagina(QStringLiteral("Opções Aviso"));
    chkDispensarAvisoPrevio =
        caixa(pa, la, "chkDispensarAvisoPrevio", QStringLiteral("Dispensar aviso prévio (Empregado)"), false);
    chkNaoTributarAvisoIndenizado = caixa(pa, la, "chkNaoTributarAvisoIndenizado",
                                          QStringLiteral("Não tributar aviso prévio indenizado (INSS)"), true);
    chkNaoTributarAvisoIndenizadoDecimo =
        caixa(pa, la, "chkNaoTributarAvisoIndenizadoDecimo",
              QStringLiteral("Não tributar projeção décimo indenizado (INSS, IRRF)"), false);
    chkPermitirAvisoMotivo14ou49 = caixa(pa, la, "chkPermitirAvisoMotivo14ou49",
                                         QStringLiteral("Permitir aviso prévio para motivo 14 (ou 49)"), false);
    la->addStretch();
    // the documents on the left; the guides, the thumb-print and the format
    // on the right
    auto [pd, ld] = pagina(QStringLiteral("Opções Documentos"));
    auto [ld1, ld2] = duasColunas(ld);
    chkGerarTermoRescisao = caixa(pd, ld1, "chkGerarTermoRescisao", QStringLiteral("Gerar Termo"), true);
    chkGerarTermoHomologacao =
        caixa(pd, ld1, "chkGerarTermoHomologacao", QStringLiteral("Gerar Termo Homologação"), false);
    chkGerarRecibo = caixa(pd, ld1, "chkGerarRecibo", QStringLiteral("Gerar Recibo"), false);
    chkGPS = caixa(pd, ld2, "chkGPS", QStringLiteral("Gerar GPS"), true);
    chkDARF = caixa(pd, ld2, "chkDARF", QStringLiteral("Gerar DARF"), true);
    chkSemPolegar = caixa(pd, ld2, "chkSemPolegar", QStringLiteral(" Sem polegar"), true);
    chkPDF = new QRadioButton(QStringLiteral(" Formato PDF"), pd);
    chkPDF->setObjectName(QStringLiteral("chkPDF"));
    chkHTML = new QRadioButton(QStringLiteral(" Formato HTML"), pd);
    chkHTML->setObjectName(QStringLiteral("chkHTML"));
    chkPDF->setAutoExclusive(false);
    chkHTML->setAutoExclusive(false);
    connect(chkPDF, &QRadioButton::clicked, this, [this] { chkPDF->setChecked(true); chkHTML->setChecked(false); });
    connect(chkHTML, &QRadioButton::clicked, this, [this] { chkHTML->setChecked(true); chkPDF->setChecked(false); });
    chkPDF->setChecked(true);
    ld1->addWidget(chkPDF);
    ld1->addWidget(chkHTML);
    ld1->addStretch();
    ld2->addStretch();
    le->addWidget(PageControlOpcoes, 1);
    btnOpcoesPadrao = new QPushButton(QStringLiteral("Opções-padrão"), entrada);
    btnOpcoesPadrao->setObjectName(QStringLiteral("btnOpcoesPadrao"));
    btnOpcoesPadrao->setAutoDefault(false);
    le->addWidget(btnOpcoesPadrao, 0, Qt::AlignLeft);

    auto *pnlFGTS = new QGroupBox(tabCalculos);
    pnlFGTS->setObjectName(QStringLiteral("pnlFGTS"));
    auto *lfg = new QHBoxLayout(pnlFGTS);
    edDepositosFGTS = numero(pnlFGTS, "edDepositosFGTS", QStringLiteral("0"), false);
    edDepositosFGTS->SetEditType(etFloat);
    edMultaFGTS = numero(pnlFGTS, "edMultaFGTS", QStringLiteral("0"), false);
    edMultaFGTS->setReadOnly(true);
    lfg->addWidget(new QLabel(QStringLiteral("Saldo Depósitos FGTS"), pnlFGTS));
    lfg->addWidget(edDepositosFGTS, 1);
    lfg->addWidget(new QLabel(QStringLiteral("Multa FGTS"), pnlFGTS));
    lfg->addWidget(edMultaFGTS, 1);
    // as wide as the widest option page needs: its boxes are read whole,
    // with no sideways scrolling
    int larguraOpcoes = 0;
    for (int i = 0; i < PageControlOpcoes->count(); ++i)
        if (auto *a = qobject_cast<QScrollArea *>(PageControlOpcoes->widget(i)))
            larguraOpcoes = qMax(larguraOpcoes, a->widget()->minimumSizeHint().width());
    entrada->setMinimumWidth(qMax(480, larguraOpcoes + 2 * PageControlOpcoes->style()->pixelMetric(
                                                               QStyle::PM_DefaultFrameWidth) + 4));
    lc->addWidget(entrada);

    auto *centro = new QVBoxLayout;
    listContracheque = CriaListaContracheque(tabCalculos, 250);
    centro->addWidget(listContracheque, 1);
    auto *info = new QGridLayout;
    edINSSEmpregador = numero(tabCalculos, "edINSSEmpregador", QStringLiteral("0,00"), true);
    edVrGPS = numero(tabCalculos, "edVrGPS", QStringLiteral("0,00"), true);
    edVrGPSRecolher = numero(tabCalculos, "edVrGPSRecolher", QStringLiteral("0,00"), true);
    for (TqxEdit *e : {edINSSEmpregador, edVrGPS, edVrGPSRecolher})
        e->setReadOnly(true);
    // the FGTS balance above the GPS amounts, beside the photograph
    info->addWidget(pnlFGTS, 0, 0, 1, 3);
    info->addWidget(new QLabel(QStringLiteral("INSS Empregador"), tabCalculos), 1, 0, Qt::AlignBottom);
    info->addWidget(edINSSEmpregador, 2, 0);
    info->addWidget(new QLabel(QStringLiteral("Valor GPS (rescisão)"), tabCalculos), 1, 1, Qt::AlignBottom);
    info->addWidget(edVrGPS, 2, 1);
    info->addWidget(new QLabel(QStringLiteral("Valor GPS (residual)"), tabCalculos), 1, 2, Qt::AlignBottom);
    info->addWidget(edVrGPSRecolher, 2, 2);
    pnlFoto = new QLabel(QStringLiteral("Sem foto"), tabCalculos);
    pnlFoto->setObjectName(QStringLiteral("pnlFoto"));
    pnlFoto->setFrameShape(QFrame::StyledPanel);
    pnlFoto->setAlignment(Qt::AlignCenter);
    pnlFoto->setFixedSize(90, 110);
    info->addWidget(pnlFoto, 0, 3, 3, 1);
    centro->addLayout(info);
    lc->addLayout(centro, 1);
    PageControl->addTab(tabCalculos, QStringLiteral("Cálculo"));

    tabDocumentos = new QWidget(PageControl);
    tabDocumentos->setObjectName(QStringLiteral("tabDocumentos"));
    auto *ldoc = new QVBoxLayout(tabDocumentos);
    auto *panel4 = new QLabel(QStringLiteral("Documentos gerados (duplo clique para visualizar)"), tabDocumentos);
    panel4->setObjectName(QStringLiteral("Panel4"));
    ldoc->addWidget(panel4);
    listDocumentos = qxListaDocumentos(tabDocumentos);
    ldoc->addWidget(listDocumentos, 1);
    PageControl->addTab(tabDocumentos, QStringLiteral("Documentos"));

    tabDetalhes = new QWidget(PageControl);
    tabDetalhes->setObjectName(QStringLiteral("tabDetalhes"));
    auto *ldet = new QVBoxLayout(tabDetalhes);
    auto *panel5 = new QLabel(QStringLiteral("Apuração de férias vencidas"), tabDetalhes);
    panel5->setObjectName(QStringLiteral("Panel5"));
    ldet->addWidget(panel5);
    memoDetalhes = new QTextEdit(tabDetalhes);
    memoDetalhes->setObjectName(QStringLiteral("memoDetalhes"));
    memoDetalhes->setReadOnly(true);
    ldet->addWidget(memoDetalhes, 1);
    PageControl->addTab(tabDetalhes, QStringLiteral("Detalhes"));
    l->addWidget(PageControl, 1);

    // ---- messages ----
    auto *pnlMensagens = new QFrame(this);
    pnlMensagens->setObjectName(QStringLiteral("pnlMensagens"));
    pnlMensagens->setFrameShape(QFrame::StyledPanel);
    auto *lm = new QHBoxLayout(pnlMensagens);
    auto *label6 = new QLabel(
        QStringLiteral("Obs.: Sempre verifique se as alíquotas estão atualizadas antes de realizar o processamento."),
        pnlMensagens);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    // empty until a computation has something to say
    lbAtencao = new QLabel(pnlMensagens);
    lbAtencao->setObjectName(QStringLiteral("lbAtencao"));
    lbAtencao->setTextFormat(Qt::PlainText);
    lbAtencao->setWordWrap(true);
    lbAtencao->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    btnGerarRelatorio = new QPushButton(QStringLiteral("Gerar Relatório Visão Prévia"), pnlMensagens);
    btnGerarRelatorio->setObjectName(QStringLiteral("btnGerarRelatorio"));
    btnGerarRelatorio->setAutoDefault(false);
    // the warnings take the wider share, so a long one keeps to a few lines
    lm->addWidget(label6, 1);
    lm->addWidget(lbAtencao, 2);
    lm->addWidget(btnGerarRelatorio);
    l->addWidget(pnlMensagens);

    resize(1120, 620);

    // ---- commands ----
    auto liga = [this](auto *origem, auto sinal, void (TfProcessarRescisao::*f)()) {
        connect(origem, sinal, this, [this, f] { ExecutaProtegido([this, f] { (this->*f)(); }); });
    };
    // each command of the menu and its tool bar button
    auto comando = [&liga](QAction *item, QToolButton *botao, void (TfProcessarRescisao::*f)()) {
        liga(item, &QAction::triggered, f);
        liga(botao, &QToolButton::clicked, f);
    };
    comando(mnuSelecionar, btnSelecionar, &TfProcessarRescisao::mnuSelecionarClick);
    comando(mnuCalcular, btnCalcular, &TfProcessarRescisao::mnuCalcularClick);
    comando(mnuProcessar, btnProcessar, &TfProcessarRescisao::mnuProcessarClick);
    comando(mnuClear, btnClear, &TfProcessarRescisao::mnuClearClick);
    comando(mnuHistorico, btnHistorico, &TfProcessarRescisao::mnuHistoricoClick);
    comando(mnuAliquotasIR, btnAliquotasIR, &TfProcessarRescisao::mnuAliquotasIRClick);
    comando(mnuAliquotasINSS, ntmAliquotasINSS, &TfProcessarRescisao::mnuAliquotasINSSClick);
    liga(btnSalariosMinimosRegionais, &QToolButton::clicked,
         &TfProcessarRescisao::btnSalariosMinimosRegionaisClick);
    connect(mnuSair, &QAction::triggered, this, [this] { Fechar(); });
    connect(btnExit, &QToolButton::clicked, this, [this] { Fechar(); });
    liga(btnOpcoesPadrao, &QPushButton::clicked, &TfProcessarRescisao::btnOpcoesPadraoClick);
    liga(chkCargaHorariaPadrao, &QCheckBox::clicked, &TfProcessarRescisao::chkCargaHorariaPadraoClick);
    liga(edMatricula, &TqxEditButton::OnSaidaComMudanca, &TfProcessarRescisao::edMatriculaExit);
    liga(edMatricula, &TqxEditButton::OnBtnClick, &TfProcessarRescisao::mnuSelecionarClick);
    liga(edDtAviso, &TqxEditButton::OnExit, &TfProcessarRescisao::edDtAvisoExit);
    liga(edDtRescisao, &TqxEditButton::OnExit, &TfProcessarRescisao::edDtRescisaoExit);
    auto ligaCombo = [this](QComboBox *c, void (TfProcessarRescisao::*f)()) {
        connect(c, &QComboBox::activated, this, [this, f] { ExecutaProtegido([this, f] { (this->*f)(); }); });
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::editingFinished, this,
                    [this, f] { ExecutaProtegido([this, f] { (this->*f)(); }); });
    };
    ligaCombo(edIniciativa, &TfProcessarRescisao::edIniciativaExit);
    ligaCombo(edMotivo, &TfProcessarRescisao::edMotivoExit);
    ligaCombo(edTipo, &TfProcessarRescisao::edTipoExit);
    liga(btnGerarRelatorio, &QPushButton::clicked, &TfProcessarRescisao::btnGerarRelatorioClick);
    // a box set by code runs its handler as a click would
    liga(chkCalcularFeriasVencidas, &QCheckBox::toggled, &TfProcessarRescisao::chkCalcularFeriasVencidasClick);
    liga(chkCalcularDobrasFerias, &QCheckBox::toggled, &TfProcessarRescisao::chkCalcularDobrasFeriasClick);
    connect(listDocumentos, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
        if (i)
            ExecutaArquivo(this, i->text());
    });
}

TfProcessarRescisao::~TfProcessarRescisao()
{
    if (fProcessarRescisao == this)
        fProcessarRescisao = nullptr;
}

TfdmKelvaran &TfProcessarRescisao::Banco() const
{
    return kvbarra::Banco(DBObject);
}

std::optional<TLeiturasEmpregado> TfProcessarRescisao::LeiturasDoEmpregado() const
{
    std::optional<TLeiturasEmpregado> r;
    if (prvCalculo && !prvCalculo->Entrada.Matricula.isEmpty())
        r.emplace(Banco(), prvCalculo->Entrada.Matricula.toInt());
    return r;
}

void TfProcessarRescisao::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(TITULO);
}

void TfProcessarRescisao::FormShow()
{
    TfFormPadrao::FormShow();
    LeOpcoes();
    PageControl->setCurrentWidget(tabCalculos);
    PageControlOpcoes->setCurrentIndex(0);
    // a termination whose processing did not reach its end
    if (DBObject || fdmKelvaran)
        ExecutaProtegido([this] {
            if (const QString aviso = AvisoExecucoesInterrompidas(Banco(), TExecucaoMes::Rescisao);
                !aviso.isEmpty())
                ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        });
}

void TfProcessarRescisao::closeEvent(QCloseEvent *e)
{
    // a command in progress is not left half way by closing the screen
    if (prvExecutando) {
        e->ignore();
        return;
    }
    TfFormPadrao::closeEvent(e);
}

// ---- options --------------------------------------------------------------------------------

void TfProcessarRescisao::LeOpcoes()
{
    auto le = [](QCheckBox *c, const char *chave) {
        QString v;
        LeIni(glbArquivoIni, SECAO, QLatin1String(chave), QStringLiteral("1"), v);
        c->setChecked(v == QLatin1String("1"));
    };
    le(chkGerarRecibo, "GerarRecibo");
    le(chkGerarTermoRescisao, "GerarTermo");
    le(chkGPS, "GerarGPS");
    le(chkDARF, "GerarDARF");
    le(chkSemPolegar, "SemPolegar");
    QString formato;
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Formato"), QStringLiteral("PDF"), formato);
    chkPDF->setChecked(formato == QLatin1String("PDF"));
    chkHTML->setChecked(formato == QLatin1String("HTML"));
}

void TfProcessarRescisao::GravaOpcoes()
{
    auto grava = [](const char *chave, QCheckBox *c) {
        GravaIni(glbArquivoIni, SECAO, QLatin1String(chave), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    };
    grava("GerarRecibo", chkGerarRecibo);
    grava("GerarTermo", chkGerarTermoRescisao);
    grava("GerarGPS", chkGPS);
    grava("GerarDARF", chkDARF);
    grava("SemPolegar", chkSemPolegar);
    if (chkPDF->isChecked())
        GravaIni(glbArquivoIni, SECAO, QStringLiteral("Formato"), QStringLiteral("PDF"));
    else if (chkHTML->isChecked())
        GravaIni(glbArquivoIni, SECAO, QStringLiteral("Formato"), QStringLiteral("HTML"));
}

// ---- inputs and the engine's exit rules ---------------------------------------------------

void TfProcessarRescisao::LeEntradas()
{
    if (!prvCalculo)
        prvCalculo = std::make_unique<TCalculoRescisao>(Banco());
    TEntradaRescisao &e = prvCalculo->Entrada;
    e.Iniciativa = edIniciativa->currentText();
    e.Motivo = edMotivo->currentText();
    e.Tipo = edTipo->currentText();
    e.DtAviso = LeData(edDtAviso->text());
    e.DtRescisao = LeData(edDtRescisao->text());
    e.DtProjetada = LeData(edDtProjetada->text());
    const QString fgts = edDepositosFGTS->text().trimmed();
    e.DepositosFGTS = fgts.isEmpty() ? 0 : TextoFloat(fgts);
    TOpcoesRescisao &o = prvCalculo->Opcoes;
    o.IndenizarContrato = chkIndenizarContrato->isChecked();
    o.CalcularAdicionalNoturno = chkCalcularAdicionalNoturno->isChecked();
    o.CalcularVTSemConsiderarFaltas = chkCalcularVTSemConsiderarFaltas->isChecked();
    o.NaoProcessarBancoHoras = chkNaoProcessarBancoHoras->isChecked();
    o.DispensarAvisoPrevio = chkDispensarAvisoPrevio->isChecked();
    o.NaoTributarAvisoIndenizado = chkNaoTributarAvisoIndenizado->isChecked();
    o.NaoTributarAvisoIndenizadoDecimo = chkNaoTributarAvisoIndenizadoDecimo->isChecked();
    o.PermitirAvisoMotivo14ou49 = chkPermitirAvisoMotivo14ou49->isChecked();
    o.CalcularFeriasVencidas = chkCalcularFeriasVencidas->isChecked();
    o.CalcularFeriasProporcionais = chkCalcularFeriasProporcionais->isChecked();
    o.CalcularDobrasFerias = chkCalcularDobrasFerias->isChecked();
    o.CalcularFeriasAntecipadas = chkCalcularFeriasAntecipadas->isChecked();
    o.CalcularSaldosFerias = chkCalcularSaldosFerias->isChecked();
    o.CalcularMediasHorasFeriasVencidas = chkCalcularMediasHorasFeriasVencidas->isChecked();
    const auto quantidade = [](TqxEdit *ed) {
        const QString t = ed->text().trimmed();
        return t.isEmpty() ? 0.0 : TextoFloat(t);
    };
    e.QtFeriasVencidas = quantidade(edQtFeriasVencidas);
    e.QtDobrasFerias = quantidade(edQtDobrasFerias);
}

void TfProcessarRescisao::MostraEntradas()
{
    const TEntradaRescisao &e = prvCalculo->Entrada;
    edIniciativa->setCurrentText(e.Iniciativa);
    edMotivo->setCurrentText(e.Motivo);
    if (edMotivo->lineEdit())
        edMotivo->lineEdit()->setCursorPosition(0);
    edTipo->setCurrentText(e.Tipo);
    edDtAviso->setText(DataTexto(e.DtAviso));
    edDtRescisao->setText(DataTexto(e.DtRescisao));
    edDtProjetada->setText(DataTexto(e.DtProjetada));
    edDtAviso->setEnabled(prvCalculo->DtAvisoHabilitada());
}

void TfProcessarRescisao::AplicaEfeitos(const TEfeitosEntrada &e)
{
    if (e.MotivosRecarregados) {
        edMotivo->clear();
        edMotivo->addItems(e.Motivos);
        edMotivo->setCurrentIndex(e.IndiceMotivo);
    }
    MostraEntradas();
    if (e.AlteraDtRescisaoHabilitada) {
        edDtRescisao->setEnabled(e.DtRescisaoHabilitada);
        edDtRescisao->setFocusPolicy(e.DtRescisaoHabilitada ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (e.AlteraDepositosFGTS) {
        edDepositosFGTS->setText(QStringLiteral("0"));
        edMultaFGTS->setText(QStringLiteral("0"));
        edDepositosFGTS->setEnabled(e.DepositosFGTSHabilitado);
    }
    if (e.MostraServico) {
        edTempoServico->setText(QString::number(prvCalculo->Entrada.TempoServico, 'f', 0));
        edPrazoAviso->setText(QString::number(prvCalculo->Entrada.PrazoAvisoPrevio));
        lblAviso->setText(QStringLiteral("Aviso:"));
    }
    if (e.DesmarcaDispensarAviso)
        chkDispensarAvisoPrevio->setChecked(false);
    if (!e.Mensagem.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, e.Mensagem);
    // a date refused takes the focus back; the next box a rule asks for
    // takes it only when the user did not click elsewhere
    if (!e.Foco.isEmpty())
        if (auto *w = findChild<QWidget *>(e.Foco)) {
            if (e.Mensagem.isEmpty())
                qxFocoSegue(w);
            else
                w->setFocus();
        }
}

void TfProcessarRescisao::edIniciativaExit()
{
    if (!prvCalculo)
        return;
    LeEntradas();
    AplicaEfeitos(prvCalculo->edIniciativaExit(ReleasePrograma()));
}

void TfProcessarRescisao::edMotivoExit()
{
    if (!prvCalculo)
        return;
    LeEntradas();
    AplicaEfeitos(prvCalculo->edMotivoExit());
}

void TfProcessarRescisao::edTipoExit()
{
    if (!prvCalculo)
        return;
    LeEntradas();
    AplicaEfeitos(prvCalculo->edTipoExit());
}

void TfProcessarRescisao::edDtAvisoExit()
{
    if (!prvCalculo || prvCalculo->Entrada.Matricula.isEmpty())
        return;
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    LeEntradas();
    AplicaEfeitos(prvCalculo->edDtAvisoExit());
}

void TfProcessarRescisao::edDtRescisaoExit()
{
    if (!prvCalculo || prvCalculo->Entrada.Matricula.isEmpty())
        return;
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    LeEntradas();
    AplicaEfeitos(prvCalculo->edDtRescisaoExit());
}

bool TfProcessarRescisao::AvisoDasEntradas()
{
    LeEntradas();
    prvCalculo->AjustaMotivoContratoPrazo();
    prvCalculo->AtualizaAviso();
    MostraEntradas();
    edTempoServico->setText(QString::number(prvCalculo->Entrada.TempoServico, 'f', 0));
    edPrazoAviso->setText(QString::number(prvCalculo->Entrada.PrazoAvisoPrevio));
    if (!prvCalculo->AvisoTrabalhadoSemInicio())
        return true;
    ExibeMensagem(TTipoMensagem::mtWarning,
                  QStringLiteral("Aviso prévio trabalhado sem a data de início: preencha \"Data Início Aviso\" "
                                 "ou escolha \"Indenizado\" em \"Tipo Aviso\"!"));
    edDtAviso->setFocus();
    return false;
}

void TfProcessarRescisao::HabilitaEntradas(bool habilita)
{
    for (QWidget *w : std::initializer_list<QWidget *>{edIniciativa, edTipo, edMotivo, edDtRescisao})
        w->setEnabled(habilita);
    edDtAviso->setEnabled(habilita && prvCalculo && prvCalculo->DtAvisoHabilitada());
}

// ---- the employee ---------------------------------------------------------------------------

void TfProcessarRescisao::mnuSelecionarClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfProcessarRescisao::edMatriculaExit()
{
    lbAtencao->setVisible(false);
    edDtAviso->clear();
    edDtRescisao->clear();
    edDtProjetada->clear();
    edTempoServico->clear();
    edPrazoAviso->clear();
    edQtFeriasVencidas->setText(QStringLiteral("0"));
    edQtDobrasFerias->setText(QStringLiteral("0"));
    pnlFoto->setPixmap(QPixmap());
    pnlFoto->setText(QStringLiteral("Sem foto"));
    // the number typed is read as a number and bound, never pasted into SQL
    bool ok = false;
    const int matricula = edMatricula->text().trimmed().toInt(&ok);
    if (!ok || matricula == 0) {
        // the number emptied: no employee is chosen, and nothing worked out
        // for the last one stays on the screen
        if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
            LimpaEmpregado();
            lbAtencao->clear();
            listContracheque->clear();
            memoDetalhes->clear();
            LimpaValores();
            MostraValoresGPS();
        }
        return;
    }
    if (!prvCalculo)
        prvCalculo = std::make_unique<TCalculoRescisao>(Banco());
    TfdmKelvaran &dm = Banco();
    const TLeiturasEmpregado leituras(dm, matricula);
    TEntradaRescisao entrada = prvCalculo->Entrada;
    TDadosEmpregadoRescisao d;
    if (!CarregaEmpregadoRescisao(dm, matricula, chkCargaHorariaPadrao->isChecked(), entrada, d)) {
        kvbarra::RecusaMatricula(edMatricula);
        return;
    }
    listContracheque->clear();
    listDocumentos->clear();
    memoDetalhes->clear();
    prvCalculo->Entrada = entrada;
    LimpaValores();
    MostraValoresGPS();
    edMatricula->setText(prvCalculo->Entrada.Matricula);
    lblNome->setText(QStringLiteral("Nome: ") + d.Nome);
    lblSalario->setText(QStringLiteral("Salário: ") + kvbarra::Moeda(d.Salario));
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(d.DtAdmissao) + QStringLiteral(" Rescisão: ") +
                      DataTexto(d.DtDemissao));
    lblDtFimContrato->setText(d.ContratoPrazo
                                  ? QStringLiteral("Dt Fim Experiência: ") + DataTexto(prvCalculo->Entrada.DtFimContrato)
                                  : QStringLiteral("Dt Fim Experiência: não há."));
    prvContratoRescindido = d.ContratoRescindido;
    prvContratoPrazo = d.ContratoPrazo;
    prvMunicipio = d.Municipio;
    edDepositosFGTS->setEnabled(false);
    edDepositosFGTS->setText(QStringLiteral("0"));
    edMultaFGTS->setText(QStringLiteral("0"));

    if (!d.Foto.isEmpty() && QFile::exists(glbPastaBaseDados + d.Foto)) {
        const QPixmap foto(glbPastaBaseDados + d.Foto);
        if (!foto.isNull())
            pnlFoto->setPixmap(foto.scaled(pnlFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    TEntradaRescisao &e = prvCalculo->Entrada;
    if (CarregaAvisoPrevioRescisao(dm, matricula, e)) {
        MostraEntradas();
        HabilitaEntradas(false);
        LeEntradas();
        AplicaEfeitos(prvCalculo->edIniciativaExit(ReleasePrograma()));
        AplicaEfeitos(prvCalculo->edTipoExit());
        AplicaEfeitos(prvCalculo->edMotivoExit());
        AplicaEfeitos(prvCalculo->edDtAvisoExit());
        AplicaEfeitos(prvCalculo->edDtRescisaoExit());
        HabilitaEntradas(false);
    } else {
        HabilitaEntradas(true);
        qxFocoSegue(edIniciativa);
    }
}

void TfProcessarRescisao::UpQtdFeriasVencidasClick()
{
    // a manual count switches the automatic reckoning off
    chkCalcularFeriasVencidas->setChecked(edQtFeriasVencidas->text().trimmed().toInt() < 1);
}

void TfProcessarRescisao::UpDownQtDobraFeriasClick()
{
    chkCalcularFeriasVencidas->setChecked(edQtDobrasFerias->text().trimmed().toInt() < 1);
}

void TfProcessarRescisao::chkCargaHorariaPadraoClick()
{
    edMatriculaExit();
    mnuCalcularClick();
}

// ---- values shown -------------------------------------------------------------------------------

void TfProcessarRescisao::LimpaValores()
{
    if (prvCalculo)
        prvCalculo->LimpaValores();
}

void TfProcessarRescisao::MostraValoresGPS()
{
    const TResultadoRescisao r = prvCalculo ? prvCalculo->R : TResultadoRescisao();
    edINSSEmpregador->setText(Valor(r.VrINSSPatDecimo + r.INSSPatSalario));
    edVrGPS->setText(Valor(r.VrINSSPatDecimo + r.INSSPatSalario + r.VrINSSEmpDecimo + r.VrINSSEmpSalario));
    edVrGPSRecolher->setText(Valor(r.INSSARecolher));
}

void TfProcessarRescisao::MostraContracheque()
{
    if (edDtRescisao->text().trimmed().isEmpty() || !prvCalculo)
        return;
    listContracheque->clear();
    const QList<TLinhaContrachequeRescisao> linhas = LinhasContrachequeRescisao(*prvCalculo);
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const TLinhaContrachequeRescisao &l = linhas[n];
        // the three totals in bold
        LinhaContracheque(listContracheque, l.Descricao, l.TextoCredito(), l.TextoDebito(), l.INSS, l.IRRF, l.FGTS,
                          n >= linhas.size() - 3);
    }
}

// ---- the commands ---------------------------------------------------------------------------------

void TfProcessarRescisao::HabilitaComandos(bool habilita)
{
    for (QAction *a : {mnuSelecionar, mnuCalcular, mnuProcessar, mnuClear})
        a->setEnabled(habilita);
    for (QToolButton *b : {btnSelecionar, btnCalcular, btnProcessar, btnClear})
        b->setEnabled(habilita);
    chkCargaHorariaPadrao->setEnabled(habilita);
}

void TfProcessarRescisao::Progresso(const QString &texto)
{
    lbAtencao->setText(texto);
    lbAtencao->setVisible(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfProcessarRescisao::CalculaRescisao(bool mensagem)
{
    LeEntradas();
    prvCalculo->CalculaRescisao();
    const TResultadoRescisao &r = prvCalculo->R;
    // the vacation reckoning: its details, the due and doubled counts it
    // used (found by the walk or typed), so that the arrows step from them,
    // and the double pay switched off with a typed count
    for (const QString &linha : r.Detalhes)
        memoDetalhes->append(linha);
    const auto quantidade = [](double q) {
        return QString::number(q, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    // the box first: checking it by code would empty the doubled count
    chkCalcularDobrasFerias->setChecked(prvCalculo->Opcoes.CalcularDobrasFerias);
    edQtFeriasVencidas->setText(quantidade(r.DF.QtFeriasVencidas));
    edQtDobrasFerias->setText(quantidade(r.DF.QtDobrasFerias));
    lblSalario->setText(QStringLiteral("Salário: ") + kvbarra::Moeda(prvCalculo->Entrada.Salario));
    lblAviso->setText(QStringLiteral("Aviso:"));
    if (r.EmContratoExperiencia) {
        chkDispensarAvisoPrevio->setChecked(true);
        if (mensagem)
            lblAviso->setText(QStringLiteral("Aviso: Em Contrato de Experiência."));
    }
    if (r.CalculouFGTS)
        edMultaFGTS->setText(FormataN(r.FGTSMulta, 18, 2).trimmed());
}

void TfProcessarRescisao::mnuCalcularClick()
{
    if (prvExecutando)
        return;
    qxConcluiEdicao(this);
    if (!prvCalculo || prvCalculo->Entrada.Matricula.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtInformation, QStringLiteral("Selecione um empregado para calcular a prévia!"));
        mnuSelecionarClick();
        bool ok = false;
        if (edMatricula->text().trimmed().toInt(&ok) == 0 || !ok || !prvCalculo ||
            prvCalculo->Entrada.Matricula.isEmpty())
            return;
    }
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    TEntradaRescisao &e = prvCalculo->Entrada;
    if (e.TempoServico < 0) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Tempo de serviço inconsistente!\nData início do aviso prévio ou data da "
                                     "rescisão anterior à data de admissão!"));
        edMatricula->setFocus();
        return;
    }
    if (!MotivoRescisaoValido(edMotivo->currentText())) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Preencha o motivo corretamente!"));
        edMotivo->setFocus();
        return;
    }
    const QDate rescisao = LeData(edDtRescisao->text());
    if (!rescisao.isValid()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Preencha a data da rescisão!"));
        edDtRescisao->setFocus();
        return;
    }
    if (!AvisoDasEntradas())
        return;
    if (!LeData(edDtAviso->text()).isValid()) {
        e.TempoServico = double(e.DtAdmissao.daysTo(rescisao)) + 1;
        edTempoServico->setText(QString::number(e.TempoServico, 'f', 0));
    }
    if (edReposicaoVaga->currentText().trimmed().isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Informe se pretende substituir o empregado!"));
        edReposicaoVaga->setFocus();
        return;
    }
    if (edQtDobrasFerias->text().trimmed().toInt() > 0 && edQtFeriasVencidas->text().trimmed().toInt() == 0)
        edQtDobrasFerias->setText(QStringLiteral("0"));

    prvExecutando = true;
    HabilitaComandos(false);
    struct TFim {
        TfProcessarRescisao *t;
        ~TFim()
        {
            t->prvExecutando = false;
            t->HabilitaComandos(true);
        }
    } fim{this};
    listDocumentos->clear();
    listContracheque->clear();
    memoDetalhes->clear();
    Progresso(QStringLiteral("Visão prévia iniciada. Pode demorar um pouco. Aguarde!"));
    LeEntradas();
    prvCalculo->AjustaMotivoContratoPrazo();
    MostraEntradas();
    CalculaRescisao(true);
    MostraValoresGPS();
    MostraContracheque();
    // periods without a vacation record are paid as due: said in place of
    // the closing line before any processing, with where to record the
    // vacation taken
    const QString aviso = AvisoPeriodosSemFerias(prvCalculo->R.DF);
    // and the periods lost to a leave, which owe nothing
    const QString perdidos = AvisoPeriodosPerdidos(prvCalculo->R.DF);
    Progresso((aviso.isEmpty() ? QStringLiteral("Visão prévia concluída!") : aviso) +
              (perdidos.isEmpty() ? QString() : QLatin1Char('\n') + perdidos));
    GravaOpcoes();
}

void TfProcessarRescisao::mnuProcessarClick()
{
    if (prvExecutando)
        return;
    qxConcluiEdicao(this);
    if (!prvCalculo || prvCalculo->Entrada.Matricula.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtInformation, QStringLiteral("Selecione um empregado para o processamento!"));
        return;
    }
    const std::optional<TLeiturasEmpregado> leituras = LeiturasDoEmpregado();
    if (prvContratoRescindido &&
        !ConfirmaSimNao(QStringLiteral("O contrato do empregado já foi rescindido!\nProcessar a nova rescisão?"),
                        QStringLiteral("NO")))
        return;
    if (!MotivoRescisaoValido(edMotivo->currentText())) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Preencha o motivo corretamente!"));
        edMotivo->setFocus();
        return;
    }
    if (!LeData(edDtRescisao->text()).isValid()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Preencha a data da rescisão!"));
        edDtRescisao->setFocus();
        return;
    }
    if (!AvisoDasEntradas())
        return;
    // averages that would read a month before the termination whose salary
    // has not paid what its records now hold: that month is processed first
    {
        const QDate rescisao = LeData(edDtRescisao->text());
        const QDate mesAnterior = QDate(rescisao.year(), rescisao.month(), 1).addMonths(-1);
        if (const QString aviso = AvisoMediasDesatualizadas(
                MesesDesatualizados(Banco(), prvCalculo->Entrada.Matricula.toInt(), mesAnterior.addMonths(-11),
                                    mesAnterior),
                QStringLiteral("a rescisão"));
            !aviso.isEmpty()) {
            ExibeMensagem(TTipoMensagem::mtWarning, aviso);
            return;
        }
    }
    prvExecutando = true;
    HabilitaComandos(false);
    struct TFim {
        TfProcessarRescisao *t;
        ~TFim()
        {
            t->prvExecutando = false;
            t->HabilitaComandos(true);
        }
    } fim{this};
    listContracheque->clear();
    listDocumentos->clear();
    memoDetalhes->clear();
    Progresso(QStringLiteral("Processamento iniciado. Pode demorar um pouco. Aguarde!"));
    LeEntradas();
    prvCalculo->AjustaMotivoContratoPrazo();
    MostraEntradas();
    CalculaRescisao(false);
    MostraValoresGPS();
    MostraContracheque();
    const QString aviso = AvisoPeriodosSemFerias(prvCalculo->R.DF);
    if (!aviso.isEmpty()) {
        Progresso(aviso);
        if (!ConfirmaSimNao(aviso + QStringLiteral("\nProcessar a rescisão assim mesmo?"), QStringLiteral("YES")))
            return;
    }

    // One workstation at a time processes an employee's termination, marked
    // as it is stored (in its transaction) and unmarked once its documents
    // are made: one cut short is told the next time (kvExecucaoPendente.h).
    TExecucaoMes execucao(Banco(), TExecucaoMes::Rescisao, prvCalculo->Entrada.Matricula.toInt(),
                          prvCalculo->Entrada.Nome);
    if (!execucao.Obtem()) {
        ExibeMensagem(TTipoMensagem::mtInformation, execucao.MensagemOcupada());
        return;
    }
    TMarcaExecucao marca(execucao);

    // The record, the dismissal date, the collection rows and the removal of
    // the month's salary row: all stored or, on a failure, none.
    TDadosGravacaoRescisao dados;
    dados.ReposicaoVaga = edReposicaoVaga->currentText().trimmed();
    dados.Municipio = prvMunicipio;
    TGravacaoRescisao gravacao(Banco(), *prvCalculo, dados);
    // the employer's total of the month, which the other employees' mirrors printed
    const QDate dataRescisao = prvCalculo->Entrada.DtRescisao;
    const TTotaisAntesDaMudanca totaisAntes(Banco(), prvCalculo->Entrada.Matricula.toInt(),
                                            {{dataRescisao.year(), dataRescisao.month()}});
    try {
        gravacao.Processa(marca.NaTransacao());
    } catch (...) {
        marca.Encerra(TFimExecucao::Falhou);
        throw;
    }

    // what the storage left to do elsewhere
    if (const QStringList avisos = gravacao.Avisos + totaisAntes.Avisos(); !avisos.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, avisos.join(QStringLiteral("\n\n")));

    // The documents read the stored termination; one that fails undoes
    // nothing and its message stays under the closing line.
    const QStringList falhas = GeraDocumentosRescisao();
    marca.Conclui();
    PageControl->setCurrentWidget(tabDocumentos);
    QStringList fimLog = QStringList{QStringLiteral("Processamento concluído!")} + falhas;
    if (const QString n = LinhaDocumentosNaoGerados(int(falhas.size())); !n.isEmpty())
        fimLog << n;
    // the options ticked that give no document for this date, and why
    if (const QString dae = DocumentosSubstituidosPeloDAE(); !dae.isEmpty())
        fimLog << dae;
    Progresso(fimLog.join(QLatin1Char('\n')));
    GravaOpcoes();
}

void TfProcessarRescisao::LimpaEmpregado()
{
    if (prvCalculo) {
        prvCalculo->Entrada.Matricula.clear();
        prvCalculo->Entrada.Nome.clear();
    }
    lblNome->setText(QStringLiteral("Nome:"));
    lblAviso->setText(QStringLiteral("Aviso:"));
    lblDatas->setText(QStringLiteral("Admissão:"));
    lblDtFimContrato->setText(QStringLiteral("Dt Fim Experiência:"));
    lblSalario->setText(QStringLiteral("Salário:"));
}

void TfProcessarRescisao::mnuClearClick()
{
    if (prvExecutando)
        return;
    LimpaEmpregado();
    edMatricula->clear();
    // every box as on a new screen, nothing of the last employee left: the
    // initiative and the notice type as they open, that initiative's
    // motives with none chosen, no dates, counts or amounts
    edIniciativa->setCurrentText(QStringLiteral("Empregador"));
    edMotivo->clear();
    edMotivo->addItems(MotivosRescisao(QStringLiteral("Empregador"), ReleasePrograma()));
    edMotivo->setCurrentText(QString());
    edTipo->setCurrentText(QStringLiteral("Trabalhado"));
    edDtAviso->clear();
    edDtRescisao->clear();
    edDtProjetada->clear();
    edTempoServico->clear();
    edPrazoAviso->clear();
    for (TqxEdit *e : {edDepositosFGTS, edMultaFGTS, edQtFeriasVencidas, edQtDobrasFerias})
        e->setText(QStringLiteral("0"));
    lbAtencao->clear();
    pnlFoto->setPixmap(QPixmap());
    pnlFoto->setText(QStringLiteral("Sem foto"));
    if (prvCalculo)
        prvCalculo->Entrada.DtRescisao = QDate();
    LimpaValores();
    MostraValoresGPS();
    MostraContracheque();
    edMatricula->setFocus();
}

void TfProcessarRescisao::mnuHistoricoClick()
{
    AbreTelaRegistro(QStringLiteral("TfHistRescisao"), QStringLiteral("Histórico de Rescisões"));
}

void TfProcessarRescisao::mnuAliquotasIRClick()
{
    kvbarra::AbreAliquotasIR();
}

void TfProcessarRescisao::mnuAliquotasINSSClick()
{
    kvbarra::AbreAliquotasINSS();
}

void TfProcessarRescisao::btnSalariosMinimosRegionaisClick()
{
    kvbarra::AbreSalariosMinimos();
}
