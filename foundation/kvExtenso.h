#pragma once
// Money amounts in Portuguese words, in lower case: "mil e quinhentos reais",
// "mil quatrocentos e doze reais", "um milhão de reais", "dois mil e
// quinhentos reais e cinquenta centavos". The amount is taken with the two
// decimals the documents print beside the words (FormataN's rounding), so
// figures and words always agree; an amount that prints as zero or less gives
// "***". An amount of a quadrillion or more raises EKelvaran.
//
// "e" joins hundreds, tens and units inside a group of three digits, and joins
// the last group to the class before it only when that group is below 100 or a
// round hundred (mil e um, mil e cem, but mil quatrocentos e doze). A thousand
// alone is "mil", never "um mil".
#include <QString>

// The words of the contract and of the transport-voucher, advance and
// termination receipts (which put them in proper case).
QString ValorExtenso(double valor);
// The words of the standard and generic receipts: the same as ValorExtenso.
QString ValorPorExtenso(double valor);
