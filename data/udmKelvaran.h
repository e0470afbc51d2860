#pragma once
// The central data module: the connection to the database (one SQLite file in
// the table folder, or a database on a Firebird server), the generic SQL
// routines every rule and screen goes through, the editing datasets of the
// register screens, the in-memory payslip and the schema start-up.
//
// Values reach SQL bound ("?" placeholders and a QVariantList) or through the
// literal makers. Dates may be bound as QDate: the module writes them in the
// form the engine at hand stores.
#include "data/kvConsulta.h"
#include "data/uSchema.h"
#include "data/uPadraoDataModule.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QList>
#include <QSet>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class TInsercoesAdiadas;
class QSqlQuery;
class TComandosPreparados;
class TContextoExecucao;
class TVezEscrita;
class TVezServidor;
class TUsoBanco;
class TCriacaoServidor;
class EBancoDados;
class QSqlError;
class TEditBuffer;
class TMemTable;
class TqxDataSource;

// Name of the SQLite database file inside the table folder.
inline constexpr const char *NOME_BANCO_SQLITE = "Kelvaran.db";
// Default password of the server user, when the settings hold none.
inline constexpr const char *SENHA_SERVIDOR_PADRAO = "plumtrove";

// Tables, in the creation order, by the name of their creation routine.
#define KV_TABELAS(X)                                                                                                \
    X(Empregdr) X(Empregad) X(Pagm_Fer) X(Ferias) X(Reg_Falt) X(Reg_Finc) X(Pagm_Sal) X(Pg_13Sal) X(Val_Tran)       \
    X(Rescisao) X(Lic_Mat) X(A_Doenca) X(Historico) X(GPS) X(Recibos) X(IR_Faixas) X(INSS_Faixas) X(Pagm_GPS)     \
    X(Sal_Reg) X(A_Previo) X(Hora_Extra) X(SF_Faixas) X(Jornada) X(Ad_Noturno) X(Ponto) X(Bco_Horas) X(Simples)   \
    X(Dependente) X(Pais) X(Municipio) X(Feriado) X(Licenca) X(Pe_Aquis)

// The editing datasets, by name (qry + name, dts + name).
#define KV_DATASETS(X)                                                                                               \
    X(Empregador) X(Empregado) X(RegFaltas) X(ValeTransp) X(RegFinanceiro) X(LicMat) X(AuxDoenca) X(PagamentoGPS)  \
    X(Historico) X(SalReg) X(HoraExtra) X(Aviso) X(AdNoturno) X(BancoHoras) X(Dependente) X(Municipio)             \
    X(LicNaoRemunerada) X(LicRemunerada) X(AcidenteTrabalho) X(PeriodoAquisitivo)

// QT_DIAS_INDENIZADOS of the notice dataset is a notice rule: the rules hand
// its calculation down once at start-up. Until then the field stays empty.
using TCalculoCampo = std::function<QVariant(const TEditBuffer &)>;
void DefineCalculoDiasIndenizados(TCalculoCampo calculo);

// A dated record of an employee that a register wrote: a row typed, changed
// or deleted, or a row the typing brought with it (the days after an
// absence, the copies of a movement, what a time sheet launched). Runs
// stored before it may have read what it replaced.
struct TRegistroGravado
{
    enum class TOperacao { Inclusao, Alteracao, Exclusao };
    QString Tabela;
    TOperacao Operacao = TOperacao::Inclusao;
    // the row's columns by name in lower case: as written, or as it was
    // when deleted; of a change, `Anteriores` as it was read
    QVariantMap Valores, Anteriores;
};
// What the rules do with a transaction's records, handed down once at
// start-up: inside the transaction, before its commit, they mark the runs
// that read the records and give what to tell of them.
using TMarcaRegistros = std::function<QStringList(TfdmKelvaran &, const QList<TRegistroGravado> &)>;
void DefineMarcaRegistros(TMarcaRegistros marca);
// How that is told, after the commit (the screens show it in a message box).
void DefineAvisoRegistros(std::function<void(const QStringList &)> aviso);

