#include "components/qzDBGrid.h"

#include "components/qxComum.h"
#include "components/qzColSelect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include "foundation/kvJpeg.h"

// ============================================================ picture decoding

QImage qzDecodeImage(const QByteArray &dados)
{
    QImage i = QImage::fromData(dados);
    if (i.isNull() && !dados.isEmpty())
        i = DecodificaJpeg(dados);
    return i;
}

// ===================================================================== columns

void TqzColumnTitle::SetCaption(const QString &c)
{
    FCaption = c;
    if (FColumn && FColumn->FGrid)
        FColumn->FGrid->ColumnsChanged();
}
void TqzColumnTitle::SetColor(const QColor &c)
{
    FColor = c;
    if (FColumn && FColumn->FGrid)
        FColumn->FGrid->ColumnsChanged();
}
void TqzColumnTitle::SetFont(const QFont &f)
{
    FFont = f;
    if (FColumn && FColumn->FGrid)
        FColumn->FGrid->ColumnsChanged();
}
void TqzColumn::SetFieldName(const QString &f)
{
    FFieldName = f;
    if (FGrid)
        FGrid->ColumnsChanged();
}
void TqzColumn::SetVisible(bool v)
{
    FVisible = v;
    if (FGrid)
        FGrid->ColumnsChanged();
}
void TqzColumn::SetWidth(int w)
{
    FWidth = w;
    if (FGrid)
        FGrid->ColumnsChanged();
}
int TqzColumn::Index() const
{
    if (!FGrid)
        return -1;
    for (int i = 0; i < FGrid->Columns().Count(); ++i)
        if (FGrid->Columns().Items(i) == this)
            return i;
    return -1;
}

TqzColumn *TqzColumns::Add()
{
    auto c = std::make_unique<TqzColumn>();
    c->FGrid = FGrid;
    c->FTitle.FColumn = c.get();
    c->FTitle.FFont = FGrid->horizontalHeader()->font();
    c->FTitle.FColor = qxCores::clBtnFace();
    FItems.push_back(std::move(c));
    FState = csCustomized;
    FGrid->ColumnsChanged();
    return FItems.back().get();
}

void TqzColumns::Clear()
{
    FItems.clear();
    FState = csCustomized;
    FGrid->ColumnsChanged();
}

void TqzColumns::RebuildColumns()
{
    FItems.clear();
    const QStringList campos = FGrid->FieldNames();
    QAbstractItemModel *m = FGrid->SourceModel();
    for (int i = 0; i < campos.size(); ++i) {
        auto c = std::make_unique<TqzColumn>();
        c->FGrid = FGrid;
        c->FTitle.FColumn = c.get();
        c->FFieldName = campos.at(i);
        c->FTitle.FCaption = m ? m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() : campos.at(i);
        c->FTitle.FFont = FGrid->horizontalHeader()->font();
        c->FTitle.FColor = qxCores::clBtnFace();
        const QVariant vis = m ? m->headerData(i, Qt::Horizontal, TqzDBGrid::FieldVisibleRole) : QVariant();
        const QVariant oculta = m ? m->headerData(i, Qt::Horizontal, TqzDBGrid::ColumnHiddenRole) : QVariant();
        c->FVisible = (!vis.isValid() || vis.toBool()) && !oculta.toBool();
        c->FWidth = FGrid->horizontalHeader()->defaultSectionSize();
        FItems.push_back(std::move(c));
    }
    FState = csDefault;
    FGrid->ColumnsChanged();
}

