#include "rules/uRegrasHoraExtra.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHorarios.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <QList>
#include <QLocale>
#include <QPair>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

using namespace kvregras;

namespace {

// The divisor of an average: a number with a decimal comma.
double LeDivisor(const QString &texto)
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = br.toDouble(texto.trimmed(), &ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return v;
}

double Divide(double valor, double divisor)
{
    if (divisor == 0)
        throw EKelvaran(QStringLiteral("Divisor inválido para o cálculo da média: 0"));
    return valor / divisor;
}

// The OJ394 flag of a group: "1" keeps the group's DSR out of the averages,
// but only up to February 2023.
QString FlagOJ394(const QVariant &valor, int ano, int mes)
{
    QString flag = valor.isNull() ? QString() : valor.toString().trimmed();
    if (flag.isEmpty())
        flag = QStringLiteral("0");
    if (ano >= 2024 || (ano == 2023 && mes >= 3))
        flag = QStringLiteral("0");
    return flag;
}

// Hourly wage and weekly-rest proportion of the wage month.
struct TBaseMedia
{
    double salarioHora = 0;
    int descansos = 0; // Sundays + the employer's holidays not on a Sunday
    int uteis = 0;     // the other days of the month

    double DSR(double valor) const { return descansos * valor / uteis; }
};

TBaseMedia BaseMedia(TfdmKelvaran &dm, const QString &Matricula, const QDate &dtFim, double SalarioHora,
                     const QString &DataRef)
{
    TBaseMedia b;
    QDate ref;
    if (SalarioHora != 0) {
        b.salarioHora = SalarioHora;
        ref = LeDataObrigatoria(DataRef);
    } else {
        ref = PrimeiroDiaMes(dtFim);
        b.salarioHora = CalculaSalarioHora(dm, Matricula, DataTexto(ref));
    }
    const TDiasMes dias =
        ContaDomingosFeriados(dm, MunicipioEmpregador(dm, InteiroRef(Matricula)), ref.year(), ref.month());
    b.descansos = dias.Domingos + dias.Feriados;
    b.uteis = dias.DiasUteis;
    return b;
}

void SomaAdNoturno(TConsultaBanco &q, TRegAdNoturno &r)
{
    while (q.next()) {
        r.QtHoras += NumeroDeValor(q.value(0));
        r.QtHorasNoturnas += NumeroDeValor(q.value(1));
        r.VrAdicional += NumeroDeValor(q.value(2));
        r.VrReflexoDSR += NumeroDeValor(q.value(3));
    }
}

void SomaHoraExtra(TConsultaBanco &q, TRegHoraExtra &r)
{
    while (q.next()) {
        r.QtHoras += NumeroDeValor(q.value(0));
        r.QtHorasNoturnas += NumeroDeValor(q.value(1));
        r.VrHoras += NumeroDeValor(q.value(2));
        r.VrReflexoDSR += NumeroDeValor(q.value(3));
    }
}

const QString SELECT_AD_NOTURNO =
    QStringLiteral(" select sum(QT_HORAS)          as QT_HORAS,         sum(QT_HORAS_NOTURNAS) as QT_HORAS_NOTURNAS,"
                   "         sum(VR_ADICIONAL)      as VR_ADICIONAL,         sum(VR_REFLEXO_DSR)    as VR_REFLEXO_DSR"
                   "    from AD_NOTURNO   where MATRICULA = ?    and ANO       = ? ");

const QString SELECT_HORA_EXTRA =
    QStringLiteral(" select sum(QT_HORAS)          as QT_HORAS,         sum(QT_HORAS_NOTURNAS) as QT_HORAS_NOTURNAS,"
                   "         sum(VR_HORAS)          as VR_HORAS,         sum(VR_REFLEXO_DSR)    as VR_REFLEXO_DSR"
                   "    from HORA_EXTRA   where MATRICULA = ? ");

QString Periodo(const QString &APeriodo)
{
    return APeriodo.left(1).toUpper() == QLatin1String("D") ? QStringLiteral("D") : QStringLiteral("N");
}

// The overtime averages of the day period into results 0 .. 2 and of the
// night period into 3 .. 5: every row of the period, the rows that paid a
// DSR reflection apart from those that did not (only they reflect on the
// rest days of the average). One read gives both periods and both kinds,
// each period's rows with the reflection first, each kind in the order of
// its groups.
void MediasPeriodos(TfdmKelvaran &dm, int matricula, const QDate &ini, const QDate &fim, double divisor,
                    const TBaseMedia &b, TMediasHorasExtras &r)
{
    TConsultaBanco q = dm.Executa(
        QStringLiteral(
            " select sum(QT_HORAS) AS QT_HORAS       , PC_ADICIONAL       , PC_NOTURNO       , ANO"
            "       , MES       , OJ394       , PERIODO"
            "       , case when VR_REFLEXO_DSR > 0 then 1 else 0 end as COM_DSR"
            "    from HORA_EXTRA   where MATRICULA      = ? "
            "   and PERIODO in ('D', 'N')    and DATA          >= ?    and DATA          <= ? "
            "  group by PERIODO, PC_ADICIONAL, PC_NOTURNO, ANO, MES, OJ394, "
            "           case when VR_REFLEXO_DSR > 0 then 1 else 0 end "
            "  order by 7, 8 desc, PC_ADICIONAL, PC_NOTURNO, ANO, MES, OJ394 "),
        {matricula, ini, fim});
    while (q.next()) {
        const QString periodo = Periodo(TextoDeValor(q.value(6)).trimmed());
        const int base = periodo == QLatin1String("D") ? 0 : 3;
        const bool comDSR = q.value(7).toInt() == 1;
        const double qt = NumeroDeValor(q.value(0));
        if (!(qt > 0))
            continue;
        const QString flag = FlagOJ394(q.value(5), q.value(3).toInt(), q.value(4).toInt());
        // an hour priced as the month paid it: a night hour reduced (8/7) at
        // the overtime and night percentages compounded
        const double fator = 1 + PercentualHoraExtraAplicado(periodo, NumeroDeValor(q.value(1)),
                                                             NumeroDeValor(q.value(2))) /
                                     100;
        const double horas = Divide(qt, divisor);
        const double reduzidas = periodo == QLatin1String("N") ? horas * FATOR_HORA_NOTURNA : horas;
        const double valor = b.salarioHora * reduzidas * fator;
        r[base] += horas;
        r[base + 1] += valor;
        if (comDSR && flag == QLatin1String("0"))
            r[base + 2] += b.DSR(valor);
    }
}

// A group of night hours of the averages: the premium rate, the OJ394 flag
// and whether the month paid a DSR reflection on them.
struct TGrupoNoturno
{
    double fator = 0;
    QString flag;
    bool comDSR = false;
    bool operator<(const TGrupoNoturno &o) const
    {
        return std::tie(fator, flag, comDSR) < std::tie(o.fator, o.flag, o.comDSR);
    }
};

// The reduced night hours of the stored payments of the years from `de` to
// `ate` (the automatic premium is stored there alone), by year x 12 + month.
std::map<int, TAdNoturnoMesPago> AdNoturnoPagamentos(TfdmKelvaran &dm, int matricula, int de, int ate)
{
    std::map<int, TAdNoturnoMesPago> r;
    TConsultaBanco q =
        dm.Executa(QStringLiteral(" select Ano, Mes, Qt_Hora_Ad_Noturno, DSR_Ad_Noturno from Pagm_Sal "
                                  "  where Matricula = ?    and Ano >= ?    and Ano <= ? "),
                   {matricula, de, ate});
    while (q.next()) {
        const int ano = q.value(0).toInt(), mes = q.value(1).toInt();
        if (mes < 1 || mes > 12)
            continue;
        r[ano * 12 + mes] = {QDate(ano, mes, 1), NumeroDeValor(q.value(2)), NumeroDeValor(q.value(3)) > 0};
    }
    return r;
}

// The night hours one month paid into `grupos`, each hour once. The register's
// rows of the month are what the salary run pays, unless the month paid the
// schedule's automatic premium instead: a payment whose hours are not the
// register's.
void AdNoturnoDoMes(TfdmKelvaran &dm, int matricula, const QDate &mes, const TAdNoturnoMesPago *pago,
                    std::map<TGrupoNoturno, double> &grupos)
{
    std::map<TGrupoNoturno, double> registro;
    double horasRegistro = 0;
    TConsultaBanco q =
        dm.Executa(QStringLiteral(" select QT_HORAS_NOTURNAS, PC_NOTURNO, OJ394, VR_REFLEXO_DSR"
                                  "    from AD_NOTURNO   where MATRICULA      = ? "
                                  "   and ANO            = ?    and MES            = ? "),
                   {matricula, mes.year(), mes.month()});
    while (q.next()) {
        const double qt = NumeroDeValor(q.value(0));
        horasRegistro += qt;
        const double fator = NumeroDeValor(q.value(1));
        if (fator == 0)
            continue;
        registro[{fator, FlagOJ394(q.value(2), mes.year(), mes.month()), NumeroDeValor(q.value(3)) > 0}] +=
            qt;
    }
    if (pago && pago->QtHorasNoturnas > 0 && std::abs(pago->QtHorasNoturnas - horasRegistro) >= 0.005) {
        grupos[{PERCENTUAL_ADICIONAL_NOTURNO * 100, QStringLiteral("0"), pago->ComDSR}] +=
            pago->QtHorasNoturnas;
        return;
    }
    for (const auto &[grupo, qt] : registro)
        grupos[grupo] += qt;
}

} // namespace

