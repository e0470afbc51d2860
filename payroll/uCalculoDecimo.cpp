#include "payroll/uCalculoDecimo.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvContextoExecucao.h"
#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <QLocale>
#include <QVariantList>
#include <algorithm>
#include <cmath>

namespace
{

// An amount as the SQL literal would carry it (two decimals), checked first.
double Valor2(double valor, const QString &item)
{
    ExigeFinito(valor, item);
    return FloatSQL(valor, 2).toDouble();
}

QString FormataHoras(double horas)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(horas, 'f', 2);
}

bool EhSegunda(const TEntradaDecimo &e)
{
    return e.Parcela == TParcelaDecimo::Segunda;
}

} // namespace

QString FormataValorDecimo(double valor)
{
    return QStringLiteral("%1").arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2),
                                    18);
}

QString TLinhaPreviaDecimo::TextoCredito() const
{
    return FormataValorDecimo(Debito ? 0.0 : Valor);
}

QString TLinhaPreviaDecimo::TextoDebito() const
{
    return FormataValorDecimo(Debito ? Valor : 0.0);
}

TCalculoDecimo::TCalculoDecimo(TfdmKelvaran &dm) : prvDm(dm) {}

int TCalculoDecimo::Ano() const
{
    return kvregras::InteiroRef(Entrada.Ano);
}

int TCalculoDecimo::Mes() const
{
    return kvregras::PrimeiroDiaRef(Entrada.Ano, Entrada.Mes).month();
}

QDate TCalculoDecimo::FimMes() const
{
    return UltimoDiaMes(kvregras::PrimeiroDiaRef(Entrada.Ano, Entrada.Mes));
}

void TCalculoDecimo::LimpaValores()
{
    prvResultado = TResultadoDecimo{};
}

bool TCalculoDecimo::AdmitidoAposMes() const
{
    return Entrada.DtAdmissao.isValid() && Entrada.DtAdmissao > FimMes();
}

QString TCalculoDecimo::MotivoNaoCalculado() const
{
    if (AdmitidoAposMes())
        return QStringLiteral("Data de referência anterior à data de admissão do empregado!");
    const QDate rescisao = DataRescisaoContrato(prvDm, Entrada.Matricula, Entrada.DtDemissao);
    if (!rescisao.isValid() || rescisao.year() > Ano())
        return QString();
    if (rescisao.year() < Ano())
        return QStringLiteral("Data de referência posterior à demissão do empregado!");
    return QStringLiteral("Rescisão do contrato em %1: o 13º salário de %2 é pago na rescisão!")
        .arg(DataTexto(rescisao))
        .arg(Ano());
}

int TCalculoDecimo::Avos() const
{
    return AvosDecimoAno(prvDm, Entrada.Matricula, Entrada.DtAdmissao, Ano());
}

void TCalculoDecimo::CalculaPrimeiraParcela()
{
    TResultadoDecimo &r = prvResultado;
    if (FimMes() < Entrada.DtAdmissao)
        return;
    const int avos = Avos();
    r.PrimeiraParcela = Arredonda(
        DivideCalculo(DivideCalculo(Entrada.Salario * avos, 12, QStringLiteral("avos da primeira parcela")),
                      2, QStringLiteral("primeira parcela")),
        2);
    CalculaMedias(true, avos);
    CalculaMedias(false, avos);
    r.PrimeiraParcela = r.PrimeiraParcela + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno;
}

void TCalculoDecimo::CalculaSegundaParcela()
{
    TResultadoDecimo &r = prvResultado;
    const int avos = Avos();
    r.SegundaParcela =
        Arredonda(DivideCalculo(Entrada.Salario * avos, 12, QStringLiteral("avos da segunda parcela")), 2);
    CalculaMedias(true, avos);
    CalculaMedias(false, avos);
}

void TCalculoDecimo::CalculaMediaHorasExtras()
{
    CalculaMedias(true, Avos());
}

void TCalculoDecimo::CalculaMediaAdicionalNoturno()
{
    CalculaMedias(false, Avos());
}

// The averages weighted by the year's twelfths, as the salary part is paid.
void TCalculoDecimo::CalculaMedias(bool horasExtras, int avos)
{
    TResultadoDecimo &r = prvResultado;
    const bool segunda = EhSegunda(Entrada);
    if (horasExtras) {
        const TMediasHorasExtras m = CalculaMediasHorasExtrasDecimo(
            prvDm, Entrada.Matricula, Entrada.DtAdmissao, Ano(), Mes(), segunda, avos);
        r.QtMediaHorasExtrasDiurnas = m[0];
        r.VrMediaHorasExtrasDiurnas = m[1];
        r.VrMediaDSRHorasExtrasDiurnas = m[2];
        r.QtMediaHorasExtrasNoturnas = m[3];
        r.VrMediaHorasExtrasNoturnas = m[4];
        r.VrMediaDSRHorasExtrasNoturnas = m[5];
        r.VrMediaHorasExtras = r.VrMediaHorasExtrasDiurnas + r.VrMediaDSRHorasExtrasDiurnas +
                               r.VrMediaHorasExtrasNoturnas + r.VrMediaDSRHorasExtrasNoturnas;
    } else {
        const TMediasAdicionalNoturno m = CalculaMediasAdicionalNoturnoDecimo(
            prvDm, Entrada.Matricula, Entrada.DtAdmissao, Ano(), Mes(), segunda, avos);
        r.QtMediaHorasAdNoturno = m[0];
        r.VrMediaAdNoturno = m[1];
        r.VrMediaDSRAdNoturno = m[2];
        r.VrMediaAdicionalNoturno = r.VrMediaAdNoturno + r.VrMediaDSRAdNoturno;
    }
}

