// The trial-extension and bank-account dialogs on both engines: the proposed
// extension and its dates, the 90-day limit, annulment, typed text that is no
// whole number of days (never pasted into SQL), and the account stored and
// shown again.
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "registry/uContaCorrente.h"
#include "registry/uProrrogarContrato.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {
class Dialogos : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        QString status;
        for (const char *t : {"Empregdr", "Empregad", "Jornada", "Historico"})
            dm().CriaTabela(QString::fromLatin1(t), status);
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 3, 1, QDate(2024, 1, 2), 1500);
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    // Prazo_Prorrogacao, Dt_Fim_Contr, Dt_Fim_Prorrogacao as stored.
    QVariantList prorrogacao()
    {
        TConsultaBanco q = dm().Executa("select Prazo_Prorrogacao, Dt_Fim_Contr, Dt_Fim_Prorrogacao from Empregad "
                                   "where Matricula = 3");
        if (!q.next())
            return {};
        return {q.value(0).isNull() ? QVariant() : QVariant(q.value(0).toInt()),
                q.value(1).isNull() ? QVariant() : QVariant(q.value(1).toDate()),
                q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toDate())};
    }
    std::unique_ptr<TfProrrogarContrato> prorrogar(int prazo)
    {
        auto t = std::make_unique<TfProrrogarContrato>(nullptr, &dm());
        t->edMatricula->setText("3");
        t->edNome->setText("Empregado 3");
        t->edDataAdmissao->setText("02/01/2024");
        t->edPrazoContrato->setText(QString::number(prazo));
        t->show();
        return t;
    }
    void confirma(TfProrrogarContrato &t, const QString &dias)
    {
        t.edPrazoProrrogacao->setText(dias);
        QTest::mouseClick(t.btnConfirmar, Qt::LeftButton);
    }
    QStringList mensagens;
};
} // namespace

TEST_P(Dialogos, ProrrogacaoPropostaGravadaEAnulada)
{
    auto t = prorrogar(30);
    EXPECT_EQ(t->edDataFimContrato->text(), "31/01/2024");
    EXPECT_EQ(t->edPrazoProrrogacao->text(), "60");
    EXPECT_EQ(t->edDataFimProrrogacao->text(), "31/03/2024");
    QTest::mouseClick(t->btnConfirmar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    EXPECT_EQ(prorrogacao(), (QVariantList{60, QDate(2024, 1, 31), QDate(2024, 3, 31)}));

    mensagens.clear();
    confirma(*t, "0");
    EXPECT_EQ(t->edDataFimProrrogacao->text(), "");
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    EXPECT_EQ(prorrogacao(), (QVariantList{0, QDate(2024, 1, 31), QVariant()}));
}

TEST_P(Dialogos, ProrrogacaoAlemDe90DiasOuNaoInteiraNadaGrava)
{
    auto t = prorrogar(45);
    EXPECT_EQ(t->edPrazoProrrogacao->text(), "45");
    confirma(*t, "50");
    EXPECT_EQ(mensagens, QStringList{"Prazo Contrato e Prazo Prorrogação superam 90 dias!"});
    EXPECT_EQ(t->focusWidget(), t->edPrazoProrrogacao);
    const QVariantList antes = prorrogacao();
    EXPECT_EQ(antes.value(0).toInt(), 0);

    // text that is no whole number of days is refused before any SQL
    for (const char *texto : {"10 , CPF = '1'", "1.5", "-5", "abc", "", "9999"}) {
        SCOPED_TRACE(texto);
        mensagens.clear();
        confirma(*t, QString::fromUtf8(texto));
        ASSERT_FALSE(mensagens.isEmpty());
        EXPECT_TRUE(mensagens.last() == "Erro ao registrar a prorrogação!" ||
                    mensagens.last() == "Prazo Contrato e Prazo Prorrogação superam 90 dias!")
            << mensagens.join('|').toStdString();
        EXPECT_EQ(prorrogacao(), antes);
    }
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregad where CPF is not null"), "0");

    mensagens.clear();
    confirma(*t, "45");
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    EXPECT_EQ(prorrogacao(), (QVariantList{45, QDate(2024, 2, 15), QDate(2024, 3, 31)}));
}

TEST_P(Dialogos, ContaPoupancaGravadaEMostradaDeNovo)
{
    {
        TfContaCorrente t(nullptr, &dm());
        t.edMatricula->setText("3");
        t.show();
        t.MostraValor(QString());
        EXPECT_EQ(t.cbxTipo->currentText(), "Conta Corrente");
        t.edBanco->setText(" Banco d'Oeste ");
        t.edAgencia->setText("0001");
        t.cbxTipo->setCurrentText("Conta Poupança");
        QTest::mouseClick(t.btnGravar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"O campo \"Conta\" não contém valor válido!"});
        EXPECT_EQ(t.focusWidget(), t.edConta);
        EXPECT_EQ(dm().ComandoSelect("select Conta_Corrente from Empregad where Matricula = 3"), "");

        mensagens.clear();
        t.edConta->setText("12345-6");
        t.cbxTipo->setCurrentText("Conta Mágica");
        QTest::mouseClick(t.btnGravar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"O campo \"Tipo\" não contém valor válido!"});

        mensagens.clear();
        t.cbxTipo->setCurrentText("Conta Poupança");
        QTest::mouseClick(t.btnGravar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    }
    const QString valor = dm().ComandoSelect("select Conta_Corrente from Empregad where Matricula = 3");
    EXPECT_EQ(valor, "Banco d'Oeste;0001;12345-6;cp");
    TfContaCorrente t(nullptr, &dm());
    t.MostraValor(valor);
    EXPECT_EQ(t.edBanco->text(), "Banco d'Oeste");
    EXPECT_EQ(t.edAgencia->text(), "0001");
    EXPECT_EQ(t.edConta->text(), "12345-6");
    EXPECT_EQ(t.cbxTipo->currentText(), "Conta Poupança");
}

INSTANTIATE_TEST_SUITE_P(Motores, Dialogos, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);
