#pragma once
// The pieces the working screens (the processing screens, the rate tables)
// build alike: the menu bar with its one menu, the tool bar of picture
// buttons, the arrows beside a number box, the amount in reais of the
// header, the employee number refused and the rate tables opened from the
// commands. What differs (names, captions, pictures, sizes) is given by the
// screen that calls them.
#include <QString>
#include <QStyle>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

namespace kvbarra
{

// The screen's menu bar, named "MainMenu".
QMenuBar *BarraMenu(QWidget *tela);
// A menu at the end of the bar.
QMenu *Menu(QMenuBar *barra, const char *nome, const QString &titulo);
// An item at the end of the menu.
QAction *Item(QMenu *menu, const char *nome, const QString &texto);

// The screen's tool bar, named "ToolBar", with pictures of 22 pixels.
QToolBar *BarraFerramentas(QWidget *tela);
// A raised picture button at the end of the tool bar, with its tip.
QToolButton *Botao(QToolBar *barra, const char *nome, const QString &dica, QStyle::StandardPixmap icone);

// The up and down arrows beside a number box, named `nome` + "Acima" and
// "Abaixo": a click steps the whole number in the box inside its range (a
// box without a number gets `minimo`) and then runs `clique`, when given.
// The arrows take no focus: Tab goes on to the next box.
QWidget *Setas(QWidget *pai, const char *nome, TqxEdit *edit, int minimo, int maximo, int altura, bool repete,
               const std::function<void()> &clique = {});

// "%10.2m": the amount in reais, right-aligned in ten characters.
QString Moeda(double valor);

// The screen's database, or the program's when none is set; none at all
// raises "Base de dados não conectada!".
TfdmKelvaran &Banco(TfdmKelvaran *dm);

// An employee number that is not registered: the message, and the box
// emptied as the program empties it (the value first, so the box shows no
// "0" and no typing of the user) with the focus back in it, so the next
// click does not meet the message again.
void RecusaMatricula(TqxEditButton *edMatricula);

// The rate tables and the regional minimum wages the processing screens open
// from their commands.
void AbreAliquotasIR();
void AbreAliquotasINSS();
void AbreSalariosMinimos();

} // namespace kvbarra
