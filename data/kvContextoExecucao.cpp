#include "data/kvContextoExecucao.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

// ---- reading a statement -----------------------------------------------------------

struct TPalavra
{
    QString texto; // lower case
    int inicio, fim, profundidade;
};

// Words and placeholders outside literals, with their depth of parentheses.
// False for a statement with comments or unbalanced quotes or parentheses.
bool varre(const QString &s, QList<TPalavra> &palavras, QList<int> &interrogacoes)
{
    int profundidade = 0;
    const int n = int(s.size());
    for (int i = 0; i < n;) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // a doubled quote inside is the quote itself
            int j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    return false;
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            i = j + 1;
        } else if ((c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) ||
                   (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*'))) {
            return false;
        } else if (c == QLatin1Char('(')) {
            ++profundidade;
            ++i;
        } else if (c == QLatin1Char(')')) {
            if (--profundidade < 0)
                return false;
            ++i;
        } else if (c == QLatin1Char('?')) {
            interrogacoes << i;
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_') || s[j] == QLatin1Char('$')))
                ++j;
            palavras.append({s.mid(i, j - i).toLower(), i, j, profundidade});
            i = j;
        } else if (c.isDigit()) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('.')))
                ++i;
        } else {
            ++i;
        }
    }
    return profundidade == 0;
}

// The column of the batch's selects that says whose each row is. It comes
// last, under a name of its own, so the statement's own columns keep their
// positions ("order by 2") and a "Matricula" among them stays the only one
// by that name (Firebird refuses an "order by Matricula" that two columns of
// the list could answer).
const QString &colunaLote()
{
    static const QString r = QStringLiteral("Matricula as KV_MATRICULA_LOTE");
    return r;
}

const QSet<QString> &palavrasRecusadas()
{
    // anything beyond one plain table read the context leaves to the database
    static const QSet<QString> r = {"union", "intersect", "except", "join", "having", "limit", "rows", "first",
                                    "skip", "offset", "into", "for", "with", "returning", "between", "exists"};
    return r;
}

const QSet<QString> &agregadoras()
{
    static const QSet<QString> r = {"count", "sum", "min", "max", "avg", "total", "group_concat", "list"};
    return r;
}

} // namespace

