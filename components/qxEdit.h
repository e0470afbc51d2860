#pragma once
// Typed edit boxes of every screen: TqxEdit (a single-line edit that knows the
// kind of value it holds), TqxEditButton (the same with a small button that
// opens the calendar, the calculator, a file dialog or the screen's lookup)
// and TqxComboBox (a combo box with the same focus behaviour).
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <functional>
#include <QTime>

#include "foundation/kvFaixas.h"

class QToolButton;

enum TEditTypes { etString, etInteger, etFloat, etDate, etTime };
enum TEditAlign { eaLeft, eaRight, eaCenter };
enum TControlTypes { ctCalendar, ctCalculator, ctDown, ctLookup };
enum TControlPosition { cpBottom, cpTop, cpCenter };
enum TDialogOption { doNone, doOpenDialog, doSaveDialog };

class TqxEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TqxEdit(QWidget *parent = nullptr);

    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool v) { FEnterAsTab = v; }
    bool DateBrFormat() const { return FDateBrFormat; }
    void SetDateBrFormat(bool v) { FDateBrFormat = v; }
    QString DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QString &formato);
    QColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(const QColor &c) { FColorOnFocus = c; }
    QColor ColorOnExit() const { return FColorOnExit; }
    void SetColorOnExit(const QColor &c) { FColorOnExit = c; }
    bool TimeFull() const { return FTimeFull; }
    void SetTimeFull(bool v) { FTimeFull = v; }
    TEditTypes EditType() const { return FEditType; }
    void SetEditType(TEditTypes t) { FEditType = t; }
    TEditAlign EditAlign() const { return FEditAlign; }
    void SetEditAlign(TEditAlign a);
    int EditPrecision() const { return FEditPrecision; }
    void SetEditPrecision(int p) { FEditPrecision = p; }
    bool ForcesDateTime() const { return FForcesDateTime; }
    void SetForcesDateTime(bool v) { FForcesDateTime = v; }
    bool UseTextAsDecimal() const { return FUseTextAsDecimal; }
    void SetUseTextAsDecimal(bool v) { FUseTextAsDecimal = v; }
    // What a number typed into the box may be (kvFaixas.h): leaving the box
    // refuses a value outside it with the box's caption, and asks about one
    // above the plausible value. An hours box takes "h:mm" too.
    const TFaixaValor &Faixa() const { return FFaixa; }
    void SetFaixa(const TFaixaValor &faixa) { FFaixa = faixa; }

    // Stored values (follow the text of integer and float edits on every change).
    int ValueInteger() const { return FValueInteger; }
    void SetValueInteger(int v);
    QDate ValueDate() const { return FValueDate; }
    void SetValueDate(const QDate &d);
    QTime ValueTime() const { return FValueTime; }
    void SetValueTime(const QTime &t);
    double ValueFloat() const { return FValueFloat; }
    void SetValueFloat(double x);
    QString ValueDecimal() const { return FValueDecimal; }
    void SetValueDecimal(const QString &s) { FValueDecimal = s; }
    QString ValueFloatStr() const { return FValueFloatStr; }
    void SetValueFloatStr(const QString &s) { FValueFloatStr = s; }

    // Readers of the text at the moment of the call. For the string, integer
    // and float kinds a text that does not read raises EKelvaran.
    int GetValueInteger() const;
    double GetValueFloat() const;
    QString GetValueDecimal() const;
    QString GetValueFloatStr() const;

    QString Text() const { return text(); }
    void SetText(const QString &t) { setText(t); }
    QColor Color() const;
    void SetColor(const QColor &c);
    // 0 = no limit.
    int MaxLength() const;
    void SetMaxLength(int n);
    // Emptied by the program: whatever is typed next is a change, even the
    // text the box held before.
    void clear();
    void Clear() { clear(); }

    bool ValidateDate();
    bool ValidateTime();
    void CommitValue();
    // A check of the text as the box is left, before OnExit: a message
    // refuses the text as a date that does not read is refused (the focus
    // kept, the message shown, OnExit not fired); an empty one accepts it.
    void SetConfereSaida(std::function<QString(const QString &)> confere) { FConfereSaida = std::move(confere); }

Q_SIGNALS:
    void OnEnter();
    void OnExit();
    void OnChange();
    // After OnExit, only when the user typed a value other than the one the
    // box held after its last exit or that the program put in: a box whose
    // exit loads a record reloads only when its number changed, so leaving it
    // again keeps what the screen shows.
    void OnSaidaComMudanca();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    virtual void DoEnter();
    // False when the exit was refused and the focus kept.
    virtual bool DoExit();
    virtual void Change();
    // The value tracking of every change (no event).
    void TrackValue();
    bool Inside() const { return FInside; }

