#include "kvFirebird.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"

#include <QByteArray>
#include <QLibrary>
#include <QVariant>
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>

namespace {
using ISC_STATUS = intptr_t;
using FB_API_HANDLE = unsigned int;
using fn_execute_immediate = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *, FB_API_HANDLE *, unsigned short,
                                            const char *, unsigned short, const void *);
using fn_attach = ISC_STATUS (*)(ISC_STATUS *, short, const char *, FB_API_HANDLE *, short, const char *);
using fn_detach = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *);
using fn_drop = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *);
using fn_interpret = int (*)(char *, unsigned int, const ISC_STATUS **);
using fn_cancel = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *, unsigned short);
using fn_start_multiple = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *, short, void *);
using fn_end_transaction = ISC_STATUS (*)(ISC_STATUS *, FB_API_HANDLE *);

// One database of a transaction to start (the client library's ISC_TEB).
struct TBancoTransacao
{
    FB_API_HANDLE *banco;
    int tamanhoTpb;
    const char *tpb;
};

constexpr char isc_dpb_version1 = 1;
constexpr char isc_dpb_user_name = 28;
constexpr char isc_dpb_password = 29;
constexpr char isc_dpb_lc_ctype = 48;
constexpr ISC_STATUS isc_io_error = 335544344;
constexpr unsigned short fb_cancel_raise = 3;
// a lock met: the row is another transaction's (held, or just written)
constexpr ISC_STATUS isc_deadlock = 335544336;
constexpr ISC_STATUS isc_lock_conflict = 335544345;
constexpr ISC_STATUS isc_no_dup = 335544349;
constexpr ISC_STATUS isc_update_conflict = 335544451;
constexpr ISC_STATUS isc_unique_key_violation = 335544665;
// write, read committed (the latest committed rows), never wait for a lock
constexpr char TPB_SEM_ESPERA[] = {3, 9, 15, 17, 7};

struct TCliente
{
    QLibrary lib;
    fn_execute_immediate execute = nullptr;
    fn_attach attach = nullptr;
    fn_detach detach = nullptr;
    fn_drop drop = nullptr;
    fn_interpret interpret = nullptr;
    fn_cancel cancel = nullptr;
    fn_start_multiple startMultiple = nullptr;
    fn_end_transaction commit = nullptr;
    fn_end_transaction rollback = nullptr;

    TCliente()
    {
        for (const char *nome : {"libfbclient.so.2", "libfbclient.so", "fbclient"}) {
            lib.setFileName(QString::fromLatin1(nome));
            if (lib.load())
                break;
        }
        if (!lib.isLoaded())
            throw EKelvaran(QStringLiteral("Biblioteca cliente do Firebird não encontrada."));
        execute = reinterpret_cast<fn_execute_immediate>(lib.resolve("isc_dsql_execute_immediate"));
        attach = reinterpret_cast<fn_attach>(lib.resolve("isc_attach_database"));
        detach = reinterpret_cast<fn_detach>(lib.resolve("isc_detach_database"));
        drop = reinterpret_cast<fn_drop>(lib.resolve("isc_drop_database"));
        interpret = reinterpret_cast<fn_interpret>(lib.resolve("fb_interpret"));
        cancel = reinterpret_cast<fn_cancel>(lib.resolve("fb_cancel_operation"));
        startMultiple = reinterpret_cast<fn_start_multiple>(lib.resolve("isc_start_multiple"));
        commit = reinterpret_cast<fn_end_transaction>(lib.resolve("isc_commit_transaction"));
        rollback = reinterpret_cast<fn_end_transaction>(lib.resolve("isc_rollback_transaction"));
        if (!execute || !attach || !detach || !drop || !interpret || !startMultiple || !commit || !rollback)
            throw EKelvaran(QStringLiteral("Biblioteca cliente do Firebird incompleta."));
    }

    QString erro(const ISC_STATUS *status) const
    {
        QString r;
        char buf[512];
        const ISC_STATUS *p = status;
        while (interpret(buf, sizeof buf, &p) > 0) {
            if (!r.isEmpty())
                r += ' ';
            r += QString::fromLocal8Bit(buf);
        }
        return r;
    }
};

