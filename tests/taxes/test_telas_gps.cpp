// The guide screens on both engines: the individual GPS (amounts, due-date
// labels, the code by the maternity rule, typed values checked before use),
// the administration of the collection rows, and the DARF worksheet.
#include "tests/data/kvBancoTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "taxes/uAdministrarGPS.h"
#include "taxes/uDarf.h"
#include "taxes/uRecolhimentosINSS.h"
#include "taxes/uRecolhimentosINSSColetivo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

void Linha(TfdmKelvaran &dm, int matricula, int anoRef, int mesRef, int referencia, int anoRec, int mesRec,
           double emp, double pat)
{
    dm.ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Emp, "
                   "Vlr_INSS_Pat) values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, anoRef, mesRef, referencia, anoRec, mesRec, emp, pat});
}

class TelasGPS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        // the guides read the program's data module
        fdmKelvaran = &dm();
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
        kvtest::Empregado(dm(), 2, 1, QDate(2021, 3, 1), 1800);
        dm().ComandoExec("update Empregad set CPF = ?, Telefone = ? where Matricula = 1",
                     {QStringLiteral("12345678909"), QStringLiteral("(61)3333-4444")});
        // 12/2023: salary (one month waited from November) and 13th salary
        Linha(dm(), 1, 2023, 11, 4, 2023, 12, 8.25, 9.75);
        Linha(dm(), 1, 2023, 12, 4, 2023, 12, 90.10, 108.12);
        Linha(dm(), 1, 2023, 12, 3, 2023, 12, 45.5, 54.6);
        // employee 2: maternity leave in December with no employee's contribution
        kvtest::LicencaMaternidade(dm(), 2, QDate(2023, 11, 1), QDate(2024, 2, 28), 120);
        Linha(dm(), 2, 2023, 12, 4, 2023, 12, 0, 150);
        Linha(dm(), 2, 2024, 1, 4, 0, 0, 3, 4);
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
};

TEST_P(TelasGPS, GuiaIndividual)
{
    TfRecolhimentosINSS tela(nullptr, &dm());
    tela.show();
    tela.edMatricula->setText("1");
    tela.edMatriculaExit();
    EXPECT_EQ(tela.lblNome->text(), "Nome: Empregado 1");
    tela.edtAno->setText("2023");
    tela.edtMes->setText("12");
    tela.mnuRecuperarClick();
    EXPECT_EQ(tela.lblSalINSSEmp->text(), "     98,35");
    EXPECT_EQ(tela.lblSalINSSTot->text(), "    216,22");
    EXPECT_EQ(tela.lblDecINSSTot->text(), "    100,10");
    EXPECT_EQ(tela.lblSalRecolherAte->text(), "Recolher até 05/01/2024 (Sexta)");
    EXPECT_EQ(tela.lblDecRecolherAte->text(), "Recolher até 20/12/2023 (Quarta)");
    EXPECT_EQ(tela.DBGrid->rowCount(), 2);
    EXPECT_EQ(tela.DBGrid->item(1, 2)->text(), "Salários e Férias");
    EXPECT_FALSE(tela.chkLei11324->isHidden());
    EXPECT_EQ(tela.CodigoSalarios(), "1600");

    // "Todos" with a fine of 5: each guide takes it
    tela.rbTodos->setChecked(true);
    tela.edMulta->setText("5");
    tela.edMultaExit();
    EXPECT_EQ(tela.lblSalINSSTot2->text(), "    221,22");
    EXPECT_EQ(tela.lblDecINSSTot2->text(), "    105,10");

    // a fine that is not a number: a message, the focus stays, nothing issued
    mensagens.clear();
    tela.edMulta->setText("5x");
    tela.edMultaExit();
    EXPECT_EQ(mensagens, QStringList({"Valor de multa inválido!"}));
    EXPECT_EQ(tela.lblSalINSSTot2->text(), "      0,00");
    mensagens.clear();
    tela.btnImprimirGPS->click();
    EXPECT_EQ(mensagens.value(0), "Valor de multa inválido!");

    // both guides open in the preview, the 13th salary's last
    tela.edMulta->setText("0");
    mensagens.clear();
    {
        kvtest::CapturaDocumento guia;
        tela.btnVisualizarGPS->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(guia.Vezes, 2);
        EXPECT_EQ(kvtest::Apos(guia.Textos, "4 - COMPETÊNCIA"), "13/2023");
        EXPECT_EQ(kvtest::Apos(guia.Textos, "11 - TOTAL"), "    100,10");
        EXPECT_EQ(kvtest::Apos(guia.Textos, "2 - VENCIMENTO\n(Uso exclusivo do INSS)"), "Venc.: 20/12/2023");
    }

    // a month outside the year
    tela.rbSalarios->setChecked(true);
    tela.edtMes->setText("13");
    mensagens.clear();
    tela.mnuRecuperarClick();
    EXPECT_EQ(mensagens, QStringList({"Mês/ano de referência inválido!"}));

    // employee 2: code 1619 by the maternity rule; the waiting row is in no guide
    tela.edMatricula->setText("2");
    tela.edMatriculaExit();
    tela.edtMes->setText("12");
    tela.mnuRecuperarClick();
    EXPECT_GT(tela.DiasLicencaMaternidade(), 0);
    EXPECT_EQ(tela.CodigoSalarios(), "1619");
    tela.edtAno->setText("2024");
    tela.edtMes->setText("1");
    tela.mnuRecuperarClick();
    EXPECT_EQ(tela.lblSalINSSTot->text(), "      0,00");
    EXPECT_EQ(tela.lblSalRecolherAte->text(), "Recolher até");
    EXPECT_TRUE(tela.chkLei11324->isHidden());
    mensagens.clear();
    tela.btnImprimirGPS->click();
    EXPECT_EQ(mensagens, QStringList({"Não há dados disponíveis para visualizar a GPS"}));

    // an unknown employee keeps the one loaded
    mensagens.clear();
    tela.edMatricula->setText("99");
    tela.edMatriculaExit();
    EXPECT_EQ(mensagens, QStringList({"Empregado não registrado!"}));
    EXPECT_EQ(tela.MatriculaCarregada(), 2);
}

