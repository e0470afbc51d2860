#include "udmKelvaran.h"
#include "data/kvArquivoTrava.h"
#include "data/kvComandosPreparados.h"
#include "data/kvContextoExecucao.h"
#include "data/kvCriacaoServidor.h"
#include "data/kvInsercoesAdiadas.h"
#include "data/kvEditBuffer.h"
#include "data/kvFirebird.h"
#include "data/kvMemTable.h"
#include "data/kvReestrutura.h"
#include "data/kvSql.h"
#include "data/kvVezEscrita.h"
#include "data/kvVezServidor.h"
#include "data/uAtualizaTabelas.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"

#include <QAtomicInt>
#include <atomic>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <sqlite3.h>

#include <malloc.h>


TfdmKelvaran *fdmKelvaran = nullptr;

namespace {
QAtomicInt prvConexoes;

const QString SECAO = QStringLiteral("CurrentVersion");
const QString CHAVE_SENHA = QStringLiteral("Password");

void somenteDono(const QString &arquivo)
{
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString arquivoIni()
{
    if (glbArquivoIni.isEmpty())
        DefineArquivoIni();
    return glbArquivoIni;
}

// Unicode-aware upper() for SQLite, whose own folds ASCII only.
void upperUnicode(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *texto = static_cast<const char16_t *>(sqlite3_value_text16(argv[0]));
    const int bytes = sqlite3_value_bytes16(argv[0]);
    const QString r = QString::fromUtf16(texto, bytes / 2).toUpper();
    sqlite3_result_text16(ctx, r.utf16(), int(r.size() * 2), SQLITE_TRANSIENT);
}

// The collation "PTBR": Brazilian Portuguese order, where the letters count
// first and case and accents only after them ("Ágata, ana, Bruno, Zélia").
int comparaPortugues(void *, int bytesA, const void *a, int bytesB, const void *b)
{
    thread_local const QCollator colacao = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const QString ta = QString::fromUtf16(static_cast<const char16_t *>(a), bytesA / 2);
    const QString tb = QString::fromUtf16(static_cast<const char16_t *>(b), bytesB / 2);
    const int r = colacao.compare(ta, tb);
    if (r != 0)
        return r < 0 ? -1 : 1;
    // equal to the reader: the stored text decides, so the order is total
    const int d = ta.compare(tb);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// The longest a copy that has just committed lets a waiting one go first.
constexpr int CESSAO_VEZ_MS = 500;

// The database engine takes and frees large pieces of memory as it reads;
// the C library gives a freed top of its heap back to the system once it
// passes a trim mark that follows the largest piece freed so far: after a
// check of many employees (a collective run), every statement of a screen
// took its memory from the system again, page by page (a vacation paid
// through the screen took 2,5 times as long). The mark is fixed for the
// process, high enough for that memory.
void MantemMemoriaLiberada()
{
    static const bool feito = [] {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)feito;
}

sqlite3 *handleSqlite(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(h.constData());
    return nullptr;
}

qlonglong inteiro(const QString &texto, const QString &nome)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("%1 inválido: \"%2\".").arg(nome, texto));
    return v;
}

// "Sem permissão de escrita na pasta …" when this user may not write the
// folder of a SQLite file (where the journal is made), or the file itself;
// empty otherwise.
QString SemPermissaoEscrita(const QString &arquivo)
{
    if (arquivo.isEmpty())
        return QString();
    const QFileInfo fi(arquivo);
    const QString pasta = QDir::toNativeSeparators(fi.absolutePath());
    if (QFileInfo(fi.absolutePath()).isDir() && !QFileInfo(fi.absolutePath()).isWritable())
        return QStringLiteral("Sem permissão de escrita na pasta %1: o programa não pode gravar a base de dados "
                              "nessa pasta, e nada do que for alterado poderá ser salvo. Peça a quem administra "
                              "o computador permissão de escrita nessa pasta.")
            .arg(pasta);
    if (fi.exists() && !fi.isWritable())
        return QStringLiteral("Sem permissão de escrita no arquivo %1: o programa não pode gravar a base de "
                              "dados, e nada do que for alterado poderá ser salvo. Peça a quem administra o "
                              "computador permissão de escrita nesse arquivo.")
            .arg(QDir::toNativeSeparators(arquivo));
    return QString();
}

// What a user reads when the SQLite file's disk is full, when the file is
// damaged or no database of this program, or when the disk failed to read or
// write it; empty for another failure.
// `naAbertura`: the file could not be opened, and the program ends.
QString FalhaArquivoBanco(EBancoDados::TTipo tipo, const QString &arquivo, bool naAbertura)
{
    const QString nativo = QDir::toNativeSeparators(arquivo);
    if (tipo == EBancoDados::TTipo::SemEspaco) {
        const QString pasta = QFileInfo(arquivo).absolutePath();
        const QString livre = EspacoLivre(pasta);
        return QStringLiteral("Não há espaço livre no disco da pasta %1: a base de dados %2 não pôde ser gravada, "
                              "e o que seria gravado não foi.%3 Libere espaço nesse disco e tente novamente.")
            .arg(QDir::toNativeSeparators(pasta), nativo,
                 livre.isEmpty() ? QString() : QStringLiteral(" Espaço livre nesse disco: ") + livre + '.');
    }
    if (tipo == EBancoDados::TTipo::Danificado && naAbertura)
        return QStringLiteral("O arquivo %1 está danificado ou não é uma base de dados deste programa, e não foi "
                              "alterado. Para restaurar uma cópia de segurança, mova esse arquivo para outra pasta "
                              "(ou renomeie-o), abra o programa (ele cria uma base nova, vazia) e use Ferramentas › "
                              "Backup/Restore (Avançada, Simplificada ou ZIP).")
            .arg(nativo);
    if (tipo == EBancoDados::TTipo::Danificado)
        return QStringLiteral("O arquivo %1 está danificado ou não é uma base de dados deste programa. Restaure "
                              "uma cópia de segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou "
                              "ZIP).")
            .arg(nativo);
    // the disk, or the network share the folder lies on, failed to give or
    // take the file's pages: a failing disk, a removed drive, a share gone
    if (tipo == EBancoDados::TTipo::EntradaSaida)
        return QStringLiteral("O disco da pasta %1 (ou a rede, se ela fica em outro computador) falhou ao %2 o "
                              "arquivo %3 da base de dados, %4. Verifique se o disco está conectado e funcionando "
                              "(ou a conexão com a rede), feche o programa e abra-o novamente. Se o erro continuar, "
                              "o disco pode estar com defeito: copie a base de dados para outro disco ou restaure "
                              "uma cópia de segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou "
                              "ZIP).")
            .arg(QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()),
                 naAbertura ? QStringLiteral("abrir") : QStringLiteral("ler ou gravar"), nativo,
                 naAbertura ? QStringLiteral("que não foi alterado")
                            : QStringLiteral("e a operação parou sem ser concluída"));
    return QString();
}

// The details of a SQLite file that could not be opened: the folder named
// when this user may not write there; a full disk, a damaged file.
QString falhaAbertura(const QSqlError &erro, const QString &arquivo)
{
    const QString textoMotor = erro.text();
    const QString sem = SemPermissaoEscrita(arquivo);
    if (!sem.isEmpty())
        return sem + QStringLiteral("\n\n") + textoMotor.trimmed();
    const EBancoDados::TTipo tipo = ErroBanco(erro, QString(), QString()).Tipo();
    if (const QString falha = FalhaArquivoBanco(tipo, arquivo, true); !falha.isEmpty())
        return falha;
    if (tipo == EBancoDados::TTipo::Ocupado)
        return QStringLiteral("O arquivo %1 da base de dados está em uso por outro programa ou por outra estação de "
                              "trabalho, que o mantém bloqueado, e não pôde ser aberto. Feche esse programa (ou "
                              "termine o que a outra estação está fazendo) e abra o programa novamente.")
            .arg(QDir::toNativeSeparators(arquivo));
    return DescreveFalhaConexao(TMotor::SQLite, textoMotor, QString(), arquivo);
}

// The file the engine opened, when it is not the one checked before the
// opening (RecusaArquivosBanco): what stands under the name now, and that
// the database was not used; empty when it is the file checked.
QString trocadoNaAbertura(const QSqlDatabase &db)
{
    sqlite3 *banco = handleSqlite(db);
    const char *aberto = banco ? sqlite3_db_filename(banco, "main") : nullptr;
    if (!aberto || !*aberto)
        return QString();
    const QString arquivo = db.databaseName();
    const QString esperado = QFileInfo(ArquivoRealBanco(arquivo)).canonicalFilePath();
    if (!esperado.isEmpty() && QFileInfo(QFile::decodeName(aberto)).canonicalFilePath() == esperado)
        return QString();
    const QString recusa = RecusaArquivosBanco(arquivo, QStringLiteral("abra o programa novamente"));
    return QStringLiteral("A base de dados %1 não foi aberta: %2")
        .arg(QDir::toNativeSeparators(arquivo),
             recusa.isEmpty() ? QStringLiteral("o arquivo foi trocado enquanto o programa o abria. Abra o programa "
                                               "novamente.")
                              : recusa);
}

// "Ocorreu o erro N" of a SQLite file, told in words: the file, what the
// engine's code means and what the user does about it.
QString DescreveErroSqlite(const QString &codigo, const QString &arquivo)
{
    const QString nativo = QDir::toNativeSeparators(arquivo);
    QString oQue, fazer;
    switch (codigo.toInt() & 0xff) {
    case SQLITE_CANTOPEN:
        oQue = QStringLiteral("o arquivo da base de dados, ou o registro das gravações em andamento que o programa faz "
                              "ao lado dele (%1-journal), não pôde ser aberto")
                   .arg(nativo);
        fazer = QStringLiteral("Verifique se a pasta %1 está acessível (uma pasta de rede conectada) e se este usuário "
                               "pode gravar nela, feche o programa e abra-o novamente.")
                    .arg(QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()));
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        oQue = QStringLiteral("o sistema negou a este usuário o acesso ao arquivo");
        fazer = QStringLiteral("Peça a quem administra o computador permissão de leitura e gravação nesse arquivo e na "
                               "sua pasta.");
        break;
    case SQLITE_READONLY:
        oQue = QStringLiteral("o arquivo só pode ser lido (ele foi trocado ou movido enquanto o programa estava "
                              "aberto)");
        fazer = QStringLiteral("Feche o programa e abra-o novamente.");
        break;
    case SQLITE_NOMEM:
        oQue = QStringLiteral("faltou memória ao computador");
        fazer = QStringLiteral("Feche outros programas e tente novamente.");
        break;
    case SQLITE_NOLFS:
        oQue = QStringLiteral("o disco (ou a pasta de rede) do arquivo não aceita arquivos desse tamanho");
        fazer = QStringLiteral("Mova a base de dados para outro disco.");
        break;
    case SQLITE_PROTOCOL:
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        oQue = QStringLiteral("a operação foi interrompida antes de terminar, e nada dela foi gravado");
        fazer = QStringLiteral("Tente novamente.");
        break;
    default:
        oQue = QStringLiteral("o comando foi recusado pela base de dados, e nada dele foi gravado");
        fazer = QStringLiteral("Tente novamente; se o erro continuar, anote esta mensagem e os detalhes e informe o "
                               "suporte.");
        break;
    }
    return QStringLiteral("Ocorreu o erro %1 na base de dados %2: %3. %4").arg(codigo, nativo, oQue, fazer);
}

// Reference-data file of each rate table.
QString arquivoReferencia(const QString &tabela)
{
    static const QHash<QString, QString> arquivos = {
        {QStringLiteral("ir_faixas"), QStringLiteral("irrf_aliquotas.txt")},
        {QStringLiteral("inss_faixas"), QStringLiteral("inss_aliquotas.txt")},
        {QStringLiteral("sal_reg"), QStringLiteral("sm_valores.txt")},
        {QStringLiteral("sf_faixas"), QStringLiteral("sf_valores.txt")},
    };
    return arquivos.value(tabela.toLower());
}
} // namespace

namespace
{
// What a server's refusal to open or to create a database was, by its text.
enum class TFalhaServidor { SemResposta, Senha, Proibido, SemPermissao, SemPasta, SemBanco, Outra };

TFalhaServidor falhaServidor(const QString &textoMotor)
{
    const QString t = textoMotor.toLower();
    auto tem = [&t](const char *trecho) { return t.contains(QLatin1String(trecho)); };
    if (tem("unable to complete network request") || tem("failed to establish") || tem("connection refused") ||
        tem("connection lost") || tem("failed to locate host") || tem("host unknown"))
        return TFalhaServidor::SemResposta;
    if (tem("user name and password are not defined") || tem("password"))
        return TFalhaServidor::Senha;
    // a folder outside those the server's configuration allows (DatabaseAccess)
    if (tem("access to database") && tem("denied"))
        return TFalhaServidor::Proibido;
    if (tem("permission denied") || tem("operation not permitted") || tem("read-only file system"))
        return TFalhaServidor::SemPermissao;
    if (tem("no such file") && (tem("create file") || tem("o_creat")))
        return TFalhaServidor::SemPasta;
    if (tem("no such file") || tem("error while trying to open file") || tem("i/o error"))
        return TFalhaServidor::SemBanco;
    return TFalhaServidor::Outra;
}

// The folder of a path on the server (written as the server's system writes it).
QString pastaNoServidor(const QString &caminho)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    return barra > 0 ? caminho.left(barra) : caminho;
}

// What to do when the server does not answer.
QString semResposta(const QString &servidor)
{
    return QStringLiteral("O servidor \"%1\" não respondeu: verifique se ele está ligado, se o servidor "
                          "Firebird está em execução e se a rede o alcança.")
        .arg(servidor);
}

// What to do when the server refuses the user SYSDBA or the password.
QString senhaRecusada(const QString &servidor)
{
    return QStringLiteral("O servidor \"%1\" recusou o usuário ou a senha. O programa entra no servidor como o usuário "
                          "SYSDBA, com a senha da chave \"Password\" da seção [CurrentVersion] do arquivo de "
                          "configurações %2: grave nessa chave, com um editor de textos, a senha do usuário SYSDBA "
                          "desse servidor (num servidor Debian, ela está no arquivo "
                          "/etc/firebird/3.0/SYSDBA.password) e abra o programa novamente.")
        .arg(servidor, QDir::toNativeSeparators(arquivoIni()));
}

// The user the server runs as, who must be able to write the database's folder.
const char *USUARIO_SERVIDOR = "o usuário com que o servidor Firebird trabalha (num servidor Debian, o usuário "
                               "\"firebird\")";
} // namespace

