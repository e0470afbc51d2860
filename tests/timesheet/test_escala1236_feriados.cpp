// Holidays on a 12x36 schedule, typed through the screens on both engines.
// A caregiver on the shift 07:00-19:00 at R$ 2.600,00 (36 hours a week:
// 14,44 an hour), first shift 01/04/2026. The monthly pay of a 12x36
// schedule covers the weekly rest and the holidays: in April 2026 she works
// 1, 3, 5, ..., 29 whatever the holidays (Good Friday 03/04 and Tiradentes
// 21/04 fall on shifts), a shift on a holiday is ordinary, and only the hours
// beyond the shift are overtime, at 50 %.
#include "escala1236Teste.h"

#include "data/kvSql.h"
#include "timesheet/uApurarHoraExtra1236.h"
#include "timesheet/uApurarHorasAtraso.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace kvtest;

namespace {

class Escala1236Feriados : public TesteEscala1236
{
protected:
    void SetUp() override
    {
        TesteEscala1236::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // her schedule, registered on its screen: "Exemplo 3 (07:00 às 19:00)"
        CadastraEscala(1, QStringLiteral("Cuidadora"), QDate(2026, 4, 1), 2600, 3);
    }
    // April 2026 of the caregiver opened on a reckoning screen.
    static void abreAbril(TfApurarPadrao &t) { abreMes(t, 1, QDate(2026, 4, 1)); }
    // A day of April double-clicked on the grid, its times typed, "Registrar".
    static void digitaDia(TfApurarPadrao &t, int dia, const QString &entrada, const QString &saida)
    {
        TesteEscala1236::digitaDia(t, QDate(2026, 4, dia), entrada, saida);
    }
};

// Her April: Good Friday worked as planned, 15/04 07:00-20:00 and 29/04
// 07:00-21:00. Three hours at 50 % (64,98 and 16,25 of weekly rest over 6
// rest days and 24 working days): gross 2.681,23 and DAE 753,24, printed as
// stored. (Laid out as if holidays broke the alternation, Good Friday was
// 12 h at 100 % and 15/04, called a rest day, 13 h at 100 %: 3.556,65 and
// 1.026,70.)
TEST_P(Escala1236Feriados, AbrilDaGradeAoContrachequeEAoDAE)
{
    TfApurarHoraExtra1236 t(nullptr, &dm());
    ativa(t);
    abreAbril(t);
    ASSERT_EQ(t.grdData->model()->rowCount(), 30);
    EXPECT_EQ(t.edPrimeiroDiaTrabalho->text(), "01/04/2026");
    QStringList ocorrencias, esperadas;
    for (int dia = 1; dia <= 30; ++dia) {
        ocorrencias << celula(t, dia, 2);
        esperadas << (dia % 2 ? "" : "Folga");
    }
    EXPECT_EQ(ocorrencias, esperadas);
    // Good Friday is a shift like any other: planned 07:00-19:00, 12 hours
    EXPECT_EQ(celula(t, 3, 6), "07:00");
    EXPECT_EQ(celula(t, 3, 7), "19:00");
    EXPECT_EQ(celula(t, 3, 14), "12,00");

    digitaDia(t, 3, "07:00", "19:00");
    digitaDia(t, 15, "07:00", "20:00");
    digitaDia(t, 29, "07:00", "21:00");
    EXPECT_EQ(celula(t, 3, 4), "0,00");
    EXPECT_EQ(celula(t, 15, 4), "1,00");
    EXPECT_EQ(celula(t, 29, 4), "2,00");

    QTabBar *abas = t.PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t.PageControl->indexOf(t.tabApuracao)).center());
    ASSERT_EQ(t.PageControl->currentWidget(), t.tabApuracao);
    EXPECT_EQ(t.edSalarioHora->text(), "14,44");
    EXPECT_EQ(t.edQtFeriados->text(), "2");
    EXPECT_EQ(t.edQtDiasUteis->text(), "24");
    EXPECT_EQ(t.edHEDiurnas->text(), "3,00");
    EXPECT_EQ(t.edVrHEDiurnas->text(), "64,98");
    EXPECT_EQ(t.edVrDSRHEDiurnas->text(), "16,25");
    EXPECT_EQ(t.edHEDiurnasDobradas->text(), "0,00");
    EXPECT_EQ(t.edTotalGeral->text(), "81,23");
    EXPECT_EQ(t.grdData2->model()->rowCount(), 2);

    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    QTest::mouseClick(t.btnLancarHorasExtras, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(mensagens.size() - 1), "Dias lançados: 2!") << mensagens.join('|').toStdString();
    // the stored day and the launched rows: ordinary overtime, no holiday
    const QSqlRecord sexta = linha("select Ocorrencia, Ho_Previstas_1, He_Diurnas_Dobradas from PONTO "
                                   "where Matricula = 1 and Dia = 3 and Mes = 4");
    EXPECT_EQ(sexta.value(0).toString().trimmed(), "");
    EXPECT_EQ(coluna(sexta, "Ho_Previstas_1"), "12,00");
    EXPECT_EQ(coluna(sexta, "He_Diurnas_Dobradas"), "0,00");
    QStringList lancadas;
    TConsultaBanco q = dm().Executa("select Data, Periodo, Ic_Feriado, Pc_Adicional, Qt_Horas, Vr_Horas, Vr_Reflexo_DSR "
                               "from HORA_EXTRA where Matricula = 1 order by Data");
    while (q.next())
        lancadas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(DataDeValor(q.value(0)).toString("dd/MM"), q.value(1).toString().trimmed(),
                             q.value(2).toString().trimmed(), Valor(q.value(3).toDouble()),
                             Valor(q.value(4).toDouble()), Valor(q.value(5).toDouble()),
                             Valor(q.value(6).toDouble()));
    EXPECT_EQ(lancadas, QStringList({"15/04 D N 50,00 1,00 21,66 5,42", "29/04 D N 50,00 2,00 43,32 10,83"}));

    // "Pagamento de Salários" of April, payslip as PDF
    TfProcessarSalario s(nullptr, &dm());
    ativa(s);
    digita(s.edMatricula, "1");
    digita(s.edMes, "4");
    digita(s.edAno, "2026");
    QTest::mouseClick(s.chkPDF, Qt::LeftButton);
    s.chkContrachequeGeral->setChecked(true);
    s.chkContrachequeRecibo->setChecked(false);
    mensagens.clear();
    s.btnProcessar->click();
    const QString contracheque = Documento(s, "2026_04_ContrachequeGeral_Salario_1_Cuidadora.pdf");
    const QString espelho = Documento(s, "2026_04_Espelho_DAE_Salario_1_Cuidadora.pdf");
    ASSERT_FALSE(contracheque.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_FALSE(espelho.isEmpty());

    const QSqlRecord sal = linha("select * from Pagm_Sal where Matricula = 1 and Ano = 2026 and Mes = 4");
    EXPECT_EQ(coluna(sal, "Qt_Hora_Extra_Diurna"), "3,00");
    EXPECT_EQ(coluna(sal, "Hora_Extra_Diurna"), "64,98");
    EXPECT_EQ(coluna(sal, "DSR_Hora_Extra_Diurna"), "16,25");
    EXPECT_EQ(coluna(sal, "Base_INSS"), "2.681,23");
    EXPECT_EQ(coluna(sal, "Base_FGTS"), "2.681,23");
    EXPECT_EQ(coluna(sal, "Vlr_INSS_Emp"), "216,99");

    PDF(contracheque);
    EXPECT_EQ(Apos("Horas Extras Diurnas (3,00 horas a 50,00% )"), QStringList{coluna(sal, "Hora_Extra_Diurna")});
    EXPECT_EQ(Apos("DSR sobre Horas Extras Diurnas (3,00 horas a 50,00% )"),
              QStringList{coluna(sal, "DSR_Hora_Extra_Diurna")});
    EXPECT_EQ(Apos("Contribuição para o INSS"), QStringList{coluna(sal, "Vlr_INSS_Emp")});
    const qsizetype totais = pdf.indexOf(QRegularExpression("^Mensagem Total Créditos Total Débitos$"));
    ASSERT_GE(totais, 0) << pdf.join('\n').toStdString();
    EXPECT_EQ(pdf.value(totais + 1), "2.681,23 216,99");
    for (const QString &l : pdf)
        EXPECT_FALSE(l.contains("100,00%")) << l.toStdString();

    // the DAE mirror: each amount the stored collection row's, total 753,24
    const QSqlRecord dae = linha("select * from Simples where Matricula = 1 and Ano = 2026 and Mes = 4 "
                                 "and Id_Referencia = 10");
    PDF(espelho);
    const struct
    {
        const char *rotulo, *base, *valor, *esperado;
    } linhas[] = {
        {"Contribuição previdenciária do empregado (INSS)", "Vr_Base_INSS", "Vr_INSS_Empregado", "216,99"},
        {"Contribuição previdenciária patronal (CP patronal)", "Vr_Base_INSS", "Vr_INSS_Empregador", "214,50"},
        {"Seguro contra acidentes do trabalho (GILRAT)", "Vr_Base_SAT", "Vr_SAT", "21,45"},
        {"FGTS (8%)", "Vr_Base_FGTS", "Vr_FGTS", "214,50"},
        {"Indenização compensatória do FGTS (3,2%)", "Vr_Base_FGTS", "Vr_Ic_FGTS", "85,80"},
        {"Imposto de renda retido na fonte (IRRF)", "Vr_Base_IRRF", "Vr_IRRF", "0,00"},
    };
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.rotulo);
        const QStringList d = Apos(QString::fromUtf8(l.rotulo));
        ASSERT_GE(d.size(), 4);
        EXPECT_EQ(d.first(), coluna(dae, l.base));
        EXPECT_EQ(d.last(), coluna(dae, l.valor));
        EXPECT_EQ(d.last(), l.esperado);
    }
    EXPECT_EQ(coluna(dae, "Vr_Base_INSS"), "2.681,23");
    EXPECT_EQ(Apos("Total a recolher"), QStringList{"753,24"});
}

