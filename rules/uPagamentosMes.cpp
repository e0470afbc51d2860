#include "rules/uPagamentosMes.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasRecolhimento.h"

#include <QSqlRecord>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

using P = TParcelaContracheque;

// How a termination column counts: its kind, and whether it belongs to the
// 13th salary's part (taxed on its own) and whether it is taxable income of
// the month. The receipt taxes the pay of the month and its overtime, night
// premium, hours bank and movements (the termination run's income tax); the
// notice, the vacations and the indemnities are not taxable.
struct TColuna
{
    const char *Nome;
    P Parcela;
    bool Decimo;
    bool Tributavel;
};

const TColuna COLUNAS[] = {
    // the 13th salary
    {"Vlr_13Sal", P::Salario, true, false},
    {"Vlr_13SalInd", P::Salario, true, false},
    {"HE_Diurna_Decimo", P::HorasExtras, true, false},
    {"DSR_HE_Diurna_Decimo", P::HorasExtras, true, false},
    {"HE_Noturna_Decimo", P::HorasExtras, true, false},
    {"DSR_HE_Noturna_Decimo", P::HorasExtras, true, false},
    {"Vr_Ad_Noturno_Decimo", P::AdNoturno, true, false},
    {"DSR_Ad_Noturno_Decimo", P::AdNoturno, true, false},
    {"INSS_Emp_13Sal", P::INSS, true, false},
    {"IR_13Sal", P::IRRF, true, false},
    {"Vlr_Ad_13Sal", P::AdiantamentoDecimo, true, false},
    // the month's pay
    {"Vr_Salario_Ant", P::Salario, false, true},
    {"Vlr_Salario", P::Salario, false, true},
    {"HE_Diurna_Rescisao", P::HorasExtras, false, true},
    {"DSR_HE_Diurna_Rescisao", P::HorasExtras, false, true},
    {"HE_Noturna_Rescisao", P::HorasExtras, false, true},
    {"DSR_HE_Noturna_Rescisao", P::HorasExtras, false, true},
    {"Vr_Ad_Noturno_Resc", P::AdNoturno, false, true},
    {"DSR_Ad_Noturno_Resc", P::AdNoturno, false, true},
    {"Bco_Horas_Horas", P::HorasExtras, false, true},
    {"Bco_Horas_DSR_Horas", P::HorasExtras, false, true},
    {"Vlr_Fin_Cred", P::Bonificacao, false, true},
    {"Vr_Salario_Familia", P::SalarioFamilia, false, false},
    // notice, vacations and indemnities
    {"Vlr_Aviso", P::Isento, false, false},
    {"HE_Diurna_Aviso", P::Isento, false, false},
    {"DSR_HE_Diurna_Aviso", P::Isento, false, false},
    {"HE_Noturna_Aviso", P::Isento, false, false},
    {"DSR_HE_Noturna_Aviso", P::Isento, false, false},
    {"Vr_Ad_Noturno_Aviso", P::Isento, false, false},
    {"DSR_Ad_Noturno_Aviso", P::Isento, false, false},
    {"Vlr_Fer_Ven", P::Isento, false, false},
    {"Vlr_Ad_Fer_Ven", P::Isento, false, false},
    {"HE_Diurna_Ferias", P::Isento, false, false},
    {"DSR_HE_Diurna_Ferias", P::Isento, false, false},
    {"HE_Noturna_Ferias", P::Isento, false, false},
    {"DSR_HE_Noturna_Ferias", P::Isento, false, false},
    {"Vr_Ad_Noturno_Ferias", P::Isento, false, false},
    {"DSR_Ad_Noturno_Ferias", P::Isento, false, false},
    {"Vlr_Fer_Pro", P::Isento, false, false},
    {"Vlr_Ad_Fer_Pro", P::Isento, false, false},
    {"HE_Diurna_Ferias_Pro", P::Isento, false, false},
    {"DSR_HE_Diurna_Ferias_Pro", P::Isento, false, false},
    {"HE_Noturna_Ferias_Pro", P::Isento, false, false},
    {"DSR_HE_Noturna_Ferias_Pro", P::Isento, false, false},
    {"Vr_Ad_Noturno_Fer_Pro", P::Isento, false, false},
    {"DSR_Ad_Noturno_Fer_Pro", P::Isento, false, false},
    {"Vr_Ferias_Pro_Ind", P::Isento, false, false},
    {"Vr_Ad_Ferias_Pro_Ind", P::Isento, false, false},
    {"Vr_Dobra_Ferias", P::Isento, false, false},
    {"Vr_Terco_Dobra_Ferias", P::Isento, false, false},
    {"Cred_Indeniz", P::Isento, false, false},
    {"Vr_Quebra_Estabilidade", P::Isento, false, false},
    // the month's deductions
    {"INSS_Emp_Inden", P::INSS, false, false},
    {"Imposto_Renda", P::IRRF, false, false},
    {"IR_Ferias", P::IRRF, false, false},
    {"Vr_Faltas", P::Faltas, false, false},
    {"Vlr_Pg_Aviso", P::Desconto, false, false},
    {"Vlr_Fin_Deb", P::Desconto, false, false},
    {"Vr_Ferias_Antecipadas", P::Desconto, false, false},
    {"Deb_Indeniz", P::Desconto, false, false},
    {"Adiantamento_Salarial", P::Desconto, false, false},
    {"Vr_Vale_Transporte", P::Desconto, false, false},
};