TContextoExecucao::TAnalise TContextoExecucao::Analisa(const QString &sql)
{
    TAnalise a;
    QList<TPalavra> p;
    QList<int> q;
    if (!varre(sql, p, q) || p.isEmpty())
        return a;
    a.Parametros = int(q.size());
    const QString &primeira = p[0].texto;
    auto palavra = [&](int i) { return i < p.size() ? p[i].texto : QString(); };
    // (a read of the catalogue, as a value check's of a table's columns,
    // changes no row either)
    if (primeira == QLatin1String("savepoint") || primeira == QLatin1String("release") ||
        (primeira == QLatin1String("rollback") && palavra(1) == QLatin1String("to")) ||
        (primeira == QLatin1String("pragma") && palavra(1) == QLatin1String("table_info"))) {
        a.Tipo = TAnalise::TTipo::Neutro;
        return a;
    }
    // the placeholder index of a position
    auto antes = [&](int posicao) {
        int k = 0;
        while (k < q.size() && q[k] < posicao)
            ++k;
        return k;
    };
    // The "where" clause [de, ate): the top-level "Matricula = ?" conjunct.
    // Returns its position in the text, or -1 (none, or an "or" that makes
    // the conjuncts unsure).
    static const QRegularExpression matricula(QStringLiteral("^\\s*matricula\\s*=\\s*\\?\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    auto conjuntoMatricula = [&](int de, int ate, int &inicioConj, int &fimConj) {
        QList<int> cortes{de};
        for (const TPalavra &w : p) {
            if (w.inicio < de || w.fim > ate || w.profundidade != 0)
                continue;
            // "and" binds closer than "or", and "between ? and ?" or a "case"
            // may hold an "and" of their own
            if (w.texto == QLatin1String("or") || w.texto == QLatin1String("case") ||
                palavrasRecusadas().contains(w.texto))
                return false;
            if (w.texto == QLatin1String("and")) {
                cortes << w.inicio << w.fim;
            }
        }
        cortes << ate;
        int achados = 0;
        for (int i = 0; i + 1 < cortes.size(); i += 2) {
            const QString parte = sql.mid(cortes[i], cortes[i + 1] - cortes[i]);
            if (matricula.match(parte).hasMatch()) {
                ++achados;
                inicioConj = cortes[i];
                fimConj = cortes[i + 1];
            }
        }
        return achados == 1;
    };

    if (primeira == QLatin1String("select")) {
        a.Tipo = TAnalise::TTipo::Consulta; // it writes nothing, whatever else it is
        int selects = 0, from = -1, where = -1, group = -1, order = -1;
        for (int i = 0; i < p.size(); ++i) {
            const TPalavra &w = p[i];
            if (w.texto == QLatin1String("select"))
                ++selects;
            if (palavrasRecusadas().contains(w.texto) && w.texto != QLatin1String("between"))
                return a;
            if (w.profundidade != 0)
                continue;
            if (w.texto == QLatin1String("from")) {
                if (from >= 0)
                    return a;
                from = i;
            } else if (w.texto == QLatin1String("where") && where < 0 && from >= 0) {
                where = i;
            } else if (w.texto == QLatin1String("group") && palavra(i + 1) == QLatin1String("by")) {
                group = i;
            } else if (w.texto == QLatin1String("order") && palavra(i + 1) == QLatin1String("by")) {
                order = i;
            }
        }
        if (selects != 1 || from < 0 || (group >= 0 && group < where) || (order >= 0 && order < group))
            return a;
        const int fimTexto = int(sql.size());
        auto inicioDe = [&](int i) { return i >= 0 ? p[i].inicio : -1; };
        const int fimTabela = where >= 0 ? inicioDe(where) : group >= 0 ? inicioDe(group) : order >= 0 ? inicioDe(order) : fimTexto;
        const QString tabela = sql.mid(p[from].fim, fimTabela - p[from].fim).trimmed();
        if (!EhIdentificador(tabela))
            return a;
        a.Tabela = tabela.toLower();
        a.Simples = true;
        const bool distinto = palavra(1) == QLatin1String("distinct") && p[1].profundidade == 0;
        const int inicioLista = distinto ? p[1].fim : p[0].fim;
        const QString lista = sql.mid(inicioLista, p[from].inicio - inicioLista).trimmed();
        if (where < 0 || antes(p[from].inicio) > 0)
            return a; // no employee, or a placeholder among the columns
        bool agregadora = false;
        for (int i = 0; i + 1 < p.size() && p[i].inicio < p[from].inicio; ++i)
            if (agregadoras().contains(p[i].texto) && sql.mid(p[i].fim).trimmed().startsWith(QLatin1Char('(')))
                agregadora = true;
        const int fimWhere = group >= 0 ? inicioDe(group) : order >= 0 ? inicioDe(order) : fimTexto;
        const QString colunas = lista == QLatin1String("*") ? tabela + QStringLiteral(".*") : lista;
        static const QRegularExpression chaveSo(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_$]*)\\s*=\\s*\\?\\s*$"));
        if (const QRegularExpressionMatch m = chaveSo.match(sql.mid(p[where].fim, fimWhere - p[where].fim));
            m.hasMatch() && group < 0 && !agregadora && !distinto)
            a.TabelaToda = QStringLiteral("select ") + colunas + QStringLiteral(", ") + m.captured(1) +
                           QStringLiteral(" as KV_CHAVE_TABELA from ") + tabela +
                           (order >= 0 ? QStringLiteral(" order by ") + sql.mid(p[order + 1].fim).trimmed() : QString());
        int ini = 0, fim = 0;
        if (!conjuntoMatricula(p[where].fim, fimWhere, ini, fim))
            return a;
        const int fimGroup = order >= 0 ? inicioDe(order) : fimTexto;
        a.ParamMatricula = antes(ini);
        a.Agregada = agregadora && group < 0;
        a.PrimeiroParamLote = 0;
        a.LoteAntes = QStringLiteral("select ") + (distinto ? QStringLiteral("distinct ") : QString()) + colunas +
                      QStringLiteral(", ") +
                      colunaLote() + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") +
                      sql.mid(p[where].fim, ini - p[where].fim) + QStringLiteral(" Matricula ");
        a.LoteDepois = QStringLiteral(" ") + sql.mid(fim, fimWhere - fim);
        // each employee's rows keep the statement's order among themselves,
        // so the order needs no employee number
        if (group >= 0) {
            const QString grupo = sql.mid(p[group + 1].fim, fimGroup - p[group + 1].fim).trimmed();
            bool temMatricula = false;
            for (const QString &item : ItensDaLista(grupo))
                temMatricula = temMatricula || item.compare(QLatin1String("matricula"), Qt::CaseInsensitive) == 0;
            a.LoteDepois += QStringLiteral(" group by ") + grupo + (temMatricula ? QString() : QStringLiteral(", Matricula"));
        } else if (agregadora) {
            a.LoteDepois += QStringLiteral(" group by Matricula");
        }
        if (order >= 0)
            a.LoteDepois += QStringLiteral(" order by ") + sql.mid(p[order + 1].fim).trimmed();
        return a;
    }

    // writes: the table and the employee they touch
    for (const TPalavra &w : p)
        if (w.texto == QLatin1String("select"))
            return a; // an insert from a select, or a sub-select
    const bool atualizaOuInsere = primeira == QLatin1String("update") && palavra(1) == QLatin1String("or") &&
                                  palavra(2) == QLatin1String("insert");
    if (primeira == QLatin1String("insert") || atualizaOuInsere) {
        int into = -1;
        for (int i = 0; i < p.size() && into < 0; ++i)
            if (p[i].texto == QLatin1String("into"))
                into = i;
        if (into < 0 || into + 1 >= p.size())
            return a;
        a.Tipo = TAnalise::TTipo::Escrita;
        a.Tabela = p[into + 1].texto;
        // "(columns) values (values)": the employee is the value of the
        // Matricula column when it is a placeholder
        const int abre = int(sql.indexOf(QLatin1Char('('), p[into + 1].fim));
        const int fecha = abre < 0 ? -1 : int(sql.indexOf(QLatin1Char(')'), abre));
        int values = -1;
        for (int i = into + 2; i < p.size() && values < 0; ++i)
            if (p[i].texto == QLatin1String("values") && p[i].profundidade == 0)
                values = i;
        if (abre < 0 || fecha < 0 || values < 0)
            return a;
        const QStringList colunas = ItensDaLista(sql.mid(abre + 1, fecha - abre - 1));
        int coluna = -1;
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].compare(QLatin1String("matricula"), Qt::CaseInsensitive) == 0)
                coluna = i;
        const int abreValores = int(sql.indexOf(QLatin1Char('('), p[values].fim));
        if (coluna < 0 || abreValores < 0)
            return a;
        // the values up to the parenthesis that closes them
        int profundidade = 0, fechaValores = -1;
        for (int i = abreValores; i < sql.size() && fechaValores < 0; ++i) {
            if (sql[i] == QLatin1Char('('))
                ++profundidade;
            else if (sql[i] == QLatin1Char(')') && --profundidade == 0)
                fechaValores = i;
        }
        if (fechaValores < 0)
            return a;
        const QStringList valores = ItensDaLista(sql.mid(abreValores + 1, fechaValores - abreValores - 1));
        if (valores.size() != colunas.size() || valores[coluna] != QLatin1String("?"))
            return a;
        int interrogacoes = 0;
        for (int i = 0; i < coluna; ++i)
            interrogacoes += int(valores[i].count(QLatin1Char('?')));
        a.ParamMatricula = antes(abreValores) + interrogacoes;
        return a;
    }
    const bool exclui = primeira == QLatin1String("delete") && palavra(1) == QLatin1String("from");
    if (primeira != QLatin1String("update") && !exclui)
        return a;
    const int nomeTabela = exclui ? 2 : 1;
    if (nomeTabela >= p.size())
        return a;
    a.Tipo = TAnalise::TTipo::Escrita;
    a.Tabela = p[nomeTabela].texto;
    int where = -1;
    for (int i = nomeTabela + 1; i < p.size() && where < 0; ++i)
        if (p[i].texto == QLatin1String("where") && p[i].profundidade == 0)
            where = i;
    int ini = 0, fim = 0;
    if (where < 0 || !conjuntoMatricula(p[where].fim, int(sql.size()), ini, fim))
        return a;
    a.ParamMatricula = antes(ini);
    // how many rows it would touch, per employee of the batch
    a.PrimeiroParamLote = antes(p[where].fim);
    a.LoteAntes = QStringLiteral("select count(*), ") + colunaLote() + QStringLiteral(" from ") +
                  sql.mid(p[nomeTabela].inicio, p[nomeTabela].fim - p[nomeTabela].inicio) + QStringLiteral(" where ") +
                  sql.mid(p[where].fim, ini - p[where].fim) + QStringLiteral(" Matricula ");
    a.LoteDepois = QStringLiteral(" ") + sql.mid(fim) + QStringLiteral(" group by Matricula");
    return a;
}

