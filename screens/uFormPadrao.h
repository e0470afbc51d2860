#pragma once
// The base of the program's screens and dialogs: its tab in the main window,
// the help context, the window placement and the column layouts kept per
// screen, the colouring of required fields, the required-field check and Esc
// to close.
#include <QDialog>
#include <QPointer>
#include <QScrollArea>
#include <QVariantList>
#include <functional>

class QComboBox;
class QMdiSubWindow;
class QShortcut;
class QTableView;
class QTreeView;
class TPageControl;

class TfFormPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit TfFormPadrao(QWidget *parent = nullptr);
    ~TfFormPadrao() override;

    // The main window's tab control; set when the screen opens in a tab.
    TPageControl *PageControl = nullptr;
    int HelpContext = 0;
    // A sizeable border keeps its size in the placement file.
    bool Sizeable = true;

    // The MDI window holding the screen, if any.
    QMdiSubWindow *SubWindow() const;
    // Closes the screen (its MDI window too).
    bool Fechar();

    // File of the column layouts and the placement section of this screen.
    QString ArquivoLayout() const;
    QString SecaoPlacement() const;

    void SaveGridLayouts();
    void SaveComboItems(QComboBox *combo);
    bool LoadComboItems(QComboBox *combo);
    bool ValidateRequiredControl(QWidget *controle);
    void ShowFormattedMessage(const QString &padrao, const QVariantList &argumentos);

    // The base steps; descendants that handle these moments call them first.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose();
    virtual void FormResize();
    // The screen came to the front: its MDI window became the active one,
    // or the program's window (the screen's own, for a screen outside the
    // main window) became the active window. A screen that shows a record
    // read from the database reads it again here, to show it as another
    // screen or workstation may have stored it meanwhile. Nothing by default.
    virtual void TrazidaParaFrente() {}

    // Colours the edit boxes by whether they are required.
    void ColoreCampos();
    // Tab follows the screen: where boxes or options stand in columns, a
    // column is finished before the next; elsewhere left to right along a
    // line, lines top to bottom; the controls of a panel, a page or a nested
    // layout together. The places come from the layouts, so a box hidden now
    // takes its turn where it stands once shown. Controls the screen gave an
    // order of its own (DeclaraOrdemTabulacao) keep that order, in the turns
    // the rule gives them among the other controls.
    void OrdenaTabulacao();
    // The order a user fills these controls in (a register's record page,
    // say): Tab goes through them so, whatever their places on the screen.
    // Each call declares one run; a control left out follows the rule.
    void DeclaraOrdemTabulacao(const QList<QWidget *> &ordem);
    QList<QList<QWidget *>> OrdensDeclaradas() const;
    // A screen that shows or hides boxes once open (reused for another
    // command, say) follows them: Tab goes through the boxes shown, and its
    // height gains or gives up what its content did (never less than the
    // content needs).
    void AjustaAoConteudo();
    // Restores the saved placement and applies the position preference. A
    // screen that grows with its window opens maximised while the screens
    // are kept so; one of small controls opens at its own size, whatever the
    // other screens do and whatever maximised state was saved for it (it
    // gains nothing maximised).
    void PosicionaJanela();
    // The screen has a list, a grid, a text or a scrolling panel that takes
    // the room a larger window gives, and a size that may change.
    bool CresceComAJanela() const;
    // Tab forward out of `area` (the boxes of a record or of a table being
    // typed) goes to `salvar` while that button is shown and enabled,
    // whatever stands between them: the typing ends on the button that
    // stores it.
    void DefineSaidaDaDigitacao(QWidget *area, QWidget *salvar);
    // From now on marks whether the user typed into the controls of `area`:
    // his own edits, choices and clicks, not what the program puts in
    // (defaults, names looked up). Digitou says so until MarcaDigitado(false).
    void AcompanhaDigitacao(QWidget *area);
    bool Digitou() const { return prvDigitado; }
    void MarcaDigitado(bool digitado) { prvDigitado = digitado; }
    // Before typing is thrown away (a "Cancelar"): when something was typed,
    // "Descartar as alterações?", Não by default; true when it may go.
    bool DescartaDigitacao();
    // Where the screen may lie: the MDI area's viewport, or the screen's
    // available area for a window of its own.
    QRect AreaDeTrabalho() const;
    // The rectangle moved and, when it must, shrunk to lie inside the area.
    QRect CabeNaArea(QRect r, const QRect &area) const;

