// Runs in batches: what a batch holds and what ends it sooner. A batch sends
// only its items' statements; one whose item fails keeps the items before it.
#include "kvBancoTeste.h"

#include "data/kvLotes.h"
#include "data/kvVezEscrita.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace
{

// Each item inserts its row. With no failure the batch sends the inserts
// and nothing more (no savepoint per item; on a server, in blocks); a
// failing item, or a failing insert that a server only meets
// when the held inserts go at the end of the batch, leaves the items before
// it stored and reported, and its own row and the ones after it absent.
class ProcessaEmLotesBanco : public kvtest::TesteDoisMotores
{
protected:
    // Items that each read the table and insert `linhas` rows of their own,
    // every statement made slow on purpose; the size of each batch, in order.
    struct TExecucao {
        QList<int> Lotes;
        qsizetype Feitos = 0;
        QList<int> Relatados, Gravados;
    };
    TExecucao ExecutaLento(int itens, int linhas, const TLimitesLote &limites,
                           const std::function<bool()> &andamento = {})
    {
        TExecucao r;
        dm().ComandoExec("delete from Itens");
        dm().DefineAntesDoComando([](const QString &) { QThread::msleep(MS_POR_COMANDO); });
        r.Feitos = ProcessaEmLotes<int>(
            dm(), itens,
            [&](qsizetype i) {
                dm().ComandoSelectDbl("select count(*) from Itens where N < ?", {int(i)});
                for (int k = 0; k < linhas; ++k)
                    dm().ComandoExec("insert into Itens (N) values (?)", {int(i) * 100 + k});
                return int(i);
            },
            [&](const std::vector<int> &feitos) {
                r.Lotes << int(feitos.size());
                r.Relatados += QList<int>(feitos.begin(), feitos.end());
                return true;
            },
            {}, limites, andamento);
        dm().DefineAntesDoComando({});
        TConsultaBanco q = dm().Executa("select distinct N / 100 from Itens order by 1");
        while (q.next())
            r.Gravados << q.value(0).toInt();
        return r;
    }
    static constexpr int MS_POR_COMANDO = 30;
};

// However slow the engine (each statement made 30 ms slower, so that an item
// takes longer than a batch may keep anyone waiting), a batch holds its
// items, or fewer when its rows reach their limit or the caller stops the run
// ("Cancelar", asked between items): with no other workstation there, time
// ends no batch.
TEST_P(ProcessaEmLotesBanco, OTamanhoDoLoteNaoEncolheComOMotorLento)
{
    dm().ComandoExec("create table Itens (N integer not null primary key)");
    struct TCaso {
        const char *descricao;
        int itens, linhas;   // items, and rows each writes
        int maxItens, maxLinhas;
        int cancelar;        // the question between items that sees "Cancelar", or 0
        QList<int> lotes;
    };
    const TCaso casos[] = {
        {"items", 12, 1, 5, 4000, 0, {5, 5, 2}},
        {"rows", 10, 3, 100, 7, 0, {3, 3, 3, 1}},
        // asked after the items 0 to 3 (the fifth ends the batch), 5 and 6
        {"Cancelar", 12, 1, 5, 4000, 6, {5, 2}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        TLimitesLote limites;
        limites.Itens = c.maxItens;
        limites.Linhas = c.maxLinhas;
        limites.DuracaoMs = 50;
        int perguntas = 0;
        const TExecucao r =
            ExecutaLento(c.itens, c.linhas, limites, [&] { return ++perguntas != c.cancelar; });
        EXPECT_EQ(r.Lotes, c.lotes);
        int total = 0;
        for (int n : c.lotes)
            total += n;
        EXPECT_EQ(r.Feitos, total);
        QList<int> feitos;
        for (int i = 0; i < total; ++i)
            feitos << i;
        EXPECT_EQ(r.Relatados, feitos);
        EXPECT_EQ(r.Gravados, feitos);
    }
}

// Another workstation waiting to write ends each batch once it has worked
// its time past its first item. On SQLite, a copy that marked its wait for
// the file: with every item taking two statements of 30 ms, a batch of 50 ms
// takes its first item and at most two more. On a server, a workstation
// whose save the server holds behind a row the batch wrote: the batch, of 200
// items (12 s) otherwise, ends for it, and its save goes in.
TEST_P(ProcessaEmLotesBanco, OutraEstacaoQueEsperaEncurtaOLote)
{
    dm().ComandoExec("create table Itens (N integer not null primary key)");
    TLimitesLote limites;
    limites.DuracaoMs = 50;
    if (motor() == TMotor::SQLite) {
        TVezEscrita espera(dm().ArquivoBancoDados());
        espera.Espera();
        limites.Itens = 5;
        const TExecucao r = ExecutaLento(12, 1, limites);
        EXPECT_EQ(r.Feitos, 12);
        EXPECT_EQ(r.Gravados.size(), 12);
        ASSERT_GE(r.Lotes.size(), 4) << r.Lotes.size();
        EXPECT_LE(*std::max_element(r.Lotes.cbegin(), r.Lotes.cend() - 1), 3);
        return;
    }
    dm().ComandoExec("create table Vez (N integer not null primary key, V integer not null)");
    dm().ComandoExec("insert into Vez (N, V) values (1, 0)");
    limites.Itens = 200;
    std::thread estacao;
    std::atomic<bool> gravou{false};
    QString falha;
    QList<int> lotes;
    dm().DefineAntesDoComando([](const QString &) { QThread::msleep(MS_POR_COMANDO); });
    const qsizetype feitos = ProcessaEmLotes<int>(
        dm(), 200,
        [&](qsizetype i) {
            dm().ComandoSelectDbl("select count(*) from Itens where N < ?", {int(i)});
            dm().ComandoExec("insert into Itens (N) values (?)", {int(i) * 100});
            if (i == 0) {
                dm().ComandoExec("update Vez set V = V + 1 where N = 1");
                // the other workstation saves the same row, and waits
                estacao = std::thread([&] {
                    try {
                        TfdmKelvaran outra;
                        banco->Conecta(outra);
                        outra.EmTransacao([&] { outra.ComandoExec("update Vez set V = V + 10 where N = 1"); },
                                          true);
                        gravou = true;
                    } catch (const EKelvaran &e) {
                        falha = e.Mensagem();
                    }
                });
            }
            return int(i);
        },
        [&](const std::vector<int> &r) {
            lotes << int(r.size());
            return false; // the first batch is what is looked at
        },
        {}, limites);
    dm().DefineAntesDoComando({});
    estacao.join();
    ASSERT_EQ(lotes.size(), 1);
    EXPECT_LT(lotes.first(), 200) << "o lote não terminou pela estação que esperava";
    EXPECT_EQ(feitos, lotes.first());
    std::printf("o lote terminou após %d itens\n", lotes.first());
    EXPECT_TRUE(gravou) << falha.toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select V from Vez where N = 1"), 11.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Itens"), double(feitos));
}

