// Every screen of the registry as the user meets it in the main window at
// 1366x768: it shows its whole content (maximised when it does not fit
// otherwise), Tab follows its layout on every page (a column of boxes or
// options finished before the next) or the order the screen declares, every
// button has a caption or a picture with a hint, and its grids show whole
// captions, not column names.
// A disabled box and a disabled tool button look so in every theme; a screen
// reused for another command follows the boxes it shows; a register closed
// at a tiled width opens again with its whole tool bar; a register restored
// from a saved maximised state fits the area; a small screen opens at its
// own size beside maximised ones.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "app/uTelas.h"
#include "app/uTemas.h"
#include "components/qxComum.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "registry/uEmpregadoRegistrar.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "screens/uPadraoCadastro.h"
#include "screens/uFormPadrao.h"
#include "screens/uPageControl.h"
#include "taxes/uAliquotasFaixas.h"
#include "foundation/kvDatas.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/tabulacaoTeste.h"
#include "tests/timesheet/apuracaoFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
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
        kvtest::RespondeComoUsuario(mensagens);
        janela = kvtest::AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        kvtest::FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        DefineRespondedorMensagem({});
        banco.reset();
    }
    TfFormPadrao *abre(const TTela &t) { return kvtest::AbreTelaDaClasse(*janela, t.Classe); }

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

// Column captions cut: narrower than the header needs to draw them whole
// ("Referência Ajus", "NSS Empregado"), or a word written without its accent.
QStringList titulosCortados(QWidget *tela)
{
    static const QStringList semAcento = {"Mes", "Codigo", "Numero", "Salario", "Periodo", "Referencia",
                                          "Matricula", "Descricao", "Admissao", "Historico"};
    QStringList r;
    auto verifica = [&](QAbstractItemView *v, QHeaderView *h) {
        if (!v->isVisible() || !h || h->isHidden() || !v->model())
            return;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
            if (h->sectionSize(c) < h->sectionSizeHint(c))
                r << kvtest::NomeControle(v) + ":" + titulo + " (" + QString::number(h->sectionSize(c)) + " < " +
                         QString::number(h->sectionSizeHint(c)) + ")";
            if (semAcento.contains(titulo))
                r << kvtest::NomeControle(v) + ":" + titulo;
        }
    };
    for (QTableView *g : tela->findChildren<QTableView *>())
        verifica(g, g->horizontalHeader());
    for (QTreeView *l : tela->findChildren<QTreeView *>())
        if (!l->isHeaderHidden())
            verifica(l, l->header());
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
            kvtest::ExecutaEventosPostados();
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
            const QStringList falhas = kvtest::FalhasTabulacao(tela, tela->OrdensDeclaradas());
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
            const QStringList cortados = titulosCortados(tela);
            EXPECT_TRUE(cortados.isEmpty()) << pagina.toStdString() << ": " << cortados.join(" | ").toStdString();
        });
        kvtest::FechaTela(tela);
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
        kvtest::ExecutaEventosPostados();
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
        kvtest::FechaTela(tela);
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
        kvtest::ExecutaEventosPostados();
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
        kvtest::FechaTela(tela);
    }
    AplicaEstilo(temaAnterior);
}

