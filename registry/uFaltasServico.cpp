#include "uFaltasServico.h"
#include "data/kvConsulta.h"
#include "data/kvJustificada.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasHorarios.h"

#include <QVariant>

namespace {
QVariant textoOuNulo(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Runs one write of a derived row; a failure names the day.
template <typename F> void escreve(const QDate &dia, const QString &oque, F f)
{
    try {
        f();
    } catch (const std::exception &) {
        throw EKelvaran(QStringLiteral("Erro ao %1 do dia %2!").arg(oque, DataTexto(dia)));
    }
}

// The row the typing brought, told to the data module with the typed one.
void registra(TfdmKelvaran &dm, TRegistroGravado::TOperacao operacao, int matricula, const QDate &data)
{
    dm.RegistroGravado(QStringLiteral("Reg_Falt"), operacao, matricula, data);
}

bool existeLinha(TfdmKelvaran &dm, int matricula, const QDate &data)
{
    return dm.ComandoSelectDbl(QStringLiteral("select count(*) from Reg_Falt where Matricula = ? and Data = ?"),
                               {matricula, data})
           > 0;
}

void justifica(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &justificada)
{
    escreve(data, QStringLiteral("justificar a falta"), [&] {
        if (dm.Executa(QStringLiteral("update Reg_Falt set Justificada = ? where Matricula = ? and Data = ?"),
                       {JustificadaGravada(justificada), matricula, data})
                .numRowsAffected() > 0)
            registra(dm, TRegistroGravado::TOperacao::Alteracao, matricula, data);
    });
}
} // namespace

QString DiaRepousoEmpregado(TfdmKelvaran &dm, int matricula)
{
    const QString dia =
        RecuperaEmpregado(dm, QString::number(matricula), QStringLiteral("Dia_Repouso_Remunerado")).trimmed();
    return dia.isEmpty() ? QStringLiteral("Domingo") : dia;
}

QString DiaSemTrabalho(TfdmKelvaran &dm, int matricula, const QDate &dia)
{
    if (matricula <= 0 || !dia.isValid())
        return QString();
    const QString mat = QString::number(matricula);
    auto recusa = [&](const QString &porque) {
        return QStringLiteral("Não se pode registrar falta em %1 (%2): %3.").arg(DataTexto(dia), DiaSemana(dia), porque);
    };
    if (VerificaJornada1236(dm, mat)) {
        if (!TTurnosEscala1236(dm, mat).Turno(dia))
            return recusa(QStringLiteral("é dia de folga da escala 12x36 do empregado, que o salário do mês já paga"));
        return QString();
    }
    if (DiaSemana(dia) == DiaRepousoEmpregado(dm, matricula))
        return recusa(QStringLiteral("é o dia de repouso remunerado do empregado"));
    if (VerificaJornada(dm, mat)) {
        const QString horario = RecuperaJornada(dm, mat, DiaSemana(dia), QStringLiteral("Horario"));
        if (horario.isEmpty() || horario.startsWith(QLatin1Char(';')))
            return recusa(QStringLiteral("a jornada de trabalho do empregado não tem horário nesse dia da semana"));
    }
    if (FeriadoDeFolga(dm, false, MunicipioEmpregador(dm, matricula), dia))
        return recusa(QStringLiteral("é feriado, dia de folga do empregado"));
    return QString();
}

QDate ProximoDiaRepouso(const QDate &data, const QString &diaRepouso)
{
    for (int i = 0; i <= 6; ++i)
        if (DiaSemana(data.addDays(i)) == diaRepouso)
            return data.addDays(i);
    return data;
}

void RegistraDiasSubsequentes(TfdmKelvaran &dm, const TFalta &falta, int dias, const QString &diaRepouso)
{
    ExigeFinito(falta.QtMinutos, QStringLiteral("Qt_Minutos"));
    ExigeFinito(falta.QtHoras, QStringLiteral("Qt_Horas"));
    for (int i = 1; i <= dias; ++i) {
        const QDate d = falta.Data.addDays(i);
        // (a day the schedule does not work is no absence)
        if (DiaSemTrabalho(dm, falta.Matricula, d).isEmpty())
            escreve(d, QStringLiteral("registrar a falta"), [&] {
                dm.ComandoExec(QStringLiteral("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, "
                                              "Ic_Repouso, Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR) "
                                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               {falta.Matricula, d, JustificadaGravada(falta.Justificada), textoOuNulo(falta.Motivo),
                                QStringLiteral("N"), d, Arredonda(falta.QtMinutos, 2), Arredonda(falta.QtHoras, 2),
                                textoOuNulo(falta.IcDSR)});
                registra(dm, TRegistroGravado::TOperacao::Inclusao, falta.Matricula, d);
            });
        if (falta.IcDSR == QLatin1String("S"))
            GeraPerdaRepouso(dm, falta.Matricula, d, diaRepouso, falta.IcDSR);
    }
}

void JustificaDiasSubsequentes(TfdmKelvaran &dm, int matricula, const QDate &data, int dias,
                               const QString &justificada)
{
    for (int i = 1; i <= dias; ++i)
        justifica(dm, matricula, data.addDays(i), justificada);
}

void GeraPerdaRepouso(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &diaRepouso,
                      const QString &icDSR)
{
    const QDate r = ProximoDiaRepouso(data, diaRepouso);
    if (r.month() != data.month() || r.year() != data.year())
        return;
    if (existeLinha(dm, matricula, r))
        return;
    escreve(r, QStringLiteral("registrar a perda de repouso remunerado"), [&] {
        dm.ComandoExec(QStringLiteral("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Ic_Repouso, "
                                      "Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {matricula, r, QVariant(), QString::fromUtf8(MOTIVO_PERDA_REPOUSO), QStringLiteral("S"), r,
                        0.0, 0.0, textoOuNulo(icDSR)});
        registra(dm, TRegistroGravado::TOperacao::Inclusao, matricula, r);
    });
}

void JustificaDiasAnteriores(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &justificada)
{
    for (int i = 1; i <= 6; ++i)
        justifica(dm, matricula, data.addDays(-i), justificada);
}

void AtualizaJustificativaRepouso(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &diaRepouso)
{
    const QDate r = ProximoDiaRepouso(data, diaRepouso);
    QString valor = QStringLiteral("X");
    for (int i = 1; i <= 6; ++i) {
        const QDate b = r.addDays(-i);
        if (b.month() != data.month())
            break;
        if (dm.ComandoSelectDbl(QStringLiteral("select count(*) from Reg_Falt where Matricula = ? and Data = ? and ") +
                                    SqlFaltaNaoJustificada(),
                                {matricula, b})
            > 0) {
            valor.clear();
            break;
        }
    }
    justifica(dm, matricula, r, valor);
}
