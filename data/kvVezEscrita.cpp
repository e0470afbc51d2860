#include "data/kvVezEscrita.h"

#include "data/kvArquivoTrava.h"
#include "data/udmKelvaran.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int esperaOcupadoMs = 15000;

// A lock on the file's first byte: shared while a copy waits (and, on the
// file of TUsoBanco, while a copy uses the database).
bool travaByte(int arquivo, short tipo, int comando, struct flock *saida = nullptr)
{
    struct flock f = {};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 1;
    const int r = fcntl(arquivo, comando, &f);
    if (saida)
        *saida = f;
    return r == 0;
}

} // namespace

void DefineEsperaBancoOcupado(int ms)
{
    esperaOcupadoMs = ms;
}

int EsperaBancoOcupado()
{
    return esperaOcupadoMs;
}

TVezEscrita::TVezEscrita(const QString &arquivoBanco) : prvNome(arquivoBanco + QStringLiteral("-espera")) {}

TVezEscrita::~TVezEscrita()
{
    if (prvArquivo >= 0)
        ::close(prvArquivo);
}

bool TVezEscrita::Abre()
{
    // (made with the umask's mode; the shared lock and the look for one
    // need reading only)
    if (prvArquivo < 0)
        prvArquivo = AbreArquivoTrava(prvNome, true).Descritor;
    return prvArquivo >= 0;
}

QString TVezEscrita::Recusa()
{
    struct stat st = {};
    if (prvArquivo >= 0 || ::lstat(QFile::encodeName(prvNome).constData(), &st) != 0)
        return QString(); // nobody ever waited: the file is made when one does
    const TArquivoTrava trava = AbreArquivoTrava(prvNome, true);
    prvArquivo = trava.Descritor;
    return trava.Recusa(prvNome, QStringLiteral("abra o programa novamente"));
}

void TVezEscrita::Espera()
{
    // open-file-description locks: another connection of this same process
    // sees them too; a folder that cannot hold the file only loses the turns
    if (!prvEsperando && Abre())
        prvEsperando = travaByte(prvArquivo, F_RDLCK, F_OFD_SETLK);
}

void TVezEscrita::Obteve()
{
    if (prvEsperando) {
        travaByte(prvArquivo, F_UNLCK, F_OFD_SETLK);
        prvEsperando = false;
    }
}

bool TVezEscrita::OutroEspera() const
{
    if (prvArquivo < 0 && !QFile::exists(prvNome))
        return false; // nobody ever waited
    if (!const_cast<TVezEscrita *>(this)->Abre())
        return false;
    struct flock f = {};
    return travaByte(prvArquivo, F_WRLCK, F_OFD_GETLK, &f) && f.l_type != F_UNLCK;
}

void TVezEscrita::CedeVez(int limiteMs) const
{
    if (!OutroEspera())
        return;
    QElapsedTimer espera;
    espera.start();
    while (espera.elapsed() < limiteMs && OutroEspera())
        QThread::usleep(500);
}

QString ArquivoUsoBanco(const QString &arquivoBanco)
{
    return arquivoBanco + QStringLiteral("-uso");
}

TUsoBanco::TUsoBanco(const QString &arquivoBanco) : prvBanco(arquivoBanco), prvNome(ArquivoUsoBanco(arquivoBanco))
{
    // (made with the umask's mode; a file another user made, readable
    // only, is enough for the shared lock)
    const TArquivoTrava trava = AbreArquivoTrava(prvNome, true);
    prvArquivo = trava.Descritor;
    prvGravavel = trava.Gravavel;
    if (trava.Recusado())
        prvRecusa = trava.Recusa(prvNome, QStringLiteral("abra o programa novamente"));
}

TUsoBanco::~TUsoBanco()
{
    if (prvArquivo >= 0)
        ::close(prvArquivo);
}

bool TUsoBanco::Compartilha(int esperaMs)
{
    if (prvArquivo < 0)
        return true;
    QElapsedTimer espera;
    espera.start();
    // open-file-description locks: a lock already held is converted in place
    while (!travaByte(prvArquivo, F_RDLCK, F_OFD_SETLK)) {
        if (errno != EAGAIN && errno != EACCES)
            return true; // a file system without locks: nothing to check
        if (espera.elapsed() >= esperaMs)
            return false;
        QThread::msleep(50);
    }
    prvCompartilhado = true;
    prvExclusivo = false;
    return true;
}

bool TUsoBanco::Exclusivo()
{
    if (prvArquivo < 0)
        return true;
    if (prvGravavel) {
        if (travaByte(prvArquivo, F_WRLCK, F_OFD_SETLK)) {
            prvExclusivo = true;
            return true;
        }
        return errno != EAGAIN && errno != EACCES;
    }
    // an exclusive lock needs the file open for writing: without it, only
    // whether another copy holds the file is known
    struct flock f = {};
    return !travaByte(prvArquivo, F_WRLCK, F_OFD_GETLK, &f) || f.l_type == F_UNLCK;
}
