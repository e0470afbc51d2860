// Absences, leaves of a month and service time, on both engines.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasAfastamentos.h"

using kvtest::TesteDoisMotores;

namespace {

class Afastamentos : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
};

TEST_P(Afastamentos, Faltas)
{
    kvtest::Falta(dm(), 1, QDate(2024, 3, 4));
    kvtest::Falta(dm(), 1, QDate(2024, 3, 5), "X");                               // justified
    kvtest::Falta(dm(), 1, QDate(2024, 3, 6), "", "Atraso", 45);                   // lateness
    kvtest::Falta(dm(), 1, QDate(2024, 3, 7), "", "perda de repouso remunerado");  // lost rest only
    kvtest::Falta(dm(), 1, QDate(2024, 3, 8), "", "Doença do filho");
    kvtest::Falta(dm(), 1, QDate(2024, 4, 1));
    kvtest::Falta(dm(), 2, QDate(2024, 3, 4));
    const QDate ini(2024, 3, 1), fim(2024, 3, 31);
    EXPECT_EQ(VerificaDiasFaltas(dm(), "1", ini, fim), 3);
    EXPECT_EQ(VerificaDiasFaltasSemDSR(dm(), "1", ini, fim), 2);
    EXPECT_EQ(VerificaDiasFaltas(dm(), "1", "2024", "3"), 3);
    EXPECT_EQ(VerificaDiasFaltas(dm(), "1", "2024", "4"), 1);
    EXPECT_EQ(VerificaDiasFaltas(dm(), "1", QDate(2024, 3, 5), QDate(2024, 3, 7)), 1);
    EXPECT_THROW(VerificaDiasFaltas(dm(), "1", "2024", "13"), EKelvaran);
}

TEST_P(Afastamentos, LicencasDoMes)
{
    kvtest::Licenca(dm(), 1, "21", QDate(2023, 1, 10), QDate(2023, 3, 20));
    kvtest::Licenca(dm(), 2, "16", QDate(2024, 1, 10), QDate(2024, 3, 20));
    kvtest::Licenca(dm(), 3, "01", QDate(2023, 2, 2), QDate(2023, 2, 28));   // 27 days: no adjustment
    kvtest::Licenca(dm(), 3, "01", QDate(2023, 4, 5), QDate(2023, 4, 9));
    kvtest::Licenca(dm(), 3, "01", QDate(2023, 1, 2), QDate(2023, 1, 3));    // ended before the window
    kvtest::AuxilioDoenca(dm(), 4, QDate(2023, 1, 10), QDate(2023, 3, 20));
    kvtest::LicencaMaternidade(dm(), 5, QDate(2023, 1, 10), QDate(2023, 3, 20), 120);
    struct
    {
        int (*regra)(TfdmKelvaran &, const QString &, const QDate &, const QDate &, const QString &);
        const char *matricula;
        QDate ini, fim;
        const char *ajuste;
        int dias;
    } casos[] = {
        {VerificaLicencaNaoRemunerada, "1", QDate(2023, 1, 1), QDate(2023, 1, 31), "N", 22},
        {VerificaLicencaNaoRemunerada, "1", QDate(2023, 2, 1), QDate(2023, 2, 28), "N", 28},
        {VerificaLicencaNaoRemunerada, "1", QDate(2023, 2, 1), QDate(2023, 2, 28), "s", 30},
        {VerificaLicencaNaoRemunerada, "1", QDate(2023, 3, 1), QDate(2023, 3, 31), "N", 20},
        // an end beyond the month is lowered to the month's last day
        {VerificaLicencaNaoRemunerada, "1", QDate(2023, 2, 1), QDate(2023, 4, 30), "N", 28},
        {VerificaLicencaNaoRemunerada, "1", QDate(2022, 12, 1), QDate(2022, 12, 31), "N", 0},
        {VerificaLicencaRemunerada, "2", QDate(2024, 2, 1), QDate(2024, 2, 29), "N", 29},
        {VerificaLicencaRemunerada, "2", QDate(2024, 2, 1), QDate(2024, 2, 29), "S", 30},
        {VerificaLicencaRemunerada, "1", QDate(2023, 2, 1), QDate(2023, 2, 28), "N", 0}, // other type
        {VerificaAcidenteTrabalho, "3", QDate(2023, 2, 1), QDate(2023, 2, 28), "S", 27},
        {VerificaAcidenteTrabalho, "3", QDate(2023, 4, 1), QDate(2023, 4, 30), "N", 5},
        {VerificaAcidenteTrabalho, "3", QDate(2023, 1, 5), QDate(2023, 1, 31), "N", 0},
        {VerificaAuxilioDoenca, "4", QDate(2023, 1, 1), QDate(2023, 1, 31), "N", 22},
        {VerificaAuxilioDoenca, "4", QDate(2023, 2, 1), QDate(2023, 2, 28), "S", 30},
        {VerificaLicencaMaternidade, "5", QDate(2023, 3, 1), QDate(2023, 3, 31), "N", 20},
        {VerificaLicencaMaternidade, "5", QDate(2023, 3, 15), QDate(2023, 3, 15), "N", 1},
    };
    int i = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(c.regra(dm(), c.matricula, c.ini, c.fim, c.ajuste), c.dias);
    }
}

