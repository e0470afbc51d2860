#include "rules/uRegrasConsultas.h"

#include "data/kvConsulta.h"
#include "data/kvJustificada.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"

#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

using namespace kvregras;

namespace {

QString Numero(double valor)
{
    return TextoDeValor(QVariant(valor));
}

// Every row of a select, its values in select order.
QList<QVariantList> Linhas(TConsultaBanco &q)
{
    QList<QVariantList> linhas;
    while (q.next()) {
        QVariantList l;
        const int n = q.record().count();
        for (int i = 0; i < n; ++i)
            l << q.value(i);
        linhas << l;
    }
    return linhas;
}

// The vacation rows registered for the month or, without any, those ending
// in it. `colunas` is the select list up to "from".
QList<QVariantList> FeriasDoMes(TfdmKelvaran &dm, const QString &colunas, int matricula, const QDate &inicioMes)
{
    TConsultaBanco q = dm.Executa(colunas + QStringLiteral("    from Ferias   where Matricula = ? "
                                                      "   and Ano       = ?    and Mes       = ? "),
                             {matricula, inicioMes.year(), inicioMes.month()});
    QList<QVariantList> linhas = Linhas(q);
    if (linhas.isEmpty()) {
        TConsultaBanco q2 = dm.Executa(colunas + QStringLiteral("    from Ferias   where Matricula      = ? "
                                                           "   and Dt_Fim_Ferias >= ?    and Dt_Fim_Ferias <= ? "),
                                  {matricula, inicioMes, UltimoDiaMes(inicioMes)});
        linhas = Linhas(q2);
    }
    return linhas;
}

// Days of a vacation inside the month, both ends included; none when it lies
// outside the month.
int DiasNoMes(const QVariant &dtIni, const QVariant &dtFim, const QDate &inicioMes)
{
    const QDate ini = DataDeValor(dtIni), fim = DataDeValor(dtFim);
    if (!ini.isValid() || !fim.isValid())
        return 0;
    const QDate de = std::max(ini, inicioMes), ate = std::min(fim, UltimoDiaMes(inicioMes));
    return std::max(0, int(de.daysTo(ate)) + 1);
}

// The amount of `expressao` of the month's vacation rows prorated by days.
double ValorFeriasMes(TfdmKelvaran &dm, const QString &expressao, const QString &Matricula, const QString &Ano,
                      const QString &Mes)
{
    const QDate inicioMes = PrimeiroDiaRef(Ano, Mes);
    const QList<QVariantList> linhas =
        FeriasDoMes(dm,
                    QStringLiteral(" select ") + expressao +
                        QStringLiteral(" as Valor       , Dt_Ini_Ferias       , Dt_Fim_Ferias"
                                       "       , Qt_Concedida - Qt_Convertida as Qt_Dias_Ferias"),
                    InteiroRef(Matricula), inicioMes);
    double soma = 0;
    for (const QVariantList &l : linhas) {
        const double qtDias = NumeroDeValor(l[3]);
        if (qtDias != 0)
            soma += NumeroDeValor(l[0]) / qtDias * DiasNoMes(l[1], l[2], inicioMes);
    }
    return Arredonda(soma, 2);
}

// Dependants whose flag is "S", born by the end of the month and whose
// limit is empty or not before `inicioMes`.
int ContaDependentes(TfdmKelvaran &dm, const QString &colunas, const QString &AMatricula, const QDate &inicioMes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + colunas +
                                 QStringLiteral(", DT_NASCIMENTO    from DEPENDENTE   where MATRICULA = ? "),
                             {InteiroRef(AMatricula)});
    int n = 0;
    while (q.next())
        if (DependenteContaNoMes(q.value(0), q.value(2), q.value(1), inicioMes))
            ++n;
    return n;
}

} // namespace

double RecuperaBaseINSSSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Base_INSS from Pagm_Sal   where Matricula = ? "
                                            "   and Ano       = ?    and Mes       = ? "),
                             {InteiroRef(Matricula), InteiroRef(Ano), InteiroRef(Mes)});
    const double base = q.next() ? NumeroDeValor(q.value(0)) : 0.0;
    if (base != 0)
        return base;
    return RecuperaSalarioAtual(dm, Matricula);
}

double RecuperaRemuneracaoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                  const QString &Mes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Base_FGTS from Pagm_Sal   where Matricula = ? "
                                            "   and Ano       = ?    and Mes       = ? "),
                             {InteiroRef(Matricula), InteiroRef(Ano), InteiroRef(Mes)});
    const double base = q.next() ? NumeroDeValor(q.value(0)) : 0.0;
    q.finish();
    return base != 0 ? base : RecuperaBaseINSSSalario(dm, Matricula, Ano, Mes);
}

double RecuperaSalarioFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes)
{
    return ValorFeriasMes(dm,
                          QStringLiteral("coalesce(Salario_Ferias, 0) + coalesce(Repouso, 0) +"
                                         " coalesce(Hora_Extra_Diurna, 0) + coalesce(DSR_Hora_Extra_Diurna, 0) +"
                                         " coalesce(Hora_Extra_Noturna, 0) + coalesce(DSR_Hora_Extra_Noturna, 0) +"
                                         " coalesce(Vr_Ad_Noturno, 0) + coalesce(DSR_Ad_Noturno, 0)"),
                          Matricula, Ano, Mes);
}

double RecuperaAdicionalFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                  const QString &Mes)
{
    return ValorFeriasMes(dm, QStringLiteral("coalesce(Adicional, 0)"), Matricula, Ano, Mes);
}

QString RecuperaFeriasMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes)
{
    const QDate inicioMes = PrimeiroDiaRef(AAno, AMes);
    const int matricula = InteiroRef(AMatricula);
    const int dias = PegaCampo(VerificaFerias(dm, AMatricula, inicioMes, UltimoDiaMes(inicioMes)), 1,
                               QStringLiteral(";"))
                         .toInt();
    if (dias == 0)
        return QStringLiteral("0;0;0;0;0;0");
    const double inss = RecuperaINSSFerias(dm, AMatricula, AAno, AMes, QStringLiteral("Empregado"));
    const QList<QVariantList> linhas =
        FeriasDoMes(dm,
                    QStringLiteral(" select Salario_Ferias, Hora_Extra_Diurna, DSR_Hora_Extra_Diurna,"
                                   " Hora_Extra_Noturna, DSR_Hora_Extra_Noturna, Vr_Ad_Noturno, DSR_Ad_Noturno,"
                                   " Adicional, Abono_Pec, Vr_Adicional_Abono, Qt_Concedida, Qt_Convertida,"
                                   " Dt_Ini_Ferias, Dt_Fim_Ferias"),
                    matricula, inicioMes);
    double salario = 0, adicional = 0, abono = 0, adicionalAbono = 0;
    for (const QVariantList &l : linhas) {
        const double v = NumeroDeValor(l[10]) - NumeroDeValor(l[11]);
        if (v == 0)
            continue;
        const int n = DiasNoMes(l[12], l[13], inicioMes);
        double parteSalario = 0;
        for (int i = 0; i <= 6; ++i)
            parteSalario += NumeroDeValor(l[i]);
        salario += Arredonda(parteSalario / v * n, 2);
        adicional += Arredonda(NumeroDeValor(l[7]) / v * n, 2);
        abono += Arredonda(NumeroDeValor(l[8]) / v * n, 2);
        adicionalAbono += Arredonda(NumeroDeValor(l[9]) / v * n, 2);
    }
    return QStringList{Numero(salario),        Numero(adicional),    Numero(abono),
                       Numero(adicionalAbono), QString::number(dias), Numero(inss)}
        .join(QLatin1Char(';'));
}

QString RecuperaQtFeriasConcedidas(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                   const QString &AMes)
{
    const QDate inicioMes = PrimeiroDiaRef(AAno, AMes);
    const int matricula = InteiroRef(AMatricula);
    const int dias = PegaCampo(VerificaFerias(dm, AMatricula, inicioMes, UltimoDiaMes(inicioMes)), 1,
                               QStringLiteral(";"))
                         .toInt();
    if (dias == 0)
        return QStringLiteral("0;0");
    QList<QVariantList> linhas;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Qt_Concedida, Qt_Convertida    from Ferias"
                                                "   where Matricula = ?    and Ano       = ?    and Mes       = ? "),
                                 {matricula, inicioMes.year(), inicioMes.month()});
        linhas = Linhas(q);
    }
    if (linhas.isEmpty()) {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Qt_Concedida, Qt_Convertida    from Ferias"
                                                "   where Matricula      = ?    and Dt_Fim_Ferias <= ? "),
                                 {matricula, UltimoDiaMes(inicioMes)});
        linhas = Linhas(q);
    }
    double concedidas = 0, convertidas = 0;
    for (const QVariantList &l : linhas) {
        concedidas += NumeroDeValor(l[0]);
        convertidas += NumeroDeValor(l[1]);
    }
    return Numero(concedidas) + QLatin1Char(';') + Numero(convertidas);
}

int CalculaFeriasConcedidas(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniAquisic)
{
    const int matricula = InteiroRef(AMatricula);
    if (!ADtIniAquisic.isValid())
        return 0;
    return int(dm.ComandoSelectDbl(QStringLiteral(" select (sum(QT_CONCEDIDA)) as SALDO_FERIAS    from FERIAS"
                                                  "   where MATRICULA      = ?    and DT_INI_AQUISIC = ? "),
                                   {matricula, ADtIniAquisic}));
}

