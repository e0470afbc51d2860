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

} // namespace kvtest
