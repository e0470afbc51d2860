#include "screens/uFormPadrao.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uPageControl.h"
#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/udmKelvaran.h"
#include "rules/uRegrasReprocessamento.h"
#include "screens/uTelaParametros.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <climits>
#include <utility>

namespace {
const char *ARQUIVO_ESTADO = "KelvaranFormState.ini";

QString arquivoEstado()
{
    return glbPastaAplicacao + ARQUIVO_ESTADO;
}

QColor clInfoBk()
{
    return QColor(255, 255, 225);
}

// Field name of a grid column: the model's user-role header, or its caption.
QString campoDaColuna(const QTableView *grade, int coluna)
{
    const QAbstractItemModel *m = grade->model();
    if (!m)
        return QString();
    const QVariant v = m->headerData(coluna, Qt::Horizontal, Qt::UserRole);
    return v.isValid() ? v.toString() : m->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool ehCaixaDeEdicao(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

bool somenteLeitura(const QWidget *w)
{
    const QVariant ro = w->property("readOnly");
    return ro.isValid() && ro.toBool();
}

void pintaFundo(QWidget *w, const QColor &cor)
{
    if (auto *e = dynamic_cast<TqxEdit *>(w)) {
        e->SetColorOnFocus(cor);
        e->SetColorOnExit(cor);
    }
    if (auto *c = dynamic_cast<TqxComboBox *>(w)) {
        c->SetColorOnFocus(cor);
        c->SetColorOnExit(cor);
        c->SetColor(cor);
        return;
    }
    // a data-aware box keeps its colour once left (it took the window's), and
    // its own colour while typed in
    if (auto *d = dynamic_cast<TqxDBEdit *>(w))
        d->SetColorOnExit(cor);
    if (auto *d = dynamic_cast<TqxDBComboBox *>(w))
        d->SetColorOnExit(cor);
    qxEditInterno::DefineCor(w, cor);
}

// The columns of a list follow what it shows: each at least as wide as its
// caption (a caption cut on both sides, "NSS Empregado", cannot tell two
// columns apart) and, up to a limit that keeps one long text from pushing
// the others out of sight, as its values, as rows come in (a save, a
// search) or the font changes. A column only widens: the widths the user
// chose stay. A list whose columns were given one width ("LarguraFixa")
// keeps it; a column that takes the room left or its content's width is the
// header's own, and the last one, stretched to the list's edge, keeps at
// least its caption's width.
class TColunasInteiras : public QObject
{
public:
    explicit TColunasInteiras(QAbstractItemView *lista, QHeaderView *h) : QObject(lista), prvLista(lista), prvH(h)
    {
        setObjectName(QStringLiteral("qt_colunas_inteiras"));
        lista->installEventFilter(this);
        connect(h, &QHeaderView::sectionCountChanged, this, &TColunasInteiras::Pede);
        if (QAbstractItemModel *m = lista->model()) {
            connect(m, &QAbstractItemModel::headerDataChanged, this, &TColunasInteiras::Pede);
            connect(m, &QAbstractItemModel::modelReset, this, &TColunasInteiras::Pede);
            connect(m, &QAbstractItemModel::rowsInserted, this, &TColunasInteiras::Pede);
            connect(m, &QAbstractItemModel::dataChanged, this, &TColunasInteiras::Pede);
            connect(m, &QAbstractItemModel::layoutChanged, this, &TColunasInteiras::Pede);
        }
        Ajusta();
    }

    void Ajusta()
    {
        prvPedido = false;
        constexpr int LIMITE = 400;
        const bool fixa = prvLista->property("LarguraFixa").toBool();
        const int ultima = prvH->logicalIndex(prvH->count() - 1);
        for (int i = 0; i < prvH->count(); ++i) {
            if (prvH->isSectionHidden(i))
                continue;
            const QHeaderView::ResizeMode modo = prvH->sectionResizeMode(i);
            if (modo == QHeaderView::Stretch || modo == QHeaderView::ResizeToContents)
                continue;
            int largura = prvH->sectionSizeHint(i);
            if (!fixa) {
                largura = qMax(largura, qMin(LIMITE, prvLista->sizeHintForColumn(i)));
            }
            if (prvH->stretchLastSection() && i == ultima) {
                // the stretched column keeps the width it is given as its least
                if (prvH->sectionSize(i) < prvH->sectionSizeHint(i)) {
                    prvH->setStretchLastSection(false);
                    prvH->resizeSection(i, prvH->sectionSizeHint(i));
                    prvH->setStretchLastSection(true);
                }
                continue;
            }
            if (prvH->sectionSize(i) < largura)
                prvH->resizeSection(i, largura);
        }
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == prvLista && e->type() == QEvent::FontChange)
            Pede();
        return QObject::eventFilter(o, e);
    }

private:
    void Pede()
    {
        if (prvPedido)
            return;
        prvPedido = true;
        QTimer::singleShot(0, this, [this] { Ajusta(); });
    }
    QAbstractItemView *prvLista;
    QHeaderView *prvH;
    bool prvPedido = false;
};

void acompanhaColunas(QAbstractItemView *lista, QHeaderView *h)
{
    if (!h || h->orientation() != Qt::Horizontal)
        return;
    // the object made at an earlier show of the screen
    if (QObject *c = lista->findChild<QObject *>(QStringLiteral("qt_colunas_inteiras"), Qt::FindDirectChildrenOnly))
        static_cast<TColunasInteiras *>(c)->Ajusta();
    else
        new TColunasInteiras(lista, h);
}

// A control the user reaches with Tab; the widgets around it are its
// containers.
bool ehControle(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const TqxRadio *>(w) ||
           (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

// Two rectangles of one container lie on one line of the screen when they
// share at least half the height of the shorter one.
bool mesmaLinha(const QRect &a, const QRect &b)
{
    const int comum = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    return comum > 0 && comum >= qMin(a.height(), b.height()) / 2;
}

// Reading order of the screen: left to right along a line, lines top to
// bottom.
bool antesNaLeitura(const QRect &a, const QRect &b)
{
    if (mesmaLinha(a, b))
        return a.left() != b.left() ? a.left() < b.left() : a.top() < b.top();
    return a.top() < b.top();
}

// A run of controls that Tab keeps together (a control, or the controls of a
// panel or of a nested layout), with its place in its container and the
// number of lines, one below the other, that hold controls Tab stops at (or
// will, once they open for typing).
struct TGrupo
{
    QRect r;
    QList<QWidget *> controles;
    int linhas = 0;
};

TGrupo grupoDoWidget(QWidget *w);
TGrupo grupoDoLayout(QLayout *l, QSet<QWidget *> &vistos);

// Groups side by side in reading order: each goes before the first one it
// precedes; lines that share a line count once.
TGrupo juntaNaLeitura(const QList<TGrupo> &itens)
{
    QList<TGrupo> ordem;
    for (const TGrupo &i : itens) {
        qsizetype p = 0;
        while (p < ordem.size() && !antesNaLeitura(i.r, ordem[p].r))
            ++p;
        ordem.insert(p, i);
    }
    TGrupo g;
    const TGrupo *anterior = nullptr;
    int linhaAtual = 0;
    for (const TGrupo &i : ordem) {
        g.controles += i.controles;
        g.r |= i.r;
        if (i.linhas == 0)
            continue;
        if (anterior && mesmaLinha(anterior->r, i.r)) {
            linhaAtual = qMax(linhaAtual, i.linhas);
        } else {
            g.linhas += linhaAtual;
            linhaAtual = i.linhas;
        }
        anterior = &i;
    }
    g.linhas += linhaAtual;
    return g;
}

// A cell of a grid (a form's label and field columns are a grid of two):
// rows l0..l1 and columns c0..c1.
struct TCelula
{
    int l0, l1, c0, c1;
    TGrupo g;
};

// The lines of controls of some cells: those starting on one row count as
// the tallest of them.
int linhasDasCelulas(const QList<TCelula> &cs)
{
    QMap<int, int> porLinha;
    for (const TCelula &c : cs)
        if (c.g.linhas > 0)
            porLinha[c.l0] = qMax(porLinha.value(c.l0), c.g.linhas);
    int n = 0;
    for (int v : porLinha)
        n += v;
    return n;
}

// The first cut between two columns of the cells that no cell crosses and
// that leaves a column of controls, one below the other, on each side (or a
// column on one side and, on the other, a panel as high as all the rows:
// the buttons or options set beside a column of boxes); -1 when there is
// none. A box beside a column is part of its line, not a column of its own.
int corteDeColunas(const QList<TCelula> &cs)
{
    int cMin = INT_MAX, cMax = INT_MIN, lMin = INT_MAX, lMax = INT_MIN;
    for (const TCelula &c : cs) {
        cMin = qMin(cMin, c.c0);
        cMax = qMax(cMax, c.c1);
        lMin = qMin(lMin, c.l0);
        lMax = qMax(lMax, c.l1);
    }
    // controls one below the other: a cell holding lines of them, or two
    // cells of different rows that share a column (boxes scattered over the
    // columns of two rows are lines, not a column)
    const auto empilhada = [](const QList<TCelula> &lado) {
        for (const TCelula &a : lado) {
            if (a.g.linhas >= 2)
                return true;
            for (const TCelula &b : lado)
                if (a.l0 < b.l0 && a.c0 <= b.c1 && b.c0 <= a.c1 && a.g.linhas > 0 && b.g.linhas > 0)
                    return true;
        }
        return false;
    };
    const auto todaAltura = [lMin, lMax](const QList<TCelula> &lado) {
        if (lMax <= lMin || lado.isEmpty())
            return false;
        for (const TCelula &c : lado)
            if (c.l0 != lMin || c.l1 != lMax)
                return false;
        return true;
    };
    for (int k = cMin + 1; k <= cMax; ++k) {
        QList<TCelula> esq, dir;
        bool cruza = false;
        for (const TCelula &c : cs) {
            if (c.c0 < k && c.c1 >= k) {
                cruza = true;
                break;
            }
            (c.c1 < k ? esq : dir) << c;
        }
        if (cruza)
            continue;
        const bool colunaEsq = linhasDasCelulas(esq) >= 2 && empilhada(esq);
        const bool colunaDir = linhasDasCelulas(dir) >= 2 && empilhada(dir);
        if ((colunaEsq && colunaDir) || (colunaEsq && todaAltura(dir)) || (colunaDir && todaAltura(esq)))
            return k;
    }
    return -1;
}

// Tab order of a grid's cells: where controls stand in columns, a column is
// finished before the next; elsewhere left to right along a row, rows top to
// bottom. Rows that no cell crosses part the grid into bands, and the longest
// run of bands that stands in columns is taken as one block.
QList<TGrupo> ordenaCelulas(QList<TCelula> cs)
{
    if (cs.size() <= 1) {
        QList<TGrupo> r;
        for (const TCelula &c : cs)
            r << c.g;
        return r;
    }
    if (const int k = corteDeColunas(cs); k >= 0) {
        QList<TCelula> esq, dir;
        for (const TCelula &c : cs)
            (c.c1 < k ? esq : dir) << c;
        return ordenaCelulas(esq) + ordenaCelulas(dir);
    }
    std::stable_sort(cs.begin(), cs.end(),
                     [](const TCelula &a, const TCelula &b) { return a.l0 != b.l0 ? a.l0 < b.l0 : a.c0 < b.c0; });
    // bands of rows that no cell crosses
    QList<QList<TCelula>> faixas;
    int fimFaixa = INT_MIN;
    for (const TCelula &c : cs) {
        if (faixas.isEmpty() || c.l0 > fimFaixa)
            faixas.append(QList<TCelula>());
        faixas.last() << c;
        fimFaixa = qMax(fimFaixa, c.l1);
    }
    if (faixas.size() == 1)
        return [&] {
            QList<TGrupo> r;
            for (const TCelula &c : cs)
                r << c.g;
            return r;
        }();
    QList<TGrupo> r;
    for (qsizetype i = 0; i < faixas.size();) {
        qsizetype fim = i;
        QList<TCelula> bloco = faixas[i];
        for (qsizetype j = i + 1; j < faixas.size(); ++j) {
            bloco += faixas[j];
            if (corteDeColunas(bloco) >= 0)
                fim = j;
        }
        QList<TCelula> escolhido;
        for (qsizetype j = i; j <= fim; ++j)
            escolhido += faixas[j];
        r += ordenaCelulas(escolhido);
        i = fim + 1;
    }
    return r;
}

TGrupo grupoDoItem(QLayoutItem *item, QSet<QWidget *> &vistos)
{
    if (QWidget *w = item->widget()) {
        vistos.insert(w);
        if (w->isWindow())
            return {};
        return grupoDoWidget(w);
    }
    if (QLayout *l = item->layout())
        return grupoDoLayout(l, vistos);
    return {};
}

// The controls of a layout in Tab order: a box layout's items one after the
// other, each finished before the next; a grid's and a form's cells by
// columns where they stand in columns (ordenaCelulas). Hidden boxes have
// their places too, so a box shown later takes its turn where it stands.
TGrupo grupoDoLayout(QLayout *l, QSet<QWidget *> &vistos)
{
    TGrupo g;
    g.r = l->geometry();
    QList<TGrupo> grupos;
    if (auto *grade = qobject_cast<QGridLayout *>(l)) {
        QList<TCelula> cs;
        for (int i = 0; i < grade->count(); ++i) {
            int linha, coluna, altura, largura;
            grade->getItemPosition(i, &linha, &coluna, &altura, &largura);
            if (altura < 1)
                altura = qMax(1, grade->rowCount() - linha);
            if (largura < 1)
                largura = qMax(1, grade->columnCount() - coluna);
            TGrupo gi = grupoDoItem(grade->itemAt(i), vistos);
            if (!gi.controles.isEmpty())
                cs.append({linha, linha + altura - 1, coluna, coluna + largura - 1, gi});
        }
        grupos = ordenaCelulas(cs);
        g.linhas = linhasDasCelulas(cs);
    } else if (auto *form = qobject_cast<QFormLayout *>(l)) {
        QList<TCelula> cs;
        for (int i = 0; i < form->count(); ++i) {
            int linha;
            QFormLayout::ItemRole papel;
            form->getItemPosition(i, &linha, &papel);
            TGrupo gi = grupoDoItem(form->itemAt(i), vistos);
            if (gi.controles.isEmpty())
                continue;
            const int c0 = papel == QFormLayout::FieldRole ? 1 : 0;
            const int c1 = papel == QFormLayout::LabelRole ? 0 : 1;
            cs.append({linha, linha, c0, c1, gi});
        }
        grupos = ordenaCelulas(cs);
        g.linhas = linhasDasCelulas(cs);
    } else {
        for (int i = 0; i < l->count(); ++i)
            if (QLayoutItem *item = l->itemAt(i)) {
                TGrupo gi = grupoDoItem(item, vistos);
                if (!gi.controles.isEmpty())
                    grupos << gi;
            }
        auto *caixa = qobject_cast<QBoxLayout *>(l);
        const QBoxLayout::Direction d = caixa ? caixa->direction() : QBoxLayout::TopToBottom;
        if (d == QBoxLayout::RightToLeft || d == QBoxLayout::BottomToTop)
            std::reverse(grupos.begin(), grupos.end());
        const bool vertical = caixa && (d == QBoxLayout::TopToBottom || d == QBoxLayout::BottomToTop);
        for (const TGrupo &gi : grupos)
            g.linhas = vertical ? g.linhas + gi.linhas : qMax(g.linhas, gi.linhas);
    }
    for (const TGrupo &gi : grupos)
        g.controles += gi.controles;
    return g;
}

// The controls of a widget in Tab order: a control is one; a container's
// come through its layout, and the children its layout does not place
// (a page control's tab bar and pages) take their places by position.
TGrupo grupoDoWidget(QWidget *w)
{
    TGrupo g;
    g.r = w->geometry();
    if (ehControle(w)) {
        if (!w->focusProxy()) {
            g.controles << w;
            // a box shown only for reading never takes the focus; one
            // read-only for now (a register's box before "Alterar") still
            // stands where Tab will stop at
            g.linhas = w->focusPolicy() != Qt::NoFocus ? 1 : 0;
        }
        return g;
    }
    QList<TGrupo> itens;
    QSet<QWidget *> vistos;
    if (QLayout *l = w->layout()) {
        TGrupo gl = grupoDoLayout(l, vistos);
        if (!gl.controles.isEmpty())
            itens << gl;
    }
    for (QWidget *filho : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (filho->isWindow() || vistos.contains(filho))
            continue;
        TGrupo gf = grupoDoWidget(filho);
        if (!gf.controles.isEmpty())
            itens << gf;
    }
    TGrupo junto = juntaNaLeitura(itens);
    g.controles = junto.controles;
    g.linhas = junto.linhas;
    return g;
}
} // namespace

namespace {
// Whether the Esc being pressed was pressed on a list opened over a screen:
// the list may close itself on the key before the screen's Esc runs, which
// then must not close the screen too.
class TEscNaLista : public QObject
{
public:
    using QObject::QObject;
    static void Acompanha() { instancia(); }
    // True once for an Esc pressed on an open list.
    static bool Consome() { return std::exchange(instancia()->prvNaLista, false); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::ShortcutOverride || t == QEvent::KeyPress || t == QEvent::KeyRelease) &&
            static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            if (t == QEvent::KeyRelease)
                prvNaLista = false;
            else if (QApplication::activePopupWidget())
                prvNaLista = true;
        }
        return false;
    }

private:
    static TEscNaLista *instancia()
    {
        static TEscNaLista *f = [] {
            auto *filtro = new TEscNaLista(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filtro);
            return filtro;
        }();
        return f;
    }
    bool prvNaLista = false;
};
} // namespace

QString EstadoGlobalJanelas()
{
    QString v;
    LeIni(arquivoEstado(), "FormPadraoState", "WindowState", "wsNormal", v);
    return v;
}

TfFormPadrao::TfFormPadrao(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    prvEsc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    prvEsc->setContext(Qt::WidgetWithChildrenShortcut);
    TEscNaLista::Acompanha();
    connect(prvEsc, &QShortcut::activated, this, [this] {
        // Esc on a list opened over the screen (a drop-down list, a menu)
        // closes the list alone: the screen and what was typed in it stay
        const bool naLista = TEscNaLista::Consome();
        if (QWidget *lista = QApplication::activePopupWidget()) {
            for (QWidget *w = lista; w; w = w->parentWidget())
                if (auto *combo = qobject_cast<QComboBox *>(w)) {
                    combo->hidePopup();
                    return;
                }
            lista->close();
            return;
        }
        if (!naLista)
            Fechar();
    });
}

// A box that has the focus while the screen is deleted loses it as its
// widget goes, and its exit handler would run on a screen already half
// destroyed: the screen's own handlers are cut off first.
TfFormPadrao::~TfFormPadrao()
{
    for (QObject *filho : findChildren<QObject *>())
        filho->disconnect(this);
}

void TfFormPadrao::DesligaEscFecha()
{
    prvEsc->setEnabled(false);
}

QMdiSubWindow *TfFormPadrao::SubWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

bool TfFormPadrao::Fechar()
{
    if (QMdiSubWindow *sw = SubWindow())
        return sw->close();
    return close();
}

void TfFormPadrao::reject()
{
    // Esc and the dialog's cancel close the screen through its MDI window too
    if (SubWindow())
        Fechar();
    else
        QDialog::reject();
}

QString TfFormPadrao::ArquivoLayout() const
{
    return IncluiBarra(glbPastaPerfis) + objectName() + ".ini";
}

QString TfFormPadrao::SecaoPlacement() const
{
    const QString nome = objectName();
    const int p = nome.indexOf('_');
    return (p >= 0 ? nome.left(p) : nome) + "FormState";
}

bool TfFormPadrao::event(QEvent *e)
{
    if (e->type() == QEvent::Polish && !prvCriado) {
        prvCriado = true;
        FormCreate();
    }
    // a screen activated while hidden (a pick list the window system hands
    // the activation back to as it closes) is not in use: its activation step
    // does not run (a pick list would read its rows again over the row chosen)
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::FocusIn) && isVisible())
        FormActivate();
    // a box shown or hidden reaches the screen as a new layout: followed
    // once the events of the change have run
    if (e->type() == QEvent::LayoutRequest && isVisible() && !prvMudandoEstado && !prvAjustePendente) {
        prvAjustePendente = true;
        QTimer::singleShot(0, this, [this] {
            prvAjustePendente = false;
            if (isVisible())
                AjustaAoConteudo();
        });
    }
    return QDialog::event(e);
}

