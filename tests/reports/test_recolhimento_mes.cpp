// The month's DAE as the screens leave it, on the official tables of both
// engines. R$ 2.960,00 from 06/03/2024: the vacation from 16/02/2026 and
// February's salary, the first instalment of the 13th salary and November's
// salary, each pair typed and processed in either order, processed again
// and deleted. The DAE mirror the salary run prints (read back with
// pdftotext), the stored row and the eSocial payroll summary printed from
// its screen carry the same income tax, FGTS and total; the 13th salary's
// mirror says "already included" only of what the month's row holds. Then
// an empty FGTS option date, and the FGTS of a termination as the
// severance mirror prints it. Last, the termination's DAE as the month's one
// DAE: with the vacation's tax and the 13th salary's FGTS of the month,
// against the rows, the summary, the guide and the statements, in any order.
// Each month's mirror ends with the employer's total for all its employees,
// the summary's, which the salary run's log names too.
#include "tests/reports/palavrasPDF.h"
#include "tests/reports/folhaTelasTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvEditBuffer.h"
#include "data/kvLotes.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "history/uHistDecimo.h"
#include "history/uHistDecimoDados.h"
#include "history/uHistFerias.h"
#include "history/uHistFeriasDados.h"
#include "history/uHistRescisao.h"
#include "history/uHistSalariosDados.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "registry/uLicencaNaoRemunerada.h"
#include "registry/uMovFinanceiroRegistrar.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "registry/uRegistrarHoraExtra.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarFerias.h"
#include "payroll/uProcessarSalario.h"
#include "reports/kvResumoESocial.h"
#include "reports/uResumoFolha.h"
#include "reports/udmRave.h"
#include "rules/uContracheque.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasRecolhimento.h"
#include "screens/uPesquisaLista.h"
#include "taxes/uESResumoFolha.h"
#include "termination/uProcessarRescisao.h"
#include "rules/uRegrasRescisao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <functional>

namespace
{

using namespace kvtest::rotulosDAE;

class RecolhimentoDoMes : public kvtest::TesteFolhaTelas
{
protected:
    // 8 hours of overtime typed on "Registros › Hora Extra" for the day.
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
    // A payment history: the employee's row chosen in the list, its detail
    // opened as a double click opens it, "Excluir" (the termination's own
    // in the termination's history) and the questions answered as `resposta`
    // says. Every message the screen showed.
    template <class T> QStringList Exclui(int matricula)
    {
        mensagens.clear();
        T tela(nullptr, &dm());
        Abre(tela);
        TEditBuffer *q = tela.qryHistorico();
        for (q->First(); !q->Eof() && q->AsInteger(QStringLiteral("Matricula")) != matricula; q->Next()) {
        }
        EXPECT_FALSE(q->Eof());
        tela.DBGridDblClick();
        EXPECT_EQ(tela.Paginas->currentWidget(), tela.tabDetail);
        if constexpr (std::is_same_v<T, TfHistRescisao>)
            QTest::mouseClick(tela.btnExcluirRescisao, Qt::LeftButton);
        else
            QTest::mouseClick(tela.btnExcluir, Qt::LeftButton);
        return mensagens;
    }

    // "Resumo da Folha (eSocial)" of employer 1's month, printed (to a PDF
    // file): the employee's thirteen amounts.
    QStringList Resumo(int matricula, int ano, int mes) { return ResumoImpresso<TfESResumoFolha>(matricula, ano, mes); }
    // A payroll summary screen (the eSocial one, or "Resumo da Folha" of the
    // salaries) with employer 1 and the month typed, printed to a PDF file:
    // the amounts on the employee's line; every line in `resumo`.
    template <class T> QStringList ResumoImpresso(int matricula, int ano, int mes)
    {
        QTemporaryDir impressora;
        const QString impresso = impressora.filePath(QStringLiteral("resumo.pdf"));
        DefinePreparoImpressora([&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
        // no printer set-up dialog, and the issue date not asked for
        const QString configuracao = glbPrinterSetup, emissao = glbReportDate;
        glbPrinterSetup = QStringLiteral("0");
        glbReportDate = QStringLiteral("0");
        {
            T tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edCodigo, QStringLiteral("1"), tela.edMes);
            Digita(tela.edMes, QString::number(mes), tela.edAno);
            Digita(tela.edAno, QString::number(ano), tela.edMatricula);
            QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
        }
        glbPrinterSetup = configuracao;
        glbReportDate = emissao;
        DefinePreparoImpressora({});
        const QString inicio = QStringLiteral("%1 Empregado %1 ").arg(matricula);
        resumo = kvtest::LinhasSimples(kvtest::TextoPDF(impresso));
        for (const QString &l : resumo)
            if (l.startsWith(QStringLiteral("TOTAL ")))
                totalResumo = l.mid(6).split(QLatin1Char(' '));
        for (const QString &l : resumo)
            if (l.startsWith(inicio))
                return l.mid(inicio.size()).split(QLatin1Char(' '));
        ADD_FAILURE() << "sem a linha do empregado " << matricula;
        return {};
    }

    // The sum of columns over the employee's DAE rows of the month whose
    // reference is listed ("10,31,32"), as the documents print it.
    QString Soma(int matricula, int ano, int mes, const QString &colunas, const QString &referencias)
    {
        return Valor(dm().ComandoSelectDbl(QStringLiteral("select coalesce(sum(%1), 0) from Simples where "
                                                          "Matricula = ? and Ano = ? and Mes = ? and "
                                                          "Id_Referencia in (%2)")
                                               .arg(colunas, referencias),
                                           {matricula, ano, mes}));
    }

    // The month's DAE row (reference 10), every column; empty without one.
    QSqlRecord Linha(int matricula, int ano, int mes)
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select * from Simples where Matricula = ? and Ano = ? "
                                                  "and Mes = ? and Id_Referencia = 10"),
                                   {matricula, ano, mes});
        return q.next() ? q.record() : QSqlRecord();
    }
    static QString Coluna(const QSqlRecord &r, const char *coluna)
    {
        return Valor(NumeroDeValor(r.value(QLatin1String(coluna))));
    }

    // The salary DAE mirror just read: each line's amount is the stored
    // row's, the total the sum of the printed lines less the family
    // allowance, and the eSocial summary of the month says the same.
    void ConfereDAE(int matricula, int ano, int mes, const QString &total)
    {
        const QSqlRecord r = Linha(matricula, ano, mes);
        ASSERT_FALSE(r.isEmpty());
        const std::pair<const char *, const char *> linhas[] = {
            {INSS, "Vr_INSS_Empregado"}, {PATRONAL, "Vr_INSS_Empregador"}, {GILRAT, "Vr_SAT"},
            {FGTS, "Vr_FGTS"},           {COMPENSATORIO, "Vr_Ic_FGTS"},    {IRRF, "Vr_IRRF"}};
        QStringList impressos;
        for (const auto &[rotulo, coluna] : linhas) {
            EXPECT_EQ(ValorDAE(rotulo), Coluna(r, coluna)) << rotulo;
            impressos << ValorDAE(rotulo);
        }
        const QString subtotal = Apos(QStringLiteral("Subtotal")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(impressos, subtotal));
        const QString familia = Apos(QStringLiteral("(-) Dedução do salário-família")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({subtotal, QLatin1Char('-') + familia}, total));
        EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{total});
        EXPECT_FALSE(NoPDF(QStringLiteral("Atenção"))) << pdf.join('\n').toStdString();

        // "Remuneração Mensal" ... "FGTS" (6), "Indenização FGTS" (7), "IRRF"
        // (8), "Total" (9), "Salário-Família" (10), "A Recolher" (11)
        const QStringList resumo = Resumo(matricula, ano, mes);
        EXPECT_EQ(resumo.value(6), ValorDAE(FGTS));
        EXPECT_EQ(resumo.value(7), ValorDAE(COMPENSATORIO));
        EXPECT_EQ(resumo.value(8), ValorDAE(IRRF));
        EXPECT_EQ(resumo.value(11), total);
    }

    // the lines of the last payroll summary printed, and the amounts of its
    // TOTAL line
    QStringList resumo;
    QStringList totalResumo;
};

// The vacation from 16/02/2026 withholds IRRF 200,80: February's DAE
// collects it (LC 150/2015 art. 34 V) with the salary, 1.173,39 in all,
// whichever run comes first (before, the mirror printed IRRF 0,00 and
// 943,30, and the summary 1.144,10). February pays 17 days of salary beside
// the vacation's 13 (it paid 15 days over 28: the DAE was 1.144,10). The
// salary processed before the vacation is told to be processed again. The
// vacation deleted leaves its tax on no DAE.
TEST_P(RecolhimentoDoMes, IRRFDasFeriasNoDAEDoMes)
{
    const struct
    {
        const char *caso;
        int matricula;
        bool feriasPrimeiro;
    } casos[] = {{"férias, depois o salário", 1, true}, {"o salário, as férias, o salário de novo", 2, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
        if (!c.feriasPrimeiro) {
            PDF(Salario(c.matricula, 2026, 2));
            EXPECT_EQ(ValorDAE(IRRF), "0,00");
        }
        const QString logFerias = Ferias(c.matricula, QStringLiteral("16/02/2026"));
        EXPECT_EQ(dm().ComandoSelectDbl("select Imposto_Renda from Ferias where Matricula = ?", {c.matricula}),
                  200.80);
        EXPECT_TRUE(logFerias.contains(QStringLiteral("IRRF das férias (R$ 200,80) incluído no DAE da "
                                                      "competência fevereiro/2026.")))
            << logFerias.toStdString();
        const QString reprocessar = QStringLiteral("O salário de fevereiro/2026 já estava processado: processe-o "
                                                   "novamente");
        EXPECT_EQ(logFerias.contains(reprocessar), !c.feriasPrimeiro) << logFerias.toStdString();
        if (!c.feriasPrimeiro) {
            // the tax is on the row at once; the salary is processed again as told
            EXPECT_EQ(Coluna(Linha(c.matricula, 2026, 2), "Vr_IRRF"), "200,80");
        }
        PDF(Salario(c.matricula, 2026, 2));
        EXPECT_EQ(ValorDAE(IRRF), "200,80");
        ConfereDAE(c.matricula, 2026, 2, QStringLiteral("1.173,39"));
    }
    // either order, the same row
    const QSqlRecord a = Linha(1, 2026, 2), b = Linha(2, 2026, 2);
    for (const char *coluna : {"Vr_Base_INSS", "Vr_Base_FGTS", "Vr_Base_IRRF", "Vr_INSS_Empregado",
                               "Vr_INSS_Empregador", "Vr_SAT", "Vr_FGTS", "Vr_Ic_FGTS", "Vr_IRRF"})
        EXPECT_EQ(Coluna(a, coluna), Coluna(b, coluna)) << coluna;

    // the vacation deleted: its tax leaves the month's row
    TConsultaBanco f = dm().Executa("select Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias from Ferias where Matricula = 1");
    ASSERT_TRUE(f.next());
    ExcluiHistFerias(dm(), "1", TextoDeValor(f.value(0)), TextoDeValor(f.value(1)), TextoDeValor(f.value(2)),
                     DataDeValor(f.value(3)), DataDeValor(f.value(4)));
    f.finish();
    EXPECT_EQ(Coluna(Linha(1, 2026, 2), "Vr_IRRF"), "0,00");
    // the salary deleted: the vacation's tax stays on the month's DAE, alone
    ExcluiHistSalario(dm(), "2", "2026", "2");
    const QSqlRecord so = Linha(2, 2026, 2);
    EXPECT_EQ(Coluna(so, "Vr_IRRF"), "200,80");
    for (const char *coluna : {"Vr_INSS_Empregado", "Vr_INSS_Empregador", "Vr_SAT", "Vr_FGTS", "Vr_Ic_FGTS"})
        EXPECT_EQ(Coluna(so, coluna), "0,00") << coluna;
    PDF(rave.eSocial_DAE_Salario("2", "2026", "2", QString(), true, false, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{"200,80"});
}

// The household employer pays one DAE a month for all its employees: each
// salary mirror ends with the employer's total, the eSocial summary's "A
// Recolher" total, and the salary run's log names it and the summary. Two
// employees of employer 1 in March 2026, each processed alone: the first
// mirror has the first employee's amount and names the second as not
// processed yet; the second has both, the sum of the two mirrors' totals.
TEST_P(RecolhimentoDoMes, TotalDoEmpregadorNoEspelhoENoRegistro)
{
    Empregado(1, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    Empregado(2, QDate(2025, 1, 6), 1800, QDate(2025, 1, 6));
    const QString titulo = QStringLiteral("Total do empregador em março/2026 (todos os empregados)");
    // the amount under the title, and the lines of the note after it
    auto totalEmpregador = [&] {
        const int i = int(pdf.indexOf(titulo));
        EXPECT_GE(i, 0) << Texto().toStdString();
        return i < 0 ? QString() : pdf.value(i + 1);
    };
    const QString nota = QStringLiteral("O eSocial emite um só DAE do mês para todos os empregados do empregador.");

    PDF(Salario(1, 2026, 3));
    const QString total1 = Apos(QStringLiteral("Total a recolher")).value(0);
    ASSERT_FALSE(total1.isEmpty());
    EXPECT_EQ(totalEmpregador(), QStringLiteral("R$ ") + total1);
    EXPECT_TRUE(Texto().simplified().contains(nota)) << Texto().toStdString();
    EXPECT_TRUE(Texto().simplified().contains(
        QStringLiteral("Ainda sem o salário de março/2026 processado: Empregado 2. O total muda quando for "
                       "processado.")))
        << Texto().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("DAE de março/2026 de Empregador 1 (todos os empregados): R$ ") +
                             total1 + QStringLiteral("\n   Veja eSocial › Resumo da Folha, coluna \"A Recolher\".\n"
                                                     "   Ainda sem o salário do mês processado: Empregado 2")))
        << log.toStdString();

    PDF(Salario(2, 2026, 3));
    const QString total2 = Apos(QStringLiteral("Total a recolher")).value(0);
    const QString impresso = totalEmpregador();
    ASSERT_TRUE(impresso.startsWith(QStringLiteral("R$ "))) << impresso.toStdString();
    const QString ambos = impresso.mid(3);
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({total1, total2}, ambos));
    EXPECT_FALSE(Texto().contains(QStringLiteral("Ainda sem"))) << Texto().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("DAE de março/2026 de Empregador 1 (todos os empregados): R$ ") + ambos))
        << log.toStdString();
    // the same total as the summary's "A Recolher" column
    Resumo(2, 2026, 3);
    EXPECT_EQ(totalResumo.value(11), ambos);

    // printed again from the stored month, the first mirror has both
    PDF(rave.eSocial_DAE_Salario("1", "2026", "3", QString(), true, false, false, false, 0));
    EXPECT_EQ(totalEmpregador(), QStringLiteral("R$ ") + ambos);

    // December: the summary's total also holds the 13th salary's INSS,
    // GILRAT and income tax, which the 13th salary's own DAE collects; the
    // mirror says how much
    PDF(Decimo(1, 2026, 12, false));
    const QString decimo = Apos(QStringLiteral("Total a recolher")).value(0);
    ASSERT_FALSE(decimo.isEmpty()) << Texto().toStdString();
    QStringList salarios;
    for (int m : {1, 2}) {
        PDF(Salario(m, 2026, 12));
        salarios << Apos(QStringLiteral("Total a recolher")).value(0);
    }
    const int i = int(pdf.indexOf(QStringLiteral("Total do empregador em dezembro/2026 (todos os empregados)")));
    ASSERT_GE(i, 0) << Texto().toStdString();
    const QString dezembro = pdf.value(i + 1).mid(3);
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(salarios + QStringList{decimo}, dezembro));
    EXPECT_TRUE(Texto().simplified().contains(QStringLiteral("Inclui R$ %1 do Décimo Terceiro (INSS, GILRAT e IRRF), "
                                                             "cobrados no DAE do Décimo.")
                                                  .arg(decimo)))
        << Texto().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Inclui R$ %1 do Décimo Terceiro, cobrados no DAE do Décimo.").arg(decimo)))
        << log.toStdString();
}

