#include "components/qxToolBar.h"

#include <QActionEvent>
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

QColor Sombra()
{
    return QApplication::palette().color(QPalette::Dark); // clBtnShadow
}

QColor SombraEscura()
{
    return QApplication::palette().color(QPalette::Shadow); // cl3DDkShadow
}

// A rectangle with exclusive right and bottom edges, as the drawing rules
// count them.
struct TRet
{
    int l, t, r, b;
    int w() const { return r - l; }
    int h() const { return b - t; }
    QRect q() const { return QRect(l, t, r - l, b - t); }
};

TRet De(const QRect &q)
{
    return {q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
}

// Fills `r` with a pattern of dot pairs every 3 pixels.
void Textura(QPainter &p, const TRet &r, const QColor &fundo, const QColor &c1, const QColor &c2)
{
    if (r.w() <= 2 || r.h() <= 2)
        return;
    QImage img(r.w(), r.h(), QImage::Format_RGB32);
    img.fill(fundo);
    for (int y = 0; y < r.h(); y += 3)
        for (int x = 0; x < r.w(); x += 3) {
            if (x + 1 < r.w() && y + 1 < r.h())
                img.setPixel(x + 1, y + 1, c1.rgb());
            if (x + 2 < r.w() && y + 2 < r.h())
                img.setPixel(x + 2, y + 2, c2.rgb());
        }
    p.drawImage(r.l, r.t, img);
}

} // namespace

TqxToolBar::TqxToolBar(QWidget *AOwner) : QToolBar(AOwner)
{
    FTabColor = QApplication::palette().color(QPalette::Button); // clBtnFace
    FTabHighlightColor = QColor(207, 207, 255);
    FArrowColor = QColor(0, 0, 128);
    FTextureColor1 = QColor(255, 255, 255);
    FTextureColor2 = QColor(0, 0, 128);
    setMouseTracking(true);
    setMovable(false);
    FRestoreVal = CrossSize();
    FRestoreAutosize = FAutoSize;
    RecalcFrame();
}

TqxToolBar::~TqxToolBar() = default;

bool TqxToolBar::Vertical() const
{
    return orientation() == Qt::Vertical;
}

int TqxToolBar::CrossSize() const
{
    return Vertical() ? width() : height();
}

int TqxToolBar::BordaAntes() const
{
    return (FEdgeBorders & (Vertical() ? ebLeft : ebTop)) ? 2 : 0;
}

int TqxToolBar::BordaDepois() const
{
    return (FEdgeBorders & (Vertical() ? ebRight : ebBottom)) ? 2 : 0;
}

// ---- properties ----

void TqxToolBar::SetCaption(const QString &Value)
{
    if (Value != FCaption) {
        FCaption = Value;
        RecalcFrame();
    }
}

void TqxToolBar::SetShowTab(bool Value)
{
    if (Value != FShowTab) {
        FShowTab = Value;
        RecalcFrame();
    }
}

#define KV_COR_ABA(Setter, Campo)                                                                                   \
    void TqxToolBar::Setter(const QColor &Value)                                                                   \
    {                                                                                                              \
        if (Value != Campo) {                                                                                      \
            Campo = Value;                                                                                         \
            RecalcFrame();                                                                                         \
        }                                                                                                          \
    }
KV_COR_ABA(SetTabColor, FTabColor)
KV_COR_ABA(SetTabHighlightColor, FTabHighlightColor)
KV_COR_ABA(SetArrowColor, FArrowColor)
KV_COR_ABA(SetTextureColor1, FTextureColor1)
KV_COR_ABA(SetTextureColor2, FTextureColor2)
#undef KV_COR_ABA

void TqxToolBar::SetTabSizeMaximized(int Value)
{
    if (Value == FTabSizeMaximized)
        return;
    FTabSizeMaximized = Value;
    if (!FMaximized)
        AplicaTamanho();
    RecalcFrame();
}

void TqxToolBar::SetTabSizeMinimized(int Value)
{
    if (Value != FTabSizeMinimized) {
        FTabSizeMinimized = Value;
        RecalcFrame();
    }
}

void TqxToolBar::SetTabIndent(int Value)
{
    if (Value != FTabIndent) {
        FTabIndent = Value;
        RecalcFrame();
    }
}

