#pragma once
// The program's main window: the menus and the processing tool bar, the MDI
// area with one tab per open screen, themes and view options, the user's
// tools, the help on F1, the start-up steps, the start-up alerts and the
// closing steps.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QWidget;
class TfFormPadrao;
class TPageControl;
class TqxStatusBar;
struct TComando;
struct TFerramenta;

class TTituloJanela;
class TfMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    QToolBar *ToolBar1, *ToolBar2;
    TPageControl *MainPageControl;
    QMdiArea *MainArea;
    TqxStatusBar *StatusBar;
    bool emitirAviso = false;
    // A theme was chosen since the last show.
    bool prvThemeChanged = false;

    // Top-level menus by caption, and the items the window handles itself.
    QHash<QString, QMenu *> Menus;
    QMenu *mnuFerramentas = nullptr, *mnuVisualizar = nullptr, *mnuJanelas = nullptr, *mnuTema = nullptr;
    QAction *mnuAddTools = nullptr, *mnuWindows = nullptr;
    QAction *mnuBarraProcessamento, *mnuBarraUtilidades, *mnuBarrasRealcadas, *mnuBotoesEmRelevo, *mnuStatusBar;
    QAction *WindowCascade1, *WindowTileHorizontal1, *WindowTileVertical1;

    // Opens the first menu of the menu bar (F10, Alt alone).
    void AbreMenuPrincipal();
    // The menu item or tool-bar button with that object name.
    QAction *Acao(const QString &nome) const;

    // Adds the screen's tab (once per screen name).
    void AdicionaAba(TfFormPadrao *tela, int imagem, const QString &dica);
    // Shows a screen in its MDI window and tab, creating the window once.
    void MostraTela(TfFormPadrao *tela, int imagem);
    // Re-reads the settings and applies the view options.
    Q_INVOKABLE void AjustaPreferencias();
    // Closes every screen inside the window.
    Q_INVOKABLE void FechaTelas();
    // The alerts of leaves about to end (once).
    void EmiteAvisos();
    // F1: the manual of the active screen's help context.
    void Ajuda();
    // The screen shown in the tab with that name.
    TfFormPadrao *TelaDaAba(const QString &nome) const;

    void MainPageControlChange(int indice);
    // The tab bar follows the screen in front: the one place that selects a
    // screen's tab.
    void SincronizaAba(QMdiSubWindow *sw);
    void MainPageControlClose(int indice);

    // Runs one command of the menus (inside the guard that shows its errors).
    void ExecutaComando(const TComando &comando);
    // Opens a screen of the registry in its tab, or shows it modally.
    // A modal tool's property `resultado`, read after it closed, goes to `valor`.
    void AbreTela(const QString &classe, const QString &titulo, int imagem, const QString &variante = QString(),
                  const char *resultado = nullptr, QVariant *valor = nullptr);

    // Themes.
    void CriaMenuTemas();
    void AplicaTema();
    void mnuWindowsClick(QAction *item);

    // User tools.
    bool CarregaFerramentas(QList<TFerramenta> &lista);
    void MontaMenuFerramentas();
    void mnuAddToolsClick(QAction *item);

    // View options.
    void mnuBarraProcessamentoClick();
    void mnuBarraUtilidadesClick();
    void mnuBarrasRealcadasClick();
    void mnuBotoesEmRelevoClick();
    void mnuStatusBarClick();

    // Window arrangement.
    void LadoALado(Qt::Orientation orientacao);

    // Ends the program without asking anything (SIGTERM: a logout or a
    // system shutdown; called once the main loop has returned, so no
    // screen's command is running): unconfirmed edits of the open screens
    // are discarded as by Cancelar, no question is shown, the settings are
    // written and the window closes.
    void EncerraSemPerguntar();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CriaMenus();
    void CriaBarraProcessamento();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void AplicaBordas(bool realcadas);
    void AplicaBotoesPlanos(bool planos);
    void AbreDocumento(const QString &filtro);
    void AbreManual(const QString &arquivo);
    void SuporteOnline();
    void AtualizaJanelas();
    // With no screen open: the help context and the title of the main window
    // alone.
    void SemTelaAberta();
    // The title names the screen in front: "Lartavo - [" its caption "]", or
    // "Lartavo" alone with none. Whatever else set it (the toolkit names a
    // maximised screen even behind another one) is put right once its events ran.
    void AtualizaTitulo();
    TTituloJanela *prvTitulo = nullptr;
    int prvFerramentasAbertas = 0; // modal tools shown by AbreTela, still open
    void MesclaMenuCadastro(QMdiSubWindow *ativa);
    QHash<QString, QAction *> prvAcoes;
    QPointer<QMenu> prvMenuMesclado;
    bool prvSemPerguntas = false;
};

extern TfMain *fMain;

// The file of the manual: in the help folder, or in the Help folder beside
// the executable when the help folder lacks it.
QString ArquivoManual(const QString &arquivo);
// The manual's page for a help context ("200.html"; 0 counts as 10), or its
// index when the manual has no such page.
QString PaginaAjuda(int contexto);

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown) reach the event loop
// (whatever library took the signal before) and run `encerra` there once.
void InstalaEncerramentoPorSinal(std::function<void()> encerra);
// What such a signal does wherever the program stands: the end is asked
// (kvEncerramento.h), a run stops as by its "Cancelar", each question and
// dialog open returns as by its "Não" or "Cancelar", and the event loops
// end. Nothing is closed here: a screen's command may still be running
// below the question; the caller of the main loop closes the screens and
// the database once it has returned.
void PedeEncerramentoPorSinal();

// Brazilian number, currency and date formats for the whole process.
void DefineFormatosBrasileiros();

// The start-up steps that act on the database (table creation and upgrade,
// normalisation on a new version, reference-data import, data fix-ups). The
// data module installs them; each raises EKelvaran on failure.
struct TPassosInicio
{
    std::function<void()> EstruturaBaseDados;
    std::function<void()> EstruturaDados;
    std::function<void(const QString &arquivo)> ImportaArquivo;
    std::function<void()> AtualizaBaseDados;
    // Tells the runs that did not reach their end (kvExecucaoPendente.h).
    std::function<void()> ExecucoesInterrompidas;
    // Rows (matricula, end date) of a leave table ending on or after a date,
    // and the employee's name.
    std::function<QList<QPair<int, QDate>>(const QString &tabela, const QDate &desde)> LicencasAVencer;
    std::function<QString(int matricula)> NomeEmpregado;
};
void DefinePassosInicio(const TPassosInicio &passos);

// The simple backup screen, opened by the scheduled-backup offer at close
// (by default the screen of the "Backup/Restore Simplificada" command); it
// answers true only when a backup was made. The screen itself tells that by
// setting its property "BackupRealizado" to true before it closes.
void DefineAberturaBackupAgendado(std::function<bool()> abre);

// Tests answer the open-document dialog: folder and filter in, the chosen
// file out (empty = cancelled).
void DefineEscolhaDocumento(std::function<QString(const QString &pasta, const QString &filtro)> escolha);

// The support address of the "Suporte Online (email)" command.
inline constexpr const char *EMAIL_SUPORTE = "suporte@lartavo.com.br";
