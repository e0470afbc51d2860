// Index rebuild on a database of either engine: the fixed list agrees with
// the tables' keys, every listed table gets its indexes back, a lost index
// or primary key is put back, a name outside the list touches nothing, and a
// missing table fails.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"

#include "data/uIndices.h"
#include "foundation/kvExcecao.h"

#include <QSet>

using kvtest::TesteDoisMotores;
using kvtest::insere;

namespace {

TEST(ListaIndices, CobreAsTabelasComSuasChaves)
{
    QSet<QString> tabelas;
    for (const TIndicesTabela &e : ListaIndices()) {
        const QString arquivo = QString::fromLatin1(e.Arquivo);
        SCOPED_TRACE(arquivo.toStdString());
        ASSERT_TRUE(arquivo.endsWith(".db", Qt::CaseInsensitive));
        const TTabelaEsquema *t = TabelaEsquema(arquivo);
        ASSERT_NE(t, nullptr);
        tabelas.insert(t->nome());
        EXPECT_EQ(QString::fromLatin1(e.CamposPrimario).split(';'), t->chave());
    }
    EXPECT_EQ(tabelas.size(), qsizetype(TabelasEsquema().size()));
}

class Indices : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
    }
};

TEST_P(Indices, RestauraCadaTabelaDaLista)
{
    for (const TIndicesTabela &e : ListaIndices())
        EXPECT_TRUE(RestauraIndices(dm(), QString::fromLatin1(e.Arquivo).toUpper())) << e.Arquivo;
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregad_Nome"));
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregdr_Nome"));
    // Firebird gives index names in capitals
    EXPECT_EQ(ListaIndicesTabela(dm(), "Empregad.db").join(',').toLower(), "*|matricula,idx_empregad_nome|nome");
    EXPECT_EQ(ListaIndicesTabela(dm(), "Feriado.db"), QStringList({"*|Id_Municipio;Ano;Mes;Dia"}));
}

TEST_P(Indices, IndicePerdidoVolta)
{
    insere(dm(), "Empregad", {"Matricula", "Nome"}, {1, "Ana"});
    insere(dm(), "Empregad", {"Matricula", "Nome"}, {2, "Ana"});
    dm().ComandoExec("drop index idx_Empregad_Nome");
    ASSERT_FALSE(dm().IndiceExiste("idx_Empregad_Nome"));
    EXPECT_TRUE(RestauraIndices(dm(), "empregad.DB"));
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregad_Nome"));
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Empregad where Nome = 'Ana'"), 2);
}

// A database made before the index of the salaries by month (the employers
// of a month's salaries, read when a change may move the month's DAE mirror)
// gets it at its next start, on both engines, and the month's rows are read
// through it as before.
TEST_P(Indices, IndiceDosSalariosPorMesVemNoInicio)
{
    insere(dm(), "Pagm_Sal", {"Matricula", "Ano", "Mes"}, {1, 2025, 3});
    insere(dm(), "Pagm_Sal", {"Matricula", "Ano", "Mes"}, {2, 2025, 3});
    insere(dm(), "Pagm_Sal", {"Matricula", "Ano", "Mes"}, {1, 2025, 4});
    dm().ComandoExec("drop index idx_Pagm_Sal_Ano_Mes");
    ASSERT_FALSE(dm().IndiceExiste("idx_Pagm_Sal_Ano_Mes"));
    dm().EstruturaBaseDados();
    EXPECT_TRUE(dm().IndiceExiste("idx_Pagm_Sal_Ano_Mes"));
    EXPECT_EQ(ListaIndicesTabela(dm(), "Pagm_Sal.db").join(',').toLower(),
              "*|matricula;ano;mes,idx_pagm_sal_ano_mes|ano;mes");
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal where Ano = ? and Mes = ?", {2025, 3}), 2);
}

// A table made without its primary key gets one; with duplicate keys in it
// the restore fails and leaves the table as it was.
TEST_P(Indices, ChavePrimariaPerdidaVoltaOuFalhaSemMudarNada)
{
    dm().ComandoExec("drop table Pais");
    dm().ComandoExec("create table Pais (Id_Pais integer not null, Nome varchar(80))");
    insere(dm(), "Pais", {"Id_Pais", "Nome"}, {1, "A"});
    EXPECT_TRUE(RestauraIndices(dm(), "Pais.db"));
    EXPECT_EQ(ListaIndicesTabela(dm(), "Pais.db").value(0), "*|Id_Pais");
    EXPECT_THROW(insere(dm(), "Pais", {"Id_Pais", "Nome"}, {1, "B"}), EKelvaran);

    dm().ComandoExec("drop table Municipio");
    dm().ComandoExec("create table Municipio (Id_Municipio integer not null, Nome varchar(40))");
    insere(dm(), "Municipio", {"Id_Municipio", "Nome"}, {1, "A"});
    insere(dm(), "Municipio", {"Id_Municipio", "Nome"}, {1, "B"});
    EXPECT_FALSE(RestauraIndices(dm(), "Municipio.db"));
    EXPECT_TRUE(ListaIndicesTabela(dm(), "Municipio.db").isEmpty());
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Municipio"), 2);
}

TEST_P(Indices, ForaDaListaOuTabelaAusente)
{
    // an obsolete table: nothing is done, success
    EXPECT_TRUE(RestauraIndices(dm(), "Acerto.db"));
    EXPECT_TRUE(RestauraIndices(dm(), "Empregad")); // the list holds file names
    dm().ComandoExec("drop table Lic_Mat");
    EXPECT_FALSE(RestauraIndices(dm(), "Lic_Mat.db"));
}

TEST_P(Indices, RegeneraIndicesDeUmaTabela)
{
    insere(dm(), "Empregad", {"Matricula", "Nome"}, {1, "Ana"});
    EXPECT_EQ(RegeneraIndices(dm(), "EMPREGAD.DB"), TResultadoIndexacao::Indexada);
    EXPECT_EQ(RegeneraIndices(dm(), "Pais.db"), TResultadoIndexacao::Indexada);
    EXPECT_EQ(RegeneraIndices(dm(), "Inexistente.db"), TResultadoIndexacao::NaoAberta);
    EXPECT_EQ(RegeneraIndices(dm(), "x; drop table Pais"), TResultadoIndexacao::NaoAberta);
    EXPECT_TRUE(dm().TabelaExiste("Pais"));
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregad_Nome"));
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Empregad where Nome = 'Ana'"), 1);
}

KV_INSTANCIA_DOIS_MOTORES(Indices);

} // namespace
