#include "uKelvaran.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QMainWindow>

int ExecutaKelvaran(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvaran");
    CriaPastas();
    LeConfiguracoes();
    QMainWindow w;
    w.setWindowTitle("Kelvaran");
    w.showMaximized();
    const int r = app.exec();
    GravaConfiguracoes();
    return r;
}
