#pragma once
// Tables in the layouts older releases wrote: built from the current layout
// of the column registry, keeping the columns that came first, with the old
// names, types and widths of the columns the upgrade renames, retypes and
// widens. Each table receives two rows holding a value in every column.
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace kvtest {

struct TColunaAntiga
{
    QString Nome;      // name in the old layout
    TTipoColuna Tipo;  // old type
    int Tamanho;       // old width of a text column
    QString NomeAtual; // name in the current layout ("" = a column it no longer has)
};

struct TLayoutAntigo
{
    QString Tabela;
    QList<TColunaAntiga> Colunas;
    QStringList Chave;
};

struct TTroca
{
    const char *Atual;
    const char *Antigo;
    TTipoColuna Tipo;
    int Tamanho;
};

// The first `prefixo` columns of the current layout in their creation types,
// with the given columns in their old form.
inline TLayoutAntigo layoutAntigo(const QString &tabela, int prefixo, std::initializer_list<TTroca> trocas = {})
{
    const TTabelaEsquema &e = *TabelaEsquema(tabela);
    TLayoutAntigo r{e.nome(), {}, e.chave()};
    for (int i = 0; i < prefixo && i < int(e.Colunas.size()); ++i) {
        const TColunaEsquema &c = e.Colunas[size_t(i)];
        TColunaAntiga a{c.nome(), c.TipoCriacao, c.TamanhoCriacao, c.nome()};
        for (const TTroca &t : trocas)
            if (c.nome() == QLatin1String(t.Atual))
                a = TColunaAntiga{QString::fromLatin1(t.Antigo), t.Tipo, t.Tamanho, c.nome()};
        r.Colunas << a;
    }
    return r;
}

// The oldest layout of every table the upgrade touches.
inline QList<TLayoutAntigo> layoutsMaisAntigos()
{
    using T = TTipoColuna;
    return {
        layoutAntigo("Empregdr", 12, {{"Est_Civil", "Est_Civil", T::Alpha, 10}, {"Bairro", "Bairro", T::Alpha, 30},
                                      {"Cidade", "Cidade", T::Alpha, 30}}),
        layoutAntigo("Empregad", 18, {{"Est_Civil", "Est_Civil", T::Alpha, 10}, {"Bairro", "Bairro", T::Alpha, 30},
                                      {"Cidade", "Cidade", T::Alpha, 30}}),
        layoutAntigo("Rescisao", 18, {{"Motivo", "Motivo", T::Alpha, 60}}),
        layoutAntigo("Pagm_Sal", 16),
        layoutAntigo("Pagm_Fer", 16, {{"Repouso", "Abono", T::Money, 0}}),
        layoutAntigo("Reg_Falt", 3),
        layoutAntigo("Val_Tran", 3),
        layoutAntigo("Pg_13Sal", 11),
        layoutAntigo("Pagm_GPS", 11, {{"Multa", "Multa", T::Long, 0}}),
        layoutAntigo("Reg_Finc", 6, {{"Descricao", "Descricao", T::Alpha, 40}}),
        layoutAntigo("Ponto", 25),
        layoutAntigo("Lic_Mat", 8),
        layoutAntigo("Hora_Extra", 17),
        layoutAntigo("Ad_Noturno", 12),
        layoutAntigo("Ferias", 40),
        layoutAntigo("IR_Faixas", 9),
        layoutAntigo("Simples", 19),
    };
}

// The value row `linha` holds in column `coluna` (distinct per row and column).
inline QVariant valorTeste(const TColunaAntiga &c, int coluna, int linha)
{
    switch (c.Tipo) {
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        return linha * 100 + coluna;
    case TTipoColuna::Number:
    case TTipoColuna::Money:
        return linha * 1000 + coluna + 0.25;
    case TTipoColuna::Date:
        return QDate(2020, 1, 1).addDays(linha * 100 + coluna);
    case TTipoColuna::Alpha:
        return c.Tamanho <= 2 ? QString::number(linha) : QStringLiteral("ç%1-%2").arg(linha).arg(coluna).left(c.Tamanho);
    }
    return QVariant();
}

// Creates the table in its old layout (no other table of that name may
// exist) with two rows.
inline void criaLayout(TfdmKelvaran &dm, const TLayoutAntigo &l)
{
    QStringList defs, nomes, marcas;
    for (const TColunaAntiga &c : l.Colunas) {
        QString d = c.Nome + ' ' + TipoSQL(dm.Motor(), c.Tipo, c.Tamanho);
        if (l.Chave.contains(c.NomeAtual))
            d += QStringLiteral(" NOT NULL");
        defs << d;
        nomes << c.Nome;
        marcas << QStringLiteral("?");
    }
    defs << QStringLiteral("PRIMARY KEY (") + l.Chave.join(QStringLiteral(", ")) + ')';
    dm.ComandoExec(QStringLiteral("CREATE TABLE ") + l.Tabela + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + ')');
    for (int linha = 1; linha <= 2; ++linha) {
        QVariantList valores;
        for (int i = 0; i < l.Colunas.size(); ++i)
            valores << valorTeste(l.Colunas[i], i, linha);
        dm.ComandoExec(QStringLiteral("INSERT INTO ") + l.Tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + ')',
                       valores);
    }
}

// Whether a value read back equals the one written, as the column's type
// compares (an integer retyped to a number keeps its value).
inline bool mesmoValor(const TColunaAntiga &c, const QVariant &escrito, const QVariant &lido)
{
    switch (c.Tipo) {
    case TTipoColuna::Alpha:
        return lido.toString() == escrito.toString();
    case TTipoColuna::Date:
        return DataDeValor(lido) == escrito.toDate();
    default:
        return !lido.isNull() && NumeroDeValor(lido) == escrito.toDouble();
    }
}

} // namespace kvtest