void TqxToolBar::SetEdgeBorders(int Value)
{
    if (Value != FEdgeBorders) {
        FEdgeBorders = Value;
        if (!FMaximized)
            AplicaTamanho();
        RecalcFrame();
    }
}

int TqxToolBar::Height() const
{
    return CrossSize();
}

void TqxToolBar::SetHeight(int Value)
{
    if (!FMaximized) {
        FRestoreVal = Value;
        return;
    }
    FHeight = Value;
    AplicaTamanho();
}

bool TqxToolBar::AutoSize() const
{
    return FMaximized ? FAutoSize : FRestoreAutosize;
}

void TqxToolBar::SetAutoSize(bool Value)
{
    FRestoreAutosize = Value;
    if (FMaximized) {
        FAutoSize = Value;
        AplicaTamanho();
    }
}

// Gives the bar its cross size: the collapsed strip, a fixed size, or
// whatever its buttons need.
void TqxToolBar::AplicaTamanho()
{
    int fixo = -1;
    if (!FMaximized)
        fixo = FTabSizeMaximized + BordaAntes() + BordaDepois();
    else if (!FAutoSize && FHeight > 0)
        fixo = FHeight;
    if (Vertical()) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        if (fixo >= 0)
            setFixedWidth(fixo);
        else {
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
        }
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        if (fixo >= 0)
            setFixedHeight(fixo);
        else {
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
    }
    updateGeometry();
}

void TqxToolBar::SetMaximized(bool Value)
{
    if (Value == FMaximized)
        return;
    if (Value) {
        FMaximized = true;
        for (const QPointer<QWidget> &w : std::as_const(FEscondidos))
            if (w)
                w->show();
        FEscondidos.clear();
        if (layout())
            layout()->setEnabled(true);
        FAutoSize = FRestoreAutosize;
        FHeight = FRestoreVal;
        AplicaTamanho();
        if (FAutoSize)
            resize(Vertical() ? QSize(sizeHint().width(), height()) : QSize(width(), sizeHint().height()));
        else if (Vertical())
            resize(FRestoreVal, height());
        else
            resize(width(), FRestoreVal);
        RecalcFrame();
        DoMaximize();
    } else {
        FRestoreAutosize = FAutoSize;
        FAutoSize = false;
        FRestoreVal = CrossSize();
        FMaximized = false;
        // No client area: the buttons go out of sight until the bar opens.
        if (layout())
            layout()->setEnabled(false);
        for (QAction *a : actions())
            if (QWidget *w = widgetForAction(a); w && w->isVisible()) {
                w->hide();
                FEscondidos << w;
            }
        AplicaTamanho();
        const int fino = FTabSizeMaximized + BordaAntes() + BordaDepois();
        if (Vertical())
            resize(fino, height());
        else
            resize(width(), fino);
        RecalcFrame();
        DoRestore();
    }
}

void TqxToolBar::DoMaximize()
{
    if (OnMaximize)
        OnMaximize(this);
}

void TqxToolBar::DoRestore()
{
    if (OnRestore)
        OnRestore(this);
}

// The tab takes the leading strip: the buttons begin after it.
void TqxToolBar::RecalcFrame()
{
    int antes = 0;
    if (FShowTab && FMaximized)
        antes = FTabSizeMaximized + FTabIndent;
    const int l = (FEdgeBorders & ebLeft) ? 2 : 0, t = (FEdgeBorders & ebTop) ? 2 : 0;
    const int r = (FEdgeBorders & ebRight) ? 2 : 0, b = (FEdgeBorders & ebBottom) ? 2 : 0;
    // The tool bar's own layout places the buttons: its margins make room.
    const QMargins margens = Vertical() ? QMargins(l, t + antes, r, b) : QMargins(l + antes, t, r, b);
    if (layout())
        layout()->setContentsMargins(margens);
    update();
}

QSize TqxToolBar::sizeHint() const
{
    QSize s = QToolBar::sizeHint();
    if (!FMaximized) {
        const int fino = FTabSizeMaximized + BordaAntes() + BordaDepois();
        return Vertical() ? QSize(fino, s.height()) : QSize(s.width(), fino);
    }
    return s;
}

QSize TqxToolBar::minimumSizeHint() const
{
    if (!FMaximized)
        return sizeHint();
    return QToolBar::minimumSizeHint();
}

