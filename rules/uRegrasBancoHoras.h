#pragma once
// The time bank: overtime hours of a day kept for later time off (table
// Bco_Horas, one row per employee and day). The day reckoning saves and
// deletes its days here, reads the state of a compensated day, and the
// termination values the hours still pending.
//
// Employee numbers and dates arrive as text, dates "dd/MM/yyyy".
#include <QString>

class TfdmKelvaran;
class TMemTable;

// Value of the pending hours and their weekly-rest reflection (DSR).
struct TRegBancoHoras
{
    double VrHorasExtras = 0;
    double VrDSRHorasExtras = 0;
};

// Saves the days of the overtime grid (fields MATRICULA, DATA, DIA_SEMANA,
// OCORRENCIA, SITUACAO, SALDO_HORAS_1/2, the four HE_ and three PC_HO_
// fields), walking it from the first row: each day loses its pending row and
// a day whose SITUACAO is "Bco Horas" gets a new pending row expiring 12
// months later. A day that already holds a row in another state keeps it.
// All in one transaction: any other failure rolls the whole save back and
// raises "Erro ao processar banco de horas!". The grid's values stay; its
// cursor ends after the last row. Returns true.
bool GravaBancoHoras(TfdmKelvaran &dm, TMemTable &cdsData2);
// Deletes the employee's pending rows dated from DtIni to DtFim.
bool EliminaPendenciasBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni,
                                 const QString &DtFim);
// Deletes every row of the employee dated from DtIni to DtFim, whatever its state.
bool EliminaBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni, const QString &DtFim);
// State of the employee's row whose reference day (the day the hours were
// taken off) is DtReferencia; empty when none.
QString RecuperaSituacaoBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtReferencia);
// Value of every pending row of the employee at the hourly wage, skipping a
// day already launched as overtime of the same period, with its DSR over the
// Sundays and holidays of DataRef's month.
TRegBancoHoras CalculaHorasPendentesBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DataRef,
                                               double SalarioHora);
