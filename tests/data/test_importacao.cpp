// Reference-data files in Temp on a small database of either engine: rate
// rows and list lines imported once where their key is absent, the file
// deleted after; a truncated file or one with a wrong first line changes
// nothing and stays; a list line that is not the expected insert is refused.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"

#include "data/kvSql.h"
#include "data/uCorrecoes.h"
#include "data/uImportaReferencia.h"
#include "foundation/kvArquivos.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <functional>

using kvtest::TesteDoisMotores;
using kvtest::insere;

namespace {

// Lines joined with CR LF, written as Windows-1252 bytes.
void gravaTemp(const QString &nome, const QStringList &linhas)
{
    QByteArray bytes;
    for (const QString &l : linhas)
        bytes += l.toLatin1() + "\r\n";
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + nome, bytes);
}

bool existeTemp(const QString &nome)
{
    return QFile::exists(IncluiBarra(glbPastaTemp) + nome);
}

const QStringList IRRF = {
    "@@irrf_aliquotas",
    "Data;Faixa;Ano;Mes;Inicial;Final;Aliquota;Deducao;Dependente;Simplificado",
    "01/02/2024; 1;2024;2;0,00;2.259,20;0;0,00;189,59;564,80",
    "01/02/2024;2;2024;2;2.259,21;2.826,65;7,5;169,44;189,59;564,80",
    "01/02/2024;3;2024;2;2826.66;3751.05;15;381.44;189.59;564.80",
    "##irrf_aliquotas",
    "lixo depois do fim",
};

class Importacao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
    }
    double numero(const QString &sql, const QVariantList &p = {}) { return dm().ComandoSelectDbl(sql, p); }
    QString texto(const QString &sql, const QVariantList &p = {}) { return dm().ComandoSelect(sql, p); }
};

TEST_P(Importacao, AliquotasImportadasUmaVezEArquivoApagado)
{
    EXPECT_FALSE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt")); // no file

    gravaTemp("irrf_aliquotas.txt", IRRF);
    EXPECT_TRUE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
    auto q = dm().GetSelectDataSet("select Vr_Final, Aliquota, Vr_Deducao, Ano, Mes, Data from IR_Faixas where Faixa = 2");
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(0)), 2826.65);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), 7.5);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), 169.44);
    EXPECT_EQ(q->value(3).toInt(), 2024);
    EXPECT_EQ(q->value(4).toInt(), 2);
    EXPECT_EQ(DataDeValor(q->value(5)), QDate(2024, 2, 1));

    // the same file again: an existing row is never changed, the file goes
    dm().Executa("update IR_Faixas set Aliquota = 99 where Faixa = 3");
    gravaTemp("irrf_aliquotas.txt", IRRF);
    EXPECT_TRUE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
    EXPECT_DOUBLE_EQ(numero("select Aliquota from IR_Faixas where Faixa = 3"), 99);
}

// The message of a file set aside: the file's own message, then its name,
// its folder and the name it was given.
void esperaRejeitado(const EKelvaran &e, const QString &mensagem, const QString &nome)
{
    EXPECT_TRUE(e.Mensagem().startsWith(mensagem + "\n")) << e.Mensagem().toStdString();
    EXPECT_TRUE(e.Mensagem().contains("\"" + nome + "\"")) << e.Mensagem().toStdString();
    EXPECT_TRUE(e.Mensagem().contains(QDir::toNativeSeparators(IncluiBarra(glbPastaTemp))))
        << e.Mensagem().toStdString();
    // (".rejeitado-2" and on when a copy refused before has the name)
    EXPECT_TRUE(e.Mensagem().contains("\"" + nome + ".rejeitado")) << e.Mensagem().toStdString();
    EXPECT_LT(e.Mensagem().size(), 400);
}

// The import must fail with the message of a file set aside.
void importaRejeitado(const std::function<void()> &importa, const QString &mensagem, const QString &nome)
{
    try {
        importa();
        ADD_FAILURE() << "sem erro";
    } catch (const EKelvaran &e) {
        esperaRejeitado(e, mensagem, nome);
    }
}

