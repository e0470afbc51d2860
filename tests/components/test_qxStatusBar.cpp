// The status bar: layout arithmetic of its panels, auto hints, controls and
// clicks.
#include "components/qxStatusBar.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

TEST(qxStatusBar, LarguraAutomatica)
{
    const struct { int texto, indent, imagem, minimo, maximo, esperado; } casos[] = {
        {100, 3, 16, 0, 10000, 126}, // 100 + 6 + 2 + 18
        {100, 3, 0, 0, 10000, 108},  // no image
        {0, 0, 0, 0, 10000, 2},
        {100, 3, 16, 200, 10000, 200}, // raised to MinWidth
        {100, 3, 16, 0, 90, 90},       // lowered to MaxWidth
    };
    for (const auto &c : casos)
        EXPECT_EQ(TqxStatusBar::LarguraAutomatica(c.texto, c.indent, c.imagem, c.minimo, c.maximo), c.esperado)
            << c.texto << " " << c.indent << " " << c.imagem;
}

TEST(qxStatusBar, PaineisDaJanelaPrincipal)
{
    TqxStatusBar bar;
    bar.resize(600, 19);
    for (int w : {120, 120, 50})
        bar.Panels()->Add()->SetWidth(w);
    const struct { int esquerda, largura; } partes[] = {{0, 120}, {120, 120}, {240, 360}}; // the last reaches the edge
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.PanelRect(i).left(), partes[i].esquerda) << i;
        EXPECT_EQ(bar.PanelRect(i).width(), partes[i].largura) << i;
        EXPECT_EQ(bar.PanelRect(i).height(), bar.height()) << i;
    }
    bar.Panels()->GetItem(0)->SetText(QStringLiteral("Versão 1.0"));
    EXPECT_EQ(bar.Panels()->Items(0)->Text(), QStringLiteral("Versão 1.0"));
    EXPECT_EQ(bar.Panels()->GetItem(0)->Width(), 120);
    EXPECT_GE(bar.sizeHint().height(), 19);
}

TEST(qxStatusBar, PaineisAutomaticosDividemOEspacoLivre)
{
    TqxStatusBar bar;
    bar.resize(416, 19); // 400 free with the size grip
    TStatusPanelPro *fixo = bar.Panels()->Add();
    fixo->SetWidth(100);
    TStatusPanelPro *a = bar.Panels()->Add();
    TStatusPanelPro *b = bar.Panels()->Add();
    a->SetAutoSize(true);
    b->SetAutoSize(true);
    EXPECT_EQ(a->Width(), 150);
    EXPECT_EQ(b->Width(), 150);

    bar.SetSizeGrip(false); // the 16 pixels of the grip are free again
    EXPECT_EQ(a->Width(), 158);

    fixo->SetWidth(900); // the others exceed the bar
    EXPECT_EQ(a->Width(), 0);
    EXPECT_EQ(b->Width(), 0);
}

TEST(qxStatusBar, LimitesDaLargura)
{
    TqxStatusBar bar;
    bar.resize(400, 19);
    TStatusPanelPro *p = bar.Panels()->Add();
    EXPECT_EQ(p->Width(), 50);
    p->SetMinWidth(40);
    p->SetWidth(20);
    EXPECT_EQ(p->Width(), 40);
    p->SetMaxWidth(60);
    p->SetWidth(90);
    EXPECT_EQ(p->Width(), 60);
    p->SetMaxWidth(45); // a width above the new bound takes it
    EXPECT_EQ(p->Width(), 45);

    // An automatic-width panel ignores Width and follows its text and image.
    QPixmap imagem(16, 16);
    imagem.fill(Qt::blue);
    bar.SetImages({imagem});
    TStatusPanelPro *auto_ = bar.Panels()->Add();
    auto_->SetAutoWidth(true);
    auto_->SetIndent(3);
    auto_->SetImageIndex(0);
    auto_->SetText(QStringLiteral("Processando"));
    const int texto = QFontMetrics(auto_->Font()).horizontalAdvance(QStringLiteral("Processando"));
    EXPECT_EQ(auto_->Width(), texto + 6 + 2 + 16 + 2);
    auto_->SetWidth(5);
    EXPECT_EQ(auto_->Width(), texto + 6 + 2 + 16 + 2);
    auto_->SetImageIndex(-1); // no image: its room goes
    EXPECT_EQ(auto_->Width(), texto + 6 + 2);
    auto_->SetAutoSize(true);
    EXPECT_FALSE(auto_->AutoWidth());
}

