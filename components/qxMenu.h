#pragma once
// TqxMenu: placed on a form, paints every menu of that form itself: a light
// background, a 20-pixel column for images and check signs, a rounded
// highlight for the selected item, "Tahoma" captions and right-aligned
// shortcuts. It hands the form's menus and menu bars a style of its own;
// menus created after it are painted once HookDrawItemEventHandlers runs
// again.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>
#include <QList>

class QWidget;
class TqxMenu;

// The style that draws the menu items with the painter's colours.
class TqxMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit TqxMenuStyle(TqxMenu *Painter);
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    void DrawItem(const QStyleOption *option, QPainter *painter, const QWidget *widget, bool MenuBar) const;
    TqxMenu *FPainter;
};

class TqxMenu : public QObject
{
    Q_OBJECT
public:
    // `AOwner` is the form whose menus are painted; they are hooked at once.
    explicit TqxMenu(QWidget *AOwner);
    ~TqxMenu() override;

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    void HookDrawItemEventHandlers();

    QColor BackColor() const { return FBackColor; }
    void SetBackColor(const QColor &Value) { FBackColor = Value; }
    QColor IconBackColor() const { return FIconBackColor; }
    void SetIconBackColor(const QColor &Value) { FIconBackColor = Value; }
    QColor SelectedBackColor() const { return FSelectedBackColor; }
    void SetSelectedBackColor(const QColor &Value) { FSelectedBackColor = Value; }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor &Value) { FFontColor = Value; }
    QColor SelectedFontColor() const { return FSelectedFontColor; }
    void SetSelectedFontColor(const QColor &Value) { FSelectedFontColor = Value; }
    QColor DisabledFontColor() const { return FDisabledFontColor; }
    void SetDisabledFontColor(const QColor &Value) { FDisabledFontColor = Value; }
    QColor SeparatorColor() const { return FSeparatorColor; }
    void SetSeparatorColor(const QColor &Value) { FSeparatorColor = Value; }
    QColor CheckedColor() const { return FCheckedColor; }
    void SetCheckedColor(const QColor &Value) { FCheckedColor = Value; }
    QColor CheckSignColor() const { return FCheckSignColor; }
    void SetCheckSignColor(const QColor &Value) { FCheckSignColor = Value; }

    TqxMenuStyle *Style() const { return FStyle; }

private:
    QPointer<QWidget> FOwner;
    bool FActive = false;
    QColor FSelectedBackColor;
    QColor FIconBackColor;
    QColor FSeparatorColor;
    QColor FBackColor;
    QColor FSelectedFontColor;
    QColor FFontColor;
    QColor FCheckSignColor;
    QColor FCheckedColor;
    QColor FDisabledFontColor;
    TqxMenuStyle *FStyle = nullptr;
    QList<QPointer<QWidget>> FHooked;
};
