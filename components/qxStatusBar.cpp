#include "components/qxStatusBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <qdrawutil.h>

namespace {

constexpr int kMaxPaineis = 128;
constexpr int kLarguraGarra = 16; // the size grip's corner
constexpr int kAlturaPadrao = 19;

QColor CorBotao()
{
    return QApplication::palette().color(QPalette::Button); // clBtnFace
}

QFont FonteDica()
{
    return QApplication::font("QTipLabel");
}

} // namespace

// ---- panel ----

TStatusPanelPro::TStatusPanelPro(TStatusPanelsPro *Collection) : FCollection(Collection)
{
    TqxStatusBar *bar = Bar();
    FColor = bar ? bar->Color() : CorBotao();
    FFont = bar ? bar->font() : FonteDica();
}

TqxStatusBar *TStatusPanelPro::Bar() const
{
    return FCollection ? FCollection->StatusBar() : nullptr;
}

int TStatusPanelPro::Index() const
{
    return FCollection ? FCollection->IndexOf(this) : -1;
}

void TStatusPanelPro::Changed(bool AllItems)
{
    if (TqxStatusBar *bar = Bar())
        bar->PanelChanged(this, AllItems);
}

void TStatusPanelPro::SetText(const QString &Value)
{
    if (Value == FText)
        return;
    FText = Value;
    Changed(FAutoWidth);
}

void TStatusPanelPro::SetHint(const QString &Value)
{
    FHint = Value;
    Changed(false);
}

void TStatusPanelPro::SetImageIndex(int Value)
{
    if (Value == FImageIndex)
        return;
    FImageIndex = Value;
    Changed(FAutoWidth);
}

void TStatusPanelPro::SetIndent(int Value)
{
    if (Value == FIndent)
        return;
    FIndent = Value;
    Changed(FAutoWidth);
}

void TStatusPanelPro::SetWidth(int Value)
{
    if (FAutoSize || FAutoWidth)
        return;
    Value = std::clamp(Value, FMinWidth, std::max(FMinWidth, FMaxWidth));
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed(true);
}

void TStatusPanelPro::SetMinWidth(int Value)
{
    FMinWidth = Value;
    if (!FAutoSize && FWidth < Value) {
        FWidth = Value;
        Changed(true);
    } else if (FAutoWidth) {
        Changed(true);
    }
}

void TStatusPanelPro::SetMaxWidth(int Value)
{
    FMaxWidth = Value;
    if (!FAutoSize && FWidth > Value) {
        FWidth = Value;
        Changed(true);
    } else if (FAutoWidth) {
        Changed(true);
    }
}

void TStatusPanelPro::SetAutoWidth(bool Value)
{
    FAutoWidth = Value;
    if (Value) {
        FAutoSize = false;
        Changed(true);
    }
}

void TStatusPanelPro::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    if (Value) {
        FAutoWidth = false;
        Changed(true);
    } else {
        const int limitada = std::clamp(FWidth, FMinWidth, std::max(FMinWidth, FMaxWidth));
        if (limitada != FWidth) {
            FWidth = limitada;
            Changed(true);
        }
    }
}

void TStatusPanelPro::SetColor(const QColor &Value)
{
    FColor = Value;
    FParentColor = false;
    Changed(false);
}

void TStatusPanelPro::SetParentColor(bool Value)
{
    FParentColor = Value;
    if (Value)
        ParentColorChanged();
    Changed(false);
}

void TStatusPanelPro::ParentColorChanged()
{
    if (FParentColor) {
        if (TqxStatusBar *bar = Bar())
            FColor = bar->Color();
        FParentColor = true;
    }
}

void TStatusPanelPro::SetAlignment(Qt::Alignment Value)
{
    FAlignment = Value;
    Changed(false);
}

void TStatusPanelPro::SetBevel(TStatusPanelBevel Value)
{
    FBevel = Value;
    Changed(false);
}

