// Payslip line texts (built-in and the user's own in "Kelvaran.ini") and the
// eSocial incidences of the rubrics around their cut-over dates.
#include "foundation/kvArquivos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "rules/uRubricas.h"
#include "tests/testsupport.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Rubricas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas();
        DefineArquivoIni();
    }
    void TearDown() override { glbArquivoIni = prvArquivoIni; }
    const QString prvArquivoIni = glbArquivoIni;
    kvtest::PastaProgramaTemporaria pasta;
};

TEST_F(Rubricas, TextosEmbutidosPorTipoEItem)
{
    struct
    {
        const char *secao;
        int item;
        const char *texto;
    } casos[] = {
        {"ContrachequeSalario", 1, "DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO"},
        {"ContrachequeSalario", 100, "Salário"},
        {"ContrachequeSalario", 110, "Salário-família"},
        {"ContrachequeSalario", 209, "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"},
        {"ContrachequeSalario", 903, "Valor Líquido"},
        {"ContrachequeFerias", 110, "Salário-família"},
        {"ContrachequeFerias", 200, "Contribuição para o INSS (Provisão)"},
        {"ContrachequeDecimo", 2, "RECIBO DE PAGAMENTO DE DÉCIMO TERCEIRO SALÁRIO"},
        {"ContrachequeDecimo", 202, "Primeira Parcela Já Paga (Adiantamento)"},
        {"ContrachequeRescisao", 131, "Salário-família"},
        {"ContrachequeRescisao", 152, "Indenização por Quebra de Estabilidade"},
        {"ContrachequeRescisao", 212, "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"},
        // any letter case finds the same kind
        {"CONTRACHEQUESALARIO", 100, "Salário"},
        {"contrachequedecimo", 101, "Décimo Terceiro Salário"},
        {"cOnTrAcHeQuErEsCiSaO", 902, "Total Débitos"},
        // pairs the table does not hold
        {"ContrachequeRescisao", 1, ""},
        {"ContrachequeRescisao", 2, ""},
        {"ContrachequeSalario", 115, ""},
        {"ContrachequeDecimo", 109, ""},
        {"ContrachequeDecimo-Parcela-1", 100, ""},
        {"Outra", 100, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.secao) + " " + std::to_string(c.item));
        EXPECT_EQ(RecuperaDescricaoRubrica(c.secao, c.item), QString::fromUtf8(c.texto));
        EXPECT_EQ(DescricaoPadraoRubrica(c.secao, c.item), QString::fromUtf8(c.texto));
    }
}

TEST_F(Rubricas, TextoPadraoSoAlteraQuandoConhecido)
{
    QString texto = "anterior";
    DescricaoPadraoRubrica("ContrachequeRescisao", 1, texto);
    EXPECT_EQ(texto, "anterior");
    DescricaoPadraoRubrica("ContrachequeFerias", 107, texto);
    EXPECT_EQ(texto, QString::fromUtf8("Abono Pecuniário"));
}

TEST_F(Rubricas, ItensDeCadaTipo)
{
    struct
    {
        const char *secao;
        int quantos;
    } casos[] = {{"ContrachequeSalario", 30},
                 {"ContrachequeFerias", 22},
                 {"ContrachequeDecimo", 17},
                 {"ContrachequeRescisao", 70},
                 {"Outra", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.secao);
        const QList<int> itens = ItensRubrica(c.secao);
        EXPECT_EQ(itens.size(), c.quantos);
        EXPECT_TRUE(std::is_sorted(itens.begin(), itens.end()));
        for (int item : itens)
            EXPECT_FALSE(DescricaoPadraoRubrica(c.secao, item).isEmpty()) << item;
    }
    EXPECT_EQ(ItensRubrica("ContrachequeRescisao").first(), 100);
    EXPECT_EQ(ItensRubrica("ContrachequeDecimo").mid(0, 3), (QList<int>{1, 2, 100}));
}

TEST_F(Rubricas, TextoDoUsuarioNoIniSubstituiOEmbutido)
{
    ASSERT_TRUE(GravaDescricaoRubrica("ContrachequeSalario", 100, "Salário Mensal"));
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 100), QString::fromUtf8("Salário Mensal"));
    // the same key under the kind read in other letter case
    EXPECT_EQ(RecuperaDescricaoRubrica("CONTRACHEQUESALARIO", 100), QString::fromUtf8("Salário Mensal"));
    // other kinds and items keep their own texts
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeFerias", 100), QString::fromUtf8("Salário Férias"));
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 101), QString::fromUtf8("Bonificações"));

    // stored in the settings file under the item number as key
    QString lido;
    LeIni(glbArquivoIni, "ContrachequeSalario", "100", "", lido);
    EXPECT_EQ(lido, QString::fromUtf8("Salário Mensal"));

    // an empty value brings the built-in text back
    ASSERT_TRUE(GravaDescricaoRubrica("ContrachequeSalario", 100, ""));
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 100), QString::fromUtf8("Salário"));

    // so does deleting the key
    ASSERT_TRUE(GravaDescricaoRubrica("ContrachequeSalario", 100, "Outro"));
    {
        TIniFile ini(glbArquivoIni);
        ini.DeleteKey("ContrachequeSalario", "100");
        ini.UpdateFile();
    }
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeSalario", 100), QString::fromUtf8("Salário"));

    // a title the termination kind lacks can still be given by the user
    GravaDescricaoRubrica("ContrachequeRescisao", 1, "TERMO");
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeRescisao", 1), "TERMO");
}

