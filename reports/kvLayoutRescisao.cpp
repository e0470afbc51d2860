// The layouts of a contract termination.
//
// "TermoRescisaoQuitacao" and "TermoRescisaoHomologacao" lay the term out
// as the termination form (TRCT) is: numbered identification fields of the
// employer, the employee and the contract, the items of the termination
// with their credits and deductions, the totals, and then the discharge
// term (or the ratification term, with the union's fields and the
// assistant's signature). "ReciboRescisao" is the employee's receipt of the
// same items with the net amount in words and the thumb-print box.
// Both read the termination row of the report module and the settlement
// figures its report method leaves in the parameters.
//
// "PreviaRescisao" prints the preview lines of a termination not stored;
// "AvisoPrevio" places the notice letter composed by its report method.
#include "reports/udmRave.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "reports/kvLayoutFormulario.h"
#include "reports/kvRelatorioDados.h"
#include "rules/uRegrasRescisao.h"
#include "rules/uRubricas.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

using namespace kvrel;
using kvlayout::Valor;

namespace
{

const TFonte F_VALOR{8};
const TFonte F_TEXTO{8.5};

QString Texto(int item)
{
    return RecuperaDescricaoRubrica(QLatin1String(SECAO_CONTRACHEQUE_RESCISAO), item);
}

// The termination row the report method read (an empty one without it).
QSqlRecord Rescisao(const TfdmRave &m)
{
    return m.qryRescisao.isEmpty() ? QSqlRecord() : m.qryRescisao.first();
}

double V(const QSqlRecord &r, const char *campo)
{
    return NumeroDeValor(r.value(QLatin1String(campo)));
}

QString T(const QSqlRecord &r, const char *campo)
{
    return TextoDeValor(r.value(QLatin1String(campo))).trimmed();
}

QString Quantidade(double v)
{
    return Valor(v);
}

QString Dias(const QString &texto, double dias)
{
    // whole days as whole numbers; half a notice (19,5 dias) as it is paid
    return TextoComDias(texto, dias);
}

QString Horas(const QString &texto, double horas)
{
    return horas == 0 ? texto
                      : texto + QStringLiteral(" (") + Quantidade(horas) +
                            (horas == 1 ? QStringLiteral(" hora)") : QStringLiteral(" horas)"));
}

// How an item of the termination shows its quantity after its text.
// DiasAviso: the days of the notice the employer's line pays
// (DiasAvisoPrevioPagos of the motive over the notice's days).
enum class TQuantidade { Nenhuma, Dias, DiasAviso, Horas, Vezes };

// An item of the termination: the text of the termination payslip, the
// column of its amount and, where it has one, the column of its quantity.
struct TVerba {
    int Item;
    const char *Valor;
    TQuantidade Tipo = TQuantidade::Nenhuma;
    const char *Quantidade = nullptr;
};

// The credit columns of the stored totals, in the order the items print.
const TVerba CREDITOS[] = {
    {101, "Vlr_Salario", TQuantidade::Dias, "Dias_Rescisao"},
    {152, "Vr_Quebra_Estabilidade", TQuantidade::Dias, "Dias_Quebra_Estabilidade"},
    {100, "Vr_Salario_Ant", TQuantidade::Dias, "Dias_Aviso"},
    {102, "Vlr_Aviso", TQuantidade::DiasAviso, "Prazo_Aviso_Previo"},
    {142, "HE_Diurna_Aviso", TQuantidade::Horas, "Qt_HE_Diurna_Aviso"},
    {143, "DSR_HE_Diurna_Aviso"},
    {144, "HE_Noturna_Aviso", TQuantidade::Horas, "Qt_HE_Noturna_Aviso"},
    {145, "DSR_HE_Noturna_Aviso"},
    {146, "Vr_Ad_Noturno_Aviso", TQuantidade::Horas, "Qt_Hora_Ad_Noturno_Aviso"},
    {147, "DSR_Ad_Noturno_Aviso"},
    {107, "Vlr_13Sal"},
    {109, "HE_Diurna_Decimo", TQuantidade::Horas, "Qt_HE_Diurna_Decimo"},
    {110, "DSR_HE_Diurna_Decimo"},
    {111, "HE_Noturna_Decimo", TQuantidade::Horas, "Qt_HE_Noturna_Decimo"},
    {112, "DSR_HE_Noturna_Decimo"},
    {127, "Vr_Ad_Noturno_Decimo", TQuantidade::Horas, "Qt_Hora_Ad_Noturno_Decimo"},
    {128, "DSR_Ad_Noturno_Decimo"},
    {108, "Vlr_13SalInd"},
    {113, "Vlr_Fer_Ven"},
    {103, "HE_Diurna_Ferias", TQuantidade::Horas, "Qt_HE_Diurna_Ferias"},
    {104, "DSR_HE_Diurna_Ferias"},
    {105, "HE_Noturna_Ferias", TQuantidade::Horas, "Qt_HE_Noturna_Ferias"},
    {106, "DSR_HE_Noturna_Ferias"},
    {129, "Vr_Ad_Noturno_Ferias", TQuantidade::Horas, "Qt_Hora_Ad_Noturno_Ferias"},
    {130, "DSR_Ad_Noturno_Ferias"},
    {114, "Vlr_Ad_Fer_Ven"},
    {134, "Vr_Dobra_Ferias", TQuantidade::Vezes, "Qt_Dobra_Ferias"},
    {135, "Vr_Terco_Dobra_Ferias"},
    {115, "Vlr_Fer_Pro"},
    {136, "HE_Diurna_Ferias_Pro", TQuantidade::Horas, "Qt_HE_Diurna_Ferias_Pro"},
    {137, "DSR_HE_Diurna_Ferias_Pro"},
    {138, "HE_Noturna_Ferias_Pro", TQuantidade::Horas, "Qt_HE_Noturna_Ferias_Pro"},
    {139, "DSR_HE_Noturna_Ferias_Pro"},
    {140, "Vr_Ad_Noturno_Fer_Pro", TQuantidade::Horas, "Qt_Ho_Ad_Noturno_Fer_Pro"},
    {141, "DSR_Ad_Noturno_Fer_Pro"},
    {116, "Vlr_Ad_Fer_Pro"},
    {117, "Vr_Ferias_Pro_Ind"},
    {118, "Vr_Ad_Ferias_Pro_Ind"},
    {121, "HE_Diurna_Rescisao", TQuantidade::Horas, "Qt_HE_Diurna_Rescisao"},
    {122, "DSR_HE_Diurna_Rescisao"},
    {123, "HE_Noturna_Rescisao", TQuantidade::Horas, "Qt_HE_Noturna_Rescisao"},
    {124, "DSR_HE_Noturna_Rescisao"},
    {125, "Vr_Ad_Noturno_Resc", TQuantidade::Horas, "Qt_Hora_Ad_Noturno_Resc"},
    {126, "DSR_Ad_Noturno_Resc"},
    {132, "Bco_Horas_Horas"},
    {133, "Bco_Horas_DSR_Horas"},
    {131, "Vr_Salario_Familia"},
    {119, "Cred_Indeniz"},
    {204, "Vlr_Fin_Cred"},
};

// The debit columns, in the order the items print.
const TVerba DEBITOS[] = {
    {210, "Vr_Faltas"},
    {202, "Adiantamento_Salarial"},
    {200, "Vlr_Ad_13Sal"},
    {201, "Vlr_Pg_Aviso"},
    {211, "Vr_Vale_Transporte"},
    {205, "INSS_Emp_Inden"},
    {206, "INSS_Emp_13Sal"},
    {207, "Imposto_Renda"},
    {208, "IR_13Sal"},
    {209, "IR_Ferias"},
    {203, "Deb_Indeniz"},
    {204, "Vlr_Fin_Deb"},
    {213, "Vr_Ferias_Antecipadas", TQuantidade::Dias, "Qt_Ferias_Antecipadas"},
};

QString Descricao(const TVerba &verba, const QSqlRecord &r)
{
    const QString texto = Texto(verba.Item);
    switch (verba.Tipo) {
    case TQuantidade::Dias:
        return Dias(texto, V(r, verba.Quantidade));
    case TQuantidade::DiasAviso:
        return Dias(texto, DiasAvisoPrevioPagos(T(r, "Motivo"), V(r, verba.Quantidade)));
    case TQuantidade::Horas:
        return Horas(texto, V(r, verba.Quantidade));
    case TQuantidade::Vezes:
        return texto + QStringLiteral(" (") + Quantidade(V(r, verba.Quantidade)) + QStringLiteral(")");
    case TQuantidade::Nenhuma:
        break;
    }
    return texto;
}

// The items of the termination: every credit column of the stored totals
// and every debit column that is not zero, with the item texts of the
// termination payslip, then the settlement lines of the parameters.
std::vector<QStringList> Verbas(const TfdmRave &m, const QSqlRecord &r)
{
    std::vector<QStringList> linhas;
    for (const TVerba &verba : CREDITOS)
        if (const double valor = V(r, verba.Valor); valor != 0)
            linhas.push_back({Descricao(verba, r), Valor(valor), QString()});

    // the settlement lines print their parameters as they are
    auto acerto = [&](const QString &descricao, const char *nome, bool ehCredito) {
        const QString valor = m.Param(QLatin1String(nome));
        if (!valor.trimmed().isEmpty() && TextoFloat(valor) != 0)
            linhas.push_back({descricao, ehCredito ? valor : QString(), ehCredito ? QString() : valor});
    };
    acerto(Texto(148), "pFeriasGozadasMes", true);
    acerto(Texto(149), "pAdFeriasGozadasMes", true);
    acerto(Texto(150), "pProvisaoINSSFeriasGozadasMes", true);
    acerto(Texto(151), "pAjusteSaldoDevedor", true);

    for (const TVerba &verba : DEBITOS)
        if (const double valor = V(r, verba.Valor); valor != 0)
            linhas.push_back({Descricao(verba, r), QString(), Valor(valor)});
    acerto(Texto(212), "pReposicaoFeriasGozadasMes", false);
    return linhas;
}

QString CEP(const QString &cep)
{
    return cep.isEmpty() ? QString() : FormataMascara(cep, QStringLiteral("CEP"));
}

QString CTPS(const QString &ctps)
{
    return QString(ctps).replace(QLatin1Char(';'), QStringLiteral(" - "));
}

void Empregador(TComposicao &c, const QSqlRecord &r)
{
    kvlayout::Secao(c, QStringLiteral("IDENTIFICAÇÃO DO EMPREGADOR"));
    c.Campos({{QStringLiteral("01 CPF/CEI"),
               kvreldados::TextoCPF(T(r, "CPFEmpregador")) +
                   (T(r, "CEI").isEmpty() ? QString() : QStringLiteral(" / ") + T(r, "CEI")),
               0.3},
              {QStringLiteral("02 Razão Social/Nome"), T(r, "NoEmpregador"), 0.7}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("03 Endereço"), T(r, "LogEmpregador"), 0.42},
              {QStringLiteral("04 Bairro"), T(r, "BaiEmpregador"), 0.2},
              {QStringLiteral("05 Município"), T(r, "CidEmpregador"), 0.2},
              {QStringLiteral("06 UF"), T(r, "UFEmpregador"), 0.06, Qt::AlignHCenter},
              {QStringLiteral("07 CEP"), CEP(T(r, "CEPEmpregador")), 0.12, Qt::AlignHCenter}},
             8.5, F_VALOR);
}

