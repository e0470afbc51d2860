// Benchmark (not a test): processes one month for N employees (default
// 2000) on a SQLite file with the official rate tables, one transaction per
// employee as a collective run writes them, and times SQLite inserting the
// same number of Pagm_Sal, GPS and Simples rows in one transaction; prints
// both and their ratio. Usage: kv_salario_bench [employees] [rate-table folder]
#include "data/udmKelvaran.h"
#include "data/uTabelasOficiais.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoSalario.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void Povoa(TfdmKelvaran &dm, int n)
{
    dm.EmTransacao([&] {
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (1, 'Empregador', 'SP')");
        for (int i = 1; i <= n; ++i) {
            dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, "
                           "Aliq_ValeTrans, Carga_Horaria_Semanal) values (?, 1, ?, ?, ?, ?, 6, 44)",
                           {i, QStringLiteral("Empregado %1").arg(i), QDate(2020, 1, 1), QDate(2020, 1, 1),
                            1500.0 + i});
            dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                           "Ic_IRRF, Ic_FGTS) values (?, ?, ?, 100, 'C', 'Gratificação', 'S', 'S', 'S')",
                           {QDate(2025, 3, 10), i, i});
        }
    });
}

double Motor(TfdmKelvaran &dm, int n)
{
    QStringList matriculas;
    for (int i = 1; i <= n; ++i)
        matriculas << QString::number(i);
    QElapsedTimer t;
    t.start();
    ProcessaSalarios(dm, "2025", "3", TOpcoesSalario(), matriculas);
    return t.nsecsElapsed() / 1e9;
}

double Insercoes(TfdmKelvaran &dm, int n)
{
    QStringList colunas = dm.ColunasTabela("Pagm_Sal");
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << "?";
    const QString pagm = "insert into Pagm_Sal (" + colunas.join(", ") + ") values (" + marcas.join(", ") + ")";
    QElapsedTimer t;
    t.start();
    dm.EmTransacao([&] {
        for (int i = 1; i <= n; ++i) {
            QVariantList v = {i + n, 2025, 3};
            while (v.size() < colunas.size())
                v << 1.0;
            dm.ComandoExec(pagm, v);
            dm.ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, "
                           "Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, 2025, 3, 4, 2025, 3, 120, 110)",
                           {i + n});
            dm.ComandoExec("insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, Vr_Base_SAT, "
                           "Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, "
                           "Vr_Ic_FGTS, Vr_IRRF, Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                           "Dt_Vencimento_IRRF, Vr_Salario_Familia) values (?, 2025, 3, 10, 1, 1, 1, 1, 1, 1, 1, "
                           "1, 1, 1, ?, ?, ?, ?, 0)",
                           {i + n, QDate(2025, 4, 7), QDate(2025, 4, 7), QDate(2025, 4, 7), QDate(2025, 4, 7)});
        }
    });
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const QString tabelas = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QCoreApplication::applicationDirPath() + "/../../Tabelas/";
    QTemporaryDir pasta;
    DefinePastaPrograma(pasta.path());
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    TfdmKelvaran dm;
    dm.Conecta("PARADOX", glbPastaBaseDados);
    dm.EstruturaBaseDados();
    for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        ImportaArquivoInicio(dm, QString::fromLatin1(a), QDir(tabelas).absolutePath() + "/");
    Povoa(dm, n);

    const double motor = Motor(dm, n);
    const double insercoes = Insercoes(dm, n);
    std::printf("empregados: %d\n", n);
    std::printf("processamento do mês: %.3f s (%.2f ms por empregado)\n", motor, motor * 1000 / n);
    std::printf("inserção de %d linhas (Pagm_Sal, GPS, Simples) numa transação: %.3f s\n", 3 * n, insercoes);
    std::printf("razão: %.1f\n", motor / insercoes);
    return 0;
}