// Other workstations connected and doing nothing are no one waiting: with
// time ending a batch for anyone who waits as soon as it is asked, the
// batches keep their size beside an idle connection, and (on a server)
// beside the mark a killed program left behind, which goes. Beside another
// run in batches on a server, whose batches may need the rows this one's
// hold at any moment, time ends each batch.
TEST_P(ProcessaEmLotesBanco, EstacaoConectadaQueNaoEsperaNaoEncurtaOLote)
{
    dm().ComandoExec("create table Itens (N integer not null primary key)");
    struct TCaso {
        const char *descricao;
        bool marcaAbandonada, outraExecucao; // (on a server)
        QList<int> lotes;
    };
    const TCaso casos[] = {
        {"an idle connection", false, false, {5, 5, 2}},
        {"the mark of a killed program", true, false, {5, 5, 2}},
        {"another run in batches", false, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const TCaso &c : casos) {
        if ((c.marcaAbandonada || c.outraExecucao) && motor() == TMotor::SQLite)
            continue;
        SCOPED_TRACE(c.descricao);
        TfdmKelvaran outra;
        banco->Conecta(outra);
        if (c.marcaAbandonada)
            outra.ComandoExec("insert into KV_ESPERA (CONEXAO, TIPO) values (?, 1)",
                              {outra.ComandoSelectDbl("select CURRENT_CONNECTION from RDB$DATABASE") + 1000000});
        outra.ExecucaoEmLotes(c.outraExecucao);
        TLimitesLote limites;
        limites.Itens = 5;
        limites.DuracaoMs = 0;
        const TExecucao r = ExecutaLento(12, 1, limites);
        outra.ExecucaoEmLotes(false);
        EXPECT_EQ(r.Lotes, c.lotes);
        EXPECT_EQ(r.Gravados.size(), 12);
        if (c.marcaAbandonada) {
            EXPECT_EQ(outra.ComandoSelectDbl("select count(*) from KV_ESPERA where TIPO = 1"), 0.0);
        }
    }
}

// Two runs on a server, each holding a row the other's next item writes:
// each waits on the other, which the server parts only at its deadlock check
// (10 s). The write of one of them is cancelled after a moment instead, its
// batch redone, and both runs finish with every item, well before that check.
TEST_P(ProcessaEmLotesBanco, DuasExecucoesPresasUmaNaOutraSeguem)
{
    if (motor() == TMotor::SQLite)
        GTEST_SKIP() << "um arquivo SQLite tem um só escritor de cada vez";
    constexpr qint64 VERIFICACAO_IMPASSE_MS = 10000;
    dm().ComandoExec("create table Vez (N integer not null primary key, V integer not null)");
    for (int n : {1, 2})
        dm().ComandoExec("insert into Vez (N, V) values (?, 0)", {n});
    std::atomic<int> primeiros{0};
    struct TResultado {
        qsizetype feitos = 0;
        qint64 ms = 0;
        QString falha;
    } r[2];
    auto execucao = [&](int k) {
        try {
            TfdmKelvaran m;
            banco->Conecta(m);
            QElapsedTimer relogio;
            relogio.start();
            // item 0 writes its own row, item 1 the other's once both hold theirs
            r[k].feitos = ProcessaEmLotes<int>(
                m, 2,
                [&](qsizetype i) {
                    if (i == 1) {
                        ++primeiros;
                        QElapsedTimer espera;
                        espera.start();
                        while (primeiros.load() < 2 && espera.elapsed() < 20000)
                            QThread::msleep(5);
                    }
                    m.ComandoExec("update Vez set V = V + 1 where N = ?", {i == 0 ? k + 1 : 2 - k});
                    return int(i);
                },
                [](const std::vector<int> &) { return true; });
            r[k].ms = relogio.elapsed();
        } catch (const EKelvaran &e) {
            r[k].falha = e.Mensagem();
        }
    };
    std::thread a(execucao, 0), b(execucao, 1);
    a.join();
    b.join();
    for (const TResultado &x : r) {
        EXPECT_TRUE(x.falha.isEmpty()) << x.falha.toStdString();
        EXPECT_EQ(x.feitos, 2);
        EXPECT_LT(x.ms, VERIFICACAO_IMPASSE_MS / 2) << "a execução esperou pela verificação de impasses";
    }
    std::printf("execuções presas uma na outra: %lld e %lld ms\n", static_cast<long long>(r[0].ms),
                static_cast<long long>(r[1].ms));
    EXPECT_EQ(dm().ComandoSelectDbl("select sum(V) from Vez"), 4.0);
}

TEST_P(ProcessaEmLotesBanco, FalhaDeUmItemGuardaOsAnteriores)
{
    dm().ComandoExec("create table Itens (N integer not null primary key, V integer not null)");
    struct TCaso {
        const char *descricao;
        int falha;           // the item that throws after its insert, or -1
        int nulo;            // the item whose insert breaks "not null", or -1
        QList<int> gravados; // stored and reported
    };
    const TCaso casos[] = {
        {"no failure", -1, -1, {0, 1, 2, 3, 4}},
        {"third item fails", 2, -1, {0, 1}},
        {"first item fails", 0, -1, {}},
        {"insert of the fourth item fails", -1, 3, {0, 1, 2}},
    };
    // what a transaction itself sends (its begin and commit)
    const qint64 inicio = dm().ComandosExecutados();
    dm().EmTransacao([] {});
    const qint64 transacao = dm().ComandosExecutados() - inicio;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        dm().ComandoExec("delete from Itens");
        QList<int> relatados;
        const qint64 antes = dm().ComandosExecutados();
        auto executa = [&] {
            ProcessaEmLotes<int>(
                dm(), 5,
                [&](qsizetype i) {
                    dm().ComandoExec("insert into Itens (N, V) values (?, ?)",
                                     {int(i), i == c.nulo ? QVariant() : QVariant(int(i))});
                    if (i == c.falha)
                        throw EKelvaran(QStringLiteral("falha"));
                    return int(i);
                },
                [&](const std::vector<int> &r) {
                    relatados += QList<int>(r.begin(), r.end());
                    return true;
                });
        };
        if (c.falha < 0 && c.nulo < 0) {
            executa();
            // on a server a block of four and one alone
            EXPECT_EQ(dm().ComandosExecutados() - antes, transacao + (motor() == TMotor::Firebird ? 2 : 5));
        } else {
            EXPECT_THROW(executa(), EKelvaran);
        }
        EXPECT_EQ(relatados, c.gravados);
        QList<int> gravados;
        TConsultaBanco q = dm().Executa("select N from Itens order by N");
        while (q.next())
            gravados << q.value(0).toInt();
        EXPECT_EQ(gravados, c.gravados);
    }
}

