// Which collection documents each run emits, by competence: the GPS and the
// DARF only for competences the DAE does not collect, never a DARF of
// nothing, and the run's DAE from 10/2015 on.
#include "rules/uRegrasGuias.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvregras::TRotinaGuias;

const char *Nome(TRotinaGuias r)
{
    switch (r) {
    case TRotinaGuias::Salario:
        return "salário";
    case TRotinaGuias::DecimoPrimeiraParcela:
        return "13º 1ª parcela";
    case TRotinaGuias::DecimoSegundaParcela:
        return "13º 2ª parcela";
    case TRotinaGuias::Ferias:
        return "férias";
    case TRotinaGuias::Rescisao:
        return "rescisão";
    }
    return "?";
}

TEST(RegrasGuias, CompetenciasQueODAECobre)
{
    const struct
    {
        int ano, mes;
        bool cobre;
    } casos[] = {{2014, 12, false}, {2014, 13, false}, {2015, 9, false}, {2015, 10, true},
                 {2015, 12, true},  {2015, 13, true},  {2016, 1, true},  {2026, 13, true}};
    for (const auto &c : casos)
        EXPECT_EQ(kvregras::DAECobreCompetencia({c.ano, c.mes}), c.cobre) << c.ano << "/" << c.mes;
}

// Every box checked: what each run emits before and after the DAE, with and
// without the amounts of the guides.
TEST(RegrasGuias, DocumentosPorRotinaECompetencia)
{
    const struct
    {
        TRotinaGuias rotina;
        int ano, mes;
        double gps, ir;
        bool GPS, DARF, DAE;
    } casos[] = {
        // salary: the GPS only with an amount, the DARF only with tax
        {TRotinaGuias::Salario, 2015, 9, 233.82, 12.5, true, true, false},
        {TRotinaGuias::Salario, 2015, 9, 0, 0, false, false, false},
        {TRotinaGuias::Salario, 2015, 10, 233.82, 12.5, false, false, true},
        {TRotinaGuias::Salario, 2026, 11, 233.82, 12.5, false, false, true},
        // 13th salary: competence 13 of the year; the first instalment has
        // no guide before the DAE and the DAE mirror from it on
        {TRotinaGuias::DecimoPrimeiraParcela, 2014, 13, 0, 0, false, false, false},
        {TRotinaGuias::DecimoPrimeiraParcela, 2015, 13, 0, 0, false, false, true},
        {TRotinaGuias::DecimoPrimeiraParcela, 2026, 13, 0, 0, false, false, true},
        {TRotinaGuias::DecimoSegundaParcela, 2014, 13, 233.82, 12.5, true, true, false},
        {TRotinaGuias::DecimoSegundaParcela, 2014, 13, 233.82, 0, true, false, false},
        {TRotinaGuias::DecimoSegundaParcela, 2015, 13, 233.82, 12.5, false, false, true},
        {TRotinaGuias::DecimoSegundaParcela, 2026, 13, 233.82, 12.5, false, false, true},
        // vacation: its amounts go with the month's salary DAE; the DARF
        // before it only with tax
        {TRotinaGuias::Ferias, 2015, 9, 0, 12.5, false, true, false},
        {TRotinaGuias::Ferias, 2015, 9, 0, 0, false, false, false},
        {TRotinaGuias::Ferias, 2015, 10, 0, 12.5, false, false, false},
        {TRotinaGuias::Ferias, 2026, 7, 0, 0, false, false, false},
        // termination: by the month of its date
        {TRotinaGuias::Rescisao, 2015, 9, 75, 12.5, true, true, false},
        {TRotinaGuias::Rescisao, 2015, 9, 75, 0, true, false, false},
        {TRotinaGuias::Rescisao, 2015, 10, 75, 12.5, false, false, true},
        {TRotinaGuias::Rescisao, 2026, 3, 75, 12.5, false, false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(Nome(c.rotina)) + " " + std::to_string(c.mes) + "/" + std::to_string(c.ano) +
                     " gps " + std::to_string(c.gps) + " ir " + std::to_string(c.ir));
        kvregras::TPedidoGuias pedido;
        pedido.GerarGPS = pedido.GerarDARF = true;
        pedido.ValorGPS = c.gps;
        pedido.ImpostoRenda = c.ir;
        const kvregras::TGuias g = kvregras::GuiasDaRotina(c.rotina, {c.ano, c.mes}, pedido);
        EXPECT_EQ(g.GPS, c.GPS);
        EXPECT_EQ(g.DARF, c.DARF);
        EXPECT_EQ(g.DAE, c.DAE);
    }
}

// The boxes still decide the guides before the DAE; from it on they change
// nothing.
TEST(RegrasGuias, CaixasDasGuias)
{
    for (TRotinaGuias r : {TRotinaGuias::Salario, TRotinaGuias::DecimoSegundaParcela, TRotinaGuias::Rescisao,
                           TRotinaGuias::Ferias}) {
        SCOPED_TRACE(Nome(r));
        kvregras::TPedidoGuias pedido;
        pedido.ValorGPS = 100;
        pedido.ImpostoRenda = 10;
        const kvregras::TGuias antes = kvregras::GuiasDaRotina(r, {2015, 9}, pedido);
        EXPECT_FALSE(antes.GPS);
        EXPECT_FALSE(antes.DARF);
        pedido.GerarGPS = pedido.GerarDARF = true;
        const kvregras::TGuias depois = kvregras::GuiasDaRotina(r, {2015, 10}, pedido);
        EXPECT_FALSE(depois.GPS);
        EXPECT_FALSE(depois.DARF);
        EXPECT_EQ(depois.DAE, r != TRotinaGuias::Ferias);
    }
}

} // namespace
