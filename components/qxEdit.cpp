#include "components/qxEdit.h"
#include "components/qxEditBotao.h"

#include "components/qxCalculator.h"
#include "components/qxCalendar.h"
#include "components/qxComum.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QToolButton>

namespace {
// The text colour of the theme when it stands out on the background,
// otherwise black or white, whichever does.
QColor textoLegivel(const QColor &texto, const QColor &fundo)
{
    if (qxContraste(texto, fundo) >= 4.5)
        return texto;
    return qxContraste(Qt::black, fundo) >= qxContraste(Qt::white, fundo) ? QColor(Qt::black) : QColor(Qt::white);
}

bool somenteLeitura(const QWidget *w)
{
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->lineEdit() && c->lineEdit()->isReadOnly();
    const QVariant ro = w->property("readOnly");
    return ro.isValid() && ro.toBool();
}

// Follows the read-only and enabled state of the boxes it watches.
class TAcompanhaEstado : public QObject
{
public:
    using QObject::QObject;
    static TAcompanhaEstado *Instancia()
    {
        static auto *a = new TAcompanhaEstado(QCoreApplication::instance());
        return a;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ReadOnlyChange || e->type() == QEvent::EnabledChange)
            if (auto *w = qobject_cast<QWidget *>(o)) {
                // the line edit of a combo box changes the combo's look
                if (auto *c = qobject_cast<QComboBox *>(w->parentWidget()); c && c->lineEdit() == w)
                    qxEditInterno::AplicaEstado(c);
                qxEditInterno::AplicaEstado(w);
            }
        return false;
    }
};
} // namespace

namespace qxEditInterno {
bool MudancaDeControle(QFocusEvent *e, const QWidget *caixa)
{
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return false;
    // the screen closing (marked so while its window closes, or its window
    // or MDI window hidden) leaves every box at once: no box's check may
    // hold it
    for (const QWidget *w = caixa; w; w = w->parentWidget()) {
        if (w->property("qxFechando").toBool())
            return false;
        if (w->isWindow() || qobject_cast<const QMdiSubWindow *>(w)) {
            if (!w->isVisible())
                return false;
            break;
        }
    }
    // nor does the button that leaves it, pressed (clicked or by its key):
    // "Sair" closes whatever was typed, "Cancelar" gives it up. Tab onto
    // either is a move like any other, and the box is left as usual.
    const bool pressionado = e->reason() == Qt::MouseFocusReason || e->reason() == Qt::ShortcutFocusReason;
    if (const auto *b = qobject_cast<const QAbstractButton *>(QApplication::focusWidget()); b && pressionado) {
        const QString texto = QString(b->text()).remove(QLatin1Char('&')).trimmed();
        if (texto == QLatin1String("Sair") || texto == QLatin1String("Cancelar"))
            return false;
    }
    return true;
}
QColor CorDe(const QWidget *w)
{
    const QColor c = w->property("qxCor").value<QColor>();
    return c.isValid() ? c : w->palette().color(QPalette::Active, QPalette::Base);
}
void DefineCor(QWidget *w, const QColor &c)
{
    if (!c.isValid())
        return;
    w->setProperty("qxCor", c);
    AplicaEstado(w);
}
void AplicaEstado(QWidget *w)
{
    const QPalette app = QApplication::palette();
    const QColor janela = app.color(QPalette::Active, QPalette::Window);
    // the system colours follow the theme: an edit box takes the theme's
    // edit colour, a button-face box its window colour
    QColor cor = w->property("qxCor").value<QColor>();
    if (!cor.isValid() || cor == qxCores::clWindow())
        cor = app.color(QPalette::Active, QPalette::Base);
    else if (cor == qxCores::clBtnFace())
        cor = janela;
    const bool leitura = somenteLeitura(w);
    QPalette p = w->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const QColor fundo = leitura ? janela : cor;
        p.setColor(g, QPalette::Base, fundo);
        p.setColor(g, QPalette::Text, textoLegivel(app.color(g, QPalette::Text), fundo));
    }
    p.setColor(QPalette::Disabled, QPalette::Base, janela);
    QColor apagado = app.color(QPalette::Disabled, QPalette::Text);
    if (qxContraste(apagado, janela) < 2.0)
        apagado = textoLegivel(apagado, janela);
    p.setColor(QPalette::Disabled, QPalette::Text, apagado);
    w->setPalette(p);
    // a box the user cannot type into is passed over by Tab
    if (leitura && (w->focusPolicy() & Qt::TabFocus))
        w->setFocusPolicy(Qt::ClickFocus);
    else if (!leitura && w->focusPolicy() == Qt::ClickFocus)
        w->setFocusPolicy(Qt::StrongFocus);
}
} // namespace qxEditInterno
using namespace qxEditInterno;

