// The vacation administration and the acquisition-period review screens,
// offscreen on both engines: real and virtual rows painted by their kind,
// the detail lines of the selected row, and a review that closes a period
// and reopens it without touching a processed vacation of the same month.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "payroll/uAdministrarFerias.h"
#include "payroll/uApuracaoFerias.h"
#include "payroll/uApurarFerias.h"
#include "screens/uListaAba.h"

#include <QCheckBox>
#include <QLabel>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

class AdministrarFerias : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 10), 2000);
        kvtest::Empregado(dm(), 2, 1, QDate(2019, 1, 7), 1800);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2023, 6, 30)});
        // employee 1: a processed vacation of 20 days starting in the month
        // the first period ends, and a closing row of the second period;
        // employee 2 (terminated): a processed vacation
        ferias(1, 2021, 3, 1, QDate(2020, 3, 10), QDate(2021, 3, 15), 20, 1);
        FechaPeriodo(dm(), 1, QDate(2021, 3, 10), QDate(2022, 3, 9));
        ferias(2, 2020, 2, 1, QDate(2019, 1, 7), QDate(2020, 2, 3), 30, 1);
        fdmKelvaran = &dm();
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao == mrOk ? mrOk : mrYes;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    void ferias(int m, int ano, int mes, int fracao, const QDate &aquisic, const QDate &inicio, int dias, int marca)
    {
        dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, "
                         "Dt_Ini_Aquisic, Dt_Fim_Aquisic, Salario_Ferias, Adicional, Vlr_INSS_Emp, Imposto_Renda, "
                         "Descontos, Vr_Dobra_Ferias, Vr_Terco_Dobra_Ferias, Qt_Prevista, Qt_Concedida, "
                         "Qt_Convertida, Ic_Processamento) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?, 1333.33, 444.44, 150.00, 0, 0, 1333.33, 444.44, 30, ?, 0, ?)",
                         {m, ano, mes, fracao, inicio, inicio.addDays(dias - 1), aquisic,
                          aquisic.addMonths(12).addDays(-1), dias, marca});
    }
    std::unique_ptr<TfAdministrarFerias> abre()
    {
        auto t = std::make_unique<TfAdministrarFerias>(nullptr, &dm());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->resize(1000, 500);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
};

TEST_P(AdministrarFerias, LinhasPintadasPeloProcessamentoEDetalhe)
{
    auto tela = abre();
    TEditBuffer *ds = tela->DataSet();
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->RecordCount(), 3);
    TqzDBGrid *grade = tela->Lista->DBGrid;
    EXPECT_FALSE(grade->Columns().FindField("Ic_Processamento")->Visible());
    grade->clearSelection();
    grade->setCurrentIndex(QModelIndex());
    const QImage img = grade->viewport()->grab().toImage();
    const int col = grade->Columns().FindField("Matricula")->Index();
    for (int r = 0; r < 3; ++r) {
        ds->SetRecNo(r);
        const QColor esperado = ds->AsInteger("Ic_Processamento") == PROCESSAMENTO_VIRTUAL ? TfAdministrarFerias::CorVirtual()
                                                                                          : TfAdministrarFerias::CorReal();
        EXPECT_EQ(img.pixelColor(grade->columnViewportPosition(col) + 3, grade->rowViewportPosition(r) + 3), esperado)
            << "row " << r;
    }
    if (!qEnvironmentVariableIsEmpty("KV_CAPTURA_TELA"))
        tela->grab().save(qEnvironmentVariable("KV_CAPTURA_TELA") + "/administrar_ferias_" +
                          (motor() == TMotor::SQLite ? "sqlite" : "firebird") + ".png");

    // the closing row: "Salário Férias" with 0,00 and the three totals
    ASSERT_TRUE(ds->Locate("Ic_Processamento", PROCESSAMENTO_VIRTUAL));
    tela->qryHistFeriasAfterScroll();
    ASSERT_EQ(tela->listContracheque->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tela->listContracheque->topLevelItem(i)->text(1).trimmed(), "0,00");
        EXPECT_EQ(tela->listContracheque->topLevelItem(i)->text(2).trimmed(), "0,00");
    }
    // a processed vacation with double pay: lines 111 and 112, the net
    ASSERT_TRUE(ds->Locate("Matricula", 2));
    tela->qryHistFeriasAfterScroll();
    QTreeWidget *l = tela->listContracheque;
    ASSERT_EQ(l->topLevelItemCount(), 8);
    EXPECT_EQ(l->topLevelItem(2)->text(1).trimmed(), "1.333,33");
    EXPECT_EQ(l->topLevelItem(3)->text(1).trimmed(), "444,44");
    EXPECT_EQ(l->topLevelItem(4)->text(2).trimmed(), "150,00");
    EXPECT_EQ(l->topLevelItem(7)->text(1).trimmed(), "3.405,54"); // 3555,54 - 150

    // only active employees: the terminated employee's row is hidden and the choice is kept
    tela->chkSomenteAtivos->setChecked(true);
    tela->chkSomenteAtivosClick();
    EXPECT_EQ(ds->RecordCount(), 2);
    QString valor;
    LeIni(glbArquivoIni, "Preferences", "AtivosfAdministrarFerias", "", valor);
    EXPECT_EQ(valor, "1");
    tela->close();
}