TEST_F(Rubricas, IniIlegivelUsaOsTextosEmbutidos)
{
    glbArquivoIni = pasta.arquivo("nao/existe/Kelvaran.ini");
    EXPECT_EQ(RecuperaDescricaoRubrica("ContrachequeDecimo", 903), QString::fromUtf8("Valor Líquido"));
    EXPECT_TRUE(GravaDescricaoRubrica("ContrachequeDecimo", 903, "x"));
}

TEST(IncidenciaRubrica, LetrasPorTipoCodigoEData)
{
    struct
    {
        const char *secao, *codigo;
        QDateTime data;
        const char *letras; // "--" = left as it was
    } casos[] = {
        {"ContrachequeSalario", "eSocial1000", QDateTime(QDate(2024, 1, 1), QTime()), "SSS"},
        {"ContrachequeSalario", "eSocial1920", QDateTime(QDate(2024, 1, 1), QTime()), "SSS"},
        {"ContrachequeSalario", "eSocial1720", QDateTime(QDate(2024, 1, 1), QTime()), "NNN"},
        {"ContrachequeSalario", "eSocial5183", QDateTime(QDate(2024, 1, 1), QTime()), "NNN"},
        {"ContrachequeSalario", "eSocial1940", QDateTime(QDate(2022, 4, 30), QTime(23, 59)), "NNN"},
        {"ContrachequeSalario", "eSocial1940", QDateTime(QDate(2022, 5, 1), QTime()), "NSN"},
        {"ContrachequeFerias", "eSocial1940", QDateTime(QDate(2022, 4, 30), QTime()), "NNN"},
        {"ContrachequeFerias", "eSocial1940", QDateTime(QDate(2022, 5, 1), QTime(8, 0)), "NSN"},
        {"ContrachequeFerias", "eSocial1900", QDateTime(QDate(2024, 1, 1), QTime()), "SSN"},
        {"ContrachequeFerias", "eSocial1955", QDateTime(QDate(2024, 1, 1), QTime()), "NNN"},
        {"ContrachequeFerias", "eSocial1950", QDateTime(QDate(2024, 1, 1), QTime()), "NSN"},
        {"ContrachequeDecimo-Parcela-1", "eSocial1800", QDateTime(QDate(2024, 1, 1), QTime()), "NNS"},
        {"CONTRACHEQUEDECIMO-PARCELA-1", "eSocial1210", QDateTime(QDate(2024, 1, 1), QTime()), "NNS"},
        {"ContrachequeDecimo-Parcela-2", "eSocial1810", QDateTime(QDate(2024, 1, 1), QTime()), "SSS"},
        {"ContrachequeRescisao", "eSocial1120", QDateTime(QDate(2024, 1, 1), QTime()), "SSS"},
        {"ContrachequeRescisao", "eSocial3100", QDateTime(QDate(2024, 1, 1), QTime()), "NNN"},
        {"ContrachequeRescisao", "eSocial3010", QDateTime(QDate(2016, 8, 31), QTime(23, 59)), "SSS"},
        {"ContrachequeRescisao", "eSocial3010", QDateTime(QDate(2016, 9, 1), QTime()), "NSN"},
        {"ContrachequeRescisao", "eSocial3010", QDateTime(QDate(2016, 11, 30), QTime(23, 59)), "NSN"},
        {"ContrachequeRescisao", "eSocial3010", QDateTime(QDate(2016, 12, 1), QTime()), "SNS"},
        {"ContrachequeRescisao", "eSocial3030", QDateTime(QDate(2016, 8, 31), QTime()), "SNS"},
        {"ContrachequeRescisao", "eSocial3030", QDateTime(QDate(2016, 9, 1), QTime()), "NNS"},
        {"ContrachequeRescisao", "eSocial3030", QDateTime(QDate(2024, 1, 1), QTime()), "NNS"},
        // pairs without an incidence leave the result alone
        {"ContrachequeDecimo-Parcela-2", "eSocial1000", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
        {"ContrachequeDecimo", "eSocial1100", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
        {"ContrachequeSalario", "ESOCIAL1000", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
        {"ContrachequeSalario", "esocial1000", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
        {"ContrachequeFerias", "eSocial1000", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
        {"Outra", "eSocial1000", QDateTime(QDate(2024, 1, 1), QTime()), "--"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.secao) + " " + c.codigo + " " + c.data.toString(Qt::ISODate).toStdString());
        QString r = "--";
        RecuperaIncidenciaRubrica(c.secao, c.codigo, c.data, r);
        EXPECT_EQ(r, QString::fromLatin1(c.letras));
    }
}

TEST(IncidenciaRubrica, ChamadaSemIncidenciaMantemAsLetrasDaAnterior)
{
    QString r;
    RecuperaIncidenciaRubrica("ContrachequeDecimo-Parcela-2", "eSocial1100", QDate(2024, 12, 20), r);
    EXPECT_EQ(r, "SSS");
    RecuperaIncidenciaRubrica("ContrachequeDecimo-Parcela-2", "eSocial1000", QDate(2024, 12, 20), r);
    EXPECT_EQ(r, "SSS");
}

} // namespace
