#pragma once
// Money amounts in Portuguese words. The amount is taken to four decimals
// (the currency precision); zero or less gives "***". An amount of a
// quadrillion or more raises EKelvaran.
#include <QString>

// The wording of the contract and the older receipts: "um mil, duzentos e
// trinta e quatro reais e cinqüenta e seis centavos"; without commas the
// commas between groups become " e".
QString ValorExtenso(bool comVirgulas, double valor);
// The wording of the newer receipts: "mil duzentos e trinta e quatro reais e
// cinquenta e seis centavos".
QString ValorPorExtenso(double valor);
