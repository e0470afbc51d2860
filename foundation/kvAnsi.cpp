#include "foundation/kvAnsi.h"

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F (the five unassigned
// bytes map to the control character of the same number, as Windows does).
const char16_t kAnsi80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QByteArray ParaAnsi(const QString &texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            r.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kAnsi80[i] == u) {
                b = char(0x80 + i);
                break;
            }
        r.append(b);
    }
    return r;
}

QString DeAnsi(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (const char ch : bytes) {
        const uchar b = uchar(ch);
        r.append(b >= 0x80 && b < 0xA0 ? QChar(kAnsi80[b - 0x80]) : QChar(b));
    }
    return r;
}
