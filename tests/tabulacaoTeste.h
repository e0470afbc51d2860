#pragma once
// Walks the Tab chain of a screen as the user does and checks it against
// the places of the controls on the screen: left to right along a line,
// lines top to bottom, the controls of one panel or page together.
// Header-only so every test program can include it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

// Whether `b` comes after `a` in reading order: their places are compared
// inside the innermost panel holding both.
inline bool DepoisNaLeitura(QWidget *a, QWidget *b)
{
    // a control holding another (a group that takes the focus) comes first
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return a->isAncestorOf(b);
    QWidget *comum = a->parentWidget();
    while (comum && !comum->isAncestorOf(b))
        comum = comum->parentWidget();
    if (!comum)
        return false;
    auto filhoDe = [comum](QWidget *w) {
        while (w->parentWidget() != comum)
            w = w->parentWidget();
        return w;
    };
    const QRect ra = filhoDe(a)->geometry(), rb = filhoDe(b)->geometry();
    const int comumAltura = qMin(ra.bottom(), rb.bottom()) - qMax(ra.top(), rb.top());
    const bool mesmaLinha = comumAltura > 0 && comumAltura >= qMin(ra.height(), rb.height()) / 2;
    return mesmaLinha ? rb.left() > ra.left() : rb.top() > ra.top();
}

// One text per fault: Tab going back, or passing over a control that lies
// between the two it goes to one after the other.
inline QStringList FalhasTabulacao(QWidget *tela)
{
    QStringList falhas;
    const QList<QWidget *> cadeia = CadeiaTabulacao(tela);
    for (qsizetype i = 1; i < cadeia.size(); ++i) {
        QWidget *a = cadeia[i - 1], *b = cadeia[i];
        if (!DepoisNaLeitura(a, b)) {
            falhas << NomeControle(a) + " -> " + NomeControle(b) + " volta";
            continue;
        }
        for (QWidget *c : cadeia)
            if (c != a && c != b && DepoisNaLeitura(a, c) && DepoisNaLeitura(c, b))
                falhas << NomeControle(a) + " -> " + NomeControle(b) + " salta " + NomeControle(c);
    }
    return falhas;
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
// reads "0") and leaves with Tab. Gives the text the box showed once erased.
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
