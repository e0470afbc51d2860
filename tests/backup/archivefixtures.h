#pragma once
// Builders of archive bytes written from the record layout, small file
// helpers, and the base fixture of the archive tests.
#include "backup/qx2Backup.h"
#include "backup/qxArquivoBase.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

namespace kvbackup {

inline QByteArray int32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// int32 N, then N UTF-16LE code units.
inline QByteArray nomeQx(const QString &nome)
{
    QByteArray b = int32(qint32(nome.size()));
    for (const QChar c : nome) {
        char u[2];
        qToLittleEndian<quint16>(c.unicode(), u);
        b.append(u, 2);
    }
    return b;
}

// int32 N, then N bytes of Windows-1252 text (given as bytes already).
inline QByteArray nomeKv(const QByteArray &ansi)
{
    return int32(qint32(ansi.size())) + ansi;
}

inline QByteArray assinaturaQx()
{
    return QByteArray("Q\0X\0" "1\0\0\0", 8);
}

inline QByteArray assinaturaKv()
{
    return QByteArray("KV1\0", 4);
}

// One complete zlib stream of the bytes.
inline QByteArray zlibDe(const QByteArray &dados, int nivel = Z_DEFAULT_COMPRESSION)
{
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray out(int(n), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &n, reinterpret_cast<const Bytef *>(dados.constData()),
              uLong(dados.size()), nivel);
    out.resize(int(n));
    return out;
}

inline QByteArray chunkZlib(const QByteArray &dados)
{
    const QByteArray z = zlibDe(dados);
    return int32(qint32(z.size())) + z;
}

inline QByteArray chunkRaw(const QByteArray &dados)
{
    return int32(-qint32(dados.size())) + dados;
}

// MS-DOS date-time of a local date and time.
inline quint32 dos(int ano, int mes, int dia, int h, int m, int s)
{
    return (quint32((ano - 1980) << 9 | mes << 5 | dia) << 16) | quint32(h << 11 | m << 5 | s / 2);
}

// Deterministic bytes: text-like, random-like and zeros.
inline QByteArray bytesAleatorios(int n, quint32 semente)
{
    QByteArray b(n, Qt::Uninitialized);
    quint32 x = semente * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = char(x >> 24);
    }
    return b;
}

inline QByteArray bytesTexto(int n)
{
    static const char *palavras[] = {"empregado ", "salario ", "ferias ", "INSS ", "rescisao ", "13o ",
                                     "recibo\r\n", "R$ 1.234,56 ", "competencia ", "FGTS "};
    QByteArray b;
    b.reserve(n);
    quint32 x = 7;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        b.append(palavras[(x >> 16) % 10]);
    }
    b.truncate(n);
    return b;
}

// Each entry of an archive written by the component, read from `inicio`
// (where a self-extracting backup's archive starts): its stored name, where
// its header starts (the name's length field), where its date field lies and
// where its first chunk's length field lies.
struct EntradaArquivo
{
    QString nome;
    qsizetype inicio, data, chunks;
};

inline QList<EntradaArquivo> entradasDe(const QByteArray &a, qsizetype inicio = 0)
{
    QList<EntradaArquivo> r;
    qsizetype p = inicio;
    auto int32 = [&](qint32 &v) {
        if (p + 4 > a.size())
            return false;
        v = qFromLittleEndian<qint32>(a.constData() + p);
        p += 4;
        return true;
    };
    qint32 v = 0;
    if (!int32(v))
        return r;
    p += 2 * qsizetype(v) + 8; // the archive's name, FileBytes, FileCount
    for (;;) {
        const qsizetype de = p;
        if (!int32(v) || v <= 0 || p + 2 * qsizetype(v) > a.size())
            return r;
        QString nome;
        for (qint32 i = 0; i < v; ++i)
            nome += QChar(qFromLittleEndian<quint16>(a.constData() + p + 2 * i));
        p += 2 * qsizetype(v);
        r.append({nome, de, p, p + 4 + 8});
        p += 4 + 8; // date, signature
        for (;;) {
            if (!int32(v))
                return r;
            if (v == 0)
                break;
            p += qAbs(v);
        }
    }
}

// A temporary folder and the component, its messages and message boxes
// collected; the archive is raiz + pasta + "/" + nome.
class TesteArquivo : public ::testing::Test
{
protected:
    explicit TesteArquivo(QString pasta = QStringLiteral("arq"), QString nome = QStringLiteral("a.qxk"))
        : pastaArquivo(std::move(pasta)), nomeArquivo(std::move(nome))
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        raiz = QDir(tmp.path()).absolutePath() + '/';
        TZArquivoBase::DefineCaixaMensagem([this](const QString &m) { caixa << m; });
        bk.OnDisplayMessage = [this](Tqx2Backup *, const QString &m, Tqx2Backup::TZOperation, bool &) {
            mensagens << m;
        };
        bk.SetArchivePath(raiz + pastaArquivo + '/');
        bk.SetArchiveName(nomeArquivo);
        QDir().mkpath(raiz + pastaArquivo);
    }
    void TearDown() override { TZArquivoBase::DefineCaixaMensagem(nullptr); }

    QString arquivo() const { return raiz + pastaArquivo + '/' + nomeArquivo; }

    const QString pastaArquivo, nomeArquivo;
    QTemporaryDir tmp;
    QString raiz;
    Tqx2Backup bk;
    QStringList mensagens, caixa;
};

} // namespace kvbackup
