#include "timesheet/uCompensacaoBancoHoras.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include "data/kvConsulta.h"

namespace {
const QString LANCADO = QStringLiteral("Lançado");
}

std::vector<TLinhaBancoHoras> CarregaBancoHoras(TfdmKelvaran &dm, int matricula)
{
    std::vector<TLinhaBancoHoras> r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Data, Dia_Semana, Ocorrencia, Situacao, "
                                            "COALESCE(Saldo_Horas_1, 0) + COALESCE(Saldo_Horas_2, 0), "
                                            "Dt_Vencimento, Dt_Referencia from BCO_HORAS where Matricula = ? "
                                            "order by Data"),
                             {matricula});
    while (q.next()) {
        TLinhaBancoHoras l;
        l.Data = DataDeValor(q.value(0));
        l.DiaSemana = q.value(1).toString().trimmed();
        l.Ocorrencia = q.value(2).toString().trimmed();
        l.Situacao = q.value(3).toString().trimmed();
        l.SaldoHoras = q.value(4).toDouble();
        l.DtVencimento = DataDeValor(q.value(5));
        l.DtReferencia = DataDeValor(q.value(6));
        r.push_back(l);
    }
    return r;
}

bool ContratoRescindido(TfdmKelvaran &dm, int matricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dt_Demissao from Empregad where Matricula = ?"), {matricula});
    return q.next() && DataDeValor(q.value(0)).isValid();
}

int CompensaDias(TfdmKelvaran &dm, int matricula, const std::vector<TLinhaBancoHoras> &linhas,
                 const QDate &dtReferencia)
{
    if (ContratoRescindido(dm, matricula))
        throw EKelvaran(QStringLiteral("Contrato rescindido! Operação não permitida!"));
    for (const TLinhaBancoHoras &l : linhas)
        if (l.Compensar && l.Situacao == LANCADO)
            throw EKelvaran(QStringLiteral("As horas de %1 já foram lançadas (pagas) e não podem ser compensadas "
                                           "nem voltar a pendentes! Operação não realizada.")
                                .arg(DataTexto(l.Data)));
    const QString situacao = dtReferencia.isValid() ? QStringLiteral("Compensado") : QStringLiteral("Pendente");
    const QVariant referencia = dtReferencia.isValid() ? QVariant(dtReferencia) : QVariant();
    int alteradas = 0;
    try {
        dm.EmTransacao([&] {
            for (const TLinhaBancoHoras &l : linhas) {
                if (!l.Compensar)
                    continue;
                // a row paid meanwhile by another workstation stays as it is
                const int n = dm.Executa(QStringLiteral("update BCO_HORAS set Situacao = ?, Dt_Referencia = ? "
                                                        "where Matricula = ? and Data = ? "
                                                        "and COALESCE(Situacao, '') <> ?"),
                                         {situacao, referencia, matricula, l.Data, LANCADO})
                                  .numRowsAffected();
                if (n > 0) {
                    alteradas += n;
                    dm.RegistroGravado(QStringLiteral("Bco_Horas"), TRegistroGravado::TOperacao::Alteracao,
                                       matricula, l.Data);
                }
            }
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao processar banco de horas!"));
    }
    return alteradas;
}