// "Carta de Suspensão Disciplinar" opened while "Carta de Advertência" is
// open reuses the screen: Tab reaches "Início da Suspensão" between the days
// and the place line, the date typed there stays there, and the screen is as
// high as its rows.
TEST_F(TelasEmUso, CartaReaproveitadaRefazTabEAltura)
{
    janela->AbreTela(QStringLiteral("TfAdvertencia"), QStringLiteral("Carta de Advertência"), 32,
                     QStringLiteral("Advertência"));
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfAdvertencia"));
    auto *tela = qobject_cast<TfFormPadrao *>(VariavelTela(QStringLiteral("TfAdvertencia")).data());
    ASSERT_NE(tela, nullptr);
    auto *data = tela->findChild<QLineEdit *>(QStringLiteral("edDtSuspensao"));
    auto *local = tela->findChild<QLineEdit *>(QStringLiteral("edLocalData"));
    ASSERT_TRUE(data && local);
    ASSERT_FALSE(data->isVisible());
    const int antes = tela->height();

    janela->AbreTela(QStringLiteral("TfAdvertencia"), QStringLiteral("Carta de Suspensão Disciplinar"), 32,
                     QStringLiteral("Suspensão"));
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfAdvertencia"));
    ASSERT_EQ(VariavelTela(QStringLiteral("TfAdvertencia")).data(), tela);
    ASSERT_TRUE(data->isVisible());
    EXPECT_GT(tela->height(), antes);
    EXPECT_GE(tela->height(), tela->sizeHint().height());
    EXPECT_GE(tela->SubWindow()->contentsRect().height(), tela->height());
    for (QLineEdit *e : tela->findChildren<QLineEdit *>())
        if (e->isVisible() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())) {
            EXPECT_GE(e->height(), e->minimumSizeHint().height()) << kvtest::NomeControle(e).toStdString();
        }
    const QStringList falhas = kvtest::FalhasTabulacao(tela);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(" | ").toStdString();

    QWidget *motivo = tela->findChild<QWidget *>(QStringLiteral("edMotivo"));
    ASSERT_TRUE(motivo);
    const QStringList visitados =
        kvtest::DigitaEmOrdem(motivo, {{"edMotivo", "Atrasos"}, {"edNuDias", "2"}, {"edDtSuspensao", "11032024"}});
    const qsizetype i = visitados.indexOf(QStringLiteral("edDtSuspensao"));
    ASSERT_GT(i, 0) << visitados.join(' ').toStdString();
    EXPECT_EQ(visitados.at(i - 1), "edNuDias");
    EXPECT_EQ(visitados.at(i + 1), "edLocalData");
    EXPECT_EQ(data->text(), "11/03/2024");
    EXPECT_FALSE(local->text().contains(QStringLiteral("11/03"))) << local->text().toStdString();
}

// A register closed at the width "Tile Vertically" gave it opens again with
// every command of its tool bar in sight, none behind the bar's "»".
TEST_F(TelasEmUso, CadastroDepoisDeLadoALadoAbreComABarraInteira)
{
    janela->AbreTela(QStringLiteral("TfEmpregadorRegistrar"), QStringLiteral("Empregador"), 1);
    janela->AbreTela(QStringLiteral("TfFaltasServicoRegistrar"), QStringLiteral("Registrar Faltas e Atrasos"), 3);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfFaltasServicoRegistrar"));
    janela->WindowTileVertical1->trigger();
    kvtest::ExecutaEventosPostados();
    auto *tela = qobject_cast<TfFormPadrao *>(VariavelTela(QStringLiteral("TfEmpregadorRegistrar")).data());
    ASSERT_NE(tela, nullptr);
    EXPECT_LE(tela->SubWindow()->width(), 700);
    kvtest::FechaTela(tela);

    janela->AbreTela(QStringLiteral("TfEmpregadorRegistrar"), QStringLiteral("Empregador"), 1);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfEmpregadorRegistrar"));
    tela = qobject_cast<TfFormPadrao *>(VariavelTela(QStringLiteral("TfEmpregadorRegistrar")).data());
    ASSERT_NE(tela, nullptr);
    auto *barra = tela->findChild<QToolBar *>(QStringLiteral("ToolBar"));
    ASSERT_NE(barra, nullptr);
    for (QAction *a : barra->actions()) {
        QWidget *b = barra->widgetForAction(a);
        if (b && a->isVisible() && !a->isSeparator()) {
            EXPECT_TRUE(b->isVisible()) << kvtest::NomeControle(b).toStdString() << " atrás de \"»\"";
        }
    }
}

