#pragma once
// The base of the screens that only show, search and sort the rows of a
// query: the pick lists (a double click chooses the row, LastKey 41; Esc,
// "Sair" and the close box give up, LastKey 27) and the browsing screens.
#include "screens/uFormPadrao.h"
#include "screens/uListaAba.h"

class QTabWidget;
class QToolBar;
class QToolButton;

class TfPadraoPesquisa : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfPadraoPesquisa(QWidget *parent = nullptr);
    ~TfPadraoPesquisa() override;

    // The screen's page control (object name "PageControl").
    QTabWidget *Paginas;
    TListaAba *Lista;
    QWidget *tabList, *tabDetail, *pnlCadastre;
    QToolBar *ToolBar;
    QToolButton *btnFirst, *btnPrior, *btnNext, *btnLast, *btnAscending, *btnDescending, *btnRefresh, *btnExcel,
        *btnReport, *btnExit;

    TEditBuffer *DataSet() const { return Lista->DataSet(); }
    void SetDataSet(TEditBuffer *ds) { Lista->SetDataSet(ds); }
    QString &SelectText() { return Lista->SelectText; }
    QString &WhereText() { return Lista->WhereText; }
    QString &StartWhereText() { return Lista->StartWhereText; }
    QString &EmptyWhereText() { return Lista->EmptyWhereText; }
    QString &OrderBy() { return Lista->OrderBy; }
    quint16 LastKey = 41;

    virtual bool CheckSearchText();
    virtual void ExecuteQuery();
    virtual void ExecuteEmptyQuery();

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    // A pick list chooses the row and closes; a browsing screen whose rows
    // have a detail shows it instead (the double click and Enter on a row).
    virtual void DBGridDblClick();
    virtual void PageControlChange();
    virtual void btnExcelClick() {}
    virtual void btnReportClick() {}
    void btnExitClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool prvEscolheu = false; // the screen closes on a row chosen
};
