#include "payroll/uCalculoFerias.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasRecolhimento.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The rules take years and months as decimal texts without leading zeros.
QString Num(int n)
{
    return QString::number(n);
}

// The eSocial rule counts every month as 30 days from 10/2015 on.
bool RegraESocial(const TEntradaFerias &e)
{
    return e.ObservarESocial && e.DtIniFerias >= QDate(2015, 10, 1);
}

} // namespace

TCalculoFerias::TCalculoFerias(TfdmKelvaran &dm, const TEntradaFerias &entrada) : prvDm(dm), prvEntrada(entrada)
{
}

int TCalculoFerias::DiasLicencaPeriodo(const QString &tipo)
{
    const QDate ini = prvEntrada.DtIniAquisic, fim = prvEntrada.DtFimAquisic;
    if (!ini.isValid() || !fim.isValid())
        return 0;
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Dt_Inicio, Dt_Fim from Licenca "
                                               "where Matricula = ? and Tipo = ? and Dt_Inicio <= ? and Dt_Fim >= ?"),
                                {prvEntrada.Matricula.toInt(), tipo, fim, ini});
    int dias = 0;
    while (q.next()) {
        const QDate a = DataDeValor(q.value(0)), b = DataDeValor(q.value(1));
        if (!a.isValid() || !b.isValid())
            continue;
        const QDate de = std::max(a, ini), ate = std::min(b, fim);
        if (de <= ate)
            dias += int(de.daysTo(ate)) + 1;
    }
    return dias;
}

// Days granted by the stored row of this very vacation (a reprocessing).
int TCalculoFerias::DiasMesmaFerias()
{
    if (!prvEntrada.DtIniAquisic.isValid() || !prvEntrada.DtIniFerias.isValid())
        return 0;
    return int(prvDm.ComandoSelectDbl(QStringLiteral("select coalesce(sum(Qt_Concedida), 0) from Ferias "
                                                     "where Matricula = ? and Dt_Ini_Aquisic = ? and Dt_Ini_Ferias = ?"),
                                      {prvEntrada.Matricula.toInt(), prvEntrada.DtIniAquisic, prvEntrada.DtIniFerias}));
}

void TCalculoFerias::ApuraSaldoFerias()
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    // a value that a filter or a sum of the vacation's steps would pass over
    // is named first
    ConfereValoresEmpregado(prvDm, kvregras::InteiroRef(e.Matricula));
    r.Mensagem.clear();
    r.DiasLegaisFerias = ::ApuraDiasLegaisFerias(prvDm, e.CargaHoraria);
    r.QtFaltas = VerificaDiasFaltasSemDSR(prvDm, e.Matricula, e.DtIniAquisic, e.DtFimAquisic);
    r.QtDiasLicencaNRem = DiasLicencaPeriodo(QStringLiteral("21"));
    r.QtFaltasFerias = r.QtFaltas;
    if (e.CargaHoraria > 25 || e.DtIniFerias.isValid()) {
        // a part-timer's days follow her weekly hours alone since 11/11/2017
        // (DiasFeriasDoPeriodo): her absences, still shown, take no day
        if (e.CargaHoraria <= 25 && e.DtIniFerias >= QDate(2017, 11, 11))
            r.QtFaltasFerias = 0;
        r.QtDiasFerias = DiasFeriasDoPeriodo(r.QtFaltasFerias + r.QtDiasLicencaNRem, e.CargaHoraria, e.DtIniFerias);
    }
    r.QtDiasAuxDoenca = RecuperaDiasAuxilioDoenca(prvDm, e.Matricula, DataTexto(e.DtIniAquisic),
                                                  DataTexto(e.DtFimAquisic));
    r.QtDiasLicencaRem = DiasLicencaPeriodo(QStringLiteral("16"));
    // a period lost to a leave gives none (the one rule of the periods)
    if (PerdaPeriodoAquisitivo(prvDm, e.Matricula, e.DtIniAquisic, e.DtFimAquisic, e.DtFimAquisic).Perdido)
        r.QtDiasFerias = 0;
    r.DiasConcedidosPeriodo = CalculaFeriasConcedidas(prvDm, e.Matricula, e.DtIniAquisic);
    r.SaldoFerias = r.DiasLegaisFerias - r.DiasConcedidosPeriodo;
    // the days chosen, up to the balance; the days of the stored row of this
    // same vacation count as open again, since its row is rewritten
    r.DiasMesmaFerias = DiasMesmaFerias();
    r.LimiteDias = std::min(std::max(0, r.SaldoFerias + r.DiasMesmaFerias), 30);
    r.QtDiasFracionados = std::clamp(e.DiasSolicitados, 0, r.LimiteDias);
    if (r.SaldoFerias <= 0 && r.QtDiasFracionados <= 0)
        r.Mensagem = QString::fromUtf8(MSG_SEM_SALDO_FERIAS);
}

