#include "rules/uRegrasIRRF.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "foundation/kvDatas.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"

#include <QSqlQuery>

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

// ---- the employer's deduction ---------------------------------------------

double CalculaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, int AnoRef, int MesRef, int /*Ref*/,
                        double INSSPat)
{
    const TRegINSS minimo = RecuperaSalarioMinimoNacional(dm, QString::number(AnoRef), QString::number(MesRef));
    double aliquota = minimo.Aliquota;
    if (AnoRef > 2015 || (AnoRef == 2015 && MesRef >= 6))
        aliquota = minimo.Aliquota + 0.8;
    double limite = aliquota * minimo.Valor / 100;
    const QDate inicio = PrimeiroDiaRef(QString::number(AnoRef), QString::number(MesRef));
    const int dias = PegaCampo(VerificaFerias(dm, Matricula, inicio, UltimoDiaMes(inicio)), 2, QStringLiteral(";")).toInt();
    if (dias > 0) {
        const QString periodo = RecuperaPeriodoFerias(dm, Matricula, QString::number(AnoRef), QString::number(MesRef));
        const QDate primeiro = LeData(PegaCampo(periodo, 1, QStringLiteral(";"))), ultimo = LeData(PegaCampo(periodo, 2, QStringLiteral(";")));
        // an empty period counts both days as 0
        const qint64 extensao = (primeiro.isValid() && ultimo.isValid()) ? primeiro.daysTo(ultimo) + 1 : 1;
        double terco = minimo.Valor / 3 * aliquota / 100;
        if (extensao > 0)
            terco = terco / double(extensao) * dias;
        limite = limite + terco;
    }
    return INSSPat < limite ? INSSPat : limite;
}
