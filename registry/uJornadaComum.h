#pragma once
// What the two working-hours screens (the normal week and the 12x36 shift)
// share: the row of commands at their foot and the employee number.
#include <QString>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

struct TComandosJornada {
    std::function<void()> Calcular, Gravar, Excluir, JornadaAtual, Sair;
};

// "Calcular carga horária", "Gravar", "Excluir", "Jornada atual" and "Sair",
// in that order, each running its command protected; Enter presses none.
QHBoxLayout *BotoesJornada(QWidget *tela, const TComandosJornada &comandos, QPushButton *&calcular,
                           QPushButton *&gravar, QPushButton *&excluir, QPushButton *&jornadaAtual,
                           QPushButton *&sair);
// The screen's head: "Matrícula" with the employee's number and name, both
// read-only ("edMatricula", "edNome").
QHBoxLayout *CabecalhoJornada(QWidget *tela, QLineEdit *&matricula, QLineEdit *&nome);
// The employee number in `texto`; "Matrícula inválida!" when it is none.
int MatriculaJornada(const QString &texto);
