// The eSocial documents of the report module: the mirrors of the single
// collection document (DAE) of a salary month, of a 13th-salary instalment
// and of a termination, the mirror of the termination FGTS guide, the
// mirror of the severance items, and the eSocial payroll summary of an
// employer's month. Each method reads the stored rows (the SIMPLES
// collection items, the termination and notice records, the payments),
// fills its in-memory dataset with one record (one per employee for the
// summary), hands the report to the output routing and empties the dataset.
// The layouts are in kvLayoutESocial.cpp.
#include "reports/udmRave.h"
#include "reports/kvRelatorioDados.h"
#include "reports/kvResumoESocial.h"

#include "data/kvConsulta.h"
#include "data/kvContextoExecucao.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasPrazos.h"
#include "data/kvConfereValores.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasRescisao.h"

#include <QMap>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

using kvregras::InteiroRef;

namespace {

const QString MOEDA = QStringLiteral("#,##0.00");

// ---- datasets ------------------------------------------------------------------------------

// The identification both collection mirrors open with.
void CamposIdentificacao(TMemTable &t)
{
    using T = TTipoColuna;
    t.AdicionaCampo(QStringLiteral("matricula"), T::Short);
    t.AdicionaCampo(QStringLiteral("ano"), T::Short);
    t.AdicionaCampo(QStringLiteral("mes"), T::Short);
    t.AdicionaCampo(QStringLiteral("origem"), T::Alpha, 10);
    t.AdicionaCampo(QStringLiteral("mes_extenso"), T::Alpha, 9);
    t.AdicionaCampo(QStringLiteral("no_empregador"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("cpf_empregador"), T::Alpha, 14);
    t.AdicionaCampo(QStringLiteral("no_empregado"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("nis_empregado"), T::Alpha, 20);
    t.AdicionaCampo(QStringLiteral("dt_admissao"), T::Date);
}

void CamposDAE(TMemTable &t)
{
    using T = TTipoColuna;
    CamposIdentificacao(t);
    for (const char *c : {"vr_inss_empregado", "vr_inss_empregador", "vr_sat", "vr_fgts", "vr_ic_fgts", "vr_irrf",
                          "vr_subtotal", "vr_salario_familia", "vr_total"})
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
    for (const char *c : {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
        t.AdicionaCampo(QLatin1String(c), T::Alpha, 30);
    for (const char *c : {"vr_base_inss", "vr_base_sat", "vr_base_fgts", "vr_base_irrf", "vr_base_inss_decimo",
                          "vr_base_sat_decimo", "vr_base_fgts_decimo", "vr_base_irrf_decimo"})
        t.AdicionaCampo(QLatin1String(c), T::Money);
}

void CamposResumoFolha(TMemTable &t)
{
    using T = TTipoColuna;
    t.AdicionaCampo(QStringLiteral("MATRICULA"), T::Long);
    t.AdicionaCampo(QStringLiteral("NOME"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("CPF"), T::Alpha, 14);
    // the run the employee's month waits for ("" none): out of date
    t.AdicionaCampo(QStringLiteral("REPROCESSAR"), T::Alpha, 60);
    for (const char *c : {"REMUNERACAO_MENSAL", "REMUNERACAO_DECIMO", "PRIMEIRA_PARCELA", "INSS_EMPREGADO",
                          "INSS_EMPREGADOR", "SAT", "FGTS", "INDENIZACAO_FGTS", "IRRF", "VR_TOTAL",
                          "SALARIO_FAMILIA", "VR_A_RECOLHER", "VR_A_COMPENSAR"})
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
}

void CamposResumoRubricas(TMemTable &t)
{
    using T = TTipoColuna;
    t.AdicionaCampo(QStringLiteral("MATRICULA"), T::Long);
    t.AdicionaCampo(QStringLiteral("DESCRICAO"), T::Alpha, 120);
    t.AdicionaCampo(QStringLiteral("CODIGO"), T::Alpha, 20);
    for (const char *c : {"INSS", "IRRF", "FGTS"})
        t.AdicionaCampo(QLatin1String(c), T::Alpha, 1);
    for (const char *c : {"CREDITO", "DEBITO"})
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
}

void CamposGuiaRescisoria(TMemTable &t)
{
    using T = TTipoColuna;
    CamposIdentificacao(t);
    t.AdicionaCampo(QStringLiteral("dt_vencimento"), T::Alpha, 30);
    for (const char *c : {"vr_base_rescisao", "vr_base_verbas", "vr_base_decimo", "vr_fgts_rescisao",
                          "vr_fgts_verbas", "vr_fgts_decimo", "vr_fgts_comp_rescisao", "vr_fgts_comp_verbas",
                          "vr_fgts_comp_decimo", "vr_recolher"})
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
}

// The severance items in the dataset's order.
const char *const VERBAS[] = {
    "eSocial3000", "eSocial3020", "eSocial3060", "eSocial3050", "eSocial3070", "eSocial3030", "eSocial3010",
    "eSocial3065", "eSocial1720", "eSocial3100", "eSocial1100", "eSocial1101", "eSocial1120", "eSocial1210",
    "eSocial1130", "eSocial1211", "eSocial3040", "QuebraEstabilidade", "eSocial1350", "ProventosSemFGTS", "eSocial1910",
    "eSocial1920", "eSocial5183", "eSocial1930", "eSocial1940", "eSocial1840", "eSocial5060", "eSocial5098",
    "eSocial5000", "eSocial5010", "eSocial5040", "eSocial5090", "eSocial5110", "eSocial5180", "eSocial5181",
    "eSocial5190", "eSocial5192", "eSocial5191", "eSocialXXXX", "FeriasAntecipadas", "eSocial5030"};

void CamposVerbas(TMemTable &t)
{
    using T = TTipoColuna;
    t.AdicionaCampo(QStringLiteral("matricula"), T::Short);
    t.AdicionaCampo(QStringLiteral("tipo"), T::Alpha, 17);
    t.AdicionaCampo(QStringLiteral("motivo"), T::Alpha, 80);
    t.AdicionaCampo(QStringLiteral("no_empregador"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("cpf_empregador"), T::Alpha, 14);
    t.AdicionaCampo(QStringLiteral("no_empregado"), T::Alpha, 60);
    t.AdicionaCampo(QStringLiteral("nis_empregado"), T::Alpha, 20);
    for (const char *c : {"dt_admissao", "dt_rescisao", "dt_pagamento", "dt_projetada"})
        t.AdicionaCampo(QLatin1String(c), T::Date);
    for (const char *c : VERBAS)
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
    // the days of the vacation paid in advance taken back
    t.AdicionaCampo(QStringLiteral("QtFeriasAntecipadas"), T::Number);
    for (const char *c : {"TotVerbas", "TotDescontos", "VlrLiquido", "BaseFGTS", "FGTSVerbas", "FGTSCompensatorio",
                          "FGTSRecolher"})
        t.AdicionaCampo(QLatin1String(c), T::Money, 0, MOEDA);
}

// Creates the dataset on first use, empties it afterwards; and empties it
// again when the document is done (or failed), so nothing stays for the next.
class TDatasetDocumento
{
public:
    TDatasetDocumento(TMemTable &t, void (*campos)(TMemTable &)) : prvTabela(t)
    {
        if (t.Campos().empty())
            campos(t);
        if (t.Active())
            t.EmptyDataSet();
        else
            t.CreateDataSet();
    }
    ~TDatasetDocumento() { prvTabela.EmptyDataSet(); }
    TDatasetDocumento(const TDatasetDocumento &) = delete;
    TDatasetDocumento &operator=(const TDatasetDocumento &) = delete;

private:
    TMemTable &prvTabela;
};

void Grava(TMemTable &t, const QVariantMap &valores)
{
    t.Append();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        t.SetFieldValue(it.key(), it.value());
    t.Post();
}

// ---- stored rows --------------------------------------------------------------------------

// The employee with the employer he works for, as the documents show them.
struct TIdentificacao
{
    QString Empregado, NIS, Empregador, CPFEmpregador, MunicipioEmpregador;
    QDate Admissao;
};

TIdentificacao LeIdentificacao(TfdmKelvaran &dm, int matricula)
{
    TIdentificacao id;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select e.Nome, e.NIT, e.PIS_PASEP, e.Dt_Admissao, p.Nome, p.CPF, "
                                            "        p.Id_Municipio "
                                            "   from Empregad e left join Empregdr p on p.Codigo = e.Codigo "
                                            "  where e.Matricula = ? "),
                             {matricula});
    if (!q.next())
        return id;
    id.Empregado = TextoDeValor(q.value(0)).trimmed();
    const QString nit = TextoDeValor(q.value(1)).trimmed();
    const QString pis = TextoDeValor(q.value(2)).trimmed();
    id.NIS = !nit.isEmpty() ? FormataMascara(nit, QStringLiteral("NIT"))
                            : (!pis.isEmpty() ? FormataMascara(pis, QStringLiteral("PIS")) : QString());
    id.Admissao = DataDeValor(q.value(3));
    id.Empregador = TextoDeValor(q.value(4)).trimmed();
    id.CPFEmpregador = FormataMascara(TextoDeValor(q.value(5)), QStringLiteral("CPF"));
    id.MunicipioEmpregador = q.value(6).isNull() ? QString() : QString::number(qRound64(NumeroDeValor(q.value(6))));
    return id;
}

// One collection item of SIMPLES, or the sums of several.
struct TItemSimples
{
    bool Existe = false;
    double BaseINSS = 0, BaseSAT = 0, BaseFGTS = 0, BaseIRRF = 0;
    double INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, ICFGTS = 0, IRRF = 0, SalarioFamilia = 0;
    QDate VencimentoINSS, VencimentoSAT, VencimentoFGTS, VencimentoIRRF;
};

const QString COLUNAS_SIMPLES = QStringLiteral(
    "Vr_Base_INSS, Vr_Base_SAT, Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, "
    "Vr_FGTS, Vr_Ic_FGTS, Vr_IRRF, Vr_Salario_Familia");

void LeValores(TItemSimples &i, const TConsultaBanco &q)
{
    double *const v[] = {&i.BaseINSS, &i.BaseSAT,        &i.BaseFGTS, &i.BaseIRRF, &i.INSSEmpregado, &i.INSSEmpregador,
                         &i.SAT,      &i.FGTS,           &i.ICFGTS,   &i.IRRF,     &i.SalarioFamilia};
    for (int n = 0; n < 11; ++n)
        *v[n] = NumeroDeValor(q.value(n));
}

// The first row of one item of the employee's month (of the year, whatever
// its month, when `mes` is 0); a missing item holds zeros.
TItemSimples LeItem(TfdmKelvaran &dm, int matricula, int ano, int mes, int referencia)
{
    TItemSimples i;
    QString sql = QStringLiteral(" select ") + COLUNAS_SIMPLES +
                  QStringLiteral(", Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                                 "        Dt_Vencimento_IRRF from Simples "
                                 "  where Matricula = ? and Ano = ? and Id_Referencia = ? ");
    QVariantList parametros{matricula, ano, referencia};
    if (mes != 0) {
        sql += QStringLiteral(" and Mes = ? ");
        parametros << mes;
    }
    TConsultaBanco q = dm.Executa(sql + QStringLiteral(" order by Mes "), parametros);
    if (!q.next())
        return i;
    i.Existe = true;
    LeValores(i, q);
    i.VencimentoINSS = DataDeValor(q.value(11));
    i.VencimentoSAT = DataDeValor(q.value(12));
    i.VencimentoFGTS = DataDeValor(q.value(13));
    i.VencimentoIRRF = DataDeValor(q.value(14));
    return i;
}

// The sums of the items of the employee's month whose reference is listed
// (`referencias`: a fixed list such as "31,32,33,34").
TItemSimples SomaItens(TfdmKelvaran &dm, int matricula, int ano, int mes, const char *referencias)
{
    QStringList somas;
    for (const QString &c : COLUNAS_SIMPLES.split(QStringLiteral(", ")))
        somas << QStringLiteral("coalesce(sum(%1), 0)").arg(c);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + somas.join(QStringLiteral(", ")) +
                                 QStringLiteral(" from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                                "    and Id_Referencia in (") +
                                 QLatin1String(referencias) + QStringLiteral(") "),
                             {matricula, ano, mes});
    TItemSimples i;
    if (q.next())
        LeValores(i, q);
    return i;
}

// A due date as the mirrors print it: between blanks.
QString Vencimento(const QDate &d)
{
    return QLatin1Char(' ') + (d.isValid() ? DataTexto(d) : QString()) + QLatin1Char(' ');
}

QString Arquivo(const QString &arquivo, const QString &padrao)
{
    return arquivo.isEmpty() ? IncluiBarra(glbPastaDocumentos) + padrao : arquivo;
}

// The identification both collection mirrors open with (CamposIdentificacao).
QVariantMap Identificacao(int matricula, int ano, int mes, const QString &origem, const TIdentificacao &id)
{
    return {{QStringLiteral("matricula"), matricula},
            {QStringLiteral("ano"), ano},
            {QStringLiteral("mes"), mes},
            {QStringLiteral("origem"), origem},
            {QStringLiteral("mes_extenso"), NomeMes(mes)},
            {QStringLiteral("no_empregador"), id.Empregador},
            {QStringLiteral("cpf_empregador"), id.CPFEmpregador},
            {QStringLiteral("no_empregado"), id.Empregado},
            {QStringLiteral("nis_empregado"), id.NIS},
            {QStringLiteral("dt_admissao"), id.Admissao}};
}

// ---- the DAE record ----------------------------------------------------------------------------

struct TDAE
{
    QString Origem;
    double INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, ICFGTS = 0, IRRF = 0, SalarioFamilia = 0;
    double BaseINSS = 0, BaseSAT = 0, BaseFGTS = 0, BaseIRRF = 0;
    double BaseINSSDecimo = 0, BaseSATDecimo = 0, BaseFGTSDecimo = 0, BaseIRRFDecimo = 0;
    // each line's due date, as its stored row gives it; and the date the
    // document is to be paid by
    QDate VencimentoINSS, VencimentoSAT, VencimentoFGTS, VencimentoIRRF, Vencimento;
    // the competence ("12/2026") of the salary DAE that collects the FGTS
    // shown here: the FGTS rows then stay out of the total to pay
    QString FGTSNoDAE;
    // the run the month waits for ("o salário de janeiro/2026"; empty when
    // none): the month is out of date, and the mirror shows no amount
    QString Reprocessar;
};

void GravaDAE(TMemTable &t, int matricula, int ano, int mes, const TIdentificacao &id, const TDAE &d)
{
    // the subtotal adds the six amounts as the mirror prints them (the FGTS
    // only when this DAE collects it), and the total is that less the family
    // allowance as printed
    const bool fgtsAqui = d.FGTSNoDAE.isEmpty();
    const double subtotal = SomaImpressa(
        {d.INSSEmpregado, d.INSSEmpregador, d.SAT, fgtsAqui ? d.FGTS : 0, fgtsAqui ? d.ICFGTS : 0, d.IRRF});
    QVariantMap v = Identificacao(matricula, ano, mes, d.Origem, id);
    v.insert(
        QVariantMap{{QStringLiteral("vr_inss_empregado"), d.INSSEmpregado},
                    {QStringLiteral("vr_inss_empregador"), d.INSSEmpregador},
                    {QStringLiteral("vr_sat"), d.SAT},
                    {QStringLiteral("vr_fgts"), d.FGTS},
                    {QStringLiteral("vr_ic_fgts"), d.ICFGTS},
                    {QStringLiteral("vr_irrf"), d.IRRF},
                    {QStringLiteral("vr_subtotal"), subtotal},
                    {QStringLiteral("vr_salario_familia"), d.SalarioFamilia},
                    {QStringLiteral("vr_total"), ValorImpresso(subtotal - ValorImpresso(d.SalarioFamilia))},
                    {QStringLiteral("dt_vencimento_inss"), Vencimento(d.VencimentoINSS)},
                    {QStringLiteral("dt_vencimento_sat"), Vencimento(d.VencimentoSAT)},
                    {QStringLiteral("dt_vencimento_fgts"),
                     fgtsAqui ? Vencimento(d.VencimentoFGTS) : QStringLiteral("DAE ") + d.FGTSNoDAE},
                    {QStringLiteral("dt_vencimento_irrf"), Vencimento(d.VencimentoIRRF)},
                    {QStringLiteral("vr_base_inss"), d.BaseINSS},
                    {QStringLiteral("vr_base_sat"), d.BaseSAT},
                    {QStringLiteral("vr_base_fgts"), d.BaseFGTS},
                    {QStringLiteral("vr_base_irrf"), d.BaseIRRF},
                    {QStringLiteral("vr_base_inss_decimo"), d.BaseINSSDecimo},
                    {QStringLiteral("vr_base_sat_decimo"), d.BaseSATDecimo},
                    {QStringLiteral("vr_base_fgts_decimo"), d.BaseFGTSDecimo},
                    {QStringLiteral("vr_base_irrf_decimo"), d.BaseIRRFDecimo}});
    Grava(t, v);
}

// Records the DAE mirror of the employee's month, subtitled by its origin,
// with its note on the 13th salary's FGTS; gives the file it goes to: the
// one asked for, or one named after the month, the kind of mirror and the
// employee. `recolhidoNoDAE` names the competence ("novembro/2026") of the
// salary DAE that collects the mirror's amounts: the mirror then informs
// and asks for no payment; empty when the mirror is the DAE to pay.
// `incluidoNoDAE`: that DAE's row holds them already (else they are still
// to be included in it).
QString EspelhoDAE(TfdmRave &m, int matricula, int ano, int mes, const TIdentificacao &id, const TDAE &dae,
                   const QString &mensagemFGTS, const QString &recolhidoNoDAE, const QString &arquivo,
                   const char *tipo, bool incluidoNoDAE = true)
{
    GravaDAE(m.cdsDAE, matricula, ano, mes, id, dae);
    m.SetParam(QStringLiteral("pSubtitulo"), dae.Origem);
    m.SetParam(QStringLiteral("pMsgFGTS"), mensagemFGTS);
    m.SetParam(QStringLiteral("pRecolhidoNoDAE"), recolhidoNoDAE);
    m.SetParam(QStringLiteral("pIncluidoNoDAE"), incluidoNoDAE ? QStringLiteral("S") : QStringLiteral("N"));
    m.SetParam(QStringLiteral("pReprocessar"), dae.Reprocessar);
    m.SetParam(QStringLiteral("pVencimento"), dae.Vencimento.isValid() ? DataTexto(dae.Vencimento) : QString());
    m.SetParam(QStringLiteral("pIRRFPartes"), QString());
    return Arquivo(arquivo, NomeArquivoDados({QString::number(ano), ZerosEsquerda(mes, 2), QStringLiteral("Espelho_DAE"),
                                              QLatin1String(tipo),
                                              TituloArquivoPessoa(QString::number(matricula), id.Empregado)}));
}

// The income tax of a month withheld by more than one payment (the
// salary's and each vacation paid in the month, each on its own base), each
// base beside the tax withheld on it; empty when one payment withholds it
// all, whose base and tax the mirror's line gives.
QString PartesIRRF(TfdmKelvaran &dm, int matricula, int ano, int mes, const TRecolhimentoMes &partes,
                   const TDiferencaDecimoPaga &diferencas)
{
    QStringList texto;
    auto parte = [&](const QString &pagamento, double base, double irrf) {
        texto << QStringLiteral("%1: base R$ %2, IRRF R$ %3")
                     .arg(pagamento, FormataN(base, 0, 2), FormataN(irrf, 0, 2));
    };
    // December's payslip withholds the 13th salary's tax on its differences
    // apart from the month's, on the 13th salary's base
    const bool decimo = partes.ComSalario && (diferencas.BaseIRRF > 0 || diferencas.IRRF > 0);
    if (partes.ComSalario)
        parte(QStringLiteral("salário de %1/%2").arg(NomeMes(mes).toLower()).arg(ano),
              Arredonda(partes.Salario.BaseIRRF - (decimo ? diferencas.BaseIRRF : 0), 2),
              Arredonda(partes.Salario.IRRF - (decimo ? diferencas.IRRF : 0), 2));
    if (decimo)
        parte(QStringLiteral("diferença do décimo terceiro salário de %1").arg(ano), diferencas.BaseIRRF,
              diferencas.IRRF);
    QVariantList valores{matricula};
    valores << ValoresFeriasPagasNoMes(ano, mes);
    TConsultaBanco q =
        dm.Executa(QStringLiteral("select Dt_Pagamento, Dt_Ini_Ferias, coalesce(Base_IRRF, 0), "
                                  "coalesce(Imposto_Renda, 0) from Ferias where Matricula = ? and") +
                       CondicaoFeriasPagasNoMes() + QStringLiteral(" order by Dt_Pagamento, Dt_Ini_Ferias"),
                   valores);
    while (q.next()) {
        const QDate pagamento = DataDeValor(q.value(0));
        parte(pagamento.isValid() ? QStringLiteral("férias pagas em ") + DataTexto(pagamento)
                                  : QStringLiteral("férias de ") + DataTexto(DataDeValor(q.value(1))),
              NumeroDeValor(q.value(2)), NumeroDeValor(q.value(3)));
    }
    if (texto.size() < 2)
        return QString();
    return QStringLiteral("O IRRF do mês soma o retido em cada pagamento, cada um sobre a sua base: ") +
           texto.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// The close of the month's DAE mirrors: the household employer pays one DAE
// a month for all its employees, so each mirror ends with the employer's
// total, as the eSocial payroll summary adds it (TotalEmpregadorESocial),
// and with what keeps that total from being final. `atualizado`: the
// employee's own row holds what was stored since (else the total is not
// given, as the mirror's own is not to be paid).
void TotalDoEmpregador(TfdmRave &m, TfdmKelvaran &dm, int matricula, int ano, int mes, bool atualizado)
{
    if (!kvregras::DAECobreCompetencia({ano, mes}))
        return;
    // the total a run computed once for the employer, or the employer's now
    TTotalEmpregadorESocial t;
    if (const TTotalEmpregadorESocial *daExecucao = TTotaisDaExecucao::DaExecucao(dm, matricula, ano, mes)) {
        t = *daExecucao;
    } else {
        const QString codigo =
            dm.ComandoSelect(QStringLiteral(" select Codigo from Empregad where Matricula = ? "), {matricula})
                .trimmed();
        if (codigo.isEmpty())
            return;
        t = TotalEmpregadorESocial(dm, codigo.toInt(), ano, mes);
    }
    const QString competencia = NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano);
    auto nomes = [](const QStringList &l) { return l.join(QStringLiteral(", ")); };
    m.SetParam(QStringLiteral("pTotalEmpregadorTitulo"),
               QStringLiteral("Total do empregador em %1 (todos os empregados)").arg(competencia));
    QStringList nota;
    if (!atualizado || !t.Desatualizados.isEmpty()) {
        m.SetParam(QStringLiteral("pTotalEmpregador"), QStringLiteral("desatualizado"));
        if (!atualizado)
            nota << QStringLiteral("O recolhimento deste empregado não confere com os pagamentos gravados (veja acima).");
        if (!t.Desatualizados.isEmpty())
            nota << QStringLiteral("Mês desatualizado por uma inclusão, alteração ou exclusão; processe novamente %1.")
                        .arg(t.Desatualizados.join(QStringLiteral("; ")));
    } else {
        m.SetParam(QStringLiteral("pTotalEmpregador"), QStringLiteral("R$ ") + FormataN(t.ARecolher, 0, 2));
    }
    nota << QStringLiteral("O eSocial emite um só DAE do mês para todos os empregados do empregador. Este total é a "
                           "soma da coluna \"A Recolher\" do relatório eSocial › Resumo da Folha.");
    if (t.Decimo > 0)
        nota << QStringLiteral("Inclui R$ %1 do Décimo Terceiro (INSS, GILRAT e IRRF), cobrados no DAE do Décimo.")
                    .arg(FormataN(t.Decimo, 0, 2));
    if (!t.SemSalario.isEmpty())
        nota << QStringLiteral("Ainda sem o salário de %1 processado: %2. O total muda quando for processado.")
                    .arg(competencia, nomes(t.SemSalario));
    m.SetParam(QStringLiteral("pTotalEmpregadorNota"), nota.join(QLatin1Char(' ')));
}

// The stored termination of the employee; `Existe` false without one.
class TRescisao
{
public:
    TRescisao(TfdmKelvaran &dm, int matricula)
        : prvQuery(dm.Executa(QStringLiteral(" select * from Rescisao where Matricula = ? "), {matricula}))
    {
        Existe = prvQuery.next();
        if (!Existe)
            return;
        Data = DataDeValor(Valor("Dt_Rescisao"));
        TipoAviso = DataDeValor(Valor("Dt_Aviso")).isValid() ? QStringLiteral("Trabalhado")
                                                              : QStringLiteral("Indenizado");
        const QString motivo = TextoDeValor(Valor("Motivo"));
        Iniciativa = IniciativaRescisao(motivo, Numero("Deb_Indeniz"));
        Motivo = MotivoESocial(motivo, Iniciativa);
    }
    // A column of the row; a column the table lacks is null.
    QVariant Valor(const char *coluna) const
    {
        const int i = prvQuery.record().indexOf(QLatin1String(coluna));
        return i < 0 ? QVariant() : prvQuery.value(i);
    }
    double Numero(const char *coluna) const { return NumeroDeValor(Valor(coluna)); }
    // The sum of the columns (a null one counts 0).
    double Soma(std::initializer_list<const char *> colunas) const
    {
        double s = 0;
        for (const char *c : colunas)
            s += Numero(c);
        return Arredonda(s, 2);
    }

    bool Existe = false;
    QDate Data;
    QString TipoAviso, Iniciativa, Motivo;

private:
    TConsultaBanco prvQuery;
};

// Whether the employee's termination falls in the month.
bool MesDaRescisao(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const QDate inicio(ano, mes, 1);
    return dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Rescisao where Matricula = ? "
                                              "    and Dt_Rescisao >= ? and Dt_Rescisao <= ? "),
                               {matricula, inicio, UltimoDiaMes(inicio)}) > 0;
}

QDate DataRescisao(const QString &texto)
{
    const QDate d = LeData(texto);
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("Data de rescisão inválida: ") + texto.trimmed());
    return d;
}

// The note of the termination's DAE mirror on the month's own amounts it
// collects (the vacation's income tax, the 13th salary's FGTS), so the
// reader finds them beside the termination's; when the month's row does not
// hold them as stored (a run of an earlier version), the run that brings it
// up to date.
QString MensagemDAERescisao(const TRecolhimentoMes &mes, bool atualizado, bool fgtsRescisaoAqui)
{
    if (!atualizado)
        return QStringLiteral(
            "Atenção: o recolhimento deste mês não confere com os pagamentos gravados (IRRF de "
            "férias, FGTS do Décimo ou o salário que a rescisão elimina). Processe novamente a "
            "rescisão antes de pagar.");
    QStringList partes;
    if (mes.IRRFFerias > 0)
        partes << QStringLiteral("o IRRF das férias pagas no mês (R$ %1)")
                      .arg(FormataN(mes.IRRFFerias, 0, 2));
    const double fgtsDecimo = Arredonda(mes.FGTSDecimo + mes.IcFGTSDecimo, 2);
    if (fgtsDecimo > 0)
        partes << QStringLiteral("o FGTS sobre o Décimo pago no mês (R$ %1)").arg(FormataN(fgtsDecimo, 0, 2));
    if (partes.isEmpty())
        return QString();
    QString texto = QStringLiteral("Obs.: este DAE recolhe também ") + partes.join(QStringLiteral(" e ")) +
                    QLatin1Char('.');
    if (!fgtsRescisaoAqui && fgtsDecimo > 0)
        texto += QStringLiteral(" O FGTS da rescisão é recolhido na guia rescisória.");
    return texto;
}

// The eSocial severance items start on this day; earlier terminations have no mirror.
const QDate INICIO_VERBAS(2016, 3, 8);

} // namespace

// ---- salary and 13th-salary mirrors ------------------------------------------------------------

QString TfdmRave::eSocial_DAE_Salario(const QString &AMatricula, const QString &AAno, const QString &AMes,
                                      const QString &AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                      bool AImprimir, int ACopias)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate inicio = kvregras::PrimeiroDiaRef(AAno, AMes);
    const int ano = inicio.year(), mes = inicio.month();
    TDatasetDocumento ds(cdsDAE, CamposDAE);
    SelecionaRelatorio(QStringLiteral("eSocial_DAE"));
    TfdmKelvaran &dm = *DataModule();
    ConfereValoresDocumento(dm, matricula);
    const TIdentificacao id = LeIdentificacao(dm, matricula);

    // the month's row collects the salary with the income tax withheld on
    // the vacations paid in the month and the FGTS of the 13th salary paid
    // in it (in December, of the second instalment, whose income tax goes
    // with the 13th salary's own DAE); the 13th salary's FGTS base is shown
    // apart (the month's row read once for all of it)
    const std::optional<TLinhaMes> linha = LinhaMes(dm, matricula, ano, mes);
    const TLinhaMes s = linha.value_or(TLinhaMes());
    const TRecolhimentoMes partes = ComposicaoRecolhimentoMes(dm, matricula, ano, mes, linha);
    const bool atualizado = RecolhimentoMesAtualizado(partes, linha);
    TDAE dae;
    dae.Origem = QStringLiteral("Salários");
    dae.INSSEmpregado = s.INSSEmpregado;
    dae.INSSEmpregador = s.INSSEmpregador;
    dae.SAT = s.SAT;
    dae.FGTS = s.FGTS;
    dae.ICFGTS = s.IcFGTS;
    dae.IRRF = s.IRRF;
    // the family allowance is deducted up to the month's INSS
    dae.SalarioFamilia = std::min(s.SalarioFamilia, Arredonda(s.INSSEmpregado + s.INSSEmpregador, 2));
    dae.BaseINSS = s.BaseINSS;
    dae.BaseSAT = s.BaseSAT;
    dae.BaseFGTSDecimo = atualizado ? partes.BaseFGTSDecimo : 0;
    dae.BaseFGTS = Arredonda(s.BaseFGTS - dae.BaseFGTSDecimo, 2);
    dae.BaseIRRF = s.BaseIRRF;
    // December's payslip pays the 13th salary's differences: 13th salary,
    // their bases in the 13th salary's column (the amounts are collected by
    // this DAE with the month's)
    TDiferencaDecimoPaga diferencas;
    if (mes == 12 && partes.ComSalario)
        diferencas = DiferencaDecimoPaga(dm, matricula, ano);
    auto passaAoDecimo = [](double &mensal, double &decimo, double valor) {
        valor = std::min(valor, std::max(0.0, mensal));
        mensal = Arredonda(mensal - valor, 2);
        decimo = Arredonda(decimo + valor, 2);
    };
    passaAoDecimo(dae.BaseINSS, dae.BaseINSSDecimo, diferencas.BaseINSS);
    passaAoDecimo(dae.BaseSAT, dae.BaseSATDecimo, diferencas.SAT > 0 ? diferencas.BaseINSS : 0.0);
    passaAoDecimo(dae.BaseIRRF, dae.BaseIRRFDecimo, diferencas.BaseIRRF);
    if (partes.Salario.BaseFGTS > 0)
        passaAoDecimo(dae.BaseFGTS, dae.BaseFGTSDecimo, diferencas.Valor);
    // one DAE, one due date: the month's
    dae.Vencimento = dae.VencimentoINSS = dae.VencimentoSAT = dae.VencimentoFGTS = dae.VencimentoIRRF =
        s.Vencimento[0];
    // a month whose salary used a record deleted since waits for its run
    dae.Reprocessar = TextoReprocessar(s.Reprocessar, ano, mes);
    // a row that does not hold what was stored since (a vacation or 13th
    // salary processed by an earlier version) is told, with the run that
    // brings it up to date
    const QString competencia = NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano);
    const QString mensagem =
        atualizado ? QString()
                   : QStringLiteral("Atenção: este DAE não inclui o IRRF de férias ou o FGTS do Décimo processados "
                                    "depois do salário. Processe novamente o salário de %1 antes de pagar.")
                         .arg(competencia);
    const QString arquivo = EspelhoDAE(*this, matricula, ano, mes, id, dae, mensagem, QString(), AArquivo, "Salario");
    if (dae.Reprocessar.isEmpty())
        SetParam(QStringLiteral("pIRRFPartes"), PartesIRRF(dm, matricula, ano, mes, partes, diferencas));
    TotalDoEmpregador(*this, dm, matricula, ano, mes, atualizado);
    return PrintPreview(AGerarPDF, AGerarHTML, AVisualizar, AImprimir, QStringLiteral("Espelho DAE - Salários"), arquivo,
                        ACopias);
}

