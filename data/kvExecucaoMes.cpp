#include "data/kvExecucaoMes.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TExecucaoMes::TExecucaoMes(const QString &arquivoBanco, int tipo, int ano, int mes)
    : prvByte(off_t((qint64(tipo) * 10000 + qBound(0, ano, 9999)) * 13 + qBound(0, mes, 12)))
{
    if (!arquivoBanco.isEmpty())
        prvArquivo = ::open(QFile::encodeName(arquivoBanco + QStringLiteral("-execucao")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

TExecucaoMes::~TExecucaoMes()
{
    if (prvArquivo >= 0)
        ::close(prvArquivo);
}

bool TExecucaoMes::Obtem()
{
    if (prvArquivo < 0)
        return true;
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = prvByte;
    f.l_len = 1;
    // open-file-description locks: another run of this same process is seen too
    if (fcntl(prvArquivo, F_OFD_SETLK, &f) == 0)
        return true;
    return errno != EAGAIN && errno != EACCES; // a file system without locks: nothing to check
}
