// The salary processing screen: preview of a chosen employee, individual and
// collective runs with their log, and the options kept in "Kelvaran.ini".
#include "data/kvExecucaoMes.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarSalario.h"
#include "screens/uPesquisaLista.h"
#include "reports/udmRave.h"
#include "tests/payroll/cancelaExecucaoTeste.h"
#include "tests/data/falhasLeitura.h"
#include "tests/discoPequenoTeste.h"
#include "tests/reports/relatoriosTeste.h"
#include "tests/testsupport.h"
#include "tests/rules/regrasFixtures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "components/qxEdit.h"

using namespace kvtest;

namespace {

// Employer 1 with three employees, 1.500,00, 3.000,00 and 4.500,00 from
// 02/01/2023, and one INSS band from 2024.
void TresEmpregadas(TfdmKelvaran &dm)
{
    Empregador(dm, 1, "SP");
    for (int m = 1; m <= 3; ++m)
        Insere(dm, "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                {"Salario", 1500.0 * m}});
    FaixaINSS(dm, QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 1412);
}

class TelaProcessarSalario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        TresEmpregadas(dm());
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
    }
    TfdmKelvaran &dm() { return banco.dm(); }

    std::unique_ptr<TfProcessarSalario> abre()
    {
        auto t = std::make_unique<TfProcessarSalario>(nullptr, &dm());
        t->show();
        t->edAno->setText("2024");
        t->edMes->setText("3");
        return t;
    }
    void escolhe(TfProcessarSalario &t, int matricula)
    {
        t.edMatricula->setText(QString::number(matricula));
        emit t.edMatricula->OnSaidaComMudanca();
    }
    // The documents go through `rave` until the returned handle goes.
    std::shared_ptr<void> usaRave(TfdmRave &rave)
    {
        rave.SetDataModule(&dm());
        TfdmRave *const anterior = fdmRave;
        fdmRave = &rave;
        return std::shared_ptr<void>(nullptr, [anterior](void *) { fdmRave = anterior; });
    }
    QString ini(const QString &chave) const
    {
        return TIniFile(glbArquivoIni).ReadString("PagamentoSalarios", chave, "<ausente>");
    }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
};

TEST_F(TelaProcessarSalario, PreviaEProcessamentoDeUmEmpregado)
{
    auto t = abre();
    EXPECT_TRUE(t->chkHTML->isChecked());  // no "Formato" key: HTML
    escolhe(*t, 1);
    EXPECT_EQ(t->lblNome->text(), "Nome: Empregada 1");
    t->Previa();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_GE(t->listContracheque->topLevelItemCount(), 4);
    const QTreeWidgetItem *salario = t->listContracheque->topLevelItem(0);
    EXPECT_EQ(salario->text(0), "Salário (30 dias)");
    EXPECT_EQ(salario->text(1), "1.500,00");
    EXPECT_EQ(salario->text(3) + salario->text(4) + salario->text(5), "SSS");
    const int n = t->listContracheque->topLevelItemCount();
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(0), "Valor Líquido");
    EXPECT_EQ(t->lblAliqINSSEmpregado->text(), "7,50");
    EXPECT_EQ(t->grpInformacoesGerais->title(), " Informações Gerais ( Dias de salário: 30 ) ");
    EXPECT_EQ(ini("GerarGPS"), "1");
    EXPECT_EQ(ini("Formato"), "HTML");

    t->Processar();
    const QString log = t->memProcessamento->toPlainText();
    EXPECT_TRUE(log.startsWith("Processamento individual...")) << log.toStdString();
    EXPECT_TRUE(log.contains("Matricula n. 1")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("Processados: 1")) << log.toStdString();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 3"), "1");
    EXPECT_EQ(t->PageControl->currentWidget(), t->tabProcessamento);

    // an employee terminated in a later month is chosen with the warning, and
    // the month before its termination is an ordinary one
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2024, 6, 10)});
    escolhe(*t, 2);
    EXPECT_EQ(t->lbAtencao->text().toStdString(), "ATENÇÃO! Empregado com contrato rescindido!");
    t->Processar();
    EXPECT_TRUE(t->memProcessamento->toPlainText().endsWith("Processados: 1"));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Matricula = 2"), "1");
}

// An unregistered number gives its message once and the box is emptied:
// "Limpar" and the other boxes meet it no more, "Sair" closes. Leaving the
// box again with the same employee keeps the preview.
TEST_F(TelaProcessarSalario, NumeroNaoRegistradoNaoPrende)
{
    auto t = abre();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    auto digita = [&](const QString &texto) {
        t->edMatricula->setFocus(Qt::TabFocusReason);
        t->edMatricula->selectAll();
        QTest::keyClicks(t->edMatricula, texto);
        t->edDtEmissao->setFocus(Qt::TabFocusReason);
    };
    digita("99");
    EXPECT_EQ(mensagens, QStringList{"Empregado não registrado!"});
    EXPECT_TRUE(t->edMatricula->text().isEmpty());
    mensagens.clear();
    t->chkMensagem->setFocus(Qt::MouseFocusReason);
    t->btnLimpar->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    digita("1");
    t->btnPrevia->click();
    const int linhas = t->listContracheque->topLevelItemCount();
    ASSERT_GE(linhas, 4);
    digita("1");
    EXPECT_EQ(t->listContracheque->topLevelItemCount(), linhas);
    EXPECT_EQ(t->lblNome->text(), "Nome: Empregada 1");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    t->btnSair->click();
    EXPECT_FALSE(t->isVisible());
}