QString TfdmRave::eSocial_DAE_Decimo(const QString &AMatricula, const QString &AIdParcela, const QString &AAno,
                                     const QString &AMes, const QString &AArquivo, bool AGerarPDF, bool AGerarHTML,
                                     bool AVisualizar, bool AImprimir, int ACopias)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate inicio = kvregras::PrimeiroDiaRef(AAno, AMes);
    const int ano = inicio.year(), mes = inicio.month();
    const bool primeira = AIdParcela.trimmed() == QLatin1String("1");
    TDatasetDocumento ds(cdsDAE, CamposDAE);
    SelecionaRelatorio(QStringLiteral("eSocial_DAE"));
    TfdmKelvaran &dm = *DataModule();
    ConfereValoresDocumento(dm, matricula);
    const TIdentificacao id = LeIdentificacao(dm, matricula);

    const TItemSimples d = LeItem(dm, matricula, ano, mes, primeira ? 21 : 22);
    // the instalment's FGTS goes with the salary DAE of a month (the first
    // instalment's with its own month's, the second's with December's), whose
    // row holds it: this mirror shows it and asks for it no more. Where that
    // row does not hold it (stored by an earlier version), the mirror says
    // which run brings it up to date, and never that it is included.
    const int mesDAE = primeira ? mes : 12;
    const bool noDAE = kvregras::DAECobreCompetencia({ano, mesDAE});
    const bool incluido = noDAE && RecolhimentoMesAtualizado(dm, matricula, ano, mesDAE);
    const QString competenciaDAE = NomeMes(mesDAE).toLower() + QLatin1Char('/') + QString::number(ano);
    // in a termination month that DAE is the termination's, the salary gone
    const bool daeRescisao = MesDaRescisao(dm, matricula, ano, mesDAE);
    const QString origemDAE = daeRescisao ? QStringLiteral("Rescisão") : QStringLiteral("Salários");
    const QString pendente =
        daeRescisao ? QStringLiteral(" Esse DAE ainda não o inclui: processe novamente a rescisão.")
                    : QStringLiteral(" Esse DAE ainda não o inclui: processe novamente o salário de %1.")
                          .arg(competenciaDAE);
    QString recolhidoNoDAE;
    if (primeira && noDAE)
        recolhidoNoDAE = competenciaDAE;
    const bool fgtsEmDezembro = !primeira && noDAE;
    QString mensagem;
    if (primeira && noDAE)
        mensagem = incluido ? QStringLiteral("Obs.: FGTS sobre a 1ª parcela do Décimo já recolhido no DAE da "
                                             "competência %1 (%2). Este espelho é apenas informativo: não "
                                             "pague este valor em separado.")
                                  .arg(competenciaDAE, origemDAE)
                            : QStringLiteral(
                                  "Obs.: FGTS sobre a 1ª parcela do Décimo recolhido no DAE da competência "
                                  "%1 (%2), não em separado.")
                                      .arg(competenciaDAE, origemDAE) +
                                  pendente;
    else if (fgtsEmDezembro)
        mensagem = QStringLiteral("Obs.: FGTS sobre a 2ª parcela do Décimo recolhido no DAE da competência "
                                  "dezembro/%1 (%2), fora do total deste documento.")
                       .arg(QString::number(ano), origemDAE) +
                   (incluido ? QString() : pendente);
    else if (!primeira && mes < 12 &&
             dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Simples "
                                                "  where Matricula = ? and Ano = ? and Id_Referencia = 22 "),
                                 {matricula, ano}) > 0)
        mensagem = QStringLiteral("Obs.: FGTS sobre Décimo será recolhido em dezembro.");
    else if (d.Existe)
        mensagem = QStringLiteral("Obs.: FGTS sobre Décimo será recolhido neste mês.");

    // every amount, base and due date as the instalment's row holds them:
    // the INSS, GILRAT and income tax of the second instalment fall due with
    // the 13th salary's DAE, its FGTS with the salary DAE of its month
    TDAE dae;
    dae.Origem = QStringLiteral("Décimo");
    dae.INSSEmpregado = d.INSSEmpregado;
    dae.INSSEmpregador = d.INSSEmpregador;
    dae.SAT = d.SAT;
    dae.FGTS = d.FGTS;
    dae.ICFGTS = d.ICFGTS;
    dae.IRRF = d.IRRF;
    dae.SalarioFamilia = d.SalarioFamilia;
    dae.BaseINSSDecimo = d.BaseINSS;
    dae.BaseSATDecimo = d.BaseSAT;
    dae.BaseFGTSDecimo = d.BaseFGTS;
    dae.BaseIRRFDecimo = d.BaseIRRF;
    dae.VencimentoINSS = d.VencimentoINSS;
    dae.VencimentoSAT = d.VencimentoSAT;
    dae.VencimentoFGTS = d.VencimentoFGTS;
    dae.VencimentoIRRF = d.VencimentoIRRF;
    // the first instalment collects its FGTS alone; the second, the rest
    dae.Vencimento = primeira ? d.VencimentoFGTS : d.VencimentoINSS;
    if (fgtsEmDezembro)
        dae.FGTSNoDAE = QStringLiteral("12/") + QString::number(ano);
    const QString arquivo =
        EspelhoDAE(*this, matricula, ano, mes, id, dae, mensagem, recolhidoNoDAE, AArquivo, "Decimo", incluido);
    return PrintPreview(AGerarPDF, AGerarHTML, AVisualizar, AImprimir, QStringLiteral("Espelho DAE - Décimo Terceiro"),
                        arquivo, ACopias);
}

