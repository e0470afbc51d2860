// Workstations beside collective salary runs on one database: a station
// saving a financial movement of the day the runs write their vacation
// differences on, every 20 ms, and several runs at once. Every run finishes
// with all its employees, every save is stored, and (on a server) no save
// waits long on the runs.
//
// The test program runs itself as the workstations (the disabled test
// below, chosen by filter), with the database and the work named in the
// environment.
#include "tests/data/tabelasOficiaisTeste.h"

#include "payroll/bench/kvPovoaVariado.h"

#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoSalario.h"
#include "registry/uMovimentosFinanceiros.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QDate FIM_MES(2025, 3, 31);
const QString DESCRICAO_ESTACAO = QStringLiteral("Estação de teste");

int variavel(const char *nome)
{
    return qEnvironmentVariableIntValue(nome);
}

// One workstation, its times in ms of its own. KV_ESTACAO_PAPEL "salario":
// the month of the employees 1 to KV_ESTACAO_EMPREGADOS, in batches of at
// most KV_ESTACAO_LOTE_MS ms; prints how many it processed, its longest
// wait for the next employee reported after the first, and its length.
// "movimentos": a movement of KV_ESTACAO_DATA every KV_ESTACAO_INTERVALO ms,
// each in a save of its own, until the file KV_ESTACAO_PARAR appears; prints
// "PRONTA" after its first save, and at the end how many it stored and the
// longest save.
TEST(EstacaoServidor, DISABLED_Trabalha)
{
    const QString papel = qEnvironmentVariable("KV_ESTACAO_PAPEL");
    const QString banco = qEnvironmentVariable("KV_ESTACAO_BANCO");
    ASSERT_FALSE(banco.isEmpty());
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    LeConfiguracoes();
    // the station types into a month the run processes: what its saves tell
    // (the month to process again) is shown to no one here
    DefineAvisoRegistros({});
    TfdmKelvaran m;
    try {
        if (qEnvironmentVariable("KV_ESTACAO_MOTOR") == QLatin1String("SQLite"))
            m.Conecta(QStringLiteral("PARADOX"), banco);
        else
            m.Conecta(QStringLiteral("INTRBASE"), banco, QStringLiteral("localhost"), kvtest::senhaFirebird());
        if (papel == QLatin1String("salario")) {
            QStringList matriculas;
            for (int i = 1; i <= variavel("KV_ESTACAO_EMPREGADOS"); ++i)
                matriculas << QString::number(i);
            if (variavel("KV_ESTACAO_LOTE_MS") > 0)
                DuracaoMaximaLoteMs() = variavel("KV_ESTACAO_LOTE_MS");
            // The wait for the first employee is the run's reading of its
            // month, which waits on no other transaction (readers never wait
            // for writers on the server): the waits counted come after it.
            kvtest::RelogioSemFila relogio, execucao;
            qint64 maior = 0;
            bool primeiro = true;
            const int processados =
                ProcessaSalarios(m, "2025", "3", TOpcoesSalario(), matriculas, [&](const TCalculoSalario &, bool) {
                    if (!primeiro)
                        maior = std::max(maior, relogio.decorrido());
                    primeiro = false;
                    relogio.reinicia();
                    return true;
                });
            std::printf("PROCESSADOS=%d MAIOR=%lld DURACAO=%lld\n", processados, static_cast<long long>(maior),
                        static_cast<long long>(execucao.decorrido()));
        } else {
            const QString parar = qEnvironmentVariable("KV_ESTACAO_PARAR");
            TMovimento mov;
            mov.Data = QDate::fromString(qEnvironmentVariable("KV_ESTACAO_DATA"), Qt::ISODate);
            mov.Matricula = 1;
            mov.Valor = 1;
            mov.Categoria = QStringLiteral("C");
            mov.Descricao = DESCRICAO_ESTACAO;
            int gravados = 0;
            qint64 maior = 0;
            while (!QFile::exists(parar) && gravados < 20000) {
                kvtest::RelogioSemFila relogio;
                m.EmTransacao([&] { InsereMovimento(m, mov); }, true);
                maior = std::max(maior, relogio.decorrido());
                if (++gravados == 1) {
                    std::printf("PRONTA\n");
                    std::fflush(stdout);
                }
                QThread::msleep(ulong(variavel("KV_ESTACAO_INTERVALO")));
            }
            std::printf("GRAVADOS=%d MAIOR=%lld\n", gravados, static_cast<long long>(maior));
        }
    } catch (const EBancoDados &e) {
        FAIL() << e.Mensagem().toStdString() << " | " << e.TextoMotor().toStdString();
    } catch (const EKelvaran &e) {
        FAIL() << e.Mensagem().toStdString();
    }
    std::fflush(stdout);
}

