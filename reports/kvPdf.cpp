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
#include <deque>
#include <cmath>
#include <vector>
#include <zlib.h>

namespace kvrel {

namespace {

// ---- numbers and bytes ---------------------------------------------------------

void Numero(QByteArray &b, double v)
{
    // at most three decimals, without trailing zeros: 12.5, 12, -0.25
    const double milesimos = std::round(v * 1000.0);
    if (!(std::abs(milesimos) < 9e15) || milesimos == 0) {
        b += '0';
        return;
    }
    unsigned long long u = milesimos < 0 ? (unsigned long long)(-milesimos) : (unsigned long long)milesimos;
    char buf[32];
    char *p = buf + sizeof buf;
    unsigned fracao = unsigned(u % 1000);
    u /= 1000;
    if (fracao) {
        int casas = 3;
        while (fracao % 10 == 0) {
            fracao /= 10;
            --casas;
        }
        for (int i = 0; i < casas; ++i, fracao /= 10)
            *--p = char('0' + fracao % 10);
        *--p = '.';
    }
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (milesimos < 0)
        *--p = '-';
    b.append(p, buf + sizeof buf - p);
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

// Four hexadecimal digits.
void AcrescentaHex4(QByteArray &b, quint32 v)
{
    static constexpr char digitos[] = "0123456789ABCDEF";
    const char r[4] = {digitos[(v >> 12) & 15], digitos[(v >> 8) & 15], digitos[(v >> 4) & 15], digitos[v & 15]};
    b.append(r, 4);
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

// What the program's files embed of a face: the subset of its first glyphs
// in the program's numbering (a glyph left out by a file's own subset is
// empty), written once for the many files that draw no other glyph.
struct TFonteEmbutida
{
    QByteArray Nome;     // "ABCDEF+DejaVuSans"
    QByteArray Programa; // the font file, compressed
    qsizetype Tamanho = 0; // and its length before
    QByteArray Larguras; // the /W array
    QByteArray Mapa;     // the ToUnicode map, compressed
};

// A face's glyphs numbered for the whole program: a glyph gets its number
// (the CID written in the text) the first time a file draws it, and the
// components of a composite glyph theirs right after it, so the glyphs
// numbered at any moment make a whole font. Each file writes its glyphs by
// these numbers and embeds the glyphs numbered when it is written (built
// once for all the files written until a new glyph comes), or, when those
// are many more than it draws, a subset of its own.
struct TNumeracao
{
    QMutex Trava;
    QHash<quint16, quint16> Cids{{0, 0}};
    std::vector<quint16> Originais{0};
    std::vector<char32_t> Unicode{0}; // the first character drawn with it; 0: a component only
    quint64 Versao = 1;
    std::shared_ptr<const TFonteEmbutida> Embutida;
    quint64 VersaoEmbutida = 0;
};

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
    // The face's own style, read as the font engine reads it (the OS/2
    // selection flags, else the header's style): asked for bold or italic
    // and not so itself, the face is drawn emboldened or slanted by the
    // engine, which these tables do not hold.
    bool Negrito = false, Italico = false;
    // A variable font: its glyph table holds the default instance only.
    bool Variavel = false;
    // The program's numbering of its glyphs.
    mutable TNumeracao Numeracao;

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
        if (Os2.size() >= 64) {
            const quint16 selecao = U16(Os2, 62);
            Negrito = selecao & 0x0020;
            Italico = selecao & 0x0201;
        } else {
            Negrito = U16(Head, 44) & 1;
            Italico = U16(Head, 44) & 2;
        }
        Variavel = !f.fontTable("fvar").isEmpty();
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

// Walks the components of a composite glyph: `componente` gets the offset of
// each one's record (flags, then glyph number). Returns the offset past the
// last record, and in `ultimo` that of the last record (-1: none).
template <class FComponente>
qsizetype PercorreComponentes(const QByteArray &g, qsizetype &ultimo, FComponente &&componente)
{
    qsizetype o = 10;
    quint16 flags = MAIS_COMPONENTES;
    ultimo = -1;
    while ((flags & MAIS_COMPONENTES) && o + 4 <= g.size()) {
        flags = U16(g, o);
        ultimo = o;
        componente(o);
        o += 4 + ((flags & ARGS_PALAVRAS) ? 4 : 2);
        if (flags & TEM_ESCALA)
            o += 2;
        else if (flags & ESCALAS_XY)
            o += 4;
        else if (flags & MATRIZ_2X2)
            o += 8;
    }
    return o;
}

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
        qsizetype ultimo;
        const qsizetype o =
            PercorreComponentes(g, ultimo, [&](qsizetype c) { PoeU16(r, c + 2, numero(U16(g, c + 2))); });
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

// The glyphs a composite glyph is made of (none for a simple one).
std::vector<quint16> Componentes(const QByteArray &g)
{
    std::vector<quint16> r;
    if (g.size() < 10 || I16(g, 0) >= 0)
        return r;
    qsizetype ultimo;
    PercorreComponentes(g, ultimo, [&](qsizetype c) { r.push_back(U16(g, c + 2)); });
    return r;
}

// The program's number of a glyph drawn for `c`, numbering it (and its
// components) when new; with the character the program's map gives it.
std::pair<quint16, char32_t> Numera(const TFace &face, quint16 glifo, char32_t c)
{
    TNumeracao &n = face.Numeracao;
    QMutexLocker l(&n.Trava);
    auto it = n.Cids.constFind(glifo);
    if (it != n.Cids.constEnd()) {
        const quint16 cid = it.value();
        // a component drawn alone at last: its character
        if (cid != 0 && n.Unicode[cid] == 0 && c != 0) {
            n.Unicode[cid] = c;
            ++n.Versao;
        }
        return {cid, n.Unicode[cid]};
    }
    const quint16 cid = quint16(n.Originais.size());
    std::vector<std::pair<quint16, char32_t>> novos{{glifo, c}};
    for (size_t i = 0; i < novos.size(); ++i) {
        const quint16 g = novos[i].first;
        if (n.Cids.contains(g))
            continue;
        n.Cids.insert(g, quint16(n.Originais.size()));
        n.Originais.push_back(g);
        n.Unicode.push_back(novos[i].second);
        for (quint16 componente : Componentes(face.Glifo(g)))
            if (componente < face.NumGlifos)
                novos.push_back({componente, 0});
    }
    ++n.Versao;
    return {cid, c};
}

// Marks a number that a font leaves empty.
constexpr quint16 VAZIO = 0xFFFF;

// The ToUnicode map of (number, character) pairs, compressed.
QByteArray MapaUnicode(const std::vector<std::pair<quint16, char32_t>> &pares)
{
    QByteArray mapa = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (size_t i = 0; i < pares.size(); i += 100) {
        const size_t fim = std::min(pares.size(), i + 100);
        mapa += QByteArray::number(qsizetype(fim - i)) + " beginbfchar\n";
        for (size_t k = i; k < fim; ++k) {
            const char32_t c = pares[k].second;
            mapa += '<';
            AcrescentaHex4(mapa, pares[k].first);
            mapa += "> <";
            if (c > 0xFFFF) {
                AcrescentaHex4(mapa, QChar::highSurrogate(c));
                AcrescentaHex4(mapa, QChar::lowSurrogate(c));
            } else {
                AcrescentaHex4(mapa, c);
            }
            mapa += ">\n";
        }
        mapa += "endbfchar\n";
    }
    mapa += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
    return Comprime(mapa);
}

// The subset of `face` whose number i draws the face's glyph `originais[i]`
// (VAZIO: none), components renumbered by `cids`; `unicode[i]`: the
// character of number i (0: none).
std::shared_ptr<const TFonteEmbutida> Embute(const TFace &face, const std::vector<quint16> &originais,
                                             const std::vector<char32_t> &unicode,
                                             const QHash<quint16, quint16> &cids)
{
    auto numero = [&](quint16 g) { return cids.value(g, 0); };
    QByteArray glyf, loca, hmtx;
    loca.reserve(qsizetype(originais.size() + 1) * 4);
    hmtx.reserve(qsizetype(originais.size()) * 4);
    for (quint16 g : originais) {
        AcrescentaU32(loca, quint32(glyf.size()));
        if (g != VAZIO)
            glyf += GlifoSemInstrucoes(face.Glifo(g), numero);
    }
    AcrescentaU32(loca, quint32(glyf.size()));
    for (quint16 g : originais) {
        AcrescentaU16(hmtx, g == VAZIO ? 0 : quint16(face.Avanco(g)));
        AcrescentaU16(hmtx, g == VAZIO ? 0 : quint16(face.Lsb(g)));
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

    auto r = std::make_shared<TFonteEmbutida>();
    // a subset's name starts with six capitals of its own
    quint32 h = 2166136261u;
    for (quint16 g : originais)
        h = (h ^ g) * 16777619u;
    for (int i = 0; i < 6; ++i, h /= 26)
        r->Nome += char('A' + h % 26);
    r->Nome += '+' + face.NomePS;
    r->Programa = Comprime(programa);
    r->Tamanho = programa.size();
    r->Larguras = "[0 [";
    for (quint16 g : originais) {
        Numero(r->Larguras, g == VAZIO ? 0 : face.Mil(face.Avanco(g)));
        r->Larguras += ' ';
    }
    r->Larguras += "]]";
    std::vector<std::pair<quint16, char32_t>> pares;
    for (size_t i = 1; i < originais.size(); ++i)
        if (originais[i] != VAZIO && unicode[i] != 0)
            pares.push_back({quint16(i), unicode[i]});
    r->Mapa = MapaUnicode(pares);
    return r;
}

// A face as one file uses it: the glyphs it draws, by the program's numbers.
struct TFonteArquivo
{
    std::shared_ptr<const TFace> Face;
    QByteArray Nome; // resource name, "F1"...
    QHash<quint16, quint16> Cids{{0, 0}};
    // glyphs drawn here for another character than the program's map gives
    std::vector<std::pair<quint16, char32_t>> Outros;

    quint16 Cid(quint16 glifo, char32_t c)
    {
        auto it = Cids.constFind(glifo);
        if (it != Cids.constEnd())
            return it.value();
        const auto [cid, unicode] = Numera(*Face, glifo, c);
        Cids.insert(glifo, cid);
        if (unicode != c)
            Outros.push_back({cid, c});
        return cid;
    }
};

struct TImagemArquivo
{
    QByteArray Nome;
    int Largura = 0, Altura = 0;
    QByteArray Rgb, Alfa;
    QByteArray Jpeg; // written as it is, grey or colour
    bool Cinza = false;
};

// A JPEG file as a PDF takes it whole.
struct TJpeg
{
    QByteArray Dados;
    int Largura = 0, Altura = 0, Componentes = 0;
};

// The size and the number of colour components of a JPEG file whose frame
// every PDF reader decodes: 8 bits a sample, 1 (grey) or 3 (colour)
// components, baseline, extended or progressive (no lossless, arithmetic
// or hierarchical coding); false for any other or a damaged file.
bool LeCabecalhoJpeg(const QByteArray &d, int &largura, int &altura, int &componentes)
{
    if (d.size() < 4 || uchar(d[0]) != 0xFF || uchar(d[1]) != 0xD8)
        return false;
    qsizetype o = 2;
    while (o + 4 <= d.size()) {
        if (uchar(d[o]) != 0xFF)
            return false;
        const uchar marca = uchar(d[o + 1]);
        if (marca == 0xFF) {
            ++o;
            continue;
        }
        const qsizetype tamanho = U16(d, o + 2);
        if (tamanho < 2 || o + 2 + tamanho > d.size())
            return false;
        if (marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC) {
            if ((marca != 0xC0 && marca != 0xC1 && marca != 0xC2) || tamanho < 8 || uchar(d[o + 4]) != 8)
                return false;
            altura = U16(d, o + 5);
            largura = U16(d, o + 7);
            componentes = uchar(d[o + 9]);
            return largura > 0 && altura > 0 && (componentes == 1 || componentes == 3);
        }
        if (marca == 0xDA || marca == 0xD9)
            return false;
        o += 2 + tamanho;
    }
    return false;
}

QByteArray Fluxo(const QByteArray &dicionario, const QByteArray &dados)
{
    return "<< " + dicionario + " /Length " + QByteArray::number(dados.size()) + " >>\nstream\n" + dados +
           "\nendstream";
}

QByteArray TextoPDF(const QString &s)
{
    QByteArray r = "<FEFF";
    for (QChar c : s)
        AcrescentaHex4(r, c.unicode());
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
        const bool inteira = sr.toRect() == imagem.rect();
        const QImage parte = inteira ? imagem : imagem.copy(sr.toRect());
        if (parte.isNull())
            return;
        TImagemArquivo im;
        im.Nome = "Im" + QByteArray::number(prvImagens.size() + 1);
        im.Largura = parte.width();
        im.Altura = parte.height();
        const auto jpeg = prvJpegs.constFind(imagem.cacheKey());
        if (inteira && jpeg != prvJpegs.constEnd() && jpeg->Largura == im.Largura && jpeg->Altura == im.Altura) {
            im.Jpeg = jpeg->Dados;
            im.Cinza = jpeg->Componentes == 1;
        } else {
            const QImage rgb = parte.convertToFormat(QImage::Format_RGB888);
            for (int y = 0; y < rgb.height(); ++y)
                im.Rgb.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
            if (parte.hasAlphaChannel()) {
                const QImage a = parte.convertToFormat(QImage::Format_Alpha8);
                for (int y = 0; y < a.height(); ++y)
                    im.Alfa.append(reinterpret_cast<const char *>(a.constScanLine(y)), a.width());
            }
        }
        prvImagens.push_back(std::move(im));
        Inicia(true);
        // the image's first row is the top of its unit square
        const QRectF d = prvMatriz.mapRect(r);
        Numeros(prvConteudo, {d.width(), 0, 0, -d.height(), d.left(), d.bottom()}, "cm");
        prvConteudo += '/' + prvImagens.back().Nome + " Do\n";
        Termina();
    }

    // The file `dados` decodes to `imagem`: drawn whole, the image is
    // written as that file. Only a file every reader takes as it is: 8 bits
    // a sample, grey or colour, baseline or progressive.
    void ImagemJPEG(const QImage &imagem, const QByteArray &dados)
    {
        TJpeg j;
        j.Dados = dados;
        if (LeCabecalhoJpeg(dados, j.Largura, j.Altura, j.Componentes) && j.Largura == imagem.width() &&
            j.Altura == imagem.height())
            prvJpegs.insert(imagem.cacheKey(), j);
    }

    // A character this writer does not place as Qt does: one of a
    // right-to-left script (Qt writes its run in the order it is seen) or
    // of a script whose letters Qt shapes (joins, reorders, stacks).
    static bool Complexo(char32_t c)
    {
        if (c < 0x0300)
            return false;
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
        switch (QChar::script(c)) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            return false;
        default:
            return true;
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        if (prvFalhou)
            return;
        const QFont &fonte = item.font();
        TFonteArquivo *f = Fonte(fonte);
        if (!f || (item.renderFlags() & QTextItem::RightToLeft)) {
            prvFalhou = true;
            return;
        }
        const QString texto = item.text();
        // four hexadecimal digits a glyph, written in place
        QByteArray &cids = prvCids;
        cids.resize(texto.size() * 4);
        char *escrito = cids.data();
        double natural = 0;
        std::vector<qsizetype> &aposEspaco = prvAposEspaco;
        aposEspaco.clear();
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
            if ((g == 0 && !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control) || Complexo(c)) {
                prvFalhou = true;
                return;
            }
            static constexpr char digitos[] = "0123456789ABCDEF";
            const quint16 cid = f->Cid(g, c);
            *escrito++ = digitos[cid >> 12];
            *escrito++ = digitos[(cid >> 8) & 15];
            *escrito++ = digitos[(cid >> 4) & 15];
            *escrito++ = digitos[cid & 15];
            natural += f->Face->Avanco(g);
            if (c == ' ')
                aposEspaco.push_back(escrito - cids.constData());
        }
        cids.truncate(escrito - cids.constData());
        if (cids.isEmpty())
            return;
        const double px = fonte.pixelSize() > 0 ? fonte.pixelSize() : fonte.pointSizeF() * prvDpi / 72.0;
        natural = natural * px / f->Face->Upem;
        const QPointF o = prvMatriz.map(p);
        const double sx = std::hypot(prvMatriz.m11(), prvMatriz.m12()) * px;
        const double sy = std::hypot(prvMatriz.m21(), prvMatriz.m22()) * px;
        Inicia();
        prvConteudo += "BT\n/";
        prvConteudo += f->Nome;
        prvConteudo += " 1 Tf\n";
        Cor(prvCaneta.color(), "rg");
        Numeros(prvConteudo, {sx, 0, 0, -sy, o.x(), o.y()}, "Tm");
        // a justified line is wider than its glyphs: the difference goes
        // to its spaces
        const double extra = item.width() - natural;
        if (!aposEspaco.empty() && extra > px * 0.01) {
            const QByteArray ajuste = QByteArray::number(-extra / double(aposEspaco.size()) / px * 1000.0, 'f', 2);
            prvConteudo += "[<";
            qsizetype de = 0;
            for (qsizetype a : aposEspaco) {
                prvConteudo.append(cids.constData() + de, a - de);
                prvConteudo += "> ";
                prvConteudo += ajuste;
                prvConteudo += " <";
                de = a;
            }
            prvConteudo.append(cids.constData() + de, cids.size() - de);
            prvConteudo += ">] TJ\n";
        } else {
            prvConteudo += '<';
            prvConteudo += cids;
            prvConteudo += "> Tj\n";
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
            if (!im.Jpeg.isEmpty()) {
                const int o = novo(Fluxo("/Type /XObject /Subtype /Image /ColorSpace " +
                                             QByteArray(im.Cinza ? "/DeviceGray" : "/DeviceRGB") + " /Width " +
                                             QByteArray::number(im.Largura) + " /Height " +
                                             QByteArray::number(im.Altura) + " /BitsPerComponent 8 /Filter /DCTDecode",
                                         im.Jpeg));
                imagens += '/' + im.Nome + ' ' + QByteArray::number(o) + " 0 R ";
                continue;
            }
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

    // The file's use of the face Qt draws `f` in; none when this writer
    // cannot draw as Qt does: a face that is not TrueType, a variable
    // font, or a face asked for in bold or italic that is not so itself
    // (Qt makes the style up).
    TFonteArquivo *Fonte(const QFont &f)
    {
        if (prvUltimaFonte && f == prvUltimoQFont)
            return prvUltimaFonte;
        std::shared_ptr<const TFace> face = Face(f);
        if (!face->Valida || face->Variavel || (f.weight() >= QFont::Bold && !face->Negrito) ||
            (f.style() != QFont::StyleNormal && !face->Italico))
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

    // The font the file embeds for `fonte`: the glyphs the program has
    // numbered so far (built once for as long as no glyph is added), or,
    // when they are far more than the file draws, only those it draws.
    static std::shared_ptr<const TFonteEmbutida> Embutida(const TFonteArquivo &fonte)
    {
        const TFace &face = *fonte.Face;
        TNumeracao &n = face.Numeracao;
        std::vector<quint16> originais;
        std::vector<char32_t> unicode;
        QHash<quint16, quint16> cids;
        quint64 versao = 0;
        {
            QMutexLocker l(&n.Trava);
            const qsizetype proprios = fonte.Cids.size();
            if (qsizetype(n.Originais.size()) <= 2 * proprios + 64) {
                if (n.Embutida && n.VersaoEmbutida == n.Versao)
                    return n.Embutida;
                originais = n.Originais;
                unicode = n.Unicode;
                cids = n.Cids;
                versao = n.Versao;
            } else {
                // this file's glyphs and their components, the others empty
                std::vector<quint16> pilha;
                for (auto it = fonte.Cids.cbegin(); it != fonte.Cids.cend(); ++it)
                    pilha.push_back(it.key());
                std::vector<bool> incluido(n.Originais.size(), false);
                while (!pilha.empty()) {
                    const quint16 g = pilha.back();
                    pilha.pop_back();
                    const quint16 cid = n.Cids.value(g, 0);
                    if (incluido[cid])
                        continue;
                    incluido[cid] = true;
                    for (quint16 c : Componentes(face.Glifo(g)))
                        pilha.push_back(c);
                }
                qsizetype fim = qsizetype(incluido.size());
                while (fim > 1 && !incluido[size_t(fim - 1)])
                    --fim;
                for (qsizetype i = 0; i < fim; ++i) {
                    originais.push_back(incluido[size_t(i)] ? n.Originais[size_t(i)] : VAZIO);
                    unicode.push_back(n.Unicode[size_t(i)]);
                }
                cids = n.Cids;
            }
        }
        std::shared_ptr<const TFonteEmbutida> r = Embute(face, originais, unicode, cids);
        if (versao != 0) {
            QMutexLocker l(&n.Trava);
            if (versao > n.VersaoEmbutida) {
                n.Embutida = r;
                n.VersaoEmbutida = versao;
            }
        }
        return r;
    }

    template <class FNovo>
    int EscreveFonte(const TFonteArquivo &fonte, FNovo &&novo) const
    {
        const TFace &face = *fonte.Face;
        const std::shared_ptr<const TFonteEmbutida> e = Embutida(fonte);
        QByteArray mapa = e->Mapa;
        if (!fonte.Outros.empty()) {
            // characters of this file's own: its map, over the program's
            QHash<quint16, char32_t> pares;
            {
                QMutexLocker l(&face.Numeracao.Trava);
                for (auto it = fonte.Cids.cbegin(); it != fonte.Cids.cend(); ++it)
                    if (it.value() != 0)
                        pares.insert(it.value(), face.Numeracao.Unicode[it.value()]);
            }
            for (const auto &[cid, c] : fonte.Outros)
                pares.insert(cid, c);
            std::vector<std::pair<quint16, char32_t>> lista;
            for (auto it = pares.cbegin(); it != pares.cend(); ++it)
                if (it.value() != 0)
                    lista.push_back({it.key(), it.value()});
            std::sort(lista.begin(), lista.end());
            mapa = MapaUnicode(lista);
        }
        const int arquivoFonte =
            novo(Fluxo("/Filter /FlateDecode /Length1 " + QByteArray::number(e->Tamanho), e->Programa));
        const int descritor = novo(
            "<< /Type /FontDescriptor /FontName /" + e->Nome + " /Flags 4 /FontBBox [" + Num(face.Caixa[0]) + ' ' +
            Num(face.Caixa[1]) + ' ' + Num(face.Caixa[2]) + ' ' + Num(face.Caixa[3]) + "] /ItalicAngle " +
            Num(face.Inclinacao) + " /Ascent " + Num(face.Ascendente) + " /Descent " + Num(face.Descendente) +
            " /CapHeight " + Num(face.Versal) + " /StemV 80 /FontFile2 " + QByteArray::number(arquivoFonte) +
            " 0 R >>");
        const int cid = novo("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + e->Nome +
                             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                             " /FontDescriptor " +
                             QByteArray::number(descritor) + " 0 R /CIDToGIDMap /Identity /W " + e->Larguras + " >>");
        const int unicode = novo(Fluxo("/Filter /FlateDecode", mapa));
        return novo("<< /Type /Font /Subtype /Type0 /BaseFont /" + e->Nome +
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
    QHash<qint64, TJpeg> prvJpegs;
    // the text item being written: its glyph numbers and the places after its spaces
    QByteArray prvCids;
    std::vector<qsizetype> prvAposEspaco;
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

void TDispositivoPDF::ImagemJPEG(const QImage &imagem, const QByteArray &jpeg)
{
    prvMotor->ImagemJPEG(imagem, jpeg);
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
