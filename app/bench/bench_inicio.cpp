// Benchmark (not a test): the time from process start to the main window
// mapped, median of five warm starts, for three cases run in turns: the
// program on a database of N employees (default 10.000) with a year of
// payments (12 × N rows of Pagm_Sal, GPS, Simples and of credits in
// Reg_Finc), the program on an empty database, and an empty Qt main
// window. Each case runs in a process
// of its own (this program again, in a child mode), which prints a line when
// its main window is first exposed and ends there. Prints the medians and
// the two ratios. The first start of each database (tables created or
// upgraded, version stored) is not counted.
// Usage: kv_inicio_bench [employees] [work folder]
// Runs under the platform of QT_QPA_PLATFORM (offscreen when unset).
#include "app/uKelvaran.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char *const MARCA = "janela-principal-mapeada";

// Set by the child modes before their application exists: the first expose
// of a main window prints the mark and ends the process at once.
bool prvVigia = false;

class TVigia : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Expose) {
            auto *janela = qobject_cast<QWindow *>(objeto);
            if (janela && janela->isExposed())
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == janela && qobject_cast<QMainWindow *>(w)) {
                        std::printf("%s\n", MARCA);
                        std::fflush(stdout);
                        std::_Exit(0);
                    }
        }
        return false;
    }
};

