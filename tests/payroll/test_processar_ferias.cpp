// The vacation payment screen run offscreen on both engines: its options,
// the checks before a preview, a preview with its lines and a processing
// that stores the vacation and lists its documents.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include "components/qxEdit.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarFerias.h"
#include "screens/uPesquisaLista.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

using kvtest::TesteTabelasOficiais;

namespace {

QStringList mensagens;

class ProcessarFerias : public TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2022, 1, 1), 3000);
        dm().ComandoExec("update Empregad set Dia_Repouso_Remunerado = 'Domingo', Carga_Horaria_Semanal = 44, "
                         "CPF = '12345678909' where Matricula = 1");
        fdmKelvaran = &dm();
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        fdmRave = rave.get();
        DefineJanelasRelatorio({}, {});
        mensagens.clear();
        // the employee pick list is left with Esc
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
    }
    void TearDown() override
    {
        tela.reset();
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        fdmRave = nullptr;
        rave.reset();
        fdmKelvaran = nullptr;
        TesteTabelasOficiais::TearDown();
    }
    void abre()
    {
        tela = std::make_unique<TfProcessarFerias>();
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    }
    static void digita(QLineEdit *e, const QString &texto, QWidget *depois)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    // Loads employee 1 and the vacation start.
    void preenche(const QString &inicio)
    {
        digita(tela->edMatricula, "1", tela->edDtIniAquisic);
        digita(tela->edDtIniAquisic, tela->edDtIniAquisic->text(), tela->edDtIniFerias);
        digita(tela->edDtIniFerias, inicio, tela->edDtEmissao);
    }
    QStringList linhasPrevia() const
    {
        QStringList l;
        for (int i = 0; i < tela->listContracheque->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = tela->listContracheque->topLevelItem(i);
            l << it->text(0) + "|" + it->text(1) + "|" + it->text(2);
        }
        return l;
    }
    std::unique_ptr<TfdmRave> rave;
    std::unique_ptr<TfProcessarFerias> tela;
};

TEST_P(ProcessarFerias, OpcoesSemSecaoNoArquivo)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Pagamento de Férias"));
    for (QCheckBox *c : {tela->chkContrachequeGeral, tela->chkContrachequeRecibo, tela->chkSemPolegar,
                         tela->chkNotificacao, tela->chkDARF})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    for (QCheckBox *c : {tela->chkMensagem, tela->chkAbonoPecuniario, tela->chkFeriasLivres, tela->chkDobraFerias})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(tela->chkHTML->isChecked());
    EXPECT_EQ(tela->edDtEmissao->text(), HojeTexto());
    tela->btnOpcoesPadrao->click();
    EXPECT_TRUE(tela->chkPDF->isChecked());
    EXPECT_FALSE(tela->chkContrachequeRecibo->isChecked());
}

