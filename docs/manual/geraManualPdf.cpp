// Writes the manual's PDF ("Kelvaran.pdf") from its HTML pages, at build time.
// The index ("index.html") gives the order: each <h2> is a chapter, each link
// of the index a page of that chapter, in the order they appear. The PDF
// holds a title, the index with the page number of every chapter and page,
// then every chapter and its pages one after the other: a chapter or a page
// starts a new sheet only when little room is left on the last one. Each
// page without its navigation line, its pictures fitted to the width of the
// text, its examples and notes in a framed box, the numbers of its tables to
// the right. Drawn by Qt's own text document on its PDF writer, A4, with the
// page number at the foot of each sheet.
// Qt's writer turns every link into a link to a web address; the links to
// pages of the manual, the index's entries among them, are turned afterwards
// into links to the PDF's own sheets, and the chapters and pages become the
// PDF's bookmarks, in an update appended to the file (see ligaPaginas).
// Usage: kv_gera_manual <folder of the pages> <PDF file>
// A page the index names that does not exist, a link to a page of the
// manual that the PDF does not hold, or a PDF that cannot be written, stops
// the build with a message naming it.
#include <QBuffer>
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
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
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
// A page that `primeira` marks begins a new sheet.
QString corpo(const QString &pasta, const QString &arquivo, double largura, bool primeira)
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
    // an example or a note is a framed box: the text document draws no frame
    // around a block, so it becomes a table of one cell with a coloured bar
    // on its left, as the page has it
    static const QRegularExpression caixa(QStringLiteral(R"re(<div class="(exemplo|nota)"[^>]*>(.*?)</div>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    saida.replace(caixa, QStringLiteral("<table class=\"\\1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"6\">"
                                        "<tr><td class=\"barra-\\1\" width=\"4\"></td><td class=\"\\1\">\\2</td></tr>"
                                        "</table>"));
    // numbers to the right of their cells: those the page marks, and every
    // cell that holds only an amount, a rate or a count
    saida.replace(QStringLiteral("<td class=\"num\">"), QStringLiteral("<td class=\"num\" align=\"right\">"));
    saida.replace(QStringLiteral("<th class=\"num\">"), QStringLiteral("<th class=\"num\" align=\"right\">"));
    static const QRegularExpression celula(QStringLiteral(R"re(<td>((?:R\$\s*)?[-−]?[\d.,]+\s*%?)</td>)re"));
    saida.replace(celula, QStringLiteral("<td align=\"right\">\\1</td>"));
    // the page's title named for the index and the links
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto t = h1.match(saida);
    if (!t.hasMatch())
        erro(QStringLiteral("%1 não tem título (<h1>)").arg(arquivo));
    saida.replace(t.capturedStart(), t.capturedLength(),
                  QStringLiteral("<h1%1><a name=\"%2\">%3</a></h1>")
                      .arg(primeira ? QStringLiteral(" style=\"page-break-before: always\"") : QString(), arquivo,
                           t.captured(1)));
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
table.exemplo, table.nota { border-width: 0; margin-top: 6px; margin-bottom: 6px; }
td.exemplo { background-color: #f3f7ec; border-width: 0; }
td.nota { background-color: #fff6dd; border-width: 0; }
td.barra-exemplo { background-color: #6a9a3a; border-width: 0; padding: 0; }
td.barra-nota { background-color: #d4a017; border-width: 0; padding: 0; }
p.capa { font-size: 26pt; color: #1f4e79; }
p.subcapa { font-size: 12pt; color: #555555; }
p.capitulo { font-size: 18pt; color: #1f4e79; }
a { color: #1a5fb4; }
)";

// The key of a chapter's anchor and of the links to it.
QString chaveCapitulo(int i)
{
    return QStringLiteral("capitulo:%1").arg(i + 1);
}

// The title, the index (with the given page numbers, or blanks; each entry a
// link to its page) and every chapter with its pages; the pages named in
// `quebras` begin a new sheet.
QString montaDocumento(const QString &pasta, const QString &titulo, const QList<TCapitulo> &capitulos,
                       const QHash<QString, int> &paginas, const QSet<QString> &quebras, double largura)
{
    auto numero = [&](const QString &chave) {
        return paginas.contains(chave) ? QString::number(paginas.value(chave)) : QStringLiteral("000");
    };
    QString h = QStringLiteral("<html><body>");
    h += QStringLiteral("<p class=\"capa\"><br><br><br>%1</p>").arg(titulo.toHtmlEscaped());
    h += QStringLiteral("<p class=\"subcapa\">Manual do usuário</p>");
    // the index's cells without borders and tight, so it fits two sheets (the
    // text document takes the style on the cell itself)
    const QString celula = QStringLiteral("<td style=\"border-style: none; padding: 0; font-size: 8pt\"");
    h += QStringLiteral("<h1 style=\"page-break-before: always\"><a name=\"index.html\">Sumário</a></h1>"
                        "<table border=\"0\" style=\"border-style: none\" width=\"100%\" cellspacing=\"0\">");
    for (int i = 0; i < capitulos.size(); ++i) {
        const TCapitulo &c = capitulos.at(i);
        h += QStringLiteral("<tr>%1 colspan=\"2\"><b><a href=\"%2\">%3</a></b></td>%1 align=\"right\"><b>%4</b></td></tr>")
                 .arg(celula, chaveCapitulo(i), c.Titulo.toHtmlEscaped(), numero(chaveCapitulo(i)));
        for (const TPagina &p : c.Paginas)
            h += QStringLiteral("<tr>%1 width=\"20\"></td>%1><a href=\"%2\">%3</a></td>%1 align=\"right\">%4</td></tr>")
                     .arg(celula, p.Arquivo, p.Titulo.toHtmlEscaped(), numero(p.Arquivo));
    }
    h += QStringLiteral("</table>");
    for (int i = 0; i < capitulos.size(); ++i) {
        const TCapitulo &c = capitulos.at(i);
        // the first chapter begins after the index, on a sheet of its own
        h += QStringLiteral("<p class=\"capitulo\"%1><a name=\"%2\">%3</a></p>")
                 .arg(i == 0 || quebras.contains(chaveCapitulo(i)) ? QStringLiteral(" style=\"page-break-before: always\"")
                                                                   : QString(),
                      chaveCapitulo(i), c.Titulo.toHtmlEscaped());
        for (const TPagina &p : c.Paginas)
            h += corpo(pasta, p.Arquivo, largura, quebras.contains(p.Arquivo));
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

// The pages and chapters whose title would fall in the lower part of a
// sheet, and so begin a new one instead: walking the laid-out document from
// the top, each title in `limites` that starts below its limit (a fraction
// of the sheet) gets a break before it, and the rest of the document moves
// on. A chapter's limit is lower than a page's, so its first page's title
// never breaks away from it.
QSet<QString> quebrasDePagina(QTextDocument &doc, const QHash<QString, double> &limites)
{
    QSet<QString> r;
    const double altura = doc.pageSize().height();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString nome;
        for (auto it = b.begin(); !it.atEnd() && nome.isEmpty(); ++it)
            for (const QString &n : it.fragment().charFormat().anchorNames())
                if (limites.contains(n))
                    nome = n;
        if (nome.isEmpty() || r.contains(nome))
            continue;
        const double topo = doc.documentLayout()->blockBoundingRect(b).top();
        const double naFolha = topo - std::floor(topo / altura) * altura;
        if (naFolha <= limites.value(nome) * altura)
            continue;
        r.insert(nome);
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(f);
        // the rest of the document is laid out anew (its sheets move) before
        // the next title is measured
        doc.markContentsDirty(b.position(), doc.characterCount() - b.position());
        doc.pageCount();
    }
    return r;
}

// ---------------------------------------------------------------------------
// The update appended to the PDF Qt wrote: the links to pages of the manual
// lead to the PDF's own sheets, and the chapters with their pages are its
// bookmarks. The file as Qt writes it: "N 0 obj ... endobj" objects in
// plain text (only the page contents are compressed), one /Pages object
// listing the sheets in order, each link an /Annot of /Subtype /Link with a
// /URI action, a cross-reference table and a trailer. The update holds a new
// version of each such link (a /Dest instead of the action), the outline
// objects, a new catalog naming the outline, and the cross-reference and
// trailer for them, as a PDF reader reads an incremental update.

struct TMarcador
{
    QString Titulo;
    int Pagina = 1; // 1-based
    QList<TMarcador> Filhos;
};

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
QByteArray textoPdf(const QString &t)
{
    QByteArray b("<FEFF");
    for (const QChar c : t)
        b += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return b + '>';
}

// The value of `chave` in the trailer (the last one in the file).
int valorTrailer(const QByteArray &pdf, const QByteArray &chave)
{
    const qsizetype t = pdf.lastIndexOf("trailer");
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QString::fromLatin1(chave)));
    const auto m = re.match(QString::fromLatin1(pdf.mid(t)));
    if (t < 0 || !m.hasMatch())
        erro(QStringLiteral("o PDF escrito não tem /%1 no trailer").arg(QString::fromLatin1(chave)));
    return m.captured(1).toInt();
}

QByteArray ligaPaginas(const QByteArray &pdf, const QHash<QString, int> &destinos,
                       const QList<TMarcador> &marcadores)
{
    const QString texto = QString::fromLatin1(pdf);
    // the sheets, in order
    static const QRegularExpression paginasRe(QStringLiteral(R"re(/Type /Pages\s*/Kids\s*\[([^\]]*)\])re"));
    const auto mp = paginasRe.match(texto);
    if (!mp.hasMatch())
        erro(QStringLiteral("o PDF escrito não tem a lista de páginas"));
    QList<int> folhas;
    static const QRegularExpression ref(QStringLiteral(R"re((\d+)\s+0\s+R)re"));
    for (auto it = ref.globalMatch(mp.captured(1)); it.hasNext();)
        folhas << it.next().captured(1).toInt();
    auto destino = [&](int pagina) {
        if (pagina < 1 || pagina > folhas.size())
            erro(QStringLiteral("destino fora do PDF: página %1").arg(pagina));
        return QByteArray::number(folhas.at(pagina - 1)) + " 0 R /XYZ null null null";
    };

    int proximo = valorTrailer(pdf, "Size");
    const int raiz = valorTrailer(pdf, "Root");
    const int info = valorTrailer(pdf, "Info");
    std::map<int, QByteArray> objetos;

    // the links to pages of the manual
    static const QRegularExpression link(
        QStringLiteral(R"re((\d+) 0 obj\s*<<\s*/Type /Annot\s*/Subtype /Link\s*(/Rect \[[^\]]*\])\s*(/Border \[[^\]]*\])\s*)re"
                       R"re(/A <<\s*/Type /Action\s*/S /URI\s*/URI \(([^)]*)\)\s*>>\s*>>\s*endobj)re"));
    for (auto it = link.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        const QString alvo = QUrl::fromPercentEncoding(m.captured(4).toLatin1());
        if (!destinos.contains(alvo)) {
            // a web or mail address stays; a page of the manual must be in it
            if (alvo.endsWith(QLatin1String(".html")) && !alvo.contains(QLatin1Char(':')))
                erro(QStringLiteral("link para %1, que não está no PDF").arg(alvo));
            continue;
        }
        objetos[m.captured(1).toInt()] = "<<\n/Type /Annot\n/Subtype /Link\n" + m.captured(2).toLatin1() + "\n" +
                                         m.captured(3).toLatin1() + "\n/Dest [" + destino(destinos.value(alvo)) +
                                         "]\n>>";
    }

    // the bookmarks: one object per entry, chapters at the top level
    const int raizMarcadores = proximo++;
    std::function<std::pair<int, int>(const QList<TMarcador> &, int)> nivel =
        [&](const QList<TMarcador> &lista, int pai) -> std::pair<int, int> {
        QList<int> numeros;
        for (int i = 0; i < lista.size(); ++i)
            numeros << proximo++;
        for (int i = 0; i < lista.size(); ++i) {
            const TMarcador &m = lista.at(i);
            QByteArray o = "<<\n/Title " + textoPdf(m.Titulo) + "\n/Parent " + QByteArray::number(pai) +
                           " 0 R\n/Dest [" + destino(m.Pagina) + "]\n";
            if (i > 0)
                o += "/Prev " + QByteArray::number(numeros.at(i - 1)) + " 0 R\n";
            if (i + 1 < lista.size())
                o += "/Next " + QByteArray::number(numeros.at(i + 1)) + " 0 R\n";
            if (!m.Filhos.isEmpty()) {
                const auto [primeiro, ultimo] = nivel(m.Filhos, numeros.at(i));
                // closed: a negative count of the entries below
                o += "/First " + QByteArray::number(primeiro) + " 0 R\n/Last " + QByteArray::number(ultimo) +
                     " 0 R\n/Count -" + QByteArray::number(m.Filhos.size()) + "\n";
            }
            objetos[numeros.at(i)] = o + ">>";
        }
        return {numeros.first(), numeros.last()};
    };
    if (marcadores.isEmpty())
        erro(QStringLiteral("o PDF não tem capítulos"));
    const auto [primeiro, ultimo] = nivel(marcadores, raizMarcadores);
    objetos[raizMarcadores] = "<<\n/Type /Outlines\n/First " + QByteArray::number(primeiro) + " 0 R\n/Last " +
                              QByteArray::number(ultimo) + " 0 R\n/Count " +
                              QByteArray::number(marcadores.size()) + "\n>>";

    // the catalog, with the outline shown when the file opens
    const QRegularExpression catalogoRe(
        QStringLiteral(R"re(\b%1 0 obj\s*<<(.*?)>>\s*endobj)re").arg(raiz),
        QRegularExpression::DotMatchesEverythingOption);
    const auto mc = catalogoRe.match(texto);
    if (!mc.hasMatch() || !mc.captured(1).contains(QLatin1String("/Catalog")))
        erro(QStringLiteral("o PDF escrito não tem catálogo"));
    objetos[raiz] = "<<" + mc.captured(1).toLatin1() + "/Outlines " + QByteArray::number(raizMarcadores) +
                    " 0 R\n/PageMode /UseOutlines\n>>";

    // the update: the objects, their cross-reference and the trailer
    QByteArray r = pdf;
    if (!r.endsWith('\n'))
        r += '\n';
    std::map<int, qsizetype> posicoes;
    for (const auto &[n, o] : objetos) {
        posicoes[n] = r.size();
        r += QByteArray::number(n) + " 0 obj\n" + o + "\nendobj\n";
    }
    const qsizetype xref = r.size();
    r += "xref\n";
    for (const auto &[n, p] : posicoes)
        r += QByteArray::number(n) + " 1\n" + QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    r += "trailer\n<<\n/Size " + QByteArray::number(proximo) + "\n/Root " + QByteArray::number(raiz) +
         " 0 R\n/Info " + QByteArray::number(info) + " 0 R\n/Prev " +
         QByteArray::number(pdf.mid(pdf.lastIndexOf("startxref") + 9).trimmed().split('\n').first().toLongLong()) +
         "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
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
    // a page's title starts a new sheet below 70 % of one, a chapter's below 60 %
    QHash<QString, double> limites;
    for (int i = 0; i < capitulos.size(); ++i) {
        if (i > 0)
            limites.insert(chaveCapitulo(i), 0.6);
        for (const TPagina &p : capitulos.at(i).Paginas) {
            if (!QFileInfo(pasta + p.Arquivo).isFile())
                erro(QStringLiteral("o índice cita %1, que não existe").arg(p.Arquivo));
            limites.insert(p.Arquivo, 0.7);
        }
    }

    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&memoria);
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
    // three layouts: the first finds where a page's title would fall low on
    // a sheet and starts it on the next; the second gives the page numbers;
    // the third writes them into the index, which keeps its lines, so
    // nothing moves
    doc.setHtml(montaDocumento(pasta, titulo, capitulos, {}, {}, tamanho.width()));
    const QSet<QString> quebras = quebrasDePagina(doc, limites);
    doc.setHtml(montaDocumento(pasta, titulo, capitulos, {}, quebras, tamanho.width()));
    const QHash<QString, int> paginas = paginasDasMarcas(doc);
    doc.setHtml(montaDocumento(pasta, titulo, capitulos, paginas, quebras, tamanho.width()));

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
    if (!p.end())
        erro(QStringLiteral("não foi possível gravar %1").arg(arquivoPdf));

    // where each link leads: a page of the manual, the index, a chapter
    QHash<QString, int> destinos;
    QList<TMarcador> marcadores;
    for (int i = 0; i < capitulos.size(); ++i) {
        const TCapitulo &c = capitulos.at(i);
        TMarcador m{c.Titulo, paginas.value(chaveCapitulo(i)), {}};
        destinos.insert(chaveCapitulo(i), m.Pagina);
        for (const TPagina &pg : c.Paginas) {
            destinos.insert(pg.Arquivo, paginas.value(pg.Arquivo));
            m.Filhos.append({pg.Titulo, paginas.value(pg.Arquivo), {}});
        }
        marcadores.append(m);
    }
    destinos.insert(QStringLiteral("index.html"), paginas.value(QStringLiteral("index.html")));
    for (auto it = destinos.cbegin(); it != destinos.cend(); ++it)
        if (it.value() < 1 || it.value() > total)
            erro(QStringLiteral("%1 sem página no PDF").arg(it.key()));

    QSaveFile saida(arquivoPdf);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(ligaPaginas(memoria.data(), destinos, marcadores)) < 0 ||
        !saida.commit())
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