void TCalculoFerias::CalculaDiasAbono()
{
    prvRes.QtDiasAbono = 0;
    if (prvEntrada.AbonoPecuniario && prvRes.QtDiasFracionados > 0)
        prvRes.QtDiasAbono = int(Arredonda(DivideCalculo(prvRes.QtDiasFracionados, 3, QStringLiteral("dias de abono")), 0));
}

void TCalculoFerias::CalculaDataFimFerias()
{
    prvRes.QtDiasAbono = 0;
    CalculaDiasAbono();
    const int dias = prvRes.QtDiasFracionados - prvRes.QtDiasAbono;
    const QDate ini = prvEntrada.DtIniFerias;
    prvRes.DtFimFerias = dias <= 0 ? ini : ini.addDays(dias - 1);
}

void TCalculoFerias::ApuraDiasMeses(const QDate &ini, const QDate &fim)
{
    const QDate fimMes = UltimoDiaMes(ini);
    const QDate corte = std::min(fim, fimMes);
    prvRes.DiasInicio = std::max(0, int(ini.daysTo(corte)) + 1);
    prvRes.DiasFim = fim > fimMes ? int(fimMes.daysTo(fim)) : 0;
}

void TCalculoFerias::CalculaSalarioFerias()
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    if (r.QtDiasFracionados <= 0)
        return;
    ApuraDiasMeses(e.DtIniFerias, r.DtFimFerias);
    const THistoricoSalario historico(prvDm, e.Matricula, e.Salario);
    r.SalarioFerias = ValorDiasFerias([&](const QDate &d) { return historico.SalarioEm(d); }, e.DtIniFerias,
                                      r.DtFimFerias, QStringLiteral("salário de férias"));
}

double TCalculoFerias::ValorDiasFerias(const std::function<double(const QDate &)> &valorDia, const QDate &ini,
                                       const QDate &fim, const QString &item) const
{
    // under the eSocial rule every day is 1/30 of the salary (CLT art. 142);
    // otherwise each month's days over its calendar days
    if (RegraESocial(prvEntrada))
        return Arredonda(ValorDias(valorDia, DiasDoTrecho({ini, fim}), 30, item), 2);
    const QDate fimMes = UltimoDiaMes(ini);
    return Arredonda(ValorDias(valorDia, DiasDoTrecho({ini, std::min(fim, fimMes)}), ini.daysInMonth(), item), 2) +
           Arredonda(ValorDias(valorDia, DiasDoTrecho({fimMes.addDays(1), fim}), fim.daysInMonth(), item), 2);
}

std::optional<TCalculoFerias::TJanelaMedias> TCalculoFerias::JanelaMedias()
{
    const TEntradaFerias &e = prvEntrada;
    if (CalculaAvosFerias(prvDm, e.Matricula, e.DtIniAquisic, e.DtFimAquisic) <= 0)
        return std::nullopt;
    TJanelaMedias j;
    // a vacation taken before its period ends: the months before it
    if (!JanelaMediasFerias(e.DtIniAquisic, PrimeiroDiaMes(e.DtIniFerias).addDays(-1), j.Ini, j.Fim))
        return std::nullopt;
    j.Meses = MesesDoPeriodo(j.Ini, j.Fim);
    j.SalarioHora = CalculaSalarioHora(prvDm, e.Matricula, DataTexto(e.DtIniFerias));
    return j;
}

void TCalculoFerias::CalculaMediaHorasExtras()
{
    CalculaMediaHorasExtras(JanelaMedias());
}

void TCalculoFerias::CalculaMediaHorasExtras(const std::optional<TJanelaMedias> &j)
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    r.QtMediaHorasExtrasDiurnas = r.VrMediaHorasExtrasDiurnas = r.VrMediaDSRHorasExtrasDiurnas = 0;
    r.QtMediaHorasExtrasNoturnas = r.VrMediaHorasExtrasNoturnas = r.VrMediaDSRHorasExtrasNoturnas = 0;
    r.VrMediaHorasExtras = 0;
    r.MensalHorasExtras = {};
    if (!j)
        return;
    r.MensalHorasExtras = CalculaHorasExtrasPeriodo(prvDm, e.Matricula, DataTexto(j->Ini), DataTexto(j->Fim),
                                                    Num(j->Meses), j->SalarioHora, DataTexto(e.DtIniFerias));
    // the days enjoyed pay their part of the month's average
    const TMediasHorasExtras m = MediasDosDias(r.MensalHorasExtras, DiasGozados());
    r.QtMediaHorasExtrasDiurnas = m[0];
    r.VrMediaHorasExtrasDiurnas = m[1];
    r.VrMediaDSRHorasExtrasDiurnas = m[2];
    r.QtMediaHorasExtrasNoturnas = m[3];
    r.VrMediaHorasExtrasNoturnas = m[4];
    r.VrMediaDSRHorasExtrasNoturnas = m[5];
    r.VrMediaHorasExtras = m[1] + m[2] + m[4] + m[5];
}

