#include "uMain.h"
#include "uAddTools.h"
#include "uTelas.h"
#include "uTemas.h"
#include "components/qxStatusBar.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"
#include "data/kvEditBuffer.h"
#include "data/uTabelasOficiais.h"
#include "history/uRubricasResumoESocial.h"
#include "screens/uFormPadrao.h"
#include "foundation/kvLigacao.h"
#include "foundation/uGlobal.h"
#include "screens/uPadraoCadastro.h"
#include "screens/uPageControl.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

TfMain *fMain = nullptr;

namespace {
int prvSinalEscrita = -1;

void aoSinalTermino(int)
{
    // a run under way sees it at its next employee, without waiting for the
    // window to serve its events; the rest is done by the message loop
    PedeEncerramento();
    const char c = 1;
    [[maybe_unused]] const auto r = ::write(prvSinalEscrita, &c, 1);
}
} // namespace

void InstalaEncerramentoPorSinal(std::function<void()> encerra)
{
    static int par[2] = {-1, -1};
    if (par[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, par) != 0)
        return;
    prvSinalEscrita = par[1];
    static QSocketNotifier *aviso = nullptr;
    delete aviso;
    aviso = new QSocketNotifier(par[0], QSocketNotifier::Read, qApp);
    QObject::connect(aviso, &QSocketNotifier::activated, qApp, [encerra = std::move(encerra)] {
        char c;
        [[maybe_unused]] const auto r = ::read(par[0], &c, 1);
        static bool encerrando = false;
        if (encerrando)
            return;
        encerrando = true;
        encerra();
        encerrando = false;
    });
    InstalaTratadorEncerramento(aoSinalTermino);
}

void PedeEncerramentoPorSinal()
{
    PedeEncerramento();
    // a run stops as by its "Cancelar"
    for (QWidget *w : QApplication::allWidgets())
        if (auto *progresso = qobject_cast<QProgressDialog *>(w))
            progresso->cancel();
    // each question or dialog open returns as by its "Não" or "Cancelar",
    // the innermost first; the screens stay until their commands return
    QList<QPointer<QDialog>> abertos;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            abertos << d;
    for (const QPointer<QDialog> &d : abertos)
        if (d)
            d->reject();
    // every event loop ends (the main one once the command that runs has
    // returned), and none starts again; (quit() would first ask the
    // windows to close, under the command that runs)
    QCoreApplication::exit(0);
}

