#pragma once
// Owner-painted month calendar. The calendar buttons of the edit boxes
// create one per click and show it as a small modal window below the edit
// (Execute); the title opens a pop-up list of months (TPopupSelector).
#include <QDate>
#include <QPointer>
#include <QWidget>

class QDialog;
class QScrollBar;
class QTimer;

enum TCaSelectType { stOneDay, stWeek, stWorkWeek };
enum TCaOption {
    caDrawFocus = 0x01,
    caShowPrevMonth = 0x02,
    caShowNextMonth = 0x04,
    caShowToday = 0x08,
    caShowWeekNum = 0x10,
    caUseEllipticSelection = 0x20,
    caUseShortTitle = 0x40
};
using TCaOptions = int; // or-ed TCaOption values
enum TCaControlPosition { caBottom, caTop, caCenter };

class TqxCalendar;

// The month list: seven rows, the shown month in the middle.
class TPopupSelector : public QWidget
{
    Q_OBJECT
public:
    explicit TPopupSelector(TqxCalendar *calendar);
    QDate Date() const { return FDate; }
    void SetDate(const QDate &d);
    // Moves the shown month by a number of months (year wrap, day clamped).
    void MoveMonths(int delta);
    // Shows the list centred on a rectangle of the calendar, without activation.
    void Show(const QRect &alignTo);
    void Hide();
    int MonthHeight() const { return FMonthHeight; }
    // The seven texts shown, top to bottom.
    QStringList Rows() const;
    void PressKey(int key);

Q_SIGNALS:
    void CloseUp(bool accept);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void AdjustSize();
    void ScrollMonths(int action);
    TqxCalendar *FCalendar;
    QDate FDate;
    QScrollBar *FScrollBar;
    QTimer *FTimer;
    int FMonthWidth = 0;
    int FMonthHeight = 0;
    int FTrackDelta = 0;
};

class TqxCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit TqxCalendar(QWidget *parent = nullptr);
    ~TqxCalendar() override;

    QDate Date() const { return FDate; }
    void SetDate(const QDate &d);
    QString DateStr() const { return FDateStr; }
    int Year() const { return FDate.year(); }
    int Month() const { return FDate.month(); }
    int Day() const { return FDate.day(); }
    void SetYear(int y);
    void SetMonth(int m);
    void SetDay(int d);

    QColor SelFontColor, SelBackColor, TitleFontColor, TitleBackColor, OtherMonthColor, TodayColor;
    TCaOptions Options() const { return FOptions; }
    void SetOptions(TCaOptions o);
    TCaSelectType SelectType() const { return FSelectType; }
    void SetSelectType(TCaSelectType t);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool m);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool a);
    TCaControlPosition Position() const { return FPosition; }
    void SetPosition(TCaControlPosition p) { FPosition = p; }
    QWidget *CustomParent() const { return FCustomParent; }
    void SetCustomParent(QWidget *w) { FCustomParent = w; }

    // Shows the calendar modally below (above, centred on) its custom parent;
    // True when the user took a date.
    bool Execute(int X = 0, int Y = 0);

    int Offset1stDay() const { return FOffset1stDay; }
    int CurMonth1stWeekNum() const { return FCurMonth1stWeekNum; }
    bool PopupVisible() const { return FPopupVisible; }
    TPopupSelector *Popup() const { return FPopup; }
    QString TitleText() const;
    // Index of the day under a point (1 = day 1 of the month).
    int DayAt(const QPoint &p) const;
    // Rectangle of the cell of a day index.
    QRect DayRect(int index) const;
    int CellW() const { return cellW; }
    int CellH() const { return cellH; }
    void OpenPopup();
    void ClosePopup(bool accept);

    // Moves a date by years, months or days as the calendar keys do.
    static QDate ShiftDate(const QDate &d, int years, int months, int days);

Q_SIGNALS:
    void OnChange(const QDate &newDate);

protected:
    virtual void Change();
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    friend class TPopupSelector;
    void ApplySize();
    void AfterChange(bool monthChanged);
    bool IsSelected(const QDate &d) const;
    QDate DateOfIndex(int index) const;
    bool IndexSelectable(int index) const;
    void DrawDay(QPainter &p, const QRect &r, const QString &text, const QColor &sel, const QColor &normal,
                 int index, const QDate &date);
    void CloseDialog(bool accept);

    QDate FDate, FOldDate, FAnchor;
    QString FDateStr;
    TCaOptions FOptions = caDrawFocus | caShowPrevMonth | caShowNextMonth | caShowToday;
    TCaSelectType FSelectType = stOneDay;
    bool FMultiSelect = false;
    bool FAutoSize = true;
    TCaControlPosition FPosition = caBottom;
    int FUnderMouseDay = -100;
    int cellW = 20, cellH = 16;
    int EdgeDepth = 1;
    int FOffset1stDay = 0;
    int FCurMonth1stWeekNum = 1;
    bool FPopupVisible = false, IsMouseDown = false, InSelectMode = false, ContinueSelect = false,
         InDialogMode = false;
    TPopupSelector *FPopup = nullptr;
    QPointer<QDialog> PopupForm;
    QPointer<QWidget> FCustomParent;
};
