// Benchmark (not a test): the data export of N employees (default 2000) with
// a year of payments each (12 salaries with their GPS and Simples rows, 12
// financial movements, a vacation, a 13th salary) on a SQLite file; prints
// the rows written, the time and the rows per second.
// Usage: kv_exportacao_bench [employees]
#include "backup/uExportacaoDados.h"
#include "data/udmKelvaran.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    QTemporaryDir pasta;
    DefinePastaPrograma(pasta.path());
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    TfdmKelvaran dm;
    dm.Conecta("PARADOX", glbPastaBaseDados);
    dm.EstruturaBaseDados();
    Povoa(dm, n);

    const QString arquivo = pasta.filePath("lartavo.txt");
    QElapsedTimer t;
    t.start();
    TExportacaoDados e(dm);
    e.Abre(arquivo);
    e.GeraArquivoTXT();
    const double s = t.nsecsElapsed() / 1e9;

    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    const qint64 linhas = f.readAll().count("\r\n") - 27; // markers, version and headers
    std::printf("empregados: %d\n", n);
    std::printf("linhas exportadas: %lld em %.3f s\n", static_cast<long long>(linhas), s);
    std::printf("linhas por segundo: %.0f\n", linhas / s);
    return 0;
}
