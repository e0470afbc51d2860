#pragma once
// The rows of a statement the data module ran, read strictly. A row the
// engine fails to give (a fetch that fails midway: "integer overflow", a
// damaged page, a server gone) raises EBancoDados instead of ending the rows,
// and a value that is not of its column's type in the column registry (a
// text in a number column, a date column holding no date) raises a failure
// naming the table, the column and the row, instead of reading as 0 or no
// date. NULL, and a text of blanks, stay what they are (0, no date, empty).
//
// It is the only form in which rows leave the data module: there is no
// conversion to a plain QSqlQuery, whose next() answers false on a failed
// fetch. The names of its members are QSqlQuery's, so a reader reads it as
// it read a query.
#include "data/uSchema.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

class QSqlRecord;
class TfdmKelvaran;

class TConsultaBanco
{
public:
    // No statement: no rows, nothing active.
    TConsultaBanco() = default;
    // Moved, not copied, as a query is (a kept statement goes back to its
    // cache when its one holder lets it go).
    TConsultaBanco(TConsultaBanco &&) = default;
    TConsultaBanco &operator=(TConsultaBanco &&) = default;
    TConsultaBanco(const TConsultaBanco &) = delete;
    TConsultaBanco &operator=(const TConsultaBanco &) = delete;

    // The next row; false after the last one. A row the engine failed to
    // give raises EBancoDados (the engine's failure as the data module
    // reports it).
    bool next();
    // A value of the current row, checked against its column's type when
    // it comes from a column of the registry; raises EBancoDados
    // (ValorInvalido) when it is not of that type.
    QVariant value(int i) const;
    QVariant value(const QString &nome) const;
    // The same value, when it is also in the form the database compares
    // and adds as the program reads it (ValorComparavel); else the same
    // failure names it. The checks made before a run read through it.
    QVariant valorComparavel(int i) const;
    bool isNull(int i) const;
    bool isNull(const QString &nome) const;
    // The columns, with the current row's values (checked) when positioned
    // on one.
    QSqlRecord record() const;
    bool isActive() const { return prvQ.isActive(); }
    bool isSelect() const { return prvQ.isSelect(); }
    bool isValid() const { return prvQ.isValid(); }
    int numRowsAffected() const { return prvQ.numRowsAffected(); }
    int at() const { return prvQ.at(); }
    // Done with the rows before the end (the statement's locks released).
    void finish() { prvQ.finish(); }

    // The registry column of each column of the result (nullptr for an
    // expression, a name of its own or a table the registry lacks).
    using TColunas = std::vector<const TColunaEsquema *>;

private:
    friend class TfdmKelvaran;
    // `conferida`: rows already read strictly (a run's rows from memory).
    TConsultaBanco(QSqlQuery q, const TfdmKelvaran *dm, const QString &sql, const QVariantList &parametros,
                   bool conferida);
    void confere(int i, const QVariant &v) const;
    // `forma`: the value is of the type, in a form the database compares
    // otherwise.
    [[noreturn]] void falhaValor(int i, const QVariant &v, const TColunaEsquema &c, bool forma = false) const;
    const TColunas &colunas() const;

    QSqlQuery prvQ;
    const TfdmKelvaran *prvDm = nullptr;
    QString prvSql;
    QVariantList prvParametros;
    bool prvConferida = true;
    mutable std::shared_ptr<const TColunas> prvColunas;
};

// Whether a value read from a column of the type `tipo` holds that type (or
// NULL, or a text of blanks): what TConsultaBanco checks.
bool ValorDoTipo(const QVariant &valor, TTipoColuna tipo);
// Whether the database compares and adds such a value as the program reads
// it: NULL, a number stored as a number, a day stored as the text the
// program writes ("2026-11-10"). The strict read also takes a day written
// "10/11/2026", "2026-11-30 00:00:00" or " 2026-11-10", and a number
// written as a text ("1.500,00"), but the database compares those as texts
// (a range "Data >= '2026-11-01' and Data <= '2026-11-30'" passes over
// them) and adds a text by its first digits (1,50).
bool ValorComparavel(const QVariant &valor, TTipoColuna tipo);
