#include "foundation/kvExtenso.h"

#include "foundation/kvExcecao.h"

#include <QStringList>

#include <cmath>

namespace {

const QString ASTERISCOS = QStringLiteral("***");

// The amount in ten-thousandths of a real (the currency precision); false
// for zero or less.
bool decimosMilesimos(double valor, qint64 &resultado)
{
    if (std::isnan(valor) || valor <= 0)
        return false;
    if (valor >= 1e15)
        throw EKelvaran(QStringLiteral("Valor grande demais para ser escrito por extenso"));
    resultado = std::llround(valor * 10000.0);
    return true;
}

// ---- older wording ----------------------------------------------------------------

QStringList tabela(const char *texto)
{
    return QString::fromUtf8(texto).split(QLatin1Char(';'));
}

const QStringList &dezenas()
{
    static const QStringList t = tabela("zero;dez;vinte;trinta;quarenta;cinqüenta;sessenta;setenta;oitenta;noventa");
    return t;
}
const QStringList &unidades()
{
    static const QStringList t = tabela("um;dois;três;quatro;cinco;seis;sete;oito;nove");
    return t;
}
const QStringList &dezAVinte()
{
    static const QStringList t = tabela("onze;doze;treze;quatorze;quinze;dezesseis;dezessete;dezoito;dezenove");
    return t;
}
const QStringList &centenas()
{
    static const QStringList t =
        tabela("cento;duzentos;trezentos;quatrocentos;quinhentos;seiscentos;setecentos;oitocentos;novecentos");
    return t;
}
const QStringList &gruposPlural()
{
    static const QStringList t = tabela(" trilhões; bilhões; milhões; mil; reais");
    return t;
}
const QStringList &gruposSingular()
{
    static const QStringList t = tabela(" trilhão; bilhão; milhão; mil; real");
    return t;
}

QString doisDigitos(int t, int u)
{
    if (u == 0)
        return dezenas().at(t);
    if (t == 0)
        return unidades().at(u - 1);
    if (t == 1)
        return dezAVinte().at(u - 1);
    return dezenas().at(t) + QStringLiteral(" e ") + unidades().at(u - 1);
}

// Words of a group of three digits at position p (0 trillions … 4 units).
QString grupo(const QString &tres, int p)
{
    const int h = tres.at(0).digitValue();
    const int t = tres.at(1).digitValue();
    const int u = tres.at(2).digitValue();
    const QString dd = doisDigitos(t, u);
    if (h == 0)
        return dd + (dd == QLatin1String("um") ? gruposSingular().at(p) : gruposPlural().at(p));
    QString r;
    if (h == 1)
        r = dd == QLatin1String("zero") ? QStringLiteral("cem") : QStringLiteral("cento e ") + dd;
    else
        r = dd == QLatin1String("zero") ? centenas().at(h - 1) : centenas().at(h - 1) + QStringLiteral(" e ") + dd;
    return r + gruposPlural().at(p);
}

// ---- newer wording ------------------------------------------------------------------

const char *const UNIDADES_N[19] = {"um",   "dois",     "três",   "quatro",    "cinco",     "seis",    "sete",
                                    "oito", "nove",     "dez",    "onze",      "doze",      "treze",   "quatorze",
                                    "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const DEZENAS_N = "vinte    trinta   quarenta cinquentasessenta setenta  oitenta  noventa  ";
const char *const CENTENAS_N = "cento       duzentos    trezentos   quatrocentosquinhentos  seiscentos  setecentos  "
                               "oitocentos  novecentos  ";
const char *const ESCALAS_N = "trilhão  trilhões bilhão   bilhões  milhão   milhões  mil      mil      ";

QString celula(const char *tabela, int tamanho, int indice)
{
    return QString::fromUtf8(tabela).mid(indice * tamanho, tamanho).trimmed();
}

QString dezenasN(int v)
{
    if (v < 20)
        return QString::fromUtf8(UNIDADES_N[v - 1]) + QLatin1Char(' ');
    QString r = celula(DEZENAS_N, 9, v / 10 - 2) + QLatin1Char(' ');
    if (v % 10 != 0)
        r += QStringLiteral("e ") + QString::fromUtf8(UNIDADES_N[v % 10 - 1]) + QLatin1Char(' ');
    return r;
}

QString centenasN(int v)
{
    if (v == 100)
        return QStringLiteral("cem ");
    QString r;
    if (v / 100 != 0)
        r = celula(CENTENAS_N, 12, v / 100 - 1) + QLatin1Char(' ');
    if (v % 100 > 0) {
        if (!r.isEmpty())
            r += QStringLiteral("e ");
        r += dezenasN(v % 100);
    }
    return r;
}

} // namespace

QString ValorExtenso(bool comVirgulas, double valor)
{
    qint64 dm = 0;
    if (!decimosMilesimos(valor, dm))
        return ASTERISCOS;
    // two decimals, half away from zero
    const qint64 centavosTotal = (dm + 50) / 100;
    const qint64 inteiro = centavosTotal / 100;
    const int centavos = static_cast<int>(centavosTotal % 100);

    const QString digitos = QStringLiteral("%1").arg(inteiro, 15, 10, QLatin1Char('0'));
    QString r;
    for (int p = 0; p < 5; ++p) {
        const QString g = grupo(digitos.mid(p * 3, 3), p);
        if (!g.contains(QLatin1String("zero")))
            r += g + QStringLiteral(", ");
    }
    if (!r.isEmpty()) {
        r.chop(2);
        if (grupo(digitos.mid(12, 3), 4).contains(QLatin1String("zero")))
            r += QStringLiteral(" de reais");
        r.replace(QLatin1String("mil de"), QLatin1String("mil"));
    }

    const QString c = doisDigitos(centavos / 10, centavos % 10);
    if (c != QLatin1String("zero")) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += c + (c == QLatin1String("um") ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    if (!comVirgulas)
        r.replace(QLatin1Char(','), QLatin1String(" e"));
    return r.trimmed();
}

QString ValorPorExtenso(double valor)
{
    qint64 dm = 0;
    if (!decimosMilesimos(valor, dm))
        return ASTERISCOS;
    // the whole part and the first two decimals; further decimals dropped
    const qint64 inteiro = dm / 10000;
    const int centavos = static_cast<int>((dm % 10000) / 100);
    const QString digitos = QStringLiteral("%1").arg(inteiro, 15, 10, QLatin1Char('0'));

    QString r;
    for (int p = 0; p < 5; ++p) {
        const int v = digitos.mid(p * 3, 3).toInt();
        if (v <= 0)
            continue;
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += centenasN(v);
        if (p < 4)
            r += celula(ESCALAS_N, 9, p * 2 + (v == 1 ? 0 : 1));
    }
    if (!r.isEmpty())
        r += inteiro == 1 ? QStringLiteral("real ") : QStringLiteral(" reais ");
    if (centavos > 0) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += centavos == 1 ? QStringLiteral("um centavo") : dezenasN(centavos) + QStringLiteral("centavos");
    }

    while (r.contains(QLatin1String("  ")))
        r.replace(QLatin1String("  "), QLatin1String(" "));
    r = r.trimmed();
    if (r.startsWith(QLatin1String("um mil ")))
        r.replace(QLatin1String("um mil"), QLatin1String("mil"));
    if (!r.endsWith(QLatin1String("tos reais")) && !r.endsWith(QLatin1String("mil reais"))) {
        for (int h = 1; h <= 9; ++h) {
            const QString palavra = celula(CENTENAS_N, 12, h - 1);
            r.replace(QStringLiteral("mil e ") + palavra, QStringLiteral("mil ") + palavra);
        }
        r.replace(QStringLiteral("ão reais"), QStringLiteral("ão de reais"));
        r.replace(QStringLiteral("ões reais"), QStringLiteral("ões de reais"));
    }
    return r;
}
