#include "uPadraoCadastro.h"
#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvFechamentoTelas.h"
#include "foundation/kvListas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The data-aware box the focus widget belongs to (a combo box's line edit is
// the combo's) refused the text it holds.
bool textoRecusado(QWidget *foco)
{
    if (auto *e = dynamic_cast<TqxDBEdit *>(foco))
        return e->TextoRecusado();
    for (QWidget *w : {foco, foco->parentWidget()})
        if (auto *c = dynamic_cast<TqxDBComboBox *>(w))
            return c->TextoRecusado();
    return false;
}

QString rotuloDoCampo(QWidget *w)
{
    const QString hint = Hint(w).section(QLatin1Char(';'), 0, 0);
    if (!hint.isEmpty())
        return hint;
    return w->objectName();
}
} // namespace

TfPadraoCadastro::TfPadraoCadastro(QWidget *parent) : TfFormPadrao(parent)
{
    // Esc is the screen's own: it must not close a record being edited
    DesligaEscFecha();

    auto *l = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    btnInclude = BotaoBarra(ToolBar, "btnInclude", QStringLiteral("Incluir"), QStringLiteral("Incluir Registro (F2)"));
    btnChange = BotaoBarra(ToolBar, "btnChange", QStringLiteral("Alterar"), QStringLiteral("Alterar Registro  (F3)"));
    btnExclude = BotaoBarra(ToolBar, "btnExclude", QStringLiteral("Excluir"), QStringLiteral("Excluir Registro (F4)"));
    btnSave = BotaoBarra(ToolBar, "btnSave", QStringLiteral("Salvar"), QStringLiteral("Salvar Registro (F5)"));
    btnCancel = BotaoBarra(ToolBar, "btnCancel", QStringLiteral("Cancelar"), QStringLiteral("Cancelar Operação (F6)"));
    ToolBar->addSeparator();
    btnFirst = BotaoBarra(ToolBar, "btnFirst", QStringLiteral("Primeiro"), QStringLiteral("Primeiro registro"));
    btnPrior = BotaoBarra(ToolBar, "btnPrior", QStringLiteral("Anterior"), QStringLiteral("Registro anterior"));
    btnNext = BotaoBarra(ToolBar, "btnNext", QStringLiteral("Próximo"), QStringLiteral("Próximo registro"));
    btnLast = BotaoBarra(ToolBar, "btnLast", QStringLiteral("Último"), QStringLiteral("Último registro"));
    btnAscending = BotaoBarra(ToolBar, "btnAscending", QStringLiteral("Ordenar"), QStringLiteral("Ordem crescente"));
    btnDescending = BotaoBarra(ToolBar, "btnDescending", QStringLiteral("Ordem decrescente"), "go-down", QStyle::SP_ArrowDown);
    btnRefresh = BotaoBarra(ToolBar, "btnRefresh", QStringLiteral("Atualizar dados"), "view-refresh", QStyle::SP_BrowserReload);
    ToolBar->addSeparator();
    btnExcel = BotaoBarra(ToolBar, "btnExcel", QStringLiteral("Excel"), "x-office-spreadsheet", QStyle::SP_FileIcon);
    btnReport = BotaoBarra(ToolBar, "btnReport", QStringLiteral("Relatório"), "document-print-preview", QStyle::SP_FileDialogContentsView);
    btnExit = BotaoBarra(ToolBar, "btnExit", QStringLiteral("Sair"), QStringLiteral("Sair"));
    for (QToolButton *b : {btnExcel, btnReport})
        ToolBar->actions().at(ToolBar->actions().size() - (b == btnExcel ? 3 : 2))->setVisible(false);
    l->addWidget(ToolBar);

    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("PageControl"));
    Lista = new TListaAba(true, Paginas);
    tabList = Lista;
    Paginas->addTab(tabList, QStringLiteral("Lista"));
    tabCadastre = new QWidget(Paginas);
    tabCadastre->setObjectName(QStringLiteral("tabCadastre"));
    // while a record is edited (its "Salvar" enabled), Tab from the last box
    // of its page goes to "Salvar"
    DefineSaidaDaDigitacao(tabCadastre, btnSave);
    auto *lc = new QVBoxLayout(tabCadastre);
    StatusBar = new QLabel(tabCadastre);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // the boxes scroll when the window is lower than they need (a long
    // register on a small screen); Tab brings the box it reaches into sight
    auto *rolagem = new TRolagemPainel(tabCadastre);
    rolagem->setObjectName(QStringLiteral("sbCadastre"));
    pnlCadastre = new QWidget(rolagem);
    pnlCadastre->setObjectName(QStringLiteral("pnlCadastre"));
    rolagem->setWidget(pnlCadastre);
    pnlCadastre->setAutoFillBackground(false);
    lc->addWidget(StatusBar);
    lc->addWidget(rolagem, 1);
    Paginas->addTab(tabCadastre, QStringLiteral("Cadastro"));
    l->addWidget(Paginas, 1);

    Lista->btnFirst = btnFirst;
    Lista->btnPrior = btnPrior;
    Lista->btnNext = btnNext;
    Lista->btnLast = btnLast;
    Lista->btnAscending = btnAscending;
    Lista->btnDescending = btnDescending;
    Lista->ListaAtiva = [this] { return Paginas->currentWidget() == tabList; };
    Lista->AntesNavegar = [this] { SetSystemMessage(QString()); };

    mnuCadastro = new QMenu(QStringLiteral("Cadastro"), this);
    mnuCadastro->setObjectName(QStringLiteral("mnuCadastro"));
    auto acao = [this](const char *nome, const QString &texto, const QKeySequence &tecla) {
        auto *a = mnuCadastro->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    mnuInclude = acao("mnuInclude", QStringLiteral("Incluir Registro"), Qt::Key_F2);
    mnuChange = acao("mnuChange", QStringLiteral("Alterar Registro"), Qt::Key_F3);
    mnuExclude = acao("mnuExclude", QStringLiteral("Eliminar Registro"), Qt::Key_F4);
    mnuSave = acao("mnuSave", QStringLiteral("Salvar Registro"), Qt::Key_F5);
    mnuCancel = acao("mnuCancel", QStringLiteral("Cancelar Operação"), Qt::Key_F6);
    mnuCadastro->addSeparator();
    mnuSair = acao("mnuSair", QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4));

    // every command runs inside one guard: no exception crosses the event loop
    auto liga = [this](QToolButton *b, QAction *a, std::function<void()> f) {
        auto g = [f] { ExecutaProtegido(f); };
        if (b)
            connect(b, &QToolButton::clicked, this, g);
        if (a)
            connect(a, &QAction::triggered, this, g);
    };
    liga(btnInclude, mnuInclude, [this] { btnIncludeClick(); });
    liga(btnChange, mnuChange, [this] { btnChangeClick(); });
    liga(btnExclude, mnuExclude, [this] { btnExcludeClick(); });
    liga(btnSave, mnuSave, [this] { btnSaveClick(); });
    liga(btnCancel, mnuCancel, [this] {
        if (DescartaAlteracoes())
            btnCancelClick();
    });
    liga(btnExit, mnuSair, [this] { btnExitClick(); });
    liga(btnFirst, nullptr, [this] { Lista->btnFirstClick(); });
    liga(btnPrior, nullptr, [this] { Lista->btnPriorClick(); });
    liga(btnNext, nullptr, [this] { Lista->btnNextClick(); });
    liga(btnLast, nullptr, [this] { Lista->btnLastClick(); });
    liga(btnAscending, nullptr, [this] { Lista->btnAscendingClick(false); });
    liga(btnDescending, nullptr, [this] { Lista->btnAscendingClick(true); });
    liga(btnRefresh, nullptr, [this] { Lista->btnRefreshClick(); });
    liga(btnExcel, nullptr, [this] { btnExcelClick(); });
    liga(btnReport, nullptr, [this] { btnReportClick(); });
    // what a page change or a double click loads may fail: its message is
    // shown, it does not cross the event loop
    connect(Lista->DBGrid, &QAbstractItemView::doubleClicked, this, Protegido([this] { DBGridDblClick(); }));
    connect(Paginas, &QTabWidget::currentChanged, this, Protegido([this] { PageControlChange(); }));
    connect(Lista->DBGrid, &TqzDBGrid::OnAfterSelectColumns, this, [this] { SaveGridLayouts(); });
}

