// The days of a month as a user meets them, on both engines and the official
// tables: "Alteração de Salário", "Registrar Faltas e Atrasos", "Pagamento de
// Férias", "Pagamento de Salários" and "Rescisão de Contrato" typed through
// and processed, then the rows stored and the documents written (read back
// with pdftotext) compared with each other and with the law. A month is 30
// days: a whole month worked is the monthly salary, the days of salary beside
// a vacation, an admission or a termination are the month's 30 less the
// others, a day worked is paid (an admission on the 31st too), each day is
// priced at the salary in force on it, whichever was typed first, and the
// income tax is withheld on what the days paid, absences taken off.
#include "tests/reports/documentosTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarFerias.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uProcessarRescisao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace
{

class DiasDoMesTelas : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
    }

    // An employee of employer 1 from `admissao` at `salario` (its history
    // row too), 44 hours, resting on Sundays.
    void Empregado(int matricula, const QDate &admissao, double salario)
    {
        kvtest::EmpregadoMensal(dm(), matricula, admissao, salario);
    }

    // The PDF a run listed whose name holds `parte`.
    static QString Documento(const QListWidget *lista, const QString &parte)
    {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().contains(parte) && lista->item(i)->text().endsWith(QStringLiteral(".pdf")))
                return lista->item(i)->text();
        return QString();
    }
    // The amount printed at the end of the line that starts with `inicio`
    // in the last PDF read ("" without such a line).
    QString Linha(const QString &inicio) const
    {
        for (const QString &l : pdf)
            if (l.startsWith(inicio + QLatin1Char(' ')))
                return l.mid(inicio.size() + 1);
        return QString();
    }

    // "Registrar Alteração de Salário": the employee, the date and the new
    // salary typed, "Salvar"; a salary below the minimum wage (the small
    // salaries these cases price) is answered "Sim".
    void AlteraSalario(int matricula, const QString &data, const QString &salario)
    {
        TfAlteracaoSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edNuEmpregado, QString::number(matricula), tela.edDtAlteracao);
        Digita(tela.edDtAlteracao, data, tela.edNovoSalario);
        Digita(tela.edNovoSalario, salario, tela.edNuEmpregado);
        const int antes = resposta;
        resposta = mrYes;
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        resposta = antes;
        EXPECT_TRUE(mensagens.contains(QStringLiteral("Alterações concluídas!"))) << mensagens.join('|').toStdString();
        mensagens.clear();
    }
    // "Pagamento de Férias": the employee, the acquisition period it
    // proposes, the start and the days typed, "Processar". The receipt read.
    void Ferias(int matricula, const QString &inicio, int dias)
    {
        TfProcessarFerias tela;
        Abre(tela);
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edDtIniAquisic);
        Digita(tela.edDtIniAquisic, tela.edDtIniAquisic->text(), tela.edDtIniFerias);
        Digita(tela.edDtIniFerias, inicio, tela.edDiasFracionados);
        tela.edDiasFracionados->selectAll();
        QTest::keyClicks(tela.edDiasFracionados, QString::number(dias));
        tela.edDtEmissao->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(LeData(tela.edDtFimFerias->text()), LeData(inicio).addDays(dias - 1));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString recibo = Documento(tela.listDocumentos, QStringLiteral("Contracheque"));
        ASSERT_FALSE(recibo.isEmpty()) << tela.memProcessamento->toPlainText().toStdString()
                                       << mensagens.join('\n').toStdString();
        PDF(recibo);
    }
    // The lines of a screen's preview list: "item | credit | debit".
    static QStringList Previa(const QTreeWidget *lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = lista->topLevelItem(i);
            linhas << it->text(0) + QStringLiteral(" | ") + it->text(1).trimmed() + QStringLiteral(" | ") +
                          it->text(2).trimmed();
        }
        return linhas;
    }
    // "Registrar Faltas e Atrasos": "Incluir", the employee and the day of
    // an unjustified absence typed, "Salvar" (the screen adds the paid rest
    // the absence loses).
    void Falta(int matricula, const QString &data)
    {
        TfFaltasServicoRegistrar tela(nullptr, &dm());
        Abre(tela);
        QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
        Digita(tela.edtMatricula, QString::number(matricula));
        Digita(tela.edtData, data);
        QTest::mouseClick(tela.btnSave, Qt::LeftButton);
        ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt where Matricula = ? and Data = ?",
                                        {matricula, LeData(data)}),
                  1)
            << mensagens.join('\n').toStdString();
    }
    // "Pagamento de Salários": year, month and employee typed, "Processar".
    // The payslip read; the preview's lines shown before "Processar".
    QStringList Salario(int matricula, int ano, int mes)
    {
        TfProcessarSalario tela(nullptr, &dm());
        Abre(tela);
        tela.chkContrachequeGeral->setChecked(true);
        tela.chkNaoCalcularDiferencasFerias->setChecked(false);
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edAno);
        Digita(tela.edAno, QString::number(ano), tela.edMes);
        Digita(tela.edMes, QString::number(mes), tela.edDtEmissao);
        const QStringList previa = Previa(tela.listContracheque);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        EXPECT_TRUE(tela.memProcessamento->toPlainText().endsWith(QStringLiteral("Processados: 1")))
            << tela.memProcessamento->toPlainText().toStdString() << mensagens.join('\n').toStdString();
        const QString contracheque = Documento(tela.listDocumentos, QStringLiteral("Contracheque"));
        EXPECT_FALSE(contracheque.isEmpty()) << tela.memProcessamento->toPlainText().toStdString();
        if (!contracheque.isEmpty())
            PDF(contracheque);
        return previa;
    }
    // "Rescisão de Contrato": the employee, the motive by its code, the
    // notice "Indenizado" and the date typed, "Processar Rescisão". The
    // termination term read.
    void Rescisao(int matricula, const char *codigo, const QString &data)
    {
        TfProcessarRescisao tela;
        Abre(tela);
        tela.edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMatricula, QString::number(matricula));
        QTest::keyClick(tela.edMatricula, Qt::Key_Tab);
        tela.edMotivo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMotivo, QString::fromLatin1(codigo));
        ASSERT_TRUE(tela.edMotivo->currentText().startsWith(QString::fromLatin1(codigo)));
        tela.edTipo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tela.edTipo, Qt::Key_Down);
        ASSERT_EQ(tela.edTipo->currentText(), QStringLiteral("Indenizado"));
        Digita(tela.edDtRescisao, data, tela.edMatricula);
        QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
        previaRescisao = Previa(tela.listContracheque);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString termo = Documento(tela.listDocumentos, QStringLiteral("Termo_Rescisao"));
        ASSERT_FALSE(termo.isEmpty()) << mensagens.join('\n').toStdString();
        PDF(termo);
    }
    // The termination's preview ("Calcular") before it was processed.
    QStringList previaRescisao;

};

