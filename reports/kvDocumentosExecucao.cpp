#include "reports/kvDocumentosExecucao.h"

#include "data/kvExecucaoPendente.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The methods a run asks for, with how many arguments each takes and the
// name the user reads.
struct TMetodo
{
    const char *Metodo;
    int Argumentos;
    const char *Nome;
};
constexpr TMetodo METODOS[] = {
    {"ContrachequeGeralSalario", 14, "Contracheque Geral"},
    {"ContrachequeReciboSalario", 14, "Contracheque Recibo"},
    {"EmitirGPS", 14, "GPS"},
    {"EmitirDARF", 13, "DARF"},
    {"eSocial_DAE_Salario", 9, "Espelho do DAE"},
    {"ContrachequeGeralDecimo", 12, "Contracheque Geral"},
    {"ContrachequeReciboDecimo", 12, "Contracheque Recibo"},
    {"eSocial_DAE_Decimo", 10, "Espelho do DAE"},
};

const TMetodo *metodo(const QString &nome)
{
    for (const TMetodo &m : METODOS)
        if (nome == QLatin1String(m.Metodo))
            return &m;
    return nullptr;
}

// "a, b e c"
QString lista(const QStringList &itens)
{
    if (itens.size() <= 1)
        return itens.join(QString());
    return itens.mid(0, itens.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + itens.last();
}

// How many employees a notice names before it counts the rest.
constexpr int NOMEADOS = 10;

} // namespace

QString ArgumentoPedido(bool sim)
{
    return sim ? QStringLiteral("1") : QStringLiteral("0");
}

QString ArgumentoPedido(double valor)
{
    return QString::number(valor, 'g', 17);
}

QString TextoPedidos(const QList<TPedidoDocumento> &pedidos)
{
    if (pedidos.isEmpty())
        return QString();
    QJsonArray a;
    for (const TPedidoDocumento &p : pedidos)
        a.append(QJsonObject{{QStringLiteral("metodo"), p.Metodo},
                             {QStringLiteral("argumentos"), QJsonArray::fromStringList(p.Argumentos)}});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QList<TPedidoDocumento> PedidosDeTexto(const QString &texto)
{
    QJsonParseError erro{};
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !d.isArray())
        return {};
    QList<TPedidoDocumento> r;
    for (const QJsonValue &v : d.array()) {
        const QJsonObject o = v.toObject();
        TPedidoDocumento p;
        p.Metodo = o.value(QStringLiteral("metodo")).toString();
        for (const QJsonValue &a : o.value(QStringLiteral("argumentos")).toArray()) {
            if (!a.isString())
                return {};
            p.Argumentos << a.toString();
        }
        const TMetodo *m = metodo(p.Metodo);
        if (!m || p.Argumentos.size() != m->Argumentos)
            return {};
        r << p;
    }
    return r;
}

QString NomeDocumento(const TPedidoDocumento &pedido)
{
    const TMetodo *m = metodo(pedido.Metodo);
    return m ? QString::fromUtf8(m->Nome) : pedido.Metodo;
}

QString FazPedido(TfdmRave &modulo, const TPedidoDocumento &p)
{
    const TMetodo *m = metodo(p.Metodo);
    if (!m || p.Argumentos.size() != m->Argumentos)
        throw EKelvaran(QStringLiteral("O pedido do documento \"%1\" não pode ser lido.").arg(p.Metodo));
    const QStringList &a = p.Argumentos;
    const auto b = [&a](int i) { return a[i] == QLatin1String("1"); };
    const auto n = [&a](int i) { return a[i].toInt(); };
    const auto v = [&a](int i) { return a[i].toDouble(); };
    const QString metodo = p.Metodo;
    if (metodo == QLatin1String("ContrachequeGeralSalario"))
        return modulo.ContrachequeGeralSalario(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], b(8), b(9), b(10), b(11),
                                               n(12), b(13));
    if (metodo == QLatin1String("ContrachequeReciboSalario"))
        return modulo.ContrachequeReciboSalario(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], b(8), b(9), b(10),
                                                b(11), n(12), b(13));
    if (metodo == QLatin1String("EmitirGPS"))
        return modulo.EmitirGPS(a[0], a[1], a[2], a[3], a[4], a[5], v(6), v(7), v(8), b(9), b(10), b(11), b(12), n(13));
    if (metodo == QLatin1String("EmitirDARF"))
        return modulo.EmitirDARF(a[0], a[1], a[2], a[3], v(4), v(5), v(6), v(7), b(8), b(9), b(10), b(11), n(12));
    if (metodo == QLatin1String("eSocial_DAE_Salario"))
        return modulo.eSocial_DAE_Salario(a[0], a[1], a[2], a[3], b(4), b(5), b(6), b(7), n(8));
    if (metodo == QLatin1String("ContrachequeGeralDecimo"))
        return modulo.ContrachequeGeralDecimo(a[0], a[1], a[2], a[3], a[4], b(5), b(6), b(7), b(8), n(9), n(10), b(11));
    if (metodo == QLatin1String("ContrachequeReciboDecimo"))
        return modulo.ContrachequeReciboDecimo(a[0], a[1], a[2], a[3], a[4], b(5), b(6), b(7), b(8), n(9), n(10),
                                               b(11));
    return modulo.eSocial_DAE_Decimo(a[0], a[1], a[2], a[3], a[4], b(5), b(6), b(7), b(8), n(9));
}

