#pragma once
// The context of a collective run (salary, 13th salary): what the rules read
// comes from memory where it can, with the same rows the database would give.
//
// - Tables constant for the run (rate tables, holidays, employers): each
//   distinct select on them runs once per run; its rows serve every later
//   identical select. A select of one whole-number key asked with many
//   keys (each employee's employer) reads the whole table once and serves
//   each key its rows.
// - Per batch (one transaction), a select of one employee's rows
//   ("... where Matricula = ? and ...") runs for all the batch's employees
//   ("Matricula in (?, ?, ...)", one bound statement for lists of at most
//   ValoresPorLista employees, each list read when the run first asks for
//   one of its employees; on Firebird, for employees numbered close
//   together, "Matricula between ? and ?"), and each employee's rows serve
//   that employee's select. The database still filters, groups, sums and
//   orders: only the employee's own rows are split off in memory.
// - A delete or update of one employee's rows that the batch's count shows
//   would touch none is left out.
// - A statement whose other values often change from one employee to the
//   next (a window of each one's own dates) reads, for values it has not
//   seen in the batch, the asking employee's own rows (the same select with
//   the same values once in the batch), and the batch's rows only when a
//   second employee asks with the same values.
// Once the run writes to a table for an employee, that employee's selects on
// the table go to the database again; a write the context cannot place
// makes it forget the table. Nothing is served outside the transaction of
// the batch. Statements it does not recognise simply run.
#include "data/uSchema.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class QSqlQuery;
class TfdmKelvaran;

class TContextoExecucao
{
public:
    // Installs itself on the data module (when no other context is there)
    // until destroyed. `constantes`: tables no one writes during the run.
    TContextoExecucao(TfdmKelvaran &dm, const QStringList &constantes);
    ~TContextoExecucao();
    TContextoExecucao(const TContextoExecucao &) = delete;
    TContextoExecucao &operator=(const TContextoExecucao &) = delete;

    // The tables a payroll run reads and never writes: rate tables, regional
    // minimum wages, holidays, places and employers.
    static QStringList TabelasDeReferencia();

    // Inside the batch's transaction, before its first employee: the
    // employees whose selects are read together. Ends with the transaction.
    void IniciaLote(const QList<int> &matriculas);
    // The batch of every transaction begun while the context lives (and of
    // the one open now): a screen's command on one employee, whose reads
    // and save each run in a transaction of their own.
    void LoteDeCadaTransacao(const QList<int> &matriculas);

    // ---- called by the data module ----
    // True when `resultado` answers the statement (rows from memory, or a
    // write that changes nothing left out).
    bool Responde(const QString &sql, const QVariantList &parametros, QSqlQuery &resultado);
    // After a statement ran on the database: what it wrote is forgotten.
    void Executou(const QString &sql, const QVariantList &parametros);
    void FimTransacao();
    void InicioTransacao();

