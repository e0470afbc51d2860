#include "history/uHistFeriasDados.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

using namespace kvregras;

namespace {

QDate Data(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = TextoDeValor(v);
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    return iso.isValid() ? iso : LeData(t);
}

} // namespace

QList<TLinhaHistorico> ContrachequeHistFerias(const TCampoHistorico &campo)
{
    auto v = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    TMontaLinhasHistorico m(QString::fromLatin1(SECAO_CONTRACHEQUE_FERIAS), Data(campo(QStringLiteral("Dt_Ini_Ferias"))));
    const auto linha = LinhaHistorico;
    auto horas = [&](const char *qt) {
        return TMontaLinhasHistorico::Sufixo(FormataN(v(qt), 5, 2).trimmed(), v(qt), QStringLiteral("hora"),
                                             QStringLiteral("horas"));
    };
    auto credito = [&](int item, const char *c, const char *codigo, const char *qt = nullptr) {
        linha([&] {
            if (v(c) != 0 || item == 100)
                m.Credito(m.Texto(item) + (qt ? horas(qt) : QString()), v(c), QString::fromLatin1(codigo));
        });
    };
    credito(100, "Salario_Ferias", "eSocial1900");
    credito(101, "Hora_Extra_Diurna", "eSocial1100", "Qt_Hora_Extra_Diurna");
    credito(102, "DSR_Hora_Extra_Diurna", "eSocial1210");
    credito(103, "Hora_Extra_Noturna", "eSocial1101", "Qt_Hora_Extra_Noturna");
    credito(104, "DSR_Hora_Extra_Noturna", "eSocial1210");
    credito(108, "Vr_Ad_Noturno", "eSocial1130", "Qt_Hora_Ad_Noturno");
    credito(109, "DSR_Ad_Noturno", "eSocial1211");
    credito(105, "Adicional", "eSocial1901");
    credito(107, "Abono_Pec", "eSocial1930");
    credito(113, "Vr_Adicional_Abono", "eSocial1940");
    credito(111, "Vr_Dobra_Ferias", "eSocial1950");
    credito(112, "Vr_Terco_Dobra_Ferias", "eSocial1955");
    // the family allowance and the paid rest carry no incidence letters
    auto semLetras = [&](int item, const char *c, const std::function<QString()> &sufixo = {}) {
        linha([&] {
            if (v(c) != 0)
                m.CreditoSemLetras(m.Texto(item) + (sufixo ? sufixo() : QString()), v(c));
        });
    };
    semLetras(110, "Vr_Salario_Familia", [&] {
        return TMontaLinhasHistorico::Sufixo(FormataN(v("Cotas_SF"), 5, 2).trimmed(), v("Cotas_SF"),
                                             QStringLiteral("cota"), QStringLiteral("cotas"));
    });
    semLetras(106, "Repouso");
    for (const auto &[item, c] : {std::pair{200, "Vlr_INSS_Emp"}, std::pair{201, "Imposto_Renda"},
                                  std::pair{202, "Descontos"}})
        linha([&] {
            if (v(c) != 0)
                m.Debito(m.Texto(item), v(c));
        });
    m.Totais();
    return m.Linhas();
}

QDate DataEmissaoHistFerias(const QDate &inicio, bool notificacao)
{
    return inicio.addDays(notificacao ? -30 : -2);
}

