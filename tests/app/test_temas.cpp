// Themes and view options of the main window: the "Tema" menu, a choice kept
// across a restart, an unknown name in the settings, and the bars and status
// bar shown or hidden and kept.
#include "app/uAddTools.h"
#include "app/uMain.h"
#include "app/uTelas.h"
#include "app/uTemas.h"
#include "components/qxStatusBar.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {
class TemasMain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefineArquivoFerramentas(pasta.arquivo("Registro.ini"));
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
    }
    void TearDown() override
    {
        AplicaEstilo(ESTILO_WINDOWS);
        DefineRespondedorMensagem(nullptr);
        DefineArquivoFerramentas(QString());
    }
    void preferencias(const QByteArray &linhas)
    {
        kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Preferences]\n" + linhas);
    }
    QString lePreferencia(const QString &chave)
    {
        return TIniFile(pasta.arquivo("Kelvaran.ini")).ReadString("Preferences", chave, "(nada)");
    }
    static QStringList marcados(TfMain &janela)
    {
        QStringList r;
        for (QAction *a : janela.mnuTema->actions())
            if (a->isChecked())
                r << a->text();
        return r;
    }
    static QAction *item(TfMain &janela, const QString &titulo)
    {
        for (QAction *a : janela.mnuTema->actions())
            if (a->text() == titulo)
                return a;
        return nullptr;
    }

    kvtest::PastaProgramaTemporaria pasta;
    QStringList mensagens;
};
} // namespace

TEST_F(TemasMain, MenuListsTheSystemLookAndTheSevenThemes)
{
    TfMain janela;
    QStringList titulos, estilos;
    for (QAction *a : janela.mnuTema->actions()) {
        titulos << a->text();
        estilos << a->statusTip();
    }
    EXPECT_EQ(titulos, (QStringList{"Windows", "Azul", "Azul Metrópolis", "Café", "Cinza", "Prata", "Safira",
                                    "Verde Metrópolis"}));
    EXPECT_EQ(estilos, (QStringList{"Windows", "Iceberg Classico", "Metro Blue", "Smokey Quartz Kamri",
                                    "Amethyst Kamri", "Lavender Classico", "Sapphire Kamri", "Metro Green"}));
    // no "Theme" in the file: the system look
    EXPECT_EQ(marcados(janela), QStringList{"Windows"});
    EXPECT_EQ(EstiloAtivo(), "Windows");
    EXPECT_EQ(glbTheme, "Windows");
}

TEST_F(TemasMain, ChosenThemeClosesScreensAndSurvivesARestart)
{
    const QColor cafe = PaletaEstilo("Smokey Quartz Kamri").color(QPalette::Window);
    {
        TfMain janela;
        janela.show();
        janela.Acao("mnuEmpregador")->trigger();
        janela.Acao("mnuEmpregado")->trigger();
        ASSERT_EQ(janela.MainArea->subWindowList().size(), 2);

        item(janela, "Café")->trigger();
        EXPECT_TRUE(janela.MainArea->subWindowList().isEmpty());
        EXPECT_EQ(lePreferencia("Theme"), "Smokey Quartz Kamri");
        EXPECT_EQ(marcados(janela), QStringList{"Café"});
        EXPECT_EQ(EstiloAtivo(), "Smokey Quartz Kamri");
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), cafe);
        EXPECT_EQ(glbCorPrincipal, cafe); // the area behind the screens
        EXPECT_EQ(janela.MainArea->background().color(), cafe);
        janela.close();
    }
    AplicaEstilo(ESTILO_WINDOWS);
    TfMain outra;
    EXPECT_EQ(marcados(outra), QStringList{"Café"});
    EXPECT_EQ(EstiloAtivo(), "Smokey Quartz Kamri");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), cafe);
    const QStyle *estilo = QApplication::style();
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(estilo))
        estilo = proxy->baseStyle();
    EXPECT_EQ(estilo->name().toLower(), "fusion");
    EXPECT_TRUE(mensagens.isEmpty());

    // back to the system look
    item(outra, "Windows")->trigger();
    EXPECT_EQ(lePreferencia("Theme"), "Windows");
    EXPECT_EQ(EstiloAtivo(), "Windows");
    EXPECT_EQ(QApplication::palette(), PaletaEstilo("Windows"));
}

