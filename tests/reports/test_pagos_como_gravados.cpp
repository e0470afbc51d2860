// What a month paid, as every later change, history and summary tells it,
// typed through the screens on the official tables of both engines. A
// back-dated raise reprices the overtime the months paid by the hour; a
// deletion names every month and summary it changes, and a termination the
// salary it replaces; the histories show each payment as it was stored.
#include "tests/reports/folhaTelasTeste.h"
#include "tests/reports/textoDocumento.h"

#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "history/uHistDecimo.h"
#include "history/uHistFerias.h"
#include "history/uHistRescisao.h"
#include "history/uHistSalarios.h"
#include "history/uHistSalariosDados.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uRegistrarHoraExtra.h"
#include "reports/uResumoFolha.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRecolhimento.h"
#include "timesheet/uApurarHorasAtraso.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace
{

class PagoComoGravado : public kvtest::TesteFolhaTelas
{
protected:
    // 8 hours of habitual overtime typed on "Registros › Hora Extra" for the day.
    void HoraExtra(int matricula, const QString &dia)
    {
        TfRegistrarHoraExtra tela(nullptr, &dm());
        Abre(tela);
        QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edData);
        Digita(tela.edData, dia, tela.edPeriodo);
        Digita(tela.edQtHoras, QStringLiteral("8"), tela.chkHoraExtraHabitual);
        QTest::mouseClick(tela.btnSave, Qt::LeftButton);
    }
    // "Alteração de Salário": the employee, the date and the new salary
    // typed, "Salvar". Every message it showed, one text.
    QString AlteraSalario(int matricula, const QString &data, const QString &salario)
    {
        mensagens.clear();
        TfAlteracaoSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edNuEmpregado, QString::number(matricula), tela.edDtAlteracao);
        Digita(tela.edDtAlteracao, data, tela.edNovoSalario);
        QTest::keyClicks(tela.edNovoSalario, salario);
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        return mensagens.join(QStringLiteral("\n\n"));
    }
    // The month's salary payslip as "Pagamento de Salários" prints it.
    QStringList Contracheque(int matricula, int ano, int mes)
    {
        const QString m = QString::number(mes), a = QString::number(ano);
        return PDF(rave.ContrachequeGeralSalario(QString::number(matricula), a, m, a, m, "", "", "", true, false,
                                                 false, false, 1));
    }
    // A stored amount of the month's payment.
    QString Pago(const char *coluna, int matricula, int ano, int mes)
    {
        return Valor(dm().ComandoSelectDbl(QStringLiteral("select %1 from Pagm_Sal where Matricula = ? and Ano = ? "
                                                          "and Mes = ?")
                                               .arg(QLatin1String(coluna)),
                                           {matricula, ano, mes}));
    }
    // What `imprime` sends to the printer, printed to a PDF file (no set-up
    // dialog, no issue date asked for): its lines.
    QStringList Impresso(const std::function<void()> &imprime)
    {
        QTemporaryDir impressora;
        const QString impresso = impressora.filePath(QStringLiteral("impresso.pdf"));
        DefinePreparoImpressora([&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
        const QString configuracao = glbPrinterSetup, emissao = glbReportDate;
        glbPrinterSetup = QStringLiteral("0");
        glbReportDate = QStringLiteral("0");
        imprime();
        glbPrinterSetup = configuracao;
        glbReportDate = emissao;
        DefinePreparoImpressora({});
        return PDF(impresso);
    }
    // "Resumo da Folha" of employer 1's month, printed: the amounts of the
    // employee's line (credits at 3, net at 5).
    QStringList ResumoFolha(int matricula, int ano, int mes)
    {
        Impresso([&] {
            TfResumoFolha tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edCodigo, QStringLiteral("1"), tela.edMes);
            Digita(tela.edMes, QString::number(mes), tela.edAno);
            Digita(tela.edAno, QString::number(ano), tela.edMatricula);
            QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
        });
        const QString inicio = QStringLiteral("%1 Empregado %1 ").arg(matricula);
        for (const QString &l : std::as_const(pdf))
            if (l.startsWith(inicio))
                return l.mid(inicio.size()).split(QLatin1Char(' '));
        ADD_FAILURE() << "sem a linha do empregado " << matricula << "\n" << Texto().toStdString();
        return {};
    }
    // A payment history open on the employee's row, its detail shown as a
    // double click shows it.
    template <class T> void AbreDetalhe(T &tela, int matricula)
    {
        Abre(tela);
        TEditBuffer *q = tela.qryHistorico();
        for (q->First(); !q->Eof() && q->AsInteger(QStringLiteral("Matricula")) != matricula; q->Next()) {
        }
        ASSERT_FALSE(q->Eof());
        tela.DBGridDblClick();
        ASSERT_EQ(tela.Paginas->currentWidget(), tela.tabDetail);
        // the page laid out, as the user sees it before clicking on it
        kvtest::ExecutaEventosPostados();
    }
    // The detail's lines: description, credit, debit, as the list shows them.
    static QList<QStringList> Detalhe(const QTreeWidget *lista)
    {
        QList<QStringList> r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *l = lista->topLevelItem(i);
            r << QStringList{l->text(0).trimmed(), l->text(1).trimmed(), l->text(2).trimmed()};
        }
        return r;
    }
    // The amount of the detail's line that starts with `descricao` (its
    // credit, or its debit); "" without one.
    static QString NoDetalhe(const QList<QStringList> &linhas, const QString &descricao)
    {
        for (const QStringList &l : linhas)
            if (l.value(0).startsWith(descricao))
                return l.value(1) == QLatin1String("0,00") || l.value(1).isEmpty() ? l.value(2) : l.value(1);
        return QString();
    }
    // A payslip's totals stand on the line below their captions.
    QStringList Abaixo(const QString &rotulo)
    {
        const int i = int(pdf.indexOf(rotulo));
        EXPECT_GE(i, 0) << rotulo.toStdString() << '\n' << Texto().toStdString();
        return i >= 0 ? pdf.value(i + 1).remove(QStringLiteral("R$ ")).split(QLatin1Char(' ')) : QStringList();
    }
};