// Opened inside a tabbed area (no window activation of its own), the screen
// proposes the month before today at once; a month typed afterwards stays
// through "Visualizar" and the activation that follows the preview.
TEST_P(TelasGPS, MesDigitadoFicaAoVisualizar)
{
    DefineHojeTeste(QDate(2026, 12, 10));
    QMainWindow janela;
    auto *area = new QMdiArea(&janela);
    janela.setCentralWidget(area);
    janela.show();
    QApplication::processEvents();
    auto *tela = new TfRecolhimentosINSS(nullptr, &dm());
    area->addSubWindow(tela)->show();
    QApplication::processEvents();
    EXPECT_EQ(tela->edtAno->text(), "2026");
    EXPECT_EQ(tela->edtMes->text(), "11");

    tela->edMatricula->setText("1");
    tela->edMatriculaExit();
    tela->edtAno->setText("2023");
    tela->edtMes->setText("12");
    tela->mnuRecuperarClick();
    mensagens.clear();
    tela->btnVisualizarGPS->click();
    QEvent ativa(QEvent::WindowActivate);
    QApplication::sendEvent(tela, &ativa);
    QApplication::processEvents();
    EXPECT_EQ(tela->edtAno->text(), "2023");
    EXPECT_EQ(tela->edtMes->text(), "12");
    EXPECT_EQ(tela->lblSalINSSTot->text(), "    216,22");
    area->closeAllSubWindows();
    DefineHojeTeste(QDate());
}

TEST_P(TelasGPS, AdministracaoMoveLinhaEVolta)
{
    TfAdministrarGPS tela(nullptr, &dm());
    tela.show();
    tela.edAno->clear();
    tela.chkSemDataReferenciaAjustada->setChecked(true);
    tela.btnAtualizarClick();
    ASSERT_EQ(tela.grdGPS->rowCount(), 1);
    EXPECT_EQ(tela.edValorRec->text(), "      7,00");
    tela.edAnoRec->setText("2024");
    tela.edMesRec->setText("13");
    mensagens.clear();
    tela.btnAjustarDataReferenciaClick();
    EXPECT_EQ(mensagens, QStringList({"Mês inconsistente!"}));
    tela.edMesRec->setText("1");
    tela.btnAjustarDataReferenciaClick();
    EXPECT_EQ(tela.grdGPS->rowCount(), 0); // no longer waiting

    tela.chkSemDataReferenciaAjustada->setChecked(false);
    tela.edMatricula->setText("2");
    tela.edMes->setText("x"); // not a number: no filter
    tela.btnAtualizarClick();
    ASSERT_EQ(tela.grdGPS->rowCount(), 2);
    tela.grdGPS->setCurrentCell(1, 0);
    EXPECT_EQ(tela.edAnoRec->text(), "2024");
    EXPECT_EQ(tela.edMesRec->text(), "1");
    tela.edAnoRec->setText("0");
    tela.edMesRec->setText("0");
    tela.btnAjustarDataReferenciaClick();
    EXPECT_EQ(tela.grdGPS->currentRow(), 1); // back on the row adjusted
    EXPECT_EQ(tela.grdGPS->item(1, 4)->text(), "0");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from GPS where Ano_Rec = 0 and Mes_Rec = 0"), 1);
}

