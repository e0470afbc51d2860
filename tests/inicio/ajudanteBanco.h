#pragma once
// What the helper programs of the start and run tests share: the database
// named on their command line, the office they prepare, and the rows they
// print for the test to compare.
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

namespace kvajudante {

// Runs the program's steps: a failure is printed on the error output and
// ends the program with 1.
inline int Executa(const std::function<int()> &passos)
{
    try {
        return passos();
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensagem()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// The database: "SERVIDOR:CAMINHO SENHA" from `posicao` on the command
// line, or the program folder's SQLite file.
inline void Conecta(TfdmKelvaran &dm, const QStringList &args, int posicao)
{
    if (args.size() >= posicao + 2) {
        const QString servidor = args[posicao].section(QLatin1Char(':'), 0, 0);
        const QString caminho = args[posicao].section(QLatin1Char(':'), 1);
        dm.Conecta(QStringLiteral("INTRBASE"), caminho, servidor, args[posicao + 1]);
    } else {
        dm.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
    }
}

// Employee `i` of the office (of employer 1 or 2 by turns), admitted in
// 2020, with a credit of March 2025.
inline void InsereEmpregado(TfdmKelvaran &dm, int i)
{
    dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, "
                   "Aliq_ValeTrans, Carga_Horaria_Semanal, Dep_IR) values (?, ?, ?, ?, ?, ?, ?, 44, ?)",
                   {i, 1 + i % 2, QStringLiteral("Empregado %1").arg(i), QDate(2020, 1, 1), QDate(2020, 1, 1),
                    1412.0 + 37.5 * (i % 97), double(i % 7), i % 3});
    dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                   "Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, 'C', 'Gratificação', 'S', 'S', 'S')",
                   {QDate(2025, 3, 10), i, i, 50.0 + i % 13});
}

// The rows of each table that pass its filter, one line each, led by the
// employee number and a tab; then the outcome of the engine's integrity
// check.
inline void ImprimeConteudo(TfdmKelvaran &dm, std::initializer_list<std::pair<const char *, const char *>> tabelas)
{
    for (const auto &[tabela, filtro] : tabelas) {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from %1 where %2 order by Matricula")
                                          .arg(QString::fromLatin1(tabela), QString::fromLatin1(filtro)));
        while (q.next()) {
            QStringList linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha << q.record().fieldName(i).toUpper() + QLatin1Char('=') + TextoDeValor(q.value(i));
            std::printf("%d\t%s: %s\n", q.value(QStringLiteral("Matricula")).toInt(), tabela,
                        qPrintable(linha.join(QLatin1Char(' '))));
        }
    }
    const QString integridade = dm.Motor() == TMotor::SQLite
                                    ? dm.ComandoSelect(QStringLiteral("PRAGMA integrity_check"))
                                    : QStringLiteral("ok");
    std::printf("INTEGRIDADE %s\n", qPrintable(integridade));
}

} // namespace kvajudante