QString DescreveFalhaConexao(TMotor motor, const QString &textoMotor, const QString &servidor, const QString &caminho)
{
    QString frase;
    if (motor == TMotor::SQLite) {
        frase = QStringLiteral("Não foi possível abrir o banco de dados no arquivo \"%1\".").arg(caminho);
    } else {
        switch (falhaServidor(textoMotor)) {
        case TFalhaServidor::SemResposta:
            frase = semResposta(servidor);
            break;
        case TFalhaServidor::Senha:
            frase = senhaRecusada(servidor);
            break;
        case TFalhaServidor::SemPermissao:
            frase = QStringLiteral("O servidor \"%1\" não tem permissão para abrir o banco de dados \"%2\": %3 "
                                   "precisa poder ler e gravar esse arquivo e a sua pasta. No servidor, dê a esse "
                                   "usuário essa permissão e abra o programa novamente.")
                        .arg(servidor, caminho, QString::fromUtf8(USUARIO_SERVIDOR));
            break;
        case TFalhaServidor::Proibido:
        case TFalhaServidor::SemPasta:
        case TFalhaServidor::SemBanco:
            frase = QStringLiteral("Não há banco de dados no caminho \"%1\" do servidor \"%2\". Confira o caminho "
                                   "na chave \"ServerName\" da seção [CurrentVersion] do arquivo de configurações "
                                   "%3.")
                        .arg(caminho, servidor, QDir::toNativeSeparators(arquivoIni()));
            break;
        case TFalhaServidor::Outra:
            frase = QStringLiteral("Não foi possível abrir o banco de dados \"%1\" no servidor \"%2\".")
                        .arg(caminho, servidor);
            break;
        }
    }
    return frase + QStringLiteral("\n\n") + textoMotor.trimmed();
}

QString PerguntaCriaBancoServidor(const QString &servidor, const QString &caminho)
{
    return QStringLiteral("Não há banco de dados no caminho \"%1\" do servidor \"%2\".\n\n"
                          "Se esta é a primeira estação de trabalho a usar esse servidor, o programa cria agora "
                          "nesse caminho um banco de dados novo, vazio, com as suas tabelas e as tabelas oficiais, "
                          "que as outras estações passam a usar.\n\n"
                          "Se o caminho está errado, responda \"Não\": o programa é encerrado sem criar nada, e o "
                          "caminho se corrige na chave \"ServerName\" da seção [CurrentVersion] do arquivo de "
                          "configurações %3.\n\n"
                          "Criar o banco de dados no servidor?")
        .arg(caminho, servidor, QDir::toNativeSeparators(arquivoIni()));
}

QString DescreveFalhaCriacao(const QString &textoServidor, const QString &servidor, const QString &caminho)
{
    const QString pasta = pastaNoServidor(caminho);
    const QString naoCriou =
        QStringLiteral("O servidor \"%1\" não criou o banco de dados \"%2\"").arg(servidor, caminho);
    QString frase;
    switch (falhaServidor(textoServidor)) {
    case TFalhaServidor::SemResposta:
        frase = semResposta(servidor);
        break;
    case TFalhaServidor::Senha:
        frase = senhaRecusada(servidor);
        break;
    case TFalhaServidor::SemPermissao:
        frase = naoCriou + QStringLiteral(": %1 não tem permissão de escrita na pasta \"%2\". No servidor, dê a esse "
                                          "usuário permissão de escrita nessa pasta (por exemplo, com o comando "
                                          "\"sudo chown firebird:firebird %2\") ou indique na chave \"ServerName\" "
                                          "um caminho numa pasta que ele possa gravar (num servidor Debian, "
                                          "/var/lib/firebird/3.0/data/), e abra o programa novamente.")
                               .arg(QString::fromUtf8(USUARIO_SERVIDOR), pasta);
        break;
    case TFalhaServidor::SemPasta:
        frase = naoCriou + QStringLiteral(": a pasta \"%1\" não existe no servidor. Crie essa pasta no servidor, com "
                                          "permissão de escrita para %2, ou corrija o caminho na chave "
                                          "\"ServerName\", e abra o programa novamente.")
                               .arg(pasta, QString::fromUtf8(USUARIO_SERVIDOR));
        break;
    case TFalhaServidor::Proibido:
        frase = naoCriou + QStringLiteral(": a configuração do servidor (a chave DatabaseAccess do arquivo "
                                          "firebird.conf) não permite bancos de dados na pasta \"%1\". Indique na "
                                          "chave \"ServerName\" um caminho numa pasta que essa configuração "
                                          "permita, ou inclua nela essa pasta, e abra o programa novamente.")
                               .arg(pasta);
        break;
    case TFalhaServidor::SemBanco:
    case TFalhaServidor::Outra:
        frase = naoCriou + QLatin1Char('.');
        break;
    }
    return frase + QStringLiteral("\n\n") + textoServidor.trimmed();
}

QString SenhaServidor()
{
    const QString arquivo = arquivoIni();
    TIniFile ini(arquivo);
    if (!ini.ValueExists(SECAO, CHAVE_SENHA))
        return QString::fromLatin1(SENHA_SERVIDOR_PADRAO);
    somenteDono(arquivo);
    return ini.ReadString(SECAO, CHAVE_SENHA, QString::fromLatin1(SENHA_SERVIDOR_PADRAO));
}

bool GravaSenhaServidor(const QString &senha)
{
    const QString arquivo = arquivoIni();
    if (QFile::exists(arquivo))
        somenteDono(arquivo);
    TIniFile ini(arquivo);
    ini.WriteString(SECAO, CHAVE_SENHA, senha);
    const bool ok = ini.UpdateFile();
    somenteDono(arquivo);
    return ok;
}

namespace {
TCalculoCampo &calculoDiasIndenizados()
{
    static TCalculoCampo c;
    return c;
}
} // namespace

void DefineCalculoDiasIndenizados(TCalculoCampo calculo)
{
    calculoDiasIndenizados() = std::move(calculo);
}

namespace {
TMarcaRegistros &marcaRegistros()
{
    static TMarcaRegistros m;
    return m;
}
std::function<void(const QStringList &)> &avisoRegistros()
{
    static std::function<void(const QStringList &)> a;
    return a;
}
} // namespace

void DefineMarcaRegistros(TMarcaRegistros marca)
{
    marcaRegistros() = std::move(marca);
}

void DefineAvisoRegistros(std::function<void(const QStringList &)> aviso)
{
    avisoRegistros() = std::move(aviso);
}

// ---------------------------------------------------------------------------

TfdmKelvaran::TfdmKelvaran(QObject *parent) : TfPadraoDataModule(parent)
{
    setObjectName(QStringLiteral("fdmKelvaran"));
    const int n = prvConexoes.fetchAndAddOrdered(1);
    prvNomeConexao = n == 0 ? QStringLiteral("dbn_Kelvaran") : QStringLiteral("dbn_Kelvaran_%1").arg(n);
    CriaDatasets();
    cdsContracheque = new TMemTable(QStringLiteral("cdsContracheque"));
}

TfdmKelvaran::~TfdmKelvaran()
{
    Desconecta();
    delete cdsContracheque;
    if (fdmKelvaran == this)
        fdmKelvaran = nullptr;
}

void TfdmKelvaran::DataModuleCreate()
{
    TfPadraoDataModule::DataModuleCreate();
    ConectaBaseDados();
    CriaContracheque();
}

void TfdmKelvaran::CriaContracheque()
{
    if (!cdsContracheque->Campos().empty()) {
        cdsContracheque->EmptyDataSet();
        return;
    }
    DefineCamposContracheque(*cdsContracheque);
}

void TfdmKelvaran::ConectaBaseDados()
{
    if (Conectado())
        return;
    if (glbPastaBaseDados.isEmpty())
        CriaPastas();
    LeConfiguracoes();
    if (glbIPServer.isEmpty())
        glbIPServer = QStringLiteral("localhost");
    if (glbAliasName.isEmpty())
        glbAliasName = QStringLiteral("px_Kelvaran");
    if (glbAliasType.isEmpty())
        glbAliasType = QStringLiteral("PARADOX");
    if (glbPastaTemp.isEmpty())
        glbPastaTemp = glbPastaAplicacao + QStringLiteral("Temp/");
    glbPastaPrivada = glbPastaTemp;
    if (glbNetFileDir.isEmpty())
        glbNetFileDir = glbPastaBaseDados;
    if (glbMappedLetter == QLatin1String("0"))
        glbNetFileDir.clear();
    QFile::remove(glbPastaBaseDados + QStringLiteral("DBDWORK.INI"));
    SetAliasName(glbAliasName);
    const QString senha = SenhaServidor();
    prvCriacaoRecusada = false;
    prvInicio = true;
    struct TFimInicio
    {
        bool &inicio;
        ~TFimInicio() { inicio = false; }
    } fimInicio{prvInicio};
    try {
        Conecta(glbAliasType, glbServerName.isEmpty() ? glbPastaBaseDados : glbServerName, glbIPServer, senha);
    } catch (const EKelvaran &) {
        // the first workstation on a server makes its database; a "Não"
        // ends the start, and it is no error
        if (!prvSemBancoNoServidor || !CriaBancoNoServidor(senha))
            if (!prvCriacaoRecusada)
                AvisaFalhaConexao(prvErroConexao);
    }
}

namespace {
std::function<void(const QString &)> &avisoEsperaCriacao()
{
    static std::function<void(const QString &)> aviso;
    return aviso;
}

// How long a start waits for another workstation that creates the database
// on the server, in ms: the tables and the official ones take a minute or
// two on a slow server.
constexpr qint64 ESPERA_CRIACAO_MS = 15 * 60 * 1000;
// How long a database just made, with neither tables nor the mark of its
// maker yet, is left to the workstation attached to it, in ms.
constexpr qint64 ESPERA_MARCA_MS = 20 * 1000;
} // namespace

void TfdmKelvaran::DefineAvisoEsperaCriacao(std::function<void(const QString &)> aviso)
{
    avisoEsperaCriacao() = std::move(aviso);
}

void TfdmKelvaran::ConcluiCriacaoNoServidor()
{
    if (!prvCriacao)
        return;
    try {
        prvCriacao->Conclui();
    } catch (const EKelvaran &) {
        // (the mark is let go with its attachment: the next workstation
        // takes it over and finds the database whole)
    }
    prvCriacao.reset();
}

bool TfdmKelvaran::EsperaCriacaoNoServidor(const QString &banco, const QString &usuario, const QString &senha)
{
    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<TCriacaoServidor> criacao;
    auto marca = [&]() -> TCriacaoServidor & {
        if (!criacao)
            criacao = std::make_unique<TCriacaoServidor>(banco, usuario, senha);
        return *criacao;
    };
    bool avisou = false;
    struct TFimAviso
    {
        bool &avisou;
        ~TFimAviso()
        {
            if (avisou && avisoEsperaCriacao())
                avisoEsperaCriacao()(QString());
        }
    } fimAviso{avisou};
    for (;;) {
        // (each read a transaction of its own: what the others committed
        // since is seen)
        int marcas = 0, tabelas = 0, outras = 0;
        {
            TConsultaBanco q = Executa(QStringLiteral(
                "select (select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'KV_CRIACAO'), "
                "(select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                "and RDB$RELATION_NAME not starting with 'KV_'), "
                "(select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                "and coalesce(MON$SYSTEM_FLAG, 0) = 0) from RDB$DATABASE"));
            if (q.next()) {
                marcas = q.value(0).toInt();
                tabelas = q.value(1).toInt();
                outras = q.value(2).toInt();
            }
        }
        const bool marcado = marcas > 0 && ComandoSelectDbl(QStringLiteral("select count(*) from KV_CRIACAO")) > 0;
        // what is not decided here is waited for
        if (marcado) {
            // held: another workstation creates it now; held by no one: left
            // unfinished, and this start makes it whole
            if (!marca().OutraCria()) {
                if (!prvInicio)
                    return true;
                if (marca().Toma())
                    break;
            }
        } else if (tabelas > 0 || outras == 0 || !prvInicio) {
            // whole, or made before the marks; or empty with no one at it
            // (made by hand): this start makes its tables
            return true;
        } else if (relogio.elapsed() >= ESPERA_MARCA_MS && marca().Toma()) {
            // empty, and another workstation at it: the one that makes it,
            // which marks it at once; one that does not mark it in a while
            // is no maker, and this start takes the making over
            break;
        }
        if (relogio.elapsed() >= ESPERA_CRIACAO_MS)
            return false;
        if (avisoEsperaCriacao())
            avisoEsperaCriacao()(QStringLiteral("Outra estação está criando a base de dados no servidor… Aguarde: o "
                                                "programa começa assim que ela terminar."));
        avisou = true;
        QThread::msleep(250);
    }
    prvCriacao = std::move(criacao);
    return true;
}

bool TfdmKelvaran::CriaBancoNoServidor(const QString &senha)
{
    const QString servidor = IPServer(), caminho = ServerName();
    if (ExibeMensagem(TTipoMensagem::mtConfirmation, PerguntaCriaBancoServidor(servidor, caminho), mrNo) != mrYes) {
        prvCriacaoRecusada = true;
        return false;
    }
    // what the question covered (the splash) is painted again before the
    // server works for a while (the window system tells of it a moment later)
    QElapsedTimer pintura;
    pintura.start();
    while (pintura.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    }
    QString texto;
    const QString senhaServidor = senha.isEmpty() ? QString::fromLatin1(SENHA_SERVIDOR_PADRAO) : senha;
    try {
        // marked at once, while the attachment that made it is still there,
        // so a workstation that starts now waits for the tables and the
        // official ones instead of making them beside this one (a server
        // that refuses the mark leaves the others unwarned, no more)
        CriaBancoFirebird(servidor, caminho, QStringLiteral("SYSDBA"), senhaServidor, &texto, [&] {
            try {
                auto criacao = std::make_unique<TCriacaoServidor>(servidor + QLatin1Char(':') + caminho,
                                                                  QStringLiteral("SYSDBA"), senhaServidor);
                if (criacao->Toma())
                    prvCriacao = std::move(criacao);
            } catch (const EKelvaran &) {
            }
        });
    } catch (const EKelvaran &e) {
        const QString falha = DescreveFalhaCriacao(texto.isEmpty() ? e.Mensagem() : texto, servidor, caminho);
        // another workstation, asked at the same time, made it first: this
        // one waits for it and uses it
        try {
            Conecta(AliasType(), caminho, servidor, senha);
            return true;
        } catch (const EKelvaran &) {
            prvErroConexao = falha;
            return false;
        }
    }
    // its tables and the official ones are made by the start, as on a new
    // SQLite file
    try {
        Conecta(AliasType(), caminho, servidor, senha);
    } catch (const EKelvaran &) {
        return false;
    }
    return true;
}

