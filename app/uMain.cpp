#include "uMain.h"
#include "foundation/uGlobal.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

TfMain *fMain = nullptr;

void DefineFormatosBrasileiros()
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(br);
}

TfMain::TfMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("fMain");
    MainArea = new QMdiArea(this);
    MainArea->setObjectName("MainArea");
    setCentralWidget(MainArea);
    statusBar()->setObjectName("StatusBar");
    FormCreate();
}

void TfMain::FormCreate()
{
    setWindowState(Qt::WindowMaximized);
    setWindowTitle("Lartavo");
    DefineFormatosBrasileiros();
    LeConfiguracoes();
    CriaPastas();
    glbContextoAjuda = 10;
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
    GravaConfiguracoes();
    event->accept();
}
