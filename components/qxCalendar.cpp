#include "components/qxCalendar.h"

#include "components/qxComum.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {
const char *const MesesLongos[12] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho",
                                     "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
const char *const MesesCurtos[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                     "jul", "ago", "set", "out", "nov", "dez"};
const char *const DiasCurtos[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

QString Capitaliza(const QString &s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }
QString NomeMes(int mes, bool curto)
{
    return Capitaliza(QString::fromUtf8(curto ? MesesCurtos[mes - 1] : MesesLongos[mes - 1]));
}
bool Bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }
int DiasNoMes(int ano, int mes)
{
    static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && Bissexto(ano) ? 29 : dias[mes - 1];
}
// Day of week from 1 (Sunday) to 7 (Saturday).
int DiaDaSemana(const QDate &d) { return d.dayOfWeek() % 7 + 1; }
}

// ================================================================ TPopupSelector

TPopupSelector::TPopupSelector(TqxCalendar *calendar)
    : QWidget(calendar, Qt::Popup | Qt::FramelessWindowHint), FCalendar(calendar)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FScrollBar = new QScrollBar(Qt::Vertical, this);
    FScrollBar->setRange(0, 6);
    FScrollBar->setValue(3);
    FScrollBar->setSingleStep(1);
    FScrollBar->setPageStep(2);
    FScrollBar->setFocusPolicy(Qt::NoFocus);
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, [this] { MoveMonths(FTrackDelta); });
    connect(FScrollBar, &QScrollBar::actionTriggered, this, [this](int acao) { ScrollMonths(acao); });
    connect(FScrollBar, &QScrollBar::sliderReleased, this, [this] {
        FTimer->stop();
        FScrollBar->setValue(3);
    });
    connect(FScrollBar, &QScrollBar::sliderMoved, this, [this](int pos) {
        static const int deltas[7] = {-12, -4, -1, 0, 1, 4, 12};
        static const int periodos[7] = {100, 150, 200, 0, 200, 150, 100};
        if (pos == 3) {
            FTimer->stop();
            return;
        }
        FTrackDelta = deltas[qBound(0, pos, 6)];
        FTimer->start(periodos[qBound(0, pos, 6)]);
    });
    FDate = calendar->Date();
    AdjustSize();
    move(1000, 1000);
}

void TPopupSelector::ScrollMonths(int acao)
{
    switch (acao) {
    case QAbstractSlider::SliderSingleStepSub: MoveMonths(-1); break;
    case QAbstractSlider::SliderSingleStepAdd: MoveMonths(1); break;
    case QAbstractSlider::SliderPageStepSub: MoveMonths(-4); break;
    case QAbstractSlider::SliderPageStepAdd: MoveMonths(4); break;
    default: return;
    }
    QTimer::singleShot(0, this, [this] { FScrollBar->setValue(3); });
}

void TPopupSelector::AdjustSize()
{
    const QFontMetrics fm(FCalendar->font());
    const QString amostra = QStringLiteral("%1 %2").arg(NomeMes(9, false)).arg(2000);
    FMonthWidth = fm.horizontalAdvance(amostra) + 16;
    FMonthHeight = fm.height() + 4;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(FMonthWidth + barra, 7 * FMonthHeight);
    FScrollBar->setGeometry(FMonthWidth, 0, barra, 7 * FMonthHeight);
}

void TPopupSelector::SetDate(const QDate &d)
{
    if (d.isValid() && d != FDate) {
        FDate = d;
        update();
    }
}

void TPopupSelector::MoveMonths(int delta)
{
    if (delta == 0)
        return;
    const QDate novo = FDate.addMonths(delta);
    if (novo.isValid() && novo.year() >= 1 && novo.year() <= 9999) {
        FDate = novo;
        update();
    }
}

QStringList TPopupSelector::Rows() const
{
    QStringList r;
    for (int i = 0; i < 7; ++i) {
        const QDate d = FDate.addMonths(i - 3);
        r << QStringLiteral("%1 %2").arg(NomeMes(d.month(), false)).arg(d.year());
    }
    return r;
}

void TPopupSelector::Show(const QRect &alignTo)
{
    AdjustSize();
    const QPoint centro = FCalendar->mapToGlobal(alignTo.center());
    move(centro.x() - width() / 2, centro.y() - height() / 2);
    FScrollBar->setValue(3);
    show();
}

void TPopupSelector::Hide()
{
    FTimer->stop();
    hide();
}

void TPopupSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QStringList linhas = Rows();
    for (int i = 0; i < 7; ++i) {
        const QRect r(0, i * FMonthHeight, FMonthWidth, FMonthHeight);
        const bool meio = i == 3;
        p.fillRect(r, meio ? FCalendar->SelBackColor : FCalendar->palette().color(QPalette::Base));
        p.setPen(meio ? FCalendar->SelFontColor : FCalendar->palette().color(QPalette::Text));
        p.drawText(r, Qt::AlignCenter, linhas.at(i));
    }
}

void TPopupSelector::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    if (!rect().contains(pos)) {
        // A press outside the list closes it without taking its month.
        FCalendar->ClosePopup(false);
        return;
    }
    if (pos.x() < FMonthWidth) {
        const int linha = qBound(0, (pos.y() - 1) / qMax(1, FMonthHeight), 6);
        MoveMonths(linha - 3);
        if (linha != 3)
            QCursor::setPos(QCursor::pos() - QPoint(0, (linha - 3) * FMonthHeight));
    }
}

void TPopupSelector::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    emit CloseUp(pos.x() >= 0 && pos.x() < FMonthWidth && pos.y() >= 0 && pos.y() < 7 * FMonthHeight);
}

void TPopupSelector::PressKey(int key)
{
    switch (key) {
    case Qt::Key_Up: MoveMonths(-1); break;
    case Qt::Key_Down: MoveMonths(1); break;
    case Qt::Key_PageUp: MoveMonths(-4); break;
    case Qt::Key_PageDown: MoveMonths(4); break;
    default: break;
    }
}

void TPopupSelector::keyPressEvent(QKeyEvent *e)
{
    // The keys of the list are the calendar's while it is shown.
    FCalendar->keyPressEvent(e);
}

// =================================================================== TqxCalendar

TqxCalendar::TqxCalendar(QWidget *parent) : QWidget(parent)
{
    SelFontColor = qxCores::clHighlightText();
    SelBackColor = qxCores::clHighlight();
    TitleFontColor = qxCores::clWindowText();
    TitleBackColor = qxCores::clSkyBlue();
    OtherMonthColor = qxCores::clGrayText();
    TodayColor = QColor(128, 0, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, qxCores::clWindow());
    pal.setColor(QPalette::Text, qxCores::clWindowText());
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FDate = qxHoje();
    FDateStr = TextoData(FDate);
    FAnchor = FDate;
    FPopup = new TPopupSelector(this);
    FPopup->hide();
    connect(FPopup, &TPopupSelector::CloseUp, this, [this](bool aceita) { ClosePopup(aceita); });
    FPopup->installEventFilter(this);
    AfterChange(true);
    resize(100, 100);
    ApplySize();
}

TqxCalendar::~TqxCalendar()
{
    if (FPopup)
        disconnect(FPopup, nullptr, this, nullptr);
    FCustomParent = nullptr;
}

QDate TqxCalendar::ShiftDate(const QDate &d, int years, int months, int days)
{
    int ano = d.year() + years;
    int mes = d.month() + months;
    int dia = d.day();
    while (mes > 12) {
        mes -= 12;
        ++ano;
    }
    while (mes < 1) {
        mes += 12;
        --ano;
    }
    if (ano > 9999)
        return QDate(9999, 12, 31);
    if (ano < 1)
        return QDate(1, 1, 1);
    if (days != 0) {
        dia += days;
        const int tamanho = DiasNoMes(ano, mes);
        if (dia > tamanho) {
            dia -= tamanho;
            if (++mes > 12) {
                mes = 1;
                ++ano;
            }
        } else if (dia < 1) {
            if (--mes < 1) {
                mes = 12;
                --ano;
            }
            if (ano >= 1)
                dia += DiasNoMes(ano, mes);
        }
        if (ano > 9999)
            return QDate(9999, 12, 31);
        if (ano < 1)
            return QDate(1, 1, 1);
    }
    dia = qBound(1, dia, DiasNoMes(ano, mes));
    return QDate(ano, mes, dia);
}

void TqxCalendar::SetDate(const QDate &d)
{
    if (!d.isValid() || d == FDate)
        return;
    FOldDate = FDate;
    const bool mudouMes = d.year() != FDate.year() || d.month() != FDate.month();
    FDate = d;
    FDateStr = TextoData(d);
    AfterChange(mudouMes);
}

