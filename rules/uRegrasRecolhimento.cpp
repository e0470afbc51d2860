#include "rules/uRegrasRecolhimento.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasPrazos.h"

#include <QList>
#include <QVariant>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

using namespace kvregras;

namespace {

QString Numero(double valor)
{
    return TextoDeValor(QVariant(valor));
}

// An amount as the collection rows keep it: two decimals.
double Centavos(const QVariant &valor)
{
    return Arredonda(NumeroDeValor(valor), 2);
}

struct TLinhaGPS
{
    int ano, mes, referencia;
    double inssEmp, inssPat;
};

void InsereGPS(TfdmKelvaran &dm, int matricula, const TLinhaGPS &l)
{
    dm.Executa(QStringLiteral("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, "
                              "Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {matricula, l.ano, l.mes, l.referencia, l.ano, l.mes, l.inssPat, l.inssEmp});
}

// Updates the payment row of the guide or inserts it without a payment.
void GravaPagamentoGPS(TfdmKelvaran &dm, int matricula, const TLinhaGPS &l, double deducao)
{
    const QDate vencimento =
        LeData(CalculaDataVencimento(dm, QString::number(l.ano), QString::number(l.mes),
                                     QString::number(l.referencia)));
    const QVariant dtVencimento = vencimento.isValid() ? QVariant(vencimento) : QVariant();
    const QVariantList chave{matricula, l.ano, l.mes, l.referencia};
    const bool existe = !dm.ComandoSelect(QStringLiteral(" select Matricula from Pagm_GPS   where Matricula  = ? "
                                                         "   and Ano_Ref    = ?    and Mes_Ref    = ? "
                                                         "   and Referencia = ? "),
                                          chave)
                             .isEmpty();
    if (existe)
        dm.Executa(QStringLiteral(" update Pagm_GPS set           Vr_INSS_Emp   = ?      , Vr_INSS_Pat   = ? "
                                  "     , Dt_Vencimento = ?      , Vr_Pat_IR     = ? "
                                  " where Matricula     = ?    and Ano_Ref       = ?    and Mes_Ref       = ? "
                                  "   and Referencia    = ? "),
                   QVariantList{l.inssEmp, l.inssPat, dtVencimento, deducao} + chave);
    else
        dm.Executa(QStringLiteral("insert into Pagm_GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, "
                                  "Vr_INSS_Pat, Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR) "
                                  "values (?, ?, ?, ?, ?, ?, ?, null, 0, ?, ?)"),
                   chave + QVariantList{l.inssEmp, l.inssPat, dtVencimento, l.inssEmp + l.inssPat, deducao});
}

// The collection row of each termination of the employee (reference 5, in
// the termination month); a row without a termination date has none.
QList<TLinhaGPS> LinhasRescisao(TfdmKelvaran &dm, int matricula)
{
    QList<TLinhaGPS> linhas;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Rescisao, INSS_Emp_Inden, INSS_Emp_13Sal, INSS_Pat_Inden, "
                                            "INSS_Pat_13Sal from Rescisao   where Matricula = ? "
                                            " order by Matricula "),
                             {matricula});
    while (q.next()) {
        const QDate data = DataDeValor(q.value(0));
        if (!data.isValid())
            continue;
        linhas.append({data.year(), data.month(), 5,
                       Arredonda(NumeroDeValor(q.value(1)) + NumeroDeValor(q.value(2)), 2),
                       Arredonda(NumeroDeValor(q.value(3)) + NumeroDeValor(q.value(4)), 2)});
    }
    return linhas;
}

} // namespace

