#include "rules/uRegrasGPS.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasPrazos.h"

#include <QList>
#include <algorithm>

bool PreparaPagamentoGPS(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef)
{
    const int matricula = kvregras::InteiroRef(AMatricula);
    const int ano = kvregras::InteiroRef(AAnoRef);
    struct TContribuicao
    {
        int mes, referencia;
        double inssEmp, inssPat;
    };
    dm.EmTransacao([&] {
        QList<TContribuicao> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral("select Mes_Ref, Referencia, Vlr_INSS_Emp, Vlr_INSS_Pat from GPS "
                                                    "where Matricula = ? and Ano_Ref = ? "
                                                    "order by Matricula, Ano_Ref, Mes_Ref, Referencia"),
                                     {matricula, ano});
            // salary and vacation of a month are paid in one guide (kind 4): a
            // kind-4 row stands for the month alone, otherwise the month's
            // kind-1 and kind-2 rows add up; the amounts are always taken
            // afresh, so preparing twice gives the same rows
            QList<TContribuicao> separadas; // kinds 1 and 2 of months without a kind-4 row
            while (q.next()) {
                const int referencia = q.value(1).toInt();
                const TContribuicao c{q.value(0).toInt(), referencia, Arredonda(q.value(2).toDouble(), 2),
                                      Arredonda(q.value(3).toDouble(), 2)};
                if (referencia == 1 || referencia == 2) {
                    auto mesma = std::find_if(separadas.begin(), separadas.end(),
                                              [&](const TContribuicao &s) { return s.mes == c.mes; });
                    if (mesma == separadas.end())
                        separadas.append({c.mes, 4, c.inssEmp, c.inssPat});
                    else {
                        mesma->inssEmp = Arredonda(mesma->inssEmp + c.inssEmp, 2);
                        mesma->inssPat = Arredonda(mesma->inssPat + c.inssPat, 2);
                    }
                } else {
                    linhas.append(c);
                }
            }
            for (const TContribuicao &s : separadas) {
                const bool temGuia = std::any_of(linhas.begin(), linhas.end(), [&](const TContribuicao &c) {
                    return c.mes == s.mes && c.referencia == 4;
                });
                if (!temGuia)
                    linhas.append(s);
            }
            std::stable_sort(linhas.begin(), linhas.end(), [](const TContribuicao &a, const TContribuicao &b) {
                return a.mes != b.mes ? a.mes < b.mes : a.referencia < b.referencia;
            });
        }
        for (const TContribuicao &c : linhas) {
            const QDate vencimento = LeData(CalculaDataVencimento(dm, QString::number(ano), QString::number(c.mes),
                                                                  QString::number(c.referencia)));
            const QVariant dtVencimento = vencimento.isValid() ? QVariant(vencimento) : QVariant();
            const QVariantList chave{matricula, ano, c.mes, c.referencia};
            const bool existe = !dm.ComandoSelect(QStringLiteral("select Matricula from Pagm_GPS where Matricula = ? "
                                                                 "and Ano_Ref = ? and Mes_Ref = ? and Referencia = ?"),
                                                  chave)
                                     .isEmpty();
            if (existe)
                dm.Executa(QStringLiteral("update Pagm_GPS set Vr_INSS_Emp = ?, Vr_INSS_Pat = ?, Dt_Vencimento = ?, "
                                          "Vr_Pat_IR = 0 where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? "
                                          "and Referencia = ?"),
                           QVariantList{c.inssEmp, c.inssPat, dtVencimento} + chave);
            else
                dm.Executa(QStringLiteral("insert into Pagm_GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vr_INSS_Emp, "
                                          "Vr_INSS_Pat, Dt_Vencimento, Dt_Pagamento, Multa, Vr_Pago, Vr_Pat_IR) "
                                          "values (?, ?, ?, ?, ?, ?, ?, null, 0, 0, 0)"),
                           chave + QVariantList{c.inssEmp, c.inssPat, dtVencimento});
        }
    });
    return true;
}
