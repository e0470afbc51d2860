// The employee list, the payroll summary, the batch payslips and the
// vacation accrual report on both engines: the report calls they make, the
// worksheets they write (read back from the file) and the lines of the
// accrual log.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"
#include "tests/testsupport.h"
#include "tests/xlsxLido.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uPesquisaLista.h"
#include "backup/uCentralDocumentos2.h"
#include "reports/uListaEmpregados.h"
#include "reports/uPedidosDocumento.h"
#include "reports/uRecibosSalario.h"
#include "reports/uRelatorioFerias.h"
#include "reports/uResumoFolha.h"

#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {

struct TChamada
{
    QString Metodo;
    QStringList Argumentos;
};

QStringList mensagens;
QList<TChamada> chamadas;
QString resposta;

class TelasListas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        mensagens.clear();
        chamadas.clear();
        resposta = QStringLiteral("documento.pdf");
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        DefineOuvintePedidos([](const QString &metodo, const QStringList &argumentos) {
            chamadas.append({metodo, argumentos});
            return resposta;
        });
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineAbridorArquivos([this](const QString &arquivo) {
            abertos << arquivo;
            return true;
        });
        DefineHojeTeste(QDate(2024, 3, 5));
        dataRelatorio = glbReportDate;
        glbReportDate = QStringLiteral("1");
        pastaDocumentos = glbPastaDocumentos;
        glbPastaDocumentos = pasta.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        DefineOuvintePedidos({});
        DefineRespondedorMensagem({});
        DefineAbridorArquivos({});
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineHojeTeste(QDate());
        glbReportDate = dataRelatorio;
        glbPastaDocumentos = pastaDocumentos;
        TesteDoisMotores::TearDown();
    }
    void ferias(int matricula, const QDate &ini, int concedida, int processamento, int fracao = 1)
    {
        dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, "
                         "Dt_Ini_Aquisic, Dt_Fim_Aquisic, Faltas, Qt_Prevista, Qt_Concedida, Qt_Convertida, "
                         "Ic_Processamento) values (?, ?, ?, ?, ?, ?, ?, ?, 0, 30, ?, 0, ?)",
                         {matricula, ini.year() + 1, ini.month(), fracao, ini.addYears(1), ini.addYears(1).addDays(concedida),
                          ini, ini.addYears(1).addDays(-1), concedida, processamento});
    }
    QTemporaryDir pasta;
    QStringList abertos;
    QString dataRelatorio, pastaDocumentos;
};