TEST_P(Afastamentos, DiasNoPeriodoEDatasDaLicencaMaternidade)
{
    kvtest::AuxilioDoenca(dm(), 1, QDate(2024, 1, 10), QDate(2024, 2, 5));
    kvtest::AuxilioDoenca(dm(), 1, QDate(2024, 3, 1), QDate(2024, 3, 10));
    EXPECT_EQ(RecuperaDiasAuxilioDoenca(dm(), "1", "01/02/2024", "29/02/2024"), 5);
    EXPECT_EQ(RecuperaDiasAuxilioDoenca(dm(), "1", "01/01/2024", "31/03/2024"), 27 + 10);
    // ended earlier in the same year: nothing
    EXPECT_EQ(RecuperaDiasAuxilioDoenca(dm(), "1", "01/04/2024", "30/04/2024"), 0);
    EXPECT_THROW(RecuperaDiasAuxilioDoenca(dm(), "1", "xx", "30/04/2024"), EKelvaran);

    kvtest::LicencaMaternidade(dm(), 2, QDate(2024, 11, 1), QDate(2025, 2, 28), 120, QDate(2025, 7, 31));
    kvtest::LicencaMaternidade(dm(), 2, QDate(2021, 1, 1), QDate(2021, 4, 30), 120);
    EXPECT_EQ(RecuperaDiasLicencaMaternidade(dm(), "2", "01/01/2025", "31/01/2025"), 31);
    EXPECT_EQ(RecuperaDtInicioLicMaternidade(dm(), "2", "2024"), "01/11/2024;120");
    EXPECT_EQ(RecuperaDtFimLicMaternidade(dm(), "2", "2025"), "28/02/2025;120");
    EXPECT_EQ(RecuperaDtInicioLicMaternidade(dm(), "2", "2025"), "");
    EXPECT_EQ(RecuperaDtFimEstabilidade(dm(), "2", "31/07/2025"), "31/07/2025");
    EXPECT_EQ(RecuperaDtFimEstabilidade(dm(), "2", "01/08/2025"), "");
    EXPECT_EQ(RecuperaDtFimEstabilidade(dm(), "9", "01/01/2025"), "");
}

TEST_P(Afastamentos, TempoServico)
{
    EXPECT_EQ(CalculaTempoServico(dm(), QDate(2024, 2, 29), QDate(2023, 3, 1)), 366);
    EXPECT_EQ(CalculaTempoServicoX(dm(), "7", QDate(2024, 2, 29), QDate(2023, 3, 1)), 366);
    EXPECT_EQ(CalculaTempoServicoX(dm(), "  ", QDate(2024, 2, 29), QDate(2023, 3, 1)), 0);
    kvtest::Licenca(dm(), 7, "21", QDate(2023, 5, 1), QDate(2023, 5, 10));  // 10 days, subtracted
    kvtest::Licenca(dm(), 7, "21", QDate(2024, 2, 20), QDate(2024, 3, 5));  // ends after the reference
    kvtest::Licenca(dm(), 7, "16", QDate(2023, 6, 1), QDate(2023, 6, 10));  // paid leave counts as service
    kvtest::AuxilioDoenca(dm(), 7, QDate(2024, 1, 30), QDate(2024, 2, 3));  // 5 days
    EXPECT_EQ(CalculaTempoServicoX(dm(), "7", QDate(2024, 2, 29), QDate(2023, 3, 1)), 366 - 10 - 5);
    // a sick leave of an earlier year of the service is subtracted too
    kvtest::AuxilioDoenca(dm(), 7, QDate(2023, 12, 20), QDate(2023, 12, 29));
    EXPECT_EQ(CalculaTempoServicoX(dm(), "7", QDate(2024, 2, 29), QDate(2023, 3, 1)), 366 - 10 - 5 - 10);
    EXPECT_EQ(RecuperaDiasAuxilioDoenca(dm(), "7", "01/10/2023", "30/09/2024"), 15);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Afastamentos);
