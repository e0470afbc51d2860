// The layouts of the employment contract, the vacation notice, the
// employee's requests and declarations, the employer's letters, the receipts
// and the eSocial model agreements. Every text comes composed from the
// report methods (report parameters, and the fields of the row a document
// shows under its data connection's name); a layout places it on A4 as a
// letter is laid out: the title, the parties, the paragraphs, the place and
// date, and the signature lines, with the thumb-print box beside the
// employee's signature when "pPolegar" holds one.
#include "reports/kvCartas.h"
#include "reports/udmRave.h"

#include <QStringList>
#include <algorithm>
#include <optional>

using namespace kvrel;
using namespace kvcartas;

namespace {

constexpr double MARGEM = 20;
const TFonte F_TITULO{13, true};
const TFonte F_TEXTO{10.5};
const TFonte F_CONTRATO{9.5};
const TFonte F_ASSINATURA{9};
const TFonte F_CAMPO{9};
const TFonte F_PEQUENA{6.5};
constexpr double POLEGAR_L = 28, POLEGAR_A = 32;

// What a layout reads.
struct TLeitor
{
    const TfdmRave &m;
    QString Conexao;
    QString operator()(const char *parametro) const { return m.Param(QLatin1String(parametro)); }
    QString Campo(const char *campo) const { return m.Param(kvcartas::Campo(Conexao, QLatin1String(campo))); }
};

void Titulo(TComposicao &c, const QString &titulo, double depois = 10, const TFonte &fonte = F_TITULO)
{
    c.Paragrafo(titulo, fonte, Qt::AlignHCenter);
    c.Espaco(depois);
}

// The paragraphs of a composed text, justified; each line break of the text
// is kept.
void Texto(TComposicao &c, const QString &texto, const TFonte &fonte = F_TEXTO)
{
    if (!texto.isEmpty())
        c.Paragrafo(texto, fonte, Qt::AlignJustify);
}

// The letters carry line breaks made for a fixed line width. A break inside
// a sentence (the line does not end with ".", ":" or ";" and the next one
// starts with a small letter or a digit) is laid out as a blank, so the
// paragraph wraps at the width of the page.
QString UneLinhas(const QString &texto)
{
    const QStringList linhas = texto.split(CRLF);
    QString r = linhas.value(0);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QString anterior = linhas.at(i - 1).trimmed(), linha = linhas.at(i);
        const bool continua = !anterior.isEmpty() && !QStringLiteral(".:;").contains(anterior.back()) &&
                              !linha.isEmpty() && (linha.at(0).isLower() || linha.at(0).isDigit());
        if (!continua)
            r += CRLF;
        else if (!linhas.at(i - 1).endsWith(QLatin1Char(' ')))
            r += QLatin1Char(' ');
        r += linha;
    }
    return r;
}

void LocalData(TComposicao &c, const QString &localData)
{
    if (localData.trimmed().isEmpty())
        return;
    c.Espaco(8);
    c.Paragrafo(localData, F_TEXTO, Qt::AlignRight);
}

void Emissao(TComposicao &c, const QString &emissao)
{
    if (emissao.trimmed().isEmpty())
        return;
    c.Espaco(4);
    c.Paragrafo(emissao, TFonte{8});
}

bool TemPolegar(const QString &polegar)
{
    return !polegar.trimmed().isEmpty();
}

void Polegar(TBloco &b, double x, double y)
{
    b.Caixa(QRectF(x, y, POLEGAR_L, POLEGAR_A), QColor(), Qt::black, 0.25);
    b.Texto(QRectF(x, y + POLEGAR_A - 5, POLEGAR_L, 4.5), QStringLiteral("Polegar direito"), F_PEQUENA,
            Qt::AlignHCenter | Qt::AlignVCenter);
}

QStringList NaoVazias(const QStringList &linhas)
{
    QStringList r;
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty())
            r << l;
    return r;
}

