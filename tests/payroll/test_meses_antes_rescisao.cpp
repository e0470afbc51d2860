// The months of an employee whose termination is stored, as a bookkeeper
// catching up meets them on the salary and 13th-salary screens, on both
// engines and the official tables: every month before the termination's is
// an ordinary one, previewed, processed and printed; the termination's own
// month (and that year's 13th salary) the termination pays, so the preview
// shows no amounts but the reason, and the run names the employee with it
// and stores nothing of it.
#include "tests/reports/documentosTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarSalario.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class MesesAntesDaRescisao : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
        // 1: terminated on 10/12/2026; 2: dead on 08/10/2026; 3: terminated
        // in 2025; 4: terminated on 15/01/2027
        Empregado(1, 3000, QDate(2026, 12, 10));
        Empregado(2, 2500, QDate(2026, 10, 8));
        Empregado(3, 2000, QDate(2025, 6, 30));
        Empregado(4, 1800, QDate(2027, 1, 15));
    }

    // Admitted on 04/03/2024, its termination stored as the termination
    // screen stores it (its row and the date of leaving).
    void Empregado(int matricula, double salario, const QDate &rescisao)
    {
        kvtest::EmpregadoMensal(dm(), matricula, QDate(2024, 3, 4), salario, {{"Dt_Demissao", rescisao}});
        kvtest::Insere(dm(), "Rescisao", {{"Matricula", matricula}, {"Dt_Rescisao", rescisao}});
    }

    QString Conta(const QString &tabela, const QString &onde)
    {
        return dm().ComandoSelect(QStringLiteral("select count(*) from %1 where %2").arg(tabela, onde));
    }
    // The text of a preview line whose description starts with `inicio`.
    static QString LinhaPrevia(const QTreeWidget *lista, const QString &inicio, int coluna)
    {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(0).startsWith(inicio))
                return lista->topLevelItem(i)->text(coluna);
        return QStringLiteral("<sem linha>");
    }
};

// "Pagamento de Salários", the employee and the month typed (leaving the
// month computes the preview), then "Processar": the preview and the run
// agree on every month. Before, May of the employee terminated in December
// answered "Processados: 0" and stored nothing, and October of the employee
// dead in October previewed a DAE while the run stored nothing, both without
// a word.
TEST_P(MesesAntesDaRescisao, TelaDeSalariosPagaOsMesesAnterioresEDizPorQueDeixaOsOutros)
{
    const QString mesDaMorte =
        QStringLiteral("Mês da rescisão do contrato (08/10/2026): o salário do mês é pago na rescisão!");
    const QString aposAMorte = QStringLiteral("Data de referência posterior à demissão do empregado!");
    const struct
    {
        int matricula, mes;
        const char *salario; // the preview's salary line; nullptr: left out
        QString motivo;
    } casos[] = {
        {1, 5, "3.000,00", QString()},
        {1, 11, "3.000,00", QString()},
        {2, 9, "2.500,00", QString()},
        {2, 10, nullptr, mesDaMorte},
        {2, 11, nullptr, aposAMorte},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 em %2/2026").arg(c.matricula).arg(c.mes).toStdString());
        mensagens.clear();
        TfProcessarSalario tela(nullptr, &dm());
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        if (!tela.chkContrachequeGeral->isChecked()) {
            tela.chkContrachequeGeral->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tela.chkContrachequeGeral, Qt::Key_Space);
        }
        ASSERT_TRUE(tela.chkContrachequeGeral->isChecked());
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(c.matricula));
        EXPECT_EQ(tela.lbAtencao->text(), QStringLiteral("ATENÇÃO! Empregado com contrato rescindido!"));
        Digita(tela.edAno, QStringLiteral("2026"));
        Digita(tela.edMes, QString::number(c.mes));
        const QString dias = LinhaPrevia(tela.listContracheque, QStringLiteral("Salário ("), 0);
        const QString salario = LinhaPrevia(tela.listContracheque, QStringLiteral("Salário ("), 1);
        const QString liquido = LinhaPrevia(tela.listContracheque, QStringLiteral("Valor Líquido"), 1);
        const QString gps = tela.lblValorGPS->text();
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString log = tela.memProcessamento->toPlainText();
        const QString mes = QStringLiteral("Matricula = %1 and Ano = 2026 and Mes = %2").arg(c.matricula).arg(c.mes);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        if (c.salario) {
            // an ordinary month: previewed, processed, stored and printed alike
            EXPECT_EQ(dias, QStringLiteral("Salário (30 dias)"));
            EXPECT_EQ(salario, QString::fromUtf8(c.salario));
            EXPECT_EQ(tela.lbAtencao->text(), QString());
            EXPECT_NE(gps, QStringLiteral("0,00"));
            EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 1"))) << log.toStdString();
            EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Salario from Pagm_Sal where " + mes)),
                      QString::fromUtf8(c.salario));
            EXPECT_EQ(Conta("Simples", mes + " and Id_Referencia = 10"), "1");
            const QStringList contracheques = [&] {
                QStringList r;
                for (int i = 0; i < tela.listDocumentos->count(); ++i)
                    if (QFileInfo(tela.listDocumentos->item(i)->text()).fileName().contains("Contracheque") &&
                        tela.listDocumentos->item(i)->text().endsWith(".pdf"))
                        r << tela.listDocumentos->item(i)->text();
                return r;
            }();
            ASSERT_EQ(contracheques.size(), 1) << log.toStdString();
            PDF(contracheques.first());
            EXPECT_TRUE(NoPDF(QStringLiteral("Salário (30 dias) ") + salario)) << Texto().toStdString();
            EXPECT_TRUE(NoPDF(liquido)) << Texto().toStdString();
        } else {
            // left out: the preview shows the reason and no amounts, the run
            // names the employee with it, and nothing is stored or printed
            EXPECT_EQ(tela.lbAtencao->text(), c.motivo);
            EXPECT_EQ(salario, QStringLiteral("0,00"));
            EXPECT_EQ(gps, QStringLiteral("0,00"));
            EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. %1\n       Nome: Empregado %1\n   Não processado: ")
                                         .arg(c.matricula) +
                                     c.motivo))
                << log.toStdString();
            EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 0\nNão processados: 1"))) << log.toStdString();
            EXPECT_EQ(Conta("Pagm_Sal", mes), "0");
            EXPECT_EQ(Conta("Simples", mes), "0");
            EXPECT_EQ(Conta("GPS", QStringLiteral("Matricula = %1 and Ano_Ref = 2026 and Mes_Ref = %2")
                                       .arg(c.matricula)
                                       .arg(c.mes)),
                      "0");
            EXPECT_EQ(tela.listDocumentos->count(), 0);
        }
    }

    // October for all of them: employee 1 (terminated in December) is paid,
    // employee 2 (dead in October) is named, employee 3 (terminated in 2025)
    // is no employee of the month
    TfProcessarSalario tela(nullptr, &dm());
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    Digita(tela.edAno, QStringLiteral("2026"));
    Digita(tela.edMes, QStringLiteral("10"));
    // leaving the month asks nothing
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    QTest::mouseClick(tela.chkEmpregadoCorrente, Qt::LeftButton);
    ASSERT_FALSE(tela.chkEmpregadoCorrente->isChecked());
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    const QString log = tela.memProcessamento->toPlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Processamento coletivo..."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. 1\n       Nome: Empregado 1\n   Créditos:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. 2\n       Nome: Empregado 2\n   Não processado: ") + mesDaMorte))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. 4\n"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Matricula n. 3"))) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 2\nNão processados: 1"))) << log.toStdString();
    EXPECT_EQ(Conta("Pagm_Sal", "Ano = 2026 and Mes = 10"), "2");
    EXPECT_EQ(Conta("Pagm_Sal", "Matricula = 2 and Ano = 2026 and Mes = 10"), "0");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// "Pagamento de Décimo Terceiro Salário", second instalment of 2026: the
