#pragma once
// Small helpers of the report methods that gather rows for their reports:
// the rows of a query, typed reads of a row by field name (any case), the
// in-memory dataset of a document and the texts the parameters share.
#include "data/kvMemTable.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <QSqlRecord>
#include <cmath>
#include <functional>
#include <memory>

namespace kvreldados
{

// Every row of an executed query.
inline QList<QSqlRecord> Registros(TConsultaBanco &q)
{
    QList<QSqlRecord> r;
    while (q.next())
        r << q.record();
    return r;
}

// The text form of a field (dates "dd/MM/yyyy"), trimmed; "" for null.
inline QString Texto(const QSqlRecord &r, const char *campo)
{
    return TextoDeValor(r.value(QLatin1String(campo))).trimmed();
}

// A number field; null reads as 0.
inline double Numero(const QSqlRecord &r, const char *campo)
{
    return NumeroDeValor(r.value(QLatin1String(campo)));
}

inline int Inteiro(const QSqlRecord &r, const char *campo)
{
    return int(std::llround(Numero(r, campo)));
}

inline QDate Data(const QSqlRecord &r, const char *campo)
{
    return DataDeValor(r.value(QLatin1String(campo)));
}

// "?, ?, ..." for a list of bound values.
inline QString Marcadores(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The in-memory dataset of a document: created with its fields and its
// index (current) on first use, emptied on the next.
inline TMemTable &Dataset(std::shared_ptr<TMemTable> &ds, const QString &nome, const QString &indice,
                          const std::function<void(TMemTable &)> &campos)
{
    if (!ds) {
        ds = std::make_shared<TMemTable>(nome);
        campos(*ds);
        ds->AdicionaIndice(QStringLiteral("ix_") + nome, indice);
        ds->SetIndexName(QStringLiteral("ix_") + nome);
        ds->CreateDataSet();
    }
    ds->EmptyDataSet();
    return *ds;
}

// "%10.2n": grouped, two decimals, right-aligned in ten places.
inline QString N10(double v)
{
    return FormataN(v, 10, 2);
}

// A CPF through the mask (the program's one routine, foundation/kvListas.h).
using ::TextoCPF;

// The issue-date parameter: "Emissão: " and the date, or nothing.
inline QString Emissao(const QString &dtEmissao)
{
    return dtEmissao.isEmpty() ? QString() : QStringLiteral("Emissão: ") + dtEmissao;
}

} // namespace kvreldados
