#include "backup/uComplementosExportacao.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"

#include <QStringList>

#include <cmath>

namespace {

// A date column of the employee, which must hold a date.
QDate DataEmpregado(TfdmKelvaran &dm, const QString &matricula, const QString &coluna, const QString &descricao)
{
    const QString texto = RecuperaEmpregado(dm, matricula, coluna);
    const QDate d = LeData(texto);
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("A data de %1 do empregado %2 não é uma data válida ('%3').")
                            .arg(descricao, matricula.trimmed(), texto));
    return d;
}

} // namespace

QString NumeroExportacao(double valor)
{
    if (valor == 0)
        return QStringLiteral("0");
    if (!std::isfinite(valor))
        return QString::number(valor);
    // 15 significant digits, rounded once: d.dddddddddddddde±XX
    const QString e = QString::number(std::fabs(valor), 'e', 14);
    const int posE = e.indexOf(QLatin1Char('e'));
    QString digitos = e.left(posE).remove(QLatin1Char('.'));
    const int expoente = e.mid(posE + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0')))
        digitos.chop(1);
    QString r = valor < 0 ? QStringLiteral("-") : QString();
    if (expoente < -5 || expoente >= 15) {
        r += digitos.left(1);
        if (digitos.size() > 1)
            r += QLatin1Char(',') + digitos.mid(1);
        return r + QLatin1Char('E') + QString::number(expoente);
    }
    if (expoente >= 0) {
        r += digitos.left(expoente + 1).leftJustified(expoente + 1, QLatin1Char('0'));
        const QString fracao = digitos.mid(expoente + 1);
        if (!fracao.isEmpty())
            r += QLatin1Char(',') + fracao;
        return r;
    }
    return r + QStringLiteral("0,") + QString(-expoente - 1, QLatin1Char('0')) + digitos;
}

double DepositoFGTS(double baseFGTS)
{
    return Arredonda(baseFGTS * 8 / 100, 2);
}

int DependentesIR(TfdmKelvaran &dm, const QString &Matricula)
{
    bool ok = false;
    const int n = RecuperaEmpregado(dm, Matricula, QStringLiteral("Dep_IR")).trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString CalculaComplementoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano, const QString &Mes)
{
    QDate inicio = kvregras::PrimeiroDiaRef(Ano, Mes);
    const QDate ultimoDia = UltimoDiaMes(inicio);
    QDate fim = ultimoDia;
    const int diasMes = ultimoDia.day();

    const double salario = RecuperaSalario(dm, Matricula, DataTexto(ultimoDia));
    const int dependentes = DependentesIR(dm, Matricula);
    const int faltas = VerificaDiasFaltas(dm, Matricula, inicio, fim);
    const int diasFerias = PegaCampo(VerificaFerias(dm, Matricula, inicio, fim), 1, QLatin1Char(';')).toInt();

    int diasBase = 30;
    double inssEmpregado = 0, inssEmpregador = 0, salarioFerias = 0, adicionalFerias = 0;
    if (diasFerias > 0) {
        diasBase = diasMes;
        inssEmpregado = RecuperaINSSFerias(dm, Matricula, Ano, Mes, QStringLiteral("Empregado"));
        inssEmpregador = RecuperaINSSFerias(dm, Matricula, Ano, Mes, QStringLiteral("Empregador"));
        salarioFerias = RecuperaSalarioFeriasMes(dm, Matricula, Ano, Mes);
        adicionalFerias = RecuperaAdicionalFeriasMes(dm, Matricula, Ano, Mes);
    }

    // days of the month outside the contract
    int foraContrato = 0;
    const QDate admissao = DataEmpregado(dm, Matricula, QStringLiteral("Dt_Admissao"), QStringLiteral("admissão"));
    if (admissao > inicio && admissao <= fim) {
        foraContrato += inicio.daysTo(admissao);
        inicio = admissao;
    }
    if (!RecuperaEmpregado(dm, Matricula, QStringLiteral("Dt_Demissao")).trimmed().isEmpty()) {
        const QDate demissao =
            DataEmpregado(dm, Matricula, QStringLiteral("Dt_Demissao"), QStringLiteral("demissão"));
        if (demissao.year() == ultimoDia.year() && demissao.month() == ultimoDia.month()) {
            fim = demissao;
            foraContrato += demissao.daysTo(ultimoDia);
        }
    }

    const int diasMaternidade = VerificaLicencaMaternidade(dm, Matricula, inicio, fim, QStringLiteral("N"));
    if (diasMaternidade > 0)
        diasBase = diasMes;
    const int diasDoenca = VerificaAuxilioDoenca(dm, Matricula, inicio, fim, QStringLiteral("N"));
    if (diasDoenca > 0)
        diasBase = diasMes;
    const int diasSalario = qMax(0, diasBase - foraContrato - diasFerias - diasMaternidade - diasDoenca);

    return QStringList{NumeroExportacao(salario),        QString::number(dependentes),
                       QString::number(diasFerias),      NumeroExportacao(inssEmpregado),
                       NumeroExportacao(inssEmpregador), QString::number(diasSalario),
                       QString::number(faltas),          QString::number(diasDoenca),
                       QString::number(diasMaternidade), NumeroExportacao(salarioFerias),
                       NumeroExportacao(adicionalFerias)}
        .join(QLatin1Char(';'));
}

QString CalculaComplementoFerias(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIniAquisic,
                                 const QString &DtFimAquisic)
{
    const int faltas = VerificaDiasFaltas(dm, Matricula, LeDataObrigatoria(DtIniAquisic), LeDataObrigatoria(DtFimAquisic));
    const int diasDoenca = RecuperaDiasAuxilioDoenca(dm, Matricula, DtIniAquisic, DtFimAquisic);
    return QStringList{QString::number(faltas), QString::number(diasDoenca),
                       QString::number(DependentesIR(dm, Matricula))}
        .join(QLatin1Char(';'));
}
