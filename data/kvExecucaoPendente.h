#pragma once
// A run that did not reach its end, told the next time. A collective run
// commits in batches, so the employees it stored are whole, but a run cut
// short (the program killed or the computer switched off, the user's
// "Cancelar", a failure that stops it) leaves the month half done; one
// employee's vacation or termination may be stored without its documents.
// So a run marks in the database, before it writes anything, that it began,
// and takes the mark away only when it reaches its end. A mark whose run no
// copy holds now (TExecucaoMes) is a run cut short: the program tells it at
// its start and when the run's screen opens on it, naming the run and what
// to do ("processe novamente"), on every workstation of the database, until
// a run that covers it reaches its end.
//
// The marks are rows of the table KV_EXECUCAO_PENDENTE, made by the first
// run that marks (none of the program's tables: ListaTabelas leaves it out).
//
// A collective run makes an employee's documents once the batch that
// stores him has committed, so a run cut short leaves employees stored
// without their documents (the program killed before it wrote them, or
// ended by a logout, which makes none after the write under way). So each
// batch a run stores counts, in its own transaction, the employees it stored
// on the run's mark, and puts down the documents each of them waits for
// (TMarcaExecucao::GravaLote; one employee alone: AnotaDocumentos); the documents
// stop waiting once written (DocumentosFeitos), the employee's row stays
// until the run reaches its end: the start counts the employees a run cut
// short stored against those it was to store (the mark keeps both numbers),
// and names the documents left and offers to make them. They are rows of
// KV_DOCUMENTO_PENDENTE, made with the marks' table. A run cut short that
// left nothing missing (every employee stored, every document made) is told
// no more.
#include "data/kvExecucaoMes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class TfdmKelvaran;

// How a marked run ended, as far as the mark tells.
enum class TFimExecucao {
    // no word from it: the program was closed, killed or switched off
    Interrompida = 0,
    // the user's "Cancelar"
    Cancelada = 1,
    // stopped by a failure, which was shown
    Falhou = 2,
};

// The mark of one run, from its start to its end.
class TMarcaExecucao
{
public:
    // The run `execucao` holds (Obtem), for every employee (`matricula` 0)
    // or for one; `dia`: the first day of the vacation of a vacation run.
    // `empregados`: how many employees the run is to store (none told: 0).
    // `descricao` names the run in the messages ("os salários de 03/2025",
    // "as férias de Ana (matrícula 3) com início em 05/04/2025"); empty,
    // as the run's own (TExecucaoMes::Descricao).
    explicit TMarcaExecucao(TExecucaoMes &execucao, int matricula = 0, const QDate &dia = QDate(),
                            const QString &descricao = QString(), int empregados = 0);
    TMarcaExecucao(const TMarcaExecucao &) = delete;
    TMarcaExecucao &operator=(const TMarcaExecucao &) = delete;

    // Committed before the run writes: a mark of the same run left before
    // is replaced. Outside a transaction; raises EKelvaran (the run does
    // not go ahead).
    void Inicia();
    // For a run that stores its one employee in one transaction, in the
    // place of Inicia: the work that puts the mark down inside that
    // transaction, so it is committed with what the run stores (one commit
    // fewer; a run that stored nothing leaves none). The mark's table is
    // made now, outside it.
    std::function<void()> NaTransacao();
    bool Iniciada() const { return prvIniciada; }
    // The run reached its end: its mark goes, and, for a run of every
    // employee, the marks of the runs of one employee of the same month.
    void Conclui();
    // The run stopped before its end (a cancel, a failure): the mark stays,
    // telling how. A mark that cannot be changed now stays as "interrupted"
    // (the run did not reach its end all the same). Nothing before Inicia.
    void Encerra(TFimExecucao fim);
    // What the log of a run stopped before its end says of it.
    QString LinhaIncompleta() const;
    const QString &Descricao() const { return prvDescricao; }
    // A run that stores its employees in batches: inside a batch, employee
    // `matricula` is stored and waits for the documents `pedido` (empty:
    // none); nothing is written yet.
    void Anota(int matricula, const QString &pedido);
    // Inside the batch's transaction, before its commit, with the employees
    // the batch stores: the rows of those that wait for documents, and the
    // number stored on the mark (one statement for a batch that waits for
    // none). Raises EBancoDados (the batch is undone).
    void GravaLote(const QList<int> &matriculas);

private:
    TfdmKelvaran &prvDm;
    TExecucaoMes::TTipo prvTipo;
    int prvAno, prvMes, prvDia, prvMatricula;
    QString prvDescricao;
    int prvEmpregados = 0;
    bool prvIniciada = false;
    QMap<int, QString> prvAnotados;
    // the mark's row, written in the transaction open
    void Poe();
};