TRegAdNoturno RecuperaRegAdNoturno(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                   const QString &AMesRef)
{
    TRegAdNoturno r;
    QString sql = SELECT_AD_NOTURNO;
    QVariantList parametros{InteiroRef(AMatricula), InteiroRef(AAnoRef)};
    if (!AMesRef.trimmed().isEmpty()) {
        sql += QStringLiteral(" and MES = ? ");
        parametros << InteiroRef(AMesRef);
    }
    TConsultaBanco q = dm.Executa(sql, parametros);
    SomaAdNoturno(q, r);
    return r;
}

TRegAdNoturno RecuperaRegAdNoturno2(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniRef,
                                    const QString &ADtFimRef)
{
    TRegAdNoturno r;
    const int matricula = InteiroRef(AMatricula);
    const QDate fim = UltimoDiaMes(LeDataObrigatoria(ADtFimRef));
    for (QDate mes = PrimeiroDiaMes(LeDataObrigatoria(ADtIniRef)); mes <= fim; mes = mes.addMonths(1)) {
        TConsultaBanco q = dm.Executa(SELECT_AD_NOTURNO + QStringLiteral("    and MES       = ? "),
                                 {matricula, mes.year(), mes.month()});
        SomaAdNoturno(q, r);
    }
    return r;
}

