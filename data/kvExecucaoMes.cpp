#include "data/kvExecucaoMes.h"

#include "data/kvArquivoTrava.h"
#include "data/kvFirebird.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The server's table of the runs held: one row per run, written (never
// committed) by the attachment of the copy that runs it.
const char *const TABELA_SERVIDOR = "KV_EXECUCAO";
} // namespace

TExecucaoMes::TExecucaoMes(TfdmKelvaran &dm, TTipo tipo, int ano, int mes)
    : prvDm(dm), prvTipo(tipo), prvAno(qBound(0, ano, 9999)), prvMes(tipo == DecimoTerceiro ? 0 : qBound(0, mes, 12))
{
}

TExecucaoMes::TExecucaoMes(TfdmKelvaran &dm, TTipo tipo, int matricula, const QString &nome)
    : prvDm(dm), prvTipo(tipo), prvAno(qMax(0, matricula)), prvMes(0), prvNome(nome.trimmed())
{
}

TExecucaoMes::~TExecucaoMes()
{
    if (prvArquivo >= 0)
        ::close(prvArquivo);
}

QString TExecucaoMes::ArquivoTrava(const QString &arquivoBanco)
{
    return arquivoBanco + QStringLiteral("-execucao");
}

QString TExecucaoMes::Descricao() const
{
    const QString empregado = prvNome.isEmpty() ? QStringLiteral("do empregado de matrícula %1").arg(prvAno)
                                                : QStringLiteral("de %1 (matrícula %2)").arg(prvNome, QString::number(prvAno));
    switch (prvTipo) {
    case DecimoTerceiro:
        return QStringLiteral("o décimo terceiro salário de %1").arg(prvAno);
    case Ferias:
        return QStringLiteral("as férias ") + empregado;
    case Rescisao:
        return QStringLiteral("a rescisão ") + empregado;
    default:
        return QStringLiteral("os salários de %1/%2").arg(prvMes, 2, 10, QLatin1Char('0')).arg(prvAno);
    }
}

QString TExecucaoMes::MensagemOcupada() const
{
    const QString depois = prvTipo == DecimoTerceiro ? QStringLiteral("processe o décimo terceiro novamente")
                           : PorEmpregado()          ? QStringLiteral("processe novamente")
                                                     : QStringLiteral("processe o mês novamente");
    return QStringLiteral("Outra estação de trabalho está processando %1 neste momento. Aguarde o fim desse "
                          "processamento e %2.")
        .arg(Descricao(), depois);
}

void TExecucaoMes::Falha(const QString &causa) const
{
    throw EKelvaran(QStringLiteral("Não foi possível verificar se outra estação de trabalho está processando %1: "
                                   "%2\n\nNada foi processado.")
                        .arg(Descricao(), causa));
}

bool TExecucaoMes::Obtem()
{
    return prvDm.Motor() == TMotor::SQLite ? ObtemNoArquivo() : ObtemNoServidor();
}

