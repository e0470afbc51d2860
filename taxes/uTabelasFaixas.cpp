#include "taxes/uTabelasFaixas.h"

#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/uConfereFaixas.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include <QRegularExpression>
#include <cmath>
#include <QVariant>

namespace {

// Columns of a band in the order of TFaixaTabela's values and of the
// per-table values.
struct TColunasFaixas
{
    const char *Tabela;
    const char *Valor;
    const char *Deducao;  // "" when the table has none
    const char *Tabela1;  // ""
    const char *Tabela2;  // ""
};

const TColunasFaixas &colunas(TTipoTabelaFaixas tipo)
{
    static const TColunasFaixas ir = {"IR_Faixas", "Aliquota", "Vr_Deducao", "Vr_Dependente", "Vr_Deducao_Simples"};
    static const TColunasFaixas inss = {"INSS_Faixas", "Aliquota", "", "Aliq_Patronal", "Salario_Minimo"};
    static const TColunasFaixas sf = {"SF_Faixas", "Vr_Salario_Familia", "", "", ""};
    switch (tipo) {
    case TTipoTabelaFaixas::IRRF:
        return ir;
    case TTipoTabelaFaixas::INSS:
        return inss;
    default:
        return sf;
    }
}

double numero(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

double centavos(double valor, const QString &item)
{
    ExigeFinito(valor, item);
    return Arredonda(valor, 2);
}

} // namespace

QString TabelaFaixas(TTipoTabelaFaixas tipo)
{
    return QString::fromLatin1(colunas(tipo).Tabela);
}

std::optional<TTabelaFaixas> RecuperaTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &referencia)
{
    if (!referencia.isValid())
        return std::nullopt;
    const TColunasFaixas &c = colunas(tipo);
    const QString tabela = TabelaFaixas(tipo);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select max(Data) from ") + tabela + QStringLiteral("   where Data <= ? "),
                             {referencia});
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    TTabelaFaixas t;
    t.Data = DataDeValor(q.value(0));
    if (!t.Data.isValid())
        return std::nullopt;
    QString campos = QStringLiteral("Faixa, Vr_Inicial, Vr_Final, ") + QLatin1String(c.Valor);
    for (const char *extra : {c.Deducao, c.Tabela1, c.Tabela2})
        campos += QStringLiteral(", ") + (*extra ? QString::fromLatin1(extra) : QStringLiteral("0"));
    TConsultaBanco f = dm.Executa(QStringLiteral(" select ") + campos + QStringLiteral(" from ") + tabela
                                 + QStringLiteral("   where Data = ?   order by Faixa "),
                             {t.Data});
    bool primeira = true;
    while (f.next()) {
        const int k = f.value(0).toInt();
        if (primeira) {
            t.ValorTabela1 = numero(f.value(5));
            t.ValorTabela2 = numero(f.value(6));
            primeira = false;
        }
        if (k < 1 || k > 4)
            continue;
        TFaixaTabela &b = t.Faixas[size_t(k - 1)];
        b.Armazenada = true;
        b.Inicial = numero(f.value(1));
        b.Final = numero(f.value(2));
        b.Valor = numero(f.value(3));
        b.Deducao = numero(f.value(4));
    }
    return t;
}

