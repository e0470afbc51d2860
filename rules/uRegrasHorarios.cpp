#include "rules/uRegrasHorarios.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasMovimentos.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

using namespace kvregras;

namespace {

struct THora
{
    int h = 0;
    int m = 0;
    int minutos() const { return h * 60 + m; }
};

int InteiroHora(const QString &parte)
{
    bool ok = false;
    const int v = parte.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("'%1' não é um valor inteiro válido").arg(parte));
    return v;
}

// Hour and minutes of a non-empty "HH:MM" text.
THora LeHora(const QString &texto)
{
    THora t;
    t.h = InteiroHora(PegaCampo(texto, 1, QChar(':')));
    t.m = InteiroHora(PegaCampo(texto, 2, QChar(':')));
    if (t.h < 0 || t.h > 23 || t.m < 0 || t.m > 59)
        throw EKelvaran(QStringLiteral("Argumento inválido para codificação de hora: %1").arg(texto));
    return t;
}

// The whole-hour walk of the 12x36 splits.
void Caminha1236(int h1, int h2, double &Diurnas, double &Noturnas)
{
    int hora = h1;
    bool passou = false;
    while (hora != h2) {
        ++hora;
        if (hora < 22) {
            (passou ? Noturnas : Diurnas) += 1;
        } else if (hora == 22) {
            Diurnas += 1;
        } else {
            Noturnas += 1;
            passou = true;
            if (hora == 24)
                hora = 0;
        }
    }
}

// Brazilian float text: shortest form, decimal comma.
QString TextoNumero(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString HorarioJornada(TfdmKelvaran &dm, const QString &Matricula, const QString &DiaSemana)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Horario from Jornada where Matricula = ? and Dia_Semana = ?"),
                             {InteiroRef(Matricula), DiaSemana});
    return q.next() ? TextoDeValor(q.value(0)) : QString();
}

// The night hours an employee's schedule holds on each day. A weekly
// schedule: the night hours of the day's weekday. A 12x36 schedule (one row):
// the night hours of its shift (HorasNoturnasPeriodo) on its shift days
// (TTurnosEscala1236).
class TNoturnasJornada
{
public:
    TNoturnasJornada(TfdmKelvaran &dm, const QString &Matricula)
        : prvDm(dm), prvMatricula(Matricula), prvEscala1236(VerificaJornada1236(dm, Matricula)),
          prvTurnos(dm, Matricula)
    {
        if (prvEscala1236) {
            const QString horario = HorarioJornada(dm, Matricula, QStringLiteral("Domingo"));
            prvTurno = HorasNoturnasPeriodo(PegaCampo(horario, 1, QChar(';')), PegaCampo(horario, 2, QChar(';')));
        }
    }
    bool Escala1236() const { return prvEscala1236; }
    // Weekly: the week's night hours x 5; 12x36: the shift's x 15, the
    // shifts of a month of 30 days.
    double Mensais()
    {
        if (prvEscala1236)
            return Arredonda(prvTurno * 15, 2);
        double total = 0;
        for (int dia = 1; dia <= 7; ++dia) {
            QString nome;
            NomeDiaSemana(dia, nome);
            total += DiaSemanal(nome);
        }
        return Arredonda(total * 5, 2);
    }
    double Dia(const QDate &d)
    {
        if (!prvEscala1236)
            return DiaSemanal(DiaSemana(d));
        return prvTurno != 0 && prvTurnos.Turno(d) ? prvTurno : 0;
    }

private:
    double DiaSemanal(const QString &nome)
    {
        const auto i = prvSemana.constFind(nome);
        if (i != prvSemana.cend())
            return *i;
        return prvSemana[nome] = HorasNoturnasDiaJornada(prvDm, prvMatricula, nome);
    }

    TfdmKelvaran &prvDm;
    QString prvMatricula;
    bool prvEscala1236 = false;
    TTurnosEscala1236 prvTurnos;
    double prvTurno = 0;
    QHash<QString, double> prvSemana;
};

