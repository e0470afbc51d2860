#include "components/qxCalculator.h"

#include "components/qxComum.h"
#include "foundation/kvExcecao.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

// The display read with the strict conversion, in extended precision.
static long double LeDisplay(const QString &texto)
{
    LeFloatEstrito(texto); // raises the conversion error for a text that does not read
    QString c = texto.trimmed();
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray b = c.toLatin1();
    return std::strtold(b.constData(), nullptr);
}

QString TqxCalculadora::TextoResultado(long double valor)
{
    if (valor == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.18Lg", valor);
    QString s = QString::fromLatin1(buf);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

void TqxCalculadora::FormActivate()
{
    DecimalFlag = false;
    NumOps = 0;
    LastInput = QStringLiteral("none");
    OpFlag = QLatin1Char(' ');
    Display = QStringLiteral("0");
    OnEditing = false;
}

void TqxCalculadora::NumberClick(int digit)
{
    OnEditing = true;
    const QString d = QString::number(digit);
    if (LastInput != QLatin1String("NUMS")) {
        Display = QStringLiteral("0");
        DecimalFlag = false;
    }
    if (DecimalFlag)
        Display += d;
    else
        Display = TextoGeral(LeFloatEstrito(Display + d));
    if (LastInput == QLatin1String("NEG"))
        Display.prepend(QLatin1Char('-'));
    LastInput = QStringLiteral("NUMS");
}

void TqxCalculadora::DecimalClick()
{
    // A comma right after the minus of a new negative number keeps the minus.
    if (LastInput == QLatin1String("NEG"))
        Display = QStringLiteral("-0");
    else if (LastInput != QLatin1String("NUMS"))
        Display = QStringLiteral("0");
    if (!DecimalFlag)
        Display += QLatin1Char(',');
    DecimalFlag = true;
    LastInput = QStringLiteral("NUMS");
}

void TqxCalculadora::ApplyOperator(QChar op)
{
    TempReadout = Display;
    if (LastInput == QLatin1String("NUMS"))
        ++NumOps;
    if (NumOps == 0) {
        if (op == QLatin1Char('-') && LastInput != QLatin1String("NEG")) {
            Display.prepend(QLatin1Char('-'));
            LastInput = QStringLiteral("NEG");
        }
    } else if (NumOps == 1) {
        Calc1 = LeDisplay(Display);
        if (op == QLatin1Char('-') && LastInput != QLatin1String("NUMS") && OpFlag != QLatin1Char('=')) {
            Display = QStringLiteral("-");
            LastInput = QStringLiteral("NEG");
        }
    } else {
        Calc2 = LeDisplay(TempReadout);
        switch (OpFlag.toLatin1()) {
        case '+': Calc1 = Calc1 + Calc2; break;
        case '-': Calc1 = Calc1 - Calc2; break;
        case '*':
        case '%': Calc1 = Calc1 * Calc2; break;
        case '=': Calc1 = Calc2; break;
        case '/':
            if (Calc2 != 0)
                Calc1 = Calc1 / Calc2;
            else
                qxMostraMensagem(QStringLiteral("Impossível dividir por zero!"));
            break;
        default: break;
        }
        Display = TextoResultado(Calc1);
        NumOps = 1;
    }
    if (LastInput != QLatin1String("NEG")) {
        LastInput = QStringLiteral("none");
        OpFlag = op;
    }
}

void TqxCalculadora::OperatorClick(QChar op)
{
    OnEditing = false;
    ApplyOperator(op);
}

void TqxCalculadora::PercentClick()
{
    Display = TextoResultado(LeDisplay(Display) / 100);
    LastInput = QStringLiteral("none");
    OpFlag = QLatin1Char('%');
    ++NumOps;
    DecimalFlag = true;
    ApplyOperator(QLatin1Char('='));
}

void TqxCalculadora::PlusMinusClick()
{
    const long double v = LeDisplay(Display);
    if (v > 0)
        Display.prepend(QLatin1Char('-'));
    else if (v < 0)
        Display.remove(0, 1);
    else
        Display = QStringLiteral("0");
}

void TqxCalculadora::BKClick()
{
    if (OnEditing && !Display.isEmpty())
        Display.chop(1);
}

void TqxCalculadora::CancelEntryClick()
{
    Display = QStringLiteral("0");
    DecimalFlag = false;
    LastInput = QStringLiteral("CE");
}

void TqxCalculadora::ClearClick()
{
    Display = QStringLiteral("0");
    Calc1 = Calc2 = 0;
    FormActivate();
}

void TqxCalculadora::Press(const QString &caption)
{
    // A press whose conversion fails leaves the state as it was.
    TqxCalculadora novo = *this;
    if (caption.size() == 1 && caption.at(0).isDigit())
        novo.NumberClick(caption.at(0).digitValue());
    else if (caption == QLatin1String(","))
        novo.DecimalClick();
    else if (caption == QLatin1String("%"))
        novo.PercentClick();
    else if (caption == QLatin1String("+/-"))
        novo.PlusMinusClick();
    else if (caption == QLatin1String("BK"))
        novo.BKClick();
    else if (caption == QLatin1String("CE"))
        novo.CancelEntryClick();
    else if (caption == QLatin1String("C"))
        novo.ClearClick();
    else if (caption.size() == 1 && QStringLiteral("+-*/=").contains(caption.at(0)))
        novo.OperatorClick(caption.at(0));
    *this = novo;
}

// ================================================================ TFqxCalculator

TFqxCalculator::TFqxCalculator(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FqxCalculator"));
    setFixedSize(183, 188);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);
    const QColor fundoPainel(240, 251, 255);

    auto painel = [&](const QString &nome, int x, int y, int w, int h) {
        auto *p = new QFrame(this);
        p->setObjectName(nome);
        p->setGeometry(x, y, w, h);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, fundoPainel);
        p->setPalette(pal);
        return p;
    };
    auto botao = [&](QWidget *pai, const QString &nome, const QString &texto, int x, int y, int w, int h) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(nome);
        b->setGeometry(x, y, w, h);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };

    eDisplay = new QLineEdit(this);
    eDisplay->setObjectName(QStringLiteral("eDisplay"));
    eDisplay->setGeometry(4, 4, 169, 21);
    eDisplay->setReadOnly(true);
    eDisplay->setFocusPolicy(Qt::NoFocus);
    eDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        QPalette pal = eDisplay->palette();
        pal.setColor(QPalette::Base, fundoPainel);
        pal.setColor(QPalette::Text, Qt::black);
        eDisplay->setPalette(pal);
        QFont f = eDisplay->font();
        f.setBold(true);
        eDisplay->setFont(f);
    }

    QFrame *pNumbers = painel(QStringLiteral("pNumbers"), 4, 28, 121, 93);
    const char *numeros[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", ",", "%"}};
    const int xs[3] = {8, 45, 82}, ys[4] = {3, 25, 47, 69};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString t = QString::fromLatin1(numeros[r][c]);
            QString nome = t == QLatin1String(",")   ? QStringLiteral("btnDecimal")
                           : t == QLatin1String("%") ? QStringLiteral("btnPercent")
                                                      : QStringLiteral("btn") + t;
            auto *b = botao(pNumbers, nome, t, xs[c], ys[r], 32, 20);
            connect(b, &QPushButton::clicked, this, [this, t] { PressButton(t); });
        }
    QFrame *pClear = painel(QStringLiteral("pClear"), 4, 122, 121, 27);
    const struct { const char *nome, *texto; int x; } limpa[] = {
        {"btnBK", "BK", 8}, {"btnClear", "C", 35}, {"btnCancelEntry", "CE", 61}, {"btnPlusMinus", "+/-", 88}};
    for (const auto &l : limpa) {
        const QString t = QString::fromLatin1(l.texto);
        auto *b = botao(pClear, QString::fromLatin1(l.nome), t, l.x, 3, 26, 20);
        connect(b, &QPushButton::clicked, this, [this, t] { PressButton(t); });
    }
    QFrame *pSaida = painel(QString(), 4, 150, 169, 29);
    auto *btnESC = botao(pSaida, QStringLiteral("btnESC"), QStringLiteral("Cancela"), 8, 3, 69, 22);
    auto *btnSelect = botao(pSaida, QStringLiteral("btnSelect"), QStringLiteral("Recupera"), 82, 3, 81, 22);
    connect(btnESC, &QPushButton::clicked, this, [this] {
        IsCanceled = true;
        accept();
    });
    connect(btnSelect, &QPushButton::clicked, this, &QDialog::accept);
    QFrame *pFunctions = painel(QStringLiteral("pFunctions"), 125, 28, 48, 93);
    const struct { const char *nome, *texto; int y; } funcoes[] = {
        {"btnPlus", "+", 3}, {"btnMinus", "-", 25}, {"btnMultiply", "*", 47}, {"btnDivide", "/", 69}};
    for (const auto &f : funcoes) {
        const QString t = QString::fromLatin1(f.texto);
        auto *b = botao(pFunctions, QString::fromLatin1(f.nome), t, 6, f.y, 36, 20);
        connect(b, &QPushButton::clicked, this, [this, t] { PressButton(t); });
    }
    QFrame *pClearHistory = painel(QStringLiteral("pClearHistory"), 125, 122, 48, 27);
    auto *btnEquals = botao(pClearHistory, QStringLiteral("btnEquals"), QStringLiteral("="), 6, 3, 36, 20);
    connect(btnEquals, &QPushButton::clicked, this, [this] { PressButton(QStringLiteral("=")); });

    // The calculator starts on "0", ready for any key.
    FState.FormActivate();
    Refresh();
}

