#pragma once
// Reading what a document holds: the texts of its pages as the preview got
// them or as its HTML file writes them, and the value printed right after a
// caption (a labelled box of a form).
#include "reports/udmRave.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace kvtest
{

// While it lives, every preview of the report module is caught: the page
// list's texts in drawing order, its page count, the window's title and
// the page list itself.
class CapturaDocumento
{
public:
    CapturaDocumento()
    {
        DefineJanelasRelatorio(
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
                Textos = r->Documento().Textos();
                Paginas = r->NumeroPaginas();
                TituloJanela = titulo;
                TituloDocumento = r->Documento().Titulo;
                Documento = r->Documento();
                ++Vezes;
            },
            {});
    }
    ~CapturaDocumento() { DefineJanelasRelatorio({}, {}); }
    CapturaDocumento(const CapturaDocumento &) = delete;
    CapturaDocumento &operator=(const CapturaDocumento &) = delete;

    // Every text joined by CR LF (a paragraph's lines, as its parameter has them).
    QString Junto() const { return Textos.join(QStringLiteral("\r\n")); }

    QStringList Textos;
    int Paginas = 0;
    QString TituloJanela, TituloDocumento;
    int Vezes = 0;
    kvrel::TDocumento Documento; // the last one

};

// The texts of an HTML file written by the report module, in page order.
inline QStringList TextosHTML(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "não abriu " << arquivo.toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression span(
        QStringLiteral("<div class=\"t[^\"]*\"[^>]*><span>(.*?)</span></div>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList r;
    for (auto it = span.globalMatch(html); it.hasNext();) {
        QString t = it.next().captured(1);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        r << t;
    }
    return r;
}

// The text drawn right after the first text equal to `rotulo`; nullopt
// when there is no such caption.
inline std::optional<QString> Apos(const QStringList &textos, const QString &rotulo)
{
    const qsizetype i = textos.indexOf(rotulo);
    if (i < 0 || i + 1 >= textos.size())
        return std::nullopt;
    return textos.at(i + 1);
}

// A printed amount in cents ("1.234,56", "-0,01", "R$ 1.234,56", "(1.234,56)"
// for a debit); nullopt when the text is not an amount.
inline std::optional<qint64> CentavosImpressos(QString t)
{
    t = t.trimmed();
    if (t.startsWith(QStringLiteral("R$")))
        t = t.mid(2).trimmed();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negativo = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QChar(0x2212))) {
        negativo = !negativo;
        t = t.mid(1).trimmed();
    }
    static const QRegularExpression forma(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    t.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    const qint64 c = t.toLongLong();
    return negativo ? -c : c;
}

// Every total a document prints is the sum of the rows it prints: the check
// each collection mirror and statement test makes on the amounts it read
// from the printed document (rows and total as printed, debits with their
// sign). Summed in cents, so no binary fraction hides a cent.
inline ::testing::AssertionResult TotalEhSomaDasLinhas(const QStringList &linhas, const QString &total)
{
    const auto t = CentavosImpressos(total);
    if (!t)
        return ::testing::AssertionFailure() << "o total \"" << total.toStdString() << "\" não é um valor";
    qint64 soma = 0;
    for (const QString &l : linhas) {
        const auto c = CentavosImpressos(l);
        if (!c)
            return ::testing::AssertionFailure() << "a linha \"" << l.toStdString() << "\" não é um valor";
        soma += *c;
    }
    if (soma != *t)
        return ::testing::AssertionFailure()
               << "total impresso " << total.toStdString() << ", soma das " << linhas.size() << " linhas impressas "
               << QString::number(double(soma) / 100.0, 'f', 2).toStdString() << " (" << linhas.join(" + ").toStdString() << ")";
    return ::testing::AssertionSuccess();
}

} // namespace kvtest
