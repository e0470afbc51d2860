// Every screen of the registry as the user meets it in the main window at
// 1366x768: it shows its whole content (maximised when it does not fit
// otherwise), Tab follows its layout on every page, every button has a
// caption or a picture with a hint, and its grids show captions, not column
// names. A disabled box looks so in every theme.
#include "app/uMain.h"
#include "app/uTelas.h"
#include "app/uTemas.h"
#include "components/qxComum.h"
#include "foundation/kvDialogos.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "screens/uFormPadrao.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/tabulacaoTeste.h"

#include <QAbstractButton>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
class TelasEmUso : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        banco->dm().EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &banco->dm();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        // the main window opens maximised on the test screen, which is smaller
        // than 1366x768: it is set to that size by hand
        janela = std::make_unique<TfMain>();
        janela->show();
        janela->setWindowState(Qt::WindowNoState);
        janela->setGeometry(0, 0, 1366, 768);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        if (janela)
            janela->FechaTelas();
        janela.reset();
        fdmKelvaran = anterior;
        DefineRespondedorMensagem({});
        banco.reset();
    }
    TfFormPadrao *abre(const TTela &t)
    {
        janela->AbreTela(t.Classe, t.Classe, 0);
        QTest::qWait(1);
        return qobject_cast<TfFormPadrao *>(VariavelTela(t.Classe).data());
    }

    std::unique_ptr<kvtest::BancoTeste> banco;
    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
    QStringList mensagens;
};

// The buttons a user sees: none of them blank.
QStringList botoesSemNome(QWidget *tela)
{
    QStringList r;
    for (QAbstractButton *b : tela->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || qobject_cast<QTabBar *>(b->parentWidget()) || qobject_cast<QLineEdit *>(b->parentWidget()))
            continue; // the tab bar's scroll arrows, the buttons inside the boxes
        if (b->objectName().startsWith(QLatin1String("qt_")) || b->inherits("QTableCornerButton"))
            continue; // the toolkit's own: a tool bar's overflow arrow, a grid's corner
        auto *t = qobject_cast<QToolButton *>(b);
        const bool figuraComDica = !b->icon().isNull() && !b->toolTip().isEmpty();
        const bool seta = t && t->arrowType() != Qt::NoArrow;
        if (b->text().trimmed().isEmpty() && !figuraComDica && !seta)
            r << kvtest::NomeControle(b);
    }
    return r;
}

// Column captions that are column names ("Ano_Ini", "NO_EMPREGADO", "SALARIO").
QStringList colunasSemTitulo(QWidget *tela)
{
    QStringList r;
    for (QTableView *g : tela->findChildren<QTableView *>()) {
        if (!g->model())
            continue;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString titulo = g->model()->headerData(c, Qt::Horizontal).toString();
            // a caption may be an abbreviation with digits ("OJ394") or
            // several words ("OJ 394 TST"); a name is one word of capitals
            static const QRegularExpression nome(QStringLiteral("^[A-Z]{4,}$"));
            if (!g->isColumnHidden(c) && (titulo.contains('_') || nome.match(titulo).hasMatch()))
                r << kvtest::NomeControle(g) + ":" + titulo;
        }
    }
    return r;
}

// Every page of every page control of the screen, shown in turn.
template <typename F> void emCadaPagina(QWidget *tela, F verifica)
{
    verifica(QStringLiteral("inicial"));
    for (QTabWidget *p : tela->findChildren<QTabWidget *>()) {
        const int atual = p->currentIndex();
        for (int i = 0; i < p->count(); ++i) {
            if (!p->isTabVisible(i) || !p->isTabEnabled(i) || !p->isVisible())
                continue;
            p->setCurrentIndex(i);
            QTest::qWait(1);
            verifica(kvtest::NomeControle(p) + "/" + p->tabText(i));
        }
        p->setCurrentIndex(atual);
    }
}
} // namespace