// "Mês" changed with no employee chosen and left by a click on "Processar
// somente o empregado selecionado": no question, and the click ticks the box
// (it popped "Selecione um empregado para calcular a prévia...", opened the
// pick list and the box stayed as it was); "Prévia" still asks for the
// employee, and with one chosen leaving the month shows his preview.
TEST_F(TelaProcessarSalario, SairDoMesSemEmpregadoNaoPergunta)
{
    auto t = abre();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    int listas = 0;
    fdmKelvaran = &dm(); // the pick list lists the program's database
    const std::shared_ptr<void> volta(nullptr, [](void *) { fdmKelvaran = nullptr; });
    TfPesquisaLista::DefineRespondedorPesquisa([&](const QString &) {
        ++listas;
        return std::nullopt;
    });
    t->chkEmpregadoCorrente->setChecked(false);
    QTest::mouseClick(t->edMes, Qt::LeftButton);
    ASSERT_TRUE(t->edMes->hasFocus());
    t->edMes->selectAll();
    QTest::keyClicks(t->edMes, "4");
    QTest::mouseClick(t->chkEmpregadoCorrente, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(listas, 0);
    EXPECT_EQ(t->edMes->text(), "4");
    EXPECT_TRUE(t->chkEmpregadoCorrente->isChecked()) << "the click reached the box";
    QTest::mouseClick(t->chkEmpregadoCorrente, Qt::LeftButton);
    EXPECT_FALSE(t->chkEmpregadoCorrente->isChecked());

    // asked for, the preview asks for its employee
    QTest::mouseClick(t->btnPrevia, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Selecione um empregado para calcular a prévia..."});
    EXPECT_EQ(listas, 1);

    // an employee chosen: leaving the month shows his preview of it
    mensagens.clear();
    escolhe(*t, 1);
    ASSERT_EQ(t->listContracheque->topLevelItemCount(), 0);
    QTest::mouseClick(t->edMes, Qt::LeftButton);
    t->edMes->selectAll();
    QTest::keyClicks(t->edMes, "3");
    QTest::keyClick(t->edMes, Qt::Key_Tab);
    EXPECT_GE(t->listContracheque->topLevelItemCount(), 4);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

// A salary the database holds as a text that is no number is said, where
// the screen would show it, instead of "R$ 0,00"; the collective run names
// the value before it computes anything, and stores nothing.
TEST_F(TelaProcessarSalario, SalarioDanificadoEDitoEmVezDeZero)
{
    GuardaTexto(dm(), "Empregad", "Salario", "Matricula = 2", "x1");
    const QString causa = "O valor \"x1\" da coluna Salario da tabela Empregad, do empregado 2, não é um número";
    auto t = abre();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    t->edMatricula->setFocus(Qt::TabFocusReason);
    t->edMatricula->selectAll();
    QTest::keyClicks(t->edMatricula, "2");
    QTest::keyClick(t->edMatricula, Qt::Key_Tab);
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens.first().startsWith(causa)) << mensagens.first().toStdString();
    EXPECT_FALSE(t->lblSalarioAtual->text().contains("0,00")) << t->lblSalarioAtual->text().toStdString();

    // all of them: the run stops before its first employee
    mensagens.clear();
    t->edMatricula->setFocus(Qt::TabFocusReason);
    t->edMatricula->selectAll();
    QTest::keyClick(t->edMatricula, Qt::Key_Backspace);
    QTest::keyClick(t->edMatricula, Qt::Key_Tab);
    if (t->chkEmpregadoCorrente->isChecked())
        QTest::mouseClick(t->chkEmpregadoCorrente, Qt::LeftButton);
    ASSERT_FALSE(t->chkEmpregadoCorrente->isChecked());
    t->btnProcessar->click();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens.first().startsWith("Erro ao processar salários!\n\n" + causa)) << mensagens.first().toStdString();
    EXPECT_FALSE(t->memProcessamento->toPlainText().contains("Processamento concluído!"));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal"), "0");
}

// A date of leaving the database holds as a text that is no date ("lixo",
// a day its month lacks, a thirteenth month): the runs selected the active
// employees with "Dt_Demissao is null", so such an employee was silently not
// paid ("Processados: 0"). Choosing the employee, and the collective run,
// now name the value, its column and the employee, and nothing is stored.
TEST_F(TelaProcessarSalario, DataDeDemissaoDanificadaEDitaENadaGravado)
{
    for (const char *texto : {"lixo", "31/02/2026", "2026-13-01"}) {
        SCOPED_TRACE(texto);
        GuardaTexto(dm(), "Empregad", "Dt_Demissao", "Matricula = 2", texto);
        const QString causa = QStringLiteral("O valor \"%1\" da coluna Dt_Demissao da tabela Empregad, do "
                                             "empregado 2, não é uma data")
                                  .arg(QString::fromUtf8(texto));
        for (const bool individual : {true, false}) {
            SCOPED_TRACE(individual ? "individual" : "coletivo");
            auto t = abre();
            t->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
            mensagens.clear();
            if (individual) {
                t->edMatricula->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(t->edMatricula, "2");
                QTest::keyClick(t->edMatricula, Qt::Key_Tab);
                ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
                EXPECT_TRUE(mensagens.first().startsWith(causa)) << mensagens.first().toStdString();
            } else {
                QTest::mouseClick(t->chkEmpregadoCorrente, Qt::LeftButton);
                ASSERT_FALSE(t->chkEmpregadoCorrente->isChecked());
                t->btnProcessar->click();
                ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
                EXPECT_TRUE(mensagens.first().startsWith("Erro ao processar salários!\n\n" + causa))
                    << mensagens.first().toStdString();
                const QString log = t->memProcessamento->toPlainText();
                EXPECT_TRUE(log.contains(causa)) << log.toStdString();
                EXPECT_FALSE(log.contains("Processamento concluído!")) << log.toStdString();
            }
            EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal"), "0");
        }
    }
}

// A full disk under the database folder during a run is told as such: the
// folder, the space left and what to do; nothing of the month is stored.
TEST_F(TelaProcessarSalario, DiscoCheioDizAPastaEOEspacoLivre)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/disco";
    DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    TfdmKelvaran cheio;
    cheio.Conecta("PARADOX", pasta + "/");
    cheio.EstruturaBaseDados();
    Empregador(cheio, 1, "SP");
    for (int m = 1; m <= 3; ++m)
        Insere(cheio, "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                   {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                   {"Salario", 1500.0 * m}});
    FaixaINSS(cheio, QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 1412);
    disco.Enche();

    TfProcessarSalario t(nullptr, &cheio);
    t.show();
    t.edAno->setText("2024");
    t.edMes->setText("3");
    if (t.chkEmpregadoCorrente->isChecked())
        QTest::mouseClick(t.chkEmpregadoCorrente, Qt::LeftButton);
    mensagens.clear();
    t.btnProcessar->click();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    const QString m = mensagens.first();
    EXPECT_TRUE(m.startsWith("Erro ao processar salários!\n\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("Não há espaço livre no disco da pasta " + QDir::toNativeSeparators(pasta) + ": a base de "
                           "dados " + QDir::toNativeSeparators(pasta + "/Kelvaran.db") + " não pôde ser gravada"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("Espaço livre nesse disco: ")) << m.toStdString();
    EXPECT_TRUE(m.contains("Libere espaço nesse disco e tente novamente.")) << m.toStdString();
    EXPECT_FALSE(m.contains("Ocorreu o erro") || m.contains("erro 1")) << m.toStdString();
    disco.Esvazia();
    EXPECT_EQ(cheio.ComandoSelect("select count(*) from Pagm_Sal"), "0");
    EXPECT_EQ(cheio.ComandoSelect("select count(*) from GPS"), "0");
}

TEST_F(TelaProcessarSalario, DocumentosDoProcessamento)
{
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    auto t = abre();
    escolhe(*t, 1);
    t->chkHTML->setChecked(true);
    t->chkContrachequeGeral->setChecked(true);
    t->chkContrachequeRecibo->setChecked(false);
    t->Processar();
    // the payslip in the chosen format; the collection mirror always as PDF, and as HTML too
    QStringList listados;
    for (int i = 0; i < t->listDocumentos->count(); ++i) {
        listados << QFileInfo(t->listDocumentos->item(i)->text()).fileName();
        EXPECT_TRUE(QFileInfo::exists(t->listDocumentos->item(i)->text())) << listados.last().toStdString();
    }
    EXPECT_EQ(listados, QStringList({"2024_03_ContrachequeGeral_Salario_1_Empregada1.html",
                                     "2024_03_Espelho_DAE_Salario_1_Empregada1.pdf",
                                     "2024_03_Espelho_DAE_Salario_1_Empregada1.html"}));
}

// Leaving "Mês" after a run previews the month again and keeps the run's log
// and its list of documents, until the next run (the preview emptied both).
TEST_F(TelaProcessarSalario, PreviaDepoisDaExecucaoGuardaOLogEOsDocumentos)
{
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    auto t = abre();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    escolhe(*t, 1);
    t->chkContrachequeGeral->setChecked(true);
    t->Processar();
    const QString log = t->memProcessamento->toPlainText();
    const int documentos = t->listDocumentos->count();
    ASSERT_TRUE(log.endsWith("Processados: 1")) << log.toStdString();
    ASSERT_GT(documentos, 0);

    t->PageControl->setCurrentWidget(t->tabPrevia);
    QTest::mouseClick(t->edMes, Qt::LeftButton);
    QTest::keyClick(t->edMes, Qt::Key_Tab);
    EXPECT_GT(t->listContracheque->topLevelItemCount(), 0) << "a prévia do mês";
    EXPECT_EQ(t->memProcessamento->toPlainText(), log);
    EXPECT_EQ(t->listDocumentos->count(), documentos);

    // the next run begins its own log and list
    escolhe(*t, 2);
    t->Processar();
    EXPECT_FALSE(t->memProcessamento->toPlainText().contains("Matricula n. 1"));
    EXPECT_TRUE(t->memProcessamento->toPlainText().contains("Matricula n. 2"));
    for (int i = 0; i < t->listDocumentos->count(); ++i)
        EXPECT_TRUE(t->listDocumentos->item(i)->text().contains("Empregada2")) << t->listDocumentos->item(i)->text().toStdString();
}

// A collective run's documents are written while the run goes on: each file
// comes into the list once it is whole on disk, in the employees' order; a
// file that cannot be written (its folder is gone) goes to the log instead,
// and the run stores every employee all the same.
TEST_F(TelaProcessarSalario, DocumentosDoColetivoNaOrdemEFalhasNoLog)
{
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    const QString pasta = glbPastaDocumentos;
    struct TPasta
    {
        QString &global, antes;
        ~TPasta() { global = antes; }
    } volta{glbPastaDocumentos, pasta};
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "pasta dos documentos presente" : "pasta dos documentos ausente");
        glbPastaDocumentos = existe ? pasta : pasta + "ausente/";
        auto t = abre();
        escolhe(*t, 1);
        t->chkEmpregadoCorrente->setChecked(false);
        t->chkHTML->setChecked(true);
        t->chkContrachequeGeral->setChecked(true);
        t->chkContrachequeRecibo->setChecked(false);
        t->Processar();
        QStringList esperados;
        for (int m = 1; m <= 3; ++m)
            esperados << glbPastaDocumentos + QStringLiteral("2024_03_ContrachequeGeral_Salario_%1_Empregada%1.html").arg(m)
                      << glbPastaDocumentos + QStringLiteral("2024_03_Espelho_DAE_Salario_%1_Empregada%1.pdf").arg(m)
                      << glbPastaDocumentos + QStringLiteral("2024_03_Espelho_DAE_Salario_%1_Empregada%1.html").arg(m);
        QStringList listados;
        for (int i = 0; i < t->listDocumentos->count(); ++i)
            listados << t->listDocumentos->item(i)->text();
        const QString log = t->memProcessamento->toPlainText();
        if (existe) {
            EXPECT_EQ(listados, esperados);
            for (const QString &a : listados)
                EXPECT_TRUE(QFileInfo(a).size() > 0) << a.toStdString();
            EXPECT_FALSE(log.contains("Não foi possível gravar")) << log.toStdString();
        } else {
            EXPECT_EQ(listados, QStringList());
            for (const QString &a : esperados)
                EXPECT_TRUE(log.contains("   Não foi possível gravar o arquivo " + a + ": a pasta " +
                                         RemoveBarra(glbPastaDocumentos) + " não existe."))
                    << a.toStdString();
        }
        EXPECT_TRUE(log.endsWith(existe ? QString("Processamento concluído!\nProcessados: 3")
                                        : QString("Processamento concluído!\nProcessados: 3\nDocumentos não gerados: "
                                                  "9 (o motivo de cada um está nas linhas acima).")))
            << log.toStdString();
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 3"), "3");
    }
}

