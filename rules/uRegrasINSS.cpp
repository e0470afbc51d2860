#include "rules/uRegrasINSS.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <functional>

using namespace kvregras;

namespace {

struct TFaixaINSS
{
    double VrInicial = 0, VrFinal = 0, Aliquota = 0, AliqPatronal = 0, SalarioMinimo = 0;
};

// Brackets of the table in force for the month, in ascending order.
QList<TFaixaINSS> FaixasVigentes(TfdmKelvaran &dm, const QDate &primeiroDia)
{
    const QList<QVariantList> linhas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data, Faixa, Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo "
                       "   from INSS_Faixas  where Data <= ?  order by Data desc, Faixa asc "),
        {primeiroDia});
    QList<TFaixaINSS> faixas;
    for (const QVariantList &l : linhas)
        faixas << TFaixaINSS{NumeroDeValor(l[2]), NumeroDeValor(l[3]), NumeroDeValor(l[4]), NumeroDeValor(l[5]),
                             NumeroDeValor(l[6])};
    return faixas;
}

QString NormalizaUF(const QString &UF)
{
    const QString uf = UF.trimmed();
    return uf.isEmpty() ? QStringLiteral("BR") : uf.toUpper();
}

// Steps shared by every contribution: a negative base clears the result
// (false); `Piso` raises the base to the floor (PisoINSS).
bool PreparaBase(TfdmKelvaran &dm, double &base, const QString &AnoRef, const QString &MesRef, bool Piso,
                 const QString &UF, double FracaoPiso)
{
    if (base < 0)
        return false;
    if (Piso) {
        const double piso = PisoINSS(dm, AnoRef, MesRef, UF, FracaoPiso);
        if (piso > base)
            base = piso;
    }
    return true;
}

bool FormulaProgressiva(const QString &AnoRef, const QString &MesRef)
{
    const int ano = InteiroRef(AnoRef);
    const int mes = InteiroRef(MesRef);
    return ano > 2020 || (ano == 2020 && mes > 2);
}

// The base after the floor and the brackets in force for the month; false
// when nothing is due.
bool BaseEFaixas(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef, const QString &MesRef, bool Piso,
                 const QString &UF, double FracaoPiso, double &base, QList<TFaixaINSS> &faixas)
{
    const QDate primeiroDia = PrimeiroDiaRef(AnoRef, MesRef);
    base = VlrBase;
    if (!PreparaBase(dm, base, AnoRef, MesRef, Piso, UF, FracaoPiso))
        return false;
    faixas = FaixasVigentes(dm, primeiroDia);
    return !faixas.isEmpty();
}
} // namespace

TRegINSS CalculaContribuicaoINSSEmpregado(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                          const QString &MesRef, bool Piso, bool Teto, const QString &UF,
                                          double FracaoPiso)
{
    if (FormulaProgressiva(AnoRef, MesRef))
        return CalculaContribuicaoINSSEmpregadoNovaFormula(dm, VlrBase, AnoRef, MesRef, Piso, Teto, UF, FracaoPiso);
    TRegINSS r;
    double base;
    QList<TFaixaINSS> faixas;
    if (!BaseEFaixas(dm, VlrBase, AnoRef, MesRef, Piso, UF, FracaoPiso, base, faixas))
        return r;
    r.Base = base;
    for (const TFaixaINSS &f : faixas) {
        if (base >= f.VrInicial) {
            r.Aliquota = f.Aliquota;
            r.Valor = Trunca(r.Aliquota / 100 * base, 2);
        }
    }
    const TFaixaINSS &ultima = faixas.last();
    if (base > ultima.VrFinal && Teto) {
        r.Aliquota = ultima.Aliquota;
        r.Valor = Trunca(r.Aliquota / 100 * ultima.VrFinal, 2);
    }
    return r;
}

