// The data module on both engines: start-up schema, generic routines,
// transactions, cascades, errors and concurrent next keys.
#include "kvBancoTeste.h"

#include "data/kvSql.h"
#include "data/uSchema.h"
#include "foundation/kvIni.h"

#include <QSqlQuery>
#include <QThread>
#include <atomic>

using kvtest::TesteDoisMotores;

namespace {

// The creation statuses of a start (the upgrade's follow them).
QStringList statusDe(TfdmKelvaran &dm)
{
    QStringList r;
    dm.EstruturaBaseDados([&r](const QString &s) { r << s; });
    return r.mid(0, 33);
}

QStringList nomesTabelas()
{
    QStringList r;
    for (const TTabelaEsquema &t : TabelasEsquema())
        r << t.nome();
    return r;
}

void insereEmpregado(TfdmKelvaran &dm, int matricula, int codigo, const QString &nome = QStringLiteral("Ana"))
{
    dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome) values (?, ?, ?)", {matricula, codigo, nome});
}

// One row of an employee in each table of the employee cascade.
void semeiaEmpregado(TfdmKelvaran &dm, int m)
{
    const QDate d(2024, 1, 10);
    for (const QString &t : TfdmKelvaran::TabelasEmpregado()) {
        const TTabelaEsquema *e = TabelaEsquema(t);
        QStringList cols;
        QVariantList vals;
        for (const TColunaEsquema &c : e->Colunas) {
            if (c.Anexada || !e->chave().contains(c.nome()) )
                continue;
            cols << c.nome();
            if (c.nome() == "Matricula")
                vals << m;
            else if (c.Tipo == TTipoColuna::Date)
                vals << d;
            else if (c.Tipo == TTipoColuna::Alpha)
                vals << QString("1");
            else
                vals << m;
        }
        if (!cols.contains("Matricula")) { // Reg_Finc keys on date and number
            cols << "Matricula";
            vals << m;
        }
        QStringList marcas;
        for (int i = 0; i < cols.size(); ++i)
            marcas << "?";
        dm.ComandoExec("insert into " + t + " (" + cols.join(", ") + ") values (" + marcas.join(", ") + ")", vals);
    }
}

int linhasDoEmpregado(TfdmKelvaran &dm, int m)
{
    int total = 0;
    for (const QString &t : TfdmKelvaran::TabelasEmpregado())
        total += int(dm.ComandoSelectDbl("select count(*) from " + t + " where Matricula = ?", {m}));
    return total;
}

} // namespace

class Estrutura : public TesteDoisMotores
{
};

// A new database gets every table, a later start keeps them, and a table
// lost afterwards is damage, not a table to make again empty.
TEST_P(Estrutura, CriaAs33TabelasDepoisMantemENaoRecriaUmaPerdida)
{
    const QStringList tabelas = nomesTabelas();
    QStringList esperado;
    for (const QString &t : tabelas)
        esperado << "Tabela " + t + ".db recriada!";
    EXPECT_EQ(statusDe(dm()), esperado);
    for (const QString &t : tabelas)
        EXPECT_TRUE(dm().TabelaExiste(t)) << t.toStdString();
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregdr_Nome"));
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregad_Nome"));
    int colunas = 0;
    for (const TTabelaEsquema &t : TabelasEsquema())
        if (t.nome() == "Empregad")
            colunas = int(t.Colunas.size());
    EXPECT_EQ(dm().ColunasTabela("Empregad").size(), colunas); // created, then upgraded

    esperado.clear();
    for (const QString &t : tabelas)
        esperado << "Tabela " + t + ".db mantida!";
    EXPECT_EQ(statusDe(dm()), esperado);

    insereEmpregado(dm(), 1, 1);
    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Salario) values (1, 2024, 1, 1412.0)");
    dm().ComandoExec("DROP TABLE Pagm_Sal");
    EXPECT_THROW(statusDe(dm()), EBancoDados);
    EXPECT_FALSE(dm().TabelaExiste("Pagm_Sal"));
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregad where Matricula = 1"), "Ana");
}

