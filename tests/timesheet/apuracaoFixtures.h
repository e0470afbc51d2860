#pragma once
// The rows the reckoning tests share: an employer in a municipality, an
// employee earning 10,00 an hour (2.200,00 over 220 hours) and the weekly
// or 12x36 schedule.
#include "tests/rules/regrasFixtures.h"

#include "foundation/kvDatas.h"

#include <QSqlQuery>

namespace kvtest {

inline constexpr int MUNICIPIO_TESTE = 3550308;

// Employer 1 in the test municipality and employee `matricula` of it.
inline void EmpregadoApuracao(TfdmKelvaran &dm, int matricula)
{
    if (dm.ComandoSelect("select Codigo from Empregdr where Codigo = 1").isEmpty())
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) values (1, 'Empregador', 'SP', ?)",
                       {MUNICIPIO_TESTE});
    Empregado(dm, matricula, 1, QDate(2012, 1, 2), 2200);
}

// Monday to Wednesday and Friday 08:00-17:00, Thursday 08:00-12:00 and
// 18:00-23:00, Saturday 14:00-22:00, Sunday off.
inline void JornadaSemanal(TfdmKelvaran &dm, int matricula)
{
    for (const char *dia : {"Segunda", "Terça", "Quarta", "Sexta"})
        JornadaDia(dm, matricula, QString::fromUtf8(dia), "08:00;17:00;;");
    JornadaDia(dm, matricula, QString::fromUtf8("Quinta"), "08:00;12:00;18:00;23:00");
    JornadaDia(dm, matricula, QString::fromUtf8("Sábado"), "14:00;22:00;;");
    JornadaDia(dm, matricula, QString::fromUtf8("Domingo"), "");
}

// The single row of a 12x36 shift.
inline void Jornada1236(TfdmKelvaran &dm, int matricula, const QString &entrada, const QString &saida)
{
    JornadaDia(dm, matricula, QStringLiteral("Domingo"), entrada + ';' + saida);
}

// A holiday of the test municipality.
inline void FeriadoMunicipal(TfdmKelvaran &dm, const QDate &data)
{
    Feriado(dm, MUNICIPIO_TESTE, data);
}

inline int ContaLinhas(TfdmKelvaran &dm, const QString &sql, const QVariantList &p = {})
{
    return dm.ComandoSelect(sql, p).toInt();
}

} // namespace kvtest