TRegINSS CalculaContribuicaoINSSEmpregadoNovaFormula(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                                     const QString &MesRef, bool Piso, bool /*Teto*/,
                                                     const QString &UF, double FracaoPiso)
{
    TRegINSS r;
    double base;
    QList<TFaixaINSS> faixas;
    if (!BaseEFaixas(dm, VlrBase, AnoRef, MesRef, Piso, UF, FracaoPiso, base, faixas))
        return r;
    r.Base = base;
    // A base above the table pays every full bracket, with or without Teto.
    if (base > faixas.last().VrFinal)
        base = faixas.last().VrFinal;
    double anterior = 0;
    for (int i = 0; i < faixas.size(); ++i) {
        const TFaixaINSS &f = faixas[i];
        double parte;
        if (base <= f.VrFinal) {
            parte = i == 0 ? Trunca(f.Aliquota / 100 * base, 2) : Trunca(f.Aliquota / 100 * (base - anterior), 2);
            r.Aliquota = f.Aliquota;
            r.Valor += parte;
            break;
        }
        parte = i == 0 ? Trunca(f.VrFinal * f.Aliquota / 100, 2) : Trunca((f.VrFinal - anterior) * f.Aliquota / 100, 2);
        r.Aliquota = f.Aliquota;
        r.Valor += parte;
        anterior = f.VrFinal;
    }
    return r;
}

TRegINSS CalculaContribuicaoINSSEmpregador(TfdmKelvaran &dm, double VlrBase, const QString &AnoRef,
                                           const QString &MesRef, bool Piso, bool Teto, const QString &UF,
                                           double FracaoPiso)
{
    TRegINSS r;
    double base;
    QList<TFaixaINSS> faixas;
    if (!BaseEFaixas(dm, VlrBase, AnoRef, MesRef, Piso, UF, FracaoPiso, base, faixas))
        return r;
    r.Base = base;
    for (const TFaixaINSS &f : faixas) {
        if (base >= f.VrInicial) {
            r.Aliquota = f.AliqPatronal;
            r.Valor = Arredonda(base * r.Aliquota / 100, 2);
        }
    }
    const TFaixaINSS &ultima = faixas.last();
    if (base > ultima.VrFinal && Teto) {
        r.Aliquota = ultima.AliqPatronal;
        r.Valor = Arredonda(r.Aliquota / 100 * ultima.VrFinal, 2);
    }
    return r;
}

double BaseContribuicaoINSS(TfdmKelvaran &dm, double Remuneracao, const QString &AnoRef, const QString &MesRef,
                            bool Piso, const QString &UF, double FracaoPiso)
{
    double base = Remuneracao;
    if (!PreparaBase(dm, base, AnoRef, MesRef, Piso, UF, FracaoPiso))
        return 0;
    const double teto = RecuperaValorMaximoINSS(dm, AnoRef, MesRef);
    return teto > 0 ? std::min(base, teto) : base;
}

double ContribuicaoSAT(double base)
{
    return Arredonda(base * 0.008, 2);
}

double FracaoPisoINSS(double CargaHorariaSemanal, double Trabalhado, double Periodo)
{
    double horas = 1;
    if (CargaHorariaSemanal > 0 && CargaHorariaSemanal < JORNADA_SEMANAL_INTEGRAL)
        horas = CargaHorariaSemanal / JORNADA_SEMANAL_INTEGRAL;
    double tempo = 1;
    if (Periodo > 0 && Trabalhado < Periodo)
        tempo = Trabalhado > 0 ? Trabalhado / Periodo : 0;
    return horas * tempo;
}

double PisoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef, const QString &UF,
                double FracaoPiso)
{
    const double minimo = RecuperaSalarioMinimo(dm, AnoRef, MesRef, NormalizaUF(UF)).Valor;
    if (!(FracaoPiso < 1))
        return minimo;
    return FracaoPiso > 0 ? Arredonda(minimo * FracaoPiso, 2) : 0.0;
}

