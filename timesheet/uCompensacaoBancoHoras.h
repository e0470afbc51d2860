#pragma once
// Settling the time bank of one employee: the list of the employee's
// Bco_Horas rows and the compensation of the chosen days on a reference date
// (or their return to pending when no date is given).
//
// No widget here; the compensation dialog calls it.
#include <QDate>
#include <QString>
#include <vector>

class TfdmKelvaran;

// One row of the employee's time bank.
struct TLinhaBancoHoras
{
    QDate Data;
    QString DiaSemana;
    QString Ocorrencia;
    QString Situacao;
    double SaldoHoras = 0; // Saldo_Horas_1 + Saldo_Horas_2
    QDate DtVencimento;
    QDate DtReferencia;
    bool Compensar = false;
};

// The employee's rows, in date order.
std::vector<TLinhaBancoHoras> CarregaBancoHoras(TfdmKelvaran &dm, int matricula);

// Whether the employee's contract has ended (a termination date is registered).
bool ContratoRescindido(TfdmKelvaran &dm, int matricula);

// Sets the ticked rows to "Compensado" on the reference date, or back to
// "Pendente" with no date when the reference date is null. Rows paid as
// overtime ("Lançado") are never changed: a tick on one refuses the whole
// processing with its message, nothing written; a terminated contract is
// refused the same way. All updates in one transaction; a failure rolls back
// and raises "Erro ao processar banco de horas!". Returns the number of rows
// changed.
int CompensaDias(TfdmKelvaran &dm, int matricula, const std::vector<TLinhaBancoHoras> &linhas,
                 const QDate &dtReferencia);
