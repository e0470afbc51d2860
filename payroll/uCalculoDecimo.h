#pragma once
// The 13th-salary engine: the first instalment (an advance of half the
// year's amount, with half the overtime and night-premium averages) and the
// second instalment (the whole amount with the averages, less the first
// instalment paid, with INSS and income tax), their storage in Pg_13Sal, the
// INSS collection row (GPS, reference 3) and the single-collection rows
// (Simples, references 21 and 22), the payslip preview lines and the
// processing run over one or every active employee.
//
// No widget here: the processing screen fills the inputs, calls these
// operations and shows the results; a run reports through callbacks.
// Every division goes through DivideCalculo and every amount written is
// checked with ExigeFinito, so nothing infinite or NaN is stored.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TfdmKelvaran;

enum class TParcelaDecimo { Primeira, Segunda };

// References of the collection rows.
inline constexpr int REFERENCIA_GPS_DECIMO = 3;
inline constexpr int REFERENCIA_SIMPLES_PRIMEIRA_PARCELA = 21;
inline constexpr int REFERENCIA_SIMPLES_SEGUNDA_PARCELA = 22;

// What one computation needs: the employee, the reference year and payment
// month (decimal texts, as typed), the instalment and the two options.
struct TEntradaDecimo {
    QString Matricula;
    QString Nome;
    double Salario = 0;
    QDate DtAdmissao;
    QDate DtDemissao;  // Empregad.Dt_Demissao (invalid: active)
    int QtDependentes = 0;
    QString CoEmpregador;
    // The employer's state ("BR" when none): the regional wage floor.
    QString UF = QStringLiteral("BR");
    // The employer's municipality ("0" when none): holidays of the due dates.
    QString Municipio = QStringLiteral("0");
    QString Ano;
    QString Mes;
    TParcelaDecimo Parcela = TParcelaDecimo::Primeira;
    bool ObservarPisoSalarial = false;
    bool ReporContribuicaoINSS = false;
};

// What one computation gives; LimpaValores sets every value to 0.
struct TResultadoDecimo {
    double PrimeiraParcela = 0;
    double SegundaParcela = 0;
    double DescPrimeiraParcela = 0;
    double INSSEmpregado = 0;
    double AliqINSSEmpregado = 0;
    double INSSEmpregador = 0;
    double AliqINSSEmpregador = 0;
    double ImpostoRenda = 0;
    double ReposicaoINSS = 0;
    double TotalCreditos = 0;
    double TotalDebitos = 0;
    double ValorLiquido = 0;
    double ValorGPS = 0;
    double QtMediaHorasExtrasDiurnas = 0;
    double VrMediaHorasExtrasDiurnas = 0;
    double VrMediaDSRHorasExtrasDiurnas = 0;
    double QtMediaHorasExtrasNoturnas = 0;
    double VrMediaHorasExtrasNoturnas = 0;
    double VrMediaDSRHorasExtrasNoturnas = 0;
    double VrMediaHorasExtras = 0;
    double QtMediaHorasAdNoturno = 0;
    double VrMediaAdNoturno = 0;
    double VrMediaDSRAdNoturno = 0;
    double VrMediaAdicionalNoturno = 0;
    QDate DtOpcaoFGTS;
    QDate DtRefFGTS;
    // the contribution base of the second instalment, the INSS and GILRAT's:
    // the credits raised to the floor when it is observed and capped at the
    // ceiling (BaseContribuicaoINSS); the collection row stores it
    double BaseCalculoINSS = 0;
    double BaseCalculoSAT = 0;
    double BaseCalculoFGTS = 0;
    double BaseCalculoIRRF = 0;
    double VrFGTS = 0;
    double VrIcFGTS = 0;
    double VrSAT = 0;
};

// One line of the payslip preview: item number, text (with the hours of an
// average line), eSocial code ("" for totals and debits), the amount, whether
// it stands in the debit column, and the three incidence letters (INSS, IRRF,
// FGTS; "-" each when the item has none).
struct TLinhaPreviaDecimo {
    int Item = 0;
    QString Descricao;
    QString Codigo;
    double Valor = 0;
    bool Debito = false;
    QString INSS, IRRF, FGTS;
    // The "Crédito" and "Débito" columns as the list shows them ("%18.2n").
    QString TextoCredito() const;
    QString TextoDebito() const;
};

// The four values of the preview's information groups, formatted "%18.2n":
// "Alíquota INSS Empregado", "Alíquota INSS Empregador",
// "Contribuição INSS Empregador (R$)", "Valor apurado para a GPS (R$)".
struct TInformacoesDecimo {
    QString AliquotaINSSEmpregado;
    QString AliquotaINSSEmpregador;
    QString ContribuicaoINSSEmpregador;
    QString ValorGPS;
};

// An amount as the screens of this engine write it: two decimals, thousands
// separated by ".", a decimal comma, right-aligned in 18 characters.
QString FormataValorDecimo(double valor);

class TCalculoDecimo
{
public:
    explicit TCalculoDecimo(TfdmKelvaran &dm);

    TEntradaDecimo Entrada;
    const TResultadoDecimo &Resultado() const { return prvResultado; }

    // Every computed value, the bases included, to 0.
    void LimpaValores();
    // The whole result for the chosen instalment (re-reads the settings for
    // the minimum income tax first). Raises EKelvaran on a year or month that
    // is not a number, on a database failure or on a division by zero, and
    // EBancoDados on a value of the employee's rows that is not of its
    // column's type (data/kvConfereValores.h), before computing anything.
    void CalculaDecimo();
    void CalculaPrimeiraParcela();
    void CalculaSegundaParcela();
    void CalculaMediaHorasExtras();
    void CalculaMediaAdicionalNoturno();
    // The first instalment stored for the employee and year, discounted in
    // the second.
    void RecuperaPrimeiraParcela();

