#include "uTemas.h"
#include "components/qxComum.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {
struct TCores
{
    const char *Nome, *Estilo;
    QColor Janela, Botao, Base, Texto, Destaque, TextoDestaque;
};

// Every theme is drawn by the Fusion style with its own colours; every text
// colour stands out on its background (contrast of 4.5:1 or more).
const TCores CORES[] = {
    {"Azul", "Iceberg Classico", QColor(220, 232, 244), QColor(201, 220, 239), QColor(255, 255, 255),
     QColor(20, 33, 48), QColor(52, 106, 162), QColor(255, 255, 255)},
    {"Café", "Smokey Quartz Kamri", QColor(92, 76, 64), QColor(110, 92, 78), QColor(62, 50, 42),
     QColor(242, 232, 220), QColor(150, 90, 40), QColor(255, 255, 255)},
    {"Cinza", "Amethyst Kamri", QColor(91, 91, 102), QColor(104, 104, 116), QColor(70, 70, 79),
     QColor(238, 238, 238), QColor(110, 80, 165), QColor(255, 255, 255)},
    {"Prata", "Lavender Classico", QColor(228, 226, 236), QColor(214, 211, 228), QColor(255, 255, 255),
     QColor(30, 28, 40), QColor(105, 90, 155), QColor(255, 255, 255)},
    {"Safira", "Sapphire Kamri", QColor(31, 53, 82), QColor(40, 68, 104), QColor(24, 42, 66),
     QColor(232, 238, 246), QColor(45, 100, 170), QColor(255, 255, 255)},
    {"Azul Metrópolis", "Metro Blue", QColor(30, 78, 121), QColor(36, 92, 142), QColor(22, 58, 90),
     QColor(255, 255, 255), QColor(20, 100, 190), QColor(255, 255, 255)},
    {"Verde Metrópolis", "Metro Green", QColor(30, 107, 58), QColor(36, 124, 68), QColor(23, 84, 45),
     QColor(255, 255, 255), QColor(0, 120, 0), QColor(255, 255, 255)},
};

// The system look keeps its colours; only a selection whose text would not
// stand out is darkened (or lightened) until it does.
void legivel(QPalette &p, QPalette::ColorRole texto, QPalette::ColorRole fundo)
{
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        QColor f = p.color(g, fundo);
        const QColor t = p.color(g, texto);
        const bool escurece = qxLuminancia(t) > 0.5;
        for (int i = 0; i < 20 && qxContraste(t, f) < 4.5; ++i)
            f = escurece ? f.darker(110) : f.lighter(110);
        p.setColor(g, fundo, f);
    }
}

// A disabled text: the theme's text faded towards its background until it
// stands out clearly less than an enabled text (4.5:1 or more) and can
// still be read. Darkening a dark text would leave it as it was.
QColor apagado(const QColor &texto, const QColor &fundo)
{
    constexpr double CONTRASTE = 2.8;
    constexpr int PASSOS = 50;
    QColor c = texto;
    for (int i = 1; i <= PASSOS && qxContraste(c, fundo) > CONTRASTE; ++i) {
        const double t = double(i) / PASSOS;
        auto mistura = [t](double a, double b) { return a + (b - a) * t; };
        c = QColor::fromRgbF(float(mistura(texto.redF(), fundo.redF())), float(mistura(texto.greenF(), fundo.greenF())),
                             float(mistura(texto.blueF(), fundo.blueF())));
    }
    return c;
}

// Fusion draws a disabled icon on a ramp of the window colour, which on the
// dark themes comes out as light as an enabled one. A theme draws it as its
// grey, faded towards the window colour as a disabled text is.
class TEstiloTema : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    QPixmap generatedIconPixmap(QIcon::Mode modo, const QPixmap &figura, const QStyleOption *opcao) const override
    {
        if (modo != QIcon::Disabled || !opcao)
            return QProxyStyle::generatedIconPixmap(modo, figura, opcao);
        const QColor fundo = opcao->palette.color(QPalette::Window);
        QImage im = figura.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < im.height(); ++y) {
            auto *linha = reinterpret_cast<QRgb *>(im.scanLine(y));
            for (int x = 0; x < im.width(); ++x) {
                const int cinza = qGray(linha[x]);
                const QColor c = apagado(QColor(cinza, cinza, cinza), fundo);
                linha[x] = qRgba(c.red(), c.green(), c.blue(), qAlpha(linha[x]));
            }
        }
        QPixmap r = QPixmap::fromImage(im);
        r.setDevicePixelRatio(figura.devicePixelRatio());
        return r;
    }
};

