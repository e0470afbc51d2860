#include "uGlobal.h"
#include "kvArquivos.h"
#include "kvIni.h"
#include "kvLigacao.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

#include <fcntl.h>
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
} // namespace

// The program folder as PastaPrograma found it, under a reading of the
// settings (TLeituraUnicaIni) on this thread.
static thread_local TMarcaLeituraIni prvMarcaPasta;
static thread_local QString prvPastaLida;

void DefinePastaPrograma(const QString &pasta)
{
    prvPastaProgramaForcada = pasta;
    prvMarcaPasta = {};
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

// The folders a settings file names, each with its key, its section and the
// sub-folder of the program folder that stands for it: the documents and
// backup folders, and, for a database on this machine, the database folder.
struct TPastaConfigurada
{
    const char *Secao, *Chave, *Subpasta;
    bool Banco;
};
constexpr TPastaConfigurada PASTAS_CONFIGURADAS[] = {
    {"Preferences", "PastaDocumentos", "Work/", false},
    {"Preferences", "PastaBackup", "Backup/", false},
    {"CurrentVersion", "ServerName", "Database/", true},
};

// The value of `p` in the settings `ini`; empty when it names none (the
// server's database is no folder here).
QString pastaConfigurada(TIniFile &ini, const TPastaConfigurada &p)
{
    if (p.Banco && ini.ReadString("CurrentVersion", "AliasType", QString()).trimmed() == QLatin1String("INTRBASE"))
        return QString();
    return ini.ReadString(QLatin1String(p.Secao), QLatin1String(p.Chave), QString()).trimmed();
}

} // namespace

QString SemGravacaoNaPasta(const QString &pasta)
{
    const QString raiz = RemoveBarra(pasta);
    if (!gravavel(raiz))
        return raiz;
    // the folders the program writes into, and its settings files, as
    // another user of a shared installation may have made them (0755, 0644);
    // and its folders another user replaced by a link (to a folder of this
    // user's, whose files the program would write and delete)
    for (const char *sub : {"Work", "Temp", "Perfis", "Reports", "Backup", "Database"}) {
        const QString caminho = IncluiBarra(pasta) + QLatin1String(sub);
        if (LigacaoDeOutroUsuario(caminho))
            return caminho;
        if (qstrcmp(sub, "Database") != 0 && QFileInfo(caminho).isDir() && !gravavel(caminho))
            return caminho;
    }
    // the folders its settings name, as well
    if (const QString ini = IncluiBarra(pasta) + QStringLiteral("Kelvaran.ini"); QFileInfo(ini).isFile()) {
        TIniFile configuracoes(ini);
        for (const TPastaConfigurada &p : PASTAS_CONFIGURADAS)
            if (const QString caminho = RemoveBarra(pastaConfigurada(configuracoes, p));
                !caminho.isEmpty() && LigacaoDeOutroUsuario(caminho))
                return caminho;
    }
    for (const QFileInfo &ini : QDir(raiz).entryInfoList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden))
        if (!gravavel(ini.filePath()))
            return ini.filePath();
    return QString();
}

QList<TPastaTrocada> ApontaPastasProprias(const QString &arquivo, const QString &programa, bool semGravacao)
{
    QList<TPastaTrocada> r;
    if (!QFileInfo(arquivo).isFile())
        return r;
    TIniFile ini(arquivo);
    for (const TPastaConfigurada &p : PASTAS_CONFIGURADAS) {
        const QString pasta = pastaConfigurada(ini, p);
        if (pasta.isEmpty())
            continue;
        // (a database folder the users share stays theirs: only another
        // user's link is refused there; a folder not there yet is made
        // where it is named)
        if (!LigacaoDeOutroUsuario(pasta) &&
            (!semGravacao || p.Banco || !QFileInfo(pasta).isDir() || gravavel(RemoveBarra(pasta))))
            continue;
        const QString propria = IncluiBarra(programa) + QLatin1String(p.Subpasta);
        if (RemoveBarra(pasta) == RemoveBarra(propria))
            continue;
        ini.WriteString(QLatin1String(p.Secao), QLatin1String(p.Chave), propria);
        r.append({RemoveBarra(pasta), RemoveBarra(propria)});
    }
    if (!r.isEmpty())
        ini.UpdateFile();
    return r;
}