void qxAcompanhaEstado(QWidget *caixa)
{
    if (!caixa || caixa->property("qxAcompanhado").toBool())
        return;
    caixa->setProperty("qxAcompanhado", true);
    caixa->installEventFilter(TAcompanhaEstado::Instancia());
    if (auto *c = qobject_cast<QComboBox *>(caixa); c && c->lineEdit())
        c->lineEdit()->installEventFilter(TAcompanhaEstado::Instancia());
    // a text the program puts in a read-only box (a name looked up) shows
    // from its start: one longer than the box is cut at its end, not at its
    // first letters
    if (auto *l = qobject_cast<QLineEdit *>(caixa))
        QObject::connect(l, &QLineEdit::textChanged, l, [l] {
            if (l->isReadOnly() && !l->hasFocus())
                l->setCursorPosition(0);
        });
    AplicaEstado(caixa);
}

// ====================================================================== TqxEdit

TqxEdit::TqxEdit(QWidget *parent) : QLineEdit(parent)
{
    ColorNoFocus = CorDe(this);
    FColorOnFocus = qxCores::clInfoBk();
    FColorOnExit = qxCores::clWindow();
    qxAcompanhaEstado(this);
    qxUmaLinha(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (FChanging > 8) // setters converge in one or two rounds
            return;
        ++FChanging;
        Change();
        --FChanging;
        // put in by the program (a normalisation while typing keeps the
        // user's mark and runs nested)
        if (FChanging == 0 && !isModified())
            FTextoCarregado = text();
        // a refusal holds for the text refused
        qxMarcaRecusa(this, false);
    });
}

void TqxEdit::clear()
{
    // the values too, so a number box emptied stays empty (the value left
    // from the text before would write itself back as "0")
    FValueInteger = 0;
    FValueFloat = 0;
    QLineEdit::clear();
    setModified(false);
    FTextoCarregado.clear();
}

void TqxEdit::SetDateFormat(const QString &formato)
{
    FDateFormat = formato.trimmed().isEmpty() ? QStringLiteral("dd/MM/yyyy") : formato;
}

void TqxEdit::SetEditAlign(TEditAlign a)
{
    if (a == FEditAlign)
        return;
    FEditAlign = a;
    setAlignment(a == eaRight ? (Qt::AlignRight | Qt::AlignVCenter)
                 : a == eaCenter ? (Qt::AlignHCenter | Qt::AlignVCenter)
                                 : (Qt::AlignLeft | Qt::AlignVCenter));
}

QColor TqxEdit::Color() const { return CorDe(this); }
void TqxEdit::SetColor(const QColor &c) { DefineCor(this, c); }

int TqxEdit::MaxLength() const { return FMaxLength; }

void TqxEdit::SetMaxLength(int n)
{
    // The limit binds typing only: a text set by the program is never cut,
    // so the limit is kept here and checked on key presses.
    FMaxLength = qMax(0, n);
}

void TqxEdit::SetValueInteger(int v)
{
    if (v == FValueInteger)
        return;
    FValueInteger = v;
    // the normalised text is still the user's typing
    const bool digitado = isModified();
    setText(QString::number(v));
    setModified(digitado);
}

void TqxEdit::SetValueFloat(double x)
{
    if (x == FValueFloat)
        return;
    FValueFloat = x;
    const bool digitado = isModified();
    setText(TextoGeral(x));
    setModified(digitado);
}

void TqxEdit::SetValueDate(const QDate &d)
{
    if (!d.isValid() || NumeroDeData(d) == 0)
        return;
    setText(TextoData(d));
    FValueDate = d;
}