// ---- payroll summary ---------------------------------------------------------------------------

namespace {

// The amounts of an employee's month as the summary gives them (steps c to
// g), from its stored items: the month's DAE row, the termination's items
// when it ends in the month (their FGTS only when the month's DAE collects
// it) and the 13th salary's instalments, whose FGTS is in the month's row
// already. The family allowance beyond the INSS is left to compensate.
TLinhaResumoESocial ValoresResumo(const TItemSimples &s, const std::optional<TItemSimples> &rescisao,
                                  bool fgtsRescisaoNoMes, const TItemSimples &d)
{
    double inssEmp = s.INSSEmpregado, inssPat = s.INSSEmpregador, sat = s.SAT, fgts = s.FGTS, icFgts = s.ICFGTS,
           irrf = s.IRRF, salarioFamilia = s.SalarioFamilia;
    if (rescisao) {
        inssEmp += rescisao->INSSEmpregado;
        inssPat += rescisao->INSSEmpregador;
        sat += rescisao->SAT;
        irrf += rescisao->IRRF;
        salarioFamilia += rescisao->SalarioFamilia;
        if (fgtsRescisaoNoMes) {
            fgts += rescisao->FGTS;
            icFgts += rescisao->ICFGTS;
        }
    }
    inssEmp += d.INSSEmpregado;
    inssPat += d.INSSEmpregador;
    sat += d.SAT;
    irrf += d.IRRF;
    salarioFamilia += d.SalarioFamilia;

    // the amounts as the summary prints them: the row's total is their sum
    for (double *v : {&inssEmp, &inssPat, &sat, &fgts, &icFgts, &irrf, &salarioFamilia})
        *v = Arredonda(*v, 2);
    TLinhaResumoESocial l;
    const double inss = SomaImpressa({inssEmp, inssPat});
    if (inss < salarioFamilia) {
        l.ACompensar = Arredonda(salarioFamilia - inss, 2);
        salarioFamilia = inss;
    }
    l.INSSEmpregado = inssEmp;
    l.INSSEmpregador = inssPat;
    l.SAT = sat;
    l.FGTS = fgts;
    l.IndenizacaoFGTS = icFgts;
    l.IRRF = irrf;
    l.Total = SomaImpressa({inssEmp, inssPat, sat, fgts, icFgts, irrf});
    l.SalarioFamilia = Arredonda(salarioFamilia, 2);
    l.ARecolher = ValorImpresso(l.Total - l.SalarioFamilia);
    // the 13th salary's own DAE: the INSS, GILRAT and income tax of its
    // instalments
    l.Decimo = SomaImpressa({Arredonda(d.INSSEmpregado, 2), Arredonda(d.INSSEmpregador, 2), Arredonda(d.SAT, 2),
                             Arredonda(d.IRRF, 2)});
    return l;
}

} // namespace