// A file that cannot be read: at creation time it stays for the start-up
// import, which sets it aside under ".rejeitado" with a message naming it
// and its folder; nothing of it is imported. Each file refused keeps its
// copy: a later one is set aside beside the earlier ones, never over them.
TEST_P(Importacao, ArquivoIlegivelSeparadoComMensagem)
{
    struct Caso
    {
        const char *nome;
        QStringList linhas;
    } casos[] = {
        {"truncado", {IRRF[0], IRRF[1], IRRF[2], IRRF[3]}},
        {"primeira linha errada", {"@@inss_aliquotas", IRRF[1], IRRF[2], IRRF[5]}},
        {"cabeçalho errado", {IRRF[0], "Faixa;Data", IRRF[2], IRRF[5]}},
        {"vazio", {}},
    };
    QStringList rejeitados;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString rejeitado = QStringLiteral("irrf_aliquotas.txt.rejeitado") +
                                  (rejeitados.isEmpty() ? QString() : QStringLiteral("-%1").arg(rejeitados.size() + 1));
        rejeitados << rejeitado;
        gravaTemp("irrf_aliquotas.txt", c.linhas);
        EXPECT_FALSE(ImportaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
        EXPECT_TRUE(existeTemp("irrf_aliquotas.txt"));
        importaRejeitado([&] { AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"); },
                         QString::fromUtf8("Erro ao importar alíquotas IRRF!"), "irrf_aliquotas.txt");
        EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
        for (const QString &r : std::as_const(rejeitados))
            EXPECT_TRUE(existeTemp(r)) << r.toStdString();
        EXPECT_EQ(kvtest::leArquivo(IncluiBarra(glbPastaTemp) + rejeitado),
                  c.linhas.isEmpty() ? QByteArray() : c.linhas.join("\r\n").toLatin1() + "\r\n")
            << "the copy of this file";
        EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 0);
        // the next start finds nothing to import
        EXPECT_FALSE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    }
    // blanks around the markers are accepted
    gravaTemp("irrf_aliquotas.txt", {"@@irrf_aliquotas  ", IRRF[1], IRRF[2], "  ##irrf_aliquotas "});
    EXPECT_TRUE(ImportaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 1);
}

// Amounts and rates: a decimal comma or point, thousands marks in groups of
// three, one decimal separator at most, a leading sign; anything else sets
// the file aside with nothing imported.
TEST_P(Importacao, ValoresDasTaxasLidosEstritamente)
{
    struct Caso
    {
        QString valor;
        bool aceito;
        double esperado;
    } casos[] = {
        {"1.903,98", true, 1903.98},
        {"1,903.98", true, 1903.98},
        {"27,5", true, 27.5},
        {"2826.66", true, 2826.66},
        {"1.234", true, 1.234}, // one separator is the decimal one
        {"1.234.567", true, 1234567.0},
        {"1.234.567,8", true, 1234567.8},
        {"-5,5", true, -5.5},
        {"+7", true, 7.0},
        {"0", true, 0.0},
        {"", true, 0.0},
        {"1.2.3,4,5", false, 0},
        {"7,50-", false, 0},
        {"1,5,0", false, 0},
        {"1.23,4.5", false, 0},
        {"12.34.567", false, 0},
        {"1..5", false, 0},
        {",5", false, 0},
        {"5,", false, 0},
        {"1e5", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1 000", false, 0},
        {"--1", false, 0},
        {QString(21, '1'), false, 0},
        {QString(400, '9'), false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor.left(30).toStdString());
        gravaTemp("irrf_aliquotas.txt", {IRRF[0], IRRF[1], IRRF[2],
                                         "01/02/2024;2;2024;2;2.259,21;2.826,65;7,5;" + c.valor + ";189,59;564,80",
                                         IRRF[5]});
        bool aceito = true;
        try {
            AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt");
        } catch (const EKelvaran &e) {
            aceito = false;
            esperaRejeitado(e, QString::fromUtf8("Erro ao importar alíquotas IRRF!"), "irrf_aliquotas.txt");
            EXPECT_TRUE(e.Mensagem().contains("linha 4")) << e.Mensagem().toStdString();
        }
        EXPECT_EQ(aceito, c.aceito);
        EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
        if (c.aceito)
            EXPECT_DOUBLE_EQ(numero("select Vr_Deducao from IR_Faixas where Faixa = 2"), c.esperado);
        else
            EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 0);
        dm().Executa("delete from IR_Faixas");
    }
}

