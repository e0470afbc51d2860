#include "data/kvExecucaoPendente.h"

#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"

#include <QLocale>
#include <QStringList>
#include <QVariantList>

#include <QMap>
#include <optional>
#include <tuple>
#include <utility>

namespace {

const QString TABELA = QStringLiteral("KV_EXECUCAO_PENDENTE");
const QString DOCUMENTOS = QStringLiteral("KV_DOCUMENTO_PENDENTE");
const QString FORMATO_INICIO = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// A table once, outside any transaction; another workstation that makes it
// at the same moment makes it for both.
void CriaTabela(TfdmKelvaran &dm, const QString &tabela, const QString &colunas)
{
    if (dm.TabelaExiste(tabela))
        return;
    try {
        dm.Executa(QStringLiteral("CREATE TABLE ") + tabela + QStringLiteral(" (") + colunas + QLatin1Char(')'));
    } catch (const EKelvaran &) {
        if (!dm.TabelaExiste(tabela))
            throw;
    }
}

void CriaTabelas(TfdmKelvaran &dm)
{
    CriaTabela(dm, TABELA,
               QStringLiteral("TIPO INTEGER NOT NULL, ANO INTEGER NOT NULL, MES INTEGER NOT NULL, "
                              "DIA INTEGER NOT NULL, MATRICULA INTEGER NOT NULL, SITUACAO INTEGER NOT NULL, "
                              "INICIO VARCHAR(19), DESCRICAO VARCHAR(250), "
                              "PRIMARY KEY (TIPO, ANO, MES, DIA, MATRICULA)"));
    // (a payslip's message goes in the request: a few lines)
    CriaTabela(dm, DOCUMENTOS,
               QStringLiteral("TIPO INTEGER NOT NULL, ANO INTEGER NOT NULL, MES INTEGER NOT NULL, "
                              "MATRICULA INTEGER NOT NULL, PEDIDO VARCHAR(8000), "
                              "PRIMARY KEY (TIPO, ANO, MES, MATRICULA)"));
}

// The screen that runs it again.
QString Tela(TExecucaoMes::TTipo tipo)
{
    switch (tipo) {
    case TExecucaoMes::DecimoTerceiro:
        return QStringLiteral("Pagamento de Décimo Terceiro Salário");
    case TExecucaoMes::Ferias:
        return QStringLiteral("Pagamento de Férias");
    case TExecucaoMes::Rescisao:
        return QStringLiteral("Rescisão de Contrato");
    default:
        return QStringLiteral("Pagamento de Salários");
    }
}

} // namespace

TMarcaExecucao::TMarcaExecucao(TExecucaoMes &execucao, int matricula, const QDate &dia, const QString &descricao)
    : prvDm(execucao.Banco()), prvTipo(execucao.Tipo()), prvAno(execucao.Ano()), prvMes(execucao.Mes()), prvDia(0),
      prvMatricula(execucao.PorEmpregado() ? execucao.Matricula() : qMax(0, matricula)),
      prvDescricao(descricao.isEmpty() ? execucao.Descricao() : descricao)
{
    // a vacation is marked by its first day
    if (dia.isValid()) {
        prvAno = dia.year();
        prvMes = dia.month();
        prvDia = dia.day();
    }
}

void TMarcaExecucao::Poe()
{
    prvDm.ComandoExec(QStringLiteral("delete from ") + TABELA +
                          QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and DIA = ? and MATRICULA = ?"),
                      {int(prvTipo), prvAno, prvMes, prvDia, prvMatricula});
    prvDm.ComandoExec(QStringLiteral("insert into ") + TABELA +
                          QStringLiteral(" (TIPO, ANO, MES, DIA, MATRICULA, SITUACAO, INICIO, DESCRICAO) "
                                         "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {int(prvTipo), prvAno, prvMes, prvDia, prvMatricula, int(TFimExecucao::Interrompida),
                       QDateTime::currentDateTime().toString(FORMATO_INICIO), prvDescricao.left(250)});
}