void Trabalhador(TComposicao &c, const QSqlRecord &r)
{
    kvlayout::Secao(c, QStringLiteral("IDENTIFICAÇÃO DO TRABALHADOR"));
    c.Campos({{QStringLiteral("10 PIS/PASEP"), T(r, "PIS_PASEP"), 0.2, Qt::AlignHCenter},
              {QStringLiteral("11 Nome"), T(r, "NoEmpregado"), 0.8}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("12 Endereço"), T(r, "LogEmpregado"), 0.42},
              {QStringLiteral("13 Bairro"), T(r, "BaiEmpregado"), 0.2},
              {QStringLiteral("14 Município"), T(r, "CidEmpregado"), 0.2},
              {QStringLiteral("15 UF"), T(r, "UFEmpregado"), 0.06, Qt::AlignHCenter},
              {QStringLiteral("16 CEP"), CEP(T(r, "CEPEmpregado")), 0.12, Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("17 CTPS (nº, série, UF)"), CTPS(T(r, "CTPS")), 0.25},
              {QStringLiteral("18 CPF"), kvreldados::TextoCPF(T(r, "CPFEmpregado")), 0.17, Qt::AlignHCenter},
              {QStringLiteral("19 Data de Nascimento"), T(r, "Dt_Nascimento"), 0.16, Qt::AlignHCenter},
              {QStringLiteral("20 Nome da Mãe"), T(r, "Nome_Mae"), 0.42}},
             8.5, F_VALOR);
}

