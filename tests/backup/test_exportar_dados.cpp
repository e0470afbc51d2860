// The data export "lartavo.txt": the whole file of an empty and of a small
// seeded database compared byte by byte on both engines (Windows-1252, CR LF,
// markers, the 24 headers, value forms, orphan rows skipped, ties in key
// order, "|" and line breaks inside a text made blanks), the same bytes from
// both engines where rows were deleted and stored again, every section's
// value count, the number form, the salary and vacation complements against
// figures worked out by hand, failures that leave the earlier file in place,
// and the screen's log, its row count and the events it serves meanwhile.
#include "backup/uComplementosExportacao.h"
#include "backup/uExportacaoDados.h"
#include "backup/uExportarDados.h"
#include "data/uSchema.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "tests/discoPequenoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace {

const char *const CABECALHOS[] = {
    "[EMPREGADOR]",         "[EMPREGADO]",        "[HISTORICO]",       "[LICENCA_MATERNIDADE]", "[VALE_TRANSPORTE]",
    "[AUXILIO_DOENCA]",     "[REGISTRO_FALTAS]",  "[REGISTRO_FINANCEIRO]", "[GPS]",              "[PAGAMENTO_GPS]",
    "[PAGAMENTO_FERIAS]",   "[PAGAMENTO_SALARIO]", "[PAGAMENTO_DECIMO]", "[RESCISAO]",           "[HORA_EXTRA]",
    "[AVISO_PREVIO]",       "[JORNADA]",          "[ADICIONAL_NOTURNO]", "[PONTO]",              "[BANCO_HORAS]",
    "[SIMPLES]",            "[DEPENDENTE]",       "[LICENCA]",         "[PERIODO_AQUISITIVO]"};

// A row line of `n` values, the given positions (from 1) filled.
std::string Linha(int n, std::initializer_list<std::pair<int, const char *>> valores)
{
    std::vector<std::string> v(static_cast<size_t>(n));
    for (const auto &[pos, texto] : valores)
        v.at(size_t(pos - 1)) = texto;
    std::string r;
    for (int i = 0; i < n; ++i)
        r += (i ? "|" : "") + v[size_t(i)];
    return r;
}

// The file for the sections' lines (header -> rows); absent sections are empty.
QByteArray Arquivo(const std::map<std::string, std::vector<std::string>> &linhas)
{
    std::string r = "[INICIO_EXPORTACAO_LARTAVO]\r\nVER=7\r\n";
    for (const char *c : CABECALHOS) {
        r += std::string(c) + "\r\n";
        if (const auto it = linhas.find(c); it != linhas.end())
            for (const std::string &l : it->second)
                r += l + "\r\n";
    }
    r += "[FIM_EXPORTACAO_LARTAVO]\r\n";
    return QByteArray::fromStdString(r);
}

