#include "screens/uSelecaoRelatorios.h"

#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"

#include <QDate>

namespace kvselecao {

std::optional<TEmpregador> LeEmpregador(TfdmKelvaran &dm, int codigo)
{
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select Nome, CPF, Cidade, Estado from Empregdr where Codigo = ?"), {codigo});
    if (!q.next())
        return std::nullopt;
    return TEmpregador{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toString()};
}

std::optional<TEmpregado> LeEmpregado(TfdmKelvaran &dm, int matricula)
{
    TConsultaBanco q =
        dm.Executa(QStringLiteral("select Nome, Codigo from Empregad where Matricula = ?"), {matricula});
    if (!q.next())
        return std::nullopt;
    return TEmpregado{q.value(0).toString(), q.value(1).toInt()};
}

namespace {

QList<int> Numeros(TConsultaBanco q)
{
    QList<int> numeros;
    while (q.next())
        numeros.append(q.value(0).toInt());
    return numeros;
}

} // namespace

QList<int> EmpregadosAtivos(TfdmKelvaran &dm, int codigo)
{
    return Numeros(dm.Executa(
        QStringLiteral("select Matricula from Empregad where Codigo = ? and Dt_Demissao is null"), {codigo}));
}

QList<int> EmpregadosEmpregador(TfdmKelvaran &dm, int codigo)
{
    return Numeros(dm.Executa(
        QStringLiteral("select Matricula from Empregad where Codigo = ? order by Matricula"), {codigo}));
}

QString LocalData(const QString &cidade, const QString &estado, const QDate &data)
{
    return cidade + QLatin1Char('/') + estado + QStringLiteral(", ") + DataExtenso(data);
}

std::optional<int> Referencia(const QString &texto, int minimo, int maximo)
{
    const QString t = texto.trimmed();
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int valor = t.toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        return std::nullopt;
    return valor;
}

} // namespace kvselecao
