// The two payslip layouts. Both print, on one A4 page when the lines fit, a
// statement part (employer and employee blocks, the lines with credits and
// debits, totals, net, the INSS/FGTS/IRRF bases, the message and the bank
// account) and, below a cut line, the receipt part that the employee signs,
// with a box for the thumb print.
//
// "ContrachequeGeral" reads the lines from the in-memory payslip;
// "ContrachequeRecibo" reads every value from the report parameters
// ("pDemo..." for the statement part, "pRecb..." for the receipt part).
#include "reports/udmRave.h"

#include "data/kvMemTable.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <QLocale>

using namespace kvrel;

namespace {

struct TParte
{
    QString Titulo, Referencia, Empregador, CPF, Empregado, Funcao, CTPS, Dependentes;
    // the day a vacation is paid; empty on the other payslips
    QString Pagamento;
    QString TotalCreditos, TotalDebitos, Liquido;
    // bases; an empty one is not shown
    QString SalarioBase, BaseINSS, BaseFGTS, FGTSMes, BaseIRRF, ValeTransporte, RotuloValeTransporte;
    // where the FGTS shown is collected, when not whole by the month's DAE
    QString ObsFGTS;
    // a month waiting for its run: what the payslip shows is the stored payment
    QString Aviso;
    QString Mensagem, Conta;
    std::vector<QStringList> Linhas; // description, credit, debit
};

struct TContracheque
{
    QString RotuloCreditos, RotuloDebitos, RotuloLiquido;
    TParte Demo, Recb;
    bool LinhasNoRecibo = false;
    bool Polegar = true; // the thumb-print box beside the signature
};

QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

const TFonte F_TITULO{10.5, true};
const TFonte F_VALOR{8};
const TFonte F_NEGRITO{8, true};
const TFonte F_PEQUENA{6};

void Titulo(TComposicao &c, const QString &titulo)
{
    const double h = std::max(6.5, AlturaTexto(titulo, F_TITULO, c.Largura() - 4) + 1.5);
    c.Bloco(h, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, h), QColor(215, 215, 215), Qt::black, 0.3);
        b.Texto(QRectF(2, 0, b.Largura - 4, h), titulo, F_TITULO, Qt::AlignCenter);
    });
}

void Identificacao(TComposicao &c, const TParte &p)
{
    if (p.Pagamento.isEmpty())
        c.Campos({{QStringLiteral("Empregador"), p.Empregador, 0.55},
                  {QStringLiteral("CPF do Empregador"), p.CPF, 0.22},
                  {QStringLiteral("Referência"), p.Referencia, 0.23}},
                 8, F_VALOR);
    else
        c.Campos({{QStringLiteral("Empregador"), p.Empregador, 0.42},
                  {QStringLiteral("CPF do Empregador"), p.CPF, 0.2},
                  {QStringLiteral("Referência"), p.Referencia, 0.19},
                  {QStringLiteral("Data de Pagamento"), p.Pagamento, 0.19, Qt::AlignHCenter}},
                 8, F_VALOR);
    c.Campos({{QStringLiteral("Empregado"), p.Empregado, 0.42},
              {QStringLiteral("Função"), p.Funcao, 0.24},
              {QStringLiteral("CTPS"), p.CTPS, 0.22},
              {QStringLiteral("Dependentes IR"), p.Dependentes, 0.12, Qt::AlignHCenter}},
             8, F_VALOR);
}

void Linhas(TComposicao &c, const std::vector<QStringList> &linhas, int minimas, bool compacta)
{
    TTabela t;
    t.Colunas = {{QStringLiteral("Descrição"), 0.6, Qt::AlignLeft},
                 {QStringLiteral("Créditos"), 0.2, Qt::AlignRight},
                 {QStringLiteral("Débitos"), 0.2, Qt::AlignRight}};
    t.Linhas = linhas;
    t.LinhasMinimas = minimas;
    // the receipt layout keeps 20 slots in each part: smaller rows, so both
    // parts fit on one page
    t.Fonte = TFonte{7};
    t.FonteCabecalho = TFonte{t.Fonte.Tamanho, true};
    t.Preenchimento = compacta ? 0.35 : 0.55;
    c.Tabela(t);
}

