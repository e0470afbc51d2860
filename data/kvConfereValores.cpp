#include "data/kvConfereValores.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QMap>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The runs' checks alive on each data module: the innermost one (each keeps
// the one it covers).
QHash<const TfdmKelvaran *, TValoresConferidos *> &vivos()
{
    static QHash<const TfdmKelvaran *, TValoresConferidos *> v;
    return v;
}

// A SQLite condition that holds for every value of `c` the database may not
// compare as the program reads it. The values it leaves out are compared
// alike (a number stored as one; a date stored as the ISO text of a day
// that exists, "2026-11-10"): only the few others are read, and each is
// judged as the strict read judges it and by its form (ValorComparavel):
// the database compares a day written otherwise ("10/11/2026",
// "2026-11-30 00:00:00") as a text, and adds a number written as a text
// ("1.500,00") by its first digits.
QString suspeito(const TColunaEsquema &c)
{
    const QString n = c.nome();
    if (c.Tipo == TTipoColuna::Date)
        // (date() takes any day up to 31 as it is, a modifier makes it count
        // the days into a real one; of no date it gives NULL, and so would
        // the whole test)
        return QStringLiteral("(%1 is not null and not coalesce(typeof(%1) = 'text' and %1 >= '0001' and "
                              "length(%1) = 10 and date(%1, '+0 days') = %1, 0))")
            .arg(n);
    return QStringLiteral("typeof(%1) not in ('integer', 'real', 'null')").arg(n);
}

// Whose rows a table holds.
enum class TDono { Empregado, Empregador, Todos };

struct TTabelaConferida
{
    QString Tabela;
    TDono Dono = TDono::Todos;
    QStringList Colunas;  // the date and number columns the table has
    QString Suspeitos;    // their conditions, joined by "or"
    int Chave = -1;       // the place of Matricula (Codigo of the employer) among them
};

// The tables with a date or number column, the employees' first, then the
// employers', then the constant ones. A table the database lacks is left to
// the reads that need it (they name it).
QList<TTabelaConferida> tabelas(TfdmKelvaran &dm)
{
    QList<TTabelaConferida> r;
    for (const TTabelaEsquema &t : TabelasEsquema()) {
        const QStringList existentes = dm.ColunasTabela(t.nome());
        TTabelaConferida c;
        c.Tabela = t.nome();
        const bool empregado = t.coluna(QStringLiteral("Matricula")) != nullptr;
        const bool empregador = c.Tabela == QLatin1String("Empregdr");
        c.Dono = empregado ? TDono::Empregado : empregador ? TDono::Empregador : TDono::Todos;
        const QString chave = empregado ? QStringLiteral("Matricula") : QStringLiteral("Codigo");
        QStringList suspeitos;
        for (const TColunaEsquema &col : t.Colunas) {
            if (col.Tipo == TTipoColuna::Alpha || !existentes.contains(col.nome(), Qt::CaseInsensitive))
                continue;
            if (c.Dono != TDono::Todos && col.nome() == chave)
                c.Chave = int(c.Colunas.size());
            c.Colunas << col.nome();
            suspeitos << suspeito(col);
        }
        if (c.Colunas.isEmpty() || (c.Dono != TDono::Todos && c.Chave < 0))
            continue;
        c.Suspeitos = QLatin1Char('(') + suspeitos.join(QStringLiteral(" or ")) + QLatin1Char(')');
        r << c;
    }
    std::stable_sort(r.begin(), r.end(), [](const TTabelaConferida &a, const TTabelaConferida &b) {
        return int(a.Dono) < int(b.Dono);
    });
    return r;
}

// The condition that chooses one employee's rows of a table of `dono`
// (its value bound once, the employee's number); empty for a constant table.
QString doEmpregado(TDono dono)
{
    switch (dono) {
    case TDono::Empregado:
        return QStringLiteral("Matricula = ? and ");
    case TDono::Empregador:
        return QStringLiteral("Codigo in (select Codigo from Empregad where Matricula = ?) and ");
    case TDono::Todos:
        break;
    }
    return QString();
}

// What the checks keep of a data module while its tables keep their shape
// (TfdmKelvaran::GeracaoEstrutura): the tables, and the statements that
// find, in one read, the tables holding a suspect row.
struct TConferencia
{
    quint64 Geracao = 0;
    bool Feita = false;
    QList<TTabelaConferida> Tabelas;
    // Of one employee's rows (the number bound once per table of an
    // employee or of the employer), and of every row of those tables; with
    // the constant tables or without them. Each row: the table's place in
    // Tabelas, and its key.
    QString UmEmpregado[2], Todos[2];
    int ParametrosUmEmpregado = 0;
    // The constant tables were read whole and found sound at this count of
    // the module's writes (TfdmKelvaran::Escritas); none read yet when not.
    std::optional<quint64> ConstantesAte;
};

QHash<const TfdmKelvaran *, TConferencia> &conferencias()
{
    static QHash<const TfdmKelvaran *, TConferencia> c;
    return c;
}

