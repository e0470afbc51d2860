#include "app/uMain.h"
#include "app/uSplash.h"
#include "components/qxStatusBar.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QFileInfo>
#include <QImage>
#include <QWindow>
#include <QLabel>
#include <gtest/gtest.h>

TEST(Splash, VersionLineAndFolders)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfSplash splash;
    EXPECT_EQ(splash.lbVersao->text(),
              QString("Versão %1 - Referência %2 - %3").arg(KV_FILE_VERSION, KV_PRODUCT_VERSION, KV_RELEASE_DATE));
    EXPECT_EQ(splash.size(), QSize(392, 216));
    EXPECT_EQ(glbProductName, "Lartavo");
    EXPECT_EQ(glbHelpTitle, "Ajuda Lartavo");
    for (const char *p : {"Database", "Backup", "Help", "Perfis", "Reports", "Temp", "Work"})
        EXPECT_TRUE(QFileInfo(pasta.caminho() + p).isDir()) << p;
}

TEST(Splash, ShownPaintedBeforeTheStartSteps)
{
    kvtest::PastaProgramaTemporaria pasta;
    TfSplash splash;
    // the window is mapped and its text painted before the call returns
    EXPECT_TRUE(splash.MostraPintado(2000));
    EXPECT_TRUE(splash.isVisible());
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    const QImage imagem = splash.grab().toImage();
    // the loading text is drawn on the gradient: the picture is not one plain colour
    EXPECT_NE(imagem.pixelColor(imagem.width() / 2, imagem.height() - 10), imagem.pixelColor(4, 4));
}

TEST(Splash, ReleaseNumbers)
{
    EXPECT_EQ(LinhaVersao("7.8.3.0", "425", "15/12/2024"), "Versão 7.8.3.0 - Referência 425 - 15/12/2024");
    EXPECT_EQ(NormalizaRelease("425a"), "0");
    EXPECT_EQ(NormalizaRelease("425"), "425");
    struct
    {
        const char *nova, *atual;
        bool oferece;
    } casos[] = {{"426", "425", true}, {"425", "425", false}, {"0", "0", false}, {"99", "425", false},
                 {"426", "0", true},   {"4x", "1", false},    {"", "1", false}};
    for (const auto &c : casos)
        EXPECT_EQ(ReleaseMaisNova(c.nova, c.atual), c.oferece) << c.nova << " " << c.atual;
}

namespace {
int chamadasVerificacao = 0;
int chamadasOferta = 0;
void verifica()
{
    ++chamadasVerificacao;
    glbInformacaoVersao.OldProductVersion = "425";
    glbInformacaoVersao.NewProductVersion = "426";
}
void oferece()
{
    ++chamadasOferta;
}
} // namespace

TEST(Splash, VersionCheckOnlyWhenAllowed)
{
    kvtest::PastaProgramaTemporaria pasta;
    DefineVerificacaoVersao(verifica, oferece);
    {
        kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Internet]\nVerificarVersao=0\n");
        TfSplash splash;
        splash.FormHide();
        EXPECT_EQ(chamadasVerificacao, 0);
    }
    {
        kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), "[Internet]\nVerificarVersao=1\n");
        TfSplash splash;
        splash.FormHide();
        EXPECT_EQ(chamadasVerificacao, 1);
        EXPECT_EQ(chamadasOferta, 1);
    }
    DefineVerificacaoVersao(nullptr, nullptr);
}

TEST(MainWindow, ClosingWritesTheSettings)
{
    kvtest::PastaProgramaTemporaria pasta;
    {
        TfMain janela;
        EXPECT_EQ(janela.windowTitle(), "Lartavo");
        EXPECT_EQ(QLocale().decimalPoint(), ",");
        janela.show();
        ASSERT_EQ(janela.StatusBar->Panels()->Count(), 3);
        EXPECT_EQ(janela.StatusBar->Panels()->GetItem(0)->Text(), " Versão " + glbFileVersion);
        janela.close();
    }
    TIniFile ini(pasta.arquivo("Kelvaran.ini"));
    EXPECT_EQ(ini.ReadString("Preferences", "Theme", ""), "Windows");
    EXPECT_EQ(ini.ReadString("Preferences", "ValorMinimoIR", ""), "10,00");
    EXPECT_EQ(ini.ReadString("Internet", "VerificarVersao", ""), "1");
    EXPECT_EQ(ini.ReadSection("Preferences").size(), 26);
}
