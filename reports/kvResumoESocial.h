#pragma once
// The eSocial payroll summary of an employer's month, row by row: what the
// report "Resumo da Folha (eSocial)" prints, and the month's total to pay
// that the DAE mirrors and the salary run name. The household employer pays
// one DAE a month for all its employees: its total is the sum of the
// summary's "A Recolher". No widget here.
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <utility>

class TfdmKelvaran;

// One employee's row of the summary (amounts as printed: two decimals).
struct TLinhaResumoESocial
{
    int Matricula = 0;
    QString Nome;
    double RemuneracaoMensal = 0, RemuneracaoDecimo = 0, PrimeiraParcela = 0;
    double INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, IndenizacaoFGTS = 0, IRRF = 0;
    double Total = 0, SalarioFamilia = 0, ARecolher = 0, ACompensar = 0;
    // Of `Total`: the 13th salary's INSS, GILRAT and income tax, which the
    // 13th salary's own DAE collects.
    double Decimo = 0;
    // The run the month waits for ("o salário de janeiro/2026"; empty when
    // none): a record it used was deleted, and its amounts are out of date.
    QString Reprocessar;
};

// One rubric an employee's month paid or deducted, as its payslips list it:
// the line's text, the eSocial rubric whose incidences it carries (empty
// when the line has none), the incidence letters on INSS, IRRF and FGTS
// ("S", "N"; "-" where the line has none) and the amount.
struct TRubricaResumoESocial
{
    QString Descricao, Codigo, INSS, IRRF, FGTS;
    double Credito = 0, Debito = 0;
};
// The rubrics of the employee's month (salary, the 13th salary instalment
// and the termination paid in it, in that order): the payslip lines of the
// payment histories, which the program hands down at start-up (they are
// built above this layer); none while it has not.
using TRubricasMesESocial = std::function<QList<TRubricaResumoESocial>(TfdmKelvaran &dm, int matricula, int ano,
                                                                       int mes)>;
void DefineRubricasMesESocial(TRubricasMesESocial rubricas);
const TRubricasMesESocial &RubricasMesESocial();

// The rows of the employer's month, by name, from the stored collection
// items and payments; only the employee `apenasMatricula` when not 0. An
// employee with nothing in the month has no row; `empregadosLidos` receives
// how many employees were read, rows or not.
QList<TLinhaResumoESocial> LinhasResumoFolhaESocial(TfdmKelvaran &dm, int codigoEmpregador, int ano, int mes,
                                                    int apenasMatricula = 0, int *empregadosLidos = nullptr);

// The employer's month as the documents tell it: the summary's total, read
// in a few statements for all the employees at once (the DAE mirror of each
// employee prints it).
struct TTotalEmpregadorESocial
{
    QString Empregador;     // the employer's name
    double ARecolher = 0;   // the summary's "A Recolher" total (each row's as printed, added)
    double Decimo = 0;      // of which the 13th salary's own DAE
    QStringList SemSalario; // working in the month, its salary not processed yet
    // "Nome: o salário de janeiro/2026": months out of date since a
    // deletion; while there is one, the total is not to be paid
    QStringList Desatualizados;
    QList<int> MatriculasDesatualizadas; // the employees Desatualizados names
};
// The values of its employees the sums would pass over are checked first
// (kvConfereValores.h): a damaged one is named, and no total given.
TTotalEmpregadorESocial TotalEmpregadorESocial(TfdmKelvaran &dm, int codigoEmpregador, int ano, int mes);
// The same for several employers, each statement read once for all of them.
QMap<int, TTotalEmpregadorESocial> TotaisEmpregadoresESocial(TfdmKelvaran &dm, const QSet<int> &codigos, int ano,
                                                             int mes);

// The employer's month totals a change may move, read before it: after the
// change, Avisos names each month whose total moved and the employees whose
// DAE mirror of that month (the salary run's, which prints the total) was
// printed with the old one. The employees the change's own messages tell
// (`proprios`) are left out of the list.
class TTotaisAntesDaMudanca
{
public:
    // The months (year, month) of the employers `codigos` (0: the employer
    // of `matricula`). A month out of date only for the employees
    // `marcados` (those a run processes again: their mark came after the
    // others' mirrors were printed) keeps the total those mirrors hold.
    TTotaisAntesDaMudanca(TfdmKelvaran &dm, const QSet<int> &codigos, const QList<std::pair<int, int>> &meses,
                          const QSet<int> &marcados = {});
    TTotaisAntesDaMudanca(TfdmKelvaran &dm, int matricula, const QList<std::pair<int, int>> &meses);
    // "O total a recolher do empregador em junho/2026 passou de R$ 4.053,18
    // para R$ 4.116,98: emita de novo os espelhos do DAE de junho/2026 de
    // Empregado 2 e Empregado 3." One per month moved; a month out of date
    // before or after (no total printed), or whose total could not be
    // computed (a damaged value, which the documents name), tells nothing.
    // `depois` gives the totals after the change when the caller has them
    // (a run's), by employer code; otherwise they are read.
    QStringList Avisos(const QSet<int> &proprios = {},
                       const std::function<const TTotalEmpregadorESocial *(int codigo)> &depois = {}) const;

private:
    TfdmKelvaran &prvDm;
    QList<std::pair<int, int>> prvMeses;
    QSet<int> prvCodigos;
    // by month, then employer: the total before (nullopt: none printed)
    QMap<std::pair<int, int>, QMap<int, double>> prvAntes;
};

// The employers' totals of a run of the month: each employer's computed
// once, after the run's last write for it (Calcula, for the employers the
// run is done with), and printed by every DAE mirror of its employees the
// run makes while it lives on the data module, which compute none. An
// employer whose employees' values hold a damaged one keeps the failure
// that names it, and the others their totals.
class TTotaisDaExecucao
{
public:
    // The month and the employer of each employee of the run.
    TTotaisDaExecucao(TfdmKelvaran &dm, int ano, int mes, const QHash<int, int> &empregadorDe);
    ~TTotaisDaExecucao();
    TTotaisDaExecucao(const TTotaisDaExecucao &) = delete;
    TTotaisDaExecucao &operator=(const TTotaisDaExecucao &) = delete;

    // Computes the totals of the employers not computed yet, together.
    void Calcula(const QSet<int> &codigos);
    // The employer's total computed, or nullptr; raises the failure that kept it.
    const TTotalEmpregadorESocial *Total(int codigo) const;
    // The run's total of the employer of `matricula` for the month, when a
    // run on `dm` computed it (nullptr otherwise); raises the failure that
    // kept it.
    static const TTotalEmpregadorESocial *DaExecucao(TfdmKelvaran &dm, int matricula, int ano, int mes);

private:
    TfdmKelvaran &prvDm;
    int prvAno, prvMes;
    QHash<int, int> prvEmpregadorDe;
    QHash<int, TTotalEmpregadorESocial> prvTotais;
    QHash<int, std::exception_ptr> prvFalhas;
    TTotaisDaExecucao *prvAnterior = nullptr;
};