QStringList ExcluiHistFerias(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                             const QString &Fracao, const QDate &inicio, const QDate &fim)
{
    const int matricula = InteiroRef(Matricula), ano = InteiroRef(Ano), mes = InteiroRef(Mes);
    const int fracao = InteiroRef(Fracao);
    const QString mesAno = QString::number(inicio.month()) + QLatin1Char('/') + QString::number(inicio.year());
    const QString acerto = QStringLiteral("Férias ") + mesAno + QStringLiteral(" - Acerto automático%");
    const QString reajuste = QStringLiteral("Férias ") + mesAno + QStringLiteral(" - Acerto reajuste salarial%");
    const QString movimento = QStringLiteral(" delete from Reg_Finc   where Data         = ?    and Matricula    = ?"
                                             "    and Categoria    = 'C'     and Descricao like ? ");
    QList<TMesReprocessar> reprocessar;
    // the months whose DAE held the vacation's income tax
    QList<std::pair<int, int>> meses{{ano, mes}};
    {
        const QDate pago = DataDeValor(
            dm.ComandoSelect(QStringLiteral(" select Dt_Pagamento from Ferias where Matricula = ? and Ano = ?"
                                            "    and Mes = ? and Fracao = ?"),
                             {matricula, ano, mes, fracao}));
        if (pago.isValid() && (pago.year() != ano || pago.month() != mes))
            meses.append({pago.year(), pago.month()});
    }
    const TTotaisAntesDaMudanca antes(dm, matricula, meses);
    // the payroll summary and annual statement count it in the month it was paid
    const TResumosAntesDaMudanca resumos(dm, matricula, meses);
    try {
        dm.EmTransacao([&] {
            const QDate pagamento = DataDeValor(
                dm.ComandoSelect(QStringLiteral(" select Dt_Pagamento from Ferias where Matricula = ? and Ano = ?"
                                                "    and Mes = ? and Fracao = ?"),
                                 {matricula, ano, mes, fracao}));
            dm.ComandoExec(movimento, {inicio, matricula, acerto});
            dm.ComandoExec(movimento, {inicio, matricula, reajuste});
            dm.ComandoExec(movimento, {fim, matricula, reajuste});
            dm.ComandoExec(QStringLiteral(" delete from GPS   where Matricula  = ?    and Ano_Rec    = ?"
                                          "    and Mes_Rec    = ?    and Referencia = 2 "),
                           {matricula, ano, mes});
            dm.ComandoExec(QStringLiteral(" delete from Ferias   where Matricula = ?    and Ano       = ?"
                                          "    and Mes       = ?    and Fracao    = ?"),
                           {matricula, ano, mes, fracao});
            // the month's DAE row no longer holds the vacation's income tax
            RecompoeRecolhimentoMes(dm, matricula, ano, mes);
            if (pagamento.isValid() && (pagamento.year() != ano || pagamento.month() != mes))
                RecompoeRecolhimentoMes(dm, matricula, pagamento.year(), pagamento.month());
            // the salaries of its days and a termination after it counted it
            if (inicio.isValid())
                reprocessar =
                    MarcaReprocessamento(dm, matricula, {inicio, fim.isValid() ? fim : inicio, inicio, QDate()});
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir o registro!\nNenhum registro foi excluído."));
    }
    return AvisosReprocessamento(reprocessar) + resumos.Avisos() + antes.Avisos();
}

QStringList CabecalhosHistFerias()
{
    return {QStringLiteral("Nome"), QStringLiteral("Matrícula"), QStringLiteral("Ano"), QStringLiteral("Mês"),
            QStringLiteral("Dt Início Férias"), QStringLiteral("Dt Fim Férias"), QStringLiteral("Salário"),
            QStringLiteral("Adicional"), QStringLiteral("Repouso"), QStringLiteral("Abono Pecuniário"),
            QStringLiteral("Terço Constitucional Abono"), QStringLiteral("Hora Extra Diurna"),
            QStringLiteral("DSR Hora Extra Diurna"), QStringLiteral("Hora Extra Noturna"),
            QStringLiteral("DSR Hora Extra Noturna"), QStringLiteral("Adicional Noturno"),
            QStringLiteral("DSR Adicional Noturno"), QStringLiteral("Salario-Família"),
            QStringLiteral("Dobra de Férias"), QStringLiteral("Terço de Dobra de Férias"), QStringLiteral("INSS"),
            QStringLiteral("Imposto Renda"), QStringLiteral("Descontos"), QStringLiteral("Créditos"),
            QStringLiteral("Débitos"), QStringLiteral("Líquido")};
}

QVariantList LinhaPlanilhaHistFerias(const TCampoHistorico &campo)
{
    auto texto = [&](const char *c) { return TextoDeValor(campo(QString::fromLatin1(c))); };
    auto data = [&](const char *c) { return Data(campo(QString::fromLatin1(c))).toString(QStringLiteral("dd/MM/yyyy")); };
    auto valor = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    QVariantList r{texto("Nome"), texto("Matricula"), texto("Ano"), texto("Mes"), data("Dt_Ini_Ferias"),
                   data("Dt_Fim_Ferias")};
    const char *creditos[] = {"Salario_Ferias", "Adicional", "Repouso", "Abono_Pec", "Vr_Adicional_Abono",
                              "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Hora_Extra_Noturna",
                              "DSR_Hora_Extra_Noturna", "Vr_Ad_Noturno", "DSR_Ad_Noturno", "Vr_Salario_Familia",
                              "Vr_Dobra_Ferias", "Vr_Terco_Dobra_Ferias"};
    const char *debitos[] = {"Vlr_INSS_Emp", "Imposto_Renda", "Descontos"};
    double somaCreditos = 0, somaDebitos = 0;
    for (const char *c : creditos) {
        r << valor(c);
        somaCreditos += valor(c);
    }
    for (const char *c : debitos) {
        r << valor(c);
        somaDebitos += valor(c);
    }
    r << somaCreditos << somaDebitos << somaCreditos - somaDebitos;
    return r;
}