// On the employee register's record page the box "Alterar" puts the focus
// on comes into view with its caption, however far down the page was
// scrolled.
TEST_F(TelasEmUso, CaixaComFocoNaFichaDoEmpregadoAparece)
{
    kvtest::EmpregadoApuracao(banco->dm(), 7);
    janela->AbreTela(QStringLiteral("TfEmpregadoRegistrar"), QStringLiteral("Empregado"), 2);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfEmpregadoRegistrar"));
    auto *tela = qobject_cast<TfPadraoCadastro *>(VariavelTela(QStringLiteral("TfEmpregadoRegistrar")).data());
    ASSERT_NE(tela, nullptr);
    auto *rolagem = tela->findChild<QScrollArea *>(QStringLiteral("sbCadastre"));
    ASSERT_NE(rolagem, nullptr);
    // a window lower than the page, so the page scrolls
    QMdiSubWindow *sw = tela->SubWindow();
    sw->showNormal();
    sw->resize(sw->width(), 420);
    tela->Paginas->setCurrentWidget(tela->tabCadastre);
    kvtest::ExecutaEventosPostados();
    ASSERT_GT(rolagem->verticalScrollBar()->maximum(), 0);
    rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
    tela->Paginas->setCurrentWidget(tela->tabList);
    kvtest::ExecutaEventosPostados();

    QTest::mouseClick(tela->btnChange, Qt::LeftButton);
    kvtest::ExecutaEventosPostados();
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && tela->pnlCadastre->isAncestorOf(foco)) << kvtest::NomeControle(foco).toStdString();
    // the box (the focus may sit inside it) and the caption naming it
    QWidget *caixa = foco;
    QLabel *rotulo = nullptr;
    for (QWidget *w = foco; w && w != tela->pnlCadastre && !rotulo; w = w->parentWidget())
        for (QLabel *l : tela->pnlCadastre->findChildren<QLabel *>())
            if (l->buddy() == w) {
                rotulo = l;
                caixa = w;
            }
    ASSERT_NE(rotulo, nullptr) << kvtest::NomeControle(foco).toStdString();
    const QRect visivel = rolagem->viewport()->rect();
    for (QWidget *w : {caixa, static_cast<QWidget *>(rotulo)}) {
        const QRect r(w->mapTo(rolagem->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(visivel.contains(r)) << kvtest::NomeControle(w).toStdString() << " em " << r.y() << "+"
                                         << r.height() << " de " << visivel.height();
    }
    tela->btnCancel->click();
}

// The menu paths a screen points the user to ("utilize a opção
// \"Processamento > Registrar Salários Mínimos\"") name commands as the
// menus name them: every path in double quotes in the texts of every screen
// and in the municipality register's question before an inclusion. (The
// INSS rates pointed to "Salários Mínimos Regionais", the municipalities to
// a "Ferramentas" menu that has no import.)
TEST_F(TelasEmUso, CaminhosDeMenuCitadosExistem)
{
    static const QRegularExpression caminho(QStringLiteral("\"([^\"]+?) > ([^\">]+?)( > [^\"]*)?\""));
    const auto errados = [](const QString &texto) {
        QStringList r;
        for (auto m = caminho.globalMatch(texto); m.hasNext();) {
            const auto c = m.next();
            bool existe = false;
            for (const TComando &k : Comandos())
                existe = existe || (k.Menu == c.captured(1) && QString(k.Titulo).remove('&') == c.captured(2).trimmed());
            if (!existe)
                r << c.captured(0);
        }
        return r;
    };
    int caminhos = 0;
    for (const TTela &t : Telas()) {
        if (t.Abertura != TAbertura::Aba || !TelaConstruida(t.Classe))
            continue;
        SCOPED_TRACE(t.Classe.toStdString());
        TfFormPadrao *tela = abre(t);
        ASSERT_NE(tela, nullptr);
        for (const QLabel *l : tela->findChildren<QLabel *>()) {
            caminhos += int(l->text().count(caminho));
            EXPECT_EQ(errados(l->text()), QStringList()) << kvtest::NomeControle(l).toStdString();
        }
        kvtest::FechaTela(tela);
    }
    EXPECT_GE(caminhos, 3);

    janela->AbreTela(QStringLiteral("TfCadastrarMunicipio"), QStringLiteral("Municípios"), 0);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfCadastrarMunicipio"));
    auto *municipios = qobject_cast<TfPadraoCadastro *>(VariavelTela(QStringLiteral("TfCadastrarMunicipio")).data());
    ASSERT_NE(municipios, nullptr);
    mensagens.clear();
    QTest::mouseClick(municipios->btnInclude, Qt::LeftButton);
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens.first().contains(caminho)) << mensagens.first().toStdString();
    EXPECT_EQ(errados(mensagens.first()), QStringList());
    municipios->btnCancel->click();
}