TConferencia &conferencia(TfdmKelvaran &dm)
{
    TConferencia &c = conferencias()[&dm];
    if (c.Feita && c.Geracao == dm.GeracaoEstrutura())
        return c;
    c = TConferencia();
    c.Geracao = dm.GeracaoEstrutura();
    c.Tabelas = tabelas(dm);
    for (const bool constantes : {false, true}) {
        QStringList um, todos;
        for (qsizetype i = 0; i < c.Tabelas.size(); ++i) {
            const TTabelaConferida &t = c.Tabelas[i];
            if (t.Dono == TDono::Todos && !constantes)
                continue;
            const QString chave = t.Dono == TDono::Todos ? QStringLiteral("null") : t.Colunas[t.Chave];
            const QString inicio = QStringLiteral("select %1, %2 from %3 where ").arg(i).arg(chave, t.Tabela);
            um << inicio + doEmpregado(t.Dono) + t.Suspeitos;
            todos << inicio + t.Suspeitos;
        }
        c.UmEmpregado[constantes] = um.join(QStringLiteral(" union all "));
        c.Todos[constantes] = todos.join(QStringLiteral(" union all "));
    }
    for (const TTabelaConferida &t : std::as_const(c.Tabelas))
        if (t.Dono != TDono::Todos)
            ++c.ParametrosUmEmpregado;
    c.Feita = true;
    return c;
}

// Whether the constant tables are to be read: not yet since the tables
// took their shape, or this module wrote to one of them since (an import,
// a register, a restore).
bool constantesAConferir(TfdmKelvaran &dm, const TConferencia &c)
{
    if (!c.ConstantesAte)
        return true;
    for (const TTabelaConferida &t : c.Tabelas)
        if (t.Dono == TDono::Todos && dm.UltimaEscrita(t.Tabela) > *c.ConstantesAte)
            return true;
    return false;
}

// Reads every value of the rows of `t` that `onde` chooses among the
// suspect ones (those `daVez` takes, all without it): the strict read
// raises on the first that is not of its column's type, or not in the form
// the database compares.
// A read that fails otherwise (a row that fails to come) says which table.
void le(TfdmKelvaran &dm, const TTabelaConferida &t, const QString &onde, const QVariantList &parametros,
        const std::function<bool(const TConsultaBanco &)> &daVez = {})
{
    try {
        TConsultaBanco q = dm.Executa(QStringLiteral("select ") + t.Colunas.join(QStringLiteral(", ")) +
                                          QStringLiteral(" from ") + t.Tabela + QStringLiteral(" where ") + onde +
                                          t.Suspeitos,
                                      parametros);
        while (q.next()) {
            if (daVez && !daVez(q))
                continue;
            for (int i = 0; i < t.Colunas.size(); ++i)
                q.valorComparavel(i);
        }
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::ValorInvalido)
            throw;
        RelancaComo(QStringLiteral("Erro ao ler a tabela %1!").arg(t.Tabela));
    }
}

// The tables that hold a suspect row, by their place, each with the keys of
// those rows, in one read (`sql`, of `c`). When that read fails, every
// table it covers is given, with no keys: each is then read on its own,
// and the one that fails is named (and `lida`, when given, is false).
QMap<int, QSet<int>> marcadas(TfdmKelvaran &dm, const TConferencia &c, const QString &sql,
                              const QVariantList &parametros, bool constantes, bool *lida = nullptr)
{
    QMap<int, QSet<int>> r;
    if (lida)
        *lida = true;
    try {
        TConsultaBanco q = dm.Executa(sql, parametros);
        while (q.next()) {
            QSet<int> &chaves = r[q.value(0).toInt()];
            if (!q.isNull(1))
                chaves.insert(qRound(NumeroDeValor(q.value(1))));
        }
    } catch (const EBancoDados &) {
        if (lida)
            *lida = false;
        r.clear();
        for (qsizetype i = 0; i < c.Tabelas.size(); ++i)
            if (constantes || c.Tabelas[i].Dono != TDono::Todos)
                r[int(i)];
    }
    return r;
}

// One employee's rows, through the keys: one read finds the tables with a
// suspect row, and only those are read.
void confereEmpregado(TfdmKelvaran &dm, const TConferencia &c, int matricula, bool constantes)
{
    QVariantList parametros;
    for (int i = 0; i < c.ParametrosUmEmpregado; ++i)
        parametros << matricula;
    const QMap<int, QSet<int>> m = marcadas(dm, c, c.UmEmpregado[constantes], parametros, constantes);
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        const TTabelaConferida &t = c.Tabelas[it.key()];
        le(dm, t, doEmpregado(t.Dono), t.Dono == TDono::Todos ? QVariantList() : QVariantList{matricula});
    }
}

