#include "termination/uGravacaoRescisao.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasRescisao.h"
#include "rules/uRubricas.h"

#include <QVariant>

namespace {

const QString RESCISAO = QStringLiteral("Rescisao");

// A value for the record: the name of its column and what is bound.
struct TColunaRescisao
{
    const char *Nome;
    QVariant Valor;
};

// An amount or quantity as stored: checked, then rounded to two decimals.
QVariant Valor2(double valor, const char *coluna)
{
    ExigeFinito(valor, QString::fromLatin1(coluna));
    return Arredonda(valor, 2);
}

QVariant DataOuNulo(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// A text cut to its column's width; an empty text is stored as null.
QVariant Texto(const char *coluna, const QString &texto)
{
    const QString t = AjustaTamanho(RESCISAO, QString::fromLatin1(coluna), texto);
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

TGravacaoRescisao::TGravacaoRescisao(TfdmKelvaran &dm, const TCalculoRescisao &calculo,
                                     const TDadosGravacaoRescisao &dados)
    : prvDm(dm), prvCalculo(calculo), prvDados(dados)
{
}

// ---- the whole storage ----------------------------------------------------------------------

void TGravacaoRescisao::Processa(const std::function<void()> &tambem)
{
    prvDm.EmTransacao([&] {
        Avisos.clear();
        if (tambem)
            tambem();
        prvRescisaoAnterior = LeRescisaoAnterior();
        GravaRescisao();
        prvCalculo.AtualizaReposicaoFerias();
        GravaGPSRescisao();
        GravaSimplesRescisao();
        EliminaSalarioMesRescisao();
    }, true);
}

QDate TGravacaoRescisao::LeRescisaoAnterior()
{
    TConsultaBanco q = prvDm.Executa(QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ? "),
                                {prvCalculo.Entrada.Matricula.toInt()});
    return q.next() ? DataDeValor(q.value(0)) : QDate();
}

// ---- the record -------------------------------------------------------------------------------

void TGravacaoRescisao::GravaRescisao()
{
    const TEntradaRescisao &e = prvCalculo.Entrada;
    const TResultadoRescisao &r = prvCalculo.R;
    const TDecimoFeriasRescisao &df = r.DF;
    const TMediasRescisao &ven = df.MediaFeriasVen, &dec = df.MediaDecimo, &pro = df.MediaFeriasPro,
                          &avi = r.MediaAviso;
    bool ok = false;
    const int matricula = e.Matricula.trimmed().toInt(&ok);
    if (!ok || !e.DtRescisao.isValid())
        throw EKelvaran(QStringLiteral("Erro ao processar rescisão!"));

    const TColunaRescisao colunas[] = {
        {"Matricula", matricula},
        {"Motivo", Texto("Motivo", e.Motivo)},
        {"Dt_Aviso", DataOuNulo(e.DtAviso)},
        {"Dt_Rescisao", e.DtRescisao},
        {"Vlr_Aviso", Valor2(r.VrAvisoEmpregador, "Vlr_Aviso")},
        {"Vlr_13Sal", Valor2(df.VrDecimoProporcional, "Vlr_13Sal")},
        {"Vlr_Fer_Ven", Valor2(df.VlrFerVen, "Vlr_Fer_Ven")},
        {"Vlr_Ad_Fer_Ven", Valor2(df.VlrAdFerVen, "Vlr_Ad_Fer_Ven")},
        {"Vlr_Fer_Pro", Valor2(df.VlrFerPro, "Vlr_Fer_Pro")},
        {"Vlr_Ad_Fer_Pro", Valor2(df.VlrAdFerPro, "Vlr_Ad_Fer_Pro")},
        {"Vlr_Salario", Valor2(r.VrSalarioMesRescisao, "Vlr_Salario")},
        {"Vr_Quebra_Estabilidade", Valor2(r.VrQuebraEstabilidade, "Vr_Quebra_Estabilidade")},
        {"Dias_Quebra_Estabilidade", r.DiasQuebraEstabilidade},
        {"Vlr_Ad_13Sal", Valor2(df.VrAdiantamentoDecimo, "Vlr_Ad_13Sal")},
        {"Vlr_Pg_Aviso", Valor2(r.VrAvisoEmpregado, "Vlr_Pg_Aviso")},
        {"INSS_Emp_13Sal", Valor2(r.VrINSSEmpDecimo, "INSS_Emp_13Sal")},
        {"INSS_Emp_Inden", Valor2(r.VrINSSEmpSalario, "INSS_Emp_Inden")},
        {"INSS_Pat_13Sal", Valor2(r.VrINSSPatDecimo, "INSS_Pat_13Sal")},
        {"INSS_Pat_Inden", Valor2(r.INSSPatSalario, "INSS_Pat_Inden")},
        {"Imposto_Renda", Valor2(r.ImpostoRenda, "Imposto_Renda")},
        {"Vlr_Fin_Cred", Valor2(r.VlrFinCred, "Vlr_Fin_Cred")},
        {"Vlr_Fin_Deb", Valor2(r.VlrFinDeb, "Vlr_Fin_Deb")},
        {"Vlr_13SalInd", Valor2(df.VrDecimoIndenizadoProjecao, "Vlr_13SalInd")},
        {"IR_13Sal", Valor2(r.IR13Sal, "IR_13Sal")},
        {"IR_Ferias", Valor2(r.IRFerias, "IR_Ferias")},
        {"FGTS_MesResc", Valor2(r.FGTSMesResc, "FGTS_MesResc")},
        {"FGTS_MesAnt", Valor2(r.FGTSMesAnt, "FGTS_MesAnt")},
        {"FGTS_Multa", Valor2(r.FGTSMulta, "FGTS_Multa")},
        {"Sal_Maternid", Valor2(r.SalarioMaternidade, "Sal_Maternid")},
        {"Dias_Maternid", r.DiasMaternidade},
        {"Vr_Salario_Ant", Valor2(r.VrSalarioMesAnterior, "Vr_Salario_Ant")},
        {"FGTS_Verbas", Valor2(r.FGTSVerbas, "FGTS_Verbas")},
        {"FGTS_Saldo", Valor2(r.FGTSSaldo, "FGTS_Saldo")},
        {"Avos_13Sal", Valor2(df.AvosDecimoProporcional, "Avos_13Sal")},
        {"Avos_Ferias", Valor2(df.AvosFeriasProporcionais, "Avos_Ferias")},
        {"Dias_Aviso", r.DiasMesAnterior},
        {"Dias_Rescisao", r.DiasRescisao},
        {"Co_Afastamento", Texto("Co_Afastamento", r.CodAfastamento)},
        {"Cred_Indeniz", Valor2(r.IndenizacaoEmpregador, "Cred_Indeniz")},
        {"Deb_Indeniz", Valor2(r.IndenizacaoEmpregado, "Deb_Indeniz")},
        {"Reposicao_Vaga", Texto("Reposicao_Vaga", prvDados.ReposicaoVaga)},
        {"Adiantamento_Salarial", Valor2(r.VlrAdiantamentoSalarial, "Adiantamento_Salarial")},
        {"Vr_Ferias_Pro_Ind", Valor2(df.VrFeriasIndenizadasProjecao, "Vr_Ferias_Pro_Ind")},
        {"Vr_Ad_Ferias_Pro_Ind", Valor2(df.VrAdicionalFeriasIndenizadasProjecao, "Vr_Ad_Ferias_Pro_Ind")},
        {"Prazo_Aviso_Previo", e.PrazoAvisoPrevio},
        {"Qt_HE_Diurna_Ferias", Valor2(ven.QtMediaHEDiurnas, "Qt_HE_Diurna_Ferias")},
        {"HE_Diurna_Ferias", Valor2(ven.VrMediaHEDiurnas, "HE_Diurna_Ferias")},
        {"DSR_HE_Diurna_Ferias", Valor2(ven.VrMediaDSRHEDiurnas, "DSR_HE_Diurna_Ferias")},
        {"Qt_HE_Noturna_Ferias", Valor2(ven.QtMediaHENoturnas, "Qt_HE_Noturna_Ferias")},
        {"HE_Noturna_Ferias", Valor2(ven.VrMediaHENoturnas, "HE_Noturna_Ferias")},
        {"DSR_HE_Noturna_Ferias", Valor2(ven.VrMediaDSRHENoturnas, "DSR_HE_Noturna_Ferias")},
        {"Qt_HE_Diurna_Decimo", Valor2(dec.QtMediaHEDiurnas, "Qt_HE_Diurna_Decimo")},
        {"HE_Diurna_Decimo", Valor2(dec.VrMediaHEDiurnas, "HE_Diurna_Decimo")},
        {"DSR_HE_Diurna_Decimo", Valor2(dec.VrMediaDSRHEDiurnas, "DSR_HE_Diurna_Decimo")},
        {"Qt_HE_Noturna_Decimo", Valor2(dec.QtMediaHENoturnas, "Qt_HE_Noturna_Decimo")},
        {"HE_Noturna_Decimo", Valor2(dec.VrMediaHENoturnas, "HE_Noturna_Decimo")},
        {"DSR_HE_Noturna_Decimo", Valor2(dec.VrMediaDSRHENoturnas, "DSR_HE_Noturna_Decimo")},
        {"Vr_Fin_FGTS_Ant", Valor2(r.VlrFinFGTSAnt, "Vr_Fin_FGTS_Ant")},
        {"Vr_Fin_FGTS_Resc", Valor2(r.VlrFinFGTSResc, "Vr_Fin_FGTS_Resc")},
        {"Qt_HE_Diurna_Rescisao", Valor2(r.QtHEDiurnasResc, "Qt_HE_Diurna_Rescisao")},
        {"HE_Diurna_Rescisao", Valor2(r.VrHEDiurnasResc, "HE_Diurna_Rescisao")},
        {"DSR_HE_Diurna_Rescisao", Valor2(r.VrDSRHEDiurnasResc, "DSR_HE_Diurna_Rescisao")},
        {"Qt_HE_Noturna_Rescisao", Valor2(r.QtHENoturnasResc, "Qt_HE_Noturna_Rescisao")},
        {"HE_Noturna_Rescisao", Valor2(r.VrHENoturnasResc, "HE_Noturna_Rescisao")},
        {"DSR_HE_Noturna_Rescisao", Valor2(r.VrDSRHENoturnasResc, "DSR_HE_Noturna_Rescisao")},
        {"Qt_Hora_Ad_Noturno_Ferias", Valor2(ven.QtMediaHRAdNoturno, "Qt_Hora_Ad_Noturno_Ferias")},
        {"Vr_Ad_Noturno_Ferias", Valor2(ven.VrMediaAdNoturno, "Vr_Ad_Noturno_Ferias")},
        {"DSR_Ad_Noturno_Ferias", Valor2(ven.VrMediaDSRAdNoturno, "DSR_Ad_Noturno_Ferias")},
        {"Qt_Hora_Ad_Noturno_Decimo", Valor2(dec.QtMediaHRAdNoturno, "Qt_Hora_Ad_Noturno_Decimo")},
        {"Vr_Ad_Noturno_Decimo", Valor2(dec.VrMediaAdNoturno, "Vr_Ad_Noturno_Decimo")},
        {"DSR_Ad_Noturno_Decimo", Valor2(dec.VrMediaDSRAdNoturno, "DSR_Ad_Noturno_Decimo")},
        {"Qt_Hora_Ad_Noturno_Resc", Valor2(r.QtHRAdNoturnoResc, "Qt_Hora_Ad_Noturno_Resc")},
        {"Vr_Ad_Noturno_Resc", Valor2(r.VrAdNoturnoResc, "Vr_Ad_Noturno_Resc")},
        {"DSR_Ad_Noturno_Resc", Valor2(r.VrDSRAdNoturnoResc, "DSR_Ad_Noturno_Resc")},
        {"Cotas_SF", Valor2(r.CotasSF, "Cotas_SF")},
        {"Vr_Salario_Familia", Valor2(r.VrSalarioFamilia, "Vr_Salario_Familia")},
        {"Bco_Horas_Horas", Valor2(r.RegBanco.VrHorasExtras, "Bco_Horas_Horas")},
        {"Bco_Horas_DSR_Horas", Valor2(r.RegBanco.VrDSRHorasExtras, "Bco_Horas_DSR_Horas")},
        {"Vr_Dobra_Ferias", Valor2(df.VrDobrasFerias, "Vr_Dobra_Ferias")},
        {"Qt_Dobra_Ferias", Valor2(df.QtDobrasFerias, "Qt_Dobra_Ferias")},
        {"Vr_Terco_Dobra_Ferias", Valor2(df.VrTercoDobrasFerias, "Vr_Terco_Dobra_Ferias")},
        {"Qt_HE_Diurna_Aviso", Valor2(avi.QtMediaHEDiurnas, "Qt_HE_Diurna_Aviso")},
        {"HE_Diurna_Aviso", Valor2(avi.VrMediaHEDiurnas, "HE_Diurna_Aviso")},
        {"DSR_HE_Diurna_Aviso", Valor2(avi.VrMediaDSRHEDiurnas, "DSR_HE_Diurna_Aviso")},
        {"Qt_HE_Noturna_Aviso", Valor2(avi.QtMediaHENoturnas, "Qt_HE_Noturna_Aviso")},
        {"HE_Noturna_Aviso", Valor2(avi.VrMediaHENoturnas, "HE_Noturna_Aviso")},
        {"DSR_HE_Noturna_Aviso", Valor2(avi.VrMediaDSRHENoturnas, "DSR_HE_Noturna_Aviso")},
        {"Qt_HE_Diurna_Ferias_Pro", Valor2(pro.QtMediaHEDiurnas, "Qt_HE_Diurna_Ferias_Pro")},
        {"HE_Diurna_Ferias_Pro", Valor2(pro.VrMediaHEDiurnas, "HE_Diurna_Ferias_Pro")},
        {"DSR_HE_Diurna_Ferias_Pro", Valor2(pro.VrMediaDSRHEDiurnas, "DSR_HE_Diurna_Ferias_Pro")},
        {"Qt_HE_Noturna_Ferias_Pro", Valor2(pro.QtMediaHENoturnas, "Qt_HE_Noturna_Ferias_Pro")},
        {"HE_Noturna_Ferias_Pro", Valor2(pro.VrMediaHENoturnas, "HE_Noturna_Ferias_Pro")},
        {"DSR_HE_Noturna_Ferias_Pro", Valor2(pro.VrMediaDSRHENoturnas, "DSR_HE_Noturna_Ferias_Pro")},
        {"Qt_Hora_Ad_Noturno_Aviso", Valor2(avi.QtMediaHRAdNoturno, "Qt_Hora_Ad_Noturno_Aviso")},
        {"Vr_Ad_Noturno_Aviso", Valor2(avi.VrMediaAdNoturno, "Vr_Ad_Noturno_Aviso")},
        {"DSR_Ad_Noturno_Aviso", Valor2(avi.VrMediaDSRAdNoturno, "DSR_Ad_Noturno_Aviso")},
        {"Qt_Ho_Ad_Noturno_Fer_Pro", Valor2(pro.QtMediaHRAdNoturno, "Qt_Ho_Ad_Noturno_Fer_Pro")},
        {"Vr_Ad_Noturno_Fer_Pro", Valor2(pro.VrMediaAdNoturno, "Vr_Ad_Noturno_Fer_Pro")},
        {"DSR_Ad_Noturno_Fer_Pro", Valor2(pro.VrMediaDSRAdNoturno, "DSR_Ad_Noturno_Fer_Pro")},
        {"Vr_Faltas", Valor2(r.VrFaltas + r.VrAtrasos, "Vr_Faltas")},
        {"Vr_Vale_Transporte", Valor2(r.ValeTransporte, "Vr_Vale_Transporte")},
        {"Iniciativa", Texto("Iniciativa", e.Iniciativa)},
        {"Vr_Ferias_Antecipadas", Valor2(df.VrFeriasAntecipadas, "Vr_Ferias_Antecipadas")},
        {"Qt_Ferias_Antecipadas", Valor2(df.QtDiasFeriasAntecipadas, "Qt_Ferias_Antecipadas")},
    };
    QStringList nomes;
    QVariantList valores;
    for (const TColunaRescisao &c : colunas) {
        nomes << QString::fromLatin1(c.Nome);
        valores << c.Valor;
    }
    try {
        // one row per employee: a new termination replaces it in place
        prvDm.InsereOuAtualiza(RESCISAO, nomes, valores, {QStringLiteral("Matricula")});
        prvDm.ComandoExec(QStringLiteral(" update Empregad set Dt_Demissao = ? where Matricula = ? "),
                          {e.DtRescisao, matricula});
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao processar rescisão!"));
    }
}

// ---- collection rows --------------------------------------------------------------------------

void TGravacaoRescisao::GravaGPSRescisao()
{
    const TResultadoRescisao &r = prvCalculo.R;
    const int mat = prvCalculo.Entrada.Matricula.toInt();
    const int ano = prvCalculo.Entrada.DtRescisao.year();
    const int mes = prvCalculo.Entrada.DtRescisao.month();
    const double patronal = r.INSSPatSalario + r.VrINSSPatDecimo;
    const double empregado = r.VrINSSEmpSalario + r.VrINSSEmpDecimo;
    ExigeFinito(patronal, QStringLiteral("INSS do empregador"));
    ExigeFinito(empregado, QStringLiteral("INSS do empregado"));
    ExigeFinito(r.INSSPatARecolher, QStringLiteral("INSS do empregador a recolher"));
    ExigeFinito(r.INSSEmpARecolher, QStringLiteral("INSS do empregado a recolher"));
    const QString insere = QStringLiteral(" insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, "
                                          " Mes_Rec, Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, ?, ?, ?, ?, ?, ?, ?) ");

    // earlier terminations of the employee leave no item behind
    prvDm.ComandoExec(QStringLiteral(" delete from GPS where Matricula = ? and Referencia = 5 "), {mat});
    if (patronal > 0 || empregado > 0)
        prvDm.ComandoExec(insere, {mat, ano, mes, 5, ano, mes, Arredonda(patronal, 2), Arredonda(empregado, 2)});

    prvDm.ComandoExec(QStringLiteral(" delete from GPS where Matricula = ? and Ano_Rec = ? and Mes_Rec = ? "
                                     "    and Referencia = 4 "),
                      {mat, ano, mes});
    if (r.INSSPatARecolher > 0 || r.INSSEmpARecolher > 0) {
        // the month's own item, still waiting for a guide, has the same key
        prvDm.ComandoExec(QStringLiteral(" delete from GPS where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? "
                                         "    and Referencia = 4 "),
                          {mat, ano, mes});
        prvDm.ComandoExec(insere, {mat, ano, mes, 4, ano, mes, Arredonda(r.INSSPatARecolher, 2),
                                   Arredonda(r.INSSEmpARecolher, 2)});
    }
}

QDate TGravacaoRescisao::VencimentoINSS() const
{
    const QDate t = prvCalculo.Entrada.DtRescisao;
    const QDate dia7 = QDate(t.year(), t.month(), 7).addMonths(1);
    return LeData(CalculaPrazos(prvDm, prvDados.Municipio, dia7, QStringLiteral("-"), true));
}

QDate TGravacaoRescisao::VencimentoFGTS() const
{
    // the FGTS that no termination guide collects goes with the month's DAE
    if (FGTSRescisaoNoDAEMensal(prvCalculo.Codigo()))
        return VencimentoINSS();
    const QDate t = prvCalculo.Entrada.DtRescisao;
    const QString tipo = prvCalculo.Entrada.Tipo.toUpper();
    if (tipo == QLatin1String("TRABALHADO"))
        return LeData(CalculaPrazos(prvDm, prvDados.Municipio, t.addDays(1), QStringLiteral("+"), true));
    if (tipo == QLatin1String("INDENIZADO"))
        return LeData(CalculaPrazos(prvDm, prvDados.Municipio, t.addDays(10), QStringLiteral("-"), true));
    return QDate();
}

void TGravacaoRescisao::ExcluiSimplesRescisao(int ano, int mes)
{
    try {
        prvDm.ComandoExec(QStringLiteral(" delete from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                         "    and Id_Referencia in (31, 32, 33, 34, 35) "),
                          {prvCalculo.Entrada.Matricula.toInt(), ano, mes});
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao eliminar SIMPLES!"));
    }
}

void TGravacaoRescisao::GravaSimplesRescisao()
{
    const TResultadoRescisao &r = prvCalculo.R;
    const int mat = prvCalculo.Entrada.Matricula.toInt();
    const QDate t = prvCalculo.Entrada.DtRescisao;
    const int ano = t.year(), mes = t.month();
    const QDate d1 = VencimentoINSS();
    const QDate d2 = VencimentoFGTS();

    ExcluiSimplesRescisao(ano, mes);
    // the rows of a termination processed before in another month belong to
    // no termination any more
    if (prvRescisaoAnterior.isValid() &&
        (prvRescisaoAnterior.year() != ano || prvRescisaoAnterior.month() != mes)) {
        ExcluiSimplesRescisao(prvRescisaoAnterior.year(), prvRescisaoAnterior.month());
        // that month has no termination left to wait for
        RecompoeRecolhimentoMes(prvDm, mat, prvRescisaoAnterior.year(), prvRescisaoAnterior.month(), nullptr,
                                TReprocessar::Rescisao);
        // an earlier month: the termination paid its salary and pays it no more
        if (prvRescisaoAnterior < QDate(ano, mes, 1)) {
            MarcaSalarioMes(prvDm, mat, prvRescisaoAnterior.year(), prvRescisaoAnterior.month());
            Avisos << QStringLiteral("A rescisão processada antes, de %1, pagava o salário de %2; a de %3 não o "
                                     "paga: processe-o em Pagamento de Salários.")
                              .arg(DataTexto(prvRescisaoAnterior),
                                   NomeMes(prvRescisaoAnterior.month()).toLower() + QLatin1Char('/') +
                                       QString::number(prvRescisaoAnterior.year()),
                                   DataTexto(t)) +
                          TextoMesDesatualizado(prvRescisaoAnterior.year(), prvRescisaoAnterior.month());
        }
    }

    struct TLinhaSimples
    {
        int Id;
        bool Grava;
        double BaseINSS, BaseSAT, BaseFGTS, BaseIRRF, INSSEmpregado, INSSEmpregador, SAT, FGTS, IcFGTS, IRRF;
        QDate VencINSS, VencSAT, VencFGTS, VencIRRF;
        double SalarioFamilia;
        const char *Erro;
    };
    const QDate nenhuma;
    const TLinhaSimples linhas[] = {
        {31, r.FGTSMesAnt > 0, 0, 0, r.BaseFGTSMesAnterior, 0, 0, 0, 0, r.FGTSMesAnt, r.VrIcFGTSMesAnterior, 0,
         nenhuma, nenhuma, d2, nenhuma, 0, "Erro ao atualizar SIMPLES mês anterior!"},
        {32,
         r.VrINSSEmpSalario > 0 || r.INSSPatSalario > 0 || r.VrSATRescisao > 0 || r.FGTSMesResc > 0 ||
             r.ImpostoRenda > 0 || r.IRFerias > 0,
         r.BaseCalculoINSSRescisao, r.BaseCalculoSATRescisao, r.BaseFGTSMesRescisao, r.BaseCalculoIRRFRescisao,
         r.VrINSSEmpSalario, r.INSSPatSalario, r.VrSATRescisao, r.FGTSMesResc, r.VrIcFGTSMesRescisao,
         r.ImpostoRenda + r.IRFerias, d1, d1, d2, d1, r.VrSalarioFamilia, "Erro ao atualizar SIMPLES mês rescisão!"},
        {33, r.FGTSVerbas > 0, 0, 0, r.BaseFGTSAvisoIndenizado, 0, 0, 0, 0, r.FGTSVerbas,
         r.VrIcFGTSAvisoIndenizado, 0, nenhuma, nenhuma, d2, nenhuma, 0,
         "Erro ao atualizar SIMPLES aviso indenizado!"},
        {34, r.VrINSSEmpDecimo > 0 || r.VrINSSPatDecimo > 0 || r.VrFGTSDecimo > 0 || r.IR13Sal > 0,
         r.BaseCalculoINSSDecimo, r.BaseCalculoSATDecimo, r.BaseFGTSDecimo, r.BaseCalculoIRRFDecimo,
         r.VrINSSEmpDecimo, r.VrINSSPatDecimo, r.VrSATDecimo, r.VrFGTSDecimo, r.VrIcFGTSDecimo, r.IR13Sal, d1, d1,
         r.VrFGTSDecimo > 0 || r.VrIcFGTSDecimo > 0 ? d2 : nenhuma, d1, 0, "Erro ao atualizar SIMPLES décimo!"},
        {35, r.SaldoFeriasParaINSS > 0, r.SaldoFeriasParaINSS, r.SaldoFeriasParaINSS, r.SaldoFeriasParaINSS, 0, 0,
         0, 0, 0, 0, 0, nenhuma, nenhuma, nenhuma, nenhuma, 0, "Erro ao atualizar SIMPLES férias!"},
    };
    for (const TLinhaSimples &l : linhas) {
        if (!l.Grava)
            continue;
        const QString erro = QString::fromUtf8(l.Erro);
        QVariantList valores = {mat, ano, mes, l.Id};
        for (double v : {l.BaseINSS, l.BaseSAT, l.BaseFGTS, l.BaseIRRF, l.INSSEmpregado, l.INSSEmpregador, l.SAT,
                         l.FGTS, l.IcFGTS, l.IRRF}) {
            ExigeFinito(v, erro);
            valores << Arredonda(v, 2);
        }
        for (const QDate &d : {l.VencINSS, l.VencSAT, l.VencFGTS, l.VencIRRF})
            valores << DataOuNulo(d);
        ExigeFinito(l.SalarioFamilia, erro);
        valores << Arredonda(l.SalarioFamilia, 2);
        try {
            prvDm.ComandoExec(QStringLiteral(" insert into Simples (Matricula, Ano, Mes, Id_Referencia, "
                                             " Vr_Base_INSS, Vr_Base_SAT, Vr_Base_FGTS, Vr_Base_IRRF, "
                                             " Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, Vr_Ic_FGTS, "
                                             " Vr_IRRF, Dt_Vencimento_INSS, Dt_Vencimento_SAT, "
                                             " Dt_Vencimento_FGTS, Dt_Vencimento_IRRF, Vr_Salario_Familia) "
                                             " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "),
                              valores);
        } catch (const std::exception &) {
            RelancaComo(erro);
        }
    }
}

void TGravacaoRescisao::EliminaSalarioMesRescisao()
{
    const QDate t = prvCalculo.Entrada.DtRescisao;
    const QString &mat = prvCalculo.Entrada.Matricula;
    if (ChecaPagamentoSalario(prvDm, mat, QString::number(t.year()), QString::number(t.month())) !=
        SEM_PAGAMENTO_SALARIO) {
        // the salary stored for the month, as its payslip printed it, is
        // replaced: named, with what to print again
        for (const TPagamento &p : PagamentosMes(prvDm, mat.toInt(), t.year(), t.month()))
            if (p.Origem == TOrigemPagamento::Salario) {
                const QString competencia =
                    NomeMes(t.month()).toLower() + QLatin1Char('/') + QString::number(t.year());
                Avisos << QStringLiteral("O salário de %1 processado antes (créditos de R$ %2, líquido de R$ %3) "
                                         "foi excluído: a rescisão de %4 paga o saldo de salário do mês em seu "
                                         "lugar, e o contracheque desse salário não vale mais. Emita de novo o "
                                         "espelho do DAE e o Resumo da Folha de %1 e o Extrato Anual de %5.")
                              .arg(competencia, FormataN(p.Creditos(), 0, 2), FormataN(p.Liquido(), 0, 2),
                                   DataTexto(t), QString::number(t.year()));
            }
        prvDm.ComandoExec(
            QStringLiteral(" delete from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ? "),
            {mat.toInt(), t.year(), t.month()});
    }
    // the month's DAE row keeps only what the month's vacation and 13th
    // salary put in it: the termination's rows collect the month's pay, and
    // the termination's DAE collects the rest. Rebuilt even without a salary
    // row, so a row an earlier version left holding the deleted salary is
    // brought up to date. The month waits no more for its termination, nor
    // for the salary a deleted termination left unpaid (this one pays it).
    RecompoeRecolhimentoMes(prvDm, mat.toInt(), t.year(), t.month(), nullptr, TReprocessar::Rescisao);
    if (ReprocessarMes(prvDm, mat.toInt(), t.year(), t.month()) == TReprocessar::Salario)
        RecompoeRecolhimentoMes(prvDm, mat.toInt(), t.year(), t.month(), nullptr, TReprocessar::Salario);
}

// ---- preview lines ----------------------------------------------------------------------------

QString TLinhaContrachequeRescisao::TextoCredito() const
{
    return FormataN(Credito, 18, 2);
}

QString TLinhaContrachequeRescisao::TextoDebito() const
{
    return FormataN(Debito, 18, 2);
}

QList<TLinhaContrachequeRescisao> LinhasContrachequeRescisao(const TCalculoRescisao &calculo)
{
    QList<TLinhaContrachequeRescisao> linhas;
    const TEntradaRescisao &e = calculo.Entrada;
    if (!e.DtRescisao.isValid())
        return linhas;
    const TResultadoRescisao &r = calculo.R;
    const TDecimoFeriasRescisao &df = r.DF;
    const TMediasRescisao &avi = r.MediaAviso, &dec = df.MediaDecimo, &pro = df.MediaFeriasPro,
                          &ven = df.MediaFeriasVen;
    const QString secao = QString::fromUtf8(SECAO_CONTRACHEQUE_RESCISAO);
    const QDate data = e.DtRescisao;

    auto texto = [&](int item) { return RecuperaDescricaoRubrica(secao, item); };
    auto credito = [&](const QString &descricao, double valor, const char *codigo) {
        TLinhaContrachequeRescisao l;
        l.Descricao = descricao;
        l.Credito = valor;
        QString letras = QStringLiteral("---");
        RecuperaIncidenciaRubrica(secao, QString::fromLatin1(codigo), data, letras);
        letras = letras.leftJustified(3, QLatin1Char('-'));
        l.INSS = letras.mid(0, 1);
        l.IRRF = letras.mid(1, 1);
        l.FGTS = letras.mid(2, 1);
        linhas << l;
    };
    auto debito = [&](const QString &descricao, double valor) {
        TLinhaContrachequeRescisao l;
        l.Descricao = descricao;
        l.Debito = valor;
        linhas << l;
    };
    // quantity forms of the captions
    auto qt = [](double q) { return FormataN(q, 5, 2).trimmed(); };
    auto dias = [&](int item, int n) {
        return texto(item) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(' ') +
               (n == 1 ? QStringLiteral("dia") : QStringLiteral("dias")) + QLatin1Char(')');
    };
    auto horas = [&](int item, double q) {
        return texto(item) + QStringLiteral(" (") + qt(q) + QLatin1Char(' ') +
               (q == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) + QLatin1Char(')');
    };

    // vacation enjoyed in the month
    if (r.SaldoFeriasParaINSS != 0) {
        credito(dias(148, r.QtDiasFerias), r.VrFeriasMes, "eSocial1910");
        credito(dias(149, r.QtDiasFerias), r.VrAdicionalMes, "eSocial1920");
        credito(dias(150, r.QtDiasFerias), r.INSSEmpregadoFerias, "eSocial5183");
    }

    // notice and its averages
    if (r.VrAvisoEmpregador > 0) {
        double diasAviso = e.PrazoAvisoPrevio;
        if (e.QtDiasAviso > 0)
            diasAviso = e.QtDiasAjustados < e.QtDiasAviso ? e.QtDiasAviso - e.QtDiasAjustados : e.QtDiasAviso;
        diasAviso = DiasAvisoPrevioPagos(calculo.Codigo(), diasAviso);
        credito(QStringLiteral("Aviso Prévio (") +
                    QString::number(diasAviso, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')) +
                    QStringLiteral(" dias)"),
                r.VrAvisoEmpregador, "eSocial3030");
        if (avi.VrMediaHEDiurnas > 0)
            credito(horas(142, avi.QtMediaHEDiurnas), avi.VrMediaHEDiurnas, "eSocial3030");
        if (avi.VrMediaDSRHEDiurnas > 0)
            credito(texto(143), avi.VrMediaDSRHEDiurnas, "eSocial3030");
        if (avi.VrMediaHENoturnas > 0)
            credito(horas(144, avi.QtMediaHENoturnas), avi.VrMediaHENoturnas, "eSocial3030");
        if (avi.VrMediaDSRHENoturnas > 0)
            credito(texto(145), avi.VrMediaDSRHENoturnas, "eSocial3030");
        if (avi.VrMediaAdNoturno > 0)
            credito(horas(146, avi.QtMediaHRAdNoturno), avi.VrMediaAdNoturno, "eSocial3030");
        if (avi.VrMediaDSRAdNoturno > 0)
            credito(texto(147), avi.VrMediaDSRAdNoturno, "eSocial3030");
    }

    // salary
    if (r.VrSalarioMesRescisao > 0)
        credito(dias(101, r.DiasRescisao), r.VrSalarioMesRescisao, "eSocial3000");
    // the stability's days after the termination, an indemnity of its own
    if (r.VrQuebraEstabilidade > 0)
        credito(dias(152, r.DiasQuebraEstabilidade), r.VrQuebraEstabilidade, ITEM_QUEBRA_ESTABILIDADE);
    if (r.VrSalarioMesAnterior > 0)
        credito(dias(100, r.DiasMesAnterior), r.VrSalarioMesAnterior, "eSocial3000");

    // 13th salary
    if (df.VrDecimoProporcional > 0)
        credito(texto(107), df.VrDecimoProporcional, "eSocial3020");
    if (dec.VrMediaHEDiurnas > 0)
        credito(horas(109, dec.QtMediaHEDiurnas), dec.VrMediaHEDiurnas, "eSocial1100");
    if (dec.VrMediaDSRHEDiurnas > 0)
        credito(texto(110), dec.VrMediaDSRHEDiurnas, "eSocial1210");
    if (dec.VrMediaHENoturnas > 0)
        credito(horas(111, dec.QtMediaHENoturnas), dec.VrMediaHENoturnas, "eSocial1101");
    if (dec.VrMediaDSRHENoturnas > 0)
        credito(texto(112), dec.VrMediaDSRHENoturnas, "eSocial1210");
    if (dec.VrMediaAdNoturno > 0)
        credito(horas(127, dec.QtMediaHRAdNoturno), dec.VrMediaAdNoturno, "eSocial1130");
    if (dec.VrMediaDSRAdNoturno > 0)
        credito(texto(128), dec.VrMediaDSRAdNoturno, "eSocial1211");
    if (df.VrDecimoIndenizadoProjecao > 0)
        credito(texto(108), df.VrDecimoIndenizadoProjecao, "eSocial3010");

    // vacation: double pay, proportional, on the notice projection, due
    if (df.VrDobrasFerias > 0)
        credito(texto(134) + QStringLiteral(" (") + qt(df.QtDobrasFerias) + QStringLiteral("  ") +
                    (df.QtDobrasFerias == 1 ? QStringLiteral("período") : QStringLiteral("períodos")) +
                    QLatin1Char(')'),
                df.VrDobrasFerias, "eSocial3040");
    if (df.VrTercoDobrasFerias > 0)
        credito(texto(135) + QStringLiteral(" (") + qt(df.QtDobrasFerias) + QStringLiteral(" períodos)"),
                df.VrTercoDobrasFerias, "eSocial3070");
    if (df.VlrFerPro > 0)
        credito(texto(115), df.VlrFerPro, "eSocial3050");
    if (pro.VrMediaHEDiurnas > 0)
        credito(horas(136, pro.QtMediaHEDiurnas), pro.VrMediaHEDiurnas, "eSocial3050");
    if (pro.VrMediaDSRHEDiurnas > 0)
        credito(texto(137), pro.VrMediaDSRHEDiurnas, "eSocial3050");
    if (pro.VrMediaHENoturnas > 0)
        credito(horas(138, pro.QtMediaHENoturnas), pro.VrMediaHENoturnas, "eSocial3050");
    if (pro.VrMediaDSRHENoturnas > 0)
        credito(texto(139), pro.VrMediaDSRHENoturnas, "eSocial3050");
    if (pro.VrMediaAdNoturno > 0)
        credito(horas(140, pro.QtMediaHRAdNoturno), pro.VrMediaAdNoturno, "eSocial3050");
    if (pro.VrMediaDSRAdNoturno > 0)
        credito(texto(141), pro.VrMediaDSRAdNoturno, "eSocial3050");
    if (df.VlrAdFerPro > 0)
        credito(texto(116), df.VlrAdFerPro, "eSocial3070");
    if (df.VrFeriasIndenizadasProjecao > 0)
        credito(texto(117), df.VrFeriasIndenizadasProjecao, "eSocial3065");
    if (df.VrAdicionalFeriasIndenizadasProjecao > 0)
        credito(texto(118), df.VrAdicionalFeriasIndenizadasProjecao, "eSocial3070");
    if (df.VlrFerVen > 0) {
        credito(texto(113) + QStringLiteral(" (") + qt(df.QtFeriasVencidas) + QStringLiteral(" )"), df.VlrFerVen,
                "eSocial3060");
        if (ven.VrMediaHEDiurnas > 0)
            credito(horas(103, ven.QtMediaHEDiurnas), ven.VrMediaHEDiurnas, "eSocial3060");
        if (ven.VrMediaDSRHEDiurnas > 0)
            credito(texto(104), ven.VrMediaDSRHEDiurnas, "eSocial3060");
        if (ven.VrMediaHENoturnas > 0)
            credito(horas(105, ven.QtMediaHENoturnas), ven.VrMediaHENoturnas, "eSocial3060");
        if (ven.VrMediaDSRHENoturnas > 0)
            credito(texto(106), ven.VrMediaDSRHENoturnas, "eSocial3060");
        if (ven.VrMediaAdNoturno > 0)
            credito(horas(129, ven.QtMediaHRAdNoturno), ven.VrMediaAdNoturno, "eSocial3060");
        if (ven.VrMediaDSRAdNoturno > 0)
            credito(texto(130), ven.VrMediaDSRAdNoturno, "eSocial3060");
        if (df.VlrAdFerVen > 0)
            credito(texto(114), df.VlrAdFerVen, "eSocial3070");
    }

    // others
    if (r.VrSalarioFamilia > 0)
        credito(texto(131) + QStringLiteral(" (") + qt(r.CotasSF) + QLatin1Char(' ') +
                    (r.CotasSF == 1 ? QStringLiteral("cota") : QStringLiteral("cotas")) + QLatin1Char(')'),
                r.VrSalarioFamilia, "eSocial1720");
    if (r.IndenizacaoEmpregador > 0)
        credito(texto(119), r.IndenizacaoEmpregador, "eSocial3100");

    // overtime and night premium of the month, each rate's rest-day line
    // after the overtime line of its period
    const TRegArrayHoraExtra &a = r.RegArrayHoraExtra;
    auto dsrPorTaxa = [&](const char *periodo, int item) {
        for (int i = TVetorHoraExtra<double>::Primeiro; i <= TVetorHoraExtra<double>::Ultimo; ++i)
            if (a.VrDSR[i] > 0 && a.Periodo[i] == QLatin1String(periodo))
                credito(texto(item) + QStringLiteral(" (") + qt(a.QtHoras[i]) + QLatin1Char(' ') +
                            (a.QtHoras[i] == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) +
                            QStringLiteral(" a ") + FloatTexto(a.Percentual[i], 2) + QStringLiteral("% )"),
                        a.VrDSR[i], "eSocial1210");
    };
    if (r.VrHEDiurnasResc > 0)
        credito(texto(121) + QStringLiteral(" (") + qt(r.QtHEDiurnasResc) + QStringLiteral(" horas)"),
                r.VrHEDiurnasResc, "eSocial1100");
    dsrPorTaxa("D", 122);
    if (r.VrHENoturnasResc > 0)
        credito(texto(123) + QStringLiteral(" (") + qt(r.QtHENoturnasResc) + QStringLiteral(" horas)"),
                r.VrHENoturnasResc, "eSocial1101");
    dsrPorTaxa("N", 124);
    if (r.VrAdNoturnoResc > 0)
        credito(texto(125) + QStringLiteral(" (") + qt(r.QtHRAdNoturnoResc) + QStringLiteral(" horas)"),
                r.VrAdNoturnoResc, "eSocial1130");
    if (r.VrDSRAdNoturnoResc > 0)
        credito(texto(126), r.VrDSRAdNoturnoResc, "eSocial1211");

    // time bank
    if (r.RegBanco.VrHorasExtras > 0)
        credito(texto(132), r.RegBanco.VrHorasExtras, "eSocial1120");
    if (r.RegBanco.VrDSRHorasExtras > 0)
        credito(texto(133), r.RegBanco.VrDSRHorasExtras, "eSocial1210");

    // credit movements, with the incidences they were recorded with
    if (r.VlrFinCred != 0)
        for (const TMovimentoCredito &m : r.MovFinanceiroCredito) {
            if (!(m.Valor > 0))
                continue;
            TLinhaContrachequeRescisao l;
            l.Descricao = m.Descricao;
            l.Credito = m.Valor;
            l.INSS = m.INSS;
            l.IRRF = m.IRRF;
            l.FGTS = m.FGTS;
            linhas << l;
        }

    // debits
    if (r.VrFaltas + r.VrAtrasos > 0)
        debito(texto(210), r.VrFaltas + r.VrAtrasos);
    if (r.VlrAdiantamentoSalarial > 0)
        debito(texto(202), r.VlrAdiantamentoSalarial);
    if (df.VrAdiantamentoDecimo > 0)
        debito(texto(200), df.VrAdiantamentoDecimo);
    if (r.VrAvisoEmpregado > 0)
        debito(e.QtDiasAjustados < e.QtDiasAviso
                   ? QStringLiteral("Indenização do Aviso Prévio (") +
                         QString::number(e.QtDiasAviso - e.QtDiasAjustados) + QStringLiteral(" dias)")
                   : texto(201),
               r.VrAvisoEmpregado);
    if (r.ValeTransporte > 0)
        debito(texto(211), r.ValeTransporte);
    if (r.VrINSSEmpSalario != 0)
        debito(texto(205), r.VrINSSEmpSalario);
    if (r.ImpostoRenda != 0)
        debito(texto(207), r.ImpostoRenda);
    if (r.VrINSSEmpDecimo != 0)
        debito(texto(206), r.VrINSSEmpDecimo);
    if (r.IR13Sal != 0)
        debito(texto(208), r.IR13Sal);
    if (r.IRFerias != 0)
        debito(texto(209), r.IRFerias);
    if (r.IndenizacaoEmpregado > 0)
        debito(texto(203), r.IndenizacaoEmpregado);
    if (r.SaldoFeriasParaINSS != 0)
        debito(texto(212), r.SaldoFeriasParaINSS);
    if (r.VlrFinDeb != 0)
        debito(texto(204), r.VlrFinDeb);
    if (df.VrFeriasAntecipadas != 0)
        debito(TextoComDias(texto(213), df.QtDiasFeriasAntecipadas), df.VrFeriasAntecipadas);

    // totals: a value of the other sign goes into the other column
    auto total = [&](int item, double valor, bool naCredito) {
        TLinhaContrachequeRescisao l;
        l.Descricao = texto(item);
        (naCredito ? l.Credito : l.Debito) = valor;
        linhas << l;
    };
    // each total is the sum of the lines above it as the list prints them,
    // and the net their difference, so the preview adds up to the cent
    double creditos = 0, debitos = 0;
    for (const TLinhaContrachequeRescisao &l : linhas) {
        creditos += ValorImpresso(l.Credito);
        debitos += ValorImpresso(l.Debito);
    }
    creditos = ValorImpresso(creditos);
    debitos = ValorImpresso(debitos);
    const double liquido = ValorImpresso(creditos - debitos);
    total(901, creditos, creditos >= 0);
    total(902, debitos, !(debitos >= 0));
    total(903, liquido, liquido >= 0);
    return linhas;
}