class EstacoesServidor : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        kvtest::TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
        dm().EstruturaBaseDados();
        kvtest::importaInicio(dm());
    }

    // The office of `n` employees, and the day the month's vacation
    // differences are most often written on.
    QDate Povoa(const kvbench::TPovoaVariado &escritorio)
    {
        escritorio.Povoa(dm());
        return escritorio.DiaMaisAcertos();
    }

    std::unique_ptr<QProcess> Inicia(const QMap<QString, QString> &variaveis)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESTACAO_MOTOR"), QString::fromLatin1(kvtest::nomeMotor(motor())));
        env.insert(QStringLiteral("KV_ESTACAO_BANCO"),
                   motor() == TMotor::SQLite ? glbPastaBaseDados : banco->CaminhoFirebird());
        for (auto it = variaveis.cbegin(); it != variaveis.cend(); ++it)
            env.insert(it.key(), it.value());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EstacaoServidor.DISABLED_Trabalha"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
        return p;
    }

    // What a finished station printed after `chave` ("PROCESSADOS=").
    static QString Resultado(QProcess &p, const QString &chave)
    {
        EXPECT_TRUE(p.waitForFinished(900000));
        const QString saida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        const qsizetype i = saida.indexOf(chave);
        EXPECT_GE(i, 0) << saida.toStdString();
        return i < 0 ? QString() : saida.mid(i).section(QLatin1Char('\n'), 0, 0);
    }

    // What the stations measured, in ms of their own.
    struct TTempos {
        qint64 Gravacao = 0; // the longest save of the saving station
        struct TExecucao {
            qint64 Espera = 0;  // the longest wait for the next employee reported
            qint64 Duracao = 0; // the whole run
        };
        std::vector<TExecucao> Execucoes;
    };

    // `execucoes` runs of the whole month at once, in batches of at most
    // `loteMs`, beside a station saving a movement of `dia` every
    // `intervalo` ms.
    TTempos Executa(const kvbench::TPovoaVariado &escritorio, const QDate &dia, int execucoes, int intervalo,
                    int loteMs)
    {
        TTempos tempos;
        QTemporaryDir pasta;
        const QString parar = pasta.filePath(QStringLiteral("parar"));
        auto estacao = Inicia({{"KV_ESTACAO_PAPEL", "movimentos"},
                               {"KV_ESTACAO_DATA", dia.toString(Qt::ISODate)},
                               {"KV_ESTACAO_INTERVALO", QString::number(intervalo)},
                               {"KV_ESTACAO_PARAR", parar}});
        // the runs start once the station works
        QByteArray inicio;
        while (!inicio.contains("PRONTA") && estacao->state() != QProcess::NotRunning &&
               estacao->waitForReadyRead(60000))
            inicio += estacao->readAll();
        EXPECT_TRUE(inicio.contains("PRONTA")) << inicio.toStdString();
        std::vector<std::unique_ptr<QProcess>> processos;
        for (int e = 0; e < execucoes; ++e)
            processos.push_back(Inicia({{"KV_ESTACAO_PAPEL", "salario"},
                                        {"KV_ESTACAO_EMPREGADOS", QString::number(escritorio.Empregados())},
                                        {"KV_ESTACAO_LOTE_MS", QString::number(loteMs)}}));
        int admitidos = 0;
        for (int m = 1; m <= escritorio.Empregados(); ++m)
            if (escritorio.Admissao(m) <= FIM_MES)
                ++admitidos;
        qint64 maiorEspera = 0, menorDuracao = 0;
        for (const auto &p : processos) {
            const QStringList r = Resultado(*p, QStringLiteral("PROCESSADOS=")).split(QLatin1Char(' '));
            EXPECT_EQ(r.value(0), QStringLiteral("PROCESSADOS=%1").arg(admitidos));
            const TTempos::TExecucao e{r.value(1).section(QLatin1Char('='), 1).toLongLong(),
                                       r.value(2).section(QLatin1Char('='), 1).toLongLong()};
            tempos.Execucoes.push_back(e);
            maiorEspera = std::max(maiorEspera, e.Espera);
            menorDuracao = tempos.Execucoes.size() == 1 ? e.Duracao : std::min(menorDuracao, e.Duracao);
        }
        kvtest::gravaArquivo(parar, "fim");
        const QStringList gravacao = Resultado(*estacao, QStringLiteral("GRAVADOS=")).split(QLatin1Char(' '));
        EXPECT_EQ(gravacao.size(), 2);
        const int gravados = gravacao.value(0).section(QLatin1Char('='), 1).toInt();
        tempos.Gravacao = gravacao.value(1).section(QLatin1Char('='), 1).toLongLong();
        // every save is stored, and some came between the runs' writes of
        // their differences on that day (their numbers lie among the runs')
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Data = ? and Descricao = ?",
                                        {dia, DESCRICAO_ESTACAO}),
                  double(gravados));
        EXPECT_GT(dm().ComandoSelectDbl(
                      "select count(*) from Reg_Finc e where e.Data = ? and e.Descricao = ? "
                      "and e.Numero > (select min(Numero) from Reg_Finc a where a.Data = e.Data and a.Descricao like ?) "
                      "and e.Numero < (select max(Numero) from Reg_Finc a where a.Data = e.Data and a.Descricao like ?)",
                      {dia, DESCRICAO_ESTACAO, QStringLiteral("%Acerto reajuste salarial%"),
                       QStringLiteral("%Acerto reajuste salarial%")}),
                  0.0);
        std::printf("%s: %d execuções, a mais curta em %lld ms, a maior espera por um empregado %lld ms; %d "
                    "gravações da outra estação, a mais longa %lld ms\n",
                    kvtest::nomeMotor(motor()), execucoes, static_cast<long long>(menorDuracao),
                    static_cast<long long>(maiorEspera), gravados, static_cast<long long>(tempos.Gravacao));
        return tempos;
    }
};

