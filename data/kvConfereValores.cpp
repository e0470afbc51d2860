#include "data/kvConfereValores.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <functional>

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

// One employee's rows, through the keys (few employees).
void confereEmpregado(TfdmKelvaran &dm, const QList<TTabelaConferida> &ts, int matricula, bool constantes)
{
    for (const TTabelaConferida &t : ts) {
        switch (t.Dono) {
        case TDono::Empregado:
            le(dm, t, QStringLiteral("Matricula = ? and "), {matricula});
            break;
        case TDono::Empregador:
            le(dm, t, QStringLiteral("Codigo in (select Codigo from Empregad where Matricula = ?) and "), {matricula});
            break;
        case TDono::Todos:
            if (constantes)
                le(dm, t, QString(), {});
            break;
        }
    }
}

// The rows of many employees: each table read once, the suspect rows of
// the others passed over.
void confereConjunto(TfdmKelvaran &dm, const QList<TTabelaConferida> &ts, const QSet<int> &matriculas,
                     bool constantes)
{
    QSet<int> empregadores;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula, Codigo from Empregad"));
        while (q.next())
            if (matriculas.contains(q.value(0).toInt()) && !q.isNull(1))
                empregadores.insert(q.value(1).toInt());
    }
    for (const TTabelaConferida &t : ts) {
        const QSet<int> *donos = t.Dono == TDono::Empregado     ? &matriculas
                                 : t.Dono == TDono::Empregador ? &empregadores
                                                               : nullptr;
        if (!donos) {
            if (constantes)
                le(dm, t, QString(), {});
            continue;
        }
        // (the key read first: a key that is no number is itself named)
        le(dm, t, QString(), {}, [&](const TConsultaBanco &q) { return donos->contains(q.value(t.Chave).toInt()); });
    }
}

// Past this many employees a run reads each table once instead of each
// employee's rows by their key.
constexpr qsizetype EMPREGADOS_PELA_CHAVE = 8;

} // namespace

void ConfereValoresEmpregado(TfdmKelvaran &dm, int matricula)
{
    if (dm.Motor() != TMotor::SQLite)
        return;
    if (const TValoresConferidos *v = vivos().value(&dm); v && v->Cobre(matricula))
        return;
    confereEmpregado(dm, tabelas(dm), matricula, true);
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
    if (dm.Motor() == TMotor::SQLite && !aConferir.isEmpty()) {
        const QList<TTabelaConferida> ts = tabelas(dm);
        if (aConferir.size() <= EMPREGADOS_PELA_CHAVE) {
            // the constant tables once: by a live check already
            bool constantes = !prvAnterior;
            for (const int m : std::as_const(aConferir)) {
                confereEmpregado(dm, ts, m, constantes);
                constantes = false;
            }
        } else {
            confereConjunto(dm, ts, aConferir, !prvAnterior);
        }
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