QByteArray literal(const QString &s)
{
    QString t = s;
    t.replace('\'', QStringLiteral("''"));
    return '\'' + t.toUtf8() + '\'';
}

QByteArray dpb(const QString &usuario, const QString &senha)
{
    QByteArray r(1, isc_dpb_version1);
    const QByteArray u = usuario.toUtf8(), p = senha.toUtf8();
    r += isc_dpb_user_name;
    r += char(u.size());
    r += u;
    r += isc_dpb_password;
    r += char(p.size());
    r += p;
    return r;
}

// Whether the status holds one of `codigos` among its error codes.
bool temCodigo(const ISC_STATUS *status, std::initializer_list<ISC_STATUS> codigos)
{
    constexpr ISC_STATUS fim = 0, gds = 1, cstring = 3;
    for (const ISC_STATUS *p = status; *p != fim;) {
        const ISC_STATUS tipo = *p++;
        if (tipo == gds && std::find(codigos.begin(), codigos.end(), *p) != codigos.end())
            return true;
        p += tipo == cstring ? 2 : 1; // a counted text: its length, then its address
    }
    return false;
}
// The client library takes the signals of a logout at its first
// connection: the program's handler is put back once the call is over.
struct TRetomaSinais
{
    ~TRetomaSinais() { RetomaSinaisEncerramento(); }
};
} // namespace

void CriaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha,
                       QString *textoServidor, const std::function<void()> &criado)
{
    TRetomaSinais retoma;
    TCliente c;
    ISC_STATUS status[20] = {};
    FB_API_HANDLE db = 0, tr = 0;
    const QByteArray sql = "CREATE DATABASE " + literal(host + ':' + caminho) + " USER " + literal(usuario)
        + " PASSWORD " + literal(senha) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8";
    if (c.execute(status, &db, &tr, 0, sql.constData(), 3, nullptr) || (status[0] == 1 && status[1])) {
        const QString texto = c.erro(status);
        if (textoServidor)
            *textoServidor = texto;
        throw EKelvaran(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(caminho, texto));
    }
    struct TDesanexa
    {
        TCliente &c;
        FB_API_HANDLE &db;
        ~TDesanexa()
        {
            ISC_STATUS s[20] = {};
            c.detach(s, &db);
        }
    } desanexa{c, db};
    if (criado)
        criado();
}

void ApagaBancoFirebird(const QString &host, const QString &caminho, const QString &usuario, const QString &senha)
{
    TCliente c;
    ISC_STATUS status[20] = {};
    FB_API_HANDLE db = 0;
    const QByteArray nome = (host + ':' + caminho).toUtf8();
    const QByteArray p = dpb(usuario, senha);
    if (c.attach(status, short(nome.size()), nome.constData(), &db, short(p.size()), p.constData())) {
        if (status[1] == isc_io_error)
            return; // no such database
        throw EKelvaran(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(caminho, c.erro(status)));
    }
    if (c.drop(status, &db))
        throw EKelvaran(QStringLiteral("Não foi possível apagar o banco de dados %1: %2").arg(caminho, c.erro(status)));
}

namespace {
// The client library's handle of a connection of the Qt driver, which hands
// it out as an isc_db_handle, registered as what it is: an unsigned int; 0
// when `handle` is none.
FB_API_HANDLE handleBanco(const QVariant &handle)
{
    if (!handle.isValid() || handle.metaType().sizeOf() != int(sizeof(FB_API_HANDLE)) ||
        (handle.metaType().id() != QMetaType::UInt && qstrcmp(handle.typeName(), "isc_db_handle") != 0))
        return 0;
    return *static_cast<const FB_API_HANDLE *>(handle.constData());
}
} // namespace

bool CancelaComandoFirebird(const QVariant &handle)
{
    FB_API_HANDLE db = handleBanco(handle);
    if (db == 0)
        return false;
    try {
        TCliente c;
        ISC_STATUS status[20] = {};
        return c.cancel && db != 0 && c.cancel(status, &db, fb_cancel_raise) == 0;
    } catch (const EKelvaran &) {
        return false;
    }
}

bool ServidorFirebirdAtivo(const QString &host, int porta)
{
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo *lista = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(), &dica, &lista) != 0)
        return false;
    bool ok = false;
    for (addrinfo *a = lista; a && !ok; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0)
            continue;
        ok = ::connect(s, a->ai_addr, a->ai_addrlen) == 0;
        ::close(s);
    }
    freeaddrinfo(lista);
    return ok;
}