void TfdmKelvaran::Conecta(const QString &aliasType, const QString &serverName, const QString &ipServer,
                           const QString &senha)
{
    Desconecta();
    SetIPServer(ipServer.isEmpty() ? QStringLiteral("localhost") : ipServer);
    SetServerName(serverName);
    if (AliasName().isEmpty())
        SetAliasName(QStringLiteral("px_Kelvaran"));
    SetAliasType(aliasType);
    SetPrivateDir(glbPastaPrivada);
    SetNetFileDir(glbNetFileDir);
    SetPassword(senha.isEmpty() ? QString::fromLatin1(SENHA_SERVIDOR_PADRAO) : senha);
    CreateAlias();
    SetPassword(QString());

    const QStringList params = AliasParams(AliasName());
    auto param = [&params](const QString &nome) {
        for (const QString &p : params)
            if (p.startsWith(nome + '=', Qt::CaseInsensitive))
                return p.mid(nome.size() + 1);
        return QString();
    };

    prvErroConexao.clear();
    prvSemBancoNoServidor = false;
    prvBancoNovo = false;
    prvBancoEstavaVazio = false;
    QString erro;
    {
        QSqlDatabase db;
        if (AliasType() == QLatin1String("INTRBASE")) {
            prvMotor = TMotor::Firebird;
            db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), prvNomeConexao);
            db.setDatabaseName(param(QStringLiteral("SERVER NAME")));
            db.setUserName(param(QStringLiteral("USER NAME")));
            db.setPassword(param(QStringLiteral("PASSWORD")));
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            if (!db.open()) {
                erro = DescreveFalhaConexao(TMotor::Firebird, db.lastError().text(), IPServer(), ServerName());
                prvSemBancoNoServidor = falhaServidor(db.lastError().text()) == TFalhaServidor::SemBanco;
            }
            // the client library took the signals of a logout at its first connection
            RetomaSinaisEncerramento();
        } else {
            prvMotor = TMotor::SQLite;
            const QString pasta = param(QStringLiteral("PATH"));
            if (params.isEmpty() && !glbArquivoIni.isEmpty()) {
                erro = QStringLiteral("O valor \"%1\" da chave \"AliasType\" (seção [CurrentVersion]) do arquivo "
                                      "de configurações %2 não é um tipo de base de dados conhecido. Use PARADOX "
                                      "(base de dados neste computador) ou INTRBASE (servidor Firebird).")
                           .arg(AliasType(), QDir::toNativeSeparators(glbArquivoIni));
            } else if (params.isEmpty() || pasta.isEmpty()) {
                erro = QStringLiteral("Tipo de alias sem parâmetros: %1").arg(AliasType());
            } else if (const QFileInfo fiPasta(RemoveBarra(pasta)); fiPasta.exists() && !fiPasta.isDir()) {
                // the database file itself named where its folder is expected
                erro = QStringLiteral("A pasta da base de dados indicada, %1, é um arquivo, não uma pasta.")
                           .arg(QDir::toNativeSeparators(RemoveBarra(pasta)));
                if (!glbServerName.isEmpty() && serverName == glbServerName && !glbArquivoIni.isEmpty())
                    erro += QStringLiteral(" Ela vem da chave \"ServerName\" (seção [CurrentVersion]) do arquivo de "
                                           "configurações %1, que deve indicar a pasta onde está o arquivo da base de "
                                           "dados (%2), e não o próprio arquivo. Corrija essa chave e abra o "
                                           "programa novamente.")
                                .arg(QDir::toNativeSeparators(glbArquivoIni),
                                     QDir::toNativeSeparators(fiPasta.absolutePath()));
            } else {
                QDir().mkpath(pasta);
                const QString arquivo = IncluiBarra(pasta) + QString::fromLatin1(NOME_BANCO_SQLITE);
                // the file the settings name, or one this user linked it
                // to: never another user's link, nor one at the engine's files
                if (const QString recusa = RecusaArquivosBanco(arquivo, QStringLiteral("abra o programa novamente"));
                    !recusa.isEmpty())
                    erro = QStringLiteral("A base de dados %1 não foi aberta: %2")
                               .arg(QDir::toNativeSeparators(arquivo), recusa);
                // a restore that replaces the file now is waited for: the
                // file is opened only once it is in place
                if (!erro.isEmpty()) {
                } else if (!prvUso || prvUso->ArquivoBanco() != arquivo) {
                    prvUso = std::make_unique<TUsoBanco>(arquivo);
                    if (!prvUso->Recusa().isEmpty())
                        erro = QStringLiteral("A base de dados %1 não foi aberta: %2")
                                   .arg(QDir::toNativeSeparators(arquivo), prvUso->Recusa());
                    else if (!prvUso->Compartilha(EsperaBancoOcupado()))
                        erro = QStringLiteral("A base de dados %1 está sendo restaurada em outra estação de "
                                              "trabalho. Aguarde o fim da restauração e abra o programa "
                                              "novamente.")
                                   .arg(QDir::toNativeSeparators(arquivo));
                }
                const QString real = ArquivoRealBanco(arquivo);
                const QFileInfo fi(real);
                prvBancoNovo = !fi.exists() || fi.size() == 0;
                prvBancoEstavaVazio = fi.exists() && fi.size() == 0;
                if (erro.isEmpty()) {
                    // a new file is made as any other of this user's (the
                    // engine makes it writable by its maker alone, whatever
                    // the umask, and a second user of a shared folder could
                    // save nothing)
                    CriaArquivoBanco(real);
                    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), prvNomeConexao);
                    db.setDatabaseName(arquivo);
                    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBancoOcupado()));
                    if (!db.open())
                        erro = falhaAbertura(db.lastError(), arquivo);
                }
            }
        }
        if (erro.isEmpty() && prvMotor == TMotor::SQLite) {
            MantemMemoriaLiberada();
            if (sqlite3 *banco = handleSqlite(db)) {
                sqlite3_extended_result_codes(banco, 1);
                sqlite3_create_function_v2(banco, "upper", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                           upperUnicode, nullptr, nullptr, nullptr);
                sqlite3_create_collation_v2(banco, "PTBR", SQLITE_UTF16_ALIGNED, nullptr, comparaPortugues, nullptr);
            }
            QSqlQuery q(db);
            // rollback journal: the table folder may be a network share;
            // LIKE compares case as the server does
            for (const char *p : {"PRAGMA journal_mode = DELETE", "PRAGMA case_sensitive_like = ON",
                                  "PRAGMA foreign_keys = ON"})
                q.exec(QString::fromLatin1(p));
            // a file that is no database fails here, not at the first use
            if (!q.exec(QStringLiteral("select count(*) from sqlite_master"))) {
                erro = falhaAbertura(q.lastError(), db.databaseName());
            } else if (const QString recusa = trocadoNaAbertura(db); !recusa.isEmpty()) {
                erro = recusa;
            } else {
                prvVez = std::make_unique<TVezEscrita>(db.databaseName());
                if (const QString recusa = prvVez->Recusa(); !recusa.isEmpty())
                    erro = QStringLiteral("A base de dados %1 não foi aberta: %2")
                               .arg(QDir::toNativeSeparators(db.databaseName()), recusa);
            }
        }
    }
    // another workstation creating the database there is waited for before
    // anything is made
    if (erro.isEmpty() && prvMotor == TMotor::Firebird && !prvCriacao &&
        !EsperaCriacaoNoServidor(param(QStringLiteral("SERVER NAME")), param(QStringLiteral("USER NAME")),
                                 param(QStringLiteral("PASSWORD"))))
        erro = QStringLiteral("Outra estação de trabalho está criando o banco de dados \"%1\" do servidor \"%2\" há "
                              "mais de %3 minutos. Verifique se o programa nessa estação espera uma resposta e abra "
                              "o programa novamente quando ela terminar.")
                   .arg(ServerName(), IPServer())
                   .arg(ESPERA_CRIACAO_MS / 60000);
    if (!erro.isEmpty()) {
        prvErroConexao = erro;
        Desconecta();
        throw EKelvaran(MensagemErroConexao());
    }
    if (prvMotor == TMotor::Firebird)
        PreparaServidor(param(QStringLiteral("SERVER NAME")), param(QStringLiteral("USER NAME")),
                        param(QStringLiteral("PASSWORD")));
}

QString TfdmKelvaran::Colacao() const
{
    return prvMotor == TMotor::Firebird ? QStringLiteral(" collate UNICODE_CI_AI") : QStringLiteral(" collate PTBR");
}