// The documents' disk full but 48 KB during a collective run of 30
// employees with the general payslip as PDF: a document that does not fit
// is told with its folder and the space left, and is neither listed nor
// left on the disk, empty or cut; every document listed is a whole PDF; the
// run ends saying how many were not made, every employee stored.
TEST_F(TelaProcessarSalario, DocumentosQueNaoCabemNoDiscoNaoSaoListados)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/documentos";
    DiscoPequeno disco(pasta);
    if (!disco.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    struct TPasta
    {
        QString &global, antes;
        ~TPasta() { global = antes; }
    } volta{glbPastaDocumentos, glbPastaDocumentos};
    glbPastaDocumentos = pasta + "/";
    for (int m = 4; m <= 30; ++m)
        Insere(dm(), "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                  {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                  {"Salario", 1500.0}});
    disco.Enche(48 * 1024);

    auto t = abre();
    escolhe(*t, 1);
    // a click on the box's mark
    const auto clica = [](QAbstractButton *b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    };
    clica(t->chkEmpregadoCorrente);
    clica(t->chkPDF);
    if (!t->chkContrachequeGeral->isChecked())
        clica(t->chkContrachequeGeral);
    if (t->chkContrachequeRecibo->isChecked())
        clica(t->chkContrachequeRecibo);
    ASSERT_FALSE(t->chkEmpregadoCorrente->isChecked());
    ASSERT_TRUE(t->chkPDF->isChecked());
    ASSERT_TRUE(t->chkContrachequeGeral->isChecked());
    ASSERT_FALSE(t->chkContrachequeRecibo->isChecked());
    mensagens.clear();
    t->btnProcessar->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    QStringList listados;
    for (int i = 0; i < t->listDocumentos->count(); ++i) {
        const QString a = t->listDocumentos->item(i)->text();
        listados << QFileInfo(a).fileName();
        EXPECT_TRUE(leArquivo(a).endsWith("%%EOF\n")) << a.toStdString();
        EXPECT_TRUE(TextoPDF(a).contains("Empregada")) << a.toStdString();
    }
    const QString log = t->memProcessamento->toPlainText();
    const QStringList falhas = log.split('\n').filter(QRegularExpression("^   Não foi possível gravar o arquivo "));
    EXPECT_GE(falhas.size(), 1) << log.toStdString();
    for (const QString &f : falhas)
        EXPECT_TRUE(f.contains(QRegularExpression(
            "^   Não foi possível gravar o arquivo " + QRegularExpression::escape(pasta) +
            "/2024_03_[^ ]+\\.pdf: não há espaço livre no disco da pasta " + QRegularExpression::escape(pasta) +
            " \\(espaço livre nesse disco: [0-9]+ (bytes|KB)\\)\\. Libere espaço nesse disco e tente novamente\\.$")))
            << f.toStdString();
    EXPECT_EQ(listados.size() + falhas.size(), 60) << log.toStdString() << listados.join('|').toStdString();
    // on the disk, the files listed and nothing else
    QStringList noDisco = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    noDisco.removeAll("enchimento");
    noDisco.sort();
    listados.sort();
    EXPECT_EQ(noDisco, listados);
    EXPECT_TRUE(log.endsWith(QStringLiteral("Processamento concluído!\nProcessados: 30\nDocumentos não gerados: %1 (o "
                                            "motivo de cada um está nas linhas acima).")
                                 .arg(falhas.size())))
        << log.toStdString();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 3"), "30");
}

// "Sem polegar" as the user leaves it on the screen decides the payslip's
// thumb-print box, run after run of the same month.
TEST_F(TelaProcessarSalario, SemPolegarDaTelaChegaAoContracheque)
{
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
    });
    auto t = abre();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    escolhe(*t, 1);
    t->chkHTML->setChecked(true);
    t->chkContrachequeGeral->setChecked(true);
    t->chkContrachequeRecibo->setChecked(false);
    for (const bool semPolegar : {true, false, true}) {
        SCOPED_TRACE(semPolegar ? "sem polegar" : "com polegar");
        if (t->chkSemPolegar->isChecked() != semPolegar)
            QTest::mouseClick(t->chkSemPolegar, Qt::LeftButton, {}, QPoint(8, t->chkSemPolegar->height() / 2));
        ASSERT_EQ(t->chkSemPolegar->isChecked(), semPolegar);
        QTest::mouseClick(t->btnProcessar, Qt::LeftButton);
        QString contracheque;
        for (int i = 0; i < t->listDocumentos->count(); ++i)
            if (t->listDocumentos->item(i)->text().endsWith("_ContrachequeGeral_Salario_1_Empregada1.html"))
                contracheque = t->listDocumentos->item(i)->text();
        ASSERT_FALSE(contracheque.isEmpty()) << mensagens.join('|').toStdString();
        QFile f(contracheque);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()).contains("Polegar direito"), !semPolegar);
    }
}

