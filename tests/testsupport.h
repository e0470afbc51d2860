#pragma once
// Shared helpers of the tests.
#include <QString>
#include <QStringList>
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

// A user with no rights of his own for a test that needs another user (as
// root: nobody, 65534); -1 when the tests do not run as root.
int OutroUsuario();
// Runs this test program again, as the user `uid`, for one of its disabled
// tests ("Suite.DISABLED_Nome"), with `ambiente` ("NOME=valor") added to its
// environment and a home folder of its own; what it printed once it ended.
QString ExecutaTesteComo(int uid, const QString &teste, const QStringList &ambiente);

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

// A test program ends on SIGTERM, SIGHUP and SIGINT as a program with no
// handler of its own does, so that ctest, a CI runner or a user stopping it
// stops it: neither the Firebird client library's handler (which it puts in
// place at its first connection, and which only closes the connections)
// nor the program's (which a test of a logout puts in place, and which
// makes every later message vanish unseen) keeps it running. Put in place
// at the start, and again by a test that put the program's in place.
void EncerraTesteComSinais();

// Runs the events posted so far, and the ones those post in turn, however
// long a loaded machine takes to reach them: what a screen does once its
// command has returned (a layout followed, a box selected, a window
// activated). A wait of a fixed time may end before they ran.
void ExecutaEventosPostados();

// A clock in milliseconds read from `agora` (nanoseconds).
class Relogio
{
public:
    explicit Relogio(qint64 (*agora)()) : prvAgora(agora) { reinicia(); }
    void reinicia() { inicio = prvAgora(); }
    qint64 decorrido() const { return (prvAgora() - inicio) / 1000000; }

private:
    qint64 (*prvAgora)();
    qint64 inicio = 0;
};

// The calling thread's clock less the time it waited for a processor: a gap
// between two events measured with it counts what the program did (its work
// and its waits for files or a server) and leaves out what a loaded machine
// made it wait.
qint64 AgoraSemFila();
// The calling thread's processor time: beyond what AgoraSemFila leaves out,
// it leaves out the thread's waits for the disk and for a database server,
// whose speed belongs to the machine and to the server's other clients; a
// gap measured with it is the program's own work in between.
qint64 TempoProcessador();

class RelogioSemFila : public Relogio
{
public:
    RelogioSemFila() : Relogio(AgoraSemFila) {}
};

class RelogioProcessador : public Relogio
{
public:
    RelogioProcessador() : Relogio(TempoProcessador) {}
};

} // namespace kvtest
