#include "payroll/uApuracaoFerias.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRubricas.h"

#include <QStringList>
#include <algorithm>

namespace {

// Days of the employee's leaves of a type inside the period.
int DiasLicenca(TfdmKelvaran &dm, int matricula, const QString &tipo, const QDate &ini, const QDate &fim)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dt_Inicio, Dt_Fim from Licenca "
                                            "where Matricula = ? and Tipo = ? and Dt_Inicio <= ? and Dt_Fim >= ?"),
                             {matricula, tipo, fim, ini});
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

// The grouped rows of the period start: (start, end, Ic_Processamento).
struct TGrupo
{
    QDate Inicio, Fim;
    QVariant Processamento;
};

QList<TGrupo> GruposPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select MATRICULA, DT_INI_AQUISIC, DT_FIM_AQUISIC, IC_PROCESSAMENTO, "
                                            " sum(QT_CONCEDIDA) as QT_CONCEDIDA    from FERIAS "
                                            "  where MATRICULA      = ?    and DT_INI_AQUISIC = ? "
                                            "  group by MATRICULA, DT_INI_AQUISIC, DT_FIM_AQUISIC, IC_PROCESSAMENTO "
                                            "  order by MATRICULA, DT_INI_AQUISIC, DT_FIM_AQUISIC, IC_PROCESSAMENTO"),
                             {matricula, inicio});
    QList<TGrupo> r;
    while (q.next())
        r << TGrupo{DataDeValor(q.value(1)), DataDeValor(q.value(2)), q.value(3)};
    // a group without a mark sorts first on both engines
    std::stable_sort(r.begin(), r.end(), [](const TGrupo &a, const TGrupo &b) {
        if (a.Fim != b.Fim)
            return a.Fim < b.Fim;
        const bool na = a.Processamento.isNull(), nb = b.Processamento.isNull();
        if (na != nb)
            return na;
        return !na && a.Processamento.toInt() < b.Processamento.toInt();
    });
    return r;
}

TPeriodoApurado Lista(TfdmKelvaran &dm, int matricula, const QDate &s, const QDate &e)
{
    const QList<TGrupo> grupos = GruposPeriodo(dm, matricula, s);
    if (grupos.isEmpty())
        return {s, e, QString::fromUtf8(SITUACAO_ABERTO), false};
    const QDate ini = grupos.first().Inicio.isValid() ? grupos.first().Inicio : s;
    const QDate fim = grupos.first().Fim.isValid() ? grupos.first().Fim : e;
    const int dias = ApuraDiasPeriodo(dm, matricula, ini, fim);
    return {ini, fim, VerificaSituacaoPeriodo(dm, matricula, ini, dias), false};
}

} // namespace

QList<TPeriodoApurado> ApuraPeriodos(TfdmKelvaran &dm, int matricula, const QDate &admissao, const QDate &dataFim)
{
    QList<TPeriodoApurado> r;
    if (matricula == 0 || !admissao.isValid() || !dataFim.isValid())
        return r;
    // the complete periods by the one rule of the periods (the termination
    // walks the same): from the admission, a start registered by hand, or
    // the return from a leave that lost the period before
    for (const TPeriodoAquisitivo &p : PeriodosAquisitivos(dm, QString::number(matricula), admissao, dataFim)) {
        if (!(p.Fim < dataFim))
            continue;
        if (p.Perdido && GruposPeriodo(dm, matricula, p.Inicio).isEmpty())
            r << TPeriodoApurado{p.Inicio, p.Fim, QString::fromUtf8(SITUACAO_PERDIDO), false};
        else
            r << Lista(dm, matricula, p.Inicio, p.Fim);
    }
    return r;
}

int ApuraDiasPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim)
{
    const QString mat = QString::number(matricula);
    double carga = 0;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Carga_Horaria_Semanal from Empregad where Matricula = ?"),
                                 {matricula});
        if (q.next())
            carga = NumeroDeValor(q.value(0));
    }
    if (carga == 0)
        carga = 44;
    const int faltas = VerificaDiasFaltas(dm, mat, inicio, fim);
    const int licenca = DiasLicenca(dm, matricula, QStringLiteral("21"), inicio, fim);
    int dias = DiasFeriasDoPeriodo(faltas + licenca, carga, fim);
    // a period lost to a leave gives none (the one rule of the periods)
    if (PerdaPeriodoAquisitivo(dm, mat, inicio, fim, fim).Perdido)
        dias = 0;
    return dias;
}

QString VerificaSituacaoPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, int diasDireito)
{
    const int concedidos = int(dm.ComandoSelectDbl(QStringLiteral("select coalesce(sum(Qt_Concedida), 0) from Ferias "
                                                                  "where Matricula = ? and Dt_Ini_Aquisic = ?"),
                                                   {matricula, inicio}));
    QString situacao;
    for (const TGrupo &g : GruposPeriodo(dm, matricula, inicio)) {
        if (g.Processamento.isNull())
            situacao = QString::fromUtf8(SITUACAO_PROCESSADO);
        else if (g.Processamento.toInt() == PROCESSAMENTO_REAL)
            situacao = QString::fromUtf8(concedidos < diasDireito ? SITUACAO_INCOMPLETO : SITUACAO_PROCESSADO);
        else
            situacao = QString::fromUtf8(SITUACAO_FECHADO);
    }
    return situacao;
}

void ReabrePeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio)
{
    dm.ComandoExec(QStringLiteral(" delete from Ferias   where Matricula = ?    and Dt_Ini_Aquisic = ? "
                                  "    and Ic_Processamento = ? "),
                   {matricula, inicio, PROCESSAMENTO_VIRTUAL});
}

void FechaPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim)
{
    dm.EmTransacao(
        [&] {
            ReabrePeriodo(dm, matricula, inicio);
            const int ano = fim.year(), mes = fim.month();
            // the next free fraction of the month: a processed vacation of
            // that month keeps its own
            const int fracao = dm.RecuperaProximoNumero(
                QStringLiteral("select max(Fracao) from Ferias where Matricula = ? and Ano = ? and Mes = ?"),
                {matricula, ano, mes});
            QStringList colunas = {"Matricula", "Ano", "Mes", "Fracao", "Dt_Ini_Ferias", "Dt_Fim_Ferias",
                                   "Dt_Ini_Aquisic", "Dt_Fim_Aquisic"};
            QVariantList valores = {matricula, ano, mes, fracao, QVariant(), QVariant(), inicio, fim};
            // every amount and count from Salario_Ferias to Vr_Salario_Familia is 0
            bool dentro = false;
            for (const TColunaEsquema &c : TabelaEsquema(QStringLiteral("Ferias"))->Colunas) {
                const QString nome = c.nome();
                if (nome.compare(QStringLiteral("Salario_Ferias"), Qt::CaseInsensitive) == 0)
                    dentro = true;
                if (dentro) {
                    colunas << nome;
                    valores << 0;
                }
                if (nome.compare(QStringLiteral("Vr_Salario_Familia"), Qt::CaseInsensitive) == 0)
                    break;
            }
            colunas << QStringLiteral("Ic_Processamento");
            valores << PROCESSAMENTO_VIRTUAL;
            QStringList marcas;
            for (int i = 0; i < colunas.size(); ++i)
                marcas << QStringLiteral("?");
            dm.ComandoExec(QStringLiteral("insert into Ferias (") + colunas.join(QStringLiteral(", ")) +
                               QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                           valores);
        },
        true);
}

int ProcessaPeriodos(TfdmKelvaran &dm, int matricula, const QList<TPeriodoApurado> &periodos)
{
    int alterados = 0;
    try {
        dm.EmTransacao(
            [&] {
                alterados = 0;
                for (const TPeriodoApurado &p : periodos) {
                    if (!p.Processar)
                        continue;
                    if (p.Situacao == QLatin1String(SITUACAO_ABERTO) ||
                        p.Situacao == QLatin1String(SITUACAO_INCOMPLETO)) {
                        FechaPeriodo(dm, matricula, p.Inicio, p.Fim);
                        ++alterados;
                    } else if (p.Situacao == QLatin1String(SITUACAO_FECHADO)) {
                        ReabrePeriodo(dm, matricula, p.Inicio);
                        ++alterados;
                    }
                }
            },
            true);
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao processar férias!"));
    }
    return alterados;
}