namespace {
TPassosInicio prvPassos;
std::function<bool()> prvAbreBackup;
std::function<QString(const QString &, const QString &)> prvEscolhaDocumento;

void mostraErro(const std::function<void()> &f)
{
    ExecutaProtegido(f);
}

// Runs one step; an error is shown and the remaining steps are skipped.
bool passo(const std::function<void()> &f)
{
    if (!f)
        return true;
    bool ok = false;
    mostraErro([&] {
        f();
        ok = true;
    });
    return ok;
}

// A whole number of days in a setting; anything else counts as 0.
int diasDe(const QString &texto)
{
    bool ok = false;
    const int d = texto.trimmed().toInt(&ok);
    return ok ? d : 0;
}

// F1 without modifiers, pressed in any window of the program, asks the main
// window for help.
class TTeclaAjuda : public QObject
{
public:
    explicit TTeclaAjuda(TfMain *janela) : QObject(janela), prvJanela(janela) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (k->key() == Qt::Key_F1 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                obj->isWidgetType()) {
                k->accept();
                if (!k->isAutoRepeat())
                    prvJanela->Ajuda();
                return true;
            }
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    TfMain *prvJanela;
};

// F10, or Alt pressed and released alone, opens the menu bar of the main
// window from the keyboard, as on any desktop; the arrows and the items'
// accelerators go on from there.
class TTeclaMenu : public QObject
{
public:
    explicit TTeclaMenu(TfMain *janela) : QObject(janela), prvJanela(janela) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        switch (ev->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (k->isAutoRepeat())
                break;
            // the window systems differ on whether Alt's own press carries the Alt modifier
            prvAltSozinho = k->key() == Qt::Key_Alt && (k->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
            if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier && janelaPrincipalAtiva()) {
                prvJanela->AbreMenuPrincipal();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto *k = static_cast<QKeyEvent *>(ev);
            if (k->key() == Qt::Key_Alt && prvAltSozinho && !k->isAutoRepeat()) {
                prvAltSozinho = false;
                if (janelaPrincipalAtiva() && !QApplication::activePopupWidget()) {
                    prvJanela->AbreMenuPrincipal();
                    return true;
                }
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            prvAltSozinho = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    bool janelaPrincipalAtiva() const
    {
        return QApplication::activeWindow() == prvJanela && !QApplication::activeModalWidget();
    }
    TfMain *prvJanela;
    bool prvAltSozinho = false;
};

// Closes the painting of a window for a while, also when the work fails.
struct TTravaPintura
{
    explicit TTravaPintura(QWidget *w) : janela(w), antes(w->updatesEnabled()) { w->setUpdatesEnabled(false); }
    ~TTravaPintura() { janela->setUpdatesEnabled(antes); }
    QWidget *janela;
    bool antes;
};
} // namespace

// The main window's title changes reach this first: the toolkit's own
// answer to them (a maximised screen appends its name to any title, even
// behind another screen) never runs, and a title other than the one naming
// the screen in front is put right once the events that set it ran. Placed
// again in front of the windows' own filters whenever one opens or changes
// its state.
class TTituloJanela : public QObject
{
public:
    explicit TTituloJanela(TfMain *janela, std::function<void()> atualiza)
        : QObject(janela), prvJanela(janela), prvAtualiza(std::move(atualiza))
    {
        prvJanela->installEventFilter(this);
    }
    void PoeNaFrente()
    {
        prvJanela->removeEventFilter(this);
        prvJanela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (obj != prvJanela || ev->type() != QEvent::WindowTitleChange)
            return QObject::eventFilter(obj, ev);
        if (!prvPendente) {
            prvPendente = true;
            QTimer::singleShot(0, this, [this] {
                prvPendente = false;
                prvAtualiza();
            });
        }
        return true;
    }

private:
    TfMain *prvJanela;
    std::function<void()> prvAtualiza;
    bool prvPendente = false;
};

void DefinePassosInicio(const TPassosInicio &passos)
{
    prvPassos = passos;
}

void DefineAberturaBackupAgendado(std::function<bool()> abre)
{
    prvAbreBackup = std::move(abre);
}

void DefineEscolhaDocumento(std::function<QString(const QString &, const QString &)> escolha)
{
    prvEscolhaDocumento = std::move(escolha);
}

void DefineFormatosBrasileiros()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

TfMain::TfMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("fMain");
    ToolBar1 = addToolBar("Processamento");
    ToolBar1->setObjectName("ToolBar1");
    addToolBarBreak();
    ToolBar2 = addToolBar("Utilitários");
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setMovable(false);
    MainPageControl = new TPageControl(ToolBar2);
    // the tabs take the whole width of their bar
    MainPageControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar2->addWidget(MainPageControl);
    MainArea = new QMdiArea(this);
    MainArea->setObjectName("MainArea");
    MainArea->setViewMode(QMdiArea::SubWindowView);
    // a screen keeps the state it was placed in when it becomes the active
    // one: a maximised screen does not make the next one fill the area
    // (each screen's placement decides, see TfFormPadrao::PosicionaJanela)
    MainArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(MainArea);
    StatusBar = new TqxStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    for (int largura : {120, 120, 50})
        StatusBar->Panels()->Add()->SetWidth(largura);
    setStatusBar(StatusBar);

    connect(MainPageControl, &QTabBar::currentChanged, this, &TfMain::MainPageControlChange);
    connect(MainPageControl, &QTabBar::tabBarClicked, this, &TfMain::MainPageControlChange);
    connect(MainPageControl, &QTabBar::tabCloseRequested, this, &TfMain::MainPageControlClose);
    prvTitulo = new TTituloJanela(this, [this] { AtualizaTitulo(); });
    connect(MainArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sw) {
        SincronizaAba(sw);
        AtualizaJanelas();
        prvTitulo->PoeNaFrente();
        AtualizaTitulo();
        MesclaMenuCadastro(sw);
        if (!sw)
            QTimer::singleShot(0, this, [this] { SemTelaAberta(); });
    });
    // F1 works in every window of the program (modal tools too), and only there
    qApp->installEventFilter(new TTeclaAjuda(this));
    qApp->installEventFilter(new TTeclaMenu(this));

