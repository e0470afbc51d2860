#pragma once
// The days of a month that the monthly salary pays: one rule for the salary
// run, the termination's balance, the salary beside a vacation, leaves,
// admissions and absences.
//
// A month of 30 days (the salary run under the eSocial rule, the termination
// with "Utilizar divisor 30 dias nas rescisões", both the default): the 31st
// is not counted, and a stretch that ends on the last day of February ends on
// day 30. So a whole month is 30 days and pays the monthly salary, never
// 31/30 or 28/30, and one day is 1/30 of the salary (CLT art. 64). A calendar
// month counts every day and divides by them: a whole month is still the
// salary. The days of a month paid as salary, vacation or leave add up to the
// month's days; each one is priced at the salary in force on it
// (THistoricoSalario, rules/uRegrasEmpregado.h).
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class THistoricoSalario;

// A stretch of days, both ends included.
struct TTrechoDias
{
    QDate De, Ate;
};

// The salary run's month: of 30 days under the eSocial rule ("Observar
// eSocial" ticked, from 10/2015), as the vacation of the month is priced;
// the calendar month before it or without it.
bool MesSalarioTrintaDias(const QDate &dia, bool observarESocial);

class TMesSalario
{
public:
    // The month of `dia`; `trintaDias` false counts the calendar month.
    TMesSalario(const QDate &dia, bool trintaDias);

    bool TrintaDias() const { return prvTrintaDias; }
    QDate Primeiro() const { return prvPrimeiro; }
    QDate Ultimo() const { return prvUltimo; }
    // 30, or the calendar days of the month.
    int Divisor() const;
    // The part of `t` inside the month (De after Ate when none).
    TTrechoDias NoMes(const TTrechoDias &t) const;
    // The days of `t` inside the month, as the month counts them.
    int Dias(const TTrechoDias &t) const;
    // The day each of those days is priced at, in order: in a month of 30
    // days the 31st is left out and the last day of February stands for
    // itself and for the days after it up to the 30th.
    QList<QDate> DiasPagos(const TTrechoDias &t) const;

private:
    QDate prvPrimeiro, prvUltimo;
    bool prvTrintaDias = true;
};

// The days of salary of a month.
struct TDiasSalarioMes
{
    int Dias = 0;
    // The day each of them is priced at, in order.
    QList<QDate> Datas;
};

// The days of salary of the month: the days of the contract in it
// (`contrato`, the admission and the termination cut in), less the days of
// vacation (every day of it, as the vacation pays them) and of leave (as the
// month counts them), never below 0 nor above the month's divisor. A
// contract that starts on the 31st has that day, priced as one day (CLT art.
// 459), though a month of 30 days does not count the 31st. Where a
// vacation holds a day the month does not count (a 31st), a day less is left
// to the salary, so that the month adds up to its divisor; where the month
// counts days past the last calendar day (February), they are priced as
// that day.
TDiasSalarioMes DiasSalarioMes(const TMesSalario &mes, const TTrechoDias &contrato,
                               const QList<TTrechoDias> &ferias, const QList<TTrechoDias> &afastamentos);

// The pay of `dias` (one entry a day) each at the salary in force on it over
// `divisor`, not rounded: the days of one salary are priced together
// (salary / divisor × days), so without a raise among them it is the
// month's plain formula.
double ValorDias(const THistoricoSalario &historico, const QList<QDate> &dias, int divisor, const QString &item);
// The same with each day's amount given by `valorDia` (a salary with the
// month's averages added, say).
double ValorDias(const std::function<double(const QDate &)> &valorDia, const QList<QDate> &dias, int divisor,
                 const QString &item);
// Every day of [De, Ate], in order.
QList<QDate> DiasDoTrecho(const TTrechoDias &t);
// The calendar days of `t` that lie in [de, ate].
int DiasCorridos(const TTrechoDias &t, const QDate &de, const QDate &ate);