QList<TLinhaDetalheFerias> DetalheFerias(const std::function<QVariant(const QString &)> &campo)
{
    QList<TLinhaDetalheFerias> r;
    const QString secao = QString::fromLatin1(SECAO_CONTRACHEQUE_FERIAS);
    const QString zero = FormataN(0, 18, 2);
    auto valor = [&](const char *coluna, double &v) {
        const QVariant x = campo(QString::fromLatin1(coluna));
        if (!x.isValid())
            return false;
        bool ok = true;
        v = x.isNull() ? 0.0 : x.toDouble(&ok);
        return ok;
    };
    struct TCredito
    {
        int item;
        const char *coluna, *quantidade;
    };
    static const TCredito creditos[] = {
        {100, "Salario_Ferias", nullptr},
        {101, "Hora_Extra_Diurna", "Qt_Hora_Extra_Diurna"},
        {102, "DSR_Hora_Extra_Diurna", nullptr},
        {103, "Hora_Extra_Noturna", "Qt_Hora_Extra_Noturna"},
        {104, "DSR_Hora_Extra_Noturna", nullptr},
        {105, "Adicional", nullptr},
        {106, "Repouso", nullptr},
        {107, "Abono_Pec", nullptr},
        {108, "Vr_Ad_Noturno", "Qt_Hora_Ad_Noturno"},
        {109, "DSR_Ad_Noturno", nullptr},
        {110, "Vr_Salario_Familia", "Cotas_SF"},
        {111, "Vr_Dobra_Ferias", nullptr},
        {112, "Vr_Terco_Dobra_Ferias", nullptr},
        {113, "Vr_Adicional_Abono", nullptr},
    };
    double totalCreditos = 0, totalDebitos = 0;
    for (const TCredito &c : creditos) {
        double v = 0;
        if (!valor(c.coluna, v) || (v == 0 && c.item != 100))
            continue;
        QString texto = RecuperaDescricaoRubrica(secao, c.item);
        if (c.quantidade) {
            double q = 0;
            if (!valor(c.quantidade, q))
                continue;
            texto += QStringLiteral(" (") + FormataN(q, 5, 2).trimmed() +
                     (c.item == 110 ? QStringLiteral(" cotas)") : QStringLiteral(" horas)"));
        }
        r << TLinhaDetalheFerias{texto, FormataN(v, 18, 2), zero};
        totalCreditos += v;
    }
    static const std::pair<int, const char *> debitos[] = {
        {200, "Vlr_INSS_Emp"}, {201, "Imposto_Renda"}, {202, "Descontos"}};
    for (const auto &[item, coluna] : debitos) {
        double v = 0;
        if (!valor(coluna, v) || v == 0)
            continue;
        r << TLinhaDetalheFerias{RecuperaDescricaoRubrica(secao, item), zero, FormataN(v, 18, 2)};
        totalDebitos += v;
    }
    totalCreditos = Arredonda(totalCreditos, 2);
    totalDebitos = Arredonda(totalDebitos, 2);
    const double liquido = Arredonda(totalCreditos - totalDebitos, 2);
    auto total = [&](int item, double v, bool credito) {
        if (credito)
            r << TLinhaDetalheFerias{RecuperaDescricaoRubrica(secao, item), FormataN(v, 18, 2), zero};
        else
            r << TLinhaDetalheFerias{RecuperaDescricaoRubrica(secao, item), zero, FormataN(v, 18, 2)};
    };
    total(901, totalCreditos, totalCreditos >= 0);
    total(902, totalDebitos, totalDebitos < 0);
    total(903, liquido, liquido >= 0);
    return r;
}
