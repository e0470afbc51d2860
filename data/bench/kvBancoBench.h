#pragma once
// What the benchmarks that compare the two engines share: a data module on a
// fresh database of either engine (a SQLite file in a temporary program
// folder, or a database created on the local Firebird server that
// scripts/firebird.sh starts, dropped at the end), the engines a command-line
// argument names, and the side-by-side report of both engines' times.
// Header only: the benchmarks are programs, not part of the libraries.
#include "data/kvFirebird.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace kvbench {

inline const char *NomeMotor(TMotor m)
{
    return m == TMotor::SQLite ? "SQLite" : "Firebird";
}

// "sqlite", "firebird" or "ambos" (both engines); false for another word.
inline bool MotoresDoArgumento(const QString &arg, std::vector<TMotor> &motores)
{
    const QString a = arg.toLower();
    if (a == QLatin1String("sqlite"))
        motores = {TMotor::SQLite};
    else if (a == QLatin1String("firebird"))
        motores = {TMotor::Firebird};
    else if (a == QLatin1String("ambos"))
        motores = {TMotor::SQLite, TMotor::Firebird};
    else
        return false;
    return true;
}

// The SYSDBA password of the local server: KV_FB_PASSWORD (scripts/firebird.sh
// exports it) or the server's own password file.
inline QString SenhaServidorLocal()
{
    const QString s = qEnvironmentVariable("KV_FB_PASSWORD");
    if (!s.isEmpty())
        return s;
    QFile f(QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("ISC_PASSWORD="))
                return QString::fromUtf8(l.mid(13)).remove(QLatin1Char('"')).trimmed();
    return QString();
}

// A data module connected to a new, empty database with every table.
class TBancoBench
{
public:
    explicit TBancoBench(TMotor motor) : prvMotor(motor)
    {
        DefinePastaPrograma(prvPasta.path());
        DefineArquivoIni();
        CriaPastas();
        LeConfiguracoes();
        if (motor == TMotor::Firebird) {
            prvSenha = SenhaServidorLocal();
            if (!ServidorFirebirdAtivo() || prvSenha.isEmpty())
                throw EKelvaran(QStringLiteral("Servidor Firebird local inacessível (porta 3050) ou senha ausente: "
                                               "rode \"source scripts/firebird.sh\" antes."));
            // the server runs as its own user: it needs a folder it can write
            QFile::setPermissions(prvPastaFb.path(), QFileDevice::Permissions(0x7777));
            prvCaminho = prvPastaFb.path() + QStringLiteral("/bench.fdb");
            CriaBancoFirebird(QStringLiteral("localhost"), prvCaminho, QStringLiteral("SYSDBA"), prvSenha);
            dm.Conecta(QStringLiteral("INTRBASE"), prvCaminho, QStringLiteral("localhost"), prvSenha);
        } else {
            dm.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
        }
        dm.EstruturaBaseDados();
    }
    ~TBancoBench()
    {
        dm.Desconecta();
        if (!prvCaminho.isEmpty()) {
            try {
                ApagaBancoFirebird(QStringLiteral("localhost"), prvCaminho, QStringLiteral("SYSDBA"), prvSenha);
            } catch (...) {
            }
        }
    }
    TBancoBench(const TBancoBench &) = delete;
    TBancoBench &operator=(const TBancoBench &) = delete;

    TMotor Motor() const { return prvMotor; }
    QString Pasta() const { return prvPasta.path(); }
    // Where another workstation finds the database: the table folder, or
    // the database's path on the local server.
    QString Caminho() const { return prvMotor == TMotor::Firebird ? prvCaminho : glbPastaBaseDados; }
    // Connects another module (another workstation) to the same database.
    void Conecta(TfdmKelvaran &outro) const
    {
        if (prvMotor == TMotor::Firebird)
            outro.Conecta(QStringLiteral("INTRBASE"), prvCaminho, QStringLiteral("localhost"), prvSenha);
        else
            outro.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
    }

private:
    QTemporaryDir prvPasta, prvPastaFb;
    TMotor prvMotor;
    QString prvSenha, prvCaminho;

public:
    TfdmKelvaran dm;
};

// One measured line of a benchmark: a name and a time in seconds per engine
// (negative: not measured).
struct TMedida
{
    QString Nome;
    double Segundos[2] = {-1, -1};
};

// The measures side by side, one column per engine run, and, when both ran,
// Firebird's time over SQLite's.
inline void ImprimeLadoALado(const std::vector<TMedida> &medidas, const std::vector<TMotor> &motores)
{
    qsizetype largura = 0;
    for (const TMedida &m : medidas)
        largura = std::max(largura, m.Nome.size());
    // padded by the characters shown, not by the bytes
    auto coluna = [](const QString &t, int n) { return t.rightJustified(n); };
    QString linha = QString(largura, QLatin1Char(' '));
    for (const TMotor m : motores)
        linha += coluna(QString::fromLatin1(NomeMotor(m)), 13);
    if (motores.size() == 2)
        linha += coluna(QStringLiteral("razão Firebird/SQLite"), 24);
    std::printf("%s\n", linha.toUtf8().constData());
    for (const TMedida &m : medidas) {
        linha = m.Nome.leftJustified(largura);
        for (const TMotor motor : motores) {
            const double s = m.Segundos[int(motor)];
            linha += coluna(s < 0 ? QStringLiteral("-") : QString::asprintf("%.3f s", s), 13);
        }
        if (motores.size() == 2 && m.Segundos[0] > 0 && m.Segundos[1] >= 0)
            linha += coluna(QString::asprintf("%.2f", m.Segundos[1] / m.Segundos[0]), 24);
        std::printf("%s\n", linha.toUtf8().constData());
    }
}

} // namespace kvbench
