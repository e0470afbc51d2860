#pragma once
// The monthly salary of one employee: the days of salary, the salary for
// those days, movements, absences, overtime, night premium, leave pay,
// deductions, INSS with its ceilings, income tax, family allowance, FGTS and
// SAT; the month's collection rows (GPS, Simples) and salary row (Pagm_Sal);
// and the payslip lines of the preview. No widget here: the salary screen
// fills the inputs, calls the steps and shows the results.
#include "rules/uRegrasHoraExtra.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TContextoExecucao;
class THistoricoSalario;
class TfdmKelvaran;

// Sentinels of the days of salary: nothing is computed for such a month
// (before the admission, after the termination, or the termination's own
// month, which the termination pays).
inline constexpr int DIAS_ANTES_ADMISSAO = -999999999;
inline constexpr int DIAS_APOS_DEMISSAO = -888888888;
inline constexpr int DIAS_MES_RESCISAO = -777777777;

// The options of the salary screen that the computation reads.
struct TOpcoesSalario
{
    bool ObservarPisoSalarial = false;
    bool CalcularAdicionalNoturno = false;     // from the schedule, automatically
    bool NaoConsiderarFaltasValeTransporte = false;
    bool ReporINSSSalario = false;
    bool ReporINSSFerias = false;
    bool NaoCalcularDiferencasFerias = false;  // vacation and 13th-salary raise differences
};

// The settings the month's computation reads.
struct TConfiguracoesSalario
{
    double ValorGPS = 0;       // [Preferences] "ValorGPS": smallest guide collected
    double ValorMinimoIR = 0;  // [Preferences] "ValorMinimoIR": tax at or below it is not withheld
    bool ObservarESocial = true;
    bool Divisor30SalarioFamilia = true;
    // As the settings file holds them now.
    static TConfiguracoesSalario Le();
};

// What a computation of the month reads once: the settings, and the data
// module's run context, which serves the tables constant for the month and
// the rows of each batch's employees from memory (data/kvContextoExecucao.h).
// The collective run, the individual run and the preview all compute within
// one; a computation given none makes its own.
class TContextoSalario
{
public:
    explicit TContextoSalario(TfdmKelvaran &dm);
    ~TContextoSalario();
    const TConfiguracoesSalario Configuracoes;
    TContextoExecucao &Execucao() const { return *prvExecucao; }

private:
    std::unique_ptr<TContextoExecucao> prvExecucao;
};

// What the screen loads for the employee before a computation.
struct TEntradaSalario
{
    QString Matricula;
    QString Nome;
    double Salario = 0;           // the full monthly salary of the month
    QDate DtAdmissao;
    QDate DtDemissao;             // Empregad.Dt_Demissao (invalid: active)
    int QtDependentes = 0;
    double AliqVTAtu = 0;         // transport voucher, percent
    double AliqMAtu = 0;          // housing, percent
    QString CoEmpregador;
    QString UF = QStringLiteral("BR");
    QString Municipio = QStringLiteral("0");
};

// The six vacation differences after a raise, paid with the month.
struct TDiferencasFeriasSalario
{
    double SalarioFerias = 0, TercoFerias = 0, AbonoPecuniario = 0, TercoAbonoPecuniario = 0, DobraFerias = 0,
           TercoDobraFerias = 0;
};

// December differences of the 13th-salary averages, and the 13th salary a
// raise left short (0 in other months).
struct TDiferencasMedias
{
    double QtHorasExtrasDiurnas = 0, VrHorasExtrasDiurnas = 0, VrDSRHorasExtrasDiurnas = 0;
    double QtHorasExtrasNoturnas = 0, VrHorasExtrasNoturnas = 0, VrDSRHorasExtrasNoturnas = 0;
    double QtHorasAdNoturno = 0, VrAdNoturno = 0, VrDSRAdNoturno = 0;
    double VrDiferencaDecimo = 0;
    // what December tells when the year's averages wait for the 13th
    // salary to be stored whole (no difference paid until then)
    QString Aviso;
    // The seven values (quantities left out).
    double Soma() const;
};

// What December's 13th-salary differences add to the 13th salary's
// contribution base, INSS (employee's and employer's), GILRAT, income-tax
// base and income tax: withheld apart from the month's, as the 13th salary's.
struct TTributosDiferencaDecimo
{
    double BaseINSS = 0, INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, BaseIRRF = 0, IRRF = 0;
};

// Everything the month's computation works out.
struct TResultadoSalario
{
    // days (ApuraDiasSalario): the month's divisor (30, or the calendar
    // days when the month is not counted as 30 days, rules/uRegrasDiasMes.h)
    int DiasNoMes = 30;
    bool MesAdmissao = false;
    int DiasFerias = 0, DiasLicMat = 0, DiasLicNRemun = 0, DiasAuxilioDoenca = 0, DiasAuxilioAcidentario = 0;
    int DiasSalario = 0;
    QList<QDate> DatasSalario;  // the day each day of salary is priced at
    double INSSFeriasEmp = 0, INSSFeriasPat = 0;
    double VrFeriasGozadasMes = 0, VrAdicionalFeriasGozadasMes = 0, BaseINSSFerias = 0;

