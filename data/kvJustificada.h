#pragma once
// An absence's justification (Reg_Falt.Justificada) as every reader takes
// it: "X" a justified absence, blank (none, "" or blanks) an unjustified
// one, as the absences register writes it. The runs, the time reckoning,
// the registers and the lists tell the two apart only through these
// routines; any other value ("N", "S", "x") is named by the value check
// (kvConfereValores.h) before a run reads it, so no reader ever meets one.
#include <QString>

class QVariant;

// The code of a justified absence.
inline constexpr char FALTA_JUSTIFICADA[] = "X";

// SQL: the row's absence is unjustified (`coluna` the column, with its
// table's alias where the statement needs it).
QString SqlFaltaNaoJustificada(const QString &coluna = QStringLiteral("Justificada"));
// Whether a stored value justifies its absence.
bool FaltaJustificada(const QVariant &valor);
// What is stored for a justification typed or carried (`valor`): "X" for
// any text that is not blank, none (NULL) for a blank.
QVariant JustificadaGravada(const QVariant &valor);
// Whether a stored value is one of the column's codes.
bool JustificadaValida(const QVariant &valor);
// SQL: the column holds a value outside its codes.
QString SqlJustificadaInvalida(const QString &coluna);

// A stored text without the blanks around it, as the SQL trim() of both
// engines takes them off (spaces only: a tab stays).
QString AparaComoSql(const QString &texto);