// A run inside a transaction the caller opened would join it: its batches
// could not commit what they report, and a failing item could not be undone
// alone. It refuses before its first item, whether the caller lets the
// failure go (all rolled back) or catches it and commits its own row; the
// same run called afterwards, outside, keeps the items before the one that
// fails.
TEST_P(ProcessaEmLotesBanco, DentroDeUmaTransacaoAbertaRecusaENadaGrava)
{
    dm().ComandoExec("create table Itens (N integer not null primary key)");
    QList<int> processados, relatados;
    auto executa = [&] {
        return ProcessaEmLotes<int>(
            dm(), 3,
            [&](qsizetype i) {
                processados << int(i);
                dm().ComandoExec("insert into Itens (N) values (?)", {int(i)});
                if (i == 2)
                    throw EKelvaran(QStringLiteral("falha do item"));
                return int(i);
            },
            [&](const std::vector<int> &r) {
                relatados += QList<int>(r.begin(), r.end());
                return true;
            });
    };
    auto gravados = [&] {
        QList<int> r;
        TConsultaBanco q = dm().Executa("select N from Itens order by N");
        while (q.next())
            r << q.value(0).toInt();
        return r;
    };
    const QString recusa = QString::fromUtf8("O processamento em lotes não pode começar dentro de uma transação "
                                             "já aberta: cada lote é gravado na sua própria transação. Nada foi "
                                             "gravado.");
    struct TCaso {
        const char *descricao;
        bool chamadorSegue; // the caller catches the refusal and commits its own row
        QList<int> gravados;
    };
    const TCaso casos[] = {
        {"the caller lets the failure go", false, {}},
        {"the caller catches it and commits", true, {99}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        dm().ComandoExec("delete from Itens");
        processados.clear();
        relatados.clear();
        QString mensagem;
        auto naTransacao = [&] {
            dm().EmTransacao([&] {
                dm().ComandoExec("insert into Itens (N) values (99)");
                try {
                    executa();
                } catch (const EKelvaran &e) {
                    mensagem = e.Mensagem();
                    if (!c.chamadorSegue)
                        throw;
                }
            });
        };
        if (c.chamadorSegue)
            EXPECT_NO_THROW(naTransacao());
        else
            EXPECT_THROW(naTransacao(), EKelvaran);
        EXPECT_EQ(mensagem, recusa);
        EXPECT_TRUE(processados.isEmpty());
        EXPECT_TRUE(relatados.isEmpty());
        EXPECT_FALSE(dm().TransacaoAberta());
        EXPECT_EQ(gravados(), c.gravados);
    }

    // outside a transaction: the items before the failing one stay
    dm().ComandoExec("delete from Itens");
    processados.clear();
    relatados.clear();
    try {
        executa();
        ADD_FAILURE() << "o item 2 não falhou";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "falha do item");
    }
    EXPECT_EQ(relatados, QList<int>({0, 1}));
    EXPECT_EQ(gravados(), QList<int>({0, 1}));
}