QString TFqxCalculator::DisplayText() const { return eDisplay->text(); }

void TFqxCalculator::Refresh() { eDisplay->setText(FState.Display); }

void TFqxCalculator::PressButton(const QString &caption)
{
    try {
        FState.Press(caption);
    } catch (const EKelvaran &e) {
        qxMostraMensagem(e.Mensagem());
    }
    Refresh();
}

void TFqxCalculator::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: PressButton(QStringLiteral("CE")); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: PressButton(QStringLiteral("=")); return;
    case Qt::Key_Escape:
        IsCanceled = true;
        accept();
        return;
    case Qt::Key_Delete: PressButton(QStringLiteral("C")); return;
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1) {
        const QChar c = t.at(0);
        if (c.isDigit() || QStringLiteral("%*+-/").contains(c)) {
            PressButton(t);
            return;
        }
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            PressButton(QStringLiteral(","));
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

// ================================================================= TqxCalculator

TqxCalculator::TqxCalculator(QObject *owner) : QObject(owner) {}

bool TqxCalculator::Execute()
{
    TFqxCalculator janela(FCustomParent);
    QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    janela.move(tela.width() / 2 - janela.width() / 2, tela.height() / 2 - janela.height() / 2);
    if (FCustomParent) {
        const QPoint p = FCustomParent->mapToGlobal(QPoint(0, FCustomParent->height()));
        if (FPosition == ccBottom)
            janela.move(p);
        else if (FPosition == ccTop)
            janela.move(p.x(), p.y() - janela.height() - FCustomParent->height());
        else
            janela.move((tela.width() - janela.width()) / 2, (tela.height() - janela.height()) / 2);
        if (auto *edit = qobject_cast<QLineEdit *>(FCustomParent.data()))
            janela.eEntry = edit->text();
    }
    const bool aceito = janela.exec() == QDialog::Accepted;
    FCalcDisplay = janela.IsCanceled ? janela.eEntry : janela.DisplayText();
    return aceito;
}