void Contrato(TComposicao &c, const TfdmRave &m, const QSqlRecord &r)
{
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)).trimmed(); };
    kvlayout::Secao(c, QStringLiteral("DADOS DO CONTRATO"));
    c.Campos({{QStringLiteral("21 Tipo de Contrato"), p("pTipoContrato"), 0.5},
              {QStringLiteral("22 Causa do Afastamento"), p("pCausaAfastamento"), 0.5}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("23 Remuneração Mês Anterior"), p("pRemuneracaoMesAnt"), 1.3, Qt::AlignRight},
              {QStringLiteral("24 Data de Admissão"), T(r, "Dt_Admissao"), 0.95, Qt::AlignHCenter},
              {QStringLiteral("25 Data do Aviso Prévio"), p("pDtAviso"), 0.95, Qt::AlignHCenter},
              {QStringLiteral("26 Data de Afastamento"), T(r, "Dt_Rescisao"), 0.95, Qt::AlignHCenter},
              {QStringLiteral("27 Cód. Afastamento"), p("pCodAfastamento"), 0.8, Qt::AlignHCenter},
              {QStringLiteral("28 Pensão Alim. (%)"),
               V(r, "Pensao_Alim") == 0 ? QString() : Valor(V(r, "Pensao_Alim")), 0.8, Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("31 Código Sindical"), p("pCoSindical"), 0.25},
              {QStringLiteral("32 CNPJ e Nome da Entidade Sindical Laboral"), p("pEntidadeSindical"), 0.75}},
             8.5, F_VALOR);
}