    CriaMenus();
    CriaBarraProcessamento();
    // the screens open each other through the registry, as the commands do
    DefineAbreTela([this](const QString &classe, const QString &titulo) {
        int imagem = -1;
        QString legenda = titulo;
        for (const TComando &c : Comandos())
            if (c.Tipo == TTipoComando::Tela && c.Alvo == classe) {
                imagem = c.ImagemAba >= 0 ? c.ImagemAba : c.Imagem;
                if (legenda.isEmpty())
                    legenda = c.Titulo;
                break;
            }
        AbreTela(classe, legenda, imagem);
    });
    // the eSocial payroll summary lists each employee's rubrics as the
    // payment histories rebuild the month's payslips
    DefineRubricasMesESocial(RubricasDoMesESocial);
    FormCreate();
}

TfMain::~TfMain()
{
    ApagaArquivosPasta(glbPastaTemp, "#tmp#*.bmp");
    DefineAbreTela({});
    DefineRubricasMesESocial({});
    if (fMain == this)
        fMain = nullptr;
}

void TfMain::AbreMenuPrincipal()
{
    for (QAction *a : menuBar()->actions())
        if (a->isVisible() && a->isEnabled() && a->menu()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(a);
            return;
        }
}

QAction *TfMain::Acao(const QString &nome) const
{
    return prvAcoes.value(nome, nullptr);
}

// ---------------------------------------------------------------------------
// Menus and tool bar

void TfMain::CriaMenus()
{
    const QHash<QString, QString> nomes = {
        {"Cadastro", "mnuPrincipalCadastro"}, {"Registros", "mnuRegistros"},
        {"Processamento", "mnuProcessamento"}, {"Guias e Recibos", "mnuGuiasRecibos"},
        {"Documentos", "mnuDocumentos"},      {"Formulários", "mnuFormularios"},
        {"eSocial", "mnuESocial"},            {"Históricos", "mnuHistoricos"},
        {"Ferramentas", "mnuFerramentas"},    {"Visualizar", "mnuVisualizar"},
        {"Janelas", "mnuJanelas"},            {"Sistema", "mnuSistema"},
        {"Tema", "mnuTema"},                  {"Ajuda", "mnuAjuda"},
    };
    for (const QString &titulo : MenusPrincipais()) {
        QMenu *m = menuBar()->addMenu(titulo);
        m->setObjectName(nomes.value(titulo));
        Menus.insert(titulo, m);
    }
    mnuFerramentas = Menus.value("Ferramentas");
    mnuVisualizar = Menus.value("Visualizar");
    mnuJanelas = Menus.value("Janelas");
    mnuTema = Menus.value("Tema");
    // a hidden separator stands first in "Sistema"
    Menus.value("Sistema")->addSeparator()->setVisible(false);

    for (const TComando &c : Comandos()) {
        QMenu *m = Menus.value(c.Menu);
        if (!m)
            continue;
        QAction *a = m->addAction(ImagemComando(c.Imagem), c.Titulo);
        a->setObjectName(c.Item);
        a->setProperty("ImageIndex", c.Imagem);
        if (!c.Atalho.isEmpty())
            a->setShortcut(QKeySequence(c.Atalho));
        if (c.Oculto)
            a->setVisible(false);
        if (c.Desabilitado)
            a->setEnabled(false);
        const TComando *cmd = &c;
        connect(a, &QAction::triggered, this, [this, cmd] { ExecutaComando(*cmd); });
        prvAcoes.insert(c.Item, a);
        if (c.SeparadorDepois)
            m->addSeparator();
    }
    mnuAddTools = Acao("mnuAddTools");

    // "Visualizar"
    auto marca = [this](const char *nome, const QString &titulo, void (TfMain::*f)()) {
        QAction *a = mnuVisualizar->addAction(titulo);
        a->setObjectName(QLatin1String(nome));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, f);
        prvAcoes.insert(a->objectName(), a);
        return a;
    };
    mnuBarraProcessamento = marca("mnuBarraProcessamento", "Barra de Processamento", &TfMain::mnuBarraProcessamentoClick);
    mnuBarraUtilidades = marca("mnuBarraUtilidades", "Barra de Utilidades", &TfMain::mnuBarraUtilidadesClick);
    mnuVisualizar->addSeparator();
    mnuBarrasRealcadas = marca("mnuBarrasRealcadas", "Barras Realçadas", &TfMain::mnuBarrasRealcadasClick);
    mnuBotoesEmRelevo = marca("mnuBotoesEmRelevo", "Botões em relevo", &TfMain::mnuBotoesEmRelevoClick);
    mnuBotoesEmRelevo->setVisible(false);
    mnuStatusBar = marca("mnuStatusBar", "Barra de Mensagens", &TfMain::mnuStatusBarClick);

    // "Janelas"
    auto janela = [this](const char *nome, const QString &titulo, const QString &dica, int imagem) {
        QAction *a = mnuJanelas->addAction(ImagemComando(imagem), titulo);
        a->setObjectName(QLatin1String(nome));
        a->setProperty("ImageIndex", imagem);
        if (!dica.isEmpty())
            a->setStatusTip(dica);
        a->setEnabled(false);
        prvAcoes.insert(a->objectName(), a);
        return a;
    };
    WindowCascade1 = janela("WindowCascade1", "&Cascata", QString(), 64);
    WindowTileHorizontal1 = janela("WindowTileHorizontal1", "Lado a lado &horizontalmente", "Lado a lado, na horizontal", 65);
    WindowTileVertical1 = janela("WindowTileVertical1", "Lado a lado &verticalmente", "Lado a lado, na vertical", 66);
    connect(WindowCascade1, &QAction::triggered, MainArea, &QMdiArea::cascadeSubWindows);
    connect(WindowTileHorizontal1, &QAction::triggered, this, [this] { LadoALado(Qt::Horizontal); });
    connect(WindowTileVertical1, &QAction::triggered, this, [this] { LadoALado(Qt::Vertical); });

    // "Tema": the system look first; the themes follow
    auto *grupo = new QActionGroup(mnuTema);
    grupo->setExclusive(true);
    mnuWindows = mnuTema->addAction("Windows");
    mnuWindows->setObjectName("mnuWindows");
    mnuWindows->setCheckable(true);
    mnuWindows->setData(QString(ESTILO_WINDOWS));
    mnuWindows->setStatusTip(ESTILO_WINDOWS);
    grupo->addAction(mnuWindows);
    connect(mnuWindows, &QAction::triggered, this, [this] { mnuWindowsClick(mnuWindows); });
    prvAcoes.insert("mnuWindows", mnuWindows);
    CriaMenuTemas();
}

void TfMain::CriaMenuTemas()
{
    QActionGroup *grupo = mnuWindows->actionGroup();
    for (const TTema &t : Temas()) {
        QAction *a = mnuTema->addAction(t.Nome);
        a->setCheckable(true);
        a->setData(t.Estilo);
        a->setStatusTip(t.Estilo);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { mnuWindowsClick(a); });
    }
}

