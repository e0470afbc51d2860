#pragma once
// Which collection documents a processing run emits. From the competence
// 10/2015 on, the household employer's single collection document (DAE)
// collects the INSS, the FGTS and the income tax; a GPS or a DARF of such a
// competence would ask for money the DAE already collects, so a run emits
// them only for earlier competences, and it never emits a DARF of nothing.
// The salary, 13th-salary, vacation and termination runs all ask here; the
// guide screens still emit a GPS or a DARF whenever the user asks for one.

class QString;

namespace kvregras {

// The runs that emit collection documents.
enum class TRotinaGuias { Salario, DecimoPrimeiraParcela, DecimoSegundaParcela, Ferias, Rescisao };

// A competence: month 13 is the 13th salary of the year, which the DAE
// collects from the 13th salary of 2015 on.
struct TCompetencia
{
    int Ano = 0;
    int Mes = 0;
};

// What the run's screen asks for and the amounts the guides would carry.
struct TPedidoGuias
{
    bool GerarGPS = false;
    bool GerarDARF = false;
    double ValorGPS = 0;     // the salary's GPS is emitted only with an amount
    double ImpostoRenda = 0; // the DARF is emitted only with an amount
};

// The documents a run emits. `DAE`: the run's DAE mirror (the salary, the
// 13th-salary instalment, or the termination's eSocial documents); the
// vacation run has none, its amounts being in the month's salary DAE.
struct TGuias
{
    bool GPS = false;
    bool DARF = false;
    bool DAE = false;
};

// Whether the DAE collects the INSS, FGTS and income tax of the competence.
bool DAECobreCompetencia(const TCompetencia &competencia);

// The documents of one run for one competence.
TGuias GuiasDaRotina(TRotinaGuias rotina, const TCompetencia &competencia, const TPedidoGuias &pedido);

// Why a GPS or DARF asked for is not emitted for a competence the DAE
// collects: "desde 10/2015 (eSocial, LC 150/2015) o DAE substitui a GPS e
// o DARF", naming only the guides asked for, followed by `outro`, a run's
// own document left out for the same reason; empty before the DAE or when
// nothing was asked for.
QString GuiasSubstituidasPeloDAE(const TCompetencia &competencia, bool gps, bool darf, const QString &outro);

} // namespace kvregras