void TqxEdit::SetValueTime(const QTime &t)
{
    if (!t.isValid() || t == QTime(0, 0))
        return;
    setText(t.toString(QStringLiteral("hh:mm:ss")));
    FValueTime = t;
}

int TqxEdit::GetValueInteger() const
{
    if (FEditType == etDate) {
        QDate d;
        return LeData(text(), &d) ? int(NumeroDeData(d)) : 0;
    }
    if (FEditType == etTime)
        return 0;
    return IntegerOfText(text());
}

double TqxEdit::GetValueFloat() const
{
    if (FEditType == etDate) {
        QDate d;
        return LeData(text(), &d) ? NumeroDeData(d) : 0.0;
    }
    if (FEditType == etTime) {
        QTime t;
        return LeHora(text(), &t) ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    }
    return FloatOfText(text());
}

QString TqxEdit::GetValueDecimal() const { return DecimalText(text(), FEditPrecision); }
QString TqxEdit::GetValueFloatStr() const { return PointDecimalText(text(), FEditPrecision); }

void TqxEdit::TrackValue()
{
    // A text that does not read yet (a lone '-', "5-", ",") changes no value
    // while typing; the exit checks it.
    if (text().trimmed().isEmpty() && (FEditType == etFloat || FEditType == etInteger)) {
        // emptied by the user, a number box stays empty: its value is 0, and
        // no "0" takes the place of what he deleted
        FValueDecimal = DecimalText(QString(), FEditPrecision);
        FValueFloatStr = PointDecimalText(QString(), FEditPrecision);
        FValueFloat = 0;
        FValueInteger = 0;
        return;
    }
    try {
        if (FEditType == etFloat) {
            // a text whose separators make no number yet ("6." on the way to
            // "6.97") is left as typed: its digits alone are another number
            double lido = 0;
            if (LeNumeroDigitado(text(), lido) != TLeituraNumero::Numero)
                return;
            const QString dec = DecimalText(text(), FEditPrecision);
            const QString pto = PointDecimalText(text(), FEditPrecision);
            const double v = FloatOfText(dec);
            FValueDecimal = dec;
            FValueFloatStr = pto;
            // a box with a range keeps the text as typed until it is left,
            // where a third decimal is refused rather than rounded away
            if (FFaixa.Definida())
                FValueFloat = v;
            else
                SetValueFloat(v);
        } else if (FEditType == etInteger) {
            SetValueInteger(IntegerOfText(text()));
        }
    } catch (const EKelvaran &) {
    }
}

void TqxEdit::Change()
{
    TrackValue();
    emit OnChange();
}

void TqxEdit::CommitValue()
{
    if (FEditType == etFloat) {
        const QString dec = DecimalText(text(), FEditPrecision);
        const QString pto = PointDecimalText(text(), FEditPrecision);
        const double v = FloatOfText(dec);
        FValueDecimal = dec;
        FValueFloatStr = pto;
        SetValueFloat(v);
        if (FUseTextAsDecimal)
            setText(TextoNumero(LeFloatEstrito(FValueDecimal), FEditPrecision));
    } else if (FEditType == etInteger) {
        SetValueInteger(IntegerOfText(text()));
    }
}

bool TqxEdit::ValidateDate()
{
    if (FDateBrFormat)
        FDateFormat = QStringLiteral("dd/MM/yyyy");
    const QString completa = CompletaData(text(), FDateFormat);
    if (!FForcesDateTime && text().trimmed().isEmpty())
        return true;
    QDate d;
    const bool lida = LeData(completa, &d);
    // a day of a year the program cannot mean ("01/01/0920") is refused as it
    // was typed: a command that reads the box takes it for no date at all
    if (lida || !QDate::fromString(completa, FDateFormat).isValid())
        setText(completa);
    if (lida) {
        FValueDate = d;
        FValueFloat = NumeroDeData(d);
        FValueInteger = int(FValueFloat);
        return true;
    }
    FValueDate = QDate();
    FValueFloat = 0;
    FValueInteger = 0;
    FMensagem = MensagemDataInvalida(completa, qxNomeDaCaixa(this));
    if (!FAdiaMensagem)
        qxMostraMensagem(FMensagem);
    return false;
}