TRegHoraExtra RecuperaRegHoraExtra(TfdmKelvaran &dm, const QString &AMatricula, const QString &APeriodo,
                                   const QString &AAnoRef, const QString &AMesRef)
{
    TRegHoraExtra r;
    QString sql = SELECT_HORA_EXTRA + QStringLiteral("    and ANO       = ? ");
    QVariantList parametros{InteiroRef(AMatricula), InteiroRef(AAnoRef)};
    if (!AMesRef.trimmed().isEmpty()) {
        sql += QStringLiteral(" and MES = ? ");
        parametros << InteiroRef(AMesRef);
    }
    sql += QStringLiteral(" and PERIODO = ? ");
    parametros << Periodo(APeriodo);
    TConsultaBanco q = dm.Executa(sql, parametros);
    SomaHoraExtra(q, r);
    return r;
}

TRegHoraExtra RecuperaRegHoraExtra2(TfdmKelvaran &dm, const QString &AMatricula, const QString &APeriodo,
                                    const QString &ADtIniRef, const QString &ADtFimRef)
{
    TRegHoraExtra r;
    const int matricula = InteiroRef(AMatricula);
    // a text that is not a date matches no row
    const QDate ini = LeData(ADtIniRef.trimmed()), fim = LeData(ADtFimRef.trimmed());
    if (!ini.isValid() || !fim.isValid())
        return r;
    TConsultaBanco q = dm.Executa(SELECT_HORA_EXTRA +
                                 QStringLiteral("    and DATA     >= ?    and DATA     <= ?  and PERIODO = ? "
                                                " group by PC_ADICIONAL, PC_NOTURNO "),
                             {matricula, ini, fim, Periodo(APeriodo)});
    SomaHoraExtra(q, r);
    return r;
}

double PercentualHoraExtraAplicado(const QString &Periodo, double PcAdicional, double PcNoturno)
{
    if (Periodo != QLatin1String("N"))
        return PcAdicional;
    return Arredonda(((PcAdicional / 100 + 1) * (PcNoturno / 100 + 1) - 1) * 100, 2);
}

