// Inserts held back and sent to a server several in one statement: which
// statements can be held, how the held ones are cut into blocks, and that a
// block stores the same rows the inserts would.
#include "kvBancoTeste.h"

#include "data/kvContextoExecucao.h"
#include "data/kvInsercoesAdiadas.h"
#include "data/kvSql.h"
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace
{

TEST(InsercoesAdiadas, SoInsercoesDeValoresEMarcas)
{
    struct TCaso {
        const char *sql;
        QStringList colunas; // of the placeholders; held only when given
        bool valida;
    };
    const TCaso casos[] = {
        {" insert into GPS (Matricula, Ano_Ref, Vlr) values (?, 2025, ?)", {"Matricula", "Vlr"}, true},
        {"UPDATE OR INSERT INTO Pagm_Sal (Matricula, Ano, Mes) VALUES (?, ?, ?) MATCHING (Matricula, Ano, Mes)",
         {"Matricula", "Ano", "Mes"}, true},
        {"insert into T (A, B, C, D) values ('a, (b)', null, -1.5, ?)", {}, false},
        {"insert into T (A, B, C) values ('it''s, here', NULL, ?)", {"C"}, true},
        {"insert into T (A) values ('x')", {}, true},
        {"insert into T (A) values (coalesce(?, 0))", {}, false},
        {"insert into T (A, B) values (?)", {}, false},
        {"insert into T (A, B) select A, B from U", {}, false},
        {"insert into T (A) values (?) returning A", {}, false},
        {"update T set A = ? where B = ?", {"A", "B"}, true},
        {" update Pg_13Sal set Mes = ?, Tipo = 'S', V = null where Matricula = ? and Ano = 2025",
         {"Mes", "Matricula"}, true},
        {"update T set A = ? where B = ? or C = ?", {}, false},
        {"update T set A = ? where B <= ?", {}, false},
        {"update T set A = A + ? where B = ?", {}, false},
        {"update T set A = ? where B = 'x and y'", {}, false},
        {"update T set A = ?", {}, false},
        {"delete from T where A = ?", {}, false},
        {"insert into T (A) values (?); delete from T", {}, false},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.sql);
        const TInsercoesAdiadas::TForma f = TInsercoesAdiadas::Analisa(QString::fromUtf8(c.sql));
        EXPECT_EQ(f.Valida, c.valida);
        if (c.valida) {
            EXPECT_EQ(f.Colunas, c.colunas);
            EXPECT_EQ(f.Partes.size(), f.Colunas.size() + 1);
        }
    }
}

