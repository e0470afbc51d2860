// The monthly-occurrence registers run offscreen on both engines: what the
// user types, what each screen works out and what is stored (overtime, night
// premium, maternity and sick leave, transport vouchers and dependants, their
// CPF checked as every CPF is).
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "registry/uAuxilioDoenca.h"
#include "registry/uCadastrarDependente.h"
#include "registry/uLicencaMaternidade.h"
#include "registry/uOcorrenciasCalculo.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "registry/uRegistrarHoraExtra.h"
#include "registry/uValeTranspPagar.h"
#include "registry/uValeTranspRegistrar.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;
int resposta = mrYes;

class Ocorrencias : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        // a town without holidays of its own
        dm().ComandoExec("update Empregdr set Id_Municipio = 10 where Codigo = 1");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 2200); // 10,00 an hour
        kvtest::Empregado(dm(), 2, 1, QDate(2020, 3, 2), 2200);
        dm().ComandoExec("update Empregad set Sexo = 'Feminino' where Matricula = 1");
        dm().ComandoExec("update Empregad set Sexo = 'Masculino' where Matricula = 2");
        kvtest::Feriado(dm(), 0, QDate(4000, 10, 12));
        fdmKelvaran = &dm();
        mensagens.clear();
        resposta = mrYes;
        DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    template <typename T> std::unique_ptr<T> abre()
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    // Types into a box and leaves it.
    static void digita(QLineEdit *e, const QString &texto, QWidget *depois)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    static void escolhe(QComboBox *c, const QString &texto, QWidget *depois)
    {
        c->setFocus(Qt::TabFocusReason);
        c->setCurrentText(texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    double numero(const char *sql, const QVariantList &p = {}) { return dm().ComandoSelectDbl(sql, p); }
    QString texto(const char *sql, const QVariantList &p = {}) { return dm().ComandoSelect(sql, p); }
};

// An employer without a municipality (none stored, or the 0 the start
// writes for none) is told on the overtime screen: the month's holidays of
// its town cannot be counted, and none are counted as the country's alone.
// With the municipality, its own holiday counts.
TEST_P(Ocorrencias, EmpregadorSemMunicipioEDitoNaHoraExtra)
{
    kvtest::Feriado(dm(), 10, QDate(2024, 10, 28));
    for (const char *municipio : {"null", "0"}) {
        SCOPED_TRACE(municipio);
        dm().ComandoExec(QStringLiteral("update Empregdr set Id_Municipio = %1 where Codigo = 1").arg(municipio));
        auto t = abre<TfRegistrarHoraExtra>();
        t->btnInclude->click();
        digita(t->edMatricula, "1", t->edData);
        digita(t->edData, "10/10/2024", t->edPeriodo);
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_EQ(mensagens.first(), "O empregador 1 (Empregador 1), do empregado 1, não tem município informado no "
                                     "seu cadastro: sem ele, os feriados do município não podem ser contados. "
                                     "Informe o município em Cadastro › Empregador e tente novamente.");
        EXPECT_TRUE(t->edQtFeriadosMes->text().isEmpty()) << t->edQtFeriadosMes->text().toStdString();
        digita(t->edQtHoras, "2", t->chkHoraExtraHabitual);
        t->btnSave->click();
        EXPECT_EQ(numero("select count(*) from Hora_Extra"), 0.0);
        t->btnCancel->click();
        mensagens.clear();
    }
    dm().ComandoExec("update Empregdr set Id_Municipio = 10 where Codigo = 1");
    auto t = abre<TfRegistrarHoraExtra>();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edData);
    digita(t->edData, "10/10/2024", t->edPeriodo);
    EXPECT_EQ(t->edQtFeriadosMes->text(), "2");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

TEST_P(Ocorrencias, HoraExtraDiurnaNoturnaEDataDaPEC)
{
    auto t = abre<TfRegistrarHoraExtra>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Registrar Hora Extra"));
    t->btnInclude->click();
    EXPECT_TRUE(t->chkHoraExtraHabitual->isChecked());
    digita(t->edMatricula, "1", t->edData);
    EXPECT_EQ(t->edNome->text(), "Empregado 1");
    // before the amendment no overtime is entered
    digita(t->edData, "02/04/2013", t->edPeriodo);
    EXPECT_EQ(mensagens, QStringList{"Data inconsistente com a PEC 66/2012"});
    EXPECT_TRUE(t->edDiaSemana->text().isEmpty());
    mensagens.clear();
    digita(t->edData, "10/10/2024", t->edPeriodo);
    EXPECT_EQ(t->edDiaSemana->text(), "Quinta");
    EXPECT_EQ(t->edQtDomingosMes->text(), "4");
    EXPECT_EQ(t->edQtFeriadosMes->text(), "1");
    EXPECT_EQ(t->edQtDiasUteisMes->text(), "26");
    EXPECT_EQ(t->edIcFeriado->currentText(), "N");
    digita(t->edQtHoras, "2", t->chkHoraExtraHabitual);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_TOTAL"), 35.77);
    EXPECT_EQ(t->edVrHoras->text(), "30,00");
    EXPECT_EQ(t->edVrTotal->text(), "35,77");
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Ic_Feriado, Dia_Semana, Ano, Mes, Qt_Domingos_Mes, Qt_Feriados_Mes, "
                               "Qt_Dias_Uteis_Mes, Salario_Hora, Pc_Adicional, Pc_Noturno, Qt_Horas, "
                               "Qt_Horas_Noturnas, Vr_Horas, Vr_Reflexo_DSR, OJ394 from Hora_Extra "
                               "where Matricula = 1 and Periodo = 'D'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "N");
    EXPECT_EQ(q.value(1).toString(), "Quinta");
    EXPECT_EQ(q.value(2).toInt(), 2024);
    EXPECT_EQ(q.value(3).toInt(), 10);
    EXPECT_EQ(q.value(4).toInt(), 4);
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_EQ(q.value(6).toInt(), 26);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 50);
    EXPECT_DOUBLE_EQ(q.value(9).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(10).toDouble(), 2);
    EXPECT_DOUBLE_EQ(q.value(11).toDouble(), 0);
    EXPECT_DOUBLE_EQ(q.value(12).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(q.value(13).toDouble(), 5.77);
    EXPECT_EQ(q.value(14).toString(), "1");

    // the night period of the same day
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edData);
    digita(t->edData, "10/10/2024", t->edPeriodo);
    escolhe(t->edPeriodo, "N", t->edIcFeriado);
    EXPECT_TRUE(t->edPcNoturno->isEnabled());
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("PC_NOTURNO"), 20);
    digita(t->edQtHoras, "2", t->chkHoraExtraHabitual);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("QT_HORAS_NOTURNAS"), 2.29);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_HORAS"), 41.22);
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(numero("select Vr_Horas from Hora_Extra where Periodo = 'N'"), 41.22);
    EXPECT_DOUBLE_EQ(numero("select Qt_Horas_Noturnas from Hora_Extra where Periodo = 'N'"), 2.29);
    EXPECT_DOUBLE_EQ(numero("select Pc_Noturno from Hora_Extra where Periodo = 'N'"), 20);

    // browsing: the box follows the row's reflection
    t->Lista->btnRefreshClick();
    EXPECT_TRUE(t->chkHoraExtraHabitual->isChecked());
}