void TCalculoDecimo::RecuperaPrimeiraParcela()
{
    TConsultaBanco q =
        prvDm.Executa(QStringLiteral("select Vlr_Parcela_1 from Pg_13Sal where Matricula = ? and Ano = ?"),
                      {kvregras::InteiroRef(Entrada.Matricula), Ano()});
    if (q.next())
        prvResultado.DescPrimeiraParcela = NumeroDeValor(q.value(0));
}

void TCalculoDecimo::CalculaDecimo()
{
    // a value that a filter or a sum of the steps would pass over is named
    // first (in a run, its start checked them all)
    ConfereValoresEmpregado(prvDm, kvregras::InteiroRef(Entrada.Matricula));
    LimpaValores();
    TResultadoDecimo &r = prvResultado;
    LeConfiguracoes();
    const double valorMinimoIR = ValorMinimoIR();
    const QDate primeiroDiaMes = kvregras::PrimeiroDiaRef(Entrada.Ano, Entrada.Mes);
    const int ano = primeiroDiaMes.year();
    const bool segunda = EhSegunda(Entrada);

    if (!segunda) {
        CalculaPrimeiraParcela();
        r.TotalCreditos = r.PrimeiraParcela;
        r.BaseCalculoINSS = 0;
    } else {
        CalculaSegundaParcela();
        r.TotalCreditos = r.SegundaParcela + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno;
    }

    if (segunda) {
        const double tetoEmpregado =
            RecuperaContribuicaoMaximaINSS(prvDm, Entrada.Ano, Entrada.Mes, QStringLiteral("empregado"));
        const double tetoEmpregador =
            RecuperaContribuicaoMaximaINSS(prvDm, Entrada.Ano, Entrada.Mes, QStringLiteral("empregador"));

        // the contribution base: the credits raised to the floor (the
        // minimum wage for the contracted hours and the twelfths the 13th
        // salary pays) and capped at the ceiling
        const double fracaoPiso =
            Entrada.ObservarPisoSalarial
                ? FracaoPisoINSS(RecuperaCargaHoraria(prvDm, Entrada.Matricula), Avos(), 12)
                : 1.0;
        r.BaseCalculoINSS = BaseContribuicaoINSS(prvDm, r.TotalCreditos, Entrada.Ano, Entrada.Mes,
                                                 Entrada.ObservarPisoSalarial, Entrada.UF, fracaoPiso);
        TRegINSS inss = CalculaContribuicaoINSSEmpregado(prvDm, r.BaseCalculoINSS, Entrada.Ano, Entrada.Mes, false,
                                                         true, Entrada.UF);
        r.AliqINSSEmpregado = inss.Aliquota;
        r.INSSEmpregado = inss.Valor;
        if (r.INSSEmpregado < 0)
            r.INSSEmpregado = 0;
        if (r.INSSEmpregado > tetoEmpregado)
            r.INSSEmpregado = tetoEmpregado;

        inss = CalculaContribuicaoINSSEmpregador(prvDm, r.BaseCalculoINSS, Entrada.Ano, Entrada.Mes, false, true,
                                                 Entrada.UF);
        r.AliqINSSEmpregador = inss.Aliquota;
        r.INSSEmpregador = inss.Valor;
        if (r.INSSEmpregador < 0)
            r.INSSEmpregador = 0;
        if (r.INSSEmpregador > tetoEmpregador)
            r.INSSEmpregador = tetoEmpregador;

        // every credit of the 13th salary is taxable
        const TImpostoRendaPagamento ir =
            CalculaImpostoRendaPagamento(prvDm, r.TotalCreditos, r.INSSEmpregado, Entrada.QtDependentes,
                                         r.TotalCreditos, Entrada.Ano, Entrada.Mes);
        r.BaseCalculoIRRF = ir.Base;
        r.ImpostoRenda = ir.Imposto;
        if (r.ImpostoRenda <= valorMinimoIR)
            r.ImpostoRenda = 0;
    }

    if (Entrada.ReporContribuicaoINSS) {
        r.ReposicaoINSS = r.INSSEmpregado;
        r.TotalCreditos = r.TotalCreditos + r.ReposicaoINSS;
    }

    if (segunda) {
        RecuperaPrimeiraParcela();
        r.TotalDebitos = r.INSSEmpregado + r.ImpostoRenda + r.DescPrimeiraParcela;
    }

    r.ValorLiquido = r.TotalCreditos - r.TotalDebitos;
    r.ValorGPS = r.INSSEmpregado + r.INSSEmpregador;

    NoPasso(QStringLiteral("Erro ao ler a data de opção pelo FGTS!"),
            [&] { r.DtOpcaoFGTS = InicioFGTSEmpregado(prvDm, kvregras::InteiroRef(Entrada.Matricula)); });
    r.DtRefFGTS = UltimoDiaMes(primeiroDiaMes);
    const bool temFGTS = r.DtOpcaoFGTS.isValid() && r.DtRefFGTS >= r.DtOpcaoFGTS;
    if (temFGTS) {
        if (!segunda)
            r.BaseCalculoFGTS = r.PrimeiraParcela;
        else
            r.BaseCalculoFGTS =
                r.SegundaParcela + r.VrMediaHorasExtras + r.VrMediaAdicionalNoturno - r.DescPrimeiraParcela;
        r.VrFGTS = Arredonda(r.BaseCalculoFGTS * 0.08, 2);
    }

    r.BaseCalculoSAT = r.BaseCalculoINSS;
    if (ano >= 2015 && segunda)
        r.VrSAT = ContribuicaoSAT(r.BaseCalculoSAT);

    if (temFGTS && ano >= 2015)
        r.VrIcFGTS = Arredonda(r.BaseCalculoFGTS * 0.032, 2);
}