// The details of a failed connection: a Portuguese sentence saying what
// failed and where (the SQLite file; on a server: the server did not answer,
// it refused the user or password, or it has no database at that path), then
// the engine's own text.
QString DescreveFalhaConexao(TMotor motor, const QString &textoMotor, const QString &servidor, const QString &caminho);
// What a failure of the SQLite engine (its code, extended codes too) on the
// database file `arquivo` means, as the user reads it: a full disk, a
// damaged file, a failing disk, a database another workstation keeps busy,
// another user's link at the file, on its way or where the engine keeps its
// files beside it (with where it leads and who made it, ending with
// `depois`), the folder or file this user may not write; otherwise "Ocorreu
// o erro N na base de dados …", what it means and what to do. Every path
// that meets such a failure (the data module's commands, the backups'
// copies) tells it through this routine.
QString ExplicaFalhaSqlite(int codigo, const QString &arquivo, const QString &depois);
// The same for a failure of a command on the Firebird server `servidor`,
// database `caminho`: the connection lost, the server's user unable to
// write the file, or the server's first line of text with what to do.
QString ExplicaFalhaServidor(const QString &codigo, const QString &textoMotor, const QString &servidor,
                             const QString &caminho);
// The question of the first start on a server that has no database at the
// path the settings name: the path, the server and the settings file named.
QString PerguntaCriaBancoServidor(const QString &servidor, const QString &caminho);
// Why the server did not create the database, and what to do (its folder
// missing or not writable by the server's user, a folder its configuration
// does not allow, the password refused), then the server's own text.
QString DescreveFalhaCriacao(const QString &textoServidor, const QString &servidor, const QString &caminho);

// How long a database that another workstation keeps busy is waited for,
// in ms (15 s unless set; tests shorten it).
void DefineEsperaBancoOcupado(int ms);

// Password of the server user: [CurrentVersion] "Password" of the settings
// file, the default when absent. Reading it makes the settings file readable
// by its owner only when it holds the value.
QString SenhaServidor();
// Stores the password in the settings file, readable by its owner only.
bool GravaSenhaServidor(const QString &senha);

class TfdmKelvaran : public TfPadraoDataModule
{
    Q_OBJECT
public:
    explicit TfdmKelvaran(QObject *parent = nullptr);
    ~TfdmKelvaran() override;

    // Base creation, connection from the settings (a failure is shown and
    // the application asked to end; Conectado() then stays false), and the
    // empty in-memory payslip with its index. On a server that has no
    // database at the path of the settings, the user is asked whether to
    // create it there (the first workstation); created, it is connected,
    // and the start makes its tables. A workstation that starts while
    // another one creates the database there waits for it (see
    // kvCriacaoServidor.h); "Não" ends the start quietly (CriacaoRecusada).
    void DataModuleCreate() override;
    // The user answered "Não" to the creation of the database on the server.
    bool CriacaoRecusada() const { return prvCriacaoRecusada; }
    // This start created the database on the server (or took over the
    // creation another workstation left unfinished): once its tables are
    // made and the official tables imported, the workstations that wait for
    // it may start. Nothing when this start created nothing.
    void ConcluiCriacaoNoServidor();
    // While a start waits for another workstation that creates the database
    // on the server, `aviso` receives what to show, four times a second (so
    // the caller keeps its window painting), and an empty text when the wait
    // ends.
    static void DefineAvisoEsperaCriacao(std::function<void(const QString &)> aviso);
    // Connects with given values (tools and tests); raises EKelvaran.
    // aliasType "PARADOX": `serverName` is the table folder; "INTRBASE":
    // the database path on the server `ipServer`.
    void Conecta(const QString &aliasType, const QString &serverName, const QString &ipServer = QString(),
                 const QString &senha = QString());
    void Desconecta();
    bool Conectado() const;
    TMotor Motor() const { return prvMotor; }
    // The collation that sorts names as a Brazilian reads them (case and
    // accents second to the letters): " collate PTBR" on SQLite, registered
    // on the connection; " collate UNICODE_CI_AI" on Firebird. For text
    // columns only: "order by Nome" + Colacao().
    QString Colacao() const;
    const QString &NomeConexao() const { return prvNomeConexao; }
    QSqlDatabase Banco() const;
    // The SQLite file (empty on a server).
    QString ArquivoBancoDados() const;
    // "Sem permissão de escrita …" when this user may not write the SQLite
    // file or its folder; empty otherwise (and on a server).
    QString SemPermissaoEscrita() const;
    // The SQLite file was missing or empty when the connection was made, so
    // the database is a new, empty one.
    bool BancoNovo() const { return prvBancoNovo; }
    // The new database was a file of 0 bytes (not a missing one).
    bool BancoEstavaVazio() const { return prvBancoEstavaVazio; }
    // While connected to a SQLite file this copy holds it in use (see
    // TUsoBanco in kvVezEscrita.h): a copy that connects while a restore
    // replaces the file waits for it, and fails to connect when the restore
    // takes too long. ObtemUsoExclusivo takes the file for this copy alone,
    // for the time of a restore (false: another copy of the program, or
    // another connection, has it open; true on a server); the connection may
    // then be closed and opened again on the same file, still alone, until
    // LiberaUsoExclusivo.
    bool ObtemUsoExclusivo();
    void LiberaUsoExclusivo();
    // Where the database is, as the details of its errors name it:
    // 'no arquivo "…"' or '"path" do servidor "host"'.
    QString LocalBanco() const;

