// The 13th-salary screen, offscreen on both database engines: choosing an
// employee, the preview lines and information, a processing run with its
// log and documents, and the options kept in "Kelvaran.ini".
#include "tests/payroll/cancelaExecucaoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarDecimo.h"
#include "screens/uPesquisaLista.h"
#include "reports/udmRave.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace
{

class TelaDecimo : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        prvBancoAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        prvRaveAnterior = fdmRave;
        fdmRave = rave.get();
        // the employee pick list is left with Esc
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            tipos << tipo;
            return padrao;
        });
        kvtest::Empregador(dm(), 1, QString());
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 1500);
        kvtest::HistoricoSalario(dm(), 1, QDate(2020, 3, 2), 1500);
        dm().ComandoExec("update Empregad set Dt_FGTS = ? where Matricula = 1", {QDate(2020, 3, 2)});
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        if (rave) {
            fdmRave = prvRaveAnterior;
            fdmKelvaran = prvBancoAnterior;
        }
        rave.reset();
        TesteTabelasOficiais::TearDown();
    }
    static QString ini(const QString &chave)
    {
        return TIniFile(glbArquivoIni)
            .ReadString(QString::fromLatin1(SECAO_PAGAMENTO_DECIMO), chave, QStringLiteral("<ausente>"));
    }
    static QStringList linha(QTreeWidgetItem *item)
    {
        QStringList r;
        for (int c = 0; c < 6; ++c)
            r << item->text(c);
        return r;
    }
    std::unique_ptr<TfdmRave> rave;
    QStringList mensagens;
    QList<TTipoMensagem> tipos;

private:
    TfdmKelvaran *prvBancoAnterior = nullptr;
    TfdmRave *prvRaveAnterior = nullptr;
};

