#include "udmRave.h"
#include "foundation/uGlobal.h"

TfdmRave *fdmRave = nullptr;

TfdmRave::TfdmRave(QObject *owner) : QObject(owner)
{
    setObjectName("fdmRave");
    LeConfiguracoes();
    ProjectFile = glbPastaAplicacao + "Kelvaran.rav";
}
