#include "registry/uFeriadoGravacao.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"

#include <QSqlQuery>

QList<TFeriadoLista> ConsultaFeriadosFixos(TfdmKelvaran &dm, int municipio)
{
    QList<TFeriadoLista> r;
    QSqlQuery q = dm.Executa(QStringLiteral(" select Mes, Dia, Nome    from Feriado   where Id_Municipio = ? "
                                            "    and Ano          = ?   order by Mes, Dia "),
                             {municipio, ANO_FERIADO_FIXO});
    while (q.next()) {
        TFeriadoLista f;
        f.Mes = q.value(0).toInt();
        f.Dia = q.value(1).toInt();
        f.Nome = TextoDeValor(q.value(2));
        r << f;
    }
    return r;
}

QList<TFeriadoLista> ConsultaFeriadosMoveis(TfdmKelvaran &dm, int municipio, int ano)
{
    QList<TFeriadoLista> r;
    QSqlQuery q = dm.Executa(QStringLiteral(" select Data, Nome    from Feriado   where Id_Municipio = ? "
                                            "    and Ano          < ?    and Ano          = ?   order by Data "),
                             {municipio, ANO_FERIADO_FIXO, ano});
    while (q.next()) {
        TFeriadoLista f;
        f.Data = DataDeValor(q.value(0));
        f.Mes = f.Data.month();
        f.Dia = f.Data.day();
        f.Nome = TextoDeValor(q.value(1));
        r << f;
    }
    return r;
}

QString NomeFeriado(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia)
{
    return dm.ComandoSelect(QStringLiteral(" select Nome from Feriado   where Id_Municipio = ? "
                                           "    and Ano          = ?    and Mes          = ?    and Dia          = ? "),
                            {municipio, ano, mes, dia});
}

void GravaFeriado(TfdmKelvaran &dm, int municipio, const QString &tipo, int ano, int mes, int dia,
                  const QString &nome)
{
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        throw EKelvaran(QStringLiteral("Data inválida!"));
    try {
        dm.EmTransacao([&] {
            dm.ComandoExec(QStringLiteral(" delete from Feriado   where Id_Municipio = ?    and Ano          = ? "
                                          "    and Mes          = ?    and Dia          = ? "),
                           {municipio, ano, mes, dia});
            dm.ComandoExec(QStringLiteral(" insert into Feriado (    Id_Municipio  , Ano  , Mes  , Dia  , Tipo  , "
                                          "Nome  , Data  ) values (    ? , ? , ? , ? , ? , ? , ? ) "),
                           {municipio, ano, mes, dia, tipo.isEmpty() ? QVariant() : QVariant(tipo), nome, data});
        });
    } catch (const std::exception &) {
        throw EKelvaran(QStringLiteral("Erro ao gravar o feriado!"));
    }
}

void ExcluiFeriadoFixo(TfdmKelvaran &dm, int municipio, int mes, int dia)
{
    try {
        dm.ComandoExec(QStringLiteral(" delete from Feriado   where Id_Municipio = ?    and Ano          = ? "
                                      "    and Mes          = ?    and Dia          = ? "),
                       {municipio, ANO_FERIADO_FIXO, mes, dia});
    } catch (const std::exception &) {
        throw EKelvaran(QStringLiteral("Erro ao excluir o feriado!"));
    }
}

void ExcluiFeriadoMovel(TfdmKelvaran &dm, int municipio, const QDate &data)
{
    try {
        dm.ComandoExec(QStringLiteral(" delete from Feriado   where Id_Municipio = ?    and Data         = ? "),
                       {municipio, data});
    } catch (const std::exception &) {
        throw EKelvaran(QStringLiteral("Erro ao excluir o feriado!"));
    }
}

void ExcluiFeriadosMunicipio(TfdmKelvaran &dm, int municipio)
{
    dm.ComandoExec(QStringLiteral(" delete from Feriado   where Id_Municipio = ? "), {municipio});
}
