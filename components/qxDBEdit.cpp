#include "components/qxDBEdit.h"
#include "components/qxEditBotao.h"

#include "components/qxCalculator.h"
#include "components/qxCalendar.h"
#include "components/qxComum.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

using namespace qxEditInterno;

TqxTipoCampo TipoDoCampo(const TqxDataSource *fonte, const QString &campo)
{
    if (!fonte || campo.isEmpty())
        return TqxTipoCampo::Outro;
    // the declared kind first: a new record's null date is still a date
    QMetaType tipo = fonte->FieldType(campo);
    if (!tipo.isValid())
        tipo = fonte->FieldValue(campo).metaType();
    switch (tipo.id()) {
    case QMetaType::QDate: return TqxTipoCampo::Data;
    case QMetaType::QDateTime: return TqxTipoCampo::DataHora;
    case QMetaType::QTime: return TqxTipoCampo::Hora;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return TqxTipoCampo::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float: return TqxTipoCampo::Float;
    case QMetaType::Bool: return TqxTipoCampo::Logico;
    case QMetaType::QByteArray: return TqxTipoCampo::Outro;
    default: return TqxTipoCampo::Texto;
    }
}

// Text of a field's value as the edits show it: a number with `decimais`
// fixed decimals and its thousands marked, or every digit it holds (-1).
static QString TextoDoCampo(const QVariant &v, int decimais = -1)
{
    if (v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate: return TextoData(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? TextoData(dt.date())
                                        : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: return decimais >= 0 ? TextoNumero(v.toDouble(), decimais) : TextoGeral(v.toDouble());
    default: return v.toString();
    }
}

// The value a field of the given kind takes from a text; a text that does
// not read raises the field's conversion error.
static QVariant ValorDoTexto(TqxTipoCampo tipo, const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return QVariant();
    switch (tipo) {
    case TqxTipoCampo::Inteiro: return LeInteiroEstrito(texto);
    case TqxTipoCampo::Float: return LeFloatEstrito(texto);
    case TqxTipoCampo::Data:
    case TqxTipoCampo::DataHora: {
        QDate d;
        if (!LeData(texto, &d))
            throw EKelvaran(MensagemDataInvalida(texto));
        return tipo == TqxTipoCampo::Data ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
    }
    case TqxTipoCampo::Hora: {
        QTime t;
        if (!LeHora(texto, &t))
            throw EKelvaran(MensagemHoraInvalida(texto));
        return t;
    }
    default: return texto;
    }
}

static bool EstadoEditando(const TqxDataSource *fonte)
{
    return fonte && (fonte->State() == TDataSetState::dsEdit || fonte->State() == TDataSetState::dsInsert);
}

// ===================================================================== TqxDBEdit

TqxDBEdit::TqxDBEdit(QWidget *parent) : QLineEdit(parent)
{
    ColorNoFocus = CorDe(this);
    FColorOnFocus = qxCores::clInfoBk();
    FColorOnExit = qxCores::clWindow();
    qxAcompanhaEstado(this);
    qxUmaLinha(this);
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(); });
    // the text the user changes is asked again when the box is left
    connect(this, &QLineEdit::textEdited, this, [this] { Recusa(false); });
}

bool TqxDBEdit::Editing() const { return EstadoEditando(FDataSource); }

void TqxDBEdit::Recusa(bool recusado)
{
    FRecusado = recusado;
    qxMarcaRecusa(this, recusado);
}

void TqxDBEdit::SetDataSource(TqxDataSource *fonte)
{
    if (FDataSource)
        disconnect(FDataSource, nullptr, this, nullptr);
    FDataSource = fonte;
    if (fonte) {
        connect(fonte, &TqxDataSource::RecordChanged, this, &TqxDBEdit::LoadField);
        connect(fonte, &TqxDataSource::StateChanged, this, &TqxDBEdit::LoadField);
    }
    LoadField();
}

void TqxDBEdit::SetDataField(const QString &campo)
{
    FDataField = campo;
    LoadField();
}

