// The parameter screens of the eSocial payroll summary, the model
// agreements, the dependants' list and the employer's income-tax deduction
// statement, on both engines: what each hands to the report module, the
// checks made before, and the Temp images removed when the list closes.
#include "tests/data/kvBancoTeste.h"
#include "tests/reports/relatoriosTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"
#include "tests/reports/relatoriosTeste.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "taxes/uDeducaoIRRFPatronal.h"
#include "taxes/uESModelos.h"
#include "taxes/uESResumoFolha.h"
#include "taxes/uRelacaoDependentes.h"
#include "screens/uSelecaoRelatorios.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;
// The titles of the documents shown in the preview or sent to the print
// dialog while a test has not put its own windows in place.
QStringList documentos;

class TelasParametros : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        mensagens.clear();
        documentos.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        const auto registra = [](std::unique_ptr<TRelatorioMemoria>, const QString &titulo) { documentos << titulo; };
        DefineJanelasRelatorio(registra, registra);
        DefineHojeTeste(QDate(2024, 3, 5));
        // the documents built read the program's data module
        fdmKelvaran = &dm();
        dataRelatorio = glbReportDate;
        glbReportDate = QStringLiteral("1"); // no issue date

        kvtest::Empregador(dm(), 1, "DF");
        kvtest::Empregador(dm(), 2, "SP"); // no employee
        kvtest::Empregador(dm(), 3, "RJ");
        dm().ComandoExec("update Empregdr set CPF = ?, Cidade = ? where Codigo = 1",
                         {QStringLiteral("12345678909"), QStringLiteral("Brasília")});
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
        kvtest::Empregado(dm(), 2, 1, QDate(2021, 3, 1), 1800);
        kvtest::Empregado(dm(), 3, 1, QDate(2019, 5, 2), 1600);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 3", {QDate(2023, 8, 31)});
        kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
    }
    void TearDown() override
    {
        DefineJanelasRelatorio({}, {});
        DefineRespondedorMensagem({});
        DefineHojeTeste(QDate());
        DefinePreparoImpressora({});
        fdmKelvaran = nullptr;
        glbReportDate = dataRelatorio;
        TesteDoisMotores::TearDown();
    }
    QString dataRelatorio;
};

// Each typed set of parameters gives the message, and nothing reaches the
// report module.
struct TCasoRecusa {
    const char *codigo, *matricula, *mes, *ano, *mensagem;
};