// A raise back-dated over months whose overtime was paid by the hour.
// R$ 2.600,00 from 02/01/2025 (hourly wage 2.600,00 / 220 = 11,82), 8 hours
// of habitual overtime on 15/10, 12/11 and 10/12/2025 at 50 %: 8 x 1,5 x
// 11,82 = 141,84 each, and its reflection on the rest days of the month;
// the three months processed. Then R$ 2.900,00 from 01/10/2025 (13,18 an
// hour): each row is priced again, 8 x 1,5 x 13,18 = 158,16 and its
// reflection, the message names each month with what it paid and pays now,
// and each month processed again pays 158,16 (before: the rows kept 11,82,
// the months paid 141,84 again, 59,49 short in all, unsaid). The history's
// detail of October reads the same overtime as the payslip.
TEST_P(PagoComoGravado, AumentoRetroativoReprecificaHorasExtras)
{
    resposta = mrYes;
    Empregado(1, QDate(2025, 1, 2), 2600, QDate(2025, 1, 2));
    const QString dias[] = {QStringLiteral("15/10/2025"), QStringLiteral("12/11/2025"), QStringLiteral("10/12/2025")};
    for (const QString &d : dias)
        HoraExtra(1, d);
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Hora_Extra where Matricula = 1"), 3.0);
    // the reflection each month paid at the old wage: value x rest days /
    // working days of the month, as the register stored it
    QMap<int, double> dsrAntes;
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select Mes, Vr_Horas, Vr_Reflexo_DSR, Salario_Hora from "
                                                       "Hora_Extra where Matricula = 1 order by Data"));
        while (q.next()) {
            EXPECT_EQ(Valor(NumeroDeValor(q.value(3))), QStringLiteral("11,82"));
            EXPECT_EQ(Valor(NumeroDeValor(q.value(1))), QStringLiteral("141,84"));
            EXPECT_GT(NumeroDeValor(q.value(2)), 0);
            dsrAntes[q.value(0).toInt()] = NumeroDeValor(q.value(2));
        }
    }
    for (int mes : {10, 11, 12})
        Salario(1, 2025, mes);
    EXPECT_EQ(Pago("Hora_Extra_Diurna", 1, 2025, 10), QStringLiteral("141,84"));

    const QString dito = AlteraSalario(1, QStringLiteral("01/10/2025"), QStringLiteral("2900,00"));
    // each row priced again, its reflection in the same proportion of the month
    QStringList meses;
    double antes = 0, depois = 0;
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select Mes, Vr_Horas, Vr_Reflexo_DSR, Salario_Hora, "
                                                       "Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes from "
                                                       "Hora_Extra where Matricula = 1 order by Data"));
        while (q.next()) {
            const int mes = q.value(0).toInt();
            EXPECT_EQ(Valor(NumeroDeValor(q.value(3))), QStringLiteral("13,18"));
            EXPECT_EQ(Valor(NumeroDeValor(q.value(1))), QStringLiteral("158,16"));
            const double descanso = q.value(4).toDouble() + q.value(5).toDouble();
            const double dsr = Arredonda(descanso * 158.16 / q.value(6).toDouble(), 2);
            EXPECT_EQ(Valor(NumeroDeValor(q.value(2))), Valor(dsr)) << mes;
            meses << QStringLiteral("%1/2025 de R$ %2 para R$ %3")
                         .arg(NomeMes(mes).toLower(), Valor(141.84 + dsrAntes.value(mes)), Valor(158.16 + dsr));
            antes += 141.84 + dsrAntes.value(mes);
            depois += 158.16 + dsr;
        }
    }
    ASSERT_EQ(meses.size(), 3);
    EXPECT_TRUE(dito.contains(QStringLiteral("Horas extras e adicional noturno recalculados com o salário-hora em "
                                             "vigor no dia trabalhado (valor e reflexo no DSR): %1; diferença de R$ "
                                             "%2, paga com cada mês ao processá-lo em Pagamento de Salários.")
                                  .arg(meses.join(QStringLiteral("; ")), Valor(Arredonda(depois - antes, 2)))))
        << dito.toStdString();
    for (int mes : {10, 11, 12})
        EXPECT_EQ(ReprocessarMes(dm(), 1, 2025, mes), TReprocessar::Salario) << mes;

    // processed again: the payslip, the stored payment and the history agree
    for (int mes : {10, 11, 12}) {
        SCOPED_TRACE(mes);
        Salario(1, 2025, mes);
        EXPECT_EQ(Pago("Hora_Extra_Diurna", 1, 2025, mes), QStringLiteral("158,16"));
        Contracheque(1, 2025, mes);
        EXPECT_TRUE(NoPDF(QStringLiteral("158,16"))) << Texto().toStdString();
        EXPECT_FALSE(NoPDF(QStringLiteral("141,84"))) << Texto().toStdString();
    }
    bool achou = false;
    for (const TLinhaHistorico &l : ContrachequeHistSalario(dm(), "1", "2025", "10"))
        achou = achou || l.Descricao.contains(QStringLiteral("Hora")) && l.Credito == 158.16;
    EXPECT_TRUE(achou);
}