void TfdmKelvaran::Desconecta()
{
    prvVez.reset();
    prvVezServidor.reset();
    prvCedeVez = false;
    // a restore holds the file alone while it closes and opens it again
    if (prvUso && !prvUso->EhExclusivo())
        prvUso.reset();
    if (prvComandos)
        prvComandos->Limpa();
    EstruturaMudou();
    if (!QSqlDatabase::contains(prvNomeConexao))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(prvNomeConexao, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(prvNomeConexao);
    prvProfundidade = 0;
    prvLeituraAberta = false;
    prvSoLeituras = false;
    prvAdiando = false;
    prvFalhaInsercoes = nullptr;
    if (prvAdiadas)
        prvAdiadas->Descarta();
}

bool TfdmKelvaran::Conectado() const
{
    return QSqlDatabase::contains(prvNomeConexao) && QSqlDatabase::database(prvNomeConexao, false).isOpen();
}

QSqlDatabase TfdmKelvaran::Banco() const
{
    return QSqlDatabase::database(prvNomeConexao, false);
}

QString TfdmKelvaran::LocalBanco() const
{
    if (prvMotor == TMotor::Firebird)
        return QStringLiteral("\"%1\" do servidor \"%2\"").arg(ServerName(), IPServer());
    return QStringLiteral("no arquivo \"%1\"").arg(ArquivoBancoDados());
}

bool TfdmKelvaran::ObtemUsoExclusivo()
{
    if (prvMotor != TMotor::SQLite || !prvUso)
        return prvMotor != TMotor::SQLite;
    return prvUso->Exclusivo();
}

void TfdmKelvaran::LiberaUsoExclusivo()
{
    if (!prvUso || !prvUso->EhExclusivo())
        return;
    if (Conectado() && ArquivoBancoDados() == prvUso->ArquivoBanco())
        prvUso->Compartilha(0);
    else
        prvUso.reset();
}

QString ExplicaFalhaSqlite(int codigo, const QString &arquivo, const QString &depois)
{
    if (arquivo.isEmpty())
        return QString();
    const int primario = codigo & 0xff;
    const EBancoDados::TTipo tipo = primario == SQLITE_FULL                              ? EBancoDados::TTipo::SemEspaco
                                    : primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB ? EBancoDados::TTipo::Danificado
                                    : primario == SQLITE_IOERR                          ? EBancoDados::TTipo::EntradaSaida
                                                                                        : EBancoDados::TTipo::Outro;
    if (const QString falha = FalhaArquivoBanco(tipo, arquivo, false); !falha.isEmpty())
        return falha;
    if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return QString::fromUtf8(MENSAGEM_BANCO_OCUPADO);
    // a link or a folder put where the engine keeps its files beside the
    // database (or on the way to it): it cannot open them, and says only that
    if (primario == SQLITE_CANTOPEN)
        if (const QString recusa = RecusaArquivosBanco(arquivo, depois); !recusa.isEmpty())
            return QStringLiteral("A base de dados %1 não pôde ser gravada: %2")
                .arg(QDir::toNativeSeparators(arquivo), recusa);
    // the file or its folder read-only (the journal is made beside the file);
    // not a file replaced or deleted under the connection
    if ((primario == SQLITE_READONLY || primario == SQLITE_CANTOPEN) && codigo != SQLITE_READONLY_DBMOVED)
        if (const QString sem = ::SemPermissaoEscrita(arquivo); !sem.isEmpty())
            return sem;
    return DescreveErroSqlite(QString::number(codigo), arquivo);
}

QString ExplicaFalhaServidor(const QString &codigo, const QString &textoMotor, const QString &servidor,
                             const QString &caminho)
{
    // (a connection the server or the network dropped while in use)
    const QString t = textoMotor.toLower();
    const bool perdida = t.contains(QLatin1String("connection shutdown")) ||
                         t.contains(QLatin1String("error reading data from the connection")) ||
                         t.contains(QLatin1String("error writing data to the connection"));
    switch (perdida ? TFalhaServidor::SemResposta : falhaServidor(textoMotor)) {
    case TFalhaServidor::SemResposta:
        return QStringLiteral("Ocorreu o erro %1 no banco de dados \"%2\": a conexão com o servidor foi perdida, e o "
                              "que estava sendo gravado não foi. %3 Depois, feche o programa, abra-o novamente e "
                              "repita o que estava fazendo.")
            .arg(codigo, caminho, semResposta(servidor));
    case TFalhaServidor::SemPermissao:
        return QStringLiteral("Ocorreu o erro %1 no banco de dados \"%2\" do servidor \"%3\": o servidor não tem "
                              "permissão para gravar esse arquivo, e nada foi gravado. No servidor, dê a %4 permissão "
                              "de leitura e gravação nesse arquivo e na sua pasta, e tente novamente.")
            .arg(codigo, caminho, servidor, QString::fromUtf8(USUARIO_SERVIDOR));
    default:
        break;
    }
    // (the server's own text, in English, goes with the details)
    return QStringLiteral("Ocorreu o erro %1 no banco de dados \"%2\" do servidor \"%3\": o servidor recusou o "
                          "comando, e nada dele foi gravado. Tente novamente; se o erro continuar, anote esta "
                          "mensagem e os detalhes e informe o suporte.")
        .arg(codigo, caminho, servidor);
}

EBancoDados TfdmKelvaran::ErroDoBanco(const QSqlError &erro, const QString &comando) const
{
    EBancoDados e = ErroBanco(erro, comando, LocalBanco());
    if (prvMotor == TMotor::Firebird) {
        if (e.Tipo() != EBancoDados::TTipo::Outro)
            return e;
        return e.ComExplicacao(ExplicaFalhaServidor(e.Codigo(), e.TextoMotor(), IPServer(), ServerName()));
    }
    if (ArquivoBancoDados().isEmpty())
        return e;
    if (const QString falha = FalhaArquivoBanco(e.Tipo(), ArquivoBancoDados(), false); !falha.isEmpty())
        return e.ComExplicacao(falha);
    if (e.Tipo() != EBancoDados::TTipo::Outro)
        return e;
    bool ok = false;
    const int codigo = e.Codigo().toInt(&ok);
    if (!ok)
        return e.ComExplicacao(DescreveErroSqlite(e.Codigo(), ArquivoBancoDados()));
    const QString explicacao = ExplicaFalhaSqlite(codigo, ArquivoBancoDados(), QStringLiteral("tente novamente"));
    // the file or its folder this user may not write: a kind of its own
    if (explicacao == SemPermissaoEscrita()) {
        EBancoDados r(EBancoDados::TTipo::SemPermissao, e.Codigo(), e.TextoMotor(), comando, explicacao);
        r.DefineLocal(LocalBanco());
        return r;
    }
    return e.ComExplicacao(explicacao);
}

EBancoDados TfdmKelvaran::FalhaDoComando(const QSqlError &erro, const QString &comando)
{
    EBancoDados e = ErroDoBanco(erro, comando);
    if (prvMotor == TMotor::SQLite && prvProfundidade > 0 && !prvFalhaInsercoes)
        if (sqlite3 *banco = handleSqlite(Banco()); banco && sqlite3_get_autocommit(banco))
            prvFalhaInsercoes = std::make_exception_ptr(e);
    return e;
}

QString TfdmKelvaran::SemPermissaoEscrita() const
{
    return ::SemPermissaoEscrita(ArquivoBancoDados());
}

QString TfdmKelvaran::ArquivoBancoDados() const
{
    if (prvMotor != TMotor::SQLite || !QSqlDatabase::contains(prvNomeConexao))
        return QString();
    return Banco().databaseName();
}

// ---- generic routines ------------------------------------------------------

namespace
{
// A statement that only reads: a select (or a "with" one) that locks no rows.
bool ehLeitura(const QString &sql)
{
    const QStringView t = QStringView(sql).trimmed();
    return (t.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
            t.startsWith(QLatin1String("with"), Qt::CaseInsensitive)) &&
           !t.endsWith(QLatin1String(" with lock"), Qt::CaseInsensitive);
}
} // namespace

QSqlQuery TfdmKelvaran::InstanciaQuery() const
{
    return QSqlQuery(Banco());
}

bool TfdmKelvaran::InstanciaQuery(QSqlQuery &AQuery) const
{
    AQuery = QSqlQuery(Banco());
    return true;
}

TConsultaBanco TfdmKelvaran::Executa(const QString &ASQL, const QVariantList &AParametros)
{
    if (!Conectado())
        throw EKelvaran(MensagemErroConexao());
    ConfereInsercoes();
    LeiturasAntesDe(ASQL);
    if (prvContexto) {
        // (the rows it keeps were read strictly when it read them)
        QSqlQuery daMemoria;
        if (prvContexto->Responde(ASQL, AParametros, daMemoria))
            return TConsultaBanco(std::move(daMemoria), this, ASQL, AParametros, true);
    }
    QSqlQuery q = ExecutaNoBanco(ASQL, AParametros);
    if (prvContexto)
        prvContexto->Executou(ASQL, AParametros);
    return TConsultaBanco(std::move(q), this, ASQL, AParametros, false);
}

namespace {

// A statement that changes the shape of the tables (their columns).
bool mudaEstrutura(const QString &sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    if (i >= sql.size())
        return false;
    const char16_t c = sql[i].toLower().unicode();
    if (c != u'a' && c != u'c' && c != u'd' && c != u'r')
        return false;
    const QStringView resto = QStringView(sql).mid(i);
    for (const char *palavra : {"alter ", "create ", "drop ", "recreate "})
        if (resto.startsWith(QLatin1String(palavra), Qt::CaseInsensitive))
            return true;
    return false;
}

// The table a statement writes to ("insert into X", "insert or replace
// into X", "replace into X", "update X", "update or insert into X", "delete
// from X"); empty for any other statement.
QStringView tabelaEscrita(QStringView sql)
{
    qsizetype i = 0;
    const auto palavra = [&] {
        while (i < sql.size() && sql[i].isSpace())
            ++i;
        const qsizetype inicio = i;
        while (i < sql.size() && !sql[i].isSpace() && sql[i] != u'(')
            ++i;
        return sql.mid(inicio, i - inicio);
    };
    const auto eh = [](QStringView p, const char *w) {
        return p.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    };
    const QStringView verbo = palavra();
    if (eh(verbo, "delete"))
        return eh(palavra(), "from") ? palavra() : QStringView();
    if (!eh(verbo, "insert") && !eh(verbo, "update") && !eh(verbo, "replace"))
        return {};
    QStringView p = palavra();
    if (eh(p, "or")) {
        palavra();
        p = palavra();
    }
    return eh(p, "into") ? palavra() : p;
}

} // namespace

void TfdmKelvaran::RegistraEscrita(const QString &sql)
{
    const QStringView tabela = tabelaEscrita(sql);
    if (!tabela.isEmpty())
        prvUltimaEscrita.insert(tabela.toString().toLower(), ++prvEscritas);
}

quint64 TfdmKelvaran::UltimaEscrita(const QString &tabela) const
{
    return prvUltimaEscrita.value(tabela.toLower());
}

std::shared_ptr<const TConsultaBanco::TColunas> TfdmKelvaran::ColunasResultado(const QString &sql,
                                                                               const QSqlQuery &q) const
{
    auto it = prvColunasResultado.constFind(sql);
    if (it != prvColunasResultado.constEnd())
        return *it;
    // by the table each column comes from and the column's name there (a
    // name of its own, as "X as Y", is no column of the registry); and only
    // where the table declares the column of the registry's kind: a table of
    // an older layout, not upgraded yet, may hold a text in a column the
    // registry now makes a number, and its values are read as they always were
    const QSqlRecord r = q.record();
    auto colunas = std::make_shared<TConsultaBanco::TColunas>(size_t(r.count()), nullptr);
    for (int i = 0; i < r.count(); ++i) {
        const QSqlField f = r.field(i);
        if (f.tableName().isEmpty())
            continue;
        const TColunaEsquema *c = ColunaEsquema(f.tableName().trimmed(), f.name().trimmed());
        if (!c)
            continue;
        const int declarado = f.metaType().id();
        const bool numero = declarado == QMetaType::Double || declarado == QMetaType::Int ||
                            declarado == QMetaType::LongLong || declarado == QMetaType::UInt ||
                            declarado == QMetaType::ULongLong || declarado == QMetaType::Float ||
                            declarado == QMetaType::Short;
        const bool data = declarado == QMetaType::QDate || declarado == QMetaType::QDateTime ||
                          (prvMotor == TMotor::SQLite && declarado == QMetaType::QString);
        if (c->numerica() ? numero : c->Tipo == TTipoColuna::Date ? data : false)
            (*colunas)[size_t(i)] = c;
    }
    // statements built with their values in the text are many: the kept
    // ones start again past a bound
    if (prvColunasResultado.size() >= 1024)
        prvColunasResultado.clear();
    return *prvColunasResultado.insert(sql, std::move(colunas));
}

namespace
{
// A statement that may wait for another workstation's rows (one that is
// no read, or a read that locks its rows) is watched by the turns of a
// server while it runs; outside a transaction it is the whole work a mark
// belongs to.
class TComandoVigiado
{
public:
    TComandoVigiado(TVezServidor *vez, const QString &sql, bool foraTransacao)
        : prvVez(vez && !ehLeitura(sql) ? vez : nullptr), prvFora(foraTransacao)
    {
        if (prvVez)
            prvVez->ComandoInicia();
    }
    ~TComandoVigiado()
    {
        if (!prvVez)
            return;
        prvVez->ComandoTermina();
        if (prvFora)
            prvVez->TrabalhoTermina();
    }
    TComandoVigiado(const TComandoVigiado &) = delete;
    TComandoVigiado &operator=(const TComandoVigiado &) = delete;

private:
    TVezServidor *prvVez;
    bool prvFora;
};
} // namespace

QSqlQuery TfdmKelvaran::ExecutaNoBanco(const QString &ASQL, const QVariantList &AParametros)
{
    // the statements held so far go first, when this one reads or writes
    // their tables or must follow them
    ConfereInsercoes();
    if (mudaEstrutura(ASQL))
        EstruturaMudou();
    RegistraEscrita(ASQL);
    if (prvAdiadas && !prvAdiadas->Vazia())
        if (const QSet<QString> tabelas = prvAdiadas->Precedem(ASQL); !tabelas.isEmpty())
            EnviaInsercoes(tabelas);
    Envia(ASQL);
    // a savepoint is taken and released for every employee of a run: its
    // few texts are kept prepared like the statements with values
    const bool pontoSalvamento =
        ASQL.startsWith(QLatin1String("SAVEPOINT ")) || ASQL.startsWith(QLatin1String("RELEASE SAVEPOINT "));
    if (AParametros.isEmpty() && !(pontoSalvamento && (prvMotor == TMotor::SQLite || prvProfundidade > 0))) {
        QSqlQuery q(Banco());
        q.setForwardOnly(true);
        const TComandoVigiado vigiado(prvVezServidor.get(), ASQL, prvProfundidade == 0);
        if (!q.exec(ASQL))
            throw FalhaDoComando(q.lastError(), ASQL);
        return q;
    }
    QVariantList valores;
    for (const QVariant &p : AParametros)
        valores << ValorParaBanco(prvMotor, p);
    const QString sql = prvMotor == TMotor::Firebird ? SubstituiParametrosNulos(ASQL, valores) : ASQL;
    return ExecutaValores(sql, valores, ASQL);
}

QSqlQuery TfdmKelvaran::ExecutaValores(const QString &sql, const QVariantList &valores, const QString &ASQL)
{
    QSqlQuery q(Banco());
    q.setForwardOnly(true);
    const TComandoVigiado vigiado(prvVezServidor.get(), sql, prvProfundidade == 0);
    // a statement run again is prepared once: on SQLite for the connection's
    // life; on Firebird within a transaction, the one it was prepared in
    // (outside one, a statement would keep the transaction of its own open)
    if (prvMotor == TMotor::SQLite || prvProfundidade > 0) {
        if (!prvComandos)
            prvComandos = std::make_unique<TComandosPreparados>();
        QSqlError erro;
        switch (prvComandos->Executa(Banco(), sql, valores, q, erro)) {
        case TComandosPreparados::TResultado::Executou:
            return q;
        case TComandosPreparados::TResultado::Falhou:
            throw FalhaDoComando(erro, ASQL);
        case TComandosPreparados::TResultado::EmUso:
            break;
        }
    }
    if (!q.prepare(sql))
        throw FalhaDoComando(q.lastError(), ASQL);
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw FalhaDoComando(q.lastError(), ASQL);
    return q;
}

QString TfdmKelvaran::ComandoSelect(const QString &ASQL, const QVariantList &AParametros)
{
    TConsultaBanco q = Executa(ASQL, AParametros);
    return q.next() ? TextoDeValor(q.value(0)) : QString();
}

double TfdmKelvaran::ComandoSelectDbl(const QString &ASQL, const QVariantList &AParametros)
{
    TConsultaBanco q = Executa(ASQL, AParametros);
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

std::optional<QString> TfdmKelvaran::BuscaTableValue(const QString &ATabela, const QString &AColunasChave,
                                                     const QVariantList &AValoresChave, const QString &AColunas)
{
    // names only from the column registry, values only bound
    auto desconhecido = [&] {
        return EKelvaran(QStringLiteral("Consulta inválida: tabela %1, chave \"%2\", colunas \"%3\".")
                             .arg(ATabela.trimmed(), AColunasChave, AColunas));
    };
    const TTabelaEsquema *tabela = TabelaEsquema(ATabela.trimmed());
    if (!tabela)
        throw desconhecido();
    QString condicao;
    QVariantList valores;
    const QStringList chaves = AColunasChave.split(';');
    for (int i = 0; i < chaves.size(); ++i) {
        const QString k = chaves[i].trimmed();
        if (k.isEmpty())
            break;
        const TColunaEsquema *c = tabela->coluna(k);
        if (!c || i >= AValoresChave.size())
            throw desconhecido();
        if (i == 0)
            condicao = QStringLiteral(" where ") + c->nome() + QStringLiteral(" is not null");
        condicao += QStringLiteral(" and ") + c->nome() + QStringLiteral(" = ? ");
        valores << AValoresChave[i];
    }
    QStringList colunas;
    for (const QString &n : AColunas.split(';')) {
        if (n.trimmed().isEmpty())
            break;
        const TColunaEsquema *c = tabela->coluna(n.trimmed());
        if (!c)
            throw desconhecido();
        colunas << c->nome();
    }
    if (colunas.isEmpty())
        throw desconhecido();
    const QString sql =
        QStringLiteral(" select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabela->nome() + condicao;
    TConsultaBanco q = Executa(sql, valores);
    // (a fetch that failed is no empty result: it raises)
    if (!q.next())
        return std::nullopt;
    QString r;
    const int n = q.record().count();
    for (int i = 0; i < n; ++i) {
        if (!r.isEmpty())
            r += ';';
        r += TextoDeValor(q.value(i));
    }
    return r;
}

QString TfdmKelvaran::GetTableValue(const QString &ATabela, const QString &AColunasChave,
                                    const QVariantList &AValoresChave, const QString &AColunas)
{
    // by contract a failure answers like "no row": the callers that must
    // tell them apart use BuscaTableValue
    try {
        return BuscaTableValue(ATabela, AColunasChave, AValoresChave, AColunas).value_or(QString());
    } catch (const std::exception &) {
        return QString();
    }
}

std::unique_ptr<TConsultaBanco> TfdmKelvaran::GetSelectDataSet(const QString &ASQL, const QVariantList &AParametros)
{
    auto q = std::make_unique<TConsultaBanco>(Executa(ASQL, AParametros));
    q->next();
    return q;
}

bool TfdmKelvaran::ComandoExec(const QString &ASQL, const QVariantList &AParametros)
{
    // the engines would run the first statement of several and drop the rest
    if (ASQL.contains(QLatin1Char(';')) && SeparaComandos(ASQL).size() > 1)
        throw EKelvaran(QStringLiteral("Mais de um comando SQL num só texto: use a forma de script."));
    ExecutaOuAdia(ASQL, AParametros);
    return true;
}

void TfdmKelvaran::ExecutaOuAdia(const QString &ASQL, const QVariantList &AParametros)
{
    LeiturasAntesDe(ASQL);
    if (prvProfundidade > 0)
        ++prvEscritasTransacao;
    // (a run's context answers no insert from memory: it only learns of it)
    if (prvAdiando && prvPontosSalvamento == 0) {
        ConfereInsercoes();
        // an update the run's context knows would change no row is left out
        QSqlQuery nada;
        if (prvContexto && prvContexto->Responde(ASQL, AParametros, nada))
            return;
        QVariantList valores;
        for (const QVariant &p : AParametros)
            valores << ValorParaBanco(prvMotor, p);
        if (prvAdiadas->Adia(ASQL, valores)) {
            RegistraEscrita(ASQL);
            if (prvContexto)
                prvContexto->Executou(ASQL, AParametros);
            return;
        }
    }
    Executa(ASQL, AParametros);
}

void TfdmKelvaran::AdiaInsercoes(bool sim)
{
    if (!sim) {
        EnviaInsercoes();
        prvAdiando = false;
        return;
    }
    if (prvMotor != TMotor::Firebird || prvProfundidade == 0)
        return;
    if (!prvAdiadas)
        prvAdiadas = std::make_unique<TInsercoesAdiadas>();
    prvAdiando = true;
}

void TfdmKelvaran::EnviaInsercoes()
{
    EnviaInsercoes(prvAdiadas ? prvAdiadas->Tabelas() : QSet<QString>());
}

void TfdmKelvaran::EnviaInsercoes(QSet<QString> tabelas)
{
    ConfereInsercoes();
    if (!prvAdiadas || prvAdiadas->Vazia())
        return;
    try {
        for (const TInsercoesAdiadas::TBloco &b : prvAdiadas->Retira(tabelas)) {
            if (b.Unico) {
                // a lone insert goes as it came
                ExecutaNoBanco(b.Sql, b.Valores);
            } else {
                // (the values are the engine's already; a null binds to the
                // block's typed parameter)
                Envia(b.Sql);
                ExecutaValores(b.Sql, b.Valores, b.Sql);
            }
        }
    } catch (...) {
        // the failed block and the ones after it are lost: the failure
        // stays with the transaction until it is rolled back
        prvFalhaInsercoes = std::current_exception();
        throw;
    }
}

void TfdmKelvaran::ConfereInsercoes() const
{
    if (prvFalhaInsercoes)
        std::rethrow_exception(prvFalhaInsercoes);
}

void TfdmKelvaran::Envia(const QString &sql)
{
    ++prvComandosExecutados;
    if (prvAntesDoComando)
        prvAntesDoComando(sql);
}

void TfdmKelvaran::ExecucaoEmLotes(bool sim)
{
    if (prvVezServidor)
        prvVezServidor->DefineExecucaoEmLotes(sim);
}

bool TfdmKelvaran::OutraEstacaoPodeEsperar()
{
    if (prvMotor == TMotor::SQLite)
        return prvVez && prvVez->OutroEspera();
    const bool espera = prvVezServidor && prvVezServidor->OutroEspera();
    if (espera && prvProfundidade > 0)
        prvCedeVez = true;
    return espera;
}

bool TfdmKelvaran::ComandoExec(const QStringList &ACmd)
{
    const QString texto = ACmd.join('\n');
    if (texto.trimmed().isEmpty())
        return true;
    const QStringList comandos = SeparaComandos(texto);
    EmTransacao([&] {
        for (const QString &c : comandos)
            Executa(c);
    });
    return true;
}

bool TfdmKelvaran::SetTableValues(const QString &ATable, const QString &ADatabase)
{
    const QString tabela = SemExtensao(ATable);
    if (!EhIdentificador(tabela) || !TabelaExiste(tabela))
        throw EKelvaran(QStringLiteral("Tabela %1 não encontrada.").arg(ATable));
    QStringList numericas;
    if (prvMotor == TMotor::SQLite) {
        TConsultaBanco q = Executa(QStringLiteral("PRAGMA table_info(") + tabela + ')');
        while (q.next()) {
            const QString tipo = q.value(2).toString().toUpper();
            if (tipo.contains(QLatin1String("INT")) || tipo == QLatin1String("REAL") || tipo.contains(QLatin1String("DOUB"))
                || tipo.contains(QLatin1String("FLOA")) || tipo.contains(QLatin1String("NUM")))
                numericas << q.value(1).toString();
        }
    } else {
        TConsultaBanco q = Executa(QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf "
                                             "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                             "where rf.RDB$RELATION_NAME = ? order by rf.RDB$FIELD_POSITION"),
                              {tabela.toUpper()});
        while (q.next()) {
            const int tipo = q.value(1).toInt();
            if (tipo == 7 || tipo == 8 || tipo == 10 || tipo == 16 || tipo == 27)
                numericas << q.value(0).toString();
        }
    }
    EmTransacao([&] {
        for (const QString &c : numericas)
            Executa(QStringLiteral(" update ") + tabela + QStringLiteral(" set ") + c + QStringLiteral(" = 0 ")
                    + QStringLiteral("  where ") + c + QStringLiteral(" is null "));
    });
    return true;
}

int TfdmKelvaran::RecuperaProximoNumero(const QString &ssql, const QVariantList &AParametros)
{
    ExigeTransacaoNumero();
    TConsultaBanco q = Executa(ssql, AParametros);
    const double v = q.next() ? NumeroDeValor(q.value(0)) : 0.0;
    return int(v) + 1;
}

void TfdmKelvaran::ExigeTransacaoNumero() const
{
    // taken outside the inserting transaction, two workstations get the same key
    if (prvProfundidade == 0 || prvSoLeituras)
        throw EKelvaran(QStringLiteral("O próximo número só pode ser tomado dentro da transação que grava o registro."));
}

namespace
{

// The type an EXECUTE BLOCK declares for a value of the engine's form, or
// nothing for one it cannot (a null).
QString tipoNoBloco(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return QStringLiteral("DATE");
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QStringLiteral("BIGINT");
    case QMetaType::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case QMetaType::QString:
        return QStringLiteral("VARCHAR(2000) CHARACTER SET UTF8");
    default:
        return QString();
    }
}

} // namespace

int TfdmKelvaran::ReservaProximoNumero(const QString &ssql, const QVariantList &AParametros, int quantidade)
{
    if (prvMotor != TMotor::Firebird)
        return RecuperaProximoNumero(ssql, AParametros);
    ExigeTransacaoNumero();
    QString chave = ssql.simplified().toLower();
    for (const QVariant &v : AParametros)
        chave += QLatin1Char('|') + (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    if (chave.size() > 200)
        chave = QString::fromLatin1(QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex());
    // The maximum is read in the same statement that takes the number (one
    // trip to the server), when every value has a type the statement can
    // declare and every "?" of the select is a value; otherwise first.
    TSelectMaximo maximo{ssql, {}, AParametros};
    bool junto = !ssql.contains(QLatin1Char('\'')) && ssql.count(QLatin1Char('?')) == AParametros.size();
    for (const QVariant &v : AParametros) {
        const QString tipo = tipoNoBloco(ValorParaBanco(prvMotor, v));
        junto = junto && !tipo.isEmpty();
        maximo.Tipos << tipo;
    }
    if (junto)
        return ReservaNumero(chave, 1, std::max(quantidade, 1), &maximo);
    return ReservaNumero(chave, RecuperaProximoNumero(ssql, AParametros), std::max(quantidade, 1), nullptr);
}

void TfdmKelvaran::PreparaServidor(const QString &banco, const QString &usuario, const QString &senha)
{
    // The numbers already given on a server, by the key of what they number
    // (the select of the maximum and its values), and the marks of the
    // workstations that wait to write (kvVezServidor.h). They are made
    // here, outside any transaction: a transaction on the server does not
    // see a table made after it began.
    prvErroNumeracao.clear();
    qint64 conexao = 0;
    bool numeracao = false, espera = false;
    {
        TConsultaBanco q = Executa(QStringLiteral(
            "select CURRENT_CONNECTION, "
            "(select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'KV_NUMERACAO'), "
            "(select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'KV_ESPERA') from RDB$DATABASE"));
        if (q.next()) {
            conexao = q.value(0).toLongLong();
            numeracao = q.value(1).toInt() > 0;
            espera = q.value(2).toInt() > 0;
        }
    }
    // (made by another workstation at the same moment, or not at all)
    auto cria = [this](const QString &tabela, const QString &comando) {
        try {
            Executa(comando);
            return QString();
        } catch (const EBancoDados &e) {
            if (ComandoSelectDbl(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?"),
                                 {tabela}) > 0)
                return QString();
            return e.Causa();
        }
    };
    if (!numeracao) {
        // then no number can be taken, and saying why waits for the first
        const QString falha = cria(QStringLiteral("KV_NUMERACAO"),
                                   QStringLiteral("CREATE TABLE KV_NUMERACAO (CHAVE VARCHAR(200) NOT NULL PRIMARY "
                                                  "KEY, ULTIMO INTEGER NOT NULL)"));
        if (!falha.isEmpty())
            prvErroNumeracao = QStringLiteral("A tabela de numeração KV_NUMERACAO não pôde ser criada no "
                                              "servidor: nenhum registro que receba um número novo pode ser "
                                              "gravado. ") + falha;
    }
    // without it a workstation that waits cannot say so: it waits for the
    // batch in its way, and the runs' batches end as if someone waited
    if (!espera)
        cria(QString::fromLatin1(TABELA_ESPERA),
             QStringLiteral("CREATE TABLE KV_ESPERA (CONEXAO BIGINT NOT NULL, TIPO SMALLINT NOT NULL, "
                            "PRIMARY KEY (CONEXAO, TIPO))"));
    prvVezServidor = std::make_unique<TVezServidor>(banco, usuario, senha, conexao, Banco().driver()->handle());
}

namespace
{
// the numbers a run takes at its first trip for one select and values; each
// later trip takes twice as many as the one before, up to the most
constexpr int NUMEROS_PRIMEIRA_RESERVA = 16;
constexpr int NUMEROS_RESERVA_MAXIMA = 64;
} // namespace

int TfdmKelvaran::ReservaNumero(const QString &chave, int minimo, int quantidade, const TSelectMaximo *maximo)
{
    // Each trip to take numbers commits a transaction of its own on the
    // server (a write to disk): a run that writes a day's movements for
    // many employees takes them several at a time.
    if (!prvNumerosAdiante) {
        const int n = ReservaNoServidor(chave, minimo, quantidade, maximo);
        // kept until the transaction ends: undone, it gives them back
        TNumerosReservados &r = prvNumerosTransacao[chave];
        if (r.Proximo > r.Ultimo || r.Ultimo + 1 != n)
            r.Proximo = n;
        r.Ultimo = n + quantidade - 1;
        return n;
    }
    TNumerosReservados &r = prvNumerosReservados[chave];
    if (r.Ultimo - r.Proximo + 1 < quantidade) {
        r.Bloco = std::min(r.Bloco == 0 ? NUMEROS_PRIMEIRA_RESERVA : 2 * r.Bloco, NUMEROS_RESERVA_MAXIMA);
        const int bloco = std::max(quantidade, r.Bloco);
        const int n = ReservaNoServidor(chave, minimo, bloco, maximo);
        // the numbers left go first when the new ones follow them; if
        // another workstation took numbers in between, they stay unused
        if (r.Proximo > r.Ultimo || r.Ultimo + 1 != n)
            r.Proximo = n;
        r.Ultimo = n + bloco - 1;
    }
    const int n = r.Proximo;
    r.Proximo += quantidade;
    return n;
}

void TfdmKelvaran::ReservaNumerosAdiante(bool sim)
{
    prvNumerosAdiante = sim && prvMotor == TMotor::Firebird;
    prvNumerosReservados.clear();
}

void TfdmKelvaran::DevolveNumeros()
{
    DevolveNumeros(std::exchange(prvNumerosReservados, {}));
}

void TfdmKelvaran::DevolveNumeros(const QHash<QString, TNumerosReservados> &reservados)
{
    QStringList parametros;
    QString corpo;
    QVariantList valores;
    auto devolve = [&] {
        if (valores.isEmpty())
            return;
        // in a transaction of its own, as they were taken: the run's
        // transaction holds no lock another workstation's numbering waits on
        ExecutaNoBanco(QStringLiteral("EXECUTE BLOCK (") + parametros.join(QStringLiteral(", ")) +
                           QStringLiteral(") AS BEGIN IN AUTONOMOUS TRANSACTION DO BEGIN ") + corpo +
                           QStringLiteral("END END"),
                       valores);
        parametros.clear();
        corpo.clear();
        valores.clear();
    };
    for (auto it = reservados.cbegin(); it != reservados.cend(); ++it) {
        if (it->Proximo > it->Ultimo)
            continue;
        const int i = int(parametros.size());
        parametros << QStringLiteral("C%1 VARCHAR(200) = ?, P%1 INTEGER = ?, U%1 INTEGER = ?").arg(i);
        valores << it.key() << it->Proximo << it->Ultimo;
        // Only while they are still the last numbers given. Past them,
        // another workstation's numbers follow, and these stay unused; so
        // also when another workstation is taking one of the same select
        // at this moment.
        corpo += QStringLiteral("BEGIN "
                                "UPDATE KV_NUMERACAO SET ULTIMO = :P%1 - 1 WHERE CHAVE = :C%1 AND ULTIMO = :U%1; "
                                "WHEN GDSCODE update_conflict, GDSCODE deadlock, GDSCODE lock_conflict DO BEGIN END "
                                "END ")
                     .arg(i);
        if (parametros.size() == 50)
            devolve();
    }
    devolve();
}

int TfdmKelvaran::ReservaNoServidor(const QString &chave, int minimo, int quantidade, const TSelectMaximo *maximo)
{
    // A transaction on the server sees the rows committed when it began:
    // the maximum it reads misses the numbers other workstations took
    // since, and the numbers they hold uncommitted. Each number is taken
    // in a transaction of its own that commits at once (autonomous), so no
    // two workstations get the same one and none waits on another's long
    // transaction. A number taken by work that is then undone goes back
    // only while it is still the last one given (Termina).
    // (the maximum's select, with its values as the block's parameters P0…,
    // reads in the caller's transaction, as RecuperaProximoNumero would)
    QString parametros, leMaximo;
    QVariantList valores{chave, minimo, quantidade};
    if (maximo) {
        QString select = maximo->Sql;
        for (qsizetype i = 0, marca = 0; i < maximo->Tipos.size(); ++i) {
            parametros += QStringLiteral(", P%1 %2 = ?").arg(i).arg(maximo->Tipos[i]);
            marca = select.indexOf(QLatin1Char('?'), marca);
            select.replace(marca, 1, QStringLiteral(":P%1").arg(i));
        }
        leMaximo = QStringLiteral("  MINIMO = MAXVALUE(MINIMO, COALESCE(TRUNC((") + select + QStringLiteral(")), 0) + 1); ");
        valores << maximo->Valores;
    }
    const QString reserva = QStringLiteral(
        "EXECUTE BLOCK (C VARCHAR(200) = ?, M INTEGER = ?, Q INTEGER = ?%1) RETURNS (N INTEGER) AS "
        "DECLARE VARIABLE T INTEGER = 0; "
        "DECLARE VARIABLE MINIMO INTEGER; "
        "BEGIN "
        "  MINIMO = M; "
        "%2"
        "  N = NULL; "
        "  WHILE (N IS NULL) DO "
        "  BEGIN "
        "    BEGIN "
        "      IN AUTONOMOUS TRANSACTION DO "
        "      BEGIN "
        "        UPDATE KV_NUMERACAO SET ULTIMO = MAXVALUE(ULTIMO, :MINIMO - 1) + :Q WHERE CHAVE = :C "
        "          RETURNING ULTIMO - :Q + 1 INTO :N; "
        "        IF (N IS NULL) THEN "
        "        BEGIN "
        "          INSERT INTO KV_NUMERACAO (CHAVE, ULTIMO) VALUES (:C, :MINIMO + :Q - 1); "
        "          N = MINIMO; "
        "        END "
        "      END "
        "      WHEN ANY DO "
        "      BEGIN "
        // another workstation took the same key's number at the same
        // moment: read it again in a new transaction
        "        N = NULL; "
        "        T = T + 1; "
        "        IF (T >= 100) THEN EXCEPTION; "
        "      END "
        "    END "
        "  END "
        "  SUSPEND; "
        "END").arg(parametros, leMaximo);
    if (!prvErroNumeracao.isEmpty())
        throw EKelvaran(prvErroNumeracao);
    // (straight to the server: a run's context would take a statement it
    // cannot read for one that may change any table)
    TConsultaBanco q(ExecutaNoBanco(reserva, valores), this, reserva, valores, false);
    if (!q.next())
        throw EKelvaran(QStringLiteral("O servidor não deu o próximo número."));
    return q.value(0).toInt();
}

// ---- transactions ----------------------------------------------------------

void TfdmKelvaran::Inicia()
{
    Envia(QStringLiteral("BEGIN"));
    if (prvMotor == TMotor::SQLite) {
        // SQLite's own wait lets the copy that holds the lock commit and take
        // it again at once while the other one sleeps: the writing lock is
        // asked for without waiting, and asked again after a short random
        // pause, so two copies that save at once both go on
        if (!Conectado())
            throw EKelvaran(MensagemErroConexao());
        sqlite3 *banco = handleSqlite(Banco());
        QElapsedTimer espera;
        espera.start();
        for (int tentativa = 1;; ++tentativa) {
            if (banco)
                sqlite3_busy_timeout(banco, 0);
            QSqlQuery q(Banco());
            const bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            if (banco)
                sqlite3_busy_timeout(banco, EsperaBancoOcupado());
            if (ok) {
                if (prvVez)
                    prvVez->Obteve();
                break;
            }
            EBancoDados e = ErroDoBanco(q.lastError(), QStringLiteral("BEGIN IMMEDIATE"));
            if (e.Tipo() != EBancoDados::TTipo::Ocupado || espera.elapsed() > EsperaBancoOcupado()) {
                if (prvVez)
                    prvVez->Obteve();
                throw e;
            }
            // the copy that holds the lock sees this one waiting and lets it
            // in after its next commit, so the pauses stay short
            if (prvVez)
                prvVez->Espera();
            QThread::usleep(ulong(QRandomGenerator::global()->bounded(200, 200 + 100 * std::min(tentativa, 25))));
        }
    } else {
        QSqlDatabase db = Banco();
        if (!db.transaction())
            throw ErroDoBanco(db.lastError(), QStringLiteral("BEGIN"));
    }
    prvProfundidade = 1;
    prvEscritasTransacao = 0;
    prvCedeVez = false;
    if (prvContexto)
        prvContexto->InicioTransacao();
}

void TfdmKelvaran::Termina(bool confirma)
{
    if (confirma && (prvFalhaInsercoes || (prvAdiadas && !prvAdiadas->Vazia()))) {
        try {
            EnviaInsercoes();
        } catch (...) {
            Termina(false);
            throw;
        }
    }
    prvFalhaInsercoes = nullptr;
    prvAdiando = false;
    if (prvAdiadas)
        prvAdiadas->Descarta();
    prvProfundidade = 0;
    prvSoLeituras = false;
    const bool cede = std::exchange(prvCedeVez, false) && confirma;
    // what a run read in the transaction holds no longer
    if (prvContexto)
        prvContexto->FimTransacao();
    // a Firebird statement serves the transaction it was prepared in only
    if (prvMotor == TMotor::Firebird && prvComandos)
        prvComandos->Limpa();
    Envia(confirma ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    if (prvMotor == TMotor::SQLite) {
        if (confirma) {
            QSqlQuery q(Banco());
            if (!q.exec(QStringLiteral("COMMIT"))) {
                const QSqlError e = q.lastError();
                q.exec(QStringLiteral("ROLLBACK"));
                throw ErroDoBanco(e, QStringLiteral("COMMIT"));
            }
            if (prvVez)
                prvVez->CedeVez(CESSAO_VEZ_MS);
        } else {
            QSqlQuery(Banco()).exec(QStringLiteral("ROLLBACK"));
        }
        return;
    }
    QSqlDatabase db = Banco();
    // the numbers the work took: kept by a commit (and by a commit that
    // failed, which the server may have made all the same), given back when
    // the work is undone
    const auto numeros = std::exchange(prvNumerosTransacao, {});
    if (confirma) {
        if (!db.commit()) {
            const QSqlError e = db.lastError();
            db.rollback();
            throw ErroDoBanco(e, QStringLiteral("COMMIT"));
        }
        if (prvVezServidor) {
            // this workstation's work is done: its mark, if any, goes; a
            // batch that ended for another workstation lets it in first
            prvVezServidor->TrabalhoTermina();
            if (cede)
                prvVezServidor->CedeVez(CESSAO_VEZ_MS);
        }
    } else {
        db.rollback();
        // they go back unless another workstation took one of the same
        // select after them (then they stay unused): the next save takes them
        if (!numeros.isEmpty()) {
            try {
                DevolveNumeros(numeros);
            } catch (const EKelvaran &) {
                // a server that did not take them back: they stay unused
            }
        }
    }
}

void TfdmKelvaran::EmTransacao(const std::function<void()> &trabalho, bool repeteChaveDuplicada)
{
    // what writes does not join the reads of documents left open
    EncerraLeituras();
    if (prvProfundidade > 0) {
        trabalho();
        return;
    }
    // on a server, a mark that this work waits lasts through its tries
    struct TFimTrabalho
    {
        TVezServidor *vez;
        ~TFimTrabalho()
        {
            if (vez)
                vez->TrabalhoTermina();
        }
    } fimTrabalho{prvVezServidor.get()};
    for (int tentativa = 1;; ++tentativa) {
        prvRegistros.clear();
        Inicia();
        QStringList avisos;
        try {
            trabalho();
            // the runs that read what the registers wrote are marked with it
            if (!prvRegistros.isEmpty() && marcaRegistros())
                avisos = marcaRegistros()(*this, prvRegistros);
        } catch (const EBancoDados &e) {
            prvRegistros.clear();
            Termina(false);
            // a next key another workstation took first, or (Firebird) a
            // row another workstation holds: the work runs again
            if (repeteChaveDuplicada
                && (e.Tipo() == EBancoDados::TTipo::Duplicado || e.Tipo() == EBancoDados::TTipo::Ocupado)
                && tentativa < 30) {
                // the other workstation goes on meanwhile, so the two do not
                // keep taking the same key in step
                QThread::msleep(ulong(std::min(tentativa, 5) * QRandomGenerator::global()->bounded(5, 30)));
                continue;
            }
            throw;
        } catch (...) {
            prvRegistros.clear();
            Termina(false);
            throw;
        }
        const bool comRegistros = !prvRegistros.isEmpty();
        prvRegistros.clear();
        Termina(true);
        if (comRegistros) {
            prvAvisosRegistros = avisos;
            if (!avisos.isEmpty() && avisoRegistros())
                avisoRegistros()(avisos);
        }
        return;
    }
}

void TfdmKelvaran::RegistroGravado(const QString &tabela, TRegistroGravado::TOperacao operacao, int matricula,
                                   const QDate &data)
{
    RegistroGravado({tabela, operacao, {{QStringLiteral("matricula"), matricula}, {QStringLiteral("data"), data}}, {}});
}

void TfdmKelvaran::RegistroGravado(TRegistroGravado registro)
{
    // a write that committed by itself: its runs are marked in a
    // transaction of their own
    if (prvProfundidade == 0) {
        EmTransacao([&] { RegistroGravado(std::move(registro)); });
        return;
    }
    auto minusculas = [](QVariantMap &m) {
        QVariantMap r;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            r.insert(it.key().toLower(), it.value());
        m = std::move(r);
    };
    minusculas(registro.Valores);
    minusculas(registro.Anteriores);
    prvRegistros << std::move(registro);
}

void TfdmKelvaran::EmLeituras(const std::function<void()> &leituras)
{
    if (Motor() != TMotor::Firebird || (prvProfundidade > 0 && !prvLeituraAberta)) {
        leituras();
        return;
    }
    if (prvAgrupamentoLeituras == 0) {
        EmTransacao(leituras);
        return;
    }
    if (!prvLeituraAberta) {
        Inicia();
        prvLeituraAberta = true;
    }
    try {
        leituras();
    } catch (...) {
        if (prvLeituraAberta) {
            prvLeituraAberta = false;
            Termina(false);
        }
        throw;
    }
}

void TfdmKelvaran::EncerraLeituras()
{
    if (!prvLeituraAberta)
        return;
    prvLeituraAberta = false;
    Termina(true);
}

void TfdmKelvaran::LeiturasAntesDe(const QString &sql)
{
    if (prvLeiturasJuntas == 0)
        return;
    if (!ehLeitura(sql)) {
        if (prvSoLeituras)
            EncerraLeituras();
        return;
    }
    if (prvProfundidade > 0)
        return;
    if (prvMotor == TMotor::Firebird) {
        Inicia();
    } else {
        // deferred: the file is shared for reading from the first read,
        // and no other copy waits for a turn to write behind it
        Envia(QStringLiteral("BEGIN"));
        QSqlQuery q(Banco());
        if (!q.exec(QStringLiteral("BEGIN")))
            throw ErroDoBanco(q.lastError(), QStringLiteral("BEGIN"));
        prvProfundidade = 1;
        prvEscritasTransacao = 0;
        prvCedeVez = false;
        if (prvContexto)
            prvContexto->InicioTransacao();
    }
    prvLeituraAberta = prvSoLeituras = true;
}

TfdmKelvaran::TLeiturasJuntas::TLeiturasJuntas(TfdmKelvaran &dm) : prvDm(dm)
{
    ++prvDm.prvLeiturasJuntas;
    TfdmKelvaran *const banco = &prvDm;
    prvAntesDaMensagem = DefineAntesDaMensagem({});
    DefineAntesDaMensagem([banco, anterior = prvAntesDaMensagem] {
        // nothing is held while the user reads: the transaction only read,
        // so a commit that fails (rolled back by Termina) loses nothing
        try {
            if (banco->prvSoLeituras)
                banco->EncerraLeituras();
        } catch (const EKelvaran &) {
        }
        if (anterior)
            anterior();
    });
}

TfdmKelvaran::TLeiturasJuntas::~TLeiturasJuntas()
{
    DefineAntesDaMensagem(std::move(prvAntesDaMensagem));
    if (--prvDm.prvLeiturasJuntas > 0 || !prvDm.prvSoLeituras)
        return;
    // (what only read has nothing to keep: a commit that fails was rolled back)
    try {
        prvDm.EncerraLeituras();
    } catch (const EKelvaran &) {
    }
}

TfdmKelvaran::TLeiturasAgrupadas::~TLeiturasAgrupadas()
{
    // left by a failure: what was read is let go
    if (--prvDm.prvAgrupamentoLeituras == 0 && prvDm.prvLeituraAberta) {
        prvDm.prvLeituraAberta = false;
        prvDm.Termina(false);
    }
}

void TfdmKelvaran::TLeiturasAgrupadas::Encerra()
{
    if (!prvEncerrado && prvDm.prvAgrupamentoLeituras == 1)
        prvDm.EncerraLeituras();
    prvEncerrado = true;
}

void TfdmKelvaran::EmPontoSalvamento(const std::function<void()> &trabalho)
{
    if (prvProfundidade == 0 || prvSoLeituras)
        throw EKelvaran(QStringLiteral("Ponto de salvamento fora de uma transação."));
    const QString nome = QStringLiteral("KV_PS%1").arg(++prvPontosSalvamento);
    struct TNivel
    {
        int &n;
        ~TNivel() { --n; }
    } nivel{prvPontosSalvamento};
    Executa(QStringLiteral("SAVEPOINT ") + nome);
    try {
        trabalho();
    } catch (...) {
        // the work's failure goes on, not one of undoing it: a transaction
        // the engine rolled back itself has no savepoint left, and raises
        // its own failure again here
        try {
            Executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nome);
            Executa(QStringLiteral("RELEASE SAVEPOINT ") + nome);
        } catch (const EBancoDados &) {
            if (!prvFalhaInsercoes)
                throw;
        }
        throw;
    }
    Executa(QStringLiteral("RELEASE SAVEPOINT ") + nome);
}

// ---- dialect and catalogue -------------------------------------------------

bool TfdmKelvaran::TabelaExiste(const QString &ATabela)
{
    const QString t = SemExtensao(ATabela);
    if (prvMotor == TMotor::SQLite)
        return ComandoSelectDbl(QStringLiteral("select count(*) from sqlite_master where type = 'table' and lower(name) = lower(?)"),
                                {t})
            > 0;
    return ComandoSelectDbl(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?"), {t.toUpper()})
        > 0;
}

static QString nomeRegistro(const QString &nome)
{
    const TTabelaEsquema *t = TabelaEsquema(nome);
    return t ? t->nome() : nome;
}

QStringList TfdmKelvaran::ListaTabelas()
{
    TConsultaBanco q = Executa(prvMotor == TMotor::SQLite
                              ? QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite!_%' escape '!' "
                                               "and name not like 'KV!_EXECUCAO!_PENDENTE' escape '!' order by name")
                              : QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                                               "and RDB$VIEW_BLR is null "
                                               "and RDB$RELATION_NAME not in ('KV_NUMERACAO', 'KV_EXECUCAO', 'KV_ESPERA', "
                                               "'KV_EXECUCAO_PENDENTE', 'KV_CRIACAO') "
                                               "order by 1"));
    QStringList r;
    while (q.next())
        r << nomeRegistro(q.value(0).toString());
    return r;
}

void TfdmKelvaran::EstruturaMudou()
{
    // one count for every module: a number never comes back
    static std::atomic<quint64> geracoes{0};
    prvGeracaoEstrutura = ++geracoes;
    prvColunasResultado.clear();
    prvColunasTabela.clear();
    prvUltimaEscrita.clear();
}

QStringList TfdmKelvaran::ColunasTabela(const QString &ATabela)
{
    const QString t = SemExtensao(ATabela);
    if (!EhIdentificador(t))
        return {};
    const QString chave = t.toLower();
    if (const auto it = prvColunasTabela.constFind(chave); it != prvColunasTabela.constEnd())
        return *it;
    TConsultaBanco q = prvMotor == TMotor::SQLite
        ? Executa(QStringLiteral("PRAGMA table_info(") + t + ')')
        : Executa(QStringLiteral("select RDB$FIELD_POSITION, trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                 "where RDB$RELATION_NAME = ? order by RDB$FIELD_POSITION"),
                  {t.toUpper()});
    const TTabelaEsquema *esquema = TabelaEsquema(t);
    QStringList r;
    while (q.next()) {
        const QString nome = q.value(1).toString();
        const TColunaEsquema *c = esquema ? esquema->coluna(nome) : nullptr;
        r << (c ? c->nome() : nome);
    }
    // (a table not there yet is asked again: it may be created)
    if (!r.isEmpty())
        prvColunasTabela.insert(chave, r);
    return r;
}

bool TfdmKelvaran::ColunaAusente(const QString &ATabela, const QString &AColuna)
{
    const TColunaEsquema *c = ColunaEsquema(SemExtensao(ATabela), AColuna.trimmed());
    return c && !ColunasTabela(ATabela).contains(c->nome(), Qt::CaseInsensitive);
}

bool TfdmKelvaran::IndiceExiste(const QString &AIndice)
{
    if (prvMotor == TMotor::SQLite)
        return ComandoSelectDbl(QStringLiteral("select count(*) from sqlite_master where type = 'index' and lower(name) = lower(?)"),
                                {AIndice})
            > 0;
    return ComandoSelectDbl(QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = ?"), {AIndice.toUpper()}) > 0;
}

void TfdmKelvaran::AdicionaColuna(const QString &ATabela, const QString &AColuna)
{
    const TColunaEsquema *c = ColunaEsquema(ATabela, AColuna);
    if (!c)
        throw EKelvaran(QStringLiteral("Coluna %1.%2 desconhecida.").arg(ATabela, AColuna));
    Executa(QStringLiteral("ALTER TABLE ") + SemExtensao(ATabela)
            + (prvMotor == TMotor::SQLite ? QStringLiteral(" ADD COLUMN ") : QStringLiteral(" ADD "))
            + DefinicaoColuna(prvMotor, *c));
}

QString TfdmKelvaran::DiferencaDias(const QString &ate, const QString &de) const
{
    return kvsql::DiferencaDias(prvMotor, ate, de);
}

QString TfdmKelvaran::AnoDe(const QString &data) const
{
    return kvsql::AnoDe(prvMotor, data);
}

QString TfdmKelvaran::MesDe(const QString &data) const
{
    return kvsql::MesDe(prvMotor, data);
}

QString TfdmKelvaran::PrimeirasLinhas(int n) const
{
    return kvsql::PrimeirasLinhas(prvMotor, n);
}

QString TfdmKelvaran::TravaLinhas() const
{
    return kvsql::TravaLinhas(prvMotor);
}

void TfdmKelvaran::InsereOuAtualiza(const QString &ATabela, const QStringList &AColunas, const QVariantList &AValores,
                                    const QStringList &AChave)
{
    TTextoUpsert &t = prvTextosUpsert[ATabela];
    if (t.Texto.isEmpty() || t.Motor != prvMotor || t.Colunas != AColunas || t.Chave != AChave)
        t = {prvMotor, AColunas, AChave, kvsql::InsereOuAtualiza(prvMotor, ATabela, AColunas, AChave)};
    ExecutaOuAdia(t.Texto, AValores);
}

// ---- schema at start -------------------------------------------------------

namespace {

// The creation routine of one table; `catalogo`, when given, answers whether
// the table and its indexes exist (a picture taken before this run: a table
// created here asks the catalogue itself for its indexes).
bool criaTabela(TfdmKelvaran &dm, const QString &tabela, QString &status, const TCatalogo *catalogo)
{
    status.clear();
    const TTabelaEsquema *t = TabelaEsquema(tabela);
    if (!t)
        throw EKelvaran(QStringLiteral("Tabela %1 desconhecida.").arg(tabela));
    const QString nome = t->nome();
    const bool existia = catalogo ? catalogo->TemTabela(nome) : dm.TabelaExiste(nome);
    if (!existia)
        dm.ComandoExec(ComandoCriaTabela(dm.Motor(), *t));
    // an index lost with a failure after its table was created comes back here
    for (const TIndiceEsquema &i : t->Indices) {
        const QString indice = QString::fromUtf8(i.Nome);
        if ((existia && catalogo) ? catalogo->TemIndice(indice) : dm.IndiceExiste(indice))
            continue;
        QStringList cols;
        for (const char *c : i.Colunas)
            cols << QString::fromUtf8(c);
        dm.ComandoExec(QStringLiteral(" CREATE INDEX %1 ON %2 (%3) ").arg(indice, nome, cols.join(QStringLiteral(", "))));
    }
    if (existia) {
        status = QStringLiteral("Tabela ") + nome + QStringLiteral(".db mantida!");
        return true;
    }
    status = QStringLiteral("Tabela ") + nome + QStringLiteral(".db recriada!");
    const QString arquivo = arquivoReferencia(nome);
    if (!arquivo.isEmpty() && dm.ImportaArquivoReferencia)
        dm.ImportaArquivoReferencia(nome, glbPastaTemp + arquivo);
    return true;
}

} // namespace

bool TfdmKelvaran::CriaTabela(const QString &tabela, QString &status)
{
    return criaTabela(*this, tabela, status, nullptr);
}

#define KV_DEFINE_CRIA(T)                                                                                            \
    bool TfdmKelvaran::CriaTabela_##T(const QString &, QString &status)                                             \
    {                                                                                                                \
        return CriaTabela(QStringLiteral(#T), status);                                                               \
    }
KV_TABELAS(KV_DEFINE_CRIA)
#undef KV_DEFINE_CRIA

namespace {

// A database that has once had every table of the registry keeps a mark:
// SQLite its application id, a server a sequence of that name. A table it
// then lacks was lost (a damaged or tampered file), not yet to be made.
constexpr int MARCA_TABELAS_COMPLETAS = 0x4B564C54;
const char *const SEQUENCIA_TABELAS_COMPLETAS = "KV_TABELAS_COMPLETAS";

bool tabelasCompletas(TfdmKelvaran &dm)
{
    if (dm.Motor() == TMotor::SQLite)
        return int(dm.ComandoSelectDbl(QStringLiteral("PRAGMA application_id"))) == MARCA_TABELAS_COMPLETAS;
    return dm.ComandoSelectDbl(QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = ?"),
                               {QString::fromLatin1(SEQUENCIA_TABELAS_COMPLETAS)}) > 0;
}

void marcaTabelasCompletas(TfdmKelvaran &dm)
{
    if (dm.Motor() == TMotor::SQLite)
        dm.ComandoExec(QStringLiteral("PRAGMA application_id = %1").arg(MARCA_TABELAS_COMPLETAS));
    else
        dm.ComandoExec(QStringLiteral("CREATE SEQUENCE ") + QString::fromLatin1(SEQUENCIA_TABELAS_COMPLETAS));
}

} // namespace

bool TfdmKelvaran::CriaBaseDados(const QString &pasta, const TStatus &status)
{
    // the folder named the table folder of the original layout; the
    // connection already points at the database
    // the catalogue is read once for every table
    const TCatalogo catalogo = LeCatalogo(*this);
    // A new database, or one of a release that had fewer tables, or one
    // whose first start was cut short, gets the tables it lacks. One that
    // had them all and lacks one now is damaged: making it again, empty,
    // would lose its rows in silence (the dependants: every employee's
    // dependants 0), so nothing is made and the file stays as it is.
    const bool completa = tabelasCompletas(*this);
    if (completa) {
        QStringList faltam;
        for (const TTabelaEsquema &t : TabelasEsquema())
            if (!catalogo.TemTabela(t.nome()))
                faltam << t.nome();
        if (!faltam.isEmpty()) {
            const QString quais = faltam.size() == 1
                                      ? QStringLiteral("a tabela ") + faltam.first()
                                      : QStringLiteral("as tabelas ") + faltam.mid(0, faltam.size() - 1).join(", ") +
                                            QStringLiteral(" e ") + faltam.last();
            EBancoDados e(EBancoDados::TTipo::Danificado, QStringLiteral("0"),
                          QStringLiteral("tabelas ausentes: ") + faltam.join(QStringLiteral(", ")), QString(),
                          QStringLiteral("A base de dados %1 não tem %2, que já teve: ela está danificada, e não "
                                         "foi alterada. Restaure uma cópia de segurança em Ferramentas › "
                                         "Backup/Restore (Avançada, Simplificada ou ZIP).")
                              .arg(LocalBanco(), quais));
            e.DefineLocal(LocalBanco());
            throw e;
        }
    }
    QString s;
#define KV_CHAMA_CRIA(T)                                                                                             \
    criaTabela(*this, QStringLiteral(#T), s, &catalogo);                                                             \
    if (status)                                                                                                      \
        status(s);
    KV_TABELAS(KV_CHAMA_CRIA)
#undef KV_CHAMA_CRIA
    if (!completa)
        marcaTabelasCompletas(*this);
    return true;
}

bool TfdmKelvaran::EstruturaBaseDados(const TStatus &status)
{
    CriaBaseDados(glbPastaBaseDados, status);
    AjustaTabelas(*this, glbPastaBaseDados, status);
    if (prvMotor == TMotor::Firebird)
        AtualizaEstatisticasIndices();
    const QStringList tabelas = ListaTabelas();
    for (const char *obsoleta : {"Acerto", "Complem", "Numr_Seq", "AliquotaX", "Aliquota", "AliqHist", "Usuario"}) {
        const QString nome = QString::fromLatin1(obsoleta);
        if (tabelas.contains(nome, Qt::CaseInsensitive))
            ComandoExec(QStringLiteral("DROP TABLE ") + nome);
        if (prvMotor == TMotor::SQLite) {
            const QString pasta = IncluiBarra(ServerName());
            QFile::remove(pasta + nome + QStringLiteral(".db"));
            QFile::remove(pasta + nome + QStringLiteral(".px"));
        }
    }
    return true;
}

void TfdmKelvaran::AtualizaEstatisticasIndices()
{
    // The server reads a table by the index its statistics favour, and it
    // computes them only when the index is made: an index made on an empty
    // table (every index of a new database) says nothing of its rows, and
    // one employee's rows may then be looked for along a whole month of the
    // key. Such statistics are computed once the table has rows (a few
    // indexes, once); later ones stay with the server's own tools.
    QList<QPair<QString, QString>> indices;
    {
        TConsultaBanco q = Executa(QStringLiteral(
            "select trim(i.RDB$INDEX_NAME), trim(i.RDB$RELATION_NAME) from RDB$INDICES i "
            "join RDB$RELATIONS r on r.RDB$RELATION_NAME = i.RDB$RELATION_NAME "
            "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and coalesce(i.RDB$STATISTICS, 0) = 0"));
        while (q.next())
            indices.append({q.value(0).toString(), q.value(1).toString()});
    }
    for (const auto &[indice, tabela] : indices) {
        if (!EhIdentificador(indice) || !EhIdentificador(tabela))
            continue;
        try {
            if (ComandoSelectDbl(QStringLiteral("select count(*) from (select first 1 1 as X from ") + tabela +
                                 QLatin1Char(')')) > 0)
                Executa(QStringLiteral("SET STATISTICS INDEX ") + indice);
        } catch (const EBancoDados &) {
            // a user the server does not let change them: the reads stay
            // as the server plans them, slower, and nothing else changes
            return;
        }
    }
}

bool TfdmKelvaran::EstruturaDadosX(const QString &ATabela, const QString &ACampos)
{
    const QString tabela = SemExtensao(ATabela);
    QStringList colunas;
    for (const QString &c : ACampos.split(';')) {
        if (c.isEmpty())
            break;
        colunas << c.trimmed();
    }
    for (const QString &c : colunas) {
        if (!EhIdentificador(tabela) || !EhIdentificador(c))
            throw EKelvaran(QStringLiteral("Nome inválido: %1.%2").arg(tabela, c));
        Executa(QStringLiteral(" update ") + tabela + QStringLiteral(" set ") + c + QStringLiteral(" = 0 ")
                + QStringLiteral("  where ") + c + QStringLiteral(" is null "));
    }
    return true;
}

// ---- cascades --------------------------------------------------------------

QStringList TfdmKelvaran::TabelasEmpregado()
{
    return {QStringLiteral("Lic_Mat"),   QStringLiteral("Ferias"),     QStringLiteral("A_Doenca"),
            QStringLiteral("Reg_Falt"),  QStringLiteral("Reg_Finc"),   QStringLiteral("Val_Tran"),
            QStringLiteral("Rescisao"),  QStringLiteral("Pg_13Sal"),   QStringLiteral("Pagm_Sal"),
            QStringLiteral("Historico"), QStringLiteral("Recibos"),    QStringLiteral("A_Previo"),
            QStringLiteral("GPS"),       QStringLiteral("Pagm_GPS"),   QStringLiteral("Hora_Extra"),
            QStringLiteral("Jornada"),   QStringLiteral("Ad_Noturno"), QStringLiteral("Ponto"),
            QStringLiteral("Dependente"), QStringLiteral("Simples"),   QStringLiteral("Licenca"),
            QStringLiteral("Pagm_Fer"),  QStringLiteral("Bco_Horas"),  QStringLiteral("Pe_Aquis")};
}

bool TfdmKelvaran::EmpregadoCascade(const QString &Matricula)
{
    const qlonglong m = inteiro(Matricula, QStringLiteral("Matrícula"));
    EmTransacao([&] {
        for (const QString &t : TabelasEmpregado())
            Executa(QStringLiteral("delete from ") + t + QStringLiteral("\nwhere Matricula = ?"), {m});
    });
    return true;
}

bool TfdmKelvaran::EmpregadorCascade(const QString &Codigo)
{
    const qlonglong c = inteiro(Codigo, QStringLiteral("Código"));
    EmTransacao([&] {
        QList<qlonglong> matriculas;
        {
            TConsultaBanco q = Executa(QStringLiteral("select Matricula from Empregad\nwhere Codigo = ?"), {c});
            while (q.next())
                matriculas << q.value(0).toLongLong();
        }
        for (qlonglong m : matriculas)
            EmpregadoCascade(QString::number(m));
        Executa(QStringLiteral("delete from Empregad\nwhere Codigo = ?"), {c});
    });
    return true;
}

// ---- editing datasets --------------------------------------------------------

TEditBuffer *TfdmKelvaran::Dataset(const QString &nome) const
{
    const QString n = nome.startsWith(QLatin1String("qry"), Qt::CaseInsensitive) ? nome : QStringLiteral("qry") + nome;
    for (TEditBuffer *b : Datasets())
        if (b->Nome().compare(n, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

QList<TEditBuffer *> TfdmKelvaran::Datasets() const
{
    QList<TEditBuffer *> r;
#define KV_LISTA_DS(N) r << qry##N;
    KV_DATASETS(KV_LISTA_DS)
#undef KV_LISTA_DS
    return r;
}

// The table's columns named as themselves, so a sort by a bare column name
// (the list's "order by Matricula") is not ambiguous over a join on SQLite.
static QString colunasDe(const QString &alias, const QString &tabela)
{
    QStringList r;
    for (const TColunaEsquema &c : TabelaEsquema(tabela)->Colunas)
        r << alias + '.' + c.nome() + QStringLiteral(" AS ") + c.nome();
    return r.join(QStringLiteral(", "));
}

void TfdmKelvaran::CriaDatasets()
{
    const QString mascaraData = QStringLiteral("!99/99/9999;1; ");
    struct TJunto
    {
        const char *campo;
        int tag;
    };
    auto cria = [this](const QString &nome, const QString &tabela, const QString &select, const QStringList &chave,
                       const QStringList &somenteLeitura, int tagProprio, std::initializer_list<TJunto> juntos) {
        auto *b = new TEditBuffer(this, QStringLiteral("qry") + nome, tabela, select, chave, somenteLeitura, this);
        b->SetTagProprio(tagProprio);
        for (const TJunto &j : juntos)
            b->SetTag(QString::fromLatin1(j.campo), j.tag);
        // digits stored, shown with their separators
        b->SetEditMask(QStringLiteral("CPF"), QStringLiteral("999\\.999\\.999\\-99;0; "));
        b->SetEditMask(QStringLiteral("CEP"), QStringLiteral("99999\\-999;0; "));
        b->SetEditMask(QStringLiteral("NIT"), QStringLiteral("9\\.999\\.999\\.999\\-9;0; "));
        return b;
    };
    const QStringList chaveMatData = {QStringLiteral("Matricula"), QStringLiteral("Data")};
    const QStringList chaveMatInicio = {QStringLiteral("Matricula"), QStringLiteral("Dt_Inicio")};
    const QStringList nome = {QStringLiteral("Nome")};

    qryEmpregador = cria(QStringLiteral("Empregador"), QStringLiteral("Empregdr"),
                         QStringLiteral("select A.*, B.Nome as No_Municipio from Empregdr A "
                                        "left join Municipio B on B.Id_Municipio = A.Id_Municipio"),
                         {QStringLiteral("Codigo")}, {QStringLiteral("No_Municipio")}, 65, {{"No_Municipio", 66}});
    qryEmpregador->MostraSomente({QStringLiteral("Codigo"), QStringLiteral("CPF"), QStringLiteral("Nome")});
    // a new employer or employee gets the current maximum plus one, taken
    // inside the transaction that saves it (on a server, past every code
    // another workstation took meanwhile)
    qryEmpregador->DefineNumeracao(QStringLiteral("Codigo"), QStringLiteral("select max(Codigo) from Empregdr"));

    qryEmpregado = cria(QStringLiteral("Empregado"), QStringLiteral("Empregad"),
                        QStringLiteral("select A.*, B.Nome as No_Empregador, C.Nome as No_Pais_Nascimento, "
                                       "D.Nome as No_Pais_Nacionalidade from Empregad A "
                                       "left join Empregdr B on B.Codigo = A.Codigo "
                                       "left join Pais C on C.Id_Pais = A.Id_Pais_Nascimento "
                                       "left join Pais D on D.Id_Pais = A.Id_Pais_Nacionalidade"),
                        {QStringLiteral("Matricula")},
                        {QStringLiteral("No_Empregador"), QStringLiteral("No_Pais_Nascimento"),
                         QStringLiteral("No_Pais_Nacionalidade")},
                        65, {{"No_Empregador", 66}, {"No_Pais_Nascimento", 67}, {"No_Pais_Nacionalidade", 68}});
    qryEmpregado->DefineNumeracao(QStringLiteral("Matricula"), QStringLiteral("select max(Matricula) from Empregad"));

    auto formaE = [&](const QString &n, const QString &tabela, const QString &alias, int tag, const QStringList &chave) {
        return cria(n, tabela,
                    QStringLiteral("select %1.*, E.Nome from %2 %1, Empregad E where %1.Matricula = E.Matricula")
                        .arg(alias, tabela),
                    chave, nome, tag, {{"Nome", 69}});
    };
    qryRegFaltas = formaE(QStringLiteral("RegFaltas"), QStringLiteral("Reg_Falt"), QStringLiteral("F"), 70, chaveMatData);
    for (const char *c : {"Ic_Repouso", "Dt_Repouso", "Qt_Minutos", "Qt_Horas", "Ic_DSR"})
        qryRegFaltas->SetVisivel(QString::fromLatin1(c), false);
    qryValeTransp = formaE(QStringLiteral("ValeTransp"), QStringLiteral("Val_Tran"), QStringLiteral("V"), 86, chaveMatData);
    qryRegFinanceiro = formaE(QStringLiteral("RegFinanceiro"), QStringLiteral("Reg_Finc"), QStringLiteral("F"), 70,
                              {QStringLiteral("Data"), QStringLiteral("Numero")});
    qryRegFinanceiro->DefineNumeracao(QStringLiteral("Numero"),
                                      QStringLiteral("select max(Numero) from Reg_Finc where Data = :Data"));
    qryLicMat = formaE(QStringLiteral("LicMat"), QStringLiteral("Lic_Mat"), QStringLiteral("L"), 76, chaveMatInicio);
    qryAuxDoenca = cria(QStringLiteral("AuxDoenca"), QStringLiteral("A_Doenca"),
                        QStringLiteral("select A.*, B.Nome from A_Doenca A, Empregad B where A.Matricula = B.Matricula"),
                        chaveMatInicio, nome, 65, {{"Nome", 66}});
    qryPagamentoGPS = cria(QStringLiteral("PagamentoGPS"), QStringLiteral("Pagm_GPS"),
                           QStringLiteral("select g.*, e.Nome from Pagm_GPS g, Empregad e"),
                           {QStringLiteral("Matricula"), QStringLiteral("Ano_Ref"), QStringLiteral("Mes_Ref"),
                            QStringLiteral("Referencia")},
                           nome, 71, {{"Nome", 69}});
    qryHistorico = cria(QStringLiteral("Historico"), QStringLiteral("Historico"),
                        QStringLiteral("select h.*, e.Nome    from Historico h, empregad e"),
                        {QStringLiteral("Matricula"), QStringLiteral("Dt_Atualizacao")}, nome, 72, {{"Nome", 69}});
    qrySalReg = cria(QStringLiteral("SalReg"), QStringLiteral("Sal_Reg"), QStringLiteral("select * from Sal_Reg"),
                     {QStringLiteral("UF"), QStringLiteral("Data")}, {}, 0, {});
    for (TEditBuffer *b : {qryEmpregado, qryRegFaltas, qryValeTransp, qryRegFinanceiro, qryLicMat, qryAuxDoenca,
                           qryPagamentoGPS, qrySalReg})
        b->SetMascaraDatas(mascaraData);

    const QStringList totalNome = {QStringLiteral("VR_TOTAL"), QStringLiteral("NO_EMPREGADO")};
    qryHoraExtra = cria(QStringLiteral("HoraExtra"), QStringLiteral("Hora_Extra"),
                        QStringLiteral("SELECT %1, A.VR_HORAS + A.VR_REFLEXO_DSR AS VR_TOTAL, B.NOME AS NO_EMPREGADO "
                                       "FROM HORA_EXTRA A INNER JOIN EMPREGAD B ON A.MATRICULA = B.MATRICULA")
                            .arg(colunasDe(QStringLiteral("A"), QStringLiteral("Hora_Extra"))),
                        {QStringLiteral("MATRICULA"), QStringLiteral("DATA"), QStringLiteral("PERIODO")}, totalNome, 65,
                        {{"VR_TOTAL", 0}, {"NO_EMPREGADO", 66}});
    qryHoraExtra->SetTipoCampo(QStringLiteral("VR_TOTAL"), TTipoColuna::Money);
    qryHoraExtra->SetDisplayLabel(QStringLiteral("VR_TOTAL"), QStringLiteral("Valor Total"));

    qryAviso = cria(QStringLiteral("Aviso"), QStringLiteral("A_Previo"),
                    QStringLiteral("SELECT %1, B.NOME AS NO_EMPREGADO, B.DT_ADMISSAO "
                                   "FROM A_PREVIO A INNER JOIN EMPREGAD B ON A.MATRICULA = B.MATRICULA")
                        .arg(colunasDe(QStringLiteral("A"), QStringLiteral("A_Previo"))),
                    {QStringLiteral("Matricula")},
                    {QStringLiteral("NO_EMPREGADO"), QStringLiteral("DT_ADMISSAO"), QStringLiteral("QT_DIAS_INDENIZADOS")},
                    65, {{"NO_EMPREGADO", 66}, {"DT_ADMISSAO", 66}, {"QT_DIAS_INDENIZADOS", 0}});
    qryAviso->SetTipoCampo(QStringLiteral("DT_ADMISSAO"), TTipoColuna::Date);
    qryAviso->SetVisivel(QStringLiteral("LOCALDATA"), false);
    qryAviso->DefineCampoCalculado(QStringLiteral("QT_DIAS_INDENIZADOS"), TTipoColuna::Long,
                                   [](const TEditBuffer &b) {
                                       const TCalculoCampo &c = calculoDiasIndenizados();
                                       return c ? c(b) : QVariant();
                                   });

    qryAdNoturno = cria(QStringLiteral("AdNoturno"), QStringLiteral("Ad_Noturno"),
                        QStringLiteral("SELECT %1, A.VR_ADICIONAL + A.VR_REFLEXO_DSR AS VR_TOTAL, B.NOME AS NO_EMPREGADO "
                                       "FROM AD_NOTURNO A INNER JOIN EMPREGAD B ON A.MATRICULA = B.MATRICULA")
                            .arg(colunasDe(QStringLiteral("A"), QStringLiteral("Ad_Noturno"))),
                        {QStringLiteral("Matricula"), QStringLiteral("Ano"), QStringLiteral("Mes")},
                        {QStringLiteral("VR_TOTAL"), QStringLiteral("NO_EMPREGADO")}, 65,
                        {{"VR_TOTAL", 0}, {"NO_EMPREGADO", 66}, {"OJ394", 0}});
    qryAdNoturno->SetTipoCampo(QStringLiteral("VR_TOTAL"), TTipoColuna::Money);
    qryAdNoturno->SetDisplayLabel(QStringLiteral("VR_TOTAL"), QStringLiteral("Valor Total"));

    qryBancoHoras = cria(QStringLiteral("BancoHoras"), QStringLiteral("Bco_Horas"),
                         QStringLiteral("SELECT %1, B.NOME AS NO_EMPREGADO "
                                        "FROM BCO_HORAS A INNER JOIN EMPREGAD B ON A.MATRICULA = B.MATRICULA")
                             .arg(colunasDe(QStringLiteral("A"), QStringLiteral("Bco_Horas"))),
                         chaveMatData, {QStringLiteral("NO_EMPREGADO")}, 65, {{"NO_EMPREGADO", 66}});
    qryBancoHoras->SetDisplayLabel(QStringLiteral("NO_EMPREGADO"), QStringLiteral("Empregado"));

    qryDependente = cria(QStringLiteral("Dependente"), QStringLiteral("Dependente"),
                         QStringLiteral("select %1, B.Nome as No_Empregado from   Dependente A, Empregad B "
                                        "where A.Matricula = B.Matricula")
                             .arg(colunasDe(QStringLiteral("A"), QStringLiteral("Dependente"))),
                         {QStringLiteral("Matricula"), QStringLiteral("Id_Dependente")}, {QStringLiteral("No_Empregado")},
                         65, {{"No_Empregado", 66}});

    qryMunicipio = cria(QStringLiteral("Municipio"), QStringLiteral("Municipio"),
                        QStringLiteral("select Id_Municipio, Nome, UF, CEP, Co_IBGE from Municipio"),
                        {QStringLiteral("Id_Municipio")}, {}, 0, {});

    const QString licenca = QStringLiteral("select A.*, B.Nome from   Licenca A, Empregad B");
    const QStringList chaveLicenca = {QStringLiteral("Matricula"), QStringLiteral("Tipo"), QStringLiteral("Dt_Inicio")};
    qryLicNaoRemunerada = cria(QStringLiteral("LicNaoRemunerada"), QStringLiteral("Licenca"), licenca, chaveLicenca, nome,
                               65, {{"Nome", 66}});
    qryLicRemunerada = cria(QStringLiteral("LicRemunerada"), QStringLiteral("Licenca"), licenca, chaveLicenca, nome, 65,
                            {{"Nome", 66}});
    qryAcidenteTrabalho = cria(QStringLiteral("AcidenteTrabalho"), QStringLiteral("Licenca"), licenca, chaveLicenca,
                               nome, 65, {{"Nome", 66}});
    qryPeriodoAquisitivo = cria(QStringLiteral("PeriodoAquisitivo"), QStringLiteral("Pe_Aquis"),
                                QStringLiteral("select A.*, B.Nome from   Pe_Aquis A, Empregad B"), chaveMatInicio, nome,
                                65, {{"Nome", 66}});

#define KV_LIGA_DTS(N) dts##N = qry##N;
    KV_DATASETS(KV_LIGA_DTS)
#undef KV_LIGA_DTS
}
