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

// Whether the marks' table has a column (a table an earlier version made
// has neither the number of employees a run is to store nor the number it
// stored).
bool temColuna(TfdmKelvaran &dm, const QString &coluna)
{
    return dm.ColunasTabela(TABELA).contains(coluna, Qt::CaseInsensitive);
}

bool temEmpregados(TfdmKelvaran &dm)
{
    return temColuna(dm, QStringLiteral("EMPREGADOS"));
}

void CriaTabelas(TfdmKelvaran &dm)
{
    CriaTabela(dm, TABELA,
               QStringLiteral("TIPO INTEGER NOT NULL, ANO INTEGER NOT NULL, MES INTEGER NOT NULL, "
                              "DIA INTEGER NOT NULL, MATRICULA INTEGER NOT NULL, SITUACAO INTEGER NOT NULL, "
                              "INICIO VARCHAR(19), DESCRICAO VARCHAR(250), EMPREGADOS INTEGER, GRAVADOS INTEGER, "
                              "PRIMARY KEY (TIPO, ANO, MES, DIA, MATRICULA)"));
    const QStringList colunas = dm.ColunasTabela(TABELA);
    for (const QString coluna : {QStringLiteral("EMPREGADOS"), QStringLiteral("GRAVADOS")}) {
        if (colunas.contains(coluna, Qt::CaseInsensitive))
            continue;
        try {
            dm.Executa(QStringLiteral("ALTER TABLE ") + TABELA + QStringLiteral(" ADD ") + coluna +
                       QStringLiteral(" INTEGER"));
        } catch (const EKelvaran &) {
            // (another workstation added it at the same moment)
            if (!temColuna(dm, coluna))
                throw;
        }
    }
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

TMarcaExecucao::TMarcaExecucao(TExecucaoMes &execucao, int matricula, const QDate &dia, const QString &descricao,
                               int empregados)
    : prvDm(execucao.Banco()), prvTipo(execucao.Tipo()), prvAno(execucao.Ano()), prvMes(execucao.Mes()), prvDia(0),
      prvMatricula(execucao.PorEmpregado() ? execucao.Matricula() : qMax(0, matricula)),
      prvDescricao(descricao.isEmpty() ? execucao.Descricao() : descricao), prvEmpregados(qMax(0, empregados))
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
                          QStringLiteral(" (TIPO, ANO, MES, DIA, MATRICULA, SITUACAO, INICIO, DESCRICAO, EMPREGADOS, "
                                         "GRAVADOS) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                      {int(prvTipo), prvAno, prvMes, prvDia, prvMatricula, int(TFimExecucao::Interrompida),
                       QDateTime::currentDateTime().toString(FORMATO_INICIO), prvDescricao.left(250),
                       prvEmpregados > 0 ? QVariant(prvEmpregados) : QVariant()});
    // the employees an earlier run of the month stored count for this one
    // no more (it stores them again, with their documents)
    if (prvDia == 0)
        prvDm.ComandoExec(QStringLiteral("delete from ") + DOCUMENTOS +
                              QStringLiteral(" where TIPO = ? and ANO = ? and MES = ?") +
                              (prvMatricula != 0 ? QStringLiteral(" and MATRICULA = ?") : QString()),
                          prvMatricula != 0 ? QVariantList{int(prvTipo), prvAno, prvMes, prvMatricula}
                                            : QVariantList{int(prvTipo), prvAno, prvMes});
}

namespace {
std::function<QString()> prvImpedimento;

void confereImpedimento()
{
    if (prvImpedimento)
        if (const QString motivo = prvImpedimento(); !motivo.isEmpty())
            throw EKelvaran(motivo);
}
} // namespace

void DefineImpedimentoExecucoes(std::function<QString()> impedimento)
{
    prvImpedimento = std::move(impedimento);
}

void TMarcaExecucao::Inicia()
{
    confereImpedimento();
    CriaTabelas(prvDm);
    prvDm.EmTransacao([&] { Poe(); });
    prvIniciada = true;
}

std::function<void()> TMarcaExecucao::NaTransacao()
{
    confereImpedimento();
    CriaTabelas(prvDm);
    return [this] {
        Poe();
        // (a transaction rolled back after this leaves no row to change)
        prvIniciada = true;
    };
}

