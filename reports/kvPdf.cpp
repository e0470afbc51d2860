#include "reports/kvPdf.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>
#include <QTransform>
#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <cmath>
#include <vector>
#include <zlib.h>

namespace kvrel {

namespace {

// ---- numbers and bytes ---------------------------------------------------------

void Numero(QByteArray &b, double v)
{
    if (std::abs(v) < 0.0005)
        v = 0;
    char buf[32];
    auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    if (erro != std::errc()) {
        b += '0';
        return;
    }
    char *p = fim;
    // 12.500 -> 12.5, 12.000 -> 12
    while (p > buf && p[-1] == '0')
        --p;
    if (p > buf && p[-1] == '.')
        --p;
    b.append(buf, p - buf);
}

void Numeros(QByteArray &b, std::initializer_list<double> vs, const char *operador)
{
    for (double v : vs) {
        Numero(b, v);
        b += ' ';
    }
    b += operador;
    b += '\n';
}

quint16 U16(const QByteArray &t, qsizetype o)
{
    if (o < 0 || o + 2 > t.size())
        return 0;
    return quint16((uchar(t[o]) << 8) | uchar(t[o + 1]));
}

qint16 I16(const QByteArray &t, qsizetype o)
{
    return qint16(U16(t, o));
}

quint32 U32(const QByteArray &t, qsizetype o)
{
    return (quint32(U16(t, o)) << 16) | U16(t, o + 2);
}

void PoeU16(QByteArray &t, qsizetype o, quint16 v)
{
    t[o] = char(v >> 8);
    t[o + 1] = char(v & 0xFF);
}

void PoeU32(QByteArray &t, qsizetype o, quint32 v)
{
    PoeU16(t, o, quint16(v >> 16));
    PoeU16(t, o + 2, quint16(v & 0xFFFF));
}

void AcrescentaU16(QByteArray &t, quint16 v)
{
    t += char(v >> 8);
    t += char(v & 0xFF);
}

void AcrescentaU32(QByteArray &t, quint32 v)
{
    AcrescentaU16(t, quint16(v >> 16));
    AcrescentaU16(t, quint16(v & 0xFFFF));
}

QByteArray Hex4(quint32 v)
{
    static constexpr char digitos[] = "0123456789ABCDEF";
    const char r[4] = {digitos[(v >> 12) & 15], digitos[(v >> 8) & 15], digitos[(v >> 4) & 15], digitos[v & 15]};
    return QByteArray(r, 4);
}

// A zlib stream (FlateDecode). One compressor a thread, reset for each
// stream: setting one up allocates and clears a few hundred kilobytes, which
// cost more than compressing a page.
QByteArray Comprime(const QByteArray &dados)
{
    struct TCompressor
    {
        z_stream z{};
        bool ok = deflateInit(&z, Z_BEST_SPEED) == Z_OK;
        ~TCompressor()
        {
            if (ok)
                deflateEnd(&z);
        }
    };
    thread_local TCompressor c;
    if (!c.ok || deflateReset(&c.z) != Z_OK)
        return qCompress(dados).mid(4);
    QByteArray r(qsizetype(deflateBound(&c.z, uLong(dados.size()))), Qt::Uninitialized);
    c.z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dados.constData()));
    c.z.avail_in = uInt(dados.size());
    c.z.next_out = reinterpret_cast<Bytef *>(r.data());
    c.z.avail_out = uInt(r.size());
    if (deflate(&c.z, Z_FINISH) != Z_STREAM_END)
        return qCompress(dados).mid(4);
    r.truncate(qsizetype(c.z.total_out));
    return r;
}

// ---- a TrueType face, read once per program ---------------------------------------

struct TFace
{
    bool Valida = false;
    QByteArray Head, Hhea, Maxp, Os2, Hmtx, Loca, Glyf, Post;
    QByteArray NomePS;
    int Upem = 1000;
    int NumGlifos = 0;
    int NumMetricas = 0;
    bool LocaLonga = false;
    std::vector<quint16> Bmp; // code point of the basic plane -> glyph
    std::vector<std::array<quint32, 3>> Grupos; // other planes: first, last, first glyph
    double Ascendente = 0, Descendente = 0, Versal = 0, Inclinacao = 0;
    std::array<double, 4> Caixa{};

    double Mil(double v) const { return v * 1000.0 / Upem; }

    quint32 Inicio(int g) const
    {
        return LocaLonga ? U32(Loca, qsizetype(g) * 4) : quint32(U16(Loca, qsizetype(g) * 2)) * 2;
    }

    QByteArray Glifo(int g) const
    {
        if (g < 0 || g >= NumGlifos)
            return {};
        const quint32 a = Inicio(g), b = Inicio(g + 1);
        if (b <= a || b > quint32(Glyf.size()))
            return {};
        return Glyf.mid(a, b - a);
    }