TEST_P(TelasListas, EmployeeListPrintsPerEmployerAndWritesTheWorksheet)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregador(dm(), 2, "SP"); // no employee
    kvtest::Empregador(dm(), 3, "RJ");
    kvtest::Empregado(dm(), 2, 1, QDate(2021, 3, 1), 1800.5);
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
    dm().ComandoExec("update Empregad set CTPS = ?, Dt_Demissao = ? where Matricula = 2",
                     {QStringLiteral("777/01"), QDate(2023, 8, 31)});

    TfListaEmpregados tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), "Lista de Empregados");
    EXPECT_EQ(tela.edPastaPlanilha->text(), pasta.path() + "/");
    EXPECT_EQ(tela.edNomePlanilha->text(), "Lista_Empregados_Empregador_Todos.xlsx");

    // one print job per employer, in code order, employers without employees included
    tela.edNuCopias->setValue(3);
    tela.btnImprimir->click();
    QStringList codigos;
    for (const TChamada &c : chamadas) {
        EXPECT_EQ(c.Metodo, "ListaEmpregados");
        EXPECT_EQ(c.Argumentos.mid(1), (QStringList{"", "", "false", "false", "true", "3"}));
        codigos << c.Argumentos.first();
    }
    EXPECT_EQ(codigos, (QStringList{"1", "2", "3"}));

    mensagens.clear();
    tela.btnExcel->click();
    const QString todos = pasta.filePath("Lista_Empregados_Empregador_Todos.xlsx");
    EXPECT_TRUE(abertos.isEmpty());
    // not shown: said where it was written
    EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" + todos + "\"."});
    mensagens.clear();
    const kvtest::TPlanilhaLida p = kvtest::LePlanilha(todos);
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Celula(1, 1), "LARTAVO");
    EXPECT_EQ(p.Celula(3, 1), "Lista de Empregados por Empregador");
    EXPECT_EQ(p.Celula(4, 1), "05/03/2024");
    EXPECT_EQ(p.Celula(6, 1), "Empregador: Empregador 1");
    const QStringList titulos = {"Empregado", "Salário Atual", "CTPS", "Dt. Admissão", "Dt. Rescisão"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(p.Celula(7, c + 1), titulos[c]);
        EXPECT_EQ(p.Celula(12, c + 1), titulos[c]); // repeated for the next group
    }
    EXPECT_EQ(p.Celula(8, 1), "Empregado 1");
    EXPECT_EQ(p.Celula(8, 2).toDouble(), 1500);
    EXPECT_EQ(p.Celula(8, 4), "06/01/2020");
    EXPECT_EQ(p.Celula(8, 5), "");
    EXPECT_EQ(p.Celula(9, 1), "Empregado 2");
    EXPECT_EQ(p.Celula(9, 2).toDouble(), 1800.5);
    EXPECT_EQ(p.Celula(9, 3), "777/01");
    EXPECT_EQ(p.Celula(9, 5), "31/08/2023");
    EXPECT_EQ(p.Celula(10, 1), ""); // one empty row between groups
    EXPECT_EQ(p.Celula(11, 1), "Empregador: Empregador 3");
    EXPECT_EQ(p.Celula(13, 1), "Empregado 4");
    EXPECT_EQ(p.Celula(14, 1), "");

    // an employer without employees: the heading and an empty name
    tela.edCodigo->setText("2");
    tela.edCodigoExit();
    EXPECT_EQ(tela.edNoEmpregador->text(), "Empregador 2");
    EXPECT_EQ(tela.edNomePlanilha->text(), "Lista_Empregados_Empregador_2.xlsx");
    tela.chkExcel->setChecked(true);
    tela.btnExcel->click();
    const QString dois = pasta.filePath("Lista_Empregados_Empregador_2.xlsx");
    EXPECT_EQ(abertos, QStringList{dois});
    const kvtest::TPlanilhaLida q = kvtest::LePlanilha(dois);
    EXPECT_EQ(q.Celula(6, 1), "Empregador: ");
    EXPECT_EQ(q.Celula(7, 1), "Empregado");
    EXPECT_EQ(q.Celula(8, 1), "");

    // an unknown employer: message, the file still named after the code
    tela.edCodigo->setText("8");
    tela.edCodigoExit();
    EXPECT_EQ(mensagens, QStringList{"Empregador não registrado!"});
    EXPECT_EQ(tela.edNomePlanilha->text(), "Lista_Empregados_Empregador_8.xlsx");
    chamadas.clear();
    mensagens.clear();
    tela.btnVisualizar->click();
    EXPECT_EQ(mensagens, QStringList{"Não existem dados no período indicado."});
    EXPECT_TRUE(chamadas.isEmpty());
}

// An employee number typed that is not registered says so and leaves no
// name of the employee typed before beside it, on the screens that look
// the name up through the shared helper.
TEST_P(TelasListas, UnknownEmployeeLeavesNoNameBeside)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    const auto digita = [](TqxEdit *numero, const QString &texto) {
        numero->setFocus(Qt::TabFocusReason);
        numero->selectAll();
        QTest::keyClicks(numero, texto);
        QTest::keyClick(numero, Qt::Key_Tab);
    };
    const auto confere = [&](QWidget *tela, TqxEdit *numero, QLineEdit *nome) {
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        digita(numero, "1");
        EXPECT_EQ(nome->text(), "Empregado 1");
        mensagens.clear();
        digita(numero, "99");
        EXPECT_EQ(mensagens, QStringList{"Empregado não registrado!"});
        EXPECT_EQ(nome->text(), "");
    };
    {
        TfResumoFolha tela(nullptr, &dm());
        confere(&tela, tela.edMatricula, tela.edNoEmpregado);
    }
    {
        TfRecibosSalario tela(nullptr, &dm());
        confere(&tela, tela.edNuEmpregado, tela.edNoEmpregado);
    }
}

