#include "rules/uRegrasFeriados.h"

#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "rules/uRegrasPrazos.h"

#include <QSqlQuery>

namespace {

bool TemFeriado(TfdmKelvaran &dm, int municipio, const QDate &data)
{
    QSqlQuery q = dm.Executa(QStringLiteral(" select DATA    from FERIADO   where ID_MUNICIPIO = ?    and DATA         = ? "),
                             {municipio, data});
    return q.next();
}

} // namespace

bool VerificaFeriado(TfdmKelvaran &dm, const QString &AIdMunicipio, const QDate &ADia)
{
    bool ok = false;
    int municipio = AIdMunicipio.trimmed().toInt(&ok);
    if (!ok)
        municipio = 0;
    if (!ADia.isValid())
        return false;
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

QString RetornaDomingosFeriados(TfdmKelvaran &dm, const QString &AIdMunicipio, int AAno, int AMes)
{
    int domingos = 0, feriados = 0;
    const QDate primeiro(AAno, AMes, 1);
    if (primeiro.isValid())
        for (QDate d = primeiro; d.month() == AMes; d = d.addDays(1)) {
            if (d.dayOfWeek() == 7)
                ++domingos;
            else if (VerificaFeriado(dm, AIdMunicipio, d) || EhFeriadoFixo(d))
                ++feriados;
        }
    return QString::number(domingos) + QLatin1Char(';') + QString::number(feriados);
}
