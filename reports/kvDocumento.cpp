#include "reports/kvDocumento.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"
#include "reports/kvPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <future>
#include <cmath>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace kvrel {

namespace {

constexpr double MM_POR_POLEGADA = 25.4;
// Resolution of the measuring device and of the PDF files.
constexpr int DPI_MEDIDA = 720;
constexpr int DPI_PDF = 1200;

QFont FamiliaQt(bool mono)
{
    QFont q(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    q.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    return q;
}

// Which faces the font database has of the family the documents' text is
// drawn in (the one it gives for DejaVu Sans, or its Mono). A desktop with
// the regular face only has no bold one, and there no device makes the bold
// up at the sizes the pages are drawn at (Qt does it below 64 pixels only):
// such a text is drawn in the regular face with its outline stroked
// (DesenhaPagina). Asked once per family: the fonts do not change while the
// program runs.
struct TFaces
{
    bool Negrito = false, Italico = false;
};
const TFaces &Faces(bool mono)
{
    auto faces = [](bool m) {
        QFont q = FamiliaQt(m);
        q.setBold(true);
        const QString familia = QFontInfo(q).family();
        TFaces r;
        for (const QString &estilo : QFontDatabase::styles(familia)) {
            r.Negrito = r.Negrito || QFontDatabase::weight(familia, estilo) >= QFont::Bold;
            r.Italico = r.Italico || QFontDatabase::italic(familia, estilo);
        }
        return r;
    };
    static const TFaces sans = faces(false);
    static const TFaces monoespacada = faces(true);
    return mono ? monoespacada : sans;
}

bool FaceNegrita(bool mono)
{
    return Faces(mono).Negrito;
}

// A bold text without a bold face to draw it in. Not when it is also italic
// without an italic face: each device slants such a text its own way (Qt's
// PDF writer more than the outline Qt gives), so no outline would lie on the
// glyphs; it stays as the device draws it (no document prints bold italic).
bool NegritoSintetico(const TFonte &f)
{
    return f.Negrito && !FaceNegrita(f.Mono) && (!f.Italico || Faces(f.Mono).Italico);
}

QFont FonteQt(const TFonte &f)
{
    QFont q = FamiliaQt(f.Mono);
    q.setPointSizeF(f.Tamanho);
    // without a bold face the regular one is measured and drawn, and the
    // drawing strokes its outline
    q.setBold(f.Negrito && FaceNegrita(f.Mono));
    q.setItalic(f.Italico);
    // the same glyph widths on every device: what is measured is what is drawn
    q.setHintingPreference(QFont::PreferNoHinting);
    // no ligatures: the text of a PDF reads and searches as written ("fi", not one glyph)
    q.setStyleStrategy(QFont::PreferNoShaping);
    return q;
}

bool MesmaFonte(const TFonte &a, const TFonte &b)
{
    return a.Tamanho == b.Tamanho && a.Negrito == b.Negrito && a.Italico == b.Italico && a.Mono == b.Mono;
}

// Font metrics on a fixed-resolution device, one per font (a document uses
// a handful).
const QFontMetricsF &Metricas(const TFonte &f)
{
    thread_local QImage dispositivo = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(DPI_MEDIDA / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    thread_local std::vector<std::pair<TFonte, std::unique_ptr<QFontMetricsF>>> cache;
    thread_local size_t ultima = 0;
    if (ultima < cache.size() && MesmaFonte(cache[ultima].first, f))
        return *cache[ultima].second;
    for (ultima = 0; ultima < cache.size(); ++ultima)
        if (MesmaFonte(cache[ultima].first, f))
            return *cache[ultima].second;
    cache.emplace_back(f, std::make_unique<QFontMetricsF>(FonteQt(f), &dispositivo));
    return *cache.back().second;
}

// The width of a one-line text as `fm` (the metrics of font `f` on a device
// of `dpi`) gives it, remembered by each thread: the documents of a run
// measure the same captions and labels again and again, and shaping a text
// to measure it costs more than drawing it.
double Largura(const QFontMetricsF &fm, const TFonte &f, int dpi, const QString &texto)
{
    struct TChave
    {
        double Tamanho;
        int Estilo;
        QString Texto;
        bool operator==(const TChave &o) const
        {
            return Tamanho == o.Tamanho && Estilo == o.Estilo && Texto == o.Texto;
        }
    };
    struct THash
    {
        size_t operator()(const TChave &c) const noexcept
        {
            return qHashMulti(0, c.Tamanho, c.Estilo, c.Texto);
        }
    };
    thread_local std::unordered_map<TChave, double, THash> larguras;
    TChave chave{f.Tamanho, (dpi << 3) | (f.Negrito ? 1 : 0) | (f.Italico ? 2 : 0) | (f.Mono ? 4 : 0), texto};
    auto it = larguras.find(chave);
    if (it != larguras.end())
        return it->second;
    // a bound on what is kept: forgotten at once when reached
    if (larguras.size() >= 50000)
        larguras.clear();
    const double l = fm.horizontalAdvance(texto);
    larguras.emplace(std::move(chave), l);
    return l;
}

constexpr double PX_MEDIDA_POR_MM = DPI_MEDIDA / MM_POR_POLEGADA;

QString ResolveTokens(QString texto, int pagina, int paginas)
{
    if (texto.contains(QLatin1Char('{'))) {
        texto.replace(QLatin1String(TOKEN_PAGINA), QString::number(pagina));
        texto.replace(QLatin1String(TOKEN_PAGINAS), QString::number(paginas));
    }
    return texto;
}

QRectF Escala(const QRectF &r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

} // namespace

QStringList TDocumento::Textos() const
{
    QStringList r;
    for (int i = 0; i < NumeroPaginas(); ++i)
        for (const TElemento &e : Paginas[size_t(i)].Elementos)
            if (e.Tipo == TTipoElemento::Texto)
                r << ResolveTokens(e.Texto, i + 1, NumeroPaginas());
    return r;
}

// ---- measuring ---------------------------------------------------------------

double AlturaTexto(const QString &texto, const TFonte &fonte, double largura)
{
    const QFontMetricsF &fm = Metricas(fonte);
    // one line that fits: no line breaking to do
    if (texto.isEmpty() ||
        (!texto.contains(QLatin1Char('\n')) && Largura(fm, fonte, DPI_MEDIDA, texto) <= largura * PX_MEDIDA_POR_MM))
        return fm.lineSpacing() / PX_MEDIDA_POR_MM;
    const QRectF r = fm.boundingRect(QRectF(0, 0, largura * PX_MEDIDA_POR_MM, 1e7),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    return r.height() / PX_MEDIDA_POR_MM;
}

double LarguraTexto(const QString &texto, const TFonte &fonte)
{
    return Largura(Metricas(fonte), fonte, DPI_MEDIDA, texto) / PX_MEDIDA_POR_MM;
}

double AlturaLinha(const TFonte &fonte)
{
    return Metricas(fonte).lineSpacing() / PX_MEDIDA_POR_MM;
}

// ---- blocks ----------------------------------------------------------------------

void TBloco::Texto(const QRectF &r, const QString &texto, const TFonte &fonte, int alinhamento)
{
    TElemento e;
    e.Tipo = TTipoElemento::Texto;
    e.Ret = r.translated(X, Y);
    e.Texto = texto;
    e.Fonte = fonte;
    e.Alinhamento = alinhamento;
    prvPagina.Elementos.push_back(std::move(e));
}

void TBloco::Linha(double x1, double y1, double x2, double y2, double espessura, bool tracejada)
{
    TElemento e;
    e.Tipo = TTipoElemento::Linha;
    e.Ret = QRectF(QPointF(X + x1, Y + y1), QPointF(X + x2, Y + y2));
    e.Espessura = espessura;
    e.Tracejada = tracejada;
    prvPagina.Elementos.push_back(std::move(e));
}

void TBloco::Caixa(const QRectF &r, const QColor &fundo, const QColor &borda, double espessura)
{
    TElemento e;
    e.Tipo = TTipoElemento::Caixa;
    e.Ret = r.translated(X, Y);
    e.Fundo = fundo;
    e.Cor = borda;
    e.Espessura = espessura;
    prvPagina.Elementos.push_back(std::move(e));
}

void TBloco::Imagem(const QRectF &r, const QImage &imagem, const QByteArray &jpeg)
{
    TElemento e;
    e.Tipo = TTipoElemento::Imagem;
    e.Ret = r.translated(X, Y);
    e.Imagem = imagem;
    e.Jpeg = jpeg;
    prvPagina.Elementos.push_back(std::move(e));
}

void TBloco::Campo(const QRectF &r, const QString &rotulo, const QString &valor, const TFonte &fonteValor,
                   int alinhamento)
{
    Caixa(r);
    const TFonte fr{6};
    const double hr = AlturaLinha(fr);
    Texto(QRectF(r.x() + 1, r.y() + 0.4, r.width() - 2, hr), rotulo, fr, Qt::AlignLeft | Qt::AlignTop);
    prvPagina.Elementos.back().Cor = QColor(70, 70, 70);
    Texto(QRectF(r.x() + 1, r.y() + 0.4 + hr, r.width() - 2, r.height() - hr - 0.6), valor, fonteValor,
          alinhamento | Qt::AlignVCenter);
}

// ---- composer ---------------------------------------------------------------------

TComposicao::TComposicao(TDocumento &documento, double margem, double alturaRodape)
    : prvDocumento(documento), prvMargem(margem), prvAlturaRodape(alturaRodape)
{
    prvDocumento.Paginas.clear();
}

void TComposicao::DefineCabecalho(TCabecalho cabecalho)
{
    prvCabecalho = std::move(cabecalho);
}

void TComposicao::DefineRodape(TRodape rodape)
{
    prvRodape = std::move(rodape);
}

double TComposicao::fim() const
{
    return prvDocumento.Tamanho.height() - prvMargem - prvAlturaRodape;
}

double TComposicao::Livre() const
{
    return prvDocumento.Paginas.empty() ? fim() - prvMargem : fim() - prvY;
}

void TComposicao::NovaPagina()
{
    prvDocumento.Paginas.emplace_back();
    prvY = prvMargem;
    if (prvCabecalho && !prvNoCabecalho) {
        prvNoCabecalho = true;
        prvCabecalho(*this);
        prvNoCabecalho = false;
    }
}

void TComposicao::Garante(double altura)
{
    if (prvDocumento.Paginas.empty()) {
        NovaPagina();
        return;
    }
    if (altura > fim() - prvY && !prvNoCabecalho)
        NovaPagina();
}

void TComposicao::Espaco(double altura)
{
    if (prvDocumento.Paginas.empty())
        NovaPagina();
    prvY = std::min(prvY + altura, fim());
}

void TComposicao::Paragrafo(const QString &texto, const TFonte &fonte, int alinhamento)
{
    // each line of the text is laid out on its own, so a long text runs on
    // to the next page between its lines
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        QString l = linha;
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const double h = AlturaTexto(l, fonte, Largura());
        Bloco(h, [&](TBloco &b) { b.Texto(QRectF(0, 0, b.Largura, h), l, fonte, alinhamento | Qt::AlignTop); });
    }
}

void TComposicao::Bloco(double altura, const std::function<void(TBloco &)> &desenho)
{
    Garante(altura);
    TBloco b(pagina(), prvMargem, prvY, Largura(), altura);
    desenho(b);
    prvY += altura;
}

void TComposicao::Campos(const std::vector<TCampo> &campos, double altura, const TFonte &fonte)
{
    double total = 0;
    for (const TCampo &c : campos)
        total += c.Largura;
    if (total <= 0)
        return;
    // a value that does not fit on one line makes the row taller
    const double hr = AlturaLinha(TFonte{6});
    double h = altura;
    for (const TCampo &c : campos) {
        const double w = Largura() * c.Largura / total - 2;
        h = std::max(h, hr + AlturaTexto(c.Valor, fonte, w) + 1.2);
    }
    Bloco(h, [&](TBloco &b) {
        double x = 0;
        for (const TCampo &c : campos) {
            const double w = b.Largura * c.Largura / total;
            b.Campo(QRectF(x, 0, w, h), c.Rotulo, c.Valor, fonte, c.Alinhamento);
            x += w;
        }
    });
}

void TComposicao::Regua(double espessura, bool tracejada)
{
    Bloco(espessura + 0.6, [&](TBloco &b) { b.Linha(0, 0.3, b.Largura, 0.3, espessura, tracejada); });
}

void TComposicao::Tabela(const TTabela &t)
{
    if (t.Colunas.empty())
        return;
    double total = 0;
    for (const TColuna &c : t.Colunas)
        total += c.Largura;
    std::vector<double> larguras;
    for (const TColuna &c : t.Colunas)
        larguras.push_back(Largura() * c.Largura / total);
    const double pad = t.Preenchimento, padH = t.PreenchimentoH;

    auto alturaLinha = [&](const QStringList &celulas, const TFonte &fonte) {
        double h = AlturaLinha(fonte);
        for (size_t i = 0; i < larguras.size() && i < size_t(celulas.size()); ++i)
            h = std::max(h, AlturaTexto(celulas.at(qsizetype(i)), fonte, larguras[i] - 2 * padH));
        return h + 2 * pad;
    };
    auto desenhaLinha = [&](TBloco &b, const QStringList &celulas, const TFonte &fonte, const QColor &fundo,
                            bool cabecalho) {
        b.Caixa(QRectF(0, 0, b.Largura, b.Altura), fundo, Qt::black, cabecalho ? 0.3 : 0.15);
        double x = 0;
        for (size_t i = 0; i < larguras.size(); ++i) {
            if (i > 0 && t.Grade)
                b.Linha(x, 0, x, b.Altura, 0.15);
            const QString texto = i < size_t(celulas.size()) ? celulas.at(qsizetype(i)) : QString();
            if (!texto.isEmpty())
                b.Texto(QRectF(x + padH, pad, larguras[i] - 2 * padH, b.Altura - 2 * pad), texto, fonte,
                        (cabecalho ? int(Qt::AlignHCenter) : t.Colunas[i].Alinhamento) | Qt::AlignVCenter);
            x += larguras[i];
        }
    };
    QStringList titulos;
    for (const TColuna &c : t.Colunas)
        titulos << c.Titulo;
    const double hCab = alturaLinha(titulos, t.FonteCabecalho);
    auto cabecalho = [&] {
        Bloco(hCab, [&](TBloco &b) { desenhaLinha(b, titulos, t.FonteCabecalho, t.FundoCabecalho, true); });
    };

    std::vector<QStringList> linhas = t.Linhas;
    while (int(linhas.size()) < t.LinhasMinimas)
        linhas.emplace_back();
    // the header goes with the first row
    const double primeira = linhas.empty() ? 0 : alturaLinha(linhas.front(), t.Fonte);
    Garante(hCab + primeira);
    cabecalho();
    int n = 0;
    for (const QStringList &l : linhas) {
        const double h = alturaLinha(l, t.Fonte);
        if (h > Livre()) {
            NovaPagina();
            cabecalho();
        }
        const QColor fundo = (t.FundoAlternado.isValid() && n % 2 == 1) ? t.FundoAlternado : QColor();
        Bloco(h, [&](TBloco &b) { desenhaLinha(b, l, t.Fonte, fundo, false); });
        ++n;
    }
}

void TComposicao::Finaliza()
{
    if (prvDocumento.Paginas.empty())
        NovaPagina();
    if (!prvRodape || prvAlturaRodape <= 0)
        return;
    for (TPagina &p : prvDocumento.Paginas) {
        TBloco b(p, prvMargem, prvDocumento.Tamanho.height() - prvMargem - prvAlturaRodape, Largura(),
                 prvAlturaRodape);
        prvRodape(b);
    }
}

// ---- rendering -------------------------------------------------------------------

namespace {

// The synthetic bold: the regular glyphs filled as text (they read and
// search as written) and their outline stroked in the text's colour, the
// width a 24th of the em, the emboldening FreeType gives a face without bold.
QPen ContornoNegrito(const QPainter &p, const QColor &cor)
{
    // the em in the painter's units: the font is sized for its device
    const double em = p.font().pointSizeF() * p.device()->logicalDpiY() / 72.0;
    return QPen(cor, em / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A line placed directly (DesenhaPagina), in synthetic bold.
void LinhaNegrito(QPainter &p, const QPointF &ponto, const QString &texto, const QColor &cor)
{
    p.drawText(ponto, texto);
    QPainterPath contorno;
    contorno.addText(ponto, p.font(), texto);
    p.strokePath(contorno, ContornoNegrito(p, cor));
}

// A text broken into lines in its box, in synthetic bold: broken and placed
// as QPainter::drawText(box, alignment | Qt::TextWordWrap) breaks and places
// it (one text layout of the painter's font; each line from a whole unit
// below the one before and aligned in the box; what falls out of the box
// clipped), each line filled as text and its glyphs' outline stroked.
void TextoNegrito(QPainter &p, const QRectF &r, int alinhamento, QString texto, const QColor &cor)
{
    texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(texto, p.font(), p.device());
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    opcao.setAlignment(alinhamento & Qt::AlignJustify ? Qt::AlignJustify : Qt::AlignLeft);
    layout.setTextOption(opcao);
    layout.setCacheEnabled(true);
    const double entrelinha = QFontMetricsF(p.font(), p.device()).leading();
    double altura = -entrelinha, largura = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(std::max(0.0, r.width()));
        altura = std::ceil(altura + entrelinha);
        l.setPosition(QPointF(0, altura));
        altura += l.ascent() + l.descent();
        largura = std::max(largura, l.naturalTextWidth());
        if (altura >= r.height())
            break;
    }
    layout.endLayout();
    double y = r.top();
    if (alinhamento & Qt::AlignBottom)
        y = r.bottom() - altura;
    else if (alinhamento & Qt::AlignVCenter)
        y = r.top() + (r.height() - altura) / 2;
    double x0 = r.left();
    if (alinhamento & Qt::AlignRight)
        x0 = r.right() - largura;
    else if (alinhamento & Qt::AlignHCenter)
        x0 = r.left() + (r.width() - largura) / 2;
    const bool recorta = !r.contains(QRectF(x0, y, largura, altura));
    if (recorta) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    QPainterPath contorno;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        double x = r.left();
        if (alinhamento & Qt::AlignRight)
            x = r.right() - l.horizontalAdvance();
        else if (alinhamento & Qt::AlignHCenter)
            x = r.left() + (r.width() - l.horizontalAdvance()) / 2;
        const QPointF origem(x, y);
        l.draw(&p, origem);
        for (const QGlyphRun &g : l.glyphRuns()) {
            const QRawFont fonte = g.rawFont();
            const QList<quint32> glifos = g.glyphIndexes();
            const QList<QPointF> posicoes = g.positions();
            for (qsizetype j = 0; j < glifos.size() && j < posicoes.size(); ++j) {
                QPainterPath glifo = fonte.pathForGlyph(glifos[j]);
                glifo.translate(origem + posicoes[j]);
                contorno.addPath(glifo);
            }
        }
    }
    p.strokePath(contorno, ContornoNegrito(p, cor));
    if (recorta)
        p.restore();
}

} // namespace

void DesenhaPagina(QPainter &p, const TDocumento &documento, int indice, double k)
{
    if (indice < 0 || indice >= documento.NumeroPaginas())
        return;
    const TPagina &pagina = documento.Paginas[size_t(indice)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // lines, boxes and images first, in their order; then the texts on top,
    // font by font (a change of font size makes the font engine set up its
    // glyphs again, which costs more than the drawing itself)
    std::vector<const TElemento *> textos;
    for (const TElemento &e : pagina.Elementos) {
        switch (e.Tipo) {
        case TTipoElemento::Texto:
            textos.push_back(&e);
            break;
        case TTipoElemento::Linha: {
            QPen caneta(e.Cor, e.Espessura * k);
            caneta.setCapStyle(Qt::FlatCap);
            if (e.Tracejada)
                caneta.setStyle(Qt::DashLine);
            p.setPen(caneta);
            p.drawLine(QPointF(e.Ret.left() * k, e.Ret.top() * k), QPointF(e.Ret.right() * k, e.Ret.bottom() * k));
            break;
        }
        case TTipoElemento::Caixa: {
            const QRectF r = Escala(e.Ret, k);
            if (e.Fundo.isValid())
                p.fillRect(r, e.Fundo);
            if (e.Cor.isValid()) {
                QPen caneta(e.Cor, e.Espessura * k);
                caneta.setJoinStyle(Qt::MiterJoin);
                p.setPen(caneta);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        case TTipoElemento::Imagem:
            if (e.Imagem.isNull())
                break;
            if (!e.Jpeg.isEmpty())
                if (auto *pdf = dynamic_cast<TDispositivoPDF *>(p.device()))
                    pdf->ImagemJPEG(e.Imagem, e.Jpeg);
            p.drawImage(Escala(e.Ret, k), e.Imagem);
            break;
        }
    }
    auto chave = [](const TFonte &f) { return std::make_tuple(f.Mono, f.Negrito, f.Italico, f.Tamanho); };
    std::stable_sort(textos.begin(), textos.end(),
                     [&](const TElemento *a, const TElemento *b) { return chave(a->Fonte) < chave(b->Fonte); });
    // Texts are laid out in the units of the measuring device whatever the
    // device drawn on: each font is set up at the pixel size it was measured
    // at and the painter scales the result down (or up) to the device. A
    // font engine rounds its size to whole pixels, which at screen resolution
    // makes a line a few per cent wider or narrower than measured; laid out
    // at the device's own size, a text that fits its box on paper would
    // wrap in the preview and lose its last line.
    const double escala = k / PX_MEDIDA_POR_MM;
    p.scale(escala, escala);
    const double dpiDispositivo = p.device()->logicalDpiY();
    // measured on the painter's own device: the font engine that draws is
    // the one that measures, so its glyph sizes are set up once
    const TFonte *ultima = nullptr;
    std::unique_ptr<QFontMetricsF> fm;
    for (const TElemento *t : textos) {
        const TElemento &e = *t;
        if (!ultima || chave(*ultima) != chave(e.Fonte)) {
            QFont fonte = FonteQt(e.Fonte);
            fonte.setPointSizeF(e.Fonte.Tamanho * DPI_MEDIDA / dpiDispositivo);
            p.setFont(fonte);
            fm = std::make_unique<QFontMetricsF>(p.font(), p.device());
            ultima = &e.Fonte;
        }
        p.setPen(e.Cor);
        const QString texto = ResolveTokens(e.Texto, indice + 1, documento.NumeroPaginas());
        const QRectF r = Escala(e.Ret, PX_MEDIDA_POR_MM);
        // a line that fits is placed directly; others go through line breaking
        const double largura =
            texto.contains(QLatin1Char('\n')) ? 1e12 : Largura(*fm, e.Fonte, int(dpiDispositivo), texto);
        const int a = e.Alinhamento;
        if (largura <= r.width() && !(a & Qt::AlignJustify)) {
            const double altura = fm->ascent() + fm->descent();
            double x = r.left();
            if (a & Qt::AlignRight)
                x = r.right() - largura;
            else if (a & Qt::AlignHCenter)
                x = r.left() + (r.width() - largura) / 2;
            double y = r.top() + fm->ascent();
            if (a & Qt::AlignBottom)
                y = r.bottom() - altura + fm->ascent();
            else if (a & Qt::AlignVCenter)
                y = r.top() + (r.height() - altura) / 2 + fm->ascent();
            if (NegritoSintetico(e.Fonte))
                LinhaNegrito(p, QPointF(x, y), texto, e.Cor);
            else
                p.drawText(QPointF(x, y), texto);
        } else if (NegritoSintetico(e.Fonte)) {
            TextoNegrito(p, r, a, texto, e.Cor);
        } else {
            p.drawText(r, a | Qt::TextWordWrap, texto);
        }
    }
    p.restore();
}

namespace {

// The pages `paginas` (from 0) of the document drawn on `dispositivo` at
// the PDF's resolution, `novaPagina` called between two.
void DesenhaPaginasPDF(QPaintDevice &dispositivo, const std::function<void()> &novaPagina,
                       const TDocumento &documento, const QList<int> &paginas, const QString &arquivo)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!"));
    const double k = DPI_PDF / MM_POR_POLEGADA;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            novaPagina();
        DesenhaPagina(p, documento, paginas[i], k);
    }
    p.end();
}

// The file through Qt's own PDF writer, for what the document writer cannot
// embed (TDispositivoPDF::Falhou).
QByteArray PDFQt(const TDocumento &documento, const QList<int> &paginas, const QString &arquivo)
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&b);
    pdf.setResolution(DPI_PDF);
    pdf.setPageSize(QPageSize(documento.Tamanho, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(documento.Titulo);
    pdf.setCreator(QStringLiteral("Kelvaran"));
    DesenhaPaginasPDF(pdf, [&] { pdf.newPage(); }, documento, paginas, arquivo);
    return dados;
}

// The file's bytes holding the pages `paginas` (from 0), every page when
// none are given.
QByteArray PDF(const TDocumento &documento, const QString &arquivo, QList<int> paginas = {})
{
    if (paginas.isEmpty())
        for (int i = 0; i < std::max(1, documento.NumeroPaginas()); ++i)
            paginas << i;
    TDispositivoPDF pdf(documento.Tamanho, DPI_PDF, documento.Titulo, QStringLiteral("Kelvaran"));
    {
        const TMedeEtapa texto(TEtapaDocumento::Texto);
        DesenhaPaginasPDF(pdf, [&] { pdf.NovaPagina(); }, documento, paginas, arquivo);
        if (pdf.Falhou())
            return PDFQt(documento, paginas, arquivo);
    }
    const TMedeEtapa montagem(TEtapaDocumento::Montagem);
    return pdf.Arquivo();
}

// The file's bytes put on disk whole (under a temporary name, synced, then
// renamed); raises EKelvaran with the cause (a full disk, a folder this user
// may not write) when they cannot be, and no part of them stays on disk.
void GravaArquivo(const QString &arquivo, const QByteArray &dados)
{
    const TMedeEtapa disco(TEtapaDocumento::Disco);
    GravaArquivoInteiroOuFalha(arquivo, dados);
}

} // namespace

void GravaPDF(const TDocumento &documento, const QString &arquivo)
{
    GravaArquivo(arquivo, PDF(documento, arquivo));
}

void GravaPDF(const TDocumento &documento, const QString &arquivo, const QList<int> &paginas, int copias)
{
    QList<int> indices;
    for (int c = 0; c < copias; ++c)
        for (int pagina : paginas)
            indices << pagina - 1;
    if (!indices.isEmpty())
        GravaArquivo(arquivo, PDF(documento, arquivo, indices));
}

namespace {

// A length as the page's style sheet writes it: "12.50mm".
void Mm(QByteArray &h, double v)
{
    char buf[64];
    const auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (erro == std::errc())
        h.append(buf, fim - buf);
    else
        h += QByteArray::number(v, 'f', 2);
    h += "mm";
}

void CorCss(QByteArray &h, const QColor &c)
{
    h += c.name(QColor::HexRgb).toLatin1();
}

// A font size as a style writes it (9, 8.5), the few a thread meets kept.
const QByteArray &Pontos(double tamanho)
{
    thread_local std::vector<std::pair<double, QByteArray>> conhecidos;
    for (const auto &[t, texto] : conhecidos)
        if (t == tamanho)
            return texto;
    conhecidos.emplace_back(tamanho, QStringLiteral("%1").arg(tamanho).toUtf8());
    return conhecidos.back().second;
}

} // namespace

QByteArray HTML(const TDocumento &documento)
{
    const TMedeEtapa texto(TEtapaDocumento::Texto);
    QByteArray h;
    h += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    h += documento.Titulo.toHtmlEscaped().toUtf8();
    h += "</title>\n<style>\n"
         "body{background:#808080;margin:0;padding:8mm 0;font-family:'DejaVu Sans',Verdana,sans-serif}\n"
         ".pg{position:relative;background:#fff;margin:0 auto 8mm auto;overflow:hidden;"
         "box-shadow:0 0 3mm rgba(0,0,0,.5)}\n"
         ".t,.c,.l,.i{position:absolute;box-sizing:border-box}\n"
         ".t{display:flex;white-space:pre-wrap;overflow-wrap:break-word;line-height:1.17}\n"
         ".t span{width:100%}\n"
         ".m{font-family:'DejaVu Sans Mono',monospace}\n"
         "@media print{body{background:none;padding:0}.pg{margin:0;box-shadow:none;page-break-after:always}}\n"
         "</style>\n</head>\n<body>\n";
    const int n = documento.NumeroPaginas();
    for (int i = 0; i < n; ++i) {
        h += "<div class=\"pg\" style=\"width:";
        Mm(h, documento.Tamanho.width());
        h += ";height:";
        Mm(h, documento.Tamanho.height());
        h += "\">\n";
        for (const TElemento &e : documento.Paginas[size_t(i)].Elementos) {
            const QRectF &r = e.Ret;
            switch (e.Tipo) {
            case TTipoElemento::Texto: {
                const int a = e.Alinhamento;
                h += e.Fonte.Mono ? "<div class=\"t m\" style=\"left:" : "<div class=\"t\" style=\"left:";
                Mm(h, r.x());
                h += ";top:";
                Mm(h, r.y());
                h += ";width:";
                Mm(h, r.width());
                h += ";min-height:";
                Mm(h, r.height());
                h += ";align-items:";
                h += (a & Qt::AlignBottom) ? "flex-end" : (a & Qt::AlignVCenter) ? "center" : "flex-start";
                h += ";text-align:";
                h += (a & Qt::AlignRight)     ? "right"
                     : (a & Qt::AlignHCenter) ? "center"
                     : (a & Qt::AlignJustify) ? "justify"
                                              : "left";
                h += ";font-size:";
                h += Pontos(e.Fonte.Tamanho);
                h += "pt";
                if (e.Fonte.Negrito)
                    h += ";font-weight:bold";
                if (e.Fonte.Italico)
                    h += ";font-style:italic";
                if (e.Cor != Qt::black) {
                    h += ";color:";
                    CorCss(h, e.Cor);
                }
                h += "\"><span>";
                h += ResolveTokens(e.Texto, i + 1, n).toHtmlEscaped().toUtf8();
                h += "</span></div>\n";
                break;
            }
            case TTipoElemento::Linha: {
                const char *estilo = e.Tracejada ? " dashed " : " solid ";
                h += "<div class=\"l\" style=\"left:";
                if (std::abs(r.top() - r.bottom()) < 0.01) {
                    Mm(h, std::min(r.left(), r.right()));
                    h += ";top:";
                    Mm(h, r.top() - e.Espessura / 2);
                    h += ";width:";
                    Mm(h, std::abs(r.width()));
                    h += ";border-top:";
                } else {
                    Mm(h, r.left() - e.Espessura / 2);
                    h += ";top:";
                    Mm(h, std::min(r.top(), r.bottom()));
                    h += ";height:";
                    Mm(h, std::abs(r.height()));
                    h += ";border-left:";
                }
                Mm(h, e.Espessura);
                h += estilo;
                CorCss(h, e.Cor);
                h += "\"></div>\n";
                break;
            }
            case TTipoElemento::Caixa: {
                h += "<div class=\"c\" style=\"left:";
                Mm(h, r.x() - e.Espessura / 2);
                h += ";top:";
                Mm(h, r.y() - e.Espessura / 2);
                h += ";width:";
                Mm(h, r.width() + e.Espessura);
                h += ";height:";
                Mm(h, r.height() + e.Espessura);
                if (e.Fundo.isValid()) {
                    h += ";background:";
                    CorCss(h, e.Fundo);
                }
                if (e.Cor.isValid()) {
                    h += ";border:";
                    Mm(h, e.Espessura);
                    h += " solid ";
                    CorCss(h, e.Cor);
                }
                h += "\"></div>\n";
                break;
            }
            case TTipoElemento::Imagem: {
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                e.Imagem.save(&b, "PNG");
                h += "<img class=\"i\" alt=\"\" style=\"left:";
                Mm(h, r.x());
                h += ";top:";
                Mm(h, r.y());
                h += ";width:";
                Mm(h, r.width());
                h += ";height:";
                Mm(h, r.height());
                h += "\" src=\"data:image/png;base64,";
                h += png.toBase64();
                h += "\">\n";
                break;
            }
            }
        }
        h += "</div>\n";
    }
    h += "</body>\n</html>\n";
    return h;
}

void GravaHTML(const TDocumento &documento, const QString &arquivo)
{
    GravaArquivo(arquivo, HTML(documento));
}

// ---- files written on other threads ------------------------------------------------

struct TGravacaoParalela::TTarefa
{
    QString Arquivo;
    std::promise<QString> Promessa;
    std::future<QString> Falha;
    // (set before the promise: read once the future is ready)
    bool Abandonada = false;
    // Whether the program is ending before the file's turn: then it is given
    // up.
    bool Abandona()
    {
        if (!EncerramentoPedido())
            return false;
        Abandonada = true;
        Promessa.set_value(QString());
        return true;
    }
};

// The batch being filled: the files prepared, waiting for its sync, and how
// many files given are still on their way to it (rendered or prepared).
struct TGravacaoParalela::TLote
{
    std::mutex Trava;
    std::vector<TArquivoPreparado> Arquivos;
    std::vector<std::shared_ptr<TTarefa>> Tarefas;
    int EmCaminho = 0;

    // A file given leaves the way: prepared into the batch (`arquivo`), or
    // done with otherwise (a failure, given up). The batch full, or with no
    // file left on the way, is synced and its files' results set.
    void Chega(std::optional<TArquivoPreparado> arquivo, const std::shared_ptr<TTarefa> &tarefa)
    {
        std::vector<TArquivoPreparado> arquivos;
        std::vector<std::shared_ptr<TTarefa>> tarefas;
        {
            const std::lock_guard<std::mutex> trava(Trava);
            --EmCaminho;
            if (arquivo) {
                Arquivos.push_back(std::move(*arquivo));
                Tarefas.push_back(tarefa);
            }
            if (Arquivos.empty() || (EmCaminho > 0 && Arquivos.size() < size_t(TAMANHO_LOTE)))
                return;
            arquivos.swap(Arquivos);
            tarefas.swap(Tarefas);
        }
        QStringList falhas;
        {
            const TMedeEtapa disco(TEtapaDocumento::Disco);
            falhas = ConcluiArquivos(arquivos);
        }
        for (size_t i = 0; i < tarefas.size(); ++i)
            tarefas[i]->Promessa.set_value(
                falhas[qsizetype(i)].isEmpty() ? QString() : MensagemFalhaGravacao(tarefas[i]->Arquivo, falhas[qsizetype(i)]));
    }
};

TGravacaoParalela::TGravacaoParalela(int simultaneos)
    : prvLote(std::make_shared<TLote>()), prvFila(std::make_unique<QThreadPool>()),
      prvDisco(std::make_unique<QThreadPool>())
{
    prvFila->setMaxThreadCount(simultaneos > 0 ? simultaneos : std::max(1, QThread::idealThreadCount()));
    // a file mostly waits for the disk to take it in (its folder's entry,
    // its blocks), and files written at once overlap those waits
    prvDisco->setMaxThreadCount(std::max(16, prvFila->maxThreadCount()));
}

TGravacaoParalela::~TGravacaoParalela()
{
    // the files rendered go to the disk's threads: those finish last
    prvFila->waitForDone();
    prvDisco->waitForDone();
}

void TGravacaoParalela::Grava(std::shared_ptr<const TDocumento> documento, const QString &arquivo, TFormato formato)
{
    // what waits to be written stays bounded (a few megabytes of laid-out
    // pages): a run that lays documents out faster than they are written
    // holds no more, and otherwise goes on with its next employees
    const qsizetype limite = std::max<qsizetype>(64 * qsizetype(prvFila->maxThreadCount()), 2 * TAMANHO_LOTE);
    std::vector<TTarefa *> pendentes;
    for (const std::shared_ptr<TTarefa> &t : prvTarefas)
        if (t->Falha.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            pendentes.push_back(t.get());
    for (qsizetype i = 0; qsizetype(pendentes.size()) - i >= limite; ++i)
        pendentes[size_t(i)]->Falha.wait();
    auto tarefa = std::make_shared<TTarefa>();
    tarefa->Arquivo = arquivo;
    tarefa->Falha = tarefa->Promessa.get_future();
    prvTarefas << tarefa;
    ++prvPedidos;
    {
        const std::lock_guard<std::mutex> trava(prvLote->Trava);
        ++prvLote->EmCaminho;
    }
    QThreadPool *disco = prvDisco.get();
    std::shared_ptr<TLote> lote = prvLote;
    const QString falhou = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!");
    prvFila->start([tarefa, documento, formato, disco, lote, falhou] {
        // (a result set here leaves the batch's way first: the batch it
        // would have joined may be waiting for it)
        const auto fim = [&](const QString &falha) {
            tarefa->Promessa.set_value(falha);
            lote->Chega(std::nullopt, tarefa);
        };
        if (tarefa->Abandona()) {
            lote->Chega(std::nullopt, tarefa);
            return;
        }
        QByteArray dados;
        try {
            dados = formato == TFormato::PDF ? PDF(*documento, tarefa->Arquivo) : HTML(*documento);
        } catch (const EKelvaran &e) {
            fim(e.Mensagem());
            return;
        } catch (...) {
            fim(falhou);
            return;
        }
        disco->start([tarefa, dados, lote, falhou] {
            if (tarefa->Abandona()) {
                lote->Chega(std::nullopt, tarefa);
                return;
            }
            std::optional<TArquivoPreparado> arquivo;
            try {
                const TMedeEtapa disco(TEtapaDocumento::Disco);
                arquivo.emplace(TArquivoPreparado::Prepara(tarefa->Arquivo, dados));
            } catch (...) {
                tarefa->Promessa.set_value(falhou);
                lote->Chega(std::nullopt, tarefa);
                return;
            }
            if (!arquivo->Falha().isEmpty()) {
                tarefa->Promessa.set_value(MensagemFalhaGravacao(tarefa->Arquivo, arquivo->Falha()));
                lote->Chega(std::nullopt, tarefa);
                return;
            }
            lote->Chega(std::move(arquivo), tarefa);
        });
    });
}

QList<TGravacaoParalela::TResultado> TGravacaoParalela::Concluidos(bool espera)
{
    QList<TResultado> r;
    qsizetype n = 0;
    for (; n < prvTarefas.size(); ++n) {
        TTarefa &t = *prvTarefas[n];
        if (!espera && t.Falha.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        const QString falha = t.Falha.get();
        r << TResultado{t.Arquivo, falha, t.Abandonada};
    }
    prvTarefas.remove(0, n);
    return r;
}

QImage ImagemPagina(const TDocumento &documento, int indice, double dpi)
{
    const double k = dpi / MM_POR_POLEGADA;
    QImage img(qMax(1, int(std::lround(documento.Tamanho.width() * k))),
               qMax(1, int(std::lround(documento.Tamanho.height() * k))), QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    DesenhaPagina(p, documento, indice, k);
    return img;
}

void Imprime(const TDocumento &documento, QPrinter &impressora, const QList<int> &paginas, int copias)
{
    if (paginas.isEmpty() || copias < 1)
        return;
    impressora.setFullPage(true);
    impressora.setPageSize(QPageSize(documento.Tamanho, QPageSize::Millimeter));
    impressora.setDocName(documento.Titulo);
    QPainter p;
    if (!p.begin(&impressora))
        throw EKelvaran(QStringLiteral("Não foi possível iniciar a impressão em ") + impressora.printerName() +
                        QStringLiteral("!"));
    const double k = impressora.resolution() / MM_POR_POLEGADA;
    bool primeira = true;
    for (int c = 0; c < copias; ++c)
        for (int pagina : paginas) {
            if (!primeira)
                impressora.newPage();
            primeira = false;
            DesenhaPagina(p, documento, pagina - 1, k);
        }
    p.end();
}

// ---- what the documents cost ------------------------------------------------------

namespace {

std::atomic<qint64> processador[4], relogio[4], vezes[4];

} // namespace

double SegundosProcessador()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double SegundosRelogio()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SomaEtapa(TEtapaDocumento etapa, double segundosProcessador, double segundosRelogio)
{
    processador[int(etapa)] += qint64(segundosProcessador * 1e9);
    relogio[int(etapa)] += qint64(segundosRelogio * 1e9);
    ++vezes[int(etapa)];
}

TTemposDocumentos TemposDocumentos()
{
    TTemposDocumentos r;
    for (int i = 0; i < 4; ++i) {
        r.Processador[i] = double(processador[i].load()) / 1e9;
        r.Relogio[i] = double(relogio[i].load()) / 1e9;
        r.Vezes[i] = vezes[i].load();
    }
    return r;
}

TMedeEtapa::TMedeEtapa(TEtapaDocumento etapa)
    : prvEtapa(etapa), prvProcessador(SegundosProcessador()), prvRelogio(SegundosRelogio())
{
}

TMedeEtapa::~TMedeEtapa()
{
    SomaEtapa(prvEtapa, SegundosProcessador() - prvProcessador, SegundosRelogio() - prvRelogio);
}

QList<int> PaginasImpressao(int total, int primeira, int ultima, const QString &selecao)
{
    QList<int> r;
    auto adiciona = [&](int de, int ate) {
        for (int i = std::max(1, de); i <= std::min(ate, total); ++i)
            r << i;
    };
    if (selecao.trimmed().isEmpty()) {
        adiciona(primeira, ultima);
        return r;
    }
    for (const QString &parte : selecao.split(QLatin1Char(','))) {
        const QString p = parte.trimmed();
        bool ok1 = true, ok2 = true;
        int de = 0, ate = 0;
        if (p.contains(QLatin1Char('-'))) {
            de = p.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok1);
            ate = p.section(QLatin1Char('-'), 1).trimmed().toInt(&ok2);
        } else {
            de = ate = p.toInt(&ok1);
        }
        if (!ok1 || !ok2)
            throw EKelvaran(QStringLiteral("'") + selecao + QStringLiteral("' não é uma seleção de páginas válida"));
        adiciona(de, ate);
    }
    return r;
}

} // namespace kvrel
