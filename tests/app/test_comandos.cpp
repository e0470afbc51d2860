// Every command of the main window's menus and tool bar: the screen it opens
// (in a tab, or as a modal tool answered here), the variants of the screens
// that two commands share, the document and help commands, the window
// arrangement and the register screen's menu taken into the menu bar.
#include "app/uAddTools.h"
#include "app/uMain.h"
#include "app/uTelas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uPadraoCadastro.h"
#include "screens/uPageControl.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {
struct TModalVisto
{
    QString nome, titulo;
    int telasAbertas = -1;
    int contexto = -1;
};

// Answers every modal dialog shown while it lives: notes it and closes it.
class TRespondeModais
{
public:
    explicit TRespondeModais(TfMain *janela) : prvJanela(janela)
    {
        QObject::connect(&prvTimer, &QTimer::timeout, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || d == prvUltimo)
                return;
            prvUltimo = d;
            vistos.append({d->objectName(), d->windowTitle(), int(prvJanela->MainArea->subWindowList().size()),
                           glbContextoAjuda});
            d->reject();
        });
        prvTimer.start(5);
    }
    QList<TModalVisto> vistos;

private:
    TfMain *prvJanela;
    QTimer prvTimer;
    QPointer<QDialog> prvUltimo;
};

class ComandosMain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefineArquivoFerramentas(pasta.arquivo("Registro.ini"));
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        DefineAbridorArquivos([this](const QString &a) {
            abertos << a;
            return abridorResponde;
        });
        janela = new TfMain;
        janela->show();
    }
    void TearDown() override
    {
        janela->FechaTelas();
        delete janela;
        DefineEscolhaDocumento(nullptr);
        DefineAbridorArquivos(nullptr);
        DefineRespondedorMensagem(nullptr);
        DefineArquivoFerramentas(QString());
    }
    QStringList abasAbertas() const
    {
        QStringList r;
        for (int i = 0; i < janela->MainPageControl->count(); ++i)
            r << janela->MainPageControl->PageName(i);
        return r;
    }

    kvtest::PastaProgramaTemporaria pasta;
    TfMain *janela = nullptr;
    QStringList mensagens, abertos;
    bool abridorResponde = true;
};
} // namespace

TEST_F(ComandosMain, EveryScreenCommandOpensItsScreen)
{
    TRespondeModais modais(janela);
    int telas = 0;
    for (const TComando &c : ::Comandos()) {
        if (c.Tipo != TTipoComando::Tela)
            continue;
        ++telas;
        SCOPED_TRACE(c.Item.toStdString());
        const TTela *t = Tela(c.Alvo);
        ASSERT_NE(t, nullptr);
        QAction *a = janela->Acao(c.Item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), c.Titulo);
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_EQ(a->property("ImageIndex").toInt(), c.Imagem);

        const int modaisAntes = int(modais.vistos.size());
        janela->MainArea->closeAllSubWindows();
        ASSERT_TRUE(QTest::qWaitFor([this] { return janela->MainArea->subWindowList().isEmpty(); }));
        kvtest::ExecutaEventosPostados();
        if (c.Desabilitado) {
            // built but out of the user's reach; its screen still opens
            EXPECT_FALSE(a->isEnabled());
            EXPECT_FALSE(a->isVisible());
            janela->ExecutaComando(c);
        } else {
            a->trigger();
        }
        const int esperado = t->ContextoAjuda != 0 ? t->ContextoAjuda : 10;
        if (t->Abertura == TAbertura::Aba) {
            QPointer<QDialog> tela = VariavelTela(c.Alvo);
            ASSERT_TRUE(tela);
            EXPECT_EQ(tela->objectName(), t->Nome);
            EXPECT_EQ(janela->TelaDaAba(t->Nome), tela.data());
            const int aba = janela->MainPageControl->IndexOfPage(t->Nome);
            ASSERT_GE(aba, 0);
            EXPECT_EQ(janela->MainPageControl->currentIndex(), aba);
            EXPECT_EQ(janela->MainPageControl->tabText(aba), tela->windowTitle());
            if (!TelaConstruida(c.Alvo)) {
                EXPECT_EQ(tela->windowTitle(), c.Titulo);
            }
            EXPECT_EQ(glbContextoAjuda, esperado);
            // closed through its tab: screen, tab and global variable go
            emit janela->MainPageControl->tabCloseRequested(aba);
            EXPECT_TRUE(QTest::qWaitFor([&c] { return !VariavelTela(c.Alvo); }));
            kvtest::ExecutaEventosPostados();
            EXPECT_LT(janela->MainPageControl->IndexOfPage(t->Nome), 0);
        } else {
            ASSERT_EQ(modais.vistos.size(), modaisAntes + 1);
            const TModalVisto &m = modais.vistos.last();
            EXPECT_EQ(m.nome, t->Nome);
            if (!TelaConstruida(c.Alvo)) {
                EXPECT_EQ(m.titulo, c.Titulo);
            }
            if (t->CopiaContexto) {
                EXPECT_EQ(m.contexto, esperado);
            }
            EXPECT_FALSE(VariavelTela(c.Alvo)); // released after showing
        }
    }
    EXPECT_GT(telas, 90);
}