// An unregistered number gives its message once and the box is emptied, so
// the other boxes and "Limpar tela" meet it no more; leaving the box again
// with the same employee keeps the preview and the dates. The "&Férias" menu
// is shown.
TEST_P(ProcessarFerias, NumeroNaoRegistradoNaoPrendeEMenuVisivel)
{
    abre();
    EXPECT_TRUE(tela->MainMenu->isVisible());
    ASSERT_FALSE(tela->MainMenu->actions().isEmpty());
    EXPECT_EQ(tela->MainMenu->actions().constFirst()->text(), QString::fromUtf8("&Férias"));

    digita(tela->edMatricula, "99", tela->edDtEmissao);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não registrado!")});
    EXPECT_TRUE(tela->edMatricula->text().isEmpty());
    mensagens.clear();
    tela->edDtEmissao->setFocus(Qt::MouseFocusReason);
    tela->chkMensagem->setFocus(Qt::MouseFocusReason);
    tela->btnClear->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    preenche("19/01/2023");
    tela->btnCalcularPrevia->click();
    const QStringList previa = linhasPrevia();
    ASSERT_GE(previa.size(), 5);
    digita(tela->edMatricula, "1", tela->edDtEmissao);
    EXPECT_EQ(linhasPrevia(), previa);
    EXPECT_EQ(tela->edDtIniFerias->text(), "19/01/2023");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

// "Limpar", then the number of the employee it cleared typed again: the
// employee loads as at first, name and periods.
TEST_P(ProcessarFerias, LimparEOMesmoNumeroCarregaDeNovo)
{
    abre();
    digita(tela->edMatricula, "1", tela->edDtEmissao);
    ASSERT_EQ(tela->lblNome->text(), "Nome: Empregado 1");
    QTest::mouseClick(tela->btnClear, Qt::LeftButton);
    ASSERT_EQ(tela->lblNome->text(), "Nome:");
    ASSERT_TRUE(tela->edDtIniAquisic->isReadOnly());
    digita(tela->edMatricula, "1", tela->edDtEmissao);
    EXPECT_EQ(tela->lblNome->text(), "Nome: Empregado 1");
    EXPECT_FALSE(tela->edDtIniAquisic->isReadOnly());
    EXPECT_FALSE(tela->edDtIniAquisic->text().isEmpty());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

// Typed through by Tab as the screen opens: "Matrícula", the acquisition
// period, the vacation period, the days, the issue date, then the first
// column of options with the rates box under it, and the second; the start
// typed after Tab is the vacation's.
TEST_P(ProcessarFerias, TabTerminaCadaColuna)
{
    abre();
    const QStringList visitados =
        kvtest::DigitaEmOrdem(tela->edMatricula, {{"edMatricula", "1"}, {"edDtIniFerias", "19012023"}});
    QStringList esperada = {"edMatricula", "edDtIniAquisic", "edDtIniFerias"};
    if (tela->edDiasFracionados->isEnabled())
        esperada << "edDiasFracionados";
    esperada << "edDtEmissao" << "chkContrachequeGeral" << "chkContrachequeRecibo" << "chkNotificacao" << "chkDARF"
             << "chkMensagem" << "chkSemPolegar" << "chkIgualarAliquotas" << "chkAbonoPecuniario"
             << "chkFeriasLivres" << "chkCargaHorariaPadrao" << "chkDobraFerias" << "chkPDF" << "btnOpcoesPadrao";
    ASSERT_GE(visitados.size(), esperada.size()) << visitados.join(' ').toStdString();
    EXPECT_EQ(visitados.mid(0, esperada.size()), esperada) << visitados.join(' ').toStdString();
    EXPECT_EQ(tela->edDtIniFerias->text(), "19/01/2023");
    const QStringList falhas = kvtest::FalhasTabulacao(tela.get(), tela->OrdensDeclaradas());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(" | ").toStdString();
}

TEST_P(ProcessarFerias, PreviaEProcessamento)
{
    abre();
    preenche("19/01/2023");
    EXPECT_EQ(tela->lblNome->text(), "Nome: Empregado 1");
    EXPECT_EQ(tela->edDtIniAquisic->text(), "01/01/2022");
    EXPECT_EQ(tela->edDtFimAquisic->text(), "31/12/2022");
    EXPECT_EQ(tela->edDiasFracionados->value(), 30);
    EXPECT_EQ(tela->edDtFimFerias->text(), "17/02/2023");
    tela->btnCalcularPrevia->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tabPrevia);
    const QStringList linhas = linhasPrevia();
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], QString::fromUtf8("Salário Férias|3.000,00|0,00"));
    EXPECT_EQ(linhas[1], QString::fromUtf8("Terço Constitucional Férias|1.000,00|0,00"));
    // the INSS line with its current-month and next-month parts
    EXPECT_TRUE(linhas[2].contains(QString::fromUtf8("(mês corrente: ")) &&
                linhas[2].contains(QString::fromUtf8("(mês seguinte: ")))
        << linhas[2].toStdString();
    EXPECT_TRUE(linhas.last().startsWith(QString::fromUtf8("Valor Líquido|"))) << linhas.last().toStdString();
    EXPECT_EQ(tela->lblQtDiasConcedidos->text(), "30");
    EXPECT_EQ(tela->lblQtDiasApurados->text(), "30");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0) << "a preview stores nothing";
    // the notice under the payslip, as the page shows it
    auto *atencao = tela->tabPrevia->findChild<QLabel *>("lblAtencao");
    ASSERT_TRUE(atencao && atencao->isVisible());
    EXPECT_EQ(atencao->text(), QString::fromUtf8("Atenção! As contribuições para o INSS referentes a férias serão "
                                                 "devidamente apuradas pela rotina mensal de pagamento de salários."));

    tela->btnProcessar->click();
    EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tabProcessamento);
    TConsultaBanco q = dm().Executa("select Fracao, Qt_Concedida, Salario_Ferias, Dt_Fim_Ferias from Ferias "
                               "where Matricula = 1 and Ano = 2023 and Mes = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 30);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 3000.00);
    EXPECT_EQ(DataDeValor(q.value(3)), QDate(2023, 2, 17));
    q.finish();
    const QString log = tela->memProcessamento->toPlainText();
    EXPECT_TRUE(log.contains("Matricula n. 1")) << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("   Créditos: ") + QString("4.000,00").rightJustified(18)))
        << log.toStdString();
    // the payslip and the vacation notice are produced (a document not built yet is told in the log)
    EXPECT_GE(tela->listDocumentos->count(), 2);
    for (int i = 0; i < tela->listDocumentos->count(); ++i)
        EXPECT_TRUE(QFileInfo::exists(tela->listDocumentos->item(i)->text()))
            << tela->listDocumentos->item(i)->text().toStdString();
    EXPECT_EQ(tela->listDocumentos->findItems(glbPastaDocumentos + "2023_01_Notificacao_Ferias_1_Empregado1.html",
                                              Qt::MatchExactly)
                  .size(),
              1);
    QString formato;
    LeIni(glbArquivoIni, "PagamentoFerias", "Formato", "", formato);
    EXPECT_EQ(formato, "HTML");

    // the period's balance is used: nothing more to process
    mensagens.clear();
    digita(tela->edDtIniFerias, "06/03/2023", tela->edDtEmissao);
    tela->btnProcessar->click();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Essas férias já foram processadas!")});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 1);
}

