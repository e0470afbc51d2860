#include "timesheet/uApuracaoHorasAtraso.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include <cmath>

TApuracaoHorasAtraso::TApuracaoHorasAtraso(TfdmKelvaran &dm, TEscala escala)
    : TApuracaoPonto(dm, escala)
{
    Percentuais = TPercentuais{0, 0, 0};
}

TApuracaoHorasAtraso::TApuracaoHorasAtraso(std::function<TfdmKelvaran &()> dm, TEscala escala)
    : TApuracaoPonto(std::move(dm), escala)
{
    Percentuais = TPercentuais{0, 0, 0};
}

TTotaisAtraso TApuracaoHorasAtraso::TotalizaHorasAtraso() const
{
    TTotaisAtraso t;
    if (cdsData.empty())
        return t;
    for (const TDiaPonto &d : cdsData) {
        t.HoPrevistas += d.HoPrevistas1 + d.HoPrevistas2;
        t.HoRealizadas += d.HoRealizadas1 + d.HoRealizadas2;
    }
    t.SaldoHoras = t.HoRealizadas - t.HoPrevistas;
    double atraso = t.SaldoHoras < 0 ? -t.SaldoHoras : 0.0;
    if (atraso > 0) {
        for (const TDiaPonto &d : cdsData) {
            const double d1 = std::fabs(d.HoPrevistas1 - d.HoRealizadas1);
            const double d2 = std::fabs(d.HoPrevistas2 - d.HoRealizadas2);
            if (d1 <= TOLERANCIA && d2 <= TOLERANCIA)
                atraso = atraso - d1 - d2;
        }
    }
    // The totals carry the remainders of hours kept with two and four
    // decimals: the lateness is taken in hundredths of an hour, and a
    // tolerance larger than the month's shortfall leaves no lateness.
    atraso = Arredonda(atraso, 2);
    t.SaldoHoras2 = atraso > 0 ? -atraso : 0.0;
    return t;
}

double TApuracaoHorasAtraso::HorasAtraso() const
{
    return -TotalizaHorasAtraso().SaldoHoras2;
}

bool TApuracaoHorasAtraso::LancaHorasAtraso()
{
    const double horas = HorasAtraso();
    if (!(horas > 0) || Ano <= 0 || Mes <= 0 || Matricula.isEmpty())
        return false;
    ExigeFinito(horas, QStringLiteral("horas de atraso"));
    if (FaltaNoUltimoDia())
        throw EKelvaran(QStringLiteral("Existe falta registrada para o empregado em %1, último dia do mês: as horas "
                                       "de atraso não podem ser lançadas! Lançamento não realizado.")
                            .arg(DataTexto(UltimoDia())));
    const int matricula = Matricula.toInt();
    dm().EmTransacao([&] {
        ExcluiHorasAtraso();
        try {
            dm().Executa(QStringLiteral("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Ic_Repouso, "
                                        "Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR) values (?, ?, null, "
                                        "'Sem justificativa', 'N', ?, ?, ?, 'N')"),
                         {matricula, UltimoDia(), UltimoDia(), Arredonda(horas * 60, 2), horas});
            AtrasoGravado(false);
        } catch (const std::exception &) {
            RelancaComo(QStringLiteral("Erro ao lançar horas de atraso!"));
        }
    });
    return true;
}