TEST_F(ComandosMain, MenuBarAndToolBarFollowTheirTables)
{
    QStringList titulos;
    for (QAction *a : janela->menuBar()->actions())
        titulos << a->text();
    EXPECT_EQ(titulos, MenusPrincipais());

    // every button runs its menu command; the four rate-table buttons are hidden
    QStringList dicas, ocultos;
    for (QAction *a : janela->ToolBar1->actions()) {
        if (a->isSeparator())
            continue;
        dicas << a->toolTip();
        if (!a->isVisible())
            ocultos << a->toolTip();
    }
    EXPECT_EQ(dicas.size(), 34);
    EXPECT_EQ(dicas.first(), "Registrar Empregador");
    EXPECT_EQ(dicas.last(), "Sair do aplicativo");
    EXPECT_EQ(ocultos, (QStringList{"Registrar Alíquotas IR", "Registrar Alíquotas INSS",
                                    "Registrar Salários Mínimos Regionais", "Registrar Salário-Família"}));
    janela->Acao("btnPagSalarios")->trigger();
    EXPECT_EQ(abasAbertas(), QStringList{"fProcessarSalario"});

    // hidden and disabled items, the one shortcut
    EXPECT_FALSE(janela->Acao("mnuGRFP")->isVisible());
    EXPECT_FALSE(janela->Acao("mnuGRFP")->isEnabled());
    EXPECT_EQ(janela->Acao("mnuSair")->shortcut(), QKeySequence("Alt+F4"));
    int atalhos = 0;
    for (const TComando &c : ::Comandos())
        atalhos += janela->Acao(c.Item)->shortcut().isEmpty() ? 0 : 1;
    EXPECT_EQ(atalhos, 1);
}