// A table's columns come from the catalogue once per connection (a value
// check asked for them at every employee), again after a statement that
// changes a table's shape and after connecting again.
TEST_P(Estrutura, ColunasLidasUmaVezPorConexao)
{
    dm().EstruturaBaseDados();
    const QStringList colunas = dm().ColunasTabela("Empregad");
    ASSERT_FALSE(colunas.isEmpty());
    const qint64 antes = dm().ComandosExecutados();
    EXPECT_EQ(dm().ColunasTabela("empregad.db"), colunas);
    EXPECT_EQ(dm().ComandosExecutados(), antes);

    dm().ComandoExec("alter table Empregad add Kv_Nova integer");
    const QStringList depois = dm().ColunasTabela("Empregad");
    EXPECT_EQ(depois.size(), colunas.size() + 1);
    EXPECT_TRUE(depois.contains("Kv_Nova", Qt::CaseInsensitive));

    banco->Conecta(dm());
    const qint64 conectado = dm().ComandosExecutados();
    EXPECT_EQ(dm().ColunasTabela("Empregad"), depois);
    EXPECT_GT(dm().ComandosExecutados(), conectado);
}

TEST_P(Estrutura, TabelasObsoletasRemovidas)
{
    dm().ComandoExec("create table Usuario (Nome varchar(10))");
    dm().ComandoExec("create table AliqHist (Ano integer)");
    dm().EstruturaBaseDados();
    EXPECT_FALSE(dm().TabelaExiste("Usuario"));
    EXPECT_FALSE(dm().TabelaExiste("AliqHist"));
    EXPECT_EQ(dm().ListaTabelas().size(), 33);
}

TEST_P(Estrutura, ArquivoDeTaxasImportadoSoQuandoATabelaECriada)
{
    QStringList importados;
    dm().ImportaArquivoReferencia = [&](const QString &t, const QString &arquivo) {
        importados << t + "=" + arquivo.mid(arquivo.lastIndexOf('/') + 1);
    };
    dm().EstruturaBaseDados();
    EXPECT_EQ(importados, QStringList({"IR_Faixas=irrf_aliquotas.txt", "INSS_Faixas=inss_aliquotas.txt",
                                       "Sal_Reg=sm_valores.txt", "SF_Faixas=sf_valores.txt"}));
    importados.clear();
    dm().EstruturaBaseDados();
    EXPECT_TRUE(importados.isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(Estrutura);

class Rotinas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (!IsSkipped() && !HasFailure())
            dm().EstruturaBaseDados();
    }
};

TEST_P(Rotinas, ResultadosEmTexto)
{
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'São Paulo', 'SP')");
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (8, null, 'RJ')");
    dm().ComandoExec("insert into Historico (Matricula, Dt_Atualizacao, Ano, Mes, Salario) values (?, ?, 2024, 3, 1500.5)",
                     {1, QDate(2024, 3, 9)});

    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 99"), "");
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 8"), "");
    EXPECT_EQ(dm().ComandoSelect("select Salario from Historico"), "1500,5");
    EXPECT_EQ(dm().ComandoSelect("select Dt_Atualizacao from Historico"), "09/03/2024");
    EXPECT_EQ(dm().ComandoSelect("select Mes from Historico where Dt_Atualizacao = ?", {QDate(2024, 3, 9)}), "3");
    EXPECT_EQ(dm().ComandoSelectDbl("select max(Salario) from Pagm_Sal"), 0.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select Salario from Historico"), 1500.5);

    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {7}, "Nome;UF"), "São Paulo;SP");
    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {8}, "Nome; UF"), "RJ");
    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {99}, "Nome;UF"), "");
    EXPECT_EQ(dm().GetTableValue("NaoExiste", "Id", {1}, "Nome"), "");
    EXPECT_EQ(dm().GetTableValue("Historico", "Matricula;Dt_Atualizacao", {1, QDate(2024, 3, 9)}, "Salario"), "1500,5");

    auto q = dm().GetSelectDataSet("select Id_Municipio from Municipio order by Id_Municipio");
    ASSERT_TRUE(q->isValid());
    EXPECT_EQ(q->value(0).toInt(), 7);
}

