#include "payroll/uReprocessarFerias.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasMovimentos.h"

#include <QVariant>
#include <algorithm>
#include <optional>

namespace {

double porDia(double valor, int dias, const QString &item)
{
    return DivideCalculo(valor, dias, item);
}

// The window the vacation engine averages over (JanelaMediasFerias); none
// when no month precedes the vacation.
struct TJanelaMedias
{
    QString Inicio, Fim, Divisor;
};

std::optional<TJanelaMedias> janelaMedias(const QDate &IniAquisitivo, const QDate &IniFerias)
{
    QDate p1, p2;
    if (!JanelaMediasFerias(IniAquisitivo, PrimeiroDiaMes(IniFerias).addDays(-1), p1, p2))
        return std::nullopt;
    return TJanelaMedias{DataTexto(p1), DataTexto(p2), QString::number(MesesDoPeriodo(p1, p2))};
}

// The month's averages of overtime and night premium the vacation engine
// pays from (all 0 when the period earns no twelfth or no month precedes
// the vacation).
struct TMediasMensais
{
    TMediasHorasExtras HorasExtras = {};
    TMediasAdicionalNoturno AdicionalNoturno = {};
};

TMediasMensais mediasMensais(TfdmKelvaran &dm, const QString &Matricula, const QDate &IniAquisitivo,
                             const QDate &FimAquisitivo, const QDate &IniFerias, bool horasExtras = true,
                             bool adicionalNoturno = true)
{
    TMediasMensais m;
    if (CalculaAvosFerias(dm, Matricula, IniAquisitivo, FimAquisitivo) <= 0)
        return m;
    const std::optional<TJanelaMedias> j = janelaMedias(IniAquisitivo, IniFerias);
    if (!j)
        return m;
    const double salarioHora = CalculaSalarioHora(dm, Matricula, DataTexto(IniFerias));
    if (horasExtras)
        m.HorasExtras = CalculaHorasExtrasPeriodo(dm, Matricula, j->Inicio, j->Fim, j->Divisor, salarioHora,
                                                  DataTexto(IniFerias));
    if (adicionalNoturno)
        m.AdicionalNoturno = CalculaAdicionalNoturnoPeriodo(dm, Matricula, j->Inicio, j->Fim, j->Divisor,
                                                            salarioHora, DataTexto(IniFerias));
    return m;
}

} // namespace

void DivideDiasMes(int &D1, int &D2, const QDate &Inicio, const QDate &Fim)
{
    D1 = 0;
    D2 = 0;
    if (!Inicio.isValid() || !Fim.isValid() || Fim < Inicio)
        return;
    const QDate fimMes = UltimoDiaMes(Inicio);
    if (Fim <= fimMes) {
        D1 = int(Inicio.daysTo(Fim)) + 1;
        return;
    }
    D1 = int(Inicio.daysTo(fimMes)) + 1;
    D2 = int(fimMes.daysTo(Fim));
}

double CalculaSalarioFeriasDias(const QString &Flag, double Salario, const QDate &Inicio, const QDate &Fim)
{
    int d1 = 0, d2 = 0;
    DivideDiasMes(d1, d2, Inicio, Fim);
    const QString item = QStringLiteral("salário de férias");
    if (Flag != QLatin1String("N"))
        return Arredonda(porDia(Salario, 30, item) * (d1 + d2), 2);
    return Arredonda(porDia(Salario, Inicio.daysInMonth(), item) * d1, 2) +
           Arredonda(porDia(Salario, Fim.daysInMonth(), item) * d2, 2);
}

double CalculaMediaHorasExtrasFerias(TfdmKelvaran &dm, const QString &Matricula, const QDate &IniAquisitivo,
                                     const QDate &FimAquisitivo, const QDate &IniFerias, double Dias)
{
    const TMediasMensais m = mediasMensais(dm, Matricula, IniAquisitivo, FimAquisitivo, IniFerias, true, false);
    return SomaMediasDosDias(m.HorasExtras, {}, Dias);
}

double CalculaMediaAdicionalNoturnoFerias(TfdmKelvaran &dm, const QString &Matricula, const QDate &IniAquisitivo,
                                          const QDate &FimAquisitivo, const QDate &IniFerias, double Dias)
{
    const TMediasMensais m = mediasMensais(dm, Matricula, IniAquisitivo, FimAquisitivo, IniFerias, false, true);
    return SomaMediasDosDias({}, m.AdicionalNoturno, Dias);
}

double CalculaTerco(double x)
{
    return Arredonda(x / 3, 2);
}