// Held statements go grouped by text, each group in its order, in blocks
// of a few lengths that repeat their text (as many as fit the block's
// limits); a lone statement goes as it came. A table's statements keep
// their order among themselves.
TEST(InsercoesAdiadas, BlocosPorTextoNaOrdemDeCadaTabela)
{
    QStringList colunas, marcas;
    for (int i = 0; i < 100; ++i) {
        colunas << QStringLiteral("C%1").arg(i);
        marcas << QStringLiteral("?");
    }
    const QString larga =
        QStringLiteral("insert into Larga (%1) values (%2)").arg(colunas.join(", "), marcas.join(", "));
    const QString curta = QStringLiteral("insert into Curta (Matricula, Ano) values (?, 2025)");

    TInsercoesAdiadas a;
    QVariantList largas, curtas;
    for (int e = 0; e < 10; ++e) {
        QVariantList v;
        for (int i = 0; i < 100; ++i)
            v << e * 1000 + i;
        ASSERT_TRUE(a.Adia(larga, v));
        ASSERT_TRUE(a.Adia(curta, {e}));
        largas << v;
        curtas << e;
    }
    EXPECT_FALSE(a.Adia(QStringLiteral("delete from Curta where Matricula = ?"), {1}));
    const QList<TInsercoesAdiadas::TBloco> blocos = a.Retira();
    EXPECT_TRUE(a.Vazia());
    // 100 parameters a wide row: four a block, then two; ten short rows: a
    // block of eight, then two
    ASSERT_EQ(blocos.size(), 5);
    QVariantList valores;
    for (const TInsercoesAdiadas::TBloco &b : blocos) {
        EXPECT_LE(b.Valores.size(), TInsercoesAdiadas::MaxParametros);
        EXPECT_LE(b.Sql.size(), TInsercoesAdiadas::MaxTexto);
        valores += b.Valores;
    }
    EXPECT_EQ(valores, largas + curtas);
    EXPECT_TRUE(blocos[0].Sql.startsWith(QLatin1String("EXECUTE BLOCK (P0 TYPE OF COLUMN Larga.C0 = ?, ")));
    EXPECT_EQ(blocos[0].Sql, blocos[1].Sql);
    EXPECT_EQ(blocos[0].Valores.size(), 400);
    EXPECT_FALSE(blocos[2].Unico);
    EXPECT_EQ(blocos[2].Valores.size(), 200);
    EXPECT_TRUE(blocos[2].Sql.startsWith(QLatin1String("EXECUTE BLOCK (P0 TYPE OF COLUMN Larga.C0 = ?, ")));
    EXPECT_TRUE(blocos[3].Sql.endsWith(QStringLiteral("INSERT INTO Curta (Matricula, Ano) VALUES (:P7, 2025); END")))
        << blocos[3].Sql.right(80).toStdString();
    EXPECT_TRUE(blocos[4].Sql.endsWith(QStringLiteral("INSERT INTO Curta (Matricula, Ano) VALUES (:P1, 2025); END")))
        << blocos[4].Sql.right(80).toStdString();
    EXPECT_EQ(blocos[4].Valores, (QVariantList{8, 9}));

    // a row of some forty values, as a month's payment, goes eight a block
    // (four a block sent twice the statements a run's payments need)
    const QString media = QStringLiteral("insert into Media (%1) values (%2)")
                              .arg(colunas.mid(0, 39).join(", "), marcas.mid(0, 39).join(", "));
    QVariantList medias;
    for (int e = 0; e < 8; ++e) {
        QVariantList v;
        for (int i = 0; i < 39; ++i)
            v << e * 100 + i;
        ASSERT_TRUE(a.Adia(media, v));
        medias << v;
    }
    const QList<TInsercoesAdiadas::TBloco> oito = a.Retira();
    ASSERT_EQ(oito.size(), 1);
    EXPECT_EQ(oito[0].Valores, medias);
    EXPECT_LE(oito[0].Sql.size(), TInsercoesAdiadas::MaxTexto);

    // two statements of one table in turn keep their order, and only the
    // tables asked for go
    const QString outra = QStringLiteral("update Curta set Ano = ? where Matricula = ?");
    ASSERT_TRUE(a.Adia(curta, {1}));
    ASSERT_TRUE(a.Adia(larga, largas.mid(0, 100)));
    ASSERT_TRUE(a.Adia(outra, {2026, 1}));
    ASSERT_TRUE(a.Adia(curta, {2}));
    const QList<TInsercoesAdiadas::TBloco> so = a.Retira({QStringLiteral("curta")});
    ASSERT_EQ(so.size(), 3);
    EXPECT_EQ(so[0].Sql, curta);
    EXPECT_EQ(so[0].Valores, QVariantList{1});
    EXPECT_EQ(so[1].Sql, outra);
    EXPECT_EQ(so[2].Valores, QVariantList{2});
    EXPECT_FALSE(a.Vazia());
    EXPECT_EQ(a.Tabelas(), QSet<QString>{QStringLiteral("larga")});
}

// What must go before a statement: the held statements of the tables it
// names, or all of them before one that is not a plain read or write.
TEST(InsercoesAdiadas, OQueVaiAntesDeUmComando)
{
    TInsercoesAdiadas a;
    EXPECT_TRUE(a.Precedem(QStringLiteral("SAVEPOINT KV_PS1")).isEmpty());
    ASSERT_TRUE(a.Adia(QStringLiteral("insert into GPS (Matricula) values (?)"), {1}));
    ASSERT_TRUE(a.Adia(QStringLiteral("insert into Simples (Matricula) values (?)"), {1}));
    const QSet<QString> todas{QStringLiteral("gps"), QStringLiteral("simples")};
    struct TCaso {
        const char *sql;
        QSet<QString> tabelas;
    };
    const TCaso casos[] = {
        {"select Estado from Empregdr where Codigo = ?", {}},
        {"select count(*), Matricula from gps where Matricula between ? and ?", {"gps"}},
        {"select a.X from Pagm_Sal a, Simples b, GPS c", todas},
        {"delete from Reg_Finc where Data = ?", {}},
        {"update GPS set Ano_Rec = 0 where Matricula = ?", {"gps"}},
        {"SAVEPOINT KV_PS1", todas},
        {"ROLLBACK TO SAVEPOINT KV_PS1", todas},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(a.Precedem(QString::fromUtf8(c.sql)), c.tabelas);
    }
}

