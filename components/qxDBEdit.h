#pragma once
// Data-aware typed edits: TqxDBEdit, TqxDBEditButton and TqxDBComboBox show a
// field of the current record of a TqxDataSource and accept typing only while
// the record is being edited or inserted. A box that refuses the text it
// holds when the focus leaves it keeps the focus and says why.
#include "components/qxEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "foundation/kvDataSource.h"

// The kind of a field, as the controls read it from the field's value type.
enum class TqxTipoCampo { Texto, Inteiro, Float, Data, DataHora, Hora, Logico, Outro };
TqxTipoCampo TipoDoCampo(const TqxDataSource *fonte, const QString &campo);

class TqxDBEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TqxDBEdit(QWidget *parent = nullptr);

    TqxDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TqxDataSource *fonte);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString &campo);
    bool Bound() const { return FDataSource && !FDataField.isEmpty(); }
    bool Editing() const;

    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool v) { FEnterAsTab = v; }
    bool DateBrFormat() const { return FDateBrFormat; }
    void SetDateBrFormat(bool v) { FDateBrFormat = v; }
    QString DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QString &f) { FDateFormat = f.trimmed().isEmpty() ? QStringLiteral("dd/MM/yyyy") : f; }
    QColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(const QColor &c) { FColorOnFocus = c; }
    QColor ColorOnExit() const { return FColorOnExit; }
    void SetColorOnExit(const QColor &c) { FColorOnExit = c; }
    TEditAlign EditAlign() const { return FEditAlign; }
    void SetEditAlign(TEditAlign a);
    QColor Color() const;
    void SetColor(const QColor &c);
    // The value as the field takes it: through an edit mask that does not
    // keep its literals, the typed characters alone ("52998224725").
    QString Text() const;

    int GetValueInteger() const;
    double GetValueFloat() const;
    QString GetValueDecimal(int APrecision) const;
    QString GetValueFloatStr(int APrecision) const;

    // Reads the field's text into the control.
    void LoadField();
    // The text the box holds was refused when the focus last tried to leave
    // it: the box kept the focus (a save stops there rather than ask again).
    bool TextoRecusado() const { return FRecusado; }
    // How the focus last left the box (Tab, a click ...), for an exit
    // handler that takes the user on only when he moved on by the keyboard.
    Qt::FocusReason MotivoSaida() const { return FMotivoSaida; }

Q_SIGNALS:
    void OnEnter();
    void OnExit();
    void OnChange();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    virtual void DoEnter();
    // The exit notification while editing: completes a date, writes the
    // field; false when the field refused the text (the focus stays).
    virtual bool ExitField();
    // Writes the text into the field. A number of a field with a range
    // (TqxDataSource::FieldRange) is read through it: a value outside it
    // raises EKelvaran with the box's caption, and one above the plausible
    // value is asked about once (false, nothing written, when the user says
    // it is not meant).
    bool WriteText(const QString &texto);
    // The box's caption in messages.
    QString Legenda() const;

private:
    // A refusal holds for the text refused (qxMarcaRecusa marks the box).
    void Recusa(bool recusado);
    QPointer<TqxDataSource> FDataSource;
    QString FDataField;
    bool FEnterAsTab = true;
    bool FDateBrFormat = true;
    QString FDateFormat = QStringLiteral("dd/MM/yyyy");
    QColor FColorOnFocus, FColorOnExit, ColorNoFocus;
    TEditAlign FEditAlign = eaLeft;
    QString TextAtEnter;
    QString FMascara; // the field's edit mask in force
    bool FInside = false;
    bool FLoading = false;
    bool FRecusado = false;
    Qt::FocusReason FMotivoSaida = Qt::OtherFocusReason;
};

class TqxDBEditButton : public TqxDBEdit
{
    Q_OBJECT
public:
    explicit TqxDBEditButton(QWidget *parent = nullptr);

    TDialogOption DialogOption() const { return FDialogOption; }
    void SetDialogOption(TDialogOption d) { FDialogOption = d; }
    TControlPosition Position() const { return FPosition; }
    void SetPosition(TControlPosition p) { FPosition = p; }
    TControlTypes ControlType() const { return FControlType; }
    void SetControlType(TControlTypes t);
    QToolButton *Button() const { return FButton; }
    virtual void BtnClick();

Q_SIGNALS:
    void OnBtnClick();

protected:
    void DoEnter() override;
    bool ExitField() override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void SetEditRect();
    TDialogOption FDialogOption = doNone;
    TControlPosition FPosition = cpBottom;
    TControlTypes FControlType = ctDown;
    QToolButton *FButton = nullptr;
};

class TqxDBComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TqxDBComboBox(QWidget *parent = nullptr);

    TqxDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TqxDataSource *fonte);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString &campo);
    bool Editing() const;

    bool EnterAsTab() const { return FEnterAsTab; }
    void SetEnterAsTab(bool v) { FEnterAsTab = v; }
    QColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(const QColor &c) { FColorOnFocus = c; }
    QColor ColorOnExit() const { return FColorOnExit; }
    void SetColorOnExit(const QColor &c) { FColorOnExit = c; }
    QColor Color() const;
    void SetColor(const QColor &c);
    QString Text() const { return currentText(); }
    void SetText(const QString &t);
    void LoadField();
    // A combo with items offers a closed list (a state, a sex, yes or no):
    // the field takes one of its items, typed in any case ("sp" is stored
    // "SP"); other text is refused when the focus leaves the box, with the
    // field's caption (the hint's first part) in the message. A combo whose
    // items only suggest (a text of its own may stay) opens its list here;
    // one without items takes any text.
    bool ListaAberta() const { return FListaAberta; }
    void SetListaAberta(bool v) { FListaAberta = v; }
    bool TextoRecusado() const { return FRecusado; }

Q_SIGNALS:
    void OnEnter();
    void OnExit();
    void OnChange();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The text made one of the items; false when it is none of them.
    bool ConfereLista();
    // The field's caption: the hint's first part, or the label naming the box.
    QString Legenda() const;
    void Recusa(bool recusado);
    QPointer<TqxDataSource> FDataSource;
    QString FDataField;
    bool FEnterAsTab = true;
    QColor FColorOnFocus, FColorOnExit, ColorNoFocus;
    QString TextAtEnter;
    bool FInside = false;
    bool FLoading = false;
    bool FListaAberta = false;
    bool FRecusado = false;
};
