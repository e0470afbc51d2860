#pragma once
// The day grid of a reckoned month as a worksheet (.xlsx), as both
// reckoning screens write it: title lines, a heading row, one row per day
// and a totals row. Every cell holds text; hours are written with two
// decimals in the Brazilian format ("1.234,50").
#include "timesheet/uApuracaoPonto.h"

#include <QStringList>
#include <functional>
#include <vector>

// The hours as the worksheet writes them: "8,50", "1.234,50".
QString HorasPlanilha(double horas);

namespace planilhaponto {

// The file: `pasta` + `prefixo` + year + "_" + two-digit month + "_" + the
// employee's matrícula and name as a file-name part + `extensao`.
QString NomePlanilha(const QString &pasta, const QString &prefixo, int ano, int mes, const QString &matricula,
                     const QString &nome, const QString &extensao);

// The month as the titles write it: "03/2024".
QString MesAno(int mes, int ano);

// A column: its heading and either the text of a day or the field of its
// hours (a number column, right-aligned and summed in the totals row).
struct TColunaPlanilha
{
    const char *titulo;
    std::function<QString(const TDiaPonto &)> texto;
    double TDiaPonto::*horas = nullptr;
};

// The columns every worksheet of the day grid opens with: the day, its
// planned and registered times, planned and realised hours and the balance
// (18 for the weekly schedule, 11 for the 12x36).
std::vector<TColunaPlanilha> ColunasDias(TEscala escala);

// Writes the worksheet "Apuração" through a temporary file, replacing any
// file of that name: `titulos` on the first rows (the first in the large
// title fill, the second in the small one, the others bold on the small
// fill), then the headings, the days and the totals ("TOTAIS"). A failure
// raises EKelvaran and leaves any earlier file as it was.
void GravaPlanilhaDias(const QString &arquivo, const QStringList &titulos, const std::vector<TColunaPlanilha> &colunas,
                       const std::vector<TDiaPonto> &dias);

} // namespace planilhaponto