QString PastaPrograma()
{
    // the folders and files tested once in a command or a run
    const TMarcaLeituraIni marca = MarcaLeituraIni();
    if (marca.Valida() && marca == prvMarcaPasta)
        return prvPastaLida;
    const QString instalacao = PastaInstalacao();
    QString pasta;
    if (!instalacao.isEmpty() && SemGravacaoNaPasta(instalacao).isEmpty()) {
        pasta = instalacao;
    } else {
        QString dados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (dados.isEmpty())
            dados = QDir::homePath() + "/.kelvaran";
        QDir().mkpath(dados);
        pasta = IncluiBarra(QDir(dados).absolutePath());
    }
    if (marca.Valida()) {
        prvMarcaPasta = marca;
        prvPastaLida = pasta;
    }
    return pasta;
}

namespace {
// The keys that live in [CurrentVersion] alone.
constexpr const char *CHAVES_VERSAO_ATUAL[] = {"AppVersion", "ServerName", "AliasType", "AliasName",
                                                "IPServer",   "NetFileDir", "MappedLetter", "CommonDir"};
} // namespace

namespace {

// "X (agora Y)", for each folder replaced.
QString trocas(const QList<TPastaTrocada> &trocadas)
{
    QStringList r;
    for (const TPastaTrocada &t : trocadas)
        r << QStringLiteral("%1 (agora %2)").arg(QDir::toNativeSeparators(t.Antes), QDir::toNativeSeparators(t.Agora));
    return r.join(QStringLiteral(", "));
}

} // namespace

