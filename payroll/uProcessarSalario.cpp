#include "payroll/uProcessarSalario.h"

#include "components/qxAndamento.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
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
#include "screens/uEmpregadoPesquisar.h"
#include "reports/kvDocumentosExecucao.h"
#include "reports/kvResumoESocial.h"
#include "reports/udmRave.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasPrazos.h"
#include "screens/uListaContracheque.h"
#include "screens/uMensagemRecibo.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TfProcessarSalario *fProcessarSalario = nullptr;

namespace {

const char *const SECAO = "PagamentoSalarios";

// How often a collective run lets its window paint and see a "Cancelar"
// while a batch works, in ms.
constexpr int INTERVALO_PINTURA_MS = 50;

QString moeda(double valor)
{
    // "%10.2m": the amount in reais
    return QStringLiteral("R$ ") + FormataN(valor, 0, 2);
}

QToolButton *botao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica, const char *icone)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(QIcon(QStringLiteral(":/icones/22/%1.png").arg(QLatin1String(icone))));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(b);
    return b;
}

// An edit box with the up and down arrows of a numeric field.
QWidget *comSetas(TqxEdit *edit, int minimo, int maximo, QWidget *pai)
{
    auto *w = new QWidget(pai);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit);
    auto *setas = new QVBoxLayout;
    setas->setSpacing(0);
    for (const int passo : {1, -1}) {
        auto *b = new QToolButton(w);
        b->setObjectName(edit->objectName() + (passo > 0 ? QStringLiteral("Mais") : QStringLiteral("Menos")));
        b->setArrowType(passo > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus); // the arrows are the mouse's: Tab goes on to the next box
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        QObject::connect(b, &QToolButton::clicked, edit, [edit, passo, minimo, maximo] {
            bool ok = false;
            const int atual = edit->text().trimmed().toInt(&ok);
            edit->setText(QString::number(std::clamp(ok ? atual + passo : minimo, minimo, maximo)));
        });
        setas->addWidget(b);
    }
    l->addLayout(setas);
    return w;
}

QLabel *valor(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(FormataN(0, 18, 2).trimmed(), pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

// The lines that close the run's log: one DAE a month collects the month
// of every employee of an employer, and its total is the eSocial payroll
// summary's (reports/kvResumoESocial.h), named here for each employer of the
// employees processed: the total the run computed once for it (the ones a
// run cut short left are computed now).
QStringList TotaisEmpregadores(TTotaisDaExecucao &totais, const QSet<int> &empregadores, int ano, int mes)
{
    QStringList r;
    QList<int> codigos(empregadores.cbegin(), empregadores.cend());
    std::sort(codigos.begin(), codigos.end());
    const QString competencia = NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano);
    totais.Calcula(empregadores);
    for (int codigo : codigos) {
        r << QString();
        TTotalEmpregadorESocial t;
        try {
            if (const TTotalEmpregadorESocial *total = totais.Total(codigo))
                t = *total;
        } catch (const EKelvaran &e) {
            // (a damaged value of another employee: the run itself is stored)
            r << QStringLiteral("DAE de %1 do empregador %2 (todos os empregados): não calculado.")
                     .arg(competencia)
                     .arg(codigo);
            r << QStringLiteral("   ") + e.Mensagem();
            continue;
        }
        r << QStringLiteral("DAE de %1 de %2 (todos os empregados): ").arg(competencia, t.Empregador) +
                 (t.Desatualizados.isEmpty() ? QStringLiteral("R$ ") + FormataN(t.ARecolher, 0, 2)
                                             : QStringLiteral("desatualizado"));
        if (!t.Desatualizados.isEmpty())
            r << QStringLiteral("   Processe novamente ") + t.Desatualizados.join(QStringLiteral("; "));
        r << QStringLiteral("   Veja eSocial › Resumo da Folha, coluna \"A Recolher\".");
        if (t.Decimo > 0)
            r << QStringLiteral("   Inclui R$ %1 do Décimo Terceiro, cobrados no DAE do Décimo.")
                     .arg(FormataN(t.Decimo, 0, 2));
        if (!t.SemSalario.isEmpty())
            r << QStringLiteral("   Ainda sem o salário do mês processado: ") +
                     t.SemSalario.join(QStringLiteral(", "));
    }
    return r;
}

} // namespace