// "Qt Horas" of one day, typed as hours and minutes or as hours: minutes of
// 60 or more, more hours than a day holds and a negative count are refused
// with the field's name, nothing computed; more than the law's two extra
// hours a day is asked about; "1:30" is an hour and a half.
TEST_P(Ocorrencias, HorasDeUmDiaComMinutosENoLimiteDaLei)
{
    auto t = abre<TfRegistrarHoraExtra>();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edData);
    digita(t->edData, "10/10/2024", t->edPeriodo);
    const QString pergunta = "\"Qt Horas\": 3:00 horas num dia, e a lei (LC 150/2015, art. 2º) permite no máximo 2 "
                             "horas extras por dia. O valor está correto?";
    const struct
    {
        const char *digitado;
        int resposta;
        QString mensagem;
        double horas, valor; // QT_HORAS and VR_HORAS afterwards
    } casos[] = {
        {"25:61", mrYes, "O campo \"Qt Horas\" não aceita \"25:61\": os minutos vão até 59.", 0, 0},
        {"1:60", mrYes, "O campo \"Qt Horas\" não aceita \"1:60\": os minutos vão até 59.", 0, 0},
        {"25", mrYes, "O campo \"Qt Horas\" aceita no máximo 24:00 horas num dia (\"25\" foi digitado).", 0, 0},
        {"-1", mrYes, "O campo \"Qt Horas\" não aceita valor negativo (\"-1\" foi digitado).", 0, 0},
        // the dot was dropped as typed: "1.5" read as 15 hours
        {"1.5", mrYes, "O campo \"Qt Horas\" não aceita \"1.5\": digite as horas como 1:30 ou 1,5 (com vírgula).", 0,
         0},
        {"3:00", mrNo, pergunta, 0, 0},
        {"3:00", mrYes, pergunta, 3, 45},
        {"1:30", mrYes, QString(), 1.5, 22.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.resposta == mrYes ? " / Sim" : " / Não"));
        mensagens.clear();
        resposta = c.resposta;
        digita(t->edQtHoras, QString::fromUtf8(c.digitado), t->chkHoraExtraHabitual);
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("QT_HORAS"), c.horas);
        EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_HORAS"), c.valor);
        EXPECT_EQ(QApplication::focusWidget() == t->edQtHoras, c.horas == 0) << "a refusal keeps the focus";
    }
    EXPECT_EQ(t->edQtHoras->text(), "1,5");
    mensagens.clear();
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(numero("select Qt_Horas from Hora_Extra where Matricula = 1"), 1.5);
    EXPECT_DOUBLE_EQ(numero("select Vr_Horas from Hora_Extra where Matricula = 1"), 22.5);
}