    // ---- generic routines ------------------------------------------------
    // A query on this module's connection; the caller keeps it.
    QSqlQuery InstanciaQuery() const;
    bool InstanciaQuery(QSqlQuery &AQuery) const;
    // Runs a select (or any statement) with bound values; raises EBancoDados.
    // Its rows are read strictly (kvConsulta.h): a failed fetch or a value
    // not of its column's type raises EBancoDados.
    TConsultaBanco Executa(const QString &ASQL, const QVariantList &AParametros = {});
    // First column of the first row as text ("" when no row or NULL); a
    // failed read raises EBancoDados.
    QString ComandoSelect(const QString &ASQL, const QVariantList &AParametros = {});
    // The same as a number (0 when no row or NULL).
    double ComandoSelectDbl(const QString &ASQL, const QVariantList &AParametros = {});
    // ";"-separated key columns and columns of a table of the registry, the
    // key values as they are (bound, one per key column), and which of three
    // things happened: the first row's values joined by ";" (empty values
    // skipped) when a row was found; std::nullopt when there is none; and
    // when the read failed (no connection, a name the registry does not
    // know, the database's error) the failure goes on to the caller, so a
    // failed read is never taken for "no row".
    std::optional<QString> BuscaTableValue(const QString &ATabela, const QString &AColunasChave,
                                           const QVariantList &AValoresChave, const QString &AColunas);
    // The same lookup that never raises: "" on no row and on any failure
    // alike. Only for what a failure cannot turn into a wrong stored or
    // printed amount (a name shown beside a number typed); the engines use
    // BuscaTableValue.
    QString GetTableValue(const QString &ATabela, const QString &AColunasChave, const QVariantList &AValoresChave,
                          const QString &AColunas);
    // The select opened and positioned on its first row (a failed read
    // raises EBancoDados).
    std::unique_ptr<TConsultaBanco> GetSelectDataSet(const QString &ASQL, const QVariantList &AParametros = {});
    // One statement (a text holding several raises EKelvaran).
    bool ComandoExec(const QString &ASQL, const QVariantList &AParametros = {});
    // Script form: the lines hold statements ended by ";" (a ";" inside a
    // string literal ends none); each runs, all in one transaction.
    bool ComandoExec(const QStringList &ACmd);
    // Sets to 0 every null value of every numeric column of a table.
    bool SetTableValues(const QString &ATable, const QString &ADatabase = QString());
    // First column of the first row as an integer, plus 1 (NULL counts 0).
    // Only inside the transaction that writes the key (EmTransacao, with
    // repeteChaveDuplicada): outside one it raises EKelvaran.
    int RecuperaProximoNumero(const QString &ssql, const QVariantList &AParametros = {});
    // The same, for numbers that workstations draw from one sequence (the
    // keys the registers give new rows, the day's financial movements,
    // which collective runs also write): on a server the number is also
    // past every number given before for the same select and values, by
    // any workstation, taken at once in a transaction of its own, so it
    // never collides and never waits on another workstation's save. The
    // numbers of work that is then undone go back when the transaction
    // ends, unless another workstation has taken one of the same select
    // since (then they stay unused). On SQLite it is RecuperaProximoNumero:
    // the writing transaction holds the file. With `quantidade`, the first
    // of that many consecutive numbers, all taken at once.
    int ReservaProximoNumero(const QString &ssql, const QVariantList &AParametros = {}, int quantidade = 1);
    // A run of many items (ProcessaEmLotes), from ReservaNumerosAdiante(true)
    // to ReservaNumerosAdiante(false): on a server, ReservaProximoNumero
    // takes a select's numbers several at a time and hands them out in
    // order, across the run's transactions. DevolveNumeros, inside the
    // run's last transaction or once its caller stops it, gives back those
    // not handed out, unless another workstation took a number of the same
    // select after them; a run that fails leaves them unused (a few tens at
    // most), like the numbers of work that is undone.
    void ReservaNumerosAdiante(bool sim);
    void DevolveNumeros();

