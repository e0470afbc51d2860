// The 13th salary, the vacation and the overtime and night-premium averages
// of a termination, and the vacation repayment movement.
#include "termination/uCalculoRescisao.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasRescisao.h"

#include "data/kvConsulta.h"

#include <algorithm>

namespace {

int matriculaDe(const QString &matricula)
{
    bool ok = false;
    const int m = matricula.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("Matrícula inválida: %1").arg(matricula.trimmed()));
    return m;
}

// The day and month of `data` in year `ano`; 29 February of a year without
// it is 28 February, as QDate::addMonths moves it.
QDate aniversario(const QDate &data, int ano)
{
    int dia = data.day();
    if (data.month() == 2 && dia == 29 && !QDate::isLeapYear(ano))
        dia = 28;
    return QDate(ano, data.month(), dia);
}

// The anniversary of `data` in the year of `limite`, a year earlier when it
// falls after `limite`.
QDate aniversarioAte(const QDate &data, const QDate &limite)
{
    const QDate a = aniversario(data, limite.year());
    return a > limite ? aniversario(data, limite.year() - 1) : a;
}

// A number in its shortest decimal form with a decimal comma: 3 -> "3",
// 1333.33 -> "1333,33".
QString numeroCurto(double valor)
{
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// An average x avos / 12 when `avos` is given (MediaDosAvos), a line of its
// own in cents: the bases and totals that add the averages add the lines as
// printed.
double pesaMedia(double valor, const double *avos)
{
    return avos ? MediaDosAvos(valor, *avos) : valor;
}

void limpaHorasExtras(TMediasRescisao &m)
{
    m.VrMediaHorasExtras = m.QtMediaHEDiurnas = m.VrMediaHEDiurnas = m.VrMediaDSRHEDiurnas = 0;
    m.QtMediaHENoturnas = m.VrMediaHENoturnas = m.VrMediaDSRHENoturnas = 0;
    m.VrMensalHorasExtras = 0;
    m.MensalHorasExtras = {};
}

void limpaAdicionalNoturno(TMediasRescisao &m)
{
    m.VrMediaAdicionalNoturno = m.QtMediaHRAdNoturno = m.VrMediaAdNoturno = m.VrMediaDSRAdNoturno = 0;
    m.VrMensalAdicionalNoturno = 0;
    m.MensalAdicionalNoturno = {};
}

// The service's overtime results into the group: the month's average, and
// the lines with each value and reflection x avos / 12 when `avos` is given
// (hours as they are); no lines for 0 twelfths.
void guardaHorasExtras(TMediasRescisao &m, const TMediasHorasExtras &h, const double *avos)
{
    m.VrMensalHorasExtras = h[1] + h[2] + h[4] + h[5];
    m.MensalHorasExtras = h;
    if (avos && *avos == 0)
        return;
    const auto pesa = [&](double v) { return pesaMedia(v, avos); };
    m.QtMediaHEDiurnas = h[0];
    m.VrMediaHEDiurnas = pesa(h[1]);
    m.VrMediaDSRHEDiurnas = pesa(h[2]);
    m.QtMediaHENoturnas = h[3];
    m.VrMediaHENoturnas = pesa(h[4]);
    m.VrMediaDSRHENoturnas = pesa(h[5]);
    m.VrMediaHorasExtras = m.VrMediaHEDiurnas + m.VrMediaDSRHEDiurnas + m.VrMediaHENoturnas + m.VrMediaDSRHENoturnas;
}

void guardaAdicionalNoturno(TMediasRescisao &m, const TMediasAdicionalNoturno &a, const double *avos)
{
    m.VrMensalAdicionalNoturno = a[1] + a[2];
    m.MensalAdicionalNoturno = a;
    if (avos && *avos == 0)
        return;
    const auto pesa = [&](double v) { return pesaMedia(v, avos); };
    m.QtMediaHRAdNoturno = a[0];
    m.VrMediaAdNoturno = pesa(a[1]);
    m.VrMediaDSRAdNoturno = pesa(a[2]);
    m.VrMediaAdicionalNoturno = m.VrMediaAdNoturno + m.VrMediaDSRAdNoturno;
}

// Every field of an average group through `f`.
template <typename F> void cadaMedia(TMediasRescisao &m, F f)
{
    for (double *v : {&m.VrMediaHorasExtras, &m.QtMediaHEDiurnas, &m.VrMediaHEDiurnas, &m.VrMediaDSRHEDiurnas,
                      &m.QtMediaHENoturnas, &m.VrMediaHENoturnas, &m.VrMediaDSRHENoturnas,
                      &m.VrMediaAdicionalNoturno, &m.QtMediaHRAdNoturno, &m.VrMediaAdNoturno,
                      &m.VrMediaDSRAdNoturno})
        *v = f(*v);
}

double metade(double v)
{
    return Arredonda(v / 2, 2);
}

void exigeTransacao(TfdmKelvaran &dm)
{
    if (!dm.TransacaoAberta())
        throw EKelvaran(QStringLiteral("A reposição de férias só é gravada dentro da transação do processamento "
                                       "da rescisão."));
}

QString padraoInicio(const char *descricao)
{
    return QString::fromUtf8(descricao) + QLatin1Char('%');
}

} // namespace

// ---- the repayment movement ---------------------------------------------------------------