// A run of several employers: the log closes with each employer's total,
// read for all of them at once, the same as its employees' mirrors print
// (read for that employer alone) and the sum of their amounts.
TEST_P(RecolhimentoDoMes, TotaisDeVariosEmpregadoresNoRegistro)
{
    kvtest::Empregador(dm(), 2, "SP");
    Empregado(1, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    Empregado(2, QDate(2025, 1, 6), 1800, QDate(2025, 1, 6));
    Empregado(3, QDate(2025, 1, 6), 2500, QDate(2025, 1, 6));
    dm().ComandoExec("update Empregad set Codigo = 2 where Matricula = 3");

    TfProcessarSalario tela(nullptr, &dm());
    Abre(tela);
    Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
    Digita(tela.edMes, QStringLiteral("3"), tela.edMatricula);
    tela.chkEmpregadoCorrente->setChecked(false);
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    log = tela.memProcessamento->toPlainText();
    ASSERT_TRUE(log.contains(QStringLiteral("Processados: 3"))) << log.toStdString();

    const struct
    {
        int empregador;
        QList<int> empregados;
    } casos[] = {{1, {1, 2}}, {2, {3}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.empregador);
        QStringList totais;
        QString doEspelho;
        for (int m : c.empregados) {
            PDF(rave.eSocial_DAE_Salario(QString::number(m), "2026", "3", QString(), true, false, false, false, 0));
            totais << Apos(QStringLiteral("Total a recolher")).value(0);
            const int i = int(pdf.indexOf(QStringLiteral("Total do empregador em março/2026 (todos os empregados)")));
            ASSERT_GE(i, 0) << Texto().toStdString();
            doEspelho = pdf.value(i + 1);
        }
        ASSERT_TRUE(doEspelho.startsWith(QStringLiteral("R$ "))) << doEspelho.toStdString();
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(totais, doEspelho.mid(3)));
        EXPECT_TRUE(log.contains(QStringLiteral("DAE de março/2026 de Empregador %1 (todos os empregados): ")
                                     .arg(c.empregador) +
                                 doEspelho + QStringLiteral("\n   Veja eSocial › Resumo da Folha")))
            << log.toStdString();
    }
}

// A run whose batches part an employer's employees: each employer's total is
// computed once, when the run is done with all of them, and every mirror the
// run prints carries it whole, the log's; before, the first employee's
// mirror, printed after its own batch, named the second as not processed
// and left it out of the total, and each mirror read the month's sums again.
TEST_P(RecolhimentoDoMes, TotalNosEspelhosDaExecucaoQuandoOsLotesSeparamOEmpregador)
{
    kvtest::Empregador(dm(), 2, "SP");
    Empregado(1, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    Empregado(2, QDate(2025, 1, 6), 1800, QDate(2025, 1, 6));
    Empregado(3, QDate(2025, 1, 6), 2500, QDate(2025, 1, 6));
    dm().ComandoExec("update Empregad set Codigo = 2 where Matricula = 3");
    const int itens = ItensMaximosLote();
    ItensMaximosLote() = 1;
    int somas = 0;
    dm().DefineAntesDoComando([&](const QString &sql) {
        if (sql.contains(QStringLiteral("from Simples s")))
            ++somas;
    });
    TfProcessarSalario tela(nullptr, &dm());
    Abre(tela);
    Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
    Digita(tela.edMes, QStringLiteral("3"), tela.edMatricula);
    tela.chkEmpregadoCorrente->setChecked(false);
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    dm().DefineAntesDoComando({});
    ItensMaximosLote() = itens;
    log = tela.memProcessamento->toPlainText();
    ASSERT_TRUE(log.contains(QStringLiteral("Processados: 3"))) << log.toStdString();
    // one read of the month's sums for each employer
    EXPECT_EQ(somas, 2);

    const struct
    {
        int empregador;
        QList<int> empregados;
    } casos[] = {{1, {1, 2}}, {2, {3}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.empregador);
        QStringList linhas, totais;
        for (int m : c.empregados) {
            const QString espelho =
                Documento(tela.listDocumentos, QStringLiteral("_Espelho_DAE_Salario_%1_Empregado%1.").arg(m));
            ASSERT_FALSE(espelho.isEmpty()) << m;
            PDF(espelho);
            linhas << Apos(QStringLiteral("Total a recolher")).value(0);
            const int i =
                int(pdf.indexOf(QStringLiteral("Total do empregador em março/2026 (todos os empregados)")));
            ASSERT_GE(i, 0) << Texto().toStdString();
            totais << pdf.value(i + 1);
            EXPECT_FALSE(Texto().contains(QStringLiteral("Ainda sem"))) << Texto().toStdString();
        }
        totais.removeDuplicates();
        ASSERT_EQ(totais.size(), 1) << totais.join(" | ").toStdString();
        ASSERT_TRUE(totais[0].startsWith(QStringLiteral("R$ "))) << totais[0].toStdString();
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(linhas, totais[0].mid(3)));
        EXPECT_TRUE(log.contains(QStringLiteral("DAE de março/2026 de Empregador %1 (todos os empregados): ")
                                     .arg(c.empregador) +
                                 totais[0]))
            << log.toStdString();
    }
}

