#include "backup/kvEnvioEmail.h"

#include "foundation/kvDownload.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvIni.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString SECAO_EMAILS = QStringLiteral("Emails");

// Header values come from what the user typed: a line break would start a
// header of its own.
QString umaLinha(QString texto)
{
    texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texto.trimmed();
}

// RFC 2047 form of a header text that is not plain ASCII.
QByteArray cabecalhoCodificado(const QString &texto)
{
    const QString t = umaLinha(texto);
    bool ascii = true;
    for (const QChar c : t)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii)
        return t.toLatin1();
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

// The bare addresses of a typed list ("a@x.com; Fulano <b@y.com>").
QStringList enderecos(const QString &lista)
{
    QStringList r;
    for (QString e : lista.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        e = umaLinha(e);
        const int abre = e.lastIndexOf(QLatin1Char('<'));
        if (abre >= 0)
            e = e.mid(abre + 1).section(QLatin1Char('>'), 0, 0).trimmed();
        if (e.isEmpty())
            continue;
        static const QRegularExpression valido(QStringLiteral("^[^\\s<>\"(),;:]+@[^\\s<>\"(),;:@]+$"));
        if (!valido.match(e).hasMatch())
            throw EKelvaran(QStringLiteral("Endereço de e-mail inválido: ") + e);
        r << e;
    }
    return r;
}

void iniciaCurl()
{
    static std::once_flag uma;
    std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString motivo(CURLcode codigo, const char *detalhe)
{
    const QString d = QString::fromLocal8Bit(detalhe).trimmed();
    switch (codigo) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("certificado do servidor não confirmado");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("o servidor não oferece conexão segura (TLS)");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("autenticação recusada pelo servidor") + (d.isEmpty() ? QString() : QStringLiteral(" (") + d + QLatin1Char(')'));
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("servidor SMTP não encontrado");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("não foi possível conectar ao servidor SMTP");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("o tempo de espera pelo servidor se esgotou");
    default:
        break;
    }
    QString t = QString::fromUtf8(curl_easy_strerror(codigo));
    if (!d.isEmpty())
        t = d;
    return QStringLiteral("falha no envio (código %1): ").arg(int(codigo)) + t;
}

struct TCurl
{
    CURL *c = curl_easy_init();
    curl_mime *mime = nullptr;
    curl_slist *destinatarios = nullptr, *cabecalhos = nullptr;
    std::set<curl_socket_t> conexoes; // the sockets libcurl has open
    ~TCurl()
    {
        curl_slist_free_all(destinatarios);
        curl_slist_free_all(cabecalhos);
        curl_mime_free(mime);
        if (c)
            curl_easy_cleanup(c);
    }
};

} // namespace

struct TInterrupcaoEnvio::TDados
{
    std::mutex trava;
    bool interrompido = false;
    CURLM *multi = nullptr; // the sending's transfer while it waits
};

TInterrupcaoEnvio::TInterrupcaoEnvio() : d(std::make_unique<TDados>()) {}
TInterrupcaoEnvio::~TInterrupcaoEnvio() = default;

void TInterrupcaoEnvio::Interrompe()
{
    const std::lock_guard<std::mutex> g(d->trava);
    d->interrompido = true;
    if (d->multi)
        curl_multi_wakeup(d->multi);
}

bool TInterrupcaoEnvio::Interrompido() const
{
    const std::lock_guard<std::mutex> g(d->trava);
    return d->interrompido;
}

// The transfer of one sending, run so that an interruption ends its waits.
class TEsperaEnvio
{
public:
    TEsperaEnvio(TCurl &t, TInterrupcaoEnvio *i) : t(t), c(t.c), i(i)
    {
        // the connection's sockets are known, so an interruption can shut
        // them: libcurl would otherwise say goodbye to a silent server and
        // wait for its answer when the transfer is dropped
        curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &t.conexoes);
        curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, +[](void *d, curl_socket_t s, curlsocktype) {
            static_cast<std::set<curl_socket_t> *>(d)->insert(s);
            return int(CURL_SOCKOPT_OK);
        });
        curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &t.conexoes);
        curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, +[](void *d, curl_socket_t s) {
            static_cast<std::set<curl_socket_t> *>(d)->erase(s);
            return close(s);
        });
        multi = curl_multi_init();
        if (multi)
            curl_multi_add_handle(multi, c);
        if (i) {
            const std::lock_guard<std::mutex> g(i->d->trava);
            i->d->multi = multi;
        }
    }
    ~TEsperaEnvio()
    {
        if (i) {
            const std::lock_guard<std::mutex> g(i->d->trava);
            i->d->multi = nullptr;
        }
        if (multi) {
            curl_multi_remove_handle(multi, c);
            curl_multi_cleanup(multi);
        }
    }
    // The transfer's result; CURLE_ABORTED_BY_CALLBACK when interrupted.
    CURLcode executa()
    {
        if (!multi)
            return CURLE_OUT_OF_MEMORY;
        int ativos = 1;
        while (ativos > 0) {
            if (i && i->Interrompido()) {
                for (const curl_socket_t s : t.conexoes)
                    shutdown(s, SHUT_RDWR);
                return CURLE_ABORTED_BY_CALLBACK;
            }
            const CURLMcode m = curl_multi_perform(multi, &ativos);
            if (m != CURLM_OK)
                return CURLE_SEND_ERROR;
            if (ativos > 0 && curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
                return CURLE_RECV_ERROR;
        }
        int restantes = 0;
        while (CURLMsg *msg = curl_multi_info_read(multi, &restantes))
            if (msg->msg == CURLMSG_DONE)
                return msg->data.result;
        return CURLE_RECV_ERROR;
    }

private:
    TCurl &t;
    CURL *c;
    TInterrupcaoEnvio *i;
    CURLM *multi = nullptr;
};

