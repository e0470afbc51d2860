#include "rules/uRegrasPrazos.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasFeriados.h"

#include <algorithm>

namespace kvregras {

QString TextoPrazo(const QDate &data, bool soData)
{
    const QString texto = DataTexto(data);
    if (soData)
        return texto;
    return QStringLiteral("Recolher até ") + texto + QStringLiteral(" (") + DiaSemana(data) + QStringLiteral(")");
}

} // namespace kvregras

int CalculaPrazoAvisoPrevio(TfdmKelvaran &, double ATempoServico, const QString &AOrigem, const QString &ADtAviso)
{
    if (!ADtAviso.trimmed().isEmpty()) {
        const QDate aviso = LeDataObrigatoria(ADtAviso);
        if (aviso < QDate(2011, 10, 13))
            return 30;
    }
    int prazo = 30;
    if (AOrigem.toUpper() != QLatin1String("EMPREGADO") && ATempoServico >= 365)
        for (int i = 1; i <= 20; ++i)
            if (ATempoServico >= i * 365.0)
                prazo += 3;
    return prazo;
}

int CalculaDiasCorridosAvisoPrevio(TfdmKelvaran &, double)
{
    return 7;
}

QString CalculaPrazos(TfdmKelvaran &, const QDate &Data, const QString &MaisOuMenos, bool SoData)
{
    // the national fixed holidays of the starting year only, as the
    // collection rules do
    const QList<QDate> feriados = FeriadosNacionais(Data.year());
    const int passo = MaisOuMenos == QLatin1String("+") ? 1 : -1;
    auto naoUtil = [&](const QDate &d) {
        return d.dayOfWeek() >= 6 || std::find(feriados.begin(), feriados.end(), d) != feriados.end();
    };
    QDate d = Data;
    while (naoUtil(d))
        d = d.addDays(passo);
    return kvregras::TextoPrazo(d, SoData);
}

QString CalculaDataVencimento(TfdmKelvaran &dm, const QString &AAno, const QString &AMes, const QString &ARef)
{
    if (AAno.trimmed().isEmpty() || AMes.trimmed().isEmpty())
        return QString();
    const QDate primeiro = kvregras::PrimeiroDiaRef(AAno, AMes);
    const int ano = primeiro.year(), mes = primeiro.month();
    QDate vencimento;
    // the 13th salary of December (its DAE, as its GPS before) falls due on 20 December
    if (ARef.trimmed() == QLatin1String("3") && (ano <= 2014 || (ano == 2015 && mes <= 9) || mes == 12))
        vencimento = QDate(ano, 12, 20);
    else
        vencimento = primeiro.addMonths(1).addDays(6);
    return CalculaPrazos(dm, vencimento, QStringLiteral("-"), true);
}