TfPadraoCadastro::~TfPadraoCadastro() = default;

void TfPadraoCadastro::MostraBotao(QToolButton *botao)
{
    for (QAction *a : ToolBar->actions())
        if (ToolBar->widgetForAction(a) == botao)
            a->setVisible(true);
}

QString TfPadraoCadastro::SystemMessage() const
{
    return StatusBar->text();
}

void TfPadraoCadastro::SetSystemMessage(const QString &s)
{
    StatusBar->setText(s);
}

void TfPadraoCadastro::ExecuteQuery()
{
    Lista->DBGrid->setUpdatesEnabled(false);
    Lista->ExecuteQuery();
    Lista->DBGrid->setUpdatesEnabled(true);
}

void TfPadraoCadastro::ExecuteEmptyQuery()
{
    Lista->ExecuteEmptyQuery();
}

bool TfPadraoCadastro::CheckSearchText()
{
    return Lista->CheckSearchText();
}

bool TfPadraoCadastro::emEdicao() const
{
    const TEditBuffer *ds = DataSet();
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

void TfPadraoCadastro::LigaCamposCadastro()
{
    TEditBuffer *ds = DataSet();
    if (prvCamposLigados || !ds || ds->Campos().isEmpty())
        return;
    prvCamposLigados = true;
    connect(ds, &TEditBuffer::RegistroMesclado, this, [this] { RecalculaRegistro(); });
    for (TqxDBEdit *e : pnlCadastre->findChildren<TqxDBEdit *>())
        if (!e->DataField().isEmpty())
            e->SetDataSource(ds);
    for (TqxDBComboBox *c : pnlCadastre->findChildren<TqxDBComboBox *>())
        if (!c->DataField().isEmpty())
            c->SetDataSource(ds);
}

void TfPadraoCadastro::habilitaComandos(bool navegando)
{
    // the list is exported as it stands: not while a record is being edited
    for (QToolButton *b : {btnFirst, btnPrior, btnNext, btnLast, btnAscending, btnDescending, btnRefresh,
                           btnInclude, btnChange, btnExclude, btnExcel})
        b->setEnabled(navegando);
    btnSave->setEnabled(!navegando);
    btnCancel->setEnabled(!navegando);
    for (QAction *a : {mnuInclude, mnuChange, mnuExclude})
        a->setEnabled(navegando);
    mnuSave->setEnabled(!navegando);
    mnuCancel->setEnabled(!navegando);
}

void TfPadraoCadastro::NavigationMode()
{
    SetSystemMessage(QString());
    habilitaComandos(true);
    Paginas->setTabVisible(Paginas->indexOf(tabList), true);
    ToolBar->setFocus();
}

void TfPadraoCadastro::EditionMode()
{
    if (DataSet() && DataSet()->Active())
        prvQueryBookmark = DataSet()->RecNo();
    habilitaComandos(false);
    Paginas->setTabVisible(Paginas->indexOf(tabList), false);
    AcompanhaDigitacao(tabCadastre);
    MarcaDigitado(false);
}

bool TfPadraoCadastro::DescartaAlteracoes()
{
    return !emEdicao() || DescartaDigitacao();
}

void TfPadraoCadastro::ReturnToBookmark()
{
    if (emEdicao())
        DataSet()->Cancel();
    // a record left pending by a failed save is dropped with the edit
    if (DataSet() && DataSet()->Active() && DataSet()->UpdatesPending())
        DataSet()->CancelUpdates();
    if (DataSet() && prvQueryBookmark >= 0 && prvQueryBookmark < DataSet()->RecordCount())
        DataSet()->SetRecNo(prvQueryBookmark);
    prvQueryBookmark = -1;
    NavigationMode();
}

void TfPadraoCadastro::FormCreate()
{
    TfFormPadrao::FormCreate();
    Lista->ColumnsTitles.clear();
    LoadComboItems(Lista->ComboBox);
    setWindowTitle(QString());
    Lista->lbField->clear();
    LastKey = 41;
    const bool acoes = !Lista->pnlActions->findChildren<QWidget *>().isEmpty();
    Lista->pnlActions->setVisible(acoes);
    Lista->pnlGrade->setVisible(acoes);
    Lista->AplicaTema();
    NoActivate = false;
}

void TfPadraoCadastro::FormShow()
{
    TfFormPadrao::FormShow();
    Paginas->setCurrentWidget(tabList);
    mnuCadastro->setTitle(windowTitle());
}

void TfPadraoCadastro::FormActivate()
{
    TfFormPadrao::FormActivate();
    if (emEdicao())
        return; // activation never leaves a record being edited
    Lista->TomaInicio();
    NavigationMode();
}

void TfPadraoCadastro::TrazidaParaFrente()
{
    // the record shown is read again as it is stored now: another screen or
    // workstation may have changed it while this one was behind (a record
    // being edited keeps what is typed: its save checks the stored row).
    // Not in the middle of a run's transaction (a document's preview shown
    // from it). A read that fails leaves the record as it was read: this
    // comes from the event loop, where its message would bring the screen
    // to the front again, and the save checks the stored row anyway.
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || !ds->DataModule() || !ds->DataModule()->Conectado() ||
        ds->DataModule()->TransacaoAberta())
        return;
    try {
        ds->ReleAtual();
    } catch (const EBancoDados &) {
    }
}

