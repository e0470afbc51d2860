#pragma once
// A run measured beside other workstations on its database (the options
// "ociosas=N", "gravando", "rodadas=K" and "carga" of the payroll
// benchmarks): N other workstations connected and idle (they open their
// connection and do nothing), and one saving registers in a loop (this
// program again, in a process of its own: a new employer, a financial
// movement of the day the run writes most of its own on, and a change to an
// employee's register, one after the other, each a save of its own). Each
// measure seeds its database afresh; the rounds interleave the arrangements
// (alone first), and with "carga" each arrangement runs again beside one busy
// loop per core. Printed: minimum, median and maximum over the rounds of the
// run's time and statements per employee, the run over its own bare inserts
// (taken beside the same workstations and load), and the longest save of the
// saving workstation while the run and the inserts went on.
#include "bench_comum.h"

#include "data/kvEditBuffer.h"
#include "registry/uMovimentosFinanceiros.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kvbench
{

// One busy loop per core, each a process of its own, while the object lives
// (as "for i in $(seq $(nproc)); do (while :; do :; done) & done" would).
class TCargaProcessadores
{
public:
    explicit TCargaProcessadores(bool liga)
    {
        if (!liga)
            return;
        const long nucleos = sysconf(_SC_NPROCESSORS_ONLN);
        for (long i = 0; i < nucleos; ++i) {
            const pid_t p = fork();
            if (p == 0) {
                volatile unsigned long voltas = 0;
                for (;;)
                    voltas = voltas + 1;
            }
            if (p > 0)
                prvFilhos.push_back(p);
        }
    }
    ~TCargaProcessadores()
    {
        for (const pid_t p : prvFilhos)
            kill(p, SIGKILL);
        for (const pid_t p : prvFilhos)
            waitpid(p, nullptr, 0);
    }
    TCargaProcessadores(const TCargaProcessadores &) = delete;
    TCargaProcessadores &operator=(const TCargaProcessadores &) = delete;
    static long Nucleos() { return sysconf(_SC_NPROCESSORS_ONLN); }

private:
    std::vector<pid_t> prvFilhos;
};

// The first argument that makes the program the saving workstation.
inline const char *ARGUMENTO_GRAVADOR = "--estacao-gravando";

// The saving workstation (the program started with ARGUMENTO_GRAVADOR): the
// database, its engine, the day of the movements, the employees and the file
// that stops it come in the environment. It saves, pausing 20 ms between two
// saves, until that file appears; prints "PRONTA" after its first save, and
// at the end the number of saves and the longest and median save in ms.
inline int EstacaoGravando()
{
    QTemporaryDir pasta;
    DefinePastaPrograma(pasta.path());
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    const QString banco = qEnvironmentVariable("KV_GRAVADOR_BANCO");
    const QString parar = qEnvironmentVariable("KV_GRAVADOR_PARAR");
    const int empregados = std::max(1, qEnvironmentVariableIntValue("KV_GRAVADOR_EMPREGADOS"));
    TMovimento movimento;
    movimento.Data = QDate::fromString(qEnvironmentVariable("KV_GRAVADOR_DIA"), Qt::ISODate);
    movimento.Valor = 10;
    movimento.Categoria = QStringLiteral("C");
    movimento.Descricao = QStringLiteral("Gratificação");
    std::vector<qint64> tempos;
    try {
        TfdmKelvaran dm;
        if (qEnvironmentVariable("KV_GRAVADOR_MOTOR") == QLatin1String("Firebird"))
            dm.Conecta(QStringLiteral("INTRBASE"), banco, QStringLiteral("localhost"), SenhaServidorLocal());
        else
            dm.Conecta(QStringLiteral("PARADOX"), banco);
        TEditBuffer &empregador = *dm.qryEmpregador;
        empregador.AbreFiltro(QStringLiteral("A.Codigo = ?"), {-1});
        TEditBuffer &empregado = *dm.qryEmpregado;
        for (int n = 0; !QFile::exists(parar); ++n) {
            const int matricula = 1 + (n * 7) % empregados;
            if (n % 3 == 2) {
                empregado.AbreFiltro(QStringLiteral("A.Matricula = ?"), {matricula});
                empregado.Edit();
                empregado.SetFieldValue(QStringLiteral("Telefone"), QString::number(30000000 + n));
                empregado.Post();
            }
            QElapsedTimer relogio;
            relogio.start();
            if (n % 3 == 0) {
                empregador.Append();
                empregador.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Empregador da estação %1").arg(n));
                empregador.Post();
                empregador.ApplyUpdates();
            } else if (n % 3 == 1) {
                movimento.Matricula = matricula;
                dm.EmTransacao([&] { InsereMovimento(dm, movimento); }, true);
            } else {
                empregado.ApplyUpdates();
            }
            tempos.push_back(relogio.elapsed());
            if (tempos.size() == 1) {
                std::printf("PRONTA\n");
                std::fflush(stdout);
            }
            QThread::msleep(20);
        }
    } catch (const EKelvaran &e) {
        std::printf("FALHA %s\n", e.Mensagem().toUtf8().constData());
        return 1;
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("GRAVACOES=%d MAIOR=%lld MEDIANA=%lld\n", int(tempos.size()),
                static_cast<long long>(tempos.empty() ? 0 : tempos.back()),
                static_cast<long long>(tempos.empty() ? 0 : tempos[tempos.size() / 2]));
    std::fflush(stdout);
    return 0;
}

// The saving workstation while the object lives, on the database of `b`.
class TEstacaoGravando
{
public:
    TEstacaoGravando(TBanco &b, const TPovoaVariado &escritorio)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_GRAVADOR_MOTOR"), QString::fromLatin1(NomeMotor(b.banco.Motor())));
        env.insert(QStringLiteral("KV_GRAVADOR_BANCO"), b.banco.Caminho());
        env.insert(QStringLiteral("KV_GRAVADOR_PARAR"), prvPasta.filePath(QStringLiteral("parar")));
        env.insert(QStringLiteral("KV_GRAVADOR_EMPREGADOS"), QString::number(escritorio.Empregados()));
        const QDate dia = escritorio.DiaMaisAcertos();
        env.insert(QStringLiteral("KV_GRAVADOR_DIA"),
                   (dia.isValid() ? dia : escritorio.FimMes()).toString(Qt::ISODate));
        prvProcesso.setProcessEnvironment(env);
        prvProcesso.setProcessChannelMode(QProcess::MergedChannels);
        prvProcesso.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ARGUMENTO_GRAVADOR)});
        // the run starts once the workstation saves
        QByteArray saida;
        while (!saida.contains("PRONTA") && prvProcesso.state() != QProcess::NotRunning &&
               prvProcesso.waitForReadyRead(120000))
            saida += prvProcesso.readAll();
        if (!saida.contains("PRONTA"))
            throw EKelvaran(QStringLiteral("A estação que grava cadastros não começou: ") + QString::fromUtf8(saida));
    }
    ~TEstacaoGravando()
    {
        if (prvProcesso.state() != QProcess::NotRunning) {
            prvProcesso.kill();
            prvProcesso.waitForFinished();
        }
    }
    TEstacaoGravando(const TEstacaoGravando &) = delete;
    TEstacaoGravando &operator=(const TEstacaoGravando &) = delete;

    // Stops it; its number of saves and the longest and median save (ms).
    void Para(int &gravacoes, qint64 &maior, qint64 &mediana)
    {
        QFile f(prvPasta.filePath(QStringLiteral("parar")));
        f.open(QIODevice::WriteOnly);
        f.close();
        prvProcesso.waitForFinished(600000);
        const QString saida = QString::fromUtf8(prvProcesso.readAll());
        const qsizetype i = saida.indexOf(QLatin1String("GRAVACOES="));
        if (i < 0 || prvProcesso.exitCode() != 0)
            throw EKelvaran(QStringLiteral("A estação que grava cadastros falhou: ") + saida);
        const QStringList campos = saida.mid(i).section(QLatin1Char('\n'), 0, 0).trimmed().split(QLatin1Char(' '));
        gravacoes = campos.value(0).section(QLatin1Char('='), 1).toInt();
        maior = campos.value(1).section(QLatin1Char('='), 1).toLongLong();
        mediana = campos.value(2).section(QLatin1Char('='), 1).toLongLong();
    }

