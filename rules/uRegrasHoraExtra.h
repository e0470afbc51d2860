#pragma once
// Overtime (table Hora_Extra, one row per day and period) and night premium
// (table Ad_Noturno, one row per month) as the engines pay them: the month's
// totals, the month's overtime split by percentage and period (one payslip
// line each), and the averages of a period with their weekly-rest
// reflection (DSR), which the 13th salary, vacation and termination pay as
// variable-pay averages.
//
// Employee numbers, years and months arrive as decimal text; dates as
// "dd/MM/yyyy" text. A text that is not a number or a date raises EKelvaran.
#include <QDate>
#include <QList>
#include <QString>
#include <array>

class TfdmKelvaran;

// Overtime sums of one period ("D" day, "N" night).
struct TRegHoraExtra
{
    double QtHoras = 0;
    double QtHorasNoturnas = 0;
    double VrHoras = 0;
    double VrReflexoDSR = 0;
};

// Night-premium sums.
struct TRegAdNoturno
{
    double QtHoras = 0;
    double QtHorasNoturnas = 0;
    double VrAdicional = 0;
    double VrReflexoDSR = 0;
};

// Ten entries indexed 1 to 10, the way the payslip lines count them. An
// index outside 1..10 raises std::out_of_range: nothing is ever written past
// the tenth entry.
template <typename T>
class TVetorHoraExtra
{
public:
    static constexpr int Primeiro = 1;
    static constexpr int Ultimo = 10;
    T &operator[](int k) { return prvItens.at(std::size_t(k - Primeiro)); }
    const T &operator[](int k) const { return prvItens.at(std::size_t(k - Primeiro)); }

private:
    std::array<T, Ultimo> prvItens{};
};

// The month's overtime by group: entry k of every array describes the same
// pair of rate paid (PercentualHoraExtraAplicado) and period. Entries after
// the last group hold empty text and zeros.
struct TRegArrayHoraExtra
{
    static constexpr int Entradas = TVetorHoraExtra<double>::Ultimo;
    TVetorHoraExtra<QString> Periodo;
    TVetorHoraExtra<double> QtHoras;
    TVetorHoraExtra<double> Percentual;
    TVetorHoraExtra<double> VrHoras;
    TVetorHoraExtra<double> VrDSR;
};

// ---- monthly records ----------------------------------------------------------

// Night premium of a month (of the whole year when AMesRef is empty).
TRegAdNoturno RecuperaRegAdNoturno(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                   const QString &AMesRef);
// Night premium summed over the months from ADtIniRef's month to ADtFimRef's.
TRegAdNoturno RecuperaRegAdNoturno2(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniRef,
                                    const QString &ADtFimRef);
// Overtime of one period in a month (whole year when AMesRef is empty). A
// period starting with "D" (any case) is the day shift, anything else the
// night shift.
TRegHoraExtra RecuperaRegHoraExtra(TfdmKelvaran &dm, const QString &AMatricula, const QString &APeriodo,
                                   const QString &AAnoRef, const QString &AMesRef);
// Overtime of one period dated in [ADtIniRef, ADtFimRef].
TRegHoraExtra RecuperaRegHoraExtra2(TfdmKelvaran &dm, const QString &AMatricula, const QString &APeriodo,
                                    const QString &ADtIniRef, const QString &ADtFimRef);
// The percentage an overtime row is paid at, the one its payslip line states:
// a day hour ("D") at the overtime percentage; a night hour ("N") at the
// overtime and night percentages compounded, as its value is worked out
// ((1 + PcAdicional/100) x (1 + PcNoturno/100), so 50 % and 20 % pay 80 %),
// rounded to 2 decimals.
double PercentualHoraExtraAplicado(const QString &Periodo, double PcAdicional, double PcNoturno);
// The month's overtime, one entry per distinct pair of rate paid and period,
// in order of rate then period. A month with more than ten
// pairs folds the eleventh and later ones into the last entry of the same
// period (into entry 10 when none of the ten has that period): every hour
// and value stays in the record, so the entries still add up to the month's
// totals; the folded entry keeps its own percentage.
TRegArrayHoraExtra RecuperaRegArrayHoraExtra(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                             const QString &AMesRef);

// The overtime sums a stored payment holds (Pagm_Sal): hours, value and
// reflection of the day and of the night period.
struct THorasExtrasPagas
{
    double QtDiurna = 0, VrDiurna = 0, DSRDiurna = 0, QtNoturna = 0, VrNoturna = 0, DSRNoturna = 0;
};
// The month's overtime as its stored payment paid it, one entry per group as
// RecuperaRegArrayHoraExtra gives it, while the month waits for no run or
// the register's rows still add up to what the payment holds. When a month
// waiting for its run no longer has them (a row typed, changed or priced
// again after the run), one entry per period with the stored hours, value
// and reflection, at the rate of the period's first group: what was paid,
// never what the rows say now.
TRegArrayHoraExtra HorasExtrasDoPagamento(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                          const QString &AMesRef, const THorasExtrasPagas &pago);

