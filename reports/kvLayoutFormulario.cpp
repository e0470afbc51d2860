#include "reports/kvLayoutFormulario.h"

#include <QLocale>
#include <algorithm>

using namespace kvrel;

namespace kvlayout
{

QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

void Titulo(TComposicao &c, const QString &titulo, const QString &subtitulo)
{
    const TFonte fTitulo{11, true}, fSub{8.5};
    const double largura = c.Largura() - 4;
    const double h1 = std::max(7.0, AlturaTexto(titulo, fTitulo, largura) + 2);
    const double h2 = subtitulo.isEmpty() ? 0 : AlturaTexto(subtitulo, fSub, largura) + 1;
    c.Bloco(h1 + h2, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, h1 + h2), QColor(215, 215, 215), Qt::black, 0.3);
        b.Texto(QRectF(2, 0, largura, h1), titulo, fTitulo, Qt::AlignCenter);
        if (!subtitulo.isEmpty())
            b.Texto(QRectF(2, h1 - 1, largura, h2), subtitulo, fSub, Qt::AlignHCenter | Qt::AlignTop);
    });
    c.Espaco(1.5);
}

void Secao(TComposicao &c, const QString &titulo)
{
    c.Bloco(5.5, [&](TBloco &b) {
        b.Caixa(QRectF(0, 0, b.Largura, 5.5), QColor(235, 235, 235), Qt::black, 0.2);
        b.Texto(QRectF(1.5, 0, b.Largura - 3, 5.5), titulo, TFonte{8, true},
                Qt::AlignLeft | Qt::AlignVCenter);
    });
}

void RodapePaginas(TComposicao &c, const TDocumento &documento)
{
    c.DefineRodape([&documento](TBloco &b) {
        b.Texto(QRectF(0, 0.5, b.Largura, b.Altura - 0.5),
                documento.Titulo + QStringLiteral(" - Página ") + QLatin1String(TOKEN_PAGINA) +
                    QStringLiteral(" de ") + QLatin1String(TOKEN_PAGINAS),
                TFonte{6}, Qt::AlignRight | Qt::AlignVCenter);
        b.prvPagina.Elementos.back().Cor = QColor(110, 110, 110);
    });
}

void Assinaturas(TComposicao &c, const QStringList &rotulos, double altura)
{
    if (rotulos.isEmpty())
        return;
    c.Bloco(altura, [&](TBloco &b) {
        const double passo = b.Largura / double(rotulos.size());
        const double linha = altura - 7;
        for (int i = 0; i < rotulos.size(); ++i) {
            const double x = i * passo + 4;
            b.Linha(x, linha, x + passo - 8, linha, 0.2);
            b.Texto(QRectF(x, linha + 0.5, passo - 8, 6.5), rotulos[i], TFonte{7},
                    Qt::AlignHCenter | Qt::AlignTop);
        }
    });
}

void LinhaTotais(TComposicao &c, const TTabela &tabela, const QStringList &celulas)
{
    double total = 0;
    for (const TColuna &col : tabela.Colunas)
        total += col.Largura;
    if (total <= 0)
        return;
    const TFonte f{tabela.Fonte.Tamanho, true};
    const double h = AlturaLinha(f) + 2 * tabela.Preenchimento + 0.4;
    c.Bloco(h, [&](TBloco &b) {
        double x = 0;
        for (size_t i = 0; i < tabela.Colunas.size(); ++i) {
            const double w = b.Largura * tabela.Colunas[i].Largura / total;
            const QString texto = celulas.value(qsizetype(i));
            if (!texto.isEmpty()) {
                b.Caixa(QRectF(x, 0, w, h), QColor(235, 235, 235), Qt::black, 0.2);
                b.Texto(QRectF(x + tabela.PreenchimentoH, 0, w - 2 * tabela.PreenchimentoH, h), texto, f,
                        tabela.Colunas[i].Alinhamento | Qt::AlignVCenter);
            }
            x += w;
        }
    });
}

void Emissao(TComposicao &c, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return;
    const TFonte f{8};
    c.Espaco(2);
    c.Bloco(AlturaLinha(f), [&](TBloco &b) {
        b.Texto(QRectF(0, 0, b.Largura, b.Altura), texto, f, Qt::AlignRight | Qt::AlignVCenter);
    });
}

} // namespace kvlayout
