#include "reports/kvDocumento.h"

#include "foundation/kvExcecao.h"
#include "reports/kvPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <future>
#include <cmath>
#include <memory>
#include <tuple>

namespace kvrel {

namespace {

constexpr double MM_POR_POLEGADA = 25.4;
// Resolution of the measuring device and of the PDF files.
constexpr int DPI_MEDIDA = 720;
constexpr int DPI_PDF = 1200;

QFont FonteQt(const TFonte &f)
{
    QFont q(f.Mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    q.setStyleHint(f.Mono ? QFont::TypeWriter : QFont::SansSerif);
    q.setPointSizeF(f.Tamanho);
    q.setBold(f.Negrito);
    q.setItalic(f.Italico);
    // the same glyph widths on every device: what is measured is what is drawn
    q.setHintingPreference(QFont::PreferNoHinting);
    // no ligatures: the text of a PDF reads and searches as written ("fi", not one glyph)
    q.setStyleStrategy(QFont::PreferNoShaping);
    return q;
}

QString ChaveFonte(const TFonte &f)
{
    return QStringLiteral("%1|%2|%3|%4").arg(f.Tamanho).arg(f.Negrito).arg(f.Italico).arg(f.Mono);
}

// Font metrics on a fixed-resolution device, one per font.
const QFontMetricsF &Metricas(const TFonte &f)
{
    thread_local QImage dispositivo = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dpm = int(std::lround(DPI_MEDIDA / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    thread_local QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString chave = ChaveFonte(f);
    auto it = cache.find(chave);
    if (it == cache.end())
        it = cache.insert(chave, std::make_shared<QFontMetricsF>(FonteQt(f), &dispositivo));
    return *it.value();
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
        (!texto.contains(QLatin1Char('\n')) && fm.horizontalAdvance(texto) <= largura * PX_MEDIDA_POR_MM))
        return fm.lineSpacing() / PX_MEDIDA_POR_MM;
    const QRectF r = fm.boundingRect(QRectF(0, 0, largura * PX_MEDIDA_POR_MM, 1e7),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    return r.height() / PX_MEDIDA_POR_MM;
}

double LarguraTexto(const QString &texto, const TFonte &fonte)
{
    return Metricas(fonte).horizontalAdvance(texto) / PX_MEDIDA_POR_MM;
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

void TBloco::Imagem(const QRectF &r, const QImage &imagem)
{
    TElemento e;
    e.Tipo = TTipoElemento::Imagem;
    e.Ret = r.translated(X, Y);
    e.Imagem = imagem;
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
            if (!e.Imagem.isNull())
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
        const double largura = texto.contains(QLatin1Char('\n')) ? 1e12 : fm->horizontalAdvance(texto);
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
            p.drawText(QPointF(x, y), texto);
        } else {
            p.drawText(r, a | Qt::TextWordWrap, texto);
        }
    }
    p.restore();
}

namespace {

// Every page of the document drawn on `dispositivo` at the PDF's
// resolution, `novaPagina` called between two.
void DesenhaPaginasPDF(QPaintDevice &dispositivo, const std::function<void()> &novaPagina,
                       const TDocumento &documento, const QString &arquivo)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!"));
    const double k = DPI_PDF / MM_POR_POLEGADA;
    for (int i = 0; i < std::max(1, documento.NumeroPaginas()); ++i) {
        if (i > 0)
            novaPagina();
        DesenhaPagina(p, documento, i, k);
    }
    p.end();
}

// The file through Qt's own PDF writer, for what the document writer cannot
// embed (TDispositivoPDF::Falhou).
QByteArray PDFQt(const TDocumento &documento, const QString &arquivo)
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
    DesenhaPaginasPDF(pdf, [&] { pdf.newPage(); }, documento, arquivo);
    return dados;
}

QByteArray PDF(const TDocumento &documento, const QString &arquivo)
{
    TDispositivoPDF pdf(documento.Tamanho, DPI_PDF, documento.Titulo, QStringLiteral("Kelvaran"));
    DesenhaPaginasPDF(pdf, [&] { pdf.NovaPagina(); }, documento, arquivo);
    return pdf.Falhou() ? PDFQt(documento, arquivo) : pdf.Arquivo();
}

} // namespace

void GravaPDF(const TDocumento &documento, const QString &arquivo)
{
    const QByteArray dados = PDF(documento, arquivo);
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!"));
}

namespace {

QString Mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString CorCss(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

QByteArray HTML(const TDocumento &documento)
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    h += documento.Titulo.toHtmlEscaped();
    h += QStringLiteral(
        "</title>\n<style>\n"
        "body{background:#808080;margin:0;padding:8mm 0;font-family:'DejaVu Sans',Verdana,sans-serif}\n"
        ".pg{position:relative;background:#fff;margin:0 auto 8mm auto;overflow:hidden;"
        "box-shadow:0 0 3mm rgba(0,0,0,.5)}\n"
        ".t,.c,.l,.i{position:absolute;box-sizing:border-box}\n"
        ".t{display:flex;white-space:pre-wrap;overflow-wrap:break-word;line-height:1.17}\n"
        ".t span{width:100%}\n"
        ".m{font-family:'DejaVu Sans Mono',monospace}\n"
        "@media print{body{background:none;padding:0}.pg{margin:0;box-shadow:none;page-break-after:always}}\n"
        "</style>\n</head>\n<body>\n");
    const int n = documento.NumeroPaginas();
    for (int i = 0; i < n; ++i) {
        h += QStringLiteral("<div class=\"pg\" style=\"width:%1;height:%2\">\n")
                 .arg(Mm(documento.Tamanho.width()), Mm(documento.Tamanho.height()));
        for (const TElemento &e : documento.Paginas[size_t(i)].Elementos) {
            const QRectF &r = e.Ret;
            switch (e.Tipo) {
            case TTipoElemento::Texto: {
                const int a = e.Alinhamento;
                const QString vertical = (a & Qt::AlignBottom)    ? QStringLiteral("flex-end")
                                         : (a & Qt::AlignVCenter) ? QStringLiteral("center")
                                                                  : QStringLiteral("flex-start");
                const QString horizontal = (a & Qt::AlignRight)     ? QStringLiteral("right")
                                           : (a & Qt::AlignHCenter) ? QStringLiteral("center")
                                           : (a & Qt::AlignJustify) ? QStringLiteral("justify")
                                                                    : QStringLiteral("left");
                QString estilo = QStringLiteral("left:%1;top:%2;width:%3;min-height:%4;align-items:%5;"
                                                "text-align:%6;font-size:%7pt")
                                     .arg(Mm(r.x()), Mm(r.y()), Mm(r.width()), Mm(r.height()), vertical, horizontal)
                                     .arg(e.Fonte.Tamanho);
                if (e.Fonte.Negrito)
                    estilo += QStringLiteral(";font-weight:bold");
                if (e.Fonte.Italico)
                    estilo += QStringLiteral(";font-style:italic");
                if (e.Cor != Qt::black)
                    estilo += QStringLiteral(";color:") + CorCss(e.Cor);
                h += QStringLiteral("<div class=\"t%1\" style=\"%2\"><span>%3</span></div>\n")
                         .arg(e.Fonte.Mono ? QStringLiteral(" m") : QString(), estilo,
                              ResolveTokens(e.Texto, i + 1, n).toHtmlEscaped());
                break;
            }
            case TTipoElemento::Linha: {
                const QString estilo = e.Tracejada ? QStringLiteral("dashed") : QStringLiteral("solid");
                if (std::abs(r.top() - r.bottom()) < 0.01)
                    h += QStringLiteral("<div class=\"l\" style=\"left:%1;top:%2;width:%3;border-top:%4 %5 %6\">"
                                        "</div>\n")
                             .arg(Mm(std::min(r.left(), r.right())), Mm(r.top() - e.Espessura / 2),
                                  Mm(std::abs(r.width())), Mm(e.Espessura), estilo, CorCss(e.Cor));
                else
                    h += QStringLiteral("<div class=\"l\" style=\"left:%1;top:%2;height:%3;border-left:%4 %5 %6\">"
                                        "</div>\n")
                             .arg(Mm(r.left() - e.Espessura / 2), Mm(std::min(r.top(), r.bottom())),
                                  Mm(std::abs(r.height())), Mm(e.Espessura), estilo, CorCss(e.Cor));
                break;
            }
            case TTipoElemento::Caixa: {
                QString estilo = QStringLiteral("left:%1;top:%2;width:%3;height:%4")
                                     .arg(Mm(r.x() - e.Espessura / 2), Mm(r.y() - e.Espessura / 2),
                                          Mm(r.width() + e.Espessura), Mm(r.height() + e.Espessura));
                if (e.Fundo.isValid())
                    estilo += QStringLiteral(";background:") + CorCss(e.Fundo);
                if (e.Cor.isValid())
                    estilo += QStringLiteral(";border:%1 solid %2").arg(Mm(e.Espessura), CorCss(e.Cor));
                h += QStringLiteral("<div class=\"c\" style=\"%1\"></div>\n").arg(estilo);
                break;
            }
            case TTipoElemento::Imagem: {
                QByteArray png;
                QBuffer b(&png);
                b.open(QIODevice::WriteOnly);
                e.Imagem.save(&b, "PNG");
                h += QStringLiteral("<img class=\"i\" alt=\"\" style=\"left:%1;top:%2;width:%3;height:%4\" "
                                    "src=\"data:image/png;base64,%5\">\n")
                         .arg(Mm(r.x()), Mm(r.y()), Mm(r.width()), Mm(r.height()),
                              QString::fromLatin1(png.toBase64()));
                break;
            }
            }
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body>\n</html>\n");
    return h.toUtf8();
}

void GravaHTML(const TDocumento &documento, const QString &arquivo)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(HTML(documento)) < 0 || !f.commit())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!"));
}

// ---- files written on other threads ------------------------------------------------

struct TGravacaoParalela::TTarefa
{
    QString Arquivo;
    std::future<QString> Falha;
};

TGravacaoParalela::TGravacaoParalela(int simultaneos) : prvFila(std::make_unique<QThreadPool>())
{
    prvFila->setMaxThreadCount(simultaneos > 0 ? simultaneos : std::max(1, QThread::idealThreadCount()));
}

TGravacaoParalela::~TGravacaoParalela()
{
    prvFila->waitForDone();
}

void TGravacaoParalela::Grava(std::shared_ptr<const TDocumento> documento, const QString &arquivo, TFormato formato)
{
    // what waits to be written stays bounded (a few megabytes of laid-out
    // pages): a run that lays documents out faster than they are written
    // holds no more, and otherwise goes on with its next employees
    const qsizetype limite = 64 * qsizetype(prvFila->maxThreadCount());
    std::vector<TTarefa *> pendentes;
    for (const std::shared_ptr<TTarefa> &t : prvTarefas)
        if (t->Falha.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            pendentes.push_back(t.get());
    for (qsizetype i = 0; qsizetype(pendentes.size()) - i >= limite; ++i)
        pendentes[size_t(i)]->Falha.wait();
    auto tarefa = std::make_shared<TTarefa>();
    tarefa->Arquivo = arquivo;
    auto grava = std::make_shared<std::packaged_task<QString()>>([documento, arquivo, formato]() -> QString {
        try {
            if (formato == TFormato::PDF)
                GravaPDF(*documento, arquivo);
            else
                GravaHTML(*documento, arquivo);
            return QString();
        } catch (const EKelvaran &e) {
            return e.Mensagem();
        } catch (...) {
            return QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral("!");
        }
    });
    tarefa->Falha = grava->get_future();
    prvTarefas << tarefa;
    prvFila->start([grava] { (*grava)(); });
}

QList<TGravacaoParalela::TResultado> TGravacaoParalela::Concluidos(bool espera)
{
    QList<TResultado> r;
    qsizetype n = 0;
    for (; n < prvTarefas.size(); ++n) {
        TTarefa &t = *prvTarefas[n];
        if (!espera && t.Falha.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        r << TResultado{t.Arquivo, t.Falha.get()};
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