class ExportacaoDados : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        glbPastaDocumentos = PastaPrograma() + QStringLiteral("Work/");
        QDir().mkpath(glbPastaDocumentos);
        arquivo = glbPastaDocumentos + QStringLiteral("lartavo.txt");
    }
    void TearDown() override
    {
        glbPastaDocumentos = pastaAnterior;
        TesteDoisMotores::TearDown();
    }

    // Runs the export into `arquivo`; the progress lines go to `progresso`.
    int Exporta()
    {
        TExportacaoDados e(dm());
        e.Progresso = [this](const QString &l) { progresso << l; };
        e.Abre(arquivo);
        e.GeraArquivoTXT();
        return e.ValoresAlterados();
    }

    QByteArray Conteudo() const { return kvtest::leArquivo(arquivo); }

    // The seeded database: one employer, three employees (one dismissed, one
    // with every column empty) and a few records and payments.
    void Semeia()
    {
        Insere(dm(), "Empregdr",
               {{"Codigo", 1}, {"CPF", "12345678909"}, {"Nome", "Fulana de Tal"}, {"Sexo", "Feminino"},
                {"Est_Civil", "Solteira"}, {"Logradouro", "Rua Um, 10"}, {"Bairro", "Centro"},
                {"Cidade", "Cidade Exemplo"}, {"Estado", "SP"}, {"CEP", "01001000"}, {"Telefone", "33334444"},
                {"DDD", "11"}, {"Id_Municipio", 3550308}});
        Insere(dm(), "Empregad",
               {{"Matricula", 1}, {"Codigo", 1}, {"Nome", QString::fromUtf8("Ana Araújo")},
                {"Dt_Nascimento", QDate(1990, 5, 15)}, {"Sexo", "Feminino"}, {"Est_Civil", "Casada"},
                {"Logradouro", "Rua Dois, 20"}, {"Bairro", "Vila Nova"}, {"Cidade", QString::fromUtf8("São Paulo")},
                {"Estado", "SP"}, {"CEP", "04000000"}, {"Telefone", "55556666"}, {"CTPS", "1234567/00012 SP"},
                {"CPF", "11122233396"}, {"Dt_Admissao", QDate(2024, 1, 10)}, {"Dep_IR", 2}, {"Salario", 1412.5},
                {"Aliq_ValeTrans", 7.50}, {"Aliq_Alimentac", 0.0},
                {"Funcao", QString::fromUtf8("Babá | folguista\r\nnoturna")}, {"Dt_FGTS", QDate(2024, 1, 10)},
                {"Nome_Mae", "Maria"}, {"PIS_PASEP", "12345678901"}, {"Grau_Instrucao", "   "},
                {"Carga_Horaria_Semanal", 22.5}, {"Ic_Primeiro_Emprego", "S"}, {"Id_Municipio", 3550308},
                {"Id_Pais_Nascimento", 105}, {"Id_Pais_Nacionalidade", 105}});
        Insere(dm(), "Empregad",
               {{"Matricula", 2}, {"Codigo", 1}, {"Nome", "Bruno Lima"}, {"CTPS", "sem numero"},
                {"Dt_Admissao", QDate(2020, 3, 1)}, {"Salario", 1412.0}, {"Dt_Demissao", QDate(2024, 3, 20)},
                {"Grau_Instrucao", " 05 "}, {"Carga_Horaria_Semanal", 0.0},
                {"Dia_Repouso_Remunerado", QString::fromUtf8(" Sábado")}});
        Insere(dm(), "Empregad", {{"Matricula", 3}, {"Codigo", 1}, {"Nome", "Carla"}, {"Dt_Admissao", QDate(2023, 6, 1)}});

        kvtest::HistoricoSalario(dm(), 2, QDate(2020, 3, 1), 1300);
        kvtest::HistoricoSalario(dm(), 2, QDate(2024, 1, 1), 1412);
        kvtest::HistoricoSalario(dm(), 9, QDate(2024, 1, 1), 999); // employee 9 is gone
        kvtest::AuxilioDoenca(dm(), 1, QDate(2024, 3, 4), QDate(2024, 3, 8));
        kvtest::Falta(dm(), 1, QDate(2024, 1, 15));
        kvtest::Falta(dm(), 1, QDate(2024, 1, 16), "X", "Consulta");
        kvtest::Falta(dm(), 9, QDate(2024, 1, 15));
        Insere(dm(), "Ferias", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1},
                                {"Dt_Ini_Ferias", QDate(2024, 7, 1)}, {"Dt_Fim_Ferias", QDate(2024, 7, 10)},
                                {"Dt_Ini_Aquisic", QDate(2024, 1, 10)}, {"Dt_Fim_Aquisic", QDate(2025, 1, 9)},
                                {"Salario_Ferias", 470.83}, {"Adicional", 156.94}, {"Qt_Prevista", 30},
                                {"Qt_Concedida", 10}, {"Qt_Convertida", 0}, {"Base_FGTS", 627.77},
                                {"Ic_Processamento", 1}, {"Carga_Horaria_Semanal", 44.0}});
        Insere(dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 1}, {"Salario", 1412.5},
                                  {"Base_FGTS", 1412.0}});
        Insere(dm(), "Pagm_Sal", {{"Matricula", 2}, {"Ano", 2024}, {"Mes", 3}});
        kvtest::DecimoTerceiroLinha(dm(), 1, 2024, 11, 12, 706.25, 706.25, 0, 0);
        Insere(dm(), "Rescisao", {{"Matricula", 2}, {"Motivo", "02 - Dispensa sem justa causa"},
                                  {"Dt_Aviso", QDate(2024, 2, 19)}, {"Dt_Rescisao", QDate(2024, 3, 20)},
                                  {"Vlr_Salario", 913.6}, {"Reposicao_Vaga", "N"}, {"Vlr_Fin_Deb", 10},
                                  {"Vr_Ferias_Antecipadas", 437.92}, {"Qt_Ferias_Antecipadas", 5}});
        kvtest::HoraExtraLinha(dm(), 9, QDate(2024, 1, 20), "D");
        kvtest::HoraExtraLinha(dm(), 1, QDate(2024, 1, 20), "D");
        // stored out of the key's order: the file has them in key order
        kvtest::JornadaDia(dm(), 1, "Segunda", "08:00;12:00;13:00;17:00");
        kvtest::JornadaDia(dm(), 1, "Domingo", "");
        kvtest::JornadaDia(dm(), 1, QString::fromUtf8("Terça"), "08:00;12:00");
    }

    const QString pastaAnterior = glbPastaDocumentos;
    QString arquivo;
    QStringList progresso;
};

TEST_P(ExportacaoDados, EmptyDatabaseGivesMarkersVersionAnd24Headers)
{
    EXPECT_EQ(Exporta(), 0);
    EXPECT_EQ(Conteudo(), Arquivo({}));
    EXPECT_EQ(Conteudo().count("\r\n"), 27);
    EXPECT_EQ(progresso.size(), 24);
    EXPECT_EQ(progresso.first(), "Exportando EMPREGADOR...");
    EXPECT_EQ(progresso.at(11), QString::fromUtf8("Exportando PAGAMENTO SALÁRIOS..."));
    EXPECT_EQ(progresso.last(), QString::fromUtf8("Exportando PERÍODO AQUISITIVO..."));
}

