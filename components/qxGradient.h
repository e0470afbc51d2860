#pragma once
// TqxGradient: fills its rectangle with a two-colour gradient in one of 23
// geometric styles (or a pattern its owner draws). The gradient is computed
// once into a small pattern image from a 256-entry colour table; painting
// stretches that image over the control.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

enum TGradientStyle : int {
    gsCustom, gsRadialC, gsRadialT, gsRadialB, gsRadialL, gsRadialR, gsRadialTL, gsRadialTR, gsRadialBL,
    gsRadialBR, gsLinearH, gsLinearV, gsReflectedH, gsReflectedV, gsDiagonalLF, gsDiagonalLB, gsDiagonalRF,
    gsDiagonalRB, gsArrowL, gsArrowR, gsArrowU, gsArrowD, gsDiamond, gsButterfly
};

// 256 colour quads; a QRgb in memory is blue, green, red and a fourth byte,
// so the table is drawn straight into a 32-bit image.
using TGradientColors = std::array<QRgb, 256>;

class TqxGradient;
using TCustomGradientEvent = std::function<void(TqxGradient *Sender, const TGradientColors &Colors, QImage &Pattern)>;

// The colour table of begin colour A and end colour B (already swapped when
// reversed), with shift and rotation in per cent (-100 … 100).
void MontaTabelaGradiente(const QColor &A, const QColor &B, int Shift, int Rotation, TGradientColors &Colors);
// The pattern image of a geometric style (gsRadialC … gsButterfly) from a
// colour table; a null image for gsCustom.
QImage MontaPadraoGradiente(TGradientStyle Style, const TGradientColors &Colors);
// The table index at (x, y) of a geometric style's pattern.
int IndiceGradiente(TGradientStyle Style, int x, int y);
// Windows' MulDiv: a × b ÷ c rounded to the nearest, halves away from zero.
int qxMulDiv(int a, int b, int c);

class TqxGradient : public QWidget
{
    Q_OBJECT
public:
    explicit TqxGradient(QWidget *AOwner = nullptr);
    ~TqxGradient() override;

    QColor ColorBegin() const { return fColorBegin; }
    void SetColorBegin(const QColor &Value);
    QColor ColorEnd() const { return fColorEnd; }
    void SetColorEnd(const QColor &Value);
    bool UseSysColors() const { return fUseSysColors; }
    void SetUseSysColors(bool Value);
    TGradientStyle Style() const { return TGradientStyle(fStyle); }
    void SetStyle(TGradientStyle Value);
    int Shift() const { return fShift; }
    void SetShift(int Value);
    int Rotation() const { return fRotation; }
    void SetRotation(int Value);
    bool Reverse() const { return fReverse; }
    void SetReverse(bool Value);
    QColor BorderColor() const { return fBorderColor; }
    void SetBorderColor(const QColor &Value);
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int Value);

    void BeginUpdate();
    void EndUpdate();
    // Copies the pattern; false while it is being rebuilt, inside an update,
    // or without a target.
    bool CopyPatternTo(QImage *Bitmap) const;
    void InvalidatePattern();

    const TGradientColors &Colors() const { return fColors; }
    const QImage &Pattern() const { return fPattern; }

    TCustomGradientEvent OnCustom;
    std::function<void(TqxGradient *Sender)> OnMouseEnter;
    std::function<void(TqxGradient *Sender)> OnMouseLeave;
    std::function<void(TqxGradient *Sender)> OnClick;
    std::function<void(TqxGradient *Sender)> OnDblClick;
    std::function<void(TqxGradient *Sender, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;

protected:
    virtual void UpdatePattern();
    virtual void UpdateSysColors();
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor fColorBegin;
    QColor fColorEnd;
    bool fUseSysColors = false;
    quint8 fStyle = gsRadialC;
    qint8 fShift = 0;
    qint8 fRotation = 0;
    bool fReverse = false;
    QImage fPattern;
    QColor fBorderColor;
    int fBorderWidth = 0;
    int UpdateCount = 0;
    bool UpdatePended = false;
    bool Dirty = false;
    TGradientColors fColors{};
};
