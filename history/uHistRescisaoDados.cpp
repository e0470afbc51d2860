#include "history/uHistRescisaoDados.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasRescisao.h"
#include "rules/uRubricas.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"

using namespace kvregras;

namespace {

// How the quantity of a row is written after its text.
enum class TQuantidade { Nenhuma, Horas, HorasSemprePlural, Periodos, Cotas };

struct TItemCredito
{
    int Item;
    const char *Valor;
    const char *Codigo;
    const char *Qt = nullptr;
    TQuantidade Tipo = TQuantidade::Nenhuma;
    bool DoAviso = false;
};

using Q = TQuantidade;

// The credit rows before the month's overtime, in the payslip's order.
const TItemCredito CREDITOS[] = {
    {102, "Vlr_Aviso", "eSocial3030", nullptr, Q::Nenhuma, true},
    {142, "HE_Diurna_Aviso", "eSocial3030", "Qt_HE_Diurna_Aviso", Q::Horas, true},
    {143, "DSR_HE_Diurna_Aviso", "eSocial3030", nullptr, Q::Nenhuma, true},
    {144, "HE_Noturna_Aviso", "eSocial3030", "Qt_HE_Noturna_Aviso", Q::Horas, true},
    {145, "DSR_HE_Noturna_Aviso", "eSocial3030", nullptr, Q::Nenhuma, true},
    {146, "Vr_Ad_Noturno_Aviso", "eSocial3030", "Qt_Hora_Ad_Noturno_Aviso", Q::Horas, true},
    {147, "DSR_Ad_Noturno_Aviso", "eSocial3030", nullptr, Q::Nenhuma, true},
    {101, "Vlr_Salario", "eSocial3000"},
    {152, "Vr_Quebra_Estabilidade", ITEM_QUEBRA_ESTABILIDADE},
    {100, "Vr_Salario_Ant", "eSocial3000"},
    {107, "Vlr_13Sal", "eSocial3020"},
    {109, "HE_Diurna_Decimo", "eSocial1100", "Qt_HE_Diurna_Decimo", Q::Horas},
    {110, "DSR_HE_Diurna_Decimo", "eSocial1210"},
    {111, "HE_Noturna_Decimo", "eSocial1101"},
    {112, "DSR_HE_Noturna_Decimo", "eSocial1210"},
    {127, "Vr_Ad_Noturno_Decimo", "eSocial1130", "Qt_Hora_Ad_Noturno_Decimo", Q::Horas},
    {128, "DSR_Ad_Noturno_Decimo", "eSocial1211"},
    {108, "Vlr_13SalInd", "eSocial3010"},
    {134, "Vr_Dobra_Ferias", "eSocial3040", "Qt_Dobra_Ferias", Q::Periodos},
    {135, "Vr_Terco_Dobra_Ferias", "eSocial3070", "Qt_Dobra_Ferias", Q::Periodos},
    {115, "Vlr_Fer_Pro", "eSocial3050"},
    {136, "HE_Diurna_Ferias_Pro", "eSocial3050", "Qt_HE_Diurna_Ferias_Pro", Q::HorasSemprePlural},
    {137, "DSR_HE_Diurna_Ferias_Pro", "eSocial3050"},
    {138, "HE_Noturna_Ferias_Pro", "eSocial3050", "Qt_HE_Noturna_Ferias_Pro", Q::Horas},
    {139, "DSR_HE_Noturna_Ferias_Pro", "eSocial3050"},
    {140, "Vr_Ad_Noturno_Fer_Pro", "eSocial3050", "Qt_Ho_Ad_Noturno_Fer_Pro", Q::Horas},
    {141, "DSR_Ad_Noturno_Fer_Pro", "eSocial3050"},
    {116, "Vlr_Ad_Fer_Pro", "eSocial3070"},
    {117, "Vr_Ferias_Pro_Ind", "eSocial3065"},
    {118, "Vr_Ad_Ferias_Pro_Ind", "eSocial3070"},
    {113, "Vlr_Fer_Ven", "eSocial3060"},
    {103, "HE_Diurna_Ferias", "eSocial3060", "Qt_HE_Diurna_Ferias", Q::Horas},
    {104, "DSR_HE_Diurna_Ferias", "eSocial3060"},
    {105, "HE_Noturna_Ferias", "eSocial3060", "Qt_HE_Noturna_Ferias", Q::Horas},
    {106, "DSR_HE_Noturna_Ferias", "eSocial3060"},
    {129, "Vr_Ad_Noturno_Ferias", "eSocial3060", "Qt_Hora_Ad_Noturno_Ferias", Q::Horas},
    {130, "DSR_Ad_Noturno_Ferias", "eSocial3060"},
    {114, "Vlr_Ad_Fer_Ven", "eSocial3070"},
    {131, "Vr_Salario_Familia", "eSocial1720", "Cotas_SF", Q::Cotas},
    {119, "Cred_Indeniz", "eSocial3100"},
};

// The credit rows after the month's overtime.
const TItemCredito CREDITOS_FINAIS[] = {
    {125, "Vr_Ad_Noturno_Resc", "eSocial1130", "Qt_Hora_Ad_Noturno_Resc", Q::Horas},
    {126, "DSR_Ad_Noturno_Resc", "eSocial1211"},
    {132, "Bco_Horas_Horas", "eSocial1120"},
    {133, "Bco_Horas_DSR_Horas", "eSocial1210"},
};

const std::pair<int, const char *> DEBITOS_INICIAIS[] = {
    {210, "Vr_Faltas"},       {202, "Adiantamento_Salarial"}, {200, "Vlr_Ad_13Sal"}, {201, "Vlr_Pg_Aviso"},
    {211, "Vr_Vale_Transporte"}, {205, "INSS_Emp_Inden"},     {207, "Imposto_Renda"}, {206, "INSS_Emp_13Sal"},
    {208, "IR_13Sal"},        {209, "IR_Ferias"},             {203, "Deb_Indeniz"},
};

QString Quantidade(double qt, const QString &singular, const QString &plural, bool semprePlural = false)
{
    return TMontaLinhasHistorico::Sufixo(FormataN(qt, 5, 2).trimmed(), semprePlural ? 0 : qt, singular, plural);
}

QString Dias(int dias)
{
    return TMontaLinhasHistorico::Sufixo(QString::number(dias), dias, QStringLiteral("dia"), QStringLiteral("dias"));
}

} // namespace