// A lookup says which of three things happened: the row's values (a row
// of empty values is found), no row, or a failure that goes on to the
// caller (a column the table lost, a name the registry does not know, a
// closed connection), where GetTableValue answers "" for both of the last.
TEST_P(Rotinas, BuscaTableValueDistingueSemLinhaDeFalha)
{
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'São Paulo', 'SP')");
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (8, null, null)");
    using R = std::optional<QString>;
    EXPECT_EQ(dm().BuscaTableValue("Municipio", "Id_Municipio", {7}, "Nome;UF"), R("São Paulo;SP"));
    EXPECT_EQ(dm().BuscaTableValue("Municipio", "Id_Municipio", {8}, "Nome;UF"), R(""));
    EXPECT_EQ(dm().BuscaTableValue("Municipio", "Id_Municipio", {99}, "Nome;UF"), std::nullopt);
    EXPECT_THROW(dm().BuscaTableValue("NaoExiste", "Id", {1}, "Nome"), EKelvaran);
    EXPECT_THROW(dm().BuscaTableValue("Municipio", "Id_Municipio", {7}, "Nome;Inexistente"), EKelvaran);

    EXPECT_FALSE(dm().ColunaAusente("Municipio", "UF"));
    kvtest::RetiraColuna(dm(), "Municipio", "UF");
    EXPECT_THROW(dm().BuscaTableValue("Municipio", "Id_Municipio", {7}, "Nome;UF"), EBancoDados);
    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {7}, "Nome;UF"), "");
    EXPECT_EQ(dm().BuscaTableValue("Municipio", "Id_Municipio", {7}, "Nome"), R("São Paulo"));
    // the registry knows the column the table lacks; a name it does not
    // know is no column an older table lacks
    EXPECT_TRUE(dm().ColunaAusente("Municipio", "UF"));
    EXPECT_FALSE(dm().ColunaAusente("Municipio", "Nome"));
    EXPECT_FALSE(dm().ColunaAusente("Municipio", "Inexistente"));

    dm().Desconecta();
    EXPECT_THROW(dm().BuscaTableValue("Municipio", "Id_Municipio", {7}, "Nome"), EKelvaran);
    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {7}, "Nome"), "");
}

// A key or a name that tries to reach other rows or tables finds nothing:
// names come only from the column registry and values are bound.
TEST_P(Rotinas, GetTableValueNaoColaNadaNoSQL)
{
    dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'São Paulo', 'SP')");
    dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (1, 'Segredo')");
    struct Caso
    {
        QString tabela, chave;
        QVariant valor;
        QString colunas;
    } casos[] = {
        {"Municipio", "Id_Municipio", "-1 or 1=1", "Nome"},
        {"Municipio", "Id_Municipio", "7 or 1=1", "Nome"},
        {"Municipio", "Id_Municipio", "-1 union select Nome from Empregdr", "Nome"},
        {"Municipio", "Id_Municipio", "-1 union select name from sqlite_master", "Nome"},
        {"Municipio", "Id_Municipio", "-1 union select RDB$RELATION_NAME from RDB$RELATIONS", "Nome"},
        {"Municipio", "Id_Municipio", 7, "(select Nome from Empregdr)"},
        {"Municipio", "Id_Municipio", 7, "Nome from Empregdr --"},
        {"Municipio", "1=1 or Id_Municipio", 7, "Nome"},
        {"Municipio where 1=1 --", "Id_Municipio", 7, "Nome"},
        {"sqlite_master", "type", "table", "name"},
        {"Municipio", "Id_Municipio", QVariant(), "Nome"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.tabela + " | " + c.chave + " | " + c.valor.toString() + " | " + c.colunas).toStdString());
        EXPECT_EQ(dm().GetTableValue(c.tabela, c.chave, {c.valor}, c.colunas), "");
    }
    EXPECT_EQ(dm().GetTableValue("municipio", "ID_MUNICIPIO", {"7"}, "nome"), "São Paulo");
}

// A next key is taken only inside the transaction that inserts its row.
TEST_P(Rotinas, ProximoNumero)
{
    auto proximo = [&] {
        int r = 0;
        dm().EmTransacao([&] { r = dm().RecuperaProximoNumero("select max(Codigo) from Empregdr"); });
        return r;
    };
    EXPECT_EQ(proximo(), 1);
    for (int c : {1, 2, 7})
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (?, 'X')", {c});
    EXPECT_EQ(proximo(), 8);
    EXPECT_THROW(dm().RecuperaProximoNumero("select max(Codigo) from Empregdr"), EKelvaran);
}