// November's salary and the 13th salary's first instalment, in either
// order: the November DAE collects the instalment's FGTS, and the 13th
// salary's mirror says so only because the row holds it. Before, the salary
// run first printed a DAE without it while the 13th mirror called it
// included. The 13th salary deleted leaves November's DAE the salary's.
TEST_P(RecolhimentoDoMes, FGTSDoDecimoNoDAEDeNovembro)
{
    Empregado(1, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    Empregado(2, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    // employee 1: the salary first; its DAE without the 13th salary
    PDF(Salario(1, 2026, 11));
    const QString salarioSo = Apos(QStringLiteral("Total a recolher")).value(0);
    EXPECT_EQ(salarioSo, "835,78");
    const QString fgtsSalario = ValorDAE(FGTS), compensatorioSalario = ValorDAE(COMPENSATORIO);
    PDF(Decimo(1, 2026, 11, true));
    const QString fgtsDecimo = ValorDAE(FGTS), compensatorioDecimo = ValorDAE(COMPENSATORIO);
    const QString decimo = Apos(QStringLiteral("Total já incluído no DAE da competência novembro/2026")).value(0);
    EXPECT_EQ(decimo, "165,76"); // 8 % and 3,2 % of 1.480,00
    EXPECT_TRUE(NoPDF(QStringLiteral("Décimo Já incluído no DAE da competência novembro/2026 R$ 165,76")))
        << pdf.join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("FGTS do 13º (R$ 165,76) incluído no DAE da competência novembro/2026 "
                                            "(Salários).\nEmita de novo o espelho do DAE de novembro/2026.\n")))
        << log.toStdString();
    // what the 13th salary's mirror calls included is on the row
    const QSqlRecord r = Linha(1, 2026, 11);
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({fgtsSalario, fgtsDecimo}, Coluna(r, "Vr_FGTS")));
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({compensatorioSalario, compensatorioDecimo}, Coluna(r, "Vr_Ic_FGTS")));

    // employee 2: the 13th salary first; the salary's DAE holds it
    PDF(Decimo(2, 2026, 11, true));
    EXPECT_EQ(Apos(QStringLiteral("Total já incluído no DAE da competência novembro/2026")), QStringList{"165,76"});
    EXPECT_FALSE(log.contains(QStringLiteral("Emita de novo"))) << log.toStdString();
    PDF(Salario(2, 2026, 11));
    const QString total = Apos(QStringLiteral("Total a recolher")).value(0);
    EXPECT_EQ(total, "1.001,54"); // 835,78 + 165,76
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({salarioSo, decimo}, total)) << salarioSo.toStdString();
    EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)")).value(1), "1.480,00"); // the 13th salary's base
    ConfereDAE(2, 2026, 11, total);

    // employee 1's mirror printed again is the same; processing November
    // again changes nothing
    PDF(rave.eSocial_DAE_Salario("1", "2026", "11", QString(), true, false, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{total});
    PDF(Salario(1, 2026, 11));
    ConfereDAE(1, 2026, 11, total);

    // employee 2's first instalment processed again in October: November's
    // DAE loses its FGTS, October's holds it
    Decimo(2, 2026, 10, true);
    PDF(rave.eSocial_DAE_Salario("2", "2026", "11", QString(), true, false, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{salarioSo});
    EXPECT_EQ(Coluna(Linha(2, 2026, 10), "Vr_FGTS"), "118,40");

    // the 13th salary deleted: November's DAE is the salary's again
    ExcluiHistDecimo(dm(), "1", "2026", 0);
    PDF(rave.eSocial_DAE_Salario("1", "2026", "11", QString(), true, false, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{salarioSo});
    EXPECT_EQ(ValorDAE(FGTS), fgtsSalario);
}

// "Data Opção FGTS" left empty: the FGTS runs from the admission, never
// before 01/10/2015 (LC 150/2015 art. 21), on the salary and the 13th
// salary, stored and printed (before, both stored FGTS 0 and said
// "Processamento concluído!"). A stored value that is no date stops the
// employee with the step and the value named, and nothing is stored.
TEST_P(RecolhimentoDoMes, DataDeOpcaoFGTSVaziaContaDaAdmissao)
{
    Empregado(1, QDate(2025, 2, 10), 2000, QVariant());
    Empregado(2, QDate(2014, 5, 5), 2000, QVariant());
    const struct
    {
        int matricula, ano, mes;
        const char *base, *fgts, *compensatorio; // compensatorio nullptr: no DAE yet
    } salarios[] = {
        {1, 2026, 3, "2.000,00", "160,00", "64,00"},
        // admitted in 2014: nothing before October 2015
        {2, 2015, 9, "0,00", "0,00", nullptr},
        {2, 2015, 10, "2.000,00", "160,00", "64,00"},
    };
    for (const auto &c : salarios) {
        SCOPED_TRACE(std::to_string(c.matricula) + " " + std::to_string(c.mes) + "/" + std::to_string(c.ano));
        const QString espelho = Salario(c.matricula, c.ano, c.mes);
        EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = ? and Ano = ? "
                                              "and Mes = ?",
                                              {c.matricula, c.ano, c.mes})),
                  c.base);
        EXPECT_EQ(Coluna(Linha(c.matricula, c.ano, c.mes), "Vr_FGTS"), c.fgts);
        if (!c.compensatorio)
            continue;
        PDF(espelho);
        EXPECT_EQ(ValorDAE(FGTS), c.fgts);
        EXPECT_EQ(ValorDAE(COMPENSATORIO), c.compensatorio);
    }
    // the 13th salary's first instalment of 2026: 1.000,00
    PDF(Decimo(1, 2026, 11, true));
    EXPECT_EQ(ValorDAE(FGTS), "80,00");
    EXPECT_EQ(ValorDAE(COMPENSATORIO), "32,00");

    // a value that is no date (only a file database keeps one in a date column)
    if (motor() != TMotor::SQLite)
        return;
    Empregado(3, QDate(2025, 2, 10), 2000, QStringLiteral("31/02/2025"));
    // (named by the runs' check of the employee's values, before anything is computed)
    const QString erro = QStringLiteral("O valor \"31/02/2025\" da coluna Dt_FGTS da tabela Empregad, do empregado 3, "
                                        "não é uma data");
    for (const bool decimo : {false, true}) {
        SCOPED_TRACE(decimo ? "13º" : "salário");
        mensagens.clear();
        if (decimo) {
            TfProcessarDecimo tela;
            Abre(tela);
            Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
            Digita(tela.edMes, QStringLiteral("11"), tela.edMatricula);
            Digita(tela.edMatricula, QStringLiteral("3"), tela.edDtEmissao);
            QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
            log = tela.memProcessamento->toPlainText();
        } else {
            TfProcessarSalario tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
            Digita(tela.edMes, QStringLiteral("3"), tela.edMatricula);
            Digita(tela.edMatricula, QStringLiteral("3"), tela.edDtEmissao);
            QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
            log = tela.memProcessamento->toPlainText();
        }
        EXPECT_TRUE(mensagens.join('\n').contains(erro) || log.contains(erro))
            << mensagens.join('\n').toStdString() << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Processados: 1"))) << log.toStdString();
        for (const char *tabela : {"Pagm_Sal", "Pg_13Sal", "Simples", "GPS"})
            EXPECT_EQ(dm().ComandoSelect(QStringLiteral("select count(*) from %1 where Matricula = 3")
                                             .arg(QLatin1String(tabela))),
                      "0")
                << tabela;
    }
    // the same value keeps only its employer's month total from being
    // added: employee 1 of the same employer is paid, and the log names the
    // value where the employer's DAE would be
    TfProcessarSalario tela(nullptr, &dm());
    Abre(tela);
    Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
    Digita(tela.edMes, QStringLiteral("4"), tela.edMatricula);
    Digita(tela.edMatricula, QStringLiteral("1"), tela.edDtEmissao);
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    log = tela.memProcessamento->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Processados: 1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("DAE de abril/2026 do empregador 1 (todos os empregados): não calculado.\n"
                                            "   ") +
                             erro))
        << log.toStdString();
    EXPECT_EQ(Coluna(Linha(1, 2026, 4), "Vr_FGTS"), "160,00");
}

// A termination's FGTS on the severance mirror is the stored rows', each
// deposit as the DAE and the guide collect it, never negative: just cause on
// 14/12/2026 after the 13th salary's first instalment of 1.159,35, 86,56 and
// 34,63 on 1.082,06 (before: base -77,29, 8 % -6,18, 3,2 % -2,47); a
// dismissal whose 13th salary's row carries its own FGTS due date. The
// annual statement then gives the instalment, the termination's 13th salary
// and the termination each its line, totals the sums of the lines.
TEST_P(RecolhimentoDoMes, FGTSDaRescisaoComoGravadoEExtratoAnual)
{
    Empregado(3, QDate(2023, 1, 2), 2318.70, QDate(2023, 1, 2));
    Empregado(4, QDate(2023, 1, 2), 8000, QDate(2023, 1, 2));
    for (int m : {3, 4})
        Decimo(m, 2026, 11, true);
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_Parcela_1 from Pg_13Sal where Matricula = 3")), "1.159,35");
    resposta = mrYes;
    const struct
    {
        int matricula;
        const char *codigo, *tipo;
        const char *base, *fgts, *compensatorio; // "" when not fixed here
    } casos[] = {
        {3, "01", "Indenizado", "1.082,06", "86,56", "34,63"},
        {4, "02", "Indenizado", "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        const QStringList documentos = Rescisao(c.matricula, c.codigo, c.tipo, QStringLiteral("14/12/2026"));
        const QString verbas = Documento(documentos, QStringLiteral("Espelho_Verbas_Rescisorias_"));
        ASSERT_FALSE(verbas.isEmpty()) << mensagens.join('\n').toStdString();

        // the stored deposits of the month before, the month, the notice
        // and the 13th salary
        TConsultaBanco q = dm().Executa("select coalesce(sum(Vr_Base_FGTS), 0), coalesce(sum(Vr_FGTS), 0), "
                                   "coalesce(sum(Vr_Ic_FGTS), 0) from Simples where Matricula = ? and Ano = 2026 "
                                   "and Mes = 12 and Id_Referencia between 31 and 34",
                                   {c.matricula});
        ASSERT_TRUE(q.next());
        const QStringList gravado{Valor(NumeroDeValor(q.value(0))), Valor(NumeroDeValor(q.value(1))),
                                  Valor(NumeroDeValor(q.value(2)))};
        q.finish();
        PDF(verbas);
        QStringList impresso;
        for (qsizetype i = 0; i + 1 < pdf.size(); ++i)
            if (pdf.at(i).startsWith(QStringLiteral("Base de Cálculo do FGTS (R$)")))
                impresso = pdf.at(i + 1).split(QLatin1Char(' '));
        ASSERT_EQ(impresso.size(), 4) << pdf.join('\n').toStdString();
        EXPECT_EQ(impresso.mid(0, 3), gravado);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(impresso.mid(1, 2), impresso.at(3)));
        if (*c.base)
            EXPECT_EQ(impresso.mid(0, 3), (QStringList{c.base, c.fgts, c.compensatorio}));
        for (const QString &v : impresso)
            EXPECT_FALSE(v.startsWith(QLatin1Char('-'))) << v.toStdString();

        // every row with a deposit carries its due date, the 13th salary's
        // too, and the guide prints it
        TConsultaBanco d = dm().Executa("select Id_Referencia, Dt_Vencimento_FGTS from Simples where Matricula = ? "
                                   "and Ano = 2026 and Mes = 12 and Vr_FGTS > 0",
                                   {c.matricula});
        QSet<QDate> datas;
        while (d.next()) {
            EXPECT_TRUE(DataDeValor(d.value(1)).isValid()) << d.value(0).toInt();
            datas << DataDeValor(d.value(1));
        }
        EXPECT_EQ(datas.size(), 1);
        if (QString::fromLatin1(c.codigo) == QLatin1String("02")) {
            EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 4 and Id_Referencia = 34 "
                                         "and Vr_FGTS > 0"),
                      "1");
            PDF(Documento(documentos, QStringLiteral("_Espelho_DAE_GuiaRescisoria_")));
            EXPECT_TRUE(NoPDF(QStringLiteral("Rescisão ") + DataTexto(*datas.begin())))
                << pdf.join('\n').toStdString();
        }
    }

    // the annual statement: the instalment paid in November, then December's
    // 13th salary of the termination (less the advance, counted in
    // November; the just cause pays none and takes the advance back; the
    // tax withheld on it) and the termination
    for (const int m : {3, 4}) {
        SCOPED_TRACE(m);
        PDF(rave.ExtratoAnual(QString::number(m), "2026", "", QString(), false, true, false, false, 0));
        const QString primeira = Valor(dm().ComandoSelectDbl("select Vlr_Parcela_1 from Pg_13Sal where Matricula = ?", {m}));
        EXPECT_TRUE(NoPDF(QStringLiteral("11/2026 13º ") + primeira)) << pdf.join('\n').toStdString();
        TConsultaBanco r = dm().Executa(
            "select Vlr_13Sal + coalesce(Vlr_13SalInd, 0) + coalesce(HE_Diurna_Decimo, 0) + "
            "coalesce(DSR_HE_Diurna_Decimo, 0) + coalesce(HE_Noturna_Decimo, 0) + coalesce(DSR_HE_Noturna_Decimo, 0) "
            "+ coalesce(Vr_Ad_Noturno_Decimo, 0) + coalesce(DSR_Ad_Noturno_Decimo, 0) - Vlr_Ad_13Sal, IR_13Sal, "
            "INSS_Emp_13Sal from Rescisao where Matricula = ?",
            {m});
        ASSERT_TRUE(r.next());
        // what the 13th salary does not cover of the advance (none on a
        // just cause) stays a debit
        const double saldo = NumeroDeValor(r.value(0));
        const QString pago = Valor(std::max(0.0, saldo)), retido = Valor(std::max(0.0, -saldo));
        const double ir13 = NumeroDeValor(r.value(1)), inss13 = NumeroDeValor(r.value(2));
        r.finish();
        bool decimo = false, rescisao = false;
        for (const QString &l : pdf) {
            if (l.startsWith(QStringLiteral("12/2026 13º "))) {
                decimo = true;
                EXPECT_TRUE(l.startsWith(QStringLiteral("12/2026 13º ") + pago + QLatin1Char(' '))) << l.toStdString();
                if (saldo < 0)
                    EXPECT_TRUE(l.endsWith(QLatin1Char(' ') + retido)) << l.toStdString();
                if (ir13 > 0)
                    EXPECT_TRUE(l.endsWith(Valor(inss13) + QLatin1Char(' ') + Valor(ir13))) << l.toStdString();
            }
            if (l.startsWith(QStringLiteral("12/2026 Res ")))
                rescisao = true;
        }
        EXPECT_TRUE(decimo && rescisao) << pdf.join('\n').toStdString();
        if (m == 3) {
            // just cause owes no 13th salary: the advance comes back, the 13th nets 0
            EXPECT_EQ(Apos(QStringLiteral("13º Salário")), (QStringList{"1.159,35", "1.159,35", "0,00"}));
        }
        if (m == 4)
            EXPECT_GT(ir13, 0);
    }
}