TqzColumn *TqzColumns::FindField(const QString &fieldName) const
{
    for (const auto &c : FItems)
        if (c->FFieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

// ============================================ the model the view shows: columns

class TqzGridModel : public QAbstractProxyModel
{
public:
    explicit TqzGridModel(TqzDBGrid *grid) : QAbstractProxyModel(grid), FGrid(grid) {}
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    int SourceColumn(int coluna) const
    {
        if (coluna < 0 || coluna >= FGrid->Columns().Count())
            return -1;
        return FGrid->SourceColumnOf(FGrid->Columns().Items(coluna)->FieldName());
    }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return QModelIndex();
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : FGrid->Columns().Count();
    }
    QModelIndex mapToSource(const QModelIndex &proxy) const override
    {
        if (!proxy.isValid() || !sourceModel())
            return QModelIndex();
        const int c = SourceColumn(proxy.column());
        return c < 0 ? QModelIndex() : sourceModel()->index(proxy.row(), c);
    }
    QModelIndex mapFromSource(const QModelIndex &source) const override
    {
        if (!source.isValid())
            return QModelIndex();
        for (int i = 0; i < columnCount(); ++i)
            if (SourceColumn(i) == source.column())
                return index(source.row(), i);
        return QModelIndex();
    }
    QVariant data(const QModelIndex &proxy, int role) const override
    {
        const QModelIndex s = mapToSource(proxy);
        return s.isValid() ? s.data(role) : QVariant();
    }
    bool setData(const QModelIndex &proxy, const QVariant &value, int role) override
    {
        const QModelIndex s = mapToSource(proxy);
        return s.isValid() && sourceModel()->setData(s, value, role);
    }
    Qt::ItemFlags flags(const QModelIndex &proxy) const override
    {
        const QModelIndex s = mapToSource(proxy);
        return s.isValid() ? s.flags() : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        if (section < 0 || section >= columnCount())
            return QVariant();
        const TqzColumn *c = FGrid->Columns().Items(section);
        switch (role) {
        case Qt::DisplayRole: return c->Title().Caption();
        case Qt::FontRole: return c->Title().Font();
        case Qt::BackgroundRole: return c->Title().Color().isValid() ? QVariant(c->Title().Color()) : QVariant();
        default: {
            const int s = SourceColumn(section);
            return s < 0 || !sourceModel() ? QVariant() : sourceModel()->headerData(s, o, role);
        }
        }
    }

private:
    TqzDBGrid *FGrid;
};

// ======================================================= title row and cells

class TqzGridHeader : public QHeaderView
{
public:
    explicit TqzGridHeader(TqzDBGrid *grid) : QHeaderView(Qt::Horizontal, grid), FGrid(grid)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter *p, const QRect &r, int logical) const override
    {
        p->save();
        const QColor fundo = FGrid->Columns().Count() > logical ? FGrid->Columns().Items(logical)->Title().Color()
                                                                : qxCores::clBtnFace();
        p->fillRect(r, fundo);
        p->setPen(qxCores::clBtnShadow());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        int esquerda = r.left();
        const QString tipo = FGrid->FieldKind(logical);
        if (logical == FGrid->FColumnIndex && FGrid->SortCount() < 2 && FGrid->AllowSort() &&
            FGrid->ShowSortIndicator && tipo != QLatin1String("blob") && tipo != QLatin1String("graphic") &&
            FGrid->LastSortType != TSortType::stNone) {
            p->setPen(FGrid->SortArrowColor());
            p->setBrush(FGrid->SortArrowColor());
            const int t = r.top();
            const int x = r.left();
            QPolygon tri;
            if (FGrid->LastSortType == TSortType::stAsc)
                tri << QPoint(x + 2, t + 10) << QPoint(x + 7, t + 5) << QPoint(x + 12, t + 10);
            else
                tri << QPoint(x + 2, t + 5) << QPoint(x + 7, t + 10) << QPoint(x + 12, t + 5);
            p->drawPolygon(tri);
            esquerda += QFontMetrics(font()).height() + 4;
        }
        if (FGrid->Columns().Count() > logical) {
            const TqzColumn *c = FGrid->Columns().Items(logical);
            p->setFont(c->Title().Font());
            // the theme's text, or black or white where it would not stand out
            p->setPen(qxLetraLegivel(fundo, palette().color(QPalette::ButtonText)));
            p->drawText(QRect(esquerda + 2, r.top() + 2, r.right() - esquerda - 2, r.height() - 2),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, c->Title().Caption());
        }
        p->restore();
    }

private:
    TqzDBGrid *FGrid;
};