private:
    QTemporaryDir prvPasta;
    QProcess prvProcesso;
};

// The stations options of the command line.
struct TOpcoesEstacoes
{
    int Ociosas = 0;       // "ociosas=N"
    bool Gravando = false; // "gravando"
    int Rodadas = 5;       // "rodadas=K"
    bool Carga = false;    // "carga"
    bool Pedidas() const { return Ociosas > 0 || Gravando; }
    // Takes the argument when it is one of these.
    bool Le(const QString &a)
    {
        if (a.startsWith(QLatin1String("ociosas=")))
            Ociosas = std::max(0, a.mid(8).toInt());
        else if (a == QLatin1String("gravando"))
            Gravando = true;
        else if (a.startsWith(QLatin1String("rodadas=")))
            Rodadas = std::max(1, a.mid(8).toInt());
        else if (a == QLatin1String("carga"))
            Carga = true;
        else
            return false;
        return true;
    }
};

// One measure of a run beside other workstations.
struct TMedidaEstacoes
{
    double MsPorEmpregado = 0, ComandosPorEmpregado = 0, ExecucaoPorInsercoes = 0;
    int Gravacoes = 0;
    qint64 MaiorGravacao = -1, MedianaGravacao = -1;
};

// `mede` runs the month and the bare inserts on a database seeded afresh,
// beside `ociosas` idle workstations and, with `gravando`, one saving
// registers; with `carga`, one busy loop per core during both.
inline TMedidaEstacoes MedeComEstacoes(TMotor motor, const TArgumentos &args, const TPovoaVariado &escritorio,
                                       const std::function<void(TBanco &b, TResultado &r)> &mede, int ociosas,
                                       bool gravando, bool carga)
{
    TBanco b(motor, args);
    b.Povoa(escritorio);
    std::vector<std::unique_ptr<TfdmKelvaran>> outras;
    for (int i = 0; i < ociosas; ++i) {
        outras.push_back(std::make_unique<TfdmKelvaran>());
        b.banco.Conecta(*outras.back());
    }
    std::unique_ptr<TEstacaoGravando> estacao;
    if (gravando)
        estacao = std::make_unique<TEstacaoGravando>(b, escritorio);
    TResultado r;
    {
        TCargaProcessadores cpu(carga);
        mede(b, r);
    }
    TMedidaEstacoes m;
    m.MsPorEmpregado = r.Execucao * 1000 / args.Empregados;
    m.ComandosPorEmpregado = double(r.Comandos) / args.Empregados;
    m.ExecucaoPorInsercoes = r.Execucao / r.Insercoes;
    if (estacao)
        estacao->Para(m.Gravacoes, m.MaiorGravacao, m.MedianaGravacao);
    return m;
}