TRegArrayHoraExtra RecuperaRegArrayHoraExtra(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                             const QString &AMesRef)
{
    TRegArrayHoraExtra r;
    const int matricula = InteiroRef(AMatricula);
    const int ano = InteiroRef(AAnoRef);
    const int mes = InteiroRef(AMesRef);
    // the month's pairs of percentages by the rate they are paid at and period,
    // in the order of both
    std::map<std::pair<double, QString>, QList<QPair<QVariant, QVariant>>> grupos;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select distinct coalesce(PC_ADICIONAL, 0), coalesce(PC_NOTURNO, 0),"
                                                " PERIODO    from HORA_EXTRA   where MATRICULA = ?    and ANO       = ? "
                                                "   and MES       = ? "),
                                 {matricula, ano, mes});
        while (q.next()) {
            const QString periodo = q.value(2).isNull() ? QString() : q.value(2).toString().trimmed();
            const double aplicado =
                PercentualHoraExtraAplicado(periodo, NumeroDeValor(q.value(0)), NumeroDeValor(q.value(1)));
            grupos[{aplicado, periodo}].append({q.value(0), q.value(1)});
        }
    }
    int proxima = TVetorHoraExtra<double>::Primeiro;
    for (const auto &[chave, pares] : grupos) {
        const auto &[percentual, periodo] = chave;
        double qt = 0, vr = 0, dsr = 0;
        for (const auto &[adicional, noturno] : pares) {
            TConsultaBanco q = dm.Executa(
                QStringLiteral(" select sum(QT_HORAS)       as QT_HORAS,         sum(VR_HORAS)"
                               "       as VR_HORAS,         sum(VR_REFLEXO_DSR) as VR_REFLEXO_DSR"
                               "    from HORA_EXTRA   where MATRICULA = ?    and ANO       = ? "
                               "   and MES       = ?    and coalesce(PC_ADICIONAL, 0) = ? "
                               "   and coalesce(PC_NOTURNO, 0) = ?    and PERIODO   = ? "),
                {matricula, ano, mes, adicional, noturno, periodo});
            if (!q.next())
                continue;
            qt += NumeroDeValor(q.value(0));
            vr += NumeroDeValor(q.value(1));
            dsr += NumeroDeValor(q.value(2));
        }
        if (proxima <= TRegArrayHoraExtra::Entradas) {
            const int k = proxima++;
            r.Periodo[k] = periodo;
            r.QtHoras[k] = qt;
            r.VrHoras[k] = vr;
            r.VrDSR[k] = dsr;
            r.Percentual[k] = percentual;
            continue;
        }
        // no room for another entry: the group joins the last one of its period
        int k = TRegArrayHoraExtra::Entradas;
        while (k > 1 && r.Periodo[k] != periodo)
            --k;
        if (r.Periodo[k] != periodo)
            k = TRegArrayHoraExtra::Entradas;
        r.QtHoras[k] += qt;
        r.VrHoras[k] += vr;
        r.VrDSR[k] += dsr;
    }
    return r;
}

TRegArrayHoraExtra HorasExtrasDoPagamento(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                          const QString &AMesRef, const THorasExtrasPagas &pago)
{
    const TRegArrayHoraExtra linhas = RecuperaRegArrayHoraExtra(dm, AMatricula, AAnoRef, AMesRef);
    // a month no change has marked paid its rows as they stand
    if (ReprocessarMes(dm, InteiroRef(AMatricula), InteiroRef(AAnoRef), InteiroRef(AMesRef)) == TReprocessar::Nenhum)
        return linhas;
    struct TPeriodo
    {
        const char *nome;
        double qt, vr, dsr;
        double somaVr = 0, somaDsr = 0, percentual = 0;
        bool achou = false;
    };
    TPeriodo periodos[] = {{"D", pago.QtDiurna, pago.VrDiurna, pago.DSRDiurna},
                           {"N", pago.QtNoturna, pago.VrNoturna, pago.DSRNoturna}};
    for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k)
        for (TPeriodo &p : periodos)
            if (linhas.Periodo[k] == QLatin1String(p.nome)) {
                p.somaVr += linhas.VrHoras[k];
                p.somaDsr += linhas.VrDSR[k];
                if (!p.achou)
                    p.percentual = linhas.Percentual[k];
                p.achou = true;
            }
    bool iguais = true;
    for (const TPeriodo &p : periodos)
        iguais = iguais && Arredonda(p.somaVr, 2) == Arredonda(p.vr, 2) && Arredonda(p.somaDsr, 2) == Arredonda(p.dsr, 2);
    if (iguais)
        return linhas;
    TRegArrayHoraExtra r;
    int k = TVetorHoraExtra<double>::Primeiro;
    for (const TPeriodo &p : periodos) {
        if (p.vr == 0 && p.dsr == 0)
            continue;
        r.Periodo[k] = QLatin1String(p.nome);
        r.QtHoras[k] = p.qt;
        r.VrHoras[k] = p.vr;
        r.VrDSR[k] = p.dsr;
        // without rows left, the rate of the period's hours as a register gives it
        r.Percentual[k] = p.achou ? p.percentual : (*p.nome == 'D' ? 50 : PercentualHoraExtraAplicado(
                                                                               QStringLiteral("N"), 50, 20));
        ++k;
    }
    return r;
}

TMediasHorasExtras CalculaHorasExtrasPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni,
                                             const QString &DtFim, const QString &Divisor, double SalarioHora,
                                             const QString &DataRef)
{
    TMediasHorasExtras r{};
    const int matricula = InteiroRef(Matricula);
    const QDate ini = LeDataObrigatoria(DtIni), fim = LeDataObrigatoria(DtFim);
    const double divisor = LeDivisor(Divisor);
    const TBaseMedia b = BaseMedia(dm, Matricula, fim, SalarioHora, DataRef);
    MediasPeriodos(dm, matricula, ini, fim, divisor, b, r);
    for (double &v : r)
        v = Arredonda(v, 2);
    return r;
}