TfProcessarSalario::TfProcessarSalario(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fProcessarSalario"));
    HelpContext = 200;

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 4, 6, 6);
    MenuSalarios = new QMenuBar(this);
    MenuSalarios->setObjectName(QStringLiteral("MenuSalarios"));
    raiz->setMenuBar(MenuSalarios);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(20, 20));
    btnSelecionar = botao(ToolBar, "btnSelecionar", QStringLiteral("Empregado"), QStringLiteral("Selecionar empregado"), "system-users");
    btnPrevia = botao(ToolBar, "btnPrevia", QStringLiteral("Prévia"), QStringLiteral("Obter Visão Prévia"), "document-print-preview");
    btnProcessar = botao(ToolBar, "btnProcessar", QStringLiteral("Processar"), QStringLiteral("Processar salários"), "emblem-system");
    btnLimpar = botao(ToolBar, "btnLimpar", QStringLiteral("Limpar"), QStringLiteral("Limpar tela"), "edit-clear");
    btnHistorico = botao(ToolBar, "btnHistorico", QStringLiteral("Histórico"), QStringLiteral("Ver histórico salários"), "x-office-address-book");
    btnAliquotasIR = botao(ToolBar, "btnAliquotasIR", QStringLiteral("IR"), QStringLiteral("Registrar alíquotas IR"), "x-office-spreadsheet");
    btnAliquotasINSS = botao(ToolBar, "btnAliquotasINSS", QStringLiteral("INSS"), QStringLiteral("Registrar Alíquotas INSS"), "x-office-spreadsheet-template");
    btnSalariosMinimos = botao(ToolBar, "btnSalariosMinimos", QStringLiteral("Mínimos"), QStringLiteral("Registrar Salários Mínimos Regionais"), "preferences-desktop-locale");
    ToolBar->addSeparator();
    btnSair = botao(ToolBar, "btnSair", QStringLiteral("Sair"), QStringLiteral("Sair"), "system-log-out");
    raiz->addWidget(ToolBar);

    QMenu *menu = MenuSalarios->addMenu(QStringLiteral("&Salários"));
    menu->setObjectName(QStringLiteral("mnuSalarios"));
    auto item = [&](const char *nome, const QString &texto, const std::function<void()> &acao) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [acao] { ExecutaProtegido(acao); });
        return a;
    };
    const auto abre = [](const char *classe, const char *titulo) {
        return [classe, titulo] { AbreTelaRegistro(QLatin1String(classe), QString::fromUtf8(titulo)); };
    };
    item("mnuSelecionar", QStringLiteral("Selecionar &Empregado"), [this] { SelecionarEmpregado(); });
    item("mnuPrevia", QStringLiteral("&Calcular Prévia"), [this] { Previa(); });
    item("mnuProcessar", QStringLiteral("&Processar Salários"), [this] { Processar(); });
    item("mnuLimpar", QStringLiteral("&Limpar Tela"), [this] { LimparTela(); });
    item("mnuHistorico", QStringLiteral("&Ver Histórico Salários"), abre("TfHistSalarios", "Histórico de Salários"));
    item("mnuAliquotasIR", QStringLiteral("&Registrar Alíquotas IR"), abre("TfAliquotasIR", "Alíquotas IR"));
    item("mnuAliquotasINSS", QStringLiteral("Registrar Alíquotas INSS"), abre("TfAliquotasINSS", "Alíquotas INSS"));
    menu->addSeparator();
    // Alt+F4 is shown, not bound: the main window's own Alt+F4 would make it ambiguous
    item("mnuSair", QStringLiteral("&Sair\tAlt+F4"), [this] { Fechar(); });

    const std::pair<QToolButton *, std::function<void()>> comandos[] = {
        {btnSelecionar, [this] { SelecionarEmpregado(); }},
        {btnPrevia, [this] { Previa(); }},
        {btnProcessar, [this] { Processar(); }},
        {btnLimpar, [this] { LimparTela(); }},
        {btnHistorico, abre("TfHistSalarios", "Histórico de Salários")},
        {btnAliquotasIR, abre("TfAliquotasIR", "Alíquotas IR")},
        {btnAliquotasINSS, abre("TfAliquotasINSS", "Alíquotas INSS")},
        {btnSalariosMinimos, abre("TfSalariosMinimosRegionais", "Salários Mínimos Regionais")},
        {btnSair, [this] { Fechar(); }},
    };
    for (const auto &[b, acao] : comandos)
        connect(b, &QToolButton::clicked, this, [acao = acao] { ExecutaProtegido(acao); });

    // header
    auto *cabecalho = new QGridLayout;
    lblNome = new QLabel(QStringLiteral("Nome:"), this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblDatas = new QLabel(QStringLiteral("Admissão:"), this);
    lblDatas->setObjectName(QStringLiteral("lblDatas"));
    lblSalarioAtual = new QLabel(QStringLiteral("Salário atual : "), this);
    lblSalarioAtual->setObjectName(QStringLiteral("lblSalarioAtual"));
    lblSalarioMensal = new QLabel(QStringLiteral("Salário no mês: "), this);
    lblSalarioMensal->setObjectName(QStringLiteral("lblSalarioMensal"));
    QFont negrito = lblNome->font();
    negrito.setBold(true);
    lblNome->setFont(negrito);
    cabecalho->addWidget(lblNome, 0, 0);
    cabecalho->addWidget(lblSalarioAtual, 0, 1);
    cabecalho->addWidget(lblDatas, 1, 0);
    cabecalho->addWidget(lblSalarioMensal, 1, 1);
    cabecalho->setColumnStretch(0, 3);
    cabecalho->setColumnStretch(1, 2);
    raiz->addLayout(cabecalho);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // input panel
    auto *painel = new QGroupBox(this);
    painel->setObjectName(QStringLiteral("pnlEntrada"));
    auto *pl = new QVBoxLayout(painel);
    pl->setSpacing(3);
    auto *form = new QFormLayout;
    edMatricula = new TqxEditButton(painel);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edAno = new TqxEdit(painel);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetMaxLength(4);
    edAno->setMaximumWidth(70);
    edMes = new TqxEdit(painel);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetMaxLength(2);
    edMes->setMaximumWidth(50);
    edDtEmissao = new TqxEditButton(painel);
    edDtEmissao->setObjectName(QStringLiteral("edDtEmissao"));
    edDtEmissao->SetEditType(etDate);
    edDtEmissao->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    edDtEmissao->SetControlType(ctCalendar);
    form->addRow(QStringLiteral("Matrícula"), edMatricula);
    auto *anoMes = new QHBoxLayout;
    anoMes->addWidget(comSetas(edAno, 1, 9999, painel));
    anoMes->addSpacing(12);
    anoMes->addWidget(new QLabel(QStringLiteral("Mês"), painel));
    anoMes->addWidget(comSetas(edMes, 1, 12, painel));
    anoMes->addStretch(1);
    form->addRow(QStringLiteral("Ano"), anoMes);
    form->addRow(QStringLiteral("Data Emissão Documentos"), edDtEmissao);
    pl->addLayout(form);
    auto *formato = new QHBoxLayout;
    chkPDF = new QRadioButton(QStringLiteral(" Formato PDF"), painel);
    chkPDF->setObjectName(QStringLiteral("chkPDF"));
    chkHTML = new QRadioButton(QStringLiteral(" Formato HTML"), painel);
    chkHTML->setObjectName(QStringLiteral("chkHTML"));
    formato->addWidget(chkPDF);
    formato->addWidget(chkHTML);
    formato->addStretch(1);
    pl->addLayout(formato);
    auto caixa = [&](const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, painel);
        c->setObjectName(QLatin1String(nome));
        pl->addWidget(c);
        return c;
    };
    chkEmpregadoCorrente = caixa("chkEmpregadoCorrente", QStringLiteral("Processar somente o empregado selecionado"));
    chkEmpregadoCorrente->setChecked(true);
    auto *linha = new QFrame(painel);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    pl->addWidget(linha);
    chkContrachequeGeral = caixa("chkContrachequeGeral", QStringLiteral("Gerar Contracheque Geral"));
    chkContrachequeRecibo = caixa("chkContrachequeRecibo", QStringLiteral("Gerar Contracheque/Recibo"));
    chkNaoCalcularDiferencasFerias = caixa("chkNaoCalcularDiferencasFerias",
                                           QStringLiteral("Não calcular diferenças por ajuste salarial (férias e décimo)"));
    chkNaoRecalcularMediasDecimo = caixa("chkNaoRecalcularMediasDecimo",
                                         QStringLiteral("Não recalcular média horas extras (décimo)"));
    chkPisoSalarial = caixa("chkPisoSalarial", QStringLiteral("Observar piso salarial"));
    chkMensagem = caixa("chkMensagem", QStringLiteral("Inserir mensagem"));
    chkGPS = caixa("chkGPS", QStringLiteral("Gerar GPS"));
    chkDARF = caixa("chkDARF", QStringLiteral("Gerar DARF"));
    chkSemPolegar = caixa("chkSemPolegar", QStringLiteral("Sem polegar"));
    chkCalcularAdicionalNoturno = caixa("chkCalcularAdicionalNoturno",
                                        QStringLiteral("Calcular adicional noturno automaticamente"));
    chkCalcularVTSemConsiderarFaltas = caixa("chkCalcularVTSemConsiderarFaltas",
                                             QStringLiteral("Não considerar faltas no cálculo do vale-transporte"));
    chkReporINSSSalario = caixa("chkReporINSSSalario", QStringLiteral("Repor contribuição INSS salário"));
    chkReporINSSFerias = caixa("chkReporINSSFerias", QStringLiteral("Repor contribuição INSS férias"));
    btnOpcoesPadrao = new QPushButton(QStringLiteral("Opções-padrão"), painel);
    btnOpcoesPadrao->setObjectName(QStringLiteral("btnOpcoesPadrao"));
    pl->addWidget(btnOpcoesPadrao, 0, Qt::AlignLeft);
    pl->addStretch(1);
    corpo->addWidget(painel);

    // pages
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabPrevia = new QWidget(PageControl);
    tabPrevia->setObjectName(QStringLiteral("tabPrevia"));
    auto *prev = new QVBoxLayout(tabPrevia);
    auto *obs = new QLabel(
        QStringLiteral("Obs.: Sempre verifique se as alíquotas estão atualizadas antes de realizar o processamento."),
        tabPrevia);
    obs->setObjectName(QStringLiteral("lblObservacao"));
    obs->setWordWrap(true);
    prev->addWidget(obs);
    lbAtencao = new QLabel(tabPrevia);
    lbAtencao->setObjectName(QStringLiteral("lbAtencao"));
    lbAtencao->setWordWrap(true);
    lbAtencao->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    prev->addWidget(lbAtencao);

    auto *grupos = new QHBoxLayout;
    auto grupo = [&](const char *nome, const QString &titulo) {
        auto *g = new QGroupBox(titulo, tabPrevia);
        g->setObjectName(QLatin1String(nome));
        auto *f = new QFormLayout(g);
        f->setLabelAlignment(Qt::AlignLeft);
        grupos->addWidget(g);
        return std::make_pair(g, f);
    };
    auto [gi, fi] = grupo("grpInformacoesGerais", QStringLiteral(" Informações Gerais "));
    grpInformacoesGerais = gi;
    lblAliqINSSEmpregado = valor(gi, "lblAliqINSSEmpregado");
    lblAliqINSSEmpregador = valor(gi, "lblAliqINSSEmpregador");
    lblNSSEmpregador = valor(gi, "lblNSSEmpregador");
    lblAliqValeTransp = valor(gi, "lblAliqValeTransp");
    lblAliqMoradia = valor(gi, "lblAliqMoradia");
    fi->addRow(QStringLiteral("Alíquota INSS Empregado (%)"), lblAliqINSSEmpregado);
    fi->addRow(QStringLiteral("Alíquota INSS Empregador (%)"), lblAliqINSSEmpregador);
    fi->addRow(QStringLiteral("Contribuição INSS Empregador (R$)"), lblNSSEmpregador);
    fi->addRow(QStringLiteral("Alíquota Vale Transporte (%)"), lblAliqValeTransp);
    fi->addRow(QStringLiteral("Alíquota Moradia (%)"), lblAliqMoradia);
    auto *direita = new QVBoxLayout;
    grupos->addLayout(direita);
    auto [gf, ff] = grupo("grpFerias", QStringLiteral(" Contribuição INSS sobre Férias apurada no mês "));
    grpFerias = gf;
    lblINSSFeriasEmp = valor(gf, "lblINSSFeriasEmp");
    lblINSSFeriasPat = valor(gf, "lblINSSFeriasPat");
    ff->addRow(QStringLiteral("Empregado (R$)"), lblINSSFeriasEmp);
    ff->addRow(QStringLiteral("Empregador (R$)"), lblINSSFeriasPat);
    grupos->removeWidget(gf);
    direita->addWidget(gf);
    auto [gg, fg] = grupo("grpGPS", QStringLiteral(" Guia da Previdência Social "));
    grpGPS = gg;
    lblValorGPS = valor(gg, "lblValorGPS");
    fg->addRow(QStringLiteral("Valor da GPS para o mês (R$)"), lblValorGPS);
    grupos->removeWidget(gg);
    direita->addWidget(gg);
    prev->addLayout(grupos);

    listContracheque = CriaListaContracheque(tabPrevia, 180);
    prev->addWidget(listContracheque, 1);
    PageControl->addTab(tabPrevia, QStringLiteral("Visão Prévia"));

    tabProcessamento = new QWidget(PageControl);
    tabProcessamento->setObjectName(QStringLiteral("tabProcessamento"));
    auto *proc = new QVBoxLayout(tabProcessamento);
    memProcessamento = new QPlainTextEdit(tabProcessamento);
    memProcessamento->setObjectName(QStringLiteral("memProcessamento"));
    memProcessamento->setReadOnly(true);
    // long lines (a failure with its cause) wrap: the memo scrolls only down
    memProcessamento->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memProcessamento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    fixa.setStyleHint(QFont::Monospace);
    memProcessamento->setFont(fixa);
    proc->addWidget(memProcessamento, 2);
    proc->addWidget(new QLabel(QStringLiteral("Documentos gerados (duplo clique para visualizar)"), tabProcessamento));
    listDocumentos = qxListaDocumentos(tabProcessamento);
    proc->addWidget(listDocumentos, 1);
    PageControl->addTab(tabProcessamento, QStringLiteral("Processamento"));
    corpo->addWidget(PageControl, 1);

    // events
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, [this] { ExecutaProtegido([this] { EscolheEmpregado(); }); });
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, [this] { ExecutaProtegido([this] { SelecionarEmpregado(); }); });
    // leaving the month shows the chosen employee's preview of it; with no
    // employee chosen it asks nothing (the preview asks for one when it is
    // asked for): a question as the focus leaves a box takes the next click
    connect(edMes, &TqxEdit::OnExit, this, [this] {
        if (!prvMatricula.isEmpty())
            ExecutaProtegido([this] { Previa(); });
    });
    connect(edAno, &QLineEdit::textChanged, this, [this] { ExecutaProtegido([this] { AtualizaSalarioMes(); }); });
    connect(edMes, &QLineEdit::textChanged, this, [this] { ExecutaProtegido([this] { AtualizaSalarioMes(); }); });
    for (QCheckBox *c : {chkCalcularAdicionalNoturno, chkCalcularVTSemConsiderarFaltas})
        connect(c, &QCheckBox::clicked, this, [this] {
            int n = 0;
            if (NumeroEmpregado(n) && n != 0)
                ExecutaProtegido([this] { Previa(); });
        });
    connect(chkEmpregadoCorrente, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            prvMatricula = edMatricula->text().trimmed();
    });
    connect(btnOpcoesPadrao, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { OpcoesPadrao(); }); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { ExecutaProtegido([this] { CarregaEmpregadoAba(); }); });
    connect(listDocumentos, &QListWidget::itemDoubleClicked, this, [this] {
        for (QListWidgetItem *i : listDocumentos->selectedItems())
            ExecutaArquivo(this, i->text());
    });
}

