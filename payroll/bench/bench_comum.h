#pragma once
// What the payroll benchmarks share: a SQLite database in a temporary
// program folder with the official rate tables, employees of one employer,
// the time of a run and of bare inserts in one transaction, and the report.
#include "data/kvContextoExecucao.h"
#include "data/udmKelvaran.h"
#include "data/uTabelasOficiais.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace kvbench {

struct TBanco
{
    QTemporaryDir pasta;
    TfdmKelvaran dm;
    // with "um-a-um": a context that serves nothing, in the run's place
    std::unique_ptr<TContextoExecucao> bloqueio;

    // argv: [employees] [rate-table folder] [um-a-um]; the rate tables from
    // the build's "Tabelas" folder when none is given.
    TBanco(int argc, char **argv)
    {
        QString tabelas = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
        if (tabelas.isEmpty())
            tabelas = QCoreApplication::applicationDirPath() + "/../../Tabelas/";
        DefinePastaPrograma(pasta.path());
        DefineArquivoIni();
        CriaPastas();
        LeConfiguracoes();
        dm.Conecta("PARADOX", glbPastaBaseDados);
        dm.EstruturaBaseDados();
        for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
            ImportaArquivoInicio(dm, QString::fromLatin1(a), QDir(tabelas).absolutePath() + "/");
        if (argc > 3 && QByteArray(argv[3]) == "um-a-um")
            bloqueio = std::make_unique<TContextoExecucao>(dm, QStringList());
    }

    // Employees 1 to n of employer 1, admitted in 2020, each with a bonus in
    // March 2025.
    void Povoa(int n)
    {
        dm.EmTransacao([&] {
            dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (1, 'Empregador', 'SP')");
            for (int i = 1; i <= n; ++i) {
                dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, "
                               "Aliq_ValeTrans, Carga_Horaria_Semanal) values (?, 1, ?, ?, ?, ?, 6, 44)",
                               {i, QStringLiteral("Empregado %1").arg(i), QDate(2020, 1, 1), QDate(2020, 1, 1),
                                1500.0 + i});
                dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, "
                               "Ic_INSS, Ic_IRRF, Ic_FGTS) values (?, ?, ?, 100, 'C', 'Gratificação', 'S', 'S', 'S')",
                               {QDate(2025, 3, 10), i, i});
            }
        });
    }

    // Seconds `trabalho` takes and the statements it sends to the engine.
    double Mede(const std::function<void()> &trabalho, qint64 &comandos)
    {
        const qint64 antes = dm.ComandosExecutados();
        QElapsedTimer t;
        t.start();
        trabalho();
        const double s = t.nsecsElapsed() / 1e9;
        comandos = dm.ComandosExecutados() - antes;
        return s;
    }

    // All columns of a table, as an insert with placeholders.
    QString Insercao(const QString &tabela, int &colunas)
    {
        const QStringList c = dm.ColunasTabela(tabela);
        QStringList marcas;
        for (int i = 0; i < c.size(); ++i)
            marcas << "?";
        colunas = int(c.size());
        return "insert into " + tabela + " (" + c.join(", ") + ") values (" + marcas.join(", ") + ")";
    }
};

inline void Relata(const char *execucao, int n, double motor, qint64 comandos, int linhas, const char *tabelas,
                   double insercoes)
{
    std::printf("empregados: %d\n", n);
    std::printf("%s: %.3f s (%.3f ms por empregado, %.1f comandos por empregado)\n", execucao, motor,
                motor * 1000 / n, double(comandos) / n);
    std::printf("inserção de %d linhas (%s) numa transação: %.3f s\n", linhas, tabelas, insercoes);
    std::printf("razão: %.1f\n", motor / insercoes);
}

} // namespace kvbench
