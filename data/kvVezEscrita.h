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

private:
    bool Abre();

    QString prvNome;
    int prvArquivo = -1;
    bool prvEsperando = false;
};
