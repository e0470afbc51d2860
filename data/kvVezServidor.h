#pragma once
// Turns between the workstations writing to one database on a Firebird
// server, as TVezEscrita (kvVezEscrita.h) gives them on one SQLite file.
//
// The server makes a write wait while another transaction holds the row (or
// the key) it needs, and tells no one whom a transaction waits for. So a
// workstation whose write has been held for a moment (ESPERA_MARCADA_MS)
// marks it: a row of its connection in the small table KV_ESPERA, written
// from a connection of its own (the first one is blocked), and taken away
// when the work that waited ends (its transaction commits or fails for good,
// or, outside a transaction, its statement ends). A workstation running in
// batches (a collective run) marks that too, for as long as the run lasts:
// two runs write the same kinds of rows, each may need at any moment the
// rows the other's batch holds, and a long batch of one would hold the other
// for its whole length. A long run that commits in batches asks
// OutroEspera() and ends its batch only for such a mark; a workstation that
// is merely connected, or saves a register without waiting, marks nothing.
// A mark of a connection that no longer exists (a program killed while it
// waited) is taken away by the first workstation that finds it.
//
// Two runs may hold rows each of the other needs, each waiting on the
// other: the server parts them only at its deadlock check, seconds later. A
// run's write that has waited IMPASSE_MS while a workstation of a lower
// connection number is marked as waiting too has its statement cancelled:
// it fails as busy and the run redoes it, so one of the two goes on at once.
//
// The marks are written and read by a thread of this object, on a second
// connection opened the first time it is needed: the statements of the
// workstation's own connection pay two clock reads each, and a run's
// questions are answered from the last reading (renewed every few tens of
// ms while it asks).
#include <QString>
#include <QVariant>
#include <memory>

// How long a write waits before it is marked, in ms.
inline constexpr int ESPERA_MARCADA_MS = 100;
// How long a write of a work that can be redone waits among marked
// workstations before it is cancelled, in ms.
inline constexpr int IMPASSE_MS = 500;

// The marks table (the data module makes it when it connects, and keeps it
// out of the program's table lists).
inline constexpr const char *TABELA_ESPERA = "KV_ESPERA";

class TVezServidor
{
public:
    // `banco`: the database as the driver takes it ("host:path"); `conexao`:
    // the server's number of the workstation's own connection
    // (CURRENT_CONNECTION), which its marks carry.
    // `handle`: the driver's handle of the workstation's own connection,
    // whose statement a deadlock cancels.
    TVezServidor(const QString &banco, const QString &usuario, const QString &senha, qint64 conexao,
                 const QVariant &handle);
    ~TVezServidor();
    TVezServidor(const TVezServidor &) = delete;
    TVezServidor &operator=(const TVezServidor &) = delete;

    // The workstation's own connection begins and ends a statement that may
    // wait (one that writes). A statement still running ESPERA_MARCADA_MS
    // after it began is marked.
    void ComandoInicia();
    void ComandoTermina();
    // The work that a mark belongs to has ended (a transaction committed or
    // given up, a statement outside a transaction done): the mark, if any,
    // goes.
    void TrabalhoTermina();
    // Whether the workstation's work is marked as waiting now.
    bool Marcada() const;
    // While set, the workstation runs in batches: marked for the other runs,
    // and a write of it caught in a deadlock is cancelled (see above). Set,
    // it returns once the mark is written (or, on a server that does not
    // answer, after a few seconds).
    void DefineExecucaoEmLotes(bool sim);

    // Whether another workstation marked that it waits, or that it runs in
    // batches. The first question
    // after a pause waits for a reading (at most a few seconds; a server that
    // does not answer answers yes); the following ones take the last
    // reading, renewed while they come.
    bool OutroEspera();
    // After a batch that gave way: waits while another workstation is
    // marked, at most `limiteMs`, so that its work goes in before the next
    // batch takes rows again.
    void CedeVez(int limiteMs);

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};
