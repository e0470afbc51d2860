#include "reports/kvPlanilhaLista.h"
#include "components/kvLivroXlsx.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <xlsxwriter.h>

namespace kvplanilha {

namespace {
// The colours of the theme the written workbooks carry: background 1,
// text 1, background 2, text 2 and the six accents.
const quint32 tema[] = {0xFFFFFF, 0x000000, 0xEEECE1, 0x1F497D, 0x4F81BD,
                        0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646};
const quint32 corBorda = 0x00008B;
} // namespace

quint32 CorTema(int indice, double tint)
{
    const QColor base = QColor::fromRgb(indice >= 0 && indice < 10 ? tema[indice] : 0xFFFFFF);
    float h, s, l, a;
    base.getHslF(&h, &s, &l, &a);
    l = tint < 0 ? float(l * (1 + tint)) : float(l * (1 - tint) + tint);
    const QColor c = QColor::fromHslF(h < 0 ? 0 : h, s, l);
    return c.rgb() & 0xFFFFFF;
}

TEstilo TPlanilhaLista::EstiloTitulo()
{
    TEstilo e;
    e.Tamanho = 14;
    e.Fonte = 0xFFFFFF;
    e.Fundo = CorTema(3, 0.399975585192419);
    return e;
}

TEstilo TPlanilhaLista::EstiloSubtitulo()
{
    TEstilo e;
    e.Tamanho = 10;
    e.Fonte = 0x000000;
    e.Fundo = CorTema(3, 0.799981688894314);
    return e;
}

TEstilo TPlanilhaLista::EstiloDataHora()
{
    TEstilo e = EstiloSubtitulo();
    e.Tamanho = 8;
    return e;
}

void TPlanilhaLista::Escreve(int linha, int coluna, const QVariant &valor, const TEstilo &estilo)
{
    TCelula &c = prvCelulas[{linha, coluna}];
    c.Valor = valor;
    c.Estilo = estilo;
}

void TPlanilhaLista::Estilo(int linha, int primeira, int ultima, const TEstilo &estilo)
{
    for (int coluna = primeira; coluna <= ultima; ++coluna)
        prvCelulas[{linha, coluna}].Estilo = estilo;
}

void TPlanilhaLista::BordaInferior(int linha, int primeira, int ultima)
{
    for (int coluna = primeira; coluna <= ultima; ++coluna)
        prvCelulas[{linha, coluna}].Borda = true;
}

void TPlanilhaLista::Largura(int coluna, int largura)
{
    prvLarguras[coluna] = largura;
}

void TPlanilhaLista::Titulo(int ultima, const QString &subtitulo, const QDateTime &agora)
{
    Estilo(1, 1, ultima, EstiloTitulo());
    Estilo(2, 1, ultima, EstiloTitulo());
    Escreve(1, 1, QStringLiteral("LARTAVO"), EstiloTitulo());
    BordaInferior(2, 1, ultima);
    Estilo(3, 1, ultima, EstiloSubtitulo());
    Escreve(3, 1, subtitulo, EstiloSubtitulo());
    Estilo(4, 1, ultima, EstiloDataHora());
    Estilo(5, 1, ultima, EstiloDataHora());
    Escreve(4, 1, agora.date().toString(QStringLiteral("dd/MM/yyyy")), EstiloDataHora());
    Escreve(5, 1, agora.time().toString(QStringLiteral("hh:mm:ss")), EstiloDataHora());
    BordaInferior(5, 1, ultima);
}

void TPlanilhaLista::Grava(const QString &arquivo) const
{
    const QString falha = QStringLiteral("Erro ao gravar a planilha ") + arquivo;
    GravaLivroXlsx(arquivo, falha, [&](lxw_workbook *livro) {
        lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);

        QHash<QString, lxw_format *> formatos;
        auto formato = [&](const TEstilo &e, bool borda) {
            const QString chave = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                      .arg(e.Tamanho)
                                      .arg(e.Fonte)
                                      .arg(e.Numero)
                                      .arg(e.Alinhamento)
                                      .arg(e.Fundo)
                                      .arg(e.BordaFina)
                                      .arg(borda);
            if (lxw_format *f = formatos.value(chave))
                return f;
            lxw_format *f = workbook_add_format(livro);
            format_set_font_size(f, e.Tamanho);
            if (e.Fonte >= 0)
                format_set_font_color(f, lxw_color_t(e.Fonte));
            if (!e.Numero.isEmpty())
                format_set_num_format(f, e.Numero.toUtf8().constData());
            if (e.Alinhamento)
                format_set_align(f, e.Alinhamento == 1 ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT);
            if (e.Fundo >= 0) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, lxw_color_t(e.Fundo));
            }
            if (e.BordaFina) {
                format_set_left(f, LXW_BORDER_THIN);
                format_set_bottom(f, LXW_BORDER_THIN);
            }
            if (borda) {
                format_set_bottom(f, LXW_BORDER_MEDIUM);
                format_set_bottom_color(f, corBorda);
            }
            formatos.insert(chave, f);
            return f;
        };

        for (auto i = prvLarguras.cbegin(); i != prvLarguras.cend(); ++i)
            worksheet_set_column(folha, lxw_col_t(i.key() - 1), lxw_col_t(i.key() - 1), i.value() / 256.0, nullptr);
        lxw_error erro = LXW_NO_ERROR;
        for (auto i = prvCelulas.cbegin(); i != prvCelulas.cend() && erro == LXW_NO_ERROR; ++i) {
            const auto linha = lxw_row_t(i.key().first - 1);
            const auto coluna = lxw_col_t(i.key().second - 1);
            lxw_format *f = formato(i->Estilo, i->Borda);
            const QVariant &v = i->Valor;
            if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                erro = worksheet_write_blank(folha, linha, coluna, f);
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int)
                erro = worksheet_write_number(folha, linha, coluna, v.toDouble(), f);
            else
                erro = worksheet_write_string(folha, linha, coluna, v.toString().toUtf8().constData(), f);
        }
        ConfereLxw(falha, erro);
    });
}

} // namespace kvplanilha
