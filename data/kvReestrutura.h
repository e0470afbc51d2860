#pragma once
// Column changes of existing tables on either engine: add, change (rename,
// widen, retype) and drop one column, rebuild a table by copy where the engine
// cannot alter in place, the physical column list as the catalogue has it and
// the index list of a table.
//
// The routines run inside the caller's transaction when there is one (the
// upgrade wraps each table in one). Both engines undo their DDL on rollback;
// on Firebird a column added in a transaction is not visible to statements of
// that same transaction, so callers write data into new columns only after
// the DDL has been committed.
#include "data/uSchema.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TfdmKelvaran;

// Type codes of the column descriptor (the Paradox physical field types).
inline constexpr quint16 fldPDXCHAR = 257;  // alpha, `Tamanho` characters
inline constexpr quint16 fldPDXNUM = 258;   // number
inline constexpr quint16 fldPDXMONEY = 259; // money
inline constexpr quint16 fldPDXDATE = 260;  // date
inline constexpr quint16 fldPDXLONG = 267;  // long integer

// The column-change descriptor: zero it before use. `Nome` is zero-terminated;
// `Tipo`, `SubTipo`, `Tamanho` and `Precisao` count only when above zero.
#pragma pack(push, 1)
struct TRegCampo
{
    char Nome[32];
    quint16 Tipo;
    quint16 SubTipo;
    quint16 Tamanho;
    quint8 Precisao;
};
#pragma pack(pop)
static_assert(sizeof(TRegCampo) == 39, "TRegCampo is a packed 39-byte record");

// A zeroed descriptor with its name (cut to 31 characters), type and size.
TRegCampo RegCampo(const QString &nome, quint16 tipo, quint16 tamanho = 0);
QString NomeRegCampo(const TRegCampo &campo);
// The logical type of a type code; false for a code that is none of the five.
bool TipoColunaDeCodigo(quint16 codigo, TTipoColuna &tipo);

// What the engine stores a column as.
enum class TClasseCampo { Texto, Inteiro, Real, Data, Outro };

struct TCampoTabela
{
    QString Nome;  // the registry's spelling when the column is known
    QString Tipo;  // the SQL type as it would be declared ("INTEGER", "VARCHAR(30)", "TEXT")
    TClasseCampo Classe = TClasseCampo::Outro;
    int Tamanho = 0;      // characters of a text column whose engine keeps a width; 0 = no width
    bool NaoNulo = false; // NOT NULL
    int PosicaoChave = 0; // 1.. within the primary key; 0 outside it
};

// The columns of a table in their physical order (empty when it is absent).
QList<TCampoTabela> CamposTabela(TfdmKelvaran &dm, const QString &tabela);
// Position of a column in the list by name (case-insensitive); -1 when absent.
int PosicaoCampo(const QList<TCampoTabela> &campos, const QString &nome);

// The catalogue read in one pass: every table with its columns (as
// CamposTabela gives them) and the name of every index. The start-up checks
// ask it instead of the catalogue table by table; it is a picture of the
// moment it was read, so a caller that changes a table asks the catalogue
// itself from then on.
class TCatalogo
{
public:
    bool TemTabela(const QString &tabela) const;
    // The table's columns; nullptr when it is absent.
    const QList<TCampoTabela> *Campos(const QString &tabela) const;
    bool TemIndice(const QString &indice) const;

private:
    friend TCatalogo LeCatalogo(TfdmKelvaran &dm);
    QHash<QString, QList<TCampoTabela>> prvTabelas; // by upper-case name
    QSet<QString> prvIndices;                        // upper-case names
};
TCatalogo LeCatalogo(TfdmKelvaran &dm);

// Adds one column at the end of the table. Without a type code the registry's
// current type of that column is taken. False when the column exists or its
// type is unknown; a failure of the engine raises EBancoDados.
bool IncluiCampoTabela(TfdmKelvaran &dm, const QString &tabela, const TRegCampo &campo);
// Changes the column `campo`: its name always becomes `Nome` (a rename keeps
// its place and values), its type and width those of the descriptor where
// they are above zero. Stored values are converted by the engine, never cut:
// a narrower width than the stored one is refused (False, column unchanged)
// on an engine that keeps widths. False also when the column is absent or
// another column already has the new name. Engine failures raise.
bool ModificaCampoTabela(TfdmKelvaran &dm, const QString &tabela, const QString &campo, const TRegCampo &novo);
// Drops a column (any position; not a key column). False when absent.
bool ExcluiCampoTabela(TfdmKelvaran &dm, const QString &tabela, const QString &campo);
// One line per index: "*|" + key columns joined by ";" for the primary key,
// name + "|" + columns for every other index. Always true.
bool ListaIndicesTabela(TfdmKelvaran &dm, const QString &tabela, QStringList &lista);

// A column of a rebuilt table: its name, SQL type and the column of the old
// table it takes its values from (empty: it starts empty).
struct TColunaDestino
{
    QString Nome;
    QString Tipo;
    QString Origem;
    bool NaoNulo = false;
};
// SQLite: rebuilds the table with these columns in this order and this
// primary key, copying every row by column name, and puts back the indexes
// whose columns all remain. Runs inside one transaction (the caller's, or
// its own). Raises on Firebird, which alters its tables in place instead.
void ReconstroiTabelaSQLite(TfdmKelvaran &dm, const QString &tabela, const QList<TColunaDestino> &colunas,
                            const QStringList &chave);