class TqzGridDelegate : public QStyledItemDelegate
{
public:
    explicit TqzGridDelegate(TqzDBGrid *grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const QString tipo = FGrid->FieldKind(i.column());
        if (tipo == QLatin1String("boolean") || tipo == QLatin1String("blob") || tipo == QLatin1String("memo") ||
            tipo == QLatin1String("graphic"))
            return nullptr; // no in-place editing for these fields
        return QStyledItemDelegate::createEditor(parent, o, i);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        QColor fundo = FGrid->palette().color(QPalette::Base);
        QColor letra = FGrid->palette().color(QPalette::Text);
        if (FGrid->Zebrine()) {
            const bool impar = (index.row() + 1) % 2 == 1;
            fundo = impar ? FGrid->ZebrineNormalColor() : FGrid->ZebrineColor();
            letra = impar ? FGrid->ZebrineNormalFontColor() : FGrid->ZebrineFontColor();
        }
        const bool selecionada = option.state & QStyle::State_Selected;
        const QColor selFundo = FGrid->SelectedBrushColor().isValid() ? FGrid->SelectedBrushColor()
                                : FGrid->CellSelectBrushColor.isValid() ? FGrid->CellSelectBrushColor
                                                                        : qxCores::clHighlight();
        const QColor selLetra = FGrid->SelectedFontColor().isValid() ? FGrid->SelectedFontColor()
                                : FGrid->CellSelectFontColor.isValid() ? FGrid->CellSelectFontColor
                                                                       : qxCores::clHighlightText();
        if (selecionada) {
            fundo = selFundo;
            letra = selLetra;
        }
        QFont fonte = option.font;
        TqzColumn *coluna = FGrid->Columns().Count() > index.column() ? FGrid->Columns().Items(index.column())
                                                                       : nullptr;
        const QString campo = coluna ? coluna->FieldName() : QString();
        // the owner's painting event: it may change the cell's colours and font
        TqzDrawColumnCell celula;
        celula.Canvas = p;
        celula.Rect = r;
        celula.DataCol = index.column();
        celula.Column = coluna;
        celula.Index = index;
        celula.State = option.state;
        if (FGrid->OnDrawColumnCell) {
            celula.BrushColor = fundo;
            celula.FontColor = letra;
            celula.Font = fonte;
            FGrid->OnDrawColumnCell(celula);
            fundo = celula.BrushColor;
            letra = celula.FontColor;
            fonte = celula.Font;
            // a selected cell keeps the selection colours
            if (selecionada) {
                fundo = selFundo;
                letra = selLetra;
            }
        }
        if (!selecionada && FGrid->OnApplyCellAttribute && !campo.isEmpty())
            FGrid->OnApplyCellAttribute(campo, fundo, letra, fonte, option.state);
        // whatever colours the theme, the owner or the selection gave, the
        // text stands out on its cell
        letra = qxLetraLegivel(fundo, letra);
        p->save();
        p->fillRect(r, fundo);
        p->setPen(letra);
        p->setFont(fonte);
        p->setClipRect(r);
        const QVariant v = index.data(Qt::DisplayRole);
        const QString tipo = FGrid->FieldKind(index.column());
        auto texto = [&](Qt::Alignment a) {
            const QRect area = r.adjusted(2, 2, -2, 0);
            p->drawText(area, a | Qt::AlignTop | Qt::TextSingleLine, v.toString());
        };
        if (tipo == QLatin1String("memo")) {
            if (FGrid->ShowMemoText())
                p->drawText(r.adjusted(2, 2, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, v.toString());
            else
                texto(Qt::AlignHCenter);
        } else if (tipo == QLatin1String("blob") || tipo == QLatin1String("graphic")) {
            QImage img;
            if (FGrid->ShowImages()) {
                const QVariant bruto = index.data(Qt::EditRole);
                if (bruto.canConvert<QImage>() && bruto.metaType().id() == QMetaType::QImage)
                    img = bruto.value<QImage>();
                else
                    img = qzDecodeImage(bruto.toByteArray());
            }
            if (!img.isNull()) {
                const double wr = img.width() ? double(r.width()) / img.width() : 0;
                const double hr = img.height() ? double(r.height()) / img.height() : 0;
                QSize tam = hr >= wr ? QSize(r.width(), int(std::lround(img.height() * wr)))
                                     : QSize(int(std::lround(img.width() * hr)), r.height());
                const QRect destino(r.left() + (r.width() - tam.width()) / 2,
                                    r.top() + (r.height() - tam.height()) / 2, tam.width(), tam.height());
                p->drawImage(destino, img);
            } else {
                p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, v.metaType().id() == QMetaType::QByteArray
                                                                         ? QStringLiteral("(BLOB)")
                                                                         : v.toString());
            }
        } else if (tipo == QLatin1String("boolean") && FGrid->ShowBoolean()) {
            const int lado = 13;
            const QRect caixa(r.left() + (r.width() - lado) / 2, r.top() + (r.height() - lado) / 2, lado, lado);
            QStyleOptionButton o;
            o.rect = caixa;
            o.state = QStyle::State_Enabled | (v.toBool() ? QStyle::State_On : QStyle::State_Off);
            if (FGrid->FlatCheckBox == ckNone) {
                FGrid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p, FGrid);
            } else {
                p->fillRect(caixa, Qt::white);
                p->setPen(FGrid->FlatCheckBox == ckNormal ? Qt::gray : Qt::black);
                p->drawRect(caixa.adjusted(0, 0, -1, -1));
                if (v.toBool()) {
                    p->setPen(QPen(Qt::black, 2));
                    p->drawLine(caixa.left() + 3, caixa.center().y(), caixa.center().x() - 1, caixa.bottom() - 3);
                    p->drawLine(caixa.center().x() - 1, caixa.bottom() - 3, caixa.right() - 2, caixa.top() + 3);
                }
            }
        } else {
            const QVariant alinhamento = index.data(Qt::TextAlignmentRole);
            Qt::Alignment a = Qt::AlignLeft;
            if (alinhamento.isValid())
                a = Qt::Alignment(alinhamento.toInt()) & Qt::AlignHorizontal_Mask;
            else if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Int ||
                     v.metaType().id() == QMetaType::LongLong)
                a = Qt::AlignRight;
            texto(a);
        }
        p->setClipping(false);
        if (FGrid->CellStyle() == qzGrid::csRaised || FGrid->CellStyle() == qzGrid::csLowered) {
            const bool alto = FGrid->CellStyle() == qzGrid::csRaised;
            const int baixo = alto ? r.bottom() : r.bottom() + 1;
            p->setPen(alto ? qxCores::clWindow() : qxCores::clBtnShadow());
            p->drawLine(r.left(), baixo, r.left(), r.top());
            p->drawLine(r.left(), r.top(), r.right(), r.top());
            p->setPen(alto ? qxCores::clBtnShadow() : qxCores::clWindow());
            p->drawLine(r.left(), baixo, r.right(), baixo);
            p->drawLine(r.right(), baixo, r.right(), r.top());
        }
        p->restore();
        if (FGrid->DefaultDrawing && FGrid->OnDrawColumnCell) {
            celula.BrushColor = fundo;
            celula.FontColor = letra;
            celula.Font = fonte;
            celula.SegundaVez = true;
            p->save();
            FGrid->OnDrawColumnCell(celula);
            p->restore();
        }
    }

