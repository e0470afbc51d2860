#include "kvDownload.h"
#include "kvIni.h"
#include "kvLigacao.h"
#include "uGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <curl/curl.h>
#include <mutex>

namespace {

QString prvCertificados;

const char *AGENTE = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";

struct TTransferencia
{
    QSaveFile *arquivo = nullptr;
    const TProgressoDownload *progresso = nullptr;
    QElapsedTimer relogio;
    qint64 recebidos = 0;
    bool cancelado = false;
    bool erroGravacao = false;
};

size_t escreve(char *dados, size_t tamanho, size_t quantos, void *usuario)
{
    auto *t = static_cast<TTransferencia *>(usuario);
    const qint64 n = qint64(tamanho * quantos);
    if (t->arquivo->write(dados, n) != n) {
        t->erroGravacao = true;
        return 0; // makes the transfer fail
    }
    t->recebidos += n;
    return size_t(n);
}

int progride(void *usuario, curl_off_t total, curl_off_t agora, curl_off_t, curl_off_t)
{
    auto *t = static_cast<TTransferencia *>(usuario);
    // no exception may cross libcurl: a failing callback stops the transfer
    try {
        if (t->progresso && *t->progresso) {
            if (!(*t->progresso)(qint64(agora), qint64(total))) {
                t->cancelado = true;
                return 1;
            }
        } else if (t->relogio.elapsed() >= 50) {
            t->relogio.restart();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        t->cancelado = true;
        return 1;
    }
    return 0;
}

QString mensagemErro(CURLcode codigo, long http, const char *detalhe)
{
    switch (codigo) {
    case CURLE_HTTP_RETURNED_ERROR:
        return QStringLiteral("O servidor respondeu com o erro HTTP %1.").arg(http);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("O tempo de espera pelo servidor se esgotou.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Endereço do servidor não encontrado.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Não foi possível conectar ao servidor.");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("O certificado do servidor não pôde ser verificado. A conexão segura foi recusada.");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("Endereço recusado: somente conexões seguras (https) são aceitas.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Não foi possível gravar o arquivo baixado.");
    default:
        break;
    }
    QString texto = QStringLiteral("Falha no download (código %1)").arg(int(codigo));
    if (detalhe && *detalhe)
        texto += QStringLiteral(": ") + QString::fromLocal8Bit(detalhe).trimmed();
    return texto + QLatin1Char('.');
}

void iniciaCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString semSeparadoresFinais(QString texto)
{
    texto = texto.trimmed();
    while (texto.endsWith(QLatin1Char('/')) || texto.endsWith(QLatin1Char('\\')))
        texto.chop(1);
    return texto.trimmed();
}

} // namespace

void DefineCertificadosConfiaveis(const QString &arquivoPem)
{
    prvCertificados = arquivoPem;
}

QString CertificadosConfiaveis()
{
    return prvCertificados;
}

TResultadoDownload BaixaArquivo(const QString &endereco, const QString &arquivo, const TProgressoDownload &progresso)
{
    TResultadoDownload r;
    iniciaCurl();
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (const QString pasta = PastaDeOutroUsuario(arquivo); !pasta.isEmpty()) {
        r.Erro = QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(arquivo, pasta);
        return r;
    }
    RetiraLigacaoDeOutroUsuario(arquivo);
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) {
        r.Erro = QStringLiteral("Não foi possível criar o arquivo ") + arquivo + QLatin1Char('.');
        return r;
    }
    CURL *c = curl_easy_init();
    if (!c) {
        destino.cancelWriting();
        r.Erro = QStringLiteral("Não foi possível iniciar o download.");
        return r;
    }
    TTransferencia t;
    t.arquivo = &destino;
    t.progresso = &progresso;
    t.relogio.start();
    char detalhe[CURL_ERROR_SIZE] = {};
    const QByteArray url = endereco.toUtf8();
    const QByteArray ca = QFile::encodeName(prvCertificados);
    curl_slist *cabecalhos = nullptr;
    cabecalhos = curl_slist_append(cabecalhos, "Accept: text/html, */*");
    cabecalhos = curl_slist_append(cabecalhos, "Cache-Control: no-cache");
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 20L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, AGENTE);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, escreve);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progride);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);

    const CURLcode codigo = curl_easy_perform(c);
    long http = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &http);
    curl_off_t anunciado = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &anunciado);
    curl_easy_cleanup(c);
    curl_slist_free_all(cabecalhos);

    r.Recebidos = t.recebidos;
    r.TamanhoAnunciado = anunciado > 0 ? qint64(anunciado) : 0;
    if (codigo == CURLE_OK && r.TamanhoAnunciado > 0 && r.Recebidos < r.TamanhoAnunciado)
        r.Situacao = TSituacaoDownload::Incompleto;
    else if (codigo == CURLE_OK)
        r.Situacao = TSituacaoDownload::Concluido;
    else if (codigo == CURLE_ABORTED_BY_CALLBACK && t.cancelado)
        r.Situacao = TSituacaoDownload::Cancelado;
    else if (codigo == CURLE_PARTIAL_FILE)
        r.Situacao = TSituacaoDownload::Incompleto;
    else
        r.Erro = t.erroGravacao ? mensagemErro(CURLE_WRITE_ERROR, http, detalhe) : mensagemErro(codigo, http, detalhe);

    if (r.Situacao == TSituacaoDownload::Concluido) {
        // the bytes still buffered are written first, their failure seen:
        // one inside commit() would put a short file in place
        const bool gravou = destino.flush() && destino.commit();
        if (!gravou) {
            destino.cancelWriting();
            r.Situacao = TSituacaoDownload::Falhou;
            r.Erro = mensagemErro(CURLE_WRITE_ERROR, http, detalhe);
        }
    } else {
        destino.cancelWriting();
        if (r.Situacao == TSituacaoDownload::Incompleto)
            r.Erro = QStringLiteral("Download incompleto!");
        else if (r.Situacao == TSituacaoDownload::Cancelado)
            r.Erro = QStringLiteral("Download cancelado!");
    }
    return r;
}