void TfPadraoCadastro::FormDeactivate()
{
    NoActivate = true;
}

bool TfPadraoCadastro::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return TfFormPadrao::event(e);
}

void TfPadraoCadastro::closeEvent(QCloseEvent *e)
{
    TEditBuffer *ds = DataSet();
    if (ds && ds->Active()) {
        // the record being edited counts as a pending change
        const bool editando = emEdicao();
        if (editando || ds->UpdatesPending()) {
            // closed by a command that closes every screen, the question
            // says which screen it is about
            const QString pergunta = QStringLiteral("Confirmar atualizações pendentes?");
            if (ConfirmaSimNao(FechandoFormularios() ? windowTitle() + QStringLiteral(": ") + pergunta : pergunta,
                               QStringLiteral("Yes"))) {
                // saved as F5 saves it, through the screen's own checks: a
                // refusal keeps the record in editing and the screen open
                bool salvo = false;
                if (editando) {
                    // the box being typed in gives its text to the record
                    // first, as it does when F5 saves: the closing window
                    // leaves its boxes without their exit step, and the text
                    // typed last would not be saved
                    bool aceito = true;
                    if (const auto *caixa = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
                        caixa && caixa->isModified() && isAncestorOf(caixa)) {
                        const QVariant fechando = property("qxFechando");
                        setProperty("qxFechando", false);
                        aceito = qxConcluiEdicao(this);
                        setProperty("qxFechando", fechando);
                    }
                    salvo = aceito && btnSaveClick();
                } else {
                    try {
                        ds->ApplyUpdates();
                        salvo = true;
                    } catch (const std::exception &x) {
                        ShowDatabaseError(x);
                    }
                }
                if (!salvo) {
                    e->ignore();
                    return;
                }
            } else {
                // given up whatever the boxes hold: no box's check runs
                ReturnToBookmark();
            }
        }
    }
    TfFormPadrao::closeEvent(e);
}