void TCalculoFerias::CalculaMediaAdicionalNoturno()
{
    CalculaMediaAdicionalNoturno(JanelaMedias());
}

void TCalculoFerias::CalculaMediaAdicionalNoturno(const std::optional<TJanelaMedias> &j)
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    r.QtMediaHorasAdNoturno = r.VrMediaAdNoturno = r.VrMediaDSRAdNoturno = 0;
    r.VrMediaAdicionalNoturno = 0;
    r.MensalAdicionalNoturno = {};
    if (!j)
        return;
    r.MensalAdicionalNoturno =
        CalculaAdicionalNoturnoPeriodo(prvDm, e.Matricula, DataTexto(j->Ini), DataTexto(j->Fim), Num(j->Meses),
                                       j->SalarioHora, DataTexto(e.DtIniFerias));
    const TMediasAdicionalNoturno m = MediasDosDias(r.MensalAdicionalNoturno, DiasGozados());
    r.QtMediaHorasAdNoturno = m[0];
    r.VrMediaAdNoturno = m[1];
    r.VrMediaDSRAdNoturno = m[2];
    r.VrMediaAdicionalNoturno = m[1] + m[2];
}

int TCalculoFerias::DiasGozados() const
{
    return std::max(0, prvRes.QtDiasFracionados - prvRes.QtDiasAbono);
}

void TCalculoFerias::CalculaTercoFerias()
{
    TResultadoFerias &r = prvRes;
    r.AdicionalFerias = Arredonda(DivideCalculo(r.SalarioFerias + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno, 3,
                                                QStringLiteral("terço de férias")),
                                  2);
}

void TCalculoFerias::CalculaAbonoPecuniario()
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    r.AbonoPecuniario = 0;
    r.AdicionalAbonoPecuniario = 0;
    if (!e.AbonoPecuniario)
        return;
    const QString item = QStringLiteral("abono pecuniário");
    const QDate fimAbono = r.DtFimFerias.addDays(r.QtDiasAbono);
    ApuraDiasMeses(e.DtIniFerias, fimAbono);
    const int dias = r.DiasInicio + r.DiasFim;
    // the pay of the days granted; the averages, the part of the month's
    // the days sold earn (MediasDosDias), as the days enjoyed earn theirs
    const double base = e.Salario;
    double p = Arredonda(DivideCalculo(base, e.DtIniFerias.daysInMonth(), item) * r.DiasInicio, 2) +
               Arredonda(DivideCalculo(base, fimAbono.daysInMonth(), item) * r.DiasFim, 2);
    if (RegraESocial(e)) {
        p = Arredonda(DivideCalculo(base, 30, item) * dias, 2);
        ApuraDiasMeses(e.DtIniFerias, r.DtFimFerias);
    }
    // the days sold are the days paid (CLT art. 143; LC 150/2015 art. 17
    // §3): the salary of those days, each at the day's rate of the days
    // granted, and their averages
    const double salarioAbono = RegraESocial(e) ? Arredonda(DivideCalculo(base, 30, item) * r.QtDiasAbono, 2)
                                                : Arredonda(DivideCalculo(p, dias, item) * r.QtDiasAbono, 2);
    const double medias = SomaMediasDosDias(r.MensalHorasExtras, r.MensalAdicionalNoturno, r.QtDiasAbono);
    r.AbonoPecuniario = salarioAbono + medias;
    r.AdicionalAbonoPecuniario = Arredonda(DivideCalculo(r.AbonoPecuniario, 3, item), 2);
    r.SalarioBaseAbono = p + SomaMediasDosDias(r.MensalHorasExtras, r.MensalAdicionalNoturno, dias);
}

