#include "components/qxEditBotao.h"

#include "components/qxCalculator.h"
#include "components/qxCalendar.h"
#include "components/qxComum.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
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

bool RecomecaSemEspaco(QLineEdit *caixa, QKeyEvent *e, int limite)
{
    const QString t = e->text();
    if (limite <= 0 || t.isEmpty() || !t.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    if (caixa->text().size() - caixa->selectedText().size() + t.size() <= limite)
        return false;
    e->accept();
    if (caixa->isModified()) {
        QApplication::beep();
        return true;
    }
    // typed over the whole text, as over a selection: the box knows it was
    // typed, and Ctrl+Z brings the text back
    caixa->selectAll();
    caixa->insert(t.left(limite));
    return true;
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

void PreparaCombo(QComboBox *c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
}

QString NomeDoItem(const QString &item)
{
    // a number, or a short code before " - ", then the name
    static const QRegularExpression codigo(QStringLiteral("^\\s*(?:\\d+\\s+(?:-\\s+)?|\\S{1,5}\\s+-\\s+)(\\S.*)$"));
    const auto m = codigo.match(item);
    return m.hasMatch() ? m.captured(1) : QString();
}

int ItemDoTexto(const QComboBox *c, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return -1;
    if (const int i = c->findText(t, Qt::MatchFixedString); i >= 0)
        return i;
    for (int i = 0; i < c->count(); ++i)
        if (NomeDoItem(c->itemText(i)).compare(t, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(digitado, Qt::CaseInsensitive))
            return; // the toolkit's completion shows it
    // the typing, or its part after the code of the item shown for its
    // first letters ("2 - Nã" once "N" showed "2 - Negra")
    QStringList inicios{digitado};
    if (const QString semCodigo = NomeDoItem(digitado); !semCodigo.isEmpty())
        inicios << semCodigo;
    for (const QString &inicio : inicios)
        for (int i = 0; i < c->count(); ++i) {
            const QString item = c->itemText(i);
            const QString nome = NomeDoItem(item);
            if (nome.isEmpty() || !nome.startsWith(inicio, Qt::CaseInsensitive))
                continue;
            const int digitados = int(item.size() - nome.size() + inicio.size());
            l->setText(item);
            l->setSelection(int(item.size()), digitados - int(item.size()));
            return;
        }
}

void TextoCombo(QComboBox *c, const QString &t)
{
    if (c->isEditable())
        c->setEditText(t);
    else
        c->setCurrentIndex(c->findText(t));
}

void CorCombo(QComboBox *c, const QColor &cor)
{
    DefineCor(c, cor);
    if (c->lineEdit())
        DefineCor(c->lineEdit(), cor);
}

} // namespace qxEditInterno
