// Two workstations run the collective salary of their own employer on one
// SQLite file at the same time: the writers take turns between batches, so
// each one's batches come between the other's, both finish, no busy error,
// every employee stored.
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
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int EMPREGADOS_POR_EMPREGADOR = 3000;

// One workstation: the month of its employer's employees. With
// KV_ESTACAO_ORDEM set it says "PRONTO" once connected, starts when a line
// comes on its input, and appends its employer's digit to that file for
// each employee reported (after the commit of its batch). Prints the run's length and the longest time
// between two reported batches.
TEST(EstacaoSalario, DISABLED_Processa)
{
    const QString banco = qEnvironmentVariable("KV_ESTACAO_BANCO");
    const int empregador = qEnvironmentVariableIntValue("KV_ESTACAO_EMPREGADOR");
    ASSERT_FALSE(banco.isEmpty());
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    LeConfiguracoes();
    if (const int espera = qEnvironmentVariableIntValue("KV_ESTACAO_ESPERA_MS"); espera > 0)
        DefineEsperaBancoOcupado(espera);
    const QByteArray arquivoOrdem = QFile::encodeName(qEnvironmentVariable("KV_ESTACAO_ORDEM"));
    int ordem = -1;
    TfdmKelvaran m;
    QElapsedTimer execucao, entreLotes;
    qint64 maiorIntervalo = 0;
    int processados = 0;
    try {
        m.Conecta(QStringLiteral("PARADOX"), banco);
        QStringList matriculas;
        TConsultaBanco q = m.Executa("select Matricula from Empregad where Codigo = ? order by Matricula", {empregador});
        while (q.next())
            matriculas << q.value(0).toString();
        q.finish();
        if (!arquivoOrdem.isEmpty()) {
            // each mark written at once at the file's end, beside the other workstation's
            ordem = ::open(arquivoOrdem.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_GE(ordem, 0);
            std::printf("PRONTO\n");
            std::fflush(stdout);
            char linha[8];
            ASSERT_NE(std::fgets(linha, sizeof linha, stdin), nullptr);
        }
        const QByteArray marca = QByteArray::number(empregador);
        execucao.start();
        entreLotes.start();
        processados = ProcessaSalarios(m, "2025", "3", TOpcoesSalario(), matriculas, [&](const TCalculoSalario &, bool) {
            maiorIntervalo = std::max(maiorIntervalo, entreLotes.restart());
            if (ordem >= 0) {
                EXPECT_EQ(::write(ordem, marca.constData(), 1), 1);
            }
            return true;
        });
    } catch (const EBancoDados &e) {
        FAIL() << e.Mensagem().toStdString() << " | " << e.TextoMotor().toStdString();
    } catch (const EKelvaran &e) {
        FAIL() << e.Mensagem().toStdString();
    }
    if (ordem >= 0)
        ::close(ordem);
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

    QTemporaryDir pastaOrdem;
    const QString arquivoOrdem = pastaOrdem.filePath(QStringLiteral("ordem"));
    std::unique_ptr<QProcess> estacoes[2];
    for (int codigo = 1; codigo <= 2; ++codigo) {
        auto &p = estacoes[codigo - 1];
        p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESTACAO_BANCO"), glbPastaBaseDados);
        env.insert(QStringLiteral("KV_ESTACAO_EMPREGADOR"), QString::number(codigo));
        env.insert(QStringLiteral("KV_ESTACAO_ORDEM"), arquivoOrdem);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EstacaoSalario.DISABLED_Processa"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    // both start their runs together, whatever their start-up took
    for (auto &p : estacoes) {
        QByteArray saida;
        while (!saida.contains("PRONTO") && p->state() != QProcess::NotRunning)
            if (p->waitForReadyRead(60000))
                saida += p->readAll();
        ASSERT_TRUE(saida.contains("PRONTO")) << saida.toStdString() << p->readAll().toStdString();
    }
    for (auto &p : estacoes) {
        p->write("\n");
        ASSERT_TRUE(p->waitForBytesWritten(60000));
    }
    for (auto &p : estacoes) {
        ASSERT_TRUE(p->waitForFinished(600000));
        const QString saida = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
        const int i = saida.indexOf(QLatin1String("PROCESSADOS="));
        ASSERT_GE(i, 0) << saida.toStdString();
        EXPECT_EQ(saida.mid(i).section(QLatin1Char(' '), 0, 0).section('=', 1).toInt(), EMPREGADOS_POR_EMPREGADOR);
        std::printf("%s\n", qPrintable(saida.mid(i).section(QLatin1Char('\n'), 0, 0)));
    }

    // The order in which the employees were reported: a writer that kept
    // the turn while the other waited shows as a long stretch of its
    // employees. Taking turns, each stretch is one batch; until one of them
    // finishes (the last stretch), neither runs more than two full batches
    // in a row.
    QFile f(arquivoOrdem);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ordem = f.readAll();
    EXPECT_EQ(ordem.count('1'), EMPREGADOS_POR_EMPREGADOR);
    EXPECT_EQ(ordem.count('2'), EMPREGADOS_POR_EMPREGADOR);
    QList<qsizetype> trechos;
    QStringList texto;
    for (qsizetype i = 0; i < ordem.size();) {
        qsizetype j = i;
        while (j < ordem.size() && ordem[j] == ordem[i])
            ++j;
        trechos << j - i;
        texto << QString::number(j - i);
        i = j;
    }
    ASSERT_GE(trechos.size(), 2) << texto.join(' ').toStdString();
    trechos.removeLast();
    EXPECT_LE(*std::max_element(trechos.cbegin(), trechos.cend()), 2 * TLimitesLote().Itens)
        << "trechos de cada estação, na ordem: " << texto.join(' ').toStdString();

    for (int codigo = 1; codigo <= 2; ++codigo)
        EXPECT_EQ(dm.ComandoSelectDbl("select count(*) from Pagm_Sal p join Empregad e on e.Matricula = p.Matricula "
                                        "where e.Codigo = ? and p.Ano = 2025 and p.Mes = 3",
                                        {codigo}),
                  double(EMPREGADOS_POR_EMPREGADOR));
    EXPECT_EQ(dm.ComandoSelectDbl("select count(*) from GPS where Ano_Ref = 2025 and Mes_Ref = 3"),
              2.0 * EMPREGADOS_POR_EMPREGADOR);
}

} // namespace
