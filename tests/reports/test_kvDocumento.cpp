// The drawing layer: tables that break across pages with their header
// repeated, page numbers, and the same page list rendered to PDF, HTML and
// a printer.
#include "desenhoTeste.h"
#include "relatoriosTeste.h"

#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"
#include "reports/kvDocumento.h"
#include "tests/discoPequenoTeste.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <cmath>

using namespace kvrel;
using kvtest::PaginasPDF;
using kvtest::TextoPDF;
using kvtest::DiferencasDeLinhas;
using kvtest::TextosForaDaCaixa;

namespace {

// A document of a heading, a long table and a closing paragraph.
TDocumento Extrato(int linhas)
{
    TDocumento d;
    d.Titulo = QStringLiteral("Extrato de Teste");
    TComposicao c(d, 10, 5);
    c.DefineCabecalho([](TComposicao &k) {
        k.Paragrafo(QStringLiteral("CABEÇALHO DA PÁGINA"), TFonte{10, true}, Qt::AlignHCenter);
        k.Espaco(2);
    });
    c.DefineRodape([](TBloco &b) {
        b.Texto(QRectF(0, 0, b.Largura, b.Altura),
                QStringLiteral("Página %1 de %2").arg(QLatin1String(TOKEN_PAGINA), QLatin1String(TOKEN_PAGINAS)),
                TFonte{7}, Qt::AlignRight | Qt::AlignVCenter);
    });
    c.Campos({{QStringLiteral("Empregador"), QStringLiteral("José da Conceição"), 2},
              {QStringLiteral("CPF"), QStringLiteral("123.456.789-01"), 1}});
    TTabela t;
    t.Colunas = {{QStringLiteral("Descrição"), 3}, {QStringLiteral("Valor"), 1, Qt::AlignRight}};
    for (int i = 1; i <= linhas; ++i)
        t.Linhas.push_back({QStringLiteral("Linha %1 ação").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("%1,00").arg(i)});
    c.Tabela(t);
    c.Paragrafo(QStringLiteral("Fim do extrato."));
    c.Finaliza();
    return d;
}

TEST(Documento, TabelaQuebraPaginasRepeteCabecalhoENumeraPaginas)
{
    const TDocumento d = Extrato(150);
    ASSERT_GE(d.NumeroPaginas(), 3);
    const QString total = QString::number(d.NumeroPaginas());

    int proxima = 1;
    for (int p = 0; p < d.NumeroPaginas(); ++p) {
        QStringList textos;
        for (const TElemento &e : d.Paginas[size_t(p)].Elementos) {
            if (e.Tipo == TTipoElemento::Texto)
                textos << e.Texto;
            // nothing leaves the page or runs into the footer area
            EXPECT_GE(e.Ret.top(), 9.99);
            EXPECT_LE(std::max(e.Ret.top(), e.Ret.bottom()), 297 - 10 + 0.01);
            if (e.Tipo == TTipoElemento::Texto && !e.Texto.startsWith(QStringLiteral("Página")))
                EXPECT_LE(e.Ret.bottom(), 297 - 10 - 5 + 0.01) << e.Texto.toStdString();
        }
        EXPECT_TRUE(textos.contains(QStringLiteral("CABEÇALHO DA PÁGINA"))) << "page " << p + 1;
        EXPECT_TRUE(textos.contains(QStringLiteral("Descrição"))) << "table header on page " << p + 1;
        // rows continue in order from page to page, none lost or repeated
        for (const QString &t : textos)
            if (t.startsWith(QStringLiteral("Linha "))) {
                EXPECT_EQ(t, QStringLiteral("Linha %1 ação").arg(proxima, 3, 10, QLatin1Char('0')));
                ++proxima;
            }
    }
    EXPECT_EQ(proxima, 151);
    const QStringList todos = d.Textos();
    EXPECT_TRUE(todos.contains(QStringLiteral("Página 1 de ") + total));
    EXPECT_TRUE(todos.contains(QStringLiteral("Página ") + total + QStringLiteral(" de ") + total));
    EXPECT_EQ(todos.last(), QStringLiteral("Página ") + total + QStringLiteral(" de ") + total);
}

TEST(Documento, TextoLongoQuebraLinhasSemSairDaColuna)
{
    TDocumento d;
    TComposicao c(d);
    const QString longo = QStringLiteral("palavra ").repeated(200).trimmed();
    const double h = AlturaTexto(longo, TFonte{9}, c.Largura());
    EXPECT_GT(h, 10 * AlturaLinha(TFonte{9}));
    EXPECT_LT(LarguraTexto(QStringLiteral("palavra"), TFonte{9}), LarguraTexto(QStringLiteral("palavra"), TFonte{12}));
    c.Paragrafo(longo);
    c.Finaliza();
    ASSERT_EQ(d.NumeroPaginas(), 1);
    const TElemento &e = d.Paginas[0].Elementos.front();
    EXPECT_NEAR(e.Ret.height(), h, 0.01);
    EXPECT_NEAR(e.Ret.width(), 190, 0.01);
}

// A text that fits its box as the layout measured it is drawn whole on
// every device: one line stays one line and a paragraph keeps its line
// breaks at the preview's screen resolution (100 %, 110 %, 200 %), on a
// printer and in the PDF, sizes whose screen pixel size is not whole
// (8 and 8,5 points) included.
TEST(Documento, PreviaDesenhaOTextoComoAPagina)
{
    const QString aviso = QStringLiteral(
        "ATENÇÃO: É vedada a utilização de GPS para recolhimento de receita de valor inferior ao estipulado em "
        "Resolução publicada pelo INSS. A receita que resultar valor inferior deverá ser adicionada à "
        "contribuição ou importância correspondente nos meses subsequentes, até que o total seja igual ou "
        "superior ao valor mínimo fixado.");
    const QStringList justos = {QStringLiteral("Contribuição previdenciária do empregado (INSS)"),
                                QStringLiteral("Dia da Semana"), QStringLiteral("Ocorrência"),
                                QStringLiteral("Matrícula")};
    TDocumento d;
    TComposicao c(d);
    for (const double tamanho : {6.0, 7.0, 7.5, 8.0, 8.5, 9.0, 10.5})
        for (const bool negrito : {false, true}) {
            const TFonte f{tamanho, negrito};
            for (const QString &t : justos) {
                const double w = LarguraTexto(t, f) + 0.01, h = AlturaLinha(f);
                c.Bloco(h, [&](TBloco &b) { b.Texto(QRectF(0, 0, w, h), t, f, Qt::AlignHCenter | Qt::AlignVCenter); });
            }
            const double h = AlturaTexto(aviso, f, 95);
            c.Bloco(h, [&](TBloco &b) { b.Texto(QRectF(0, 0, 95, h), aviso, f, Qt::AlignLeft | Qt::AlignTop); });
        }
    c.Finaliza();
    for (const double dpi : {96.0, 105.6, 192.0, 300.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        EXPECT_EQ(TextosForaDaCaixa(d, dpi), QStringList());
        EXPECT_EQ(DiferencasDeLinhas(d, dpi, 1200), QStringList());
    }
}

TEST(Documento, MesmasPaginasEmPDFHTMLEImpressora)
{
    QTemporaryDir dir;
    const TDocumento d = Extrato(150);
    const QString pdf = dir.filePath(QStringLiteral("extrato.pdf"));
    GravaPDF(d, pdf);
    const QString texto = TextoPDF(pdf);
    EXPECT_EQ(PaginasPDF(pdf), d.NumeroPaginas());
    EXPECT_TRUE(texto.contains(QStringLiteral("CABEÇALHO DA PÁGINA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("José da Conceição")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Linha 150 ação")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de %1").arg(d.NumeroPaginas())));

    const QString html = dir.filePath(QStringLiteral("extrato.html"));
    GravaHTML(d, html);
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString h = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(h.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_EQ(h.count(QStringLiteral("class=\"pg\"")), d.NumeroPaginas());
    EXPECT_TRUE(h.contains(QStringLiteral("José da Conceição")));
    EXPECT_TRUE(h.contains(QStringLiteral("Linha 001 ação")));
    EXPECT_TRUE(h.contains(QStringLiteral("<title>Extrato de Teste</title>")));

    // pages 2 and 3, twice
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString impresso = dir.filePath(QStringLiteral("impresso.pdf"));
    impressora.setOutputFileName(impresso);
    Imprime(d, impressora, {2, 3}, 2);
    EXPECT_EQ(PaginasPDF(impresso), 4);
    const QStringList paginas = TextoPDF(impresso).split(QLatin1Char('\f'));
    EXPECT_TRUE(paginas.at(0).contains(QStringLiteral("Página 2 de")));
    EXPECT_TRUE(paginas.at(1).contains(QStringLiteral("Página 3 de")));
    EXPECT_TRUE(paginas.at(2).contains(QStringLiteral("Página 2 de")));
}

// The page as poppler draws the PDF file, in grey, at `dpi`.
QImage PaginaPoppler(const QString &pdf, int pagina, int dpi)
{
    QProcess p;
    const QString prefixo = pdf + QStringLiteral(".pg");
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefixo});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm falhou em " << pdf.toStdString();
        return {};
    }
    return QImage(prefixo + QStringLiteral(".png"));
}

// Of the dark pixels of `b` in `r` (millimetres), the share that is light
// in `a`, and the other way round: the larger of the two.
double DiferencaEscura(const QImage &a, const QImage &b, const QRectF &r, int dpi)
{
    const double k = dpi / 25.4;
    int escurosA = 0, escurosB = 0, soA = 0, soB = 0;
    for (int y = int(r.top() * k); y < int(r.bottom() * k); ++y)
        for (int x = int(r.left() * k); x < int(r.right() * k); ++x) {
            const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
            escurosA += ga < 96;
            escurosB += gb < 96;
            soA += ga < 96 && gb > 200;
            soB += gb < 96 && ga > 200;
        }
    return std::max(escurosA ? double(soA) / escurosA : 1.0, escurosB ? double(soB) / escurosB : 1.0);
}

// The PDF carries a subset of each face, with the glyphs of accented letters
// built from others, a justified paragraph, an image, dashed lines and more
// than one page: poppler draws it as Qt draws the page, and the text reads
// back as written.
TEST(Documento, PDFDesenhaELeComoAPagina)
{
    QTemporaryDir dir;
    TDocumento d;
    d.Titulo = QStringLiteral("Ação – teste");
    d.Paginas.resize(2);
    const QString acentos = QStringLiteral("ÇÃÉÍÕÚ çãéíõú ª º § – € Ñ");
    const QString paragrafo = QStringLiteral(
        "Declaro ter recebido a importância líquida discriminada neste recibo, referente ao mês de "
        "março, com os descontos previstos em lei e a contribuição do empregador doméstico.");
    {
        TBloco b(d.Paginas[0], 10, 10, 190, 270);
        b.Texto(QRectF(0, 0, 190, 20), acentos, TFonte{28});
        b.Texto(QRectF(0, 22, 190, 20), acentos, TFonte{28, true});
        b.Texto(QRectF(0, 44, 190, 20), acentos, TFonte{28, false, true});
        b.Texto(QRectF(0, 66, 190, 20), QStringLiteral("Polegar 0123 ÁÊ"), TFonte{28, false, false, true});
        b.Texto(QRectF(0, 90, 120, 60), paragrafo, TFonte{14}, Qt::AlignLeft | Qt::AlignTop | Qt::AlignJustify);
        QImage vermelho(40, 40, QImage::Format_RGB32);
        vermelho.fill(Qt::red);
        b.Imagem(QRectF(140, 100, 30, 30), vermelho);
        b.Linha(0, 160, 190, 160, 0.5, true);
        b.Caixa(QRectF(0, 170, 190, 20), QColor(225, 225, 225));
        b.Texto(QRectF(2, 172, 186, 16), QStringLiteral("R$ 1.700,00"), TFonte{20, true}, Qt::AlignRight | Qt::AlignVCenter);
    }
    {
        TBloco b(d.Paginas[1], 10, 10, 190, 270);
        b.Texto(QRectF(0, 0, 190, 20), QStringLiteral("Segunda página"), TFonte{28});
    }
    const QString pdf = dir.filePath(QStringLiteral("paginas.pdf"));
    GravaPDF(d, pdf);

    EXPECT_EQ(PaginasPDF(pdf), 2);
    const QStringList linhas = kvtest::LinhasSimples(TextoPDF(pdf));
    EXPECT_EQ(linhas.count(acentos), 3) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Polegar 0123 ÁÊ")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("R$ 1.700,00")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Segunda página")));
    EXPECT_TRUE(kvtest::LinhasSimples(TextoPDF(pdf)).join(QLatin1Char(' ')).contains(paragrafo));

    // every face is embedded as a subset and maps back to its characters
    QProcess fontes;
    fontes.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fontes.waitForFinished(60000));
    const QStringList lista = QString::fromUtf8(fontes.readAllStandardOutput()).split(QLatin1Char('\n')).mid(2);
    int faces = 0;
    for (const QString &l : lista) {
        if (l.trimmed().isEmpty())
            continue;
        ++faces;
        EXPECT_TRUE(l.contains(QStringLiteral("CID TrueType")) && l.contains(QRegularExpression(QStringLiteral("yes +yes +yes"))))
            << l.toStdString();
        // this writer's subset (Qt's writer names its faces without a
        // prefix): the bold, italic and fixed-pitch faces are its own
        EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+DejaVuSans")))) << l.toStdString();
    }
    EXPECT_EQ(faces, 4);

    // drawn by poppler as Qt's painter draws the page: the glyphs (accents
    // included), the justified lines, the image and the boxes. Edges differ
    // by a few per cent; glyph widths 2 % off leave 40 to 56 % of a line's
    // dark pixels apart.
    const int dpi = 200;
    const QImage poppler = PaginaPoppler(pdf, 1, dpi);
    const QImage qt = ImagemPagina(d, 0, dpi).convertToFormat(QImage::Format_RGB32);
    // (the two round the page's size to pixels each its own way)
    ASSERT_LE(std::abs(poppler.width() - qt.width()) + std::abs(poppler.height() - qt.height()), 2);
    for (const QRectF &r : {QRectF(10, 10, 190, 20), QRectF(10, 32, 190, 20), QRectF(10, 54, 190, 20),
                            QRectF(10, 76, 190, 20), QRectF(10, 100, 120, 60), QRectF(10, 165, 190, 40)})
        EXPECT_LT(DiferencaEscura(poppler, qt, r, dpi), 0.2) << r.x() << "," << r.y();
    const double k = dpi / 25.4;
    EXPECT_EQ(QColor(poppler.pixel(int(165 * k), int(125 * k))), QColor(Qt::red));
}

