#pragma once
// The program's main window: the MDI area with one tab per open screen, the
// help on F1, the start-up steps, the start-up alerts and the closing steps.
#include <QMainWindow>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QWidget;
class TfFormPadrao;
class TPageControl;
class TqxStatusBar;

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

    // Adds the screen's tab (once per screen name).
    void AdicionaAba(TfFormPadrao *tela, int imagem, const QString &dica);
    // Shows a screen in its MDI window and tab, creating the window once.
    void MostraTela(TfFormPadrao *tela, int imagem);
    // Re-reads the settings and applies the view options.
    void AjustaPreferencias();
    // Closes every screen inside the window.
    Q_INVOKABLE void FechaTelas();
    // The alerts of leaves about to end (once).
    void EmiteAvisos();
    // F1: the manual at the active screen's help context.
    void Ajuda();
    // The screen shown in the tab with that name.
    TfFormPadrao *TelaDaAba(const QString &nome) const;

    void MainPageControlChange(int indice);
    void MainPageControlClose(int indice);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void FormClose();
};

extern TfMain *fMain;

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
    // Rows (matricula, end date) of a leave table ending on or after a date,
    // and the employee's name.
    std::function<QList<QPair<int, QDate>>(const QString &tabela, const QDate &desde)> LicencasAVencer;
    std::function<QString(int matricula)> NomeEmpregado;
};
void DefinePassosInicio(const TPassosInicio &passos);

// The simple backup screen, opened by the scheduled-backup offer at close.
void DefineAberturaBackupAgendado(std::function<void()> abre);