TEST_P(TelaDecimo, PreviaEProcessamentoDeUmEmpregado)
{
    auto *tela = new TfProcessarDecimo;
    QPointer<TfProcessarDecimo> guarda(tela);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Pagamento de Décimo Terceiro Salário"));
    // the first instalment is chosen at start; without a "Formato" key HTML is
    EXPECT_TRUE(tela->chkPrimeiraParcela->Checked());
    EXPECT_FALSE(tela->chkReporINSS->isEnabled());
    EXPECT_TRUE(tela->chkHTML->Checked());
    EXPECT_FALSE(tela->chkPDF->Checked());
    EXPECT_TRUE(tela->cbEmpregadoCorrente->isChecked());
    // the first activation: this month and today
    EXPECT_EQ(tela->edAno->text(), QString::number(Hoje().year()));
    EXPECT_EQ(tela->edMes->text(), QString::number(Hoje().month()));
    EXPECT_EQ(tela->edDtEmissao->text(), DataTexto(Hoje()));

    tela->edAno->setText(QStringLiteral("2024"));
    tela->edMes->setText(QStringLiteral("12"));
    QTest::mouseClick(tela->chkSegundaParcela, Qt::LeftButton);
    ASSERT_TRUE(tela->chkSegundaParcela->Checked());
    EXPECT_TRUE(tela->chkReporINSS->isEnabled());
    EXPECT_FALSE(tela->chkReporINSS->isChecked());
    tela->chkGPS->setChecked(false);
    QTest::mouseClick(tela->chkPDF, Qt::LeftButton);

    // the employee typed and left
    tela->edMatricula->setText(QStringLiteral("1"));
    tela->edMatriculaExit();
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Empregado 1"));
    EXPECT_EQ(tela->lblSalario->text(), QStringLiteral("Salário: R$ 1.500,00"));
    EXPECT_EQ(tela->lblDatas->text(), QStringLiteral("Admissão: 02/03/2020   Rescisão: "));
    EXPECT_TRUE(tela->lbAtencao->text().isEmpty());

    QTest::mouseClick(tela->btnPrevia, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tela->pcDecimo->currentWidget(), tela->tabPrevia);
    ASSERT_EQ(tela->listContracheque->topLevelItemCount(), 5);
    EXPECT_EQ(linha(tela->listContracheque->topLevelItem(0)),
              QStringList({"Décimo Terceiro Salário", "1.500,00", "0,00", "S", "S", "S"}));
    EXPECT_EQ(linha(tela->listContracheque->topLevelItem(1)),
              QStringList({"Contribuição para o INSS", "0,00", "113,82", "-", "-", "-"}));
    EXPECT_EQ(linha(tela->listContracheque->topLevelItem(2)),
              QStringList({"Total Créditos", "1.500,00", "0,00", "-", "-", "-"}));
    EXPECT_EQ(linha(tela->listContracheque->topLevelItem(3)),
              QStringList({"Total Débitos", "0,00", "113,82", "-", "-", "-"}));
    EXPECT_EQ(linha(tela->listContracheque->topLevelItem(4)),
              QStringList({"Valor Líquido", "1.386,18", "0,00", "-", "-", "-"}));
    EXPECT_EQ(tela->lbAliqINSSEmpregado->text(), QStringLiteral("9,00"));
    EXPECT_EQ(tela->lbAliqINSSEmpregador->text(), QStringLiteral("8,00"));
    EXPECT_EQ(tela->lbINSSEmpregador->text(), QStringLiteral("120,00"));
    EXPECT_EQ(tela->lbValorGPS->text(), QStringLiteral("233,82"));
    // a preview keeps the options
    EXPECT_EQ(ini("GerarGPS"), QStringLiteral("0"));
    EXPECT_EQ(ini("GerarContrachequeGeral"), QStringLiteral("1"));
    EXPECT_EQ(ini("ReporContribuicaoINSS"), QStringLiteral("0"));
    EXPECT_EQ(ini("Formato"), QStringLiteral("PDF"));
    {
        TConsultaBanco q = dm().Executa("select count(*) from Pg_13Sal");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "a preview stores nothing";
    }

    // processing: the row, the log and the payslip; a document not built yet
    // is named in the log and the run goes on
    tela->chkContrachequeRecibo->setChecked(false);
    QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    EXPECT_EQ(tela->pcDecimo->currentWidget(), tela->tabProcessamento);
    const QStringList log = tela->memProcessamento->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(log.value(0), QStringLiteral("Processamento individual..."));
    EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("    Líquido: ") + FormataValorDecimo(1386.18)));
    EXPECT_EQ(log.last(), QStringLiteral("Processados: 1"));
    EXPECT_FALSE(tela->memProcessamento->toPlainText().contains(QStringLiteral("\"GPS\"")))
        << "the guide is not asked for with its box unchecked";
    // the payslip, then the mirror of the collection document, always as PDF
    // (the DAE collects the income tax: no DARF)
    ASSERT_EQ(tela->listDocumentos->count(), 2) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tela->listDocumentos->item(0)->text().endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QFileInfo(tela->listDocumentos->item(1)->text()).fileName(),
              QStringLiteral("2024_12_Espelho_DAE_Decimo_1_Empregado1.pdf"));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(QFileInfo::exists(tela->listDocumentos->item(i)->text()));
    EXPECT_TRUE(tela->ToolBar->isEnabled());
    EXPECT_FALSE(tela->pbProcessamento->isVisible());
    {
        TConsultaBanco q = dm().Executa("select Mes_Parcela_2, Vlr_Parcela_2, Vlr_INSS_Emp from Pg_13Sal "
                                   "where Matricula = 1 and Ano = 2024");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 12);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), 1500);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(2)), 113.82);
    }
    EXPECT_EQ(ini("GerarContrachequeRecibo"), QStringLiteral("0"));
    tela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guarda);

    // the next opening comes back with the options
    TfProcessarDecimo outra;
    outra.show();
    EXPECT_FALSE(outra.chkGPS->isChecked());
    EXPECT_FALSE(outra.chkContrachequeRecibo->isChecked());
    EXPECT_TRUE(outra.chkPDF->Checked());
    EXPECT_FALSE(outra.chkHTML->Checked());
    QTest::mouseClick(outra.btnOpcoesPadrao, Qt::LeftButton);
    EXPECT_TRUE(outra.chkGPS->isChecked());
    EXPECT_TRUE(outra.chkContrachequeGeral->isChecked());
    EXPECT_FALSE(outra.chkContrachequeRecibo->isChecked());
}

