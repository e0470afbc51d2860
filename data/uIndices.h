#pragma once
// Index rebuild of the database's tables: the fixed list of each table's
// primary key and further indexes, putting them back (RestauraIndices), and
// regenerating every index of one table (the re-index screen's step).
//
// On SQLite the primary key lives in the table's definition: it is rebuilt
// with REINDEX, and a table created without one gets a unique index on its
// key columns in its place. On Firebird a missing primary key is added as a
// constraint and a further index is rebuilt by switching it off and on.
#include <QString>
#include <QStringList>
#include <vector>

class TfdmKelvaran;

// One entry of the fixed index list.
struct TIndicesTabela
{
    const char *Arquivo;       // table file name, as "Empregad.db"
    const char *CamposPrimario; // primary key fields joined by ';'
};

// The fixed list of the 33 tables, in its own order.
const std::vector<TIndicesTabela> &ListaIndices();

// Rebuilds the indexes of a table given by its file name ("EMPREGAD.DB";
// compared without regard to case). True when it worked or when the name is
// not in the list (nothing is touched then); false when the table is missing
// or an index could not be put back, in which case the table's indexes stay
// as they were.
bool RestauraIndices(TfdmKelvaran &dm, const QString &ANomeArquivo);

// Result of regenerating one table's indexes.
enum class TResultadoIndexacao {
    Indexada,  // every index was rebuilt
    NaoAberta, // the table does not exist (or its name is not a table name)
    Falhou     // the rebuild failed (for example, the table is locked elsewhere)
};
// Regenerates every index of a table given by its name, with or without
// the ".db" extension.
TResultadoIndexacao RegeneraIndices(TfdmKelvaran &dm, const QString &ANomeArquivo);

// The indexes of a table as the database has them, one line each: its name,
// "|" and its fields joined by ';'; the primary key is named "*" and comes
// first. Raises EKelvaran when the table does not exist.
QStringList ListaIndicesTabela(TfdmKelvaran &dm, const QString &ANomeArquivo);
// Puts back one index of a ListaIndicesTabela line: the primary key ("*")
// when the table lacks one, a named index created when missing and rebuilt
// otherwise. Raises on failure.
void AdicionaIndice(TfdmKelvaran &dm, const QString &ANomeArquivo, const QString &ALinha);