void TMarcaExecucao::Conclui()
{
    QString onde = QStringLiteral(" where TIPO = ? and ANO = ? and MES = ?");
    QVariantList valores = {int(prvTipo), prvAno, prvMes};
    if (prvMatricula != 0) {
        onde += QStringLiteral(" and MATRICULA = ?");
        valores << prvMatricula;
    }
    prvDm.EmTransacao([&] {
        prvDm.ComandoExec(QStringLiteral("delete from ") + TABELA + onde + QStringLiteral(" and DIA = ?"),
                          valores + QVariantList{prvDia});
        // its employees stored with nothing waiting: the run is whole
        if (prvDia == 0 && prvDm.TabelaExiste(DOCUMENTOS))
            prvDm.ComandoExec(QStringLiteral("delete from ") + DOCUMENTOS + onde + QStringLiteral(" and PEDIDO is null"),
                              valores);
    });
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
        const QStringList colunas = dm.ColunasTabela(TABELA);
        const bool empregados = colunas.contains(QStringLiteral("EMPREGADOS"), Qt::CaseInsensitive);
        const bool gravados = colunas.contains(QStringLiteral("GRAVADOS"), Qt::CaseInsensitive);
        TConsultaBanco q = dm.Executa(QStringLiteral("select TIPO, ANO, MES, DIA, MATRICULA, SITUACAO, INICIO, "
                                                     "DESCRICAO, ") +
                                          (empregados ? QStringLiteral("EMPREGADOS") : QStringLiteral("0")) +
                                          (gravados ? QStringLiteral(", GRAVADOS") : QStringLiteral(", null")) +
                                          QStringLiteral(" from ") + TABELA + onde +
                                          QStringLiteral(" order by INICIO, TIPO, ANO, MES"),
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
            e.Empregados = q.isNull(8) ? 0 : q.value(8).toInt();
            // (-1: a mark an earlier version put down, which counts its
            // employees by their rows)
            e.Gravados = q.isNull(9) ? -1 : q.value(9).toInt();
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
    // what the runs of employees stored: the number their batches counted,
    // or, for a mark an earlier version put down, their employees' rows
    for (TExecucaoInterrompida &e : r) {
        if (e.Gravados >= 0)
            continue;
        e.Gravados = 0;
        if (e.Empregados > 0 && e.Dia == 0 && dm.TabelaExiste(DOCUMENTOS))
            e.Gravados = int(dm.ComandoSelectDbl(QStringLiteral("select count(*) from ") + DOCUMENTOS +
                                                     QStringLiteral(" where TIPO = ? and ANO = ? and MES = ?") +
                                                     (e.Matricula != 0 ? QStringLiteral(" and MATRICULA = ?")
                                                                       : QString()),
                                                 e.Matricula != 0 ? QVariantList{int(e.Tipo), e.Ano, e.Mes, e.Matricula}
                                                                  : QVariantList{int(e.Tipo), e.Ano, e.Mes}));
    }
    return r;
}

namespace {

// Documents a run's employees still wait for.
int documentosEsperando(TfdmKelvaran &dm, const TExecucaoInterrompida &e)
{
    if (!dm.TabelaExiste(DOCUMENTOS))
        return 0;
    return int(dm.ComandoSelectDbl(QStringLiteral("select count(*) from ") + DOCUMENTOS +
                                       QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and PEDIDO is not null") +
                                       (e.Matricula != 0 ? QStringLiteral(" and MATRICULA = ?") : QString()),
                                   e.Matricula != 0 ? QVariantList{int(e.Tipo), e.Ano, e.Mes, e.Matricula}
                                                    : QVariantList{int(e.Tipo), e.Ano, e.Mes}));
}

bool completa(TfdmKelvaran &dm, const TExecucaoInterrompida &e)
{
    return e.Empregados > 0 && e.Gravados >= e.Empregados && documentosEsperando(dm, e) == 0;
}

} // namespace

void ConcluiExecucoesCompletas(TfdmKelvaran &dm)
{
    for (const TExecucaoInterrompida &e : ExecucoesInterrompidas(dm)) {
        if (!completa(dm, e))
            continue;
        TExecucaoMes execucao(dm, e.Tipo, e.Ano, e.Mes);
        TMarcaExecucao(execucao, e.Matricula).Conclui();
    }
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
    const QLocale numeros(QLocale::Portuguese, QLocale::Brazil);
    const auto empregados = [&numeros](int n) {
        return n == 1 ? QStringLiteral("1 empregado") : QStringLiteral("%1 empregados").arg(numeros.toString(n));
    };
    // what the run stored, counted, when its mark tells how many it was to store
    if (e.Empregados > 0 && e.Gravados >= e.Empregados)
        return QStringLiteral("O processamento %1%2 não chegou ao fim: %3. %4 que ele devia gravar foram gravados e "
                              "estão completos; faltam só documentos, que o programa oferece gerar.")
            .arg(DescricaoComDe(e.Descricao), quando, como,
                 e.Empregados == 1 ? QStringLiteral("O empregado") : QStringLiteral("Os ") + empregados(e.Empregados));
    QString estado;
    if (e.Empregados > 0)
        estado = QStringLiteral("Foram gravados %1 de %2, que estão completos; %3.")
                     .arg(numeros.toString(e.Gravados), empregados(e.Empregados),
                          e.Empregados - e.Gravados == 1
                              ? QStringLiteral("1 empregado não foi processado")
                              : QStringLiteral("os outros %1 não foram processados")
                                    .arg(numeros.toString(e.Empregados - e.Gravados)));
    else
        estado = coletivo ? QStringLiteral("Os empregados já gravados estão completos, mas os demais não foram "
                                           "processados.")
                          : QStringLiteral("O processamento pode não ter sido gravado, ou os seus documentos podem "
                                           "não ter sido gerados.");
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

namespace {

// The rows of the employees of a run that wait for documents (`pedidos`:
// each one's request), in the place of any left before; those that wait for
// none have no row.
void gravaPedidos(TfdmKelvaran &dm, int tipo, int ano, int mes, const QMap<int, QString> &pedidos)
{
    const QVariantList chave = {tipo, ano, mes};
    const QList<int> matriculas = pedidos.keys();
    // (a server takes a list of some hundred values at most)
    for (qsizetype i = 0; i < matriculas.size(); i += 200) {
        const QList<int> parte = matriculas.mid(i, 200);
        QVariantList valores = chave;
        for (const int m : parte)
            valores << m;
        dm.ComandoExec(QStringLiteral("delete from ") + DOCUMENTOS +
                           QStringLiteral(" where TIPO = ? and ANO = ? and MES = ? and MATRICULA in (") +
                           QStringList(parte.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                           QLatin1Char(')'),
                       valores);
    }
    for (auto it = pedidos.cbegin(); it != pedidos.cend(); ++it)
        if (!it.value().isEmpty())
            dm.ComandoExec(QStringLiteral("insert into ") + DOCUMENTOS +
                               QStringLiteral(" (TIPO, ANO, MES, MATRICULA, PEDIDO) values (?, ?, ?, ?, ?)"),
                           chave + QVariantList{it.key(), it.value()});
}

} // namespace

void TMarcaExecucao::Anota(int matricula, const QString &pedido)
{
    prvAnotados.insert(matricula, pedido);
}

void TMarcaExecucao::GravaLote(const QList<int> &matriculas)
{
    QMap<int, QString> pedidos;
    int gravados = 0;
    for (const int m : matriculas) {
        const auto it = prvAnotados.constFind(m);
        if (it == prvAnotados.cend())
            continue;
        ++gravados;
        if (!it->isEmpty())
            pedidos.insert(m, *it);
    }
    // (the run's mark took away the rows its month had: those without
    // documents have none to replace)
    if (!pedidos.isEmpty())
        gravaPedidos(prvDm, int(prvTipo), prvAno, prvMes, pedidos);
    if (gravados > 0 && prvIniciada)
        prvDm.ComandoExec(QStringLiteral("update ") + TABELA +
                              QStringLiteral(" set GRAVADOS = coalesce(GRAVADOS, 0) + ? where TIPO = ? and ANO = ? "
                                             "and MES = ? and DIA = ? and MATRICULA = ?"),
                          {gravados, int(prvTipo), prvAno, prvMes, prvDia, prvMatricula});
    // (an employee undone in the batch is taken again by the next)
    prvAnotados.clear();
}

void AnotaDocumentos(TfdmKelvaran &dm, const TExecucaoMes &execucao, int matricula, const QString &pedido)
{
    gravaPedidos(dm, int(execucao.Tipo()), execucao.Ano(), execucao.Mes(), {{matricula, pedido}});
    // (stored: counted by the run of the month, or of him alone)
    dm.ComandoExec(QStringLiteral("update ") + TABELA +
                       QStringLiteral(" set GRAVADOS = coalesce(GRAVADOS, 0) + 1 where TIPO = ? and ANO = ? and "
                                      "MES = ? and DIA = 0 and MATRICULA in (0, ?)"),
                   {int(execucao.Tipo()), execucao.Ano(), execucao.Mes(), matricula});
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
            // (the employee's row stays: the run stored him)
            dm.ComandoExec(QStringLiteral("update ") + DOCUMENTOS +
                               QStringLiteral(" set PEDIDO = null where TIPO = ? and ANO = ? and MES = ? and "
                                              "MATRICULA in (") +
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
                                                     "where d.PEDIDO is not null "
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
    // when each run began, by its mark (of every employee, or of one)
    QMap<std::tuple<int, int, int, int>, QDateTime> inicios;
    if (!r.isEmpty() && dm.TabelaExiste(TABELA)) {
        TConsultaBanco q = dm.Executa(QStringLiteral("select TIPO, ANO, MES, MATRICULA, INICIO from ") + TABELA +
                                      QStringLiteral(" where DIA = 0"));
        while (q.next())
            inicios.insert({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()},
                           QDateTime::fromString(q.value(4).toString(), FORMATO_INICIO));
    }
    for (TDocumentosPendentes &d : r) {
        d.Desde = inicios.value({int(d.Tipo), d.Ano, d.Mes, d.Matricula});
        if (!d.Desde.isValid())
            d.Desde = inicios.value({int(d.Tipo), d.Ano, d.Mes, 0});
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