TVerificacaoDocumentos::TVerificacaoDocumentos(TfdmKelvaran &dm, TfdmRave &modulo,
                                               QList<TDocumentosPendentes> pendentes)
    : prvDm(dm), prvModulo(modulo), prvPendentes(std::move(pendentes))
{
    // The files of the documents folder written since the earliest of the
    // runs began: only those can be a run's documents made. Once each is
    // found among the documents named, the others are all missing, and are
    // named no more (naming a document reads what it prints: as long as
    // making it).
    QDateTime desde;
    for (const TDocumentosPendentes &d : std::as_const(prvPendentes)) {
        prvTodosDatados = prvTodosDatados && d.Desde.isValid();
        if (d.Desde.isValid() && (!desde.isValid() || d.Desde < desde))
            desde = d.Desde;
    }
    if (prvTodosDatados && desde.isValid())
        for (const QFileInfo &a : QDir(glbPastaDocumentos).entryInfoList(QDir::Files))
            if (a.lastModified() >= desde)
                prvNovos.insert(QDir::cleanPath(a.absoluteFilePath()));
}

void TVerificacaoDocumentos::Verifica(const TDocumentosPendentes &d)
{
    const QList<TPedidoDocumento> pedidos = PedidosDeTexto(d.Pedido);
    QList<TPedidoDocumento> faltam;
    // (every file written since is one found already: his are all missing)
    if (prvTodosDatados && prvNovos.isEmpty()) {
        faltam = pedidos;
    } else {
        QStringList nomes;
        prvModulo.DefineSoNomes(&nomes);
        struct TFim
        {
            TfdmRave &modulo;
            ~TFim() { modulo.DefineSoNomes(nullptr); }
        } fim{prvModulo};
        prvDm.EmLeituras([&] {
            for (const TPedidoDocumento &p : pedidos) {
                nomes.clear();
                bool feito = true;
                try {
                    FazPedido(prvModulo, p);
                } catch (const EKelvaran &) {
                    // (its names cannot be told: it is made, and its failure told then)
                    feito = false;
                }
                feito = feito && !nomes.isEmpty();
                for (const QString &n : std::as_const(nomes)) {
                    const QFileInfo fi(n);
                    feito = feito && fi.isFile() && (!d.Desde.isValid() || fi.lastModified() >= d.Desde);
                    prvNovos.remove(QDir::cleanPath(fi.absoluteFilePath()));
                }
                if (!feito)
                    faltam << p;
            }
        });
    }
    // (requests that cannot be read are made, and named then)
    if (pedidos.isEmpty() || !faltam.isEmpty()) {
        TDocumentosPendentes f = d;
        if (!pedidos.isEmpty())
            f.Pedido = TextoPedidos(faltam);
        prvFaltando << f;
    } else {
        prvProntos << d;
    }
}

bool TVerificacaoDocumentos::Passo(int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    // on a server, the step's reads in one transaction (one begin and one
    // commit, statements prepared once), committed before the window
    // serves events again
    TfdmKelvaran::TLeiturasAgrupadas leituras(prvDm);
    do {
        if (Terminada())
            break;
        Verifica(prvPendentes[prvFeito]);
        ++prvFeito;
    } while (relogio.elapsed() < ms);
    leituras.Encerra();
    return !Terminada();
}

QList<TDocumentosPendentes> TVerificacaoDocumentos::Conclui()
{
    DocumentosFeitos(prvDm, prvProntos);
    prvProntos.clear();
    return prvFaltando;
}

QList<TDocumentosPendentes> DocumentosFaltando(TfdmKelvaran &dm, TfdmRave &modulo,
                                               const QList<TDocumentosPendentes> &pendentes,
                                               const std::function<bool(int, int)> &andamento)
{
    TVerificacaoDocumentos verificacao(dm, modulo, pendentes);
    while (verificacao.Passo())
        if (andamento && !andamento(verificacao.Feitos(), verificacao.Total()))
            return verificacao.Conclui();
    // (the last employee heard too)
    if (andamento && verificacao.Total() > 0)
        andamento(verificacao.Feitos(), verificacao.Total());
    return verificacao.Conclui();
}

