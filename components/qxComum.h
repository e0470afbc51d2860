#pragma once
// Shared elements of the own component set: the system colours by their
// traditional names, the message box the components show, the injectable
// "today" of the date completion, the value conversions of the typed edits
// and the painted glyphs the buttons load by name.
#include <QColor>
#include <QDate>
#include <QPixmap>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "foundation/kvFaixas.h"

class QLineEdit;
class QListWidget;
class QWidget;

// Colours under their traditional names (Windows defaults).
namespace qxCores {
QColor clInfoBk();
QColor clWindow();
QColor clWindowText();
QColor clBtnFace();
QColor clBtnHighlight();
QColor clBtnShadow();
QColor clHighlight();
QColor clHighlightText();
QColor clGrayText();
QColor clSkyBlue();
QColor cl3DLight();
}
// The relative luminance of a colour (0 to 1) and the contrast ratio of two
// colours (1 to 21; text stands out on its background from 4.5).
double qxLuminancia(const QColor &c);
double qxContraste(const QColor &a, const QColor &b);
// The text colour `letra` on `fundo`, or, when it stands out less than 4.5
// to 1, black or white, whichever stands out more.
QColor qxLetraLegivel(const QColor &fundo, const QColor &letra);

// A colour given as a number in blue-green-red order ($00BBGGRR), as the
// screens write them (14872561, 42495 ...).
QColor CorDeTColor(unsigned int bgr);

// The one message box of the components: the application's title and an OK
// button. Tests put their own display in place (an empty function restores
// the box).
void qxMostraMensagem(const QString &texto);
void qxDefineMostraMensagem(std::function<void(const QString &)> exibidor);

// The box of `tela` being typed in takes its value as on leaving it (its
// exit handlers run) and keeps the focus: a command started from a tool
// button or a menu works on what was typed, and the user stays where he was.
// Inside an exit handler it does nothing: the box being left has taken its
// value, and the focus goes on where the user sent it. False when the box
// refused its text (it kept the focus and said why; one that refused it as
// the button that runs the command was pressed is not asked twice): the
// command stops there.
bool qxConcluiEdicao(QWidget *tela);
// A box that refused the text it holds when the focus tried to leave it is
// marked so until its text changes.
void qxMarcaRecusa(QWidget *caixa, bool recusada);
// The box (or the combo box a line edit belongs to) refused its text.
bool qxRecusada(const QWidget *caixa);
// A box entered. By a click while it holds a short whole number (a month, a
// year, a day, a count: digits only, at most four): its text selected once
// the click is over, so the digit typed next replaces the number instead of
// joining it ("12" clicked and "8" typed gives "8", not "128"); other texts
// keep the cursor where the click put it. By the program (a screen opening
// with the focus in it, a screen's tab shown again): its whole text
// selected, as Tab selects it, so what the user types takes its place
// instead of being refused by a full box or joined to the text. The own
// boxes call it once their entry handlers ran; a focus that comes back with
// the window (another program's window closed, a message box) keeps the
// cursor where it was.
void qxSelecionaAoEntrar(QLineEdit *caixa, Qt::FocusReason motivo);
// The same for the toolkit's plain line boxes among `tela`'s controls (the
// own boxes do it themselves); a box met again is left as it is.
void qxSelecionaAoEntrarNasCaixas(QWidget *tela);
// Gives the focus back to a box the user was typing in (its value refused,
// a command that took what was typed): the cursor and the selection stay
// as they were, so the typing goes on where it stood.
void qxDevolveFoco(QWidget *caixa);
// The list of the files a run wrote ("listDocumentos"), several
// selectable. It takes thousands of lines while the window paints, so all
// its lines are one height: a list that measured every line again on each
// painting cost more than writing the documents. Enter, the keypad's Enter
// and Space on it raise itemDoubleClicked for its current line, as the
// double click that opens the documents chosen.
QListWidget *qxListaDocumentos(QWidget *pai);
// A one-line box keeps one line: a tab, a line break or another control
// character pasted, dropped or put into it becomes a blank, where it stood.
void qxUmaLinha(QLineEdit *caixa);
// The caption of a box in messages: the one the screen shows beside it
// (qxNomeDaCaixa), else `padrao`, else the box's object name.
QString qxLegenda(const QWidget *caixa, const QString &padrao = QString());
// The value a box with a range takes from its text (LeValorNaFaixa: a
// refusal raises EKelvaran naming the field). Above the plausible value,
// with `perguntar`, the user is asked (No focused): nothing when he says no.
std::optional<double> qxValorNaFaixa(const TFaixaValor &faixa, const QString &campo, const QString &texto,
                                     bool perguntar);