TRegINSS RecuperaSalarioMinimo(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef, const QString &UF)
{
    TRegINSS r;
    const QString uf = UF.toUpper();
    const QDate primeiroDia = PrimeiroDiaRef(AnoRef, MesRef);
    const QList<QVariantList> faixas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data,         Faixa,         Aliq_Patronal,         Salario_Minimo "
                       "   from INSS_Faixas   where Data <= ?  order by Data desc, Faixa asc "),
        {primeiroDia});
    double nacional = 0;
    if (!faixas.isEmpty()) {
        r.Aliquota = NumeroDeValor(faixas.first()[2]);
        nacional = NumeroDeValor(faixas.last()[3]);
    }
    double regional = 0;
    if (uf != QLatin1String("BR")) {
        const QList<QVariantList> linhas = LinhasTabelaVigente(
            dm,
            QStringLiteral(" select Data,         Valor    from Sal_Reg   where UF    = ? "
                           "    and Data <= ?  order by Data desc "),
            {uf, primeiroDia});
        if (!linhas.isEmpty())
            regional = NumeroDeValor(linhas.last()[1]);
    }
    r.Valor = nacional;
    if (nacional != 0 && regional != 0)
        r.Valor = std::max(nacional, regional);
    return r;
}

TRegINSS RecuperaSalarioMinimoNacional(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef)
{
    TRegINSS r;
    const QDate primeiroDia = PrimeiroDiaRef(AnoRef, MesRef);
    const QList<QVariantList> faixas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data,         Faixa,         Aliq_Patronal,         Salario_Minimo "
                       "   from INSS_Faixas   where Data <= ?  order by Data desc, Faixa asc "),
        {primeiroDia});
    if (!faixas.isEmpty())
        r.Aliquota = NumeroDeValor(faixas.first()[2]);
    const QList<QVariantList> linhas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data,         Valor    from Sal_Reg   where UF    = 'BR' "
                       "    and Data <= ?  order by Data desc "),
        {primeiroDia});
    if (!linhas.isEmpty())
        r.Valor = NumeroDeValor(linhas.last()[1]);
    return r;
}

double RecuperaContribuicaoMaximaINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &MesRef,
                                      const QString &pOrigem)
{
    const QDate primeiroDia = PrimeiroDiaRef(AnoRef, MesRef);
    const QList<QVariantList> linhas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data, Faixa, Vr_Final, Aliquota, Aliq_Patronal "
                       "   from INSS_Faixas   where Data <= ?  order by Data desc, Faixa desc "),
        {primeiroDia});
    double vrFinal = 0, aliquota = 0, patronal = 0;
    if (!linhas.isEmpty()) {
        vrFinal = NumeroDeValor(linhas.first()[2]);
        aliquota = NumeroDeValor(linhas.first()[3]);
        patronal = NumeroDeValor(linhas.first()[4]);
    }
    const QString origem = pOrigem.toUpper();
    if (origem == QLatin1String("EMPREGADO")) {
        // Under the progressive brackets nobody owes more than the sum of the
        // full brackets, each part cut as the contribution cuts it.
        if (FormulaProgressiva(AnoRef, MesRef))
            return Arredonda(CalculaContribuicaoINSSEmpregadoNovaFormula(dm, vrFinal, AnoRef, MesRef, false, true,
                                                                         QStringLiteral("BR"))
                                 .Valor,
                             2);
        return Arredonda(vrFinal * aliquota / 100, 2);
    }
    if (origem == QLatin1String("EMPREGADOR"))
        return Arredonda(vrFinal * patronal / 100, 2);
    return 0;
}

double RecuperaValorMaximoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &AMesRef)
{
    double maximo = 0;
    const QList<TFaixaINSS> faixas = FaixasVigentes(dm, PrimeiroDiaRef(AnoRef, AMesRef));
    for (int i = 0; i < faixas.size(); ++i)
        if (i == 0 || faixas[i].VrFinal > maximo)
            maximo = faixas[i].VrFinal;
    return maximo;
}