void TMarcaExecucao::Inicia()
{
    CriaTabelas(prvDm);
    prvDm.EmTransacao([&] { Poe(); });
    prvIniciada = true;
}

std::function<void()> TMarcaExecucao::NaTransacao()
{
    CriaTabelas(prvDm);
    return [this] {
        Poe();
        // (a transaction rolled back after this leaves no row to change)
        prvIniciada = true;
    };
}

void TMarcaExecucao::Conclui()
{
    QString onde = QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and DIA = ?");
    QVariantList valores = {int(prvTipo), prvAno, prvMes, prvDia};
    if (prvMatricula != 0) {
        onde += QStringLiteral(" and MATRICULA = ?");
        valores << prvMatricula;
    }
    prvDm.EmTransacao([&] { prvDm.ComandoExec(QStringLiteral("delete from ") + TABELA + onde, valores); });
}

void TMarcaExecucao::Encerra(TFimExecucao fim)
{
    if (!prvIniciada)
        return;
    // the mark says "interrupted" already: one that cannot be changed now
    // (the failure that stopped the run may stop this too) tells the run
    // as one that did not reach its end all the same, and the failure that
    // stopped it goes on to the user
    try {
        prvDm.EmTransacao([&] {
            prvDm.ComandoExec(QStringLiteral("update ") + TABELA +
                                  QStringLiteral(" set SITUACAO = ? where TIPO = ? and ANO = ? and MES = ? and "
                                                 "DIA = ? and MATRICULA = ?"),
                              {int(fim), int(prvTipo), prvAno, prvMes, prvDia, prvMatricula});
        });
    } catch (const EKelvaran &) {
    }
}

QString TMarcaExecucao::LinhaIncompleta() const
{
    return QStringLiteral("O processamento %1 não chegou ao fim: processe novamente %2 para completá-lo.")
        .arg(DescricaoComDe(prvDescricao), prvDescricao);
}

QString DescricaoComDe(const QString &descricao)
{
    for (const char *artigo : {"os ", "as ", "o ", "a "})
        if (descricao.startsWith(QLatin1String(artigo)))
            return QLatin1Char('d') + descricao;
    return QStringLiteral("de ") + descricao;
}

QString DescricaoDeEmpregado(TfdmKelvaran &dm, const QString &execucao, int matricula)
{
    const QString nome =
        dm.ComandoSelect(QStringLiteral("select Nome from Empregad where Matricula = ?"), {matricula}).trimmed();
    if (nome.isEmpty())
        return execucao + QStringLiteral(" do empregado de matrícula ") + QString::number(matricula);
    return execucao + QStringLiteral(" de ") + nome + QStringLiteral(" (matrícula ") + QString::number(matricula) +
           QLatin1Char(')');
}