// 12/10/2024, a national holiday: proposed as a holiday at 100 % for an
// employee without a 12x36 schedule; for one on a 12x36 shift, whose pay
// covers the holidays, as an ordinary day at 50 %.
TEST_P(Ocorrencias, HoraExtraNoFeriadoDaEscala12x36)
{
    kvtest::JornadaDia(dm(), 2, "Domingo", "07:00;19:00;00:00;00:00");
    auto t = abre<TfRegistrarHoraExtra>();
    const struct
    {
        const char *matricula, *flag, *percentual;
    } casos[] = {{"1", "S", "100"}, {"2", "N", "50"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        t->btnInclude->click();
        digita(t->edMatricula, c.matricula, t->edData);
        digita(t->edData, "12/10/2024", t->edPeriodo);
        EXPECT_EQ(t->edIcFeriado->currentText(), c.flag);
        EXPECT_EQ(t->edPcAdicional->text(), c.percentual);
        t->btnCancel->click(); // the typing thrown away (asked, Sim)
    }
    EXPECT_EQ(mensagens, QStringList(2, QStringLiteral("Descartar as alterações?")));
}

TEST_P(Ocorrencias, HoraExtraSemDiasUteisNaoGrava)
{
    auto t = abre<TfRegistrarHoraExtra>();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edData);
    digita(t->edData, "10/10/2024", t->edPeriodo);
    // the holidays raised until no working day is left
    digita(t->edQtFeriadosMes, "27", t->edPcAdicional);
    EXPECT_EQ(t->edQtDiasUteisMes->text(), "0");
    digita(t->edQtHoras, "2", t->chkHoraExtraHabitual);
    const QString semDias = QString::fromUtf8("Não há dias úteis no mês para calcular o repouso remunerado!");
    EXPECT_EQ(mensagens, QStringList{semDias});
    mensagens.clear();
    t->btnSave->click();
    EXPECT_EQ(mensagens, QStringList{semDias});
    EXPECT_DOUBLE_EQ(numero("select count(*) from Hora_Extra"), 0);
    // occasional overtime reflects on nothing: it is stored
    mensagens.clear();
    t->chkHoraExtraHabitual->click();
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(numero("select Vr_Reflexo_DSR from Hora_Extra"), 0);
    EXPECT_DOUBLE_EQ(numero("select Vr_Horas from Hora_Extra"), 30);
}

