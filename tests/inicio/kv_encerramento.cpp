// Helper of the tests of a logout (SIGTERM, SIGHUP) that reaches the program
// wherever it stands (a program, not a test):
//   kv_encerramento prepara PASTA N [SERVIDOR:CAMINHO SENHA]
//     a program folder with its settings and a database with the official
//     tables and lists, two employers (of São Paulo and Rio de Janeiro), N employees paid in March 2025 and Rita
//     Lopes (number N + 1), admitted on 02/03/2023 with no vacation recorded;
//   kv_encerramento executa PASTA ESTADO
//     the program itself (its start, main window and message loop, as
//     main() runs them) on that folder, driven through its menus and
//     screens to ESTADO; prints "PRONTO" once there, and what the screens
//     write in their logs:
//       ocioso         the main window with the salary screen open;
//       rescisao       Rescisão de Contrato, asking "Processar a rescisão
//                      assim mesmo?";
//       salario        the collective salary run of 03/2025 under way;
//       decimo         the collective 13th-salary run of 2025 under way;
//       data           "Lista de Empregados" asked for print: its question
//                      of the issue date open;
//       impressora     then its print window open;
//       imprimindo     that list being printed to PASTA/lista.pdf;
//     "salario-completo" and "decimo-completo" run to the end and close the
//     main window, as the user does; "nao-criar" answers "Não" to the
//     start's question of a database to create on the server (the settings
//     name one that is not there), and tells any message after it;
//   kv_encerramento conteudo PASTA [SERVIDOR:CAMINHO SENHA]
//     the rows the runs and the termination write, one line each led by the
//     employee number and a tab, then the outcome of the integrity check,
//     and "PENDENTE n" for each employee whose documents a run left to make.
// The runs make every employee's general payslip.
#include "data/kvLotes.h"
#include "tests/inicio/ajudanteBanco.h"
#include "app/uKelvaran.h"
#include "app/uMain.h"
#include "data/kvConsulta.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvFirebird.h"
#include "data/kvSql.h"
#include "data/uTabelasOficiais.h"
#include "data/udmKelvaran.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarSalario.h"
#include "reports/uListaEmpregados.h"
#include "reports/uPreviewRave.h"
#include "reports/uPrinterRave.h"
#include "reports/uReportDate.h"
#include "reports/kvDocumentosExecucao.h"
#include "reports/udmRave.h"
#include "termination/uProcessarRescisao.h"

#include "components/qxEdit.h"
#include "components/qxRadio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlRecord>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

namespace {

QString prvEstado;
QString prvPasta;

void diz(const QString &linha)
{
    std::printf("%s\n", qPrintable(linha));
    std::fflush(stdout);
}

void prepara(TfdmKelvaran &dm, int n)
{
    dm.EstruturaBaseDados();
    const QString tabelas = QCoreApplication::applicationDirPath() + QStringLiteral("/../Tabelas/");
    for (const QString &a : ArquivosReferenciaInicio())
        ImportaArquivoInicio(dm, a, tabelas);
    dm.EmTransacao([&] {
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) "
                       "values (1, 'Empregador SP', 'SP', 3550308)");
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado, Id_Municipio) "
                       "values (2, 'Empregador RJ', 'RJ', 3304557)");
        for (int i = 1; i <= n; ++i)
            kvajudante::InsereEmpregado(dm, i);
        dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_FGTS, Salario, "
                       "Carga_Horaria_Semanal) values (?, 1, 'Rita Lopes', ?, ?, 2000, 44)",
                       {n + 1, QDate(2023, 3, 2), QDate(2023, 3, 2)});
    });
}

// The salaries of 03/2025 cut short: every employee stored, waiting for his
// general payslip; a file written in the documents folder since the run
// began (none of theirs), so the next start names each one's documents.
void pendentes(TfdmKelvaran &dm)
{
    const int n = dm.ComandoSelect(QStringLiteral("select count(*) from Empregad")).toInt();
    TExecucaoMes execucao(dm, TExecucaoMes::Salarios, 2025, 3);
    TMarcaExecucao marca(execucao, 0, QDate(), QString(), n);
    marca.Inicia();
    QList<int> todos;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula from Empregad order by Matricula"));
    while (q.next())
        todos << q.value(0).toInt();
    for (int m : std::as_const(todos))
        marca.Anota(m, TextoPedidos({TPedidoDocumento{
                           QStringLiteral("ContrachequeGeralSalario"),
                           {QString::number(m), "2025", "3", "2025", "3", "07/04/2025", QString(), QString(),
                            ArgumentoPedido(true), ArgumentoPedido(false), ArgumentoPedido(false),
                            ArgumentoPedido(false), "1", ArgumentoPedido(false)}}}));
    dm.EmTransacao([&] { marca.GravaLote(todos); });
    QFile outro(glbPastaDocumentos + QStringLiteral("Outro documento.pdf"));
    if (!outro.open(QIODevice::WriteOnly) || outro.write("%PDF-1.4\n") < 0)
        throw EKelvaran(QStringLiteral("documento não gravado"));
}