// A character that DejaVu has no glyph for is drawn as Qt draws it, in
// another face: the file goes to Qt's own writer, whole.
TEST(Documento, PDFComCaractereForaDaFonte)
{
    QTemporaryDir dir;
    TDocumento d;
    d.Paginas.resize(1);
    TBloco b(d.Paginas[0], 10, 10, 190, 270);
    b.Texto(QRectF(0, 0, 190, 20), QStringLiteral("Empregada Li \u674E"), TFonte{12});
    const QString pdf = dir.filePath(QStringLiteral("nome.pdf"));
    GravaPDF(d, pdf);
    EXPECT_TRUE(TextoPDF(pdf).contains(QStringLiteral("Empregada Li")));
    QProcess fontes;
    fontes.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fontes.waitForFinished(60000));
    EXPECT_FALSE(QString::fromUtf8(fontes.readAllStandardOutput()).contains(QLatin1Char('+')));
}

// pdffonts' lines, one a face the PDF embeds.
QStringList FontesPDF(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdffonts falhou em " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

// A face's glyphs are numbered once for the whole program and a file
// embeds those numbered when it is written: in a fresh copy of the program,
// files written one after another read back their own text whatever came
// before them (letters first met inside accented ones, then drawn alone),
// draw as Qt draws their pages, and a file of few glyphs written after one
// of hundreds embeds a subset of its own, not all of them.
TEST(Documento, PDFsSeguidosComGlifosNumeradosUmaVezNoPrograma)
{
    QTemporaryDir dir;
    QProcess copia;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KV_PASTA_NUMERACAO"), dir.path());
    copia.setProcessEnvironment(env);
    copia.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Documento.DISABLED_PDFsDeUmProgramaNovo"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(copia.waitForFinished(120000));
    EXPECT_EQ(copia.exitCode(), 0) << copia.readAllStandardOutput().toStdString();
}

// The copy of the program that the test above starts.
TEST(Documento, DISABLED_PDFsDeUmProgramaNovo)
{
    const QString pasta = qEnvironmentVariable("KV_PASTA_NUMERACAO");
    ASSERT_FALSE(pasta.isEmpty());
    // Latin-1's, Greek's and Cyrillic's letters and signs, ten a word
    QString muitos;
    auto acrescenta = [&](char16_t de, char16_t ate) {
        for (char16_t c = de; c <= ate; ++c)
            if (c != 0xAD && c != 0x3A2) {
                if (muitos.size() % 11 == 10)
                    muitos += QLatin1Char(' ');
                muitos += QChar(c);
            }
    };
    acrescenta(0xA1, 0xFF);
    acrescenta(0x391, 0x3C9);
    acrescenta(0x410, 0x44F);
    const QString pequeno = QStringLiteral("Recibo nº 12");
    struct
    {
        const char *nome;
        QString texto;
    } const arquivos[] = {
        {"acentos", QStringLiteral("ÁÉÍÓÚ ÇÃÕ âê")},
        {"letras", QStringLiteral("AEIOU CAO aeiou c")},
        {"pequeno antes", pequeno},
        {"muitos", muitos},
        {"pequeno depois", pequeno},
    };
    QHash<QString, qint64> tamanhos;
    for (const auto &a : arquivos) {
        SCOPED_TRACE(a.nome);
        TDocumento d;
        d.Paginas.resize(1);
        TBloco b(d.Paginas[0], 10, 10, 190, 270);
        b.Texto(QRectF(0, 0, 190, 100), a.texto, TFonte{12}, Qt::AlignLeft | Qt::AlignTop);
        const QString pdf = pasta + QLatin1Char('/') + QString::fromUtf8(a.nome) + QStringLiteral(".pdf");
        GravaPDF(d, pdf);
        tamanhos[QString::fromUtf8(a.nome)] = QFileInfo(pdf).size();
        EXPECT_EQ(kvtest::LinhasSimples(kvtest::TextoPDF(pdf)).join(QString()).remove(QLatin1Char(' ')),
                  QString(a.texto).remove(QLatin1Char(' ')));
        ASSERT_EQ(FontesPDF(pdf).size(), 1);
        EXPECT_TRUE(FontesPDF(pdf).value(0).contains(QLatin1Char('+'))) << "não é o subconjunto deste escritor";
        const int dpi = 150;
        const QImage poppler = PaginaPoppler(pdf, 1, dpi);
        const QImage qt = ImagemPagina(d, 0, dpi).convertToFormat(QImage::Format_RGB32);
        EXPECT_LT(DiferencaEscura(poppler, qt, QRectF(10, 10, 190, 100), dpi), 0.2);
    }
    EXPECT_LT(tamanhos["pequeno depois"], tamanhos["pequeno antes"] * 3 / 2);
    EXPECT_LT(tamanhos["pequeno depois"] * 3, tamanhos["muitos"]);
}

// The ink of the pixels in `r` (millimetres): the mean darkness, 0 to 255.
double Tinta(const QImage &img, const QRectF &r, int dpi)
{
    const double k = dpi / 25.4;
    double soma = 0;
    int n = 0;
    for (int y = int(r.top() * k); y < int(r.bottom() * k); ++y)
        for (int x = int(r.left() * k); x < int(r.right() * k); ++x, ++n)
            soma += 255 - qGray(img.pixel(x, y));
    return n ? soma / n : 0;
}

// A desktop whose family has a regular face only (a variable font, or a
// system without the bold and italic files): Qt slants the italic text
// where it draws, and the PDF shows the same, the file written by Qt's
// writer instead of the regular face upright. No device makes the bold up
// at the sizes the pages are drawn at: a bold text is drawn in the regular
// face with its outline stroked, on the page as in the PDF, whose text
// still reads as written; a page without italics stays with this writer.
// (Before, the bold titles printed as plain as the regular text.) The pages
// are drawn in a copy of the program whose font configuration names that
// one face.
TEST(Documento, PDFDeFamiliaSemNegritoNemItalicoComoAPagina)
{
    QTemporaryDir dir;
    const QString regular = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(QFile::exists(regular));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("faces")));
    ASSERT_TRUE(QFile::link(regular, dir.filePath(QStringLiteral("faces/DejaVuSans.ttf"))));
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                              "<dir>%1</dir>\n<cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("faces")), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();

    QProcess copia;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QStringLiteral("KV_PASTA_FACE_REGULAR"), dir.path());
    copia.setProcessEnvironment(env);
    copia.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Documento.DISABLED_PaginaComSoAFaceRegular"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(copia.waitForFinished(120000));
    ASSERT_EQ(copia.exitCode(), 0) << copia.readAllStandardOutput().toStdString();

    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    const int dpi = 200;
    const QImage poppler = PaginaPoppler(pdf, 1, dpi);
    const QImage qt = QImage(dir.filePath(QStringLiteral("pagina.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_LE(std::abs(poppler.width() - qt.width()) + std::abs(poppler.height() - qt.height()), 2);
    // regular, bold, italic and bold italic lines
    for (const QRectF &r : {QRectF(10, 10, 190, 14), QRectF(10, 26, 190, 14), QRectF(10, 42, 190, 14),
                            QRectF(10, 58, 190, 14)})
        EXPECT_LT(DiferencaEscura(poppler, qt, r, dpi), 0.2) << r.y();
    EXPECT_EQ(kvtest::LinhasSimples(kvtest::TextoPDF(pdf)),
              QStringList({QStringLiteral("Regular ÁÇ ção"), QStringLiteral("Negrito ÁÇ ção"),
                           QStringLiteral("Itálico ÁÇ ção"), QStringLiteral("Negrito itálico ÁÇ")}));

    // a title in regular and in bold, and a bold title broken into lines:
    // the bold one darker than the regular on the page and in the PDF alike
    const QString negrito = dir.filePath(QStringLiteral("negrito.pdf"));
    const QImage pdfNegrito = PaginaPoppler(negrito, 1, dpi);
    const QImage qtNegrito =
        QImage(dir.filePath(QStringLiteral("negrito.png"))).convertToFormat(QImage::Format_RGB32);
    const QRectF titulo(10, 10, 190, 14), emNegrito(10, 26, 190, 14), quebrado(10, 44, 70, 40);
    for (const QRectF &r : {titulo, emNegrito, quebrado})
        EXPECT_LT(DiferencaEscura(pdfNegrito, qtNegrito, r, dpi), 0.2) << r.y();
    for (const QImage &pagina : {pdfNegrito, qtNegrito}) {
        const double tintaRegular = Tinta(pagina, titulo, dpi), tintaNegrito = Tinta(pagina, emNegrito, dpi);
        EXPECT_GT(tintaNegrito, tintaRegular * 1.25) << tintaRegular << " " << tintaNegrito;
    }
    ASSERT_EQ(FontesPDF(negrito).size(), 1);
    EXPECT_TRUE(FontesPDF(negrito).value(0).contains(QLatin1Char('+'))) << "não é o subconjunto deste escritor";
    const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(negrito));
    ASSERT_GE(linhas.size(), 4) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.mid(0, 2), QStringList(2, QStringLiteral("FICHA DO EMPREGADO")));
    EXPECT_EQ(linhas.mid(2).join(QLatin1Char(' ')), QStringLiteral("Título em negrito que não cabe numa linha só"));
}

