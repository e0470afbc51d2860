#pragma once
// Shared helpers of the tests.
#include <QString>
#include <QTemporaryDir>

namespace kvtest {

// A temporary program folder: while it lives, the program's folder (and so
// every folder and ini file under it) points into it instead of beside the
// test program.
class PastaProgramaTemporaria
{
public:
    PastaProgramaTemporaria();
    ~PastaProgramaTemporaria();
    QString caminho() const; // with a trailing '/'
    QString arquivo(const QString &nome) const { return caminho() + nome; }

private:
    QTemporaryDir dir;
};

// Writes bytes to a file, creating its folders.
void gravaArquivo(const QString &caminho, const QByteArray &dados);
QByteArray leArquivo(const QString &caminho);

// Points the desktop's data folder (where the trash lives) at `pasta` while
// it lives.
class PastaDadosUsuario
{
public:
    explicit PastaDadosUsuario(const QString &pasta);
    ~PastaDadosUsuario();

private:
    QByteArray prvAntes;
};

// A clock of the calling thread, in milliseconds, that stands still while the
// thread waits for a processor: a gap between two events measured with it
// counts what the program did (its work and its waits for files or a
// server) and leaves out what a loaded machine made it wait.
class RelogioSemFila
{
public:
    RelogioSemFila() { reinicia(); }
    void reinicia();
    qint64 decorrido() const;

private:
    qint64 inicio = 0;
};

// The processor time of the calling thread, in milliseconds: what the thread
// itself computed. Beyond what RelogioSemFila leaves out, it leaves out the
// thread's waits for the disk and for a database server, whose speed belongs
// to the machine and to the server's other clients: a gap between two events
// measured with it is the program's own work in between.
class RelogioProcessador
{
public:
    RelogioProcessador() { reinicia(); }
    void reinicia();
    qint64 decorrido() const;

private:
    qint64 inicio = 0;
};

} // namespace kvtest
