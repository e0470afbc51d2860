#pragma once
// Small pieces shared by the letters, receipts and agreements of the report
// module (udmRaveCartas.cpp, udmRaveAcordos.cpp) and their layouts
// (kvLayoutCartas.cpp). Private to this folder.
#include "foundation/kvListas.h"

#include <QString>
#include <optional>

namespace kvcartas {

inline const QString CRLF = QStringLiteral("\r\n");

// An employee number, year, month or movement number given as text; none
// when the text is not a whole number (such a row cannot exist).
inline std::optional<int> Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The rows a layout shows are handed to it as parameters named after the
// data connection and the field: "RvContratoTrabalho.Nome".
inline QString Campo(const QString &conexao, const QString &campo)
{
    return conexao + QLatin1Char('.') + campo;
}

} // namespace kvcartas