TEST_P(ExportacaoDados, SeededDatabaseByteForByte)
{
    Semeia();
    // the "|" and the CR LF of one stored text
    EXPECT_EQ(Exporta(), 1);
    const QByteArray esperado = Arquivo({
        {"[EMPREGADOR]",
         {"1|12345678909|Fulana de Tal|Feminino|Solteira|Rua Um, 10|Centro|Cidade Exemplo|SP|01001000|33334444||11||"
          "3550308"}},
        {"[EMPREGADO]",
         {Linha(44, {{1, "1"},           {2, "1"},
                     {3, "Ana Ara\xfajo"}, {4, "15/05/1990"},
                     {5, "Feminino"},    {6, "Casada"},
                     {7, "Rua Dois, 20"}, {8, "Vila Nova"},
                     {9, "S\xe3o Paulo"}, {10, "SP"},
                     {11, "04000000"},   {12, "55556666"},
                     {13, "1234567;00012;SP"}, {14, "11122233396"},
                     {15, "10/01/2024"}, {16, "2"},
                     {17, "1412,5"},     {19, "7,5"},
                     {20, "0"},          {24, "Bab\xe1   folguista  noturna"},
                     {25, "10/01/2024"}, {28, "Maria"},
                     {31, "12345678901"}, {32, "00"},
                     {33, "22,5"},       {37, "Domingo"},
                     {40, "S"},          {42, "3550308"},
                     {43, "105"},        {44, "105"}}),
          Linha(44, {{1, "2"}, {2, "1"}, {3, "Bruno Lima"}, {13, "sem numero"}, {15, "01/03/2020"}, {17, "1412"},
                     {18, "20/03/2024"}, {32, "05"}, {33, "44"}, {37, "S\xe1" "bado"}}),
          Linha(44, {{1, "3"}, {2, "1"}, {3, "Carla"}, {15, "01/06/2023"}, {32, "00"}, {33, "44"}, {37, "Domingo"}})}},
        {"[HISTORICO]", {"2|01/03/2020|2020|3|1300", "2|01/01/2024|2024|1|1412"}},
        {"[AUXILIO_DOENCA]", {"1|04/03/2024|08/03/2024|2024|3|2024|3"}},
        {"[REGISTRO_FALTAS]", {"1|15/01/2024|||||0||", "1|16/01/2024|X|Consulta|||0||"}},
        {"[PAGAMENTO_FERIAS]",
         {Linha(46, {{1, "1"},     {2, "2024"},   {3, "7"},      {4, "1"},       {5, "01/07/2024"},
                     {6, "10/07/2024"}, {7, "10/01/2024"}, {8, "09/01/2025"}, {9, "470,83"}, {10, "156,94"},
                     {20, "30"},   {21, "10"},    {22, "0"},     {31, "627,77"}, {40, "1"},
                     // deposit 627,77 x 8% = 50,2216; absences, sick days, dependants
                     {41, "50,22"}, {42, "8"},    {43, "1"},     {44, "5"},      {45, "2"},
                     {46, "44"}})}},
        {"[PAGAMENTO_SALARIO]",
         {// admitted on the 10th: 30 - 9 salary days; one unjustified absence
          Linha(52, {{1, "1"},   {2, "2024"}, {3, "1"},  {4, "1412,5"}, {30, "1412"}, {38, "1412,5"}, {39, "2"},
                     {40, "0"},  {41, "0"},   {42, "0"}, {43, "112,96"}, {44, "21"}, {45, "1"},      {46, "0"},
                     {47, "0"},  {48, "8"},   {51, "0"}, {52, "0"}}),
          // dismissed on the 20th of a 31-day month: 30 - 11; salary of the history
          Linha(52, {{1, "2"}, {2, "2024"}, {3, "3"}, {38, "1412"}, {39, "0"}, {40, "0"}, {41, "0"}, {42, "0"},
                     {43, "0"}, {44, "19"}, {45, "0"}, {46, "0"}, {47, "0"}, {48, "8"}, {51, "0"}, {52, "0"}})}},
        {"[PAGAMENTO_DECIMO]",
         {Linha(23, {{1, "1"}, {2, "2024"}, {3, "11"}, {4, "12"}, {5, "706,25"}, {6, "706,25"}, {10, "0"},
                     {11, "0"}, {22, "8"}, {23, "2"}})}},
        {"[RESCISAO]",
         {Linha(102, {{1, "2"}, {2, "02 - Dispensa sem justa causa"}, {3, "19/02/2024"}, {4, "20/03/2024"},
                      // the other debits: the movements and the vacation paid in advance taken back
                      {11, "913,6"}, {20, "447,92"}, {39, "1412"}, {40, "N"}, {79, "8"}})}},
        {"[HORA_EXTRA]", {Linha(18, {{1, "1"}, {2, "20/01/2024"}, {3, "D"}, {6, "2024"}, {7, "1"}})}},
        {"[JORNADA]", {"1|Domingo|", "1|Segunda|08:00;12:00;13:00;17:00", "1|Ter\xe7" "a|08:00;12:00"}},
    });
    EXPECT_EQ(Conteudo(), esperado);

    // a second run replaces the file with the same content
    EXPECT_EQ(Exporta(), 1);
    EXPECT_EQ(Conteudo(), esperado);
}