void TfMain::CriaBarraProcessamento()
{
    for (const TBotao &b : BotoesProcessamento()) {
        if (b.Dica.isEmpty()) {
            ToolBar1->addSeparator();
            continue;
        }
        QAction *a = new QAction(ImagemComando(b.Imagem), b.Dica, ToolBar1);
        a->setToolTip(b.Dica);
        a->setProperty("ImageIndex", b.Imagem);
        a->setObjectName(b.Item.isEmpty() ? QStringLiteral("btnManualCHM") : "btn" + b.Item.mid(3));
        a->setVisible(!b.Oculto);
        const QString item = b.Item;
        connect(a, &QAction::triggered, this, [this, item] {
            if (item.isEmpty())
                Ajuda(); // the context help of the active screen, as F1
            else if (QAction *m = Acao(item))
                m->trigger();
        });
        ToolBar1->addAction(a);
        prvAcoes.insert(a->objectName(), a);
    }
}

// ---------------------------------------------------------------------------
// Creation, show, activation, resize

void TfMain::FormCreate()
{
    setWindowState(Qt::WindowMaximized);
    setWindowTitle(NomePrograma());
    DefineFormatosBrasileiros();
    LeConfiguracoes();
    CriaPastas();
    AplicaTema();
    MontaMenuFerramentas();
    glbContextoAjuda = 10;

    QString versaoGuardada;
    LeIni(glbArquivoIni, "CurrentVersion", "AppVersion", "", versaoGuardada);
    if (!passo(prvPassos.EstruturaBaseDados))
        return;
    if (versaoGuardada != glbFileVersion) {
        ApagaArquivosPasta(glbPastaPerfis, "*.ini");
        if (!passo(prvPassos.EstruturaDados))
            return;
        GravaIni(glbArquivoIni, "CurrentVersion", "AppVersion", glbFileVersion);
    }
    emitirAviso = true;
    // the rate files, then the lists: an empty table receives the file the
    // program ships whatever the internet setting, and a list file waiting
    // in Temp fills a table that has rows only while internet access is
    // disabled. A file that cannot be imported shows its message (one that
    // cannot be read is set aside); the other files and the fix-ups still run
    if (prvPassos.ImportaArquivo)
        for (const QString &a : ArquivosReferenciaInicio())
            passo([&a] { prvPassos.ImportaArquivo(a); });
    passo(prvPassos.AtualizaBaseDados);
    passo(prvPassos.ExecucoesInterrompidas);
}

void TfMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TfMain::FormShow()
{
    if (prvThemeChanged) {
        prvThemeChanged = false;
        AjustaPreferencias();
        return;
    }
    AjustaPreferencias();
    StatusBar->Panels()->GetItem(0)->SetText(" Versão " + glbFileVersion);
    StatusBar->Panels()->GetItem(1)->SetText(glbReleaseDate);
    StatusBar->Panels()->GetItem(2)->SetText(" " + glbProductName + " --- " + glbLegalCopyright);
}

void TfMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfMain::AtualizaTitulo()
{
    // the window current even while a dialog of the program is in front
    const QMdiSubWindow *sw = MainArea->currentSubWindow();
    const QString titulo = sw && !sw->windowTitle().isEmpty()
                               ? NomePrograma() + QStringLiteral(" - [") + sw->windowTitle() + QLatin1Char(']')
                               : NomePrograma();
    if (windowTitle() != titulo)
        setWindowTitle(titulo);
}

void TfMain::FormActivate()
{
    // both bars count, shown or not
    glbTopoAreaTrabalho = ToolBar1->height() + ToolBar2->height() + 44;
    glbLarguraCliente = width();
}

void TfMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    glbAlturaAreaTrabalho = MainArea->viewport()->height();
    glbLarguraAreaTrabalho = MainArea->viewport()->width();
    if (isVisible())
        EmiteAvisos();
}

void TfMain::EmiteAvisos()
{
    if (!emitirAviso)
        return;
    QString mensagem;
    const bool ok = passo([&] {
        const QDate hoje = Hoje();
        auto lista = [&](const QString &tabela, const QString &texto) {
            if (!prvPassos.LicencasAVencer)
                return;
            for (const auto &[matricula, fim] : prvPassos.LicencasAVencer(tabela, hoje)) {
                if (hoje.daysTo(fim) < 5) {
                    const QString nome = prvPassos.NomeEmpregado ? prvPassos.NomeEmpregado(matricula).trimmed()
                                                                 : QString::number(matricula);
                    mensagem += nome + ":\n" + texto + fim.toString("dd/MM/yyyy") + "\n";
                }
            }
        };
        if (glbAvisarFimLicenca == "1")
            lista("Lic_Mat", "Licença-maternidade vence em ");
        if (glbAvisarFimAuxilio == "1")
            lista("A_Doenca", "Auxílio-doença vence em ");
    });
    if (!ok)
        return; // tried again at the next resize
    if (!mensagem.isEmpty())
        ShowMessage("ATENÇÃO! \n\n" + mensagem);
    emitirAviso = false;
}

// ---------------------------------------------------------------------------
// Help

// The manual is HTML in the help folder, one page per help context
// ("200.html"), with its index ("index.html") and the PDF made from the same
// pages ("Kelvaran.pdf"); the desktop's browser shows it. The help folder of
// the program folder serves; when it lacks the file (the program folder is
// the user's data folder because the program's own is read-only), the Help
// folder shipped beside the executable does.
QString ArquivoManual(const QString &arquivo)
{
    const QString proprio = IncluiBarra(glbPastaAjuda) + arquivo;
    if (QFileInfo::exists(proprio) || !QCoreApplication::instance())
        return proprio;
    const QString aoLado = IncluiBarra(QCoreApplication::applicationDirPath()) + QStringLiteral("Help/") + arquivo;
    return QFileInfo::exists(aoLado) ? aoLado : proprio;
}

