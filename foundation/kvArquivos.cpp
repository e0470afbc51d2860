#include "kvArquivos.h"
#include "kvExcecao.h"
#include "kvIni.h"
#include "kvLigacao.h"
#include "uGlobal.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QListWidget>
#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

void LeIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao,
           QString &valor)
{
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty())
        return;
    valor.clear();
    TIniFile ini(arquivo);
    valor = ini.ReadString(secao, chave, padrao);
}

bool GravaIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor)
{
    if (secao.trimmed().isEmpty() || chave.trimmed().isEmpty())
        return true;
    TIniFile ini(arquivo);
    ini.WriteString(secao, chave, valor);
    return ini.UpdateFile();
}

namespace {

QString canonica(const QString &caminho)
{
    QFileInfo fi(caminho);
    const QString c = fi.canonicalFilePath();
    if (!c.isEmpty())
        return c;
    // not existing: resolve its folder
    const QString pasta = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return pasta.isEmpty() ? QString() : pasta + '/' + fi.fileName();
}

bool dentro(const QString &alvo, const QString &pasta)
{
    // a folder of the program another user replaced by a link leads to a
    // folder of someone's (this user's own, perhaps): none of the program's
    if (pasta.trimmed().isEmpty() || LigacaoDeOutroUsuario(pasta))
        return false;
    const QString p = QFileInfo(pasta).canonicalFilePath();
    if (p.isEmpty() || alvo.isEmpty())
        return false;
    return alvo.startsWith(p + '/');
}

bool temMascara(const QString &nome)
{
    return nome.contains('*') || nome.contains('?');
}

// Deletes from the folder `pasta` the files `nome` names (one name as it
// stands, or the names the mask `nome` matches when `mascara`; hidden files
// are left), when the folder is one of the program's and no link another
// user made. Only regular files this user owns, directly inside the real
// folder, go: each is judged and deleted in the folder opened once, so a
// name never leads elsewhere (a link is no regular file, and is left with
// what it points to). False when the folder is refused or a file matched
// could not be deleted, or is no such file.
bool apagaDaPasta(const QString &pasta, const QString &nome, bool mascara)
{
    if (LigacaoDeOutroUsuario(pasta) || !DentroPastasPrograma(IncluiBarra(pasta) + QLatin1Char('x')))
        return false;
    // a link this user made to a folder: the folder it points to
    const QFileInfo fi(RemoveBarra(pasta));
    const QString real = fi.isSymLink() ? fi.canonicalFilePath() : fi.absoluteFilePath();
    if (real.isEmpty())
        return false;
    const int dir = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (dir < 0)
        return false;
    QStringList nomes;
    if (!mascara) {
        nomes << nome;
    } else {
        const QString m = nome == QLatin1String("*.*") ? QStringLiteral("*") : nome;
        nomes = QDir(real).entryList({m}, QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    }
    bool ok = true;
    for (const QString &n : std::as_const(nomes)) {
        const QByteArray b = QFile::encodeName(n);
        struct stat st {};
        if (::fstatat(dir, b.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // a single name that is not there is deleted already
            if (errno != ENOENT)
                ok = false;
            continue;
        }
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || ::unlinkat(dir, b.constData(), 0) != 0)
            ok = false;
    }
    ::close(dir);
    return ok;
}

} // namespace

bool DentroPastasPrograma(const QString &caminho)
{
    const QString alvo = canonica(caminho);
    for (const QString &p : {glbPastaAplicacao, glbPastaBaseDados, glbPastaBackup, glbPastaAjuda, glbPastaPerfis,
                             glbPastaRelatorios, glbPastaTemp, glbPastaDocumentos})
        if (dentro(alvo, p))
            return true;
    return false;
}

bool ApagaArquivo(const QString &nome)
{
    const QFileInfo fi(nome);
    if (nome.trimmed().isEmpty() || fi.fileName().isEmpty())
        return false;
    // (the folder as written: a name with ".." leads to no other folder
    // than the one it names)
    return apagaDaPasta(QDir::cleanPath(fi.absolutePath()), fi.fileName(), temMascara(fi.fileName()));
}

namespace {

// The desktop's trash folder for the files of this user ("Trash" in the
// data folder), when it can take a file: the data folder must exist, so a
// missing one never makes the trash folders somewhere else (Qt then puts
// "files" and "info" in the current folder).
QString lixeiraUsavel()
{
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dados.isEmpty() || !QDir::isAbsolutePath(dados))
        return QString();
    const QFileInfo pasta(dados);
    if (!pasta.isDir())
        return QString();
    const QFileInfo lixeira(dados + QStringLiteral("/Trash"));
    if (lixeira.exists())
        return lixeira.isDir() && lixeira.isWritable() ? lixeira.absoluteFilePath() : QString();
    return pasta.isWritable() ? lixeira.absoluteFilePath() : QString();
}

} // namespace

