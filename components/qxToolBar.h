#pragma once
// TqxToolBar: a tool bar with a tab at its leading end. A click on the tab
// collapses the bar to a thin strip that shows only the tab and the bar's
// caption; another click gives the bar back.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QToolBar>
#include <functional>

class TqxToolBar : public QToolBar
{
    Q_OBJECT
public:
    enum TEdgeBorder { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };

    explicit TqxToolBar(QWidget *AOwner = nullptr);
    ~TqxToolBar() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    bool ShowTab() const { return FShowTab; }
    void SetShowTab(bool Value);
    bool Maximized() const { return FMaximized; }
    void SetMaximized(bool Value);
    QColor TabColor() const { return FTabColor; }
    void SetTabColor(const QColor &Value);
    QColor TabHighlightColor() const { return FTabHighlightColor; }
    void SetTabHighlightColor(const QColor &Value);
    QColor ArrowColor() const { return FArrowColor; }
    void SetArrowColor(const QColor &Value);
    QColor TextureColor1() const { return FTextureColor1; }
    void SetTextureColor1(const QColor &Value);
    QColor TextureColor2() const { return FTextureColor2; }
    void SetTextureColor2(const QColor &Value);
    int TabSizeMaximized() const { return FTabSizeMaximized; }
    void SetTabSizeMaximized(int Value);
    int TabSizeMinimized() const { return FTabSizeMinimized; }
    void SetTabSizeMinimized(int Value);
    int TabIndent() const { return FTabIndent; }
    void SetTabIndent(int Value);
    // Edge borders (TEdgeBorder flags), 2 pixels each.
    int EdgeBorders() const { return FEdgeBorders; }
    void SetEdgeBorders(int Value);

    // Size along the cross axis (height of a horizontal bar): while
    // collapsed a write only changes the kept size.
    int Height() const;
    void SetHeight(int Value);
    bool AutoSize() const;
    void SetAutoSize(bool Value);
    // The expanded size and auto-size setting (kept while collapsed).
    int RestoreSize() const { return FMaximized ? CrossSize() : FRestoreVal; }
    bool RestoreAutoSize() const { return FMaximized ? FAutoSize : FRestoreAutosize; }

    bool Vertical() const;
    // The tab, in screen coordinates.
    QRect TabRect() const;
    // The tab, in the bar's coordinates.
    QRect TabRectLocal() const;
    bool PointInTab(int X, int Y) const;

    std::function<void(TqxToolBar *Sender)> OnMaximize;
    std::function<void(TqxToolBar *Sender)> OnRestore;

    // Sets the pixels of a solid arrow (runs of 2 × Size − 1, −2 … 1) into
    // `Canvas`; gives its extent. Down arrows run along rows, right arrows
    // along columns.
    enum TDirecaoSeta { daBaixo, daDireita };
    static int DrawArrowPixels(QPainter &Canvas, const QRect &Rect, int Offset, int Size, const QColor &Color,
                               TDirecaoSeta Direcao, bool Expandida);

protected:
    virtual void DoMaximize();
    virtual void DoRestore();
    virtual void DrawTab(QPainter &Canvas, bool Highlighted);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void RecalcFrame();
    int CrossSize() const;
    int BordaAntes() const;  // edge borders across the bar, before
    int BordaDepois() const; // and after
    void AplicaTamanho();

    QString FCaption;
    bool FShowTab = true;
    QColor FTextureColor1;
    QColor FTabColor;
    QColor FArrowColor;
    QColor FTextureColor2;
    QColor FTabHighlightColor;
    bool FMaximized = true;
    int FRestoreVal = 0;
    bool FRestoreAutosize = true;
    int FTabSizeMaximized = 10;
    int FTabSizeMinimized = 62;
    int FTabIndent = 4;
    bool FGotMouseDown = false;
    bool FIsHighlighted = false;
    int FEdgeBorders = 0;
    bool FAutoSize = true;
    int FHeight = 0; // fixed cross size when not auto-sized
    QList<QPointer<QWidget>> FEscondidos; // item widgets hidden while collapsed
};