void TqxCalendar::AfterChange(bool monthChanged)
{
    if (!InSelectMode)
        FAnchor = FDate;
    FUnderMouseDay = FDate.day();
    if (monthChanged) {
        const QDate primeiro(FDate.year(), FDate.month(), 1);
        FOffset1stDay = DiaDaSemana(primeiro) - 1;
        const QDate janeiro(FDate.year(), 1, 1);
        FCurMonth1stWeekNum = (DiaDaSemana(janeiro) + int(janeiro.daysTo(primeiro)) - 1) / 7 + 1;
    }
    update();
    Change();
}

void TqxCalendar::Change() { emit OnChange(FDate); }

void TqxCalendar::SetYear(int y)
{
    y = qBound(1, y, 9999);
    if (y == FDate.year())
        return;
    SetDate(QDate(y, FDate.month(), qMin(FDate.day(), DiasNoMes(y, FDate.month()))));
}

void TqxCalendar::SetMonth(int m)
{
    m = qBound(1, m, 12);
    if (m == FDate.month())
        return;
    SetDate(QDate(FDate.year(), m, qMin(FDate.day(), DiasNoMes(FDate.year(), m))));
}

void TqxCalendar::SetDay(int d)
{
    d = qBound(1, d, DiasNoMes(FDate.year(), FDate.month()));
    if (d == FDate.day())
        return;
    SetDate(QDate(FDate.year(), FDate.month(), d));
}

void TqxCalendar::SetOptions(TCaOptions o)
{
    const bool semanas = (o ^ FOptions) & caShowWeekNum;
    FOptions = o;
    if (semanas)
        ApplySize();
    update();
}

void TqxCalendar::SetSelectType(TCaSelectType t)
{
    FSelectType = t;
    update();
}

void TqxCalendar::SetMultiSelect(bool m)
{
    FMultiSelect = m;
    if (!m)
        FAnchor = FDate;
    update();
}

void TqxCalendar::SetAutoSize(bool a)
{
    FAutoSize = a;
    ApplySize();
}

void TqxCalendar::ApplySize()
{
    const int colunas = (FOptions & caShowWeekNum) ? 8 : 7;
    if (FAutoSize) {
        const QFontMetrics fm(font());
        cellW = fm.horizontalAdvance(QString::fromUtf8(DiasCurtos[3])) + 8;
        cellH = fm.height() + 4;
        resize(colunas * cellW + 2 * EdgeDepth, 8 * cellH + 2 * EdgeDepth);
    } else {
        cellW = qMax(1, (width() - 2 * EdgeDepth) / colunas);
        cellH = qMax(1, (height() - 2 * EdgeDepth) / 8);
    }
}

void TqxCalendar::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        ApplySize();
        update();
    }
}

QString TqxCalendar::TitleText() const
{
    return QStringLiteral("F2 Rola  F3 Hoje  ") + NomeMes(FDate.month(), FOptions & caUseShortTitle) +
           QLatin1Char(' ') + QString::number(FDate.year()).rightJustified(4, QLatin1Char('0'));
}

int TqxCalendar::DayAt(const QPoint &p) const
{
    return ((FOptions & caShowWeekNum) ? 0 : 1) + (p.x() - EdgeDepth) / cellW + ((p.y() - EdgeDepth) / cellH) * 7 -
           FOffset1stDay - 14;
}

QRect TqxCalendar::DayRect(int index) const
{
    const int n = index + FOffset1stDay - 1;
    const int c = ((n % 7) + 7) % 7;
    const int r = (n - c) / 7 + 2;
    const int wk = (FOptions & caShowWeekNum) ? 1 : 0;
    return QRect((c + wk) * cellW + EdgeDepth, r * cellH + EdgeDepth, cellW, cellH);
}

QDate TqxCalendar::DateOfIndex(int index) const
{
    const QDate primeiro(FDate.year(), FDate.month(), 1);
    const QDate d = primeiro.addDays(index - 1);
    if (d.year() < 1)
        return QDate(1, 1, 1);
    if (d.year() > 9999)
        return QDate(9999, 12, 31);
    return d;
}

bool TqxCalendar::IndexSelectable(int index) const
{
    const int tamanho = DiasNoMes(FDate.year(), FDate.month());
    if (index < 1 - FOffset1stDay || index > 42 - FOffset1stDay)
        return false;
    if (index < 1)
        return FOptions & caShowPrevMonth;
    if (index > tamanho)
        return FOptions & caShowNextMonth;
    return true;
}

