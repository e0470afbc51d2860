#pragma once
// Lookups of an employee, an employer and a salary that the rules share:
// one column of a row, the salary valid at a date and the salary stored for
// a processed month. Every call reads the tables again.
#include <QDate>
#include <QList>
#include <QString>
#include <QPair>
#include <QVariant>

#include <functional>

class TfdmKelvaran;

// The month without a processed salary, as ChecaPagamentoSalario answers it.
inline constexpr double SEM_PAGAMENTO_SALARIO = -111111111;

// Column `pDado` of the employee as text ("" without such an employee); a
// name that is not a column of the table raises EKelvaran.
QString RecuperaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDado);
// Column `pDado` of the employer as text ("" without such an employer).
QString RecuperaEmpregador(TfdmKelvaran &dm, const QString &pCodigo, const QString &pDado);
// The municipality of the employee's employer: the holidays of the
// employee's days. "" without such an employee, or without an employer (none
// given, or none registered under its code); an
// employer with no municipality (empty, or the 0 the start writes for none)
// raises EKelvaran saying so, since its town's holidays cannot be counted.
QString MunicipioEmpregador(TfdmKelvaran &dm, int Matricula);
// The day FGTS became due for every household employee (01/10/2015).
QDate InicioFGTSObrigatorio();
// The day the employee's FGTS runs from, for every run and document that
// deposits or shows it: the date typed in "Data Opção FGTS" (`dtFGTS`, the
// value read from Empregad.Dt_FGTS); left empty, the admission, never before
// 01/10/2015. A stored value that is no date raises EKelvaran with the step
// and the value ("Erro ao ler a data de opção pelo FGTS! ..."), so a run stops
// the employee rather than take him for one without FGTS.
QDate InicioFGTS(const QVariant &dtFGTS, const QDate &admissao);
// The same, read from the employee's row; invalid without such an employee.
QDate InicioFGTSEmpregado(TfdmKelvaran &dm, int matricula);
// The salary valid at the date ("dd/MM/yyyy"): the latest history change on
// or before it, else the earliest after it; the current salary when that is 0.
double RecuperaSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef);
// The employee's salary history ("Alteração de Salário"), read once: the
// salary in force on each day, whatever was typed first. Every engine that
// prices days (the month's salary, a vacation, the termination's balance)
// asks it day by day, so a raise takes effect on its date.
class THistoricoSalario
{
public:
    // `padrao`: the salary of a day the history does not price (no history,
    // or a salary of 0 in it).
    THistoricoSalario(TfdmKelvaran &dm, const QString &AMatricula, double padrao);
    // The salary of the latest change on or before `dia`, else of the
    // earliest after it; `padrao` when that is 0 or there is none.
    double SalarioEm(const QDate &dia) const;
    // The salary of the latest change on or before `dia`; 0 when none.
    double SalarioAte(const QDate &dia) const;
    // The days the salaries took effect, in order.
    QList<QDate> Alteracoes() const;

private:
    QList<QPair<QDate, double>> prvLinhas; // in date order
    double prvPadrao = 0;
};
// The dates of the employee's salary history (the days each salary took
// effect), in order; none without a history.
QList<QDate> DatasHistoricoSalario(TfdmKelvaran &dm, const QString &AMatricula);
// The salary of the latest history row on or before the date; 0 when none.
double RecuperaSalarioAnterior(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef);
// Empregad.Salario; 0 without such an employee.
double RecuperaSalarioAtual(TfdmKelvaran &dm, const QString &AMatricula);
// The processed salary of the month, or SEM_PAGAMENTO_SALARIO.
double ChecaPagamentoSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);

// One time of the employee's schedule for the weekday name ("Domingo" to
// "Sábado"): "ent_1", "sai_1", "ent_2" or "sai_2" (any case) give the 1st to
// 4th ";"-field of Horario; any other name gives that column of the row
// ("Horario": the whole text). "" without a row; a name that is not a column
// raises EKelvaran.
QString RecuperaJornada(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADiaSemana, const QString &ACampo);

// The screens supply the Yes/No question (Yes the default) asked before a
// salary change is written, and the display of a failure message. Without a
// question the answer is Yes; without a display the failure is only returned.
using TPerguntaHistoricoSalario = std::function<bool(const QString &pergunta)>;
using TAvisoHistoricoSalario = std::function<void(const QString &mensagem)>;
void DefinePerguntaHistoricoSalario(TPerguntaHistoricoSalario pergunta);
void DefineAvisoHistoricoSalario(TAvisoHistoricoSalario aviso);
// The question a change of salary asks before its history row is written.
QString PerguntaHistoricoSalario();
// Writes the salary-history row of the employee and date ("dd/MM/yyyy"),
// updating the row of that date or inserting it. With `Operacao` "Alteração"
// the user is asked first; on No nothing is written and the result is True.
// A failed write shows "Erro ao atualizar histórico de salário!" and gives
// False. A `Data` that is not a date raises EKelvaran before anything is written.
bool CriaHistoricoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Data, const QString &Operacao,
                          double Salario);
// Months from the notice month up to, not including, the termination month
// without a processed salary; 0 when the termination month is not later.
int RecuperaMesesSalariosDevidos(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAnoAviso,
                                 const QString &pMesAviso, const QString &pAnoRescisao, const QString &pMesRescisao);
// Deletes the employee's termination row; True.
bool EliminaRescisao(TfdmKelvaran &dm, const QString &AMatricula);
// The day the employee's contract ended: the stored termination's
// (Rescisao.Dt_Rescisao), else the date of leaving typed on the register
// (`dtDemissao`, Empregad.Dt_Demissao); invalid while the contract runs.
// The months before it are ordinary months; its own month, and its year's
// 13th salary, the termination pays.
QDate DataRescisaoContrato(TfdmKelvaran &dm, const QString &Matricula, const QDate &dtDemissao);
// "Empregado 17 (Maria da Silva): " (the name left out when empty): what a
// collective run puts before the message of the employee it stopped at.
QString PrefixoEmpregado(const QString &matricula, const QString &nome);