TEST_F(ComandosMain, OneScreenTwoCommands)
{
    // the notice screen from both menus: one screen, one tab
    janela->Acao("mnuAvisoPrevio2")->trigger();
    janela->Acao("mnuAvisoPrevio")->trigger();
    EXPECT_EQ(abasAbertas(), QStringList{"fProcessarAviso"});
    EXPECT_EQ(janela->MainArea->subWindowList().size(), 1);

    // suspension, then warning on the open screen: switched, tab caption kept
    janela->Acao("mnuCartaSuspensao")->trigger();
    QDialog *carta = VariavelTela("TfAdvertencia");
    ASSERT_TRUE(carta);
    EXPECT_EQ(carta->property("TipoFormulario").toString(), "Suspensão");
    EXPECT_EQ(carta->findChild<QLabel *>("lbTipo")->text(), "CARTA DE SUSPENSÃO DISCIPLINAR");
    EXPECT_EQ(carta->findChild<QLabel *>("lbNuDias")->text(), "Número de dias de suspensão (aplicado)");
    EXPECT_FALSE(carta->findChild<QLineEdit *>("edDtSuspensao")->isHidden());
    janela->Acao("mnuCartaAdvertencia")->trigger();
    EXPECT_EQ(VariavelTela("TfAdvertencia").data(), carta);
    EXPECT_EQ(carta->property("TipoFormulario").toString(), "Advertência");
    EXPECT_EQ(carta->findChild<QLabel *>("lbTipo")->text(), "CARTA DE ADVERTÊNCIA");
    EXPECT_EQ(carta->findChild<QLabel *>("lbNuDias")->text(), "Número de dias de suspensão (previsto)");
    // the date field a suspension showed stays for the warning
    EXPECT_FALSE(carta->findChild<QLineEdit *>("edDtSuspensao")->isHidden());
    EXPECT_FALSE(carta->findChild<QLabel *>("lbDtSuspensao")->isHidden());
    const int aba = janela->MainPageControl->IndexOfPage("fAdvertencia");
    EXPECT_EQ(janela->MainPageControl->tabText(aba), "Carta de Advertência/Suspensão");

    struct Caso
    {
        const char *item, *classe, *tipo, *rotulo;
    };
    const Caso casos[] = {
        {"mnuComprovanteEntregaCTPS", "TfCTPS", "Entrega", "COMPROVANTE DE ENTREGA DE CTPS"},
        {"mnuComprovanteRestituicaoCTPS", "TfCTPS", "Restituição", "COMPROVANTE DE RESTITUIÇÃO DE CTPS"},
        {"mnuDesistenciaValeTransporte", "TfValeTransporte", "Desistência", "DESISTÊNCIA DE VALE-TRANSPORTE"},
        {"mnuDeclaracaoValeTransporte", "TfValeTransporte", "Solicitação", "SOLICITAÇÃO DE VALE-TRANSPORTE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        janela->Acao(c.item)->trigger();
        QDialog *t = VariavelTela(c.classe);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->property("TipoFormulario").toString(), QString::fromUtf8(c.tipo));
        EXPECT_EQ(t->findChild<QLabel *>("lbTipo")->text(), QString::fromUtf8(c.rotulo));
        if (QString(c.classe) == "TfValeTransporte") {
            const bool desistencia = QString::fromUtf8(c.tipo) == "Desistência";
            EXPECT_EQ(t->findChild<QWidget *>("rgMotivoDesistencia")->isHidden(), !desistencia);
            EXPECT_EQ(t->findChild<QWidget *>("edQtValeTransporte")->isHidden(), desistencia);
            EXPECT_EQ(t->findChild<QWidget *>("lbQtValeTransporte")->isHidden(), desistencia);
            EXPECT_EQ(t->findChild<QGroupBox *>("grpDadosFormulario")->title(),
                      desistencia ? " Dados da Desistência " : " Dados da Solicitação ");
        }
    }
}

TEST_F(ComandosMain, MaintenanceToolsCloseTheScreensFirst)
{
    struct Caso
    {
        const char *item;
        bool fecha;
    };
    const Caso casos[] = {
        {"mnuIndexarTabelas", true},        {"mnuRepararTabelas", true},
        {"mnuVerificarBaseDados", true},    {"mnuBackupRestoreAvancada", false},
        {"mnuPreferencias", false},         {"mnuAjudaSobre", false},
    };
    TRespondeModais modais(janela);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        for (const char *item : {"mnuEmpregador", "mnuEmpregado", "mnuDependente"})
            janela->Acao(item)->trigger();
        ASSERT_EQ(janela->MainArea->subWindowList().size(), 3);
        janela->Acao(c.item)->trigger();
        ASSERT_FALSE(modais.vistos.isEmpty());
        EXPECT_EQ(modais.vistos.last().telasAbertas, c.fecha ? 0 : 3);
        kvtest::ExecutaEventosPostados();
        EXPECT_EQ(janela->MainArea->subWindowList().size(), c.fecha ? 0 : 3);
        EXPECT_EQ(janela->MainPageControl->count(), c.fecha ? 0 : 3);
        janela->FechaTelas();
    }
}

