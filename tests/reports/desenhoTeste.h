#pragma once
// What the drawing of a page hands to the device: every run of text with
// its place on the page, recorded by a paint device of a given resolution
// (the preview's screen resolution, the PDF's, a printer's). From it, the
// texts that leave their box (a line wrapped below it, a word wider than its
// column) and the lines as a device lays them out, to compare two devices.
#include "reports/kvDocumento.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace kvtest {

// One run of text as drawn: its text and its box in millimetres.
struct TTextoDesenhado
{
    QString Texto;
    QRectF Ret;
};

class TMotorRegistro : public QPaintEngine
{
public:
    TMotorRegistro() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        const QTransform m = painter()->combinedTransform();
        const QRectF r = m.mapRect(QRectF(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent()));
        Textos.push_back({ti.text(), QRectF(r.x() / PxPorMm, r.y() / PxPorMm, r.width() / PxPorMm,
                                            r.height() / PxPorMm)});
    }
    Type type() const override { return QPaintEngine::User; }

    double PxPorMm = 1;
    std::vector<TTextoDesenhado> Textos;
};

class TDispositivoRegistro : public QPaintDevice
{
public:
    explicit TDispositivoRegistro(double dpi) : prvDpi(int(std::lround(dpi)))
    {
        prvMotor.PxPorMm = dpi / 25.4;
    }
    ~TDispositivoRegistro() override = default;
    QPaintEngine *paintEngine() const override { return &prvMotor; }
    std::vector<TTextoDesenhado> &Textos() { return prvMotor.Textos; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return int(210 * prvDpi / 25.4);
        case PdmHeight:
            return int(297 * prvDpi / 25.4);
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return prvDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    int prvDpi;
    mutable TMotorRegistro prvMotor;
};

// The runs of text of page `indice` drawn at `dpi` (as the preview draws a
// page at its zoom: `dpi` pixels an inch).
inline std::vector<TTextoDesenhado> TextosDesenhados(const kvrel::TDocumento &d, int indice, double dpi)
{
    TDispositivoRegistro dispositivo(dpi);
    QPainter p(&dispositivo);
    kvrel::DesenhaPagina(p, d, indice, dpi / 25.4);
    p.end();
    return dispositivo.Textos();
}

// Every run of text of the document drawn at `dpi` that does not lie inside
// the box of a text of its page holding it, as "page: text".
inline QStringList TextosForaDaCaixa(const kvrel::TDocumento &d, double dpi)
{
    constexpr double FOLGA = 0.05; // mm
    QStringList r;
    for (int i = 0; i < d.NumeroPaginas(); ++i)
        for (const TTextoDesenhado &t : TextosDesenhados(d, i, dpi)) {
            const QString texto = t.Texto.trimmed();
            if (texto.isEmpty())
                continue;
            bool dentro = false;
            for (const kvrel::TElemento &e : d.Paginas[size_t(i)].Elementos)
                if (e.Tipo == kvrel::TTipoElemento::Texto &&
                    QString(e.Texto)
                        .replace(QLatin1String(kvrel::TOKEN_PAGINA), QString::number(i + 1))
                        .replace(QLatin1String(kvrel::TOKEN_PAGINAS), QString::number(d.NumeroPaginas()))
                        .contains(texto) &&
                    e.Ret.adjusted(-FOLGA, -FOLGA, FOLGA, FOLGA).contains(t.Ret)) {
                    dentro = true;
                    break;
                }
            if (!dentro)
                r << QStringLiteral("%1: %2").arg(i + 1).arg(texto);
        }
    return r;
}

// Where the lines drawn at `dpi` differ from those drawn at `referencia`
// (a line broken elsewhere, or placed more than a tenth of a millimetre
// away), as "page: text × text".
inline QStringList DiferencasDeLinhas(const kvrel::TDocumento &d, double dpi, double referencia)
{
    QStringList r;
    for (int i = 0; i < d.NumeroPaginas(); ++i) {
        const std::vector<TTextoDesenhado> a = TextosDesenhados(d, i, dpi);
        const std::vector<TTextoDesenhado> b = TextosDesenhados(d, i, referencia);
        for (size_t j = 0; j < std::max(a.size(), b.size()); ++j) {
            const QString ta = j < a.size() ? a[j].Texto : QStringLiteral("(nada)");
            const QString tb = j < b.size() ? b[j].Texto : QStringLiteral("(nada)");
            if (j >= a.size() || j >= b.size() || ta != tb || std::abs(a[j].Ret.x() - b[j].Ret.x()) > 0.1 ||
                std::abs(a[j].Ret.bottom() - b[j].Ret.bottom()) > 0.1)
                r << QStringLiteral("%1: %2 × %3").arg(i + 1).arg(ta, tb);
        }
    }
    return r;
}

} // namespace kvtest