// The signature line of one signer with the lines that name him under it,
// and the thumb-print box beside it.
void Assinatura(TComposicao &c, const QStringList &linhas, const QString &polegar = QString(),
                const QString &rotulo = QString())
{
    const QStringList l = NaoVazias(linhas);
    const bool comPolegar = TemPolegar(polegar);
    const double hl = AlturaLinha(F_ASSINATURA);
    const double hRotulo = rotulo.isEmpty() ? 0 : AlturaLinha(F_TEXTO) + 2;
    const double h = std::max(comPolegar ? POLEGAR_A + 2 : 0.0, hRotulo + 16 + l.size() * hl + 2);
    c.Bloco(h, [&](TBloco &b) {
        if (!rotulo.isEmpty())
            b.Texto(QRectF(0, 0, b.Largura, hRotulo), rotulo, F_TEXTO, Qt::AlignLeft | Qt::AlignTop);
        const double largura = 100;
        const double x = comPolegar ? (b.Largura - POLEGAR_L - largura) / 2 - 4 : (b.Largura - largura) / 2;
        const double yLinha = hRotulo + 15;
        b.Linha(x, yLinha, x + largura, yLinha, 0.25);
        double y = yLinha + 0.8;
        for (const QString &t : l) {
            b.Texto(QRectF(x - 10, y, largura + 20, hl), t, F_ASSINATURA, Qt::AlignHCenter | Qt::AlignTop);
            y += hl;
        }
        if (comPolegar)
            Polegar(b, b.Largura - POLEGAR_L, 0);
    });
}

// Two signers side by side (the employer on the left); the thumb-print box
// at the right of the second.
void Assinaturas(TComposicao &c, const QStringList &esquerda, const QStringList &direita,
                 const QString &polegar = QString())
{
    const QStringList e = NaoVazias(esquerda), d = NaoVazias(direita);
    const bool comPolegar = TemPolegar(polegar);
    const double hl = AlturaLinha(F_ASSINATURA);
    const double h = std::max(comPolegar ? POLEGAR_A + 2 : 0.0, 16 + std::max(e.size(), d.size()) * hl + 2);
    c.Bloco(h, [&](TBloco &b) {
        const double util = comPolegar ? b.Largura - POLEGAR_L - 4 : b.Largura;
        const double largura = util / 2 - 6;
        const double xs[] = {0, util / 2 + 6};
        const QStringList *colunas[] = {&e, &d};
        for (int i = 0; i < 2; ++i) {
            b.Linha(xs[i], 15, xs[i] + largura, 15, 0.25);
            double y = 15.8;
            for (const QString &t : *colunas[i]) {
                b.Texto(QRectF(xs[i], y, largura, hl), t, F_ASSINATURA, Qt::AlignHCenter | Qt::AlignTop);
                y += hl;
            }
        }
        if (comPolegar)
            Polegar(b, b.Largura - POLEGAR_L, 0);
    });
}