void TCalculoFerias::CalculaFerias()
{
    TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    r.Calculado = false;
    ApuraSaldoFerias();
    CalculaDataFimFerias();
    if (r.QtDiasFerias == 0) {
        r.Mensagem = QString::fromUtf8(MSG_SEM_DIREITO_FERIAS);
        return;
    }
    if (r.QtDiasFracionados == 0) {
        r.Mensagem = QString::fromUtf8(MSG_SEM_SALDO_FERIAS);
        return;
    }
    CalculaSalarioFerias();
    // both averages over the same window, read once
    const std::optional<TJanelaMedias> janela = JanelaMedias();
    CalculaMediaHorasExtras(janela);
    CalculaMediaAdicionalNoturno(janela);
    CalculaTercoFerias();
    CalculaAbonoPecuniario();

    // double pay of the days enjoyed after the concession period: all of the
    // pay when every day is, its share of the days otherwise
    r.VrDobraFerias = 0;
    r.VrTercoDobraFerias = 0;
    const double parteDobro =
        e.DobraFerias ? ParteFeriasEmDobro(e.DtFimAquisic, e.DtIniFerias, r.DtFimFerias) : 0.0;
    if (parteDobro > 0) {
        r.VrDobraFerias = r.SalarioFerias + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno + r.AbonoPecuniario;
        r.VrTercoDobraFerias = r.AdicionalFerias + r.AdicionalAbonoPecuniario;
        if (parteDobro < 1) {
            r.VrDobraFerias = Arredonda(r.VrDobraFerias * parteDobro, 2);
            r.VrTercoDobraFerias = Arredonda(r.VrTercoDobraFerias * parteDobro, 2);
        }
    }

    // INSS: sold days and double pay stay out of the pay; the part of each
    // month is a contribution base of its own, capped at that month's ceiling
    const double remuneracao = r.SalarioFerias + r.AdicionalFerias + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno;
    r.BaseINSSMesSeguinte = 0;
    const QDate ini = e.DtIniFerias, fim = r.DtFimFerias;
    const QString anoIni = Num(ini.year()), mesIni = Num(ini.month());
    const QString anoFim = Num(fim.year()), mesFim = Num(fim.month());
    const QString uf = QStringLiteral("BR");
    const bool dividida = ini.year() != fim.year() || ini.month() != fim.month();
    if (dividida) {
        const QString item = QStringLiteral("base do INSS de férias");
        const double diaria = DivideCalculo(remuneracao, r.DiasInicio + r.DiasFim, item);
        const double base1 = BaseContribuicaoINSS(prvDm, diaria * r.DiasInicio, anoIni, mesIni, false, uf);
        // the same rates for both months: the start month's table, its ceiling too
        const QString &anoTabela2 = e.IgualarAliquotas ? anoIni : anoFim;
        const QString &mesTabela2 = e.IgualarAliquotas ? mesIni : mesFim;
        const double base2 = BaseContribuicaoINSS(prvDm, diaria * r.DiasFim, anoTabela2, mesTabela2, false, uf);
        // the pay itself unless a month's ceiling took some of it
        r.BaseINSS = remuneracao - (diaria * r.DiasInicio - base1) - (diaria * r.DiasFim - base2);
        r.BaseINSSMesSeguinte = base2;
        // employer
        const TRegINSS p1 = CalculaContribuicaoINSSEmpregador(prvDm, base1, anoIni, mesIni, false, true, uf);
        const TRegINSS p2 = CalculaContribuicaoINSSEmpregador(prvDm, base2, anoFim, mesFim, false, true, uf);
        r.ContribINSSEmpregador = p1.Valor + p2.Valor;
        r.AliqINSSEmpregador = p2.Aliquota;
        // employee
        const TRegINSS e1 = CalculaContribuicaoINSSEmpregado(prvDm, base1, anoIni, mesIni, false, true, uf);
        const TRegINSS e2 =
            CalculaContribuicaoINSSEmpregado(prvDm, base2, anoTabela2, mesTabela2, false, true, uf);
        r.ContribINSSEmpregado = e1.Valor + e2.Valor;
        r.AliqINSSEmpregado = e2.Aliquota;
    } else {
        r.BaseINSS = BaseContribuicaoINSS(prvDm, remuneracao, anoIni, mesIni, false, uf);
        const TRegINSS p = CalculaContribuicaoINSSEmpregador(prvDm, r.BaseINSS, anoIni, mesIni, false, true, uf);
        r.ContribINSSEmpregador = p.Valor;
        r.AliqINSSEmpregador = p.Aliquota;
        const TRegINSS em = CalculaContribuicaoINSSEmpregado(prvDm, r.BaseINSS, anoIni, mesIni, false, true, uf);
        r.ContribINSSEmpregado = em.Valor;
        r.AliqINSSEmpregado = em.Aliquota;
    }
    r.ContribINSSEmpregador = std::max(0.0, r.ContribINSSEmpregador);
    r.ContribINSSEmpregado = std::max(0.0, r.ContribINSSEmpregado);
    // the ceilings of the start month: no vacation withholds more than a
    // month's ceiling contribution, nor has a greater base, however it is split
    const double tetoEmp = RecuperaContribuicaoMaximaINSS(prvDm, anoIni, mesIni, QStringLiteral("empregado"));
    if (tetoEmp > 0 && r.ContribINSSEmpregado > tetoEmp)
        r.ContribINSSEmpregado = tetoEmp;
    const double tetoPat = RecuperaContribuicaoMaximaINSS(prvDm, anoIni, mesIni, QStringLiteral("empregador"));
    if (tetoPat > 0 && r.ContribINSSEmpregador > tetoPat)
        r.ContribINSSEmpregador = tetoPat;
    const double tetoBase = RecuperaValorMaximoINSS(prvDm, anoIni, mesIni);
    if (tetoBase > 0 && r.BaseINSS > tetoBase)
        r.BaseINSS = tetoBase;
    // the rates shown and stored are those of the bracket the vacation's
    // whole base reaches, beside its whole contribution (a vacation split
    // over two months gave the second month's, its few days' bracket)
    if (dividida) {
        r.AliqINSSEmpregado =
            CalculaContribuicaoINSSEmpregado(prvDm, r.BaseINSS, anoIni, mesIni, false, true, uf).Aliquota;
        r.AliqINSSEmpregador =
            CalculaContribuicaoINSSEmpregador(prvDm, r.BaseINSS, anoIni, mesIni, false, true, uf).Aliquota;
    }
    // the part of the months after the start month: the share of their days,
    // as each month's salary offsets it (ParteINSSFeriasMes)
    r.ContribINSSEmpregadoMesSeguinte =
        dividida ? Arredonda(r.ContribINSSEmpregado -
                                 ParteINSSFeriasMes(r.ContribINSSEmpregado, ini, fim, ini.daysTo(fim) + 1, ini),
                             2)
                 : 0.0;

    // IRRF: the sold days are not taxable income; their third is from 05/2022.
    // The simplified form's base is the whole gross, sold days included.
    double tributavel = r.SalarioFerias + r.AdicionalFerias + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno +
                        r.VrDobraFerias + r.VrTercoDobraFerias;
    if (ini >= QDate(2022, 5, 1))
        tributavel += r.AdicionalAbonoPecuniario;
    const double bruto = r.SalarioFerias + r.AdicionalFerias + r.AbonoPecuniario + r.AdicionalAbonoPecuniario +
                         r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno + r.VrDobraFerias + r.VrTercoDobraFerias;
    const TImpostoRendaPagamento ir = CalculaImpostoRendaPagamento(prvDm, tributavel, r.ContribINSSEmpregado,
                                                                   e.QtDependentes, bruto, anoIni, mesIni);
    r.BaseIRRF = ir.Base;
    r.ImpostoRenda = ir.Imposto;
    if (r.ImpostoRenda <= Arredonda(e.ValorMinimoIR, 2))
        r.ImpostoRenda = 0;

    // totals
    r.TotalCreditos = r.SalarioFerias + r.AdicionalFerias + r.AdicionalAbonoPecuniario + r.AbonoPecuniario +
                      r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno + r.VrDobraFerias + r.VrTercoDobraFerias +
                      r.VrSalarioFamilia;
    r.TotalDebitos = r.ContribINSSEmpregado + r.ImpostoRenda;
    r.ValorLiquido = r.TotalCreditos - r.TotalDebitos;
    r.BaseFGTS = r.SalarioFerias + r.AdicionalFerias + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno;
    r.DtPagamento = DataPagamentoFerias(prvDm, e.Matricula.toInt(), e.DtIniFerias);
    r.Calculado = true;
}