TEST_P(Ocorrencias, AdicionalNoturnoGravaOJ394)
{
    DefineHojeTeste(QDate(2024, 11, 5));
    auto t = abre<TfRegistrarAdicionalNoturno>();
    t->btnInclude->click();
    EXPECT_EQ(t->edMes->currentText(), "11");
    EXPECT_EQ(t->edAno->text(), "2024");
    digita(t->edMatricula, "1", t->edOJ394);
    EXPECT_FALSE(t->chkNaoCalcularDSR->isChecked()); // no schedule: nothing proposed
    escolhe(t->edMes, "10", t->edAno);
    digita(t->edAno, "2024", t->edPcNoturno);
    EXPECT_EQ(t->edQtDiasUteisMes->text(), "26");
    digita(t->edQtHoras, "10", t->edPcNoturno);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("QT_HORAS_NOTURNAS"), 11.43);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_ADICIONAL"), 22.86);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_REFLEXO_DSR"), 4.40);
    EXPECT_DOUBLE_EQ(t->DataSet()->AsFloat("VR_TOTAL"), 27.26);
    // the amounts worked out read with two decimals, as every amount (the
    // record being typed showed them as numbers: "4,4", "10")
    EXPECT_EQ(t->edSalarioHora->text(), "10,00");
    EXPECT_EQ(t->edVrAdicional->text(), "22,86");
    EXPECT_EQ(t->edVrReflexoDSR->text(), "4,40");
    EXPECT_EQ(t->edVrTotal->text(), "27,26");
    EXPECT_EQ(t->edOJ394->currentText(), "1");
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(texto("select OJ394 from Ad_Noturno where Matricula = 1 and Ano = 2024 and Mes = 10"), "1");
    EXPECT_DOUBLE_EQ(numero("select Vr_Adicional from Ad_Noturno"), 22.86);
    EXPECT_DOUBLE_EQ(numero("select Vr_Reflexo_DSR from Ad_Noturno"), 4.40);
    EXPECT_DOUBLE_EQ(numero("select Salario_Hora from Ad_Noturno"), 10);
    // changing: the box is checked for stored hours, and the choice of the
    // OJ box is written by the screen itself
    t->btnChange->click();
    EXPECT_TRUE(t->chkNaoCalcularDSR->isChecked());
    escolhe(t->edOJ394, "0", t->edPcNoturno);
    t->btnSave->click();
    EXPECT_EQ(texto("select OJ394 from Ad_Noturno where Matricula = 1"), "0");
    DefineHojeTeste(QDate());
}

// A rate changed and saved at once with F5, the focus still in its box,
// stores the values of that rate (they kept those of the old one, worked out
// only on leaving "Qt Horas": 70 % stored beside the hours priced at 50 %);
// the OJ 394 box keeps the user's choice.
TEST_P(Ocorrencias, TaxaMudadaESalvaComF5RecalculaOsValores)
{
    DefineHojeTeste(QDate(2024, 11, 5));
    // overtime: 2 h of 10/10/2024 at 10,00 an hour; at 70 % 34,00 and the
    // rest's reflection 34,00 x 5 / 26 = 6,54
    {
        auto t = abre<TfRegistrarHoraExtra>();
        t->btnInclude->click();
        digita(t->edMatricula, "1", t->edData);
        digita(t->edData, "10/10/2024", t->edPeriodo);
        digita(t->edQtHoras, "2", t->chkHoraExtraHabitual);
        t->btnSave->click();
        ASSERT_DOUBLE_EQ(numero("select Vr_Horas from Hora_Extra"), 30);
        t->btnChange->click();
        t->edPcAdicional->setFocus(Qt::MouseFocusReason);
        t->edPcAdicional->selectAll();
        QTest::keyClicks(t->edPcAdicional, "70");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_DOUBLE_EQ(numero("select Pc_Adicional from Hora_Extra"), 70);
        EXPECT_DOUBLE_EQ(numero("select Vr_Horas from Hora_Extra"), 34);
        EXPECT_DOUBLE_EQ(numero("select Vr_Reflexo_DSR from Hora_Extra"), 6.54);
        EXPECT_EQ(t->edVrHoras->text(), "34,00");
    }
    // night premium: 10 h of October 2024 are 11,43 night hours; at 30 %
    // 34,29 and the reflection 34,29 x 5 / 26 = 6,59
    {
        auto t = abre<TfRegistrarAdicionalNoturno>();
        t->btnInclude->click();
        digita(t->edMatricula, "1", t->edOJ394);
        escolhe(t->edMes, "10", t->edAno);
        digita(t->edAno, "2024", t->edPcNoturno);
        digita(t->edQtHoras, "10", t->edPcNoturno);
        escolhe(t->edOJ394, "0", t->edPcNoturno);
        t->edPcNoturno->selectAll();
        QTest::keyClicks(t->edPcNoturno, "30");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_DOUBLE_EQ(numero("select Pc_Noturno from Ad_Noturno"), 30);
        EXPECT_DOUBLE_EQ(numero("select Vr_Adicional from Ad_Noturno"), 34.29);
        EXPECT_DOUBLE_EQ(numero("select Vr_Reflexo_DSR from Ad_Noturno"), 6.59);
        EXPECT_EQ(texto("select OJ394 from Ad_Noturno"), "0");
    }
    DefineHojeTeste(QDate());
}