// The copy of the program that the test above starts.
TEST(Documento, DISABLED_PaginaComSoAFaceRegular)
{
    const QString pasta = qEnvironmentVariable("KV_PASTA_FACE_REGULAR");
    ASSERT_FALSE(pasta.isEmpty());
    // what the font database has: the regular face, asked for in bold and italic too
    QFont negrito(QStringLiteral("DejaVu Sans"));
    negrito.setBold(true);
    negrito.setItalic(true);
    ASSERT_EQ(QRawFont::fromFont(negrito).styleName(), QStringLiteral("Book"));
    TDocumento d;
    d.Paginas.resize(1);
    TBloco b(d.Paginas[0], 10, 10, 190, 270);
    b.Texto(QRectF(0, 0, 190, 14), QStringLiteral("Regular ÁÇ ção"), TFonte{24});
    b.Texto(QRectF(0, 16, 190, 14), QStringLiteral("Negrito ÁÇ ção"), TFonte{24, true});
    b.Texto(QRectF(0, 32, 190, 14), QStringLiteral("Itálico ÁÇ ção"), TFonte{24, false, true});
    b.Texto(QRectF(0, 48, 190, 14), QStringLiteral("Negrito itálico ÁÇ"), TFonte{24, true, true});
    GravaPDF(d, pasta + QStringLiteral("/pagina.pdf"));
    ASSERT_TRUE(ImagemPagina(d, 0, 200).save(pasta + QStringLiteral("/pagina.png")));

    TDocumento n;
    n.Paginas.resize(1);
    TBloco t(n.Paginas[0], 10, 10, 190, 270);
    t.Texto(QRectF(0, 0, 190, 14), QStringLiteral("FICHA DO EMPREGADO"), TFonte{24});
    t.Texto(QRectF(0, 16, 190, 14), QStringLiteral("FICHA DO EMPREGADO"), TFonte{24, true});
    t.Texto(QRectF(0, 34, 70, 40), QStringLiteral("Título em negrito que não cabe numa linha só"), TFonte{16, true},
            Qt::AlignHCenter | Qt::AlignTop);
    GravaPDF(n, pasta + QStringLiteral("/negrito.pdf"));
    ASSERT_TRUE(ImagemPagina(n, 0, 200).save(pasta + QStringLiteral("/negrito.png")));
}

