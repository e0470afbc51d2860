#pragma once
// Repairs of data written by older versions, run at start and after a
// restore: null numbers become 0 (null country codes 105), old termination
// rows get their reason, leave code and initiative, missing bases of old
// vacation and salary payments are computed, old INSS-reposition credits
// move into the salary rows, and the old vacation table is copied into the
// new one once. Also the municipality numbers of employers and employees,
// filled from their city and state after municipalities are imported.
//
// Each routine writes in one transaction: a failure rolls its changes back
// and the error goes on to the caller.
#include <QString>
#include <functional>

class TfdmKelvaran;

// The leave code an old termination's reason text gives is a termination
// rule; the rules hand it down once at start-up (AtualizaRescisoes needs it).
using TCodAfastamentoAntigo = std::function<QString(TfdmKelvaran &dm, const QString &AMatricula)>;
void DefineCodAfastamentoAntigo(TCodAfastamentoAntigo funcao);

// ---- null normalisation ------------------------------------------------------
// Runs the routine of every table that has one and exists, in a fixed order.
// The folder is the table folder of the old layout ("" = glbPastaBaseDados);
// the connection already points at the database. Returns true.
bool EstruturaTabelas(TfdmKelvaran &dm, const QString &pasta = QString());
// The null normalisation of the database (EstruturaTabelas on the table folder).
bool EstruturaDados(TfdmKelvaran &dm);

#define KV_TABELAS_NORMALIZADAS(X)                                                                                    \
    X(Empregdr) X(Empregad) X(Pagm_Fer) X(Reg_Finc) X(Pagm_Sal) X(Pg_13Sal) X(Val_Tran) X(Rescisao) X(Lic_Mat)      \
    X(A_Doenca) X(Historico) X(GPS) X(Recibos) X(IR_Faixas) X(INSS_Faixas) X(Pagm_GPS) X(Sal_Reg) X(A_Previo)      \
    X(Hora_Extra) X(SF_Faixas) X(Ad_Noturno)

// One routine per table: sets its listed numeric columns to 0 where null.
// `status` stays empty.
#define KV_DECLARA_ESTRUTURA(T) bool EstruturaTabela_##T(TfdmKelvaran &dm, const QString &pasta, QString &status);
KV_TABELAS_NORMALIZADAS(KV_DECLARA_ESTRUTURA)
#undef KV_DECLARA_ESTRUTURA

// ---- record of the repairs done ---------------------------------------------------
// The database keeps which of the repairs of old data below have gone through
// it (SQLite: its user version; Firebird: the database's description). Each
// repair records itself in the transaction of its own writes, so a start that
// stops half-way redoes only what it had not finished; the start-up skips a
// recorded repair without reading its table, so a start costs the same
// however many rows the database holds. A table brought from an older layout
// forgets the record in the transaction of its upgrade (old rows came with
// it), and so does a database the program never repaired (a file from an
// older version, a restored copy of one): there every repair runs in full.
enum class TCorrecao : int {
    DiasFerias = 1,        // AjustaDados_Pagm_Fer
    Rescisoes = 2,         // AtualizaRescisoes
    PagamentoFerias = 4,   // AtualizaPagamentoFerias
    MigracaoFerias = 8,    // MigraPagamentoFerias
    PagamentoSalarios = 16 // AtualizaPagamentoSalarios
};
// The repairs recorded, one bit each (0 when none).
int CorrecoesFeitas(TfdmKelvaran &dm);
bool CorrecaoFeita(TfdmKelvaran &dm, TCorrecao correcao);
// Inside the repair's own transaction (raises EKelvaran outside one).
void MarcaCorrecaoFeita(TfdmKelvaran &dm, TCorrecao correcao);
// Forgets every repair, so the next start runs them all; inside the
// transaction that brought old rows in (raises EKelvaran outside one).
void EsqueceCorrecoes(TfdmKelvaran &dm);

// ---- start-up fix-ups ----------------------------------------------------------
// CompletaSalarioMinimoFaixasINSS (INSS brackets an interrupted start left
// without their minimum wage), then AtualizaRescisoes,
// AtualizaPagamentoFerias (and AjustaDados_Pagm_Fer after it),
// MigraPagamentoFerias and AtualizaPagamentoSalarios, in this order; each of
// the last ones only while the database has not recorded it done. Returns
// true.
bool AtualizaBaseDados(TfdmKelvaran &dm);
// Each routine below does its whole work when called and records itself done.
// Termination rows without an initiative get the reason text, leave code and
// initiative that their old reason gives.
bool AtualizaRescisoes(TfdmKelvaran &dm);
// Marks old vacation payments processed and computes their missing bases.
bool AtualizaPagamentoFerias(TfdmKelvaran &dm);
// Copies every Pagm_Fer row into an empty Ferias table, as fraction 1.
bool MigraPagamentoFerias(TfdmKelvaran &dm);
// Adds old INSS-reposition credits to the salary row of their month (and
// takes them from its bonuses), deleting only the credits so moved; then
// computes the missing bases of salary payments.
bool AtualizaPagamentoSalarios(TfdmKelvaran &dm);

// ---- municipality numbers --------------------------------------------------------
bool ZeraMunicipioNuloEmpregador(TfdmKelvaran &dm);
// Employers (employees) without a municipality number get the first
// municipality of their state whose name contains their city, and its name
// as their city; when none is found, number 0 and their own city.
bool AtualizaMunicipioEmpregador(TfdmKelvaran &dm);
bool AtualizaMunicipioEmpregado(TfdmKelvaran &dm);
