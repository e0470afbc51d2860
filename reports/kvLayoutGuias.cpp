// The layouts of the collection guides and of the yearly statements.
//
// "GPS" and "DARF" (and their colour variants "GPS_cores", "DARF_cores")
// draw the public forms twice on the page, as a bank and a taxpayer copy
// with a cut line between them: on the left the heading and the taxpayer's
// box, on the right the numbered boxes, each a caption cell beside its value
// cell, amounts right-aligned. The plain variant prints in black only; the
// colour variant shades the caption cells as the printed forms are.
//
// "ResumoPagamentoGPS", "DeducaoIRRFPatronal" and "ExtratoAnual" are
// statements: an identification block, one table row a month with totals
// under the amount columns, and the issue date. A total is the sum of the
// amounts printed above it, each taken with its two printed decimals.
#include "reports/udmRave.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "reports/kvLayoutFormulario.h"

#include <QSqlRecord>

using namespace kvrel;
using kvlayout::Valor;

namespace
{

// ---- the guides --------------------------------------------------------------------

struct TCores {
    QColor Borda = Qt::black;
    QColor Rotulo = Qt::black; // captions
    QColor Fundo;              // caption cells; invalid: none
};

TCores CoresGuia(bool cores, const QColor &tom, const QColor &fundo)
{
    TCores c;
    if (cores) {
        c.Borda = tom;
        c.Rotulo = tom;
        c.Fundo = fundo;
    }
    return c;
}

const TFonte F_ROTULO{6, true};
const TFonte F_VALOR{9};
const TFonte F_VALOR_NEGRITO{9.5, true};
constexpr double ALTURA_VIA = 90;
constexpr double ALTURA_LINHA = 7.4;
constexpr double LARGURA_ESQUERDA = 112;
constexpr double LARGURA_ROTULO = 46;

void Rotulo(TBloco &b, const QRectF &r, const QString &texto, const TCores &cores,
            int alinhamento = Qt::AlignLeft | Qt::AlignTop)
{
    b.Texto(r, texto, F_ROTULO, alinhamento);
    b.prvPagina.Elementos.back().Cor = cores.Rotulo;
}

// A numbered box of the right column: caption cell and value cell.
struct TLinhaGuia {
    QString Rotulo, Valor;
    int Alinhamento = Qt::AlignRight;
    bool Destaque = false;
};

void LinhasDireita(TBloco &b, const std::vector<TLinhaGuia> &linhas, const TCores &cores)
{
    const double x = LARGURA_ESQUERDA;
    const double wValor = b.Largura - x - LARGURA_ROTULO;
    double y = 0;
    for (const TLinhaGuia &l : linhas) {
        b.Caixa(QRectF(x, y, LARGURA_ROTULO, ALTURA_LINHA), cores.Fundo, cores.Borda, 0.25);
        Rotulo(b, QRectF(x + 1, y, LARGURA_ROTULO - 2, ALTURA_LINHA), l.Rotulo, cores,
               Qt::AlignLeft | Qt::AlignVCenter);
        b.Caixa(QRectF(x + LARGURA_ROTULO, y, wValor, ALTURA_LINHA), QColor(), cores.Borda, 0.25);
        b.Texto(QRectF(x + LARGURA_ROTULO + 1.5, y, wValor - 3, ALTURA_LINHA), l.Valor,
                l.Destaque ? F_VALOR_NEGRITO : F_VALOR, l.Alinhamento | Qt::AlignVCenter);
        y += ALTURA_LINHA;
    }
}

// The heading box of a guide: its lines centred, the last one large.
void Cabecalho(TBloco &b, const QRectF &r, const QStringList &linhas, const QString &nome,
               const TCores &cores)
{
    b.Caixa(r, QColor(), cores.Borda, 0.25);
    const TFonte f{7, true}, fNome{11, true};
    const double hl = AlturaLinha(f), hn = AlturaLinha(fNome);
    double y = r.y() + (r.height() - hl * double(linhas.size()) - hn - 0.8) / 2;
    for (const QString &l : linhas) {
        b.Texto(QRectF(r.x() + 1, y, r.width() - 2, hl), l, f, Qt::AlignHCenter | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = cores.Rotulo;
        y += hl;
    }
    b.Texto(QRectF(r.x() + 1, y + 0.8, r.width() - 2, hn), nome, fNome, Qt::AlignHCenter | Qt::AlignVCenter);
    b.prvPagina.Elementos.back().Cor = cores.Rotulo;
}

// The box of the taxpayer: its caption, then one line each.
void CaixaContribuinte(TBloco &b, const QRectF &r, const QString &rotulo, const QStringList &linhas,
                       const TCores &cores)
{
    b.Caixa(r, QColor(), cores.Borda, 0.25);
    Rotulo(b, QRectF(r.x() + 1, r.y() + 0.5, r.width() - 2, 3), rotulo, cores);
    double y = r.y() + 3.6;
    for (int i = 0; i < linhas.size(); ++i) {
        const TFonte f = i == 0 ? TFonte{8.5, true} : TFonte{8};
        const double h = AlturaLinha(f);
        b.Texto(QRectF(r.x() + 2, y, r.width() - 4, h), linhas[i], f, Qt::AlignLeft | Qt::AlignVCenter);
        y += h + 0.3;
    }
}

// The notice of the form, in a box that closes the left column.
void Aviso(TBloco &b, double y, const QString &texto, const TCores &cores)
{
    const QRectF r(0, y, LARGURA_ESQUERDA, ALTURA_VIA - y);
    b.Caixa(r, QColor(), cores.Borda, 0.25);
    b.Texto(QRectF(r.x() + 1.5, r.y() + 1, r.width() - 3, AlturaTexto(texto, TFonte{6}, r.width() - 3)),
            texto, TFonte{6}, Qt::AlignLeft | Qt::AlignTop | Qt::AlignJustify);
    b.prvPagina.Elementos.back().Cor = cores.Rotulo;
}

void Autenticacao(TBloco &b, const QString &rotulo, const QString &via, const TCores &cores)
{
    const double y = 9 * ALTURA_LINHA;
    const QRectF r(LARGURA_ESQUERDA, y, b.Largura - LARGURA_ESQUERDA, ALTURA_VIA - y);
    b.Caixa(r, QColor(), cores.Borda, 0.25);
    Rotulo(b, QRectF(r.x() + 1, r.y() + 0.5, r.width() - 2, 3), rotulo, cores);
    b.Texto(QRectF(1.5, ALTURA_VIA - 4.5, LARGURA_ESQUERDA - 3, 4), via, TFonte{6.5, false, true},
            Qt::AlignLeft | Qt::AlignBottom);
}

void LinhaCorte(TComposicao &c)
{
    c.Espaco(5);
    c.Bloco(4, [&](TBloco &b) {
        const TFonte f{6};
        const QString texto = QStringLiteral("corte aqui");
        const double w = LarguraTexto(texto, f) + 4;
        b.Linha(0, 2, b.Largura, 2, 0.2, true);
        b.Caixa(QRectF((b.Largura - w) / 2, 0, w, 4), Qt::white, QColor());
        b.Texto(QRectF(0, 0, b.Largura, 4), texto, f, Qt::AlignHCenter | Qt::AlignVCenter);
    });
    c.Espaco(5);
}

// Both copies of a guide on the page.
void DuasVias(TDocumento &documento, const std::function<void(TBloco &, const QString &)> &via)
{
    TComposicao c(documento, 10);
    c.Bloco(ALTURA_VIA, [&](TBloco &b) { via(b, QStringLiteral("1ª via - Banco")); });
    LinhaCorte(c);
    c.Bloco(ALTURA_VIA, [&](TBloco &b) { via(b, QStringLiteral("2ª via - Contribuinte")); });
    c.Finaliza();
}

void LayoutGPS(TfdmRave &m, TDocumento &documento, bool colorida)
{
    const TCores cores = CoresGuia(colorida, QColor(20, 70, 140), QColor(221, 233, 247));
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    DuasVias(documento, [&](TBloco &b, const QString &via) {
        const double h = ALTURA_LINHA;
        Cabecalho(b, QRectF(0, 0, LARGURA_ESQUERDA, 2 * h),
                  {QStringLiteral("MINISTÉRIO DA PREVIDÊNCIA SOCIAL - MPS"),
                   QStringLiteral("INSTITUTO NACIONAL DO SEGURO SOCIAL - INSS")},
                  QStringLiteral("GUIA DA PREVIDÊNCIA SOCIAL - GPS"), cores);
        QStringList contribuinte = {p("pNome"), p("pLogradouro"), p("pBairro"), p("pCEPCidadeEstado")};
        contribuinte << (p("pTelefone").isEmpty() ? QString() : QStringLiteral("Fone: ") + p("pTelefone"));
        contribuinte << p("pEmpregador");
        CaixaContribuinte(b, QRectF(0, 2 * h, LARGURA_ESQUERDA, 4 * h),
                          QStringLiteral("1 - NOME OU RAZÃO SOCIAL / FONE / ENDEREÇO"), contribuinte, cores);
        // box 2 as a caption cell beside its value
        const double y2 = 6 * h;
        const double wRotulo2 = 58;
        b.Caixa(QRectF(0, y2, wRotulo2, h), cores.Fundo, cores.Borda, 0.25);
        Rotulo(b, QRectF(1, y2, wRotulo2 - 2, h), QStringLiteral("2 - VENCIMENTO\n(Uso exclusivo do INSS)"),
               cores, Qt::AlignLeft | Qt::AlignVCenter);
        b.Caixa(QRectF(wRotulo2, y2, LARGURA_ESQUERDA - wRotulo2, h), QColor(), cores.Borda, 0.25);
        b.Texto(QRectF(wRotulo2 + 1.5, y2, LARGURA_ESQUERDA - wRotulo2 - 3, h), p("pDtVencimento"), F_VALOR,
                Qt::AlignHCenter | Qt::AlignVCenter);
        Aviso(b, 7 * h,
              QStringLiteral(
                  "ATENÇÃO: É vedada a utilização de GPS para recolhimento de receita de valor inferior "
                  "ao estipulado em Resolução publicada pelo INSS. A receita que resultar valor inferior "
                  "deverá ser adicionada à contribuição ou importância correspondente nos meses "
                  "subsequentes, até que o total seja igual ou superior ao valor mínimo fixado."),
              cores);
        LinhasDireita(b,
                      {{QStringLiteral("3 - CÓDIGO DE PAGAMENTO"), p("pCodPagamento"), Qt::AlignHCenter},
                       {QStringLiteral("4 - COMPETÊNCIA"), p("pCompetencia"), Qt::AlignHCenter},
                       {QStringLiteral("5 - IDENTIFICADOR"), p("pIdentificador"), Qt::AlignHCenter},
                       {QStringLiteral("6 - VALOR DO INSS"), p("pVlrINSS")},
                       {QStringLiteral("7 -"), QString()},
                       {QStringLiteral("8 -"), QString()},
                       {QStringLiteral("9 - VALOR DE OUTRAS ENTIDADES"), p("pVlrOutrasEntidades")},
                       {QStringLiteral("10 - ATM, MULTA E JUROS"), p("pAtmMultaJuros")},
                       {QStringLiteral("11 - TOTAL"), p("pTotal"), Qt::AlignRight, true}},
                      cores);
        Autenticacao(b, QStringLiteral("12 - AUTENTICAÇÃO BANCÁRIA"), via, cores);
    });
}

void LayoutDARF(TfdmRave &m, TDocumento &documento, bool colorida)
{
    const TCores cores = CoresGuia(colorida, QColor(0, 105, 55), QColor(222, 240, 227));
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    DuasVias(documento, [&](TBloco &b, const QString &via) {
        const double h = ALTURA_LINHA;
        Cabecalho(b, QRectF(0, 0, LARGURA_ESQUERDA, 3 * h),
                  {QStringLiteral("MINISTÉRIO DA FAZENDA"),
                   QStringLiteral("SECRETARIA DA RECEITA FEDERAL DO BRASIL"),
                   QStringLiteral("Documento de Arrecadação de Receitas Federais")},
                  QStringLiteral("DARF"), cores);
        QStringList contribuinte = {p("pContribuinte")};
        if (!p("pTelefoneContribuinte").isEmpty())
            contribuinte << QStringLiteral("Telefone: ") + p("pTelefoneContribuinte");
        CaixaContribuinte(b, QRectF(0, 3 * h, LARGURA_ESQUERDA, 3 * h),
                          QStringLiteral("01 - NOME / TELEFONE"), contribuinte, cores);
        Aviso(b, 6 * h,
              QStringLiteral(
                  "ATENÇÃO: É vedado o recolhimento de tributos administrados pela Secretaria da Receita "
                  "Federal do Brasil (RFB) cujo valor total seja inferior a R$ 10,00. Ocorrendo tal "
                  "situação, adicione esse valor ao tributo de mesmo código de períodos subsequentes, até "
                  "que o total seja igual ou superior a R$ 10,00."),
              cores);
        // the income tax withheld from wages is collected under code 0561
        LinhasDireita(
            b,
            {{QStringLiteral("02 - PERÍODO DE APURAÇÃO"), p("pPeriodoApuracao"), Qt::AlignHCenter},
             {QStringLiteral("03 - NÚMERO DO CPF OU CNPJ"), p("pCPFContribuinte"), Qt::AlignHCenter},
             {QStringLiteral("04 - CÓDIGO DA RECEITA"), QStringLiteral("0561"), Qt::AlignHCenter},
             {QStringLiteral("05 - NÚMERO DE REFERÊNCIA"), QString()},
             {QStringLiteral("06 - DATA DE VENCIMENTO"), QString(), Qt::AlignHCenter},
             {QStringLiteral("07 - VALOR DO PRINCIPAL"), p("pValorPrincipal")},
             {QStringLiteral("08 - VALOR DA MULTA"), p("pValorMulta")},
             {QStringLiteral("09 - VALOR DOS JUROS E/OU ENCARGOS DL - 1.025/69"), p("pValorJuros")},
             {QStringLiteral("10 - VALOR TOTAL"), p("pValorTotal"), Qt::AlignRight, true}},
            cores);
        Autenticacao(b, QStringLiteral("11 - AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"), via, cores);
    });
}

// ---- the statements ----------------------------------------------------------------

const TFonte F_CAMPO{8.5};

TTabela TabelaPadrao(std::vector<TColuna> colunas)
{
    TTabela t;
    t.Colunas = std::move(colunas);
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7, true};
    t.Preenchimento = 0.7;
    return t;
}

QString MesAno(int mes, int ano)
{
    return mes > 0 ? QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano)
                   : QString::number(ano);
}