// A 100 MB file is no rate file: it is set aside without being parsed.
TEST_P(Importacao, ArquivoGrandeDemaisSeparado)
{
    QByteArray bytes = "@@irrf_aliquotas\r\nData\r\n01/02/2024;4;2024;2;0;";
    bytes += QByteArray(100 * 1024 * 1024, '9');
    bytes += ";0;0;0;0\r\n##irrf_aliquotas\r\n";
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "irrf_aliquotas.txt", bytes);
    bytes.clear();
    EXPECT_THROW(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"), EKelvaran);
    EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 0);
}

// A row that cannot be read sets the file aside: nothing of it is imported.
TEST_P(Importacao, LinhaDeTaxaInvalidaNaoImportaNada)
{
    struct Caso
    {
        const char *linha;
    } casos[] = {{"31/02/2024;4;2024;2;0;0;0;0;0;0"},
                 {"01/02/2024;x;2024;2;0;0;0;0;0;0"},
                 {"01/02/2024;4;2024;2;abc;0;0;0;0;0"},
                 {"01/02/2024;99999999999;2024;2;0;0;0;0;0;0"},
                 {"01/02/2024;4;2024"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        gravaTemp("irrf_aliquotas.txt", {IRRF[0], IRRF[1], IRRF[2], c.linha, IRRF[5]});
        importaRejeitado([&] { AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"); },
                         QString::fromUtf8("Erro ao importar alíquotas IRRF!"), "irrf_aliquotas.txt");
        EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
        EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 0);
    }
}

// A file that was read but meets a database failure stays for the next start.
TEST_P(Importacao, FalhaDoBancoDeixaOArquivoParaOProximoInicio)
{
    dm().ComandoExec("drop table IR_Faixas");
    gravaTemp("irrf_aliquotas.txt", IRRF);
    try {
        AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt");
        ADD_FAILURE() << "sem erro";
    } catch (const EKelvaran &e) {
        // the step, then the cause
        EXPECT_TRUE(e.Mensagem().startsWith("Erro ao importar alíquotas IRRF! A tabela IR_Faixas não existe na base de "
                                            "dados"))
            << e.Mensagem().toStdString();
    }
    EXPECT_TRUE(existeTemp("irrf_aliquotas.txt"));
    EXPECT_FALSE(QFile::exists(IncluiBarra(glbPastaTemp) + "irrf_aliquotas.txt.rejeitado"));
}

TEST_P(Importacao, SalarioMinimoNacionalAtualizaTabelasINSS)
{
    const QStringList cols = {"Data", "Faixa", "Salario_Minimo"};
    insere(dm(), "INSS_Faixas", cols, {QDate(2024, 12, 1), 1, 1412.0});
    insere(dm(), "INSS_Faixas", cols, {QDate(2025, 1, 1), 1, 1412.0});
    insere(dm(), "INSS_Faixas", cols, {QDate(2025, 3, 1), 1, 1412.0});
    gravaTemp("sm_valores.txt", {"@@sm_valores", "UF;Data;Ano;Mes;Valor", "SP;01/01/2025;2025;1;1.630,00",
                                 "BR;01/01/2025;2025;1;1.518,00", "##sm_valores"});
    EXPECT_TRUE(AtualizaSalarioMinimo(dm(), "sm_valores.txt"));
    EXPECT_DOUBLE_EQ(numero("select Valor from Sal_Reg where UF = 'SP'"), 1630.0);
    EXPECT_DOUBLE_EQ(numero("select Valor from Sal_Reg where UF = 'BR'"), 1518.0);
    EXPECT_DOUBLE_EQ(numero("select Salario_Minimo from INSS_Faixas where Data = ?", {QDate(2024, 12, 1)}), 1412.0);
    EXPECT_DOUBLE_EQ(numero("select Salario_Minimo from INSS_Faixas where Data = ?", {QDate(2025, 1, 1)}), 1518.0);
    EXPECT_DOUBLE_EQ(numero("select Salario_Minimo from INSS_Faixas where Data = ?", {QDate(2025, 3, 1)}), 1518.0);

    // a row already present changes nothing, not even the INSS tables
    dm().Executa("update INSS_Faixas set Salario_Minimo = 1");
    gravaTemp("sm_valores.txt", {"@@sm_valores", "UF;Data", "BR;01/01/2025;2025;1;9.999,00", "##sm_valores"});
    EXPECT_TRUE(AtualizaSalarioMinimo(dm(), "sm_valores.txt"));
    EXPECT_DOUBLE_EQ(numero("select sum(Salario_Minimo) from INSS_Faixas"), 3.0);
    EXPECT_DOUBLE_EQ(numero("select Valor from Sal_Reg where UF = 'BR'"), 1518.0);
}

TEST_P(Importacao, OutrasTabelasDeTaxas)
{
    gravaTemp("inss_aliquotas.txt", {"@@inss_aliquotas", "Data;Faixa", "01/01/2025;1;2025;1;0;1.518,00;7,5;20",
                                     "##inss_aliquotas"});
    gravaTemp("sf_valores.txt",
              {"@@sf_valores", "Data;Faixa", "01/01/2025;1;2025;1;0;1.906,04;65,00", "##sf_valores"});
    EXPECT_TRUE(ImportaArquivoReferencia(dm(), "inss_aliquotas.txt"));
    EXPECT_TRUE(ImportaArquivoReferencia(dm(), "sf_valores.txt"));
    EXPECT_FALSE(ImportaArquivoReferencia(dm(), "desconhecido.txt"));
    EXPECT_DOUBLE_EQ(numero("select Aliq_Patronal from INSS_Faixas"), 20.0);
    EXPECT_DOUBLE_EQ(numero("select Vr_Final from INSS_Faixas"), 1518.0);
    EXPECT_DOUBLE_EQ(numero("select Vr_Salario_Familia from SF_Faixas"), 65.0);
    EXPECT_FALSE(existeTemp("inss_aliquotas.txt"));
    EXPECT_FALSE(existeTemp("sf_valores.txt"));
}

TEST(LeituraInsercao, SoAInclusaoEsperadaComValoresLiterais)
{
    struct Caso
    {
        const char *linha;
        bool aceita;
    } casos[] = {
        {"insert into Pais values (105, 'BRASIL', null, null)", true},
        {"INSERT INTO PAIS (ID_PAIS, NOME) VALUES (106,'O''Higgins');", true},
        {"  insert   into Pais(Id_Pais,Nome,Dt_Criacao)values( 1 , 'x' , '01.02.1900' )  ", true},
        {"insert into Pais values (1)", true},
        // another statement, another table, or more than literal values
        {"delete from Pais", false},
        {"insert into Pais values (1, 'a'); delete from Pais", false},
        {"insert into Pais values (1, 'a') ; ;", false},
        {"insert into Municipio values (1, 'a')", false},
        {"insert into Pais select * from Municipio", false},
        {"insert into Pais values (1, 'a' || (select Nome from Municipio))", false},
        {"insert into Pais values (abs(1), 'a')", false},
        {"insert into Pais values (1, 'sem fim)", false},
        {"insert into Pais values (1, 'a', null, null, 5)", false},
        {"insert into Pais (Id_Pais, Senha) values (1, 'a')", false},
        {"insert into Pais (Id_Pais, Id_Pais) values (1, 2)", false},
        {"insert into Pais (Id_Pais, Nome) values (1)", false},
        {"insert into Pais values ('um', 'a')", false},
        {"insert into Pais values (1.5, 'a')", false},
        {"insert into Pais values (1, 'a', '31.02.2000', null)", false},
        {"insert into Pais values (1, 'a') -- comentário", false},
        {"insert into Pais values (1, 'a') /* x */", false},
        {"", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        bool aceita = true;
        try {
            LeInsercao(QString::fromUtf8(c.linha), "Pais");
        } catch (const EKelvaran &) {
            aceita = false;
        }
        EXPECT_EQ(aceita, c.aceita);
    }
    const TInsercao i = LeInsercao("insert into Pais values (106, 'O''Higgins', '01.02.1900', null)", "Pais");
    EXPECT_EQ(i.Tabela, "Pais");
    EXPECT_EQ(i.Colunas, QStringList({"Id_Pais", "Nome", "Dt_Criacao", "Dt_Extincao"}));
    EXPECT_EQ(i.Valores.value(0).toLongLong(), 106);
    EXPECT_EQ(i.Valores.value(1).toString(), "O'Higgins");
    EXPECT_EQ(i.Valores.value(2).toDate(), QDate(1900, 2, 1));
    EXPECT_TRUE(i.Valores.value(3).isNull());
}

TEST_P(Importacao, ListaDePaisesEmWindows1252)
{
    insere(dm(), "Pais", {"Id_Pais", "Nome"}, {105, "Brasil já cadastrado"});
    QByteArray bytes = "@@tab_paises\r\n"
                       "insert into Pais (Id_Pais, Nome) values (105, 'BRASIL')\r\n"
                       "insert into Pais values (384, 'C\xF4te d''Ivoire', '07.08.1960', null)\r\n"
                       "\r\n"
                       "insert into Pais (Id_Pais, Nome) values (249, 'ESTADOS UNIDOS')\r\n"
                       "##tab_paises\r\n";
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "tab_paises.txt", bytes);
    EXPECT_TRUE(AtualizaPaises(dm(), "tab_paises.txt"));
    EXPECT_FALSE(existeTemp("tab_paises.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from Pais"), 3);
    EXPECT_EQ(texto("select Nome from Pais where Id_Pais = 105"), QString::fromUtf8("Brasil já cadastrado"));
    EXPECT_EQ(texto("select Nome from Pais where Id_Pais = 384"), QString::fromUtf8("Côte d'Ivoire"));
    EXPECT_EQ(DataDeValor(dm().GetSelectDataSet("select Dt_Criacao from Pais where Id_Pais = 384")->value(0)),
              QDate(1960, 8, 7));
}

// Bytes that are valid UTF-8 are read as UTF-8 (a byte-order mark is
// dropped): the accents stay as written.
TEST_P(Importacao, ArquivoEmUtf8MantemOsAcentos)
{
    for (const QByteArray &inicio : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(inicio.isEmpty() ? "sem marca" : "com marca de ordem");
        dm().Executa("delete from Municipio");
        QByteArray bytes = inicio + "@@tab_capitais\r\n"
                                    "insert into Municipio (Id_Municipio, Nome, UF) values (3550308, 'São Paulo', 'SP')\n"
                                    "insert into Municipio (Id_Municipio, Nome, UF) values (1, 'São Tomé', 'RN')\r\n"
                                    "##tab_capitais\r\n";
        kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "tab_capitais.txt", bytes);
        EXPECT_TRUE(AtualizaCapitais(dm(), "tab_capitais.txt"));
        EXPECT_FALSE(existeTemp("tab_capitais.txt"));
        EXPECT_EQ(texto("select Nome from Municipio where Id_Municipio = 1"), QString::fromUtf8("São Tomé"));
        EXPECT_EQ(texto("select Nome from Municipio where Id_Municipio = 3550308"), QString::fromUtf8("São Paulo"));
    }
    // a rate file with a byte-order mark
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString &l : IRRF)
        bytes += l.toUtf8() + "\r\n";
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "irrf_aliquotas.txt", bytes);
    EXPECT_TRUE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
}