TEST_P(TelasParametros, ResumoFolha)
{
    TfESResumoFolha tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), "Resumo da Folha (eSocial)");
    EXPECT_EQ(tela.edMes->text(), "3");
    EXPECT_EQ(tela.edAno->text(), "2024");

    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    EXPECT_EQ(tela.edNoEmpregador->text(), "Empregador 1");
    EXPECT_EQ(tela.edCpfEmpregador->text(), "123.456.789-09");

    // an employee of another employer is refused on leaving the field
    tela.edMatricula->setText("4");
    tela.edMatriculaExit();
    EXPECT_EQ(mensagens, QStringList({"Empregado não trabalha para o empregador indicado!"}));
    EXPECT_EQ(tela.edMatricula->text().toInt(), 0);
    EXPECT_EQ(tela.edNoEmpregado->text(), "");

    const TCasoRecusa casos[] = {
        {"", "", "3", "2024", "Forneça o código do empregador!"},
        {"1", "", " ", "2024", "Forneça o mês de referência!"},
        {"1", "", "3", "", "Forneça o ano de referência!"},
        {"1", "", "x", "2024", "Mês/ano de referência inválido!"},
        {"1", "", "-", "2024", "Mês/ano de referência inválido!"},
        {"1", "", "13", "2024", "Mês/ano de referência inválido!"},
        {"1", "", "0", "2024", "Mês/ano de referência inválido!"},
        {"1", "", "3", "2O24", "Mês/ano de referência inválido!"},
        {"1", "", "3", "0", "Mês/ano de referência inválido!"},
    };
    for (const TCasoRecusa &c : casos) {
        SCOPED_TRACE(std::string(c.mes) + "/" + c.ano);
        tela.edCodigo->setText(c.codigo);
        tela.edMes->setText(c.mes);
        tela.edAno->setText(c.ano);
        mensagens.clear();
        tela.btnVisualizar->click();
        EXPECT_EQ(mensagens, QStringList({QString::fromUtf8(c.mensagem)}));
    }
    EXPECT_TRUE(documentos.isEmpty());

    // the summary reads the central data module; the preview and the
    // printer are the test's
    TfdmKelvaran *const bancoAnterior = fdmKelvaran;
    fdmKelvaran = &dm();
    QStringList previa;
    QString tituloPrevia;
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
            previa = r->Documento().Textos();
            tituloPrevia = titulo;
        },
        {});
    QTemporaryDir impressora;
    const QString impresso = impressora.filePath("impresso.pdf");
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
    });
    const QString glbPrinterAnterior = glbPrinterSetup;
    glbPrinterSetup = QStringLiteral("0");
    const std::shared_ptr<void> restaura(nullptr, [&](void *) {
        glbPrinterSetup = glbPrinterAnterior;
        DefinePreparoImpressora({});
        DefineJanelasRelatorio({}, {});
        fdmKelvaran = bancoAnterior;
    });
    // the month's salaries, processed
    for (int matricula : {1, 2}) {
        dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Inclui_Ferias) values (?, 2024, 3, '0')",
                         {matricula});
        dm().ComandoExec("insert into Simples (Matricula, Ano, Mes, Id_Referencia, Vr_Base_INSS, Vr_INSS_Empregado) "
                         "values (?, 2024, 3, 10, ?, ?)",
                         {matricula, 1500.0 * matricula, 112.5 * matricula});
    }

    // no employee: every employee of the employer, previewed under its file name
    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    tela.edMes->setText("3");
    tela.edAno->setText("2024");
    tela.edNuCopias->setValue(3);
    mensagens.clear();
    tela.btnVisualizar->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(tituloPrevia, glbPastaDocumentos + "2024_03_Resumo_Folha_eSocial_1_Empregador1");
    EXPECT_TRUE(previa.contains("Empregador Doméstico: Empregador 1 - CPF 123.456.789-09"));
    EXPECT_TRUE(previa.contains("Empregado 1"));
    EXPECT_TRUE(previa.contains("Empregado 2"));
    EXPECT_TRUE(previa.contains("3.000,00"));
    EXPECT_FALSE(QFile::exists(impresso));
    // one employee, printed with the copies asked for, no preview
    tela.edMatricula->setText("2");
    tela.edMatriculaExit();
    EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 2");
    previa.clear();
    tela.btnImprimir->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(previa.isEmpty());
    EXPECT_EQ(kvtest::PaginasPDF(impresso), 3);
    const QString texto = kvtest::TextoPDF(impresso);
    EXPECT_TRUE(texto.contains("Empregado 2"));
    EXPECT_FALSE(texto.contains("Empregado 1"));

    // a month without movement
    tela.edMes->setText("4");
    mensagens.clear();
    tela.btnVisualizar->click();
    EXPECT_EQ(mensagens, QStringList({"Sem dados para visualizar/imprimir!"}));
    EXPECT_TRUE(previa.isEmpty());
}