void TCalculoFerias::LimpaValores()
{
    TResultadoFerias &r = prvRes;
    r.QtDiasFerias = r.QtDiasFracionados = r.QtDiasAbono = 0;
    r.AdicionalFerias = r.AbonoPecuniario = r.AdicionalAbonoPecuniario = r.SalarioBaseAbono = 0;
    r.MensalHorasExtras = {};
    r.MensalAdicionalNoturno = {};
    r.QtMediaHorasExtrasDiurnas = r.VrMediaHorasExtrasDiurnas = r.VrMediaDSRHorasExtrasDiurnas = 0;
    r.QtMediaHorasExtrasNoturnas = r.VrMediaHorasExtrasNoturnas = r.VrMediaDSRHorasExtrasNoturnas = 0;
    r.VrMediaHorasExtras = 0;
    r.QtMediaHorasAdNoturno = r.VrMediaAdNoturno = r.VrMediaDSRAdNoturno = r.VrMediaAdicionalNoturno = 0;
    r.AliqINSSEmpregado = r.ContribINSSEmpregado = r.ContribINSSEmpregadoMesSeguinte = 0;
    r.AliqINSSEmpregador = r.ContribINSSEmpregador = 0;
    r.ImpostoRenda = 0;
    r.BaseINSS = r.BaseINSSMesSeguinte = r.BaseIRRF = r.BaseFGTS = 0;
    r.TotalCreditos = r.TotalDebitos = r.ValorLiquido = 0;
    r.Repouso = r.CotasSF = r.VrSalarioFamilia = 0;
    r.DtPagamento = QDate();
    r.Calculado = false;
}

