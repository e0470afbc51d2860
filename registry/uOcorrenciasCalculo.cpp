#include "registry/uOcorrenciasCalculo.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasHorarios.h"
#include "rules/uRegrasMovimentos.h"

#include "data/kvConsulta.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

TDiasMes ContaDiasMes(TfdmKelvaran &dm, int Matricula, int Ano, int Mes)
{
    return ContaDomingosFeriados(dm, MunicipioEmpregador(dm, Matricula), Ano, Mes);
}

TFeriadoFolga VerificaFeriadoFolga(TfdmKelvaran &dm, int Matricula, const QDate &Data)
{
    const QString mat = QString::number(Matricula);
    const bool escala1236 = VerificaJornada1236(dm, mat);
    if (!escala1236 && VerificaJornada(dm, mat)) {
        const QString horario = RecuperaJornada(dm, mat, DiaSemana(Data), QStringLiteral("Horario"));
        if (horario.isEmpty() || horario.startsWith(QLatin1Char(';')))
            return {QStringLiteral("S"), 100};
    }
    if (FeriadoDeFolga(dm, escala1236, MunicipioEmpregador(dm, Matricula), Data))
        return {QStringLiteral("S"), 100};
    return {QStringLiteral("N"), Data.dayOfWeek() == Qt::Sunday ? 100.0 : 50.0};
}

bool HoraExtraGeraDSR(bool Habitual, double QtHoras)
{
    if (!Habitual)
        return false;
    // a half hour rounds down to 0: it does not count as habitual overtime
    const int anterior = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double inteiro = std::nearbyint(QtHoras);
    std::fesetround(anterior);
    return inteiro >= 1;
}

namespace {
double reflexoDSR(const TDiasMes &Dias, double valor, const QString &item)
{
    // a month whose Sundays and holidays leave no working day (only possible
    // when the user raised the holidays) has no rest to reflect on
    if (Dias.DiasUteis <= 0)
        throw EKelvaran(MSG_SEM_DIAS_UTEIS);
    return Arredonda(DivideCalculo((Dias.Domingos + Dias.Feriados) * valor, Dias.DiasUteis, item), 2);
}

// The value of overtime hours: day hours at the overtime rate; night hours,
// already reduced, at the overtime and night rates compounded.
double valorHoraExtra(bool noturna, double PcAdicional, double PcNoturno, double horas, double SalarioHora)
{
    if (noturna)
        return Arredonda((PcAdicional / 100 + 1) * horas * (PcNoturno / 100 + 1) * SalarioHora, 2);
    return Arredonda((PcAdicional / 100 + 1) * horas * SalarioHora, 2);
}

double valorAdicional(double PcNoturno, double horasNoturnas, double SalarioHora)
{
    return Arredonda(PcNoturno / 100 * horasNoturnas * SalarioHora, 2);
}
} // namespace

TValoresHoraExtra CalculaValoresHoraExtra(const QString &Periodo, double PcAdicional, double PcNoturno,
                                          double QtHoras, double SalarioHora, const TDiasMes &Dias, bool Habitual)
{
    TValoresHoraExtra r;
    if (Periodo == QLatin1String("D")) {
        r.VrHoras = valorHoraExtra(false, PcAdicional, PcNoturno, QtHoras, SalarioHora);
    } else if (Periodo == QLatin1String("N")) {
        r.QtHorasNoturnas = Arredonda(QtHoras * FATOR_HORA_NOTURNA, 2);
        r.VrHoras = valorHoraExtra(true, PcAdicional, PcNoturno, r.QtHorasNoturnas, SalarioHora);
    } else {
        throw EKelvaran(QStringLiteral("Período inválido: \"%1\"").arg(Periodo));
    }
    if (HoraExtraGeraDSR(Habitual, QtHoras))
        r.VrReflexoDSR = reflexoDSR(Dias, r.VrHoras, QStringLiteral("reflexo DSR da hora extra"));
    r.VrTotal = r.VrHoras + r.VrReflexoDSR;
    ExigeFinito(r.QtHorasNoturnas, QStringLiteral("QT_HORAS_NOTURNAS"));
    ExigeFinito(r.VrHoras, QStringLiteral("VR_HORAS"));
    ExigeFinito(r.VrReflexoDSR, QStringLiteral("VR_REFLEXO_DSR"));
    return r;
}

