#pragma once
// Walks the Tab chain of a screen as the user does and checks it against
// the places of the controls on the screen: a column of controls finished
// before the next, elsewhere left to right along a line, lines top to
// bottom, the controls of one panel, layout or page together; or against the
// order the screen declares for some of them.
// Header-only so every test program can include it.
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace kvtest {

// The controls Tab stops at, in the order Tab reaches them from the first.
inline QList<QWidget *> CadeiaTabulacao(QWidget *tela)
{
    QList<QWidget *> r;
    for (QWidget *w = tela->nextInFocusChain(); w && w != tela; w = w->nextInFocusChain()) {
        if (!tela->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() || r.contains(w))
            continue;
        r.append(w);
    }
    return r;
}

inline QString NomeControle(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The way from the screen down to a control: the widgets and, inside each,
// the nested layouts that hold the next step.
inline bool CaminhoNoLayout(QLayout *l, QWidget *alvo, QList<QObject *> &caminho)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        if (item->widget() == alvo)
            return true;
        if (QLayout *sub = item->layout()) {
            caminho << sub;
            if (CaminhoNoLayout(sub, alvo, caminho))
                return true;
            caminho.removeLast();
        }
    }
    return false;
}

inline QList<QObject *> Caminho(QWidget *w, QWidget *tela)
{
    QList<QObject *> r;
    for (QWidget *x = w; x && x != tela; x = x->parentWidget()) {
        QList<QObject *> passo{x};
        if (QWidget *p = x->parentWidget(); p && p->layout()) {
            QList<QObject *> dentro{p->layout()};
            if (CaminhoNoLayout(p->layout(), x, dentro))
                passo = dentro + passo;
        }
        r = passo + r;
    }
    r.prepend(tela);
    return r;
}