// A double click on a row, or Enter on it, shows that vacation on
// "Detalhe"; the screen stays open (it used to close as a pick list does).
TEST_P(AdministrarFerias, DuploCliqueEEnterMostramODetalheSemFechar)
{
    auto tela = abre();
    TEditBuffer *ds = tela->DataSet();
    ASSERT_EQ(ds->RecordCount(), 3);
    TqzDBGrid *grade = tela->Lista->DBGrid;
    ASSERT_TRUE(ds->Locate("Matricula", 2));
    const int linha = ds->RecNo();
    ds->SetRecNo(linha == 0 ? 1 : 0);
    const QRect r = grade->visualRect(grade->model()->index(linha, grade->Columns().FindField("Matricula")->Index()));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->Paginas->currentWidget(), tela->tabDetail);
    EXPECT_EQ(ds->AsInteger("Matricula"), 2);
    // employee 2's vacation: 1.333,33 + 444,44 + the double 1.333,33 + 444,44
    // - 150,00 of INSS gives the net 3.405,54
    ASSERT_EQ(tela->listContracheque->topLevelItemCount(), 8);
    EXPECT_EQ(tela->listContracheque->topLevelItem(7)->text(1).trimmed(), "3.405,54");

    // back on "Lista", the first row chosen with the keys and Enter
    tela->Paginas->setCurrentWidget(tela->tabList);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Home, Qt::ControlModifier);
    ds->SetRecNo(0);
    const int matricula = ds->AsInteger("Matricula");
    QTest::keyClick(grade, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->Paginas->currentWidget(), tela->tabDetail);
    EXPECT_EQ(ds->AsInteger("Matricula"), matricula);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(" | ").toStdString();
    tela->close();
}

TEST_P(AdministrarFerias, ApuracaoFechaEReabre)
{
    auto tela = abre();
    QStringList pedidos;
    tela->MostraApuracao = [&](const QString &m) { pedidos << m; };
    tela->DataSet()->First();
    tela->btnApurarFeriasClick();
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_FALSE(pedidos.first().isEmpty());
    tela->close();

    // the review of employee 1 seen on 01/03/2023
    TfApurarFerias r(nullptr, &dm());
    r.Hoje = QDate(2023, 3, 1);
    r.edMatricula->setText("1");
    r.show();
    EXPECT_EQ(r.edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(r.edTempoServico->text(), "1087");
    auto situacoes = [&] {
        QStringList s;
        for (int i = 0; i < r.cdsData->rowCount(); ++i)
            s << r.cdsData->item(i, 0)->text() + " " + r.cdsData->item(i, 2)->text();
        return s;
    };
    EXPECT_EQ(situacoes(), (QStringList{"10/03/2020 Incompleto", "10/03/2021 Fechado"}));
    // a click on "Processar" marks; a click elsewhere on a processed period clears it
    r.grdData->CellClick(r.grdData->model()->index(0, TfApurarFerias::colProcessar));
    EXPECT_TRUE(r.cdsData->item(0, TfApurarFerias::colProcessar)->data(Qt::EditRole).toBool());
    r.grdData->CellClick(r.grdData->model()->index(1, TfApurarFerias::colProcessar));
    r.btnProcessarClick();
    EXPECT_EQ(situacoes(), (QStringList{"10/03/2020 Fechado", "10/03/2021 Aberto"}));
    // the processed vacation of March 2021 is untouched, the closing row beside it
    QStringList linhas;
    TConsultaBanco q = dm().Executa("select Ano, Mes, Fracao, Ic_Processamento, Qt_Concedida from Ferias "
                               "where Matricula = 1 order by Ano, Mes, Fracao");
    while (q.next())
        linhas << QStringLiteral("%1/%2/%3 m%4 d%5").arg(q.value(0).toString(), q.value(1).toString(),
                                                        q.value(2).toString(), q.value(3).toString(),
                                                        q.value(4).toString());
    EXPECT_EQ(linhas, (QStringList{"2021/3/1 m1 d20", "2021/3/2 m2 d0"}));
    r.grdData->CellClick(r.grdData->model()->index(0, TfApurarFerias::colProcessar));
    r.btnProcessarClick();
    EXPECT_EQ(situacoes().first(), "10/03/2020 Incompleto");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = 1 and Ic_Processamento = 1"), 1);

    // an unknown employee: the message, nothing listed
    r.edMatricula->setText("9");
    r.edMatriculaExit();
    EXPECT_EQ(mensagens, QStringList{"Empregado \"9\" não registrado!"});
    EXPECT_EQ(r.cdsData->rowCount(), 0);
}

KV_INSTANCIA_DOIS_MOTORES(AdministrarFerias);

} // namespace
