#pragma once
// A PDF file drawn with QPainter, for the documents' own drawing (lines,
// boxes, images and texts in the DejaVu faces).
//
// Qt's PDF writer builds the font of each file again from the glyph
// outlines: it reloads and hints every glyph used and looks every code point
// of the plane up in the font, several milliseconds per face and file, far
// more than the drawing. Here the faces' TrueType tables are read once per
// program and each file gets a subset of the original glyphs (renumbered,
// without hinting instructions), written as Qt writes it: a CID font with
// its widths and a ToUnicode map, so the text reads and searches as written.
//
// Glyphs are numbered once for the whole program, face by face, so the
// subset a file embeds (every glyph numbered so far) is built once for all
// the files that follow until one draws a new glyph; a file that draws far
// fewer glyphs than are numbered gets a subset of its own.
//
// What this writer would not draw as Qt draws it goes to Qt's writer:
// `Falhou` says so and the caller writes the file again with it. So goes a
// face that is not TrueType (no glyf table) or is a variable font, a face
// asked for in bold or italic that is not so itself (Qt makes the style
// up), a character the face has no glyph for (Qt draws it in another face),
// and right-to-left or shaped text (Qt orders, joins and places its glyphs).
//
// A photograph decoded from a JPEG file is written as that file (DCT), not
// as its pixels, when the caller names the file (ImagemJPEG).
#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <memory>

class QImage;

namespace kvrel {

class TMotorPDF;

class TDispositivoPDF : public QPaintDevice
{
public:
    // Page size in millimetres; `dpi` is the resolution QPainter draws at.
    TDispositivoPDF(const QSizeF &tamanhoMm, int dpi, const QString &titulo, const QString &criador);
    ~TDispositivoPDF() override;
    TDispositivoPDF(const TDispositivoPDF &) = delete;
    TDispositivoPDF &operator=(const TDispositivoPDF &) = delete;

    // Ends the page being drawn and starts the next one (with a painter active).
    void NovaPagina();
    // After the painter ended: the whole file.
    QByteArray Arquivo() const;
    // A text was drawn that this writer cannot embed.
    bool Falhou() const;
    // `imagem`, drawn whole on this device, was decoded from the JPEG file
    // `jpeg`: it is written as that file when a PDF carries it as it is (8
    // bits, grey or colour, not lossless or arithmetic), else as pixels.
    void ImagemJPEG(const QImage &imagem, const QByteArray &jpeg);

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF prvTamanho;
    int prvDpi;
    std::unique_ptr<TMotorPDF> prvMotor;
};

} // namespace kvrel