// A click into "Mês" selects the month shown, so the digit typed next is the
// month: "11", a click and "8" is August, not "118". Leaving "Ano" by a click
// leaves the focus where the click put it (by Tab it goes on to "Qt Horas").
// A click into "Mês" when it has the focus already selects it too.
TEST_P(Ocorrencias, AdicionalNoturnoMesDigitadoAposClique)
{
    DefineHojeTeste(QDate(2024, 11, 5));
    auto t = abre<TfRegistrarAdicionalNoturno>();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edOJ394);
    ASSERT_EQ(t->edMes->currentText(), "11");
    QTest::mouseClick(t->edAno, Qt::LeftButton);
    ASSERT_TRUE(t->edAno->hasFocus());
    QTest::mouseClick(t->edMes->lineEdit(), Qt::LeftButton, {}, QPoint(4, t->edMes->lineEdit()->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t->edMes->hasFocus(); }));
    // (the text selected once the box has its focus)
    kvtest::ExecutaEventosPostados();
    QTest::keyClicks(QApplication::focusWidget(), "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(t->edMes->currentText(), "8");
    ASSERT_TRUE(t->edAno->hasFocus());
    QTest::keyClick(t->edAno, Qt::Key_Tab);
    EXPECT_TRUE(t->edQtHoras->hasFocus());
    EXPECT_EQ(t->edQtDiasUteisMes->text(), "27"); // August 2024
    // a click into "Mês" that has the focus already (the cursor left at the
    // end, say) selects the month as well: "8", a click and "9" is September
    t->edMes->setFocus(Qt::TabFocusReason);
    t->edMes->lineEdit()->end(false);
    ASSERT_FALSE(t->edMes->lineEdit()->hasSelectedText());
    QTest::mouseClick(t->edMes->lineEdit(), Qt::LeftButton, {}, QPoint(4, t->edMes->lineEdit()->height() / 2));
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_EQ(t->edMes->currentText(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(t->edAno->hasFocus());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    DefineHojeTeste(QDate());
}

TEST_P(Ocorrencias, LicencaMaternidadeEAuxilioDoencaAberto)
{
    auto t = abre<TfLicencaMaternidade>();
    t->btnInclude->click();
    EXPECT_EQ(t->edtPrazo->text(), "120");
    digita(t->edtMatricula, "2", t->edtDtInicio);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não é do sexo feminino!")});
    EXPECT_TRUE(t->edtNome->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), t->edtMatricula);
    mensagens.clear();
    digita(t->edtMatricula, "1", t->edtDtInicio);
    EXPECT_EQ(t->edtNome->text(), "Empregado 1");
    digita(t->edtDtInicio, "15/03/2024", t->edtPrazo);
    digita(t->edtPrazo, "120", t->edDtParto);
    EXPECT_EQ(t->edtDtFim->text(), "12/07/2024");
    EXPECT_EQ(t->edDtFimEstabilidade->text(), "15/08/2024");
    digita(t->edDtParto, "20/03/2024", t->edtPrazo);
    EXPECT_EQ(t->edDtFimEstabilidade->text(), "20/08/2024");
    // the save refuses a man whatever the boxes said before
    t->DataSet()->SetFieldValue("Matricula", 2);
    t->btnSave->click();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não é do sexo feminino!")});
    EXPECT_DOUBLE_EQ(numero("select count(*) from Lic_Mat"), 0);
    mensagens.clear();
    t->DataSet()->SetFieldValue("Matricula", 1);
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim, Prazo, Dt_Parto, "
                               "Dt_Fim_Estabilidade from Lic_Mat where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2024, 7, 12));
    EXPECT_EQ(q.value(1).toInt(), 2024);
    EXPECT_EQ(q.value(2).toInt(), 3);
    EXPECT_EQ(q.value(3).toInt(), 2024);
    EXPECT_EQ(q.value(4).toInt(), 7);
    EXPECT_EQ(q.value(5).toInt(), 120);
    EXPECT_EQ(DataDeValor(q.value(6)), QDate(2024, 3, 20));
    EXPECT_EQ(DataDeValor(q.value(7)), QDate(2024, 8, 20));

    auto a = abre<TfAuxilioDoenca>();
    EXPECT_EQ(a->windowTitle(), QString::fromUtf8("Registrar Auxílio-doença (normal)"));
    a->btnInclude->click();
    digita(a->edtMatricula, "2", a->edtDtInicio);
    digita(a->edtDtInicio, "10/05/2024", a->edtDtFim);
    digita(a->edtDtFim, "09/05/2024", a->edtDtInicio);
    a->btnSave->click();
    EXPECT_EQ(mensagens,
              QStringList{QString::fromUtf8("Data fim (\"09/05/2024\") menor que data início (\"10/05/2024\")!")});
    EXPECT_DOUBLE_EQ(numero("select count(*) from A_Doenca"), 0);
    mensagens.clear();
    // an open period
    a->edtDtFim->setFocus();
    a->edtDtFim->clear();
    a->edtDtInicio->setFocus();
    a->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    q = dm().Executa("select Dt_Fim, Ano_Fim, Mes_Fim, Ano_Ini, Mes_Ini from A_Doenca where Matricula = 2");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(9999, 12, 31));
    EXPECT_EQ(q.value(1).toInt(), 9999);
    EXPECT_EQ(q.value(2).toInt(), 12);
    EXPECT_EQ(q.value(3).toInt(), 2024);
    EXPECT_EQ(q.value(4).toInt(), 5);
}