// The month's guides by competence, both boxes checked: up to 09/2015 the GPS
// and, with tax, the DARF; from 10/2015 the DAE mirror alone.
TEST_F(TelaProcessarSalario, GuiasPorCompetencia)
{
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    dm().ComandoExec("update Empregad set Dt_Admissao = ?, Dt_FGTS = ?", {QDate(2014, 1, 2), QDate(2014, 1, 2)});
    FaixaINSS(dm(), QDate(2015, 1, 1), 1, 0, 9000, 8, 8, 788);
    FaixaIR(dm(), QDate(2015, 1, 1), 1, 0, 1903.98, 0, 0, 189.59, 0);
    FaixaIR(dm(), QDate(2015, 1, 1), 2, 1903.99, 999999, 7.5, 142.80, 189.59, 0);
    const struct
    {
        int matricula, mes;
        QStringList arquivos;
    } casos[] = {
        {1, 9, {"2015_09_GPS_1_Empregada1.pdf"}},
        {3, 9, {"2015_09_GPS_3_Empregada3.pdf", "2015_09_DARF_3_Empregada3.pdf"}},
        {1, 10, {"2015_10_Espelho_DAE_Salario_1_Empregada1.pdf"}},
        {3, 10, {"2015_10_Espelho_DAE_Salario_3_Empregada3.pdf"}},
    };
    auto t = abre();
    t->chkHTML->setChecked(false);
    t->chkPDF->setChecked(true);
    t->chkContrachequeGeral->setChecked(false);
    t->chkContrachequeRecibo->setChecked(false);
    t->chkGPS->setChecked(true);
    t->chkDARF->setChecked(true);
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.matricula) + " " + std::to_string(c.mes) + "/2015");
        t->edAno->setText("2015");
        t->edMes->setText(QString::number(c.mes));
        escolhe(*t, c.matricula);
        t->Processar();
        QStringList listados;
        for (int i = 0; i < t->listDocumentos->count(); ++i)
            listados << QFileInfo(t->listDocumentos->item(i)->text()).fileName();
        EXPECT_EQ(listados, c.arquivos) << t->memProcessamento->toPlainText().toStdString();
    }
}