    // The parts of a statement the context works with (public for the tests).
    struct TAnalise
    {
        enum class TTipo { Outro, Consulta, Escrita, Neutro } Tipo = TTipo::Outro;
        QString Tabela;          // lower case
        bool Simples = false;    // one table, no sub-select, join or union
        int Parametros = 0;      // "?" placeholders
        int ParamMatricula = -1; // the placeholder of "Matricula = ?" (of the value, in an insert)
        bool Agregada = false;   // an aggregate without "group by": one row even without rows
        // The select of the whole batch (or, for a delete or update, the count
        // of the rows it would touch per employee): the text before and after
        // the employees' condition ("in (...)" or "between ? and ?" follows
        // "Matricula "), the employee number coming last in each row.
        QString LoteAntes, LoteDepois;
        int PrimeiroParamLote = 0; // the statement's placeholders the batch's select keeps start here
        // A select of the rows of one key and nothing else ("where Codigo =
        // ?", no aggregate, group or distinct): the same of the whole
        // table, the key's column last.
        QString TabelaToda;
    };
    static TAnalise Analisa(const QString &sql);
    // The most employees one list of a batch's select names on `motor`.
    static qsizetype ValoresPorLista(TMotor motor);

private:
    struct TLinhas
    {
        QSqlRecord Registro;
        QList<QVariantList> Linhas;
    };
    using PLinhas = std::shared_ptr<const TLinhas>;
    // One statement's rows for the batch, read list by list as the run
    // reaches the lists' employees.
    struct TLote
    {
        QString Sql;                 // the batch's select, for one list
        QVariantList Antes, Depois;  // its values before and after the list
        QSet<qsizetype> ListasLidas; // by position in the batch / ValoresPorLista
        QSqlRecord Registro;         // the columns of the statement (the employee number left out)
        QHash<int, PLinhas> PorEmpregado;
        PLinhas Nenhuma; // no rows
        PLinhas Vazio;   // an aggregate over no rows, once seen
        QSet<int> Atendidos; // the employees it served
    };
    // Per statement, over the run: its batch reads, and those that served
    // more than one employee.
    struct TUso
    {
        int Leituras = 0;
        int Partilhadas = 0;
    };

    const TAnalise &AnaliseDe(const QString &sql);
    QSqlQuery Serve(const PLinhas &linhas) const;
    PLinhas ExecutaReal(const QString &sql, const QVariantList &parametros);
    TLote &Lote(const QString &chave, const TAnalise &a, const QVariantList &parametros);
    // Reads the list of the batch that names `matricula`, unless read.
    void LeLista(TLote &lote, int matricula);
    bool Obsoleto(const QString &tabela, int matricula) const;
    // A constant table's rows of the key that `parametros` holds, from the
    // whole table; nullptr where it is not read whole.
    PLinhas DaTabelaToda(const QString &sql, const TAnalise &a, const QVariantList &parametros);

    TfdmKelvaran &prvDm;
    bool prvInstalado = false;
    bool prvAtivo = false;
    bool prvExecutando = false; // its own statements run on the database
    QSet<QString> prvConstantes;
    // the analyses this context changed (a batch select the engine refused)
    QHash<QString, TAnalise> prvAnalises;
    QHash<QString, PLinhas> prvMemoriaConstantes;
    struct TTabelaToda
    {
        int Chaves = 0; // keys read one by one
        bool Lida = false, Recusada = false;
        QHash<qint64, PLinhas> PorChave;
        PLinhas Nenhuma;
    };
    QHash<QString, TTabelaToda> prvTabelasTodas; // by statement
    QList<int> prvMatriculas;
    QList<int> prvLoteFixo; // LoteDeCadaTransacao's
    QHash<int, qsizetype> prvPosicao; // of each employee in the batch
    bool prvFaixa = false;            // the batch read as the range of its numbers
    int prvMenor = 0, prvMaior = 0;
    QHash<QString, TLote> prvLotes;
    QHash<QString, TUso> prvUso;
    QHash<QString, PLinhas> prvProprias; // an employee's own rows, by statement and values
    QHash<QString, int> prvPrimeiros;    // by batch read not made: the employee who asked first
    QHash<QString, QSet<int>> prvEscritos; // per table, the employees written in this batch
    QSet<QString> prvTabelasEscritas;      // tables written for employees it cannot tell
};

// A screen's command on one employee (a vacation's, a termination's): its
// reads share a transaction (TfdmKelvaran::TLeiturasJuntas) and, in each
// transaction while it lasts (the reads' or a save's), the employee's
// selects are read once, as a run's batch of one employee, and each select
// of a reference table once for the command. Nothing when another context
// is installed already (a run's).
class TLeiturasEmpregado
{
public:
    TLeiturasEmpregado(TfdmKelvaran &dm, int matricula);
    ~TLeiturasEmpregado();
    TLeiturasEmpregado(TLeiturasEmpregado &&);
    TLeiturasEmpregado &operator=(TLeiturasEmpregado &&) = delete;

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};