TfProcessarSalario::~TfProcessarSalario()
{
    if (fProcessarSalario == this)
        fProcessarSalario = nullptr;
}

TfdmKelvaran &TfProcessarSalario::dm() const
{
    TfdmKelvaran *m = prvDm ? prvDm : fdmKelvaran;
    if (!m)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *m;
}

void TfProcessarSalario::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Pagamento de Salários"));
    prvPrimeiraVez = true;
    LeOpcoes();
}

void TfProcessarSalario::FormShow()
{
    TfFormPadrao::FormShow();
    PropoeMes();
    LimparTela();
    PageControl->setCurrentWidget(tabPrevia);
    edMatricula->setFocus();
    // a run of the month that did not reach its end
    if (prvDm || fdmKelvaran)
        ExecutaProtegido([this] {
            if (const QString aviso = AvisoExecucoesInterrompidas(dm(), TExecucaoMes::Salarios,
                                                                  edAno->text().trimmed().toInt(),
                                                                  edMes->text().trimmed().toInt());
                !aviso.isEmpty())
                ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        });
}

void TfProcessarSalario::FormActivate()
{
    TfFormPadrao::FormActivate();
    PropoeMes();
}

// Brought to the front, the screen shows the chosen employee as he is
// stored now: another screen may have changed his salary while this one
// was behind. Not during a run, nor while another number is being typed. A
// read that fails leaves what was shown: this comes from the event loop,
// where a message would bring the screen to the front again, and the
// preview and the run read the employee anew.
void TfProcessarSalario::TrazidaParaFrente()
{
    if (prvMatricula.isEmpty() || prvOcupado || edMatricula->text().trimmed() != prvMatricula ||
        !(prvDm || fdmKelvaran) || !dm().Conectado() || dm().TransacaoAberta())
        return;
    try {
        if (MostraEmpregado(prvMatricula.toInt()))
            AtualizaSalarioMes();
    } catch (const EKelvaran &) {
    }
}