// Each document of a run has a file of its own inside the documents
// folder, whatever the employees are named: two of one name, names that
// fold to one, names made of separators and a name that spells a path to
// a folder that exists. The names are read from the disk after a run of
// the screen, clicked as the user runs it, and again after the same run
// made again, which replaces each employee's own files and adds none.
TEST_F(TelaProcessarSalario, CadaDocumentoTemSeuArquivoNaPastaDosDocumentos)
{
    QTemporaryDir fora;
    ASSERT_TRUE(QDir(fora.path()).mkpath("escape"));
    const QString caminho = "a/../../../../../.." + QDir(fora.path()).absolutePath() + "/escape/pwn";
    const struct
    {
        int matricula;
        QString nome, cpf;
        double salario;
        const char *arquivo; // the name part of its files; empty: only its form is checked
    } empregados[] = {
        {11, "Maria da Silva", "52998224725", 1600, "11_MariaSilva"},
        {12, "Maria da Silva", "11144477735", 2600, "12_MariaSilva"},
        {13, "Maria Silva", "", 1700, "13_MariaSilva"},
        {14, "-Ana/Maria", "", 1800, "14_anamaria"},
        {15, caminho, "", 1900, ""},
        {16, QString::fromUtf8("Zoë \\ \" * ? : <> | 🙂"), "", 2000, "16_Zoe"},
    };
    dm().ComandoExec("delete from Empregad");
    for (const auto &e : empregados)
        Insere(dm(), "Empregad", {{"Matricula", e.matricula}, {"Codigo", 1}, {"Nome", e.nome}, {"CPF", e.cpf},
                                  {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                  {"Salario", e.salario}});
    TfdmRave rave;
    const auto restaura = usaRave(rave);
    auto t = abre();
    const auto marca = [](QAbstractButton *c, bool sim) {
        if (c->isChecked() != sim)
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
        ASSERT_EQ(c->isChecked(), sim) << c->objectName().toStdString();
    };
    marca(t->chkEmpregadoCorrente, false);
    marca(t->chkContrachequeRecibo, true);
    marca(t->chkContrachequeGeral, false);
    marca(t->chkPDF, true);
    const QDir work(glbPastaDocumentos);
    QStringList esperados;
    for (const auto &e : empregados)
        if (*e.arquivo)
            esperados << QStringLiteral("2024_03_Contracheque_Recibo_Salario_%1.pdf").arg(e.arquivo)
                      << QStringLiteral("2024_03_Espelho_DAE_Salario_%1.pdf").arg(e.arquivo);
    esperados.sort();
    QMap<QString, QDateTime> antes;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez == 1 ? "primeira execução" : "a mesma execução de novo");
        mensagens.clear();
        QTest::mouseClick(t->btnProcessar, Qt::LeftButton);
        const QString log = t->memProcessamento->toPlainText();
        ASSERT_TRUE(log.endsWith("Processamento concluído!\nProcessados: 6")) << log.toStdString();
        EXPECT_FALSE(log.contains("Não foi possível gravar")) << log.toStdString();
        const QStringList noDisco = work.entryList({"*.pdf"}, QDir::Files, QDir::Name);
        // two documents of each of the six employees, each file its own
        EXPECT_EQ(noDisco.size(), 12) << noDisco.join('\n').toStdString();
        QStringList conhecidos;
        for (const QString &n : noDisco) {
            EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]+\\.pdf$").match(n).hasMatch()) << n.toStdString();
            if (!n.contains("_15_"))
                conhecidos << n;
        }
        EXPECT_EQ(conhecidos, esperados);
        EXPECT_EQ(noDisco.filter("_15_").size(), 2) << "a name that spells a path names its own files";
        // the list of the documents the run made: the files on the disk, once each
        QStringList listados;
        for (int i = 0; i < t->listDocumentos->count(); ++i)
            listados << t->listDocumentos->item(i)->text();
        for (const QString &l : listados)
            EXPECT_EQ(QFileInfo(l).absolutePath() + '/', QFileInfo(glbPastaDocumentos).absoluteFilePath())
                << l.toStdString();
        QStringList nomes;
        for (const QString &l : listados)
            nomes << QFileInfo(l).fileName();
        nomes.sort();
        EXPECT_EQ(nomes, noDisco);
        // nothing left the documents folder
        EXPECT_TRUE(QDir(fora.path() + "/escape").isEmpty());
        // made again: each employee's own files replaced, no other touched
        for (const QString &n : noDisco) {
            const QDateTime hora = QFileInfo(work.filePath(n)).lastModified();
            if (vez == 2)
                EXPECT_GE(hora, antes.value(n)) << n.toStdString();
            antes[n] = hora;
        }
    }
}