QString PerguntaDocumentosPendentes(const QList<TDocumentosPendentes> &pendentes, const QString &pasta)
{
    if (pendentes.isEmpty())
        return QString();
    QStringList partes;
    for (qsizetype i = 0; i < pendentes.size();) {
        // one run's employees
        qsizetype fim = i;
        QStringList documentos, nomes;
        int quantos = 0;
        for (; fim < pendentes.size() && pendentes[fim].Tipo == pendentes[i].Tipo &&
               pendentes[fim].Ano == pendentes[i].Ano && pendentes[fim].Mes == pendentes[i].Mes;
             ++fim) {
            const QList<TPedidoDocumento> pedidos = PedidosDeTexto(pendentes[fim].Pedido);
            quantos += int(pedidos.size());
            for (const TPedidoDocumento &p : pedidos)
                if (!documentos.contains(NomeDocumento(p)))
                    documentos << NomeDocumento(p);
            if (nomes.size() < NOMEADOS)
                nomes << pendentes[fim].Nome;
        }
        const qsizetype empregados = fim - i;
        if (empregados > nomes.size())
            nomes << QStringLiteral("mais %1 empregados").arg(empregados - nomes.size());
        partes << QStringLiteral("O processamento %1 gravou %2 cujos documentos não foram gerados (o programa foi "
                                 "fechado antes, ou a gravação falhou): %3 documentos (%4) de %5.")
                      .arg(DescricaoComDe(pendentes[i].Descricao),
                           empregados == 1 ? QStringLiteral("1 empregado")
                                           : QStringLiteral("%1 empregados").arg(empregados),
                           QString::number(quantos), lista(documentos), lista(nomes));
        i = fim;
    }
    return partes.join(QStringLiteral("\n\n")) +
           QStringLiteral("\n\nGerar esses documentos agora, na pasta %1?").arg(QDir::toNativeSeparators(pasta));
}

QString FazDocumentosPendentes(TfdmKelvaran &dm, TfdmRave &modulo, const QList<TDocumentosPendentes> &pendentes,
                               const std::function<bool(int, int)> &andamento)
{
    QStringList falhas;
    QList<TDocumentosPendentes> feitos;
    int arquivos = 0;
    {
        TDocumentosDaExecucao documentos;
        const auto entrega = [&](bool espera) {
            documentos.Entrega(
                espera, [&](const QString &) { ++arquivos; }, [&](const QString &m) { falhas << m; },
                [&](int i) { feitos << pendentes[i]; });
        };
        for (qsizetype i = 0; i < pendentes.size(); ++i) {
            const TDocumentosPendentes &d = pendentes[i];
            const QList<TPedidoDocumento> pedidos = PedidosDeTexto(d.Pedido);
            if (pedidos.isEmpty())
                falhas << QStringLiteral("Os documentos de %1 não puderam ser lidos: processe esse empregado "
                                         "novamente.")
                              .arg(d.Nome);
            // a document reads several rows: on a server, in one transaction
            dm.EmLeituras([&] {
                documentos.PedeDoEmpregado(int(i), [&] {
                    bool pediu = !pedidos.isEmpty();
                    for (const TPedidoDocumento &p : pedidos) {
                        try {
                            FazPedido(modulo, p);
                        } catch (const EKelvaran &e) {
                            falhas << e.Mensagem();
                            pediu = false;
                        }
                    }
                    return pediu;
                });
            });
            if (andamento) {
                dm.EncerraLeituras();
                entrega(false);
                if (!andamento(int(i + 1), int(pendentes.size())))
                    break;
            }
        }
        dm.EncerraLeituras();
        entrega(true);
    }
    DocumentosFeitos(dm, feitos);
    QString r = QStringLiteral("Documentos gerados: %1, na pasta %2.")
                    .arg(arquivos)
                    .arg(QDir::toNativeSeparators(RemoveBarra(glbPastaDocumentos)));
    if (!falhas.isEmpty())
        r += QStringLiteral("\n\nDocumentos não gerados: %1\n%2")
                 .arg(QString::number(falhas.size()), falhas.join(QLatin1Char('\n')));
    // (stopped by the user, or failed)
    if (const qsizetype restantes = pendentes.size() - feitos.size(); restantes > 0)
        r += QStringLiteral("\n\nOs documentos de %1 continuam não gerados: o programa volta a oferecê-los no "
                            "próximo início.")
                 .arg(restantes == 1 ? QStringLiteral("1 empregado") : QStringLiteral("%1 empregados").arg(restantes));
    return r;
}