void TCalculoFerias::GravaFerias(const std::function<void()> &tambem)
{
    const TResultadoFerias &r = prvRes;
    const TEntradaFerias &e = prvEntrada;
    const int matricula = e.Matricula.toInt();
    const int ano = e.DtIniFerias.year(), mes = e.DtIniFerias.month();
    // paid two days before it starts (a row computed elsewhere may lack the day)
    const QDate pagamento =
        r.DtPagamento.isValid() ? r.DtPagamento : DataPagamentoFerias(prvDm, matricula, e.DtIniFerias);

    // amounts rounded to cents, checked finite before anything is written
    std::vector<std::pair<QString, QVariant>> valores;
    auto dinheiro = [&](const char *coluna, double v) {
        ExigeFinito(v, QString::fromLatin1(coluna));
        valores.emplace_back(QString::fromLatin1(coluna), Arredonda(v, 2));
    };
    auto inteiro = [&](const char *coluna, int v) { valores.emplace_back(QString::fromLatin1(coluna), v); };
    auto data = [&](const char *coluna, const QDate &d) {
        valores.emplace_back(QString::fromLatin1(coluna), d.isValid() ? QVariant(d) : QVariant());
    };
    data("Dt_Ini_Ferias", e.DtIniFerias);
    data("Dt_Fim_Ferias", r.DtFimFerias);
    data("Dt_Ini_Aquisic", e.DtIniAquisic);
    data("Dt_Fim_Aquisic", e.DtFimAquisic);
    dinheiro("Salario_Ferias", r.SalarioFerias);
    dinheiro("Adicional", r.AdicionalFerias);
    dinheiro("Repouso", 0);
    inteiro("Faltas", r.QtFaltas);
    dinheiro("Imposto_Renda", r.ImpostoRenda);
    dinheiro("Aliq_INSS_Emp", r.AliqINSSEmpregado);
    dinheiro("Aliq_INSS_Pat", r.AliqINSSEmpregador);
    dinheiro("Vlr_INSS_Emp", r.ContribINSSEmpregado);
    dinheiro("Vlr_INSS_Pat", r.ContribINSSEmpregador);
    dinheiro("Abono_Pec", r.AbonoPecuniario);
    dinheiro("Descontos", 0);
    inteiro("Qt_Prevista", r.QtDiasFerias);
    inteiro("Qt_Concedida", r.QtDiasFracionados);
    inteiro("Qt_Convertida", r.QtDiasAbono);
    dinheiro("Qt_Hora_Extra_Diurna", r.QtMediaHorasExtrasDiurnas);
    dinheiro("Hora_Extra_Diurna", r.VrMediaHorasExtrasDiurnas);
    dinheiro("DSR_Hora_Extra_Diurna", r.VrMediaDSRHorasExtrasDiurnas);
    dinheiro("Qt_Hora_Extra_Noturna", r.QtMediaHorasExtrasNoturnas);
    dinheiro("Hora_Extra_Noturna", r.VrMediaHorasExtrasNoturnas);
    dinheiro("DSR_Hora_Extra_Noturna", r.VrMediaDSRHorasExtrasNoturnas);
    dinheiro("Base_INSS", r.BaseINSS);
    dinheiro("Base_IRRF", r.BaseIRRF);
    dinheiro("Base_FGTS", r.BaseFGTS);
    dinheiro("Qt_Hora_Ad_Noturno", r.QtMediaHorasAdNoturno);
    dinheiro("Vr_Ad_Noturno", r.VrMediaAdNoturno);
    dinheiro("DSR_Ad_Noturno", r.VrMediaDSRAdNoturno);
    dinheiro("Cotas_SF", 0);
    dinheiro("Vr_Salario_Familia", 0);
    inteiro("Ic_Processamento", 1);
    dinheiro("Vr_Dobra_Ferias", r.VrDobraFerias);
    dinheiro("Vr_Terco_Dobra_Ferias", r.VrTercoDobraFerias);
    dinheiro("Vr_Adicional_Abono", r.AdicionalAbonoPecuniario);
    dinheiro("Carga_Horaria_Semanal", e.CargaHoraria);
    data("Dt_Pagamento", pagamento);

    int fracao = 0;
    QString recusa;
    try {
        prvDm.EmTransacao(
            [&] {
                // checked where it is written: two workstations storing the
                // same days, one of them is refused
                recusa = RecusaFerias(prvDm, e, r.DtFimFerias);
                if (!recusa.isEmpty())
                    throw EKelvaran(recusa);
                if (tambem)
                    tambem();
                // the months whose DAE rows change: the month it starts in and
                // the month it is paid in, now and as the row stood before
                QList<std::pair<int, int>> meses;
                auto mesDe = [&](int a, int m) {
                    if (!meses.contains(std::pair{a, m}))
                        meses.append({a, m});
                };
                // the same vacation processed again: its own row is rewritten
                TConsultaBanco q = prvDm.Executa(QStringLiteral("select Ano, Mes, Fracao, Dt_Pagamento from Ferias "
                                                           "where Matricula = ? and Dt_Ini_Aquisic = ? "
                                                           "and Dt_Ini_Ferias = ? order by Fracao"),
                                            {matricula, e.DtIniAquisic, e.DtIniFerias});
                if (q.next()) {
                    const int a = q.value(0).toInt(), m = q.value(1).toInt();
                    fracao = q.value(2).toInt();
                    const QDate pagoAntes = DataDeValor(q.value(3));
                    q.finish();
                    mesDe(a, m);
                    if (pagoAntes.isValid())
                        mesDe(pagoAntes.year(), pagoAntes.month());
                    QStringList sets;
                    QVariantList params;
                    for (const auto &[coluna, valor] : valores) {
                        sets << coluna + QStringLiteral(" = ?");
                        params << valor;
                    }
                    params << matricula << a << m << fracao;
                    prvDm.ComandoExec(QStringLiteral("update Ferias set ") + sets.join(QStringLiteral(", ")) +
                                          QStringLiteral(" where Matricula = ? and Ano = ? and Mes = ? and Fracao = ?"),
                                      params);
                } else {
                    q.finish();
                    // a new vacation: the next fraction of its month, counting
                    // every stored row (closing rows of the review included)
                    fracao = prvDm.RecuperaProximoNumero(
                        QStringLiteral("select max(Fracao) from Ferias where Matricula = ? and Ano = ? and Mes = ?"),
                        {matricula, ano, mes});
                    QStringList colunas = {"Matricula", "Ano", "Mes", "Fracao"};
                    QVariantList params = {matricula, ano, mes, fracao};
                    QStringList marcas = {"?", "?", "?", "?"};
                    for (const auto &[coluna, valor] : valores) {
                        colunas << coluna;
                        params << valor;
                        marcas << QStringLiteral("?");
                    }
                    prvDm.ComandoExec(QStringLiteral("insert into Ferias (") + colunas.join(QStringLiteral(", ")) +
                                          QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) +
                                          QStringLiteral(")"),
                                      params);
                    mesDe(ano, mes);
                }
                if (pagamento.isValid())
                    mesDe(pagamento.year(), pagamento.month());
                for (const auto &[a, m] : meses)
                    RecompoeRecolhimentoMes(prvDm, matricula, a, m);
                // a salary of its days processed before it does not hold it
                MarcaReprocessamento(prvDm, matricula, {e.DtIniFerias, r.DtFimFerias, QDate(), QDate()});
            },
            true);
    } catch (const std::exception &) {
        if (!recusa.isEmpty())
            throw EKelvaran(recusa);
        RelancaComo(QStringLiteral("Erro ao processar férias!"));
    }
    prvRes.FracaoMes = fracao;
    prvRes.DtPagamento = pagamento;
    prvRes.Avisos =
        AvisosRecolhimentoFerias(prvDm, matricula, e.DtIniFerias, r.DtFimFerias, r.ImpostoRenda, pagamento);
}

