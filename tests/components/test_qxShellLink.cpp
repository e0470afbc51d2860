// The hyperlink label: what a click hands to the desktop, and the hover font.
#include "components/qxShellLink.h"
#include "foundation/kvDialogos.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AbridorFalso
{
public:
    AbridorFalso()
    {
        DefineAbridorArquivos([this](const QString &alvo) {
            abertos << alvo;
            return true;
        });
    }
    ~AbridorFalso() { DefineAbridorArquivos({}); }
    QStringList abertos;
};

void Entra(QWidget *w)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
}

void Sai(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(qxShellLink, CliqueAbreOLinkSemBrancos)
{
    AbridorFalso abridor;
    TqxShellLink rotulo;
    rotulo.setText(QStringLiteral("Site para obtenção de alíquotas"));
    rotulo.resize(200, 20);
    rotulo.show();
    const struct { const char *link; const char *aberto; } casos[] = {
        {"   ", nullptr},
        {"", nullptr},
        {"  http://www.exemplo.com.br  ", "http://www.exemplo.com.br"},
        {"mailto:contato@exemplo.com.br", "mailto:contato@exemplo.com.br"},
    };
    for (const auto &c : casos) {
        abridor.abertos.clear();
        rotulo.SetLink(QString::fromUtf8(c.link));
        QTest::mouseClick(&rotulo, Qt::LeftButton, {}, QPoint(10, 10));
        if (c.aberto)
            EXPECT_EQ(abridor.abertos, QStringList{QString::fromUtf8(c.aberto)}) << c.link;
        else
            EXPECT_TRUE(abridor.abertos.isEmpty()) << c.link;
    }

    // A form's own click handler replaces the built-in one.
    int proprio = 0;
    rotulo.OnClick = [&](TqxShellLink *) { ++proprio; };
    abridor.abertos.clear();
    QTest::mouseClick(&rotulo, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(proprio, 1);
    EXPECT_TRUE(abridor.abertos.isEmpty());
}

TEST(qxShellLink, FonteDeFocoEnquantoOPonteiroEstaSobre)
{
    TqxShellLink rotulo;
    QFont normal = rotulo.font();
    normal.setUnderline(false);
    rotulo.setFont(normal);
    QFont foco = normal;
    foco.setUnderline(true);
    rotulo.SetFocusFont(foco);
    rotulo.SetFocusFontColor(Qt::blue);
    rotulo.SetHandCursor(true);
    int entradas = 0, saidas = 0;
    rotulo.OnMouseEnter = [&](TqxShellLink *) { ++entradas; };
    rotulo.OnMouseExit = [&](TqxShellLink *) { ++saidas; };

    Entra(&rotulo);
    EXPECT_TRUE(rotulo.font().underline());
    EXPECT_EQ(rotulo.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(rotulo.cursor().shape(), Qt::PointingHandCursor);
    // A font change made while the pointer is over the label is lost on leaving.
    QFont mudada = rotulo.font();
    mudada.setBold(true);
    rotulo.setFont(mudada);
    Sai(&rotulo);
    EXPECT_FALSE(rotulo.font().underline());
    EXPECT_FALSE(rotulo.font().bold());
    EXPECT_EQ(rotulo.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(saidas, 1);
}
