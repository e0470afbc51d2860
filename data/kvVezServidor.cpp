#include "data/kvVezServidor.h"
#include "data/kvFirebird.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

qint64 agora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr qint64 MS = 1000000;
// While a run asks, the marks are read every LEITURA_MS, until INTERESSE_MS
// after its last question.
constexpr qint64 LEITURA_MS = 40;
constexpr qint64 INTERESSE_MS = 500;
// The longest a question waits for the first reading.
constexpr qint64 ESPERA_LEITURA_MS = 3000;
// A marked connection is looked for among the server's connections again
// after this long (a program killed while marked leaves its mark behind).
constexpr qint64 CONFIRMACAO_MS = 2000;
// After a failed connection, the next try.
constexpr qint64 NOVA_TENTATIVA_MS = 1000;
// With nothing running, marked or asked for this long, the thread sleeps
// until the workstation needs it again.
constexpr qint64 OCIOSO_MS = 1000;

std::atomic<int> prvNumeroConexao{0};

} // namespace

struct TVezServidor::TDados
{
    QString banco, usuario, senha;
    qint64 conexao = 0;
    QVariant handle;
    // the workstation runs in batches, and the mark of it is written
    std::atomic<bool> execucao{false}, execucaoMarcada{false};

    std::mutex trava;
    std::condition_variable sinal, lida;
    bool fim = false;
    bool acordar = false;
    std::atomic<bool> dormindo{false};

    // the workstation's own statement running since (0: none), and how
    // many works ended
    std::atomic<qint64> inicioComando{0};
    std::atomic<quint64> trabalhos{0};
    std::atomic<bool> marcada{false};

    // the questions of a run and the last reading: -1 none, 0 no one, 1 someone
    std::atomic<qint64> ultimaPergunta{0};
    std::atomic<int> resultado{-1};
    quint64 leituras = 0; // under `trava`

    std::thread linha;

    void Acorda()
    {
        if (!dormindo.load())
            return;
        {
            std::lock_guard<std::mutex> l(trava);
            acordar = true;
        }
        sinal.notify_one();
    }

    void Executa();
};

