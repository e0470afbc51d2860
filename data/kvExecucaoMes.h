#pragma once
// One workstation at a time runs a month.
#include <QString>
#include <memory>

class TConexaoSemEspera;
class TfdmKelvaran;

// One run of a month (the salaries of 03/2025, say), held by the copy of the
// program that runs it, so another workstation that starts the same run
// meanwhile is told instead of doing the work a second time. The 13th salary
// is held by its year: its runs of one year write the same rows, whatever
// month pays them.
//
// On SQLite: a lock on the byte that stands for the run in a small file
// beside the database ("Kelvaran.db-execucao"), made writable by every user
// of the database folder. On a server: the run's row of KV_EXECUCAO, written
// and held uncommitted by an attachment of the run's own. Either belongs to
// the copy that holds it, so a copy that ends or is killed holds nothing.
class TExecucaoMes
{
public:
    enum TTipo { Salarios = 1, DecimoTerceiro = 2 };
    // `mes` is not read for the 13th salary.
    TExecucaoMes(TfdmKelvaran &dm, TTipo tipo, int ano, int mes);
    ~TExecucaoMes();
    TExecucaoMes(const TExecucaoMes &) = delete;
    TExecucaoMes &operator=(const TExecucaoMes &) = delete;

    // True once this copy holds the run; false, at once, while another copy
    // (or another run of this one) holds it. When it cannot tell (a lock
    // file it cannot write, a folder in its place, a file system without
    // locks, a server that refuses the mark) it raises EKelvaran with the
    // cause and what to do: the run does not go ahead unchecked.
    bool Obtem();
    // What the user is told while another copy holds the run.
    QString MensagemOcupada() const;
    // The run as the messages name it: "os salários de 03/2025",
    // "o décimo terceiro salário de 2025".
    QString Descricao() const;
    // The lock file beside a SQLite database.
    static QString ArquivoTrava(const QString &arquivoBanco);

private:
    bool ObtemNoArquivo();
    bool ObtemNoServidor();
    [[noreturn]] void Falha(const QString &causa) const;

    TfdmKelvaran &prvDm;
    TTipo prvTipo;
    int prvAno, prvMes;
    int prvArquivo = -1;
    std::unique_ptr<TConexaoSemEspera> prvServidor;
};
