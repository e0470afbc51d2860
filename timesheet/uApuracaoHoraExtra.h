#pragma once
// Overtime of a reckoned month: the list of the days with overtime valued at
// the month's percentages, with the reduced night hour (8/7) and the weekly
// rest reflection (DSR) over the month's Sundays, holidays and working days;
// the board of totals; the choice of sending a day's positive balance to the
// time bank; the time-bank rows written with the month; and the launch of
// the overtime into Hora_Extra and of the month's lateness into Reg_Falt.
//
// No widget here; the two overtime screens (weekly and 12x36 schedules) call it.
#include "timesheet/uApuracaoPonto.h"

// One row of the overtime list: a day of the grid with overtime.
struct TDiaHoraExtra
{
    int Matricula = 0;
    QDate Data;
    QString DiaSemana;
    QString Ocorrencia; // cut to 9 characters
    QString Situacao;
    double SaldoHoras1 = 0, SaldoHoras2 = 0;
    double HeDiurnas = 0, HeNoturnas = 0, HeDiurnasDobradas = 0, HeNoturnasDobradas = 0;
    // Only the percentages the day uses; 0 for the others.
    double PcHoNormal = 0, PcHoDobrada = 0, PcHoNoturna = 0;
    double VrHeDiurnas = 0, DsrHeDiurnas = 0;
    double VrHeNoturnas = 0, DsrHeNoturnas = 0;
    double VrHeDiurnasDobradas = 0, DsrHeDiurnasDobradas = 0;
    double VrHeNoturnasDobradas = 0, DsrHeNoturnasDobradas = 0;
};

// One line of the board: hours as reckoned, hours as valued (night hours
// reduced), value, DSR and their total.
struct TLinhaQuadro
{
    double Qtd1 = 0, Qtd2 = 0, Valor = 0, DSR = 0, Total = 0;
};

// "Quadro de Apuração".
struct TQuadroApuracao
{
    TLinhaQuadro Diurnas, Noturnas, DiurnasDobradas, NoturnasDobradas;
    double TotalGeral = 0;
    // Lateness of the month: the negative balances as a positive number of
    // hours, and its value at the hourly wage.
    double HorasAtraso = 0;
    double TotalAtraso = 0;
};

class TApuracaoHoraExtra : public TApuracaoPonto
{
public:
    TApuracaoHoraExtra(TfdmKelvaran &dm, TEscala escala);
    TApuracaoHoraExtra(std::function<TfdmKelvaran &()> dm, TEscala escala);

    // The overtime list, in date order.
    std::vector<TDiaHoraExtra> cdsData2;
    TQuadroApuracao Quadro;
    // The month's day counts.
    int QtDiasMes = 0, QtDomingos = 0, QtFeriados = 0, QtDiasUteis = 0;
    // "Observar OJ 394 TST".
    bool OJ394 = true;

    // The grid, the overtime list, the board and the day counts emptied.
    void LimpaApuracao() override;
    // Sets the percentages to 50, 100 and 20.
    void PercentuaisPadrao();
    void LimpaQuadroApuracao();
    void ContaDiasMes();
    // Counts the month's days, rebuilds the list from the grid and values it
    // on the board.
    void ApuraHorasExtras();

    // Sends the day's positive balance to the time bank, or takes it back.
    // Returns the message to show ("" when the choice was made or nothing
    // applies): a day before 01/06/2015 cannot go to the bank.
    QString AlternaBancoHoras(int linha);

    // Launches the list: Hora_Extra rows of the paid days (a banked day is
    // not launched and keeps its time-bank row), the month's lateness as one
    // unjustified partial absence on its last day. One transaction; launching
    // again gives the same rows. Returns the number of days launched. A
    // whole-day absence registered on the month's last day while there is
    // lateness to launch refuses the launch (EKelvaran), nothing written.
    int LancaHorasExtras();
    // Deletes what a launch of the listed days wrote, and the month's
    // launched lateness row (one transaction). Only rows of the employee and
    // month open are touched, whatever the list holds.
    void ExcluiHorasExtras();

protected:
    void AposGravar() override;
    void AposExcluir() override;

private:
    void ExcluiHorasExtrasLista();
};