bool RecuperaValoresHistoricos(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno)
{
    Q_UNUSED(pAno);
    const int matricula = InteiroRef(pMatricula);
    dm.EmTransacao([&] {
        QList<TLinhaGPS> linhas;
        {
            // (with what December withheld of the 13th salary's INSS on its
            // differences, which its guide collects, as the salary run writes it)
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano, Mes, Vlr_INSS_Emp, Vlr_INSS_Pat, "
                                                         "        INSS_Emp_Dif_Decimo, INSS_Pat_Dif_Decimo "
                                                         "   from Pagm_Sal where Matricula = ?  order by Ano, Mes "),
                                          {matricula});
            while (q.next())
                linhas.append({q.value(0).toInt(), q.value(1).toInt(), 4,
                               Arredonda(Centavos(q.value(2)) + Centavos(q.value(4)), 2),
                               Arredonda(Centavos(q.value(3)) + Centavos(q.value(5)), 2)});
        }
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano, Mes_Parcela_2, Vlr_INSS_Emp, Vlr_INSS_Pat"
                                                    "    from Pg_13Sal   where Matricula = ? "
                                                    "   and mes_parcela_2 > 0  order by Ano "),
                                     {matricula});
            while (q.next())
                linhas.append({q.value(0).toInt(), q.value(1).toInt(), 3, Centavos(q.value(2)),
                               Centavos(q.value(3))});
        }
        linhas += LinhasRescisao(dm, matricula);

        dm.Executa(QStringLiteral(" delete from GPS where Matricula = ? "), {matricula});
        for (const TLinhaGPS &l : linhas)
            InsereGPS(dm, matricula, l);
    });
    return true;
}

double RecuperaValoresGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes,
                          const QString &pReferencia, const QString &pEmpPat)
{
    QString empPat = pEmpPat.toUpper();
    if (empPat.isEmpty())
        empPat = QStringLiteral("EMP");
    TConsultaBanco q = dm.Executa(QStringLiteral(" select sum(Vlr_INSS_Emp) as Vlr_INSS_Emp       , sum(Vlr_INSS_Pat)"
                                            " as Vlr_INSS_Pat    from GPS   where Matricula  = ? "
                                            "   and Ano_Rec    = ?    and Mes_Rec    = ? "
                                            "   and Referencia = ?  group by Matricula "),
                             {InteiroRef(pMatricula), InteiroRef(pAno), InteiroRef(pMes), InteiroRef(pReferencia)});
    double soma = 0;
    while (q.next())
        soma += NumeroDeValor(q.value(empPat == QLatin1String("EMP") ? 0 : 1));
    return soma;
}

QString RecuperaDadosGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Vlr_INSS_Emp, Vlr_INSS_Pat    from GPS   where Matricula = ? "
                                            "   and Ano_Rec   = ?    and Mes_Rec   = ?  order by Referencia "),
                             {InteiroRef(pMatricula), InteiroRef(pAno), InteiroRef(pMes)});
    if (!q.next())
        return QString();
    return TextoDeValor(q.value(0)) + QLatin1Char(';') + TextoDeValor(q.value(1));
}

QString RecuperaDadosSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Vlr_INSS_Emp, Vlr_INSS_Pat       , Imposto_Renda"
                                            "    from Pagm_Sal   where Matricula = ?    and Ano = ?    and Mes = ? "),
                             {InteiroRef(pMatricula), InteiroRef(pAno), InteiroRef(pMes)});
    if (!q.next())
        return QString();
    return QStringList{TextoDeValor(q.value(0)), TextoDeValor(q.value(1)), TextoDeValor(q.value(2))}.join(
        QLatin1Char(';'));
}

QString RecuperaDadosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtInicial,
                            const QString &pDtFinal)
{
    // a text that is not a date matches no row
    const QDate ini = LeData(pDtInicial.trimmed()), fim = LeData(pDtFinal.trimmed());
    const int matricula = InteiroRef(pMatricula);
    if (!ini.isValid() || !fim.isValid())
        return QStringLiteral("0;0;0;0;0;0");
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano        , Mes       , Vlr_INSS_Emp       , Vlr_INSS_Pat"
                                            "       , Imposto_Renda       , Vr_Salario_Familia    from Ferias"
                                            "   where Matricula = ?    and Dt_Fim_Ferias >= ? "
                                            "   and Dt_Fim_Ferias <= ?  order by Dt_Fim_Ferias, Ano, Mes "),
                             {matricula, ini, fim});
    QString ano = QStringLiteral("0"), mes = QStringLiteral("0");
    double soma[4] = {0, 0, 0, 0};
    while (q.next()) {
        ano = QString::number(q.value(0).toInt());
        mes = QString::number(q.value(1).toInt());
        for (int i = 0; i < 4; ++i)
            soma[i] += NumeroDeValor(q.value(2 + i));
    }
    return QStringList{ano, mes, Numero(soma[0]), Numero(soma[1]), Numero(soma[2]), Numero(soma[3])}.join(
        QLatin1Char(';'));
}