void TabelaVerbas(TComposicao &c, const TfdmRave &m, const QSqlRecord &r)
{
    kvlayout::Secao(c, QStringLiteral("DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS"));
    TTabela t;
    t.Colunas = {{QStringLiteral("Rubrica"), 0.6, Qt::AlignLeft},
                 {QStringLiteral("Créditos (R$)"), 0.2, Qt::AlignRight},
                 {QStringLiteral("Deduções (R$)"), 0.2, Qt::AlignRight}};
    t.Linhas = Verbas(m, r);
    t.LinhasMinimas = 6;
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7.5, true};
    t.Preenchimento = 0.6;
    c.Tabela(t);
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    c.Campos({{QStringLiteral("TOTAL BRUTO"), p("pTotalCreditos"), 1, Qt::AlignRight},
              {QStringLiteral("TOTAL DE DEDUÇÕES"), p("pTotalDebitos"), 1, Qt::AlignRight},
              {QStringLiteral("VALOR LÍQUIDO"), p("pValorLiquido"), 1, Qt::AlignRight}},
             9, TFonte{9, true});
}

void Assinatura(TComposicao &c, const QStringList &rotulos)
{
    c.Espaco(2);
    c.Paragrafo(QStringLiteral("Local e data: ______________________________________, ____/____/________"),
                F_TEXTO);
    c.Espaco(3);
    kvlayout::Assinaturas(c, rotulos, 22);
}

