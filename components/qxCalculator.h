#pragma once
// Pop-up four-function calculator of the calculator buttons of the edits.
// TqxCalculadora is the calculation state with its operations (no window);
// TFqxCalculator is the window with its buttons; TqxCalculator shows one next
// to an edit and hands back the text to put into it.
#include <QDialog>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QPushButton;

enum TCcControlPosition { ccBottom, ccTop, ccCenter };

class TqxCalculadora
{
public:
    // The state as the window starts: display empty until the reset runs.
    QString Display;
    long double Calc1 = 0, Calc2 = 0;
    bool DecimalFlag = false;
    int NumOps = 0;
    QString LastInput;
    QChar OpFlag = QLatin1Char(' ');
    QString TempReadout;
    bool OnEditing = false;

    // The reset of "C" and of the window's opening.
    void FormActivate();
    void NumberClick(int digit);
    void DecimalClick();
    // '+', '-', '*', '/' or '='. A division by zero shows its message.
    void OperatorClick(QChar op);
    void PercentClick();
    void PlusMinusClick();
    void BKClick();
    void CancelEntryClick();
    void ClearClick();

    // Presses a button by its caption ("1", ",", "+", "BK", "C", "CE", "+/-", "%").
    // A display that does not read as a number raises EKelvaran.
    void Press(const QString &caption);

    static QString TextoResultado(long double valor);

private:
    void ApplyOperator(QChar op);
};

class TFqxCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit TFqxCalculator(QWidget *owner);
    TqxCalculadora &State() { return FState; }
    QString DisplayText() const;
    QString eEntry;
    bool IsCanceled = false;
    // Presses a button by its caption, showing a failure as a message.
    void PressButton(const QString &caption);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Refresh();
    TqxCalculadora FState;
    QLineEdit *eDisplay;
};

class TqxCalculator : public QObject
{
    Q_OBJECT
public:
    explicit TqxCalculator(QObject *owner = nullptr);
    TCcControlPosition Position() const { return FPosition; }
    void SetPosition(TCcControlPosition p) { FPosition = p; }
    void SetCustomParent(QWidget *w) { FCustomParent = w; }
    QWidget *CustomParent() const { return FCustomParent; }
    bool Execute();
    // The result of the last Execute: the display, or the edit's text when cancelled.
    QString CalcDisplay() const { return FCalcDisplay; }

private:
    TCcControlPosition FPosition = ccBottom;
    QPointer<QWidget> FCustomParent;
    QString FCalcDisplay;
};
