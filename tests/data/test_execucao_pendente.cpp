// The marks of the runs, on both engines: a run marked and left before its
// end is told once no workstation runs it, with the run, when it began, how
// it ended and what to do; a run that reaches its end takes its mark away
// (a run of every employee, the month's marks of single employees too). The
// vacation and the termination of one employee are held by the employee.
#include "tests/data/kvBancoTeste.h"

#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "foundation/kvExcecao.h"

#include <QDateTime>
#include <functional>

using kvtest::TesteDoisMotores;

namespace {

class ExecucaoPendente : public TesteDoisMotores
{
};

// "iniciado em …" as the message writes the start.
QString Iniciado(const TExecucaoInterrompida &e)
{
    return e.Inicio.toString(QStringLiteral("dd/MM/yyyy 'às' hh:mm"));
}

// Another workstation marks a run and holds it: here it is not told; let
// go before its end (as a copy killed lets go), it is told, by the
// message of its kind and end; a run that reaches its end takes the marks
// it covers away.
TEST_P(ExecucaoPendente, ContadaQuandoNinguemAExecuta)
{
    EXPECT_TRUE(ExecucoesInterrompidas(dm()).isEmpty());
    TfdmKelvaran outra;
    banco->Conecta(outra);
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    {
        TExecucaoMes execucao(outra, TExecucaoMes::Salarios, 2025, 3);
        ASSERT_TRUE(execucao.Obtem());
        TMarcaExecucao(execucao).Inicia();
        EXPECT_TRUE(ExecucoesInterrompidas(dm()).isEmpty());
    }
    QList<TExecucaoInterrompida> r = ExecucoesInterrompidas(dm());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Tipo, TExecucaoMes::Salarios);
    EXPECT_EQ(r[0].Ano, 2025);
    EXPECT_EQ(r[0].Mes, 3);
    EXPECT_EQ(r[0].Matricula, 0);
    EXPECT_GE(r[0].Inicio, antes);
    EXPECT_LE(r[0].Inicio, QDateTime::currentDateTime());
    EXPECT_EQ(AvisoExecucoesInterrompidas(dm()),
              "O processamento dos salários de 03/2025, iniciado em " + Iniciado(r[0]) +
                  ", não chegou ao fim: o programa foi fechado ou o computador desligou antes do fim. Os empregados "
                  "já gravados estão completos, mas os demais não foram processados. Processe novamente os salários "
                  "de 03/2025 em \"Pagamento de Salários\".");
    // the filters of the screens
    EXPECT_EQ(ExecucoesInterrompidas(dm(), TExecucaoMes::Salarios, 2025, 3).size(), 1);
    EXPECT_TRUE(ExecucoesInterrompidas(dm(), TExecucaoMes::Salarios, 2025, 4).isEmpty());
    EXPECT_TRUE(ExecucoesInterrompidas(dm(), TExecucaoMes::DecimoTerceiro, 2025).isEmpty());

    // one employee's run of the month reaching its end leaves the month told
    TExecucaoMes mes(dm(), TExecucaoMes::Salarios, 2025, 3);
    ASSERT_TRUE(mes.Obtem());
    {
        TMarcaExecucao uma(mes, 7, QDate(), "o salário de 03/2025 de Ana (matrícula 7)");
        uma.Inicia();
        uma.Conclui();
        TMarcaExecucao(mes, 8, QDate(), "o salário de 03/2025 de Bia (matrícula 8)").Inicia();
    }
    // (held here meanwhile: told to no one)
    EXPECT_TRUE(ExecucoesInterrompidas(outra).isEmpty());
    // the whole month reaching its end takes both marks away
    TMarcaExecucao todos(mes);
    todos.Inicia();
    todos.Conclui();
    EXPECT_TRUE(ExecucoesInterrompidas(outra).isEmpty());
    // none of the program's tables
    EXPECT_FALSE(dm().ListaTabelas().contains(QStringLiteral("KV_EXECUCAO_PENDENTE"), Qt::CaseInsensitive));
}

