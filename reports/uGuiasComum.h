#pragma once
// What the guide screens share: the report module they issue through and
// the reading of typed years, months and employee numbers.
#include <QString>
#include <optional>

class TfdmKelvaran;
class TfdmRave;

namespace kvguias {

// The program's report module, or one of this folder's own when the
// program has none (tests).
TfdmRave &Relatorios();
// The program's data module, or `dm` when given; none raises "Banco de dados não conectado!".
TfdmKelvaran &Banco(TfdmKelvaran *dm);
// A whole number typed in a box (blanks trimmed); nullopt when it is not one.
std::optional<int> Inteiro(const QString &texto);
// The documents folder where the worksheets are written, "Work" beside the
// program when none is set.
QString PastaDocumentos();

} // namespace kvguias