void EliminaReposicaoFerias(TfdmKelvaran &dm, const QString &matricula)
{
    exigeTransacao(dm);
    const int mat = matriculaDe(matricula);
    try {
        for (const char *descricao : {DESCRICAO_REPOSICAO_FERIAS_ANTIGA, DESCRICAO_REPOSICAO_FERIAS})
            dm.ComandoExec(QStringLiteral("delete from Reg_Finc where Matricula = ? and Categoria = 'D' "
                                          "and Descricao like ?"),
                           {mat, padraoInicio(descricao)});
    } catch (const EKelvaran &) {
        RelancaComo(QStringLiteral("Erro ao eliminar reposição de férias!"));
    }
}

void GravaReposicaoFerias(TfdmKelvaran &dm, const QString &matricula, const QDate &data, double valor)
{
    if (valor == 0)
        return;
    exigeTransacao(dm);
    ExigeFinito(valor, QStringLiteral("reposição de férias"));
    const int mat = matriculaDe(matricula);
    if (!data.isValid())
        throw EKelvaran(QStringLiteral("Erro ao calcular reposição de férias!"));
    try {
        const int numero =
            dm.ReservaProximoNumero(QStringLiteral("select max(Numero) from Reg_Finc where Data = ?"), {data});
        dm.ComandoExec(QStringLiteral("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, "
                                      "Ic_INSS, Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {data, numero, mat, Arredonda(valor, 2), QStringLiteral("D"),
                        QString::fromUtf8(DESCRICAO_REPOSICAO_FERIAS), QStringLiteral("N"), QStringLiteral("N"),
                        QStringLiteral("N")});
    } catch (const EKelvaran &) {
        RelancaComo(QStringLiteral("Erro ao calcular reposição de férias!"));
    }
}

void TCalculoRescisao::EliminaReposicaoFerias() const
{
    ::EliminaReposicaoFerias(prvDm, Entrada.Matricula);
}

void TCalculoRescisao::GravaReposicaoFerias(double valor) const
{
    ::GravaReposicaoFerias(prvDm, Entrada.Matricula, Entrada.DtRescisao, valor);
}

void TCalculoRescisao::AtualizaReposicaoFerias() const
{
    EliminaReposicaoFerias();
    ExigeFinito(R.DF.VrFeriasAntecipadas, QStringLiteral("reposição de férias"));
    if (R.DF.VrFeriasAntecipadas > 0)
        GravaReposicaoFerias(R.DF.VrFeriasAntecipadas);
}

// The debits of the month but the salary advances' own reckoning: every "D"
// movement of the range except the stored vacation repayments, which the
// computation counts as it works them out.
double TCalculoRescisao::DebitosDoMes(const QDate &primeiro, const QDate &ultimo)
{
    bool ok = false;
    const int mat = Entrada.Matricula.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select sum(Valor) from Reg_Finc where Matricula = ? "
                                               "and Data >= ? and Data <= ? and upper(Categoria) = 'D' "
                                               "and (Descricao is null or (Descricao not like ? "
                                               "and Descricao not like ?))"),
                                {mat, primeiro, ultimo, padraoInicio(DESCRICAO_REPOSICAO_FERIAS_ANTIGA),
                                 padraoInicio(DESCRICAO_REPOSICAO_FERIAS)});
    return q.next() ? NumeroDeValor(q.value(0)) : 0;
}

// ---- averages ---------------------------------------------------------------------------------

// The averages of [primeiro, ultimo] divide by its calendar months, as the
// 13th salary's do; the night premium of the termination's own month is the
// one this termination pays (no stored payment holds it).
TMediasHorasExtras TCalculoRescisao::MediasHorasExtras(const QDate &primeiro, const QDate &ultimo,
                                                       double salarioHora, const QString &dataRef)
{
    return CalculaHorasExtrasPeriodo(prvDm, Entrada.Matricula, DataTexto(primeiro), DataTexto(ultimo),
                                     QString::number(MesesDoPeriodo(primeiro, ultimo)), salarioHora, dataRef);
}

TMediasAdicionalNoturno TCalculoRescisao::MediasAdicionalNoturno(const QDate &primeiro, const QDate &ultimo,
                                                                 double salarioHora, const QString &dataRef)
{
    return CalculaAdicionalNoturnoPeriodo(
        prvDm, Entrada.Matricula, DataTexto(primeiro), DataTexto(ultimo),
        QString::number(MesesDoPeriodo(primeiro, ultimo)), salarioHora, dataRef,
        {Entrada.DtRescisao, R.QtHRAdNoturnoResc, R.VrDSRAdNoturnoResc > 0});
}

void TCalculoRescisao::CalculaMediaHorasExtrasAviso()
{
    TMediasRescisao &m = R.MediaAviso;
    limpaHorasExtras(m);
    if (Codigo() == QLatin1String("01"))
        return;
    const QDate T = Entrada.DtRescisao;
    const double salarioHora = CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(T));
    QDate inicio = T.addMonths(-11);
    if (Entrada.DtAdmissao > inicio)
        inicio = Entrada.DtAdmissao;
    const QDate primeiro = PrimeiroDiaMes(inicio), ultimo = UltimoDiaMes(T);
    guardaHorasExtras(m, MediasHorasExtras(primeiro, ultimo, salarioHora, DataTexto(T)), nullptr);
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoAviso()
{
    TMediasRescisao &m = R.MediaAviso;
    limpaAdicionalNoturno(m);
    if (Codigo() == QLatin1String("01"))
        return;
    const QDate T = Entrada.DtRescisao;
    const double salarioHora = CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(T));
    QDate inicio = T.addMonths(-11);
    if (Entrada.DtAdmissao > inicio)
        inicio = Entrada.DtAdmissao;
    const QDate primeiro = PrimeiroDiaMes(inicio), ultimo = UltimoDiaMes(T);
    guardaAdicionalNoturno(m, MediasAdicionalNoturno(primeiro, ultimo, salarioHora, DataTexto(T)), nullptr);
}

