#pragma once
// The column registry: every table of the database with its columns in their
// physical order, each with its logical type and width, the type it is created
// as, whether the upgrade appends it, and its display label. Table creation,
// the upgrades and every width check read it; the DDL for the engine at hand
// is generated from it.
#include <QString>
#include <QStringList>
#include <vector>

// Logical column types (Paradox field types).
enum class TTipoColuna { Alpha, Number, Money, Date, Long, Short };

enum class TMotor { SQLite, Firebird };

struct TColunaEsquema
{
    const char *Nome;
    TTipoColuna Tipo;        // current type
    int Tamanho;             // width of an Alpha column (0 for the others)
    TTipoColuna TipoCriacao; // the type the creation statement gives it
    int TamanhoCriacao;
    bool Anexada; // appended by the upgrade, not in the creation statement
    const char *Rotulo; // display label ("" = the column name)

    QString nome() const { return QString::fromUtf8(Nome); }
    QString rotulo() const { return *Rotulo ? QString::fromUtf8(Rotulo) : nome(); }
    bool numerica() const { return Tipo != TTipoColuna::Alpha && Tipo != TTipoColuna::Date; }
};

struct TIndiceEsquema
{
    const char *Nome; // unique in the whole database
    std::vector<const char *> Colunas;
};

struct TTabelaEsquema
{
    const char *Nome;
    std::vector<TColunaEsquema> Colunas;
    std::vector<const char *> Chave;
    std::vector<TIndiceEsquema> Indices;

    QString nome() const { return QString::fromUtf8(Nome); }
    QStringList chave() const;
    // A column by name (case-insensitive), nullptr when absent.
    const TColunaEsquema *coluna(const QString &nome) const;
};

// The 33 tables in the creation order.
const std::vector<TTabelaEsquema> &TabelasEsquema();
// A table by name (case-insensitive, an extension such as ".db" ignored);
// nullptr when the name is not one of the 33.
const TTabelaEsquema *TabelaEsquema(const QString &nome);
// A column of a table; nullptr when either is unknown.
const TColunaEsquema *ColunaEsquema(const QString &tabela, const QString &coluna);

// SQL type of a logical type for an engine ("VARCHAR(30)", "REAL", ...).
QString TipoSQL(TMotor motor, TTipoColuna tipo, int tamanho);
// " CREATE TABLE T (...)" with the creation columns (the upgrade's appended
// columns left out, changed columns in their creation type) and the key.
QString ComandoCriaTabela(TMotor motor, const TTabelaEsquema &tabela);
// The same with every current column in its current type.
QString ComandoCriaTabelaAtual(TMotor motor, const TTabelaEsquema &tabela);
// " CREATE INDEX name ON T (cols) " for each secondary index.
QStringList ComandosCriaIndices(const TTabelaEsquema &tabela);
// A column definition ("Nome VARCHAR(50)") in its current type.
QString DefinicaoColuna(TMotor motor, const TColunaEsquema &coluna);

// A text cut to the width the registry gives the column (unchanged when the
// column is unknown or not Alpha).
QString AjustaTamanho(const QString &tabela, const QString &coluna, const QString &texto);
