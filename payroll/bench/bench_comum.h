#pragma once
// What the payroll benchmarks share: a fresh database of each engine asked
// for (data/bench/kvBancoBench.h) with the official rate tables and an
// office's varied employees (kvPovoaVariado.h), the time of a run and of
// bare inserts in one transaction, the same run from its screen without and
// with the documents it writes by default, and the report, both engines side
// by side.
// Arguments, in any order: the number of employees (2000 unless given),
// "sqlite", "firebird" or "ambos" (both, unless given), "um-a-um", and the
// folder of the rate tables (the build's "Tabelas" folder unless given).
#include "kvPovoaVariado.h"

#include "data/bench/kvBancoBench.h"
#include "data/kvContextoExecucao.h"
#include "data/uTabelasOficiais.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace kvbench
{

// The screens a benchmark runs draw off the screen unless a platform is named.
inline void PlataformaDaTela()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The seconds `trabalho` takes.
inline double Segundos(const std::function<void()> &trabalho)
{
    QElapsedTimer t;
    t.start();
    trabalho();
    return t.nsecsElapsed() / 1e9;
}

struct TArgumentos {
    int Empregados = 2000;
    std::vector<TMotor> Motores{TMotor::SQLite, TMotor::Firebird};
    // with "um-a-um": a context that serves nothing, in the run's place, so
    // every read goes to the database one employee at a time
    bool UmAUm = false;
    QString Tabelas;

    TArgumentos(int argc, char **argv)
    {
        for (int i = 1; i < argc; ++i) {
            const QString a = QString::fromLocal8Bit(argv[i]);
            bool numero = false;
            const int v = a.toInt(&numero);
            if (numero && v > 0)
                Empregados = v;
            else if (a == QLatin1String("um-a-um"))
                UmAUm = true;
            else if (!MotoresDoArgumento(a, Motores))
                Tabelas = a;
        }
        if (Tabelas.isEmpty())
            Tabelas = QCoreApplication::applicationDirPath() + "/../../Tabelas/";
    }
};

struct TBanco {
    TBancoBench banco;
    TfdmKelvaran &dm;
    std::unique_ptr<TContextoExecucao> bloqueio;

    TBanco(TMotor motor, const TArgumentos &args) : banco(motor), dm(banco.dm)
    {
        for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
            ImportaArquivoInicio(dm, QString::fromLatin1(a), QDir(args.Tabelas).absolutePath() + "/");
        if (args.UmAUm)
            bloqueio = std::make_unique<TContextoExecucao>(dm, QStringList());
    }

    // The office's database at the end of the run's month, as the program
    // finds it at its next start (which also has a server compute the
    // statistics of indexes made on empty tables); the seconds it took.
    double Povoa(const TPovoaVariado &escritorio)
    {
        QElapsedTimer t;
        t.start();
        escritorio.Povoa(dm);
        dm.EstruturaBaseDados();
        return t.nsecsElapsed() / 1e9;
    }

    // The number a select of one count gives.
    int Conta(const QString &sql, const QVariantList &parametros = {})
    {
        return int(dm.ComandoSelectDbl(sql, parametros));
    }

    // Seconds `trabalho` takes and the statements it sends to the engine.
    double Mede(const std::function<void()> &trabalho, qint64 &comandos)
    {
        const qint64 antes = dm.ComandosExecutados();
        const double s = Segundos(trabalho);
        comandos = dm.ComandosExecutados() - antes;
        return s;
    }

    // Seconds the engine takes to insert, in one transaction, the rows a run
    // writes for `n` employees numbered past those of the run: a row of the
    // run's own table (`chave`, its key, then 1 in every other column) and
    // the GPS (`referencia`) and Simples (`idSimples`, due on `vencimentos`,
    // INSS, SAT, FGTS and IRRF) rows of month `mes` of 2025.
    double Insercoes(int n, const QString &tabela, const std::function<QVariantList(int matricula)> &chave,
                     int mes, int referencia, int idSimples, const QList<QDate> &vencimentos)
    {
        const QStringList c = dm.ColunasTabela(tabela);
        QStringList marcas;
        for (int i = 0; i < c.size(); ++i)
            marcas << "?";
        const QString propria =
            "insert into " + tabela + " (" + c.join(", ") + ") values (" + marcas.join(", ") + ")";
        const QString gps =
            QStringLiteral("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, "
                           "Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, 2025, %1, %2, 2025, %1, 120, 110)")
                .arg(mes)
                .arg(referencia);
        const QString simples =
            QStringLiteral(
                "insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, Vr_Base_SAT, "
                "Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, "
                "Vr_Ic_FGTS, Vr_IRRF, Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                "Dt_Vencimento_IRRF, Vr_Salario_Familia) values (?, 2025, %1, %2, 1, 1, 1, 1, 1, 1, 1, "
                "1, 1, 1, ?, ?, ?, ?, 0)")
                .arg(mes)
                .arg(idSimples);
        qint64 comandos = 0;
        return Mede(
            [&] {
                dm.EmTransacao([&] {
                    for (int i = 1; i <= n; ++i) {
                        QVariantList v = chave(i + n);
                        while (v.size() < c.size())
                            v << 1.0;
                        dm.ComandoExec(propria, v);
                        dm.ComandoExec(gps, {i + n});
                        QVariantList s{i + n};
                        for (const QDate &d : vencimentos)
                            s << d;
                        dm.ComandoExec(simples, s);
                    }
                });
            },
            comandos);
    }
};

// A run that processed another number of employees than the seeding
// promises measured other work: its figures mean nothing.
inline void ConfereProcessados(int processados, int esperados)
{
    if (processados != esperados) {
        std::fprintf(stderr, "processados %d empregados, esperados %d\n", processados, esperados);
        std::exit(1);
    }
}

// One engine's figures of a benchmark.
struct TResultado {
    double Povoamento = -1, Execucao = -1, Insercoes = -1;
    // the same run started from its screen, on a database seeded afresh:
    // what the user waits, without documents and with those the screen
    // writes by default (and how many files they were)
    double Tela = -1, TelaDocumentos = -1;
    int Documentos = 0;
    qint64 Comandos = 0;
    // the statements of the screen's runs
    qint64 ComandosTela = 0, ComandosTelaDocumentos = 0;
    // The rows the run wrote, counted after it: the same on both engines.
    QString Gravadas;
};

// The seconds the run of `tela` takes on a database seeded afresh, with the
// screen's default documents written (the program's report module in place)
// or none (no report module); `documentos` receives how many files the run
// wrote in the documents folder and `comandos`, when given, the statements
// the screen sent.
inline double MedeTela(TMotor motor, const TArgumentos &args, const TPovoaVariado &escritorio,
                       const std::function<double(TBanco &b)> &tela, bool comDocumentos, int &documentos,
                       qint64 *comandos = nullptr)
{
    TBanco b(motor, args);
    b.Povoa(escritorio);
    TfdmRave rave;
    rave.SetDataModule(&b.dm);
    TfdmRave *const anterior = fdmRave;
    fdmRave = comDocumentos ? &rave : nullptr;
    double s = -1;
    const qint64 antes = b.dm.ComandosExecutados();
    try {
        s = tela(b);
    } catch (...) {
        fdmRave = anterior;
        throw;
    }
    fdmRave = anterior;
    if (comandos)
        *comandos = b.dm.ComandosExecutados() - antes;
    documentos = int(QDir(glbPastaDocumentos).entryList(QDir::Files).size());
    return s;
}

// Seeds `escritorio` and runs `mede` on every engine asked for, and prints
// the run's and the bare inserts' times side by side, with the statements
// per employee, each engine's run over its own inserts and the rows the run
// wrote. `mede` fills one engine's figures; `tela`, when given, runs the
// same month from its screen on a database seeded afresh, without documents
// and again with the screen's default documents, and gives the seconds the
// user waits; each is printed over the engine's run.
inline int ComparaMotores(const TArgumentos &args, const TPovoaVariado &escritorio, const char *execucao,
                          int linhas, const char *tabelas,
                          const std::function<void(TBanco &b, TResultado &r)> &mede,
                          const std::function<double(TBanco &b)> &tela = {})
{
    TResultado r[2];
    try {
        for (const TMotor motor : args.Motores) {
            {
                TBanco b(motor, args);
                r[int(motor)].Povoamento = b.Povoa(escritorio);
                mede(b, r[int(motor)]);
            }
            if (tela) {
                int nenhum = 0;
                TResultado &x = r[int(motor)];
                x.Tela = MedeTela(motor, args, escritorio, tela, false, nenhum, &x.ComandosTela);
                x.TelaDocumentos =
                    MedeTela(motor, args, escritorio, tela, true, x.Documentos, &x.ComandosTelaDocumentos);
            }
        }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return 1;
    }
    std::printf("empregados: %d%s\n", args.Empregados, args.UmAUm ? " (um a um)" : "");
    TMedida m1{QString::fromUtf8(execucao)};
    TMedida m2{QStringLiteral("inserção de %1 linhas (%2) numa transação")
                   .arg(linhas)
                   .arg(QString::fromUtf8(tabelas))};
    TMedida m3{QStringLiteral("a mesma execução pela tela, sem documentos (a espera do usuário)")};
    TMedida m4{QStringLiteral("a mesma execução pela tela, com os documentos padrão")};
    for (const TMotor motor : args.Motores) {
        m1.Segundos[int(motor)] = r[int(motor)].Execucao;
        m2.Segundos[int(motor)] = r[int(motor)].Insercoes;
        m3.Segundos[int(motor)] = r[int(motor)].Tela;
        m4.Segundos[int(motor)] = r[int(motor)].TelaDocumentos;
    }
    std::vector<TMedida> medidas{m1, m2};
    if (tela) {
        medidas.push_back(m3);
        medidas.push_back(m4);
    }
    ImprimeLadoALado(medidas, args.Motores);
    for (const TMotor motor : args.Motores) {
        const TResultado &x = r[int(motor)];
        std::printf("%s: %.3f ms por empregado, %.2f comandos por empregado, execução/inserções %.2f "
                    "(povoamento %.1f s)\n",
                    NomeMotor(motor), x.Execucao * 1000 / args.Empregados,
                    double(x.Comandos) / args.Empregados, x.Execucao / x.Insercoes, x.Povoamento);
        if (tela) {
            std::printf("%s: tela/execução %.2f; tela com documentos/execução %.2f (%d documentos, %.2f ms "
                        "por documento além da tela)\n",
                        NomeMotor(motor), x.Tela / x.Execucao, x.TelaDocumentos / x.Execucao, x.Documentos,
                        x.Documentos > 0 ? (x.TelaDocumentos - x.Tela) * 1000 / x.Documentos : 0.0);
            const int processados = std::max(1, escritorio.AdmitidosAte(escritorio.FimMes()));
            std::printf("%s: comandos por empregado processado: tela %.2f, tela com documentos %.2f\n",
                        NomeMotor(motor), double(x.ComandosTela) / processados,
                        double(x.ComandosTelaDocumentos) / processados);
        }
    }
    for (const TMotor motor : args.Motores)
        std::printf("%s, gravadas: %s\n", NomeMotor(motor), r[int(motor)].Gravadas.toUtf8().constData());
    if (args.Motores.size() == 2 && r[0].Gravadas != r[1].Gravadas)
        std::printf("ATENÇÃO: os motores gravaram linhas diferentes\n");
    return 0;
}

} // namespace kvbench