bool TqxCalendar::IsSelected(const QDate &d) const
{
    if (!FMultiSelect) {
        const int dow = DiaDaSemana(FDate);
        switch (FSelectType) {
        case stOneDay: return d == FDate;
        case stWeek: return d >= FDate.addDays(1 - dow) && d <= FDate.addDays(7 - dow);
        case stWorkWeek: return d >= FDate.addDays(2 - dow) && d <= FDate.addDays(6 - dow);
        }
        return false;
    }
    QDate ini = qMin(FDate, FAnchor), fim = qMax(FDate, FAnchor);
    if (FSelectType != stOneDay) {
        ini = ini.addDays(1 - DiaDaSemana(ini) + (FSelectType == stWorkWeek ? 1 : 0));
        fim = fim.addDays(7 - DiaDaSemana(fim) - (FSelectType == stWorkWeek ? 1 : 0));
    }
    return d >= ini && d <= fim;
}

void TqxCalendar::DrawDay(QPainter &p, const QRect &r, const QString &text, const QColor &sel,
                          const QColor &normal, int index, const QDate &date)
{
    const QColor fundo = palette().color(QPalette::Base);
    if (IsSelected(date)) {
        if (!(FOptions & caUseEllipticSelection) ||
            (IsSelected(date.addDays(-1)) && IsSelected(date.addDays(1)))) {
            p.fillRect(r, SelBackColor);
        } else {
            p.fillRect(QRect(r.left(), r.top(), r.width() / 2, r.height()),
                       IsSelected(date.addDays(-1)) ? SelBackColor : fundo);
            p.fillRect(QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height()),
                       IsSelected(date.addDays(1)) ? SelBackColor : fundo);
            p.setPen(SelBackColor);
            p.setBrush(SelBackColor);
            p.drawEllipse(r.adjusted(0, 0, -1, -1));
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(sel);
    } else {
        p.fillRect(r, fundo);
        p.setPen(normal);
    }
    p.drawText(r, Qt::AlignCenter, text);
    if (hasFocus() && (FOptions & caDrawFocus) && index == FUnderMouseDay) {
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void TqxCalendar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor fundo = palette().color(QPalette::Base);
    const QColor texto = palette().color(QPalette::Text);
    p.fillRect(rect(), fundo);
    // Edge.
    for (int i = 0; i < EdgeDepth; ++i) {
        p.setPen(TitleBackColor);
        p.drawLine(i, height() - 1 - i, i, i);
        p.drawLine(i, i, width() - 1 - i, i);
        p.setPen(qxCores::clBtnHighlight());
        p.drawLine(i, height() - 1 - i, width() - 1 - i, height() - 1 - i);
        p.drawLine(width() - 1 - i, height() - 1 - i, width() - 1 - i, i);
    }
    if (EdgeDepth == 0) { // shown by Execute: a plain border
        p.setPen(qxCores::clBtnShadow());
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const int wk = (FOptions & caShowWeekNum) ? 1 : 0;
    // Title.
    const QRect titulo(EdgeDepth, EdgeDepth, width() - 2 * EdgeDepth, cellH);
    p.fillRect(titulo, TitleBackColor);
    p.setPen(TitleFontColor);
    p.drawText(titulo, Qt::AlignCenter, TitleText());
    p.setPen(qxCores::clBtnHighlight());
    p.drawLine(titulo.bottomLeft(), titulo.topLeft());
    p.drawLine(titulo.topLeft(), titulo.topRight());
    p.setPen(qxCores::clBtnShadow());
    p.drawLine(titulo.bottomLeft(), titulo.bottomRight());
    p.drawLine(titulo.bottomRight(), titulo.topRight());
    // Day names.
    p.setPen(texto);
    for (int c = 0; c < 7; ++c)
        p.drawText(QRect((c + wk) * cellW + EdgeDepth, cellH + EdgeDepth, cellW, cellH), Qt::AlignCenter,
                   QString::fromUtf8(DiasCurtos[c]));
    p.setPen(TitleBackColor);
    const int yLinha = 2 * cellH + EdgeDepth - 1;
    p.drawLine(wk * cellW + EdgeDepth + 5, yLinha, width() - EdgeDepth - 5, yLinha);
    // Week numbers.
    if (wk) {
        for (int i = 0; i < 6; ++i) {
            int n = FCurMonth1stWeekNum + i;
            QColor cor = texto;
            if (n >= 54) {
                n = DiaDaSemana(QDate(FDate.year() + 1, 1, 1)) == 1 ? 1 : 2;
                cor = OtherMonthColor;
            }
            p.setPen(cor);
            p.drawText(QRect(EdgeDepth, (i + 2) * cellH + EdgeDepth, cellW, cellH), Qt::AlignCenter,
                       QString::number(n));
        }
        p.setPen(qxCores::clBtnShadow());
        p.drawLine(EdgeDepth + cellW - 1, 2 * cellH + EdgeDepth + 5, EdgeDepth + cellW - 1, 8 * cellH + EdgeDepth - 5);
    }
    // Neighbouring months and the month's days.
    const int tamanho = DiasNoMes(FDate.year(), FDate.month());
    for (int n = 1 - FOffset1stDay; n <= 42 - FOffset1stDay; ++n) {
        const QRect r = DayRect(n);
        const QDate d = DateOfIndex(n);
        if (n < 1 || n > tamanho) {
            const bool mostra = n < 1 ? (FOptions & caShowPrevMonth) : (FOptions & caShowNextMonth);
            if (mostra)
                DrawDay(p, r, QString::number(d.day()), OtherMonthColor, OtherMonthColor, n, d);
            else
                p.fillRect(r, fundo);
            continue;
        }
        DrawDay(p, r, QString::number(n), SelFontColor, texto, n, d);
        if ((FOptions & caShowToday) && d == qxHoje()) {
            p.setPen(TodayColor);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -2, -2));
            p.drawRect(r.adjusted(2, 2, -3, -3));
        }
    }
}

