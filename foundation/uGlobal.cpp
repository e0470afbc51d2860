#include "uGlobal.h"
#include "kvFechamentoTelas.h"
#include "kvArquivos.h"
#include "kvIni.h"
#include "kvLigacao.h"

#include <QApplication>
#include <QScopeGuard>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMutex>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

#include <algorithm>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

QString glbPastaAplicacao, glbArquivoIni, glbPastaBaseDados, glbPastaBackup, glbPastaAjuda, glbPastaPerfis,
    glbPastaRelatorios, glbPastaTemp, glbPastaDocumentos, glbPastaPrivada, glbPastaComum;
QString glbIPServer, glbServerName, glbAliasName, glbAliasType, glbNetFileDir, glbMappedLetter;
QString glbSiteDesenvolvedor, glbDesabilitarAcesso, glbVerificarVersao;
QString glbMainColor, glbWindowColor, glbTheme, glbFormPosition, glbReportDate, glbProcessingBar, glbUtilsBar,
    glbRaisedBars, glbFlatButtons, glbStatusBar, glbWindowsXP, glbValorGPS, glbValorMinimoIR, glbGPSCores,
    glbDARFCores, glbDiasBackup, glbProximoBackup, glbFracionarFerias, glbMesComercial, glbPrinterSetup,
    glbAvisarFimLicenca, glbAvisarFimAuxilio, glbObservarESocial, glbDivisor30SalarioFamilia;
QString glbSiteIRRF, glbSiteINSS, glbSiteSF, glbSiteSM;
QColor glbCorPrincipal;
QString glbCompanyName, glbFileDescription, glbFileVersion, glbInternalName, glbLegalCopyright,
    glbLegalTrademarks, glbOriginalFilename, glbProductName, glbProductVersion, glbComments, glbReleaseDate,
    glbBuilder, glbHelpTitle;
TInformacaoVersao glbInformacaoVersao;
int glbContextoAjuda = 0, glbAlturaAreaTrabalho = 0, glbLarguraAreaTrabalho = 0, glbLarguraCliente = 0,
    glbTopoAreaTrabalho = 0;

const char *const SITE_IRRF = "https://www.gov.br/receitafederal/pt-br/assuntos/orientacao-tributaria/tributos/"
                        "irpf-imposto-de-renda-pessoa-fisica";
const char *const SITE_INSS = "https://www.gov.br/inss/pt-br/direitos-e-deveres/inscricao-e-contribuicao/"
                        "tabela-de-contribuicao-mensal";
const char *const SITE_SF = "https://www.gov.br/inss/pt-br/saiba-mais/salario-familia/"
                      "valor-limite-para-direito-ao-salario-familia";
const char *const SITE_SM = "https://www.contabeis.com.br/blog/tabela-historica-dos-salarios-minimos/";

namespace {
QString prvPastaProgramaForcada;
QColor prvCorEstilo;

// The program folder of this run, decided at its first use; and the work
// folders this user could not use where they are, each with the folder of
// his data folder that takes its work (by the folder as named, with its "/").
struct TMovidas
{
    QMutex trava;
    QString programa;
    QList<TPastaMovida> movidas;
    // the start told where it works: a folder found unusable later is named
    // by the writers, never silently replaced
    bool avisado = false;
};
TMovidas &movidas()
{
    static TMovidas m;
    return m;
}
} // namespace

void DefinePastaPrograma(const QString &pasta)
{
    prvPastaProgramaForcada = pasta;
    TMovidas &m = movidas();
    QMutexLocker l(&m.trava);
    m.programa.clear();
    m.movidas.clear();
    m.avisado = false;
}

void DefineCorEstiloAtivo(const QColor &cor)
{
    prvCorEstilo = cor;
}

QString PastaInstalacao()
{
    if (!prvPastaProgramaForcada.isEmpty())
        return IncluiBarra(QDir(prvPastaProgramaForcada).absolutePath());
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return exe.isEmpty() ? QString() : IncluiBarra(exe);
}

namespace {

// access() with the effective user's rights, as the files will be opened
bool gravavel(const QString &caminho)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(caminho).constData(), W_OK, AT_EACCESS) == 0;
}

QString nativo(const QString &caminho)
{
    return QDir::toNativeSeparators(RemoveBarra(caminho));
}

// "A pasta X é um atalho …" or "Este usuário não tem permissão de gravação na
// pasta X.", for a folder this user may not use where it is; empty when he may.
QString motivoPasta(const QString &pasta)
{
    const QString p = RemoveBarra(pasta);
    if (p.isEmpty())
        return QString();
    if (LigacaoDeOutroUsuario(p))
        return QStringLiteral("A pasta %1 é um atalho (link simbólico) criado por outro usuário para %2: este usuário "
                              "não grava nem apaga arquivos através dele.")
            .arg(nativo(p), nativo(QFileInfo(p).symLinkTarget()));
    if (QFileInfo(p).isDir() && !gravavel(p))
        return QStringLiteral("Este usuário não tem permissão de gravação na pasta %1.").arg(nativo(p));
    return QString();
}