bool TqxEdit::ValidateTime()
{
    if (!FForcesDateTime && text().trimmed().isEmpty())
        return true;
    // digits are completed into a time ("830" is 08:30); a time typed with
    // its colon is read as typed ("8:30"); any other separator makes no time
    static const QRegularExpression soDigitos(QStringLiteral("^\\s*\\d*\\s*$"));
    const bool digitos = soDigitos.match(text()).hasMatch();
    QTime lida;
    if (!digitos && !LeHora(text(), &lida)) {
        FValueTime = QTime();
        FValueFloat = 0;
        FMensagem = QStringLiteral("O campo \"%1\" não aceita \"%2\": digite a hora como 08:30.")
                        .arg(qxLegenda(this), text().trimmed());
        if (!FAdiaMensagem)
            qxMostraMensagem(FMensagem);
        return false;
    }
    const QString completa = digitos ? CompletaHora(text(), FTimeFull)
                                     : lida.toString(FTimeFull ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
    setText(completa);
    QTime t;
    if (LeHora(completa, &t)) {
        FValueTime = t;
        FValueFloat = t.msecsSinceStartOfDay() / 86400000.0;
        return true;
    }
    FValueTime = QTime();
    FValueFloat = 0;
    FMensagem = MensagemHoraInvalida(completa, qxNomeDaCaixa(this));
    if (!FAdiaMensagem)
        qxMostraMensagem(FMensagem);
    return false;
}

void TqxEdit::DoEnter()
{
    FInside = true;
    SetColor(FColorOnFocus);
    TextAtEnter = text();
    const int limite = FMaxLength;
    if (FEditType == etFloat && limite == 0)
        SetMaxLength(24);
    else if (FEditType == etDate)
        SetMaxLength(10);
    else if (FEditType == etTime)
        SetMaxLength(FTimeFull ? 8 : 5);
    emit OnEnter();
}

bool TqxEdit::DoExit()
{
    const bool mudou = isModified() && text() != FTextoCarregado;
    FInside = false;
    SetColor(ColorNoFocus);
    TextAtEnter = text();
    if (FEditType == etInteger || FEditType == etFloat) {
        const QString t = text();
        const int menos = t.indexOf(QLatin1Char('-'));
        if (menos > 0)
            setText(QStringLiteral("-") + t.left(menos) + t.mid(menos + 1));
    }
    // A refused exit puts the focus back first and then shows its message,
    // so the control that was to receive the focus never enters.
    auto recusa = [this](const QString &mensagem) {
        FInside = true;
        qxMarcaRecusa(this, true);
        qxDevolveFoco(this);
        if (!mensagem.isEmpty())
            qxMostraMensagem(mensagem);
        SetColor(FColorOnFocus);
        return false;
    };
    // the text as typed is checked against the range before the number
    // kind rounds it to its decimals
    if (FFaixa.Definida() && !text().trimmed().isEmpty()) {
        try {
            const std::optional<double> valor = qxValorNaFaixa(FFaixa, qxLegenda(this), text(), mudou);
            if (!valor)
                return recusa(QString()); // not meant: the user stays in the box
            if (FFaixa.Tipo == TTipoFaixa::HorasDia && text().contains(QLatin1Char(':')))
                setText(TextoGeral(*valor));
        } catch (const EKelvaran &e) {
            return recusa(e.Mensagem());
        }
    } else if (FEditType == etFloat && !text().trimmed().isEmpty()) {
        // the number as typed, before the conversion drops its separators:
        // "1500.5" is no 15005 and "1,2,3" no 1,23
        try {
            LeNumeroDaCaixa(qxLegenda(this), text());
        } catch (const EKelvaran &e) {
            return recusa(e.Mensagem());
        }
    }
    try {
        CommitValue();
    } catch (const EKelvaran &e) {
        // a number that does not read is said as every box says a value it
        // refuses, by the box's caption (when the screen shows one)
        const QString legenda = qxNomeDaCaixa(this);
        return recusa((FEditType == etInteger || FEditType == etFloat) && !legenda.isEmpty()
                          ? QStringLiteral("O campo \"%1\" não contém valor válido!").arg(legenda)
                          : e.Mensagem());
    }
    if (FEditType == etDate || FEditType == etTime) {
        FAdiaMensagem = true;
        const bool ok = FEditType == etDate ? ValidateDate() : ValidateTime();
        FAdiaMensagem = false;
        if (!ok)
            return recusa(FMensagem);
    }
    if (FConfereSaida)
        if (const QString mensagem = FConfereSaida(text()); !mensagem.isEmpty())
            return recusa(mensagem);
    TqxSaidaEmCurso saida;
    emit OnExit();
    SetColor(FColorOnExit);
    FTextoCarregado = text();
    setModified(false);
    if (mudou)
        emit OnSaidaComMudanca();
    return true;
}

void TqxEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!FInside)
        DoEnter();
    qxSelecionaAoEntrar(this, e->reason());
}