// Each kind of run and each way of stopping, as the user reads it.
TEST_P(ExecucaoPendente, MensagemDeCadaExecucao)
{
    struct Caso
    {
        const char *nome;
        std::function<std::unique_ptr<TExecucaoMes>()> execucao;
        int matricula;
        QDate dia;
        QString descricao;
        TFimExecucao fim; // how the run stopped
        QString mensagem; // after "O processamento ", "iniciado em …"
    };
    const QString fechado = "o programa foi fechado ou o computador desligou antes do fim";
    const QString coletivo = " Os empregados já gravados estão completos, mas os demais não foram processados.";
    const QString um = " O processamento pode não ter sido gravado, ou os seus documentos podem não ter sido gerados.";
    const Caso casos[] = {
        {"salários cancelados",
         [&] { return std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::Salarios, 2025, 11); }, 0, QDate(), QString(),
         TFimExecucao::Cancelada,
         "dos salários de 11/2025, iniciado em %1, não chegou ao fim: foi cancelado." + coletivo +
             " Processe novamente os salários de 11/2025 em \"Pagamento de Salários\"."},
        {"salário de um empregado",
         [&] { return std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::Salarios, 2025, 11); }, 5, QDate(),
         "o salário de 11/2025 de Ana (matrícula 5)", TFimExecucao::Interrompida,
         "do salário de 11/2025 de Ana (matrícula 5), iniciado em %1, não chegou ao fim: " + fechado + "." + um +
             " Processe novamente o salário de 11/2025 de Ana (matrícula 5) em \"Pagamento de Salários\"."},
        {"décimo terceiro parado numa falha",
         [&] { return std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::DecimoTerceiro, 2024, 12); }, 0, QDate(),
         QString(), TFimExecucao::Falhou,
         "do décimo terceiro salário de 2024, iniciado em %1, não chegou ao fim: parou numa falha." + coletivo +
             " Processe novamente o décimo terceiro salário de 2024 em \"Pagamento de Décimo Terceiro Salário\"."},
        {"férias interrompidas",
         [&] { return std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::Ferias, 3, QStringLiteral("Carla")); }, 0,
         QDate(2025, 4, 5), "as férias de Carla (matrícula 3) com início em 05/04/2025", TFimExecucao::Interrompida,
         "das férias de Carla (matrícula 3) com início em 05/04/2025, iniciado em %1, não chegou ao fim: " + fechado +
             "." + um +
             " Processe novamente as férias de Carla (matrícula 3) com início em 05/04/2025 em \"Pagamento de "
             "Férias\"."},
        {"rescisão parada numa falha",
         [&] { return std::make_unique<TExecucaoMes>(dm(), TExecucaoMes::Rescisao, 4, QStringLiteral("Dora")); }, 0,
         QDate(), QString(), TFimExecucao::Falhou,
         "da rescisão de Dora (matrícula 4), iniciado em %1, não chegou ao fim: parou numa falha." + um +
             " Processe novamente a rescisão de Dora (matrícula 4) em \"Rescisão de Contrato\"."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        {
            auto execucao = c.execucao();
            ASSERT_TRUE(execucao->Obtem());
            TMarcaExecucao marca(*execucao, c.matricula, c.dia, c.descricao);
            marca.Inicia();
            if (c.fim != TFimExecucao::Interrompida)
                marca.Encerra(c.fim);
        }
        const QList<TExecucaoInterrompida> r = ExecucoesInterrompidas(dm());
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].Fim, c.fim);
        EXPECT_EQ(MensagemExecucaoInterrompida(r[0]), "O processamento " + c.mensagem.arg(Iniciado(r[0])));
        auto execucao = c.execucao();
        ASSERT_TRUE(execucao->Obtem());
        TMarcaExecucao(*execucao, c.matricula, c.dia, c.descricao).Conclui();
        EXPECT_TRUE(ExecucoesInterrompidas(dm()).isEmpty());
    }
}

