#pragma once
// What the monthly-occurrence registers work out before they store a row:
// the month's Sundays, holidays and working days, the overtime and night
// premium values with their reflection on the weekly paid rest, the end and
// job-stability dates of a maternity leave, the end of an open sick leave and
// the age limits of a dependant. No widget here: the registers call these and
// show what they give; a refusal is an EKelvaran with its Portuguese message.
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TfdmKelvaran;

// ---- month day counts ---------------------------------------------------------
// Sundays, holidays and working days of the month for the employee's employer
// (ContaDomingosFeriados of its municipality).
TDiasMes ContaDiasMes(TfdmKelvaran &dm, int Matricula, int Ano, int Mes);

// ---- overtime ---------------------------------------------------------------------
// Overtime may be entered only from this day on.
inline const QDate DATA_PEC_66_2012 = QDate(2013, 4, 3);
inline const QString MSG_PEC_66_2012 = QStringLiteral("Data inconsistente com a PEC 66/2012");
// Raised when the paid-rest reflection would divide by a month without
// working days.
inline const QString MSG_SEM_DIAS_UTEIS =
    QStringLiteral("Não há dias úteis no mês para calcular o repouso remunerado!");

struct TFeriadoFolga
{
    QString IcFeriado; // "S" or "N"
    double PcAdicional = 50;
};
// Whether the day is a day off of the weekly schedule, a holiday that is a
// day off (FeriadoDeFolga: not on a 12x36 schedule), or an ordinary day (a
// Sunday still paid at 100 %).
TFeriadoFolga VerificaFeriadoFolga(TfdmKelvaran &dm, int Matricula, const QDate &Data);

struct TValoresHoraExtra
{
    double QtHorasNoturnas = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
    double VrTotal = 0;
};
// True when habitual overtime of these hours reflects on the paid rest: the
// hours rounded to a whole number (halves to even) reach 1.
bool HoraExtraGeraDSR(bool Habitual, double QtHoras);
// The values of one overtime entry, period "D" or "N" (any other period
// raises EKelvaran). A reflection on a month without working days raises
// MSG_SEM_DIAS_UTEIS.
TValoresHoraExtra CalculaValoresHoraExtra(const QString &Periodo, double PcAdicional, double PcNoturno,
                                          double QtHoras, double SalarioHora, const TDiasMes &Dias, bool Habitual);

// The overtime and night-premium rows of the employee that a change of the
// salary history reaches, priced again at the hourly wage in force (the
// overtime row at its day's, the night-premium row at its month's first
// day's, as their registers price them): value and weekly-rest reflection
// (only where the row paid one) over its stored hours, rates and month days.
// Rows dated from `de` to `ate`; the night premium of the months they touch.
// Written inside the caller's transaction; gives, month by month, the sum of
// value and reflection before and after, only of months whose sum moved.
struct TRepreco
{
    int Ano = 0, Mes = 0;
    double Antes = 0, Depois = 0;
};
QList<TRepreco> ReprecificaHorasPagas(TfdmKelvaran &dm, int Matricula, const QDate &de, const QDate &ate);
// What a repricing tells: the months, what their rows paid and pay now, and
// that each month pays the difference when processed (again); "" without
// months.
QString AvisoRepreco(const QList<TRepreco> &meses);

// ---- night premium -------------------------------------------------------------------
struct TValoresAdicional
{
    double QtHorasNoturnas = 0;
    double VrAdicional = 0;
    double VrReflexoDSR = 0;
    double VrTotal = 0;
    QString OJ394; // "1" when a reflection was computed, else "0"
};
// The night premium of a month; with `NaoCalcularDSR` no reflection. A
// reflection on a month without working days raises MSG_SEM_DIAS_UTEIS.
TValoresAdicional CalculaValoresAdicional(double PcNoturno, double QtHoras, double SalarioHora, const TDiasMes &Dias,
                                          bool NaoCalcularDSR);

// ---- leaves ---------------------------------------------------------------------------
inline constexpr int PRAZO_LICENCA_MATERNIDADE = 120;
struct TDatasLicenca
{
    QDate DtFim;
    QDate DtFimEstabilidade;
};
// The last day of a maternity leave (start + term − 1; a term that is not a
// positive whole number counts 120 days) and the end of the job stability:
// five months after the birth date, or after the start without one.
TDatasLicenca CalculaDatasLicenca(const QDate &Inicio, const QString &Prazo, const QDate &Parto);
// End stored for a sick leave without a known end.
inline const QDate FIM_AUXILIO_DOENCA_ABERTO = QDate(9999, 12, 31);

// ---- dependants ------------------------------------------------------------------------
// The twelve kinds of dependant, in the order of the list.
const QStringList &TiposDependente();
struct TLimitesDependente
{
    int IdadeLimiteIR = -1; // -1: no limit
    int IdadeLimiteSF = 0;  // -1: no limit; 0: no family allowance
    QDate DtLimiteIR;       // invalid: none
    QDate DtLimiteSF;
};
// The limits of a kind (its first two characters are the code) for a birth
// date: the last day is the birth date plus the limit age, minus one day.
TLimitesDependente CalculaLimitesDependente(const QString &Tipo, const QDate &Nascimento);

// ---- transport vouchers --------------------------------------------------------------
struct TPreviaValeTransporte
{
    // one line per entry of the month: date, quantity in ten places and
    // value in ten places, joined by " - "
    QStringList Linhas;
    int Quantidade = 0;
    double Valor = 0;
};
// The employee's voucher entries of the month; a failure to read them raises
// "Erro ao recuperar movimento de vale-transporte!".
TPreviaValeTransporte PreviaValeTransporte(TfdmKelvaran &dm, int Matricula, int Ano, int Mes);
// True when the employee has a voucher entry in the month.
bool ExisteValeTransporteMes(TfdmKelvaran &dm, int Matricula, int Ano, int Mes);
