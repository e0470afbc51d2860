#pragma once
// What every backup screen does around the live database. A backup archives
// a copy taken through SQLite's online backup, never the file the program
// keeps writing. A restore is written into a staging folder first; the
// databases found there must pass SQLite's integrity check; only then are
// the files moved into place, the live database swapped with its connection
// closed, every replaced file kept until all are in place and put back on
// any failure. No widget here: the screens run their archive or ZIP reader
// into the staging folder, register each file and call Conclui.
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTemporaryDir;
class TZArquivoBase;

// Copies a SQLite database, possibly in use by other connections, through
// the online backup into `destino` (replaced). Raises EKelvaran.
void CopiaOnlineBanco(const QString &origem, const QString &destino);

// Empty when `arquivo` is a SQLite database that passes the integrity
// check; otherwise the reason, in Portuguese.
QString ProblemaBancoSqlite(const QString &arquivo);

// The open database a restore may replace: its file and how to close and
// reopen its connection (Abre raises EKelvaran). Libera, when set, is asked
// before anything is replaced, once the database is known to be among the
// restored files: it releases what else uses the connection (the screens
// open in the main window) and gives false when something stays in use.
// ObtemExclusivo and LiberaExclusivo take the file for this copy of the
// program alone and give it back (TfdmKelvaran::ObtemUsoExclusivo); unset,
// the restore asks for it as any other database it replaces.
struct TBancoAberto
{
    QString Arquivo;
    std::function<void()> Fecha;
    std::function<void()> Abre;
    std::function<bool()> Libera;
    std::function<bool()> ObtemExclusivo;
    std::function<void()> LiberaExclusivo;
};

// A restore the user declined when asked (TBancoAberto::Libera raises it):
// nothing was replaced, and it is no failure to report.
class ERestauracaoDesistida : public EKelvaran
{
public:
    using EKelvaran::EKelvaran;
};

// Said when a restore would replace a database another running copy of the
// program has open; nothing is then restored.
QString MensagemBancoEmUso();
// The program's own connection when it is a SQLite file (an empty Arquivo on
// a server).
TBancoAberto BancoDoPrograma();

// The folder of the database this copy of the program has open (a SQLite
// file): the one a backup copies and a restore replaces, whatever the
// settings name now; the database folder of the settings on a server.
QString PastaBancoAberto();
// "Base de dados copiada: …, a que está aberta neste programa.", what a
// backup says of the open database it archived.
QString TextoBancoCopiado(const QString &arquivo);

// A copy of a database in use, for the time of one backup. Given an archive
// component, the component reads the copy in the database's place (same
// name and date in the archive) until the copy goes.
class TCopiaBanco
{
public:
    // Copies `arquivoBanco` into a temporary folder; raises EKelvaran.
    explicit TCopiaBanco(const QString &arquivoBanco, TZArquivoBase *arquivo = nullptr);
    ~TCopiaBanco();
    TCopiaBanco(const TCopiaBanco &) = delete;
    TCopiaBanco &operator=(const TCopiaBanco &) = delete;
    const QString &Original() const { return prvOriginal; }
    QString Copia() const;

private:
    QString prvOriginal;
    std::unique_ptr<QTemporaryDir> prvPasta;
    TZArquivoBase *prvArquivo;
};

// Before a backup of the expanded list `arquivos`: drops the SQLite
// companions ("-journal", "-wal", "-shm") from it and, when the open
// database `banco` is listed, copies it (see TCopiaBanco). Null when the
// database is not listed.
std::unique_ptr<TCopiaBanco> PreparaBackupBanco(QStringList &arquivos, const QString &banco,
                                                TZArquivoBase *arquivo = nullptr);

class TRestauracaoSegura
{
public:
    // The staging folder is made inside `pastaBase` (the database folder),
    // on the file system the files go to.
    explicit TRestauracaoSegura(const QString &pastaBase);
    ~TRestauracaoSegura();
    TRestauracaoSegura(const TRestauracaoSegura &) = delete;
    TRestauracaoSegura &operator=(const TRestauracaoSegura &) = delete;

    // The staging folder, with a trailing '/'; empty when it could not be made.
    QString PastaPreparo() const;
    // One restored file: where it was staged and where it goes.
    void Registra(const QString &preparado, const QString &destino);
    int Quantidade() const { return int(prvArquivos.size()); }

    // Checks the staged databases (a file ending in ".db" that is no SQLite
    // database, such as a table of the old program, or one that fails the
    // integrity check refuses the whole restore), makes sure no other running
    // copy of the program has a database it replaces open (MensagemBancoEmUso
    // otherwise) and keeps copies from opening one until the end, then moves
    // every file into place; the open database is swapped, after banco.Libera
    // agreed, with its connection closed and reopened. Gives the number of
    // files put in place; any failure puts back what was there and raises
    // EKelvaran (ERestauracaoDesistida when the user declined).
    int Conclui(const TBancoAberto &banco);

private:
    struct Arquivo
    {
        QString preparado, destino;
    };
    std::unique_ptr<QTemporaryDir> prvPasta;
    QList<Arquivo> prvArquivos;
};

// The companions of a database file that a backup never archives and a
// restore never writes: SQLite's ("-journal", "-wal", "-shm") and the
// program's lock files ("-espera", "-uso", "-execucao", see kvVezEscrita.h).
bool CompanheiroSqlite(const QString &nome);

// The next scheduled backup after a backup made on `hoje`: today plus
// `dias` days ("dd/MM/yyyy") when both `dias` and `proximo` are other than
// "0"; otherwise `proximo` unchanged.
QString ProximoBackup(const QString &dias, const QString &proximo, const QDate &hoje);
