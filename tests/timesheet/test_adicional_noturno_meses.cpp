// The automatic night premium of a schedule in the months a user meets it,
// typed through the screens on both engines and read back from the
// documents: a weekly night from 22:00 to 06:00, a 12x36 night watchman's
// November with a vacation (and the vacation's average of night overtime),
// and a termination on a shift's day. Each night hour from 22:00 to 05:00
// (LC 150/2015 art. 14) of the days worked, once.
#include "escala1236Teste.h"

#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "payroll/uProcessarFerias.h"
#include "registry/uJornadaTrabalho.h"
#include "termination/uProcessarRescisao.h"
#include "timesheet/uApurarHoraExtra1236.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace kvtest;

namespace {

class AdicionalNoturnoMeses : public TesteEscala1236
{
protected:
    using TesteEscala1236::Documento;
    // The document of a screen's list whose name holds `parte`.
    static QString Documento(const QListWidget *lista, const QString &parte)
    {
        for (int i = 0; i < lista->count(); ++i)
            if (QFileInfo(lista->item(i)->text()).fileName().contains(parte))
                return lista->item(i)->text();
        return QString();
    }
    // "Pagamento de Salários" of one employee and month, "Calcular adicional
    // noturno automaticamente" ticked, the general payslip in PDF:
    // "Processar". The preview's lines before it; the payslip read.
    QStringList Salario(int matricula, int mes, int ano, const QString &nome)
    {
        TfProcessarSalario s(nullptr, &dm());
        ativa(s);
        digita(s.edMatricula, QString::number(matricula));
        digita(s.edMes, QString::number(mes));
        digita(s.edAno, QString::number(ano));
        if (!s.chkCalcularAdicionalNoturno->isChecked())
            QTest::mouseClick(s.chkCalcularAdicionalNoturno, Qt::LeftButton);
        EXPECT_TRUE(s.chkCalcularAdicionalNoturno->isChecked());
        const QStringList linhas = previa(s.listContracheque);
        QTest::mouseClick(s.chkPDF, Qt::LeftButton);
        s.chkContrachequeGeral->setChecked(true);
        s.chkContrachequeRecibo->setChecked(false);
        s.btnProcessar->click();
        const QString contracheque = Documento(
            s, QStringLiteral("%1_%2_ContrachequeGeral_Salario_%3.pdf").arg(ano).arg(mes, 2, 10, QChar('0')).arg(nome));
        EXPECT_FALSE(contracheque.isEmpty()) << mensagens.join('|').toStdString();
        if (!contracheque.isEmpty())
            PDF(contracheque);
        return linhas;
    }
    QSqlRecord Pagamento(int matricula, int mes, int ano)
    {
        return linha(QStringLiteral("select * from Pagm_Sal where Matricula = %1 and Ano = %2 and Mes = %3")
                         .arg(matricula)
                         .arg(ano)
                         .arg(mes));
    }
};

// "Registrar Jornada de Trabalho": 22:00 to 06:00 typed from Monday to
// Friday (40 hours a week; R$ 2.000,00 is 10,00 an hour). Each night holds 7
// hours from 22:00 to 05:00: 35 a week, 175 a month, 200 reduced ones, a
// premium of 400,00 in November 2026, on the preview, the stored month and
// the printed payslip. Before, a period that begins in the evening and ends
// at 05:00 or later counted no night hour: no premium at all.
TEST_P(AdicionalNoturnoMeses, JornadaSemanalDas22As6)
{
    Insere(dm(), "Empregad",
           {{"Matricula", 2}, {"Codigo", 1}, {"Nome", "Porteiro"}, {"Dt_Admissao", QDate(2024, 3, 4)},
            {"Dt_FGTS", QDate(2024, 3, 4)}, {"Salario", 2000}, {"Prazo_Contrato", 0}});
    HistoricoSalario(dm(), 2, QDate(2024, 3, 4), 2000);
    {
        TfJornadaTrabalho j(nullptr, &dm());
        j.edMatricula->setText("2");
        j.edNome->setText("Porteiro");
        ativa(j);
        for (int dia = 0; dia < 5; ++dia) {
            digita(j.edHorarios[dia][0], "22:00");
            digita(j.edHorarios[dia][1], "06:00");
        }
        QTest::mouseClick(j.btnGravar, Qt::LeftButton);
        ASSERT_EQ(mensagens, QStringList{"Operação concluída!"});
        EXPECT_EQ(j.edCargaHorariaSemanal->text(), "40");
        mensagens.clear();
    }
    EXPECT_EQ(dm().ComandoSelect("select Horario from Jornada where Matricula = 2 and Dia_Semana = 'Segunda'"),
              "22:00;06:00;;");

    const QStringList linhas = Salario(2, 11, 2026, "Porteiro");
    EXPECT_TRUE(linhas.contains("Adicional Noturno (200,00 horas) | 400,00 | 0,00")) << linhas.join('\n').toStdString();
    const QSqlRecord sal = Pagamento(2, 11, 2026);
    EXPECT_EQ(coluna(sal, "Qt_Hora_Ad_Noturno"), "200,00");
    EXPECT_EQ(coluna(sal, "Vr_Ad_Noturno"), "400,00");
    EXPECT_EQ(coluna(sal, "Base_INSS"), "2.400,00");
    EXPECT_EQ(Apos("Adicional Noturno (200,00 horas)"), QStringList{"400,00"});
}

// A night watchman on the shift 19:00-07:00 at R$ 2.800,00 (15,56 an hour),
// admitted 02/03/2025, with 12 hours of night overtime in June 2025 (its
// acquisition period). "Pagamento de Férias" from Tuesday 03/11/2026, 20
// days, to the 22nd: the
// vacation pays the average night overtime of the period, 1 hour a month,
// priced as the month paid it, 8/7 of an hour at 50 % and 20 % compounded:
// 32,01 and its DSR (7/23 in November 2026) 9,74 (before: 1 + (50 + 20) /
// 100 over the clock hour, 26,45 and 8,05). Then
// November's salary with the automatic premium: her shifts run every other
// day from the admission, 02 to 30/11; those of 04 to 22 fall in the
// vacation, which pays them; the premium is that of the 5 shifts 02 and 24
// to 30, 35 hours, 40 reduced ones, 124,48 (before: the whole month's 15
// shifts, 120 hours, 373,44, the vacation days paid twice).
TEST_P(AdicionalNoturnoMeses, FeriasNoMesDaEscala1236)
{
    CadastraEscala(2, QStringLiteral("Vigia"), QDate(2025, 3, 2), 2800, 9);
    // the month's overtime as its reckoning launches it (with a DSR
    // reflection: the average reflects on the rest days too)
    HoraExtraValores(dm(), 2, QDate(2025, 6, 10), "N", 12, 50, 20, 383.99, 76.8, "0", 13.71);

    {
        TfProcessarFerias f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(f);
        digita(f.edMatricula, "2");
        EXPECT_EQ(f.edDtIniAquisic->text(), "02/03/2025");
        f.edDtIniFerias->setFocus(Qt::TabFocusReason);
        digita(f.edDtIniFerias, "03/11/2026");
        f.edDiasFracionados->setFocus(Qt::TabFocusReason);
        f.edDiasFracionados->selectAll();
        QTest::keyClicks(f.edDiasFracionados, "20");
        QTest::keyClick(f.edDiasFracionados, Qt::Key_Tab);
        EXPECT_EQ(f.edDtFimFerias->text(), "22/11/2026");
        QTest::mouseClick(f.chkPDF, Qt::LeftButton);
        f.chkContrachequeGeral->setChecked(true);
        f.chkContrachequeRecibo->setChecked(false);
        mensagens.clear();
        f.btnProcessar->click();
        const QString recibo = Documento(f.listDocumentos, "ContrachequeGeral_Ferias");
        ASSERT_FALSE(recibo.isEmpty()) << mensagens.join('|').toStdString() << "\n"
                                       << f.memProcessamento->toPlainText().toStdString();
        PDF(recibo);
        EXPECT_EQ(Apos("Horas Extras Noturnas (1,00 horas)"), QStringList{"32,01"});
        EXPECT_EQ(Apos("DSR sobre Horas Extras Noturnas"), QStringList{"9,74"});
    }
    const QSqlRecord ferias = linha("select * from Ferias where Matricula = 2");
    EXPECT_EQ(DataDeValor(ferias.value("Dt_Ini_Ferias")), QDate(2026, 11, 3));
    EXPECT_EQ(DataDeValor(ferias.value("Dt_Fim_Ferias")), QDate(2026, 11, 22));
    EXPECT_EQ(coluna(ferias, "Hora_Extra_Noturna"), "32,01");
    EXPECT_EQ(coluna(ferias, "DSR_Hora_Extra_Noturna"), "9,74");

    mensagens.clear();
    const QStringList linhas = Salario(2, 11, 2026, "Vigia");
    EXPECT_TRUE(linhas.contains("Adicional Noturno (40,00 horas) | 124,48 | 0,00")) << linhas.join('\n').toStdString();
    const QSqlRecord sal = Pagamento(2, 11, 2026);
    EXPECT_EQ(coluna(sal, "Qt_Hora_Ad_Noturno"), "40,00");
    EXPECT_EQ(coluna(sal, "Vr_Ad_Noturno"), "124,48");
    EXPECT_EQ(Apos("Adicional Noturno (40,00 horas)"), QStringList{"124,48"});
    EXPECT_FALSE(NoPDF("373,44"));
}

// "Rescisão de Contrato" of the night watchman (admitted 02/03/2026) on
// Sunday 15/11/2026, a shift's day, motive 02, notice "Indenizado", with
// "Calcular adicional noturno automaticamente" ticked: the month's premium
// counts the shifts 01 to 15, eight, 56 hours, 64 reduced ones, 199,17, on
// the preview, the stored termination and the printed term. Before, the
// range stopped on the 14th: 7 shifts, 56 reduced hours, 174,27.
TEST_P(AdicionalNoturnoMeses, RescisaoContaOTurnoDoUltimoDia)
{
    CadastraEscala(1, QStringLiteral("Vigia"), QDate(2026, 3, 2), 2800, 9);
    resposta = mrYes;
    TfProcessarRescisao r;
    ativa(r);
    digita(r.edMatricula, "1");
    r.edMotivo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(r.edMotivo, "02");
    ASSERT_TRUE(r.edMotivo->currentText().startsWith("02")) << r.edMotivo->currentText().toStdString();
    r.edTipo->setFocus(Qt::TabFocusReason);
    r.edTipo->setCurrentText("Indenizado");
    r.edDtRescisao->setFocus(Qt::TabFocusReason);
    digita(r.edDtRescisao, "15/11/2026");
    EXPECT_TRUE(r.chkCalcularAdicionalNoturno->isChecked());
    QTest::mouseClick(r.chkPDF, Qt::LeftButton);
    r.chkGerarTermoRescisao->setChecked(true);
    QTest::mouseClick(r.btnCalcular, Qt::LeftButton);
    QStringList linhas;
    for (int i = 0; i < r.listContracheque->topLevelItemCount(); ++i)
        linhas << r.listContracheque->topLevelItem(i)->text(0) + " | " +
                      r.listContracheque->topLevelItem(i)->text(1).trimmed();
    EXPECT_TRUE(linhas.contains("Adicional Noturno Rescisão (64,00 horas) | 199,17"))
        << linhas.join('\n').toStdString() << "\n"
        << mensagens.join('|').toStdString();

    QTest::mouseClick(r.btnProcessar, Qt::LeftButton);
    const QSqlRecord resc = linha("select * from Rescisao where Matricula = 1");
    EXPECT_EQ(coluna(resc, "Qt_Hora_Ad_Noturno_Resc"), "64,00");
    EXPECT_EQ(coluna(resc, "Vr_Ad_Noturno_Resc"), "199,17");
    const QString termo = Documento(r.listDocumentos, "Termo_Rescisao_");
    ASSERT_FALSE(termo.isEmpty()) << mensagens.join('|').toStdString();
    PDF(termo);
    EXPECT_EQ(Apos("Adicional Noturno Rescisão (64,00 horas)"), QStringList{"199,17"});
}

// A 12x36 schedule alternates across months, as the caregiver works it: on
// the shift 19:00-07:00 ("Exemplo 9") at R$ 2.700,00 (36 hours a week:
// 15,00 an hour), admitted and first on shift on Friday 02/01/2026, she works
// every other day from then on, whatever month it is. "Apurar Hora Extra
// (Escala 12x36)" opens May, August and December on the 2nd and July on the
// 1st, the day before each a rest day ("Folga"); "Pagamento de Salários"
// with the automatic premium pays May and December 15 shifts, 105 night
// hours, 120 reduced ones, 360,00, on the preview, the stored month and the
// printed payslip. Before, every month started on its 1st: May, August and
// December had a shift on the 1st, May and December 16 (128 h, 384,00). June
// typed from the 2nd on the time records and saved holds, and July carries
// on from it: 02 to 30, 15 shifts (from the admission, 16: 128 h, 384,00).
TEST_P(AdicionalNoturnoMeses, Escala1236AlternaDeUmMesParaOOutro)
{
    CadastraEscala(3, QStringLiteral("Cuidadora"), QDate(2026, 1, 2), 2700, 9);
    TfApurarHoraExtra1236 t(nullptr, &dm());
    ativa(t);
    for (const auto &[mes, primeiro] : {std::pair{5, 2}, std::pair{8, 2}, std::pair{12, 2}, std::pair{7, 1}}) {
        SCOPED_TRACE(mes);
        abreMes(t, 3, QDate(2026, mes, 1));
        EXPECT_EQ(t.edPrimeiroDiaTrabalho->text(), QDate(2026, mes, primeiro).toString("dd/MM/yyyy"));
        EXPECT_TRUE(t.edPrimeiroDiaTrabalho->isEnabled());
        QStringList ocorrencias, esperadas;
        for (int dia = 1; dia <= 4; ++dia) {
            ocorrencias << celula(t, dia, 2);
            esperadas << ((dia - primeiro) % 2 ? "Folga" : "");
        }
        EXPECT_EQ(ocorrencias, esperadas);
    }
    // each month's premium through the salary screen
    const auto premio = [&](int mes) {
        SCOPED_TRACE(mes);
        mensagens.clear();
        const QStringList linhas = Salario(3, mes, 2026, "Cuidadora");
        EXPECT_TRUE(linhas.contains("Adicional Noturno (120,00 horas) | 360,00 | 0,00"))
            << linhas.join('\n').toStdString();
        const QSqlRecord sal = Pagamento(3, mes, 2026);
        EXPECT_EQ(coluna(sal, "Qt_Hora_Ad_Noturno"), "120,00");
        EXPECT_EQ(coluna(sal, "Vr_Ad_Noturno"), "360,00");
        EXPECT_EQ(Apos("Adicional Noturno (120,00 horas)"), QStringList{"360,00"});
    };
    premio(5);
    premio(12);

    // June: the schedule proposes the 1st; the user types the 2nd and saves
    ativa(t);
    abreMes(t, 3, QDate(2026, 6, 1));
    EXPECT_EQ(t.edPrimeiroDiaTrabalho->text(), "01/06/2026");
    digita(t.edPrimeiroDiaTrabalho, "02/06/2026");
    EXPECT_EQ(celula(t, 1, 2), "Folga");
    EXPECT_EQ(celula(t, 2, 2), "");
    EXPECT_EQ(celula(t, 30, 2), "");
    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    EXPECT_EQ(dm().ComandoSelect("select Ocorrencia from Ponto where Matricula = 3 and Data = ?", {QDate(2026, 6, 1)}),
              "Folga");
    premio(6);
    premio(7);
}

KV_INSTANCIA_DOIS_MOTORES(AdicionalNoturnoMeses);

} // namespace