void LayoutResumoPagamentoGPS(TfdmRave &m, TDocumento &documento)
{
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    c.DefineCabecalho([&](TComposicao &cc) {
        kvlayout::Titulo(cc, QStringLiteral("RESUMO DE PAGAMENTOS DE GPS"),
                         QStringLiteral("Ano: ") + p("pAno"));
        cc.Campos({{QStringLiteral("Empregador"), p("pEmpregador"), 1}}, 8.5, F_CAMPO);
        cc.Campos({{QStringLiteral("Empregado"), p("pEmpregado"), 0.6},
                   {QStringLiteral("CPF"), p("pCPF"), 0.2, Qt::AlignHCenter},
                   {QStringLiteral("NIT"), p("pNIT"), 0.2, Qt::AlignHCenter}},
                  8.5, F_CAMPO);
        cc.Espaco(2);
    });
    c.NovaPagina();
    TTabela t = TabelaPadrao({{QStringLiteral("Competência"), 0.12, Qt::AlignHCenter},
                              {QStringLiteral("Referência"), 0.16, Qt::AlignLeft},
                              {QStringLiteral("Vencimento"), 0.11, Qt::AlignHCenter},
                              {QStringLiteral("Pagamento"), 0.11, Qt::AlignHCenter},
                              {QStringLiteral("INSS Empregado"), 0.13, Qt::AlignRight},
                              {QStringLiteral("INSS Empregador"), 0.13, Qt::AlignRight},
                              {QStringLiteral("Multa"), 0.10, Qt::AlignRight},
                              {QStringLiteral("Valor Pago"), 0.14, Qt::AlignRight}});
    double emp = 0, pat = 0, multa = 0, pago = 0;
    for (const QSqlRecord &r : m.qryResumoPagamentoGPS) {
        auto v = [&](const char *campo) { return NumeroDeValor(r.value(QLatin1String(campo))); };
        auto d = [&](const char *campo) { return TextoDeValor(r.value(QLatin1String(campo))); };
        t.Linhas.push_back({MesAno(int(v("Mes_Ref")), int(v("Ano_Ref"))), d("Referencia_txt"),
                            d("Dt_Vencimento"), d("Dt_Pagamento"), Valor(v("Vr_INSS_Emp")),
                            Valor(v("Vr_INSS_Pat")), Valor(v("Multa")), Valor(v("Vr_Pago"))});
        emp += ValorImpresso(v("Vr_INSS_Emp"));
        pat += ValorImpresso(v("Vr_INSS_Pat"));
        multa += ValorImpresso(v("Multa"));
        pago += ValorImpresso(v("Vr_Pago"));
    }
    c.Tabela(t);
    kvlayout::LinhaTotais(c, t,
                          {QString(), QString(), QString(), QStringLiteral("Totais"), Valor(emp), Valor(pat),
                           Valor(multa), Valor(pago)});
    kvlayout::Emissao(c, p("pDtEmissao"));
    c.Finaliza();
}