void TStatusPanelPro::SetFont(const QFont &Value)
{
    FFont = Value;
    FParentFont = false;
    Changed(FAutoWidth);
}

void TStatusPanelPro::SetParentFont(bool Value)
{
    FParentFont = Value;
    if (Value)
        ParentFontChanged();
    Changed(FAutoWidth);
}

void TStatusPanelPro::ParentFontChanged()
{
    if (FParentFont) {
        if (TqxStatusBar *bar = Bar())
            FFont = bar->font();
        FParentFont = true;
    }
}

void TStatusPanelPro::SetStyle(TStatusPanelStyle Value)
{
    FStyle = Value;
    Changed(false);
}

void TStatusPanelPro::SetControl(QWidget *Value)
{
    if (Value == FControl)
        return;
    TqxStatusBar *bar = Bar();
    // A control lives in one panel only.
    if (Value && FCollection)
        for (int i = 0; i < FCollection->Count(); ++i) {
            TStatusPanelPro *outro = FCollection->GetItem(i);
            if (outro != this && outro->FControl == Value)
                outro->FControl = nullptr;
        }
    FControl = Value;
    if (Value && bar) {
        Value->setParent(bar);
        Value->show();
    }
    PlaceControl();
}

void TStatusPanelPro::PlaceControl()
{
    TqxStatusBar *bar = Bar();
    if (!FControl || !bar)
        return;
    if (bar->SimplePanel()) {
        FControl->setGeometry(QRect());
        return;
    }
    // The part less half the gap between parts and half the border.
    FControl->setGeometry(bar->PanelRect(Index()).adjusted(1, 1, -1, -1));
}

void TStatusPanelPro::Assign(const TStatusPanelPro &Source)
{
    if (&Source == this)
        return;
    FText = Source.FText;
    FAutoSize = Source.FAutoSize;
    FAutoWidth = Source.FAutoWidth;
    FMinWidth = Source.FMinWidth;
    FMaxWidth = Source.FMaxWidth;
    FWidth = Source.FWidth;
    FColor = Source.FColor;
    FParentColor = Source.FParentColor;
    FAlignment = Source.FAlignment;
    FBevel = Source.FBevel;
    FFont = Source.FFont;
    FParentFont = Source.FParentFont;
    FStyle = Source.FStyle;
    FHint = Source.FHint;
    FImageIndex = Source.FImageIndex;
    FPopupMenu = Source.FPopupMenu;
    OnClick = Source.OnClick;
    OnDblClick = Source.OnDblClick;
    Changed(true);
}

// ---- collection ----

TStatusPanelPro *TStatusPanelsPro::Add()
{
    FItems.push_back(std::make_unique<TStatusPanelPro>(this));
    TStatusPanelPro *novo = FItems.back().get();
    Update(nullptr);
    return novo;
}

void TStatusPanelsPro::Delete(int Index)
{
    if (FStatusBar && FStatusBar->FMousePanel == FItems.at(Index).get())
        FStatusBar->FMousePanel = nullptr;
    FItems.erase(FItems.begin() + Index);
    Update(nullptr);
}

void TStatusPanelsPro::Clear()
{
    if (FStatusBar)
        FStatusBar->FMousePanel = nullptr;
    FItems.clear();
    Update(nullptr);
}

int TStatusPanelsPro::IndexOf(const TStatusPanelPro *Panel) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].get() == Panel)
            return i;
    return -1;
}

void TStatusPanelsPro::Update(TStatusPanelPro *Item)
{
    if (FStatusBar)
        FStatusBar->PanelChanged(Item, Item == nullptr);
}

// ---- bar ----

TqxStatusBar::TqxStatusBar(QWidget *AOwner) : QStatusBar(AOwner), FPanels(std::make_unique<TStatusPanelsPro>(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    FColor = palette().color(QPalette::Button); // clBtnFace
    QStatusBar::setFont(FonteDica());
    setSizeGripEnabled(true);
    resize(width(), kAlturaPadrao);
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &texto) {
        if (FAutoHint)
            ExecuteHint(texto);
    });
}

