#include "qxArquivoBase.h"
#include "foundation/kvLigacao.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <QtNumeric>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <zlib.h>

using namespace qxArquivo;

namespace {

const QString kCatalogo = QStringLiteral("FILE:ENTRY");
const QString kProximoDisco = QStringLiteral("NEXT:DISK");
const QString kFluxo = QStringLiteral(":STREAM");
// Longest name the reader accepts (characters or bytes).
constexpr qint32 kMaxNome = 32767;
// Largest catalog the readers hold in memory, and most files one archive
// lists (its header's file count and the catalog's lines); the writer keeps
// to the same bounds, so every archive it makes can be read back.
constexpr qint64 kMaxCatalogo = 16 * 1024 * 1024;
constexpr qint32 kMaxArquivos = 100000;
constexpr qint64 kTamanhoDisquete = 1440000;
constexpr qint64 kMargemVolume = 16484;

// The extra messages (file too large, refused path) have no text of the
// original set; they follow its wording.
QString textoMensagem(int id)
{
    switch (id) {
    case 100: return QStringLiteral("Erro ao criar o arquivo %s");
    case 101: return QStringLiteral("Erro ao ler o arquivo %s");
    case 102: return QStringLiteral("Erro ao criar o arquivo %s");
    case 103: return QStringLiteral("Erro ao ler o arquivo %s");
    case 104: return QStringLiteral("Erro ao ler o arquivo %s");
    case 105: return QStringLiteral("Erro na compressão");
    case 106: return QStringLiteral("Assinatura %s não encontrada.");
    case 107: return QStringLiteral("Coloque o disquete n. %s e tecle <Enter>");
    case 108: return QStringLiteral("O arquivo %s excede o limite de 2147483647 bytes do formato de backup");
    case 109: return QStringLiteral("O arquivo %s não pode ser restaurado nesse local");
    case 110: return QStringLiteral("O arquivo de backup está danificado e não pode ser restaurado por completo!");
    case 111: return QStringLiteral("Arquivos restaurados sem verificação (backup de versão anterior): %s");
    case 200: return QStringLiteral("Cannot create archive %s");
    case 201: return QStringLiteral("Cannot read archive %s");
    case 202: return QStringLiteral("Cannot create file %s");
    case 203: return QStringLiteral("Cannot read file %s");
    case 204: return QStringLiteral("Cannot read file %s");
    case 205: return QStringLiteral("Compression error");
    case 206: return QStringLiteral("Signature %s not found.");
    case 207: return QStringLiteral("Please insert disk # %s and click <OK>");
    case 208: return QStringLiteral("File %s exceeds the 2147483647-byte limit of the backup format");
    case 209: return QStringLiteral("File %s cannot be restored to that location");
    case 210: return QStringLiteral("The backup archive is damaged and cannot be restored in full!");
    case 211: return QStringLiteral("Files restored without verification (older backup): %s");
    default: return QString();
    }
}

std::function<void(const QString &)> &caixaMensagem()
{
    static std::function<void(const QString &)> caixa;
    return caixa;
}

QString incluiBarra(const QString &caminho)
{
    const QString c = caminho.trimmed();
    if (c.isEmpty() || c.endsWith('/'))
        return c;
    return c + '/';
}

bool combinaMascara(const QString &nome, int in, const QString &mascara, int im)
{
    while (im < mascara.size()) {
        const QChar m = mascara[im];
        if (m == '*') {
            while (im < mascara.size() && mascara[im] == '*')
                ++im;
            if (im == mascara.size())
                return true;
            for (int k = in; k <= nome.size(); ++k)
                if (combinaMascara(nome, k, mascara, im))
                    return true;
            return false;
        }
        if (in >= nome.size())
            return false;
        if (m != '?' && nome[in].toCaseFolded() != m.toCaseFolded())
            return false;
        ++in;
        ++im;
    }
    return in == nome.size();
}

bool temCuringa(const QString &s)
{
    return s.contains('*') || s.contains('?');
}

// True when both names exist and are the same file.
bool mesmoArquivo(const QString &a, const QString &b)
{
    struct stat sa, sb;
    const QByteArray na = QFile::encodeName(a), nb = QFile::encodeName(b);
    if (::stat(na.constData(), &sa) != 0 || ::stat(nb.constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The next volume's name: the extension replaced by a dot and three digits.
QString nomeVolume(const QString &atual, int numero)
{
    const int barra = atual.lastIndexOf('/');
    const int ponto = atual.lastIndexOf('.');
    const QString base = ponto > barra ? atual.left(ponto) : atual;
    return base + QStringLiteral(".%1").arg(numero, 3, 10, QChar('0'));
}

// The cause of a restore refused as damage, for the user.
QString danificadoPorque(const QString &detalhe)
{
    return QStringLiteral("O arquivo de backup está danificado: ") + detalhe;
}

QString textoDataHora(const QDateTime &dt)
{
    if (!dt.isValid())
        return QString();
    if (dt.time() == QTime(0, 0))
        return dt.toString(QStringLiteral("dd/MM/yyyy"));
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// Ancestor of a path that exists, resolved; empty when none resolves.
QString ancestralCanonico(const QString &caminho)
{
    QString c = QDir::cleanPath(caminho);
    while (!c.isEmpty()) {
        QFileInfo fi(c);
        if (fi.exists())
            return fi.canonicalFilePath();
        const int barra = c.lastIndexOf('/');
        if (barra < 0)
            return QString();
        c = barra == 0 ? QStringLiteral("/") : c.left(barra);
    }
    return QString();
}

bool dentroDe(const QString &caminho, const QString &raiz)
{
    if (raiz.isEmpty() || caminho.isEmpty())
        return false;
    if (raiz == QStringLiteral("/"))
        return caminho.startsWith('/');
    return caminho == raiz || caminho.startsWith(raiz + '/');
}

} // namespace

// ---------------------------------------------------------------- helpers

quint32 qxArquivo::DataHoraDos(const QDateTime &local)
{
    const quint32 minimo = (1u << 21) | (1u << 16); // 01/01/1980 00:00:00
    if (!local.isValid())
        return minimo;
    const QDateTime t = local.toLocalTime();
    const QDate d = t.date();
    const QTime h = t.time();
    if (d.year() < 1980)
        return minimo;
    if (d.year() > 2107)
        return (quint32((127u << 9) | (12u << 5) | 31u) << 16) | ((23u << 11) | (59u << 5) | 29u);
    const quint32 data = (quint32(d.year() - 1980) << 9) | (quint32(d.month()) << 5) | quint32(d.day());
    const quint32 hora = (quint32(h.hour()) << 11) | (quint32(h.minute()) << 5) | quint32(h.second() / 2);
    return (data << 16) | hora;
}

QDateTime qxArquivo::DataHoraDeDos(quint32 dos)
{
    const quint32 data = dos >> 16, hora = dos & 0xFFFF;
    const QDate d(1980 + int(data >> 9), int((data >> 5) & 15), int(data & 31));
    const QTime h(int(hora >> 11), int((hora >> 5) & 63), int(hora & 31) * 2);
    if (!d.isValid() || !h.isValid())
        return QDateTime();
    return QDateTime(d, h);
}

// ---------------------------------------------------------------- input and output

// Input: the lent stream or the archive file, read with bounds checks.
struct TZArquivoBase::Leitura
{
    QIODevice *dev = nullptr;
    std::unique_ptr<QFile> arquivo;
    QString volume; // name of the file being read (empty for a lent stream)
    bool ansi = false;
    bool falhou = false;
    z_stream z{};
    bool zIniciado = false;
    char entrada[TamanhoBloco];
    char saida[TamanhoBloco];

    ~Leitura()
    {
        if (zIniciado)
            inflateEnd(&z);
    }

    bool AbreArquivo(const QString &nome)
    {
        arquivo = std::make_unique<QFile>(nome);
        if (!arquivo->open(QIODevice::ReadOnly)) {
            arquivo.reset();
            dev = nullptr;
            return false;
        }
        dev = arquivo.get();
        volume = nome;
        return true;
    }
    void Fecha()
    {
        if (arquivo)
            arquivo->close();
        arquivo.reset();
        dev = nullptr;
    }
    bool Le(void *destino, qint64 n)
    {
        if (falhou || !dev)
            return false;
        qint64 lidos = 0;
        while (lidos < n) {
            const qint64 r = dev->read(static_cast<char *>(destino) + lidos, n - lidos);
            if (r <= 0) {
                falhou = true;
                return false;
            }
            lidos += r;
        }
        return true;
    }
    bool Int(qint32 &v)
    {
        uchar b[4];
        if (!Le(b, 4))
            return false;
        v = qFromLittleEndian<qint32>(b);
        return true;
    }
    bool Nome(QString &nome)
    {
        qint32 n = 0;
        if (!Int(n))
            return false;
        if (n == 0) {
            nome.clear();
            return true;
        }
        if (n < 0 || n > kMaxNome) {
            falhou = true;
            return false;
        }
        if (ansi) {
            QByteArray b(n, Qt::Uninitialized);
            if (!Le(b.data(), n))
                return false;
            nome = DeAnsi(b);
        } else {
            QByteArray b(qsizetype(n) * 2, Qt::Uninitialized);
            if (!Le(b.data(), b.size()))
                return false;
            nome.resize(n);
            for (int i = 0; i < n; ++i)
                nome[i] = QChar(qFromLittleEndian<quint16>(b.constData() + 2 * i));
        }
        return true;
    }
    // Reads up to n bytes, fewer at the end of the input; the count read.
    qint64 LeAte(char *destino, qint64 n)
    {
        if (falhou || !dev)
            return 0;
        qint64 lidos = 0;
        while (lidos < n) {
            const qint64 r = dev->read(destino + lidos, n - lidos);
            if (r <= 0)
                break;
            lidos += r;
        }
        return lidos;
    }
    // True when nothing follows the current position.
    bool NoFim()
    {
        if (falhou || !dev)
            return false;
        if (!dev->isSequential())
            return dev->pos() >= dev->size();
        char c;
        return LeAte(&c, 1) == 0;
    }
    bool Pula(qint64 n)
    {
        if (falhou || !dev)
            return false;
        if (!dev->isSequential()) {
            const qint64 destino = dev->pos() + n;
            if (destino > dev->size() || !dev->seek(destino)) {
                falhou = true;
                return false;
            }
            return true;
        }
        while (n > 0) {
            const qint64 r = dev->read(entrada, qMin<qint64>(n, TamanhoBloco));
            if (r <= 0) {
                falhou = true;
                return false;
            }
            n -= r;
        }
        return true;
    }
};

// Output: the lent stream or the archive file (or its current volume),
// written under a temporary name until it is complete.
struct TZArquivoBase::Escrita
{
    QIODevice *dev = nullptr;
    std::unique_ptr<QSaveFile> arquivo;
    QString volume;
    QStringList volumesGravados;
    z_stream z{};
    bool zIniciado = false;
    bool falhou = false;
    bool semEspaco = false; // a write failed because the disk was full
    char entrada[TamanhoBloco];
    char saida[TamanhoBloco];

    // Why the device refused bytes: a full disk is told apart from any
    // other failure (the toolkit names it a resource error).
    void AnotaFalha(const QIODevice *d)
    {
        const auto *f = qobject_cast<const QFileDevice *>(d);
        if (errno == ENOSPC || (f && f->error() == QFileDevice::ResourceError))
            semEspaco = true;
    }

    ~Escrita()
    {
        if (zIniciado)
            deflateEnd(&z);
        if (arquivo)
            arquivo->cancelWriting();
    }
    bool Cria(const QString &nome)
    {
        // (a link another user put under the name is not followed, nor
        // one he made of the folder)
        if (!PastaDeOutroUsuario(nome).isEmpty()) {
            dev = nullptr;
            return false;
        }
        RetiraLigacaoDeOutroUsuario(nome);
        arquivo = std::make_unique<QSaveFile>(nome);
        if (!arquivo->open(QIODevice::WriteOnly)) {
            arquivo.reset();
            dev = nullptr;
            return false;
        }
        dev = arquivo.get();
        volume = nome;
        return true;
    }
    bool Conclui()
    {
        if (!arquivo)
            return true;
        errno = 0;
        // the bytes still buffered are written first, their failure seen: a
        // failure of the last write inside commit() would be lost, and a
        // file short of its end (empty, on a full disk) put in place
        bool ok = arquivo->flush();
        if (!ok) {
            AnotaFalha(arquivo.get());
            arquivo->cancelWriting();
        } else {
            ok = arquivo->commit();
            if (!ok)
                AnotaFalha(arquivo.get());
        }
        arquivo.reset();
        dev = nullptr;
        if (ok)
            volumesGravados << volume;
        return ok;
    }
    // Removes everything written when the archive could not be completed.
    void Descarta()
    {
        if (arquivo)
            arquivo->cancelWriting();
        arquivo.reset();
        dev = nullptr;
        for (const QString &v : std::as_const(volumesGravados))
            QFile::remove(v);
        volumesGravados.clear();
    }
    bool Bytes(const char *dados, qint64 n)
    {
        if (falhou || !dev)
            return false;
        errno = 0;
        if (n > 0 && dev->write(dados, n) != n) {
            falhou = true;
            AnotaFalha(dev);
        }
        return !falhou;
    }
    bool Int(qint32 v)
    {
        uchar b[4];
        qToLittleEndian<qint32>(v, b);
        return Bytes(reinterpret_cast<const char *>(b), 4);
    }
    bool Nome(const QString &nome)
    {
        QByteArray b(qsizetype(nome.size()) * 2, Qt::Uninitialized);
        for (int i = 0; i < nome.size(); ++i)
            qToLittleEndian<quint16>(nome[i].unicode(), b.data() + 2 * i);
        return Int(qint32(nome.size())) && Bytes(b.constData(), b.size());
    }
};

// ---------------------------------------------------------------- component

TZArquivoBase::TZArquivoBase(Formato formato) : prvFormato(formato)
{
    FArchiveName = NomePadrao();
}

TZArquivoBase::~TZArquivoBase() = default;

QString TZArquivoBase::NomePadrao() const
{
    return prvFormato == Formato::Kvk ? QStringLiteral("backup.kvk") : QStringLiteral("backup.qxk");
}

void TZArquivoBase::SetArchiveName(const QString &valor)
{
    const QString nome = QFileInfo(valor).fileName();
    FArchiveName = nome.trimmed().isEmpty() ? NomePadrao() : nome;
}

void TZArquivoBase::SetArchivePath(const QString &valor)
{
    const int barra = valor.lastIndexOf('/');
    const QString nome = barra < 0 ? valor : valor.mid(barra + 1);
    FArchivePath = nome != valor ? valor : QDir::currentPath();
}

QString TZArquivoBase::GetArchiveFullName()
{
    if (FArchiveName.trimmed().isEmpty())
        SetArchiveName(QString());
    if (FArchivePath.trimmed().isEmpty())
        SetArchivePath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    QString nome = incluiBarra(FArchivePath) + FArchiveName;
    if (prvFormato == Formato::Kvk)
        nome = DeAnsi(ParaAnsi(nome));
    BackupName = nome;
    return nome;
}

bool TZArquivoBase::IsFloppyDrive() const
{
    return Drive == QStringLiteral("A") || Drive == QStringLiteral("B");
}

bool TZArquivoBase::Working() const
{
    return Operation == opBackup_ || Operation == opRestore_;
}

int TZArquivoBase::GetCompressionRate() const
{
    if (FFileBytes <= 0)
        return 0;
    return 100 - int(qRound64(double(TotalCompressed) / double(FFileBytes) * 100.0));
}

QString TZArquivoBase::GetField(const QString &texto, int n, QChar separador)
{
    if (n < 1)
        return QString();
    const QStringList campos = texto.split(separador);
    return n <= campos.size() ? campos[n - 1] : QString();
}

void TZArquivoBase::DefineCaixaMensagem(std::function<void(const QString &)> caixa)
{
    caixaMensagem() = std::move(caixa);
}

void TZArquivoBase::MostraCaixa(const QString &texto)
{
    if (caixaMensagem())
        caixaMensagem()(texto);
    else
        qWarning("%s", qUtf8Printable(texto));
}

QString TZArquivoBase::GetMessageText(int idMsg) const
{
    const int id = FLanguage == 1 ? idMsg + 100 : idMsg;
    QString texto = textoMensagem(id);
    QString arg;
    switch (idMsg) {
    case 100:
    case 101: arg = BackupName; break;
    case 102:
    case 103: arg = QStringLiteral("FileEntry"); break;
    case 104:
    case 108:
    case 109:
    case 111: arg = CurrentFile; break;
    case 106: arg = prvFormato == Formato::Kvk ? QStringLiteral("KV1") : QStringLiteral("QX1"); break;
    case 107: arg = QString::number(SegmentNumber); break;
    default: break;
    }
    return texto.replace(QStringLiteral("%s"), arg);
}

void TZArquivoBase::DisplayMessage(int idMsg, bool &Action)
{
    MostraMensagem(idMsg, Action);
}

bool TZArquivoBase::MostraMensagem(int idMsg, bool &Action)
{
    const QString texto = GetMessageText(idMsg);
    if (EvDisplayMessage(texto, Operation, Action))
        return true;
    MostraCaixa(texto);
    return bool(caixaMensagem());
}

void TZArquivoBase::Processa()
{
    if (OnProcessMessages)
        OnProcessMessages();
}

quint16 TZArquivoBase::Percentual() const
{
    if (FFileBytes <= 0)
        return 0;
    const qint64 p = qRound64(double(PercentSize) / double(FFileBytes) * 100.0);
    return quint16(p < 0 ? 0 : (p > 100 ? 100 : p));
}

// ---------------------------------------------------------------- file list

bool TZArquivoBase::JaListado(const QString &candidato) const
{
    const auto it = prvIndice.constFind(candidato.toCaseFolded());
    if (it == prvIndice.constEnd())
        return false;
    for (const QString &f : *it) {
        if (f == candidato)
            return true;
        // Names that differ only in case are the same entry when they name
        // the same file (or one of them no longer exists); two distinct files
        // of a case-sensitive folder both stay.
        if (!QFileInfo::exists(f) || mesmoArquivo(f, candidato))
            return true;
    }
    return false;
}

void TZArquivoBase::Acrescenta(const QString &caminho)
{
    BackupFiles << caminho;
    prvIndice[caminho.toCaseFolded()] << caminho;
}

void TZArquivoBase::AddFiles(const QString &itemOriginal, int profundidade)
{
    QString item = itemOriginal.trimmed();
    if (item.isEmpty())
        return;
    bool recursivo = false;
    if (item.endsWith(QStringLiteral(" /s"), Qt::CaseInsensitive)) {
        recursivo = true;
        item = item.left(item.size() - 3).trimmed();
    }
    const QFileInfo fi(item);
    const QString pasta = incluiBarra(fi.absolutePath());
    QString mascara = fi.fileName();
    if (mascara == QStringLiteral("*.*"))
        mascara = QStringLiteral("*");

    if (recursivo && profundidade < 256) {
        const QStringList subpastas =
            QDir(pasta).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QString &sub : subpastas)
            AddFiles(pasta + sub + '/' + mascara + QStringLiteral(" /s"), profundidade + 1);
    }

    QFileInfoList achados;
    if (mascara.isEmpty())
        return;
    if (!temCuringa(mascara)) {
        const QFileInfo f(pasta + mascara);
        if (f.exists() && !f.isDir())
            achados << f;
    } else {
        const QFileInfoList todos = QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &f : todos)
            if (combinaMascara(f.fileName(), 0, mascara, 0))
                achados << f;
    }
    for (const QFileInfo &f : std::as_const(achados)) {
        const QString candidato = pasta + f.fileName();
        const QString texto = f.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        WorkAction = true;
        EvFindFiles(candidato, GetField(texto, 1, ' '), GetField(texto, 2, ' ').trimmed(), f.size(), WorkAction);
        if (!WorkAction)
            continue;
        if (candidato == BackupName || mesmoArquivo(candidato, BackupName))
            continue; // an archive never holds itself
        if (!JaListado(candidato))
            Acrescenta(candidato);
    }
    WorkAction = true;
}

// ---------------------------------------------------------------- backup

void TZArquivoBase::DefineFonte(const QString &arquivado, const QString &fonte)
{
    if (fonte.isEmpty())
        prvFontes.remove(QDir::cleanPath(arquivado));
    else
        prvFontes.insert(QDir::cleanPath(arquivado), fonte);
}

void TZArquivoBase::FalhaBackup(int idMsg)
{
    if (idMessage == 0)
        idMessage = idMsg;
    WorkAction = false;
}

bool TZArquivoBase::StartStreamBackup(const QStringList &FileList, QIODevice *OutStrm)
{
    if (!OutStrm)
        return false;
    OutputStream = OutStrm;
    return StartBackup(FileList, kFluxo);
}

bool TZArquivoBase::StartBackup(const QStringList &FileList, const QString &Target)
{
    const bool fluxo = Target == kFluxo;
    Operation = opBackup_;
    WorkAction = true;
    idMessage = 0;
    prvSemEspaco = false;
    SegmentSize = 0;
    SegmentNumber = 1;
    FFilesWorked = 0;

    const QString nome = GetArchiveFullName();
    Drive = nome.left(1).toUpper();
    if (!QFileInfo::exists(nome))
        FBackupOption = 0;
    BackupFiles.clear();
    prvIndice.clear();
    if (FBackupOption == 1)
        GetBackupFiles();
    for (const QString &item : FileList)
        AddFiles(item, 0);

    EvStartBackup(nome, Drive, WorkAction, BackupFiles);
    FFileBytes = 0;
    FFileCount = BackupFiles.size();
    EvFileProgress(QString(), 0, opBackup_, WorkAction);
    if (!fluxo && IsFloppyDrive()) {
        SegmentSize = kTamanhoDisquete;
        if (!EvExpectDisk(SegmentNumber, Drive, opBackup_, WorkAction))
            DisplayMessage(107, WorkAction);
    }
    if (!WorkAction) {
        BackupFiles.clear();
        prvIndice.clear();
        Operation = opNone_;
        return false;
    }

    bool resultado = false;
    prvEscrita = std::make_unique<Escrita>();
    Escrita &es = *prvEscrita;

    // Catalog, built in memory, and the size and date of every file as
    // catalogued: the entries carry exactly these files, sizes and dates
    // (each date read once, from the file listed, also when its bytes come
    // from a copy), so a reader can hold the archive to what it declares.
    const bool comCatalogo = FFileEntry == 0;
    QString catalogo;
    struct Listado
    {
        QString item;
        qint64 tamanho;
        quint32 data;
    };
    QList<Listado> listados;
    if (FFileCount > kMaxArquivos)
        FalhaBackup(102);
    for (const QString &item : std::as_const(BackupFiles)) {
        if (!WorkAction)
            break;
        const QFileInfo fi(item);
        if (!fi.exists() || fi.isDir())
            continue;
        CurrentFile = item;
        if (comCatalogo && (item.contains('\t') || item.contains('\r') || item.contains('\n'))) {
            FalhaBackup(102); // a name that would break its catalog line
            break;
        }
        QFile f(prvFontes.value(QDir::cleanPath(item), item));
        if (!f.open(QIODevice::ReadOnly)) {
            FalhaBackup(104);
            break;
        }
        const qint64 tamanho = f.size();
        if (tamanho > TamanhoMaximo) {
            FalhaBackup(108);
            break;
        }
        const quint32 data = DataHoraDos(fi.lastModified());
        listados.append({item, tamanho, data});
        FFileBytes += tamanho;
        if (comCatalogo) {
            catalogo += item + '\t' + QString::number(qint32(data)) + '=' + QString::number(tamanho) +
                        QStringLiteral("\r\n");
            if (catalogo.size() > kMaxCatalogo) {
                FalhaBackup(102);
                break;
            }
        }
    }
    const QByteArray catalogoAnsi = ParaAnsi(catalogo);
    if (comCatalogo)
        FFileBytes += catalogo.size();
    if (WorkAction && FFileBytes > TamanhoMaximo) {
        CurrentFile = nome;
        FalhaBackup(108);
    }

    PercentSize = 0;
    TotalCompressed = 0;
    if (WorkAction) {
        if (fluxo) {
            es.dev = OutputStream;
            if (!es.dev || !es.dev->isWritable())
                FalhaBackup(100);
        } else if (!es.Cria(nome)) {
            FalhaBackup(100);
        }
    }
    if (WorkAction) {
        const QString nomeCabecalho = nome;
        if (!es.Nome(nomeCabecalho) || !es.Int(qint32(FFileBytes)) || !es.Int(FFileCount))
            FalhaBackup(100);
    }
    if (WorkAction) {
        es.zIniciado = true;
        const int niveis[4] = {0, 1, Z_DEFAULT_COMPRESSION, 9};
        if (deflateInit(&es.z, niveis[qBound(0, FCompressionLevel, 3)]) != Z_OK) {
            es.zIniciado = false;
            FalhaBackup(105);
        } else if (deflateBound(&es.z, TamanhoEntradaChunk) > uLong(TamanhoBloco)) {
            FalhaBackup(105);
        }
    }
    if (WorkAction && comCatalogo)
        EscreveCatalogo(catalogoAnsi, DataHoraDos(QDateTime::currentDateTime()));

    for (const Listado &listado : std::as_const(listados)) {
        if (!WorkAction)
            break;
        const QString &item = listado.item;
        const QFileInfo fi(item);
        if (!fi.exists() || fi.isDir())
            continue; // vanished since the list was made
        CurrentFile = item;
        QFile f(prvFontes.value(QDir::cleanPath(item), item));
        if (!f.open(QIODevice::ReadOnly)) {
            FalhaBackup(104);
            break;
        }
        FileSize = f.size();
        if (FileSize != listado.tamanho) {
            // changed since it was catalogued: the archive would not agree
            // with its own catalog
            FalhaBackup(104);
            break;
        }
        if (!es.Nome(item) || !es.Int(qint32(listado.data))) {
            FalhaBackup(100);
            break;
        }
        do {
            if (!CompressFileData(f))
                break;
        } while (FileSize > 0 && WorkAction);
        f.close();
        if (WorkAction)
            ++FFilesWorked;
    }

    if (WorkAction) {
        if (!es.Int(0) || !es.Conclui())
            FalhaBackup(100);
        else
            resultado = true;
    }
    prvSemEspaco = !resultado && es.semEspaco;
    prvPastaArquivo = QFileInfo(es.volume.isEmpty() ? nome : es.volume).absolutePath();
    if (!resultado && !fluxo)
        es.Descarta(); // no partial archive is left under the real name

    bool acao = WorkAction;
    EvFileProgress(QString(), 100, opBackup_, acao);
    if (idMessage != 0)
        DisplayMessage(idMessage, acao);
    EvFinishBackup(nome, Drive);
    BackupFiles.clear();
    prvIndice.clear();
    prvEscrita.reset();
    Operation = opNone_;
    return resultado;
}

bool TZArquivoBase::EscreveCatalogo(const QByteArray &catalogo, quint32 data)
{
    Escrita &es = *prvEscrita;
    CurrentFile = kCatalogo;
    if (!es.Nome(kCatalogo) || !es.Int(qint32(data))) {
        FalhaBackup(100);
        return false;
    }
    QByteArray copia = catalogo;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    FileSize = copia.size();
    do {
        if (!CompressFileData(buffer))
            return false;
    } while (FileSize > 0 && WorkAction);
    return WorkAction;
}

bool TZArquivoBase::AbreVolumeSeguinte()
{
    Escrita &es = *prvEscrita;
    ++SegmentNumber;
    if (SegmentNumber > 999 || !es.Nome(kProximoDisco + QStringLiteral("%1").arg(SegmentNumber, 3, 10, QChar('0')))
        || !es.Conclui()) {
        FalhaBackup(100);
        return false;
    }
    if (!EvExpectDisk(SegmentNumber, Drive, opBackup_, WorkAction))
        DisplayMessage(107, WorkAction);
    if (!WorkAction)
        return false;
    if (!es.Cria(nomeVolume(es.volumesGravados.last(), SegmentNumber))) {
        FalhaBackup(100);
        return false;
    }
    return true;
}

bool TZArquivoBase::CompressFileData(QIODevice &entrada)
{
    Escrita &es = *prvEscrita;
    static const char assinatura[8] = {'Q', 0, 'X', 0, '1', 0, 0, 0};
    if (!es.Bytes(assinatura, 8)) {
        FalhaBackup(100);
        return false;
    }
    TotalCompressed += 8;
    bool volumeCheio = false;
    while (FileSize > 0 && WorkAction) {
        if (SegmentSize > 0 && es.dev->pos() >= SegmentSize - kMargemVolume) {
            volumeCheio = true;
            break;
        }
        const qint64 pedido = qMin<qint64>(FileSize, TamanhoEntradaChunk);
        qint64 n = 0;
        while (n < pedido) {
            const qint64 r = entrada.read(es.entrada + n, pedido - n);
            if (r <= 0)
                break;
            n += r;
        }
        if (n <= 0) { // the file shrank or could not be read
            FalhaBackup(104);
            return false;
        }
        FileSize -= n;
        PercentSize += n;

        if (deflateReset(&es.z) != Z_OK) {
            FalhaBackup(105);
            return false;
        }
        es.z.next_in = reinterpret_cast<Bytef *>(es.entrada);
        es.z.avail_in = uInt(n);
        es.z.next_out = reinterpret_cast<Bytef *>(es.saida);
        es.z.avail_out = TamanhoBloco;
        // Every chunk is a zlib stream, even at level 0, so its checksum
        // catches damage when it is read; the chunk's input is small enough
        // that the stream always fits.
        if (deflate(&es.z, Z_FINISH) != Z_STREAM_END) {
            FalhaBackup(105);
            return false;
        }
        const qint32 comprimento = qint32(es.z.total_out);
        if (!es.Int(comprimento) || !es.Bytes(es.saida, comprimento)) {
            FalhaBackup(100);
            return false;
        }
        TotalCompressed += 4 + comprimento;
        Processa();
        EvFileProgress(CurrentFile, Percentual(), opBackup_, WorkAction);
    }
    if (!es.Int(0)) {
        FalhaBackup(100);
        return false;
    }
    if (volumeCheio && FileSize > 0 && WorkAction)
        return AbreVolumeSeguinte();
    return true;
}

// ---------------------------------------------------------------- catalog reading

namespace {

// One catalog line: "path TAB MS-DOS date = size".
struct LinhaCatalogo
{
    QString caminho;
    qint32 idade = 0;
    qint64 tamanho = 0;
    QString textoTamanho;
};

QStringList linhasCatalogo(const QByteArray &catalogo)
{
    QStringList linhas = DeAnsi(catalogo).split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith('\r'))
            l.chop(1);
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The catalog's lines, parsed strictly: false for a line that is not a path,
// a date and a size, a size past the format's bounds, a sum of the sizes past
// them or more lines than an archive may list.
bool interpretaCatalogo(const QByteArray &catalogo, QList<LinhaCatalogo> &linhas, qint64 &total)
{
    linhas.clear();
    total = 0;
    const QStringList texto = linhasCatalogo(catalogo);
    if (texto.size() > kMaxArquivos)
        return false;
    linhas.reserve(texto.size());
    for (const QString &l : texto) {
        const QStringList campos = l.split('\t');
        if (campos.size() != 2 || campos[0].isEmpty())
            return false;
        const QStringList resto = campos[1].split('=');
        if (resto.size() != 2)
            return false;
        bool idadeOk = false, tamanhoOk = false;
        LinhaCatalogo linha;
        linha.caminho = campos[0];
        linha.idade = resto[0].trimmed().toInt(&idadeOk);
        linha.tamanho = resto[1].trimmed().toLongLong(&tamanhoOk);
        linha.textoTamanho = resto[1];
        if (!idadeOk || !tamanhoOk || linha.tamanho < 0 || linha.tamanho > TamanhoMaximo)
            return false;
        if (qAddOverflow(total, linha.tamanho, &total) || total > TamanhoMaximo)
            return false;
        linhas.append(std::move(linha));
    }
    return true;
}

// The name an entry has in the catalog, whose text is in the ANSI code page.
QString nomeNoCatalogo(const QString &entrada)
{
    return DeAnsi(ParaAnsi(entrada));
}

} // namespace

bool TZArquivoBase::AssinaturaOk(Leitura &le)
{
    uchar assinatura[8];
    const int tamAss = le.ansi ? 4 : 8;
    if (!le.Le(assinatura, tamAss))
        return false;
    return le.ansi ? (memcmp(assinatura, "KV1\0", 4) == 0) : (memcmp(assinatura, "Q\0X\0" "1\0\0\0", 8) == 0);
}

bool TZArquivoBase::LeChunksCatalogo(Leitura &le, QByteArray &catalogo)
{
    if (!le.zIniciado) {
        if (inflateInit(&le.z) != Z_OK)
            return false;
        le.zIniciado = true;
    }
    qint64 linhas = 0;
    for (;;) {
        qint32 l = 0;
        if (!le.Int(l))
            return false;
        if (l == 0)
            break;
        if (l < -TamanhoBloco || l > TamanhoBloco)
            return false;
        const int n = qAbs(l);
        if (!le.Le(le.entrada, n))
            return false;
        const char *dados = le.entrada;
        qsizetype m = n;
        if (l > 0) {
            inflateReset(&le.z);
            le.z.next_in = reinterpret_cast<Bytef *>(le.entrada);
            le.z.avail_in = uInt(n);
            le.z.next_out = reinterpret_cast<Bytef *>(le.saida);
            le.z.avail_out = TamanhoBloco;
            if (inflate(&le.z, Z_NO_FLUSH) != Z_STREAM_END || le.z.avail_in != 0)
                return false;
            dados = le.saida;
            m = qsizetype(le.z.total_out);
        }
        // the bounds hold before anything grows past them
        linhas += std::count(dados, dados + m, '\n');
        if (catalogo.size() + m > kMaxCatalogo || linhas > kMaxArquivos)
            return false;
        catalogo.append(dados, m);
        Processa();
    }
    return true;
}

bool TZArquivoBase::LeCatalogo(Leitura &le, QByteArray &catalogo, QString &ultimoNome)
{
    // header and the first entry's name
    QString nome;
    qint32 bytes = 0, quantos = 0;
    if (!le.Nome(nome) || !le.Int(bytes) || !le.Int(quantos))
        return false;
    FFileBytes = bytes;
    FFileCount = quantos;
    if (quantos < 0 || quantos > kMaxArquivos)
        return false;
    if (!le.Nome(nome))
        return false;
    ultimoNome = nome;
    if (nome != kCatalogo)
        return true;
    qint32 data = 0;
    if (!le.Int(data))
        return false;
    WorkAction = true;
    return AssinaturaOk(le) && LeChunksCatalogo(le, catalogo);
}

void TZArquivoBase::GetBackupFiles()
{
    FFileBytes = 0;
    FFileCount = 0;
    FFilesWorked = 0;
    const QString nome = GetArchiveFullName();
    if (!QFileInfo::exists(nome))
        return;
    Leitura le;
    le.ansi = prvFormato == Formato::Kvk;
    if (!le.AbreArquivo(nome)) {
        bool a = true;
        DisplayMessage(101, a);
        WorkAction = false; // the append cannot go on
        return;
    }
    QByteArray catalogo;
    QString ultimo;
    const bool ok = LeCatalogo(le, catalogo, ultimo);
    if (ok) {
        for (const QString &linha : linhasCatalogo(catalogo)) {
            const QString caminho = GetField(linha, 1, '\t');
            if (!caminho.isEmpty() && !JaListado(caminho))
                Acrescenta(caminho);
        }
    }
    if (!ok) {
        bool a = true;
        DisplayMessage(103, a);
    }
    le.Fecha();
}

qint64 TZArquivoBase::GetStreamFileEntry(QStringList &FileList, QIODevice *Source)
{
    if (!Source)
        return 0;
    InputStream = Source;
    return ListaCore(FileList, Source);
}

qint64 TZArquivoBase::GetFileEntry(QStringList &FileList, const QString &Source)
{
    return ListaCore(FileList, Source == kFluxo ? InputStream : nullptr);
}

qint64 TZArquivoBase::ListaCore(QStringList &FileList, QIODevice *lent)
{
    prvMotivo.clear();
    FFileBytes = 0;
    FFileCount = 0;
    FFilesWorked = 0;
    qint64 total = 0;
    const QString nome = GetArchiveFullName();
    if (!QFileInfo::exists(nome))
        return 0;
    Leitura le;
    le.ansi = prvFormato == Formato::Kvk;
    bool aberto = false;
    const qint64 inicio = lent && !lent->isSequential() ? lent->pos() : 0;
    if (lent) {
        le.dev = lent;
        aberto = lent->isReadable();
    } else {
        aberto = le.AbreArquivo(nome);
    }
    if (!aberto) {
        AnotaMotivo(QStringLiteral("Não foi possível abrir o arquivo de backup %1.").arg(nome));
        bool a = true;
        DisplayMessage(101, a);
        return 0;
    }
    QByteArray catalogo;
    QString ultimo;
    QList<LinhaCatalogo> linhas;
    qint64 soma = 0;
    if (!LeCatalogo(le, catalogo, ultimo) || !interpretaCatalogo(catalogo, linhas, soma)) {
        AnotaMotivo(danificadoPorque(le.falhou ? QStringLiteral("o catálogo está incompleto.")
                                               : QStringLiteral("o catálogo está ilegível.")));
        MostraCaixa(ultimo);
        bool a = true;
        DisplayMessage(103, a);
        le.Fecha();
        return 0;
    }
    catalogo.clear();
    if (linhas.size() > FFileCount) {
        // the catalog lists more files than the header counts
        AnotaMotivo(danificadoPorque(QStringLiteral("o catálogo lista mais arquivos do que o cabeçalho indica.")));
        bool a = true;
        DisplayMessage(110, a);
        le.Fecha();
        return 0;
    }
    if (ultimo != kCatalogo && FFileCount > 0) {
        // No catalog where an archive of this program has it (its name
        // damaged, say): the entries are checked as a restore checks them
        // before it writes anything, so a damaged archive is told now and
        // not only when it is restored.
        le.Fecha();
        const int quantos = FFileCount;
        const qint64 bytes = FFileBytes;
        const bool inteiro = (!lent || lent->isSequential() || lent->seek(inicio)) &&
                             RestauraCore(QString(), nullptr, lent, true);
        FFileCount = quantos;
        FFileBytes = bytes;
        FFilesWorked = 0;
        if (!inteiro) {
            if (prvMotivo.isEmpty())
                AnotaMotivo(danificadoPorque(QStringLiteral("o catálogo não foi encontrado.")));
            bool a = true;
            DisplayMessage(110, a);
            return 0;
        }
    }
    FileList.reserve(FileList.size() + linhas.size());
    for (const LinhaCatalogo &linha : std::as_const(linhas)) {
        const QString texto = textoDataHora(DataHoraDeDos(quint32(linha.idade)));
        const QString data = GetField(texto, 1, ' ');
        const QString hora = GetField(texto, 2, ' ');
        FileList << linha.caminho + QStringLiteral(", ") + data + QStringLiteral(", ") + hora + QStringLiteral(", ") +
                        linha.textoTamanho;
        total += linha.tamanho; // bounded: the sum was checked while parsing
        EvGetFileEntry(linha.caminho, data, hora, linha.tamanho, total);
    }
    le.Fecha();
    return total;
}

// ---------------------------------------------------------------- restore

bool TZArquivoBase::StartStreamRestore(const QString &RestorePath, QIODevice *Source, const QStringList *FileList)
{
    if (!Source)
        return false;
    InputStream = Source;
    return RestauraCore(RestorePath, FileList, Source);
}

bool TZArquivoBase::StartRestore(const QString &RestorePath, const QStringList *FileList, const QString &Source)
{
    return RestauraCore(RestorePath, FileList, Source == kFluxo ? InputStream : nullptr);
}

void TZArquivoBase::ReportaRecusa(const QString &nome)
{
    const QString atual = CurrentFile;
    CurrentFile = nome;
    AnotaMotivo(QStringLiteral("O arquivo %1 não pode ser restaurado nesse local.").arg(nome));
    DisplayMessage(109, WorkAction);
    CurrentFile = atual;
}

void TZArquivoBase::AnotaMotivo(const QString &texto)
{
    if (!prvMotivo.contains(texto))
        prvMotivo << texto;
}

QString TZArquivoBase::MotivoFalha() const
{
    // a long list of refused files is cut short
    constexpr int kLinhas = 10;
    QStringList linhas = prvMotivo.mid(0, kLinhas);
    if (prvMotivo.size() > kLinhas)
        linhas << QStringLiteral("(e mais %1)").arg(prvMotivo.size() - kLinhas);
    return linhas.join('\n');
}

namespace {

enum class Mapa { Ok, Recusado };

// Where a stored name is restored, and the folder it must stay inside.
// Stored names are full paths of this system ("/…") or of the Windows
// program ("c:\…", "\\server\…").
Mapa mapeiaDestino(const QString &nome, const QString &pasta, int modo, const QStringList &permitidas,
                   QString &alvo, QString &raiz)
{
    if (nome.isEmpty() || nome.contains(QChar(0)))
        return Mapa::Recusado;
    const bool comUnidade = nome.size() >= 2 && nome[0].isLetter() && nome[0].unicode() < 128 && nome[1] == ':';
    const bool windows = comUnidade || nome.startsWith(QStringLiteral("\\\\"));
    QString resto = nome;
    if (windows) {
        resto.replace('\\', '/');
        if (comUnidade)
            resto = resto.mid(2);
    }
    QStringList partes;
    for (const QString &p : resto.split('/', Qt::SkipEmptyParts)) {
        if (p == QStringLiteral(".."))
            return Mapa::Recusado;
        if (p != QStringLiteral("."))
            partes << p;
    }
    if (partes.isEmpty())
        return Mapa::Recusado;

    if (modo == 0 || pasta.isEmpty()) {
        // The stored path itself: only a path of this system, inside one of
        // the program's folders.
        if (windows || !nome.startsWith('/'))
            return Mapa::Recusado;
        alvo = '/' + partes.join('/');
        for (const QString &p : permitidas) {
            const QString r = QDir::cleanPath(p.trimmed());
            if (r.isEmpty() || !r.startsWith('/'))
                continue;
            if (alvo.startsWith(r == QStringLiteral("/") ? r : r + '/')) {
                raiz = r;
                return Mapa::Ok;
            }
        }
        return Mapa::Recusado;
    }
    raiz = QDir::cleanPath(pasta);
    if (modo == 1)
        alvo = incluiBarra(pasta) + partes.join('/');
    else
        alvo = incluiBarra(pasta) + partes.last();
    return Mapa::Ok;
}

// The folder of the target may be created without leaving the root, even
// through links that already exist.
bool pastaSegura(const QString &alvo, const QString &raiz)
{
    if (!QDir().mkpath(raiz))
        return false;
    const QString r = QFileInfo(raiz).canonicalFilePath();
    const QString a = ancestralCanonico(QFileInfo(alvo).absolutePath());
    return dentroDe(a, r);
}

} // namespace

namespace {

// The file system can hold the name: no component past NAME_MAX bytes and
// the whole below PATH_MAX.
bool nomeCabe(const QString &alvo)
{
    const QByteArray b = QFile::encodeName(alvo);
    if (b.size() >= PATH_MAX)
        return false;
    for (const QByteArray &parte : b.split('/'))
        if (parte.size() > NAME_MAX)
            return false;
    return true;
}

// The folders of `pasta` that do not exist yet, added to `criadas`, so a
// restore that does not complete can take them away again.
void anotaPastasNovas(const QString &pasta, QStringList &criadas)
{
    QString c = QDir::cleanPath(pasta);
    while (!c.isEmpty() && c != QStringLiteral("/") && !QFileInfo::exists(c)) {
        if (!criadas.contains(c))
            criadas << c;
        const int barra = c.lastIndexOf('/');
        if (barra <= 0)
            break;
        c = c.left(barra);
    }
}

// An MS-DOS date-time as the user reads it.
QString textoDos(qint32 dos)
{
    const QDateTime dt = DataHoraDeDos(quint32(dos));
    return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QStringLiteral("data inválida");
}

QString naoGravou(const QString &alvo)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(alvo);
}

} // namespace

bool TZArquivoBase::RestauraCore(const QString &RestorePath, const QStringList *FileList, QIODevice *lent,
                                 bool soConfere)
{
    WorkAction = true;
    Operation = opRestore_;
    idMessage = 0;
    prvMotivo.clear();
    SegmentSize = 0;
    SegmentNumber = 1;
    FFilesWorked = 0;
    bool recusas = false;
    bool mostrada = false;

    const QString nome = GetArchiveFullName();
    if (!QFileInfo::exists(nome)) {
        Operation = opNone_;
        return false;
    }
    const QString pasta = incluiBarra(RestorePath);
    if (!soConfere)
        EvStartRestore(nome, Drive, WorkAction);
    if (!WorkAction) {
        Operation = opNone_;
        return false;
    }

    // The messages of a restore; a check alone keeps them to itself.
    auto mostra = [&](int id, bool &acao) {
        if (!soConfere)
            DisplayMessage(id, acao);
    };
    auto le = std::make_unique<Leitura>();
    le->ansi = prvFormato == Formato::Kvk;
    // A lent stream is read from where it stands now (and again from there
    // when it can seek); the offset that ends a self-extracting backup
    // points there.
    const bool sequencial = lent && lent->isSequential();
    const qint64 inicio = lent && !sequencial ? lent->pos() : 0;
    qint32 quantos = 0;
    bool abriu = false;
    // The archive (its first volume) opened at its start, its header read.
    auto abre = [&]() -> bool {
        le->Fecha();
        le->falhou = false;
        SegmentNumber = 1;
        if (lent) {
            le->dev = lent;
            abriu = lent->isReadable() && (sequencial || lent->seek(inicio));
        } else {
            abriu = le->AbreArquivo(nome);
        }
        QString nomeCab;
        qint32 bytes = 0;
        if (!abriu || !le->Nome(nomeCab) || !le->Int(bytes) || !le->Int(quantos) || quantos < 0 ||
            quantos > kMaxArquivos)
            return false;
        FFileBytes = bytes;
        FFileCount = quantos;
        return true;
    };
    if (!abre()) {
        le->Fecha();
        AnotaMotivo(abriu ? danificadoPorque(QStringLiteral("o cabeçalho está ilegível."))
                          : QStringLiteral("Não foi possível abrir o arquivo de backup %1.").arg(nome));
        bool a = true;
        mostra(103, a);
        Operation = opNone_;
        return false;
    }
    PercentSize = 0;
    if (inflateInit(&le->z) != Z_OK) {
        AnotaMotivo(textoMensagem(105) + '.');
        bool a = true;
        mostra(105, a);
        Operation = opNone_;
        return false;
    }
    le->zIniciado = true;

    // The one failure to report, and its cause for the user.
    auto falha = [&](int id, const QString &motivo) {
        if (idMessage == 0) {
            idMessage = id;
            AnotaMotivo(motivo);
        }
        WorkAction = false;
    };
    auto danificado = [&](const QString &detalhe) { falha(110, danificadoPorque(detalhe)); };
    const QString assinaturaTexto = prvFormato == Formato::Kvk ? QStringLiteral("KV1") : QStringLiteral("QX1");

    // The stored name of the entry being read, to say where damage lies.
    QString entradaAtual;
    auto dadosDe = [&](const QString &resto) {
        return QStringLiteral("os dados de \"%1\" ").arg(entradaAtual) + resto;
    };

    // Files restored wait under temporary names beside their targets and
    // replace them only once the whole archive was read and found whole: a
    // restore that fails, is refused or is stopped leaves every folder as
    // it was.
    struct Preparado
    {
        QString temp, alvo;
        bool semVerificacao = false;
    };
    QList<Preparado> preparados;
    QHash<QString, quint32> datasPreparadas; // target -> date of the file waiting for it
    QStringList pastasCriadas;
    const QString serie = QString::number(QDateTime::currentMSecsSinceEpoch(), 16);
    int proximoTemporario = 0;

    // The entry being read: its data go to a temporary file when it is
    // restored, and it counts as whole only when all its data were read and,
    // with a catalog, as many bytes as declared.
    struct Pendente
    {
        bool ativa = false;
        QString nome; // as stored
        std::unique_ptr<QFile> arquivo;
        QString alvo;
        quint32 data = 0;
        qint64 declarado = -1; // -1: no catalog
        qint64 lidos = 0;
        bool completo = false;
        bool semVerificacao = false; // raw chunks of an older archive carry no checksum
    } pend;
    auto abandona = [&]() {
        if (pend.arquivo) {
            pend.arquivo->close();
            pend.arquivo->remove();
            pend.arquivo.reset();
        }
        pend.ativa = false;
    };
    auto conclui = [&]() -> bool {
        if (!pend.ativa)
            return true;
        if (!pend.completo) {
            danificado(QStringLiteral("os dados de \"%1\" estão incompletos.").arg(pend.nome));
            abandona();
            return false;
        }
        if (pend.declarado >= 0 && pend.lidos != pend.declarado) {
            danificado(QStringLiteral("\"%1\" tem %2 bytes no backup, e o catálogo registra %3.")
                           .arg(pend.nome)
                           .arg(pend.lidos)
                           .arg(pend.declarado));
            abandona();
            return false;
        }
        pend.ativa = false;
        if (!pend.arquivo)
            return true;
        bool ok = pend.arquivo->flush();
        const QDateTime dt = DataHoraDeDos(pend.data);
        if (ok && dt.isValid())
            pend.arquivo->setFileTime(dt, QFileDevice::FileModificationTime);
        pend.arquivo->close();
        ok = ok && pend.arquivo->error() == QFileDevice::NoError;
        if (!ok) {
            pend.arquivo->remove();
            CurrentFile = pend.alvo;
            falha(104, naoGravou(pend.alvo));
        } else {
            preparados.append({pend.arquivo->fileName(), pend.alvo, pend.semVerificacao});
            datasPreparadas.insert(pend.alvo, pend.data);
        }
        pend.arquivo.reset();
        return ok;
    };

    // The signature of a data block.
    auto assinatura = [&]() -> bool {
        if (AssinaturaOk(*le))
            return true;
        if (le->falhou) {
            danificado(dadosDe(QStringLiteral("estão incompletos.")));
            return false;
        }
        idMessage = 106;
        AnotaMotivo(danificadoPorque(dadosDe(QStringLiteral("não começam com a assinatura %1.").arg(assinaturaTexto))));
        mostrada = true;
        bool a = true;
        mostra(106, a);
        WorkAction = false;
        return false;
    };

    // The chunks of one data block, into `destino` (or only checked when it
    // is null); `lidos` grows by the bytes of the entry. True when the block
    // ended with its end word.
    auto chunks = [&](QFile *destino, qint64 &lidos) -> bool {
        while (WorkAction) {
            qint32 l = 0;
            if (!le->Int(l)) {
                danificado(dadosDe(QStringLiteral("estão incompletos.")));
                return false;
            }
            if (l == 0)
                return true;
            if (l < -TamanhoBloco || l > TamanhoBloco) {
                danificado(dadosDe(QStringLiteral("têm um bloco de tamanho inválido.")));
                return false;
            }
            const int n = qAbs(l);
            if (!le->Le(le->entrada, n)) {
                danificado(dadosDe(QStringLiteral("estão incompletos.")));
                return false;
            }
            const char *dados = le->entrada;
            qint64 m = n;
            if (l < 0)
                pend.semVerificacao = true;
            if (l > 0) {
                inflateReset(&le->z);
                le->z.next_in = reinterpret_cast<Bytef *>(le->entrada);
                le->z.avail_in = uInt(n);
                le->z.next_out = reinterpret_cast<Bytef *>(le->saida);
                le->z.avail_out = TamanhoBloco;
                if (inflate(&le->z, Z_NO_FLUSH) != Z_STREAM_END || le->z.avail_in != 0) {
                    // damaged, or more than one chunk's worth of data
                    falha(105, danificadoPorque(dadosDe(QStringLiteral("não conferem com a sua soma de verificação."))));
                    return false;
                }
                dados = le->saida;
                m = qint64(le->z.total_out);
            }
            lidos += m;
            if (lidos > TamanhoMaximo) {
                danificado(dadosDe(QStringLiteral("excedem o tamanho máximo do formato.")));
                return false;
            }
            if (!destino) {
                Processa();
                continue;
            }
            if (destino->write(dados, m) != m) {
                falha(104, naoGravou(CurrentFile));
                return false;
            }
            PercentSize += m;
            Processa();
            EvFileProgress(CurrentFile, Percentual(), opRestore_, WorkAction);
        }
        return false; // stopped before the end of the block
    };

    // After the end marker nothing follows, except in a lent stream the
    // 4-byte offset of the archive that a self-extracting backup ends with.
    auto fimCorreto = [&]() -> bool {
        char resto[5];
        const qint64 n = le->LeAte(resto, 5);
        if (n == 0)
            return true;
        if (!lent || n != 4)
            return false;
        return lent->isSequential() || qFromLittleEndian<qint32>(resto) == inicio;
    };

    // Two passes over the archive: the first checks every entry (names,
    // dates and sizes against the catalog, every chunk against its checksum)
    // and writes nothing; the second, when the first found nothing wrong,
    // writes. A stream that cannot be read twice gets the second alone, whose
    // files still wait until the archive has been read to its end.
    const int primeiroPasso = sequencial ? 1 : 0;
    if (soConfere && sequencial) {
        // read once, a stream cannot be checked before it is used
        le->Fecha();
        Operation = opNone_;
        return true;
    }
    const int passos = soConfere ? 1 : 2;
    for (int passo = primeiroPasso; passo < passos; ++passo) {
        const bool grava = passo == 1;
        if (passo > primeiroPasso && !abre()) {
            danificado(QStringLiteral("o cabeçalho está ilegível."));
            break;
        }
        // What the archive declares of itself: the number of files in its
        // header and, when it has a catalog, the name, date and size of each
        // file in list order.
        bool comCatalogo = false;
        QList<LinhaCatalogo> declarados;
        qsizetype proximaLinha = 0;
        int entradas = 0;
        bool primeira = true;
        bool parcial = false; // the checking pass reached a volume that is not at hand
        pend = Pendente();
        entradaAtual.clear();
        while (WorkAction) {
            QString entrada;
            if (!le->Nome(entrada)) {
                danificado(entradaAtual.isEmpty()
                               ? QStringLiteral("a primeira entrada está ilegível.")
                               : QStringLiteral("a entrada seguinte a \"%1\" está ilegível.").arg(entradaAtual));
                break;
            }
            if (entrada.isEmpty()) {
                // end marker: the last entry ends here, and so does the archive
                if (conclui() && !fimCorreto())
                    danificado(entradaAtual.isEmpty()
                                   ? QStringLiteral("há dados depois do fim do backup.")
                                   : QStringLiteral("o backup termina depois de \"%1\", mas há dados após o fim.")
                                         .arg(entradaAtual));
                break;
            }
            if (entrada.startsWith(kProximoDisco)) {
                // Volume change: the interrupted entry goes on in the next
                // file, and this volume ends with the name.
                const QString digitos = entrada.right(3);
                bool numero = false;
                const int proximo = digitos.toInt(&numero);
                if (lent || !pend.ativa || !pend.completo || entrada.size() != kProximoDisco.size() + 3 || !numero ||
                    proximo <= SegmentNumber || !le->NoFim()) {
                    danificado(QStringLiteral("a troca de disco depois de \"%1\" está danificada.").arg(entradaAtual));
                    break;
                }
                pend.completo = false; // until its continuation is read
                const QString atual = le->volume;
                le->Fecha();
                SegmentNumber = proximo;
                QString seguinte = nomeVolume(atual, SegmentNumber);
                if (!grava) {
                    // volumes at hand are checked now; the writing pass asks
                    // for the others
                    if (!QFileInfo::exists(seguinte)) {
                        parcial = true;
                        break;
                    }
                } else {
                    for (;;) {
                        const bool comManipulador = EvExpectDisk(SegmentNumber, Drive, opRestore_, WorkAction);
                        if (!comManipulador)
                            MostraMensagem(107, WorkAction);
                        seguinte = nomeVolume(atual, SegmentNumber);
                        if (QFileInfo::exists(seguinte) || !WorkAction)
                            break;
                        if (!comManipulador) {
                            // nobody can be asked again: the restore ends here
                            WorkAction = false;
                            break;
                        }
                    }
                    if (!WorkAction) {
                        AnotaMotivo(QStringLiteral("O volume %1 do backup (%2) não foi encontrado.")
                                        .arg(SegmentNumber)
                                        .arg(seguinte));
                        break;
                    }
                }
                if (!le->AbreArquivo(seguinte)) {
                    danificado(QStringLiteral("o volume %1 do backup (%2) não pode ser lido.")
                                   .arg(SegmentNumber)
                                   .arg(seguinte));
                    break;
                }
                if (!assinatura())
                    break;
                pend.completo = chunks(pend.arquivo.get(), pend.lidos);
                if (!pend.completo)
                    break;
                if (pend.arquivo)
                    EvDecompressFile(CurrentFile, entrada, WorkAction);
                continue;
            }
            const bool catalogo = entrada == kCatalogo;
            if (catalogo ? !primeira : ++entradas > quantos) {
                danificado(catalogo ? QStringLiteral("o catálogo aparece mais de uma vez.")
                                    : QStringLiteral("há mais arquivos do que os %1 que o cabeçalho indica.").arg(quantos));
                break;
            }
            primeira = false;
            qint32 data = 0;
            if (!le->Int(data)) {
                danificado(QStringLiteral("a entrada \"%1\" está incompleta.").arg(entrada));
                break;
            }
            entradaAtual = entrada;
            // the next block began where it should: the previous entry is whole
            if (!assinatura() || !conclui())
                break;
            if (catalogo) {
                QByteArray texto;
                qint64 soma = 0;
                if (!LeChunksCatalogo(*le, texto) || !interpretaCatalogo(texto, declarados, soma)) {
                    if (le->falhou)
                        danificado(QStringLiteral("o catálogo está incompleto."));
                    else
                        falha(103, danificadoPorque(QStringLiteral("o catálogo está ilegível.")));
                    break;
                }
                if (declarados.size() > quantos) {
                    danificado(QStringLiteral("o catálogo lista mais arquivos do que o cabeçalho indica."));
                    break;
                }
                comCatalogo = true;
                continue;
            }

            pend = Pendente();
            pend.ativa = true;
            pend.nome = entrada;
            pend.data = quint32(data);
            if (comCatalogo) {
                // the entry's line, whose name, date and size the entry must
                // carry; files that vanished before they were written have a
                // line and no entry
                const QString chave = nomeNoCatalogo(entrada);
                qsizetype k = proximaLinha;
                while (k < declarados.size() && declarados[k].caminho != chave)
                    ++k;
                if (k == declarados.size()) {
                    danificado(QStringLiteral("a entrada \"%1\" não consta do catálogo, ou está fora da ordem dele.")
                                   .arg(entrada));
                    break;
                }
                if (declarados[k].idade != data) {
                    danificado(QStringLiteral("a data de \"%1\" (%2) difere da registrada no catálogo (%3).")
                                   .arg(entrada, textoDos(data), textoDos(declarados[k].idade)));
                    break;
                }
                pend.declarado = declarados[k].tamanho;
                proximaLinha = k + 1;
            }
            if (!grava) {
                pend.completo = chunks(nullptr, pend.lidos);
                if (!pend.completo)
                    break;
                continue;
            }

            QString alvo, raiz;
            if (mapeiaDestino(entrada, pasta, FRestorePath, prvPastasPermitidas, alvo, raiz) != Mapa::Ok ||
                !nomeCabe(alvo)) {
                recusas = true;
                ReportaRecusa(entrada);
                pend.completo = chunks(nullptr, pend.lidos);
                if (!pend.completo)
                    break;
                continue;
            }
            CurrentFile = alvo;
            const QFileInfo fi(alvo);
            // a file of this restore waiting for the same target counts as
            // that target
            const auto preparado = datasPreparadas.constFind(alvo);
            const bool existe = preparado != datasPreparadas.constEnd() || fi.exists();
            const quint32 d = quint32(data);
            const quint32 a =
                preparado != datasPreparadas.constEnd() ? *preparado : (existe ? DataHoraDos(fi.lastModified()) : 0);
            bool decisao = false;
            switch (FRestoreOption) {
            case 0: decisao = true; break;
            case 1: decisao = existe; break;
            case 2: decisao = !existe; break;
            case 3: decisao = !existe || d > a; break;
            case 4: decisao = existe && d > a; break;
            default: decisao = false; break;
            }
            EvDecompressFile(alvo, entrada, decisao);
            if (FileList && decisao) {
                decisao = false;
                for (const QString &item : *FileList)
                    if (item.contains(entrada)) {
                        decisao = true;
                        break;
                    }
            }
            if (decisao) {
                // a folder outside the chosen one, or one the file system
                // cannot make (a dangling link in its way, a name too deep),
                // is refused with a message, never skipped in silence
                anotaPastasNovas(raiz, pastasCriadas);
                anotaPastasNovas(fi.absolutePath(), pastasCriadas);
                if (!pastaSegura(alvo, raiz) || !QDir().mkpath(fi.absolutePath()) ||
                    !QFileInfo(fi.absolutePath()).isDir()) {
                    decisao = false;
                    recusas = true;
                    ReportaRecusa(entrada);
                }
            }
            if (decisao) {
                // a fresh file beside the target; the rename replaces the
                // target itself, never what a link there points to
                auto arq = std::make_unique<QFile>();
                for (int tentativa = 0; tentativa < 100 && !arq->isOpen(); ++tentativa) {
                    arq->setFileName(fi.absolutePath() +
                                     QStringLiteral("/.kvrestauro%1_%2.tmp").arg(serie).arg(proximoTemporario++));
                    arq->open(QIODevice::WriteOnly | QIODevice::NewOnly);
                }
                if (!arq->isOpen()) {
                    falha(104, naoGravou(alvo));
                    break;
                }
                pend.arquivo = std::move(arq);
                pend.alvo = alvo;
            }
            pend.completo = chunks(pend.arquivo.get(), pend.lidos);
            if (!pend.completo)
                break;
        }
        // The last entry is whole only when the archive ended as it should.
        if (idMessage == 0 && WorkAction && !parcial)
            conclui();
        abandona();
        if (idMessage != 0 || !WorkAction)
            break;
    }
    le->Fecha();
    if (soConfere) {
        Operation = opNone_;
        return idMessage == 0 && WorkAction;
    }

    // Every file replaces its target now, in the archive's order; what is
    // left waiting goes away.
    QStringList naoVerificados;
    bool concluido = idMessage == 0 && WorkAction;
    if (concluido) {
        for (Preparado &p : preparados) {
            if (std::rename(QFile::encodeName(p.temp).constData(), QFile::encodeName(p.alvo).constData()) != 0) {
                CurrentFile = p.alvo;
                falha(104, naoGravou(p.alvo));
                concluido = false;
                break;
            }
            p.temp.clear();
            ++FFilesWorked;
            if (p.semVerificacao)
                naoVerificados << p.alvo;
        }
    }
    for (const Preparado &p : std::as_const(preparados))
        if (!p.temp.isEmpty())
            QFile::remove(p.temp);
    if (!concluido) {
        // the folders this restore made, deepest first, where they stayed empty
        std::sort(pastasCriadas.begin(), pastasCriadas.end(),
                  [](const QString &x, const QString &y) { return x.size() > y.size(); });
        for (const QString &p : std::as_const(pastasCriadas))
            QDir().rmdir(p);
    }
    if (idMessage == 0 && !WorkAction)
        AnotaMotivo(QStringLiteral("A restauração foi interrompida."));

    const bool resultado = idMessage == 0 && WorkAction && !recusas;
    bool acao = WorkAction;
    if (!naoVerificados.isEmpty() && resultado && !mostrada) {
        // restored, but nothing could tell whether their data were damaged
        // (a restore that failed says so alone)
        const QString atual = CurrentFile;
        CurrentFile = naoVerificados.join(QStringLiteral(", "));
        bool informa = true;
        DisplayMessage(111, informa);
        CurrentFile = atual;
    }
    if (idMessage != 0 && !mostrada)
        DisplayMessage(idMessage, acao);
    EvFileProgress(QString(), 100, opRestore_, acao);
    EvFinishRestore(nome, Drive);
    Operation = opNone_;
    return resultado;
}