QString PaginaAjuda(int contexto)
{
    const QString pagina = QString::number(contexto > 0 ? contexto : 10) + QStringLiteral(".html");
    return QFileInfo::exists(ArquivoManual(pagina)) ? pagina : QStringLiteral("index.html");
}

void TfMain::Ajuda()
{
    AbreManual(PaginaAjuda(glbContextoAjuda));
}

void TfMain::AbreManual(const QString &arquivo)
{
    const QString caminho = ArquivoManual(arquivo);
    if (!QFileInfo::exists(caminho)) {
        ShowMessage("Arquivo não encontrado!");
        return;
    }
    // a page another user may change would hand his page (and what it
    // leads to) to this user's browser
    if (const QString motivo = AlteravelPorOutros(caminho, PastaInstalacao()); !motivo.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("A página da ajuda não foi aberta: %1, e o programa não abre uma página que "
                                     "outro usuário pode trocar. Peça ao administrador do computador que deixe os "
                                     "arquivos do programa só com ele (sudo chmod -R go-w %2).")
                          .arg(motivo, QDir::toNativeSeparators(RemoveBarra(PastaInstalacao()))));
        return;
    }
    ExecutaArquivo(this, caminho);
}

// ---------------------------------------------------------------------------
// Commands

void TfMain::ExecutaComando(const TComando &comando)
{
    mostraErro([&] {
        switch (comando.Tipo) {
        case TTipoComando::Tela:
            AbreTela(comando.Alvo, comando.Titulo, comando.ImagemAba >= 0 ? comando.ImagemAba : comando.Imagem,
                     comando.Variante);
            break;
        case TTipoComando::Arquivo:
            AbreDocumento(comando.Alvo);
            break;
        case TTipoComando::Manual:
            AbreManual(comando.Alvo);
            break;
        case TTipoComando::Email:
            SuporteOnline();
            break;
        case TTipoComando::Painel:
            AbrePainelControle(comando.Alvo);
            break;
        case TTipoComando::Sair:
            close();
            break;
        case TTipoComando::Ajuda:
            Ajuda();
            break;
        }
    });
}

void TfMain::AbreTela(const QString &classe, const QString &titulo, int imagem, const QString &variante,
                      const char *resultado, QVariant *valor)
{
    const TTela *tela = Tela(classe);
    if (!tela)
        throw EKelvaran("Tela desconhecida: " + classe);
    QPointer<QDialog> &variavel = VariavelTela(classe);

    if (tela->Abertura == TAbertura::Aba) {
        TTravaPintura trava(this);
        // a screen already closed but not yet released counts as gone
        if (auto *aberta = qobject_cast<TfFormPadrao *>(variavel.data()))
            if (aberta->SubWindow() && !MainArea->subWindowList().contains(aberta->SubWindow()))
                variavel = nullptr;
        if (!variavel)
            variavel = CriaTela(*tela, titulo, nullptr);
        auto *t = qobject_cast<TfFormPadrao *>(variavel.data());
        if (!t)
            throw EKelvaran("A tela " + classe + " não pode ser aberta numa aba!");
        AplicaVariante(t, classe, variante);
        MostraTela(t, imagem);
        return;
    }

    // a modal tool: created, shown and released here
    if (tela->FechaTelas) {
        FechaFormularios();
        // a screen whose record could not be saved stays open with it: the
        // tool, which needs every screen closed, waits for it
        QStringList abertas;
        for (QMdiSubWindow *sw : MainArea->subWindowList())
            if (sw->isVisible())
                abertas << sw->windowTitle();
        if (!abertas.isEmpty()) {
            const QString quais = abertas.size() == 1
                                      ? QStringLiteral("a tela %1 continua aberta").arg(abertas.first())
                                      : QStringLiteral("as telas %1 continuam abertas").arg(abertas.join(QStringLiteral(", ")));
            ExibeMensagem(TTipoMensagem::mtInformation,
                          QStringLiteral("%1: %2 com atualizações pendentes. Grave-as ou cancele-as e escolha \"%1\" "
                                         "de novo.")
                              .arg(titulo.isEmpty() ? classe : titulo, quais));
            return;
        }
    }
    variavel = CriaTela(*tela, titulo, this);
    QPointer<QDialog> ferramenta = variavel;
    struct TLibera
    {
        QPointer<QDialog> &v;
        QPointer<QDialog> &f;
        ~TLibera()
        {
            delete f.data();
            v = nullptr;
        }
    } libera{variavel, ferramenta};
    if (tela->CopiaContexto) {
        auto *t = qobject_cast<TfFormPadrao *>(ferramenta.data());
        glbContextoAjuda = t && t->HelpContext != 0 ? t->HelpContext : tela->ContextoAjuda;
    }
    {
        // the tool's help holds while it is open, also when the screens it
        // closed first leave the main window with none
        ++prvFerramentasAbertas;
        const auto fechou = qScopeGuard([this] { --prvFerramentasAbertas; });
        ferramenta->exec();
    }
    // F1 opens the help of the screen the user is back in, or the main
    // window's with none
    const auto *ativa = MainArea->currentSubWindow() ? qobject_cast<TfFormPadrao *>(MainArea->currentSubWindow()->widget())
                                                     : nullptr;
    glbContextoAjuda = ativa && ativa->HelpContext != 0 ? ativa->HelpContext : 10;
    SemTelaAberta();
    if (resultado && valor && ferramenta)
        *valor = ferramenta->property(resultado);
    if (classe == QLatin1String("TfAddTools"))
        MontaMenuFerramentas();
}

