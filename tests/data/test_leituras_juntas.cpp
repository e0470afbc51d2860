// The reads of one screen's command share a transaction that only reads
// (TfdmKelvaran::TLeiturasJuntas), and of one employee's command also a
// batch of that employee (TLeiturasEmpregado): what a write, a save, a
// message and the end of the command do with it.
#include "kvBancoTeste.h"

#include "data/kvContextoExecucao.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <algorithm>

namespace
{

class LeiturasJuntas : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        kvtest::TesteDoisMotores::SetUp();
        if (!banco || !banco->Disponivel())
            return;
        dm().ComandoExec("create table Itens (Matricula integer not null, N integer not null, "
                         "primary key (Matricula, N))");
        dm().ComandoExec("insert into Itens (Matricula, N) values (1, 1)");
        dm().ComandoExec("insert into Itens (Matricula, N) values (2, 1)");
        dm().DefineAntesDoComando([this](const QString &sql) { comandos << sql.simplified(); });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel())
            dm().DefineAntesDoComando({});
        kvtest::TesteDoisMotores::TearDown();
    }
    int conta(TfdmKelvaran &d) { return int(d.ComandoSelectDbl("select count(*) from Itens")); }
    QStringList comandos;
};

// Three reads: one begin before the first and one commit at the end. A write
// in between ends the reads' transaction and commits by itself (another
// connection sees it before the command ends); the next read begins another.
// Inside, no key may be taken (no writing transaction is open), and no
// transaction seems open to a routine that must write in its own.
TEST_P(LeiturasJuntas, UmaTransacaoQueSoLeEAEscritaGravaSozinha)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    {
        const TfdmKelvaran::TLeiturasJuntas juntas(dm());
        EXPECT_EQ(conta(dm()), 2);
        EXPECT_EQ(conta(dm()), 2);
        EXPECT_TRUE(dm().SoLeituras());
        EXPECT_FALSE(dm().TransacaoAberta());
        EXPECT_THROW(dm().RecuperaProximoNumero("select max(N) from Itens"), EKelvaran);
        dm().ComandoExec("insert into Itens (Matricula, N) values (3, 1)");
        EXPECT_FALSE(dm().SoLeituras());
        EXPECT_EQ(conta(outra), 3);
        EXPECT_EQ(conta(dm()), 3);
        EXPECT_TRUE(dm().SoLeituras());
    }
    EXPECT_FALSE(dm().SoLeituras());
    EXPECT_FALSE(dm().EmAlgumaTransacao());
    const QString c = "select count(*) from Itens";
    const QString i = "insert into Itens (Matricula, N) values (3, 1)";
    EXPECT_EQ(comandos, QStringList({"BEGIN", c, c, "COMMIT", i, "BEGIN", c, "COMMIT"}));
}

// A message box (or question) ends the reads' transaction before it shows:
// nothing is held while the user reads it; the reads after it begin
// another. A save (EmTransacao) does the same before its own transaction.
TEST_P(LeiturasJuntas, MensagemESalvamentoEncerramAsLeituras)
{
    bool abertaNaMensagem = true;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &, int padrao) {
        abertaNaMensagem = dm().EmAlgumaTransacao();
        return padrao;
    });
    {
        const TfdmKelvaran::TLeiturasJuntas juntas(dm());
        conta(dm());
        ShowMessage("Aviso");
        EXPECT_FALSE(abertaNaMensagem);
        conta(dm());
        dm().EmTransacao([&] {
            EXPECT_TRUE(dm().TransacaoAberta());
            dm().ComandoExec("insert into Itens (Matricula, N) values (4, 1)");
        });
        EXPECT_FALSE(dm().EmAlgumaTransacao());
    }
    // after the command the messages end nothing (no hook is left behind)
    abertaNaMensagem = false;
    dm().EmTransacao([&] { ShowMessage("Dentro de um salvamento"); });
    EXPECT_TRUE(abertaNaMensagem);
    const QString c = "select count(*) from Itens";
    EXPECT_EQ(comandos.mid(0, 8), QStringList({"BEGIN", c, "COMMIT", "BEGIN", c, "COMMIT", "BEGIN",
                                               "insert into Itens (Matricula, N) values (4, 1)"}));
}

// An employee's command: the employee's same select asked again is read
// once in each transaction, the reads' and the save's; another employee's
// select goes to the database each time; what the save wrote is read anew.
TEST_P(LeiturasJuntas, OsDoEmpregadoLidosUmaVezPorTransacao)
{
    const QString doEmpregado = "select N from Itens where Matricula = ? order by N";
    {
        const TLeiturasEmpregado leituras(dm(), 1);
        for (int vez = 0; vez < 3; ++vez)
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(doEmpregado, {1}), 1);
        dm().ComandoSelectDbl(doEmpregado, {2});
        dm().ComandoSelectDbl(doEmpregado, {2});
        dm().EmTransacao([&] {
            dm().ComandoExec("delete from Itens where Matricula = ? and N = ?", {1, 1});
            dm().ComandoExec("insert into Itens (Matricula, N) values (?, ?)", {1, 7});
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(doEmpregado, {1}), 7);
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(doEmpregado, {1}), 7);
        });
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(doEmpregado, {1}), 7);
    }
    EXPECT_EQ(dm().Contexto(), nullptr);
    const auto vezes = [&](const QString &inicio) {
        return int(std::count_if(comandos.begin(), comandos.end(),
                                 [&](const QString &s) { return s.startsWith(inicio); }));
    };
    // the employee's three reads: the batch's select, once; again in the
    // reads after the save. In the save, once it wrote the table, the
    // employee's reads go to the database (2); the other employee's too (2)
    EXPECT_EQ(vezes("select N, Matricula as KV_MATRICULA_LOTE from Itens where Matricula "), 2)
        << comandos.join('\n').toStdString();
    EXPECT_EQ(vezes("select N from Itens where Matricula = ?"), 4) << comandos.join('\n').toStdString();
    EXPECT_EQ(vezes("BEGIN"), 3);
}

KV_INSTANCIA_DOIS_MOTORES(LeiturasJuntas);

} // namespace
