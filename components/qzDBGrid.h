#pragma once
// The data grid of every list and search screen: a table view over any item
// model with its own column collection (field name, visible flag, width,
// title caption, colour and font), zebra rows, check boxes for boolean
// fields, pictures from blob fields, memo text, a three-state sort indicator
// in the title of the last clicked column and a column chooser opened from
// the top-left cell.
#include <QAbstractProxyModel>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

enum class TSortType { stNone, stAsc, stDesc };
// Edge of the data cells (distinct from the worksheet writer's cell style).
namespace qzGrid {
enum TCellStyle { csRaised, csLowered, csNone };
}
enum TFlatCheckBox { ckNone, ckNormal, ckBold };

class QPainter;
class TqzDBGrid;
class TqzColumn;

// What the cell-painting event receives: the canvas and the cell, with the
// colours and font the grid chose for it (zebra rows, selection). The first
// raise comes before the cell is filled: a handler that changes BrushColor,
// FontColor or Font paints the cell with them (a selected cell keeps the
// selection colours). With DefaultDrawing on, a second raise (SegundaVez)
// comes after the grid drew the content, to draw over it on the canvas.
struct TqzDrawColumnCell
{
    QPainter *Canvas = nullptr;
    QRect Rect;
    int DataCol = -1;
    TqzColumn *Column = nullptr;
    QModelIndex Index; // the cell in the grid's model (row = record)
    QStyle::State State;
    QColor BrushColor, FontColor;
    QFont Font;
    bool SegundaVez = false;
};

class TqzColumnTitle
{
public:
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &c);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &c);
    QFont Font() const { return FFont; }
    void SetFont(const QFont &f);

private:
    friend class TqzColumn;
    friend class TqzColumns;
    TqzColumn *FColumn = nullptr;
    QString FCaption;
    QColor FColor;
    QFont FFont;
};

class TqzColumn
{
public:
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString &f);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    int Width() const { return FWidth; }
    void SetWidth(int w);
    TqzColumnTitle &Title() { return FTitle; }
    const TqzColumnTitle &Title() const { return FTitle; }
    int Index() const;
    TqzDBGrid *Grid() const { return FGrid; }

private:
    friend class TqzColumns;
    friend class TqzColumnTitle;
    friend class TqzDBGrid;
    TqzDBGrid *FGrid = nullptr;
    QString FFieldName;
    bool FVisible = true;
    int FWidth = 64;
    TqzColumnTitle FTitle;
};

enum TDBGridColumnsState { csDefault, csCustomized };

class TqzColumns
{
public:
    explicit TqzColumns(TqzDBGrid *grid) : FGrid(grid) {}
    int Count() const { return int(FItems.size()); }
    TqzColumn *Items(int i) const { return FItems.at(size_t(i)).get(); }
    TqzColumn *operator[](int i) const { return Items(i); }
    // A new column at the end; the collection becomes customised.
    TqzColumn *Add();
    void Clear();
    // Back to one column per field of the model (default columns).
    void RebuildColumns();
    TDBGridColumnsState State() const { return FState; }
    TqzColumn *FindField(const QString &fieldName) const;

private:
    friend class TqzDBGrid;
    TqzDBGrid *FGrid;
    std::vector<std::unique_ptr<TqzColumn>> FItems;
    TDBGridColumnsState FState = csDefault;
};

class TqzDBGrid : public QTableView
{
    Q_OBJECT
public:
    // Roles a model may answer in its horizontal header data.
    enum Roles {
        FieldNameRole = Qt::UserRole + 100, // field name (else the display text)
        FieldKindRole,                      // "memo", "blob", "graphic", "boolean" ...
        FieldTagRole,                       // a field whose Tag is -1 is not sorted
        FieldVisibleRole,                   // false for a field that is not visible
        ColumnHiddenRole                    // true for a column that starts hidden (the chooser shows it)
    };

    explicit TqzDBGrid(QWidget *parent = nullptr);
    ~TqzDBGrid() override;

    void setModel(QAbstractItemModel *model) override;
    QAbstractItemModel *SourceModel() const { return FSource; }
    TqzColumns &Columns() { return FColumns; }
    // Field names of the model, in its own order.
    QStringList FieldNames() const;
    int SourceColumnOf(const QString &fieldName) const;
    QString FieldKind(int gridColumn) const;

