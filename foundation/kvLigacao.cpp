#include "foundation/kvLigacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name without the trailing "/" (which would make lstat() follow a
// link to a folder).
QByteArray semBarra(const QString &nome)
{
    QByteArray n = QFile::encodeName(nome);
    while (n.size() > 1 && n.endsWith('/'))
        n.chop(1);
    return n;
}

} // namespace

bool LigacaoDeOutroUsuario(const QString &arquivo)
{
    struct stat ligacao {};
    return ::lstat(semBarra(arquivo).constData(), &ligacao) == 0 && S_ISLNK(ligacao.st_mode) &&
           ligacao.st_uid != ::geteuid();
}

void RetiraLigacaoDeOutroUsuario(const QString &arquivo)
{
    if (LigacaoDeOutroUsuario(arquivo))
        ::unlink(semBarra(arquivo).constData());
}

QString DestinoDaGravacao(const QString &arquivo)
{
    QString alvo = arquivo;
    // (a loop of links ends as the system ends it)
    for (int i = 0; i < 40 && QFileInfo(alvo).isSymLink() && !LigacaoDeOutroUsuario(alvo); ++i)
        alvo = QFileInfo(alvo).symLinkTarget();
    return alvo;
}

QString PastaDeOutroUsuario(const QString &arquivo)
{
    const QString pasta = QFileInfo(arquivo).absolutePath();
    if (!LigacaoDeOutroUsuario(pasta))
        return QString();
    return QStringLiteral("a pasta %1 é um atalho (link simbólico) criado por outro usuário para %2 (ela foi trocada "
                          "por esse atalho depois que o programa foi aberto, ou foi indicada assim): este usuário não "
                          "grava arquivos através dele, e nada foi gravado. Feche o programa e abra-o novamente; ao "
                          "iniciar, ele diz onde passa a gravar.")
        .arg(QDir::toNativeSeparators(pasta), QDir::toNativeSeparators(QFileInfo(pasta).symLinkTarget()));
}