QString TempoServicoHistRescisao(TMotor motor)
{
    return kvsql::DiferencaDias(motor, QStringLiteral("r.Dt_Rescisao"), QStringLiteral("e.Dt_Admissao")) +
           QStringLiteral(" + 1");
}

QList<TMovimentoHistRescisao> CarregaMovFinanceiroRescisao(TfdmKelvaran &dm, const QString &Matricula,
                                                           const QDate &inicio, const QDate &fim,
                                                           const QString &Categoria)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS, sum(Valor) as Valor"
                                            " from Reg_Finc"
                                            " where Matricula = ?"
                                            " and Data       >= ?"
                                            " and Data       <= ?"
                                            " and Categoria   = ?"
                                            " group by Matricula, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS"),
                             {InteiroRef(Matricula), inicio, fim,
                              Categoria});
    QList<TMovimentoHistRescisao> r;
    while (q.next()) {
        TMovimentoHistRescisao m;
        m.Descricao = q.value(0).toString();
        if (m.Descricao.trimmed().isEmpty())
            continue;
        m.RecId = int(r.size()) + 1;
        m.INSS = q.value(1).toString();
        m.IRRF = q.value(2).toString();
        m.FGTS = q.value(3).toString();
        m.Valor = NumeroDeValor(q.value(4));
        r << m;
    }
    return r;
}

