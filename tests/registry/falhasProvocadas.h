#pragma once
// A write that fails in the middle of a command: a trigger of the test
// database that refuses the rows matching a condition, on either engine, so
// a test can check that the command's other writes were undone with it.
#include "data/udmKelvaran.h"

#include <QSqlQuery>
#include <QString>

namespace kvtest {

// Refuses `evento` ("INSERT", "UPDATE" or "DELETE") on `tabela` for the
// rows where `condicao` holds (written over NEW./OLD. columns, ISO dates).
inline void FalhaProvocada(TfdmKelvaran &dm, const QString &nome, const QString &tabela, const QString &evento,
                           const QString &condicao)
{
    if (dm.Motor() == TMotor::SQLite)
        dm.Executa(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falha "
                                  "provocada'); END")
                       .arg(nome, evento, tabela, condicao));
    else
        dm.Executa(QStringLiteral("CREATE TRIGGER %1 FOR %3 BEFORE %2 AS DECLARE VARIABLE X INTEGER; BEGIN IF (%4) "
                                  "THEN X = 1 / 0; END")
                       .arg(nome, evento, tabela, condicao));
}

inline void RemoveFalha(TfdmKelvaran &dm, const QString &nome)
{
    dm.Executa(QStringLiteral("DROP TRIGGER ") + nome);
}

} // namespace kvtest