namespace {
TRubricasMesESocial &rubricasMes()
{
    static TRubricasMesESocial r;
    return r;
}
} // namespace

void DefineRubricasMesESocial(TRubricasMesESocial rubricas)
{
    rubricasMes() = std::move(rubricas);
}

const TRubricasMesESocial &RubricasMesESocial()
{
    return rubricasMes();
}

QList<TLinhaResumoESocial> LinhasResumoFolhaESocial(TfdmKelvaran &dm, int codigoEmpregador, int ano, int mes,
                                                    int apenasMatricula, int *empregadosLidos)
{
    // a value the sums below would pass over is named first
    ConfereValoresEmpregador(dm, codigoEmpregador, apenasMatricula);
    const QDate primeiro(ano, mes, 1);
    const QDate ultimo = UltimoDiaMes(primeiro);
    const QString anoTexto = QString::number(ano), mesTexto = QString::number(mes);
    QString sql = QStringLiteral(" select Matricula, Nome from Empregad where Matricula is not null and Codigo = ? ");
    QVariantList parametros{codigoEmpregador};
    if (apenasMatricula != 0) {
        sql += QStringLiteral(" and Matricula = ? ");
        parametros << apenasMatricula;
    }
    QList<QPair<int, QString>> empregados;
    {
        TConsultaBanco q = dm.Executa(sql + QStringLiteral(" order by Nome") + dm.Colacao(), parametros);
        while (q.next())
            empregados.append({int(qRound64(NumeroDeValor(q.value(0)))), TextoDeValor(q.value(1)).trimmed()});
    }
    if (empregadosLidos)
        *empregadosLidos = int(empregados.size());
    QList<TLinhaResumoESocial> linhas;
    for (const auto &[matricula, nome] : empregados) {
        const QString mat = QString::number(matricula);
        double mensal = 0, decimo = 0, primeiraParcela = 0;
        double maternidade = 0, inssFeriasEmp = 0, inssFeriasPat = 0;

        // a. the termination motive, older wordings by the initiative
        QString codigoMotivo;
        {
            TConsultaBanco r = dm.Executa(
                QStringLiteral(
                    " select Motivo, Deb_Indeniz from Rescisao where Matricula = ? "),
                {matricula});
            if (r.next()) {
                const QString motivo = TextoDeValor(r.value(0));
                codigoMotivo =
                    CodigoMotivo(MotivoESocial(motivo, IniciativaRescisao(motivo, NumeroDeValor(r.value(1)))));
            }
        }

        // b. the salary month
        std::optional<bool> salarioComFerias; // the month's salary, processed with its vacation
        double remuneracaoSalario = 0;        // its pay, as its FGTS base holds it
        {
            TConsultaBanco q = dm.Executa(
                QStringLiteral(
                    " select Inclui_Ferias, Base_FGTS from Pagm_Sal where Matricula = ? and Ano = ? "
                    "and Mes = ? "),
                {matricula, ano, mes});
            if (q.next()) {
                salarioComFerias = TextoDeValor(q.value(0)).trimmed() == QLatin1String("1");
                remuneracaoSalario = NumeroDeValor(q.value(1));
            }
        }
        // the month's DAE row: the salary with the month's vacation income
        // tax and the FGTS of the 13th salary the month collects (it may
        // hold those alone, the salary not processed)
        const TItemSimples s = SomaItens(dm, matricula, ano, mes, "10");
        if (salarioComFerias) {
            double ferias = 0;
            if (PegaCampo(VerificaFerias(dm, mat, primeiro, ultimo), 1, QLatin1Char(';')).toInt() > 0) {
                inssFeriasEmp = RecuperaINSSFerias(dm, mat, anoTexto, mesTexto, QStringLiteral("Empregado"));
                inssFeriasPat = RecuperaINSSFerias(dm, mat, anoTexto, mesTexto, QStringLiteral("Empregador"));
                // the salary processed with the month's vacation already has
                // its pay in the INSS base of reference 10
                const bool baseComFerias = *salarioComFerias && s.BaseINSS != 0;
                if (!baseComFerias)
                    ferias = RecuperaBaseCalculoFerias(dm, mat, anoTexto, mesTexto);
            }
            // the leave's days as the salary run counts them
            const TMesSalario mesSalario(primeiro,
                                         MesSalarioTrintaDias(primeiro, glbObservarESocial == QLatin1String("1")));
            int diasLicenca = 0;
            for (const TTrechoDias &t : TrechosLicencaMaternidade(dm, mat, primeiro, ultimo))
                diasLicenca += mesSalario.Dias(t);
            if (diasLicenca > 0)
                maternidade = Arredonda(RecuperaSalario(dm, mat, DataTexto(ultimo)) / mesSalario.Divisor() *
                                            diasLicenca,
                                        2);
            mensal = ferias;
        }
        // the month's remuneration is the pay, not its contribution base cut
        // at the INSS ceiling: the salary's FGTS base (its vacation days and
        // the maternity pay in it); a month without one (before the FGTS of
        // household employees) by its INSS base
        if (remuneracaoSalario > 0)
            mensal = remuneracaoSalario;
        else
            mensal += s.BaseINSS + maternidade;
        // December's salary pays the 13th salary's differences: 13th salary
        double diferencasDecimo = 0;
        if (mes == 12 && salarioComFerias)
            diferencasDecimo = std::min(DiferencasDecimoDezembro(dm, matricula, ano), std::max(0.0, mensal));
        mensal -= diferencasDecimo;

        // c. a termination in the month: its month's pay and notice are
        // monthly remuneration, its 13th salary (item 34) the 13th's
        std::optional<TItemSimples> rescisao;
        double decimoRescisao = 0;
        if (MesDaRescisao(dm, matricula, ano, mes)) {
            rescisao = SomaItens(dm, matricula, ano, mes, "31,32,33,34");
            const TItemSimples doMes = SomaItens(dm, matricula, ano, mes, "31,32,33");
            const TItemSimples doDecimo = SomaItens(dm, matricula, ano, mes, "34");
            mensal += doMes.BaseFGTS > 0 ? doMes.BaseFGTS : doMes.BaseINSS;
            // its 13th salary as paid: the FGTS base, the advance taken back
            // left out (the month that paid it counted it)
            decimoRescisao = doDecimo.BaseFGTS > 0 ? doDecimo.BaseFGTS : doDecimo.BaseINSS;
        }

        // d. the 13th salary
        int mesParcela1 = 0;
        bool temParcela1 = false;
        {
            TConsultaBanco p = dm.Executa(QStringLiteral(" select Vlr_Parcela_1, Mes_Parcela_1 from Pg_13Sal "
                                                    "  where Matricula = ? and Ano = ? "),
                                     {matricula, ano});
            if (p.next()) {
                primeiraParcela = NumeroDeValor(p.value(0));
                temParcela1 = !p.value(1).isNull();
                mesParcela1 = int(qRound64(NumeroDeValor(p.value(1))));
            }
        }
        // the 13th salary's remuneration, not its base cut at the INSS
        // ceiling: the FGTS base of the instalments the month collects, each
        // instalment once, as paid (the second without the first, which its
        // own month counted); a row without an FGTS base (before the FGTS
        // of household employees) by its INSS base
        const TItemSimples d = SomaItens(dm, matricula, ano, mes, "21,22");
        if (d.BaseFGTS > 0)
            decimo += d.BaseFGTS;
        else
            decimo += d.BaseINSS;
        // the first instalment is what was paid in its own month, whatever
        // was stored of the second since
        if (temParcela1 && mesParcela1 == mes)
            decimo = primeiraParcela;
        else
            primeiraParcela = 0;
        decimo += decimoRescisao + diferencasDecimo;

        TLinhaResumoESocial l = ValoresResumo(s, rescisao, FGTSRescisaoNoDAEMensal(codigoMotivo), d);
        // a month whose salary or termination used a record deleted since
        l.Reprocessar = TextoReprocessar(ReprocessarMes(dm, matricula, ano, mes), ano, mes);
        if (mensal == 0 && decimo == 0 && primeiraParcela == 0 && l.Total == 0 && l.SalarioFamilia == 0 &&
            maternidade == 0 && inssFeriasEmp == 0 && inssFeriasPat == 0 && l.Reprocessar.isEmpty())
            continue;
        l.Matricula = matricula;
        l.Nome = nome;
        l.RemuneracaoMensal = Arredonda(mensal, 2);
        l.RemuneracaoDecimo = Arredonda(decimo, 2);
        l.PrimeiraParcela = primeiraParcela;
        linhas << l;
    }
    return linhas;
}