// A box that gets the focus from the program has its text selected, as Tab
// selects it, so the digit typed takes its place: the rate screens open with
// the focus in "Mês" (12 shown, the first digit refused), and the box that
// had the focus when another screen's tab was chosen gets it back with its
// text selected when its own tab is clicked again ("Ano" refused a digit).
TEST_F(TelasEmUso, CaixaFocadaPeloProgramaTemOTextoSelecionado)
{
    QList<TfAliquotasFaixas *> telas;
    for (const char *classe : {"TfAliquotasIR", "TfAliquotasINSS", "TfSalarioFamilia"}) {
        SCOPED_TRACE(classe);
        janela->AbreTela(QLatin1String(classe), QLatin1String(classe), 10);
        kvtest::TelaNaFrente(*janela, QLatin1String(classe));
        auto *tela = qobject_cast<TfAliquotasFaixas *>(VariavelTela(QLatin1String(classe)).data());
        ASSERT_NE(tela, nullptr);
        telas << tela;
        ASSERT_EQ(QApplication::focusWidget(), tela->edMes);
        EXPECT_EQ(tela->edMes->text(), QString::number(Hoje().month()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        EXPECT_EQ(tela->edMes->text(), "3");
    }
    // "Ano" of the last screen, a year typed; then the first screen's tab
    // and the last one's again, by clicks on the tabs
    TfAliquotasFaixas *ultima = telas.last();
    QTest::mouseClick(ultima->edAno, Qt::LeftButton);
    QTest::keyClicks(ultima->edAno, "2025");
    ASSERT_EQ(ultima->edAno->text(), "2025");
    TPageControl *abas = janela->MainPageControl;
    const auto clicaAba = [&](TfAliquotasFaixas *tela) {
        const int i = abas->IndexOfPage(tela->objectName());
        ASSERT_GE(i, 0);
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(i).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela->MainArea->activeSubWindow() == tela->SubWindow(); }));
        // (what the screen does once in front: the focus given back)
        kvtest::ExecutaEventosPostados();
    };
    clicaAba(telas.first());
    EXPECT_TRUE(telas.first()->isAncestorOf(QApplication::focusWidget()));
    clicaAba(ultima);
    ASSERT_EQ(QApplication::focusWidget(), ultima->edAno);
    EXPECT_EQ(ultima->edAno->selectedText(), "2025");
    QTest::keyClicks(ultima->edAno, "2024");
    EXPECT_EQ(ultima->edAno->text(), "2024");
    for (TfAliquotasFaixas *tela : telas)
        tela->Fechar();
}

// A register saved maximised with no rectangle of its own ("Maximized=1",
// "Right=0", "Bottom=0") opens after a restart inside the work area, and
// restored it still fits it (the first screen's tab bar takes its room from
// the area as the screen is placed): the list's check box and buttons stay
// above the status bar, and going through the record page by Tab every box
// Tab reaches comes into sight, the last ones too.
TEST_F(TelasEmUso, CadastroRestauradoCabeNaAreaECaixaComFocoAparece)
{
    kvtest::EmpregadoApuracao(banco->dm(), 7);
    if (banco->dm().ComandoSelect("select Nome from Pais where Id_Pais = 105").isEmpty())
        banco->dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
    const QString estado = glbPastaAplicacao + QStringLiteral("KelvaranFormState.ini");
    const QList<QPair<QString, QString>> salvo = {{"Maximized", "1"}, {"Left", "0"},   {"Top", "0"},
                                                  {"Right", "0"},     {"Bottom", "0"}, {"Saved", "1"}};
    for (const auto &[chave, valor] : salvo)
        GravaIni(estado, QStringLiteral("fEmpregadoRegistrarFormState"), chave, valor);
    janela->AbreTela(QStringLiteral("TfEmpregadoRegistrar"), QStringLiteral("Empregado"), 2);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfEmpregadoRegistrar"));
    auto *tela =
        qobject_cast<TfEmpregadoRegistrar *>(VariavelTela(QStringLiteral("TfEmpregadoRegistrar")).data());
    ASSERT_NE(tela, nullptr);
    QMdiSubWindow *sw = tela->SubWindow();
    QWidget *area = janela->MainArea->viewport();
    auto *rolagem = tela->findChild<QScrollArea *>(QStringLiteral("sbCadastre"));
    ASSERT_NE(rolagem, nullptr);
    const auto naArea = [&](QWidget *w) {
        return area->rect().contains(QRect(w->mapTo(area, QPoint(0, 0)), w->size()));
    };
    EXPECT_TRUE(sw->isMaximized());
    for (const char *comoAbriu : {"maximizada", "restaurada"}) {
        SCOPED_TRACE(comoAbriu);
        EXPECT_TRUE(area->rect().contains(sw->geometry()))
            << sw->geometry().height() << " em " << area->height();
        for (QWidget *w :
             {static_cast<QWidget *>(tela->chkSomenteAtivos), static_cast<QWidget *>(tela->btnJornada1236)})
            EXPECT_TRUE(naArea(w)) << kvtest::NomeControle(w).toStdString();

        // Incluir by its key, then Tab from "Código Empregador" to the last box
        tela->activateWindow();
        QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
        kvtest::ExecutaEventosPostados();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == tela->edCodigo; }))
            << kvtest::NomeControle(QApplication::focusWidget()).toStdString();
        QTest::keyClicks(tela->edCodigo, QStringLiteral("1"));
        QStringList foraDeVista;
        for (int i = 0; i < 60 && QApplication::focusWidget() != tela->edFotoTxt; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            kvtest::ExecutaEventosPostados(); // the panel scrolls once the box has its focus
            QWidget *foco = QApplication::focusWidget();
            ASSERT_TRUE(foco && tela->pnlCadastre->isAncestorOf(foco));
            const QRect r(foco->mapTo(rolagem->viewport(), QPoint(0, 0)), foco->size());
            if (!rolagem->viewport()->rect().contains(r) || !naArea(foco))
                foraDeVista << kvtest::NomeControle(foco);
        }
        EXPECT_EQ(QApplication::focusWidget(), tela->edFotoTxt);
        EXPECT_TRUE(foraDeVista.isEmpty()) << foraDeVista.join(' ').toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        kvtest::ExecutaEventosPostados();
        tela->Paginas->setCurrentWidget(tela->tabList);

        if (!sw->isMaximized())
            break;
        // restored as a user does it: the first command of the window's menu
        QAction *restaurar = sw->systemMenu()->actions().value(0);
        ASSERT_TRUE(restaurar && restaurar->isEnabled());
        restaurar->trigger();
        ASSERT_TRUE(QTest::qWaitFor([sw] { return !sw->isMaximized(); }));
        kvtest::ExecutaEventosPostados();
    }
}