class InsercoesAdiadasBanco : public kvtest::TesteDoisMotores
{
};

// Rows of every kind of value, nulls and quotes included, inserted in a
// transaction that holds them: a read in the same transaction sees them,
// and they are the rows the same inserts store one by one. On a server the
// inserts wait for that read and go in fewer statements.
TEST_P(InsercoesAdiadasBanco, BlocoGravaAsMesmasLinhas)
{
    for (const char *tabela : {"Direta", "Adiada"})
        dm().ComandoExec(QStringLiteral("create table %1 (N integer not null primary key, Valor numeric(15, 2), "
                                        "Taxa double precision, Data date, Nome varchar(40), Tipo varchar(1))")
                             .arg(QString::fromLatin1(tabela)));
    auto insere = [&](const QString &tabela) {
        for (int n = 1; n <= 40; ++n)
            dm().ComandoExec(QStringLiteral("insert into %1 (N, Valor, Taxa, Data, Nome, Tipo) values (?, ?, ?, ?, ?, 'S')")
                                 .arg(tabela),
                             {n, n % 7 == 0 ? QVariant() : QVariant(n * 10.25), n / 3.0,
                              n % 5 == 0 ? QVariant() : QVariant(QDate(2025, 1 + n % 12, n % 28 + 1)),
                              n % 4 == 0 ? QVariant() : QVariant(QStringLiteral("D'Ávila %1").arg(n))});
    };
    auto linhas = [&](const QString &tabela) {
        QStringList r;
        TConsultaBanco q = dm().Executa(QStringLiteral("select N, Valor, Taxa, Data, Nome, Tipo from %1 order by N").arg(tabela));
        while (q.next()) {
            QStringList l;
            for (int i = 0; i < q.record().count(); ++i)
                l << (q.isNull(i) ? QStringLiteral("<nulo>") : q.value(i).toString());
            r << l.join('|');
        }
        return r;
    };
    dm().EmTransacao([&] { insere(QStringLiteral("Direta")); });
    dm().EmTransacao([&] {
        dm().AdiaInsercoes();
        const qint64 antes = dm().ComandosExecutados();
        insere(QStringLiteral("Adiada"));
        EXPECT_EQ(dm().ComandosExecutados() - antes, motor() == TMotor::Firebird ? 0 : 40);
        EXPECT_EQ(linhas(QStringLiteral("Adiada")).size(), 40);
        EXPECT_LT(dm().ComandosExecutados() - antes, motor() == TMotor::Firebird ? 10 : 42);
    });
    const QStringList direta = linhas(QStringLiteral("Direta"));
    ASSERT_EQ(direta.size(), 40);
    EXPECT_EQ(linhas(QStringLiteral("Adiada")), direta);
    EXPECT_TRUE(direta[6].contains(QStringLiteral("<nulo>"))) << direta[6].toStdString();
    EXPECT_TRUE(direta[0].contains(QStringLiteral("D'Ávila 1"))) << direta[0].toStdString();

    // holding ends on request: what is held goes, and the next insert runs
    dm().EmTransacao([&] {
        dm().AdiaInsercoes();
        dm().ComandoExec("insert into Adiada (N, Tipo) values (?, 'A')", {43});
        const qint64 antes = dm().ComandosExecutados();
        dm().AdiaInsercoes(false);
        dm().ComandoExec("insert into Adiada (N, Tipo) values (?, 'A')", {44});
        EXPECT_EQ(dm().ComandosExecutados() - antes, motor() == TMotor::Firebird ? 2 : 1);
    });

    // held inserts still waiting are stored by the commit (a lone one, with
    // a null, as it came), and dropped by a rollback
    dm().EmTransacao([&] {
        dm().AdiaInsercoes();
        dm().ComandoExec("insert into Adiada (N, Nome, Tipo) values (?, ?, 'C')", {41, QVariant()});
    });
    EXPECT_THROW(dm().EmTransacao([&] {
        dm().AdiaInsercoes();
        dm().ComandoExec("insert into Adiada (N, Tipo) values (?, 'R')", {42});
        throw EKelvaran(QStringLiteral("desfeita"));
    }),
                 EKelvaran);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Adiada where N > 40"), 3.0);
}