TEST_P(Rotinas, ScriptExecutaCadaComandoEmUmaTransacao)
{
    for (int c : {1, 2, 3})
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (?, 'X')", {c});
    dm().ComandoExec(QStringList{"delete from Empregdr where Codigo = 1;", "delete from Empregdr",
                                 "where Codigo = 2;", "update Empregdr set Nome = 'a;b' where Codigo = 3"});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), 1.0);
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregdr"), "a;b");

    // two inserts on one line both run
    dm().ComandoExec(QStringList{"insert into Empregdr (Codigo, Nome) values (4, 'c'); insert into Empregdr (Codigo, Nome) values (5, 'd');"});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), 3.0);

    // one statement at a time: a second one is never dropped silently
    EXPECT_THROW(dm().ComandoExec("delete from Empregdr where Codigo = 4; delete from Empregdr"), EKelvaran);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), 3.0);

    // a failing statement undoes those before it
    EXPECT_THROW(dm().ComandoExec(QStringList{"delete from Empregdr where Codigo = 4;",
                                              "insert into Empregdr (Codigo, Nome) values (5, 'dup');"}),
                 EBancoDados);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr"), 3.0);
}

TEST_P(Rotinas, ChaveDuplicadaEOutrosErros)
{
    dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (1, 'X')");
    try {
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (1, 'Y')");
        FAIL() << "sem erro";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Duplicado);
        EXPECT_EQ(e.Mensagem(), "Registro duplicado!");
    }
    try {
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) valuez (2, 'Z')");
        FAIL() << "sem erro";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Outro);
        EXPECT_TRUE(e.Mensagem().startsWith("Ocorreu o erro ")) << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Codigo().isEmpty());
    }
}

TEST_P(Rotinas, UpperDobraAcentos)
{
    dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
    EXPECT_EQ(dm().ComandoSelect("select upper(Nome) from Pais", {}), "BRASIL");
    dm().ComandoExec("update Pais set Nome = ?", {QString("salário rescisão")});
    EXPECT_EQ(dm().ComandoSelect("select upper(Nome) from Pais"), "SALÁRIO RESCISÃO");
    dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (1, 'josé conceição')");
    EXPECT_EQ(dm().ComandoSelect("select Codigo from Empregdr where upper(Nome) = ?", {QString("JOSÉ CONCEIÇÃO")}), "1");
}

TEST_P(Rotinas, AjudantesDoDialeto)
{
    dm().ComandoExec("insert into Lic_Mat (Matricula, Dt_Inicio, Dt_Fim) values (1, ?, ?)",
                     {QDate(2024, 1, 30), QDate(2024, 3, 1)});
    EXPECT_EQ(dm().ComandoSelect("select " + dm().DiferencaDias("Dt_Fim", "Dt_Inicio") + " from Lic_Mat"), "31");
    EXPECT_EQ(dm().ComandoSelect("select " + dm().AnoDe("Dt_Fim") + " from Lic_Mat"), "2024");
    EXPECT_EQ(dm().ComandoSelect("select " + dm().MesDe("Dt_Fim") + " from Lic_Mat"), "3");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Lic_Mat where Dt_Inicio >= ?", {QDate(2024, 1, 30)}), 1.0);

    for (int c : {3, 1, 2})
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (?, 'X')", {c});
    auto q = dm().GetSelectDataSet("select Codigo from Empregdr order by Codigo desc" + dm().PrimeirasLinhas(2));
    int linhas = 0;
    for (; q->isValid(); q->next())
        ++linhas;
    EXPECT_EQ(linhas, 2);

    const QStringList cols = {"UF", "Data", "Ano", "Mes", "Valor"};
    dm().InsereOuAtualiza("Sal_Reg", cols, {QString("BR"), QDate(2024, 1, 1), 2024, 1, 1412.0}, {"UF", "Data"});
    dm().InsereOuAtualiza("Sal_Reg", cols, {QString("BR"), QDate(2024, 1, 1), 2024, 1, 1500.0}, {"UF", "Data"});
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Sal_Reg"), "1");
    EXPECT_EQ(dm().ComandoSelect("select Valor from Sal_Reg"), "1500");
}

TEST_P(Rotinas, NulosNumericosZerados)
{
    dm().ComandoExec("insert into Historico (Matricula, Dt_Atualizacao) values (1, ?)", {QDate(2024, 1, 1)});
    dm().ComandoExec("insert into Empregdr (Codigo) values (1)");
    dm().SetTableValues("Historico");
    EXPECT_EQ(dm().ComandoSelect("select Salario from Historico"), "0");
    EXPECT_EQ(dm().ComandoSelect("select Ano from Historico"), "0");
    dm().SetTableValues("Empregdr.db");
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregdr"), ""); // text untouched
    EXPECT_THROW(dm().SetTableValues("NaoExiste"), EKelvaran);

    dm().ComandoExec("insert into Empregad (Matricula) values (1)");
    dm().EstruturaDadosX("Empregad.db", "Dep_IR;;Salario");
    EXPECT_EQ(dm().ComandoSelect("select Dep_IR from Empregad"), "0");
    EXPECT_EQ(dm().ComandoSelect("select Salario from Empregad"), "");
}

