// The overtime reckoning screens: opening a month, typing a day, the board,
// saving and launching, and the question before typing is thrown away.
#include "apuracaoFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "registry/uOcorrenciasCalculo.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uApurarHoraExtra1236.h"
#include "timesheet/uApurarHoraExtraNormal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace kvtest;
using kvtest::TesteDoisMotores;

namespace {

class TelaApurarHoraExtra : public ::testing::Test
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
        JornadaSemanal(dm(), 7);
        EmpregadoApuracao(dm(), 8);
        Jornada1236(dm(), 8, "19:00", "07:00");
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
    QString celula(QTableView *g, int linha, int coluna) { return g->model()->index(linha, coluna).data().toString(); }
    // Saves a picture of the screen when KV_TELAS_PNG names a folder.
    void captura(QWidget &w, const QString &nome)
    {
        const QString pasta = qEnvironmentVariable("KV_TELAS_PNG");
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (!pasta.isEmpty())
            img.save(QDir(pasta).filePath(nome + ".png"));
    }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
    QList<int> respostas;
    QStringList abertos;
};

TEST_F(TelaApurarHoraExtra, DiaDigitadoQuadroGravacaoELancamento)
{
    auto t = abre<TfApurarHoraExtraNormal>(7, 3, 2024);
    EXPECT_EQ(t->windowTitle(), "Apurar Hora Extra (Escala Normal)");
    EXPECT_EQ(t->edNoEmpregado->text(), "Empregado 7");
    ASSERT_EQ(t->grdData->model()->rowCount(), 31);
    EXPECT_EQ(celula(t->grdData, 2, 2), "Repouso");
    EXPECT_EQ(celula(t->grdData, 0, 14), "9,00");

    // a day opened for typing takes the planned times
    t->PosicionaLinha(3);
    t->grdDataDblClick();
    EXPECT_EQ(t->edData->text(), "04/03/2024");
    EXPECT_EQ(t->edEntReg1->text(), "08:00");
    EXPECT_EQ(t->edSaiReg1->text(), "17:00");
    EXPECT_TRUE(t->btnRegistrar->isEnabled());
    t->edSaiReg1->setText("18:00");
    QTest::mouseClick(t->btnRegistrar, Qt::LeftButton);
    EXPECT_FALSE(t->btnRegistrar->isEnabled());
    EXPECT_EQ(t->edData->text(), "");
    EXPECT_EQ(celula(t->grdData, 3, 4), "1,00");
    EXPECT_EQ(celula(t->grdData, 3, 16), "10,00");
    EXPECT_EQ(t->edSaldoHoras->text(), "1,00");
    EXPECT_EQ(t->LinhaAtual(), 3);

    // a day without a positive balance stays out of the time bank
    t->PosicionaLinha(4);
    t->btnBancoHorasClick(); // no positive balance: nothing
    EXPECT_EQ(celula(t->grdData, 4, 3), "");

    t->PageControl->setCurrentWidget(t->tabApuracao);
    ASSERT_EQ(t->grdData2->model()->rowCount(), 1);
    EXPECT_EQ(t->edHEDiurnas->text(), "1,00");
    EXPECT_EQ(t->edVrHEDiurnas->text(), "15,00");
    EXPECT_EQ(t->edQtDomingos->text(), "5");
    EXPECT_EQ(t->edSalarioHora->text(), "10,00");
    EXPECT_EQ(t->edPercHoraNormal->text(), "50,00");
    captura(*t, "apurar_hora_extra_quadro");

    mensagens.clear();
    QTest::mouseClick(t->btnGravarApuracao, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Confirma a operação?", "Operação concluída!"}));
    EXPECT_EQ(ContaLinhas(dm(), "select count(*) from PONTO"), 31);
    mensagens.clear();
    QTest::mouseClick(t->btnLancarHorasExtras, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Confirma o lançamento?", "Dias lançados: 1!"}));
    EXPECT_EQ(ContaLinhas(dm(), "select count(*) from HORA_EXTRA where OJ394 = '1'"), 1);

    mensagens.clear();
    QTest::mouseClick(t->btnPlanilha, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith("Apuracao_HoraExtra_2024_03_7_Empregado7.xlsx")) << abertos[0].toStdString();
    EXPECT_TRUE(QFile::exists(abertos[0]));

    t->PageControl->setCurrentWidget(t->tabRegistro);
    captura(*t, "apurar_hora_extra_grade");
}

TEST_F(TelaApurarHoraExtra, PerguntaAntesDeDescartarODigitado)
{
    auto t = abre<TfApurarHoraExtraNormal>(7, 3, 2024);
    t->PosicionaLinha(3);
    t->grdDataDblClick();
    t->edSaiReg1->setText("18:00");
    t->btnRegistrarClick();

    // No keeps the typed month and its boxes
    mensagens.clear();
    respostas = {mrNo};
    t->edMes->setText("4");
    emit t->edAno->OnExit();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains("Deseja descartá-las?"));
    EXPECT_EQ(t->edMes->text(), "3");
    EXPECT_EQ(celula(t->grdData, 3, 4), "1,00");

    // Yes opens the other month
    mensagens.clear();
    respostas = {mrYes};
    t->edMes->setText("4");
    emit t->edAno->OnExit();
    EXPECT_EQ(t->grdData->model()->rowCount(), 30);
    EXPECT_EQ(t->Apuracao().Mes, 4);

    // a saved month is left without asking
    t->Apuracao().GravaApuracao();
    mensagens.clear();
    t->edMes->setText("3");
    emit t->edAno->OnExit();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(t->grdData->model()->rowCount(), 31);
}

// November launched with five days of overtime; December opened and its
// (empty) month deleted: November's overtime and time records stay, and the
// list and board of November went when December opened.
TEST_F(TelaApurarHoraExtra, ExcluirOutroMesNaoApagaOsLancamentos)
{
    auto t = abre<TfApurarHoraExtraNormal>(7, 11, 2024);
    int digitados = 0;
    for (int linha = 0; linha < t->grdData->model()->rowCount() && digitados < 5; ++linha) {
        if (!celula(t->grdData, linha, 2).isEmpty() || celula(t->grdData, linha, 7) != "17:00")
            continue;
        t->PosicionaLinha(linha);
        t->grdDataDblClick();
        t->edSaiReg1->setText("18:00");
        t->btnRegistrarClick();
        ++digitados;
    }
    ASSERT_EQ(digitados, 5);
    t->PageControl->setCurrentWidget(t->tabApuracao);
    ASSERT_EQ(t->grdData2->model()->rowCount(), 5);
    t->btnGravarApuracaoClick();
    t->btnLancarHorasExtrasClick();
    ASSERT_EQ(ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 5);

    t->PageControl->setCurrentWidget(t->tabRegistro);
    t->edMes->setText("12");
    emit t->edAno->OnExit();
    EXPECT_EQ(t->Apuracao().Mes, 12);
    EXPECT_EQ(t->grdData2->model()->rowCount(), 0);
    EXPECT_EQ(t->edTotalGeral->text(), "0,00");
    EXPECT_EQ(t->edHEDiurnas->text(), "0,00");
    mensagens.clear();
    respostas = {mrYes};
    t->btnExcluirApuracaoClick();
    EXPECT_EQ(mensagens, QStringList({"Deseja excluir a apuração?", "Operação concluída!"}));
    EXPECT_EQ(ContaLinhas(dm(), "select count(*) from HORA_EXTRA"), 5);
    EXPECT_EQ(ContaLinhas(dm(), "select count(*) from PONTO where Mes = 11"), 30);

    // another employee closes the month shown as well
    t->edMes->setText("11");
    emit t->edAno->OnExit();
    t->PageControl->setCurrentWidget(t->tabApuracao);
    ASSERT_EQ(t->grdData2->model()->rowCount(), 5);
    t->edMatricula->setText("");
    emit t->edMatricula->OnSaidaComMudanca();
    EXPECT_EQ(t->grdData->model()->rowCount(), 0);
    EXPECT_EQ(t->grdData2->model()->rowCount(), 0);
    EXPECT_EQ(t->edTotalGeral->text(), "0,00");
}

// A shown screen with a month open is destroyed: the grids go before the
// engine they read (the test that the sanitizer build watches).
TEST_F(TelaApurarHoraExtra, TelaMostradaDestruidaSemLerOMotorLiberado)
{
    for (bool lista : {false, true}) {
        auto t = abre<TfApurarHoraExtraNormal>(7, 3, 2024);
        if (lista)
            t->PageControl->setCurrentWidget(t->tabApuracao);
        t->grdData->setFocus();
        t->grab();
        QApplication::processEvents();
        t.reset();
        QApplication::processEvents();
    }
}

TEST_F(TelaApurarHoraExtra, EmpregadoEMesRecusados)
{
    auto t = abre<TfApurarHoraExtraNormal>(8, 3, 2024);
    EXPECT_TRUE(mensagens.contains("Apuração incompatível: a jornada registrada para o empregado é de 12x36!"));
    EXPECT_TRUE(t->Apuracao().Matricula.isEmpty());
    EXPECT_EQ(t->edMatricula->text().toInt(), 0);
    EXPECT_EQ(t->grdData->model()->rowCount(), 0);

    mensagens.clear();
    auto u = abre<TfApurarHoraExtraNormal>(7, 3, 2013);
    EXPECT_EQ(mensagens, QStringList({"Mês ou Ano inconsistente com a PEC 66/2012"}));
    EXPECT_EQ(u->grdData->model()->rowCount(), 0);
}

// An employee without a schedule: "Deseja registrar a jornada?" -> "Sim",
// the schedule registered in its dialog, and the month typed loads on the
// same screen (it loaded only once the screen was closed and opened again)
TEST_F(TelaApurarHoraExtra, JornadaRegistradaNaHoraCarregaOMes)
{
    EmpregadoApuracao(dm(), 9);
    bool dialogo = false;
    QTimer::singleShot(0, [&] {
        QWidget *jornada = QApplication::activeModalWidget();
        ASSERT_NE(jornada, nullptr);
        dialogo = true;
        // what the user types and saves there
        JornadaSemanal(dm(), 9);
        jornada->close();
    });
    auto t = abre<TfApurarHoraExtraNormal>(9, 3, 2024);
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(mensagens.contains("Não existe jornada de trabalho registrada para o empregado!\r\n"
                                   "Deseja registrar a jornada?"))
        << mensagens.join('|').toStdString();
    EXPECT_EQ(t->edMatricula->text(), "9");
    EXPECT_EQ(t->grdData->model()->rowCount(), 31);
}

TEST_F(TelaApurarHoraExtra, Escala1236)
{
    auto t = abre<TfApurarHoraExtra1236>(8, 6, 2024);
    EXPECT_EQ(t->windowTitle(), "Apurar Hora Extra (Escala 12x36)");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(t->edEntPrevista->text(), "19:00");
    EXPECT_EQ(t->edSaiPrevista->text(), "07:00");
    EXPECT_EQ(t->edPrimeiroDiaTrabalho->text(), "01/06/2024");
    EXPECT_FALSE(t->edEntReg2->isVisible());
    ASSERT_EQ(t->grdData->model()->rowCount(), 30);
    EXPECT_EQ(celula(t->grdData, 1, 2), "Folga");

    t->edPrimeiroDiaTrabalho->setText("02/06/2024");
    emit t->edPrimeiroDiaTrabalho->OnExit();
    EXPECT_EQ(celula(t->grdData, 0, 2), "Folga");
    EXPECT_EQ(celula(t->grdData, 1, 2), "");
    captura(*t, "apurar_hora_extra_1236");
}

// April 2026 for an employer in a municipality: Good Friday (03/04) and
// Tiradentes (21/04) are the month's holidays on the day grid, in the
// summary and in the weekly-rest ratio, 6 rest days over 24 working days,
// as the overtime register counts them. Typed as the user does: number,
// month and year left with Tab, a day double-clicked, its exit typed.
class FeriadosDoMesNaApuracao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        dm().EstruturaBaseDados();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        // 5.500,00 over 220 hours: 25,00 an hour
        EmpregadoApuracao(dm(), 7);
        dm().ComandoExec("update Empregad set Salario = 5500 where Matricula = 7");
        JornadaSemanal(dm(), 7);
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QStringList mensagens;
};

