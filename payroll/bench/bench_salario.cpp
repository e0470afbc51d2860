// Benchmark (not a test): processes one month for N employees (default
// 2000) on a fresh database of each engine asked for, with the official rate
// tables, as the collective run does (in batches), and times the same engine inserting the same number of
// Pagm_Sal, GPS and Simples rows in one transaction; prints both engines side
// by side with Firebird's time over SQLite's, and the statements per employee.
// Usage: kv_salario_bench [employees] [sqlite|firebird|ambos] [rate-table folder] [um-a-um]
// With "um-a-um" every read goes to the database, one employee at a time
// (a context already on the data module keeps the run's own from serving).
#include "bench_comum.h"

#include "payroll/uCalculoSalario.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const kvbench::TArgumentos args(argc, argv);
    const int n = args.Empregados;
    return kvbench::ComparaMotores(
        args, "processamento do mês", 3 * n, "Pagm_Sal, GPS, Simples",
        [&](kvbench::TBanco &b, kvbench::TResultado &r) {
            QStringList matriculas;
            for (int i = 1; i <= n; ++i)
                matriculas << QString::number(i);
            int processados = 0;
            r.Execucao = b.Mede(
                [&] { processados = ProcessaSalarios(b.dm, "2025", "3", TOpcoesSalario(), matriculas); },
                r.Comandos);
            kvbench::ConfereProcessados(processados, n);

            const QDate vencimento(2025, 4, 7);
            r.Insercoes = b.Insercoes(n, "Pagm_Sal",
                                      [](int m) {
                                          return QVariantList{m, 2025, 3};
                                      },
                                      3, 4, 10, {vencimento, vencimento, vencimento, vencimento});
        });
}
