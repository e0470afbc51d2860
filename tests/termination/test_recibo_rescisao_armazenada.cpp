// The receipt of a processed termination shows what the run stored: a
// termination with overtime and night-premium averages (13th salary,
// vacation, notice) goes through the engine and its storage, and the
// receipt's totals are the computation's, on both engines.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uGravacaoRescisao.h"

namespace
{

class ReciboRescisaoArmazenada : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        kvtest::Empregador(dm(), 1, "SP");
    }
};

TEST_P(ReciboRescisaoArmazenada, TotaisDoReciboSaoOsDoCalculo)
{
    kvtest::Insere(dm(), "Empregad",
                   {{"Matricula", 7},
                    {"Codigo", 1},
                    {"Nome", "Empregado 7"},
                    {"Dt_Admissao", QDate(2023, 3, 6)},
                    {"Dt_FGTS", QDate(2023, 3, 6)},
                    {"Salario", 2300.0},
                    {"Carga_Horaria_Semanal", 44},
                    {"Prazo_Contrato", 0}});
    kvtest::HistoricoSalario(dm(), 7, QDate(2023, 3, 6), 2300);
    for (int mes : {1, 3, 4}) {
        kvtest::HoraExtraValores(dm(), 7, QDate(2024, mes, 10), "D", 7, 50, 0, 109.77, 21.95);
        kvtest::AdNoturnoLinha(dm(), 7, 2024, mes, 13, 13, 20, 27.18, 5.44);
    }

    TCalculoRescisao c(dm());
    TDadosEmpregadoRescisao d;
    ASSERT_TRUE(CarregaEmpregadoRescisao(dm(), 7, false, c.Entrada, d));
    c.Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("02"));
    c.Entrada.Tipo = QStringLiteral("Indenizado");
    c.Entrada.DtAviso = QDate(2024, 5, 20);
    c.Entrada.DtRescisao = QDate(2024, 5, 20);
    c.Entrada.TempoServico = double(c.Entrada.DtAdmissao.daysTo(c.Entrada.DtRescisao)) + 1;
    c.Entrada.PrazoAvisoPrevio = 33;
    c.CalculaRescisao();
    ASSERT_GT(c.R.DF.MediaDecimo.VrMediaHorasExtras, 0);
    TDadosGravacaoRescisao dados;
    dados.ReposicaoVaga = QStringLiteral("N");
    TGravacaoRescisao(dm(), c, dados).Processa();

    TfdmRave rave;
    rave.SetDataModule(&dm());
    rave.ReciboRescisao("7", QString(), "21/05/2024", true, false, false, false, false, 0);
    auto valor = [&](const char *parametro) {
        return TextoFloat(rave.Param(QLatin1String(parametro)).trimmed());
    };
    EXPECT_NEAR(valor("pTotalCreditos"), c.R.TotalCreditos, 0.015);
    EXPECT_NEAR(valor("pTotalDebitos"), c.R.TotalDebitos, 0.015);
    EXPECT_NEAR(valor("pValorLiquido"), c.R.ValorLiquido, 0.015);
}

KV_INSTANCIA_DOIS_MOTORES(ReciboRescisaoArmazenada);

} // namespace