void TVezServidor::TDados::Executa()
{
    const QString nome = QStringLiteral("kv_vez_servidor_%1").arg(++prvNumeroConexao);
    bool aberta = false;
    qint64 proximaTentativa = 0;
    auto conecta = [&](qint64 t) {
        if (aberta)
            return true;
        if (t < proximaTentativa)
            return false;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
        db.setDatabaseName(banco);
        db.setUserName(usuario);
        db.setPassword(senha);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        aberta = db.open();
        if (!aberta)
            proximaTentativa = t + NOVA_TENTATIVA_MS * MS;
        return aberta;
    };
    // after a failure the connection is opened again a while later
    auto fecha = [&](qint64 t) {
        proximaTentativa = t + NOVA_TENTATIVA_MS * MS;
        if (!aberta)
            return;
        QSqlDatabase::database(nome, false).close();
        aberta = false;
    };
    // one statement with its values, committed on its own; false on failure
    auto executa = [&](const QString &sql, const QVariantList &valores, QList<qint64> *ids = nullptr) {
        QSqlQuery q(QSqlDatabase::database(nome, false));
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return false;
        for (const QVariant &v : valores)
            q.addBindValue(v);
        if (!q.exec())
            return false;
        while (ids && q.next())
            ids->append(q.value(0).toLongLong());
        return true;
    };

    // the marks of other connections found alive, and when; `abaixo`: only
    // those of lower numbers
    QHash<qint64, qint64> confirmadas;
    // those of lower numbers that wait
    auto le = [&](qint64 t, bool abaixo = false) {
        QList<qint64> ids;
        if (!executa(abaixo ? QStringLiteral("SELECT CONEXAO FROM KV_ESPERA WHERE CONEXAO < ? AND TIPO = 1")
                            : QStringLiteral("SELECT CONEXAO FROM KV_ESPERA WHERE CONEXAO <> ?"),
                     {conexao}, &ids))
            return -1;
        bool confirmar = false;
        for (qint64 id : ids) {
            const auto c = confirmadas.constFind(id);
            confirmar = confirmar || c == confirmadas.cend() || t - *c > CONFIRMACAO_MS * MS;
        }
        if (confirmar) {
            QList<qint64> mortas;
            if (!executa(QStringLiteral("SELECT E.CONEXAO FROM KV_ESPERA E WHERE E.CONEXAO <> ? AND NOT EXISTS "
                                        "(SELECT 1 FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = E.CONEXAO)"),
                         {conexao}, &mortas))
                return -1;
            for (qint64 id : mortas) {
                executa(QStringLiteral("DELETE FROM KV_ESPERA WHERE CONEXAO = ?"), {id});
                ids.removeAll(id);
            }
            confirmadas.clear();
            for (qint64 id : ids)
                confirmadas.insert(id, t);
        }
        return ids.isEmpty() ? 0 : 1;
    };

    bool marcou = false;
    quint64 trabalhoMarcado = 0;
    // the statement last cancelled (its start)
    qint64 cancelado = 0;
    qint64 proximaLeitura = 0, ativo = agora();
    for (;;) {
        {
            std::lock_guard<std::mutex> l(trava);
            if (fim)
                break;
        }
        const qint64 t = agora();
        const qint64 inicio = inicioComando.load();
        const quint64 trabalho = trabalhos.load();

        // the workstation's own mark
        if (!marcou && inicio != 0 && t - inicio >= ESPERA_MARCADA_MS * MS && conecta(t)) {
            trabalhoMarcado = trabalho;
            marcou = executa(QStringLiteral("UPDATE OR INSERT INTO KV_ESPERA (CONEXAO, TIPO) VALUES (?, 1) "
                                            "MATCHING (CONEXAO, TIPO)"),
                             {conexao});
            marcada = marcou;
            if (!marcou)
                fecha(t);
        }
        if (marcou && trabalhos.load() != trabalhoMarcado) {
            // (a mark left by a failed delete is taken away by whoever finds
            // it once this connection is gone)
            executa(QStringLiteral("DELETE FROM KV_ESPERA WHERE CONEXAO = ? AND TIPO = 1"), {conexao});
            marcou = false;
            marcada = false;
        }
        // the run in batches
        const bool execucaoAgora = execucao.load();
        if (execucaoAgora != execucaoMarcada.load() && conecta(t)) {
            const bool ok =
                executa(execucaoAgora ? QStringLiteral("UPDATE OR INSERT INTO KV_ESPERA (CONEXAO, TIPO) VALUES (?, 2) "
                                                       "MATCHING (CONEXAO, TIPO)")
                                      : QStringLiteral("DELETE FROM KV_ESPERA WHERE CONEXAO = ? AND TIPO = 2"),
                        {conexao});
            if (ok)
                execucaoMarcada = execucaoAgora;
            else
                fecha(t);
            {
                std::lock_guard<std::mutex> l(trava);
                ++leituras;
            }
            lida.notify_all();
        }

        // a work that can be redone, held among marked workstations
        if (marcou && execucao.load() && inicio != 0 && inicio != cancelado &&
            t - inicio >= IMPASSE_MS * MS && le(t, true) > 0 && inicioComando.load() == inicio) {
            CancelaComandoFirebird(handle);
            cancelado = inicio;
        }

        // the others' marks, while a run asks
        const bool interessado = t - ultimaPergunta.load() < INTERESSE_MS * MS;
        if (interessado && t >= proximaLeitura) {
            int r = conecta(t) ? le(t) : -1;
            if (r < 0) {
                // a server that will not say: someone may wait
                fecha(t);
                r = 1;
            }
            resultado = r;
            proximaLeitura = t + LEITURA_MS * MS;
            {
                std::lock_guard<std::mutex> l(trava);
                ++leituras;
            }
            lida.notify_all();
        } else if (!interessado) {
            resultado = -1;
        }

        // the next moment something may change
        if (inicio != 0 || marcou || interessado || execucao.load() != execucaoMarcada.load())
            ativo = t;
        qint64 prazo = t + 50 * MS;
        if (!marcou && inicio != 0)
            prazo = std::min(prazo, std::max(t + MS, inicio + ESPERA_MARCADA_MS * MS));
        if (marcou)
            prazo = std::min(prazo, t + 10 * MS);
        if (marcou && inicio != 0 && inicio != cancelado && execucao.load())
            prazo = std::min(prazo, std::max(t + MS, inicio + IMPASSE_MS * MS));
        if (interessado)
            prazo = std::min(prazo, std::max(t + MS, proximaLeitura));
        std::unique_lock<std::mutex> l(trava);
        if (fim)
            break;
        if (t - ativo > OCIOSO_MS * MS) {
            dormindo = true;
            // a statement or a question that came meanwhile is not missed
            const bool novo = inicioComando.load() != 0 || agora() - ultimaPergunta.load() < INTERESSE_MS * MS ||
                              execucao.load() != execucaoMarcada.load();
            if (!novo)
                sinal.wait(l, [&] { return fim || acordar; });
            dormindo = false;
            ativo = agora();
        } else {
            sinal.wait_for(l, std::chrono::nanoseconds(std::max<qint64>(prazo - t, MS)),
                           [&] { return fim || acordar; });
        }
        acordar = false;
    }
    if ((marcou || execucaoMarcada.load()) && aberta)
        executa(QStringLiteral("DELETE FROM KV_ESPERA WHERE CONEXAO = ?"), {conexao});
    execucaoMarcada = false;
    marcada = false;
    fecha(agora());
    QSqlDatabase::removeDatabase(nome);
}