// A dismissal with the notice indemnified after overtime: the notice's and
// the 13th salary's FGTS bases the termination stores and its guide prints
// are the sums of the lines its term prints, the notice and each average a
// line in cents. The notice's base was rounded as a whole, a cent apart from
// its lines (the guide 3.324,46 against 3.324,47 on the term and the
// severance mirror).
TEST_P(RecolhimentoDoMes, AvisoEDecimoDaRescisaoSaoAsLinhasDoTermo)
{
    const struct {
        int matricula;
        QDate admissao;
        double salario;
        double horas[2], dsr[2]; // the overtime of April and of June
        const char *data;
    } casos[] = {
        {1, QDate(2024, 3, 6), 3000, {204.55, 136.36}, {51.20, 34.09}, "20/11/2026"},
        {2, QDate(2025, 5, 12), 2318.70, {97.13, 41.27}, {19.43, 8.26}, "17/11/2026"},
        {3, QDate(2023, 8, 1), 1987.45, {133.33, 66.67}, {26.67, 13.33}, "23/10/2026"},
    };
    resposta = mrYes;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        Empregado(c.matricula, c.admissao, c.salario, c.admissao);
        kvtest::HoraExtraValores(dm(), c.matricula, QDate(2026, 4, 15), "D", 15, 50, 0, c.horas[0], c.dsr[0]);
        kvtest::HoraExtraValores(dm(), c.matricula, QDate(2026, 6, 17), "D", 10, 50, 0, c.horas[1], c.dsr[1]);
        const QDate data = LeData(QString::fromLatin1(c.data));
        const QStringList documentos = Rescisao(c.matricula, "02", "Indenizado", QString::fromLatin1(c.data));
        const QString termo = Documento(documentos, QStringLiteral("Termo_Rescisao_"));
        ASSERT_FALSE(termo.isEmpty()) << documentos.join('\n').toStdString();
        AvisoEDecimoComoNoTermo(c.matricula, data.year(), data.month(), termo,
                                Documento(documentos, QStringLiteral("_Espelho_DAE_GuiaRescisoria_")));
        // the notice was paid with its averages
        EXPECT_GT(dm().ComandoSelectDbl("select HE_Diurna_Aviso from Rescisao where Matricula = ?", {c.matricula}), 0);
    }
}

// The termination's DAE is the month's one DAE (LC 150/2015 art. 34): with
// the salary deleted by the termination it also collects what the month's
// own row keeps, the income tax withheld on a vacation starting in the month
// and the FGTS of the 13th salary's first instalment paid in it. Those are
// monthly amounts: their FGTS stays on this DAE also when the termination
// guide collects the termination's. The mirror, the stored rows, the eSocial
// summary and the guide agree, nothing lost and nothing collected twice; the
// annual statement and the employer's deduction statement give the same
// month. Before, the mirror summed only the termination's rows (R$ 9.000,00,
// 20 days of vacation from 09/03/2026 and a dismissal on 31/03: IRRF 0,00
// and 2.269,09 against the summary's 1.037,85 and 3.306,94; the 13th's first
// instalment of 1.480,00 and a dismissal on 20/11/2026: FGTS 0,00 and 831,19
// against the summary's 118,40 and 996,95).
TEST_P(RecolhimentoDoMes, DAEDaRescisaoRecolheORestoDoMes)
{
    const struct {
        const char *caso;
        int matricula;
        QDate admissao;
        double salario;
        const char *ferias; // the vacation's start ("": none), 20 days
        bool decimo;        // the 13th salary's first instalment paid in November
        bool salarioDoMes;  // the month's salary processed before the termination
        const char *codigo, *data;
        const char *irrf, *fgts, *total; // the termination's DAE mirror
    } casos[] = {
        {"férias, dispensa", 1, QDate(2025, 3, 6), 9000, "09/03/2026", false, false, "02", "31/03/2026",
         "1.037,85", "0,00", "3.284,34"},
        // the balance of March is 10 days beside the 20 of vacation (it was
        // 11 days over 30: FGTS 1.084,00, total 4.665,54)
        {"férias, salário, pedido de demissão", 2, QDate(2025, 3, 6), 9000, "09/03/2026", false, true, "07",
         "31/03/2026", "1.037,85", "1.060,00", "4.631,94"},
        {"13º, dispensa", 3, QDate(2024, 3, 6), 2960, "", true, false, "02", "20/11/2026", "0,00", "118,40",
         "996,95"},
        {"13º, salário, pedido de demissão", 4, QDate(2024, 3, 6), 2960, "", true, true, "07", "20/11/2026",
         "0,00", "374,94", "1.310,50"},
    };
    resposta = mrYes;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QDate data = LeData(QString::fromLatin1(c.data));
        const int ano = data.year(), mes = data.month();
        Empregado(c.matricula, c.admissao, c.salario, c.admissao);
        if (*c.ferias)
            Ferias(c.matricula, QString::fromLatin1(c.ferias), 20);
        if (c.decimo)
            Decimo(c.matricula, ano, mes, true);
        if (c.salarioDoMes)
            Salario(c.matricula, ano, mes);
        const QStringList documentos =
            Rescisao(c.matricula, c.codigo, "Indenizado", QString::fromLatin1(c.data));
        const QString guia = Documento(documentos, QStringLiteral("_Espelho_DAE_GuiaRescisoria_"));
        PDF(Documento(documentos, QStringLiteral("_Espelho_DAE_Rescisao_")));
        ASSERT_FALSE(pdf.isEmpty()) << documentos.join('\n').toStdString();

        // every line is the sum of the month's stored rows: the month's own
        // and the termination's, whose FGTS only when no guide collects it
        const bool fgtsNaGuia = !FGTSRescisaoNoDAEMensal(QString::fromLatin1(c.codigo));
        const QString todas = QStringLiteral("10,31,32,33,34");
        const QString fgtsDAE = fgtsNaGuia ? QStringLiteral("10") : todas;
        const std::tuple<const char *, const char *, QString> linhas[] = {
            {INSS, "Vr_INSS_Empregado", todas},
            {PATRONAL, "Vr_INSS_Empregador", todas},
            {GILRAT, "Vr_SAT", todas},
            {FGTS, "Vr_FGTS", fgtsDAE},
            {COMPENSATORIO, "Vr_Ic_FGTS", fgtsDAE},
            {IRRF, "Vr_IRRF", todas}};
        QStringList impressos;
        for (const auto &[rotulo, coluna, referencias] : linhas) {
            EXPECT_EQ(ValorDAE(rotulo), Soma(c.matricula, ano, mes, QLatin1String(coluna), referencias))
                << rotulo;
            impressos << ValorDAE(rotulo);
        }
        const QString subtotal = Apos(QStringLiteral("Subtotal")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(impressos, subtotal));
        const QString total = Apos(QStringLiteral("Total a recolher")).value(0);
        const QString familia = Apos(QStringLiteral("(-) Dedução do salário-família")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({subtotal, QLatin1Char('-') + familia}, total));
        EXPECT_FALSE(NoPDF(QStringLiteral("Atenção"))) << pdf.join('\n').toStdString();
        EXPECT_EQ(ValorDAE(IRRF), c.irrf);
        EXPECT_EQ(ValorDAE(FGTS), c.fgts);
        EXPECT_EQ(total, c.total);
        // the mirror names the month's own amounts it collects
        const QString irrfFerias = Valor(dm().ComandoSelectDbl(
            "select coalesce(sum(Imposto_Renda), 0) from Ferias where Matricula = ?", {c.matricula}));
        if (*c.ferias) {
            EXPECT_NE(irrfFerias, "0,00");
            EXPECT_TRUE(NoPDF(QStringLiteral("o IRRF das férias pagas no mês (R$ %1)").arg(irrfFerias)))
                << pdf.join('\n').toStdString();
        }
        if (c.decimo) {
            EXPECT_TRUE(NoPDF(QStringLiteral("o FGTS sobre o Décimo pago no mês (R$ 165,76)")))
                << pdf.join('\n').toStdString();
        }
        const QString fgts = ValorDAE(FGTS), compensatorio = ValorDAE(COMPENSATORIO);
        const QString patronal = ValorDAE(PATRONAL), gilrat = ValorDAE(GILRAT);

        // the summary of the month says the same
        const QStringList resumo = Resumo(c.matricula, ano, mes);
        EXPECT_EQ(resumo.value(6), fgts);
        EXPECT_EQ(resumo.value(7), compensatorio);
        EXPECT_EQ(resumo.value(8), ValorDAE(IRRF));
        EXPECT_EQ(resumo.value(11), total);
        // and the mirror ends with the summary's total of every employee
        const int t = int(pdf.indexOf(QStringLiteral("Total do empregador em %1/%2 (todos os empregados)")
                                          .arg(NomeMes(mes).toLower())
                                          .arg(ano)));
        ASSERT_GE(t, 0) << pdf.join('\n').toStdString();
        EXPECT_EQ(pdf.value(t + 1), QStringLiteral("R$ ") + totalResumo.value(11));

        // the guide collects the termination's FGTS or none; with the DAE,
        // every deposit stored for the month once
        ASSERT_FALSE(guia.isEmpty());
        PDF(guia);
        const QStringList totalGuia = Apos(QStringLiteral("Total"));
        const QString recolherGuia = totalGuia.value(totalGuia.size() - 1);
        const QString depositos = QStringLiteral("Vr_FGTS + Vr_Ic_FGTS");
        EXPECT_EQ(recolherGuia, fgtsNaGuia
                                    ? Soma(c.matricula, ano, mes, depositos, QStringLiteral("31,32,33,34"))
                                    : QStringLiteral("0,00"));
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({fgts, compensatorio, recolherGuia},
                                                 Soma(c.matricula, ano, mes, depositos, todas)));

        // the annual statement gives the vacation's tax on its line; the
        // deduction statement, the employer contributions this DAE collects
        if (*c.ferias) {
            PDF(rave.ExtratoAnual(QString::number(c.matricula), QString::number(ano), "", QString(), false,
                                   true, false, false, 0));
            bool linha = false;
            for (const QString &l : pdf)
                if (l.startsWith(QStringLiteral("03/2026 Fér ")))
                    linha = l.endsWith(QLatin1Char(' ') + irrfFerias);
            EXPECT_TRUE(linha) << pdf.join('\n').toStdString();
        }
        PDF(rave.DeducaoIRRFPatronalSimples(
            QString::number(c.matricula), QStringLiteral("Empregador 1"), QStringLiteral("12345678909"),
            QString::number(ano), QStringLiteral("S"), QString(), QString(), true, false, false, 0));
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({patronal, gilrat}, Apos(QStringLiteral("Totais")).value(0)))
            << pdf.join('\n').toStdString();
    }
}

