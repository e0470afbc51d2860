#include "rules/uRegrasIRRF.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"

using namespace kvregras;

namespace {

enum class TDeducao { Dependentes, Simplificada };

double CalculaImposto(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                      const QString &MesRef, TDeducao deducao)
{
    if (VlrBase < 0)
        return 0;
    const QList<QVariantList> faixas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data, Faixa, Vr_Inicial, Aliquota, Vr_Deducao, Vr_Dependente, Vr_Deducao_Simples "
                       "   from IR_Faixas   where Data <= ?  order by Data desc, Faixa asc "),
        {PrimeiroDiaRef(AnoRef, MesRef)});
    if (faixas.isEmpty())
        return 0;
    // The deductions are those of the table's first row.
    const double base = deducao == TDeducao::Dependentes
                            ? VlrBase - QtdDependentes * NumeroDeValor(faixas.first()[5])
                            : VlrBase - NumeroDeValor(faixas.first()[6]);
    double imposto = 0;
    for (const QVariantList &f : faixas) {
        if (base >= NumeroDeValor(f[2]))
            imposto = Trunca(base * NumeroDeValor(f[3]) / 100 - NumeroDeValor(f[4]), 2);
    }
    return imposto;
}

} // namespace

double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef)
{
    return CalculaImposto(dm, VlrBase, QtdDependentes, AnoRef, MesRef, TDeducao::Dependentes);
}

double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef)
{
    return CalculaImposto(dm, VlrBase, 0, AnoRef, MesRef, TDeducao::Simplificada);
}
