#include "rules/uRegrasFeriados.h"

#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasPrazos.h"

#include <QSqlQuery>

namespace {

bool TemFeriado(TfdmKelvaran &dm, int municipio, const QDate &data)
{
    QSqlQuery q = dm.Executa(QStringLiteral(" select DATA    from FERIADO   where ID_MUNICIPIO = ?    and DATA         = ? "),
                             {municipio, data});
    return q.next();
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
    bool ok = false;
    int municipio = AIdMunicipio.trimmed().toInt(&ok);
    if (!ok)
        municipio = 0;
    if (!ADia.isValid())
        return false;
    // a national holiday that the register holds year by year counts in
    // every year from its first, past the last year the register was given
    const TFeriadoNacional *nacional = FeriadoNacional(ADia);
    if (nacional && nacional->DesdeAno > 0)
        return true;
    // a stored holiday of the municipality or a national one (municipality
    // 0) on that date, yearly (29/02 exists in the year 4000 as well) or of
    // that year only
    auto temFeriado = [&](int m) {
        return TemFeriado(dm, m, QDate(4000, ADia.month(), ADia.day())) || TemFeriado(dm, m, ADia);
    };
    if (temFeriado(municipio) || (municipio != 0 && temFeriado(0)))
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

bool EhFeriadoEmpregador(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia)
{
    if (!ADia.isValid())
        return false;
    if (EhFeriadoNacional(ADia) || ADia == FeriadoMovel(ADia.year(), QStringLiteral("SEXTA")))
        return true;
    // the municipality's rows and those of municipality 0 (a municipality
    // that is not a number is 0)
    return VerificaFeriado(dm, AIdMunicipio, ADia);
}

TDiasMes ContaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes)
{
    const QDate primeiro(AAno, AMes, 1);
    if (!primeiro.isValid())
        throw EKelvaran(QStringLiteral("Mês/ano inválido: %1/%2").arg(AMes).arg(AAno));
    TDiasMes r;
    for (QDate d = primeiro; d.month() == AMes; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday)
            ++r.Domingos;
        else if (EhFeriadoEmpregador(dm, AIdMunicipio, d))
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
