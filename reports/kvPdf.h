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
// A face that is not TrueType (no glyf table) cannot be subset this way, and
// a character that the face has no glyph for is drawn by Qt in another face:
// `Falhou` then says so and the caller writes the file with Qt's writer.
#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <memory>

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

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF prvTamanho;
    int prvDpi;
    std::unique_ptr<TMotorPDF> prvMotor;
};

} // namespace kvrel
