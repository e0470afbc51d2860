#include "uPadraoDataModule.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct TAlias
{
    QString driver;
    QStringList params;
};

struct TSessao
{
    QMutex trava;
    bool ativa = true;
    QString pastaPrivada;
    QString pastaRede;
    QHash<QString, TAlias> aliases; // by upper-cased name
};

TSessao &sessao()
{
    static TSessao s;
    return s;
}

void avisoPadrao(const QString &mensagem, const QString &detalhe)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox caixa(QMessageBox::Critical, NomePrograma(), mensagem, QMessageBox::Ok);
        if (!detalhe.isEmpty()) {
            // the Portuguese sentence in sight, the engine's text below it
            caixa.setInformativeText(detalhe.section(QStringLiteral("\n\n"), 0, 0));
            caixa.setDetailedText(detalhe);
        }
        caixa.exec();
    }
    // the request takes effect once the message loop runs
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

TfPadraoDataModule::TAvisoFalhaConexao &avisoFalha()
{
    static TfPadraoDataModule::TAvisoFalhaConexao a = avisoPadrao;
    return a;
}
} // namespace

QString MensagemErroConexao()
{
    return QStringLiteral("Erro na conexão com o banco de dados.\nA aplicação será finalizada!");
}

TfPadraoDataModule::TfPadraoDataModule(QObject *parent) : QObject(parent) {}

TfPadraoDataModule::~TfPadraoDataModule() = default;

void TfPadraoDataModule::DataModuleCreate()
{
    prvServerName.clear();
    prvAliasName.clear();
    prvAliasType.clear();
}

void TfPadraoDataModule::CreateAlias()
{
    prvServerName = RemoveBarra(prvServerName);
    prvNetFileDir = RemoveBarra(prvNetFileDir);
    prvPrivateDir = RemoveBarra(prvPrivateDir);
    prvAliasType = prvAliasType.toUpper();

    QStringList params;
    if (prvPrivateDir.isEmpty() || !QDir(prvPrivateDir).exists())
        prvPrivateDir = PastaTemporaria();

    if (prvAliasType == QLatin1String("PARADOX")) {
        params << QStringLiteral("Type=STANDARD") << QStringLiteral("DEFAULT DRIVER=PARADOX")
               << QStringLiteral("ENABLE BCD=TRUE") << QStringLiteral("PATH=") + prvServerName
               << QStringLiteral("LOCAL SHARE=TRUE");
    }
    if (prvAliasType == QLatin1String("INTRBASE")) {
        params << QStringLiteral("BATCH COUNT=200") << QStringLiteral("BLOB SIZE=32")
               << QStringLiteral("BLOBS TO CACHE=64") << QStringLiteral("ENABLE BCD=FALSE")
               << QStringLiteral("ENABLE SCHEMA CACHE=FALSE") << QStringLiteral("LANGDRIVER=")
               << QStringLiteral("MAX ROWS=-1") << QStringLiteral("OPEN MODE=READ/WRITE")
               << QStringLiteral("SCHEMA CACHE DIR=") << QStringLiteral("SCHEMA CACHE SIZE=8")
               << QStringLiteral("SCHEMA CACHE TIME=-1")
               << QStringLiteral("SERVER NAME=") + prvIPServer + ':' + prvServerName
               << QStringLiteral("SQLPASSTHRU=SHARED AUTOCOMMIT") << QStringLiteral("SQLQRYMODE=SERVER")
               << QStringLiteral("USER NAME=SYSDBA") << QStringLiteral("PASSWORD=") + prvPassword
               << QStringLiteral("DLL32=SQLINT32.DLL") << QStringLiteral("DRIVER FLAGS=")
               << QStringLiteral("TRACE MODE=0") << QStringLiteral("TYPE=INTRBASE") << QStringLiteral("VERSION=4.0");
    }

    TSessao &s = sessao();
    QMutexLocker trava(&s.trava);
    // the session is switched off, given its private folder and switched on
    s.ativa = false;
    s.pastaPrivada = prvPrivateDir;
    s.ativa = true;
    if (!prvNetFileDir.isEmpty())
        s.pastaRede = prvNetFileDir;
    const QString chave = prvAliasName.toUpper();
    auto it = s.aliases.find(chave);
    if (it != s.aliases.end())
        it->params = params;
    else
        s.aliases.insert(chave, TAlias{prvAliasType == QLatin1String("INTRBASE") ? QStringLiteral("INTRBASE")
                                                                                 : QStringLiteral("PARADOX"),
                                       params});
}

QString TfPadraoDataModule::SessionPrivateDir()
{
    QMutexLocker trava(&sessao().trava);
    return sessao().pastaPrivada;
}

QString TfPadraoDataModule::SessionNetFileDir()
{
    QMutexLocker trava(&sessao().trava);
    return sessao().pastaRede;
}

bool TfPadraoDataModule::IsAlias(const QString &nome)
{
    QMutexLocker trava(&sessao().trava);
    return sessao().aliases.contains(nome.toUpper());
}

QStringList TfPadraoDataModule::AliasParams(const QString &nome)
{
    QMutexLocker trava(&sessao().trava);
    return sessao().aliases.value(nome.toUpper()).params;
}

QString TfPadraoDataModule::AliasDriver(const QString &nome)
{
    QMutexLocker trava(&sessao().trava);
    return sessao().aliases.value(nome.toUpper()).driver;
}

void TfPadraoDataModule::DefineAvisoFalhaConexao(TAvisoFalhaConexao aviso)
{
    avisoFalha() = aviso ? std::move(aviso) : TAvisoFalhaConexao(avisoPadrao);
}

void TfPadraoDataModule::AvisaFalhaConexao(const QString &detalhe)
{
    avisoFalha()(MensagemErroConexao(), detalhe);
}
