// Benchmark (not a test): writes a ZIP backup of a folder's files through the
// ZIP screen's writer and times it beside gzip -6 on the same files, with the
// sizes; beside the elapsed time, the processor time of each side (steadier
// on a busy machine). Without a folder it makes one of about 100 MB: payroll-like text
// files and incompressible photographs (5%).
// Usage: kv_zip_bench [folder | megabytes]
#include "backup/bench/bench_dados.h"
#include "backup/kvZip.h"
#include "foundation/kvExcecao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace
{
using kvbench::aleatorio;
using kvbench::grava;
using kvbench::texto;

// Processor time (user and system) of this process or of its finished
// children, in seconds.
double cpu(int quem)
{
    rusage r{};
    getrusage(quem, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp(QDir::tempPath() + "/kvzipbenchXXXXXX");
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString pasta;
    if (!arg.isEmpty() && QFileInfo(arg).isDir()) {
        pasta = QDir(arg).absolutePath() + '/';
    } else {
        const qint64 total = (arg.isEmpty() ? 100 : arg.toLongLong()) * 1024 * 1024;
        pasta = tmp.path() + "/origem/";
        QDir().mkpath(pasta);
        const qint64 fotos = total / 20;
        int i = 0;
        for (qint64 feito = 0; feito < fotos; feito += 500000, ++i)
            grava(pasta + QStringLiteral("foto%1.jpg").arg(i),
                  aleatorio(qMin<qint64>(500000, fotos - feito), i + 7));
        // one large table file and many small ones
        grava(pasta + "Kelvaran.db", texto((total - fotos) / 2, 1));
        for (qint64 feito = (total - fotos) / 2; feito < total - fotos; feito += 256 * 1024, ++i)
            grava(pasta + QStringLiteral("tabela%1.db").arg(i), texto(256 * 1024, i + 3));
    }
    QStringList arquivos;
    qint64 bytes = 0;
    for (const QFileInfo &fi : QDir(pasta).entryInfoList(QDir::Files, QDir::Name)) {
        arquivos << fi.absoluteFilePath();
        bytes += fi.size();
    }
    std::printf("%lld files, %.1f MB\n", qlonglong(arquivos.size()), bytes / 1048576.0);

    const QString zip = tmp.path() + "/backup.zip";
    QElapsedTimer t;
    t.start();
    const double cpuAntes = cpu(RUSAGE_SELF);
    int chamadas = 0;
    try {
        GravaZip(zip, arquivos, {}, [&](int, qint64, qint64) { ++chamadas; });
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensagem()));
        return 1;
    }
    const double segZip = t.nsecsElapsed() / 1e9, cpuZip = cpu(RUSAGE_SELF) - cpuAntes;
    const qint64 tamZip = QFileInfo(zip).size();

    // gzip -6 over the same files, one after the other, into one file
    const QString gz = tmp.path() + "/backup.gz";
    QStringList citados;
    for (const QString &a : std::as_const(arquivos))
        citados << "'" + QString(a).replace("'", "'\\''") + "'";
    t.restart();
    const double filhosAntes = cpu(RUSAGE_CHILDREN);
    if (QProcess::execute("sh", {"-c", "cat " + citados.join(' ') + " | gzip -6 > '" + gz + "'"}) != 0) {
        std::fprintf(stderr, "gzip failed\n");
        return 1;
    }
    const double segGzip = t.nsecsElapsed() / 1e9, cpuGzip = cpu(RUSAGE_CHILDREN) - filhosAntes;
    const qint64 tamGz = QFileInfo(gz).size();

    std::printf("                  elapsed  processor  size\n");
    std::printf("ZIP (deflate 6):  %6.2f s  %6.2f s  %7.1f MB  (%d progress calls)\n", segZip, cpuZip,
                tamZip / 1048576.0, chamadas);
    std::printf("gzip -6:          %6.2f s  %6.2f s  %7.1f MB  (cat and gzip)\n", segGzip, cpuGzip,
                tamGz / 1048576.0);
    std::printf("ZIP / gzip:       %6.2f    %6.2f\n", segZip / segGzip, cpuZip / cpuGzip);
    return 0;
}