    // True when the employee was admitted after the last day of the payment
    // month: a run passes over them.
    bool AdmitidoAposMes() const;
    // Why the instalment is not the run's to pay (empty when it is): the
    // employee admitted after the payment month, terminated before the year,
    // or terminated in the year (the termination pays that year's 13th
    // salary, less what was paid of it by then). The preview shows it instead
    // of amounts; the run names the employee with it.
    QString MotivoNaoCalculado() const;
    // One employee of a run: computes, then stores Pg_13Sal, the GPS row
    // (second instalment) and the Simples row in one transaction, so a
    // failure leaves the employee's rows exactly as they were. False (nothing
    // computed or written) when MotivoNaoCalculado gives a reason.
    bool ProcessaEmpregado();
    // The Pg_13Sal row of the year: the first instalment touches only its
    // own two columns of an existing row, and the average columns as well
    // while the second is not stored (they hold the first's averages until
    // then); the second rewrites all the columns but the first's two.
    void GravaDecimo();
    // The INSS collection row of the 13th salary (second instalment only).
    void GravaGPS();
    // The single-collection row of the instalment, and the salary DAE row
    // of the month that collects its FGTS (rebuilt with it; the row of the
    // month an earlier run stored it in, without it).
    void GravaSimples();

    // The preview lines of the result.
    QList<TLinhaPreviaDecimo> MontaPrevia() const;
    TInformacoesDecimo MostraInformacoes() const;
    // The processing log lines of one employee (after ProcessaEmpregado),
    // with the salary DAE that collects the instalment's FGTS.
    QStringList LinhasProcessamento() const;

    // The year, the month and the month's last day of the entry.
    int Ano() const;
    int Mes() const;
    QDate FimMes() const;

private:
    void CalculaMedias(bool horasExtras, int avos);
    int Avos() const;

    TfdmKelvaran &prvDm;
    TResultadoDecimo prvResultado;
    // what GravaSimples and MarcaDezembro tell the log
    QStringList prvAvisosDAE;
    // The second instalment stored after December's salary, whose
    // differences revise it: December marked to be processed again, and said.
    void MarcaDezembro();
};

// ---- the processing run ---------------------------------------------------------

// The screen's choices for a run.
struct TParametrosProcessamentoDecimo {
    QString Ano;
    QString Mes;
    TParcelaDecimo Parcela = TParcelaDecimo::Primeira;
    bool ObservarPisoSalarial = false;
    bool ReporContribuicaoINSS = false;
    // Individual run: only this employee (when still employed).
    bool SomenteEmpregado = true;
    QString Matricula;
};

struct TRetornoProcessamentoDecimo {
    // After an employee's rows are committed: the screen produces the
    // documents here.
    std::function<void(const TCalculoDecimo &calculo)> EmpregadoProcessado;
    // A line of the processing log.
    std::function<void(const QString &linha)> Log;
    // Employees looked at so far of the total (also for those passed over).
    std::function<void(int feitos, int total)> Progresso;
    // Between the employees of a batch, inside its transaction (long on a
    // slow server): the screen keeps its window painting here.
    std::function<void()> EmLote;
    // For each employee processed, inside the batch's transaction after his
    // rows: what is to be stored with him (the documents he waits for).
    std::function<void(const TCalculoDecimo &calculo)> Gravado;
    // Asked after each batch's employees are reported and between the
    // employees of a batch: false ("Cancelar") stops the run after the
    // employee being processed; what was stored stays, and the log says the
    // run was cancelled and how many were processed.
    std::function<bool()> Continua;
    // Inside each batch's transaction, before its commit: the employees of
    // the batch given to Gravado that it stores (what is stored once per
    // batch).
    std::function<void(const QList<int> &matriculas)> GravadosLote;
};

// The salary reference date of a run: 31 December of the year for the
// second instalment, the last day of the month for the first.
QDate DataReferenciaSalarioDecimo(const QString &Ano, const QString &Mes, TParcelaDecimo parcela);
// The same for a preview: the first instalment of a month after January
// looks one month back (the last day of the earlier month when shorter).
QDate DataReferenciaPreviaDecimo(const QString &Ano, const QString &Mes, TParcelaDecimo parcela);

// Fills the employee part of an entry from the database: name, salary in
// force at `dataReferencia` (the current salary when the history gives 0),
// admission, date of leaving, income-tax dependants of the month, and the employer's code,
// state ("BR" when none) and municipality ("0" when none). False when the
// employee does not exist.
bool CarregaEmpregadoDecimo(TfdmKelvaran &dm, const QString &Matricula, const QDate &dataReferencia,
                            TEntradaDecimo &entrada);

// A processing run: "Processamento individual..." or "Processamento
// Coletivo..." in the log, then the chosen employee, or every employee
// admitted by the end of the payment month and not terminated before the
// year, each with their own employer's state and municipality, each under a
// savepoint, committed in batches (data/kvLotes.h). Every value their
// filters and sums would pass over is checked first: one that is not of its
// column's type stops the run before anything is stored. An employee whose
// instalment is not the run's (MotivoNaoCalculado) is named in the log with
// the reason and not counted. The log lines,
// EmpregadoProcessado and Progresso of the employees of a batch come after
// the batch has committed. A failure stops the run with "Erro ao processar
// décimo!" (the cause goes to the log first); the employees already
// processed keep their rows. Returns the employees processed.
int ProcessaDecimo(TfdmKelvaran &dm, const TParametrosProcessamentoDecimo &parametros,
                   const TRetornoProcessamentoDecimo &retorno = {});
