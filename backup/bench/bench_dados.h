#pragma once
// The files the backup benchmarks compress: payroll-like text (repeated
// words and numbers, as tables and documents are) and incompressible bytes
// (photographs), both from a seed, so every run writes the same folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kvbench {

inline QByteArray texto(qsizetype n, quint32 semente)
{
    static const char *palavras[] = {
        "empregado ", "salario ",      "ferias ",      "INSS ", "rescisao ",  "13o salario ",
        "recibo\r\n", "R$ 1.234,56 ",  "competencia ", "FGTS ", "Matricula=", "2024-05-01;",
        "|",          "Aviso previo ", "horas extras "};
    QByteArray b;
    b.reserve(n + 32);
    quint32 x = semente;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        b.append(palavras[(x >> 16) % 15]);
        if (((x >> 8) & 7) == 0)
            b.append(QByteArray::number((x >> 4) % 100000));
    }
    b.truncate(n);
    return b;
}

inline QByteArray aleatorio(qsizetype n, quint32 semente)
{
    QByteArray b(n, Qt::Uninitialized);
    quint64 x = semente * 0x9E3779B97F4A7C15ull + 1;
    for (qsizetype i = 0; i + 8 <= n; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(b.data() + i, &x, 8);
    }
    return b;
}

// Writes `dados` as `nome`, making its folder; ends the program when it cannot.
inline void grava(const QString &nome, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(nome).absolutePath());
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(nome));
        std::exit(1);
    }
}

} // namespace kvbench
