// Benchmark (not a test): the start that follows a collective salary run
// cut short while it wrote its documents. For each engine asked for: March
// 2025 of an office's varied database of N employees (kvPovoaVariado.h,
// default 2000) run from the salary screen with each employee's general
// payslip, in a process of its own killed (kill -9) once about half of the
// employees are in its log; then the program started on that database (a
// process of its own, the real start), timed from its process start until
// its main window is usable (shown, no modal window over it, and its event
// loop serving every 20 ms tick on time for a whole second: the start of
// that second counts) and until the check of the documents the run did not
// make ends (its question is asked; answered "Não", the program ends once
// its window was usable).
// Usage: kv_inicio_interrompido_bench [employees] [sqlite|firebird|ambos] [rate-table folder]
// Runs under the platform of QT_QPA_PLATFORM (offscreen when unset).
#include "payroll/bench/bench_comum.h"

#include "app/uKelvaran.h"
#include "app/uMain.h"
#include "components/qxEdit.h"
#include "data/kvExecucaoPendente.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "payroll/uProcessarSalario.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The clock of a child, from its process start (near enough: from main).
QElapsedTimer prvRelogio;

void diz(const QString &linha)
{
    std::printf("%s\n", qPrintable(linha));
    std::fflush(stdout);
}

// The database of the program folder `pasta`: its own SQLite file, or the
// database `servidor` ("localhost:/path") with the password `senha`.
void Conecta(TfdmKelvaran &dm, const QString &servidor, const QString &senha)
{
    if (servidor.isEmpty())
        dm.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
    else
        dm.Conecta(QStringLiteral("INTRBASE"), servidor.section(QLatin1Char(':'), 1),
                   servidor.section(QLatin1Char(':'), 0, 0), senha);
}

// Child: the month run from the salary screen with the general payslips,
// each line of its log printed as it is written (the parent kills it).
int Executa(const QString &pasta, const QString &servidor, const QString &senha)
{
    DefinePastaPrograma(pasta);
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &texto, int padrao) {
        diz(QStringLiteral("MENSAGEM: ") + texto);
        return padrao;
    });
    try {
        TfdmKelvaran dm;
        Conecta(dm, servidor, senha);
        TfdmRave rave(nullptr);
        rave.SetDataModule(&dm);
        fdmRave = &rave;
        TfProcessarSalario tela(nullptr, &dm);
        tela.show();
        tela.edAno->setText(QStringLiteral("2025"));
        tela.edMes->setText(QStringLiteral("3"));
        tela.chkEmpregadoCorrente->setChecked(false);
        tela.chkContrachequeGeral->setChecked(true);
        int impressas = 0;
        QObject::connect(tela.memProcessamento, &QPlainTextEdit::textChanged, [&] {
            const QTextDocument *d = tela.memProcessamento->document();
            for (; impressas < d->blockCount(); ++impressas)
                diz(d->findBlockByNumber(impressas).text());
        });
        tela.Processar();
        fdmRave = nullptr;
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Mensagem()));
        return 1;
    }
    diz(QStringLiteral("FIM"));
    return 0;
}

// Child: the program's start, watched. "USAVEL ms" once the main window is
// usable, "PERGUNTA ms" at the question that ends the check (then the
// program ends at once).
bool prvVigia = false;
bool prvPerguntou = false;

void InstalaVigia()
{
    if (!prvVigia || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *tique = new QTimer(QCoreApplication::instance());
    struct TEstado
    {
        qint64 anterior = -1, inicio = -1;
        bool dito = false;
    };
    auto estado = std::make_shared<TEstado>();
    QObject::connect(tique, &QTimer::timeout, [estado] {
        const qint64 agora = prvRelogio.elapsed();
        const bool emDia = estado->anterior >= 0 && agora - estado->anterior < 100;
        estado->anterior = agora;
        const bool livre = fMain && fMain->isVisible() && !QApplication::activeModalWidget() && emDia;
        if (!livre) {
            estado->inicio = -1;
            return;
        }
        if (estado->inicio < 0)
            estado->inicio = agora;
        if (!estado->dito && agora - estado->inicio >= 1000) {
            estado->dito = true;
            diz(QStringLiteral("USAVEL %1").arg(estado->inicio));
        }
        if (estado->dito && prvPerguntou)
            std::_Exit(0);
    });
    tique->start(20);
}
Q_COREAPP_STARTUP_FUNCTION(InstalaVigia)

int Inicia(const QString &pasta, int argc, char **argv)
{
    prvVigia = true;
    DefinePastaPrograma(pasta);
    DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
        if (tipo == TTipoMensagem::mtConfirmation && texto.startsWith(QStringLiteral("O processamento "))) {
            diz(QStringLiteral("PERGUNTA %1").arg(prvRelogio.elapsed()));
            prvPerguntou = true;
            return int(mrNo);
        }
        return padrao;
    });
    return ExecutaKelvaran(argc, argv);
}

