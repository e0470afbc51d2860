#pragma once
// Turns between the copies of the program that write to one SQLite file.
//
// SQLite hands its writing lock to whoever asks at the right moment, so a
// long run that commits a batch and begins the next one at once keeps the
// lock for its whole length while another workstation only sleeps between
// its tries. A copy that finds the database busy marks that it waits, with a
// shared lock on a small file beside the database ("Kelvaran.db-espera");
// after each commit a copy looks for such a mark and, when another copy
// waits, gives it the turn before writing again. The locks belong to the
// open file, so a copy that ends or is killed leaves no mark behind.
#include <QString>

// How long a database another workstation keeps busy is waited for, in ms
// (DefineEsperaBancoOcupado in udmKelvaran.h sets it).
int EsperaBancoOcupado();

class TVezEscrita
{
public:
    explicit TVezEscrita(const QString &arquivoBanco);
    ~TVezEscrita();
    TVezEscrita(const TVezEscrita &) = delete;
    TVezEscrita &operator=(const TVezEscrita &) = delete;

    // This copy waits for the writing lock (marked until Obteve).
    void Espera();
    void Obteve();
    // Another copy (or another connection) waits to write.
    bool OutroEspera() const;
    // After a commit: while another copy waits, lets it take the lock first,
    // for at most `limiteMs`.
    void CedeVez(int limiteMs) const;
    // What stands under the file's name when it is no lock file the program
    // may use (a link, another name of a file, a folder), and what to do;
    // empty when it is one or there is none yet. (Found later, such a file
    // only loses the turns: this copy neither marks nor sees a wait.)
    QString Recusa();

private:
    bool Abre();

    QString prvNome;
    int prvArquivo = -1;
    bool prvEsperando = false;
};

// The copies of the program that have one SQLite file open. Each copy holds
// a shared lock on a small file beside the database ("Kelvaran.db-uso") for
// as long as it is connected; a restore that replaces the database file
// asks for that lock exclusively, without waiting, and holds it until the
// new file is in place, so no other copy reads the file swapped under it
// and none opens it meanwhile. The locks belong to the open file, so a copy
// that ends or is killed holds nothing.
class TUsoBanco
{
public:
    explicit TUsoBanco(const QString &arquivoBanco);
    ~TUsoBanco();
    TUsoBanco(const TUsoBanco &) = delete;
    TUsoBanco &operator=(const TUsoBanco &) = delete;

    const QString &ArquivoBanco() const { return prvBanco; }
    // This copy uses the database: the shared lock, waiting up to `esperaMs`
    // while a restore holds it. False when the restore did not end by then.
    // A folder that cannot hold the lock file only loses the check (true).
    bool Compartilha(int esperaMs);
    // The database for this copy alone (its own shared lock does not count):
    // false at once when another copy, or another connection of this one,
    // holds it. Compartilha gives the exclusive lock back as a shared one.
    bool Exclusivo();
    bool EhExclusivo() const { return prvExclusivo; }
    // What stands under the file's name when it is no lock file the program
    // may use (a link, another name of a file, a folder), and what to do;
    // empty when it is one. The copy then holds no lock.
    const QString &Recusa() const { return prvRecusa; }

private:
    QString prvBanco, prvNome, prvRecusa;
    int prvArquivo = -1;
    bool prvGravavel = false, prvCompartilhado = false, prvExclusivo = false;
};

// The file of a database that holds the locks of TUsoBanco.
QString ArquivoUsoBanco(const QString &arquivoBanco);