TEST_F(TelasEmUso, CadaTelaInteiraComTabNaOrdemDaTelaBotoesETitulos)
{
    const QRect area = janela->MainArea->viewport()->rect();
    int telas = 0;
    for (const TTela &t : Telas()) {
        if (t.Abertura != TAbertura::Aba || !TelaConstruida(t.Classe))
            continue;
        SCOPED_TRACE(t.Classe.toStdString());
        TfFormPadrao *tela = abre(t);
        ASSERT_NE(tela, nullptr);
        ++telas;
        QMdiSubWindow *sw = tela->SubWindow();
        ASSERT_NE(sw, nullptr);
        // the whole content: the layout's minimum fits, in the area
        const QSize minimo = tela->minimumSizeHint();
        EXPECT_GE(tela->width(), minimo.width()) << (sw->isMaximized() ? "maximizada" : "normal");
        EXPECT_GE(tela->height(), minimo.height()) << (sw->isMaximized() ? "maximizada" : "normal");
        EXPECT_TRUE(area.contains(sw->geometry()))
            << "fora da área: " << sw->geometry().x() << "," << sw->geometry().y() << " " << sw->width() << "x"
            << sw->height() << (sw->isMaximized() ? " maximizada" : "") << " em " << area.width() << "x" << area.height();
        // a preview list shows every column whole
        if (auto *lista = tela->findChild<QTreeWidget *>(QStringLiteral("listContracheque")); lista && lista->isVisible()) {
            EXPECT_LE(lista->header()->length(), lista->viewport()->width() + 1);
        }

        emCadaPagina(tela, [&](const QString &pagina) {
            const QStringList falhas = kvtest::FalhasTabulacao(tela);
            EXPECT_TRUE(falhas.isEmpty()) << pagina.toStdString() << ": " << falhas.join(" | ").toStdString();
            const QStringList botoes = botoesSemNome(tela);
            EXPECT_TRUE(botoes.isEmpty()) << pagina.toStdString() << ": " << botoes.join(" ").toStdString();
            // a scrolling panel never scrolls sideways, and only in a window
            // maximised because the panel is higher than the area
            for (QScrollArea *a : tela->findChildren<QScrollArea *>()) {
                if (!a->isVisible())
                    continue;
                EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << pagina.toStdString();
                EXPECT_TRUE(sw->isMaximized() || !a->verticalScrollBar()->isVisible()) << pagina.toStdString();
            }
            const QStringList colunas = colunasSemTitulo(tela);
            EXPECT_TRUE(colunas.isEmpty()) << pagina.toStdString() << ": " << colunas.join(" ").toStdString();
        });
        tela->Fechar();
        QTest::qWait(1);
    }
    EXPECT_GT(telas, 40);
}

// "Justificada" and "Motivo" are disabled while an absence is included:
// they must not look like the boxes the user types into, in any theme.
TEST_F(TelasEmUso, CaixaDesabilitadaPareceDesabilitadaEmCadaTema)
{
    const QString temaAnterior = EstiloAtivo();
    QStringList temas = {QString::fromLatin1(ESTILO_WINDOWS)};
    for (const TTema &t : Temas())
        temas << t.Estilo;
    for (const QString &estilo : temas) {
        SCOPED_TRACE(estilo.toStdString());
        ASSERT_TRUE(AplicaEstilo(estilo));
        janela->AbreTela(QStringLiteral("TfFaltasServicoRegistrar"), QStringLiteral("Registrar Faltas e Atrasos"), 0);
        auto *tela = qobject_cast<TfFaltasServicoRegistrar *>(VariavelTela(QStringLiteral("TfFaltasServicoRegistrar")));
        ASSERT_NE(tela, nullptr);
        tela->btnIncludeClick();
        QTest::qWait(1);
        QLineEdit *justificada = tela->findChild<QLineEdit *>(QStringLiteral("edtJustificada"));
        QLineEdit *data = tela->findChild<QLineEdit *>(QStringLiteral("edtData"));
        ASSERT_TRUE(justificada && data);
        ASSERT_FALSE(justificada->isEnabled());
        ASSERT_TRUE(data->isEnabled());
        // the background as drawn, just inside the frame
        auto fundo = [](QLineEdit *e) {
            const QImage img = e->grab().toImage();
            return QColor(img.pixel(4, img.height() / 2));
        };
        const QColor desabilitada = fundo(justificada), editavel = fundo(data);
        const int diferenca = qAbs(qGray(desabilitada.rgb()) - qGray(editavel.rgb())) +
                              qAbs(desabilitada.hue() - editavel.hue()) / 4;
        EXPECT_GE(diferenca, 12) << desabilitada.name().toStdString() << " / " << editavel.name().toStdString();
        tela->btnCancelClick();
        tela->Fechar();
        QTest::qWait(1);
    }
    AplicaEstilo(temaAnterior);
}