void TfFormPadrao::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        FormActivate();
        TrazidaParaFrente();
    }
}

namespace {
// A control that takes what the user types.
bool recebeDigitacao(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox *>(w) != nullptr;
}

// On showing: a screen whose own steps put the focus nowhere, or on a
// button, opens with it in its first box in Tab order that takes typing (a
// text, number or date box, a list to choose from), so what the user types
// at once lands there; the toolkit would hand it to the first control that
// takes Tab, a tool-bar button often.
void focoNaPrimeiraCaixa(QWidget *tela, const QList<QPointer<QWidget>> &ordemTab)
{
    const QWidget *atual = tela->focusWidget();
    const bool escolhido = atual && atual != tela && tela->isAncestorOf(atual) && atual->isVisible() &&
                           atual->isEnabled() && !qobject_cast<const QAbstractButton *>(atual) &&
                           !qobject_cast<const QTabBar *>(atual);
    if (escolhido)
        return;
    for (const QPointer<QWidget> &w : ordemTab)
        if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && recebeDigitacao(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}
} // namespace

void TfFormPadrao::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // a screen shown again after its window closed checks its boxes again
    setProperty("qxFechando", false);
    if (!prvCriado) {
        prvCriado = true;
        FormCreate();
    }
    if (QMdiSubWindow *sw = SubWindow(); sw && sw != prvJanelaObservada) {
        sw->installEventFilter(this);
        prvJanelaObservada = sw;
        // another screen's window was the active one until now
        connect(sw, &QMdiSubWindow::aboutToActivate, this, [this] {
            if (isVisible())
                TrazidaParaFrente();
        });
    }
    if (QWidget *area = SubWindow() && SubWindow()->mdiArea() ? SubWindow()->mdiArea()->viewport() : nullptr;
        area && area != prvAreaObservada) {
        prvAreaObservada = area;
        area->installEventFilter(this);
    }
    // the show step runs when the screen is put on the screen, not when its
    // MDI window maximises, minimises or restores (the window hides and shows
    // itself then) nor when the window system maps it again
    if (prvMudandoEstado || e->spontaneous())
        return;
    prvAtivadaAoMostrar = false;
    FormShow();
    // a screen shown inside the main window's tabbed area gets no window
    // activation of its own: its activation step runs here, once per show
    // (unless its show step ran it), so its defaults are in place before the
    // user types
    if (!prvAtivadaAoMostrar)
        FormActivate();
    // a box the program puts the focus in (here, or when the screen's tab
    // comes back) has its text selected, as Tab selects it
    qxSelecionaAoEntrarNasCaixas(this);
    focoNaPrimeiraCaixa(this, prvOrdemTab);
}


