#pragma once
// A local HTTPS server for the download tests: openssl's s_server in its web
// mode on a free loopback port, with a certificate made for this run (the
// tests trust it through DefineCertificadosConfiaveis). It answers
// "/download/<name>" with the file download/<name> of its folder, which holds
// the whole HTTP response.
#include "tests/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

namespace kvtest {

class ServidorHttpsLocal
{
public:
    ServidorHttpsLocal()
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
        srv.setWorkingDirectory(pasta.path());
        srv.setProcessChannelMode(QProcess::MergedChannels);
        srv.start(openssl, {"s_server", "-accept", "0", "-cert", "cert.pem", "-key", "chave.pem", "-HTTP"});
        const QRegularExpression aceita(QStringLiteral("ACCEPT .*:(\\d+)"));
        QElapsedTimer relogio;
        relogio.start();
        QByteArray saida;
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
    ~ServidorHttpsLocal()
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
    void publica(const QString &nome, const QByteArray &corpo)
    {
        gravaArquivo(pasta.filePath("download/" + nome),
                     "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(corpo.size())
                         + "\r\n\r\n" + corpo);
    }

private:
    QTemporaryDir pasta;
    QProcess srv;
    QString prvPorta;
    std::string prvErro;
};

} // namespace kvtest