TValoresAdicional CalculaValoresAdicional(double PcNoturno, double QtHoras, double SalarioHora, const TDiasMes &Dias,
                                          bool NaoCalcularDSR)
{
    TValoresAdicional r;
    r.QtHorasNoturnas = Arredonda(QtHoras * FATOR_HORA_NOTURNA, 2);
    r.VrAdicional = valorAdicional(PcNoturno, r.QtHorasNoturnas, SalarioHora);
    if (!NaoCalcularDSR)
        r.VrReflexoDSR = reflexoDSR(Dias, r.VrAdicional, QStringLiteral("reflexo DSR do adicional noturno"));
    r.VrTotal = r.VrAdicional + r.VrReflexoDSR;
    r.OJ394 = r.VrReflexoDSR != 0 ? QStringLiteral("1") : QStringLiteral("0");
    ExigeFinito(r.QtHorasNoturnas, QStringLiteral("QT_HORAS_NOTURNAS"));
    ExigeFinito(r.VrAdicional, QStringLiteral("VR_ADICIONAL"));
    ExigeFinito(r.VrReflexoDSR, QStringLiteral("VR_REFLEXO_DSR"));
    return r;
}

namespace {
// One row read for repricing: its key, what prices it and what it paid.
struct TLinhaPreco
{
    QVariantList Chave;
    QDate Dia;           // the day its hourly wage is taken at
    bool Noturna = false;
    double PcAdicional = 0, PcNoturno = 0, Horas = 0;
    TDiasMes Dias;
    double Hora = 0, Valor = 0, DSR = 0;
};

void SomaRepreco(QList<TRepreco> &meses, const QDate &dia, double antes, double depois)
{
    auto m = std::find_if(meses.begin(), meses.end(),
                          [&](const TRepreco &r) { return r.Ano == dia.year() && r.Mes == dia.month(); });
    if (m == meses.end()) {
        meses.append({dia.year(), dia.month(), 0, 0});
        m = std::prev(meses.end());
    }
    m->Antes += antes;
    m->Depois += depois;
}

TDiasMes DiasDaLinha(const TConsultaBanco &q, int primeira)
{
    TDiasMes d;
    d.Domingos = q.value(primeira).toInt();
    d.Feriados = q.value(primeira + 1).toInt();
    d.DiasUteis = q.value(primeira + 2).toInt();
    return d;
}
} // namespace

