#pragma once
// The small files beside a SQLite database that hold the locks of its users
// ("Kelvaran.db-uso", "-espera", "-execucao"). The database folder is
// written by every user of the payroll, so what stands under such a name
// may have been put there by another user: a link to a file of this user
// (his settings, his login script) or another name of one. A lock file is
// therefore opened without following links, only a regular file of one name
// is used, and only a file this open made is given the mode that lets every
// user lock in it: the program never changes a file that is not its own.
#include <QString>

struct TArquivoTrava
{
    enum TSituacao {
        Aberto,      // Descritor is open
        Ligacao,     // a symbolic link stands under the name
        OutrosNomes, // a file that has other names (a hard link)
        Pasta,       // a folder stands under the name
        NaoArquivo,  // anything else that is not a regular file (a FIFO, a device)
        Falha,       // it could not be opened or made (Erro)
    };
    TSituacao Situacao = Falha;
    int Descritor = -1;
    // Open for writing; a file this user may not write is open for reading
    // only when the caller allowed it (Erro then says why).
    bool Gravavel = false;
    // Made by this open (0666 less the umask, as every file of the program).
    bool Criado = false;
    // errno of the open that failed (Falha), or that refused writing.
    int Erro = 0;

    // Something that is not a lock file stands under the name: the program
    // does not use it.
    bool Recusado() const { return Situacao != Aberto && Situacao != Falha; }
    // What stands under the name `nome` and what the user does about it, for
    // a refused file, ending with `depois` ("processe novamente"); empty
    // otherwise.
    QString Recusa(const QString &nome, const QString &depois) const;
};

// Opens the lock file `nome`, making it when missing with the mode the
// umask gives (0666 less the umask), as the database beside it: a
// workstation of a user who may write the database may lock in it, and one
// who may not is told so. A file that is there is opened as it is: its mode
// is never changed. `leituraBasta`: a file this user may not write is opened for
// reading (enough for the shared locks). The caller closes Descritor.
TArquivoTrava AbreArquivoTrava(const QString &nome, bool leituraBasta);

// The SQLite file itself and the files its engine keeps beside it while it
// writes ("-journal", "-wal", "-shm"). The database opened is the file the
// settings name: a regular file, or a link this user made himself (followed
// to the file it leads to, where the engine keeps those files). A link
// another user put under the name would make this user's payroll be read
// from and written to a file of someone else's choosing (a private database
// of this user's, whose pages would then go into the shared folders as
// documents and backups); the engine never follows a link at its own files,
// so one there stops every write. What stands under those names when the
// program may not use it, and what the user does, ending with `depois`
// ("abra o programa novamente"); empty when the database may be opened (or
// made: a name under which nothing stands).
QString RecusaArquivosBanco(const QString &arquivo, const QString &depois);
// The file the engine opens for the database `arquivo`: through the links
// this user made, the file they lead to (the name itself when there is none).
QString ArquivoRealBanco(const QString &arquivo);
// Makes the missing database file `arquivo` empty, with the permissions of
// any new file of this user's (0666 less the umask), so that every user of a
// shared folder may write it when the umask lets the group write (the
// engine makes it 0644, whatever the umask). Nothing is done when a name
// stands there. False when it could not be made (the engine then says why).
bool CriaArquivoBanco(const QString &arquivo);