struct TMedidaInicio
{
    double Usavel = -1, Pergunta = -1;
    int Gravados = 0, Esperando = 0;
};

// The run killed midway, then the start timed.
TMedidaInicio Mede(TMotor motor, const kvbench::TArgumentos &args, const kvbench::TPovoaVariado &escritorio)
{
    TMedidaInicio r;
    kvbench::TBanco b(motor, args);
    b.Povoa(escritorio);
    const QString pasta = b.banco.Pasta() + QLatin1Char('/');
    QStringList servidor;
    {
        TIniFile ini(glbArquivoIni);
        ini.WriteString(QStringLiteral("Internet"), QStringLiteral("VerificarVersao"), QStringLiteral("0"));
        if (motor == TMotor::Firebird) {
            const QString senha = kvbench::SenhaServidorLocal();
            servidor = {QStringLiteral("localhost:") + b.banco.Caminho(), senha};
            ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("AliasType"), QStringLiteral("INTRBASE"));
            ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("IPServer"), QStringLiteral("localhost"));
            ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("ServerName"), b.banco.Caminho());
            ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("Password"), senha);
        }
        if (!ini.UpdateFile())
            throw EKelvaran(QStringLiteral("configurações não gravadas"));
    }

    // the run, killed once half of the employees are in its log
    QProcess execucao;
    execucao.setProcessChannelMode(QProcess::SeparateChannels);
    execucao.start(QCoreApplication::applicationFilePath(), QStringList{"--executa", pasta} + servidor);
    QByteArray saida;
    const int quarto = std::max(1, escritorio.Empregados() / 4);
    while (saida.count("\nMatricula n. ") < quarto && execucao.state() != QProcess::NotRunning)
        if (execucao.waitForReadyRead(600000))
            saida += execucao.readAllStandardOutput();
    execucao.kill();
    execucao.waitForFinished(120000);
    if (saida.contains("\nFIM\n"))
        throw EKelvaran(QStringLiteral("a execução terminou antes de ser interrompida"));

    // the server lets the killed copy's hold go once it notices the connection gone
    QElapsedTimer espera;
    espera.start();
    while (ExecucoesInterrompidas(b.dm).isEmpty() && espera.elapsed() < 120000)
        QThread::msleep(200);
    r.Gravados = int(b.dm.ComandoSelectDbl("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3"));
    r.Esperando = int(DocumentosPendentes(b.dm).size());
    if (r.Esperando == 0)
        return r; // (the run made every document: nothing to check)

    QProcess inicio;
    inicio.setProcessChannelMode(QProcess::SeparateChannels);
    inicio.start(QCoreApplication::applicationFilePath(), {"--inicia", pasta});
    QByteArray linhas;
    while (inicio.state() != QProcess::NotRunning || inicio.bytesAvailable() > 0) {
        if (!inicio.waitForReadyRead(600000) && inicio.state() != QProcess::NotRunning)
            break;
        linhas += inicio.readAllStandardOutput();
        if (linhas.contains("PERGUNTA ") && linhas.contains("USAVEL "))
            break;
    }
    inicio.waitForFinished(120000);
    for (const QByteArray &l : linhas.split('\n')) {
        if (l.startsWith("USAVEL ") && r.Usavel < 0)
            r.Usavel = l.mid(7).toDouble() / 1000;
        if (l.startsWith("PERGUNTA "))
            r.Pergunta = l.mid(9).toDouble() / 1000;
    }
    if (r.Pergunta < 0)
        std::fprintf(stderr, "%s: o início não fez a pergunta:\n%s\n%s\n", kvbench::NomeMotor(motor),
                     linhas.constData(), inicio.readAllStandardError().constData());
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    prvRelogio.start();
    kvbench::PlataformaDaTela();
    if (argc > 2 && QByteArray(argv[1]) == "--inicia") {
        int argc1 = 1;
        return Inicia(QString::fromLocal8Bit(argv[2]), argc1, argv);
    }
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--executa")
        return Executa(QString::fromLocal8Bit(argv[2]), argc > 4 ? QString::fromLocal8Bit(argv[3]) : QString(),
                       argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    const kvbench::TArgumentos args(argc, argv);
    const kvbench::TPovoaVariado escritorio(args.Empregados, QDate(2025, 3, 31));
    std::printf("início depois de um processamento de salários de %d empregados interrompido (kill -9) com "
                "um quarto no registro, gravando os contracheques\n",
                args.Empregados);
    try {
        for (const TMotor motor : args.Motores) {
            const TMedidaInicio m = Mede(motor, args, escritorio);
            std::printf("%s: gravados %d, esperando documentos %d; janela principal utilizável em %.2f s; "
                        "verificação dos documentos até a pergunta: %.2f s\n",
                        kvbench::NomeMotor(motor), m.Gravados, m.Esperando, m.Usavel, m.Pergunta);
            std::fflush(stdout);
        }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
