#pragma once
// Vacation pay of one employee, one acquisition period and one vacation
// start: the entitlement and the open balance of the period, the days sold
// and the vacation end, the split over two months, the vacation salary, the
// averages of overtime and night premium, the one third, the cash allowance
// for sold days (abono pecuniário) and its third, double pay, INSS, IRRF,
// totals, and the Ferias row that stores it.
//
// No widget here: the screen fills TEntradaFerias, calls the operations and
// shows TResultadoFerias. Every division goes through DivideCalculo and every
// amount is checked finite before it is written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "rules/uRegrasHoraExtra.h"

class TfdmKelvaran;

// What the computation takes, as the screen gathered it.
struct TEntradaFerias
{
    QString Matricula;
    QDate DtAdmissao;
    // The salary in force for the vacation (see SalarioBaseFerias): each day
    // is priced at the salary the history gives it, this one where the
    // history gives none.
    double Salario = 0;
    // Weekly hours (44 when the employee has none or the standard is asked for).
    double CargaHoraria = 44;
    QDate DtIniAquisic, DtFimAquisic;
    QDate DtIniFerias;
    // Days the user chose to grant (sold days included); the grant is bounded
    // by the open balance of the period.
    int DiasSolicitados = 0;
    int QtDependentes = 0;
    bool AbonoPecuniario = false;
    // "Calcular dobra de férias": the days after the concession period are
    // paid twice (none when no day lies after it).
    bool DobraFerias = false;
    bool IgualarAliquotas = false;
    // "Permitir férias antes de 1 ano": a vacation may start before its
    // acquisition period is complete.
    bool PermitirAntes1Ano = false;
    // [Preferences] "Observar eSocial" = "1".
    bool ObservarESocial = false;
    // [Preferences] "ValorMinimoIR": a tax not above it is not withheld.
    double ValorMinimoIR = 10.0;
};

// Everything the computation works out.
struct TResultadoFerias
{
    // entitlement and balance
    int DiasLegaisFerias = 0;
    int QtFaltas = 0;        // the unjustified absences the acquisition period holds
    int QtFaltasFerias = 0;  // of those, the ones that take vacation days (none for a part-timer since 11/11/2017)
    int QtDiasLicencaNRem = 0, QtDiasLicencaRem = 0;
    int QtDiasAuxDoenca = 0;
    int QtDiasFerias = 0;    // "Dias de férias apurados"
    int DiasConcedidosPeriodo = 0;
    // of those, the days of the stored row of this same vacation (a reprocessing)
    int DiasMesmaFerias = 0;
    int SaldoFerias = 0;     // legal days less the days already granted in the period
    // The most days this vacation may grant: the balance, plus the days of
    // its own stored row when it is processed again (at most 30).
    int LimiteDias = 0;
    // days of this vacation
    int QtDiasFracionados = 0; // granted, sold days included
    int QtDiasAbono = 0;
    QDate DtFimFerias;
    int DiasInicio = 0, DiasFim = 0;
    // the day it is paid (DataPagamentoFerias)
    QDate DtPagamento;
    // amounts
    double SalarioFerias = 0;
    double QtMediaHorasExtrasDiurnas = 0, VrMediaHorasExtrasDiurnas = 0, VrMediaDSRHorasExtrasDiurnas = 0;
    double QtMediaHorasExtrasNoturnas = 0, VrMediaHorasExtrasNoturnas = 0, VrMediaDSRHorasExtrasNoturnas = 0;
    double VrMediaHorasExtras = 0;
    double QtMediaHorasAdNoturno = 0, VrMediaAdNoturno = 0, VrMediaDSRAdNoturno = 0;
    double VrMediaAdicionalNoturno = 0;
    // The averages above are the part of the month's (MediasDosDias) the
    // days enjoyed earn, the hours the month's; the month's averages, whose
    // part for the days sold the abono pays.
    TMediasHorasExtras MensalHorasExtras = {};
    TMediasAdicionalNoturno MensalAdicionalNoturno = {};
    double AdicionalFerias = 0;
    double AbonoPecuniario = 0, AdicionalAbonoPecuniario = 0;
    double SalarioBaseAbono = 0; // the base P of the sold days
    double VrDobraFerias = 0, VrTercoDobraFerias = 0;
    double BaseINSS = 0, BaseINSSMesSeguinte = 0, BaseIRRF = 0, BaseFGTS = 0;
    double AliqINSSEmpregado = 0, ContribINSSEmpregado = 0, ContribINSSEmpregadoMesSeguinte = 0;
    double AliqINSSEmpregador = 0, ContribINSSEmpregador = 0;
    double ImpostoRenda = 0;
    double TotalCreditos = 0, TotalDebitos = 0, ValorLiquido = 0;
    double Repouso = 0, CotasSF = 0, VrSalarioFamilia = 0;
    // the stored row
    int FracaoMes = 0;
    // What the storage tells the user of the months' DAE rows: the day the
    // vacation is paid; the income tax withheld goes in the DAE of that day's
    // month; a salary of the vacation's months processed before it does not
    // hold the vacation and is to be processed again (its month waits for
    // it).
    QStringList Avisos;
    // The warning of the last run ("" none): no right to vacation, no balance.
    QString Mensagem;
    // True when the last CalculaFerias computed amounts.
    bool Calculado = false;
};