// ---- rows from memory ------------------------------------------------------------------

namespace {


// A result read from memory, as the engine's own would be read.
class TResultadoMemoria : public QSqlResult
{
public:
    TResultadoMemoria(const QSqlDriver *driver, QSqlRecord registro, std::shared_ptr<const QList<QVariantList>> linhas,
                      bool consulta)
        : QSqlResult(driver), prvRegistro(std::move(registro)), prvLinhas(std::move(linhas))
    {
        setSelect(consulta);
        setActive(true);
        setForwardOnly(true);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int i) override
    {
        const QVariantList &l = prvLinhas->at(at());
        return i >= 0 && i < l.size() ? l[i] : QVariant();
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        if (i < 0 || i >= prvLinhas->size())
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(prvLinhas->size()) - 1); }
    int size() override { return int(prvLinhas->size()); }
    int numRowsAffected() override { return isSelect() ? -1 : 0; }
    QSqlRecord record() const override { return prvRegistro; }

private:
    QSqlRecord prvRegistro;
    std::shared_ptr<const QList<QVariantList>> prvLinhas;
};

QString chaveParametros(const QVariantList &parametros, int sem, int de = 0)
{
    QString k;
    k.reserve(16 * (parametros.size() - de));
    for (int i = de; i < parametros.size(); ++i) {
        if (i == sem)
            continue;
        const QVariant &v = parametros[i];
        k += QString::number(v.typeId());
        k += QLatin1Char(':');
        if (v.isNull())
            k += QLatin1Char('~');
        else if (v.typeId() == QMetaType::QDate)
            k += QString::number(v.toDate().toJulianDay());
        else
            k += v.toString();
        k += QChar(0x1f);
    }
    return k;
}

