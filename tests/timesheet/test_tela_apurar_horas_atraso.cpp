// The lateness screens: a late day typed, the totals with and without
// tolerance and their colours, the launch with its questions and the
// worksheet; and the compensation dialog of the time bank.
#include "apuracaoFixtures.h"

#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "screens/uListaAba.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uAdministrarBancoHoras.h"
#include "timesheet/uApurarHorasAtraso.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace kvtest;

namespace {

class TelaApurarHorasAtraso : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        dm().EstruturaBaseDados();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return respostas.isEmpty() ? padrao : respostas.takeFirst();
        });
        DefineAbridorArquivos([this](const QString &f) {
            abertos << f;
            return true;
        });
        EmpregadoApuracao(dm(), 7);
        for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            JornadaDia(dm(), 7, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
        JornadaDia(dm(), 7, QString::fromUtf8("Sábado"), "");
        JornadaDia(dm(), 7, QString::fromUtf8("Domingo"), "");
        EmpregadoApuracao(dm(), 8);
        Jornada1236(dm(), 8, "07:00", "19:00");
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        DefineAbridorArquivos({});
    }
    TfdmKelvaran &dm() { return banco.dm(); }

    template <typename T> std::unique_ptr<T> abre(int matricula, int mes, int ano)
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->show();
        t->edMatricula->setText(QString::number(matricula));
        emit t->edMatricula->OnSaidaComMudanca();
        t->edMes->setText(QString::number(mes));
        t->edAno->setText(QString::number(ano));
        emit t->edAno->OnExit();
        return t;
    }
    int faltas() { return ContaLinhas(dm(), "select count(*) from Reg_Falt where Matricula = 7"); }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
    QList<int> respostas;
    QStringList abertos;
};