// Warnings of the computation, as the screen's warning line shows them.
inline constexpr const char *MSG_SEM_SALDO_FERIAS = "ATENÇÃO! Não há saldo de férias para o período aquisitivo.";
inline constexpr const char *MSG_SEM_DIREITO_FERIAS = "ATENÇÃO! O empregado não tem direito a férias.";

class TCalculoFerias
{
public:
    TCalculoFerias(TfdmKelvaran &dm, const TEntradaFerias &entrada);

    TEntradaFerias &Entrada() { return prvEntrada; }
    const TEntradaFerias &Entrada() const { return prvEntrada; }
    const TResultadoFerias &Resultado() const { return prvRes; }
    // The working values, for a caller that runs the steps one by one.
    TResultadoFerias &Valores() { return prvRes; }

    // Entitlement days and open balance of the acquisition period; sets the
    // days granted to the days asked for, bounded by the balance (a
    // reprocessing of a stored vacation may take its own days again).
    void ApuraSaldoFerias();
    // Sold days: one third of the days granted, to the nearest day.
    void CalculaDiasAbono();
    // Sold days and the last day of the vacation taken.
    void CalculaDataFimFerias();
    // Days of [ini, fim] in the start month and after it.
    void ApuraDiasMeses(const QDate &ini, const QDate &fim);
    void CalculaSalarioFerias();
    void CalculaMediaHorasExtras();
    void CalculaMediaAdicionalNoturno();
    void CalculaTercoFerias();
    void CalculaAbonoPecuniario();
    // The whole computation; without vacation days or balance it only sets
    // the warning and leaves the amounts as they were.
    void CalculaFerias();
    // Writes the vacation's Ferias row in one transaction: a reprocessing of
    // the same vacation (employee, acquisition start, vacation start) updates
    // its row; any other vacation is inserted as the next fraction of its
    // month. A vacation RecusaFerias refuses raises EKelvaran with its
    // reason and stores nothing. The DAE rows of the month it is paid in
    // (which holds the income tax withheld) and of the month it starts in
    // are rebuilt in the same transaction, and the salary months of its days
    // processed before it wait for their run. Raises EKelvaran "Erro ao
    // processar férias!" on failure. `tambem`, when given, writes in the
    // same transaction too (the run's mark).
    void GravaFerias(const std::function<void()> &tambem = {});
    // Zeroes the day counts, the third, the abono, the averages, INSS, tax,
    // bases and totals (the vacation salary, double pay, the absence and
    // leave counters and the month split keep their values).
    void LimpaValores();

private:
    // The window of the averages (JanelaMediasFerias: the twelve months from
    // the acquisition period's first, those before the vacation when it is
    // taken before the period ends) and the hour's pay on the vacation's
    // start; none when the period earns no twelfth or no month precedes the
    // vacation, and then no average.
    struct TJanelaMedias
    {
        QDate Ini, Fim;
        int Meses = 0;
        double SalarioHora = 0;
    };
    std::optional<TJanelaMedias> JanelaMedias();
    void CalculaMediaHorasExtras(const std::optional<TJanelaMedias> &janela);
    void CalculaMediaAdicionalNoturno(const std::optional<TJanelaMedias> &janela);
    int DiasLicencaPeriodo(const QString &tipo);
    // The days of rest: those granted less those sold.
    int DiasGozados() const;
    // The pay of the days of [ini, fim], `valorDia` giving each day's
    // monthly amount (the salary in force on it), rounded to cents.
    double ValorDiasFerias(const std::function<double(const QDate &)> &valorDia, const QDate &ini, const QDate &fim,
                           const QString &item) const;
    int DiasMesmaFerias();