// A band with the name of a group of fields.
void Secao(TComposicao &c, const QString &titulo)
{
    c.Bloco(5.5, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 5.5), QColor(232, 232, 232), Qt::black, 0.2);
        b.Texto(QRectF(1.5, 0, b.Largura - 3, 5.5), titulo, TFonte{8, true}, Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void Rodape(TComposicao &c, const QString &titulo)
{
    c.DefineRodape([titulo](TBloco &b) {
        b.Texto(QRectF(0, 0.5, b.Largura, b.Altura - 0.5),
                titulo + QStringLiteral(" - Página ") + QLatin1String(TOKEN_PAGINA) + QStringLiteral(" de ") +
                    QLatin1String(TOKEN_PAGINAS),
                TFonte{6.5}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(110, 110, 110);
    });
}

QString Juntos(const QStringList &partes, const QString &separador)
{
    return NaoVazias(partes).join(separador);
}

QString CidadeUF(const QString &cidade, const QString &uf)
{
    return Juntos({cidade, uf}, QStringLiteral("/"));
}

// A text without the label it starts with ("CPF: 123..." -> "123...").
QString SemRotulo(const QString &texto, const QString &rotulo)
{
    return texto.startsWith(rotulo) ? texto.mid(rotulo.size()) : texto;
}

QString Carteira(const QString &ctps)
{
    return QString(ctps).replace(QLatin1Char(';'), QStringLiteral(" - "));
}

// ---- employment contract ---------------------------------------------------------------

// The address row of a party to the contract.
void Endereco(TComposicao &c, const QString &logradouro, const QString &bairro, const QString &cidade,
              const QString &estado, const QString &cep)
{
    c.Campos({{QStringLiteral("Endereço"), Juntos({logradouro, bairro}, QStringLiteral(" - ")), 0.55},
              {QStringLiteral("Cidade/UF"), CidadeUF(cidade, estado), 0.3},
              {QStringLiteral("CEP"), cep, 0.15, Qt::AlignHCenter}},
             9, F_CAMPO);
}

void LayoutContrato(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QStringLiteral("RvContratoTrabalho")};
    TComposicao c(d, 15, 5);
    Rodape(c, QStringLiteral("Contrato de Trabalho"));
    Titulo(c, p("pTitulo"), 4, TFonte{12, true});
    Secao(c, QStringLiteral("EMPREGADOR"));
    c.Campos({{QStringLiteral("Nome"), p.Campo("Nome_1"), 0.7},
              {QStringLiteral("CPF"), p.Campo("CPF_1"), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    Endereco(c, p.Campo("Logradouro_1"), p.Campo("Bairro_1"), p.Campo("Cidade_1"), p.Campo("Estado_1"),
             p.Campo("CEP_1"));
    c.Espaco(2);
    Secao(c, QStringLiteral("EMPREGADO"));
    c.Campos({{QStringLiteral("Nome"), p.Campo("Nome"), 0.55},
              {QStringLiteral("CPF"), p.Campo("CPF"), 0.2, Qt::AlignHCenter},
              {QStringLiteral("CTPS (número - série - UF)"), Carteira(p.Campo("CTPS")), 0.25, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Campos({{QStringLiteral("NIT"), FormataMascara(p.Campo("NIT"), QStringLiteral("NIT")), 0.2, Qt::AlignHCenter},
              {QStringLiteral("Data de Nascimento"), p.Campo("Dt_Nascimento"), 0.2, Qt::AlignHCenter},
              {QStringLiteral("Estado Civil"), p.Campo("Est_Civil"), 0.2, Qt::AlignHCenter},
              {QStringLiteral("Data de Admissão"), p.Campo("Dt_Admissao"), 0.2, Qt::AlignHCenter},
              {QStringLiteral("Telefone"), p.Campo("Telefone"), 0.2, Qt::AlignHCenter}},
             9, F_CAMPO);
    Endereco(c, p.Campo("Logradouro"), p.Campo("Bairro"), p.Campo("Cidade"), p.Campo("Estado"),
             p.Campo("CEP"));
    c.Espaco(5);
    Texto(c, p("pTexto"), F_CONTRATO);
    c.Espaco(6);
    Assinaturas(c, {p.Campo("Nome_1"), QStringLiteral("EMPREGADOR")}, {p.Campo("Nome"), QStringLiteral("EMPREGADO")},
                p("pPolegar"));
    c.Finaliza();
}

// ---- vacation notice ------------------------------------------------------------------------

void LayoutNotificacaoFerias(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QStringLiteral("RvNotificacaoFerias")};
    TComposicao c(d, MARGEM);
    Titulo(c, QStringLiteral("NOTIFICAÇÃO DE FÉRIAS"), 8);
    c.Campos({{QStringLiteral("Empregador"), p.Campo("Nome_1"), 0.7},
              {QStringLiteral("CPF"), p.Campo("CPF"), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Campos({{QStringLiteral("Empregado"), p.Campo("Nome"), 0.7},
              {QStringLiteral("CTPS"), Carteira(p.Campo("CTPS")), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Espaco(10);
    c.Paragrafo(QStringLiteral("Período aquisitivo: ") + p("pPeriodoAquisitivo"), F_TEXTO);
    c.Espaco(2);
    c.Paragrafo(QStringLiteral("Período de gozo das férias: ") + p.Campo("Dt_Ini_Ferias") + QStringLiteral(" a ") +
                    p.Campo("Dt_Fim_Ferias") + QStringLiteral("."),
                F_TEXTO);
    c.Espaco(6);
    Texto(c, p("pRetornoFerias"));
    Emissao(c, p("pDtEmissao"));
    c.Espaco(14);
    Assinatura(c, {p.Campo("Nome_1"), QStringLiteral("Empregador")});
    c.Espaco(8);
    Assinatura(c, {p.Campo("Nome"), QStringLiteral("Empregado")}, QString(), QStringLiteral("Ciente:"));
    c.Finaliza();
}

// ---- letters ------------------------------------------------------------------------------------

// A letter: its title, the form of address, the paragraphs, the place and
// date; the caller adds the signatures.
void Carta(TComposicao &c, const QString &titulo, const QString &vocativo, const QString &paragrafo,
           const QString &localData)
{
    c.Espaco(10);
    Titulo(c, titulo, 16);
    if (!vocativo.isEmpty()) {
        c.Paragrafo(vocativo, F_TEXTO);
        c.Espaco(6);
    }
    Texto(c, UneLinhas(paragrafo));
    LocalData(c, localData);
    c.Espaco(16);
}

// A signer of a letter: the parameters of his name and document, with the
// employee's work card under them and the thumb-print box beside him where
// the letter asks for them.
struct TSignatario {
    const char *Nome, *Documento;
    bool Carteira, Polegar;
};

const TSignatario EMPREGADO{"pEmpregado", "pCPF", true, true};
const TSignatario EMPREGADO_CTPS{"pEmpregado", nullptr, true, true};
const TSignatario EMPREGADOR{"pEmpregador", "pCPF", false, false};
const TSignatario AUTOR{"pAutor", "pCPFAutor", true, true};

void Assina(TComposicao &c, const TLeitor &p, const TSignatario &s, const QString &rotulo = QString())
{
    QStringList linhas{p(s.Nome)};
    if (s.Documento)
        linhas << p(s.Documento);
    if (s.Carteira)
        linhas << Carteira(p("pCTPS"));
    Assinatura(c, linhas, s.Polegar ? p("pPolegar") : QString(), rotulo);
}

// The letters composed by their report methods: the title (a fixed one, or
// the one in "pTitulo"), the form of address where the letter has one, the
// signer, and the one who signs "Ciente:" under him.
struct TCarta {
    const char *Relatorio;
    const char *Titulo; // nullptr: "pTitulo"
    bool Vocativo;
    TSignatario Signatario;
    std::optional<TSignatario> Ciente;
};

const TCarta CARTAS[] = {
    {"SolicitacaoAbonoPecuniario", "SOLICITAÇÃO DE ABONO PECUNIÁRIO", false, EMPREGADO, std::nullopt},
    {"PedidoDemissao", "PEDIDO DE DEMISSÃO", true, EMPREGADO_CTPS, EMPREGADOR},
    {"DeclaracaoQuitacao", "DECLARAÇÃO DE QUITAÇÃO", false, EMPREGADO, std::nullopt},
    {"EntregaRestituicaoCTPS", nullptr, false, AUTOR, std::nullopt},
    {"SolicitacaoDesistenciaValeTransporte", nullptr, false, EMPREGADO, std::nullopt},
    {"CartaAdvertenciaSuspensao", nullptr, false, EMPREGADOR, EMPREGADO_CTPS},
    {"CartaRetornoTrabalho", "CARTA CONVITE DE RETORNO AO TRABALHO", true, EMPREGADOR, std::nullopt},
};

std::function<void(TfdmRave &, TDocumento &)> LayoutCarta(const TCarta &carta)
{
    return [carta](TfdmRave &m, TDocumento &d) {
        const TLeitor p{m, QString()};
        TComposicao c(d, MARGEM);
        Carta(c, carta.Titulo ? QString::fromUtf8(carta.Titulo) : p("pTitulo"),
              carta.Vocativo ? p("pVocativo") : QString(), p("pParagrafo"), p("pLocalData"));
        Assina(c, p, carta.Signatario);
        if (carta.Ciente) {
            c.Espaco(10);
            Assina(c, p, *carta.Ciente, QStringLiteral("Ciente:"));
        }
        c.Finaliza();
    };
}

void LayoutCartaReferencia(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QString()};
    TComposicao c(d, MARGEM);
    c.Espaco(10);
    Titulo(c, QStringLiteral("CARTA DE REFERÊNCIA"), 16);
    if (!p("pDestinatario").trimmed().isEmpty()) {
        c.Paragrafo(p("pDestinatario"), F_TEXTO);
        c.Espaco(8);
    }
    Texto(c, UneLinhas(p("pParagrafo")));
    LocalData(c, p("pLocalData"));
    c.Espaco(16);
    Assinatura(c, {p("pEmpregador"), p("pCPF")});
    c.Finaliza();
}

// ---- receipts -------------------------------------------------------------------------------------

// "RECIBO" style heading: the title on the left, the amount in a box on the right.
void TituloRecibo(TComposicao &c, const QString &titulo, const QString &valor)
{
    c.Espaco(6);
    c.Bloco(12, [&](TBloco &b) {
        b.Texto(QRectF(0, 0, b.Largura - 60, 12), titulo, F_TITULO, Qt::AlignLeft | Qt::AlignVCenter);
        if (!valor.isEmpty()) {
            b.Caixa(QRectF(b.Largura - 55, 0, 55, 12), QColor(240, 240, 240), Qt::black, 0.3);
            b.Texto(QRectF(b.Largura - 53, 0, 51, 12), valor, TFonte{12, true}, Qt::AlignRight | Qt::AlignVCenter);
        }
    });
    c.Espaco(1);
    c.Regua(0.4);
    c.Espaco(8);
}

void LayoutReciboValeTransporte(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QString()};
    TComposicao c(d, MARGEM);
    TituloRecibo(c, QStringLiteral("RECIBO DE VALE-TRANSPORTE"), QString());
    c.Campos({{QStringLiteral("Empregador"), p("pEmpregador"), 0.7},
              {QStringLiteral("CPF"), p("pCPF"), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Campos({{QStringLiteral("Empregado"), p("pEmpregado"), 0.7},
              {QStringLiteral("CTPS"), Carteira(p("pCTPS")), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Campos({{QStringLiteral("Mês de referência"), p("pMes") + QStringLiteral("/") + p("pAno"), 1}}, 9, F_CAMPO);
    c.Espaco(8);
    c.Paragrafo(p("pValorQuantidade"), TFonte{11, true});
    if (!p("pValorExtenso").isEmpty()) {
        c.Espaco(2);
        c.Paragrafo(p("pValorExtenso"), F_TEXTO);
    }
    c.Espaco(6);
    Texto(c, p("pMensagem"));
    Emissao(c, p("pDtEmissao"));
    c.Espaco(14);
    Assinatura(c, {p("pEmpregado")}, p("pPolegar"));
    c.Finaliza();
}

void LayoutAdiantamentoDesconto(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QStringLiteral("RvAdiantamentoDesconto")};
    TComposicao c(d, MARGEM);
    TituloRecibo(c, p("pTitulo"), QStringLiteral("R$ ") + p.Campo("Valor"));
    c.Campos({{QStringLiteral("Empregador"), p.Campo("Nome_1"), 0.7},
              {QStringLiteral("CPF"), p.Campo("CPF"), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Campos({{QStringLiteral("Empregado"), p.Campo("Nome"), 0.7},
              {QStringLiteral("CTPS"), Carteira(p.Campo("CTPS")), 0.3, Qt::AlignHCenter}},
             9, F_CAMPO);
    c.Espaco(6);
    TTabela t;
    t.Colunas = {{QStringLiteral("Data"), 0.16, Qt::AlignHCenter},
                 {QStringLiteral("Número"), 0.1, Qt::AlignHCenter},
                 {p("pDiscriminacao"), 0.54, Qt::AlignLeft},
                 {QStringLiteral("Valor (R$)"), 0.2, Qt::AlignRight}};
    t.Linhas.push_back({p.Campo("Data"), p.Campo("Numero"), p.Campo("Descricao"), p.Campo("Valor")});
    t.Fonte = TFonte{9};
    t.FonteCabecalho = TFonte{9, true};
    t.FundoAlternado = QColor();
    c.Tabela(t);
    c.Espaco(4);
    c.Paragrafo(p("pValorExtenso"), F_TEXTO);
    c.Espaco(6);
    Texto(c, p("pFechamento"));
    Emissao(c, p("pDtEmissao"));
    c.Espaco(14);
    Assinatura(c, {p.Campo("Nome"), QStringLiteral("CTPS: ") + Carteira(p.Campo("CTPS"))}, p("pPolegar"));
    c.Finaliza();
}

void LayoutReciboPadrao(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QString()};
    TComposicao c(d, MARGEM);
    TituloRecibo(c, QStringLiteral("RECIBO"), p("pValor"));
    c.Paragrafo(QStringLiteral("Valor: ") + p("pValor") + QStringLiteral(" ") + p("pExtenso"), TFonte{10.5, true});
    c.Espaco(6);
    Texto(c, p("pParagrafo"));
    LocalData(c, p("pLocalData"));
    Emissao(c, p("pDtEmissao"));
    c.Espaco(14);
    Assinatura(c, {p("pEmitente"), p("pDocumento1"), p("pDocumento2")}, p("pPolegar"));
    c.Finaliza();
}

void LayoutReciboGenerico(TfdmRave &m, TDocumento &d)
{
    const TLeitor p{m, QString()};
    TComposicao c(d, MARGEM);
    TituloRecibo(c, QStringLiteral("RECIBO"), p("pValor"));
    Texto(c, p("pReferenteA"));
    LocalData(c, p("pLocalData"));
    c.Espaco(16);
    Assinatura(c, {p("pDe")});
    c.Finaliza();
}

// ---- eSocial model agreements ----------------------------------------------------------------

std::function<void(TfdmRave &, TDocumento &)> LayoutAcordo(const QString &titulo)
{
    return [titulo](TfdmRave &m, TDocumento &d) {
        const TLeitor p{m, QString()};
        TComposicao c(d, MARGEM);
        c.Espaco(4);
        Titulo(c, titulo, 8);
        Secao(c, QStringLiteral("EMPREGADOR"));
        c.Campos({{QStringLiteral("Nome"), p("pNoEmpregador"), 0.7},
                  {QStringLiteral("CPF"), SemRotulo(p("pCpfEmpregador"), QStringLiteral("CPF: ")), 0.3, Qt::AlignHCenter}},
                 9, F_CAMPO);
        c.Espaco(2);
        Secao(c, QStringLiteral("EMPREGADO"));
        c.Campos({{QStringLiteral("Nome"), p("pNoEmpregado"), 0.55},
                  {QStringLiteral("Matrícula"), p("pMatricula"), 0.15, Qt::AlignHCenter},
                  {QStringLiteral("NIS (NIT/PIS)"), p("pNIS"), 0.3, Qt::AlignHCenter}},
                 9, F_CAMPO);
        if (m.Parametros().contains(QStringLiteral("pLocalDestino")))
            c.Campos({{QStringLiteral("Local de destino"), p("pLocalDestino"), 1}}, 9, F_CAMPO);
        c.Espaco(10);
        Texto(c, p("pTexto"));
        LocalData(c, p("pLocalData"));
        c.Espaco(18);
        Assinaturas(c, {p("pNoEmpregador"), p("pCpfEmpregador"), QStringLiteral("Empregador")},
                    {p("pNoEmpregado"), QStringLiteral("NIS: ") + p("pNIS"), QStringLiteral("Empregado")});
        c.Finaliza();
    };
}

} // namespace

void RegistraLayoutsCartas(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("ContratoTrabalho"), LayoutContrato);
    modulo.RegistraRelatorio(QStringLiteral("NotificacaoFerias"), LayoutNotificacaoFerias);
    modulo.RegistraRelatorio(QStringLiteral("ReciboValeTransporte"), LayoutReciboValeTransporte);
    modulo.RegistraRelatorio(QStringLiteral("ReciboAdiantamentoDesconto"), LayoutAdiantamentoDesconto);
    for (const TCarta &carta : CARTAS)
        modulo.RegistraRelatorio(QLatin1String(carta.Relatorio), LayoutCarta(carta));
    modulo.RegistraRelatorio(QStringLiteral("CartaReferencia"), LayoutCartaReferencia);
    modulo.RegistraRelatorio(QStringLiteral("ReciboPadrao"), LayoutReciboPadrao);
    modulo.RegistraRelatorio(QStringLiteral("ReciboGenerico"), LayoutReciboGenerico);
    const std::pair<const char *, const char *> acordos[] = {
        {"ESAcordoCompensacaoJornada", "ACORDO DE COMPENSAÇÃO DE JORNADA"},
        {"ESAcordoProrrogacaoJornada", "ACORDO DE PRORROGAÇÃO DE JORNADA"},
        {"ESAcordoReducaoIntervalo", "ACORDO DE REDUÇÃO DE INTERVALO"},
        {"ESAcordoAdocaoJornada1236", "ACORDO DE ADOÇÃO DE JORNADA 12x36"},
        {"ESAcordoAcompanhamentoViagem", "ACORDO DE ACOMPANHAMENTO EM VIAGEM"},
        {"ESAcordoApuracaoHorasAtraso", "ACORDO DE APURAÇÃO DE HORAS DE ATRASO"},
    };
    for (const auto &[relatorio, titulo] : acordos)
        modulo.RegistraRelatorio(QLatin1String(relatorio), LayoutAcordo(QString::fromUtf8(titulo)));
}