TVezServidor::TVezServidor(const QString &banco, const QString &usuario, const QString &senha, qint64 conexao,
                           const QVariant &handle)
    : d(std::make_unique<TDados>())
{
    d->banco = banco;
    d->usuario = usuario;
    d->senha = senha;
    d->conexao = conexao;
    d->handle = handle;
    d->linha = std::thread([this] { d->Executa(); });
}

TVezServidor::~TVezServidor()
{
    {
        std::lock_guard<std::mutex> l(d->trava);
        d->fim = true;
    }
    d->sinal.notify_one();
    d->linha.join();
}

void TVezServidor::ComandoInicia()
{
    d->inicioComando = agora();
    d->Acorda();
}

void TVezServidor::ComandoTermina()
{
    d->inicioComando = 0;
}

void TVezServidor::TrabalhoTermina()
{
    d->trabalhos.fetch_add(1);
}

bool TVezServidor::Marcada() const
{
    return d->marcada.load();
}

void TVezServidor::DefineExecucaoEmLotes(bool sim)
{
    d->execucao = sim;
    std::unique_lock<std::mutex> l(d->trava);
    d->acordar = true;
    d->sinal.notify_one();
    if (sim)
        d->lida.wait_for(l, std::chrono::milliseconds(ESPERA_LEITURA_MS), [&] { return d->execucaoMarcada.load(); });
}

bool TVezServidor::OutroEspera()
{
    d->ultimaPergunta = agora();
    int r = d->resultado.load();
    if (r >= 0)
        return r > 0;
    // the first question after a pause: the thread reads now
    std::unique_lock<std::mutex> l(d->trava);
    const quint64 antes = d->leituras;
    d->acordar = true;
    d->sinal.notify_one();
    d->lida.wait_for(l, std::chrono::milliseconds(ESPERA_LEITURA_MS), [&] { return d->leituras != antes; });
    r = d->resultado.load();
    return r != 0;
}

void TVezServidor::CedeVez(int limiteMs)
{
    const qint64 limite = agora() + qint64(limiteMs) * MS;
    while (OutroEspera() && agora() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
