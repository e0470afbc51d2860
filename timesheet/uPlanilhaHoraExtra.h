#pragma once
// The overtime reckoning of a month as a worksheet (.xlsx): a title block,
// one row per day of the grid with its times, hours and overtime, and a
// totals row (written by GravaPlanilhaDias).
#include "timesheet/kvPlanilhaDias.h"

#include <vector>

// The file: `pasta` + "Apuracao_HoraExtra_" + year + "_" + two-digit month +
// "_" + the employee's name as a file-name part + `extensao`.
QString NomePlanilhaHoraExtra(const QString &pasta, int ano, int mes, const QString &matricula, const QString &nome,
                       const QString &extensao);

// Writes the worksheet of the grid (22 columns for the weekly schedule, 15
// for the 12x36) through a temporary file, replacing any file of that name.
// A failure raises EKelvaran and leaves any earlier file as it was.
void GravaPlanilhaHoraExtra(const QString &arquivo, TEscala escala, int ano, int mes, const QString &nome,
                            const std::vector<TDiaPonto> &dias);
