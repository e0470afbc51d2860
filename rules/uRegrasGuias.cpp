#include "rules/uRegrasGuias.h"

#include <QString>

namespace kvregras {

namespace {
// The first competence the DAE collects.
constexpr int ANO_INICIO_DAE = 2015;
constexpr int MES_INICIO_DAE = 10;
} // namespace

bool DAECobreCompetencia(const TCompetencia &competencia)
{
    return competencia.Ano > ANO_INICIO_DAE ||
           (competencia.Ano == ANO_INICIO_DAE && competencia.Mes >= MES_INICIO_DAE);
}

TGuias GuiasDaRotina(TRotinaGuias rotina, const TCompetencia &competencia, const TPedidoGuias &pedido)
{
    TGuias guias;
    if (DAECobreCompetencia(competencia)) {
        // the vacation's amounts go with the month's salary DAE
        guias.DAE = rotina != TRotinaGuias::Ferias;
        return guias;
    }
    const bool darf = pedido.GerarDARF && pedido.ImpostoRenda > 0;
    switch (rotina) {
    case TRotinaGuias::Salario:
        guias.GPS = pedido.GerarGPS && pedido.ValorGPS != 0;
        guias.DARF = darf;
        break;
    case TRotinaGuias::DecimoPrimeiraParcela:
        // an advance without contributions: nothing to collect
        break;
    case TRotinaGuias::DecimoSegundaParcela:
    case TRotinaGuias::Rescisao:
        guias.GPS = pedido.GerarGPS;
        guias.DARF = darf;
        break;
    case TRotinaGuias::Ferias:
        guias.DARF = darf;
        break;
    }
    return guias;
}

QString GuiasSubstituidasPeloDAE(const TCompetencia &competencia, bool gps, bool darf, const QString &outro)
{
    if (!DAECobreCompetencia(competencia) || (!gps && !darf && outro.isEmpty()))
        return {};
    QString texto = QStringLiteral("desde %1/%2 (eSocial, LC 150/2015) ")
                        .arg(MES_INICIO_DAE, 2, 10, QLatin1Char('0'))
                        .arg(ANO_INICIO_DAE);
    if (gps || darf)
        texto += QStringLiteral("o DAE substitui ") +
                 (gps && darf ? QStringLiteral("a GPS e o DARF") : gps ? QStringLiteral("a GPS") : QStringLiteral("o DARF"));
    if (!outro.isEmpty())
        texto += (gps || darf ? QStringLiteral(", e ") : QString()) + outro;
    return texto;
}

} // namespace kvregras
