// The night premium of a 12x36 schedule, typed through the screens on both
// engines. A night watchman on the shift 19:00-07:00 ("Exemplo 9") at
// R$ 2.800,00 (36 hours a week: 15,56 an hour). In November 2026 the month
// opens with a shift on the 1st: 15 shifts, 01, 03, ..., 29, the holiday of
// 15/11 among them (02 and 20/11 fall on rest days), each with 7 hours from
// 22:00 to 05:00: 105 hours, 120 reduced ones, a premium of 373,44. The two
// hours after 05:00 of each shift earn none: the 12x36 monthly pay
// compensates them (LC 150/2015 art. 10 §1). As for a weekly schedule with
// night hours, the premium of the schedule carries no weekly-rest (DSR)
// reflection: the register ticks "Não calcular DSR", the automatic premium
// has none.
#include "escala1236Teste.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDatas.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "timesheet/uApurarHoraExtra1236.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace kvtest;

namespace {

class Escala1236Noturno : public TesteEscala1236
{
protected:
    void SetUp() override
    {
        TesteEscala1236::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        CadastraEscala(1, QStringLiteral("Vigia"), QDate(2026, 3, 2), 2800, 9);
    }
};

// November: the 3rd's shift runs on to 08:00, an hour of night overtime (50 %
// on the night hour, which carries its 20 %: 1,5 x 1,2, 80 %). "Pagamento de
// Salários" with "Calcular adicional noturno automaticamente" ticked pays
// the schedule's premium, 120 hours and 373,44, and the overtime line states
// the 80 % it is paid at. Preview, stored row and printed payslip agree.
// (Before: no premium at all, and the overtime labelled "70,00%".)
TEST_P(Escala1236Noturno, NovembroComAdicionalAutomaticoNoContracheque)
{
    TfApurarHoraExtra1236 t(nullptr, &dm());
    ativa(t);
    abreMes(t, 1, QDate(2026, 11, 1));
    ASSERT_EQ(t.grdData->model()->rowCount(), 30);
    EXPECT_EQ(t.edPrimeiroDiaTrabalho->text(), "01/11/2026");
    QStringList ocorrencias, esperadas;
    for (int dia = 1; dia <= 30; ++dia) {
        ocorrencias << celula(t, dia, 2);
        esperadas << (dia % 2 ? "" : "Folga");
    }
    EXPECT_EQ(ocorrencias, esperadas);
    digitaDia(t, QDate(2026, 11, 3), "19:00", "08:00");
    QTabBar *abas = t.PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t.PageControl->indexOf(t.tabApuracao)).center());
    ASSERT_EQ(t.PageControl->currentWidget(), t.tabApuracao);
    EXPECT_EQ(t.edSalarioHora->text(), "15,56");
    EXPECT_EQ(t.edHENoturnas->text(), "1,00");
    EXPECT_EQ(t.edHEDiurnas->text(), "0,00");
    const QString horaExtra = t.edVrHENoturnas->text(), dsrHoraExtra = t.edVrDSRHENoturnas->text();
    EXPECT_EQ(horaExtra, "31,93"); // 1,5 x 1,14 x 1,2 x 15,56
    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    QTest::mouseClick(t.btnLancarHorasExtras, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(mensagens.size() - 1), "Dias lançados: 1!") << mensagens.join('|').toStdString();

    TfProcessarSalario s(nullptr, &dm());
    ativa(s);
    EXPECT_FALSE(s.chkCalcularAdicionalNoturno->isChecked());
    digita(s.edMatricula, "1");
    digita(s.edMes, "11");
    digita(s.edAno, "2026");
    QStringList linhas = previa(s.listContracheque);
    for (const QString &l : linhas)
        EXPECT_FALSE(l.startsWith("Adicional Noturno")) << l.toStdString();
    QTest::mouseClick(s.chkCalcularAdicionalNoturno, Qt::LeftButton);
    ASSERT_TRUE(s.chkCalcularAdicionalNoturno->isChecked());
    linhas = previa(s.listContracheque);
    EXPECT_TRUE(linhas.contains("Adicional Noturno (120,00 horas) | 373,44 | 0,00")) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains("Horas Extras Noturnas (1,00 hora a 80,00% ) | " + horaExtra + " | 0,00"))
        << linhas.join('\n').toStdString();
    for (const QString &l : linhas)
        EXPECT_FALSE(l.startsWith("DSR sobre Adicional Noturno")) << l.toStdString();

    QTest::mouseClick(s.chkPDF, Qt::LeftButton);
    s.chkContrachequeGeral->setChecked(true);
    s.chkContrachequeRecibo->setChecked(false);
    mensagens.clear();
    s.btnProcessar->click();
    const QString contracheque = Documento(s, "2026_11_ContrachequeGeral_Salario_1_Vigia.pdf");
    ASSERT_FALSE(contracheque.isEmpty()) << mensagens.join('|').toStdString();

    const QSqlRecord sal = linha("select * from Pagm_Sal where Matricula = 1 and Ano = 2026 and Mes = 11");
    EXPECT_EQ(coluna(sal, "Qt_Hora_Ad_Noturno"), "120,00");
    EXPECT_EQ(coluna(sal, "Vr_Ad_Noturno"), "373,44");
    EXPECT_EQ(coluna(sal, "DSR_Ad_Noturno"), "0,00");
    EXPECT_EQ(coluna(sal, "Qt_Hora_Extra_Noturna"), "1,00");
    EXPECT_EQ(coluna(sal, "Hora_Extra_Noturna"), horaExtra);
    EXPECT_EQ(coluna(sal, "DSR_Hora_Extra_Noturna"), dsrHoraExtra);
    // the premium is pay: in the bases of INSS and FGTS
    const double base = 2800 + 373.44 + NumeroDeValor(sal.value("Hora_Extra_Noturna")) +
                        NumeroDeValor(sal.value("DSR_Hora_Extra_Noturna"));
    EXPECT_EQ(coluna(sal, "Base_INSS"), Valor(base));
    EXPECT_EQ(coluna(sal, "Base_FGTS"), Valor(base));

    PDF(contracheque);
    EXPECT_EQ(Apos("Adicional Noturno (120,00 horas)"), QStringList{"373,44"});
    EXPECT_EQ(Apos("Horas Extras Noturnas (1,00 hora a 80,00% )"), QStringList{horaExtra});
    if (dsrHoraExtra != "0,00")
        EXPECT_EQ(Apos("DSR sobre Horas Extras Noturnas (1,00 hora a 80,00% )"), QStringList{dsrHoraExtra});
    EXPECT_FALSE(NoPDF("DSR sobre Adicional Noturno"));
    EXPECT_FALSE(NoPDF("70,00%"));
    EXPECT_EQ(Apos("Contribuição para o INSS"), QStringList{coluna(sal, "Vlr_INSS_Emp")});
    const qsizetype totais = pdf.indexOf(QRegularExpression("^Mensagem Total Créditos Total Débitos$"));
    ASSERT_GE(totais, 0) << Texto().toStdString();
    EXPECT_EQ(pdf.value(totais + 1).split(' ').value(0), Valor(base));
}