void TqxDBEdit::LoadField()
{
    if (!Bound())
        return;
    const QString antes = text();
    FLoading = true;
    // a text field with an edit mask is typed and shown through it; a date
    // is typed as digits and completed on exit instead
    const QString mascara =
        TipoDoCampo(FDataSource, FDataField) == TqxTipoCampo::Texto ? FDataSource->EditMask(FDataField) : QString();
    if (mascara != FMascara) {
        FMascara = mascara;
        setInputMask(mascara.isEmpty() ? QString() : MascaraEntrada(mascara));
    }
    // a box typed into while its record is edited shows every digit of its
    // numbers, so the text written back on leaving it is the value stored;
    // otherwise (a read-only box, which writes nothing back, or a record
    // browsed) money reads as the lists show it, with its two decimals
    setText(TextoDoCampo(FDataSource->FieldValue(FDataField),
                         Editing() && !isReadOnly() ? -1 : FDataSource->DisplayDecimals(FDataField)));
    // a refusal holds for the text refused, not for one the field brings
    if (text() != antes)
        Recusa(false);
    if (FMascara.isEmpty()) {
        const int tamanho = FDataSource->FieldSize(FDataField);
        setMaxLength(tamanho > 0 ? tamanho : 32767);
    } else if (hasFocus() && Text().isEmpty()) {
        setCursorPosition(0); // emptied under the cursor: typed from the first position
    }
    FLoading = false;
}

void TqxDBEdit::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    // a box made read-only, or open to typing, shows the field as it now reads it
    if (e->type() == QEvent::ReadOnlyChange && !FLoading)
        LoadField();
}

QString TqxDBEdit::Text() const
{
    if (FMascara.isEmpty() || MascaraGuardaLiterais(FMascara))
        return text();
    return TextoSemMascara(FMascara, displayText());
}

void TqxDBEdit::SetEditAlign(TEditAlign a)
{
    FEditAlign = a;
    setAlignment(a == eaRight ? (Qt::AlignRight | Qt::AlignVCenter)
                 : a == eaCenter ? (Qt::AlignHCenter | Qt::AlignVCenter)
                                 : (Qt::AlignLeft | Qt::AlignVCenter));
}

QColor TqxDBEdit::Color() const { return CorDe(this); }
void TqxDBEdit::SetColor(const QColor &c) { DefineCor(this, c); }

int TqxDBEdit::GetValueInteger() const
{
    switch (TipoDoCampo(FDataSource, FDataField)) {
    case TqxTipoCampo::Inteiro: return IntegerOfText(text());
    case TqxTipoCampo::Data:
    case TqxTipoCampo::DataHora: {
        QDate d;
        return LeData(text().left(10), &d) ? int(NumeroDeData(d)) : 0;
    }
    default: return 0;
    }
}

double TqxDBEdit::GetValueFloat() const
{
    switch (TipoDoCampo(FDataSource, FDataField)) {
    case TqxTipoCampo::Float: return FloatOfText(text());
    case TqxTipoCampo::Data:
    case TqxTipoCampo::DataHora: {
        QDate d;
        return LeData(text().left(10), &d) ? NumeroDeData(d) : 0.0;
    }
    default: return 0;
    }
}

QString TqxDBEdit::GetValueDecimal(int APrecision) const { return DecimalText(text(), APrecision, true); }
QString TqxDBEdit::GetValueFloatStr(int APrecision) const { return PointDecimalText(text(), APrecision, true); }

void TqxDBEdit::DoEnter()
{
    FInside = true;
    SetColor(FColorOnFocus);
    TextAtEnter = text();
    // an empty masked box is typed from its first position, wherever the click fell
    if (!FMascara.isEmpty() && Text().isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && Text().isEmpty())
                setCursorPosition(0);
        });
    emit OnEnter();
}

void TqxDBEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!FInside)
        DoEnter();
    qxSelecionaAoEntrar(this, e->reason());
}

QString TqxDBEdit::Legenda() const
{
    return qxLegenda(this, Bound() ? FDataSource->DisplayLabel(FDataField) : QString());
}

