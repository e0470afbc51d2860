#pragma once
// Salary changes: a new salary for one employee from a date, or a raise by a
// percentage for one employee or for every employee without a termination
// date, written to the salary history and to the employee's current salary
// in one transaction; the refresh of the current salary from the latest
// history row; and the worksheet of the history list.
//
// No widget here: the screens gather the values and show the messages.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TfdmKelvaran;

struct TAlteracaoSalario
{
    int Matricula = 0;
    QDate Data;
    // Above 0: the new salary of that employee (the percentage is ignored).
    double NovoSalario = 0;
    // Otherwise the raise in percent (may be negative), applied to the
    // employee, or to every employee without a termination date with `Todos`.
    double Percentual = 0;
    bool Todos = false;
};

// What a change of one employee's salary must not be, checked before it is
// written, by the salary-change screen and by the employee register alike
// (a percentage applied to every employee is not checked here).
struct TConferenciaAlteracao
{
    // Refused, and why: a date before the employee's admission.
    QString Recusa;
    // Nothing to write, and why: the salary is already the one in force on
    // that date.
    QString NadaMuda;
    // Asked before writing, "Não" first: a salary below the minimum wage of
    // the month of the change (the regional floor of the employer's state
    // when higher; for weekly hours below 44, in proportion to them).
    QString Pergunta;
    // The new salary the change gives (the percentage applied).
    double Salario = 0;
};
TConferenciaAlteracao ConfereAlteracaoSalario(TfdmKelvaran &dm, const TAlteracaoSalario &alteracao);

// The salary in force: that of the employee's latest history row (the one
// every run pays from its date), or Empregad.Salario without history.
// `desde` receives the date of that row (invalid without history).
double SalarioEmVigor(TfdmKelvaran &dm, int matricula, QDate *desde = nullptr);

// Writes the change: every history row and current salary it covers, in one
// transaction, with the processed months and the termination that priced days
// at the salary it replaces marked to wait for their runs (as
// MarcaSalarioAlterado); `avisos`, when given, receives what to process
// again (one employee by number when `Todos`). `aviso` receives the
// history's own failure message. Any failure rolls everything back and
// raises EKelvaran "Erro ao realizar as alterações!". Gives the number of
// employees changed.
int GravaAlteracaoSalario(TfdmKelvaran &dm, const TAlteracaoSalario &alteracao,
                          const std::function<void(const QString &)> &aviso = {},
                          QStringList *avisos = nullptr);

// Sets the employee's current salary to the salary of the latest history
// row (nothing changes without history rows). A failure raises EKelvaran
// "Erro ao atualizar registro do empregado!".
void AtualizaSalarioEmpregado(TfdmKelvaran &dm, int matricula);

// After the history row of the salary in force from `data` was deleted
// (`excluido`), or saved with another salary: the processed salary months
// and the termination that priced days with the salary of that day (from
// `data` to the next change, or on) wait for their runs again, marked in one
// transaction. Gives what to tell of each (none when no run read it).
QStringList MarcaSalarioAlterado(TfdmKelvaran &dm, int matricula, const QDate &data, bool excluido);

// One row of the salary-history list as the worksheet shows it.
struct TLinhaAlteracaoSalarial
{
    QString Nome;
    QString Matricula;
    QString DtAtualizacao; // as the list shows it
    double Salario = 0;
};

// Name of the worksheet in the documents folder.
QString ArquivoAlteracoesSalariais(const QString &pasta);

// Writes the worksheet "Alteracoes_Salariais" (heading rows 1 to 6, then one
// row per list row) to `arquivo`, replacing a file of that name only once it
// is complete. A failure raises EKelvaran and leaves any previous file as it was.
void ExportaAlteracoesExcel(const QString &arquivo, const QList<TLinhaAlteracaoSalarial> &linhas,
                            const QDateTime &agora = QDateTime::currentDateTime());