TEST_P(Ocorrencias, DependentesLimitesENumeracao)
{
    auto t = abre<TfCadastrarDependente>();
    auto inclui = [&](const char *nome, const QString &nascimento, int item, const char *ir, const char *sf,
                      const char *cpf) {
        t->btnInclude->click();
        digita(t->edMatricula, "1", t->edNome);
        digita(t->edNome, nome, t->edDtNascimento);
        digita(t->edDtNascimento, nascimento, t->edIcIR);
        escolhe(t->edIcIR, ir, t->edIcSF);
        escolhe(t->edIcSF, sf, t->edCPF);
        digita(t->edCPF, cpf, t->edNome);
        escolhe(t->edTipo, TiposDependente()[item - 1], t->edNome);
        t->btnSave->click();
    };
    // income tax needs the taxpayer number
    inclui("Filha", "29/02/2008", 3, "S", "S", "");
    EXPECT_EQ(mensagens, QStringList{"O campo \"CPF\" deve conter valor!"});
    EXPECT_DOUBLE_EQ(numero("select count(*) from Dependente"), 0);
    t->btnCancel->click();
    mensagens.clear();
    inclui("Filha", "29/02/2008", 3, "S", "S", "12345678909");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Id_Dependente, Idade_Limite_IR, Idade_Limite_SF, Dt_Limite_IR, Dt_Limite_SF, "
                               "Tipo from Dependente where Nome = 'Filha'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 21);
    EXPECT_EQ(q.value(2).toInt(), 14);
    EXPECT_EQ(DataDeValor(q.value(3)), QDate(2029, 2, 27));
    EXPECT_EQ(DataDeValor(q.value(4)), QDate(2022, 2, 27));
    EXPECT_EQ(q.value(5).toString(), TiposDependente()[2]);
    // the taxpayer number: typed through its mask, stored as its digits
    EXPECT_EQ(texto("select Cpf from Dependente where Nome = 'Filha'"), "12345678909");
    EXPECT_EQ(t->edCPF->displayText(), "123.456.789-09");
    // the spouse gives no family allowance
    inclui("Esposa", "01/05/1980", 1, "N", "S", "");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    q = dm().Executa("select Id_Dependente, Ic_SF, Idade_Limite_SF, Dt_Limite_SF, Dt_Limite_IR, Idade_Limite_IR "
                     "from Dependente where Nome = 'Esposa'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "N");
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_FALSE(DataDeValor(q.value(3)).isValid());
    EXPECT_FALSE(DataDeValor(q.value(4)).isValid());
    EXPECT_EQ(q.value(5).toInt(), -1);
    inclui("Filho", "10/10/2015", 3, "N", "S", "");
    EXPECT_EQ(numero("select Id_Dependente from Dependente where Nome = 'Filho'"), 3);
    // income tax "N": no income-tax date whatever the kind
    EXPECT_FALSE(DataDeValor(texto("select Dt_Limite_IR from Dependente where Nome = 'Filho'")).isValid());
    // number 2 of 3 deleted: the next one is 4
    dm().ComandoExec("delete from Dependente where Matricula = 1 and Id_Dependente = 2");
    t->Lista->btnRefreshClick();
    inclui("Pai", "01/01/1950", 9, "N", "N", "");
    EXPECT_EQ(numero("select Id_Dependente from Dependente where Nome = 'Pai'"), 4);
}

// The dependant's CPF is checked as the employee's and the employer's are,
// by its length and check digits, whether income tax asks for it or not:
// "1114447" and "111.444.777-36" are refused, nothing stored, the focus on
// the box (both were saved). A number typed with the cursor past the end of
// the one stored starts it over (every digit was dropped and the old number
// kept).
TEST_P(Ocorrencias, DependenteCPFConferidoComoOsOutros)
{
    auto t = abre<TfCadastrarDependente>();
    const struct
    {
        const char *cpf, *ir;
        bool aceito;
    } casos[] = {{"1114447", "N", false},
                 {"11144477736", "N", false},
                 {"11144477736", "S", false},
                 {"11144477735", "S", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.cpf) + " IR " + c.ir);
        mensagens.clear();
        t->btnInclude->click();
        digita(t->edMatricula, "1", t->edNome);
        digita(t->edNome, "Filha", t->edDtNascimento);
        digita(t->edDtNascimento, "15/03/2010", t->edIcIR);
        escolhe(t->edIcIR, c.ir, t->edIcSF);
        escolhe(t->edIcSF, "N", t->edCPF);
        digita(t->edCPF, c.cpf, t->edNome);
        escolhe(t->edTipo, TiposDependente()[2], t->edNome);
        t->btnSave->click();
        if (c.aceito) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            EXPECT_EQ(texto("select Cpf from Dependente where Nome = 'Filha'"), QString::fromLatin1(c.cpf));
            continue;
        }
        EXPECT_EQ(mensagens, QStringList{"O campo \"CPF\" não contém valor válido!"});
        EXPECT_EQ(QApplication::focusWidget(), t->edCPF);
        EXPECT_DOUBLE_EQ(numero("select count(*) from Dependente"), 0);
        t->btnCancel->click();
    }

    // the number stored, typed over from past its end: the new one whole
    mensagens.clear();
    t->Lista->btnRefreshClick();
    t->btnChange->click();
    t->edCPF->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(t->edCPF, Qt::Key_End);
    QTest::keyClicks(t->edCPF, "52998224725");
    EXPECT_EQ(t->edCPF->displayText(), "529.982.247-25");
    t->edNome->setFocus(Qt::TabFocusReason);
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(texto("select Cpf from Dependente where Nome = 'Filha'"), "52998224725");
}