void TfPadraoCadastro::FormClose()
{
    if (DataSet())
        DataSet()->Fecha();
    Lista->Modelo->Recarrega();
    TfFormPadrao::FormClose();
    SaveComboItems(Lista->ComboBox);
}

void TfPadraoCadastro::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        LastKey = 27;
        if (!DataSet() || !emEdicao())
            Fechar();
        else
            // a record being typed is given up as "Cancelar" gives it up,
            // whatever its boxes hold: the screen stays open
            ExecutaProtegido([this] {
                if (DescartaAlteracoes())
                    btnCancelClick();
            });
        e->accept();
        return;
    }
    TfFormPadrao::keyPressEvent(e);
}

void TfPadraoCadastro::DBGridDblClick()
{
    Paginas->setCurrentWidget(tabCadastre);
    tabCadastre->setFocus();
}

void TfPadraoCadastro::btnIncludeClick()
{
    if (!DataSet())
        return;
    Paginas->setCurrentWidget(tabCadastre);
    if (Lista->ListaVazia()) {
        ExecuteQuery();
        if (!Lista->ListaVazia() && Lista->DBGrid->Columns().Count() > 0) {
            Lista->FieldIndex = 0;
            Lista->FieldName = Lista->DBGrid->Columns()[0]->FieldName();
        }
    }
    SetSystemMessage(QStringLiteral("Inclusão em andamento..."));
    EditionMode();
    DataSet()->Append();
}