// What holds every run back for now, handed down by the program (empty:
// nothing does). While the start checks the documents runs cut short left
// waiting, a run would replace the rows the check reads and then writes
// (those of the same month), and would make documents the check then
// offers again: a run that marks (Inicia, NaTransacao) is refused with it,
// as EKelvaran, before it writes anything.
void DefineImpedimentoExecucoes(std::function<QString()> impedimento);

// A run's name after "de": "dos salários de 03/2025", "da rescisão de …".
QString DescricaoComDe(const QString &descricao);
// A run of one employee as the messages name it: `execucao` ("o salário de
// 03/2025") and " de Ana (matrícula 7)", the name read from the employee's
// record (the number alone when there is none).
QString DescricaoDeEmpregado(TfdmKelvaran &dm, const QString &execucao, int matricula);

// A run cut short, from its mark.
struct TExecucaoInterrompida
{
    TExecucaoMes::TTipo Tipo = TExecucaoMes::Salarios;
    int Ano = 0, Mes = 0, Dia = 0, Matricula = 0;
    QString Descricao;
    QDateTime Inicio;
    TFimExecucao Fim = TFimExecucao::Interrompida;
    // A run of employees that stores each with his documents: how many it
    // was to store (0: not told) and how many it stored.
    int Empregados = 0, Gravados = 0;
};

// The runs that did not reach their end and that no copy of the program
// runs now, oldest first: every kind (`tipo` 0), or those of one kind, of
// one year (`ano`, 0: any) and month (`mes`, 0: any). A run it cannot tell
// about (its lock cannot be checked) counts as cut short. Raises EBancoDados
// when the marks cannot be read.
QList<TExecucaoInterrompida> ExecucoesInterrompidas(TfdmKelvaran &dm, int tipo = 0, int ano = 0, int mes = 0);
// What the user reads of one of them: the run, when it began, how it ended
// and what to do.
QString MensagemExecucaoInterrompida(const TExecucaoInterrompida &execucao);
// The message of all of them (ExecucoesInterrompidas with the same
// filter), empty when there is none.
QString AvisoExecucoesInterrompidas(TfdmKelvaran &dm, int tipo = 0, int ano = 0, int mes = 0);
// The runs cut short that left nothing missing (every employee they were to
// store stored, no document waiting) reached their end all the same: their
// marks go, and they are told no more. Raises EBancoDados.
void ConcluiExecucoesCompletas(TfdmKelvaran &dm);

// The documents one employee of a run waits for.
struct TDocumentosPendentes
{
    TExecucaoMes::TTipo Tipo = TExecucaoMes::Salarios;
    int Ano = 0, Mes = 0, Matricula = 0;
    QString Nome;      // the employee's, as the messages name him
    QString Descricao; // the run's ("os salários de 03/2025")
    QString Pedido;    // what makes them, as the run wrote it
    // When the run that stored him began (invalid when its mark is gone): a
    // document written since is one the run made.
    QDateTime Desde;
};

// Inside the transaction that stores the employee `matricula` for the run
// `execucao`: that he is stored (counted on the mark of the month's run, or
// of his alone), and the documents he now waits for (`pedido`, empty: none),
// in the place of any an earlier run of the same month left. Raises EBancoDados (the transaction, and the employee with it,
// is undone).
void AnotaDocumentos(TfdmKelvaran &dm, const TExecucaoMes &execucao, int matricula, const QString &pedido);
// The documents of those employees of the run were written: they wait no
// more. In a transaction of its own; a failure is the caller's to tell.
void DocumentosFeitos(TfdmKelvaran &dm, const TExecucaoMes &execucao, const QList<int> &matriculas);
// The documents the employees of runs no copy of the program runs now
// wait for, run by run, each run's employees in order. Raises EBancoDados
// when they cannot be read.
QList<TDocumentosPendentes> DocumentosPendentes(TfdmKelvaran &dm);
// After they were made: the documents of `feitos` wait no more.
void DocumentosFeitos(TfdmKelvaran &dm, const QList<TDocumentosPendentes> &feitos);