// The day's numbers of the rows a run writes (a server takes them several
// at a time, across the run's batches). Each row gets a number of its own in
// the order of the items; a movement another workstation saves between two
// batches gets its own; and the numbers the run took and did not use are
// given back, so the day's next movement follows the last one stored, also
// after a run its caller stopped. A run that stops at a failing item holds no
// number ahead afterwards: two workstations' next movements of the day
// follow each other.
TEST_P(ProcessaEmLotesBanco, NumerosDoDiaSemRepeticaoNemSobra)
{
    dm().ComandoExec("create table Reg_Finc (Data date not null, Numero integer not null, Matricula integer, "
                     "primary key (Data, Numero))");
    const QString maximo = QStringLiteral("select max(Numero) from Reg_Finc where Data = ?");
    const QString insere = QStringLiteral("insert into Reg_Finc (Data, Numero, Matricula) values (?, ?, ?)");
    const QDate dias[] = {QDate(2025, 3, 14), QDate(2025, 3, 15)};
    TfdmKelvaran outra;
    banco->Conecta(outra);
    auto salvaUm = [&](TfdmKelvaran &m, const QDate &dia, int matricula) {
        int n = 0;
        m.EmTransacao(
            [&] {
                n = m.ReservaProximoNumero(maximo, {dia});
                m.ComandoExec(insere, {dia, n, matricula});
            },
            true);
        return n;
    };
    auto executa = [&](int itens, int falha, QList<int> &relatados, int &lotes, int ateLote = 0) {
        TLimitesLote limites;
        limites.Itens = 7;
        return ProcessaEmLotes<int>(
            dm(), itens,
            [&](qsizetype i) {
                if (i == falha)
                    throw EKelvaran(QStringLiteral("falha"));
                const QDate dia = dias[i % 2];
                const int quantos = 1 + int(i % 3);
                int n = dm().ReservaProximoNumero(maximo, {dia}, quantos);
                for (int k = 0; k < quantos; ++k)
                    dm().ComandoExec(insere, {dia, n++, int(i)});
                return int(i);
            },
            [&](const std::vector<int> &r) {
                relatados += QList<int>(r.begin(), r.end());
                // another workstation saves a movement of the first day
                if (++lotes == 2)
                    salvaUm(outra, dias[0], 999);
                return lotes != ateLote;
            },
            {}, limites);
    };
    auto conta = [&](const QDate &dia) {
        return int(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Data = ?", {dia}));
    };
    auto maior = [&](const QDate &dia) { return int(dm().ComandoSelectDbl(maximo, {dia})); };
    // on both days, another workstation's next movement follows the last one stored
    auto seguemOUltimo = [&] {
        for (const QDate &dia : dias) {
            SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
            const int ultimo = maior(dia);
            EXPECT_EQ(salvaUm(outra, dia, 998), ultimo + 1);
        }
    };

    QList<int> relatados;
    int lotes = 0;
    EXPECT_EQ(executa(40, -1, relatados, lotes), 40);
    EXPECT_GE(lotes, 3);
    EXPECT_EQ(relatados.size(), 40);
    int linhas = 0;
    for (int i = 0; i < 40; ++i)
        linhas += 1 + i % 3;
    EXPECT_EQ(conta(dias[0]) + conta(dias[1]), linhas + 1);
    // the day no one else wrote in: 1, 2, 3… in the order of the items
    QList<int> ordem;
    TConsultaBanco q = dm().Executa("select Matricula from Reg_Finc where Data = ? order by Numero", {dias[1]});
    while (q.next())
        ordem << q.value(0).toInt();
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end()));
    EXPECT_EQ(maior(dias[1]), conta(dias[1]));
    seguemOUltimo();

    // stopped after its third batch
    relatados.clear();
    lotes = 0;
    const qsizetype feitos = executa(40, -1, relatados, lotes, 3);
    EXPECT_EQ(feitos, relatados.size());
    EXPECT_LT(feitos, 40);
    seguemOUltimo();

    relatados.clear();
    lotes = 0;
    EXPECT_THROW(executa(12, 9, relatados, lotes), EKelvaran);
    EXPECT_EQ(relatados.size(), 9);
    const int n = salvaUm(dm(), dias[1], 997);
    EXPECT_GT(n, 0);
    EXPECT_EQ(salvaUm(outra, dias[1], 996), n + 1);
}