QString RecuperaParcelasDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes_Parcela_1       , Mes_Parcela_2       , Vlr_Parcela_1"
                                            "       , Vlr_Parcela_2       , Vlr_INSS_Emp        , Vlr_INSS_Pat"
                                            "       , Hora_Extra_Diurna       , DSR_Hora_Extra_Diurna"
                                            "       , Hora_Extra_Noturna       , DSR_Hora_Extra_Noturna"
                                            "       , Vr_Ad_Noturno       , DSR_Ad_Noturno    from Pg_13Sal"
                                            "   where Matricula = ?    and Ano       = ? "),
                             {InteiroRef(AMatricula), InteiroRef(AAno)});
    if (!q.next())
        return QStringLiteral("0;0;0;0;0;0");
    QStringList campos;
    for (int i = 0; i < 12; ++i)
        campos << TextoDeValor(q.value(i));
    return campos.join(QLatin1Char(';'));
}

bool PreparaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, const QString &AnoRef)
{
    const int matricula = InteiroRef(Matricula);
    const int ano = InteiroRef(AnoRef);
    dm.EmTransacao([&] {
        QList<TLinhaGPS> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes_Ref, Referencia, Vlr_INSS_Emp, Vlr_INSS_Pat"
                                                    " from GPS  where Matricula = ? and Ano_Ref = ? "
                                                    " order by Matricula, Ano_Ref, Mes_Ref, Referencia "),
                                     {matricula, ano});
            while (q.next()) {
                int referencia = q.value(1).toInt();
                // salary and vacation of a month are paid in one guide
                if (referencia == 1 || referencia == 2)
                    referencia = 4;
                linhas.append({ano, q.value(0).toInt(), referencia, Centavos(q.value(2)), Centavos(q.value(3))});
            }
        }
        linhas += LinhasRescisao(dm, matricula);
        for (const TLinhaGPS &l : linhas)
            GravaPagamentoGPS(dm, matricula, l,
                              Arredonda(CalculaDeducaoIR(dm, Matricula, l.ano, l.mes, l.referencia, l.inssPat), 2));
    });
    return true;
}

// ---- the month's DAE row ---------------------------------------------------------------------

TDepositoFGTS DepositoFGTS(double base, const QDate &competencia)
{
    TDepositoFGTS d;
    d.FGTS = Arredonda(base * 0.08, 2);
    if (competencia >= QDate(2015, 10, 1))
        d.IcFGTS = Arredonda(base * 0.032, 2);
    return d;
}

double TRecolhimentoMes::BaseFGTS() const
{
    return Arredonda(Salario.BaseFGTS + BaseFGTSDecimo, 2);
}

double TRecolhimentoMes::FGTS() const
{
    return Arredonda(Salario.FGTS + FGTSDecimo, 2);
}

double TRecolhimentoMes::IcFGTS() const
{
    return Arredonda(Salario.IcFGTS + IcFGTSDecimo, 2);
}

double TRecolhimentoMes::BaseIRRF() const
{
    return Arredonda(Salario.BaseIRRF + BaseIRRFFerias, 2);
}

double TRecolhimentoMes::IRRF() const
{
    return Arredonda(Salario.IRRF + IRRFFerias, 2);
}

bool TRecolhimentoMes::ACobrar() const
{
    return Salario.INSSEmpregado > 0 || Salario.INSSEmpregador > 0 || Salario.SAT > 0 || FGTS() > 0 ||
           IcFGTS() > 0 || IRRF() > 0;
}

namespace {

const QString COLUNAS_LINHA_MES = QStringLiteral(
    "Vr_Base_INSS, Vr_Base_SAT, Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, "
    "Vr_FGTS, Vr_Ic_FGTS, Vr_IRRF, Vr_Salario_Familia, Dt_Vencimento_INSS, Dt_Vencimento_SAT, "
    "Dt_Vencimento_FGTS, Dt_Vencimento_IRRF, Ic_Reprocessar");

// The mark as the row keeps it: "S" the salary, "R" the termination.
QString CodigoReprocessar(TReprocessar rotina)
{
    switch (rotina) {
    case TReprocessar::Salario:
        return QStringLiteral("S");
    case TReprocessar::Rescisao:
        return QStringLiteral("R");
    case TReprocessar::Nenhum:
        break;
    }
    return QString();
}

// The salary's FGTS and income tax as its Pagm_Sal row stores them (with
// the income tax December's payslip withholds on the 13th salary's
// differences, which the month's DAE collects); false without the row.
bool SalarioGravado(TfdmKelvaran &dm, int matricula, int ano, int mes, TRecolhimentoSalario &s)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Base_FGTS, Base_IRRF, Imposto_Renda, "
                                                 "        Base_IRRF_Dif_Decimo, IRRF_Dif_Decimo from Pagm_Sal "
                                                 "  where Matricula = ? and Ano = ? and Mes = ? "),
                                  {matricula, ano, mes});
    if (!q.next())
        return false;
    s.BaseFGTS = NumeroDeValor(q.value(0));
    const TDepositoFGTS d = DepositoFGTS(s.BaseFGTS, QDate(ano, mes, 1));
    s.FGTS = d.FGTS;
    s.IcFGTS = d.IcFGTS;
    s.BaseIRRF = Arredonda(NumeroDeValor(q.value(1)) + NumeroDeValor(q.value(3)), 2);
    s.IRRF = Arredonda(NumeroDeValor(q.value(2)) + NumeroDeValor(q.value(4)), 2);
    return true;
}