namespace {
// How much a tool button's text stands out as its tool bar draws it: the
// contrast of its most contrasting pixel with the most common colour of
// the button's area (the bar's background).
double contrasteTexto(QToolButton *b)
{
    const QImage img = b->parentWidget()->grab(b->geometry()).toImage();
    QHash<QRgb, int> contagem;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++contagem[img.pixel(x, y)];
    QRgb fundo = 0;
    int vezes = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > vezes) {
            fundo = it.key();
            vezes = it.value();
        }
    double maior = 1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        maior = std::max(maior, qxContraste(QColor(it.key()), QColor(fundo)));
    return maior;
}
} // namespace

// While a row is included, "Incluir", "Alterar", "Excluir" and the moves
// are disabled on the register's tool bar: their text stands out clearly
// less than that of "Salvar" and "Cancelar" in every theme, and can still
// be read.
TEST_F(TelasEmUso, BotaoDesabilitadoDaBarraPareceDesabilitadoEmCadaTema)
{
    const QString temaAnterior = EstiloAtivo();
    QStringList temas = {QString::fromLatin1(ESTILO_WINDOWS)};
    for (const TTema &t : Temas())
        temas << t.Estilo;
    for (const QString &estilo : temas) {
        SCOPED_TRACE(estilo.toStdString());
        ASSERT_TRUE(AplicaEstilo(estilo));
        janela->AbreTela(QStringLiteral("TfFaltasServicoRegistrar"), QStringLiteral("Registrar Faltas e Atrasos"), 0);
        auto *tela = qobject_cast<TfFaltasServicoRegistrar *>(VariavelTela(QStringLiteral("TfFaltasServicoRegistrar")));
        ASSERT_NE(tela, nullptr);
        auto botao = [&](const char *nome) { return tela->findChild<QToolButton *>(QLatin1String(nome)); };
        QTest::mouseClick(botao("btnInclude"), Qt::LeftButton);
        QTest::qWait(1);
        ASSERT_FALSE(botao("btnInclude")->isEnabled());
        ASSERT_TRUE(botao("btnSave")->isEnabled());
        const double habilitado = std::min(contrasteTexto(botao("btnSave")), contrasteTexto(botao("btnCancel")));
        EXPECT_GE(habilitado, 4.5);
        for (const char *nome : {"btnInclude", "btnChange", "btnExclude", "btnFirst", "btnPrior"}) {
            ASSERT_FALSE(botao(nome)->isEnabled()) << nome;
            const double desabilitado = contrasteTexto(botao(nome));
            EXPECT_LT(desabilitado, 0.6 * habilitado) << nome << ": " << desabilitado << " / " << habilitado;
            // the program's own themes fade it only so far (the system look keeps its colours)
            if (estilo != QLatin1String(ESTILO_WINDOWS)) {
                EXPECT_GE(desabilitado, 2.0) << nome;
            }
        }
        QTest::mouseClick(botao("btnCancel"), Qt::LeftButton);
        tela->Fechar();
        QTest::qWait(1);
    }
    AplicaEstilo(temaAnterior);
}