void LayoutDeducaoIRRFPatronal(TfdmRave &m, TDocumento &documento)
{
    TMemTable *ds = m.cdsDeducaoIRRFPatronal.get();
    QString empregador, cpfEmpregador, empregado, cpf, nit, ano;
    if (ds && !ds->IsEmpty()) {
        ds->First();
        empregador = ds->AsString(QStringLiteral("NO_EMPREGADOR"));
        cpfEmpregador = ds->AsString(QStringLiteral("CPF_EMPREGADOR"));
        empregado = ds->AsString(QStringLiteral("NO_EMPREGADO"));
        cpf = ds->AsString(QStringLiteral("CPF"));
        nit = FormataMascara(ds->AsString(QStringLiteral("NIT")), QStringLiteral("NIT"));
        ano = ds->AsString(QStringLiteral("ANO_REF"));
    }
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    c.DefineCabecalho([&](TComposicao &cc) {
        kvlayout::Titulo(cc, QStringLiteral("DEDUÇÃO DO IMPOSTO DE RENDA - CONTRIBUIÇÃO PATRONAL AO INSS"),
                         ano.isEmpty() ? QString() : QStringLiteral("Ano Ref.: ") + ano);
        cc.Campos({{QStringLiteral("Empregador"), empregador, 0.75},
                   {QStringLiteral("CPF do Empregador"), cpfEmpregador, 0.25, Qt::AlignHCenter}},
                  8.5, F_CAMPO);
        cc.Campos({{QStringLiteral("Empregado"), empregado, 0.55},
                   {QStringLiteral("CPF"), cpf, 0.225, Qt::AlignHCenter},
                   {QStringLiteral("NIT"), nit, 0.225, Qt::AlignHCenter}},
                  8.5, F_CAMPO);
        cc.Espaco(2);
    });
    c.NovaPagina();
    TTabela t = TabelaPadrao({{QStringLiteral("Mês"), 0.11, Qt::AlignHCenter},
                              {QStringLiteral("Ref."), 0.07, Qt::AlignHCenter},
                              {QStringLiteral("Referência"), 0.3, Qt::AlignLeft},
                              {QStringLiteral("Vencimento"), 0.14, Qt::AlignHCenter},
                              {QStringLiteral("VR INSS / GILRAT"), 0.19, Qt::AlignRight},
                              {QStringLiteral("Dedução IR"), 0.19, Qt::AlignRight}});
    double inss = 0, deducao = 0;
    if (ds)
        for (ds->First(); !ds->Eof(); ds->Next()) {
            t.Linhas.push_back(
                {MesAno(ds->AsInteger(QStringLiteral("MES")), ds->AsInteger(QStringLiteral("ANO"))),
                 ds->AsString(QStringLiteral("ID_REFERENCIA")), ds->AsString(QStringLiteral("REFERENCIA")),
                 ds->AsString(QStringLiteral("DT_VENCIMENTO")), Valor(ds->AsFloat(QStringLiteral("VR_INSS"))),
                 Valor(ds->AsFloat(QStringLiteral("DEDUCAO_IR")))});
            // the totals add the amounts as printed: 124,256 counts as 124,26
            inss += ValorImpresso(ds->AsFloat(QStringLiteral("VR_INSS")));
            deducao += ValorImpresso(ds->AsFloat(QStringLiteral("DEDUCAO_IR")));
        }
    if (t.Linhas.empty()) {
        c.Paragrafo(QStringLiteral("Não há contribuições patronais no ano."), TFonte{8.5, false, true});
    } else {
        c.Tabela(t);
        kvlayout::LinhaTotais(
            c, t, {QString(), QString(), QString(), QStringLiteral("Totais"), Valor(inss), Valor(deducao)});
    }
    kvlayout::Emissao(c, m.Param(QStringLiteral("pDtEmissao")));
    c.Finaliza();
}