// What reports a batch's items reads in one transaction on a server (one
// begin and one commit for the batch's documents, not one each), which the
// screen commits before serving its window; a write made meanwhile commits on
// its own, and a failed read undoes nothing of the batch and goes on.
TEST_P(ProcessaEmLotesBanco, OsRelatosDoLoteLeemNumaTransacao)
{
    dm().ComandoExec("create table Itens (N integer not null primary key)");
    dm().ComandoExec("create table Avisos (N integer not null primary key)");
    TfdmKelvaran outra;
    banco->Conecta(outra);
    // the transactions begun and ended, and where each batch's report starts
    QStringList transacoes;
    dm().DefineAntesDoComando([&](const QString &sql) {
        if (sql == "BEGIN" || sql == "COMMIT" || sql == "ROLLBACK")
            transacoes << sql;
    });
    QList<int> lidos;
    int vistoPelaOutra = -1;
    auto executa = [&](int itens, int falhaEm) {
        TLimitesLote limites;
        limites.Itens = 3;
        return ProcessaEmLotes<int>(
            dm(), itens,
            [&](qsizetype i) {
                dm().ComandoExec("insert into Itens (N) values (?)", {int(i)});
                return int(i);
            },
            [&](const std::vector<int> &feitos) {
                transacoes << "relato";
                for (int i : feitos) {
                    dm().EmLeituras([&] {
                        lidos << int(dm().ComandoSelectDbl("select count(*) from Itens where N <= ?", {i}));
                        if (i == falhaEm)
                            dm().ComandoSelectDbl("select count(*) from TabelaQueNaoExiste");
                    });
                    if (i == 1) {
                        // a screen serving its window between two items
                        dm().EncerraLeituras();
                    }
                    if (i == 4) {
                        dm().EmTransacao([&] { dm().ComandoExec("insert into Avisos (N) values (4)"); });
                        vistoPelaOutra = int(outra.ComandoSelectDbl("select count(*) from Avisos"));
                    }
                }
                return true;
            },
            {}, limites);
    };
    EXPECT_EQ(executa(6, -1), 6);
    EXPECT_EQ(lidos, QList<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(vistoPelaOutra, 1);
    EXPECT_FALSE(dm().TransacaoAberta());
    if (motor() == TMotor::Firebird)
        // items 0 and 1 read together, item 2 alone; item 3 with the read of
        // item 4, whose write commits on its own; then item 5
        EXPECT_EQ(transacoes.join(' '), "BEGIN COMMIT relato BEGIN COMMIT BEGIN COMMIT "
                                        "BEGIN COMMIT relato BEGIN COMMIT BEGIN COMMIT BEGIN COMMIT");
    else
        EXPECT_EQ(transacoes.join(' '), "BEGIN COMMIT relato BEGIN COMMIT relato BEGIN COMMIT");

    dm().ComandoExec("delete from Itens");
    lidos.clear();
    transacoes.clear();
    try {
        executa(3, 2);
        ADD_FAILURE() << "a leitura que falha não chegou a quem executa";
    } catch (const EBancoDados &) {
    }
    EXPECT_FALSE(dm().TransacaoAberta());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Itens"), 3);
    EXPECT_EQ(transacoes.count("ROLLBACK"), motor() == TMotor::Firebird ? 1 : 0);
    dm().DefineAntesDoComando({});
}

KV_INSTANCIA_DOIS_MOTORES(ProcessaEmLotesBanco);

} // namespace