// Places on the screen, as the user sees them.
inline QRect NaTela(QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

inline bool MesmaLinha(const QRect &a, const QRect &b)
{
    const int comum = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
    return comum > 0 && comum >= qMin(a.height(), b.height()) / 2;
}

// A part of a panel as Tab meets it: its place and the controls Tab stops at
// inside it.
struct TParteTela
{
    QObject *no = nullptr;
    QRect r;
    QList<QWidget *> paradas;
};

// Lines, one below the other, that hold the stops of some parts.
inline int LinhasDasParadas(const QList<TParteTela> &partes)
{
    QList<QRect> rs;
    for (const TParteTela &p : partes)
        for (QWidget *w : p.paradas)
            rs << NaTela(w);
    std::sort(rs.begin(), rs.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    int linhas = 0, fundo = INT_MIN;
    for (const QRect &r : rs) {
        if (r.top() > fundo)
            ++linhas;
        fundo = qMax(fundo, r.bottom());
    }
    return linhas;
}

// Where the parts stand in columns (a cut from top to bottom that no part
// crosses, with stops on two lines or more on each side), the x of the first
// such cut; INT_MIN when there is none.
inline int CorteDeColunas(const QList<TParteTela> &partes)
{
    QList<int> cortes;
    for (const TParteTela &p : partes)
        cortes << p.r.right() + 1;
    std::sort(cortes.begin(), cortes.end());
    for (int x : cortes) {
        QList<TParteTela> esq, dir;
        bool cruza = false;
        for (const TParteTela &p : partes) {
            if (p.r.left() < x && p.r.right() >= x)
                cruza = true;
            (p.r.right() < x ? esq : dir) << p;
        }
        if (!cruza && !esq.isEmpty() && !dir.isEmpty() && LinhasDasParadas(esq) >= 2 && LinhasDasParadas(dir) >= 2)
            return x;
    }
    return INT_MIN;
}

// The parts of a panel in the order Tab should take them: a column of
// controls finished before the next; elsewhere left to right along a line,
// lines top to bottom.
inline QList<TParteTela> OrdemDasPartes(QList<TParteTela> partes)
{
    if (partes.size() <= 1)
        return partes;
    if (const int x = CorteDeColunas(partes); x != INT_MIN) {
        QList<TParteTela> esq, dir;
        for (const TParteTela &p : partes)
            (p.r.right() < x ? esq : dir) << p;
        return OrdemDasPartes(esq) + OrdemDasPartes(dir);
    }
    std::stable_sort(partes.begin(), partes.end(),
                     [](const TParteTela &a, const TParteTela &b) { return a.r.top() < b.r.top(); });
    // bands of lines that no part crosses
    QList<QList<TParteTela>> faixas;
    int fundo = INT_MIN;
    for (const TParteTela &p : partes) {
        if (faixas.isEmpty() || p.r.top() > fundo)
            faixas.append(QList<TParteTela>());
        faixas.last() << p;
        fundo = qMax(fundo, p.r.bottom());
    }
    if (faixas.size() == 1) {
        std::stable_sort(partes.begin(), partes.end(), [](const TParteTela &a, const TParteTela &b) {
            return MesmaLinha(a.r, b.r) ? a.r.left() < b.r.left() : a.r.top() < b.r.top();
        });
        return partes;
    }
    QList<TParteTela> r;
    for (qsizetype i = 0; i < faixas.size();) {
        qsizetype fim = i;
        QList<TParteTela> bloco = faixas[i];
        for (qsizetype j = i + 1; j < faixas.size(); ++j) {
            bloco += faixas[j];
            if (CorteDeColunas(bloco) != INT_MIN)
                fim = j;
        }
        QList<TParteTela> escolhido;
        for (qsizetype j = i; j <= fim; ++j)
            escolhido += faixas[j];
        r += OrdemDasPartes(escolhido);
        i = fim + 1;
    }
    return r;
}

// Whether Tab should reach `b` after `a`: their places are compared inside
// the innermost panel or layout holding both, among the parts of it that
// hold stops of `paradas` (which must hold `a` and `b`).
using TCaminhos = QHash<QWidget *, QList<QObject *>>;

inline bool DepoisNaOrdem(QWidget *tela, QWidget *a, QWidget *b, const QList<QWidget *> &paradas,
                          const TCaminhos &caminhos)
{
    // a control holding another (a group that takes the focus) comes first
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return a->isAncestorOf(b);
    const QList<QObject *> ca = caminhos.value(a, Caminho(a, tela)), cb = caminhos.value(b, Caminho(b, tela));
    qsizetype i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i])
        ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size())
        return false;
    QObject *comum = ca[i - 1];
    // the parts of the common node: a layout's items, or a panel's layout
    // and the children it does not place
    QList<QObject *> nos;
    if (auto *l = qobject_cast<QLayout *>(comum)) {
        for (int k = 0; k < l->count(); ++k) {
            QLayoutItem *item = l->itemAt(k);
            if (item->widget())
                nos << item->widget();
            else if (item->layout())
                nos << item->layout();
        }
    } else if (auto *w = qobject_cast<QWidget *>(comum)) {
        if (w->layout())
            nos << w->layout();
        for (QWidget *f : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!nos.contains(f))
                nos << f;
    }
    QList<TParteTela> partes;
    for (QObject *no : nos) {
        TParteTela p{no, {}, {}};
        if (auto *l = qobject_cast<QLayout *>(no))
            p.r = l->geometry();
        else
            p.r = static_cast<QWidget *>(no)->geometry();
        // a grid's cell is its place, however narrow the box in it; a form's
        // line across both columns crosses both
        int indice = -1;
        if (auto *l = qobject_cast<QLayout *>(comum))
            for (int k = 0; k < l->count() && indice < 0; ++k)
                if (l->itemAt(k)->widget() == no || l->itemAt(k)->layout() == no)
                    indice = k;
        if (auto *grade = qobject_cast<QGridLayout *>(comum); grade && indice >= 0) {
            int linha, coluna, altura, largura;
            grade->getItemPosition(indice, &linha, &coluna, &altura, &largura);
            altura = qMax(1, altura);
            largura = qMax(1, largura);
            p.r = grade->cellRect(linha, coluna) | grade->cellRect(linha + altura - 1, coluna + largura - 1);
        } else if (auto *form = qobject_cast<QFormLayout *>(comum); form && indice >= 0) {
            int linha;
            QFormLayout::ItemRole papel;
            form->getItemPosition(indice, &linha, &papel);
            if (papel == QFormLayout::SpanningRole) {
                p.r.setLeft(form->geometry().left());
                p.r.setRight(form->geometry().right());
            }
        }
        for (QWidget *s : paradas)
            if (caminhos.value(s).contains(no))
                p.paradas << s;
        if (!p.paradas.isEmpty())
            partes << p;
    }
    const QList<TParteTela> ordem = OrdemDasPartes(partes);
    qsizetype pa = -1, pb = -1;
    for (qsizetype k = 0; k < ordem.size(); ++k) {
        if (ordem[k].no == ca[i])
            pa = k;
        if (ordem[k].no == cb[i])
            pb = k;
    }
    return pa >= 0 && pb >= 0 && pa < pb;
}