// Right-to-left names (Hebrew, and Arabic with its joined letters): the
// PDF draws them as Qt draws the page, in the order and the joined forms Qt
// gives them (the file written by Qt's writer), and its text reads back in
// the order written.
TEST(Documento, PDFComNomeDaDireitaParaAEsquerdaComoAPagina)
{
    QTemporaryDir dir;
    const QString hebraico = QStringLiteral("\u05D3\u05D5\u05D3 \u05DB\u05D4\u05DF");
    const QString arabe = QStringLiteral("\u0645\u062D\u0645\u062F \u0639\u0644\u064A");
    TDocumento d;
    d.Paginas.resize(1);
    TBloco b(d.Paginas[0], 10, 10, 190, 270);
    b.Texto(QRectF(0, 0, 190, 14), QStringLiteral("Empregada: ") + hebraico, TFonte{24});
    b.Texto(QRectF(0, 16, 190, 14), QStringLiteral("Empregado: ") + arabe, TFonte{24});
    b.Texto(QRectF(0, 32, 190, 14), arabe, TFonte{24, true}, Qt::AlignRight | Qt::AlignVCenter);
    const QString pdf = dir.filePath(QStringLiteral("nomes.pdf"));
    GravaPDF(d, pdf);

    const int dpi = 200;
    const QImage poppler = PaginaPoppler(pdf, 1, dpi);
    const QImage qt = ImagemPagina(d, 0, dpi).convertToFormat(QImage::Format_RGB32);
    for (const QRectF &r : {QRectF(10, 10, 190, 14), QRectF(10, 26, 190, 14), QRectF(10, 42, 190, 14)})
        EXPECT_LT(DiferencaEscura(poppler, qt, r, dpi), 0.2) << r.y();
    // each name in the order written (on which side of its line the
    // reader puts it is the reader's call; the marks of direction it puts
    // around a run are left out)
    QString texto = kvtest::TextoPDF(pdf);
    texto.remove(QRegularExpression(QStringLiteral("[\u202A-\u202E]")));
    const QStringList linhas = kvtest::LinhasSimples(texto);
    ASSERT_EQ(linhas.size(), 3) << texto.toStdString();
    EXPECT_TRUE(linhas[0].contains(hebraico) && linhas[0].contains(QStringLiteral("Empregada:")));
    EXPECT_TRUE(linhas[1].contains(arabe) && linhas[1].contains(QStringLiteral("Empregado:")));
    EXPECT_EQ(linhas[2], arabe);
}

