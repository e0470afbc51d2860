#include "termination/uAvisoPrevio.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasPrazos.h"

#include "data/kvConsulta.h"

std::optional<TEmpregadoAviso> CarregaEmpregadoAviso(TfdmKelvaran &dm, int matricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Dt_Admissao, Dt_Fim_Contr, Dt_Fim_Prorrogacao, Codigo "
                                            "from Empregad where Matricula = ?"),
                             {matricula});
    if (!q.next())
        return std::nullopt;
    TEmpregadoAviso e;
    e.Nome = q.value(0).toString();
    e.DtAdmissao = DataDeValor(q.value(1));
    e.DtFimContrato = DataDeValor(q.value(2));
    const QDate prorrogacao = DataDeValor(q.value(3));
    // an extension of the trial contract moves its end
    if (prorrogacao.isValid())
        e.DtFimContrato = prorrogacao;
    if (!q.value(4).isNull()) {
        TConsultaBanco p = dm.Executa(QStringLiteral("select Cidade, Id_Municipio from Empregdr where Codigo = ?"),
                                 {q.value(4).toInt()});
        if (p.next()) {
            e.LocalData = p.value(0).toString().trimmed();
            const QString municipio = p.value(1).toString().trimmed();
            e.Municipio = municipio.isEmpty() ? QStringLiteral("0") : municipio;
        }
    }
    return e;
}

QString RecuperaLocalData(TfdmKelvaran &dm, int matricula)
{
    return dm
        .ComandoSelect(QStringLiteral("select p.Cidade from Empregad e, Empregdr p "
                                      "where e.Codigo = p.Codigo and e.Matricula = ?"),
                       {matricula})
        .trimmed();
}

QString MotivoAviso(const QString &iniciativa)
{
    const QString i = iniciativa.trimmed().toUpper();
    if (i == QLatin1String("EMPREGADOR"))
        return QStringLiteral("Sem justa causa");
    if (i == QLatin1String("EMPREGADO"))
        return QStringLiteral("A pedido");
    if (i == QLatin1String("AMBOS"))
        return QStringLiteral("Acordo");
    return QString();
}

QString ConfereInicioAviso(const QDate &inicio, const QDate &dtAdmissao, const QDate &dtFimContrato)
{
    if (dtAdmissao.isValid() && inicio < dtAdmissao)
        return QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique.");
    if (dtFimContrato.isValid() && inicio <= dtFimContrato)
        return QStringLiteral("Data Início Aviso menor/igual que Data Fim Contrato! Verifique.");
    return QString();
}

TConferenciaAviso ConfereMotivoTipo(const QString &iniciativa, const QString &motivo, const QString &tipo)
{
    const QString i = iniciativa.trimmed().toUpper();
    const QString m = motivo.trimmed().toUpper();
    if ((i == QLatin1String("EMPREGADOR") && m != QLatin1String("SEM JUSTA CAUSA")) ||
        (i == QLatin1String("EMPREGADO") && m != QLatin1String("A PEDIDO")))
        return {QStringLiteral("Motivo inconsistente com iniciativa! Verifique."), QStringLiteral("edMotivo")};
    const QString t = tipo.trimmed().toUpper();
    if (t != QLatin1String("TRABALHADO") && t != QLatin1String("INDENIZADO"))
        return {QStringLiteral("Tipo inconsistente! Verifique."), QStringLiteral("edTipo")};
    return {};
}

QDate DataPagamentoAviso(TfdmKelvaran &dm, const QDate &fim, const QString &municipio, bool soNacional)
{
    const QDate alvo = fim.addDays(10);
    const QString texto = soNacional ? CalculaPrazos(dm, alvo, QStringLiteral("-"), true)
                                     : CalculaPrazos(dm, municipio, alvo, QStringLiteral("-"), true);
    return LeData(texto);
}

TDatasAviso CalculaDatasAviso(TfdmKelvaran &dm, int matricula, const QDate &dtAdmissao, const QString &iniciativa,
                              const QString &tipo, const QDate &inicio, const QString &municipio)
{
    TDatasAviso r;
    r.TempoServico = CalculaTempoServicoX(dm, QString::number(matricula), inicio, dtAdmissao);
    r.QtDiasAviso = CalculaPrazoAvisoPrevio(dm, r.TempoServico, iniciativa, DataTexto(inicio));
    r.QtDiasAjustados = r.QtDiasAviso;
    r.QtDiasCorridos = CalculaDiasCorridosAvisoPrevio(dm, r.QtDiasAviso);
    const QString i = iniciativa.trimmed().toUpper();
    const bool trabalhado = tipo.trimmed().toUpper() == QLatin1String("TRABALHADO");
    const bool empregado = i == QLatin1String("EMPREGADO");
    if (empregado)
        r.QtDiasCorridos = 0;
    if (trabalhado) {
        r.DtFim = inicio.addDays(r.QtDiasAviso - 1);
        r.DiasEditaveis = true;
    } else {
        r.DtFim = inicio;
        if (empregado) {
            // the employee's own indemnified notice owes no days
            r.QtDiasAviso = 0;
            r.QtDiasAjustados = 0;
        }
    }
    r.DtPagamento = DataPagamentoAviso(dm, r.DtFim, municipio, empregado && !trabalhado);
    return r;
}

std::optional<TDiasCumpridos> AjustaDiasCumpridos(TfdmKelvaran &dm, std::optional<int> digitados,
                                                  std::optional<int> qtDiasAviso, const QString &tipo,
                                                  const QDate &inicio, const QDate &fim, const QString &municipio)
{
    if (!digitados && !qtDiasAviso)
        return std::nullopt;
    const int aviso = qtDiasAviso.value_or(0);
    int dias = digitados.value_or(0);
    if (!digitados || dias == 0)
        dias = aviso;
    if (qtDiasAviso && dias > aviso)
        dias = aviso;
    TDiasCumpridos r;
    r.Dias = dias;
    r.DtFimAjustada =
        tipo.trimmed().toUpper() == QLatin1String("INDENIZADO") ? fim : inicio.addDays(dias - 1);
    r.DtPagamento = DataPagamentoAviso(dm, r.DtFimAjustada, municipio, false);
    return r;
}

QString LocalDataAviso(const QString &cidade, const QDate &data)
{
    return cidade + QStringLiteral(", ") + DataExtenso(data);
}
