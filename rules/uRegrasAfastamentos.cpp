#include "rules/uRegrasAfastamentos.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"

#include "data/kvConsulta.h"
#include "data/kvJustificada.h"

#include <algorithm>

using namespace kvregras;

namespace {

// The unjustified whole-day absences of the window: `campos` of their rows.
QString SqlFaltas(const QString &campos, bool semDSR)
{
    QString sql = QStringLiteral(" select ") + campos +
                  QStringLiteral(" from Reg_Falt   where Data          >= ? "
                                 "    and Data          <= ?    and Matricula     = ? "
                                 "    and ") + SqlFaltaNaoJustificada() +
                  QStringLiteral("    and (Qt_Minutos   is null or Qt_Minutos = 0 ) ");
    if (semDSR)
        sql += QStringLiteral("    and (motivo       is null      or  motivo       = '' "
                              "     or upper(motivo) not like '%PERDA DE REPOUSO REMUNERADO%') ");
    return sql;
}

int ContaFaltas(TfdmKelvaran &dm, const QString &matricula, const QDate &ini, const QDate &fim, bool semDSR)
{
    TConsultaBanco q = dm.Executa(SqlFaltas(QStringLiteral("count(*) as Faltas"), semDSR),
                                  {ini, fim, InteiroRef(matricula)});
    return q.next() ? q.value(0).toInt() : 0;
}

// The selects of the employee's leave rows (start and end in columns 1 and
// 2): the counts and the stretches read the same, so a run reads them once.
const QString SQL_LICENCA = QStringLiteral(" select Matricula       , Dt_Inicio       , Dt_Fim    from Licenca "
                                           "  where Matricula  = ?    and Tipo       = ? "
                                           " order by Matricula, Dt_Inicio ");
const QString SQL_LIC_MAT = QStringLiteral(" select Matricula       , Dt_Inicio       , Dt_Fim    from Lic_Mat "
                                           "  where Matricula  = ?  order by Matricula, Dt_Inicio ");
const QString SQL_A_DOENCA = QStringLiteral(" select Matricula       , Dt_Inicio       , Dt_Fim    from A_Doenca "
                                            "  where Matricula = ?  order by Matricula, Dt_Inicio ");

QList<TTrechoDias> Trechos(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros, const QDate &de,
                           const QDate &ate)
{
    QList<TTrechoDias> trechos;
    TConsultaBanco q = dm.Executa(sql, parametros);
    while (q.next()) {
        const QDate inicio = DataDeValor(q.value(1)), fim = DataDeValor(q.value(2));
        if (!inicio.isValid() || !fim.isValid())
            continue;
        const TTrechoDias t{std::max(inicio, de), std::min(fim, ate)};
        if (t.De <= t.Ate)
            trechos << t;
    }
    return trechos;
}

bool NoMes(const QDate &d, int mes, int ano)
{
    return d.month() == mes && d.year() == ano;
}

// The employee's leave rows of `sql` (start and end selected in this order)
// counted in the window's month: those that end on or after its start.
// (The select names no date: a run reads the rows of all its employees at
// once, whatever the windows of each.)
int ContaLicencas(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros, const QDate &pDtIniRef,
                  QDate pDtFimRef, const QString &AAjustaFevereiro)
{
    const QDate ultimo = UltimoDiaMes(pDtIniRef);
    if (pDtFimRef > ultimo)
        pDtFimRef = ultimo;
    const int mes = pDtIniRef.month(), ano = pDtIniRef.year();
    int total = 0;
    TConsultaBanco q = dm.Executa(sql, parametros);
    while (q.next()) {
        const QDate inicio = DataDeValor(q.value(1));
        const QDate fimLinha = DataDeValor(q.value(2));
        if (!inicio.isValid() || !fimLinha.isValid() || fimLinha < pDtIniRef)
            continue;
        const QDate fim = std::min(pDtFimRef, fimLinha);
        if (NoMes(inicio, mes, ano))
            total += CalculaAfastamento(dm, inicio, fim, pDtIniRef, pDtFimRef);
        else if (inicio < QDate(ano, mes, 1))
            // a leave begun in an earlier month counts from the window's start
            total += CalculaAfastamento(dm, pDtIniRef, fim, pDtIniRef, pDtFimRef);
    }
    if (AAjustaFevereiro.toUpper() == QLatin1String("S") && mes == 2) {
        const bool bissexto = QDate::isLeapYear(pDtFimRef.year());
        if ((bissexto && total == 29) || (!bissexto && total == 28))
            total = 30;
    }
    return total;
}

int DiasNoPeriodo(TfdmKelvaran &dm, const QString &tabela, const QString &pMatricula, const QString &pDtIni,
                  const QString &pDtFim)
{
    const QDate ini = LeDataObrigatoria(pDtIni);
    const QDate fim = LeDataObrigatoria(pDtFim);
    // every row overlapping the period, also one that ended in an earlier
    // year than the period's end (periods of service span years); the
    // select names no date, so a run reads the rows of all its employees
    // at once, whatever the period of each
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Inicio, Dt_Fim from ") + tabela +
                                 QStringLiteral("   where Matricula  = ? "),
                             {InteiroRef(pMatricula)});
    int dias = 0;
    while (q.next()) {
        const QDate a = DataDeValor(q.value(0)), b = DataDeValor(q.value(1));
        if (!a.isValid() || !b.isValid())
            continue;
        const QDate de = std::max(a, ini), ate = std::min(b, fim);
        if (de <= ate)
            dias += int(de.daysTo(ate)) + 1;
    }
    return dias;
}