// Adds the income tax of the vacations paid in the month (withheld when
// paid; a row stored without its payment day, in the month it starts) and
// the FGTS of the 13th salary the month collects.
void OutrasParcelas(TfdmKelvaran &dm, int matricula, int ano, int mes, TRecolhimentoMes &r)
{
    {
        const QDate primeiro(ano, mes, 1);
        TConsultaBanco q = dm.Executa(QStringLiteral(" select coalesce(sum(Imposto_Renda), 0), coalesce(sum(Base_IRRF), 0) "
                                                "   from Ferias where Matricula = ? "
                                                "    and ((Dt_Pagamento >= ? and Dt_Pagamento <= ?) "
                                                "     or (Dt_Pagamento is null and Ano = ? and Mes = ?)) "),
                                 {matricula, primeiro, UltimoDiaMes(primeiro), ano, mes});
        if (q.next()) {
            r.IRRFFerias = Arredonda(NumeroDeValor(q.value(0)), 2);
            r.BaseIRRFFerias = Arredonda(NumeroDeValor(q.value(1)), 2);
        }
    }
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes, Id_Referencia, Vr_Base_FGTS, Vr_FGTS, Vr_Ic_FGTS "
                                            "   from Simples where Matricula = ? and Ano = ? "
                                            "    and Id_Referencia in (21, 22) "),
                             {matricula, ano});
    while (q.next()) {
        const int m = q.value(0).toInt(), referencia = q.value(1).toInt();
        if (!(referencia == 21 ? m == mes : mes == 12))
            continue;
        r.BaseFGTSDecimo = Arredonda(r.BaseFGTSDecimo + NumeroDeValor(q.value(2)), 2);
        r.FGTSDecimo = Arredonda(r.FGTSDecimo + NumeroDeValor(q.value(3)), 2);
        r.IcFGTSDecimo = Arredonda(r.IcFGTSDecimo + NumeroDeValor(q.value(4)), 2);
    }
}

bool Igual(double a, double b)
{
    return Arredonda(a, 2) == Arredonda(b, 2);
}

} // namespace

std::optional<TLinhaMes> LinhaMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + COLUNAS_LINHA_MES +
                                 QStringLiteral(" from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                                "    and Id_Referencia = 10 "),
                             {matricula, ano, mes});
    if (!q.next())
        return std::nullopt;
    TLinhaMes l;
    double *const v[] = {&l.BaseINSS,       &l.BaseSAT, &l.BaseFGTS, &l.BaseIRRF, &l.INSSEmpregado,
                         &l.INSSEmpregador, &l.SAT,     &l.FGTS,     &l.IcFGTS,   &l.IRRF,
                         &l.SalarioFamilia};
    for (int i = 0; i < 11; ++i)
        *v[i] = NumeroDeValor(q.value(i));
    for (int i = 0; i < 4; ++i)
        l.Vencimento[i] = DataDeValor(q.value(11 + i));
    l.Reprocessar = ReprocessarDoCodigo(TextoDeValor(q.value(15)));
    return l;
}

