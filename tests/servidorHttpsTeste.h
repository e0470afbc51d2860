#pragma once
#include "tests/testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace kvtest {

// A local HTTPS server for the download tests: openssl's s_server in its web
// mode, with a certificate made for this run (the tests trust it through
// DefineCertificadosConfiaveis). It answers "/download/<name>" with the file
// download/<name> of its folder, which holds the whole HTTP response, so a
// test decides the announced length. Each file served is logged as
// "FILE:<path>" on its output, which is how the tests count requests.
class ServidorHttps
{
public:
    ServidorHttps()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty()) {
            prvErro = "openssl não encontrado (pacote openssl)";
            return;
        }
        QDir().mkpath(pasta.filePath("download"));
        QProcess req;
        req.setWorkingDirectory(pasta.path());
        req.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-keyout", "chave.pem", "-out", "cert.pem", "-days", "2", "-subj", "/CN=localhost",
                            "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
        if (!req.waitForFinished(30000) || req.exitCode() != 0) {
            prvErro = "certificado não gerado: " + req.readAllStandardError().toStdString();
            return;
        }
        // line-buffered output, so each request shows up at once
        const QString stdbuf = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
        QStringList args{"s_server", "-accept", "0", "-cert", "cert.pem", "-key", "chave.pem", "-HTTP"};
        srv.setWorkingDirectory(pasta.path());
        srv.setProcessChannelMode(QProcess::MergedChannels);
        if (!stdbuf.isEmpty())
            srv.start(stdbuf, QStringList{"-oL", openssl} + args);
        else
            srv.start(openssl, args);
        const QRegularExpression aceita(QStringLiteral("ACCEPT .*:(\\d+)"));
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 15000) {
            srv.waitForReadyRead(200);
            saida += srv.readAll();
            const auto m = aceita.match(QString::fromLatin1(saida));
            if (m.hasMatch()) {
                prvPorta = m.captured(1);
                return;
            }
        }
        prvErro = "s_server não iniciou: " + saida.toStdString();
    }
    ~ServidorHttps()
    {
        if (srv.state() != QProcess::NotRunning) {
            srv.kill();
            srv.waitForFinished(5000);
        }
    }
    bool ok() const { return !prvPorta.isEmpty(); }
    const std::string &erro() const { return prvErro; }
    QString site() const { return QStringLiteral("localhost:") + prvPorta; }
    QString certificado() const { return pasta.filePath("cert.pem"); }

    // Publishes a body; `anunciado` < 0 announces its real length.
    void publica(const QString &nome, const QByteArray &corpo, qint64 anunciado = -1)
    {
        QByteArray r = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                       QByteArray::number(anunciado < 0 ? corpo.size() : anunciado) + "\r\n\r\n" + corpo;
        gravaArquivo(pasta.filePath("download/" + nome), r);
    }
    void publicaResposta(const QString &nome, const QByteArray &resposta)
    {
        gravaArquivo(pasta.filePath("download/" + nome), resposta);
    }
    // Files served since the last call.
    QStringList pedidos(int esperaMs = 300)
    {
        srv.waitForReadyRead(esperaMs);
        saida += srv.readAll();
        QStringList r;
        for (const QByteArray &l : saida.split('\n'))
            if (l.startsWith("FILE:"))
                r << QString::fromLatin1(l.mid(5).trimmed());
        saida.clear();
        return r;
    }

private:
    QTemporaryDir pasta;
    QProcess srv;
    QByteArray saida;
    QString prvPorta;
    std::string prvErro;
};

} // namespace kvtest
