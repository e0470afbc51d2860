// Every way the data module hands out what it read is strict: a stored value
// that is not of its column's type, a row that fails to come midway, a table
// or a column the database lacks, a table lost from a database that had all
// of them. Each is a failure that names its cause, never a 0, an empty text,
// no date or the end of the rows.
#include "data/kvContextoExecucao.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "tests/data/falhasLeitura.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kvtest;

namespace {

class LeituraEstrita : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        Insere(dm(), "Empregdr", {{"Codigo", 1}, {"Nome", "Casa"}, {"Id_Municipio", 10}});
        for (int m = 6; m <= 8; ++m)
            Insere(dm(), "Empregad",
                   {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(m)},
                    {"Salario", 1500.0 + m}, {"Cotas_SF", 1}, {"Dt_Admissao", QDate(2020, 1, 2)},
                    {"Dt_FGTS", QDate(2020, 1, 2)}});
    }

    // The failure a read raises, or a note of what it gave instead.
    static EBancoDados falhaDe(const std::function<QString()> &leitura)
    {
        try {
            const QString lido = leitura();
            ADD_FAILURE() << "read as \"" << lido.toStdString() << "\"";
        } catch (const EBancoDados &e) {
            return e;
        }
        return EBancoDados(EBancoDados::TTipo::Outro, "0", "", "");
    }
};

// The same damaged value met by each reader of the module: the failure says
// which value, column, table and employee, whether the select names the
// employee's number among its columns or only binds it.
TEST_P(LeituraEstrita, ValorForaDoTipoDaColunaEFalhaQueONomeia)
{
    if (motor() == TMotor::Firebird) {
        // a server keeps each column's type: the text never gets in
        EXPECT_THROW(GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 7", "x1"), EBancoDados);
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {7}), 1507.0);
        return;
    }
    GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 7", "x1");
    GuardaTexto(dm(), "Empregad", "Cotas_SF", "Matricula = 7", "abc");
    GuardaTexto(dm(), "Empregad", "Dt_FGTS", "Matricula = 7", "lixo");
    const QString salario = "O valor \"x1\" da coluna Salario da tabela Empregad, do empregado 7, não é um número";
    const QString cotas = "O valor \"abc\" da coluna Cotas_SF da tabela Empregad, do empregado 7, não é um número";
    const QString fgts = "O valor \"lixo\" da coluna Dt_FGTS da tabela Empregad, do empregado 7, não é uma data";
    const struct
    {
        const char *leitor;
        std::function<QString()> le;
        QString mensagem;
    } casos[] = {
        {"Executa, value",
         [&] {
             TConsultaBanco q = dm().Executa("select Salario from Empregad where Matricula = ?", {7});
             q.next();
             return q.value(0).toString();
         },
         salario},
        {"Executa, value pelo nome",
         [&] {
             TConsultaBanco q = dm().Executa("select Matricula, Dt_FGTS from Empregad order by Matricula");
             QString r;
             while (q.next())
                 r += q.value("Dt_FGTS").toString() + ';';
             return r;
         },
         fgts},
        {"Executa, record",
         [&] {
             TConsultaBanco q = dm().Executa("select * from Empregad where Matricula = 7");
             q.next();
             return q.record().value("Nome").toString();
         },
         salario},
        {"ComandoSelectDbl", [&] { return QString::number(dm().ComandoSelectDbl("select Cotas_SF from Empregad where Matricula = ?", {7})); }, cotas},
        {"ComandoSelect", [&] { return dm().ComandoSelect("select Dt_FGTS from Empregad where Matricula = ?", {7}); }, fgts},
        {"BuscaTableValue",
         [&] { return dm().BuscaTableValue("Empregad", "Matricula", {7}, "Nome;Salario").value_or("sem linha"); },
         salario},
        {"GetSelectDataSet",
         [&] {
             auto q = dm().GetSelectDataSet("select e.Nome, e.Dt_FGTS, e.Matricula from Empregad e where e.Codigo = ? "
                                            "and e.Matricula > ? order by e.Matricula",
                                            {1, 6});
             return q->value(1).toString();
         },
         fgts},
        {"conjunto de edição",
         [&] {
             dm().qryEmpregado->Abre();
             return QString::number(dm().qryEmpregado->RecordCount());
         },
         salario},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.leitor);
        const EBancoDados e = falhaDe(c.le);
        EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::ValorInvalido);
        EXPECT_TRUE(e.Mensagem().startsWith(c.mensagem)) << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains("Ferramentas › Backup/Restore")) << e.Mensagem().toStdString();
        // what a step adds before it keeps the cause
        try {
            NoPasso("Erro ao processar salários!", [&] { c.le(); });
        } catch (const EBancoDados &r) {
            EXPECT_TRUE(r.Mensagem().startsWith("Erro ao processar salários! " + c.mensagem)) << r.Mensagem().toStdString();
        }
    }
    // the other employees' rows read as they are
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {8}), 1508.0);
}