void TfPadraoCadastro::btnChangeClick()
{
    if (Lista->ListaVazia())
        return;
    // the record is changed as it is stored now, not as the list read it
    if (!DataSet()->ReleAtual())
        throw EKelvaran(QStringLiteral("O registro foi excluído em outra tela ou estação depois de aberto."));
    Paginas->setCurrentWidget(tabCadastre);
    SetSystemMessage(QStringLiteral("Alteração em andamento..."));
    EditionMode();
    DataSet()->Edit();
}

bool TfPadraoCadastro::btnExcludeClick()
{
    if (Lista->ListaVazia())
        return false;
    TEditBuffer *ds = DataSet();
    bool ok = true;
    try {
        ds->Delete();
        if (ds->UpdatesPending())
            ds->ApplyUpdates();
    } catch (const EBancoDados &e) {
        ds->CancelUpdates();
        ShowDatabaseError(e);
        ok = false;
    }
    NavigationMode();
    return ok;
}

bool TfPadraoCadastro::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (emEdicao()) {
        try {
            ds->Post();
            if (ds->UpdatesPending())
                ds->ApplyUpdates();
        } catch (const EBancoDados &e) {
            // Nothing was written; the typed record stays pending and back in
            // editing, so the user corrects it instead of typing it again.
            ShowDatabaseError(e);
            ds->Edit();
            return false; // the caller's follow-up writes do not run
        }
    }
    NavigationMode();
    return true;
}

void TfPadraoCadastro::btnCancelClick()
{
    ReturnToBookmark();
}

void TfPadraoCadastro::btnExitClick()
{
    Fechar();
}

void TfPadraoCadastro::ShowDatabaseError(const std::exception &e)
{
    QApplication::beep();
    if (auto *b = dynamic_cast<const EBancoDados *>(&e)) {
        QString texto;
        switch (b->Tipo()) {
        case EBancoDados::TTipo::Duplicado:
            texto = QStringLiteral("Registro duplicado!");
            break;
        case EBancoDados::TTipo::Integridade:
            texto = QStringLiteral("Integridade referencial violada!");
            break;
        case EBancoDados::TTipo::Recusado:
            // "Operação recusada pela base de dados!", with the table, the
            // row and the cause when the save could name them
            texto = b->Mensagem();
            break;
        case EBancoDados::TTipo::Ocupado:
        case EBancoDados::TTipo::SemPermissao:
        case EBancoDados::TTipo::SemEspaco:
        case EBancoDados::TTipo::Danificado:
        case EBancoDados::TTipo::ValorInvalido:
        case EBancoDados::TTipo::Ausente:
        case EBancoDados::TTipo::EntradaSaida:
        case EBancoDados::TTipo::Alterado:
            // another workstation keeps the database busy; the folder it may
            // not write; the disk, the damage, the value or the table; the
            // row another screen or workstation changed
            texto = b->Mensagem();
            break;
        default:
            // "Ocorreu o erro" and the code, with the file and what to do
            // when the data module could tell them
            texto = b->Mensagem();
        }
        ExibeMensagem(TTipoMensagem::mtError, texto);
    } else if (auto *k = dynamic_cast<const EKelvaran *>(&e)) {
        ExibeMensagem(TTipoMensagem::mtError, k->Mensagem());
    } else {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
    }
}