// A whole number held as one (an employee's number, an employer's code).
bool inteiroDe(const QVariant &v, qint64 &n)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        n = v.toLongLong(&ok);
        return ok;
    }
    default:
        return false;
    }
}

// An employee number bound as a number.
bool matriculaDe(const QVariant &v, int &matricula)
{
    qint64 n = 0;
    if (!inteiroDe(v, n) || n < INT_MIN || n > INT_MAX)
        return false;
    matricula = int(n);
    return true;
}

} // namespace

// Firebird 3 turns "Matricula in (?, ?, ...)" into a chain of ORed
// comparisons and plans one scan of the key's index per value, merged bitmap
// by bitmap ("INDEX (PK, PK, ...)"). Running that plan is quick; preparing it
// is not: about a third of a millisecond per value at a hundred values and
// more per value the longer the list (three hundred values, some 90 ms). A
// statement prepared on Firebird serves only the transaction it was prepared
// in, so every batch prepares its reads again, all of them during its first
// employee. Lists of a few tens keep that small; a batch of employees
// numbered close together is read as one range of the key instead. SQLite
// looks the values up in a set: one list per batch.
qsizetype TContextoExecucao::ValoresPorLista(TMotor motor)
{
    return motor == TMotor::Firebird ? 32 : std::numeric_limits<int>::max();
}