TEST_F(TelaProcessarSalario, ProcessamentoColetivo)
{
    auto t = abre();
    escolhe(*t, 1);
    t->chkEmpregadoCorrente->setChecked(false);
    t->Processar();
    const QString log = t->memProcessamento->toPlainText();
    EXPECT_TRUE(log.startsWith("Processamento coletivo...")) << log.toStdString();
    EXPECT_EQ(log.count("Matricula n. "), 3);
    EXPECT_EQ(log.count("***********"), 3);
    EXPECT_TRUE(log.endsWith("Processamento concluído!\nProcessados: 3")) << log.toStdString();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 3"), "3");
}

// The log names an employee only once its rows are committed: another
// workstation already sees them when the line appears.
TEST_F(TelaProcessarSalario, ColetivoRegistraCadaEmpregadoDepoisDeGravado)
{
    auto t = abre();
    escolhe(*t, 1);
    t->chkEmpregadoCorrente->setChecked(false);
    TfdmKelvaran outra;
    banco.Conecta(outra);
    QStringList vistos;
    QObject::connect(t->memProcessamento, &QPlainTextEdit::textChanged, [&] {
        // the log takes its lines several at a time
        for (QTextBlock b = t->memProcessamento->document()->begin(); b.isValid(); b = b.next()) {
            const QString linha = b.text();
            if (!linha.startsWith("Matricula n. ") || vistos.contains(linha))
                continue;
            vistos << linha;
            EXPECT_FALSE(dm().TransacaoAberta());
            EXPECT_EQ(outra.ComandoSelect(
                          "select count(*) from Pagm_Sal where Matricula = ? and Ano = 2024 and Mes = 3",
                          {linha.mid(13).toInt()}),
                      "1")
                << linha.toStdString();
        }
    });
    t->Processar();
    EXPECT_EQ(vistos, QStringList({"Matricula n. 1", "Matricula n. 2", "Matricula n. 3"}));
}

