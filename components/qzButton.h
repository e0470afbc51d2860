#pragma once
// The owner-drawn push button of the screens: eight frame styles, glyph
// strips with a hot glyph, dialog kinds (OK, Cancel, Yes, No, Close ...) that
// supply glyph and caption and act on the form, Esc/Enter dialog keys,
// pop-up menu and auto-repeat. TqxButton (qxButton.h) is the same control
// with its own resource names.
#include <QAbstractButton>
#include <QPixmap>
#include <QMenu>
#include <QPointer>

class QShortcut;
class QTimer;

enum TKind { skCustom, skOK, skCancel, skHelp, skYes, skNo, skClose, skAbort, skRetry, skIgnore, skAll, skFool };
enum TStyle { stFlat, stDefault, stNone, stRaised, stFlatDot, stRaisedDot, stFrameLowered, stFrameRaised };
enum TLayout { blGlyphLeft, blGlyphBottom, blGlyphRight, blGlyphTop };
enum TPositionPopup { puDown, puLeft, puRight };
enum TColorMarginStyle { cmDefault, cmCustom };

class TqzCustomButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TqzCustomButton(QWidget *parent = nullptr);

    TKind ButtonKind() const { return FKind; }
    void SetButtonKind(TKind k);
    TStyle ButtonStyle() const { return FStyle; }
    void SetButtonStyle(TStyle s);
    QPixmap Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap &p);
    QPixmap GlyphHot() const { return FGlyphHot; }
    void SetGlyphHot(const QPixmap &p);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int n);
    int NumGlyphsHot() const { return FNumGlyphsHot; }
    void SetNumGlyphsHot(int n);
    TLayout Layout() const { return FLayout; }
    void SetLayout(TLayout l) { FLayout = l; update(); }
    int Spacing = 4;
    int SpacingLayout = 3;
    bool HotTrack = true;
    QColor HotTrackColor = Qt::blue;
    bool HandCursor = true;
    bool PlayMusic = false;
    QString MusicName;
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *m);
    TPositionPopup PositionPopup = puDown;
    bool PopupMenuMark() const { return FMarkMenu; }
    void SetPopupMenuMark(bool v) { FMarkMenu = v; update(); }
    int PopupMenuMarkGap = 5;
    bool RepeatAction = false;
    int RepeatInterval() const;
    void SetRepeatInterval(int ms);
    int RepeatStartInterval() const;
    void SetRepeatStartInterval(int ms);
    bool ShowFocused = true;
    TColorMarginStyle ColorMarginStyle() const { return FColorMarginStyle; }
    void SetColorMarginStyle(TColorMarginStyle s);
    QColor ColorMarginLeft() const { return FColorMarginLeft; }
    void SetColorMarginLeft(const QColor &c);
    QColor ColorMarginRight() const { return FColorMarginRight; }
    void SetColorMarginRight(const QColor &c);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v);
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    QString HintSecondLine() const { return FHintSecondLine; }
    void SetHintSecondLine(const QString &s);
    bool ActiveModalResult = false;
    bool ActiveFocus = false;
    QString Caption() const { return text(); }
    void SetCaption(const QString &c) { setText(c); }
    QColor Color() const;
    void SetColor(const QColor &c);
    // Enter clicks this button (it has the focus, or it is the default one).
    bool Active() const { return FActive; }

    // The state the face is drawn in.
    enum TEstadoVisual { evIdle, evHover, evPressed, evAfterPopup };
    TEstadoVisual EstadoVisual() const { return FEstado; }
    // The image drawn now ("" none, "normal", "hot", "embossed").
    QString GlyphDrawn() const;

Q_SIGNALS:
    // The click of the button; the kind's action follows it.
    void OnClick();
    void OnMouseOver();
    void OnMouseOut();

protected:
    // Resource prefix ("qz" or "qx") and the class family of the focus bookkeeping.
    TqzCustomButton(QWidget *parent, const QString &prefixo, const QString &familia);
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    void Iniciar();
    void KindAction();
    void OpenPopup();
    void StopTimers();
    void LigaAtalhos();
    void AtualizaAtalhos();
    QWidget *Form() const;
    void DefaultFrameColours(QColor &alto, QColor &baixo) const;

    QString FPrefixo, FFamilia;
    TKind FKind = skCustom;
    TStyle FStyle = stDefault;
    QPixmap FGlyph, FGlyphHot;
    int FNumGlyphs = 2, FNumGlyphsHot = 2;
    TLayout FLayout = blGlyphLeft;
    QPointer<QMenu> FPopupMenu;
    bool FMarkMenu = false;
    TColorMarginStyle FColorMarginStyle = cmDefault;
    QColor FColorMarginLeft, FColorMarginRight, FColorHighLight, FColorShadow;
    int FFrameWidth1 = 0, FFrameWidth2 = 1;
    bool FDotted = false;
    bool FCancel = false, FDefault = false, FActive = false;
    QString FHintSecondLine;
    TEstadoVisual FEstado = evIdle;
    int IG = 0;
    int Fx = 0;
    QTimer *FRepeat, *FStart;
    QPointer<QShortcut> FAtalhoEsc, FAtalhoEnter, FAtalhoEnter2;
};

class TqzButton : public TqzCustomButton
{
    Q_OBJECT
public:
    explicit TqzButton(QWidget *parent = nullptr) : TqzCustomButton(parent) {}
};
