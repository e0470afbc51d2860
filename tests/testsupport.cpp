#include "testsupport.h"
#include "foundation/kvEncerramento.h"
#include "foundation/uGlobal.h"
#include "tests/impressaoQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <ostream>
#include <time.h>
#include <unistd.h>

void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kvtest {

PastaProgramaTemporaria::PastaProgramaTemporaria()
{
    DefinePastaPrograma(dir.path());
    DefineArquivoIni();
}

PastaProgramaTemporaria::~PastaProgramaTemporaria()
{
    DefinePastaPrograma(QString());
}

QString PastaProgramaTemporaria::caminho() const
{
    return QDir(dir.path()).absolutePath() + '/';
}

void gravaArquivo(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
}

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

PastaDadosUsuario::PastaDadosUsuario(const QString &pasta) : prvAntes(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(pasta));
}

PastaDadosUsuario::~PastaDadosUsuario()
{
    qputenv("XDG_DATA_HOME", prvAntes);
}

// Monotonic time less the time this thread spent waiting on the run queue
// (second field of /proc/thread-self/schedstat), in nanoseconds; the plain
// monotonic time where the kernel does not give it.
qint64 AgoraSemFila()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    qint64 ns = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> campos = f.readAll().simplified().split(' ');
        bool ok = false;
        const qint64 fila = campos.value(1).toLongLong(&ok);
        if (ok)
            ns -= fila;
    }
    return ns;
}

qint64 TempoProcessador()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {
void terminaComSinal(int sinal)
{
    ::signal(sinal, SIG_DFL);
    ::raise(sinal);
}
} // namespace

void EncerraTesteComSinais()
{
    // (the data module puts this one back after each Firebird connection)
    InstalaTratadorEncerramento(terminaComSinal);
}

void ExecutaEventosPostados()
{
    // a mark posted behind them is reached once they ran; each round runs
    // the ones the previous round posted
    for (int rodada = 0; rodada < 4; ++rodada) {
        bool alcancada = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&alcancada] { alcancada = true; }, Qt::QueuedConnection);
        QTest::qWaitFor([&alcancada] { return alcancada; }, 60000);
    }
}

int OutroUsuario()
{
    return ::geteuid() == 0 ? 65534 : -1;
}

QString ExecutaTesteComo(int uid, const QString &teste, const QStringList &ambiente)
{
    QTemporaryDir casa;
    // a home of its own that it may write
    QFile::setPermissions(casa.path(), QFileDevice::Permissions(0x7777));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), casa.path());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    for (const QString &v : ambiente)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(env);
    if (uid >= 0)
        p.setChildProcessModifier([uid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid_t(uid)) != 0)
                ::_exit(3);
        });
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=") + teste, QStringLiteral("--gtest_also_run_disabled_tests")});
    p.closeWriteChannel();
    if (!p.waitForFinished(180000))
        p.kill();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

} // namespace kvtest