KV_INSTANCIA_DOIS_MOTORES(InsercoesAdiadasBanco);

// A held insert the server refuses fails its transaction wherever it is
// sent: by a batch read of a run's context, by a lookup that gives "" on
// any failure, by a read whose caller drops its failure, by a savepoint, at
// the commit. The statement that sent it raises the insert's own failure,
// never its own; whatever a caller catches, every later statement and the
// commit raise it again, and nothing of the transaction is stored. The next
// transaction starts clean. (Only a server holds inserts.)
class InsercoesAdiadasFalha : public kvtest::TesteDoisMotores
{
};

TEST_P(InsercoesAdiadasFalha, FalhaDoEnvioNaoSePerde)
{
    dm().ComandoExec("create table Empregad (Matricula integer not null primary key, Nome varchar(40), "
                     "constraint kv_nome check (Nome <> 'XX'))");
    dm().ComandoExec("insert into Empregad (Matricula, Nome) values (100, 'Cem')");
    TContextoExecucao contexto(dm(), {});
    // how each case sends what is held, and what its caller sees
    struct TCaso {
        const char *onde;
        std::function<void()> envia;
    };
    const TCaso casos[] = {
        {"a batch read of the run context",
         [&] {
             contexto.IniciaLote({100});
             EXPECT_THROW(dm().Executa("select Nome from Empregad where Matricula = ?", {100}),
                          EBancoDados);
         }},
        {"a lookup that gives \"\" on failure",
         [&] { EXPECT_EQ(dm().GetTableValue("Empregad", "Matricula", {100}, "Nome"), QString()); }},
        {"a read whose caller drops the failure",
         [&] {
             try {
                 dm().ComandoSelect("select count(*) from Empregad");
                 ADD_FAILURE() << "the read went on";
             } catch (const EBancoDados &e) {
                 EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Recusado) << e.Mensagem().toStdString();
             }
         }},
        {"a savepoint", [&] { EXPECT_THROW(dm().EmPontoSalvamento([] {}), EBancoDados); }},
        {"the commit", [] {}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.onde);
        try {
            dm().EmTransacao([&] {
                dm().AdiaInsercoes();
                for (const auto &[m, nome] : {std::pair{1, "Um"}, {2, "XX"}, {3, "Tres"}})
                    dm().ComandoExec("insert into Empregad (Matricula, Nome) values (?, ?)", {m, nome});
                c.envia();
                if (dm().InsercoesFalharam()) {
                    EXPECT_THROW(dm().ComandoSelect("select count(*) from Empregad"), EBancoDados);
                    EXPECT_THROW(dm().ConfereInsercoes(), EBancoDados);
                }
            });
            ADD_FAILURE() << "the transaction was committed";
        } catch (const EBancoDados &e) {
            EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Recusado) << e.Mensagem().toStdString();
            EXPECT_EQ(e.Causa(), "A tabela Empregad recusou um dos valores.");
        }
        EXPECT_FALSE(dm().InsercoesFalharam());
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad"), 1.0);
    }
    dm().EmTransacao([&] {
        dm().AdiaInsercoes();
        dm().ComandoExec("insert into Empregad (Matricula, Nome) values (?, ?)", {4, "Quatro"});
    });
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad"), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Servidor, InsercoesAdiadasFalha, ::testing::Values(TMotor::Firebird),
                         kvtest::nomeParametroMotor);

} // namespace