// A collective run brings its log and its progress up to date at a pace,
// not on every line: the log of 60 employees changes at most once per 50 ms
// of the run (and around it), and every line is there, in its order.
TEST_F(TelaProcessarSalario, ColetivoAtualizaOLogEmIntervalos)
{
    for (int m = 4; m <= 60; ++m)
        Insere(dm(), "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                  {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                  {"Salario", 1500.0}});
    auto t = abre();
    escolhe(*t, 1);
    t->chkEmpregadoCorrente->setChecked(false);
    int mudancas = 0;
    QObject::connect(t->memProcessamento, &QPlainTextEdit::textChanged, [&] { ++mudancas; });
    QElapsedTimer relogio;
    relogio.start();
    t->Processar();
    const qint64 ms = relogio.elapsed();

    const QStringList linhas = t->memProcessamento->toPlainText().split('\n');
    QStringList empregados;
    for (const QString &l : linhas)
        if (l.startsWith("Matricula n. "))
            empregados << l;
    ASSERT_EQ(empregados.size(), 60);
    for (int m = 1; m <= 60; ++m)
        EXPECT_EQ(empregados[m - 1], QStringLiteral("Matricula n. %1").arg(m));
    EXPECT_EQ(linhas.last(), "Processados: 60");
    // the clearing, the first line, the first update, the last lines
    EXPECT_LE(mudancas, ms / 50 + 4) << ms << " ms, " << linhas.size() << " linhas";
    EXPECT_LT(mudancas, linhas.size() / 4) << ms << " ms";
}

// A collective run on a slow database (every statement 20 ms slower): its
// batch holds all 60 employees, yet the progress window comes up while the
// batch works, and its "Cancelar" ends the run there. The employees before
// the click are stored and named in the log, the others are not.
TEST_F(TelaProcessarSalario, CancelarDuranteUmLoteParaAExecucao)
{
    for (int m = 4; m <= 60; ++m)
        Insere(dm(), "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                  {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                  {"Salario", 1500.0}});
    std::unique_ptr<TfProcessarSalario> t;
    int gravados = 0;
    // "Cancelar" clicked, or Esc on the progress window
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Cancelar");
        dm().ComandoExec("delete from Pagm_Sal where Ano = 2024 and Mes = 3");
        t.reset();
        t = abre();
        escolhe(*t, 1);
        t->chkEmpregadoCorrente->setChecked(false);
        bool clicado = false;
        CancelaDuranteUmLote(dm(), t.get(), esc, clicado);
        t->Processar();
        dm().DefineAntesDoComando({});
        ASSERT_TRUE(clicado) << "a janela de andamento não apareceu durante o lote";

        const QStringList linhas = t->memProcessamento->toPlainText().split('\n');
        QStringList empregados;
        for (const QString &l : linhas)
            if (l.startsWith("Matricula n. "))
                empregados << l;
        gravados = dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = 3").toInt();
        EXPECT_GE(gravados, 1);
        EXPECT_LT(gravados, 60);
        EXPECT_EQ(empregados.size(), gravados);
        for (int m = 1; m <= empregados.size(); ++m)
            EXPECT_EQ(empregados[m - 1], QStringLiteral("Matricula n. %1").arg(m));
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[linhas.size() - 3], "Processamento cancelado!");
        EXPECT_EQ(linhas[linhas.size() - 2], QStringLiteral("Processados: %1").arg(gravados));
        EXPECT_EQ(linhas.last(), "O processamento dos salários de 03/2024 não chegou ao fim: processe novamente os "
                                 "salários de 03/2024 para completá-lo.");
    }

    // the month half done is told when the screen opens on it again, until
    // a run of the month reaches its end
    t.reset();
    mensagens.clear();
    t = abre();
    ASSERT_EQ(mensagens.size(), 0) << "aberta em outro mês: " << mensagens.join('|').toStdString();
    t.reset();
    DefineHojeTeste(QDate(2024, 4, 2));
    t = abre();
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens[0].startsWith("O processamento dos salários de 03/2024, iniciado em "));
    // (the employees stored, counted against the 60 it was to store)
    EXPECT_TRUE(mensagens[0].endsWith(QStringLiteral(" não chegou ao fim: foi cancelado. Foram gravados %1 de 60 "
                                                     "empregados, que estão completos; os outros %2 não foram "
                                                     "processados. Processe novamente os salários de 03/2024 em "
                                                     "\"Pagamento de Salários\".")
                                          .arg(gravados)
                                          .arg(60 - gravados)))
        << mensagens[0].toStdString();
    mensagens.clear();
    escolhe(*t, 1);
    t->chkEmpregadoCorrente->setChecked(false);
    t->Processar();
    EXPECT_TRUE(t->memProcessamento->toPlainText().endsWith("Processamento concluído!\nProcessados: 60"));
    t.reset();
    t = abre();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    DefineHojeTeste(QDate());
}