// The termination's DAE is the same whichever way the month got there. The
// runs refuse a terminated contract (the 13th salary and the vacation store
// nothing), so the 13th salary's first instalment comes either before the
// termination or after the termination was deleted from its history, and
// the termination processed again prints the mirror of the first order. The
// 13th salary's mirror printed again names the termination's DAE as the one
// that collects its FGTS. A month's row an earlier version left holding the
// deleted salary's contributions is told on the mirror with the run that
// mends it, and processing the termination again brings it up to date.
TEST_P(RecolhimentoDoMes, DAEDaRescisaoEmQualquerOrdem)
{
    const QString data = QStringLiteral("20/11/2026");
    resposta = mrYes;
    // the composition's lines and the total of the mirror just read
    auto composicao = [&] {
        QStringList linhas;
        for (const QString &l : pdf)
            for (const char *rotulo : {INSS, PATRONAL, GILRAT, FGTS, COMPENSATORIO, IRRF, "Total a recolher"})
                if (l.startsWith(QString::fromUtf8(rotulo)))
                    linhas << l;
        EXPECT_EQ(linhas.size(), 7) << pdf.join('\n').toStdString();
        return linhas;
    };

    // employee 1: the instalment, then the termination
    Empregado(1, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    Decimo(1, 2026, 11, true);
    PDF(Documento(Rescisao(1, "02", "Indenizado", data), QStringLiteral("_Espelho_DAE_Rescisao_")));
    const QStringList esperado = composicao();
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{"996,95"});

    // employee 2: the termination first; the 13th salary and the vacation
    // runs store nothing for him
    Empregado(2, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
    PDF(Documento(Rescisao(2, "02", "Indenizado", data), QStringLiteral("_Espelho_DAE_Rescisao_")));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{"831,19"});
    {
        TfProcessarDecimo tela;
        Abre(tela);
        Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
        Digita(tela.edMes, QStringLiteral("11"), tela.edMatricula);
        QTest::mouseClick(tela.chkPrimeiraParcela, Qt::LeftButton);
        Digita(tela.edMatricula, QStringLiteral("2"), tela.edDtEmissao);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString log = tela.memProcessamento->toPlainText();
        EXPECT_TRUE(log.contains(QStringLiteral(
            "   Não processado: Rescisão do contrato em %1: o 13º salário de 2026 é pago na rescisão!")
                                     .arg(data)))
            << log.toStdString();
        EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 0\nNão processados: 1"))) << log.toStdString();
    }
    Ferias(2, QStringLiteral("09/11/2026"));
    for (const char *tabela : {"Pg_13Sal", "Ferias"})
        EXPECT_EQ(
            dm().ComandoSelect(
                QStringLiteral("select count(*) from %1 where Matricula = 2").arg(QLatin1String(tabela))),
            "0")
            << tabela;
    // the termination deleted from its history, the instalment paid, the
    // termination processed again
    {
        TfHistRescisao tela(nullptr, &dm());
        Abre(tela);
        TEditBuffer *q = tela.qryHistorico();
        for (q->First(); !q->Eof() && q->AsInteger("Matricula") != 2; q->Next()) {
        }
        ASSERT_FALSE(q->Eof());
        QTest::mouseClick(tela.btnExcluirRescisao, Qt::LeftButton);
    }
    ASSERT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 2"), "0");
    Decimo(2, 2026, 11, true);
    PDF(Documento(Rescisao(2, "02", "Indenizado", data), QStringLiteral("_Espelho_DAE_Rescisao_")));
    EXPECT_EQ(composicao(), esperado);

    // the 13th salary's mirror printed again: the termination's DAE holds its FGTS
    PDF(rave.eSocial_DAE_Decimo("1", "1", "2026", "11", QString(), true, false, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("Total já incluído no DAE da competência novembro/2026")),
              QStringList{"165,76"});
    EXPECT_TRUE(NoPDF(QStringLiteral("competência novembro/2026 (Rescisão)")))
        << pdf.join('\n').toStdString();

    // a row left holding the salary's contributions by an earlier version
    dm().ComandoExec(
        "update Simples set Vr_Base_INSS = 2960, Vr_INSS_Empregado = 249.40, "
        "Vr_INSS_Empregador = 236.80, Vr_SAT = 23.68 where Matricula = 1 and Ano = 2026 and Mes = 11 "
        "and Id_Referencia = 10");
    PDF(rave.eSocial_DAE_Rescisao("1", data, QString(), true, false, false, false, 0));
    EXPECT_TRUE(NoPDF(QStringLiteral("Processe novamente a rescisão antes de pagar.")))
        << pdf.join('\n').toStdString();
    PDF(Documento(Rescisao(1, "02", "Indenizado", data), QStringLiteral("_Espelho_DAE_Rescisao_")));
    EXPECT_EQ(composicao(), esperado);
    EXPECT_FALSE(NoPDF(QStringLiteral("Atenção"))) << pdf.join('\n').toStdString();
    EXPECT_EQ(Coluna(Linha(1, 2026, 11), "Vr_INSS_Empregado"), "0,00");
}

// One rest for one period (CLT arts. 130, 134). R$ 8.950,00 from
// 04/03/2024, 30 days from 05/01/2026 processed for the period 2024/2025;
// the same screen again, the same start: the period it proposes now
// (2025/2026) is refused, the stored vacation named, and nothing stored
// (before: "Fração 2" on the same days, January's IRRF 4.202,42 for
// 2.101,21). A period not yet complete is refused unless "Permitir férias
// antes de 1 ano" is ticked.
TEST_P(RecolhimentoDoMes, FeriasGravadasUmaSoVez)
{
    Empregado(1, QDate(2024, 3, 4), 8950, QDate(2024, 3, 4));
    const QString primeira = Ferias(1, QStringLiteral("05/01/2026"));
    EXPECT_TRUE(primeira.contains(QStringLiteral("IRRF das férias (R$ 2.101,21) incluído no DAE da competência "
                                                 "janeiro/2026.")))
        << primeira.toStdString();
    EXPECT_EQ(DataDeValor(dm().ComandoSelect("select Dt_Ini_Aquisic from Ferias where Matricula = 1")),
              QDate(2024, 3, 4));

    mensagens.clear();
    Ferias(1, QStringLiteral("05/01/2026"));
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_EQ(mensagens.first(),
              QStringLiteral("As férias de 05/01/2026 a 03/02/2026 coincidem com férias já gravadas do empregado: "
                             "período aquisitivo 04/03/2024 a 03/03/2025, início em 05/01/2026, 30 dias. Um "
                             "descanso é pago uma só vez: para processar de novo aquelas férias, use o mesmo "
                             "período aquisitivo e o mesmo início; para trocá-las, exclua-as em Histórico "
                             "Férias."));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Ferias where Matricula = 1"), "1");
    EXPECT_EQ(Coluna(Linha(1, 2026, 1), "Vr_IRRF"), "2.101,21");
    PDF(Salario(1, 2026, 1));
    EXPECT_EQ(ValorDAE(IRRF), Coluna(Linha(1, 2026, 1), "Vr_IRRF"));

    // the next period typed, not yet complete on the start
    const struct
    {
        int matricula;
        bool antes1Ano;
        bool grava;
    } casos[] = {{2, false, false}, {3, true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.antes1Ano);
        Empregado(c.matricula, QDate(2024, 3, 4), 8950, QDate(2024, 3, 4));
        mensagens.clear();
        Ferias(c.matricula, QStringLiteral("05/01/2026"), 0, QStringLiteral("04/03/2025"), c.antes1Ano);
        EXPECT_EQ(mensagens.isEmpty(), c.grava) << mensagens.join('|').toStdString();
        if (!c.grava) {
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_EQ(mensagens.first(), QStringLiteral("O período aquisitivo 04/03/2025 a 03/03/2026 só se completa "
                                                        "em 03/03/2026: as férias dele começam depois dessa data. "
                                                        "Para concedê-las antes, marque \"Permitir férias antes de 1 "
                                                        "ano\"."));
        }
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {c.matricula}),
                  c.grava ? 1 : 0);
    }
}

// The vacation's income tax on the DAE of the month it is paid (Lei
// 7.713/1988 art. 7 § 1). R$ 8.950,00, 30 days from Monday 01/06/2026: paid
// on Friday 29/05/2026, two days before the start moved off Saturday 30/05
// (CLT art. 145), printed on both payslips; its IRRF of 2.101,21 on May's
// DAE, due 05/06/2026, with May's salary; June's DAE holds June's salary
// alone. Before: "incluído no DAE da competência junho/2026", due 07/07/2026.
TEST_P(RecolhimentoDoMes, IRRFDasFeriasNoDAEDoMesDoPagamento)
{
    Empregado(1, QDate(2025, 3, 4), 8950, QDate(2025, 3, 4));
    const QString logFerias = Ferias(1, QStringLiteral("01/06/2026"));
    EXPECT_TRUE(logFerias.contains(QStringLiteral("Data de pagamento das férias: 29/05/2026.")))
        << logFerias.toStdString();
    EXPECT_TRUE(logFerias.contains(QStringLiteral("IRRF das férias (R$ 2.101,21) incluído no DAE da competência "
                                                  "maio/2026.")))
        << logFerias.toStdString();
    EXPECT_FALSE(logFerias.contains(QStringLiteral("junho/2026"))) << logFerias.toStdString();
    for (const char *parte : {"_ContrachequeGeral_Ferias_", "_Contracheque_Recibo_Ferias_"}) {
        SCOPED_TRACE(parte);
        const QString arquivo = Documento(documentosFerias, QLatin1String(parte));
        ASSERT_FALSE(arquivo.isEmpty()) << documentosFerias.join('\n').toStdString();
        PDF(arquivo);
        EXPECT_TRUE(NoPDF(QStringLiteral("Data de Pagamento"))) << Texto().toStdString();
        EXPECT_TRUE(NoPDF(QStringLiteral("Junho/2026 29/05/2026"))) << Texto().toStdString();
    }

    // May: the salary's own tax and the vacation's, on one DAE due 05/06
    PDF(Salario(1, 2026, 5));
    const double irrfMaio = dm().ComandoSelectDbl("select Imposto_Renda from Pagm_Sal where Matricula = 1 and "
                                                  "Ano = 2026 and Mes = 5");
    EXPECT_EQ(ValorDAE(IRRF), Valor(Arredonda(irrfMaio + 2101.21, 2)));
    EXPECT_EQ(LinhaDAE(IRRF).Vencimento, "05/06/2026");
    ConfereDAE(1, 2026, 5, Apos(QStringLiteral("Total a recolher")).value(0));
    // June: the salary's tax alone
    PDF(Salario(1, 2026, 6));
    const double irrfJunho = dm().ComandoSelectDbl("select Imposto_Renda from Pagm_Sal where Matricula = 1 and "
                                                   "Ano = 2026 and Mes = 6");
    EXPECT_EQ(ValorDAE(IRRF), Valor(irrfJunho));
    ConfereDAE(1, 2026, 6, Apos(QStringLiteral("Total a recolher")).value(0));
}