// A photograph decoded from a JPEG file goes into the PDF as that file,
// byte for byte (a colour and a grey one), and is drawn as the page shows
// it; pixels that are not that file's picture (another file's, or bytes
// that are no JPEG) are written as pixels.
TEST(Documento, PDFGuardaAFotoJPEGComoEla)
{
    QTemporaryDir dir;
    // a photograph's kind of picture: smooth shades and fine detail
    QImage foto(330, 440, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgb((x * 255 / 330 + (x * y) % 7) & 255, (y * 255 / 440) & 255,
                                     int(128 + 60 * std::sin(x / 9.0) * std::cos(y / 13.0))));
    auto jpeg = [](const QImage &i) {
        QByteArray dados;
        QBuffer b(&dados);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "JPG", 85);
        return dados;
    };
    const QByteArray cor = jpeg(foto);
    const QByteArray cinza = jpeg(foto.convertToFormat(QImage::Format_Grayscale8));
    const QImage corDecodificada = QImage::fromData(cor, "JPG");
    const QImage cinzaDecodificada = QImage::fromData(cinza, "JPG");
    ASSERT_FALSE(corDecodificada.isNull());
    ASSERT_FALSE(cinzaDecodificada.isNull());

    struct
    {
        const char *nome;
        QImage imagem;
        QByteArray jpeg;
        const char *codificacao; // pdfimages' word for the image's encoding
        bool arquivoInteiro;
    } const casos[] = {
        {"cor", corDecodificada, cor, "jpeg", true},
        {"cinza", cinzaDecodificada, cinza, "jpeg", true},
        {"de outro arquivo", corDecodificada.scaled(200, 260), cor, "image", false},
        {"sem JPEG", corDecodificada, QByteArray("não é um JPEG"), "image", false},
    };
    qint64 tamanhoJpeg = 0, tamanhoPixels = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TDocumento d;
        d.Paginas.resize(1);
        TBloco b(d.Paginas[0], 10, 10, 190, 270);
        b.Texto(QRectF(0, 0, 190, 10), QStringLiteral("Foto 3x4"), TFonte{12});
        b.Imagem(QRectF(20, 20, 30, 40), c.imagem, c.jpeg);
        const QString pdf = dir.filePath(QString::fromUtf8(c.nome) + QStringLiteral(".pdf"));
        GravaPDF(d, pdf);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray dados = f.readAll();
        EXPECT_EQ(dados.contains(c.jpeg), c.arquivoInteiro);
        if (QLatin1String(c.nome) == QLatin1String("cor"))
            tamanhoJpeg = dados.size();
        if (QLatin1String(c.nome) == QLatin1String("sem JPEG"))
            tamanhoPixels = dados.size();

        QProcess imagens;
        imagens.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(imagens.waitForFinished(60000));
        const QStringList linhas = QString::fromUtf8(imagens.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                             Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 3) << linhas.join(QLatin1Char('\n')).toStdString();
        // page num type width height color comp bpc enc ...
        const QStringList campos = linhas[2].simplified().split(QLatin1Char(' '));
        EXPECT_EQ(campos.value(3).toInt(), c.imagem.width());
        EXPECT_EQ(campos.value(4).toInt(), c.imagem.height());
        EXPECT_EQ(campos.value(8), QLatin1String(c.codificacao));

        // drawn by poppler as Qt draws the page
        const int dpi = 150;
        const QImage poppler = PaginaPoppler(pdf, 1, dpi);
        const QImage qt = ImagemPagina(d, 0, dpi).convertToFormat(QImage::Format_RGB32);
        const double k = dpi / 25.4;
        double diferenca = 0;
        int pontos = 0;
        for (int y = int(31 * k); y < int(69 * k); ++y)
            for (int x = int(31 * k); x < int(59 * k); ++x, ++pontos) {
                const QRgb a = poppler.pixel(x, y), q = qt.pixel(x, y);
                diferenca += std::abs(qRed(a) - qRed(q)) + std::abs(qGreen(a) - qGreen(q)) +
                             std::abs(qBlue(a) - qBlue(q));
            }
        EXPECT_LT(diferenca / pontos / 3, 8) << "diferença média por canal";
    }
    // the file as it is, not its pixels compressed again
    EXPECT_LT(tamanhoJpeg * 2, tamanhoPixels);
}

