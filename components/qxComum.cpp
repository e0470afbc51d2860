#include "components/qxComum.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"

#include "foundation/kvControles.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qxCores {
QColor clInfoBk() { return QColor(255, 255, 225); }
QColor clWindow() { return QColor(255, 255, 255); }
QColor clWindowText() { return QColor(0, 0, 0); }
QColor clBtnFace() { return QColor(240, 240, 240); }
QColor clBtnHighlight() { return QColor(255, 255, 255); }
QColor clBtnShadow() { return QColor(160, 160, 160); }
QColor clHighlight() { return QColor(0, 120, 215); }
QColor clHighlightText() { return QColor(255, 255, 255); }
QColor clGrayText() { return QColor(109, 109, 109); }
QColor clSkyBlue() { return QColor(166, 202, 240); }
QColor cl3DLight() { return QColor(227, 227, 227); }
}

double qxLuminancia(const QColor &c)
{
    auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double qxContraste(const QColor &a, const QColor &b)
{
    const double la = qxLuminancia(a), lb = qxLuminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor qxLetraLegivel(const QColor &fundo, const QColor &letra)
{
    if (qxContraste(fundo, letra) >= 4.5)
        return letra;
    return qxContraste(fundo, Qt::black) >= qxContraste(fundo, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor CorDeTColor(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// ---------------------------------------------------------------- messages

static std::function<void(const QString &)> &ExibidorMensagem()
{
    static std::function<void(const QString &)> exibidor;
    return exibidor;
}

void qxDefineMostraMensagem(std::function<void(const QString &)> exibidor)
{
    ExibidorMensagem() = std::move(exibidor);
}

void qxMostraMensagem(const QString &texto)
{
    if (ExibidorMensagem()) {
        ExibidorMensagem()(texto);
        return;
    }
    ShowMessage(texto);
}

// ---------------------------------------------------------------- today

// the program's one clock, which tests can fix
QDate qxHoje() { return Hoje(); }
void qxDefineHojeTeste(const QDate &hoje) { DefineHojeTeste(hoje); }

// ---------------------------------------------------------------- numbers

int LeInteiroEstrito(const QString &texto)
{
    static const QRegularExpression formato(QStringLiteral("^\\s*[-+]?\\d+\\s*$"));
    bool ok = formato.match(texto).hasMatch();
    qlonglong valor = 0;
    if (ok)
        valor = texto.trimmed().toLongLong(&ok);
    if (!ok || valor < INT_MIN || valor > INT_MAX)
        throw EKelvaran(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return int(valor);
}

double LeFloatEstrito(const QString &texto)
{
    static const QRegularExpression formato(
        QStringLiteral("^\\s*[-+]?(\\d+,?\\d*|,\\d+)([Ee][-+]?\\d+)?\\s*$"));
    bool ok = formato.match(texto).hasMatch();
    double valor = 0;
    if (ok) {
        QString c = texto.trimmed();
        c.replace(QLatin1Char(','), QLatin1Char('.'));
        valor = c.toDouble(&ok);
    }
    if (!ok || !std::isfinite(valor))
        throw EKelvaran(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
    return valor;
}

// Keeps the characters of `permitidos` (digits always) in their order.
static QString Filtra(const QString &texto, const QString &permitidos)
{
    QString r;
    for (QChar c : texto)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || permitidos.contains(c))
            r += c;
    return r;
}

// Drops every comma after the first.
static QString UmaVirgula(const QString &texto)
{
    QString r;
    bool achou = false;
    for (QChar c : texto) {
        if (c == QLatin1Char(',')) {
            if (achou)
                continue;
            achou = true;
        }
        r += c;
    }
    return r;
}

int IntegerOfText(const QString &texto)
{
    QString s = Filtra(texto, QStringLiteral("-"));
    if (s.isEmpty())
        s = QStringLiteral("0");
    return LeInteiroEstrito(s);
}

double FloatOfText(const QString &texto)
{
    QString s = Filtra(texto, QStringLiteral("-E,"));
    if (s.isEmpty())
        s = QStringLiteral("0");
    return LeFloatEstrito(s);
}

QString DecimalText(const QString &texto, int decimais, bool keepCommas)
{
    QString s = Filtra(texto, QStringLiteral(",-E"));
    if (!keepCommas)
        s = UmaVirgula(s);
    if (s.isEmpty())
        return QStringLiteral("0,") + QString(qMax(0, decimais), QLatin1Char('0'));
    return TextoFixo(LeFloatEstrito(s), decimais);
}

QString PointDecimalText(const QString &texto, int decimais, bool keepCommas)
{
    QString s = Filtra(texto, QStringLiteral("-E,"));
    if (!keepCommas)
        s = UmaVirgula(s);
    if (s.isEmpty())
        return QStringLiteral("0.") + QString(qMax(0, decimais), QLatin1Char('0'));
    return TextoFixo(LeFloatEstrito(s), decimais).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TextoGeral(double valor, int digitos)
{
    if (valor == 0)
        return QStringLiteral("0");
    QString s = QString::number(valor, 'g', digitos);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

// The value written with 15 significant digits (what it was typed as), then
// rounded half away from zero at the given number of decimals.
QString TextoFixo(double valor, int decimais)
{
    decimais = qMax(0, decimais);
    if (!std::isfinite(valor))
        return QString::number(valor);
    const bool negativo = valor < 0;
    QString cientifico = QString::number(std::fabs(valor), 'e', 14); // d.dddddddddddddde±XX
    const int posE = cientifico.indexOf(QLatin1Char('e'));
    QString digitos = cientifico.left(posE).remove(QLatin1Char('.'));
    int inteiros = cientifico.mid(posE + 1).toInt() + 1; // digits before the comma
    if (valor == 0) {
        digitos = QStringLiteral("0");
        inteiros = 1;
    }
    const int manter = inteiros + decimais;
    if (manter < 0) {
        digitos = QStringLiteral("0");
        inteiros = 1;
    } else if (manter < digitos.size()) {
        const bool sobe = digitos.at(manter) >= QLatin1Char('5');
        digitos.truncate(manter);
        if (sobe) {
            int i = manter - 1;
            for (; i >= 0; --i) {
                if (digitos[i] == QLatin1Char('9')) {
                    digitos[i] = QLatin1Char('0');
                } else {
                    digitos[i] = QChar(digitos[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0) {
                digitos.prepend(QLatin1Char('1'));
                ++inteiros;
            }
        }
    }
    // Place the comma.
    if (inteiros <= 0) {
        digitos.prepend(QString(-inteiros + 1, QLatin1Char('0')));
        inteiros = 1;
    }
    while (digitos.size() < inteiros + decimais)
        digitos += QLatin1Char('0');
    QString parteInteira = digitos.left(inteiros);
    while (parteInteira.size() > 1 && parteInteira.startsWith(QLatin1Char('0')))
        parteInteira.remove(0, 1);
    if (parteInteira.isEmpty())
        parteInteira = QStringLiteral("0");
    QString r = parteInteira;
    if (decimais > 0)
        r += QLatin1Char(',') + digitos.mid(inteiros, decimais);
    bool zero = true;
    for (QChar c : r)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    if (negativo && !zero)
        r.prepend(QLatin1Char('-'));
    return r;
}

QString TextoNumero(double valor, int decimais)
{
    QString fixo = TextoFixo(valor, decimais);
    QString sinal;
    if (fixo.startsWith(QLatin1Char('-'))) {
        sinal = QStringLiteral("-");
        fixo.remove(0, 1);
    }
    int virgula = fixo.indexOf(QLatin1Char(','));
    QString inteira = virgula < 0 ? fixo : fixo.left(virgula);
    const QString resto = virgula < 0 ? QString() : fixo.mid(virgula);
    for (int i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, QLatin1Char('.'));
    return sinal + inteira + resto;
}

// ---------------------------------------------------------------- dates

QString TextoData(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool LeData(const QString &texto, QDate *data)
{
    static const QRegularExpression formato(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const auto m = formato.match(texto);
    if (!m.hasMatch())
        return false;
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() <= 2) // two-digit years fall into the window of this century
        ano += ano < 50 ? 2000 : 1900;
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!DataDigitavel(d))
        return false;
    if (data)
        *data = d;
    return true;
}

bool DataDigitavel(const QDate &data)
{
    return data.isValid() && data.year() >= 1900 && data.year() <= 2099;
}

bool LeHora(const QString &texto, QTime *hora)
{
    static const QRegularExpression formato(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto m = formato.match(texto);
    if (!m.hasMatch())
        return false;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(),
                  m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid())
        return false;
    if (hora)
        *hora = t;
    return true;
}

QString CompletaData(const QString &texto, const QString &formatoData)
{
    const QString hoje = qxHoje().toString(formatoData);
    const QString mes = hoje.mid(3, 2);
    const QString ano = hoje.mid(6, 4);
    QString sep;
    if (hoje.contains(QLatin1Char('/')))
        sep = QStringLiteral("/");
    else if (hoje.contains(QLatin1Char('.')))
        sep = QStringLiteral(".");
    else if (hoje.contains(QLatin1Char('-')))
        sep = QStringLiteral("-");
    const QString d = Filtra(texto, QString());
    switch (d.size()) {
    case 1: return QStringLiteral("0") + d + sep + mes + sep + ano;
    case 2: return d + sep + mes + sep + ano;
    case 3: return d.left(2) + sep + QStringLiteral("0") + d.mid(2, 1) + sep + ano;
    case 4: return d.left(2) + sep + d.mid(2, 2) + sep + ano;
    case 5: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(3) + d.mid(4, 1);
    case 6: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(2) + d.mid(4, 2);
    case 7: return d.left(2) + sep + d.mid(2, 2) + sep + ano.left(1) + d.mid(4, 3);
    case 8:
    case 9:
    case 10: return d.left(2) + sep + d.mid(2, 2) + sep + d.mid(4, 4);
    default: return d;
    }
}

QString CompletaHora(const QString &texto, bool horaCompleta)
{
    const QString d = Filtra(texto, QString());
    const int n = d.size();
    if (horaCompleta) {
        if (n == 1) return QStringLiteral("0") + d + QStringLiteral(":00:00");
        if (n == 2) return d + QStringLiteral(":00:00");
        if (n == 3) return d.left(2) + QStringLiteral(":0") + d.mid(2, 1) + QStringLiteral(":00");
        if (n == 4) return d.left(2) + QStringLiteral(":") + d.mid(2, 2) + QStringLiteral(":00");
        if (n == 5) return d.left(2) + QStringLiteral(":") + d.mid(2, 2) + QStringLiteral(":0") + d.mid(4, 1);
        if (n >= 6 && n <= 8) return d.left(2) + QStringLiteral(":") + d.mid(2, 2) + QStringLiteral(":") + d.mid(4, 2);
        return d;
    }
    if (n == 1) return QStringLiteral("0") + d + QStringLiteral(":00");
    if (n == 2) return d + QStringLiteral(":00");
    if (n == 3) return d.left(2) + QStringLiteral(":0") + d.mid(2, 1);
    if (n >= 4 && n <= 6) return d.left(2) + QStringLiteral(":") + d.mid(2, 2);
    return d;
}

double NumeroDeData(const QDate &data)
{
    return data.isValid() ? double(QDate(1899, 12, 30).daysTo(data)) : 0.0;
}

QDate DataDeNumero(double numero)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(numero)));
}

// ---------------------------------------------------------------- glyphs

QPixmap qxGlifoTransparente(const QPixmap &imagem)
{
    if (imagem.isNull())
        return imagem;
    QImage img = imagem.toImage();
    const QColor transparente = img.pixelColor(0, img.height() - 1);
    QPixmap r = imagem;
    r.setMask(QBitmap::fromImage(img.createMaskFromColor(transparente.rgb(), Qt::MaskInColor)));
    return r;
}

// The glyphs are drawn here on a magenta ground (the transparent colour).
QPixmap qxCarregaGlifo(const QString &nome)
{
    static const QColor fundo(255, 0, 255);
    auto novo = [](int w, int h) {
        QPixmap p(w, h);
        p.fill(fundo);
        return p;
    };
    QString n = nome;
    if (n.startsWith(QLatin1String("qx"), Qt::CaseInsensitive))
        n = QStringLiteral("qz") + n.mid(2);
    if (n == QLatin1String("tcCalendar")) {
        QPixmap p = novo(10, 10);
        QPainter g(&p);
        g.setPen(Qt::black);
        g.drawRect(0, 1, 9, 8);
        g.fillRect(1, 2, 8, 2, QColor(128, 0, 0));
        for (int y = 5; y <= 7; y += 2)
            for (int x = 2; x <= 7; x += 2)
                g.drawPoint(x, y);
        return p;
    }
    if (n == QLatin1String("tcCalculator")) {
        QPixmap p = novo(10, 10);
        QPainter g(&p);
        g.setPen(Qt::black);
        g.drawRect(1, 0, 7, 9);
        g.fillRect(2, 1, 6, 2, QColor(0, 128, 0));
        for (int y = 4; y <= 7; y += 2)
            for (int x = 3; x <= 7; x += 2)
                g.drawPoint(x, y);
        return p;
    }
    if (n == QLatin1String("tcDown") || n == QLatin1String("tcDownArrow")) {
        QPixmap p = novo(10, 10);
        QPainter g(&p);
        g.setPen(Qt::black);
        for (int i = 0; i < 4; ++i)
            g.drawLine(1 + i, 3 + i, 8 - i, 3 + i);
        return p;
    }
    if (n == QLatin1String("tcLookup")) {
        QPixmap p = novo(10, 10);
        QPainter g(&p);
        g.setPen(Qt::black);
        g.drawEllipse(0, 0, 6, 6);
        g.drawLine(5, 5, 8, 8);
        return p;
    }
    if (n == QLatin1String("qzARROW")) {
        QPixmap p = novo(5, 4);
        QPainter g(&p);
        g.setPen(Qt::black);
        g.drawLine(0, 0, 4, 0);
        g.drawLine(1, 1, 3, 1);
        g.drawPoint(2, 2);
        return p;
    }
    struct Kind {
        const char *base;
        QColor cor;
        int forma; // 0 tick, 1 cross, 2 question, 3 door, 4 arrows, 5 circle, 6 double tick, 7 face
    };
    static const Kind kinds[] = {
        {"qzOK", QColor(0, 128, 0), 0},       {"qzCANCEL", QColor(192, 0, 0), 1},
        {"qzHELP", QColor(0, 0, 160), 2},     {"qzNO", QColor(192, 0, 0), 1},
        {"qzEXIT", QColor(128, 64, 0), 3},    {"qzRETRY", QColor(0, 96, 160), 4},
        {"qzIGNORE", QColor(96, 96, 96), 5},  {"qzALL", QColor(0, 128, 0), 6},
        {"qzFOOL", QColor(200, 150, 0), 7},
    };
    for (const Kind &k : kinds) {
        const QString base = QString::fromLatin1(k.base);
        if (n != base + QLatin1String("OPAQUE") && n != base + QLatin1String("HIGH"))
            continue;
        const bool alto = n.endsWith(QLatin1String("HIGH"));
        const int lado = k.forma == 7 ? 19 : 18;
        QPixmap p = novo(lado, lado);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing, false);
        QColor cor = alto ? k.cor.lighter(140) : k.cor;
        g.setPen(QPen(cor, 2));
        switch (k.forma) {
        case 0: g.drawLine(3, 9, 7, 13); g.drawLine(7, 13, 14, 4); break;
        case 1: g.drawLine(4, 4, 13, 13); g.drawLine(13, 4, 4, 13); break;
        case 2: g.drawArc(5, 2, 8, 7, 0, 180 * 16); g.drawLine(13, 6, 9, 10); g.drawLine(9, 10, 9, 12); g.drawPoint(9, 15); break;
        case 3: g.drawRect(4, 2, 9, 13); g.drawPoint(11, 9); break;
        case 4: g.drawArc(3, 3, 11, 11, 30 * 16, 300 * 16); g.drawLine(13, 3, 13, 7); break;
        case 5: g.drawEllipse(3, 3, 11, 11); g.drawLine(5, 12, 12, 5); break;
        case 6: g.drawLine(1, 9, 4, 13); g.drawLine(4, 13, 9, 4); g.drawLine(7, 9, 10, 13); g.drawLine(10, 13, 16, 4); break;
        default: g.drawEllipse(2, 2, 14, 14); g.drawPoint(7, 7); g.drawPoint(11, 7); g.drawArc(6, 8, 7, 5, 180 * 16, 180 * 16); break;
        }
        return p;
    }
    return QPixmap();
}

namespace {
int saidasEmCurso = 0;
}

TqxSaidaEmCurso::TqxSaidaEmCurso()
{
    ++saidasEmCurso;
}

TqxSaidaEmCurso::~TqxSaidaEmCurso()
{
    --saidasEmCurso;
}

bool TqxSaidaEmCurso::Ativa()
{
    return saidasEmCurso > 0;
}

namespace {
int motivoSaida = -1; // none: no box is being left
}

TqxMotivoSaida::TqxMotivoSaida(Qt::FocusReason motivo) : prvAnterior(motivoSaida)
{
    motivoSaida = int(motivo);
}

TqxMotivoSaida::~TqxMotivoSaida()
{
    motivoSaida = prvAnterior;
}

bool TqxMotivoSaida::PorClique()
{
    return motivoSaida == int(Qt::MouseFocusReason);
}

namespace {
// The layout, `raiz` or one nested in it, that holds `w` itself.
QLayout *layoutQueTem(QLayout *raiz, const QWidget *w)
{
    if (!raiz)
        return nullptr;
    for (int i = 0; i < raiz->count(); ++i) {
        QLayoutItem *item = raiz->itemAt(i);
        if (item->widget() == w)
            return raiz;
        if (QLayout *dentro = item->layout())
            if (QLayout *l = layoutQueTem(dentro, w))
                return l;
    }
    return nullptr;
}

// A caption worth naming a box by: its first letter a capital ("UF",
// "Data Fim"); "de", "a", "até" between two boxes name neither.
bool legendaDeCaixa(const QLabel *l)
{
    if (!l)
        return false;
    for (const QChar c : l->text())
        if (c.isLetter())
            return c.isUpper();
    return false;
}

// The label laid out just before the item `indice` of `dono`: the label of
// its row in a form, the caption of its row in a grid ("Período [ ] a [ ]"
// names both dates), the item before it in a row of boxes.
const QLabel *rotuloAntes(QLayout *dono, int indice)
{
    if (indice < 0)
        return nullptr;
    if (auto *f = qobject_cast<QFormLayout *>(dono)) {
        int linha = -1;
        QFormLayout::ItemRole papel;
        f->getItemPosition(indice, &linha, &papel);
        if (linha < 0 || papel == QFormLayout::LabelRole)
            return nullptr;
        QLayoutItem *it = f->itemAt(linha, QFormLayout::LabelRole);
        auto *l = it ? qobject_cast<const QLabel *>(it->widget()) : nullptr;
        return legendaDeCaixa(l) ? l : nullptr;
    }
    if (auto *g = qobject_cast<QGridLayout *>(dono)) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        g->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
        for (int c = coluna - 1; c >= 0; --c)
            if (QLayoutItem *it = g->itemAtPosition(linha, c); it && it->widget()) {
                auto *l = qobject_cast<const QLabel *>(it->widget());
                if (legendaDeCaixa(l))
                    return l;
            }
        return nullptr;
    }
    if (auto *b = qobject_cast<QBoxLayout *>(dono)) {
        for (int i = indice - 1; i >= 0; --i) {
            QLayoutItem *it = b->itemAt(i);
            if (it->layout())
                return nullptr;
            if (QWidget *anterior = it->widget()) {
                auto *l = qobject_cast<const QLabel *>(anterior);
                if (!l)
                    return nullptr;
                if (legendaDeCaixa(l))
                    return l;
            }
        }
    }
    return nullptr;
}

bool linhaDeCaixas(const QLayout *l)
{
    auto *b = qobject_cast<const QBoxLayout *>(l);
    return b && (b->direction() == QBoxLayout::LeftToRight || b->direction() == QBoxLayout::RightToLeft);
}
} // namespace

QString qxLegendaDaCaixa(const QWidget *caixa)
{
    if (!caixa)
        return QString();
    const auto limpa = [](QString t) {
        static const QRegularExpression marcas(QStringLiteral("<[^>]*>"));
        t.remove(marcas);
        t.replace(QLatin1String("&&"), QString(QChar(0xE000)));
        t.remove(QLatin1Char('&'));
        t.replace(QChar(0xE000), QLatin1Char('&'));
        t = t.simplified();
        while (t.endsWith(QLatin1Char(':')))
            t.chop(1);
        return t.trimmed();
    };
    for (const QLabel *l : caixa->window()->findChildren<QLabel *>())
        if (const QWidget *b = l->buddy(); b && (b == caixa || b->isAncestorOf(caixa)))
            return limpa(l->text());
    // the caption laid out before the box; for a box in a line of boxes side
    // by side (a number and its name), the caption before the line
    const QWidget *w = caixa;
    if (!w->parentWidget())
        return QString();
    QLayout *dono = layoutQueTem(w->parentWidget()->layout(), w);
    QLayoutItem *item = nullptr;
    while (dono) {
        const int indice = item ? dono->indexOf(item) : dono->indexOf(const_cast<QWidget *>(w));
        if (const QLabel *l = rotuloAntes(dono, indice))
            return limpa(l->text());
        // a form, a grid or a column gives a caption on the box's own row only
        if (!linhaDeCaixas(dono))
            break;
        if (auto *acima = qobject_cast<QLayout *>(dono->parent())) {
            item = dono;
            dono = acima;
            continue;
        }
        // the line is the whole layout of a widget: the caption is before that widget
        w = dono->parentWidget();
        item = nullptr;
        if (!w || w->isWindow() || !w->parentWidget())
            break;
        dono = layoutQueTem(w->parentWidget()->layout(), w);
    }
    return QString();
}

QString qxNomeDaCaixa(const QWidget *caixa)
{
    if (!caixa)
        return QString();
    const QString legenda = qxLegendaDaCaixa(caixa);
    return legenda.isEmpty() ? PegaCampo(Hint(caixa), 1, QStringLiteral(";")).trimmed() : legenda;
}

int qxInteiroDaCaixa(const QWidget *caixa, const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) {
        QString nome = qxNomeDaCaixa(caixa);
        if (nome.isEmpty() && caixa)
            nome = caixa->objectName();
        throw EKelvaran(QStringLiteral("O campo \"%1\" não contém valor válido!").arg(nome));
    }
    return v;
}

void qxFocoSegue(QWidget *destino)
{
    if (destino && !TqxMotivoSaida::PorClique())
        destino->setFocus();
}

namespace {
// Where the cursor and the selection of a line box stand, to be put back
// once the focus comes back to it.
struct TPosicaoCursor
{
    QPointer<QLineEdit> linha;
    int cursor = 0, inicio = -1, tamanho = 0;
    explicit TPosicaoCursor(QWidget *caixa) : linha(qobject_cast<QLineEdit *>(caixa))
    {
        if (!linha)
            return;
        cursor = linha->cursorPosition();
        inicio = linha->selectionStart();
        tamanho = linha->selectionLength();
    }
    void Restaura() const
    {
        if (!linha || linha->text().size() < cursor)
            return;
        if (inicio >= 0 && tamanho > 0)
            linha->setSelection(inicio == cursor ? inicio + tamanho : inicio, inicio == cursor ? -tamanho : tamanho);
        else
            linha->setCursorPosition(cursor);
    }
};
} // namespace

namespace {
// The box a focus widget belongs to: a combo box's line edit is the combo's.
const QWidget *caixaDoFoco(const QWidget *foco)
{
    const auto *combo = qobject_cast<const QComboBox *>(foco->parentWidget());
    return combo && combo->lineEdit() == foco ? combo : foco;
}
} // namespace

bool qxConcluiEdicao(QWidget *tela)
{
    QPointer<QWidget> caixa = QApplication::focusWidget();
    if (!caixa || TqxSaidaEmCurso::Ativa() || (tela && caixa != tela && !tela->isAncestorOf(caixa)))
        return true;
    // refused as the button that runs the command was pressed: said once
    if (qxRecusada(caixa) && caixaDoFoco(caixa)->property("qxRecusaRecente").toBool())
        return false;
    // the user stays where he was in the text too
    const TPosicaoCursor posicao(caixa);
    caixa->clearFocus();
    // a refused value has put the focus back already
    if (caixa && !QApplication::focusWidget() && caixa->isVisible() && caixa->isEnabled()) {
        caixa->setFocus(Qt::OtherFocusReason);
        posicao.Restaura();
    }
    return !caixa || !qxRecusada(caixa);
}

void qxMarcaRecusa(QWidget *caixa, bool recusada)
{
    if (!caixa)
        return;
    if (caixa->property("qxRecusada").toBool() != recusada)
        caixa->setProperty("qxRecusada", recusada);
    // refused as a mouse button was pressed (on the button whose click then
    // runs the command): recent until the events of that press have run
    const bool recente = recusada && QApplication::mouseButtons() != Qt::NoButton;
    caixa->setProperty("qxRecusaRecente", recente);
    if (recente)
        QTimer::singleShot(0, caixa, [caixa] { caixa->setProperty("qxRecusaRecente", false); });
}

bool qxRecusada(const QWidget *caixa)
{
    return caixa && caixaDoFoco(caixa)->property("qxRecusada").toBool();
}

void qxDevolveFoco(QWidget *caixa)
{
    if (!caixa || !caixa->isVisible() || !caixa->isEnabled())
        return;
    const TPosicaoCursor posicao(caixa);
    caixa->setFocus(Qt::OtherFocusReason);
    posicao.Restaura();
}

namespace {

bool numeroCurto(const QLineEdit *caixa)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*\\d{1,4}\\s*$"));
    return numero.match(caixa->text()).hasMatch();
}

// A click into a box that already has the focus: the text is selected as on
// the click that gives the focus, unless the click dragged a selection or
// extended one (Shift).
class TCliqueNumeroCurto : public QObject
{
public:
    explicit TCliqueNumeroCurto(QLineEdit *caixa) : QObject(caixa), prvCaixa(caixa) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != prvCaixa || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease))
            return false;
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton)
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            prvTinhaFoco = prvCaixa->hasFocus() && !(m->modifiers() & Qt::ShiftModifier);
            return false;
        }
        if (prvTinhaFoco && prvCaixa->hasFocus() && !prvCaixa->hasSelectedText() && numeroCurto(prvCaixa))
            prvCaixa->selectAll();
        prvTinhaFoco = false;
        return false;
    }

private:
    QLineEdit *prvCaixa;
    bool prvTinhaFoco = false;
};

} // namespace

