// The time-sheet screen: which employees get a sheet, and its messages.
#include "apuracaoFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"
#include "tests/reports/relatoriosTeste.h"
#include "timesheet/uFolhaPonto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kvtest;

namespace {

class FolhaPonto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        dm().EstruturaBaseDados();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        EmpregadoApuracao(dm(), 7);
        EmpregadoApuracao(dm(), 8);
        EmpregadoApuracao(dm(), 9);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 9", {QDate(2024, 1, 31)});
        dm().ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (2, 'Outro', 'SP')");
        Empregado(dm(), 10, 2, QDate(2020, 1, 2), 2000);
    }
    void TearDown() override { DefineRespondedorMensagem({}); }
    TfdmKelvaran &dm() { return banco.dm(); }
    QStringList matriculas(int codigo, int matricula, bool ativos)
    {
        QStringList r;
        for (const auto &e : SelecionaEmpregadosFolhaPonto(dm(), codigo, matricula, ativos))
            r << e.Matricula + ' ' + e.NoEmpregador;
        r.sort();
        return r;
    }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
};

TEST_F(FolhaPonto, SelecaoDosEmpregados)
{
    EXPECT_EQ(matriculas(1, 0, true), QStringList({"7 Empregador", "8 Empregador"}));
    EXPECT_EQ(matriculas(1, 0, false), QStringList({"7 Empregador", "8 Empregador", "9 Empregador"}));
    EXPECT_EQ(matriculas(1, 8, true), QStringList({"8 Empregador"}));
    EXPECT_EQ(matriculas(1, 10, false), QStringList());
}

TEST_F(FolhaPonto, MensagensDaTela)
{
    TfFolhaPonto t(nullptr, &dm());
    t.show();
    EXPECT_EQ(t.windowTitle(), "DOCUMENTOS");
    EXPECT_TRUE(t.chkAtivos->isChecked());
    EXPECT_FALSE(t.chkPreencherIntervalos->isChecked());
    t.edCodigo->setText("1");
    t.edCodigoExit();
    EXPECT_EQ(t.edNoEmpregador->text(), "Empregador");
    // an employee of another employer is refused
    t.edNuEmpregado->setText("10");
    t.edNuEmpregadoExit();
    EXPECT_EQ(mensagens.value(0), "Empregado não trabalha para o empregador indicado!");
    EXPECT_EQ(t.edNuEmpregado->text().toInt(), 0);
    EXPECT_EQ(t.edNoEmpregado->text(), "");
    // an unknown number says so and takes the name of the one before away
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.edNuEmpregado->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(t.edNuEmpregado, "7");
    QTest::keyClick(t.edNuEmpregado, Qt::Key_Tab);
    EXPECT_EQ(t.edNoEmpregado->text(), "Empregado 7");
    mensagens.clear();
    t.edNuEmpregado->setFocus(Qt::TabFocusReason);
    t.edNuEmpregado->selectAll();
    QTest::keyClicks(t.edNuEmpregado, "99");
    QTest::keyClick(t.edNuEmpregado, Qt::Key_Tab);
    EXPECT_EQ(mensagens, QStringList{"Empregado não registrado!"});
    EXPECT_EQ(t.edNoEmpregado->text(), "");
    t.edNuEmpregado->clear();
    // "Visualizar" needs the employee
    mensagens.clear();
    t.edMes->setText("3");
    t.edAno->setText("2024");
    QTest::mouseClick(t.btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(0), "O campo \"Empregado\" não contém valor válido!");
    // "Imprimir" needs the employer
    mensagens.clear();
    t.edCodigo->clear();
    QTest::mouseClick(t.btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(0), "O campo \"Empregador\" não contém valor válido!");
    // no matching employee
    mensagens.clear();
    t.edCodigo->setText("3");
    QTest::mouseClick(t.btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens.value(0), "Não existem dados no período indicado.");
    // "Imprimir": one sheet per active employee straight to the printer;
    // "Visualizar": the chosen employee's sheet in the preview
    kvtest::RelatoriosDaTela relatorios(dm());
    QStringList impressos, previstos;
    QTemporaryDir pasta;
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pasta.filePath(QStringLiteral("%1.pdf").arg(impressos.size())));
        impressos << p.outputFileName();
    });
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &) { previstos << r->Documento().Textos().join('|'); },
        {});
    mensagens.clear();
    t.edCodigo->setText("1");
    QTest::mouseClick(t.btnImprimir, Qt::LeftButton);
    t.edNuEmpregado->setText("8");
    t.edNuEmpregadoExit();
    QTest::mouseClick(t.btnVisualizar, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_TRUE(kvtest::TextoPDF(impressos[0]).contains("FOLHA DE PONTO"));
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(previstos[0].contains("03/2024")) << previstos[0].toStdString();
    EXPECT_TRUE(previstos[0].contains(dm().ComandoSelect("select Nome from Empregad where Matricula = 8")));
}

// April 2026 printed for a weekly schedule and a 12x36 one: Good Friday and
// Tiradentes are marked holidays, lines without times, on the weekly sheet;
// on the 12x36 sheet they are days like the others, open for the shift that
// may fall on them (its pay covers the holidays).
TEST_F(FolhaPonto, FeriadosDaEscala12x36ComoDiasComuns)
{
    JornadaSemanal(dm(), 7);
    Jornada1236(dm(), 8, "07:00", "19:00");
    TfFolhaPonto t(nullptr, &dm());
    t.show();
    t.edCodigo->setText("1");
    t.edCodigoExit();
    t.edMes->setText("4");
    t.edAno->setText("2026");
    kvtest::RelatoriosDaTela relatorios(dm());
    QStringList impressos;
    QTemporaryDir pasta;
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pasta.filePath(QStringLiteral("%1.pdf").arg(impressos.size())));
        impressos << p.outputFileName();
    });
    QTest::mouseClick(t.btnImprimir, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(impressos.size(), 2);
    QMap<QString, QStringList> feriados; // employee -> the lines marked "Feriado"
    for (const QString &f : impressos) {
        const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(f));
        const QString nome = linhas.filter(QRegularExpression("^Empregado [78]$")).value(0);
        for (const QString &l : linhas)
            if (l.contains("Feriado"))
                feriados[nome] << l;
    }
    EXPECT_EQ(feriados.value("Empregado 7"), QStringList({"03 Sex Feriado", "21 Ter Feriado"}));
    EXPECT_EQ(feriados.value("Empregado 8"), QStringList());
    EXPECT_EQ(feriados.size(), 1) << feriados.keys().join('|').toStdString();
}

} // namespace
