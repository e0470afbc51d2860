// The data grid: zebra rows, boolean cells, the sort indicator cycle and the
// column chooser over persistent columns in another order than the fields.
#include "components/qxComum.h"
#include "components/qzColSelect.h"
#include "components/qzDBGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Fields Data, Numero, Valor, Nome, Ativo; three records.
std::unique_ptr<QStandardItemModel> Modelo()
{
    auto m = std::make_unique<QStandardItemModel>(3, 5);
    m->setHorizontalHeaderLabels({"Data", "Numero", "Valor", "Nome", "Ativo"});
    for (int r = 0; r < 3; ++r) {
        m->setData(m->index(r, 0), QDate(2024, 1, r + 1));
        m->setData(m->index(r, 1), r + 1);
        m->setData(m->index(r, 2), 10.5 * (r + 1));
        m->setData(m->index(r, 3), QStringLiteral("Nome %1").arg(r));
        m->setData(m->index(r, 4), r % 2 == 0);
    }
    return m;
}
}

TEST(TqzDBGridTeste, SortIndicatorCycle)
{
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    int cliques = 0;
    QObject::connect(&g, &TqzDBGrid::OnTitleClick, [&] { ++cliques; });
    struct Passo {
        int coluna;
        TSortType tipo;
        int imagem;
        int contagem;
    };
    const Passo passos[] = {
        {1, TSortType::stAsc, 0, 1},  {1, TSortType::stDesc, 1, 1}, {1, TSortType::stAsc, -1, 2},
        {1, TSortType::stAsc, 0, 1},  {2, TSortType::stAsc, 0, 1},
    };
    int n = 0;
    for (const Passo &p : passos) {
        SCOPED_TRACE(n);
        g.TitleClick(p.coluna);
        EXPECT_EQ(g.LastSortType, p.tipo);
        EXPECT_EQ(g.FImageIndex, p.imagem);
        EXPECT_EQ(g.SortCount(), p.contagem);
        EXPECT_EQ(g.FColumnIndex, p.coluna);
        EXPECT_EQ(cliques, ++n);
    }
    // The third click hides the arrow (count 2); after SortReset the next
    // click on the same column starts at ascending again.
    g.SortReset();
    EXPECT_EQ(g.FColumnIndex, -1);
    g.TitleClick(2);
    EXPECT_EQ(g.LastSortType, TSortType::stAsc);
    EXPECT_EQ(g.FImageIndex, 0);

    // A field whose Tag is -1 is not sorted and raises nothing.
    m->setHeaderData(0, Qt::Horizontal, -1, TqzDBGrid::FieldTagRole);
    const int antes = cliques;
    g.TitleClick(0);
    EXPECT_EQ(cliques, antes);
    EXPECT_EQ(g.FColumnIndex, 2);
}

TEST(TqzDBGridTeste, ZebraRowsAndRowHeight)
{
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    g.SetZebrine(true);
    g.SetZebrineColor(QColor(10, 200, 30));
    g.SetZebrineNormalColor(QColor(250, 240, 10));
    g.SetDefaultRowHeight(10);
    EXPECT_EQ(g.DefaultRowHeight(), 17);
    g.resize(600, 300);
    g.clearSelection();
    g.setCurrentIndex(QModelIndex());
    g.show();
    const QImage img = g.viewport()->grab().toImage();
    const int x = g.columnViewportPosition(0) + g.columnWidth(0) - 4;
    EXPECT_EQ(img.pixelColor(x, g.rowViewportPosition(0) + 15), QColor(250, 240, 10)) << "first record";
    EXPECT_EQ(img.pixelColor(x, g.rowViewportPosition(1) + 15), QColor(10, 200, 30)) << "second record";
    EXPECT_EQ(g.rowHeight(1), 17);
    g.SetRowResize(true);
    g.verticalHeader()->resizeSection(1, 30);
    EXPECT_EQ(g.DefaultRowHeight(), 30);
    EXPECT_EQ(g.rowHeight(0), 30);
    EXPECT_EQ(g.rowHeight(2), 30);
}