std::optional<double> LeValorFaixa(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression brasileiro(QStringLiteral("^[+-]?(?:[0-9]+|[0-9]{1,3}(?:\\.[0-9]{3})+)(?:,[0-9]+)?$"));
    static const QRegularExpression ponto(QStringLiteral("^[+-]?[0-9]+\\.[0-9]{1,2}$"));
    QString numero;
    if (brasileiro.match(t).hasMatch())
        numero = QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (ponto.match(t).hasMatch())
        numero = t;
    else
        return std::nullopt;
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<TFalhaTabelaFaixas> ConfereTabelaFaixas(TTipoTabelaFaixas tipo, const TTabelaFaixas &tabela)
{
    const bool aliquota = tipo != TTipoTabelaFaixas::SalarioFamilia;
    std::vector<TFaixaConferida> sequencia;
    for (int k = 1; k <= 4; ++k) {
        const TFaixaTabela &b = tabela.Faixas[size_t(k - 1)];
        if (Arredonda(b.Valor, 2) == 0)
            continue;
        if (aliquota && !PercentualValido(b.Valor))
            return TFalhaTabelaFaixas{QStringLiteral("Faixa %1: a alíquota (%2) deve estar entre 0 e 100%.")
                                          .arg(k)
                                          .arg(FormataN(b.Valor, 0, 2)),
                                      k, TFalhaTabelaFaixas::Valor};
        if (!aliquota && b.Valor < 0)
            return TFalhaTabelaFaixas{QStringLiteral("Faixa %1: o valor do salário-família (%2) não pode ser "
                                                     "negativo.")
                                          .arg(k)
                                          .arg(FormataN(b.Valor, 0, 2)),
                                      k, TFalhaTabelaFaixas::Valor};
        sequencia.push_back({k, b.Inicial, b.Final});
    }
    if (tipo == TTipoTabelaFaixas::INSS && !PercentualValido(tabela.ValorTabela1))
        return TFalhaTabelaFaixas{QStringLiteral("A alíquota do empregador (%1) deve estar entre 0 e 100%.")
                                      .arg(FormataN(tabela.ValorTabela1, 0, 2)),
                                  0, TFalhaTabelaFaixas::Tabela1};
    const TFalhaSequenciaFaixas f = ConfereSequenciaFaixas(sequencia);
    if (f.Motivo.isEmpty())
        return std::nullopt;
    return TFalhaTabelaFaixas{f.Motivo, f.Faixa, f.NoInicio ? TFalhaTabelaFaixas::Inicial : TFalhaTabelaFaixas::Final};
}

bool ExisteTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data)
{
    return data.isValid()
        && dm.ComandoSelectDbl(QStringLiteral(" select count(*) from ") + TabelaFaixas(tipo)
                                   + QStringLiteral("   where Data = ? "),
                               {data})
        > 0;
}

void GravaTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const TTabelaFaixas &tabela)
{
    if (!tabela.Data.isValid())
        throw EKelvaran(QStringLiteral("Referência (mês ou ano) inválida!"));
    if (const auto falha = ConfereTabelaFaixas(tipo, tabela))
        throw EKelvaran(falha->Mensagem);
    const QDate d(tabela.Data.year(), tabela.Data.month(), 1);
    const TColunasFaixas &c = colunas(tipo);
    const QString nome = TabelaFaixas(tipo);

    QStringList cols = {QStringLiteral("Data"), QStringLiteral("Faixa"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                        QStringLiteral("Vr_Inicial"), QStringLiteral("Vr_Final"), QString::fromLatin1(c.Valor)};
    for (const char *extra : {c.Deducao, c.Tabela1, c.Tabela2})
        if (*extra)
            cols << QString::fromLatin1(extra);
    const QString insere = QStringLiteral(" insert into ") + nome + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
        + QStringLiteral(") values (") + QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ");

    // every value is checked before anything is written
    QList<QVariantList> linhas;
    const double t1 = centavos(tabela.ValorTabela1, QStringLiteral("valor da tabela"));
    const double t2 = centavos(tabela.ValorTabela2, QStringLiteral("valor da tabela"));
    for (int k = 1; k <= 4; ++k) {
        const TFaixaTabela &b = tabela.Faixas[size_t(k - 1)];
        const double valor = centavos(b.Valor, QStringLiteral("faixa %1").arg(k));
        if (valor == 0)
            continue;
        QVariantList v = {d, k, d.year(), d.month(), centavos(b.Inicial, QStringLiteral("faixa %1").arg(k)),
                          centavos(b.Final, QStringLiteral("faixa %1").arg(k)), valor};
        if (*c.Deducao)
            v << centavos(b.Deducao, QStringLiteral("faixa %1").arg(k));
        if (*c.Tabela1)
            v << t1;
        if (*c.Tabela2)
            v << t2;
        linhas << v;
    }
    try {
        dm.EmTransacao([&] {
            dm.Executa(QStringLiteral(" delete from ") + nome + QStringLiteral("   where Data = ? "), {d});
            for (const QVariantList &v : linhas)
                dm.Executa(insere, v);
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao gravar dados!"));
    }
}

int ExcluiTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data)
{
    if (!data.isValid())
        return 0;
    int n = 0;
    dm.EmTransacao([&] {
        n = dm.Executa(QStringLiteral(" delete from ") + TabelaFaixas(tipo) + QStringLiteral("   where Data = ? "), {data})
                .numRowsAffected();
    });
    return n;
}

namespace {

// The columns of a table's rows an editor reads and writes, by the names of
// its boxes.
QStringList colunasLidas(const TColunasFaixas &c)
{
    QStringList r = {QStringLiteral("Data"), QStringLiteral("Faixa"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                     QStringLiteral("Vr_Inicial"), QStringLiteral("Vr_Final"), QString::fromLatin1(c.Valor)};
    for (const char *extra : {c.Deducao, c.Tabela1, c.Tabela2})
        if (*extra)
            r << QString::fromLatin1(extra);
    return r;
}

} // namespace

TTabelaFaixasLida::TTabelaFaixasLida(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data)
    : prvDm(dm), prvTipo(tipo), prvData(data.isValid() ? QDate(data.year(), data.month(), 1) : QDate())
{
    const TColunasFaixas &c = colunas(tipo);
    const QString nome = TabelaFaixas(tipo);
    prvLinhas = std::make_unique<TEditBuffer>(
        &dm, QStringLiteral("FaixasLidas"), nome,
        QStringLiteral("select ") + colunasLidas(c).join(QStringLiteral(", ")) + QStringLiteral(" from ") + nome,
        QStringList{QStringLiteral("Data"), QStringLiteral("Faixa")});
    // (what a refused save names: the band, the box)
    const bool sf = tipo == TTipoTabelaFaixas::SalarioFamilia, ir = tipo == TTipoTabelaFaixas::IRRF;
    prvLinhas->DefineNomeLinha(QStringLiteral("Faixa"), QStringLiteral("Faixa %1"));
    const std::pair<const char *, QString> rotulos[] = {
        {"Vr_Inicial", QStringLiteral("Valor Inicial")},
        {"Vr_Final", QStringLiteral("Valor Final")},
        {c.Valor, sf ? QStringLiteral("Valor Salário-Família") : QStringLiteral("Alíquota (%)")},
        {c.Deducao, QStringLiteral("A deduzir")},
        {c.Tabela1, ir ? QStringLiteral("Abatimento por dependente") : QStringLiteral("Alíq. Empregador (%)")},
        {c.Tabela2, ir ? QStringLiteral("Dedução Simplificada") : QStringLiteral("Salário Mínimo Nacional")},
    };
    prvLinhas->AbreFiltro(QStringLiteral("Data = ?"), {prvData}, QStringLiteral("Faixa"));
    for (const auto &[coluna, rotulo] : rotulos)
        if (*coluna)
            prvLinhas->SetDisplayLabel(QString::fromLatin1(coluna), rotulo);
}

TTabelaFaixasLida::~TTabelaFaixasLida() = default;

TTabelaFaixas TTabelaFaixasLida::Tabela() const
{
    const TColunasFaixas &c = colunas(prvTipo);
    TTabelaFaixas t;
    t.Data = prvData;
    TEditBuffer &l = *prvLinhas;
    for (int i = 0; i < l.RecordCount(); ++i) {
        l.SetRecNo(i);
        if (i == 0) {
            t.ValorTabela1 = *c.Tabela1 ? l.AsFloat(QString::fromLatin1(c.Tabela1)) : 0.0;
            t.ValorTabela2 = *c.Tabela2 ? l.AsFloat(QString::fromLatin1(c.Tabela2)) : 0.0;
        }
        const int k = l.AsInteger(QStringLiteral("Faixa"));
        if (k < 1 || k > 4)
            continue;
        TFaixaTabela &b = t.Faixas[size_t(k - 1)];
        b.Armazenada = true;
        b.Inicial = l.AsFloat(QStringLiteral("Vr_Inicial"));
        b.Final = l.AsFloat(QStringLiteral("Vr_Final"));
        b.Valor = l.AsFloat(QString::fromLatin1(c.Valor));
        b.Deducao = *c.Deducao ? l.AsFloat(QString::fromLatin1(c.Deducao)) : 0.0;
    }
    return t;
}

void TTabelaFaixasLida::Grava(const TTabelaFaixas &tabela)
{
    if (const auto falha = ConfereTabelaFaixas(prvTipo, tabela))
        throw EKelvaran(falha->Mensagem);
    const TColunasFaixas &c = colunas(prvTipo);
    const double t1 = centavos(tabela.ValorTabela1, QStringLiteral("valor da tabela"));
    const double t2 = centavos(tabela.ValorTabela2, QStringLiteral("valor da tabela"));
    TEditBuffer &l = *prvLinhas;
    for (int k = 1; k <= 4; ++k) {
        const TFaixaTabela &b = tabela.Faixas[size_t(k - 1)];
        const QString item = QStringLiteral("faixa %1").arg(k);
        const double valor = centavos(b.Valor, item);
        const bool lida = l.Locate(QStringLiteral("Faixa"), k);
        if (valor == 0) {
            if (lida)
                l.Delete();
            continue;
        }
        if (lida) {
            l.Edit();
        } else {
            l.Append();
            l.SetFieldValue(QStringLiteral("Data"), prvData);
            l.SetFieldValue(QStringLiteral("Faixa"), k);
            l.SetFieldValue(QStringLiteral("Ano"), prvData.year());
            l.SetFieldValue(QStringLiteral("Mes"), prvData.month());
        }
        // (a value set as it was read is no change, and is not written)
        l.SetFieldValue(QStringLiteral("Vr_Inicial"), centavos(b.Inicial, item));
        l.SetFieldValue(QStringLiteral("Vr_Final"), centavos(b.Final, item));
        l.SetFieldValue(QString::fromLatin1(c.Valor), valor);
        if (*c.Deducao)
            l.SetFieldValue(QString::fromLatin1(c.Deducao), centavos(b.Deducao, item));
        if (*c.Tabela1)
            l.SetFieldValue(QString::fromLatin1(c.Tabela1), t1);
        if (*c.Tabela2)
            l.SetFieldValue(QString::fromLatin1(c.Tabela2), t2);
        l.Post();
    }
    try {
        l.ApplyUpdates();
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            throw;
        // a band another screen or workstation stored since the table was read
        if (e.Tipo() == EBancoDados::TTipo::Duplicado)
            throw e.ComMensagem(QStringLiteral("Uma faixa desta tabela foi incluída em outra tela ou estação depois "
                                               "de aberta: nada foi gravado. Recupere a tabela e altere-a de novo."));
        RelancaComo(QStringLiteral("Erro ao gravar dados!"));
    }
}

int TTabelaFaixasLida::Exclui()
{
    TEditBuffer &l = *prvLinhas;
    const int lidas = l.RecordCount();
    // a band stored since the table was read would be left alone, a table
    // cut in part: the deletion is refused instead, naming it
    l.AoAplicar = [this] {
        TConsultaBanco q = prvDm.Executa(QStringLiteral("select Faixa from ") + TabelaFaixas(prvTipo)
                                             + QStringLiteral(" where Data = ? order by Faixa"),
                                         {prvData});
        QStringList novas;
        while (q.next())
            novas << QStringLiteral("Faixa ") + TextoDeValor(q.value(0));
        if (!novas.isEmpty())
            throw EBancoDados(EBancoDados::TTipo::Alterado, QString(), QString(), QString(),
                              QStringLiteral("A tabela foi alterada em outra tela ou estação depois de aberta: ")
                                  + novas.join(QStringLiteral(", "))
                                  + QStringLiteral(" incluída. Nada foi excluído. A tabela mostra agora o que está "
                                                   "gravado."));
    };
    try {
        l.ExcluiLidas();
    } catch (const EBancoDados &e) {
        l.AoAplicar = nullptr;
        if (e.Tipo() != EBancoDados::TTipo::Alterado)
            RelancaComo(QStringLiteral("Erro ao excluir a tabela!"));
        // (a band added since: the table read again as it is now)
        l.AbreFiltro(QStringLiteral("Data = ?"), {prvData}, QStringLiteral("Faixa"));
        throw;
    }
    l.AoAplicar = nullptr;
    return lidas;
}
