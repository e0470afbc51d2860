// Benchmark (not a test): the 13th salary's second instalment of 2025 for N
// employees (default 2000) of an office's varied database (kvPovoaVariado.h)
// on a fresh database of each engine asked for, with the official rate
// tables, as the collective run does (in batches), against the same engine
// inserting the same number of Pg_13Sal, GPS and Simples rows in one
// transaction; prints both engines side by side with Firebird's time over
// SQLite's, the statements per employee and the rows the run wrote; then the
// same instalment run from the 13th-salary screen (collective) on a
// database seeded afresh, without documents and with those the screen
// writes by default: the user's wait beside the engine's.
// Usage: kv_decimo_bench [employees] [sqlite|firebird|ambos] [rate-table folder] [um-a-um]
// With "um-a-um" every read goes to the database, one employee at a time
// (a context already on the data module keeps the run's own from serving).
#include "bench_comum.h"

#include "payroll/uCalculoDecimo.h"
#include "payroll/uProcessarDecimo.h"

#include "components/qxRadio.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"

#include <QApplication>
#include <QCheckBox>

int main(int argc, char **argv)
{
    kvbench::PlataformaDaTela();
    QApplication app(argc, argv);
    const kvbench::TArgumentos args(argc, argv);
    const int n = args.Empregados;
    const kvbench::TPovoaVariado escritorio(n, QDate(2025, 12, 31));
    return kvbench::ComparaMotores(
        args, escritorio, "processamento do décimo terceiro (2ª parcela)", 3 * n, "Pg_13Sal, GPS, Simples",
        [&](kvbench::TBanco &b, kvbench::TResultado &r) {
            TParametrosProcessamentoDecimo p;
            p.Ano = "2025";
            p.Mes = "12";
            p.Parcela = TParcelaDecimo::Segunda;
            p.SomenteEmpregado = false;
            int processados = 0;
            r.Execucao = b.Mede([&] { processados = ProcessaDecimo(b.dm, p); }, r.Comandos);
            // those admitted after the month are passed over
            kvbench::ConfereProcessados(processados, escritorio.AdmitidosAte(escritorio.FimMes()));

            r.Gravadas =
                QStringLiteral("Pg_13Sal %1 (primeira parcela descontada em %2), GPS %3, Simples %4")
                    .arg(b.Conta("select count(*) from Pg_13Sal where Ano = 2025 and Mes_Parcela_2 = 12"))
                    .arg(b.Conta("select count(*) from Pg_13Sal where Ano = 2025 and Mes_Parcela_2 = 12 "
                                 "   and Vlr_Parcela_1 > 0"))
                    .arg(b.Conta("select count(*) from GPS where Ano_Ref = 2025 and Mes_Ref = 12 "
                                 "   and Referencia = 3"))
                    .arg(b.Conta("select count(*) from Simples where Ano = 2025 and Id_Referencia = 22"));

            r.Insercoes = b.Insercoes(
                n, "Pg_13Sal",
                [](int m) {
                    return QVariantList{m, 2025};
                },
                12, 3, 22, {QDate(2025, 12, 19), QDate(2025, 12, 19), QDate(2026, 1, 7), QDate(2026, 1, 7)});
        },
        [&](kvbench::TBanco &b) {
            // a message the run may show is answered with its default
            DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int padrao) { return padrao; });
            TfProcessarDecimo tela;
            tela.DBObject = &b.dm;
            tela.show();
            tela.edAno->setText("2025");
            tela.edMes->setText("12");
            tela.chkSegundaParcela->SetChecked(true);
            tela.cbEmpregadoCorrente->setChecked(false);
            const double s = kvbench::Segundos([&] { tela.ProcessarClick(); });
            kvbench::ConfereProcessados(
                b.Conta("select count(*) from Pg_13Sal where Ano = 2025 and Mes_Parcela_2 = 12"),
                escritorio.AdmitidosAte(escritorio.FimMes()));
            return s;
        });
}
