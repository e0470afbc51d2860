// Painted radio buttons and the group frame.
#include "components/qxRadio.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(TqxRadioTeste, CheckingOneUnchecksItsSiblingsOnly)
{
    QWidget pai;
    auto *todas = new TqxRadio(&pai);
    auto *selecao = new TqxRadio(&pai);
    auto *paginas = new TqxRadio(&pai);
    QWidget outro;
    auto *alheio = new TqxRadio(&outro);
    alheio->SetChecked(true);
    int cliques = 0;
    QObject::connect(selecao, &TqxRadio::OnClick, [&] { ++cliques; });
    todas->SetChecked(true);
    selecao->SetChecked(true);
    EXPECT_FALSE(todas->Checked());
    EXPECT_TRUE(selecao->Checked());
    EXPECT_FALSE(paginas->Checked());
    EXPECT_TRUE(alheio->Checked()) << "another parent's radio is not touched";
    EXPECT_EQ(cliques, 1);
    selecao->SetChecked(true);
    EXPECT_EQ(cliques, 1) << "checking a checked radio raises nothing";
    EXPECT_EQ(selecao->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(todas->focusPolicy(), Qt::ClickFocus);
}

TEST(TqxRadioTeste, FocusChecksAndLightsTheUnderlineClickAndDisabled)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *a = new TqxRadio(&janela);
    auto *b = new TqxRadio(&janela);
    auto *depois = new QLineEdit(&janela);
    l->addWidget(a);
    l->addWidget(b);
    l->addWidget(depois);
    a->SetCaption(QStringLiteral("Todas"));
    b->SetCaption(QStringLiteral("Páginas"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(b->Underline()->palette().color(QPalette::Window), b->ColorLineFocus);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_TRUE(depois->hasFocus()) << "Enter moves on";
    EXPECT_EQ(b->Underline()->palette().color(QPalette::Window), b->ColorLine());

    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());

    b->setEnabled(false);
    EXPECT_EQ(b->Underline()->palette().color(QPalette::Window), QColor(160, 160, 160));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->Checked()) << "a disabled radio ignores presses";

    a->SetHintSecondLine(QStringLiteral("x"));
    EXPECT_TRUE(a->toolTip().isEmpty());
    a->setToolTip(QStringLiteral("dica"));
    a->SetHintSecondLine(QStringLiteral("linha"));
    a->SetHintSecondLine(QStringLiteral("linha"));
    EXPECT_EQ(a->toolTip(), QStringLiteral("dica\nlinha\nlinha"));
}

TEST(TqxGroupTeste, CaptionPlaceAndStandardFrameRadius)
{
    TqxGroup g;
    g.resize(200, 100);
    g.SetFrameRadius(30);
    g.SetStyleFrame(sfStandardFrame);
    EXPECT_EQ(g.FrameRadius(), 10);
    EXPECT_TRUE(g.CaptionRect().isNull()) << "no caption: only the frame";
    g.SetCaption(QStringLiteral(" Parâmetros "));
    EXPECT_EQ(g.CaptionRect().left(), 10 / 4 + 12);
    g.SetCaptionAlign(caRight);
    EXPECT_EQ(g.CaptionRect().right() + 1, 200 - 10 / 4 - 12);
    g.SetFrameRadius(5);
    EXPECT_EQ(g.FrameRadius(), 10);
    const QImage img = g.grab().toImage(); // paints without trouble in every style
    EXPECT_FALSE(img.isNull());
}
