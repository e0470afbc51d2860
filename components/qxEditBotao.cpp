#include "components/qxEditBotao.h"

#include "components/qxCalculator.h"
#include "components/qxCalendar.h"
#include "components/qxComum.h"
#include "foundation/kvListas.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace qxEditInterno
{

QToolButton *CriaBotao(QLineEdit *caixa, const std::function<void()> &aoClicar)
{
    auto *b = new QToolButton(caixa);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    b->setIcon(QIcon(qxGlifoTransparente(qxCarregaGlifo(QStringLiteral("tcDownArrow")))));
    b->setIconSize(QSize(10, 10));
    b->resize(15, 17);
    QObject::connect(b, &QToolButton::clicked, caixa, aoClicar);
    return b;
}

void GlifoDoTipo(QToolButton *botao, TControlTypes tipo)
{
    static const char *nomes[] = {"tcCalendar", "tcCalculator", "tcDown", "tcLookup"};
    botao->setIcon(QIcon(qxGlifoTransparente(qxCarregaGlifo(QString::fromLatin1(nomes[tipo])))));
}

bool PosicionaBotao(QLineEdit *caixa, QToolButton *botao)
{
    const int minimo = caixa->fontMetrics().height() + 2;
    if (caixa->height() < minimo) {
        caixa->resize(caixa->width(), minimo);
        return false;
    }
    const int w = botao->width();
    botao->setGeometry(caixa->width() - w - 2, 1, w, caixa->height() - 2);
    return true;
}

bool TeclaDoBotao(QLineEdit *caixa, TControlTypes tipo, QKeyEvent *e, const std::function<void()> &btnClick)
{
    if (tipo == ctCalendar && e->modifiers() == Qt::NoModifier) {
        const QDate d = DataDaTecla(e->key(), qxHoje());
        if (d.isValid()) {
            caixa->setText(TextoData(d));
            e->accept();
            return true;
        }
    }
    if (e->key() == Qt::Key_Down && e->modifiers() == Qt::NoModifier) {
        btnClick();
        e->accept();
        return true;
    }
    return false;
}

std::optional<QString> DialogoDoBotao(QLineEdit *caixa, TControlTypes tipo, TControlPosition posicao,
                                      TDialogOption opcao, const QDate &data, const QString &formatoData)
{
    switch (tipo) {
    case ctCalendar: {
        TqxCalendar calendario;
        calendario.SetCustomParent(caixa);
        if (data.isValid())
            calendario.SetDate(data);
        calendario.SetPosition(posicao == cpTop ? caTop : posicao == cpCenter ? caCenter : caBottom);
        calendario.Execute(0, 0);
        return calendario.Date().toString(formatoData);
    }
    case ctCalculator: {
        TqxCalculator calculadora;
        calculadora.SetCustomParent(caixa);
        calculadora.SetPosition(posicao == cpTop ? ccTop : posicao == cpCenter ? ccCenter : ccBottom);
        calculadora.Execute();
        return calculadora.CalcDisplay();
    }
    case ctDown:
    case ctLookup:
        if (opcao != doNone) {
            QFileDialog dialogo(caixa);
            if (opcao == doSaveDialog)
                dialogo.setAcceptMode(QFileDialog::AcceptSave);
            else
                dialogo.setFileMode(QFileDialog::ExistingFile);
            if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
                return dialogo.selectedFiles().constFirst();
        }
        break;
    }
    return std::nullopt;
}

namespace
{
// A character with no room left in the box: over a text that is not the
// user's typing it starts the value over; over his own it is refused with a
// beep. The key is taken either way.
bool semEspaco(QLineEdit *caixa, QKeyEvent *e, const QString &digitado)
{
    e->accept();
    if (caixa->isModified()) {
        QApplication::beep();
        return true;
    }
    // typed over the whole text, as over a selection: the box knows it was
    // typed, and Ctrl+Z brings the text back
    caixa->selectAll();
    caixa->insert(digitado);
    return true;
}
} // namespace

bool RecomecaSemEspaco(QLineEdit *caixa, QKeyEvent *e, int limite)
{
    const QString t = e->text();
    if (limite <= 0 || t.isEmpty() || !t.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (caixa->text().size() - caixa->selectedText().size() + t.size() <= limite)
        return false;
    return semEspaco(caixa, e, t.left(limite));
}

bool DigitoSobreData(QLineEdit *caixa, QKeyEvent *e)
{
    const QString t = e->text();
    if (t.size() != 1 || !t.at(0).isDigit() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) ||
        caixa->hasSelectedText() || !caixa->isModified())
        return false;
    const QString texto = caixa->text();
    if (std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }) < 8)
        return false;
    e->accept();
    int pos = caixa->cursorPosition();
    while (pos < texto.size() && !texto.at(pos).isDigit())
        ++pos;
    if (pos >= texto.size()) {
        QApplication::beep();
        return true;
    }
    // typed over the digit, as over a selection: Ctrl+Z brings it back
    caixa->setSelection(pos, 1);
    caixa->insert(t);
    return true;
}