TEST_P(TelasListas, PayrollSummaryChecksAndCalls)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregador(dm(), 3, "RJ");
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
    TfResumoFolha tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.edMes->text(), "3");
    EXPECT_EQ(tela.edAno->text(), "2024");
    // the arrows step the month within 1 to 12, and a typed non-number from 1
    const QList<QToolButton *> setas = tela.findChild<QWidget *>("UpDownMes")->findChildren<QToolButton *>();
    ASSERT_EQ(setas.size(), 2);
    for (const auto &[antes, seta, depois] : std::initializer_list<std::tuple<const char *, int, const char *>>{
             {"3", 0, "4"}, {"12", 0, "12"}, {"1", 1, "1"}, {"x", 0, "1"}}) {
        tela.edMes->setText(antes);
        setas.at(seta)->click();
        EXPECT_EQ(tela.edMes->text(), depois) << antes;
    }
    tela.edMes->setText("3");

    // a zero code empties the field itself
    tela.edCodigo->setText("0");
    tela.edCodigoExit();
    EXPECT_EQ(tela.edCodigo->text(), "");
    // with no employer any employee is taken
    tela.edMatricula->setText("4");
    tela.edMatriculaExit();
    EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 4");
    tela.btnImprimir->click();
    EXPECT_EQ(mensagens, QStringList{"Forneça o código do empregador!"});

    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    mensagens.clear();
    tela.edMatriculaExit();
    EXPECT_EQ(mensagens, QStringList{"Empregado não trabalha para o empregador indicado!"});
    EXPECT_EQ(tela.edMatricula->GetValueInteger(), 0);
    EXPECT_EQ(tela.edNoEmpregado->text(), "");

    struct Caso
    {
        const char *mes, *ano, *mensagem;
    };
    const Caso recusas[] = {
        {"", "2024", "Forneça o mês de referência!"},
        {"3", " ", "Forneça o ano de referência!"},
        {"3x", "2024", "O campo \"Mês\" não contém valor válido!"},
        {"3", "2024.5", "O campo \"Ano\" não contém valor válido!"},
    };
    for (const Caso &c : recusas) {
        mensagens.clear();
        chamadas.clear();
        tela.edMes->setText(c.mes);
        tela.edAno->setText(c.ano);
        tela.btnVisualizar->click();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(chamadas.isEmpty());
    }

    mensagens.clear();
    tela.edMes->setText("2");
    tela.edAno->setText("2024");
    tela.edMatricula->setText("1");
    tela.edMatriculaExit();
    tela.edNuCopias->setValue(2);
    tela.btnImprimir->click();
    tela.chkValeTransporte->setChecked(true);
    resposta.clear();
    tela.btnVisualizar->click();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].Metodo, "ResumoFolha");
    EXPECT_EQ(chamadas[0].Argumentos,
              (QStringList{"1", "Empregador 1", "2024", "2", "1", "", "", "false", "false", "true", "2"}));
    EXPECT_EQ(chamadas[1].Metodo, "ResumoVale");
    EXPECT_EQ(chamadas[1].Argumentos.mid(7), (QStringList{"false", "true", "false", "0"}));
    EXPECT_EQ(mensagens, QStringList{"Não dados disponíveis para a referência (Mês/Ano) solicitada!"});
}