namespace {
// Enter, the keypad's Enter and Space open the documents chosen, as the
// double click does (the screen's dialog took Enter for itself).
class TListaDocumentos : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        const int tecla = e->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) &&
            !(e->modifiers() & ~Qt::KeypadModifier)) {
            e->accept();
            if (QListWidgetItem *atual = currentItem()) {
                if (selectedItems().isEmpty())
                    atual->setSelected(true);
                emit itemDoubleClicked(atual);
            }
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};
} // namespace

QListWidget *qxListaDocumentos(QWidget *pai)
{
    auto *l = new TListaDocumentos(pai);
    l->setObjectName(QStringLiteral("listDocumentos"));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setUniformItemSizes(true);
    return l;
}

void qxSelecionaAoEntrar(QLineEdit *caixa, Qt::FocusReason motivo)
{
    if (!caixa)
        return;
    // later clicks, with the focus already in the box, select it too
    // (the filter has no meta-object of its own, so a mark tells it is there)
    static const char *const marca = "kvSelecionaAoClicar";
    if (!caixa->property(marca).toBool()) {
        caixa->setProperty(marca, true);
        caixa->installEventFilter(new TCliqueNumeroCurto(caixa));
    }
    if (motivo == Qt::OtherFocusReason) {
        if (!caixa->isReadOnly() && !caixa->text().isEmpty())
            caixa->selectAll();
        return;
    }
    if (motivo != Qt::MouseFocusReason || !numeroCurto(caixa))
        return;
    // the press that gave the focus places the cursor after this returns
    QTimer::singleShot(0, caixa, [caixa] {
        if (caixa->hasFocus() && !caixa->hasSelectedText())
            caixa->selectAll();
    });
}

