#pragma once
// The base of the register screens: the "Lista" tab with the list of one
// table, the "Cadastro" tab with the record's controls, the tool bar and menu
// of the editing commands, saving of the pending changes in one transaction
// with database errors shown in Portuguese, and the Tag-driven check of the
// record's controls. The record shown is read again from its table when the
// screen comes to the front and when "Alterar" begins, and a save writes
// over it only while it is stored as read (kvEditBuffer.h): what another
// screen or workstation stored is shown, never silently written over.
#include "screens/uFormPadrao.h"
#include "screens/uListaAba.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TfdmKelvaran;

class TfPadraoCadastro : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfPadraoCadastro(QWidget *parent = nullptr);
    ~TfPadraoCadastro() override;

    // The screen's page control (object name "PageControl").
    QTabWidget *Paginas;
    TListaAba *Lista;
    QWidget *tabList, *tabCadastre, *pnlCadastre;
    QLabel *StatusBar;
    QToolBar *ToolBar;
    QToolButton *btnInclude, *btnChange, *btnExclude, *btnSave, *btnCancel, *btnFirst, *btnPrior, *btnNext,
        *btnLast, *btnAscending, *btnDescending, *btnRefresh, *btnExcel, *btnReport, *btnExit;
    QMenu *mnuCadastro;
    QAction *mnuInclude, *mnuChange, *mnuExclude, *mnuSave, *mnuCancel, *mnuSair;

    TfdmKelvaran *DBObject = nullptr;
    TEditBuffer *DataSet() const { return Lista->DataSet(); }
    void SetDataSet(TEditBuffer *ds) { Lista->SetDataSet(ds); }
    QString SystemMessage() const;
    void SetSystemMessage(const QString &s);
    QString &SelectText() { return Lista->SelectText; }
    QString &WhereText() { return Lista->WhereText; }
    QString &StartWhereText() { return Lista->StartWhereText; }
    QString &EmptyWhereText() { return Lista->EmptyWhereText; }
    QString &OrderBy() { return Lista->OrderBy; }
    const QString &LastOrderBy() const { return Lista->LastOrderBy; }
    quint16 LastKey = 41;
    bool NoActivate = false;

    virtual void ExecuteQuery();
    virtual void ExecuteEmptyQuery();
    virtual void NavigationMode();
    virtual void EditionMode();
    virtual void ReturnToBookmark();
    virtual bool CheckSearchText();
    // True when it found and reported a problem in the children of `AControl`.
    virtual bool DataValidateControl(QWidget *AControl, QWidget *ATab = nullptr);

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void TrazidaParaFrente() override;
    void FormDeactivate();
    void DBGridDblClick();
    // The editing commands; a register with rules of its own overrides them
    // (the tool bar and the menu call the override).
    virtual void btnIncludeClick();
    // Reads the record again first; one no longer stored is not edited
    // (EKelvaran says so).
    virtual void btnChangeClick();
    // Gives false when the record could not be deleted (the error was shown).
    virtual bool btnExcludeClick();
    // Gives false when nothing was saved (a database error was shown, the
    // screen stays in editing): a screen's follow-up writes run only on true.
    virtual bool btnSaveClick();
    virtual void btnCancelClick();
    // "Cancelar" asked for by the user (the button, F6): a record typed into
    // since it opened for editing is thrown away only after "Descartar as
    // alterações?" is answered Sim; Não leaves the typing and the focus as
    // they were. False when the record stays.
    bool DescartaAlteracoes();
    virtual void PageControlChange() {}
    virtual void btnExcelClick() {}
    virtual void btnReportClick() {}
    void btnExitClick();
    // Shows a button of the tool bar that the base keeps hidden ("Excel",
    // "Relatório"): a register that has the command shows it.
    void MostraBotao(QToolButton *botao);
    // The message box of a database error ("Registro duplicado!" ...).
    static void ShowDatabaseError(const std::exception &e);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
    // True while the record is being included or changed.
    bool emEdicao() const;
    // Binds the record page's data-aware boxes to the dataset, once, as
    // soon as the dataset knows its fields (after its first opening).
    void LigaCamposCadastro();
    // After a refused save merged what another screen or workstation stored
    // into the record (in editing while this runs): a register that stores
    // values it computes from the record's boxes computes them again here,
    // from the record as merged, so the next save stores what that record
    // pays. Nothing by default.
    virtual void RecalculaRegistro() {}

private:
    void habilitaComandos(bool navegando);
    bool prvCamposLigados = false;
    int prvQueryBookmark = -1;
    bool prvFechouAplicando = false;
};
