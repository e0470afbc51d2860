#pragma once
// Process-wide folders, settings values and version values of the program,
// read from and written to "Kelvaran.ini". Every value is text, as stored.
#include <QColor>
#include <QList>
#include <QString>

struct TInformacaoVersao
{
    QString OldProductVersion = "0";
    QString NewProductVersion = "0";
    QString FileVersion = "0";
    QString ReleaseDate = "0";
};

// Folders (each with a trailing '/') and files.
extern QString glbPastaAplicacao, glbArquivoIni, glbPastaBaseDados, glbPastaBackup, glbPastaAjuda,
    glbPastaPerfis, glbPastaRelatorios, glbPastaTemp, glbPastaDocumentos, glbPastaPrivada, glbPastaComum;

// [CurrentVersion]. glbServerName: where the database is, the folder of the
// SQLite file (glbPastaBaseDados) or the database on the Firebird server.
extern QString glbIPServer, glbServerName, glbAliasName, glbAliasType, glbNetFileDir, glbMappedLetter;
// [Internet]
extern QString glbSiteDesenvolvedor, glbDesabilitarAcesso, glbVerificarVersao;
// [Preferences]
// Longest settings value that is used as a name (theme, colours, alias,
// flags); a longer one is taken as absent, so its default applies.
inline constexpr int TAMANHO_MAXIMO_NOME_CONFIGURACAO = 64;
// A settings value as a message shows it: at most a short prefix.
QString TrechoConfiguracao(const QString &valor);
extern QString glbMainColor, glbWindowColor, glbTheme, glbFormPosition, glbReportDate, glbProcessingBar,
    glbUtilsBar, glbRaisedBars, glbFlatButtons, glbStatusBar, glbWindowsXP, glbValorGPS, glbValorMinimoIR,
    glbGPSCores, glbDARFCores, glbDiasBackup, glbProximoBackup, glbFracionarFerias, glbMesComercial,
    glbPrinterSetup, glbAvisarFimLicenca, glbAvisarFimAuxilio, glbObservarESocial,
    glbDivisor30SalarioFamilia;
// [Sites]
extern QString glbSiteIRRF, glbSiteINSS, glbSiteSF, glbSiteSM;
// The built-in reference pages, what those settings hold by default.
extern const char *const SITE_IRRF, *const SITE_INSS, *const SITE_SF, *const SITE_SM;

// Background colour of the main window.
extern QColor glbCorPrincipal;

// Version values of the running program (filled by the splash).
extern QString glbCompanyName, glbFileDescription, glbFileVersion, glbInternalName, glbLegalCopyright,
    glbLegalTrademarks, glbOriginalFilename, glbProductName, glbProductVersion, glbComments,
    glbReleaseDate, glbBuilder, glbHelpTitle;
extern TInformacaoVersao glbInformacaoVersao;

// Layout values set by the main window.
extern int glbContextoAjuda, glbAlturaAreaTrabalho, glbLarguraAreaTrabalho, glbLarguraCliente,
    glbTopoAreaTrabalho;

// Default address of the developer's web site (host only).
inline constexpr const char *SITE_DESENVOLVEDOR_PADRAO = "www.lartavo.com.br";

// Sets glbPastaAplicacao and glbArquivoIni.
void DefineArquivoIni();
// Default folders under the program folder, created on disk.
void CriaPastas();
// Purges the obsolete keys and reads the settings.
void LeConfiguracoes();
// False when the settings file exists, is not empty and cannot be read as
// settings: bytes that are no UTF-8 text, a line that is neither a section,
// a key nor a comment, a key before the first section, sections none of
// which is one the program reads at start ([CurrentVersion], [Internet],
// [Preferences], [Sites]), or a key of [CurrentVersion] (where the database
// is, the version of the last run) under a section of another name, a
// damaged section name that would lose them.
bool ConfiguracoesLegiveis(const QString &arquivo);
// The name a damaged settings file is set aside under: "<name>.danificado",
// or that name with a number when it is taken.
QString NomeConfiguracoesDanificadas(const QString &arquivo);
// Writes [Internet], [Preferences] and [Sites]; false when the file could not
// be written, and then why in `falha` (TIniFile::Falha) when given.
bool GravaConfiguracoes(QString *falha = nullptr);
// Re-reads the web site address and the web-access flag, normalised, and writes them back.
void LeConfiguracoesInternet();
// What a command that needs the internet says while "Desabilitar Acesso" is
// "S": where the preferences keep that setting and the value to give it.
QString TextoAcessoInternetDesabilitado();
// Asks every window but the main window to close.
bool FechaFormularios();

// The installation folder: the executable's, or the one a test sets
// (DefinePastaPrograma). The files the program ships are read there.
QString PastaInstalacao();
// The program folder, where the program writes: the installation folder when
// this user may write it, the folders the program writes into there and its
// settings files (SemGravacaoNaPasta), otherwise the user's application data
// folder.
QString PastaPrograma();
// The first of a program folder, its folders Work, Temp, Perfis, Reports and
// Backup and its ".ini" files that this user may not write (another user of
// the same installation made them), or of its folders (those and Database,
// and the documents, backup and database folders its settings name) that
// another user made a link; empty when this user may write them all.
QString SemGravacaoNaPasta(const QString &pasta);
// A folder a settings file named, and the one it names now.
struct TPastaTrocada
{
    QString Antes, Agora;
};
// Points the documents, backup and database folders the settings file
// `arquivo` names at this user's own in the program folder `programa`
// ("Work", "Backup", "Database") when another user made them a link, and,
// with `semGravacao`, the documents and backup folders this user may not
// write (a database folder the users share stays theirs). What it changed.
QList<TPastaTrocada> ApontaPastasProprias(const QString &arquivo, const QString &programa, bool semGravacao);
void DefinePastaPrograma(const QString &pasta);
// When the program folder is not the installation folder and holds no
// settings yet, makes its settings from the installation's: a copy of its
// settings file, naming its database folder when the copy names none and
// that folder holds a database (and is no other user's link), and pointing
// the folders the copy names that this user may not write, or that another
// user made a link, at his own (ApontaPastasProprias). Gives the notice the
// user reads once (where the program writes, and why); empty when nothing
// was done.
QString AdotaConfiguracoesInstalacao();
// At each start, the folders this user's settings name that another user
// made a link are his own instead (ApontaPastasProprias), and, when his
// program folder is not the installation's, the documents and backup
// folders he may not write as well: the notice that says which; empty when
// there is none.
QString AvisoPastasDeOutroUsuario();
// The window colour of an active custom style; the theme code sets it
// (invalid = no custom style).
void DefineCorEstiloAtivo(const QColor &cor);