TMediasAdicionalNoturno CalculaAdicionalNoturnoPeriodo(TfdmKelvaran &dm, const QString &Matricula,
                                                       const QString &DtIni, const QString &DtFim,
                                                       const QString &Divisor, double SalarioHora,
                                                       const QString &DataRef,
                                                       const TAdNoturnoMesPago &MesPago)
{
    TMediasAdicionalNoturno r{};
    const int matricula = InteiroRef(Matricula);
    const QDate ini = LeDataObrigatoria(DtIni), fim = LeDataObrigatoria(DtFim);
    const double divisor = LeDivisor(Divisor);
    const TBaseMedia b = BaseMedia(dm, Matricula, fim, SalarioHora, DataRef);

    // night hours by premium rate, flag and DSR, in the order of the three
    std::map<TGrupoNoturno, double> grupos;
    std::map<int, TAdNoturnoMesPago> pagos = AdNoturnoPagamentos(dm, matricula, ini.year(), fim.year());
    if (MesPago.Mes.isValid())
        pagos[MesPago.Mes.year() * 12 + MesPago.Mes.month()] = MesPago;
    for (int i = 0;; ++i) {
        const QDate mes = ini.addMonths(i);
        if (mes > fim)
            break;
        const auto pago = pagos.find(mes.year() * 12 + mes.month());
        AdNoturnoDoMes(dm, matricula, mes, pago == pagos.end() ? nullptr : &pago->second, grupos);
    }
    for (const auto &[grupo, qt] : grupos) {
        if (!(qt > 0))
            continue;
        const double horas = Divide(qt, divisor);
        const double valor = b.salarioHora * horas * grupo.fator / 100;
        r[0] += horas;
        r[1] += valor;
        if (grupo.comDSR && grupo.flag == QLatin1String("0"))
            r[2] += b.DSR(valor);
    }
    for (double &v : r)
        v = Arredonda(v, 2);
    return r;
}

namespace
{

// The year's overtime and night-premium averages December's differences
// start from (the year's, before what the 13th salary paid comes off);
// nullopt when the employee earned no 13th-salary twelfth in the year.
std::optional<TMediasVariaveis> MediasDoAno(TfdmKelvaran &dm, const QString &Matricula, int ano,
                                            const QString &Divisor, const TAdNoturnoMesPago &MesPago)
{
    QDate ini = PrimeiroDiaAno(ano);
    const QDate admissao = LeData(RecuperaEmpregado(dm, Matricula, QStringLiteral("Dt_Admissao")).trimmed());
    if (admissao.isValid() && admissao > ini)
        ini = admissao;
    const QDate fim = UltimoDiaAno(ano);
    if (!TemAvosDecimo(dm, Matricula, ini, fim))
        return std::nullopt;
    TMediasVariaveis r{};
    const TMediasHorasExtras he = CalculaHorasExtrasPeriodo(dm, Matricula, DataTexto(ini), DataTexto(fim), Divisor,
                                                            0, QString());
    const TMediasAdicionalNoturno an = CalculaAdicionalNoturnoPeriodo(
        dm, Matricula, DataTexto(ini), DataTexto(fim), Divisor, 0, QString(), MesPago);
    for (int i = 0; i < 6; ++i)
        r[i] = he[i];
    for (int i = 0; i < 3; ++i)
        r[6 + i] = an[i];
    return r;
}

bool ComValor(const TMediasVariaveis &m)
{
    for (int i : {1, 2, 4, 5, 7, 8})
        if (m[i] > 0)
            return true;
    return false;
}

} // namespace

bool DecimoGravadoPorInteiro(TfdmKelvaran &dm, int matricula, int ano)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes_Parcela_2 from Pg_13Sal where Matricula = ? and Ano = ? "),
                                  {matricula, ano});
    return q.next() && !q.value(0).isNull() && NumeroDeValor(q.value(0)) != 0;
}

bool DezembroRevisaODecimo(TfdmKelvaran &dm, int matricula, int ano)
{
    const std::optional<TMediasVariaveis> medias =
        MediasDoAno(dm, QString::number(matricula), ano, QStringLiteral("12"), {});
    return medias && (ComValor(*medias) || DiferencaDecimoReajuste(dm, matricula, ano) > 0);
}