    int Avanco(int g) const
    {
        if (NumMetricas <= 0)
            return 0;
        return U16(Hmtx, qsizetype(std::min(g, NumMetricas - 1)) * 4);
    }

    int Lsb(int g) const
    {
        if (g < NumMetricas)
            return I16(Hmtx, qsizetype(g) * 4 + 2);
        return I16(Hmtx, qsizetype(NumMetricas) * 4 + qsizetype(g - NumMetricas) * 2);
    }

    quint16 GlifoDe(char32_t c) const
    {
        if (c < Bmp.size())
            return Bmp[c];
        for (const auto &g : Grupos)
            if (c >= g[0] && c <= g[1])
                return quint16(g[2] + (c - g[0]));
        return 0;
    }

    void LeCmap(const QByteArray &cmap)
    {
        Bmp.assign(0x10000, 0);
        const int n = U16(cmap, 2);
        qsizetype formato4 = -1, formato12 = -1;
        for (int i = 0; i < n; ++i) {
            const qsizetype r = 4 + qsizetype(i) * 8;
            const quint16 plataforma = U16(cmap, r), codificacao = U16(cmap, r + 2);
            const qsizetype o = U32(cmap, r + 4);
            const quint16 formato = U16(cmap, o);
            if (formato == 4 && ((plataforma == 3 && codificacao == 1) || plataforma == 0))
                formato4 = o;
            else if (formato == 12 && ((plataforma == 3 && codificacao == 10) || plataforma == 0))
                formato12 = o;
        }
        if (formato4 >= 0) {
            const qsizetype o = formato4;
            const int segmentos = U16(cmap, o + 6) / 2;
            const qsizetype fins = o + 14, inicios = fins + qsizetype(segmentos) * 2 + 2,
                            deltas = inicios + qsizetype(segmentos) * 2, desvios = deltas + qsizetype(segmentos) * 2;
            for (int s = 0; s < segmentos; ++s) {
                const quint32 fim = U16(cmap, fins + s * 2), inicio = U16(cmap, inicios + s * 2);
                const quint16 delta = U16(cmap, deltas + s * 2);
                const quint16 desvio = U16(cmap, desvios + s * 2);
                for (quint32 c = inicio; c <= fim && c < 0xFFFF; ++c) {
                    quint16 g = 0;
                    if (desvio == 0) {
                        g = quint16(c + delta);
                    } else {
                        const qsizetype a = desvios + s * 2 + desvio + qsizetype(c - inicio) * 2;
                        g = U16(cmap, a);
                        if (g != 0)
                            g = quint16(g + delta);
                    }
                    Bmp[c] = g < NumGlifos ? g : 0;
                }
            }
        }
        if (formato12 >= 0) {
            const quint32 grupos = U32(cmap, formato12 + 12);
            for (quint32 i = 0; i < grupos; ++i) {
                const qsizetype r = formato12 + 16 + qsizetype(i) * 12;
                const quint32 a = U32(cmap, r), b = U32(cmap, r + 4), g = U32(cmap, r + 8);
                if (a >= 0x10000)
                    Grupos.push_back({a, b, g});
                else if (formato4 < 0)
                    for (quint32 c = a; c <= b && c < 0x10000; ++c)
                        Bmp[c] = (g + c - a) < quint32(NumGlifos) ? quint16(g + c - a) : 0;
            }
        }
    }

    QByteArray LeNomePS(const QByteArray &nome) const
    {
        const int n = U16(nome, 2);
        const qsizetype textos = U16(nome, 4);
        for (int i = 0; i < n; ++i) {
            const qsizetype r = 6 + qsizetype(i) * 12;
            if (U16(nome, r + 6) != 6)
                continue;
            const quint16 plataforma = U16(nome, r);
            const QByteArray t = nome.mid(textos + U16(nome, r + 10), U16(nome, r + 8));
            QByteArray s;
            if (plataforma == 1) {
                s = t;
            } else {
                for (qsizetype k = 0; k + 1 < t.size(); k += 2)
                    s += char(U16(t, k) & 0x7F);
            }
            QByteArray limpo;
            for (char c : s)
                if (c > 32 && c < 127 && !QByteArray("[](){}<>/%").contains(c))
                    limpo += c;
            if (!limpo.isEmpty())
                return limpo;
        }
        return {};
    }