void TqxEdit::focusOutEvent(QFocusEvent *e)
{
    const TqxMotivoSaida motivo(e->reason());
    QLineEdit::focusOutEvent(e);
    if (FInside && MudancaDeControle(e, this))
        DoExit();
}

bool TqxEdit::FilterKey(QKeyEvent *e) const
{
    const QString t = e->text();
    if (t.isEmpty() || FEditType == etString)
        return true;
    QString permitidos;
    switch (FEditType) {
    case etInteger: permitidos = QStringLiteral("-"); break;
    case etFloat:
        permitidos = FFaixa.Tipo == TTipoFaixa::HorasDia ? QStringLiteral(",-.:") : QStringLiteral(",-.");
        break;
    // a separator typed shows, so "1.5" is refused on leaving rather than
    // read from its digits as 15:00
    case etTime: permitidos = QStringLiteral(":.,"); break;
    default: break;
    }
    for (QChar c : t) {
        if (c == QLatin1Char('\b') || c == QLatin1Char('\r'))
            continue;
        if (c.unicode() > 255)
            return false;
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !permitidos.contains(c))
            return false;
    }
    return true;
}

void TqxEdit::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && FEnterAsTab) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        setText(TextAtEnter);
        e->accept();
        return;
    }
    const bool ctrl = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (e->matches(QKeySequence::Paste)) {
        // Only the characters the kind accepts are pasted.
        QString colar;
        for (QChar c : QApplication::clipboard()->text()) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            if (c.isPrint() && FilterKey(&k))
                colar += c;
        }
        const int limite = FMaxLength;
        if (limite > 0)
            colar.truncate(qMax(0, limite - (text().size() - selectedText().size())));
        insert(colar);
        e->accept();
        return;
    }
    if (!ctrl && !FilterKey(e)) {
        e->accept();
        return;
    }
    if (FEditType == etDate && qxEditInterno::DigitoSobreData(this, e))
        return;
    if ((FEditType == etDate || FEditType == etTime) && qxEditInterno::RecomecaSemEspaco(this, e, FMaxLength))
        return;
    const int limite = FMaxLength;
    if (!ctrl && limite > 0 && !e->text().isEmpty() && e->text().at(0).isPrint() &&
        text().size() - selectedText().size() + e->text().size() > limite) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ================================================================ TqxEditButton

TqxEditButton::TqxEditButton(QWidget *parent) : TqxEdit(parent)
{
    FButton = qxEditInterno::CriaBotao(this, [this] { BtnClick(); });
    FButton->show();
    SetEditRect();
}

void TqxEditButton::SetControlType(TControlTypes t)
{
    FControlType = t;
    qxEditInterno::GlifoDoTipo(FButton, t);
}

void TqxEditButton::PlaceButton()
{
    qxEditInterno::PosicionaBotao(this, FButton);
}

void TqxEditButton::SetEditRect()
{
    PlaceButton();
    setTextMargins(0, 0, FButton->width() + 2, 0);
    update();
}

void TqxEditButton::resizeEvent(QResizeEvent *e)
{
    TqxEdit::resizeEvent(e);
    SetEditRect();
}

void TqxEditButton::DoEnter()
{
    SetEditRect();
    TqxEdit::DoEnter();
}

bool TqxEditButton::DoExit()
{
    const bool ok = TqxEdit::DoExit();
    SetEditRect();
    return ok;
}

