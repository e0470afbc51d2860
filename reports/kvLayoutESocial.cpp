// The layouts of the eSocial documents, each read from its in-memory
// dataset and the report parameters:
//   "eSocial_DAE"                 the mirror of the single collection document
//                                 (DAE) of a salary month, a 13th-salary
//                                 instalment or a termination;
//   "eSocial_DAE_GuiaRescisoria"  the mirror of the termination FGTS guide;
//   "eSocial_Verbas_Rescisorias"  the severance items by eSocial item code;
//   "ESResumoFolha"               the employer's payroll summary of a month,
//                                 one line per employee (A4 landscape).
// The mirrors follow the government documents they reflect: the identification
// of the household employer and of the worker, the period, and the
// composition of the amounts with their bases and due dates.
#include "reports/udmRave.h"

#include "data/kvMemTable.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasRescisao.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

using namespace kvrel;

namespace {

QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

QString Data(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? DataTexto(d) : QString();
}

const TFonte F_VALOR{8};
const TFonte F_NEGRITO{8, true};
const TFonte F_NOTA{6.5, false, true};

// The heading box: the document's name, what it mirrors, and on the right
// the period it refers to.
void Cabecalho(TComposicao &c, const QString &titulo, const QString &subtitulo, const QString &rotuloDireita,
               const QString &direita)
{
    c.Bloco(17, [&](TBloco &b) {
        const double wDir = 52;
        b.Caixa(QRectF(0, 0, b.Largura, 17), QColor(225, 230, 236), Qt::black, 0.35);
        b.Texto(QRectF(3, 1.5, b.Largura - wDir - 6, 7), titulo, TFonte{12, true}, Qt::AlignLeft | Qt::AlignVCenter);
        b.Texto(QRectF(3, 8.5, b.Largura - wDir - 6, 6.5), subtitulo, TFonte{9}, Qt::AlignLeft | Qt::AlignVCenter);
        b.Caixa(QRectF(b.Largura - wDir, 0, wDir, 17), QColor(255, 255, 255), Qt::black, 0.35);
        b.Texto(QRectF(b.Largura - wDir + 2, 1.5, wDir - 4, 4), rotuloDireita, TFonte{6.5},
                Qt::AlignLeft | Qt::AlignTop);
        b.prvPagina.Elementos.back().Cor = QColor(70, 70, 70);
        b.Texto(QRectF(b.Largura - wDir + 2, 5.5, wDir - 4, 10), direita, TFonte{12, true}, Qt::AlignCenter);
    });
    c.Espaco(2);
}

void Secao(TComposicao &c, const QString &titulo)
{
    c.Bloco(5.5, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 5.5), QColor(235, 235, 235), Qt::black, 0.2);
        b.Texto(QRectF(1.5, 0, b.Largura - 3, 5.5), titulo, TFonte{8, true}, Qt::AlignLeft | Qt::AlignVCenter);
    });
}

