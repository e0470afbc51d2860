#include "history/uRubricasResumoESocial.h"

#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "history/uHistDecimoDados.h"
#include "history/uHistRescisaoDados.h"
#include "history/uHistSalariosDados.h"
#include "history/uLinhasHistorico.h"

#include <QDate>
#include <QSqlRecord>

namespace {

// The reader of the row the query stands on, as the histories read theirs.
TCampoHistorico CampoDaConsulta(TfdmKelvaran &dm, const QString &tabela, TConsultaBanco &q)
{
    const QSqlRecord registro = q.record();
    return LeitorLinhaHistorico(
        dm, tabela, [registro](const QString &c) { return registro.indexOf(c) >= 0; },
        [&q](const QString &c) { return q.value(c); });
}

} // namespace

QList<TRubricaResumoESocial> RubricasDoMesESocial(TfdmKelvaran &dm, int matricula, int ano, int mes)
{
    QList<TRubricaResumoESocial> r;
    // a payslip's last three lines are its totals, no rubric; nor is a line of 0,00
    auto junta = [&r](QList<TLinhaHistorico> linhas) {
        linhas = linhas.mid(0, std::max<qsizetype>(0, linhas.size() - 3));
        for (const TLinhaHistorico &l : linhas)
            if (l.Credito != 0 || l.Debito != 0)
                r << TRubricaResumoESocial{l.Descricao, l.Codigo, l.INSS, l.IRRF, l.FGTS, l.Credito, l.Debito};
    };
    const QDate inicio(ano, mes, 1);
    const QDate fim = UltimoDiaMes(inicio);

    junta(ContrachequeHistSalario(dm, QString::number(matricula), QString::number(ano), QString::number(mes)));

    // the 13th salary instalment paid in the month: the second when it was
    // (it pays the whole 13th salary and takes back the first), else the first
    TConsultaBanco decimo =
        dm.Executa(QStringLiteral(" select * from Pg_13Sal   where Matricula = ?    and Ano       = ? "), {matricula, ano});
    if (decimo.next()) {
        const TCampoHistorico campo = CampoDaConsulta(dm, QStringLiteral("Pg_13Sal"), decimo);
        const int mes1 = int(NumeroDeValor(campo(QStringLiteral("Mes_Parcela_1"))));
        const int mes2 = int(NumeroDeValor(campo(QStringLiteral("Mes_Parcela_2"))));
        if (mes2 == mes)
            junta(ContrachequeHistDecimo(campo, 2));
        else if (mes1 == mes)
            junta(ContrachequeHistDecimo(campo, 1));
    }

    // the termination dated in the month
    TConsultaBanco rescisao = dm.Executa(
        QStringLiteral(" select e.Nome, e.Dt_Admissao  , r.*  , ") + TempoServicoHistRescisao(dm.Motor()) +
            QStringLiteral(" as Tempo_Servico  from Empregad e, Rescisao r "
                           " where e.Matricula = r.Matricula    and r.Matricula = ? "
                           "   and r.Dt_Rescisao >= ?    and r.Dt_Rescisao <= ? "),
        {matricula, inicio, fim});
    if (rescisao.next())
        junta(ContrachequeHistRescisao(dm, CampoDaConsulta(dm, QStringLiteral("Rescisao"), rescisao)));
    return r;
}
