#include "foundation/kvFaixas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

TFaixaValor FaixaDinheiro()
{
    return {TTipoFaixa::Dinheiro, LIMITE_VALOR, 0, QString()};
}

TFaixaValor FaixaSalario()
{
    return {TTipoFaixa::Dinheiro, LIMITE_SALARIO, SALARIO_PLAUSIVEL,
            QStringLiteral("um salário pouco provável para um empregado doméstico")};
}

TFaixaValor FaixaHorasDia()
{
    return {TTipoFaixa::HorasDia, 24, 0, QString()};
}

TFaixaValor FaixaHorasExtrasDia()
{
    return {TTipoFaixa::HorasDia, 24, HORAS_EXTRAS_DIA,
            QStringLiteral("a lei (LC 150/2015, art. 2º) permite no máximo 2 horas extras por dia")};
}

QString TextoHoras(double horas)
{
    const qint64 minutos = qint64(std::llround(horas * 60));
    return QStringLiteral("%1:%2").arg(minutos / 60).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

namespace {

QString moeda(double valor)
{
    return QStringLiteral("R$ ") + FormataN(valor, 0, 2);
}

} // namespace

TLeituraNumero LeNumeroDigitado(const QString &texto, double &valor)
{
    static const QRegularExpression formato(
        QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d+)?(,\\d*)?([Ee][-+]?\\d+)?$"));
    // one dot and no comma, the dot not opening a group of three digits
    static const QRegularExpression ponto(QStringLiteral("^[-+]?\\d*\\.(\\d{1,2}|\\d{4,})$"));
    const QString t = texto.trimmed();
    if (!t.contains(QRegularExpression(QStringLiteral("\\d"))))
        return TLeituraNumero::Invalido;
    if (!formato.match(t).hasMatch())
        return ponto.match(t).hasMatch() ? TLeituraNumero::PontoDecimal : TLeituraNumero::Invalido;
    bool ok = false;
    valor = QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // a number too large for the machine ("1e999") is a number out of range
    if (!ok)
        valor = t.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                               : std::numeric_limits<double>::infinity();
    return TLeituraNumero::Numero;
}

QString MensagemNumeroRecusado(const QString &campo, const QString &texto, TTipoFaixa tipo)
{
    const QString t = texto.trimmed();
    double lido = 0;
    if (LeNumeroDigitado(t, lido) == TLeituraNumero::PontoDecimal) {
        const QString virgula = QString(t).replace(QLatin1Char('.'), QLatin1Char(','));
        if (tipo == TTipoFaixa::HorasDia) {
            double horas = 0;
            LeNumeroDigitado(virgula, horas);
            return QStringLiteral("O campo \"%1\" não aceita \"%2\": digite as horas como %3 ou %4 (com vírgula).")
                .arg(campo, t, TextoHoras(std::fabs(horas)), virgula);
        }
        return QStringLiteral("O campo \"%1\" não aceita \"%2\": o ponto separa só os milhares (1.500,00), e as "
                              "casas decimais vêm depois da vírgula: digite %3.")
            .arg(campo, t, virgula);
    }
    if (tipo == TTipoFaixa::HorasDia)
        return QStringLiteral("O campo \"%1\" não aceita \"%2\": digite as horas como 2:30 (duas horas e meia) ou "
                              "2,5.")
            .arg(campo, t);
    if (tipo == TTipoFaixa::Dinheiro)
        return QStringLiteral("O campo \"%1\" não aceita \"%2\": digite um valor como 1.500,00.").arg(campo, t);
    return QStringLiteral("O campo \"%1\" não aceita \"%2\": digite um número como 1.500,50.").arg(campo, t);
}

double LeNumeroDaCaixa(const QString &campo, const QString &texto, TTipoFaixa tipo)
{
    if (texto.trimmed().isEmpty())
        return 0;
    double valor = 0;
    if (LeNumeroDigitado(texto, valor) != TLeituraNumero::Numero)
        throw EKelvaran(MensagemNumeroRecusado(campo, texto, tipo));
    return valor;
}

double LeValorNaFaixa(const TFaixaValor &faixa, const QString &campo, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || !faixa.Definida())
        return 0;
    const bool horas = faixa.Tipo == TTipoFaixa::HorasDia;
    double valor = 0;
    static const QRegularExpression horaMinuto(QStringLiteral("^(\\d{1,4}):(\\d{1,2})$"));
    if (const QRegularExpressionMatch m = horaMinuto.match(t); horas && m.hasMatch()) {
        const int minutos = m.captured(2).toInt();
        if (minutos > 59)
            throw EKelvaran(QStringLiteral("O campo \"%1\" não aceita \"%2\": os minutos vão até 59.").arg(campo, t));
        valor = Arredonda((m.captured(1).toInt() * 60 + minutos) / 60.0, 2);
    } else {
        valor = LeNumeroDaCaixa(campo, t, faixa.Tipo);
    }
    if (valor < 0 || (valor == 0 && t.startsWith(QLatin1Char('-'))))
        throw EKelvaran(QStringLiteral("O campo \"%1\" não aceita valor negativo (\"%2\" foi digitado).").arg(campo, t));
    if (!std::isfinite(valor) || valor > faixa.Maximo)
        throw EKelvaran(horas ? QStringLiteral("O campo \"%1\" aceita no máximo %3 horas num dia (\"%2\" foi "
                                               "digitado).")
                                    .arg(campo, t, TextoHoras(faixa.Maximo))
                              : QStringLiteral("O campo \"%1\" aceita no máximo %3 (\"%2\" foi digitado).")
                                    .arg(campo, t, moeda(faixa.Maximo)));
    // cents at most: what is left past them is not a typing of an amount
    if (!horas) {
        const double centavos = valor * 100;
        if (std::fabs(centavos - std::nearbyint(centavos)) > 1e-6 * std::max(1.0, std::fabs(centavos)))
            throw EKelvaran(
                QStringLiteral("O campo \"%1\" aceita no máximo duas casas decimais (\"%2\" foi digitado).").arg(campo, t));
    }
    return valor;
}

QString PerguntaFaixa(const TFaixaValor &faixa, const QString &campo, double valor)
{
    if (!faixa.Definida() || faixa.Plausivel <= 0 || valor <= faixa.Plausivel)
        return QString();
    if (faixa.Tipo == TTipoFaixa::HorasDia)
        return QStringLiteral("\"%1\": %2 horas num dia, e %3. O valor está correto?")
            .arg(campo, TextoHoras(valor), faixa.Motivo);
    return QStringLiteral("\"%1\": %2 passa de %3, %4. O valor está correto?")
        .arg(campo, moeda(valor), moeda(faixa.Plausivel), faixa.Motivo);
}
