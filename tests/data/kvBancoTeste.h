#pragma once
// A data module on a fresh database of either engine, for the tests of every
// folder that writes: SQLite in a temporary program folder, or a database
// created for the test on the local Firebird server (dropped afterwards).
// Header-only so other test programs can include it.
#include "data/kvFirebird.h"
#include "data/udmKelvaran.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

inline QString senhaFirebird()
{
    QString s = qEnvironmentVariable("KV_FB_PASSWORD");
    if (!s.isEmpty())
        return s;
    QFile f(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("ISC_PASSWORD="))
                return QString::fromUtf8(l.mid(13)).remove('"').trimmed();
    return QString();
}

inline const char *nomeMotor(TMotor m)
{
    return m == TMotor::SQLite ? "SQLite" : "Firebird";
}

class BancoTeste
{
public:
    explicit BancoTeste(TMotor motor) : prvMotor(motor)
    {
        CriaPastas();
        TfPadraoDataModule::DefineAvisoFalhaConexao([](const QString &, const QString &) {});
        if (motor == TMotor::Firebird) {
            prvSenha = senhaFirebird();
            if (!ServidorFirebirdAtivo() || prvSenha.isEmpty()) {
                prvMotivo = QStringLiteral("servidor Firebird local inacessível (porta 3050) ou senha ausente");
                return;
            }
            // the server runs as its own user: it needs a folder it can write
            QFile::setPermissions(prvPastaFb.path(), QFileDevice::Permissions(0x7777));
            prvCaminho = prvPastaFb.path() + QStringLiteral("/kelvaran.fdb");
            try {
                CriaBancoFirebird(QStringLiteral("localhost"), prvCaminho, QStringLiteral("SYSDBA"), prvSenha);
            } catch (const std::exception &e) {
                prvMotivo = QString::fromUtf8(e.what());
                prvCaminho.clear();
                return;
            }
        }
        prvDm = std::make_unique<TfdmKelvaran>();
        Conecta(*prvDm);
    }
    ~BancoTeste()
    {
        prvDm.reset();
        if (!prvCaminho.isEmpty()) {
            try {
                ApagaBancoFirebird(QStringLiteral("localhost"), prvCaminho, QStringLiteral("SYSDBA"), prvSenha);
            } catch (...) {
            }
        }
        TfPadraoDataModule::DefineAvisoFalhaConexao({});
    }
    bool Disponivel() const { return prvDm != nullptr; }
    const QString &Motivo() const { return prvMotivo; }
    TMotor Motor() const { return prvMotor; }
    TfdmKelvaran &dm() { return *prvDm; }
    const QString &CaminhoFirebird() const { return prvCaminho; }
    const QString &Senha() const { return prvSenha; }
    // Connects another module (another workstation) to the same database.
    void Conecta(TfdmKelvaran &m) const
    {
        if (prvMotor == TMotor::SQLite)
            m.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
        else
            m.Conecta(QStringLiteral("INTRBASE"), prvCaminho, QStringLiteral("localhost"), prvSenha);
    }

private:
    PastaProgramaTemporaria prvPasta;
    QTemporaryDir prvPastaFb;
    TMotor prvMotor;
    QString prvSenha, prvCaminho, prvMotivo;
    std::unique_ptr<TfdmKelvaran> prvDm;
};

// A read that fails, planted on either engine: the column taken out of the
// table, so every select naming it fails, as a table older than the column
// lacks it.
inline void RetiraColuna(TfdmKelvaran &dm, const QString &tabela, const QString &coluna)
{
    dm.Executa(dm.Motor() == TMotor::SQLite ? QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabela, coluna)
                                            : QStringLiteral("ALTER TABLE %1 DROP %2").arg(tabela, coluna));
}

// Base of the tests that run on both engines: a test needing the server fails
// when it is unreachable in CI, and is skipped with a message elsewhere.
class TesteDoisMotores : public ::testing::TestWithParam<TMotor>
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        if (!banco->Disponivel()) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "Firebird: " << banco->Motivo().toStdString();
            GTEST_SKIP() << "Firebird: " << banco->Motivo().toStdString();
        }
    }
    void TearDown() override { banco.reset(); }
    TfdmKelvaran &dm() { return banco->dm(); }
    TMotor motor() const { return GetParam(); }
    std::unique_ptr<BancoTeste> banco;
};

inline std::string nomeParametroMotor(const ::testing::TestParamInfo<TMotor> &info)
{
    return nomeMotor(info.param);
}

} // namespace kvtest

#define KV_INSTANCIA_DOIS_MOTORES(suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Motores, suite, ::testing::Values(TMotor::SQLite, TMotor::Firebird),                  \
                             kvtest::nomeParametroMotor)
