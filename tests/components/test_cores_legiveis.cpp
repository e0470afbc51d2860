// Text on the day grids' colours: the colour a row asks for when it stands
// out enough, else black or white, whichever stands out more; never less
// than 4.5 to 1.
#include "components/qxComum.h"

#include <QColor>
#include <gtest/gtest.h>

TEST(CoresLegiveis, LetraSempreSeDestacaDoFundo)
{
    const struct {
        const char *caso;
        QColor fundo, letra, esperada;
    } casos[] = {
        {"compensated day, white asked (1,47:1)", QColor(0xc0, 0xdc, 0xc0), Qt::white, Qt::black},
        {"absence in red, white asked", Qt::red, Qt::white, Qt::black},
        {"vacation in dark red, white asked", QColor(0x80, 0, 0), Qt::white, Qt::white},
        {"rest day in yellow, black asked", Qt::yellow, Qt::black, Qt::black},
        {"time bank in fuchsia, black asked", Qt::magenta, Qt::black, Qt::black},
        {"a dark theme's list, black asked", QColor(0x30, 0x30, 0x30), Qt::black, Qt::white},
        {"navy asked on white, kept", Qt::white, QColor(0, 0, 0x80), QColor(0, 0, 0x80)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QColor letra = qxLetraLegivel(c.fundo, c.letra);
        EXPECT_EQ(letra, c.esperada);
        EXPECT_GE(qxContraste(c.fundo, letra), 4.5);
    }
}
