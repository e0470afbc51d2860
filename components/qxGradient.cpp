#include "components/qxGradient.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <cstdlib>

int qxMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long produto = static_cast<long long>(a) * b;
    const long long mod = std::llabs(produto), div = std::llabs(static_cast<long long>(c));
    const long long q = (2 * mod + div) / (2 * div);
    return static_cast<int>(((produto < 0) != (c < 0)) ? -q : q);
}

void MontaTabelaGradiente(const QColor &cA, const QColor &cB, int Shift, int Rotation, TGradientColors &Colors)
{
    int A[3] = {cA.red(), cA.green(), cA.blue()};
    int B[3] = {cB.red(), cB.green(), cB.blue()};
    // Shift: one end moves toward the other (both computed from the colours
    // as they were).
    const int A0[3] = {A[0], A[1], A[2]};
    const int B0[3] = {B[0], B[1], B[2]};
    for (int k = 0; k < 3; ++k) {
        if (Shift > 0)
            A[k] = A0[k] + qxMulDiv(B0[k] - A0[k], Shift, 100);
        else if (Shift < 0)
            B[k] = B0[k] + qxMulDiv(B0[k] - A0[k], Shift, 100);
    }
    const int c = qxMulDiv(255, Rotation, 100);
    int canal[3][256];
    for (int k = 0; k < 3; ++k) {
        const int d = B[k] - A[k];
        if (c == 0) {
            for (int i = 0; i <= 255; ++i)
                canal[k][i] = A[k] + i * d / 255;
        } else if (c > 0) {
            const int m = 255 - c;
            for (int i = 0; i < m; ++i)
                canal[k][i] = A[k] + i * d / m;
            for (int i = m; i <= 255; ++i)
                canal[k][i] = A[k] + (255 - i) * d / (255 - m);
        } else {
            const int m = -c;
            for (int i = 0; i <= m; ++i)
                canal[k][i] = B[k] - i * d / m;
            for (int i = m + 1; i <= 255; ++i)
                canal[k][i] = B[k] - (255 - i) * d / (255 - m);
        }
    }
    for (int i = 0; i <= 255; ++i)
        Colors[i] = qRgb(canal[0][i], canal[1][i], canal[2][i]);
}

namespace {

int Distancia(int x, int y)
{
    return static_cast<int>(std::lround(std::sqrt(double(x * x + y * y))));
}

int Espelho(int v)
{
    return v <= 180 ? v : 361 - v;
}

QSize TamanhoPadrao(TGradientStyle s)
{
    switch (s) {
    case gsRadialC: return {362, 362};
    case gsRadialT: case gsRadialB: return {362, 181};
    case gsRadialL: case gsRadialR: return {181, 362};
    case gsRadialTL: case gsRadialTR: case gsRadialBL: case gsRadialBR: return {181, 181};
    case gsLinearH: return {256, 1};
    case gsLinearV: return {1, 256};
    case gsReflectedH: return {1, 512};
    case gsReflectedV: return {512, 1};
    case gsDiagonalLF: case gsDiagonalLB: return {128, 129};
    case gsDiagonalRF: case gsDiagonalRB: return {256, 256};
    case gsArrowL: case gsArrowR: return {129, 256};
    case gsArrowU: case gsArrowD: return {256, 129};
    case gsDiamond: case gsButterfly: return {256, 256};
    default: return {};
    }
}

} // namespace