// The first time the screen comes up it proposes the previous month and today.
void TfProcessarSalario::PropoeMes()
{
    if (!prvPrimeiraVez)
        return;
    prvPrimeiraVez = false;
    const QDate hoje = Hoje();
    const QDate anterior = hoje.addMonths(-1);
    edAno->setText(QString::number(anterior.year()));
    edMes->setText(QString::number(anterior.month()));
    edDtEmissao->setText(DataTexto(hoje));
}

// ---- options ------------------------------------------------------------------------

namespace {
struct TOpcaoTela
{
    const char *chave;
    QCheckBox *TfProcessarSalario::*caixa;
    const char *padrao;
    bool opcaoPadrao;
};
// In the order "Opções-padrão" sets them.
const TOpcaoTela OPCOES[] = {
    {"GerarContrachequeGeral", &TfProcessarSalario::chkContrachequeGeral, "0", true},
    {"GerarContrachequeRecibo", &TfProcessarSalario::chkContrachequeRecibo, "0", false},
    {"NaoRecalcularMediasDecimo", &TfProcessarSalario::chkNaoRecalcularMediasDecimo, "0", true},
    {"CalcularAdicionalNoturno", &TfProcessarSalario::chkCalcularAdicionalNoturno, "0", true},
    {"ObservarPisoSalarial", &TfProcessarSalario::chkPisoSalarial, "1", false},
    {"InserirMensagem", &TfProcessarSalario::chkMensagem, "0", false},
    {"GerarGPS", &TfProcessarSalario::chkGPS, "1", true},
    {"GerarDARF", &TfProcessarSalario::chkDARF, "1", true},
    {"SemPolegar", &TfProcessarSalario::chkSemPolegar, "1", true},
    {"NaoCalcularDiferencasFerias", &TfProcessarSalario::chkNaoCalcularDiferencasFerias, "0", true},
    {"NaoConsiderarFaltasCalculoValeTransporte", &TfProcessarSalario::chkCalcularVTSemConsiderarFaltas, "0", true},
    {"ReporContribuicaoINSSSalario", &TfProcessarSalario::chkReporINSSSalario, "0", false},
    {"ReporContribuicaoINSSFerias", &TfProcessarSalario::chkReporINSSFerias, "0", false},
};
} // namespace

void TfProcessarSalario::LeOpcoes()
{
    const QString secao = QString::fromLatin1(SECAO);
    for (const TOpcaoTela &o : OPCOES) {
        QString v;
        LeIni(glbArquivoIni, secao, QLatin1String(o.chave), QLatin1String(o.padrao), v);
        (this->*o.caixa)->setChecked(v == QLatin1String("1"));
    }
    QString formato;
    LeIni(glbArquivoIni, secao, QStringLiteral("Formato"), QStringLiteral("PDF"), formato);
    if (formato == QLatin1String("PDF"))
        chkPDF->setChecked(true);
    LeIni(glbArquivoIni, secao, QStringLiteral("Formato"), QStringLiteral("HTML"), formato);
    if (formato == QLatin1String("HTML"))
        chkHTML->setChecked(true);
}

void TfProcessarSalario::GravaOpcoes()
{
    const QString secao = QString::fromLatin1(SECAO);
    for (const TOpcaoTela &o : OPCOES)
        GravaIni(glbArquivoIni, secao, QLatin1String(o.chave),
                 (this->*o.caixa)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    GravaIni(glbArquivoIni, secao, QStringLiteral("Formato"),
             chkPDF->isChecked() ? QStringLiteral("PDF") : QStringLiteral("HTML"));
}

void TfProcessarSalario::OpcoesPadrao()
{
    // box by box, so a box whose click recomputes the preview does it on the way
    for (const TOpcaoTela &o : OPCOES) {
        QCheckBox *c = this->*o.caixa;
        if (c->isChecked() != o.opcaoPadrao)
            c->click();
    }
    chkPDF->setChecked(true);
}

TOpcoesSalario TfProcessarSalario::Opcoes() const
{
    TOpcoesSalario o;
    o.ObservarPisoSalarial = chkPisoSalarial->isChecked();
    o.CalcularAdicionalNoturno = chkCalcularAdicionalNoturno->isChecked();
    o.NaoConsiderarFaltasValeTransporte = chkCalcularVTSemConsiderarFaltas->isChecked();
    o.ReporINSSSalario = chkReporINSSSalario->isChecked();
    o.ReporINSSFerias = chkReporINSSFerias->isChecked();
    o.NaoCalcularDiferencasFerias = chkNaoCalcularDiferencasFerias->isChecked();
    return o;
}

// ---- the employee -------------------------------------------------------------------

bool TfProcessarSalario::NumeroEmpregado(int &numero) const
{
    bool ok = false;
    numero = edMatricula->text().trimmed().toInt(&ok);
    return ok;
}

void TfProcessarSalario::EscolheEmpregado()
{
    int numero = 0;
    if (!NumeroEmpregado(numero) || numero == 0) {
        // the number emptied: no employee is chosen, and nothing of the last
        // one stays on the screen (leaving "Mês" previews nobody)
        if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
            LimparTela();
            listContracheque->clear();
        }
        return;
    }
    const std::optional<TEmpregadoMostrado> empregado = MostraEmpregado(numero);
    if (!empregado) {
        // no trap: emptied as the program empties it (the value first, so the
        // box shows no "0" and no typing of the user), the next click does
        // not meet the message again
        edMatricula->SetValueInteger(0);
        edMatricula->setText(QString());
        edMatricula->setFocus();
        throw EKelvaran(QStringLiteral("Empregado não registrado!"));
    }
    edMatricula->setText(QString::number(numero));
    lbAtencao->setText(empregado->Demissao.isValid() ? QStringLiteral("ATENÇÃO! Empregado com contrato rescindido!")
                                                     : QString());

    // the current salary until a preview reloads the one of the month
    TEntradaSalario e = TCalculoSalario::CarregaEmpregado(dm(), QString::number(numero), edAno->text(), edMes->text());
    e.Salario = empregado->Salario;
    prvCalculo = std::make_unique<TCalculoSalario>(dm(), edAno->text(), edMes->text());
    prvCalculo->Entrada = e;
    prvMatricula = e.Matricula;
    MostraInformacoes();
    listContracheque->clear();
    chkEmpregadoCorrente->setChecked(true);
    PageControl->setCurrentWidget(tabPrevia);
    edAno->setFocus();
}

