// Two workstations run the collective salary of their own employer on one
// SQLite file at the same time, each run lasting longer than the busy wait
// (shortened here to a few batches): the writers take turns between
// batches, so both finish, no busy error, every employee stored.
//
// The test program runs itself twice as the workstations (the disabled test
// below, chosen by filter), with the database named in the environment.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoSalario.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int EMPREGADOS_POR_EMPREGADOR = 3000;
// The busy wait of both workstations: longer than any batch of the other
// one, shorter than each run, so that a writer that kept the turn for its
// whole run would make the other one give up. A batch's reading and commit
// have no time limit, and a loaded machine stretches them: the wait is this
// many times the longest batch measured on the machine as loaded now (each
// run holds about seven times that: its own batches and the other's).
constexpr int LOTES_NA_ESPERA = 3;

// The longest wall-clock time (what a waiting workstation counts) one batch
// of employer 1's month takes on this machine as loaded now, over the first
// few full batches (TLimitesLote::Itens employees each), on a copy of the
// database.
qint64 MaiorLote(const QString &pastaBanco)
{
    QTemporaryDir copia;
    EXPECT_TRUE(QFile::copy(pastaBanco + QLatin1String(NOME_BANCO_SQLITE),
                            copia.filePath(QLatin1String(NOME_BANCO_SQLITE))));
    QStringList matriculas;
    for (int i = 1; i <= 3 * TLimitesLote().Itens; ++i)
        matriculas << QString::number(i);
    TfdmKelvaran m;
    m.Conecta(QStringLiteral("PARADOX"), copia.path() + QLatin1Char('/'));
    QElapsedTimer relogio;
    relogio.start();
    qint64 maior = 0;
    EXPECT_EQ(ProcessaSalarios(m, "2025", "3", TOpcoesSalario(), matriculas,
                               [&](const TCalculoSalario &, bool) {
                                   maior = std::max(maior, relogio.restart());
                                   return true;
                               }),
              int(matriculas.size()));
    return maior;
}

// One workstation: the month of its employer's employees; prints the run's
// length and the longest time between two reported batches.
TEST(EstacaoSalario, DISABLED_Processa)
{
    const QString banco = qEnvironmentVariable("KV_ESTACAO_BANCO");
    const int empregador = qEnvironmentVariableIntValue("KV_ESTACAO_EMPREGADOR");
    ASSERT_FALSE(banco.isEmpty());
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    LeConfiguracoes();
    const int espera = qEnvironmentVariableIntValue("KV_ESTACAO_ESPERA_MS");
    ASSERT_GT(espera, 0);
    DefineEsperaBancoOcupado(espera);
    TfdmKelvaran m;
    QElapsedTimer execucao, entreLotes;
    qint64 maiorIntervalo = 0;
    int processados = 0;
    try {
        m.Conecta(QStringLiteral("PARADOX"), banco);
        QStringList matriculas;
        QSqlQuery q = m.Executa("select Matricula from Empregad where Codigo = ? order by Matricula", {empregador});
        while (q.next())
            matriculas << q.value(0).toString();
        q.finish();
        execucao.start();
        entreLotes.start();
        processados = ProcessaSalarios(m, "2025", "3", TOpcoesSalario(), matriculas, [&](const TCalculoSalario &, bool) {
            maiorIntervalo = std::max(maiorIntervalo, entreLotes.restart());
            return true;
        });
    } catch (const EBancoDados &e) {
        FAIL() << e.Mensagem().toStdString() << " | " << e.TextoMotor().toStdString();
    } catch (const EKelvaran &e) {
        FAIL() << e.Mensagem().toStdString();
    }
    std::printf("PROCESSADOS=%d DURACAO=%lld MAIOR_INTERVALO=%lld\n", processados,
                static_cast<long long>(execucao.elapsed()), static_cast<long long>(maiorIntervalo));
    std::fflush(stdout);
}

// the turns are those of writers on one SQLite file: Firebird has its own
TEST(SalarioDuasEstacoes, DuasExecucoesColetivasTerminamComTodosGravados)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    TfdmKelvaran &dm = banco.dm();
    dm.EstruturaBaseDados();
    kvtest::importaInicio(dm);
    dm.EmTransacao([&] {
        for (int codigo = 1; codigo <= 2; ++codigo) {
            kvtest::Empregador(dm, codigo, "SP");
            for (int i = 1; i <= EMPREGADOS_POR_EMPREGADOR; ++i) {
                const int matricula = (codigo - 1) * EMPREGADOS_POR_EMPREGADOR + i;
                kvtest::Insere(dm, "Empregad",
                               {{"Matricula", matricula}, {"Codigo", codigo}, {"Nome", QStringLiteral("E %1").arg(matricula)},
                                {"Dt_Admissao", QDate(2020, 1, 1)}, {"Dt_FGTS", QDate(2020, 1, 1)},
                                {"Salario", 1500.0 + matricula}, {"Carga_Horaria_Semanal", 44}});
            }
        }
    });

    const qint64 espera = LOTES_NA_ESPERA * MaiorLote(glbPastaBaseDados);
    std::printf("espera do banco ocupado: %lld ms\n", static_cast<long long>(espera));

    std::unique_ptr<QProcess> estacoes[2];
    for (int codigo = 1; codigo <= 2; ++codigo) {
        auto &p = estacoes[codigo - 1];
        p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESTACAO_BANCO"), glbPastaBaseDados);
        env.insert(QStringLiteral("KV_ESTACAO_EMPREGADOR"), QString::number(codigo));
        env.insert(QStringLiteral("KV_ESTACAO_ESPERA_MS"), QString::number(espera));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EstacaoSalario.DISABLED_Processa"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    for (auto &p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(600000));
        const QString saida = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        const int i = saida.indexOf(QLatin1String("PROCESSADOS="));
        ASSERT_GE(i, 0) << saida.toStdString();
        const QStringList campos = saida.mid(i).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        ASSERT_EQ(campos.size(), 3);
        EXPECT_EQ(campos[0].section('=', 1).toInt(), EMPREGADOS_POR_EMPREGADOR);
        // the premise: each run outlasted the busy wait
        EXPECT_GT(campos[1].section('=', 1).toLongLong(), espera) << saida.toStdString();
        std::printf("%s\n", qPrintable(saida.mid(i).section(QLatin1Char('\n'), 0, 0)));
    }
    for (int codigo = 1; codigo <= 2; ++codigo)
        EXPECT_EQ(dm.ComandoSelectDbl("select count(*) from Pagm_Sal p join Empregad e on e.Matricula = p.Matricula "
                                        "where e.Codigo = ? and p.Ano = 2025 and p.Mes = 3",
                                        {codigo}),
                  double(EMPREGADOS_POR_EMPREGADOR));
    EXPECT_EQ(dm.ComandoSelectDbl("select count(*) from GPS where Ano_Ref = 2025 and Mes_Ref = 3"),
              2.0 * EMPREGADOS_POR_EMPREGADOR);
}

} // namespace