// An employee terminated in the year can be chosen, with the warning; the
// preview and an individual run agree that its termination pays the year's
// 13th salary: no amounts, and the reason. Without a chosen employee the run
// asks for one.
TEST_P(TelaDecimo, EmpregadoRescindidoEEmpregadoAusente)
{
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 1", {QDate(2024, 5, 31)});
    TfProcessarDecimo tela;
    tela.show();
    tela.edAno->setText(QStringLiteral("2024"));
    tela.edMes->setText(QStringLiteral("6"));

    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Selecione um empregado!"}));

    tela.edMatricula->setText(QStringLiteral("9"));
    tela.edMatriculaExit();
    EXPECT_EQ(mensagens.last(), QStringLiteral("Empregado não registrado!"));

    tela.edMatricula->setText(QStringLiteral("1"));
    tela.edMatriculaExit();
    EXPECT_EQ(tela.lbAtencao->text(), QStringLiteral("ATENÇÃO! Empregado com contrato rescindido!"));
    EXPECT_EQ(tela.lblDatas->text(), QStringLiteral("Admissão: 02/03/2020   Rescisão: 31/05/2024"));
    const QString motivo = QStringLiteral("Rescisão do contrato em 31/05/2024: o 13º salário de 2024 é pago na rescisão!");
    QTest::mouseClick(tela.btnPrevia, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(tela.Resultado().PrimeiraParcela, 0);
    EXPECT_EQ(tela.lbAtencao->text(), motivo);
    EXPECT_EQ(tela.lbValorGPS->text(), QStringLiteral("0,00"));
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    EXPECT_EQ(tela.memProcessamento->toPlainText(),
              QStringLiteral("Processamento individual...\n\nMatricula n. 1\n       Nome: Empregado 1\n"
                             "   Não processado: ") +
                  motivo + QStringLiteral("\n***********\n\nProcessados: 0\nNão processados: 1"));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pg_13Sal"), "0");
    EXPECT_EQ(mensagens.size(), 2);

    // cleared: the labels and the totals at 0,00
    QTest::mouseClick(tela.btnLimpar, Qt::LeftButton);
    EXPECT_EQ(tela.lblNome->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(tela.lbAtencao->text(), QString());
    ASSERT_EQ(tela.listContracheque->topLevelItemCount(), 3);
    EXPECT_EQ(tela.listContracheque->topLevelItem(2)->text(1), QStringLiteral("0,00"));
}

// The collection documents of a run, by instalment and competence, with the
// GPS and DARF boxes checked: the 13th salary's INSS, FGTS and income tax go
// in the DAE from 2015 on, so no GPS or DARF then; before, the second
// instalment has its GPS and, with tax, its DARF.
TEST_P(TelaDecimo, GuiasPorParcelaECompetencia)
{
    kvtest::Empregado(dm(), 2, 1, QDate(2010, 1, 4), 9000);
    kvtest::HistoricoSalario(dm(), 2, QDate(2010, 1, 4), 9000);
    kvtest::Empregado(dm(), 3, 1, QDate(2010, 1, 4), 1500);
    kvtest::HistoricoSalario(dm(), 3, QDate(2010, 1, 4), 1500);
    dm().ComandoExec("update Empregad set Dt_FGTS = ? where Matricula in (2, 3)", {QDate(2010, 1, 4)});
    TfProcessarDecimo tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.chkContrachequeGeral->setChecked(false);
    tela.chkContrachequeRecibo->setChecked(false);
    tela.chkGPS->setChecked(true);
    tela.chkDARF->setChecked(true);
    QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
    const struct
    {
        int matricula, ano, mes;
        bool segunda;
        QStringList arquivos;
    } casos[] = {
        {2, 2014, 11, false, {}},
        {2, 2014, 12, true, {"2014_13_GPS_2_Empregado2.pdf", "2014_12_DARF_2_Empregado2.pdf"}},
        // no income tax: the GPS alone
        {3, 2014, 12, true, {"2014_13_GPS_3_Empregado3.pdf"}},
        {2, 2015, 11, false, {"2015_11_Espelho_DAE_Decimo_2_Empregado2.pdf"}},
        {2, 2015, 12, true, {"2015_12_Espelho_DAE_Decimo_2_Empregado2.pdf"}},
        {2, 2026, 11, false, {"2026_11_Espelho_DAE_Decimo_2_Empregado2.pdf"}},
        {2, 2026, 12, true, {"2026_12_Espelho_DAE_Decimo_2_Empregado2.pdf"}},
        {1, 2026, 12, true, {"2026_12_Espelho_DAE_Decimo_1_Empregado1.pdf"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.matricula) + (c.segunda ? " 2ª " : " 1ª ") + std::to_string(c.mes) + "/" +
                     std::to_string(c.ano));
        tela.edAno->setText(QString::number(c.ano));
        tela.edMes->setText(QString::number(c.mes));
        QTest::mouseClick(c.segunda ? tela.chkSegundaParcela : tela.chkPrimeiraParcela, Qt::LeftButton);
        tela.edMatricula->setText(QString::number(c.matricula));
        tela.edMatriculaExit();
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString log = tela.memProcessamento->toPlainText();
        ASSERT_TRUE(log.endsWith(QStringLiteral("Processados: 1"))) << log.toStdString();
        QStringList arquivos;
        for (int i = 0; i < tela.listDocumentos->count(); ++i)
            arquivos << QFileInfo(tela.listDocumentos->item(i)->text()).fileName();
        EXPECT_EQ(arquivos, c.arquivos) << log.toStdString();
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('\n')).toStdString();
}

// Another workstation running a 13th salary of the same year (its hold on
// the run stands here as a connection of its own): "Processar" tells it as
// a wait-and-retry, an information and no error, and stores nothing; another
// year runs meanwhile, and so does this one once the other run ends.
TEST_P(TelaDecimo, AnoEmProcessamentoNaOutraEstacaoEDito)
{
    TfdmKelvaran estacao;
    banco->Conecta(estacao);
    auto outra = std::make_unique<TExecucaoMes>(estacao, TExecucaoMes::DecimoTerceiro, 2024, 11);
    ASSERT_TRUE(outra->Obtem());
    TfProcessarDecimo tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.edMatricula->setText(QStringLiteral("1"));
    tela.edMatriculaExit();
    const auto processa = [&](int ano, int mes) {
        tela.edAno->setText(QString::number(ano));
        tela.edMes->setText(QString::number(mes));
        mensagens.clear();
        tipos.clear();
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        return dm().ComandoSelect("select count(*) from Pg_13Sal where Ano = ?", {ano});
    };
    EXPECT_EQ(processa(2024, 12), "0");
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Outra estação de trabalho está processando o décimo terceiro "
                                                    "salário de 2024 neste momento. Aguarde o fim desse "
                                                    "processamento e processe o décimo terceiro novamente.")});
    EXPECT_EQ(tipos, QList<TTipoMensagem>{TTipoMensagem::mtInformation});
    EXPECT_TRUE(tela.ToolBar->isEnabled());

    EXPECT_EQ(processa(2023, 12), "1");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    outra.reset();
    EXPECT_EQ(processa(2024, 12), "1");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