std::optional<TfProcessarSalario::TEmpregadoMostrado> TfProcessarSalario::MostraEmpregado(int numero)
{
    TConsultaBanco q = dm().Executa(QStringLiteral(" select Nome, Salario, Dt_Admissao, Dt_Demissao from Empregad "
                                              "  where Matricula = ? "),
                               {numero});
    if (!q.next())
        return std::nullopt;
    const TEmpregadoMostrado r{NumeroDeValor(q.value(1)), DataDeValor(q.value(3))};
    lblNome->setText(QStringLiteral("Nome: ") + q.value(0).toString());
    lblSalarioAtual->setText(QStringLiteral("Salário atual : ") + moeda(r.Salario));
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(DataDeValor(q.value(2))) + QStringLiteral("   Rescisão: ") +
                      (r.Demissao.isValid() ? DataTexto(r.Demissao) : QString()));
    return r;
}

void TfProcessarSalario::SelecionarEmpregado()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        EscolheEmpregado();
}

void TfProcessarSalario::CarregaEmpregadoAba()
{
    int numero = 0;
    if (PageControl->currentWidget() != tabPrevia || !NumeroEmpregado(numero) || numero == 0)
        return;
    try {
        const TEntradaSalario e =
            TCalculoSalario::CarregaEmpregado(dm(), QString::number(numero), edAno->text(), edMes->text());
        prvCalculo = std::make_unique<TCalculoSalario>(dm(), edAno->text(), edMes->text());
        prvCalculo->Entrada = e;
        lblSalarioMensal->setText(QStringLiteral("Salário no mês: ") + moeda(e.Salario));
    } catch (const EKelvaran &e) {
        if (e.Mensagem() == QStringLiteral("Empregado não registrado!")) {
            prvCalculo.reset();
            return;
        }
        RelancaComo(QStringLiteral("Erro ao recuperar dados empregado!"));
    }
}

void TfProcessarSalario::AtualizaSalarioMes()
{
    if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty())
        return;
    const double salario = RecuperaSalarioAtual(dm(), edMatricula->text().trimmed());
    if (prvCalculo)
        prvCalculo->Entrada.Salario = salario;
    lblSalarioMensal->setText(QStringLiteral("Salário no mês: ") + moeda(salario));
}

// ---- what the screen shows -------------------------------------------------------------

void TfProcessarSalario::MostraInformacoes()
{
    const TResultadoSalario r = prvCalculo ? prvCalculo->R : TResultadoSalario();
    const TEntradaSalario e = prvCalculo ? prvCalculo->Entrada : TEntradaSalario();
    auto mostra = [](QLabel *l, double v) { l->setText(FormataN(v, 18, 2).trimmed()); };
    mostra(lblAliqINSSEmpregado, r.AliqINSSEmpregado);
    mostra(lblAliqValeTransp, e.AliqVTAtu);
    mostra(lblAliqMoradia, e.AliqMAtu);
    mostra(lblAliqINSSEmpregador, r.AliqINSSEmpregador);
    mostra(lblNSSEmpregador, r.INSSEmpregador);
    mostra(lblINSSFeriasEmp, r.INSSFeriasEmp);
    mostra(lblINSSFeriasPat, r.INSSFeriasPat);
    mostra(lblValorGPS, r.ValorGPS);
}

void TfProcessarSalario::MontaPrevia()
{
    if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty() || !prvCalculo)
        return;
    listContracheque->clear();
    for (const TLinhaPrevia &l : prvCalculo->MontaPrevia()) {
        LinhaContracheque(listContracheque, l.Descricao, FormataN(l.Credito, 18, 2), FormataN(l.Debito, 18, 2), l.INSS,
                          l.IRRF, l.FGTS);
    }
}

void TfProcessarSalario::MostraPeriodos()
{
    const TResultadoSalario &r = prvCalculo->R;
    QString texto;
    const std::pair<int, const char *> periodos[] = {
        {r.DiasFerias, "Férias"},
        {r.DiasLicMat, "Licença-maternidade"},
        {r.DiasLicNRemun, "Licença não Remunerada"},
        {r.DiasAuxilioDoenca, "Auxílio-doença"},
        {r.DiasAuxilioAcidentario, "Auxílio Acidentário"},
    };
    for (const auto &[dias, nome] : periodos)
        if (dias > 0)
            texto += (texto.isEmpty() ? QStringLiteral("Empregado em período de ") : QStringLiteral("/")) +
                     QString::fromUtf8(nome);
    if (!texto.isEmpty())
        texto += QLatin1Char('.');
    QStringList linhas = r.Avisos;
    if (!texto.isEmpty())
        linhas.prepend(texto);
    lbAtencao->setText(linhas.join(QLatin1Char('\n')));
}

// ---- preview -----------------------------------------------------------------------

