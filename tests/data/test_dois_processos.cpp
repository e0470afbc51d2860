// Two copies of the program saving at once on one database, as two
// workstations do: two processes insert employers through the register
// dataset (next key taken inside the saving transaction), on one SQLite file
// and on one Firebird database. Both finish, no save waits for the other
// copy's whole run, no busy error, no key stored twice.
//
// The test program runs itself twice as the writers (the disabled test
// below, chosen by filter), with the database named in the environment.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/testsupport.h"

#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>

using kvtest::TesteDoisMotores;

namespace {

constexpr int LINHAS_POR_PROCESSO = 2000;
// The longest one save may wait while the other copy is merely saving, as a
// share of its writer's whole run (both in the writer's own clock): a save
// that waited for the other copy's run would wait about half of it, one that
// waited for a few saves of the other copy waits a small part (up to a tenth
// in our runs, quiet or loaded: a loaded machine or server stretches the
// saves and the run alike).
constexpr qint64 PARTES_DA_EXECUCAO = 4;

// The writer: inserts its rows one save at a time and prints the longest
// save and its whole run, in ms of its own; a failure ends the process with
// its message.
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
    kvtest::RelogioSemFila execucao;
    try {
        if (motor == QLatin1String("SQLite"))
            m.Conecta(QStringLiteral("PARADOX"), banco);
        else
            m.Conecta(QStringLiteral("INTRBASE"), banco, QStringLiteral("localhost"), kvtest::senhaFirebird());
        TEditBuffer &e = *m.qryEmpregador;
        e.AbreFiltro(QStringLiteral("A.Codigo = ?"), {-1});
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
    std::unique_ptr<QProcess> processos[2];
    for (int id = 0; id < 2; ++id) {
        auto &p = processos[id];
        p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_ESCRITOR_MOTOR"), QString::fromLatin1(kvtest::nomeMotor(motor())));
        env.insert(QStringLiteral("KV_ESCRITOR_BANCO"), caminho);
        env.insert(QStringLiteral("KV_ESCRITOR_ID"), QString::number(id + 1));
        env.insert(QStringLiteral("KV_ESCRITOR_LINHAS"), QString::number(LINHAS_POR_PROCESSO));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=EscritorDoisProcessos.DISABLED_Escreve"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    for (auto &p : processos) {
        ASSERT_TRUE(p->waitForFinished(600000));
        const QString saida = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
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
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), 2.0 * LINHAS_POR_PROCESSO);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(distinct Codigo) from Empregdr"), 2.0 * LINHAS_POR_PROCESSO);
    EXPECT_EQ(dm().ComandoSelectDbl("select max(Codigo) from Empregdr"), 2.0 * LINHAS_POR_PROCESSO);
    for (int id = 1; id <= 2; ++id)
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr where Nome like ?",
                                        {QStringLiteral("Estação %1 %").arg(id)}),
                  double(LINHAS_POR_PROCESSO));
}

KV_INSTANCIA_DOIS_MOTORES(DoisProcessos);

} // namespace