bool Debito(P parcela)
{
    switch (parcela) {
    case P::INSS:
    case P::IRRF:
    case P::Faltas:
    case P::Desconto:
    case P::AdiantamentoDecimo:
        return true;
    default:
        return false;
    }
}

// An amount into the payment's field of its kind (a credit or a debit as
// its kind says); the taxable income follows the credits marked so and the
// absences.
void Soma(TPagamento &p, P parcela, double valor, bool tributavel)
{
    switch (parcela) {
    case P::Salario:
        p.Salario += valor;
        break;
    case P::Bonificacao:
        p.Bonificacoes += valor;
        break;
    case P::HorasExtras:
        p.HorasExtras += valor;
        break;
    case P::AdNoturno:
        p.AdNoturno += valor;
        break;
    case P::SalarioFamilia:
        p.SalarioFamilia += valor;
        break;
    case P::ReposicaoINSS:
        p.ReposicaoINSS += valor;
        break;
    case P::Isento:
        p.Isentos += valor;
        break;
    case P::INSS:
        p.INSS += valor;
        break;
    case P::IRRF:
        p.IRRF += valor;
        break;
    case P::Faltas:
        p.Faltas += valor;
        p.Tributavel -= valor;
        return;
    case P::Desconto:
        p.Descontos += valor;
        break;
    case P::AdiantamentoDecimo:
        p.AdiantamentoDecimo += valor;
        break;
    case P::Adiantamento:
        return;
    case P::ProvisaoINSS:
        // given back on the payslip that withholds the month's INSS whole
        p.INSS -= valor;
        return;
    }
    if (tributavel && !Debito(parcela))
        p.Tributavel += valor;
}

// The amounts of the payment rounded back to cents after the sums.
void Arredonda2(TPagamento &p)
{
    for (double *v : {&p.Salario, &p.Bonificacoes, &p.HorasExtras, &p.AdNoturno, &p.SalarioFamilia,
                      &p.ReposicaoINSS, &p.Isentos, &p.INSS, &p.IRRF, &p.Faltas, &p.Descontos,
                      &p.AdiantamentoDecimo, &p.Tributavel})
        *v = ValorImpresso(*v);
}

// A 13th salary's payment counts what it paid: the first instalment its
// payslip (or the termination's receipt) takes back was counted when it was
// paid, so it comes off the 13th salary the payment credits instead of
// standing as a debit (the year's 13th salary counted once); what the 13th
// salary does not cover stays a debit.
void DescontaAdiantamento(TPagamento &p)
{
    const double descontado = std::min(p.AdiantamentoDecimo, std::max(0.0, p.Salario));
    p.Salario = ValorImpresso(p.Salario - descontado);
    p.AdiantamentoDecimo = ValorImpresso(p.AdiantamentoDecimo - descontado);
}

bool Vazio(const TPagamento &p)
{
    return p.Creditos() == 0 && p.Debitos() == 0;
}

} // namespace