TqxStatusBar::~TqxStatusBar()
{
    FMousePanel = nullptr;
    // Controls of the panels are children of the bar and go with it.
    FPanels.reset();
}

QSize TqxStatusBar::sizeHint() const
{
    return QSize(QStatusBar::sizeHint().width(), std::max(kAlturaPadrao, fontMetrics().height() + 4));
}

int TqxStatusBar::LarguraAutomatica(int LarguraTexto, int Indent, int LarguraImagem, int MinWidth, int MaxWidth)
{
    int w = LarguraTexto + 2 * Indent + 2;
    if (LarguraImagem > 0)
        w += LarguraImagem + 2;
    if (w < MinWidth)
        w = MinWidth;
    if (w > MaxWidth)
        w = MaxWidth;
    return w;
}

int TqxStatusBar::ImageWidth() const
{
    return FImages.isEmpty() ? 0 : FImages.first().width();
}

void TqxStatusBar::UpdatePanels(bool UpdateRects, bool UpdateText)
{
    const int n = std::min(FPanels->Count(), kMaxPaineis);
    if (UpdateRects) {
        FRights.assign(n, 0);
        if (n > 0) {
            int livre = width() - (FSizeGrip ? kLarguraGarra : 0);
            int automaticos = 0;
            for (int i = 0; i < n; ++i) {
                TStatusPanelPro *p = FPanels->GetItem(i);
                if (p->FAutoSize) {
                    ++automaticos;
                    continue;
                }
                if (p->FAutoWidth) {
                    const bool imagem = p->FImageIndex >= 0 && p->FImageIndex < FImages.size();
                    p->FWidth = LarguraAutomatica(QFontMetrics(p->FFont).horizontalAdvance(p->FText), p->FIndent,
                                                  imagem ? ImageWidth() : 0, p->FMinWidth, p->FMaxWidth);
                }
                livre -= p->FWidth;
            }
            if (automaticos > 0) {
                const int parte = std::max(0, livre / automaticos);
                for (int i = 0; i < n; ++i)
                    if (FPanels->GetItem(i)->FAutoSize)
                        FPanels->GetItem(i)->FWidth = parte;
            }
            int direita = 0;
            for (int i = 0; i < n; ++i) {
                direita += FPanels->GetItem(i)->FWidth;
                FRights[i] = direita;
            }
            FRights[n - 1] = -1; // the last part reaches the right edge
        }
        if (FAutoHintPanelIndex >= FPanels->Count())
            FAutoHintPanelIndex = 0;
    }
    if (UpdateText || UpdateRects)
        PlaceControls();
    update();
}

QRect TqxStatusBar::PanelRect(int Index) const
{
    if (Index < 0 || Index >= int(FRights.size()))
        return QRect();
    const int esquerda = Index == 0 ? 0 : FRights[Index - 1];
    const int direita = FRights[Index] < 0 ? width() : FRights[Index];
    return QRect(QPoint(esquerda, 0), QPoint(direita - 1, height() - 1));
}

TStatusPanelPro *TqxStatusBar::PanelAt(const QPoint &Pos) const
{
    if (FSimplePanel)
        return nullptr;
    for (int i = 0; i < int(FRights.size()); ++i)
        if (PanelRect(i).contains(Pos))
            return FPanels->GetItem(i);
    return nullptr;
}

void TqxStatusBar::PanelChanged(TStatusPanelPro *Panel, bool AllItems)
{
    if (AllItems || !Panel) {
        UpdatePanels(true, false);
        return;
    }
    update(PanelRect(Panel->Index()));
}

void TqxStatusBar::PlaceControls()
{
    for (int i = 0; i < FPanels->Count(); ++i)
        FPanels->GetItem(i)->PlaceControl();
}