    // ---- transactions ------------------------------------------------------
    // Runs `trabalho` in one writing transaction (SQLite: BEGIN IMMEDIATE;
    // Firebird: a transaction that waits on locks); a call inside another
    // joins it. On failure everything is rolled back and the exception goes
    // on. After the commit, when another workstation waits to write to the
    // same SQLite file, it gets the turn before this one writes again (see
    // kvVezEscrita.h), so long runs that commit in batches let it in. On a
    // server, a write held behind another workstation's transaction marks
    // this work as waiting until it ends (kvVezServidor.h), and a
    // transaction that ended a batch for a marked workstation lets it in
    // after its commit. With
    // `repeteChaveDuplicada`, a duplicate key (a next key that
    // another workstation took first) rolls back and runs `trabalho` again
    // (up to 30 times, after a short random pause), so keys taken with RecuperaProximoNumero inside it
    // are taken afresh.
    void EmTransacao(const std::function<void()> &trabalho, bool repeteChaveDuplicada = false);
    // (a transaction that only reads, for a TLeiturasJuntas, is none)
    bool TransacaoAberta() const { return prvProfundidade > 0 && !prvSoLeituras; }
    // Inside a writing transaction: a dated record a register wrote (keys
    // of the values in any case). When the outermost transaction ends, the
    // rules mark the runs that read the transaction's records before the
    // commit, and what they tell is told after it (DefineMarcaRegistros);
    // a rollback forgets the records. Outside a transaction (a write that
    // committed by itself), the runs are marked in a transaction of their
    // own.
    void RegistroGravado(TRegistroGravado registro);
    // A row of one day of an employee (the columns Matricula and Data).
    void RegistroGravado(const QString &tabela, TRegistroGravado::TOperacao operacao, int matricula,
                         const QDate &data);
    // What the last committed transaction told of its records (kept until
    // the next one with records commits).
    const QStringList &AvisosRegistros() const { return prvAvisosRegistros; }
    // Runs `leituras` (statements that only read, as a document's) in one
    // transaction on a server, where each statement outside a transaction
    // is a transaction of its own, begun and committed around it; on SQLite
    // as they come, taking no turn to write.
    // While a TLeiturasAgrupadas lives, on a server, the reads of several
    // EmLeituras share one transaction, begun by the first and left open:
    // one begin and one commit for many documents, whose statements are
    // prepared once in it. EncerraLeituras commits it (before the window
    // serves events, where another screen could write) and so does
    // TLeiturasAgrupadas::Encerra; a failed read rolls it back and goes on.
    void EmLeituras(const std::function<void()> &leituras);
    void EncerraLeituras();
    // While a TLeiturasJuntas lives (a screen's command that reads one
    // employee's records again and again), the reads made outside a
    // transaction share one that only reads, begun by the first of them:
    // on a server one begin and one commit for many reads, whose statements
    // are prepared once in it (the server's driver binds a prepared
    // statement to the transaction it was prepared in); on SQLite a
    // deferred one, which takes no turn to write. A write (ComandoExec,
    // InsereOuAtualiza, Executa of anything but a select), EmTransacao,
    // EncerraLeituras and every message box or question end it first, so a
    // write commits as it did without it and nothing is held while the
    // user reads; the next read begins another. A failure rolls it back.
    class TLeiturasJuntas
    {
    public:
        explicit TLeiturasJuntas(TfdmKelvaran &dm);
        ~TLeiturasJuntas();
        TLeiturasJuntas(const TLeiturasJuntas &) = delete;
        TLeiturasJuntas &operator=(const TLeiturasJuntas &) = delete;

