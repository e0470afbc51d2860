#pragma once
// Values that a filter or a sum in SQL would pass over unseen. The runs let
// the database choose and add their rows ("where Dt_Demissao is null",
// "where Data between ? and ?", "sum(Valor)"): a value that is not of its
// column's type there (a text in a number column, a date column holding no
// date, as a damaged or foreign SQLite file may keep) is never handed out,
// so the strict read (kvConsulta.h) never sees it, and its row silently
// counts as another or as none. So before a run, a preview or a document
// computes from an employee, every value of a date or number column (the
// column registry) of the rows it may read is checked as the strict read
// checks it, and for the form the database compares (a day the strict read
// takes as "10/11/2026" is a text to a filter, a number "1.500,00" is 1,50
// to a sum: ValorComparavel): the employee's rows in every table keyed by the employee
// (`Matricula`), the employer's row, and the constant tables (rate tables,
// holidays, places). The first value that fails raises the strict read's own
// failure, naming the value, its column, its table and its employee (or its
// row's key), and nothing is computed. One read finds the tables that hold
// a suspect row, and only their suspect rows are read. The constant tables, the
// same for every employee, are read once per connection, and again after
// this station writes to one of them (an import, a register).
//
// The code and flag columns the runs choose rows by (a movement's
// category, an absence's justification: "X" or blank, kvJustificada.h) and
// the times kept as texts (a day's record in Ponto, a schedule's day in
// Jornada: "hh:mm", 00:00 to 23:59) are checked as well, on both engines: a
// value outside their codes, which one query reads one way and another
// query another way ("c" for "C", a justification "N"), or a reckoning as
// another time ("25:61"), is named the same way, with what the column may
// hold and where to correct it. A number that is not finite is named as a
// value that is no number.
//
// The types are checked on SQLite only: a server keeps each column's type,
// and a value of another type never gets in.
#include <QList>
#include <QSet>

class TfdmKelvaran;

// Checks the rows of the employee `matricula`, unless a TValoresConferidos
// that covers the employee lives on `dm` (its run checked them at its start).
void ConfereValoresEmpregado(TfdmKelvaran &dm, int matricula);

// Checks the rows of the employer's employees (of `matricula` alone when not
// 0) for a document that adds the employer's month: each table read once,
// the employees a live TValoresConferidos covers passed over.
void ConfereValoresEmpregador(TfdmKelvaran &dm, int codigoEmpregador, int matricula = 0);

// A run's check: the rows of all its employees at its start (the whole
// tables read once, the rows of other employees passed over); while it
// lives, a check of any of them on `dm` passes at once, so the run's own
// documents do not read again what it checked. Of many employees, the one
// read of the whole tables also clears the other employees it finds with
// no suspect value (their employer's total adds their month too).
class TValoresConferidos
{
public:
    TValoresConferidos(TfdmKelvaran &dm, const QList<int> &matriculas);
    ~TValoresConferidos();
    TValoresConferidos(const TValoresConferidos &) = delete;
    TValoresConferidos &operator=(const TValoresConferidos &) = delete;

    // Whether it, or a run's check alive when it began, checked the employee.
    bool Cobre(int matricula) const
    {
        return prvMatriculas.contains(matricula) || (prvAnterior && prvAnterior->Cobre(matricula));
    }

private:
    friend void ConfereValoresEmpregador(TfdmKelvaran &dm, int codigoEmpregador, int matricula);
    TfdmKelvaran &prvDm;
    QSet<int> prvMatriculas;
    TValoresConferidos *prvAnterior = nullptr;
};