void TfMain::AbreDocumento(const QString &filtro)
{
    QString arquivo;
    if (prvEscolhaDocumento) {
        arquivo = prvEscolhaDocumento(glbPastaDocumentos, filtro);
    } else {
        QFileDialog dialogo(this, QString(), glbPastaDocumentos, FiltroDialogo(filtro));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        DimensionaDialogoArquivo(dialogo);
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            arquivo = dialogo.selectedFiles().constFirst();
    }
    if (arquivo.isEmpty())
        return;
    const QFileInfo fi(arquivo);
    if (!fi.isFile() || !fi.isReadable())
        ExibeMensagem(TTipoMensagem::mtError, "Não foi possível abrir o arquivo!");
    else
        ExecutaArquivo(this, fi.absoluteFilePath());
}

void TfMain::SuporteOnline()
{
    const QString link =
        QStringLiteral("mailto:") + EMAIL_SUPORTE + "?subject=Suporte LARTAVO - Versão " + glbFileVersion;
    ExecutaArquivo(this, link, QStringLiteral("Não foi possível executar o Correio Eletrônico"));
}

// ---------------------------------------------------------------------------
// Tabs

void TfMain::AdicionaAba(TfFormPadrao *tela, int imagem, const QString &dica)
{
    if (MainPageControl->IndexOfPage(tela->objectName()) < 0)
        MainPageControl->AddPage(tela->objectName(), tela->windowTitle(), ImagemComando(imagem), dica);
    tela->PageControl = MainPageControl;
}

void TfMain::MostraTela(TfFormPadrao *tela, int imagem)
{
    TTravaPintura trava(this);
    QMdiSubWindow *sw = tela->SubWindow();
    if (!sw) {
        // the window takes the size the screen was made with (its content's
        // size when it set none); the screen's placement fits it to the area
        const QSize projeto = (tela->testAttribute(Qt::WA_Resized) ? tela->size() : tela->sizeHint())
                                  .expandedTo(tela->minimumSizeHint());
        sw = MainArea->addSubWindow(tela);
        const int borda = sw->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sw);
        const int titulo = sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sw);
        sw->resize(projeto + QSize(2 * borda, titulo + borda));
        sw->setAttribute(Qt::WA_DeleteOnClose);
        sw->setWindowTitle(tela->windowTitle());
        sw->setWindowIcon(ImagemComando(imagem));
        connect(sw, &QWidget::windowTitleChanged, this, [this] { AtualizaTitulo(); });
        connect(sw, &QMdiSubWindow::windowStateChanged, this, [this] {
            prvTitulo->PoeNaFrente();
            AtualizaTitulo();
        });
        connect(sw, &QObject::destroyed, this, [this] {
            QTimer::singleShot(0, this, [this] {
                AtualizaJanelas();
                MesclaMenuCadastro(MainArea->currentSubWindow());
                SemTelaAberta();
            });
        });
    }
    AdicionaAba(tela, imagem, QString());
    sw->show();
    tela->show();
    MainArea->setActiveSubWindow(sw);
    AtualizaJanelas();
    MesclaMenuCadastro(sw);
}

TfFormPadrao *TfMain::TelaDaAba(const QString &nome) const
{
    const auto janelas = MainArea->subWindowList();
    for (QMdiSubWindow *sw : janelas)
        if (auto *t = qobject_cast<TfFormPadrao *>(sw->widget()))
            if (t->objectName() == nome)
                return t;
    return nullptr;
}

void TfMain::MainPageControlChange(int indice)
{
    TfFormPadrao *t = TelaDaAba(MainPageControl->PageName(indice));
    if (!t)
        return;
    glbContextoAjuda = t->HelpContext != 0 ? t->HelpContext : 10;
    if (QMdiSubWindow *sw = t->SubWindow()) {
        if (sw->isMinimized())
            sw->showNormal();
        MainArea->setActiveSubWindow(sw);
    }
}

void TfMain::SincronizaAba(QMdiSubWindow *sw)
{
    // however the screen came to the front (a click, Ctrl+Tab, the Window
    // menu, a screen opening another), its tab is the highlighted one; the
    // tab's own change handler is not run again for it
    const auto *t = sw ? qobject_cast<TfFormPadrao *>(sw->widget()) : nullptr;
    const int i = t ? MainPageControl->IndexOfPage(t->objectName()) : -1;
    if (i < 0 || MainPageControl->currentIndex() == i)
        return;
    const QSignalBlocker bloqueio(MainPageControl);
    MainPageControl->setCurrentIndex(i);
}

void TfMain::MainPageControlClose(int indice)
{
    if (TfFormPadrao *t = TelaDaAba(MainPageControl->PageName(indice)))
        t->Fechar();
}

void TfMain::FechaTelas()
{
    MainArea->closeAllSubWindows();
}