QString EnderecoDownload(const QString &arquivo)
{
    QString site = semSeparadoresFinais(glbSiteDesenvolvedor);
    for (const char *esquema : {"http://", "https://"}) {
        if (site.startsWith(QLatin1String(esquema), Qt::CaseInsensitive)) {
            site.remove(0, int(qstrlen(esquema)));
            break;
        }
    }
    return QStringLiteral("https://") + semSeparadoresFinais(site) + QStringLiteral("/download/") + arquivo;
}

bool ReleaseInteira(const QString &texto, qint64 &numero)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return false;
    for (const QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    numero = t.toLongLong();
    return true;
}

bool BaixaVersaoOferecida(TVersaoOferecida &versao, QString *erro)
{
    versao = TVersaoOferecida();
    LeConfiguracoesInternet();
    if (glbDesabilitarAcesso == QLatin1String("S")) {
        if (erro)
            *erro = QStringLiteral("Acesso à Internet desabilitado!");
        return false;
    }
    const QString arquivo = glbPastaDocumentos + QLatin1String(ARQUIVO_VERSAO);
    QFile::remove(arquivo);
    const TResultadoDownload r = BaixaArquivo(EnderecoDownload(QLatin1String(ARQUIVO_VERSAO)), arquivo);
    if (!r.Ok() || !QFileInfo::exists(arquivo)) {
        if (erro)
            *erro = r.Erro;
        return false;
    }
    {
        const TIniFile ini(arquivo);
        versao.Release = ini.ReadString(glbFileDescription, "Release", "0");
        versao.Version = ini.ReadString(glbFileDescription, "Version", "0");
        versao.Date = ini.ReadString(glbFileDescription, "Date", "0");
    }
    QFile::remove(arquivo);
    return true;
}

void VerificaNovaVersao()
{
    glbInformacaoVersao = TInformacaoVersao();
    TVersaoOferecida v;
    if (!BaixaVersaoOferecida(v))
        return;
    glbInformacaoVersao.OldProductVersion = glbProductVersion;
    glbInformacaoVersao.NewProductVersion = v.Release;
    glbInformacaoVersao.FileVersion = v.Version;
    glbInformacaoVersao.ReleaseDate = v.Date;
}
