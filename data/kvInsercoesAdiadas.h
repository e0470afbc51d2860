#pragma once
// Inserts held back and sent to a Firebird server several in one statement.
// Each statement sent alone is a round trip to the server, and on a
// collective run the round trip costs the server about ten times what the
// insert itself does; an EXECUTE BLOCK of a few dozen inserts costs one.
//
// Held are inserts (and "update or insert") of literal values and "?"
// placeholders only, and updates of one table that set and compare columns
// to such values, joined by "and" (a statement that returns nothing but
// the rows it changes, which no caller of the held statements reads): each
// placeholder becomes a block parameter of the type of its column ("TYPE OF
// COLUMN"), so a value binds as it would to the statement itself, nulls
// included. The statements of a table keep their order; those of different
// tables go grouped by text, in blocks of a few lengths, so a run's
// transactions prepare few block texts.
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <unordered_map>

class TInsercoesAdiadas
{
public:
    // False, holding nothing, for a statement it cannot hold.
    bool Adia(const QString &sql, const QVariantList &valores);
    bool Vazia() const { return prvPendentes.isEmpty(); }
    void Descarta()
    {
        prvPendentes.clear();
        prvTabelas.clear();
    }
    // The tables (lower case) whose held statements must go before `sql`:
    // those it names (a read must see them, a write must come after them),
    // or all, for a statement that is not a plain select, insert, update,
    // delete or block (a savepoint must come after them). The statements of
    // other tables may wait: no table has a key or trigger that reads
    // another.
    QSet<QString> Precedem(const QString &sql) const;
    const QSet<QString> &Tabelas() const { return prvTabelas; }

    struct TBloco {
        QString Sql;
        QVariantList Valores;
        bool Unico = false; // one insert, as it was held
    };
    // The held statements as blocks; nothing is held afterwards. With
    // `tabelas`, only those of these tables (lower case).
    QList<TBloco> Retira();
    QList<TBloco> Retira(const QSet<QString> &tabelas);

    // Limits of one block: statements, parameters and characters of text
    // (the server takes at most 64 KB of text).
    static constexpr int MaxComandos = 32;
    // The lengths of the blocks, longest first (and 1: a statement alone).
    // Eight: a row of some forty values (a month's payment) fits no
    // sixteen to a block, and four a block sent it twice as often.
    static constexpr int TamanhosBloco[] = {16, 8, 4, 2};
    static constexpr int MaxParametros = 480;
    static constexpr int MaxTexto = 32000;

    // The form of an insert it can hold; for the tests.
    struct TForma {
        bool Valida = false;
        QString Tabela;
        // the statement's text in pieces around its placeholders
        // (Partes.size() == Colunas.size() + 1)
        QStringList Partes;
        QStringList Colunas;   // of each placeholder, in order
        qsizetype Tamanho = 0; // its share of a block's text
        qsizetype PorBloco = 0; // the most of it one block takes
    };
    static TForma Analisa(const QString &sql);

private:
    struct TPendente {
        const TForma *Forma;
        QString Sql;
        QVariantList Valores;
    };
    const TForma &FormaDe(const QString &sql);
    TBloco Bloco(const QList<TPendente> &pendentes, qsizetype de, qsizetype ate);
    static QString TextoBloco(const QList<const TForma *> &formas);

    std::unordered_map<QString, TForma> prvFormas; // nodes stay where they are
    QHash<QList<const TForma *>, QString> prvBlocos;
    QList<TPendente> prvPendentes;
    QSet<QString> prvTabelas; // of the held statements, lower case
};