    private:
        TfdmKelvaran &prvDm;
        std::function<void()> prvAntesDaMensagem;
    };
    // The open transaction only reads (begun for a TLeiturasJuntas).
    bool SoLeituras() const { return prvSoLeituras; }
    // A transaction is open, one that writes or one that only reads.
    bool EmAlgumaTransacao() const { return prvProfundidade > 0; }
    class TLeiturasAgrupadas
    {
    public:
        explicit TLeiturasAgrupadas(TfdmKelvaran &dm) : prvDm(dm) { ++prvDm.prvAgrupamentoLeituras; }
        ~TLeiturasAgrupadas();
        TLeiturasAgrupadas(const TLeiturasAgrupadas &) = delete;
        TLeiturasAgrupadas &operator=(const TLeiturasAgrupadas &) = delete;
        // Commits what is open; a failure goes on.
        void Encerra();

    private:
        TfdmKelvaran &prvDm;
        bool prvEncerrado = false;
    };
    // Inside an open transaction: runs `trabalho` under a savepoint. On
    // failure only its own writes are undone, the transaction stays open and
    // the exception goes on. Outside a transaction it raises EKelvaran.
    void EmPontoSalvamento(const std::function<void()> &trabalho);

    // ---- run context ---------------------------------------------------------
    // While a collective run keeps its context here, the reads the context
    // can answer (tables constant for the run, rows of the batch's
    // employees) come from memory, and writes that could change no row are
    // left out (kvContextoExecucao.h).
    TContextoExecucao *Contexto() const { return prvContexto; }
    void DefineContexto(TContextoExecucao *contexto) { prvContexto = contexto; }
    // Inside a transaction on a Firebird server, until the transaction ends
    // or AdiaInsercoes(false) (which sends what is held): the inserts and
    // simple updates that ComandoExec and InsereOuAtualiza receive outside
    // a savepoint are held and sent several in one statement
    // (kvInsercoesAdiadas.h) before the next statement that names one of
    // their tables or must follow them (a savepoint), at EnviaInsercoes, or
    // at the commit; an update the run's context knows would change no row
    // is left out. A held statement that fails fails there, not in the call
    // that made it: for runs that redo a failed batch item by item
    // (ProcessaEmLotes). Nothing changes on SQLite.
    // Once a sending of held inserts has failed, the transaction has lost
    // writes its callers were told were done, and it can only be rolled
    // back: until it ends, every statement, the commit and
    // ConfereInsercoes raise that failure again, so a caller that catches
    // a database error (a read it can do without, a lookup) cannot take the
    // failure for its own and go on.
    void AdiaInsercoes(bool sim = true);
    void EnviaInsercoes();
    void ConfereInsercoes() const;
    bool InsercoesFalharam() const { return bool(prvFalhaInsercoes); }
    // Statements sent to the engine since the module was created (figures of
    // the benchmarks).
    qint64 ComandosExecutados() const { return prvComandosExecutados; }
    // Called with each statement just before it goes to the engine (tests
    // make the engine slow with it); none unless set.
    void DefineAntesDoComando(std::function<void(const QString &sql)> gancho) { prvAntesDoComando = std::move(gancho); }
    // Statements that write (ComandoExec, InsereOuAtualiza), sent or held,
    // since the open transaction began: what a batch holds.
    qint64 EscritasNaTransacao() const { return prvEscritasTransacao; }
    // Whether another workstation waits, now, to write (and may be waiting
    // for this one's open transaction to end). On SQLite: another copy of
    // the program marked that it waits for the file (kvVezEscrita.h). On a
    // server: a workstation whose write the server has held for a moment
    // marked it, or another workstation runs in batches (kvVezServidor.h);
    // one that is merely connected does not count. A batch that ends for it
    // lets it write first after its commit.
    bool OutraEstacaoPodeEsperar();
    // Between ExecucaoEmLotes(true) and (false) this workstation runs in
    // batches (ProcessaEmLotes), and redoes what fails as busy. On a server
    // the other runs' batches give way to it as to a waiting workstation,
    // and a write of it that two workstations' waits on each other hold is
    // cancelled after a moment and fails as busy (kvVezServidor.h), instead
    // of waiting for the server's deadlock check.
    void ExecucaoEmLotes(bool sim);