QStringList TContextoExecucao::TabelasDeReferencia()
{
    return {QStringLiteral("INSS_Faixas"), QStringLiteral("IR_Faixas"), QStringLiteral("SF_Faixas"),
            QStringLiteral("Sal_Reg"),     QStringLiteral("Feriado"),   QStringLiteral("Municipio"),
            QStringLiteral("Pais"),        QStringLiteral("Empregdr")};
}

TContextoExecucao::TContextoExecucao(TfdmKelvaran &dm, const QStringList &constantes) : prvDm(dm)
{
    for (const QString &t : constantes)
        prvConstantes.insert(t.toLower());
    if (!dm.Contexto()) {
        dm.DefineContexto(this);
        prvInstalado = true;
    }
}

TContextoExecucao::~TContextoExecucao()
{
    if (prvInstalado && prvDm.Contexto() == this)
        prvDm.DefineContexto(nullptr);
}

void TContextoExecucao::IniciaLote(const QList<int> &matriculas)
{
    FimTransacao();
    prvMatriculas = matriculas;
    // on Firebird, a batch whose employees lie close together (numbers that
    // span at most twice their count) is read as the range of their numbers,
    // one index range scan; the rows of the employees in between that are
    // not in the batch are read and left aside
    prvFaixa = false;
    if (prvDm.Motor() == TMotor::Firebird && !matriculas.isEmpty()) {
        const auto [menor, maior] = std::minmax_element(matriculas.begin(), matriculas.end());
        prvMenor = *menor;
        prvMaior = *maior;
        prvFaixa = qint64(prvMaior) - prvMenor < 2 * qint64(matriculas.size());
    }
    prvPosicao.clear();
    for (qsizetype i = 0; i < matriculas.size(); ++i)
        prvPosicao.insert(matriculas[i], i);
    prvAtivo = prvInstalado && prvDm.EmAlgumaTransacao();
}

void TContextoExecucao::LoteDeCadaTransacao(const QList<int> &matriculas)
{
    prvLoteFixo = matriculas;
    if (prvDm.EmAlgumaTransacao())
        IniciaLote(matriculas);
}

void TContextoExecucao::InicioTransacao()
{
    if (!prvLoteFixo.isEmpty())
        IniciaLote(prvLoteFixo);
}

void TContextoExecucao::FimTransacao()
{
    prvAtivo = false;
    prvMatriculas.clear();
    prvPosicao.clear();
    prvLotes.clear();
    prvProprias.clear();
    prvPrimeiros.clear();
    prvEscritos.clear();
    prvTabelasEscritas.clear();
}

const TContextoExecucao::TAnalise &TContextoExecucao::AnaliseDe(const QString &sql)
{
    auto it = prvAnalises.constFind(sql);
    if (it != prvAnalises.constEnd())
        return *it;
    // a statement's analysis depends on its text alone: kept for every
    // context (a screen's command makes one each time), up to a bound
    static QHash<QString, TAnalise> todas;
    auto t = todas.constFind(sql);
    if (t == todas.constEnd()) {
        if (todas.size() >= 4096)
            todas.clear();
        t = todas.insert(sql, Analisa(sql));
    }
    return *t;
}

QSqlQuery TContextoExecucao::Serve(const PLinhas &linhas) const
{
    // the rows stay shared: the query holds the list, not a copy
    auto lista = std::shared_ptr<const QList<QVariantList>>(linhas, &linhas->Linhas);
    return QSqlQuery(new TResultadoMemoria(prvDm.Banco().driver(), linhas->Registro, std::move(lista), true));
}