private:
    bool FilterKey(QKeyEvent *e) const;

    bool FEnterAsTab = true;
    bool FDateBrFormat = true;
    QString FDateFormat = QStringLiteral("dd/MM/yyyy");
    QColor FColorOnFocus;
    QColor FColorOnExit;
    bool FTimeFull = false;
    TEditTypes FEditType = etString;
    TEditAlign FEditAlign = eaLeft;
    int FEditPrecision = 0;
    bool FForcesDateTime = false;
    int FValueInteger = 0;
    QDate FValueDate;
    QTime FValueTime;
    double FValueFloat = 0;
    QString FValueDecimal = QStringLiteral("0,00");
    QString FValueFloatStr = QStringLiteral("0");
    bool FUseTextAsDecimal = true;
    TFaixaValor FFaixa;

    QColor ColorNoFocus;
    QString TextAtEnter;
    QString FTextoCarregado; // the text after the last accepted exit or put in by the program
    bool FInside = false;   // between an accepted entry and an accepted exit
    int FChanging = 0;
    int FMaxLength = 0;        // typing limit, 0 = none
    bool FAdiaMensagem = false; // the exit shows the message itself
    QString FMensagem;
    std::function<QString(const QString &)> FConfereSaida;
};

class TqxEditButton : public TqxEdit
{
    Q_OBJECT
public:
    explicit TqxEditButton(QWidget *parent = nullptr);

    TDialogOption DialogOption() const { return FDialogOption; }
    void SetDialogOption(TDialogOption d) { FDialogOption = d; }
    TControlPosition Position() const { return FPosition; }
    void SetPosition(TControlPosition p) { FPosition = p; }
    TControlTypes ControlType() const { return FControlType; }
    void SetControlType(TControlTypes t);
    QToolButton *Button() const { return FButton; }

    // The button's operation; also reached by the Down-arrow key.
    virtual void BtnClick();

Q_SIGNALS:
    void OnBtnClick();

protected:
    void DoEnter() override;
    bool DoExit() override;
    void Change() override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void SetEditRect();
    void PlaceButton();

    TDialogOption FDialogOption = doNone;
    TControlPosition FPosition = cpBottom;
    TControlTypes FControlType = ctDown;
    QToolButton *FButton = nullptr;
};

class TqxComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TqxComboBox(QWidget *parent = nullptr);

    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool v) { FEnterAsTab = v; }
    QColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(const QColor &c) { FColorOnFocus = c; }
    QColor ColorOnExit() const { return FColorOnExit; }
    void SetColorOnExit(const QColor &c) { FColorOnExit = c; }
    int EditPrecision() const { return FEditPrecision; }
    void SetEditPrecision(int p) { FEditPrecision = p; }

    QString Text() const { return currentText(); }
    void SetText(const QString &t);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int i) { setCurrentIndex(i); }
    QColor Color() const;
    void SetColor(const QColor &c);

    int GetValueInteger() const;
    double GetValueFloat() const;
    QString GetValueDecimal() const;
    QString GetValueFloatStr() const;

Q_SIGNALS:
    void OnEnter();
    void OnExit();
    void OnChange();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool FEnterAsTab = true;
    QColor FColorOnFocus;
    QColor FColorOnExit;
    int FEditPrecision = 0;
    QColor ColorNoFocus;
    QString TextAtEnter;
    bool FInside = false;
};

// Makes a box follow its read-only and enabled state as AplicaEstado paints
// it, from now on; the own boxes do it themselves, the base screen for the
// toolkit's plain boxes.
void qxAcompanhaEstado(QWidget *caixa);

// Shared by the plain and data-aware edits.
namespace qxEditInterno {
// Whether a focus change is a move between controls of `caixa`'s screen:
// not the window being deactivated, a pop-up opening, the screen closing,
// or its "Sair" or "Cancelar" button pressed.
bool MudancaDeControle(QFocusEvent *e, const QWidget *caixa);
// Colour of the edit's background.
QColor CorDe(const QWidget *w);
void DefineCor(QWidget *w, const QColor &c);
// Paints the box by its state: its own colour (a system colour taken from
// the theme) while it can be typed into, the theme's window colour while it
// is read-only or disabled, with a text colour that stands out on it; a
// read-only box is passed over by Tab.
void AplicaEstado(QWidget *w);
// The date a key gives in a calendar edit (PageUp the year's first day,
// PageDown its last, Home and End the month's, Up today); invalid for others.
QDate DataDaTecla(int tecla, const QDate &hoje);
}
