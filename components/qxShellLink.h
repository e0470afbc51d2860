#pragma once
// TqxShellLink: a text label that acts as a hyperlink. A click hands `Link`
// (a web address, a "mailto:" address or a file) to the desktop; while the
// pointer is over it the label shows `FocusFont` and, optionally, a hand
// cursor.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <functional>

class TqxShellLink : public QLabel
{
    Q_OBJECT
public:
    explicit TqxShellLink(QWidget *AOwner = nullptr);
    ~TqxShellLink() override;

    QString Link() const { return FLink; }
    void SetLink(const QString &Value) { FLink = Value; }
    // The font (and its colour) shown while the pointer is over the label.
    QFont FocusFont() const { return FFocusFont; }
    void SetFocusFont(const QFont &Value) { FFocusFont = Value; }
    QColor FocusFontColor() const { return FFocusFontColor; }
    void SetFocusFontColor(const QColor &Value) { FFocusFontColor = Value; }
    bool HandCursor() const { return FHandCursor; }
    void SetHandCursor(bool Value) { FHandCursor = Value; }

    // The built-in click: opens the trimmed `Link` with the desktop's program;
    // a blank link does nothing and a link that cannot be opened says nothing.
    void AbreLink();

    // Starts as the built-in click; a form that sets its own replaces it.
    std::function<void(TqxShellLink *Sender)> OnClick;
    std::function<void(TqxShellLink *Sender)> OnMouseEnter;
    std::function<void(TqxShellLink *Sender)> OnMouseExit;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFont FFocusFont;
    QColor FFocusFontColor;
    QFont FSaveFont;
    QColor FSaveFontColor;
    QString FLink;
    bool FHandCursor = false;
    bool FPressed = false;
};