void LayoutTermo(TfdmRave &m, TDocumento &documento, bool homologacao)
{
    const QSqlRecord r = Rescisao(m);
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    kvlayout::Titulo(c, QStringLiteral("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"));
    Empregador(c, r);
    Trabalhador(c, r);
    Contrato(c, m, r);
    TabelaVerbas(c, m, r);
    c.Campos(
        {{QStringLiteral("Férias Vencidas (R$)"), p("pFeriasVencidas"), 0.9, Qt::AlignRight},
         {QStringLiteral("Terço Constitucional de Férias (R$)"), p("pTercoFerias"), 1.3, Qt::AlignRight},
         {QStringLiteral("FGTS do Mês Anterior (R$)"), p("pFGTSMesAnterior"), 1, Qt::AlignRight},
         {QStringLiteral("FGTS do Mês da Rescisão (R$)"), p("pFGTSMesRescisao"), 1, Qt::AlignRight},
         {QStringLiteral("Multa do FGTS (R$)"), Valor(V(r, "FGTS_Multa")), 0.8, Qt::AlignRight}},
        8.5, F_VALOR);
    // what the deposit is made of and which document collects it
    if (!p("pFGTSRecolhimento").trimmed().isEmpty()) {
        c.Espaco(1);
        c.Paragrafo(p("pFGTSRecolhimento"), TFonte{7.5, false, true});
    }
    c.Espaco(4);
    c.Garante(70);
    const QString liquido = p("pValorLiquido").trimmed();
    if (homologacao) {
        kvlayout::Titulo(c, QStringLiteral("TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"));
        c.Paragrafo(QStringLiteral(
                        "Foi prestada, gratuitamente, assistência na rescisão do contrato de trabalho, nos "
                        "termos do artigo 477, § 1º, da Consolidação das Leis do Trabalho - CLT, sendo "
                        "comprovado neste ato o efetivo pagamento das verbas rescisórias acima "
                        "especificadas, no valor líquido de R$ %1, o qual, devidamente rubricado pelas "
                        "partes, é parte integrante do presente Termo de Homologação.")
                        .arg(liquido),
                    F_TEXTO, Qt::AlignJustify);
        Assinatura(c, {QStringLiteral("Assinatura do Empregador ou Preposto"),
                       QStringLiteral("Assinatura do Trabalhador"),
                       QStringLiteral("Carimbo e Assinatura do Assistente\nda Entidade Sindical")});
    } else {
        kvlayout::Titulo(c, QStringLiteral("TERMO DE QUITAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO"));
        c.Paragrafo(QStringLiteral(
                        "Foi realizada a rescisão do contrato de trabalho do trabalhador acima "
                        "qualificado, nos termos do artigo 477 da Consolidação das Leis do Trabalho - CLT, "
                        "sendo efetuado neste ato o pagamento das verbas rescisórias acima especificadas, "
                        "no valor líquido de R$ %1, o qual, devidamente rubricado pelas partes, é parte "
                        "integrante do presente Termo de Quitação.")
                        .arg(liquido),
                    F_TEXTO, Qt::AlignJustify);
        Assinatura(c, {QStringLiteral("Assinatura do Empregador ou Preposto"),
                       QStringLiteral("Assinatura do Trabalhador"),
                       QStringLiteral("Assinatura do Responsável Legal\ndo Trabalhador")});
    }
    c.Finaliza();
}

// The thumb-print box as its parameter draws it: a blank text draws nothing.
void Polegar(TBloco &b, double x, double y, const QString &polegar)
{
    if (polegar.trimmed().isEmpty())
        return;
    const TFonte f{7, false, false, true};
    const QString texto = QString(polegar).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString linha = texto.section(QLatin1Char('\n'), 0, 0);
    const double largura = LarguraTexto(linha, f) + 1;
    const double altura = AlturaTexto(texto, f, largura + 5);
    b.Texto(QRectF(x, y, largura, altura), texto, f, Qt::AlignLeft | Qt::AlignTop);
    // the bars of the lines are the box's sides: its top and bottom join them
    const double coluna = LarguraTexto(QStringLiteral("|"), f);
    const double esquerda = x + coluna / 2, direita = x + (double(linha.size()) - 0.5) * coluna;
    b.Linha(esquerda, y, direita, y, 0.2);
    b.Linha(esquerda, y + altura, direita, y + altura, 0.2);
    b.Texto(QRectF(x, y + altura + 0.5, largura, 3.5), QStringLiteral("Polegar direito"), TFonte{6},
            Qt::AlignHCenter | Qt::AlignTop);
}

