// A caregiver on a 12x36 shift 07:00-19:00 at R$ 2.600,00 from 01/04/2026.
#include "apuracaoFixtures.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/reports/relatoriosTeste.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uJornadaTrabalho1236.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uApurarHoraExtra1236.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QFileInfo>

using namespace kvtest;

namespace {

class Escala1236Feriados : public TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        ASSERT_TRUE(documentos.isValid());
        prvPasta = glbPastaDocumentos;
        glbPastaDocumentos = documentos.path() + QLatin1Char('/');
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        dm().ComandoExec("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) values (1, 'Empregador', 'SP', ?)",
                         {MUNICIPIO_TESTE});
        Insere(dm(), "Empregad",
               {{"Matricula", 1}, {"Codigo", 1}, {"Nome", QStringLiteral("Cuidadora")},
                {"Dt_Admissao", QDate(2026, 4, 1)}, {"Dt_FGTS", QDate(2026, 4, 1)}, {"Salario", 2600.0},
                {"Prazo_Contrato", 0}});
        HistoricoSalario(dm(), 1, QDate(2026, 4, 1), 2600);
        rave.SetDataModule(&dm());
        fdmRave = &rave;
    }
    void TearDown() override
    {
        if (banco && banco->Disponivel())
            glbPastaDocumentos = prvPasta;
        fdmRave = nullptr;
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        DefineJanelasRelatorio({}, {});
        TesteTabelasOficiais::TearDown();
    }
    static void digita(QLineEdit *e, const QString &texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }

    QTemporaryDir documentos;
    QString prvPasta;
    QStringList mensagens;
    TfdmRave rave;
};

TEST_P(Escala1236Feriados, Sonda)
{
    {
        TfJornadaTrabalho1236 j(nullptr, &dm());
        j.edMatricula->setText("1");
        j.edNome->setText("Cuidadora");
        j.show();
        QTest::mouseClick(j.rbExemplos.at(2), Qt::LeftButton);
        QTest::mouseClick(j.btnGravar, Qt::LeftButton);
    }
    TfApurarHoraExtra1236 t(nullptr, &dm());
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    digita(t.edMatricula, "1");
    digita(t.edMes, "4");
    digita(t.edAno, "2026");
    ASSERT_EQ(t.grdData->model()->rowCount(), 30);
    QString dias;
    for (int i = 0; i < 30; ++i)
        dias += QString::number(i + 1) + ":" + t.grdData->model()->index(i, 2).data().toString() + " ";
    std::cerr << dias.toStdString() << "\n";
    const auto digitaDia = [&](int dia, const QString &saida) {
        const QModelIndex ix = t.grdData->model()->index(dia - 1, 0);
        t.grdData->scrollTo(ix);
        const QPoint p = t.grdData->visualRect(ix).center();
        QTest::mouseClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(t.grdData->viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(t.edData->text(), QDate(2026, 4, dia).toString("dd/MM/yyyy"));
        digita(t.edEntReg1, "07:00");
        digita(t.edSaiReg1, saida);
        QTest::mouseClick(t.btnRegistrar, Qt::LeftButton);
    };
    digitaDia(3, "19:00");
    digitaDia(15, "20:00");
    QTabBar *abas = t.PageControl->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t.PageControl->indexOf(t.tabApuracao)).center());
    std::cerr << "HE " << t.edHEDiurnas->text().toStdString() << " " << t.edVrHEDiurnas->text().toStdString() << " "
              << t.edVrDSRHEDiurnas->text().toStdString() << " dobra " << t.edHEDiurnasDobradas->text().toStdString()
              << " " << t.edTTHEDiurnasDobradas->text().toStdString() << " total " << t.edTotalGeral->text().toStdString()
              << " sh " << t.edSalarioHora->text().toStdString() << "\n";
    QTest::mouseClick(t.btnGravarApuracao, Qt::LeftButton);
    QTest::mouseClick(t.btnLancarHorasExtras, Qt::LeftButton);
    std::cerr << mensagens.join('|').toStdString() << "\n";

    TfProcessarSalario s(nullptr, &dm());
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    digita(s.edMatricula, "1");
    digita(s.edMes, "4");
    digita(s.edAno, "2026");
    s.chkPDF->setChecked(true);
    s.chkContrachequeGeral->setChecked(true);
    s.Processar();
    std::cerr << s.memProcessamento->toPlainText().toStdString() << "\n";
    for (int i = 0; i < s.listDocumentos->count(); ++i) {
        const QString f = s.listDocumentos->item(i)->text();
        std::cerr << "=== " << f.toStdString() << "\n";
        if (f.endsWith(".pdf"))
            std::cerr << TextoPDF(f).toStdString() << "\n";
    }
}

KV_INSTANCIA_DOIS_MOTORES(Escala1236Feriados);

} // namespace