// A 13th-salary run of the year that another workstation left before its
// end (its copy killed): the screen opening on that year tells it; a run of
// one employee leaves it told, a run of every employee that reaches its end
// takes it away.
TEST_P(TelaDecimo, AnoInterrompidoEDitoAteProcessarTodos)
{
    DefineHojeTeste(QDate(2024, 12, 10));
    {
        TfdmKelvaran estacao;
        banco->Conecta(estacao);
        TExecucaoMes outra(estacao, TExecucaoMes::DecimoTerceiro, 2024, 11);
        ASSERT_TRUE(outra.Obtem());
        TMarcaExecucao(outra).Inicia();
    }
    const auto abre = [&] {
        mensagens.clear();
        auto tela = std::make_unique<TfProcessarDecimo>();
        tela->show();
        return tela;
    };
    for (const bool todos : {false, true}) {
        SCOPED_TRACE(todos ? "depois de um empregado" : "na abertura");
        auto tela = abre();
        EXPECT_EQ(tela->edAno->text(), "2024");
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens[0].startsWith("O processamento do décimo terceiro salário de 2024, iniciado em "));
        EXPECT_TRUE(mensagens[0].endsWith(" não chegou ao fim: o programa foi fechado ou o computador desligou antes "
                                          "do fim. Os empregados já gravados estão completos, mas os demais não foram "
                                          "processados. Processe novamente o décimo terceiro salário de 2024 em "
                                          "\"Pagamento de Décimo Terceiro Salário\"."))
            << mensagens[0].toStdString();
        tela->edMatricula->setText(QStringLiteral("1"));
        tela->edMatriculaExit();
        if (todos)
            QTest::mouseClick(tela->cbEmpregadoCorrente, Qt::LeftButton, {},
                              QPoint(6, tela->cbEmpregadoCorrente->height() / 2));
        ASSERT_EQ(tela->cbEmpregadoCorrente->isChecked(), !todos);
        mensagens.clear();
        QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Pg_13Sal where Ano = 2024"), "1");
    }
    abre();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    DefineHojeTeste(QDate());
}