    explicit TFace(const QRawFont &f)
    {
        Head = f.fontTable("head");
        Hhea = f.fontTable("hhea");
        Maxp = f.fontTable("maxp");
        Hmtx = f.fontTable("hmtx");
        Loca = f.fontTable("loca");
        Glyf = f.fontTable("glyf");
        Os2 = f.fontTable("OS/2");
        Post = f.fontTable("post");
        if (Head.size() < 54 || Hhea.size() < 36 || Maxp.size() < 6 || Loca.isEmpty() || Glyf.isEmpty() ||
            Hmtx.isEmpty())
            return;
        Upem = std::max<int>(16, U16(Head, 18));
        LocaLonga = I16(Head, 50) == 1;
        NumGlifos = U16(Maxp, 4);
        NumMetricas = U16(Hhea, 34);
        if (NumMetricas < 1 || Hmtx.size() < qsizetype(NumMetricas) * 4 + qsizetype(NumGlifos - NumMetricas) * 2 ||
            Loca.size() < qsizetype(NumGlifos + 1) * (LocaLonga ? 4 : 2))
            return;
        LeCmap(f.fontTable("cmap"));
        NomePS = LeNomePS(f.fontTable("name"));
        if (NomePS.isEmpty())
            NomePS = f.familyName().toLatin1().replace(' ', "");
        Ascendente = Mil(I16(Hhea, 4));
        Descendente = Mil(I16(Hhea, 6));
        Versal = Os2.size() >= 90 && U16(Os2, 0) >= 2 ? Mil(I16(Os2, 88)) : Ascendente;
        Inclinacao = Post.size() >= 8 ? double(qint32(U32(Post, 4))) / 65536.0 : 0;
        Caixa = {Mil(I16(Head, 36)), Mil(I16(Head, 38)), Mil(I16(Head, 40)), Mil(I16(Head, 42))};
        Valida = true;
    }
};

// The faces are keyed by what picks them out of the font database.
QString ChaveFace(const QFont &f)
{
    return f.family() + QLatin1Char('|') + QString::number(f.weight()) + QLatin1Char('|') +
           QString::number(int(f.style())) + QLatin1Char('|') + f.styleName();
}

std::shared_ptr<const TFace> Face(const QFont &f)
{
    static QMutex trava;
    static QHash<QString, std::shared_ptr<const TFace>> faces;
    const QString chave = ChaveFace(f);
    QMutexLocker l(&trava);
    auto it = faces.find(chave);
    if (it == faces.end())
        it = faces.insert(chave, std::make_shared<const TFace>(QRawFont::fromFont(f)));
    return it.value();
}

// Composite glyph flags.
constexpr quint16 ARGS_PALAVRAS = 0x0001, TEM_ESCALA = 0x0008, MAIS_COMPONENTES = 0x0020,
                  ESCALAS_XY = 0x0040, MATRIZ_2X2 = 0x0080, TEM_INSTRUCOES = 0x0100;

// The glyph without its hinting instructions; a composite's components are
// renumbered by `numero` (which adds those not seen yet).
template <class FNumero>
QByteArray GlifoSemInstrucoes(const QByteArray &g, FNumero &&numero)
{
    if (g.size() < 10)
        return {};
    const qint16 contornos = I16(g, 0);
    QByteArray r;
    if (contornos >= 0) {
        const qsizetype instrucoes = 10 + qsizetype(contornos) * 2;
        const quint16 n = U16(g, instrucoes);
        if (instrucoes + 2 + n > g.size())
            return {};
        r = g.left(instrucoes);
        AcrescentaU16(r, 0);
        r += g.mid(instrucoes + 2 + n);
    } else {
        r = g;
        qsizetype o = 10;
        quint16 flags = MAIS_COMPONENTES;
        qsizetype ultimo = -1;
        while ((flags & MAIS_COMPONENTES) && o + 4 <= g.size()) {
            flags = U16(g, o);
            ultimo = o;
            PoeU16(r, o + 2, numero(U16(g, o + 2)));
            o += 4 + ((flags & ARGS_PALAVRAS) ? 4 : 2);
            if (flags & TEM_ESCALA)
                o += 2;
            else if (flags & ESCALAS_XY)
                o += 4;
            else if (flags & MATRIZ_2X2)
                o += 8;
        }
        if (ultimo >= 0 && (U16(r, ultimo) & TEM_INSTRUCOES)) {
            PoeU16(r, ultimo, U16(r, ultimo) & ~TEM_INSTRUCOES);
            r.truncate(std::min(o, r.size()));
        }
    }
    while (r.size() % 4)
        r += char(0);
    return r;
}

quint32 SomaVerificacao(const QByteArray &t)
{
    quint32 s = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | (i + k < t.size() ? uchar(t[i + k]) : 0);
        s += v;
    }
    return s;
}

