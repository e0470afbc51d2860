#include "uSchema.h"

QStringList TTabelaEsquema::chave() const
{
    QStringList r;
    for (const char *c : Chave)
        r << QString::fromUtf8(c);
    return r;
}

const TColunaEsquema *TTabelaEsquema::coluna(const QString &nome) const
{
    for (const TColunaEsquema &c : Colunas)
        if (nome.compare(QLatin1String(c.Nome), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const TTabelaEsquema *TabelaEsquema(const QString &nome)
{
    QString n = nome.trimmed();
    const int ponto = n.indexOf('.');
    if (ponto >= 0)
        n.truncate(ponto);
    for (const TTabelaEsquema &t : TabelasEsquema())
        if (n.compare(QLatin1String(t.Nome), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TColunaEsquema *ColunaEsquema(const QString &tabela, const QString &coluna)
{
    const TTabelaEsquema *t = TabelaEsquema(tabela);
    return t ? t->coluna(coluna) : nullptr;
}

QString TipoSQL(TMotor motor, TTipoColuna tipo, int tamanho)
{
    const bool fb = motor == TMotor::Firebird;
    switch (tipo) {
    case TTipoColuna::Alpha:
        // SQLite: TEXT (the width is kept by the code, from the registry)
        return fb ? QStringLiteral("VARCHAR(%1)").arg(tamanho) : QStringLiteral("TEXT");
    case TTipoColuna::Number:
    case TTipoColuna::Money:
        return fb ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case TTipoColuna::Date:
        return fb ? QStringLiteral("DATE") : QStringLiteral("TEXT");
    case TTipoColuna::Long:
        return QStringLiteral("INTEGER");
    case TTipoColuna::Short:
        return fb ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER");
    }
    return QString();
}

QString DefinicaoColuna(TMotor motor, const TColunaEsquema &coluna)
{
    return coluna.nome() + ' ' + TipoSQL(motor, coluna.Tipo, coluna.Tamanho);
}

static QString cria(TMotor motor, const TTabelaEsquema &tabela, bool atual)
{
    QStringList defs;
    const QStringList chave = tabela.chave();
    for (const TColunaEsquema &c : tabela.Colunas) {
        if (c.Anexada && !atual)
            continue;
        QString d = c.nome() + ' '
            + (atual ? TipoSQL(motor, c.Tipo, c.Tamanho) : TipoSQL(motor, c.TipoCriacao, c.TamanhoCriacao));
        // a key is never NULL (Firebird demands it; SQLite would accept it)
        if (chave.contains(c.nome()))
            d += QStringLiteral(" NOT NULL");
        defs << d;
    }
    defs << QStringLiteral("PRIMARY KEY (") + chave.join(QStringLiteral(", ")) + ')';
    return QStringLiteral(" CREATE TABLE ") + tabela.nome() + QStringLiteral(" (") + defs.join(QStringLiteral(", "))
        + QStringLiteral(") ");
}

QString ComandoCriaTabela(TMotor motor, const TTabelaEsquema &tabela)
{
    return cria(motor, tabela, false);
}

QString ComandoCriaTabelaAtual(TMotor motor, const TTabelaEsquema &tabela)
{
    return cria(motor, tabela, true);
}

QStringList ComandosCriaIndices(const TTabelaEsquema &tabela)
{
    QStringList r;
    for (const TIndiceEsquema &i : tabela.Indices) {
        QStringList cols;
        for (const char *c : i.Colunas)
            cols << QString::fromUtf8(c);
        r << QStringLiteral(" CREATE INDEX %1 ON %2 (%3) ")
                 .arg(QString::fromUtf8(i.Nome), tabela.nome(), cols.join(QStringLiteral(", ")));
    }
    return r;
}

QString AjustaTamanho(const QString &tabela, const QString &coluna, const QString &texto)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna);
    if (!c || c->Tipo != TTipoColuna::Alpha || c->Tamanho <= 0 || texto.size() <= c->Tamanho)
        return texto;
    return texto.left(c->Tamanho);
}