// The vacation start is checked against the holidays of the employer's
// town: an employer without a municipality is told when the start is typed,
// and the preview and the processing store nothing.
TEST_P(ProcessarFerias, EmpregadorSemMunicipioDitoNoInicioDasFerias)
{
    dm().ComandoExec("update Empregdr set Id_Municipio = null");
    abre();
    preenche("19/01/2023");
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens.first().contains("não tem município informado no seu cadastro"))
        << mensagens.join('|').toStdString();
    mensagens.clear();
    tela->btnProcessar->click();
    EXPECT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);
}

// A table the processing needs that the database lacks (renamed, lost) is
// named with what to do, not told as an engine's error number.
TEST_P(ProcessarFerias, TabelaAusenteENomeadaNoProcessamento)
{
    abre();
    preenche("19/01/2023");
    tela->btnCalcularPrevia->click();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    dm().ComandoExec("drop table Ferias");
    tela->btnProcessar->click();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    const QString m = mensagens.first();
    EXPECT_TRUE(m.contains("A tabela Ferias não existe na base de dados " + dm().LocalBanco() +
                           ": a base de dados está incompleta ou danificada. Restaure uma cópia de segurança em "
                           "Ferramentas › Backup/Restore"))
        << m.toStdString();
    EXPECT_FALSE(m.contains("erro 1") || m.contains("Ocorreu o erro")) << m.toStdString();
}

// The vacation's income tax goes in the month's DAE from 10/2015 on: a DARF
// only before it, and only with tax to collect, with "Gerar DARF" checked.
TEST_P(ProcessarFerias, DARFSoAntesDoDAEEComImposto)
{
    const struct
    {
        QDate admissao;
        double salario;
        const char *inicio;
        const char *darf; // the guide listed, or "" for none
    } casos[] = {
        {QDate(2013, 1, 1), 9000, "20/01/2014", "2014_01_DARF_1_Empregado1"},
        {QDate(2013, 1, 1), 1000, "20/01/2014", ""},
        {QDate(2014, 9, 1), 9000, "14/09/2015", "2015_09_DARF_1_Empregado1"},
        {QDate(2014, 10, 1), 9000, "05/10/2015", ""},
        {QDate(2022, 1, 1), 9000, "19/01/2023", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio + std::string(" ") + std::to_string(c.salario));
        dm().ComandoExec("delete from Ferias");
        dm().ComandoExec("update Empregad set Dt_Admissao = ?, Salario = ? where Matricula = 1",
                         {c.admissao, c.salario});
        abre();
        ASSERT_TRUE(tela->chkDARF->isChecked());
        preenche(QString::fromLatin1(c.inicio));
        tela->btnProcessar->click();
        ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 1) << mensagens.join('|').toStdString();
        QStringList guias;
        for (int i = 0; i < tela->listDocumentos->count(); ++i)
            if (tela->listDocumentos->item(i)->text().contains(QStringLiteral("_DARF_")))
                guias << QFileInfo(tela->listDocumentos->item(i)->text()).completeBaseName();
        EXPECT_EQ(guias, QString::fromLatin1(c.darf).isEmpty() ? QStringList() : QStringList{c.darf})
            << tela->memProcessamento->toPlainText().toStdString();
        tela.reset();
    }
}