void TfProcessarSalario::Previa()
{
    if (prvOcupado)
        return;
    qxConcluiEdicao(this);
    PageControl->setCurrentWidget(tabPrevia);
    int numero = 0;
    if (prvMatricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado para calcular a prévia..."));
        SelecionarEmpregado();
        if (!NumeroEmpregado(numero) || numero == 0)
            return;
    }
    CarregaEmpregadoAba();
    if (!prvCalculo)
        return;
    // the log and the documents of the last run stay until the next run
    listContracheque->clear();
    lbAtencao->clear();

    TCalculoSalario &c = *prvCalculo;
    c.Opcoes = Opcoes();
    c.Previa();
    grpInformacoesGerais->setTitle(QStringLiteral(" Informações Gerais ( Dias de salário: ") +
                                   QString::number(c.Sentinela() ? 0 : c.R.DiasSalario) + QStringLiteral(" ) "));
    grpFerias->setTitle(c.R.DiasFerias > 0 ? QStringLiteral(" Contribuição INSS sobre Férias apurada no mês - ") +
                                                 QString::number(c.R.DiasFerias) + QStringLiteral(" dia(s) ")
                                           : QStringLiteral(" Contribuição INSS sobre Férias apurada no mês "));
    if (c.Sentinela()) {
        const QString mensagem = c.R.Mensagem;
        c.R = TResultadoSalario();
        c.R.DiasSalario = 0;
        MostraInformacoes();
        MontaPrevia();
        lbAtencao->setText(mensagem);
        return;
    }
    MostraInformacoes();
    MontaPrevia();
    MostraPeriodos();
    GravaOpcoes();
}

// ---- processing -----------------------------------------------------------------------

QString TfProcessarSalario::ObtemMensagem()
{
    if (!chkMensagem->isChecked())
        return QString();
    if (PerguntaMensagem)
        return PerguntaMensagem();
    TfMensagemRecibo dialogo(this);
    dialogo.DestinoMensagem = QStringLiteral("Pagamento de Salários");
    dialogo.exec();
    return dialogo.Linhas().join(QStringLiteral("\r\n"));
}

void TfProcessarSalario::Registra(const QString &linha)
{
    if (prvAndamento)
        prvAndamento->Registra(linha);
    else
        memProcessamento->appendPlainText(linha);
}

void TfProcessarSalario::ListaDocumentos(bool espera)
{
    if (!prvDocumentos)
        return;
    prvDocumentos->Entrega(
        espera, [this](const QString &arquivo) { listDocumentos->addItem(arquivo); },
        [this](const QString &mensagem) { Registra(QStringLiteral("   ") + mensagem); },
        [this](int matricula) { prvDocumentosFeitos << matricula; });
}

void TfProcessarSalario::GravaDocumentosFeitos()
{
    if (!prvExecucao || prvDocumentosFeitos.isEmpty() || dm().TransacaoAberta())
        return;
    try {
        DocumentosFeitos(dm(), *prvExecucao, prvDocumentosFeitos);
    } catch (const EKelvaran &e) {
        // they are told again at the next start, as documents not made
        Registra(QStringLiteral("   ") + e.Mensagem());
    }
    prvDocumentosFeitos.clear();
}

QList<TPedidoDocumento> TfProcessarSalario::PedidosDocumentos(const TCalculoSalario &c)
{
    QList<TPedidoDocumento> r;
    if (!fdmRave)
        return r;
    const QString ano = edAno->text().trimmed(), mes = edMes->text().trimmed();
    const QString &mat = c.Entrada.Matricula;
    const QString pdf = ArgumentoPedido(chkPDF->isChecked()), html = ArgumentoPedido(chkHTML->isChecked());
    const QString nao = ArgumentoPedido(false), zero = QStringLiteral("0");
    const QString semPolegar = ArgumentoPedido(chkSemPolegar->isChecked());
    for (const auto &[caixa, metodo] : {std::pair{chkContrachequeGeral, "ContrachequeGeralSalario"},
                                        std::pair{chkContrachequeRecibo, "ContrachequeReciboSalario"}})
        if (caixa->isChecked())
            r.append({QString::fromLatin1(metodo),
                      {mat, ano, mes, ano, mes, edDtEmissao->text(), QString(), prvMensagem, pdf, html, nao, nao, zero,
                       semPolegar}});
    kvregras::TPedidoGuias pedido;
    pedido.GerarGPS = chkGPS->isChecked();
    pedido.GerarDARF = chkDARF->isChecked();
    pedido.ValorGPS = c.R.ValorGPS;
    pedido.ImpostoRenda = c.R.ImpostoRenda;
    const kvregras::TGuias guias = kvregras::GuiasDaRotina(
        kvregras::TRotinaGuias::Salario, {c.PrimeiroDia().year(), c.PrimeiroDia().month()}, pedido);
    if (guias.GPS) {
        const QString vencimento =
            CalculaPrazos(dm(), QDate(c.PrimeiroDia().year(), c.PrimeiroDia().month(), 7).addMonths(1),
                          QStringLiteral("-"), true);
        const QString codigo =
            c.R.DiasLicMat > 0 && c.R.INSSEmpregado == 0 ? QStringLiteral("1619") : QStringLiteral("1600");
        r.append({QStringLiteral("EmitirGPS"),
                  {mat, ano, mes, vencimento, codigo, QString(), ArgumentoPedido(c.R.ValorGPS),
                   ArgumentoPedido(c.R.VrSalarioFamilia), ArgumentoPedido(0.0), pdf, html, nao, nao, zero}});
    }
    if (guias.DARF) {
        const QString ir = ArgumentoPedido(c.R.ImpostoRenda);
        r.append({QStringLiteral("EmitirDARF"),
                  {mat, ano, mes, QString(), ir, ArgumentoPedido(0.0), ArgumentoPedido(0.0), ir, pdf, html, nao, nao,
                   zero}});
    }
    if (guias.DAE)
        r.append({QStringLiteral("eSocial_DAE_Salario"),
                  {mat, ano, mes, QString(), ArgumentoPedido(true), html, nao, nao, zero}});
    return r;
}

bool TfProcessarSalario::EmiteDocumentos(const QList<TPedidoDocumento> &pedidos)
{
    // a document that cannot be produced is logged; the run goes on (its
    // files are written on other threads and listed once written:
    // ListaDocumentos)
    bool feitos = true;
    for (const TPedidoDocumento &p : pedidos) {
        try {
            FazPedido(*fdmRave, p);
        } catch (const EKelvaran &e) {
            Registra(QStringLiteral("   ") + e.Mensagem());
            feitos = false;
        }
    }
    return feitos;
}

void TfProcessarSalario::HabilitaComandos(bool sim)
{
    // the commands and the whole input panel (employee, month, options)
    for (QWidget *w : std::initializer_list<QWidget *>{ToolBar, MenuSalarios, edMatricula->parentWidget()})
        w->setEnabled(sim);
}