TEST_P(TelasParametros, ModelosDeAcordo)
{
    // the agreements are drawn: previews and prints are watched, prints go to files
    TfdmRave rave; // reads the settings again
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    glbReportDate = QStringLiteral("1");
    glbPrinterSetup = QStringLiteral("0");
    QStringList previstos, impressos;
    QTemporaryDir impressora;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r,
                               const QString &) { previstos << r->Documento().Textos().join('|'); },
                           {});
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        impressos << impressora.filePath(QStringLiteral("%1.pdf").arg(impressos.size()));
        p.setOutputFileName(impressos.last());
    });
    struct TRestaura
    {
        ~TRestaura()
        {
            fdmRave = nullptr;
            DefineJanelasRelatorio({}, {});
            DefinePreparoImpressora({});
        }
    } restaura;

    TfESModelos tela(nullptr, &dm());
    tela.show();
    EXPECT_TRUE(tela.rbAcordoCompensacaoJornada->isChecked());

    // the employer's place and today's date in words replace what was typed
    tela.edLocalData->setText("Outro lugar");
    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    EXPECT_EQ(tela.edNoEmpregador->text(), "Empregador 1");
    EXPECT_EQ(tela.edCpfEmpregador->text(), "123.456.789-09"); // masked as everywhere
    const QString localData = QStringLiteral("Brasília/DF, 5 de Março de 2024");
    EXPECT_EQ(tela.edLocalData->text(), localData);

    tela.edCodigo->setText("9");
    tela.edCodigoExit();
    tela.edMatricula->setText("99");
    tela.edMatriculaExit();
    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    tela.edMatricula->setText("4");
    tela.edMatriculaExit();
    EXPECT_EQ(mensagens, QStringList({"Empregador \"9\" não registrado!", "Empregado \"99\" não registrado!",
                                      "Empregado não trabalha para o empregador indicado!"}));
    EXPECT_EQ(tela.edMatricula->text().toInt(), 0);

    // previewing needs the employee; the place and date are required
    mensagens.clear();
    tela.btnVisualizar->click();
    tela.edLocalData->clear();
    tela.btnImprimir->click();
    tela.edLocalData->setText(localData);
    EXPECT_EQ(mensagens, QStringList({"O campo \"Empregado\" não contém valor válido!",
                                      "O campo \"Local e Data\" não contém valor válido!"}));
    EXPECT_TRUE(previstos.isEmpty() && impressos.isEmpty());

    // printing without an employee: one agreement for each active employee, with its copies
    mensagens.clear();
    tela.edNuCopias->setValue(2);
    tela.btnImprimir->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(impressos.size(), 2);
    QStringList nomes;
    for (const QString &pdf : impressos) {
        EXPECT_EQ(kvtest::PaginasPDF(pdf), 2);
        const QString texto = kvtest::TextoPDF(pdf);
        EXPECT_TRUE(texto.contains(QString::fromUtf8("ACORDO DE COMPENSAÇÃO DE JORNADA"))) << texto.toStdString();
        nomes << (texto.contains("Empregado 1") ? "1" : texto.contains("Empregado 2") ? "2" : "?");
    }
    nomes.sort();
    EXPECT_EQ(nomes, QStringList({"1", "2"}));
    EXPECT_TRUE(QDir(glbPastaDocumentos).entryList(QDir::Files).isEmpty()) << "printing writes no PDF";

    // each option previews its own model for the employee, from its PDF
    const std::pair<QRadioButton *, const char *> modelos[] = {
        {tela.rbAcordoCompensacaoJornada, "Acordo_Compensacao_Jornada_"},
        {tela.rbAcordoProrrogacaoJornada, "Acordo_Prorrogacao_Jornada_"},
        {tela.rbAcordoReducaoIntervalo, "Acordo_Reducao_Intervalo_"},
        {tela.rbAcordoAdocaoJornada1236, "Acordo_Adocao_Jornada1236_"},
        {tela.rbAcordoApuracaoHorasAtraso, "Acordo_Apuracao_Horas_Atraso_"},
    };
    tela.edMatricula->setText("2");
    tela.edMatriculaExit();
    for (const auto &[opcao, prefixo] : modelos) {
        opcao->setChecked(true);
        previstos.clear();
        tela.btnVisualizar->click();
        ASSERT_EQ(previstos.size(), 1) << prefixo;
        EXPECT_TRUE(previstos[0].contains("Empregado 2")) << previstos[0].toStdString();
        EXPECT_TRUE(QFile::exists(glbPastaDocumentos + QLatin1String(prefixo) + "2_Empregado2.pdf")) << prefixo;
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    // the travel agreement takes its period and destination, all required
    tela.rbAcordoAcompanhamentoViagem->setChecked(true);
    impressos.clear();
    tela.btnImprimir->click();
    tela.edDtInicial->setText("01/04/2024");
    tela.edDtFinal->setText("31/04/2024");
    tela.btnImprimir->click();
    tela.edDtFinal->setText("10/04/2024");
    tela.btnImprimir->click();
    // each box named by the caption the screen shows on its row (the
    // destination had the caption of the place and date above it)
    EXPECT_EQ(mensagens, QStringList({"O campo \"Período\" não contém valor válido!",
                                      "O campo \"Período\" não contém valor válido!",
                                      "O campo \"Local de Destino\" não contém valor válido!"}));
    EXPECT_TRUE(impressos.isEmpty());
    tela.edLocalDestino->setText("Rio de Janeiro/RJ");
    tela.btnImprimir->click();
    ASSERT_EQ(impressos.size(), 1);
    const QString viagem = kvtest::LinhasSimples(kvtest::TextoPDF(impressos[0])).join(' ');
    for (const char *esperado : {"ACORDO DE ACOMPANHAMENTO EM VIAGEM", "Rio de Janeiro/RJ",
                                 "no período de 01/04/2024 a 10/04/2024."})
        EXPECT_TRUE(viagem.contains(QString::fromUtf8(esperado))) << esperado << "\n" << viagem.toStdString();

    // an employee the agreement cannot find, and an employer with no active employee
    mensagens.clear();
    dm().ComandoExec("delete from Empregad where Matricula = 2");
    tela.btnVisualizar->click();
    tela.edMatricula->clear();
    tela.edMatriculaExit();
    tela.edCodigo->setText("2");
    tela.edCodigoExit();
    impressos.clear();
    tela.btnImprimir->click();
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(mensagens, QStringList({"Sem dados para visualizar!", "Sem dados para visualizar!"}));
}