namespace {

// The range of the 13th-salary averages: the year up to the termination
// month, or the whole previous year for a termination in January; from the
// admission's month when the admission is later.
void periodoMediasDecimo(const QDate &T, const QDate &admissao, QDate &primeiro, QDate &ultimo)
{
    if (T.month() == 1) {
        primeiro = PrimeiroDiaAno(T.year() - 1);
        ultimo = UltimoDiaAno(T.year() - 1);
    } else {
        primeiro = PrimeiroDiaAno(T.year());
        ultimo = UltimoDiaMes(T);
    }
    if (admissao.isValid() && admissao > primeiro)
        primeiro = PrimeiroDiaMes(admissao);
}

// The averages of a 13th salary or a proportional vacation are owed for the
// twelfths of the termination and for those its notice adds.
bool AvosComMedias(double avos, double avosAviso)
{
    return avos != 0 || avosAviso > avos;
}

} // namespace

void TCalculoRescisao::CalculaMediaHorasExtrasDecimo()
{
    TMediasRescisao &m = R.DF.MediaDecimo;
    limpaHorasExtras(m);
    if (Codigo() == QLatin1String("01") || !AvosComMedias(R.DF.AvosDecimoProporcional, R.DF.AvosDecimoAvisoIndenizado))
        return;
    QDate primeiro, ultimo;
    periodoMediasDecimo(Entrada.DtRescisao, Entrada.DtAdmissao, primeiro, ultimo);
    guardaHorasExtras(m, MediasHorasExtras(primeiro, ultimo, 0, QString()), &R.DF.AvosDecimoProporcional);
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoDecimo()
{
    TMediasRescisao &m = R.DF.MediaDecimo;
    limpaAdicionalNoturno(m);
    if (Codigo() == QLatin1String("01") || !AvosComMedias(R.DF.AvosDecimoProporcional, R.DF.AvosDecimoAvisoIndenizado))
        return;
    QDate primeiro, ultimo;
    periodoMediasDecimo(Entrada.DtRescisao, Entrada.DtAdmissao, primeiro, ultimo);
    guardaAdicionalNoturno(m, MediasAdicionalNoturno(primeiro, ultimo, 0, QString()),
                           &R.DF.AvosDecimoProporcional);
}

// True when the unjustified absences of the period still give vacation days.
bool TCalculoRescisao::DiasFeriasPorFaltas(const QDate &inicio, const QDate &fim)
{
    const int faltas = VerificaDiasFaltasSemDSR(prvDm, Entrada.Matricula, inicio, fim);
    return DiasFeriasDoPeriodo(faltas, Entrada.CargaHoraria, fim) != 0;
}

void TCalculoRescisao::CalculaMediaHorasExtrasFeriasProporcionais(const QDate &inicio, const QDate &fim)
{
    TMediasRescisao &m = R.DF.MediaFeriasPro;
    limpaHorasExtras(m);
    if (Codigo() == QLatin1String("01") ||
        !AvosComMedias(R.DF.AvosFeriasProporcionais, R.DF.AvosFeriasAvisoIndenizado) ||
        !DiasFeriasPorFaltas(inicio, fim))
        return;
    const QDate T = Entrada.DtRescisao;
    QDate primeiro, ultimo;
    if (!JanelaMediasFerias(inicio, fim, primeiro, ultimo))
        return;
    guardaHorasExtras(m,
                      MediasHorasExtras(primeiro, ultimo,
                                        CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(T)),
                                        DataTexto(T)),
                      &R.DF.AvosFeriasProporcionais);
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoFeriasProporcionais(const QDate &inicio, const QDate &fim)
{
    TMediasRescisao &m = R.DF.MediaFeriasPro;
    limpaAdicionalNoturno(m);
    if (Codigo() == QLatin1String("01") ||
        !AvosComMedias(R.DF.AvosFeriasProporcionais, R.DF.AvosFeriasAvisoIndenizado) ||
        !DiasFeriasPorFaltas(inicio, fim))
        return;
    const QDate T = Entrada.DtRescisao;
    QDate primeiro, ultimo;
    if (!JanelaMediasFerias(inicio, fim, primeiro, ultimo))
        return;
    guardaAdicionalNoturno(m,
                           MediasAdicionalNoturno(primeiro, ultimo,
                                                  CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(T)),
                                                  DataTexto(T)),
                           &R.DF.AvosFeriasProporcionais);
}

// The due period [inicio, fim] takes overtime and night-premium averages:
// the option is on, the service reaches a year and the period earns vacation.
bool TCalculoRescisao::MediasFeriasVencidasDevidas(const QDate &inicio, const QDate &fim)
{
    return Opcoes.CalcularMediasHorasFeriasVencidas && Entrada.TempoServico >= 365 &&
           DiasFeriasPorFaltas(inicio, fim) && CalculaAvosFerias(prvDm, Entrada.Matricula, inicio, fim) != 0;
}