// ---- storage --------------------------------------------------------------------

void TCalculoDecimo::GravaDecimo()
{
    const TResultadoDecimo &r = prvResultado;
    const int matricula = kvregras::InteiroRef(Entrada.Matricula);
    const int ano = Ano();
    const int mes = Mes();
    const bool segunda = EhSegunda(Entrada);

    // The columns after the first-instalment pair, in table order.
    const QStringList colunasSegunda = {
        "Vlr_Parcela_2",          "Imposto_Renda",         "Aliq_INSS_Emp",         "Aliq_INSS_Pat",
        "Vlr_INSS_Emp",           "Vlr_INSS_Pat",          "Reposicao_INSS",        "Qt_Hora_Extra_Diurna",
        "Hora_Extra_Diurna",      "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna", "Hora_Extra_Noturna",
        "DSR_Hora_Extra_Noturna", "Qt_Hora_Ad_Noturno",    "Vr_Ad_Noturno",         "DSR_Ad_Noturno"};
    const QVariantList valoresSegunda = {Valor2(r.SegundaParcela, "Vlr_Parcela_2"),
                                         Valor2(r.ImpostoRenda, "Imposto_Renda"),
                                         Valor2(r.AliqINSSEmpregado, "Aliq_INSS_Emp"),
                                         Valor2(r.AliqINSSEmpregador, "Aliq_INSS_Pat"),
                                         Valor2(r.INSSEmpregado, "Vlr_INSS_Emp"),
                                         Valor2(r.INSSEmpregador, "Vlr_INSS_Pat"),
                                         Valor2(r.ReposicaoINSS, "Reposicao_INSS"),
                                         Valor2(r.QtMediaHorasExtrasDiurnas, "Qt_Hora_Extra_Diurna"),
                                         Valor2(r.VrMediaHorasExtrasDiurnas, "Hora_Extra_Diurna"),
                                         Valor2(r.VrMediaDSRHorasExtrasDiurnas, "DSR_Hora_Extra_Diurna"),
                                         Valor2(r.QtMediaHorasExtrasNoturnas, "Qt_Hora_Extra_Noturna"),
                                         Valor2(r.VrMediaHorasExtrasNoturnas, "Hora_Extra_Noturna"),
                                         Valor2(r.VrMediaDSRHorasExtrasNoturnas, "DSR_Hora_Extra_Noturna"),
                                         Valor2(r.QtMediaHorasAdNoturno, "Qt_Hora_Ad_Noturno"),
                                         Valor2(r.VrMediaAdNoturno, "Vr_Ad_Noturno"),
                                         Valor2(r.VrMediaDSRAdNoturno, "DSR_Ad_Noturno")};
    const double primeira = Valor2(r.PrimeiraParcela, "Vlr_Parcela_1");

    TConsultaBanco q =
        prvDm.Executa(QStringLiteral("select Mes_Parcela_2 from Pg_13Sal where Matricula = ? and Ano = ?"),
                      {matricula, ano});
    const bool existe = q.next();
    const bool segundaGravada = existe && NumeroDeValor(q.value(0)) != 0;
    q.finish();

    if (existe && !segunda && !segundaGravada) {
        // Until the second instalment is stored, the average columns hold
        // the first's averages (its payslip reads them there): a first
        // instalment worked out again rewrites them with its amount.
        QStringList atribuicoes{QStringLiteral("Mes_Parcela_1 = ?"), QStringLiteral("Vlr_Parcela_1 = ?")};
        QVariantList valores{mes, primeira};
        // the nine average columns close the list
        for (qsizetype i = colunasSegunda.indexOf(QStringLiteral("Qt_Hora_Extra_Diurna"));
             i < colunasSegunda.size(); ++i) {
            atribuicoes << colunasSegunda[i] + QStringLiteral(" = ?");
            valores << valoresSegunda[i];
        }
        valores << matricula << ano;
        prvDm.ComandoExec(QStringLiteral("update Pg_13Sal set %1 where Matricula = ? and Ano = ?")
                              .arg(atribuicoes.join(QStringLiteral(", "))),
                          valores);
    } else if (existe && !segunda) {
        prvDm.ComandoExec(QStringLiteral("update Pg_13Sal set Mes_Parcela_1 = ?, Vlr_Parcela_1 = ? "
                                         "where Matricula = ? and Ano = ?"),
                          {mes, primeira, matricula, ano});
    } else if (existe) {
        QStringList atribuicoes{QStringLiteral("Mes_Parcela_2 = ?")};
        QVariantList valores{mes};
        for (int i = 0; i < colunasSegunda.size(); ++i)
            atribuicoes << colunasSegunda[i] + QStringLiteral(" = ?");
        valores << valoresSegunda << matricula << ano;
        prvDm.ComandoExec(QStringLiteral("update Pg_13Sal set %1 where Matricula = ? and Ano = ?")
                              .arg(atribuicoes.join(QStringLiteral(", "))),
                          valores);
    } else {
        QStringList colunas{"Matricula", "Ano", "Mes_Parcela_1", "Mes_Parcela_2", "Vlr_Parcela_1"};
        colunas << colunasSegunda;
        QVariantList valores{matricula, ano, segunda ? 0 : mes, segunda ? mes : 0, primeira};
        valores << valoresSegunda;
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        prvDm.ComandoExec(QStringLiteral("insert into Pg_13Sal (%1) values (%2)")
                              .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                          valores);
    }
}

