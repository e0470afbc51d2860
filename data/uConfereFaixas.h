#pragma once
// The checks a band table of the payroll (income tax, INSS, family
// allowance) passes before it is stored, whether typed on its editor or read
// from a reference file: rates between 0 and 100 %, and bands that rise and
// follow one another without a gap or an overlap.
#include <QString>
#include <vector>

struct TFaixaConferida
{
    int Faixa = 0;
    double Inicial = 0;
    double Final = 0;
};

// Why a sequence of bands was refused: the band and whether its start (the
// band does not follow the one before) or its end (it ends below its start)
// is at fault.
struct TFalhaSequenciaFaixas
{
    QString Motivo; // empty when the bands pass
    int Faixa = 0;
    bool NoInicio = false;
};

// The bands of one table in band order: each ends at or above its start,
// and each starts one cent above the end of the band before it.
TFalhaSequenciaFaixas ConfereSequenciaFaixas(const std::vector<TFaixaConferida> &faixas);

// A rate in percent, 0 to 100.
bool PercentualValido(double valor);