QList<TLinhaHistorico> ContrachequeHistRescisao(TfdmKelvaran &dm, const TCampoHistorico &campo,
                                                QList<TMovimentoHistRescisao> *movimentos)
{
    if (movimentos)
        movimentos->clear();
    const QDate dtRescisao = DataDeValor(campo(QStringLiteral("Dt_Rescisao")));
    if (!dtRescisao.isValid())
        return {};
    const QString matricula = TextoDeValor(campo(QStringLiteral("Matricula")));
    // a value the lines' filters and sums would pass over is named first
    ConfereValoresEmpregado(dm, InteiroRef(matricula));
    const QString ano = QString::number(dtRescisao.year()), mes = QString::number(dtRescisao.month());
    auto v = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    TMontaLinhasHistorico m(QString::fromLatin1(SECAO_CONTRACHEQUE_RESCISAO), dtRescisao);

    const TRegArrayHoraExtra horas = RecuperaRegArrayHoraExtra(dm, matricula, ano, mes);
    const int diasFerias =
        PegaCampo(VerificaFerias(dm, matricula, PrimeiroDiaMes(dtRescisao), UltimoDiaMes(dtRescisao)), 1,
                  QLatin1Char(';'))
            .toInt();
    double salarioFerias = 0, adicionalFerias = 0, inssFerias = 0;
    if (diasFerias > 0) {
        salarioFerias = RecuperaSalarioFeriasMes(dm, matricula, ano, mes);
        adicionalFerias = RecuperaAdicionalFeriasMes(dm, matricula, ano, mes);
        inssFerias = RecuperaINSSFerias(dm, matricula, ano, mes, QStringLiteral("Empregado"));
        LinhaHistorico([&] { m.Credito(m.Texto(148) + Dias(diasFerias), salarioFerias, QStringLiteral("eSocial1910")); });
        LinhaHistorico([&] { m.Credito(m.Texto(149) + Dias(diasFerias), adicionalFerias, QStringLiteral("eSocial1920")); });
        LinhaHistorico([&] { m.Credito(m.Texto(150) + Dias(diasFerias), inssFerias, QStringLiteral("eSocial5183")); });
    }

    const bool comAviso = v("Vlr_Aviso") > 0;
    auto credito = [&](const TItemCredito &c) {
        LinhaHistorico([&] {
            if (c.DoAviso && !comAviso)
                return;
            const double valor = v(c.Valor);
            if (valor == 0)
                return;
            QString texto = m.Texto(c.Item);
            if (c.Qt) {
                const double qt = v(c.Qt);
                switch (c.Tipo) {
                case Q::Horas:
                case Q::HorasSemprePlural:
                    texto += Quantidade(qt, QStringLiteral("hora"), QStringLiteral("horas"),
                                        c.Tipo == Q::HorasSemprePlural);
                    break;
                case Q::Periodos:
                    texto += Quantidade(qt, QStringLiteral("período"), QStringLiteral("períodos"));
                    break;
                case Q::Cotas:
                    texto += Quantidade(qt, QStringLiteral("cota"), QStringLiteral("cotas"));
                    break;
                case Q::Nenhuma:
                    break;
                }
            }
            m.Credito(texto, valor, QString::fromLatin1(c.Codigo));
        });
    };
    for (const TItemCredito &c : CREDITOS)
        credito(c);

    // the month's overtime: all day rows, their rest reflexes, then the night ones
    auto horaExtra = [&](int item, const QString &periodo, bool dsr, const char *codigo) {
        for (int k = 1; k <= TRegArrayHoraExtra::Entradas; ++k) {
            if (horas.Periodo[k] != periodo)
                continue;
            const double valor = dsr ? horas.VrDSR[k] : horas.VrHoras[k];
            if (valor <= 0)
                continue;
            const QString qt = FormataN(horas.QtHoras[k], 5, 2).trimmed();
            m.Credito(m.Texto(item) + QStringLiteral(" (") + qt + QLatin1Char(' ') +
                          (horas.QtHoras[k] == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) +
                          QStringLiteral(" a ") + FloatTexto(horas.Percentual[k], 2) + QStringLiteral("% )"),
                      valor, QString::fromLatin1(codigo));
        }
    };
    horaExtra(121, QStringLiteral("D"), false, "eSocial1100");
    horaExtra(122, QStringLiteral("D"), true, "eSocial1210");
    horaExtra(123, QStringLiteral("N"), false, "eSocial1101");
    horaExtra(124, QStringLiteral("N"), true, "eSocial1210");
    for (const TItemCredito &c : CREDITOS_FINAIS)
        credito(c);

    // the credit movements from the first of the month to the termination
    const QList<TMovimentoHistRescisao> mov =
        CarregaMovFinanceiroRescisao(dm, matricula, PrimeiroDiaMes(dtRescisao), dtRescisao, QStringLiteral("C"));
    for (const TMovimentoHistRescisao &c : mov)
        if (c.Valor > 0)
            m.CreditoLetras(QStringLiteral("Mov. Financeiro: ") + c.Descricao, c.Valor, c.INSS + c.IRRF + c.FGTS);
    if (movimentos)
        *movimentos = mov;

    auto debito = [&](int item, const std::function<double()> &valor, const QString &quantidade = QString()) {
        LinhaHistorico([&] {
            if (const double d = valor(); d != 0)
                m.Debito(m.Texto(item) + quantidade, d);
        });
    };
    for (const auto &[item, c] : DEBITOS_INICIAIS)
        debito(item, [&] { return v(c); });
    if (diasFerias > 0)
        debito(212, [&] { return salarioFerias + adicionalFerias; }, Dias(diasFerias));
    debito(204, [&] { return v("Vlr_Fin_Deb"); });
    debito(213, [&] { return v("Vr_Ferias_Antecipadas"); },
           TextoComDias(QString(), v("Qt_Ferias_Antecipadas")));
    m.Totais();
    return m.Linhas();
}