private:
    TqzDBGrid *FGrid;
};

// ==================================================================== the grid

TqzDBGrid::TqzDBGrid(QWidget *parent) : QTableView(parent), FColumns(this)
{
    FProxy = new TqzGridModel(this);
    FZebrineColor = QColor(248, 248, 255);
    FZebrineFontColor = qxCores::clWindowText();
    FZebrineNormalColor = qxCores::clWindow();
    FZebrineNormalFontColor = qxCores::clWindowText();
    setHorizontalHeader(new TqzGridHeader(this));
    setItemDelegate(new TqzGridDelegate(this));
    QTableView::setModel(FProxy);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setFixedWidth(12);
    ApplyRowHeight();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TitleClick(c); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int novo) {
        if (!FApplying && c < FColumns.Count())
            FColumns.Items(c)->FWidth = novo;
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int novo) {
        // A dragged row gives its height to every data row.
        if (!FApplying && novo != FDefaultRowHeight)
            SetDefaultRowHeight(novo);
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { CellClick(i); });
    // The top-left cell opens the column chooser instead of selecting all.
    if (auto *canto = findChild<QAbstractButton *>()) {
        disconnect(canto, &QAbstractButton::clicked, nullptr, nullptr);
        connect(canto, &QAbstractButton::clicked, this, [this] {
            if (FSelectColumns && FSource)
                OpenColumnChooser();
        });
        canto->installEventFilter(this);
    }
}

