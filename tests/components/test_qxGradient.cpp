// The gradient: its colour table, the pattern builders and the deferred
// rebuilds of the control.
#include "components/qxGradient.h"

#include <QImage>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct RGB
{
    int r, g, b;
};

RGB Canais(QRgb c)
{
    return {qRed(c), qGreen(c), qBlue(c)};
}

void ConfereEntrada(const TGradientColors &t, int i, RGB esperado, const char *caso)
{
    const RGB c = Canais(t[i]);
    EXPECT_EQ(c.r, esperado.r) << caso << " entrada " << i;
    EXPECT_EQ(c.g, esperado.g) << caso << " entrada " << i;
    EXPECT_EQ(c.b, esperado.b) << caso << " entrada " << i;
}

const QColor Preto(0, 0, 0);
const QColor Laranja(255, 100, 10);

} // namespace

TEST(qxGradient, MulDivArredondaAfastandoDoZero)
{
    EXPECT_EQ(qxMulDiv(255, 50, 100), 128);  // 127.5
    EXPECT_EQ(qxMulDiv(255, -50, 100), -128);
    EXPECT_EQ(qxMulDiv(255, 100, 100), 255);
    EXPECT_EQ(qxMulDiv(-7, 30, 100), -2);    // -2.1
    EXPECT_EQ(qxMulDiv(10, 1, 0), -1);
}

// Values worked out by hand from the ramp rules, with integer division
// truncated toward zero.
TEST(qxGradient, TabelaDeCores)
{
    TGradientColors t;
    const struct
    {
        const char *caso;
        int shift, rotation;
        std::vector<std::pair<int, RGB>> entradas;
    } casos[] = {
        // straight ramp: A + i × d ÷ 255
        {"reta", 0, 0, {{0, {0, 0, 0}}, {128, {128, 50, 5}}, {254, {254, 99, 9}}, {255, {255, 100, 10}}}},
        // Shift 50: A moves half way (MulDiv(255,50,100) = 128), d = (127, 50, 5)
        {"shift 50", 50, 0, {{0, {128, 50, 5}}, {255, {255, 100, 10}}, {128, {191, 75, 7}}}},
        // Shift -50: B moves back half way to (127, 50, 5)
        {"shift -50", -50, 0, {{0, {0, 0, 0}}, {255, {127, 50, 5}}}},
        {"shift 100", 100, 0, {{0, {255, 100, 10}}, {100, {255, 100, 10}}, {255, {255, 100, 10}}}},
        {"shift -100", -100, 0, {{0, {0, 0, 0}}, {200, {0, 0, 0}}, {255, {0, 0, 0}}}},
        // Rotation 100: m = 0, the table runs from B down to A
        {"rotation 100", 0, 100, {{0, {255, 100, 10}}, {1, {254, 99, 9}}, {255, {0, 0, 0}}}},
        // Rotation 50: c = 128, m = 127: rises to B at 127 and falls back
        {"rotation 50", 0, 50,
         {{0, {0, 0, 0}}, {126, {252, 99, 9}}, {127, {255, 100, 10}}, {191, {127, 50, 5}}, {255, {0, 0, 0}}}},
        // Rotation -50: c = -128, m = 128: B down to A at 128, back up to B
        {"rotation -50", 0, -50,
         {{0, {255, 100, 10}}, {64, {128, 50, 5}}, {128, {0, 0, 0}}, {129, {3, 1, 1}}, {255, {255, 100, 10}}}},
        // Rotation -100: B to A
        {"rotation -100", 0, -100, {{0, {255, 100, 10}}, {255, {0, 0, 0}}}},
    };
    for (const auto &c : casos) {
        MontaTabelaGradiente(Preto, Laranja, c.shift, c.rotation, t);
        for (const auto &[i, rgb] : c.entradas)
            ConfereEntrada(t, i, rgb, c.caso);
    }
}