// "Pagamento de Salários" of a month beside a vacation, an admission, an
// absence on every day, and a raise typed before or after the vacation:
// the payslip prints the days paid and their amount, the salary row stores
// them, and they are the law's. The vacation's receipt prints its days each
// at the salary in force on it.
TEST_P(DiasDoMesTelas, SalarioDoMesNaTela)
{
    // 3.000,00 to 09/07/2026, 3.300,00 from 10/07 (typed first), then the
    // vacation from 01/07, 20 days: 9 days at 3.000,00 and 11 at 3.300,00
    // (the whole vacation at 3.300,00 gave 2.200,00 + 733,33 = 2.933,33)
    Empregado(1, QDate(2025, 3, 3), 3000);
    AlteraSalario(1, QStringLiteral("10/07/2026"), QStringLiteral("3300,00"));
    Ferias(1, QStringLiteral("01/07/2026"), 20);
    EXPECT_EQ(Linha(QStringLiteral("Salário Férias")), QStringLiteral("2.110,00")) << Texto().toStdString();
    const QSqlRecord f = Registro("select * from Ferias where Matricula = ?", {1});
    EXPECT_EQ(Coluna(f, "Salario_Ferias"), QStringLiteral("2.110,00"));
    EXPECT_EQ(Coluna(f, "Adicional"), QStringLiteral("703,33"));

    // 700,00; the vacation of 02 to 17/07/2026 paid at it; the raise to
    // 760,00 from 10/07 typed after it
    Empregado(2, QDate(2025, 3, 3), 700);
    Ferias(2, QStringLiteral("02/07/2026"), 16);
    AlteraSalario(2, QStringLiteral("10/07/2026"), QStringLiteral("760,00"));

    Empregado(3, QDate(2026, 7, 15), 3000);
    Empregado(4, QDate(2014, 1, 2), 1200);
    for (int d = 1; d <= 31; ++d)
        kvtest::Falta(dm(), 4, QDate(2015, 7, d));

    // 3.000,00 to 09/07/2026, 3.300,00 from 10/07; absent on 06 and 20/07
    Empregado(5, QDate(2025, 3, 3), 3000);
    AlteraSalario(5, QStringLiteral("10/07/2026"), QStringLiteral("3300,00"));
    for (int d : {6, 20}) {
        kvtest::Falta(dm(), 5, QDate(2026, 7, d));
        // and two hours late the day after
        dm().ComandoExec("insert into Reg_Falt (Matricula, Data, Qt_Minutos, Qt_Horas) values (5, ?, 120, 2)",
                         {QDate(2026, 7, d + 1)});
    }

    // admitted on Monday 31/08/2026 at 2.430,00
    Empregado(6, QDate(2026, 8, 31), 2430);

    const struct
    {
        const char *caso;
        int matricula, ano, mes;
        int dias;
        const char *salario;
        QStringList linhas; // printed on the payslip
        const char *inss = "", *fgts = ""; // the month's INSS and its DAE's FGTS ("": not checked)
    } casos[] = {
        // was "Salário (11 dias) 1.170,97": 3.370,97 in the month with the vacation
        {"férias de 01 a 20/07", 1, 2026, 7, 10, "1.100,00", {QStringLiteral("Salário (10 dias) 1.100,00")}},
        // 01/07 at 700,00, 18 to 30/07 at 760,00: was "Salário (15 dias)
        // 367,74" (01/07 at 760,00) and the adjustments 16,01 and 5,34
        {"reajuste depois das férias",
         2,
         2026,
         7,
         14,
         "352,67",
         {QStringLiteral("Salário (14 dias) 352,67"),
          QStringLiteral("Férias 7/2026 - Acerto reajuste salarial (Salário-Ferias) 16,00"),
          QStringLiteral("Férias 7/2026 - Acerto reajuste salarial (Terço Férias) 5,33")}},
        // was 17 days over 31, 1.645,16
        {"admissão em 15/07", 3, 2026, 7, 16, "1.600,00", {QStringLiteral("Salário (16 dias) 1.600,00")}},
        // the calendar month before the eSocial rule; the 31 absences took
        // 1.240,00 of 1.200,00
        {"31 faltas em 07/2015",
         4,
         2015,
         7,
         31,
         "1.200,00",
         {QStringLiteral("Salário (31 dias) 1.200,00"), QStringLiteral("Faltas no mês 1.200,00")}},
        // each absence and late hour at the salary of its day: 100,00 +
        // 110,00 and 2 × 13,64 + 2 × 15,00 (all at 3.300,00 took 220,00 and
        // 60,00)
        {"faltas antes e depois do reajuste",
         5,
         2026,
         7,
         30,
         "3.210,00",
         {QStringLiteral("Salário (30 dias) 3.210,00"), QStringLiteral("Faltas no mês 210,00"),
          QStringLiteral("Atrasos no mês 57,28")}},
        // the day worked, 2.430,00 / 30, with its INSS (7,5 %) and FGTS
        // (8 %); it was "Salário (0 dias) 0,00" and nothing stored for August
        {"admissão em 31/08",
         6,
         2026,
         8,
         1,
         "81,00",
         {QStringLiteral("Salário (1 dias) 81,00"), QStringLiteral("Contribuição para o INSS 6,07")},
         "6,07",
         "6,48"},
        {"o mês depois da admissão em 31/08",
         6,
         2026,
         9,
         30,
         "2.430,00",
         {QStringLiteral("Salário (30 dias) 2.430,00")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Salario(c.matricula, c.ano, c.mes);
        for (const QString &l : c.linhas)
            EXPECT_TRUE(pdf.contains(l)) << l.toStdString() << "\n" << Texto().toStdString();
        const QSqlRecord s =
            Registro("select * from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ?", {c.matricula, c.ano, c.mes});
        EXPECT_EQ(s.value("Qt_Dias_Salario").toInt(), c.dias);
        EXPECT_EQ(Coluna(s, "Salario"), QString::fromUtf8(c.salario));
        if (*c.inss) {
            EXPECT_EQ(Coluna(s, "Vlr_INSS_Emp"), QLatin1String(c.inss));
            EXPECT_EQ(Coluna(s, "Base_FGTS"), QString::fromUtf8(c.salario));
            const QSqlRecord dae = Registro("select Vr_FGTS from Simples where Matricula = ? and Ano = ? and "
                                            "Mes = ? and Id_Referencia = 10",
                                            {c.matricula, c.ano, c.mes});
            EXPECT_EQ(Coluna(dae, "Vr_FGTS"), QLatin1String(c.fgts));
        }
    }
    // the adjustment credits stored are the printed ones
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select sum(Valor) from Reg_Finc where Matricula = 2 and Descricao like ?",
                                          {QStringLiteral("%Acerto reajuste salarial%")})),
              QStringLiteral("21,33"));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// "Rescisão de Contrato" on the last day of a month worked whole, motive 02