bool TfFormPadrao::eventFilter(QObject *o, QEvent *e)
{
    if (o == prvJanelaObservada && e->type() == QEvent::WindowStateChange && !prvMudandoEstado) {
        // the window handles its own state change here, with the show step held
        prvMudandoEstado = true;
        const bool r = o->event(e);
        prvMudandoEstado = false;
        // restored, it takes back the rectangle it had before it was
        // maximised: the area may have shrunk since
        MantemNaArea();
        return r;
    }
    if (o == prvJanelaObservada && e->type() == QEvent::Close) {
        // while the MDI window closes, its boxes are left without their
        // exit checks (the window gives the focus away before it hides)
        setProperty("qxFechando", true);
        const bool r = o->event(e);
        if (!e->isAccepted())
            setProperty("qxFechando", false);
        return r;
    }
    if (o == prvAreaObservada && e->type() == QEvent::Resize)
        MantemNaArea();
    return QDialog::eventFilter(o, e);
}

void TfFormPadrao::closeEvent(QCloseEvent *e)
{
    // a modal screen's close goes on into done(): FormClose runs once
    const bool jaFechando = prvFechando;
    prvFechando = true;
    if (!jaFechando)
        FormClose();
    if (SubWindow())
        e->accept(); // the MDI window closes with the screen
    else
        QDialog::closeEvent(e);
    prvFechando = jaFechando;
}

