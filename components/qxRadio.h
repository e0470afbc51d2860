#pragma once
// Painted radio button (a small triangle in place of the dot, an underline
// that lights up with the focus, hot tracking) and the group frame that
// draws its own rounded, etched or three-dimensional frame and caption.
#include <QGroupBox>
#include <QWidget>

class QFrame;

enum TRadioAligment { raRightJustify, raLeftJustify };
enum TStyleFrame { sfRoundFrame, sfStandardFrame, sf3DRoundFrame };
enum TCaptionAlign { caLeft, caRight };

class TqxRadio : public QWidget
{
    Q_OBJECT
public:
    explicit TqxRadio(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &c);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v);
    TRadioAligment Aligment() const { return FAligment; }
    void SetAligment(TRadioAligment a) { FAligment = a; update(); }
    QColor ColorUnChecked, ColorChecked, ColorLineFocus;
    QColor ColorLine() const { return FColorLine; }
    void SetColorLine(const QColor &c);
    bool HotTrack = true;
    bool HandCursor = true;
    bool Transparent = false;
    bool EnterAsTab = true;
    QString HintSecondLine() const { return FHintTwo; }
    void SetHintSecondLine(const QString &s);
    QFrame *Underline() const { return FMyPanel; }
    bool Hot() const { return Index == 1; }

Q_SIGNALS:
    void OnClick();
    void OnMouseEnter();
    void OnMouseExit();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;

private:
    QString FCaption;
    bool FChecked = false;
    TRadioAligment FAligment = raRightJustify;
    QColor FColorLine;
    QString FHintTwo;
    QFrame *FMyPanel;
    int Index = 0;
    int FAtalho = 0;
};

class TqxCustomGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TqxCustomGroupBox(QWidget *parent = nullptr);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v) { FTransparent = v; update(); }
    QString HintSecondLine() const { return FHintTwo; }
    void SetHintSecondLine(const QString &s);
    TCaptionAlign CaptionAlign() const { return FCaptionAlign; }
    void SetCaptionAlign(TCaptionAlign a) { FCaptionAlign = a; update(); }
    TStyleFrame StyleFrame() const { return FStyleFrame; }
    void SetStyleFrame(TStyleFrame s);
    QColor CaptionColor() const { return FColorCaption; }
    void SetCaptionColor(const QColor &c) { FColorCaption = c; update(); }
    QColor ColorLineFrame() const { return FColorLineFrame; }
    void SetColorLineFrame(const QColor &c) { FColorLineFrame = c; update(); }
    int FrameRadius() const { return FFrameRadius; }
    void SetFrameRadius(int r) { FFrameRadius = qBound(10, r, 60); update(); }
    QString Caption() const { return title(); }
    void SetCaption(const QString &c) { setTitle(c); update(); }
    // Where the caption is written (empty when there is none).
    QRect CaptionRect() const;

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseExit();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    QString FHintTwo;
    int FFrameRadius = 10;
    QColor FColorLineFrame, FColorCaption;
    TStyleFrame FStyleFrame = sfRoundFrame;
    TCaptionAlign FCaptionAlign = caLeft;
    bool FTransparent = false;
};

class TqxGroup : public TqxCustomGroupBox
{
    Q_OBJECT
public:
    explicit TqxGroup(QWidget *parent = nullptr) : TqxCustomGroupBox(parent) {}
};
