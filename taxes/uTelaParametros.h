#pragma once
// The controls the parameter screens of the eSocial documents, the
// dependants' list and the deduction statement build alike.
#include <QString>

class QHBoxLayout;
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

} // namespace kvparametros