double TPagamento::Creditos() const
{
    return ValorImpresso(Salario + Bonificacoes + HorasExtras + AdNoturno + SalarioFamilia + ReposicaoINSS +
                         Isentos);
}

double TPagamento::Debitos() const
{
    return ValorImpresso(INSS + IRRF + Faltas + Descontos + AdiantamentoDecimo);
}

double TPagamento::Liquido() const
{
    return ValorImpresso(Creditos() - Debitos());
}

QString TPagamento::Sigla() const
{
    switch (Origem) {
    case TOrigemPagamento::Salario:
        return QStringLiteral("Sal");
    case TOrigemPagamento::Ferias:
        return QStringLiteral("Fér");
    case TOrigemPagamento::Decimo:
        return QStringLiteral("13º");
    case TOrigemPagamento::Rescisao:
        return QStringLiteral("Res");
    }
    return QString();
}

TPagamento PagamentoDoContracheque(const TContrachequeMontado &c, TOrigemPagamento origem, int ano, int mes)
{
    TPagamento p;
    p.Origem = origem;
    p.Ano = ano;
    p.Mes = mes;
    p.Data = c.DtPagamento;
    // the 13th salary is no taxable income of the month
    const bool mensal = origem != TOrigemPagamento::Decimo;
    for (const TLinhaContracheque &l : c.Linhas)
        Soma(p, l.Parcela, ValorImpresso(l.Credito != 0 ? l.Credito : l.Debito), mensal && l.Tributavel);
    Arredonda2(p);
    return p;
}

const QStringList &ColunasCreditoRescisao()
{
    static const QStringList colunas = [] {
        QStringList c;
        for (const TColuna &k : COLUNAS)
            if (!Debito(k.Parcela))
                c << QLatin1String(k.Nome);
        return c;
    }();
    return colunas;
}

const QStringList &ColunasDebitoRescisao()
{
    static const QStringList colunas = [] {
        QStringList c;
        for (const TColuna &k : COLUNAS)
            if (Debito(k.Parcela))
                c << QLatin1String(k.Nome);
        return c;
    }();
    return colunas;
}

TAcertoRescisao AcertoRescisao(TfdmKelvaran &dm, int matricula, const QDate &rescisao, double creditos,
                               double debitos)
{
    TAcertoRescisao a;
    if (rescisao.isValid()) {
        const QString m = QString::number(matricula);
        const QString ano = QString::number(rescisao.year()), mes = QString::number(rescisao.month());
        const QString ferias = RecuperaFeriasMes(dm, m, ano, mes);
        if (TextoFloat(PegaCampo(ferias, 5, QLatin1Char(';'))) >= 1) {
            a.Ferias = TextoFloat(PegaCampo(ferias, 1, QLatin1Char(';')));
            a.Adicional = TextoFloat(PegaCampo(ferias, 2, QLatin1Char(';')));
            a.Provisao = RecuperaINSSFerias(dm, m, ano, mes, QStringLiteral("Empregado"));
        }
    }
    // every amount as it is printed: the totals are the sums of the printed
    // lines and the net their difference
    a.Ferias = ValorImpresso(a.Ferias);
    a.Adicional = ValorImpresso(a.Adicional);
    a.Provisao = ValorImpresso(a.Provisao);
    a.Reposicao = ValorImpresso(a.Ferias + a.Adicional);
    a.Creditos = SomaImpressa({creditos, a.Ferias, a.Adicional, a.Provisao});
    a.Debitos = SomaImpressa({debitos, a.Reposicao});
    if (a.Debitos > a.Creditos) {
        a.Ajuste = ValorImpresso(a.Debitos - a.Creditos);
        a.Creditos = a.Debitos;
    }
    a.Liquido = ValorImpresso(a.Creditos - a.Debitos);
    return a;
}

QString CondicaoFeriasPagasNoMes()
{
    return QStringLiteral(" ((Dt_Pagamento >= ? and Dt_Pagamento <= ?) "
                          "  or (Dt_Pagamento is null and Ano = ? and Mes = ?)) ");
}

QVariantList ValoresFeriasPagasNoMes(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    return {primeiro, UltimoDiaMes(primeiro), ano, mes};
}

