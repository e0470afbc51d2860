#include "app/uMain.h"
#include "components/qxEdit.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvIni.h"
#include "screens/uFormPadrao.h"
#include "foundation/uGlobal.h"
#include "screens/uMensagemRecibo.h"
#include "screens/uPageControl.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QMenu>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>

namespace {
// A small screen of the kind every register screen is.
class TfTeste : public TfFormPadrao
{
public:
    explicit TfTeste(QWidget *p = nullptr) : TfFormPadrao(p)
    {
        setObjectName("fTeste");
        setWindowTitle("Tela de Teste");
        HelpContext = 123;
        auto *l = new QVBoxLayout(this);
        edNome = new TqxEdit(this);
        edNome->setObjectName("edNome");
        DefineHint(edNome, "Nome;OBRIGATÓRIO");
        edLivre = new QLineEdit(this);
        edLivre->setObjectName("edLivre");
        edTag5 = new QLineEdit(this);
        DefineTag(edTag5, 5);
        grdLista = new QTableView(this);
        grdLista->setObjectName("grdLista");
        modelo.setColumnCount(3);
        for (int c = 0; c < 3; ++c)
            modelo.setHeaderData(c, Qt::Horizontal, QString("Campo%1").arg(c), Qt::UserRole);
        grdLista->setModel(&modelo);
        for (QWidget *w : {static_cast<QWidget *>(edNome), static_cast<QWidget *>(edLivre),
                           static_cast<QWidget *>(edTag5), static_cast<QWidget *>(grdLista)})
            l->addWidget(w);
        setAttribute(Qt::WA_DeleteOnClose);
    }
    TqxEdit *edNome;
    QLineEdit *edLivre, *edTag5;
    QTableView *grdLista;
    QStandardItemModel modelo;
};

QStringList mensagens;
void respondeOk()
{
    mensagens.clear();
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
}
} // namespace

TEST(BaseScreen, OneTabPerScreenEscClosesAndLayoutsSurvive)
{
    kvtest::PastaProgramaTemporaria pasta;
    respondeOk();
    TfMain janela;
    janela.show();

    QPointer<TfTeste> tela = new TfTeste;
    janela.MostraTela(tela, 0);
    janela.MostraTela(tela, 0); // opening again keeps one tab
    EXPECT_EQ(janela.MainPageControl->count(), 1);
    EXPECT_EQ(janela.MainPageControl->tabText(0), "Tela de Teste");
    EXPECT_EQ(janela.MainArea->subWindowList().size(), 1);
    EXPECT_EQ(glbContextoAjuda, 123);

    // required field coloured, untagged plain field gets the window colour, Tag 5 left alone
    EXPECT_EQ(tela->edNome->ColorOnExit(), QColor(255, 255, 225));
    EXPECT_NE(tela->edLivre->palette().color(QPalette::Base), QColor(255, 255, 225));

    EXPECT_FALSE(tela->ValidateRequiredControl(tela->edNome));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], "O campo \"Nome\" não contém valor válido!");
    tela->edNome->setText("Ana");
    EXPECT_TRUE(tela->ValidateRequiredControl(tela->edNome));

    tela->grdLista->setColumnHidden(1, true);
    tela->grdLista->setColumnWidth(2, 177);
    tela->SubWindow()->setGeometry(10, 20, 400, 300);

    // Esc inside a control closes the screen and its tab
    tela->edLivre->setFocus();
    QTest::keyClick(tela->edLivre, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&janela] { return janela.MainArea->subWindowList().isEmpty(); }));
    EXPECT_EQ(janela.MainPageControl->count(), 0);

    TIniFile layout(pasta.caminho() + "Perfis/fTeste.ini");
    EXPECT_TRUE(layout.ReadString("grdLista", "Campo1", "").startsWith("0;"));
    EXPECT_EQ(layout.ReadString("grdLista", "Campo2", ""), "1;177");
    TIniFile estado(pasta.caminho() + "KelvaranFormState.ini");
    EXPECT_EQ(estado.ReadString("fTesteFormState", "Left", ""), "10");
    EXPECT_EQ(estado.ReadString("fTesteFormState", "Saved", ""), "1");

    // reopened: the hidden column and its width come back
    QPointer<TfTeste> outra = new TfTeste;
    DefineFormatosBrasileiros();
    GravaIni(glbArquivoIni, "Preferences", "FormPosition", "NoPosition");
    janela.MostraTela(outra, 0);
    EXPECT_TRUE(outra->grdLista->isColumnHidden(1));
    EXPECT_EQ(outra->grdLista->columnWidth(2), 177);
    EXPECT_EQ(outra->SubWindow()->geometry().topLeft(), QPoint(10, 20));

    // closing through the tab's close button removes both
    emit janela.MainPageControl->tabCloseRequested(0);
    EXPECT_TRUE(QTest::qWaitFor([&janela] { return janela.MainArea->subWindowList().isEmpty(); }));
    EXPECT_EQ(janela.MainPageControl->count(), 0);
    DefineRespondedorMensagem(nullptr);
}