TMediasVariaveis CalculaMediasVariaveis(TfdmKelvaran &dm, const QString &Matricula, const QString &Mes,
                                        const QString &Ano, const QString &Divisor, double SalarioHora,
                                        const QString &DataRef, const TAdNoturnoMesPago &MesPago,
                                        bool *DecimoAPagar)
{
    Q_UNUSED(SalarioHora);
    Q_UNUSED(DataRef);
    if (DecimoAPagar)
        *DecimoAPagar = false;
    TMediasVariaveis r{};
    if (InteiroRef(Mes) != 12)
        return r;
    const int ano = InteiroRef(Ano);
    const std::optional<TMediasVariaveis> medias = MediasDoAno(dm, Matricula, ano, Divisor, MesPago);
    if (!medias)
        return r;
    // the differences revise the 13th salary stored whole for the year,
    // never an instalment or a 13th salary deleted: before it is stored
    // December pays none (its second instalment pays the year's averages)
    if (!DecimoGravadoPorInteiro(dm, InteiroRef(Matricula), ano)) {
        if (DecimoAPagar)
            *DecimoAPagar = ComValor(*medias);
        return r;
    }
    r = *medias;
    r[9] = DiferencaDecimoReajuste(dm, InteiroRef(Matricula), ano);

    TConsultaBanco q = dm.Executa(
        QStringLiteral(" select sum(Qt_Hora_Extra_Diurna)   as Qt_Hora_Extra_Diurna,"
                       "         sum(Hora_Extra_Diurna)      as Hora_Extra_Diurna,"
                       "         sum(DSR_Hora_Extra_Diurna)  as DSR_Hora_Extra_Diurna,"
                       "         sum(Qt_Hora_Extra_Noturna)  as Qt_Hora_Extra_Noturna,"
                       "         sum(Hora_Extra_Noturna)     as Hora_Extra_Noturna,"
                       "         sum(DSR_Hora_Extra_Noturna) as DSR_Hora_Extra_Noturna,"
                       "         sum(Qt_Hora_Ad_Noturno)     as Qt_Hora_Ad_Noturno,"
                       "         sum(Vr_Ad_Noturno)          as Vr_Ad_Noturno,"
                       "         sum(DSR_Ad_Noturno)         as DSR_Ad_Noturno"
                       "    from Pg_13Sal   where Matricula = ?    and Ano       = ? "),
        {InteiroRef(Matricula), ano});
    if (!q.next())
        return r;
    double pago[9];
    for (int i = 0; i < 9; ++i)
        pago[i] = NumeroDeValor(q.value(i));
    // what the 13th salary paid comes off; nothing goes below 0
    auto desconta = [&](int i) { r[i] = std::max(0.0, Arredonda(r[i] - pago[i], 2)); };
    if (r[1] > 0) {
        desconta(0);
        desconta(1);
    }
    if (r[2] > 0)
        desconta(2);
    if (r[4] > 0) {
        desconta(3);
        desconta(4);
    }
    if (r[5] > 0)
        desconta(5);
    if (r[7] > 0) {
        desconta(6);
        desconta(7);
    }
    if (r[8] > 0)
        desconta(8);
    return r;
}

int MesesDoPeriodo(const QDate &primeiro, const QDate &ultimo)
{
    // (Whole periods of 30.4375 days plus one would count March to November
    // as 10 months, and eleven months of 335 days as 12.)
    const int meses = (ultimo.year() * 12 + ultimo.month()) - (primeiro.year() * 12 + primeiro.month()) + 1;
    return std::max(meses, 1);
}

bool JanelaMediasFerias(const QDate &IniAquisic, const QDate &Ate, QDate &Primeiro, QDate &Ultimo)
{
    if (!IniAquisic.isValid() || !Ate.isValid())
        return false;
    const QDate primeiro = PrimeiroDiaMes(IniAquisic);
    const QDate ultimo = UltimoDiaMes(std::min(primeiro.addMonths(11), PrimeiroDiaMes(Ate)));
    if (ultimo < primeiro)
        return false;
    Primeiro = primeiro;
    Ultimo = ultimo;
    return true;
}

double MediaDosAvos(double Valor, double Avos)
{
    return Arredonda(Valor * Avos / 12, 2);
}

double MediaDosDias(double Valor, double Dias)
{
    return Arredonda(Valor * Dias / 30, 2);
}

TMediasHorasExtras MediasDosDias(const TMediasHorasExtras &Medias, double Dias)
{
    TMediasHorasExtras m = Medias;
    for (int i : {1, 2, 4, 5})
        m[i] = MediaDosDias(Medias[i], Dias);
    return m;
}

TMediasAdicionalNoturno MediasDosDias(const TMediasAdicionalNoturno &Medias, double Dias)
{
    TMediasAdicionalNoturno m = Medias;
    for (int i : {1, 2})
        m[i] = MediaDosDias(Medias[i], Dias);
    return m;
}