void LayoutExtratoAnual(TfdmRave &m, TDocumento &documento)
{
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    c.DefineCabecalho([&](TComposicao &cc) {
        kvlayout::Titulo(cc, QStringLiteral("EXTRATO ANUAL DE PAGAMENTOS"),
                         QStringLiteral("Ano: ") + p("pAno"));
        cc.Campos({{QStringLiteral("Empregador"), p("pEmpregador"), 0.75},
                   {QStringLiteral("CPF do Empregador"), p("pCpf"), 0.25, Qt::AlignHCenter}},
                  8.5, F_CAMPO);
        cc.Campos(
            {{QStringLiteral("Empregado"), p("pEmpregado"), 0.6}, {QStringLiteral("CTPS"), p("pCtps"), 0.4}},
            8.5, F_CAMPO);
        cc.Espaco(2);
    });
    c.NovaPagina();
    // the exempt pay (sold vacation days, the notice, vacations and
    // indemnities of a termination) in a column of its own, apart from the
    // taxable pay
    TTabela t = TabelaPadrao({{QStringLiteral("Mês"), 0.065, Qt::AlignHCenter},
                              {QStringLiteral("Origem"), 0.05, Qt::AlignHCenter},
                              {QStringLiteral("Salário"), 0.09, Qt::AlignRight},
                              {QStringLiteral("Bonificações"), 0.086, Qt::AlignRight},
                              {QStringLiteral("Horas Extras"), 0.077, Qt::AlignRight},
                              {QStringLiteral("Adicional Noturno"), 0.077, Qt::AlignRight},
                              {QStringLiteral("Salário-Família"), 0.077, Qt::AlignRight},
                              {QStringLiteral("Reposição INSS"), 0.077, Qt::AlignRight},
                              {QStringLiteral("Isentos"), 0.083, Qt::AlignRight},
                              {QStringLiteral("INSS"), 0.083, Qt::AlignRight},
                              {QStringLiteral("IRRF"), 0.077, Qt::AlignRight},
                              {QStringLiteral("Faltas"), 0.07, Qt::AlignRight},
                              {QStringLiteral("Outros Descontos"), 0.088, Qt::AlignRight}});
    t.Fonte = TFonte{6.5};
    t.FonteCabecalho = TFonte{6, true};
    t.PreenchimentoH = 0.9;
    // a month waiting for its run is marked, its lines being the stored payments
    const QStringList desatualizados = p("pMesesDesatualizados").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (TMemTable *ds = m.cdsExtratoAnual.get())
        for (ds->First(); !ds->Eof(); ds->Next()) {
            auto v = [&](const char *campo) { return ds->AsFloat(QLatin1String(campo)); };
            auto valor = [&](double x) { return x == 0 ? QString() : Valor(x); };
            const int mes = ds->AsInteger(QStringLiteral("Mes"));
            t.Linhas.push_back(
                {MesAno(mes, ds->AsInteger(QStringLiteral("Ano"))) +
                     (desatualizados.contains(QString::number(mes)) ? QStringLiteral("*") : QString()),
                 ds->AsString(QStringLiteral("Origem")), Valor(v("Salario")), valor(v("Bonificacoes")),
                 valor(v("HE_Diurna") + v("DSR_HE_Diurna") + v("HE_Noturna") + v("DSR_HE_Noturna")),
                 valor(v("Vr_Ad_Noturno")), valor(v("Vr_Salario_Familia")), valor(v("Rep_INSS")),
                 valor(v("Isentos")), valor(v("INSS")), valor(v("Imposto_Renda")), valor(v("Faltas")),
                 valor(v("Contrib_Sindical") + v("Vale_Transporte") + v("Alimentacao") + v("Moradia") +
                       v("Descontos"))});
        }
    if (t.Linhas.empty())
        c.Paragrafo(QStringLiteral("Não há pagamentos no ano."),
                    TFonte{8.5, false, true});
    else
        c.Tabela(t);
    if (!desatualizados.isEmpty()) {
        c.Espaco(1.5);
        c.Paragrafo(QStringLiteral("* Mês desatualizado: um registro usado no processamento do mês foi incluído, "
                                   "alterado ou excluído depois dele; as linhas e os totais trazem o pagamento "
                                   "gravado. Processe novamente %1 e emita de novo este extrato.")
                        .arg(p("pExtratoReprocessar")),
                    TFonte{8, true});
    }
    c.Espaco(3);
    c.Garante(40);
    kvlayout::Secao(c, QStringLiteral("Totais do Ano"));
    TTabela totais = TabelaPadrao({{QString(), 0.34, Qt::AlignLeft},
                                   {QStringLiteral("Créditos"), 0.22, Qt::AlignRight},
                                   {QStringLiteral("Débitos"), 0.22, Qt::AlignRight},
                                   {QStringLiteral("Líquido"), 0.22, Qt::AlignRight}});
    totais.Fonte = TFonte{8.5};
    totais.FonteCabecalho = TFonte{8, true};
    totais.Linhas = {
        {QStringLiteral("Salários e Férias"), p("pCredSalarios"), p("pDebSalarios"), p("pLiqSalarios")},
        {QStringLiteral("13º Salário"), p("pCredDecimo"), p("pDebDecimo"), p("pLiqDecimo")},
        {QStringLiteral("Rescisão"), p("pCredRescisao"), p("pDebRescisao"), p("pLiqRescisao")}};
    c.Tabela(totais);
    kvlayout::LinhaTotais(c, totais,
                          {QStringLiteral("Total Geral"), p("pCreditos"), p("pDebitos"), p("pLiquido")});

    // what the employee's income-tax return asks for, from the lines above
    c.Espaco(3);
    c.Garante(55);
    kvlayout::Secao(c, QStringLiteral("Para a Declaração do Imposto de Renda"));
    TTabela ir = TabelaPadrao({{QString(), 0.78, Qt::AlignLeft}, {QStringLiteral("Valor (R$)"), 0.22, Qt::AlignRight}});
    ir.Fonte = TFonte{8.5};
    ir.FonteCabecalho = TFonte{8, true};
    auto valorIR = [&](const char *nome) { return p(nome).trimmed(); };
    ir.Linhas = {
        {QStringLiteral("Rendimentos tributáveis: salários, férias e saldo da rescisão, menos faltas e atrasos"),
         valorIR("pRendimentosTributaveis")},
        {QStringLiteral("Contribuição previdenciária oficial (INSS) desses rendimentos"), valorIR("pINSSTributaveis")},
        {QStringLiteral("Imposto de renda retido na fonte desses rendimentos"), valorIR("pIRRFTributaveis")},
        {QStringLiteral("13º salário (tributação exclusiva)"), valorIR("pDecimoTerceiro")},
        {QStringLiteral("INSS sobre o 13º salário"), valorIR("pINSSDecimo")},
        {QStringLiteral("Imposto de renda retido sobre o 13º salário"), valorIR("pIRRFDecimo")},
        {QStringLiteral("Rendimentos isentos: abono pecuniário de férias, aviso prévio e férias indenizados com o "
                        "terço, indenizações e salário-família"),
         valorIR("pRendimentosIsentos")}};
    c.Tabela(ir);
    c.Campos({{QStringLiteral("Dependentes para o imposto de renda"), p("pDependentesIR"), 1}}, 8.5, F_CAMPO);
    c.Paragrafo(QStringLiteral("Cada pagamento consta no mês em que foi pago (as férias pela data de pagamento)."),
                TFonte{7, false, true});
    kvlayout::Emissao(c, p("pDtEmissao"));
    c.Finaliza();
}

} // namespace

void RegistraLayoutsGuias(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("GPS"),
                             [](TfdmRave &m, TDocumento &d) { LayoutGPS(m, d, false); });
    modulo.RegistraRelatorio(QStringLiteral("GPS_cores"),
                             [](TfdmRave &m, TDocumento &d) { LayoutGPS(m, d, true); });
    modulo.RegistraRelatorio(QStringLiteral("DARF"),
                             [](TfdmRave &m, TDocumento &d) { LayoutDARF(m, d, false); });
    modulo.RegistraRelatorio(QStringLiteral("DARF_cores"),
                             [](TfdmRave &m, TDocumento &d) { LayoutDARF(m, d, true); });
    modulo.RegistraRelatorio(QStringLiteral("ResumoPagamentoGPS"), LayoutResumoPagamentoGPS);
    modulo.RegistraRelatorio(QStringLiteral("DeducaoIRRFPatronal"), LayoutDeducaoIRRFPatronal);
    modulo.RegistraRelatorio(QStringLiteral("ExtratoAnual"), LayoutExtratoAnual);
}