QList<TContaEmail> LeContasEmail(const QString &arquivo)
{
    QList<TContaEmail> r;
    const TIniFile ini(arquivo);
    for (const QString &linha : ini.ReadSectionValues(SECAO_EMAILS)) {
        const QString alias = linha.section(QLatin1Char('='), 1);
        if (!alias.isEmpty())
            r << LeContaEmail(arquivo, alias);
    }
    return r;
}

TContaEmail LeContaEmail(const QString &arquivo, const QString &alias)
{
    const TIniFile ini(arquivo);
    TContaEmail c;
    c.Alias = alias;
    c.ServidorSMTP = ini.ReadString(alias, QStringLiteral("SMTP"), QString());
    c.Email = ini.ReadString(alias, QStringLiteral("Conta"), QString());
    c.Porta = ini.ReadString(alias, QStringLiteral("Porta"), QString());
    c.Autenticacao = ini.ReadString(alias, QStringLiteral("Autenticacao"), QStringLiteral("S"));
    c.TLS = ini.ReadString(alias, QStringLiteral("TLS"), QStringLiteral("ExplicitTLS"));
    return c;
}

void GravaContasEmail(const QString &arquivo, const QList<TContaEmail> &contas)
{
    TIniFile ini(arquivo);
    ini.EraseSection(SECAO_EMAILS);
    for (int i = 0; i < contas.size(); ++i) {
        const TContaEmail &c = contas[i];
        ini.WriteString(SECAO_EMAILS, QString::number(i), c.Alias);
        ini.EraseSection(c.Alias);
        ini.WriteString(c.Alias, QStringLiteral("SMTP"), c.ServidorSMTP);
        ini.WriteString(c.Alias, QStringLiteral("Conta"), c.Email);
        ini.WriteString(c.Alias, QStringLiteral("Porta"), c.Porta);
        ini.WriteString(c.Alias, QStringLiteral("Autenticacao"), c.Autenticacao);
        ini.WriteString(c.Alias, QStringLiteral("TLS"), c.TLS);
    }
    if (!ini.UpdateFile())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QLatin1Char('.'));
}

bool SenhaSemCriptografia(const TContaEmail &conta)
{
    return conta.Autenticacao == QLatin1String("S") && conta.TLS != QLatin1String("ExplicitTLS") &&
           conta.TLS != QLatin1String("ImplicitTLS") && conta.TLS != QLatin1String("RequireTLS");
}