double SomaMediasDosDias(const TMediasHorasExtras &HorasExtras, const TMediasAdicionalNoturno &AdicionalNoturno,
                         double Dias)
{
    const TMediasHorasExtras h = MediasDosDias(HorasExtras, Dias);
    const TMediasAdicionalNoturno a = MediasDosDias(AdicionalNoturno, Dias);
    return h[1] + h[2] + h[4] + h[5] + a[1] + a[2];
}

// ---- averages of the 13th salary -------------------------------------------------------

namespace
{

// The period and divisor of the 13th salary's averages.
void PeriodoMediasDecimo(const QDate &DtAdmissao, int Ano, int Mes, bool Segunda, QDate &inicio, QDate &fim,
                         QString &divisor)
{
    const QDate primeiroDia = PrimeiroDiaAno(Ano);
    const bool admitidoNoAno = DtAdmissao.isValid() && DtAdmissao > primeiroDia;
    inicio = admitidoNoAno ? PrimeiroDiaMes(DtAdmissao) : primeiroDia;
    if (Segunda)
        fim = QDate(Ano, 11, 30);
    else
        fim = Mes == 1 ? UltimoDiaMes(QDate(Ano, 1, 1)) : UltimoDiaMes(QDate(Ano, Mes - 1, 1));
    divisor = QString::number(MesesDoPeriodo(inicio, fim));
}

double MetadeDaMedia(double valor, bool Segunda, const char *item)
{
    return Segunda ? valor : Arredonda(DivideCalculo(valor, 2, QString::fromUtf8(item)), 2);
}

// A value or DSR of the 13th salary's averages: its twelfths, then the
// instalment's half.
double ParteDaMedia(double valor, int Avos, bool Segunda, const char *item)
{
    return MetadeDaMedia(MediaDosAvos(valor, Avos), Segunda, item);
}

} // namespace

QList<TLinhaDiferencaMedia> LinhasDiferencasMedias(const TMediasVariaveis &d)
{
    const QString secao = QString::fromUtf8(SECAO_CONTRACHEQUE_SALARIO);
    const auto horas = [](double q) {
        return QStringLiteral(" (") + FormataN(q, 5, 2).trimmed() + QLatin1Char(' ') +
               (Arredonda(q, 2) == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) + QLatin1Char(')');
    };
    // value, hours (-1: none shown), item text, eSocial code
    const struct
    {
        int valor, horas, item;
        const char *codigo;
    } linhas[] = {
        {1, 0, 104, "eSocial1100"}, {2, 0, 105, "eSocial1210"}, {4, 3, 106, "eSocial1101"},
        {5, 3, 107, "eSocial1210"}, {7, 6, 108, "eSocial1130"}, {8, -1, 109, "eSocial1211"},
    };
    QList<TLinhaDiferencaMedia> r;
    for (const auto &l : linhas) {
        if (!(d[l.valor] > 0))
            continue;
        TLinhaDiferencaMedia linha;
        linha.Descricao = QStringLiteral("Diferença Média ") + RecuperaDescricaoRubrica(secao, l.item) +
                          (l.horas >= 0 ? horas(d[l.horas]) : QString());
        linha.Valor = d[l.valor];
        linha.Codigo = QString::fromLatin1(l.codigo);
        linha.AdicionalNoturno = l.item >= 108;
        r << linha;
    }
    if (d[9] > 0) {
        TLinhaDiferencaMedia linha;
        linha.Descricao = QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial)");
        linha.Valor = d[9];
        linha.Codigo = QStringLiteral("eSocial1810");
        linha.Decimo = true;
        r << linha;
    }
    return r;
}

TDiferencaDecimoPaga DiferencaDecimoPaga(TfdmKelvaran &dm, int matricula, int ano)
{
    TDiferencaDecimoPaga r;
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select Ic_Dif_Decimo, Qt_HE_Diurna_Dif, HE_Diurna_Dif, DSR_HE_Diurna_Dif, "
                           "        Qt_HE_Noturna_Dif, HE_Noturna_Dif, DSR_HE_Noturna_Dif, Qt_Ad_Noturno_Dif, "
                           "        Vr_Ad_Noturno_Dif, DSR_Ad_Noturno_Dif, Vr_Reajuste_Dif, Base_INSS_Dif_Decimo, "
                           "        INSS_Emp_Dif_Decimo, INSS_Pat_Dif_Decimo, SAT_Dif_Decimo, "
                           "        Base_IRRF_Dif_Decimo, IRRF_Dif_Decimo "
                           "   from Pagm_Sal where Matricula = ? and Ano = ? and Mes = 12 "),
            {matricula, ano});
        if (!q.next())
            return r;
        r.Apartadas = TextoDeValor(q.value(0)).trimmed() == QLatin1String("S");
        if (r.Apartadas) {
            for (int i = 0; i < 10; ++i)
                r.Medias[i] = NumeroDeValor(q.value(1 + i));
            double *const tributos[] = {&r.BaseINSS, &r.INSSEmpregado, &r.INSSEmpregador, &r.SAT, &r.BaseIRRF,
                                        &r.IRRF};
            for (int i = 0; i < 6; ++i)
                *tributos[i] = NumeroDeValor(q.value(11 + i));
        }
    }
    if (!r.Apartadas)
        r.Medias = CalculaMediasVariaveis(dm, QString::number(matricula), QStringLiteral("12"), QString::number(ano),
                                          QStringLiteral("12"));
    double soma = 0;
    for (const TLinhaDiferencaMedia &l : LinhasDiferencasMedias(r.Medias))
        soma += l.Valor;
    r.Valor = Arredonda(soma, 2);
    return r;
}