void TqxCalendar::CloseDialog(bool accept)
{
    if (!PopupForm)
        return;
    if (accept)
        PopupForm->accept();
    else
        PopupForm->reject();
}

void TqxCalendar::keyPressEvent(QKeyEvent *e)
{
    if (IsMouseDown)
        return;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (FPopupVisible) {
        if (mods == Qt::NoModifier) {
            switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: ClosePopup(true); break;
            case Qt::Key_Escape:
            case Qt::Key_F2:
            case Qt::Key_F3: ClosePopup(false); break;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down: FPopup->PressKey(e->key()); break;
            default: break;
            }
        }
        e->accept();
        return;
    }
    InSelectMode = ContinueSelect = FMultiSelect && (mods & Qt::ShiftModifier);
    if (mods == Qt::ControlModifier) {
        if (e->key() == Qt::Key_PageUp)
            SetDate(ShiftDate(FDate, -1, 0, 0));
        else if (e->key() == Qt::Key_PageDown)
            SetDate(ShiftDate(FDate, 1, 0, 0));
    } else if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (InDialogMode)
                CloseDialog(true);
            break;
        case Qt::Key_Escape:
            if (InDialogMode)
                CloseDialog(false);
            break;
        case Qt::Key_PageUp: SetDate(ShiftDate(FDate, 0, -1, 0)); break;
        case Qt::Key_PageDown: SetDate(ShiftDate(FDate, 0, 1, 0)); break;
        case Qt::Key_End: SetDay(DiasNoMes(FDate.year(), FDate.month())); break;
        case Qt::Key_Home: SetDay(1); break;
        case Qt::Key_Left: SetDate(ShiftDate(FDate, 0, 0, -1)); break;
        case Qt::Key_Right: SetDate(ShiftDate(FDate, 0, 0, 1)); break;
        case Qt::Key_Up: SetDate(ShiftDate(FDate, 0, 0, -7)); break;
        case Qt::Key_Down: SetDate(ShiftDate(FDate, 0, 0, 7)); break;
        case Qt::Key_F2: OpenPopup(); break;
        case Qt::Key_F3: SetDate(qxHoje()); break;
        default:
            InSelectMode = ContinueSelect = false;
            QWidget::keyPressEvent(e);
            return;
        }
    }
    InSelectMode = ContinueSelect = false;
    e->accept();
}

void TqxCalendar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    if (FPopupVisible) {
        ClosePopup(false);
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (pos.y() >= EdgeDepth && pos.y() < EdgeDepth + cellH) {
        OpenPopup();
        return;
    }
    const int wk = (FOptions & caShowWeekNum) ? 1 : 0;
    const QRect grade(EdgeDepth + wk * cellW, EdgeDepth + 2 * cellH, 7 * cellW, 6 * cellH);
    if (!grade.contains(pos))
        return;
    IsMouseDown = true;
    FUnderMouseDay = DayAt(pos);
    if (FMultiSelect && IndexSelectable(FUnderMouseDay)) {
        InSelectMode = true;
        const QDate d = DateOfIndex(FUnderMouseDay);
        FAnchor = d;
        SetDate(d);
        FAnchor = d;
    }
    update();
}

