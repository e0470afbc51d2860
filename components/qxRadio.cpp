#include "components/qxRadio.h"

#include "components/qxComum.h"

#include <QEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcutEvent>
#include <QVBoxLayout>

// ====================================================================== TqxRadio

TqxRadio::TqxRadio(QWidget *parent) : QWidget(parent)
{
    resize(97, 19);
    ColorUnChecked = qxCores::clBtnHighlight();
    ColorChecked = QColor(0, 0, 255);
    ColorLineFocus = QColor(0, 0, 255);
    FColorLine = qxCores::clBtnHighlight();
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
    FMyPanel = new QFrame(this);
    FMyPanel->setFrameShape(QFrame::NoFrame);
    FMyPanel->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch();
    l->addWidget(FMyPanel);
    FMyPanel->setFixedHeight(1);
    SetColorLine(FColorLine);
}

static void PintaSublinhado(QFrame *f, const QColor &c)
{
    QPalette p = f->palette();
    p.setColor(QPalette::Window, c);
    f->setPalette(p);
}

void TqxRadio::SetColorLine(const QColor &c)
{
    FColorLine = c;
    if (isEnabled() && !hasFocus())
        PintaSublinhado(FMyPanel, c);
    update();
}

void TqxRadio::SetCaption(const QString &c)
{
    FCaption = c;
    if (FAtalho)
        releaseShortcut(FAtalho);
    FAtalho = 0;
    const QKeySequence tecla = QKeySequence::mnemonic(c);
    if (!tecla.isEmpty())
        FAtalho = grabShortcut(tecla);
    update();
}

void TqxRadio::SetChecked(bool v)
{
    if (v == FChecked)
        return;
    setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus); // only the checked radio is a tab stop
    FChecked = v;
    if (v) {
        if (parentWidget())
            for (TqxRadio *irmao : parentWidget()->findChildren<TqxRadio *>(QString(), Qt::FindDirectChildrenOnly))
                if (irmao != this)
                    irmao->SetChecked(false);
        emit OnClick();
    }
    update();
}

void TqxRadio::SetHintSecondLine(const QString &s)
{
    FHintTwo = s;
    if (!toolTip().isEmpty() && !s.isEmpty())
        setToolTip(toolTip() + QLatin1Char('\n') + s);
}

void TqxRadio::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    SetChecked(true);
}

void TqxRadio::mouseDoubleClickEvent(QMouseEvent *e)
{
    QWidget::mouseDoubleClickEvent(e);
    emit OnClick();
}

void TqxRadio::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit OnClick();
        if (EnterAsTab)
            focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TqxRadio::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent *>(e)->shortcutId() == FAtalho) {
        if (isEnabled() && isVisible()) {
            emit OnClick();
            setFocus(Qt::ShortcutFocusReason);
            SetChecked(true);
            return true;
        }
    }
    return QWidget::event(e);
}

void TqxRadio::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    PintaSublinhado(FMyPanel, ColorLineFocus);
    SetChecked(true);
    update();
}

void TqxRadio::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    PintaSublinhado(FMyPanel, FColorLine);
    update();
}

void TqxRadio::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    if (!isEnabled())
        return;
    if (HotTrack)
        Index = 1;
    if (HandCursor)
        setCursor(Qt::PointingHandCursor);
    update();
    emit OnMouseEnter();
}

void TqxRadio::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    if (!isEnabled())
        return;
    Index = 0;
    if (HandCursor)
        unsetCursor();
    update();
    emit OnMouseExit();
}

void TqxRadio::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        PintaSublinhado(FMyPanel, isEnabled() ? FColorLine : qxCores::clBtnShadow());
        if (!isEnabled())
            Index = 0;
    }
    update();
}