namespace {

// ComposicaoRecolhimentoMes, the month's row read by `linha` (only when the
// salary is stored).
TRecolhimentoMes composicao(TfdmKelvaran &dm, int matricula, int ano, int mes,
                            const std::function<std::optional<TLinhaMes>()> &linha)
{
    TRecolhimentoMes r;
    r.ComSalario = SalarioGravado(dm, matricula, ano, mes, r.Salario);
    if (r.ComSalario) {
        if (const std::optional<TLinhaMes> l = linha()) {
            r.Salario.BaseINSS = l->BaseINSS;
            r.Salario.BaseSAT = l->BaseSAT;
            r.Salario.INSSEmpregado = l->INSSEmpregado;
            r.Salario.INSSEmpregador = l->INSSEmpregador;
            r.Salario.SAT = l->SAT;
            r.Salario.SalarioFamilia = l->SalarioFamilia;
            r.Salario.Vencimento = l->Vencimento[0];
        }
    }
    OutrasParcelas(dm, matricula, ano, mes, r);
    return r;
}

} // namespace

TRecolhimentoMes ComposicaoRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    return composicao(dm, matricula, ano, mes, [&] { return LinhaMes(dm, matricula, ano, mes); });
}

TRecolhimentoMes ComposicaoRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes,
                                           const std::optional<TLinhaMes> &linha)
{
    return composicao(dm, matricula, ano, mes, [&] { return linha; });
}

namespace {

// RecompoeRecolhimentoMes, and `marca` the run the row waits for from now
// (Nenhum: the one it waited for, unless ended).
void Recompoe(TfdmKelvaran &dm, int matricula, int ano, int mes, const TRecolhimentoSalario *salario,
              TReprocessar encerra, TReprocessar marca)
{
    TRecolhimentoMes r;
    const std::optional<TLinhaMes> anterior = LinhaMes(dm, matricula, ano, mes);
    if (salario) {
        r.ComSalario = true;
        r.Salario = *salario;
        OutrasParcelas(dm, matricula, ano, mes, r);
    } else {
        r = ComposicaoRecolhimentoMes(dm, matricula, ano, mes);
    }
    TReprocessar aguarda = anterior ? anterior->Reprocessar : TReprocessar::Nenhum;
    if ((salario && aguarda == TReprocessar::Salario) || aguarda == encerra)
        aguarda = TReprocessar::Nenhum;
    if (marca != TReprocessar::Nenhum)
        aguarda = marca;
    try {
        dm.ComandoExec(QStringLiteral(" delete from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                      "    and Id_Referencia = 10 "),
                       {matricula, ano, mes});
    } catch (const EKelvaran &) {
        RelancaComo(QStringLiteral("Erro ao eliminar SIMPLES!"));
    }
    if (!r.ACobrar() && aguarda == TReprocessar::Nenhum)
        return;

    // one DAE, one due date: the salary's, the row's, or the month's own (a
    // row that only waits for its run has none of its own to collect)
    QDate vencimento = r.ComSalario ? r.Salario.Vencimento : QDate();
    if (!vencimento.isValid() && anterior)
        vencimento = anterior->Vencimento[0];
    if (!vencimento.isValid() && r.ACobrar()) {
        // an employer without a municipality is told (MunicipioEmpregador
        // raises); an employee without a registered employer has the
        // national holidays alone
        const QString municipio = MunicipioEmpregador(dm, matricula);
        vencimento = LeData(CalculaPrazos(dm, municipio, QDate(ano, mes, 7).addMonths(1), QStringLiteral("-"), true));
    }
    const TRecolhimentoSalario &s = r.Salario;
    const QVariant data = vencimento.isValid() ? QVariant(vencimento) : QVariant();
    const QString codigo = CodigoReprocessar(aguarda);
    const QVariantList valores = {matricula, ano, mes, 10, s.BaseINSS, s.BaseSAT, r.BaseFGTS(), r.BaseIRRF(),
                                  s.INSSEmpregado, s.INSSEmpregador, s.SAT, r.FGTS(), r.IcFGTS(), r.IRRF(),
                                  data, data, data, data, s.SalarioFamilia,
                                  codigo.isEmpty() ? QVariant() : QVariant(codigo)};
    for (const QVariant &v : valores)
        if (v.typeId() == QMetaType::Double)
            ExigeFinito(v.toDouble(), QStringLiteral("recolhimento do mês"));
    try {
        dm.ComandoExec(QStringLiteral(" insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, "
                                      " Vr_Base_SAT, Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, "
                                      " Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, Vr_Ic_FGTS, Vr_IRRF, "
                                      " Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                                      " Dt_Vencimento_IRRF, Vr_Salario_Familia, Ic_Reprocessar) "
                                      " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "),
                       valores);
    } catch (const EKelvaran &) {
        RelancaComo(QStringLiteral("Erro ao atualizar SIMPLES!"));
    }
}

} // namespace

void RecompoeRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes, const TRecolhimentoSalario *salario,
                             TReprocessar encerra)
{
    Recompoe(dm, matricula, ano, mes, salario, encerra, TReprocessar::Nenhum);
}

TReprocessar ReprocessarDoCodigo(const QString &codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c == QLatin1String("S"))
        return TReprocessar::Salario;
    if (c == QLatin1String("R"))
        return TReprocessar::Rescisao;
    return TReprocessar::Nenhum;
}

TReprocessar ReprocessarMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const std::optional<TLinhaMes> l = LinhaMes(dm, matricula, ano, mes);
    return l ? l->Reprocessar : TReprocessar::Nenhum;
}

QString TextoReprocessar(TReprocessar rotina, int ano, int mes)
{
    const QString competencia = NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano);
    switch (rotina) {
    case TReprocessar::Salario:
        return QStringLiteral("o salário de ") + competencia;
    case TReprocessar::Rescisao:
        return QStringLiteral("a rescisão de ") + competencia;
    case TReprocessar::Nenhum:
        break;
    }
    return QString();
}

QList<TMesReprocessar> MarcaReprocessamento(TfdmKelvaran &dm, int matricula, const TUsoRegistro &uso)
{
    QList<TMesReprocessar> meses;
    if (uso.SalariosDe.isValid() && uso.SalariosAte.isValid()) {
        const int de = uso.SalariosDe.year() * 100 + uso.SalariosDe.month();
        const int ate = uso.SalariosAte.year() * 100 + uso.SalariosAte.month();
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano, Mes from Pagm_Sal where Matricula = ? "
                                                "    and Ano * 100 + Mes >= ? and Ano * 100 + Mes <= ? "
                                                "  order by Ano, Mes "),
                                 {matricula, de, ate});
        while (q.next())
            meses.append({TReprocessar::Salario, q.value(0).toInt(), q.value(1).toInt()});
    }
    if (uso.RescisaoDe.isValid()) {
        QString sql = QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ? and Dt_Rescisao >= ? ");
        QVariantList parametros{matricula, uso.RescisaoDe};
        if (uso.RescisaoAte.isValid()) {
            sql += QStringLiteral(" and Dt_Rescisao <= ? ");
            parametros << uso.RescisaoAte;
        }
        TConsultaBanco q = dm.Executa(sql, parametros);
        while (q.next()) {
            const QDate data = DataDeValor(q.value(0));
            if (data.isValid())
                meses.append({TReprocessar::Rescisao, data.year(), data.month()});
        }
    }
    // a month already waiting for that run is left as it stands: a save
    // typed again and again into it rewrites no row a run may be writing
    for (const TMesReprocessar &m : meses)
        if (ReprocessarMes(dm, matricula, m.Ano, m.Mes) != m.Rotina)
            Recompoe(dm, matricula, m.Ano, m.Mes, nullptr, TReprocessar::Nenhum, m.Rotina);
    return meses;
}

QString TextoMesDesatualizado(int ano, int mes)
{
    return QStringLiteral(
               " Até lá, o espelho do DAE e o Resumo da Folha de %1 dizem que o mês está desatualizado, "
               "sem total.")
        .arg(NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano));
}

QStringList AvisosReprocessamento(const QList<TMesReprocessar> &meses, const QString &causa)
{
    QStringList avisos;
    for (const TMesReprocessar &m : meses) {
        const QString competencia = NomeMes(m.Mes).toLower() + QLatin1Char('/') + QString::number(m.Ano);
        if (m.Rotina == TReprocessar::Salario)
            avisos << QStringLiteral(
                          "O salário de %1 foi processado %2: processe-o novamente em Pagamento de "
                          "Salários.")
                              .arg(competencia, causa) +
                          TextoMesDesatualizado(m.Ano, m.Mes);
        else if (m.Rotina == TReprocessar::Rescisao)
            avisos << QStringLiteral(
                          "A rescisão de %1 foi processada %2: processe-a novamente em Rescisão de "
                          "Contrato.")
                              .arg(competencia, causa) +
                          TextoMesDesatualizado(m.Ano, m.Mes);
    }
    return avisos;
}

void MarcaSalarioMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    Recompoe(dm, matricula, ano, mes, nullptr, TReprocessar::Nenhum, TReprocessar::Salario);
}

QString AvisoEspelhoDAE(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    if (ReprocessarMes(dm, matricula, ano, mes) != TReprocessar::Nenhum ||
        ChecaPagamentoSalario(dm, QString::number(matricula), QString::number(ano), QString::number(mes)) ==
            SEM_PAGAMENTO_SALARIO)
        return QString();
    return QStringLiteral("Emita de novo o espelho do DAE de %1.")
        .arg(NomeMes(mes).toLower() + QLatin1Char('/') + QString::number(ano));
}

bool RecolhimentoMesAtualizado(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const std::optional<TLinhaMes> l = LinhaMes(dm, matricula, ano, mes);
    return RecolhimentoMesAtualizado(ComposicaoRecolhimentoMes(dm, matricula, ano, mes, l), l);
}

bool RecolhimentoMesAtualizado(const TRecolhimentoMes &r, const std::optional<TLinhaMes> &l)
{
    if (!l)
        return !r.ACobrar();
    return Igual(l->FGTS, r.FGTS()) && Igual(l->IcFGTS, r.IcFGTS()) && Igual(l->IRRF, r.IRRF()) &&
           Igual(l->BaseFGTS, r.BaseFGTS());
}

TFGTSRescisao FGTSRescisaoMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    TFGTSRescisao r;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Id_Referencia, Vr_Base_FGTS, Vr_FGTS from Simples "
                                                 "  where Matricula = ? and Ano = ? and Mes = ? "
                                                 "    and Id_Referencia in (31, 32, 33, 34) "),
                                  {matricula, ano, mes});
    while (q.next()) {
        double *base = nullptr, *fgts = nullptr;
        switch (q.value(0).toInt()) {
        case 31:
            base = &r.BaseMesAnterior;
            fgts = &r.FGTSMesAnterior;
            break;
        case 32:
            base = &r.BaseMes;
            fgts = &r.FGTSMes;
            break;
        case 33:
            base = &r.BaseAviso;
            fgts = &r.FGTSAviso;
            break;
        default:
            base = &r.BaseDecimo;
            fgts = &r.FGTSDecimo;
            break;
        }
        *base = Arredonda(*base + Centavos(q.value(1)), 2);
        *fgts = Arredonda(*fgts + Centavos(q.value(2)), 2);
        r.Gravada = true;
    }
    return r;
}

TDeclaracaoRescisao DeclaracaoRescisao(const TFGTSRescisao &f, double decimoAviso)
{
    const double decimoNoAviso = std::clamp(decimoAviso, 0.0, std::max(0.0, f.BaseDecimo));
    TDeclaracaoRescisao d;
    d.MesAnterior = f.BaseMesAnterior;
    d.MesRescisao = Arredonda(f.BaseMes + f.BaseDecimo - decimoNoAviso, 2);
    d.AvisoIndenizado = Arredonda(f.BaseAviso + decimoNoAviso, 2);
    d.FGTSMesAnterior = f.FGTSMesAnterior;
    d.FGTSMesRescisao = Arredonda(f.FGTSMes + f.FGTSDecimo, 2);
    d.FGTSAviso = f.FGTSAviso;
    return d;
}

TFGTSMes FGTSDoMes(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const TRecolhimentoMes m = ComposicaoRecolhimentoMes(dm, matricula, ano, mes);
    const TFGTSRescisao r = FGTSRescisaoMes(dm, matricula, ano, mes);
    TFGTSMes f;
    f.Remuneracao = Arredonda(m.Salario.BaseFGTS + r.BaseMesAnterior + r.BaseMes, 2);
    f.Decimo = Arredonda(m.BaseFGTSDecimo + r.BaseDecimo, 2);
    f.Deposito = Arredonda(m.FGTS() + r.FGTSMesAnterior + r.FGTSMes + r.FGTSDecimo, 2);
    return f;
}

QString AvisoMesDesatualizado(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    const TReprocessar r = ReprocessarMes(dm, matricula, ano, mes);
    if (r == TReprocessar::Nenhum)
        return QString();
    return QStringLiteral("Mês desatualizado: um registro usado no processamento deste mês foi incluído, alterado "
                          "ou excluído depois dele. Aqui está o pagamento gravado; processe novamente %1.")
        .arg(TextoReprocessar(r, ano, mes));
}