TEST_P(TelasListas, BatchPayslipsOnePerChosenEmployee)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregador(dm(), 3, "RJ");
    kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
    kvtest::Empregado(dm(), 2, 1, QDate(2021, 3, 1), 1800);
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    kvtest::Empregado(dm(), 3, 1, QDate(2019, 5, 2), 1600);
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 3", {QDate(2023, 8, 31)});

    TfRecibosSalario tela(nullptr, &dm());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), "DOCUMENTOS");
    EXPECT_EQ(tela.edMesVale->text(), "3");
    EXPECT_EQ(tela.edAnoVale->text(), "2024");
    // a voucher month typed stands until the salary month changes
    tela.edMesVale->setText("1");
    tela.edMes->setText("2");
    EXPECT_EQ(tela.edMesVale->text(), "2");

    auto matriculas = [] {
        QStringList r;
        for (const TChamada &c : chamadas)
            r << c.Argumentos.first();
        return r;
    };
    // every active employee of every employer, by employer and number
    tela.edMensagem1->setText("Boas festas");
    tela.edNuCopias->setValue(2);
    tela.btnImprimirClick();
    EXPECT_EQ(matriculas(), (QStringList{"1", "2", "4"}));
    ASSERT_FALSE(chamadas.isEmpty());
    EXPECT_EQ(chamadas[0].Metodo, "ContrachequeGeralSalario");
    EXPECT_EQ(chamadas[0].Argumentos.mid(1),
              (QStringList{"2024", "2", "2024", "2", "", "", "Boas festas\r\n\r\n", "false", "false", "false", "true",
                           "2", "false"}));

    // dismissed employees too; the receipt layout
    chamadas.clear();
    tela.chkAtivos->setChecked(false);
    tela.radContrachequeRecibo->setChecked(true);
    tela.edCodigo->setText("1");
    tela.btnImprimirClick();
    EXPECT_EQ(matriculas(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(chamadas[0].Metodo, "ContrachequeReciboSalario");

    // an unreadable voucher year stops before any payslip
    chamadas.clear();
    tela.edAnoVale->setText("2O24");
    tela.btnImprimirClick();
    EXPECT_EQ(mensagens, QStringList{"O campo \"Ano do vale-transporte\" não contém valor válido!"});
    EXPECT_TRUE(chamadas.isEmpty());
    tela.edAnoVale->setText("2024");

    // the preview asks for the employee, then shows one payslip
    mensagens.clear();
    tela.btnVisualizarClick();
    EXPECT_EQ(mensagens, QStringList{"O campo \"Empregado\" não contém valor válido!"});
    EXPECT_TRUE(chamadas.isEmpty());
    mensagens.clear();
    tela.edNuEmpregado->setText("2");
    resposta = QStringLiteral("nil");
    tela.btnVisualizarClick();
    EXPECT_EQ(matriculas(), QStringList{"2"});
    EXPECT_EQ(chamadas[0].Argumentos.mid(10), (QStringList{"true", "false", "0", "false"}));
    EXPECT_EQ(mensagens, QStringList{"Não existem dados no período indicado."});

    // no employee found
    mensagens.clear();
    chamadas.clear();
    tela.edNuEmpregado->setText("4"); // employer 3, not 1
    tela.btnImprimirClick();
    EXPECT_EQ(mensagens, QStringList{"Não existem dados no período indicado."});
    EXPECT_TRUE(chamadas.isEmpty());
}

// A code typed, then erased: the box reads "0", and the screens take it as
// no code typed. The "Todos" worksheet keeps every employer (it was written
// with headings only, over the complete one), the batch payslips print every
// employee and the preview asks for the employer.
TEST_P(TelasListas, EmptiedCodeBoxIsNoCode)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregador(dm(), 3, "RJ");
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    kvtest::Empregado(dm(), 4, 3, QDate(2022, 2, 1), 1700);
    {
        TfListaEmpregados tela(nullptr, &dm());
        tela.show();
        EXPECT_EQ(kvtest::DigitaEEsvazia(tela.edCodigo, "1"), "");
        EXPECT_EQ(tela.edNoEmpregador->text(), "");
        EXPECT_EQ(tela.edNomePlanilha->text(), "Lista_Empregados_Empregador_Todos.xlsx");
        QTest::mouseClick(tela.btnExcel, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" +
                                         pasta.filePath("Lista_Empregados_Empregador_Todos.xlsx") + "\"."});
        mensagens.clear();
        const kvtest::TPlanilhaLida p = kvtest::LePlanilha(pasta.filePath("Lista_Empregados_Empregador_Todos.xlsx"));
        ASSERT_TRUE(p.Aberta);
        EXPECT_EQ(p.Celula(6, 1), "Empregador: Empregador 1");
        EXPECT_EQ(p.Celula(8, 1), "Empregado 1");
        EXPECT_EQ(p.Celula(10, 1), "Empregador: Empregador 3");
        EXPECT_EQ(p.Celula(12, 1), "Empregado 4");
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"Lista_Empregados_Empregador_Todos.xlsx"});
        // printed: one document per employer
        QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
        QStringList codigos;
        for (const TChamada &c : chamadas)
            codigos << c.Argumentos.first();
        EXPECT_EQ(codigos, (QStringList{"1", "3"}));
    }
    chamadas.clear();
    {
        TfRecibosSalario tela(nullptr, &dm());
        tela.show();
        EXPECT_EQ(kvtest::DigitaEEsvazia(tela.edCodigo, "3"), "");
        EXPECT_EQ(kvtest::DigitaEEsvazia(tela.edNuEmpregado, "4"), "");
        EXPECT_EQ(tela.edNoEmpregado->text(), "");
        QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList());
        QStringList matriculas;
        for (const TChamada &c : chamadas)
            matriculas << c.Argumentos.first();
        EXPECT_EQ(matriculas, (QStringList{"1", "4"}));
        chamadas.clear();
        QTest::mouseClick(tela.btnVisualizar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"O campo \"Empregador\" não contém valor válido!"});
        EXPECT_TRUE(chamadas.isEmpty());
    }
}