namespace {

// A condition on a number column and its values.
struct TFiltroNumeros
{
    bool Faixa = false; // between the two values, else one of them
    QVariantList Valores;
    QString Condicao(const QString &coluna) const
    {
        return Faixa ? QStringLiteral(" and %1 between ? and ? ").arg(coluna)
                     : QStringLiteral(" and %1 in (%2) ").arg(coluna, kvreldados::Marcadores(Valores.size()));
    }
};

// The conditions that choose the rows whose column holds one of `numeros`:
// on SQLite one list, as many values as a power of two (the last repeated:
// lists of about as many share their text, so a statement is prepared a
// few times); on Firebird, where a long list is slow to prepare,
// the range of the numbers when they lie close together (spanning at most
// twice their count), else lists of a few tens. A range brings rows of
// numbers in between: the caller leaves them aside.
QList<TFiltroNumeros> filtros(TMotor motor, QList<int> numeros)
{
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    QList<TFiltroNumeros> r;
    if (numeros.isEmpty())
        return r;
    if (motor == TMotor::Firebird && numeros.size() > 1 &&
        qint64(numeros.last()) - numeros.first() < 2 * qint64(numeros.size())) {
        r << TFiltroNumeros{true, {numeros.first(), numeros.last()}};
        return r;
    }
    const qsizetype porLista = TContextoExecucao::ValoresPorLista(motor);
    for (qsizetype i = 0; i < numeros.size(); i += porLista) {
        TFiltroNumeros f;
        for (qsizetype k = i; k < std::min(numeros.size(), i + porLista); ++k)
            f.Valores << numeros[k];
        qsizetype n = 1;
        while (n < f.Valores.size())
            n *= 2;
        while (f.Valores.size() < n)
            f.Valores << f.Valores.last();
        r << f;
    }
    return r;
}

} // namespace

TTotalEmpregadorESocial TotalEmpregadorESocial(TfdmKelvaran &dm, int codigoEmpregador, int ano, int mes)
{
    return TotaisEmpregadoresESocial(dm, {codigoEmpregador}, ano, mes).value(codigoEmpregador);
}

QMap<int, TTotalEmpregadorESocial> TotaisEmpregadoresESocial(TfdmKelvaran &dm, const QSet<int> &codigos,
                                                             int ano, int mes)
{
    QMap<int, TTotalEmpregadorESocial> totais;
    if (codigos.isEmpty())
        return totais;
    const QDate primeiro(ano, mes, 1);
    const QDate ultimo = UltimoDiaMes(primeiro);
    // the employers by their codes, their employees by their numbers, each
    // statement once for all of them
    const QList<TFiltroNumeros> dosCodigos =
        filtros(dm.Motor(), QList<int>(codigos.cbegin(), codigos.cend()));
    for (const TFiltroNumeros &f : dosCodigos) {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select e.Codigo, e.Nome from Empregdr e where e.Codigo is not null ") +
                f.Condicao(QStringLiteral("e.Codigo")),
            f.Valores);
        while (q.next())
            if (const int c = int(qRound64(NumeroDeValor(q.value(0)))); codigos.contains(c))
                totais[c].Empregador = TextoDeValor(q.value(1)).trimmed();
    }
    struct TEmpregado {
        int Empregador = 0;
        QString Nome;
        bool NoMes = false;   // admitted by the month's end, not gone before it ends
        bool Salario = false; // the month's salary processed
        TItemSimples Mes, Decimo;
        std::optional<TItemSimples> Rescisao;
        TReprocessar Reprocessar = TReprocessar::Nenhum; // the run the month's row waits for
        bool RescisaoNoMes = false, FGTSRescisaoNoMes = false;
    };
    QMap<int, TEmpregado> empregados;
    for (const TFiltroNumeros &f : dosCodigos) {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(
                " select e.Matricula, e.Codigo, e.Nome, e.Dt_Admissao, e.Dt_Demissao from Empregad e "
                "  where e.Matricula is not null ") +
                f.Condicao(QStringLiteral("e.Codigo")),
            f.Valores);
        while (q.next()) {
            if (q.isNull(1))
                continue;
            const int c = int(qRound64(NumeroDeValor(q.value(1))));
            if (!codigos.contains(c))
                continue;
            TEmpregado &e = empregados[int(qRound64(NumeroDeValor(q.value(0))))];
            e.Empregador = c;
            e.Nome = TextoDeValor(q.value(2)).trimmed();
            const QDate admissao = DataDeValor(q.value(3)), demissao = DataDeValor(q.value(4));
            e.NoMes = admissao.isValid() && admissao <= ultimo && (!demissao.isValid() || demissao > ultimo);
        }
    }
    if (empregados.isEmpty())
        return totais;
    // a value the sums below would pass over is named first (the employees
    // a run's check covers were read at its start)
    const QList<int> numeros = empregados.keys();
    {
        const TValoresConferidos conferidos(dm, numeros);
    }
    const QList<TFiltroNumeros> dosEmpregados = filtros(dm.Motor(), numeros);
    // the rows of the month of the chosen employees only
    const auto deles = [&](const QVariant &matricula) -> TEmpregado * {
        const auto it = empregados.find(int(qRound64(NumeroDeValor(matricula))));
        return it == empregados.end() ? nullptr : &*it;
    };
    // the items of the month as SomaItens sums them: the month's row (with
    // the run it waits for), the 13th salary's and the termination's
    {
        QStringList somas;
        for (const QString &c : COLUNAS_SIMPLES.split(QStringLiteral(", ")))
            somas << QStringLiteral("coalesce(sum(s.%1), 0)").arg(c);
        const QString tipo = QStringLiteral(" case when s.Id_Referencia = 10 then 0 "
                                            "      when s.Id_Referencia in (21, 22) then 1 else 2 end ");
        for (const TFiltroNumeros &f : dosEmpregados) {
            TConsultaBanco q = dm.Executa(
                QStringLiteral(" select s.Matricula, ") + tipo + QStringLiteral(", ") +
                    somas.join(QStringLiteral(", ")) +
                    QStringLiteral(", max(case when s.Id_Referencia = 10 then s.Ic_Reprocessar end) "
                                   "  from Simples s "
                                   " where s.Ano = ? and s.Mes = ? "
                                   "   and s.Id_Referencia in (10, 21, 22, 31, 32, 33, 34) ") +
                    f.Condicao(QStringLiteral("s.Matricula")) + QStringLiteral(" group by s.Matricula, ") +
                    tipo,
                QVariantList{ano, mes} + f.Valores);
            while (q.next()) {
                TEmpregado *e = deles(q.value(0));
                if (!e)
                    continue;
                TItemSimples i;
                double *const v[] = {&i.BaseINSS,      &i.BaseSAT,        &i.BaseFGTS,      &i.BaseIRRF,
                                     &i.INSSEmpregado, &i.INSSEmpregador, &i.SAT,           &i.FGTS,
                                     &i.ICFGTS,        &i.IRRF,           &i.SalarioFamilia};
                for (int n = 0; n < 11; ++n)
                    *v[n] = NumeroDeValor(q.value(n + 2));
                const int qual = int(qRound64(NumeroDeValor(q.value(1))));
                (qual == 0 ? e->Mes : qual == 1 ? e->Decimo : e->Rescisao.emplace()) = i;
                if (qual == 0 && !q.isNull(13))
                    e->Reprocessar = ReprocessarDoCodigo(TextoDeValor(q.value(13)));
            }
        }
    }
    // a termination's items count in the month it ends (MesDaRescisao)
    for (const TFiltroNumeros &f : dosEmpregados) {
        TConsultaBanco q =
            dm.Executa(QStringLiteral(" select r.Matricula, r.Motivo, r.Deb_Indeniz from Rescisao r "
                                      " where r.Dt_Rescisao >= ? and r.Dt_Rescisao <= ? ") +
                           f.Condicao(QStringLiteral("r.Matricula")),
                       QVariantList{primeiro, ultimo} + f.Valores);
        while (q.next()) {
            TEmpregado *e = deles(q.value(0));
            if (!e)
                continue;
            const QString motivo = TextoDeValor(q.value(1));
            e->RescisaoNoMes = true;
            e->FGTSRescisaoNoMes = FGTSRescisaoNoDAEMensal(
                CodigoMotivo(MotivoESocial(motivo, IniciativaRescisao(motivo, NumeroDeValor(q.value(2))))));
        }
    }
    for (const TFiltroNumeros &f : dosEmpregados) {
        TConsultaBanco q =
            dm.Executa(QStringLiteral(" select p.Matricula from Pagm_Sal p where p.Ano = ? and p.Mes = ? ") +
                           f.Condicao(QStringLiteral("p.Matricula")),
                       QVariantList{ano, mes} + f.Valores);
        while (q.next())
            if (TEmpregado *e = deles(q.value(0)))
                e->Salario = true;
    }
    QMap<int, double> aRecolher, decimo;
    for (auto it = empregados.begin(); it != empregados.end(); ++it) {
        TEmpregado &e = *it;
        TTotalEmpregadorESocial &t = totais[e.Empregador];
        if (e.Reprocessar != TReprocessar::Nenhum) {
            t.Desatualizados << e.Nome + QStringLiteral(": ") + TextoReprocessar(e.Reprocessar, ano, mes);
            t.MatriculasDesatualizadas << it.key();
        }
        if (!e.RescisaoNoMes)
            e.Rescisao.reset();
        const TLinhaResumoESocial l = ValoresResumo(e.Mes, e.Rescisao, e.FGTSRescisaoNoMes, e.Decimo);
        aRecolher[e.Empregador] += ValorImpresso(l.ARecolher);
        decimo[e.Empregador] += l.Decimo;
        // who works in the month and has no salary of it yet (a termination
        // in the month takes the salary's place)
        if (e.NoMes && !e.Salario)
            t.SemSalario << e.Nome;
    }
    for (auto it = totais.begin(); it != totais.end(); ++it) {
        it->ARecolher = ValorImpresso(aRecolher.value(it.key()));
        it->Decimo = ValorImpresso(decimo.value(it.key()));
        it->SemSalario.sort(Qt::CaseInsensitive);
        it->Desatualizados.sort(Qt::CaseInsensitive);
    }
    return totais;
}