// One row in every table: each section writes it with its number of values.
TEST_P(ExportacaoDados, EverySectionWritesItsValueCount)
{
    const std::pair<const char *, int> contagens[] = {
        {"[EMPREGADOR]", 15},     {"[EMPREGADO]", 44},      {"[HISTORICO]", 5},         {"[LICENCA_MATERNIDADE]", 10},
        {"[VALE_TRANSPORTE]", 4}, {"[AUXILIO_DOENCA]", 7},  {"[REGISTRO_FALTAS]", 9},   {"[REGISTRO_FINANCEIRO]", 9},
        {"[GPS]", 8},             {"[PAGAMENTO_GPS]", 11},  {"[PAGAMENTO_FERIAS]", 46}, {"[PAGAMENTO_SALARIO]", 52},
        {"[PAGAMENTO_DECIMO]", 23}, {"[RESCISAO]", 102},    {"[HORA_EXTRA]", 18},       {"[AVISO_PREVIO]", 13},
        {"[JORNADA]", 3},         {"[ADICIONAL_NOTURNO]", 13}, {"[PONTO]", 29},         {"[BANCO_HORAS]", 16},
        {"[SIMPLES]", 19},        {"[DEPENDENTE]", 12},     {"[LICENCA]", 9},           {"[PERIODO_AQUISITIVO]", 3}};
    const char *tabelas[] = {"Empregdr", "Empregad",  "Historico", "Lic_Mat",  "Val_Tran",   "A_Doenca",
                             "Reg_Falt", "Reg_Finc",  "GPS",       "Pagm_GPS", "Ferias",     "Pagm_Sal",
                             "Pg_13Sal", "Rescisao",  "Hora_Extra", "A_Previo", "Jornada",   "Ad_Noturno",
                             "Ponto",    "Bco_Horas", "Simples",   "Dependente", "Licenca", "Pe_Aquis"};
    for (const char *t : tabelas) {
        // the key columns and the employee; dates and years that the complements read
        const TTabelaEsquema *esquema = TabelaEsquema(QString::fromLatin1(t));
        ASSERT_TRUE(esquema) << t;
        QVariantMap valores{{"Matricula", 1}, {"Codigo", 1}};
        for (const QString &c : esquema->chave()) {
            const TColunaEsquema *col = esquema->coluna(c);
            if (!valores.contains(c))
                valores[c] = col->Tipo == TTipoColuna::Date    ? QVariant(QDate(2024, 1, 1))
                             : col->Tipo == TTipoColuna::Alpha ? QVariant("A")
                             : c.startsWith("Ano")             ? QVariant(2024)
                                                               : QVariant(1);
        }
        for (const char *c : {"Dt_Admissao", "Dt_Ini_Aquisic", "Dt_Fim_Aquisic", "Dt_Rescisao"})
            if (esquema->coluna(c))
                valores[c] = QDate(2024, 1, 1);
        if (!esquema->coluna("Matricula"))
            valores.remove("Matricula");
        if (!esquema->coluna("Codigo"))
            valores.remove("Codigo");
        Insere(dm(), t, valores);
    }
    Exporta();
    const QList<QByteArray> linhas = Conteudo().split('\n');
    for (const auto &[cabecalho, n] : contagens) {
        const int i = int(linhas.indexOf(QByteArray(cabecalho) + '\r'));
        ASSERT_GE(i, 0) << cabecalho;
        EXPECT_EQ(linhas.at(i + 1).count('|') + 1, n) << cabecalho << ": " << linhas.at(i + 1).toStdString();
    }
}

