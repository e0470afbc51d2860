#include "foundation/kvNumeros.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const QString NULO = QStringLiteral("null");

QString entreAspas(const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Fixed notation of a double. The value is first taken to 15 significant
// digits (what a double holds reliably) and then rounded half away from zero
// to the decimals, so 1.005 shows as 1.01 as typed. A result of zero never
// carries a minus sign.
QString fixo(double valor, int decimais, QChar separador)
{
    if (decimais < 0)
        decimais = 0;
    if (decimais > 18)
        decimais = 18;
    const bool negativo = std::signbit(valor);
    const double absoluto = std::fabs(valor);

    std::string digitos;  // significant digits
    int inteiros = 1;     // digits before the point
    if (absoluto == 0.0) {
        digitos = "0";
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", absoluto); // d.dddddddddddddde+XX
        const std::string s(buf);
        const auto e = s.find('e');
        digitos = s.substr(0, 1) + s.substr(2, e - 2);
        inteiros = std::atoi(s.c_str() + e + 1) + 1;
    }

    const int manter = inteiros + decimais;
    if (manter < 0) {
        digitos.clear();
    } else if (manter < static_cast<int>(digitos.size())) {
        const bool sobe = digitos[static_cast<size_t>(manter)] >= '5';
        digitos.resize(static_cast<size_t>(manter));
        if (sobe) {
            int i = manter - 1;
            while (i >= 0 && digitos[static_cast<size_t>(i)] == '9') {
                digitos[static_cast<size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                digitos[static_cast<size_t>(i)] += 1;
            } else {
                digitos.insert(digitos.begin(), '1');
                ++inteiros;
            }
        }
    } else {
        digitos.append(static_cast<size_t>(manter) - digitos.size(), '0');
    }

    std::string parteInteira;
    std::string fracao;
    if (digitos.empty()) {
        parteInteira = "0";
        fracao.assign(static_cast<size_t>(decimais), '0');
    } else if (inteiros > 0) {
        parteInteira = digitos.substr(0, static_cast<size_t>(inteiros));
        fracao = digitos.substr(static_cast<size_t>(inteiros));
    } else {
        parteInteira = "0";
        fracao = std::string(static_cast<size_t>(-inteiros), '0') + digitos;
    }
    const bool zero = parteInteira.find_first_not_of('0') == std::string::npos
                      && fracao.find_first_not_of('0') == std::string::npos;

    QString r = QString::fromLatin1(parteInteira.c_str());
    if (decimais > 0)
        r += separador + QString::fromLatin1(fracao.c_str());
    if (negativo && !zero)
        r.prepend(QLatin1Char('-'));
    return r;
}

// Reads a number written with `separador` as the decimal separator: an
// optional sign, digits, the separator and digits, an optional exponent.
bool leNumero(const QString &texto, QChar separador, double &valor)
{
    const QString t = texto.trimmed();
    static const QRegularExpression virgula(QStringLiteral("^[+-]?(\\d*)(?:,(\\d*))?(?:[eE][+-]?\\d+)?$"));
    static const QRegularExpression ponto(QStringLiteral("^[+-]?(\\d*)(?:\\.(\\d*))?(?:[eE][+-]?\\d+)?$"));
    const auto m = (separador == QLatin1Char(',') ? virgula : ponto).match(t);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return false;
    QString c = t;
    c.replace(separador, QLatin1Char('.'));
    const QByteArray bytes = c.toLatin1();
    char *fim = nullptr;
    const double v = std::strtod(bytes.constData(), &fim);
    if (fim != bytes.constData() + bytes.size() || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

[[noreturn]] void erroNumero(const QString &texto)
{
    throw EKelvaran(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
}

QString mantem(const QString &texto, const QString &aceitos)
{
    QString r;
    for (const QChar c : texto)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || aceitos.contains(c))
            r += c;
    return r;
}

// 10 raised to the whole decimals, computed in single precision and cut to a
// whole number, as the rounding routines have always done. Negative decimals
// would give a factor of 0 (a division by zero): they count as 0.
double fator(int decimais)
{
    if (decimais < 0)
        decimais = 0;
    const float f = static_cast<float>(std::pow(10.0, decimais));
    return std::trunc(static_cast<double>(f));
}

} // namespace

// ---- SQL literal makers --------------------------------------------------------

QString TextoSQL(const QString &texto)
{
    return entreAspas(texto);
}

QString DataSQL(const QDate &data)
{
    if (!data.isValid())
        return NULO;
    return entreAspas(data.toString(QStringLiteral("yyyy-MM-dd")));
}

QString DataSQL(const QDateTime &dataHora)
{
    if (!dataHora.isValid())
        return NULO;
    return DataSQL(dataHora.date());
}

QString DataHoraSQL(const QDateTime &dataHora)
{
    if (!dataHora.isValid() || !dataHora.date().isValid())
        return NULO;
    const QTime t = dataHora.time();
    // the seconds are what is written: 00:00:00.400 is midnight as well
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return DataSQL(dataHora.date());
    return entreAspas(dataHora.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

QString DataHoraSQL(const QDate &data)
{
    return DataSQL(data);
}

QString TextoDataSQL(const QString &texto)
{
    return DataSQL(LeData(texto));
}

QString TextoDataPonto(const QString &texto)
{
    return TextoDataSQL(texto);
}

QString TextoDataHoraSQL(const QString &texto)
{
    return DataHoraSQL(LeDataHora(texto));
}

QString FloatSQL(double valor, int decimais)
{
    if (!std::isfinite(valor))
        return NULO;
    return fixo(valor, decimais, QLatin1Char('.'));
}

QString FloatPonto(double valor, int decimais)
{
    return FloatSQL(valor, decimais);
}

// ---- rounding -------------------------------------------------------------------

double Arredonda(double valor, int decimais)
{
    const double f = fator(decimais);
    double produto = valor * f;
    // A product that binary representation leaves within a millionth of a
    // half or a whole number is that half or number, as the decimal amount
    // is: 1.570,795 x 100 is 157079,49999999997 and rounds up to 1.570,80;
    // -0,29 x 100 is -28,999999999999996 and stays -0,29.
    const double meio = std::round(produto * 2) / 2;
    if (std::fabs(produto - meio) < 1e-6)
        produto = meio;
    const double fracao = produto - std::trunc(produto);
    if (fracao >= 0.5)
        produto = produto + 1;
    return std::trunc(produto) / f;
}

double Trunca(double valor, int decimais)
{
    const double f = fator(decimais);
    double produto = valor * f;
    const double inteiro = std::round(produto);
    if (std::fabs(produto - inteiro) < 1e-6)
        produto = inteiro;
    return std::trunc(produto) / f;
}

int ArredondaAcima(double valor, int decimais)
{
    const QString texto = FloatTexto(valor, decimais);
    const qsizetype p = texto.indexOf(QLatin1Char(','));
    const QString inteira = p < 0 ? texto : texto.left(p);
    const QString fracao = p < 0 ? QString() : texto.mid(p + 1);
    const int parte = inteira.isEmpty() ? 0 : inteira.toInt();
    const qlonglong resto = fracao.isEmpty() ? 0 : fracao.toLongLong();
    return resto != 0 ? parte + 1 : parte;
}

// ---- checked arithmetic of the engines -------------------------------------------------

static EKelvaran erroCalculo(const QString &item)
{
    return EKelvaran(QStringLiteral("Erro de cálculo: divisão por zero em %1!").arg(item));
}

double DivideCalculo(double dividendo, double divisor, const QString &item)
{
    if (divisor == 0.0 || !std::isfinite(divisor))
        throw erroCalculo(item);
    const double resultado = dividendo / divisor;
    if (!std::isfinite(resultado))
        throw erroCalculo(item);
    return resultado;
}

void ExigeFinito(double valor, const QString &item)
{
    if (!std::isfinite(valor))
        throw erroCalculo(item);
}

// ---- number texts -------------------------------------------------------------------

QString FloatTexto(double valor, int decimais)
{
    return fixo(valor, decimais, QLatin1Char(','));
}

double ValorImpresso(double valor)
{
    // the digits FormataN writes (the same conversion, without the grouping)
    return QString::number(valor, 'f', 2).toDouble();
}

double SomaImpressa(std::initializer_list<double> valores)
{
    double soma = 0;
    for (double v : valores)
        soma += ValorImpresso(v);
    return ValorImpresso(soma);
}

QString FormataN(double valor, int largura, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(valor, 'f', std::max(decimais, 0))
        .rightJustified(largura, QLatin1Char(' '));
}

QString FormataNumero(const QString &texto, int decimais)
{
    const QString resto = mantem(texto, QStringLiteral(",-E"));
    if (resto.isEmpty())
        return QStringLiteral("0,") + QString(qMax(decimais, 0), QLatin1Char('0'));
    double v = 0;
    if (!leNumero(resto, QLatin1Char(','), v))
        erroNumero(resto);
    return FloatTexto(v, decimais);
}

QString FormataNumeroPonto(const QString &texto, int decimais)
{
    const QString resto = mantem(texto, QStringLiteral("-E,"));
    if (resto.isEmpty())
        return QStringLiteral("0.") + QString(qMax(decimais, 0), QLatin1Char('0'));
    double v = 0;
    if (!leNumero(resto, QLatin1Char(','), v))
        erroNumero(resto);
    return FloatTexto(v, decimais).replace(QLatin1Char(','), QLatin1Char('.'));
}

double TextoFloat(const QString &texto)
{
    QString resto = mantem(texto, QStringLiteral("-E,"));
    if (resto.isEmpty())
        resto = QStringLiteral("0");
    double v = 0;
    if (!leNumero(resto, QLatin1Char(','), v))
        erroNumero(resto);
    return v;
}

bool EhValorDigitado(const QString &texto)
{
    static const QRegularExpression valor(QStringLiteral("^(R\\$\\s*)?-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    return valor.match(texto.trimmed()).hasMatch();
}

QString NormalizaValor(const QString &texto)
{
    const QString zero = QStringLiteral("0.00");
    QString t = texto.trimmed();
    if (t.isEmpty())
        t = QStringLiteral("0");

    // an integer equal to zero: 0, 000, -0
    static const QRegularExpression inteiroZero(QStringLiteral("^[+-]?0+$"));
    if (inteiroZero.match(t).hasMatch())
        return zero;

    QString sinal;
    if (t.startsWith(QLatin1Char('-'))) {
        sinal = QStringLiteral("-");
        t.remove(0, 1);
    } else if (t.endsWith(QLatin1Char('-'))) {
        sinal = QStringLiteral("-");
        t.chop(1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
    } else if (t.endsWith(QLatin1Char('+'))) {
        t.chop(1);
    }

    if (t.isEmpty())
        return zero;
    for (const QChar c : t)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.')))
            return zero;

    // the rightmost separator is the decimal point, every other one is dropped
    QString r;
    bool ponto = false;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (!ponto) {
                r.prepend(QLatin1Char('.'));
                ponto = true;
            }
        } else {
            r.prepend(c);
        }
    }

    const qsizetype p = r.indexOf(QLatin1Char('.'));
    if (p < 0)
        r += QStringLiteral(".00");
    else if (p == r.size() - 1)
        r += QStringLiteral("00");
    else if (p == r.size() - 2)
        r += QStringLiteral("0");

    qsizetype n = 0;
    while (n < r.size() && r.at(n) == QLatin1Char('0'))
        ++n;
    r.remove(0, n);
    if (r.startsWith(QLatin1Char('.')))
        r.prepend(QLatin1Char('0'));
    return sinal + r;
}

QString Percentual(double parte, double total)
{
    if (total == 0.0)
        throw EKelvaran(QStringLiteral("Divisão por zero"));
    return fixo(parte * 100 / total, 0, QLatin1Char(',')) + QLatin1Char('%');
}

// ---- fixed-width fields and delimited text ----------------------------------------

QString AjustaTamanho(const QString &texto, int largura, QChar preenche, bool esquerda)
{
    if (largura <= 0)
        return QString();
    QString t = texto.trimmed();
    if (t.size() > largura)
        t.truncate(largura);
    return esquerda ? t.rightJustified(largura, preenche) : t.leftJustified(largura, preenche);
}

QString ZerosNumeros(const QString &texto, int largura)
{
    return mantem(texto, QString()).rightJustified(qMax(largura, 0), QLatin1Char('0'));
}

QString ZerosEsquerda(qint64 valor, int largura)
{
    if (largura <= 0)
        return QString();
    return QString::asprintf("%.*lld", largura, static_cast<long long>(valor)).left(largura);
}

QString PegaCampo(const QString &texto, int indice, const QString &delimitador)
{
    // a delimiter of more (or fewer) than one character never matches
    const bool temDelimitador = delimitador.size() == 1;
    const QChar d = temDelimitador ? delimitador.at(0) : QChar();
    int contador = 1;
    QString campo;
    for (const QChar c : texto) {
        if (temDelimitador && c == d) {
            if (contador == indice)
                return campo;
            campo.clear();
            ++contador;
        } else {
            campo += c;
        }
    }
    return contador == indice ? campo : QString();
}

QString PegaCampo(const QString &texto, int indice, QChar delimitador)
{
    return PegaCampo(texto, indice, QString(delimitador));
}

QString Direita(const QString &texto, int quantidade)
{
    if (quantidade <= 0)
        return QString();
    return texto.right(quantidade);
}

QString ApagaFinal(const QString &texto, int quantidade, bool apara)
{
    if (texto.isEmpty())
        return QString();
    const qsizetype n = qBound(qsizetype(0), qsizetype(quantidade), texto.size());
    QString r = texto.left(texto.size() - n) + QString(n, QLatin1Char(' '));
    return apara ? r.trimmed() : r;
}