void TCalculoRescisao::CalculaMediaHorasExtrasFeriasVencidas(const QDate &inicio, const QDate &fim,
                                                             const QDate &rescisao, int dias)
{
    QDate primeiro, ultimo;
    if (!MediasFeriasVencidasDevidas(inicio, fim) || !JanelaMediasFerias(inicio, rescisao, primeiro, ultimo))
        return;
    const TMediasHorasExtras h = MediasDosDias(
        MediasHorasExtras(primeiro, ultimo, CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(rescisao)),
                          DataTexto(rescisao)),
        dias);
    TMediasRescisao &m = R.DF.MediaFeriasVen;
    m.QtMediaHEDiurnas += h[0];
    m.VrMediaHEDiurnas += h[1];
    m.VrMediaDSRHEDiurnas += h[2];
    m.QtMediaHENoturnas += h[3];
    m.VrMediaHENoturnas += h[4];
    m.VrMediaDSRHENoturnas += h[5];
    m.VrMediaHorasExtras = m.VrMediaHEDiurnas + m.VrMediaDSRHEDiurnas + m.VrMediaHENoturnas + m.VrMediaDSRHENoturnas;
    if (Opcoes.CalcularDobrasFerias && FimPeriodoConcessivo(fim) < rescisao)
        R.DF.VrMediaHEFeriasVencidasDobra += h[1] + h[2] + h[4] + h[5];
}

void TCalculoRescisao::CalculaMediaAdicionalNoturnoFeriasVencidas(const QDate &inicio, const QDate &fim,
                                                                  const QDate &rescisao, int dias)
{
    QDate primeiro, ultimo;
    if (!MediasFeriasVencidasDevidas(inicio, fim) || !JanelaMediasFerias(inicio, rescisao, primeiro, ultimo))
        return;
    const TMediasAdicionalNoturno a =
        MediasDosDias(MediasAdicionalNoturno(primeiro, ultimo,
                                             CalculaSalarioHora(prvDm, Entrada.Matricula, DataTexto(rescisao)),
                                             DataTexto(rescisao)),
                      dias);
    TMediasRescisao &m = R.DF.MediaFeriasVen;
    m.QtMediaHRAdNoturno += a[0];
    m.VrMediaAdNoturno += a[1];
    m.VrMediaDSRAdNoturno += a[2];
    m.VrMediaAdicionalNoturno = m.VrMediaAdNoturno + m.VrMediaDSRAdNoturno;
    if (Opcoes.CalcularDobrasFerias && FimPeriodoConcessivo(fim) < rescisao)
        R.DF.VrMediaAdNoturnoFeriasVencidasDobra += a[1] + a[2];
}

// ---- 13th salary ------------------------------------------------------------------------------

void TCalculoRescisao::CalculaAvosDecimoRescisao()
{
    TDecimoFeriasRescisao &df = R.DF;
    const QDate T = Entrada.DtRescisao;
    QDate inicio = PrimeiroDiaAno(T.year());
    if (Entrada.DtAdmissao > inicio)
        inicio = Entrada.DtAdmissao;
    df.AvosDecimoProporcional = CalculaAvosDecimo(prvDm, Entrada.Matricula, inicio, T);
    const QDate fimAviso = Entrada.DtProjetada.isValid() ? Entrada.DtProjetada : Entrada.DtRescisaoEfetivaAviso;
    df.AvosDecimoAvisoIndenizado = fimAviso.isValid() ? CalculaAvosDecimo(prvDm, Entrada.Matricula, inicio, fimAviso)
                                                      : 0;
}