KV_INSTANCIA_DOIS_MOTORES(Rotinas);

class Cascata : public Rotinas
{
};

TEST_P(Cascata, EmpregadoEEmpregador)
{
    insereEmpregado(dm(), 1, 10);
    insereEmpregado(dm(), 2, 10);
    insereEmpregado(dm(), 3, 20);
    for (int m : {1, 2, 3})
        semeiaEmpregado(dm(), m);
    ASSERT_EQ(linhasDoEmpregado(dm(), 1), 24);

    dm().EmpregadoCascade("3");
    EXPECT_EQ(linhasDoEmpregado(dm(), 3), 0);
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregad where Matricula = 3"), "Ana");

    dm().EmpregadorCascade("10");
    EXPECT_EQ(linhasDoEmpregado(dm(), 1) + linhasDoEmpregado(dm(), 2), 0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad"), 1.0);
    EXPECT_THROW(dm().EmpregadoCascade("1 or 1=1"), EKelvaran);
}

TEST_P(Cascata, FalhaNoMeioDeixaTudo)
{
    insereEmpregado(dm(), 1, 10);
    insereEmpregado(dm(), 2, 10);
    semeiaEmpregado(dm(), 1);
    semeiaEmpregado(dm(), 2);
    // a table late in the cascade order that cannot be emptied
    dm().ComandoExec("DROP TABLE Bco_Horas");
    EXPECT_THROW(dm().EmpregadoCascade("1"), EBancoDados);
    int restantes = 0;
    for (const QString &t : TfdmKelvaran::TabelasEmpregado())
        if (t != "Bco_Horas")
            restantes += int(dm().ComandoSelectDbl("select count(*) from " + t + " where Matricula = 1"));
    EXPECT_EQ(restantes, 23);
    EXPECT_THROW(dm().EmpregadorCascade("10"), EBancoDados);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad"), 2.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal"), 2.0);
}

KV_INSTANCIA_DOIS_MOTORES(Cascata);

class Concorrencia : public Rotinas
{
};

// Two workstations store employers and financial movements with next keys
// at the same time: every row is stored, none under a key the other took.
TEST_P(Concorrencia, ProximasChavesNuncaRepetem)
{
    constexpr int POR_ESTACAO = 15;
    std::atomic<int> falhas{0};
    QString erro;
    auto estacao = [&](int id) {
        TfdmKelvaran m;
        try {
            banco->Conecta(m);
            for (int i = 0; i < POR_ESTACAO; ++i)
                m.EmTransacao(
                    [&] {
                        const int codigo = m.RecuperaProximoNumero("select max(Codigo) from Empregdr");
                        m.ComandoExec("insert into Empregdr (Codigo, Nome) values (?, ?)",
                                      {codigo, QString("Estação %1").arg(id)});
                        QThread::msleep(2);
                    },
                    true);
        } catch (const EBancoDados &e) {
            ++falhas;
            erro = e.Mensagem() + " " + e.TextoMotor();
        } catch (const EKelvaran &e) {
            ++falhas;
            erro = e.Mensagem();
        }
    };
    std::unique_ptr<QThread> a(QThread::create(estacao, 1)), b(QThread::create(estacao, 2));
    a->start();
    b->start();
    a->wait();
    b->wait();
    EXPECT_EQ(falhas.load(), 0) << erro.toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(distinct Codigo) from Empregdr"), 2.0 * POR_ESTACAO);
    EXPECT_EQ(dm().ComandoSelectDbl("select max(Codigo) from Empregdr"), 2.0 * POR_ESTACAO);
}

KV_INSTANCIA_DOIS_MOTORES(Concorrencia);

// On a server a transaction sees the rows committed when it began: the
// maximum it reads misses a number another workstation took and holds
// uncommitted, or committed since. A number is taken at once, by key (the
// select and its values), so a second workstation gets the next one at
// once and both rows are stored; a number of work undone goes back while it
// is still the last one given (test_edicao.cpp: not once another workstation
// took one after it).
class NumeracaoServidor : public kvtest::TesteDoisMotores
{
};

