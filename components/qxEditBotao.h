#pragma once
// The parts the plain edits (qxEdit) and the data-aware ones (qxDBEdit) build
// and run alike: the small button of a button edit with its dialogs, and the
// combo box's look. Only those two units include this header.
#include "components/qxEdit.h"

#include <functional>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace qxEditInterno
{

// The button inside `caixa`, with the down-arrow glyph until a control type
// is set; a click runs `aoClicar`.
QToolButton *CriaBotao(QLineEdit *caixa, const std::function<void()> &aoClicar);
// The glyph of the control type (calendar, calculator, down arrow, lookup).
void GlifoDoTipo(QToolButton *botao, TControlTypes tipo);
// Places the button at the right edge of `caixa`. A box lower than a line of
// its font is made that high first: false then, the button is placed by the
// resize that follows.
bool PosicionaBotao(QLineEdit *caixa, QToolButton *botao);
// The keys of a button edit: on a calendar, the date keys (DataDaTecla) put
// their date in the box; Down presses the button (`btnClick`). True when the
// key was taken.
bool TeclaDoBotao(QLineEdit *caixa, TControlTypes tipo, QKeyEvent *e, const std::function<void()> &btnClick);
// The button's dialog: the calendar (opening at `data` when it is valid) or
// the calculator, placed as `posicao` says, or the file dialog of `opcao` for
// the other types. Gives the text chosen (the date in `formatoData`), none
// when no file was chosen or there is no dialog.
std::optional<QString> DialogoDoBotao(QLineEdit *caixa, TControlTypes tipo, TControlPosition posicao,
                                      TDialogOption opcao, const QDate &data, const QString &formatoData);

// A character typed into a box of a fixed form (a date of `limite`
// characters, a time) that has no room left for it, nothing selected. When
// the text is not the user's typing (the record's, today's, a date Home put
// in), what is typed starts the value over, wherever the cursor stood; the
// text the user typed himself is kept, and the character refused with a
// beep. True when the key was dealt with.
bool RecomecaSemEspaco(QLineEdit *caixa, QKeyEvent *e, int limite);
// A digit typed into a date box whose text the user typed and that holds a
// whole date already (its eight digits), nothing selected: it takes the
// place of the date's digit at the cursor (a separator is passed over), so
// the digits typed from a click into the date replace it; past the last
// digit it is refused with a beep. A date is never more than eight digits:
// typed in front of one, they made a longer text whose first eight were
// read ("0201092026", a click left of 01092026 and 02082026 typed, read
// 02/01/0920). True when the key was dealt with.
bool DigitoSobreData(QLineEdit *caixa, QKeyEvent *e);

// A character typed into a box with an edit mask (a CPF, a CEP) whose cursor
// stands past the mask's last position for typing, nothing selected: the
// mask would drop it and keep the text as it was. When the text is not the
// user's typing (the record's), what is typed starts the value over from
// the mask's first position; the text the user typed himself is kept, and
// the character refused with a beep. True when the key was dealt with.
bool RecomecaNaMascara(QLineEdit *caixa, QKeyEvent *e);

// An editable combo box that inserts nothing and follows its state's colours.
void PreparaCombo(QComboBox *c);
// The name of a list item after its code: "3 - Parda" -> "Parda", "R - Rua"
// -> "Rua", "07 Ensino Médio completo" -> "Ensino Médio completo"; empty for
// an item without a code ("SP", "Casada").
QString NomeDoItem(const QString &item);
// The code of such an item: "3", "R", "07"; empty for an item without one.
QString CodigoDoItem(const QString &item);
// The item a text stands for: the item itself in any case, the item whose
// code it is ("r" for "R - Rua"), or the item or name it is with or without
// the accents ("indigena" for "5 - Indígena"); -1 for none.
int ItemDoTexto(const QComboBox *c, const QString &texto);
// Before a character is typed into a list that is chosen from, at the end of
// an item shown whole: when the text it would make leads to no item (by the
// item's start or its name's) but the character alone does, the whole text
// is selected, so the character chooses anew instead of being added
// ("Trabalhado" and "i" give "Indenizado", not "Trabalhadoi").
void EscolhePelaLetra(QComboBox *c, const QKeyEvent *e);
// After a character typed at the end of an editable combo box's text: the
// item whose code the text is ("R" for "R - Rua", though "REC - Recanto"
// starts with "R" too); else, when no item starts with the text but the
// name of one does, with or without its accents ("P" for "3 - Parda", "Indi"
// for "5 - Indígena"), that item, with the rest of it selected, as the
// toolkit's completion shows an item that starts with the typing; the next
// characters go on from there.
void CompletaPeloNome(QComboBox *c, const QKeyEvent *e);
// The combo box's text: typed into an editable one, chosen from the list in
// another (no item when it is not there).
void TextoCombo(QComboBox *c, const QString &t);
// The colour of the combo box and of its edit.
void CorCombo(QComboBox *c, const QColor &cor);

} // namespace qxEditInterno
