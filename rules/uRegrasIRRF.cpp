#include "rules/uRegrasIRRF.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/kvDatas.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"

#include <algorithm>
#include <cmath>

using namespace kvregras;

namespace {

enum class TDeducao { Dependentes, Simplificada };

// The monthly reduction of the tax from January 2026 on, measured on the
// payment's taxable gross income: the whole tax, at most 312.89, up to
// 5,000.00; 978.62 - 0.133145 x gross, rounded half up to cents, up to
// 7,350.00; nothing above. Never more than the tax. The formula runs on whole
// hundred-millionths of a real, so the half-cent cases round as the law
// reads them (7,000.00 gives 46.605 -> 46.61).
double ReducaoMensal(double imposto, double VlrBrutoTributavel, const QDate &primeiroDia)
{
    if (primeiroDia.year() < 2026 || imposto <= 0)
        return 0;
    const qint64 bruto = std::llround(Arredonda(VlrBrutoTributavel, 2) * 100); // cents
    qint64 centavos;
    if (bruto <= 500000)
        centavos = 31289;
    else if (bruto <= 735000)
        centavos = (97862000000LL - 133145LL * bruto + 500000) / 1000000;
    else
        centavos = 0;
    return std::min(imposto, double(centavos) / 100);
}

// The tax and the base the table's rates were applied to (the base less
// the form's deduction, 0 when below zero).
struct TImpostoCalculado
{
    double Base = 0;
    double Imposto = 0;
};

TImpostoCalculado CalculaImposto(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                                 const QString &MesRef, double VlrBrutoTributavel, TDeducao deducao)
{
    TImpostoCalculado r;
    if (VlrBase < 0)
        return r;
    r.Base = VlrBase;
    const QDate primeiroDia = PrimeiroDiaRef(AnoRef, MesRef);
    const QList<QVariantList> faixas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data, Faixa, Vr_Inicial, Aliquota, Vr_Deducao, Vr_Dependente, Vr_Deducao_Simples "
                       "   from IR_Faixas   where Data <= ?  order by Data desc, Faixa asc "),
        {primeiroDia});
    if (faixas.isEmpty())
        return r;
    // The deductions are those of the table's first row.
    const double base = deducao == TDeducao::Dependentes
                            ? VlrBase - QtdDependentes * NumeroDeValor(faixas.first()[5])
                            : VlrBase - NumeroDeValor(faixas.first()[6]);
    r.Base = std::max(0.0, base);
    double imposto = 0;
    for (const QVariantList &f : faixas) {
        if (base >= NumeroDeValor(f[2]))
            imposto = Trunca(base * NumeroDeValor(f[3]) / 100 - NumeroDeValor(f[4]), 2);
    }
    const double reducao = ReducaoMensal(imposto, VlrBrutoTributavel, primeiroDia);
    if (reducao > 0)
        imposto = Arredonda(imposto - reducao, 2);
    r.Imposto = imposto;
    return r;
}

} // namespace

double CalculaImpostoRenda(TfdmKelvaran &dm, double VlrBase, int QtdDependentes, const QString &AnoRef,
                           const QString &MesRef, double VlrBrutoTributavel)
{
    return CalculaImposto(dm, VlrBase, QtdDependentes, AnoRef, MesRef, VlrBrutoTributavel, TDeducao::Dependentes)
        .Imposto;
}

double CalculaImpostoRendaSimplificado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                       const QString &MesRef, double VlrBrutoTributavel)
{
    return CalculaImposto(dm, VlrBase, 0, AnoRef, MesRef, VlrBrutoTributavel, TDeducao::Simplificada).Imposto;
}

TImpostoRendaPagamento CalculaImpostoRendaPagamento(TfdmKelvaran &dm, double VlrTributavel, double VlrINSS,
                                                    int QtdDependentes, double VlrBaseSimplificada,
                                                    const QString &AnoRef, const QString &MesRef)
{
    const TImpostoCalculado legal = CalculaImposto(dm, VlrTributavel - VlrINSS, QtdDependentes, AnoRef, MesRef,
                                                   VlrTributavel, TDeducao::Dependentes);
    TImpostoRendaPagamento r{legal.Base, legal.Imposto};
    if (PrimeiroDiaRef(AnoRef, MesRef) >= QDate(2023, 5, 1)) {
        const TImpostoCalculado simplificado = CalculaImposto(dm, VlrBaseSimplificada, 0, AnoRef, MesRef,
                                                              VlrTributavel, TDeducao::Simplificada);
        // the simplified form is withheld when its tax is lower or 0; with
        // the same tax (both 0) the base stays the legal one
        if (simplificado.Imposto == 0 || simplificado.Imposto < r.Imposto) {
            if (simplificado.Imposto != r.Imposto)
                r.Base = simplificado.Base;
            r.Imposto = simplificado.Imposto;
        }
    }
    return r;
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

double ValorMinimoIR()
{
    if (!EhValorDigitado(glbValorMinimoIR))
        throw EKelvaran(QStringLiteral("O \"Valor mínimo para IRFF\" das preferências (\"%1\") não é um valor válido. "
                                       "Corrija-o em Ferramentas › Preferências.")
                            .arg(TrechoConfiguracao(glbValorMinimoIR)));
    return TextoFloat(FormataNumero(glbValorMinimoIR, 2));
}
