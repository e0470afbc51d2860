#pragma once
// What the time worksheets share: their fills and their cell formats.
#include "foundation/kvExcecao.h"

#include <QString>
#include <xlsxwriter.h>

namespace planilhaponto {

// The fills: two light blue-grey title rows and light grey headings.
inline const lxw_color_t COR_TITULO_1 = 0x8497B0;
inline const lxw_color_t COR_TITULO_2 = 0xD6DCE4;
inline const lxw_color_t COR_CABECALHO = 0xBFBFBF;
inline const lxw_color_t COR_TEXTO_TITULO = 0x1F2A3A;

inline lxw_format *Formato(lxw_workbook *livro, double tamanho, lxw_color_t fundo, bool bordaInferior,
                           uint8_t alinhamento, bool texto)
{
    lxw_format *f = workbook_add_format(livro);
    format_set_font_name(f, "Calibri");
    format_set_font_size(f, tamanho);
    if (fundo != LXW_COLOR_UNSET) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, fundo);
    }
    if (bordaInferior) {
        format_set_bottom(f, LXW_BORDER_THIN);
        format_set_bottom_color(f, 0x808080);
    }
    if (alinhamento != LXW_ALIGN_NONE)
        format_set_align(f, alinhamento);
    if (texto)
        format_set_num_format(f, "@");
    return f;
}

} // namespace planilhaponto