QByteArray MontaFonte(std::vector<std::pair<const char *, QByteArray>> tabelas)
{
    std::sort(tabelas.begin(), tabelas.end(),
              [](const auto &a, const auto &b) { return qstrcmp(a.first, b.first) < 0; });
    const int n = int(tabelas.size());
    int potencia = 1, log2 = 0;
    while (potencia * 2 <= n) {
        potencia *= 2;
        ++log2;
    }
    QByteArray f;
    AcrescentaU32(f, 0x00010000);
    AcrescentaU16(f, quint16(n));
    AcrescentaU16(f, quint16(potencia * 16));
    AcrescentaU16(f, quint16(log2));
    AcrescentaU16(f, quint16(n * 16 - potencia * 16));
    quint32 deslocamento = quint32(12 + n * 16);
    qsizetype posHead = -1;
    for (const auto &[tag, dados] : tabelas) {
        f.append(tag, 4);
        AcrescentaU32(f, SomaVerificacao(dados));
        AcrescentaU32(f, deslocamento);
        AcrescentaU32(f, quint32(dados.size()));
        if (qstrcmp(tag, "head") == 0)
            posHead = deslocamento;
        deslocamento += quint32((dados.size() + 3) & ~qsizetype(3));
    }
    for (const auto &t : tabelas) {
        f += t.second;
        while (f.size() % 4)
            f += char(0);
    }
    if (posHead >= 0)
        PoeU32(f, posHead + 8, 0xB1B0AFBA - SomaVerificacao(f));
    return f;
}

// A face as one file uses it: its glyphs renumbered from 0 in the order
// they were first drawn (the CIDs written in the text).
struct TFonteArquivo
{
    std::shared_ptr<const TFace> Face;
    QByteArray Nome; // resource name, "F1"...
    QHash<quint16, quint16> Novos{{0, 0}};
    std::vector<quint16> Originais{0};
    std::vector<char32_t> Unicode{0}; // 0: a component, not drawn alone

    quint16 Cid(quint16 glifo, char32_t c)
    {
        auto it = Novos.constFind(glifo);
        if (it != Novos.constEnd())
            return it.value();
        const quint16 n = quint16(Originais.size());
        Novos.insert(glifo, n);
        Originais.push_back(glifo);
        Unicode.push_back(c);
        return n;
    }
};

struct TImagemArquivo
{
    QByteArray Nome;
    int Largura = 0, Altura = 0;
    QByteArray Rgb, Alfa;
};

QByteArray Fluxo(const QByteArray &dicionario, const QByteArray &dados)
{
    return "<< " + dicionario + " /Length " + QByteArray::number(dados.size()) + " >>\nstream\n" + dados +
           "\nendstream";
}

QByteArray TextoPDF(const QString &s)
{
    QByteArray r = "<FEFF";
    for (QChar c : s)
        r += Hex4(c.unicode());
    return r + '>';
}

} // namespace

// ---- the paint engine --------------------------------------------------------------

class TMotorPDF : public QPaintEngine
{
public:
    TMotorPDF(const QSizeF &tamanhoMm, int dpi, const QString &titulo, const QString &criador)
        : QPaintEngine(QPaintEngine::AllFeatures), prvDpi(dpi), prvTitulo(titulo), prvCriador(criador)
    {
        prvLarguraPt = tamanhoMm.width() / 25.4 * 72.0;
        prvAlturaPt = tamanhoMm.height() / 25.4 * 72.0;
    }

    bool begin(QPaintDevice *) override
    {
        prvPaginas.clear();
        IniciaPagina();
        return true;
    }

    bool end() override
    {
        prvPaginas.push_back(prvConteudo);
        prvConteudo.clear();
        return true;
    }

    Type type() const override { return QPaintEngine::User; }

    void NovaPagina()
    {
        prvPaginas.push_back(prvConteudo);
        IniciaPagina();
    }

    bool Falhou() const { return prvFalhou; }

