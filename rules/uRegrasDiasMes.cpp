#include "rules/uRegrasDiasMes.h"

#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasEmpregado.h"

#include <QPair>
#include <algorithm>

bool MesSalarioTrintaDias(const QDate &dia, bool observarESocial)
{
    return observarESocial && dia >= QDate(2015, 10, 1);
}

TMesSalario::TMesSalario(const QDate &dia, bool trintaDias)
    : prvPrimeiro(PrimeiroDiaMes(dia)), prvUltimo(UltimoDiaMes(dia)), prvTrintaDias(trintaDias)
{
}

int TMesSalario::Divisor() const
{
    return prvTrintaDias ? 30 : prvPrimeiro.daysInMonth();
}

TTrechoDias TMesSalario::NoMes(const TTrechoDias &t) const
{
    if (!t.De.isValid() || !t.Ate.isValid())
        return {prvUltimo, prvPrimeiro};
    return {std::max(t.De, prvPrimeiro), std::min(t.Ate, prvUltimo)};
}

int TMesSalario::Dias(const TTrechoDias &t) const
{
    const TTrechoDias m = NoMes(t);
    if (m.De > m.Ate)
        return 0;
    if (!prvTrintaDias)
        return int(m.De.daysTo(m.Ate)) + 1;
    // the last day of the month ends on day 30 (February's too); the 31st
    // is not counted
    const int fim = m.Ate == prvUltimo ? 30 : std::min(m.Ate.day(), 30);
    return std::max(0, fim - m.De.day() + 1);
}

QList<QDate> TMesSalario::DiasPagos(const TTrechoDias &t) const
{
    const TTrechoDias m = NoMes(t);
    QList<QDate> dias;
    if (m.De > m.Ate)
        return dias;
    if (!prvTrintaDias)
        return DiasDoTrecho(m);
    const int fim = m.Ate == prvUltimo ? 30 : std::min(m.Ate.day(), 30);
    const int calendario = prvPrimeiro.daysInMonth();
    for (int d = m.De.day(); d <= fim; ++d)
        dias << QDate(prvPrimeiro.year(), prvPrimeiro.month(), std::min(d, calendario));
    return dias;
}

QList<QDate> DiasDoTrecho(const TTrechoDias &t)
{
    QList<QDate> dias;
    if (!t.De.isValid() || !t.Ate.isValid())
        return dias;
    for (QDate d = t.De; d <= t.Ate; d = d.addDays(1))
        dias << d;
    return dias;
}

int DiasCorridos(const TTrechoDias &t, const QDate &de, const QDate &ate)
{
    if (!t.De.isValid() || !t.Ate.isValid())
        return 0;
    const QDate a = std::max(t.De, de), b = std::min(t.Ate, ate);
    return a > b ? 0 : int(a.daysTo(b)) + 1;
}

TDiasSalarioMes DiasSalarioMes(const TMesSalario &mes, const TTrechoDias &contrato,
                               const QList<TTrechoDias> &ferias, const QList<TTrechoDias> &afastamentos)
{
    TDiasSalarioMes r;
    const TTrechoDias c = mes.NoMes(contrato);
    if (c.De > c.Ate)
        return r;
    int dias = mes.Dias(c);
    // a contract that starts on the 31st worked that day: it is paid as the
    // month's one day (the 30 days of a whole month are not touched)
    if (dias == 0 && c.De.day() == 31)
        dias = 1;
    auto dentro = [&](const TTrechoDias &t) {
        return TTrechoDias{std::max(t.De, c.De), std::min(t.Ate, c.Ate)};
    };
    for (const TTrechoDias &f : ferias)
        dias -= DiasCorridos(f, c.De, c.Ate);
    for (const TTrechoDias &a : afastamentos)
        if (a.De.isValid() && a.Ate.isValid())
            dias -= mes.Dias(dentro(a));
    r.Dias = std::clamp(dias, 0, mes.Divisor());

    // the days left to the salary, each priced at its own date
    auto coberto = [](const QDate &d, const QList<TTrechoDias> &trechos) {
        return std::any_of(trechos.begin(), trechos.end(), [&](const TTrechoDias &t) {
            return t.De.isValid() && t.Ate.isValid() && t.De <= d && d <= t.Ate;
        });
    };
    for (const QDate &d : mes.DiasPagos(c))
        if (!coberto(d, ferias) && !coberto(d, afastamentos))
            r.Datas << d;
    if (r.Datas.size() > r.Dias)
        r.Datas.resize(r.Dias);
    while (r.Datas.size() < r.Dias)
        r.Datas << c.Ate;
    return r;
}

double ValorDias(const THistoricoSalario &historico, const QList<QDate> &dias, int divisor, const QString &item)
{
    return ValorDias([&](const QDate &d) { return historico.SalarioEm(d); }, dias, divisor, item);
}

double ValorDias(const std::function<double(const QDate &)> &valorDia, const QList<QDate> &dias, int divisor,
                 const QString &item)
{
    // the days grouped by salary, in the order they come
    QList<QPair<double, int>> grupos;
    for (const QDate &d : dias) {
        const double s = valorDia(d);
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const QPair<double, int> &p) { return p.first == s; });
        if (g == grupos.end())
            grupos.append({s, 1});
        else
            ++g->second;
    }
    double valor = 0;
    for (const auto &[salario, n] : grupos)
        valor += DivideCalculo(salario, divisor, item) * n;
    return valor;
}