TTotaisAntesDaMudanca::TTotaisAntesDaMudanca(TfdmKelvaran &dm, const QSet<int> &codigos,
                                             const QList<std::pair<int, int>> &meses, const QSet<int> &marcados)
    : prvDm(dm), prvMeses(meses), prvCodigos(codigos)
{
    prvCodigos.remove(0);
    for (const auto &[ano, mes] : prvMeses) {
        if (!kvregras::DAECobreCompetencia({ano, mes}))
            continue;
        // only the employers with a mirror of the month (a salary of it
        // processed prints one) hold a total a change can make old: one
        // query first, and none of the totals when no mirror was printed
        QSet<int> comEspelho;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select distinct e.Codigo from Pagm_Sal p, Empregad e "
                                                         "  where p.Ano = ? and p.Mes = ? "
                                                         "    and e.Matricula = p.Matricula "),
                                          {ano, mes});
            while (q.next())
                if (const int c = q.value(0).toInt(); prvCodigos.contains(c))
                    comEspelho.insert(c);
        }
        if (comEspelho.isEmpty())
            continue;
        // a total that cannot be computed tells nothing (the documents and
        // the run name its damaged value)
        QMap<int, TTotalEmpregadorESocial> t;
        try {
            t = TotaisEmpregadoresESocial(dm, comEspelho, ano, mes);
        } catch (const EKelvaran &) {
            continue;
        }
        for (auto it = t.cbegin(); it != t.cend(); ++it)
            if (std::all_of(it->MatriculasDesatualizadas.cbegin(), it->MatriculasDesatualizadas.cend(),
                            [&](int m) { return marcados.contains(m); }))
                prvAntes[{ano, mes}].insert(it.key(), it->ARecolher);
    }
}

TTotaisAntesDaMudanca::TTotaisAntesDaMudanca(TfdmKelvaran &dm, int matricula, const QList<std::pair<int, int>> &meses)
    : TTotaisAntesDaMudanca(dm,
                            QSet<int>{int(dm.ComandoSelectDbl(QStringLiteral("select Codigo from Empregad "
                                                                             "where Matricula = ?"),
                                                              {matricula}))},
                            meses)
{
}

QStringList TTotaisAntesDaMudanca::Avisos(const QSet<int> &proprios,
                                          const std::function<const TTotalEmpregadorESocial *(int codigo)> &dados)
    const
{
    QStringList r;
    for (auto m = prvAntes.cbegin(); m != prvAntes.cend(); ++m) {
        const auto [ano, mes] = m.key();
        QMap<int, TTotalEmpregadorESocial> depois;
        if (dados) {
            for (auto it = m->cbegin(); it != m->cend(); ++it) {
                try {
                    if (const TTotalEmpregadorESocial *t = dados(it.key()))
                        depois.insert(it.key(), *t);
                } catch (const EKelvaran &) {
                    // (a damaged value: the run names it)
                }
            }
        } else {
            QSet<int> codigos;
            for (auto it = m->cbegin(); it != m->cend(); ++it)
                codigos.insert(it.key());
            try {
                depois = TotaisEmpregadoresESocial(prvDm, codigos, ano, mes);
            } catch (const EKelvaran &) {
                continue;
            }
        }
        const QString competencia = NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano);
        for (auto it = m->cbegin(); it != m->cend(); ++it) {
            if (!depois.contains(it.key()))
                continue;
            const TTotalEmpregadorESocial t = depois.value(it.key());
            if (!t.Desatualizados.isEmpty() || ValorImpresso(t.ARecolher) == ValorImpresso(*it))
                continue;
            // the employees whose salary run printed the month's mirror
            QStringList nomes;
            TConsultaBanco q = prvDm.Executa(QStringLiteral(" select e.Matricula, e.Nome from Empregad e, Pagm_Sal p "
                                                            "  where p.Matricula = e.Matricula and e.Codigo = ? "
                                                            "    and p.Ano = ? and p.Mes = ? order by e.Nome "),
                                             {it.key(), ano, mes});
            while (q.next())
                if (!proprios.contains(q.value(0).toInt()))
                    nomes << TextoDeValor(q.value(1)).trimmed();
            if (nomes.isEmpty())
                continue;
            const QString lista = nomes.size() == 1 ? nomes.first()
                                                    : QStringList(nomes.mid(0, nomes.size() - 1)).join(", ") +
                                                          QStringLiteral(" e ") + nomes.last();
            r << QStringLiteral("O total a recolher do empregador em %1 passou de R$ %2 para R$ %3: emita de novo "
                                "%4 do DAE de %1 de %5.")
                     .arg(competencia, FormataN(*it, 0, 2), FormataN(t.ARecolher, 0, 2),
                          nomes.size() == 1 ? QStringLiteral("o espelho") : QStringLiteral("os espelhos"), lista);
        }
    }
    return r;
}

namespace {

// The runs' totals alive on each data module: the innermost one.
QHash<const TfdmKelvaran *, TTotaisDaExecucao *> &totaisVivos()
{
    static QHash<const TfdmKelvaran *, TTotaisDaExecucao *> v;
    return v;
}

} // namespace

TTotaisDaExecucao::TTotaisDaExecucao(TfdmKelvaran &dm, int ano, int mes, const QHash<int, int> &empregadorDe)
    : prvDm(dm), prvAno(ano), prvMes(mes), prvEmpregadorDe(empregadorDe),
      prvAnterior(totaisVivos().value(&dm))
{
    totaisVivos().insert(&dm, this);
}

TTotaisDaExecucao::~TTotaisDaExecucao()
{
    if (prvAnterior)
        totaisVivos().insert(&prvDm, prvAnterior);
    else
        totaisVivos().remove(&prvDm);
}

void TTotaisDaExecucao::Calcula(const QSet<int> &codigos)
{
    QSet<int> novos;
    for (const int c : codigos)
        if (!prvTotais.contains(c) && !prvFalhas.contains(c))
            novos.insert(c);
    if (novos.isEmpty())
        return;
    try {
        const QMap<int, TTotalEmpregadorESocial> t = TotaisEmpregadoresESocial(prvDm, novos, prvAno, prvMes);
        for (const int c : std::as_const(novos))
            prvTotais.insert(c, t.value(c));
        return;
    } catch (const EKelvaran &) {
        if (novos.size() == 1) {
            prvFalhas.insert(*novos.cbegin(), std::current_exception());
            return;
        }
    }
    // a failure among several: each employer alone, so a damaged value
    // keeps only its own employer's total
    for (const int c : std::as_const(novos)) {
        try {
            prvTotais.insert(c, TotaisEmpregadoresESocial(prvDm, {c}, prvAno, prvMes).value(c));
        } catch (const EKelvaran &) {
            prvFalhas.insert(c, std::current_exception());
        }
    }
}

const TTotalEmpregadorESocial *TTotaisDaExecucao::Total(int codigo) const
{
    if (const auto f = prvFalhas.constFind(codigo); f != prvFalhas.constEnd())
        std::rethrow_exception(*f);
    const auto t = prvTotais.constFind(codigo);
    return t == prvTotais.constEnd() ? nullptr : &*t;
}

const TTotalEmpregadorESocial *TTotaisDaExecucao::DaExecucao(TfdmKelvaran &dm, int matricula, int ano,
                                                             int mes)
{
    const TTotaisDaExecucao *t = totaisVivos().value(&dm);
    if (!t || t->prvAno != ano || t->prvMes != mes)
        return nullptr;
    const auto c = t->prvEmpregadorDe.constFind(matricula);
    return c == t->prvEmpregadorDe.constEnd() ? nullptr : t->Total(*c);
}

QString TfdmRave::eSocial_ResumoFolha(const QString &CoEmpregador, const QString &NoEmpregador,
                                      const QString &AnoRef, const QString &MesRef,
                                      const QString &CpfEmpregador, const QString &Matricula,
                                      const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir,
                                      int Copias)
{
    const int codigo = InteiroRef(CoEmpregador);
    const QDate primeiro = kvregras::PrimeiroDiaRef(AnoRef, MesRef);
    const int ano = primeiro.year(), mes = primeiro.month();
    const QString anoTexto = QString::number(ano);
    TDatasetDocumento ds(cdsESResumoFolha, CamposResumoFolha);
    TDatasetDocumento rubricas(cdsESResumoRubricas, CamposResumoRubricas);
    SelecionaRelatorio(QStringLiteral("ESResumoFolha"));
    TfdmKelvaran &dm = *DataModule();

    // a number given is that employee only (0 is no employee's)
    const int matricula = Matricula.trimmed().isEmpty() ? 0 : InteiroRef(Matricula);
    if (matricula == 0 && !Matricula.trimmed().isEmpty())
        return QString();
    int empregados = 0;
    const QList<TLinhaResumoESocial> linhas = LinhasResumoFolhaESocial(dm, codigo, ano, mes, matricula, &empregados);
    if (empregados == 0)
        return QString();

    const QString cpf = CpfEmpregador.size() <= 11 && !CpfEmpregador.trimmed().isEmpty() ? FormataCPF(CpfEmpregador)
                                                                                         : CpfEmpregador;
    for (const TLinhaResumoESocial &l : linhas)
        Grava(cdsESResumoFolha, {{QStringLiteral("MATRICULA"), l.Matricula},
                                 {QStringLiteral("NOME"), l.Nome},
                                 {QStringLiteral("CPF"), cpf},
                                 {QStringLiteral("REPROCESSAR"), l.Reprocessar},
                                 {QStringLiteral("REMUNERACAO_MENSAL"), l.RemuneracaoMensal},
                                 {QStringLiteral("REMUNERACAO_DECIMO"), l.RemuneracaoDecimo},
                                 {QStringLiteral("PRIMEIRA_PARCELA"), l.PrimeiraParcela},
                                 {QStringLiteral("INSS_EMPREGADO"), l.INSSEmpregado},
                                 {QStringLiteral("INSS_EMPREGADOR"), l.INSSEmpregador},
                                 {QStringLiteral("SAT"), l.SAT},
                                 {QStringLiteral("FGTS"), l.FGTS},
                                 {QStringLiteral("INDENIZACAO_FGTS"), l.IndenizacaoFGTS},
                                 {QStringLiteral("IRRF"), l.IRRF},
                                 {QStringLiteral("VR_TOTAL"), l.Total},
                                 {QStringLiteral("SALARIO_FAMILIA"), l.SalarioFamilia},
                                 {QStringLiteral("VR_A_RECOLHER"), l.ARecolher},
                                 {QStringLiteral("VR_A_COMPENSAR"), l.ACompensar}});
    // each employee's rubrics, as the month's payslips list them; a month
    // out of date has none to show (its payslips wait for their run)
    if (const TRubricasMesESocial &doMes = RubricasMesESocial())
        for (const TLinhaResumoESocial &l : linhas) {
            if (!l.Reprocessar.isEmpty())
                continue;
            for (const TRubricaResumoESocial &r : doMes(dm, l.Matricula, ano, mes))
                Grava(cdsESResumoRubricas, {{QStringLiteral("MATRICULA"), l.Matricula},
                                            {QStringLiteral("DESCRICAO"), r.Descricao},
                                            {QStringLiteral("CODIGO"), r.Codigo},
                                            {QStringLiteral("INSS"), r.INSS},
                                            {QStringLiteral("IRRF"), r.IRRF},
                                            {QStringLiteral("FGTS"), r.FGTS},
                                            {QStringLiteral("CREDITO"), r.Credito},
                                            {QStringLiteral("DEBITO"), r.Debito}});
        }
    if (cdsESResumoFolha.IsEmpty())
        return QStringLiteral("vazio");

    SetParam(QStringLiteral("pEmpregador"), NoEmpregador);
    SetParam(QStringLiteral("pAno"), AnoRef);
    SetParam(QStringLiteral("pMes"), MesRef);
    // "A Recolher" adds what two DAEs collect when the 13th salary's INSS,
    // GILRAT and income tax fall in the month: the 13th salary's own DAE and
    // the month's; the note says how much each and when it is due (the
    // salary mirrors say the same)
    {
        double decimo = 0, total = 0;
        QDate vencimentoDecimo, vencimentoMes;
        bool desatualizado = false;
        for (const TLinhaResumoESocial &l : linhas) {
            decimo += l.Decimo;
            total += l.ARecolher;
            desatualizado = desatualizado || !l.Reprocessar.isEmpty();
            if (l.Decimo != 0 && !vencimentoDecimo.isValid())
                for (int referencia : {22, 21})
                    if (const TItemSimples d = LeItem(dm, l.Matricula, ano, mes, referencia);
                        d.Existe && d.VencimentoINSS.isValid() && !vencimentoDecimo.isValid())
                        vencimentoDecimo = d.VencimentoINSS;
            if (!vencimentoMes.isValid())
                if (const TItemSimples s = LeItem(dm, l.Matricula, ano, mes, 10); s.Existe)
                    vencimentoMes = s.VencimentoINSS;
        }
        decimo = ValorImpresso(decimo);
        QString nota;
        if (decimo != 0 && !desatualizado) {
            auto vence = [](const QDate &d) {
                return d.isValid() ? QStringLiteral(", vencimento ") + DataTexto(d) : QString();
            };
            nota = QStringLiteral(
                       "O total \"A Recolher\" (R$ %1) inclui R$ %2 do Décimo Terceiro (INSS, GILRAT e "
                       "IRRF), cobrados no DAE do Décimo%3; os outros R$ %4 vão no DAE da competência "
                       "%5/%6%7.")
                       .arg(FormataN(total, 0, 2), FormataN(decimo, 0, 2), vence(vencimentoDecimo),
                            FormataN(ValorImpresso(total - decimo), 0, 2), NomeMes(mes).toLower(), anoTexto,
                            vence(vencimentoMes));
        }
        SetParam(QStringLiteral("pNotaDecimo"), nota);
    }
    const QString arquivo = Arquivo.trimmed().isEmpty()
                                ? IncluiBarra(glbPastaDocumentos) +
                                      NomeArquivoDados({anoTexto, ZerosEsquerda(mes, 2),
                                                        QStringLiteral("Resumo_Folha_eSocial"),
                                                        TituloArquivoPessoa(CoEmpregador, NoEmpregador),
                                                        // one employee's summary is his own
                                                        matricula ? QString::number(matricula) : QString()})
                                : Arquivo;
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Resumo Folha (eSocial)"), arquivo,
                        Copias);
}

