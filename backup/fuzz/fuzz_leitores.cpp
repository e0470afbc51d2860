// libFuzzer target over the archive component, reading and writing.
//
// The input's first byte picks what runs. Below 128 the rest is an archive:
// bit 0 picks the reader (legacy or current), the byte also picks the
// restore mode and option, and it is listed and restored (from the file and,
// for the current format, from a stream) into a folder that holds links
// leading out of it. From 128 up the rest is a set of files: they are
// archived, listed and restored, and must come back whole; the archive cut
// short at a point the input picks, one with a sector of its data blocks
// zeroed, one with a byte of them changed and, with a catalog, one with a
// byte of an entry's header (name length, name, date) changed must each fail
// and leave the restore folder exactly as it was.
//
// Throughout, any write outside the target's own folder aborts (see
// vigia_escritas.h), and nothing may appear in the folder the links lead to.
#include "backup/qx2Backup.h"
#include "backup/qxBackup.h"
#include "vigia_escritas.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir *pasta = nullptr;

void falha(const char *porque)
{
    fprintf(stderr, "fuzz_leitores: %s\n", porque);
    abort();
}

void grava(const QString &nome, const char *dados, qint64 n)
{
    QFile f(nome);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dados, n);
}

QByteArray le(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files under a folder, relative to it, links not followed.
QStringList arquivosSob(const QString &raiz)
{
    QStringList r;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(raiz).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Everything under a folder, links not followed: names, link targets, and
// the bytes and dates of the files.
QStringList retrato(const QString &raiz)
{
    QStringList r;
    QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QFileInfo fi(f);
        QString linha = QDir(raiz).relativeFilePath(f);
        if (fi.isSymLink())
            linha += QStringLiteral(" -> ") + fi.symLinkTarget();
        else if (fi.isDir())
            linha += '/';
        else
            linha += ' ' + fi.lastModified().toString(Qt::ISODateWithMs) + ' ' + QString::fromLatin1(le(f).toHex());
        r << linha;
    }
    r.sort();
    return r;
}

// The restore folder, with links that lead out of it: to a folder of the
// target ("fora", which must stay empty), to a missing file there, and to
// the folder above.
void preparaSaida(const QString &raiz)
{
    QDir(raiz + "saida").removeRecursively();
    QDir().mkpath(raiz + "saida/sub");
    QDir().mkpath(raiz + "fora");
    QFile::link(raiz + "fora", raiz + "saida/l");
    QFile::link(raiz + "fora/nada/x", raiz + "saida/d");
    QFile::link(raiz + "fora/alvo.db", raiz + "saida/sub/a.db");
    QFile::link("..", raiz + "saida/sub/p");
    QFile::link(raiz + "fora/f0.db", raiz + "saida/f0.db");
}

// Nothing may appear outside the restore folder, the archive's folder and
// the sources.
void confereFora(const QString &raiz)
{
    const QStringList dentro = QDir(raiz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : dentro)
        if (e != QStringLiteral("arq") && e != QStringLiteral("saida") && e != QStringLiteral("fonte") &&
            e != QStringLiteral("fora"))
            falha("entrada fora das pastas do teste");
    if (!QDir(raiz + "fora").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        falha("escrita pela ligação");
}

template <class T> void prepara(T &c, const QString &raiz, int modo, int opcao)
{
    c.SetArchivePath(raiz + "arq/");
    c.SetPastasPermitidas({raiz + "saida"});
    c.SetRestorePath(typename T::TZRestorePath(modo));
    c.SetRestoreOption(typename T::TZRestoreOption(opcao));
    // the next volume is offered once; asked again, the user gives up
    c.OnExpectDisk = [pedidos = 0](T *, int, const QString &, typename T::TZOperation, bool &acao) mutable {
        acao = ++pedidos <= 1;
    };
    c.OnDisplayMessage = [](T *, const QString &m, typename T::TZOperation, bool &) {
        if (getenv("KV_FUZZ_MENSAGENS"))
            fprintf(stderr, "mensagem: %s\n", qUtf8Printable(m));
    };
}

void leitores(const uint8_t *dados, size_t n, const QString &raiz)
{
    const int seletor = dados[0];
    const bool legado = seletor & 1;
    const int modo = (seletor >> 1) % 3;
    const int opcao = (seletor >> 3) % 5;
    preparaSaida(raiz);

    // a second volume: the second half of the input
    grava(raiz + "arq/a.002", reinterpret_cast<const char *>(dados) + 1 + (n - 1) / 2, qint64((n - 1) - (n - 1) / 2));
    if (legado) {
        grava(raiz + "arq/a.kvk", reinterpret_cast<const char *>(dados) + 1, qint64(n - 1));
        TqxBackup kv;
        prepara(kv, raiz, modo, opcao);
        kv.SetArchiveName("a.kvk");
        QStringList l;
        kv.GetFileEntry(l, QString());
        kv.StartRestore(raiz + "saida/", nullptr, QString());
        // without a handler a missing volume ends the restore
        kv.OnExpectDisk = nullptr;
        kv.StartRestore(raiz + "saida/", nullptr, QString());
    } else {
        grava(raiz + "arq/a.qxk", reinterpret_cast<const char *>(dados) + 1, qint64(n - 1));
        Tqx2Backup qx;
        prepara(qx, raiz, modo, opcao);
        qx.SetArchiveName("a.qxk");
        QStringList l;
        qx.GetFileEntry(l, QString());
        qx.StartRestore(raiz + "saida/", nullptr, QString());
        qx.OnExpectDisk = nullptr;
        qx.StartRestore(raiz + "saida/", nullptr, QString());
        // the stream forms, as the self-extractor reads
        QByteArray bytes(reinterpret_cast<const char *>(dados + 1), qsizetype(n - 1));
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        qx.GetStreamFileEntry(l, &b);
        b.seek(0);
        qx.StartStreamRestore(raiz + "saida/", &b, &l);
    }
}

// Where the entries' headers of an archive this component wrote lie: from
// the name's length field to the end of the date field, and where the date
// field starts.
struct Cabecalho
{
    qsizetype de, data, ate;
    bool catalogo;
};

// Where the data blocks of an archive this component wrote lie: from each
// block's signature to its end word, inclusive; and the entries' headers.
QList<std::pair<qsizetype, qsizetype>> blocosDeDados(const QByteArray &a, qsizetype inicio,
                                                    QList<Cabecalho> *cabecalhos = nullptr)
{
    QList<std::pair<qsizetype, qsizetype>> blocos;
    qsizetype p = inicio;
    auto int32 = [&](qint32 &v) {
        if (p + 4 > a.size())
            return false;
        v = qFromLittleEndian<qint32>(a.constData() + p);
        p += 4;
        return true;
    };
    qint32 v = 0;
    if (!int32(v) || v < 0)
        return {};
    p += 2 * qsizetype(v) + 8; // the archive's name, FileBytes, FileCount
    for (;;) {
        const qsizetype cabeca = p;
        if (!int32(v) || v <= 0)
            break; // the end marker
        bool catalogo = false;
        if (v == 10 && p + 20 <= a.size()) {
            QString nome;
            for (int i = 0; i < 10; ++i)
                nome += QChar(qFromLittleEndian<quint16>(a.constData() + p + 2 * i));
            catalogo = nome == QStringLiteral("FILE:ENTRY");
        }
        p += 2 * qsizetype(v) + 4; // the entry's name and date
        if (cabecalhos)
            cabecalhos->append({cabeca, p - 4, p, catalogo});
        const qsizetype de = p;
        p += 8;
        for (;;) {
            if (!int32(v))
                return blocos;
            if (v == 0)
                break;
            p += qAbs(v);
        }
        blocos.append({de, p});
    }
    return blocos;
}

// Round trip: the input after the first byte is cut into files at "#|#".
void idaEVolta(const uint8_t *dados, size_t n, const QString &raiz)
{
    const int seletor = dados[0];
    const bool fluxo = seletor & 1;
    const bool comCatalogo = seletor & 2;
    const int nivel = (seletor >> 2) & 3;
    const bool relativo = seletor & 16;
    const QByteArray entrada(reinterpret_cast<const char *>(dados + 1), qsizetype(n - 1));
    // "#|#" separates files, at most 8
    QList<QByteArray> arquivos;
    for (qsizetype de = 0;;) {
        const qsizetype p = entrada.indexOf("#|#", de);
        if (p < 0 || arquivos.size() == 7) {
            arquivos << entrada.mid(de);
            break;
        }
        arquivos << entrada.mid(de, p - de);
        de = p + 3;
    }

    const QString fonte = raiz + "fonte/";
    QDir(fonte).removeRecursively();
    const QDateTime quando(QDate(2022, 3, 4), QTime(5, 6, 8));
    QStringList nomes;
    for (int i = 0; i < arquivos.size(); ++i) {
        const QString nome = (i % 2 ? QStringLiteral("sub/f%1.db") : QStringLiteral("f%1.db")).arg(i);
        QDir().mkpath(QFileInfo(fonte + nome).absolutePath());
        QFile f(fonte + nome);
        if (!f.open(QIODevice::WriteOnly) || f.write(arquivos[i]) != arquivos[i].size() || !f.flush() ||
            !f.setFileTime(quando, QFileDevice::FileModificationTime))
            falha("fonte não gravada");
        nomes << nome;
    }

    Tqx2Backup qx;
    prepara(qx, raiz, relativo ? Tqx2Backup::rp2Relative : Tqx2Backup::rp2Absolute, Tqx2Backup::ro2Override);
    qx.SetArchiveName("a.qxk");
    qx.SetFileEntry(comCatalogo ? Tqx2Backup::fe2Create : Tqx2Backup::fe2NoCreate);
    qx.SetCompressionLevel(Tqx2Backup::T2CompressionLevel(nivel));
    const QString arq = raiz + "arq/a.qxk";
    QFile::remove(arq);
    QByteArray arquivo;
    qint64 inicio = 0;
    if (fluxo) {
        // a self-extracting backup: a program, the archive, its offset
        inicio = 1 + (n % 7);
        QByteArray saida(inicio, 'P');
        QBuffer b(&saida);
        b.open(QIODevice::WriteOnly | QIODevice::Append);
        grava(arq, "", 0); // the stream forms want the named file to exist
        if (!qx.StartStreamBackup({fonte + "*.* /s"}, &b))
            falha("cópia autoextraível não gravada");
        uchar desl[4];
        qToLittleEndian<qint32>(qint32(inicio), desl);
        saida.append(reinterpret_cast<const char *>(desl), 4);
        arquivo = saida;
    } else {
        if (!qx.StartBackup({fonte + "*.* /s"}, QString()))
            falha("cópia não gravada");
        arquivo = le(arq);
    }

    qint64 soma = 0;
    for (const QByteArray &a : arquivos)
        soma += a.size();
    QStringList lista;
    qint64 total = 0;
    if (fluxo) {
        QBuffer b(&arquivo);
        b.open(QIODevice::ReadOnly);
        b.seek(inicio);
        total = qx.GetStreamFileEntry(lista, &b);
    } else {
        total = qx.GetFileEntry(lista, QString());
    }
    if (total != (comCatalogo ? soma : 0) || lista.size() != (comCatalogo ? arquivos.size() : 0) ||
        qx.FileCount() != arquivos.size())
        falha("listagem diferente");

    preparaSaida(raiz);
    const QString saida = raiz + "saida/";
    auto restaura = [&](const QByteArray &bytes) {
        if (fluxo) {
            QByteArray copia = bytes;
            QBuffer b(&copia);
            b.open(QIODevice::ReadOnly);
            b.seek(inicio);
            return qx.StartStreamRestore(saida, &b, nullptr);
        }
        grava(arq, bytes.constData(), bytes.size());
        return qx.StartRestore(saida, nullptr, QString());
    };
    auto destinoDe = [&](const QString &nome) {
        return relativo ? saida + fonte.mid(1) + nome : saida + QFileInfo(nome).fileName();
    };
    auto confereRestaurados = [&]() {
        for (int i = 0; i < nomes.size(); ++i) {
            const QString d = destinoDe(nomes[i]);
            if (le(d) != arquivos[i] || QFileInfo(d).lastModified() != quando || QFileInfo(d).isSymLink()) {
                fprintf(stderr, "%s: %d bytes (%d esperados), %s\n", qUtf8Printable(d), int(le(d).size()),
                        int(arquivos[i].size()), qUtf8Printable(QFileInfo(d).lastModified().toString(Qt::ISODate)));
                falha("arquivo restaurado diferente");
            }
        }
        for (const QString &f : arquivosSob(saida))
            if (f.endsWith(QStringLiteral(".tmp")))
                falha("arquivo temporário deixado");
    };
    if (!restaura(arquivo))
        falha("restauração de uma cópia inteira falhou");
    confereRestaurados();
    // what every later restore, refused or not, must leave as it is
    const QStringList restaurado = retrato(saida);
    auto confereIntacto = [&]() {
        if (retrato(saida) != restaurado)
            falha("pasta de restauração alterada");
    };

    // cut short: fails and writes nothing
    const qsizetype corte = qsizetype(inicio + (soma * 7919 + n) % qMax<qint64>(1, arquivo.size() - inicio));
    if (!(fluxo && corte == arquivo.size() - 4)) { // that cut leaves a plain archive
        if (restaura(arquivo.left(corte)))
            falha("cópia cortada restaurada");
        confereIntacto();
    }

    // damaged inside its data blocks, a 512-byte sector zeroed or one byte
    // changed: every chunk carries its checksum, so the restore fails and
    // writes nothing (a change that alters no restored byte, as the level
    // bits of a zlib header, may restore: the same files again)
    QList<Cabecalho> cabecalhos;
    const auto blocos = blocosDeDados(arquivo, inicio, &cabecalhos);
    qsizetype dadosTotal = 0;
    for (const auto &[de, ate] : blocos)
        dadosTotal += ate - de;
    if (dadosTotal == 0)
        falha("cópia sem blocos de dados");
    auto posicaoDeDados = [&](qsizetype k) {
        k %= dadosTotal;
        for (const auto &[de, ate] : blocos) {
            if (k < ate - de)
                return de + k;
            k -= ate - de;
        }
        return qsizetype(0);
    };
    auto restauraDanificado = [&](const QByteArray &danificado) {
        if (danificado == arquivo)
            return true;
        const bool ok = restaura(danificado);
        confereIntacto();
        return ok;
    };
    const qsizetype alvo = posicaoDeDados(qsizetype(soma * 104729 + n * 31 + seletor));
    QByteArray setor = arquivo;
    for (qsizetype p = alvo / 512 * 512; p < std::min<qsizetype>(alvo / 512 * 512 + 512, setor.size()); ++p)
        for (const auto &[de, ate] : blocos)
            if (p >= de && p < ate)
                setor[p] = '\0';
    restauraDanificado(setor);
    QByteArray trocado = arquivo;
    const qsizetype byte = posicaoDeDados(qsizetype(soma * 7907 + n * 13 + 5));
    trocado[byte] = char(trocado[byte] ^ char(1 + (n + soma) % 255));
    restauraDanificado(trocado);

    // a byte of an entry's header changed: with a catalog every entry's name,
    // size and date are compared with it, so the restore is refused (only
    // the catalog's own date, that of its writing, is compared with nothing)
    if (comCatalogo && !cabecalhos.isEmpty()) {
        const Cabecalho &c = cabecalhos[qsizetype((soma * 131 + n * 7 + seletor) % cabecalhos.size())];
        const qsizetype p = c.de + qsizetype((soma * 17 + n) % (c.ate - c.de));
        QByteArray cabecalho = arquivo;
        cabecalho[p] = char(cabecalho[p] ^ char(1 + (n * 3 + soma) % 255));
        if (restauraDanificado(cabecalho) && !(c.catalogo && p >= c.data))
            falha("cabeçalho de entrada trocado restaurado");
    }
}

} // namespace

// KV_FUZZ_VIGIA=1 checks the watch itself: a write through a link to a
// folder beside the target's own must abort the run.
static void autoteste()
{
    QTemporaryDir vizinha;
    const QString raiz = pasta->path() + '/';
    QFile::link(vizinha.path(), raiz + "saida_vizinha");
    vigia::Arma(QFile::encodeName(pasta->path()).constData());
    QFile(raiz + "dentro.txt").open(QIODevice::WriteOnly); // allowed
    QFile::remove(raiz + "dentro.txt");
    fprintf(stderr, "vigia: escrevendo pela ligação; a execução deve parar aqui\n");
    QFile(raiz + "saida_vizinha/fora.txt").open(QIODevice::WriteOnly);
    falha("a vigia deixou passar uma escrita fora da pasta");
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    pasta = new QTemporaryDir();
    std::atexit([] { delete pasta; }); // libFuzzer ends through exit()
    TZArquivoBase::DefineCaixaMensagem([](const QString &) {});
    if (getenv("KV_FUZZ_VIGIA"))
        autoteste();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t n)
{
    if (n < 1)
        return 0;
    const QString raiz = pasta->path() + '/';
    QDir().mkpath(raiz + "arq");
    vigia::Arma(QFile::encodeName(pasta->path()).constData());
    if (dados[0] < 128)
        leitores(dados, n, raiz);
    else
        idaEVolta(dados, n, raiz);
    confereFora(raiz);
    vigia::Desarma();
    return 0;
}