TEST(Documento, HTMLEscapaOTexto)
{
    TDocumento d;
    TComposicao c(d);
    c.Paragrafo(QStringLiteral("<script>alert('x')</script> & \"aspas\""));
    c.Finaliza();
    const QString h = QString::fromUtf8(HTML(d));
    EXPECT_FALSE(h.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(h.contains(QStringLiteral("&lt;script&gt;alert('x')&lt;/script&gt; &amp; &quot;aspas&quot;")));
}

TEST(Documento, ArquivoQueNaoPodeSerGravadoLevantaErro)
{
    QTemporaryDir dir;
    const TDocumento d = Extrato(3);
    const QString arquivo = dir.filePath(QStringLiteral("nao/existe/doc.pdf"));
    EXPECT_THROW(GravaPDF(d, arquivo), EKelvaran);
    EXPECT_THROW(GravaHTML(d, dir.filePath(QStringLiteral("nao/existe/doc.html"))), EKelvaran);
    EXPECT_FALSE(QFile::exists(arquivo));
}

// Files written on other threads: the results come in the order the files
// were given, whichever was written first (the first, long, finishes last);
// each file holds what the same document written at once holds, and a file
// that cannot be written gives its failure in its place, the others being
// written all the same.
TEST(Documento, GravacaoParalelaNaOrdemDadaComAsFalhas)
{
    QTemporaryDir dir;
    using TFormato = TGravacaoParalela::TFormato;
    struct TArquivo {
        int linhas;
        const char *nome;
        TFormato formato;
    };
    const TArquivo arquivos[] = {
        {400, "longo.pdf", TFormato::PDF}, {3, "a.html", TFormato::HTML}, {4, "b.pdf", TFormato::PDF},
        {5, "nao/existe/c.pdf", TFormato::PDF}, {6, "d.html", TFormato::HTML}, {7, "e.pdf", TFormato::PDF},
    };
    std::vector<std::shared_ptr<const TDocumento>> documentos;
    QList<TGravacaoParalela::TResultado> resultados;
    {
        TGravacaoParalela gravacao(3);
        for (const TArquivo &a : arquivos) {
            documentos.push_back(std::make_shared<const TDocumento>(Extrato(a.linhas)));
            gravacao.Grava(documentos.back(), dir.filePath(QLatin1String(a.nome)), a.formato);
        }
        resultados = gravacao.Concluidos(true);
        EXPECT_TRUE(gravacao.Concluidos().isEmpty());
    }
    ASSERT_EQ(resultados.size(), qsizetype(std::size(arquivos)));
    for (size_t i = 0; i < std::size(arquivos); ++i) {
        const TArquivo &a = arquivos[i];
        const QString arquivo = dir.filePath(QLatin1String(a.nome));
        SCOPED_TRACE(a.nome);
        EXPECT_EQ(resultados[qsizetype(i)].Arquivo, arquivo);
        if (QString::fromLatin1(a.nome).startsWith("nao/")) {
            EXPECT_EQ(resultados[qsizetype(i)].Falha, "Não foi possível gravar o arquivo " + arquivo + ": a pasta " +
                                                          dir.filePath("nao/existe") + " não existe.");
            EXPECT_FALSE(QFile::exists(arquivo));
            continue;
        }
        EXPECT_EQ(resultados[qsizetype(i)].Falha, QString());
        const QString direto = dir.filePath(QStringLiteral("direto_") + QString::number(i));
        if (a.formato == TFormato::HTML) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), HTML(*documentos[i]));
        } else {
            GravaPDF(*documentos[i], direto);
            EXPECT_EQ(TextoPDF(arquivo), TextoPDF(direto));
        }
    }
}

