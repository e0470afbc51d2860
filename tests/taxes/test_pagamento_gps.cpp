// The GPS payment register on both engines: entering the contribution box
// fills the guide's amounts and due date, keeps amounts already typed, and
// a kind other than 3, 4 or 5 is refused.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "taxes/uPagamentoGPS.h"

#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

class PagamentoGPSTela : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 2000);
        dm().ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Emp, "
                         "Vlr_INSS_Pat) values (1, 2024, 3, 4, 2024, 3, 40, 50)");
        fdmKelvaran = &dm();
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    static void digita(QLineEdit *e, const QString &texto, QWidget *depois)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
};

TEST_P(PagamentoGPSTela, ValoresDaGuiaAoEntrarNaContribuicao)
{
    auto tela = std::make_unique<TfPagamentoGPS>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->FormActivate();
    EXPECT_EQ(tela->windowTitle(), "Registrar Pagamento de GPS");

    tela->btnInclude->click();
    digita(tela->edMatricula, "1", tela->edAno);
    EXPECT_EQ(tela->edNome->text(), "Empregado 1");
    digita(tela->edAno, "2024", tela->edMes);
    digita(tela->edMes, "3", tela->edReferencia);
    digita(tela->edReferencia, "4", tela->edINSSEmpregado);
    EXPECT_EQ(tela->DataSet()->AsFloat("Vr_INSS_Emp"), 40);
    EXPECT_EQ(tela->DataSet()->AsFloat("Vr_INSS_Pat"), 50);
    EXPECT_EQ(tela->DataSet()->AsDate("Dt_Vencimento"), QDate(2024, 4, 5)); // 7 April 2024 is a Sunday

    // a typed amount survives entering the box again
    digita(tela->edINSSEmpregado, "41", tela->edINSSEmpregador);
    tela->edINSSEmpregado->setFocus(Qt::TabFocusReason);
    tela->edMulta->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tela->DataSet()->AsFloat("Vr_INSS_Emp"), 41);
    digita(tela->edMulta, "2", tela->edINSSEmpregador);
    EXPECT_EQ(tela->DataSet()->AsFloat("Vr_Pago"), 93);

    // a kind that is no guide's
    digita(tela->edReferencia, "2", tela->edMulta);
    mensagens.clear();
    tela->btnSave->click();
    EXPECT_EQ(mensagens, QStringList({"Valor inválido para \"2\"!"}));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_GPS"), 0);

    digita(tela->edReferencia, "4", tela->edMulta);
    mensagens.clear();
    tela->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Vr_INSS_Emp, Vr_INSS_Pat, Dt_Vencimento, Multa, Vr_Pago from Pagm_GPS "
                               "where Matricula = 1 and Ano_Ref = 2024 and Mes_Ref = 3 and Referencia = 4");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 41);
    EXPECT_EQ(q.value(1).toDouble(), 50);
    EXPECT_EQ(DataDeValor(q.value(2)), QDate(2024, 4, 5));
    EXPECT_EQ(q.value(3).toDouble(), 2);
    EXPECT_EQ(q.value(4).toDouble(), 93);
}

KV_INSTANCIA_DOIS_MOTORES(PagamentoGPSTela);

} // namespace