    bool DefaultDrawing = true;
    qzGrid::TCellStyle CellStyle() const { return FCellStyle; }
    void SetCellStyle(qzGrid::TCellStyle s) { FCellStyle = s; viewport()->update(); }
    bool ShowImages() const { return FShowImages; }
    void SetShowImages(bool v) { FShowImages = v; viewport()->update(); }
    bool ShowMemoText() const { return FShowMemoText; }
    void SetShowMemoText(bool v) { FShowMemoText = v; viewport()->update(); }
    bool ShowBoolean() const { return FShowBoolean; }
    void SetShowBoolean(bool v) { FShowBoolean = v; viewport()->update(); }
    bool ShowAllColumns() const { return FShowAllColumns; }
    void SetShowAllColumns(bool v) { FShowAllColumns = v; }
    bool Zebrine() const { return FZebrine; }
    void SetZebrine(bool v);
    bool ApplyStyleToZebrine = true;
    QColor ZebrineColor() const { return FZebrineColor; }
    void SetZebrineColor(const QColor &c) { FZebrineColor = c; viewport()->update(); }
    QColor ZebrineFontColor() const { return FZebrineFontColor; }
    void SetZebrineFontColor(const QColor &c) { FZebrineFontColor = c; viewport()->update(); }
    QColor ZebrineNormalColor() const { return FZebrineNormalColor; }
    void SetZebrineNormalColor(const QColor &c) { FZebrineNormalColor = c; viewport()->update(); }
    QColor ZebrineNormalFontColor() const { return FZebrineNormalFontColor; }
    void SetZebrineNormalFontColor(const QColor &c) { FZebrineNormalFontColor = c; viewport()->update(); }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int h);
    bool RowResize() const { return FRowResize; }
    void SetRowResize(bool v);
    bool SelectColumns() const { return FSelectColumns; }
    void SetSelectColumns(bool v) { FSelectColumns = v; update(); }
    // Invalid colour = clNone (the highlight colours).
    QColor SelectedBrushColor() const { return FSelectedBrushColor; }
    void SetSelectedBrushColor(const QColor &c) { FSelectedBrushColor = c; viewport()->update(); }
    QColor SelectedFontColor() const { return FSelectedFontColor; }
    void SetSelectedFontColor(const QColor &c) { FSelectedFontColor = c; viewport()->update(); }
    TFlatCheckBox FlatCheckBox = ckNone;
    bool AllowSort() const { return FAllowSort; }
    void SetAllowSort(bool v);
    QColor SortArrowColor() const { return FSortArrowColor; }
    void SetSortArrowColor(const QColor &c) { FSortArrowColor = c; horizontalHeader()->viewport()->update(); }
    bool ShowSortIndicator = true;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);

    // Sort state.
    TSortType LastSortType = TSortType::stNone;
    int FColumnIndex = -1;
    int FImageIndex = -1;
    int LastSortIndex() const { return FLastSortIndex; }
    int SortCount() const { return FSortCount; }
    QColor CellSelectBrushColor, CellSelectFontColor;

    void SetGridAutoWidth();
    void SetGridAutoSize();
    void SortReset();
    // The title click of a grid column (what a click on its title does).
    void TitleClick(int column);
    // The click on a data cell (toggles a boolean field).
    void CellClick(const QModelIndex &index);
    // Opens the column chooser (the top-left cell).
    void OpenColumnChooser();

    // Per-cell colour hook: field name, brush and font colours, font, state.
    std::function<void(const QString &field, QColor &brush, QColor &fontColor, QFont &font,
                       QStyle::State state)>
        OnApplyCellAttribute;
    // Cell-painting event (see TqzDrawColumnCell), raised once or twice per data cell.
    std::function<void(TqzDrawColumnCell &cell)> OnDrawColumnCell;

    // Applies the column collection to the view (called by the columns).
    void ColumnsChanged();

Q_SIGNALS:
    void OnTitleClick(int column);
    void OnCellClick(int column);
    void OnColEnter();
    void OnBeforeSelectColumns();
    void OnAfterSelectColumns();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    friend class TqzGridDelegate;
    friend class TqzGridHeader;
    void SourceChanged();
    void ApplyRowHeight();

    QPointer<QAbstractItemModel> FSource;
    class TqzGridModel *FProxy;
    TqzColumns FColumns;
    bool FApplying = false;
    qzGrid::TCellStyle FCellStyle = qzGrid::csNone;
    bool FShowImages = true, FShowMemoText = true, FShowBoolean = true, FShowAllColumns = true;
    bool FZebrine = false;
    QColor FZebrineColor, FZebrineFontColor, FZebrineNormalColor, FZebrineNormalFontColor;
    int FDefaultRowHeight = 17;
    bool FRowResize = false;
    bool FSelectColumns = false;
    QColor FSelectedBrushColor, FSelectedFontColor;
    bool FAllowSort = true;
    QColor FSortArrowColor = Qt::black;
    bool FReadOnly = false;
    int FLastSortIndex = -1;
    int FSortCount = 0;
};

// Decodes a picture held in a blob field: any format the toolkit reads, else
// JPEG through libjpeg. A null image when neither reads it.
QImage qzDecodeImage(const QByteArray &dados);