// A deletion or a change that leaves a processed month out of date says
// which run to process again, and until it runs the month's DAE mirror and
// payroll summary show no amount or total; the mark survives a restart, and
// the run clears it. R$ 8.950,00 from 04/03/2024: the vacation from 05/01/2026 and
// January's salary, the vacation deleted from its history (before: FGTS
// base 11.894,84, the summary's 3.066,13 where January owes 4.017,11, and
// no word). R$ 2.960,00 from 06/03/2024: the 13th salary's first instalment
// in November and a dismissal on 20/11/2026, the 13th salary deleted: the
// termination deducted the instalment as paid (before, no word of it).
// R$ 3.000,00 from 02/01/2026, March and April processed, then "Alteração de
// Salário" to 3.300,00 from 01/03/2026 (before: nothing marked, March's DAE
// kept FGTS 240,00). R$ 2.960,00 from 06/03/2024 dismissed on 20/11/2026,
// the termination deleted: November's salary, which the termination paid,
// waits for its run (before: the month said nothing and had no salary), and
// the salaries' "Resumo da Folha" keeps the employee's line, out of date
// (before, the employee left it until the month was processed).
TEST_P(RecolhimentoDoMes, MudancaDeixaOMesDesatualizadoAteONovoProcessamento)
{
    resposta = mrYes;
    const QString data = QStringLiteral("20/11/2026");
    const struct
    {
        const char *caso;
        int matricula, ano, mes;
        std::function<void()> processa;      // the runs, in their order
        TReprocessar rotina;
        std::function<QStringList()> exclui; // the change through its screen: what it showed
        std::function<QString(TfdmRave &)> espelho;
        std::function<QString()> reprocessa; // the run told, its mirror
        QString aviso, total;
        const char *fgts; // FGTS and 3,2 % the run's mirror prints ("": not checked)
        const char *compensatorio;
    } casos[] = {
        {"férias excluídas depois do salário", 1, 2026, 1,
         [&] {
             Empregado(1, QDate(2024, 3, 4), 8950, QDate(2024, 3, 4));
             Ferias(1, QStringLiteral("05/01/2026"));
             Salario(1, 2026, 1);
         },
         TReprocessar::Salario, [&] { return Exclui<TfHistFerias>(1); },
         [](TfdmRave &r) {
             return r.eSocial_DAE_Salario("1", "2026", "1", QString(), true, false, false, false, 0);
         },
         [&] { return Salario(1, 2026, 1); },
         QStringLiteral(
             "Registro excluído.\n\nO salário de janeiro/2026 foi processado com o registro excluído: "
             "processe-o novamente em "
             "Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da Folha de janeiro/2026 dizem "
             "que o mês está desatualizado, sem total."),
         QStringLiteral("4.017,11"), "716,00", "286,40"},
        {"13º excluído depois da rescisão", 2, 2026, 11,
         [&] {
             Empregado(2, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
             Decimo(2, 2026, 11, true);
             Rescisao(2, "02", "Indenizado", data);
         },
         TReprocessar::Rescisao, [&] { return Exclui<TfHistDecimo>(2); },
         [&](TfdmRave &r) {
             return r.eSocial_DAE_Rescisao("2", data, QString(), true, false, false, false, 0);
         },
         [&] {
             return Documento(Rescisao(2, "02", "Indenizado", data), QStringLiteral("_Espelho_DAE_Rescisao_"));
         },
         QStringLiteral(
             "Registro excluído.\n\nA rescisão de novembro/2026 foi processada com o registro "
             "excluído: processe-a novamente em Rescisão de Contrato. Até lá, o espelho do DAE e o Resumo "
             "da Folha de novembro/2026 dizem que o mês está desatualizado, sem total."),
         QStringLiteral("831,19"), "", ""},
        {"salário alterado desde março, digitado em maio", 3, 2026, 3,
         [&] {
             Empregado(3, QDate(2026, 1, 2), 3000, QDate(2026, 1, 2));
             Salario(3, 2026, 3);
             Salario(3, 2026, 4);
         },
         TReprocessar::Salario,
         [&] {
             mensagens.clear();
             TfAlteracaoSalario tela(nullptr, &dm());
             Abre(tela);
             Digita(tela.edNuEmpregado, QStringLiteral("3"), tela.edDtAlteracao);
             EXPECT_EQ(tela.edNoEmpregado->text(), QStringLiteral("Empregado 3"));
             Digita(tela.edDtAlteracao, QStringLiteral("01/03/2026"), tela.edNovoSalario);
             QTest::keyClicks(tela.edNovoSalario, QStringLiteral("3300,00"));
             QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
             // April waits for its run too
             EXPECT_EQ(ReprocessarMes(dm(), 3, 2026, 4), TReprocessar::Salario);
             EXPECT_EQ(ReprocessarMes(dm(), 3, 2026, 2), TReprocessar::Nenhum);
             return mensagens;
         },
         [](TfdmRave &r) {
             return r.eSocial_DAE_Salario("3", "2026", "3", QString(), true, false, false, false, 0);
         },
         [&] { return Salario(3, 2026, 3); },
         QStringLiteral(
             "O salário de março/2026 foi processado antes da alteração de salário de 01/03/2026: "
             "processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da Folha "
             "de março/2026 dizem que o mês está desatualizado, sem total.\n\nO salário de abril/2026 foi "
             "processado antes da alteração de salário de 01/03/2026: processe-o novamente em Pagamento de "
             "Salários. Até lá, o espelho do DAE e o Resumo da Folha de abril/2026 dizem que o mês está "
             "desatualizado, sem total."),
         QStringLiteral("944,58"), "264,00", "105,60"},
        {"rescisão excluída", 4, 2026, 11,
         [&] {
             Empregado(4, QDate(2024, 3, 6), 2960, QDate(2024, 3, 6));
             Rescisao(4, "02", "Indenizado", data);
         },
         TReprocessar::Salario, [&] { return Exclui<TfHistRescisao>(4); },
         [](TfdmRave &r) {
             return r.eSocial_DAE_Salario("4", "2026", "11", QString(), true, false, false, false, 0);
         },
         [&] { return Salario(4, 2026, 11); },
         QStringLiteral(
             "Registro excluído.\n\nA rescisão excluída pagava o salário de novembro/2026: processe-o em "
             "Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da Folha de novembro/2026 dizem "
             "que o mês está desatualizado, sem total."),
         QStringLiteral("835,78"), "236,80", "94,72"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.processa();
        const QStringList ditas = c.exclui();
        ASSERT_FALSE(ditas.isEmpty());
        EXPECT_EQ(ditas.last(), c.aviso) << ditas.join('|').toStdString();

        // the mirror and the summary: no amount, no total, the run named;
        // the same after a restart (another connection, another report module)
        EXPECT_EQ(ReprocessarMes(dm(), c.matricula, c.ano, c.mes), c.rotina);
        const QString quando = TextoReprocessar(c.rotina, c.ano, c.mes);
        TfdmKelvaran outro;
        banco->Conecta(outro);
        TfdmRave outroRave;
        outroRave.SetDataModule(&outro);
        for (TfdmRave *r : {&rave, &outroRave}) {
            PDF(c.espelho(*r));
            EXPECT_TRUE(NoPDF(QStringLiteral("Valor Total do Documento"))) << Texto().toStdString();
            EXPECT_TRUE(Texto().simplified().contains(QStringLiteral(
                "Mês desatualizado: um registro usado no processamento deste mês foi incluído, alterado ou "
                "excluído")))
                << Texto().toStdString();
            EXPECT_TRUE(Texto().simplified().contains(
                QStringLiteral("Processe novamente %1 antes de pagar; até lá este espelho não traz valores nem total.")
                    .arg(quando)))
                << Texto().toStdString();
            EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{QStringLiteral("—")});
            EXPECT_EQ(ValorDAE(FGTS), QStringLiteral("—"));
            // nor the employer's total of the month, which waits for the same run
            const auto titulo = std::find_if(pdf.cbegin(), pdf.cend(), [](const QString &l) {
                return l.startsWith(QStringLiteral("Total do empregador em "));
            });
            ASSERT_NE(titulo, pdf.cend()) << Texto().toStdString();
            EXPECT_EQ(*(titulo + 1), QStringLiteral("desatualizado"));
            EXPECT_TRUE(Texto().simplified().contains(
                QStringLiteral(
                    "Mês desatualizado por uma inclusão, alteração ou exclusão; processe novamente Empregado %1: %2.")
                    .arg(c.matricula)
                    .arg(quando)))
                << Texto().toStdString();
        }
        const QStringList linha = Resumo(c.matricula, c.ano, c.mes);
        EXPECT_EQ(linha, QStringList(13, QStringLiteral("—"))) << resumo.join('\n').toStdString();
        const QString nota = QStringLiteral("Empregado %1 (matrícula %1): processe novamente %2")
                                 .arg(c.matricula)
                                 .arg(quando);
        EXPECT_TRUE(resumo.join(' ').contains(nota)) << resumo.join('\n').toStdString();
        if (c.rotina == TReprocessar::Salario) {
            // the salaries' summary of the month: the salary out of date
            EXPECT_EQ(ResumoImpresso<TfResumoFolha>(c.matricula, c.ano, c.mes), QStringList(6, QStringLiteral("—")))
                << resumo.join('\n').toStdString();
            EXPECT_TRUE(resumo.join(' ').contains(nota)) << resumo.join('\n').toStdString();
        }

        // the run told brings it up to date
        PDF(c.reprocessa());
        EXPECT_FALSE(NoPDF(QStringLiteral("desatualizado"))) << Texto().toStdString();
        EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{c.total});
        if (*c.fgts) {
            EXPECT_EQ(ValorDAE(FGTS), QLatin1String(c.fgts));
            EXPECT_EQ(ValorDAE(COMPENSATORIO), QLatin1String(c.compensatorio));
        }
        EXPECT_EQ(Resumo(c.matricula, c.ano, c.mes).value(11), c.total);
    }
}

// A run or a deletion that changes the DAE row of a month whose salary was
// processed (and its mirror printed) says so and tells to print the mirror
// again; the mirror printed again holds the row as stored, its total moved
// by what the change moved. December 2026's
// salary processed, then: the 13th salary paid in December (R$ 2.790,00:
// FGTS 223,20 and 3,2 % 89,28); the same 13th salary deleted from its
// history (before: nothing said, the mirror printed before 312,48 too
// high); a vacation from 04/01/2027, paid on 31/12/2026 (before: the IRRF
// named, not the mirror to print again).
TEST_P(RecolhimentoDoMes, MudancaNoMesImpressoPedeNovoEspelho)
{
    resposta = mrYes;
    const struct {
        const char *caso;
        int matricula;
        double salario;
        std::function<void()> processa; // December's runs, before its mirror is printed
        std::function<QString()> muda;  // what the run's log or the deletion's message says
        QString dito;
        const char *diferenca; // the mirror's total after less before
    } casos[] = {
        {"13º pago depois do salário", 1, 2790, [&] { Salario(1, 2026, 12); },
         [&] {
             Decimo(1, 2026, 12, false);
             return log;
         },
         QStringLiteral("FGTS do 13º (R$ 312,48) incluído no DAE da competência dezembro/2026 (Salários).\n"
                        "Emita de novo o espelho do DAE de dezembro/2026."),
         "312,48"},
        {"13º excluído depois do salário", 2, 2790,
         [&] {
             Salario(2, 2026, 12);
             Decimo(2, 2026, 12, false);
         },
         [&] { return Exclui<TfHistDecimo>(2).join('|'); },
         QStringLiteral(
             "Registro excluído.\n\nFGTS do 13º (R$ 312,48) retirado do DAE da competência dezembro/2026 "
             "(Salários). Emita de novo o espelho do DAE de dezembro/2026."),
         "-312,48"},
        {"férias de janeiro pagas em dezembro", 3, 8950, [&] { Salario(3, 2026, 12); },
         [&] { return Ferias(3, QStringLiteral("04/01/2027")); },
         QStringLiteral("incluído no DAE da competência dezembro/2026.\nEmita de novo o espelho do DAE de "
                        "dezembro/2026."),
         "2.101,21"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, QDate(2025, 3, 4), c.salario, QDate(2025, 3, 4));
        c.processa();
        const QString matricula = QString::number(c.matricula);
        PDF(rave.eSocial_DAE_Salario(matricula, "2026", "12", QString(), true, false, false, false, 0));
        const QString impresso = Apos(QStringLiteral("Total a recolher")).value(0);
        const QString dito = c.muda();
        EXPECT_TRUE(dito.contains(c.dito)) << dito.toStdString();
        EXPECT_EQ(ReprocessarMes(dm(), c.matricula, 2026, 12), TReprocessar::Nenhum);
        // the mirror printed again: the row as it now stands, another total
        PDF(rave.eSocial_DAE_Salario(matricula, "2026", "12", QString(), true, false, false, false, 0));
        const QString total = Apos(QStringLiteral("Total a recolher")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({impresso, QLatin1String(c.diferenca)}, total))
            << impresso.toStdString() << " " << total.toStdString();
        const QSqlRecord r = Linha(c.matricula, 2026, 12);
        for (const auto &[rotulo, coluna] :
             {std::pair{FGTS, "Vr_FGTS"}, std::pair{COMPENSATORIO, "Vr_Ic_FGTS"}, std::pair{IRRF, "Vr_IRRF"}})
            EXPECT_EQ(ValorDAE(rotulo), Coluna(r, coluna)) << rotulo;
    }
}