// The national minimum wage of every INSS bracket, whatever the order the
// files arrive in: an empty INSS_Faixas and no Sal_Reg at start, with both
// files waiting, end with each bracket carrying the national wage in force
// at its date; an older wage arriving later changes no later bracket.
TEST_P(Importacao, SalarioMinimoDasFaixasINSSEmQualquerOrdem)
{
    const QStringList inss = {"@@inss_aliquotas", "Data;Faixa",
                              "01/01/2024;1;2024;1;0;1.412,00;7,5;20",
                              "01/01/2024;2;2024;1;1.412,01;2.666,68;9;20",
                              "01/01/2025;1;2025;1;0;1.518,00;7,5;20",
                              "01/01/2025;2;2025;1;1.518,01;2.793,88;9;20",
                              "##inss_aliquotas"};
    const QStringList sm = {"@@sm_valores", "UF;Data;Ano;Mes;Valor", "BR;01/01/2024;2024;1;1.412,00",
                            "SP;01/01/2025;2025;1;1.630,00", "BR;01/01/2025;2025;1;1.518,00", "##sm_valores"};
    auto confere = [&] {
        EXPECT_DOUBLE_EQ(numero("select count(*) from INSS_Faixas"), 4);
        EXPECT_DOUBLE_EQ(numero("select count(*) from INSS_Faixas where Data = ? and Salario_Minimo = 1412",
                                {QDate(2024, 1, 1)}),
                         2);
        EXPECT_DOUBLE_EQ(numero("select count(*) from INSS_Faixas where Data = ? and Salario_Minimo = 1518",
                                {QDate(2025, 1, 1)}),
                         2);
    };

    // the start after one interrupted: INSS_Faixas empty, Sal_Reg missing
    dm().ComandoExec("drop table Sal_Reg");
    gravaTemp("inss_aliquotas.txt", inss);
    gravaTemp("sm_valores.txt", sm);
    LigaImportacaoReferencia(dm());
    dm().EstruturaBaseDados();
    dm().ImportaArquivoReferencia = nullptr;
    for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        ImportaArquivoReferencia(dm(), a);
    EXPECT_FALSE(existeTemp("inss_aliquotas.txt"));
    EXPECT_FALSE(existeTemp("sm_valores.txt"));
    confere();

    // the other order: brackets first, wages after, the older wage last
    dm().Executa("delete from INSS_Faixas");
    dm().Executa("delete from Sal_Reg");
    gravaTemp("inss_aliquotas.txt", inss);
    EXPECT_TRUE(AtualizaAliquotasINSS(dm(), "inss_aliquotas.txt"));
    gravaTemp("sm_valores.txt", {sm[0], sm[1], sm[3], sm[4], sm[5]});
    EXPECT_TRUE(AtualizaSalarioMinimo(dm(), "sm_valores.txt"));
    gravaTemp("sm_valores.txt", {sm[0], sm[1], sm[2], sm[5]});
    EXPECT_TRUE(AtualizaSalarioMinimo(dm(), "sm_valores.txt"));
    confere();

    // brackets an earlier start left without their wage are mended
    dm().Executa("update INSS_Faixas set Salario_Minimo = null where Faixa = 1");
    dm().Executa("update INSS_Faixas set Salario_Minimo = 0 where Faixa = 2");
    EXPECT_TRUE(CompletaSalarioMinimoFaixasINSS(dm()));
    confere();
}

