#include "rules/uRegrasIRRF.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "foundation/kvDatas.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasComum.h"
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

namespace {

// Vacation days of the month and the days for pay (a whole February counts
// 30 for pay with the commercial month), as the deduction reads them.
int DiasFeriasPagamento(TfdmKelvaran &dm, int matricula, const QDate &inicio, QDate fim)
{
    const QDate mesRef = fim;
    if (fim > UltimoDiaMes(inicio))
        fim = UltimoDiaMes(inicio);
    int dias = 0;
    QSqlQuery q = dm.Executa(QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                            "  where Matricula = ?    and Ano       = ?    and Mes       = ? "),
                             {matricula, mesRef.year(), mesRef.month()});
    bool achou = false;
    while (q.next()) {
        achou = true;
        const QDate ini = DataDeValor(q.value(0));
        const QDate ate = std::min(DataDeValor(q.value(1)), fim);
        dias += int(ini.daysTo(ate)) + 1;
    }
    if (!achou) {
        QSqlQuery q2 = dm.Executa(QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                                 "  where Matricula      = ?    and Dt_Fim_Ferias >= ? "
                                                 "   and Dt_Fim_Ferias <= ? "),
                                  {matricula, inicio, fim});
        while (q2.next()) {
            const QDate ini = std::max(DataDeValor(q2.value(0)), inicio);
            const QDate ate = std::min(DataDeValor(q2.value(1)), fim);
            dias += int(ini.daysTo(ate)) + 1;
        }
    }
    int diasPagamento = dias;
    if (fim.month() == 2 && glbMesComercial == QLatin1String("1") &&
        ((QDate::isLeapYear(fim.year()) && dias == 29) || (!QDate::isLeapYear(fim.year()) && dias == 28)))
        diasPagamento = 30;
    return diasPagamento;
}

// First and last day of the month's vacation; both invalid when none.
std::pair<QDate, QDate> PeriodoFerias(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const QString sql = QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                       "  where Matricula = ?    and Ano       = ? ");
    const QString ordem = QStringLiteral(" order by Dt_Ini_Ferias ");
    auto terminaNoMes = [&](const QDate &fim) { return fim.isValid() && fim.year() == ano && fim.month() == mes; };
    QSqlQuery q = dm.Executa(sql + QStringLiteral("   and Mes       = ? ") + ordem, {matricula, ano, mes});
    if (q.next())
        return {DataDeValor(q.value(0)), DataDeValor(q.value(1))};
    QSqlQuery q2 = dm.Executa(sql + ordem, {matricula, ano});
    while (q2.next())
        if (terminaNoMes(DataDeValor(q2.value(1))))
            return {DataDeValor(q2.value(0)), DataDeValor(q2.value(1))};
    const QDate anterior = QDate(ano, mes, 1).addMonths(-1);
    QSqlQuery q3 = dm.Executa(sql + QStringLiteral("   and Mes       = ? ") + ordem,
                              {matricula, anterior.year(), anterior.month()});
    if (q3.next() && terminaNoMes(DataDeValor(q3.value(1))))
        return {DataDeValor(q3.value(0)), DataDeValor(q3.value(1))};
    return {};
}

} // namespace

double CalculaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, int AnoRef, int MesRef, int /*Ref*/,
                        double INSSPat)
{
    const TRegINSS minimo = RecuperaSalarioMinimoNacional(dm, QString::number(AnoRef), QString::number(MesRef));
    double aliquota = minimo.Aliquota;
    if (AnoRef > 2015 || (AnoRef == 2015 && MesRef >= 6))
        aliquota = minimo.Aliquota + 0.8;
    double limite = aliquota * minimo.Valor / 100;
    const int matricula = InteiroRef(Matricula);
    const QDate inicio = PrimeiroDiaRef(QString::number(AnoRef), QString::number(MesRef));
    const int dias = DiasFeriasPagamento(dm, matricula, inicio, UltimoDiaMes(inicio));
    if (dias > 0) {
        const auto [primeiro, ultimo] = PeriodoFerias(dm, matricula, AnoRef, MesRef);
        // an empty period counts both days as 0
        const qint64 extensao = (primeiro.isValid() && ultimo.isValid()) ? primeiro.daysTo(ultimo) + 1 : 1;
        double terco = minimo.Valor / 3 * aliquota / 100;
        if (extensao > 0)
            terco = terco / double(extensao) * dias;
        limite = limite + terco;
    }
    return INSSPat < limite ? INSSPat : limite;
}