void TCalculoRescisao::CalculaDecimoRescisao()
{
    TDecimoFeriasRescisao &df = R.DF;
    const QString c = Codigo();
    const QDate T = Entrada.DtRescisao;
    const double S = Entrada.Salario;
    const QString item = QStringLiteral("décimo terceiro salário");

    // the 13th salary already paid in the year is taken back whatever the
    // motive, just cause included
    df.INSSPagoDecimoEmp = df.INSSPagoDecimoPat = df.IRRFPagoDecimo = df.VrAdiantamentoDecimo = 0;
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Vlr_Parcela_1, Vlr_Parcela_2, Hora_Extra_Diurna, "
                                               "DSR_Hora_Extra_Diurna, Hora_Extra_Noturna, DSR_Hora_Extra_Noturna, "
                                               "Vr_Ad_Noturno, DSR_Ad_Noturno, Reposicao_INSS, Vlr_INSS_Emp, "
                                               "Vlr_INSS_Pat, Imposto_Renda from Pg_13Sal "
                                               "where Matricula = ? and Ano = ?"),
                                {matriculaDe(Entrada.Matricula), T.year()});
    if (q.next()) {
        const auto v = [&q](int i) { return NumeroDeValor(q.value(i)); };
        if (v(1) != 0) {
            df.VrAdiantamentoDecimo = v(1) + v(2) + v(3) + v(4) + v(5) + v(6) + v(7) - v(8);
            df.INSSPagoDecimoEmp = v(9);
            df.INSSPagoDecimoPat = v(10);
            df.IRRFPagoDecimo = v(11);
        } else {
            df.VrAdiantamentoDecimo = v(0);
        }
    }
    ExigeFinito(df.VrAdiantamentoDecimo, item);

    df.VrDecimoProporcional = df.VrDecimoIndenizadoProjecao = 0;
    if (c == QLatin1String("01"))
        return;  // just cause owes no 13th salary

    df.VrDecimoProporcional = Arredonda(DivideCalculo(S * df.AvosDecimoProporcional, 12, item), 2);
    const TMediasRescisao &m13 = df.MediaDecimo;
    const double avosAviso = df.AvosDecimoAvisoIndenizado;
    // The twelfths the notice adds: the salary's, valued and rounded as the
    // proportional 13th salary is, so that a notice adding no twelfth adds
    // nothing, and for each one twelfth of the month's average of overtime
    // and night premium (the proportional lines already carry the average
    // of the termination's own twelfths); never a negative credit.
    const auto projecao = [&] {
        const double avosProjecao = std::max(0.0, avosAviso - df.AvosDecimoProporcional);
        const double medias = Arredonda(
            DivideCalculo((m13.VrMensalHorasExtras + m13.VrMensalAdicionalNoturno) * avosProjecao, 12, item), 2);
        return std::max(0.0,
                        Arredonda(DivideCalculo(S * avosAviso, 12, item), 2) - df.VrDecimoProporcional + medias);
    };
    const bool projetada = Entrada.DtProjetada.isValid();
    if (!Entrada.DtAviso.isValid() && c == QLatin1String("02") && projetada) {
        df.VrDecimoIndenizadoProjecao = projecao();
    } else if (CodigoEm(c, {"05", "14", "49", "17", "27", "33"}) && projetada) {
        df.VrDecimoIndenizadoProjecao = projecao();
        if (CodigoEm(c, {"05", "27"}))
            df.VrDecimoIndenizadoProjecao = metade(df.VrDecimoIndenizadoProjecao);
        else if (CodigoEm(c, {"14", "49"}) && !Opcoes.PermitirAvisoMotivo14ou49)
            df.VrDecimoIndenizadoProjecao = 0;
    } else if (Entrada.Iniciativa.toUpper() == QLatin1String("EMPREGADOR") &&
               Entrada.Tipo.toUpper() == QLatin1String("TRABALHADO") && c == QLatin1String("02") &&
               Entrada.QtDiasAjustados < Entrada.QtDiasAviso) {
        df.VrDecimoIndenizadoProjecao = projecao();
    }

    if (c == QLatin1String("05")) {
        df.VrDecimoProporcional = metade(df.VrDecimoProporcional);
        cadaMedia(df.MediaDecimo, metade);
    }
    ExigeFinito(df.VrDecimoProporcional, item);
    ExigeFinito(df.VrDecimoIndenizadoProjecao, item);
}

// ---- vacation ---------------------------------------------------------------------------------

void TCalculoRescisao::CalculaAvosFeriasRescisao()
{
    TDecimoFeriasRescisao &df = R.DF;
    const QDate T = Entrada.DtRescisao;
    // the open period by the one rule of the periods: from the admission,
    // a start registered by hand, or the return from a leave that lost the
    // period before (none while that leave lasts)
    prvPeriodos = PeriodosAquisitivos(prvDm, Entrada.Matricula, Entrada.DtAdmissao, T);
    df.PeriodosPerdidos.clear();
    for (const TPeriodoAquisitivo &p : prvPeriodos)
        if (p.Perdido)
            df.PeriodosPerdidos << p.Texto();
    const QDate inicio = InicioPeriodoAberto(prvPeriodos, T);
    df.DtIniPeriodo = inicio;
    df.AvosFeriasProporcionais = inicio.isValid() ? CalculaAvosFerias(prvDm, Entrada.Matricula, inicio, T) : 0;
    const QDate fimAviso = Entrada.DtProjetada.isValid() ? Entrada.DtProjetada : Entrada.DtRescisaoEfetivaAviso;
    df.AvosFeriasAvisoIndenizado =
        inicio.isValid() && fimAviso.isValid() ? CalculaAvosFerias(prvDm, Entrada.Matricula, inicio, fimAviso) : 0;
}