void TfProcessarSalario::Processar()
{
    if (prvOcupado)
        return;
    if (chkEmpregadoCorrente->isChecked() && prvMatricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado!"));
        SelecionarEmpregado();
        return;
    }
    int numero = 0;
    if (!NumeroEmpregado(numero) || numero == 0)
        edMatricula->setText(QStringLiteral("0"));
    const QString ano = edAno->text().trimmed(), mes = edMes->text().trimmed();
    kvregras::PrimeiroDiaRef(ano, mes);  // a year or month that does not read stops here
    // one workstation at a time runs a month: another that runs it now is
    // told to wait and try again (no failure); one that cannot tell whether
    // another runs it stops with the cause
    TExecucaoMes execucao(dm(), TExecucaoMes::Salarios, ano.toInt(), mes.toInt());
    if (!execucao.Obtem()) {
        ExibeMensagem(TTipoMensagem::mtInformation, execucao.MensagemOcupada());
        return;
    }
    prvContador = 0;
    listContracheque->clear();
    memProcessamento->clear();
    listDocumentos->clear();
    CarregaEmpregadoAba();
    PageControl->setCurrentWidget(tabProcessamento);
    prvMensagem = ObtemMensagem();

    // the employee chosen, or every one the month reaches; one the month
    // leaves out (its termination's month) is named with the reason below
    const bool individual = chkEmpregadoCorrente->isChecked();
    Registra(individual ? QStringLiteral("Processamento individual...") : QStringLiteral("Processamento coletivo..."));
    // `fim`: the lines that close the log after the count
    const auto falha = [this](const std::exception &e, const QStringList &fim = {}) {
        const QString detalhe = dynamic_cast<const EKelvaran *>(&e) ? static_cast<const EKelvaran &>(e).Mensagem()
                                                                    : QString::fromUtf8(e.what());
        ListaDocumentos(true);
        Registra(QString());
        Registra(detalhe);
        Registra(QStringLiteral("Processados: ") + QString::number(prvContador));
        for (const QString &l : fim)
            Registra(l);
        return EKelvaran(QStringLiteral("Erro ao processar salários!\n\n") + detalhe);
    };
    QStringList matriculas;
    try {
        matriculas = EmpregadosDaFolha(dm(), ano, mes, individual ? prvMatricula : QString());
    } catch (const std::exception &e) {
        throw falha(e);
    }

    if (!DataValida(edDtEmissao->text(), true))
        edDtEmissao->setText(DataTexto(Hoje()));

    // marked before it writes, unmarked once it reached its end: a run cut
    // short is told the next time (kvExecucaoPendente.h)
    const int sozinho = individual ? prvMatricula.toInt() : 0;
    // (with the number of employees it is to store: a run cut short is told
    // with those it stored)
    TMarcaExecucao marca(execucao, sozinho, QDate(),
                         sozinho == 0 ? QString()
                                         : DescricaoDeEmpregado(
                                               dm(), QStringLiteral("o salário de %1/%2")
                                                         .arg(mes.toInt(), 2, 10, QLatin1Char('0'))
                                                         .arg(ano.toInt()),
                                               sozinho),
                         int(matriculas.size()));

    // the run keeps the window painting; only its own progress window takes input
    QProgressDialog progresso(QStringLiteral("Processando salários..."), QStringLiteral("Cancelar"), 0,
                              int(matriculas.size()), this);
    progresso.setObjectName(QStringLiteral("dlgProgresso"));
    progresso.setWindowTitle(QStringLiteral("Pagamento de Salários"));
    progresso.setWindowModality(Qt::ApplicationModal);
    progresso.setMinimumDuration(500);
    progresso.setValue(0);
    TqxAndamento andamento(memProcessamento);
    TDocumentosDaExecucao documentos;
    prvAndamento = &andamento;
    prvDocumentos = &documentos;
    prvExecucao = &execucao;
    prvDocumentosFeitos.clear();
    prvOcupado = true;
    HabilitaComandos(false);
    struct TFim
    {
        TfProcessarSalario *t;
        ~TFim()
        {
            t->prvAndamento = nullptr;
            t->prvDocumentos = nullptr;
            t->prvExecucao = nullptr;
            t->prvOcupado = false;
            t->HabilitaComandos(true);
        }
    } fim{this};

    int feitos = 0, deixados = 0;
    bool cancelado = false;
    QSet<int> empregadores; // of the employees processed
    // the month's total of each employer, computed once when the run is
    // done with its employees (after the batch that stored the last of
    // them, or at the run's end); its employees' DAE mirrors wait for it
    const int anoRun = ano.toInt(), mesRun = mes.toInt();
    const bool comTotais = kvregras::DAECobreCompetencia({anoRun, mesRun});
    QHash<int, int> empregadorDe;        // of the run's employees
    QHash<int, int> restantes;           // by employer: its employees the run has yet to report
    QSet<int> prontos;                   // the employers the run is done with, since the last batch
    // the employees stored whose documents wait, in the run's order: each
    // employee's documents go out once its employer's total is computed (the
    // DAE mirror prints it), and none before an earlier employee's
    QList<TDocumentosEmpregado> aEmitir;
    QHash<int, QList<TPedidoDocumento>> pedidosDe; // of the employees stored, noted with them
    std::optional<TTotaisDaExecucao> totais;
    if (comTotais) {
        try {
            const QSet<int> daExecucao = [&] {
                QSet<int> r;
                for (const QString &m : matriculas)
                    r.insert(m.toInt());
                return r;
            }();
            TConsultaBanco q = dm().Executa(QStringLiteral(
                "select Matricula, Codigo from Empregad where Matricula is not null and Codigo is not null"));
            while (q.next()) {
                int m = 0, codigo = 0;
                try {
                    m = q.value(0).toInt();
                    if (!daExecucao.contains(m))
                        continue;
                    codigo = q.value(1).toInt();
                } catch (const EBancoDados &f) {
                    // a number that is none: the run's check names it when
                    // the employee is the run's; another's is not the run's
                    if (f.Tipo() != EBancoDados::TTipo::ValorInvalido)
                        throw;
                    continue;
                }
                empregadorDe.insert(m, codigo);
                ++restantes[codigo];
            }
        } catch (const std::exception &e) {
            throw falha(e);
        }
        totais.emplace(dm(), anoRun, mesRun, empregadorDe);
    }
    // the employer's total before an individual run: the mirrors of the
    // month that its colleagues' runs printed hold it (a collective run
    // prints every mirror again); the employee's own mark, which waits for
    // this run, came after the others' mirrors were printed
    std::optional<TTotaisAntesDaMudanca> totaisAntes;
    if (comTotais && matriculas.size() == 1)
        totaisAntes.emplace(dm(), QSet<int>(empregadorDe.cbegin(), empregadorDe.cend()),
                            QList<std::pair<int, int>>{{anoRun, mesRun}}, QSet<int>{matriculas.first().toInt()});
    QSet<int> processados; // the employees whose mirrors the run printed
    // the totals of the employers done with (`codigos`; all of them when
    // the run ends: `fim`), and the documents that waited for them
    const auto emite = [&](const QSet<int> &codigos, bool fim) {
        dm().EmLeituras([&] {
            if (totais) {
                QSet<int> calcular = codigos;
                if (fim)
                    for (const TDocumentosEmpregado &d : std::as_const(aEmitir))
                        if (d.Empregador != 0)
                            calcular.insert(d.Empregador);
                totais->Calcula(calcular);
            }
            while (!aEmitir.isEmpty() &&
                   (fim || aEmitir.first().Empregador == 0 || restantes.value(aEmitir.first().Empregador) == 0)) {
                const TDocumentosEmpregado d = aEmitir.takeFirst();
                // a program asked to end makes none: the employee's stay
                // waiting, and the next start tells them
                if (!EncerramentoPedido())
                    documentos.PedeDoEmpregado(d.Matricula, [&] { return EmiteDocumentos(d.Pedidos); });
            }
        });
    };
    QElapsedTimer pintura;
    pintura.start();
    // the window paints while the run goes on; the user's input waits for
    // the run's end (a click would start another command halfway), except in
    // the progress window once it shows: it is modal, and its "Cancelar"
    // ends the run
    const auto atende = [&] {
        QCoreApplication::processEvents(progresso.isVisible() ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
        cancelado = progresso.wasCanceled();
    };
    try {
        marca.Inicia();
        ProcessaSalarios(dm(), ano, mes, Opcoes(), matriculas, [&](const TCalculoSalario &c, bool processado) {
            const QString &matricula = matriculas[feitos];
            ++feitos;
            // a processed employee, or one the month leaves out, with the reason
            for (const QString &l : c.LinhasLog())
                Registra(l);
            const auto empregador = empregadorDe.constFind(matricula.toInt());
            if (processado) {
                ++prvContador;
                processados.insert(c.Entrada.Matricula.trimmed().toInt());
                empregadores.insert(c.Entrada.CoEmpregador.trimmed().toInt());
                for (const QString &a : c.R.Avisos)
                    Registra(QStringLiteral("   ") + a);
                // its documents, once its employer's total is computed (the
                // DAE mirror prints it)
                TDocumentosEmpregado d;
                d.Matricula = c.Entrada.Matricula.trimmed().toInt();
                d.Pedidos = pedidosDe.take(d.Matricula);
                if (totais && empregador != empregadorDe.constEnd())
                    d.Empregador = *empregador;
                aEmitir << d;
            } else {
                ++deixados;
            }
            if (empregador != empregadorDe.constEnd() && --restantes[*empregador] == 0)
                prontos.insert(*empregador);
            // the window is brought up to date (and a "Cancelar" seen) at the run's pace
            if (andamento.Vez()) {
                // the documents' reads left open are committed before the
                // window serves its events
                dm().EncerraLeituras();
                ListaDocumentos(false);
                GravaDocumentosFeitos();
                progresso.setValue(feitos);
                atende();
            }
            return !cancelado;
        },
        [&] {
            // inside a batch (long on a slow server) the window keeps
            // painting and a "Cancelar" ends the batch at once; the log
            // takes nothing there: it names committed employees only
            if (pintura.elapsed() >= INTERVALO_PINTURA_MS) {
                pintura.restart();
                ListaDocumentos(false);
                atende();
            }
            return !cancelado;
        },
        // the documents each employee stored waits for, stored with his
        // batch; an employee the month leaves out is done with too, with none
        [&](const TCalculoSalario &c, bool processado) {
            const int matricula = c.Entrada.Matricula.trimmed().toInt();
            const QList<TPedidoDocumento> pedidos = processado ? PedidosDocumentos(c) : QList<TPedidoDocumento>();
            marca.Anota(matricula, TextoPedidos(pedidos));
            if (processado)
                pedidosDe.insert(matricula, pedidos);
        },
        [&] {
            emite(prontos, false);
            prontos.clear();
        },
        // the batch's employees and the documents they wait for, once a batch
        [&](const QList<int> &lote) { marca.GravaLote(lote); });
    } catch (const std::exception &e) {
        // the documents of the employees stored, with their employers'
        // totals as they stand
        try {
            emite({}, true);
        } catch (const std::exception &) {
            // (the run's own failure is the one told)
        }
        GravaDocumentosFeitos();
        marca.Encerra(TFimExecucao::Falhou);
        QStringList fim;
        if (const QString n = LinhaDocumentosNaoGerados(documentos.Falhas()); !n.isEmpty())
            fim << n;
        if (marca.Iniciada())
            fim << marca.LinhaIncompleta();
        throw falha(e, fim);
    }
    // a run cut short: the employers it left, with their documents
    emite({}, true);
    ListaDocumentos(true);
    GravaDocumentosFeitos();
    // a "Cancelar" after the last employee stopped nothing
    const bool completo = feitos >= matriculas.size();
    if (completo)
        marca.Conclui();
    else
        marca.Encerra(TFimExecucao::Cancelada);
    progresso.setValue(int(matriculas.size()));
    // the month's DAE of each employer whose employees were processed
    if (totais)
        dm().EmLeituras([&] {
            for (const QString &l : TotaisEmpregadores(*totais, empregadores, anoRun, mesRun))
                Registra(l);
            // the mirrors printed before by the others, whose total moved
            if (totaisAntes)
                for (const QString &l : totaisAntes->Avisos(processados, [&](int codigo) {
                         return totais->Total(codigo);
                     }))
                    Registra(QStringLiteral("   ") + l);
        });
    Registra(QString());
    Registra(cancelado ? QStringLiteral("Processamento cancelado!") : QStringLiteral("Processamento concluído!"));
    Registra(QStringLiteral("Processados: ") + QString::number(prvContador));
    if (deixados > 0)
        Registra(QStringLiteral("Não processados: ") + QString::number(deixados));
    if (const QString n = LinhaDocumentosNaoGerados(documentos.Falhas()); !n.isEmpty())
        Registra(n);
    if (!completo)
        Registra(marca.LinhaIncompleta());
    andamento.Descarrega();
    memProcessamento->verticalScrollBar()->setValue(memProcessamento->verticalScrollBar()->maximum());
    if (!cancelado)
        GravaOpcoes();
}

void TfProcessarSalario::LimparTela()
{
    lblNome->setText(QStringLiteral("Nome:"));
    lblDatas->setText(QStringLiteral("Admissão:"));
    lblSalarioAtual->setText(QStringLiteral("Salário atual : "));
    lblSalarioMensal->setText(QStringLiteral("Salário no mês: "));
    const QString ano = edAno->text().trimmed(), mes = edMes->text().trimmed();
    bool okAno = false, okMes = false;
    ano.toInt(&okAno);
    const int m = mes.toInt(&okMes);
    if (okAno && okMes && m >= 1 && m <= 12) {
        prvCalculo = std::make_unique<TCalculoSalario>(dm(), ano, mes);
        prvCalculo->R.DiasSalario = 0;
    } else {
        prvCalculo.reset();
    }
    MostraInformacoes();
    MontaPrevia();
    prvCalculo.reset();
    prvMatricula.clear();
    if (!chkEmpregadoCorrente->isChecked())
        chkEmpregadoCorrente->setChecked(true);
    PageControl->setCurrentWidget(tabPrevia);
    lbAtencao->clear();
}
