#pragma once
// Vacation paid before a raise: the vacation rows ending in a month are
// priced again, and what was paid short (pay, one third, sold days and their
// third, double pay and its third) is paid with the month's salary. A raise
// that took effect during a vacation re-prices only its days from that date;
// one in force at the start (registered after the payment), every day; one
// after the vacation's end, none.
#include <QDate>
#include <QString>

class TfdmKelvaran;

struct TRegDiferencasFerias
{
    int Ano = 0, Mes = 0;          // registration year and month of the last row read
    QDate DtIniFerias, DtFimFerias;
    double VrSalario = 0, VrTerco = 0, VrAbono = 0, VrTercoAbono = 0, VrDobra = 0, VrTercoDobra = 0;
};

// The positive differences of the paid vacation rows of Matricula that end
// in Mes/Ano, each day priced at the salary in force on it (see above). Flag
// "S" prices the days in 30-day months, "N" in calendar months.
void CalculaDiferencasFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                                TRegDiferencasFerias &R, const QString &Flag);

// D1: days from Inicio to the end of its month (not past Fim); D2: the days
// after that month up to Fim.
void DivideDiasMes(int &D1, int &D2, const QDate &Inicio, const QDate &Fim);
double CalculaSalarioFeriasDias(const QString &Flag, double Salario, const QDate &Inicio, const QDate &Fim);
// The part of the month's average of overtime, or of night premium, that
// `Dias` vacation days earn (MediasDosDias; 30: the month's average).
double CalculaMediaHorasExtrasFerias(TfdmKelvaran &dm, const QString &Matricula, const QDate &IniAquisitivo,
                                     const QDate &FimAquisitivo, const QDate &IniFerias, double Dias = 30);
double CalculaMediaAdicionalNoturnoFerias(TfdmKelvaran &dm, const QString &Matricula, const QDate &IniAquisitivo,
                                          const QDate &FimAquisitivo, const QDate &IniFerias, double Dias = 30);
double CalculaTerco(double x);
// The cash allowance of `QtConvertida` sold days (Modo "ES", "DE" or "NUL"):
// a third of what `Remuneracao` pays for the days granted.
double CalculaAbonoPecuniario(int QtConvertida, const QString &Modo, double Remuneracao, const QDate &Inicio,
                              const QDate &Fim);
