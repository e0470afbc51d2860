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
    // Made by this open, and given mode 0666.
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

// Opens the lock file `nome`, making it when missing (mode 0666 whatever
// the umask, so a workstation of any user of the database folder can lock
// in it). A file that is there is opened as it is: its mode is never
// changed. `leituraBasta`: a file this user may not write is opened for
// reading (enough for the shared locks). The caller closes Descritor.
TArquivoTrava AbreArquivoTrava(const QString &nome, bool leituraBasta);