QString TextoINSSDiferencaDecimo()
{
    return QStringLiteral("INSS Diferença Décimo Terceiro Salário");
}

QString TextoIRRFDiferencaDecimo()
{
    return QStringLiteral("IRRF Diferença Décimo Terceiro Salário");
}

double DiferencasDecimoDezembro(TfdmKelvaran &dm, int matricula, int ano)
{
    return DiferencaDecimoPaga(dm, matricula, ano).Valor;
}

double DiferencaDecimoReajuste(TfdmKelvaran &dm, int matricula, int ano)
{
    double pago = 0;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes_Parcela_2, Vlr_Parcela_2 from Pg_13Sal "
                                                     "  where Matricula = ? and Ano = ? "),
                                      {matricula, ano});
        if (!q.next() || q.value(0).isNull())
            return 0;
        pago = NumeroDeValor(q.value(1));
    }
    if (!(pago > 0))
        return 0;
    const QString mat = QString::number(matricula);
    const QDate inicioAno(ano, 1, 1), fimAno(ano, 12, 31);
    const QDate admissao = LeData(RecuperaEmpregado(dm, mat, QStringLiteral("Dt_Admissao")).trimmed());
    const int avos =
        CalculaAvosDecimo(dm, mat, admissao.isValid() && admissao > inicioAno ? admissao : inicioAno, fimAno);
    const double salario = RecuperaSalario(dm, mat, DataTexto(fimAno));
    const double devido = Arredonda(DivideCalculo(salario * avos, 12, QStringLiteral("avos do 13º salário")), 2);
    return std::max(0.0, Arredonda(devido - pago, 2));
}

TMediasHorasExtras CalculaMediasHorasExtrasDecimo(TfdmKelvaran &dm, const QString &Matricula,
                                                  const QDate &DtAdmissao, int Ano, int Mes, bool Segunda,
                                                  int Avos)
{
    TMediasHorasExtras r{};
    if (Avos <= 0)
        return r;
    QDate inicio, fim;
    QString divisor;
    PeriodoMediasDecimo(DtAdmissao, Ano, Mes, Segunda, inicio, fim, divisor);
    const TMediasHorasExtras m =
        CalculaHorasExtrasPeriodo(dm, Matricula, DataTexto(inicio), DataTexto(fim), divisor, 0, QString());
    r[0] = MetadeDaMedia(m[0], Segunda, "média de horas extras diurnas");
    r[1] = ParteDaMedia(m[1], Avos, Segunda, "média de horas extras diurnas");
    r[2] = ParteDaMedia(m[2], Avos, Segunda, "DSR sobre média de horas extras diurnas");
    r[3] = MetadeDaMedia(m[3], Segunda, "média de horas extras noturnas");
    r[4] = ParteDaMedia(m[4], Avos, Segunda, "média de horas extras noturnas");
    r[5] = ParteDaMedia(m[5], Avos, Segunda, "DSR sobre média de horas extras noturnas");
    return r;
}

TMediasAdicionalNoturno CalculaMediasAdicionalNoturnoDecimo(TfdmKelvaran &dm, const QString &Matricula,
                                                            const QDate &DtAdmissao, int Ano, int Mes,
                                                            bool Segunda, int Avos)
{
    TMediasAdicionalNoturno r{};
    if (Avos <= 0)
        return r;
    QDate inicio, fim;
    QString divisor;
    PeriodoMediasDecimo(DtAdmissao, Ano, Mes, Segunda, inicio, fim, divisor);
    const TMediasAdicionalNoturno m = CalculaAdicionalNoturnoPeriodo(dm, Matricula, DataTexto(inicio),
                                                                     DataTexto(fim), divisor, 0, QString());
    r[0] = MetadeDaMedia(m[0], Segunda, "média de adicional noturno");
    r[1] = ParteDaMedia(m[1], Avos, Segunda, "média de adicional noturno");
    r[2] = ParteDaMedia(m[2], Avos, Segunda, "DSR sobre média de adicional noturno");
    return r;
}
