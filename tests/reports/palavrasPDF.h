#pragma once
// The words of a PDF file with their boxes, as pdftotext reads them
// ("-bbox"): what a test needs to tell the columns and rows of a printed
// table apart, even where a cell is left blank.
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kvtest
{

struct TPalavraPDF {
    QString Texto;
    int Pagina = 0;                        // from 1
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0; // points from the page's top-left corner
    double Centro() const { return (X0 + X1) / 2; }
};

inline QList<TPalavraPDF> PalavrasPDF(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext falhou em " << arquivo.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression marca(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">(.*?)</word>"));
    QList<TPalavraPDF> r;
    int pagina = 0;
    for (auto it = marca.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++pagina;
            continue;
        }
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r.push_back({t, pagina, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return r;
}

// The rows of a printed table, each as its cells' texts by column (a blank
// cell is absent). A row is told by the word of its first column that
// matches `primeira`; its cells are the words on that word's line. The
// columns come from the header `titulos` (in their order): the words of each
// title, found on the header lines just above the first row, give the
// column's centre, and a word belongs to the column whose centre is nearest.
// Cells of one line each, as the amounts of a statement are.
inline QList<QMap<QString, QString>> LinhasTabelaPDF(const QList<TPalavraPDF> &palavras,
                                                     const QStringList &titulos,
                                                     const QRegularExpression &primeira)
{
    QList<TPalavraPDF> ancoras;
    for (const TPalavraPDF &p : palavras)
        if (primeira.match(p.Texto).hasMatch())
            ancoras.push_back(p);
    if (ancoras.isEmpty())
        return {};
    // the header: the parts of the titles on the lines just above the first
    // row, in reading order (a wrapped title's lines share its centre); a
    // title wrapped at its hyphen comes in two parts
    QString juntos;
    for (const QString &t : titulos)
        juntos += QString(t).remove(QLatin1Char(' ')) + QLatin1Char('|');
    const TPalavraPDF &primeiro = ancoras.first();
    QList<TPalavraPDF> cabecalho;
    for (const TPalavraPDF &p : palavras)
        if (p.Pagina == primeiro.Pagina && p.Y1 <= primeiro.Y0 + 0.5 && p.Y0 >= primeiro.Y0 - 25 &&
            juntos.contains(p.Texto))
            cabecalho.push_back(p);
    std::sort(cabecalho.begin(), cabecalho.end(), [](const TPalavraPDF &a, const TPalavraPDF &b) {
        const double ca = std::round(a.Centro()), cb = std::round(b.Centro());
        return ca != cb ? ca < cb : a.Y0 < b.Y0;
    });
    QList<double> centros;
    qsizetype i = 0;
    for (const QString &t : titulos) {
        const QString alvo = QString(t).remove(QLatin1Char(' '));
        QString achado;
        double soma = 0;
        int n = 0;
        while (i < cabecalho.size() && achado.size() < alvo.size() &&
               alvo.startsWith(achado + cabecalho[i].Texto)) {
            achado += cabecalho[i].Texto;
            soma += cabecalho[i].Centro();
            ++n;
            ++i;
        }
        if (achado != alvo) {
            QStringList vistas;
            for (const TPalavraPDF &p : cabecalho)
                vistas << QStringLiteral("%1@%2").arg(p.Texto).arg(p.Centro(), 0, 'f', 1);
            ADD_FAILURE() << "cabeçalho da tabela sem \"" << t.toStdString() << "\" (achou \""
                          << achado.toStdString() << "\"; cabeçalho lido: " << vistas.join(' ').toStdString()
                          << ")";
            return {};
        }
        centros << soma / n;
    }
    QList<QMap<QString, QString>> linhas;
    for (const TPalavraPDF &a : ancoras) {
        QList<TPalavraPDF> celulas;
        for (const TPalavraPDF &p : palavras)
            if (p.Pagina == a.Pagina && std::abs(p.Y0 - a.Y0) < 1.0)
                celulas.push_back(p);
        std::sort(celulas.begin(), celulas.end(),
                  [](const TPalavraPDF &x, const TPalavraPDF &y) { return x.X0 < y.X0; });
        QMap<QString, QString> linha;
        for (const TPalavraPDF &p : celulas) {
            qsizetype melhor = 0;
            for (qsizetype k = 1; k < centros.size(); ++k)
                if (std::abs(p.Centro() - centros[k]) < std::abs(p.Centro() - centros[melhor]))
                    melhor = k;
            QString &texto = linha[titulos[melhor]];
            texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) + p.Texto;
        }
        linhas.push_back(linha);
    }
    return linhas;
}

} // namespace kvtest