TEST_P(TelasParametros, RelacaoDependentes)
{
    QTemporaryDir pasta;
    const QString pastaTemp = glbPastaTemp;
    glbPastaTemp = pasta.path();
    const QStringList arquivos = {"#tmp#1.bmp", "#tmp#ab.bmp", "outro.bmp", "#tmp#1.txt"};
    for (const QString &a : arquivos) {
        QFile f(pasta.filePath(a));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        TfRelacaoDependentes tela(nullptr, &dm());
        tela.show();
        EXPECT_EQ(tela.windowTitle(), "Relação de Dependentes");
        tela.edNuEmpregado->setText("99");
        tela.edNuEmpregadoExit();
        tela.edNuEmpregado->clear();
        tela.btnImprimir->click();
        EXPECT_EQ(mensagens, QStringList({"Empregado \"99\" não registrado!",
                                          "O campo \"Empregado\" não contém valor válido!"}));
        EXPECT_TRUE(documentos.isEmpty());

        tela.edNuEmpregado->setText("1");
        tela.edNuEmpregadoExit();
        EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 1");

        // the list goes to the printer with the copies asked for, or to the preview
        kvtest::RelatoriosDaTela relatorios(dm());
        QTemporaryDir saida;
        const QString impresso = saida.filePath(QStringLiteral("impresso.pdf"));
        DefinePreparoImpressora([&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
        QStringList previstos;
        DefineJanelasRelatorio(
            [&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
                previstos << r->Documento().Textos().join('|');
            },
            {});
        mensagens.clear();
        tela.btnImprimir->click();
        tela.btnVisualizar->click();
        EXPECT_EQ(mensagens, QStringList({"Sem dados para imprimir!", "Sem dados para visualizar!"}));
        EXPECT_FALSE(QFile::exists(impresso));
        EXPECT_TRUE(previstos.isEmpty());

        kvtest::DependenteLinha(dm(), 1, 1, "S", QDate(2030, 1, 31), "N", QDate());
        mensagens.clear();
        tela.edNuCopias->setValue(2);
        tela.btnImprimir->click();
        tela.btnVisualizar->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(kvtest::PaginasPDF(impresso), 2); // two copies of its one page
        ASSERT_EQ(previstos.size(), 1);
        EXPECT_TRUE(previstos[0].contains("Dependente 1")) << previstos[0].toStdString();
        EXPECT_TRUE(previstos[0].contains("RELAÇÃO DE DEPENDENTES"));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 4); // nothing removed while open
    }
    QStringList restantes = QDir(pasta.path()).entryList(QDir::Files);
    restantes.sort();
    EXPECT_EQ(restantes, QStringList({"#tmp#1.txt", "outro.bmp"}));
    glbPastaTemp = pastaTemp;
}

// Typed through with Enter as the user fills it in: the employee number,
// then "Cópias", then on to the buttons; Enter takes the copies typed and
// presses no button on the way (there is nothing to print: a press would
// say so).
TEST_P(TelasParametros, EnterPassaDeCaixaEmCaixaComCopias)
{
    TfRelacaoDependentes tela(nullptr, &dm());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.edNuEmpregado->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tela.edNuEmpregado, "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 1");
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco == tela.edNuCopias || tela.edNuCopias->isAncestorOf(foco)) << kvtest::NomeControle(foco).toStdString();
    tela.edNuCopias->selectAll();
    QTest::keyClicks(foco, "3");
    QTest::keyClick(foco, Qt::Key_Enter);
    EXPECT_EQ(tela.edNuCopias->value(), 3);
    EXPECT_EQ(QApplication::focusWidget(), tela.btnImprimir) << kvtest::NomeControle(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(documentos.isEmpty());
}