void conteudo(TfdmKelvaran &dm)
{
    kvajudante::ImprimeConteudo(dm, {{"Pagm_Sal", "Ano = 2025"},
                                     {"Pg_13Sal", "Ano = 2025"},
                                     {"GPS", "Ano_Ref = 2025"},
                                     {"Simples", "Ano = 2025"},
                                     {"Rescisao", "1 = 1"},
                                     {"Reg_Finc", "1 = 1"},
                                     {"Empregad", "Dt_Demissao is not null"}});
    // the employees whose documents a run left to make
    for (const TDocumentosPendentes &d : DocumentosPendentes(dm))
        std::printf("PENDENTE %d\n", d.Matricula);
}

// ---- the driver: it acts on the program as a user, one step at a time ----

QString textoModal()
{
    auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return caixa ? caixa->text() : QString();
}

// `acao` once `condicao` holds, looked at every 50 ms; nothing more once
// the program was asked to end.
void quando(const std::function<bool()> &condicao, const std::function<void()> &acao)
{
    if (EncerramentoPedido())
        return;
    if (condicao()) {
        acao();
        return;
    }
    // (what holds the driver up, for the test's output)
    static QString visto;
    const QWidget *m = QApplication::activeModalWidget();
    const QString agora = m ? QString::fromLatin1(m->metaObject()->className()) + ' ' + textoModal() : QString();
    if (agora != visto)
        diz(QStringLiteral("MODAL ") + (visto = agora));
    QTimer::singleShot(50, qApp, [condicao, acao] { quando(condicao, acao); });
}

// A command of the main window's menus, as a click on it.
void menu(const char *nome)
{
    QAction *a = fMain->findChild<QAction *>(QLatin1String(nome));
    if (!a) {
        diz(QStringLiteral("FALHA: sem o comando %1").arg(QLatin1String(nome)));
        return;
    }
    a->trigger();
}

// A click that returns once its command has (a question or a run may take
// a while); the driver goes on meanwhile.
void clicaDepois(QAbstractButton *botao, std::function<void()> depois = {})
{
    QTimer::singleShot(0, qApp, [botao, depois] {
        QTest::mouseClick(botao, Qt::LeftButton);
        if (depois && !EncerramentoPedido())
            depois();
    });
}

// Every line of a screen's log as soon as it is written; "PRONTO" at the
// first employee's, once the run's first batch is stored (the batches are
// small here: the run has more of them to stop before).
void acompanhaLog(QPlainTextEdit *log, const QString &primeiro)
{
    ItensMaximosLote() = 20;
    auto impressas = std::make_shared<int>(0);
    auto pronto = std::make_shared<bool>(false);
    QObject::connect(log, &QPlainTextEdit::textChanged, log, [log, impressas, pronto, primeiro] {
        const QTextDocument *d = log->document();
        for (; *impressas < d->blockCount(); ++*impressas) {
            const QString linha = d->findBlockByNumber(*impressas).text();
            diz(QStringLiteral("LOG ") + linha);
            if (!*pronto && linha.startsWith(primeiro)) {
                *pronto = true;
                diz(QStringLiteral("PRONTO"));
            }
        }
    });
}

void fecha()
{
    QTimer::singleShot(0, qApp, [] {
        diz(QStringLiteral("FIM"));
        fMain->close();
    });
}