void TCalculoDecimo::GravaGPS()
{
    // Only the second instalment has a collection row: the first must never
    // remove the one the second wrote.
    if (!EhSegunda(Entrada))
        return;
    const TResultadoDecimo &r = prvResultado;
    const int matricula = kvregras::InteiroRef(Entrada.Matricula);
    const int ano = Ano();
    const double inssPat = Valor2(r.INSSEmpregador, "Vlr_INSS_Pat");
    const double inssEmp = Valor2(r.INSSEmpregado, "Vlr_INSS_Emp");

    // A row that a guide has already collected stays collected by that
    // guide, with the new amounts: writing it back as a row of its own
    // month would have it collected a second time.
    int anoRec = ano, mesRec = 12;
    TConsultaBanco q =
        prvDm.Executa(QStringLiteral("select Ano_Rec, Mes_Rec from GPS where Matricula = ? and Ano_Ref = ? "
                                     "and Mes_Ref = 12 and Referencia = ?"),
                      {matricula, ano, REFERENCIA_GPS_DECIMO});
    if (q.next()) {
        const int a = q.value(0).toInt(), m = q.value(1).toInt();
        if (a != 0 && m != 0) {
            anoRec = a;
            mesRec = m;
        }
    }
    q.finish();

    prvDm.ComandoExec(QStringLiteral("delete from GPS where Matricula = ? and Ano_Ref = ? and Mes_Ref = 12 "
                                     "and Referencia = ?"),
                      {matricula, ano, REFERENCIA_GPS_DECIMO});
    if (inssPat > 0 || inssEmp > 0)
        prvDm.ComandoExec(
            QStringLiteral("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, "
                           "Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, ?, 12, ?, ?, ?, ?, ?)"),
            {matricula, ano, REFERENCIA_GPS_DECIMO, anoRec, mesRec, inssPat, inssEmp});
}