void TfFormPadrao::done(int resultado)
{
    // a modal screen ended by Esc, OK or Cancel gets no close event
    if (!SubWindow() && !prvFechando) {
        prvFechando = true;
        FormClose();
        prvFechando = false;
    }
    QDialog::done(resultado);
}

void TfFormPadrao::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TfFormPadrao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QWidget *foco = QApplication::focusWidget();
        // a tool bar's button that has the focus runs on Enter (the keypad's
        // too) as it does on Space; the toolkit's own leaves Enter to the dialog
        if (auto *botao = qobject_cast<QToolButton *>(foco);
            botao && isAncestorOf(botao) && botao->isEnabled() && !(e->modifiers() & ~Qt::KeypadModifier)) {
            e->accept();
            botao->click();
            return;
        }
        const bool linhaUnica = foco && isAncestorOf(foco) &&
                                (qobject_cast<QLineEdit *>(foco) || qobject_cast<QAbstractSpinBox *>(foco) ||
                                 qobject_cast<QComboBox *>(foco));
        if (linhaUnica) {
            focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
            e->accept();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void TfFormPadrao::DefineSaidaDaDigitacao(QWidget *area, QWidget *salvar)
{
    prvAreaDigitacao = area;
    prvSalvar = salvar;
}

bool TfFormPadrao::focusNextPrevChild(bool next)
{
    QWidget *foco = QApplication::focusWidget();
    if (next && prvAreaDigitacao && prvSalvar && foco && prvAreaDigitacao->isAncestorOf(foco) &&
        prvSalvar->isVisible() && prvSalvar->isEnabled()) {
        QWidget *seguinte = ParadaSeguinte(true);
        if (seguinte && !prvAreaDigitacao->isAncestorOf(seguinte)) {
            prvSalvar->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (QWidget *w = ParadaSeguinte(next)) {
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    if (isWindow())
        return QDialog::focusNextPrevChild(next);
    // a screen in the main window: Tab from a control outside its own order
    // (one made after the screen was laid out) goes round the screen's own
    // controls and never on into another screen, which it would bring to
    // the front; Ctrl+Tab changes screens
    if (!foco || !isAncestorOf(foco))
        return true;
    for (QWidget *w = next ? foco->nextInFocusChain() : foco->previousInFocusChain(); w && w != foco;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    return true;
}

QWidget *TfFormPadrao::ParadaSeguinte(bool next) const
{
    // Tab goes round the screen's own order: after the last control the
    // first, never back into a page's tab bar nor out to another screen
    // (the toolkit's chain links the screen's controls in order, but what
    // follows the last of them is whatever was created after it)
    QWidget *foco = QApplication::focusWidget();
    qsizetype i = -1;
    for (QWidget *w = foco; w && w != this && i < 0; w = w->parentWidget())
        for (qsizetype k = 0; k < prvOrdemTab.size(); ++k)
            if (prvOrdemTab[k] == w) {
                i = k;
                break;
            }
    if (i < 0)
        return nullptr;
    const qsizetype n = prvOrdemTab.size();
    for (qsizetype passo = 1; passo < n; ++passo) {
        QWidget *w = prvOrdemTab[((next ? i + passo : i - passo) % n + n) % n];
        if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void TfFormPadrao::FormCreate()
{
    CarregaLayouts();
}

void TfFormPadrao::FormShow()
{
    DefineContextoAjuda();
    ColoreCampos();
    PosicionaJanela();
    OrdenaTabulacao();
    prvAlturaConteudo = AlturaConteudo();
    for (QTableView *g : findChildren<QTableView *>())
        acompanhaColunas(g, g->horizontalHeader());
    for (QTreeView *l : findChildren<QTreeView *>())
        acompanhaColunas(l, l->header());
}

void TfFormPadrao::OrdenaTabulacao()
{
    // the size the window was just given (maximised, say) reaches its boxes
    // now, not at the next pass of the event loop
    for (QWidget *w : {static_cast<QWidget *>(SubWindow()), static_cast<QWidget *>(this)})
        if (w && w->layout()) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
    // the pages not shown yet are laid out at the size they will have, so
    // their boxes have their places
    for (QStackedWidget *pilha : findChildren<QStackedWidget *>())
        for (int i = 0; i < pilha->count(); ++i)
            if (QWidget *pagina = pilha->widget(i); pagina != pilha->currentWidget())
                pagina->setGeometry(pilha->contentsRect());
    for (QWidget *w : findChildren<QWidget *>())
        if (w->layout() && !w->isVisible()) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
    // a hidden scroll area sizes its panel only when shown: the panel gets
    // the size it will have, so its boxes have their places too
    for (QScrollArea *a : findChildren<QScrollArea *>())
        if (QWidget *w = a->widget(); w && a->widgetResizable() && !a->isVisible()) {
            w->resize(a->size().expandedTo(w->minimumSizeHint()));
            if (w->layout()) {
                w->layout()->invalidate();
                w->layout()->activate();
            }
        }
    QList<QWidget *> ordem = grupoDoWidget(this).controles;
    // a declared run takes the turns the rule gave its controls, in its own
    // order
    for (const QList<QWidget *> &declarada : OrdensDeclaradas()) {
        QList<qsizetype> vezes;
        QList<QWidget *> presentes;
        for (QWidget *w : declarada)
            if (const qsizetype i = ordem.indexOf(w); i >= 0 && !presentes.contains(w)) {
                vezes << i;
                presentes << w;
            }
        std::sort(vezes.begin(), vezes.end());
        for (qsizetype k = 0; k < vezes.size(); ++k)
            ordem[vezes[k]] = presentes[k];
    }
    // the toolkit leaves a control that takes no focus out of the ordering,
    // and a box read-only now (focus taken away) takes it again when it opens
    // for typing: every control is ordered while it accepts focus
    QList<QWidget *> semFoco;
    for (QWidget *w : ordem)
        if (w->focusPolicy() == Qt::NoFocus) {
            semFoco << w;
            w->setFocusPolicy(Qt::ClickFocus);
        }
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    prvOrdemTab.clear();
    for (QWidget *w : ordem)
        prvOrdemTab << w;
    for (QWidget *w : semFoco)
        w->setFocusPolicy(Qt::NoFocus);
    prvVisiveis = ControlesVisiveis();
}

void TfFormPadrao::AcompanhaDigitacao(QWidget *area)
{
    const auto digitou = [this] { prvDigitado = true; };
    for (QWidget *w : area->findChildren<QWidget *>()) {
        if (w->property("kvDigitacaoAcompanhada").toBool())
            continue;
        w->setProperty("kvDigitacaoAcompanhada", true);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            connect(e, &QLineEdit::textEdited, this, digitou);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            connect(c, &QComboBox::activated, this, digitou);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            connect(b, &QAbstractButton::clicked, this, digitou);
    }
}

bool TfFormPadrao::DescartaDigitacao()
{
    return !prvDigitado || ConfirmaSimNao(QStringLiteral("Descartar as alterações?"), QStringLiteral("No"));
}

void TfFormPadrao::DeclaraOrdemTabulacao(const QList<QWidget *> &ordem)
{
    QList<QPointer<QWidget>> r;
    for (QWidget *w : ordem)
        r << w;
    prvOrdensDeclaradas << r;
    if (isVisible())
        OrdenaTabulacao();
}

QList<QList<QWidget *>> TfFormPadrao::OrdensDeclaradas() const
{
    QList<QList<QWidget *>> r;
    for (const QList<QPointer<QWidget>> &declarada : prvOrdensDeclaradas) {
        QList<QWidget *> vivos;
        for (const QPointer<QWidget> &w : declarada)
            if (w)
                vivos << w.data();
        r << vivos;
    }
    return r;
}

QList<QWidget *> TfFormPadrao::ControlesVisiveis() const
{
    QList<QWidget *> r;
    for (QWidget *w : findChildren<QWidget *>())
        if (ehControle(w) && w->isVisibleTo(this))
            r << w;
    return r;
}

int TfFormPadrao::AlturaConteudo() const
{
    return layout() ? qMax(sizeHint().height(), minimumSizeHint().height()) : height();
}

void TfFormPadrao::AjustaAoConteudo()
{
    if (QList<QWidget *> visiveis = ControlesVisiveis(); visiveis != prvVisiveis)
        OrdenaTabulacao();
    if (!layout())
        return;
    layout()->activate();
    // the height follows what the content gained or gave up since the screen
    // was placed, over whatever room the screen was made with
    const int conteudo = AlturaConteudo();
    const int diferenca = prvAlturaConteudo < 0 ? 0 : conteudo - prvAlturaConteudo;
    prvAlturaConteudo = conteudo;
    QMdiSubWindow *sw = SubWindow();
    QWidget *janela = sw ? static_cast<QWidget *>(sw) : this;
    if (janela->isMaximized() || janela->isMinimized())
        return;
    const int antes = height();
    int altura = qMax(antes + diferenca, minimumSizeHint().height());
    const bool fixa = minimumHeight() == maximumHeight() && maximumHeight() < QWIDGETSIZE_MAX;
    if (fixa) {
        altura = qMax(altura, conteudo);
        if (altura != antes)
            setFixedHeight(altura);
    }
    if (altura == antes)
        return;
    if (sw) {
        QRect r = sw->geometry();
        r.setHeight(r.height() + altura - antes);
        sw->setGeometry(CabeNaArea(r, AreaDeTrabalho()));
    } else {
        resize(width(), altura);
    }
}

void TfFormPadrao::FormActivate()
{
    prvAtivadaAoMostrar = true;
    DefineContextoAjuda();
}

void TfFormPadrao::FormClose()
{
    SalvaLayouts();
    SalvaPlacement();
    SalvaEstadoGlobal();
    if (PageControl)
        PageControl->RemovePages(objectName());
}

void TfFormPadrao::FormResize()
{
    if (isVisible())
        SalvaEstadoGlobal();
}

void TfFormPadrao::DefineContextoAjuda()
{
    glbContextoAjuda = HelpContext != 0 ? HelpContext : 10;
}

void TfFormPadrao::ColoreCampos()
{
    const auto filhos = findChildren<QWidget *>();
    // every box shows whether it can be typed into, the toolkit's plain ones too
    for (QWidget *w : filhos)
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) &&
            !qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            qxAcompanhaEstado(w);
    for (QWidget *w : filhos) {
        if (!ehCaixaDeEdicao(w))
            continue;
        // the line edit inside an editable combo box is the combo's own
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const int tag = Tag(w);
        const QString marca = PegaCampo(Hint(w), 2, QStringLiteral(";")).toUpper();
        // a required box is marked also when it is read-only now (a record's
        // box while the list is browsed): it shows its mark once typed in
        if ((tag >= -6 && tag <= -1) || marca == QStringLiteral("OBRIGATÓRIO"))
            pintaFundo(w, clInfoBk());
        else if (tag == 0 && !somenteLeitura(w))
            pintaFundo(w, QApplication::palette().color(QPalette::Base));
    }
}

bool TfFormPadrao::ValidateRequiredControl(QWidget *controle)
{
    if (!controle)
        return true;
    const QString hint = Hint(controle);
    // the box by the caption the screen shows beside it
    QString titulo = qxLegendaDaCaixa(controle);
    if (titulo.isEmpty())
        titulo = PegaCampo(hint, 1, QStringLiteral(";"));
    const bool obrigatorio = PegaCampo(hint, 2, QStringLiteral(";")).toUpper() == QStringLiteral("OBRIGATÓRIO");
    bool falha = false;
    if (auto *c = qobject_cast<QComboBox *>(controle)) {
        const QString texto = c->currentText();
        if (texto.isEmpty() && obrigatorio)
            falha = true;
        else if (dynamic_cast<TqxComboBox *>(c))
            falha = c->findText(texto, Qt::MatchExactly) < 0;
    } else if (auto *b = qobject_cast<TqxEditButton *>(controle);
               b && b->EditType() == etInteger && b->ControlType() == ctLookup) {
        // an employer or employee code: an emptied box reads "0", no code
        falha = kvparametros::CodigoInformado(b->text()).isEmpty() && obrigatorio;
    } else if (auto *e = qobject_cast<QLineEdit *>(controle)) {
        falha = e->text().isEmpty() && obrigatorio;
    }
    if (!falha)
        return true;
    ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"), {titulo});
    if (controle->isEnabled() && controle->isVisible() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus();
    return false;
}

void TfFormPadrao::ShowFormattedMessage(const QString &padrao, const QVariantList &argumentos)
{
    MensagemFormatada(padrao, argumentos);
}

void TfFormPadrao::CarregaLayouts()
{
    TIniFile ini(ArquivoLayout());
    for (QTableView *grade : findChildren<QTableView *>()) {
        if (!grade->model())
            continue;
        const QString secao = grade->objectName();
        for (int c = 0; c < grade->model()->columnCount(); ++c) {
            const QString valor = ini.ReadString(secao, campoDaColuna(grade, c), QString());
            if (valor.isEmpty())
                continue;
            grade->setColumnHidden(c, PegaCampo(valor, 1, QStringLiteral(";")) != QStringLiteral("1"));
            bool ok = false;
            const int largura = PegaCampo(valor, 2, QStringLiteral(";")).trimmed().toInt(&ok);
            if (ok && largura > 0)
                grade->setColumnWidth(c, largura);
        }
    }
    for (QTreeView *lista : findChildren<QTreeView *>()) {
        const QStringList linhas = ini.ReadSectionValues(lista->objectName());
        int coluna = 0;
        for (const QString &l : linhas) {
            if (l.trimmed().isEmpty())
                continue;
            if (coluna >= lista->header()->count())
                break; // more lines than columns: the rest is ignored
            bool ok = false;
            const int largura = l.mid(l.indexOf('=') + 1).trimmed().toInt(&ok);
            if (ok)
                lista->setColumnWidth(coluna, largura);
            ++coluna;
        }
    }
}

void TfFormPadrao::SaveGridLayouts()
{
    TIniFile ini(ArquivoLayout());
    for (QTableView *grade : findChildren<QTableView *>()) {
        if (!grade->model() || grade->objectName().isEmpty())
            continue;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            ini.WriteString(grade->objectName(), campoDaColuna(grade, c),
                            QStringLiteral("%1;%2").arg(grade->isColumnHidden(c) ? "0" : "1")
                                .arg(grade->columnWidth(c)));
    }
    ini.UpdateFile();
}

void TfFormPadrao::SalvaLayouts()
{
    SaveGridLayouts();
    TIniFile ini(ArquivoLayout());
    for (QTreeView *lista : findChildren<QTreeView *>()) {
        if (lista->objectName().isEmpty())
            continue;
        ini.EraseSection(lista->objectName());
        const QAbstractItemModel *m = lista->model();
        if (!m)
            continue;
        for (int c = 0; c < m->columnCount(); ++c)
            ini.WriteString(lista->objectName(), m->headerData(c, Qt::Horizontal).toString(),
                            QString::number(lista->columnWidth(c)));
    }
    ini.UpdateFile();
}

void TfFormPadrao::SaveComboItems(QComboBox *combo)
{
    if (!combo)
        return;
    TIniFile ini(ArquivoLayout());
    ini.EraseSection(combo->objectName());
    for (int i = 0; i < combo->count(); ++i)
        ini.WriteString(combo->objectName(), QString::number(i), combo->itemText(i));
    ini.UpdateFile();
}

bool TfFormPadrao::LoadComboItems(QComboBox *combo)
{
    if (!combo)
        return false;
    TIniFile ini(ArquivoLayout());
    const QStringList linhas = ini.ReadSectionValues(combo->objectName());
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty())
            combo->addItem(l.mid(l.indexOf('=') + 1).trimmed());
    return !linhas.isEmpty();
}

void TfFormPadrao::SalvaPlacement()
{
    QWidget *janela = SubWindow() ? static_cast<QWidget *>(SubWindow()) : this;
    const bool maximizada = janela->isMaximized();
    const QRect r = maximizada ? janela->normalGeometry() : janela->geometry();
    TIniFile ini(arquivoEstado());
    const QString s = SecaoPlacement();
    ini.WriteString(s, "Maximized", maximizada ? "1" : "0");
    ini.WriteString(s, "Left", QString::number(r.left()));
    ini.WriteString(s, "Top", QString::number(r.top()));
    if (Sizeable) {
        ini.WriteString(s, "Right", QString::number(r.left() + r.width()));
        ini.WriteString(s, "Bottom", QString::number(r.top() + r.height()));
    }
    ini.WriteString(s, "Saved", "1");
    if (!ini.UpdateFile())
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivoEstado(), ini.Falha()));
}

void TfFormPadrao::SalvaEstadoGlobal()
{
    QMdiSubWindow *sw = SubWindow();
    if (!sw || !CresceComAJanela())
        return;
    GravaIni(arquivoEstado(), "FormPadraoState", "WindowState", sw->isMaximized() ? "wsMaximized" : "wsNormal");
}

namespace {
// The layouts from a widget up to its window keep the sizes they measured:
// all measure again.
void medeDeNovo(QWidget *de)
{
    for (QWidget *w = de; w; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout())
            w->layout()->invalidate();
        if (w->isWindow() || w->inherits("QMdiSubWindow"))
            break;
    }
}
} // namespace

TRolagemPainel::TRolagemPainel(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Window);
    // the box that takes the focus comes into view, however it took it (a
    // command that puts the focus on a box, not only Tab), once the page that
    // holds it has its places
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
        if (!agora || !widget() || !widget()->isAncestorOf(agora))
            return;
        QTimer::singleShot(0, this, [this, caixa = QPointer<QWidget>(agora)] {
            if (caixa && caixa->hasFocus())
                MostraCaixa(caixa);
        });
    });
}