// A screen of small controls (a guide, a letter, a receipt, the time sheet)
// opens at its own size inside the work area while the registers are
// maximised, whatever maximised state the screens saved before (the state
// the others once put them in); the registers stay maximised, and closing a
// small screen leaves the state the large ones share as it was.
TEST_F(TelasEmUso, TelaPequenaAbreNoSeuTamanhoComAsOutrasMaximizadas)
{
    const QStringList pequenas = {
        "TfMovimentoDobra",  "TfFolhaPonto",     "TfDarf",           "TfRecolhimentosINSSColetivo",
        "TfCartaReferencia", "TfRecibosSalario", "TfReciboGenerico", "TfAlteracaoSalario"};
    // each one's own size: opened alone, nothing saved
    QHash<QString, QSize> tamanho;
    QHash<QString, QString> secao;
    for (const QString &classe : pequenas) {
        auto *tela = kvtest::AbreTelaDaClasse(*janela, classe);
        ASSERT_NE(tela, nullptr) << classe.toStdString();
        tamanho[classe] = tela->size();
        secao[classe] = tela->SecaoPlacement();
        kvtest::FechaTela(tela);
    }
    const QString estado = glbPastaAplicacao + QStringLiteral("KelvaranFormState.ini");
    for (const QString &classe : pequenas)
        GravaIni(estado, secao[classe], QStringLiteral("Maximized"), QStringLiteral("1"));
    GravaIni(estado, QStringLiteral("FormPadraoState"), QStringLiteral("WindowState"),
             QStringLiteral("wsMaximized"));

    janela->AbreTela(QStringLiteral("TfEmpregadorRegistrar"), QStringLiteral("Empregador"), 1);
    kvtest::TelaNaFrente(*janela, QStringLiteral("TfEmpregadorRegistrar"));
    auto *cadastro =
        qobject_cast<TfFormPadrao *>(VariavelTela(QStringLiteral("TfEmpregadorRegistrar")).data());
    ASSERT_NE(cadastro, nullptr);
    EXPECT_TRUE(cadastro->SubWindow()->isMaximized());
    const QRect area = janela->MainArea->viewport()->rect();
    for (const QString &classe : pequenas) {
        SCOPED_TRACE(classe.toStdString());
        auto *tela = kvtest::AbreTelaDaClasse(*janela, classe);
        ASSERT_NE(tela, nullptr);
        QMdiSubWindow *sw = tela->SubWindow();
        EXPECT_FALSE(sw->isMaximized());
        EXPECT_EQ(tela->size(), tamanho[classe]);
        EXPECT_TRUE(area.contains(sw->geometry()));
        EXPECT_EQ(janela->MainArea->activeSubWindow(), sw);
        EXPECT_TRUE(cadastro->SubWindow()->isMaximized());
        kvtest::FechaTela(tela);
        EXPECT_EQ(EstadoGlobalJanelas(), QStringLiteral("wsMaximized"));
    }
}
