#include "uEmpregadoGravacao.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasHorarios.h"

#include <QRegularExpression>
#include <QVariant>

const QStringList &DiasJornada()
{
    static const QStringList d = {QStringLiteral("Segunda"), QStringLiteral("Terça"),  QStringLiteral("Quarta"),
                                  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),  QStringLiteral("Sábado"),
                                  QStringLiteral("Domingo")};
    return d;
}

QString TJornadaSemanal::Horario(int dia) const
{
    const auto &h = Horarios[dia];
    return h[0] + QLatin1Char(';') + h[1] + QLatin1Char(';') + h[2] + QLatin1Char(';') + h[3];
}

double CargaJornadaSemanal(const TJornadaSemanal &j)
{
    double carga = 0;
    // Sunday first, then Monday to Saturday
    for (int dia : {6, 0, 1, 2, 3, 4, 5})
        for (int p = 0; p < 4; p += 2)
            carga += MinutosEntreHorarios(j.Hora(dia, p), j.Hora(dia, p + 1));
    return carga;
}

QString TextoCarga(double carga)
{
    return QString::number(carga, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

TJornadaSemanal CarregaJornadaSemanal(TfdmKelvaran &dm, int matricula)
{
    TJornadaSemanal j;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dia_Semana, Horario from Jornada where Matricula = ?"), {matricula});
    while (q.next()) {
        const int dia = DiasJornada().indexOf(q.value(0).toString().trimmed());
        if (dia < 0)
            continue;
        const QString horario = q.value(1).toString();
        for (int p = 0; p < 4; ++p)
            j.Hora(dia, p) = PegaCampo(horario, p + 1, QLatin1Char(';'));
    }
    return j;
}

void SubstituiJornada(TfdmKelvaran &dm, int matricula, double carga, const QList<QPair<QString, QString>> &linhas)
{
    ExigeFinito(carga, QStringLiteral("carga horária semanal"));
    const double gravada = Arredonda(carga, 4);
    dm.EmTransacao([&] {
        try {
            dm.ComandoExec(QStringLiteral(" delete from JORNADA   where MATRICULA = ?"), {matricula});
        } catch (const std::exception &) {
            RelancaComo(QStringLiteral("Erro ao eliminar jornada anterior!"));
        }
        try {
            dm.ComandoExec(QStringLiteral(" update EMPREGAD     set CARGA_HORARIA_SEMANAL = ?  where MATRICULA = ?"),
                           {gravada, matricula});
        } catch (const std::exception &) {
            RelancaComo(QStringLiteral("Erro ao atualizar o registro do empregado!"));
        }
        for (const auto &l : linhas) {
            try {
                dm.ComandoExec(QStringLiteral(" insert into JORNADA (Matricula, Dia_Semana, Horario) values (?, ?, ?) "),
                               {matricula, l.first, l.second});
            } catch (const std::exception &) {
                RelancaComo(QStringLiteral("Erro ao registrar ") + l.first + QStringLiteral("!"));
            }
        }
    });
}

void GravaJornadaSemanal(TfdmKelvaran &dm, int matricula, const TJornadaSemanal &j)
{
    QList<QPair<QString, QString>> linhas;
    for (int d = 0; d < 7; ++d)
        linhas.append({DiasJornada().at(d), j.Horario(d)});
    SubstituiJornada(dm, matricula, CargaJornadaSemanal(j), linhas);
}

void GravaJornada1236(TfdmKelvaran &dm, int matricula, const QString &entrada, const QString &saida, double carga)
{
    SubstituiJornada(dm, matricula, carga,
                     {{QStringLiteral("Domingo"), entrada + QLatin1Char(';') + saida + QStringLiteral(";00:00;00:00")}});
}

void ExcluiJornada(TfdmKelvaran &dm, int matricula)
{
    try {
        dm.EmTransacao([&] { dm.ComandoExec(QStringLiteral(" delete from JORNADA   where MATRICULA = ?"), {matricula}); });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao eliminar a jornada!"));
    }
}

// ---- trial-contract extension ---------------------------------------------

bool LeProrrogacao(const QString &texto, int prazoContrato, int &dias)
{
    static const QRegularExpression inteiro(QStringLiteral("^\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch m = inteiro.match(texto);
    if (!m.hasMatch())
        return false;
    const int d = m.captured(1).toInt();
    if (d < 0 || prazoContrato + d > PRAZO_MAXIMO_EXPERIENCIA)
        return false;
    dias = d;
    return true;
}

QDate FimPrazo(const QDate &admissao, int dias)
{
    return admissao.isValid() ? admissao.addDays(dias - 1) : QDate();
}

void GravaProrrogacao(TfdmKelvaran &dm, int matricula, int prazoContrato, int prorrogacao, const QDate &fimContrato,
                      const QDate &fimProrrogacao)
{
    const QString erro = QStringLiteral("Erro ao registrar a prorrogação!");
    if (prorrogacao < 0 || prazoContrato < 0 || prazoContrato + prorrogacao > PRAZO_MAXIMO_EXPERIENCIA)
        throw EKelvaran(erro);
    const QVariant nulo(QMetaType(QMetaType::QDate));
    try {
        dm.EmTransacao([&] {
            dm.ComandoExec(QStringLiteral(" update EMPREGAD     set PRAZO_PRORROGACAO  = ?      , DT_FIM_CONTR       = ? "
                                          "     , DT_FIM_PRORROGACAO = ?  where MATRICULA          = ?"),
                           {prorrogacao, fimContrato.isValid() ? QVariant(fimContrato) : nulo,
                            prorrogacao > 0 && fimProrrogacao.isValid() ? QVariant(fimProrrogacao) : nulo, matricula});
        });
    } catch (const std::exception &) {
        RelancaComo(erro);
    }
}

// ---- bank account ------------------------------------------------------------

QString TipoConta(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QStringLiteral("conta corrente"))
        return QStringLiteral("cc");
    if (t == QStringLiteral("conta poupança"))
        return QStringLiteral("cp");
    return QString();
}

QString ValorContaCorrente(const QString &banco, const QString &agencia, const QString &conta, const QString &tipo)
{
    return banco.trimmed() + QLatin1Char(';') + agencia.trimmed() + QLatin1Char(';') + conta.trimmed() +
           QLatin1Char(';') + TipoConta(tipo);
}

void GravaContaCorrente(TfdmKelvaran &dm, int matricula, const QString &valor)
{
    try {
        dm.EmTransacao([&] {
            dm.ComandoExec(QStringLiteral(" update EMPREGAD     set CONTA_CORRENTE = ?  where MATRICULA      = ?"),
                           {valor.left(80), matricula});
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao registrar a conta bancária!"));
    }
}
