#pragma once
// Social-security (INSS) rules: the employee's contribution (flat rate up to
// 02/2020, progressive brackets afterwards), the employer's contribution, the
// minimum wage that floors the base, the ceilings of the bracket table and the
// INSS and pay bases that a vacation spreads over a calendar month.
//
// Years and months travel as decimal text; every call reads the tables again
// through the data module.
#include <QDate>
#include <QString>

class TfdmKelvaran;

// A rate in percent (as stored in the tables) and an amount in reais; a
// cleared result has both 0. `Base` is the base the contribution was worked
// out on: the one given, or the minimum wage when `Piso` raised it (the
// ceiling does not change it); 0 when nothing was worked out.
struct TRegINSS
{
    double Aliquota = 0;
    double Valor = 0;
    double Base = 0;
};

// ---- the floor of the contribution base ---------------------------------------
// The weekly hours the minimum wage pays for.
inline constexpr double JORNADA_SEMANAL_INTEGRAL = 44;
// The share of the monthly minimum wage that floors a contribution base (Lei
// 8.212 art. 28 §3: the minimum wage "tomado no seu valor mensal, diário ou
// horário, conforme o ajustado e o tempo de trabalho efetivo durante o mês"):
// the contracted weekly hours over 44 (a full week when empty, 0 or more)
// times the time worked over the time of the period (the month's pay for
// the days worked over the contractual salary, the 13th salary's twelfths
// over 12; the whole period when the period is 0).
double FracaoPisoINSS(double CargaHorariaSemanal, double Trabalhado, double Periodo);
// The floor: the minimum wage of `UF` (empty: "BR") for the month, times the
// share, rounded to cents. Every contribution that observes the floor raises
// its base to this value and no other.
double PisoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef, const QString &UF,
                double FracaoPiso);

// ---- the contribution base ----------------------------------------------------
// The salário de contribuição of a payment (Lei 8.212 art. 28): the pay,
// raised to the floor (PisoINSS with `FracaoPiso`) when `Piso`, and capped at
// the ceiling of the month's table (§5, the highest bracket limit). The
// employee's INSS, the employer's and GILRAT (art. 24) are all worked out on
// it, and it is the base the runs store and the documents print; FGTS keeps
// the pay. A pay below zero gives 0; without a table there is no ceiling.
double BaseContribuicaoINSS(TfdmKelvaran &dm, double Remuneracao, const QString &AnoRef, const QString &MesRef,
                            bool Piso, const QString &UF, double FracaoPiso = 1);

// The employee's contribution; from 03/2020 on the progressive formula.
// `Piso` raises the base to the floor (PisoINSS with `FracaoPiso`); `Teto`
// limits the flat-rate contribution to the top bracket.
TRegINSS CalculaContribuicaoINSSEmpregado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                          const QString &MesRef, bool Piso, bool Teto, const QString &UF,
                                          double FracaoPiso = 1);
// The progressive contribution: each bracket's part cut to cents, summed;
// `Aliquota` is the rate of the bracket holding the base.
TRegINSS CalculaContribuicaoINSSEmpregadoNovaFormula(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                                     const QString &MesRef, bool Piso, bool Teto,
                                                     const QString &UF, double FracaoPiso = 1);
// The employer's contribution: flat employer rate, rounded half up.
TRegINSS CalculaContribuicaoINSSEmpregador(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                           const QString &MesRef, bool Piso, bool Teto, const QString &UF,
                                           double FracaoPiso = 1);

// The work-accident contribution (GILRAT, 0,8 %) of a contribution base
// (BaseContribuicaoINSS): an employer's charge, rounded half up to cents like
// the employer's INSS on the same base. Every collection row (salary, 13th
// salary, termination) takes it from here.
double ContribuicaoSAT(double base);

// `Aliquota`: employer rate of bracket 1; `Valor`: the minimum wage of the
// state (the greater of the national and the regional one).
TRegINSS RecuperaSalarioMinimo(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef, const QString &UF);
// `Aliquota`: employer rate of bracket 1; `Valor`: the national minimum wage
// of Sal_Reg ("BR").
TRegINSS RecuperaSalarioMinimoNacional(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef);

// The most a month's contribution can be ("EMPREGADO" or "EMPREGADOR", any
// case): the rate of the top bracket on its limit, rounded; for the employee
// from 03/2020 on, the progressive contribution of a base at that limit (the
// sum of the full brackets). 0 for another origin or without a table.
double RecuperaContribuicaoMaximaINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef,
                                      const QString &pOrigem);
// The highest bracket limit of the table in force; 0 without a table.
double RecuperaValorMaximoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &AMesRef);
// The upper limit of bracket 1 of the table in force; 0 without a table.
double RecuperaValorMinimoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &AMesRef);

// The share of a vacation's INSS `Valor` (vacation `Inicio` to `Fim`, `QtDias`
// days) that lies in the month holding `DiaMes`: by the vacation's days up to
// the month's end, rounded, less the share of the months before it, so that
// the months add up to the whole to the cent. The salary of each month offsets
// this share, and the vacation receipt prints it.
double ParteINSSFeriasMes(double Valor, const QDate &Inicio, const QDate &Fim, double QtDias, const QDate &DiaMes);
// The INSS line of a printed vacation receipt: `Descricao` and, for a
// vacation over more than one month, each month's share as that month's
// salary offsets it: " (02/2026: 78,20; 03/2026: 182,46)".
QString DescricaoINSSFerias(const QString &Descricao, double Valor, const QDate &Inicio, const QDate &Fim);
// The INSS ("EMPREGADO"/"EMPREGADOR") of the vacation days lying in the month:
// each vacation's ParteINSSFeriasMes.
double RecuperaINSSFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes,
                          const QString &pOrigem);
// The vacation pay base lying in the month.
double RecuperaBaseCalculoFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno,
                                 const QString &pMes);
// The family-allowance base of the vacation lying in the month.
double RecuperaBaseSFFeriasMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                               const QString &AMes);