QString AdotaConfiguracoesInstalacao()
{
    const QString programa = PastaPrograma(), instalacao = PastaInstalacao();
    const QString proprio = programa + "Kelvaran.ini";
    if (instalacao.isEmpty() || programa == instalacao || QFileInfo::exists(proprio) || QFileInfo(proprio).isSymLink())
        return QString();
    const QString daInstalacao = instalacao + "Kelvaran.ini";
    const bool copiou = QFileInfo(daInstalacao).isFile() && QFile::copy(daInstalacao, proprio);
    if (copiou)
        QFile::setPermissions(proprio, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // the folders the copy names that this user may not write, or that are
    // another user's links, are this user's own: his documents and backups
    // go where the notice says
    const QList<TPastaTrocada> trocadas =
        copiou && ConfiguracoesLegiveis(proprio) ? ApontaPastasProprias(proprio, programa, true) : QList<TPastaTrocada>();
    // the installation's database, where its settings name none (and its
    // folder is no other user's link)
    const QString banco = instalacao + "Database/";
    if (QFileInfo(banco + "Kelvaran.db").isFile() && !LigacaoDeOutroUsuario(banco) &&
        (!copiou || ConfiguracoesLegiveis(proprio))) {
        TIniFile ini(proprio);
        if (ini.ReadString("CurrentVersion", "ServerName", QString()).trimmed().isEmpty()) {
            ini.WriteString("CurrentVersion", "ServerName", banco);
            ini.UpdateFile();
        }
    }
    const QString item = SemGravacaoNaPasta(instalacao);
    const QString pastaInstalacao = QDir::toNativeSeparators(RemoveBarra(instalacao));
    QString onde;
    if (item.isEmpty() || item == RemoveBarra(instalacao))
        onde = QStringLiteral("A pasta do programa %1 não permite gravação por este usuário.").arg(pastaInstalacao);
    else if (LigacaoDeOutroUsuario(item))
        onde = QStringLiteral("A pasta %1, %2, é um atalho (link simbólico) criado por outro usuário para %3: este "
                              "usuário não grava nem apaga arquivos através dele.")
                   .arg(QDir::toNativeSeparators(item),
                        item.startsWith(instalacao)
                            ? QStringLiteral("dentro da pasta do programa %1").arg(pastaInstalacao)
                            : QStringLiteral("indicada nas configurações da instalação (%1)")
                                  .arg(QDir::toNativeSeparators(daInstalacao)),
                        QDir::toNativeSeparators(QFileInfo(item).symLinkTarget()));
    else
        onde = QStringLiteral("Este usuário não tem permissão de gravação em %1, dentro da pasta do programa %2.")
                   .arg(QDir::toNativeSeparators(item), pastaInstalacao);
    QString aviso = onde + QStringLiteral(" As configurações, os documentos e as cópias de segurança deste usuário "
                                          "ficam em %1.")
                               .arg(QDir::toNativeSeparators(RemoveBarra(programa)));
    if (copiou)
        aviso += QStringLiteral(" As configurações da instalação (%1) foram copiadas para lá.")
                     .arg(QDir::toNativeSeparators(daInstalacao));
    if (!trocadas.isEmpty())
        aviso += QStringLiteral(" Nelas, as pastas que este usuário não pode usar passam a ser as suas: %1.")
                     .arg(trocas(trocadas));
    return aviso;
}

QString AvisoPastasDeOutroUsuario()
{
    DefineArquivoIni();
    const QString arquivo = QDir::toNativeSeparators(glbArquivoIni);
    QStringList r;
    if (const QList<TPastaTrocada> ligacoes = ApontaPastasProprias(glbArquivoIni, glbPastaAplicacao, false);
        !ligacoes.isEmpty())
        r << QStringLiteral("O arquivo de configurações %1 indica pastas que são atalhos (links simbólicos) criados "
                            "por outro usuário, e este usuário não grava nem apaga arquivos através deles. Passam a "
                            "ser usadas as pastas deste usuário: %2.")
                 .arg(arquivo, trocas(ligacoes));
    // settings copied from the installation's before the copy did this
    // itself (AdotaConfiguracoesInstalacao) name the documents and backup
    // folders of the user who made the installation
    if (RemoveBarra(glbPastaAplicacao) != RemoveBarra(PastaInstalacao()))
        if (const QList<TPastaTrocada> semGravacao = ApontaPastasProprias(glbArquivoIni, glbPastaAplicacao, true);
            !semGravacao.isEmpty())
            r << QStringLiteral("O arquivo de configurações %1 indica pastas em que este usuário não tem permissão de "
                                "gravação. Passam a ser usadas as pastas deste usuário: %2.")
                     .arg(arquivo, trocas(semGravacao));
    return r.join(QLatin1Char(' '));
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
    glbPastaBackup = glbPastaAplicacao + "Backup/";
    // the manual ships with the installation
    glbPastaAjuda = (PastaInstalacao().isEmpty() ? glbPastaAplicacao : PastaInstalacao()) + "Help/";
    glbPastaPerfis = glbPastaAplicacao + "Perfis/";
    glbPastaRelatorios = glbPastaAplicacao + "Reports/";
    glbPastaTemp = glbPastaAplicacao + "Temp/";
    glbPastaDocumentos = glbPastaAplicacao + "Work/";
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
    glbPastaDocumentos = IncluiBarra(ini.ReadString(pr, "PastaDocumentos", glbPastaDocumentos));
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
    glbPastaBackup = IncluiBarra(ini.ReadString(pr, "PastaBackup", glbPastaBackup));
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
    const std::pair<const char *, const QString *> prefs[] = {
        {"MainColor", &glbMainColor},
        {"WindowColor", &glbWindowColor},
        {"FormPosition", &glbFormPosition},
        {"PastaDocumentos", &glbPastaDocumentos},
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
        {"PastaBackup", &glbPastaBackup},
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

bool FechaFormularios()
{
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