QList<TExecucaoInterrompida> ExecucoesInterrompidas(TfdmKelvaran &dm, int tipo, int ano, int mes)
{
    QList<TExecucaoInterrompida> r;
    if (!dm.Conectado() || !dm.TabelaExiste(TABELA))
        return r;
    QString onde = QStringLiteral(" where 1 = 1");
    QVariantList valores;
    const std::pair<const char *, int> filtros[] = {{"TIPO", tipo}, {"ANO", ano}, {"MES", mes}};
    for (const auto &[coluna, valor] : filtros)
        if (valor != 0) {
            onde += QStringLiteral(" and %1 = ?").arg(QLatin1String(coluna));
            valores << valor;
        }
    QList<TExecucaoInterrompida> marcas;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select TIPO, ANO, MES, DIA, MATRICULA, SITUACAO, INICIO, "
                                                     "DESCRICAO from ") +
                                          TABELA + onde + QStringLiteral(" order by INICIO, TIPO, ANO, MES"),
                                      valores);
        while (q.next()) {
            TExecucaoInterrompida e;
            bool ok = false;
            const int t = q.value(0).toInt(&ok);
            if (!ok || t < TExecucaoMes::Salarios || t > TExecucaoMes::Rescisao)
                continue;
            e.Tipo = TExecucaoMes::TTipo(t);
            e.Ano = q.value(1).toInt();
            e.Mes = q.value(2).toInt();
            e.Dia = q.value(3).toInt();
            e.Matricula = q.value(4).toInt();
            const int s = q.value(5).toInt();
            e.Fim = s == int(TFimExecucao::Cancelada) ? TFimExecucao::Cancelada
                    : s == int(TFimExecucao::Falhou)  ? TFimExecucao::Falhou
                                                      : TFimExecucao::Interrompida;
            e.Inicio = QDateTime::fromString(q.value(6).toString(), FORMATO_INICIO);
            e.Descricao = q.value(7).toString();
            marcas << e;
        }
    }
    for (const TExecucaoInterrompida &e : marcas) {
        // a run some copy holds now goes on: it is not told. Held here for
        // a moment, a mark still there is one no run will take away.
        std::optional<TExecucaoMes> execucao;
        if (e.Tipo == TExecucaoMes::Ferias || e.Tipo == TExecucaoMes::Rescisao)
            execucao.emplace(dm, e.Tipo, e.Matricula, QString());
        else
            execucao.emplace(dm, e.Tipo, e.Ano, e.Mes);
        bool livre = true;
        try {
            livre = execucao->Obtem();
        } catch (const EKelvaran &) {
            // it cannot be told whether a copy runs it: the mark is told
        }
        if (!livre)
            continue;
        if (dm.ComandoSelectDbl(QStringLiteral("select count(*) from ") + TABELA +
                                    QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and DIA = ? and "
                                                   "MATRICULA = ?"),
                                {int(e.Tipo), e.Ano, e.Mes, e.Dia, e.Matricula}) > 0)
            r << e;
    }
    return r;
}

QString MensagemExecucaoInterrompida(const TExecucaoInterrompida &e)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString quando;
    if (e.Inicio.isValid())
        quando = QStringLiteral(", iniciado em %1 às %2,")
                     .arg(e.Inicio.date().toString(QStringLiteral("dd/MM/yyyy")),
                          e.Inicio.time().toString(QStringLiteral("hh:mm")));
    QString como;
    switch (e.Fim) {
    case TFimExecucao::Cancelada:
        como = QStringLiteral("foi cancelado");
        break;
    case TFimExecucao::Falhou:
        como = QStringLiteral("parou numa falha");
        break;
    default:
        como = QStringLiteral("o programa foi fechado ou o computador desligou antes do fim");
        break;
    }
    const bool coletivo = (e.Tipo == TExecucaoMes::Salarios || e.Tipo == TExecucaoMes::DecimoTerceiro) &&
                          e.Matricula == 0;
    const QString estado = coletivo ? QStringLiteral("Os empregados já gravados estão completos, mas os demais não "
                                                     "foram processados.")
                                    : QStringLiteral("O processamento pode não ter sido gravado, ou os seus "
                                                     "documentos podem não ter sido gerados.");
    return QStringLiteral("O processamento %1%2 não chegou ao fim: %3. %4 Processe novamente %5 em \"%6\".")
        .arg(DescricaoComDe(e.Descricao), quando, como, estado, e.Descricao, Tela(e.Tipo));
}

QString AvisoExecucoesInterrompidas(TfdmKelvaran &dm, int tipo, int ano, int mes)
{
    QStringList r;
    for (const TExecucaoInterrompida &e : ExecucoesInterrompidas(dm, tipo, ano, mes))
        r << MensagemExecucaoInterrompida(e);
    return r.join(QStringLiteral("\n\n"));
}

void AnotaDocumentos(TfdmKelvaran &dm, const TExecucaoMes &execucao, int matricula, const QString &pedido)
{
    const QVariantList chave = {int(execucao.Tipo()), execucao.Ano(), execucao.Mes(), matricula};
    dm.ComandoExec(QStringLiteral("delete from ") + DOCUMENTOS +
                       QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and MATRICULA = ?"),
                   chave);
    if (!pedido.isEmpty())
        dm.ComandoExec(QStringLiteral("insert into ") + DOCUMENTOS +
                           QStringLiteral(" (TIPO, ANO, MES, MATRICULA, PEDIDO) values (?, ?, ?, ?, ?)"),
                       chave + QVariantList{pedido});
}