TEST_P(Ocorrencias, ValeTransporteRegistroEPagamento)
{
    auto r = abre<TfValeTranspRegistrar>();
    auto inclui = [&](const QString &data, const QString &valor, const QString &qt) {
        r->btnInclude->click();
        digita(r->edtMatricula, "1", r->edtData);
        digita(r->edtData, data, r->edtValor);
        digita(r->edtValor, valor, r->edtQuantidade);
        digita(r->edtQuantidade, qt, r->edtValor);
        r->btnSave->click();
    };
    inclui("05/03/2024", "110", "20");
    inclui("20/03/2024", "55", "10");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(numero("select sum(Valor) from Val_Tran where Matricula = 1"), 165);
    inclui("20/03/2024", "1", "1");
    EXPECT_EQ(mensagens, QStringList{"Registro duplicado!"});
    r->btnCancel->click();
    // the receipt goes through the report module
    mensagens.clear();
    QString proposta;
    r->PerguntaMensagem = [&](const QString &, const QString &p) {
        proposta = p;
        return p;
    };
    const QString dataRelatorio = glbReportDate;
    TfdmRave rave; // reads the settings again
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    glbReportDate = "1"; // no issue-date dialog
    QStringList previstos;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> d,
                               const QString &) { previstos << d->Documento().Textos().join('|'); },
                           {});
    r->btnVisualizar->click();
    EXPECT_EQ(proposta, QString::fromUtf8("Recebi a importância acima mencionada, relativa a vale-transporte."));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(previstos[0].contains(QString::fromUtf8("Recebi a importância acima mencionada, relativa a "
                                                        "vale-transporte.")))
        << previstos[0].toStdString();

    // the month's statement
    mensagens.clear();
    DefineHojeTeste(QDate(2024, 4, 10));
    auto p = abre<TfValeTranspPagar>();
    EXPECT_EQ(p->edtMes->text(), "3");
    EXPECT_EQ(p->edtAno->text(), "2024");
    p->EscolheEmpregado = [] { return std::optional<int>(); };
    p->btnCalcular->click(); // no employee yet: it says so and asks for one
    EXPECT_EQ(mensagens.value(0), QString::fromUtf8("Selecione um empregado para calcular a prévia!"));
    mensagens.clear();
    p->EscolheEmpregado = [] { return std::optional<int>(1); };
    p->btnSelecionar->click();
    EXPECT_EQ(p->lblNome->text(), "Nome: Empregado 1");
    p->btnCalcular->click();
    EXPECT_EQ(p->memValeTransp->toPlainText(),
              "05/03/2024 -         20 -     110,00\n20/03/2024 -         10 -      55,00");
    EXPECT_EQ(p->edQuantidade->text(), "30");
    EXPECT_EQ(p->edValor->text(), "    165,00");
    p->btnVisualizar->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(previstos.size(), 2);
    EXPECT_TRUE(previstos[1].contains(QString::fromUtf8("RECIBO DE VALE-TRANSPORTE"))) << previstos[1].toStdString();
    EXPECT_TRUE(previstos[1].contains(QString::fromUtf8("Março/2024|Quantidade: 30")))
        << previstos[1].toStdString();
    // a month without entries prints nothing
    mensagens.clear();
    p->edtMes->setText("2");
    p->btnVisualizar->click();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não há dados disponíveis para imprimir!")});
    // an option changed with an employee chosen is offered for saving on close
    mensagens.clear();
    p->chkMensagem->click();
    p->FormClose();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("As opções de processamento foram alteradas.\r\nSalvar as novas opções?")});
    QString valor;
    LeIni(glbArquivoIni, "PagamentoValeTransporte", "InserirMensagem", "", valor);
    EXPECT_EQ(valor, "1");
    DefineHojeTeste(QDate());
    fdmRave = nullptr;
    DefineJanelasRelatorio({}, {});
    glbReportDate = dataRelatorio;
}

KV_INSTANCIA_DOIS_MOTORES(Ocorrencias);

} // namespace