// A worksheet name typed in "Nome da planilha" goes through the documents'
// safe-name rule: "../" never leaves the folder of "Pasta onde será gravada
// a planilha", where the document centre lists the file. A name that would
// start with "." (hidden, so never listed) or is empty is refused; a long
// name is cut before its extension, and the worksheet always ends in .xlsx.
TEST_P(TelasListas, TypedWorksheetNameStaysInItsFolder)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    const QString docs = pasta.filePath("docs");
    ASSERT_TRUE(QDir().mkpath(docs));
    glbPastaDocumentos = docs + QLatin1Char('/');
    TfListaEmpregados tela(nullptr, &dm());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(tela.edPastaPlanilha->text(), docs + "/");
    auto digitaNome = [&](const QString &nome) {
        QTest::mouseClick(tela.edNomePlanilha, Qt::LeftButton);
        tela.edNomePlanilha->selectAll();
        QTest::keyClick(tela.edNomePlanilha, Qt::Key_Delete);
        for (const QChar ch : nome) // QTest::keyClicks takes ASCII only
            QTest::sendKeyEvent(QTest::Click, tela.edNomePlanilha, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::mouseClick(tela.btnExcel, Qt::LeftButton);
    };
    // a long name is cut before its extension; a worksheet always ends in .xlsx
    const QByteArray longo = QByteArray(120, 'a') + ".xlsx";
    const QByteArray cortado = QByteArray(95, 'a') + ".xlsx";
    const struct
    {
        const char *digitado, *gravado, *mensagem;
    } casos[] = {
        {"Relatórios/../../Relação.xlsx", "Relatórios_._._Relação.xlsx", nullptr},
        {"lista", "lista.xlsx", nullptr},
        {"Folha de março.XLS", "Folha de março.xlsx", nullptr},
        {longo.constData(), cortado.constData(), nullptr},
        {"..\\..\\Lista.xlsx", nullptr, "refused"},
        {"../../Relação.xlsx", nullptr, "refused"},
        {".oculta.xlsx", nullptr, "refused"},
        {"   ", nullptr, "refused"},
    };
    const QString recusa = QStringLiteral("O nome da planilha não é válido! Informe um nome de arquivo que não esteja "
                                          "vazio nem comece com \".\".");
    for (const auto &c : casos) {
        mensagens.clear();
        digitaNome(QString::fromUtf8(c.digitado));
        if (c.mensagem) {
            EXPECT_EQ(mensagens, QStringList{recusa}) << c.digitado;
            EXPECT_EQ(QApplication::focusWidget(), tela.edNomePlanilha) << c.digitado;
        } else {
            EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" + docs + "/" + QString::fromUtf8(c.gravado) + "\"."})
                << c.digitado;
            EXPECT_EQ(tela.edNomePlanilha->text(), QString::fromUtf8(c.gravado));
            EXPECT_TRUE(QFileInfo::exists(docs + "/" + QString::fromUtf8(c.gravado))) << c.digitado;
        }
    }
    // nothing written outside the folder, nothing hidden inside it
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(docs).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Folha de março.xlsx", "Relatórios_._._Relação.xlsx", QString::fromLatin1(cortado),
                           "lista.xlsx"}));
    TfCentralDocumentos2 central;
    central.show();
    QStringList listados;
    for (int i = 0; i < central.ListDocsFiltrados->count(); ++i)
        listados << central.ListDocsFiltrados->item(i)->text();
    EXPECT_TRUE(listados.contains("Relatórios_._._Relação.xlsx")) << listados.join(", ").toStdString();
}