const TCores *cores(const QString &estilo)
{
    for (const TCores &c : CORES)
        if (estilo == QLatin1String(c.Estilo))
            return &c;
    return nullptr;
}

QString prvEstiloAtivo = ESTILO_WINDOWS;
QString prvEstiloSistema;   // the style the application started with
QPalette prvPaletaSistema;
bool prvSistemaGuardado = false;

void guardaSistema()
{
    if (prvSistemaGuardado)
        return;
    prvSistemaGuardado = true;
    prvEstiloSistema = QApplication::style() ? QApplication::style()->name() : QString("fusion");
    prvPaletaSistema = QApplication::palette();
}
} // namespace

QList<TTema> Temas()
{
    QList<TTema> r;
    for (const TCores &c : CORES)
        r.append({QString::fromUtf8(c.Nome), QString::fromUtf8(c.Estilo)});
    // character by character, as the menu lists them
    std::sort(r.begin(), r.end(), [](const TTema &a, const TTema &b) { return a.Nome < b.Nome; });
    return r;
}

bool EstiloExiste(const QString &estilo)
{
    return estilo == QLatin1String(ESTILO_WINDOWS) || cores(estilo) != nullptr;
}

QPalette PaletaEstilo(const QString &estilo)
{
    guardaSistema();
    const TCores *c = cores(estilo);
    if (!c) {
        QPalette p = prvPaletaSistema;
        legivel(p, QPalette::HighlightedText, QPalette::Highlight);
        return p;
    }
    QPalette p(c->Botao, c->Janela);
    p.setColor(QPalette::WindowText, c->Texto);
    p.setColor(QPalette::ButtonText, c->Texto);
    p.setColor(QPalette::Text, c->Texto);
    p.setColor(QPalette::Base, c->Base);
    p.setColor(QPalette::AlternateBase, c->Janela);
    p.setColor(QPalette::ToolTipBase, c->Base);
    p.setColor(QPalette::ToolTipText, c->Texto);
    p.setColor(QPalette::PlaceholderText, c->Texto.darker(130));
    p.setColor(QPalette::Highlight, c->Destaque);
    p.setColor(QPalette::HighlightedText, c->TextoDestaque);
    p.setColor(QPalette::Link, c->Destaque.lighter(130));
    p.setColor(QPalette::Disabled, QPalette::WindowText, apagado(c->Texto, c->Janela));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, apagado(c->Texto, c->Botao));
    // a box the user cannot type into shows the window's colour, not the edit colour
    p.setColor(QPalette::Disabled, QPalette::Text, apagado(c->Texto, c->Janela));
    p.setColor(QPalette::Disabled, QPalette::Base, c->Janela);
    return p;
}

bool AplicaEstilo(const QString &estilo)
{
    if (!EstiloExiste(estilo))
        return false;
    guardaSistema();
    const bool sistema = estilo == QLatin1String(ESTILO_WINDOWS);
    QStyle *s = QStyleFactory::create(sistema ? prvEstiloSistema : QStringLiteral("Fusion"));
    if (!s)
        s = QStyleFactory::create(QStringLiteral("Fusion"));
    if (s && !sistema)
        s = new TEstiloTema(s);
    if (s)
        QApplication::setStyle(s);
    const QPalette p = PaletaEstilo(estilo);
    QApplication::setPalette(p);
    // the main window's background follows the active style's window colour
    DefineCorEstiloAtivo(sistema ? QColor() : p.color(QPalette::Window));
    prvEstiloAtivo = sistema ? QString(ESTILO_WINDOWS) : estilo;
    return true;
}

QString EstiloAtivo()
{
    return prvEstiloAtivo;
}