    TfdmKelvaran &prvDm;
    TEntradaFerias prvEntrada;
    TResultadoFerias prvRes;
};

// What a stored vacation tells of the DAE rows (TResultadoFerias::Avisos):
// the day it is paid, its income tax in the DAE of that day's month, and
// each month of the vacation whose salary was processed before it.
QStringList AvisosRecolhimentoFerias(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim,
                                     double impostoRenda, const QDate &pagamento);

// The day a vacation starting on `inicio` is paid: two days before its start
// (CLT art. 145), moved back to the business day before when that is a
// Saturday, a Sunday or a holiday of the employer's municipality or of the
// country. An employer without a municipality raises (MunicipioEmpregador).
QDate DataPagamentoFerias(TfdmKelvaran &dm, int matricula, const QDate &inicio);

// Why the vacation of `e` ending on `fim` may not be stored ("" when it
// may): its days overlap a vacation of the employee already stored (its own
// row, processed again, aside), named with its acquisition period, start and
// days; or its acquisition period is not complete before it starts and
// "Permitir férias antes de 1 ano" is not ticked. One rest for one period,
// granted once the period is complete (CLT arts. 130 and 134).
QString RecusaFerias(TfdmKelvaran &dm, const TEntradaFerias &e, const QDate &fim);

// The question asked before the vacation of `r` (its balance worked out) is
// paid when the days its acquisition period will then have paid exceed the
// days the period's absences leave (DiasFeriasDoPeriodo, CLT art. 130): the
// days may be granted, but not without a word. "" when they do not.
QString PerguntaDiasAlemDaLei(const TResultadoFerias &r);

// ---- rules of the vacation screen that need no computation --------------------

// The salary base of a vacation: the employee's current salary, replaced by
// the salary in force at the last day of the start month when there is one.
double SalarioBaseFerias(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniFerias);
// Why a vacation cannot start on the date ("" when it can): before the
// admission, or less than 365 days after it unless early vacation is allowed.
QString VerificaInicioFerias(const QDate &ADtAdmissao, const QDate &ADtIniFerias, bool APermitirAntes1Ano);
// Why a vacation cannot start on the date for the days that follow it (""
// when it can): no vacation starts in the two days before a holiday (national
// or of the municipality `AIdMunicipio`) or the weekly rest day `ADiaRepouso`
// ("Domingo" to "Sábado"; Sunday when empty), CLT art. 134 §3, applied to
// household employment by LC 150/2015 art. 19.
QString VerificaVesperaInicioFerias(TfdmKelvaran &dm, const QDate &ADtIniFerias, const QString &ADiaRepouso,
                                    const QString &AIdMunicipio);
// True when a day of the vacation lies after the concession period of its
// acquisition period: the screen then ticks "Calcular dobra de férias", and
// the computation pays those days (DiasFeriasEmDobro), and only those, twice.
bool DobraFeriasDevida(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias);