// A run and a station saving a movement of the run's day every 20 ms: the
// run never stops because the station saved, and every save is stored.
TEST_P(EstacoesServidor, ExecucaoEEstacaoGravandoNoMesmoDia)
{
    const kvbench::TPovoaVariado escritorio(300, FIM_MES);
    const QDate dia = Povoa(escritorio);
    ASSERT_TRUE(dia.isValid());
    Executa(escritorio, dia, 1, 20, 20);
}

KV_INSTANCIA_DOIS_MOTORES(EstacoesServidor);

// Three workstations running the same month at once, beside a station
// saving now and then, on a server (several writers of one SQLite file take
// turns by batch: test_salario_duas_estacoes.cpp). The runs write their
// vacation differences on the same days: none waits on another's day
// numbers, so every run finishes with all its employees, and neither a run
// nor a save of the station waits for a whole run. Waiting for one, a run
// would wait half of its own length or more, and a save as long as a run;
// waiting for the batches in the way, each waits a small part of a run (a
// fifth or less). Both are judged against the runs' length, measured with
// the same clock: a loaded machine and a loaded server stretch the batches
// and the runs alike. Two transactions waiting on each other's rows are
// parted only by the server's deadlock check, which looks only after a wait
// has lasted 10 s, whatever the load: a wait it ended lasts those 10 s or
// more, however fast the machine, so the check needs no guess of its speed.
constexpr qint64 VERIFICACAO_IMPASSE_MS = 10000;

class TresEstacoesServidor : public EstacoesServidor
{
};

TEST_P(TresEstacoesServidor, TresExecucoesNaoPrendemOutraEstacao)
{
    // enough employees for runs of many batches, so that one batch in the
    // way stays a small part of a run
    const kvbench::TPovoaVariado escritorio(1500, FIM_MES);
    const QDate dia = Povoa(escritorio);
    ASSERT_TRUE(dia.isValid());
    const TTempos t = Executa(escritorio, dia, 3, 50, DuracaoMaximaLoteMs());
    ASSERT_EQ(t.Execucoes.size(), 3u);
    qint64 menorDuracao = t.Execucoes.front().Duracao;
    for (const TTempos::TExecucao &e : t.Execucoes) {
        EXPECT_LT(e.Espera, e.Duracao / 3) << "a execução esperou por outra inteira";
        EXPECT_LT(e.Espera, VERIFICACAO_IMPASSE_MS) << "a execução esperou pela verificação de impasses";
        menorDuracao = std::min(menorDuracao, e.Duracao);
    }
    EXPECT_LT(t.Gravacao, menorDuracao / 3) << "a gravação esperou por uma execução inteira";
    EXPECT_LT(t.Gravacao, VERIFICACAO_IMPASSE_MS) << "a gravação esperou pela verificação de impasses";
}

INSTANTIATE_TEST_SUITE_P(Servidor, TresEstacoesServidor, ::testing::Values(TMotor::Firebird),
                         kvtest::nomeParametroMotor);

} // namespace