    // ---- dialect and catalogue ---------------------------------------------
    bool TabelaExiste(const QString &ATabela);
    QStringList ListaTabelas();
    // Column names of a table as the catalogue has them (registry case when
    // known), read once per connection (again after a statement that changes
    // the tables' shape).
    QStringList ColunasTabela(const QString &ATabela);
    // Changes when the connection does or a statement changes the tables'
    // shape (never the same number for two connections or two modules):
    // what is kept about the tables is kept with it.
    quint64 GeracaoEstrutura() const { return prvGeracaoEstrutura; }
    // The writes this module has sent or held, counted; and the count at
    // its last write to `tabela` since it connected (0: none). What was read
    // of a table at a count past it is still what this module left there.
    quint64 Escritas() const { return prvEscritas; }
    quint64 UltimaEscrita(const QString &tabela) const;
    // The registry knows the column in the table and this database's table
    // lacks it (a table older than the column).
    bool ColunaAusente(const QString &ATabela, const QString &AColuna);
    bool IndiceExiste(const QString &AIndice);
    // Adds a registry column to a table (at the end), in its current type.
    void AdicionaColuna(const QString &ATabela, const QString &AColuna);
    QString DiferencaDias(const QString &ate, const QString &de) const;
    QString AnoDe(const QString &data) const;
    QString MesDe(const QString &data) const;
    QString PrimeirasLinhas(int n) const;
    QString TravaLinhas() const;
    // Inserts a row or updates the one with the same key; values by column.
    void InsereOuAtualiza(const QString &ATabela, const QStringList &AColunas, const QVariantList &AValores,
                          const QStringList &AChave);

    // ---- schema at start ---------------------------------------------------
    using TStatus = std::function<void(const QString &)>;
    // Creates the missing tables, then removes the obsolete ones; each
    // creation routine's status text goes to `status`. Returns true.
    bool EstruturaBaseDados(const TStatus &status = {});
    bool CriaBaseDados(const QString &pasta = QString(), const TStatus &status = {});
    // The creation routine of one table (by name): "Tabela T.db mantida!" or
    // "Tabela T.db recriada!" in `status`.
    bool CriaTabela(const QString &tabela, QString &status);
#define KV_DECLARA_CRIA(T) bool CriaTabela_##T(const QString &pasta, QString &status);
    KV_TABELAS(KV_DECLARA_CRIA)
#undef KV_DECLARA_CRIA
    // Called after a rate table was created, with its table name and the
    // reference-data file that may wait in the Temp folder.
    std::function<void(const QString &tabela, const QString &arquivo)> ImportaArquivoReferencia;

    // Sets to 0 the null values of the listed (";") numeric columns.
    bool EstruturaDadosX(const QString &ATabela, const QString &ACampos);

