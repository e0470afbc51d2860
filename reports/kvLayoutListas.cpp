// The layouts of the lists, summaries and record sheets, on A4 portrait:
// a shaded title, the identification boxes, then the list as a table whose
// heading repeats on every page, totals under it, and a footer with the
// issue date and the page count. The record sheets give each employer or
// employee a page of their own (the employee's with the photograph beside
// the identification and the working schedule), with signature lines.
//
// Each layout reads the report parameters and the in-memory queries that its
// report method filled (udmRaveListas.h); none reads the database.
#include "reports/udmRave.h"
#include "reports/udmRaveListas.h"

#include "data/kvJustificada.h"
#include "foundation/kvDatas.h"
#include "foundation/kvJpeg.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <algorithm>

using namespace kvrel;

namespace {

const TFonte F_TITULO{11, true};
const TFonte F_VALOR{8.5};
const TFonte F_SECAO{8, true};
const double ALTURA_CAMPO = 9;
// a photograph made smaller for its box, encoded again
const int QUALIDADE_JPEG = 90;

void Titulo(TComposicao &c, const QString &titulo)
{
    c.Bloco(9, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 9), QColor(215, 215, 215), Qt::black, 0.3);
        b.Texto(QRectF(2, 0, b.Largura - 4, 9), titulo, F_TITULO, Qt::AlignCenter);
    });
    c.Espaco(1.5);
}

void Secao(TComposicao &c, const QString &titulo)
{
    c.Garante(5.5 + ALTURA_CAMPO);
    c.Bloco(5.5, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 5.5), QColor(235, 235, 235), Qt::black, 0.2);
        b.Texto(QRectF(1.5, 0, b.Largura - 3, 5.5), titulo, F_SECAO, Qt::AlignLeft | Qt::AlignVCenter);
    });
}