// NULL stays what it is, and so does a text of blanks: 0, no date, no text.
// A number or a date written as text in the forms the program reads is one.
TEST_P(LeituraEstrita, NuloEBrancoContinuamNadaENumerosEmTextoSaoLidos)
{
    dm().ComandoExec("update Empregad set Salario = null, Dt_FGTS = null, Cotas_SF = null where Matricula = 6");
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {6}), 0.0);
    EXPECT_EQ(dm().BuscaTableValue("Empregad", "Matricula", {6}, "Dt_FGTS;Cotas_SF"), std::optional<QString>(""));
    if (motor() == TMotor::Firebird)
        return;
    GuardaTexto(dm(), "Empregad", "Cotas_SF", "Matricula = 7", "  ");
    GuardaTexto(dm(), "Empregad", "Dt_FGTS", "Matricula = 7", "");
    GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 8", "1500,5");
    GuardaTexto(dm(), "Empregad", "Dt_FGTS", "Matricula = 8", "02/01/2020");
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Cotas_SF from Empregad where Matricula = ?", {7}), 0.0);
    EXPECT_EQ(dm().ComandoSelect("select Dt_FGTS from Empregad where Matricula = ?", {7}), "");
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {8}), 1500.5);
    EXPECT_EQ(dm().ComandoSelect("select Dt_FGTS from Empregad where Matricula = ?", {8}), "02/01/2020");
}

// A row that fails to come midway is a failure, not the end of the rows:
// the loop that read the first row does not end quietly with it.
TEST_P(LeituraEstrita, LinhaQueFalhaNoMeioNaoEncerraAsLinhas)
{
    FalhaNaLinha(dm(), "Empregad", "Salario", "Matricula = 7");
    TConsultaBanco q = dm().Executa("select Matricula, Salario from Empregad where Codigo = ?", {1});
    QList<int> lidas;
    try {
        while (q.next())
            lidas << q.value(0).toInt();
        ADD_FAILURE() << "the rows ended after " << lidas.size();
    } catch (const EBancoDados &e) {
        EXPECT_NE(e.Tipo(), EBancoDados::TTipo::ValorInvalido);
        EXPECT_FALSE(e.TextoMotor().isEmpty());
    }
    EXPECT_EQ(lidas, QList<int>{6});
    // the rows that come are read as before
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {8}), 1508.0);
    EXPECT_THROW(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {7}), EBancoDados);
}