struct TConexaoSemEspera::TDados
{
    TCliente cliente;
    QString banco;
    FB_API_HANDLE db = 0;
    bool propria = true; // the attachment is its own (detached at the end)
    FB_API_HANDLE retida = 0; // the transaction kept open

    FB_API_HANDLE inicia()
    {
        ISC_STATUS status[20] = {};
        FB_API_HANDLE tr = 0;
        TBancoTransacao b{&db, int(sizeof TPB_SEM_ESPERA), TPB_SEM_ESPERA};
        if (cliente.startMultiple(status, &tr, 1, &b))
            throw EKelvaran(QStringLiteral("Não foi possível iniciar uma transação no banco de dados %1: %2")
                                .arg(banco, cliente.erro(status)));
        return tr;
    }
    // False when the statement met a lock; the transaction is then rolled back.
    bool executa(FB_API_HANDLE &tr, const QByteArray &sql)
    {
        ISC_STATUS status[20] = {};
        if (!cliente.execute(status, &db, &tr, 0, sql.constData(), 3, nullptr))
            return true;
        const bool trava = temCodigo(status, {isc_lock_conflict, isc_update_conflict, isc_deadlock, isc_no_dup,
                                              isc_unique_key_violation});
        const QString texto = cliente.erro(status);
        ISC_STATUS s2[20] = {};
        cliente.rollback(s2, &tr);
        tr = 0;
        if (!trava)
            throw EKelvaran(QStringLiteral("Erro no banco de dados %1: %2").arg(banco, texto));
        return false;
    }
};

TConexaoSemEspera::TConexaoSemEspera(const QString &banco, const QString &usuario, const QString &senha)
    : d(std::make_unique<TDados>())
{
    TRetomaSinais retoma;
    d->banco = banco;
    ISC_STATUS status[20] = {};
    const QByteArray nome = banco.toUtf8();
    QByteArray p = dpb(usuario, senha);
    p += isc_dpb_lc_ctype;
    p += char(4);
    p += "UTF8";
    if (d->cliente.attach(status, short(nome.size()), nome.constData(), &d->db, short(p.size()), p.constData()))
        throw EKelvaran(
            QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(banco, d->cliente.erro(status)));
}

TConexaoSemEspera::TConexaoSemEspera(const QVariant &handle, const QString &banco) : d(std::make_unique<TDados>())
{
    d->banco = banco;
    d->db = handleBanco(handle);
    d->propria = false;
    if (d->db == 0)
        throw EKelvaran(QStringLiteral("Não foi possível usar a conexão com o banco de dados %1.").arg(banco));
}

TConexaoSemEspera::~TConexaoSemEspera()
{
    ISC_STATUS status[20] = {};
    if (d->retida)
        d->cliente.rollback(status, &d->retida);
    if (d->propria)
        d->cliente.detach(status, &d->db);
}

bool TConexaoSemEspera::ExecutaConfirmando(const QByteArray &sql)
{
    FB_API_HANDLE tr = d->inicia();
    if (!d->executa(tr, sql))
        return false;
    ISC_STATUS status[20] = {};
    if (d->cliente.commit(status, &tr)) {
        const QString texto = d->cliente.erro(status);
        d->cliente.rollback(status, &tr);
        throw EKelvaran(QStringLiteral("Erro no banco de dados %1: %2").arg(d->banco, texto));
    }
    return true;
}

bool TConexaoSemEspera::ExecutaRetendo(const QByteArray &sql)
{
    if (!d->retida)
        d->retida = d->inicia();
    return d->executa(d->retida, sql);
}

void TConexaoSemEspera::ConfirmaRetida()
{
    if (!d->retida)
        return;
    ISC_STATUS status[20] = {};
    if (d->cliente.commit(status, &d->retida)) {
        const QString texto = d->cliente.erro(status);
        d->cliente.rollback(status, &d->retida);
        d->retida = 0;
        throw EKelvaran(QStringLiteral("Erro no banco de dados %1: %2").arg(d->banco, texto));
    }
    d->retida = 0;
}