// A failing section stops the export: the earlier file stays as it was and
// no temporary file is left beside it.
TEST_P(ExportacaoDados, FailingSectionKeepsTheEarlierFile)
{
    Semeia();
    Exporta();
    const QByteArray anterior = Conteudo();
    struct TCaso
    {
        const char *descricao;
        std::function<void()> estraga;
        QString mensagem;
        const char *ultimaSecao;
    };
    const TCaso casos[] = {
        {"salary of an employee without admission date",
         [&] { dm().ComandoExec("update Empregad set Dt_Admissao = null where Matricula = 1"); },
         QString::fromUtf8("A data de admissão do empregado 1 não é uma data válida ('')."),
         "Exportando PAGAMENTO SALÁRIOS..."},
        {"vacation without acquisition dates",
         [&] { dm().ComandoExec("update Ferias set Dt_Ini_Aquisic = null"); },
         "Erro em ExportaPagamentoFerias!", "Exportando PAGAMENTO FÉRIAS..."},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        dm().ComandoExec("update Empregad set Dt_Admissao = ? where Matricula = 1", {QDate(2024, 1, 10)});
        dm().ComandoExec("update Ferias set Dt_Ini_Aquisic = ?", {QDate(2024, 1, 10)});
        c.estraga();
        progresso.clear();
        try {
            Exporta();
            ADD_FAILURE() << "no failure";
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
        EXPECT_EQ(progresso.last(), QString::fromUtf8(c.ultimaSecao));
        EXPECT_EQ(Conteudo(), anterior);
        EXPECT_EQ(QDir(glbPastaDocumentos).entryList(QDir::Files), QStringList{"lartavo.txt"});
    }
}

// A full disk: the export says so, with the folder and what to do, and the
// earlier file stays whole. Before, the bytes still buffered failed inside
// the final commit and an empty file took the earlier one's place.
TEST_P(ExportacaoDados, DiscoCheioMantemOArquivoAnterior)
{
    const QString pasta = PastaPrograma() + QStringLiteral("disco");
    kvtest::DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    Semeia();
    arquivo = pasta + QStringLiteral("/lartavo.txt");
    Exporta();
    const QByteArray anterior = Conteudo();
    ASSERT_FALSE(anterior.isEmpty());
    disco.Enche();
    try {
        Exporta();
        ADD_FAILURE() << "no failure";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo %1: não há espaço livre "
                                                           "no disco da pasta %2")
                                                .arg(arquivo, pasta)))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(Conteudo(), anterior);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList({"enchimento", "lartavo.txt"}));
}

KV_INSTANCIA_DOIS_MOTORES(ExportacaoDados);

// The same work on both engines gives the same bytes, also where rows were
// deleted and others stored after them: Firebird puts a new row where a
// deleted one was, SQLite numbers it after the last; the file has the rows
// that tie on a section's order in key order on both.
TEST(ExportacaoDoisMotores, SameBytesWhereRowsWereDeletedAndStoredAgain)
{
    QByteArray arquivos[2];
    for (const TMotor motor : {TMotor::SQLite, TMotor::Firebird}) {
        SCOPED_TRACE(kvtest::nomeMotor(motor));
        kvtest::BancoTeste banco(motor);
        if (!banco.Disponivel()) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "Firebird: " << banco.Motivo().toStdString();
            GTEST_SKIP() << "Firebird: " << banco.Motivo().toStdString();
        }
        TfdmKelvaran &dm = banco.dm();
        dm.EstruturaBaseDados();
        kvtest::Empregado(dm, 1, 1, QDate(2024, 1, 10), 1500);
        kvtest::Empregado(dm, 2, 1, QDate(2024, 1, 10), 1500);
        for (const char *dia : {"Segunda", "Domingo", "Quarta", "Quinta"})
            kvtest::JornadaDia(dm, 1, QString::fromLatin1(dia), "08:00;12:00");
        for (int dia : {20, 5, 12})
            kvtest::HoraExtraLinha(dm, 2, QDate(2024, 3, dia), "D");
        kvtest::HoraExtraLinha(dm, 2, QDate(2024, 3, 12), "N");
        dm.ComandoExec("delete from Jornada where Matricula = 1 and Dia_Semana in ('Segunda', 'Domingo')");
        dm.ComandoExec("delete from Hora_Extra where Matricula = 2 and Data = ?", {QDate(2024, 3, 20)});
        // a later read gives the deleted rows' room back
        dm.ComandoSelect("select count(*) from Jornada");
        dm.ComandoSelect("select count(*) from Hora_Extra");
        kvtest::JornadaDia(dm, 1, "Sexta", "08:00;12:00");
        kvtest::JornadaDia(dm, 1, QString::fromUtf8("Terça"), "08:00;12:00");
        kvtest::HoraExtraLinha(dm, 2, QDate(2024, 3, 1), "D");
        kvtest::HoraExtraLinha(dm, 2, QDate(2024, 3, 26), "D");

        const QString arquivo = PastaPrograma() + QStringLiteral("lartavo.txt");
        TExportacaoDados e(dm);
        e.Abre(arquivo);
        e.GeraArquivoTXT();
        arquivos[int(motor)] = kvtest::leArquivo(arquivo);
    }
    EXPECT_EQ(arquivos[0], arquivos[1]);
    const QByteArray jornada = "[JORNADA]\r\n1|Quarta|08:00;12:00\r\n1|Quinta|08:00;12:00\r\n1|Sexta|08:00;12:00\r\n"
                               "1|Ter\xe7" "a|08:00;12:00\r\n[ADICIONAL_NOTURNO]";
    EXPECT_TRUE(arquivos[0].contains(jornada)) << arquivos[0].toStdString();
    // overtime of one employee: by date, then by period
    const QByteArray &a = arquivos[0];
    const qsizetype de = a.indexOf("[HORA_EXTRA]\r\n") + 14, ate = a.indexOf("[AVISO_PREVIO]");
    QStringList datas;
    for (const QByteArray &l : a.mid(de, ate - de).split('\n'))
        if (!l.trimmed().isEmpty())
            datas << QString::fromLatin1(l.split('|').mid(1, 2).join(' '));
    EXPECT_EQ(datas, (QStringList{"01/03/2024 D", "05/03/2024 D", "12/03/2024 D", "12/03/2024 N", "26/03/2024 D"}));
}