QList<TRepreco> ReprecificaHorasPagas(TfdmKelvaran &dm, int Matricula, const QDate &de, const QDate &ate)
{
    QList<TRepreco> meses;
    if (!de.isValid())
        return meses;
    const QDate fim = ate.isValid() ? ate : QDate(9999, 12, 31);
    const QString mat = QString::number(Matricula);
    QList<TLinhaPreco> extras, adicionais;
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select Data, Periodo, Pc_Adicional, Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, "
                           "        Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes, Salario_Hora, Vr_Horas, "
                           "        Vr_Reflexo_DSR "
                           "   from Hora_Extra where Matricula = ? and Data >= ? and Data <= ? order by Data "),
            {Matricula, de, fim});
        while (q.next()) {
            TLinhaPreco l;
            l.Dia = DataDeValor(q.value(0));
            const QString periodo = q.value(1).toString().trimmed().toUpper();
            l.Chave = {Matricula, l.Dia, periodo};
            l.Noturna = periodo == QLatin1String("N");
            l.PcAdicional = NumeroDeValor(q.value(2));
            l.PcNoturno = NumeroDeValor(q.value(3));
            // the hours the row paid: a night row its reduced hours
            l.Horas = NumeroDeValor(q.value(l.Noturna ? 5 : 4));
            l.Dias = DiasDaLinha(q, 6);
            l.Hora = NumeroDeValor(q.value(9));
            l.Valor = NumeroDeValor(q.value(10));
            l.DSR = NumeroDeValor(q.value(11));
            if (l.Dia.isValid())
                extras << l;
        }
    }
    {
        // the night premium is monthly: the months from that of `de`
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select Ano, Mes, Pc_Noturno, Qt_Horas_Noturnas, Qt_Domingos_Mes, Qt_Feriados_Mes, "
                           "        Qt_Dias_Uteis_Mes, Salario_Hora, Vr_Adicional, Vr_Reflexo_DSR "
                           "   from Ad_Noturno where Matricula = ? and Ano * 100 + Mes >= ? "
                           "    and Ano * 100 + Mes <= ? order by Ano, Mes "),
            {Matricula, de.year() * 100 + de.month(), fim.year() * 100 + fim.month()});
        while (q.next()) {
            TLinhaPreco l;
            const int ano = q.value(0).toInt(), mes = q.value(1).toInt();
            l.Dia = QDate(ano, mes, 1);
            l.Chave = {Matricula, ano, mes};
            l.PcNoturno = NumeroDeValor(q.value(2));
            l.Horas = NumeroDeValor(q.value(3));
            l.Dias = DiasDaLinha(q, 4);
            l.Hora = NumeroDeValor(q.value(7));
            l.Valor = NumeroDeValor(q.value(8));
            l.DSR = NumeroDeValor(q.value(9));
            if (l.Dia.isValid())
                adicionais << l;
        }
    }
    const auto reprecifica = [&](const TLinhaPreco &l, bool adicional, const QString &sql) {
        const double hora = CalculaSalarioHora(dm, mat, DataTexto(l.Dia));
        const double valor = adicional ? valorAdicional(l.PcNoturno, l.Horas, hora)
                                       : valorHoraExtra(l.Noturna, l.PcAdicional, l.PcNoturno, l.Horas, hora);
        // the reflection only where the row paid one (habitual hours); a
        // month whose rest left no working day keeps what it stored
        const double dsr = l.DSR == 0 ? 0.0
                           : l.Dias.DiasUteis <= 0
                               ? l.DSR
                               : reflexoDSR(l.Dias, valor,
                                            adicional ? QStringLiteral("reflexo DSR do adicional noturno")
                                                      : QStringLiteral("reflexo DSR da hora extra"));
        if (hora == l.Hora && valor == l.Valor && dsr == l.DSR)
            return;
        ExigeFinito(valor, QStringLiteral("valor"));
        dm.ComandoExec(sql, QVariantList{hora, valor, dsr} + l.Chave);
        if (Arredonda(valor + dsr, 2) != Arredonda(l.Valor + l.DSR, 2))
            SomaRepreco(meses, l.Dia, l.Valor + l.DSR, valor + dsr);
    };
    for (const TLinhaPreco &l : std::as_const(extras))
        reprecifica(l, false,
                    QStringLiteral(" update Hora_Extra set Salario_Hora = ?, Vr_Horas = ?, Vr_Reflexo_DSR = ? "
                                   "  where Matricula = ? and Data = ? and upper(Periodo) = ? "));
    for (const TLinhaPreco &l : std::as_const(adicionais))
        reprecifica(l, true,
                    QStringLiteral(" update Ad_Noturno set Salario_Hora = ?, Vr_Adicional = ?, Vr_Reflexo_DSR = ? "
                                   "  where Matricula = ? and Ano = ? and Mes = ? "));
    std::sort(meses.begin(), meses.end(),
              [](const TRepreco &a, const TRepreco &b) { return a.Ano * 100 + a.Mes < b.Ano * 100 + b.Mes; });
    return meses;
}

QString AvisoRepreco(const QList<TRepreco> &meses)
{
    if (meses.isEmpty())
        return QString();
    QStringList partes;
    double antes = 0, depois = 0;
    for (const TRepreco &m : meses) {
        partes << QStringLiteral("%1/%2 de R$ %3 para R$ %4")
                      .arg(NomeMes(m.Mes).toLower(), QString::number(m.Ano), FormataN(m.Antes, 0, 2),
                           FormataN(m.Depois, 0, 2));
        antes += m.Antes;
        depois += m.Depois;
    }
    const double diferenca = Arredonda(depois - antes, 2);
    return QStringLiteral("Horas extras e adicional noturno recalculados com o salário-hora em vigor no dia "
                          "trabalhado (valor e reflexo no DSR): %1; diferença de R$ %2, paga com cada mês ao "
                          "processá-lo em Pagamento de Salários.")
        .arg(partes.join(QStringLiteral("; ")), FormataN(diferenca, 0, 2));
}

TDatasLicenca CalculaDatasLicenca(const QDate &Inicio, const QString &Prazo, const QDate &Parto)
{
    bool ok = false;
    int dias = Prazo.trimmed().toInt(&ok);
    // a term of no days would end the leave before it starts
    if (!ok || dias < 1)
        dias = PRAZO_LICENCA_MATERNIDADE;
    TDatasLicenca r;
    if (Inicio.isValid())
        r.DtFim = Inicio.addDays(dias - 1);
    // QDate::addMonths falls back to the last day of a shorter month
    r.DtFimEstabilidade = (Parto.isValid() ? Parto : Inicio).addMonths(5);
    return r;
}