void LayoutRecibo(TfdmRave &m, TDocumento &documento)
{
    const QSqlRecord r = Rescisao(m);
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    kvlayout::Titulo(c, QStringLiteral("RECIBO DE QUITAÇÃO DE VERBAS RESCISÓRIAS"));
    kvlayout::Secao(c, QStringLiteral("IDENTIFICAÇÃO"));
    c.Campos({{QStringLiteral("Empregador"), T(r, "NoEmpregador"), 0.75},
              {QStringLiteral("CPF do Empregador"), kvreldados::TextoCPF(T(r, "CPFEmpregador")), 0.25,
               Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Trabalhador"), T(r, "NoEmpregado"), 0.43},
              {QStringLiteral("CPF"), kvreldados::TextoCPF(T(r, "CPFEmpregado")), 0.17, Qt::AlignHCenter},
              {QStringLiteral("PIS/PASEP"), T(r, "PIS_PASEP").isEmpty() ? T(r, "NIT") : T(r, "PIS_PASEP"),
               0.15, Qt::AlignHCenter},
              {QStringLiteral("CTPS (nº, série, UF)"), CTPS(T(r, "CTPS")), 0.25}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Causa do Afastamento"), T(r, "Motivo"), 0.64},
              {QStringLiteral("Data de Admissão"), T(r, "Dt_Admissao"), 0.18, Qt::AlignHCenter},
              {QStringLiteral("Data de Afastamento"), T(r, "Dt_Rescisao"), 0.18, Qt::AlignHCenter}},
             8.5, F_VALOR);
    TabelaVerbas(c, m, r);
    c.Espaco(4);
    c.Garante(60);
    c.Paragrafo(
        QStringLiteral("Recebi de %1 a importância líquida de R$ %2 (%3), referente às verbas rescisórias "
                       "acima discriminadas, pela rescisão do meu contrato de trabalho, dando plena e geral "
                       "quitação dos valores recebidos.")
            .arg(T(r, "NoEmpregador"), p("pValorLiquido").trimmed(), p("pValorExtenso")),
        F_TEXTO, Qt::AlignJustify);
    kvlayout::Emissao(c, p("pDtEmissao"));
    c.Espaco(3);
    c.Bloco(32, [&](TBloco &b) {
        const double largura = b.Largura - 60;
        b.Linha(4, 20, largura, 20, 0.2);
        b.Texto(QRectF(4, 20.5, largura - 4, 5), QStringLiteral("Assinatura do Trabalhador"), TFonte{7},
                Qt::AlignHCenter | Qt::AlignTop);
        Polegar(b, b.Largura - 52, 0, p("pPolegar"));
    });
    c.Finaliza();
}

void LayoutPrevia(TfdmRave &m, TDocumento &documento)
{
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)).trimmed(); };
    TComposicao c(documento, 10, 5);
    kvlayout::RodapePaginas(c, documento);
    kvlayout::Titulo(c, QStringLiteral("VISÃO PRÉVIA - RESCISÃO DO CONTRATO DE TRABALHO"));
    c.Campos({{QStringLiteral("Empregador"), p("pNoEmpregador"), 0.75},
              {QStringLiteral("CPF do Empregador"), p("pCpfEmpregador"), 0.25, Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Matrícula"), p("pMatricula"), 0.15, Qt::AlignHCenter},
              {QStringLiteral("Empregado"), p("pNoEmpregado"), 0.6},
              {QStringLiteral("Salário Base (R$)"), p("pSalarioBase"), 0.25, Qt::AlignRight}},
             8.5, F_VALOR);
    // the end of the trial period only for a contract that has one
    std::vector<TComposicao::TCampo> datas{{QStringLiteral("Admissão"), p("pDtAdmissao"), 1, Qt::AlignHCenter}};
    if (!p("pDtFimExperiencia").isEmpty())
        datas.push_back({QStringLiteral("Fim Experiência"), p("pDtFimExperiencia"), 1, Qt::AlignHCenter});
    datas.push_back({QStringLiteral("Rescisão"), p("pDtRescisao"), 1, Qt::AlignHCenter});
    datas.push_back({QStringLiteral("Data Projetada"), p("pDtProjetada"), 1, Qt::AlignHCenter});
    datas.push_back({QStringLiteral("Tempo de Serviço"), p("pTempoServico"), 1, Qt::AlignHCenter});
    c.Campos(datas, 8.5, F_VALOR);
    c.Campos({{QStringLiteral("Iniciativa do Aviso"), p("pIniciativaAviso"), 0.2},
              {QStringLiteral("Tipo de Aviso"), p("pTipoAviso"), 0.2},
              {QStringLiteral("Motivo"), p("pMotivoAviso"), 0.6}},
             8.5, F_VALOR);
    c.Espaco(1.5);
    TTabela t;
    t.Colunas = {
        {QStringLiteral("Descrição"), 0.49, Qt::AlignLeft}, {QStringLiteral("Crédito"), 0.15, Qt::AlignRight},
        {QStringLiteral("Débito"), 0.15, Qt::AlignRight},   {QStringLiteral("INSS"), 0.07, Qt::AlignHCenter},
        {QStringLiteral("IRRF"), 0.07, Qt::AlignHCenter},   {QStringLiteral("FGTS"), 0.07, Qt::AlignHCenter}};
    if (TMemTable *ds = m.cdsPreviaRescisao.get())
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList linha;
            for (const char *campo : {"DESCRICAO", "CREDITO", "DEBITO", "INSS", "IRRF", "FGTS"})
                linha << ds->AsString(QLatin1String(campo)).trimmed();
            t.Linhas.push_back(linha);
        }
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7.5, true};
    t.Preenchimento = 0.6;
    c.Tabela(t);
    c.Espaco(2);
    c.Paragrafo(
        QStringLiteral("Documento sem valor de quitação: os valores são uma prévia e nada foi gravado."),
        TFonte{7, false, true});
    c.Finaliza();
}