TEST_P(ProcessarFerias, DiasEscolhidosEUmAnoDeAdmissao)
{
    abre();
    // fewer than 365 days after the admission are refused, unless early
    // vacation is allowed (a Thursday: the Saturday after it is no rest day)
    preenche("29/12/2022");
    tela->btnCalcularPrevia->click();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("O empregado ainda não tem direito a férias!")});
    mensagens.clear();
    tela->chkFeriasLivres->setChecked(true);
    tela->btnCalcularPrevia->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    tela->chkFeriasLivres->setChecked(false);

    // 10 days chosen: 10 days previewed and stored
    digita(tela->edDtIniFerias, "06/03/2023", tela->edDtEmissao);
    tela->edDiasFracionados->setValue(10);
    EXPECT_EQ(tela->edDtFimFerias->text(), "15/03/2023");
    tela->btnCalcularPrevia->click();
    EXPECT_EQ(tela->edDiasFracionados->value(), 10);
    EXPECT_EQ(tela->lblQtDiasConcedidos->text(), "10");
    EXPECT_EQ(linhasPrevia().value(0), QString::fromUtf8("Salário Férias|1.000,00|0,00"));
    tela->btnProcessar->click();
    EXPECT_EQ(dm().ComandoSelect("select Qt_Concedida from Ferias where Matricula = 1"), "10");
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario_Ferias from Ferias where Matricula = 1"), 1000.00);
}

// The period acquired in 2022 must be granted by 31/12/2023. A vacation
// typed from 11/12/2023 runs to 09/01/2024: the box "Calcular dobra de
// férias" ticks itself and only its 9 days of 2024 are paid twice (9/30 of
// 3.000,00 and of its third), in the preview and in the stored row. With 20
// days chosen it ends on 30/12/2023, inside the period: nothing is doubled.
TEST_P(ProcessarFerias, DobraSoDosDiasDepoisDoPeriodoConcessivo)
{
    abre();
    preenche("11/12/2023");
    ASSERT_EQ(tela->edDtIniAquisic->text(), "01/01/2022");
    EXPECT_EQ(tela->edDtFimFerias->text(), "09/01/2024");
    EXPECT_TRUE(tela->chkDobraFerias->isChecked());
    tela->btnCalcularPrevia->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    QStringList linhas = linhasPrevia();
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Salário Férias|3.000,00|0,00"))) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Dobra de Férias Concedidas|900,00|0,00")))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Terço de Dobra de Férias Concedidas|300,00|0,00")))
        << linhas.join('\n').toStdString();

    // 20 days, typed in the days box and left with Tab
    tela->edDiasFracionados->setFocus(Qt::TabFocusReason);
    tela->edDiasFracionados->selectAll();
    QTest::keyClicks(tela->edDiasFracionados, "20");
    QTest::keyClick(tela->edDiasFracionados, Qt::Key_Tab);
    EXPECT_EQ(tela->edDtFimFerias->text(), "30/12/2023");
    EXPECT_FALSE(tela->chkDobraFerias->isChecked());
    tela->btnCalcularPrevia->click();
    linhas = linhasPrevia();
    EXPECT_TRUE(linhas.contains(QString::fromUtf8("Salário Férias|2.000,00|0,00"))) << linhas.join('\n').toStdString();
    for (const QString &l : linhas)
        EXPECT_FALSE(l.contains(QString::fromUtf8("Dobra"))) << l.toStdString();

    // 30 days again, processed: the row stores the share paid twice
    tela->edDiasFracionados->setFocus(Qt::TabFocusReason);
    tela->edDiasFracionados->selectAll();
    QTest::keyClicks(tela->edDiasFracionados, "30");
    QTest::keyClick(tela->edDiasFracionados, Qt::Key_Tab);
    ASSERT_TRUE(tela->chkDobraFerias->isChecked());
    tela->btnProcessar->click();
    TConsultaBanco q = dm().Executa("select Vr_Dobra_Ferias, Vr_Terco_Dobra_Ferias from Ferias where Matricula = 1");
    ASSERT_TRUE(q.next()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(0)), 900.00);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), 300.00);
}