double CalculaAbonoPecuniario(int QtConvertida, const QString &Modo, double Remuneracao, const QDate &Inicio,
                              const QDate &Fim)
{
    if (QtConvertida == 0 || Modo == QLatin1String("NUL"))
        return 0;
    const QString item = QStringLiteral("abono pecuniário");
    int d1 = 0, d2 = 0;
    DivideDiasMes(d1, d2, Inicio, Fim.addDays(QtConvertida));
    double t;
    if (Modo == QLatin1String("ES") && Inicio >= QDate(2015, 10, 1))
        t = Arredonda(porDia(Remuneracao, 30, item) * (d1 + d2), 2);
    else
        t = Arredonda(porDia(Remuneracao, Inicio.daysInMonth(), item) * d1, 2) +
            Arredonda(porDia(Remuneracao, Fim.daysInMonth(), item) * d2, 2);
    return Arredonda(t / 3, 2);
}

void CalculaDiferencasFeriasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                                TRegDiferencasFerias &R, const QString &Flag)
{
    R.VrSalario = R.VrTerco = R.VrAbono = R.VrTercoAbono = R.VrDobra = R.VrTercoDobra = 0;
    const int matricula = kvregras::InteiroRef(Matricula);
    const QDate primeiro = kvregras::PrimeiroDiaRef(Ano, Mes);
    const QDate ultimo = UltimoDiaMes(primeiro);

    TConsultaBanco emp = dm.Executa(QStringLiteral(" select Carga_Horaria_Semanal from Empregad where Matricula = ? "),
                               {matricula});
    if (!emp.next())
        return;
    const double cargaHoraria = NumeroDeValor(emp.value(0));

    // each row with what it paid: pay (salary, rest and averages), one
    // third, sold days and their third, double pay and its third
    struct TLinha
    {
        QDate ini, fim, iniAquisic, fimAquisic;
        int convertida = 0;
        double pagamento = 0, terco = 0, abono = 0, tercoAbono = 0, dobra = 0, tercoDobra = 0;
    };
    QList<TLinha> linhas;
    double abonoUltimo = 0;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano, Mes, Dt_Ini_Ferias, Dt_Fim_Ferias, Dt_Ini_Aquisic, "
                                            " Dt_Fim_Aquisic, Salario_Ferias, Adicional, Repouso, Abono_Pec, "
                                            " Qt_Convertida, Hora_Extra_Diurna, DSR_Hora_Extra_Diurna, "
                                            " Hora_Extra_Noturna, DSR_Hora_Extra_Noturna, Vr_Ad_Noturno, "
                                            " DSR_Ad_Noturno, Vr_Dobra_Ferias, Vr_Terco_Dobra_Ferias, "
                                            " Vr_Adicional_Abono "
                                            "   from Ferias "
                                            "  where Matricula = ? and Dt_Fim_Ferias >= ? and Dt_Fim_Ferias <= ? "
                                            "    and Ic_Processamento = 1 "
                                            "  order by Dt_Ini_Ferias, Fracao "),
                             {matricula, primeiro, ultimo});
    auto n = [&q](int i) { return NumeroDeValor(q.value(i)); };
    while (q.next()) {
        TLinha l;
        R.Ano = q.value(0).toInt();
        R.Mes = q.value(1).toInt();
        l.ini = R.DtIniFerias = DataDeValor(q.value(2));
        l.fim = R.DtFimFerias = DataDeValor(q.value(3));
        l.iniAquisic = DataDeValor(q.value(4));
        l.fimAquisic = DataDeValor(q.value(5));
        l.convertida = q.value(10).toInt();
        l.pagamento = n(6) + n(8) + n(11) + n(12) + n(13) + n(14) + n(15) + n(16);
        l.terco = n(7);
        l.abono = n(9);
        l.tercoAbono = n(19);
        l.dobra = n(17);
        l.tercoDobra = n(18);
        abonoUltimo = n(9);
        linhas << l;
    }
    q.finish();
    if (linhas.isEmpty())
        return;

    LeConfiguracoes();
    QString modo = glbObservarESocial == QLatin1String("1") ? QStringLiteral("ES") : QStringLiteral("DE");
    if (abonoUltimo == 0)
        modo = QStringLiteral("NUL");

    // The vacation pay is the one of its concession (CLT art. 142): a salary
    // that took effect during the vacation re-prices only the days from that
    // date, each at the salary in force on it; one that took effect on or
    // before the start (registered after the vacation was paid) re-prices
    // every day; one after the vacation's end, none.
    const THistoricoSalario historico(dm, Matricula, RecuperaSalarioAtual(dm, Matricula));
    const QList<QDate> alteracoes = historico.Alteracoes();
    const auto salarioEm = [&](const QDate &dia) { return historico.SalarioEm(dia); };
    // what the days of [ini, fim] are worth now, each at the salary in force
    // on it, not rounded
    const QString itemSalario = QStringLiteral("salário de férias");
    const auto valorAgora = [&](const QDate &ini, const QDate &fim) {
        if (Flag != QLatin1String("N"))
            return ValorDias(historico, DiasDoTrecho({ini, fim}), 30, itemSalario);
        const QDate fimMes = UltimoDiaMes(ini);
        return ValorDias(historico, DiasDoTrecho({ini, std::min(fim, fimMes)}), ini.daysInMonth(), itemSalario) +
               ValorDias(historico, DiasDoTrecho({fimMes.addDays(1), fim}), fim.daysInMonth(), itemSalario);
    };
    // The days enjoyed after the concession period are paid twice, the sold
    // days included, as the vacation payment computes it: each vacation's
    // pay by the share of its days that lie after that period.
    double pagamento = 0, terco = 0, abono = 0, tercoAbono = 0, dobra = 0, tercoDobra = 0;
    double pago[6] = {0, 0, 0, 0, 0, 0};
    double abonoInteiro = 0, dobraPagamento = 0, dobraTerco = 0, dobraAbono = 0;
    for (const TLinha &l : linhas) {
        const double salario = salarioEm(l.fim);
        // the averages as the vacation paid them: the part of the month's
        // its days of rest earn, and the part its sold days earn
        const TMediasMensais medias = mediasMensais(dm, Matricula, l.iniAquisic, l.fimAquisic, l.ini);
        const double h = SomaMediasDosDias(medias.HorasExtras, {}, double(l.ini.daysTo(l.fim) + 1));
        const double a = SomaMediasDosDias({}, medias.AdicionalNoturno, double(l.ini.daysTo(l.fim) + 1));
        const double parteDobro = ParteFeriasEmDobro(l.fimAquisic, l.ini, l.fim);
        const double abonoLinha =
            cargaHoraria > 25 && l.convertida != 0 && modo != QLatin1String("NUL")
                ? CalculaAbonoPecuniario(l.convertida, modo, salario, l.ini, l.fim) +
                      SomaMediasDosDias(medias.HorasExtras, medias.AdicionalNoturno, l.convertida)
                : 0.0;
        QDate reajuste;
        for (const QDate &d : alteracoes)
            if (d > l.ini && d <= l.fim) {
                reajuste = d;
                break;
            }
        pago[0] += l.pagamento;
        pago[1] += l.terco;
        pago[2] += l.abono;
        pago[3] += l.tercoAbono;
        pago[4] += l.dobra;
        pago[5] += l.tercoDobra;
        if (!reajuste.isValid()) {
            // every day at the salary of the vacation's end
            const double b = CalculaSalarioFeriasDias(Flag, salario, l.ini, l.fim);
            pagamento += b + h + a;
            terco += CalculaTerco(b + h + a);
            dobraPagamento += parteDobro * (b + h + a);
            dobraTerco += parteDobro * CalculaTerco(b + h + a);
            if (cargaHoraria > 25) {
                abonoInteiro += abonoLinha;
                dobraAbono += parteDobro * abonoLinha;
            }
            continue;
        }
        // the days from the raise: the vacation now, each day at the salary
        // in force on it, less what it paid, so each day from the raise adds
        // (new - old) / 30 (none when the vacation was priced with the raise
        // already); the thirds are the third of that difference. The sold
        // days, priced at one salary, by the share of the days from the raise.
        const double difPagamento = Arredonda(valorAgora(l.ini, l.fim) + h + a - l.pagamento, 2);
        const double parte = double(reajuste.daysTo(l.fim) + 1) / double(l.ini.daysTo(l.fim) + 1);
        const double difAbono = cargaHoraria > 25 ? Arredonda((abonoLinha - l.abono) * parte, 2) : 0.0;
        pagamento += l.pagamento + difPagamento;
        terco += l.terco + CalculaTerco(difPagamento);
        abono += l.abono + difAbono;
        tercoAbono += l.tercoAbono + CalculaTerco(difAbono);
        dobra += l.dobra + Arredonda(parteDobro * (difPagamento + difAbono), 2);
        tercoDobra += l.tercoDobra + Arredonda(parteDobro * (CalculaTerco(difPagamento) + CalculaTerco(difAbono)), 2);
    }
    abono += abonoInteiro;
    tercoAbono += CalculaTerco(abonoInteiro);
    dobra += dobraPagamento + dobraAbono;
    tercoDobra += dobraTerco + CalculaTerco(dobraAbono);
    R.VrSalario = pago[0];
    R.VrTerco = pago[1];
    R.VrAbono = pago[2];
    R.VrTercoAbono = pago[3];
    R.VrDobra = pago[4];
    R.VrTercoDobra = pago[5];

    auto diferenca = [](double recalculado, double pago) {
        const double d = Arredonda(recalculado - pago, 2);
        return d > 0 ? d : 0.0;
    };
    R.VrSalario = diferenca(pagamento, R.VrSalario);
    R.VrTerco = diferenca(terco, R.VrTerco);
    R.VrAbono = diferenca(abono, R.VrAbono);
    R.VrTercoAbono = diferenca(tercoAbono, R.VrTercoAbono);
    R.VrDobra = diferenca(dobra, R.VrDobra);
    R.VrTercoDobra = diferenca(tercoDobra, R.VrTercoDobra);
}