bool EnviaLixeira(const QString &nome, QString *motivo)
{
    auto falha = [motivo](const QString &texto) {
        if (motivo)
            *motivo = texto;
        return false;
    };
    const QFileInfo fi(nome);
    if (nome.trimmed().isEmpty() || fi.fileName().isEmpty() || !fi.isFile())
        return falha(QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(fi.fileName()));
    if (lixeiraUsavel().isEmpty())
        return falha(QStringLiteral("A lixeira não está disponível neste computador (pasta de dados do usuário "
                                    "inexistente ou sem permissão de gravação). O arquivo \"%1\" foi mantido.")
                         .arg(fi.fileName()));
    if (!QFile::moveToTrash(fi.absoluteFilePath()) || QFileInfo::exists(fi.absoluteFilePath()))
        return falha(QStringLiteral("Não foi possível enviar o arquivo \"%1\" para a lixeira.").arg(fi.fileName()));
    return true;
}

bool ApagaArquivosPasta(const QString &pasta, const QString &mascara)
{
    const QString p = pasta.trimmed();
    if (p.length() < 4 || mascara.trimmed().isEmpty() || !QFileInfo(p).isDir())
        return false;
    return apagaDaPasta(p, mascara.trimmed(), true);
}

qint64 TamanhoArquivo(const QString &nome, bool emBytes, bool limite)
{
    QFileInfo fi(nome);
    if (!fi.exists() || !fi.isFile())
        return -1;
    qint64 tamanho = fi.size();
    if (tamanho > 2147483647 && limite)
        tamanho = 2147483647;
    if (!emBytes)
        tamanho = tamanho / 1024 + (tamanho % 1024 > 0 ? 1 : 0);
    return tamanho;
}

bool ListaArquivos(const QString &pasta, const QString &mascara, QListWidget *lista, bool caminhoCompleto)
{
    return ListaArquivos(pasta, QStringList{mascara}, lista, caminhoCompleto);
}

bool ListaArquivos(const QString &pasta, const QStringList &mascaras, QListWidget *lista, bool caminhoCompleto)
{
    const QString p = pasta.trimmed().isEmpty() ? glbPastaAplicacao : pasta;
    QStringList filtros;
    for (const QString &mascara : mascaras) {
        const QString m = mascara.trimmed().isEmpty() ? QStringLiteral("*") : mascara.trimmed();
        filtros << (m == "*.*" ? QStringLiteral("*") : m);
    }
    QDir d(p);
    const auto arquivos = d.entryInfoList(filtros, QDir::Files, QDir::Name);
    for (const QFileInfo &f : arquivos)
        lista->addItem(caminhoCompleto ? f.absoluteFilePath() : f.fileName());
    return lista->count() > 0;
}

QString IncluiBarra(const QString &caminho)
{
    const QString c = caminho.trimmed();
    if (c.isEmpty() || c.endsWith('/') || c.endsWith('\\'))
        return c;
    return c + '/';
}

QString NomeArquivoSeguro(const QString &texto)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    QString r;
    for (const QChar ch : texto) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
            continue;
        if (ch == QLatin1Char('.') && r.endsWith(QLatin1Char('.')))
            continue;
        r += proibidos.contains(ch) ? QLatin1Char('_') : ch;
    }
    return r.trimmed().left(LIMITE_NOME_ARQUIVO).trimmed();
}

QString RemoveBarra(const QString &caminho)
{
    QString c = caminho.trimmed();
    if (c.endsWith('/') || c.endsWith('\\'))
        c.chop(1);
    return c;
}