int IndiceGradiente(TGradientStyle s, int x, int y)
{
    switch (s) {
    case gsRadialC: return Distancia(180 - Espelho(x), 180 - Espelho(y));
    case gsRadialT: return Distancia(180 - Espelho(x), y);
    case gsRadialB: return Distancia(180 - Espelho(x), 180 - y);
    case gsRadialL: return Distancia(x, 180 - Espelho(y));
    case gsRadialR: return Distancia(180 - x, 180 - Espelho(y));
    case gsRadialTL: return Distancia(x, y);
    case gsRadialTR: return Distancia(180 - x, y);
    case gsRadialBL: return Distancia(x, 180 - y);
    case gsRadialBR: return Distancia(180 - x, 180 - y);
    case gsLinearH: return x;
    case gsLinearV: return y;
    case gsReflectedH: return y <= 255 ? 255 - y : y - 256;
    case gsReflectedV: return x <= 255 ? 255 - x : x - 256;
    case gsDiagonalLF: return x + y;
    case gsDiagonalLB: return y - x + 127;
    case gsDiagonalRF: return std::abs(x + y - 255);
    case gsDiagonalRB: return std::abs(x - y);
    case gsArrowL: return y <= 127 ? 255 - y - x : y - x;
    case gsArrowR: return y <= 127 ? x - y + 127 : x + y - 128;
    case gsArrowU: return x <= 127 ? 255 - y - x : x - y;
    case gsArrowD: return x <= 127 ? y - x + 127 : y + x - 128;
    case gsDiamond:
        if (y <= 127)
            return x <= 127 ? 255 - y - x : x - y;
        return x <= 127 ? y - x : y + x - 255;
    case gsButterfly:
        if (y <= 127)
            return x <= 127 ? x - y + 128 : 383 - y - x;
        return x <= 127 ? x + y - 128 : y - x + 128;
    default: return 0;
    }
}

QImage MontaPadraoGradiente(TGradientStyle Style, const TGradientColors &Colors)
{
    const QSize tamanho = TamanhoPadrao(Style);
    if (tamanho.isEmpty())
        return QImage();
    QImage padrao(tamanho, QImage::Format_RGB32);
    const bool radial = Style >= gsRadialC && Style <= gsRadialBR;
    for (int y = 0; y < tamanho.height(); ++y) {
        QRgb *linha = reinterpret_cast<QRgb *>(padrao.scanLine(y));
        for (int x = 0; x < tamanho.width(); ++x) {
            // Radial distances of the mirrored styles repeat: only one
            // quadrant needs a square root, the rest copies it.
            if (radial && (x > 180 || y > 180) && (Style == gsRadialC || Style == gsRadialT || Style == gsRadialB
                                                   || Style == gsRadialL || Style == gsRadialR)) {
                const int xs = (Style == gsRadialL || Style == gsRadialR) ? x : Espelho(x);
                const int ys = (Style == gsRadialT || Style == gsRadialB) ? y : Espelho(y);
                if (xs != x || ys != y) {
                    linha[x] = reinterpret_cast<const QRgb *>(padrao.constScanLine(ys))[xs];
                    continue;
                }
            }
            linha[x] = Colors[std::clamp(IndiceGradiente(Style, x, y), 0, 255)];
        }
    }
    return padrao;
}

// ---- the control ----

TqxGradient::TqxGradient(QWidget *AOwner) : QWidget(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(100, 100);
    fColorBegin = QColor(Qt::white);
    fColorEnd = QApplication::palette().color(QPalette::Button); // clBtnFace
    fBorderColor = QApplication::palette().color(QPalette::Window); // clActiveBorder
    fPattern = QImage(1, 1, QImage::Format_RGB32);
    UpdatePattern();
}

TqxGradient::~TqxGradient() = default;

void TqxGradient::SetColorBegin(const QColor &Value)
{
    if (Value == fColorBegin)
        return;
    fColorBegin = Value;
    fUseSysColors = false;
    UpdatePattern();
}

void TqxGradient::SetColorEnd(const QColor &Value)
{
    if (Value == fColorEnd)
        return;
    fColorEnd = Value;
    fUseSysColors = false;
    UpdatePattern();
}

void TqxGradient::SetUseSysColors(bool Value)
{
    if (Value == fUseSysColors)
        return;
    fUseSysColors = Value;
    if (Value)
        UpdateSysColors();
}

void TqxGradient::SetStyle(TGradientStyle Value)
{
    if (Value == fStyle)
        return;
    fStyle = quint8(Value);
    UpdatePattern();
}

void TqxGradient::SetShift(int Value)
{
    Value = std::clamp(Value, -100, 100);
    if (Value == fShift)
        return;
    fShift = qint8(Value);
    UpdatePattern();
}