// The vacation and the termination of one employee are held by the
// employee, one workstation at a time, whatever month the others run.
TEST_P(ExecucaoPendente, FeriasERescisaoPresasPeloEmpregado)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TExecucaoMes ferias(outra, TExecucaoMes::Ferias, 3, QStringLiteral("Carla"));
    TExecucaoMes rescisao(outra, TExecucaoMes::Rescisao, 3, QStringLiteral("Carla"));
    ASSERT_TRUE(ferias.Obtem());
    ASSERT_TRUE(rescisao.Obtem());
    EXPECT_FALSE(TExecucaoMes(dm(), TExecucaoMes::Ferias, 3, QString()).Obtem());
    EXPECT_FALSE(TExecucaoMes(dm(), TExecucaoMes::Rescisao, 3, QString()).Obtem());
    EXPECT_TRUE(TExecucaoMes(dm(), TExecucaoMes::Ferias, 4, QString()).Obtem());
    EXPECT_TRUE(TExecucaoMes(dm(), TExecucaoMes::Salarios, 3, 3).Obtem());
    EXPECT_TRUE(TExecucaoMes(dm(), TExecucaoMes::Salarios, 2025, 3).Obtem());
    EXPECT_EQ(TExecucaoMes(dm(), TExecucaoMes::Ferias, 3, QStringLiteral("Carla")).MensagemOcupada(),
              "Outra estação de trabalho está processando as férias de Carla (matrícula 3) neste momento. Aguarde o "
              "fim desse processamento e processe novamente.");
}

// A vacation's mark goes in with the vacation's own rows: a store rolled
// back leaves no mark; one committed leaves it (its copy killed before the
// documents: told) until the run reaches its end.
TEST_P(ExecucaoPendente, MarcaGravadaComOQueAExecucaoGrava)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    const auto ferias = [](TfdmKelvaran &estacao, const std::function<void(TMarcaExecucao &)> &grava) {
        TExecucaoMes execucao(estacao, TExecucaoMes::Ferias, 3, QStringLiteral("Carla"));
        ASSERT_TRUE(execucao.Obtem());
        TMarcaExecucao marca(execucao, 0, QDate(2025, 5, 5),
                             QStringLiteral("as férias de Carla (matrícula 3) com início em 05/05/2025"));
        grava(marca);
    };
    ferias(outra, [&](TMarcaExecucao &marca) {
        const std::function<void()> poe = marca.NaTransacao();
        EXPECT_THROW(outra.EmTransacao([&] {
            poe();
            throw EKelvaran(QStringLiteral("falha ao gravar"));
        }),
                     EKelvaran);
    });
    EXPECT_TRUE(ExecucoesInterrompidas(dm()).isEmpty());
    ferias(outra, [&](TMarcaExecucao &marca) { outra.EmTransacao(marca.NaTransacao()); });
    const QList<TExecucaoInterrompida> r = ExecucoesInterrompidas(dm());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Tipo, TExecucaoMes::Ferias);
    EXPECT_EQ(r[0].Matricula, 3);
    ferias(dm(), [&](TMarcaExecucao &marca) {
        dm().EmTransacao(marca.NaTransacao());
        marca.Conclui();
    });
    EXPECT_TRUE(ExecucoesInterrompidas(dm()).isEmpty());
}

