#pragma once
// One workstation at a time runs a month.
#include <QString>
#include <sys/types.h>

// One run of a month on one SQLite file (the salaries of 03/2025, say),
// held by the copy of the program that runs it: a lock on the byte that
// stands for the run in a small file beside the database
// ("Kelvaran.db-execucao"), so another workstation that starts the same run
// meanwhile is told instead of running it at once. The lock belongs to the
// open file, so a copy that ends or is killed holds nothing. No database
// file (a server): nothing is held, nothing is refused.
class TExecucaoMes
{
public:
    // `tipo` tells the runs apart (1: salaries).
    TExecucaoMes(const QString &arquivoBanco, int tipo, int ano, int mes);
    ~TExecucaoMes();
    TExecucaoMes(const TExecucaoMes &) = delete;
    TExecucaoMes &operator=(const TExecucaoMes &) = delete;
    // False, at once, while another copy (or another run of this one)
    // holds the same run. A folder that cannot hold the file only loses the
    // check (true).
    bool Obtem();

private:
    int prvArquivo = -1;
    off_t prvByte = 0;
};