void TqxToolBar::actionEvent(QActionEvent *event)
{
    QToolBar::actionEvent(event);
    // A button added while the bar is collapsed stays out of sight too.
    if (!FMaximized && event->type() == QEvent::ActionAdded)
        if (QWidget *w = widgetForAction(event->action()); w && w->isVisible()) {
            w->hide();
            FEscondidos << w;
        }
}

// ---- the tab ----

QRect TqxToolBar::TabRectLocal() const
{
    TRet r{0, 0, width(), height()};
    if (FEdgeBorders & ebLeft) r.l += 2;
    if (FEdgeBorders & ebTop) r.t += 2;
    if (FEdgeBorders & ebRight) r.r -= 2;
    if (FEdgeBorders & ebBottom) r.b -= 2;
    const int comprimento = FMaximized ? FTabSizeMaximized : FTabSizeMinimized;
    if (Vertical())
        r.b = r.t + comprimento;
    else
        r.r = r.l + comprimento;
    return r.q();
}

QRect TqxToolBar::TabRect() const
{
    const QRect local = TabRectLocal();
    return QRect(mapToGlobal(local.topLeft()), local.size());
}

bool TqxToolBar::PointInTab(int X, int Y) const
{
    return TabRect().contains(X, Y);
}

int TqxToolBar::DrawArrowPixels(QPainter &Canvas, const QRect &Rect, int Offset, int Size, const QColor &Color,
                                TDirecaoSeta Direcao, bool Expandida)
{
    if (Size % 2 == 0)
        --Size;
    if (Size < 1)
        Size = 1;
    const int s = 2 * Size - 1;
    const TRet R = De(Rect);
    const QPen anterior = Canvas.pen();
    Canvas.setPen(Color);
    if (Direcao == daBaixo) {
        const int x0 = Expandida ? R.l + (R.w() - s) / 2 + 1 : R.l + (R.w() - s + 1) / 2;
        for (int i = 0; i < Size; ++i)
            for (int k = 0; k < s - 2 * i; ++k)
                Canvas.drawPoint(x0 + i + k, R.t + Offset + i);
    } else {
        const int y0 = Expandida ? R.t + (R.h() - s) / 2 : R.t + (R.h() - s + 1) / 2;
        for (int i = 0; i < Size; ++i)
            for (int k = 0; k < s - 2 * i; ++k)
                Canvas.drawPoint(R.l + Offset + i, y0 + i + k);
    }
    Canvas.setPen(anterior);
    return s;
}

void TqxToolBar::DrawTab(QPainter &p, bool Highlighted)
{
    FIsHighlighted = Highlighted;
    const QColor pincel = Highlighted ? FTabHighlightColor : FTabColor;
    TRet R = De(TabRectLocal());
    const bool vertical = Vertical();
    if (FMaximized) {
        R.r -= 1;
        R.b -= 1;
        R.l -= 1;
        p.fillRect(R.q(), pincel);
        p.setPen(Sombra());
        p.drawLine(R.r, R.t, R.r, R.b);
        p.drawLine(R.l, R.b, R.r, R.b);
        if (!vertical) {
            const int s = DrawArrowPixels(p, R.q(), 2, (R.w() - 2) / 2, FArrowColor, daBaixo, true);
            R.t += 2 + (s + 1) / 2;
        } else {
            const int s = DrawArrowPixels(p, R.q(), 2, (R.h() - 2) / 2, FArrowColor, daDireita, true);
            R.l += 2 + (s + 1) / 2;
        }
        R = {R.l + 2, R.t + 2, R.r - 2, R.b - 2};
    } else {
        R.r -= 1;
        R.b -= 1;
        QPolygon forma;
        if (!vertical)
            forma << QPoint(R.l, R.t) << QPoint(R.r, R.t) << QPoint(R.r - R.h(), R.b) << QPoint(R.l, R.b);
        else
            forma << QPoint(R.l, R.t) << QPoint(R.r, R.t) << QPoint(R.r, R.b - R.w()) << QPoint(R.l, R.b);
        p.setPen(SombraEscura());
        p.setBrush(pincel);
        p.drawPolygon(forma);
        p.setBrush(Qt::NoBrush);
        // Light on the left and top, shadow on the cut edge and the bottom.
        p.setPen(Qt::white);
        p.drawLine(R.l + 1, R.t + 1, R.l + 1, R.b - 1);
        p.drawLine(R.l + 1, R.t + 1, vertical ? R.r - 2 : R.r - 2, R.t + 1);
        p.setPen(Sombra());
        if (!vertical) {
            p.drawLine(R.r - 2, R.t + 1, R.r - R.h() - 1, R.b - 1);
            p.drawLine(R.l + 1, R.b - 1, R.r - R.h() - 1, R.b - 1);
        } else {
            p.drawLine(R.r - 2, R.t + 1, R.r - 2, R.b - R.w() - 1);
            p.drawLine(R.l + 1, R.b - 1, R.r - 2, R.b - R.w() - 1);
        }
        if (!vertical) {
            const int s = DrawArrowPixels(p, R.q(), 2, R.h() / 2, FArrowColor, daDireita, false);
            const int fim = R.r - R.h();
            R = {R.l + 2 + (s + 1) / 2 + 2, R.t + 2, fim, R.b - 2};
        } else {
            const int s = DrawArrowPixels(p, R.q(), 2, R.w() / 2, FArrowColor, daBaixo, false);
            const int fim = R.b - R.w();
            R = {R.l + 2, R.t + 2 + (s + 1) / 2 + 2, R.r - 2, fim};
        }
    }
    Textura(p, R, pincel, FTextureColor1, FTextureColor2);

    if (!FMaximized && !FCaption.isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        if (!vertical) {
            const QRect area(FTabSizeMinimized + 10, 0, std::max(0, width() - FTabSizeMinimized - 10), height());
            p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
        } else {
            p.save();
            p.translate(width() / 2 + p.fontMetrics().ascent() / 2 - 1, FTabSizeMinimized + 10);
            p.rotate(90);
            p.drawText(0, 0, FCaption);
            p.restore();
        }
    }
}