QStringList AvisosRecolhimentoFerias(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim,
                                     double impostoRenda, const QDate &pagamento)
{
    QStringList avisos;
    // withheld when paid (Lei 7.713/1988 art. 7 § 1): the DAE of that month
    const QDate pago = pagamento.isValid() ? pagamento : inicio;
    if (pagamento.isValid())
        avisos << QStringLiteral("Data de pagamento das férias: %1.").arg(DataTexto(pagamento));
    if (impostoRenda > 0 && kvregras::DAECobreCompetencia({pago.year(), pago.month()})) {
        avisos << QStringLiteral("IRRF das férias (R$ %1) incluído no DAE da competência %2/%3.")
                      .arg(FormataN(impostoRenda, 0, 2), NomeMes(pago.month()).toLower())
                      .arg(pago.year());
        // a mirror of that month printed before this run lacks it
        if (const QString espelho = AvisoEspelhoDAE(dm, matricula, pago.year(), pago.month());
            !espelho.isEmpty())
            avisos << espelho;
    }
    if (!fim.isValid())
        return avisos;
    for (QDate m(inicio.year(), inicio.month(), 1); m <= fim; m = m.addMonths(1))
        if (ChecaPagamentoSalario(dm, QString::number(matricula), QString::number(m.year()),
                                  QString::number(m.month())) != SEM_PAGAMENTO_SALARIO)
            avisos << QStringLiteral("O salário de %1/%2 já estava processado: processe-o novamente para que o "
                                     "pagamento e o DAE da competência incluam estas férias como agora gravadas "
                                     "(dias, INSS e FGTS).")
                          .arg(NomeMes(m.month()).toLower())
                          .arg(m.year());
    return avisos;
}

QDate DataPagamentoFerias(TfdmKelvaran &dm, int matricula, const QDate &inicio)
{
    if (!inicio.isValid())
        return QDate();
    // the employer's holidays as the vacation start reads them
    const QString municipio = MunicipioEmpregador(dm, matricula);
    QDate dia = inicio.addDays(-2);
    while (dia.dayOfWeek() >= Qt::Saturday || EhFeriadoEmpregador(dm, municipio, dia))
        dia = dia.addDays(-1);
    return dia;
}