// The salary stored is read when "Processar" runs, whatever a preview
// loaded before: each day at the salary in force on it, 28 days from
// 03/11/2026 at 2.000,00 and 01 and 02/12 at 2.200,00 (the whole vacation
// was priced at the start's 2.000,00: 2.000,00 and 666,67).
TEST_P(ProcessarFerias, ProcessamentoUsaSalarioVigenteNoInicio)
{
    enum class Antes { Nada, Previa, PreviaOutroInicio };
    for (Antes antes : {Antes::Nada, Antes::Previa, Antes::PreviaOutroInicio}) {
        SCOPED_TRACE(int(antes));
        dm().ComandoExec("delete from Ferias");
        dm().ComandoExec("delete from Historico");
        dm().ComandoExec("update Empregad set Salario = 2200, Dt_Admissao = ? where Matricula = 1",
                         {QDate(2025, 8, 1)});
        kvtest::HistoricoSalario(dm(), 1, QDate(2025, 8, 1), 2000);
        kvtest::HistoricoSalario(dm(), 1, QDate(2026, 12, 1), 2200);
        abre();
        if (antes == Antes::PreviaOutroInicio) {
            preenche("01/12/2026");
            tela->btnCalcularPrevia->click();
            ASSERT_EQ(linhasPrevia().value(0), QString::fromUtf8("Salário Férias|2.200,00|0,00"));
            digita(tela->edDtIniFerias, "03/11/2026", tela->edDtEmissao);
        } else {
            preenche("03/11/2026");
            if (antes == Antes::Previa)
                tela->btnCalcularPrevia->click();
        }
        mensagens.clear();
        tela->btnProcessar->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        TConsultaBanco q = dm().Executa("select Salario_Ferias, Adicional from Ferias where Matricula = 1");
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 2013.33);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 671.11);
        q.finish();
        tela.reset();
    }
}

TEST_P(ProcessarFerias, SemDireitoERescindido)
{
    // 33 absences: the warning, no row, zero totals
    for (int i = 0, d = 0; i < 33; ++d)
        if (QDate(2022, 1, 3).addDays(d).dayOfWeek() < 6 && ++i)
            kvtest::Falta(dm(), 1, QDate(2022, 1, 3).addDays(d));
    abre();
    preenche("06/03/2023");
    tela->btnCalcularPrevia->click();
    EXPECT_EQ(tela->lbMensagem->text(), QString::fromUtf8("ATENÇÃO! O empregado não tem direito a férias."));
    EXPECT_FALSE(tela->lbMensagem->isHidden());
    tela->btnProcessar->click();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);
    EXPECT_EQ(tela->listDocumentos->count(), 0);
    const QString log = tela->memProcessamento->toPlainText();
    EXPECT_TRUE(log.contains(QString::fromUtf8("ATENÇÃO! O empregado não tem direito a férias."))) << log.toStdString();
    EXPECT_TRUE(log.contains("    Líquido: " + QString("0,00").rightJustified(18))) << log.toStdString();

    // a terminated contract: nothing computed or stored
    kvtest::Empregado(dm(), 2, 1, QDate(2022, 1, 1), 3000);
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2023, 6, 30)});
    tela->btnClear->click();
    digita(tela->edMatricula, "2", tela->edDtIniAquisic);
    EXPECT_EQ(tela->lbMensagem->text(), QString::fromUtf8("ATENÇÃO! Empregado com contrato rescindido."));
    digita(tela->edDtIniFerias, "06/03/2023", tela->edDtEmissao);
    tela->btnProcessar->click();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);
    EXPECT_TRUE(tela->memProcessamento->toPlainText().contains("   Créditos: " + QString("0,00").rightJustified(18)));
}