void TRolagemPainel::MostraCaixa(QWidget *caixa)
{
    QWidget *painel = widget();
    if (!painel || !painel->isAncestorOf(caixa))
        return;
    // the box with the caption that names it (a caption above the box is
    // part of what the user looks for)
    // (the buddy may be the control that holds the box: a box with a button)
    const auto lugar = [painel](QWidget *w) { return QRect(w->mapTo(painel, QPoint(0, 0)), w->size()); };
    QRect r = lugar(caixa);
    for (QLabel *l : painel->findChildren<QLabel *>())
        if (QWidget *b = l->buddy(); b && (b == caixa || b->isAncestorOf(caixa)) && l->isVisibleTo(painel))
            r |= lugar(l) | lugar(b);
    const int margem = 4;
    const QRect visivel(-painel->pos(), viewport()->size());
    int y = verticalScrollBar()->value();
    if (r.height() + 2 * margem > visivel.height() || r.top() - margem < visivel.top())
        y = r.top() - margem;
    else if (r.bottom() + margem > visivel.bottom())
        y = r.bottom() + margem - visivel.height() + 1;
    verticalScrollBar()->setValue(y);
}

QSize TRolagemPainel::minimumSizeHint() const
{
    QSize m = QScrollArea::minimumSizeHint();
    if (const QWidget *w = widget()) {
        const QSize painel = w->minimumSizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
        m.setWidth(qMax(m.width(), painel.width() + verticalScrollBar()->sizeHint().width()));
        if (prvInteira)
            m.setHeight(qMax(m.height(), painel.height()));
    }
    return m;
}