TEST(NumeroExportacao, GeneralFormWithDecimalComma)
{
    const std::pair<double, const char *> casos[] = {
        {1412.5, "1412,5"},   {7.50, "7,5"},        {0, "0"},           {112.96, "112,96"},
        {-3.25, "-3,25"},     {1412, "1412"},       {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"},
        {0.00001, "0,00001"}, {0.00005, "0,00005"}, {0.000001, "1E-6"}, {-0.0000015, "-1,5E-6"},
        {123456789012345.0, "123456789012345"},     {1e15, "1E15"},     {1.5e20, "1,5E20"}};
    for (const auto &[valor, texto] : casos)
        EXPECT_EQ(NumeroExportacao(valor), QString::fromLatin1(texto)) << valor;
}

TEST(NumeroExportacao, FGTSDeposit)
{
    EXPECT_EQ(NumeroExportacao(DepositoFGTS(1412)), "112,96");
    EXPECT_EQ(NumeroExportacao(DepositoFGTS(0)), "0");
    EXPECT_EQ(NumeroExportacao(DepositoFGTS(627.77)), "50,22");
}

// ---- the complements ----------------------------------------------------------

class ComplementosExportacao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
    }
    // An employee admitted long ago (or on `admissao`), dismissed on `demissao`.
    void Empregado(int matricula, const QDate &admissao = QDate(2020, 1, 1), const QDate &demissao = QDate())
    {
        kvtest::Empregado(dm(), matricula, 1, admissao, 1500);
        if (demissao.isValid())
            dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = ?", {demissao, matricula});
    }
    QString Salario(int matricula, int ano, int mes)
    {
        return CalculaComplementoSalario(dm(), QString::number(matricula), QString::number(ano),
                                         QString::number(mes));
    }
    int DiasSalario(int matricula, int ano, int mes) { return Salario(matricula, ano, mes).split(';').at(5).toInt(); }
};

TEST_P(ComplementosExportacao, SalaryDays)
{
    Empregado(1);
    // February of a leap year and of another, a 31-day and a 30-day month
    for (const auto &[ano, mes] : {std::pair{2024, 2}, {2023, 2}, {2024, 1}, {2024, 4}})
        EXPECT_EQ(DiasSalario(1, ano, mes), 30) << ano << "-" << mes;

    // 5 vacation days in a 31-day month
    Empregado(2);
    kvtest::FeriasLinha(dm(), 2, 2024, 1, QDate(2024, 1, 27), QDate(2024, 2, 5), 10);
    EXPECT_EQ(DiasSalario(2, 2024, 1), 26);

    // admission on day 10 of a 30-day month; also dismissal on day 20
    Empregado(3, QDate(2024, 4, 10));
    EXPECT_EQ(DiasSalario(3, 2024, 4), 21);
    Empregado(4, QDate(2024, 4, 10), QDate(2024, 4, 20));
    EXPECT_EQ(DiasSalario(4, 2024, 4), 11);
    // a dismissal in another month changes nothing
    Empregado(5, QDate(2020, 1, 1), QDate(2024, 5, 20));
    EXPECT_EQ(DiasSalario(5, 2024, 4), 30);

    // sick leave of 10 days in a 30-day month; vacation and a month-long leave overlapping give 0
    Empregado(6);
    kvtest::AuxilioDoenca(dm(), 6, QDate(2024, 4, 11), QDate(2024, 4, 20));
    EXPECT_EQ(Salario(6, 2024, 4).split(';').mid(5, 3), (QStringList{"20", "0", "10"}));
    kvtest::AuxilioDoenca(dm(), 2, QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(DiasSalario(2, 2024, 1), 0);
}

TEST_P(ComplementosExportacao, SalaryComplementValues)
{
    // salary 1.600,00 from March; two dependants; one unjustified absence
    Empregado(1);
    dm().ComandoExec("update Empregad set Dep_IR = 2 where Matricula = 1");
    kvtest::HistoricoSalario(dm(), 1, QDate(2024, 3, 1), 1600);
    kvtest::Falta(dm(), 1, QDate(2024, 1, 8));
    kvtest::Falta(dm(), 1, QDate(2024, 1, 9), "X");
    // 10 vacation days from 27 January, 5 of them in January
    kvtest::FeriasLinha(dm(), 1, 2024, 1, QDate(2024, 1, 27), QDate(2024, 2, 5), 10);
    dm().ComandoExec("update Ferias set Salario_Ferias = 1000, Adicional = 333.34, Vlr_INSS_Emp = 80, "
                     "Vlr_INSS_Pat = 64 where Matricula = 1");
    // January: half of each vacation amount; the salary before the change is
    // the earliest one after it
    EXPECT_EQ(Salario(1, 2024, 1), "1600;2;5;40;32;26;1;0;0;500;166,67");
    // April: no vacation, no absence
    EXPECT_EQ(Salario(1, 2024, 4), "1600;2;0;0;0;30;0;0;0;0;0");

    // maternity leave from 16 April of a 30-day month: 15 days
    Empregado(2);
    kvtest::LicencaMaternidade(dm(), 2, QDate(2024, 4, 16), QDate(2024, 8, 13), 120);
    EXPECT_EQ(Salario(2, 2024, 4), "1500;0;0;0;0;15;0;0;15;0;0");
}

TEST_P(ComplementosExportacao, VacationComplementAndDependants)
{
    Empregado(1);
    kvtest::Falta(dm(), 1, QDate(2023, 3, 1));
    kvtest::Falta(dm(), 1, QDate(2023, 3, 2), "X");
    kvtest::Falta(dm(), 1, QDate(2024, 3, 1)); // after the period
    kvtest::AuxilioDoenca(dm(), 1, QDate(2023, 12, 20), QDate(2024, 1, 10)); // 12 days inside
    EXPECT_EQ(CalculaComplementoFerias(dm(), "1", "01/01/2023", "31/12/2023"), "1;12;0");
    dm().ComandoExec("update Empregad set Dep_IR = 3 where Matricula = 1");
    EXPECT_EQ(CalculaComplementoFerias(dm(), "1", "01/01/2023", "31/12/2023"), "1;12;3");
    EXPECT_EQ(DependentesIR(dm(), "1"), 3);
    EXPECT_EQ(DependentesIR(dm(), "99"), 0);
    EXPECT_THROW(CalculaComplementoFerias(dm(), "1", "", "31/12/2023"), EKelvaran);
}

KV_INSTANCIA_DOIS_MOTORES(ComplementosExportacao);

// ---- the screen -------------------------------------------------------------------

class TelaExportarDados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        banco->dm().EstruturaBaseDados();
        glbPastaDocumentos = PastaPrograma() + QStringLiteral("Work/");
        QDir().mkpath(glbPastaDocumentos);
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
        tela = new TfExportarDados(nullptr, &banco->dm());
        tela->show();
    }
    void TearDown() override
    {
        delete tela;
        DefineRespondedorMensagem({});
        banco.reset();
        glbPastaDocumentos = pastaAnterior;
    }
    QStringList Log() const { return tela->memLog->toPlainText().split('\n'); }

    const QString pastaAnterior = glbPastaDocumentos;
    std::unique_ptr<kvtest::BancoTeste> banco;
    TfExportarDados *tela = nullptr;
    QStringList mensagens;
};