void TqxCalendar::mouseMoveEvent(QMouseEvent *e)
{
    if (!IsMouseDown)
        return;
    const QPoint pos = e->position().toPoint();
    const int wk = (FOptions & caShowWeekNum) ? 1 : 0;
    const QRect grade(EdgeDepth + wk * cellW, EdgeDepth + 2 * cellH, 7 * cellW, 6 * cellH);
    FUnderMouseDay = grade.contains(pos) ? DayAt(pos) : -100;
    if (InSelectMode && FUnderMouseDay != -100 && IndexSelectable(FUnderMouseDay))
        SetDate(DateOfIndex(FUnderMouseDay));
    update();
}

void TqxCalendar::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !IsMouseDown) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    IsMouseDown = false;
    const QPoint pos = e->position().toPoint();
    const int wk = (FOptions & caShowWeekNum) ? 1 : 0;
    const QRect grade(EdgeDepth + wk * cellW, EdgeDepth + 2 * cellH, 7 * cellW, 6 * cellH);
    const int indice = grade.contains(pos) ? DayAt(pos) : -100;
    InSelectMode = ContinueSelect = false;
    if (indice != -100 && IndexSelectable(indice)) {
        SetDate(DateOfIndex(indice));
        FUnderMouseDay = FDate.day();
        update();
        if (InDialogMode)
            CloseDialog(true);
        return;
    }
    FUnderMouseDay = FDate.day();
    update();
}

void TqxCalendar::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    if (FPopupVisible && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        ClosePopup(false);
    update();
}

bool TqxCalendar::eventFilter(QObject *o, QEvent *e)
{
    // The list is a pop-up: a press outside it makes the toolkit close it,
    // which ends the list without taking its month.
    if (o == FPopup && e->type() == QEvent::Hide && FPopupVisible) {
        FPopupVisible = false;
        if (isVisible())
            setFocus();
        update();
    }
    return QWidget::eventFilter(o, e);
}

void TqxCalendar::OpenPopup()
{
    if (!FPopup || FPopupVisible)
        return;
    setFocus();
    FPopup->SetDate(FDate);
    FPopupVisible = true;
    FPopup->Show(QRect(EdgeDepth, EdgeDepth, width() - 2 * EdgeDepth, cellH));
}

void TqxCalendar::ClosePopup(bool accept)
{
    if (!FPopupVisible)
        return;
    FPopupVisible = false;
    FPopup->Hide();
    setFocus();
    if (accept) {
        const QDate lista = FPopup->Date();
        SetDate(QDate(lista.year(), lista.month(), qMin(FDate.day(), DiasNoMes(lista.year(), lista.month()))));
    }
}

bool TqxCalendar::Execute(int, int)
{
    InDialogMode = true;
    const QDate lembrada = FDate;
    QWidget *paiAnterior = parentWidget();
    const QPoint posAnterior = pos();
    const bool visivelAntes = isVisible();

    QDialog janela(FCustomParent, Qt::Dialog | Qt::FramelessWindowHint);
    janela.setObjectName(QStringLiteral("qxCalendarPopup"));
    janela.resize(180, 136);
    EdgeDepth = 0;
    setParent(&janela);
    move(0, 0);
    ApplySize();
    show();
    janela.resize(size());
    janela.setFixedSize(size());
    const QRect tela = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    if (FCustomParent && FPosition != caCenter) {
        const QPoint p = FCustomParent->mapToGlobal(QPoint(0, FCustomParent->height()));
        if (FPosition == caBottom)
            janela.move(p);
        else
            janela.move(p.x(), p.y() - 136 - FCustomParent->height());
    } else {
        janela.move((tela.width() - 180) / 2, (tela.height() - 136) / 2);
    }
    PopupForm = &janela;
    setFocus();
    const bool aceito = janela.exec() == QDialog::Accepted;
    if (!aceito)
        SetDate(lembrada);
    if (FPopupVisible)
        ClosePopup(false);
    hide();
    setParent(paiAnterior);
    move(posAnterior);
    EdgeDepth = 1;
    ApplySize();
    if (visivelAntes)
        show();
    PopupForm = nullptr;
    InDialogMode = false;
    return aceito;
}