// A deletion names every summary it changes. R$ 2.600,00 from 02/01/2025,
// the vacation from 03/08/2026 paid on the last working day of July, July's
// salary processed: July's "Resumo da Folha" counts both. The vacation
// deleted from "Históricos › Férias" names August and September, whose
// salaries paid its days, and July's summary and the year's statement with
// the employee's credits and net there before and after, the figures the
// summary printed (before: July dropped the vacation unsaid).
TEST_P(PagoComoGravado, ExclusaoDeFeriasNomeiaOMesDoPagamento)
{
    resposta = mrYes;
    Empregado(2, QDate(2025, 1, 2), 2600, QDate(2025, 1, 2));
    Ferias(2, QStringLiteral("03/08/2026"));
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = 2"), 1.0);
    const QDate pago = DataDeValor(dm().ComandoSelect("select Dt_Pagamento from Ferias where Matricula = 2"));
    ASSERT_EQ(pago.month(), 7) << DataTexto(pago).toStdString();
    for (int mes : {7, 8, 9})
        Salario(2, 2026, mes);
    const QStringList antes = ResumoFolha(2, 2026, 7);
    ASSERT_GE(antes.size(), 6);

    mensagens.clear();
    {
        TfHistFerias tela(nullptr, &dm());
        AbreDetalhe(tela, 2);
        QTest::mouseClick(tela.btnExcluir, Qt::LeftButton);
    }
    const QString dito = mensagens.join(QStringLiteral("\n\n"));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = 2"), 0.0);
    const QStringList depois = ResumoFolha(2, 2026, 7);
    ASSERT_GE(depois.size(), 6);
    EXPECT_NE(depois.value(3), antes.value(3));
    for (const QString &t :
         {QStringLiteral("O salário de agosto/2026 foi processado com o registro excluído"),
          QStringLiteral("O salário de setembro/2026 foi processado com o registro excluído"),
          QStringLiteral("O Resumo da Folha de julho/2026 e o Extrato Anual de 2026 mudaram: os créditos de "
                         "Empregado 2 no mês passaram de R$ %1 para R$ %2 e o líquido de R$ %3 para R$ %4. Emita-os "
                         "de novo.")
              .arg(antes.value(3), depois.value(3), antes.value(5), depois.value(5))})
        EXPECT_TRUE(dito.contains(t)) << t.toStdString() << "\n--\n" << dito.toStdString();
}