TEST(qxGradient, PadroesGeometricos)
{
    // A grey ramp makes each pixel's red channel its table index.
    TGradientColors cinza;
    MontaTabelaGradiente(Preto, QColor(255, 255, 255), 0, 0, cinza);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(qRed(cinza[i]), i);

    const struct
    {
        TGradientStyle estilo;
        int w, h;
        std::vector<std::tuple<int, int, int>> pontos; // x, y, index
    } casos[] = {
        {gsRadialC, 362, 362, {{180, 180, 0}, {181, 181, 0}, {0, 0, 255}, {361, 361, 255}, {180, 0, 180}, {0, 180, 180}}},
        {gsRadialT, 362, 181, {{180, 0, 0}, {181, 0, 0}, {0, 0, 180}, {180, 180, 180}}},
        {gsRadialB, 362, 181, {{180, 180, 0}, {180, 0, 180}}},
        {gsRadialL, 181, 362, {{0, 180, 0}, {0, 181, 0}, {180, 180, 180}}},
        {gsRadialR, 181, 362, {{180, 180, 0}, {0, 180, 180}}},
        {gsRadialTL, 181, 181, {{0, 0, 0}, {3, 4, 5}, {180, 180, 255}}},
        {gsRadialTR, 181, 181, {{180, 0, 0}, {177, 4, 5}}},
        {gsRadialBL, 181, 181, {{0, 180, 0}}},
        {gsRadialBR, 181, 181, {{180, 180, 0}, {0, 0, 255}}},
        {gsLinearH, 256, 1, {{0, 0, 0}, {200, 0, 200}}},
        {gsLinearV, 1, 256, {{0, 0, 0}, {0, 200, 200}}},
        {gsReflectedH, 1, 512, {{0, 0, 255}, {0, 255, 0}, {0, 256, 0}, {0, 511, 255}, {0, 300, 44}, {0, 211, 44}}},
        {gsReflectedV, 512, 1, {{0, 0, 255}, {255, 0, 0}, {256, 0, 0}, {511, 0, 255}}},
        {gsDiagonalLF, 128, 129, {{0, 0, 0}, {127, 128, 255}}},
        {gsDiagonalLB, 128, 129, {{127, 0, 0}, {0, 128, 255}}},
        {gsDiagonalRF, 256, 256, {{0, 0, 255}, {255, 0, 0}, {255, 255, 255}}},
        {gsDiagonalRB, 256, 256, {{0, 0, 0}, {255, 0, 255}, {0, 255, 255}}},
        {gsArrowL, 129, 256, {{0, 0, 255}, {128, 127, 0}, {0, 128, 128}, {128, 128, 0}, {0, 255, 255}}},
        {gsArrowR, 129, 256, {{0, 127, 0}, {128, 0, 255}, {128, 255, 255}, {0, 128, 0}}},
        {gsArrowU, 256, 129, {{0, 0, 255}, {127, 128, 0}, {128, 0, 128}, {255, 0, 255}}},
        {gsArrowD, 256, 129, {{0, 128, 255}, {127, 0, 0}, {128, 0, 0}, {255, 128, 255}}},
        {gsDiamond, 256, 256, {{0, 0, 255}, {127, 127, 1}, {255, 0, 255}, {128, 127, 1}, {0, 255, 255}, {255, 255, 255}, {128, 128, 1}}},
        {gsButterfly, 256, 256, {{127, 0, 255}, {0, 127, 1}, {128, 0, 255}, {255, 127, 1}, {0, 128, 0}, {127, 255, 254}, {128, 255, 255}, {255, 128, 1}}},
    };
    for (const auto &c : casos) {
        const QImage padrao = MontaPadraoGradiente(c.estilo, cinza);
        ASSERT_EQ(padrao.size(), QSize(c.w, c.h)) << int(c.estilo);
        for (const auto &[x, y, indice] : c.pontos)
            EXPECT_EQ(qRed(padrao.pixel(x, y)), indice) << "estilo " << int(c.estilo) << " em " << x << "," << y;
        // Every pixel is the table entry of the builder's index.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(qRed(padrao.pixel(x, y)), IndiceGradiente(c.estilo, x, y))
                    << "estilo " << int(c.estilo) << " em " << x << "," << y;
    }
    EXPECT_TRUE(MontaPadraoGradiente(gsCustom, cinza).isNull());
}

