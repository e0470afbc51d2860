#include "uPadraoPesquisa.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfPadraoPesquisa::TfPadraoPesquisa(QWidget *parent) : TfFormPadrao(parent)
{
    // Esc is the screen's own: it records that the user gave up, wherever
    // the focus is (the search box would otherwise take it for itself)
    DesligaEscFecha();
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        LastKey = 27;
        Fechar();
    });

    auto *l = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    btnFirst = BotaoBarra(ToolBar, "btnFirst", QStringLiteral("Primeiro"), QStringLiteral("Primeiro registro"));
    btnPrior = BotaoBarra(ToolBar, "btnPrior", QStringLiteral("Anterior"), QStringLiteral("Registro anterior"));
    btnNext = BotaoBarra(ToolBar, "btnNext", QStringLiteral("Próximo"), QStringLiteral("Próximo registro"));
    btnLast = BotaoBarra(ToolBar, "btnLast", QStringLiteral("Último"), QStringLiteral("Último registro"));
    btnAscending = BotaoBarra(ToolBar, "btnAscending", QStringLiteral("Ordenar"), QStringLiteral("Ordem crescente"));
    btnDescending = BotaoBarra(ToolBar, "btnDescending", QStringLiteral("Ordem decrescente"), "go-down", QStyle::SP_ArrowDown);
    btnRefresh = BotaoBarra(ToolBar, "btnRefresh", QStringLiteral("Atualiza dados"), "view-refresh", QStyle::SP_BrowserReload);
    ToolBar->addSeparator();
    btnExcel = BotaoBarra(ToolBar, "btnExcel", QStringLiteral("Excel"), "x-office-spreadsheet", QStyle::SP_FileIcon);
    btnReport = BotaoBarra(ToolBar, "btnReport", QStringLiteral("Relatório"), "document-print-preview", QStyle::SP_FileDialogContentsView);
    btnExit = BotaoBarra(ToolBar, "btnExit", QStringLiteral("Sair"), QStringLiteral("Sair"));
    const QList<QAction *> acoes = ToolBar->actions();
    acoes.at(acoes.size() - 3)->setVisible(false); // Excel
    acoes.at(acoes.size() - 2)->setVisible(false); // Relatório
    l->addWidget(ToolBar);

    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("PageControl"));
    Lista = new TListaAba(false, Paginas);
    tabList = Lista;
    Paginas->addTab(tabList, QStringLiteral("Lista"));
    tabDetail = new QWidget(Paginas);
    tabDetail->setObjectName(QStringLiteral("tabDetail"));
    auto *ld = new QVBoxLayout(tabDetail);
    pnlCadastre = new QWidget(tabDetail);
    pnlCadastre->setObjectName(QStringLiteral("pnlCadastre"));
    ld->addWidget(pnlCadastre);
    Paginas->addTab(tabDetail, QStringLiteral("Detalhe"));
    Paginas->setTabVisible(Paginas->indexOf(tabDetail), false);
    l->addWidget(Paginas, 1);

    Lista->btnFirst = btnFirst;
    Lista->btnPrior = btnPrior;
    Lista->btnNext = btnNext;
    Lista->btnLast = btnLast;
    Lista->btnAscending = btnAscending;
    Lista->btnDescending = btnDescending;
    Lista->ListaAtiva = [this] { return Paginas->currentWidget() == tabList; };

    auto liga = [this](QToolButton *b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, this, [f] { ExecutaProtegido(f); });
    };
    liga(btnFirst, [this] { Lista->btnFirstClick(); });
    liga(btnPrior, [this] { Lista->btnPriorClick(); });
    liga(btnNext, [this] { Lista->btnNextClick(); });
    liga(btnLast, [this] { Lista->btnLastClick(); });
    liga(btnAscending, [this] { Lista->btnAscendingClick(false); });
    liga(btnDescending, [this] { Lista->btnAscendingClick(true); });
    liga(btnRefresh, [this] { Lista->btnRefreshClick(); });
    liga(btnExcel, [this] { btnExcelClick(); });
    liga(btnReport, [this] { btnReportClick(); });
    liga(btnExit, [this] { btnExitClick(); });
    // what a page change or a double click loads may fail: its message is
    // shown, it does not cross the event loop
    connect(Lista->DBGrid, &QAbstractItemView::doubleClicked, this, Protegido([this] { DBGridDblClick(); }));
    connect(Paginas, &QTabWidget::currentChanged, this, Protegido([this] { PageControlChange(); }));
    connect(Lista->DBGrid, &TqzDBGrid::OnAfterSelectColumns, this, [this] { SaveGridLayouts(); });
}

TfPadraoPesquisa::~TfPadraoPesquisa() = default;

bool TfPadraoPesquisa::CheckSearchText()
{
    return Lista->CheckSearchText();
}

void TfPadraoPesquisa::ExecuteQuery()
{
    Lista->ExecuteQuery();
}

void TfPadraoPesquisa::ExecuteEmptyQuery()
{
    Lista->ExecuteEmptyQuery();
}

void TfPadraoPesquisa::FormCreate()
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
}

void TfPadraoPesquisa::FormShow()
{
    TfFormPadrao::FormShow();
    Paginas->setCurrentWidget(tabList);
    prvEscolheu = false;
    LastKey = 41;
}

void TfPadraoPesquisa::FormActivate()
{
    TfFormPadrao::FormActivate();
    Lista->TomaInicio();
}

void TfPadraoPesquisa::FormClose()
{
    // only a row chosen is a choice: "Sair", the close box and Esc choose
    // nothing, whatever row the cursor stands on
    if (!prvEscolheu)
        LastKey = 27;
    TfFormPadrao::FormClose();
    SaveComboItems(Lista->ComboBox);
}

void TfPadraoPesquisa::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        LastKey = 27;
        e->accept();
        Fechar();
        return;
    }
    TfFormPadrao::keyPressEvent(e);
}

void TfPadraoPesquisa::DBGridDblClick()
{
    // a row was chosen: LastKey stays 41
    prvEscolheu = true;
    LastKey = 41;
    if (SubWindow())
        Fechar();
    else
        done(QDialog::Accepted);
}

void TfPadraoPesquisa::PageControlChange()
{
    const bool lista = Paginas->currentWidget() == tabList;
    btnAscending->setEnabled(lista);
    btnDescending->setEnabled(lista);
}

void TfPadraoPesquisa::btnExitClick()
{
    Fechar();
}
