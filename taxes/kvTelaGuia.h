#pragma once
// The pieces the guide screens (FGTS, DARF, the GPS summary) build alike:
// the bold title over the parameters, the name boxes beside a number, the
// reference month and year, the worksheet's folder and name, and the check
// of the reference typed. What differs (names, spans, the boxes the user may
// type in) is given by the screen.
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TqxEdit;

namespace kvguia
{

// The screen's title in bold, four points larger, at the top of `l`.
QLabel *Titulo(QWidget *tela, QVBoxLayout *l, const QString &texto);
// A name, CPF or telephone shown beside a number: read-only, skipped by the focus.
TqxEdit *Leitura(QWidget *pai, const char *nome);
// A whole-number box of at most `tamanho` digits (the year 4, the month 2).
TqxEdit *Numero(QWidget *pai, const char *nome, int tamanho);

// The worksheet's folder, its name and "Exibir a planilha ao finalizar",
// each on its own row of `g` from row `r` on, across `colunas` columns
// (`r` ends after them).
struct TCaixasPlanilha {
    TqxEdit *Pasta;
    TqxEdit *Nome;
    QCheckBox *Exibir;
};
TCaixasPlanilha CaixasPlanilha(QWidget *pai, QGridLayout *g, int &r, int colunas);

// The row of "Planilha" and "Sair" at the foot of the FGTS screens.
QHBoxLayout *BotoesPlanilha(QWidget *tela, QPushButton *&planilha, QPushButton *&sair);

// The FGTS worksheet written to `arquivo`: opened when "Exibir a planilha ao
// finalizar" is ticked, otherwise "Planilha concluída!" says it is done; the
// worksheet's warnings follow in the same box.
void PlanilhaGravada(QWidget *tela, QCheckBox *exibir, const QString &arquivo, const QStringList &avisos = {});

// The year and month typed, or nullopt after "Mês/ano de referência
// inválido!" with the focus on the box that is wrong (the year first).
std::optional<std::pair<int, int>> Referencia(TqxEdit *edAno, TqxEdit *edMes);

} // namespace kvguia
