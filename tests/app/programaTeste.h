#pragma once
// The program itself in a process of its own, on a temporary program folder,
// driven by the helper kv_encerramento (tests/inicio) to a state of its own:
// what the tests of its ends share.
#include "data/kvFirebird.h"
#include "data/udmKelvaran.h"
#include "tests/data/kvBancoTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

namespace kvtest
{

// The helper, beside the test programs.
inline QString ajudantePrograma()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kv_encerramento");
}

// A program folder of the helper, on either engine.
class TPrograma
{
public:
    TPrograma(TMotor motor, const QString &pasta) : prvMotor(motor), prvPasta(pasta)
    {
        QDir().mkpath(prvPasta);
        if (motor == TMotor::Firebird) {
            // the server runs as its own user: a folder it can write, beside
            // the program's (which no other user may write: the start would
            // name it)
            QDir().mkpath(prvPasta + QStringLiteral("/Servidor"));
            QFile::setPermissions(prvPasta, QFileDevice::Permissions(0x7755));
            QFile::setPermissions(prvPasta + QStringLiteral("/Servidor"), QFileDevice::Permissions(0x7777));
            prvServidor = {QStringLiteral("localhost:") + prvPasta + QStringLiteral("/Servidor/kelvaran.fdb"),
                           kvtest::senhaFirebird()};
        }
    }
    ~TPrograma()
    {
        if (prvMotor == TMotor::Firebird) {
            try {
                ApagaBancoFirebird(QStringLiteral("localhost"), prvPasta + QStringLiteral("/Servidor/kelvaran.fdb"),
                                   QStringLiteral("SYSDBA"), kvtest::senhaFirebird());
            } catch (...) {
            }
        }
    }
    const QString &Pasta() const { return prvPasta; }

    // The helper's `modo` on this folder; its output.
    QString Executa(const QString &modo, const QStringList &argumentos = {}) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(ajudantePrograma(), QStringList{modo, prvPasta} + argumentos + prvServidor);
        EXPECT_TRUE(p.waitForFinished(600000)) << modo.toStdString();
        const QString saida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        return saida;
    }
    void Prepara(int empregados) const { Executa(QStringLiteral("prepara"), {QString::number(empregados)}); }
    // The rows, one line each, led by the employee number and a tab.
    QStringList Conteudo() const
    {
        QStringList r = Executa(QStringLiteral("conteudo")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        r.removeIf([](const QString &l) { return !l.contains(QLatin1Char('\t')) && !l.startsWith("INTEGRIDADE"); });
        return r;
    }

    // The employees whose documents a run left to make.
    QList<int> Pendentes() const
    {
        QList<int> r;
        for (const QString &l : Executa(QStringLiteral("conteudo")).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("PENDENTE ")))
                r << l.mid(9).toInt();
        return r;
    }
    // The employees whose general payslip `tipo` ("Salario", "Decimo") is in
    // the documents folder.
    QList<int> ComContracheque(const QString &tipo) const
    {
        QList<int> r;
        // (its matrícula and the name "Empregado N" follow the document's name)
        const QString marca = QStringLiteral("_ContrachequeGeral_") + tipo + QLatin1Char('_');
        // (PDF or HTML, as the screen's options say)
        const QDir pasta(prvPasta + QStringLiteral("/Work"));
        for (const QFileInfo &a : pasta.entryInfoList({QStringLiteral("*.pdf"), QStringLiteral("*.html")})) {
            const QString empregado = a.completeBaseName().section(marca, 1);
            if (a.fileName().contains(marca) && empregado.section(QLatin1Char('_'), 1).startsWith(QLatin1String("Empregado")))
                r << empregado.section(QLatin1Char('_'), 0, 0).toInt();
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    struct TFim
    {
        QProcess::ExitStatus status = QProcess::CrashExit;
        int codigo = -1;
        QString saida;
    };
    // The program driven to `estado`; once there, `sinal`. 0: it ends by
    // itself (a "-completo" state). Nobody is at its screen: an error it
    // meets ends it, with code 1 and the message on its output. A program
    // still running after `limite` ms is killed.
    TFim Encerra(const QString &estado, int sinal, int limite = 600000) const
    {
        TFim r;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("KV_SEM_OPERADOR"), QStringLiteral("1"));
        p.setProcessEnvironment(ambiente);
        p.start(ajudantePrograma(), {QStringLiteral("executa"), prvPasta, estado});
        if (!p.waitForStarted(60000))
            return r;
        if (sinal) {
            while (!r.saida.contains(QLatin1String("PRONTO\n")) && p.state() == QProcess::Running &&
                   (p.bytesAvailable() || p.waitForReadyRead(300000)))
                r.saida += QString::fromUtf8(p.readAll());
            if (!r.saida.contains(QLatin1String("PRONTO\n"))) {
                p.kill();
                p.waitForFinished(60000);
                r.saida += QString::fromUtf8(p.readAll());
                ADD_FAILURE() << estado.toStdString() << " não chegou ao estado:\n" << r.saida.toStdString();
                return r;
            }
            // (a program that ended meanwhile has no process left: pid 0
            // would signal the whole group, this test program among them)
            if (const qint64 processo = p.processId(); processo > 0)
                ::kill(pid_t(processo), sinal);
        }
        if (!p.waitForFinished(limite)) {
            ADD_FAILURE() << estado.toStdString() << ": o programa não terminou em " << limite / 1000 << " s";
            p.kill();
            p.waitForFinished(60000);
        }
        r.saida += QString::fromUtf8(p.readAll());
        r.status = p.exitStatus();
        r.codigo = p.exitCode();
        return r;
    }

private:
    TMotor prvMotor;
    QString prvPasta;
    QStringList prvServidor;
};

} // namespace kvtest