// The rows of many employees: one read finds the tables with a suspect row
// of theirs (or of their employers', or of a constant table), and only those
// are read, the suspect rows of others passed over. That read also tells
// the other employees whose rows and employer's row hold no suspect value:
// added to `semSuspeitos` when given (a check of theirs would read nothing).
void confereConjunto(TfdmKelvaran &dm, const TConferencia &c, const QSet<int> &matriculas, bool constantes,
                     QSet<int> *semSuspeitos = nullptr)
{
    bool lida = false;
    const QMap<int, QSet<int>> m = marcadas(dm, c, c.Todos[constantes], {}, constantes, &lida);
    if (semSuspeitos && lida) {
        QSet<int> suspeitos;
        bool doEmpregador = false;
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            if (c.Tabelas[it.key()].Dono == TDono::Empregador)
                doEmpregador = true;
            else if (c.Tabelas[it.key()].Dono == TDono::Empregado)
                suspeitos.unite(it.value());
        }
        // (an employer's suspect row leaves his employees to their own check)
        if (!doEmpregador) {
            TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula from Empregad where Matricula is not null"));
            while (q.next())
                if (const int e = q.value(0).toInt(); !suspeitos.contains(e))
                    semSuspeitos->insert(e);
        }
    }
    std::optional<QSet<int>> empregadores;
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        const TTabelaConferida &t = c.Tabelas[it.key()];
        if (t.Dono == TDono::Todos) {
            le(dm, t, QString(), {});
            continue;
        }
        if (t.Dono == TDono::Empregador && !empregadores) {
            empregadores.emplace();
            TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula, Codigo from Empregad"));
            while (q.next())
                if (matriculas.contains(q.value(0).toInt()) && !q.isNull(1))
                    empregadores->insert(q.value(1).toInt());
        }
        const QSet<int> &donos = t.Dono == TDono::Empregado ? matriculas : *empregadores;
        // (a failed read gave no keys: the table is read whole)
        if (!it.value().isEmpty() && !it.value().intersects(donos))
            continue;
        // (the key read first: a key that is no number is itself named)
        le(dm, t, QString(), {},
           [&](const TConsultaBanco &q) { return donos.contains(q.value(t.Chave).toInt()); });
    }
}

// Past this many employees a run reads each table once instead of each
// employee's rows by their key.
constexpr qsizetype EMPREGADOS_PELA_CHAVE = 8;

// Checks the rows of `matriculas`, and the constant tables when they are
// to be read again; the constant tables found sound are not read again
// until the module writes to one of them. A check of many employees adds to
// `semSuspeitos` (when given) the others it found with nothing to read.
void confere(TfdmKelvaran &dm, const QSet<int> &matriculas, QSet<int> *semSuspeitos = nullptr)
{
    TConferencia &c = conferencia(dm);
    const bool constantes = constantesAConferir(dm, c);
    const quint64 escritas = dm.Escritas();
    if (matriculas.size() <= EMPREGADOS_PELA_CHAVE) {
        bool comConstantes = constantes;
        for (const int m : matriculas) {
            confereEmpregado(dm, c, m, comConstantes);
            comConstantes = false;
        }
        if (comConstantes)
            confereConjunto(dm, c, {}, true);
    } else {
        confereConjunto(dm, c, matriculas, constantes, semSuspeitos);
    }
    if (constantes)
        c.ConstantesAte = escritas;
}

} // namespace

void ConfereValoresEmpregado(TfdmKelvaran &dm, int matricula)
{
    if (dm.Motor() != TMotor::SQLite)
        return;
    if (const TValoresConferidos *v = vivos().value(&dm); v && v->Cobre(matricula))
        return;
    confere(dm, {matricula});
}

void ConfereValoresEmpregador(TfdmKelvaran &dm, int codigoEmpregador, int matricula)
{
    if (dm.Motor() != TMotor::SQLite)
        return;
    if (matricula != 0) {
        ConfereValoresEmpregado(dm, matricula);
        return;
    }
    QList<int> matriculas;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula from Empregad where Codigo = ? and Matricula is not null"),
                                  {codigoEmpregador});
    while (q.next())
        matriculas << q.value(0).toInt();
    TValoresConferidos *vivo = vivos().value(&dm);
    {
        const TValoresConferidos conferidos(dm, matriculas);
    }
    // a run's check alive covers them from now on: its other documents
    // (each employee's DAE mirror adds the employer's month) read none again
    if (vivo)
        vivo->prvMatriculas.unite(QSet<int>(matriculas.cbegin(), matriculas.cend()));
}

TValoresConferidos::TValoresConferidos(TfdmKelvaran &dm, const QList<int> &matriculas)
    : prvDm(dm), prvMatriculas(matriculas.cbegin(), matriculas.cend())
{
    prvAnterior = vivos().value(&dm);
    // what a live check covers was read at its start
    QSet<int> aConferir;
    for (const int m : std::as_const(prvMatriculas))
        if (!prvAnterior || !prvAnterior->Cobre(m))
            aConferir.insert(m);
    // the employees its one read of every table found with no suspect value
    // are covered too: a run's employer totals add the month of employees
    // the run did not process, and their check would read nothing
    if (dm.Motor() == TMotor::SQLite && !aConferir.isEmpty()) {
        QSet<int> semSuspeitos;
        confere(dm, aConferir, &semSuspeitos);
        prvMatriculas.unite(semSuspeitos);
    }
    vivos().insert(&dm, this);
}

TValoresConferidos::~TValoresConferidos()
{
    if (prvAnterior)
        vivos().insert(&prvDm, prvAnterior);
    else
        vivos().remove(&prvDm);
}