bool TqxDBEdit::WriteText(const QString &texto)
{
    // a read-only box shows money with two decimals: it never writes that
    // back over the value stored
    if (!Bound() || !Editing() || isReadOnly())
        return true;
    const TqxTipoCampo tipo = TipoDoCampo(FDataSource, FDataField);
    const TFaixaValor faixa = FDataSource->FieldRange(FDataField);
    if (tipo != TqxTipoCampo::Float || !faixa.Definida() || texto.trimmed().isEmpty()) {
        QVariant valor;
        // a number is read as typed, naming the box when its separators
        // make none ("1500.5", "1,500.00")
        if (tipo == TqxTipoCampo::Float && !texto.trimmed().isEmpty()) {
            FDataSource->SetFieldValue(FDataField, LeNumeroDaCaixa(Legenda(), texto, faixa.Tipo));
            return true;
        }
        try {
            valor = ValorDoTexto(tipo, texto);
        } catch (const EKelvaran &) {
            // a number, date or time that does not read is said naming the
            // box by its caption
            if (tipo == TqxTipoCampo::Data || tipo == TqxTipoCampo::DataHora)
                throw EKelvaran(MensagemDataInvalida(texto, Legenda()));
            if (tipo == TqxTipoCampo::Hora)
                throw EKelvaran(MensagemHoraInvalida(texto, Legenda()));
            if (tipo != TqxTipoCampo::Inteiro && tipo != TqxTipoCampo::Float)
                throw;
            throw EKelvaran(QStringLiteral("O campo \"%1\" não contém valor válido!").arg(Legenda()));
        }
        FDataSource->SetFieldValue(FDataField, valor);
        return true;
    }
    // asked once: the value the field holds already was answered for
    const QVariant antes = FDataSource->FieldValue(FDataField);
    const double lido = LeValorNaFaixa(faixa, Legenda(), texto);
    const bool mudou = antes.isNull() || antes.toDouble() != lido;
    if (!qxValorNaFaixa(faixa, Legenda(), texto, mudou))
        return false;
    FDataSource->SetFieldValue(FDataField, lido);
    // hours typed as "2:30" show as the field holds them
    if (text() != texto && !mudou)
        LoadField();
    return true;
}

bool TqxDBEdit::ExitField()
{
    const TqxTipoCampo tipo = TipoDoCampo(FDataSource, FDataField);
    if (tipo == TqxTipoCampo::Data || tipo == TqxTipoCampo::DataHora) {
        QString digitos;
        for (QChar c : text())
            if (c.isDigit())
                digitos += c;
        if (digitos.isEmpty()) {
            FDataSource->SetFieldValue(FDataField, QVariant());
            clear();
        } else {
            setText(CompletaData(text(), FDateFormat));
        }
    }
    // The field refused the text (or the user said it was not meant): it
    // stays selected and keeps the focus.
    const auto recusa = [this](const QString &mensagem) {
        Recusa(true);
        if (isVisible() && isEnabled())
            setFocus(Qt::OtherFocusReason);
        selectAll();
        if (!mensagem.isEmpty())
            qxMostraMensagem(mensagem);
        return false;
    };
    try {
        if (!WriteText(Text()))
            return recusa(QString());
    } catch (const EKelvaran &e) {
        return recusa(e.Mensagem());
    }
    Recusa(false);
    return true;
}

void TqxDBEdit::focusOutEvent(QFocusEvent *e)
{
    const TqxMotivoSaida motivo(e->reason());
    QLineEdit::focusOutEvent(e);
    if (!FInside || !MudancaDeControle(e, this))
        return;
    FMotivoSaida = e->reason();
    if (!Bound() || !Editing()) {
        // Browsing: nothing is written, nothing fires, the colour stays.
        FInside = false;
        Recusa(false);
        return;
    }
    if (!ExitField())
        return; // still inside
    FInside = false;
    SetColor(ColorNoFocus);
    TextAtEnter = text();
    TqxSaidaEmCurso saida;
    emit OnExit();
    SetColor(FColorOnExit);
}