double NoturnasDias(TNoturnasJornada &j, const QDate &ini, const QDate &fim)
{
    double total = 0;
    for (QDate d = ini; d.isValid() && d < fim; d = d.addDays(1))
        total += j.Dia(d);
    return Arredonda(total, 2);
}

double NoturnasFaltas(TfdmKelvaran &dm, TNoturnasJornada &j, const QString &Matricula, const QDate &ini,
                      const QDate &fim)
{
    double total = 0;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select DATA from REG_FALT   where MATRICULA = ?    and DATA     >= ?"
                                            "    and DATA     <= ?"),
                             {InteiroRef(Matricula), ini, fim});
    while (q.next()) {
        const QDate d = DataDeValor(q.value(0));
        if (d.isValid())
            total += j.Dia(d);
    }
    return Arredonda(total, 2);
}

// The days of [ini, fim) the employee does not work the schedule: every
// absence or lateness row (Reg_Falt, as the absences have always been read
// here), the days of vacation and of the leaves the salary run takes out of
// the month's salary (maternity, sick-leave aid, work accident, unpaid
// leave), the days before the admission and, with `aposRescisao`, those
// after the stored termination (a month's; a termination's own range ends on
// the date being computed, whatever an earlier one stored). The salary pays
// none of them, and another title pays the leave and vacation days: no night
// premium of the schedule on them. In date order.
std::set<QDate> DiasSemTrabalho(TfdmKelvaran &dm, const QString &Matricula, const QDate &ini, const QDate &fim,
                                bool aposRescisao)
{
    const int matricula = InteiroRef(Matricula);
    std::set<QDate> dias;
    const auto trecho = [&](const QDate &de, const QDate &ate) {
        if (!de.isValid() || !ate.isValid())
            return;
        for (QDate d = std::max(de, ini); d <= ate && d < fim; d = d.addDays(1))
            dias.insert(d);
    };
    {
        TConsultaBanco q =
            dm.Executa(QStringLiteral(" select DATA from REG_FALT   where MATRICULA = ?    and DATA     >= ?"
                                      "    and DATA     <= ?"),
                       {matricula, ini, fim.addDays(-1)});
        while (q.next()) {
            const QDate d = DataDeValor(q.value(0));
            trecho(d, d);
        }
    }
    // the vacation and the leaves as the salary run reads them
    const QDate ultimo = fim.addDays(-1);
    for (const TTrechoDias &t :
         TrechosFerias(dm, Matricula, ini, ultimo) + TrechosLicencaMaternidade(dm, Matricula, ini, ultimo) +
             TrechosAuxilioDoenca(dm, Matricula, ini, ultimo) +
             TrechosLicencaEmpregado(dm, Matricula, QStringLiteral("01"), ini, ultimo) +
             TrechosLicencaEmpregado(dm, Matricula, QStringLiteral("21"), ini, ultimo))
        trecho(t.De, t.Ate);
    {
        TConsultaBanco q =
            dm.Executa(QStringLiteral(" select Dt_Admissao from Empregad where Matricula = ? "), {matricula});
        const QDate admissao = q.next() ? DataDeValor(q.value(0)) : QDate();
        if (admissao.isValid())
            trecho(ini, admissao.addDays(-1));
    }
    if (aposRescisao) {
        TConsultaBanco q =
            dm.Executa(QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ? "), {matricula});
        const QDate rescisao = q.next() ? DataDeValor(q.value(0)) : QDate();
        if (rescisao.isValid())
            trecho(rescisao.addDays(1), fim);
    }
    return dias;
}

// The schedule's night hours over [ini, fim): the monthly ones given, the
// days' and those of the days not worked read only when the schedule has
// night hours.
THorasNoturnasJornada Horas(TfdmKelvaran &dm, TNoturnasJornada &j, const QString &Matricula, double Contratuais,
                            const QDate &ini, const QDate &fim, bool aposRescisao)
{
    THorasNoturnasJornada h;
    h.Escala1236 = j.Escala1236();
    h.Contratuais = Contratuais;
    if (h.Contratuais == 0)
        return h;
    h.Realizaveis = NoturnasDias(j, ini, fim);
    double perdidas = 0;
    for (const QDate &d : DiasSemTrabalho(dm, Matricula, ini, fim, aposRescisao))
        perdidas += j.Dia(d);
    h.NaoRealizadas = Arredonda(perdidas, 2);
    return h;
}

QString Adicional(const THorasNoturnasJornada &h, double salarioHora)
{
    const double horas = Arredonda(h.Devidas() * FATOR_HORA_NOTURNA, 2);
    const double valor = Arredonda(horas * PERCENTUAL_ADICIONAL_NOTURNO * salarioHora, 2);
    return TextoNumero(horas) + QLatin1Char(';') + TextoNumero(valor);
}

} // namespace

