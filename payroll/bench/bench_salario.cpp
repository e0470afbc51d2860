// Benchmark (not a test): processes March 2025 for N employees (default
// 2000) of an office's varied database (kvPovoaVariado.h) on a fresh
// database of each engine asked for, with the official rate tables, as the
// collective run does (in batches), and times the same engine inserting the
// same number of Pagm_Sal, GPS and Simples rows in one transaction; prints
// both engines side by side with Firebird's time over SQLite's, the
// statements per employee and the rows the run wrote (the numbers of the
// day's movements among them: the same on both engines when a server's run
// leaves no gap); then the same month
// run from the salary screen (collective) on a database seeded afresh,
// without documents and with the documents the screen writes by default
// (HTML guides of each employee): the user's wait beside the engine's.
// Usage: kv_salario_bench [employees] [sqlite|firebird|ambos] [rate-table folder] [um-a-um]
// With "um-a-um" every read goes to the database, one employee at a time
// (a context already on the data module keeps the run's own from serving).
// With "ociosas=N" (N other workstations connected and idle) and/or
// "gravando" (one saving registers in a loop), and optionally "rodadas=K"
// (5 unless given) and "carga" (each arrangement also beside one busy loop
// per core): the engine's run alone and beside those workstations, in K
// interleaved rounds, instead of the comparison above (kvEstacoesBench.h).
// kv_salario_bench documentos [employees,employees,...] [rounds]x [sqlite|firebird]
// measures the screen's documents in rounds (bench_documentos.h).
#include "bench_comum.h"
#include "bench_documentos.h"
#include "kvEstacoesBench.h"

#include "payroll/uCalculoSalario.h"
#include "payroll/uProcessarSalario.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"

#include <QApplication>
#include <QCheckBox>

namespace {

// The month processed by the engine for employees 1 to `n`: the number processed.
int ProcessaMes(TfdmKelvaran &dm, int n)
{
    QStringList matriculas;
    for (int i = 1; i <= n; ++i)
        matriculas << QString::number(i);
    return ProcessaSalarios(dm, "2025", "3", TOpcoesSalario(), matriculas);
}

// The month's run and the bare inserts of its rows, with the rows it wrote.
void MedeMes(kvbench::TBanco &b, kvbench::TResultado &r, const kvbench::TPovoaVariado &escritorio, int n)
{
    int processados = 0;
    r.Execucao = b.Mede([&] { processados = ProcessaMes(b.dm, n); }, r.Comandos);
    // those admitted after the month are passed over
    kvbench::ConfereProcessados(processados, escritorio.AdmitidosAte(escritorio.FimMes()));

    const QVariantList mes{QDate(2025, 3, 1), QDate(2025, 3, 31)};
    const QString acertos = QStringLiteral(" from Reg_Finc where Data >= ? and Data <= ? "
                                           "   and Descricao like '%Acerto reajuste salarial (%' ");
    r.Gravadas = QStringLiteral("Pagm_Sal %1, GPS %2, Simples %3; acertos de férias em Reg_Finc %4 "
                                "em %5 datas, %6 empregados, soma dos números %7")
                     .arg(b.Conta("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3"))
                     .arg(b.Conta("select count(*) from GPS where Ano_Ref = 2025 and Mes_Ref = 3"))
                     .arg(b.Conta("select count(*) from Simples where Ano = 2025 and Mes = 3"))
                     .arg(b.Conta("select count(*)" + acertos, mes))
                     .arg(b.Conta("select count(distinct Data)" + acertos, mes))
                     .arg(b.Conta("select count(distinct Matricula)" + acertos, mes))
                     .arg(b.Conta("select sum(Numero)" + acertos, mes));

    const QDate vencimento(2025, 4, 7);
    r.Insercoes = b.Insercoes(n, "Pagm_Sal",
                              [](int m) {
                                  return QVariantList{m, 2025, 3};
                              },
                              3, 4, 10, {vencimento, vencimento, vencimento, vencimento});
}

// The same month run from the salary screen (collective) as a user starts
// it: the seconds it takes.
double TelaMes(kvbench::TBanco &b, const kvbench::TPovoaVariado &escritorio)
{
    // a message the run may show is answered with its default
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int padrao) { return padrao; });
    TfProcessarSalario tela(nullptr, &b.dm);
    tela.show();
    tela.edAno->setText("2025");
    tela.edMes->setText("3");
    tela.chkEmpregadoCorrente->setChecked(false);
    const double s = kvbench::Segundos([&] { tela.Processar(); });
    kvbench::ConfereProcessados(b.Conta("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3"),
                                escritorio.AdmitidosAte(escritorio.FimMes()));
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    kvbench::PlataformaDaTela();
    QApplication app(argc, argv);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("documentos"))
        return kvbench::RodadasDocumentos(
            argc, argv,
            [](kvbench::TBanco &b, const kvbench::TPovoaVariado &escritorio) {
                int processados = 0;
                const double s = kvbench::Segundos([&] { processados = ProcessaMes(b.dm, escritorio.Empregados()); });
                kvbench::ConfereProcessados(processados, escritorio.AdmitidosAte(escritorio.FimMes()));
                return s;
            },
            TelaMes);
    if (argc > 1 && qstrcmp(argv[1], kvbench::ARGUMENTO_GRAVADOR) == 0)
        return kvbench::EstacaoGravando();
    // the stations options apart from the others
    kvbench::TOpcoesEstacoes estacoes;
    std::vector<char *> demais{argv[0]};
    for (int i = 1; i < argc; ++i)
        if (!estacoes.Le(QString::fromLocal8Bit(argv[i])))
            demais.push_back(argv[i]);
    const kvbench::TArgumentos args(int(demais.size()), demais.data());
    const int n = args.Empregados;
    const kvbench::TPovoaVariado escritorio(n, QDate(2025, 3, 31));
    auto mede = [&](kvbench::TBanco &b, kvbench::TResultado &r) { MedeMes(b, r, escritorio, n); };
    if (estacoes.Pedidas())
        return kvbench::ComparaEstacoes(args, estacoes, escritorio, mede);
    return kvbench::ComparaMotores(
        args, escritorio, "processamento do mês", 3 * n, "Pagm_Sal, GPS, Simples", mede,
        [&](kvbench::TBanco &b) { return TelaMes(b, escritorio); });
}