TEST_P(NumeracaoServidor, NumeroDeOutraEstacaoNuncaSeRepete)
{
    dm().ComandoExec("create table Reg_Finc (Data date not null, Numero integer not null, Matricula integer, "
                     "primary key (Data, Numero))");
    const QString maximo = QStringLiteral(" select max(Numero) from Reg_Finc   where Data = ? ");
    const QString insere = QStringLiteral("insert into Reg_Finc (Data, Numero, Matricula) values (?, ?, ?)");
    const QDate dia(2025, 3, 14);
    dm().ComandoExec(insere, {dia, 7, 0});
    TfdmKelvaran outra;
    banco->Conecta(outra);
    int n1 = 0, n2 = 0, outroDia = 0;
    outra.EmTransacao([&] {
        // the other workstation's transaction begins before this one commits
        outra.ComandoSelect("select count(*) from Reg_Finc");
        dm().EmTransacao([&] {
            n1 = dm().ReservaProximoNumero(maximo, {dia});
            dm().ComandoExec(insere, {dia, n1, 1});
            // the same select written otherwise is the same key
            n2 = outra.ReservaProximoNumero(QStringLiteral("select max(Numero) from Reg_Finc where Data = ?"), {dia});
            outroDia = outra.ReservaProximoNumero(maximo, {dia.addDays(1)});
        });
        outra.ComandoExec(insere, {dia, n2, 2});
    });
    EXPECT_EQ(n1, 8);
    EXPECT_EQ(n2, 9);
    EXPECT_EQ(outroDia, 1);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Data = ?", {dia}), 3.0);

    EXPECT_THROW(dm().EmTransacao([&] {
        dm().ComandoExec(insere, {dia, dm().ReservaProximoNumero(maximo, {dia}), 3});
        throw EKelvaran(QStringLiteral("desfeita"));
    }),
                 EKelvaran);
    dm().EmTransacao([&] { n1 = dm().ReservaProximoNumero(maximo, {dia}); });
    EXPECT_EQ(n1, 10);
    // the table of the numbers is not among the tables a user sees
    EXPECT_FALSE(dm().ListaTabelas().contains(QStringLiteral("KV_NUMERACAO"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Servidor, NumeracaoServidor, ::testing::Values(TMotor::Firebird), kvtest::nomeParametroMotor);

// A date that could not be read is bound as null: it compares as unknown and
// matches no row on either engine (never as some very early date).
TEST_P(Rotinas, DataNulaLigadaNaoCasaComNenhumaLinha)
{
    QString status;
    dm().CriaTabela(QStringLiteral("Bco_Horas"), status);
    for (int dia : {1, 2})
        dm().ComandoExec("insert into Bco_Horas (Matricula, Data, Dt_Referencia) values (?, ?, ?)",
                         {7, QDate(2024, 3, dia), QDate(2024, 3, 1)});
    for (const QVariant &nula : {QVariant(), QVariant(QDate()), QVariant(QDateTime())}) {
        SCOPED_TRACE(nula.typeName() ? nula.typeName() : "QVariant()");
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Bco_Horas where Data >= ? and Data <= ?",
                                     {nula, QDate(2024, 3, 31)}),
                  "0");
        dm().ComandoExec("delete from Bco_Horas where Matricula = ? and Data >= ? and Data <= ?",
                         {7, nula, QDate(2024, 3, 31)});
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Bco_Horas"), "2");
    }
}

TEST(ParametrosNulos, SoOsMarcadoresForaDeAspasEComentarios)
{
    struct Caso
    {
        QString sql;
        QVariantList entrada;
        QString esperado;
        QVariantList restantes;
    };
    const QList<Caso> casos = {
        {"select 1 where a = ? and b >= ?", {1, QVariant()}, "select 1 where a = ? and b >= NULL", {1}},
        {"select '?' where a = ?", {QVariant()}, "select '?' where a = NULL", {}},
        {"select \"a?\" -- ?\n where a = ? /* ? */", {2}, "select \"a?\" -- ?\n where a = ? /* ? */", {2}},
        {"update t set a = ?, b = ? where c = ?", {QVariant(), "x", 3}, "update t set a = NULL, b = ? where c = ?",
         {"x", 3}},
    };
    for (const Caso &c : casos) {
        QVariantList p = c.entrada;
        EXPECT_EQ(SubstituiParametrosNulos(c.sql, p), c.esperado);
        EXPECT_EQ(p, c.restantes) << c.sql.toStdString();
    }
}