// with the notice indemnified: the balance is the salary and the days
// printed are the days paid, with "Utilizar divisor 30 dias nas rescisões"
// ticked (30 days) and unticked (the calendar month's days); the INSS and
// the FGTS of the month follow it.
TEST_P(DiasDoMesTelas, RescisaoNoUltimoDiaDoMes)
{
    const struct
    {
        const char *caso, *mesComercial;
        double salario;
        const char *data, *linha, *valor;
        int dias;
        const char *inss, *fgts;
    } casos[] = {
        // was "(31 dias) 2.273,33", INSS 180,28 and FGTS 181,87 on it
        {"31/08 com divisor 30", "1", 2200, "31/08/2026", "Saldo Salários Mês Rescisão (30 dias)", "2.200,00", 30,
         "173,68", "176,00"},
        // was "(28 dias)" over 28
        {"28/02 com divisor 30", "1", 2200, "28/02/2026", "Saldo Salários Mês Rescisão (30 dias)", "2.200,00", 30,
         "173,68", "176,00"},
        // the calendar month: the days counted, still the salary (it was
        // labelled 31 days too)
        {"31/08 sem divisor 30", "0", 3300, "31/08/2026", "Saldo Salários Mês Rescisão (31 dias)", "3.300,00", 31,
         "284,58", "264,00"},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        glbMesComercial = QString::fromLatin1(c.mesComercial);
        GravaConfiguracoes();
        Empregado(++matricula, QDate(2023, 5, 2), c.salario);
        Rescisao(matricula, "02", QString::fromLatin1(c.data));
        EXPECT_EQ(Linha(QString::fromUtf8(c.linha)), QString::fromUtf8(c.valor)) << Texto().toStdString();
        const QSqlRecord r = Registro("select * from Rescisao where Matricula = ?", {matricula});
        EXPECT_EQ(Coluna(r, "Vlr_Salario"), QString::fromUtf8(c.valor));
        EXPECT_EQ(r.value("Dias_Rescisao").toInt(), c.dias);
        // the month's INSS (the notice indemnified is not taxed) and FGTS
        // on the balance, printed as stored
        EXPECT_EQ(Linha(QStringLiteral("Contribuição para o INSS sobre Salários e Aviso Prévio")),
                  QString::fromUtf8(c.inss));
        EXPECT_EQ(Coluna(r, "INSS_Emp_Inden"), QString::fromUtf8(c.inss));
        EXPECT_EQ(Coluna(r, "FGTS_MesResc"), QString::fromUtf8(c.fgts));
        // the term's deposit of the month is the guide's: the balance's with
        // the indemnified notice's and the 13th salary's
        const QDate data = LeData(QString::fromLatin1(c.data));
        const double deposito = dm().ComandoSelectDbl(
            "select coalesce(sum(Vr_FGTS), 0) from Simples where Matricula = ? and Ano = ? and Mes = ? and "
            "Id_Referencia between 32 and 34",
            {matricula, data.year(), data.month()});
        EXPECT_GT(deposito, TextoFloat(QString::fromUtf8(c.fgts)));
        EXPECT_TRUE(NoPDF(QStringLiteral(" 0,00 ") + Valor(deposito) + QStringLiteral(" 0,00")))
            << Texto().toStdString();
        EXPECT_TRUE(mensagens.filter(QStringLiteral("Erro")).isEmpty()) << mensagens.join('\n').toStdString();
        mensagens.clear();
    }
    glbMesComercial = QStringLiteral("1");
    GravaConfiguracoes();
}