TqzDBGrid::~TqzDBGrid() = default;

void TqzDBGrid::setModel(QAbstractItemModel *model)
{
    if (FSource)
        disconnect(FSource, nullptr, this, nullptr);
    FSource = model;
    FProxy->setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::columnsInserted, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &TqzDBGrid::SourceChanged);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &a, const QModelIndex &b) {
                    if (FProxy->columnCount() > 0)
                        emit FProxy->dataChanged(FProxy->index(a.row(), 0),
                                                 FProxy->index(b.row(), FProxy->columnCount() - 1));
                });
    }
    if (FColumns.State() == csDefault)
        FColumns.RebuildColumns();
    else
        ColumnsChanged();
}

void TqzDBGrid::SourceChanged()
{
    if (FColumns.State() == csDefault && FSource && FSource->columnCount() != FColumns.Count())
        FColumns.RebuildColumns();
    else
        ColumnsChanged();
}

QStringList TqzDBGrid::FieldNames() const
{
    QStringList r;
    if (!FSource)
        return r;
    for (int i = 0; i < FSource->columnCount(); ++i) {
        const QVariant nome = FSource->headerData(i, Qt::Horizontal, FieldNameRole);
        r << (nome.isValid() ? nome.toString() : FSource->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    return r;
}

int TqzDBGrid::SourceColumnOf(const QString &fieldName) const
{
    const QStringList campos = FieldNames();
    for (int i = 0; i < campos.size(); ++i)
        if (campos.at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TqzDBGrid::FieldKind(int gridColumn) const
{
    if (!FSource || gridColumn < 0 || gridColumn >= FColumns.Count())
        return QString();
    const int s = SourceColumnOf(FColumns.Items(gridColumn)->FieldName());
    if (s < 0)
        return QString();
    const QVariant k = FSource->headerData(s, Qt::Horizontal, FieldKindRole);
    if (k.isValid())
        return k.toString();
    if (FSource->rowCount() == 0)
        return QString();
    switch (FSource->index(0, s).data(Qt::EditRole).metaType().id()) {
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::QByteArray: return QStringLiteral("blob");
    case QMetaType::QImage:
    case QMetaType::QPixmap: return QStringLiteral("graphic");
    default: return QString();
    }
}

void TqzDBGrid::ColumnsChanged()
{
    if (FApplying)
        return;
    FApplying = true;
    const QModelIndex atual = currentIndex();
    FProxy->Reset();
    for (int i = 0; i < FColumns.Count(); ++i) {
        setColumnHidden(i, !FColumns.Items(i)->Visible());
        setColumnWidth(i, FColumns.Items(i)->Width());
    }
    ApplyRowHeight();
    if (atual.isValid())
        setCurrentIndex(FProxy->index(atual.row(), qMin(atual.column(), FProxy->columnCount() - 1)));
    FApplying = false;
    horizontalHeader()->viewport()->update();
}

void TqzDBGrid::ApplyRowHeight()
{
    const bool antes = FApplying;
    FApplying = true;
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
    verticalHeader()->setSectionResizeMode(FRowResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    for (int r = 0; r < FProxy->rowCount(); ++r)
        verticalHeader()->resizeSection(r, FDefaultRowHeight);
    horizontalHeader()->setFixedHeight(QFontMetrics(horizontalHeader()->font()).height() + 4 + 2);
    FApplying = antes;
}

void TqzDBGrid::SetDefaultRowHeight(int h)
{
    FDefaultRowHeight = qMax(17, h);
    ApplyRowHeight();
}

void TqzDBGrid::SetRowResize(bool v)
{
    FRowResize = v;
    ApplyRowHeight();
}

void TqzDBGrid::SetZebrine(bool v)
{
    FZebrine = v;
    if (!v) {
        FZebrineNormalColor = qxCores::clWindow();
        FZebrineNormalFontColor = qxCores::clWindowText();
    }
    viewport()->update();
}

void TqzDBGrid::SetAllowSort(bool v)
{
    FAllowSort = v;
    FLastSortIndex = -1;
    FColumnIndex = -1;
    LastSortType = TSortType::stNone;
    FSortCount = 0;
    horizontalHeader()->viewport()->update();
}

void TqzDBGrid::SetReadOnly(bool v)
{
    FReadOnly = v;
    setEditTriggers(v ? QAbstractItemView::NoEditTriggers
                      : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
}

void TqzDBGrid::SortReset()
{
    FSortCount = 0;
    LastSortType = TSortType::stNone;
    FColumnIndex = -1;
    FImageIndex = -1;
}

void TqzDBGrid::TitleClick(int column)
{
    if (!FSource || column < 0 || column >= FColumns.Count())
        return;
    const int s = SourceColumnOf(FColumns.Items(column)->FieldName());
    if (s < 0)
        return;
    const QVariant tag = FSource->headerData(s, Qt::Horizontal, FieldTagRole);
    if (tag.isValid() && tag.toInt() == -1)
        return;
    FColumnIndex = column;
    if (FLastSortIndex == -1 || FLastSortIndex != column) {
        FSortCount = 0;
        LastSortType = TSortType::stNone;
        FLastSortIndex = column;
    }
    switch (LastSortType) {
    case TSortType::stNone:
        ++FSortCount;
        LastSortType = TSortType::stAsc;
        FImageIndex = 0;
        break;
    case TSortType::stAsc:
        LastSortType = TSortType::stDesc;
        FImageIndex = 1;
        break;
    case TSortType::stDesc:
        ++FSortCount;
        LastSortType = TSortType::stAsc;
        FLastSortIndex = -1;
        FImageIndex = -1;
        break;
    }
    horizontalHeader()->viewport()->update();
    emit OnTitleClick(column);
}

void TqzDBGrid::CellClick(const QModelIndex &index)
{
    if (FReadOnly || !index.isValid() || !FSource)
        return;
    const QModelIndex s = FProxy->mapToSource(index);
    if (!s.isValid() || !(s.flags() & Qt::ItemIsEditable))
        return;
    if (FShowBoolean && FieldKind(index.column()) == QLatin1String("boolean")) {
        const QVariant v = s.data(Qt::EditRole);
        if (!FSource->setData(s, !v.toBool(), Qt::EditRole))
            FSource->setData(s, QVariant(), Qt::EditRole);
    }
    emit OnCellClick(index.column());
}

void TqzDBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.column() != previous.column())
        emit OnColEnter();
}

void TqzDBGrid::OpenColumnChooser()
{
    emit OnBeforeSelectColumns();
    TqzColSelectFrm qzColSelectFrm(this);
    qzColSelectFrm.SetGrid(this);
    qzColSelectFrm.ShowInvisibleColumns = FShowAllColumns;
    qzColSelectFrm.exec();
    emit OnAfterSelectColumns();
}

void TqzDBGrid::SetGridAutoWidth()
{
    if (FColumns.State() == csCustomized || !FSource)
        return;
    const int n = FColumns.Count();
    if (n == 0)
        return;
    const int W = viewport()->width();
    const int linha = showGrid() ? 1 : 0;
    FApplying = true;
    for (int i = 0; i < n; ++i) {
        const int w = i < n - 1 ? W / n - linha : W - (W / n) * (n - 1);
        FColumns.Items(i)->FWidth = w;
    }
    FApplying = false;
    ColumnsChanged();
}

void TqzDBGrid::SetGridAutoSize()
{
    if (FColumns.State() == csCustomized || !FSource)
        return;
    const QFontMetrics fm(font());
    const int linhas = qMin(FSource->rowCount(), viewport()->height() / qMax(1, FDefaultRowHeight) + 1);
    for (int c = 0; c < FColumns.Count(); ++c) {
        int maior = 0;
        for (int r = 0; r < linhas; ++r) {
            const QVariant v = FProxy->index(r, c).data(Qt::DisplayRole);
            if (!v.isNull())
                maior = qMax(maior, fm.horizontalAdvance(v.toString()));
        }
        FColumns.Items(c)->FWidth = maior + (showGrid() ? 1 : 0) + 5;
    }
    ColumnsChanged();
}