bool TExecucaoMes::ObtemNoArquivo()
{
    const QString nome = ArquivoTrava(prvDm.ArquivoBancoDados());
    const QString nativo = QDir::toNativeSeparators(nome);
    const QString pasta = QDir::toNativeSeparators(QFileInfo(nome).absolutePath());
    if (prvArquivo < 0) {
        const TArquivoTrava trava = AbreArquivoTrava(nome, false);
        if (trava.Recusado())
            Falha(trava.Recusa(nome, QStringLiteral("processe novamente")));
        prvArquivo = trava.Descritor;
        if (prvArquivo < 0) {
            const int erro = trava.Erro;
            switch (erro) {
            case EACCES:
            case EPERM: {
                // (the owner only for the message: nothing is done by the name)
                struct stat st = {};
                if (::lstat(QFile::encodeName(nome).constData(), &st) != 0)
                    Falha(QStringLiteral("este usuário não tem permissão para criar o arquivo de controle %1 na "
                                         "pasta da base de dados. Peça ao administrador do computador que dê "
                                         "permissão de gravação na pasta %2 a todos os usuários da base de dados e "
                                         "processe novamente.")
                              .arg(nativo, pasta));
                if (st.st_uid == ::geteuid())
                    Falha(QStringLiteral("o arquivo de controle %1 está somente para leitura. Peça ao "
                                         "administrador do computador que dê permissão de gravação nesse arquivo a "
                                         "todos os usuários da base de dados e processe novamente.")
                              .arg(nativo));
                Falha(QStringLiteral("este usuário não tem permissão para gravar o arquivo de controle %1, "
                                     "criado por outro usuário. Peça ao administrador do computador que dê "
                                     "permissão de gravação nesse arquivo a todos os usuários da base de dados e "
                                     "processe novamente.")
                          .arg(nativo));
            }
            case EROFS:
                Falha(QStringLiteral("a pasta da base de dados, %1, está num disco somente para leitura.").arg(pasta));
            case ENOSPC:
            case EDQUOT:
                Falha(QStringLiteral("o disco da pasta da base de dados, %1, está cheio. Libere espaço nesse disco "
                                     "e processe novamente.")
                          .arg(pasta));
            default:
                Falha(QStringLiteral("o arquivo de controle %1 não pôde ser aberto (%2).")
                          .arg(nativo, QString::fromLocal8Bit(std::strerror(erro))));
            }
        }
    }
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    // one byte a month of each kind; an employee's runs past all of them
    f.l_start = PorEmpregado() ? off_t((qint64(prvTipo) << 32) + prvAno)
                               : off_t((qint64(prvTipo) * 10000 + prvAno) * 13 + prvMes);
    f.l_len = 1;
    // open-file-description locks: another run of this same process is seen too
    if (fcntl(prvArquivo, F_OFD_SETLK, &f) == 0)
        return true;
    const int erro = errno;
    if (erro == EAGAIN || erro == EACCES)
        return false;
    if (erro == ENOLCK || erro == EINVAL || erro == EOPNOTSUPP)
        Falha(QStringLiteral("o sistema de arquivos da pasta da base de dados, %1, não aceita travas de arquivos. "
                             "Guarde a base de dados numa pasta de um disco deste computador, ou use um servidor "
                             "Firebird para várias estações.")
                  .arg(pasta));
    Falha(QStringLiteral("o arquivo de controle %1 não pôde ser travado (%2).")
              .arg(nativo, QString::fromLocal8Bit(std::strerror(erro))));
}

bool TExecucaoMes::ObtemNoServidor()
{
    const QByteArray onde = QStringLiteral("TIPO = %1 AND ANO = %2 AND MES = %3")
                                .arg(int(prvTipo))
                                .arg(prvAno)
                                .arg(prvMes)
                                .toLatin1();
    try {
        if (!prvServidor) {
            // on the program's own attachment, in a transaction beside its
            // own: the server keeps them apart as it keeps two attachments'
            const QSqlDatabase db = prvDm.Banco();
            prvServidor = std::make_unique<TConexaoSemEspera>(db.driver()->handle(), db.databaseName());
            // the table once, outside any transaction; another workstation
            // that makes it at the same moment makes it for both
            if (!prvDm.TabelaExiste(QLatin1String(TABELA_SERVIDOR))) {
                try {
                    prvServidor->ExecutaConfirmando(QByteArray("CREATE TABLE ") + TABELA_SERVIDOR +
                                                    " (TIPO INTEGER NOT NULL, ANO INTEGER NOT NULL, "
                                                    "MES INTEGER NOT NULL, INICIO TIMESTAMP, "
                                                    "PRIMARY KEY (TIPO, ANO, MES))");
                } catch (const EKelvaran &) {
                    if (!prvDm.TabelaExiste(QLatin1String(TABELA_SERVIDOR)))
                        throw;
                }
            }
            // the run's row, committed once: a row another workstation has
            // just written (false) is there all the same
            prvServidor->ExecutaConfirmando(QByteArray("INSERT INTO ") + TABELA_SERVIDOR +
                                            " (TIPO, ANO, MES) SELECT " + QByteArray::number(int(prvTipo)) + ", " +
                                            QByteArray::number(prvAno) + ", " + QByteArray::number(prvMes) +
                                            " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM " + TABELA_SERVIDOR +
                                            " WHERE " + onde + ")");
        }
        // written and left uncommitted: held until this copy lets it go
        return prvServidor->ExecutaRetendo(QByteArray("UPDATE ") + TABELA_SERVIDOR +
                                           " SET INICIO = CURRENT_TIMESTAMP WHERE " + onde);
    } catch (const EKelvaran &e) {
        prvServidor.reset();
        Falha(QStringLiteral("o servidor não aceitou a marca do processamento (%1).").arg(e.Mensagem()));
    }
}