// The income tax of a month with an absence is withheld on what the month
// pays (Lei 7.713/1988 art. 7): the pay less absences and lateness is the
// one taxable income of the legal deductions, of the simplified discount
// (Lei 14.663/2023) and of the 2026 reduction (Lei 15.270/2025), on the
// salary's preview, payslip and row and on the termination's. R$ 5.460,00
// from 01/11/2026, absent on Tuesday 24/11 (the screen adds the rest lost on
// Sunday 29/11): "Faltas no mês 364,00", taxable 5.096,00, INSS 514,94; the
// reduction 978,62 − 0,133145 × 5.096,00 = 300,11; with deductions 355,24 −
// 300,11 = 55,13; simplified (5.096,00 − 607,20) × 22,5 % − 675,49 = 334,49
// − 300,11 = 34,38, the lower, on the base 4.488,80. Before, the simplified
// form was measured on 5.460,00 (125,68 after the reduction): 55,13 withheld.
// Without an absence the same salary keeps the legal deductions.
TEST_P(DiasDoMesTelas, ImpostoDoMesComFaltas)
{
    const struct
    {
        const char *caso;
        int matricula;
        bool falta, rescisao;
        const char *faltas, *inss, *irrf, *baseIRRF;
    } casos[] = {
        {"salário com falta", 1, true, false, "364,00", "514,94", "34,38", "4.488,80"},
        // 5.460,00 − 565,90 = 4.894,10: 437,15 − 251,65 = 185,50; simplified
        // 4.852,80: 425,79 − 251,65 = 174,14, the lower (before as now)
        {"salário sem falta", 2, false, false, "", "565,90", "174,14", "4.852,80"},
        {"rescisão com falta", 3, true, true, "364,00", "514,94", "34,38", "4.488,80"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, QDate(2026, 11, 1), 5460);
        if (c.falta)
            Falta(c.matricula, QStringLiteral("24/11/2026"));
        QStringList previa;
        QSqlRecord r;
        if (c.rescisao) {
            Rescisao(c.matricula, "02", QStringLiteral("30/11/2026"));
            previa = previaRescisao;
            // the base the month's tax was computed on goes with the month's
            // DAE row of the termination
            r = Registro("select r.Imposto_Renda, r.Vr_Faltas as Faltas, r.INSS_Emp_Inden as Vlr_INSS_Emp, "
                         "s.Vr_Base_IRRF as Base_IRRF from Rescisao r join Simples s on s.Matricula = r.Matricula "
                         "and s.Id_Referencia = 32 where r.Matricula = ?",
                         {c.matricula});
            EXPECT_EQ(Linha(QStringLiteral("Imposto de Renda na Fonte sobre Salários")), QLatin1String(c.irrf))
                << Texto().toStdString();
            EXPECT_TRUE(previa.contains(QStringLiteral("Imposto de Renda na Fonte sobre Salários | 0,00 | ") +
                                        QLatin1String(c.irrf)))
                << previa.join('\n').toStdString();
        } else {
            previa = Salario(c.matricula, 2026, 11);
            r = Registro("select * from Pagm_Sal where Matricula = ? and Ano = 2026 and Mes = 11", {c.matricula});
            EXPECT_TRUE(pdf.contains(QStringLiteral("Imposto de Renda na Fonte ") + QLatin1String(c.irrf)))
                << Texto().toStdString();
            EXPECT_TRUE(previa.contains(QStringLiteral("Imposto de Renda na Fonte | 0,00 | ") + QLatin1String(c.irrf)))
                << previa.join('\n').toStdString();
            if (*c.faltas) {
                EXPECT_TRUE(pdf.contains(QStringLiteral("Faltas no mês ") + QLatin1String(c.faltas)))
                    << Texto().toStdString();
            }
        }
        EXPECT_EQ(Coluna(r, "Imposto_Renda"), QLatin1String(c.irrf));
        EXPECT_EQ(Coluna(r, "Base_IRRF"), QLatin1String(c.baseIRRF));
        EXPECT_EQ(Coluna(r, "Vlr_INSS_Emp"), QLatin1String(c.inss));
        if (*c.faltas) {
            EXPECT_EQ(Coluna(r, "Faltas"), QLatin1String(c.faltas));
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(DiasDoMesTelas);

} // namespace