// The user's data folder of this installation: one for each program folder
// ("<data>/Instalacoes/<folder name>-<12 hex digits of its path>"), so a
// second installation, or a copy restored elsewhere, never takes the
// settings, the database or the work folders the user had for another.
QString dadosUsuario()
{
    QString dados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dados.isEmpty())
        dados = QDir::homePath() + "/.kelvaran";
    const QString instalacao = RemoveBarra(PastaInstalacao());
    if (!instalacao.isEmpty()) {
        // (the folder as the system reaches it: two names of one folder are one installation)
        const QString real = QFileInfo(instalacao).canonicalFilePath().isEmpty()
                                 ? QDir::cleanPath(instalacao)
                                 : QFileInfo(instalacao).canonicalFilePath();
        const QByteArray marca =
            QCryptographicHash::hash(QFile::encodeName(real), QCryptographicHash::Sha256).toHex().left(12);
        QString nome = QFileInfo(real).fileName();
        nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        dados += QStringLiteral("/Instalacoes/") + (nome.isEmpty() ? QString() : nome + QLatin1Char('-')) +
                 QString::fromLatin1(marca);
    }
    QDir().mkpath(dados);
    return IncluiBarra(QDir(dados).absolutePath());
}

// What each work folder holds, as the notice names it.
struct TPastaTrabalho
{
    const char *Subpasta, *Conteudo;
};
constexpr TPastaTrabalho TEMP{"Temp", "os arquivos temporários e os que esperam importação"},
    PERFIS{"Perfis", "as colunas escolhidas nas listas das telas"}, RELATORIOS{"Reports", "os relatórios"},
    DOCUMENTOS{"Work", "os documentos (contracheques, recibos, guias, planilhas e arquivos)"},
    COPIAS{"Backup", "as cópias de segurança"};

// The folder a work folder's files go to in this run: `pasta` when this
// user may use it; otherwise (decided once, until the start's notice) the
// same folder of his data folder.
QString pastaDeTrabalho(const QString &pasta, const TPastaTrabalho &t)
{
    const QString nome = IncluiBarra(pasta);
    if (nome.isEmpty())
        return nome;
    TMovidas &m = movidas();
    QMutexLocker l(&m.trava);
    for (const TPastaMovida &v : std::as_const(m.movidas))
        if (v.Antes == RemoveBarra(nome))
            return IncluiBarra(v.Agora);
    if (m.avisado)
        return nome;
    const QString motivo = motivoPasta(nome);
    if (motivo.isEmpty())
        return nome;
    const QString propria = dadosUsuario() + QLatin1String(t.Subpasta) + QLatin1Char('/');
    if (RemoveBarra(propria) == RemoveBarra(nome))
        return nome;
    QDir().mkpath(propria);
    m.movidas.append({RemoveBarra(nome), RemoveBarra(propria), motivo, QString::fromUtf8(t.Conteudo)});
    return propria;
}

// The folder as the settings name it, for a folder of this run: the one it
// took the work of when it is one of the user's own that took it.
QString pastaConfigurada(const QString &pasta)
{
    TMovidas &m = movidas();
    QMutexLocker l(&m.trava);
    for (const TPastaMovida &v : std::as_const(m.movidas))
        if (v.Agora == RemoveBarra(pasta))
            return IncluiBarra(v.Antes);
    return pasta;
}

} // namespace

namespace {
// The files and folders the program ships in the installation folder
// (beside the program itself): the extractor of the self-extracting
// backups, the contract template, the information pages, the manual and
// the official tables.
constexpr const char *ARQUIVOS_PROGRAMA[] = {"ZelnorSFX2", "ContratoPadrao.rtf", "leiame.html", "licenca.html"};
constexpr const char *PASTAS_PROGRAMA[] = {"Help", "Tabelas"};
// The settings files the program keeps in its folder: its settings, the
// screens' sizes and places, the document centre's e-mail addresses.
constexpr const char *ARQUIVOS_CONFIGURACAO[] = {"Kelvaran.ini", "KelvaranFormState.ini", "emails.ini"};
} // namespace

QString SemGravacaoNaPasta(const QString &pasta)
{
    const QString raiz = RemoveBarra(pasta);
    if (!gravavel(raiz))
        return raiz;
    // its settings files, as another user of a shared installation may have
    // made them (0644), or replaced by a link; only those the program reads
    // and writes there (another file of the folder is none of its business)
    for (const char *nome : ARQUIVOS_CONFIGURACAO) {
        const QFileInfo ini(raiz + QLatin1Char('/') + QLatin1String(nome));
        // (a link of this user's to nothing is said where the settings are read)
        if (LigacaoDeOutroUsuario(ini.filePath()) || (ini.exists() && !gravavel(ini.filePath())))
            return ini.filePath();
    }
    return QString();
}