// One file that cannot be read, among the start-up imports: it is set aside
// with its message, the other files import and the fix-ups run.
TEST_P(Importacao, ArquivoIlegivelNaoImpedeOsOutrosPassos)
{
    insere(dm(), "Pagm_Fer", {"Matricula", "Ano", "Mes", "Ic_Processamento"}, {1, 2024, 1, 0});
    gravaTemp("irrf_aliquotas.txt", IRRF);
    gravaTemp("inss_aliquotas.txt", {"@@inss_aliquotas", "Data;Faixa", "01/01/2025;1;2025;1;0;1.2.3,4,5;7,5;20",
                                     "##inss_aliquotas"});
    gravaTemp("sm_valores.txt", {"@@sm_valores", "UF;Data", "BR;01/01/2025;2025;1;1.518,00", "##sm_valores"});
    QStringList mensagens;
    for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"}) {
        try {
            ImportaArquivoReferencia(dm(), a);
        } catch (const EKelvaran &e) {
            mensagens << e.Mensagem();
        }
    }
    AtualizaBaseDados(dm());
    ASSERT_EQ(mensagens.size(), 1);
    esperaRejeitado(EKelvaran(mensagens[0]), QString::fromUtf8("Erro ao importar alíquotas INSS!"),
                    "inss_aliquotas.txt");
    EXPECT_TRUE(QFile::exists(IncluiBarra(glbPastaTemp) + "inss_aliquotas.txt.rejeitado"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
    EXPECT_DOUBLE_EQ(numero("select count(*) from Sal_Reg"), 1);
    EXPECT_DOUBLE_EQ(numero("select Ic_Processamento from Pagm_Fer where Matricula = 1"), 1);
}

// One line that is not the expected insert refuses the whole file: nothing
// runs, nothing is imported, the file is set aside.
TEST_P(Importacao, LinhaQueNaoEAInclusaoEsperadaERecusada)
{
    insere(dm(), "Pais", {"Id_Pais", "Nome"}, {105, "BRASIL"});
    const QString linhas[] = {"delete from Pais", "insert into Pais values (2, 'a'); delete from Pais",
                            "insert into Pais values (" + QString(30, '9') + ", 'a', null, null)",
                            "insert into Pais values (3, 'a', null, null, " + QString(400, '9') + ")",
                            "insert into Municipio (Id_Municipio, Nome) values (1, 'x')", "drop table Pais"};
    for (const QString &l : linhas) {
        SCOPED_TRACE(l.left(60).toStdString());
        gravaTemp("tab_paises.txt", {"@@tab_paises", "insert into Pais values (1, 'ALFA', null, null)", l, "##tab_paises"});
        importaRejeitado([&] { AtualizaPaises(dm(), "tab_paises.txt"); }, QString::fromUtf8("Erro ao importar Países!"),
                         "tab_paises.txt");
        EXPECT_FALSE(existeTemp("tab_paises.txt"));
        EXPECT_DOUBLE_EQ(numero("select count(*) from Pais"), 1);
        EXPECT_EQ(texto("select Nome from Pais where Id_Pais = 105"), "BRASIL");
        EXPECT_DOUBLE_EQ(numero("select count(*) from Municipio"), 0);
    }
}

TEST_P(Importacao, CapitaisPreenchemMunicipioDosEmpregadosEFeriadosSoDeMunicipiosConhecidos)
{
    insere(dm(), "Empregad", {"Matricula", "Nome", "Cidade", "Estado"}, {1, "Ana", "Recife", "PE"});
    insere(dm(), "Empregdr", {"Codigo", "Nome"}, {1, "Bia"});
    gravaTemp("tab_capitais.txt",
              {"@@tab_capitais", "insert into Municipio (Id_Municipio, Nome, UF) values (2611606, 'RECIFE', 'PE')",
               "##tab_capitais"});
    EXPECT_TRUE(ImportaArquivoReferencia(dm(), "tab_capitais.txt"));
    EXPECT_FALSE(existeTemp("tab_capitais.txt"));
    EXPECT_DOUBLE_EQ(numero("select Id_Municipio from Empregad"), 2611606);
    EXPECT_EQ(texto("select Cidade from Empregad"), "RECIFE");
    EXPECT_DOUBLE_EQ(numero("select Id_Municipio from Empregdr"), 0);

    gravaTemp("tab_feriados_fixos.txt",
              {"@@tab_feriados_fixos",
               "insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome) values (2611606, 0, 3, 12, 'M', 'Aniversário')",
               "insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome) values (9999999, 0, 1, 20, 'M', 'Sem município')",
               "insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome) values (2611606, 0, 3, 12, 'M', 'Repetido')",
               "##tab_feriados_fixos"});
    EXPECT_TRUE(AtualizaFeriadosFixos(dm(), "tab_feriados_fixos.txt"));
    EXPECT_DOUBLE_EQ(numero("select count(*) from Feriado"), 1);
    EXPECT_EQ(texto("select Nome from Feriado"), QString::fromUtf8("Aniversário"));
}

// A rate table created at start imports the file waiting for it.
TEST_P(Importacao, TabelaDeTaxasCriadaImportaSeuArquivo)
{
    dm().ComandoExec("drop table IR_Faixas");
    gravaTemp("irrf_aliquotas.txt", IRRF);
    LigaImportacaoReferencia(dm());
    QString status;
    dm().CriaTabela("IR_Faixas", status);
    EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
    EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));

    // a file that cannot be imported stays for the start-up import, and the
    // creation goes on
    dm().ComandoExec("drop table SF_Faixas");
    gravaTemp("sf_valores.txt", {"@@sf_valores", "Data;Faixa", "99/99/2025;1;2025;1;0;1;1", "##sf_valores"});
    EXPECT_NO_THROW(dm().CriaTabela("SF_Faixas", status));
    EXPECT_TRUE(dm().TabelaExiste("SF_Faixas"));
    EXPECT_TRUE(existeTemp("sf_valores.txt"));
    dm().ImportaArquivoReferencia = nullptr;
}