// Marks, while it lives, that a box's exit handlers are running.
class TqxSaidaEmCurso
{
public:
    TqxSaidaEmCurso();
    ~TqxSaidaEmCurso();
    TqxSaidaEmCurso(const TqxSaidaEmCurso &) = delete;
    TqxSaidaEmCurso &operator=(const TqxSaidaEmCurso &) = delete;
    static bool Ativa();
};
// Marks, while it lives, how the box losing the focus lost it; the own
// boxes set it first thing, so the toolkit's signals of leaving a box
// (editingFinished) see it as well as the exit handlers.
class TqxMotivoSaida
{
public:
    explicit TqxMotivoSaida(Qt::FocusReason motivo);
    ~TqxMotivoSaida();
    TqxMotivoSaida(const TqxMotivoSaida &) = delete;
    TqxMotivoSaida &operator=(const TqxMotivoSaida &) = delete;
    // The box being left was left by a click on another control.
    static bool PorClique();

private:
    int prvAnterior;
};
// The caption that names a box on its screen, as the user reads it: the
// label whose buddy is the box (or holds it), otherwise the label laid out
// just before it (or before the line of boxes that holds it); empty when no
// label names it. Messages about a box name it by this caption.
QString qxLegendaDaCaixa(const QWidget *caixa);
// The name a message gives a box: its caption on the screen, else the name
// its hint gives ("Empregado;Obrigatório"); empty for neither.
QString qxNomeDaCaixa(const QWidget *caixa);
// The whole number typed in a box (its text given); a text that is not one
// raises EKelvaran with the message every box gives a value it refuses,
// naming the box by its caption: 'O campo "Ano" não contém valor válido!'.
int qxInteiroDaCaixa(const QWidget *caixa, const QString &texto);
// The focus an exit rule sends on to the box to be filled next. A box the
// user left by clicking another control keeps the click: the focus stays
// where he clicked, and what he types next goes there.
void qxFocoSegue(QWidget *destino);

// Today as the components see it; a test fixes it with qxDefineHojeTeste
// (an invalid date returns to the clock).
QDate qxHoje();
void qxDefineHojeTeste(const QDate &hoje);

// Strict conversions of the program's number settings (decimal comma). A
// text that does not read raises EKelvaran with the Portuguese message.
int LeInteiroEstrito(const QString &texto);
double LeFloatEstrito(const QString &texto);

// Value conversions of the typed edits.
int IntegerOfText(const QString &texto);
double FloatOfText(const QString &texto);
// keepCommas: every comma stays (the combo box and data-aware readers).
QString DecimalText(const QString &texto, int decimais, bool keepCommas = false);
QString PointDecimalText(const QString &texto, int decimais, bool keepCommas = false);

// Number texts with a decimal comma: general (shortest, up to `digitos`
// significant digits), fixed with `decimais` decimals (halves away from zero)
// and number form (thousands separated by '.').
QString TextoGeral(double valor, int digitos = 15);
QString TextoFixo(double valor, int decimais);
QString TextoNumero(double valor, int decimais);

// Dates and times in the program's formats ("dd/MM/yyyy", "hh:mm:ss").
QString TextoData(const QDate &data);
// A typed date is one of the years the program can mean, 1900 to 2099: a
// year outside them is a slip of the keys ("0201092026" read as 02/01/0920),
// not a date, and the boxes refuse it as they refuse 31/02.
bool LeData(const QString &texto, QDate *data);
bool DataDigitavel(const QDate &data);
bool LeHora(const QString &texto, QTime *hora);
// The date (or time) text completed from the digits of a typed text.
QString CompletaData(const QString &texto, const QString &formatoData);
QString CompletaHora(const QString &texto, bool horaCompleta);
// Day numbers counted from 30/12/1899, as the stored date values are.
double NumeroDeData(const QDate &data);
QDate DataDeNumero(double numero);

// The glyph bitmaps the components load by resource name ("tcCalendar",
// "qzOKOPAQUE" ...); an unknown name gives an empty pixmap. The bottom-left
// pixel of each is its transparent colour.
QPixmap qxCarregaGlifo(const QString &nome);
// The pixmap with the colour of its bottom-left pixel made transparent.
QPixmap qxGlifoTransparente(const QPixmap &imagem);