void TqxRadio::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect M = rect();
    const QColor fundo = palette().color(QPalette::Window);
    if (!Transparent)
        p.fillRect(M, fundo);
    const QFontMetrics fm(font());
    const int y = M.top() + (M.height() - fm.height()) / 2;
    const QString texto = QString(FCaption).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    QRect capt(FAligment == raRightJustify ? M.left() + 18 : M.left() + 2, y, fm.horizontalAdvance(texto), fm.height());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!isEnabled()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(capt, flags, FCaption);
        p.setPen(qxCores::clBtnHighlight());
        p.drawText(capt.translated(1, 1), flags, FCaption);
        p.setPen(qxCores::clBtnShadow());
        p.drawText(capt, flags, FCaption);
    } else {
        p.setPen(HotTrack && Index == 1 ? QColor(0, 0, 255) : palette().color(QPalette::WindowText));
        p.drawText(capt, flags, FCaption);
    }
    const int yt = M.top() + (M.height() - 9) / 2;
    const QColor cor = !isEnabled() ? fundo : FChecked ? ColorChecked : ColorUnChecked;
    p.setPen(isEnabled() ? cor : qxCores::clBtnShadow());
    p.setBrush(cor);
    QPolygon tri;
    if (FAligment == raRightJustify)
        tri << QPoint(M.left() + 2, yt) << QPoint(M.left() + 2, yt + 9) << QPoint(M.left() + 11, yt + 4);
    else
        tri << QPoint(M.right() - 2, yt) << QPoint(M.right() - 11, yt + 4) << QPoint(M.right() - 2, yt + 8);
    p.drawPolygon(tri);
}

// ============================================================ TqxCustomGroupBox

TqxCustomGroupBox::TqxCustomGroupBox(QWidget *parent) : QGroupBox(parent)
{
    FColorLineFrame = qxCores::clBtnShadow();
    FColorCaption = qxCores::clBtnFace();
    setAttribute(Qt::WA_Hover);
}

void TqxCustomGroupBox::SetStyleFrame(TStyleFrame s)
{
    FStyleFrame = s;
    if (s == sfStandardFrame)
        FFrameRadius = 10;
    update();
}

void TqxCustomGroupBox::SetHintSecondLine(const QString &s)
{
    FHintTwo = s;
    if (!toolTip().isEmpty() && !s.isEmpty())
        setToolTip(toolTip() + QLatin1Char('\n') + s);
}

QRect TqxCustomGroupBox::CaptionRect() const
{
    if (title().isEmpty())
        return QRect();
    const QFontMetrics fm(font());
    const int largura = fm.horizontalAdvance(title());
    const int esquerda = FCaptionAlign == caLeft ? FFrameRadius / 4 + 12 : width() - largura - FFrameRadius / 4 - 12;
    return QRect(esquerda, 0, largura, fm.height());
}

void TqxCustomGroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!FTransparent)
        p.fillRect(rect(), palette().color(QPalette::Window));
    const int th = QFontMetrics(font()).height();
    const QRect R(0, th / 2 - 1, width(), height() - (th / 2 - 1));
    switch (FStyleFrame) {
    case sfRoundFrame:
        p.setPen(FColorLineFrame);
        p.setBrush(FTransparent ? QBrush(Qt::NoBrush) : QBrush(palette().color(QPalette::Window)));
        p.drawRoundedRect(QRect(QPoint(R.left() + 2, R.top()), QPoint(R.right() - 2, R.bottom() - 2)),
                          FFrameRadius / 2.0, FFrameRadius / 2.0);
        break;
    case sfStandardFrame:
        p.setBrush(Qt::NoBrush);
        p.setPen(qxCores::clBtnHighlight());
        p.drawRect(QRect(QPoint(R.left() + 1, R.top() + 1), QPoint(R.right(), R.bottom())));
        p.setPen(qxCores::clBtnShadow());
        p.drawRect(QRect(QPoint(R.left(), R.top()), QPoint(R.right() - 1, R.bottom() - 1)));
        break;
    case sf3DRoundFrame:
        p.setBrush(Qt::NoBrush);
        p.setPen(qxCores::clBtnHighlight());
        p.drawRoundedRect(QRect(QPoint(R.left() + 3, R.top() + 1), QPoint(R.right() - 2, R.bottom() - 2)),
                          FFrameRadius / 2.0, FFrameRadius / 2.0);
        p.setPen(qxCores::clBtnShadow());
        p.drawRoundedRect(QRect(QPoint(R.left() + 2, R.top()), QPoint(R.right() - 3, R.bottom() - 3)),
                          FFrameRadius / 2.0, FFrameRadius / 2.0);
        break;
    }
    const QRect capt = CaptionRect();
    if (!capt.isNull()) {
        p.fillRect(capt, FColorCaption);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(capt, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
}

void TqxCustomGroupBox::enterEvent(QEnterEvent *e)
{
    QGroupBox::enterEvent(e);
    emit OnMouseEnter();
}

void TqxCustomGroupBox::leaveEvent(QEvent *e)
{
    QGroupBox::leaveEvent(e);
    emit OnMouseExit();
}
