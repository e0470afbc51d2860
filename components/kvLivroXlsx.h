#pragma once
// Workbooks written with libxlsxwriter. A workbook goes to a temporary file
// in the target's folder and takes the target's place only when whole: a
// failure leaves the file that was there as it was and no temporary file
// behind.
#include <QString>

#include <functional>
#include <xlsxwriter.h>

// What a libxlsxwriter error means, in Portuguese.
QString MotivoLxw(lxw_error erro);
// Raises EKelvaran("<falha>: <reason>") when `erro` is one.
void ConfereLxw(const QString &falha, lxw_error erro);

// Writes the workbook `arquivo`; `escreve` fills it. A folder that does not
// exist raises "Pasta inexistente: …". When the temporary file
// cannot be made, the workbook not closed or not put in place, it raises
// EKelvaran(falha), with libxlsxwriter's reason when it gave one; an
// exception of `escreve` goes on as it is.
void GravaLivroXlsx(const QString &arquivo, const QString &falha,
                    const std::function<void(lxw_workbook *livro)> &escreve);