TEST_P(FeriadosDoMesNaApuracao, SextaFeiraSantaNoDSR)
{
    TfApurarHoraExtraNormal t(nullptr, &dm());
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    digita(t.edMatricula, "7");
    digita(t.edMes, "4");
    digita(t.edAno, "2026");
    ASSERT_EQ(t.grdData->model()->rowCount(), 30);
    const auto ocorrencia = [&](int dia) { return t.grdData->model()->index(dia - 1, 2).data().toString(); };
    EXPECT_EQ(ocorrencia(3), "Feriado");  // Good Friday
    EXPECT_EQ(ocorrencia(21), "Feriado"); // Tiradentes
    EXPECT_EQ(ocorrencia(6), "");

    // Monday 06/04: three hours after the 17:00 exit
    const QModelIndex segunda = t.grdData->model()->index(5, 0);
    const QPoint p = t.grdData->visualRect(segunda).center();
    QTest::mouseClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
    ASSERT_EQ(t.edData->text(), "06/04/2026");
    digita(t.edSaiReg1, "20:00");
    QTest::mouseClick(t.btnRegistrar, Qt::LeftButton);

    QTabBar *abas = t.PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t.PageControl->indexOf(t.tabApuracao)).center());
    ASSERT_EQ(t.PageControl->currentWidget(), t.tabApuracao);
    EXPECT_EQ(t.edSalarioHora->text(), "25,00");
    EXPECT_EQ(t.edQtFeriados->text(), "2");
    EXPECT_EQ(t.edQtDomingos->text(), "4");
    EXPECT_EQ(t.edQtDiasUteis->text(), "24");
    EXPECT_EQ(t.edHEDiurnas->text(), "3,00");
    EXPECT_EQ(t.edVrHEDiurnas->text(), "112,50");
    EXPECT_EQ(t.edVrDSRHEDiurnas->text(), "28,13"); // 112,50 x 6 / 24

    // the register's count of the month is the same
    const TDiasMes registro = ContaDiasMes(dm(), 7, 2026, 4);
    EXPECT_EQ(QString::number(registro.Feriados), t.edQtFeriados->text());
    EXPECT_EQ(QString::number(registro.Domingos), t.edQtDomingos->text());
    EXPECT_EQ(QString::number(registro.DiasUteis), t.edQtDiasUteis->text());

    // and the launched row carries it
    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    QTest::mouseClick(t.btnLancarHorasExtras, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(mensagens.size() - 1), "Dias lançados: 1!") << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes, Vr_Horas, "
                               "Vr_Reflexo_DSR from HORA_EXTRA where Matricula = 7");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 4);
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toInt(), 24);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 112.50);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 28.13);
}

// An employer without a municipality (none stored, or the 0 the start
// writes for none): the employee is refused with the reason when typed, and
// no month opens whose holidays would be the country's alone.
TEST_P(FeriadosDoMesNaApuracao, EmpregadorSemMunicipioRecusaOEmpregado)
{
    for (const char *municipio : {"null", "0"}) {
        SCOPED_TRACE(municipio);
        dm().ComandoExec(QStringLiteral("update Empregdr set Id_Municipio = %1 where Codigo = 1").arg(municipio));
        mensagens.clear();
        TfApurarHoraExtraNormal t(nullptr, &dm());
        t.show();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        digita(t.edMatricula, "7");
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens.first().startsWith("O empregador 1 (Empregador), do empregado 7, não tem município "
                                                 "informado no seu cadastro"))
            << mensagens.first().toStdString();
        EXPECT_TRUE(t.edMatricula->text().isEmpty()) << t.edMatricula->text().toStdString();
        digita(t.edMes, "4");
        digita(t.edAno, "2026");
        EXPECT_EQ(t.grdData->model()->rowCount(), 0);
    }
}

KV_INSTANCIA_DOIS_MOTORES(FeriadosDoMesNaApuracao);

} // namespace
