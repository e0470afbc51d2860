#include "history/uHistDecimoDados.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <algorithm>

using namespace kvregras;

namespace {

const char *const MEDIAS[] = {"Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Hora_Extra_Noturna",
                              "DSR_Hora_Extra_Noturna", "Vr_Ad_Noturno", "DSR_Ad_Noturno"};

} // namespace

TValoresHistDecimo ValoresHistDecimo(const TCampoHistorico &campo)
{
    auto v = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    double medias = 0;
    for (const char *c : MEDIAS)
        medias += v(c);
    TValoresHistDecimo r;
    r.Parcela1 = v("Vlr_Parcela_1");
    r.Parcela2 = v("Mes_Parcela_2") != 0 ? v("Vlr_Parcela_2") + medias - r.Parcela1 : 0;
    r.Reposicao = v("Reposicao_INSS");
    r.INSS = v("Vlr_INSS_Emp");
    r.IR = v("Imposto_Renda");
    r.Liquido = r.Parcela1 + r.Parcela2 + r.Reposicao - r.INSS - r.IR;
    return r;
}

QList<TLinhaHistorico> ContrachequeHistDecimo(const TCampoHistorico &campo, int parcela)
{
    auto v = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    const double p1 = v("Vlr_Parcela_1"), p2 = v("Vlr_Parcela_2");
    QDate referencia;
    const int ano = int(v("Ano")), mes2 = int(v("Mes_Parcela_2"));
    if (mes2 >= 1 && mes2 <= 12)
        referencia = QDate(ano, mes2, 1);
    TMontaLinhasHistorico m(QString::fromLatin1(SECAO_CONTRACHEQUE_DECIMO_PARCELA2), referencia);
    const QString secaoTextos = QString::fromLatin1(SECAO_CONTRACHEQUE_DECIMO);
    auto t = [&](int item) { return RecuperaDescricaoRubrica(secaoTextos, item); };
    const auto linha = LinhaHistorico;
    auto horas = [&](const char *qt) {
        return TMontaLinhasHistorico::Sufixo(FormataN(v(qt), 5, 2).trimmed(), v(qt), QStringLiteral("hora"),
                                             QStringLiteral("horas"));
    };
    // each instalment as its payslip paid it: the first alone; the second
    // credits the whole 13th salary and takes the first back
    if (p2 == 0 || parcela != 2) {
        if (p1 != 0)
            linha([&] { m.CreditoSemIncidencia(t(100), p1); });
    } else if (p2 > 0) {
        linha([&] { m.Credito(t(101), p2, QStringLiteral("eSocial1810")); });
        auto credito = [&](int item, const char *c, const char *codigo, const char *qt = nullptr) {
            linha([&] {
                if (v(c) != 0)
                    m.Credito(t(item) + (qt ? horas(qt) : QString()), v(c), QString::fromLatin1(codigo));
            });
        };
        credito(103, "Hora_Extra_Diurna", "eSocial1100", "Qt_Hora_Extra_Diurna");
        credito(104, "DSR_Hora_Extra_Diurna", "eSocial1210");
        credito(105, "Hora_Extra_Noturna", "eSocial1101", "Qt_Hora_Extra_Noturna");
        credito(106, "DSR_Hora_Extra_Noturna", "eSocial1210");
        credito(107, "Vr_Ad_Noturno", "eSocial1130", "Qt_Hora_Ad_Noturno");
        credito(108, "DSR_Ad_Noturno", "eSocial1211");
        linha([&] {
            if (v("Reposicao_INSS") != 0)
                m.CreditoSemIncidencia(t(102), v("Reposicao_INSS"));
        });
        linha([&] {
            if (v("Vlr_INSS_Emp") != 0)
                m.Debito(t(200), v("Vlr_INSS_Emp"));
        });
        linha([&] {
            if (v("Imposto_Renda") != 0)
                m.Debito(t(201), v("Imposto_Renda"));
        });
        if (p1 != 0)
            linha([&] { m.Debito(t(202), p1); });
    }
    // the totals take the texts of the 13th-salary payslip
    QList<TLinhaHistorico> linhas = m.Linhas();
    const double creditos = m.TotalCreditos(), debitos = m.TotalDebitos();
    auto total = [&](int item, double valor, bool credor) {
        TLinhaHistorico l;
        l.Descricao = t(item);
        (credor == (valor >= 0) ? l.Credito : l.Debito) = valor;
        linhas << l;
    };
    total(901, creditos, true);
    total(902, debitos, false);
    total(903, creditos - debitos, true);
    return linhas;
}

