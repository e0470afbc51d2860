#include "kvInsercoesAdiadas.h"
#include "data/kvSql.h"

#include <QRegularExpression>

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

TInsercoesAdiadas::TForma TInsercoesAdiadas::Analisa(const QString &sql)
{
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
    return true;
}

QList<TInsercoesAdiadas::TBloco> TInsercoesAdiadas::Retira()
{
    QList<TBloco> r;
    const QList<TPendente> pendentes = std::exchange(prvPendentes, {});
    const qsizetype n = pendentes.size();
    for (qsizetype inicio = 0; inicio < n;) {
        qsizetype fim = inicio, corte = -1;
        qsizetype parametros = 0, texto = 0;
        for (; fim < n; ++fim) {
            const TForma &f = *pendentes[fim].Forma;
            if (fim > inicio) {
                // the pattern starts again here
                if (&f == pendentes[inicio].Forma)
                    corte = fim;
                if (fim - inicio >= MaxComandos || parametros + f.Colunas.size() > MaxParametros ||
                    texto + f.Tamanho > MaxTexto)
                    break;
            }
            parametros += f.Colunas.size();
            texto += f.Tamanho;
        }
        if (fim < n && corte > inicio)
            fim = corte;
        r << Bloco(pendentes, inicio, fim);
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