void TCalculoDecimo::GravaSimples()
{
    const TResultadoDecimo &r = prvResultado;
    const int matricula = kvregras::InteiroRef(Entrada.Matricula);
    const int ano = Ano();
    const int mes = Mes();
    const int referencia =
        EhSegunda(Entrada) ? REFERENCIA_SIMPLES_SEGUNDA_PARCELA : REFERENCIA_SIMPLES_PRIMEIRA_PARCELA;

    // the 13th salary's DAE (INSS, GILRAT and the income tax withheld on it)
    // falls due on 20 December; its FGTS goes with the salary DAE of the
    // month it is paid in, due on the 7th of the month after
    const QDate vencimentoDAE =
        LeData(CalculaPrazos(prvDm, Entrada.Municipio, QDate(ano, 12, 20), QStringLiteral("-"), true));
    const QDate vencimentoFGTS = LeData(
        CalculaPrazos(prvDm, Entrada.Municipio, QDate(ano, mes, 7).addMonths(1), QStringLiteral("-"), true));

    const QVariantList valores = {matricula,
                                  ano,
                                  mes,
                                  referencia,
                                  Valor2(r.BaseCalculoINSS, "Vr_Base_INSS"),
                                  Valor2(r.BaseCalculoSAT, "Vr_Base_SAT"),
                                  Valor2(r.BaseCalculoFGTS, "Vr_Base_FGTS"),
                                  Valor2(r.BaseCalculoIRRF, "Vr_Base_IRRF"),
                                  Valor2(r.INSSEmpregado, "Vr_INSS_Empregado"),
                                  Valor2(r.INSSEmpregador, "Vr_INSS_Empregador"),
                                  Valor2(r.VrSAT, "Vr_SAT"),
                                  Valor2(r.VrFGTS, "Vr_FGTS"),
                                  Valor2(r.VrIcFGTS, "Vr_Ic_FGTS"),
                                  Valor2(r.ImpostoRenda, "Vr_IRRF"),
                                  vencimentoDAE,
                                  vencimentoDAE,
                                  vencimentoFGTS,
                                  vencimentoDAE,
                                  0.0};

    // the month an earlier run stored the instalment in: its DAE row loses
    // the instalment's FGTS
    QList<int> mesesDAE;
    {
        TConsultaBanco q = prvDm.Executa(QStringLiteral("select Mes from Simples where Matricula = ? and Ano = ? "
                                                   "and Id_Referencia = ?"),
                                    {matricula, ano, referencia});
        while (q.next())
            mesesDAE << q.value(0).toInt();
    }
    try {
        prvDm.ComandoExec(
            QStringLiteral("delete from Simples where Matricula = ? and Ano = ? and Id_Referencia = ?"),
            {matricula, ano, referencia});
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao eliminar SIMPLES!"));
    }

    if (r.INSSEmpregado > 0 || r.INSSEmpregador > 0 || r.VrSAT > 0 || r.VrFGTS > 0 || r.VrIcFGTS > 0 ||
        r.ImpostoRenda > 0) {
        try {
            prvDm.ComandoExec(
                QStringLiteral(
                    "insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, Vr_Base_SAT, "
                    "Vr_Base_FGTS, Vr_Base_IRRF, Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, "
                    "Vr_Ic_FGTS, Vr_IRRF, Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, "
                    "Dt_Vencimento_IRRF, Vr_Salario_Familia) "
                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                valores);
        } catch (const std::exception &) {
            RelancaComo(QStringLiteral("Erro ao atualizar SIMPLES!"));
        }
    }

    // the FGTS goes with the salary DAE row of the month it is paid in (the
    // second instalment's with December's), rebuilt with it
    if (EhSegunda(Entrada))
        mesesDAE = {12};
    else
        mesesDAE << mes;
    std::sort(mesesDAE.begin(), mesesDAE.end());
    mesesDAE.erase(std::unique(mesesDAE.begin(), mesesDAE.end()), mesesDAE.end());
    for (int m : mesesDAE)
        RecompoeRecolhimentoMes(prvDm, matricula, ano, m);

    // the log names the salary DAE that now holds the FGTS: a mirror of it
    // printed before this run lacks it
    prvAvisosDAE.clear();
    const int mesDAE = EhSegunda(Entrada) ? 12 : mes;
    const double fgts = Arredonda(Valor2(r.VrFGTS, "Vr_FGTS") + Valor2(r.VrIcFGTS, "Vr_Ic_FGTS"), 2);
    if (fgts > 0 && kvregras::DAECobreCompetencia({ano, mesDAE})) {
        const QString competencia = NomeMes(mesDAE).toLower() + QLatin1Char('/') + QString::number(ano);
        prvAvisosDAE << QStringLiteral("FGTS do 13º (R$ %1) incluído no DAE da competência %2 (Salários).")
                            .arg(FormataValorDecimo(fgts).trimmed(), competencia);
        if (const QString espelho = AvisoEspelhoDAE(prvDm, matricula, ano, mesDAE); !espelho.isEmpty())
            prvAvisosDAE << espelho;
    }
}

void TCalculoDecimo::MarcaDezembro()
{
    // December's salary processed before the 13th salary was stored whole
    // paid its averages' differences against what was stored then (none
    // before the second instalment): it waits to be processed again
    if (!EhSegunda(Entrada))
        return;
    const int matricula = kvregras::InteiroRef(Entrada.Matricula);
    const int ano = Ano();
    if (prvDm.ComandoSelectDbl(QStringLiteral("select count(*) from Pagm_Sal where Matricula = ? and Ano = ? "
                                              "and Mes = 12"),
                               {matricula, ano}) == 0 ||
        !DezembroRevisaODecimo(prvDm, matricula, ano))
        return;
    MarcaSalarioMes(prvDm, matricula, ano, 12);
    prvAvisosDAE << AvisosReprocessamento({{TReprocessar::Salario, ano, 12}},
                                          QStringLiteral("antes da segunda parcela do décimo terceiro salário de %1, "
                                                         "que as diferenças das médias do ano revisam")
                                              .arg(ano));
}

bool TCalculoDecimo::ProcessaEmpregado()
{
    if (!MotivoNaoCalculado().isEmpty())
        return false;
    CalculaDecimo();
    prvDm.EmTransacao([this] {
        NoPasso(QStringLiteral("Erro ao atualizar pagamento do 13º salário!"), [&] { GravaDecimo(); });
        NoPasso(QStringLiteral("Erro ao atualizar GPS!"), [&] { GravaGPS(); });
        GravaSimples();
        MarcaDezembro();
    });
    return true;
}

QStringList TCalculoDecimo::LinhasProcessamento() const
{
    const TResultadoDecimo &r = prvResultado;
    return QStringList{QString(),
                       QStringLiteral("Matricula n. ") + Entrada.Matricula,
                       QStringLiteral("       Nome: ") + Entrada.Nome,
                       QStringLiteral("   Créditos: ") + FormataValorDecimo(r.TotalCreditos),
                       QStringLiteral("  Descontos: ") + FormataValorDecimo(r.TotalDebitos),
                       QStringLiteral("    Líquido: ") + FormataValorDecimo(r.ValorLiquido)} +
           prvAvisosDAE + QStringList{QStringLiteral("***********")};
}

// ---- preview ----------------------------------------------------------------------

QList<TLinhaPreviaDecimo> TCalculoDecimo::MontaPrevia() const
{
    const TResultadoDecimo &r = prvResultado;
    QList<TLinhaPreviaDecimo> linhas;
    // (a cleared entry has no year: it shows only the totals, no incidence)
    const QDate dataIncidencia(Entrada.Ano.trimmed().toInt(), Entrada.Mes.trimmed().toInt(), 1);
    const bool segunda = r.SegundaParcela > 0;
    const QString secaoIncidencia = QString::fromLatin1(segunda ? SECAO_CONTRACHEQUE_DECIMO_PARCELA2
                                                                : SECAO_CONTRACHEQUE_DECIMO_PARCELA1);
    const QString secaoTexto = QString::fromLatin1(SECAO_CONTRACHEQUE_DECIMO);

    auto credito = [&](int item, const QString &codigo, double valor, double horas = -1) {
        TLinhaPreviaDecimo l;
        l.Item = item;
        l.Descricao = RecuperaDescricaoRubrica(secaoTexto, item);
        if (horas >= 0)
            l.Descricao += QStringLiteral(" (") + FormataHoras(horas) + QStringLiteral(" ") +
                           (horas == 1 ? QStringLiteral("hora") : QStringLiteral("horas")) +
                           QStringLiteral(")");
        l.Codigo = codigo;
        l.Valor = valor;
        QString letras = QStringLiteral("---");
        if (!codigo.isEmpty())
            RecuperaIncidenciaRubrica(secaoIncidencia, codigo, dataIncidencia, letras);
        l.INSS = letras.mid(0, 1);
        l.IRRF = letras.mid(1, 1);
        l.FGTS = letras.mid(2, 1);
        linhas << l;
    };
    auto debito = [&](int item, double valor) {
        TLinhaPreviaDecimo l;
        l.Item = item;
        l.Descricao = RecuperaDescricaoRubrica(secaoTexto, item);
        l.Valor = valor;
        l.Debito = true;
        l.INSS = l.IRRF = l.FGTS = QStringLiteral("-");
        linhas << l;
    };
    auto medias = [&] {
        if (r.VrMediaHorasExtrasDiurnas > 0)
            credito(103, QStringLiteral("eSocial1100"), r.VrMediaHorasExtrasDiurnas,
                    r.QtMediaHorasExtrasDiurnas);
        if (r.VrMediaDSRHorasExtrasDiurnas > 0)
            credito(104, QStringLiteral("eSocial1210"), r.VrMediaDSRHorasExtrasDiurnas);
        if (r.VrMediaHorasExtrasNoturnas > 0)
            credito(105, QStringLiteral("eSocial1101"), r.VrMediaHorasExtrasNoturnas,
                    r.QtMediaHorasExtrasNoturnas);
        if (r.VrMediaDSRHorasExtrasNoturnas > 0)
            credito(106, QStringLiteral("eSocial1210"), r.VrMediaDSRHorasExtrasNoturnas);
        if (r.VrMediaAdNoturno > 0)
            credito(107, QStringLiteral("eSocial1130"), r.VrMediaAdNoturno, r.QtMediaHorasAdNoturno);
        if (r.VrMediaDSRAdNoturno > 0)
            credito(108, QStringLiteral("eSocial1211"), r.VrMediaDSRAdNoturno);
    };

    if (!segunda) {
        if (r.PrimeiraParcela > 0)
            credito(100, QStringLiteral("eSocial1800"),
                    r.PrimeiraParcela - r.VrMediaHorasExtras - r.VrMediaAdicionalNoturno);
        medias();
    } else {
        credito(101, QStringLiteral("eSocial1810"), r.SegundaParcela);
        medias();
        if (r.ReposicaoINSS > 0)
            credito(102, QString(), r.ReposicaoINSS);
        if (r.INSSEmpregado > 0)
            debito(200, r.INSSEmpregado);
        if (r.ImpostoRenda > 0)
            debito(201, r.ImpostoRenda);
        if (r.DescPrimeiraParcela > 0)
            debito(202, r.DescPrimeiraParcela);
    }

    // Totals: a negative total changes column, "Total Débitos" the other way round.
    auto total = [&](int item, double valor, bool debitoQuandoPositivo) {
        const bool noDebito = debitoQuandoPositivo ? valor >= 0 : valor < 0;
        if (noDebito)
            debito(item, valor);
        else
            credito(item, QString(), valor);
    };
    total(901, r.TotalCreditos, false);
    total(902, r.TotalDebitos, true);
    total(903, r.ValorLiquido, false);
    return linhas;
}

TInformacoesDecimo TCalculoDecimo::MostraInformacoes() const
{
    const TResultadoDecimo &r = prvResultado;
    return {FormataValorDecimo(r.AliqINSSEmpregado), FormataValorDecimo(r.AliqINSSEmpregador),
            FormataValorDecimo(r.INSSEmpregador), FormataValorDecimo(r.ValorGPS)};
}

// ---- the processing run -------------------------------------------------------------

QDate DataReferenciaSalarioDecimo(const QString &Ano, const QString &Mes, TParcelaDecimo parcela)
{
    const QDate primeiro = kvregras::PrimeiroDiaRef(Ano, Mes);
    if (parcela == TParcelaDecimo::Segunda)
        return QDate(primeiro.year(), 12, 31);
    return UltimoDiaMes(primeiro);
}

QDate DataReferenciaPreviaDecimo(const QString &Ano, const QString &Mes, TParcelaDecimo parcela)
{
    const QDate data = DataReferenciaSalarioDecimo(Ano, Mes, parcela);
    if (parcela == TParcelaDecimo::Primeira && data.month() > 1)
        return data.addMonths(-1);
    return data;
}

bool CarregaEmpregadoDecimo(TfdmKelvaran &dm, const QString &Matricula, const QDate &dataReferencia,
                            TEntradaDecimo &entrada)
{
    const int matricula = kvregras::InteiroRef(Matricula);
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select Nome, Salario, Dt_Admissao, Codigo, Dt_Demissao from Empregad where Matricula = ?"),
        {matricula});
    if (!q.next())
        return false;
    entrada.Matricula = QString::number(matricula);
    entrada.Nome = TextoDeValor(q.value(0));
    entrada.Salario = NumeroDeValor(q.value(1));
    entrada.DtAdmissao = DataDeValor(q.value(2));
    entrada.CoEmpregador = TextoDeValor(q.value(3)).trimmed();
    entrada.DtDemissao = DataDeValor(q.value(4));
    q.finish();

    entrada.QtDependentes =
        RecuperaDependentesIR(dm, entrada.Matricula, entrada.Ano, entrada.Mes, QStringLiteral("Default"));
    if (dataReferencia.isValid()) {
        const double salario = RecuperaSalario(dm, entrada.Matricula, DataTexto(dataReferencia));
        if (salario != 0)
            entrada.Salario = salario;
    }

    // Each employee's own employer gives the wage floor and the holidays.
    entrada.UF = QStringLiteral("BR");
    entrada.Municipio = QStringLiteral("0");
    // (one select of both, the one the salary run reads: a run reads it
    // once for each employer)
    if (!entrada.CoEmpregador.isEmpty()) {
        TConsultaBanco r = dm.Executa(QStringLiteral(" select Estado, Id_Municipio from Empregdr where Codigo = ? "),
                                 {kvregras::InteiroRef(entrada.CoEmpregador)});
        if (r.next()) {
            const QString estado = TextoDeValor(r.value(0)).trimmed();
            if (!estado.isEmpty())
                entrada.UF = estado;
            const QString municipio =
                PegaCampo(TextoDeValor(ValorDoBanco(r.value(1), TTipoColuna::Long)), 1, QChar(';')).trimmed();
            if (!municipio.isEmpty())
                entrada.Municipio = municipio;
        }
    }
    return true;
}