// The footer of the mirrors: what they are, and the page.
void Rodape(TComposicao &c, const QString &nota)
{
    c.DefineRodape([nota](TBloco &b) {
        b.Linha(0, 0.3, b.Largura, 0.3, 0.15);
        b.Texto(QRectF(0, 0.8, b.Largura * 0.8, b.Altura - 0.8), nota, TFonte{6}, Qt::AlignLeft | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(90, 90, 90);
        b.Texto(QRectF(b.Largura * 0.8, 0.8, b.Largura * 0.2, b.Altura - 0.8),
                QStringLiteral("Página ") + QLatin1String(TOKEN_PAGINA) + QStringLiteral(" de ") +
                    QLatin1String(TOKEN_PAGINAS),
                TFonte{6}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(90, 90, 90);
    });
}

const QString NOTA_ESPELHO = QStringLiteral("Espelho para conferência dos valores registrados no sistema. O documento "
                                            "de pagamento é emitido no portal do eSocial.");

// The household employer and the worker.
void Identificacao(TComposicao &c, const TMemTable &t)
{
    Secao(c, QStringLiteral("Empregador Doméstico"));
    c.Campos({{QStringLiteral("Nome"), t.AsString(QStringLiteral("no_empregador")), 0.72},
              {QStringLiteral("CPF"), t.AsString(QStringLiteral("cpf_empregador")), 0.28, Qt::AlignHCenter}},
             8.5, F_VALOR);
    Secao(c, QStringLiteral("Trabalhador"));
    c.Campos({{QStringLiteral("Nome"), t.AsString(QStringLiteral("no_empregado")), 0.5},
              {QStringLiteral("NIS (NIT/PIS/PASEP)"), t.AsString(QStringLiteral("nis_empregado")), 0.2,
               Qt::AlignHCenter},
              {QStringLiteral("Matrícula"), t.AsString(QStringLiteral("matricula")), 0.1, Qt::AlignHCenter},
              {QStringLiteral("Data de Admissão"), Data(t.FieldValue(QStringLiteral("dt_admissao"))), 0.2,
               Qt::AlignHCenter}},
             8.5, F_VALOR);
}

QString Periodo(const TMemTable &t)
{
    return t.AsString(QStringLiteral("mes_extenso")) + QLatin1Char('/') + t.AsString(QStringLiteral("ano"));
}

// ---- the DAE ------------------------------------------------------------------------------

void LayoutDAE(TfdmRave &m, TDocumento &documento)
{
    TMemTable &t = m.cdsDAE;
    t.First();
    auto v = [&](const char *campo) { return t.AsFloat(QLatin1String(campo)); };
    auto s = [&](const char *campo) { return t.AsString(QLatin1String(campo)); };
    const QString subtitulo = m.Param(QStringLiteral("pSubtitulo"));
    // amounts another DAE already collects are shown for information only
    const QString recolhidoNoDAE = m.Param(QStringLiteral("pRecolhidoNoDAE")).trimmed();
    const bool informativo = !recolhidoNoDAE.isEmpty();
    // "already included" only of what that DAE's row holds
    const QString noDAE = m.Param(QStringLiteral("pIncluidoNoDAE")).trimmed() == QLatin1String("N")
                              ? QStringLiteral("A incluir no DAE da competência ")
                              : QStringLiteral("Já incluído no DAE da competência ");
    // a month waiting for its run ("o salário de janeiro/2026") is out of
    // date: no amount of it is printed, the run to process is
    const QString reprocessar = m.Param(QStringLiteral("pReprocessar")).trimmed();
    const bool desatualizado = !reprocessar.isEmpty();
    const QString SEM_VALOR = QStringLiteral("—");
    auto valor = [&](double x) { return desatualizado ? SEM_VALOR : Valor(x); };
    TComposicao c(documento, 12, 6);
    Rodape(c, NOTA_ESPELHO);
    Cabecalho(c, QStringLiteral("DOCUMENTO DE ARRECADAÇÃO DO eSOCIAL - DAE"),
              QStringLiteral("Espelho - Empregador Doméstico - ") + subtitulo, QStringLiteral("Período de Apuração"),
              Periodo(t));
    Identificacao(c, t);
    if (informativo)
        c.Campos({{QStringLiteral("Referência"), s("origem"), 0.16, Qt::AlignHCenter},
                  {QStringLiteral("Recolhimento"), noDAE + recolhidoNoDAE, 0.6, Qt::AlignHCenter},
                  {QStringLiteral("Valor informativo"), QStringLiteral("R$ ") + Valor(v("vr_total")), 0.24,
                   Qt::AlignRight}},
                 9, TFonte{9, true});
    else
        c.Campos({{QStringLiteral("Referência"), s("origem"), 0.35, Qt::AlignHCenter},
                  {QStringLiteral("Pagar este documento até"), m.Param(QStringLiteral("pVencimento")).trimmed(), 0.3,
                   Qt::AlignHCenter},
                  {QStringLiteral("Valor Total do Documento"),
                   desatualizado ? QStringLiteral("Mês desatualizado") : QStringLiteral("R$ ") + Valor(v("vr_total")),
                   0.35, Qt::AlignRight}},
                 9, TFonte{9, true});
    if (desatualizado) {
        c.Espaco(1.5);
        c.Paragrafo(
            QStringLiteral("Mês desatualizado: um registro usado no processamento deste mês foi incluído, alterado "
                           "ou excluído, ou férias do mês foram processadas, depois dele. Processe "
                           "novamente %1 antes de pagar; até lá este espelho não traz valores nem total.")
                .arg(reprocessar),
            TFonte{9, true});
    }
    c.Espaco(2);

    Secao(c, QStringLiteral("Composição do Documento de Arrecadação"));
    TTabela tab;
    tab.Colunas = {{QStringLiteral("Denominação"), 0.4, Qt::AlignLeft},
                   {QStringLiteral("Base de Cálculo Mês (R$)"), 0.145, Qt::AlignRight},
                   {QStringLiteral("Base de Cálculo 13º (R$)"), 0.145, Qt::AlignRight},
                   {QStringLiteral("Vencimento"), 0.13, Qt::AlignHCenter},
                   {QStringLiteral("Valor (R$)"), 0.18, Qt::AlignRight}};
    auto linha = [&](const QString &denominacao, const char *base, const char *baseDecimo, const char *vencimento,
                     const char *valorCampo) {
        tab.Linhas.push_back(
            {denominacao, valor(v(base)), valor(v(baseDecimo)), s(vencimento), valor(v(valorCampo))});
    };
    linha(QStringLiteral("Contribuição previdenciária do empregado (INSS)"), "vr_base_inss", "vr_base_inss_decimo",
          "dt_vencimento_inss", "vr_inss_empregado");
    linha(QStringLiteral("Contribuição previdenciária patronal (CP patronal)"), "vr_base_inss",
          "vr_base_inss_decimo", "dt_vencimento_inss", "vr_inss_empregador");
    linha(QStringLiteral("Seguro contra acidentes do trabalho (GILRAT)"), "vr_base_sat", "vr_base_sat_decimo",
          "dt_vencimento_sat", "vr_sat");
    linha(QStringLiteral("FGTS (8%)"), "vr_base_fgts", "vr_base_fgts_decimo", "dt_vencimento_fgts", "vr_fgts");
    linha(QStringLiteral("Indenização compensatória do FGTS (3,2%)"), "vr_base_fgts", "vr_base_fgts_decimo",
          "dt_vencimento_fgts", "vr_ic_fgts");
    linha(QStringLiteral("Imposto de renda retido na fonte (IRRF)"), "vr_base_irrf", "vr_base_irrf_decimo",
          "dt_vencimento_irrf", "vr_irrf");
    // an income tax withheld by several payments, each on its own base, has
    // no one base: the note below gives each beside its tax
    const QString partesIRRF = m.Param(QStringLiteral("pIRRFPartes")).trimmed();
    if (!partesIRRF.isEmpty())
        tab.Linhas.back()[1] = SEM_VALOR;
    tab.Fonte = TFonte{8};
    tab.FonteCabecalho = TFonte{7.5, true};
    tab.Preenchimento = 1.1;
    c.Tabela(tab);

    // the totals under the value column
    const double wRotulo = c.Largura() * 0.82, wValor = c.Largura() * 0.18;
    auto total = [&](const QString &rotulo, double x, bool destaque) {
        c.Bloco(6.5, [&](TBloco &b) {
            b.Caixa(QRectF(0, 0, b.Largura, 6.5), destaque ? QColor(225, 230, 236) : QColor(), Qt::black, 0.2);
            b.Linha(wRotulo, 0, wRotulo, 6.5, 0.15);
            const TFonte f{8.5, destaque};
            b.Texto(QRectF(1.5, 0, wRotulo - 3, 6.5), rotulo, f, Qt::AlignRight | Qt::AlignVCenter);
            b.Texto(QRectF(wRotulo + 1.2, 0, wValor - 2.4, 6.5), valor(x), f, Qt::AlignRight | Qt::AlignVCenter);
        });
    };
    total(QStringLiteral("Subtotal"), v("vr_subtotal"), false);
    total(QStringLiteral("(-) Dedução do salário-família"), v("vr_salario_familia"), false);
    total(informativo ? QStringLiteral("Total ") + noDAE.left(1).toLower() + noDAE.mid(1) + recolhidoNoDAE
                      : QStringLiteral("Total a recolher"),
          v("vr_total"), true);

    if (!partesIRRF.isEmpty()) {
        c.Espaco(2.5);
        c.Paragrafo(partesIRRF, TFonte{8.5});
    }
    const QString mensagem = m.Param(QStringLiteral("pMsgFGTS"));
    if (!mensagem.trimmed().isEmpty()) {
        c.Espaco(2.5);
        c.Paragrafo(mensagem, TFonte{8.5, true});
    }
    c.Espaco(3);
    c.Paragrafo(QStringLiteral("Os vencimentos que caem em dia sem expediente bancário são antecipados para o "
                               "dia útil anterior."),
                F_NOTA);

    // the month's mirrors end with the employer's total: one DAE for all
    // the employees
    const QString tituloEmpregador = m.Param(QStringLiteral("pTotalEmpregadorTitulo"));
    if (!tituloEmpregador.isEmpty()) {
        c.Espaco(4);
        Secao(c, QStringLiteral("Um DAE para todos os empregados"));
        c.Campos({{tituloEmpregador, m.Param(QStringLiteral("pTotalEmpregador")), 1, Qt::AlignRight}}, 9,
                 TFonte{9, true});
        c.Espaco(1.5);
        c.Paragrafo(m.Param(QStringLiteral("pTotalEmpregadorNota")), TFonte{8});
    }
    c.Finaliza();
}

// ---- the termination guide -----------------------------------------------------------------------

void LayoutGuiaRescisoria(TfdmRave &m, TDocumento &documento)
{
    TMemTable &t = m.cdsDAEGuiaRescisoria;
    t.First();
    auto v = [&](const char *campo) { return t.AsFloat(QLatin1String(campo)); };
    TComposicao c(documento, 12, 6);
    Rodape(c, NOTA_ESPELHO);
    Cabecalho(c, QStringLiteral("DAE RESCISÓRIO - FGTS"),
              QStringLiteral("Espelho - Empregador Doméstico - ") + m.Param(QStringLiteral("pSubtitulo")),
              QStringLiteral("Período de Apuração"), Periodo(t));
    Identificacao(c, t);
    c.Campos({{QStringLiteral("Referência"), t.AsString(QStringLiteral("origem")), 0.3, Qt::AlignHCenter},
              {QStringLiteral("Vencimento"), t.AsString(QStringLiteral("dt_vencimento")), 0.3, Qt::AlignHCenter},
              {QStringLiteral("Valor a Recolher"), QStringLiteral("R$ ") + Valor(v("vr_recolher")), 0.4,
               Qt::AlignRight}},
             9, TFonte{9, true});
    c.Espaco(2);

    Secao(c, QStringLiteral("Depósitos do FGTS na Rescisão"));
    TTabela tab;
    tab.Colunas = {{QStringLiteral("Parcela"), 0.34, Qt::AlignLeft},
                   {QStringLiteral("Base de Cálculo (R$)"), 0.165, Qt::AlignRight},
                   {QStringLiteral("FGTS 8% (R$)"), 0.165, Qt::AlignRight},
                   {QStringLiteral("Indenização Compensatória 3,2% (R$)"), 0.165, Qt::AlignRight},
                   {QStringLiteral("Total (R$)"), 0.165, Qt::AlignRight}};
    // every total, across a row or down a column, adds the amounts as printed
    double totais[4] = {};
    auto linha = [&](const QString &parcela, const char *base, const char *fgts, const char *compensatorio) {
        const double total = SomaImpressa({v(fgts), v(compensatorio)});
        tab.Linhas.push_back({parcela, Valor(v(base)), Valor(v(fgts)), Valor(v(compensatorio)), Valor(total)});
        totais[0] += ValorImpresso(v(base));
        totais[1] += ValorImpresso(v(fgts));
        totais[2] += ValorImpresso(v(compensatorio));
        totais[3] += total;
    };
    linha(QStringLiteral("Mês da rescisão e mês anterior"), "vr_base_rescisao", "vr_fgts_rescisao",
          "vr_fgts_comp_rescisao");
    linha(QStringLiteral("Aviso prévio indenizado"), "vr_base_verbas", "vr_fgts_verbas", "vr_fgts_comp_verbas");
    linha(QStringLiteral("13º salário"), "vr_base_decimo", "vr_fgts_decimo", "vr_fgts_comp_decimo");
    tab.Linhas.push_back(
        {QStringLiteral("Total"), Valor(totais[0]), Valor(totais[1]), Valor(totais[2]), Valor(totais[3])});
    tab.Fonte = TFonte{8};
    tab.FonteCabecalho = TFonte{7.5, true};
    tab.Preenchimento = 1.1;
    c.Tabela(tab);
    c.Espaco(3);
    c.Paragrafo(QStringLiteral("Na rescisão a pedido, por justa causa, por iniciativa do empregado ou por "
                               "falecimento, o FGTS e a indenização compensatória da rescisão são recolhidos no DAE "
                               "da rescisão, não nesta guia. A indenização compensatória (3,2%) é depositada em "
                               "toda rescisão; nesses casos e no término do contrato a termo, o saldo dela é "
                               "movimentado pelo empregador."),
                F_NOTA);
    c.Finaliza();
}

// ---- the severance items ---------------------------------------------------------------------------

struct TRubrica
{
    const char *Codigo; // the dataset's field
    const char *Rotulo;
    const char *CodigoImpresso = nullptr; // printed instead of the field's name
    const char *Dias = nullptr;           // the field of its days, printed after the label
    QString Impresso() const { return QLatin1String(CodigoImpresso ? CodigoImpresso : Codigo); }
};

// Credits in the order they are shown.
const TRubrica PROVENTOS[] = {
    {"eSocial3000", "Saldo de salário"},
    {"eSocial3020", "13º salário proporcional"},
    {"eSocial3060", "Férias vencidas"},
    {"eSocial3050", "Férias proporcionais"},
    {"eSocial3070", "Terço constitucional de férias"},
    {"eSocial3030", "Aviso prévio indenizado"},
    {"eSocial3010", "13º salário sobre aviso prévio indenizado"},
    {"eSocial3065", "Férias sobre aviso prévio indenizado"},
    {"eSocial1720", "Salário-família"},
    {"eSocial3100", "Indenização pela rescisão antecipada do contrato a termo (art. 479 da CLT)"},
    {"eSocial1100", "Horas extras diurnas"},
    {"eSocial1101", "Horas extras noturnas"},
    {"eSocial1120", "Horas extras do banco de horas"},
    {"eSocial1210", "Descanso semanal remunerado sobre horas extras"},
    {"eSocial1130", "Adicional noturno"},
    {"eSocial1211", "Descanso semanal remunerado sobre adicional noturno"},
    {"eSocial3040", "Férias em dobro com o terço constitucional"},
    // the job stability broken has no item code of its own: its name alone
    {"QuebraEstabilidade", "Indenização por quebra de estabilidade", ""},
    {"eSocial1350", "Outros proventos da rescisão com incidência de FGTS"},
    // the credit movements without FGTS have no item code of their own, as the
    // debit movements: the line's name alone
    {"ProventosSemFGTS", "Outros proventos da rescisão sem incidência de FGTS", ""},
    {"eSocial1910", "Férias gozadas no mês da rescisão"},
    {"eSocial1920", "Terço das férias gozadas no mês da rescisão"},
    {"eSocial5183", "INSS descontado nas férias do mês"},
    {"eSocial1840", "Ajuste de saldo devedor"},
};

// Debits in the order they are shown.
const TRubrica DESCONTOS[] = {
    {"eSocial5060", "Faltas"},
    {"eSocial5090", "Vale-transporte"},
    {"eSocial5098", "Adiantamento salarial"},
    {"eSocial5040", "Adiantamento do 13º salário"},
    {"eSocial5000", "Aviso prévio não cumprido pelo empregado"},
    {"eSocial5010", "Indenização pela rescisão antecipada do contrato a termo (art. 480 da CLT)"},
    {"eSocial5110", "Pensão alimentícia"},
    {"eSocial5180", "Contribuição previdenciária (INSS)"},
    {"eSocial5181", "Contribuição previdenciária sobre o 13º salário"},
    {"eSocial5190", "Imposto de renda retido na fonte"},
    {"eSocial5192", "Imposto de renda sobre o 13º salário"},
    {"eSocial5191", "Imposto de renda sobre férias"},
    {"eSocialXXXX", "Outros descontos", ""},
    // no item code of its own either
    {"FeriasAntecipadas", "Férias pagas antecipadamente", "", "QtFeriasAntecipadas"},
    {"eSocial5030", "Férias do mês já pagas"},
};

// Shown apart: the cash allowance of the month's vacation, paid with the
// vacation and not part of the totals.
const TRubrica INFORMATIVOS[] = {
    {"eSocial1930", "Abono pecuniário das férias do mês"},
    {"eSocial1940", "Terço do abono pecuniário das férias do mês"},
};

void LayoutVerbas(TfdmRave &m, TDocumento &documento)
{
    TMemTable &t = m.cdsVerbas;
    t.First();
    auto v = [&](const char *campo) { return t.AsFloat(QLatin1String(campo)); };
    auto data = [&](const char *campo) { return Data(t.FieldValue(QLatin1String(campo))); };
    TComposicao c(documento, 12, 6);
    Rodape(c, QStringLiteral("Espelho para conferência das verbas rescisórias registradas no sistema, pelos "
                             "códigos de rubrica do eSocial."));
    Cabecalho(c, QStringLiteral("VERBAS RESCISÓRIAS - eSOCIAL"),
              QStringLiteral("Espelho - Empregador Doméstico - Desligamento"), QStringLiteral("Data de Desligamento"),
              data("dt_rescisao"));
    Identificacao(c, t);
    Secao(c, QStringLiteral("Desligamento"));
    c.Campos({{QStringLiteral("Data de Admissão"), data("dt_admissao"), 1, Qt::AlignHCenter},
              {QStringLiteral("Data de Desligamento"), data("dt_rescisao"), 1, Qt::AlignHCenter},
              {QStringLiteral("Data de Pagamento"), data("dt_pagamento"), 1, Qt::AlignHCenter},
              {QStringLiteral("Data Projetada do Término do Aviso"), data("dt_projetada"), 1, Qt::AlignHCenter}},
             8.5, F_VALOR);
    c.Bloco(11, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 11));
        b.Texto(QRectF(1.5, 0.8, b.Largura - 3, 4.5), t.AsString(QStringLiteral("tipo")), F_VALOR,
                Qt::AlignLeft | Qt::AlignVCenter);
        b.Texto(QRectF(1.5, 5.5, b.Largura - 3, 4.5), t.AsString(QStringLiteral("motivo")), F_VALOR,
                Qt::AlignLeft | Qt::AlignVCenter);
    });
    c.Espaco(2);

    // credits and debits side by side, each with its item code
    auto lista = [&](const auto &rubricas) {
        std::vector<const TRubrica *> r;
        for (const TRubrica &x : rubricas)
            if (v(x.Codigo) != 0)
                r.push_back(&x);
        return r;
    };
    const auto proventos = lista(PROVENTOS);
    const auto descontos = lista(DESCONTOS);
    Secao(c, QStringLiteral("Discriminação das Verbas Rescisórias"));
    TTabela tab;
    tab.Colunas = {{QStringLiteral("Rubrica"), 0.105, Qt::AlignLeft},  {QStringLiteral("Proventos"), 0.265, Qt::AlignLeft},
                   {QStringLiteral("Valor (R$)"), 0.13, Qt::AlignRight}, {QStringLiteral("Rubrica"), 0.105, Qt::AlignLeft},
                   {QStringLiteral("Descontos"), 0.265, Qt::AlignLeft},  {QStringLiteral("Valor (R$)"), 0.13, Qt::AlignRight}};
    const size_t n = std::max(proventos.size(), descontos.size());
    for (size_t i = 0; i < n; ++i) {
        QStringList l;
        for (const auto *lado : {&proventos, &descontos}) {
            if (i < lado->size()) {
                const TRubrica &x = *(*lado)[i];
                const QString rotulo = QString::fromUtf8(x.Rotulo);
                l << x.Impresso() << (x.Dias ? TextoComDias(rotulo, v(x.Dias)) : rotulo) << Valor(v(x.Codigo));
            }
            else
                l << QString() << QString() << QString();
        }
        tab.Linhas.push_back(l);
    }
    tab.LinhasMinimas = 4;
    tab.Fonte = TFonte{7};
    tab.FonteCabecalho = TFonte{7.5, true};
    tab.Preenchimento = 0.7;
    c.Tabela(tab);
    c.Campos({{QStringLiteral("Total de Proventos (R$)"), Valor(v("TotVerbas")), 1, Qt::AlignRight},
              {QStringLiteral("Total de Descontos (R$)"), Valor(v("TotDescontos")), 1, Qt::AlignRight},
              {QStringLiteral("Valor Líquido (R$)"), Valor(v("VlrLiquido")), 1, Qt::AlignRight}},
             9, TFonte{9, true});

    QStringList informativos;
    for (const TRubrica &x : INFORMATIVOS)
        if (v(x.Codigo) != 0)
            informativos << QStringLiteral("%1 %2: R$ %3").arg(QLatin1String(x.Codigo), QString::fromUtf8(x.Rotulo),
                                                               Valor(v(x.Codigo)));
    if (!informativos.isEmpty()) {
        c.Espaco(1.5);
        c.Paragrafo(QStringLiteral("Informativo, pago com as férias e fora dos totais: ") +
                        informativos.join(QStringLiteral("; ")) + QLatin1Char('.'),
                    TFonte{7});
    }
    c.Espaco(3);
    Secao(c, QStringLiteral("FGTS sobre as Verbas Rescisórias"));
    c.Campos({{QStringLiteral("Base de Cálculo do FGTS (R$)"), Valor(v("BaseFGTS")), 1, Qt::AlignRight},
              {QStringLiteral("FGTS 8% (R$)"), Valor(v("FGTSVerbas")), 1, Qt::AlignRight},
              {QStringLiteral("Indenização Compensatória 3,2% (R$)"), Valor(v("FGTSCompensatorio")), 1,
               Qt::AlignRight},
              {QStringLiteral("FGTS a Recolher (R$)"), Valor(v("FGTSRecolher")), 1, Qt::AlignRight}},
             9, TFonte{9, true});
    c.Finaliza();
}