// "Registros › Adicional Noturno" for November 2026, typed as a user does:
// the employee's 12x36 schedule proposes its 105 night hours (before: 0) and
// ticks "Não calcular DSR", as for a weekly schedule with night hours; 120
// reduced hours, 373,44. Unticking the box adds the weekly-rest reflection
// over 5 Sundays and 2 other holidays (02 and 20/11) against 23 working
// days: 113,66. Stored as the screen shows it.
TEST_P(Escala1236Noturno, PropostaDoRegistroDeAdicionalNoturno)
{
    DefineHojeTeste(QDate(2026, 12, 1));
    TfRegistrarAdicionalNoturno t(nullptr, &dm());
    ativa(t);
    t.btnInclude->click();
    t.edMatricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(t.edMatricula, "1");
    QTest::keyClick(t.edMatricula, Qt::Key_Tab);
    EXPECT_EQ(t.edNome->text(), "Vigia");
    EXPECT_TRUE(t.chkNaoCalcularDSR->isChecked());
    ASSERT_TRUE(t.edMes->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "11");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(t.edAno->hasFocus());
    t.edAno->selectAll();
    QTest::keyClicks(t.edAno, "2026");
    QTest::keyClick(t.edAno, Qt::Key_Tab);
    ASSERT_TRUE(t.edQtHoras->hasFocus());
    EXPECT_EQ(t.edMes->currentText(), "11");
    EXPECT_EQ(t.edSalarioHora->text(), "15,56");
    EXPECT_EQ(t.edQtDomingosMes->text(), "5");
    EXPECT_EQ(t.edQtFeriadosMes->text(), "2");
    EXPECT_EQ(t.edQtDiasUteisMes->text(), "23");
    EXPECT_DOUBLE_EQ(t.DataSet()->AsFloat("QT_HORAS"), 105);
    QTest::keyClick(t.edQtHoras, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(t.DataSet()->AsFloat("QT_HORAS_NOTURNAS"), 120);
    EXPECT_EQ(t.edVrAdicional->text(), "373,44");
    EXPECT_EQ(t.edVrReflexoDSR->text(), "0,00");
    EXPECT_EQ(t.edVrTotal->text(), "373,44");

    QTest::mouseClick(t.chkNaoCalcularDSR, Qt::LeftButton);
    EXPECT_EQ(t.edVrReflexoDSR->text(), "113,66");
    EXPECT_EQ(t.edVrTotal->text(), "487,10");
    EXPECT_EQ(t.edOJ394->currentText(), "1");
    QTest::mouseClick(t.chkNaoCalcularDSR, Qt::LeftButton);
    EXPECT_EQ(t.edVrReflexoDSR->text(), "0,00");
    EXPECT_EQ(t.edVrTotal->text(), "373,44");

    t.btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    const QSqlRecord r = linha("select * from Ad_Noturno where Matricula = 1 and Ano = 2026 and Mes = 11");
    EXPECT_EQ(coluna(r, "Qt_Horas"), "105,00");
    EXPECT_EQ(coluna(r, "Qt_Horas_Noturnas"), "120,00");
    EXPECT_EQ(coluna(r, "Vr_Adicional"), "373,44");
    EXPECT_EQ(coluna(r, "Vr_Reflexo_DSR"), "0,00");
    DefineHojeTeste(QDate());
}

KV_INSTANCIA_DOIS_MOTORES(Escala1236Noturno);

} // namespace
