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

// Whether the tests can use the local Firebird server.
struct TServidorTestes
{
    // why they cannot, naming the cause; empty when they can
    QString motivo;
    // no server to use on this machine (its port closed, or no password at
    // hand), as on a machine where it is not installed; otherwise a server
    // that is there and refuses
    bool ausente = false;
};

// Asks the server each time: it may stop, or its password change, while the
// tests run. Its port must answer, and the server accept SYSDBA with the
// password the tests have (KV_FB_PASSWORD, else the package's file).
inline TServidorTestes ServidorTestes()
{
    if (!ServidorFirebirdAtivo())
        return {QStringLiteral("servidor Firebird local inacessível: a porta 3050 de 127.0.0.1 não responde"), true};
    const QString senha = senhaFirebird();
    if (senha.isEmpty())
        return {QStringLiteral("senha do SYSDBA ausente: KV_FB_PASSWORD vazia e /etc/firebird/3.0/SYSDBA.password "
                               "ilegível (rode os testes depois de \"source scripts/firebird.sh\")"),
                true};
    // a database that is not there, in a folder of this test: a server that
    // accepts the login says it is not there, one that refuses says why
    QTemporaryDir vazia;
    try {
        ApagaBancoFirebird(QStringLiteral("localhost"), vazia.path() + QStringLiteral("/nenhum.fdb"),
                           QStringLiteral("SYSDBA"), senha);
    } catch (const std::exception &e) {
        return {QStringLiteral("o servidor Firebird local recusou o SYSDBA com a senha de KV_FB_PASSWORD (%1)")
                    .arg(QString::fromUtf8(e.what()))};
    }
    return {};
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
                prvAusente = true;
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
    // Not available for want of a server on this machine (rather than a
    // server that refused).
    bool Ausente() const { return prvAusente; }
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
    bool prvAusente = false;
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
// when the server is there and refuses, or is unreachable in CI; it is
// skipped with a message on a machine with no server.
class TesteDoisMotores : public ::testing::TestWithParam<TMotor>
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        if (!banco->Disponivel()) {
            if (banco->Ausente() && !qEnvironmentVariableIsSet("CI"))
                GTEST_SKIP() << "Firebird: " << banco->Motivo().toStdString();
            FAIL() << "Firebird: " << banco->Motivo().toStdString();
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

// Ends a test that needs the server when the server cannot be used, naming
// the cause, before the test starts anything: it fails when the server is
// there and refuses, or in CI; it is skipped on a machine with no server.
#define KV_EXIGE_FIREBIRD()                                                                                            \
    do {                                                                                                               \
        if (const kvtest::TServidorTestes servidor_ = kvtest::ServidorTestes(); !servidor_.motivo.isEmpty()) {         \
            if (servidor_.ausente && !qEnvironmentVariableIsSet("CI"))                                                 \
                GTEST_SKIP() << servidor_.motivo.toStdString();                                                        \
            FAIL() << servidor_.motivo.toStdString();                                                                  \
        }                                                                                                              \
    } while (false)

#define KV_INSTANCIA_DOIS_MOTORES(suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Motores, suite, ::testing::Values(TMotor::SQLite, TMotor::Firebird),                  \
                             kvtest::nomeParametroMotor)