// A run's files are synced in batches, several batches in a run: every
// file comes back in the order given, and one reported written is on disk
// whole under its name. On a disk that fills while they are written, a
// file that did not fit is reported with the cause and is not there (no
// file is reported written that the disk did not keep), and no temporary
// file is left behind.
TEST(Documento, GravacaoParalelaEmLotesNumDiscoQueEnche)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/disco";
    kvtest::DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    const auto documento = std::make_shared<const TDocumento>(Extrato(3));
    const QByteArray html = HTML(*documento);
    // room for about 60 of the 3 batches' files (whole pages of the disk a file)
    const qint64 paginas = (html.size() + 4095) / 4096;
    constexpr int ARQUIVOS = 3 * TGravacaoParalela::TAMANHO_LOTE;
    disco.Enche(60 * paginas * 4096);
    QList<TGravacaoParalela::TResultado> resultados;
    {
        TGravacaoParalela gravacao(2);
        for (int i = 0; i < ARQUIVOS; ++i)
            gravacao.Grava(documento, pasta + QStringLiteral("/%1.html").arg(i), TGravacaoParalela::TFormato::HTML);
        resultados = gravacao.Concluidos(true);
    }
    ASSERT_EQ(resultados.size(), ARQUIVOS);
    int escritos = 0;
    for (int i = 0; i < ARQUIVOS; ++i) {
        const TGravacaoParalela::TResultado &r = resultados[i];
        SCOPED_TRACE(r.Arquivo.toStdString());
        EXPECT_EQ(r.Arquivo, pasta + QStringLiteral("/%1.html").arg(i));
        EXPECT_FALSE(r.Abandonado);
        if (r.Falha.isEmpty()) {
            ++escritos;
            QFile f(r.Arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), html);
        } else {
            EXPECT_TRUE(r.Falha.startsWith("Não foi possível gravar o arquivo " + r.Arquivo +
                                           ": não há espaço livre no disco da pasta " + pasta))
                << r.Falha.toStdString();
            EXPECT_FALSE(QFile::exists(r.Arquivo));
        }
    }
    EXPECT_GT(escritos, 0);
    EXPECT_LT(escritos, ARQUIVOS);
    QStringList deixados = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    deixados.removeAll(QStringLiteral("enchimento"));
    EXPECT_EQ(deixados.size(), escritos);
}