TEST_F(ComandosMain, DocumentCommands)
{
    struct Caso
    {
        const char *item, *filtro;
    };
    const Caso casos[] = {
        {"mnuPDFs", "Arquivos PDF (*.pdf)|*.PDF"},
        {"mnuHTMLs", "Arquivos HTML (*.html)|*.HTML"},
        {"mnuXLSs", "Arquivos XLS (*.xls;*.xlsx)|*.XLS;*.XLSX"},
        {"mnuDOCs", "Arquivos Word (*.doc;*.rtf)|*.DOC;*.RTF"},
        {"mnuTXTs", "Arquivos TXT (*.txt)|*.TXT"},
        {"mnuZIPs", "Arquivos ZIP (*.zip)|*.ZIP"},
        {"mnuTodos", "Todos (*.*)|*.*"},
    };
    const QString existente = pasta.arquivo("Work/recibo.pdf");
    kvtest::gravaArquivo(existente, "%PDF-1.4\n");
    QString pastaVista, filtroVisto, resposta;
    DefineEscolhaDocumento([&](const QString &p, const QString &f) {
        pastaVista = p;
        filtroVisto = f;
        return resposta;
    });
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        // cancelled: nothing
        resposta.clear();
        mensagens.clear();
        abertos.clear();
        janela->Acao(c.item)->trigger();
        EXPECT_EQ(pastaVista, glbPastaDocumentos);
        EXPECT_EQ(filtroVisto, QString::fromUtf8(c.filtro));
        EXPECT_TRUE(mensagens.isEmpty());
        EXPECT_TRUE(abertos.isEmpty());
        // a file that is not there
        resposta = pasta.arquivo("Work/sumiu.pdf");
        janela->Acao(c.item)->trigger();
        EXPECT_EQ(mensagens, QStringList{"Não foi possível abrir o arquivo!"});
        EXPECT_TRUE(abertos.isEmpty());
        // a file the desktop cannot open: where it is and why
        mensagens.clear();
        resposta = existente;
        abridorResponde = false;
        janela->Acao(c.item)->trigger();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não foi possível abrir o arquivo!\n\nArquivo: \"%1\"\n"
                                                           "Motivo: não há programa neste computador para abrir "
                                                           "esse tipo de arquivo.")
                                             .arg(existente)});
        // and one it opens
        mensagens.clear();
        abertos.clear();
        abridorResponde = true;
        janela->Acao(c.item)->trigger();
        EXPECT_TRUE(mensagens.isEmpty());
        EXPECT_EQ(abertos, QStringList{existente});
    }
}

TEST_F(ComandosMain, ManualsHelpMailAndAppletCommands)
{
    // no manuals in the help folder
    for (const char *item : {"mnuAjudaManualPDF", "mnuAjudaManualCHM"}) {
        mensagens.clear();
        janela->Acao(item)->trigger();
        EXPECT_EQ(mensagens, QStringList{"Arquivo não encontrado!"}) << item;
    }
    // F1 and the tool button open the manual too
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    mensagens.clear();
    QTest::keyClick(janela, Qt::Key_F1);
    janela->Acao("btnManualCHM")->trigger();
    EXPECT_EQ(mensagens, (QStringList{"Arquivo não encontrado!", "Arquivo não encontrado!"}));

    // a manual without the page of the context: F1 opens its index
    kvtest::gravaArquivo(pasta.arquivo("Help/Kelvaran.pdf"), "%PDF");
    kvtest::gravaArquivo(pasta.arquivo("Help/index.html"), "<html></html>");
    mensagens.clear();
    abertos.clear();
    janela->Acao("mnuAjudaManualPDF")->trigger();
    QTest::keyClick(janela, Qt::Key_F1);
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(abertos, (QStringList{glbPastaAjuda + "Kelvaran.pdf", glbPastaAjuda + "index.html"}));
    abridorResponde = false;
    janela->Acao("mnuAjudaManualCHM")->trigger();
    ASSERT_EQ(mensagens.size(), 1);
    // in the one form of a file that does not open (it said "Erro ao abrir o arquivo!")
    EXPECT_TRUE(mensagens[0].startsWith(QString::fromUtf8("Não foi possível abrir o arquivo!\n\nArquivo: \"") + glbPastaAjuda))
        << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].endsWith(QString::fromUtf8("Motivo: não há programa neste computador para abrir esse tipo "
                                                        "de arquivo.")));

    // F1 inside a modal tool
    abridorResponde = true;
    abertos.clear();
    {
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            t.stop();
            QTest::keyClick(d, Qt::Key_F1);
            d->close();
        });
        t.start(5);
        janela->Acao("mnuBackupRestoreZip")->trigger();
    }
    EXPECT_EQ(abertos, QStringList{glbPastaAjuda + "index.html"});

    // support mail
    abertos.clear();
    mensagens.clear();
    const QString versao = glbFileVersion;
    glbFileVersion = "4.2.0.1";
    janela->Acao("mnuSuporteOnline")->trigger();
    glbFileVersion = versao;
    EXPECT_EQ(abertos, QStringList{"mailto:suporte@lartavo.com.br?subject=Suporte LARTAVO - Versão 4.2.0.1"});
    abridorResponde = false;
    janela->Acao("mnuSuporteOnline")->trigger();
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não foi possível executar o Correio Eletrônico\n\nEndereço: "
                                                       "\"mailto:suporte@lartavo.com.br?subject=Suporte LARTAVO - "
                                                       "Versão %1\"\nMotivo: não há programa neste computador para "
                                                       "abrir esse tipo de arquivo.")
                                         .arg(versao)});

    // control-panel applets are not there
    for (const char *item : {"mnuConfiguracoesRegionais", "mnuDataHora", "mnuPropriedadesVideo"}) {
        mensagens.clear();
        janela->Acao(item)->trigger();
        ASSERT_EQ(mensagens.size(), 1) << item;
        EXPECT_TRUE(mensagens[0].contains("não está disponível")) << item;
    }
}