void TqxDBEdit::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool caractere = !e->text().isEmpty() || enter || e->key() == Qt::Key_Escape;
    if (!Bound()) {
        if (caractere) {
            focusNextPrevChild(true);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (enter && FEnterAsTab) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    if (!Editing()) {
        // Browsing: no key changes the text (moving the cursor still works).
        const bool navega = e->text().isEmpty() && e->key() != Qt::Key_Delete && e->key() != Qt::Key_Backspace &&
                            !e->matches(QKeySequence::Paste) && !e->matches(QKeySequence::Cut) &&
                            !e->matches(QKeySequence::Undo) && !e->matches(QKeySequence::Redo);
        if (navega || e->matches(QKeySequence::Copy))
            QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Esc takes back what was typed into the box; on a box holding what
        // it held when entered it goes to the screen, which gives the
        // record up
        if (text() == TextAtEnter) {
            e->ignore();
            return;
        }
        setText(TextAtEnter);
        e->accept();
        return;
    }
    // The field's own character check.
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        const TqxTipoCampo tipo = TipoDoCampo(FDataSource, FDataField);
        QString permitidos;
        if (tipo == TqxTipoCampo::Inteiro)
            permitidos = QStringLiteral("0123456789+-");
        else if (tipo == TqxTipoCampo::Float)
            // the dot shows as typed: a thousands mark where it opens a group
            // of three digits, refused on leaving where it stands for a comma
            permitidos = FDataSource->FieldRange(FDataField).Tipo == TTipoFaixa::HorasDia
                             ? QStringLiteral("0123456789+-.,Ee:")
                             : QStringLiteral("0123456789+-.,Ee");
        if (!permitidos.isEmpty())
            for (QChar c : t)
                if (!permitidos.contains(c)) {
                    e->accept();
                    return;
                }
        // a date is at most "dd/MM/yyyy"
        if (tipo == TqxTipoCampo::Data && (DigitoSobreData(this, e) || RecomecaSemEspaco(this, e, 10)))
            return;
        if (!FMascara.isEmpty() && RecomecaNaMascara(this, e))
            return;
    }
    QLineEdit::keyPressEvent(e);
}

// =============================================================== TqxDBEditButton

TqxDBEditButton::TqxDBEditButton(QWidget *parent) : TqxDBEdit(parent)
{
    FButton = CriaBotao(this, [this] { BtnClick(); });
    SetEditRect();
}

void TqxDBEditButton::SetControlType(TControlTypes t)
{
    FControlType = t;
    GlifoDoTipo(FButton, t);
}

void TqxDBEditButton::SetEditRect()
{
    if (!PosicionaBotao(this, FButton))
        return;
    setTextMargins(0, 0, FButton->width() + 2, 0);
    update();
}

void TqxDBEditButton::resizeEvent(QResizeEvent *e)
{
    TqxDBEdit::resizeEvent(e);
    SetEditRect();
}

void TqxDBEditButton::DoEnter()
{
    SetEditRect();
    TqxDBEdit::DoEnter();
}

bool TqxDBEditButton::ExitField()
{
    SetEditRect();
    return TqxDBEdit::ExitField();
}

void TqxDBEditButton::keyPressEvent(QKeyEvent *e)
{
    if (!Bound() || !Editing()) {
        focusNextPrevChild(true);
        e->accept();
        return;
    }
    if (TeclaDoBotao(this, FControlType, e, [this] { BtnClick(); }))
        return;
    TqxDBEdit::keyPressEvent(e);
}

void TqxDBEditButton::BtnClick()
{
    if (DateBrFormat())
        SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    const bool grava = Bound() && Editing();
    QDate d;
    if (FControlType != ctCalendar || !LeData(text().left(10), &d))
        d = QDate();
    const auto texto = DialogoDoBotao(this, FControlType, Position(), FDialogOption, d, DateFormat());
    if (texto && grava) {
        try {
            setText(*texto);
            WriteText(*texto);
        } catch (const EKelvaran &e) {
            qxMostraMensagem(e.Mensagem());
        }
    }
    // the calendar and the calculator give the focus back to the box; a
    // chosen file only when it was written
    if (texto && (FControlType == ctCalendar || FControlType == ctCalculator || grava) && isVisible() &&
        isEnabled())
        setFocus();
    if (!Bound() || Editing())
        emit OnBtnClick();
}

// ================================================================= TqxDBComboBox

