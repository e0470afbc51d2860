#include "taxes/uCalculoGPS.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGPS.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasRecolhimento.h"

#include <QStringList>

namespace {

// The employee's and the employer's contributions of one kind collected in the month.
void SomaReferencia(TfdmKelvaran &dm, int matricula, int ano, int mes, int referencia, double &emp, double &pat)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select sum(Vlr_INSS_Emp) as INSS_Emp, sum(Vlr_INSS_Pat) as INSS_Pat "
                                            "from GPS where Matricula = ? and Ano_Rec = ? and Mes_Rec = ? "
                                            "and Referencia = ? group by Matricula"),
                             {matricula, ano, mes, referencia});
    while (q.next()) {
        emp += NumeroDeValor(q.value(0));
        pat += NumeroDeValor(q.value(1));
    }
}

TLinhaGPS LinhaDe(const TConsultaBanco &q, bool comNome)
{
    TLinhaGPS l;
    l.Matricula = q.value(0).toInt();
    l.AnoRef = q.value(1).toInt();
    l.MesRef = q.value(2).toInt();
    l.Referencia = q.value(3).toInt();
    l.AnoRec = q.value(4).toInt();
    l.MesRec = q.value(5).toInt();
    l.INSSPat = NumeroDeValor(q.value(6));
    l.INSSEmp = NumeroDeValor(q.value(7));
    if (comNome)
        l.Nome = q.value(8).toString();
    return l;
}

const QString colunasGPS = QStringLiteral("g.Matricula, g.Ano_Ref, g.Mes_Ref, g.Referencia, g.Ano_Rec, g.Mes_Rec, "
                                          "g.Vlr_INSS_Pat, g.Vlr_INSS_Emp");

} // namespace

QString TextoReferenciaGPS(int referencia)
{
    switch (referencia) {
    case refSalarios:
        return QStringLiteral("Salários");
    case refFerias:
        return QStringLiteral("Férias");
    case refDecimo:
        return QStringLiteral("13. Salário");
    case refSalariosFerias:
        return QStringLiteral("Salários e Férias");
    default:
        return QString();
    }
}

QString RotuloVencimentoGPS(const QString &vencimento)
{
    const QDate data = LeData(vencimento);
    if (!data.isValid())
        return QStringLiteral("Recolher até");
    return kvregras::TextoPrazo(data, false);
}

QString VencimentoSalariosGPS(TfdmKelvaran &dm, int ano, int mes)
{
    const QDate dia7 = QDate(ano, mes, 7).addMonths(1);
    return CalculaPrazos(dm, dia7, QStringLiteral("-"), true);
}

QString VencimentoDecimoGPS(TfdmKelvaran &dm, int ano)
{
    return CalculaPrazos(dm, QDate(ano, 12, 20), QStringLiteral("-"), true);
}

QString CodigoPagamentoGPS(bool decimo, int diasLicencaMaternidade, double inssEmpregado)
{
    if (!decimo && diasLicencaMaternidade != 0 && inssEmpregado == 0)
        return QStringLiteral("1619");
    return QStringLiteral("1600");
}

double SalarioFamiliaGPS(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Vr_Salario_Familia from Pagm_Sal where Matricula = ? "
                                            "and Ano = ? and Mes = ?"),
                             {matricula, ano, mes});
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

TValoresGPS CalculaValoresGPS(TfdmKelvaran &dm, int matricula, int ano, int mes, bool lei11324)
{
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12)
        throw EKelvaran(QStringLiteral("Mês/ano de referência inválido!"));
    TValoresGPS v;
    try {
        SomaReferencia(dm, matricula, ano, mes, refSalariosFerias, v.SalINSSEmp, v.SalINSSPat);
        if (v.SalINSSEmp + v.SalINSSPat == 0) {
            SomaReferencia(dm, matricula, ano, mes, refSalarios, v.SalINSSEmp, v.SalINSSPat);
            SomaReferencia(dm, matricula, ano, mes, refFerias, v.SalINSSEmp, v.SalINSSPat);
        }
        v.SalINSSTot = v.SalINSSEmp + v.SalINSSPat;
        if (v.SalINSSTot != 0)
            v.SalRecolherAte = VencimentoSalariosGPS(dm, ano, mes);

        SomaReferencia(dm, matricula, ano, mes, refDecimo, v.DecINSSEmp, v.DecINSSPat);
        v.DecINSSTot = v.DecINSSEmp + v.DecINSSPat;
        if (v.DecINSSTot != 0)
            v.DecRecolherAte = VencimentoDecimoGPS(dm, ano);

        // November's salary and vacation collected with the 13th salary
        if (lei11324 && mes == 12) {
            SomaReferencia(dm, matricula, ano, 11, refSalarios, v.DecINSSEmp, v.DecINSSPat);
            SomaReferencia(dm, matricula, ano, 11, refFerias, v.DecINSSEmp, v.DecINSSPat);
            v.DecINSSTot = v.DecINSSEmp + v.DecINSSPat;
            // a 13th guide made only of November's amounts falls due as the 13th salary does
            if (v.DecINSSTot != 0 && v.DecRecolherAte.isEmpty())
                v.DecRecolherAte = VencimentoDecimoGPS(dm, ano);
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar valores!"));
    }
    v.SalarioFamilia = SalarioFamiliaGPS(dm, matricula, ano, mes);
    return v;
}

