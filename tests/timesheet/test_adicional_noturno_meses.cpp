// The automatic night premium of a schedule in the months a user meets it,
// typed through the screens on both engines and read back from the
// documents: weekly nights worked in full or not, with a night-premium
// register row beside them, a 12x36 night watchman's November with a
// vacation (and the vacation's average of night overtime), and a
// termination on a shift's day. Each night hour from 22:00 to 05:00 (LC
// 150/2015 art. 14) of the days worked, once, and on a weekly night worked
// in full the hours after 05:00 too (CLT art. 73 §5, TST Súmula 60 II); a
// 12x36 shift's pay compensates those (LC 150/2015 art. 10 §1).
#include "escala1236Teste.h"

#include "components/qxDBEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "payroll/uProcessarFerias.h"
#include "registry/uJornadaTrabalho.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "termination/uProcessarRescisao.h"
#include "timesheet/uApurarHoraExtra1236.h"

#include <QApplication>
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
    // noturno automaticamente" ticked (unticked when not `automatico`), the
    // general payslip in PDF: "Processar". The preview's lines before it;
    // the payslip read.
    QStringList Salario(int matricula, int mes, int ano, const QString &nome, bool automatico = true)
    {
        TfProcessarSalario s(nullptr, &dm());
        ativa(s);
        digita(s.edMatricula, QString::number(matricula));
        digita(s.edMes, QString::number(mes));
        digita(s.edAno, QString::number(ano));
        if (s.chkCalcularAdicionalNoturno->isChecked() != automatico)
            QTest::mouseClick(s.chkCalcularAdicionalNoturno, Qt::LeftButton);
        EXPECT_EQ(s.chkCalcularAdicionalNoturno->isChecked(), automatico);
        const QStringList linhas = previa(s.listContracheque);
        QTest::mouseClick(s.chkPDF, Qt::LeftButton);
        s.chkContrachequeGeral->setChecked(true);
        s.chkContrachequeRecibo->setChecked(false);
        s.btnProcessar->click();
        const QString contracheque = Documento(
            s, QStringLiteral("%1_%2_ContrachequeGeral_Salario_%3_%4.pdf").arg(ano).arg(mes, 2, 10, QChar('0')).arg(matricula).arg(nome));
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

// "Registrar Jornada de Trabalho": a night typed from Monday to Friday, 8
// hours a day (40 a week: R$ 2.870,00 is 14,35 an hour), and "Pagamento de
// Salários" of November 2026 with "Calcular adicional noturno
// automaticamente": the premium on the preview, the stored month and the
// printed payslip. A night worked in full from 22:00 counts its hours after
// 05:00 as night hours, reduced as the others; one begun after 22:00 stops
// at 05:00. Before, every night stopped at 05:00 ("antes"); earlier still,
// a period that began in the evening and ended at 05:00 or later counted
// nothing.
// With a row typed on "Registrar Adicional Noturno" for the month (its
// proposal: the schedule's hours), the automatic premium refuses it, on the
// preview and on "Processar", and stores nothing: the same hours would be
// paid twice (before: the row was passed over in silence). Unticked, the
// month pays the row, the same figure. The termination's box does the same.
TEST_P(AdicionalNoturnoMeses, JornadaSemanalNoiteCumpridaPorInteiro)
{
    struct Caso
    {
        const char *caso;
        int matricula;
        QStringList horario;  // entry, exit, entry, exit
        bool registro;        // a register row typed for the month
        const char *horas, *valor;
        const char *antesHoras, *antesValor;  // the premium before
    } casos[] = {
        {"22:00 às 06:00", 2, {"22:00", "06:00", "", ""}, false, "228,57", "656,00", "200,00", "574,00"},
        {"21:00 às 01:00 e 02:00 às 06:00", 3, {"21:00", "01:00", "02:00", "06:00"}, false, "200,00", "574,00",
         "171,43", "492,00"},
        {"22:30 às 06:30, a noite não cumprida por inteiro", 4, {"22:30", "06:30", "", ""}, false, "185,71",
         "532,99", "185,71", "532,99"},
        // before: the row passed over, the schedule's premium paid
        {"22:00 às 06:00 com registro de adicional noturno", 5, {"22:00", "06:00", "", ""}, true, "228,57",
         "656,00", "200,00", "574,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString nome = QStringLiteral("Porteiro%1").arg(c.matricula);
        Insere(dm(), "Empregad",
               {{"Matricula", c.matricula}, {"Codigo", 1}, {"Nome", nome}, {"Dt_Admissao", QDate(2024, 3, 4)},
                {"Dt_FGTS", QDate(2024, 3, 4)}, {"Salario", 2870}, {"Prazo_Contrato", 0}});
        HistoricoSalario(dm(), c.matricula, QDate(2024, 3, 4), 2870);
        {
            TfJornadaTrabalho j(nullptr, &dm());
            j.edMatricula->setText(QString::number(c.matricula));
            j.edNome->setText(nome);
            ativa(j);
            for (int dia = 0; dia < 5; ++dia)
                for (int k = 0; k < 4; ++k)
                    if (!c.horario[k].isEmpty())
                        digita(j.edHorarios[dia][k], c.horario[k]);
            QTest::mouseClick(j.btnGravar, Qt::LeftButton);
            ASSERT_EQ(mensagens, QStringList{"Operação concluída!"});
            EXPECT_EQ(j.edCargaHorariaSemanal->text(), "40");
            mensagens.clear();
        }
        const QString linhaPrevia = QStringLiteral("Adicional Noturno (%1 horas) | %2 | 0,00").arg(c.horas, c.valor);
        const QString rotulo = QStringLiteral("Adicional Noturno (%1 horas)").arg(c.horas);
        bool automatico = true;
        if (c.registro) {
            DefineHojeTeste(QDate(2026, 12, 1));
            TfRegistrarAdicionalNoturno t(nullptr, &dm());
            ativa(t);
            t.btnInclude->click();
            t.edMatricula->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(t.edMatricula, QString::number(c.matricula));
            QTest::keyClick(t.edMatricula, Qt::Key_Tab);
            ASSERT_TRUE(t.edMes->hasFocus());
            QTest::keyClicks(QApplication::focusWidget(), "11");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            t.edAno->selectAll();
            QTest::keyClicks(t.edAno, "2026");
            QTest::keyClick(t.edAno, Qt::Key_Tab);
            ASSERT_TRUE(t.edQtHoras->hasFocus());
            QTest::keyClick(t.edQtHoras, Qt::Key_Tab);
            EXPECT_EQ(t.edQtHorasNoturnas->text(), c.horas);
            EXPECT_EQ(t.edVrAdicional->text(), c.valor);
            EXPECT_EQ(t.edVrReflexoDSR->text(), "0,00");
            t.btnSave->click();
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            DefineHojeTeste(QDate());

            // ticked, the preview refuses the row; "Processar" stores nothing
            TfProcessarSalario s(nullptr, &dm());
            ativa(s);
            digita(s.edMatricula, QString::number(c.matricula));
            digita(s.edMes, "11");
            digita(s.edAno, "2026");
            if (!s.chkCalcularAdicionalNoturno->isChecked()) {
                mensagens.clear();
                QTest::mouseClick(s.chkCalcularAdicionalNoturno, Qt::LeftButton);
            }
            ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
            EXPECT_TRUE(mensagens.first().startsWith(
                "O adicional noturno de 11/2026 está lançado em Registros › Adicional Noturno, e \"Calcular "
                "adicional noturno automaticamente\" calcula o adicional noturno automático da jornada do mesmo "
                "mês"))
                << mensagens.first().toStdString();
            EXPECT_FALSE(previa(s.listContracheque).contains(linhaPrevia));
            mensagens.clear();
            s.btnProcessar->click();
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_TRUE(mensagens.first().startsWith(QStringLiteral("Erro ao processar salários!\n\nEmpregado %1 "
                                                                    "(%2): O adicional noturno de 11/2026")
                                                         .arg(c.matricula)
                                                         .arg(nome)))
                << mensagens.first().toStdString();
            EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Matricula = ?", {c.matricula}), "0");
            mensagens.clear();
            automatico = false;
        }

        const QStringList linhas = Salario(c.matricula, 11, 2026, nome, automatico);
        EXPECT_TRUE(linhas.contains(linhaPrevia)) << linhas.join('\n').toStdString();
        const QSqlRecord sal = Pagamento(c.matricula, 11, 2026);
        EXPECT_EQ(coluna(sal, "Qt_Hora_Ad_Noturno"), c.horas);
        EXPECT_EQ(coluna(sal, "Vr_Ad_Noturno"), c.valor);
        EXPECT_EQ(coluna(sal, "DSR_Ad_Noturno"), "0,00");
        EXPECT_EQ(coluna(sal, "Base_INSS"), Valor(2870 + TextoFloat(QString::fromUtf8(c.valor))));
        EXPECT_EQ(Apos(rotulo), QStringList{c.valor});
        if (QLatin1String(c.antesHoras) != QLatin1String(c.horas)) {
            EXPECT_FALSE(NoPDF(QStringLiteral("Adicional Noturno (%1 horas)").arg(c.antesHoras)));
            EXPECT_FALSE(NoPDF(c.antesValor));
        }

        if (c.registro) {
            // "Rescisão de Contrato" on 20/11/2026: the box ticked as the
            // screen opens refuses the row; unticked, the row is paid
            resposta = mrYes;
            TfProcessarRescisao r;
            ativa(r);
            digita(r.edMatricula, QString::number(c.matricula));
            r.edMotivo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(r.edMotivo, "02");
            r.edTipo->setFocus(Qt::TabFocusReason);
            r.edTipo->setCurrentText("Indenizado");
            r.edDtRescisao->setFocus(Qt::TabFocusReason);
            digita(r.edDtRescisao, "20/11/2026");
            EXPECT_TRUE(r.chkCalcularAdicionalNoturno->isChecked());
            mensagens.clear();
            QTest::mouseClick(r.btnCalcular, Qt::LeftButton);
            EXPECT_TRUE(mensagens.filter("O adicional noturno de 11/2026 está lançado em Registros").size() == 1)
                << mensagens.join('|').toStdString();
            QTest::mouseClick(r.chkCalcularAdicionalNoturno, Qt::LeftButton);
            mensagens.clear();
            QTest::mouseClick(r.btnCalcular, Qt::LeftButton);
            QStringList rescisao;
            for (int i = 0; i < r.listContracheque->topLevelItemCount(); ++i)
                rescisao << r.listContracheque->topLevelItem(i)->text(0) + " | " +
                                r.listContracheque->topLevelItem(i)->text(1).trimmed();
            EXPECT_TRUE(rescisao.contains(QStringLiteral("Adicional Noturno Rescisão (%1 horas) | %2")
                                              .arg(c.horas, c.valor)))
                << rescisao.join('\n').toStdString() << "\n"
                << mensagens.join('|').toStdString();
            resposta = 0;
        }
    }
}

// A night watchman on the shift 19:00-07:00 at R$ 2.800,00 (15,56 an hour),
// admitted 02/03/2025, with 12 hours of night overtime in June 2025 (its
// acquisition period). "Pagamento de Férias" from Tuesday 03/11/2026, 20
// days, to the 22nd: the
// vacation pays the average night overtime of the period, 1 hour a month,
// priced as the month paid it, 8/7 of an hour at 50 % and 20 % compounded:
// 32,01 and its DSR (7/23 in November 2026) 9,74 a month, of which the 20
// days of rest take 20/30: 21,34 and 6,49 (before: 1 + (50 + 20) / 100 over
// the clock hour, 26,45 and 8,05, for the whole month). Then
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
        EXPECT_EQ(Apos("Horas Extras Noturnas (1,00 horas)"), QStringList{"21,34"});
        EXPECT_EQ(Apos("DSR sobre Horas Extras Noturnas"), QStringList{"6,49"});
    }
    const QSqlRecord ferias = linha("select * from Ferias where Matricula = 2");
    EXPECT_EQ(DataDeValor(ferias.value("Dt_Ini_Ferias")), QDate(2026, 11, 3));
    EXPECT_EQ(DataDeValor(ferias.value("Dt_Fim_Ferias")), QDate(2026, 11, 22));
    EXPECT_EQ(coluna(ferias, "Hora_Extra_Noturna"), "21,34");
    EXPECT_EQ(coluna(ferias, "DSR_Hora_Extra_Noturna"), "6,49");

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