// Totals under the credit and debit columns, net under them; the message
// and the bank account on the left.
void Totais(TComposicao &c, const TContracheque &cc, const TParte &p)
{
    const double esquerda = 0.6;
    const double wEsq = c.Largura() * esquerda;
    const double wCol = c.Largura() * 0.2;
    QString nota = p.Mensagem.trimmed();
    if (!p.Conta.trimmed().isEmpty())
        nota += (nota.isEmpty() ? QString() : QStringLiteral("\n")) + p.Conta.trimmed();
    nota.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const double hr = AlturaLinha(TFonte{6});
    const double hNota = nota.isEmpty() ? 0 : hr + AlturaTexto(nota, TFonte{7}, wEsq - 2) + 1.5;
    const double h = std::max(15.0, hNota);
    c.Bloco(h, [&](TBloco &b) {
        b.Campo(QRectF(0, 0, wEsq, h), QStringLiteral("Mensagem"), nota, TFonte{7}, Qt::AlignLeft);
        b.Campo(QRectF(wEsq, 0, wCol, 8), cc.RotuloCreditos, p.TotalCreditos, F_VALOR, Qt::AlignRight);
        b.Campo(QRectF(wEsq + wCol, 0, wCol, 8), cc.RotuloDebitos, p.TotalDebitos, F_VALOR, Qt::AlignRight);
        b.Caixa(QRectF(wEsq, 8, 2 * wCol, h - 8), QColor(235, 235, 235), Qt::black, 0.3);
        b.Texto(QRectF(wEsq + 1, 8.4, 2 * wCol - 2, hr), cc.RotuloLiquido, TFonte{6}, Qt::AlignLeft | Qt::AlignTop);
        b.Texto(QRectF(wEsq + 1, 8 + hr, 2 * wCol - 2, h - 8 - hr), QStringLiteral("R$ ") + p.Liquido,
                TFonte{10.5, true}, Qt::AlignRight | Qt::AlignVCenter);
    });
}

void Bases(TComposicao &c, const TParte &p)
{
    std::vector<TComposicao::TCampo> campos;
    auto base = [&](const QString &rotulo, const QString &valor) {
        if (!valor.isEmpty())
            campos.push_back({rotulo, valor, 1, Qt::AlignRight});
    };
    base(QStringLiteral("Salário Base"), p.SalarioBase);
    base(QStringLiteral("Sal. Contribuição INSS"), p.BaseINSS);
    base(QStringLiteral("Base Cálculo FGTS"), p.BaseFGTS);
    // a vacation's FGTS goes with the salaries of the months of its days:
    // it is not the month's (the vacation payslip is the one paid on a day)
    base(p.Pagamento.isEmpty() ? QStringLiteral("FGTS do Mês") : QStringLiteral("FGTS das Férias"),
         p.FGTSMes);
    base(QStringLiteral("Base Cálculo IRRF"), p.BaseIRRF);
    base(p.RotuloValeTransporte.isEmpty() ? QStringLiteral("Vale-transporte") : p.RotuloValeTransporte,
         p.ValeTransporte);
    if (!campos.empty())
        c.Campos(campos, 8, F_VALOR);
    if (!p.ObsFGTS.isEmpty() && !p.FGTSMes.isEmpty())
        c.Paragrafo(p.ObsFGTS, TFonte{7, false, true});
}

// A month waiting for its run, under the title.
void Aviso(TComposicao &c, const TParte &p)
{
    if (p.Aviso.isEmpty())
        return;
    c.Espaco(1);
    c.Paragrafo(p.Aviso, TFonte{8, true});
    c.Espaco(1);
}

// Height of the receipt part, so it moves whole to the next page.
double AlturaRecibo(const TContracheque &cc)
{
    double h = 6.5 + 16 + 15 + 22;
    if (!cc.Recb.Aviso.isEmpty())
        h += 14;
    if (cc.LinhasNoRecibo)
        h += (AlturaLinha(TFonte{7}) + 0.7) * double(std::max<size_t>(20, cc.Recb.Linhas.size()) + 1);
    return h;
}

