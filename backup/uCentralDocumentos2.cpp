#include "backup/uCentralDocumentos2.h"

#include "backup/kvEnvioEmail.h"
#include "components/qxFileVersion.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

TfCentralDocumentos2 *fCentralDocumentos2 = nullptr;

namespace {

const QString SELECIONAR_TODOS = QStringLiteral("Selecionar todos");
const QString DESMARCAR_TODOS = QStringLiteral("Desmarcar todos");

// An account that sends its password in clear is accepted once per run.
bool glbAceitouSenhaSemCriptografia = false;

QPushButton *botao(QWidget *dono, const char *nome, const QString &texto, const QString &dica = QString())
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QLineEdit *caixa(QWidget *dono, const char *nome)
{
    auto *e = new QLineEdit(dono);
    e->setObjectName(QLatin1String(nome));
    return e;
}

} // namespace

TfCentralDocumentos2::TfCentralDocumentos2(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fCentralDocumentos2"));
    HelpContext = 350;
    resize(900, 560);
    auto *l = new QVBoxLayout(this);
    pgcCentral = new QTabWidget(this);
    pgcCentral->setObjectName(QStringLiteral("pgcCentral"));
    l->addWidget(pgcCentral);

    // "Documentos"
    tsDocumentos = new QWidget(pgcCentral);
    tsDocumentos->setObjectName(QStringLiteral("tsDocumentos"));
    auto *hd = new QHBoxLayout(tsDocumentos);
    pnlDocumentos = new QWidget(tsDocumentos);
    pnlDocumentos->setObjectName(QStringLiteral("pnlDocumentos"));
    auto *esq = new QVBoxLayout(pnlDocumentos);
    esq->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Filtrar"), pnlDocumentos));
    cbFiltros = new QComboBox(pnlDocumentos);
    cbFiltros->setObjectName(QStringLiteral("cbFiltros"));
    cbFiltros->addItems({QStringLiteral("Todos"), QStringLiteral("PDF"), QStringLiteral("HTML"), QStringLiteral("DOC"),
                         QStringLiteral("XLS"), QStringLiteral("TXT"), QStringLiteral("ZIP")});
    barra->addWidget(cbFiltros);
    barra->addStretch(1);
    const auto ferramenta = [this](const char *nome, const QString &dica, QStyle::StandardPixmap icone) {
        auto *b = new QToolButton(pnlDocumentos);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setIcon(style()->standardIcon(icone));
        return b;
    };
    btnSelecionar = ferramenta("btnSelecionar", SELECIONAR_TODOS, QStyle::SP_DialogApplyButton);
    btnLixeira = ferramenta("btnLixeira", QStringLiteral("Lixeira"), QStyle::SP_TrashIcon);
    btnAtualizar = ferramenta("btnAtualizar", QStringLiteral("Atualizar"), QStyle::SP_BrowserReload);
    btnLixeira->setAcceptDrops(true);
    barra->addWidget(btnSelecionar);
    barra->addWidget(btnLixeira);
    barra->addWidget(btnAtualizar);
    esq->addLayout(barra);
    esq->addWidget(new QLabel(QStringLiteral("Lista de documentos (duplo clique para visualizar)"), pnlDocumentos));
    ListDocsFiltrados = new QListWidget(pnlDocumentos);
    ListDocsFiltrados->setObjectName(QStringLiteral("ListDocsFiltrados"));
    ListDocsFiltrados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListDocsFiltrados->setDragEnabled(true);
    ListDocsFiltrados->setDragDropMode(QAbstractItemView::DragOnly);
    esq->addWidget(ListDocsFiltrados, 1);
    pnlDocumentos->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hd->addWidget(pnlDocumentos, 1000);

    auto *meio = new QVBoxLayout;
    meio->addStretch(1);
    btnMoveSelecionado = botao(tsDocumentos, "btnMoveSelecionado", QStringLiteral(">"), QStringLiteral("Move selecionado"));
    btnMoveTodos = botao(tsDocumentos, "btnMoveTodos", QStringLiteral(">>"), QStringLiteral("Move todos"));
    btnLimpaTodos = botao(tsDocumentos, "btnLimpaTodos", QStringLiteral("[ * ]"), QStringLiteral("Remove todos"));
    btnLimpaSelecionado =
        botao(tsDocumentos, "btnLimpaSelecionado", QStringLiteral("[ x ]"), QStringLiteral("Remove selecionado"));
    for (QPushButton *b : {btnMoveSelecionado, btnMoveTodos, btnLimpaTodos, btnLimpaSelecionado}) {
        b->setFixedWidth(48);
        meio->addWidget(b);
    }
    meio->addStretch(1);
    hd->addLayout(meio);

    auto *dir = new QVBoxLayout;
    dir->addWidget(new QLabel(QStringLiteral("Lista de documentos selecionados"), tsDocumentos));
    ListDocsSelecionados = new QListWidget(tsDocumentos);
    ListDocsSelecionados->setObjectName(QStringLiteral("ListDocsSelecionados"));
    ListDocsSelecionados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListDocsSelecionados->setAcceptDrops(true);
    ListDocsSelecionados->setDragDropMode(QAbstractItemView::DropOnly);
    dir->addWidget(ListDocsSelecionados, 1);
    hd->addLayout(dir, 1);
    pgcCentral->addTab(tsDocumentos, QStringLiteral("Documentos"));

    // "Mensagem"
    tsMensagem = new QWidget(pgcCentral);
    tsMensagem->setObjectName(QStringLiteral("tsMensagem"));
    auto *vm = new QVBoxLayout(tsMensagem);
    auto *fm = new QGridLayout;
    edAssunto = caixa(tsMensagem, "edAssunto");
    edEmailDestino = caixa(tsMensagem, "edEmailDestino");
    edCopiaPara = caixa(tsMensagem, "edCopiaPara");
    cbAliases = new QComboBox(tsMensagem);
    cbAliases->setObjectName(QStringLiteral("cbAliases"));
    cbAliases->setMinimumWidth(200);
    edEmailOrigem = caixa(tsMensagem, "edEmailOrigem");
    edEmailOrigem->setReadOnly(true);
    edSenha = caixa(tsMensagem, "edSenha");
    edSenha->setEchoMode(QLineEdit::Password);
    chkMostrarSenha = new QCheckBox(QStringLiteral("Mostrar Senha"), tsMensagem);
    chkMostrarSenha->setObjectName(QStringLiteral("chkMostrarSenha"));
    chkExibirEmail = new QCheckBox(QStringLiteral("Exibir e-mail no remetente"), tsMensagem);
    chkExibirEmail->setObjectName(QStringLiteral("chkExibirEmail"));
    fm->addWidget(new QLabel(QStringLiteral("Assunto"), tsMensagem), 0, 0);
    fm->addWidget(edAssunto, 0, 1, 1, 4);
    fm->addWidget(new QLabel(QStringLiteral("Email do destinatário"), tsMensagem), 1, 0);
    fm->addWidget(edEmailDestino, 1, 1, 1, 4);
    fm->addWidget(new QLabel(QStringLiteral("Cópia para:"), tsMensagem), 2, 0);
    fm->addWidget(edCopiaPara, 2, 1, 1, 4);
    fm->addWidget(new QLabel(QStringLiteral("Alias (apelido) da conta"), tsMensagem), 3, 0);
    fm->addWidget(cbAliases, 3, 1);
    fm->addWidget(edEmailOrigem, 3, 2, 1, 3);
    fm->addWidget(new QLabel(QStringLiteral("Senha"), tsMensagem), 4, 0);
    fm->addWidget(edSenha, 4, 1);
    fm->addWidget(chkMostrarSenha, 4, 2);
    fm->addWidget(chkExibirEmail, 4, 3);
    auto *prioridade = new QGroupBox(QStringLiteral("Prioridade"), tsMensagem);
    prioridade->setObjectName(QStringLiteral("grpPrioridade"));
    auto *hp = new QHBoxLayout(prioridade);
    rbAlta = new QRadioButton(QStringLiteral("Alta"), prioridade);
    rbAlta->setObjectName(QStringLiteral("rbAlta"));
    rbNormal = new QRadioButton(QStringLiteral("Normal"), prioridade);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    rbBaixa = new QRadioButton(QStringLiteral("Baixa"), prioridade);
    rbBaixa->setObjectName(QStringLiteral("rbBaixa"));
    rbNormal->setChecked(true);
    hp->addWidget(rbAlta);
    hp->addWidget(rbNormal);
    hp->addWidget(rbBaixa);
    fm->addWidget(prioridade, 0, 5, 3, 1);
    fm->setColumnStretch(4, 1);
    vm->addLayout(fm);
    RichMensagem = new QPlainTextEdit(tsMensagem);
    RichMensagem->setObjectName(QStringLiteral("RichMensagem"));
    vm->addWidget(RichMensagem, 1);
    auto *bm = new QHBoxLayout;
    btnEnviarEmail = botao(tsMensagem, "btnEnviarEmail", QStringLiteral("Enviar E-mail"));
    btnLimparMensagem = botao(tsMensagem, "btnLimparMensagem", QStringLiteral("Limpar Mensagem"));
    bm->addWidget(btnEnviarEmail);
    bm->addWidget(btnLimparMensagem);
    bm->addStretch(1);
    vm->addLayout(bm);
    pnlLogMensagem = new QLabel(tsMensagem);
    pnlLogMensagem->setObjectName(QStringLiteral("pnlLogMensagem"));
    pnlLogMensagem->setFrameShape(QFrame::StyledPanel);
    pnlLogMensagem->setFrameShadow(QFrame::Sunken);
    pnlLogMensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    vm->addWidget(pnlLogMensagem);
    pgcCentral->addTab(tsMensagem, QStringLiteral("Mensagem"));

    // "Emails"
    tsEmails = new QWidget(pgcCentral);
    tsEmails->setObjectName(QStringLiteral("tsEmails"));
    auto *ve = new QVBoxLayout(tsEmails);
    auto *fe = new QGridLayout;
    edServidorSMTP = caixa(tsEmails, "edServidorSMTP");
    edEmail = caixa(tsEmails, "edEmail");
    edPorta = caixa(tsEmails, "edPorta");
    edPorta->setMaximumWidth(80);
    edAlias = caixa(tsEmails, "edAlias");
    fe->addWidget(new QLabel(QStringLiteral("Servidor SMTP"), tsEmails), 0, 0);
    fe->addWidget(edServidorSMTP, 0, 1);
    fe->addWidget(new QLabel(QStringLiteral("Conta (E-mail)"), tsEmails), 1, 0);
    fe->addWidget(edEmail, 1, 1);
    fe->addWidget(new QLabel(QStringLiteral("Porta"), tsEmails), 2, 0);
    fe->addWidget(edPorta, 2, 1, Qt::AlignLeft);
    fe->addWidget(new QLabel(QStringLiteral("Apelido"), tsEmails), 3, 0);
    fe->addWidget(edAlias, 3, 1);
    grpAutenticacao = new QGroupBox(QStringLiteral("Requer autenticação?"), tsEmails);
    grpAutenticacao->setObjectName(QStringLiteral("grpAutenticacao"));
    auto *ha = new QHBoxLayout(grpAutenticacao);
    rbAutenticacaoSim = new QRadioButton(QStringLiteral("Sim"), grpAutenticacao);
    rbAutenticacaoSim->setObjectName(QStringLiteral("rbAutenticacaoSim"));
    rbAutenticacaoNao = new QRadioButton(QStringLiteral("Não"), grpAutenticacao);
    rbAutenticacaoNao->setObjectName(QStringLiteral("rbAutenticacaoNao"));
    rbAutenticacaoSim->setChecked(true);
    ha->addWidget(rbAutenticacaoSim);
    ha->addWidget(rbAutenticacaoNao);
    grpTLS = new QGroupBox(QStringLiteral("SSL / TLS"), tsEmails);
    grpTLS->setObjectName(QStringLiteral("grpTLS"));
    auto *ht = new QHBoxLayout(grpTLS);
    const auto modo = [this](const char *nome) {
        auto *r = new QRadioButton(QLatin1String(nome), grpTLS);
        r->setObjectName(QStringLiteral("rb") + QLatin1String(nome));
        return r;
    };
    rbNoTLS = modo("NoTLS");
    rbExplicitTLS = modo("ExplicitTLS");
    rbImplicitTLS = modo("ImplicitTLS");
    rbRequireTLS = modo("RequireTLS");
    for (QRadioButton *r : {rbNoTLS, rbExplicitTLS, rbImplicitTLS, rbRequireTLS})
        ht->addWidget(r);
    rbExplicitTLS->setChecked(true);
    fe->addWidget(grpAutenticacao, 0, 2, 2, 1);
    fe->addWidget(grpTLS, 2, 2, 2, 1);
    fe->setColumnStretch(1, 1);
    ve->addLayout(fe);
    auto *be = new QHBoxLayout;
    btnLimparConfiguracoes = botao(tsEmails, "btnLimparConfiguracoes", QStringLiteral("Limpar Configurações"));
    btnIncluirEmail = botao(tsEmails, "btnIncluirEmail", QStringLiteral("Incluir Conta (e-mail)"));
    btnSalvar = botao(tsEmails, "btnSalvar", QStringLiteral("Salvar Configurações"));
    btnCancelar = botao(tsEmails, "btnCancelar", QStringLiteral("Cancelar edição"));
    btnEditarEmail = botao(tsEmails, "btnEditarEmail", QStringLiteral("Editar e-mail selecionado"));
    for (QPushButton *b : {btnLimparConfiguracoes, btnIncluirEmail, btnSalvar, btnCancelar, btnEditarEmail})
        be->addWidget(b);
    be->addStretch(1);
    ve->addLayout(be);
    ListEmails = new QTreeWidget(tsEmails);
    ListEmails->setObjectName(QStringLiteral("ListEmails"));
    ListEmails->setRootIsDecorated(false);
    ListEmails->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListEmails->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListEmails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListEmails->setHeaderLabels({QStringLiteral("Alias"), QStringLiteral("Servidor SMTP"), QStringLiteral("E-mail"),
                                 QStringLiteral("Porta"), QStringLiteral("Autenticação"), QStringLiteral("SSL / TLS")});
    ListEmails->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ve->addWidget(ListEmails, 1);
    pgcCentral->addTab(tsEmails, QStringLiteral("Emails"));

    ListDocsSelecionados->viewport()->installEventFilter(this);
    ListDocsFiltrados->viewport()->installEventFilter(this);
    tsDocumentos->installEventFilter(this);
    btnLixeira->installEventFilter(this);

    connect(pgcCentral, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(cbFiltros, &QComboBox::currentTextChanged, this, Protegido([this] { cbFiltrosChange(); }));
    connect(btnAtualizar, &QToolButton::clicked, this, Protegido([this] { btnAtualizarClick(); }));
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(ListDocsFiltrados, &QListWidget::itemDoubleClicked, this, Protegido([this] { ListDocsFiltradosDblClick(); }));
    connect(btnMoveSelecionado, &QPushButton::clicked, this, [this] { btnMoveSelecionadoClick(); });
    connect(btnMoveTodos, &QPushButton::clicked, this, [this] { btnMoveTodosClick(); });
    connect(btnLimpaTodos, &QPushButton::clicked, this, [this] { btnLimpaTodosClick(); });
    connect(btnLimpaSelecionado, &QPushButton::clicked, this, [this] { btnLimpaSelecionadoClick(); });
    connect(cbAliases, &QComboBox::currentTextChanged, this, Protegido([this] { cbAliasesChange(); }));
    connect(chkMostrarSenha, &QCheckBox::toggled, this, [this] { chkMostrarSenhaClick(); });
    connect(btnLimparMensagem, &QPushButton::clicked, this, [this] { btnLimparMensagemClick(); });
    connect(btnEnviarEmail, &QPushButton::clicked, this, Protegido([this] { btnEnviarEmailClick(); }));
    connect(btnIncluirEmail, &QPushButton::clicked, this, [this] { btnIncluirEmailClick(); });
    connect(btnLimparConfiguracoes, &QPushButton::clicked, this, [this] { btnLimparConfiguracoesClick(); });
    connect(btnEditarEmail, &QPushButton::clicked, this, [this] { ListEmailsDblClick(); });
    connect(ListEmails, &QTreeWidget::itemDoubleClicked, this, [this] { ListEmailsDblClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, Protegido([this] { btnSalvarClick(); }));
    connect(btnCancelar, &QPushButton::clicked, this, Protegido([this] { btnCancelarClick(); }));
}

TfCentralDocumentos2::~TfCentralDocumentos2()
{
    InterrompeEnvio();
    if (fCentralDocumentos2 == this)
        fCentralDocumentos2 = nullptr;
}

void TfCentralDocumentos2::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Central de Documentos"));
    CarregaContas();
}

void TfCentralDocumentos2::FormShow()
{
    TfFormPadrao::FormShow();
    pgcCentral->setCurrentWidget(tsDocumentos);
    FiltraDocumentos(QStringLiteral("*"));
    edAssunto->setText(AssuntoPadrao());
    FormResize();
}

void TfCentralDocumentos2::InterrompeEnvio()
{
    if (!prvEnvio)
        return;
    // the thread reports to nothing by then: its queued end finds no screen
    prvInterrupcao->Interrompe();
    prvEnvio->wait();
    delete prvEnvio;
    prvEnvio = nullptr;
}

void TfCentralDocumentos2::FormClose()
{
    InterrompeEnvio();
    TfFormPadrao::FormClose();
    if (fCentralDocumentos2 == this)
        fCentralDocumentos2 = nullptr;
}

void TfCentralDocumentos2::FormResize()
{
    TfFormPadrao::FormResize();
    AjustaPainel();
}

void TfCentralDocumentos2::AjustaPainel()
{
    // the document list takes half the tab; only its upper bound is set, so
    // the window can still be made narrower (the panel's stretch fills it
    // up to that bound)
    if (pnlDocumentos)
        pnlDocumentos->setMaximumWidth(tsDocumentos->width() / 2);
}

QString TfCentralDocumentos2::ArquivoContas() const
{
    return IncluiBarra(glbPastaAplicacao) + QStringLiteral("emails.ini");
}

QString TfCentralDocumentos2::AssuntoPadrao() const
{
    TqxFileVersion versao;
    return versao.ProductName() + QStringLiteral(" - Remessa de Documentos");
}

void TfCentralDocumentos2::PageControlChange()
{
    if (pgcCentral->currentWidget() == tsMensagem)
        cbAliases->setFocus();
    else if (pgcCentral->currentWidget() == tsEmails)
        edServidorSMTP->setFocus();
}

bool TfCentralDocumentos2::FiltraDocumentos(const QString &filtro)
{
    QString f = filtro.trimmed();
    if (f.isEmpty() || f.compare(QLatin1String("Todos"), Qt::CaseInsensitive) == 0)
        f = QStringLiteral("*");
    QStringList mascaras{QStringLiteral("*.") + f};
    // the worksheets and texts this program writes are .xlsx and .rtf
    if (f.compare(QLatin1String("XLS"), Qt::CaseInsensitive) == 0)
        mascaras << QStringLiteral("*.xlsx");
    else if (f.compare(QLatin1String("DOC"), Qt::CaseInsensitive) == 0)
        mascaras << QStringLiteral("*.rtf");
    ListDocsFiltrados->clear();
    ListaArquivos(glbPastaDocumentos, mascaras, ListDocsFiltrados, false);
    return true;
}

void TfCentralDocumentos2::cbFiltrosChange()
{
    const QSignalBlocker bloqueio(cbFiltros);
    FiltraDocumentos(cbFiltros->currentText());
}

void TfCentralDocumentos2::btnAtualizarClick()
{
    FiltraDocumentos(QStringLiteral("*"));
}

void TfCentralDocumentos2::btnSelecionarClick()
{
    if (btnSelecionar->toolTip() == SELECIONAR_TODOS) {
        ListDocsFiltrados->selectAll();
        btnSelecionar->setToolTip(DESMARCAR_TODOS);
    } else {
        ListDocsFiltrados->clearSelection();
        btnSelecionar->setToolTip(SELECIONAR_TODOS);
    }
}

void TfCentralDocumentos2::ListDocsFiltradosDblClick()
{
    const auto escolhidos = ListDocsFiltrados->selectedItems();
    if (escolhidos.isEmpty())
        return;
    ExecutaArquivo(this, IncluiBarra(glbPastaDocumentos) + escolhidos.first()->text());
}

void TfCentralDocumentos2::ListDocsFiltradosMouseDown(Qt::MouseButton botao)
{
    if (ListDocsFiltrados->selectedItems().isEmpty())
        return;
    btnSelecionar->setToolTip(DESMARCAR_TODOS);
    if (botao == Qt::RightButton)
        EnviaParaLixeira();
}

void TfCentralDocumentos2::btnLixeiraDragDrop()
{
    EnviaParaLixeira();
}

void TfCentralDocumentos2::EnviaParaLixeira()
{
    if (!ConfirmaSimNao(QStringLiteral("Confirma envio do(s) documento(s) selecionado(s) para a lixeira?"),
                        QStringLiteral("No")))
        return;
    QList<int> linhas;
    for (QListWidgetItem *i : ListDocsFiltrados->selectedItems())
        linhas << ListDocsFiltrados->row(i);
    std::sort(linhas.begin(), linhas.end());
    QStringList falhas;
    for (auto i = linhas.crbegin(); i != linhas.crend(); ++i) {
        const QString nome = ListDocsFiltrados->item(*i)->text();
        QString motivo;
        if (EnviaLixeira(IncluiBarra(glbPastaDocumentos) + nome, &motivo))
            delete ListDocsFiltrados->takeItem(*i);
        else if (!falhas.contains(motivo))
            falhas.prepend(motivo);
    }
    FiltraDocumentos(cbFiltros->currentText());
    if (!falhas.isEmpty())
        ExibeMensagem(TTipoMensagem::mtError, falhas.join(QLatin1Char('\n')));
}

void TfCentralDocumentos2::ListDocsSelecionadosDragDrop()
{
    btnMoveSelecionadoClick();
}

void TfCentralDocumentos2::btnMoveSelecionadoClick()
{
    for (int i = 0; i < ListDocsFiltrados->count(); ++i) {
        const QListWidgetItem *item = ListDocsFiltrados->item(i);
        if (!item->isSelected() || item->text().isEmpty())
            continue;
        if (ListDocsSelecionados->findItems(item->text(), Qt::MatchExactly).isEmpty())
            ListDocsSelecionados->addItem(item->text());
    }
}

void TfCentralDocumentos2::btnMoveTodosClick()
{
    ListDocsSelecionados->clear();
    for (int i = 0; i < ListDocsFiltrados->count(); ++i)
        ListDocsSelecionados->addItem(ListDocsFiltrados->item(i)->text());
}

void TfCentralDocumentos2::btnLimpaTodosClick()
{
    ListDocsSelecionados->clear();
}

void TfCentralDocumentos2::btnLimpaSelecionadoClick()
{
    qDeleteAll(ListDocsSelecionados->selectedItems());
}

bool TfCentralDocumentos2::eventFilter(QObject *o, QEvent *e)
{
    const bool alvoSelecionados = o == ListDocsSelecionados->viewport();
    if ((alvoSelecionados || o == btnLixeira) &&
        (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop)) {
        auto *d = static_cast<QDropEvent *>(e);
        if (d->source() != ListDocsFiltrados)
            return TfFormPadrao::eventFilter(o, e);
        d->setDropAction(Qt::CopyAction);
        d->accept();
        if (e->type() == QEvent::Drop) {
            if (alvoSelecionados)
                ListDocsSelecionadosDragDrop();
            else
                ExecutaProtegido([this] { btnLixeiraDragDrop(); });
        }
        return true;
    }
    if (o == ListDocsFiltrados->viewport() && e->type() == QEvent::MouseButtonPress)
        ListDocsFiltradosMouseDown(static_cast<QMouseEvent *>(e)->button());
    // the tab's own new width, once its layout has given it
    if (o == tsDocumentos && e->type() == QEvent::Resize)
        AjustaPainel();
    return TfFormPadrao::eventFilter(o, e);
}

void TfCentralDocumentos2::CarregaContas()
{
    const QSignalBlocker bloqueio(cbAliases);
    cbAliases->clear();
    ListEmails->clear();
    const QList<TContaEmail> contas = LeContasEmail(ArquivoContas());
    for (const TContaEmail &c : contas) {
        cbAliases->addItem(c.Alias);
        new QTreeWidgetItem(ListEmails, {c.Alias, c.ServidorSMTP, c.Email, c.Porta, c.Autenticacao, c.TLS});
    }
    if (contas.isEmpty()) {
        cbAliases->setCurrentIndex(-1);
        edEmailOrigem->clear();
        CarregaConta(QString());
        return;
    }
    cbAliases->setCurrentIndex(0);
    CarregaConta(contas.first().Alias);
    edEmailOrigem->setText(prvEmail);
}

void TfCentralDocumentos2::CarregaConta(const QString &alias)
{
    const TContaEmail c = alias.isEmpty() ? TContaEmail{} : LeContaEmail(ArquivoContas(), alias);
    prvAlias = c.Alias;
    prvServidorSMTP = c.ServidorSMTP;
    prvEmail = c.Email;
    prvPorta = c.Porta;
    prvAutenticacao = c.Autenticacao;
    prvTLS = c.TLS;
}

bool TfCentralDocumentos2::ExisteAlias(const QString &alias) const
{
    for (int i = 0; i < ListEmails->topLevelItemCount(); ++i)
        if (ListEmails->topLevelItem(i)->text(0).compare(alias, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TfCentralDocumentos2::cbAliasesChange()
{
    const QSignalBlocker bloqueio(cbAliases);
    if (cbAliases->count() > 0) {
        CarregaConta(cbAliases->currentText());
        edEmailOrigem->setText(prvEmail);
    }
    edSenha->clear();
    chkMostrarSenha->setChecked(false);
}

void TfCentralDocumentos2::chkMostrarSenhaClick()
{
    edSenha->setEchoMode(chkMostrarSenha->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

void TfCentralDocumentos2::btnLimparMensagemClick()
{
    RichMensagem->clear();
}

void TfCentralDocumentos2::MostraStatus(const QString &texto)
{
    pnlLogMensagem->setText(texto);
}

void TfCentralDocumentos2::btnEnviarEmailClick()
{
    if (prvEnvio)
        return;
    MostraStatus(QString());
    if (edEmailDestino->text().trimmed().isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("E-mail do destinatário não indicado!"));
        edEmailDestino->setFocus();
        return;
    }
    if (edAssunto->text().trimmed().isEmpty())
        edAssunto->setText(AssuntoPadrao());
    if (edSenha->text().isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Digite a senha!"));
        edSenha->setFocus();
        return;
    }
    if (prvEmail.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Conta de email não identificada!"));
        cbAliases->setFocus();
        return;
    }
    TContaEmail conta;
    conta.Alias = prvAlias;
    conta.ServidorSMTP = prvServidorSMTP;
    conta.Email = prvEmail;
    conta.Porta = prvPorta;
    conta.Autenticacao = prvAutenticacao;
    conta.TLS = prvTLS;
    if (SenhaSemCriptografia(conta) && !glbAceitouSenhaSemCriptografia) {
        if (!ConfirmaSimNao(QStringLiteral("A conta \"%1\" envia a senha sem criptografia (NoTLS): quem estiver "
                                           "entre este computador e o servidor poderá lê-la.\n\n"
                                           "Deseja enviar assim mesmo?")
                                .arg(prvAlias),
                            QStringLiteral("No")))
            return;
        glbAceitouSenhaSemCriptografia = true;
    }
    TMensagemEmail m;
    m.NomeRemetente = chkExibirEmail->isChecked() ? prvEmail : prvAlias;
    m.Para = edEmailDestino->text();
    m.Copia = edCopiaPara->text();
    m.Assunto = edAssunto->text();
    m.Texto = RichMensagem->toPlainText();
    m.Prioridade = rbAlta->isChecked()    ? TPrioridadeEmail::Alta
                   : rbBaixa->isChecked() ? TPrioridadeEmail::Baixa
                                          : TPrioridadeEmail::Normal;
    for (int i = 0; i < ListDocsSelecionados->count(); ++i)
        m.Anexos << ListDocsSelecionados->item(i)->text();
    const QString senha = edSenha->text(), pasta = glbPastaDocumentos;

    MostraStatus(QStringLiteral("Iniciando mensagem..."));
    btnEnviarEmail->setEnabled(false);
    QPointer<TfCentralDocumentos2> eu(this);
    const auto status = [eu](const QString &texto) {
        QMetaObject::invokeMethod(
            qApp, [eu, texto] { if (eu) eu->MostraStatus(texto); }, Qt::QueuedConnection);
    };
    prvInterrupcao = std::make_shared<TInterrupcaoEnvio>();
    prvEnvio = QThread::create([eu, conta, senha, m, pasta, status, interrupcao = prvInterrupcao] {
        QString erro;
        try {
            EnviaEmail(conta, senha, m, pasta, status, interrupcao.get());
        } catch (const EKelvaran &e) {
            erro = e.Mensagem();
        } catch (const std::exception &e) {
            erro = QString::fromLocal8Bit(e.what());
        }
        QMetaObject::invokeMethod(
            qApp, [eu, erro] { if (eu) eu->FimEnvio(erro); }, Qt::QueuedConnection);
    });
    prvEnvio->start();
}

void TfCentralDocumentos2::FimEnvio(const QString &erro)
{
    if (prvEnvio) {
        prvEnvio->wait();
        delete prvEnvio;
        prvEnvio = nullptr;
    }
    if (!erro.isEmpty())
        MostraStatus(QStringLiteral("ERRO: ") + erro);
    btnEnviarEmail->setEnabled(true);
    chkMostrarSenha->setChecked(false);
    emit EnvioTerminado();
}

QString TfCentralDocumentos2::TLSEscolhido() const
{
    for (QRadioButton *r : {rbNoTLS, rbExplicitTLS, rbImplicitTLS, rbRequireTLS})
        if (r->isChecked())
            return r->text();
    return QStringLiteral("ExplicitTLS");
}

void TfCentralDocumentos2::EscolheTLS(const QString &modo)
{
    for (QRadioButton *r : {rbNoTLS, rbExplicitTLS, rbImplicitTLS, rbRequireTLS})
        if (r->text() == modo)
            r->setChecked(true);
}

void TfCentralDocumentos2::btnIncluirEmailClick()
{
    const QString servidor = edServidorSMTP->text().trimmed(), email = edEmail->text().trimmed(),
                  porta = edPorta->text().trimmed(), alias = edAlias->text().trimmed();
    if (servidor.isEmpty() || email.isEmpty() || porta.isEmpty() || alias.isEmpty())
        return;
    if (ExisteAlias(alias)) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Já existe esse alias na lista!"));
        edAlias->setFocus();
        return;
    }
    new QTreeWidgetItem(ListEmails, {alias, servidor, email, porta,
                                     rbAutenticacaoSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                                     TLSEscolhido()});
    btnLimparConfiguracoesClick();
}

void TfCentralDocumentos2::btnLimparConfiguracoesClick()
{
    edServidorSMTP->clear();
    edEmail->clear();
    edPorta->clear();
    edAlias->clear();
    rbAutenticacaoSim->setChecked(true);
    rbExplicitTLS->setChecked(true);
}

void TfCentralDocumentos2::ListEmailsDblClick()
{
    const auto escolhidas = ListEmails->selectedItems();
    if (escolhidas.isEmpty())
        return;
    const QTreeWidgetItem *c = escolhidas.first();
    edAlias->setText(c->text(0));
    edServidorSMTP->setText(c->text(1).trimmed());
    edEmail->setText(c->text(2).trimmed());
    edPorta->setText(c->text(3).trimmed());
    if (c->text(4) == QLatin1String("S"))
        rbAutenticacaoSim->setChecked(true);
    else if (c->text(4) == QLatin1String("N"))
        rbAutenticacaoNao->setChecked(true);
    EscolheTLS(c->text(5));
    qDeleteAll(escolhidas);
    edServidorSMTP->setFocus();
}

void TfCentralDocumentos2::btnSalvarClick()
{
    QList<TContaEmail> contas;
    for (int i = 0; i < ListEmails->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *l = ListEmails->topLevelItem(i);
        contas << TContaEmail{l->text(0), l->text(1), l->text(2), l->text(3), l->text(4), l->text(5)};
    }
    GravaContasEmail(ArquivoContas(), contas);
    ShowMessage(QStringLiteral("Configurações salvas!"));
    CarregaContas();
}

void TfCentralDocumentos2::btnCancelarClick()
{
    btnLimparConfiguracoesClick();
    CarregaContas();
}
