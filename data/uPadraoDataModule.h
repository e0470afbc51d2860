#pragma once
// Base of the central data module: the connection properties of the database
// and the alias built from them. An alias lives only in the running process
// (the session's alias list); the data module connects through it.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TfPadraoDataModule : public QObject
{
    Q_OBJECT
public:
    explicit TfPadraoDataModule(QObject *parent = nullptr);
    ~TfPadraoDataModule() override;

    const QString &IPServer() const { return prvIPServer; }
    const QString &ServerName() const { return prvServerName; }
    const QString &AliasName() const { return prvAliasName; }
    const QString &AliasType() const { return prvAliasType; }
    const QString &PrivateDir() const { return prvPrivateDir; }
    const QString &NetFileDir() const { return prvNetFileDir; }
    void SetIPServer(const QString &v) { prvIPServer = v; }
    void SetServerName(const QString &v) { prvServerName = v; }
    void SetAliasName(const QString &v) { prvAliasName = v; }
    void SetAliasType(const QString &v) { prvAliasType = v.toUpper(); }
    void SetPrivateDir(const QString &v) { prvPrivateDir = v; }
    void SetNetFileDir(const QString &v) { prvNetFileDir = v; }
    // Password of the server user (alias type "INTRBASE"); never logged or shown.
    void SetPassword(const QString &v) { prvPassword = v; }

    // Empties ServerName, AliasName and AliasType.
    virtual void DataModuleCreate();
    // Registers or updates the alias AliasName from the properties.
    virtual void CreateAlias();

    // The session: private and network control folders and its aliases.
    static QString SessionPrivateDir();
    static QString SessionNetFileDir();
    static bool IsAlias(const QString &nome);
    // Parameters of an alias ("PATH=...", "SERVER NAME=host:path", ...).
    static QStringList AliasParams(const QString &nome);
    static QString AliasDriver(const QString &nome);

    // Shown when the database cannot be opened; the program then ends. The
    // default shows the message in a message box and asks the application to
    // quit once its message loop runs; tests replace it.
    using TAvisoFalhaConexao = std::function<void(const QString &mensagem, const QString &detalhe)>;
    static void DefineAvisoFalhaConexao(TAvisoFalhaConexao aviso);
    static void AvisaFalhaConexao(const QString &detalhe);

protected:
    const QString &Password() const { return prvPassword; }

private:
    QString prvIPServer, prvServerName, prvAliasName, prvAliasType, prvPrivateDir, prvNetFileDir, prvPassword;
};

// "Erro na conexão com o banco de dados.\nA aplicação será finalizada!"
QString MensagemErroConexao();
