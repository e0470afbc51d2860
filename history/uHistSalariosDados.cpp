#include "history/uHistSalariosDados.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <QLocale>
#include <QSqlRecord>

using namespace kvregras;

namespace {

// Quantities of the captions: "2,00", "12,50".
QString Quantidade(double valor)
{
    return FormataN(valor, 5, 2).trimmed();
}

// The shortest form of a number with the decimal comma ("1,5", "2").
QString Curto(double valor)
{
    QString t = QString::number(valor, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace

TMovimentosHistSalario CarregaCreditosDebitosSalario(TfdmKelvaran &dm, const QString &Matricula,
                                                     const QString &Ano, const QString &Mes)
{
    TMovimentosHistSalario r;
    const QDate d1 = PrimeiroDiaRef(Ano, Mes);
    const QDate d2 = UltimoDiaMes(d1);
    const int matricula = InteiroRef(Matricula);
    QDate iniFerias, fimFerias;
    const QString periodo = RecuperaPeriodoFerias(dm, Matricula, Ano, Mes);
    if (!periodo.isEmpty()) {
        iniFerias = LeData(PegaCampo(periodo, 1, QLatin1Char(';')));
        fimFerias = LeData(PegaCampo(periodo, 2, QLatin1Char(';')));
    }
    try {
        const QString onde = QStringLiteral(" from Reg_Finc   where Data >= ?    and Data <= ?    and Matricula = ? ");
        const QString grupo =
            QStringLiteral(" group by Matricula, Numero, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS order by Numero, Descricao ");
        auto credito = [&](const TConsultaBanco &q) {
            return q.value(0).toString() + QLatin1Char(';') + FloatTexto(NumeroDeValor(q.value(5)), 2) +
                   QLatin1Char(';') + q.value(2).toString() + q.value(3).toString() + q.value(4).toString();
        };
        // the salary movements, then the other credits (terminations left out)
        TConsultaBanco s = dm.Executa(
            QStringLiteral(" select Descricao, Numero, Ic_INSS, Ic_IRRF, Ic_FGTS, sum(Valor) as MovimentoSalario") +
                onde +
                QStringLiteral("    and upper(Categoria) = 'C'    and ( upper(Descricao) like ? or upper(Descricao) like ? ) ") +
                grupo,
            {d1, d2, matricula, QStringLiteral("SALÁRIO%"), QStringLiteral("SALARIO%")});
        while (s.next()) {
            r.MovimentoSalario += NumeroDeValor(s.value(5));
            r.Creditos << credito(s);
        }
        TConsultaBanco b = dm.Executa(
            QStringLiteral(" select Descricao, Numero, Ic_INSS, Ic_IRRF, Ic_FGTS, sum(Valor) as Bonificacoes") + onde +
                QStringLiteral("    and upper(Categoria) = 'C'    and upper(Descricao) not like ?"
                               "    and upper(Descricao) not like ?    and upper(Descricao) not like ?"
                               "    and upper(Descricao) not like ? ") +
                grupo,
            {d1, d2, matricula, QStringLiteral("SALÁRIO%"), QStringLiteral("SALARIO%"), QStringLiteral("RESCISÃO%"),
             QStringLiteral("RESCISAO%")});
        while (b.next())
            r.Creditos << credito(b);
        TConsultaBanco d = dm.Executa(QStringLiteral(" select Data, Descricao, Valor") + onde +
                                     QStringLiteral("    and upper(Categoria) = 'D'    and upper(Descricao) <> ? "
                                                    " order by Data, Numero "),
                                 {d1, d2, matricula, QStringLiteral("(ADIANTAMENTO SALARIAL)")});
        while (d.next()) {
            const QDate data = LeData(TextoDeValor(d.value(0)));
            if (!periodo.isEmpty() && data >= iniFerias && data <= fimFerias)
                continue;
            r.Debitos << d.value(1).toString() + QLatin1Char(';') + FloatTexto(NumeroDeValor(d.value(2)), 2);
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao calcular bonificações/descontos!"));
    }
    return r;
}

TDiferencasHistSalario CalculaDiferencasMediasSalario(TfdmKelvaran &dm, const QString &Matricula,
                                                      const QString &Ano, const QString &Mes)
{
    TDiferencasHistSalario r;
    if (InteiroRef(Mes) != 12)
        return r;
    const TDiferencaDecimoPaga d = DiferencaDecimoPaga(dm, InteiroRef(Matricula), InteiroRef(Ano));
    r.Medias = d.Medias;
    r.INSS = d.INSSEmpregado;
    r.IRRF = d.IRRF;
    return r;
}

QList<TLinhaHistorico> ContrachequeHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                               const QString &Mes)
{
    const QDate d1 = PrimeiroDiaRef(Ano, Mes);
    const QDate d2 = UltimoDiaMes(d1);
    // a value the lines' filters and sums would pass over is named first
    ConfereValoresEmpregado(dm, InteiroRef(Matricula));
    TConsultaBanco q = dm.Executa(QStringLiteral(" select * from Pagm_Sal   where Matricula = ?    and Ano = ?    and Mes = ?"),
                             {InteiroRef(Matricula), InteiroRef(Ano), InteiroRef(Mes)});
    if (!q.next())
        return {};
    const QSqlRecord registro = q.record();
    const TCampoHistorico campo = LeitorLinhaHistorico(
        dm, QStringLiteral("Pagm_Sal"), [&registro](const QString &c) { return registro.indexOf(c) >= 0; },
        [&q](const QString &c) { return q.value(c); });
    auto v = [&campo](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };

    const TMovimentosHistSalario mov = CarregaCreditosDebitosSalario(dm, Matricula, Ano, Mes);
    const TDiferencasHistSalario dif = CalculaDiferencasMediasSalario(dm, Matricula, Ano, Mes);
    const TRegArrayHoraExtra he = HorasExtrasDoPagamento(
        dm, Matricula, Ano, Mes,
        {v("Qt_Hora_Extra_Diurna"), v("Hora_Extra_Diurna"), v("DSR_Hora_Extra_Diurna"), v("Qt_Hora_Extra_Noturna"),
         v("Hora_Extra_Noturna"), v("DSR_Hora_Extra_Noturna")});
    const int dias = PegaCampo(VerificaFerias(dm, Matricula, d1, d2), 1, QLatin1Char(';')).toInt();
    double inssFerias = 0, salarioFerias = 0, adicionalFerias = 0;
    if (dias > 0) {
        inssFerias = RecuperaINSSFerias(dm, Matricula, Ano, Mes, QStringLiteral("Empregado"));
        salarioFerias = RecuperaSalarioFeriasMes(dm, Matricula, Ano, Mes);
        adicionalFerias = RecuperaAdicionalFeriasMes(dm, Matricula, Ano, Mes);
    }

    TMontaLinhasHistorico m(QString::fromLatin1(SECAO_CONTRACHEQUE_SALARIO), d1);
    auto t = [&m](int item) { return m.Texto(item); };
    const QString um = QStringLiteral("dia"), varios = QStringLiteral("dias");
    // each line stands alone: one whose column the table lacks is left out
    const auto linha = LinhaHistorico;
    if (dias > 0) {
        const QString sufixo = TMontaLinhasHistorico::Sufixo(QString::number(dias), dias, um, varios);
        linha([&] { m.Credito(t(111) + sufixo, salarioFerias, QStringLiteral("eSocial1910")); });
        linha([&] { m.Credito(t(112) + sufixo, adicionalFerias, QStringLiteral("eSocial1920")); });
        linha([&] { m.Credito(t(113) + sufixo, inssFerias, QStringLiteral("eSocial5183")); });
    }
    linha([&] {
        const int qt = int(v("Qt_Dias_Salario"));
        m.Credito(t(100) + (qt > 0 ? TMontaLinhasHistorico::Sufixo(QString::number(qt), qt, um, varios) : QString()),
                  v("Salario") - mov.MovimentoSalario, QStringLiteral("eSocial1000"));
    });
    for (int i = TVetorHoraExtra<double>::Primeiro; i <= TVetorHoraExtra<double>::Ultimo; ++i) {
        const bool diurno = he.Periodo[i] == QLatin1String("D"), noturno = he.Periodo[i] == QLatin1String("N");
        if (!diurno && !noturno)
            continue;
        const QString sufixo = QStringLiteral(" (") + Quantidade(he.QtHoras[i]) + QLatin1Char(' ') +
                               (he.QtHoras[i] == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) +
                               QStringLiteral(" a ") + FloatTexto(he.Percentual[i], 2) + QStringLiteral("% )");
        if (he.VrHoras[i] > 0)
            linha([&] {
                m.Credito(t(diurno ? 104 : 106) + sufixo, he.VrHoras[i],
                          diurno ? QStringLiteral("eSocial1100") : QStringLiteral("eSocial1101"));
            });
        if (he.VrDSR[i] > 0)
            linha([&] { m.Credito(t(diurno ? 105 : 107) + sufixo, he.VrDSR[i], QStringLiteral("eSocial1210")); });
    }
    linha([&] {
        if (v("Vr_Ad_Noturno") != 0)
            m.Credito(t(108) + TMontaLinhasHistorico::Sufixo(Quantidade(v("Qt_Hora_Ad_Noturno")),
                                                             v("Qt_Hora_Ad_Noturno"), QStringLiteral("hora"),
                                                             QStringLiteral("horas")),
                      v("Vr_Ad_Noturno"), QStringLiteral("eSocial1130"));
    });
    linha([&] {
        if (v("DSR_Ad_Noturno") != 0)
            m.Credito(t(109), v("DSR_Ad_Noturno"), QStringLiteral("eSocial1211"));
    });
    for (const TLinhaDiferencaMedia &l : LinhasDiferencasMedias(dif.Medias))
        linha([&] { m.Credito(l.Descricao, l.Valor, l.Codigo); });
    linha([&] {
        if (v("Vr_Salario_Familia") != 0)
            m.Credito(t(110) + TMontaLinhasHistorico::Sufixo(Quantidade(v("Cotas_SF")), v("Cotas_SF"),
                                                             QStringLiteral("cota"), QStringLiteral("cotas")),
                      v("Vr_Salario_Familia"), QStringLiteral("eSocial1720"));
    });
    linha([&] {
        if (v("Rep_INSS_Salarios") != 0)
            m.CreditoSemIncidencia(t(102), v("Rep_INSS_Salarios"));
    });
    linha([&] {
        if (v("Rep_INSS_Ferias") != 0)
            m.CreditoSemIncidencia(t(103), v("Rep_INSS_Ferias"));
    });
    for (const QString &c : mov.Creditos)
        if (c != QLatin1String(";;"))
            linha([&] {
                m.CreditoLetras(PegaCampo(c, 1, QLatin1Char(';')), TextoFloat(PegaCampo(c, 2, QLatin1Char(';'))),
                                PegaCampo(c, 3, QLatin1Char(';')));
            });

    auto debito = [&](int item, const char *coluna, const std::function<QString()> &sufixo = {}) {
        linha([&] {
            if (v(coluna) != 0)
                m.Debito(t(item) + (sufixo ? sufixo() : QString()), v(coluna));
        });
    };
    debito(200, "Vlr_INSS_Emp");
    debito(202, "Imposto_Renda");
    if (dif.INSS > 0)
        linha([&] { m.Debito(TextoINSSDiferencaDecimo(), dif.INSS); });
    if (dif.IRRF > 0)
        linha([&] { m.Debito(TextoIRRFDiferencaDecimo(), dif.IRRF); });
    debito(203, "Vale_Transp");
    debito(204, "Moradia");
    debito(206, "Faltas", [&] {
        const double qt = v("Qt_Faltas");
        const int n = qt != 0 ? int(qt) : VerificaDiasFaltas(dm, Matricula, Ano, Mes);
        return TMontaLinhasHistorico::Sufixo(QString::number(n), qt, QStringLiteral("falta"), QStringLiteral("faltas"));
    });
    debito(208, "Vr_Horas_Atraso", [&] {
        const double qt = v("Qt_Horas_Atraso");
        const double h = qt != 0 ? qt : VerificaHorasAtraso(dm, Matricula, d1, d2);
        return TMontaLinhasHistorico::Sufixo(Curto(h), qt, QStringLiteral("hora"), QStringLiteral("horas"));
    });
    debito(201, "Contrib_Sindic");
    debito(205, "Alimentacao");
    if (salarioFerias + adicionalFerias != 0)
        linha([&] { m.Debito(t(209), salarioFerias + adicionalFerias); });
    for (const QString &d : mov.Debitos)
        if (d != QLatin1String(";"))
            linha([&] { m.Debito(PegaCampo(d, 1, QLatin1Char(';')), TextoFloat(PegaCampo(d, 2, QLatin1Char(';')))); });
    m.Totais();
    return m.Linhas();
}

void ExcluiAcertoDecimoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano)
{
    const int ano = InteiroRef(Ano);
    dm.ComandoExec(QStringLiteral(" delete from Reg_Finc   where Data      = ?    and Matricula = ?"
                                  "    and upper(Descricao) like ?"),
                   {QDate(ano, 1, 1), InteiroRef(Matricula),
                    QStringLiteral("Acerto Décimo %1").arg(ano - 1).toUpper() + QLatin1Char('%')});
}

namespace {
// The collection month of a GPS row as one number (202602); 0 while it waits.
const QString RecolhimentoGPS = QStringLiteral("(COALESCE(Ano_Rec, 0) * 100 + COALESCE(Mes_Rec, 0))");
} // namespace

QString GuiaPosteriorHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes)
{
    const int ano = InteiroRef(Ano), mes = InteiroRef(Mes);
    const int recolhimento = dm.ComandoSelect(QStringLiteral(" select ") + RecolhimentoGPS +
                                                  QStringLiteral(" from GPS   where Matricula  = ?"
                                                                 "    and Ano_Ref    = ?    and Mes_Ref    = ?"
                                                                 "    and Referencia = 4 "),
                                              {InteiroRef(Matricula), ano, mes})
                                 .toInt();
    if (recolhimento <= ano * 100 + mes)
        return QString();
    return QStringLiteral("%1/%2").arg(recolhimento % 100, 2, 10, QLatin1Char('0')).arg(recolhimento / 100);
}

QStringList ExcluiHistSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes)
{
    const int matricula = InteiroRef(Matricula), ano = InteiroRef(Ano), mes = InteiroRef(Mes);
    const TTotaisAntesDaMudanca antes(dm, matricula, {{ano, mes}});
    const TResumosAntesDaMudanca resumos(dm, matricula, {{ano, mes}});
    try {
        dm.EmTransacao([&] {
            if (mes == 1)
                ExcluiAcertoDecimoSalario(dm, Matricula, Ano);
            // the month's own rows as the salary processing writes them, but
            // an item a later month's guide collected stays in that guide (a
            // new run of the month only updates its amounts); the waiting
            // rows the month's own guide had collected wait again
            dm.ComandoExec(QStringLiteral(" delete from GPS   where Matricula  = ?    and Ano_Ref    = ?"
                                          "    and Mes_Ref    = ?    and (Referencia = 1 or Referencia = 2"
                                          " or (Referencia = 4 and ") +
                               RecolhimentoGPS + QStringLiteral(" <= ?)) "),
                           {matricula, ano, mes, ano * 100 + mes});
            dm.ComandoExec(QStringLiteral(" update GPS set    Ano_Rec = 0  , Mes_Rec = 0  where Matricula = ?"
                                          "   and Ano_Rec = ?   and Mes_Rec = ?   and Referencia = 4 "),
                           {matricula, ano, mes});
            dm.ComandoExec(QStringLiteral(" delete from Pagm_Sal   where Matricula = ?    and Ano       = ?"
                                          "    and Mes       = ?"),
                           {matricula, ano, mes});
            // the month's DAE row keeps what the month's vacation and 13th
            // salary put in it, without the salary
            RecompoeRecolhimentoMes(dm, matricula, ano, mes, nullptr, TReprocessar::Salario);
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir o registro!\nNenhum registro foi excluído."));
    }
    return resumos.Avisos() + antes.Avisos();
}

QStringList CabecalhosHistSalarios()
{
    return {QStringLiteral("Nome"), QStringLiteral("Matrícula"), QStringLiteral("Ano"), QStringLiteral("Mês"),
            QStringLiteral("Salário"), QStringLiteral("Bonificações"), QStringLiteral("Rep. INSS Salários"),
            QStringLiteral("Rep. INSS Férias"), QStringLiteral("Hora Extra Diurna"),
            QStringLiteral("DSR Hora Extra Diurna"), QStringLiteral("Hora Extra Noturna"),
            QStringLiteral("DSR Hora Extra Noturna"), QStringLiteral("Adicional Noturno"),
            QStringLiteral("DSR Adicional Noturno"), QStringLiteral("Salario-Família"), QStringLiteral("INSS"),
            QStringLiteral("Imposto Renda"), QStringLiteral("Contrib. Sindical"), QStringLiteral("Vale-transporte"),
            QStringLiteral("Alimentação"), QStringLiteral("Moradia"), QStringLiteral("Faltas"),
            QStringLiteral("Atrasos"), QStringLiteral("Descontos"), QStringLiteral("Créditos"),
            QStringLiteral("Débitos"), QStringLiteral("Líquido")};
}

QVariantList LinhaPlanilhaHistSalarios(const std::function<QVariant(const QString &)> &campo)
{
    auto texto = [&](const char *c) { return TextoDeValor(campo(QString::fromLatin1(c))); };
    auto valor = [&](const char *c) { return NumeroDeValor(campo(QString::fromLatin1(c))); };
    QVariantList r{texto("Nome"), texto("Matricula"), texto("Ano"), texto("Mes")};
    const char *creditos[] = {"Salario", "Bonificacoes", "Rep_INSS_Salarios", "Rep_INSS_Ferias", "Hora_Extra_Diurna",
                              "DSR_Hora_Extra_Diurna", "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna",
                              "Vr_Ad_Noturno", "DSR_Ad_Noturno", "Vr_Salario_Familia"};
    const char *debitos[] = {"Vlr_INSS_Emp", "Imposto_Renda", "Contrib_Sindic", "Vale_Transp", "Alimentacao",
                             "Moradia", "Faltas", "Vr_Horas_Atraso", "Descontos"};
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
