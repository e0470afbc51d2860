#pragma once
// Reads that cannot give their value, planted for the tests of every folder
// (header-only): a stored value that is not of its column's type, as a
// damaged file or a foreign tool leaves it, and a row that fails to come
// midway through the rows of a select.
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"

#include <QString>
#include <QStringList>

namespace kvtest {

// Stores the text `texto` in `coluna` of the rows of `tabela` that `condicao`
// (SQL) chooses. Only SQLite keeps a text in a number or date column; a
// server refuses it (EBancoDados). (The text goes as a literal: the
// server's driver would turn a bound text into a number by itself.)
inline void GuardaTexto(TfdmKelvaran &dm, const QString &tabela, const QString &coluna, const QString &condicao,
                        const QString &texto)
{
    QString literal = texto;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    dm.ComandoExec(QStringLiteral("update %1 set %2 = '%3' where %4").arg(tabela, coluna, literal, condicao));
}

// Puts in the place of `tabela` a view of the same name and columns over a
// copy of its rows, where the rows that `condicao` chooses fail to come: the
// engine computes `coluna` of such a row with an overflow (SQLite) or a
// division by zero (Firebird), and the fetch of that row fails. A select
// without an order reads the rows before it, then fails.
inline void FalhaNaLinha(TfdmKelvaran &dm, const QString &tabela, const QString &coluna, const QString &condicao)
{
    const TTabelaEsquema *t = TabelaEsquema(tabela);
    const QString dados = t->nome() + QStringLiteral("_Dados");
    QString cria = ComandoCriaTabelaAtual(dm.Motor(), *t);
    cria.replace(QStringLiteral(" CREATE TABLE ") + t->nome() + QLatin1Char(' '),
                 QStringLiteral(" CREATE TABLE ") + dados + QLatin1Char(' '));
    dm.ComandoExec(cria);
    QStringList colunas, lista;
    for (const TColunaEsquema &c : t->Colunas) {
        if (dm.ColunaAusente(t->nome(), c.nome()))
            continue;
        colunas << c.nome();
        if (c.nome().compare(coluna, Qt::CaseInsensitive) != 0) {
            lista << c.nome();
            continue;
        }
        const QString falha = dm.Motor() == TMotor::SQLite
                                  ? QStringLiteral("abs(-9223372036854775807 - 1)")
                                  : c.Tipo == TTipoColuna::Date ? QStringLiteral("dateadd(1 / 0 day to %1)").arg(c.nome())
                                                                : QStringLiteral("%1 + 1 / 0").arg(c.nome());
        lista << QStringLiteral("case when %1 then %2 else %3 end as %3").arg(condicao, falha, c.nome());
    }
    dm.ComandoExec(QStringLiteral("insert into %1 (%2) select %2 from %3")
                       .arg(dados, colunas.join(QStringLiteral(", ")), t->nome()));
    dm.ComandoExec(QStringLiteral("drop table ") + t->nome());
    dm.ComandoExec(QStringLiteral("create view %1 as select %2 from %3")
                       .arg(t->nome(), lista.join(QStringLiteral(", ")), dados));
}

} // namespace kvtest