void AplicaMultaGPS(TValoresGPS &v, double multa, bool salarios, bool decimo)
{
    v.SalINSSMulta = 0;
    v.DecINSSMulta = 0;
    v.SalINSSTot2 = 0;
    v.DecINSSTot2 = 0;
    if (!(multa > 0))
        return;
    if (salarios && v.SalINSSTot != 0) {
        v.SalINSSMulta = multa;
        v.SalINSSTot2 = v.SalINSSTot + multa;
    }
    if (decimo && v.DecINSSTot != 0) {
        v.DecINSSMulta = multa;
        v.DecINSSTot2 = v.DecINSSTot + multa;
    }
}

QList<TLinhaGPS> ComposicaoGPS(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    QList<TLinhaGPS> linhas;
    for (const char *colunas : {"Ano_Rec", "Ano_Ref"}) {
        const QString ano_ = QString::fromLatin1(colunas);
        const QString mes_ = QString(ano_).replace(QStringLiteral("Ano_"), QStringLiteral("Mes_"));
        TConsultaBanco q = dm.Executa(QStringLiteral("select %1 from GPS g where g.Matricula = ? and g.%2 = ? "
                                                "and g.%3 = ? and (g.Referencia = 4) "
                                                "order by g.Ano_Ref, g.Mes_Ref")
                                     .arg(colunasGPS, ano_, mes_),
                                 {matricula, ano, mes});
        while (q.next())
            linhas.append(LinhaDe(q, false));
        if (!linhas.isEmpty())
            break;
    }
    return linhas;
}

QList<TGuiaColetivaGPS> GuiasColetivasGPS(TfdmKelvaran &dm, int ano, int mes, bool decimo)
{
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12)
        throw EKelvaran(QStringLiteral("Mês/ano de referência inválido!"));
    const QDate primeiro(ano, mes, 1);
    const QDate ultimo = UltimoDiaMes(primeiro);
    const QString vencimento = decimo ? VencimentoDecimoGPS(dm, ano) : VencimentoSalariosGPS(dm, ano, mes);
    QList<TGuiaColetivaGPS> guias;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula, sum(Vlr_INSS_Emp + Vlr_INSS_Pat) as Vlr_Recolhimento, "
                                                "sum(Vlr_INSS_Emp) as Vlr_INSS_Emp from GPS where Ano_Rec = ? "
                                                "and Mes_Rec = ? and (Referencia = ?) "
                                                "group by Matricula, Ano_Rec, Mes_Rec order by Matricula"),
                                 {ano, mes, decimo ? int(refDecimo) : int(refSalariosFerias)});
        while (q.next()) {
            TGuiaColetivaGPS g;
            g.Matricula = q.value(0).toInt();
            g.Valor = NumeroDeValor(q.value(1));
            g.INSSEmpregado = NumeroDeValor(q.value(2));
            g.Vencimento = vencimento;
            g.Mes = decimo ? QStringLiteral("13") : QString::number(mes);
            guias.append(g);
        }
    }
    for (TGuiaColetivaGPS &g : guias) {
        const QString mat = QString::number(g.Matricula);
        const int dias = decimo ? 0
                                : VerificaLicencaMaternidade(dm, mat, primeiro, ultimo, QStringLiteral("N"));
        g.Codigo = CodigoPagamentoGPS(decimo, dias, g.INSSEmpregado);
        g.SalarioFamilia = decimo ? 0.0 : SalarioFamiliaGPS(dm, g.Matricula, ano, mes);
    }
    return guias;
}

