#include "data/uConfereFaixas.h"

#include "foundation/kvNumeros.h"

#include <cmath>

namespace {

qint64 centavos(double valor)
{
    return std::llround(valor * 100);
}

QString valor(double v)
{
    return FormataN(v, 0, 2);
}

} // namespace

TFalhaSequenciaFaixas ConfereSequenciaFaixas(const std::vector<TFaixaConferida> &faixas)
{
    TFalhaSequenciaFaixas r;
    for (size_t i = 0; i < faixas.size(); ++i) {
        const TFaixaConferida &f = faixas[i];
        if (i > 0) {
            const TFaixaConferida &antes = faixas[i - 1];
            if (centavos(f.Inicial) != centavos(antes.Final) + 1) {
                r.Motivo = QStringLiteral("Faixa %1: o valor inicial (%2) deve ser o valor final da faixa %3 mais "
                                          "0,01 (%4).")
                               .arg(f.Faixa)
                               .arg(valor(f.Inicial))
                               .arg(antes.Faixa)
                               .arg(valor(antes.Final + 0.01));
                r.Faixa = f.Faixa;
                r.NoInicio = true;
                return r;
            }
        }
        if (centavos(f.Final) < centavos(f.Inicial)) {
            r.Motivo = QStringLiteral("Faixa %1: o valor final (%2) é menor que o valor inicial (%3).")
                           .arg(f.Faixa)
                           .arg(valor(f.Final))
                           .arg(valor(f.Inicial));
            r.Faixa = f.Faixa;
            return r;
        }
    }
    return r;
}

bool PercentualValido(double valor)
{
    return std::isfinite(valor) && valor >= 0 && valor <= 100;
}