QStringList ExcluiHistDecimo(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, int MesParcela2)
{
    const int matricula = InteiroRef(Matricula), ano = InteiroRef(Ano);
    QList<TMesReprocessar> reprocessar;
    QStringList espelhos;
    // the months whose DAE held the instalments' FGTS, INSS and income tax
    QList<std::pair<int, int>> mesesDAE{{ano, 12}};
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes_Parcela_1, Mes_Parcela_2 from Pg_13Sal "
                                                     "  where Matricula = ? and Ano = ? "),
                                      {matricula, ano});
        if (q.next())
            for (int i : {0, 1})
                if (const int m = q.value(i).toInt(); m >= 1 && m <= 12 && !mesesDAE.contains({ano, m}))
                    mesesDAE.prepend({ano, m});
    }
    const TTotaisAntesDaMudanca antes(dm, matricula, mesesDAE);
    // each instalment counts in the summary of the month it was paid
    const TResumosAntesDaMudanca resumos(dm, matricula, mesesDAE);
    try {
        dm.EmTransacao([&] {
            espelhos.clear();
            // December's salary pays the year's averages less those the 13th
            // salary paid, and what a raise left it short: the averages it
            // paid, or a December that revised it, leave that salary out of
            // date
            const bool comMedias =
                (DecimoGravadoPorInteiro(dm, matricula, ano) && DezembroRevisaODecimo(dm, matricula, ano)) ||
                dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Pg_13Sal where Matricula = ? and Ano = ?"
                                                   "    and (coalesce(Hora_Extra_Diurna, 0) <> 0 "
                                                   "     or coalesce(DSR_Hora_Extra_Diurna, 0) <> 0 "
                                                   "     or coalesce(Hora_Extra_Noturna, 0) <> 0 "
                                                   "     or coalesce(DSR_Hora_Extra_Noturna, 0) <> 0 "
                                                   "     or coalesce(Vr_Ad_Noturno, 0) <> 0 "
                                                   "     or coalesce(DSR_Ad_Noturno, 0) <> 0) "),
                                    {matricula, ano}) > 0;
            if (MesParcela2 > 0)
                dm.ComandoExec(QStringLiteral(" delete from Reg_Finc   where Matricula = ?    and Data      = ?"
                                              "    and Descricao = ?"),
                               {matricula, QDate(ano, MesParcela2, 1),
                                QStringLiteral(":Reposição INSS décimo terceiro salário")});
            // the year's row, whatever month the guides collect it in
            dm.ComandoExec(QStringLiteral(" delete from GPS   where Matricula  = ?    and Ano_Ref    = ?"
                                          "    and Mes_Ref    = 12     and Referencia = 3 "),
                           {matricula, ano});
            dm.ComandoExec(QStringLiteral(" delete from Pg_13Sal   where Matricula = ?    and Ano       = ?"),
                           {matricula, ano});
            // the months whose DAE rows collected the instalments' FGTS
            QList<int> meses{12};
            {
                TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes from Simples where Matricula = ? and Ano = ? "
                                                        "    and Id_Referencia = 21 "),
                                         {matricula, ano});
                while (q.next())
                    meses << q.value(0).toInt();
            }
            std::sort(meses.begin(), meses.end());
            meses.erase(std::unique(meses.begin(), meses.end()), meses.end());
            QList<double> fgtsAntes;
            for (int m : meses) {
                const TRecolhimentoMes r = ComposicaoRecolhimentoMes(dm, matricula, ano, m);
                fgtsAntes << Arredonda(r.FGTSDecimo + r.IcFGTSDecimo, 2);
            }
            // the contributions and income tax of the 13th salary's own DAE
            const double contribuicoes = Arredonda(
                dm.ComandoSelectDbl(QStringLiteral(" select coalesce(sum(coalesce(Vr_INSS_Empregado, 0) "
                                                   "    + coalesce(Vr_INSS_Empregador, 0) + coalesce(Vr_SAT, 0) "
                                                   "    + coalesce(Vr_IRRF, 0)), 0) "
                                                   "   from Simples where Matricula = ? and Ano = ? "
                                                   "    and Id_Referencia in (21, 22) "),
                                    {matricula, ano}),
                2);
            dm.ComandoExec(QStringLiteral(" delete from Simples   where Matricula      = ?    and Ano            = ?"
                                          "    and Id_Referencia in (21,22) "),
                           {matricula, ano});

            for (int m : meses)
                RecompoeRecolhimentoMes(dm, matricula, ano, m);
            // a termination of the year counted the instalments paid
            const QDate dezembro(ano, 12, 1);
            reprocessar = MarcaReprocessamento(dm, matricula,
                                               {comMedias ? dezembro : QDate(), comMedias ? dezembro : QDate(),
                                                QDate(ano, 1, 1), QDate(ano, 12, 31)});
            // a mirror of a month printed before holds the FGTS taken out (a
            // month that waits for a run is told so above)
            for (int i = 0; i < meses.size(); ++i)
                if (fgtsAntes[i] > 0 &&
                    ReprocessarMes(dm, matricula, ano, meses[i]) == TReprocessar::Nenhum) {
                    const QString competencia =
                        NomeMes(meses[i]).toLower() + QLatin1Char('/') + QString::number(ano);
                    espelhos << QStringLiteral(
                                    "FGTS do 13º (R$ %1) retirado do DAE da competência %2 (Salários).")
                                    .arg(FormataN(fgtsAntes[i], 0, 2), competencia);
                    if (const QString e = AvisoEspelhoDAE(dm, matricula, ano, meses[i]); !e.isEmpty())
                        espelhos.last() += QLatin1Char(' ') + e;
                }
            if (contribuicoes > 0)
                espelhos << QStringLiteral("INSS e IRRF do 13º (R$ %1) retirados do DAE do Décimo Terceiro de %2: "
                                           "o espelho desse DAE impresso antes não vale mais.")
                                .arg(FormataN(contribuicoes, 0, 2))
                                .arg(ano);
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir o registro!\nNenhum registro foi excluído."));
    }
    return espelhos + AvisosReprocessamento(reprocessar) + resumos.Avisos() + antes.Avisos({matricula});
}

QStringList CabecalhosHistDecimo()
{
    return {QStringLiteral("Nome"),           QStringLiteral("Matrícula"),       QStringLiteral("Ano"),
            QStringLiteral("Mês Parcela 1"),  QStringLiteral("Mês Parcela 2"),   QStringLiteral("Valor Parcela 1"),
            QStringLiteral("Valor Parcela 2"), QStringLiteral("Reposição INSS"), QStringLiteral("INSS"),
            QStringLiteral("Imposto Renda"),  QStringLiteral("Valor Líquido")};
}

QVariantList LinhaPlanilhaHistDecimo(const TCampoHistorico &campo)
{
    auto texto = [&](const char *c) { return TextoDeValor(campo(QString::fromLatin1(c))); };
    auto valor = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    return {texto("Nome"),          texto("Matricula"),      texto("Ano"),
            texto("Mes_Parcela_1"), texto("Mes_Parcela_2"),  valor("Vlr_Parcela_1"),
            valor("Vlr_Parcela_2"), valor("Reposicao_INSS"), valor("Vlr_INSS_Emp"),
            valor("Imposto_Renda"), ValoresHistDecimo(campo).Liquido};
}