void TqxEditButton::Change()
{
    TrackValue();
    SetEditRect();
    emit OnChange();
    // A text put in by the program or the button while the focus is
    // elsewhere is committed and formatted at once.
    if (!Inside()) {
        try {
            CommitValue();
        } catch (const EKelvaran &) {
        }
    }
}

QDate qxEditInterno::DataDaTecla(int tecla, const QDate &hoje)
{
    switch (tecla) {
    case Qt::Key_PageUp:
        return QDate(hoje.year(), 1, 1);
    case Qt::Key_PageDown:
        return QDate(hoje.year(), 12, 31);
    case Qt::Key_End:
        return QDate(hoje.year(), hoje.month(), hoje.daysInMonth());
    case Qt::Key_Home:
        return QDate(hoje.year(), hoje.month(), 1);
    case Qt::Key_Up:
        return hoje;
    default:
        return QDate();
    }
}

void TqxEditButton::keyPressEvent(QKeyEvent *e)
{
    if (qxEditInterno::TeclaDoBotao(this, FControlType, e, [this] { BtnClick(); }))
        return;
    TqxEdit::keyPressEvent(e);
}

void TqxEditButton::BtnClick()
{
    QDate d;
    if (FControlType != ctCalendar || text().trimmed().isEmpty() || !LeData(text(), &d))
        d = QDate();
    if (const auto texto =
            qxEditInterno::DialogoDoBotao(this, FControlType, FPosition, FDialogOption, d, DateFormat())) {
        setText(*texto);
        // the calendar and the calculator give the focus back to the box
        if ((FControlType == ctCalendar || FControlType == ctCalculator) && isVisible() && isEnabled())
            setFocus();
    }
    emit OnBtnClick();
}

// ================================================================== TqxComboBox

TqxComboBox::TqxComboBox(QWidget *parent) : QComboBox(parent)
{
    qxEditInterno::PreparaCombo(this);
    ColorNoFocus = CorDe(this);
    FColorOnFocus = qxCores::clInfoBk();
    FColorOnExit = qxCores::clWindow();
    qxAcompanhaEstado(this);
    connect(this, &QComboBox::currentTextChanged, this, [this] { emit OnChange(); });
}

void TqxComboBox::SetText(const QString &t)
{
    qxEditInterno::TextoCombo(this, t);
}

QColor TqxComboBox::Color() const { return CorDe(this); }

void TqxComboBox::SetColor(const QColor &c)
{
    qxEditInterno::CorCombo(this, c);
}

int TqxComboBox::GetValueInteger() const { return IntegerOfText(Text()); }
double TqxComboBox::GetValueFloat() const { return FloatOfText(Text()); }
QString TqxComboBox::GetValueDecimal() const { return DecimalText(Text(), FEditPrecision, true); }
QString TqxComboBox::GetValueFloatStr() const { return PointDecimalText(Text(), FEditPrecision); }

void TqxComboBox::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    qxSelecionaAoEntrar(lineEdit(), e->reason());
    if (FInside)
        return;
    FInside = true;
    SetColor(FColorOnFocus);
    TextAtEnter = Text();
    emit OnEnter();
}

void TqxComboBox::focusOutEvent(QFocusEvent *e)
{
    const TqxMotivoSaida motivo(e->reason());
    QComboBox::focusOutEvent(e);
    if (!FInside || !MudancaDeControle(e, this))
        return;
    FInside = false;
    SetColor(ColorNoFocus);
    // the name of a coded item typed whole stands for the item
    if (isEditable() && findText(Text(), Qt::MatchFixedString) < 0)
        if (const int i = qxEditInterno::ItemDoTexto(this, Text()); i >= 0)
            SetText(itemText(i));
    TextAtEnter = Text();
    TqxSaidaEmCurso saida;
    emit OnExit();
    SetColor(FColorOnExit);
}

void TqxComboBox::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && FEnterAsTab) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        SetText(TextAtEnter);
        e->accept();
        return;
    }
    qxEditInterno::EscolhePelaLetra(this, e);
    QComboBox::keyPressEvent(e);
    qxEditInterno::CompletaPeloNome(this, e);
}