QString PastaPrograma()
{
    TMovidas &m = movidas();
    {
        QMutexLocker l(&m.trava);
        if (!m.programa.isEmpty())
            return m.programa;
    }
    // decided once for the run: a folder changed while the program is open
    // never takes it elsewhere (with other settings and another database)
    const QString instalacao = PastaInstalacao();
    const QString pasta =
        !instalacao.isEmpty() && SemGravacaoNaPasta(instalacao).isEmpty() ? instalacao : dadosUsuario();
    QMutexLocker l(&m.trava);
    if (m.programa.isEmpty())
        m.programa = pasta;
    return m.programa;
}

QString PastaDadosInstalacao()
{
    return dadosUsuario();
}

QString PastaDocumentosPadrao()
{
    return pastaDeTrabalho(PastaPrograma() + QStringLiteral("Work/"), DOCUMENTOS);
}

QList<TPastaMovida> PastasMovidas()
{
    TMovidas &m = movidas();
    QMutexLocker l(&m.trava);
    return m.movidas;
}

namespace {
// The keys that live in [CurrentVersion] alone.
constexpr const char *CHAVES_VERSAO_ATUAL[] = {"AppVersion", "ServerName", "AliasType", "AliasName",
                                                "IPServer",   "NetFileDir", "MappedLetter", "CommonDir"};
} // namespace

