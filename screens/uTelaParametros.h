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

// The employer or employee code typed in a box, trimmed; an empty text when
// none was given. An emptied whole-number box reads "0", and no employer or
// employee has the code 0: "", " ", "0", "00" and "-0" all give "". Every
// screen that asks whether a code was typed asks this.
QString CodigoInformado(const QString &texto);
// Shows in `nome` the name of the employer whose code is in `codigo` (of
// the employee whose number is in it, for MostraEmpregado). A zero or empty
// box empties the name; an unknown number empties it, says "Empregador não registrado!"
// ("Empregado não registrado!") and takes the focus back. Returns whether
// a name is shown.
bool MostraEmpregador(TfdmKelvaran &dm, TqxEdit *codigo, QLineEdit *nome);
bool MostraEmpregado(TfdmKelvaran &dm, TqxEdit *numero, QLineEdit *nome);
// The worksheet name typed in `caixa` ("Nome da planilha") made fit for a
// file name by NomeArquivoSeguro, so it never leaves its folder; the box
// then shows it. An empty box gives `padrao` when that is not empty. A name
// that is empty or starts with "." (a hidden file, which the document list
// would not show) is refused with a message and the focus: nullopt.
std::optional<QString> NomePlanilha(TqxEdit *caixa, const QString &padrao = QString());
// Puts the pick list's choice in `caixa` and runs `aoSair`, as after typing
// the key and leaving the box; a list closed without a choice leaves the box
// and the screen as they were (PoeEscolhaNaCaixa).
void Escolhe(TqxEdit *caixa, const std::function<std::optional<TEscolhaPesquisa>()> &lista,
             const std::function<void()> &aoSair);

} // namespace kvparametros