QList<TLinhaGPS> ListaGPS(TfdmKelvaran &dm, const TFiltroGPS &filtro)
{
    QString sql = QStringLiteral("select %1, e.Nome from GPS g, Empregad e where g.Matricula = e.Matricula")
                      .arg(colunasGPS);
    QVariantList parametros;
    if (filtro.Matricula) {
        sql += QStringLiteral(" and g.Matricula = ?");
        parametros << *filtro.Matricula;
    }
    if (filtro.AnoRef) {
        sql += QStringLiteral(" and g.Ano_Ref = ?");
        parametros << *filtro.AnoRef;
    }
    if (filtro.MesRef) {
        sql += QStringLiteral(" and g.Mes_Ref = ?");
        parametros << *filtro.MesRef;
    }
    if (filtro.SoSemRecolhimento)
        sql += QStringLiteral(" and g.Ano_Rec = 0 and g.Mes_Rec = 0");
    sql += QStringLiteral(" order by g.Matricula, g.Ano_Ref, g.Mes_Ref, g.Referencia");
    QList<TLinhaGPS> linhas;
    TConsultaBanco q = dm.Executa(sql, parametros);
    while (q.next())
        linhas.append(LinhaDe(q, true));
    return linhas;
}

QString TextoReferenciaAdministracao(TfdmKelvaran &dm, const TLinhaGPS &linha)
{
    if (linha.Referencia == refRescisao)
        return QStringLiteral("Rescisão");
    if (linha.Referencia != refSalariosFerias)
        return TextoReferenciaGPS(linha.Referencia);
    const QDate primeiro(linha.AnoRef, linha.MesRef, 1);
    if (!primeiro.isValid())
        return TextoReferenciaGPS(linha.Referencia);
    const QString ferias =
        VerificaFerias(dm, QString::number(linha.Matricula), primeiro, UltimoDiaMes(primeiro));
    return PegaCampo(ferias, 2, QLatin1Char(';')).trimmed().toInt() != 0 ? QStringLiteral("Salários e Férias")
                                                                          : QStringLiteral("Salários");
}

double ValorRecolherGPS(TfdmKelvaran &dm, int matricula, int referencia, int anoRec, int mesRec)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select sum(Vlr_INSS_Pat + Vlr_INSS_Emp) as INSS_Total from GPS "
                                            "where Matricula = ? and Referencia = ? and Ano_Rec = ? "
                                            "and Mes_Rec = ? group by Matricula"),
                             {matricula, referencia, anoRec, mesRec});
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

void AjustaRecolhimentoGPS(TfdmKelvaran &dm, const TLinhaGPS &linha, int anoRec, int mesRec)
{
    if (mesRec < 0 || mesRec > 12)
        throw EKelvaran(QStringLiteral("Mês inconsistente!"));
    try {
        dm.EmTransacao([&] {
            dm.Executa(QStringLiteral("update GPS set Ano_Rec = ?, Mes_Rec = ? where Matricula = ? "
                                      "and Ano_Ref = ? and Mes_Ref = ? and Referencia = ?"),
                       {anoRec, mesRec, linha.Matricula, linha.AnoRef, linha.MesRef, linha.Referencia});
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao atualizar GPS!"));
    }
}

namespace {
QList<int> Empregados(TfdmKelvaran &dm, std::optional<int> matricula)
{
    QList<int> lista;
    TConsultaBanco q = matricula ? dm.Executa(QStringLiteral("select Matricula from Empregad where Matricula = ?"),
                                         {*matricula})
                            : dm.Executa(QStringLiteral("select Matricula from Empregad order by Matricula"));
    while (q.next())
        lista.append(q.value(0).toInt());
    return lista;
}
} // namespace

void RecuperaHistoricosGPS(TfdmKelvaran &dm, std::optional<int> matricula, int ano,
                           const std::function<void(int)> &aoTerminar)
{
    for (int m : Empregados(dm, matricula)) {
        // the delete and the inserts of one employee form one transaction
        RecuperaValoresHistoricos(dm, QString::number(m), QString::number(ano));
        if (aoTerminar)
            aoTerminar(m);
    }
}

void ImportaGPS(TfdmKelvaran &dm, const TOpcoesImportacaoGPS &opcoes)
{
    if (opcoes.Ano < 1 || opcoes.Ano > 9999)
        throw EKelvaran(QStringLiteral("Mês/ano de referência inválido!"));
    // the whole import is one transaction: a failure leaves the rows as they were
    dm.EmTransacao([&] {
        const QList<int> empregados = Empregados(dm, opcoes.Matricula);
        if (opcoes.RecomporGPS)
            for (int m : empregados)
                RecuperaValoresHistoricos(dm, QString::number(m), QString::number(opcoes.Ano));
        if (opcoes.EliminarPagamentos) {
            if (opcoes.Matricula)
                dm.Executa(QStringLiteral("delete from Pagm_GPS where Matricula = ?"), {*opcoes.Matricula});
            else
                dm.Executa(QStringLiteral("delete from Pagm_GPS"));
        }
        for (int m : empregados)
            PreparaPagamentoGPS(dm, QString::number(m), QString::number(opcoes.Ano));
    });
}