bool AdotaConfiguracoesInstalacao()
{
    const QString programa = PastaPrograma(), instalacao = PastaInstalacao();
    const QString proprio = programa + "Kelvaran.ini";
    if (instalacao.isEmpty() || programa == instalacao || QFileInfo::exists(proprio) || QFileInfo(proprio).isSymLink())
        return false;
    const QString daInstalacao = instalacao + "Kelvaran.ini";
    const bool copiou = QFileInfo(daInstalacao).isFile() && !LigacaoDeOutroUsuario(daInstalacao) &&
                        QFile::copy(daInstalacao, proprio);
    if (copiou)
        QFile::setPermissions(proprio, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // the installation's database, where its settings name none
    const QString banco = instalacao + "Database/";
    if (QFileInfo(banco + "Kelvaran.db").isFile() && !LigacaoDeOutroUsuario(banco) &&
        (!copiou || ConfiguracoesLegiveis(proprio))) {
        TIniFile ini(proprio);
        if (ini.ReadString("CurrentVersion", "ServerName", QString()).trimmed().isEmpty()) {
            ini.WriteString("CurrentVersion", "ServerName", banco);
            ini.UpdateFile();
        }
    }
    return copiou;
}

namespace {

// The owner of the settings file when the start first looked at it.
struct
{
    QString Arquivo;
    uid_t Dono = 0;
} prvDonoConfiguracoes;

// The name of the user `uid` ("usuário 1001" when the system has none).
QString nomeUsuario(uid_t uid)
{
    if (const passwd *p = ::getpwuid(uid); p && p->pw_name)
        return QString::fromLocal8Bit(p->pw_name);
    return QStringLiteral("de número %1").arg(uid);
}

QString nomeGrupo(gid_t gid)
{
    if (const group *g = ::getgrgid(gid); g && g->gr_name)
        return QString::fromLocal8Bit(g->gr_name);
    return QStringLiteral("de número %1").arg(gid);
}

// Whether `caminho` lies inside the folder `pasta` (both as the system
// reaches them, links followed).
bool dentroDe(const QString &caminho, const QString &pasta)
{
    // (a folder not made yet, as named)
    const auto real = [](const QString &nome) {
        const QFileInfo fi(RemoveBarra(nome));
        return fi.canonicalFilePath().isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : fi.canonicalFilePath();
    };
    const QString c = real(caminho), p = real(pasta);
    return !c.isEmpty() && !p.isEmpty() && (c == p || c.startsWith(p + QLatin1Char('/')));
}

} // namespace

TBancoIndicado BancoIndicado()
{
    TBancoIndicado r;
    if (glbAliasType == QLatin1String("INTRBASE"))
        return r;
    TIniFile ini(glbArquivoIni);
    if (ini.ReadString("CurrentVersion", "ServerName", QString()).trimmed().isEmpty())
        return r;
    r.Arquivo = glbPastaBaseDados + QStringLiteral("Kelvaran.db");
    // (who wrote them as the start found them: a key the start purges makes
    // the file this user's before the question)
    struct stat st {};
    if (prvDonoConfiguracoes.Arquivo == glbArquivoIni) {
        if (prvDonoConfiguracoes.Dono != ::geteuid())
            r.GravadoPor = nomeUsuario(prvDonoConfiguracoes.Dono);
    } else if (::stat(QFile::encodeName(glbArquivoIni).constData(), &st) == 0 && st.st_uid != ::geteuid())
        r.GravadoPor = nomeUsuario(st.st_uid);
    const QString instalacao = PastaInstalacao().isEmpty() ? glbPastaAplicacao : PastaInstalacao();
    r.Fora = !dentroDe(glbPastaBaseDados, instalacao) && !dentroDe(glbPastaBaseDados, glbPastaAplicacao);
    // the office's: readable by the group the program folder is given to
    // (the file, or its folder while there is no file yet)
    struct stat programa {}, banco {};
    const QString lido = QFileInfo::exists(r.Arquivo) ? r.Arquivo : RemoveBarra(glbPastaBaseDados);
    if (::stat(QFile::encodeName(RemoveBarra(instalacao)).constData(), &programa) == 0) {
        r.Grupo = nomeGrupo(programa.st_gid);
        r.DoGrupo = ::stat(QFile::encodeName(lido).constData(), &banco) == 0 && banco.st_gid == programa.st_gid &&
                    (banco.st_mode & S_IRGRP);
    }
    return r;
}

QString PerguntaBancoDeOutroUsuario()
{
    const TBancoIndicado b = BancoIndicado();
    if (b.GravadoPor.isEmpty() || !b.Fora || b.DoGrupo)
        return QString();
    const QString instalacao = PastaInstalacao().isEmpty() ? glbPastaAplicacao : PastaInstalacao();
    return QStringLiteral("O arquivo de configurações %1, gravado por último pelo usuário %2, indica em "
                          "\"ServerName\" a base de dados %3. Ela fica fora da pasta do programa %4 e não pode ser "
                          "lida pelo grupo %5, a quem essa pasta pertence: não é a base de dados do escritório, e "
                          "pode ser uma base particular deste usuário (o que for processado seria lido dela e "
                          "gravado nela, e as cópias de segurança e os documentos a levariam para as pastas "
                          "compartilhadas).\n\n"
                          "Sim: essa base de dados é aberta.\n"
                          "Não: o programa é encerrado sem abrir nenhuma base de dados; corrija \"ServerName\" "
                          "nesse arquivo (Ferramentas › Arquivo de Configuração) ou peça ao usuário %2 que o "
                          "corrija.\n\n"
                          "Abrir essa base de dados?")
        .arg(nativo(glbArquivoIni), b.GravadoPor, QDir::toNativeSeparators(b.Arquivo), nativo(instalacao), b.Grupo);
}

QString AvisoInicioForaDaPasta(bool copiouConfiguracoes)
{
    // the folders as this run uses them, decided now for the whole run
    DefineArquivoIni();
    prvDonoConfiguracoes.Arquivo.clear();
    if (struct stat st {}; ::stat(QFile::encodeName(glbArquivoIni).constData(), &st) == 0)
        prvDonoConfiguracoes = {glbArquivoIni, st.st_uid};
    CriaPastas();
    LeConfiguracoes();
    {
        TMovidas &m = movidas();
        QMutexLocker l(&m.trava);
        m.avisado = true;
    }
    const QString instalacao = PastaInstalacao();
    const bool fora = !instalacao.isEmpty() && RemoveBarra(glbPastaAplicacao) != RemoveBarra(instalacao);
    const QList<TPastaMovida> movidas = PastasMovidas();
    // a database outside the program folder named by settings another user
    // wrote, or while the program folder keeps a database of its own
    const TBancoIndicado indicado = BancoIndicado();
    // (the installation's own, or the program folder's when it is the user's data folder)
    QString proprio;
    bool outroProprio = false;
    for (const QString &pasta : {instalacao, glbPastaAplicacao}) {
        proprio = pasta + QStringLiteral("Database/Kelvaran.db");
        outroProprio = !pasta.isEmpty() && indicado.Fora && QFileInfo(proprio).isFile() &&
                       QFileInfo(proprio).canonicalFilePath() != QFileInfo(indicado.Arquivo).canonicalFilePath();
        if (outroProprio)
            break;
    }
    if (!fora && movidas.isEmpty() && !(indicado.Fora && (!indicado.GravadoPor.isEmpty() || outroProprio)))
        return QString();
    QStringList r;
    if (fora) {
        const QString item = SemGravacaoNaPasta(instalacao);
        QString motivo;
        if (item.isEmpty() || item == RemoveBarra(instalacao))
            motivo = QStringLiteral("Este usuário não tem permissão de gravação na pasta do programa %1.")
                         .arg(nativo(instalacao));
        else if (LigacaoDeOutroUsuario(item))
            motivo = QStringLiteral("O arquivo %1, dentro da pasta do programa %2, é um atalho (link simbólico) criado "
                                    "por outro usuário para %3: este usuário não grava nem apaga arquivos através "
                                    "dele.")
                         .arg(nativo(item), nativo(instalacao), nativo(QFileInfo(item).symLinkTarget()));
        else
            motivo = QStringLiteral("Este usuário não tem permissão de gravação no arquivo %1, dentro da pasta do "
                                    "programa %2.")
                         .arg(nativo(item), nativo(instalacao));
        r << motivo + QStringLiteral(" As configurações deste usuário ficam em %1%2.")
                          .arg(nativo(glbArquivoIni),
                               copiouConfiguracoes
                                   ? QStringLiteral(" (uma cópia das configurações da instalação, feita agora)")
                                   : QString());
    }
    for (const TPastaMovida &v : movidas)
        r << QStringLiteral("%1 Neste uso do programa, %2 vão para %3.").arg(v.Motivo, v.Conteudo, nativo(v.Agora));
    if (fora)
        r << QStringLiteral("Os documentos vão para %1, as cópias de segurança para %2 e os arquivos temporários para "
                            "%3.")
                 .arg(nativo(glbPastaDocumentos), nativo(glbPastaBackup), nativo(glbPastaTemp));
    // the database the settings name, which the start opens
    TIniFile ini(glbArquivoIni);
    const bool nomeada = !ini.ReadString("CurrentVersion", "ServerName", QString()).trimmed().isEmpty();
    if (glbAliasType == QLatin1String("INTRBASE"))
        r << QStringLiteral("A base de dados é \"%1\" do servidor \"%2\", indicada no arquivo de configurações %3.")
                 .arg(glbServerName, glbIPServer, nativo(glbArquivoIni));
    else
        r << QStringLiteral("A base de dados é %1, %2.")
                 .arg(QDir::toNativeSeparators(glbPastaBaseDados + QStringLiteral("Kelvaran.db")),
                      nomeada ? QStringLiteral("indicada em \"ServerName\" no arquivo de configurações %1%2")
                                    .arg(nativo(glbArquivoIni),
                                         indicado.GravadoPor.isEmpty()
                                             ? QString()
                                             : QStringLiteral(", gravado por último pelo usuário %1")
                                                   .arg(indicado.GravadoPor))
                              : QStringLiteral("na pasta Database de %1").arg(nativo(glbPastaAplicacao)));
    if (outroProprio)
        r << QStringLiteral("A base de dados da pasta do programa, %1, não é a aberta neste uso do programa.")
                 .arg(QDir::toNativeSeparators(proprio));
    return r.join(QStringLiteral("\n\n"));
}

void DefineArquivoIni()
{
    glbPastaAplicacao = PastaPrograma();
    glbArquivoIni = glbPastaAplicacao + "Kelvaran.ini";
}

void CriaPastas()
{
    DefineArquivoIni();
    glbPastaBaseDados = glbPastaAplicacao + "Database/";
    // (a folder this user may not use there: the same one of his data folder)
    glbPastaBackup = pastaDeTrabalho(glbPastaAplicacao + "Backup/", COPIAS);
    // the manual ships with the installation
    glbPastaAjuda = (PastaInstalacao().isEmpty() ? glbPastaAplicacao : PastaInstalacao()) + "Help/";
    glbPastaPerfis = pastaDeTrabalho(glbPastaAplicacao + "Perfis/", PERFIS);
    glbPastaRelatorios = pastaDeTrabalho(glbPastaAplicacao + "Reports/", RELATORIOS);
    glbPastaTemp = pastaDeTrabalho(glbPastaAplicacao + "Temp/", TEMP);
    glbPastaDocumentos = pastaDeTrabalho(glbPastaAplicacao + "Work/", DOCUMENTOS);
    for (const QString &p : {glbPastaBaseDados, glbPastaBackup, glbPastaAjuda, glbPastaPerfis, glbPastaRelatorios,
                             glbPastaTemp, glbPastaDocumentos})
        QDir().mkpath(p); // failures are not reported: the users of each folder report them
    glbPastaPrivada = glbPastaTemp;
}

void LeConfiguracoes()
{
    // read once in a command or a run, and again after a settings file was written
    thread_local TMarcaLeituraIni lidas;
    if (const TMarcaLeituraIni marca = MarcaLeituraIni(); marca.Valida() && marca == lidas)
        return;
    DefineArquivoIni();
    const bool estiloAtivo = prvCorEstilo.isValid();

    TIniFile ini(glbArquivoIni);
    ini.DeleteKey("CurrentVersion", "DatabaseName");
    ini.DeleteKey("CurrentVersion", "PrivateDir");
    ini.DeleteKey("CurrentVersion", "ValorGPS");
    ini.DeleteKey("Preferences", "DirArqTxt");
    ini.DeleteKey("Preferences", "HistoricoSalario");
    ini.DeleteKey("Preferences", "DrawLines");
    ini.DeleteKey("Sites", "MPAS");
    ini.DeleteKey("Sites", "Receita");
    ini.EraseSection("HomePages");
    ini.UpdateFile();

    // a value used as a name: one past its bound is no such name
    auto nome = [&ini](const QString &secao, const QString &chave, const QString &padrao) {
        const QString v = ini.ReadString(secao, chave, padrao);
        return v.size() > TAMANHO_MAXIMO_NOME_CONFIGURACAO ? padrao : v;
    };

    const QString cv = "CurrentVersion";
    ini.ReadString(cv, "Company", QString());
    ini.ReadString(cv, "Name", QString());
    glbIPServer = ini.ReadString(cv, "IPServer", "localhost");
    glbAliasName = nome(cv, "AliasName", "px_Kelvaran");
    glbAliasType = nome(cv, "AliasType", "PARADOX");
    // on a server, ServerName is the database there; the data folder (the
    // employees' photos, what the backup screens keep) is this workstation's
    if (glbAliasType == QLatin1String("INTRBASE")) {
        glbServerName = ini.ReadString(cv, "ServerName", QString()).trimmed();
        glbPastaBaseDados = glbPastaAplicacao + "Database/";
    } else {
        glbPastaBaseDados = IncluiBarra(ini.ReadString(cv, "ServerName", glbPastaBaseDados));
        glbServerName = glbPastaBaseDados;
    }
    glbNetFileDir = ini.ReadString(cv, "NetFileDir", QString());
    glbMappedLetter = nome(cv, "MappedLetter", "0");
    glbPastaComum = IncluiBarra(ini.ReadString(cv, "CommonDir", QString()));

    const QString in = "Internet";
    glbSiteDesenvolvedor = ini.ReadString(in, "Site Desenvolvedor", SITE_DESENVOLVEDOR_PADRAO);
    glbDesabilitarAcesso = nome(in, "Desabilitar Acesso", "N").toUpper();
    glbVerificarVersao = nome(in, "VerificarVersao", "1");

    const QString pr = "Preferences";
    glbMainColor = nome(pr, "MainColor", "Default");
    glbWindowColor = nome(pr, "WindowColor", "Default");
    glbTheme = nome(pr, "Theme", "Windows");
    glbFormPosition = nome(pr, "FormPosition", "LeftTop");
    glbPastaDocumentos =
        pastaDeTrabalho(ini.ReadString(pr, "PastaDocumentos", pastaConfigurada(glbPastaDocumentos)), DOCUMENTOS);
    glbReportDate = nome(pr, "ReportDate", "3");
    glbProcessingBar = nome(pr, "ProcessingBar", "1");
    glbUtilsBar = nome(pr, "UtilsBar", "1");
    glbRaisedBars = nome(pr, "RaisedBars", "0");
    glbFlatButtons = nome(pr, "FlatButtons", "1");
    glbStatusBar = nome(pr, "StatusBar", "1");
    glbWindowsXP = nome(pr, "WindowsXP", "1");
    glbValorGPS = nome(pr, "ValorGPS", "10,00");
    glbValorMinimoIR = nome(pr, "ValorMinimoIR", "10,00");
    glbGPSCores = nome(pr, "GPS Cores", "N");
    glbDARFCores = nome(pr, "DARF Cores", "N");
    glbPastaBackup = pastaDeTrabalho(ini.ReadString(pr, "PastaBackup", pastaConfigurada(glbPastaBackup)), COPIAS);
    glbDiasBackup = nome(pr, "DiasBackup", "0");
    glbProximoBackup = nome(pr, "ProximoBackup", "0");
    glbFracionarFerias = nome(pr, "FracionarFerias", "1");
    glbMesComercial = nome(pr, "MesComercial", "1");
    glbPrinterSetup = nome(pr, "PrinterSetup", "0");
    glbAvisarFimLicenca = nome(pr, "AvisarFimLicenca", "0");
    glbAvisarFimAuxilio = nome(pr, "AvisarFimAuxilio", "0");
    glbObservarESocial = nome(pr, "Observar eSocial", "1");
    glbDivisor30SalarioFamilia = nome(pr, "Divisor30SalarioFamilia", "1");

    const QString si = "Sites";
    glbSiteIRRF = ini.ReadString(si, "SiteIRRF", SITE_IRRF);
    glbSiteINSS = ini.ReadString(si, "SiteINSS", SITE_INSS);
    glbSiteSF = ini.ReadString(si, "Sitesf", SITE_SF);
    glbSiteSM = ini.ReadString(si, "SiteSM", SITE_SM);

    if (estiloAtivo)
        glbCorPrincipal = prvCorEstilo;
    else if (glbMainColor == "Default")
        glbCorPrincipal = QColor(46, 89, 122);
    else
        glbCorPrincipal = QColor(105, 105, 105);
    lidas = MarcaLeituraIni();
}

bool ConfiguracoesLegiveis(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.exists() || f.size() == 0)
        return true;
    // a file that cannot be opened is not judged here: it is read as absent
    // and never written over (TIniFile)
    if (!f.open(QIODevice::ReadOnly))
        return true;
    QByteArray dados = f.readAll();
    if (dados.startsWith("\xEF\xBB\xBF"))
        dados.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8.decode(dados);
    if (utf8.hasError())
        return false;
    bool emSecao = false, propria = false, versaoAtual = false;
    for (const QString &linha : texto.split('\n')) {
        const QString t = linha.trimmed();
        if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
            continue;
        for (const QChar c : t)
            if (c.category() == QChar::Other_Control && c != '\t')
                return false;
        if (t.startsWith('[')) {
            const int fim = t.indexOf(']');
            const QString nome = fim > 0 ? t.mid(1, fim - 1).trimmed() : QString();
            if (nome.isEmpty())
                return false;
            emSecao = true;
            versaoAtual = nome.compare(QLatin1String("CurrentVersion"), Qt::CaseInsensitive) == 0;
            for (const char *s : {"CurrentVersion", "Internet", "Preferences", "Sites"})
                if (nome.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
                    propria = true;
            continue;
        }
        const int eq = t.indexOf('=');
        if (eq <= 0 || !emSecao)
            return false;
        if (!versaoAtual)
            for (const char *chave : CHAVES_VERSAO_ATUAL)
                if (t.left(eq).trimmed().compare(QLatin1String(chave), Qt::CaseInsensitive) == 0)
                    return false;
    }
    // only blank lines and comments: nothing there to lose
    return propria || !emSecao;
}

QString NomeConfiguracoesDanificadas(const QString &arquivo)
{
    QString nome = arquivo + QStringLiteral(".danificado");
    for (int i = 1; QFileInfo::exists(nome) || QFileInfo(nome).isSymLink(); ++i)
        nome = arquivo + QStringLiteral(".danificado%1").arg(i);
    return nome;
}

QString TrechoConfiguracao(const QString &valor)
{
    constexpr int MAXIMO = 40;
    return valor.size() <= MAXIMO ? valor : valor.left(MAXIMO) + QStringLiteral("…");
}

bool GravaConfiguracoes(QString *falha)
{
    DefineArquivoIni();
    TIniFile ini(glbArquivoIni);
    const QString in = "Internet";
    ini.WriteString(in, "Site Desenvolvedor", glbSiteDesenvolvedor);
    ini.WriteString(in, "Desabilitar Acesso", glbDesabilitarAcesso);
    ini.WriteString(in, "VerificarVersao", glbVerificarVersao);
    const QString pr = "Preferences";
    // the folders as the settings name them, not those of this user's own
    // that take their work in this run
    const QString documentos = pastaConfigurada(glbPastaDocumentos), copias = pastaConfigurada(glbPastaBackup);
    const std::pair<const char *, const QString *> prefs[] = {
        {"MainColor", &glbMainColor},
        {"WindowColor", &glbWindowColor},
        {"FormPosition", &glbFormPosition},
        {"PastaDocumentos", &documentos},
        {"ReportDate", &glbReportDate},
        {"ProcessingBar", &glbProcessingBar},
        {"UtilsBar", &glbUtilsBar},
        {"RaisedBars", &glbRaisedBars},
        {"FlatButtons", &glbFlatButtons},
        {"StatusBar", &glbStatusBar},
        {"WindowsXP", &glbWindowsXP},
        {"Theme", &glbTheme},
        {"ValorGPS", &glbValorGPS},
        {"ValorMinimoIR", &glbValorMinimoIR},
        {"GPS Cores", &glbGPSCores},
        {"DARF Cores", &glbDARFCores},
        {"PastaBackup", &copias},
        {"DiasBackup", &glbDiasBackup},
        {"ProximoBackup", &glbProximoBackup},
        {"FracionarFerias", &glbFracionarFerias},
        {"MesComercial", &glbMesComercial},
        {"PrinterSetup", &glbPrinterSetup},
        {"AvisarFimLicenca", &glbAvisarFimLicenca},
        {"AvisarFimAuxilio", &glbAvisarFimAuxilio},
        {"Observar eSocial", &glbObservarESocial},
        {"Divisor30SalarioFamilia", &glbDivisor30SalarioFamilia},
    };
    for (const auto &[chave, valor] : prefs)
        ini.WriteString(pr, chave, *valor);
    const QString si = "Sites";
    ini.WriteString(si, "SiteIRRF", glbSiteIRRF);
    ini.WriteString(si, "SiteINSS", glbSiteINSS);
    ini.WriteString(si, "SiteSF", glbSiteSF);
    ini.WriteString(si, "SiteSM", glbSiteSM);
    const bool gravou = ini.UpdateFile();
    if (falha)
        *falha = ini.Falha();
    return gravou;
}

QString TextoAcessoInternetDesabilitado()
{
    return QStringLiteral("Acesso à Internet desabilitado!\r\nEntre na opção “Ferramentas | Preferências”.\r\n"
                          "Na aba “Documentos”, procure pelo grupo de opções  “Internet”.\r\n"
                          "Altere o valor da opção “Desabilitar Acesso” para N.");
}

void LeConfiguracoesInternet()
{
    DefineArquivoIni();
    QString site = SITE_DESENVOLVEDOR_PADRAO;
    LeIni(glbArquivoIni, "Internet", "Site Desenvolvedor", SITE_DESENVOLVEDOR_PADRAO, site);
    QString desabilitar = "N";
    LeIni(glbArquivoIni, "Internet", "Desabilitar Acesso", "N", desabilitar);
    const int http = site.indexOf("http://", 0, Qt::CaseInsensitive);
    if (http >= 0)
        site.remove(http, 7);
    glbSiteDesenvolvedor = site;
    glbDesabilitarAcesso = desabilitar.toUpper();
    GravaIni(glbArquivoIni, "Internet", "Site Desenvolvedor", glbSiteDesenvolvedor);
    GravaIni(glbArquivoIni, "Internet", "Desabilitar Acesso", glbDesabilitarAcesso);
}

namespace {
bool prvFechandoFormularios = false;
} // namespace

bool FechandoFormularios()
{
    return prvFechandoFormularios;
}

bool FechaFormularios()
{
    const bool antes = prvFechandoFormularios;
    prvFechandoFormularios = true;
    const auto volta = qScopeGuard([antes] { prvFechandoFormularios = antes; });
    const auto janelas = QApplication::topLevelWidgets();
    for (QWidget *w : janelas) {
        if (!w->isVisible() || qobject_cast<QMainWindow *>(w))
            continue;
        w->close();
    }
    // the screens inside the main window's MDI area close through it
    for (QWidget *w : janelas)
        if (auto *mw = qobject_cast<QMainWindow *>(w))
            QMetaObject::invokeMethod(mw, "FechaTelas", Qt::DirectConnection);
    return true;
}

QString AvisoArquivosDoPrograma()
{
    const QString instalacao = PastaInstalacao();
    if (instalacao.isEmpty())
        return QString();
    QStringList itens;
    // the installation folder itself: anyone who may write it may put
    // another program under the program's name
    if (const QString motivo = AlteravelPorOutros(instalacao, instalacao); !motivo.isEmpty())
        itens << motivo;
    const QString executavel =
        QCoreApplication::instance() && QCoreApplication::applicationDirPath() + QLatin1Char('/') ==
                                            instalacao
            ? QCoreApplication::applicationFilePath()
            : instalacao + QStringLiteral("Kelvaran");
    QStringList arquivos{executavel};
    for (const char *nome : ARQUIVOS_PROGRAMA)
        arquivos << instalacao + QLatin1String(nome);
    for (const char *pasta : PASTAS_PROGRAMA) {
        const QString p = instalacao + QLatin1String(pasta);
        if (!QFileInfo(p).isDir())
            continue;
        arquivos << p;
        QDirIterator it(p, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            arquivos << it.next();
    }
    for (const QString &a : std::as_const(arquivos)) {
        if (!QFileInfo::exists(a) && !QFileInfo(a).isSymLink())
            continue;
        const QString motivo = AlteravelPorOutros(a, instalacao);
        // (a folder named once, not again for each file in it)
        if (!motivo.isEmpty() && !itens.contains(motivo) &&
            std::none_of(itens.cbegin(), itens.cend(), [&motivo](const QString &i) {
                return motivo.startsWith(QStringLiteral("a pasta ")) && i.startsWith(motivo.section(',', 0, 0));
            }))
            itens << motivo;
    }
    if (itens.isEmpty())
        return QString();
    constexpr int MAXIMO = 12;
    const int mais = int(itens.size()) - MAXIMO;
    if (mais > 0)
        itens = itens.mid(0, MAXIMO) << QStringLiteral("e mais %1 arquivos").arg(mais);
    return QStringLiteral("Arquivos do programa que outros usuários, além do seu dono e do administrador (root), "
                          "podem alterar:\n\n- %1.\n\nEnquanto for assim, o programa não põe o extrator nas cópias "
                          "de segurança autoextraíveis, não abre as páginas da ajuda, não importa as tabelas oficiais "
                          "e não usa o modelo de contrato que outro usuário pode trocar: ele escolheria o que esses "
                          "arquivos fazem quando este usuário os usa. Peça ao administrador do computador que deixe "
                          "os arquivos do programa só com ele, como o manual explica em \"Uma pasta do programa "
                          "para todo o escritório\" (por exemplo: sudo chown -R root %2 e sudo chmod -R go-w "
                          "%2).")
        .arg(itens.join(QStringLiteral(";\n- ")), nativo(instalacao));
}