// "minimum / median / maximum" of the values, with `formato` for each.
inline QString MinMedMax(std::vector<double> v, const char *formato)
{
    if (v.empty())
        return QStringLiteral("-");
    std::sort(v.begin(), v.end());
    return QString::asprintf(formato, v.front()) + QStringLiteral(" / ") +
           QString::asprintf(formato, v[v.size() / 2]) + QStringLiteral(" / ") + QString::asprintf(formato, v.back());
}

// The rounds of the stations options on every engine asked for, and their
// figures.
inline int ComparaEstacoes(const TArgumentos &args, const TOpcoesEstacoes &opcoes, const TPovoaVariado &escritorio,
                           const std::function<void(TBanco &b, TResultado &r)> &mede)
{
    struct TArranjo
    {
        QString Nome;
        int Ociosas;
        bool Gravando, Carga;
        std::vector<TMedidaEstacoes> Medidas[2];
    };
    std::vector<TArranjo> arranjos;
    for (const bool carga : {false, true}) {
        if (carga && !opcoes.Carga)
            continue;
        arranjos.push_back({QStringLiteral("sozinha"), 0, false, carga, {}});
        if (opcoes.Ociosas > 0)
            arranjos.push_back({QStringLiteral("%1 estações conectadas, ociosas").arg(opcoes.Ociosas),
                                opcoes.Ociosas, false, carga, {}});
        if (opcoes.Gravando)
            arranjos.push_back({QStringLiteral("1 estação gravando cadastros"), 0, true, carga, {}});
    }
    try {
        for (int rodada = 1; rodada <= opcoes.Rodadas; ++rodada)
            for (TArranjo &a : arranjos)
                for (const TMotor motor : args.Motores) {
                    std::fprintf(stderr, "rodada %d: %s, %s%s\n", rodada, NomeMotor(motor),
                                 a.Nome.toUtf8().constData(), a.Carga ? ", com carga" : "");
                    a.Medidas[int(motor)].push_back(
                        MedeComEstacoes(motor, args, escritorio, mede, a.Ociosas, a.Gravando, a.Carga));
                }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return 1;
    }
    std::printf("empregados: %d; %d rodadas intercaladas; mínimo / mediana / máximo das rodadas\n",
                args.Empregados, opcoes.Rodadas);
    for (const TMotor motor : args.Motores) {
        bool carga = false;
        std::printf("%s, sem carga:\n", NomeMotor(motor));
        for (const TArranjo &a : arranjos) {
            if (a.Carga != carga) {
                carga = a.Carga;
                std::printf("%s, com um laço ocupado por núcleo (%ld):\n", NomeMotor(motor),
                            TCargaProcessadores::Nucleos());
            }
            std::vector<double> ms, comandos, razao, maior, mediana, gravacoes;
            for (const TMedidaEstacoes &m : a.Medidas[int(motor)]) {
                ms.push_back(m.MsPorEmpregado);
                comandos.push_back(m.ComandosPorEmpregado);
                razao.push_back(m.ExecucaoPorInsercoes);
                if (m.MaiorGravacao >= 0) {
                    maior.push_back(double(m.MaiorGravacao));
                    mediana.push_back(double(m.MedianaGravacao));
                    gravacoes.push_back(m.Gravacoes);
                }
            }
            std::printf("  %s: ms por empregado %s; comandos por empregado %s; execução/inserções %s\n",
                        a.Nome.toUtf8().constData(), MinMedMax(ms, "%.2f").toUtf8().constData(),
                        MinMedMax(comandos, "%.2f").toUtf8().constData(), MinMedMax(razao, "%.2f").toUtf8().constData());
            if (!maior.empty())
                std::printf("    a estação que grava: gravação mais longa %s ms, mediana %s ms, %s gravações\n",
                            MinMedMax(maior, "%.0f").toUtf8().constData(),
                            MinMedMax(mediana, "%.0f").toUtf8().constData(),
                            MinMedMax(gravacoes, "%.0f").toUtf8().constData());
        }
    }
    return 0;
}

} // namespace kvbench
