// The self-extractor: lists and restores the backup appended to its own file.
#include "extractor/uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelnor Auto-extrator"));
    zelnor::TfMain janela;
    janela.show();
    return app.exec();
}
