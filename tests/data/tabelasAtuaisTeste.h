#pragma once
// Every table of the database in its current layout, with its indexes, for
// the tests of the start-up repairs, the imports and the index rebuild.
#include "data/uSchema.h"
#include "data/udmKelvaran.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace kvtest {

inline void criaTabelasAtuais(TfdmKelvaran &dm, const QStringList &apenas = {})
{
    for (const TTabelaEsquema &t : TabelasEsquema()) {
        if (!apenas.isEmpty() && !apenas.contains(t.nome()))
            continue;
        if (dm.TabelaExiste(t.nome()))
            continue;
        dm.ComandoExec(ComandoCriaTabelaAtual(dm.Motor(), t));
        for (const QString &i : ComandosCriaIndices(t))
            dm.ComandoExec(i);
    }
}

// Inserts a row naming its columns; the values bound in the same order.
inline void insere(TfdmKelvaran &dm, const QString &tabela, const QStringList &colunas, const QVariantList &valores)
{
    dm.Executa(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
                   + QStringLiteral(") values (") + QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))
                   + QStringLiteral(")"),
               valores);
}

} // namespace kvtest
