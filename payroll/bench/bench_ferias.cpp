// Benchmark (not a test): vacations paid one after another from the vacation
// screen, as a user pays them: on an office's varied database
// (kvPovoaVariado.h) at the end of March 2025, every employee the office
// paid no vacation yet (admitted before last year, on no leave) gets 30 days
// (18 part time) of the latest complete acquisition period, starting on a
// Tuesday of April 2025: the number typed, the period and the start typed
// and left, "Processar". Each round seeds the office afresh and pays them
// all without documents, then afresh again with the documents the screen
// writes by default (payslips, notification and DARF, in PDF). Prints the
// time and the statements per vacation (minimum, median and maximum over the
// rounds), the office's set-up time (the vacations, 13th salaries and raises
// it enters through the program's code), and the time and statements of
// each of the set-up's own vacations (the vacation engine's computation and
// storage, one after another).
// Usage: kv_ferias_bench [employees] [rounds]x [sqlite|firebird] [rate-table folder]
// (2000 employees, 3 rounds, SQLite unless given).
#include "bench_comum.h"
#include "bench_documentos.h"

#include "payroll/uProcessarFerias.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>

#include <vector>

namespace {

struct TFeriasTela {
    int Matricula = 0;
    QDate IniAquisic, Inicio;
};

// The vacations paid from the screen: employees of the office with no
// vacation in its plan, no leave, old enough, each its latest complete
// period, starting on Tuesday 1, 8 or 15 of April 2025 (no holiday, rest day
// or eve of one near).
QList<TFeriasTela> FeriasDaTela(const kvbench::TPovoaVariado &escritorio)
{
    QList<TFeriasTela> r;
    for (int m = 1; m <= escritorio.Empregados(); ++m) {
        if (!escritorio.Antigo(m) || !escritorio.Ferias(m).isEmpty() ||
            escritorio.Afastamento(m).Tipo != kvbench::TPovoaVariado::TAfastamento::TTipo::Nenhum)
            continue;
        const QDate inicio = QDate(2025, 4, 1).addDays(7 * (m % 3));
        const QDate admissao = escritorio.Admissao(m);
        int completos = 0;
        while (admissao.addYears(completos + 1).addDays(-1) < inicio)
            ++completos;
        r << TFeriasTela{m, admissao.addYears(completos - 1), inicio};
    }
    return r;
}

struct TRodada {
    double Povoamento = 0, Segundos = 0;
    qint64 Comandos = 0;
    int Gravadas = 0;
    kvbench::TPovoaVariado::TFase FeriasDoPovoamento;
};

// The vacations paid from the screen on the office seeded afresh, with the
// screen's default documents or none.
TRodada Paga(const kvbench::TArgumentos &args, const kvbench::TPovoaVariado &escritorio,
             const QList<TFeriasTela> &ferias, bool documentos)
{
    TRodada r;
    kvbench::TBanco b(args.Motores.front(), args);
    r.Povoamento = b.Povoa(escritorio);
    r.FeriasDoPovoamento = escritorio.FeriasPagas();
    // the screens work on the program's data module; the documents, with
    // the program's report module in place
    TfdmRave rave;
    rave.SetDataModule(&b.dm);
    TfdmKelvaran *const banco = fdmKelvaran;
    TfdmRave *const relatorios = fdmRave;
    fdmKelvaran = &b.dm;
    fdmRave = documentos ? &rave : nullptr;
    // a message the screen may show is answered with its default
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int padrao) { return padrao; });
    try {
        TfProcessarFerias tela;
        tela.show();
        r.Segundos = b.Mede(
            [&] {
                // each box left and the button clicked run as the screen's
                // signals run them (ExecutaProtegido)
                for (const TFeriasTela &f : ferias) {
                    tela.edMatricula->setText(QString::number(f.Matricula));
                    ExecutaProtegido([&] { tela.edMatriculaExit(); });
                    tela.edDtIniAquisic->setText(DataTexto(f.IniAquisic));
                    ExecutaProtegido([&] { tela.edDtIniAquisicExit(); });
                    tela.edDtIniFerias->setText(DataTexto(f.Inicio));
                    ExecutaProtegido([&] { tela.edDtIniFeriasExit(); });
                    tela.btnProcessar->click();
                }
            },
            r.Comandos);
    } catch (...) {
        fdmKelvaran = banco;
        fdmRave = relatorios;
        throw;
    }
    fdmKelvaran = banco;
    fdmRave = relatorios;
    r.Gravadas = b.Conta(QStringLiteral("select count(*) from Ferias where Dt_Ini_Ferias >= ?"), {QDate(2025, 4, 1)});
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    kvbench::PlataformaDaTela();
    QApplication app(argc, argv);
    int rodadas = 0;
    const kvbench::TArgumentos args = kvbench::ArgumentosDaTela(argc, argv, rodadas);
    const kvbench::TPovoaVariado escritorio(args.Empregados, QDate(2025, 3, 31));
    const QList<TFeriasTela> ferias = FeriasDaTela(escritorio);
    std::vector<TRodada> medidas[2];
    if (!kvbench::RodadasDaTela<TRodada>(rodadas, int(ferias.size()), "férias",
                                         [&](bool documentos) {
                                             return Paga(args, escritorio, ferias, documentos);
                                         },
                                         medidas))
        return 1;
    const int n = int(ferias.size());
    std::printf("férias pela tela: %s, %d empregados, %d férias, %d rodadas; mín / mediana / máx\n",
                kvbench::NomeMotor(args.Motores.front()), args.Empregados, n, rodadas);
    std::vector<double> povoamento;
    for (const bool documentos : {false, true}) {
        std::vector<double> ms, comandos;
        for (const TRodada &m : medidas[documentos]) {
            ms.push_back(m.Segundos * 1000 / n);
            comandos.push_back(double(m.Comandos) / n);
            povoamento.push_back(m.Povoamento);
        }
        std::printf("%-26s ms por férias %s; comandos por férias %s\n",
                    documentos ? "com os documentos padrão" : "sem documentos", kvbench::Faixa(ms, 2).toUtf8().constData(),
                    kvbench::Faixa(comandos, 1).toUtf8().constData());
    }
    std::printf("povoamento do escritório (s) %s\n", kvbench::Faixa(povoamento, 2).toUtf8().constData());
    // the set-up's own vacations: the vacation engine's computation and
    // storage of each, as the screen calls them, one after another
    std::vector<double> ms, comandos;
    int pagas = 0;
    for (const std::vector<TRodada> &v : medidas)
        for (const TRodada &m : v) {
            const kvbench::TPovoaVariado::TFase &f = m.FeriasDoPovoamento;
            pagas = f.Itens;
            ms.push_back(f.Itens > 0 ? f.Segundos * 1000 / f.Itens : 0);
            comandos.push_back(f.Itens > 0 ? double(f.Comandos) / f.Itens : 0);
        }
    std::printf("férias do povoamento (%d seguidas, pelo motor de férias): ms por férias %s; comandos por férias %s\n",
                pagas, kvbench::Faixa(ms, 2).toUtf8().constData(), kvbench::Faixa(comandos, 1).toUtf8().constData());
    return 0;
}