QString SeparaRejeitado(const QString &caminho)
{
    const QFileInfo info(caminho);
    for (int n = 1; n <= 999; ++n) {
        const QString nome =
            info.fileName() + QStringLiteral(".rejeitado") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QString destino = info.dir().filePath(nome);
        // (a name taken, even by a dangling link, is passed over: never replaced)
        if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
            continue;
        return QFile::rename(caminho, destino) ? nome : QString();
    }
    return QString();
}

QString PastaTemporaria()
{
    return IncluiBarra(QDir::tempPath()).left(255);
}

bool ColocaNoLugar(const QString &temporario, const QString &destino)
{
    // (a link this user made: the file it points to, as every writer does)
    const QByteArray de = QFile::encodeName(temporario), para = QFile::encodeName(DestinoDaGravacao(destino));
    mode_t modo = 0;
    struct stat antigo {};
    if (::lstat(para.constData(), &antigo) == 0 && S_ISREG(antigo.st_mode)) {
        modo = antigo.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    // rename() replaces an older file in one step, so it is never left half
    // written or missing
    if (::chmod(de.constData(), modo) != 0 || std::rename(de.constData(), para.constData()) != 0) {
        QFile::remove(temporario);
        return false;
    }
    return true;
}

QString EspacoLivre(const QString &pasta)
{
    const QStorageInfo disco(pasta);
    if (!disco.isValid() || !disco.isReady())
        return QString();
    const qint64 b = std::max<qint64>(disco.bytesAvailable(), 0);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (b < 1024)
        return QStringLiteral("%1 bytes").arg(b);
    if (b < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(b / 1024);
    if (b < qint64(1024) * 1024 * 1024)
        return br.toString(double(b) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
    return br.toString(double(b) / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

QString DescreveFalhaGravacao(const QString &arquivo, int erro)
{
    const QString caminho = QFileInfo(arquivo).absolutePath();
    const QString pasta = QDir::toNativeSeparators(caminho);
    switch (erro) {
    case ENOSPC:
    case EDQUOT: {
        const QString livre = EspacoLivre(caminho);
        return QStringLiteral("não há espaço livre no disco da pasta %1%2. Libere espaço nesse disco e tente "
                              "novamente.")
            .arg(pasta, livre.isEmpty() ? QString() : QStringLiteral(" (espaço livre nesse disco: %1)").arg(livre));
    }
    case EACCES:
    case EPERM:
        return QStringLiteral("este usuário não tem permissão de gravação na pasta %1. Peça a quem administra o "
                              "computador permissão de gravação nessa pasta e tente novamente.")
            .arg(pasta);
    case EROFS:
        return QStringLiteral("a pasta %1 está num disco somente para leitura.").arg(pasta);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta %1 não existe.").arg(pasta);
    case EISDIR:
        return QStringLiteral("há uma pasta com o nome do arquivo em %1.").arg(pasta);
    default:
        return QStringLiteral("o sistema respondeu \"%1\" ao gravá-lo na pasta %2.")
            .arg(QString::fromLocal8Bit(std::strerror(erro)), pasta);
    }
}

namespace {

// The bytes and the permissions of a file being written: 0 or the errno of
// the first failure.
int EscreveTudo(int fd, const QByteArray &dados, const struct stat *substituido)
{
    for (qsizetype feito = 0; feito < dados.size();) {
        const ssize_t n = ::write(fd, dados.constData() + feito, size_t(dados.size() - feito));
        if (n > 0)
            feito += n;
        else if (n == 0)
            return ENOSPC;
        else if (errno != EINTR)
            return errno;
    }
    if (substituido && ::fchmod(fd, substituido->st_mode & 07777) != 0)
        return errno;
    return 0;
}

// The disk may take the bytes and fail to keep them (a server's disk): the
// sync says so (a file system that has no sync to give is no failure).
bool SyncFalhou(int resultado)
{
    return resultado != 0 && errno != EINVAL && errno != ENOSYS;
}

// A name in the folder of `destino` no file has: ".<name>.<random>".
QByteArray NomeTemporario(const QFileInfo &destino)
{
    return QFile::encodeName(destino.absolutePath() + QLatin1String("/.") + destino.fileName() + QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate(), 36));
}

} // namespace

TArquivoPreparado::TArquivoPreparado(TArquivoPreparado &&outro) noexcept
    : prvAlvo(std::move(outro.prvAlvo)), prvDestino(std::move(outro.prvDestino)),
      prvTemporario(std::move(outro.prvTemporario)), prvPasta(std::move(outro.prvPasta)),
      prvFalha(std::move(outro.prvFalha)), prvFd(std::exchange(outro.prvFd, -1)),
      prvSemNome(outro.prvSemNome), prvSubstitui(outro.prvSubstitui)
{
}

TArquivoPreparado::~TArquivoPreparado()
{
    // one never put in place leaves nothing behind
    if (prvFd >= 0)
        ::close(prvFd);
    if (!prvTemporario.isEmpty())
        ::unlink(prvTemporario.constData());
}

TArquivoPreparado TArquivoPreparado::Prepara(const QString &arquivo, const QByteArray &dados)
{
    TArquivoPreparado r;
    // a folder another user made a link is written through by no one
    if (const QString pasta = PastaDeOutroUsuario(arquivo); !pasta.isEmpty()) {
        r.prvFalha = pasta;
        return r;
    }
    // a link this user made is followed, as QSaveFile does: the file it
    // points to is written. One another user put in a folder they share
    // (a link to a file of this user's) is replaced by the file, and what it
    // points to is never touched.
    r.prvAlvo = DestinoDaGravacao(arquivo);
    const QFileInfo fi(r.prvAlvo);
    r.prvDestino = QFile::encodeName(r.prvAlvo);
    r.prvPasta = QFile::encodeName(fi.absolutePath());
    // the permissions of the file replaced; a new file is made with 0666,
    // which the umask cuts as it cuts any new file (asking for the umask
    // would change it for a moment under the other threads)
    struct stat antigo {};
    r.prvSubstitui = ::lstat(r.prvDestino.constData(), &antigo) == 0 && S_ISREG(antigo.st_mode);

    // The bytes go first into a file of the folder that has no name yet:
    // made and written without holding the folder, so files written at once
    // by several threads wait for the folder only to be named (a named file
    // is made with the folder held, and the disk may take long to find a
    // free entry for it). A file system that cannot make one gets a hidden
    // named file instead.
    // (it is named through /proc, which a confined system may lack)
    static const bool nomeavel = ::access("/proc/self/fd", X_OK) == 0;
    int fd = nomeavel ? ::open(r.prvPasta.constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666) : -1;
    r.prvSemNome = fd >= 0;
    if (!r.prvSemNome) {
        if (nomeavel && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            r.prvFalha = DescreveFalhaGravacao(r.prvAlvo, errno);
            return r;
        }
        for (int tentativa = 0; fd < 0 && tentativa < 16; ++tentativa) {
            const QByteArray nome = NomeTemporario(fi);
            fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd >= 0)
                r.prvTemporario = nome;
            else if (errno != EEXIST) {
                r.prvFalha = DescreveFalhaGravacao(r.prvAlvo, errno);
                return r;
            }
        }
        if (fd < 0) {
            r.prvFalha = DescreveFalhaGravacao(r.prvAlvo, EEXIST);
            return r;
        }
    }
    r.prvFd = fd;
    if (const int erro = EscreveTudo(fd, dados, r.prvSubstitui ? &antigo : nullptr); erro != 0)
        r.Falha(erro);
    else
        // its bytes start on their way to the disk now; the sync only waits
        // for them (a system that cannot start them leaves it to the sync)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return r;
}

void TArquivoPreparado::Falha(int erro)
{
    if (prvFalha.isEmpty())
        prvFalha = DescreveFalhaGravacao(prvAlvo, erro);
    if (prvFd >= 0)
        ::close(std::exchange(prvFd, -1));
    if (!prvTemporario.isEmpty())
        ::unlink(prvTemporario.constData());
    prvTemporario.clear();
}

void TArquivoPreparado::Nomeia()
{
    if (prvFd < 0)
        return;
    int erro = 0;
    bool nomeado = false;
    if (prvSemNome) {
        // a new file is given its name in one step; one that replaces
        // another is named beside it first and renamed over it below
        const QByteArray proprio = "/proc/self/fd/" + QByteArray::number(prvFd);
        const auto nomeia = [&](const QByteArray &nome) {
            return ::linkat(AT_FDCWD, proprio.constData(), AT_FDCWD, nome.constData(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (!prvSubstitui && nomeia(prvDestino))
            nomeado = true;
        else if (!prvSubstitui && errno != EEXIST)
            erro = errno;
        else {
            const QFileInfo fi(prvAlvo);
            bool ligado = false;
            for (int tentativa = 0; !ligado && erro == 0 && tentativa < 16; ++tentativa) {
                const QByteArray nome = NomeTemporario(fi);
                ligado = nomeia(nome);
                if (ligado)
                    prvTemporario = nome;
                else if (errno != EEXIST)
                    erro = errno;
            }
            if (!ligado && erro == 0)
                erro = EEXIST;
        }
    }
    if (::close(std::exchange(prvFd, -1)) != 0 && erro == 0)
        erro = errno;
    // rename() replaces an older file in one step, so it is never left half
    // written or missing
    if (erro == 0 && !nomeado && std::rename(prvTemporario.constData(), prvDestino.constData()) != 0)
        erro = errno;
    if (erro != 0) {
        Falha(erro);
        return;
    }
    prvTemporario.clear();
}

QStringList ConcluiArquivos(std::vector<TArquivoPreparado> &arquivos)
{
    // the bytes of every file on their disks first, so no name is given to
    // a file the disk may still lose. Their writing began as each was
    // prepared, and the first sync commits the journal for all of them: the
    // others only wait for their bytes (a sync of the whole disk would also
    // wait for every other program's writes)
    std::vector<TArquivoPreparado *> vivos;
    for (TArquivoPreparado &a : arquivos)
        if (a.prvFd >= 0)
            vivos.push_back(&a);
    for (TArquivoPreparado *a : vivos)
        if (SyncFalhou(::fdatasync(a->prvFd)))
            a->Falha(errno);
    // then each in its place, and the folders' new names on disk too
    QSet<QByteArray> pastas;
    for (TArquivoPreparado &a : arquivos)
        if (a.prvFd >= 0) {
            a.Nomeia();
            if (a.prvFalha.isEmpty())
                pastas.insert(a.prvPasta);
        }
    QHash<QByteArray, int> erroDaPasta;
    if (vivos.size() > 1)
        for (const QByteArray &pasta : std::as_const(pastas)) {
            int erro = 0;
            const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0 || SyncFalhou(::fsync(fd)))
                erro = errno;
            if (fd >= 0)
                ::close(fd);
            erroDaPasta.insert(pasta, erro);
        }
    QStringList r;
    for (TArquivoPreparado &a : arquivos) {
        // a name the disk may not keep is no file written
        if (a.prvFalha.isEmpty())
            if (const int erro = erroDaPasta.value(a.prvPasta); erro != 0)
                a.prvFalha = DescreveFalhaGravacao(a.prvAlvo, erro);
        r << a.prvFalha;
    }
    return r;
}

QString GravaArquivoInteiro(const QString &arquivo, const QByteArray &dados)
{
    std::vector<TArquivoPreparado> um;
    um.push_back(TArquivoPreparado::Prepara(arquivo, dados));
    return ConcluiArquivos(um).constFirst();
}

void GravaArquivoInteiroOuFalha(const QString &arquivo, const QByteArray &dados)
{
    if (const QString falha = GravaArquivoInteiro(arquivo, dados); !falha.isEmpty())
        throw EKelvaran(MensagemFalhaGravacao(arquivo, falha));
}

QString MensagemFalhaGravacao(const QString &arquivo, const QString &falha)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, falha);
}

QString PastaWindows()
{
    // no Windows folder here: the system's root folder stands in
    return QStringLiteral("/");
}

bool UnidadePronta(const QString &unidade)
{
    if (unidade.isEmpty())
        return false;
    const QChar c = unidade.at(0).toUpper();
    if (c < 'A' || c > 'Z')
        return false;
    // drive letters do not exist here; a mounted root answers for them
    return QStorageInfo::root().isValid() && QStorageInfo::root().isReady();
}

bool TBrowseFolderDialog::Execute()
{
    const QString escolhida = QFileDialog::getExistingDirectory(
        prvOwner ? prvOwner : QApplication::activeWindow(), Title, prvPath.isEmpty() ? QDir::homePath() : prvPath);
    if (escolhida.isEmpty())
        return false;
    prvPath = escolhida;
    return true;
}

void SelecionaPasta(const QString &titulo, QString &pasta)
{
    TBrowseFolderDialog d;
    d.Title = titulo;
    if (d.Execute())
        pasta = d.Path();
}