int ProcessaDecimo(TfdmKelvaran &dm, const TParametrosProcessamentoDecimo &parametros,
                   const TRetornoProcessamentoDecimo &retorno)
{
    auto log = [&](const QString &linha) {
        if (retorno.Log)
            retorno.Log(linha);
    };
    // A year or month that does not read fails before anything is written.
    const QDate dataReferencia =
        DataReferenciaSalarioDecimo(parametros.Ano, parametros.Mes, parametros.Parcela);

    if (parametros.SomenteEmpregado)
        log(QStringLiteral("Processamento individual..."));
    else
        log(QStringLiteral("Processamento Coletivo..."));
    auto falha = [&](const QString &detalhe) {
        log(detalhe);
        return EKelvaran(QStringLiteral("Erro ao processar décimo!\n\n") + detalhe);
    };
    // the employee chosen, or every one the year reaches by the payment
    // month; the dates are read here, where each is seen (a filter in the
    // select would pass over a date that is none)
    QList<int> matriculas;
    try {
        if (parametros.SomenteEmpregado) {
            TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula from Empregad where Matricula = ?"),
                                          {kvregras::InteiroRef(parametros.Matricula)});
            while (q.next())
                matriculas << q.value(0).toInt();
        } else {
            const QDate inicioAno(dataReferencia.year(), 1, 1);
            const QDate fimMes = UltimoDiaMes(kvregras::PrimeiroDiaRef(parametros.Ano, parametros.Mes));
            TConsultaBanco q = dm.Executa(QStringLiteral(
                "select Matricula, Dt_Admissao, Dt_Demissao from Empregad order by Matricula"));
            while (q.next()) {
                const QDate admissao = DataDeValor(q.value(1)), demissao = DataDeValor(q.value(2));
                if ((admissao.isValid() && admissao > fimMes) || (demissao.isValid() && demissao < inicioAno))
                    continue;
                matriculas << q.value(0).toInt();
            }
        }
    } catch (const EKelvaran &e) {
        throw falha(e.Mensagem());
    }

    struct TFeito
    {
        TCalculoDecimo calculo;
        bool processado;
        QString motivo; // why the employee is left out
    };
    int processados = 0, deixados = 0;
    int vistos = 0;
    const int total = int(matriculas.size());
    bool cancelado = false;
    const auto continua = [&] {
        if (!cancelado && retorno.Continua && !retorno.Continua())
            cancelado = true;
        return !cancelado;
    };
    try {
        // every value the run's filters and sums would pass over, before
        // anything is computed or stored
        const TValoresConferidos conferidos(dm, matriculas);
        // the rate tables and holidays read once, each batch's rows at once
        TContextoExecucao contexto(dm, TContextoExecucao::TabelasDeReferencia());
        ProcessaEmLotes<TFeito>(
            dm, total,
            [&](qsizetype i) {
                TFeito f{TCalculoDecimo(dm), false, QString()};
                TEntradaDecimo &e = f.calculo.Entrada;
                e.Ano = parametros.Ano;
                e.Mes = parametros.Mes;
                e.Parcela = parametros.Parcela;
                e.ObservarPisoSalarial = parametros.ObservarPisoSalarial;
                e.ReporContribuicaoINSS = parametros.ReporContribuicaoINSS;
                try {
                    if (CarregaEmpregadoDecimo(dm, QString::number(matriculas[i]), dataReferencia, e)) {
                        f.motivo = f.calculo.MotivoNaoCalculado();
                        f.processado = f.motivo.isEmpty() && f.calculo.ProcessaEmpregado();
                        if (f.processado && retorno.Gravado)
                            retorno.Gravado(f.calculo);
                    }
                } catch (...) {
                    RelancaComPrefixo(PrefixoEmpregado(QString::number(matriculas[i]), e.Nome));
                }
                return f;
            },
            [&](const std::vector<TFeito> &feitos) {
                for (const TFeito &f : feitos) {
                    if (f.processado) {
                        ++processados;
                        for (const QString &l : f.calculo.LinhasProcessamento())
                            log(l);
                        if (retorno.EmpregadoProcessado)
                            retorno.EmpregadoProcessado(f.calculo);
                    } else if (!f.motivo.isEmpty()) {
                        ++deixados;
                        for (const QString &l :
                             {QString(), QStringLiteral("Matricula n. ") + f.calculo.Entrada.Matricula,
                              QStringLiteral("       Nome: ") + f.calculo.Entrada.Nome,
                              QStringLiteral("   Não processado: ") + f.motivo, QStringLiteral("***********")})
                            log(l);
                    }
                    if (retorno.Progresso)
                        retorno.Progresso(++vistos, total);
                }
                return continua();
            },
            [&](qsizetype primeiro, qsizetype fim) { contexto.IniciaLote(matriculas.mid(primeiro, fim - primeiro)); },
            TLimitesLote(),
            [&] {
                if (retorno.EmLote)
                    retorno.EmLote();
                return continua();
            },
            [&](const std::vector<TFeito> &feitos) {
                if (!retorno.GravadosLote)
                    return;
                QList<int> matriculas;
                for (const TFeito &f : feitos)
                    if (f.processado)
                        matriculas << f.calculo.Entrada.Matricula.trimmed().toInt();
                retorno.GravadosLote(matriculas);
            });
    } catch (const EKelvaran &e) {
        throw falha(e.Mensagem());
    } catch (const std::exception &e) {
        throw falha(QString::fromUtf8(e.what()));
    }
    log(QString());
    // a "Cancelar" after the last employee stopped nothing
    if (cancelado && vistos < total)
        log(QStringLiteral("Processamento cancelado!"));
    log(QStringLiteral("Processados: ") + QString::number(processados));
    if (deixados > 0)
        log(QStringLiteral("Não processados: ") + QString::number(deixados));
    return processados;
}