TCompetenciaRescisao CompetenciaHistRescisao(TfdmKelvaran &dm, const QDate &dtRescisao)
{
    TCompetenciaRescisao c;
    if (!dtRescisao.isValid())
        return c;
    const QString texto = dtRescisao.toString(QStringLiteral("dd/MM/yyyy"));
    c.Mes = ZerosNumeros(texto.mid(3, 2), 2);
    c.Ano = texto.mid(6, 4);
    const QDate seguinte = dtRescisao.addMonths(1);
    c.Vencimento = CalculaPrazos(dm, QDate(seguinte.year(), seguinte.month(), 20), QStringLiteral("-"), true);
    return c;
}

QStringList ExcluiHistRescisao(TfdmKelvaran &dm, const QString &Matricula, bool excluiAviso)
{
    const int matricula = InteiroRef(Matricula);
    QDate data;
    const QDate rescisao = DataDeValor(
        dm.ComandoSelect(QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ?"), {matricula}));
    const TTotaisAntesDaMudanca antes(dm, matricula,
                                      rescisao.isValid() ? QList<std::pair<int, int>>{{rescisao.year(), rescisao.month()}}
                                                         : QList<std::pair<int, int>>{});
    const TResumosAntesDaMudanca resumos(dm, matricula,
                                         rescisao.isValid()
                                             ? QList<std::pair<int, int>>{{rescisao.year(), rescisao.month()}}
                                             : QList<std::pair<int, int>>{});
    try {
        dm.EmTransacao([&] {
            data = DataDeValor(dm.ComandoSelect(
                QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ?"), {matricula}));
            dm.ComandoExec(QStringLiteral(" update Empregad     set Dt_Demissao = null   where Matricula   = ?"),
                           {matricula});
            dm.ComandoExec(QStringLiteral(" delete from Rescisao   where Matricula = ?"), {matricula});
            dm.ComandoExec(QStringLiteral(" delete from GPS   where Matricula  = ?    and Referencia = 5 "), {matricula});
            dm.ComandoExec(QStringLiteral(" delete from Simples   where Matricula = ?"
                                          "    and Id_Referencia in (31,32,33,34,35) "),
                           {matricula});
            if (excluiAviso)
                dm.ComandoExec(QStringLiteral(" delete from A_Previo   where Matricula = ?"), {matricula});
            // the month waits no more for the termination, but for its
            // salary, which the termination paid
            if (data.isValid())
                MarcaSalarioMes(dm, matricula, data.year(), data.month());
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir o registro!\nNenhum registro foi excluído."));
    }
    if (!data.isValid())
        return {};
    return QStringList{QStringLiteral("A rescisão excluída pagava o salário de %1: processe-o em Pagamento de "
                                      "Salários.")
                               .arg(NomeMes(data.month()).toLower() + QLatin1Char('/') +
                                    QString::number(data.year())) +
                           TextoMesDesatualizado(data.year(), data.month())} +
           resumos.Avisos() + antes.Avisos();
}