// The declaration, the voucher of the receipt part, date and signature
// lines and, when asked for, the thumb-print box.
void Assinatura(TComposicao &c, const TParte &p, bool polegar)
{
    const double h = 22;
    c.Bloco(h, [&](TBloco &b) {
        const TFonte f{6};
        const QString declaracao = QStringLiteral("Declaro ter recebido a importância líquida discriminada neste recibo.");
        b.Texto(QRectF(0, 1, b.Largura - 34, 4), declaracao, TFonte{7}, Qt::AlignLeft | Qt::AlignTop);
        if (!p.ValeTransporte.isEmpty())
            b.Texto(QRectF(0, 6, b.Largura - 34, 4),
                    (p.RotuloValeTransporte.isEmpty() ? QStringLiteral("Vale-transporte") : p.RotuloValeTransporte) +
                        QStringLiteral(": ") + p.ValeTransporte,
                    TFonte{7}, Qt::AlignLeft | Qt::AlignTop);
        const double linha = 16;
        b.Linha(0, linha, 38, linha, 0.2);
        b.Texto(QRectF(0, linha + 0.5, 38, 3.5), QStringLiteral("Data"), f, Qt::AlignHCenter | Qt::AlignTop);
        b.Linha(46, linha, b.Largura - 36, linha, 0.2);
        b.Texto(QRectF(46, linha + 0.5, b.Largura - 82, 3.5), QStringLiteral("Assinatura do Empregado"), f,
                Qt::AlignHCenter | Qt::AlignTop);
        if (polegar) {
            b.Caixa(QRectF(b.Largura - 30, 1, 30, h - 2));
            b.Texto(QRectF(b.Largura - 30, h - 5, 30, 3.5), QStringLiteral("Polegar direito"), f,
                    Qt::AlignHCenter | Qt::AlignTop);
        }
    });
}