void rescisao()
{
    menu("mnuRescisaoContrato");
    TfProcessarRescisao *tela = fProcessarRescisao;
    const QString matricula = QString::number(fdmKelvaran->ComandoSelect(
                                                  QStringLiteral("select max(Matricula) from Empregad"))
                                                  .toInt());
    tela->edMatricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(tela->edMatricula, matricula);
    QTest::keyClick(tela->edMatricula, Qt::Key_Tab);
    tela->edTipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->edTipo, Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15/12/2026"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    diz(QStringLiteral("TELA %1 | %2 | %3").arg(tela->lblNome->text(), tela->edTipo->currentText(),
                                               tela->edDtRescisao->text()));
    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    quando([] { return textoModal().endsWith(QStringLiteral("Processar a rescisão assim mesmo?")); },
           [] { diz(QStringLiteral("PRONTO")); });
    clicaDepois(tela->btnProcessar, [] { diz(QStringLiteral("PROCESSOU")); });
}

void salario(bool completo)
{
    menu("mnuPagSalarios");
    TfProcessarSalario *tela = fProcessarSalario;
    tela->edAno->setText(QStringLiteral("2025"));
    tela->edMes->setText(QStringLiteral("3"));
    tela->chkEmpregadoCorrente->setChecked(false);
    tela->chkContrachequeGeral->setChecked(true);
    acompanhaLog(tela->memProcessamento, QStringLiteral("Matricula n. "));
    clicaDepois(tela->btnProcessar, completo ? std::function<void()>(fecha) : std::function<void()>());
}

void decimo(bool completo)
{
    menu("mnuPagDecimoTerceiro");
    TfProcessarDecimo *tela = fProcessarDecimo;
    tela->edAno->setText(QStringLiteral("2025"));
    tela->edMes->setText(QStringLiteral("12"));
    tela->chkSegundaParcela->SetChecked(true);
    tela->cbEmpregadoCorrente->setChecked(false);
    tela->chkContrachequeGeral->setChecked(true);
    acompanhaLog(tela->memProcessamento, QStringLiteral("Matr"));
    clicaDepois(tela->btnProcessar, completo ? std::function<void()>(fecha) : std::function<void()>());
}

// "Lista de Empregados" asked for print: the issue date asked first (the
// setting as it comes), then the print window.
void impressao(const QString &ate)
{
    menu("mnuListaEmpregados");
    TfListaEmpregados *tela = fListaEmpregados;
    tela->edNuCopias->setValue(ate == QLatin1String("imprimindo") ? 20 : 1);
    quando([] { return fReportDate && fReportDate->isVisible(); },
           [ate] {
               if (ate == QLatin1String("data")) {
                   diz(QStringLiteral("PRONTO"));
                   return;
               }
               clicaDepois(fReportDate->btnOK);
           });
    quando([] { return fPrinterRave && fPrinterRave->isVisible() && fPreviewRave; },
           [ate] {
               if (ate == QLatin1String("impressora")) {
                   diz(QStringLiteral("PRONTO"));
                   return;
               }
               fPreviewRave->Relatorio().ArquivoImpressao = prvPasta + QStringLiteral("/lista.pdf");
               auto *imprimir = fPrinterRave->findChild<QPushButton *>(QStringLiteral("btnImprimir"));
               QTimer::singleShot(0, qApp, [imprimir] {
                   diz(QStringLiteral("PRONTO"));
                   QTest::mouseClick(imprimir, Qt::LeftButton);
                   diz(QStringLiteral("IMPRESSO"));
               });
           });
    clicaDepois(tela->btnImprimir);
}

// The start's question of the database to create on the server answered
// "Não"; any message after it is told and closed.
void naoCria()
{
    quando([] { return textoModal().startsWith(QStringLiteral("Não há banco de dados no caminho")); },
           [] {
               auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
               auto *nao = caixa->findChild<QPushButton *>(QStringLiteral("btnNao"));
               QTimer::singleShot(0, qApp, [nao] {
                   diz(QStringLiteral("RESPONDEU"));
                   QTest::mouseClick(nao, Qt::LeftButton);
               });
               auto vigia = std::make_shared<std::function<void()>>();
               *vigia = [vigia] {
                   quando(
                       [] {
                           return !textoModal().isEmpty() &&
                                  !textoModal().startsWith(QStringLiteral("Não há banco de dados no caminho"));
                       },
                       [vigia] {
                           diz(QStringLiteral("MENSAGEM ") + textoModal());
                           QApplication::activeModalWidget()->close();
                           (*vigia)();
                       });
               };
               (*vigia)();
           });
}

