#include "data/kvJustificada.h"

#include <QVariant>

QString AparaComoSql(const QString &texto)
{
    qsizetype i = 0, f = texto.size();
    while (i < f && texto.at(i) == QLatin1Char(' '))
        ++i;
    while (f > i && texto.at(f - 1) == QLatin1Char(' '))
        --f;
    return texto.mid(i, f - i);
}

namespace {
QString semBrancos(const QVariant &valor)
{
    return valor.isNull() ? QString() : AparaComoSql(valor.toString());
}
} // namespace

QString SqlFaltaNaoJustificada(const QString &coluna)
{
    return QStringLiteral("coalesce(trim(%1), '') = ''").arg(coluna);
}

bool FaltaJustificada(const QVariant &valor)
{
    return !semBrancos(valor).isEmpty();
}

QVariant JustificadaGravada(const QVariant &valor)
{
    return FaltaJustificada(valor) ? QVariant(QString::fromLatin1(FALTA_JUSTIFICADA)) : QVariant();
}

bool JustificadaValida(const QVariant &valor)
{
    const QString t = semBrancos(valor);
    return t.isEmpty() || t == QLatin1String(FALTA_JUSTIFICADA);
}

QString SqlJustificadaInvalida(const QString &coluna)
{
    return QStringLiteral("(trim(%1) <> '' and trim(%1) <> '%2')").arg(coluna, QLatin1String(FALTA_JUSTIFICADA));
}
