// Copies of the program saving at once on one database, as workstations do:
// three processes insert employers back to back through the register
// dataset (the code chosen by the program inside the saving transaction), on
// one SQLite file and on one Firebird database. They start saving together,
// however long each took to start (a loaded machine), and their saves
// interleave; all finish, no save gives up ("Registro duplicado!" for a code
// the program chose) and none waits for another copy's run, no code is
// stored twice or skipped.
//
// The test program runs itself as the writers (the disabled test below,
// chosen by filter), with the database named in the environment.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/testsupport.h"

#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

using kvtest::TesteDoisMotores;

namespace {

constexpr int LINHAS_POR_PROCESSO = 2000;
constexpr int PROCESSOS = 3;
// The longest one save may wait while the other copy is merely saving, as a
// share of its writer's whole run (both in the writer's own clock): a save
// that waited for the other copy's run would wait about half of it, one that
// waited for a few saves of the other copy waits a small part (up to a tenth
// in our runs, quiet or loaded: a loaded machine or server stretches the
// saves and the run alike).
constexpr qint64 PARTES_DA_EXECUCAO = 4;

// The writer: connects, prints "PRONTO", waits for the file
// KV_ESCRITOR_INICIO, then inserts its rows one save at a time and prints the
// longest save and its whole run, in ms of its own; a failure ends the
// process with its message.
TEST(EscritorDoisProcessos, DISABLED_Escreve)
{
    const QString motor = qEnvironmentVariable("KV_ESCRITOR_MOTOR");
    const QString banco = qEnvironmentVariable("KV_ESCRITOR_BANCO");
    const int id = qEnvironmentVariableIntValue("KV_ESCRITOR_ID");
    const int linhas = qEnvironmentVariableIntValue("KV_ESCRITOR_LINHAS");
    ASSERT_FALSE(banco.isEmpty());
    kvtest::PastaProgramaTemporaria pasta;
    CriaPastas();
    TfdmKelvaran m;
    qint64 maior = 0;
    try {
        if (motor == QLatin1String("SQLite"))
            m.Conecta(QStringLiteral("PARADOX"), banco);
        else
            m.Conecta(QStringLiteral("INTRBASE"), banco, QStringLiteral("localhost"), kvtest::senhaFirebird());
        TEditBuffer &e = *m.qryEmpregador;
        e.AbreFiltro(QStringLiteral("A.Codigo = ?"), {-1});
        std::printf("PRONTO\n");
        std::fflush(stdout);
        while (!QFile::exists(qEnvironmentVariable("KV_ESCRITOR_INICIO")))
            QThread::msleep(5);
    } catch (const EKelvaran &e) {
        FAIL() << e.Mensagem().toStdString();
    }
    kvtest::RelogioSemFila execucao;
    try {
        TEditBuffer &e = *m.qryEmpregador;
        for (int i = 0; i < linhas; ++i) {
            e.Append();
            e.SetFieldValue(QStringLiteral("Nome"), QStringLiteral("Estação %1 registro %2").arg(id).arg(i));
            e.Post();
            kvtest::RelogioSemFila t;
            e.ApplyUpdates();
            maior = std::max(maior, t.decorrido());
        }
    } catch (const EBancoDados &e) {
        FAIL() << e.Mensagem().toStdString() << " | " << e.TextoMotor().toStdString();
    } catch (const EKelvaran &e) {
        FAIL() << e.Mensagem().toStdString();
    }
    std::printf("MAIOR_ESPERA=%lld DURACAO=%lld\n", static_cast<long long>(maior),
                static_cast<long long>(execucao.decorrido()));
    std::fflush(stdout);
}

class DoisProcessos : public TesteDoisMotores
{
};

TEST_P(DoisProcessos, GravamAoMesmoTempoSemEsperaLongaNemChaveRepetida)
{
    kvtest::criaTabelasAtuais(dm());
    const QString caminho = motor() == TMotor::SQLite ? glbPastaBaseDados : banco->CaminhoFirebird();
    QTemporaryDir controle;
    const QString inicio = controle.filePath(QStringLiteral("inicio"));
    std::unique_ptr<QProcess> processos[PROCESSOS];
    for (int id = 0; id < PROCESSOS; ++id) {
        auto &p = processos[id];
        p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESCRITOR_MOTOR"), QString::fromLatin1(kvtest::nomeMotor(motor())));
        env.insert(QStringLiteral("KV_ESCRITOR_BANCO"), caminho);
        env.insert(QStringLiteral("KV_ESCRITOR_ID"), QString::number(id + 1));
        env.insert(QStringLiteral("KV_ESCRITOR_LINHAS"), QString::number(LINHAS_POR_PROCESSO));
        env.insert(QStringLiteral("KV_ESCRITOR_INICIO"), inicio);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EscritorDoisProcessos.DISABLED_Escreve"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    // all save from the same moment, however slow their start
    QByteArray saidas[PROCESSOS];
    for (int id = 0; id < PROCESSOS; ++id) {
        QProcess &p = *processos[id];
        while (!saidas[id].contains("PRONTO") && p.state() != QProcess::NotRunning && p.waitForReadyRead(120000))
            saidas[id] += p.readAll();
        ASSERT_TRUE(saidas[id].contains("PRONTO")) << saidas[id].toStdString();
    }
    kvtest::gravaArquivo(inicio, "já");
    for (int id = 0; id < PROCESSOS; ++id) {
        QProcess &p = *processos[id];
        ASSERT_TRUE(p.waitForFinished(900000));
        const QString saida = QString::fromUtf8(saidas[id] + p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        const int i = saida.indexOf(QLatin1String("MAIOR_ESPERA="));
        ASSERT_GE(i, 0) << saida.toStdString();
        const QStringList campos = saida.mid(i).section(QLatin1Char('\n'), 0, 0).trimmed().split(QLatin1Char(' '));
        ASSERT_EQ(campos.size(), 2) << saida.toStdString();
        const qint64 maior = campos[0].section(QLatin1Char('='), 1).toLongLong();
        const qint64 duracao = campos[1].section(QLatin1Char('='), 1).toLongLong();
        EXPECT_LT(maior, duracao / PARTES_DA_EXECUCAO) << "uma gravação esperou pela outra cópia";
        std::printf("%s: a save waited at most %lld ms in a run of %lld ms\n", kvtest::nomeMotor(motor()),
                    static_cast<long long>(maior), static_cast<long long>(duracao));
    }
    const double total = double(PROCESSOS) * LINHAS_POR_PROCESSO;
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), total);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(distinct Codigo) from Empregdr"), total);
    EXPECT_EQ(dm().ComandoSelectDbl("select max(Codigo) from Empregdr"), total);
    // the copies saved at the same time: many of the others' codes lie
    // among each one's (a copy that saved alone would hold one block)
    QList<int> copias;
    TConsultaBanco q = dm().Executa("select Nome from Empregdr order by Codigo");
    while (q.next())
        copias << q.value(0).toString().section(QLatin1Char(' '), 1, 1).toInt();
    for (int id = 1; id <= PROCESSOS; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(copias.count(id), LINHAS_POR_PROCESSO);
        const qsizetype entreOsSeus = copias.lastIndexOf(id) - copias.indexOf(id) + 1 - LINHAS_POR_PROCESSO;
        EXPECT_GE(entreOsSeus, LINHAS_POR_PROCESSO / 10) << "a cópia gravou quase sozinha";
    }
}

KV_INSTANCIA_DOIS_MOTORES(DoisProcessos);

} // namespace
