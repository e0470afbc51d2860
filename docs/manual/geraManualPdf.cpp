// Writes the manual's PDF ("Kelvaran.pdf") from its HTML pages, at build time.
// The index ("index.html") gives the order: each <h2> is a chapter, each link
// of the index a page of that chapter, in the order they appear. The PDF
// holds a title, the index with the page number of every chapter and page,
// then every page on a page of its own (its navigation line left out, its
// pictures fitted to the width of the text). Drawn by Qt's own text document
// on its PDF writer, A4, with the page number at the foot of each page.
// Usage: kv_gera_manual <folder of the pages> <PDF file>
// A page the index names that does not exist, or a PDF that cannot be
// written, stops the build with a message naming it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <cstdio>
#include <stdexcept>

namespace {

struct TErro : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void erro(const QString &texto)
{
    throw TErro(texto.toStdString());
}

QString leTexto(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        erro(QStringLiteral("não foi possível ler %1").arg(arquivo));
    return QString::fromUtf8(f.readAll());
}

// The text of an HTML fragment without its tags and entities.
QString semMarcas(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().simplified();
}

struct TPagina
{
    QString Arquivo, Titulo;
};

struct TCapitulo
{
    QString Titulo;
    QList<TPagina> Paginas;
};

// The chapters and their pages, as the index lists them.
QList<TCapitulo> leSumario(const QString &indice)
{
    QList<TCapitulo> capitulos;
    static const QRegularExpression marca(
        QStringLiteral(R"re(<h2[^>]*>(.*?)</h2>|<a\s+href="([^"#:]+\.html)"[^>]*>(.*?)</a>)re"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    QStringList vistos;
    for (auto it = marca.globalMatch(indice); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            capitulos.append({semMarcas(m.captured(1)), {}});
        } else if (!capitulos.isEmpty() && !vistos.contains(m.captured(2))) {
            vistos << m.captured(2);
            capitulos.last().Paginas.append({m.captured(2), semMarcas(m.captured(3))});
        }
    }
    return capitulos;
}

// The body of a page, without its navigation line and with its pictures at
// most `largura` wide.
QString corpo(const QString &pasta, const QString &arquivo, double largura)
{
    const QString html = leTexto(pasta + arquivo);
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = body.match(html);
    if (!m.hasMatch())
        erro(QStringLiteral("%1 não tem <body>").arg(arquivo));
    QString c = m.captured(1);
    static const QRegularExpression nav(QStringLiteral(R"re(<p class="nav">.*?</p>)re"),
                                        QRegularExpression::DotMatchesEverythingOption);
    c.remove(nav);
    static const QRegularExpression img(QStringLiteral(R"re(<img\s+src="([^"]+)"([^>]*)>)re"));
    QString saida;
    qsizetype ultimo = 0;
    for (auto it = img.globalMatch(c); it.hasNext();) {
        const auto i = it.next();
        const QImage imagem(pasta + i.captured(1));
        if (imagem.isNull())
            erro(QStringLiteral("%1: a figura %2 não abre").arg(arquivo, i.captured(1)));
        const double w = qMin<double>(largura, imagem.width());
        QString resto = i.captured(2);
        resto.remove(QRegularExpression(QStringLiteral(R"re(\s(width|height)="[^"]*")re")));
        saida += c.mid(ultimo, i.capturedStart() - ultimo);
        // a picture is a paragraph of its own, so it moves to the next page whole
        saida += QStringLiteral(R"re(<p><img src="%1" width="%2" height="%3"%4></p>)re")
                     .arg(i.captured(1))
                     .arg(qRound(w))
                     .arg(qRound(w * imagem.height() / imagem.width()))
                     .arg(resto);
        ultimo = i.capturedEnd();
    }
    saida += c.mid(ultimo);
    // the page begins on a page of its own, its title named for the index
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto t = h1.match(saida);
    if (!t.hasMatch())
        erro(QStringLiteral("%1 não tem título (<h1>)").arg(arquivo));
    saida.replace(t.capturedStart(), t.capturedLength(),
                  QStringLiteral("<h1 style=\"page-break-before: always\"><a name=\"%1\">%2</a></h1>")
                      .arg(arquivo, t.captured(1)));
    return saida;
}

const char *ESTILO = R"(
body { font-family: 'DejaVu Sans'; font-size: 9pt; color: #1a1a1a; }
h1 { font-size: 16pt; color: #1f4e79; margin-top: 0; }
h2 { font-size: 12pt; color: #1f4e79; margin-top: 14px; }
h3 { font-size: 10pt; color: #1f4e79; margin-top: 10px; }
table { border-collapse: collapse; border-style: solid; border-width: 1px; border-color: #c8d3df; }
th { background-color: #dce6f1; text-align: left; }
td, th { padding: 3px; border-style: solid; border-width: 1px; border-color: #c8d3df; }
p.menu { color: #555555; }
div.exemplo { background-color: #f3f7ec; }
div.nota { background-color: #fff6dd; }
p.capa { font-size: 26pt; color: #1f4e79; }
p.subcapa { font-size: 12pt; color: #555555; }
p.capitulo { font-size: 20pt; color: #1f4e79; }
)";

// The title, the index (with the given page numbers, or blanks) and every
// chapter with its pages.
QString montaDocumento(const QString &pasta, const QString &titulo, const QList<TCapitulo> &capitulos,
                       const QHash<QString, int> &paginas, double largura)
{
    auto numero = [&](const QString &chave) {
        return paginas.contains(chave) ? QString::number(paginas.value(chave)) : QStringLiteral("000");
    };
    QString h = QStringLiteral("<html><body>");
    h += QStringLiteral("<p class=\"capa\"><br><br><br>%1</p>").arg(titulo.toHtmlEscaped());
    h += QStringLiteral("<p class=\"subcapa\">Manual do usuário</p>");
    h += QStringLiteral("<h1 style=\"page-break-before: always\">Sumário</h1><table width=\"100%\">");
    for (const TCapitulo &c : capitulos) {
        h += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td><td align=\"right\"><b>%2</b></td></tr>")
                 .arg(c.Titulo.toHtmlEscaped(), numero("capitulo:" + c.Titulo));
        for (const TPagina &p : c.Paginas)
            h += QStringLiteral("<tr><td width=\"20\"></td><td>%1</td><td align=\"right\">%2</td></tr>")
                     .arg(p.Titulo.toHtmlEscaped(), numero(p.Arquivo));
    }
    h += QStringLiteral("</table>");
    for (const TCapitulo &c : capitulos) {
        h += QStringLiteral("<p class=\"capitulo\" style=\"page-break-before: always\"><br><br>"
                            "<a name=\"capitulo:%1\">%2</a></p>")
                 .arg(c.Titulo.toHtmlEscaped(), c.Titulo.toHtmlEscaped());
        for (const TPagina &p : c.Paginas)
            h += corpo(pasta, p.Arquivo, largura);
    }
    h += QStringLiteral("</body></html>");
    return h;
}

// The page on which each named anchor of the laid-out document falls.
QHash<QString, int> paginasDasMarcas(QTextDocument &doc)
{
    QHash<QString, int> r;
    const double altura = doc.pageSize().height();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            for (const QString &nome : f.anchorNames()) {
                if (r.contains(nome))
                    continue;
                const double topo = doc.documentLayout()->blockBoundingRect(b).top();
                r.insert(nome, int(topo / altura) + 1);
            }
        }
    return r;
}

void gera(const QString &pastaEntrada, const QString &arquivoPdf)
{
    const QString pasta = QDir(pastaEntrada).absolutePath() + QLatin1Char('/');
    const QString indice = leTexto(pasta + QStringLiteral("index.html"));
    static const QRegularExpression tituloRe(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QString titulo = semMarcas(tituloRe.match(indice).captured(1));
    const QList<TCapitulo> capitulos = leSumario(indice);
    if (capitulos.isEmpty())
        erro(QStringLiteral("o índice não tem capítulos"));
    for (const TCapitulo &c : capitulos)
        for (const TPagina &p : c.Paginas)
            if (!QFileInfo(pasta + p.Arquivo).isFile())
                erro(QStringLiteral("o índice cita %1, que não existe").arg(p.Arquivo));

    QSaveFile saida(arquivoPdf);
    if (!saida.open(QIODevice::WriteOnly))
        erro(QStringLiteral("não foi possível gravar %1").arg(arquivoPdf));
    QPdfWriter pdf(&saida);
    pdf.setTitle(titulo);
    pdf.setCreator(titulo);
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 18),
                                  QPageLayout::Millimeter));
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const double rodape = 24;
    const QSizeF tamanho(area.width(), area.height() - rodape);

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setBaseUrl(QUrl::fromLocalFile(pasta));
    doc.setDefaultStyleSheet(QString::fromUtf8(ESTILO));
    doc.setDocumentMargin(0);
    doc.setPageSize(tamanho);
    // twice: the index takes the page numbers of the first layout, and the
    // same number of lines, so nothing moves
    doc.setHtml(montaDocumento(pasta, titulo, capitulos, {}, tamanho.width()));
    const QHash<QString, int> paginas = paginasDasMarcas(doc);
    doc.setHtml(montaDocumento(pasta, titulo, capitulos, paginas, tamanho.width()));

    QPainter p;
    if (!p.begin(&pdf))
        erro(QStringLiteral("não foi possível gravar %1").arg(arquivoPdf));
    const int total = doc.pageCount();
    for (int i = 0; i < total; ++i) {
        if (i > 0)
            pdf.newPage();
        p.save();
        p.translate(0, -i * tamanho.height());
        doc.drawContents(&p, QRectF(0, i * tamanho.height(), tamanho.width(), tamanho.height()));
        p.restore();
        if (i > 0) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSizeF(8);
            p.setFont(f);
            p.setPen(QColor(0x55, 0x55, 0x55));
            p.drawText(QRectF(0, tamanho.height(), tamanho.width(), rodape), Qt::AlignRight | Qt::AlignBottom,
                       QString::number(i + 1));
        }
    }
    if (!p.end() || !saida.commit())
        erro(QStringLiteral("não foi possível gravar %1").arg(arquivoPdf));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 3) {
        std::fprintf(stderr, "uso: kv_gera_manual <pasta das páginas> <arquivo PDF>\n");
        return 2;
    }
    try {
        gera(a[1], a[2]);
    } catch (const TErro &e) {
        std::fprintf(stderr, "kv_gera_manual: %s\n", e.what());
        return 1;
    }
    return 0;
}