// A row the disk fails to give (SQLite's code 10, an I/O error: a failing
// disk, a drive removed, a network share gone) is told with its cause and
// what to do, not as "Ocorreu o erro 10".
TEST_P(LeituraEstrita, FalhaDoDiscoDizCausaERemedio)
{
    if (motor() != TMotor::SQLite)
        GTEST_SKIP() << "the file's disk is the server's";
    // the disk failing under the row of employee 7
    const QVariant h = dm().Banco().driver()->handle();
    sqlite3 *banco = *static_cast<sqlite3 *const *>(h.constData());
    ASSERT_EQ(sqlite3_create_function_v2(
                  banco, "le_setor", 1, SQLITE_UTF8, nullptr,
                  [](sqlite3_context *ctx, int, sqlite3_value **v) {
                      if (sqlite3_value_int(v[0]) == 7)
                          sqlite3_result_error_code(ctx, SQLITE_IOERR_READ);
                      else
                          sqlite3_result_int(ctx, sqlite3_value_int(v[0]));
                  },
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    TConsultaBanco q = dm().Executa("select le_setor(Matricula), Nome from Empregad order by Matricula");
    QList<int> lidas;
    try {
        while (q.next())
            lidas << q.value(0).toInt();
        ADD_FAILURE() << "the rows ended after " << lidas.size();
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::EntradaSaida) << e.Codigo().toStdString();
        const QString arquivo = QDir::toNativeSeparators(dm().ArquivoBancoDados());
        EXPECT_EQ(e.Mensagem(),
                  "O disco da pasta " + QDir::toNativeSeparators(QFileInfo(arquivo).absolutePath()) +
                      " (ou a rede, se ela fica em outro computador) falhou ao ler ou gravar o arquivo " + arquivo +
                      " da base de dados, e a operação parou sem ser concluída. Verifique se o disco está conectado "
                      "e funcionando (ou a conexão com a rede), feche o programa e abra-o novamente. Se o erro "
                      "continuar, o disco pode estar com defeito: copie a base de dados para outro disco ou restaure "
                      "uma cópia de segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou ZIP).");
        EXPECT_FALSE(e.Mensagem().contains("Ocorreu o erro"));
        // a step's failure keeps it after its own message
        try {
            NoPasso("Erro ao processar salários!", [&] { throw e; });
        } catch (const EBancoDados &r) {
            EXPECT_EQ(r.Mensagem(), "Erro ao processar salários! " + e.Mensagem());
        }
    }
    EXPECT_EQ(lidas, QList<int>{6});
}

// The rows a collective run reads at once for a batch: a damaged value of
// one employee fails that employee's reads only; the others are read as
// always, from the batch or the whole table.
TEST_P(LeituraEstrita, NumLoteOValorDanificadoFalhaSoParaOSeuEmpregado)
{
    if (motor() == TMotor::Firebird)
        GTEST_SKIP() << "a server refuses a text in a number column";
    GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 7", "x1");
    GuardaTexto(dm(), "Empregdr", "Id_Municipio", "Codigo = 1", "dez");
    for (int c = 2; c <= 12; ++c)
        Insere(dm(), "Empregdr", {{"Codigo", c}, {"Nome", QStringLiteral("Casa %1").arg(c)}, {"Id_Municipio", 10 * c}});
    TContextoExecucao contexto(dm(), TContextoExecucao::TabelasDeReferencia());
    dm().EmTransacao([&] {
        contexto.IniciaLote({6, 7, 8});
        for (int m : {6, 7, 8}) {
            SCOPED_TRACE(m);
            auto salario = [&] { return dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {m}); };
            if (m == 7) {
                const EBancoDados e = falhaDe([&] { return QString::number(salario()); });
                EXPECT_TRUE(e.Mensagem().startsWith(
                    "O valor \"x1\" da coluna Salario da tabela Empregad, do empregado 7, não é um número"))
                    << e.Mensagem().toStdString();
            } else {
                EXPECT_DOUBLE_EQ(salario(), 1500.0 + m);
            }
        }
        // many employers read one by one are then read whole: another
        // employer's damaged row fails only its own reads
        for (int c = 2; c <= 12; ++c)
            EXPECT_EQ(dm().ComandoSelect("select Id_Municipio from Empregdr where Codigo = ?", {c}),
                      QString::number(10 * c));
        const EBancoDados e =
            falhaDe([&] { return dm().ComandoSelect("select Id_Municipio from Empregdr where Codigo = ?", {1}); });
        EXPECT_TRUE(e.Mensagem().startsWith(
            "O valor \"dez\" da coluna Id_Municipio da tabela Empregdr, do empregador 1, não é um número"))
            << e.Mensagem().toStdString();
    });
}