void InstalaVigia()
{
    if (prvVigia && qobject_cast<QApplication *>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new TVigia(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(InstalaVigia)

int JanelaVazia(int argc, char **argv)
{
    prvVigia = true;
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.show();
    return QApplication::exec();
}

int Kelvaran(const QString &pasta, int argc, char **argv)
{
    prvVigia = true;
    DefinePastaPrograma(pasta);
    return ExecutaKelvaran(argc, argv);
}

// The tables of a new database, then N employees with a year of payments.
int Povoa(const QString &pasta, int n, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DefinePastaPrograma(pasta);
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    TfdmKelvaran dm;
    dm.Conecta("PARADOX", glbPastaBaseDados);
    dm.EstruturaBaseDados();
    const QStringList colunas = dm.ColunasTabela("Pagm_Sal");
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << "?";
    dm.EmTransacao([&] {
        dm.Executa("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) values (1, 'Empregador', 'SP', 0)");
        QSqlQuery empregado(dm.Banco());
        empregado.prepare("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, Aliq_ValeTrans, "
                          "Carga_Horaria_Semanal, Id_Municipio, Id_Pais_Nascimento, Id_Pais_Nacionalidade) "
                          "values (?, 1, ?, ?, ?, ?, 6, 44, 0, 105, 105)");
        QSqlQuery salario(dm.Banco());
        salario.prepare("insert into Pagm_Sal (" + colunas.join(", ") + ") values (" + marcas.join(", ") + ")");
        QSqlQuery gps(dm.Banco());
        gps.prepare("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Pat, "
                    "Vlr_INSS_Emp) values (?, 2025, ?, 4, 2025, ?, 120, 110)");
        QSqlQuery simples(dm.Banco());
        simples.prepare("insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, Vr_Base_SAT, "
                        "Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, "
                        "Vr_Ic_FGTS, Vr_IRRF, Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                        "Dt_Vencimento_IRRF, Vr_Salario_Familia) values (?, 2025, ?, 10, ?, ?, ?, ?, 120, 110, 15, "
                        "140, 50, 0, ?, ?, ?, ?, 0)");
        QSqlQuery movimento(dm.Banco());
        movimento.prepare("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                          "Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, 'C', ?, 'S', 'S', 'S')");
        auto executa = [](QSqlQuery &q, const QVariantList &valores) {
            for (int i = 0; i < valores.size(); ++i)
                q.bindValue(i, valores[i]);
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                std::exit(2);
            }
        };
        const QString admissao = QDate(2020, 1, 6).toString(Qt::ISODate);
        for (int m = 1; m <= n; ++m) {
            const double base = 1518.0 + m % 500;
            executa(empregado, {m, QStringLiteral("EMPREGADO %1 DA SILVA").arg(m), admissao, admissao, base});
            for (int mes = 1; mes <= 12; ++mes) {
                // every column holds a value, as a processed month has
                QVariantList v = {m, 2025, mes};
                while (v.size() < colunas.size()) {
                    const TColunaEsquema *c = ColunaEsquema("Pagm_Sal", colunas[v.size()]);
                    if (c && c->Tipo == TTipoColuna::Alpha)
                        v << QStringLiteral("N");
                    else if (c && (c->Tipo == TTipoColuna::Long || c->Tipo == TTipoColuna::Short))
                        v << 1;
                    else
                        v << 10.25 + v.size() + m % 100 / 7.0;
                }
                auto poe = [&](const char *coluna, const QVariant &valor) {
                    const int i = colunas.indexOf(QLatin1String(coluna), 0);
                    if (i >= 0)
                        v[i] = valor;
                };
                poe("Salario", base);
                poe("Aliq_INSS_Emp", 7.5);
                poe("Vlr_INSS_Emp", 113.85);
                poe("Aliq_INSS_Pat", 8.0);
                poe("Vlr_INSS_Pat", 121.44);
                poe("Base_INSS", base);
                poe("Base_IRRF", base - 113.85);
                poe("Base_FGTS", base);
                poe("Base_INSS_Pat", base);
                poe("Qt_Dias_Salario", 30);
                poe("Inclui_Ferias", QStringLiteral("N"));
                executa(salario, v);
                executa(gps, {m, mes, mes});
                const QString vence = QDate(2025, mes, 1).addMonths(1).addDays(6).toString(Qt::ISODate);
                executa(simples, {m, mes, base, base, base, base - 113.85, vence, vence, vence, vence});
                executa(movimento, {QDate(2025, mes, 10).toString(Qt::ISODate), (m - 1) * 12 + mes, m, 150.0 + mes,
                                    QStringLiteral("Gratificação de %1/2025").arg(mes)});
            }
        }
    });
    return 0;
}

// Starts this program in a child mode and answers the seconds until it
// printed the mark (or ends the benchmark when it did not).
double Inicio(const QStringList &argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), argumentos);
    QByteArray saida;
    while (!saida.contains(MARCA)) {
        if (!p.waitForReadyRead(60000)) {
            std::fprintf(stderr, "o início (%s) não mapeou a janela principal:\n%s\n", qPrintable(argumentos.join(' ')),
                         p.readAllStandardError().constData());
            std::exit(1);
        }
        saida += p.readAllStandardOutput();
    }
    const double s = t.nsecsElapsed() / 1e9;
    p.waitForFinished(30000);
    return s;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--janela")
        return JanelaVazia(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--kelvaran")
        return Kelvaran(QString::fromLocal8Bit(argv[2]), argc, argv);
    if (argc > 3 && QByteArray(argv[1]) == "--povoa")
        return Povoa(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), argc, argv);

    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir temporaria;
    const QString trabalho = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporaria.path();
    const QString grande = trabalho + "/grande";
    const QString vazio = trabalho + "/vazio";
    QDir().mkpath(grande);
    QDir().mkpath(vazio);

    QElapsedTimer t;
    t.start();
    QProcess povoa;
    povoa.setProcessChannelMode(QProcess::ForwardedChannels);
    povoa.start(QCoreApplication::applicationFilePath(), {"--povoa", grande, QString::number(n)});
    if (!povoa.waitForFinished(-1) || povoa.exitCode() != 0) {
        std::fprintf(stderr, "o banco de %d empregados não pôde ser criado\n", n);
        return 1;
    }
    const QFileInfo arquivo(grande + "/Database/" + QString::fromLatin1(NOME_BANCO_SQLITE));
    std::printf("banco de %d empregados criado em %.1f s (%.0f MB)\n", n, t.nsecsElapsed() / 1e9,
                arquivo.size() / 1048576.0);

    // the first start of each database does the work of a first start
    Inicio({"--kelvaran", grande});
    Inicio({"--kelvaran", vazio});
    Inicio({"--janela"});

    std::vector<double> tGrande, tVazio, tJanela;
    for (int i = 0; i < 5; ++i) {
        tJanela.push_back(Inicio({"--janela"}));
        tVazio.push_back(Inicio({"--kelvaran", vazio}));
        tGrande.push_back(Inicio({"--kelvaran", grande}));
    }
    const double mJanela = Mediana(tJanela), mVazio = Mediana(tVazio), mGrande = Mediana(tGrande);
    std::printf("janela principal vazia do Qt: %.3f s\n", mJanela);
    std::printf("programa, banco vazio:        %.3f s (%.2f × a janela vazia; meta ≤ 2,5)\n", mVazio, mVazio / mJanela);
    std::printf("programa, %d empregados:   %.3f s (%.2f × o banco vazio; meta ≤ 1,2)\n", n, mGrande, mGrande / mVazio);
    return 0;
}
