#include "foundation/kvExtenso.h"

#include "foundation/kvExcecao.h"

#include <QStringList>

#include <cmath>

namespace {

const char *const UNIDADES[20] = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const DEZENAS[10] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                 "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const CENTENAS[10] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                  "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
// Scale words of the groups, trillions to thousands: singular, plural.
const char *const ESCALAS[4][2] = {
    {"trilhão", "trilhões"}, {"bilhão", "bilhões"}, {"milhão", "milhões"}, {"mil", "mil"}};

// Words of 1 to 999, "e" between hundreds, tens and units.
QString Grupo(int v)
{
    if (v == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (v / 100 > 0)
        partes << QString::fromUtf8(CENTENAS[v / 100]);
    const int resto = v % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(DEZENAS[resto / 10]);
        if (resto % 10 > 0)
            partes << QString::fromUtf8(UNIDADES[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(UNIDADES[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

// The amount in cents as the documents print it: the exact binary value
// rounded to two decimals, as FormataN writes it. False for zero or less.
bool Centavos(double valor, qint64 &centavos)
{
    if (std::isnan(valor) || valor <= 0)
        return false;
    if (valor >= 1e15)
        throw EKelvaran(QStringLiteral("Valor grande demais para ser escrito por extenso"));
    centavos = QString::number(valor, 'f', 2).remove(QLatin1Char('.')).toLongLong();
    return centavos > 0;
}

QString Extenso(double valor)
{
    qint64 total = 0;
    if (!Centavos(valor, total))
        return QStringLiteral("***");
    const qint64 inteiro = total / 100;
    const int centavos = int(total % 100);

    // five groups of three digits, trillions first
    int grupos[5];
    qint64 resto = inteiro;
    for (int p = 4; p >= 0; --p) {
        grupos[p] = int(resto % 1000);
        resto /= 1000;
    }
    // the last group that is not zero: "e" joins it to the class before it
    int ultimo = -1;
    for (int p = 0; p < 5; ++p)
        if (grupos[p] > 0)
            ultimo = p;

    QString r;
    for (int p = 0; p < 5; ++p) {
        const int v = grupos[p];
        if (v == 0)
            continue;
        if (!r.isEmpty())
            r += p == ultimo && (v < 100 || v % 100 == 0) ? QStringLiteral(" e ") : QStringLiteral(" ");
        if (p == 3 && v == 1)
            r += QStringLiteral("mil");
        else if (p < 4)
            r += Grupo(v) + QLatin1Char(' ') + QString::fromUtf8(ESCALAS[p][v == 1 ? 0 : 1]);
        else
            r += Grupo(v);
    }
    if (inteiro == 1)
        r += QStringLiteral(" real");
    else if (inteiro > 0)
        // a round million, billion or trillion: "um milhão de reais"
        r += grupos[3] == 0 && grupos[4] == 0 ? QStringLiteral(" de reais") : QStringLiteral(" reais");

    if (centavos > 0) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += Grupo(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    return r;
}

} // namespace

QString ValorExtenso(double valor)
{
    return Extenso(valor);
}

QString ValorPorExtenso(double valor)
{
    return Extenso(valor);
}
