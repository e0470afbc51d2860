#pragma once
// E-mail of documents: the accounts kept in "emails.ini" (never a password)
// and one SMTP sending with the documents as attachments. No widget here:
// the document centre gathers the input and shows the steps.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One account of "emails.ini". `TLS` is one of "NoTLS", "ExplicitTLS",
// "ImplicitTLS", "RequireTLS"; `Autenticacao` "S" or "N".
struct TContaEmail
{
    QString Alias, ServidorSMTP, Email, Porta;
    QString Autenticacao = QStringLiteral("S");
    QString TLS = QStringLiteral("ExplicitTLS");
};

// The accounts in the order of [Emails]; a missing file reads as none.
QList<TContaEmail> LeContasEmail(const QString &arquivo);
// One account's section, with the read defaults for what it lacks.
TContaEmail LeContaEmail(const QString &arquivo, const QString &alias);
// Rewrites [Emails] with the accounts in order and each account's section;
// sections of accounts no longer listed stay. Raises EKelvaran when the
// file cannot be written.
void GravaContasEmail(const QString &arquivo, const QList<TContaEmail> &contas);

enum class TPrioridadeEmail { Alta, Normal, Baixa };

struct TMensagemEmail
{
    QString NomeRemetente; // shown beside the account's address
    QString Para, Copia;   // lists of addresses (separated by "," or ";")
    QString Assunto, Texto;
    TPrioridadeEmail Prioridade = TPrioridadeEmail::Normal;
    QStringList Anexos; // file names inside the documents folder
};

// True when sending through the account puts the password on a connection
// that is never encrypted (an authenticating "NoTLS" account): the screen
// asks the user before such a sending.
bool SenhaSemCriptografia(const TContaEmail &conta);

// Stops a sending from another thread: Interrompe wakes the sending out of
// any wait on the network, and it ends at once with "Envio interrompido.".
// Shared by the thread that sends and the screen that may stop it.
class TInterrupcaoEnvio
{
public:
    TInterrupcaoEnvio();
    ~TInterrupcaoEnvio();
    void Interrompe();
    bool Interrompido() const;

private:
    friend class TEsperaEnvio;
    struct TDados;
    std::unique_ptr<TDados> d;
};

// Sends the message through the account's server; `status` gets each step
// ("Anexando documentos: " + name, "Estabelecendo conexão...", ...). The
// attachments are checked first: one outside `pastaDocumentos`, or missing,
// stops the sending with its name. The server's certificate and host name
// are checked; an authenticating "ExplicitTLS" account requires TLS as
// "RequireTLS" does. Raises EKelvaran with the Portuguese reason on failure;
// the password never appears in a message or in `status`.
// `interrupcao`, when given, can stop the sending from another thread.
void EnviaEmail(const TContaEmail &conta, const QString &senha, const TMensagemEmail &mensagem,
                const QString &pastaDocumentos, const std::function<void(const QString &)> &status = {},
                TInterrupcaoEnvio *interrupcao = nullptr);