void LayoutAvisoPrevio(TfdmRave &m, TDocumento &documento)
{
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)); };
    TComposicao c(documento, 20);
    c.Espaco(10);
    const TFonte fTitulo{12, true};
    c.Bloco(AlturaTexto(p("pTitulo"), fTitulo, c.Largura()) + 2, [&](TBloco &b) {
        b.Texto(QRectF(0, 0, b.Largura, b.Altura), p("pTitulo"), fTitulo, Qt::AlignHCenter | Qt::AlignTop);
    });
    c.Espaco(4);
    const TFonte fCarta{10.5};
    const double hLinha = AlturaLinha(fCarta);
    c.Bloco(2 * hLinha, [&](TBloco &b) {
        b.Texto(QRectF(0, 0, b.Largura, hLinha), p("pDtInicio"), fCarta, Qt::AlignLeft | Qt::AlignTop);
        b.Texto(QRectF(0, hLinha, b.Largura, hLinha), p("pDtFim"), fCarta, Qt::AlignLeft | Qt::AlignTop);
    });
    c.Espaco(8);
    c.Paragrafo(p("pVocativo"), fCarta);
    c.Espaco(5);
    c.Paragrafo(p("pParagrafo"), fCarta, Qt::AlignJustify);
    c.Espaco(6);
    // the two options fit one line in a slightly smaller type
    c.Paragrafo(p("pOpcao"), TFonte{9.5});
    c.Espaco(10);
    c.Paragrafo(p("pLocalData"), fCarta, Qt::AlignRight);
    c.Espaco(22);
    // the author signs on the left; the recipient acknowledges on the right
    const TFonte fAssinatura{9};
    const double w = (c.Largura() - 16) / 2;
    const double hNome =
        std::max(AlturaTexto(p("pAutor"), fAssinatura, w), AlturaTexto(p("pDestinatario"), fAssinatura, w));
    const double hDoc = std::max(AlturaTexto(p("pDocAutor"), fAssinatura, w),
                                 AlturaTexto(p("pDocDestinatario"), fAssinatura, w));
    const double h = 1 + hNome + hDoc;
    c.Bloco(h + 40, [&](TBloco &b) {
        const int centro = Qt::AlignHCenter | Qt::AlignTop;
        const double x = w + 16;
        b.Linha(0, 0, w, 0, 0.25);
        b.Texto(QRectF(0, 1, w, hNome), p("pAutor"), fAssinatura, centro);
        b.Texto(QRectF(0, 1 + hNome, w, hDoc), p("pDocAutor"), fAssinatura, centro);
        b.Linha(x, 0, b.Largura, 0, 0.25);
        b.Texto(QRectF(x, 1, w, hNome), p("pDestinatario"), fAssinatura, centro);
        b.Texto(QRectF(x, 1 + hNome, w, hDoc), p("pDocDestinatario"), fAssinatura, centro);
        Polegar(b, x + (w - 50) / 2, h + 4, p("pPolegar"));
    });
    c.Finaliza();
}

} // namespace

void RegistraLayoutsRescisao(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("TermoRescisaoQuitacao"),
                             [](TfdmRave &m, TDocumento &d) { LayoutTermo(m, d, false); });
    modulo.RegistraRelatorio(QStringLiteral("TermoRescisaoHomologacao"),
                             [](TfdmRave &m, TDocumento &d) { LayoutTermo(m, d, true); });
    modulo.RegistraRelatorio(QStringLiteral("ReciboRescisao"), LayoutRecibo);
    modulo.RegistraRelatorio(QStringLiteral("PreviaRescisao"), LayoutPrevia);
    modulo.RegistraRelatorio(QStringLiteral("AvisoPrevio"), LayoutAvisoPrevio);
}
