#pragma once
// What the termination screen's attention line says once a termination of
// 10/2015 or later is processed with the options a new installation has
// ("Gerar Recibo", "Gerar GPS" and "Gerar DARF" ticked): done, and why the
// receipt, GPS and DARF are not among the documents.
#include <QString>

namespace kvtest {

inline QString FimRescisaoOpcoesPadrao()
{
    return QStringLiteral("Processamento concluído!\nDesde 10/2015 (eSocial, LC 150/2015) o DAE substitui a GPS e o "
                          "DARF, e o recibo não é gerado: as verbas constam do termo de rescisão.");
}

} // namespace kvtest
