#include "components/qzButton.h"

#include "components/qxComum.h"

#include <QApplication>
#include <QBitmap>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QDialog>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QShortcut>
#include <QTimer>

namespace {
struct Especie {
    const char *recurso; // base of the OPAQUE/HIGH bitmaps
    const char *legenda;
    int resultado;       // modal result; 0 none
};
const Especie Especies[] = {
    {nullptr, nullptr, 0},   {"OK", "OK", 1},         {"CANCEL", "Cancel", 2}, {"HELP", "&Help", 0},
    {"OK", "&Yes", 6},       {"NO", "&No", 7},        {"EXIT", "&Close", 0},   {"CANCEL", "Abort", 3},
    {"RETRY", "&Retry", 4},  {"IGNORE", "&Ignore", 5}, {"ALL", "&All", 12},   {"FOOL", "&Fool", 0},
};
}

TqzCustomButton::TqzCustomButton(QWidget *parent) : TqzCustomButton(parent, QStringLiteral("qz"), QStringLiteral("TqzCustomButton")) {}

TqzCustomButton::TqzCustomButton(QWidget *parent, const QString &prefixo, const QString &familia)
    : QAbstractButton(parent), FPrefixo(prefixo), FFamilia(familia)
{
    Iniciar();
}

void TqzCustomButton::Iniciar()
{
    resize(75, 25);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    FColorMarginLeft = FColorHighLight = qxCores::clBtnHighlight();
    FColorMarginRight = FColorShadow = qxCores::clBtnShadow();
    FRepeat = new QTimer(this);
    FRepeat->setInterval(50);
    FStart = new QTimer(this);
    FStart->setInterval(50);
    FStart->setSingleShot(true);
    connect(FStart, &QTimer::timeout, this, [this] {
        if (RepeatAction)
            FRepeat->start();
    });
    connect(FRepeat, &QTimer::timeout, this, [this] {
        if (RepeatAction && isSignalConnected(QMetaMethod::fromSignal(&TqzCustomButton::OnClick)))
            emit OnClick();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        emit OnClick();
        KindAction();
        if (FPopupMenu && isEnabled())
            OpenPopup();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        QWidget *form = Form();
        if (!agora || !form || !form->isAncestorOf(agora))
            return;
        auto *botao = qobject_cast<TqzCustomButton *>(agora);
        if (botao && botao->FFamilia == FFamilia)
            FActive = botao == this;
        else
            FActive = FDefault;
        AtualizaAtalhos();
    });
}

QColor TqzCustomButton::Color() const { return palette().color(QPalette::Button); }

void TqzCustomButton::SetColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, c);
    setPalette(p);
    update();
}

void TqzCustomButton::SetButtonKind(TKind k)
{
    if (k != FKind) {
        FGlyph = QPixmap();
        FGlyphHot = QPixmap();
    }
    FKind = k;
    if (k != skCustom) {
        const Especie &e = Especies[k];
        const QString base = FPrefixo + QString::fromLatin1(e.recurso);
        FGlyph = qxCarregaGlifo(base + QStringLiteral("OPAQUE"));
        FGlyphHot = qxCarregaGlifo(base + QStringLiteral("HIGH"));
        setText(QString::fromLatin1(e.legenda));
        FNumGlyphs = FNumGlyphsHot = 1;
    }
    SetCancel(k == skCancel);
    SetDefault(k == skOK);
    update();
}

static int ContaImagens(const QPixmap &p, int atual)
{
    const int w = p.width(), h = p.height();
    if (w == 0 || h == 0)
        return atual;
    if (w < h || w / h < 2)
        return 1;
    if (w % h == 0)
        return w / h > 4 ? 1 : w / h;
    return atual;
}

void TqzCustomButton::SetGlyph(const QPixmap &p)
{
    FGlyph = p;
    if (!p.isNull())
        FNumGlyphs = ContaImagens(p, FNumGlyphs);
    FKind = skCustom;
    update();
}

void TqzCustomButton::SetGlyphHot(const QPixmap &p)
{
    FGlyphHot = p;
    if (!p.isNull())
        FNumGlyphsHot = ContaImagens(p, FNumGlyphsHot);
    FKind = skCustom;
    update();
}

void TqzCustomButton::SetNumGlyphs(int n)
{
    FNumGlyphs = qBound(1, n, 4);
    update();
}

