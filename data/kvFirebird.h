#pragma once
// Creating and dropping a database on a Firebird server (what the server's
// own tools do), through the server's client library loaded at run time.
// Failures raise EKelvaran; the password never appears in a message.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QVariant;

// Creates `caminho` on the server `host` with character set UTF8. When the
// server refuses, `textoServidor` (when given) receives its own text.
// `criado` runs once the database is there, while the attachment that made
// it is still open: what it marks there leaves no moment in which another
// workstation finds the new database with no one attached.
void CriaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha,
                       QString *textoServidor = nullptr, const std::function<void()> &criado = {});
// Drops the database (no error when it does not exist).
void ApagaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha);
// Cancels, from another thread, the statement running on a connection of
// the Qt driver (`handle`: its driver's handle), which then fails with the
// server's "operation was cancelled". False when it could not be asked.
bool CancelaComandoFirebird(const QVariant &handle);
// True when the server on `host` accepts a connection on its port.
bool ServidorFirebirdAtivo(const QString &host = QStringLiteral("127.0.0.1"), int porta = 3050);

// An attachment of its own to a database on a server, whose transactions
// never wait for a lock: a write that meets a row another transaction holds
// (another workstation's) gives way at once instead of waiting for it to
// end. A mark that one workstation holds while others are told
// (kvExecucaoMes) is made of it. Failures other than a lock met raise
// EKelvaran with the server's text.
class TConexaoSemEspera
{
public:
    // `banco` as the server names it ("host:path").
    TConexaoSemEspera(const QString &banco, const QString &usuario, const QString &senha);
    // The same on the attachment of a connection of the Qt driver
    // (`handle`: its driver's handle), in transactions of its own beside
    // the connection's: nothing to attach. `banco` names it in messages.
    // Raises EKelvaran when the handle is not the client library's.
    TConexaoSemEspera(const QVariant &handle, const QString &banco);
    // Rolls back what it holds and detaches (an attachment of its own): the
    // rows it held are free.
    ~TConexaoSemEspera();
    TConexaoSemEspera(const TConexaoSemEspera &) = delete;
    TConexaoSemEspera &operator=(const TConexaoSemEspera &) = delete;

    // Runs `sql` in a transaction of its own and commits it. False when it
    // met a row another transaction holds, or a key another one has just
    // written.
    bool ExecutaConfirmando(const QByteArray &sql);
    // Runs `sql` in the transaction this attachment keeps open until it
    // ends, so the rows it wrote stay held. False as above.
    bool ExecutaRetendo(const QByteArray &sql);
    // Commits the transaction kept open: what it wrote is written, and the
    // rows it held are free.
    void ConfirmaRetida();

private:
    struct TDados;
    std::unique_ptr<TDados> d;
};