// ---- the payroll summary -----------------------------------------------------------------------------

void LayoutResumoFolha(TfdmRave &m, TDocumento &documento)
{
    documento.Tamanho = QSizeF(297, 210); // landscape: one line per employee with fifteen columns
    TMemTable &t = m.cdsESResumoFolha;
    t.First();
    const QString cpf = t.AsString(QStringLiteral("CPF"));
    bool ok = false;
    const int mes = m.Param(QStringLiteral("pMes")).trimmed().toInt(&ok);
    const QString periodo = (ok && mes >= 1 && mes <= 12 ? NomeMes(mes) : m.Param(QStringLiteral("pMes"))) +
                            QLatin1Char('/') + m.Param(QStringLiteral("pAno")).trimmed();
    TComposicao c(documento, 10, 6);
    Rodape(c, QStringLiteral("Resumo dos valores registrados no sistema para o eSocial do período."));
    c.DefineCabecalho([&](TComposicao &cc) {
        Cabecalho(cc, QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO - eSOCIAL"),
                  QStringLiteral("Empregador Doméstico: ") + m.Param(QStringLiteral("pEmpregador")) +
                      (cpf.isEmpty() ? QString() : QStringLiteral(" - CPF ") + cpf),
                  QStringLiteral("Competência"), periodo);
    });

    static const char *const VALORES[] = {"REMUNERACAO_MENSAL", "REMUNERACAO_DECIMO", "PRIMEIRA_PARCELA",
                                          "INSS_EMPREGADO",     "INSS_EMPREGADOR",    "SAT",
                                          "FGTS",               "INDENIZACAO_FGTS",   "IRRF",
                                          "VR_TOTAL",           "SALARIO_FAMILIA",    "VR_A_RECOLHER",
                                          "VR_A_COMPENSAR"};
    TTabela tab;
    tab.Colunas = {{QStringLiteral("Matr."), 0.045, Qt::AlignHCenter},
                   {QStringLiteral("Empregado"), 0.15, Qt::AlignLeft}};
    for (const char *titulo : {"Remuneração Mensal", "Remuneração 13º", "1ª Parcela 13º", "INSS Empregado",
                               "INSS Empregador", "GILRAT", "FGTS", "Indenização FGTS", "IRRF", "Total",
                               "Salário-Família", "A Recolher", "A Compensar"})
        tab.Colunas.push_back({QString::fromUtf8(titulo), 0.0623, Qt::AlignRight});
    // an employee whose month waits for its run is out of date: its line
    // shows no amount, and no column has a total
    const QString SEM_VALOR = QStringLiteral("—");
    QStringList desatualizados;
    double totais[std::size(VALORES)] = {};
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList l{t.AsString(QStringLiteral("MATRICULA")), t.AsString(QStringLiteral("NOME"))};
        const QString reprocessar = t.AsString(QStringLiteral("REPROCESSAR")).trimmed();
        if (!reprocessar.isEmpty())
            desatualizados << QStringLiteral("%1 (matrícula %2): processe novamente %3")
                                  .arg(t.AsString(QStringLiteral("NOME")).trimmed(),
                                       t.AsString(QStringLiteral("MATRICULA")), reprocessar);
        for (size_t i = 0; i < std::size(VALORES); ++i) {
            const double x = t.AsFloat(QLatin1String(VALORES[i]));
            totais[i] += ValorImpresso(x);
            l << (reprocessar.isEmpty() ? Valor(x) : SEM_VALOR);
        }
        tab.Linhas.push_back(l);
    }
    // each column's total is the sum of the amounts printed above it
    QStringList soma{QString(), QStringLiteral("TOTAL")};
    for (double x : totais)
        soma << (desatualizados.isEmpty() ? Valor(x) : SEM_VALOR);
    tab.Linhas.push_back(soma);
    tab.Fonte = TFonte{6.5};
    tab.FonteCabecalho = TFonte{6, true};
    tab.Preenchimento = 0.8;
    tab.PreenchimentoH = 0.6;
    c.Tabela(tab);
    if (!desatualizados.isEmpty()) {
        c.Espaco(2);
        c.Paragrafo(
            QStringLiteral("Mês desatualizado: um registro usado no processamento foi incluído, alterado "
                           "ou excluído, ou férias foram processadas, depois dele; até que seja "
                           "processado novamente, a linha do empregado e os totais ficam sem valores. ") +
                desatualizados.join(QStringLiteral("; ")) + QLatin1Char('.'),
            TFonte{8, true});
    }
    const QString notaDecimo = m.Param(QStringLiteral("pNotaDecimo")).trimmed();
    if (!notaDecimo.isEmpty()) {
        c.Espaco(2);
        c.Paragrafo(notaDecimo, TFonte{8, true});
    }
    c.Espaco(2);
    c.Paragrafo(QStringLiteral("Total = INSS do empregado e do empregador + GILRAT + FGTS + indenização "
                               "compensatória + IRRF. A recolher = Total - salário-família; o salário-família que "
                               "excede o INSS do período fica a compensar."),
                F_NOTA);

    // each employee's rubrics of the month, in the order of the summary: the
    // lines of the month's payslips with the eSocial rubric and its
    // incidences, to be entered as they are
    TMemTable &r = m.cdsESResumoRubricas;
    if (r.Active() && !r.IsEmpty()) {
        c.Espaco(4);
        Secao(c, QStringLiteral("RUBRICAS DO MÊS POR EMPREGADO (CÓDIGOS E INCIDÊNCIAS DO eSOCIAL)"));
        c.Espaco(1.5);
        for (t.First(); !t.Eof(); t.Next()) {
            const int matricula = t.AsInteger(QStringLiteral("MATRICULA"));
            TTabela rub;
            rub.Colunas = {{QStringLiteral("Rubrica"), 0.52, Qt::AlignLeft},
                           {QStringLiteral("Código eSocial"), 0.12, Qt::AlignHCenter},
                           {QStringLiteral("INSS"), 0.06, Qt::AlignHCenter},
                           {QStringLiteral("IRRF"), 0.06, Qt::AlignHCenter},
                           {QStringLiteral("FGTS"), 0.06, Qt::AlignHCenter},
                           {QStringLiteral("Provento"), 0.09, Qt::AlignRight},
                           {QStringLiteral("Desconto"), 0.09, Qt::AlignRight}};
            for (r.First(); !r.Eof(); r.Next()) {
                if (r.AsInteger(QStringLiteral("MATRICULA")) != matricula)
                    continue;
                const double credito = r.AsFloat(QStringLiteral("CREDITO")),
                             debito = r.AsFloat(QStringLiteral("DEBITO"));
                const QString codigo = r.AsString(QStringLiteral("CODIGO")).trimmed();
                rub.Linhas.push_back({r.AsString(QStringLiteral("DESCRICAO")).trimmed(),
                                      codigo.isEmpty() ? QStringLiteral("—") : codigo,
                                      r.AsString(QStringLiteral("INSS")), r.AsString(QStringLiteral("IRRF")),
                                      r.AsString(QStringLiteral("FGTS")), credito != 0 ? Valor(credito) : QString(),
                                      debito != 0 ? Valor(debito) : QString()});
            }
            if (rub.Linhas.empty())
                continue;
            // the employee's name stays with the first lines of its table
            c.Garante(5 + 4 * 3.5);
            c.Paragrafo(QStringLiteral("%1 - %2").arg(t.AsString(QStringLiteral("MATRICULA")),
                                                      t.AsString(QStringLiteral("NOME")).trimmed()),
                        TFonte{8, true});
            c.Espaco(0.8);
            rub.Fonte = TFonte{7};
            rub.FonteCabecalho = TFonte{6.5, true};
            rub.Preenchimento = 0.6;
            rub.PreenchimentoH = 0.8;
            c.Tabela(rub);
            c.Espaco(2.5);
        }
        c.Paragrafo(QStringLiteral("Incidências: \"S\" a rubrica entra na base do INSS, do IRRF ou do FGTS; \"N\" não "
                                   "entra; \"-\" a linha não tem incidência (descontos, reposições). \"—\" no "
                                   "código: a linha não tem rubrica do eSocial própria (movimentos e descontos "
                                   "lançados no programa)."),
                    F_NOTA);
    }
    c.Finaliza();
}

} // namespace

void RegistraLayoutsESocial(TfdmRave &modulo)
{
    modulo.RegistraRelatorio(QStringLiteral("eSocial_DAE"), LayoutDAE);
    modulo.RegistraRelatorio(QStringLiteral("eSocial_DAE_GuiaRescisoria"), LayoutGuiaRescisoria);
    modulo.RegistraRelatorio(QStringLiteral("eSocial_Verbas_Rescisorias"), LayoutVerbas);
    modulo.RegistraRelatorio(QStringLiteral("ESResumoFolha"), LayoutResumoFolha);
}