void TqzCustomButton::SetNumGlyphsHot(int n)
{
    FNumGlyphsHot = qBound(1, n, 4);
    update();
}

void TqzCustomButton::DefaultFrameColours(QColor &alto, QColor &baixo) const
{
    alto = qxCores::clBtnHighlight();
    baixo = qxCores::clBtnShadow();
    if (FStyle == stDefault)
        baixo = Qt::black;
    else if (FStyle == stFrameLowered)
        std::swap(alto, baixo);
}

void TqzCustomButton::SetButtonStyle(TStyle s)
{
    FStyle = s;
    if (s == stNone) {
        FFrameWidth1 = FFrameWidth2 = 0;
        update();
        return;
    }
    static const int larguras[8][2] = {{0, 1}, {1, 1}, {0, 0}, {2, 2}, {0, 1}, {2, 2}, {1, 1}, {1, 1}};
    FFrameWidth1 = larguras[s][0];
    FFrameWidth2 = larguras[s][1];
    FDotted = s == stFlatDot || s == stRaisedDot;
    if (s == stDefault || s == stFrameLowered || s == stFrameRaised)
        SetColor(qxCores::clBtnFace());
    if (FColorMarginStyle == cmDefault) {
        DefaultFrameColours(FColorHighLight, FColorShadow);
        FColorMarginLeft = FColorHighLight;
        FColorMarginRight = FColorShadow;
    } else {
        FColorHighLight = FColorMarginLeft;
        FColorShadow = FColorMarginRight;
    }
    update();
}

void TqzCustomButton::SetColorMarginStyle(TColorMarginStyle s)
{
    FColorMarginStyle = s;
    if (s == cmDefault && FStyle != stNone) {
        DefaultFrameColours(FColorHighLight, FColorShadow);
        FColorMarginLeft = FColorHighLight;
        FColorMarginRight = FColorShadow;
    }
    update();
}

void TqzCustomButton::SetColorMarginLeft(const QColor &c)
{
    if (c == FColorMarginLeft)
        return;
    FColorMarginLeft = FColorHighLight = c;
    QColor alto, baixo;
    DefaultFrameColours(alto, baixo);
    if (FColorMarginStyle == cmDefault && FStyle != stNone && c != alto)
        FColorMarginStyle = cmCustom;
    update();
}

void TqzCustomButton::SetColorMarginRight(const QColor &c)
{
    if (c == FColorMarginRight)
        return;
    FColorMarginRight = FColorShadow = c;
    QColor alto, baixo;
    DefaultFrameColours(alto, baixo);
    if (FColorMarginStyle == cmDefault && FStyle != stNone && c != baixo)
        FColorMarginStyle = cmCustom;
    update();
}

void TqzCustomButton::SetCancel(bool v)
{
    FCancel = v;
    AtualizaAtalhos();
}

void TqzCustomButton::SetDefault(bool v)
{
    FDefault = v;
    QWidget *foco = QApplication::focusWidget();
    auto *botao = qobject_cast<TqzCustomButton *>(foco);
    if (!(botao && botao->FFamilia == FFamilia && Form() && Form()->isAncestorOf(foco)))
        FActive = v;
    AtualizaAtalhos();
}

void TqzCustomButton::SetHintSecondLine(const QString &s)
{
    FHintSecondLine = s;
    if (!toolTip().isEmpty() && !s.isEmpty())
        setToolTip(toolTip() + QLatin1Char('\n') + s);
}

int TqzCustomButton::RepeatInterval() const { return FRepeat->interval(); }
void TqzCustomButton::SetRepeatInterval(int ms) { FRepeat->setInterval(ms); }
int TqzCustomButton::RepeatStartInterval() const { return FStart->interval(); }
void TqzCustomButton::SetRepeatStartInterval(int ms) { FStart->setInterval(ms); }

void TqzCustomButton::SetPopupMenu(QMenu *m)
{
    FPopupMenu = m;
    update();
}

// The form the button belongs to: its window, or the screen inside an MDI
// sub-window.
QWidget *TqzCustomButton::Form() const
{
    QWidget *w = const_cast<TqzCustomButton *>(this);
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w == this ? nullptr : w;
}

