#include "components/qxShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

bool AbreNoDesktop(const QString &alvo)
{
    // A path that exists is a local file; anything else is read as an
    // address ("www…", "http://…", "mailto:…").
    const QUrl url = QUrl::fromUserInput(alvo, QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

TAbreComShell &RotinaAtual()
{
    static TAbreComShell rotina = AbreNoDesktop;
    return rotina;
}

} // namespace

bool AbreComShell(const QString &alvo)
{
    return RotinaAtual()(alvo);
}

TAbreComShell DefineAbreComShell(TAbreComShell rotina)
{
    TAbreComShell anterior = RotinaAtual();
    RotinaAtual() = rotina ? std::move(rotina) : TAbreComShell(AbreNoDesktop);
    return anterior;
}
