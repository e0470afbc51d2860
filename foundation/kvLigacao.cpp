#include "foundation/kvLigacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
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

QString LigacaoDeOutroUsuarioNoCaminho(const QString &caminho)
{
    // the components still to look at, first first; a link followed puts the
    // components of where it leads in front of the rest
    QStringList falta = QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(caminho))
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString feito; // the way so far, with no link in it
    // (a loop of links ends as the system ends it)
    for (int ligacoes = 0; !falta.isEmpty() && ligacoes < 40;) {
        const QString parte = falta.takeFirst();
        if (parte == QLatin1String("."))
            continue;
        if (parte == QLatin1String("..")) {
            feito = QFileInfo(feito.isEmpty() ? QStringLiteral("/") : feito).path();
            if (feito == QLatin1String("/"))
                feito.clear();
            continue;
        }
        const QString nome = feito + QLatin1Char('/') + parte;
        struct stat st {};
        if (::lstat(QFile::encodeName(nome).constData(), &st) != 0)
            return QString(); // nothing there yet: no link on the rest of the way
        if (!S_ISLNK(st.st_mode)) {
            feito = nome;
            continue;
        }
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            return nome;
        ++ligacoes;
        char alvo[4096];
        const ssize_t n = ::readlink(QFile::encodeName(nome).constData(), alvo, sizeof alvo - 1);
        if (n <= 0)
            return QString();
        const QString destino = QFile::decodeName(QByteArray(alvo, int(n)));
        // a relative link leads from the folder it stands in
        falta = destino.split(QLatin1Char('/'), Qt::SkipEmptyParts) + falta;
        if (destino.startsWith(QLatin1Char('/')))
            feito.clear();
    }
    return QString();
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

namespace {

QString grupoDe(gid_t gid)
{
    if (const group *g = ::getgrgid(gid); g && g->gr_name)
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(gid);
}

// Who other than this user and root may write `st`: "pelo usuário U" (its
// owner), "pelos usuários do grupo G", "por todos os usuários"; empty when
// nobody.
QString quemGrava(const struct stat &st)
{
    if (st.st_uid != ::geteuid() && st.st_uid != 0) {
        const passwd *p = ::getpwuid(st.st_uid);
        return QStringLiteral("pelo usuário %1, a quem pertence")
            .arg(p && p->pw_name ? QString::fromLocal8Bit(p->pw_name) : QString::number(st.st_uid));
    }
    if (st.st_mode & S_IWOTH)
        return QStringLiteral("por todos os usuários do computador");
    if (st.st_mode & S_IWGRP)
        return QStringLiteral("pelos usuários do grupo %1").arg(grupoDe(st.st_gid));
    return QString();
}

} // namespace

QString AlteravelPorOutros(const QString &arquivo, const QString &instalacao)
{
    const QString nome = QDir::cleanPath(QFileInfo(arquivo).absoluteFilePath());
    const QString raiz = QDir::cleanPath(QFileInfo(instalacao.isEmpty() ? arquivo : instalacao).absoluteFilePath());
    const QString nativo = QDir::toNativeSeparators(nome);
    if (const QString ligacao = LigacaoDeOutroUsuarioNoCaminho(nome); !ligacao.isEmpty())
        return QStringLiteral("o arquivo %1 passa pelo atalho (link simbólico) %2, criado por outro usuário")
            .arg(nativo, QDir::toNativeSeparators(ligacao));
    struct stat st {};
    if (::stat(QFile::encodeName(nome).constData(), &st) != 0)
        return QString(); // nothing there: whoever uses it says so
    if (const QString quem = quemGrava(st); !quem.isEmpty())
        return QStringLiteral("%1 %2 pode ser alterad%3 %4")
            .arg(S_ISDIR(st.st_mode) ? QStringLiteral("a pasta") : QStringLiteral("o arquivo"), nativo,
                 S_ISDIR(st.st_mode) ? QStringLiteral("a") : QStringLiteral("o"), quem);
    // the folders it stands in, up to the installation folder (its own
    // folder alone when it lies elsewhere; none for the installation folder
    // itself, whose place is the administrator's choice)
    if (nome == raiz)
        return QString();
    const bool naInstalacao = nome.startsWith(raiz + QLatin1Char('/'));
    for (QString pasta = QFileInfo(nome).path();; pasta = QFileInfo(pasta).path()) {
        if (::stat(QFile::encodeName(pasta).constData(), &st) == 0)
            if (const QString quem = quemGrava(st); !quem.isEmpty() && !(st.st_mode & S_ISVTX))
                return QStringLiteral("a pasta %1, onde fica o arquivo %2, pode ser alterada %3 (qualquer um deles "
                                      "pode pôr outro arquivo no lugar dele)")
                    .arg(QDir::toNativeSeparators(pasta), nativo, quem);
        if (!naInstalacao || pasta == raiz || pasta.size() <= 1)
            break;
    }
    return QString();
}