// A run of 3 employees cut short is told by what it left: the employees
// it stored against those it was to store, then, once all are stored, only
// the documents that wait ("os demais não foram processados" while all
// were); once nothing waits it is told no more (the same notice came at
// every start until the month was processed again). An earlier version's
// table of marks, without the number of employees, gains it.
TEST_P(ExecucaoPendente, ContaOQueFaltaEDeixaDeSerDitaQuandoNadaFalta)
{
    dm().EstruturaBaseDados();
    // (the table as an earlier version made it)
    dm().ComandoExec("CREATE TABLE KV_EXECUCAO_PENDENTE (TIPO INTEGER NOT NULL, ANO INTEGER NOT NULL, MES INTEGER "
                     "NOT NULL, DIA INTEGER NOT NULL, MATRICULA INTEGER NOT NULL, SITUACAO INTEGER NOT NULL, INICIO "
                     "VARCHAR(19), DESCRICAO VARCHAR(250), PRIMARY KEY (TIPO, ANO, MES, DIA, MATRICULA))");
    TfdmKelvaran outra;
    banco->Conecta(outra);
    {
        TExecucaoMes execucao(outra, TExecucaoMes::Salarios, 2025, 3);
        ASSERT_TRUE(execucao.Obtem());
        TMarcaExecucao(execucao, 0, QDate(), QString(), 3).Inicia();
        // two employees stored, one of them waiting for his payslip
        outra.EmTransacao([&] {
            AnotaDocumentos(outra, execucao, 1, QString());
            AnotaDocumentos(outra, execucao, 2, QStringLiteral("pedido"));
        });
    }
    const auto aviso = [&] {
        const QList<TExecucaoInterrompida> r = ExecucoesInterrompidas(dm());
        return r.isEmpty() ? QString() : AvisoExecucoesInterrompidas(dm()).section(": ", 1);
    };
    const QString inicio = "o programa foi fechado ou o computador desligou antes do fim. ";
    EXPECT_EQ(aviso(), inicio + "Foram gravados 2 de 3 empregados, que estão completos; 1 empregado não foi "
                                "processado. Processe novamente os salários de 03/2025 em \"Pagamento de Salários\".");
    ConcluiExecucoesCompletas(dm());
    EXPECT_FALSE(aviso().isEmpty());
    // the third stored (as a run of one employee of the month would not
    // count: this one is the same run's)
    {
        TExecucaoMes execucao(outra, TExecucaoMes::Salarios, 2025, 3);
        outra.EmTransacao([&] { AnotaDocumentos(outra, execucao, 3, QString()); });
    }
    EXPECT_EQ(aviso(), inicio + "Os 3 empregados que ele devia gravar foram gravados e estão completos; faltam só "
                                "documentos, que o programa oferece gerar.");
    ConcluiExecucoesCompletas(dm());
    ASSERT_EQ(DocumentosPendentes(dm()).size(), 1);
    EXPECT_FALSE(aviso().isEmpty()) << "a payslip waits";
    // its payslip made: nothing is missing, and nothing is told
    DocumentosFeitos(dm(), DocumentosPendentes(dm()));
    EXPECT_TRUE(DocumentosPendentes(dm()).isEmpty());
    EXPECT_FALSE(aviso().isEmpty());
    ConcluiExecucoesCompletas(dm());
    EXPECT_EQ(aviso(), QString());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from KV_DOCUMENTO_PENDENTE"), 0.0);
}

// A collective run's batches: one that stores employees who wait for no
// document writes no row of documents and counts them on the run's mark in
// one statement (each employee of a run without documents cost a row, and
// two statements, in the batch); an employee the batch undid (left out of
// its list) is not counted; one who waits for his payslip has his row. Cut
// short after two batches of a run of 5, 4 are told stored (2 + 2).
TEST_P(ExecucaoPendente, LoteSemDocumentosSoContaOsEmpregados)
{
    dm().EstruturaBaseDados();
    TfdmKelvaran outra;
    banco->Conecta(outra);
    QStringList comandos;
    {
        TExecucaoMes execucao(outra, TExecucaoMes::Salarios, 2025, 4);
        ASSERT_TRUE(execucao.Obtem());
        TMarcaExecucao marca(execucao, 0, QDate(), QString(), 5);
        marca.Inicia();
        outra.DefineAntesDoComando([&](const QString &sql) {
            if (sql.contains("_PENDENTE"))
                comandos << sql.simplified();
        });
        // employee 3 was undone in the first batch (a savepoint): taken by
        // the next, with his payslip
        marca.Anota(1, QString());
        marca.Anota(2, QString());
        marca.Anota(3, QStringLiteral("pedido"));
        outra.EmTransacao([&] { marca.GravaLote({1, 2}); });
        ASSERT_EQ(comandos.size(), 1) << comandos.join('|').toStdString();
        EXPECT_TRUE(comandos[0].startsWith("update KV_EXECUCAO_PENDENTE set GRAVADOS")) << comandos[0].toStdString();
        marca.Anota(3, QStringLiteral("pedido"));
        marca.Anota(4, QString());
        outra.EmTransacao([&] { marca.GravaLote({3, 4}); });
        outra.DefineAntesDoComando({});
    }
    EXPECT_EQ(dm().ComandoSelect("select count(*) from KV_DOCUMENTO_PENDENTE").toInt(), 1);
    EXPECT_EQ(dm().ComandoSelect("select MATRICULA from KV_DOCUMENTO_PENDENTE").toInt(), 3);
    const QList<TExecucaoInterrompida> r = ExecucoesInterrompidas(dm());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Gravados, 4);
    EXPECT_TRUE(AvisoExecucoesInterrompidas(dm()).contains(
        "Foram gravados 4 de 5 empregados, que estão completos; 1 empregado não foi processado."))
        << AvisoExecucoesInterrompidas(dm()).toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(ExecucaoPendente);

} // namespace