QSize TRolagemPainel::sizeHint() const
{
    const QWidget *w = widget();
    return w ? (w->sizeHint().expandedTo(w->minimumSizeHint()) + QSize(2 * frameWidth(), 2 * frameWidth()))
                   .expandedTo(minimumSizeHint())
             : QScrollArea::sizeHint();
}

void TRolagemPainel::PedeAlturaInteira(bool inteira)
{
    if (prvInteira == inteira)
        return;
    prvInteira = inteira;
    medeDeNovo(this);
}

bool TfFormPadrao::CresceComAJanela() const
{
    if (!Sizeable || (minimumSize() == maximumSize() && maximumHeight() < QWIDGETSIZE_MAX))
        return false;
    for (const QAbstractScrollArea *a : findChildren<QAbstractScrollArea *>())
        if (a->window() == window()) // not the pop-up list of a combo box
            return true;
    return false;
}

void TfFormPadrao::MantemNaArea()
{
    QMdiSubWindow *sw = SubWindow();
    if (!sw || !sw->isVisible() || sw->isMaximized() || sw->isMinimized())
        return;
    const QRect r = CabeNaArea(sw->geometry(), AreaDeTrabalho());
    if (r != sw->geometry())
        sw->setGeometry(r);
}

void TfFormPadrao::PosicionaJanela()
{
    QMdiSubWindow *sw = SubWindow();
    QWidget *janela = sw ? static_cast<QWidget *>(sw) : this;
    // read before anything resizes the screen (a resize saves the state)
    const bool maximizadas = EstadoGlobalJanelas() == QLatin1String("wsMaximized");
    // the main window makes room for what just came (the tab bar of the
    // first screen) before the area is measured
    if (sw && sw->mdiArea())
        if (QLayout *l = sw->mdiArea()->window()->layout())
            l->activate();
    const bool cresce = CresceComAJanela();
    if (sw && cresce && maximizadas) {
        sw->showMaximized();
        SalvaEstadoGlobal();
        return;
    }
    TIniFile ini(arquivoEstado());
    const QString s = SecaoPlacement();
    const bool guardada = ini.ValueExists(s, "Left") && ini.ValueExists(s, "Top");
    const QRect atual = janela->geometry();
    const int esquerda = ini.ReadInteger(s, "Left", atual.left());
    const int topo = ini.ReadInteger(s, "Top", atual.top());
    int direita = esquerda + atual.width();
    int baixo = topo + atual.height();
    if (Sizeable) {
        direita = ini.ReadInteger(s, "Right", direita);
        baixo = ini.ReadInteger(s, "Bottom", baixo);
    }
    QRect r(QPoint(esquerda, topo), QSize(qMax(50, direita - esquerda), qMax(30, baixo - topo)));
    // the screen shows its whole content: never smaller than its layout
    // needs, and maximised when that does not fit the work area
    // (every scrolling panel counted whole)
    QList<TRolagemPainel *> paineis;
    for (QScrollArea *a : findChildren<QScrollArea *>())
        if (auto *p = dynamic_cast<TRolagemPainel *>(a)) // it has no meta-object of its own
            paineis << p;
    for (TRolagemPainel *p : paineis)
        p->PedeAlturaInteira(true);
    // and every tool bar whole: no command of the screen waits behind the
    // bar's "»", whatever size the screen had when it was last closed (the
    // width the tiling of the windows gave it, say)
    QList<QPair<QToolBar *, int>> barras;
    for (QToolBar *b : findChildren<QToolBar *>())
        if (b->isVisibleTo(this) && b->orientation() == Qt::Horizontal) {
            barras.append({b, b->minimumWidth()});
            b->setMinimumWidth(b->sizeHint().width());
            medeDeNovo(b);
        }
    const QSize conteudo = sw ? sw->minimumSizeHint() : minimumSizeHint();
    for (TRolagemPainel *p : paineis)
        p->PedeAlturaInteira(false);
    for (const auto &[b, minimo] : barras) {
        b->setMinimumWidth(minimo);
        medeDeNovo(b);
    }
    r.setSize(r.size().expandedTo(conteudo));
    // a corner outside the work space goes back to its top-left corner
    const QRect area = AreaDeTrabalho();
    const bool naoCabe = area.isValid() && (conteudo.width() > area.width() || conteudo.height() > area.height());
    if (area.isValid() && !area.contains(r.topLeft()))
        r.moveTopLeft(area.topLeft());
    // a screen never placed before does not sit exactly on one already open
    if (!guardada && sw && sw->mdiArea()) {
        const int passo = qMax(20, sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sw));
        bool ocupada = true;
        for (int n = 0; ocupada && n < 20; ++n) {
            ocupada = false;
            for (QMdiSubWindow *outra : sw->mdiArea()->subWindowList())
                if (outra != sw && outra->isVisible() && !outra->isMaximized() &&
                    outra->geometry().topLeft() == r.topLeft()) {
                    ocupada = true;
                    r.translate(passo, passo);
                    break;
                }
        }
    }
    if (sw) {
        sw->showNormal();
        sw->setGeometry(CabeNaArea(r, area));
    } else {
        setGeometry(CabeNaArea(r, area));
    }
    if (cresce && (naoCabe || ini.ReadBool(s, "Maximized", false))) {
        janela->showMaximized();
        return;
    }
    QString posicao = "LeftTop";
    LeIni(glbArquivoIni, "Preferences", "FormPosition", "LeftTop", posicao);
    glbFormPosition = posicao;
    if (!sw) {
        // the preference places the screens of the work area; a dialog opens
        // centred on the main window (where the user kept it, with
        // "NoPosition", once it has a place of its own)
        if (posicao != QLatin1String("NoPosition") || !guardada) {
            CentraNaJanelaPrincipal(this);
            setGeometry(CabeNaArea(geometry(), area));
        }
    } else if (posicao == QLatin1String("LeftTop")) {
        janela->move(0, 0);
    } else if (posicao == QLatin1String("Top")) {
        const int largura = sw->mdiArea() ? sw->mdiArea()->viewport()->width() : glbLarguraCliente;
        janela->move((largura - janela->width()) / 2, 0);
    }
    // the position preference may push a window past the work area's edge
    const QRect final = CabeNaArea(janela->geometry(), area);
    if (final != janela->geometry())
        janela->setGeometry(final);
}