QList<TPagamento> PagamentosMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    QList<TPagamento> r;
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid())
        return r;
    const QString m = QString::number(matricula), a = QString::number(ano), n = QString::number(mes);

    // the salary of the month, and apart the differences of the 13th
    // salary its payslip pays in December, which are 13th salary
    if (dm.ComandoSelectDbl(QStringLiteral("select count(*) from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ?"),
                            {matricula, ano, mes}) > 0) {
        TContrachequeMontado salario = MontaContrachequeSalario(dm, m, a, n);
        TContrachequeMontado decimo = salario;
        decimo.Linhas.clear();
        std::vector<TLinhaContracheque> linhas;
        for (const TLinhaContracheque &l : salario.Linhas)
            (l.Decimo ? decimo.Linhas : linhas).push_back(l);
        salario.Linhas = std::move(linhas);
        r << PagamentoDoContracheque(salario, TOrigemPagamento::Salario, ano, mes);
        if (!decimo.Linhas.empty())
            r << PagamentoDoContracheque(decimo, TOrigemPagamento::Decimo, ano, mes);
    }

    // the vacations paid in it
    {
        QVariantList valores{matricula};
        valores << ValoresFeriasPagasNoMes(ano, mes);
        TConsultaBanco q = dm.Executa(QStringLiteral("select Ano, Mes, Fracao from Ferias where Matricula = ? and") +
                                          CondicaoFeriasPagasNoMes() +
                                          QStringLiteral(" order by Dt_Pagamento, Dt_Ini_Ferias"),
                                      valores);
        QList<QStringList> ferias;
        while (q.next())
            ferias << QStringList{TextoDeValor(q.value(0)), TextoDeValor(q.value(1)), TextoDeValor(q.value(2))};
        q.finish();
        for (const QStringList &f : ferias) {
            TPagamento p = PagamentoDoContracheque(MontaContrachequeFerias(dm, m, f[0], f[1], f[2]),
                                                   TOrigemPagamento::Ferias, ano, mes);
            if (!Vazio(p))
                r << p;
        }
    }

    // the 13th salary's instalments paid in it
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Mes_Parcela_1, Mes_Parcela_2, Vlr_Parcela_1, Vlr_Parcela_2 "
                                                     "from Pg_13Sal where Matricula = ? and Ano = ?"),
                                      {matricula, ano});
        // an instalment stored without its month was paid in December
        auto mesDe = [](const QVariant &v) {
            const int m = v.toInt();
            return m >= 1 && m <= 12 ? m : 12;
        };
        int parcelas[2] = {0, 0};
        if (q.next()) {
            if (mesDe(q.value(0)) == mes && NumeroDeValor(q.value(2)) != 0)
                parcelas[0] = 1;
            if (mesDe(q.value(1)) == mes && NumeroDeValor(q.value(3)) != 0)
                parcelas[1] = 2;
        }
        q.finish();
        for (const int parcela : parcelas)
            if (parcela) {
                TPagamento p = PagamentoDoContracheque(MontaContrachequeDecimo(dm, m, a, n, parcela),
                                                       TOrigemPagamento::Decimo, ano, mes);
                DescontaAdiantamento(p);
                if (!Vazio(p))
                    r << p;
            }
    }

    // the termination dated in it: the 13th salary, and the rest with what
    // the receipt adds
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from Rescisao where Matricula = ? and Dt_Rescisao >= ? "
                                                     "and Dt_Rescisao <= ?"),
                                      {matricula, primeiro, UltimoDiaMes(primeiro)});
        QList<QSqlRecord> rescisoes;
        while (q.next())
            rescisoes << q.record();
        q.finish();
        for (const QSqlRecord &rec : rescisoes) {
            const QDate data = DataDeValor(rec.value(QStringLiteral("Dt_Rescisao")));
            TPagamento decimo, resto;
            decimo.Origem = TOrigemPagamento::Decimo;
            resto.Origem = TOrigemPagamento::Rescisao;
            for (TPagamento *p : {&decimo, &resto}) {
                p->Ano = ano;
                p->Mes = mes;
            }
            double creditos = 0, debitos = 0;
            for (const TColuna &k : COLUNAS) {
                const double v = ValorImpresso(NumeroDeValor(rec.value(QLatin1String(k.Nome))));
                (Debito(k.Parcela) ? debitos : creditos) += v;
                // the movements are taxable as far as the run taxed them
                const bool movimentos = QLatin1String(k.Nome) == QLatin1String("Vlr_Fin_Cred");
                Soma(k.Decimo ? decimo : resto, k.Parcela, v, k.Tributavel && !movimentos);
            }
            {
                const QString de = DataTexto(PrimeiroDiaMes(data)), ate = DataTexto(data);
                const double tributaveis = ValorImpresso(
                    RecuperaMovimentoFinanceiroComEncargo(dm, m, de, ate, QStringLiteral("IRRF")) +
                    RecuperaMovimentoFinanceiroRescisaoComEncargo(dm, m, de, ate, QStringLiteral("IRRF")) +
                    RecuperaMovimentoFinanceiroSalario(dm, m, de, ate, QStringLiteral("C")));
                resto.Tributavel += std::min(tributaveis, resto.Bonificacoes);
            }
            const TAcertoRescisao acerto = AcertoRescisao(dm, matricula, data, ValorImpresso(creditos),
                                                          ValorImpresso(debitos));
            Soma(resto, P::ProvisaoINSS, acerto.Provisao, false);
            // a debit left for want of pay is not withheld
            resto.Descontos -= acerto.Ajuste;
            Arredonda2(decimo);
            Arredonda2(resto);
            DescontaAdiantamento(decimo);
            if (!Vazio(decimo))
                r << decimo;
            r << resto;
        }
    }
    return r;
}