TEST_F(TelaExportarDados, ExportLogsEachSectionAndCountsRowsBelowTheLog)
{
    EXPECT_EQ(tela->windowTitle(), "Exportar Dados");
    EXPECT_EQ(tela->HelpContext, 770);
    EXPECT_EQ(tela->memMensagem->toPlainText().split('\n').first(),
              QString::fromUtf8("Gera arquivo \"lartavo.txt\" para importação pelos aplicativos "));
    kvtest::Empregado(banco->dm(), 1, 1, QDate(2024, 1, 1), 1412);
    banco->dm().ComandoExec("update Empregad set Nome = ? where Matricula = 1", {QStringLiteral("Ana|Maria")});
    EXPECT_TRUE(tela->lblLinhas->text().isEmpty());
    QTest::mouseClick(tela->btnExportar, Qt::LeftButton);

    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    // the log holds the lines of a complete run and nothing else
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 4 + 24 + 2);
    EXPECT_EQ(log.mid(0, 4), (QStringList{glbPastaDocumentos + "lartavo.txt", QString::fromUtf8("Versão 7"),
                                          QString::fromUtf8("Exportação iniciada. Pode demorar alguns minutos. Aguarde..."),
                                          ""}));
    EXPECT_EQ(log.at(4), "Exportando EMPREGADOR...");
    EXPECT_EQ(log.at(27), QString::fromUtf8("Exportando PERÍODO AQUISITIVO..."));
    EXPECT_EQ(log.mid(28), (QStringList{"", QString::fromUtf8("Exportação concluída!")}));
    // the employee's row and its salary history, then the changed value
    EXPECT_TRUE(tela->lblLinhas->isVisible());
    EXPECT_EQ(tela->lblLinhas->text(),
              QString::fromUtf8("Linhas exportadas: 1. Valores com \"|\" ou quebra de linha (trocados por espaço): 1"));
    EXPECT_TRUE(kvtest::leArquivo(tela->FileName()).contains("\r\n1|1|Ana Maria|"));
}

TEST_F(TelaExportarDados, FailureIsShownAndTheLogStopsAtItsSection)
{
    kvtest::Empregado(banco->dm(), 1, 1, QDate(), 1412); // no admission date
    Insere(banco->dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 1}});
    QTest::mouseClick(tela->btnExportar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens.first(), QString::fromUtf8("A data de admissão do empregado 1 não é uma data válida ('')."));
    EXPECT_EQ(Log().last(), QString::fromUtf8("Exportando PAGAMENTO SALÁRIOS..."));
    EXPECT_FALSE(QFile::exists(tela->FileName()));

    // a documents folder that is missing: the message, and the log as it was
    const QStringList antes = Log();
    mensagens.clear();
    glbPastaDocumentos = PastaPrograma() + QStringLiteral("Nenhuma/");
    QTest::mouseClick(tela->btnExportar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith(QString::fromUtf8("Não foi possível criar o arquivo"))) << mensagens.first().toStdString();
    EXPECT_EQ(Log(), antes);
}