QRect TfFormPadrao::AreaDeTrabalho() const
{
    QMdiSubWindow *sw = SubWindow();
    if (sw && sw->mdiArea())
        return sw->mdiArea()->viewport()->rect();
    QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

QRect TfFormPadrao::CabeNaArea(QRect r, const QRect &area) const
{
    if (!area.isValid() || area.width() < 50 || area.height() < 30)
        return r;
    // a top-level window's frame (title bar, borders) lies outside its geometry
    QRect livre = area;
    if (!SubWindow() && isWindow()) {
        int lado = 4, titulo = 30;
        if (isVisible() && frameGeometry() != geometry()) {
            lado = geometry().left() - frameGeometry().left();
            titulo = geometry().top() - frameGeometry().top();
        }
        livre = area.adjusted(lado, titulo, -lado, -lado);
    }
    r.setWidth(qMin(r.width(), livre.width()));
    r.setHeight(qMin(r.height(), livre.height()));
    if (r.right() > livre.right())
        r.moveRight(livre.right());
    if (r.bottom() > livre.bottom())
        r.moveBottom(livre.bottom());
    if (r.left() < livre.left())
        r.moveLeft(livre.left());
    if (r.top() < livre.top())
        r.moveTop(livre.top());
    return r;
}

void MostraLinhas(QTableView *lista, int linhas)
{
    lista->ensurePolished();
    const int linha = lista->verticalHeader()->defaultSectionSize();
    const int titulo = lista->horizontalHeader()->isHidden() ? 0 : lista->horizontalHeader()->sizeHint().height();
    const int barra = lista->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                          ? 0
                          : lista->horizontalScrollBar()->sizeHint().height();
    lista->setMinimumHeight(2 * lista->frameWidth() + titulo + linhas * linha + barra);
}

static TAbreTela &abreTela()
{
    static TAbreTela abre;
    return abre;
}

void LigaAvisosRegistros()
{
    LigaRegrasReprocessamento();
    DefineAvisoRegistros([](const QStringList &avisos) {
        ExibeMensagem(TTipoMensagem::mtWarning, avisos.join(QStringLiteral("\n\n")));
    });
}

void DefineAbreTela(TAbreTela abre)
{
    abreTela() = std::move(abre);
}

void AbreTelaRegistro(const QString &classe, const QString &titulo)
{
    if (abreTela())
        abreTela()(classe, titulo);
}
