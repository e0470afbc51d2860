#pragma once
// The commands the report parameter screens that ask for an employer and an
// employee wire alike: the pick buttons and the leaving of the two boxes,
// and the "Imprimir", "Visualizar" and "Sair" buttons at the foot. The
// screen keeps its own handlers (edCodigoBtnClick, edCodigoExit,
// edMatriculaBtnClick, edMatriculaExit, btnImprimirClick); these connect
// them, each run through Protegido.
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "screens/uSelecaoRelatorios.h"

#include <QPushButton>

#include <optional>

class QLineEdit;
class QWidget;
class TfdmKelvaran;

namespace kvligaparametros
{

// edCodigo and edMatricula: the pick button runs the screen's
// edCodigoBtnClick / edMatriculaBtnClick; leaving the box by `saida`
// (&TqxEdit::OnExit, or &TqxEdit::OnSaidaComMudanca for a changed value
// only) runs edCodigoExit / edMatriculaExit.
template <class Tela> void LigaCodigos(Tela *t, void (TqxEdit::*saida)())
{
    QObject::connect(t->edCodigo, &TqxEditButton::OnBtnClick, t, Protegido([t] { t->edCodigoBtnClick(); }));
    QObject::connect(t->edCodigo, saida, t, Protegido([t] { t->edCodigoExit(); }));
    QObject::connect(t->edMatricula, &TqxEditButton::OnBtnClick, t,
                     Protegido([t] { t->edMatriculaBtnClick(); }));
    QObject::connect(t->edMatricula, saida, t, Protegido([t] { t->edMatriculaExit(); }));
}

// "Imprimir" runs btnImprimirClick(true), "Visualizar" btnImprimirClick(false),
// "Sair" closes the screen.
template <class Tela> void LigaBotoes(Tela *t)
{
    QObject::connect(t->btnImprimir, &QPushButton::clicked, t, Protegido([t] { t->btnImprimirClick(true); }));
    QObject::connect(t->btnVisualizar, &QPushButton::clicked, t,
                     Protegido([t] { t->btnImprimirClick(false); }));
    QObject::connect(t->btnSair, &QPushButton::clicked, t, [t] { t->Fechar(); });
}

// The employer pick list: its choice goes into edCodigo (true); left
// without a choice, the box stays as it was (false).
bool EscolheEmpregador(QWidget *tela, TqxEdit *edCodigo);
// The employee pick list, narrowed to the employer whose code is typed in
// edCodigo (none, or 0: every employee): its choice goes into edMatricula
// (true); left without a choice, the box stays as it was (false).
bool EscolheEmpregado(QWidget *tela, TqxEdit *edCodigo, TqxEdit *edMatricula);

// The employer of the code `codigo` typed in edCodigo; an unknown code
// empties the name and CPF boxes, says "Empregador não registrado!" and
// takes the focus back to edCodigo: nullopt.
std::optional<kvselecao::TEmpregador> EmpregadorDaCaixa(TfdmKelvaran &dm, int codigo, TqxEdit *edCodigo,
                                                        QLineEdit *nome, QLineEdit *cpf);

} // namespace kvligaparametros