// The lateness screen lays the month out the same way: arriving at 07:30 on
// Good Friday is half an hour late, launched as such; on a holiday taken as
// a day off it was 11,5 h of a doubled day and no lateness.
TEST_P(Escala1236Feriados, AtrasoNoTurnoDaSextaFeiraSanta)
{
    TfApurarHorasAtraso1236 t(nullptr, &dm());
    ativa(t);
    abreAbril(t);
    ASSERT_EQ(t.grdData->model()->rowCount(), 30);
    EXPECT_EQ(celula(t, 3, 2), "");
    EXPECT_EQ(celula(t, 21, 2), "");
    EXPECT_EQ(celula(t, 22, 2), "Folga");
    digitaDia(t, 3, "07:30", "19:00");
    EXPECT_EQ(celula(t, 3, 4), "-0,50");
    EXPECT_EQ(t.edSaldoHoras2->text(), "-0,5");
    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    mensagens.clear();
    QTest::mouseClick(t.btnLancarHorasAtraso, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(0), "Confirma a operação?") << mensagens.join('|').toStdString();
    const QSqlRecord falta = linha("select Qt_Horas, Qt_Minutos from Reg_Falt where Matricula = 1");
    EXPECT_EQ(coluna(falta, "Qt_Horas"), "0,50");
    EXPECT_EQ(coluna(falta, "Qt_Minutos"), "30,00");
}

KV_INSTANCIA_DOIS_MOTORES(Escala1236Feriados);

} // namespace