void TCalculoRescisao::CalculaFeriasRescisao()
{
    TDecimoFeriasRescisao &df = R.DF;
    TMediasRescisao &mFV = df.MediaFeriasVen;
    TMediasRescisao &mFP = df.MediaFeriasPro;
    const QDate T = Entrada.DtRescisao;
    const double S = Entrada.Salario;
    const bool integral = Entrada.CargaHoraria > 25;
    const QString &mat = Entrada.Matricula;
    const int matricula = matriculaDe(mat);
    const QString item = QStringLiteral("férias");
    const int diasLegais = ApuraDiasLegaisFerias(prvDm, Entrada.CargaHoraria);

    // 1
    mFV = TMediasRescisao();
    df.VrMediaHEFeriasVencidasDobra = df.VrMediaAdNoturnoFeriasVencidasDobra = 0;
    df.QtFeriasVencidas = 0;
    R.Detalhes.clear();
    int examinados = 0, vencidos = 0, dobras = 0, saldo = 0;
    // the days of the due periods, and of those owed in double: each period
    // the days its unjustified absences leave (CLT art. 130)
    int diasVencidos = 0, diasDobras = 0;
    const auto diasDoPeriodo = [&](const QDate &ini, const QDate &fim) {
        return DiasFeriasDoPeriodo(VerificaDiasFaltasSemDSR(prvDm, mat, ini, fim), Entrada.CargaHoraria, T);
    };
    // balance days whose concession period ended before the termination:
    // owed in double like a whole period
    int saldoEmDobro = 0;

    // One acquisition period of the walk.
    const auto periodo = [&](const QDate &ini, const QDate &fim, bool soProcessadas, bool memo) {
        ++examinados;
        if (memo)
            R.Detalhes << QStringLiteral("  => ") + DataTexto(ini) + QStringLiteral(" a ") + DataTexto(fim);
        TConsultaBanco f = prvDm.Executa(
            QStringLiteral("select Dt_Ini_Aquisic, Dt_Fim_Aquisic, max(Qt_Prevista), sum(Qt_Concedida) "
                           "from Ferias where Matricula = ? and Dt_Ini_Aquisic = ?") +
                (soProcessadas ? QStringLiteral(" and Ic_Processamento = 1") : QString()) +
                QStringLiteral(" group by Dt_Ini_Aquisic, Dt_Fim_Aquisic"),
            {matricula, ini});
        if (f.next()) {
            // a period with vacation rows: its balance when it is complete at
            // the termination; the rows of one that is not are vacation paid
            // in advance, counted against the open period's days (step 9b)
            const QDate fimFerias = DataDeValor(f.value(1));
            if (fimFerias < T) {
                // the days the period's absences leave, never more than the
                // vacation screen found, less those already granted
                const int s = std::min(int(NumeroDeValor(f.value(2))), diasDoPeriodo(ini, fim)) -
                              int(NumeroDeValor(f.value(3)));
                if (Opcoes.CalcularSaldosFerias && s > 0) {
                    saldo += s;
                    if (Opcoes.CalcularDobrasFerias && FimPeriodoConcessivo(fim) < T)
                        saldoEmDobro += s;
                    if (memo)
                        R.Detalhes << QStringLiteral("    Saldo de Férias:    ") + DataTexto(ini) +
                                          QStringLiteral(" a ") + DataTexto(fim) + QStringLiteral(" => ") +
                                          QString::number(saldo) + QStringLiteral(" dias.");
                }
            }
            return;
        }
        const int dias = diasDoPeriodo(ini, fim);
        if (memo)
            R.Detalhes << QStringLiteral("    Férias vencidas:    ") + DataTexto(ini) + QStringLiteral(" a ") +
                              DataTexto(fim) +
                              (dias == diasLegais ? QString() : QStringLiteral(" (%1 dias)").arg(dias)) +
                              QStringLiteral(".");
        // a period whose absences leave no day owes nothing
        if (dias == 0)
            return;
        ++vencidos;
        diasVencidos += dias;
        if (Opcoes.CalcularDobrasFerias && FimPeriodoConcessivo(fim) < T) {
            ++dobras;
            diasDobras += dias;
        }
        CalculaMediaHorasExtrasFeriasVencidas(ini, fim, T, dias);
        CalculaMediaAdicionalNoturnoFeriasVencidas(ini, fim, T, dias);
    };

    if (Opcoes.CalcularFeriasVencidas) {
        // 2-3: the complete periods by the one rule of the periods; one lost
        // to a leave is named and owes nothing
        R.Detalhes << QStringLiteral("Períodos aquisitivos apurados:");
        for (const TPeriodoAquisitivo &p : prvPeriodos) {
            if (!(p.Fim < T))
                continue;
            if (p.Perdido) {
                ++examinados;
                R.Detalhes << QStringLiteral("  => ") + DataTexto(p.Inicio) + QStringLiteral(" a ") +
                                  DataTexto(p.Fim)
                           << QStringLiteral("    Período perdido: ") + p.Perda + QStringLiteral(".");
                continue;
            }
            periodo(p.Inicio, p.Fim, false, true);
        }
    }

    // 4: the doubled balance days count as their share of a period (its
    // legal days: 30, or a part-timer's by her weekly hours)
    double periodosEmDobro = 0;
    df.QtPeriodosSemFerias = df.QtPeriodosSemFeriasEmDobro = 0;
    if (Opcoes.CalcularFeriasVencidas) {
        df.QtPeriodosSemFerias = vencidos;
        df.QtPeriodosSemFeriasEmDobro = dobras;
        df.QtFeriasVencidas = vencidos;
        periodosEmDobro = dobras;
        df.QtDobrasFerias = dobras + Arredonda(DivideCalculo(saldoEmDobro, diasLegais, item), 2);
    } else {
        Opcoes.CalcularDobrasFerias = false;
        df.QtFeriasVencidas = Entrada.QtFeriasVencidas;
        periodosEmDobro = df.QtDobrasFerias = Entrada.QtDobrasFerias;
        saldoEmDobro = 0;
    }
    df.QtPeriodosApurados = examinados;
    R.Detalhes << QString() << QStringLiteral("Resumo:") << QStringLiteral("Nome: ") + Entrada.Nome
               << QStringLiteral("  => Número de períodos apurados: ") + QString::number(examinados)
               << QStringLiteral("  => Férias vencidas: ") + numeroCurto(df.QtFeriasVencidas)
               << QStringLiteral("  => Dobras de Férias: ") + numeroCurto(df.QtDobrasFerias)
               << QStringLiteral("  => Férias antecipadas: ") << QString();
    // the amount taken back, known at step 9b
    const qsizetype linhaAntecipadas = R.Detalhes.size() - 2;

    // 5: the due periods found, each of the days its absences leave; a
    // typed quantity, whole periods of her legal days
    const auto pagamento = [&](double quantidade) {
        return integral ? Arredonda(quantidade * S, 2)
                        : Arredonda(DivideCalculo(quantidade * S, 30, item) * diasLegais, 2);
    };
    const bool apurados = Opcoes.CalcularFeriasVencidas;
    const auto pagamentoDias = [&](int dias) { return Arredonda(DivideCalculo(S, 30, item) * dias, 2); };
    if (df.QtFeriasVencidas > 0) {
        df.VlrFerVen = apurados ? pagamentoDias(diasVencidos) : pagamento(df.QtFeriasVencidas);
        df.VlrAdFerVen = Arredonda(df.VlrFerVen / 3, 2);
        df.VlrAdFerVen = Arredonda(mFV.VrMediaHorasExtras / 3, 2) + df.VlrAdFerVen +
                         Arredonda(mFV.VrMediaAdicionalNoturno / 3, 2);
    } else {
        df.VlrFerVen = df.VlrAdFerVen = 0;
        mFV.VrMediaHorasExtras = mFV.VrMediaAdicionalNoturno = 0;
    }
    // 6
    df.VrDobrasFerias = df.VrTercoDobrasFerias = 0;
    if (periodosEmDobro > 0)
        df.VrDobrasFerias = (apurados ? pagamentoDias(diasDobras) : pagamento(periodosEmDobro)) +
                            df.VrMediaHEFeriasVencidasDobra +
                            df.VrMediaAdNoturnoFeriasVencidasDobra;
    // the balance days in double, valued as the balance itself (step 10)
    if (saldoEmDobro > 0)
        df.VrDobrasFerias += Arredonda(DivideCalculo(S, 30, item) * saldoEmDobro, 2);
    if (df.VrDobrasFerias > 0)
        df.VrTercoDobrasFerias = Arredonda(df.VrDobrasFerias / 3, 2);
    // 7: the repayment (step 9b) is kept for the processing to write; the
    // computation writes nothing

    // 8
    const QDate ini = df.DtIniPeriodo;
    double dias = 0, fator = 0;
    if (ini.isValid()) {
        if (integral) {
            dias = CalculaDiasFeriasProporcionais(prvDm, mat, df.AvosFeriasProporcionais, ini, T);
            fator = CalculaFatorFeriasProporcionais(prvDm, mat, ini, T);
        } else {
            dias = CalculaDiasFeriasProporcionais2(prvDm, mat, df.AvosFeriasProporcionais, ini, T,
                                                   Entrada.CargaHoraria);
            fator = CalculaFatorFeriasProporcionais2(prvDm, mat, ini, T, Entrada.CargaHoraria);
        }
    }
    df.AvosFeriasProporcionais *= fator;
    CalculaMediaHorasExtrasFeriasProporcionais(ini, T);
    CalculaMediaAdicionalNoturnoFeriasProporcionais(ini, T);
    const double M = mFP.VrMediaHorasExtras + mFP.VrMediaAdicionalNoturno;
    df.VlrFerPro = Arredonda(DivideCalculo(S, 30, item) * dias, 2);
    df.VlrAdFerPro = Arredonda(DivideCalculo(df.VlrFerPro + M, 3, item), 2);

    // 9: the vacation of the twelfths the notice adds, each with one twelfth
    // of the month's average of overtime and night premium besides the
    // salary (the proportional lines already carry the average of their own
    // twelfths): the salary of the twelfths to the projected end less the
    // proportional vacation. The notice's twelfths are those of the days the
    // period gives, as the proportional ones are (step 8).
    const auto projecao = [&](double &valor, double &terco) {
        const double mensal = mFP.VrMensalHorasExtras + mFP.VrMensalAdicionalNoturno;
        const double avosAviso = df.AvosFeriasAvisoIndenizado * fator;
        const double avosProjecao = std::max(0.0, avosAviso - df.AvosFeriasProporcionais);
        valor = Arredonda(DivideCalculo(avosAviso * S, 12, item), 2) - df.VlrFerPro +
                Arredonda(DivideCalculo(avosProjecao * mensal, 12, item), 2);
        // a notice adding no twelfth adds no vacation, and never a negative credit
        valor = std::max(0.0, valor);
        terco = Arredonda(valor / 3, 2);
    };
    const QString c = Codigo();
    const bool projetada = Entrada.DtProjetada.isValid();
    double &vProj = df.VrFeriasIndenizadasProjecao;
    double &tProj = df.VrAdicionalFeriasIndenizadasProjecao;
    if (!Entrada.DtAviso.isValid() && c == QLatin1String("02") && projetada) {
        projecao(vProj, tProj);
    } else if (CodigoEm(c, {"05", "14", "49", "17", "27", "33"}) && projetada) {
        projecao(vProj, tProj);
        if (CodigoEm(c, {"05", "27"})) {
            vProj = metade(vProj);
            tProj = metade(tProj);
        } else if (CodigoEm(c, {"14", "49"}) && !Opcoes.PermitirAvisoMotivo14ou49) {
            vProj = tProj = 0;
        }
    } else if (Entrada.Iniciativa.toUpper() == QLatin1String("EMPREGADOR") &&
               Entrada.Tipo.toUpper() == QLatin1String("TRABALHADO") && c == QLatin1String("02") &&
               Entrada.QtDiasAjustados < Entrada.QtDiasAviso) {
        projecao(vProj, tProj);
    }

    // 9b
    if (Opcoes.CalcularFeriasAntecipadas)
        AbateFeriasAntecipadas(dias);
    else
        df.QtDiasFeriasAntecipadas = df.VrFeriasAntecipadas = 0;
    R.Detalhes[linhaAntecipadas] += numeroCurto(df.VrFeriasAntecipadas);

    // 10
    if (saldo > 0) {
        df.VlrFerVen += Arredonda(DivideCalculo(S, 30, item) * saldo, 2);
        df.VlrAdFerVen = Arredonda(df.VlrFerVen / 3, 2);
    }

    // 11 to 14: the proportional vacation halved or not owed
    const auto limpaProporcionais = [&] {
        df.VlrFerPro = df.VlrAdFerPro = 0;
        mFP = TMediasRescisao();
    };
    if (c == QLatin1String("05")) {
        df.VlrFerPro = metade(df.VlrFerPro);
        df.VlrAdFerPro = metade(df.VlrAdFerPro);
        cadaMedia(mFP, metade);
    }
    if (c == QLatin1String("01"))
        limpaProporcionais();
    // the open period lost to a leave with no return by the termination
    // (the rule of the periods gives no open period then) owes nothing
    if (!ini.isValid())
        limpaProporcionais();
    if (!Opcoes.CalcularFeriasProporcionais)
        limpaProporcionais();

    for (double v : {df.VlrFerVen, df.VlrAdFerVen, df.VlrFerPro, df.VlrAdFerPro, df.VrDobrasFerias,
                     df.VrTercoDobrasFerias, vProj, tProj, df.VrFeriasAntecipadas})
        ExigeFinito(v, item);
}