TEST_F(TelaApurarHorasAtraso, AtrasoDigitadoLancadoEPlanilha)
{
    auto t = abre<TfApurarHorasAtrasoNormal>(7, 3, 2024);
    EXPECT_EQ(t->windowTitle(), "Apurar Horas de Atraso (Escala Normal)");
    ASSERT_EQ(t->grdData->model()->rowCount(), 31);
    EXPECT_EQ(t->edSaldoHoras2->text(), "0");
    // a month without lateness: the question, then the answer
    QTest::mouseClick(t->btnLancarHorasAtraso, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Confirma o lançamento?", "Sem horas de atraso para processar!"}));
    EXPECT_EQ(faltas(), 0);

    t->PosicionaLinha(3);
    t->grdDataDblClick();
    EXPECT_EQ(t->edData->text(), "04/03/2024");
    t->edEntReg1->setText("08:10");
    QTest::mouseClick(t->btnRegistrar, Qt::LeftButton);
    EXPECT_EQ(t->edSaldoHoras2->text(), "-0,17");
    EXPECT_EQ(t->edSaldoHoras2->palette().color(QPalette::Base), QColor(255, 255, 0));
    // the late day is fuchsia
    EXPECT_EQ(t->grdData->model()->index(3, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 255));

    mensagens.clear();
    QTest::mouseClick(t->btnLancarHorasAtraso, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Confirma o lançamento?", "Operação concluída!"}));
    EXPECT_EQ(faltas(), 1);
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Qt_Minutos from Reg_Falt where Matricula = 7"), 10.2);

    // the deletion's question has Não as its default: the user answers Sim
    mensagens.clear();
    respostas = {mrYes};
    QTest::mouseClick(t->btnExcluirHorasAtraso, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Confirma a operação?", "Operação concluída!"}));
    EXPECT_EQ(faltas(), 0);

    QTemporaryDir pasta;
    const QString antes = glbPastaDocumentos;
    glbPastaDocumentos = pasta.path() + '/';
    QTest::mouseClick(t->btnPlanilha, Qt::LeftButton);
    glbPastaDocumentos = antes;
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].contains("Apuracao_Horas_Atraso_2024_03_")) << abertos[0].toStdString();
    EXPECT_TRUE(QFile::exists(abertos[0]));
}

// A saved month reopened takes each day's occurrence from the registries: a
// vacation registered after the save shows and its days cannot be typed; the
// 12x36 rest days keep their alternation.
TEST_F(TelaApurarHorasAtraso, MesReabertoMostraFeriasRegistradasDepois)
{
    {
        auto t = abre<TfApurarHorasAtrasoNormal>(7, 3, 2024);
        EXPECT_EQ(t->Apuracao().cdsData[10].Ocorrencia, ""); // Monday 11/03
        t->btnGravarApuracaoClick();
    }
    FeriasLinha(dm(), 7, 2024, 3, QDate(2024, 3, 11), QDate(2024, 3, 20), 10);
    auto t = abre<TfApurarHorasAtrasoNormal>(7, 3, 2024);
    ASSERT_EQ(t->Apuracao().cdsData.size(), 31u);
    EXPECT_EQ(t->Apuracao().cdsData[10].Ocorrencia, "Férias");
    EXPECT_EQ(t->Apuracao().cdsData[9].Ocorrencia, "Repouso"); // Sunday 10/03
    EXPECT_FALSE(t->Apuracao().PodeDigitar(10));

    auto u = abre<TfApurarHorasAtraso1236>(8, 6, 2024);
    QStringList antes;
    for (const TDiaPonto &d : u->Apuracao().cdsData)
        antes << d.Ocorrencia;
    u->btnGravarApuracaoClick();
    u.reset();
    u = abre<TfApurarHorasAtraso1236>(8, 6, 2024);
    QStringList depois;
    for (const TDiaPonto &d : u->Apuracao().cdsData)
        depois << d.Ocorrencia;
    EXPECT_EQ(depois, antes);
    EXPECT_TRUE(antes.contains("Folga"));
}

// 12x36: without lateness the answer comes before any question.
TEST_F(TelaApurarHorasAtraso, Escala1236SemAtrasoNaoPergunta)
{
    auto t = abre<TfApurarHorasAtraso1236>(8, 3, 2024);
    EXPECT_EQ(t->windowTitle(), "Apurar Horas de Atraso (Escala 12x36)");
    ASSERT_GT(t->grdData->model()->rowCount(), 0);
    mensagens.clear();
    QTest::mouseClick(t->btnLancarHorasAtraso, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Sem horas de atraso para processar!"}));
}

TEST_F(TelaApurarHorasAtraso, CompensarDias)
{
    for (int dia : {6, 7})
        dm().ComandoExec("insert into BCO_HORAS (Matricula, Data, Situacao, Saldo_Horas_1) values (7, ?, ?, 2)",
                         {QDate(2024, 5, dia), dia == 6 ? QStringLiteral("Pendente") : QString::fromUtf8("Lançado")});
    TfCompensarDias d(nullptr, &dm());
    d.show();
    d.edMatricula->setText("7");
    d.edMatriculaExit();
    EXPECT_EQ(d.edNoEmpregado->text(), "Empregado 7");
    EXPECT_EQ(d.edDtAdmissao->text(), "02/01/2012");
    ASSERT_EQ(d.grdData->model()->rowCount(), 2);
    EXPECT_EQ(d.grdData->model()->index(0, 4).data().toString(), "2,00");
    d.edDtReferencia->setText("10/05/2024");
    d.grdData->model()->setData(d.grdData->model()->index(0, 7), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(d.btnProcessar, Qt::LeftButton);
    EXPECT_EQ(d.grdData->model()->index(0, 3).data().toString(), "Compensado");
    EXPECT_EQ(d.grdData->model()->index(0, 6).data().toString(), "10/05/2024");
    EXPECT_EQ(d.grdData->model()->index(0, 7).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // a paid day is refused
    d.grdData->model()->setData(d.grdData->model()->index(1, 7), Qt::Checked, Qt::CheckStateRole);
    mensagens.clear();
    QTest::mouseClick(d.btnProcessar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(ContaLinhas(dm(), QString::fromUtf8("select count(*) from BCO_HORAS where Situacao = 'Lançado'")), 1);
    // a terminated contract only shows the red label
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 7", {QDate(2024, 6, 1)});
    QTest::mouseClick(d.btnProcessar, Qt::LeftButton);
    EXPECT_TRUE(d.lbMensagem->isVisible());
    EXPECT_EQ(d.lbMensagem->text(), "Contrato rescindido! Operação não permitida!");
}

TEST_F(TelaApurarHorasAtraso, AdministrarBancoHorasListaSoParaConsultar)
{
    dm().ComandoExec("insert into BCO_HORAS (Matricula, Data, Situacao, Saldo_Horas_1) values (7, ?, 'Pendente', 2)",
                     {QDate(2024, 5, 6)});
    TfdmKelvaran *anterior = fdmKelvaran;
    fdmKelvaran = &dm();
    {
        TfAdministrarBancoHoras t;
        t.FormShow();
        t.show();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(t.Lista->DBGrid->model()->rowCount(), 1);
        // listing, deleting and compensating only
        for (QAction *a : t.ToolBar->actions()) {
            if (QWidget *b = t.ToolBar->widgetForAction(a)) {
                EXPECT_EQ(a->isVisible(), b != t.btnInclude && b != t.btnChange && b != t.btnSave && b != t.btnCancel
                                              && b->objectName() != "btnExcel" && b->objectName() != "btnReport")
                    << b->objectName().toStdString();
            }
        }
    }
    fdmKelvaran = anterior;
}

// "Compensar Dias" on an empty list says why nothing opens, each time
TEST_F(TelaApurarHorasAtraso, CompensarDiasComListaVaziaDizPorque)
{
    TfdmKelvaran *anterior = fdmKelvaran;
    fdmKelvaran = &dm();
    {
        TfAdministrarBancoHoras t;
        t.FormShow();
        t.show();
        ASSERT_EQ(t.Lista->DBGrid->model()->rowCount(), 0);
        auto *compensar = t.findChild<QPushButton *>("brnCompensar");
        ASSERT_NE(compensar, nullptr);
        mensagens.clear();
        QTest::mouseClick(compensar, Qt::LeftButton);
        QTest::mouseClick(compensar, Qt::LeftButton);
        ASSERT_EQ(mensagens.size(), 2);
        EXPECT_EQ(mensagens[0], mensagens[1]);
        EXPECT_TRUE(mensagens[0].startsWith("Administrar Banco de Horas: a lista não tem horas para compensar."))
            << mensagens[0].toStdString();
    }
    fdmKelvaran = anterior;
}

} // namespace