TEST(BaseScreen, MaximisedScreenRestoresAndMovesWithItsTab)
{
    kvtest::PastaProgramaTemporaria pasta;
    respondeOk();
    TfMain janela;
    janela.resize(1366, 768);
    janela.show();
    QPointer<TfTeste> tela = new TfTeste;
    tela->resize(300, 200);
    janela.MostraTela(tela, 0);
    QMdiSubWindow *sw = tela->SubWindow();
    ASSERT_NE(sw, nullptr);
    kvtest::ExecutaEventosPostados();
    const QRect normal = sw->geometry();

    sw->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([sw] { return sw->isMaximized(); }));
    kvtest::ExecutaEventosPostados();
    const QRect area = janela.MainArea->viewport()->rect();
    EXPECT_TRUE(sw->isMaximized());
    EXPECT_EQ(sw->geometry(), area);
    EXPECT_EQ(janela.MainPageControl->count(), 1);
    EXPECT_EQ(janela.MainPageControl->tabText(janela.MainPageControl->currentIndex()), "Tela de Teste");

    sw->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([sw] { return !sw->isMaximized(); }));
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(sw->geometry().size(), normal.size());
    // a restored screen moves and sizes again
    sw->move(40, 30);
    sw->resize(360, 250);
    EXPECT_EQ(sw->geometry(), QRect(40, 30, 360, 250));

    // the title bar's double click maximises and restores too
    const QPoint titulo(sw->width() / 2, sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sw) / 2);
    QTest::mouseMove(sw, titulo);
    QTest::mouseDClick(sw, Qt::LeftButton, {}, titulo);
    EXPECT_TRUE(QTest::qWaitFor([sw] { return sw->isMaximized(); }));
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(sw->geometry(), area);
    sw->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([sw] { return !sw->isMaximized(); }));
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(sw->geometry(), QRect(40, 30, 360, 250));
    tela->Fechar();
    kvtest::ExecutaEventosPostados();
    DefineRespondedorMensagem(nullptr);
}

TEST(BaseScreen, ScreensOpenInsideTheWorkAreaAndDoNotCoverEachOther)
{
    kvtest::PastaProgramaTemporaria pasta;
    respondeOk();
    GravaIni(glbArquivoIni, "Preferences", "FormPosition", "NoPosition");
    TfMain janela;
    janela.resize(1366, 768);
    janela.show();
    const QRect area = janela.MainArea->viewport()->rect();

    // made taller than the area: it opens inside it, whole
    QPointer<TfTeste> alta = new TfTeste;
    alta->resize(500, area.height() + 300);
    janela.MostraTela(alta, 0);
    EXPECT_TRUE(area.contains(alta->SubWindow()->geometry())) << area.height();

    // a screen with no size of its own opens at its content's size
    QPointer<TfTeste> outra = new TfTeste;
    outra->setObjectName("fOutra");
    janela.MostraTela(outra, 0);
    EXPECT_GE(outra->width(), outra->minimumSizeHint().width());
    EXPECT_GE(outra->height(), outra->minimumSizeHint().height());
    EXPECT_TRUE(area.contains(outra->SubWindow()->geometry()));
    // never exactly on top of the one already open
    EXPECT_NE(outra->SubWindow()->geometry().topLeft(), alta->SubWindow()->geometry().topLeft());
    janela.FechaTelas();
    kvtest::ExecutaEventosPostados();
    DefineRespondedorMensagem(nullptr);
}