// While a collective run works the user's input reaches neither the screen
// nor another window: a click on an option and a month typed change nothing,
// before the progress window shows and after; once it shows, it is the one
// window that takes a click. The run goes on to its end.
TEST_F(TelaProcessarSalario, EntradaDoUsuarioEsperaOFimDaExecucao)
{
    for (int m = 4; m <= 60; ++m)
        Insere(dm(), "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(m)},
                                  {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)},
                                  {"Salario", 1500.0}});
    auto t = abre();
    escolhe(*t, 1);
    t->chkEmpregadoCorrente->setChecked(false);
    // another window of the program (the main window's commands)
    QPushButton outraJanela(QStringLiteral("Outro comando"));
    int cliques = 0;
    QObject::connect(&outraJanela, &QPushButton::clicked, [&] { ++cliques; });
    outraJanela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outraJanela));
    bool antes = false, depois = false;
    dm().DefineAntesDoComando([&](const QString &) {
        QThread::msleep(20);
        if (!dm().TransacaoAberta())
            return;
        auto *progresso = t->findChild<QProgressDialog *>("dlgProgresso");
        const bool mostrado = progresso && progresso->isVisible();
        bool &vez = mostrado ? depois : antes;
        if (vez)
            return;
        vez = true;
        SCOPED_TRACE(mostrado ? "com a janela de andamento" : "antes da janela de andamento");
        QTest::mouseClick(t->chkEmpregadoCorrente, Qt::LeftButton);
        EXPECT_FALSE(t->chkEmpregadoCorrente->isChecked());
        QTest::keyClick(t->edMes, Qt::Key_End);
        QTest::keyClicks(t->edMes, "7");
        EXPECT_EQ(t->edMes->text(), "3");
        if (mostrado)
            QTest::mouseClick(outraJanela.windowHandle(), Qt::LeftButton, {}, outraJanela.rect().center());
    });
    t->Processar();
    dm().DefineAntesDoComando({});
    ASSERT_TRUE(antes);
    ASSERT_TRUE(depois) << "a janela de andamento não apareceu durante a execução";
    EXPECT_EQ(cliques, 0);
    EXPECT_TRUE(t->memProcessamento->toPlainText().endsWith("Processamento concluído!\nProcessados: 60"));
    // the run over, everything takes input again
    EXPECT_TRUE(t->chkEmpregadoCorrente->isEnabled());
    EXPECT_TRUE(t->btnProcessar->isEnabled());
}

TEST_F(TelaProcessarSalario, OpcoesNoArquivoDeConfiguracao)
{
    {
        auto t = abre();
        t->OpcoesPadrao();
        EXPECT_TRUE(t->chkContrachequeGeral->isChecked());
        EXPECT_TRUE(t->chkNaoCalcularDiferencasFerias->isChecked());
        EXPECT_FALSE(t->chkPisoSalarial->isChecked());
        EXPECT_TRUE(t->chkPDF->isChecked());
        escolhe(*t, 1);
        t->Previa();
    }
    EXPECT_EQ(ini("Formato"), "PDF");
    EXPECT_EQ(ini("GerarContrachequeGeral"), "1");
    EXPECT_EQ(ini("ObservarPisoSalarial"), "0");
    auto t = abre();
    EXPECT_TRUE(t->chkPDF->isChecked());
    EXPECT_TRUE(t->chkContrachequeGeral->isChecked());
    EXPECT_FALSE(t->chkPisoSalarial->isChecked());

    // a reference month before the admission is previewed as zeros with its message
    escolhe(*t, 1);
    t->edAno->setText("2022");
    t->Previa();
    EXPECT_EQ(t->lbAtencao->text(), "Data de referência anterior à data de admissão do empregado!");
    EXPECT_EQ(t->listContracheque->topLevelItem(0)->text(0), "Salário (0 dias)");
}

// The salaries of a month another workstation runs, on either engine (its
// hold on the month stands here as a connection of its own): "Processar"
// tells it as a wait-and-retry, an information and no error, and stores
// nothing; another month runs meanwhile, and so does this one once the other
// run ends. A SQLite lock that cannot be used stops the run with its cause.
class SalarioMesEmProcessamento : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            tipos << tipo;
            return padrao;
        });
        TresEmpregadas(dm());
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    // A collective run of the month typed, through the screen's button: the
    // month's rows stored.
    QString processa(TfProcessarSalario &t, int mes)
    {
        t.edMes->setText(QString::number(mes));
        mensagens.clear();
        tipos.clear();
        QTest::mouseClick(t.btnProcessar, Qt::LeftButton);
        return dm().ComandoSelect("select count(*) from Pagm_Sal where Ano = 2024 and Mes = ?", {mes});
    }
    QStringList mensagens;
    QList<TTipoMensagem> tipos;
};

TEST_P(SalarioMesEmProcessamento, OutraEstacaoEDitaComoEspera)
{
    TfdmKelvaran estacao;
    banco->Conecta(estacao);
    auto outra = std::make_unique<TExecucaoMes>(estacao, TExecucaoMes::Salarios, 2024, 3);
    ASSERT_TRUE(outra->Obtem());
    TfProcessarSalario t(nullptr, &dm());
    t.show();
    t.edAno->setText("2024");
    t.chkEmpregadoCorrente->setChecked(false);

    EXPECT_EQ(processa(t, 3), "0");
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Outra estação de trabalho está processando os salários de "
                                                       "03/2024 neste momento. Aguarde o fim desse processamento e "
                                                       "processe o mês novamente.")});
    EXPECT_EQ(tipos, QList<TTipoMensagem>{TTipoMensagem::mtInformation});
    EXPECT_TRUE(t.btnProcessar->isEnabled());

    EXPECT_EQ(processa(t, 2), "3");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    outra.reset();
    EXPECT_EQ(processa(t, 3), "3");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    if (motor() != TMotor::SQLite)
        return;
    // a folder where the lock file goes: told as the failure it is, nothing stored
    const QString trava = TExecucaoMes::ArquivoTrava(dm().ArquivoBancoDados());
    ASSERT_TRUE(QFile::remove(trava));
    ASSERT_TRUE(QDir().mkdir(trava));
    EXPECT_EQ(processa(t, 4), "0");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("Não foi possível verificar se outra estação de trabalho está processando "
                                        "os salários de 04/2024: há uma pasta com o nome do arquivo de controle "))
        << mensagens[0].toStdString();
    EXPECT_EQ(tipos, QList<TTipoMensagem>{TTipoMensagem::mtError});
}

KV_INSTANCIA_DOIS_MOTORES(SalarioMesEmProcessamento);

} // namespace
