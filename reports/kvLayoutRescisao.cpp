// The documents of a termination: the preview report of a computed one
// ("VisaoPreviaRescisao", its payslip-like lines under a heading), and of a
// stored one the termination statement
// ("TermoRescisao", the settlement form or, with the union's assistance, the
// homologation form) and the receipt of the severance pay
// ("ReciboRescisao"). Both read the employee's Rescisao row, the employee
// and the employer, and list the stored amounts as credit and debit lines
// with the item texts of the termination payslip.
#include "reports/udmRave.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRubricas.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace kvrel;

namespace {

QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

QString Quantidade(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

QString Data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

struct TLinhaRescisao
{
    QString Descricao;
    double Credito = 0, Debito = 0;
};

// What the two documents show of a stored termination.
struct TDadosRescisao
{
    QString Empregador, CPFEmpregador;
    QString Empregado, CPF, PIS, CTPS, Funcao, Endereco;
    double Salario = 0;
    QDate Admissao, Aviso, Rescisao;
    QString Motivo, CodAfastamento;
    std::vector<TLinhaRescisao> Linhas;
    double TotalCreditos = 0, TotalDebitos = 0;
    double FGTSMesAnterior = 0, FGTSMesRescisao = 0, FGTSMulta = 0;
};

QString Texto(int item)
{
    return RecuperaDescricaoRubrica(QLatin1String(SECAO_CONTRACHEQUE_RESCISAO), item);
}

QString Dias(const QString &texto, double dias)
{
    return texto + QStringLiteral(" (") + QString::number(qRound(dias)) +
           (qRound(dias) == 1 ? QStringLiteral(" dia)") : QStringLiteral(" dias)"));
}

QString Horas(const QString &texto, double horas)
{
    return texto + QStringLiteral(" (") + Quantidade(horas) +
           (horas == 1 ? QStringLiteral(" hora)") : QStringLiteral(" horas)"));
}

// Reads the stored termination of `matricula`; raises EKelvaran without one.
TDadosRescisao LeRescisao(TfdmKelvaran &dm, int matricula)
{
    TDadosRescisao d;
    QSqlQuery r = dm.Executa(QStringLiteral("select * from Rescisao where Matricula = ?"), {matricula});
    if (!r.next())
        throw EKelvaran(QStringLiteral("Não há rescisão gravada para o empregado %1!").arg(matricula));
    const QSqlRecord reg = r.record();
    auto v = [&](const char *coluna) {
        const int i = reg.indexOf(QLatin1String(coluna));
        return i < 0 ? 0.0 : r.value(i).toDouble();
    };
    auto t = [&](const char *coluna) {
        const int i = reg.indexOf(QLatin1String(coluna));
        return i < 0 ? QString() : r.value(i).toString().trimmed();
    };
    auto data = [&](const char *coluna) {
        const int i = reg.indexOf(QLatin1String(coluna));
        return i < 0 ? QDate() : DataDeValor(r.value(i));
    };
    d.Motivo = t("Motivo");
    d.CodAfastamento = t("Co_Afastamento");
    d.Aviso = data("Dt_Aviso");
    d.Rescisao = data("Dt_Rescisao");
    d.FGTSMesAnterior = v("FGTS_MesAnt");
    d.FGTSMesRescisao = v("FGTS_MesResc");
    d.FGTSMulta = v("FGTS_Multa");

    auto credito = [&](const QString &descricao, double valor) {
        if (valor > 0)
            d.Linhas.push_back({descricao, valor, 0});
    };
    auto debito = [&](const QString &descricao, double valor) {
        if (valor != 0)
            d.Linhas.push_back({descricao, 0, valor});
    };
    // credits, in the order of the termination payslip
    const double aviso = v("Vlr_Aviso");
    if (aviso > 0) {
        credito(Dias(QStringLiteral("Aviso Prévio"), v("Prazo_Aviso_Previo")), aviso);
        credito(Horas(Texto(142), v("Qt_HE_Diurna_Aviso")), v("HE_Diurna_Aviso"));
        credito(Texto(143), v("DSR_HE_Diurna_Aviso"));
        credito(Horas(Texto(144), v("Qt_HE_Noturna_Aviso")), v("HE_Noturna_Aviso"));
        credito(Texto(145), v("DSR_HE_Noturna_Aviso"));
        credito(Horas(Texto(146), v("Qt_Hora_Ad_Noturno_Aviso")), v("Vr_Ad_Noturno_Aviso"));
        credito(Texto(147), v("DSR_Ad_Noturno_Aviso"));
    }
    credito(Dias(Texto(101), v("Dias_Rescisao")), v("Vlr_Salario"));
    credito(Dias(Texto(100), v("Dias_Aviso")), v("Vr_Salario_Ant"));
    credito(Texto(107), v("Vlr_13Sal"));
    credito(Horas(Texto(109), v("Qt_HE_Diurna_Decimo")), v("HE_Diurna_Decimo"));
    credito(Texto(110), v("DSR_HE_Diurna_Decimo"));
    credito(Horas(Texto(111), v("Qt_HE_Noturna_Decimo")), v("HE_Noturna_Decimo"));
    credito(Texto(112), v("DSR_HE_Noturna_Decimo"));
    credito(Horas(Texto(127), v("Qt_Hora_Ad_Noturno_Decimo")), v("Vr_Ad_Noturno_Decimo"));
    credito(Texto(128), v("DSR_Ad_Noturno_Decimo"));
    credito(Texto(108), v("Vlr_13SalInd"));
    credito(Texto(134) + QStringLiteral(" (") + Quantidade(v("Qt_Dobra_Ferias")) + QStringLiteral(")"),
            v("Vr_Dobra_Ferias"));
    credito(Texto(135), v("Vr_Terco_Dobra_Ferias"));
    credito(Texto(115), v("Vlr_Fer_Pro"));
    credito(Horas(Texto(136), v("Qt_HE_Diurna_Ferias_Pro")), v("HE_Diurna_Ferias_Pro"));
    credito(Texto(137), v("DSR_HE_Diurna_Ferias_Pro"));
    credito(Horas(Texto(138), v("Qt_HE_Noturna_Ferias_Pro")), v("HE_Noturna_Ferias_Pro"));
    credito(Texto(139), v("DSR_HE_Noturna_Ferias_Pro"));
    credito(Horas(Texto(140), v("Qt_Ho_Ad_Noturno_Fer_Pro")), v("Vr_Ad_Noturno_Fer_Pro"));
    credito(Texto(141), v("DSR_Ad_Noturno_Fer_Pro"));
    credito(Texto(116), v("Vlr_Ad_Fer_Pro"));
    credito(Texto(117), v("Vr_Ferias_Pro_Ind"));
    credito(Texto(118), v("Vr_Ad_Ferias_Pro_Ind"));
    if (v("Vlr_Fer_Ven") > 0) {
        credito(Texto(113), v("Vlr_Fer_Ven"));
        credito(Horas(Texto(103), v("Qt_HE_Diurna_Ferias")), v("HE_Diurna_Ferias"));
        credito(Texto(104), v("DSR_HE_Diurna_Ferias"));
        credito(Horas(Texto(105), v("Qt_HE_Noturna_Ferias")), v("HE_Noturna_Ferias"));
        credito(Texto(106), v("DSR_HE_Noturna_Ferias"));
        credito(Horas(Texto(129), v("Qt_Hora_Ad_Noturno_Ferias")), v("Vr_Ad_Noturno_Ferias"));
        credito(Texto(130), v("DSR_Ad_Noturno_Ferias"));
        credito(Texto(114), v("Vlr_Ad_Fer_Ven"));
    }
    credito(Texto(131), v("Vr_Salario_Familia"));
    credito(Texto(119), v("Cred_Indeniz"));
    credito(Horas(Texto(121), v("Qt_HE_Diurna_Rescisao")), v("HE_Diurna_Rescisao"));
    credito(Texto(122), v("DSR_HE_Diurna_Rescisao"));
    credito(Horas(Texto(123), v("Qt_HE_Noturna_Rescisao")), v("HE_Noturna_Rescisao"));
    credito(Texto(124), v("DSR_HE_Noturna_Rescisao"));
    credito(Horas(Texto(125), v("Qt_Hora_Ad_Noturno_Resc")), v("Vr_Ad_Noturno_Resc"));
    credito(Texto(126), v("DSR_Ad_Noturno_Resc"));
    credito(Texto(132), v("Bco_Horas_Horas"));
    credito(Texto(133), v("Bco_Horas_DSR_Horas"));
    credito(Dias(QStringLiteral("Salário-maternidade"), v("Dias_Maternid")), v("Sal_Maternid"));
    credito(Texto(204), v("Vlr_Fin_Cred"));
    // debits
    if (v("Vr_Faltas") > 0)
        debito(Texto(210), v("Vr_Faltas"));
    if (v("Adiantamento_Salarial") > 0)
        debito(Texto(202), v("Adiantamento_Salarial"));
    if (v("Vlr_Ad_13Sal") > 0)
        debito(Texto(200), v("Vlr_Ad_13Sal"));
    if (v("Vlr_Pg_Aviso") > 0)
        debito(Texto(201), v("Vlr_Pg_Aviso"));
    if (v("Vr_Vale_Transporte") > 0)
        debito(Texto(211), v("Vr_Vale_Transporte"));
    debito(Texto(205), v("INSS_Emp_Inden"));
    debito(Texto(207), v("Imposto_Renda"));
    debito(Texto(206), v("INSS_Emp_13Sal"));
    debito(Texto(208), v("IR_13Sal"));
    debito(Texto(209), v("IR_Ferias"));
    if (v("Deb_Indeniz") > 0)
        debito(Texto(203), v("Deb_Indeniz"));
    debito(Texto(204), v("Vlr_Fin_Deb"));
    for (const TLinhaRescisao &l : d.Linhas) {
        d.TotalCreditos += l.Credito;
        d.TotalDebitos += l.Debito;
    }
    d.TotalCreditos = Arredonda(d.TotalCreditos, 2);
    d.TotalDebitos = Arredonda(d.TotalDebitos, 2);

    QSqlQuery e = dm.Executa(TfdmRave::GetQryEmpregado(QString::number(matricula)), {matricula});
    if (e.next()) {
        const QSqlRecord re = e.record();
        auto te = [&](const char *coluna) { return e.value(re.indexOf(QLatin1String(coluna))).toString().trimmed(); };
        d.Empregado = te("Nome_Empregado");
        d.Empregador = te("Nome_Empregador");
        const QString cpfEmpregador = te("CPF_Empregador");
        d.CPFEmpregador = cpfEmpregador.isEmpty() ? QString() : FormataCPF(cpfEmpregador);
        const QString cpf = te("CPF_Empregado");
        d.CPF = cpf.isEmpty() ? QString() : FormataCPF(cpf);
        d.PIS = te("NIT").isEmpty() ? te("PIS_PASEP") : te("NIT");
        d.CTPS = te("CTPS").replace(QLatin1Char(';'), QStringLiteral(" - "));
        d.Funcao = te("Funcao");
        QStringList endereco;
        for (const char *c : {"Logradouro", "Bairro", "Cidade", "Estado"})
            if (!te(c).isEmpty())
                endereco << te(c);
        d.Endereco = endereco.join(QStringLiteral(", "));
        d.Admissao = DataDeValor(e.value(re.indexOf(QStringLiteral("Dt_Admissao"))));
        d.Salario = e.value(re.indexOf(QStringLiteral("Salario"))).toDouble();
    }
    return d;
}

// ---- drawing -------------------------------------------------------------------------------

const TFonte F_TITULO{11, true};
const TFonte F_SECAO{8, true};
const TFonte F_VALOR{8};
const TFonte F_TEXTO{8.5};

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
    c.Bloco(5.5, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 5.5), QColor(235, 235, 235), Qt::black, 0.2);
        b.Texto(QRectF(1.5, 0, b.Largura - 3, 5.5), titulo, F_SECAO, Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void Rodape(TComposicao &c, TDocumento &documento)
{
    c.DefineRodape([&documento](TBloco &b) {
        b.Texto(QRectF(0, 0.5, b.Largura, b.Altura - 0.5),
                documento.Titulo + QStringLiteral(" - Página ") + QLatin1String(TOKEN_PAGINA) +
                    QStringLiteral(" de ") + QLatin1String(TOKEN_PAGINAS),
                TFonte{6}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(110, 110, 110);
    });
}

void Identificacao(TComposicao &c, const TDadosRescisao &d, const QString &tempoServico)
{
    Secao(c, QStringLiteral("Identificação do Empregador"));
    c.Campos({{QStringLiteral("Nome do Empregador"), d.Empregador, 0.72},
              {QStringLiteral("CPF do Empregador"), d.CPFEmpregador, 0.28}},
             8.5, F_VALOR);
    Secao(c, QStringLiteral("Identificação do Trabalhador"));
    c.Campos({{QStringLiteral("Nome do Trabalhador"), d.Empregado, 0.52},
              {QStringLiteral("CPF"), d.CPF, 0.16},
              {QStringLiteral("PIS/PASEP/NIT"), d.PIS, 0.16},
              {QStringLiteral("CTPS (número, série, UF)"), d.CTPS, 0.16}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Endereço"), d.Endereco, 0.7}, {QStringLiteral("Função"), d.Funcao, 0.3}}, 8.5,
             F_VALOR);
    Secao(c, QStringLiteral("Dados do Contrato"));
    c.Campos({{QStringLiteral("Causa do Afastamento"), d.Motivo, 1}}, 8.5, F_VALOR);
    std::vector<TComposicao::TCampo> datas = {
        {QStringLiteral("Código Afastamento"), d.CodAfastamento, 1, Qt::AlignHCenter},
        {QStringLiteral("Remuneração (R$)"), Valor(d.Salario), 1, Qt::AlignRight},
        {QStringLiteral("Data de Admissão"), Data(d.Admissao), 1, Qt::AlignHCenter},
        {QStringLiteral("Data do Aviso Prévio"), Data(d.Aviso), 1, Qt::AlignHCenter},
        {QStringLiteral("Data de Afastamento"), Data(d.Rescisao), 1, Qt::AlignHCenter}};
    if (!tempoServico.trimmed().isEmpty())
        datas.push_back({QStringLiteral("Tempo de Serviço (dias)"), tempoServico.trimmed(), 1, Qt::AlignHCenter});
    c.Campos(datas, 8.5, F_VALOR);
}

void Verbas(TComposicao &c, const TDadosRescisao &d)
{
    Secao(c, QStringLiteral("Discriminação das Verbas Rescisórias"));
    TTabela t;
    t.Colunas = {{QStringLiteral("Descrição"), 0.6, Qt::AlignLeft},
                 {QStringLiteral("Créditos (R$)"), 0.2, Qt::AlignRight},
                 {QStringLiteral("Débitos (R$)"), 0.2, Qt::AlignRight}};
    for (const TLinhaRescisao &l : d.Linhas)
        t.Linhas.push_back({l.Descricao, l.Credito != 0 ? Valor(l.Credito) : QString(),
                            l.Debito != 0 ? Valor(l.Debito) : QString()});
    t.LinhasMinimas = 6;
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7.5, true};
    t.Preenchimento = 0.6;
    c.Tabela(t);
    const double liquido = Arredonda(d.TotalCreditos - d.TotalDebitos, 2);
    c.Campos({{Texto(901), Valor(d.TotalCreditos), 1, Qt::AlignRight},
              {Texto(902), Valor(d.TotalDebitos), 1, Qt::AlignRight},
              {Texto(903), QStringLiteral("R$ ") + Valor(liquido), 1, Qt::AlignRight}},
             9, TFonte{9, true});
}

void FGTS(TComposicao &c, const TDadosRescisao &d)
{
    c.Campos({{QStringLiteral("FGTS do Mês Anterior (R$)"), Valor(d.FGTSMesAnterior), 1, Qt::AlignRight},
              {QStringLiteral("FGTS do Mês da Rescisão (R$)"), Valor(d.FGTSMesRescisao), 1, Qt::AlignRight},
              {QStringLiteral("Multa do FGTS (R$)"), Valor(d.FGTSMulta), 1, Qt::AlignRight}},
             8.5, F_VALOR);
}

// Signature lines side by side, with their captions under them.
void Assinaturas(TComposicao &c, const QStringList &rotulos)
{
    c.Bloco(20, [&](TBloco &b) {
        const double passo = b.Largura / rotulos.size();
        for (int i = 0; i < rotulos.size(); ++i) {
            const double x = i * passo + 4;
            b.Linha(x, 13, x + passo - 8, 13, 0.2);
            b.Texto(QRectF(x, 13.5, passo - 8, 6), rotulos[i], TFonte{7}, Qt::AlignHCenter | Qt::AlignTop);
        }
    });
}

void LayoutTermo(TfdmRave &m, TDocumento &documento)
{
    const TDadosRescisao d = LeRescisao(*m.DataModule(), m.Param(QStringLiteral("Matricula")).toInt());
    const bool homologacao = m.Param(QStringLiteral("Homologacao")) == QLatin1String("S");
    TComposicao c(documento, 10, 5);
    Rodape(c, documento);
    Titulo(c, homologacao ? QStringLiteral("TERMO DE HOMOLOGAÇÃO DE RESCISÃO DO CONTRATO DE TRABALHO")
                          : QStringLiteral("TERMO DE RESCISÃO DO CONTRATO DE TRABALHO"));
    Identificacao(c, d, m.Param(QStringLiteral("TempoServico")));
    Verbas(c, d);
    FGTS(c, d);
    c.Espaco(3);
    const QString liquido = Valor(Arredonda(d.TotalCreditos - d.TotalDebitos, 2));
    c.Garante(60);
    if (homologacao) {
        Secao(c, QStringLiteral("Homologação"));
        c.Campos({{QStringLiteral("Código Sindical"), m.Param(QStringLiteral("CoSindical")), 0.25},
                  {QStringLiteral("Entidade Sindical"), m.Param(QStringLiteral("EntidadeSindical")), 0.75}},
                 8.5, F_VALOR);
        c.Espaco(2);
        c.Paragrafo(QStringLiteral("Foi prestada, gratuitamente, assistência ao trabalhador na rescisão do seu "
                                   "contrato de trabalho, sendo comprovado neste ato o efetivo pagamento das verbas "
                                   "rescisórias acima discriminadas, no valor líquido de R$ %1.")
                        .arg(liquido),
                    F_TEXTO);
    } else {
        c.Paragrafo(QStringLiteral("Foi realizada a rescisão do contrato de trabalho do trabalhador acima "
                                   "qualificado, sendo pago neste ato o valor líquido de R$ %1 (%2), referente às "
                                   "verbas rescisórias acima discriminadas, das quais o trabalhador dá plena e "
                                   "geral quitação.")
                        .arg(liquido, ValorPorExtenso(Arredonda(d.TotalCreditos - d.TotalDebitos, 2))),
                    F_TEXTO);
    }
    c.Espaco(3);
    c.Paragrafo(QStringLiteral("Local e data: ______________________________________, ____/____/________"), F_TEXTO);
    c.Espaco(4);
    QStringList rotulos = {QStringLiteral("Empregador"), QStringLiteral("Trabalhador")};
    if (homologacao)
        rotulos << QStringLiteral("Assistente (entidade sindical)");
    Assinaturas(c, rotulos);
    c.Finaliza();
}

void LayoutRecibo(TfdmRave &m, TDocumento &documento)
{
    const TDadosRescisao d = LeRescisao(*m.DataModule(), m.Param(QStringLiteral("Matricula")).toInt());
    TComposicao c(documento, 10, 5);
    Rodape(c, documento);
    Titulo(c, QStringLiteral("RECIBO DE QUITAÇÃO DE VERBAS RESCISÓRIAS"));
    Identificacao(c, d, QString());
    Verbas(c, d);
    c.Espaco(3);
    const double liquido = Arredonda(d.TotalCreditos - d.TotalDebitos, 2);
    c.Garante(50);
    c.Paragrafo(QStringLiteral("Recebi de %1 a importância líquida de R$ %2 (%3), referente às verbas rescisórias "
                               "acima discriminadas, pela rescisão do meu contrato de trabalho em %4.")
                    .arg(d.Empregador, Valor(liquido), ValorPorExtenso(liquido), Data(d.Rescisao)),
                F_TEXTO);
    const QString emissao = m.Param(QStringLiteral("DtEmissao"));
    if (!emissao.trimmed().isEmpty()) {
        c.Espaco(2);
        c.Paragrafo(QStringLiteral("Emissão: ") + emissao, F_TEXTO);
    }
    c.Espaco(3);
    const bool semPolegar = m.Param(QStringLiteral("SemPolegar")) == QLatin1String("S");
    c.Bloco(30, [&](TBloco &b) {
        const double largura = semPolegar ? b.Largura : b.Largura - 36;
        b.Linha(4, 20, largura - 4, 20, 0.2);
        b.Texto(QRectF(4, 20.5, largura - 8, 5), QStringLiteral("Assinatura do Trabalhador"), TFonte{7},
                Qt::AlignHCenter | Qt::AlignTop);
        if (!semPolegar) {
            b.Caixa(QRectF(b.Largura - 30, 0, 30, 28));
            b.Texto(QRectF(b.Largura - 30, 23.5, 30, 4), QStringLiteral("Polegar direito"), TFonte{6},
                    Qt::AlignHCenter | Qt::AlignTop);
        }
    });
    c.Finaliza();
}

void LayoutVisaoPrevia(TfdmRave &m, TDocumento &documento)
{
    TComposicao c(documento, 10, 5);
    Rodape(c, documento);
    Titulo(c, QStringLiteral("VISÃO PRÉVIA DA RESCISÃO DO CONTRATO DE TRABALHO"));
    auto p = [&](const char *nome) { return m.Param(QLatin1String(nome)).trimmed(); };
    c.Campos({{QStringLiteral("Matrícula"), p("Matricula"), 0.15, Qt::AlignHCenter},
              {QStringLiteral("Empregado"), p("Nome"), 0.6},
              {QStringLiteral("Salário Base (R$)"), p("SalarioBase"), 0.25, Qt::AlignRight}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Admissão"), p("DtAdmissao"), 1, Qt::AlignHCenter},
              {QStringLiteral("Fim Experiência"), p("DtFimExperiencia"), 1, Qt::AlignHCenter},
              {QStringLiteral("Rescisão"), p("DtRescisao"), 1, Qt::AlignHCenter},
              {QStringLiteral("Data Projetada"), p("DtProjetada"), 1, Qt::AlignHCenter},
              {QStringLiteral("Tempo de Serviço (dias)"), p("TempoServico"), 1, Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Campos({{QStringLiteral("Iniciativa"), p("IniciativaAviso"), 0.2},
              {QStringLiteral("Tipo de Aviso"), p("TipoAviso"), 0.2},
              {QStringLiteral("Motivo"), p("MotivoAviso"), 0.6}},
             8.5, F_VALOR);
    c.Espaco(1.5);
    TTabela t;
    t.Colunas = {{QStringLiteral("Descrição"), 0.49, Qt::AlignLeft},
                 {QStringLiteral("Crédito"), 0.15, Qt::AlignRight},
                 {QStringLiteral("Débito"), 0.15, Qt::AlignRight},
                 {QStringLiteral("INSS"), 0.07, Qt::AlignHCenter},
                 {QStringLiteral("IRRF"), 0.07, Qt::AlignHCenter},
                 {QStringLiteral("FGTS"), 0.07, Qt::AlignHCenter}};
    const int linhas = m.Param(QStringLiteral("Linhas")).toInt();
    for (int i = 1; i <= linhas; ++i) {
        QStringList colunas = m.Param(QStringLiteral("Linha%1").arg(i)).split(QLatin1Char('\t'));
        for (QString &coluna : colunas)
            coluna = coluna.trimmed();
        while (colunas.size() < 6)
            colunas << QString();
        t.Linhas.push_back(colunas.mid(0, 6));
    }
    t.Fonte = TFonte{7.5};
    t.FonteCabecalho = TFonte{7.5, true};
    t.Preenchimento = 0.6;
    c.Tabela(t);
    c.Espaco(2);
    c.Paragrafo(QStringLiteral("Documento sem valor de quitação: os valores são uma prévia e nada foi gravado."),
                TFonte{7, false, true});
    c.Finaliza();
}

// The default file name: documents folder, year and month of the
// termination, the document's token and the employee's name.
QString ArquivoPadrao(TfdmKelvaran &dm, int matricula, const char *token)
{
    QSqlQuery q = dm.Executa(QStringLiteral("select r.Dt_Rescisao, e.Nome from Rescisao r, Empregad e "
                                            "where r.Matricula = e.Matricula and r.Matricula = ?"),
                             {matricula});
    if (!q.next())
        throw EKelvaran(QStringLiteral("Não há rescisão gravada para o empregado %1!").arg(matricula));
    const QDate dt = DataDeValor(q.value(0));
    return glbPastaDocumentos + QString::number(dt.year()) + QLatin1Char('_') + ZerosEsquerda(dt.month(), 2) +
           QLatin1String(token) + TituloArquivo(q.value(1).toString());
}

int MatriculaDe(const QString &texto)
{
    bool ok = false;
    const int m = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("Matrícula inválida: ") + texto.trimmed());
    return m;
}

} // namespace

void RegistraLayoutsRescisao(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("TermoRescisao"), LayoutTermo);
    modulo.RegistraRelatorio(QStringLiteral("ReciboRescisao"), LayoutRecibo);
    modulo.RegistraRelatorio(QStringLiteral("VisaoPreviaRescisao"), LayoutVisaoPrevia);
}

QString TfdmRave::VisaoPreviaRescisao(const QList<QStringList> &AList, const QString &AMatricula,
                                      const QString &ANome, const QString &ADtAdmissao,
                                      const QString &ADtFimExperiencia, const QString &ADtRescisao,
                                      const QString &ADtProjetada, const QString &ATempoServico,
                                      const QString &ASalarioBase, const QString &AIniciativaAviso,
                                      const QString &ATipoAviso, const QString &AMotivoAviso,
                                      const QString &AArquivo, bool GerarPDF, bool Visualizar, bool Imprimir,
                                      int Copias)
{
    SelecionaRelatorio(QStringLiteral("VisaoPreviaRescisao"));
    SetParam(QStringLiteral("Matricula"), AMatricula);
    SetParam(QStringLiteral("Nome"), ANome);
    SetParam(QStringLiteral("DtAdmissao"), ADtAdmissao);
    SetParam(QStringLiteral("DtFimExperiencia"), ADtFimExperiencia);
    SetParam(QStringLiteral("DtRescisao"), ADtRescisao);
    SetParam(QStringLiteral("DtProjetada"), ADtProjetada);
    SetParam(QStringLiteral("TempoServico"), ATempoServico);
    SetParam(QStringLiteral("SalarioBase"), ASalarioBase);
    SetParam(QStringLiteral("IniciativaAviso"), AIniciativaAviso);
    SetParam(QStringLiteral("TipoAviso"), ATipoAviso);
    SetParam(QStringLiteral("MotivoAviso"), AMotivoAviso);
    SetParam(QStringLiteral("Linhas"), QString::number(AList.size()));
    for (int i = 0; i < AList.size(); ++i)
        SetParam(QStringLiteral("Linha%1").arg(i + 1), AList[i].join(QLatin1Char('\t')));
    const QString arquivo = AArquivo.trimmed().isEmpty()
                                ? glbPastaDocumentos + QStringLiteral("Visao_Previa_Rescisao_") + TituloArquivo(ANome)
                                : AArquivo;
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Visão Prévia da Rescisão"), arquivo,
                        Copias);
}

QString TfdmRave::TermoRescisao(const QString &Matricula, const QString &TempoServico, const QString &Arquivo,
                                const QString &ACoSindical, const QString &AEntidadeSindical, bool Homologacao,
                                bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias)
{
    const int matricula = MatriculaDe(Matricula);
    SelecionaRelatorio(QStringLiteral("TermoRescisao"));
    SetParam(QStringLiteral("Matricula"), QString::number(matricula));
    SetParam(QStringLiteral("TempoServico"), TempoServico);
    SetParam(QStringLiteral("CoSindical"), ACoSindical);
    SetParam(QStringLiteral("EntidadeSindical"), AEntidadeSindical);
    SetParam(QStringLiteral("Homologacao"), Homologacao ? QStringLiteral("S") : QStringLiteral("N"));
    const QString arquivo = Arquivo.trimmed().isEmpty()
                                ? ArquivoPadrao(*DataModule(), matricula, "_Termo_Rescisao_")
                                : Arquivo;
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir,
                        Homologacao ? QStringLiteral("Termo de Homologação de Rescisão")
                                    : QStringLiteral("Termo de Rescisão"),
                        arquivo, Copias);
}

QString TfdmRave::ReciboRescisao(const QString &Matricula, const QString &Arquivo, const QString &DtEmissao,
                                 bool SemPolegar, bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir,
                                 int Copias)
{
    const int matricula = MatriculaDe(Matricula);
    SelecionaRelatorio(QStringLiteral("ReciboRescisao"));
    SetParam(QStringLiteral("Matricula"), QString::number(matricula));
    SetParam(QStringLiteral("DtEmissao"), DtEmissao);
    SetParam(QStringLiteral("SemPolegar"), SemPolegar ? QStringLiteral("S") : QStringLiteral("N"));
    const QString arquivo = Arquivo.trimmed().isEmpty()
                                ? ArquivoPadrao(*DataModule(), matricula, "_Recibo_Rescisao_")
                                : Arquivo;
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Recibo de Rescisão"), arquivo,
                        Copias);
}
