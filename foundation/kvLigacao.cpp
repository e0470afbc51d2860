#include "foundation/kvLigacao.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool LigacaoDeOutroUsuario(const QString &arquivo)
{
    struct stat ligacao {};
    return ::lstat(QFile::encodeName(arquivo).constData(), &ligacao) == 0 && S_ISLNK(ligacao.st_mode) &&
           ligacao.st_uid != ::geteuid();
}

void RetiraLigacaoDeOutroUsuario(const QString &arquivo)
{
    if (LigacaoDeOutroUsuario(arquivo))
        ::unlink(QFile::encodeName(arquivo).constData());
}