double VerificaHorasAtraso(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                           const QDate &pDtFimRef)
{
    const int matricula = InteiroRef(pMatricula);
    if (!pDtIniRef.isValid() || !pDtFimRef.isValid())
        return 0;
    return dm.ComandoSelectDbl(
        QStringLiteral(" select sum(QT_HORAS) as ATRASOS    from REG_FALT   where MATRICULA   = ? "
                       "   and DATA       >= ?    and DATA       <= ?    and ") +
            SqlFaltaNaoJustificada() + QStringLiteral("   and QT_MINUTOS <> 0 "),
        {matricula, pDtIniRef, pDtFimRef});
}

double RecuperaCargaHoraria(TfdmKelvaran &dm, const QString &AMatricula)
{
    const double carga = dm.ComandoSelectDbl(
        QStringLiteral(" select Carga_Horaria_Semanal from Empregad where Matricula = ? "), {InteiroRef(AMatricula)});
    return carga == 0 ? 44.0 : carga;
}

bool DependenteContaNoMes(const QVariant &marcado, const QVariant &nascimento, const QVariant &limite,
                          const QDate &inicioMes)
{
    if (marcado.toString().trimmed().toUpper() != QLatin1String("S"))
        return false;
    // a child counts from the month of the birth, never before it
    const QDate nasceu = DataDeValor(nascimento);
    if (nasceu.isValid() && nasceu > UltimoDiaMes(inicioMes))
        return false;
    const QDate ate = DataDeValor(limite);
    return !ate.isValid() || ate >= inicioMes;
}

int RecuperaDependentesIR(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                          const QString &AMesRef, const QString &ATrans)
{
    Q_UNUSED(ATrans);
    const int n = ContaDependentes(dm, QStringLiteral("IC_IR, DT_LIMITE_IR"), AMatricula,
                                   PrimeiroDiaRef(AAnoRef, AMesRef));
    if (n != 0)
        return n;
    return int(dm.ComandoSelectDbl(QStringLiteral(" select Dep_IR from Empregad where Matricula = ? "),
                                   {InteiroRef(AMatricula)}));
}

int RecuperaDependentesSF(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                          const QString &AMesRef)
{
    return ContaDependentes(dm, QStringLiteral("IC_SF, DT_LIMITE_SF"), AMatricula, PrimeiroDiaRef(AAnoRef, AMesRef));
}

bool VerificaJornada(TfdmKelvaran &dm, const QString &AMatricula)
{
    static const QStringList dias = QStringLiteral("Segunda;Terça;Quarta;Quinta;Sexta;Sábado;Domingo").split(';');
    for (const QString &dia : dias) {
        const QString horario = RecuperaJornada(dm, AMatricula, dia, QStringLiteral("HORARIO"));
        if (!PegaCampo(horario, 1, QStringLiteral(";")).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool VerificaJornada1236(TfdmKelvaran &dm, const QString &AMatricula)
{
    return dm.ComandoSelect(QStringLiteral(" select count(DIA_SEMANA)         from JORNADA   where MATRICULA = ? "),
                            {InteiroRef(AMatricula)})
               .toInt() == 1;
}

QString ProrrogaDataAuxilioDoenca(TfdmKelvaran &dm, const QString &Matricula, const QDate &Data)
{
    const int matricula = InteiroRef(Matricula);
    if (!Data.isValid())
        return QString();
    QDate data = Data;
    const QDate primeiro = DataDeValor(QVariant(
        dm.ComandoSelect(QStringLiteral(" select min(DT_INICIO) as DT_INICIO    from A_DOENCA"
                                        "   where MATRICULA = ?    and DT_INICIO <= ? "),
                         {matricula, Data})));
    if (primeiro.isValid()) {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select DT_INICIO, DT_FIM    from A_DOENCA   where MATRICULA = ? "
                                                "  order by DT_INICIO "),
                                 {matricula});
        while (q.next()) {
            const QDate ini = DataDeValor(q.value(0)), fim = DataDeValor(q.value(1));
            // a leave without both dates has no length to add
            if (!ini.isValid() || !fim.isValid() || ini > data)
                continue;
            data = data.addDays(ini.daysTo(fim) + 1);
        }
    }
    return DataTexto(data);
}

int CalculaDiasEstabilidadeAcidente(TfdmKelvaran &dm, const QString &Matricula, const QString &Data)
{
    const QDate data = LeDataObrigatoria(Data);
    const QDate fimLicenca = DataDeValor(QVariant(
        dm.ComandoSelect(QStringLiteral(" select max(DT_FIM) as DT_FIM    from LICENCA   where MATRICULA = ? "
                                        "   and TIPO      = '01' "),
                         {InteiroRef(Matricula)})));
    if (!fimLicenca.isValid())
        return 0;
    // the days after the date up to the stability's end: the date itself is
    // a day the termination's salary pays
    const QDate fimEstabilidade = fimLicenca.addMonths(12);
    if (fimEstabilidade <= data)
        return 0;
    return int(data.daysTo(fimEstabilidade));
}