// A row typed into a month whose salary was processed, from any register,
// marks the month with the save and says so as the salary change does; the
// month's mirror prints "Mês desatualizado" until the month is processed
// again, which brings the row into the DAE. Before, each register saved
// silently: overtime of 15/04/2026 (8 h, 109,68 + DSR 27,42) into a paid
// April left its mirror at the old total, without a word.
TEST_P(RecolhimentoDoMes, RegistroNoMesPagoMarcaOMes)
{
    resposta = mrYes;
    const struct
    {
        const char *caso;
        int matricula;
        QDate admissao;
        double salario;
        int mes;
        std::function<void()> antes;  // typed before the month is processed
        std::function<void()> digita; // typed after it, through the register's screen
        QString aviso;
        const char *fgts, *compensatorio; // the mirror of the month processed again
    } casos[] = {
        {"hora extra", 1, QDate(2026, 2, 28), 2010, 4, [] {},
         [&] {
             HoraExtra(1, QStringLiteral("15/04/2026"));
             EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vr_Horas from Hora_Extra where Matricula = 1")),
                       QStringLiteral("109,68"));
             EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vr_Reflexo_DSR from Hora_Extra where Matricula = 1")),
                       QStringLiteral("27,42"));
         },
         QStringLiteral("O salário de abril/2026 foi processado antes da inclusão da hora extra de 15/04/2026: "
                        "processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da "
                        "Folha de abril/2026 dizem que o mês está desatualizado, sem total."),
         "171,77", "68,71"},
        {"adicional noturno", 2, QDate(2026, 2, 28), 2010, 7, [] {},
         [&] {
             TfRegistrarAdicionalNoturno tela(nullptr, &dm());
             Abre(tela);
             QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
             Digita(tela.edMatricula, QStringLiteral("2"), tela.edOJ394);
             tela.edMes->setFocus(Qt::TabFocusReason);
             tela.edMes->setCurrentText(QStringLiteral("7"));
             tela.edAno->setFocus(Qt::TabFocusReason);
             Digita(tela.edAno, QStringLiteral("2026"), tela.edPcNoturno);
             Digita(tela.edQtHoras, QStringLiteral("6"), tela.edPcNoturno);
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
             EXPECT_GT(dm().ComandoSelectDbl("select Vr_Adicional from Ad_Noturno where Matricula = 2"), 0);
         },
         QStringLiteral("O salário de julho/2026 foi processado antes da inclusão do adicional noturno de "
                        "julho/2026: processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o "
                        "Resumo da Folha de julho/2026 dizem que o mês está desatualizado, sem total."),
         "", ""},
        {"falta com a perda do repouso", 3, QDate(2026, 2, 28), 2010, 4, [] {},
         [&] { Faltas(3, QDate(2026, 4, 14), 0); },
         QStringLiteral("O salário de abril/2026 foi processado antes da inclusão das faltas de 14/04/2026 a "
                        "19/04/2026: processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o "
                        "Resumo da Folha de abril/2026 dizem que o mês está desatualizado, sem total."),
         "", ""},
        {"movimento financeiro", 4, QDate(2026, 2, 28), 2010, 4, [] {},
         [&] {
             TfMovFinanceiroRegistrar tela(nullptr, &dm());
             Abre(tela);
             QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
             Digita(tela.edtData, QStringLiteral("20/04/2026"));
             Digita(tela.edtMatricula, QStringLiteral("4"));
             Digita(tela.edtValor, QStringLiteral("300,00"));
             Digita(tela.edtCategoria, QStringLiteral("C"));
             Digita(tela.edtDescricao, QStringLiteral("Abono"));
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
             EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Matricula = 4"), 1.0);
         },
         QStringLiteral("O salário de abril/2026 foi processado antes da inclusão do movimento financeiro de "
                        "20/04/2026: processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o "
                        "Resumo da Folha de abril/2026 dizem que o mês está desatualizado, sem total."),
         "184,80", "73,92"},
        {"licença não remunerada", 5, QDate(2026, 2, 28), 2010, 4, [] {},
         [&] {
             TfLicencaNaoRemunerada tela;
             Abre(tela);
             QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
             Digita(tela.edMatricula, QStringLiteral("5"), tela.edDtInicio);
             Digita(tela.edDtInicio, QStringLiteral("13/04/2026"), tela.edDtFim);
             Digita(tela.edDtFim, QStringLiteral("17/04/2026"), tela.edObservacao);
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
             EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Licenca where Matricula = 5"), 1.0);
         },
         QStringLiteral("O salário de abril/2026 foi processado antes da inclusão da licença não remunerada de "
                        "13/04/2026 a 17/04/2026: processe-o novamente em Pagamento de Salários. Até lá, o "
                        "espelho do DAE e o Resumo da Folha de abril/2026 dizem que o mês está desatualizado, sem "
                        "total."),
         "", ""},
        {"hora extra excluída", 6, QDate(2026, 2, 28), 2010, 4,
         [&] {
             HoraExtra(6, QStringLiteral("15/04/2026"));
             // a month not processed yet: nothing to tell of it (the 8 h ask
             // only the question above the law's two extra hours)
             for (const QString &m : std::as_const(mensagens))
                 EXPECT_FALSE(m.contains(QStringLiteral("processad"))) << m.toStdString();
         },
         [&] {
             TfRegistrarHoraExtra tela(nullptr, &dm());
             Abre(tela);
             TEditBuffer *q = tela.DataSet();
             for (q->First(); !q->Eof() && q->AsInteger(QStringLiteral("MATRICULA")) != 6; q->Next()) {
             }
             ASSERT_FALSE(q->Eof());
             QTest::mouseClick(tela.btnExclude, Qt::LeftButton);
             EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Hora_Extra where Matricula = 6"), 0.0);
         },
         QStringLiteral("O salário de abril/2026 foi processado antes da exclusão da hora extra de 15/04/2026: "
                        "processe-o novamente em Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da "
                        "Folha de abril/2026 dizem que o mês está desatualizado, sem total."),
         "160,80", "64,32"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, c.admissao, c.salario, c.admissao);
        mensagens.clear();
        c.antes();
        Salario(c.matricula, 2026, c.mes);
        const QString matricula = QString::number(c.matricula), mes = QString::number(c.mes);
        PDF(rave.eSocial_DAE_Salario(matricula, "2026", mes, QString(), true, false, false, false, 0));
        const QString impresso = Apos(QStringLiteral("Total a recolher")).value(0);
        ASSERT_FALSE(impresso.isEmpty()) << Texto().toStdString();

        mensagens.clear();
        c.digita();
        EXPECT_TRUE(mensagens.contains(c.aviso)) << mensagens.join('|').toStdString();
        EXPECT_EQ(ReprocessarMes(dm(), c.matricula, 2026, c.mes), TReprocessar::Salario);
        // the month's mirror and summary: no total until the month is processed again
        PDF(rave.eSocial_DAE_Salario(matricula, "2026", mes, QString(), true, false, false, false, 0));
        EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{QStringLiteral("—")}) << Texto().toStdString();
        EXPECT_TRUE(NoPDF(QStringLiteral("Mês desatualizado"))) << Texto().toStdString();
        EXPECT_EQ(Resumo(c.matricula, 2026, c.mes), QStringList(13, QStringLiteral("—")));

        // processed again: the row in the DAE, the mark gone
        PDF(Salario(c.matricula, 2026, c.mes));
        EXPECT_FALSE(NoPDF(QStringLiteral("desatualizado"))) << Texto().toStdString();
        EXPECT_EQ(ReprocessarMes(dm(), c.matricula, 2026, c.mes), TReprocessar::Nenhum);
        const QString total = Apos(QStringLiteral("Total a recolher")).value(0);
        EXPECT_NE(total, impresso);
        if (*c.fgts) {
            EXPECT_EQ(ValorDAE(FGTS), QLatin1String(c.fgts));
            EXPECT_EQ(ValorDAE(COMPENSATORIO), QLatin1String(c.compensatorio));
        }
        ConfereDAE(c.matricula, 2026, c.mes, total);
    }
}

// A vacation, a 13th salary or a termination whose averages would read a
// month marked by a register's change says which month to process first
// and pays nothing; processed, the month lets it pay. Before, each paid
// averages that held overtime the month's salary never paid.
TEST_P(RecolhimentoDoMes, MediasDeMesDesatualizadoEsperamOMes)
{
    resposta = mrYes;
    auto decimo = [&](int matricula) {
        TfProcessarDecimo tela;
        Abre(tela);
        Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
        Digita(tela.edMes, QStringLiteral("11"), tela.edMatricula);
        QTest::mouseClick(tela.chkPrimeiraParcela, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edDtEmissao);
        tela.chkPDF->SetChecked(true);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    };
    const struct
    {
        const char *caso;
        int matricula;
        QDate admissao;
        int ano, mes;                 // the month paid, then changed
        QString dia;                  // the overtime typed into it
        std::function<void()> paga;   // the payment, through its screen
        const char *pago;             // what counts its stored rows
        QString aviso;
    } casos[] = {
        {"férias", 1, QDate(2025, 1, 2), 2025, 3, QStringLiteral("10/03/2025"),
         [&] { Ferias(1, QStringLiteral("05/01/2026")); }, "select count(*) from Ferias where Matricula = 1",
         QStringLiteral("Processe novamente o salário de março/2025 em Pagamento de Salários antes de pagar as "
                        "férias: um registro lido pelas médias foi incluído, alterado ou excluído depois do "
                        "processamento, e o mês ainda não o pagou.")},
        {"13º salário", 2, QDate(2026, 1, 2), 2026, 3, QStringLiteral("10/03/2026"), [&] { decimo(2); },
         "select count(*) from Pg_13Sal where Matricula = 2",
         QStringLiteral("Processe novamente o salário de março/2026 em Pagamento de Salários antes de pagar o "
                        "décimo terceiro: um registro lido pelas médias foi incluído, alterado ou excluído depois "
                        "do processamento, e o mês ainda não o pagou.")},
        {"rescisão", 3, QDate(2025, 1, 2), 2026, 10, QStringLiteral("14/10/2026"),
         [&] { Rescisao(3, "02", "Indenizado", QStringLiteral("20/11/2026")); },
         "select count(*) from Rescisao where Matricula = 3",
         QStringLiteral("Processe novamente o salário de outubro/2026 em Pagamento de Salários antes de pagar a "
                        "rescisão: um registro lido pelas médias foi incluído, alterado ou excluído depois do "
                        "processamento, e o mês ainda não o pagou.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, c.admissao, 2010, c.admissao);
        Salario(c.matricula, c.ano, c.mes);
        HoraExtra(c.matricula, c.dia);
        ASSERT_EQ(ReprocessarMes(dm(), c.matricula, c.ano, c.mes), TReprocessar::Salario);
        mensagens.clear();
        c.paga();
        EXPECT_TRUE(mensagens.contains(c.aviso)) << mensagens.join('|').toStdString();
        EXPECT_EQ(dm().ComandoSelectDbl(QString::fromLatin1(c.pago)), 0.0);
        // the month processed again: the payment goes on
        Salario(c.matricula, c.ano, c.mes);
        mensagens.clear();
        c.paga();
        EXPECT_FALSE(mensagens.contains(c.aviso)) << mensagens.join('|').toStdString();
        EXPECT_EQ(dm().ComandoSelectDbl(QString::fromLatin1(c.pago)), 1.0) << mensagens.join('|').toStdString();
    }
}

// A back-dated raise names what it found paid at the old salary. R$ 1.830,00
// from 02/02/2026, the 13th salary paid (838,75 + 1.677,50, 11/12), then
// "Alteração de Salário" to 2.050,00 from 01/06/2026: the 13th salary is
// named, R$ 201,67 short (2.050,00 x 11/12 = 1.879,17), and December's salary
// pays it with its INSS and FGTS (before: June to November named, the 13th
// salary not, and December paid no difference). R$ 1.830,00 from 02/01/2025,
// the vacation from 05/01/2026 paid, then 2.050,00 from 01/01/2026: the
// vacation is named with the month that pays its difference.
TEST_P(RecolhimentoDoMes, AumentoRetroativoNomeiaDecimoEFerias)
{
    resposta = mrYes;
    auto altera = [&](int matricula, const QString &data) {
        mensagens.clear();
        TfAlteracaoSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edNuEmpregado, QString::number(matricula), tela.edDtAlteracao);
        Digita(tela.edDtAlteracao, data, tela.edNovoSalario);
        QTest::keyClicks(tela.edNovoSalario, QStringLiteral("2050,00"));
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        return mensagens.join(QStringLiteral("\n\n"));
    };

    // the 13th salary
    Empregado(1, QDate(2026, 2, 2), 1830, QDate(2026, 2, 2));
    Salario(1, 2026, 6);
    Salario(1, 2026, 11);
    Decimo(1, 2026, 11, true);
    Decimo(1, 2026, 12, false);
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_Parcela_1 from Pg_13Sal where Matricula = 1")), "838,75");
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_Parcela_2 from Pg_13Sal where Matricula = 1")), "1.677,50");
    const QString dito = altera(1, QStringLiteral("01/06/2026"));
    for (const QString &t :
         {QStringLiteral("O salário de junho/2026 foi processado antes da alteração de salário de 01/06/2026: "
                         "processe-o novamente em Pagamento de Salários."),
          QStringLiteral("O salário de novembro/2026 foi processado antes da alteração de salário de 01/06/2026: "
                         "processe-o novamente em Pagamento de Salários."),
          QStringLiteral("O décimo terceiro salário de 2026 foi pago com o salário anterior à alteração de salário "
                         "de 01/06/2026: faltam R$ 201,67, pagos com o salário de dezembro/2026 como diferença do "
                         "décimo terceiro (com o INSS, o IRRF e o FGTS dela) ao processá-lo em Pagamento de "
                         "Salários.")})
        EXPECT_TRUE(dito.contains(t)) << dito.toStdString();
    // December's payslip pays it, and its bases hold it
    Salario(1, 2026, 12);
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = 1 and Ano = 2026 and "
                                          "Mes = 12")),
              "2.251,67");
    PDF(rave.ContrachequeGeralSalario("1", "2026", "12", "2026", "12", "", "", "", true, false, false, false, 1));
    EXPECT_EQ(Apos(QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial)")).value(0),
              QStringLiteral("201,67"))
        << Texto().toStdString();
    // a 13th salary paid at the salary in force is short of nothing
    EXPECT_EQ(DiferencaDecimoReajuste(dm(), 1, 2025), 0.0);

    // the vacation
    Empregado(2, QDate(2025, 1, 2), 1830, QDate(2025, 1, 2));
    Ferias(2, QStringLiteral("05/01/2026"));
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = 2"), 1.0);
    const QDate fim = DataDeValor(dm().ComandoSelect("select Dt_Fim_Ferias from Ferias where Matricula = 2"));
    const QString ditoFerias = altera(2, QStringLiteral("01/01/2026"));
    EXPECT_TRUE(ditoFerias.contains(
        QStringLiteral("As férias de 05/01/2026 a %1 foram pagas com o salário anterior à alteração de salário de "
                       "01/01/2026: a diferença é paga com o salário de %2 ao processá-lo em Pagamento de "
                       "Salários.")
            .arg(DataTexto(fim), NomeMes(fim.month()).toLower() + QStringLiteral("/2026"))))
        << ditoFerias.toStdString();
    Salario(2, 2026, fim.month());
    EXPECT_GT(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Matricula = 2 and Descricao like "
                                    "'%Acerto reajuste salarial%'"),
              0);
}

