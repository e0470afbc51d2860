// Benchmark (not a test): terminations processed one after another from the
// termination screen, as a user processes them: on an office's varied
// database (kvPovoaVariado.h) at the end of March 2025, every employee
// admitted before last year and on no leave is dismissed by the employer
// without just cause on a day of April 2025, with the notice paid
// ("Indenizado") and the post to be filled: the number typed and left, the
// initiative, the motive, the date and the kind of notice chosen and left,
// "Processar" (its questions answered with their default). Each round seeds
// the office afresh and processes them all without documents, then afresh
// again with the documents the screen writes by default. Prints the time and
// the statements per termination (minimum, median and maximum over the
// rounds).
// Usage: kv_rescisao_bench [employees] [rounds]x [sqlite|firebird] [rate-table folder]
// (2000 employees, 3 rounds, SQLite unless given).
#include "payroll/bench/bench_comum.h"
#include "payroll/bench/bench_documentos.h"

#include "termination/uCalculoRescisao.h"
#include "termination/uProcessarRescisao.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>

#include <vector>

namespace {

struct TRescisaoTela {
    int Matricula = 0;
    QDate Data;
};

// The terminations processed from the screen: employees of the office
// admitted before last year and on no leave, each on a Tuesday 1, 8 or 15
// of April 2025.
QList<TRescisaoTela> RescisoesDaTela(const kvbench::TPovoaVariado &escritorio)
{
    QList<TRescisaoTela> r;
    for (int m = 1; m <= escritorio.Empregados(); ++m) {
        if (!escritorio.Antigo(m) ||
            escritorio.Afastamento(m).Tipo != kvbench::TPovoaVariado::TAfastamento::TTipo::Nenhum)
            continue;
        r << TRescisaoTela{m, QDate(2025, 4, 1).addDays(7 * (m % 3))};
    }
    return r;
}

struct TRodada {
    double Segundos = 0;
    qint64 Comandos = 0;
    int Gravadas = 0;
};

void Escolhe(QComboBox *caixa, const QString &texto)
{
    const int i = caixa->findText(texto);
    if (i >= 0)
        caixa->setCurrentIndex(i);
    else
        caixa->setCurrentText(texto);
}

// The terminations processed from the screen on the office seeded afresh,
// with the screen's default documents or none.
TRodada Processa(const kvbench::TArgumentos &args, const kvbench::TPovoaVariado &escritorio,
                 const QList<TRescisaoTela> &rescisoes, bool documentos)
{
    TRodada r;
    kvbench::TBanco b(args.Motores.front(), args);
    b.Povoa(escritorio);
    TfdmRave rave;
    rave.SetDataModule(&b.dm);
    TfdmKelvaran *const banco = fdmKelvaran;
    TfdmRave *const relatorios = fdmRave;
    fdmKelvaran = &b.dm;
    fdmRave = documentos ? &rave : nullptr;
    // a question the screen may ask (a termination stored before is
    // processed again) is answered "Sim", any other message with its button
    DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &, int padrao) {
        return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
    });
    try {
        TfProcessarRescisao tela;
        tela.show();
        r.Segundos = b.Mede(
            [&] {
                // each box left and the button clicked run as the screen's
                // signals run them (ExecutaProtegido)
                for (const TRescisaoTela &t : rescisoes) {
                    tela.edMatricula->setText(QString::number(t.Matricula));
                    ExecutaProtegido([&] { tela.edMatriculaExit(); });
                    Escolhe(tela.edIniciativa, QStringLiteral("Empregador"));
                    ExecutaProtegido([&] { tela.edIniciativaExit(); });
                    Escolhe(tela.edMotivo, LinhaMotivoRescisao(QStringLiteral("02")));
                    ExecutaProtegido([&] { tela.edMotivoExit(); });
                    tela.edDtRescisao->setText(DataTexto(t.Data));
                    ExecutaProtegido([&] { tela.edDtRescisaoExit(); });
                    // (every other employee of the office has the choice
                    // put back to "Trabalhado" by the exit rules this bench
                    // calls without moving the focus: chosen again)
                    for (int vez = 0; vez < 2 && tela.edTipo->currentText() != QLatin1String("Indenizado"); ++vez) {
                        Escolhe(tela.edTipo, QStringLiteral("Indenizado"));
                        ExecutaProtegido([&] { tela.edTipoExit(); });
                    }
                    tela.edReposicaoVaga->setCurrentIndex(0);
                    tela.btnProcessar->click();
                }
            },
            r.Comandos);
    } catch (...) {
        fdmKelvaran = banco;
        fdmRave = relatorios;
        DefineRespondedorMensagem({});
        throw;
    }
    fdmKelvaran = banco;
    fdmRave = relatorios;
    DefineRespondedorMensagem({});
    r.Gravadas = b.Conta(QStringLiteral("select count(*) from Rescisao where Dt_Rescisao >= ?"), {QDate(2025, 4, 1)});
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
    const QList<TRescisaoTela> rescisoes = RescisoesDaTela(escritorio);
    std::vector<TRodada> medidas[2];
    if (!kvbench::RodadasDaTela<TRodada>(rodadas, int(rescisoes.size()), "rescisões",
                                         [&](bool documentos) {
                                             return Processa(args, escritorio, rescisoes, documentos);
                                         },
                                         medidas))
        return 1;
    const int n = int(rescisoes.size());
    std::printf("rescisões pela tela: %s, %d empregados, %d rescisões, %d rodadas; mín / mediana / máx\n",
                kvbench::NomeMotor(args.Motores.front()), args.Empregados, n, rodadas);
    for (const bool documentos : {false, true}) {
        std::vector<double> ms, comandos;
        for (const TRodada &m : medidas[documentos]) {
            ms.push_back(m.Segundos * 1000 / n);
            comandos.push_back(double(m.Comandos) / n);
        }
        std::printf("%-26s ms por rescisão %s; comandos por rescisão %s\n",
                    documentos ? "com os documentos padrão" : "sem documentos", kvbench::Faixa(ms, 2).toUtf8().constData(),
                    kvbench::Faixa(comandos, 1).toUtf8().constData());
    }
    return 0;
}