void Desenha(TDocumento &documento, const TContracheque &cc)
{
    TComposicao c(documento, 8, 4);
    c.DefineRodape([&](TBloco &b) {
        b.Texto(QRectF(0, 0.5, b.Largura, b.Altura - 0.5),
                documento.Titulo + QStringLiteral(" - Página ") + QLatin1String(TOKEN_PAGINA) +
                    QStringLiteral(" de ") + QLatin1String(TOKEN_PAGINAS),
                TFonte{6}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(110, 110, 110);
    });

    // statement part
    Titulo(c, cc.Demo.Titulo);
    Aviso(c, cc.Demo);
    Identificacao(c, cc.Demo);
    Linhas(c, cc.Demo.Linhas, cc.LinhasNoRecibo ? 20 : 10, cc.LinhasNoRecibo);
    Totais(c, cc, cc.Demo);
    Bases(c, cc.Demo);

    // receipt part, below the cut line (on the next page when it does not fit)
    const int pagina = c.Pagina();
    c.Garante(AlturaRecibo(cc) + 8);
    if (c.Pagina() == pagina) {
        c.Espaco(2);
        c.Bloco(4, [&](TBloco &b) {
            const QString texto = QStringLiteral("recorte aqui");
            const double w = LarguraTexto(texto, F_PEQUENA) + 4;
            b.Linha(0, 2, b.Largura, 2, 0.2, true);
            b.Caixa(QRectF((b.Largura - w) / 2, 0, w, 4), Qt::white, QColor());
            b.Texto(QRectF(0, 0, b.Largura, 4), texto, F_PEQUENA, Qt::AlignHCenter | Qt::AlignVCenter);
        });
        c.Espaco(2);
    }
    Titulo(c, cc.Recb.Titulo);
    Aviso(c, cc.Recb);
    Identificacao(c, cc.Recb);
    if (cc.LinhasNoRecibo)
        Linhas(c, cc.Recb.Linhas, 20, true);
    Totais(c, cc, cc.Recb);
    Assinatura(c, cc.Recb, cc.Polegar);
    c.Finaliza();
}

// Credit and debit texts of a payslip line: the side that holds the amount
// (a line of neither shows 0,00 as a credit).
QStringList LinhaTabela(const QString &descricao, double credito, double debito)
{
    const bool ehDebito = debito != 0 && credito == 0;
    return {descricao, ehDebito ? QString() : Valor(credito), ehDebito ? Valor(debito) : QString()};
}

// "pPolegar" blank: no thumb-print box.
bool ComPolegar(TfdmRave &m)
{
    return !m.Parametros().contains(QStringLiteral("pPolegar")) ||
           !m.Param(QStringLiteral("pPolegar")).trimmed().isEmpty();
}

void LayoutGeral(TfdmRave &m, TDocumento &documento)
{
    TContracheque cc;
    cc.Polegar = ComPolegar(m);
    cc.RotuloCreditos = m.Param(QStringLiteral("pTotalCreditos"));
    cc.RotuloDebitos = m.Param(QStringLiteral("pTotalDebitos"));
    cc.RotuloLiquido = m.Param(QStringLiteral("pValorLiquido"));
    TMemTable &t = *m.DataModule()->cdsContracheque;
    t.First();
    TParte p;
    if (!t.Eof()) {
        p.Referencia = t.AsString(QStringLiteral("Referencia"));
        p.Empregador = t.AsString(QStringLiteral("NoEmpregador"));
        const QString cpf = t.AsString(QStringLiteral("CPFEmpregador"));
        p.CPF = cpf.trimmed().isEmpty() ? QString() : FormataCPF(cpf);
        p.Empregado = t.AsString(QStringLiteral("NoEmpregado"));
        p.Funcao = t.AsString(QStringLiteral("Funcao"));
        p.CTPS = t.AsString(QStringLiteral("CTPSEmpregado")).replace(QLatin1Char(';'), QStringLiteral(" - "));
        p.Dependentes = QString::number(t.AsInteger(QStringLiteral("DependentesIR")));
        const QDate pagamento = t.FieldValue(QStringLiteral("DtPagamento")).toDate();
        p.Pagamento = pagamento.isValid() ? DataTexto(pagamento) : QString();
        p.TotalCreditos = Valor(t.AsFloat(QStringLiteral("VrCreditos")));
        p.TotalDebitos = Valor(t.AsFloat(QStringLiteral("VrDebitos")));
        p.Liquido = Valor(t.AsFloat(QStringLiteral("VrLiquido")));
        p.SalarioBase = Valor(t.AsFloat(QStringLiteral("SalarioBase")));
        p.BaseINSS = Valor(t.AsFloat(QStringLiteral("BaseINSS")));
        p.BaseFGTS = Valor(t.AsFloat(QStringLiteral("BaseFGTS")));
        p.FGTSMes = Valor(t.AsFloat(QStringLiteral("FGTSMes")));
        p.BaseIRRF = Valor(t.AsFloat(QStringLiteral("BaseIRRF")));
        p.ObsFGTS = t.AsString(QStringLiteral("ObsFGTS")).trimmed();
        p.Aviso = t.AsString(QStringLiteral("Aviso")).trimmed();
        const int qtVale = t.AsInteger(QStringLiteral("QtValeTransporte"));
        if (qtVale != 0 || t.AsFloat(QStringLiteral("VrValeTransporte")) != 0) {
            p.ValeTransporte = Valor(t.AsFloat(QStringLiteral("VrValeTransporte")));
            p.RotuloValeTransporte = QStringLiteral("Vale-transporte (%1)").arg(qtVale);
        }
    }
    for (; !t.Eof(); t.Next())
        p.Linhas.push_back(LinhaTabela(t.AsString(QStringLiteral("Descricao")), t.AsFloat(QStringLiteral("Credito")),
                                       t.AsFloat(QStringLiteral("Debito"))));
    cc.Demo = p;
    cc.Demo.Titulo = m.Param(QStringLiteral("pDemoTitulo"));
    cc.Demo.Mensagem = m.Param(QStringLiteral("pDemoMensagem"));
    cc.Demo.Conta = m.Param(QStringLiteral("pDemoConta"));
    cc.Recb = p;
    cc.Recb.Linhas.clear();
    cc.Recb.SalarioBase.clear();
    cc.Recb.BaseINSS.clear();
    cc.Recb.BaseFGTS.clear();
    cc.Recb.FGTSMes.clear();
    cc.Recb.BaseIRRF.clear();
    cc.Recb.ObsFGTS.clear();
    cc.Recb.Titulo = m.Param(QStringLiteral("pRecbTitulo"));
    cc.Recb.Mensagem = m.Param(QStringLiteral("pRecbMensagem"));
    cc.Recb.Conta = m.Param(QStringLiteral("pRecbConta"));
    Desenha(documento, cc);
}

void LayoutRecibo(TfdmRave &m, TDocumento &documento)
{
    TContracheque cc;
    cc.Polegar = ComPolegar(m);
    cc.LinhasNoRecibo = true;
    cc.RotuloCreditos = m.Param(QStringLiteral("pTotalCreditos"));
    cc.RotuloDebitos = m.Param(QStringLiteral("pTotalDebitos"));
    cc.RotuloLiquido = m.Param(QStringLiteral("pValorLiquido"));
    auto parte = [&](const QString &prefixo) {
        auto v = [&](const char *nome) { return m.Param(prefixo + QLatin1String(nome)); };
        TParte p;
        p.Titulo = v("Titulo");
        p.Referencia = v("Referencia");
        p.Empregador = v("NomeEmpregador");
        p.CPF = v("CPFEmpregador");
        p.Empregado = v("NomeEmpregado");
        p.Funcao = v("Funcao");
        p.CTPS = v("CTPS");
        p.Dependentes = v("DependentesIR");
        p.Pagamento = v("DataPagamento");
        p.TotalCreditos = v("TotalCreditos");
        p.TotalDebitos = v("TotalDebitos");
        p.Liquido = v("TotalLiquido");
        p.SalarioBase = v("SalarioBase");
        p.BaseINSS = v("SalarioContribuicaoINSS");
        p.BaseFGTS = v("BaseCalculoFGTS");
        p.FGTSMes = v("FGTSMes");
        p.BaseIRRF = v("BaseCalculoIRRF");
        p.ObsFGTS = v("ObsFGTS");
        p.Aviso = v("Aviso");
        p.ValeTransporte = v("ValeTransporte");
        p.RotuloValeTransporte = v("QtValeTransporte");
        p.Mensagem = v("Mensagem");
        p.Conta = v("Conta");
        // lines 1, 2, ... for as long as they are set (20 slots at least)
        for (int n = 1;; ++n) {
            const QString num = QString::number(n);
            const QString chave = prefixo + QStringLiteral("Descricao") + num;
            if (!m.Parametros().contains(chave))
                break;
            const QString descricao = m.Param(chave);
            const QString credito = m.Param(prefixo + QStringLiteral("Credito") + num);
            const QString debito = m.Param(prefixo + QStringLiteral("Debito") + num);
            if (descricao.isEmpty() && credito.isEmpty() && debito.isEmpty())
                continue;
            p.Linhas.push_back({descricao, credito, debito});
        }
        return p;
    };
    cc.Demo = parte(QStringLiteral("pDemo"));
    cc.Recb = parte(QStringLiteral("pRecb"));
    // the receipt part repeats the statement's message, account and
    // dependants; it shows the voucher under its own caption only
    cc.Recb.Dependentes = cc.Demo.Dependentes;
    cc.Recb.Mensagem = cc.Demo.Mensagem;
    cc.Recb.Conta = cc.Demo.Conta;
    if (cc.Demo.ValeTransporte.isEmpty())
        cc.Recb.ValeTransporte.clear();
    Desenha(documento, cc);
}

} // namespace

void RegistraLayoutsContracheque(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("ContrachequeGeral"), LayoutGeral);
    modulo.RegistraRelatorio(QStringLiteral("ContrachequeRecibo"), LayoutRecibo);
}