TEST(BaseScreen, DialogOpensCentredOnTheMainWindow)
{
    kvtest::PastaProgramaTemporaria pasta;
    respondeOk();
    TfMain janela;
    janela.show();
    // the main window opens maximised: a smaller one shows the centring
    janela.showNormal();
    janela.setGeometry(60, 50, 700, 500);
    kvtest::ExecutaEventosPostados();
    QPointer<TfTeste> tela = new TfTeste;
    janela.MostraTela(tela, 0);
    // whatever the placement of the screens, and also when the dialog was
    // closed elsewhere before
    for (const char *posicao : {"LeftTop", "Top", "LeftTop"}) {
        SCOPED_TRACE(posicao);
        GravaIni(glbArquivoIni, "Preferences", "FormPosition", posicao);
        TfMensagemRecibo dialogo(tela);
        dialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        kvtest::ExecutaEventosPostados();
        const QPoint distancia = dialogo.geometry().center() - janela.frameGeometry().center();
        EXPECT_LE(distancia.manhattanLength(), 30)
            << distancia.x() << "," << distancia.y() << " diálogo " << dialogo.frameGeometry().width() << "x"
            << dialogo.frameGeometry().height() << " tela " << dialogo.screen()->availableGeometry().width() << "x"
            << dialogo.screen()->availableGeometry().height();
        dialogo.move(0, 0);
        dialogo.close();
    }
    janela.FechaTelas();
    kvtest::ExecutaEventosPostados();
    DefineRespondedorMensagem(nullptr);
}

TEST(MainWindow, F10AndAltOpenTheMenuBar)
{
    kvtest::PastaProgramaTemporaria pasta;
    respondeOk();
    TfMain janela;
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    auto menuAberto = [&janela]() -> QMenu * {
        for (QMenu *m : janela.findChildren<QMenu *>())
            if (m->isVisible())
                return m;
        return nullptr;
    };

    QTest::keyClick(janela.MainArea, Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuAberto() != nullptr; }));
    EXPECT_EQ(menuAberto()->objectName(), "mnuPrincipalCadastro");
    menuAberto()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuAberto() == nullptr; }));

    // Alt pressed and released alone
    QTest::keyPress(janela.MainArea, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(janela.MainArea, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuAberto() != nullptr; }));
    menuAberto()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuAberto() == nullptr; }));
    // Alt with another key is a shortcut, not the menu bar
    QTest::keyPress(janela.MainArea, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(janela.MainArea, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(janela.MainArea, Qt::Key_Alt, Qt::NoModifier);
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(menuAberto(), nullptr);

    // the items the menus caption with "&" keep their accelerators
    EXPECT_EQ(janela.Acao("mnuSair")->text(), "&Sair");
    EXPECT_EQ(janela.Acao("WindowCascade1")->text(), "&Cascata");
    // the window-arrangement commands speak Portuguese, as the rest of the menu
    EXPECT_EQ(janela.Acao("WindowTileHorizontal1")->text(), "Lado a lado &horizontalmente");
    EXPECT_EQ(janela.Acao("WindowTileVertical1")->text(), "Lado a lado &verticalmente");
    DefineRespondedorMensagem(nullptr);
}

TEST(MainWindowClose, ScheduledBackupQuestion)
{
    struct Caso
    {
        QString dias, proximo;
        bool pergunta;
        int resposta;     // answer to the question
        bool feito;       // the backup screen made a backup
        QString proximoDepois;
    };
    const Caso casos[] = {
        {"7", "14/03/2024", true, mrYes, true, "22/03/2024"},   // yesterday, made: today + 7
        {"7", "15/03/2024", true, mrYes, true, "22/03/2024"},   // today
        {"7", "14/03/2024", true, mrYes, false, "14/03/2024"},  // "Sim" but not made: offered again
        {"7", "14/03/2024", true, mrNo, false, "22/03/2024"},   // "Não": moves on
        {"7", "16/03/2024", false, mrYes, false, "16/03/2024"}, // not yet
        {"7", "0", false, mrYes, false, "0"},
        {"0", "14/03/2024", false, mrYes, false, "14/03/2024"},
        {"x", "14/03/2024", false, mrYes, false, "14/03/2024"},  // invalid interval counts as 0
        {"7", "31/02/2024", false, mrYes, false, "31/02/2024"}, // invalid date counts as 0
    };
    DefineHojeTeste(QDate(2024, 3, 15));
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString("%1 %2 resposta %3 feito %4").arg(c.dias, c.proximo).arg(c.resposta).arg(c.feito).toStdString());
        kvtest::PastaProgramaTemporaria pasta;
        kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"),
                             ("[Preferences]\nDiasBackup=" + c.dias + "\nProximoBackup=" + c.proximo + "\n").toUtf8());
        mensagens.clear();
        const int resposta = c.resposta;
        DefineRespondedorMensagem([resposta](TTipoMensagem, const QString &, const QString &t, int) {
            mensagens << t;
            return resposta;
        });
        int aberturas = 0;
        const bool feito = c.feito;
        DefineAberturaBackupAgendado([&aberturas, feito] {
            ++aberturas;
            return feito;
        });
        {
            TfMain janela;
            janela.show();
            EXPECT_TRUE(janela.close());
        }
        const bool perguntou = !mensagens.isEmpty() && mensagens[0].startsWith("Backup agendado para ");
        EXPECT_EQ(perguntou, c.pergunta);
        if (c.pergunta) {
            EXPECT_EQ(mensagens[0], "Backup agendado para " + c.proximo + ". Deseja realizar a operação?");
            EXPECT_EQ(aberturas, c.resposta == mrYes ? 1 : 0);
        }
        TIniFile ini(pasta.arquivo("Kelvaran.ini"));
        EXPECT_EQ(ini.ReadString("Preferences", "ProximoBackup", ""), c.proximoDepois);
    }
    DefineAberturaBackupAgendado(nullptr);
    DefineRespondedorMensagem(nullptr);
    DefineHojeTeste(QDate());
}

