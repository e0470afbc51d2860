// The owner-drawn button: kinds, glyph strips, dialog keys, clicks and repeat.
#include "components/qxButton.h"
#include "components/qzButton.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(TqzButtonTeste, KindsGiveGlyphsCaptionAndCancelDefault)
{
    struct Caso {
        TKind kind;
        const char *legenda;
        bool cancel, padrao;
    };
    const Caso casos[] = {
        {skOK, "OK", false, true},         {skCancel, "Cancel", true, false}, {skYes, "&Yes", false, false},
        {skNo, "&No", false, false},       {skClose, "&Close", false, false}, {skAbort, "Abort", false, false},
        {skRetry, "&Retry", false, false}, {skAll, "&All", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.legenda);
        TqzButton b;
        b.SetButtonKind(skCancel);
        b.SetButtonKind(c.kind);
        EXPECT_EQ(b.text(), QString::fromLatin1(c.legenda));
        EXPECT_EQ(b.Cancel(), c.cancel);
        EXPECT_EQ(b.Default(), c.padrao);
        EXPECT_FALSE(b.Glyph().isNull());
        EXPECT_FALSE(b.GlyphHot().isNull());
        EXPECT_EQ(b.NumGlyphs(), 1);
    }
    TqzButton b;
    b.SetButtonKind(skOK);
    b.SetButtonKind(skCustom);
    EXPECT_TRUE(b.Glyph().isNull()) << "back to custom removes the glyph";
    EXPECT_EQ(b.text(), QStringLiteral("OK"));
    TqxButton x;
    x.SetButtonKind(skYes);
    EXPECT_FALSE(x.Glyph().isNull());
}

TEST(TqzButtonTeste, GlyphStripCountsImages)
{
    const int casos[][3] = {{36, 18, 2}, {90, 18, 1}, {30, 18, 1}, {16, 18, 1}, {54, 18, 3}, {72, 18, 4}};
    for (auto &c : casos) {
        SCOPED_TRACE(c[0]);
        TqzButton b;
        b.SetButtonKind(skOK);
        QPixmap p(c[0], c[1]);
        p.fill(Qt::red);
        b.SetGlyph(p);
        EXPECT_EQ(b.NumGlyphs(), c[2]);
        EXPECT_EQ(b.ButtonKind(), skCustom);
        EXPECT_FALSE(b.Glyph().isNull());
    }
    // Disabled: the second image of a two-image strip, else the embossed first.
    TqzButton b;
    QPixmap p(36, 18);
    p.fill(Qt::red);
    b.SetGlyph(p);
    b.setEnabled(false);
    EXPECT_EQ(b.GlyphDrawn(), QStringLiteral("normal"));
    b.SetNumGlyphs(1);
    EXPECT_EQ(b.GlyphDrawn(), QStringLiteral("embossed"));
}

TEST(TqzButtonTeste, CloseKindClosesItsFormAndModalResultsOnlyWhenActive)
{
    {
        QDialog d;
        auto *sair = new TqzButton(&d);
        sair->SetButtonKind(skClose);
        d.show();
        ASSERT_TRUE(d.isVisible());
        sair->click();
        EXPECT_FALSE(d.isVisible());
    }
    for (bool ativo : {false, true}) {
        QDialog d;
        auto *ok = new TqzButton(&d);
        ok->SetButtonKind(skOK);
        ok->ActiveModalResult = ativo;
        int cliques = 0;
        QObject::connect(ok, &TqzButton::OnClick, [&] { ++cliques; });
        QTimer::singleShot(30, [&] {
            ok->click();
            if (d.isVisible())
                d.done(99);
        });
        EXPECT_EQ(d.exec(), ativo ? 1 : 99);
        EXPECT_EQ(cliques, 1);
    }
}

TEST(TqzButtonTeste, DialogKeysAndSpace)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *edit = new QLineEdit(&janela);
    auto *excluir = new TqzButton(&janela);
    excluir->SetCaption(QStringLiteral("Excluir"));
    excluir->SetButtonKind(skCancel);
    excluir->SetCaption(QStringLiteral("Excluir"));
    auto *gravar = new TqzButton(&janela);
    gravar->SetCaption(QStringLiteral("Gravar"));
    l->addWidget(edit);
    l->addWidget(excluir);
    l->addWidget(gravar);
    int nExcluir = 0, nGravar = 0;
    QObject::connect(excluir, &TqzButton::OnClick, [&] { ++nExcluir; });
    QObject::connect(gravar, &TqzButton::OnClick, [&] { ++nGravar; });
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(nExcluir, 1) << "Esc clicks the Cancel button";
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(nExcluir, 1) << "not with Shift held";
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(nGravar, 0) << "no default button: Enter clicks nothing";

    gravar->setFocus();
    QTest::keyClick(gravar, Qt::Key_Space);
    EXPECT_EQ(nGravar, 0) << "the space bar does not click";
    QTest::keyClick(gravar, Qt::Key_Return);
    EXPECT_EQ(nGravar, 1) << "Enter clicks the focused (active) button";
}

TEST(TqzButtonTeste, ReleaseOutsideGivesNoClickAndRepeatClicksWhileHeld)
{
    QWidget janela;
    auto *b = new TqzButton(&janela);
    b->SetButtonStyle(stFlat);
    b->resize(100, 26);
    janela.resize(300, 100);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    int cliques = 0;
    QObject::connect(b, &TqzButton::OnClick, [&] { ++cliques; });
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(b->EstadoVisual(), TqzCustomButton::evPressed);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(250, 80));
    EXPECT_EQ(cliques, 0);
    EXPECT_EQ(b->EstadoVisual(), TqzCustomButton::evIdle);

    b->RepeatAction = true;
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // held, it repeats (every 50 ms after 50 ms); a busy machine may serve
    // the timers late, so the test waits for the repeats, not a fixed time
    EXPECT_TRUE(QTest::qWaitFor([&] { return cliques >= 3; }, 5000)) << "the held button repeats its click";
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    const int repetidos = cliques;
    QTest::qWait(200);
    EXPECT_EQ(cliques, repetidos) << "release stops the repetition";
}

TEST(TqzButtonTeste, StylesAndHints)
{
    TqzButton b;
    b.SetButtonStyle(stFrameLowered);
    EXPECT_EQ(b.ColorMarginLeft(), QColor(160, 160, 160));
    b.SetColorMarginLeft(Qt::red);
    EXPECT_EQ(b.ColorMarginStyle(), cmCustom);
    b.SetColorMarginStyle(cmDefault);
    EXPECT_EQ(b.ColorMarginLeft(), QColor(160, 160, 160));
    b.SetHintSecondLine(QStringLiteral("segunda"));
    EXPECT_TRUE(b.toolTip().isEmpty());
    b.setToolTip(QStringLiteral("primeira"));
    b.SetHintSecondLine(QStringLiteral("segunda"));
    EXPECT_EQ(b.toolTip(), QStringLiteral("primeira\nsegunda"));
}