// A termination that replaces a processed salary names it. R$ 1.690,00,
// December's salary processed and its payslip printed; a termination on
// 10/12/2026 deletes it and pays the salary balance: the message names the
// salary replaced, with the credits and net its payslip printed, and the
// documents to print again (before: only the employer's new total).
TEST_P(PagoComoGravado, RescisaoNomeiaOSalarioQueSubstitui)
{
    resposta = mrYes;
    Empregado(3, QDate(2025, 3, 4), 1690, QDate(2025, 3, 4));
    Salario(3, 2026, 12);
    Contracheque(3, 2026, 12);
    const QStringList totais = Abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos"));
    const QString liquido = Abaixo(QStringLiteral("Valor Líquido")).value(0);
    ASSERT_EQ(totais.value(0), QStringLiteral("1.690,00"));
    mensagens.clear();
    Rescisao(3, "02", "Indenizado", QStringLiteral("10/12/2026"));
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Rescisao where Matricula = 3"), 1.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal where Matricula = 3 and Ano = 2026 and Mes = 12"),
              0.0);
    const QString t = QStringLiteral("O salário de dezembro/2026 processado antes (créditos de R$ %1, líquido de R$ "
                                     "%2) foi excluído: a rescisão de 10/12/2026 paga o saldo de salário do mês em "
                                     "seu lugar, e o contracheque desse salário não vale mais. Emita de novo o "
                                     "espelho do DAE e o Resumo da Folha de dezembro/2026 e o Extrato Anual de 2026.")
                          .arg(totais.value(0), liquido);
    EXPECT_TRUE(mensagens.join('|').contains(t)) << mensagens.join('|').toStdString();
}

