#include "data/kvConsulta.h"

#include <cmath>

#include "data/kvSql.h"
#include "data/udmKelvaran.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace {

bool soBrancos(const QString &s)
{
    for (const QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}

// A number as NumeroDeValor reads a text: with a decimal comma in the
// Brazilian form, without one in the C form.
bool textoNumerico(const QString &s)
{
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString t = s.trimmed();
    bool ok = false;
    if (t.contains(QLatin1Char(',')))
        brasil.toDouble(t, &ok);
    else
        t.toDouble(&ok);
    return ok;
}

} // namespace

bool ValorDoTipo(const QVariant &valor, TTipoColuna tipo)
{
    if (!valor.isValid() || valor.isNull())
        return true;
    const int id = valor.typeId();
    switch (tipo) {
    case TTipoColuna::Alpha:
        return true;
    case TTipoColuna::Date:
        switch (id) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return true;
        case QMetaType::QString: {
            const QString s = valor.toString();
            return soBrancos(s) || DataDeValor(valor).isValid();
        }
        default:
            return false;
        }
    case TTipoColuna::Money:
    case TTipoColuna::Number:
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        switch (id) {
        case QMetaType::Double:
        case QMetaType::Float:
            // (an infinite number, as a damaged file may hold, adds to
            // infinity and divides to nothing)
            return std::isfinite(valor.toDouble());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        case QMetaType::QString: {
            const QString s = valor.toString();
            return soBrancos(s) || textoNumerico(s);
        }
        default:
            return false;
        }
    }
    return true;
}

bool ValorComparavel(const QVariant &valor, TTipoColuna tipo)
{
    if (!valor.isValid() || valor.isNull())
        return true;
    switch (tipo) {
    case TTipoColuna::Alpha:
        return true;
    case TTipoColuna::Date: {
        if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
            return true;
        if (valor.typeId() != QMetaType::QString)
            return false;
        // "yyyy-MM-dd" of a day that exists, and nothing around it
        const QString s = valor.toString();
        if (s.size() != 10 || s[4] != u'-' || s[7] != u'-')
            return false;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (s[i] < u'0' || s[i] > u'9')
                return false;
        const QDate d(QStringView(s).left(4).toInt(), QStringView(s).mid(5, 2).toInt(), QStringView(s).mid(8, 2).toInt());
        return d.isValid() && d.year() >= 1;
    }
    case TTipoColuna::Money:
    case TTipoColuna::Number:
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        // a text, even of blanks, is compared as a text
        return valor.typeId() != QMetaType::QString && ValorDoTipo(valor, tipo);
    }
    return true;
}

TConsultaBanco::TConsultaBanco(QSqlQuery q, const TfdmKelvaran *dm, const QString &sql, const QVariantList &parametros,
                               bool conferida)
    : prvQ(std::move(q)), prvDm(dm), prvSql(sql), prvParametros(parametros), prvConferida(conferida)
{
}

bool TConsultaBanco::next()
{
    if (prvQ.next())
        return true;
    // a row the engine failed to give is no end of the rows
    if (prvQ.lastError().type() != QSqlError::NoError && prvDm)
        throw prvDm->ErroDoBanco(prvQ.lastError(), prvSql);
    return false;
}

const TConsultaBanco::TColunas &TConsultaBanco::colunas() const
{
    if (!prvColunas) {
        if (prvDm)
            prvColunas = prvDm->ColunasResultado(prvSql, prvQ);
        if (!prvColunas)
            prvColunas = std::make_shared<const TColunas>();
    }
    return *prvColunas;
}

void TConsultaBanco::confere(int i, const QVariant &v) const
{
    const TColunas &c = colunas();
    if (i < 0 || size_t(i) >= c.size() || !c[size_t(i)])
        return;
    if (!ValorDoTipo(v, c[size_t(i)]->Tipo))
        falhaValor(i, v, *c[size_t(i)]);
}

QVariant TConsultaBanco::value(int i) const
{
    QVariant v = prvQ.value(i);
    if (!prvConferida && !v.isNull())
        confere(i, v);
    return v;
}

QVariant TConsultaBanco::valorComparavel(int i) const
{
    const QVariant v = value(i);
    const TColunas &c = colunas();
    if (!v.isNull() && i >= 0 && size_t(i) < c.size() && c[size_t(i)] && !ValorComparavel(v, c[size_t(i)]->Tipo))
        falhaValor(i, v, *c[size_t(i)], true);
    return v;
}

QVariant TConsultaBanco::value(const QString &nome) const
{
    return value(prvQ.record().indexOf(nome));
}