bool TfPadraoCadastro::DataValidateControl(QWidget *AControl, QWidget *ATab)
{
    if (!AControl)
        return false;
    // the focus leaves its box, so a pending edit reaches its field; a box
    // that refuses its text keeps the focus and has said why: the check
    // stops there (a box that refused as the save began is not asked again)
    QPointer<QWidget> caixa = QApplication::focusWidget();
    if (caixa) {
        if (!textoRecusado(caixa))
            caixa->clearFocus();
        if (textoRecusado(caixa))
            return true;
    }

    static const QStringList estadosCivis = {
        QStringLiteral("SOLTEIRO"),   QStringLiteral("SOLTEIRA"),   QStringLiteral("CASADO"),
        QStringLiteral("CASADA"),     QStringLiteral("SEPARADO"),   QStringLiteral("SEPARADA"),
        QStringLiteral("DIVORCIADO"), QStringLiteral("DIVORCIADA"), QStringLiteral("VIÚVO"),
        QStringLiteral("VIÚVA"),      QStringLiteral("UNIÃO ESTÁVEL")};
    for (QWidget *w : AControl->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        auto *combo = qobject_cast<QComboBox *>(w);
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (!combo && !edit)
            continue;
        int tag = Tag(w);
        if (tag == -91)
            tag = -1;
        else if (tag == -92)
            tag = -2;
        if (tag < 0 && ATab)
            if (auto *pc = qobject_cast<QTabWidget *>(ATab->parentWidget() ? ATab->parentWidget()->parentWidget()
                                                                           : nullptr))
                pc->setCurrentWidget(ATab);
        if (!w->isEnabled() || tag >= 0)
            continue;
        // a masked box gives its value without the mask's separators
        auto *db = dynamic_cast<TqxDBEdit *>(edit);
        const QString texto = (combo ? combo->currentText() : db ? db->Text() : edit->text()).trimmed();
        const bool obrigatorio = Hint(w).toUpper().contains(QStringLiteral("OBRIGATÓRIO"));
        bool vazio = false, invalido = false;
        switch (tag) {
        case -1:
            vazio = texto.isEmpty();
            if (!vazio && edit) {
                if (db && db->DataSource()) {
                    const QString campo = db->DataField();
                    if (auto *buf = qobject_cast<TEditBuffer *>(db->DataSource());
                        buf && buf->TipoCampo(campo) == TTipoColuna::Date)
                        vazio = !texto.contains(QRegularExpression(QStringLiteral("\\d")));
                }
            }
            break;
        case -2:
            if (edit)
                invalido = texto.isEmpty() ? obrigatorio : !ValidaCPF(texto);
            break;
        case -3:
            if (edit)
                invalido = texto.isEmpty() ? obrigatorio : !ValidaCNPJ(texto);
            break;
        case -7:
            if (edit)
                invalido = texto.isEmpty() ? obrigatorio : !ValidaPIS(texto);
            break;
        case -8:
            if (edit)
                invalido = texto.isEmpty() ? obrigatorio : !ValidaEmail(texto);
            break;
        case -4:
        case -5:
        case -6:
            if (combo) {
                const QStringList validos =
                    tag == -4 ? estadosCivis
                    : tag == -5 ? QStringList{QStringLiteral("FÍSICA"), QStringLiteral("JURÍDICA")}
                                : QStringList{QStringLiteral("MASCULINO"), QStringLiteral("FEMININO")};
                invalido = texto.isEmpty() ? obrigatorio : !validos.contains(texto.toUpper());
            }
            break;
        default:
            break;
        }
        if (vazio || invalido) {
            // the box by the caption the screen shows beside it
            QString nome = qxLegendaDaCaixa(w);
            if (nome.isEmpty())
                nome = db && db->DataSource() ? db->DataSource()->DisplayLabel(db->DataField()) : rotuloDoCampo(w);
            ShowFormattedMessage(vazio ? QStringLiteral("O campo \"%s\" deve conter valor!")
                                       : QStringLiteral("O campo \"%s\" não contém valor válido!"),
                                 {nome});
            if (w->focusPolicy() != Qt::NoFocus)
                w->setFocus();
            return true;
        }
    }
    // every box passed: the focus is back where the user was, so a save the
    // database then refuses leaves him there with F5 at hand (a save that
    // succeeds takes it to the tool bar)
    if (caixa && !QApplication::focusWidget() && caixa->isVisible() && caixa->isEnabled())
        caixa->setFocus(Qt::OtherFocusReason);
    return false;
}