// An employee number typed that is not registered says so and leaves
// nothing of the employee typed before beside it.
TEST_P(TelasGPS, NumeroDesconhecidoNaoDeixaONomeAnterior)
{
    const auto digita = [](TqxEdit *numero, const QString &texto) {
        numero->setFocus(Qt::TabFocusReason);
        numero->selectAll();
        QTest::keyClicks(numero, texto);
        QTest::keyClick(numero, Qt::Key_Tab);
    };
    const auto confere = [&](QWidget *tela, TqxEdit *numero, const QList<QLineEdit *> &doEmpregado) {
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        digita(numero, "1");
        EXPECT_EQ(doEmpregado.first()->text(), "Empregado 1");
        mensagens.clear();
        digita(numero, "99");
        EXPECT_EQ(mensagens, QStringList({"Empregado não registrado!"}));
        for (QLineEdit *e : doEmpregado)
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    };
    {
        dm().ComandoExec("update Empregad set CPF = '12345678909', Telefone = '5555' where Matricula = 1");
        TfDarf tela(nullptr, &dm());
        confere(&tela, tela.edNuEmpregado, {tela.edNoEmpregado, tela.edCPF, tela.edTelefone});
    }
    {
        TfAdministrarGPS tela(nullptr, &dm());
        confere(&tela, tela.edMatricula, {tela.edNoEmpregado});
    }
}

TEST_P(TelasGPS, DarfPlanilhaEGuia)
{
    QTemporaryDir pasta;
    kvtest::SalarioProcessado(dm(), 1, 2024, 3, 0, 0, 45.67);
    TfDarf tela(nullptr, &dm());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.edPastaPlanilha->setText(pasta.path());
    // no name with holes before the employee is known
    EXPECT_EQ(tela.edNomePlanilha->text(), "");
    QTest::mouseClick(tela.rdFerias, Qt::LeftButton);
    EXPECT_EQ(tela.edNomePlanilha->text(), "");
    QTest::mouseClick(tela.rdSalario, Qt::LeftButton);
    // typed box by box; the name follows the employee and the month
    const auto digita = [](TqxEdit *caixa, const char *texto) {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    };
    digita(tela.edAno, "2024");
    digita(tela.edMes, "2");
    digita(tela.edNuEmpregado, "1");
    EXPECT_EQ(tela.edCPF->text(), "12345678909");
    EXPECT_EQ(tela.edNomePlanilha->text(), "Darf_Salario_2024_02_1_Empregado1.xlsx");
    digita(tela.edMes, "3");
    EXPECT_EQ(tela.edNomePlanilha->text(), "Darf_Salario_2024_03_1_Empregado1.xlsx");
    tela.btnPlanilhaClick();
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath("Darf_Salario_2024_03_1_Empregado1.xlsx")));

    mensagens.clear();
    {
        kvtest::CapturaDocumento guia;
        tela.btnVisualizar->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(guia.Vezes, 1);
        EXPECT_EQ(kvtest::Apos(guia.Textos, "07 - VALOR DO PRINCIPAL"), "     45,67");
        EXPECT_EQ(kvtest::Apos(guia.Textos, "02 - PERÍODO DE APURAÇÃO"), "31/03/2024");
    }

    // no tax in the month: neither guide nor worksheet
    tela.edMes->setText("4");
    tela.edNomePlanilha->setText("outra.xlsx");
    mensagens.clear();
    tela.btnPlanilhaClick();
    EXPECT_EQ(mensagens, QStringList({"Não existe imposto de renda a recolher!"}));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("outra.xlsx")));
    tela.edNuEmpregado->clear();
    mensagens.clear();
    tela.btnPlanilhaClick();
    EXPECT_EQ(mensagens, QStringList({"Forneça o número do empregado!"}));
}

KV_INSTANCIA_DOIS_MOTORES(TelasGPS);

} // namespace