double RecuperaValorMinimoINSS(TfdmKelvaran &dm, const QString &AnoRef, const QString &AMesRef)
{
    const QList<QVariantList> linhas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select Data, Faixa, Vr_Final from INSS_Faixas   where Data <= ? "
                       "  order by Data desc, Faixa asc "),
        {PrimeiroDiaRef(AnoRef, AMesRef)});
    for (const QVariantList &l : linhas)
        if (NumeroDeValor(l[1]) == 1)
            return NumeroDeValor(l[2]);
    return 0;
}

// ---- vacation lying in a month ----------------------------------------------

namespace {

// The vacation rows registered for the month (`condicaoMes` added to the
// registered-month select) or, without any, those ending in the month. The
// select lists its amounts first, then Dt_Ini_Ferias, Dt_Fim_Ferias and
// Qt_Dias_Ferias as its last three columns. `soma` gets each row with its
// days inside the month (and the row's dates).
void PercorreFeriasMes(TfdmKelvaran &dm, const QString &select, const QString &condicaoMes,
                       const QString &matricula, const QString &ano, const QString &mes,
                       const std::function<void(const QVariantList &, double qtDias, int dias, const QDate &ini,
                                                const QDate &fim)> &soma)
{
    const QDate inicioMes = PrimeiroDiaRef(ano, mes);
    const QDate fimMes = UltimoDiaMes(inicioMes);
    const int m = InteiroRef(matricula);
    auto le = [](QSqlQuery &q) {
        QList<QVariantList> linhas;
        while (q.next()) {
            QVariantList l;
            for (int i = 0; i < q.record().count(); ++i)
                l << q.value(i);
            linhas << l;
        }
        return linhas;
    };
    QSqlQuery q = dm.Executa(select + QStringLiteral(" = ?    and Ano = ?    and Mes = ? ") + condicaoMes,
                             {m, inicioMes.year(), inicioMes.month()});
    QList<QVariantList> linhas = le(q);
    if (linhas.isEmpty()) {
        QSqlQuery q2 = dm.Executa(select + QStringLiteral(" = ?    and Dt_Fim_Ferias >= ?    and Dt_Fim_Ferias <= ? "),
                                  {m, inicioMes, fimMes});
        linhas = le(q2);
    }
    for (const QVariantList &l : linhas) {
        const int n = l.size();
        const QDate ini = DataDeValor(l[n - 3]);
        const QDate fim = DataDeValor(l[n - 2]);
        const double qtDias = NumeroDeValor(l[n - 1]);
        const QDate inicio = ini > inicioMes ? ini : inicioMes;
        const QDate termino = fim < fimMes ? fim : fimMes;
        const int dias = int(inicio.daysTo(termino)) + 1;
        if (qtDias != 0)
            soma(l, qtDias, dias, ini, fim);
    }
}

} // namespace

double ParteINSSFeriasMes(double Valor, const QDate &Inicio, const QDate &Fim, double QtDias, const QDate &DiaMes)
{
    if (!Inicio.isValid() || !Fim.isValid() || !DiaMes.isValid() || QtDias <= 0)
        return 0;
    // the share of the days from the start up to `ate`
    const auto ate = [&](const QDate &dia) {
        if (dia < Inicio)
            return 0.0;
        if (dia >= Fim)
            return Valor;
        const double dias = std::min(double(Inicio.daysTo(dia) + 1), QtDias);
        return Arredonda(Valor / QtDias * dias, 2);
    };
    const QDate primeiro(DiaMes.year(), DiaMes.month(), 1);
    return Arredonda(ate(UltimoDiaMes(primeiro)) - ate(primeiro.addDays(-1)), 2);
}