void TfMain::SemTelaAberta()
{
    if (!MainArea->subWindowList().isEmpty())
        return;
    // nothing open: F1 opens the main window's page, and the title names no
    // screen (a screen closed while maximised may leave its name in it)
    if (prvFerramentasAbertas == 0)
        glbContextoAjuda = 10;
    AtualizaTitulo();
}

void TfMain::AtualizaJanelas()
{
    const bool telas = !MainArea->subWindowList().isEmpty();
    for (QAction *a : {WindowCascade1, WindowTileHorizontal1, WindowTileVertical1})
        a->setEnabled(telas);
}

void TfMain::LadoALado(Qt::Orientation orientacao)
{
    QList<QMdiSubWindow *> janelas;
    for (QMdiSubWindow *sw : MainArea->subWindowList())
        if (sw->isVisible() && !sw->isMinimized())
            janelas << sw;
    if (janelas.isEmpty())
        return;
    const QRect area = MainArea->viewport()->rect();
    const int n = int(janelas.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sw = janelas[i];
        if (sw->isMaximized())
            sw->showNormal();
        if (orientacao == Qt::Horizontal) {
            // one above the other, each as wide as the area
            const int h = area.height() / n;
            sw->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            sw->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void TfMain::MesclaMenuCadastro(QMdiSubWindow *ativa)
{
    // while the frame itself is not active the current screen keeps its menu
    if (!ativa)
        ativa = MainArea->currentSubWindow();
    QMenu *novo = nullptr;
    if (ativa)
        if (auto *c = qobject_cast<TfPadraoCadastro *>(ativa->widget()))
            novo = c->mnuCadastro;
    if (prvMenuMesclado == novo)
        return;
    if (prvMenuMesclado)
        menuBar()->removeAction(prvMenuMesclado->menuAction());
    prvMenuMesclado = novo;
    if (novo)
        menuBar()->addMenu(novo);
}

// ---------------------------------------------------------------------------
// Themes and view options

void TfMain::AplicaTema()
{
    if (glbTheme.isEmpty())
        glbTheme = ESTILO_WINDOWS;
    LeIni(glbArquivoIni, "Preferences", "Theme", ESTILO_WINDOWS, glbTheme);
    if (!AplicaEstilo(glbTheme))
        ExibeMensagem(TTipoMensagem::mtError, "Estilo '" + TrechoConfiguracao(glbTheme) + "' não encontrado.");
    for (QAction *a : mnuTema->actions())
        a->setChecked(a->data().toString() == glbTheme);
}

void TfMain::mnuWindowsClick(QAction *item)
{
    item->setChecked(true);
    glbTheme = item->data().toString();
    GravaIni(glbArquivoIni, "Preferences", "Theme", glbTheme);
    FechaFormularios();
    if (!AplicaEstilo(glbTheme))
        ExibeMensagem(TTipoMensagem::mtError, "Estilo '" + TrechoConfiguracao(glbTheme) + "' não encontrado.");
    prvThemeChanged = true;
    // the window is not made again here: the show step that follows a
    // theme change runs at once
    FormShow();
}

void TfMain::AplicaBordas(bool realcadas)
{
    const QString estilo = realcadas ? QStringLiteral("QToolBar { border: 2px outset palette(mid); }") : QString();
    for (QToolBar *b : {ToolBar1, ToolBar2}) {
        b->setStyleSheet(estilo);
        b->setProperty("Realcada", realcadas);
    }
}

void TfMain::AplicaBotoesPlanos(bool planos)
{
    for (QToolBar *b : {ToolBar1, ToolBar2}) {
        b->setProperty("Flat", planos);
        for (QToolButton *t : b->findChildren<QToolButton *>())
            t->setAutoRaise(planos);
    }
}

void TfMain::AjustaPreferencias()
{
    LeConfiguracoes();
    MainArea->setBackground(glbCorPrincipal);
    ToolBar1->setVisible(glbProcessingBar == "1");
    mnuBarraProcessamento->setChecked(ToolBar1->isVisibleTo(this));
    ToolBar2->setVisible(glbUtilsBar == "1");
    mnuBarraUtilidades->setChecked(ToolBar2->isVisibleTo(this));
    AplicaBordas(glbRaisedBars == "1");
    mnuBarrasRealcadas->setChecked(glbRaisedBars == "1");
    AplicaBotoesPlanos(glbFlatButtons == "1");
    mnuBotoesEmRelevo->setChecked(glbFlatButtons == "0");
    StatusBar->setVisible(glbStatusBar == "1");
    mnuStatusBar->setChecked(glbStatusBar == "1");
}

void TfMain::mnuBarraProcessamentoClick()
{
    const bool v = mnuBarraProcessamento->isChecked();
    ToolBar1->setVisible(v);
    glbProcessingBar = v ? "1" : "0";
    GravaConfiguracoes();
    glbAlturaAreaTrabalho += v ? -ToolBar1->height() : ToolBar1->height();
    glbTopoAreaTrabalho = 44 + (v ? ToolBar1->height() : 0) + (ToolBar2->isVisibleTo(this) ? ToolBar2->height() : 0);
}

void TfMain::mnuBarraUtilidadesClick()
{
    const bool v = mnuBarraUtilidades->isChecked();
    ToolBar2->setVisible(v);
    glbUtilsBar = v ? "1" : "0";
    GravaConfiguracoes();
    glbAlturaAreaTrabalho += v ? -ToolBar2->height() : ToolBar2->height();
    glbTopoAreaTrabalho = 44 + (ToolBar1->isVisibleTo(this) ? ToolBar1->height() : 0) + (v ? ToolBar2->height() : 0);
}

void TfMain::mnuBarrasRealcadasClick()
{
    const bool v = mnuBarrasRealcadas->isChecked();
    AplicaBordas(v);
    glbRaisedBars = v ? "1" : "0";
    GravaConfiguracoes();
    glbAlturaAreaTrabalho = MainArea->viewport()->height();
    glbLarguraAreaTrabalho = MainArea->viewport()->width();
}

void TfMain::mnuBotoesEmRelevoClick()
{
    const bool v = mnuBotoesEmRelevo->isChecked();
    AplicaBotoesPlanos(!v);
    glbFlatButtons = v ? "0" : "1";
    GravaConfiguracoes();
}

void TfMain::mnuStatusBarClick()
{
    const bool v = mnuStatusBar->isChecked();
    StatusBar->setVisible(v);
    glbStatusBar = v ? "1" : "0";
    GravaConfiguracoes();
    glbAlturaAreaTrabalho += v ? -StatusBar->height() : StatusBar->height();
}

// ---------------------------------------------------------------------------
// User tools

bool TfMain::CarregaFerramentas(QList<TFerramenta> &lista)
{
    bool ok = true;
    lista = LeFerramentas(&ok);
    if (!ok)
        lista.clear();
    return ok;
}

void TfMain::MontaMenuFerramentas()
{
    const QList<QAction *> itens = mnuFerramentas->actions();
    const int configurar = int(itens.indexOf(mnuAddTools));
    for (int i = int(itens.size()) - 1; i > configurar; --i) {
        mnuFerramentas->removeAction(itens[i]);
        if (itens[i]->parent() == mnuFerramentas)
            delete itens[i];
    }
    QList<TFerramenta> lista;
    if (!CarregaFerramentas(lista))
        return;
    mnuFerramentas->addSeparator();
    for (const TFerramenta &f : lista) {
        QAction *a = mnuFerramentas->addAction(f.Titulo);
        a->setObjectName(QStringLiteral("Path%1").arg(f.Slot));
        connect(a, &QAction::triggered, this, [this, a] { mnuAddToolsClick(a); });
    }
}

void TfMain::mnuAddToolsClick(QAction *item)
{
    mostraErro([&] {
        if (!item->objectName().startsWith(QLatin1String("Path"))) {
            AbreTela("TfAddTools", item->text(), 24);
            return;
        }
        bool ok = false;
        const int slot = item->objectName().mid(4).toInt(&ok);
        if (!ok || !ExecutaFerramenta(ProgramaFerramenta(slot)))
            ExibeMensagem(TTipoMensagem::mtError, "Impossível executar o arquivo!");
    });
}

// ---------------------------------------------------------------------------
// Closing

void TfMain::EncerraSemPerguntar()
{
    prvSemPerguntas = true;
    // a question left open (a message box, a modal screen) is dismissed
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
        QApplication::activeModalWidget()->close();
    for (QMdiSubWindow *sw : MainArea->subWindowList())
        if (auto *cadastro = qobject_cast<TfPadraoCadastro *>(sw->widget()))
            if (TEditBuffer *ds = cadastro->DataSet(); ds && ds->Active())
                ds->CancelUpdates(); // as by Cancelar
    close();
}

void TfMain::closeEvent(QCloseEvent *event)
{
    FechaTelas();
    if (prvSemPerguntas)
        for (QMdiSubWindow *sw : MainArea->subWindowList())
            delete sw; // a screen that still refused to close
    if (!MainArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfMain::FormClose()
{
    const int dias = diasDe(glbDiasBackup);
    if (dias != 0 && glbProximoBackup != "0" && !prvSemPerguntas) {
        const QDate proximo = QDate::fromString(glbProximoBackup.trimmed(), "dd/MM/yyyy");
        const QDate hoje = Hoje();
        // an unreadable date counts as "0": no backup is scheduled
        if (proximo.isValid() && hoje >= proximo) {
            // after "Não" the date moves on; after "Sim" only once the backup was made,
            // so a backup not made is offered again at the next close
            bool move = true;
            if (ConfirmaSimNao("Backup agendado para " + glbProximoBackup + ". Deseja realizar a operação?", "YES")) {
                bool feito = false;
                if (prvAbreBackup) {
                    passo([&] { feito = prvAbreBackup(); });
                } else {
                    QVariant realizado;
                    passo([&] {
                        AbreTela("TfBackupRestore", "Backup/Restore Simplificada", 52, QString(), "BackupRealizado",
                                 &realizado);
                    });
                    feito = realizado.toBool();
                }
                move = feito;
            }
            if (move)
                glbProximoBackup = hoje.addDays(dias).toString("dd/MM/yyyy");
        }
    }
    if (glbAliasType == "PARADOX")
        DesconectaUnidadeRede(glbMappedLetter);
    if (QString falha; !GravaConfiguracoes(&falha))
        ExibeMensagem(TTipoMensagem::mtError,
                      "Não foi possível gravar as configurações em " + glbArquivoIni + ": " + falha);
}