// Footer of every page: the issue date on the left, the title and the page
// count on the right.
void Rodape(TComposicao &c, const TDocumento &documento, const QString &emissao)
{
    c.DefineRodape([&documento, emissao](TBloco &b) {
        b.Linha(0, 0.3, b.Largura, 0.3, 0.2);
        if (!emissao.isEmpty())
            b.Texto(QRectF(0, 0.8, b.Largura / 2, b.Altura - 0.8), emissao, TFonte{7}, Qt::AlignLeft | Qt::AlignVCenter);
        b.Texto(QRectF(b.Largura / 2, 0.8, b.Largura / 2, b.Altura - 0.8),
                documento.Titulo + QStringLiteral(" - Página ") + QLatin1String(TOKEN_PAGINA) +
                    QStringLiteral(" de ") + QLatin1String(TOKEN_PAGINAS),
                TFonte{7}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(90, 90, 90);
    });
}

// Signature lines side by side with their captions under them.
void Assinaturas(TComposicao &c, const QStringList &rotulos)
{
    c.Bloco(20, [&](TBloco &b) {
        // at most 95 mm a line, the lines centred
        const double passo = std::min(b.Largura / rotulos.size(), 95.0);
        const double inicio = (b.Largura - passo * rotulos.size()) / 2;
        for (int i = 0; i < rotulos.size(); ++i) {
            const double x = inicio + i * passo + 6;
            b.Linha(x, 13, x + passo - 12, 13, 0.2);
            b.Texto(QRectF(x, 13.5, passo - 12, 6), rotulos[i], TFonte{7.5}, Qt::AlignHCenter | Qt::AlignTop);
        }
    });
}

// A line of text under a table (totals, notes).
void Nota(TComposicao &c, const QString &texto, const TFonte &fonte = TFonte{8})
{
    c.Espaco(1);
    c.Paragrafo(texto, fonte);
}

// "Março/2024" from the month and year as the caller passed them.
QString Referencia(const QString &mes, const QString &ano)
{
    const QString nome = NomeMes(mes.trimmed().toInt());
    return nome.isEmpty() ? mes.trimmed() + QLatin1Char('/') + ano.trimmed() : nome + QLatin1Char('/') + ano.trimmed();
}

QString Mascara(const QString &texto, const char *tipo)
{
    return FormataMascara(texto, QLatin1String(tipo));
}

QString CPF(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QString() : FormataCPF(texto);
}

QString SimNao(const QString &flag)
{
    const QString f = flag.trimmed().toUpper();
    return f == QLatin1String("S") ? QStringLiteral("Sim") : f == QLatin1String("N") ? QStringLiteral("Não") : f;
}

TTabela NovaTabela(std::vector<TColuna> colunas)
{
    TTabela t;
    t.Colunas = std::move(colunas);
    t.Fonte = TFonte{8};
    t.FonteCabecalho = TFonte{8, true};
    t.Preenchimento = 0.9;
    return t;
}

// ---- payroll summary -------------------------------------------------------------------------

void LayoutResumoFolha(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryResumoFolha;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    Titulo(c, QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO"));
    c.Campos({{QStringLiteral("Empregador"), m.Param(QStringLiteral("pEmpregador")), 0.72},
              {QStringLiteral("Referência"), Referencia(m.Param(QStringLiteral("pMes")), m.Param(QStringLiteral("pAno"))),
               0.28, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(2);
    TTabela t = NovaTabela({{QStringLiteral("Matrícula"), 0.09, Qt::AlignHCenter},
                            {QStringLiteral("Empregado"), 0.31, Qt::AlignLeft},
                            {QStringLiteral("Salário"), 0.12, Qt::AlignRight},
                            {QStringLiteral("INSS"), 0.1, Qt::AlignRight},
                            {QStringLiteral("IRRF"), 0.1, Qt::AlignRight},
                            {QStringLiteral("Créditos"), 0.1, Qt::AlignRight},
                            {QStringLiteral("Débitos"), 0.1, Qt::AlignRight},
                            {QStringLiteral("Líquido"), 0.11, Qt::AlignRight}});
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7.5, true};
    // the totals add the amounts as printed, and each net is the printed
    // credits less the printed debits, so every figure checks against the
    // ones it comes from
    // a month waiting for its run is out of date: its line shows no amount,
    // and there is no total
    const QString SEM_VALOR = QStringLiteral("—");
    QStringList desatualizados;
    double creditos = 0, debitos = 0, liquido = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        auto v = [&](const char *campo) { return q.AsFloat(QLatin1String(campo)); };
        const double c = ValorImpresso(v("Creditos")), d = ValorImpresso(v("Debitos"));
        creditos += c;
        debitos += d;
        liquido += c - d;
        const QString reprocessar = q.AsString(QStringLiteral("Reprocessar")).trimmed();
        if (!reprocessar.isEmpty()) {
            desatualizados << QStringLiteral("%1 (matrícula %2): processe novamente %3")
                                  .arg(q.AsString(QStringLiteral("Nome")).trimmed(),
                                       q.AsString(QStringLiteral("Matricula")), reprocessar);
            t.Linhas.push_back({q.AsString(QStringLiteral("Matricula")), q.AsString(QStringLiteral("Nome")),
                                SEM_VALOR, SEM_VALOR, SEM_VALOR, SEM_VALOR, SEM_VALOR, SEM_VALOR});
            continue;
        }
        t.Linhas.push_back({q.AsString(QStringLiteral("Matricula")), q.AsString(QStringLiteral("Nome")),
                            TextoMoeda(v("Salario_Mes")), TextoMoeda(v("INSS_Mes")), TextoMoeda(v("IRRF_Mes")),
                            TextoMoeda(c), TextoMoeda(d), TextoMoeda(c - d)});
    }
    c.Tabela(t);
    if (t.Linhas.empty()) {
        Nota(c, QStringLiteral("Nenhum pagamento no mês."), TFonte{8, false, true});
        c.Finaliza();
        return;
    }
    c.Espaco(1.5);
    const bool comTotal = desatualizados.isEmpty();
    c.Campos({{QStringLiteral("Empregados"), QString::number(t.Linhas.size()), 0.16, Qt::AlignHCenter},
              {QStringLiteral("Total de Créditos (R$)"), comTotal ? TextoMoeda(creditos) : SEM_VALOR, 0.28,
               Qt::AlignRight},
              {QStringLiteral("Total de Débitos (R$)"), comTotal ? TextoMoeda(debitos) : SEM_VALOR, 0.28,
               Qt::AlignRight},
              {QStringLiteral("Total Líquido (R$)"), comTotal ? TextoMoeda(liquido) : SEM_VALOR, 0.28,
               Qt::AlignRight}},
             ALTURA_CAMPO, TFonte{9, true});
    if (!comTotal)
        Nota(c,
             QStringLiteral(
                 "Mês desatualizado: um registro usado no processamento foi incluído, alterado ou excluído, "
                 "ou férias foram processadas, depois dele; até que seja processado novamente, a linha "
                 "do empregado e os totais ficam sem valores. ") +
                 desatualizados.join(QStringLiteral("; ")) + QLatin1Char('.'),
             TFonte{8, true});
    Nota(c,
         QStringLiteral("Créditos e débitos somam o salário do mês com o 13º salário, as férias e a rescisão pagos "
                        "no mesmo mês, cada pagamento uma vez: as férias no mês em que foram pagas. As férias "
                        "adiantadas que o salário desconta e o INSS das férias que ele devolve não são pagamentos; "
                        "INSS e IRRF são os retidos nos pagamentos do mês."),
         TFonte{7, false, true});
    c.Finaliza();
}

// ---- transport-voucher summary ----------------------------------------------------------------

void LayoutResumoVale(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryResumoVale;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    Titulo(c, QStringLiteral("RESUMO DE VALE-TRANSPORTE"));
    c.Campos({{QStringLiteral("Empregador"), m.Param(QStringLiteral("pEmpregador")), 0.72},
              {QStringLiteral("Referência"), Referencia(m.Param(QStringLiteral("pMes")), m.Param(QStringLiteral("pAno"))),
               0.28, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(2);
    TTabela t = NovaTabela({{QStringLiteral("Matrícula"), 0.14, Qt::AlignHCenter},
                            {QStringLiteral("Empregado"), 0.62, Qt::AlignLeft},
                            {QStringLiteral("Valor (R$)"), 0.24, Qt::AlignRight}});
    double total = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        total += ValorImpresso(q.AsFloat(QStringLiteral("Valor")));
        t.Linhas.push_back({q.AsString(QStringLiteral("Matricula")), q.AsString(QStringLiteral("Nome")),
                            TextoMoeda(q.AsFloat(QStringLiteral("Valor")))});
    }
    c.Tabela(t);
    c.Espaco(1.5);
    c.Campos({{QStringLiteral("Empregados"), QString::number(t.Linhas.size()), 0.76},
              {QStringLiteral("Total (R$)"), TextoMoeda(total), 0.24, Qt::AlignRight}},
             ALTURA_CAMPO, TFonte{9, true});
    c.Finaliza();
}

// ---- financial movements -------------------------------------------------------------------------

void LayoutMovimentoFinanceiro(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryMovFinanceiro;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    Titulo(c, QStringLiteral("MOVIMENTO FINANCEIRO"));
    q.First();
    c.Campos({{QStringLiteral("Empregador"), q.AsString(QStringLiteral("No_Empregador")), 0.55},
              {QStringLiteral("CPF do Empregador"), CPF(q.AsString(QStringLiteral("CPF_Empregador"))), 0.22},
              {QStringLiteral("Referência"), Referencia(m.Param(QStringLiteral("pMes")), m.Param(QStringLiteral("pAno"))),
               0.23, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Campos({{QStringLiteral("Empregado"), q.AsString(QStringLiteral("No_Empregado")), 0.77},
              {QStringLiteral("Matrícula"), q.AsString(QStringLiteral("Matricula")), 0.23, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(2);
    TTabela t = NovaTabela({{QStringLiteral("Data"), 0.13, Qt::AlignHCenter},
                            {QStringLiteral("Número"), 0.09, Qt::AlignHCenter},
                            {QStringLiteral("Descrição"), 0.5, Qt::AlignLeft},
                            {QStringLiteral("Categoria"), 0.12, Qt::AlignHCenter},
                            {QStringLiteral("Valor (R$)"), 0.16, Qt::AlignRight}});
    for (q.First(); !q.Eof(); q.Next()) {
        QString descricao;
        TfdmRave::qryMovFinanceiroDescricaoGetText(q.AsString(QStringLiteral("Descricao")), descricao, true);
        const QString categoria = q.AsString(QStringLiteral("Categoria")).trimmed();
        t.Linhas.push_back({q.AsString(QStringLiteral("Data")), q.AsString(QStringLiteral("Numero")), descricao,
                            categoria == QLatin1String("C")   ? QStringLiteral("Crédito")
                            : categoria == QLatin1String("D") ? QStringLiteral("Débito")
                                                              : categoria,
                            TextoMoeda(q.AsFloat(QStringLiteral("Valor")))});
    }
    c.Tabela(t);
    c.Espaco(1.5);
    // the totals under the value column
    c.Bloco(ALTURA_CAMPO, [&](TBloco &b) {
        const double w = b.Largura * 0.24;
        b.Campo(QRectF(b.Largura - 2 * w, 0, w, ALTURA_CAMPO), QStringLiteral("Total de Créditos (R$)"),
                m.Param(QStringLiteral("pTotalCreditos")).trimmed(), TFonte{9, true}, Qt::AlignRight);
        b.Campo(QRectF(b.Largura - w, 0, w, ALTURA_CAMPO), QStringLiteral("Total de Débitos (R$)"),
                m.Param(QStringLiteral("pTotalDebitos")).trimmed(), TFonte{9, true}, Qt::AlignRight);
    });
    c.Finaliza();
}

// ---- employer record sheet ------------------------------------------------------------------------

void LayoutFichaEmpregador(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryEmpregador;
    TComposicao c(documento, 12, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.RecNo() > 0)
            c.NovaPagina();
        auto v = [&](const char *campo) { return q.AsString(QLatin1String(campo)).trimmed(); };
        Titulo(c, QStringLiteral("FICHA DO EMPREGADOR"));
        Secao(c, QStringLiteral("Identificação"));
        c.Campos({{QStringLiteral("Código"), v("Codigo"), 0.12, Qt::AlignHCenter},
                  {QStringLiteral("Nome"), v("Nome"), 0.88}},
                 ALTURA_CAMPO, F_VALOR);
        c.Campos({{QStringLiteral("CPF"), CPF(v("CPF")), 0.25, Qt::AlignHCenter},
                  {QStringLiteral("CEI"), v("CEI"), 0.25, Qt::AlignHCenter},
                  {QStringLiteral("Sexo"), v("Sexo"), 0.25},
                  {QStringLiteral("Estado Civil"), v("Est_Civil"), 0.25}},
                 ALTURA_CAMPO, F_VALOR);
        Secao(c, QStringLiteral("Endereço"));
        c.Campos({{QStringLiteral("Logradouro"), v("Logradouro"), 1}}, ALTURA_CAMPO, F_VALOR);
        c.Campos({{QStringLiteral("Bairro"), v("Bairro"), 0.35},
                  {QStringLiteral("Cidade"), v("Cidade"), 0.35},
                  {QStringLiteral("UF"), v("Estado"), 0.1, Qt::AlignHCenter},
                  {QStringLiteral("CEP"), Mascara(v("CEP"), "CEP"), 0.2, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        Secao(c, QStringLiteral("Contato"));
        c.Campos({{QStringLiteral("DDD"), v("DDD"), 0.1, Qt::AlignHCenter},
                  {QStringLiteral("Telefone"), v("Telefone"), 0.3},
                  {QStringLiteral("E-mail"), v("Email"), 0.6}},
                 ALTURA_CAMPO, F_VALOR);
        c.Espaco(12);
        Assinaturas(c, {QStringLiteral("Empregador")});
    }
    c.Finaliza();
}

// ---- employee record sheet --------------------------------------------------------------------------

struct TCampoFicha
{
    QString Rotulo, Valor;
    double Largura;
    int Alinhamento = Qt::AlignLeft;
};

// A row of labelled boxes inside a block, from `x` across `largura`.
void LinhaCampos(TBloco &b, double x, double y, double largura, double altura, const std::vector<TCampoFicha> &campos)
{
    double total = 0;
    for (const TCampoFicha &c : campos)
        total += c.Largura;
    for (const TCampoFicha &c : campos) {
        const double w = largura * c.Largura / total;
        b.Campo(QRectF(x, y, w, altura), c.Rotulo, c.Valor, F_VALOR, c.Alinhamento);
        x += w;
    }
}

// The photograph in its 3x4 box, kept in proportion; "Foto" when none. A
// JPEG photograph goes into a PDF as a JPEG: its own file, or, made smaller,
// the smaller picture encoded again.
void Foto(TBloco &b, const QRectF &caixa, const QImage &foto, const QByteArray &jpeg)
{
    b.Caixa(caixa);
    if (foto.isNull()) {
        b.Texto(caixa, QStringLiteral("Foto 3x4"), TFonte{7}, Qt::AlignCenter);
        b.prvPagina.Elementos.back().Cor = QColor(140, 140, 140);
        return;
    }
    const QRectF area = caixa.adjusted(0.8, 0.8, -0.8, -0.8);
    QSizeF tamanho = QSizeF(foto.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF r(area.x() + (area.width() - tamanho.width()) / 2, area.y() + (area.height() - tamanho.height()) / 2,
                   tamanho.width(), tamanho.height());
    // about 300 dpi in the box: a camera's picture is not carried whole into the file
    const QSize alvo(int(r.width() / 25.4 * 300), int(r.height() / 25.4 * 300));
    if (foto.width() <= alvo.width()) {
        b.Imagem(r, foto, jpeg);
        return;
    }
    const QImage menor = foto.scaled(alvo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    b.Imagem(r, menor, jpeg.isEmpty() ? QByteArray() : CodificaJpeg(menor, QUALIDADE_JPEG));
}

QString Percentual(double v)
{
    return v == 0 ? QString() : TextoMoeda(v) + QStringLiteral(" %");
}

void LayoutFichaEmpregado(TfdmRave &m, TDocumento &documento)
{
    TDadosListas &d = DadosListas(m);
    TMemTable &q = d.qryEmpregado;
    TComposicao c(documento, 12, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    size_t linha = 0;
    const int linhas = q.RecordCount();
    for (q.First(); !q.Eof(); q.Next(), ++linha) {
        // the second half of the document's pace (the first: the rows read)
        if (linha > 0)
            PassoDocumento(m, linhas + int(linha), 2 * linhas);
        if (linha > 0)
            c.NovaPagina();
        const TDadosListas::TFicha ficha = linha < d.Fichas.size() ? d.Fichas[linha] : TDadosListas::TFicha{};
        auto v = [&](const char *campo) { return q.AsString(QLatin1String(campo)).trimmed(); };
        auto f = [&](const char *campo) { return q.AsFloat(QLatin1String(campo)); };
        Titulo(c, QStringLiteral("FICHA DO EMPREGADO"));
        Secao(c, QStringLiteral("Empregador"));
        c.Campos({{QStringLiteral("Nome"), v("Nome_Empregador"), 0.56},
                  {QStringLiteral("CPF"), CPF(v("CPF_Empregador")), 0.22, Qt::AlignHCenter},
                  {QStringLiteral("Telefone"), v("Tel_Empregador"), 0.22}},
                 ALTURA_CAMPO, F_VALOR);
        Secao(c, QStringLiteral("Identificação do Empregado"));
        const double h = ALTURA_CAMPO;
        c.Bloco(4 * h, [&](TBloco &b) {
            const double wFoto = 30;
            const double w = b.Largura - wFoto;
            LinhaCampos(b, 0, 0, w, h,
                        {{QStringLiteral("Matrícula"), v("Matricula"), 0.18, Qt::AlignHCenter},
                         {QStringLiteral("Nome"), v("Nome_Empregado"), 0.82}});
            LinhaCampos(b, 0, h, w, h,
                        {{QStringLiteral("Data de Nascimento"), v("Dt_Nascimento"), 0.3, Qt::AlignHCenter},
                         {QStringLiteral("Sexo"), v("Sexo"), 0.3},
                         {QStringLiteral("Estado Civil"), v("Est_Civil"), 0.4}});
            LinhaCampos(b, 0, 2 * h, w, h,
                        {{QStringLiteral("CPF"), CPF(v("CPF_Empregado")), 0.34, Qt::AlignHCenter},
                         {QStringLiteral("NIT"), Mascara(v("NIT"), "NIT"), 0.33, Qt::AlignHCenter},
                         {QStringLiteral("PIS/PASEP"), Mascara(v("PIS_PASEP"), "PIS"), 0.33, Qt::AlignHCenter}});
            LinhaCampos(b, 0, 3 * h, w, h,
                        {{QStringLiteral("CTPS (número - série - UF)"),
                          v("CTPS").replace(QLatin1Char(';'), QStringLiteral(" - ")), 0.6},
                         {QStringLiteral("Dependentes IR"), v("Dep_IR"), 0.4, Qt::AlignHCenter}});
            Foto(b, QRectF(b.Largura - wFoto, 0, wFoto, 4 * h), ficha.Foto, ficha.FotoJpeg);
        });
        Secao(c, QStringLiteral("Endereço"));
        c.Campos({{QStringLiteral("Logradouro"), v("Logradouro"), 0.7}, {QStringLiteral("Telefone"), v("Telefone"), 0.3}},
                 ALTURA_CAMPO, F_VALOR);
        c.Campos({{QStringLiteral("Bairro"), v("Bairro"), 0.35},
                  {QStringLiteral("Cidade"), v("Cidade"), 0.35},
                  {QStringLiteral("UF"), v("Estado"), 0.1, Qt::AlignHCenter},
                  {QStringLiteral("CEP"), Mascara(v("CEP"), "CEP"), 0.2, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        Secao(c, QStringLiteral("Contrato de Trabalho"));
        c.Campos({{QStringLiteral("Função"), v("Funcao"), 0.4},
                  {QStringLiteral("Salário (R$)"), TextoMoeda(f("Salario")), 0.2, Qt::AlignRight},
                  {QStringLiteral("Data de Admissão"), v("Dt_Admissao"), 0.2, Qt::AlignHCenter},
                  {QStringLiteral("Opção pelo FGTS"), v("Dt_FGTS"), 0.2, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        const int prazo = q.AsInteger(QStringLiteral("Prazo_Contrato"));
        c.Campos({{QStringLiteral("Prazo do Contrato (dias)"), prazo > 0 ? QString::number(prazo) : QString(), 1,
                   Qt::AlignHCenter},
                  {QStringLiteral("Fim do Contrato"), v("Dt_Fim_Contr"), 1, Qt::AlignHCenter},
                  {QStringLiteral("Data de Demissão"), v("Dt_Demissao"), 1, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        c.Campos({{QStringLiteral("Desconto Vale-transporte"), Percentual(f("Aliq_ValeTrans")), 1, Qt::AlignHCenter},
                  {QStringLiteral("Desconto Alimentação"), Percentual(f("Aliq_Alimentac")), 1, Qt::AlignHCenter},
                  {QStringLiteral("Desconto Moradia"), Percentual(f("Aliq_Moradia")), 1, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        Secao(c, QStringLiteral("Jornada de Trabalho"));
        QString jornada = ficha.Jornada;
        jornada.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (jornada.endsWith(QLatin1Char('\n')))
            jornada.chop(1);
        const TFonte mono{8.5, false, false, true};
        const double hj = AlturaTexto(jornada, mono, c.Largura() - 6) + 3;
        c.Bloco(hj, [&](TBloco &b) {
            b.Caixa(QRectF(0, 0, b.Largura, hj));
            b.Texto(QRectF(3, 1.5, b.Largura - 6, hj - 3), jornada, mono, Qt::AlignLeft | Qt::AlignTop);
        });
        c.Espaco(14);
        c.Garante(20);
        Assinaturas(c, {QStringLiteral("Empregador"), QStringLiteral("Empregado")});
    }
    c.Finaliza();
    PassoDocumento(m, 2 * linhas, 2 * linhas);
}

// ---- employee list ------------------------------------------------------------------------------------

void LayoutListaEmpregados(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryListaEmpregados;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    Titulo(c, QStringLiteral("LISTA DE EMPREGADOS"));
    // employer by employer, in the order of the list
    q.First();
    while (!q.Eof()) {
        const QString empregador = q.AsString(QStringLiteral("Nome_Empregador"));
        TTabela t = NovaTabela({{QStringLiteral("Matrícula"), 0.09, Qt::AlignHCenter},
                                {QStringLiteral("Nome"), 0.27, Qt::AlignLeft},
                                {QStringLiteral("CTPS"), 0.17, Qt::AlignHCenter},
                                {QStringLiteral("CPF"), 0.13, Qt::AlignHCenter},
                                {QStringLiteral("Admissão"), 0.1, Qt::AlignHCenter},
                                {QStringLiteral("Demissão"), 0.1, Qt::AlignHCenter},
                                {QStringLiteral("Salário (R$)"), 0.14, Qt::AlignRight}});
        t.Fonte = TFonte{7.5};
        t.FonteCabecalho = TFonte{7.5, true};
        for (; !q.Eof() && q.AsString(QStringLiteral("Nome_Empregador")) == empregador; q.Next())
            t.Linhas.push_back({q.AsString(QStringLiteral("Matricula")), q.AsString(QStringLiteral("Nome_Empregado")),
                                q.AsString(QStringLiteral("CTPS")).replace(QLatin1Char(';'), QStringLiteral(" - ")),
                                CPF(q.AsString(QStringLiteral("CPF_Empregado"))),
                                q.AsString(QStringLiteral("Dt_Admissao")), q.AsString(QStringLiteral("Dt_Demissao")),
                                TextoMoeda(q.AsFloat(QStringLiteral("Salario")))});
        c.Garante(ALTURA_CAMPO + 14);
        c.Campos({{QStringLiteral("Empregador"), empregador, 1}}, ALTURA_CAMPO, TFonte{9, true});
        c.Espaco(1);
        c.Tabela(t);
        Nota(c, t.Linhas.size() == 1 ? QStringLiteral("1 empregado") : QStringLiteral("%1 empregados").arg(t.Linhas.size()));
        c.Espaco(4);
    }
    c.Finaliza();
}

// ---- dependants ----------------------------------------------------------------------------------------

void LayoutRelacaoDependentes(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).qryRelacaoDependentes;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, QString());
    Titulo(c, QStringLiteral("RELAÇÃO DE DEPENDENTES"));
    q.First();
    c.Campos({{QStringLiteral("Empregador"), q.AsString(QStringLiteral("NO_EMPREGADOR")), 0.7},
              {QStringLiteral("Inscrição"), m.Param(QStringLiteral("pCPFEmpregador")), 0.3}},
             ALTURA_CAMPO, F_VALOR);
    c.Campos({{QStringLiteral("Empregado"), q.AsString(QStringLiteral("NOME")), 0.7},
              {QStringLiteral("Inscrição"), m.Param(QStringLiteral("pNISEmpregado")), 0.3}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(2);
    TTabela t = NovaTabela({{QStringLiteral("Dependente"), 0.34, Qt::AlignLeft},
                            {QStringLiteral("CPF"), 0.14, Qt::AlignHCenter},
                            {QStringLiteral("Nascimento"), 0.11, Qt::AlignHCenter},
                            {QStringLiteral("Dep. IR"), 0.08, Qt::AlignHCenter},
                            {QStringLiteral("Limite IR"), 0.11, Qt::AlignHCenter},
                            {QStringLiteral("Sal.-família"), 0.11, Qt::AlignHCenter},
                            {QStringLiteral("Limite SF"), 0.11, Qt::AlignHCenter}});
    for (q.First(); !q.Eof(); q.Next())
        t.Linhas.push_back({q.AsString(QStringLiteral("NO_DEPENDENTE")), CPF(q.AsString(QStringLiteral("CPF_DEPENDENTE"))),
                            q.AsString(QStringLiteral("DT_NASCIMENTO")), SimNao(q.AsString(QStringLiteral("IC_IR"))),
                            q.AsString(QStringLiteral("DT_LIMITE_IR")), SimNao(q.AsString(QStringLiteral("IC_SF"))),
                            q.AsString(QStringLiteral("DT_LIMITE_SF"))});
    c.Tabela(t);
    Nota(c, t.Linhas.size() == 1 ? QStringLiteral("1 dependente") : QStringLiteral("%1 dependentes").arg(t.Linhas.size()));
    c.Finaliza();
}

// ---- time sheet ------------------------------------------------------------------------------------------

void LayoutFolhaPonto(TfdmRave &m, TDocumento &documento)
{
    auto p = [&](const QString &nome) { return m.Param(nome); };
    TComposicao c(documento, 10, 5);
    Rodape(c, documento, QString());
    Titulo(c, QStringLiteral("FOLHA DE PONTO"));
    c.Campos({{QStringLiteral("Empregador"), p(QStringLiteral("parmNoEmpregador")), 0.58},
              {QStringLiteral("CPF do Empregador"), p(QStringLiteral("parmCPFEmpregador")), 0.22, Qt::AlignHCenter},
              {QStringLiteral("Mês de Referência"), p(QStringLiteral("parmReferencia")), 0.2, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Campos({{QStringLiteral("Empregado"), p(QStringLiteral("parmNoEmpregado")), 0.58},
              {QStringLiteral("Função"), p(QStringLiteral("parmFuncao")), 0.42}},
             ALTURA_CAMPO, F_VALOR);
    c.Campos({{QStringLiteral("CTPS"), p(QStringLiteral("parmCTPS")), 0.58},
              {QStringLiteral("Carga Horária Semanal"), p(QStringLiteral("parmCargaHoraria")), 0.42, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(2);
    TTabela t = NovaTabela({{QStringLiteral("Dia"), 0.05, Qt::AlignHCenter},
                            {QStringLiteral("Semana"), 0.08, Qt::AlignHCenter},
                            {QStringLiteral("Entrada"), 0.095, Qt::AlignHCenter},
                            {QStringLiteral("Início Intervalo"), 0.105, Qt::AlignHCenter},
                            {QStringLiteral("Fim Intervalo"), 0.105, Qt::AlignHCenter},
                            {QStringLiteral("Saída"), 0.095, Qt::AlignHCenter},
                            {QStringLiteral("Horas Extras"), 0.095, Qt::AlignHCenter},
                            {QStringLiteral("Ocorrência"), 0.105, Qt::AlignHCenter},
                            {QStringLiteral("Assinatura do Empregado"), 0.27, Qt::AlignLeft}});
    t.Preenchimento = 1.3;
    for (int dia = 1; dia <= 31; ++dia) {
        const QString nn = QStringLiteral("%1").arg(dia, 2, 10, QLatin1Char('0'));
        const QString data = p(QStringLiteral("parmData") + nn);
        if (data.isEmpty())
            continue;
        t.Linhas.push_back({data, p(QStringLiteral("parmDia") + nn), QString(),
                            p(QStringLiteral("parmIntervaloS") + nn), p(QStringLiteral("parmIntervaloE") + nn), QString(),
                            QString(), p(QStringLiteral("parmOcorrencia") + nn), QString()});
    }
    c.Tabela(t);
    c.Espaco(2);
    c.Paragrafo(QStringLiteral("Declaro que os horários acima registrados correspondem à jornada de trabalho "
                               "efetivamente cumprida no mês."),
                TFonte{7.5});
    c.Garante(20);
    Assinaturas(c, {QStringLiteral("Empregador"), QStringLiteral("Empregado")});
    c.Finaliza();
}

// ---- absence history ---------------------------------------------------------------------------------------

void LayoutHistoricoFaltas(TfdmRave &m, TDocumento &documento)
{
    TMemTable &q = DadosListas(m).cdsHistoricoFaltas;
    TComposicao c(documento, 10, 6);
    Rodape(c, documento, m.Param(QStringLiteral("pDtEmissao")));
    Titulo(c, QStringLiteral("HISTÓRICO DE FALTAS"));
    c.Campos({{QStringLiteral("Empregador"), m.Param(QStringLiteral("pEmpregador")), 0.8},
              {QStringLiteral("Ano"), m.Param(QStringLiteral("pAno")), 0.2, Qt::AlignHCenter}},
             ALTURA_CAMPO, F_VALOR);
    c.Espaco(3);
    // employee by employee, in the order of the dataset's index
    q.First();
    while (!q.Eof()) {
        const int matricula = q.AsInteger(QStringLiteral("MATRICULA"));
        c.Garante(ALTURA_CAMPO + 16);
        c.Campos({{QStringLiteral("Matrícula"), QString::number(matricula), 0.12, Qt::AlignHCenter},
                  {QStringLiteral("Empregado"), q.AsString(QStringLiteral("NO_EMPREGADO")), 0.52},
                  {QStringLiteral("CPF"), CPF(q.AsString(QStringLiteral("CPF"))), 0.18, Qt::AlignHCenter},
                  {QStringLiteral("NIT"), Mascara(q.AsString(QStringLiteral("NIT")), "NIT"), 0.18, Qt::AlignHCenter}},
                 ALTURA_CAMPO, F_VALOR);
        TTabela t = NovaTabela({{QStringLiteral("Data"), 0.14, Qt::AlignHCenter},
                                {QStringLiteral("Dia da Semana"), 0.14, Qt::AlignHCenter},
                                {QStringLiteral("Motivo"), 0.56, Qt::AlignLeft},
                                {QStringLiteral("Justificada"), 0.16, Qt::AlignHCenter}});
        int justificadas = 0;
        for (; !q.Eof() && q.AsInteger(QStringLiteral("MATRICULA")) == matricula; q.Next()) {
            const QDate data = q.FieldValue(QStringLiteral("DATA")).toDate();
            const bool sim = FaltaJustificada(q.FieldValue(QStringLiteral("JUSTIFICADA")));
            const QString justificada = sim ? QStringLiteral("Sim") : QStringLiteral("Não");
            if (sim)
                ++justificadas;
            t.Linhas.push_back({q.AsString(QStringLiteral("DATA")), DiaSemana(data),
                                q.AsString(QStringLiteral("DESCRICAO")), justificada});
        }
        c.Tabela(t);
        Nota(c, QStringLiteral("Faltas no ano: %1 (justificadas: %2)").arg(t.Linhas.size()).arg(justificadas));
        c.Espaco(4);
    }
    c.Finaliza();
}

} // namespace

void RegistraLayoutsListas(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("ResumoFolha"), LayoutResumoFolha);
    modulo.RegistraRelatorio(QStringLiteral("ResumoVale"), LayoutResumoVale);
    modulo.RegistraRelatorio(QStringLiteral("MovimentoFinanceiro"), LayoutMovimentoFinanceiro);
    modulo.RegistraRelatorio(QStringLiteral("FichaEmpregador"), LayoutFichaEmpregador);
    modulo.RegistraRelatorio(QStringLiteral("FichaEmpregado"), LayoutFichaEmpregado);
    modulo.RegistraRelatorio(QStringLiteral("ListaEmpregados"), LayoutListaEmpregados);
    modulo.RegistraRelatorio(QStringLiteral("RelacaoDependentes"), LayoutRelacaoDependentes);
    modulo.RegistraRelatorio(QStringLiteral("FolhaPonto"), LayoutFolhaPonto);
    modulo.RegistraRelatorio(QStringLiteral("HistoricoFaltas"), LayoutHistoricoFaltas);
}