TEST_F(ComandosMain, ExitClosesTheWindow)
{
    janela->Acao("mnuSair")->trigger();
    EXPECT_FALSE(janela->isVisible());
    janela->show();
    janela->Acao("btnSair")->trigger();
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(ComandosMain, WindowArrangementFollowsTheOpenScreens)
{
    QAction *acoes[] = {janela->WindowCascade1, janela->WindowTileHorizontal1, janela->WindowTileVertical1};
    for (QAction *a : acoes)
        EXPECT_FALSE(a->isEnabled());
    janela->Acao("mnuEmpregador")->trigger();
    janela->Acao("mnuEmpregado")->trigger();
    for (QAction *a : acoes)
        EXPECT_TRUE(a->isEnabled());

    const QRect area = janela->MainArea->viewport()->rect();
    janela->WindowTileVertical1->trigger();
    const auto janelas = janela->MainArea->subWindowList();
    ASSERT_EQ(janelas.size(), 2);
    EXPECT_EQ(janelas[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(janelas[1]->geometry(), QRect(area.width() / 2, 0, area.width() / 2, area.height()));
    janela->WindowTileHorizontal1->trigger();
    EXPECT_EQ(janelas[1]->geometry(), QRect(0, area.height() / 2, area.width(), area.height() / 2));

    janela->FechaTelas();
    kvtest::ExecutaEventosPostados();
    for (QAction *a : acoes)
        EXPECT_FALSE(a->isEnabled());
}

// F1 opens the help of the screen the user is in; with none open, the main
// window's page (10), and the title names no screen. After a tool that
// closes the screens ("Verificar Base de Dados", page 568) and after a
// maximised register closed, F1 opened page 568 or the register's, and the
// title kept "[Cadastrar Empregado]"; after a tool over a screen, the
// screen's page again.
TEST_F(ComandosMain, SemTelaAbertaAjudaETituloDaJanelaPrincipal)
{
    TRespondeModais modais(janela);
    auto comando = [](const char *alvo) {
        for (const TComando &c : ::Comandos())
            if (c.Tipo == TTipoComando::Tela && c.Alvo == QLatin1String(alvo))
                return c;
        return TComando();
    };
    const QString titulo = janela->windowTitle();
    ASSERT_EQ(titulo, QStringLiteral("Lartavo"));
    auto maximizaRegistro = [&] {
        janela->ExecutaComando(comando("TfEmpregadoRegistrar"));
        kvtest::ExecutaEventosPostados();
        ASSERT_EQ(janela->MainArea->subWindowList().size(), 1);
        QMdiSubWindow *sw = janela->MainArea->subWindowList().first();
        sw->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([sw] { return sw->isMaximized(); }));
        kvtest::ExecutaEventosPostados();
        ASSERT_EQ(glbContextoAjuda, 130);
    };

    maximizaRegistro();
    janela->ExecutaComando(comando("TfVerificarBaseDados"));
    kvtest::ExecutaEventosPostados();
    EXPECT_TRUE(janela->MainArea->subWindowList().isEmpty());
    EXPECT_EQ(glbContextoAjuda, 10);
    EXPECT_EQ(janela->windowTitle(), titulo);

    maximizaRegistro();
    emit janela->MainPageControl->tabCloseRequested(0);
    kvtest::ExecutaEventosPostados();
    EXPECT_TRUE(janela->MainArea->subWindowList().isEmpty());
    EXPECT_EQ(glbContextoAjuda, 10);
    EXPECT_EQ(janela->windowTitle(), titulo);

    // a tool over an open screen gives the help back to the screen
    janela->ExecutaComando(comando("TfProcessarSalario"));
    kvtest::ExecutaEventosPostados();
    ASSERT_EQ(glbContextoAjuda, 200);
    janela->ExecutaComando(comando("TfSobre"));
    kvtest::ExecutaEventosPostados();
    ASSERT_FALSE(modais.vistos.isEmpty());
    EXPECT_EQ(modais.vistos.last().contexto, 640);
    EXPECT_EQ(glbContextoAjuda, 200);
}

namespace {
class TfCadastroMenu : public TfPadraoCadastro
{
public:
    explicit TfCadastroMenu(QWidget *p = nullptr) : TfPadraoCadastro(p)
    {
        setObjectName("fEmpregadorRegistrar");
    }
    void FormCreate() override
    {
        TfPadraoCadastro::FormCreate();
        setWindowTitle("Empregadores");
    }
};

bool temMenu(TfMain *janela, QMenu *menu)
{
    return menu && janela->menuBar()->actions().contains(menu->menuAction());
}
} // namespace

TEST_F(ComandosMain, RegisterMenuMergedWhileItsScreenIsActive)
{
    DefineCriadorTela("TfEmpregadorRegistrar", [](QWidget *d) { return new TfCadastroMenu(d); });
    janela->Acao("mnuEmpregador")->trigger();
    auto *cadastro = qobject_cast<TfPadraoCadastro *>(VariavelTela("TfEmpregadorRegistrar").data());
    ASSERT_NE(cadastro, nullptr);
    QPointer<QMenu> menu = cadastro->mnuCadastro;
    EXPECT_TRUE(temMenu(janela, menu));
    EXPECT_EQ(janela->menuBar()->actions().size(), MenusPrincipais().size() + 1);

    // another screen active: the menu leaves; back on the register: it returns
    janela->Acao("mnuDependente")->trigger();
    EXPECT_FALSE(temMenu(janela, menu));
    janela->MainArea->setActiveSubWindow(cadastro->SubWindow());
    EXPECT_TRUE(temMenu(janela, menu));

    cadastro->Fechar();
    kvtest::ExecutaEventosPostados();
    EXPECT_FALSE(VariavelTela("TfEmpregadorRegistrar"));
    EXPECT_FALSE(temMenu(janela, menu));
    // the dependants register, active now, takes its own menu along when it closes
    if (auto *outra = qobject_cast<TfFormPadrao *>(VariavelTela("TfCadastrarDependente").data()))
        outra->Fechar();
    kvtest::ExecutaEventosPostados();
    EXPECT_EQ(janela->menuBar()->actions().size(), MenusPrincipais().size());
    DefineCriadorTela("TfEmpregadorRegistrar", nullptr);
}

TEST(FiltroDialogo, MatchesEitherCase)
{
    const std::pair<const char *, const char *> casos[] = {
        {"Arquivos PDF (*.pdf)|*.PDF", "Arquivos PDF (*.pdf *.PDF)"},
        {"Arquivos XLS (*.xls;*.xlsx)|*.XLS;*.XLSX", "Arquivos XLS (*.xls *.XLS *.xlsx *.XLSX)"},
        {"Todos (*.*)|*.*", "Todos (*)"},
        {"Arquivos (*.*)|*.*", "Arquivos (*)"},
    };
    for (const auto &[delphi, qt] : casos)
        EXPECT_EQ(FiltroDialogo(delphi), QString(qt));
}