public:
    void done(int resultado) override;

protected:
    // Screens that give Esc a meaning of their own turn off its closing.
    void DesligaEscFecha();

    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // Enter that a single-line box leaves unused (the toolkit's plain boxes,
    // spin boxes, combo boxes) moves to the next control, as Tab does, and
    // back with Shift; boxes with a use of their own for Enter keep it. On a
    // tool button with the focus Enter presses it, as Space does.
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;
    // The control Tab (Shift+Tab when `next` is false) goes to from the
    // focus, in the screen's own order; null when the focus is not in it.
    QWidget *ParadaSeguinte(bool next) const;

private:
    void DefineContextoAjuda();
    void CarregaLayouts();
    void SalvaLayouts();
    void SalvaPlacement();
    void SalvaEstadoGlobal();
    // A window of its own size moved, and shrunk when it must, into the
    // work area (one that shrank, or a maximised screen restored).
    void MantemNaArea();
    QShortcut *prvEsc = nullptr;
    bool prvCriado = false;
    bool prvMudandoEstado = false; // the MDI window is maximising, minimising or restoring
    QPointer<QMdiSubWindow> prvJanelaObservada;
    QPointer<QWidget> prvAreaObservada; // the work area the window lies in
    bool prvFechando = false;
    bool prvAtivadaAoMostrar = false; // the activation step ran during the show step
    bool prvAjustePendente = false;   // a change of the content waits to be followed
    bool prvDigitado = false;         // typed into since MarcaDigitado(false)
    QPointer<QWidget> prvAreaDigitacao, prvSalvar; // DefineSaidaDaDigitacao
    QList<QWidget *> prvVisiveis;     // the controls shown when Tab was last ordered
    QList<QPointer<QWidget>> prvOrdemTab; // the screen's controls in Tab order
    QList<QList<QPointer<QWidget>>> prvOrdensDeclaradas;
    int prvAlturaConteudo = -1;       // the content's height when the screen was last fitted
    QList<QWidget *> ControlesVisiveis() const;
    int AlturaConteudo() const;
};

// A panel of boxes that scrolls up and down when its window is lower than the
// panel, never sideways: the area is at least as wide as the panel. While a
// screen is placed the area asks for the panel's whole height, so a window
// that has room shows it all and one that has not opens maximised. The box
// that takes the focus scrolls into view.
class TRolagemPainel : public QScrollArea
{
public:
    explicit TRolagemPainel(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    void PedeAlturaInteira(bool inteira);
    // Scrolls the box into view with the caption that names it (its buddy).
    void MostraCaixa(QWidget *caixa);

private:
    bool prvInteira = false;
};

// Gives a list the least height that shows `linhas` rows whole, with its
// caption row and the scroll bar its columns may need, so the layout gives
// its room to the list before the boxes around it.
void MostraLinhas(QTableView *lista, int linhas);

// "wsMaximized" when the screens open maximised.
QString EstadoGlobalJanelas();

// Opens a screen of the program's registry by its class ("TfHistSalarios"),
// with the caption of the command that opens it, as the main window does.
// The main window hands the routine down at start-up; without it nothing opens.
using TAbreTela = std::function<void(const QString &classe, const QString &titulo)>;
void DefineAbreTela(TAbreTela abre);
void AbreTelaRegistro(const QString &classe, const QString &titulo);

// What a save of the registers tells once it is stored (the runs it left
// out of date, uRegrasReprocessamento.h), shown as a warning whatever
// screen saved: the rules and that display handed down to the data module
// once, at start.
void LigaAvisosRegistros();
