#include "kvInsercoesAdiadas.h"
#include "data/kvSql.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace
{

bool literal(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^(null|[-+]?[0-9]+(\\.[0-9]+)?|'([^']|'')*')$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(s).hasMatch();
}

// "P12 TYPE OF COLUMN GPS.MATRICULA = ?, " is about this long past the names
constexpr qsizetype TEXTO_PARAMETRO = 32;

} // namespace

namespace
{

// "UPDATE T SET a = ?, b = 'x' WHERE k = ? AND j = 5": assignments and
// conditions of one column each, equal to a placeholder or a literal.
TInsercoesAdiadas::TForma analisaAtualizacao(const QString &sql)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*update\\s+([A-Za-z_][A-Za-z0-9_$]*)\\s+set\\s+(.+?)\\s+where\\s+(.+?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression e(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression igual(QStringLiteral("^([A-Za-z_][A-Za-z0-9_$]*)\\s*=\\s*(.+)$"));
    TInsercoesAdiadas::TForma f;
    const QRegularExpressionMatch m = re.match(sql);
    // (a quote in the conditions could hide an "and")
    if (!m.hasMatch() || m.captured(3).contains(QLatin1Char('\'')))
        return f;
    const QStringList atribuicoes = ItensDaLista(m.captured(2));
    const QStringList condicoes = m.captured(3).split(e);
    QString parte = QStringLiteral("UPDATE ") + m.captured(1) + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < atribuicoes.size() + condicoes.size(); ++i) {
        const bool atribuicao = i < atribuicoes.size();
        const QRegularExpressionMatch c =
            igual.match(atribuicao ? atribuicoes[i] : condicoes[i - atribuicoes.size()].trimmed());
        if (!c.hasMatch())
            return f;
        if (i > 0)
            parte += i == atribuicoes.size() ? QStringLiteral(" WHERE ") : atribuicao ? QStringLiteral(", ")
                                                                                        : QStringLiteral(" AND ");
        parte += c.captured(1) + QStringLiteral(" = ");
        const QString valor = c.captured(2).trimmed();
        if (valor == QLatin1String("?")) {
            f.Partes << parte;
            f.Colunas << c.captured(1);
            parte.clear();
        } else if (literal(valor)) {
            parte += valor;
        } else {
            return f;
        }
    }
    f.Partes << parte;
    f.Tabela = m.captured(1);
    f.Valida = true;
    return f;
}

} // namespace