TTurnosEscala1236::TTurnosEscala1236(TfdmKelvaran &dm, const QString &Matricula) : prvDm(dm), prvMatricula(Matricula)
{
}

const TTurnosEscala1236::TMes &TTurnosEscala1236::Mes(const QDate &dia)
{
    const int chave = dia.year() * 12 + dia.month();
    const auto i = prvMeses.constFind(chave);
    if (i != prvMeses.cend())
        return *i;
    TMes m;
    const int matricula = InteiroRef(prvMatricula);
    const QDate ini = PrimeiroDiaMes(dia), fim = UltimoDiaMes(dia);
    {
        TConsultaBanco q = prvDm.Executa(QStringLiteral("select Data, Ocorrencia from PONTO where Matricula = ? "
                                                        "and Data >= ? and Data <= ?"),
                                         {matricula, ini, fim});
        while (q.next()) {
            const QDate d = DataDeValor(q.value(0));
            if (d.isValid())
                m.Gravados.insert(d.day(), TextoDeValor(q.value(1)).trimmed() != QLatin1String("Folga"));
        }
    }
    // the alternation of the month's other days: the last ordinary working
    // day stored before it, or the admission when it is later (or alone)
    {
        TConsultaBanco q = prvDm.Executa(QStringLiteral("select max(Data) from PONTO where Matricula = ? and Data < ? "
                                                        "and coalesce(Ocorrencia, '') = ''"),
                                         {matricula, ini});
        if (q.next() && !q.value(0).isNull())
            m.Ancora = DataDeValor(q.value(0));
    }
    {
        TConsultaBanco q =
            prvDm.Executa(QStringLiteral(" select Dt_Admissao from Empregad where Matricula = ? "), {matricula});
        const QDate admissao = q.next() ? DataDeValor(q.value(0)) : QDate();
        if (admissao.isValid() && (!m.Ancora.isValid() || admissao > m.Ancora))
            m.Ancora = admissao;
    }
    if (!m.Ancora.isValid())
        m.Ancora = ini;
    return prvMeses[chave] = m;
}

bool TTurnosEscala1236::Turno(const QDate &dia)
{
    if (!dia.isValid())
        return false;
    const TMes &m = Mes(dia);
    const auto gravado = m.Gravados.constFind(dia.day());
    if (gravado != m.Gravados.cend())
        return *gravado;
    return m.Ancora.daysTo(dia) % 2 == 0;
}

QDate TTurnosEscala1236::PrimeiroTurnoMes(const QDate &dia)
{
    const QDate ini = PrimeiroDiaMes(dia);
    for (QDate d = ini; d.month() == ini.month(); d = d.addDays(1))
        if (Turno(d))
            return d;
    return ini;
}

double HorasEntreHorarios(const QString &Inicio, const QString &Fim)
{
    if (Inicio.isEmpty() || Fim.isEmpty())
        return 0;
    const THora a = LeHora(Inicio), b = LeHora(Fim);
    int fim = b.minutos();
    if (b.h < a.h)
        fim += 24 * 60;
    return std::abs(fim - a.minutos()) / 60.0;
}