    TDiferencasMedias DifMedias;
    TDiferencasFeriasSalario DifFerias;

    // the month (CalculaSalario); its INSS, income tax and their bases are
    // the month's alone, the differences of the 13th salary taxed apart
    TTributosDiferencaDecimo DifDecimo;
    double Salario = 0;           // salary of the days
    double MovimentoSalario = 0, Bonificacoes = 0;
    double CreditosComINSS = 0, CreditosComFGTS = 0, CreditosComIRRF = 0;
    double Descontos = 0;
    QStringList TsCreditos, TsDebitos;  // "descrição;valor;SSS" and "descrição;valor"
    int NumFaltas = 0;
    double Faltas = 0, QtHorasAtraso = 0, Atrasos = 0;
    TRegArrayHoraExtra RegArrayHoraExtra;
    double QtHorasExtrasDiurnas = 0, VrHorasExtrasDiurnas = 0, VrDSRHorasExtrasDiurnas = 0;
    double QtHorasExtrasNoturnas = 0, VrHorasExtrasNoturnas = 0, VrDSRHorasExtrasNoturnas = 0;
    double VrHorasExtras = 0;
    double QtHorasAdNoturno = 0, VrAdNoturno = 0, VrDSRAdNoturno = 0, VrAdicionalNoturno = 0;
    double SalarioMaternidade = 0, AuxilioAcidentario = 0;
    double ValeTransporte = 0, Moradia = 0;
    // the contribution bases the INSS and GILRAT were worked out on: the
    // pay, raised to the floor when it is observed, capped at the ceiling
    // (BaseContribuicaoINSS); the employer's held the maternity pay up to
    // 10/2020. The salary row and the month's collection row store them.
    double BaseINSSEmpregador = 0, AliqINSSEmpregador = 0, INSSEmpregador = 0;
    double BaseINSSEmpregado = 0, AliqINSSEmpregado = 0, INSSEmpregado = 0;
    double ValorGPS = 0;
    double BaseIRRF = 0, ImpostoRenda = 0;
    double ContribSindical = 0;
    double CotasSF = 0, VrSalarioFamilia = 0, BaseCalculoSF = 0, BaseCalculoSFFerias = 0;
    double ReposicaoINSSSalario = 0, ReposicaoINSSFerias = 0;
    double TotalCreditos = 0, TotalDebitos = 0, ValorLiquido = 0;
    QDate DtOpcaoFGTS, DtRefFGTS;
    double BaseFGTS = 0, FGTS = 0, IcFGTS = 0;
    double BaseCalculoSAT = 0, SAT = 0;

    // The sentinel's message (reference month outside the contract).
    QString Mensagem;
    // Rate tables missing for the month, for the attention label and the log.
    QStringList Avisos;
};

// One line of the payslip preview: amounts in "Crédito" or "Débito", and the
// eSocial incidence letters ("S", "N" or "-") for INSS, IRRF and FGTS.
struct TLinhaPrevia
{
    QString Descricao;
    double Credito = 0;
    double Debito = 0;
    QString INSS = QStringLiteral("-"), IRRF = QStringLiteral("-"), FGTS = QStringLiteral("-");
    // the eSocial rubric whose incidences the letters are ("eSocial1000"); empty for none
    QString Codigo;
};

class TCalculoSalario
{
public:
    // Ano and Mes as typed on the screen; `contexto`, the run's.
    TCalculoSalario(TfdmKelvaran &dm, const QString &Ano, const QString &Mes,
                    const TContextoSalario *contexto = nullptr);

    // The inputs of one employee as a processing run loads them: the salary
    // in force at the month's last day (the current one when none), the
    // dependants, the rates and the employee's own employer. Raises EKelvaran
    // when the employee does not exist.
    static TEntradaSalario CarregaEmpregado(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                            const QString &Mes);

    TEntradaSalario Entrada;
    TOpcoesSalario Opcoes;
    TResultadoSalario R;

    // The steps, in the order a computation calls them.
    void ApuraDiasSalario();
    bool Sentinela() const;
    void CalculaDiferencasFerias();  // rewrites the automatic vacation-difference rows
    void CalculaDiferencasMedias();
    void CalculaSalario();
    void LimpaValores();
    void LimpaDiferencasMedias();
    void LimpaDiferencasFerias();

    // The month's rows.
    void GravaGPS();
    void GravaSimples();
    void GravaPagamento();

    // The preview: days, vacation differences, averages and, unless the
    // month is a sentinel, the salary; in one transaction, since the
    // vacation differences are rewritten.
    void Previa();
    // One employee of a run: the preview's steps and the month's rows, all in
    // one transaction (a failure leaves the month as it was). False for a
    // sentinel month: nothing computed, nothing stored.
    bool Processa();