// "Históricos › Décimo Terceiro Salário › Detalhe" shows each instalment as
// its payslip paid it. R$ 1.780,00 from 2025: the first instalment in
// November (890,00), the second in December. "Parcela 1": the first
// instalment alone; "Parcela 2": the whole 13th salary, its deductions and
// the first instalment taken back, the totals and net of its payslip
// (before: the first instalment credited beside the whole 13th salary,
// "Total Créditos" 890,00 too high, whichever "Parcela" was chosen).
TEST_P(PagoComoGravado, HistoricoDoDecimoMostraCadaParcelaComoPaga)
{
    resposta = mrYes;
    Empregado(4, QDate(2025, 3, 4), 1780, QDate(2025, 3, 4));
    Decimo(4, 2026, 11, true);
    Decimo(4, 2026, 12, false);
    const QString p1 = Valor(dm().ComandoSelectDbl("select Vlr_Parcela_1 from Pg_13Sal where Matricula = 4"));
    ASSERT_EQ(p1, QStringLiteral("890,00"));
    PDF(rave.ContrachequeGeralDecimo("4", "2026", "12", "", "", true, false, false, false, 2, 1));
    const QStringList totais = Abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos"));
    const QString liquido = Abaixo(QStringLiteral("Valor Líquido")).value(0);
    ASSERT_EQ(totais.value(0), QStringLiteral("1.780,00"));

    TfHistDecimo tela(nullptr, &dm());
    AbreDetalhe(tela, 4);
    // "Parcela 1", as the screen opens
    ASSERT_TRUE(tela.chkPrimeiraParcela->isChecked());
    QList<QStringList> linhas = Detalhe(tela.listContracheque);
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Primeira Parcela")), p1);
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Décimo Terceiro Salário")), QString());
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Total Créditos")), p1);
    // "Parcela 2" clicked, on its text
    QTest::mouseClick(tela.chkSegundaParcela, Qt::LeftButton, {},
                      QPoint(10, tela.chkSegundaParcela->height() / 2));
    ASSERT_TRUE(tela.chkSegundaParcela->isChecked());
    linhas = Detalhe(tela.listContracheque);
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Décimo Terceiro Salário")), QStringLiteral("1.780,00"));
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Primeira Parcela Já Paga (Adiantamento)")), p1);
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Total Créditos")), totais.value(0));
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Total Débitos")), totais.value(1));
    EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Valor Líquido")), liquido);
    for (const QStringList &l : std::as_const(linhas))
        EXPECT_FALSE(l.value(0) == QLatin1String("Primeira Parcela")) << l.join('|').toStdString();
}