// ---- termination mirrors -------------------------------------------------------------------------

QString TfdmRave::eSocial_DAE_Rescisao(const QString &AMatricula, const QString &ADtRescisao,
                                       const QString &AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                       bool AImprimir, int ACopias)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate data = DataRescisao(ADtRescisao);
    const int ano = data.year(), mes = data.month();
    TDatasetDocumento ds(cdsDAE, CamposDAE);
    SelecionaRelatorio(QStringLiteral("eSocial_DAE"));
    TfdmKelvaran &dm = *DataModule();
    ConfereValoresDocumento(dm, matricula);
    const TIdentificacao id = LeIdentificacao(dm, matricula);
    const TRescisao rescisao(dm, matricula);
    if (!rescisao.Existe)
        return QString();

    // the month (items 31 to 33) and the 13th salary (item 34); their FGTS
    // goes with this DAE when no termination guide collects it, else to the
    // guide
    const bool fgtsAqui = FGTSRescisaoNoDAEMensal(CodigoMotivo(rescisao.Motivo));
    TDAE dae;
    dae.Origem = QStringLiteral("Rescisão");
    double inssEmpDecimo = 0, inssPatDecimo = 0, satDecimo = 0, irrfDecimo = 0;
    double fgts = 0, icFgts = 0;
    // a stored row's contributions and bases, on the month's lines
    const auto somaAoDAE = [&dae](const TItemSimples &i) {
        dae.INSSEmpregado += i.INSSEmpregado;
        dae.INSSEmpregador += i.INSSEmpregador;
        dae.SAT += i.SAT;
        dae.IRRF += i.IRRF;
        dae.BaseINSS += i.BaseINSS;
        dae.BaseSAT += i.BaseSAT;
        dae.BaseIRRF += i.BaseIRRF;
    };
    for (int referencia : {31, 32, 33, 34}) {
        const TItemSimples i = LeItem(dm, matricula, ano, mes, referencia);
        if (fgtsAqui) {
            fgts += i.FGTS;
            icFgts += i.ICFGTS;
            if (referencia == 34)
                dae.BaseFGTSDecimo = i.BaseFGTS;
            else
                dae.BaseFGTS += i.BaseFGTS;
            // the FGTS falls due with the month's DAE: item 32's date, or
            // that of another item with a deposit (each carries its own)
            if (!dae.VencimentoFGTS.isValid())
                dae.VencimentoFGTS = i.VencimentoFGTS;
        }
        if (referencia == 34) {
            inssEmpDecimo = i.INSSEmpregado;
            inssPatDecimo = i.INSSEmpregador;
            satDecimo = i.SAT;
            irrfDecimo = i.IRRF;
            dae.BaseINSSDecimo = i.BaseINSS;
            dae.BaseSATDecimo = i.BaseSAT;
            dae.BaseIRRFDecimo = i.BaseIRRF;
            continue;
        }
        if (referencia != 33)
            dae.SalarioFamilia += i.SalarioFamilia;
        if (referencia == 32) {
            dae.Vencimento = i.VencimentoINSS;
            if (fgtsAqui && i.VencimentoFGTS.isValid())
                dae.VencimentoFGTS = i.VencimentoFGTS;
        }
        somaAoDAE(i);
    }

    // The month has one DAE, and with the salary gone it is this one: it
    // also collects what is left of the month's own row (reference 10), the
    // income tax withheld on the vacations paid in the month and the
    // FGTS of the 13th salary the month collects. Those are monthly amounts,
    // not the termination's: their FGTS stays on this DAE whichever guide
    // collects the termination's.
    const TItemSimples restoMes = LeItem(dm, matricula, ano, mes, 10);
    const TRecolhimentoMes partesMes = ComposicaoRecolhimentoMes(dm, matricula, ano, mes);
    // the row holds the vacation's tax and the 13th salary's FGTS as
    // stored, and none of a salary's contributions: the termination pays the
    // month's salary (a row an earlier version left holding them is told)
    const bool mesAtualizado = RecolhimentoMesAtualizado(dm, matricula, ano, mes) &&
                               restoMes.INSSEmpregado == 0 && restoMes.INSSEmpregador == 0 &&
                               restoMes.SAT == 0 && restoMes.SalarioFamilia == 0;
    somaAoDAE(restoMes);
    dae.SalarioFamilia += restoMes.SalarioFamilia;
    fgts += restoMes.FGTS;
    icFgts += restoMes.ICFGTS;
    const double baseFGTSDecimoMes = mesAtualizado ? partesMes.BaseFGTSDecimo : 0;
    dae.BaseFGTSDecimo += baseFGTSDecimoMes;
    dae.BaseFGTS += restoMes.BaseFGTS - baseFGTSDecimoMes;
    if (!dae.Vencimento.isValid())
        dae.Vencimento = restoMes.VencimentoINSS;

    dae.INSSEmpregado = Arredonda(dae.INSSEmpregado + inssEmpDecimo, 2);
    dae.INSSEmpregador = Arredonda(dae.INSSEmpregador + inssPatDecimo, 2);
    dae.SAT = Arredonda(dae.SAT + satDecimo, 2);
    dae.IRRF = Arredonda(dae.IRRF + irrfDecimo, 2);
    dae.FGTS = Arredonda(fgts, 2);
    dae.ICFGTS = Arredonda(icFgts, 2);
    dae.BaseFGTS = Arredonda(dae.BaseFGTS, 2);
    dae.BaseFGTSDecimo = Arredonda(dae.BaseFGTSDecimo, 2);
    dae.BaseIRRF = Arredonda(dae.BaseIRRF, 2);
    dae.SalarioFamilia = Arredonda(dae.SalarioFamilia, 2);
    dae.VencimentoINSS = dae.VencimentoSAT = dae.VencimentoIRRF = dae.Vencimento;
    if (!fgtsAqui || !dae.VencimentoFGTS.isValid())
        dae.VencimentoFGTS = dae.Vencimento;
    // a termination that used a record deleted since waits for its run
    dae.Reprocessar = TextoReprocessar(ReprocessarMes(dm, matricula, ano, mes), ano, mes);
    const QString arquivo =
        EspelhoDAE(*this, matricula, ano, mes, id, dae,
                   MensagemDAERescisao(partesMes, mesAtualizado, fgtsAqui), QString(), AArquivo, "Rescisao");
    TotalDoEmpregador(*this, dm, matricula, ano, mes, mesAtualizado);
    return PrintPreview2(AGerarPDF, AGerarHTML, AVisualizar, AImprimir, QStringLiteral("Espelho DAE - Rescisão"), arquivo,
                         ACopias);
}

QString TfdmRave::eSocial_DAE_GuiaRescisoria(const QString &AMatricula, const QString &ADtRescisao,
                                             const QString &AArquivo, bool AGerarPDF, bool AGerarHTML,
                                             bool AVisualizar, bool AImprimir, int ACopias)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate data = DataRescisao(ADtRescisao);
    const int ano = data.year(), mes = data.month();
    TDatasetDocumento ds(cdsDAEGuiaRescisoria, CamposGuiaRescisoria);
    SelecionaRelatorio(QStringLiteral("eSocial_DAE_GuiaRescisoria"));
    TfdmKelvaran &dm = *DataModule();
    const TIdentificacao id = LeIdentificacao(dm, matricula);
    const TRescisao rescisao(dm, matricula);
    if (!rescisao.Existe)
        return QString();

    // the termination month with the month before (items 31, 32), the
    // indemnified notice (33) and the 13th salary (34)
    double base[3] = {}, fgts[3] = {}, compensatorio[3] = {};
    QDate vencimento;
    for (int referencia : {31, 32, 33, 34}) {
        const TItemSimples i = LeItem(dm, matricula, ano, mes, referencia);
        const int parte = referencia <= 32 ? 0 : referencia - 32;
        base[parte] += i.BaseFGTS;
        fgts[parte] += i.FGTS;
        compensatorio[parte] += i.ICFGTS;
        // the guide's date: item 32's, else that of another item it collects
        if (i.VencimentoFGTS.isValid() && (referencia == 32 || !vencimento.isValid()))
            vencimento = i.VencimentoFGTS;
    }
    // the FGTS the month's DAE collects is not the guide's
    if (FGTSRescisaoNoDAEMensal(CodigoMotivo(rescisao.Motivo))) {
        for (int p = 0; p < 3; ++p)
            base[p] = fgts[p] = compensatorio[p] = 0;
        vencimento = QDate();
    }
    // the amount to collect is the total of the mirror's table: the sum of its
    // amounts as printed
    fgts[0] = Arredonda(fgts[0], 2);
    compensatorio[0] = Arredonda(compensatorio[0], 2);
    const double recolher =
        SomaImpressa({fgts[0], fgts[1], fgts[2], compensatorio[0], compensatorio[1], compensatorio[2]});
    QVariantMap v = Identificacao(matricula, ano, mes, QStringLiteral("Rescisão"), id);
    v.insert(QVariantMap{{QStringLiteral("dt_vencimento"), Vencimento(vencimento)},
                         {QStringLiteral("vr_base_rescisao"), Arredonda(base[0], 2)},
                         {QStringLiteral("vr_base_verbas"), base[1]},
                         {QStringLiteral("vr_base_decimo"), base[2]},
                         {QStringLiteral("vr_fgts_rescisao"), fgts[0]},
                         {QStringLiteral("vr_fgts_verbas"), fgts[1]},
                         {QStringLiteral("vr_fgts_decimo"), fgts[2]},
                         {QStringLiteral("vr_fgts_comp_rescisao"), compensatorio[0]},
                         {QStringLiteral("vr_fgts_comp_verbas"), compensatorio[1]},
                         {QStringLiteral("vr_fgts_comp_decimo"), compensatorio[2]},
                         {QStringLiteral("vr_recolher"), recolher}});
    Grava(cdsDAEGuiaRescisoria, v);
    SetParam(QStringLiteral("pSubtitulo"), QStringLiteral("Guia Rescisória"));
    SetParam(QStringLiteral("pMsgFGTS"), QString());
    const QString arquivo =
        Arquivo(AArquivo, NomeArquivoDados({QString::number(ano), ZerosEsquerda(mes, 2),
                                            QStringLiteral("Espelho_DAE_GuiaRescisoria"),
                                            TituloArquivoPessoa(QString::number(matricula), id.Empregado)}));
    return PrintPreview2(AGerarPDF, AGerarHTML, AVisualizar, AImprimir,
                         QStringLiteral("Espelho DAE - Guia Rescisória"), arquivo, ACopias);
}