// A table or a column the database lacks is named, with what to do.
TEST_P(LeituraEstrita, TabelaOuColunaAusenteENomeada)
{
    dm().ComandoExec("drop table Ferias");
    RetiraColuna(dm(), "Empregad", "Cotas_SF");
    const struct
    {
        const char *sql;
        QString mensagem;
    } casos[] = {
        {"select Dt_Ini_Ferias from Ferias where Matricula = ?", "A tabela Ferias não existe na base de dados "},
        {"select e.Nome, e.Cotas_SF from Empregad e where e.Matricula = ?",
         "A coluna Cotas_SF da tabela Empregad não existe na base de dados "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        const EBancoDados e = falhaDe([&] { return dm().ComandoSelect(c.sql, {7}); });
        EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Ausente);
        EXPECT_TRUE(e.Mensagem().startsWith(c.mensagem + dm().LocalBanco() + ": a base de dados está incompleta ou "
                                                                              "danificada."))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains("Ferramentas › Backup/Restore")) << e.Mensagem().toStdString();
        // a step's failure keeps it after its own message
        try {
            NoPasso("Erro ao processar férias!", [&] { dm().ComandoSelect(c.sql, {7}); });
        } catch (const EBancoDados &r) {
            EXPECT_EQ(r.Mensagem(), "Erro ao processar férias! " + e.Mensagem());
        }
    }
}

// A database that has had every table and lacks one now is damaged: the
// start makes nothing and says which; one that never had them all (new, of
// an older release, or whose first start was cut short) gets them made.
TEST_P(LeituraEstrita, TabelaPerdidaNaoERecriadaVazia)
{
    DependenteLinha(dm(), 7, 1, "S", QDate(), "S", QDate());
    dm().ComandoExec("drop table Dependente");
    dm().ComandoExec("drop table Licenca");
    const EBancoDados e = falhaDe([&] {
        dm().EstruturaBaseDados();
        return QStringLiteral("feita");
    });
    EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Danificado);
    EXPECT_EQ(e.Mensagem(), "A base de dados " + dm().LocalBanco() +
                                " não tem as tabelas Dependente e Licenca, que já teve: ela está danificada, e não foi "
                                "alterada. Restaure uma cópia de segurança em Ferramentas › Backup/Restore (Avançada, "
                                "Simplificada ou ZIP).");
    EXPECT_FALSE(dm().TabelaExiste("Dependente"));
    EXPECT_FALSE(dm().TabelaExiste("Licenca"));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad"), 3.0);
}

KV_INSTANCIA_DOIS_MOTORES(LeituraEstrita);

class BaseAntiga : public TesteDoisMotores
{
};

TEST_P(BaseAntiga, QueNuncaTeveTodasAsTabelasAsRecebe)
{
    // a database of a release without the last tables, never started by
    // this one
    for (const TTabelaEsquema &t : TabelasEsquema())
        if (t.nome() != "Pe_Aquis" && t.nome() != "Licenca")
            dm().ComandoExec(ComandoCriaTabela(motor(), t));
    QStringList status;
    dm().EstruturaBaseDados([&](const QString &s) { status << s; });
    EXPECT_TRUE(status.contains("Tabela Licenca.db recriada!"));
    EXPECT_TRUE(status.contains("Tabela Pe_Aquis.db recriada!"));
    EXPECT_EQ(dm().ListaTabelas().size(), 33);
    // and from then on it is one that had them all
    dm().ComandoExec("drop table Pe_Aquis");
    EXPECT_THROW(dm().EstruturaBaseDados(), EBancoDados);
    EXPECT_FALSE(dm().TabelaExiste("Pe_Aquis"));
}

KV_INSTANCIA_DOIS_MOTORES(BaseAntiga);

} // namespace