TqxDBComboBox::TqxDBComboBox(QWidget *parent) : QComboBox(parent)
{
    PreparaCombo(this);
    ColorNoFocus = CorDe(this);
    FColorOnFocus = qxCores::clInfoBk();
    FColorOnExit = qxCores::clWindow();
    qxAcompanhaEstado(this);
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (!FLoading)
            emit OnChange();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Recusa(false); });
}

bool TqxDBComboBox::Editing() const { return EstadoEditando(FDataSource); }

void TqxDBComboBox::Recusa(bool recusado)
{
    FRecusado = recusado;
    qxMarcaRecusa(this, recusado);
}

void TqxDBComboBox::SetDataSource(TqxDataSource *fonte)
{
    if (FDataSource)
        disconnect(FDataSource, nullptr, this, nullptr);
    FDataSource = fonte;
    if (fonte) {
        connect(fonte, &TqxDataSource::RecordChanged, this, &TqxDBComboBox::LoadField);
        connect(fonte, &TqxDataSource::StateChanged, this, &TqxDBComboBox::LoadField);
    }
    LoadField();
}

void TqxDBComboBox::SetDataField(const QString &campo)
{
    FDataField = campo;
    LoadField();
}

void TqxDBComboBox::LoadField()
{
    if (!FDataSource || FDataField.isEmpty())
        return;
    const QString antes = Text();
    FLoading = true;
    SetText(TextoDoCampo(FDataSource->FieldValue(FDataField)));
    FLoading = false;
    // a refusal holds for the text refused, not for one the field brings
    if (Text() != antes)
        Recusa(false);
}

void TqxDBComboBox::SetText(const QString &t)
{
    TextoCombo(this, t);
}

QColor TqxDBComboBox::Color() const { return CorDe(this); }

void TqxDBComboBox::SetColor(const QColor &c)
{
    CorCombo(this, c);
}

void TqxDBComboBox::focusInEvent(QFocusEvent *e)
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

QString TqxDBComboBox::Legenda() const
{
    return qxLegenda(this);
}

bool TqxDBComboBox::ConfereLista()
{
    const QString texto = Text().trimmed();
    if (FListaAberta || count() == 0 || texto.isEmpty())
        return true;
    const int i = ItemDoTexto(this, texto); // whole text or the name after its code, any case
    if (i < 0)
        return false;
    if (itemText(i) != Text())
        SetText(itemText(i));
    return true;
}

void TqxDBComboBox::focusOutEvent(QFocusEvent *e)
{
    const TqxMotivoSaida motivo(e->reason());
    QComboBox::focusOutEvent(e);
    if (!FInside || !MudancaDeControle(e, this))
        return;
    if (!Editing()) {
        FInside = false;
        Recusa(false);
        SetText(TextAtEnter);
        return;
    }
    if (!ConfereLista()) {
        // none of the items: the text stays selected, the box keeps the
        // focus and the field its value
        Recusa(true);
        if (isVisible() && isEnabled())
            setFocus(Qt::OtherFocusReason);
        if (QLineEdit *l = lineEdit())
            l->selectAll();
        qxMostraMensagem(QStringLiteral("O campo \"%1\" não contém valor válido!").arg(Legenda()));
        return;
    }
    Recusa(false);
    FInside = false;
    SetColor(ColorNoFocus);
    TextAtEnter = Text();
    TqxSaidaEmCurso saida;
    emit OnExit();
    if (FDataSource && !FDataField.isEmpty())
        FDataSource->SetFieldValue(FDataField, Text().isEmpty() ? QVariant() : QVariant(Text()));
    SetColor(FColorOnExit);
    // the text chosen shows from its beginning once the box is left
    if (QLineEdit *l = lineEdit())
        l->setCursorPosition(0);
}

void TqxDBComboBox::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && FEnterAsTab) {
        focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
        e->accept();
        return;
    }
    if (!Editing()) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // (as the edit box: a box as entered passes Esc to the screen)
        if (Text() == TextAtEnter) {
            e->ignore();
            return;
        }
        SetText(TextAtEnter);
        e->accept();
        return;
    }
    if (!FListaAberta)
        EscolhePelaLetra(this, e);
    QComboBox::keyPressEvent(e);
    if (!FListaAberta)
        CompletaPeloNome(this, e);
}
