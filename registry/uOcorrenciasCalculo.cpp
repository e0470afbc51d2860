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

#include "data/kvConsulta.h"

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
} // namespace

TValoresHoraExtra CalculaValoresHoraExtra(const QString &Periodo, double PcAdicional, double PcNoturno,
                                          double QtHoras, double SalarioHora, const TDiasMes &Dias, bool Habitual)
{
    TValoresHoraExtra r;
    if (Periodo == QLatin1String("D")) {
        r.VrHoras = Arredonda((PcAdicional / 100 + 1) * QtHoras * SalarioHora, 2);
    } else if (Periodo == QLatin1String("N")) {
        r.QtHorasNoturnas = Arredonda(QtHoras * FATOR_HORA_NOTURNA, 2);
        r.VrHoras = Arredonda((PcAdicional / 100 + 1) * r.QtHorasNoturnas * (PcNoturno / 100 + 1) * SalarioHora, 2);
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
    r.VrAdicional = Arredonda(PcNoturno / 100 * r.QtHorasNoturnas * SalarioHora, 2);
    if (!NaoCalcularDSR)
        r.VrReflexoDSR = reflexoDSR(Dias, r.VrAdicional, QStringLiteral("reflexo DSR do adicional noturno"));
    r.VrTotal = r.VrAdicional + r.VrReflexoDSR;
    r.OJ394 = r.VrReflexoDSR != 0 ? QStringLiteral("1") : QStringLiteral("0");
    ExigeFinito(r.QtHorasNoturnas, QStringLiteral("QT_HORAS_NOTURNAS"));
    ExigeFinito(r.VrAdicional, QStringLiteral("VR_ADICIONAL"));
    ExigeFinito(r.VrReflexoDSR, QStringLiteral("VR_REFLEXO_DSR"));
    return r;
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