// The main window shown, the start's messages answered by nobody: the state.
void conduz()
{
    if (prvEstado == QLatin1String("nao-criar")) {
        naoCria();
        return;
    }
    // the start's warning of the run cut short, read and closed first
    static bool avisoLido = false;
    if (prvEstado == QLatin1String("verificacao") && !avisoLido) {
        quando([] { return textoModal().startsWith(QStringLiteral("O processamento dos salários de 03/2025, iniciado em ")); },
               [] {
                   avisoLido = true;
                   diz(QStringLiteral("AVISO"));
                   QApplication::activeModalWidget()->close();
                   conduz();
               });
        return;
    }
    quando(
        [] {
            if (!fMain || !fMain->isVisible() || QApplication::activeModalWidget())
                return false;
            // the window the user works in (offscreen, it is activated by hand)
            fMain->activateWindow();
            return fMain->isActiveWindow();
        },
           [] {
               diz(QStringLiteral("JANELA"));
               if (prvEstado == QLatin1String("ocioso")) {
                   menu("mnuPagSalarios");
                   diz(QStringLiteral("PRONTO"));
               } else if (prvEstado == QLatin1String("verificacao")) {
                   // the start's check of the documents goes on under the window
                   diz(VerificacaoInicioEmAndamento() ? QStringLiteral("PRONTO")
                                                      : QStringLiteral("FALHA: sem verificação em andamento"));
               } else if (prvEstado == QLatin1String("rescisao")) {
                   rescisao();
               } else if (prvEstado.startsWith(QLatin1String("salario"))) {
                   salario(prvEstado.endsWith(QLatin1String("-completo")));
               } else if (prvEstado.startsWith(QLatin1String("decimo"))) {
                   decimo(prvEstado.endsWith(QLatin1String("-completo")));
               } else if (prvEstado == QLatin1String("data") || prvEstado == QLatin1String("impressora") ||
                          prvEstado == QLatin1String("imprimindo")) {
                   impressao(prvEstado);
               } else {
                   diz(QStringLiteral("FALHA: estado desconhecido ") + prvEstado);
               }
           });
}

// Runs at the making of the program's application object.
void aoCriarAplicacao()
{
    if (!prvEstado.isEmpty())
        QMetaObject::invokeMethod(qApp, conduz, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(aoCriarAplicacao)

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString modo = args.value(1);
    if (args.size() < 3 || (modo != QLatin1String("prepara") && modo != QLatin1String("executa") &&
                            modo != QLatin1String("conteudo") && modo != QLatin1String("pendentes"))) {
        std::fprintf(stderr, "uso: kv_encerramento prepara PASTA N|executa PASTA ESTADO|conteudo PASTA|"
                             "pendentes PASTA [SERVIDOR:CAMINHO SENHA]\n");
        return 2;
    }
    prvPasta = args[2];
    DefinePastaPrograma(prvPasta);
    if (modo == QLatin1String("executa")) {
        prvEstado = args.value(3);
        int argc1 = 1;
        return ExecutaKelvaran(argc1, argv);
    }
    QApplication app(argc, argv);
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    const bool prep = modo == QLatin1String("prepara");
    const int servidor = prep ? 4 : 3;
    return kvajudante::Executa([&] {
        const bool fb = args.size() >= servidor + 2;
        if (prep) {
            TIniFile ini(glbArquivoIni);
            ini.WriteString(QStringLiteral("Internet"), QStringLiteral("VerificarVersao"), QStringLiteral("0"));
            // a print goes through the print window
            ini.WriteString(QStringLiteral("Preferences"), QStringLiteral("PrinterSetup"), QStringLiteral("1"));
            if (fb) {
                const QString caminho = args[servidor].section(QLatin1Char(':'), 1);
                CriaBancoFirebird(args[servidor].section(QLatin1Char(':'), 0, 0), caminho,
                                  QStringLiteral("SYSDBA"), args[servidor + 1]);
                ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("AliasType"),
                                QStringLiteral("INTRBASE"));
                ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("IPServer"),
                                args[servidor].section(QLatin1Char(':'), 0, 0));
                ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("ServerName"), caminho);
                ini.WriteString(QStringLiteral("CurrentVersion"), QStringLiteral("Password"), args[servidor + 1]);
            }
            if (!ini.UpdateFile())
                throw EKelvaran(QStringLiteral("configurações não gravadas"));
        }
        TfdmKelvaran dm;
        kvajudante::Conecta(dm, args, servidor);
        if (prep)
            prepara(dm, args[3].toInt());
        else if (modo == QLatin1String("pendentes"))
            pendentes(dm);
        else
            conteudo(dm);
        return 0;
    });
}
