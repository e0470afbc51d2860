#pragma once
// Downloads from the developer's web site: one HTTPS transfer into a file,
// the version file that tells which release the site offers, and the setup
// archive unpacked into a fresh folder.
#include <QString>
#include <QtGlobal>
#include <functional>

// Files of the site's download folder and the installer inside the archive.
inline constexpr const char *ARQUIVO_VERSAO = "ProductVersion.txt";
inline constexpr const char *PACOTE_INSTALACAO = "Kelvaran.zip";
inline constexpr const char *PROGRAMA_INSTALACAO = "Setup-Lartavo.exe";

// Called while a transfer runs with the bytes received so far and the length
// the server announced (0 when it announced none). Returning false stops the
// transfer. Without one, the transfer keeps the windows painting by itself.
using TProgressoDownload = std::function<bool(qint64 recebidos, qint64 total)>;

enum class TSituacaoDownload {
    Concluido,  // the whole body is in the file
    Cancelado,  // the progress callback asked to stop
    Incompleto, // the connection ended before the announced length arrived
    Falhou      // no connection, certificate refused, HTTP error, disk error
};

struct TResultadoDownload
{
    TSituacaoDownload Situacao = TSituacaoDownload::Falhou;
    qint64 Recebidos = 0;
    qint64 TamanhoAnunciado = 0; // 0 when the server announced no length
    QString Erro;                // Portuguese text of the failure
    bool Ok() const { return Situacao == TSituacaoDownload::Concluido; }
};

// Fetches an https address into a file (redirects followed, only to https;
// the server's certificate and host name checked; 10 s to connect, and the
// transfer stops when nothing arrives for 20 s). The file appears under its
// name only when the whole body arrived; otherwise an older file of that
// name is left as it was.
TResultadoDownload BaixaArquivo(const QString &endereco, const QString &arquivo,
                                const TProgressoDownload &progresso = {});

// Extra certificate authorities trusted by the transfers (a PEM file), on top
// of the system's; "" for the system's alone. Used by the tests.
void DefineCertificadosConfiaveis(const QString &arquivoPem);
// The file set above ("" when none); the e-mail sending trusts the same.
QString CertificadosConfiaveis();

// "https://" + the configured site (without scheme or trailing separators)
// + "/download/" + the file name.
QString EnderecoDownload(const QString &arquivo);

// What the version file offers in the section of the program's file
// description; "0" for each missing key.
struct TVersaoOferecida
{
    QString Release = "0";
    QString Version = "0";
    QString Date = "0";
};
// Reads the internet settings again; when web access is disabled nothing is
// requested and the answer is false. Otherwise downloads the version file
// into the documents folder, reads it and deletes it; false when it could
// not be obtained.
bool BaixaVersaoOferecida(TVersaoOferecida &versao, QString *erro = nullptr);

// The start-up check: fills glbInformacaoVersao (all "0" when web access is
// disabled or nothing could be read). Never shows a message.
void VerificaNovaVersao();

// True when the text is a whole number (sign-free digits only), giving it.
bool ReleaseInteira(const QString &texto, qint64 &numero);

// Unpacks the setup archive into a new folder under the Temp folder and gives
// that folder. Every name is checked before anything is written: an absolute
// name, a drive letter or a ".." step refuses the whole archive. A broken
// archive, an entry that does not read back intact, or an archive without the
// installer raises EKelvaran and leaves no folder behind. Nothing is run.
QString ExtraiPacoteInstalacao(const QString &arquivoZip, const QString &instalador);