// A collective run on a slow database (every statement 20 ms slower): its
// progress window comes up while the batch works, and its "Cancelar" (or Esc)
// stops the run after the employee being processed. The employees stored
// stay, the log names them and says how many were done, and the year is told
// as not finished when the screen opens again.
TEST_P(TelaDecimo, CancelarOuEscParaAExecucaoEGuardaOFeito)
{
    DefineHojeTeste(QDate(2024, 12, 10));
    for (int m = 2; m <= 40; ++m) {
        kvtest::Empregado(dm(), m, 1, QDate(2020, 3, 2), 1500);
        kvtest::HistoricoSalario(dm(), m, QDate(2020, 3, 2), 1500);
    }
    dm().ComandoExec("update Empregad set Dt_FGTS = ?", {QDate(2020, 3, 2)});
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        dm().ComandoExec("delete from Pg_13Sal");
        auto tela = std::make_unique<TfProcessarDecimo>();
        tela->show();
        tela->edMatricula->setText(QStringLiteral("1"));
        tela->edMatriculaExit();
        if (tela->cbEmpregadoCorrente->isChecked())
            QTest::mouseClick(tela->cbEmpregadoCorrente, Qt::LeftButton, {},
                              QPoint(6, tela->cbEmpregadoCorrente->height() / 2));
        ASSERT_FALSE(tela->cbEmpregadoCorrente->isChecked());
        bool clicado = false;
        CancelaDuranteUmLote(dm(), tela.get(), esc, clicado);
        mensagens.clear();
        QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
        dm().DefineAntesDoComando({});
        ASSERT_TRUE(clicado) << "a janela de andamento não apareceu durante o lote";
        const int gravados = dm().ComandoSelect("select count(*) from Pg_13Sal where Ano = 2024").toInt();
        EXPECT_GE(gravados, 1);
        EXPECT_LT(gravados, 40);
        const QStringList linhas = tela->memProcessamento->toPlainText().split('\n');
        int empregados = 0;
        for (const QString &l : linhas)
            if (l.startsWith("Matricula n. "))
                ++empregados;
        EXPECT_EQ(empregados, gravados);
        EXPECT_TRUE(linhas.contains("Processamento cancelado!")) << linhas.join('|').toStdString();
        EXPECT_TRUE(linhas.contains(QStringLiteral("Processados: %1").arg(gravados)))
            << linhas.join('|').toStdString();
        EXPECT_TRUE(tela->btnProcessar->isEnabled());
        tela.reset();
        // the year half done is told when the screen opens again
        mensagens.clear();
        tela = std::make_unique<TfProcessarDecimo>();
        tela->show();
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens[0].contains("foi cancelado")) << mensagens[0].toStdString();
    }
    DefineHojeTeste(QDate());
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(TelaDecimo);