QString TfdmRave::eSocial_Verbas_Rescisorias(const QString &AMatricula, const QString &AArquivo, bool AGerarPDF,
                                             bool AGerarHTML, bool AVisualizar, bool AImprimir, int ACopias)
{
    const QString vazio = QStringLiteral("vazio");
    const int matricula = InteiroRef(AMatricula);
    TDatasetDocumento ds(cdsVerbas, CamposVerbas);
    SelecionaRelatorio(QStringLiteral("eSocial_Verbas_Rescisorias"));
    TfdmKelvaran &dm = *DataModule();
    const TIdentificacao id = LeIdentificacao(dm, matricula);
    const TRescisao r(dm, matricula);
    if (!r.Existe || !r.Data.isValid() || r.Data < INICIO_VERBAS)
        return vazio;
    const QString mat = QString::number(matricula);

    QVariantMap v;
    for (const char *c : VERBAS)
        v.insert(QLatin1String(c), 0.0);
    auto item = [&](const char *codigo, std::initializer_list<const char *> colunas) {
        v[QLatin1String(codigo)] = r.Soma(colunas);
    };
    item("eSocial3000", {"Vr_Salario_Ant", "Vlr_Salario"});
    // the 13th salary with its averages of overtime and night premium: 13th
    // pay, as the termination's DAE and its deposit take them
    item("eSocial3020", {"Vlr_13Sal", "HE_Diurna_Decimo", "DSR_HE_Diurna_Decimo", "HE_Noturna_Decimo",
                         "DSR_HE_Noturna_Decimo", "Vr_Ad_Noturno_Decimo", "DSR_Ad_Noturno_Decimo"});
    item("eSocial3060", {"Vlr_Fer_Ven", "HE_Diurna_Ferias", "DSR_HE_Diurna_Ferias", "HE_Noturna_Ferias",
                         "DSR_HE_Noturna_Ferias", "Vr_Ad_Noturno_Ferias", "DSR_Ad_Noturno_Ferias"});
    item("eSocial3050", {"Vlr_Fer_Pro", "HE_Diurna_Ferias_Pro", "DSR_HE_Diurna_Ferias_Pro", "HE_Noturna_Ferias_Pro",
                         "DSR_HE_Noturna_Ferias_Pro", "Vr_Ad_Noturno_Fer_Pro", "DSR_Ad_Noturno_Fer_Pro"});
    item("eSocial3070", {"Vlr_Ad_Fer_Ven", "Vlr_Ad_Fer_Pro", "Vr_Ad_Ferias_Pro_Ind"});
    item("eSocial3030", {"Vlr_Aviso", "HE_Diurna_Aviso", "DSR_HE_Diurna_Aviso", "HE_Noturna_Aviso",
                         "DSR_HE_Noturna_Aviso", "Vr_Ad_Noturno_Aviso", "DSR_Ad_Noturno_Aviso"});
    item("eSocial3010", {"Vlr_13SalInd"});
    item("eSocial3065", {"Vr_Ferias_Pro_Ind"});
    item("eSocial1720", {"Vr_Salario_Familia"});
    item("eSocial3100", {"Cred_Indeniz"});
    item("eSocial1100", {"HE_Diurna_Rescisao"});
    item("eSocial1101", {"HE_Noturna_Rescisao"});
    item("eSocial1120", {"Bco_Horas_Horas"});
    item("eSocial1210", {"DSR_HE_Diurna_Rescisao", "DSR_HE_Noturna_Rescisao", "Bco_Horas_DSR_Horas"});
    item("eSocial1130", {"Vr_Ad_Noturno_Resc"});
    item("eSocial1211", {"DSR_Ad_Noturno_Resc"});
    item("eSocial3040", {"Vr_Dobra_Ferias", "Vr_Terco_Dobra_Ferias"});
    item("QuebraEstabilidade", {"Vr_Quebra_Estabilidade"});
    item("eSocial5060", {"Vr_Faltas"});
    item("eSocial5090", {"Vr_Vale_Transporte"});
    item("eSocial5098", {"Adiantamento_Salarial"});
    item("eSocial5040", {"Vlr_Ad_13Sal"});
    item("eSocial5000", {"Vlr_Pg_Aviso"});
    item("eSocial5010", {"Deb_Indeniz"});
    item("eSocial5180", {"INSS_Emp_Inden"});
    item("eSocial5181", {"INSS_Emp_13Sal"});
    item("eSocial5190", {"Imposto_Renda"});
    item("eSocial5192", {"IR_13Sal"});
    item("eSocial5191", {"IR_Ferias"});
    item("eSocialXXXX", {"Vlr_Fin_Deb"});
    item("FeriasAntecipadas", {"Vr_Ferias_Antecipadas"});
    v[QStringLiteral("QtFeriasAntecipadas")] = r.Numero("Qt_Ferias_Antecipadas");
    auto val = [&](const char *codigo) { return v.value(QLatin1String(codigo)).toDouble(); };
    // the totals add the items as the mirror prints them
    auto somaImpressa = [&](std::initializer_list<const char *> codigos) {
        double s = 0;
        for (const char *c : codigos)
            s += ValorImpresso(val(c));
        return s;
    };
    double creditos = somaImpressa({"eSocial3000", "eSocial3020", "eSocial3060", "eSocial3050", "eSocial3070",
                                    "eSocial3030", "eSocial3010", "eSocial3065", "eSocial1720", "eSocial3100",
                                    "eSocial1100", "eSocial1101", "eSocial1120", "eSocial1210", "eSocial1130",
                                    "eSocial1211", "eSocial3040", "QuebraEstabilidade"});
    double debitos = somaImpressa({"eSocial5060", "eSocial5090", "eSocial5098", "eSocial5040", "eSocial5000",
                                   "eSocial5010", "eSocial5110", "eSocial5180", "eSocial5181", "eSocial5190",
                                   "eSocial5192", "eSocial5191", "eSocialXXXX", "FeriasAntecipadas"});

    // vacation enjoyed in the termination month: paid before, so its pay
    // and third are credited and taken back, and only its INSS changes the net
    const QString ferias = RecuperaFeriasMes(dm, mat, QString::number(r.Data.year()), QString::number(r.Data.month()));
    if (PegaCampo(ferias, 5, QLatin1Char(';')).trimmed().toInt() != 0) {
        auto campo = [&](int n) { return TextoFloat(PegaCampo(ferias, n, QLatin1Char(';'))); };
        v[QStringLiteral("eSocial1910")] = campo(1);
        v[QStringLiteral("eSocial1920")] = campo(2);
        v[QStringLiteral("eSocial1930")] = campo(3);
        v[QStringLiteral("eSocial1940")] = campo(4);
        v[QStringLiteral("eSocial5183")] = campo(6);
        v[QStringLiteral("eSocial5030")] = Arredonda(campo(1) + campo(2), 2);
        creditos += somaImpressa({"eSocial1910", "eSocial1920", "eSocial5183"});
        debitos += somaImpressa({"eSocial5030"});
    }
    // the credit movements of the termination, as the row stores them: those
    // with FGTS (in the FGTS base) apart from those without
    const double movimentos = r.Soma({"Vlr_Fin_Cred"});
    const double movimentosComFGTS = std::min(r.Soma({"Vr_Fin_FGTS_Resc"}), movimentos);
    v[QStringLiteral("eSocial1350")] = movimentosComFGTS;
    v[QStringLiteral("ProventosSemFGTS")] = Arredonda(movimentos - movimentosComFGTS, 2);
    creditos += somaImpressa({"eSocial1350", "ProventosSemFGTS"});

    // the FGTS as the termination's collection rows store it (the month
    // before, the month, the indemnified notice and the 13th salary), each
    // deposit rounded on its own row as the DAE and the guide collect it;
    // a deposit is never negative
    const TItemSimples depositos = SomaItens(dm, matricula, r.Data.year(), r.Data.month(), "31,32,33,34");
    const double baseFGTS = std::max(0.0, Arredonda(depositos.BaseFGTS, 2));
    const double fgtsVerbas = std::max(0.0, Arredonda(depositos.FGTS, 2));
    const double fgtsCompensatorio = std::max(0.0, Arredonda(depositos.ICFGTS, 2));
    creditos = Arredonda(creditos, 2);
    debitos = Arredonda(debitos, 2);
    double liquido = Arredonda(creditos - debitos, 2);
    if (liquido < 0) {
        // debits beyond the credits: an adjustment item makes the net 0
        v[QStringLiteral("eSocial1840")] = -liquido;
        creditos = Arredonda(creditos - liquido, 2);
        liquido = Arredonda(creditos - debitos, 2);
    }

    // payment date and projected end of the notice
    QDate pagamento, projetada;
    const QString codigo = CodigoMotivo(r.Motivo);
    // a motive that owes no notice (the employee's death, just cause, a
    // fixed-term contract) has no notice type and no projected end
    const bool semAviso = MotivoSemAvisoPrevio(codigo);
    TConsultaBanco aviso = dm.Executa(
        QStringLiteral(" select Dt_Pagamento, Dt_Fim, Qt_Dias_Aviso from A_Previo where Matricula = ? "), {matricula});
    if (aviso.next()) {
        pagamento = DataDeValor(aviso.value(0));
        const QDate fim = DataDeValor(aviso.value(1));
        if (!semAviso && r.TipoAviso == QLatin1String("Indenizado") && fim.isValid())
            projetada = fim.addDays(qRound64(NumeroDeValor(aviso.value(2))));
    } else if (codigo == QLatin1String("06") || codigo == QLatin1String("03") || codigo == QLatin1String("04") ||
               r.TipoAviso == QLatin1String("Trabalhado")) {
        // the end of a fixed-term contract, its early end, a worked notice
        pagamento = LeData(CalculaPrazos(dm, id.MunicipioEmpregador, r.Data.addDays(1), QStringLiteral("-"), true));
    } else {
        pagamento = LeData(CalculaPrazos(dm, id.MunicipioEmpregador, r.Data.addDays(10), QStringLiteral("-"), true));
        if (!semAviso) {
            const int servico = CalculaTempoServicoX(dm, mat, r.Data, id.Admissao);
            projetada = r.Data.addDays(CalculaPrazoAvisoPrevio(dm, servico, r.Iniciativa, DataTexto(r.Data)));
        }
    }

    v.insert(QStringLiteral("matricula"), matricula);
    v.insert(QStringLiteral("tipo"), QStringLiteral("Aviso: ") + (semAviso ? QStringLiteral("Não há") : r.TipoAviso));
    v.insert(QStringLiteral("motivo"), QStringLiteral("Motivo: ") + r.Motivo);
    v.insert(QStringLiteral("no_empregador"), id.Empregador);
    v.insert(QStringLiteral("cpf_empregador"), id.CPFEmpregador);
    v.insert(QStringLiteral("no_empregado"), id.Empregado);
    v.insert(QStringLiteral("nis_empregado"), id.NIS);
    v.insert(QStringLiteral("dt_admissao"), id.Admissao);
    v.insert(QStringLiteral("dt_rescisao"), r.Data);
    v.insert(QStringLiteral("dt_pagamento"), pagamento);
    v.insert(QStringLiteral("dt_projetada"), projetada);
    v.insert(QStringLiteral("TotVerbas"), creditos);
    v.insert(QStringLiteral("TotDescontos"), debitos);
    v.insert(QStringLiteral("VlrLiquido"), liquido);
    v.insert(QStringLiteral("BaseFGTS"), baseFGTS);
    v.insert(QStringLiteral("FGTSVerbas"), fgtsVerbas);
    v.insert(QStringLiteral("FGTSCompensatorio"), fgtsCompensatorio);
    v.insert(QStringLiteral("FGTSRecolher"), SomaImpressa({fgtsVerbas, fgtsCompensatorio}));
    Grava(cdsVerbas, v);

    const QString arquivo =
        Arquivo(AArquivo, NomeArquivoDados({QStringLiteral("Espelho_Verbas_Rescisorias"),
                                            TituloArquivoPessoa(QString::number(matricula), id.Empregado)}));
    return PrintPreview2(AGerarPDF, AGerarHTML, AVisualizar, AImprimir, QStringLiteral("Espelho das Verbas Rescisórias"),
                         arquivo, ACopias);
}
