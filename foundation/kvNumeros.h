#pragma once
// SQL literals, rounding, number texts and fixed-width fields.
//
// Numbers are written and read in the Brazilian format (decimal comma, no
// thousands separator when written), whatever the machine's locale. Dates
// are read from texts in "dd/MM/yyyy" (see LeData in kvDatas.h).
#include <QString>
#include <QtGlobal>

#include <initializer_list>

class QDate;
class QDateTime;

// ---- SQL literal makers --------------------------------------------------
// Each gives text ready to be pasted into a statement and never raises: a
// value that cannot be converted gives the unquoted text null.

// A text between single quotes, inner quotes doubled: O'Brien -> 'O''Brien'.
QString TextoSQL(const QString &texto);
// A date as 'yyyy-MM-dd'.
QString DataSQL(const QDate &data);
QString DataSQL(const QDateTime &dataHora);
// A date-time as 'yyyy-MM-dd hh:mm:ss'; exactly midnight as the date alone
// 'yyyy-MM-dd', so that it compares equal with a stored date.
QString DataHoraSQL(const QDateTime &dataHora);
QString DataHoraSQL(const QDate &data);
// A "dd/MM/yyyy" text as 'yyyy-MM-dd'.
QString TextoDataSQL(const QString &texto);
QString TextoDataPonto(const QString &texto);
// A "dd/MM/yyyy hh:mm:ss" text (a date alone reads as midnight) written like
// DataHoraSQL.
QString TextoDataHoraSQL(const QString &texto);
// A number in fixed notation with a decimal point: 1234.5, 2 -> 1234.50.
QString FloatSQL(double valor, int decimais);
QString FloatPonto(double valor, int decimais);

// ---- rounding --------------------------------------------------------------
// Half up, as the decimal amount rounds (1.005 -> 1.01, 1570.795 -> 1570.80,
// whatever the binary value); negative values are cut toward zero
// (-2.345 -> -2.34).
double Arredonda(double valor, int decimais);
// Cut toward zero; a product lying within a millionth of a whole number is
// taken as that number first, so no cent is lost to binary representation.
double Trunca(double valor, int decimais);
// The whole part of the value written with `decimais`, plus 1 when a
// fraction remains: 2.01, 2 -> 3.
int ArredondaAcima(double valor, int decimais);

// ---- checked arithmetic of the engines ---------------------------------------
// dividendo / divisor; a zero divisor raises EKelvaran
// "Erro de cálculo: divisão por zero em <item>!", so no inf or NaN is stored.
double DivideCalculo(double dividendo, double divisor, const QString &item);
// Raises the same kind of message when a value to be stored is not finite.
void ExigeFinito(double valor, const QString &item);

// ---- number texts ----------------------------------------------------------
// Fixed notation with a decimal comma: 1234.5, 2 -> "1234,50".
QString FloatTexto(double valor, int decimais);
// The amount as the documents print it with two decimals (FormataN and the
// tables round the exact binary value to the nearest cent): 124.256 -> 124.26,
// 0.29 -> 0.29. A total printed under amounts adds them this way, so that it is
// the sum of the amounts printed above it.
double ValorImpresso(double valor);
// The sum of the amounts as printed (each through ValorImpresso), itself
// written with two decimals.
double SomaImpressa(std::initializer_list<double> valores);
// The "%<largura>.<decimais>n" form: Brazilian grouping and decimal comma,
// right-aligned in `largura` places: 1500, 18, 2 -> "          1.500,00".
QString FormataN(double valor, int largura, int decimais);
// The number in a text (only ",", "-", digits and "E" kept) written like
// FloatTexto. Raises EKelvaran when the rest is not a number.
QString FormataNumero(const QString &texto, int decimais);
// The same with a decimal point: "12,3", 2 -> "12.30".
QString FormataNumeroPonto(const QString &texto, int decimais);
// The number in a text: "R$ 1.234,56" -> 1234.56. Raises EKelvaran when the
// kept characters are not a number.
double TextoFloat(const QString &texto);
// An amount in the form the program takes it from a user: digits, the
// thousands grouped by dots or not, an optional decimal comma, an optional
// "-" or "R$" in front ("10", "10,5", "1.234,56", "R$ 10,00"). False for
// any other text ("", "abc", "10.00", "1,2,3"), which TextoFloat and
// FormataNumero would turn into some number.
bool EhValorDigitado(const QString &texto);
// An amount typed in either notation as digits with a decimal point:
// "1.234,56" and "1,234.56" -> "1234.56"; "15-" -> "-15.00"; "abc" -> "0.00".
QString NormalizaValor(const QString &texto);
// parte x 100 / total with no decimals and a percent sign: 1, 3 -> "33%".
// Raises EKelvaran when the total is zero.
QString Percentual(double parte, double total);

// ---- fixed-width fields and delimited text ----------------------------------
// Trimmed, cut to the width and padded with `preenche` (on the left when
// `esquerda`).
QString AjustaTamanho(const QString &texto, int largura, QChar preenche, bool esquerda);
// Only the digits, zeros in front up to the width (a longer result is kept).
QString ZerosNumeros(const QString &texto, int largura);
// The number with at least `largura` digits, cut to its first `largura`
// characters: 42, 5 -> "00042"; -42, 5 -> "-0004".
QString ZerosEsquerda(qint64 valor, int largura);
// Field number `indice` (from 1) of a text cut at a one-character delimiter;
// empty when there is no such field.
QString PegaCampo(const QString &texto, int indice, const QString &delimitador);
QString PegaCampo(const QString &texto, int indice, QChar delimitador);
// The last `quantidade` characters.
QString Direita(const QString &texto, int quantidade);
// The text with its last `quantidade` characters replaced by blanks,
// trimmed when `apara`.
QString ApagaFinal(const QString &texto, int quantidade, bool apara);
