// The DARF: the income tax of each source, the worksheet's name and the
// worksheet drawn with its values in their cells.
#include "tests/rules/regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "taxes/uGuiaDarf.h"
#include "tests/xlsxLido.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <zip.h>

using kvtest::TesteDoisMotores;

namespace {

// The cells of the first sheet: "A10" -> text, or "#" and the number.
QMap<QString, QString> Celulas(const QString &arquivo)
{
    const kvtest::TPlanilhaLida p = kvtest::LePlanilha(arquivo);
    QMap<QString, QString> celulas;
    for (auto it = p.Valores.cbegin(); it != p.Valores.cend(); ++it)
        celulas[it.key()] = p.Tipos.value(it.key()) == u"s" ? it.value() : QStringLiteral("#") + it.value();
    return celulas;
}

TEST(PlanilhaDarf, ValoresNasCelulasDoFormulario)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(NomePlanilhaDarf(TOrigemDarf::Salario, "2024", "3", "5", "Maria da Silva"));
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith("Darf_Salario_2024_03_")) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.endsWith(".xlsx"));
    TDadosDarf dados{"Maria da Silva", "(61) 3333-4444", "123.456.789-09", QDate(2024, 3, 31), 1234.5};
    // an old worksheet of the same name is replaced
    QFile velho(arquivo);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("velho");
    velho.close();
    GravaPlanilhaDarf(arquivo, dados);
    const QMap<QString, QString> c = Celulas(arquivo);
    EXPECT_EQ(c.value("A10"), "Maria da Silva");
    EXPECT_EQ(c.value("A11"), "(61) 3333-4444");
    EXPECT_EQ(c.value("F3"), "31/03/2024");
    EXPECT_EQ(c.value("F5"), "123.456.789-09");
    EXPECT_EQ(c.value("F13"), "1234,50");
    EXPECT_EQ(c.value("F11"), ""); // the due date stays blank
    EXPECT_EQ(c.value("E13"), "07 VALOR DO PRINCIPAL");
    // nothing is left beside it
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // a folder that does not exist: a message, no file
    EXPECT_THROW(GravaPlanilhaDarf(pasta.filePath("nao/existe.xlsx"), dados), EKelvaran);

    struct
    {
        TOrigemDarf origem;
        const char *prefixo;
    } nomes[] = {{TOrigemDarf::Salario, "Darf_Salario_"},
                 {TOrigemDarf::Ferias, "Darf_Ferias_"},
                 {TOrigemDarf::Decimo, "Darf_Decimo_"},
                 {TOrigemDarf::Rescisao, "Darf_Rescisao_"}};
    for (const auto &n : nomes)
        EXPECT_EQ(NomePlanilhaDarf(n.origem, "2024", "11", "12", "Ana"), QString(n.prefixo) + "2024_11_12_Ana.xlsx");
}

class ImpostoDarfTeste : public TesteDoisMotores
{
};

TEST_P(ImpostoDarfTeste, ImpostoDeCadaOrigem)
{
    dm().EstruturaBaseDados();
    kvtest::SalarioProcessado(dm(), 5, 2024, 3, 0, 0, 45.67);
    kvtest::Insere(dm(), "Ferias", {{"Matricula", 5}, {"Ano", 2024}, {"Mes", 3}, {"Fracao", 1}, {"Imposto_Renda", 10.5}});
    kvtest::Insere(dm(), "Ferias", {{"Matricula", 5}, {"Ano", 2024}, {"Mes", 3}, {"Fracao", 2}, {"Imposto_Renda", 2.25}});
    kvtest::Insere(dm(), "Pg_13Sal", {{"Matricula", 5}, {"Ano", 2024}, {"Mes_Parcela_2", 12}, {"Imposto_Renda", 33}});
    kvtest::Insere(dm(), "Rescisao", {{"Matricula", 5}, {"Dt_Rescisao", QDate(2025, 2, 3)}, {"Imposto_Renda", 1},
                                      {"IR_13Sal", 2}, {"IR_Ferias", 3.5}});
    struct
    {
        TOrigemDarf origem;
        int ano, mes;
        double imposto;
    } casos[] = {
        {TOrigemDarf::Salario, 2024, 3, 45.67}, {TOrigemDarf::Salario, 2024, 4, 0},
        {TOrigemDarf::Ferias, 2024, 3, 12.75},  {TOrigemDarf::Ferias, 2023, 3, 0},
        {TOrigemDarf::Decimo, 2024, 12, 33},    {TOrigemDarf::Decimo, 2024, 11, 0},
        {TOrigemDarf::Rescisao, 2024, 3, 6.5},  {TOrigemDarf::Rescisao, 1999, 1, 6.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.origem) << " " << c.ano << "/" << c.mes);
        EXPECT_DOUBLE_EQ(ImpostoDarf(dm(), c.origem, 5, c.ano, c.mes), c.imposto);
    }
    EXPECT_DOUBLE_EQ(ImpostoDarf(dm(), TOrigemDarf::Rescisao, 6, 2024, 3), 0);
}

KV_INSTANCIA_DOIS_MOTORES(ImpostoDarfTeste);

} // namespace
