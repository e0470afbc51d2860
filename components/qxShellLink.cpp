#include "components/qxShellLink.h"

#include "foundation/kvDialogos.h"

#include <QMouseEvent>

TqxShellLink::TqxShellLink(QWidget *AOwner) : QLabel(AOwner)
{
    FSaveFont = font();
    FSaveFontColor = palette().color(QPalette::WindowText);
    OnClick = [](TqxShellLink *Sender) { Sender->AbreLink(); };
}

TqxShellLink::~TqxShellLink() = default;

void TqxShellLink::AbreLink()
{
    const QString alvo = FLink.trimmed();
    if (alvo.isEmpty())
        return;
    ExecutaArquivo(nullptr, alvo); // a link that does not open says why
}

void TqxShellLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    FSaveFont = font();
    FSaveFontColor = palette().color(QPalette::WindowText);
    setFont(FFocusFont);
    if (FFocusFontColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, FFocusFontColor);
        setPalette(p);
    }
    if (FHandCursor)
        setCursor(Qt::PointingHandCursor);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TqxShellLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setFont(FSaveFont);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, FSaveFontColor);
    setPalette(p);
    if (FHandCursor)
        unsetCursor();
    if (OnMouseExit)
        OnMouseExit(this);
}

void TqxShellLink::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    FPressed = event->button() == Qt::LeftButton;
}

void TqxShellLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const bool clique = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (clique && OnClick)
        OnClick(this);
}