void TqxGradient::SetRotation(int Value)
{
    Value = std::clamp(Value, -100, 100);
    if (Value == fRotation)
        return;
    fRotation = qint8(Value);
    UpdatePattern();
}

void TqxGradient::SetReverse(bool Value)
{
    if (Value == fReverse)
        return;
    fReverse = Value;
    UpdatePattern();
}

void TqxGradient::SetBorderColor(const QColor &Value)
{
    if (Value == fBorderColor)
        return;
    fBorderColor = Value;
    update();
}

void TqxGradient::SetBorderWidth(int Value)
{
    Value = std::max(Value, 0);
    if (Value == fBorderWidth)
        return;
    fBorderWidth = Value;
    update();
}

void TqxGradient::BeginUpdate()
{
    ++UpdateCount;
}

void TqxGradient::EndUpdate()
{
    if (UpdateCount == 0)
        return;
    --UpdateCount;
    if (UpdateCount == 0 && UpdatePended)
        UpdatePattern();
}

bool TqxGradient::CopyPatternTo(QImage *Bitmap) const
{
    if (Dirty || UpdateCount > 0 || !Bitmap)
        return false;
    *Bitmap = fPattern.copy();
    return true;
}

void TqxGradient::InvalidatePattern()
{
    UpdatePattern();
}

void TqxGradient::UpdatePattern()
{
    UpdatePended = true;
    if (UpdateCount > 0)
        return;
    UpdatePended = false;

    QColor A = fColorBegin, B = fColorEnd;
    if (fReverse)
        std::swap(A, B);
    MontaTabelaGradiente(A, B, fShift, fRotation, fColors);

    Dirty = true;
    struct Limpa {
        bool &sujo;
        ~Limpa() { sujo = false; }
    } limpa{Dirty};
    if (fStyle != gsCustom) {
        fPattern = MontaPadraoGradiente(TGradientStyle(fStyle), fColors);
    } else if (OnCustom) {
        OnCustom(this, fColors, fPattern);
    } else {
        QImage xadrez(2, 2, QImage::Format_RGB32);
        xadrez.setPixel(0, 0, A.rgb());
        xadrez.setPixel(1, 1, A.rgb());
        xadrez.setPixel(0, 1, B.rgb());
        xadrez.setPixel(1, 0, B.rgb());
        fPattern = xadrez;
    }
    update();
}

void TqxGradient::UpdateSysColors()
{
    // The active caption's colours are the palette's highlight, plain and
    // lightened for the gradient's end.
    BeginUpdate();
    const QPalette paleta = QApplication::palette();
    SetColorBegin(paleta.color(QPalette::Active, QPalette::Highlight));
    const QColor fim = paleta.color(QPalette::Active, QPalette::Highlight).lighter(160);
    if (fim.isValid()) {
        SetColorEnd(fim);
        fUseSysColors = true;
    } else {
        SetColorEnd(fColorBegin);
        fUseSysColors = false;
    }
    EndUpdate();
}

void TqxGradient::paintEvent(QPaintEvent *)
{
    if (Dirty || fPattern.isNull())
        return;
    QPainter p(this);
    QRect area = rect();
    if (fBorderWidth > 0) {
        // The frame lies inside the control.
        const int w = fBorderWidth;
        p.fillRect(QRect(area.left(), area.top(), area.width(), w), fBorderColor);
        p.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), fBorderColor);
        p.fillRect(QRect(area.left(), area.top(), w, area.height()), fBorderColor);
        p.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), fBorderColor);
        area = area.adjusted(w, w, -w, -w);
    }
    if (area.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(area, fPattern);
}

void TqxGradient::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TqxGradient::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TqxGradient::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TqxGradient::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TqxGradient::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (OnMouseMove) {
        const QPoint p = event->position().toPoint();
        OnMouseMove(this, event->modifiers(), p.x(), p.y());
    }
}

void TqxGradient::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && fUseSysColors)
        UpdateSysColors();
}