TEST_F(TemasMain, UnknownThemeInTheFileKeepsTheLook)
{
    preferencias("Theme=Aurora Boreal\n");
    TfMain janela;
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains("Aurora Boreal"));
    EXPECT_TRUE(marcados(janela).isEmpty());
    EXPECT_EQ(EstiloAtivo(), "Windows");
    EXPECT_EQ(lePreferencia("Theme"), "Aurora Boreal"); // not corrected
}

// A 10 MB theme name in the settings: the window opens at once and any
// message shows a short prefix of it, never the whole value.
TEST_F(TemasMain, HugeThemeValueOpensNoSlowMessage)
{
    for (const int tamanho : {10 * 1024 * 1024, 5000}) {
        SCOPED_TRACE(tamanho);
        mensagens.clear();
        preferencias("Theme=" + QByteArray(tamanho, 'x') + "\n");
        // the window thread's own work: a loaded machine's waits are left out
        kvtest::RelogioProcessador t;
        {
            TfMain janela;
        }
        EXPECT_LT(t.decorrido(), 5000);
        for (const QString &m : mensagens)
            EXPECT_LT(m.size(), 200);
        EXPECT_EQ(EstiloAtivo(), "Windows");
    }
}

TEST_F(TemasMain, BarsAndStatusBarFollowTheSettings)
{
    preferencias("RaisedBars=1\nFlatButtons=0\nStatusBar=0\n");
    {
        TfMain janela;
        janela.show();
        EXPECT_TRUE(janela.mnuBarrasRealcadas->isChecked());
        EXPECT_TRUE(janela.ToolBar1->property("Realcada").toBool());
        EXPECT_FALSE(janela.mnuBotoesEmRelevo->isVisible());
        EXPECT_TRUE(janela.mnuBotoesEmRelevo->isChecked());
        for (QToolButton *b : janela.ToolBar1->findChildren<QToolButton *>())
            EXPECT_FALSE(b->autoRaise());
        EXPECT_FALSE(janela.StatusBar->isVisible());
        EXPECT_FALSE(janela.mnuStatusBar->isChecked());
        EXPECT_TRUE(janela.mnuBarraProcessamento->isChecked());

        // hiding and showing the processing bar moves the top of the work area
        const int h1 = janela.ToolBar1->height(), h2 = janela.ToolBar2->height();
        janela.mnuBarraProcessamento->trigger();
        EXPECT_FALSE(janela.ToolBar1->isVisible());
        EXPECT_EQ(glbTopoAreaTrabalho, 44 + h2);
        EXPECT_EQ(lePreferencia("ProcessingBar"), "0");
        janela.mnuBarraProcessamento->trigger();
        EXPECT_TRUE(janela.ToolBar1->isVisible());
        EXPECT_EQ(glbTopoAreaTrabalho, 44 + h1 + h2);
        janela.mnuBarraProcessamento->trigger();

        janela.mnuBarraUtilidades->trigger();
        EXPECT_FALSE(janela.ToolBar2->isVisible());
        EXPECT_EQ(glbTopoAreaTrabalho, 44);
        EXPECT_EQ(lePreferencia("UtilsBar"), "0");

        janela.mnuBarrasRealcadas->trigger();
        EXPECT_FALSE(janela.ToolBar1->property("Realcada").toBool());
        EXPECT_EQ(lePreferencia("RaisedBars"), "0");

        const int alturaAntes = glbAlturaAreaTrabalho;
        janela.mnuStatusBar->trigger();
        EXPECT_TRUE(janela.StatusBar->isVisible());
        EXPECT_EQ(glbAlturaAreaTrabalho, alturaAntes - janela.StatusBar->height());
        EXPECT_EQ(lePreferencia("StatusBar"), "1");
        janela.close();
    }
    // the next start shows what was chosen
    TfMain outra;
    outra.show();
    EXPECT_FALSE(outra.ToolBar1->isVisible());
    EXPECT_FALSE(outra.mnuBarraProcessamento->isChecked());
    EXPECT_FALSE(outra.ToolBar2->isVisible());
    EXPECT_FALSE(outra.mnuBarraUtilidades->isChecked());
    EXPECT_FALSE(outra.mnuBarrasRealcadas->isChecked());
    EXPECT_TRUE(outra.StatusBar->isVisible());
    EXPECT_TRUE(outra.mnuStatusBar->isChecked());
    outra.close();
}

