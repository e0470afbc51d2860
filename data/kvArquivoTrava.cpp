#include "data/kvArquivoTrava.h"

#include "foundation/kvLigacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString nativo(const QString &nome)
{
    return QDir::toNativeSeparators(nome);
}

// "um atalho (link simbólico) criado por outro usuário para X", or, for one
// of this user's, "um atalho (link simbólico) para X".
QString atalho(const QString &nome)
{
    return QStringLiteral("um atalho (link simbólico) %1para %2")
        .arg(LigacaoDeOutroUsuario(nome) ? QStringLiteral("criado por outro usuário ") : QString(),
             nativo(QFileInfo(nome).symLinkTarget()));
}
} // namespace

QString TArquivoTrava::Recusa(const QString &nome, const QString &depois) const
{
    const QString nativo = ::nativo(nome);
    switch (Situacao) {
    case Ligacao:
        return QStringLiteral("o arquivo de controle %1 é %2. Por segurança, o programa não segue atalhos na pasta "
                              "da base de dados, onde outros usuários também gravam. Remova esse atalho, ou peça "
                              "ao administrador do computador que o remova, e %3.")
            .arg(nativo, atalho(nome), depois);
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
            // made here, with the mode the umask gives every file of the
            // program: the users who share the database (its group, a
            // umask of 002) share it as they share the database
            r.Criado = r.Gravavel = true;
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

namespace {

// The files the engine keeps beside a database while it writes, and what
// each is, as a user reads it.
struct TCompanheiro
{
    const char *Sufixo, *Papel;
};
constexpr TCompanheiro COMPANHEIROS[] = {
    {"-journal", "o registro das gravações em andamento"},
    {"-wal", "o registro das gravações em andamento"},
    {"-shm", "o índice do registro das gravações"},
};

// What stands under `nome` (lstat); false when nothing does.
bool estado(const QString &nome, struct stat &st)
{
    return ::lstat(QFile::encodeName(nome).constData(), &st) == 0;
}

QString naoArquivo(const QString &nome, const struct stat &st, const QString &depois)
{
    return QStringLiteral("há %1 com o nome %2, onde deveria estar um arquivo. Remova-%3 ou renomeie-%3 e %4.")
        .arg(S_ISDIR(st.st_mode) ? QStringLiteral("uma pasta") : QStringLiteral("algo que não é um arquivo comum"),
             nativo(nome), S_ISDIR(st.st_mode) ? QStringLiteral("a") : QStringLiteral("o"), depois);
}

// The refusal of another user's link where the database (or its folder)
// should stand: what it is, where it leads, why, and what to do.
QString recusaAtalho(const QString &oQue, const QString &nome, const QString &coloque, const QString &depois)
{
    return QStringLiteral("%1 %2 é %3. Por segurança, o programa não abre uma base de dados através de um atalho "
                          "criado por outro usuário: ela pode ser a de outra pessoa, e o que for processado seria "
                          "lido dela e gravado nela. Remova esse atalho (ou peça ao administrador do computador que "
                          "o remova), %4 e %5.")
        .arg(oQue, nativo(nome), atalho(nome), coloque, depois);
}

} // namespace

QString ArquivoRealBanco(const QString &arquivo)
{
    return DestinoDaGravacao(arquivo);
}

QString RecusaArquivosBanco(const QString &arquivo, const QString &depois)
{
    // its folder (the one the settings name, or the program's Database)
    if (const QString pasta = QFileInfo(arquivo).absolutePath(); LigacaoDeOutroUsuario(pasta))
        return recusaAtalho(QStringLiteral("a pasta da base de dados"), pasta,
                            QStringLiteral("coloque no lugar dele a pasta da base de dados"), depois);
    // every folder on the way to it: another user's link above the folder
    // ("<shared folder>/x/Database/", x leading to a folder of this user's)
    // chooses the database as a link on the folder itself would
    const auto noCaminho = [&arquivo, &depois](const QString &ligacao) {
        return recusaAtalho(QStringLiteral("no caminho da base de dados %1, a pasta").arg(nativo(arquivo)), ligacao,
                            QStringLiteral("coloque no lugar dele a pasta que ele substitui (ou indique em "
                                           "Ferramentas › Arquivo de Configuração uma pasta da base de dados "
                                           "sem atalhos de outro usuário no caminho)"),
                            depois);
    };
    if (const QString ligacao = LigacaoDeOutroUsuarioNoCaminho(QFileInfo(arquivo).absolutePath());
        !ligacao.isEmpty())
        return noCaminho(ligacao);
    // the file itself, through the links this user made
    QString nome = arquivo;
    struct stat st = {};
    for (int i = 0; i < 40 && estado(nome, st) && S_ISLNK(st.st_mode); ++i) {
        const QString alvo = QFileInfo(nome).symLinkTarget();
        if (st.st_uid != ::geteuid())
            return recusaAtalho(QStringLiteral("o arquivo"), nome,
                                QStringLiteral("coloque nessa pasta o arquivo da base de dados"), depois);
        if (!QFileInfo::exists(alvo) && !QFileInfo(alvo).isSymLink())
            return QStringLiteral("o arquivo %1 é um atalho (link simbólico) para %2, que não foi encontrado (uma "
                                  "pasta de rede não conectada, por exemplo). Conecte essa pasta, ou corrija o "
                                  "atalho, e %3.")
                .arg(nativo(nome), nativo(alvo), depois);
        nome = alvo;
    }
    // the way the links of this user's lead to
    if (const QString ligacao = LigacaoDeOutroUsuarioNoCaminho(arquivo); !ligacao.isEmpty())
        return noCaminho(ligacao);
    if (estado(nome, st) && !S_ISREG(st.st_mode))
        return naoArquivo(nome, st, depois);
    // the engine's files beside the file it opens
    for (const TCompanheiro &c : COMPANHEIROS) {
        const QString companheiro = nome + QLatin1String(c.Sufixo);
        if (!estado(companheiro, st))
            continue;
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("o arquivo %1, %2 da base de dados %3, é %4. O programa não segue atalhos nesse "
                                  "lugar (a base de dados seria gravada através dele), nem os apaga. Remova esse "
                                  "atalho, ou peça ao administrador do computador que o remova, e %5.")
                .arg(nativo(companheiro), QString::fromUtf8(c.Papel), nativo(nome), atalho(companheiro), depois);
        if (!S_ISREG(st.st_mode))
            return naoArquivo(companheiro, st, depois);
    }
    return QString();
}

bool CriaArquivoBanco(const QString &arquivo)
{
    // (no link followed: a name another user put there since is refused by
    // the open that follows)
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_WRONLY | O_CREAT | O_EXCL | ABERTURA, 0666);
    if (fd < 0)
        return errno == EEXIST;
    ::close(fd);
    return true;
}
