#pragma once
// What a number typed into a box may be: an amount of money or a number of
// hours of one day. The boxes of the component set read their text through
// here, so every amount and every count of hours the user types is refused
// with the field's name where the law or the field forbids it, and a value
// that is possible but hardly meant is asked about. No widget here: the
// boxes show the messages and ask the questions.
#include <QString>

enum class TTipoFaixa { Nenhuma, Dinheiro, HorasDia };

struct TFaixaValor
{
    TTipoFaixa Tipo = TTipoFaixa::Nenhuma;
    // Above it the value is refused (the message states it).
    double Maximo = 0;
    // Above it (when not 0) the user is asked whether the value is meant.
    double Plausivel = 0;
    // Why a value above Plausivel is asked, as the question says it.
    QString Motivo;
    bool Definida() const { return Tipo != TTipoFaixa::Nenhuma; }
};

// Any amount the user types: from 0,00 to 9.999.999,99, two decimals.
inline constexpr double LIMITE_VALOR = 9999999.99;
// A domestic employee's monthly salary: at most 999.999,99; asked above 50.000,00.
inline constexpr double LIMITE_SALARIO = 999999.99;
inline constexpr double SALARIO_PLAUSIVEL = 50000.00;
// The overtime a day may hold by law (LC 150/2015, art. 2º).
inline constexpr double HORAS_EXTRAS_DIA = 2;

TFaixaValor FaixaDinheiro();
TFaixaValor FaixaSalario();
// Hours worked on one day: at most 24.
TFaixaValor FaixaHorasDia();
// Overtime of one day: at most 24, asked above the law's 2 hours.
TFaixaValor FaixaHorasExtrasDia();

// How a number typed into a box reads, the Brazilian way: a decimal comma,
// the thousands marked by dots in groups of three or not at all
// ("1.500,50", "1500,50", "1.500", "1500"), a sign, an exponent ("1E3").
// A text with a dot where no thousands group follows ("1500.5", "1.5",
// "2.25") is a decimal point typed the other way: it is told apart so the
// refusal can say what to type; any other text whose separators make no
// number ("1,500.00", "1,5,0", "1.50.0") is none. `valor` is set for a
// number only.
enum class TLeituraNumero { Numero, PontoDecimal, Invalido };
TLeituraNumero LeNumeroDigitado(const QString &texto, double &valor);
// The refusal of a typed text that makes no number, naming the box `campo`:
// for a decimal point it says what to type instead ("1500,5"; hours as
// "1:30" or "1,5").
QString MensagemNumeroRecusado(const QString &campo, const QString &texto, TTipoFaixa tipo);
// The number of a text typed into the box `campo`: an empty text is 0; one
// that makes no number raises EKelvaran with MensagemNumeroRecusado.
double LeNumeroDaCaixa(const QString &campo, const QString &texto, TTipoFaixa tipo = TTipoFaixa::Nenhuma);

// The value of a text typed into the box of the field `campo` (its label on
// the screen), inside the range: an amount with at most two decimals, or
// hours as "h:mm" (minutes up to 59) or as a number ("2,5"). An empty text
// is 0. Raises EKelvaran naming the field and what was typed.
double LeValorNaFaixa(const TFaixaValor &faixa, const QString &campo, const QString &texto);
// The question for a value above the plausible one; empty when none is due.
QString PerguntaFaixa(const TFaixaValor &faixa, const QString &campo, double valor);
// Hours as the messages write them: 2,5 -> "2:30".
QString TextoHoras(double horas);
