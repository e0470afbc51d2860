#pragma once
// Lateness of a reckoned month: the scheduled hours that were not worked,
// less a tolerance on the days whose deviations stay within 0,0833 hour per
// period, and its launch as one unjustified partial absence (Reg_Falt) on
// the month's last day, which the payroll deducts at the hourly wage.
//
// No widget here; the two lateness screens (weekly and 12x36 schedules) call it.
#include "timesheet/uApuracaoPonto.h"

// The month's totals: planned and realised hours, their balance (without
// tolerance) and the lateness after tolerance, negative ("Saldo Horas (com
// tolerância)"), rounded to hundredths of an hour; 0 when there is none.
struct TTotaisAtraso
{
    double HoPrevistas = 0, HoRealizadas = 0, SaldoHoras = 0;
    double SaldoHoras2 = 0;
};

class TApuracaoHorasAtraso : public TApuracaoPonto
{
public:
    // The deviation of a period that is tolerated, in hours.
    static constexpr double TOLERANCIA = 0.0833;

    TApuracaoHorasAtraso(TfdmKelvaran &dm, TEscala escala);
    TApuracaoHorasAtraso(std::function<TfdmKelvaran &()> dm, TEscala escala);

    // Totals of the grid (all zero when it has no row).
    TTotaisAtraso TotalizaHorasAtraso() const;

    // Hours of lateness that a launch writes (the balance with tolerance as
    // a positive number); 0 when there is nothing to launch.
    double HorasAtraso() const;

    // Replaces the month's launched lateness row by one of HorasAtraso()
    // hours, in one transaction. Returns false (nothing written) when there
    // is no lateness. A whole-day absence or any other absence registered on
    // the month's last day refuses the launch (EKelvaran), nothing written.
    bool LancaHorasAtraso();

protected:
    TPercentuais PercentuaisNovaLinha() const override { return TPercentuais{0, 0, 0}; }
    bool ExcluiBancoHorasComMes() const override { return prvEscala == TEscala::Normal; }
    bool CarregaSituacaoBancoHoras() const override { return false; }
};
