// The search screen base as a pick list: a double click chooses the row
// (LastKey 41), Esc gives up (LastKey 27); the hidden "Detalhe" page turns
// the sort buttons off.
#include "tests/data/kvBancoTeste.h"

#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDialogos.h"
#include "screens/uPadraoPesquisa.h"

#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
class TfSelecionaMunicipio : public TfPadraoPesquisa
{
public:
    explicit TfSelecionaMunicipio(TEditBuffer *ds)
    {
        setObjectName(QStringLiteral("fSelecionaMunicipio"));
        SetDataSet(ds);
        SelectText() = QStringLiteral(" select Id_Municipio, Nome, UF from Municipio ");
        WhereText() = QStringLiteral(" where Id_Municipio is not null ");
        StartWhereText() = WhereText();
        OrderBy() = QStringLiteral(" order by Nome ");
    }
    void FormCreate() override
    {
        TfPadraoPesquisa::FormCreate();
        setWindowTitle(QStringLiteral("Selecionar Município"));
    }
};

class ListaEscolha : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int p) { return p; });
        QString status;
        banco.dm().CriaTabela(QStringLiteral("Municipio"), status);
        const QList<QVariantList> linhas = {{1, "São Paulo", "SP"}, {2, "Santos", "SP"}, {3, "Curitiba", "PR"}};
        for (const QVariantList &l : linhas)
            banco.dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (?, ?, ?)", l);
        ds = std::make_unique<TEditBuffer>(&banco.dm(), "Municipio", "Municipio",
                                           "select Id_Municipio, Nome, UF from Municipio",
                                           QStringList{"Id_Municipio"});
    }
    void TearDown() override { DefineRespondedorMensagem({}); }
    kvtest::BancoTeste banco{TMotor::SQLite};
    std::unique_ptr<TEditBuffer> ds;
};
} // namespace

TEST_F(ListaEscolha, DuploCliqueEscolheEscDesiste)
{
    {
        TfSelecionaMunicipio tela(ds.get());
        tela.ExecuteQuery();
        ASSERT_EQ(ds->RecordCount(), 3);
        QTimer::singleShot(0, &tela, [&tela] {
            TqzDBGrid *g = tela.Lista->DBGrid;
            const QRect r = g->visualRect(g->model()->index(1, 1));
            // as the window system delivers it: a click, then the double click
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
            if (tela.isVisible()) // never leave the test waiting
                tela.done(QDialog::Rejected);
        });
        tela.exec();
        EXPECT_EQ(tela.windowTitle(), "Selecionar Município");
        EXPECT_EQ(tela.LastKey, 41);
        EXPECT_EQ(ds->AsString("Nome"), "Santos"); // second row by name: the caller takes it
    }
    {
        TfSelecionaMunicipio tela(ds.get());
        tela.ExecuteQuery();
        QTimer::singleShot(0, &tela, [&tela] {
            QTest::keyClick(&tela, Qt::Key_Escape);
            if (tela.isVisible())
                tela.done(QDialog::Accepted);
        });
        tela.exec();
        EXPECT_EQ(tela.LastKey, 27);
    }
}

TEST_F(ListaEscolha, PaginaDetalheDesligaOrdenacao)
{
    TfSelecionaMunicipio tela(ds.get());
    tela.show();
    tela.ExecuteQuery();
    EXPECT_TRUE(tela.btnAscending->isEnabled());
    tela.Paginas->setCurrentWidget(tela.tabDetail);
    EXPECT_FALSE(tela.btnAscending->isEnabled());
    EXPECT_FALSE(tela.btnDescending->isEnabled());
    tela.Paginas->setCurrentWidget(tela.tabList);
    EXPECT_TRUE(tela.btnAscending->isEnabled());
    EXPECT_TRUE(tela.btnDescending->isEnabled());
    // a title click always marks the column bold on the search screen
    tela.Lista->DBGridTitleClick(1);
    tela.Lista->DBGridTitleClick(1);
    EXPECT_TRUE(tela.Lista->DBGrid->Columns()[1]->Title().Font().bold());
    tela.close();
}
