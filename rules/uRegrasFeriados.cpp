#include "rules/uRegrasFeriados.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasPrazos.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// A municipality that is not a number is 0.
int Municipio(const QString &idMunicipio)
{
    bool ok = false;
    const int m = idMunicipio.trimmed().toInt(&ok);
    return ok ? m : 0;
}

// The days of a month that the register holds as holidays of the
// municipality or of municipality 0, of that year or yearly (stored in the
// year 4000, where 29/02 exists as well): one read for the month.
QSet<int> DiasRegistrados(TfdmKelvaran &dm, int municipio, int ano, int mes)
{
    const QDate primeiro(ano, mes, 1), anual(4000, mes, 1);
    QSqlQuery q = dm.Executa(QStringLiteral(" select DATA    from FERIADO   where ID_MUNICIPIO in (?, 0) "
                                            "   and ((DATA >= ? and DATA <= ?) or (DATA >= ? and DATA <= ?)) "),
                             {municipio, primeiro, primeiro.addMonths(1).addDays(-1), anual,
                              anual.addMonths(1).addDays(-1)});
    QSet<int> dias;
    while (q.next())
        dias.insert(DataDeValor(q.value(0)).day());
    return dias;
}

bool ContaNoAno(const TFeriadoNacional &f, int ano)
{
    return ano >= f.DesdeAno;
}

// The national fixed holiday on that day, when it counts in that year.
const TFeriadoNacional *FeriadoNacional(const QDate &dia)
{
    if (dia.isValid())
        for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
            if (dia.month() == f.Mes && dia.day() == f.Dia && ContaNoAno(f, dia.year()))
                return &f;
    return nullptr;
}

} // namespace

bool EhFeriadoNacional(const QDate &ADia)
{
    return FeriadoNacional(ADia) != nullptr;
}

QList<QDate> FeriadosNacionais(int AAno)
{
    QList<QDate> r;
    for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
        if (ContaNoAno(f, AAno))
            r.append(QDate(AAno, f.Mes, f.Dia));
    return r;
}

bool VerificaFeriado(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia)
{
    const int municipio = Municipio(AIdMunicipio);
    if (!ADia.isValid())
        return false;
    // a national holiday that the register holds year by year counts in
    // every year from its first, past the last year the register was given
    const TFeriadoNacional *nacional = FeriadoNacional(ADia);
    if (nacional && nacional->DesdeAno > 0)
        return true;
    if (DiasRegistrados(dm, municipio, ADia.year(), ADia.month()).contains(ADia.day()))
        return true;
    return municipio == 0 && ADia == FeriadoMovel(ADia.year(), QStringLiteral("SEXTA"));
}

QString CalculaPrazos(TfdmKelvaran &dm, const QString &AMunicipio, const QDate &AData, const QString &AMaisOuMenos,
                      bool ASoData)
{
    const int passo = AMaisOuMenos == QLatin1String("+") ? 1 : -1;
    QDate d = AData;
    auto foraDoFimDeSemana = [&] {
        while (d.dayOfWeek() >= 6)
            d = d.addDays(passo);
    };
    foraDoFimDeSemana();
    for (;;) {
        if (VerificaFeriado(dm, AMunicipio, d) || VerificaFeriado(dm, QStringLiteral("0"), d)) {
            d = d.addDays(passo);
            foraDoFimDeSemana();
        } else {
            break;
        }
    }
    return kvregras::TextoPrazo(d, ASoData);
}

namespace {

// A day is a holiday for an employer when the law makes it one (Good Friday
// included) or the register holds it (`registrados`, its month's days).
bool EhFeriado(const QDate &dia, const QSet<int> &registrados)
{
    return EhFeriadoNacional(dia) || dia == FeriadoMovel(dia.year(), QStringLiteral("SEXTA")) ||
           registrados.contains(dia.day());
}

} // namespace

bool EhFeriadoEmpregador(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia)
{
    if (!ADia.isValid())
        return false;
    return EhFeriado(ADia, DiasRegistrados(dm, Municipio(AIdMunicipio), ADia.year(), ADia.month()));
}

bool FeriadoDeFolga(TfdmKelvaran &dm, bool AEscala1236, const QString &AIdMunicipio, const QDate &ADia)
{
    return !AEscala1236 && EhFeriadoEmpregador(dm, AIdMunicipio, ADia);
}

TDiasMes ContaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes)
{
    const QDate primeiro(AAno, AMes, 1);
    if (!primeiro.isValid())
        throw EKelvaran(QStringLiteral("Mês/ano inválido: %1/%2").arg(AMes).arg(AAno));
    const QSet<int> registrados = DiasRegistrados(dm, Municipio(AIdMunicipio), AAno, AMes);
    TDiasMes r;
    for (QDate d = primeiro; d.month() == AMes; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday)
            ++r.Domingos;
        else if (EhFeriado(d, registrados))
            ++r.Feriados;
    }
    r.DiasUteis = primeiro.daysInMonth() - r.Domingos - r.Feriados;
    return r;
}

QString RetornaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes)
{
    if (!QDate(AAno, AMes, 1).isValid())
        return QStringLiteral("0;0");
    const TDiasMes dias = ContaDomingosFeriados(dm, AIdMunicipio, AAno, AMes);
    return QString::number(dias.Domingos) + QLatin1Char(';') + QString::number(dias.Feriados);
}