void EnviaEmail(const TContaEmail &conta, const QString &senha, const TMensagemEmail &mensagem,
                const QString &pastaDocumentos, const std::function<void(const QString &)> &status,
                TInterrupcaoEnvio *interrupcao)
{
    const std::function<void(const QString &)> passo = [&status](const QString &texto) {
        if (status)
            status(texto);
    };
    bool portaOk = false;
    const int porta = conta.Porta.trimmed().toInt(&portaOk);
    if (!portaOk || porta <= 0 || porta > 65535)
        throw EKelvaran(QStringLiteral("'%1' não é uma porta válida.").arg(conta.Porta));
    static const QRegularExpression nomeServidor(QStringLiteral("^[A-Za-z0-9.-]+$|^\\[[0-9A-Fa-f:.]+\\]$"));
    const QString servidor = conta.ServidorSMTP.trimmed();
    if (!nomeServidor.match(servidor).hasMatch())
        throw EKelvaran(QStringLiteral("Servidor SMTP inválido: ") + servidor);
    const QStringList remetente = enderecos(conta.Email);
    if (remetente.size() != 1)
        throw EKelvaran(QStringLiteral("Conta de email não identificada!"));
    const QStringList para = enderecos(mensagem.Para), copia = enderecos(mensagem.Copia);
    if (para.isEmpty())
        throw EKelvaran(QStringLiteral("E-mail do destinatário não indicado!"));

    // every document lies inside the documents folder and still exists
    const QString pasta = QFileInfo(pastaDocumentos).canonicalFilePath();
    QStringList arquivos;
    for (const QString &nome : mensagem.Anexos) {
        const QFileInfo info(QDir(pastaDocumentos).filePath(nome));
        if (!info.isFile())
            throw EKelvaran(QStringLiteral("Documento não encontrado: ") + nome);
        const QString real = info.canonicalFilePath();
        if (pasta.isEmpty() || !real.startsWith(pasta + QLatin1Char('/')))
            throw EKelvaran(QStringLiteral("Documento fora da pasta de documentos: ") + nome);
        arquivos << real;
    }

    iniciaCurl();
    TCurl t;
    if (!t.c)
        throw EKelvaran(QStringLiteral("Não foi possível iniciar o envio."));
    CURL *c = t.c;

    t.mime = curl_mime_init(c);
    curl_mimepart *corpo = curl_mime_addpart(t.mime);
    const QByteArray texto = mensagem.Texto.toUtf8();
    curl_mime_data(corpo, texto.constData(), size_t(texto.size()));
    curl_mime_type(corpo, "text/plain; charset=UTF-8");
    curl_mime_encoder(corpo, "quoted-printable");
    for (int i = 0; i < arquivos.size(); ++i) {
        const QString &nome = mensagem.Anexos[i];
        passo(QStringLiteral("Anexando documentos: ") + nome);
        curl_mimepart *p = curl_mime_addpart(t.mime);
        curl_mime_filedata(p, QFile::encodeName(arquivos[i]).constData());
        curl_mime_filename(p, cabecalhoCodificado(QFileInfo(nome).fileName()).constData());
        curl_mime_type(p, QFileInfo(nome).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                              ? "application/pdf"
                              : "application/octet-stream");
        curl_mime_encoder(p, "base64");
    }

    const QByteArray de = remetente.first().toUtf8();
    QByteArray nomeDe = cabecalhoCodificado(mensagem.NomeRemetente);
    const auto lista = [](const QStringList &l) { return l.join(QStringLiteral(", ")).toUtf8(); };
    const char *prioridade = mensagem.Prioridade == TPrioridadeEmail::Alta    ? "X-Priority: 1 (Highest)"
                             : mensagem.Prioridade == TPrioridadeEmail::Baixa ? "X-Priority: 5 (Lowest)"
                                                                             : "X-Priority: 3 (Normal)";
    const QList<QByteArray> cabecalhos{
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + (nomeDe.isEmpty() ? de : "\"" + nomeDe.replace('"', ' ') + "\" <" + de + ">"),
        "To: " + lista(para),
        copia.isEmpty() ? QByteArray() : "Cc: " + lista(copia),
        "Subject: " + cabecalhoCodificado(mensagem.Assunto),
        prioridade,
    };
    for (const QByteArray &h : cabecalhos)
        if (!h.isEmpty())
            t.cabecalhos = curl_slist_append(t.cabecalhos, h.constData());
    for (const QString &e : para + copia)
        t.destinatarios = curl_slist_append(t.destinatarios, ("<" + e.toUtf8() + ">").constData());

    // "ExplicitTLS" with a password never falls back to a plain connection
    const bool autentica = conta.Autenticacao == QLatin1String("S");
    const QString modo = conta.TLS;
    const bool implicito = modo == QLatin1String("ImplicitTLS");
    long usoTLS = CURLUSESSL_NONE;
    if (modo == QLatin1String("RequireTLS") || (modo == QLatin1String("ExplicitTLS") && autentica))
        usoTLS = CURLUSESSL_ALL;
    else if (modo == QLatin1String("ExplicitTLS"))
        usoTLS = CURLUSESSL_TRY;
    const QByteArray url = (implicito ? "smtps://" : "smtp://") + servidor.toUtf8() + ':' + QByteArray::number(porta);
    const QByteArray usuario = de, senhaBytes = senha.toUtf8();
    const QByteArray ca = QFile::encodeName(CertificadosConfiaveis());
    char detalhe[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL, usoTLS);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    if (autentica) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senhaBytes.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, ("<" + de + ">").constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, t.destinatarios);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, t.cabecalhos);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, t.mime);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    // nothing received for 10 s ends the sending
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 10L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalhe);

    // the message goes out once the server has taken the sender and the
    // recipients: that first byte is the step the user sees
    struct TEnvio
    {
        const std::function<void(const QString &)> *passo;
        bool iniciado = false;
    } envio{&passo};
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &envio);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, +[](void *dados, curl_off_t, curl_off_t, curl_off_t, curl_off_t enviados) {
        auto *e = static_cast<TEnvio *>(dados);
        if (enviados > 0 && !e->iniciado) {
            e->iniciado = true;
            try {
                (*e->passo)(QStringLiteral("Iniciando o envio da mensagem..."));
            } catch (...) {
            }
        }
        return 0;
    });

    passo(QStringLiteral("Estabelecendo conexão..."));
    const CURLcode r = TEsperaEnvio(t, interrupcao).executa();
    if (r == CURLE_ABORTED_BY_CALLBACK && interrupcao && interrupcao->Interrompido())
        throw EKelvaran(QStringLiteral("Envio interrompido."));
    if (r != CURLE_OK)
        throw EKelvaran(motivo(r, detalhe));
    passo(QStringLiteral("Mensagem enviada!"));
}
