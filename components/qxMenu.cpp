#include "components/qxMenu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace {
constexpr int kColunaImagem = 20;
}

TqxMenuStyle::TqxMenuStyle(TqxMenu *Painter) : QProxyStyle(), FPainter(Painter)
{
    setParent(Painter);
}

void TqxMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        DrawItem(option, painter, widget, false);
        return;
    }
    if (element == CE_MenuBarItem) {
        DrawItem(option, painter, widget, true);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TqxMenuStyle::DrawItem(const QStyleOption *option, QPainter *p, const QWidget *widget, bool MenuBar) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item) {
        QProxyStyle::drawControl(MenuBar ? CE_MenuBarItem : CE_MenuItem, option, p, widget);
        return;
    }
    const TqxMenu *m = FPainter;
    p->save();
    const QRect R = item->rect;
    const QRect C(R.left(), R.top(), kColunaImagem, R.height());
    QRect T(R.left() + kColunaImagem, R.top(), R.width() - kColunaImagem, R.height());

    QString texto = item->text;
    QString atalho;
    if (const int tab = texto.indexOf(QLatin1Char('\t')); tab >= 0) {
        atalho = texto.mid(tab + 1);
        texto.truncate(tab);
    }
    texto.prepend(QLatin1Char(' '));
    const bool temImagem = !item->icon.isNull();
    const bool habilitado = item->state & State_Enabled;

    p->fillRect(T, m->BackColor());
    if (MenuBar) {
        p->fillRect(R, m->IconBackColor());
        if (!temImagem)
            T = R;
    }
    if (!MenuBar || temImagem)
        p->fillRect(C, m->IconBackColor());

    QColor corFonte = habilitado ? m->FontColor() : m->DisabledFontColor();
    const bool selecionado = (item->state & State_Selected) || (MenuBar && (item->state & State_Sunken));
    if (selecionado && item->menuItemType != QStyleOptionMenuItem::Separator) {
        p->fillRect(T, m->SelectedBackColor());
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(m->SelectedFontColor());
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(T.adjusted(0, 0, -1, -1), 3, 3);
        if (habilitado)
            corFonte = m->SelectedFontColor();
    }

    if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked) {
        if (temImagem) {
            p->setPen(m->CheckedColor());
            p->setBrush(m->CheckSignColor());
            p->drawRoundedRect(C.adjusted(0, 0, -1, -1), 1.5, 1.5);
        } else {
            p->setPen(m->CheckedColor());
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(C.adjusted(5, 5, -6, -6), 1.5, 1.5);
            p->fillRect(C.adjusted(7, 7, -7, -7), m->CheckSignColor());
        }
    }

    if (temImagem) {
        const QPixmap imagem = item->icon.pixmap(16, 16, habilitado ? QIcon::Normal : QIcon::Disabled);
        p->drawPixmap(C.left() + 2, C.top() + 1, imagem);
    }

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // Halves go to the even neighbour.
        const int m2 = T.top() + static_cast<int>(std::nearbyint(T.height() / 2.0));
        p->setPen(m->SeparatorColor());
        p->drawLine(R.left() + 10, m2, R.right() - 2, m2); // the end point is not drawn
    } else {
        QFont fonte = item->font;
        fonte.setFamily(QStringLiteral("Tahoma"));
        fonte.setBold(item->menuItemType == QStyleOptionMenuItem::DefaultItem);
        fonte.setItalic(false);
        fonte.setUnderline(false);
        fonte.setStrikeOut(false);
        p->setFont(fonte);
        p->setPen(corFonte);
        const QRect area = T.adjusted(2, 2, 0, 0);
        p->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, texto);
        if (!atalho.isEmpty())
            p->drawText(area, Qt::AlignRight | Qt::AlignVCenter, atalho + QLatin1Char(' '));
    }
    p->restore();
}

// ---- the painter ----

TqxMenu::TqxMenu(QWidget *AOwner) : QObject(AOwner), FOwner(AOwner)
{
    FBackColor = QColor(225, 225, 225);
    FIconBackColor = QColor(209, 209, 209);
    FSelectedBackColor = QColor(199, 207, 220);
    FFontColor = QColor(Qt::black);
    FSelectedFontColor = QColor(0, 0, 128);    // clNavy
    FDisabledFontColor = QColor(128, 128, 128); // clGray
    FSeparatorColor = QColor(209, 209, 209);
    FCheckedColor = QColor(128, 128, 128);
    FCheckSignColor = QColor(57, 109, 165);
    FStyle = new TqxMenuStyle(this);
    SetActive(true);
}

TqxMenu::~TqxMenu()
{
    SetActive(false);
}

void TqxMenu::SetActive(bool Value)
{
    if (Value == FActive)
        return;
    FActive = Value;
    HookDrawItemEventHandlers();
}

void TqxMenu::HookDrawItemEventHandlers()
{
    // Menus back to the standard drawing first, then (while active) every
    // menu and menu bar of the form to the painter's style.
    for (const QPointer<QWidget> &w : std::as_const(FHooked))
        if (w && w->style() == FStyle)
            w->setStyle(nullptr);
    FHooked.clear();
    if (!FActive || !FOwner)
        return;
    QList<QWidget *> menus;
    for (QMenuBar *b : FOwner->findChildren<QMenuBar *>())
        menus << b;
    for (QMenu *m : FOwner->findChildren<QMenu *>())
        menus << m;
    for (QWidget *w : std::as_const(menus)) {
        w->setStyle(FStyle);
        FHooked << w;
        w->update();
    }
}
