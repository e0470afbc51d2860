// The collapsible tool bar: collapsing to its tab, giving back the kept
// size, and the clicks that toggle it.
#include "components/qxToolBar.h"

#include <QAction>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Fixture
{
    QWidget janela;
    TqxToolBar *bar;
    Fixture()
    {
        janela.resize(400, 200);
        auto *layout = new QVBoxLayout(&janela);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new TqxToolBar(&janela);
        bar->SetEdgeBorders(TqxToolBar::ebTop | TqxToolBar::ebBottom);
        bar->SetCaption(QStringLiteral("Alíquotas"));
        bar->addAction(QStringLiteral("Gravar"));
        bar->addAction(QStringLiteral("Imprimir"));
        layout->addWidget(bar);
        layout->addStretch();
        janela.show();
        QApplication::processEvents();
    }
};

// Bounding box of the pixels of one colour inside a rectangle.
QRect CaixaDaCor(const QImage &img, const QRect &area, QRgb cor)
{
    QRect caixa;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height() && (img.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF))
                caixa |= QRect(x, y, 1, 1);
    return caixa;
}

} // namespace

TEST(qxToolBar, RecolheNaAbaEDevolveOTamanho)
{
    Fixture f;
    TqxToolBar *bar = f.bar;
    const int altura = bar->height();
    ASSERT_GT(altura, 14);
    EXPECT_EQ(bar->TabRectLocal(), QRect(0, 2, 10, altura - 4)); // the expanded tab strip
    EXPECT_GE(bar->layout()->contentsMargins().left(), 14);                 // buttons begin after tab + indent

    int recolhidas = 0, abertas = 0;
    bar->OnRestore = [&](TqxToolBar *) { ++recolhidas; };
    bar->OnMaximize = [&](TqxToolBar *) { ++abertas; };
    bar->SetMaximized(false);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), 14); // 10 + 2 + 2
    EXPECT_EQ(bar->TabRectLocal(), QRect(0, 2, 62, 10));
    EXPECT_EQ(recolhidas, 1);
    // The form keeps the expanded layout while the bar is collapsed.
    EXPECT_EQ(bar->RestoreSize(), altura);
    EXPECT_TRUE(bar->RestoreAutoSize());
    for (QAction *a : bar->actions())
        EXPECT_FALSE(bar->widgetForAction(a)->isVisible());

    // The caption starts 72 pixels from the left.
    const QImage tela = bar->grab().toImage();
    QRect legenda; // the dark pixels right of the tab
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 62; x < tela.width(); ++x)
            if (qGray(tela.pixel(x, y)) < 140)
                legenda |= QRect(x, y, 1, 1);
    ASSERT_FALSE(legenda.isNull());
    EXPECT_GE(legenda.left(), 72);
    EXPECT_LE(legenda.left(), 74);

    bar->SetMaximized(true);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), altura);
    EXPECT_TRUE(bar->AutoSize());
    EXPECT_EQ(abertas, 1);
    for (QAction *a : bar->actions())
        EXPECT_TRUE(bar->widgetForAction(a)->isVisible());
}

TEST(qxToolBar, SetaDaAbaAberta)
{
    Fixture f;
    TqxToolBar *bar = f.bar;
    bar->SetArrowColor(QColor(255, 0, 0));
    const QImage tela = bar->grab().toImage();
    // Size (10 - 2) div 2 = 4, reduced to 3: 5 pixels wide and 3 high.
    const QRect seta = CaixaDaCor(tela, QRect(0, 0, 12, bar->height()), qRgb(255, 0, 0));
    EXPECT_EQ(seta.size(), QSize(5, 3));
    EXPECT_EQ(seta.top(), 2 + 2); // two pixels below the tab's top
}

TEST(qxToolBar, CliquesNaAba)
{
    Fixture f;
    TqxToolBar *bar = f.bar;
    const QPoint naAba(5, bar->height() / 2);
    // Press on the tab, release elsewhere: nothing.
    QTest::mousePress(bar, Qt::LeftButton, {}, naAba);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(200, bar->height() / 2));
    EXPECT_TRUE(bar->Maximized());
    // Press and release on the tab: collapses; again: expands.
    QTest::mouseClick(bar, Qt::LeftButton, {}, naAba);
    EXPECT_FALSE(bar->Maximized());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_TRUE(bar->Maximized());

    // Without the tab the bar is a plain tool bar.
    bar->SetShowTab(false);
    EXPECT_EQ(bar->layout()->contentsMargins().left(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, naAba);
    EXPECT_TRUE(bar->Maximized());
}

TEST(qxToolBar, AlturaEscritaRecolhidaSoMudaAGuardada)
{
    Fixture f;
    TqxToolBar *bar = f.bar;
    bar->SetAutoSize(false);
    bar->SetHeight(40);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), 40);
    bar->SetMaximized(false);
    bar->SetHeight(50);
    bar->SetAutoSize(true);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), 14);
    EXPECT_EQ(bar->RestoreSize(), 50);
    EXPECT_TRUE(bar->RestoreAutoSize());
    bar->SetAutoSize(false);
    bar->SetMaximized(true);
    QApplication::processEvents();
    EXPECT_EQ(bar->height(), 50);
    EXPECT_FALSE(bar->AutoSize());
}