// ---- averages over a period -----------------------------------------------------

// Day hours, day value, day DSR, night hours, night value, night DSR.
using TMediasHorasExtras = std::array<double, 6>;
// Hours, value, DSR.
using TMediasAdicionalNoturno = std::array<double, 3>;
// The six overtime averages followed by the three night-premium ones; as
// December's differences (CalculaMediasVariaveis), a tenth: the 13th salary
// a raise left short (DiferencaDecimoReajuste).
using TMediasVariaveis = std::array<double, 10>;

// The divisor of the averages of a period: its calendar months, from the
// month of `primeiro` to that of `ultimo`, both counted (March to November
// is 9), at least 1. The vacation, the 13th salary and the termination
// divide by it.
int MesesDoPeriodo(const QDate &primeiro, const QDate &ultimo);

// The months a vacation's averages cover (CLT art. 142 §6: the average of
// what its acquisition period paid): from the month the period starts
// (`IniAquisic`) to its twelfth month, or to the month of `Ate` when that
// comes first. A vacation taken before its period ends averages the months
// up to the one before it starts; a termination, those up to its own month.
// False, and no window, when no month is left.
bool JanelaMediasFerias(const QDate &IniAquisic, const QDate &Ate, QDate &Primeiro, QDate &Ultimo);

// The part of a monthly average that `Avos` twelfths earn, in cents: Valor x
// Avos / 12 (a whole year: the average itself). The 13th salary, at a
// termination too, and the proportional vacation pay their averages so: the
// 13th salary's variable part is the monthly average of the months worked
// for each twelfth (Decreto 57.155/1965 art. 2).
double MediaDosAvos(double Valor, double Avos);

// The part of a monthly average that `Dias` days of vacation earn, in cents:
// Valor x Dias / 30 (CLT arts. 142 and 143: a vacation day, enjoyed or sold,
// pays one thirtieth of the month's remuneration, its average included; 30
// days: the average itself). MediasDosDias weighs each value and reflection
// of a group so, the hours left as the month's average.
double MediaDosDias(double Valor, double Dias);
TMediasHorasExtras MediasDosDias(const TMediasHorasExtras &Medias, double Dias);
TMediasAdicionalNoturno MediasDosDias(const TMediasAdicionalNoturno &Medias, double Dias);
// The values and reflections of both groups for `Dias` days, each line in
// cents, added.
double SomaMediasDosDias(const TMediasHorasExtras &HorasExtras, const TMediasAdicionalNoturno &AdicionalNoturno,
                         double Dias);

// Overtime averages of every row dated in [DtIni, DtFim] (the month pays
// each one), grouped by percentages, month, OJ394 flag and whether the row
// paid a DSR reflection: hours = sum / Divisor (a decimal-comma number),
// value = hourly wage x hours x (1 + the rate paid
// (PercentualHoraExtraAplicado) / 100), a night hour reduced (x 8/7) as the
// month paid it, DSR = value x (Sundays + holidays) / the other days of the
// wage month, only on the hours whose month paid one (habitual overtime)
// and left out for groups flagged "1" up to 02/2023. With SalarioHora 0 the
// wage is the hourly wage at the first day of DtFim's month (that month is
// the wage month); otherwise the wage month is DataRef's. Each result
// rounded to cents. A divisor of 0 raises EKelvaran when there is something
// to divide.
TMediasHorasExtras CalculaHorasExtrasPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni,
                                             const QString &DtFim, const QString &Divisor, double SalarioHora,
                                             const QString &DataRef);

// The night premium of a month that no stored payment holds: the month a
// salary run or a termination is paying now. Its reduced hours and whether
// a DSR reflection was paid on them.
struct TAdNoturnoMesPago
{
    QDate Mes; // a day of the month; invalid: none
    double QtHorasNoturnas = 0;
    bool ComDSR = false;
};
// Night-premium averages: month by month from DtIni (stepping whole months
// from its day while not after DtFim), the reduced night hours each month
// paid, once, whichever way it got them: its stored payment's (Pagm_Sal,
// or `MesPago` for its month) when they are not the month's register rows,
// as the automatic premium of the schedule (paid at its 20 %, no DSR unless
// the payment had one); otherwise the register's rows (Ad_Noturno), with or
// without a DSR reflection. Gathered by premium rate, flag and DSR: value =
// wage x hours x rate / 100, DSR as for overtime, only on hours whose month
// paid one. Wage and wage month as above.
TMediasAdicionalNoturno CalculaAdicionalNoturnoPeriodo(TfdmKelvaran &dm, const QString &Matricula,
                                                       const QString &DtIni, const QString &DtFim,
                                                       const QString &Divisor, double SalarioHora,
                                                       const QString &DataRef,
                                                       const TAdNoturnoMesPago &MesPago = {});