// While the export runs only "Parar" is offered; Esc, the close box and
// "Parar" each stop it and the earlier file stays as it was.
TEST_F(TelaExportarDados, StopKeepsTheEarlierFileAndTheScreenUsable)
{
    const QString arquivo = glbPastaDocumentos + QStringLiteral("lartavo.txt");
    for (const char *como : {"Parar", "Esc", "fechar"}) {
        SCOPED_TRACE(como);
        {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior\r\n");
        }
        bool exportarAtivo = true, sairAtivo = true, pararAtivo = false;
        QTimer::singleShot(0, tela, [&] {
            exportarAtivo = tela->btnExportar->isEnabled();
            sairAtivo = tela->btnSair->isEnabled();
            pararAtivo = tela->btnParar->isEnabled();
            if (qstrcmp(como, "Parar") == 0)
                QTest::mouseClick(tela->btnParar, Qt::LeftButton);
            else if (qstrcmp(como, "Esc") == 0)
                QTest::keyClick(tela, Qt::Key_Escape);
            else
                tela->close();
        });
        QTest::mouseClick(tela->btnExportar, Qt::LeftButton);

        EXPECT_FALSE(exportarAtivo);
        EXPECT_FALSE(sairAtivo);
        EXPECT_TRUE(pararAtivo);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        EXPECT_EQ(Log().last(), QString::fromUtf8("Exportação interrompida! O arquivo anterior foi mantido."));
        EXPECT_EQ(kvtest::leArquivo(arquivo), QByteArray("anterior\r\n"));
        EXPECT_TRUE(tela->isVisible());
        EXPECT_TRUE(tela->btnExportar->isEnabled());
        EXPECT_FALSE(tela->btnParar->isEnabled());
    }
}

// The export of 300 employees with a year of salaries, watched from the
// screen: its events are served after at most 200 ms of its own work on
// either engine (a timer that should fire every 5 ms is late by no more),
// and the row count below the log moves while the salary section is written.
// The gaps count the screen thread's processor time: a loaded machine keeps
// the thread waiting for a processor, and a loaded disk keeps it waiting for
// the server (one section's select waited 371 ms on the Firebird server
// while other programs wrote to the disk), neither of which is work the
// export failed to interrupt.
class TelaExportarDadosMotores : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        glbPastaDocumentos = PastaPrograma() + QStringLiteral("Work/");
        QDir().mkpath(glbPastaDocumentos);
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        glbPastaDocumentos = pastaAnterior;
        TesteDoisMotores::TearDown();
    }
    const QString pastaAnterior = glbPastaDocumentos;
    QStringList mensagens;
};

TEST_P(TelaExportarDadosMotores, EventsServedAndRowCountMovesInTheSalarySection)
{
    const int empregados = 300;
    dm().EmTransacao([&] {
        kvtest::Empregador(dm(), 1, "SP");
        for (int m = 1; m <= empregados; ++m) {
            kvtest::Empregado(dm(), m, 1, QDate(2020, 1, 1), 1500 + m);
            for (int mes = 1; mes <= 12; ++mes)
                Insere(dm(), "Pagm_Sal", {{"Matricula", m}, {"Ano", 2024}, {"Mes", mes}, {"Salario", 1500.0 + m},
                                          {"Base_FGTS", 1500.0 + m}});
        }
    });
    TfExportarDados tela(nullptr, &dm());
    tela.show();

    const QString secaoSalario = QString::fromUtf8("Exportando PAGAMENTO SALÁRIOS...");
    kvtest::RelogioProcessador relogio;
    qint64 ultimo = 0, maiorIntervalo = 0;
    QStringList contagensSalario;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        maiorIntervalo = std::max(maiorIntervalo, relogio.decorrido() - ultimo);
        ultimo = relogio.decorrido();
        if (tela.memLog->toPlainText().split('\n').last() == secaoSalario)
            contagensSalario << tela.lblLinhas->text();
    });
    relogio.reinicia();
    vigia.start();
    QTest::mouseClick(tela.btnExportar, Qt::LeftButton);
    maiorIntervalo = std::max(maiorIntervalo, relogio.decorrido() - ultimo);
    vigia.stop();

    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    EXPECT_EQ(tela.memLog->toPlainText().split('\n').last(), QString::fromUtf8("Exportação concluída!"));
    EXPECT_LE(maiorIntervalo, 200) << "ms de trabalho sem atender eventos";
    contagensSalario.removeDuplicates();
    EXPECT_GE(contagensSalario.size(), 2) << contagensSalario.join(" / ").toStdString();
    // employer, employees, salaries
    EXPECT_EQ(tela.lblLinhas->text(), QStringLiteral("Linhas exportadas: 3.901"));
}

KV_INSTANCIA_DOIS_MOTORES(TelaExportarDadosMotores);

} // namespace