QString DescricaoINSSFerias(const QString &Descricao, double Valor, const QDate &Inicio, const QDate &Fim)
{
    if (!Inicio.isValid() || !Fim.isValid() || Fim < Inicio ||
        (Inicio.year() == Fim.year() && Inicio.month() == Fim.month()))
        return Descricao;
    const double dias = double(Inicio.daysTo(Fim) + 1);
    QStringList partes;
    for (QDate mes(Inicio.year(), Inicio.month(), 1); mes <= Fim; mes = mes.addMonths(1))
        partes << mes.toString(QStringLiteral("MM/yyyy")) + QStringLiteral(": ") +
                      FormataN(ParteINSSFeriasMes(Valor, Inicio, Fim, dias, mes), 0, 2);
    return Descricao + QStringLiteral(" (") + partes.join(QStringLiteral("; ")) + QLatin1Char(')');
}

double RecuperaINSSFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes,
                          const QString &pOrigem)
{
    double empregado = 0, empregador = 0;
    const QDate mes = PrimeiroDiaRef(pAno, pMes);
    PercorreFeriasMes(dm,
                      QStringLiteral(" select Vlr_INSS_Emp, Vlr_INSS_Pat       , Dt_Ini_Ferias       , Dt_Fim_Ferias "
                                     "      , Qt_Concedida - Qt_Convertida as Qt_Dias_Ferias "
                                     "   from Ferias   where Matricula "),
                      QStringLiteral("    and Qt_prevista > 0 "), pMatricula, pAno, pMes,
                      [&](const QVariantList &l, double qtDias, int, const QDate &ini, const QDate &fim) {
                          empregado += ParteINSSFeriasMes(NumeroDeValor(l[0]), ini, fim, qtDias, mes);
                          empregador += ParteINSSFeriasMes(NumeroDeValor(l[1]), ini, fim, qtDias, mes);
                      });
    const QString origem = pOrigem.toUpper();
    if (origem == QLatin1String("EMPREGADO"))
        return Arredonda(empregado, 2);
    if (origem == QLatin1String("EMPREGADOR"))
        return Arredonda(empregador, 2);
    return 0;
}

double RecuperaBaseCalculoFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno,
                                 const QString &pMes)
{
    double soma = 0;
    PercorreFeriasMes(dm,
                      QStringLiteral(" select Salario_Ferias + Adicional + Repouso +         Hora_Extra_Diurna + "
                                     "DSR_Hora_Extra_Diurna +         Hora_Extra_Noturna + DSR_Hora_Extra_Noturna + "
                                     "        Vr_Ad_Noturno + DSR_Ad_Noturno as Base_Calculo_Ferias "
                                     "      , Dt_Ini_Ferias       , Dt_Fim_Ferias "
                                     "      , Qt_Concedida - Qt_Convertida as Qt_Dias_Ferias "
                                     "   from Ferias   where Matricula "),
                      QString(), pMatricula, pAno, pMes,
                      [&](const QVariantList &l, double qtDias, int dias, const QDate &, const QDate &) {
                          soma += NumeroDeValor(l[0]) / qtDias * dias;
                      });
    return Arredonda(soma, 2);
}

double RecuperaBaseSFFeriasMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                               const QString &AMes)
{
    double soma = 0;
    PercorreFeriasMes(dm,
                      QStringLiteral(" select Salario_Ferias +         Repouso +         Abono_Pec +         "
                                     "Hora_Extra_Diurna +         DSR_Hora_Extra_Diurna +         Hora_Extra_Noturna + "
                                     "        DSR_Hora_Extra_Noturna +         Vr_Ad_Noturno +         DSR_Ad_Noturno + "
                                     "        Vr_Dobra_Ferias +         Vr_Terco_Dobra_Ferias as Vr_Base_SF "
                                     "      , Dt_Ini_Ferias       , Dt_Fim_Ferias "
                                     "      , Qt_Concedida - Qt_Convertida as Qt_Dias_Ferias "
                                     "   from Ferias   where Matricula "),
                      QString(), AMatricula, AAno, AMes,
                      [&](const QVariantList &l, double qtDias, int dias, const QDate &, const QDate &) {
                          soma += NumeroDeValor(l[0]) / qtDias * dias;
                      });
    return Arredonda(soma, 2);
}