void TqxToolBar::paintEvent(QPaintEvent *event)
{
    QToolBar::paintEvent(event);
    QPainter p(this);
    // Edge borders: an etched line on each chosen side.
    const QColor escuro = Sombra(), claro = palette().color(QPalette::Light);
    if (FEdgeBorders & ebTop) {
        p.setPen(escuro);
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(claro);
        p.drawLine(0, 1, width() - 1, 1);
    }
    if (FEdgeBorders & ebBottom) {
        p.setPen(escuro);
        p.drawLine(0, height() - 2, width() - 1, height() - 2);
        p.setPen(claro);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
    if (FEdgeBorders & ebLeft) {
        p.setPen(escuro);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(claro);
        p.drawLine(1, 0, 1, height() - 1);
    }
    if (FEdgeBorders & ebRight) {
        p.setPen(escuro);
        p.drawLine(width() - 2, 0, width() - 2, height() - 1);
        p.setPen(claro);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    if (FShowTab)
        DrawTab(p, FIsHighlighted);
}

void TqxToolBar::mousePressEvent(QMouseEvent *event)
{
    if (FShowTab && event->button() == Qt::LeftButton) {
        FGotMouseDown = TabRectLocal().contains(event->position().toPoint());
        if (FGotMouseDown) {
            event->accept(); // the bar is not dragged from its tab
            return;
        }
    }
    QToolBar::mousePressEvent(event);
}

void TqxToolBar::mouseReleaseEvent(QMouseEvent *event)
{
    QToolBar::mouseReleaseEvent(event);
    if (FShowTab && event->button() == Qt::LeftButton && FGotMouseDown
        && TabRectLocal().contains(event->position().toPoint())) {
        FGotMouseDown = false;
        SetMaximized(!FMaximized);
        return;
    }
    if (event->button() == Qt::LeftButton)
        FGotMouseDown = false;
}

void TqxToolBar::mouseMoveEvent(QMouseEvent *event)
{
    QToolBar::mouseMoveEvent(event);
    if (!FShowTab)
        return;
    const bool sobre = TabRectLocal().contains(event->position().toPoint());
    if (sobre != FIsHighlighted) {
        FIsHighlighted = sobre;
        update(TabRectLocal());
    }
}

void TqxToolBar::leaveEvent(QEvent *event)
{
    QToolBar::leaveEvent(event);
    if (FIsHighlighted) {
        FIsHighlighted = false;
        update(TabRectLocal());
    }
}

void TqxToolBar::resizeEvent(QResizeEvent *event)
{
    QToolBar::resizeEvent(event);
    update();
}
