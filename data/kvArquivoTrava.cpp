#include "data/kvArquivoTrava.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// No link followed at the name; a FIFO under it does not hold the open up;
// no terminal becomes the program's.
constexpr int ABERTURA = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

bool semPermissao(int erro)
{
    return erro == EACCES || erro == EPERM || erro == EROFS;
}
} // namespace

QString TArquivoTrava::Recusa(const QString &nome, const QString &depois) const
{
    const QString nativo = QDir::toNativeSeparators(nome);
    switch (Situacao) {
    case Ligacao:
        return QStringLiteral("o arquivo de controle %1 é um atalho (link simbólico) para outro arquivo. Por "
                              "segurança, o programa não segue atalhos na pasta da base de dados, onde outros "
                              "usuários também gravam. Remova esse atalho, ou peça ao administrador do computador "
                              "que o remova, e %2.")
            .arg(nativo, depois);
    case OutrosNomes:
        return QStringLiteral("o arquivo de controle %1 tem mais de um nome no disco (um link físico para outro "
                              "arquivo). Por segurança, o programa não o usa. Remova esse nome da pasta da base de "
                              "dados (o outro arquivo não é afetado), ou peça ao administrador do computador que o "
                              "remova, e %2.")
            .arg(nativo, depois);
    case Pasta:
        return QStringLiteral("há uma pasta com o nome do arquivo de controle %1. Remova ou renomeie essa pasta e %2.")
            .arg(nativo, depois);
    case NaoArquivo:
        return QStringLiteral("o arquivo de controle %1 não é um arquivo comum. Remova-o, ou peça ao administrador "
                              "do computador que o remova, e %2.")
            .arg(nativo, depois);
    case Aberto:
    case Falha:
        break;
    }
    return QString();
}

TArquivoTrava AbreArquivoTrava(const QString &nome, bool leituraBasta)
{
    TArquivoTrava r;
    const QByteArray caminho = QFile::encodeName(nome);
    int fd = -1;
    // a file removed between the two opens is made again; one the creator
    // has not yet opened to every user gets a moment
    for (int tentativa = 0; fd < 0 && tentativa < 5; ++tentativa) {
        fd = ::open(caminho.constData(), O_RDWR | O_CREAT | O_EXCL | ABERTURA, 0666);
        if (fd >= 0) {
            // made here: writable by every user of the folder, whatever the umask
            r.Criado = r.Gravavel = true;
            ::fchmod(fd, 0666);
            break;
        }
        if (errno != EEXIST) {
            r.Erro = errno;
            return r;
        }
        fd = ::open(caminho.constData(), O_RDWR | ABERTURA);
        if (fd >= 0) {
            r.Gravavel = true;
            break;
        }
        r.Erro = errno;
        if (r.Erro == ENOENT)
            continue;
        if (semPermissao(r.Erro) && tentativa < 2) {
            QThread::msleep(10);
            continue;
        }
        if (semPermissao(r.Erro) && leituraBasta) {
            fd = ::open(caminho.constData(), O_RDONLY | ABERTURA);
            if (fd < 0 && errno == ENOENT)
                continue;
            if (fd < 0)
                r.Erro = errno;
        }
        break;
    }
    if (fd < 0) {
        struct stat st = {};
        if (r.Erro == ELOOP && ::lstat(caminho.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            r.Situacao = TArquivoTrava::Ligacao;
        else if (r.Erro == EISDIR)
            r.Situacao = TArquivoTrava::Pasta;
        return r;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        r.Erro = errno;
        r.Situacao = TArquivoTrava::Falha;
    } else if (S_ISDIR(st.st_mode)) {
        r.Situacao = TArquivoTrava::Pasta;
    } else if (!S_ISREG(st.st_mode)) {
        r.Situacao = TArquivoTrava::NaoArquivo;
    } else if (st.st_nlink != 1) {
        r.Situacao = TArquivoTrava::OutrosNomes;
    } else {
        r.Situacao = TArquivoTrava::Aberto;
        r.Descritor = fd;
        return r;
    }
    ::close(fd);
    r.Gravavel = r.Criado = false;
    return r;
}