TEST_P(TelasListas, VacationAccrualLogAndWorksheet)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregador(dm(), 2, "SP");
    kvtest::Empregador(dm(), 3, "RJ");
    kvtest::Empregador(dm(), 4, "GO");
    // three ended periods: granted in full, granted in part, none recorded
    kvtest::Empregado(dm(), 1, 1, QDate(2021, 3, 5), 1500);
    ferias(1, QDate(2021, 3, 5), 30, 1);
    ferias(1, QDate(2022, 3, 5), 10, 1);
    // the second period ends today: not yet examined
    kvtest::Empregado(dm(), 3, 2, QDate(2022, 3, 6), 1500);
    // admitted on 29 February: periods end on 27 February in common years
    kvtest::Empregado(dm(), 5, 3, QDate(2020, 2, 29), 1500);
    ferias(5, QDate(2020, 2, 29), 30, 2);
    ferias(5, QDate(2021, 2, 28), 30, 1);
    ferias(5, QDate(2022, 2, 28), 30, 1);
    ferias(5, QDate(2023, 2, 28), 30, 1);
    // less than a year, with a recorded period ending after today
    kvtest::Empregado(dm(), 2, 4, QDate(2023, 6, 1), 1500);
    ferias(2, QDate(2023, 6, 1), 30, 1);
    // dismissed
    kvtest::Empregado(dm(), 6, 1, QDate(2015, 1, 5), 1500);
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 6", {QDate(2023, 1, 5)});

    TfRelatorioFerias tela(nullptr, &dm());
    tela.show();
    tela.chkExcel->setChecked(false);
    auto log = [&] { return tela.RichLog->toPlainText().split('\n'); };
    const QString emp1 = "  Empregado: 1 - Empregado 1 - Admissão: 05/03/2021 - Tempo Serviço: 1097 dias";
    const QString emp3 = "  Empregado: 3 - Empregado 3 - Admissão: 06/03/2022 - Tempo Serviço: 731 dias";
    const QString emp5 = "  Empregado: 5 - Empregado 5 - Admissão: 29/02/2020 - Tempo Serviço: 1467 dias";
    const QString emp2 = "  Empregado: 2 - Empregado 2 - Admissão: 01/06/2023 - Tempo Serviço: 279 dias";

    tela.btnMontarRelatorio->click();
    EXPECT_EQ(log(), (QStringList{"EMPREGADOR: Empregador 1", emp1,
                                  "  => Período aquisitivo incompleto: 05/03/2022 a 04/03/2023",
                                  "  => Período aquisitivo aberto: 05/03/2023 a 04/03/2024",
                                  "EMPREGADOR: Empregador 2", emp3,
                                  "  => Período aquisitivo aberto: 06/03/2022 a 05/03/2023"}));

    tela.chkIncluirProcessadas->setChecked(true);
    tela.btnMontarRelatorio->click();
    EXPECT_EQ(log(), (QStringList{"EMPREGADOR: Empregador 1", emp1,
                                  "  => Período aquisitivo processado: 05/03/2021 a 04/03/2022",
                                  "  => Período aquisitivo incompleto: 05/03/2022 a 04/03/2023",
                                  "  => Período aquisitivo aberto: 05/03/2023 a 04/03/2024",
                                  "EMPREGADOR: Empregador 2", emp3,
                                  "  => Período aquisitivo aberto: 06/03/2022 a 05/03/2023",
                                  "EMPREGADOR: Empregador 3", emp5,
                                  "  => Período aquisitivo processado: 29/02/2020 a 27/02/2021",
                                  "  => Período aquisitivo processado: 28/02/2021 a 27/02/2022",
                                  "  => Período aquisitivo processado: 28/02/2022 a 27/02/2023",
                                  "  => Período aquisitivo processado: 28/02/2023 a 28/02/2024",
                                  "EMPREGADOR: Empregador 4", emp2,
                                  "  => Período aquisitivo processado: 01/06/2023 a 31/05/2024"}));

    // only the last status of each employee
    tela.chkUltimaOcorrencia->setChecked(true);
    tela.edCodigo->setText("1");
    tela.edCodigoExit();
    EXPECT_EQ(tela.edNoEmpregador->text(), "Empregador 1");
    EXPECT_TRUE(tela.RichLog->toPlainText().isEmpty()); // a new employer empties the log
    tela.btnMontarRelatorio->click();
    EXPECT_EQ(log(), (QStringList{"EMPREGADOR: Empregador 1", emp1,
                                  "  => Período aquisitivo aberto: 05/03/2023 a 04/03/2024"}));

    // the worksheet holds the log's lines from row 6 on
    tela.chkExcel->setChecked(true);
    tela.btnExportarExcel->click();
    const QString arquivo = pasta.filePath("Apuracao_Ferias_1.xlsx");
    EXPECT_EQ(abertos, QStringList{arquivo});
    const kvtest::TPlanilhaLida p = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Celula(1, 1), "LARTAVO");
    EXPECT_EQ(p.Celula(3, 1), "Relatório Apuração de Férias");
    EXPECT_EQ(p.Celula(4, 1), "05/03/2024");
    EXPECT_EQ(p.Celula(6, 1), "EMPREGADOR: Empregador 1");
    EXPECT_EQ(p.Celula(7, 1), emp1);
    EXPECT_EQ(p.Celula(8, 1), "  => Período aquisitivo aberto: 05/03/2023 a 04/03/2024");
    EXPECT_EQ(p.Celula(9, 1), "");

    // an employer whose only employee has no ended period, one with none
    tela.chkIncluirProcessadas->setChecked(false);
    tela.edCodigo->setText("4");
    tela.btnMontarRelatorio->click();
    EXPECT_EQ(log(), QStringList{"Períodos aquisitivos não detectados!"});
    tela.edCodigo->setText("9");
    tela.btnMontarRelatorio->click();
    EXPECT_EQ(log(), QStringList{"Não existem empregados ativos no momento!"});

    // all employers: "Todos"; an empty log exports nothing
    tela.edCodigo->clear();
    tela.btnMontarRelatorio->click();
    tela.chkExcel->setChecked(false);
    mensagens.clear();
    tela.btnExportarExcel->click();
    EXPECT_TRUE(QFile::exists(pasta.filePath("Apuracao_Ferias_Todos.xlsx")));
    EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" + pasta.filePath("Apuracao_Ferias_Todos.xlsx") + "\"."});
    mensagens.clear();
    tela.edCodigo->setText("3");
    tela.btnExportarExcel->click();
    EXPECT_EQ(mensagens, QStringList{"Não existem dados para exportar!"});
    EXPECT_FALSE(QFile::exists(pasta.filePath("Apuracao_Ferias_3.xlsx")));
}

