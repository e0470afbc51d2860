#include "data/kvConfereValores.h"

#include "data/kvConsulta.h"
#include "data/kvJustificada.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvFaixas.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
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
    // (an infinite number is a real to the database, and adds to infinity)
    return QStringLiteral("(typeof(%1) not in ('integer', 'real', 'null') or %1 > 1.7976931348623157e308 or "
                          "%1 < -1.7976931348623157e308)")
        .arg(n);
}

// The code and flag columns the runs choose rows by, and the times kept as
// texts, each with the values it may hold. The queries compare them as
// stored ("Categoria = 'C'", "upper(Categoria) = 'C'", "trim(Justificada)
// = ''") and the reckonings read a time by its digits: a value outside them
// (a lower-case "c", a justification "N", a time "25:61") would be read one
// way by one run and another way by another, or as another value, so it is
// named before any of them computes.
struct TCodigoColuna
{
    const char *Tabela, *Coluna;
    // SQL: the value may be none of the column's codes (every value that is
    // none of them among those it gives; the program judges each)
    QString (*Fora)(const QString &coluna, TMotor motor);
    // the codes, as the message names them, and the screen that keeps them
    const char *Codigos, *Tela;
    bool (*Valido)(const QVariant &valor);
};

// A time kept as a text is "hh:mm", 00:00 to 23:59, as the time boxes write
// it and the reckonings read it (an hour above 23 or minutes above 59 are
// no time to them), or none (blanks too: the readers trim them away, as
// they do around a time).
bool horaValida(const QString &texto)
{
    static const QRegularExpression hora(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const QString t = AparaComoSql(texto);
    return t.isEmpty() || hora.match(t).hasMatch();
}
bool horaValidaValor(const QVariant &v)
{
    return v.isNull() || horaValida(v.toString());
}
// A schedule's day (Jornada.Horario): up to four times split by ";"
// (entry 1; exit 1; entry 2; exit 2), each a time or none.
bool horarioValido(const QVariant &v)
{
    if (v.isNull())
        return true;
    const QStringList partes = v.toString().split(QLatin1Char(';'));
    return partes.size() <= 4 && std::all_of(partes.begin(), partes.end(), horaValida);
}

// SQL: the `n` characters of `c` from `p` (1 the first).
QString trecho(const QString &c, int p, int n, TMotor motor)
{
    return motor == TMotor::Firebird ? QStringLiteral("substring(%1 from %2 for %3)").arg(c).arg(p).arg(n)
                                     : QStringLiteral("substr(%1, %2, %3)").arg(c).arg(p).arg(n);
}
// SQL: the five characters of `c` from `p` are a time 00:00 to 23:59 (each
// digit compared on its own, as a character from '0' to '9').
QString sqlHora(const QString &c, int p, TMotor motor)
{
    return QStringLiteral("(%1 between '00' and '23' and %2 between '0' and '9' and %3 = ':' and "
                          "%4 between '0' and '5' and %5 between '0' and '9')")
        .arg(trecho(c, p, 2, motor), trecho(c, p + 1, 1, motor), trecho(c, p + 2, 1, motor),
             trecho(c, p + 3, 1, motor), trecho(c, p + 4, 1, motor));
}
// The database picks out what may not be a time (its LIKE has no digit
// class: each character is compared), the program judges each.
QString horaFora(const QString &c, TMotor motor)
{
    return QStringLiteral("(trim(%1) <> '' and not (%1 like '_____' and %2))").arg(c, sqlHora(c, 1, motor));
}
// The forms the schedule registers write (four times; the morning alone;
// a day off) pass, any other is read and judged by the program.
QString horarioFora(const QString &c, TMotor motor)
{
    return QStringLiteral("(trim(%1) <> '' and %1 <> ';;;' and not (%1 like '_____;_____;_____;_____' and %2 and %3 "
                          "and %4 and %5) and not (%1 like '_____;_____;;' and %2 and %3))")
        .arg(c, sqlHora(c, 1, motor), sqlHora(c, 7, motor), sqlHora(c, 13, motor), sqlHora(c, 19, motor));
}
constexpr const char *HORA_CODIGOS = "uma hora de 00:00 a 23:59, no formato hh:mm, ou nada";
constexpr const char *HORA_TELA = "Apurar Hora Extra (Normal)\" ou \"Apurar Horas Atraso (Normal)";

const TCodigoColuna CODIGOS[] = {
    {"Reg_Falt", "Justificada", [](const QString &c, TMotor) { return SqlJustificadaInvalida(c); },
     "\"X\" para uma falta justificada, nada para uma não justificada", "Registrar Faltas e Atrasos",
     JustificadaValida},
    // (read in every query as upper(Categoria): "c" is a credit)
    {"Reg_Finc", "Categoria",
     [](const QString &c, TMotor) { return QStringLiteral("(%1 is null or upper(%1) not in ('C', 'D'))").arg(c); },
     "\"C\" para crédito ou \"D\" para débito", "Movimento Financeiro",
     [](const QVariant &v) {
         return !v.isNull() && (v.toString().toUpper() == QLatin1String("C") ||
                                v.toString().toUpper() == QLatin1String("D"));
     }},
    {"Ponto", "Ent_Nor_1", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Sai_Nor_1", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Ent_Nor_2", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Sai_Nor_2", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Ent_Reg_1", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Sai_Reg_1", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Ent_Reg_2", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Ponto", "Sai_Reg_2", horaFora, HORA_CODIGOS, HORA_TELA, horaValidaValor},
    {"Jornada", "Horario", horarioFora,
     "até quatro horas de 00:00 a 23:59 no formato hh:mm, separadas por \";\" (entrada 1;saída 1;entrada 2;saída 2), "
     "ou nada",
     "Registrar Jornada Normal\" ou \"Registrar Jornada 12x36", horarioValido},
};

const TCodigoColuna *codigoDe(const QString &tabela, const QString &coluna)
{
    for (const TCodigoColuna &c : CODIGOS)
        if (tabela.compare(QLatin1String(c.Tabela), Qt::CaseInsensitive) == 0 &&
            coluna.compare(QLatin1String(c.Coluna), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The message of a value outside its column's codes, naming the value, the
// column, the table, the employee and the day of the row.
[[noreturn]] void foraDosCodigos(const TCodigoColuna &c, const QVariant &valor, const QVariant &matricula,
                                 const QString &dia, const TfdmKelvaran &dm)
{
    const QString texto = valor.isNull() ? QStringLiteral("(nenhum)") : QStringLiteral("\"%1\"").arg(valor.toString());
    const QString mensagem =
        QStringLiteral("O valor %1 da coluna %2 da tabela %3, do empregado %4%5, não é um dos valores dessa coluna "
                       "(%6): os cálculos o leriam de formas diferentes, e nada foi calculado nem gravado com esse "
                       "valor. Corrija esse registro na tela \"%7\" ou restaure uma cópia de segurança em "
                       "Ferramentas › Backup/Restore (Avançada, Simplificada ou ZIP).")
            .arg(texto, QLatin1String(c.Coluna), QLatin1String(c.Tabela), TextoDeValor(matricula), dia,
                 QString::fromUtf8(c.Codigos), QString::fromUtf8(c.Tela));
    EBancoDados e(EBancoDados::TTipo::ValorInvalido, QStringLiteral("0"),
                  QStringLiteral("%1.%2 = '%3'").arg(QLatin1String(c.Tabela), QLatin1String(c.Coluna), valor.toString()),
                  QString(), mensagem);
    e.DefineLocal(dm.LocalBanco());
    throw e;
}

// An amount of an employee's row above what the money boxes accept
// (LIMITE_VALOR): the rounding routines cannot hold it to the cent, and a
// run would divide or total it into "inf". Named as a code outside its
// column's codes is, with the column, the table, the employee and the day.
const QString LIMITE_SQL = QStringLiteral("9999999.99");

[[noreturn]] void foraDoLimite(const QString &tabela, const QString &coluna, const QVariant &valor,
                               const QVariant &matricula, const QString &dia, const TfdmKelvaran &dm)
{
    const double v = NumeroDeValor(valor);
    const QString texto = std::isfinite(v) ? QString::number(v, 'g', 17) : QStringLiteral("infinito");
    const QString mensagem =
        QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3, do empregado %4%5, passa do maior valor que o "
                       "programa aceita (%6): os cálculos não o levariam ao centavo, e nada foi calculado nem "
                       "gravado com esse valor. Corrija esse registro na sua tela ou restaure uma cópia de "
                       "segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou ZIP).")
            .arg(texto, coluna, tabela, TextoDeValor(matricula), dia, QStringLiteral("9.999.999,99"));
    EBancoDados e(EBancoDados::TTipo::ValorInvalido, QStringLiteral("0"),
                  QStringLiteral("%1.%2 = %3").arg(tabela, coluna, texto), QString(), mensagem);
    e.DefineLocal(dm.LocalBanco());
    throw e;
}

// Whose rows a table holds.
enum class TDono { Empregado, Empregador, Todos };

struct TTabelaConferida
{
    QString Tabela;
    TDono Dono = TDono::Todos;
    QStringList Colunas;  // the date and number columns the table has, and its code columns
    // of each column: its codes (TCodigoColuna), or none (a date or a
    // number); and whether its type is checked (a date or a number on SQLite)
    QList<const TCodigoColuna *> Codigos;
    QList<bool> Tipo;
    QList<bool> Limite;   // an amount of an employee's row, up to LIMITE_VALOR
    QString Suspeitos;    // their conditions, joined by "or"
    int Chave = -1;       // the place of Matricula (Codigo of the employer) among them
    int Data = -1;        // the place of the row's day (a date or a weekday), when the table has one read
};

// The tables with a date or number column, the employees' first, then the
// employers', then the constant ones. A table the database lacks is left to
// the reads that need it (they name it).
QList<TTabelaConferida> tabelas(TfdmKelvaran &dm)
{
    // (a server keeps each column's type: only the codes are checked there)
    const bool tipos = dm.Motor() == TMotor::SQLite;
    QList<TTabelaConferida> r;
    for (const TTabelaEsquema &t : TabelasEsquema()) {
        // (on a server, only the tables with code columns or the amounts
        // of employees are read)
        const bool deEmpregado = t.coluna(QStringLiteral("Matricula")) != nullptr;
        const bool temValores = deEmpregado && std::any_of(t.Colunas.begin(), t.Colunas.end(), [](const TColunaEsquema &c) {
                                    return c.Tipo == TTipoColuna::Money;
                                });
        if (!tipos && !temValores && std::none_of(std::begin(CODIGOS), std::end(CODIGOS), [&t](const TCodigoColuna &c) {
                return t.nome().compare(QLatin1String(c.Tabela), Qt::CaseInsensitive) == 0;
            }))
            continue;
        const QStringList existentes = dm.ColunasTabela(t.nome());
        TTabelaConferida c;
        c.Tabela = t.nome();
        const bool empregado = t.coluna(QStringLiteral("Matricula")) != nullptr;
        const bool empregador = c.Tabela == QLatin1String("Empregdr");
        c.Dono = empregado ? TDono::Empregado : empregador ? TDono::Empregador : TDono::Todos;
        const QString chave = empregado ? QStringLiteral("Matricula") : QStringLiteral("Codigo");
        // the row's day: its date, or the weekday of a schedule's row
        const QString dia = t.coluna(QStringLiteral("Data"))         ? QStringLiteral("Data")
                            : t.coluna(QStringLiteral("Dia_Semana")) ? QStringLiteral("Dia_Semana")
                                                                     : QString();
        bool temCodigo = false;
        for (const TColunaEsquema &col : t.Colunas)
            temCodigo = temCodigo || ((codigoDe(c.Tabela, col.nome()) || (empregado && col.Tipo == TTipoColuna::Money)) &&
                                      existentes.contains(col.nome(), Qt::CaseInsensitive));
        QStringList suspeitos;
        for (const TColunaEsquema &col : t.Colunas) {
            if (!existentes.contains(col.nome(), Qt::CaseInsensitive))
                continue;
            const TCodigoColuna *codigo = codigoDe(c.Tabela, col.nome());
            const bool tipado = tipos && col.Tipo != TTipoColuna::Alpha;
            const bool limitado = empregado && col.Tipo == TTipoColuna::Money;
            // (the key and the day of a row with codes are read to name it)
            const bool nomeia = temCodigo && (col.nome() == chave || col.nome() == dia);
            if (!codigo && !tipado && !nomeia && !limitado)
                continue;
            if (c.Dono != TDono::Todos && col.nome() == chave)
                c.Chave = int(c.Colunas.size());
            if (col.nome() == dia)
                c.Data = int(c.Colunas.size());
            c.Colunas << col.nome();
            c.Codigos << codigo;
            c.Tipo << tipado;
            c.Limite << limitado;
            if (codigo)
                suspeitos << codigo->Fora(col.nome(), dm.Motor());
            else if (tipado)
                suspeitos << suspeito(col);
            // (on both engines: an amount is stored as a number on either)
            if (limitado)
                suspeitos << QStringLiteral("(%1 > %2 or %1 < -%2)").arg(col.nome(), LIMITE_SQL);
        }
        if (suspeitos.isEmpty())
            continue;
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

// The day of a row, as a message names it after the employee: " de
// 11/05/2026", a schedule's weekday " (Segunda)", or nothing.
QString diaDaLinha(const TTabelaConferida &t, const TConsultaBanco &q)
{
    if (t.Data < 0 || q.isNull(t.Data))
        return QString();
    if (t.Colunas[t.Data] == QLatin1String("Dia_Semana"))
        return QStringLiteral(" (%1)").arg(q.value(t.Data).toString().trimmed());
    const QDate dia = DataDeValor(q.value(t.Data));
    return dia.isValid() ? QStringLiteral(" de ") + dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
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
            for (int i = 0; i < t.Colunas.size(); ++i) {
                if (const TCodigoColuna *codigo = t.Codigos[i]) {
                    if (!codigo->Valido(q.isNull(i) ? QVariant() : q.value(i)))
                        foraDosCodigos(*codigo, q.value(i), t.Chave >= 0 ? q.value(t.Chave) : QVariant(),
                                       diaDaLinha(t, q), dm);
                } else {
                    if (t.Tipo[i])
                        q.valorComparavel(i);
                    if (t.Limite[i] && !q.isNull(i)) {
                        const double v = NumeroDeValor(q.value(i));
                        if (!std::isfinite(v) || std::abs(v) > LIMITE_VALOR)
                            foraDoLimite(t.Tabela, t.Colunas[i], q.value(i),
                                         t.Chave >= 0 ? q.value(t.Chave) : QVariant(), diaDaLinha(t, q), dm);
                    }
                }
            }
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
    if (const TValoresConferidos *v = vivos().value(&dm); v && v->Cobre(matricula))
        return;
    confere(dm, {matricula});
}

void ConfereValoresEmpregador(TfdmKelvaran &dm, int codigoEmpregador, int matricula)
{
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
    if (!aConferir.isEmpty()) {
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