void TqzCustomButton::LigaAtalhos()
{
    QWidget *form = Form();
    if (!form || (FAtalhoEsc && FAtalhoEsc->parent() == form))
        return;
    delete FAtalhoEsc;
    delete FAtalhoEnter;
    delete FAtalhoEnter2;
    // The dialog keys: Esc clicks a Cancel button, Enter the active button,
    // before the focused control sees them (no Shift, Ctrl or Alt held).
    auto cria = [this, form](int tecla, bool esc) {
        auto *s = new QShortcut(QKeySequence(tecla), form);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        s->setAutoRepeat(false);
        auto age = [this, esc] {
            if ((esc ? FCancel : FActive) && isEnabled() && isVisible())
                click();
        };
        connect(s, &QShortcut::activated, this, age);
        connect(s, &QShortcut::activatedAmbiguously, this, age);
        return s;
    };
    FAtalhoEsc = cria(Qt::Key_Escape, true);
    FAtalhoEnter = cria(Qt::Key_Return, false);
    FAtalhoEnter2 = cria(Qt::Key_Enter, false);
    AtualizaAtalhos();
}

void TqzCustomButton::AtualizaAtalhos()
{
    if (FAtalhoEsc)
        FAtalhoEsc->setEnabled(FCancel);
    if (FAtalhoEnter)
        FAtalhoEnter->setEnabled(FActive);
    if (FAtalhoEnter2)
        FAtalhoEnter2->setEnabled(FActive);
}

void TqzCustomButton::showEvent(QShowEvent *e)
{
    QAbstractButton::showEvent(e);
    LigaAtalhos();
}

void TqzCustomButton::KindAction()
{
    QWidget *form = Form();
    if (FKind == skClose) {
        if (form) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
                sub->close();
            else
                form->close();
        }
        return;
    }
    const int resultado = Especies[FKind].resultado;
    if (resultado != 0 && ActiveModalResult)
        if (auto *dialogo = qobject_cast<QDialog *>(form))
            dialogo->done(resultado);
}

void TqzCustomButton::StopTimers()
{
    FStart->stop();
    FRepeat->stop();
}

void TqzCustomButton::OpenPopup()
{
    if (!FPopupMenu)
        return;
    if (RepeatAction)
        FStart->start();
    IG = 1;
    FEstado = evPressed;
    repaint();
    const QPoint p = mapToGlobal(QPoint(0, 0));
    QPoint onde;
    switch (PositionPopup) {
    case puDown: onde = QPoint(p.x() - 1, p.y() + height()); break;
    case puLeft: onde = QPoint(p.x() - 1 - FPopupMenu->sizeHint().width(), p.y()); break;
    case puRight: onde = QPoint(p.x() + width() + 1, p.y()); break;
    }
    FPopupMenu->exec(onde);
    IG = 0;
    FEstado = evAfterPopup;
    if (RepeatAction)
        StopTimers();
    update();
}

void TqzCustomButton::enterEvent(QEnterEvent *e)
{
    QAbstractButton::enterEvent(e);
    if (!isEnabled())
        return;
    emit OnMouseOver();
    IG = 0;
    if ((FStyle == stDefault || FStyle == stFrameLowered || FStyle == stFrameRaised) && FPopupMenu && ActiveFocus)
        setFocus();
    if (HandCursor)
        setCursor(Qt::PointingHandCursor);
    if (PlayMusic && !MusicName.isEmpty())
        QProcess::startDetached(QStringLiteral("aplay"), {QStringLiteral("-q"), MusicName});
    if (FStyle == stFlat) {
        FFrameWidth1 = 0;
        FFrameWidth2 = 1;
        FDotted = false;
        if (FColorMarginStyle == cmDefault) {
            FColorHighLight = qxCores::clBtnHighlight();
            FColorShadow = qxCores::clBtnShadow();
        } else {
            FColorHighLight = FColorMarginLeft;
            FColorShadow = FColorMarginRight;
        }
    }
    FEstado = evHover;
    Fx = 0;
    update();
}

void TqzCustomButton::leaveEvent(QEvent *e)
{
    QAbstractButton::leaveEvent(e);
    if (!isEnabled())
        return;
    emit OnMouseOut();
    IG = 0;
    if (HandCursor)
        unsetCursor();
    if (RepeatAction)
        StopTimers();
    FEstado = evIdle;
    Fx = 1;
    update();
}

void TqzCustomButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled()) {
        e->ignore();
        return;
    }
    if (RepeatAction)
        FStart->start();
    IG = 1;
    FEstado = evPressed;
    Fx = 0;
    update();
    QAbstractButton::mousePressEvent(e);
}

void TqzCustomButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    if (RepeatAction)
        StopTimers();
    const bool dentro = rect().contains(e->position().toPoint());
    IG = 0;
    FEstado = dentro && Fx == 0 ? evHover : evIdle;
    if (dentro && Fx == 0 && ActiveFocus &&
        (FStyle == stDefault || FStyle == stFrameLowered || FStyle == stFrameRaised))
        setFocus();
    update();
    QAbstractButton::mouseReleaseEvent(e);
}

void TqzCustomButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    QAbstractButton::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && isEnabled())
        click();
}

void TqzCustomButton::keyPressEvent(QKeyEvent *e)
{
    // The space bar does not click.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Select) {
        e->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void TqzCustomButton::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Select) {
        e->ignore();
        return;
    }
    QAbstractButton::keyReleaseEvent(e);
}

void TqzCustomButton::changeEvent(QEvent *e)
{
    QAbstractButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        IG = 0;
        FEstado = evIdle;
        StopTimers();
    }
    if (e->type() == QEvent::ParentChange && isVisible())
        LigaAtalhos();
    update();
}

void TqzCustomButton::focusInEvent(QFocusEvent *e)
{
    QAbstractButton::focusInEvent(e);
    update();
}

void TqzCustomButton::focusOutEvent(QFocusEvent *e)
{
    QAbstractButton::focusOutEvent(e);
    update();
}

QString TqzCustomButton::GlyphDrawn() const
{
    const bool quente = FEstado == evHover || FEstado == evPressed;
    if (quente && !FGlyphHot.isNull()) {
        if (!FGlyph.isNull() && !isEnabled())
            return FGlyph.isNull() ? QString() : QStringLiteral("normal");
        return QStringLiteral("hot");
    }
    if (quente && FGlyph.isNull())
        return QString();
    if (FGlyph.isNull())
        return QString();
    if (!isEnabled() && FNumGlyphs != 2)
        return QStringLiteral("embossed");
    return QStringLiteral("normal");
}

void TqzCustomButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect M = rect();
    const bool focoDesenhado = FStyle == stDefault || FStyle == stFrameLowered || FStyle == stFrameRaised;
    if (FStyle == stFlat || FStyle == stFlatDot)
        FFrameWidth1 = 0;
    const QColor fundo = focoDesenhado ? qxCores::clBtnFace() : Color();
    int largura = FFrameWidth1;
    QColor alto = FColorHighLight, baixo = FColorShadow;
    switch (FEstado) {
    case evIdle: largura = FFrameWidth1; break;
    case evHover: largura = FFrameWidth2; break;
    case evPressed:
        largura = FFrameWidth2;
        std::swap(alto, baixo);
        break;
    case evAfterPopup:
        largura = focoDesenhado ? 1 : (FStyle == stRaised || FStyle == stRaisedDot) ? 2 : 0;
        break;
    }
    if (!isEnabled() && FEstado == evIdle)
        largura = FFrameWidth2;
    for (int i = 0; i < largura; ++i) {
        QPen a(alto), b(baixo);
        if (FDotted) {
            a.setStyle(Qt::DotLine);
            b.setStyle(Qt::DotLine);
        }
        p.setPen(a);
        p.drawLine(M.left(), M.bottom(), M.left(), M.top());
        p.drawLine(M.left(), M.top(), M.right(), M.top());
        p.setPen(b);
        p.drawLine(M.left(), M.bottom(), M.right(), M.bottom());
        p.drawLine(M.right(), M.bottom(), M.right(), M.top());
        M.adjust(1, 1, -1, -1);
    }
    p.fillRect(M, fundo);
    if (FStyle == stFrameRaised)
        M.adjust(1, 1, -1, -1);
    if (focoDesenhado) {
        const bool afundado = FEstado == evPressed;
        p.setPen(afundado ? qxCores::clBtnShadow() : qxCores::clBtnHighlight());
        p.drawLine(M.left(), M.bottom(), M.left(), M.top());
        p.drawLine(M.left(), M.top(), M.right(), M.top());
        p.setPen(afundado ? qxCores::clBtnHighlight() : qxCores::clBtnShadow());
        p.drawLine(M.left(), M.bottom(), M.right(), M.bottom());
        p.drawLine(M.right(), M.bottom(), M.right(), M.top());
    }
    // Glyph.
    const QString qual = GlyphDrawn();
    QPixmap imagem;
    if (qual == QLatin1String("hot"))
        imagem = FGlyphHot.copy(0, 0, FGlyphHot.width() / FNumGlyphsHot, FGlyphHot.height());
    else if (!qual.isEmpty()) {
        const int w = FGlyph.width() / FNumGlyphs;
        const int n = !isEnabled() && FNumGlyphs == 2 ? 1 : 0;
        imagem = FGlyph.copy(n * w, 0, w, FGlyph.height());
    }
    const QString legenda = text();
    const QFontMetrics fm(font());
    const QString semAcelerador = QString(legenda).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int TW = legenda.isEmpty() ? 0 : fm.horizontalAdvance(semAcelerador);
    const int TH = legenda.isEmpty() ? 0 : fm.height();
    QRect gde;
    if (!imagem.isNull()) {
        const int GW = imagem.width(), GH = imagem.height();
        int x = M.left() + (M.width() - GW) / 2, y = M.top() + (M.height() - GH) / 2;
        if (legenda.isEmpty()) {
            if (FMarkMenu)
                x -= 5;
        } else {
            switch (FLayout) {
            case blGlyphLeft: x = M.left() + (M.width() - GW - TW) / 2 - SpacingLayout; break;
            case blGlyphBottom: y = M.top() + (M.height() - GH) / 2 + TH / 2 + SpacingLayout; break;
            case blGlyphRight: x = M.left() + (M.width() - GW + TW) / 2 + SpacingLayout; break;
            case blGlyphTop: y = M.top() + (M.height() - GH) / 2 - TH / 2 - SpacingLayout; break;
            }
        }
        gde = QRect(x + IG, y + IG, GW, GH);
        if (qual == QLatin1String("embossed")) {
            const QBitmap mascara = qxGlifoTransparente(imagem).mask();
            QPixmap claro(imagem.size()), escuro(imagem.size());
            claro.fill(qxCores::clBtnHighlight());
            escuro.fill(qxCores::clBtnShadow());
            claro.setMask(mascara);
            escuro.setMask(mascara);
            p.drawPixmap(gde.topLeft() + QPoint(1, 1), claro);
            p.drawPixmap(gde.topLeft(), escuro);
        } else {
            p.drawPixmap(gde.topLeft(), qxGlifoTransparente(imagem));
        }
        if (FMarkMenu && (legenda.isEmpty() || (FLayout != blGlyphLeft && FLayout != blGlyphRight))) {
            const QPixmap seta = qxGlifoTransparente(qxCarregaGlifo(FPrefixo + QStringLiteral("ARROW")));
            p.drawPixmap(gde.left() + GW + PopupMenuMarkGap, gde.top() + (GH - seta.height()) / 2, seta);
        }
    }
    if (focoDesenhado && ShowFocused && hasFocus()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(M.adjusted(3, 3, -4, -4));
    }
    // Caption.
    if (!legenda.isEmpty()) {
        QRect capt;
        if (gde.isNull()) {
            capt = QRect(M.left() + (M.width() - TW) / 2 + IG, M.top() + (M.height() - TH) / 2 + IG, TW, TH);
        } else {
            int x = 0, y = 0;
            switch (FLayout) {
            case blGlyphLeft: x = gde.right() + 1 + Spacing; y = gde.top() + (gde.height() - TH) / 2; break;
            case blGlyphBottom: x = gde.left() + gde.width() / 2 - TW / 2; y = gde.top() - Spacing - TH / 2 - 8; break;
            case blGlyphRight: x = gde.left() - TW - Spacing; y = gde.top() + (gde.height() - TH) / 2; break;
            case blGlyphTop: x = gde.left() + gde.width() / 2 - TW / 2; y = gde.bottom() + 1 + Spacing; break;
            }
            capt = QRect(x, y, TW, TH);
        }
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs;
        if (!isEnabled()) {
            p.setPen(qxCores::clBtnHighlight());
            p.drawText(capt.translated(1, 1), flags, legenda);
            p.setPen(qxCores::clBtnShadow());
            p.drawText(capt, flags, legenda);
        } else {
            const bool quente = HotTrack && (FEstado == evHover || FEstado == evPressed);
            p.setPen(quente ? HotTrackColor : palette().color(QPalette::ButtonText));
            p.drawText(capt, flags, legenda);
        }
    }
}