KV_INSTANCIA_DOIS_MOTORES(Importacao);

} // namespace

// A file that adds a band to a month the table already has (01/02/2024
// holds bands 1 to 3; the file brings a band 4 of 99 % for it) names each
// band it adds and asks before anything is stored: "Não", or no one to ask,
// stores nothing and leaves the file in Temp; "Sim" stores it. Bands of a
// month the table lacks (01/05/2025) are stored without a question.
TEST_P(Importacao, FaixaNovaNumMesGravadoPerguntaAntes)
{
    gravaTemp("irrf_aliquotas.txt", IRRF);
    ASSERT_TRUE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
    const QStringList comFaixa4 = {
        "@@irrf_aliquotas",
        "Data;Faixa;Ano;Mes;Inicial;Final;Aliquota;Deducao;Dependente;Simplificado",
        "01/02/2024;3;2024;2;2826.66;3751.05;15;381.44;189.59;564.80",
        "01/02/2024;4;2024;2;3751,06;999.999,99;99;0,00;189,59;564,80",
        "01/05/2025;1;2025;5;0,00;2.428,80;0;0,00;189,59;607,20",
        "##irrf_aliquotas",
    };
    const QString faixa = "- 01/02/2024, faixa 4: Vr_Inicial 3751,06; Vr_Final 999999,99; Aliquota 99; Vr_Deducao 0; "
                          "Vr_Dependente 189,59; Vr_Deducao_Simples 564,8";
    QStringList perguntas;
    for (const int resposta : {-1, 0, 1}) {
        SCOPED_TRACE(resposta);
        if (resposta < 0)
            DefinePerguntaImportacao(nullptr);
        else
            DefinePerguntaImportacao([&perguntas, resposta](const QString &p) {
                perguntas << p;
                return resposta == 1;
            });
        gravaTemp("irrf_aliquotas.txt", comFaixa4);
        if (resposta == 1) {
            EXPECT_TRUE(AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt"));
            EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
            EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 5);
        } else {
            try {
                AtualizaAliquotasIRRF(dm(), "irrf_aliquotas.txt");
                ADD_FAILURE() << "importou sem perguntar";
            } catch (const EKelvaran &e) {
                EXPECT_TRUE(e.Mensagem().startsWith("Erro ao importar alíquotas IRRF!\nO arquivo irrf_aliquotas.txt "
                                                    "não foi importado: ele muda meses que já estão na tabela "
                                                    "IR_Faixas (" + faixa + "), e nada foi gravado."))
                    << e.Mensagem().toStdString();
            }
            EXPECT_TRUE(existeTemp("irrf_aliquotas.txt"));
            EXPECT_DOUBLE_EQ(numero("select count(*) from IR_Faixas"), 3);
        }
    }
    DefinePerguntaImportacao(nullptr);
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[0], "O arquivo irrf_aliquotas.txt muda meses que já estão na tabela IR_Faixas, acrescentando "
                            "estas faixas:\n\n" + faixa + "\n\nSim: as faixas são gravadas, e valem para esses "
                            "meses.\nNão: nada do arquivo é gravado (ele continua na pasta " +
                                QDir::toNativeSeparators(RemoveBarra(glbPastaTemp)) + ").\n\nGravar essas faixas?");
}