namespace {
// The entry of a plain line box, before its own handling (which leaves the
// text as it is for a focus given by the program).
class TEntradaCaixa : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto *caixa = qobject_cast<QLineEdit *>(o))
                qxSelecionaAoEntrar(caixa, static_cast<QFocusEvent *>(e)->reason());
        return false;
    }
};
} // namespace

void qxSelecionaAoEntrarNasCaixas(QWidget *tela)
{
    if (!tela)
        return;
    static const char *const marca = "kvEntradaAcompanhada";
    for (QLineEdit *caixa : tela->findChildren<QLineEdit *>()) {
        // the own boxes (and a combo box's or a spin box's edit inside them) do it themselves
        QWidget *dono = caixa->parentWidget();
        if (caixa->inherits("TqxEdit") || caixa->inherits("TqxDBEdit") || (dono && (dono->inherits("TqxComboBox") ||
                                                                                 dono->inherits("TqxDBComboBox"))) ||
            caixa->property(marca).toBool())
            continue;
        caixa->setProperty(marca, true);
        caixa->installEventFilter(new TEntradaCaixa(caixa));
    }
}

// ---------------------------------------------------------------- one line, captions, ranges

void qxUmaLinha(QLineEdit *caixa)
{
    if (!caixa || caixa->property("qxUmaLinha").toBool())
        return;
    caixa->setProperty("qxUmaLinha", true);
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa](const QString &texto) {
        bool controle = false;
        for (const QChar c : texto)
            if (c.category() == QChar::Other_Control) {
                controle = true;
                break;
            }
        if (!controle)
            return;
        QString linha = texto;
        linha.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (QChar &c : linha)
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        const int cursor = qMin(caixa->cursorPosition() - int(texto.size() - linha.size()), int(linha.size()));
        const bool digitado = caixa->isModified();
        caixa->setText(linha);
        caixa->setCursorPosition(qMax(0, cursor));
        caixa->setModified(digitado);
    });
}

QString qxLegenda(const QWidget *caixa, const QString &padrao)
{
    if (!caixa)
        return padrao;
    if (const QString nome = qxNomeDaCaixa(caixa); !nome.isEmpty())
        return nome;
    return padrao.isEmpty() ? caixa->objectName() : padrao;
}

std::optional<double> qxValorNaFaixa(const TFaixaValor &faixa, const QString &campo, const QString &texto,
                                     bool perguntar)
{
    const double valor = LeValorNaFaixa(faixa, campo, texto);
    if (perguntar)
        if (const QString pergunta = PerguntaFaixa(faixa, campo, valor); !pergunta.isEmpty())
            if (ExibeMensagem(TTipoMensagem::mtConfirmation, pergunta, mrNo) != mrYes)
                return std::nullopt;
    return valor;
}
