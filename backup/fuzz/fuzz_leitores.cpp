// libFuzzer target over both archive readers: the input's first byte picks
// the reader, the restore mode and the option; the rest is the archive.
#include "backup/qx2Backup.h"
#include "backup/qxBackup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *pasta = nullptr;

void grava(const QString &nome, const uint8_t *dados, size_t n)
{
    QFile f(nome);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(dados), qint64(n));
}

// Nothing may appear outside the restore folder.
void confereFora(const QString &raiz)
{
    const QStringList dentro = QDir(raiz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : dentro)
        if (e != QStringLiteral("arq") && e != QStringLiteral("saida"))
            abort();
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
    c.OnDisplayMessage = [](T *, const QString &, typename T::TZOperation, bool &) {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    pasta = new QTemporaryDir();
    TZArquivoBase::DefineCaixaMensagem([](const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t n)
{
    if (n < 1)
        return 0;
    const int seletor = dados[0];
    const bool legado = seletor & 1;
    const int modo = (seletor >> 1) % 3;
    const int opcao = (seletor >> 3) % 5;
    const QString raiz = pasta->path() + '/';
    QDir().mkpath(raiz + "arq");
    QDir(raiz + "saida").removeRecursively();

    // a second volume: the second half of the input
    grava(raiz + "arq/a.002", dados + 1 + (n - 1) / 2, (n - 1) - (n - 1) / 2);
    if (legado) {
        grava(raiz + "arq/a.kvk", dados + 1, n - 1);
        TqxBackup kv;
        prepara(kv, raiz, modo, opcao);
        kv.SetArchiveName("a.kvk");
        QStringList l;
        kv.GetFileEntry(l, QString());
        kv.StartRestore(raiz + "saida/", nullptr, QString());
    } else {
        grava(raiz + "arq/a.qxk", dados + 1, n - 1);
        Tqx2Backup qx;
        prepara(qx, raiz, modo, opcao);
        qx.SetArchiveName("a.qxk");
        QStringList l;
        qx.GetFileEntry(l, QString());
        qx.StartRestore(raiz + "saida/", nullptr, QString());
        // the stream forms, as the self-extractor reads
        QByteArray bytes(reinterpret_cast<const char *>(dados + 1), qsizetype(n - 1));
        QBuffer b(&bytes);
        b.open(QIODevice::ReadOnly);
        qx.GetStreamFileEntry(l, &b);
        b.seek(0);
        qx.StartStreamRestore(raiz + "saida/", &b, &l);
    }
    confereFora(raiz);
    return 0;
}