// The income-tax dependants are read for the employee loaded. Employee 1
// (two dependants) has his; the read fails for employee 2 (none): the
// failure is told on leaving the start, and the preview and the processing
// stop, so employee 2's vacation is never computed or stored with
// employee 1's dependants. A minimum tax in the settings that is no amount
// is told the same way, never taken for 10,00. With both readable, employee
// 2 pays the tax of no dependant.
TEST_P(ProcessarFerias, DependentesQueNaoSeLeemNaoSaoOsDoEmpregadoAnterior)
{
    dm().ComandoExec("update Empregad set Salario = 9000, Dep_IR = 2 where Matricula = 1");
    kvtest::Empregado(dm(), 2, 1, QDate(2022, 1, 1), 9000);
    dm().ComandoExec("update Empregad set Dia_Repouso_Remunerado = 'Domingo', Carga_Horaria_Semanal = 44 "
                     "where Matricula = 2");
    abre();
    preenche("19/01/2023");
    tela->btnCalcularPrevia->click();
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    const double impostoDoisDependentes = tela->Resultado().ImpostoRenda;
    ASSERT_GT(impostoDoisDependentes, 0);

    kvtest::RetiraColuna(dm(), "Dependente", "Ic_IR");
    auto carregaEmpregado2 = [&] {
        digita(tela->edMatricula, "2", tela->edDtIniAquisic);
        digita(tela->edDtIniAquisic, tela->edDtIniAquisic->text(), tela->edDtIniFerias);
        digita(tela->edDtIniFerias, "19/01/2023", tela->edDtEmissao);
    };
    carregaEmpregado2();
    ASSERT_EQ(tela->lblNome->text(), "Nome: Empregado 2");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith("Erro ao ler os dependentes do empregado!")) << mensagens.first().toStdString();
    for (QAbstractButton *b : {tela->btnCalcularPrevia, tela->btnProcessar}) {
        SCOPED_TRACE(b->objectName().toStdString());
        mensagens.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens.first().startsWith("Erro ao ler os dependentes do empregado!"))
            << mensagens.first().toStdString();
        EXPECT_EQ(tela->Resultado().ImpostoRenda, 0);
    }
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);

    dm().AdicionaColuna("Dependente", "Ic_IR");
    for (const char *minimo : {"abc", "10.00", "1,2,3", ""}) {
        SCOPED_TRACE(minimo);
        GravaIni(glbArquivoIni, "Preferences", "ValorMinimoIR", minimo);
        for (QAbstractButton *b : {tela->btnCalcularPrevia, tela->btnProcessar}) {
            mensagens.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            ASSERT_EQ(mensagens.size(), 1) << b->objectName().toStdString();
            EXPECT_TRUE(mensagens.first().startsWith("O \"Valor mínimo para IRFF\" das preferências"))
                << mensagens.first().toStdString();
        }
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);
    }

    GravaIni(glbArquivoIni, "Preferences", "ValorMinimoIR", "10,00");
    mensagens.clear();
    QTest::mouseClick(tela->btnCalcularPrevia, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_GT(tela->Resultado().ImpostoRenda, impostoDoisDependentes);
}

// One employee's vacation as other workstations meet it: while another
// processes it, "Processar" says so and stores nothing; one cut short there
// (its copy killed) is told when the screen opens, until the same vacation
// is processed here to its end.
TEST_P(ProcessarFerias, FeriasDeOutraEstacaoEmCursoOuInterrompidas)
{
    TfdmKelvaran estacao;
    banco->Conecta(estacao);
    auto outra = std::make_unique<TExecucaoMes>(estacao, TExecucaoMes::Ferias, 1, QStringLiteral("Empregado 1"));
    ASSERT_TRUE(outra->Obtem());
    const QString ferias = "as férias de Empregado 1 (matrícula 1) com início em 19/01/2023";
    TMarcaExecucao(*outra, 0, QDate(2023, 1, 19), ferias).Inicia();
    abre();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    preenche("19/01/2023");
    tela->btnProcessar->click();
    EXPECT_EQ(mensagens, QStringList{"Outra estação de trabalho está processando as férias de Empregado 1 (matrícula 1) "
                                     "neste momento. Aguarde o fim desse processamento e processe novamente."});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 0);

    outra.reset();
    tela.reset();
    mensagens.clear();
    abre();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens[0].startsWith("O processamento d" + ferias + ", iniciado em ")) << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].endsWith(" não chegou ao fim: o programa foi fechado ou o computador desligou antes do "
                                      "fim. O processamento pode não ter sido gravado, ou os seus documentos podem não "
                                      "ter sido gerados. Processe novamente " + ferias + " em \"Pagamento de Férias\"."))
        << mensagens[0].toStdString();
    mensagens.clear();
    preenche("19/01/2023");
    tela->btnProcessar->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 1);
    tela.reset();
    abre();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(ProcessarFerias);

} // namespace
