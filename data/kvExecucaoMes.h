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
// beside the database ("Kelvaran.db-execucao"), made with the mode the
// umask gives, as the database. On a server: the run's row of KV_EXECUCAO, written
// and held uncommitted by a transaction of the run's own (beside the
// program's, on its attachment). Either belongs to
// the copy that holds it, so a copy that ends or is killed holds nothing.
//
// The vacation and the termination of one employee are held the same way,
// by the employee.
class TExecucaoMes
{
public:
    enum TTipo { Salarios = 1, DecimoTerceiro = 2, Ferias = 3, Rescisao = 4 };
    // `mes` is not read for the 13th salary.
    TExecucaoMes(TfdmKelvaran &dm, TTipo tipo, int ano, int mes);
    // The vacation or the termination (`tipo`) of the employee `matricula`,
    // named `nome` in the messages.
    TExecucaoMes(TfdmKelvaran &dm, TTipo tipo, int matricula, const QString &nome);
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

    TfdmKelvaran &Banco() const { return prvDm; }
    TTipo Tipo() const { return prvTipo; }
    // The run's year and month (0 for the 13th salary); 0 for one employee's.
    int Ano() const { return PorEmpregado() ? 0 : prvAno; }
    int Mes() const { return PorEmpregado() ? 0 : prvMes; }
    // The employee of a vacation or a termination (0 for the others).
    int Matricula() const { return PorEmpregado() ? prvAno : 0; }
    bool PorEmpregado() const { return prvTipo == Ferias || prvTipo == Rescisao; }

private:
    bool ObtemNoArquivo();
    bool ObtemNoServidor();
    [[noreturn]] void Falha(const QString &causa) const;

    TfdmKelvaran &prvDm;
    TTipo prvTipo;
    // what is held: the year and the month, or the employee (prvAno) and 0
    int prvAno, prvMes;
    QString prvNome;
    int prvArquivo = -1;
    std::unique_ptr<TConexaoSemEspera> prvServidor;
};