TEST_P(TelasListas, IncompletePeriodFollowsTheDaysDue)
{
    kvtest::Empregador(dm(), 1, "DF");
    kvtest::Empregado(dm(), 1, 1, QDate(2021, 3, 5), 1500);
    TfRelatorioFerias tela(nullptr, &dm());
    const QDate ini(2021, 3, 5), fim(2022, 3, 4);
    // no row: nothing granted, not incomplete
    EXPECT_FALSE(tela.PeriodoIncompleto(1, ini, fim));
    ferias(1, ini, 0, 1);
    EXPECT_FALSE(tela.PeriodoIncompleto(1, ini, fim)); // 0 days granted
    ferias(1, ini, 20, 1, 2);
    EXPECT_TRUE(tela.PeriodoIncompleto(1, ini, fim)); // 20 of 30
    // part-time hours: fewer days due
    struct Caso
    {
        const char *horas;
        bool incompleto;
    };
    for (const Caso c : {Caso{"25", false}, Caso{"25.5", true}, Caso{"0", true}}) {
        SCOPED_TRACE(c.horas);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = ? where Matricula = 1",
                         {QString::fromLatin1(c.horas).toDouble()});
        EXPECT_EQ(tela.PeriodoIncompleto(1, ini, fim), c.incompleto);
    }
}

KV_INSTANCIA_DOIS_MOTORES(TelasListas);

} // namespace