TEST(qxGradient, PropriedadesDoControle)
{
    TqxGradient g;
    EXPECT_EQ(g.Style(), gsRadialC);
    EXPECT_EQ(g.Pattern().size(), QSize(362, 362)); // built at creation
    EXPECT_EQ(g.size(), QSize(100, 100));

    const struct { int pedido, guardado; } limites[] = {{120, 100}, {-120, -100}, {37, 37}, {-100, -100}};
    for (const auto &l : limites) {
        g.SetShift(l.pedido);
        EXPECT_EQ(g.Shift(), l.guardado);
        g.SetRotation(l.pedido);
        EXPECT_EQ(g.Rotation(), l.guardado);
    }

    // Rotation 100 with the horizontal style: end colour at the left, begin at the right.
    g.SetShift(0);
    g.SetRotation(100);
    g.SetColorBegin(QColor(10, 20, 30));
    g.SetColorEnd(QColor(200, 150, 100));
    g.SetStyle(gsLinearH);
    EXPECT_EQ(g.Pattern().pixel(0, 0), qRgb(200, 150, 100));
    EXPECT_EQ(g.Pattern().pixel(255, 0), qRgb(10, 20, 30));
    // Reverse swaps the ends.
    g.SetRotation(0);
    g.SetReverse(true);
    EXPECT_EQ(g.Pattern().pixel(0, 0), qRgb(200, 150, 100));

    // A colour written while the system colours are in use turns them off.
    g.SetUseSysColors(true);
    EXPECT_TRUE(g.UseSysColors());
    g.SetColorBegin(QColor(1, 2, 3));
    EXPECT_FALSE(g.UseSysColors());
}

TEST(qxGradient, PadraoDoDonoEAtualizacaoAdiada)
{
    TqxGradient g;
    g.SetColorBegin(QColor(255, 0, 0));
    g.SetColorEnd(QColor(0, 0, 255));
    g.SetStyle(gsCustom);
    // Without a handler: a 2 × 2 checker, begin colour top-left and bottom-right.
    ASSERT_EQ(g.Pattern().size(), QSize(2, 2));
    EXPECT_EQ(g.Pattern().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(g.Pattern().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(g.Pattern().pixel(1, 0), qRgb(0, 0, 255));
    g.resize(40, 40);
    const QImage tela = g.grab().toImage();
    EXPECT_EQ(tela.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(tela.pixel(35, 5), qRgb(0, 0, 255));
    EXPECT_EQ(tela.pixel(35, 35), qRgb(255, 0, 0));

    int construcoes = 0;
    g.OnCustom = [&](TqxGradient *, const TGradientColors &cores, QImage &padrao) {
        ++construcoes;
        padrao = QImage(1, 1, QImage::Format_RGB32);
        padrao.setPixel(0, 0, cores[255]);
    };
    g.BeginUpdate();
    g.SetShift(10);
    g.SetRotation(20);
    g.SetReverse(true);
    g.SetColorEnd(QColor(0, 255, 0));
    QImage copia;
    EXPECT_FALSE(g.CopyPatternTo(&copia));
    EXPECT_EQ(construcoes, 0);
    g.EndUpdate();
    EXPECT_EQ(construcoes, 1);
    EXPECT_TRUE(g.CopyPatternTo(&copia));
    EXPECT_FALSE(g.CopyPatternTo(nullptr));

    // A failing handler leaves the control able to paint and copy again.
    g.OnCustom = [](TqxGradient *, const TGradientColors &, QImage &) { throw std::runtime_error("falhou"); };
    EXPECT_THROW(g.InvalidatePattern(), std::runtime_error);
    EXPECT_TRUE(g.CopyPatternTo(&copia));
}

TEST(qxGradient, MolduraDentroDoControle)
{
    TqxGradient g;
    g.SetStyle(gsCustom);
    g.SetColorBegin(QColor(0, 255, 0));
    g.SetColorEnd(QColor(0, 255, 0));
    g.SetBorderColor(QColor(255, 0, 0));
    g.SetBorderWidth(3);
    g.resize(20, 20);
    const QImage tela = g.grab().toImage();
    for (int i : {0, 1, 2, 17, 18, 19}) {
        EXPECT_EQ(tela.pixel(i, 10), qRgb(255, 0, 0)) << i;
        EXPECT_EQ(tela.pixel(10, i), qRgb(255, 0, 0)) << i;
    }
    for (int i : {3, 10, 16})
        EXPECT_EQ(tela.pixel(i, i), qRgb(0, 255, 0)) << i;
}
