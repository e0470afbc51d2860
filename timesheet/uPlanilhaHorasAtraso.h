#pragma once
// The lateness reckoning of a month as a worksheet (.xlsx): a title block
// with the two lateness balances, one row per day of the grid with its times
// and hours, and a totals row (written by GravaPlanilhaDias).
#include "timesheet/kvPlanilhaDias.h"

#include <vector>

// The file: `pasta` + "Apuracao_Horas_Atraso_" + year + "_" + two-digit
// month + "_" + the employee's name as a file-name part + `extensao`.
QString NomePlanilhaHorasAtraso(const QString &pasta, int ano, int mes, const QString &matricula, const QString &nome,
                       const QString &extensao);

// Writes the worksheet of the grid (18 columns for the weekly schedule, 11
// for the 12x36) through a temporary file, replacing any file of that name.
// `saldoHoras` and `saldoHoras2` are the balances as the screen shows them.
// A failure raises EKelvaran and leaves any earlier file as it was.
void GravaPlanilhaHorasAtraso(const QString &arquivo, TEscala escala, int ano, int mes, const QString &nome,
                              const QString &saldoHoras, const QString &saldoHoras2,
                              const std::vector<TDiaPonto> &dias);
