#pragma once
// The controls the parameter screens of the eSocial documents, the
// dependants' list and the deduction statement build alike.
#include <QString>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLineEdit;
class TfdmKelvaran;
struct TEscolhaPesquisa;
class QPushButton;
class QSpinBox;
class QWidget;
class TqxEdit;
class TqxEditButton;

namespace kvparametros {

// An employer or employee code: a whole-number edit with a pick-list button.
TqxEditButton *Codigo(QWidget *pai, const char *nome);
// A name or CPF shown beside a code: read-only and skipped by the focus.
TqxEdit *Leitura(QWidget *pai, const char *nome);
// A text edit of at most `tamanho` characters (0: no limit).
TqxEdit *Texto(QWidget *pai, const char *nome, int tamanho);
// `edit` with the up and down arrows beside it, stepping its number
// between `minimo` and `maximo`; the edit stays typeable. Returns the
// widget holding both, to be laid out in the edit's place.
QWidget *ComSetas(TqxEdit *edit, const char *nome, int minimo, int maximo, QWidget *pai);
// A date edit with its calendar button.
TqxEditButton *Data(QWidget *pai, const char *nome);
// "Cópias", 1 to 10.
QSpinBox *Copias(QWidget *pai);
// The row of "Imprimir", "Visualizar" and "Sair" at the screen's foot.
QHBoxLayout *Botoes(QWidget *pai, QPushButton *&imprimir, QPushButton *&visualizar, QPushButton *&sair);

// Shows in `nome` the name of the employer whose code is in `codigo` (of
// the employee whose number is in it, for MostraEmpregado). A zero or empty
// box empties the name; an unknown number says "Empregador não registrado!"
// ("Empregado não registrado!") and takes the focus back. Returns whether
// a name is shown.
bool MostraEmpregador(TfdmKelvaran &dm, TqxEdit *codigo, QLineEdit *nome);
bool MostraEmpregado(TfdmKelvaran &dm, TqxEdit *numero, QLineEdit *nome);
// Puts the pick list's choice in `caixa` (empties it when the list is
// closed with Esc), then runs `aoSair`, which also runs when the list fails.
void Escolhe(TqxEdit *caixa, const std::function<std::optional<TEscolhaPesquisa>()> &lista,
             const std::function<void()> &aoSair);

} // namespace kvparametros