    // ---- cascades ------------------------------------------------------------
    // Every record of one employee except its Empregad row, in one transaction.
    bool EmpregadoCascade(const QString &Matricula);
    // Every employee of one employer with their records, in one transaction.
    bool EmpregadorCascade(const QString &Codigo);
    // Tables the employee cascade empties, in its order.
    static QStringList TabelasEmpregado();

    // ---- editing datasets and the payslip --------------------------------
#define KV_DECLARA_DS(N) TEditBuffer *qry##N = nullptr; TqxDataSource *dts##N = nullptr;
    KV_DATASETS(KV_DECLARA_DS)
#undef KV_DECLARA_DS
    // A dataset by name ("qryEmpregado" or "Empregado"); nullptr when unknown.
    TEditBuffer *Dataset(const QString &nome) const;
    QList<TEditBuffer *> Datasets() const;
    TMemTable *cdsContracheque = nullptr;

private:
    QSqlQuery ExecutaNoBanco(const QString &ASQL, const QVariantList &AParametros);
    // Counts a statement going to the engine and calls the hook before it.
    void Envia(const QString &sql);
    // The held statements of `tabelas` (lower case).
    void EnviaInsercoes(QSet<QString> tabelas);
    // The statement with its values as the engine takes them.
    QSqlQuery ExecutaValores(const QString &sql, const QVariantList &valores, const QString &ASQL);
    // ComandoExec and InsereOuAtualiza: held, while inserts are, or run.
    void ExecutaOuAdia(const QString &ASQL, const QVariantList &AParametros);
    // The select of the maximum a number follows, with its values and the
    // types a block declares for them.
    struct TSelectMaximo
    {
        QString Sql;
        QStringList Tipos;
        QVariantList Valores;
    };
    // On a server: the first of the next `quantidade` numbers of `chave`,
    // at least `minimo` and past `maximo`'s result when given, taken and
    // committed at once in a transaction of its own.
    int ReservaNumero(const QString &chave, int minimo, int quantidade, const TSelectMaximo *maximo);
    int ReservaNoServidor(const QString &chave, int minimo, int quantidade, const TSelectMaximo *maximo);
    // the numbers taken ahead and not yet handed out, by key
    struct TNumerosReservados
    {
        int Proximo = 0, Ultimo = -1;
        int Bloco = 0; // how many the last trip took
    };
    bool prvNumerosAdiante = false;
    QHash<QString, TNumerosReservados> prvNumerosReservados;
    // the numbers the open transaction took (outside a run), by key
    QHash<QString, TNumerosReservados> prvNumerosTransacao;
    // Gives back, each in a transaction of its own, the numbers of each key
    // from Proximo to Ultimo while Ultimo is still the last one given.
    void DevolveNumeros(const QHash<QString, TNumerosReservados> &reservados);
    void ExigeTransacaoNumero() const;
    // Firebird, once connected: the numbering and waiting-marks tables made
    // when missing, and the turns between workstations (`banco`, `usuario`
    // and `senha` of the connection, for the turns' own).
    void PreparaServidor(const QString &banco, const QString &usuario, const QString &senha);
    // Firebird: index statistics never computed on rows, computed.
    void AtualizaEstatisticasIndices();
    QString prvErroNumeracao;
    void ConectaBaseDados();
    // The question of the first workstation, the database made on the
    // server and connected; false when the user declines or the server
    // refuses (prvErroConexao says why).
    bool CriaBancoNoServidor(const QString &senha);
    // The last connection failed because the server has no database there.
    bool prvSemBancoNoServidor = false;
    bool prvCriacaoRecusada = false;
    // Firebird, once connected, before anything is made there: waits while
    // another workstation creates the database (kvCriacaoServidor.h). At
    // the program's start (prvInicio) a creation left unfinished, or a
    // database just made with nothing in it, is taken over (prvCriacao).
    // False when the other workstation did not end within the wait.
    bool EsperaCriacaoNoServidor(const QString &banco, const QString &usuario, const QString &senha);
    std::unique_ptr<TCriacaoServidor> prvCriacao;
    bool prvInicio = false;
    void CriaDatasets();
    void CriaContracheque();
    void Inicia();
    void Termina(bool confirma);