TResumosAntesDaMudanca::TResumosAntesDaMudanca(TfdmKelvaran &dm, int matricula,
                                               const QList<std::pair<int, int>> &meses)
    : prvDm(dm), prvMatricula(matricula)
{
    QList<std::pair<int, int>> ordenados = meses;
    std::sort(ordenados.begin(), ordenados.end());
    ordenados.erase(std::unique(ordenados.begin(), ordenados.end()), ordenados.end());
    for (const auto &m : std::as_const(ordenados))
        if (QDate(m.first, m.second, 1).isValid())
            prvAntes.append({m, Soma(dm, matricula, m.first, m.second)});
}

std::optional<TResumosAntesDaMudanca::TSoma> TResumosAntesDaMudanca::Soma(TfdmKelvaran &dm, int matricula, int ano,
                                                                          int mes)
{
    try {
        TSoma s;
        for (const TPagamento &p : PagamentosMes(dm, matricula, ano, mes)) {
            s.Creditos += p.Creditos();
            s.Liquido += p.Liquido();
        }
        s.Creditos = ValorImpresso(s.Creditos);
        s.Liquido = ValorImpresso(s.Liquido);
        return s;
    } catch (const EKelvaran &) {
        return std::nullopt;
    }
}

QStringList TResumosAntesDaMudanca::Avisos() const
{
    QStringList r;
    QString nome;
    for (const auto &[mes, antes] : prvAntes) {
        if (!antes)
            continue;
        // a month left waiting for its run is named by what marked it, and
        // its summary says it is out of date
        if (ReprocessarMes(prvDm, prvMatricula, mes.first, mes.second) != TReprocessar::Nenhum)
            continue;
        const std::optional<TSoma> depois = Soma(prvDm, prvMatricula, mes.first, mes.second);
        if (!depois || *depois == *antes)
            continue;
        if (nome.isEmpty())
            nome = TextoDeValor(prvDm.ComandoSelect(QStringLiteral("select Nome from Empregad where Matricula = ?"),
                                                    {prvMatricula}))
                       .trimmed();
        const QString competencia = NomeMes(mes.second).toLower() + QLatin1Char('/') + QString::number(mes.first);
        r << QStringLiteral("O Resumo da Folha de %1 e o Extrato Anual de %2 mudaram: os créditos de %3 no mês "
                            "passaram de R$ %4 para R$ %5 e o líquido de R$ %6 para R$ %7. Emita-os de novo.")
                 .arg(competencia, QString::number(mes.first), nome, FormataN(antes->Creditos, 0, 2),
                      FormataN(depois->Creditos, 0, 2), FormataN(antes->Liquido, 0, 2),
                      FormataN(depois->Liquido, 0, 2));
    }
    return r;
}
