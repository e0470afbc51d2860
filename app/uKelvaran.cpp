#include "uKelvaran.h"
#include "uMain.h"
#include "uSplash.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "foundation/uTranslateVCL.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <exception>

namespace {
// Creates one of the long-lived objects; an error is shown and start-up goes on.
template <typename F> void cria(F &&f)
{
    try {
        f();
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromLocal8Bit(e.what()));
    }
}
} // namespace

int ExecutaKelvaran(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstalaTraducaoDialogos();
    QApplication::setApplicationName("Kelvaran");

    auto *splash = new TfSplash;
    splash->show();
    splash->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    cria([] { fdmRave = new TfdmRave(qApp); });
    cria([] { fMain = new TfMain; });

    splash->hide();
    splash->FormHide();
    delete splash;

    if (!fMain)
        return 1;
    fMain->show();
    const int r = QApplication::exec();
    delete fMain;
    fMain = nullptr;
    return r;
}