// SIGTERM (a logout, a shutdown) ends the program without a question, even
// with a backup due, and writes the settings.
TEST(MainWindowClose, SigtermEndsWithoutAsking)
{
    DefineHojeTeste(QDate(2024, 3, 15));
    kvtest::PastaProgramaTemporaria pasta;
    kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Preferences]\nDiasBackup=7\nProximoBackup=14/03/2024\n");
    respondeOk();
    int encerramentos = 0;
    {
        TfMain janela;
        janela.show();
        InstalaEncerramentoPorSinal([&] {
            ++encerramentos;
            janela.EncerraSemPerguntar();
        });
        ::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&encerramentos] { return encerramentos > 0; }));
        kvtest::ExecutaEventosPostados();
        EXPECT_EQ(encerramentos, 1);
        EXPECT_FALSE(janela.isVisible());
    }
    InstalaEncerramentoPorSinal([] {});
    // (a later signal ends the test program again, instead of marking it as
    // ending: every message of the tests after this one would vanish)
    kvtest::EncerraTesteComSinais();
    // (the signal's handler itself marked the program as ending)
    EXPECT_TRUE(EncerramentoPedido());
    EsquecePedidoEncerramento();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    TIniFile ini(pasta.arquivo("Kelvaran.ini"));
    EXPECT_EQ(ini.ReadString("Preferences", "ProximoBackup", ""), "14/03/2024"); // asked at the next close
    EXPECT_TRUE(ini.ValueExists("Preferences", "ValorGPS")); // the settings were written
    DefineRespondedorMensagem(nullptr);
    DefineHojeTeste(QDate());
}

// Helpers of the next test, each run in a test program of its own: the
// signal of a logout raised after the test of a logout, or after a
// connection to the Firebird server.
TEST(MainWindowClose, DISABLED_SinalDepois)
{
    ::raise(SIGTERM);
    std::printf("CONTINUOU %d\n", EncerramentoPedido() ? 1 : 0);
}

TEST(MainWindowClose, DISABLED_SinalDepoisDoServidor)
{
    kvtest::BancoTeste banco(TMotor::Firebird);
    ASSERT_TRUE(banco.Disponivel()) << banco.Motivo().toStdString();
    ::raise(SIGTERM);
    std::printf("CONTINUOU %d\n", EncerramentoPedido() ? 1 : 0);
}

