#include "rules/uRegrasEmpregado.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasComum.h"

#include <QSqlQuery>

using namespace kvregras;

namespace {

// One column of the row of `tabela` whose key `chave` is `valor`, as text.
// The column name is checked against the registry before it goes into SQL.
QString ColunaDaLinha(TfdmKelvaran &dm, const QString &tabela, const QString &chave, const QString &valor,
                      const QString &coluna)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna.trimmed());
    if (!c)
        throw EKelvaran(QStringLiteral("Campo '%1' não encontrado na tabela %2").arg(coluna, tabela));
    QSqlQuery q = dm.Executa(QStringLiteral("select ") + c->nome() + QStringLiteral(" from ") + tabela +
                                 QStringLiteral(" where ") + chave + QStringLiteral(" = ?"),
                             {InteiroRef(valor)});
    if (!q.next())
        return QString();
    return TextoDeValor(ValorDoBanco(q.value(0), c->Tipo));
}

QDate DataRef(const QString &texto)
{
    const QDate d = LeData(texto);
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return d;
}

} // namespace

QString RecuperaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDado)
{
    return ColunaDaLinha(dm, QStringLiteral("Empregad"), QStringLiteral("Matricula"), pMatricula, pDado);
}

QString RecuperaEmpregador(TfdmKelvaran &dm, const QString &pCodigo, const QString &pDado)
{
    return ColunaDaLinha(dm, QStringLiteral("Empregdr"), QStringLiteral("Codigo"), pCodigo, pDado);
}

double RecuperaSalarioAnterior(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef)
{
    QSqlQuery q = dm.Executa(QStringLiteral("select Matricula, Dt_Atualizacao, Salario from Historico "
                                            "where Matricula = ? and Dt_Atualizacao <= ? "
                                            "order by Matricula, Dt_Atualizacao desc"),
                             {InteiroRef(AMatricula), DataRef(ADataRef)});
    return q.next() ? NumeroDeValor(q.value(2)) : 0.0;
}

double RecuperaSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate data = DataRef(ADataRef);
    double salario = 0;
    QSqlQuery q = dm.Executa(QStringLiteral("select Matricula, Dt_Atualizacao, Salario from Historico "
                                            "where Matricula = ? and Dt_Atualizacao <= ? "
                                            "order by Matricula, Dt_Atualizacao desc"),
                             {matricula, data});
    if (q.next()) {
        salario = NumeroDeValor(q.value(2));
    } else {
        QSqlQuery q2 = dm.Executa(QStringLiteral("select Matricula, Dt_Atualizacao, Salario from Historico "
                                                 "where Matricula = ? and Dt_Atualizacao >= ? "
                                                 "order by Matricula, Dt_Atualizacao"),
                                  {matricula, data});
        if (q2.next())
            salario = NumeroDeValor(q2.value(2));
    }
    if (salario == 0)
        salario = RecuperaSalarioAtual(dm, AMatricula);
    return salario;
}

double RecuperaSalarioAtual(TfdmKelvaran &dm, const QString &AMatricula)
{
    QSqlQuery q = dm.Executa(QStringLiteral("select Salario from Empregad where Matricula = ?"),
                             {InteiroRef(AMatricula)});
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

double ChecaPagamentoSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes)
{
    QSqlQuery q = dm.Executa(QStringLiteral("select Salario from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ?"),
                             {InteiroRef(pMatricula), InteiroRef(pAno), InteiroRef(pMes)});
    return q.next() ? NumeroDeValor(q.value(0)) : SEM_PAGAMENTO_SALARIO;
}