// A month waiting for its run shows what it paid, and says so. R$ 2.600,00,
// 8 hours of overtime on 15/10/2026, October processed (141,84 and its
// reflection); then 8 more hours typed on 20/10/2026. Until October is
// processed again: "Históricos › Salários › Detalhe" shows the overtime and
// totals October paid, with "Mês desatualizado" above them; the payslip
// printed from there says "Mês desatualizado" and prints the net paid; the
// "Extrato Anual" marks October and says which run to process (before:
// the detail and the reprint showed the new overtime and a net never paid,
// the statement no mark).
TEST_P(PagoComoGravado, MesDesatualizadoMostraOPagoEDizQueEsta)
{
    resposta = mrYes;
    Empregado(5, QDate(2025, 1, 2), 2600, QDate(2025, 1, 2));
    HoraExtra(5, QStringLiteral("15/10/2026"));
    Salario(5, 2026, 10);
    Contracheque(5, 2026, 10);
    const QStringList totais = Abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos"));
    const QString liquido = Abaixo(QStringLiteral("Valor Líquido")).value(0);
    const QString dsr = Pago("DSR_Hora_Extra_Diurna", 5, 2026, 10);
    HoraExtra(5, QStringLiteral("20/10/2026"));
    ASSERT_EQ(ReprocessarMes(dm(), 5, 2026, 10), TReprocessar::Salario);
    const QString aviso = QStringLiteral("Mês desatualizado: um registro usado no processamento deste mês foi "
                                         "incluído, alterado ou excluído depois dele. Aqui está o pagamento gravado; "
                                         "processe novamente o salário de outubro/2026.");
    {
        TfHistSalarios tela(nullptr, &dm());
        AbreDetalhe(tela, 5);
        EXPECT_TRUE(tela.lblDesatualizado->isVisible());
        EXPECT_EQ(tela.lblDesatualizado->text(), aviso);
        const QList<QStringList> linhas = Detalhe(tela.listContracheque);
        EXPECT_TRUE(NoDetalhe(linhas, QStringLiteral("Horas Extras")) == QStringLiteral("141,84") ||
                    NoDetalhe(linhas, QStringLiteral("Hora Extra")) == QStringLiteral("141,84"));
        EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Total Créditos")), totais.value(0));
        EXPECT_EQ(NoDetalhe(linhas, QStringLiteral("Valor Líquido")), liquido);
        bool dsrPago = false;
        for (const QStringList &l : linhas)
            dsrPago = dsrPago || l.value(1) == dsr;
        EXPECT_TRUE(dsrPago) << dsr.toStdString();
        // the payslip printed from the history
        Impresso([&] { QTest::mouseClick(tela.btnImprimir, Qt::LeftButton); });
    }
    EXPECT_TRUE(NoPDF(aviso.left(40))) << Texto().toStdString();
    EXPECT_EQ(Abaixo(QStringLiteral("Valor Líquido")).value(0), liquido);
    EXPECT_EQ(Abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos")), totais);

    // the year's statement
    PDF(rave.ExtratoAnual("5", "2026", "", QString(), false, true, false, false, 0));
    EXPECT_TRUE(NoPDF(QStringLiteral("10/2026* Sal"))) << Texto().toStdString();
    EXPECT_TRUE(NoPDF(QStringLiteral("* Mês desatualizado:"))) << Texto().toStdString();
    EXPECT_TRUE(Texto().replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .contains(QStringLiteral("Processe novamente o salário de outubro/2026 e emita de novo este "
                                             "extrato.")))
        << Texto().toStdString();

    // processed again: no mark anywhere, the new overtime paid
    Salario(5, 2026, 10);
    {
        TfHistSalarios tela(nullptr, &dm());
        AbreDetalhe(tela, 5);
        EXPECT_FALSE(tela.lblDesatualizado->isVisible());
    }
    Contracheque(5, 2026, 10);
    EXPECT_FALSE(NoPDF(QStringLiteral("desatualizado"))) << Texto().toStdString();
    EXPECT_NE(Abaixo(QStringLiteral("Valor Líquido")).value(0), liquido);
    PDF(rave.ExtratoAnual("5", "2026", "", QString(), false, true, false, false, 0));
    EXPECT_FALSE(NoPDF(QStringLiteral("desatualizado"))) << Texto().toStdString();
}

// Lateness launched from "Apurar Horas de Atraso" into a processed month is
// told as lateness. Monday to Friday 08:00-12:00 and 13:00-17:00; March
// 2026 processed; 04/03/2026 begun at 08:10 and the month's lateness
// launched: the message names the lateness of 31/03/2026, the day the
// launch stores it on (before: "inclusão da falta"); deleted, the same.
TEST_P(PagoComoGravado, AtrasoDoPontoDitoComoAtraso)
{
    resposta = mrYes;
    Empregado(6, QDate(2025, 1, 2), 2200, QDate(2025, 1, 2));
    for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        kvtest::JornadaDia(dm(), 6, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
    kvtest::JornadaDia(dm(), 6, QString::fromUtf8("Sábado"), "");
    kvtest::JornadaDia(dm(), 6, QString::fromUtf8("Domingo"), "");
    Salario(6, 2026, 3);
    TfApurarHorasAtrasoNormal tela(nullptr, &dm());
    Abre(tela);
    tela.edMatricula->setText(QStringLiteral("6"));
    emit tela.edMatricula->OnSaidaComMudanca();
    tela.edMes->setText(QStringLiteral("3"));
    tela.edAno->setText(QStringLiteral("2026"));
    emit tela.edAno->OnExit();
    tela.PosicionaLinha(3);
    tela.grdDataDblClick();
    ASSERT_EQ(tela.edData->text(), QStringLiteral("04/03/2026"));
    tela.edEntReg1->setText(QStringLiteral("08:10"));
    QTest::mouseClick(tela.btnRegistrar, Qt::LeftButton);
    mensagens.clear();
    QTest::mouseClick(tela.btnLancarHorasAtraso, Qt::LeftButton);
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt where Matricula = 6"), 1.0)
        << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens.join('|').contains(
        QStringLiteral("O salário de março/2026 foi processado antes da inclusão do atraso de 31/03/2026: processe-o "
                       "novamente em Pagamento de Salários.")))
        << mensagens.join('|').toStdString();
    EXPECT_FALSE(mensagens.join('|').contains(QStringLiteral("falta"))) << mensagens.join('|').toStdString();
    Salario(6, 2026, 3);
    mensagens.clear();
    QTest::mouseClick(tela.btnExcluirHorasAtraso, Qt::LeftButton);
    EXPECT_TRUE(mensagens.join('|').contains(
        QStringLiteral("O salário de março/2026 foi processado antes da exclusão do atraso de 31/03/2026")))
        << mensagens.join('|').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(PagoComoGravado);

} // namespace