bool TConsultaBanco::isNull(int i) const
{
    return prvQ.isNull(i);
}

bool TConsultaBanco::isNull(const QString &nome) const
{
    return prvQ.isNull(nome);
}

QSqlRecord TConsultaBanco::record() const
{
    QSqlRecord r = prvQ.record();
    if (!prvConferida && prvQ.isValid())
        for (int i = 0; i < r.count(); ++i)
            if (!r.isNull(i))
                confere(i, r.value(i));
    return r;
}

namespace {

// The value of `coluna` in the row: from the result when it has the column,
// else from the statement's "coluna = ?" and its bound value.
QVariant valorDaChave(const QSqlRecord &r, const QString &tabela, const QString &coluna, const QString &sql,
                      const QVariantList &parametros)
{
    int achada = -1;
    for (int i = 0; i < r.count(); ++i) {
        if (r.fieldName(i).compare(coluna, Qt::CaseInsensitive) != 0)
            continue;
        // a column of another table of a join answers only when none of
        // this table does
        if (r.field(i).tableName().compare(tabela, Qt::CaseInsensitive) == 0)
            return r.value(i);
        if (achada < 0)
            achada = i;
    }
    if (achada >= 0)
        return r.value(achada);
    const QRegularExpression igual(QStringLiteral("\\b") + QRegularExpression::escape(coluna) +
                                       QStringLiteral("\\s*=\\s*\\?"),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = igual.match(sql);
    if (!m.hasMatch())
        return QVariant();
    const qsizetype antes = QStringView(sql).left(m.capturedEnd() - 1).count(QLatin1Char('?'));
    return parametros.value(antes);
}

// "do empregado 17", "do empregador 3", "de Data 01/01/2024 e UF SP", or
// empty when the row cannot be told.
QString linhaDe(const TTabelaEsquema &t, const QSqlRecord &r, const QString &sql, const QVariantList &parametros)
{
    const QString tabela = t.nome();
    if (t.coluna(QStringLiteral("Matricula"))) {
        const QVariant m = valorDaChave(r, tabela, QStringLiteral("Matricula"), sql, parametros);
        if (!m.isNull())
            return QStringLiteral("do empregado ") + TextoDeValor(m);
    }
    if (tabela == QLatin1String("Empregdr")) {
        const QVariant c = valorDaChave(r, tabela, QStringLiteral("Codigo"), sql, parametros);
        if (!c.isNull())
            return QStringLiteral("do empregador ") + TextoDeValor(c);
    }
    QStringList partes;
    for (const QString &k : t.chave()) {
        const QVariant v = valorDaChave(r, tabela, k, sql, parametros);
        if (v.isNull())
            return QString();
        partes << k + QLatin1Char(' ') + TextoDeValor(v);
    }
    return partes.isEmpty() ? QString() : QStringLiteral("de ") + partes.join(QStringLiteral(" e "));
}

} // namespace

void TConsultaBanco::falhaValor(int i, const QVariant &v, const TColunaEsquema &c, bool forma) const
{
    const QSqlRecord r = prvQ.record();
    const TTabelaEsquema *t = TabelaEsquema(r.field(i).tableName());
    const QString tabela = t ? t->nome() : r.field(i).tableName();
    const QString linha = t ? linhaDe(*t, r, prvSql, prvParametros) : QString();
    QString texto = v.toString();
    if (texto.size() > 40)
        texto = texto.left(40) + QStringLiteral("…");
    QString tipo = c.Tipo == TTipoColuna::Date ? QStringLiteral("uma data") : QStringLiteral("um número");
    // (a day or a number the program reads, which the database's filters
    // and sums read otherwise)
    if (forma)
        tipo += c.Tipo == TTipoColuna::Date ? QStringLiteral(" na forma em que a base de dados a compara (aaaa-mm-dd)")
                                            : QStringLiteral(" na forma em que a base de dados o compara e soma");
    const QString mensagem =
        QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3%4 não é %5: a base de dados está danificada, e nada "
                       "foi calculado nem gravado com esse valor. Restaure uma cópia de segurança em Ferramentas › "
                       "Backup/Restore (Avançada, Simplificada ou ZIP).")
            .arg(texto, c.nome(), tabela, linha.isEmpty() ? QString() : QStringLiteral(", ") + linha + QLatin1Char(','), tipo);
    EBancoDados e(EBancoDados::TTipo::ValorInvalido, QStringLiteral("0"),
                  QStringLiteral("%1.%2 = '%3'").arg(tabela, c.nome(), v.toString()), prvSql, mensagem);
    if (prvDm)
        e.DefineLocal(prvDm->LocalBanco());
    throw e;
}