// A logout while the files of a run wait for their turn: those not begun
// are given up (none of them on disk, none a failure), so the program ends
// having finished only the files it was writing.
TEST(Documento, GravacaoParalelaNaoComecaOutroArquivoDepoisDoPedidoDeEncerramento)
{
    QTemporaryDir dir;
    constexpr int ARQUIVOS = 24;
    QList<TGravacaoParalela::TResultado> resultados;
    {
        TGravacaoParalela gravacao(1);
        const auto documento = std::make_shared<const TDocumento>(Extrato(400));
        for (int i = 0; i < ARQUIVOS; ++i)
            gravacao.Grava(documento, dir.filePath(QStringLiteral("%1.pdf").arg(i)), TGravacaoParalela::TFormato::PDF);
        EXPECT_EQ(gravacao.Pedidos(), ARQUIVOS);
        PedeEncerramento();
        resultados = gravacao.Concluidos(true);
        EsquecePedidoEncerramento();
    }
    ASSERT_EQ(resultados.size(), ARQUIVOS);
    int abandonados = 0;
    for (const TGravacaoParalela::TResultado &r : resultados) {
        SCOPED_TRACE(r.Arquivo.toStdString());
        EXPECT_EQ(r.Falha, QString());
        EXPECT_EQ(QFile::exists(r.Arquivo), !r.Abandonado);
        abandonados += r.Abandonado ? 1 : 0;
    }
    // (one thread: a few were begun before the request)
    EXPECT_GE(abandonados, ARQUIVOS / 2);
}

TEST(Documento, PaginasDaImpressao)
{
    struct
    {
        int total, primeira, ultima;
        const char *selecao;
        QList<int> paginas;
    } const casos[] = {
        {3, 1, 9999, "", {1, 2, 3}},
        {5, 2, 3, "", {2, 3}},
        {5, 4, 9999, "", {4, 5}},
        {5, 0, 2, "", {1, 2}},
        {5, 1, 9999, "1-1", {1}},
        {5, 1, 9999, "1,3-4", {1, 3, 4}},
        {5, 1, 9999, " 2 - 3 , 9", {2, 3}},
        {5, 3, 2, "", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PaginasImpressao(c.total, c.primeira, c.ultima, QString::fromLatin1(c.selecao)), c.paginas)
            << c.selecao;
    EXPECT_THROW(PaginasImpressao(5, 1, 9999, QStringLiteral("1-x")), EKelvaran);
    EXPECT_THROW(PaginasImpressao(5, 1, 9999, QStringLiteral("1,,2")), EKelvaran);
}

} // namespace
