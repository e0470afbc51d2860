// The menu painter: which menus it takes over, and what it paints.
#include "components/qxMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QImage PintaItem(TqxMenu &pintor, QStyleOptionMenuItem opcao, bool barra, QSize tamanho = QSize(120, 22))
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    opcao.rect = QRect(QPoint(0, 0), tamanho);
    QPainter p(&img);
    pintor.Style()->drawControl(barra ? QStyle::CE_MenuBarItem : QStyle::CE_MenuItem, &opcao, &p);
    return img;
}

QStyleOptionMenuItem Opcao(const QString &texto)
{
    QStyleOptionMenuItem o;
    o.text = texto;
    o.state = QStyle::State_Enabled;
    o.menuItemType = QStyleOptionMenuItem::Normal;
    o.checkType = QStyleOptionMenuItem::NotCheckable;
    return o;
}

} // namespace

TEST(qxMenu, AtivoTomaOsMenusDoFormulario)
{
    QWidget form;
    auto *barra = new QMenuBar(&form);
    QMenu *arquivo = barra->addMenu(QStringLiteral("&Arquivo"));
    arquivo->addAction(QStringLiteral("Imprimir"));
    TqxMenu pintor(&form);
    EXPECT_TRUE(pintor.Active());
    EXPECT_EQ(barra->style(), pintor.Style());
    EXPECT_EQ(arquivo->style(), pintor.Style());

    // A menu made later is painted only after hooking again.
    auto *depois = new QMenu(&form);
    EXPECT_NE(depois->style(), pintor.Style());
    pintor.HookDrawItemEventHandlers();
    EXPECT_EQ(depois->style(), pintor.Style());

    pintor.SetActive(false);
    EXPECT_NE(barra->style(), pintor.Style());
    EXPECT_NE(arquivo->style(), pintor.Style());
    EXPECT_NE(depois->style(), pintor.Style());
}

TEST(qxMenu, PinturaDosItens)
{
    QWidget form;
    TqxMenu pintor(&form);
    const QRgb fundoImagem = pintor.IconBackColor().rgb();
    const QRgb fundoTexto = pintor.BackColor().rgb();

    // A plain item: the image column and the text area in their colours.
    QImage img = PintaItem(pintor, Opcao(QStringLiteral("Sair")), false);
    EXPECT_EQ(img.pixel(1, 1), fundoImagem);
    EXPECT_EQ(img.pixel(19, 20), fundoImagem);
    EXPECT_EQ(img.pixel(20, 1), fundoTexto);
    EXPECT_EQ(img.pixel(118, 20), fundoTexto);

    // A top-level bar item without image fills its whole rectangle.
    img = PintaItem(pintor, Opcao(QStringLiteral("Arquivo")), true, QSize(60, 20));
    EXPECT_EQ(img.pixel(0, 0), fundoImagem);
    EXPECT_EQ(img.pixel(30, 1), fundoImagem);
    EXPECT_EQ(img.pixel(59, 19), fundoImagem);

    // A checked item without image: a small square of the check colour
    // inside a grey outline.
    QStyleOptionMenuItem marcado = Opcao(QStringLiteral("Barra de status"));
    marcado.checkType = QStyleOptionMenuItem::NonExclusive;
    marcado.checked = true;
    img = PintaItem(pintor, marcado, false);
    EXPECT_EQ(img.pixel(10, 11), pintor.CheckSignColor().rgb());
    EXPECT_EQ(img.pixel(7, 7), pintor.CheckSignColor().rgb());
    EXPECT_EQ(img.pixel(6, 11), fundoImagem);
    EXPECT_EQ(img.pixel(5, 11), pintor.CheckedColor().rgb());

    // The selected item: its text area in the selection colour, outlined.
    QStyleOptionMenuItem selecionado = Opcao(QStringLiteral("Abrir"));
    selecionado.state |= QStyle::State_Selected;
    img = PintaItem(pintor, selecionado, false);
    EXPECT_EQ(img.pixel(60, 11), pintor.SelectedBackColor().rgb());
    EXPECT_EQ(img.pixel(60, 0), pintor.SelectedFontColor().rgb());
    EXPECT_EQ(img.pixel(1, 1), fundoImagem);

    // A separator: one line across, from 10 pixels in to 2 before the end.
    QStyleOptionMenuItem separador = Opcao(QString());
    separador.menuItemType = QStyleOptionMenuItem::Separator;
    pintor.SetSeparatorColor(QColor(255, 0, 0));
    img = PintaItem(pintor, separador, false, QSize(120, 9));
    EXPECT_EQ(img.pixel(10, 4), qRgb(255, 0, 0));  // 9 / 2 = 4.5 → 4
    EXPECT_EQ(img.pixel(117, 4), qRgb(255, 0, 0));
    EXPECT_NE(img.pixel(9, 4), qRgb(255, 0, 0));
    EXPECT_NE(img.pixel(118, 4), qRgb(255, 0, 0));
}
