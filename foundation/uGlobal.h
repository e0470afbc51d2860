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
// The user's data folder of this installation (made when missing): the
// program folder when the installation's may not be used, and the folder
// whose work folders take the work of those he may not use.
QString PastaDadosInstalacao();
// The program folder, where the program keeps its settings: the
// installation folder when this user may write it and its settings files
// (SemGravacaoNaPasta), otherwise the user's data folder of this
// installation (one for each installation folder: a second installation
// never takes the settings or the database of another).
// Decided at its first use and kept for the whole run, so a folder changed
// while the program is open never takes it to other settings (and another
// database).
QString PastaPrograma();
// The program folder itself, or the first of the settings files the
// program keeps there ("Kelvaran.ini", "KelvaranFormState.ini",
// "emails.ini"), when this user may not write it, or when another user made
// that file a link (another file of the folder changes nothing);
// empty when he may write them all.
QString SemGravacaoNaPasta(const QString &pasta);
// A work folder (temporary files, grid layouts, reports, documents,
// backups; the program folder's own or the one its settings name) that
// this user may not use where it is, because another user made it a link
// or he may not write it: only its work goes to the folder of the same name
// in his data folder, for this run. Decided at the start (CriaPastas,
// LeConfiguracoes); a folder found unusable after the start's notice is
// left as it is, and the writers name it (PastaDeOutroUsuario).
struct TPastaMovida
{
    QString Antes, Agora; // the folder named, his own that takes its work (no "/" at the end)
    QString Motivo;       // why the folder named is not used ("A pasta … é um atalho …")
    QString Conteudo;     // what goes there ("os documentos (…)")
};
QList<TPastaMovida> PastasMovidas();
// The program folder's "Work/", or the folder of the user's own that takes
// its work in this run: the documents folder when the settings leave it empty.
QString PastaDocumentosPadrao();
void DefinePastaPrograma(const QString &pasta);
// When the program folder is not the installation folder and holds no
// settings yet, makes its settings from the installation's: a copy of its
// settings file (never through another user's link), naming its database
// folder when the copy names none and that folder holds a database (and is
// no other user's link). True when the installation's settings were copied.
bool AdotaConfiguracoesInstalacao();
// The notice of a start that works outside the program folder: why its
// settings are not the installation's (with `copiouConfiguracoes`, that
// they were copied from it now), each work folder moved and why, where the
// documents, backups and temporary files go, and the database the start
// opens; empty when it works in the installation folder alone. Reads the
// settings (CriaPastas, LeConfiguracoes) and decides the folders of the
// whole run: none is moved after it.
QString AvisoInicioForaDaPasta(bool copiouConfiguracoes);
// The SQLite database the settings name in "ServerName" (none on a server,
// or when they name none), as the start looks at it: who wrote the settings
// last when another user did, whether it lies outside the program folder,
// and whether the group the program folder is given to may read it (the
// office's database). Reads the settings as read (LeConfiguracoes).
struct TBancoIndicado
{
    QString Arquivo;    // empty: no database named
    QString GravadoPor; // the user who wrote the settings last, when not this one
    bool Fora = false;  // outside the program folder
    bool DoGrupo = false;
    QString Grupo; // the program folder's group
};
TBancoIndicado BancoIndicado();
// The question of a start whose settings another user wrote last and name
// a database outside the program folder that the folder's group may not
// read (a private database of this user's, chosen by someone else): the
// settings file, who wrote it and the database, "Não" ending the start;
// empty when there is nothing to ask.
QString PerguntaBancoDeOutroUsuario();
// The notice of a start whose own files (the installation folder, the
// program, the extractor, the template, the help and official tables
// folders and what is in them) a user other than their owner or root may
// change: each one and who may change it, what the program does not use
// while it is so, and what the administrator does; empty when none.
QString AvisoArquivosDoPrograma();
// The window colour of an active custom style; the theme code sets it
// (invalid = no custom style).
void DefineCorEstiloAtivo(const QColor &cor);