const QStringList &TiposDependente()
{
    static const QStringList tipos = {
        QStringLiteral("01 - Cônjuge"),
        QStringLiteral("02 - Companheiro(a) com o(a) qual tenha filho ou viva há mais de 5 (cinco) anos"),
        QStringLiteral("03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos"),
        QStringLiteral("04 - Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica de 2º grau, até 24 "
                       "(vinte e quatro) anos"),
        QStringLiteral("05 - Filho(a) ou enteado(a) em qualquer idade, quando incapacitado física e/ou mentalmente "
                       "para o trabalho"),
        QStringLiteral("06 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda "
                       "judicial, até 21 (vinte e um) anos"),
        QStringLiteral("07 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, com idade até 24 anos, se estiver "
                       "cursando estabelecimento de nível superior ou escola técnica de 2º grau, desde que tenha "
                       "detido sua guarda judicial até os 21 anos"),
        QStringLiteral("08 - Irmão(ã), neto(a) ou bisneto(a) sem arrimo dos pais, do(a) qual detenha a guarda "
                       "judicial, em qualquer idade, quando incapacitado física e/ou mentalmente para o trabalho"),
        QStringLiteral("09 - Pais, avós e bisavós"),
        QStringLiteral("10 - Menor pobre, até 21 (vinte e um) anos, que crie e eduque e do qual detenha a guarda "
                       "judicial"),
        QStringLiteral("11 - A pessoa absolutamente incapaz, da qual seja tutor ou curador"),
        QStringLiteral("12 - Ex-cônjuge que receba pensão de alimentos"),
    };
    return tipos;
}

TLimitesDependente CalculaLimitesDependente(const QString &Tipo, const QDate &Nascimento)
{
    const QString codigo = Tipo.left(2);
    TLimitesDependente r;
    if (codigo == QLatin1String("03") || codigo == QLatin1String("06") || codigo == QLatin1String("10"))
        r.IdadeLimiteIR = 21;
    else if (codigo == QLatin1String("04") || codigo == QLatin1String("07"))
        r.IdadeLimiteIR = 24;
    if (codigo == QLatin1String("03") || codigo == QLatin1String("04"))
        r.IdadeLimiteSF = 14;
    else if (codigo == QLatin1String("05"))
        r.IdadeLimiteSF = -1;
    auto limite = [&Nascimento](int idade) {
        return Nascimento.isValid() ? Nascimento.addMonths(idade * 12).addDays(-1) : QDate();
    };
    if (r.IdadeLimiteIR != -1)
        r.DtLimiteIR = limite(r.IdadeLimiteIR);
    if (r.IdadeLimiteSF > 0)
        r.DtLimiteSF = limite(r.IdadeLimiteSF);
    return r;
}

TPreviaValeTransporte PreviaValeTransporte(TfdmKelvaran &dm, int Matricula, int Ano, int Mes)
{
    TPreviaValeTransporte r;
    try {
        const QDate primeiro(Ano, Mes, 1);
        if (!primeiro.isValid())
            throw EKelvaran(QStringLiteral("Mês/ano inválido"));
        TConsultaBanco q = dm.Executa(QStringLiteral("select Data, Valor, Quantidade from Val_Tran "
                                                "where Data >= ? and Data <= ? and Matricula = ? order by Data"),
                                 {primeiro, UltimoDiaMes(primeiro), Matricula});
        while (q.next()) {
            const int quantidade = int(std::llround(NumeroDeValor(q.value(2))));
            const double valor = NumeroDeValor(q.value(1));
            r.Linhas << DataTexto(DataDeValor(q.value(0))) + QStringLiteral(" - ") +
                            QString::number(quantidade).rightJustified(10, QLatin1Char(' ')) + QStringLiteral(" - ") +
                            FormataN(valor, 10, 2);
            r.Quantidade += quantidade;
            r.Valor += valor;
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar movimento de vale-transporte!"));
    }
    return r;
}

bool ExisteValeTransporteMes(TfdmKelvaran &dm, int Matricula, int Ano, int Mes)
{
    const QDate primeiro(Ano, Mes, 1);
    if (!primeiro.isValid())
        return false;
    TConsultaBanco q = dm.Executa(QStringLiteral("select count(*) from Val_Tran where Data >= ? and Data <= ? and Matricula = ?"),
                             {primeiro, UltimoDiaMes(primeiro), Matricula});
    return q.next() && NumeroDeValor(q.value(0)) > 0;
}
