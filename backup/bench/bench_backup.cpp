// Benchmark (not a test): archives and restores about 200 MB of mixed files
// at the default level and prints the times beside gzip -6 and gunzip on the
// same bytes. Usage: kv_backup_bench [megabytes] [work folder]
#include "backup/qx2Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray texto(qsizetype n, quint32 semente)
{
    static const char *palavras[] = {"empregado ", "salario ", "ferias ", "INSS ", "rescisao ", "13o salario ",
                                     "recibo\r\n", "R$ 1.234,56 ", "competencia ", "FGTS ", "Matricula=",
                                     "2024-05-01;", "|", "Aviso previo ", "horas extras "};
    QByteArray b;
    b.reserve(n);
    quint32 x = semente;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        b.append(palavras[(x >> 16) % 15]);
        if (((x >> 8) & 7) == 0)
            b.append(QByteArray::number((x >> 4) % 100000));
    }
    b.truncate(n);
    return b;
}

QByteArray aleatorio(qsizetype n, quint32 semente)
{
    QByteArray b(n, Qt::Uninitialized);
    quint64 x = semente * 0x9E3779B97F4A7C15ull + 1;
    for (qsizetype i = 0; i + 8 <= n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        memcpy(b.data() + i, &x, 8);
    }
    return b;
}

void grava(const QString &nome, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(nome).absolutePath());
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(nome));
        std::exit(1);
    }
}

double sh(const QString &comando)
{
    QElapsedTimer t;
    t.start();
    const int rc = QProcess::execute("sh", {"-c", comando});
    if (rc != 0) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(comando));
        std::exit(1);
    }
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mega = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/kvbenchXXXXXX" : QDir::tempPath() + "/kvbenchXXXXXX");
    const QString raiz = tmp.path() + '/';
    const QString origem = raiz + "origem/";

    // Half text-like, a quarter random, a quarter zeros; a few large files
    // and many small ones, as a database folder holds.
    const qint64 total = mega * 1024 * 1024;
    qint64 feito = 0;
    int i = 0;
    while (feito < total) {
        const int tipo = i % 4;
        const qint64 tamanho = (i % 10 == 9) ? 5 * 1024 * 1024 : (i % 3 == 0 ? 40 * 1024 : 1500 * 1024 + i * 37);
        const qint64 n = qMin(tamanho, total - feito);
        const QString nome = origem + QStringLiteral("pasta%1/arquivo%2.%3").arg(i % 7).arg(i).arg(tipo);
        grava(nome, tipo == 2 ? aleatorio(n, quint32(i)) : tipo == 3 ? QByteArray(n, '\0') : texto(n, quint32(i)));
        feito += n;
        ++i;
    }
    std::printf("%d files, %.1f MB in %s\n", i, feito / 1048576.0, qPrintable(origem));
    sh("sync");

    Tqx2Backup bk;
    bk.SetArchivePath(raiz);
    bk.SetArchiveName("bench.qxk");
    bk.SetCompressionLevel(Tqx2Backup::clDefault);
    QElapsedTimer t;
    t.start();
    if (!bk.StartBackup({origem + "*.* /s"}, QString())) {
        std::fprintf(stderr, "backup failed\n");
        return 1;
    }
    const double tBackup = t.nsecsElapsed() / 1e9;
    const qint64 tamArquivo = QFileInfo(raiz + "bench.qxk").size();

    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    t.restart();
    if (!bk.StartRestore(raiz + "restaurado/", nullptr, QString())) {
        std::fprintf(stderr, "restore failed\n");
        return 1;
    }
    const double tRestore = t.nsecsElapsed() / 1e9;
    const QString restaurado = raiz + "restaurado/" + origem.mid(1);
    if (QProcess::execute("diff", {"-r", "-q", origem, restaurado}) != 0) {
        std::fprintf(stderr, "restored files differ\n");
        return 1;
    }

    // gzip on the same bytes, as one stream
    const QString lista = raiz + "lista";
    sh(QStringLiteral("cd '%1' && find . -type f | sort > '%2'").arg(origem, lista));
    sh(QStringLiteral("cd '%1' && xargs cat < '%2' > '%3all.cat' && sync").arg(origem, lista, raiz));
    const double tGzip = sh(QStringLiteral("gzip -6 -c '%1all.cat' > '%1all.gz'").arg(raiz));
    const double tGunzip = sh(QStringLiteral("gunzip -c '%1all.gz' > '%1all.out'").arg(raiz));
    const qint64 tamGzip = QFileInfo(raiz + "all.gz").size();

    std::printf("%-22s %9s %9s %12s\n", "", "backup", "restore", "size");
    std::printf("%-22s %8.2fs %8.2fs %10.1f MB\n", "Tqx2Backup clDefault", tBackup, tRestore, tamArquivo / 1048576.0);
    std::printf("%-22s %8.2fs %8.2fs %10.1f MB\n", "gzip -6 / gunzip", tGzip, tGunzip, tamGzip / 1048576.0);
    std::printf("ratio                  %8.2fx %8.2fx\n", tBackup / tGzip, tRestore / tGunzip);
    return 0;
}
