#pragma once
// The overtime reckoning of a month as a worksheet (.xlsx): a title block,
// one row per day of the grid with its times and hours, and a totals row.
// Every cell holds text; hours are written with two decimals in the
// Brazilian format ("1.234,50").
#include "timesheet/uApuracaoPonto.h"

#include <vector>

// The file: `pasta` + "Apuracao_HoraExtra_" + year + "_" + two-digit month +
// "_" + the employee's name as a file-name part + `extensao`.
QString NomePlanilhaHoraExtra(const QString &pasta, int ano, int mes, const QString &nome, const QString &extensao);

// Writes the worksheet of the grid (22 columns for the weekly schedule, 15
// for the 12x36) through a temporary file, replacing any file of that name.
// A failure raises EKelvaran and leaves any earlier file as it was.
void GravaPlanilhaHoraExtra(const QString &arquivo, TEscala escala, int ano, int mes, const QString &nome,
                            const std::vector<TDiaPonto> &dias);

// The hours as the worksheet writes them: "8,50", "1.234,50".
QString HorasPlanilha(double horas);
