#pragma once
// Inserts held back and sent to a Firebird server several in one statement.
// Each statement sent alone is a round trip to the server, and on a
// collective run the round trip costs the server about ten times what the
// insert itself does; an EXECUTE BLOCK of a few dozen inserts costs one.
//
// Held are inserts (and "update or insert") of literal values and "?"
// placeholders only: each placeholder becomes a block parameter of the type
// of its column ("TYPE OF COLUMN"), so a value binds as it would to the
// insert itself, nulls included. Blocks keep the inserts' order and end
// where the inserts' pattern starts again (the same text as the block's
// first), so the blocks of a run repeat their text and stay prepared.
#include <QHash>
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
    void Descarta() { prvPendentes.clear(); }

    struct TBloco {
        QString Sql;
        QVariantList Valores;
        bool Unico = false; // one insert, as it was held
    };
    // The held inserts as blocks, in order; nothing is held afterwards.
    QList<TBloco> Retira();

    // Limits of one block: statements, parameters and characters of text
    // (the server takes at most 64 KB of text).
    static constexpr int MaxComandos = 32;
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
};
