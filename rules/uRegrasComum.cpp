#include "rules/uRegrasComum.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"

#include <QSqlRecord>

namespace kvregras {

int InteiroRef(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

QDate PrimeiroDiaRef(const QString &AnoRef, const QString &MesRef)
{
    const int ano = InteiroRef(AnoRef);
    const int mes = InteiroRef(MesRef);
    const QDate d(ano, mes, 1);
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("Data inválida: mês %1 do ano %2").arg(MesRef, AnoRef));
    return d;
}

QList<QVariantList> LinhasTabelaVigente(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros)
{
    QList<QVariantList> linhas;
    TConsultaBanco q = dm.Executa(sql, parametros);
    QDate vigente;
    const int n = q.record().count();
    while (q.next()) {
        const QDate d = DataDeValor(q.value(0));
        if (linhas.isEmpty())
            vigente = d;
        else if (d != vigente)
            break;
        QVariantList l;
        l.reserve(n);
        for (int i = 0; i < n; ++i)
            l << q.value(i);
        linhas << l;
    }
    return linhas;
}

} // namespace kvregras
