#pragma once
// What the parameter screens of the eSocial documents, the dependants' list
// and the employer's income-tax deduction statement read before they call
// the report module: the employer and employee looked up by code, the
// employees a document is issued for, the place-and-date line of the
// agreements and the reading of the typed month and year.
#include <QList>
#include <QString>
#include <optional>

class QDate;
class TfdmKelvaran;

namespace kvselecao {

struct TEmpregador {
    QString Nome, CPF, Cidade, Estado;
};

struct TEmpregado {
    QString Nome;
    int Codigo = 0; // the employer
};

// The employer of a code; nullopt when there is none.
std::optional<TEmpregador> LeEmpregador(TfdmKelvaran &dm, int codigo);
// The employee of a number; nullopt when there is none.
std::optional<TEmpregado> LeEmpregado(TfdmKelvaran &dm, int matricula);
// The employees of an employer still employed (no dismissal date), in the
// order the database returns them.
QList<int> EmpregadosAtivos(TfdmKelvaran &dm, int codigo);
// Every employee of an employer, by number.
QList<int> EmpregadosEmpregador(TfdmKelvaran &dm, int codigo);

// "Brasília/DF, 5 de Março de 2024": city, "/", state, ", " and the date in words.
QString LocalData(const QString &cidade, const QString &estado, const QDate &data);

// A typed reference month or year: the value when the text (blanks trimmed)
// is a whole number from `minimo` to `maximo`, nullopt otherwise.
std::optional<int> Referencia(const QString &texto, int minimo, int maximo);

// The deduction statement reads the eSocial collection rows from 2016 on,
// the GPS payments before.
inline bool DeducaoPeloSimples(int ano)
{
    return ano >= 2016;
}

} // namespace kvselecao