void TqxStatusBar::SetSimplePanel(bool Value)
{
    if (Value == FSimplePanel)
        return;
    FSimplePanel = Value;
    PlaceControls();
    update();
}

void TqxStatusBar::SetSimpleText(const QString &Value)
{
    FSimpleText = Value;
    update();
}

void TqxStatusBar::SetSizeGrip(bool Value)
{
    if (Value == FSizeGrip)
        return;
    FSizeGrip = Value;
    setSizeGripEnabled(Value);
    UpdatePanels(true, false);
}

void TqxStatusBar::SetUseSystemFont(bool Value)
{
    FUseSystemFont = Value;
    if (Value)
        SetBarFont(FonteDica());
}

void TqxStatusBar::SetBarFont(const QFont &Value)
{
    QStatusBar::setFont(Value);
    for (int i = 0; i < FPanels->Count(); ++i)
        FPanels->GetItem(i)->ParentFontChanged();
    UpdatePanels(true, false);
}

void TqxStatusBar::SetAutoHintPanelIndex(int Value)
{
    if (Value >= 0 && Value < FPanels->Count())
        FAutoHintPanelIndex = Value;
}

void TqxStatusBar::SetImages(const QList<QPixmap> &Value)
{
    FImages = Value;
    bool relayout = false;
    for (int i = 0; i < FPanels->Count(); ++i)
        relayout = relayout || (FPanels->GetItem(i)->FAutoWidth && FPanels->GetItem(i)->FImageIndex >= 0);
    if (relayout)
        UpdatePanels(true, false);
    else
        update();
}

void TqxStatusBar::SetColor(const QColor &Value)
{
    FCorDoTema = false;
    FColor = Value;
    for (int i = 0; i < FPanels->Count(); ++i)
        FPanels->GetItem(i)->ParentColorChanged();
    update();
}

bool TqxStatusBar::DoHint()
{
    if (OnHint) {
        OnHint(this);
        return true;
    }
    return false;
}

bool TqxStatusBar::ExecuteHint(const QString &Hint)
{
    if (!FAutoHint || DoHint())
        return false;
    QString texto = Hint;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (FSimplePanel || FPanels->Count() == 0)
        SetSimpleText(texto);
    else
        FPanels->GetItem(FAutoHintPanelIndex)->SetText(texto);
    return true;
}

void TqxStatusBar::DrawPanel(TStatusPanelPro *Panel, const QRect &Rect, QPainter &Canvas)
{
    if (Panel->FStyle == psOwnerDraw && OnDrawPanel) {
        OnDrawPanel(this, Panel, Rect);
        return;
    }
    const Qt::Alignment alinhamento = Panel->FAlignment & Qt::AlignHorizontal_Mask;
    const bool daDireita = alinhamento & Qt::AlignRight;
    const bool centro = alinhamento & Qt::AlignHCenter;
    const bool temImagem = Panel->FImageIndex >= 0 && Panel->FImageIndex < FImages.size();
    const int w = temImagem ? ImageWidth() : 0;
    const int larguraTexto = QFontMetrics(font()).horizontalAdvance(Panel->FText);
    int x;
    if (centro)
        x = Rect.left() + (Rect.width() - larguraTexto - w) / 2;
    else if (daDireita)
        x = Rect.right() + 1 - w - Panel->FIndent - 1;
    else
        x = Rect.left() + Panel->FIndent + 1;
    Canvas.fillRect(Rect, Panel->FColor);
    if (temImagem) {
        const QPixmap &img = FImages.at(Panel->FImageIndex);
        Canvas.drawPixmap(x, Rect.top() + (Rect.height() - img.height()) / 2, img);
        x = daDireita ? x - 2 : x + w + 2;
    }
    if (!Panel->FText.isEmpty()) {
        Canvas.setFont(Panel->FFont);
        const QFontMetrics fm(Panel->FFont);
        if (daDireita)
            x -= fm.horizontalAdvance(Panel->FText);
        const int y = Rect.top() + (Rect.height() - fm.height()) / 2;
        Canvas.setPen(palette().color(QPalette::WindowText));
        Canvas.drawText(x, y + fm.ascent(), Panel->FText);
    }
}

void TqxStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), FColor);
    p.setFont(font());
    if (FSimplePanel || FPanels->Count() == 0) {
        if (!FSimpleText.isEmpty()) {
            const QFontMetrics fm(font());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(2, (height() - fm.height()) / 2 + fm.ascent(), FSimpleText);
        }
        return;
    }
    for (int i = 0; i < int(FRights.size()); ++i) {
        TStatusPanelPro *painel = FPanels->GetItem(i);
        const QRect parte = PanelRect(i);
        QRect r = parte.adjusted(1, 1, -1, -1);
        if (i == int(FRights.size()) - 1 && FSizeGrip)
            r.setRight(r.right() - kLarguraGarra);
        if (r.width() <= 0)
            continue;
        p.save();
        p.setClipRect(r);
        DrawPanel(painel, r, p);
        p.restore();
        QRect borda = parte;
        if (i == int(FRights.size()) - 1 && FSizeGrip)
            borda.setRight(borda.right() - kLarguraGarra);
        if (painel->FBevel != pbNone)
            qDrawShadePanel(&p, borda, palette(), painel->FBevel == pbLowered, 1);
    }
}

void TqxStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    UpdatePanels(true, false);
}

void TqxStatusBar::mousePressEvent(QMouseEvent *event)
{
    FMousePanel = PanelAt(event->position().toPoint());
    FPressed = event->button() == Qt::LeftButton;
    QStatusBar::mousePressEvent(event);
}

void TqxStatusBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!event->buttons()) {
        TStatusPanelPro *agora = PanelAt(event->position().toPoint());
        if (agora != FMousePanel)
            QToolTip::hideText();
        FMousePanel = agora;
    }
    QStatusBar::mouseMoveEvent(event);
}

void TqxStatusBar::mouseReleaseEvent(QMouseEvent *event)
{
    QStatusBar::mouseReleaseEvent(event);
    if (!FPressed || event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    FPressed = false;
    if (FMousePanel && FMousePanel->OnClick)
        FMousePanel->OnClick(FMousePanel);
    else if (OnClick)
        OnClick(this);
}

void TqxStatusBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    FMousePanel = PanelAt(event->position().toPoint());
    QStatusBar::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (FMousePanel && FMousePanel->OnDblClick)
        FMousePanel->OnDblClick(FMousePanel);
    else if (OnDblClick)
        OnDblClick(this);
}

void TqxStatusBar::contextMenuEvent(QContextMenuEvent *event)
{
    FMousePanel = PanelAt(event->pos());
    if (FMousePanel && FMousePanel->OnContextPopup) {
        bool handled = false;
        FMousePanel->OnContextPopup(FMousePanel, event->pos(), handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    if (FMousePanel && FMousePanel->FPopupMenu) {
        FMousePanel->FPopupMenu->popup(event->globalPos());
        event->accept();
        return;
    }
    QStatusBar::contextMenuEvent(event);
}

bool TqxStatusBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *ajuda = static_cast<QHelpEvent *>(event);
        TStatusPanelPro *painel = PanelAt(ajuda->pos());
        const QString dica = painel && !painel->FHint.isEmpty() ? painel->FHint : toolTip();
        if (dica.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ajuda->globalPos(), dica, this);
        return true;
    }
    return QStatusBar::event(event);
}

void TqxStatusBar::changeEvent(QEvent *event)
{
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::ApplicationFontChange && FUseSystemFont)
        SetBarFont(FonteDica());
    if (event->type() == QEvent::PaletteChange && FCorDoTema && FColor != palette().color(QPalette::Button)) {
        FColor = palette().color(QPalette::Button);
        for (int i = 0; i < FPanels->Count(); ++i)
            FPanels->GetItem(i)->ParentColorChanged();
        update();
    }
}
