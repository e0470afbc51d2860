#pragma once
// The DARF of the income tax withheld from an employee: the tax stored by
// the salary, vacation, 13th-salary or termination processing, the name of
// its worksheet and the worksheet itself, a DARF form drawn by this code
// into a new .xlsx (no template is read).
#include <QDate>
#include <QString>

class TfdmKelvaran;

enum class TOrigemDarf { Salario, Ferias, Decimo, Rescisao };

// The tax of the option: the month's payslip, the sum of the month's
// vacation rows, the 13th salary whose second instalment was paid in the
// month, or the employee's termination (any year and month); 0 without a
// row. A database failure raises "Erro ao recuperar imposto de renda!".
double ImpostoDarf(TfdmKelvaran &dm, TOrigemDarf origem, int matricula, int ano, int mes);

// "Darf_Salario_", "Darf_Ferias_", "Darf_Decimo_" or "Darf_Rescisao_".
QString PrefixoPlanilhaDarf(TOrigemDarf origem);
// Worksheet name: the prefix, the year, "_", the month in two digits, "_",
// the employee's matrícula and name as a file-name token and ".xlsx".
QString NomePlanilhaDarf(TOrigemDarf origem, const QString &ano, const QString &mes, const QString &matricula,
                         const QString &nome);

struct TDadosDarf
{
    QString Nome, Telefone, CPF;
    QDate Periodo; // period of assessment: last day of the month
    double Imposto = 0;
};

// Writes the DARF worksheet to `arquivo` (a temporary name first, then
// renamed, so a failure leaves no half file): A10 name, A11 phone, F3 the
// period "dd/MM/yyyy", F5 the CPF, F11 empty (due date), F13 the tax with
// two decimals and the decimal comma, all as texts; the form's labels
// around them. A failure raises EKelvaran naming the file.
void GravaPlanilhaDarf(const QString &arquivo, const TDadosDarf &dados);
