#pragma once
// Creating and dropping a database on a Firebird server (what the server's
// own tools do), through the server's client library loaded at run time.
// Failures raise EKelvaran; the password never appears in a message.
#include <QString>

class QVariant;

// Creates `caminho` on the server `host` with character set UTF8. When the
// server refuses, `textoServidor` (when given) receives its own text.
void CriaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha,
                       QString *textoServidor = nullptr);
// Drops the database (no error when it does not exist).
void ApagaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha);
// Cancels, from another thread, the statement running on a connection of
// the Qt driver (`handle`: its driver's handle), which then fails with the
// server's "operation was cancelled". False when it could not be asked.
bool CancelaComandoFirebird(const QVariant &handle);
// True when the server on `host` accepts a connection on its port.
bool ServidorFirebirdAtivo(const QString &host = QStringLiteral("127.0.0.1"), int porta = 3050);
