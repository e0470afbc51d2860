#include "uMain.h"
#include "components/qxStatusBar.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uFormPadrao.h"
#include "foundation/uGlobal.h"
#include "foundation/uPageControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

TfMain *fMain = nullptr;

namespace {
TPassosInicio prvPassos;
std::function<void()> prvAbreBackup;

// Runs one step; an error is shown and the remaining steps are skipped.
bool passo(const std::function<void()> &f)
{
    if (!f)
        return true;
    try {
        f();
        return true;
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

// A whole number of days in a setting; anything else counts as 0.
int diasDe(const QString &texto)
{
    bool ok = false;
    const int d = texto.trimmed().toInt(&ok);
    return ok ? d : 0;
}
} // namespace

void DefinePassosInicio(const TPassosInicio &passos)
{
    prvPassos = passos;
}

void DefineAberturaBackupAgendado(std::function<void()> abre)
{
    prvAbreBackup = std::move(abre);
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
    ToolBar2->addWidget(MainPageControl);
    MainArea = new QMdiArea(this);
    MainArea->setObjectName("MainArea");
    MainArea->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(MainArea);
    StatusBar = new TqxStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    for (int largura : {120, 120, 50})
        StatusBar->Panels()->Add()->SetWidth(largura);
    setStatusBar(StatusBar);

    connect(MainPageControl, &QTabBar::currentChanged, this, &TfMain::MainPageControlChange);
    connect(MainPageControl, &QTabBar::tabCloseRequested, this, &TfMain::MainPageControlClose);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, &TfMain::Ajuda);

    FormCreate();
}

TfMain::~TfMain()
{
    ApagaArquivosPasta(glbPastaTemp, "#tmp#*.bmp");
    if (fMain == this)
        fMain = nullptr;
}

void TfMain::FormCreate()
{
    setWindowState(Qt::WindowMaximized);
    setWindowTitle("Lartavo");
    DefineFormatosBrasileiros();
    LeConfiguracoes();
    CriaPastas();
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
    if (prvPassos.ImportaArquivo) {
        for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
            if (!passo([a] { prvPassos.ImportaArquivo(a); }))
                return;
        if (glbDesabilitarAcesso == "S")
            for (const char *a : {"tab_paises.txt", "tab_capitais.txt", "tab_feriados_fixos.txt"})
                if (!passo([a] { prvPassos.ImportaArquivo(a); }))
                    return;
    }
    passo(prvPassos.AtualizaBaseDados);
}

void TfMain::AjustaPreferencias()
{
    LeConfiguracoes();
    ToolBar1->setVisible(glbProcessingBar == "1");
    StatusBar->setVisible(glbStatusBar == "1");
}

void TfMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    AjustaPreferencias();
    StatusBar->Panels()->GetItem(0)->SetText(" Versão " + glbFileVersion);
    StatusBar->Panels()->GetItem(1)->SetText(glbReleaseDate);
    StatusBar->Panels()->GetItem(2)->SetText(" " + glbProductName + " --- " + glbLegalCopyright);
}

void TfMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    glbAlturaAreaTrabalho = MainArea->viewport()->height();
    glbLarguraAreaTrabalho = MainArea->viewport()->width();
    glbLarguraCliente = width();
    glbTopoAreaTrabalho = ToolBar1->height() + ToolBar2->height() + 44;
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

void TfMain::Ajuda()
{
    const QString manual = glbPastaAjuda + "Kelvaran.pdf";
    const QString chm = glbPastaAjuda + "Kelvaran.chm";
    if (QFileInfo::exists(manual))
        ExecutaArquivo(this, manual);
    else if (QFileInfo::exists(chm))
        ExecutaArquivo(this, chm);
    else
        ShowMessage("Arquivo não encontrado!");
}

void TfMain::AdicionaAba(TfFormPadrao *tela, int imagem, const QString &dica)
{
    Q_UNUSED(imagem);
    if (MainPageControl->IndexOfPage(tela->objectName()) < 0)
        MainPageControl->AddPage(tela->objectName(), tela->windowTitle(), tela->windowIcon(), dica);
    tela->PageControl = MainPageControl;
}

void TfMain::MostraTela(TfFormPadrao *tela, int imagem)
{
    setUpdatesEnabled(false);
    try {
        QMdiSubWindow *sw = tela->SubWindow();
        if (!sw) {
            sw = MainArea->addSubWindow(tela);
            sw->setAttribute(Qt::WA_DeleteOnClose);
            sw->setWindowTitle(tela->windowTitle());
        }
        AdicionaAba(tela, imagem, QString());
        sw->show();
        tela->show();
        MainArea->setActiveSubWindow(sw);
    } catch (...) {
        setUpdatesEnabled(true);
        throw;
    }
    setUpdatesEnabled(true);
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

void TfMain::MainPageControlClose(int indice)
{
    if (TfFormPadrao *t = TelaDaAba(MainPageControl->PageName(indice)))
        t->Fechar();
}

void TfMain::FechaTelas()
{
    MainArea->closeAllSubWindows();
}

void TfMain::closeEvent(QCloseEvent *event)
{
    FechaTelas();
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
    if (dias != 0 && glbProximoBackup != "0") {
        const QDate proximo = QDate::fromString(glbProximoBackup.trimmed(), "dd/MM/yyyy");
        const QDate hoje = Hoje();
        // an unreadable date counts as "0": no backup is scheduled
        if (proximo.isValid() && hoje >= proximo) {
            if (ConfirmaSimNao("Backup agendado para " + glbProximoBackup + ". Deseja realizar a operação?", "YES") &&
                prvAbreBackup)
                passo(prvAbreBackup);
            glbProximoBackup = hoje.addDays(dias).toString("dd/MM/yyyy");
        }
    }
    if (glbAliasType == "PARADOX")
        DesconectaUnidadeRede(glbMappedLetter);
    if (!GravaConfiguracoes())
        ExibeMensagem(TTipoMensagem::mtError, "Não foi possível gravar as configurações em " + glbArquivoIni + "!");
}
