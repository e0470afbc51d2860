#include "history/uPlanilhaHistorico.h"
#include "components/kvLivroXlsx.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <xlsxwriter.h>

namespace {

// Colours of the title block: the second text colour of the office theme
// lightened by 40 % and by 80 %, the background darkened by 25 %, and the
// dark blue of the rules.
constexpr lxw_color_t TITULO = 0x8DB4E2;
constexpr lxw_color_t SUBTITULO = 0xC5D9F1;
constexpr lxw_color_t CABECALHO = 0xBFBFBF;
constexpr lxw_color_t AZUL_ESCURO = 0x00008B;

} // namespace

void GravaPlanilhaHistorico(const QString &arquivo, const TPlanilhaHistorico &planilha, const QDateTime &agora)
{
    const QString falha = QStringLiteral("Erro ao gravar a planilha ") + arquivo;
    GravaLivroXlsx(arquivo, falha, [&](lxw_workbook *livro) {
        lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);

        const int colunas = int(planilha.Cabecalhos.size());
        const int ultimaColuna = qMax(colunas, 1) - 1;
        auto formato = [&](double tamanho) {
            lxw_format *f = workbook_add_format(livro);
            format_set_font_size(f, tamanho);
            return f;
        };
        auto preenchido = [&](double tamanho, lxw_color_t fundo, lxw_color_t fonte, bool regua) {
            lxw_format *f = formato(tamanho);
            format_set_font_color(f, fonte);
            format_set_bg_color(f, fundo);
            format_set_pattern(f, LXW_PATTERN_SOLID);
            if (regua) {
                format_set_bottom(f, LXW_BORDER_MEDIUM);
                format_set_bottom_color(f, AZUL_ESCURO);
            }
            return f;
        };
        // title block across every used column
        lxw_format *titulo = preenchido(14, TITULO, LXW_COLOR_WHITE, false);
        lxw_format *tituloRegua = preenchido(14, TITULO, LXW_COLOR_WHITE, true);
        lxw_format *subtitulo = preenchido(10, SUBTITULO, LXW_COLOR_BLACK, false);
        lxw_format *data = preenchido(8, SUBTITULO, LXW_COLOR_BLACK, false);
        lxw_format *dataRegua = preenchido(8, SUBTITULO, LXW_COLOR_BLACK, true);
        const lxw_format *faixas[5] = {titulo, tituloRegua, subtitulo, data, dataRegua};
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        const QString textos[5] = {QStringLiteral("LARTAVO"), QString(), planilha.Titulo,
                                   br.toString(agora.date(), QStringLiteral("dd/MM/yyyy")),
                                   br.toString(agora.time(), QStringLiteral("hh:mm:ss"))};
        for (int linha = 0; linha < 5; ++linha)
            for (int c = 0; c <= ultimaColuna; ++c)
                worksheet_write_string(folha, lxw_row_t(linha), lxw_col_t(c),
                                       c == 0 ? textos[linha].toUtf8().constData() : "",
                                       const_cast<lxw_format *>(faixas[linha]));

        // headings: "Nome" in the default alignment, the others to the right
        for (int c = 0; c < colunas; ++c) {
            lxw_format *f = preenchido(8, CABECALHO, LXW_COLOR_BLACK, true);
            format_set_left(f, LXW_BORDER_THIN);
            if (c > 0)
                format_set_align(f, LXW_ALIGN_RIGHT);
            worksheet_write_string(folha, 5, lxw_col_t(c), planilha.Cabecalhos.at(c).toUtf8().constData(), f);
        }

        // body: three formats, each also with the closing rule of the last row
        lxw_format *corpo[2][3];
        for (int ultima = 0; ultima < 2; ++ultima)
            for (int tipo = 0; tipo < 3; ++tipo) {
                lxw_format *f = formato(8);
                if (tipo == int(TColunaPlanilha::Valor))
                    format_set_num_format(f, "#,##0.00");
                else
                    format_set_num_format(f, "@");
                format_set_align(f, tipo == int(TColunaPlanilha::TextoEsquerda) ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT);
                if (ultima) {
                    format_set_bottom(f, LXW_BORDER_MEDIUM);
                    format_set_bottom_color(f, AZUL_ESCURO);
                }
                corpo[ultima][tipo] = f;
            }
        if (!planilha.Linhas.isEmpty()) {
            worksheet_set_column(folha, 0, 0, 30, nullptr);
            if (colunas > 1)
                worksheet_set_column(folha, 1, lxw_col_t(colunas - 1), 16, nullptr);
        }
        for (int i = 0; i < planilha.Linhas.size(); ++i) {
            const QVariantList &valores = planilha.Linhas.at(i);
            const int ultima = i == planilha.Linhas.size() - 1 ? 1 : 0;
            for (int c = 0; c < colunas && c < valores.size(); ++c) {
                const TColunaPlanilha tipo = c < planilha.Tipos.size() ? planilha.Tipos.at(c) : TColunaPlanilha::Valor;
                lxw_format *f = corpo[ultima][int(tipo)];
                if (tipo == TColunaPlanilha::Valor)
                    worksheet_write_number(folha, lxw_row_t(6 + i), lxw_col_t(c), valores.at(c).toDouble(), f);
                else
                    worksheet_write_string(folha, lxw_row_t(6 + i), lxw_col_t(c),
                                           valores.at(c).toString().toUtf8().constData(), f);
            }
        }

    });
}