TEST(qxStatusBar, DicaAutomaticaEmUmaLinha)
{
    TqxStatusBar bar;
    bar.resize(400, 19);
    bar.Panels()->Add();
    bar.Panels()->Add();
    bar.SetAutoHint(true);
    bar.SetAutoHintPanelIndex(1);
    bar.SetAutoHintPanelIndex(5); // out of range: refused
    EXPECT_EQ(bar.AutoHintPanelIndex(), 1);
    bar.showMessage(QStringLiteral("Cadastro de empregados\r\ne seus dependentes"));
    EXPECT_EQ(bar.Panels()->GetItem(1)->Text(), QStringLiteral("Cadastro de empregados e seus dependentes"));
    EXPECT_TRUE(bar.Panels()->GetItem(0)->Text().isEmpty());

    // With an OnHint handler the handler takes the hint.
    int chamadas = 0;
    bar.OnHint = [&](TqxStatusBar *) { ++chamadas; };
    bar.showMessage(QStringLiteral("outra"));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(bar.Panels()->GetItem(1)->Text(), QStringLiteral("Cadastro de empregados e seus dependentes"));

    // Without panels the hint is the simple text.
    TqxStatusBar simples;
    simples.SetAutoHint(true);
    simples.showMessage(QStringLiteral("a\r\nb"));
    EXPECT_EQ(simples.SimpleText(), QStringLiteral("a b"));
}

TEST(qxStatusBar, ControleEmUmPainelSo)
{
    TqxStatusBar bar;
    bar.resize(400, 19);
    TStatusPanelPro *a = bar.Panels()->Add();
    TStatusPanelPro *b = bar.Panels()->Add();
    a->SetWidth(100);
    auto *rotulo = new QLabel(QStringLiteral("x"));
    a->SetControl(rotulo);
    EXPECT_EQ(rotulo->parentWidget(), &bar);
    EXPECT_TRUE(bar.PanelRect(0).contains(rotulo->geometry()));
    b->SetControl(rotulo);
    EXPECT_EQ(a->Control(), nullptr);
    EXPECT_EQ(b->Control(), rotulo);
    EXPECT_TRUE(bar.PanelRect(1).contains(rotulo->geometry()));
    delete rotulo; // a removed control leaves the panel empty
    EXPECT_EQ(b->Control(), nullptr);
}

TEST(qxStatusBar, CliqueVaiAoPainel)
{
    TqxStatusBar bar;
    bar.resize(400, 19);
    bar.show();
    TStatusPanelPro *a = bar.Panels()->Add();
    a->SetWidth(100);
    bar.Panels()->Add();
    int noPainel = 0, naBarra = 0;
    a->OnClick = [&](TStatusPanelPro *) { ++noPainel; };
    bar.OnClick = [&](TqxStatusBar *) { ++naBarra; };
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(50, 9));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(200, 9));
    EXPECT_EQ(noPainel, 1);
    EXPECT_EQ(naBarra, 1);
}

TEST(qxStatusBar, GarraReservaOsUltimos16Pixels)
{
    TqxStatusBar bar;
    bar.resize(300, 19);
    bar.SetColor(QColor(0, 255, 0));
    TStatusPanelPro *p = bar.Panels()->Add();
    p->SetColor(QColor(255, 0, 0));
    p->SetBevel(pbNone);
    bar.setSizeGripEnabled(false); // keep the grip widget out of the picture; the bar still reserves its room
    const QImage tela = bar.grab().toImage();
    EXPECT_EQ(tela.pixel(150, 9), qRgb(255, 0, 0));
    EXPECT_EQ(tela.pixel(300 - 20, 9), qRgb(255, 0, 0));
    EXPECT_EQ(tela.pixel(300 - 10, 9), qRgb(0, 255, 0));
}