TEST(TqzDBGridTeste, BooleanClickTogglesUnlessReadOnly)
{
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    int cliques = 0;
    QObject::connect(&g, &TqzDBGrid::OnCellClick, [&] { ++cliques; });
    const QModelIndex celula = g.model()->index(0, 4);
    g.CellClick(celula);
    EXPECT_FALSE(m->index(0, 4).data().toBool());
    EXPECT_EQ(cliques, 1);
    g.SetReadOnly(true);
    g.CellClick(celula);
    EXPECT_FALSE(m->index(0, 4).data().toBool());
    EXPECT_EQ(cliques, 1);
}

TEST(TqzDBGridTeste, PersistentColumnsFollowTheirFields)
{
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    ASSERT_EQ(g.Columns().Count(), 5);
    EXPECT_EQ(g.Columns().State(), csDefault);
    g.Columns().Clear();
    for (const char *campo : {"Nome", "Data", "Valor", "Numero"}) {
        TqzColumn *c = g.Columns().Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title().SetCaption(QStringLiteral("T ") + QString::fromLatin1(campo));
        c->SetWidth(70);
    }
    EXPECT_EQ(g.model()->columnCount(), 4);
    EXPECT_EQ(g.model()->index(1, 0).data().toString(), QStringLiteral("Nome 1"));
    EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("T Nome"));
    EXPECT_EQ(g.columnWidth(2), 70);
    g.Columns().Items(1)->SetVisible(false);
    EXPECT_TRUE(g.isColumnHidden(1));
}

