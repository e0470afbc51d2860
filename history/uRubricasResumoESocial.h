#pragma once
// The rubrics of an employee's month for the eSocial payroll summary: the
// lines of the month's payslips as the payment histories rebuild them from
// what the runs stored (the salary of the month, the 13th salary
// instalment paid in it, the termination dated in it), each with its
// eSocial rubric and incidences, without the payslips' totals.
//
// No widget here: the main window hands it down to the report module at
// start-up (DefineRubricasMesESocial), which lists it under each employee.
#include "reports/kvResumoESocial.h"

class TfdmKelvaran;

QList<TRubricaResumoESocial> RubricasDoMesESocial(TfdmKelvaran &dm, int matricula, int ano, int mes);