TInsercoesAdiadas::TForma TInsercoesAdiadas::Analisa(const QString &sql)
{
    if (sql.trimmed().startsWith(QLatin1String("update "), Qt::CaseInsensitive) &&
        !sql.trimmed().mid(7).trimmed().startsWith(QLatin1String("or "), Qt::CaseInsensitive))
        return analisaAtualizacao(sql);
    static const QRegularExpression re(
        QStringLiteral(
            "^\\s*(insert|update\\s+or\\s+insert)\\s+into\\s+([A-Za-z_][A-Za-z0-9_$]*)\\s*\\(([^()]*)\\)"
            "\\s*values\\s*\\(([^()]*)\\)\\s*(matching\\s*\\([^()]*\\))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    TForma f;
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return f;
    const QStringList colunas = ItensDaLista(m.captured(3));
    const QStringList valores = ItensDaLista(m.captured(4));
    if (colunas.size() != valores.size())
        return f;
    QString parte = m.captured(1).simplified().toUpper() + QStringLiteral(" INTO ") + m.captured(2) +
                    QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        if (!EhIdentificador(colunas[i]))
            return f;
        if (i > 0)
            parte += QStringLiteral(", ");
        if (valores[i] == QLatin1String("?")) {
            f.Partes << parte;
            f.Colunas << colunas[i];
            parte.clear();
        } else if (literal(valores[i])) {
            parte += valores[i];
        } else {
            return f;
        }
    }
    parte += QLatin1Char(')');
    if (!m.captured(5).isEmpty())
        parte += QLatin1Char(' ') + m.captured(5);
    f.Partes << parte;
    f.Tabela = m.captured(2);
    f.Valida = true;
    return f;
}

const TInsercoesAdiadas::TForma &TInsercoesAdiadas::FormaDe(const QString &sql)
{
    auto it = prvFormas.find(sql);
    if (it == prvFormas.end()) {
        TForma f = Analisa(sql);
        // the statement and its parameters' declarations
        for (const QString &p : f.Partes)
            f.Tamanho += p.size() + 8;
        for (const QString &c : f.Colunas)
            f.Tamanho += f.Tabela.size() + c.size() + TEXTO_PARAMETRO;
        if (f.Colunas.size() > MaxParametros || f.Tamanho > MaxTexto)
            f.Valida = false;
        else
            f.PorBloco = std::min<qsizetype>({MaxComandos, f.Colunas.isEmpty() ? MaxComandos : MaxParametros / f.Colunas.size(),
                                             MaxTexto / std::max<qsizetype>(f.Tamanho, 1)});
        it = prvFormas.emplace(sql, std::move(f)).first;
    }
    return it->second;
}

bool TInsercoesAdiadas::Adia(const QString &sql, const QVariantList &valores)
{
    const TForma &f = FormaDe(sql);
    if (!f.Valida || f.Colunas.size() != valores.size())
        return false;
    prvPendentes.append({&f, sql, valores});
    prvTabelas.insert(f.Tabela.toLower());
    return true;
}

QSet<QString> TInsercoesAdiadas::Precedem(const QString &sql) const
{
    QSet<QString> r;
    if (prvPendentes.isEmpty())
        return r;
    static const QRegularExpression inicio(
        QStringLiteral("^\\s*(select|insert|update|delete|execute\\s+block)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!inicio.match(sql).hasMatch())
        return prvTabelas;
    // every word of the text, quoted ones included: a name inside a text
    // literal only sends what is held sooner
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    for (auto it = palavra.globalMatch(sql); it.hasNext();) {
        const QString p = it.next().captured(0).toLower();
        if (prvTabelas.contains(p))
            r.insert(p);
    }
    return r;
}

QList<TInsercoesAdiadas::TBloco> TInsercoesAdiadas::Retira()
{
    return Retira(prvTabelas);
}

QList<TInsercoesAdiadas::TBloco> TInsercoesAdiadas::Retira(const QSet<QString> &tabelas)
{
    QList<TBloco> r;
    QList<TPendente> pendentes;
    if (tabelas.size() == prvTabelas.size()) {
        pendentes = std::exchange(prvPendentes, {});
        prvTabelas.clear();
    } else {
        QList<TPendente> ficam;
        for (TPendente &p : prvPendentes)
            (tabelas.contains(p.Forma->Tabela.toLower()) ? pendentes : ficam) << std::move(p);
        prvPendentes = std::move(ficam);
        prvTabelas -= tabelas;
    }
    // The statements of one table keep their order: a segment ends where a
    // table meets another statement than the one it had in the segment.
    // Within a segment the statements go grouped by text, each group in its
    // order (statements of different tables change different rows, and no
    // table has a key or trigger that reads another), in blocks of a few
    // lengths only: a server prepares each text again in every transaction.
    for (qsizetype inicio = 0; inicio < pendentes.size();) {
        QHash<QString, const TForma *> porTabela;
        QList<const TForma *> ordem;
        QHash<const TForma *, QList<TPendente>> grupos;
        qsizetype fim = inicio;
        for (; fim < pendentes.size(); ++fim) {
            const TPendente &p = pendentes[fim];
            const QString tabela = p.Forma->Tabela.toLower();
            const auto t = porTabela.constFind(tabela);
            if (t != porTabela.constEnd() && *t != p.Forma)
                break;
            porTabela.insert(tabela, p.Forma);
            QList<TPendente> &grupo = grupos[p.Forma];
            if (grupo.isEmpty())
                ordem << p.Forma;
            grupo << p;
        }
        for (const TForma *f : ordem) {
            const QList<TPendente> &grupo = grupos[f];
            for (qsizetype de = 0; de < grupo.size();) {
                qsizetype n = 1;
                for (const int tamanho : TamanhosBloco)
                    if (tamanho <= f->PorBloco && tamanho <= grupo.size() - de) {
                        n = tamanho;
                        break;
                    }
                r << Bloco(grupo, de, de + n);
                de += n;
            }
        }
        inicio = fim;
    }
    return r;
}

TInsercoesAdiadas::TBloco TInsercoesAdiadas::Bloco(const QList<TPendente> &pendentes, qsizetype de,
                                                   qsizetype ate)
{
    if (ate - de == 1)
        return {pendentes[de].Sql, pendentes[de].Valores, true};
    TBloco b;
    QList<const TForma *> formas;
    for (qsizetype i = de; i < ate; ++i) {
        formas << pendentes[i].Forma;
        b.Valores += pendentes[i].Valores;
    }
    // a run's blocks repeat a few texts
    if (prvBlocos.size() > 64)
        prvBlocos.clear();
    QString &texto = prvBlocos[formas];
    if (texto.isEmpty())
        texto = TextoBloco(formas);
    b.Sql = texto;
    return b;
}

QString TInsercoesAdiadas::TextoBloco(const QList<const TForma *> &formas)
{
    QStringList declaracoes;
    QString corpo;
    for (const TForma *f : formas) {
        corpo += QLatin1Char(' ') + f->Partes[0];
        for (qsizetype k = 0; k < f->Colunas.size(); ++k) {
            const QString nome = QStringLiteral("P%1").arg(declaracoes.size());
            declaracoes << nome + QStringLiteral(" TYPE OF COLUMN ") + f->Tabela + QLatin1Char('.') +
                               f->Colunas[k] + QStringLiteral(" = ?");
            corpo += QLatin1Char(':') + nome + f->Partes[k + 1];
        }
        corpo += QLatin1Char(';');
    }
    return QStringLiteral("EXECUTE BLOCK ") +
           (declaracoes.isEmpty() ? QString()
                                  : '(' + declaracoes.join(QStringLiteral(", ")) + QStringLiteral(") ")) +
           QStringLiteral("AS BEGIN") + corpo + QStringLiteral(" END");
}
