#pragma once
// Download and import of the rate and reference-list files published under
// the "download" path of the developer's site: "irrf_aliquotas.txt",
// "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt", "tab_paises.txt",
// "tab_municipios.txt" and "tab_feriados_fixos.txt".
//
// A file is fetched over HTTPS with the server's certificate checked, read
// whole and strictly (the readers of the start-up import: every line typed
// for its table, any line that does not read rejects the file), and only
// then applied, in one transaction, through bound statements. Progress and
// counts go to a log callback; failures raise EKelvaran with the file's
// Portuguese message.
#include "foundation/kvDownload.h"

#include <QByteArray>
#include <QString>
#include <functional>

class TfdmKelvaran;

enum class TArquivoImportacao { IRRF, INSS, SalarioMinimo, SalarioFamilia, Paises, Municipios, Feriados };

// The file's name ("irrf_aliquotas.txt" …).
QString NomeArquivoImportacao(TArquivoImportacao arquivo);

// The transfer used by the import: (address, target file). BaixaArquivo of
// the update screens unless replaced; an empty function restores it.
using TBaixadorImportacao = std::function<TResultadoDownload(const QString &endereco, const QString &arquivo)>;
void DefineBaixadorImportacao(TBaixadorImportacao baixador);

// "https://" + the developer-site setting + "/download/" + the file name. A
// setting with another scheme ("http://", "ftp://"), with a user, query or
// fragment, with a ".." step or characters no host or path holds, and a
// file name that is not a plain name, raise EKelvaran: nothing is fetched.
// `site`: the setting's text (the developer-site setting when omitted).
QString EnderecoImportacao(const QString &arquivo);
QString EnderecoImportacao(const QString &arquivo, const QString &site);

using TLogImportacao = std::function<void(const QString &linha)>;

struct TOpcoesImportacao
{
    // Rate files: the table (with `UF`, only that state's minimum wages) is
    // replaced by the file; otherwise only keys not stored are added.
    bool AtualizarTodos = true;
    // Minimum wages: only this state's rows ("" for every state). Two
    // letters; anything else raises "UF inválida!".
    QString UF;
};

// The download of the file into the Temp folder (an older copy deleted
// first). Writes "Tentando estabelecer conexão com o servidor..." and, on
// failure, "Não foi possível realizar a importação!" and the reason; true
// when the file arrived. The internet setting is the caller's to check.
bool BaixaArquivoImportacao(TArquivoImportacao arquivo, const TLogImportacao &log);
bool BaixaArquivoImportacao(TArquivoImportacao arquivo, const TLogImportacao &log, const QString &site);

// Imports bytes of the file. Log lines as the import screen writes them
// (start, counts, last dates). A wrong first line or header is logged
// ("Identificação do arquivo não reconhecida!", "Arquivo inconsistente!";
// nothing more for a list file) and gives false with nothing written; a line
// that does not read raises the file's message with the reason, nothing
// written; a database failure raises it too, with everything rolled back.
bool ImportaBytesAliquotas(TfdmKelvaran &dm, TArquivoImportacao arquivo, const QByteArray &bytes,
                           const TOpcoesImportacao &opcoes, const TLogImportacao &log);

// One whole import of the screen: the file in the Temp folder (downloaded
// before by BaixaArquivoImportacao) read and imported, then deleted. A file
// that was refused is set aside as its name + ".rejeitado" (so the start-up
// import does not meet it; a copy refused before keeps its name, the later
// one takes ".rejeitado-2" and on); after a database failure it stays.
// "Arquivo não encontrado!" when it is missing.
bool ImportaArquivoAliquotas(TfdmKelvaran &dm, TArquivoImportacao arquivo, const TOpcoesImportacao &opcoes,
                             const TLogImportacao &log);