    // The payslip lines of the computed month, incidences at its first day.
    QList<TLinhaPrevia> MontaPrevia() const;
    // The log lines of a stored employee, or of one the month leaves out
    // (a sentinel: the reason).
    QStringList LinhasLog() const;

    const QString &Ano() const { return prvAno; }
    const QString &Mes() const { return prvMes; }
    QDate PrimeiroDia() const { return prvPrimeiroDia; }
    QDate UltimoDia() const { return prvUltimoDia; }

private:
    // The month counted as 30 days (MesSalarioTrintaDias, rules/uRegrasDiasMes.h).
    bool MesTrintaDias() const;
    double PagamentoDiasAfastamento(int dias, const QString &item) const;
    void CalculaSalarioMaternidade();
    void CalculaAuxilioAcidentario();
    void CalculaMovimentos();
    void CalculaFaltas(const THistoricoSalario &historico);
    void CalculaHorasExtras();
    void CalculaAdicionalNoturno();
    // The month's night premium (AdicionalNoturnoMes): the schedule's when
    // the automatic premium is asked for and the schedule has night hours,
    // a register row beside it refused; else the register's.
    TRegAdNoturno AdicionalNoturnoDoMes() const;
    void CalculaSalarioFamilia();
    // The 13th salary's taxes on the 13th salary stored for the year with
    // `diferencas` added, less what it withheld (R.DifDecimo).
    void CalculaTributosDiferencaDecimo(double diferencas);
    void VerificaTabelas();
    TConfiguracoesSalario Configuracoes() const;
    // Runs `passos` in one transaction, within the run's context or, without
    // one, a context of this employee's own.
    void NoContexto(const std::function<void()> &passos);

    TfdmKelvaran &prvDm;
    const TContextoSalario *prvContexto = nullptr;
    QString prvAno, prvMes;
    int prvAnoNum = 0, prvMesNum = 0;
    QDate prvPrimeiroDia, prvUltimoDia;

    // One of the month's financial movements, as CalculaMovimentos reads it.
    struct TMovimentoMes
    {
        QDate Data;
        int Numero = 0;
        QString Categoria, CategoriaGravada; // upper-cased, and as stored
        QVariant Descricao;
        QString IcINSS, IcIRRF, IcFGTS;
        double Valor = 0;
    };
    // The month's movements from the database, in date and number order.
    QList<TMovimentoMes> LeMovimentosMes() const;
    // The month's movements read before CalculaDiferencasFerias rewrote the
    // vacation's adjustment rows, brought up to date in memory with what it
    // deleted and wrote (taken once by CalculaMovimentos, which reads them
    // otherwise).
    std::optional<QList<TMovimentoMes>> prvMovimentosMes;
};

// The employees of a salary run of the month: the one `Matricula` names
// (whatever its dates: the run says why it leaves it out), or, without one,
// every employee whose contract reaches the month (admitted by its last day,
// not terminated before its first), in order. The employee terminated in the
// month is among them: the run names it as the termination's.
QStringList EmpregadosDaFolha(TfdmKelvaran &dm, const QString &Ano, const QString &Mes,
                              const QString &Matricula = QString());

// A collective run over `Matriculas`, in order. Each employee is loaded with
// its own employer and processed; the employees done are committed in
// batches (a few hundred, fewer when another workstation waits), and a
// failing employee is undone alone: the ones before it stay stored and the
// failure goes on (kvLotes.h). Every value their filters and sums would pass
// over is checked first (data/kvConfereValores.h): one that is not of its
// column's type stops the run before anything is stored. `aoTerminar` is
// called for each employee once the batch holding it has committed
// (`processado` false for a month outside its contract or its termination's
// month: LinhasLog says why); returning false stops the run after that batch.
// `andamento` is called between the employees of a batch (the screen keeps
// its window painting there); returning false ends the batch there and
// stops the run. `gravado` is called for each employee inside the batch's
// transaction, after his rows (`processado` false: one the month leaves
// out, who has none): what is to be stored with him (the documents he waits
// for, that the run is done with him). `gravadosLote` is called inside the
// batch's transaction before its commit with the employees it stores (those
// given to `gravado`, less any undone): what is stored once per batch.
// `aoGravarLote` is called after each committed
// batch, once its employees were given to `aoTerminar`. Returns how many
// employees were processed.
int ProcessaSalarios(TfdmKelvaran &dm, const QString &Ano, const QString &Mes, const TOpcoesSalario &Opcoes,
                     const QStringList &Matriculas,
                     const std::function<bool(const TCalculoSalario &calculo, bool processado)> &aoTerminar = {},
                     const std::function<bool()> &andamento = {},
                     const std::function<void(const TCalculoSalario &calculo, bool processado)> &gravado = {},
                     const std::function<void()> &aoGravarLote = {},
                     const std::function<void(const QList<int> &matriculas)> &gravadosLote = {});