void DivideHorasDiurnasNoturnas(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas,
                                const QString &Periodo)
{
    Diurnas = 0;
    Noturnas = 0;
    if (Inicio.isEmpty() || Fim.isEmpty())
        return;
    const bool N = Periodo.toLower() == QLatin1String("noturno");
    const THora a = LeHora(Inicio), b = LeHora(Fim);
    int hora = a.h;
    bool passou = false;
    do {
        hora = (hora + 1) % 24;
        if (hora == 23) {
            Noturnas += 1;
            passou = true;
        } else if (hora <= 22) {
            (passou || N ? Noturnas : Diurnas) += 1;
        }
    } while (hora != b.h);
    (passou || N ? Noturnas : Diurnas) += -a.m / 60.0 + b.m / 60.0;
}

void DivideHorasDiurnasNoturnas2(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas,
                                 const QString &Periodo)
{
    Diurnas = 0;
    Noturnas = 0;
    if (Inicio.isEmpty() || Fim.isEmpty())
        return;
    const QString p = Periodo.toLower();
    const bool N = p == QLatin1String("noturno");
    const bool D = p == QLatin1String("diurno");
    const THora a = LeHora(Inicio), b = LeHora(Fim);
    if (a.h == b.h) {
        const double dif = std::abs(b.m - a.m) / 60.0;
        if (D)
            Diurnas = dif;
        else if (N)
            Noturnas = dif;
        return;
    }
    int hora = a.h;
    bool passou = false;
    while (hora != b.h) {
        ++hora;
        if (hora <= 22) {
            (passou || N ? Noturnas : Diurnas) += 1;
        } else {
            Noturnas += 1;
            passou = true;
            if (hora == 24)
                hora = 0;
        }
    }
    (passou || N ? Noturnas : Diurnas) += b.m / 60.0 - a.m / 60.0;
}

void DivideHorasDiurnasNoturnas1236(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas)
{
    Diurnas = 0;
    Noturnas = 0;
    if (Inicio.isEmpty() || Fim.isEmpty())
        return;
    const THora a = LeHora(Inicio), b = LeHora(Fim);
    if (a.h == b.h) {
        const double dif = std::abs(b.m - a.m) / 60.0;
        (a.h <= 22 ? Diurnas : Noturnas) = dif;
        return;
    }
    Caminha1236(a.h, b.h, Diurnas, Noturnas);
}

void DivideHorasDiurnasNoturnas1236B(const QString &Inicio, const QString &Fim, double &Diurnas, double &Noturnas)
{
    Diurnas = 0;
    Noturnas = 0;
    if (Inicio.isEmpty() || Fim.isEmpty())
        return;
    const THora a = LeHora(Inicio), b = LeHora(Fim);
    Caminha1236(a.h, b.h, Diurnas, Noturnas);
    const double c1 = -a.m / 60.0;
    const double c2 = b.m / 60.0;
    if (c1 + c2 != 0) {
        Diurnas += c1;
        Noturnas += c2;
    }
}

QString PeriodoDoHorario(const QString &Horario)
{
    if (Horario.isEmpty())
        return QString();
    const int hhmm = InteiroHora(QString(Horario).remove(QLatin1Char(':')));
    return hhmm < 500 || hhmm >= 2200 ? QStringLiteral("Noturno") : QStringLiteral("Diurno");
}

double HorasNoturnasDiaJornada(TfdmKelvaran &dm, const QString &Matricula, const QString &DiaSemana)
{
    const QString horario = HorarioJornada(dm, Matricula, DiaSemana);
    return HorasNoturnasDia(PegaCampo(horario, 1, QChar(';')), PegaCampo(horario, 2, QChar(';')),
                            PegaCampo(horario, 3, QChar(';')), PegaCampo(horario, 4, QChar(';')));
}