// December only (Mes 12): the year's overtime and night-premium averages from
// the later of admission and 1 January, less what the year's 13th salary
// paid, each at least 0, and the 13th salary a raise left short; zeros for
// any other month or when the employee earned no 13th-salary twelfth in the
// year. The differences revise the 13th salary stored whole for the year
// (DecimoGravadoPorInteiro): none before it is, and none of a 13th salary
// deleted; `DecimoAPagar`, when given, says whether the year has averages
// that wait for it. SalarioHora and DataRef are not used; a December run
// gives its own month's premium (MesPago).
TMediasVariaveis CalculaMediasVariaveis(TfdmKelvaran &dm, const QString &Matricula, const QString &Mes,
                                        const QString &Ano, const QString &Divisor, double SalarioHora = 0,
                                        const QString &DataRef = QString(),
                                        const TAdNoturnoMesPago &MesPago = {}, bool *DecimoAPagar = nullptr);
// Whether the year's 13th salary is stored whole: its second instalment, or
// the whole paid at once.
bool DecimoGravadoPorInteiro(TfdmKelvaran &dm, int matricula, int ano);
// Whether December's salary of `ano` pays differences read from the 13th
// salary stored for the year: the year has overtime or night-premium
// averages, or a raise left the 13th salary short. A 13th salary stored
// after December's salary leaves December to be processed again.
bool DezembroRevisaODecimo(TfdmKelvaran &dm, int matricula, int ano);

// A line of the December salary payslip paying what the year's averages add
// to the 13th salary.
struct TLinhaDiferencaMedia
{
    QString Descricao;              // "Diferença Média Adicional Noturno (1,40 horas)"
    double Valor = 0;
    QString Codigo;                 // the item's eSocial code ("eSocial1130")
    bool AdicionalNoturno = false;  // a night-premium line; otherwise overtime
    bool Decimo = false;            // the 13th salary a raise left short
};
// The lines of the differences `d` (CalculaMediasVariaveis), the same on
// the salary screen's preview, the printed payslip and the salary history:
// one for each value above 0, day overtime and its DSR, night overtime and
// its DSR, then the night premium and its DSR; the overtime lines and the
// night premium's own with the hours, as the month's lines show them; last
// "Diferença Décimo Terceiro Salário (reajuste salarial)".
QList<TLinhaDiferencaMedia> LinhasDiferencasMedias(const TMediasVariaveis &d);

// The 13th salary's differences December's salary of `ano` paid, as its
// stored row keeps them: each line's value (the lines are
// LinhasDiferencasMedias of `Medias`), their sum, and the INSS, GILRAT and
// income tax they added to the 13th salary, withheld apart from the month's.
// A row stored before the differences were kept apart (`Apartadas` false)
// taxed them with the month: its lines are worked out from the year again, as
// that version printed them, and it has no taxes of their own. Zeros without
// December's salary stored.
struct TDiferencaDecimoPaga
{
    bool Apartadas = false;
    TMediasVariaveis Medias{};
    double Valor = 0;  // the lines' sum: 13th salary
    double BaseINSS = 0, INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0;  // what they add to the 13th's
    double BaseIRRF = 0, IRRF = 0;
};
TDiferencaDecimoPaga DiferencaDecimoPaga(TfdmKelvaran &dm, int matricula, int ano);
// The texts of the debit lines of the differences' INSS and income tax.
QString TextoINSSDiferencaDecimo();
QString TextoIRRFDiferencaDecimo();

// The 13th salary's differences December's salary of `ano` paid (the sum
// of its lines, as its payslip prints them, DiferencaDecimoPaga): 13th
// salary, which the summaries count with it.
double DiferencasDecimoDezembro(TfdmKelvaran &dm, int matricula, int ano);

// The 13th salary of `ano` that a raise left short: the 13th salary due at
// the salary in force on 31/12 (its twelfths of the year, as the 13th-salary
// run counts them) less the whole 13th salary its second instalment stored;
// 0 without a second instalment stored, or when nothing is short. December's
// salary pays it, with the December differences of the averages.
double DiferencaDecimoReajuste(TfdmKelvaran &dm, int matricula, int ano);

// The 13th salary's averages as an instalment pays them: from 1 January of
// Ano (from the first day of the admission month when admitted later in the
// year) to 30 November for the second instalment, or to the end of the month
// before the payment month Mes for the first (to the end of January when Mes
// is 1), divided by the calendar months of that period; each value and DSR
// then weighted by the year's twelfths `Avos` (MediaDosAvos), the hours left
// as the month's average. The first instalment pays half of every value,
// hours included, rounded to cents. All zero when `Avos` is 0. The
// 13th-salary run and the payslip of its first instalment both take the
// averages from here, with the twelfths AvosDecimoAno counts.
TMediasHorasExtras CalculaMediasHorasExtrasDecimo(TfdmKelvaran &dm, const QString &Matricula,
                                                  const QDate &DtAdmissao, int Ano, int Mes, bool Segunda,
                                                  int Avos);
TMediasAdicionalNoturno CalculaMediasAdicionalNoturnoDecimo(TfdmKelvaran &dm, const QString &Matricula,
                                                            const QDate &DtAdmissao, int Ano, int Mes,
                                                            bool Segunda, int Avos);