// What a deletion or a new run changed is named with every mirror to print
// again. The 13th salary of R$ 2.450,00 paid in November and December, both
// salaries processed, then deleted from its history: each month's DAE that
// lost its FGTS, the 13th salary's own DAE, and the employer's December
// total with the colleague's mirror that printed it (before: December's
// FGTS alone). One employee's June processed again after a raise: the log
// names the colleague's June mirror, whose employer total moved (before:
// only the new total). A termination processed again in a later month:
// the month the first one paid waits for its salary (before: unpaid,
// without a mark).
TEST_P(RecolhimentoDoMes, ExclusaoEReprocessamentoNomeiamEspelhos)
{
    resposta = mrYes;
    auto totalDoEmpregador = [&](int matricula, int mes) {
        PDF(rave.eSocial_DAE_Salario(QString::number(matricula), "2026", QString::number(mes), QString(), true,
                                     false, false, false, 0));
        const int t = int(pdf.indexOf(QStringLiteral("Total do empregador em %1/2026 (todos os empregados)")
                                          .arg(NomeMes(mes).toLower())));
        return t >= 0 ? pdf.value(t + 1).mid(3) : QString();
    };

    // the 13th salary deleted
    Empregado(3, QDate(2025, 3, 4), 2450, QDate(2025, 3, 4));
    Empregado(4, QDate(2025, 3, 4), 1800, QDate(2025, 3, 4));
    Salario(3, 2026, 11);
    Decimo(3, 2026, 11, true);
    Decimo(3, 2026, 12, false);
    Salario(3, 2026, 12);
    Salario(4, 2026, 12);
    const QString antes = totalDoEmpregador(4, 12);
    ASSERT_FALSE(antes.isEmpty()) << Texto().toStdString();
    const QString dito = Exclui<TfHistDecimo>(3).join(QStringLiteral("\n\n"));
    for (const QString &t : {QStringLiteral("retirado do DAE da competência novembro/2026 (Salários). Emita de "
                                            "novo o espelho do DAE de novembro/2026."),
                             QStringLiteral("retirado do DAE da competência dezembro/2026 (Salários). Emita de "
                                            "novo o espelho do DAE de dezembro/2026."),
                             QStringLiteral("retirados do DAE do Décimo Terceiro de 2026: o espelho desse DAE "
                                            "impresso antes não vale mais.")})
        EXPECT_TRUE(dito.contains(t)) << dito.toStdString();
    const QString depois = totalDoEmpregador(4, 12);
    EXPECT_NE(depois, antes);
    EXPECT_TRUE(dito.contains(QStringLiteral("O total a recolher do empregador em dezembro/2026 passou de R$ %1 "
                                             "para R$ %2: emita de novo o espelho do DAE de dezembro/2026 de "
                                             "Empregado 4.")
                                  .arg(antes, depois)))
        << dito.toStdString();

    // one employee's month processed again
    Empregado(5, QDate(2025, 3, 4), 3000, QDate(2025, 3, 4));
    Empregado(6, QDate(2025, 3, 4), 2000, QDate(2025, 3, 4));
    Salario(5, 2026, 6);
    Salario(6, 2026, 6);
    const QString junhoAntes = totalDoEmpregador(6, 6);
    TAlteracaoSalario aumento;
    aumento.Matricula = 5;
    aumento.Data = QDate(2026, 6, 1);
    aumento.NovoSalario = 3300;
    GravaAlteracaoSalario(dm(), aumento);
    Salario(5, 2026, 6);
    const QString junhoDepois = totalDoEmpregador(6, 6);
    EXPECT_NE(junhoDepois, junhoAntes);
    EXPECT_TRUE(log.contains(QStringLiteral("O total a recolher do empregador em junho/2026 passou de R$ %1 para "
                                            "R$ %2: emita de novo o espelho do DAE de junho/2026 de Empregado 6.")
                                 .arg(junhoAntes, junhoDepois)))
        << log.toStdString();

    // a termination processed again in a later month
    Empregado(7, QDate(2025, 3, 4), 2000, QDate(2025, 3, 4));
    Rescisao(7, "02", "Indenizado", QStringLiteral("20/11/2026"));
    ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Rescisao where Matricula = 7"), 1.0);
    mensagens.clear();
    Rescisao(7, "02", "Indenizado", QStringLiteral("10/12/2026"));
    EXPECT_TRUE(mensagens.join('|').contains(
        QStringLiteral("A rescisão processada antes, de 20/11/2026, pagava o salário de novembro/2026; a de "
                       "10/12/2026 não o paga: processe-o em Pagamento de Salários.") +
        TextoMesDesatualizado(2026, 11)))
        << mensagens.join('|').toStdString();
    EXPECT_EQ(ReprocessarMes(dm(), 7, 2026, 11), TReprocessar::Salario);
    Salario(7, 2026, 11);
    EXPECT_EQ(ReprocessarMes(dm(), 7, 2026, 11), TReprocessar::Nenhum);
}

// The 13th salary in two instalments counts each once. R$ 2.450,00 from
// 2025: 1.225,00 in November and 1.225,00 in December. The salaries'
// "Resumo da Folha" of December credits the instalment paid (before, the
// whole 13th salary again, the first instalment as a debit); the "Extrato
// Anual" totals 2.450,00 for the 13th salary (before, 3.675,00), as its
// section for the income-tax return; the eSocial summary's "Remuneração
// 13º" is 1.225,00 in each month (before, 2.450,00 in December). December's
// 13th payslip names the year's 13th salary and the advance taken back, and
// its net is the summary's.
TEST_P(RecolhimentoDoMes, DecimoContadoUmaVezNosResumos)
{
    resposta = mrYes;
    Empregado(8, QDate(2025, 3, 4), 2450, QDate(2025, 3, 4));
    Salario(8, 2026, 11);
    Decimo(8, 2026, 11, true);
    Decimo(8, 2026, 12, false);
    Salario(8, 2026, 12);

    // the 13th payslip
    PDF(rave.ContrachequeGeralDecimo("8", "2026", "12", "", "", true, false, false, false, 2, 1));
    EXPECT_EQ(Apos(QStringLiteral("Décimo Terceiro Salário")).value(0), QStringLiteral("2.450,00"))
        << Texto().toStdString();
    EXPECT_EQ(Apos(QStringLiteral("Primeira Parcela Já Paga (Adiantamento)")).value(0),
              QStringLiteral("1.225,00"))
        << Texto().toStdString();
    // a payslip's totals stand on the line below their captions
    const auto abaixo = [&](const QString &rotulo) {
        const int i = int(pdf.indexOf(rotulo));
        EXPECT_GE(i, 0) << rotulo.toStdString() << '\n' << Texto().toStdString();
        return i >= 0 ? pdf.value(i + 1).remove(QStringLiteral("R$ ")).split(QLatin1Char(' ')) : QStringList();
    };
    const QStringList totaisDecimo = abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos"));
    EXPECT_EQ(totaisDecimo, QStringList({"2.450,00", "1.421,18"}));
    const QString liquidoDecimo = abaixo(QStringLiteral("Valor Líquido")).value(0);
    EXPECT_EQ(liquidoDecimo, QStringLiteral("1.028,82"));
    PDF(rave.ContrachequeGeralSalario("8", "2026", "12", "2026", "12", "", "", "", true, false, false, false, 1));
    const QString creditosSalario = abaixo(QStringLiteral("Mensagem Total Créditos Total Débitos")).value(0);
    const QString liquidoSalario = abaixo(QStringLiteral("Valor Líquido")).value(0);

    // the salaries' summary of December: the instalment, once
    const QStringList dezembro = ResumoImpresso<TfResumoFolha>(8, 2026, 12);
    ASSERT_EQ(dezembro.size(), 6) << resumo.join('\n').toStdString();
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({creditosSalario, QStringLiteral("1.225,00")}, dezembro.value(3)))
        << resumo.join('\n').toStdString();
    EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({liquidoSalario, liquidoDecimo}, dezembro.value(5)))
        << resumo.join('\n').toStdString();

    // the year's statement
    PDF(rave.ExtratoAnual("8", "2026", "", QString(), false, true, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("13º Salário")).value(0), QStringLiteral("2.450,00")) << Texto().toStdString();
    EXPECT_EQ(Apos(QStringLiteral("13º salário (tributação exclusiva)")).value(0), QStringLiteral("2.450,00"))
        << Texto().toStdString();

    // the eSocial summary, "Remuneração 13º" (1) and "1ª Parcela 13º" (2)
    const QStringList novembro = Resumo(8, 2026, 11);
    EXPECT_EQ(novembro.value(1), QStringLiteral("1.225,00"));
    EXPECT_EQ(novembro.value(2), QStringLiteral("1.225,00"));
    const QStringList esocialDezembro = Resumo(8, 2026, 12);
    EXPECT_EQ(esocialDezembro.value(1), QStringLiteral("1.225,00"));
    EXPECT_EQ(esocialDezembro.value(2), QStringLiteral("0,00"));
}

// The totals before a change are computed only for a month with a DAE
// mirror of the employer (a salary of the month processed prints one): with
// none, one query finds that none was printed and no total is read (every
// change computed the employers' whole summary of each month, with its
// value checks, to name mirrors that did not exist). November has no
// salary: 2 statements (the employee's employer, the mirrors of the month);
// December has employee 3's salary: its total is read.
TEST_P(RecolhimentoDoMes, TotaisAntesDaMudancaSoDosMesesComEspelho)
{
    Empregado(3, QDate(2025, 3, 4), 2450, QDate(2025, 3, 4));
    Empregado(4, QDate(2025, 3, 4), 1800, QDate(2025, 3, 4));
    Salario(3, 2026, 12);
    QStringList comandos;
    dm().DefineAntesDoComando([&](const QString &sql) { comandos << sql.simplified(); });
    {
        const TTotaisAntesDaMudanca antes(dm(), 4, {{2026, 11}});
    }
    const QStringList novembro = comandos;
    comandos.clear();
    {
        const TTotaisAntesDaMudanca antes(dm(), 4, {{2026, 12}});
    }
    dm().DefineAntesDoComando({});
    EXPECT_EQ(novembro.size(), 2) << novembro.join('\n').toStdString();
    EXPECT_GT(comandos.size(), 2) << comandos.join('\n').toStdString();
    EXPECT_TRUE(comandos.join('\n').contains("from Simples")) << comandos.join('\n').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(RecolhimentoDoMes);

} // namespace