TEST_P(TelasParametros, DeducaoIRRFPatronal)
{
    TfDeducaoIRRFPatronal tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.edAno->text(), "2024");
    EXPECT_TRUE(tela.chkIncluirRescisao->isHidden());

    // the employee brings the employer
    tela.edMatricula->setText("2");
    tela.edMatriculaExit();
    EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 2");
    EXPECT_EQ(tela.edCodigo->text(), "1");
    EXPECT_EQ(tela.edNoEmpregador->text(), "Empregador 1");
    EXPECT_EQ(tela.edCpfEmpregador->text(), "123.456.789-09"); // masked as everywhere

    const TCasoRecusa casos[] = {
        {"", "", "", "2024", "Forneça a matrícula do empregado!"},
        {"", "2", "", "2024", "Forneça o código do empregador!"},
        {"1", "", "", "0", "Forneça o ano de referência!"},
        {"1", "", "", " ", "Forneça o ano de referência!"},
        {"1", "", "", "2O16", "Mês/ano de referência inválido!"},
        {"1", "", "", "-", "Mês/ano de referência inválido!"},
        {"1", "", "", "2005", "Mês/ano de referência inválido!"},
        {"1", "4", "", "2024", "Empregado não trabalha para o empregador indicado!"},
        {"2", "", "", "2024", "Nenhum empregado cadastrado para o empregador!"},
    };
    for (const TCasoRecusa &c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.matricula + "/" + c.ano);
        tela.edCodigo->setText(c.codigo);
        tela.edMatricula->setText(c.matricula);
        tela.edAno->setText(c.ano);
        mensagens.clear();
        tela.btnImprimir->click();
        EXPECT_EQ(mensagens, QStringList({QString::fromUtf8(c.mensagem)}));
    }
    EXPECT_TRUE(documentos.isEmpty());

    // up to 2015 the GPS payments, from 2016 the eSocial collection rows;
    // the termination amounts are always left out. The statements read the
    // program's data module and open in the preview or go to the printer,
    // written as PDF in the documents folder as well.
    kvtest::Insere(dm(), "Pagm_GPS",
                   {{"Matricula", 2}, {"Ano_Ref", 2015}, {"Mes_Ref", 3}, {"Referencia", 4}, {"Vr_INSS_Pat", 100.0},
                    {"Dt_Vencimento", QDate(2015, 4, 7)}});
    for (int referencia : {10, 31})
        kvtest::Insere(dm(), "Simples",
                       {{"Matricula", 2}, {"Ano", 2016}, {"Mes", 5}, {"Id_Referencia", referencia},
                        {"Vr_INSS_Empregador", 100.0}, {"Vr_SAT", 10.0}, {"Dt_Vencimento_INSS", QDate(2016, 6, 7)}});
    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    tela.edMatricula->setText("2");
    tela.edAno->setText("2015");
    mensagens.clear();
    {
        kvtest::CapturaDocumento doc;
        tela.btnVisualizar->click();
        EXPECT_EQ(doc.Vezes, 1);
        EXPECT_TRUE(doc.Textos.join('|').contains(QString::fromUtf8("03/2015|4|Salários|07/04/2015|100,00|")))
            << doc.Textos.join('|').toStdString();
        EXPECT_EQ(kvtest::Apos(doc.Textos, "Empregador"), "Empregador 1");
        EXPECT_EQ(kvtest::Apos(doc.Textos, "CPF do Empregador"), "123.456.789-09");

        tela.edAno->setText("2016");
        glbReportDate = QStringLiteral("2");
        tela.btnVisualizar->click();
        const QString texto = doc.Textos.join('|');
        EXPECT_TRUE(texto.contains(QString::fromUtf8("05/2016|10|Salários|07/06/2016|110,00|"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QString::fromUtf8("Rescisão")));
        EXPECT_TRUE(doc.Textos.contains("Emissão: " + QDate::currentDate().toString("dd/MM/yyyy")));
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    for (const char *arquivo : {"2015_Deducao_IRRF_Patronal_GPS_2_Empregado2.pdf", "2016_Deducao_IRRF_Patronal_2_Empregado2.pdf"})
        EXPECT_TRUE(QFileInfo::exists(glbPastaDocumentos + arquivo)) << arquivo;

    // printing: the copies typed; the employer alone gives one statement for each of its employees
    QTemporaryDir impressora;
    const QString impresso = impressora.filePath("impresso.pdf");
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
    });
    tela.edNuCopias->setValue(2);
    tela.btnImprimir->click();
    EXPECT_EQ(kvtest::PaginasPDF(impresso), 2);
    tela.edMatricula->clear();
    tela.edMatriculaExit();
    tela.edAno->setText("2017");
    tela.btnImprimir->click();
    for (const char *arquivo : {"2017_Deducao_IRRF_Patronal_1_Empregado1.pdf", "2017_Deducao_IRRF_Patronal_2_Empregado2.pdf",
                                "2017_Deducao_IRRF_Patronal_3_Empregado3.pdf"})
        EXPECT_TRUE(QFileInfo::exists(glbPastaDocumentos + arquivo)) << arquivo;
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(TelasParametros);

TEST(SelecaoRelatorios, ReferenciaDigitada)
{
    const struct {
        const char *texto;
        int minimo, maximo;
        std::optional<int> valor;
    } casos[] = {
        {"3", 1, 12, 3},
        {" 12 ", 1, 12, 12},
        {"13", 1, 12, {}},
        {"0", 1, 12, {}},
        {"", 1, 12, {}},
        {"-1", 1, 12, {}},
        {"+3", 1, 12, {}},
        {"1 2", 1, 12, {}},
        {"2006", 2006, 9999, 2006},
        {"2005", 2006, 9999, {}},
        {"99999999999", 1, 9999, {}},
        {"٣", 1, 12, {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(kvselecao::Referencia(QString::fromUtf8(c.texto), c.minimo, c.maximo), c.valor) << c.texto;
    EXPECT_EQ(kvselecao::LocalData("Goiânia", "GO", QDate(2024, 12, 1)), "Goiânia/GO, 1 de Dezembro de 2024");
}

} // namespace