QString DataEPrazo(TfdmKelvaran &dm, const QString &coluna, const QString &colunaAno, const QString &AMatricula,
                   const QString &AAno)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select ") + coluna + QStringLiteral(", Prazo from Lic_Mat where Matricula = ? and ") +
                                 colunaAno + QStringLiteral(" = ?"),
                             {InteiroRef(AMatricula), InteiroRef(AAno)});
    if (!q.next())
        return QString();
    return TextoDeValor(ValorDoBanco(q.value(0), TTipoColuna::Date)) + QLatin1Char(';') +
           TextoDeValor(ValorDoBanco(q.value(1), TTipoColuna::Long));
}

} // namespace

int VerificaDiasFaltas(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    return ContaFaltas(dm, pMatricula, pDtIniRef, pDtFimRef, false);
}

TDescontoFaltas DescontoFaltas(TfdmKelvaran &dm, const QString &matricula, const TTrechoDias &janela,
                               const THistoricoSalario &historico, int divisor, int diasPagos, double pago,
                               const QString &item)
{
    QList<QDate> dias;
    TConsultaBanco q = dm.Executa(SqlFaltas(QStringLiteral("Data"), false) + QStringLiteral(" order by Data "),
                                  {janela.De, janela.Ate, InteiroRef(matricula)});
    while (q.next() && dias.size() < std::max(0, diasPagos))
        dias << DataDeValor(q.value(0));
    TDescontoFaltas r;
    r.Dias = int(dias.size());
    if (r.Dias > 0)
        r.Valor = std::min(Arredonda(ValorDias(historico, dias, divisor, item), 2), pago);
    return r;
}

int VerificaDiasFaltas(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes)
{
    const QDate primeiro = PrimeiroDiaRef(AAno, AMes);
    return VerificaDiasFaltas(dm, AMatricula, primeiro, UltimoDiaMes(primeiro));
}

int VerificaDiasFaltasSemDSR(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                             const QDate &pDtFimRef)
{
    return ContaFaltas(dm, pMatricula, pDtIniRef, pDtFimRef, true);
}

int VerificaLicencaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pTipo,
                             const QDate &pDtIniRef, const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return ContaLicencas(dm, SQL_LICENCA, {InteiroRef(pMatricula), pTipo}, pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

int VerificaLicencaNaoRemunerada(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                 const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(dm, pMatricula, QStringLiteral("21"), pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

int VerificaLicencaRemunerada(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                              const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(dm, pMatricula, QStringLiteral("16"), pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

int VerificaAcidenteTrabalho(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                             const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return VerificaLicencaEmpregado(dm, pMatricula, QStringLiteral("01"), pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

int VerificaLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                               const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return ContaLicencas(dm, SQL_LIC_MAT, {InteiroRef(pMatricula)}, pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

int VerificaAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                          const QDate &pDtFimRef, const QString &AAjustaFevereiro)
{
    return ContaLicencas(dm, SQL_A_DOENCA, {InteiroRef(pMatricula)}, pDtIniRef, pDtFimRef, AAjustaFevereiro);
}

QList<TTrechoDias> TrechosLicencaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pTipo,
                                           const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    return Trechos(dm, SQL_LICENCA, {InteiroRef(pMatricula), pTipo}, pDtIniRef, pDtFimRef);
}

QList<TTrechoDias> TrechosLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                             const QDate &pDtFimRef)
{
    return Trechos(dm, SQL_LIC_MAT, {InteiroRef(pMatricula)}, pDtIniRef, pDtFimRef);
}

QList<TTrechoDias> TrechosAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                        const QDate &pDtFimRef)
{
    return Trechos(dm, SQL_A_DOENCA, {InteiroRef(pMatricula)}, pDtIniRef, pDtFimRef);
}

int CalculaAfastamento(TfdmKelvaran &, const QDate &pDtIniAfastamento, const QDate &pDtFimAfastamento,
                       const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    const int mes = pDtIniRef.month(), ano = pDtFimRef.year();
    int conta = 0;
    QDate atual = pDtIniAfastamento;
    if (NoMes(pDtIniAfastamento, mes, ano)) {
        while (atual <= pDtFimAfastamento) {
            ++conta;
            atual = atual.addDays(1);
            if (atual > pDtFimRef)
                break;
        }
    }
    if (NoMes(pDtFimAfastamento, mes, ano)) {
        QDate ultimo = pDtFimAfastamento;
        while (ultimo >= atual) {
            ++conta;
            ultimo = ultimo.addDays(-1);
            if (ultimo < pDtIniRef)
                break;
        }
    }
    return conta;
}

int RecuperaDiasAuxilioDoenca(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtIni,
                              const QString &pDtFim)
{
    return DiasNoPeriodo(dm, QStringLiteral("A_Doenca"), pMatricula, pDtIni, pDtFim);
}

int RecuperaDiasLicencaMaternidade(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtIni,
                                   const QString &pDtFim)
{
    return DiasNoPeriodo(dm, QStringLiteral("Lic_Mat"), pMatricula, pDtIni, pDtFim);
}

QString RecuperaDtInicioLicMaternidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno)
{
    return DataEPrazo(dm, QStringLiteral("Dt_Inicio"), QStringLiteral("Ano_Ini"), AMatricula, AAno);
}

QString RecuperaDtFimLicMaternidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno)
{
    return DataEPrazo(dm, QStringLiteral("Dt_Fim"), QStringLiteral("Ano_Fim"), AMatricula, AAno);
}

QString RecuperaDtFimEstabilidade(TfdmKelvaran &dm, const QString &AMatricula, const QString &AData)
{
    const QDate data = LeDataObrigatoria(AData);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Fim_Estabilidade    from Lic_Mat   where Matricula = ? "
                                            " order by Dt_Fim_Estabilidade desc "),
                             {InteiroRef(AMatricula)});
    while (q.next()) {
        const QDate d = DataDeValor(q.value(0));
        if (d.isValid() && d >= data)
            return DataTexto(d);
    }
    return QString();
}

int CalculaTempoServico(TfdmKelvaran &, const QDate &DtReferencia, const QDate &DtAdmissao)
{
    return int(DtAdmissao.daysTo(DtReferencia)) + 1;
}

int CalculaTempoServicoX(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtReferencia,
                         const QDate &ADtAdmissao)
{
    if (AMatricula.trimmed().isEmpty())
        return 0;
    int naoRemunerada = 0;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Inicio       , Dt_Fim    from Licenca   where Matricula = ? "
                                            "   and Tipo      = '21'    and Dt_Inicio is not null "
                                            "   and Dt_Fim    is not null    and Dt_Fim    <= ? "),
                             {InteiroRef(AMatricula), ADtReferencia});
    while (q.next())
        naoRemunerada += int(DataDeValor(q.value(0)).daysTo(DataDeValor(q.value(1)))) + 1;
    const int doenca = RecuperaDiasAuxilioDoenca(dm, AMatricula, DataTexto(ADtAdmissao), DataTexto(ADtReferencia));
    return int(ADtAdmissao.daysTo(ADtReferencia)) + 1 - naoRemunerada - doenca;
}