QString PerguntaDiasAlemDaLei(const TResultadoFerias &r)
{
    const int pagos = r.DiasConcedidosPeriodo - r.DiasMesmaFerias + r.QtDiasFracionados;
    if (r.QtDiasFerias <= 0 || r.QtDiasFracionados <= 0 || pagos <= r.QtDiasFerias)
        return QString();
    const int faltas = r.QtFaltasFerias + r.QtDiasLicencaNRem;
    const QString motivo = r.QtDiasLicencaNRem > 0
                               ? QStringLiteral("Pelas faltas e licenças não remuneradas do período aquisitivo (%1 dias)")
                               : QStringLiteral("Pelas faltas não justificadas do período aquisitivo (%1)");
    return QStringLiteral("ATENÇÃO! ") + motivo.arg(faltas) +
           QStringLiteral(", o empregado tem direito a %1 dias de férias; com estas férias, o período terá %2 dias "
                          "pagos.\nDeseja processar as férias assim mesmo?")
               .arg(r.QtDiasFerias)
               .arg(pagos);
}

QString RecusaFerias(TfdmKelvaran &dm, const TEntradaFerias &e, const QDate &fim)
{
    if (!e.DtIniFerias.isValid())
        return QString();
    const QDate ate = fim.isValid() && fim >= e.DtIniFerias ? fim : e.DtIniFerias;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dt_Ini_Aquisic, Dt_Fim_Aquisic, Dt_Ini_Ferias, Dt_Fim_Ferias "
                                            "from Ferias where Matricula = ? and Dt_Ini_Ferias <= ? "
                                            "and Dt_Fim_Ferias >= ? order by Dt_Ini_Ferias, Ano, Mes, Fracao"),
                             {e.Matricula.toInt(), ate, e.DtIniFerias});
    while (q.next()) {
        const QDate iniAquisic = DataDeValor(q.value(0)), fimAquisic = DataDeValor(q.value(1));
        const QDate ini = DataDeValor(q.value(2)), fimGravada = DataDeValor(q.value(3));
        // the row this processing rewrites
        if (iniAquisic == e.DtIniAquisic && ini == e.DtIniFerias)
            continue;
        const qint64 dias = ini.daysTo(fimGravada) + 1;
        return QStringLiteral("As férias de %1 a %2 coincidem com férias já gravadas do empregado: período "
                              "aquisitivo %3 a %4, início em %5, %6 %7. Um descanso é pago uma só vez: para "
                              "processar de novo aquelas férias, use o mesmo período aquisitivo e o mesmo "
                              "início; para trocá-las, exclua-as em Histórico Férias.")
            .arg(DataTexto(e.DtIniFerias), DataTexto(ate), DataTexto(iniAquisic), DataTexto(fimAquisic),
                 DataTexto(ini), QString::number(dias), dias == 1 ? QStringLiteral("dia") : QStringLiteral("dias"));
    }
    q.finish();
    if (!e.PermitirAntes1Ano && e.DtFimAquisic.isValid() && e.DtIniFerias <= e.DtFimAquisic)
        return QStringLiteral("O período aquisitivo %1 a %2 só se completa em %2: as férias dele começam depois "
                              "dessa data. Para concedê-las antes, marque \"Permitir férias antes de 1 ano\".")
            .arg(DataTexto(e.DtIniAquisic), DataTexto(e.DtFimAquisic));
    return QString();
}

double SalarioBaseFerias(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniFerias)
{
    double salario = RecuperaSalarioAtual(dm, AMatricula);
    if (ADtIniFerias.isValid()) {
        const double vigente = RecuperaSalario(dm, AMatricula, DataTexto(UltimoDiaMes(ADtIniFerias)));
        if (vigente != 0)
            salario = vigente;
    }
    return salario;
}

QString VerificaInicioFerias(const QDate &ADtAdmissao, const QDate &ADtIniFerias, bool APermitirAntes1Ano)
{
    if (!ADtIniFerias.isValid())
        return QStringLiteral("Informe a data de início das férias!");
    if (ADtAdmissao.isValid() && ADtIniFerias < ADtAdmissao)
        return QStringLiteral("Data início das férias menor que a data de admissão!");
    if (!APermitirAntes1Ano && ADtAdmissao.isValid() && ADtAdmissao.daysTo(ADtIniFerias) < 365)
        return QStringLiteral("O empregado ainda não tem direito a férias!");
    return QString();
}

QString VerificaVesperaInicioFerias(TfdmKelvaran &dm, const QDate &ADtIniFerias, const QString &ADiaRepouso,
                                    const QString &AIdMunicipio)
{
    if (!ADtIniFerias.isValid())
        return QString();
    const QString repouso = ADiaRepouso.trimmed().isEmpty() ? QStringLiteral("Domingo") : ADiaRepouso.trimmed();
    for (int dias = 1; dias <= 2; ++dias) {
        const QDate seguinte = ADtIniFerias.addDays(dias);
        if (DiaSemana(seguinte) == repouso || EhFeriadoEmpregador(dm, AIdMunicipio, seguinte))
            return QStringLiteral("As férias não podem começar nos dois dias que antecedem feriado ou o dia "
                                  "do repouso remunerado (CLT, art. 134, § 3º)!");
    }
    return QString();
}

bool DobraFeriasDevida(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias)
{
    return DiasFeriasEmDobro(ADtFimAquisic, ADtIniFerias, ADtFimFerias) > 0;
}
