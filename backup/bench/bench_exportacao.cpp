// Benchmark (not a test): the data export of N employees (default 2000) with
// a year of payments each (12 salaries with their GPS and Simples rows, 12
// financial movements, a vacation, a 13th salary) on each engine asked for;
// prints the rows written, each engine's time and statements side by side
// with Firebird's time over SQLite's, and whether the two files are equal.
// Usage: kv_exportacao_bench [employees] [sqlite|firebird|ambos]
// (ambos, both engines, unless told; Firebird is the local server that
// scripts/firebird.sh starts).
#include "backup/uExportacaoDados.h"
#include "data/bench/kvBancoBench.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

void Povoa(TfdmKelvaran &dm, int n)
{
    dm.EmTransacao([&] {
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (1, 'Empregador', 'SP')");
        for (int i = 1; i <= n; ++i) {
            dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, Dep_IR, "
                           "CTPS, Carga_Horaria_Semanal) values (?, 1, ?, ?, ?, ?, 1, '1234567/00012 SP', 44)",
                           {i, QStringLiteral("Empregado %1").arg(i), QDate(2020, 1, 1), QDate(2020, 1, 1),
                            1500.0 + i});
            for (int mes = 1; mes <= 12; ++mes) {
                dm.ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Salario, Vlr_INSS_Emp, Vlr_INSS_Pat, "
                               "Base_INSS, Base_FGTS) values (?, 2024, ?, ?, 120, 128, ?, ?)",
                               {i, mes, 1500.0 + i, 1500.0 + i, 1500.0 + i});
                dm.ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vlr_INSS_Pat, "
                               "Vlr_INSS_Emp) values (?, 2024, ?, 1, 128, 120)",
                               {i, mes});
                dm.ComandoExec("insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, "
                               "Vr_INSS_Empregado, Dt_Vencimento_INSS) values (?, 2024, ?, 10, ?, 120, ?)",
                               {i, mes, 1500.0 + i, QDate(2024, mes, 7).addMonths(1)});
                dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao) "
                               "values (?, ?, ?, 100, 'C', 'Gratificação')",
                               {QDate(2024, mes, 10), (i - 1) * 12 + mes, i});
            }
            dm.ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, "
                           "Dt_Ini_Aquisic, Dt_Fim_Aquisic, Salario_Ferias, Adicional, Qt_Prevista, Qt_Concedida, "
                           "Qt_Convertida, Base_FGTS) values (?, 2024, 7, 1, ?, ?, ?, ?, 1500, 500, 30, 30, 0, 2000)",
                           {i, QDate(2024, 7, 1), QDate(2024, 7, 30), QDate(2023, 1, 1), QDate(2023, 12, 31)});
            dm.ComandoExec("insert into Pg_13Sal (Matricula, Ano, Mes_Parcela_1, Mes_Parcela_2, Vlr_Parcela_1, "
                           "Vlr_Parcela_2) values (?, 2024, 11, 12, 750, 750)",
                           {i});
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int n = 2000;
    std::vector<TMotor> motores{TMotor::SQLite, TMotor::Firebird};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool numero = false;
        const int v = a.toInt(&numero);
        if (numero && v > 0)
            n = v;
        else if (!kvbench::MotoresDoArgumento(a, motores)) {
            std::fprintf(stderr, "uso: kv_exportacao_bench [empregados] [sqlite|firebird|ambos]\n");
            return 2;
        }
    }

    kvbench::TMedida tempo{QStringLiteral("exportação")}, povoamento{QStringLiteral("povoamento")};
    qint64 comandos[2] = {0, 0};
    QByteArray arquivos[2];
    qint64 linhas = 0;
    try {
        for (const TMotor motor : motores) {
            kvbench::TBancoBench banco(motor);
            QElapsedTimer t;
            t.start();
            Povoa(banco.dm, n);
            povoamento.Segundos[int(motor)] = t.nsecsElapsed() / 1e9;

            const QString arquivo = banco.Pasta() + QStringLiteral("/lartavo.txt");
            const qint64 antes = banco.dm.ComandosExecutados();
            t.restart();
            TExportacaoDados e(banco.dm);
            e.Abre(arquivo);
            e.GeraArquivoTXT();
            tempo.Segundos[int(motor)] = t.nsecsElapsed() / 1e9;
            comandos[int(motor)] = banco.dm.ComandosExecutados() - antes;

            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            arquivos[int(motor)] = f.readAll();
            linhas = arquivos[int(motor)].count("\r\n") - 27; // markers, version and headers
        }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return 1;
    }

    std::printf("empregados: %d; linhas exportadas: %lld\n", n, static_cast<long long>(linhas));
    kvbench::ImprimeLadoALado({povoamento, tempo}, motores);
    for (const TMotor motor : motores) {
        const double s = tempo.Segundos[int(motor)];
        std::printf("%s: %.0f linhas por segundo, %lld comandos no banco\n", kvbench::NomeMotor(motor), linhas / s,
                    static_cast<long long>(comandos[int(motor)]));
    }
    if (motores.size() == 2)
        std::printf("arquivos dos dois motores iguais byte a byte: %s\n", arquivos[0] == arquivos[1] ? "sim" : "NÃO");
    return 0;
}
