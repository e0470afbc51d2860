#pragma once
// What the register screens build and check alike, beside their base
// (TfPadraoCadastro): the data-aware boxes of the record page, the required
// mark, the employee number with its name, the "only active employees"
// choice kept per screen, the reading of the list on activation and the
// checks before saving. Each screen still says, in its own file, which
// boxes, fields, captions and queries it has.
#include "components/qxEdit.h"

#include <QString>

#include <functional>

class QCheckBox;
class QDate;
class QHBoxLayout;
class QLabel;
class QWidget;
class TEditBuffer;
class TfdmKelvaran;
class TfPadraoCadastro;
class TqxDBEdit;
class TqxDBEditButton;

namespace kvcadastro
{

// The screen's own data module when it was given one, else the program's
// central one; "Banco de dados não conectado!" when there is none.
TfdmKelvaran &Banco(TfdmKelvaran *proprio);
// The bold title "lblTitulo" at the top of a small register form, four
// points above the screen's font.
QLabel *Titulo(QWidget *pai, const QString &texto);

// Marks a box as required: its check names it `rotulo` ("Matrícula").
void Obrigatorio(QWidget *w, const QString &rotulo);
// A data-aware box of `campo` (a button box of the kind `tipo`).
TqxDBEdit *CaixaDB(QWidget *pai, const char *nome, const QString &campo);
TqxDBEditButton *BotaoDB(QWidget *pai, const char *nome, const QString &campo, TControlTypes tipo);
// The box read-only and skipped by the focus (a name shown beside a code).
TqxDBEdit *SoLeitura(TqxDBEdit *e);
// The employee's row of a form: the required number "edMatricula" with its
// pick button (field "Matricula", 130 wide) and the read-only name "edNome"
// (field "Nome", at least 330 wide) beside it.
QHBoxLayout *LinhaEmpregado(QWidget *pai, TqxDBEditButton *&matricula, TqxDBEdit *&nome);

// True while the record of `ds` is being included or changed.
bool Editando(const TEditBuffer *ds);
// Binds every data-aware box of `painel` to `consulta` once it is open.
void LigaCaixas(QWidget *painel, TEditBuffer *consulta);

// The "only active employees" choice of the screen named `tela`, kept in the
// program's ini file ("Ativos" + the screen's name).
bool LeSomenteAtivos(const QString &tela);
void GravaSomenteAtivos(const QString &tela, bool somenteAtivos);
// The choice clicked: the list's search text emptied and the choice kept;
// gives the choice, which the screen then lists by.
bool TrocaSomenteAtivos(TfPadraoCadastro &tela, QCheckBox *chk);

// Lists `consulta` for a screen whose boxes LigaCaixas binds: on a plain
// activation sets the query (`monta`, left out while a record is being
// edited) and reads the list, a failure shown and never thrown.
void AtivaLista(TfPadraoCadastro &tela, TEditBuffer *consulta, const std::function<void()> &monta);
// Reads the list of `select` and `where` on an activation, a failure shown
// (activation runs from the event loop).
void LeLista(TfPadraoCadastro &tela, const QString &select, const QString &where);
// The activation of a register working on the data module `proprio` (the
// central one when null) whose record boxes `ligaCampos` binds: the dataset
// `consulta` of that module, then on a plain activation outside editing the
// list of `select` and `where` read (LeLista) and the boxes bound. Without
// any data module only the base's activation runs.
void AtivaCadastro(TfPadraoCadastro &tela, TfdmKelvaran *proprio, TEditBuffer *TfdmKelvaran::*consulta,
                   const QString &select, const QString &where, const std::function<void()> &ligaCampos);

// Before saving: the focused box hands its text over, then the required
// boxes are checked. False when a check failed (its message was shown).
bool CaixasConferidas(TfPadraoCadastro &tela);

// A period's end typed before its start: says "Data fim ("fim") menor que
// data início ("início")!" and puts the focus back in `caixaFim`. True when
// the period is in order (an end not given yet is left to the box's own check).
bool PeriodoEmOrdem(const QDate &inicio, const QDate &fim, QWidget *caixaFim, const QString &textoInicio,
                    const QString &textoFim);

// The name of the employee whose number is `numero`; empty when the text is
// not a number, there is no database or no such employee.
QString NomeEmpregado(TfdmKelvaran *dm, const QString &numero);
// "Empregado "n" não registrado!" and the focus back to `caixa`.
void EmpregadoNaoRegistrado(QWidget *caixa, const QString &numero);
// The record's employee by his number `numero`: his name goes into the
// record's "Nome". A number no employee has empties the name, says so and
// puts the focus back in `caixa`; an empty or erased number empties the name
// and, when the record is being saved, is said too. False when there is no
// such employee.
bool EmpregadoDaFicha(TfdmKelvaran *dm, TEditBuffer &ficha, QWidget *caixa, const QString &numero,
                      bool gravando = false);

} // namespace kvcadastro