// The vacation already paid for the open period, enjoyed and sold, against
// the days it earned (CLT arts. 130 and 146): its days cover first those of
// the termination, then those the notice adds; only the days not covered are
// paid, and what was paid for the days beyond the earned ones is taken back.
void TCalculoRescisao::AbateFeriasAntecipadas(double dias)
{
    TDecimoFeriasRescisao &df = R.DF;
    df.QtDiasFeriasAntecipadas = df.VrFeriasAntecipadas = 0;
    const TFeriasAntecipadas pagas = RecuperaFeriasAntecipadas(prvDm, Entrada.Matricula, Entrada.DtRescisao);
    if (!(pagas.Dias > 0))
        return;
    const QString item = QStringLiteral("férias pagas antecipadamente");
    const QString &mat = Entrada.Matricula;
    const QDate ini = df.DtIniPeriodo, T = Entrada.DtRescisao;
    double resto = pagas.Dias;

    // the proportional vacation: its lines for the days not covered, the
    // averages by the twelfths those days are
    if (dias > 0) {
        const double cobertos = std::min(resto, dias);
        resto -= cobertos;
        const double saldo = dias - cobertos;
        TMediasRescisao &mFP = df.MediaFeriasPro;
        if (saldo > 0) {
            const double avos = DivideCalculo(df.AvosFeriasProporcionais * saldo, dias, item);
            guardaHorasExtras(mFP, mFP.MensalHorasExtras, &avos);
            guardaAdicionalNoturno(mFP, mFP.MensalAdicionalNoturno, &avos);
        } else {
            limpaHorasExtras(mFP);
            limpaAdicionalNoturno(mFP);
        }
        df.VlrFerPro = Arredonda(DivideCalculo(Entrada.Salario, 30, item) * saldo, 2);
        df.VlrAdFerPro =
            Arredonda(DivideCalculo(df.VlrFerPro + mFP.VrMediaHorasExtras + mFP.VrMediaAdicionalNoturno, 3, item), 2);
    }

    // the vacation the notice adds: its share of the days not covered
    double &vProj = df.VrFeriasIndenizadasProjecao;
    double &tProj = df.VrAdicionalFeriasIndenizadasProjecao;
    if (resto > 0 && vProj > 0 && ini.isValid()) {
        const double ate = Entrada.CargaHoraria > 25
                               ? CalculaDiasFeriasProporcionais(prvDm, mat, df.AvosFeriasAvisoIndenizado, ini, T)
                               : CalculaDiasFeriasProporcionais2(prvDm, mat, df.AvosFeriasAvisoIndenizado, ini, T,
                                                                 Entrada.CargaHoraria);
        const double diasAviso = ate - dias;
        if (diasAviso > 0) {
            const double cobertos = std::min(resto, diasAviso);
            resto -= cobertos;
            const double parte = DivideCalculo(diasAviso - cobertos, diasAviso, item);
            vProj = Arredonda(vProj * parte, 2);
            tProj = Arredonda(tProj * parte, 2);
        }
    }

    // the days paid beyond those earned, at what was paid for them
    if (resto > 0) {
        df.QtDiasFeriasAntecipadas = Arredonda(resto, 2);
        df.VrFeriasAntecipadas = Arredonda(DivideCalculo(pagas.Valor * resto, pagas.Dias, item), 2);
    }
}

QString AvisoPeriodosPerdidos(const TDecimoFeriasRescisao &df)
{
    if (df.PeriodosPerdidos.isEmpty())
        return QString();
    return QStringLiteral("Férias: ") + df.PeriodosPerdidos.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString AvisoPeriodosSemFerias(const TDecimoFeriasRescisao &df)
{
    const int n = df.QtPeriodosSemFerias;
    if (n <= 0)
        return QString();
    QString texto = n == 1 ? QStringLiteral("ATENÇÃO! 1 período aquisitivo sem férias registradas será pago como "
                                            "férias vencidas")
                           : QStringLiteral("ATENÇÃO! %1 períodos aquisitivos sem férias registradas serão pagos "
                                            "como férias vencidas")
                                 .arg(n);
    if (df.QtPeriodosSemFeriasEmDobro > 0)
        texto += QStringLiteral(" (%1 em dobro)").arg(df.QtPeriodosSemFeriasEmDobro);
    return texto + QStringLiteral(". Registre as férias já gozadas em \"Administrar Férias\" antes de processar "
                                  "a rescisão.");
}