TEST(TqzDBGridTeste, ColumnChooserMapsByFieldName)
{
    QStringList mensagens;
    qxDefineMostraMensagem([&](const QString &t) { mensagens << t; });
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    g.Columns().Clear();
    for (const char *campo : {"Data", "Valor", "Nome", "Numero"})
        g.Columns().Add()->SetFieldName(QString::fromLatin1(campo));
    int depois = 0;
    QObject::connect(&g, &TqzDBGrid::OnAfterSelectColumns, [&] { ++depois; });

    // Unchecking the fourth field (Nome) hides the Nome column, not the
    // column that stands fourth in the grid.
    QTimer::singleShot(50, [] {
        auto *f = qobject_cast<TqzColSelectFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->ColList->count(), 5);
        EXPECT_EQ(f->ColList->item(4)->checkState(), Qt::Unchecked) << "Ativo has no column";
        f->ColList->item(3)->setCheckState(Qt::Unchecked);
        f->close();
    });
    g.OpenColumnChooser();
    EXPECT_FALSE(g.Columns().FindField(QStringLiteral("Nome"))->Visible());
    EXPECT_TRUE(g.Columns().FindField(QStringLiteral("Numero"))->Visible());
    EXPECT_EQ(depois, 2);

    // Nothing checked: the warning, and the columns stay.
    QTimer::singleShot(50, [] {
        auto *f = qobject_cast<TqzColSelectFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->ColList->item(0)->setCheckState(Qt::Unchecked);
        f->SelectNone();
        EXPECT_EQ(f->ColList->item(0)->checkState(), Qt::Unchecked);
        f->close();
    });
    g.OpenColumnChooser();
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não se pode ocultar todas as colunas!")});
    EXPECT_TRUE(g.Columns().FindField(QStringLiteral("Data"))->Visible());

    // "Descarcar todas" keeps the first item; Esc changes nothing.
    QTimer::singleShot(50, [] {
        auto *f = qobject_cast<TqzColSelectFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->SelectNone();
        EXPECT_EQ(f->ColList->item(0)->checkState(), Qt::Checked);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    g.OpenColumnChooser();
    EXPECT_TRUE(g.Columns().FindField(QStringLiteral("Valor"))->Visible());
    qxDefineMostraMensagem({});
}

TEST(TqzDBGridTeste, JpegThatTheToolkitRejectsIsDecoded)
{
    QImage origem(8, 4, QImage::Format_RGB888);
    origem.fill(QColor(200, 10, 10));
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(origem.save(&b, "JPEG"));
    EXPECT_EQ(qzDecodeImage(jpeg).size(), QSize(8, 4));
    EXPECT_TRUE(qzDecodeImage(QByteArray("no picture here")).isNull());
}

TEST(TqzDBGridTeste, DrawColumnCellPaintsRowsByValue)
{
    // rows whose "Ativo" field is true are painted green by the owner, the
    // others keep the grid's colour; a selected cell keeps the selection
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    g.SetZebrine(false);
    g.DefaultDrawing = false;
    int primeira = 0, segunda = 0;
    g.OnDrawColumnCell = [&](TqzDrawColumnCell &c) {
        (c.SegundaVez ? segunda : primeira)++;
        if (m->index(c.Index.row(), 4).data().toBool())
            c.BrushColor = QColor(0, 200, 0);
    };
    g.resize(600, 300);
    g.SetSelectedBrushColor(QColor(255, 165, 0));
    g.setCurrentIndex(g.model()->index(2, 1));
    g.show();
    const QImage img = g.viewport()->grab().toImage();
    auto cor = [&](int linha, int coluna) {
        return img.pixelColor(g.columnViewportPosition(coluna) + g.columnWidth(coluna) - 4,
                              g.rowViewportPosition(linha) + 15);
    };
    EXPECT_EQ(cor(0, 1), QColor(0, 200, 0)) << "row whose field is true";
    EXPECT_EQ(cor(1, 1), g.palette().color(QPalette::Base)) << "row whose field is false";
    EXPECT_EQ(cor(2, 0), QColor(0, 200, 0)) << "unselected cell of the third row";
    EXPECT_EQ(cor(2, 1), QColor(255, 165, 0)) << "the selected cell keeps the selection colour";
    EXPECT_GT(primeira, 0);
    EXPECT_EQ(segunda, 0) << "without DefaultDrawing the event is raised once";

    // with DefaultDrawing the event comes again after the content, and what
    // the handler draws then lies over it
    primeira = segunda = 0;
    g.DefaultDrawing = true;
    g.OnDrawColumnCell = [&](TqzDrawColumnCell &c) {
        (c.SegundaVez ? segunda : primeira)++;
        if (c.SegundaVez && c.Index.row() == 1)
            c.Canvas->fillRect(c.Rect, QColor(10, 20, 30));
    };
    const QImage img2 = g.viewport()->grab().toImage();
    EXPECT_EQ(primeira, segunda);
    EXPECT_GT(segunda, 0);
    EXPECT_EQ(img2.pixelColor(g.columnViewportPosition(0) + 4, g.rowViewportPosition(1) + 8), QColor(10, 20, 30));
}

// A dark theme's white text on the grid's light titles, and on a light
// selection colour: the titles and the selected cell are still read (some
// pixel of their text stands out 4.5 to 1 from their background).
TEST(TqzDBGridTeste, TitulosESelecaoLegiveisNumTemaEscuro)
{
    auto m = Modelo();
    TqzDBGrid g;
    g.setModel(m.get());
    QPalette escura = g.palette();
    for (QPalette::ColorRole papel : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        escura.setColor(papel, Qt::white);
    escura.setColor(QPalette::Base, QColor(24, 42, 66));
    g.setPalette(escura);
    g.horizontalHeader()->setPalette(escura);
    g.SetSelectedBrushColor(QColor(255, 165, 0));
    g.SetSelectedFontColor(Qt::white);
    g.resize(600, 300);
    g.show();
    const QModelIndex nome = g.model()->index(0, 3);
    g.setCurrentIndex(nome);
    g.selectionModel()->select(nome, QItemSelectionModel::ClearAndSelect);
    QApplication::processEvents();
    const auto maiorContraste = [](const QImage &img, const QRect &r, const QColor &fundo) {
        double maior = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                maior = std::max(maior, qxContraste(img.pixelColor(x, y), fundo));
        return maior;
    };
    const QImage titulos = g.horizontalHeader()->viewport()->grab().toImage();
    const int x = g.horizontalHeader()->sectionViewportPosition(3);
    const QRect titulo(x + 2, 2, g.horizontalHeader()->sectionSize(3) - 4, titulos.height() - 4);
    EXPECT_GE(maiorContraste(titulos, titulo, titulos.pixelColor(titulo.right() - 1, titulo.bottom() - 1)), 4.5);
    const QImage celulas = g.viewport()->grab().toImage();
    const QRect celula = g.visualRect(nome).adjusted(1, 1, -1, -1);
    EXPECT_EQ(celulas.pixelColor(celula.bottomRight() - QPoint(1, 1)), QColor(255, 165, 0));
    EXPECT_GE(maiorContraste(celulas, celula, QColor(255, 165, 0)), 4.5);
}