    void updateState(const QPaintEngineState &s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyTransform)
            prvMatriz = s.transform();
        if (f & DirtyPen)
            prvCaneta = s.pen();
        if (f & DirtyBrush)
            prvPincel = s.brush();
        if (f & DirtyClipRegion) {
            QPainterPath c;
            c.addRegion(s.clipRegion());
            Recorta(c, s.clipOperation());
        }
        if (f & DirtyClipPath)
            Recorta(s.clipPath(), s.clipOperation());
        if (f & DirtyClipEnabled)
            prvRecorteLigado = s.isClipEnabled();
    }

    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            QPainterPath c;
            c.addRect(rects[i]);
            Caminho(c, true);
        }
    }

    void drawLines(const QLineF *linhas, int n) override
    {
        if (prvCaneta.style() == Qt::NoPen)
            return;
        Inicia();
        Caneta();
        for (int i = 0; i < n; ++i) {
            const QPointF a = prvMatriz.map(linhas[i].p1()), b = prvMatriz.map(linhas[i].p2());
            Numeros(prvConteudo, {a.x(), a.y()}, "m");
            Numeros(prvConteudo, {b.x(), b.y()}, "l");
        }
        prvConteudo += "S\n";
        Termina();
    }

    void drawPath(const QPainterPath &caminho) override { Caminho(caminho, true); }

    void drawPolygon(const QPointF *pontos, int n, PolygonDrawMode modo) override
    {
        if (n < 2)
            return;
        QPainterPath c;
        c.moveTo(pontos[0]);
        for (int i = 1; i < n; ++i)
            c.lineTo(pontos[i]);
        if (modo != PolylineMode)
            c.closeSubpath();
        c.setFillRule(modo == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Caminho(c, modo != PolylineMode);
    }

    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF &r, const QImage &imagem, const QRectF &sr, Qt::ImageConversionFlags) override
    {
        const QImage parte = sr.toRect() == imagem.rect() ? imagem : imagem.copy(sr.toRect());
        if (parte.isNull())
            return;
        TImagemArquivo im;
        im.Nome = "Im" + QByteArray::number(prvImagens.size() + 1);
        im.Largura = parte.width();
        im.Altura = parte.height();
        const QImage rgb = parte.convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < rgb.height(); ++y)
            im.Rgb.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        if (parte.hasAlphaChannel()) {
            const QImage a = parte.convertToFormat(QImage::Format_Alpha8);
            for (int y = 0; y < a.height(); ++y)
                im.Alfa.append(reinterpret_cast<const char *>(a.constScanLine(y)), a.width());
        }
        prvImagens.push_back(std::move(im));
        Inicia(true);
        // the image's first row is the top of its unit square
        const QRectF d = prvMatriz.mapRect(r);
        Numeros(prvConteudo, {d.width(), 0, 0, -d.height(), d.left(), d.bottom()}, "cm");
        prvConteudo += '/' + prvImagens.back().Nome + " Do\n";
        Termina();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFont &fonte = item.font();
        TFonteArquivo *f = Fonte(fonte);
        if (!f) {
            prvFalhou = true;
            return;
        }
        const QString texto = item.text();
        QByteArray cids;
        double natural = 0;
        int espacos = 0;
        std::vector<qsizetype> aposEspaco;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            char32_t c = texto[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(texto[i].unicode(), texto[i + 1].unicode());
                ++i;
            }
            if (c == 0x2028 || c == 0x2029 || c == '\n' || c == '\r' || c == 0x00AD)
                continue;
            if (c == '\t' || c == 0x00A0)
                c = ' ';
            const quint16 g = f->Face->GlifoDe(c);
            // a character the face does not draw Qt draws in another face
            // (its writer embeds that one too)
            if (g == 0 && !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control) {
                prvFalhou = true;
                return;
            }
            const quint16 cid = f->Cid(g, c);
            cids += Hex4(cid);
            natural += f->Face->Avanco(g);
            if (c == ' ') {
                ++espacos;
                aposEspaco.push_back(cids.size());
            }
        }
        if (cids.isEmpty())
            return;
        const double px = fonte.pixelSize() > 0 ? fonte.pixelSize() : fonte.pointSizeF() * prvDpi / 72.0;
        natural = natural * px / f->Face->Upem;
        const QPointF o = prvMatriz.map(p);
        const double sx = std::hypot(prvMatriz.m11(), prvMatriz.m12()) * px;
        const double sy = std::hypot(prvMatriz.m21(), prvMatriz.m22()) * px;
        Inicia();
        prvConteudo += "BT\n/" + f->Nome + " 1 Tf\n";
        Cor(prvCaneta.color(), "rg");
        Numeros(prvConteudo, {sx, 0, 0, -sy, o.x(), o.y()}, "Tm");
        // a justified line is wider than its glyphs: the difference goes
        // to its spaces
        const double extra = item.width() - natural;
        if (espacos > 0 && extra > px * 0.01) {
            const QByteArray ajuste = QByteArray::number(-extra / espacos / px * 1000.0, 'f', 2);
            QByteArray tj = "[<";
            qsizetype de = 0;
            for (qsizetype a : aposEspaco) {
                tj += cids.mid(de, a - de) + "> " + ajuste + " <";
                de = a;
            }
            tj += cids.mid(de) + ">] TJ\n";
            prvConteudo += tj;
        } else {
            prvConteudo += '<' + cids + "> Tj\n";
        }
        prvConteudo += "ET\n";
        Termina();
    }

    QByteArray Arquivo() const
    {
        // 1 catalog, 2 page tree, 3 information, 4 resources; then each page
        // and its contents, the fonts, the images
        std::vector<QByteArray> objetos(4);
        auto novo = [&](QByteArray o) {
            objetos.push_back(std::move(o));
            return int(objetos.size());
        };
        QByteArray filhos;
        const QByteArray caixa = "[0 0 " + Num(prvLarguraPt) + ' ' + Num(prvAlturaPt) + ']';
        for (const QByteArray &c : prvPaginas) {
            const int conteudo = novo(Fluxo("/Filter /FlateDecode", Comprime(c)));
            const int pagina = novo("<< /Type /Page /Parent 2 0 R /MediaBox " + caixa +
                                    " /Resources 4 0 R /Contents " + QByteArray::number(conteudo) + " 0 R >>");
            filhos += QByteArray::number(pagina) + " 0 R ";
        }
        objetos[0] = "<< /Type /Catalog /Pages 2 0 R >>";
        objetos[1] = "<< /Type /Pages /Kids [" + filhos.trimmed() + "] /Count " +
                     QByteArray::number(qsizetype(prvPaginas.size())) + " >>";
        objetos[2] = "<< /Title " + TextoPDF(prvTitulo) + " /Creator " + TextoPDF(prvCriador) + " /Producer " +
                     TextoPDF(prvCriador) + " /CreationDate (D:" +
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ") >>";
        QByteArray fontes, imagens;
        for (const TFonteArquivo &f : prvFontes)
            fontes += '/' + f.Nome + ' ' + QByteArray::number(EscreveFonte(f, novo)) + " 0 R ";
        for (const TImagemArquivo &im : prvImagens) {
            const QByteArray dim = "/Width " + QByteArray::number(im.Largura) + " /Height " +
                                   QByteArray::number(im.Altura) + " /BitsPerComponent 8 /Filter /FlateDecode";
            QByteArray mascara;
            if (!im.Alfa.isEmpty())
                mascara = " /SMask " +
                          QByteArray::number(novo(Fluxo("/Type /XObject /Subtype /Image /ColorSpace /DeviceGray " + dim,
                                                        Comprime(im.Alfa)))) +
                          " 0 R";
            const int o = novo(Fluxo("/Type /XObject /Subtype /Image /ColorSpace /DeviceRGB " + dim + mascara,
                                     Comprime(im.Rgb)));
            imagens += '/' + im.Nome + ' ' + QByteArray::number(o) + " 0 R ";
        }
        objetos[3] = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fontes + ">> /XObject << " + imagens +
                     ">> >>";

        QByteArray arquivo = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<qsizetype> posicoes;
        for (size_t i = 0; i < objetos.size(); ++i) {
            posicoes.push_back(arquivo.size());
            arquivo += QByteArray::number(qsizetype(i + 1)) + " 0 obj\n" + objetos[i] + "\nendobj\n";
        }
        const qsizetype xref = arquivo.size();
        arquivo += "xref\n0 " + QByteArray::number(qsizetype(objetos.size() + 1)) + "\n0000000000 65535 f \n";
        for (qsizetype p : posicoes)
            arquivo += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
        arquivo += "trailer\n<< /Size " + QByteArray::number(qsizetype(objetos.size() + 1)) +
                   " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return arquivo;
    }