double HorasNoturnasPeriodo(const QString &Entrada, const QString &Saida)
{
    if (Entrada.trimmed().isEmpty() || Saida.trimmed().isEmpty())
        return 0;
    const int ini = LeHora(Entrada).minutos();
    int fim = LeHora(Saida).minutos();
    if (fim == ini)
        return 0;
    if (fim < ini)
        fim += 24 * 60;
    // the nights from 22:00 of the day before, of the entry's day and of the next day
    int minutos = 0;
    for (int dia = -24 * 60; dia <= 24 * 60; dia += 24 * 60)
        minutos += std::max(0, std::min(fim, dia + 29 * 60) - std::max(ini, dia + 22 * 60));
    return minutos / 60.0;
}

double HorasNoturnasDia(const QString &e1, const QString &s1, const QString &e2, const QString &s2)
{
    // the periods in minutes from the first entry's midnight, each one after
    // the exit before it
    struct TTrecho
    {
        int ini, fim;
    };
    std::vector<TTrecho> trechos;
    for (const auto &[entrada, saida] : {std::pair{e1, s1}, std::pair{e2, s2}}) {
        if (entrada.trimmed().isEmpty() || saida.trimmed().isEmpty())
            continue;
        int ini = LeHora(entrada).minutos();
        int fim = LeHora(saida).minutos();
        if (fim == ini)
            continue;
        if (!trechos.empty())
            while (ini < trechos.back().fim)
                ini += 24 * 60;
        while (fim < ini)
            fim += 24 * 60;
        trechos.push_back({ini, fim});
    }
    if (trechos.empty())
        return 0;
    const auto trabalhados = [&](int de, int ate) {
        int m = 0;
        for (const TTrecho &t : trechos)
            m += std::max(0, std::min(t.fim, ate) - std::max(t.ini, de));
        return m;
    };
    const int inicio = trechos.front().ini, fim = trechos.back().fim;
    int minutos = 0;
    // the nights from 22:00 of the day before the first entry on
    for (int noite = -2 * 60; noite < fim; noite += 24 * 60) {
        minutos += trabalhados(noite, noite + 7 * 60);
        // a night worked in full: the work after its 05:00 is night work
        if (inicio <= noite && fim >= noite + 7 * 60)
            minutos += trabalhados(noite + 7 * 60, noite + 24 * 60);
    }
    return minutos / 60.0;
}

double THorasNoturnasJornada::Devidas() const
{
    if (Contratuais == 0)
        return 0;
    if (Escala1236)
        return std::max(0.0, Arredonda(Realizaveis - NaoRealizadas, 2));
    if (Realizaveis == 0)
        return 0;
    const double fator =
        Arredonda(DivideCalculo(Realizaveis - NaoRealizadas, Realizaveis, QStringLiteral("horas noturnas")), 2);
    return fator > 0 ? Arredonda(fator * Contratuais, 2) : 0;
}

double CalculaHorasNoturnasJornada(TfdmKelvaran &dm, const QString &Matricula)
{
    return TNoturnasJornada(dm, Matricula).Mensais();
}

double CalculaHorasNoturnasJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                      const QString &Mes)
{
    const QDate ini = PrimeiroDiaRef(Ano, Mes);
    TNoturnasJornada j(dm, Matricula);
    return NoturnasDias(j, ini, UltimoDiaMes(ini).addDays(1));
}

double CalculaHorasNoturnasFaltasMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                     const QString &Mes)
{
    const QDate ini = PrimeiroDiaRef(Ano, Mes);
    TNoturnasJornada j(dm, Matricula);
    return NoturnasFaltas(dm, j, Matricula, ini, UltimoDiaMes(ini));
}

THorasNoturnasJornada HorasNoturnasJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                              const QString &Mes)
{
    const QDate ini = PrimeiroDiaRef(Ano, Mes);
    TNoturnasJornada j(dm, Matricula);
    return Horas(dm, j, Matricula, j.Mensais(), ini, UltimoDiaMes(ini).addDays(1), true);
}

QString CalculaAdicionalNoturnoJornadaMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                          const QString &Mes)
{
    const THorasNoturnasJornada h = HorasNoturnasJornadaMes(dm, Matricula, Ano, Mes);
    if (h.Contratuais == 0)
        return QStringLiteral("0;0");
    return Adicional(h, CalculaSalarioHora(dm, Matricula, DataTexto(PrimeiroDiaRef(Ano, Mes))));
}

double CalculaHorasNoturnasJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                          const QDate &DtFim)
{
    TNoturnasJornada j(dm, Matricula);
    return NoturnasDias(j, DtIni, DtFim);
}

double CalculaHorasNoturnasFaltasPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                         const QDate &DtFim)
{
    TNoturnasJornada j(dm, Matricula);
    return NoturnasFaltas(dm, j, Matricula, DtIni, DtFim);
}

QString CalculaAdicionalNoturnoJornadaPeriodo(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtIni,
                                              const QDate &DtFim)
{
    TNoturnasJornada j(dm, Matricula);
    const double H = Arredonda(j.Mensais() * DtIni.daysTo(DtFim) / 30, 2);
    if (H == 0)
        return QStringLiteral("0;0");
    return Adicional(Horas(dm, j, Matricula, H, DtIni, DtFim, false),
                     CalculaSalarioHora(dm, Matricula, DataTexto(DtIni)));
}

namespace {

// The premium of the schedule ("hours;value") when the schedule has night
// hours, the month's register rows refused beside it; otherwise the rows.
TRegAdNoturno AdicionalNoturnoPago(TfdmKelvaran &dm, const QString &Matricula, const QDate &mes, bool Automatico,
                                   const std::function<QString()> &daJornada)
{
    const QString ano = QString::number(mes.year()), numeroMes = QString::number(mes.month());
    const TRegAdNoturno registro = RecuperaRegAdNoturno(dm, Matricula, ano, numeroMes);
    if (!Automatico || CalculaHorasNoturnasJornada(dm, Matricula) == 0)
        return registro;
    if (registro.QtHoras != 0 || registro.QtHorasNoturnas != 0 || registro.VrAdicional != 0 ||
        registro.VrReflexoDSR != 0)
        throw EKelvaran(
            QStringLiteral("O adicional noturno de %1/%2 está lançado em Registros › Adicional Noturno, e "
                           "\"Calcular adicional noturno automaticamente\" calcula o adicional noturno automático da "
                           "jornada do mesmo mês: as mesmas horas seriam pagas duas vezes.\n"
                           "Exclua o lançamento do mês ou desmarque a opção.")
                .arg(mes.month(), 2, 10, QLatin1Char('0'))
                .arg(mes.year()));
    const QString jornada = daJornada();
    TRegAdNoturno a;
    a.QtHorasNoturnas = TextoFloat(PegaCampo(jornada, 1, QLatin1Char(';')));
    a.VrAdicional = TextoFloat(PegaCampo(jornada, 2, QLatin1Char(';')));
    return a;
}

} // namespace

TRegAdNoturno AdicionalNoturnoMes(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes,
                                  bool Automatico)
{
    return AdicionalNoturnoPago(dm, Matricula, PrimeiroDiaRef(Ano, Mes), Automatico,
                                [&] { return CalculaAdicionalNoturnoJornadaMes(dm, Matricula, Ano, Mes); });
}

TRegAdNoturno AdicionalNoturnoRescisao(TfdmKelvaran &dm, const QString &Matricula, const QDate &DtRescisao,
                                       bool Automatico)
{
    const QDate primeiro = PrimeiroDiaMes(DtRescisao);
    // the month's days up to the termination day, the last day worked
    return AdicionalNoturnoPago(dm, Matricula, primeiro, Automatico, [&] {
        return CalculaAdicionalNoturnoJornadaPeriodo(dm, Matricula, primeiro, DtRescisao.addDays(1));
    });
}
