#pragma once
// TqxStatusBar: a status bar that paints its panels itself, so that each
// panel has its own colour, font, image, indent, hint, pop-up menu, click
// events and embedded control, and can size itself to its text or share the
// free width.
#include <QColor>
#include <QFont>
#include <QList>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStatusBar>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TqxStatusBar;
class TStatusPanelsPro;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanelPro
{
public:
    explicit TStatusPanelPro(TStatusPanelsPro *Collection);
    virtual ~TStatusPanelPro() = default;

    QString Text() const { return FText; }
    void SetText(const QString &Value);
    QString Hint() const { return FHint; }
    void SetHint(const QString &Value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *Value) { FPopupMenu = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel Value);
    QFont Font() const { return FFont; }
    void SetFont(const QFont &Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    int Indent() const { return FIndent; }
    void SetIndent(int Value);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle Value);
    QWidget *Control() const { return FControl; }
    void SetControl(QWidget *Value);
    int Index() const;

    void ParentColorChanged();
    void ParentFontChanged();
    void Assign(const TStatusPanelPro &Source);
    virtual void PlaceControl();

    std::function<void(TStatusPanelPro *Sender)> OnClick;
    std::function<void(TStatusPanelPro *Sender)> OnDblClick;
    std::function<void(TStatusPanelPro *Sender, const QPoint &MousePos, bool &Handled)> OnContextPopup;

private:
    friend class TqxStatusBar;
    void Changed(bool AllItems);
    TqxStatusBar *Bar() const;

    TStatusPanelsPro *FCollection;
    QString FText;
    QString FHint;
    int FImageIndex = -1;
    QPointer<QMenu> FPopupMenu;
    int FWidth = 50;
    int FMinWidth = 0;
    int FMaxWidth = 10000;
    bool FAutoWidth = false;
    bool FAutoSize = false;
    QColor FColor;
    bool FParentColor = true;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    TStatusPanelBevel FBevel = pbLowered;
    QFont FFont;
    bool FParentFont = true;
    int FIndent = 0;
    TStatusPanelStyle FStyle = psText;
    QPointer<QWidget> FControl;
};

class TStatusPanelsPro
{
public:
    explicit TStatusPanelsPro(TqxStatusBar *StatusBar) : FStatusBar(StatusBar) {}
    TStatusPanelPro *Add();
    TStatusPanelPro *GetItem(int Index) const { return FItems.at(Index).get(); }
    TStatusPanelPro *Items(int Index) const { return GetItem(Index); }
    void SetItem(int Index, const TStatusPanelPro &Value) { FItems.at(Index)->Assign(Value); }
    int Count() const { return int(FItems.size()); }
    void Delete(int Index);
    void Clear();
    int IndexOf(const TStatusPanelPro *Panel) const;
    TqxStatusBar *StatusBar() const { return FStatusBar; }

private:
    friend class TStatusPanelPro;
    void Update(TStatusPanelPro *Item);
    TqxStatusBar *FStatusBar;
    std::vector<std::unique_ptr<TStatusPanelPro>> FItems;
};

class TqxStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit TqxStatusBar(QWidget *AOwner = nullptr);
    ~TqxStatusBar() override;

    TStatusPanelsPro *Panels() const { return FPanels.get(); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    QString SimpleText() const { return FSimpleText; }
    void SetSimpleText(const QString &Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool Value) { FAutoHint = Value; }
    int AutoHintPanelIndex() const { return FAutoHintPanelIndex; }
    void SetAutoHintPanelIndex(int Value);
    // The image list: every image has the size of the first.
    const QList<QPixmap> &Images() const { return FImages; }
    void SetImages(const QList<QPixmap> &Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    QFont BarFont() const { return font(); }
    void SetBarFont(const QFont &Value);

    // Width of an automatic-width panel: text + 2 × indent + 2, plus the
    // image and 2 more when it shows one, kept within its bounds.
    static int LarguraAutomatica(int LarguraTexto, int Indent, int LarguraImagem, int MinWidth, int MaxWidth);
    // Lays out the parts (automatic widths, shares of the free width).
    void UpdatePanels(bool UpdateRects, bool UpdateText);
    // The rectangle of a panel's part, as laid out.
    QRect PanelRect(int Index) const;
    // The panel under a point, or null.
    TStatusPanelPro *PanelAt(const QPoint &Pos) const;
    // Hands a hint to the bar as the application does (auto hint).
    bool ExecuteHint(const QString &Hint);
    QSize sizeHint() const override;

    std::function<void(TqxStatusBar *StatusBar, TStatusPanelPro *Panel, const QRect &Rect)> OnDrawPanel;
    std::function<void(TqxStatusBar *Sender)> OnHint;
    std::function<void(TqxStatusBar *Sender)> OnClick;
    std::function<void(TqxStatusBar *Sender)> OnDblClick;

protected:
    virtual bool DoHint();
    virtual void DrawPanel(TStatusPanelPro *Panel, const QRect &Rect, QPainter &Canvas);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TStatusPanelPro;
    friend class TStatusPanelsPro;
    void PanelChanged(TStatusPanelPro *Panel, bool AllItems);
    void PlaceControls();
    int ImageWidth() const;

    std::unique_ptr<TStatusPanelsPro> FPanels;
    QString FSimpleText;
    bool FSimplePanel = false;
    bool FSizeGrip = true;
    bool FUseSystemFont = true;
    bool FAutoHint = false;
    int FAutoHintPanelIndex = 0;
    QList<QPixmap> FImages;
    TStatusPanelPro *FMousePanel = nullptr;
    QColor FColor;
    // the colour is the button face of the current palette until one is set,
    // so a theme change keeps the text readable on it
    bool FCorDoTema = true;
    std::vector<int> FRights; // right edge of each laid-out part
    bool FPressed = false;
};