// SIGTERM still ends the test program after the test of a logout put the
// program's handler in place, and after a connection to the server put its
// client library's: a user, a CI runner or ctest that stops the tests stops
// it, and the tests after it do not go on with every message vanishing
// unseen (as if the program had been asked to end).
TEST(MainWindowClose, SigtermAindaEncerraOProgramaDeTeste)
{
    struct TCaso
    {
        const char *nome, *testes;
        bool servidor;
    };
    const TCaso casos[] = {
        {"depois do teste do encerramento", "MainWindowClose.SigtermEndsWithoutAsking:MainWindowClose.DISABLED_SinalDepois",
         false},
        {"depois de uma conexão ao servidor", "MainWindowClose.DISABLED_SinalDepoisDoServidor", true},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (const kvtest::TServidorTestes servidor = c.servidor ? kvtest::ServidorTestes() : kvtest::TServidorTestes();
            !servidor.motivo.isEmpty()) {
            if (!servidor.ausente || qEnvironmentVariableIsSet("CI"))
                ADD_FAILURE() << servidor.motivo.toStdString();
            continue;
        }
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + c.testes,
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString saida = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << saida.toStdString();
        EXPECT_FALSE(saida.contains("CONTINUOU")) << saida.toStdString();
        EXPECT_TRUE(saida.contains("RUN      ] MainWindowClose.DISABLED_SinalDepois")) << saida.toStdString();
    }
}

TEST(MainWindow, LeaveAlertsFollowTheDates)
{
    kvtest::PastaProgramaTemporaria pasta;
    kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Preferences]\nAvisarFimLicenca=1\nAvisarFimAuxilio=0\n");
    DefineHojeTeste(QDate(2024, 3, 15));
    QStringList tabelasConsultadas;
    TPassosInicio passos;
    passos.LicencasAVencer = [&](const QString &tabela, const QDate &desde) {
        tabelasConsultadas << tabela;
        EXPECT_EQ(desde, QDate(2024, 3, 15));
        return QList<QPair<int, QDate>>{{1, QDate(2024, 3, 15)}, {2, QDate(2024, 3, 20)}, {3, QDate(2024, 3, 19)}};
    };
    passos.NomeEmpregado = [](int m) { return QString(" Empregada %1 ").arg(m); };
    DefinePassosInicio(passos);
    respondeOk();
    {
        TfMain janela;
        janela.show();
        janela.resize(800, 600);
        janela.EmiteAvisos();
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].toStdString(), "ATENÇÃO! \n\nEmpregada 1:\nLicença-maternidade vence em 15/03/2024\n"
                                              "Empregada 3:\nLicença-maternidade vence em 19/03/2024\n");
        EXPECT_EQ(tabelasConsultadas, QStringList{"Lic_Mat"});
        janela.EmiteAvisos(); // once only
        EXPECT_EQ(mensagens.size(), 1);
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int p) { return p; });
        janela.close();
    }
    DefinePassosInicio(TPassosInicio());
    DefineRespondedorMensagem(nullptr);
    DefineHojeTeste(QDate());
}

// The start imports every shipped file, the lists too, whatever the internet
// setting: the data layer decides by what each table holds.
TEST(MainWindow, StartImportsTheRateFilesAndTheListsWithInternetEnabled)
{
    kvtest::PastaProgramaTemporaria pasta;
    kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Internet]\nDesabilitar Acesso=N\n");
    QStringList arquivos;
    TPassosInicio passos;
    passos.ImportaArquivo = [&](const QString &a) { arquivos << a; };
    DefinePassosInicio(passos);
    respondeOk();
    {
        TfMain janela;
        EXPECT_EQ(arquivos, (QStringList{"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt",
                                         "sf_valores.txt", "tab_paises.txt", "tab_municipios.txt", "tab_capitais.txt",
                                         "tab_feriados_fixos.txt"}));
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int p) { return p; });
        janela.close();
    }
    DefinePassosInicio(TPassosInicio());
    DefineRespondedorMensagem(nullptr);
}