// employee terminated on 10/12/2026 has that 13th salary paid by the
// termination (the preview shows the reason, the run names it and stores
// nothing); the one terminated on 15/01/2027 has an ordinary 13th salary of
// 2026.
TEST_P(MesesAntesDaRescisao, TelaDeDecimoDeixaORescindidoNoAnoPagaOsOutros)
{
    const struct
    {
        int matricula;
        const char *parcela; // nullptr: left out
        QString motivo;
    } casos[] = {
        {1, nullptr, QStringLiteral("Rescisão do contrato em 10/12/2026: o 13º salário de 2026 é pago na rescisão!")},
        {4, "1.800,00", QString()},
        {3, nullptr, QStringLiteral("Data de referência posterior à demissão do empregado!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        mensagens.clear();
        TfProcessarDecimo tela;
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        Digita(tela.edAno, QStringLiteral("2026"));
        Digita(tela.edMes, QStringLiteral("12"));
        QTest::mouseClick(tela.chkSegundaParcela, Qt::LeftButton);
        ASSERT_TRUE(tela.chkSegundaParcela->Checked());
        Digita(tela.edMatricula, QString::number(c.matricula));
        QTest::mouseClick(tela.btnPrevia, Qt::LeftButton);
        const QString gps = tela.lbValorGPS->text();
        const QString atencao = tela.lbAtencao->text();
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString log = tela.memProcessamento->toPlainText();
        const QString ano = QStringLiteral("Matricula = %1 and Ano = 2026").arg(c.matricula);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        if (c.parcela) {
            EXPECT_EQ(atencao, QString());
            EXPECT_NE(gps, QStringLiteral("0,00"));
            EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 1"))) << log.toStdString();
            EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_Parcela_2 from Pg_13Sal where " + ano)),
                      QString::fromUtf8(c.parcela));
        } else {
            EXPECT_EQ(atencao, c.motivo);
            EXPECT_EQ(gps, QStringLiteral("0,00"));
            EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. %1\n       Nome: Empregado %1\n   Não processado: ")
                                         .arg(c.matricula) +
                                     c.motivo))
                << log.toStdString();
            EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 0\nNão processados: 1"))) << log.toStdString();
            EXPECT_EQ(Conta("Pg_13Sal", ano), "0");
            EXPECT_EQ(Conta("Simples", ano + " and Id_Referencia = 22"), "0");
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(MesesAntesDaRescisao);

} // namespace