namespace {
// WCAG contrast ratio of two colours.
double contraste(const QColor &a, const QColor &b)
{
    auto lum = [](const QColor &c) {
        auto canal = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
    };
    double l1 = lum(a), l2 = lum(b);
    if (l1 < l2)
        std::swap(l1, l2);
    return (l1 + 0.05) / (l2 + 0.05);
}
} // namespace

TEST_F(TemasMain, EveryThemeKeepsEveryTextReadable)
{
    TfMain janela;
    janela.show();
    QList<TTema> temas = Temas();
    temas.prepend({QStringLiteral("Windows"), QString::fromLatin1(ESTILO_WINDOWS)});
    for (const TTema &t : temas) {
        SCOPED_TRACE(t.Nome.toStdString());
        ASSERT_TRUE(AplicaEstilo(t.Estilo));
        QApplication::processEvents();
        const QPalette p = QApplication::palette();
        struct Par
        {
            const char *nome;
            QPalette::ColorRole texto, fundo;
        };
        for (const Par &par : {Par{"janela", QPalette::WindowText, QPalette::Window},
                               Par{"botão", QPalette::ButtonText, QPalette::Button},
                               Par{"caixa", QPalette::Text, QPalette::Base},
                               Par{"seleção", QPalette::HighlightedText, QPalette::Highlight},
                               Par{"dica", QPalette::ToolTipText, QPalette::ToolTipBase}})
            EXPECT_GE(contraste(p.color(par.texto), p.color(par.fundo)), 4.5) << par.nome;
        // the status bar paints its own background: its text must stand out on it
        const QPalette barra = janela.StatusBar->palette();
        EXPECT_GE(contraste(barra.color(QPalette::WindowText), janela.StatusBar->Color()), 4.5) << "barra de status";
    }
}

// A disabled icon-only button must not look enabled: on every theme its icon
// stands out from the window no more than a disabled text does, whatever
// its colours (here half black, half white).
TEST_F(TemasMain, EveryThemeDimsItsDisabledIcons)
{
    QPixmap figura(22, 22);
    figura.fill(Qt::white);
    {
        QPainter p(&figura);
        p.fillRect(0, 0, 11, 22, Qt::black);
    }
    const QIcon icone(figura);
    const auto maiorContraste = [](const QPixmap &pm, const QColor &fundo) {
        const QImage im = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        double maior = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (qAlpha(im.pixel(x, y)) == 255)
                    maior = std::max(maior, contraste(QColor(im.pixel(x, y)), fundo));
        return maior;
    };
    for (const TTema &t : Temas()) {
        SCOPED_TRACE(t.Nome.toStdString());
        ASSERT_TRUE(AplicaEstilo(t.Estilo));
        const QColor janela = QApplication::palette().color(QPalette::Window);
        EXPECT_GE(maiorContraste(icone.pixmap(22, 22, QIcon::Normal), janela), 4.5);
        EXPECT_LE(maiorContraste(icone.pixmap(22, 22, QIcon::Disabled), janela), 3.0);
    }
}