bool RecomecaNaMascara(QLineEdit *caixa, QKeyEvent *e)
{
    const QString t = e->text();
    if (caixa->inputMask().isEmpty() || t.isEmpty() || !t.at(0).isPrint() || caixa->hasSelectedText() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // the mask's positions for typing show its blank in an empty box: one at
    // or after the cursor takes the character
    const QString mascara = caixa->inputMask();
    const qsizetype separador = mascara.lastIndexOf(QLatin1Char(';'));
    const QChar branco = separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QLatin1Char(' ');
    QLineEdit vazia;
    vazia.setInputMask(mascara);
    const QString posicoes = vazia.displayText();
    for (int i = caixa->cursorPosition(); i < posicoes.size(); ++i)
        if (posicoes.at(i) == branco)
            return false;
    return semEspaco(caixa, e, t);
}

void PreparaCombo(QComboBox *c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    qxUmaLinha(c->lineEdit());
    // the list's current item is the item the box shows, whatever set the
    // text: an arrow key or a choice by index then starts from what the user
    // sees (a screen that put "Trabalhado" back in the box left the list on
    // "Indenizado", so Down went nowhere and "Indenizado" chosen by index
    // changed nothing)
    QObject::connect(c, &QComboBox::editTextChanged, c, [c](const QString &texto) {
        const int i = c->findText(texto, Qt::MatchExactly);
        if (i >= 0 && i != c->currentIndex()) {
            // the same text: no change to tell anyone
            const QSignalBlocker b(c);
            c->setCurrentIndex(i);
        }
    });
}

namespace
{
// A number, or a short code before " - ", then the name.
const QRegularExpression &itemComCodigo()
{
    static const QRegularExpression r(QStringLiteral("^\\s*(\\d+)\\s+(?:-\\s+)?(\\S.*)$|^\\s*(\\S{1,5})\\s+-\\s+(\\S.*)$"));
    return r;
}

// Texts compared as the user types them: in any case, and with or without
// the accents ("indigena" is "Indígena").
QString comparavel(const QString &texto)
{
    return RemoveAcentos(texto).toCaseFolded();
}

bool comeca(const QString &texto, const QString &inicio)
{
    return comparavel(texto).startsWith(comparavel(inicio));
}

bool igual(const QString &a, const QString &b)
{
    return comparavel(a) == comparavel(b);
}
} // namespace

QString NomeDoItem(const QString &item)
{
    const auto m = itemComCodigo().match(item);
    return !m.hasMatch() ? QString() : m.captured(2).isEmpty() ? m.captured(4) : m.captured(2);
}

QString CodigoDoItem(const QString &item)
{
    const auto m = itemComCodigo().match(item);
    return !m.hasMatch() ? QString() : m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
}

int ItemDoTexto(const QComboBox *c, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return -1;
    if (const int i = c->findText(t, Qt::MatchFixedString); i >= 0)
        return i;
    // the code of an item, then the item or its name without its accents
    for (int i = 0; i < c->count(); ++i)
        if (CodigoDoItem(c->itemText(i)).compare(t, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < c->count(); ++i)
        if (igual(c->itemText(i), t))
            return i;
    for (int i = 0; i < c->count(); ++i)
        if (const QString nome = NomeDoItem(c->itemText(i)); !nome.isEmpty() && igual(nome, t))
            return i;
    return -1;
}

namespace
{
// The combo box shows `item` with what follows the typing selected, as the
// toolkit's completion shows an item that starts with the typing; the next
// characters go on from there.
void mostraItem(QLineEdit *l, const QString &item, int digitados)
{
    l->setText(item);
    l->setSelection(int(item.size()), digitados - int(item.size()));
}
} // namespace

void EscolhePelaLetra(QComboBox *c, const QKeyEvent *e)
{
    QLineEdit *l = c->lineEdit();
    const QString t = e->text();
    if (!l || t.size() != 1 || !t.at(0).isPrint() || t.at(0).isSpace() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) || c->count() == 0)
        return;
    // only after an item shown whole, the cursor at its end ("Trabalhado"):
    // what the user types into a text of his own goes on as typed
    const QString antes = l->hasSelectedText() ? l->text().remove(l->selectionStart(), l->selectedText().size())
                                               : l->text();
    const int fim = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    if (fim != antes.size() || c->findText(antes, Qt::MatchFixedString) < 0)
        return;
    // the text the key makes still leads to an item, by its start or its
    // name's: the key goes on as typed
    const QString depois = antes + t;
    for (int i = 0; i < c->count(); ++i) {
        const QString item = c->itemText(i);
        const QString nome = NomeDoItem(item);
        if (item.startsWith(depois, Qt::CaseInsensitive) || (!nome.isEmpty() && comeca(nome, depois)))
            return;
    }
    // the character chooses by itself, as in a list that is only chosen from
    for (int i = 0; i < c->count(); ++i) {
        const QString item = c->itemText(i);
        if (item.startsWith(t, Qt::CaseInsensitive) || comeca(NomeDoItem(item), t) ||
            CodigoDoItem(item).compare(t, Qt::CaseInsensitive) == 0) {
            l->selectAll();
            return;
        }
    }
}

void CompletaPeloNome(QComboBox *c, const QKeyEvent *e)
{
    QLineEdit *l = c->lineEdit();
    if (!l || e->text().isEmpty() || !e->text().at(0).isPrint() ||
        (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)))
        return;
    const QString texto = l->text();
    const bool noFim = l->hasSelectedText() ? l->selectionEnd() == texto.size() : l->cursorPosition() == texto.size();
    const QString digitado = l->hasSelectedText() ? texto.left(l->selectionStart()) : texto;
    if (!noFim || digitado.trimmed().isEmpty())
        return;
    // the code of an item typed whole chooses it ("R" is "R - Rua", not
    // "REC - Recanto", the first item that starts with "R")
    for (int i = 0; i < c->count(); ++i)
        if (const QString item = c->itemText(i); CodigoDoItem(item).compare(digitado, Qt::CaseInsensitive) == 0) {
            mostraItem(l, item, int(digitado.size()));
            return;
        }
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(digitado, Qt::CaseInsensitive))
            return; // the toolkit's completion shows it
    // the typing, or its part after the code of the item shown for its
    // first letters ("2 - Nã" once "N" showed "2 - Negra"), by the start of
    // an item's name, with or without the accents ("Indi" for "5 - Indígena")
    QStringList inicios{digitado};
    if (const QString semCodigo = NomeDoItem(digitado); !semCodigo.isEmpty())
        inicios << semCodigo;
    for (const QString &inicio : inicios)
        for (int i = 0; i < c->count(); ++i) {
            const QString item = c->itemText(i);
            const QString nome = NomeDoItem(item);
            if (nome.isEmpty() || !comeca(nome, inicio))
                continue;
            mostraItem(l, item, int(item.size() - nome.size() + inicio.size()));
            return;
        }
}

void TextoCombo(QComboBox *c, const QString &t)
{
    if (c->isEditable()) {
        c->setEditText(t);
        // a text longer than the box shows its beginning, not its end
        if (!c->hasFocus())
            c->lineEdit()->setCursorPosition(0);
    } else
        c->setCurrentIndex(c->findText(t));
}

void CorCombo(QComboBox *c, const QColor &cor)
{
    DefineCor(c, cor);
    if (c->lineEdit())
        DefineCor(c->lineEdit(), cor);
}

} // namespace qxEditInterno