    QString prvNomeConexao;
    TMotor prvMotor = TMotor::SQLite;
    int prvProfundidade = 0;
    int prvPontosSalvamento = 0;
    QString prvErroConexao;
    // statements with bound values kept prepared (SQLite)
    std::unique_ptr<TComandosPreparados> prvComandos;
    // turns between the workstations writing to the SQLite file
    std::unique_ptr<TVezEscrita> prvVez;
    // this copy's use of the SQLite file
    std::unique_ptr<TUsoBanco> prvUso;
    bool prvBancoNovo = false, prvBancoEstavaVazio = false;
    // The engine's error as the program reports it (the folder named when
    // the file cannot be written for lack of permission).
    EBancoDados ErroDoBanco(const QSqlError &erro, const QString &comando) const;
    // The failure of a statement as ErroDoBanco gives it. On SQLite, one
    // after which the engine has rolled the open transaction back by
    // itself (a full disk does) stays the transaction's failure, as a
    // failed sending of held inserts does: a savepoint, a later statement
    // or the commit raise it again instead of failing for want of a
    // transaction, and nothing of the transaction seems stored.
    EBancoDados FalhaDoComando(const QSqlError &erro, const QString &comando);
    // The registry column of each column of a statement's result, kept by
    // the statement's text until a statement changes the tables' shape.
    std::shared_ptr<const TConsultaBanco::TColunas> ColunasResultado(const QString &sql, const QSqlQuery &q) const;
    mutable QHash<QString, std::shared_ptr<const TConsultaBanco::TColunas>> prvColunasResultado;
    // ColunasTabela's answers, by the table's name in lower case
    QHash<QString, QStringList> prvColunasTabela;
    quint64 prvGeracaoEstrutura = 0;
    quint64 prvEscritas = 0;
    QHash<QString, quint64> prvUltimaEscrita; // by the table's name in lower case
    void RegistraEscrita(const QString &sql);
    // What is kept about the tables' shape is forgotten.
    void EstruturaMudou();
    TContextoExecucao *prvContexto = nullptr;
    std::unique_ptr<TInsercoesAdiadas> prvAdiadas;
    bool prvAdiando = false;
    // the failure of a sending of held inserts, until the transaction ends
    std::exception_ptr prvFalhaInsercoes;
    // the dated records the open transaction wrote, and what the last
    // commit with records told
    QList<TRegistroGravado> prvRegistros;
    QStringList prvAvisosRegistros;
    qint64 prvComandosExecutados = 0;
    std::function<void(const QString &)> prvAntesDoComando;
    qint64 prvEscritasTransacao = 0;
    // TLeiturasAgrupadas alive, and whether the open transaction is theirs
    int prvAgrupamentoLeituras = 0;
    bool prvLeituraAberta = false;
    // TLeiturasJuntas alive, and whether the open transaction is theirs
    // (prvLeituraAberta is then set too)
    int prvLeiturasJuntas = 0;
    bool prvSoLeituras = false;
    // A statement on its way to the engine, inside TLeiturasJuntas: a read
    // outside a transaction begins one; anything else ends the one that
    // only reads.
    void LeiturasAntesDe(const QString &sql);
    // turns between the workstations writing to a server's database
    std::unique_ptr<TVezServidor> prvVezServidor;
    // the open transaction ended a batch for another workstation
    bool prvCedeVez = false;
    // the last upsert text built for each table (a run writes the same
    // columns of one table for every employee)
    struct TTextoUpsert
    {
        TMotor Motor;
        QStringList Colunas, Chave;
        QString Texto;
    };
    QHash<QString, TTextoUpsert> prvTextosUpsert;
    friend class TEditBuffer;
    friend class TConsultaBanco;
};

// The program's central data module (created at start-up).
extern TfdmKelvaran *fdmKelvaran;
