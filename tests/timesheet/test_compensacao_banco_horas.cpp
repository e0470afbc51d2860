// Settling the time bank: compensation of the ticked days on a reference
// date, their return to pending, and the refusal of paid days and of a
// terminated contract.
#include "apuracaoFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "timesheet/uCompensacaoBancoHoras.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

class CompensacaoBancoHoras : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::EmpregadoApuracao(dm(), 7);
        const struct
        {
            int dia;
            const char *situacao;
        } linhas[] = {{6, "Pendente"}, {7, "Pendente"}, {8, "Pendente"}, {9, "Compensado"}, {10, "Lançado"}};
        for (const auto &l : linhas)
            dm().ComandoExec("insert into BCO_HORAS (Matricula, Data, Dia_Semana, Situacao, Saldo_Horas_1, "
                             "Saldo_Horas_2, Dt_Vencimento, Dt_Referencia) values (7, ?, 'Seg', ?, 1.5, 0.25, ?, ?)",
                             {QDate(2024, 5, l.dia), QString::fromUtf8(l.situacao), QDate(2025, 5, l.dia),
                              l.dia == 9 ? QVariant(QDate(2024, 5, 20)) : QVariant()});
    }
    // "dd situation reference" of each row
    QStringList Estado()
    {
        QStringList r;
        for (const TLinhaBancoHoras &l : CarregaBancoHoras(dm(), 7))
            r << QStringLiteral("%1 %2 %3").arg(l.Data.day()).arg(l.Situacao, l.DtReferencia.toString("dd/MM/yyyy"));
        return r;
    }
    std::vector<TLinhaBancoHoras> Marca(std::initializer_list<int> dias)
    {
        auto linhas = CarregaBancoHoras(dm(), 7);
        for (auto &l : linhas)
            l.Compensar = std::find(dias.begin(), dias.end(), l.Data.day()) != dias.end();
        return linhas;
    }
};

TEST_P(CompensacaoBancoHoras, CompensaEDesfaz)
{
    const auto linhas = CarregaBancoHoras(dm(), 7);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_DOUBLE_EQ(linhas[0].SaldoHoras, 1.75);
    EXPECT_EQ(linhas[0].DtVencimento, QDate(2025, 5, 6));
    EXPECT_FALSE(linhas[0].Compensar);

    EXPECT_EQ(CompensaDias(dm(), 7, Marca({6, 7, 8}), QDate(2024, 5, 10)), 3);
    EXPECT_EQ(Estado(), QStringList({"6 Compensado 10/05/2024", "7 Compensado 10/05/2024", "8 Compensado 10/05/2024",
                                     "9 Compensado 20/05/2024", QString::fromUtf8("10 Lançado ")}));
    // no date: the ticked compensated days return to pending
    EXPECT_EQ(CompensaDias(dm(), 7, Marca({7, 9}), QDate()), 2);
    EXPECT_EQ(Estado(), QStringList({"6 Compensado 10/05/2024", "7 Pendente ", "8 Compensado 10/05/2024",
                                     "9 Pendente ", QString::fromUtf8("10 Lançado ")}));
    // nothing ticked writes nothing
    EXPECT_EQ(CompensaDias(dm(), 7, Marca({}), QDate(2024, 5, 11)), 0);
}

// A paid day never changes: ticking it refuses the whole processing.
TEST_P(CompensacaoBancoHoras, DiaLancadoERescisaoRecusados)
{
    const QStringList antes = Estado();
    for (const QDate &referencia : {QDate(2024, 5, 10), QDate()}) {
        try {
            CompensaDias(dm(), 7, Marca({6, 10}), referencia);
            ADD_FAILURE() << "paid day changed";
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().contains("10/05/2024")) << e.Mensagem().toStdString();
        }
        EXPECT_EQ(Estado(), antes);
    }
    // a row paid by another workstation after the list was read stays paid
    auto linhas = Marca({6});
    dm().ComandoExec(QString::fromUtf8("update BCO_HORAS set Situacao = 'Lançado' where Data = ?"), {QDate(2024, 5, 6)});
    EXPECT_EQ(CompensaDias(dm(), 7, linhas, QDate(2024, 5, 10)), 0);
    EXPECT_EQ(Estado().first(), QString::fromUtf8("6 Lançado "));

    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 7", {QDate(2024, 6, 1)});
    EXPECT_TRUE(ContratoRescindido(dm(), 7));
    EXPECT_THROW(CompensaDias(dm(), 7, Marca({7}), QDate(2024, 5, 10)), EKelvaran);
    EXPECT_EQ(Estado()[1], "7 Pendente ");
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(CompensacaoBancoHoras);