private:
    static QByteArray Num(double v)
    {
        QByteArray b;
        Numero(b, v);
        return b;
    }

    void IniciaPagina()
    {
        // device pixels, from the top-left corner, down
        prvConteudo.clear();
        Numeros(prvConteudo, {72.0 / prvDpi, 0, 0, -72.0 / prvDpi, 0, prvAlturaPt}, "cm");
    }

    void Recorta(const QPainterPath &c, Qt::ClipOperation op)
    {
        if (op == Qt::NoClip) {
            prvRecorte = QPainterPath();
            prvRecorteLigado = false;
            return;
        }
        const QPainterPath mapeado = prvMatriz.map(c);
        prvRecorte = (op == Qt::IntersectClip && prvRecorteLigado) ? prvRecorte.intersected(mapeado) : mapeado;
        prvRecorteLigado = true;
    }

    // A drawing stands in its own graphics state when a clip applies to it
    // or when it changes the coordinates (`isolada`).
    void Inicia(bool isolada = false)
    {
        prvSalvo = isolada || prvRecorteLigado;
        if (!prvSalvo)
            return;
        prvConteudo += "q\n";
        if (prvRecorteLigado) {
            EscreveCaminho(prvRecorte);
            prvConteudo += "W n\n";
        }
    }

    void Termina()
    {
        if (prvSalvo)
            prvConteudo += "Q\n";
        prvSalvo = false;
    }

    void Cor(const QColor &c, const char *operador)
    {
        const QColor r = c.toRgb();
        Numeros(prvConteudo, {r.redF(), r.greenF(), r.blueF()}, operador);
    }

    void Caneta()
    {
        const QPen &p = prvCaneta;
        // a cosmetic pen is as wide on every device: in device pixels
        double largura = p.widthF();
        if (largura <= 0)
            largura = 1;
        else if (!p.isCosmetic())
            largura *= std::sqrt(std::abs(prvMatriz.determinant()));
        Cor(p.color(), "RG");
        Numeros(prvConteudo, {largura}, "w");
        prvConteudo += p.capStyle() == Qt::FlatCap ? "0 J " : p.capStyle() == Qt::RoundCap ? "1 J " : "2 J ";
        prvConteudo += p.joinStyle() == Qt::MiterJoin || p.joinStyle() == Qt::SvgMiterJoin ? "0 j\n"
                       : p.joinStyle() == Qt::RoundJoin                                    ? "1 j\n"
                                                                                           : "2 j\n";
        if (p.style() != Qt::SolidLine && p.style() != Qt::NoPen) {
            prvConteudo += '[';
            for (double d : p.dashPattern()) {
                Numero(prvConteudo, d * largura);
                prvConteudo += ' ';
            }
            prvConteudo += "] 0 d\n";
        } else {
            prvConteudo += "[] 0 d\n";
        }
    }

    void EscreveCaminho(const QPainterPath &c)
    {
        for (int i = 0; i < c.elementCount(); ++i) {
            const QPainterPath::Element e = c.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                Numeros(prvConteudo, {e.x, e.y}, "m");
                break;
            case QPainterPath::LineToElement:
                Numeros(prvConteudo, {e.x, e.y}, "l");
                break;
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element b = c.elementAt(i + 1), d = c.elementAt(i + 2);
                Numeros(prvConteudo, {e.x, e.y, b.x, b.y, d.x, d.y}, "c");
                i += 2;
                break;
            }
            default:
                break;
            }
        }
    }

    void Caminho(const QPainterPath &c, bool preenche)
    {
        const bool pinta = preenche && prvPincel.style() != Qt::NoBrush;
        const bool traca = prvCaneta.style() != Qt::NoPen;
        if (!pinta && !traca)
            return;
        Inicia();
        if (pinta)
            Cor(prvPincel.color(), "rg");
        if (traca)
            Caneta();
        EscreveCaminho(prvMatriz.map(c));
        const bool parImpar = c.fillRule() == Qt::OddEvenFill;
        prvConteudo += pinta && traca ? (parImpar ? "B*\n" : "B\n") : pinta ? (parImpar ? "f*\n" : "f\n") : "S\n";
        Termina();
    }

    TFonteArquivo *Fonte(const QFont &f)
    {
        if (prvUltimaFonte && f == prvUltimoQFont)
            return prvUltimaFonte;
        std::shared_ptr<const TFace> face = Face(f);
        if (!face->Valida)
            return nullptr;
        TFonteArquivo *r = nullptr;
        for (TFonteArquivo &a : prvFontes)
            if (a.Face == face)
                r = &a;
        if (!r) {
            r = &prvFontes.emplace_back();
            r->Face = face;
            r->Nome = "F" + QByteArray::number(prvFontes.size());
        }
        prvUltimoQFont = f;
        prvUltimaFonte = r;
        return r;
    }

    template <class FNovo>
    int EscreveFonte(const TFonteArquivo &fonte, FNovo &&novo) const
    {
        const TFace &face = *fonte.Face;
        // the glyphs drawn, then the components of composite ones
        TFonteArquivo comComponentes = fonte;
        const std::vector<quint16> &originais = comComponentes.Originais;
        auto numero = [&](quint16 g) { return comComponentes.Cid(g, 0); };
        QByteArray glyf, loca, hmtx;
        for (size_t i = 0; i < originais.size(); ++i) {
            AcrescentaU32(loca, quint32(glyf.size()));
            glyf += GlifoSemInstrucoes(face.Glifo(originais[i]), numero);
        }
        AcrescentaU32(loca, quint32(glyf.size()));
        for (quint16 g : originais) {
            AcrescentaU16(hmtx, quint16(face.Avanco(g)));
            AcrescentaU16(hmtx, quint16(face.Lsb(g)));
        }
        const quint16 n = quint16(originais.size());
        QByteArray head = face.Head.left(54), hhea = face.Hhea.left(36), maxp = face.Maxp;
        PoeU32(head, 8, 0);
        PoeU16(head, 50, 1);
        PoeU16(hhea, 34, n);
        PoeU16(maxp, 4, n);
        QByteArray cmap; // no character map: the text is written in glyph numbers
        for (quint16 v : {0, 1, 3, 1})
            AcrescentaU16(cmap, v);
        AcrescentaU32(cmap, 12);
        for (quint16 v : {4, 24, 0, 2, 2, 0, 0, 0xFFFF, 0, 0xFFFF, 1, 0})
            AcrescentaU16(cmap, v);
        QByteArray post = face.Post.left(32);
        post.resize(32, char(0));
        PoeU32(post, 0, 0x00030000);
        std::vector<std::pair<const char *, QByteArray>> tabelas{
            {"head", head}, {"hhea", hhea}, {"maxp", maxp}, {"hmtx", hmtx}, {"loca", loca},
            {"glyf", glyf}, {"cmap", cmap}, {"post", post}};
        if (!face.Os2.isEmpty())
            tabelas.push_back({"OS/2", face.Os2});
        const QByteArray programa = MontaFonte(std::move(tabelas));

        // a subset's name starts with six capitals of its own
        quint32 h = 2166136261u;
        for (quint16 g : originais)
            h = (h ^ g) * 16777619u;
        QByteArray nome;
        for (int i = 0; i < 6; ++i, h /= 26)
            nome += char('A' + h % 26);
        nome += '+' + face.NomePS;

        QByteArray larguras = "[0 [";
        for (quint16 g : originais) {
            Numero(larguras, face.Mil(face.Avanco(g)));
            larguras += ' ';
        }
        larguras += "]]";

        QByteArray mapa = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<quint16, char32_t>> pares;
        for (size_t i = 1; i < fonte.Unicode.size(); ++i)
            pares.push_back({quint16(i), fonte.Unicode[i]});
        for (size_t i = 0; i < pares.size(); i += 100) {
            const size_t fim = std::min(pares.size(), i + 100);
            mapa += QByteArray::number(qsizetype(fim - i)) + " beginbfchar\n";
            for (size_t k = i; k < fim; ++k) {
                QByteArray u;
                const char32_t c = pares[k].second;
                if (c > 0xFFFF)
                    u = Hex4(QChar::highSurrogate(c)) + Hex4(QChar::lowSurrogate(c));
                else
                    u = Hex4(c);
                mapa += '<' + Hex4(pares[k].first) + "> <" + u + ">\n";
            }
            mapa += "endbfchar\n";
        }
        mapa += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";

        const int arquivoFonte = novo(Fluxo("/Filter /FlateDecode /Length1 " + QByteArray::number(programa.size()),
                                            Comprime(programa)));
        const int descritor = novo(
            "<< /Type /FontDescriptor /FontName /" + nome + " /Flags 4 /FontBBox [" + Num(face.Caixa[0]) + ' ' +
            Num(face.Caixa[1]) + ' ' + Num(face.Caixa[2]) + ' ' + Num(face.Caixa[3]) + "] /ItalicAngle " +
            Num(face.Inclinacao) + " /Ascent " + Num(face.Ascendente) + " /Descent " + Num(face.Descendente) +
            " /CapHeight " + Num(face.Versal) + " /StemV 80 /FontFile2 " + QByteArray::number(arquivoFonte) +
            " 0 R >>");
        const int cid = novo("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nome +
                             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                             " /FontDescriptor " +
                             QByteArray::number(descritor) + " 0 R /CIDToGIDMap /Identity /W " + larguras + " >>");
        const int unicode = novo(Fluxo("/Filter /FlateDecode", Comprime(mapa)));
        return novo("<< /Type /Font /Subtype /Type0 /BaseFont /" + nome +
                    " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid) + " 0 R] /ToUnicode " +
                    QByteArray::number(unicode) + " 0 R >>");
    }

    const int prvDpi;
    const QString prvTitulo, prvCriador;
    double prvLarguraPt = 0, prvAlturaPt = 0;
    std::vector<QByteArray> prvPaginas;
    QByteArray prvConteudo;
    QTransform prvMatriz;
    QPen prvCaneta;
    QBrush prvPincel;
    QPainterPath prvRecorte;
    bool prvRecorteLigado = false;
    bool prvSalvo = false;
    bool prvFalhou = false;
    std::deque<TFonteArquivo> prvFontes; // stable addresses: the last one used is kept
    std::vector<TImagemArquivo> prvImagens;
    QFont prvUltimoQFont;
    TFonteArquivo *prvUltimaFonte = nullptr;
};

// ---- the device ----------------------------------------------------------------------

TDispositivoPDF::TDispositivoPDF(const QSizeF &tamanhoMm, int dpi, const QString &titulo, const QString &criador)
    : prvTamanho(tamanhoMm), prvDpi(dpi), prvMotor(std::make_unique<TMotorPDF>(tamanhoMm, dpi, titulo, criador))
{
}

TDispositivoPDF::~TDispositivoPDF() = default;

void TDispositivoPDF::NovaPagina()
{
    prvMotor->NovaPagina();
}

QByteArray TDispositivoPDF::Arquivo() const
{
    return prvMotor->Arquivo();
}

bool TDispositivoPDF::Falhou() const
{
    return prvMotor->Falhou();
}

QPaintEngine *TDispositivoPDF::paintEngine() const
{
    return prvMotor.get();
}

int TDispositivoPDF::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return int(std::lround(prvTamanho.width() / 25.4 * prvDpi));
    case PdmHeight:
        return int(std::lround(prvTamanho.height() / 25.4 * prvDpi));
    case PdmWidthMM:
        return int(std::lround(prvTamanho.width()));
    case PdmHeightMM:
        return int(std::lround(prvTamanho.height()));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return prvDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(m);
    }
}

} // namespace kvrel