TContextoExecucao::PLinhas TContextoExecucao::ExecutaReal(const QString &sql, const QVariantList &parametros)
{
    struct TGuarda
    {
        bool &b;
        explicit TGuarda(bool &v) : b(v) { b = true; }
        ~TGuarda() { b = false; }
    } guarda(prvExecutando);
    // read strictly: a row that fails or a value not of its column's type
    // raises here, and nothing of the statement is kept
    TConsultaBanco q = prvDm.Executa(sql, parametros);
    auto l = std::make_shared<TLinhas>();
    l->Registro = q.record();
    const int n = l->Registro.count();
    while (q.next()) {
        QVariantList linha;
        linha.reserve(n);
        for (int i = 0; i < n; ++i)
            linha << q.value(i);
        l->Linhas << linha;
    }
    return l;
}

TContextoExecucao::TLote &TContextoExecucao::Lote(const QString &chave, const TAnalise &a,
                                                  const QVariantList &parametros)
{
    auto it = prvLotes.find(chave);
    if (it != prvLotes.end())
        return *it;
    // every list of the batch has one length (the last one repeats its last
    // employee), so all are read through one prepared statement
    QStringList marcas;
    for (qsizetype i = 0; i < std::min(ValoresPorLista(prvDm.Motor()), prvMatriculas.size()); ++i)
        marcas << QStringLiteral("?");
    TLote lote;
    lote.Sql = a.LoteAntes +
               (prvFaixa ? QStringLiteral("between ? and ?")
                         : QStringLiteral("in (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')')) +
               a.LoteDepois;
    lote.Antes = parametros.mid(a.PrimeiroParamLote, a.ParamMatricula - a.PrimeiroParamLote);
    lote.Depois = parametros.mid(a.ParamMatricula + 1);
    return *prvLotes.insert(chave, std::move(lote));
}

void TContextoExecucao::LeLista(TLote &lote, int matricula)
{
    const qsizetype porLista = prvFaixa ? prvMatriculas.size()
                                        : std::min(ValoresPorLista(prvDm.Motor()), prvMatriculas.size());
    const qsizetype lista = prvPosicao.value(matricula) / porLista;
    if (lote.ListasLidas.contains(lista))
        return;
    QVariantList valores = lote.Antes;
    if (prvFaixa)
        valores << prvMenor << prvMaior;
    else
        for (qsizetype i = lista * porLista; i < (lista + 1) * porLista; ++i)
            valores << prvMatriculas.at(std::min(i, prvMatriculas.size() - 1));
    valores << lote.Depois;
    const PLinhas parte = ExecutaReal(lote.Sql, valores);
    if (!lote.Nenhuma) {
        lote.Registro = parte->Registro;
        lote.Registro.remove(lote.Registro.count() - 1); // the employee number
        auto nenhuma = std::make_shared<TLinhas>();
        nenhuma->Registro = lote.Registro;
        lote.Nenhuma = nenhuma;
    }
    // an employee's rows all come in the one list that names it
    const int coluna = lote.Registro.count();
    QHash<int, std::shared_ptr<TLinhas>> porEmpregado;
    for (const QVariantList &linha : parte->Linhas) {
        std::shared_ptr<TLinhas> &l = porEmpregado[linha.value(coluna).toInt()];
        if (!l) {
            l = std::make_shared<TLinhas>();
            l->Registro = lote.Registro;
        }
        l->Linhas << linha.first(coluna);
    }
    for (auto i = porEmpregado.cbegin(); i != porEmpregado.cend(); ++i)
        lote.PorEmpregado.insert(i.key(), i.value());
    lote.ListasLidas.insert(lista);
}

bool TContextoExecucao::Obsoleto(const QString &tabela, int matricula) const
{
    if (prvTabelasEscritas.contains(tabela))
        return true;
    const auto it = prvEscritos.constFind(tabela);
    return it != prvEscritos.constEnd() && it->contains(matricula);
}

TContextoExecucao::PLinhas TContextoExecucao::DaTabelaToda(const QString &sql, const TAnalise &a,
                                                           const QVariantList &parametros)
{
    qint64 chave = 0;
    if (a.TabelaToda.isEmpty() || parametros.size() != 1 || !inteiroDe(parametros[0], chave))
        return nullptr;
    // A few keys are read one by one; past them, the run asks for many
    // (one per employer), and the whole table costs one trip.
    TTabelaToda &t = prvTabelasTodas[sql];
    if (t.Recusada || (!t.Lida && ++t.Chaves <= 8))
        return nullptr;
    if (!t.Lida) {
        t.Lida = true;
        // a row of another key that cannot be read (a value of the wrong
        // type) leaves each key to its own select, which fails only for
        // the key whose row it is
        PLinhas toda;
        try {
            toda = ExecutaReal(a.TabelaToda, {});
        } catch (const EBancoDados &e) {
            if (e.Tipo() == EBancoDados::TTipo::Ocupado || prvDm.InsercoesFalharam())
                throw;
            t.Recusada = true;
            return nullptr;
        }
        QSqlRecord registro = toda->Registro;
        registro.remove(registro.count() - 1); // the key
        auto nenhuma = std::make_shared<TLinhas>();
        nenhuma->Registro = registro;
        t.Nenhuma = nenhuma;
        QHash<qint64, std::shared_ptr<TLinhas>> porChave;
        for (const QVariantList &linha : toda->Linhas) {
            const QVariant &k = linha.last();
            qint64 n = 0;
            // a null key is no key's; any key but a whole number could
            // compare otherwise in memory than on the engine
            if (k.isNull())
                continue;
            if (!inteiroDe(k, n)) {
                t.Recusada = true;
                return nullptr;
            }
            std::shared_ptr<TLinhas> &l = porChave[n];
            if (!l) {
                l = std::make_shared<TLinhas>();
                l->Registro = registro;
            }
            l->Linhas << linha.first(linha.size() - 1);
        }
        for (auto i = porChave.cbegin(); i != porChave.cend(); ++i)
            t.PorChave.insert(i.key(), i.value());
    }
    return t.PorChave.value(chave, t.Nenhuma);
}

bool TContextoExecucao::Responde(const QString &sql, const QVariantList &parametros, QSqlQuery &resultado)
{
    if (!prvAtivo || prvExecutando)
        return false;
    const TAnalise &a = AnaliseDe(sql);
    if (a.Parametros != parametros.size())
        return false;
    if (a.Tipo == TAnalise::TTipo::Consulta && a.Simples && prvConstantes.contains(a.Tabela)) {
        const QString chave = sql + QChar(0x1e) + chaveParametros(parametros, -1);
        auto it = prvMemoriaConstantes.constFind(chave);
        if (it == prvMemoriaConstantes.constEnd()) {
            PLinhas linhas = DaTabelaToda(sql, a, parametros);
            it = prvMemoriaConstantes.insert(chave, linhas ? linhas : ExecutaReal(sql, parametros));
        }
        resultado = Serve(*it);
        return true;
    }
    if (a.ParamMatricula < 0 || a.LoteAntes.isEmpty() || prvConstantes.contains(a.Tabela))
        return false;
    int matricula = 0;
    if (!matriculaDe(parametros[a.ParamMatricula], matricula) || !prvPosicao.contains(matricula) ||
        Obsoleto(a.Tabela, matricula))
        return false;
    // (the values a write sets do not change the rows it would touch)
    const QString chaveLote =
        sql + QChar(0x1e) + chaveParametros(parametros, a.ParamMatricula, a.PrimeiroParamLote);
    TUso &uso = prvUso[sql];
    if (!prvLotes.contains(chaveLote)) {
        // A statement whose other values often change from one employee to
        // the next (a window of each one's own dates) would read the whole
        // batch for every employee. Once half its batch reads have served
        // one employee each, a new set of values reads the asking
        // employee's own rows (once for each set), and the batch's rows
        // only when a second employee asks with the same values.
        if (uso.Leituras >= 8 && 2 * uso.Partilhadas <= uso.Leituras) {
            const auto primeiro = prvPrimeiros.constFind(chaveLote);
            if (primeiro == prvPrimeiros.constEnd() || *primeiro == matricula) {
                if (a.Tipo != TAnalise::TTipo::Consulta)
                    return false;
                prvPrimeiros.insert(chaveLote, matricula);
                const QString chave = sql + QChar(0x1d) + chaveParametros(parametros, -1);
                auto it = prvProprias.constFind(chave);
                if (it == prvProprias.constEnd())
                    it = prvProprias.insert(chave, ExecutaReal(sql, parametros));
                resultado = Serve(*it);
                return true;
            }
        }
        ++uso.Leituras;
    }
    // A batch statement the engine refuses (a statement that is valid for
    // one employee only) leaves that statement to the database from then on;
    // a failed select changes nothing in the transaction. The read also
    // sends the inserts held so far: their failure is theirs, not the read's.
    TLote *achado = nullptr;
    try {
        achado = &Lote(chaveLote, a, parametros);
        LeLista(*achado, matricula);
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Ocupado || prvDm.InsercoesFalharam())
            throw;
        TAnalise recusada = AnaliseDe(sql);
        recusada.LoteAntes.clear();
        prvAnalises.insert(sql, recusada);
        return false;
    }
    TLote &lote = *achado;
    if (!lote.Atendidos.contains(matricula)) {
        lote.Atendidos.insert(matricula);
        if (lote.Atendidos.size() == 2)
            ++uso.Partilhadas;
    }
    const auto it = lote.PorEmpregado.constFind(matricula);
    if (a.Tipo == TAnalise::TTipo::Escrita) {
        // a delete or update that would touch none of the employee's rows
        if (it != lote.PorEmpregado.constEnd() && NumeroDeValor((*it)->Linhas.value(0).value(0)) != 0)
            return false;
        resultado = QSqlQuery(new TResultadoMemoria(prvDm.Banco().driver(), QSqlRecord(),
                                                    std::make_shared<const QList<QVariantList>>(), false));
        return true;
    }
    if (it != lote.PorEmpregado.constEnd()) {
        resultado = Serve(*it);
    } else if (!a.Agregada) {
        resultado = Serve(lote.Nenhuma);
    } else {
        // an aggregate over none of the employee's rows: the same for every
        // employee without rows, read once
        if (!lote.Vazio)
            lote.Vazio = ExecutaReal(sql, parametros);
        resultado = Serve(lote.Vazio);
    }
    return true;
}

void TContextoExecucao::Executou(const QString &sql, const QVariantList &parametros)
{
    if (prvExecutando)
        return;
    const TAnalise &a = AnaliseDe(sql);
    switch (a.Tipo) {
    case TAnalise::TTipo::Consulta:
    case TAnalise::TTipo::Neutro:
        return;
    case TAnalise::TTipo::Escrita: {
        if (prvConstantes.contains(a.Tabela)) {
            prvMemoriaConstantes.clear();
            prvTabelasTodas.clear();
            return;
        }
        int matricula = 0;
        if (a.ParamMatricula >= 0 && a.ParamMatricula < parametros.size() &&
            matriculaDe(parametros[a.ParamMatricula], matricula))
            prvEscritos[a.Tabela].insert(matricula);
        else
            prvTabelasEscritas.insert(a.Tabela);
        return;
    }
    case TAnalise::TTipo::Outro:
        // a statement it cannot read may change anything
        prvMemoriaConstantes.clear();
        prvTabelasTodas.clear();
        FimTransacao();
        return;
    }
}

struct TLeiturasEmpregado::TDados
{
    TContextoExecucao Contexto;
    TfdmKelvaran::TLeiturasJuntas Leituras;
    TDados(TfdmKelvaran &dm) : Contexto(dm, TContextoExecucao::TabelasDeReferencia()), Leituras(dm) {}
};

TLeiturasEmpregado::TLeiturasEmpregado(TfdmKelvaran &dm, int matricula)
{
    if (dm.Contexto() || matricula <= 0)
        return;
    d = std::make_unique<TDados>(dm);
    d->Contexto.LoteDeCadaTransacao({matricula});
}

// (the reads end before the context goes)
TLeiturasEmpregado::~TLeiturasEmpregado() = default;
TLeiturasEmpregado::TLeiturasEmpregado(TLeiturasEmpregado &&) = default;