namespace {

void feitos(TfdmKelvaran &dm, int tipo, int ano, int mes, const QList<int> &matriculas)
{
    if (matriculas.isEmpty() || !dm.TabelaExiste(DOCUMENTOS))
        return;
    dm.EmTransacao([&] {
        // (a server takes a list of some hundred values at most)
        for (qsizetype i = 0; i < matriculas.size(); i += 200) {
            const QList<int> parte = matriculas.mid(i, 200);
            QVariantList valores = {tipo, ano, mes};
            for (const int m : parte)
                valores << m;
            dm.ComandoExec(QStringLiteral("delete from ") + DOCUMENTOS +
                               QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and MATRICULA in (") +
                               QStringList(parte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                               QLatin1Char(')'),
                           valores);
        }
    });
}

} // namespace

void DocumentosFeitos(TfdmKelvaran &dm, const TExecucaoMes &execucao, const QList<int> &matriculas)
{
    feitos(dm, int(execucao.Tipo()), execucao.Ano(), execucao.Mes(), matriculas);
}

void DocumentosFeitos(TfdmKelvaran &dm, const QList<TDocumentosPendentes> &documentos)
{
    QMap<std::tuple<int, int, int>, QList<int>> porExecucao;
    for (const TDocumentosPendentes &d : documentos)
        porExecucao[{int(d.Tipo), d.Ano, d.Mes}] << d.Matricula;
    for (auto it = porExecucao.cbegin(); it != porExecucao.cend(); ++it)
        feitos(dm, std::get<0>(it.key()), std::get<1>(it.key()), std::get<2>(it.key()), it.value());
}

QList<TDocumentosPendentes> DocumentosPendentes(TfdmKelvaran &dm)
{
    QList<TDocumentosPendentes> r;
    if (!dm.Conectado() || !dm.TabelaExiste(DOCUMENTOS))
        return r;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select d.TIPO, d.ANO, d.MES, d.MATRICULA, d.PEDIDO, e.Nome "
                                                     "from ") +
                                      DOCUMENTOS +
                                      QStringLiteral(" d left join Empregad e on e.Matricula = d.MATRICULA "
                                                     "order by d.TIPO, d.ANO, d.MES, d.MATRICULA"));
        while (q.next()) {
            const int t = q.value(0).toInt();
            if (t < TExecucaoMes::Salarios || t > TExecucaoMes::Rescisao)
                continue;
            TDocumentosPendentes d;
            d.Tipo = TExecucaoMes::TTipo(t);
            d.Ano = q.value(1).toInt();
            d.Mes = q.value(2).toInt();
            d.Matricula = q.value(3).toInt();
            d.Pedido = q.value(4).toString();
            const QString nome = q.value(5).toString().trimmed();
            d.Nome = nome.isEmpty() ? QStringLiteral("empregado de matrícula %1").arg(d.Matricula)
                                    : QStringLiteral("%1 (matrícula %2)").arg(nome).arg(d.Matricula);
            r << d;
        }
    }
    // a run some copy holds now goes on, and makes them
    QList<TDocumentosPendentes> livres;
    std::optional<std::tuple<int, int, int>> vista;
    bool livre = true;
    QString descricao;
    for (TDocumentosPendentes &d : r) {
        const std::tuple<int, int, int> execucao{int(d.Tipo), d.Ano, d.Mes};
        if (vista != execucao) {
            vista = execucao;
            TExecucaoMes e(dm, d.Tipo, d.Ano, d.Mes);
            descricao = e.Descricao();
            try {
                livre = e.Obtem();
            } catch (const EKelvaran &) {
                livre = true;
            }
        }
        if (!livre)
            continue;
        d.Descricao = descricao;
        livres << d;
    }
    return livres;
}