// One text per fault: Tab going back, or passing over a control that lies
// between the two it goes to one after the other. Where controls stand in
// columns, a column is finished before the next.
// The controls Tab stops at or will, once they open for typing: shown and
// taking the focus some way (a box shown only for reading takes none).
inline QList<QWidget *> ParadasPossiveis(QWidget *tela)
{
    QList<QWidget *> r;
    for (QWidget *w : tela->findChildren<QWidget *>())
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->focusProxy() && !qobject_cast<QScrollBar *>(w) &&
            !qobject_cast<QAbstractItemView *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            r << w;
    return r;
}

// Controls the screen gave an order of its own (a register's record page,
// filled as it is read) are checked against that order, `declaradas`, one
// run each; the others against their places.
inline QStringList FalhasTabulacao(QWidget *tela, const QList<QList<QWidget *>> &declaradas = {})
{
    QStringList falhas;
    const QList<QWidget *> cadeia = CadeiaTabulacao(tela);
    QList<QWidget *> possiveis = ParadasPossiveis(tela);
    for (QWidget *w : cadeia)
        if (!possiveis.contains(w))
            possiveis << w;
    TCaminhos caminhos;
    for (QWidget *w : possiveis)
        caminhos.insert(w, Caminho(w, tela));
    const auto depois = [&](QWidget *a, QWidget *b) {
        for (const QList<QWidget *> &d : declaradas)
            if (d.contains(a) && d.contains(b))
                return d.indexOf(a) < d.indexOf(b);
        return DepoisNaOrdem(tela, a, b, possiveis, caminhos);
    };
    for (qsizetype i = 1; i < cadeia.size(); ++i) {
        QWidget *a = cadeia[i - 1], *b = cadeia[i];
        if (!depois(a, b)) {
            falhas << NomeControle(a) + " -> " + NomeControle(b) + " volta";
            continue;
        }
        for (QWidget *c : cadeia)
            if (c != a && c != b && depois(a, c) && depois(c, b))
                falhas << NomeControle(a) + " -> " + NomeControle(b) + " salta " + NomeControle(c);
    }
    return falhas;
}

// Types a text into a control key by key, as the user does; a letter Qt
// Test has no key for ("ã", "ç", "é") goes as a key press carrying its
// text, as the keyboard layout delivers it.
inline void Digita(QWidget *w, const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types through a screen by keyboard from `primeiro`: each control named in
// `valores` gets its text (over what it held), then Tab, until Tab comes back
// to the first. Gives the names of the controls Tab went to, in order.
inline QStringList DigitaEmOrdem(QWidget *primeiro, const QMap<QString, QString> &valores)
{
    // the keys go to the active window
    QWidget *janela = primeiro->window();
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela))
        return {};
    primeiro->setFocus(Qt::TabFocusReason);
    QStringList visitados;
    for (int i = 0; i < 300; ++i) {
        QWidget *foco = QApplication::focusWidget();
        if (!foco)
            break;
        QWidget *controle = foco;
        if (auto *c = qobject_cast<QComboBox *>(foco->parentWidget()); c && c->lineEdit() == foco)
            controle = c;
        if (i > 0 && controle == primeiro)
            break;
        const QString nome = NomeControle(controle);
        visitados << nome;
        if (valores.contains(nome)) {
            if (auto *e = qobject_cast<QLineEdit *>(foco))
                e->selectAll();
            QTest::keyClicks(foco, valores.value(nome));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visitados;
}

// As a user empties a code box: clicks it, types `codigo`, leaves with Tab,
// clicks it again, erases the code with Backspace (a whole-number box then
// stays empty) and leaves with Tab. Gives the text the box showed once erased.
inline QString DigitaEEsvazia(QLineEdit *caixa, const QString &codigo)
{
    QWidget *janela = caixa->window();
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela))
        return QStringLiteral("<janela inativa>");
    QTest::mouseClick(caixa, Qt::LeftButton);
    QTest::keyClick(caixa, Qt::Key_End);
    QTest::keyClicks(caixa, codigo);
    QTest::keyClick(caixa, Qt::Key_Tab);
    QTest::mouseClick(caixa, Qt::LeftButton);
    QTest::keyClick(caixa, Qt::Key_End);
    for (int i = 0; i < codigo.size(); ++i)
        QTest::keyClick(caixa, Qt::Key_Backspace);
    const QString apagado = caixa->text();
    QTest::keyClick(caixa, Qt::Key_Tab);
    return apagado;
}

} // namespace kvtest
