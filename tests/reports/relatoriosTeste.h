#pragma once
// Helpers of the report tests: the text of a PDF file as pdftotext reads it,
// its page count, and the report module the screens call.
#include "reports/udmRave.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace kvtest {

// The text of the PDF (layout kept, so the columns of a line stay on it).
inline QString TextoPDF(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext falhou em " << arquivo.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages of the PDF (pdftotext ends every page with a form feed).
inline int PaginasPDF(const QString &arquivo)
{
    return int(TextoPDF(arquivo).count(QLatin1Char('\f')));
}

// The lines of the text with their runs of blanks made single.
inline QStringList LinhasSimples(const QString &texto)
{
    QStringList r;
    for (QString l : texto.split(QLatin1Char('\n'))) {
        l = l.simplified();
        if (!l.isEmpty())
            r << l;
    }
    return r;
}

// While it lives, the program's report module (fdmRave) is one over the
// test's data module; at its end the module, the report windows and the
// printer preparation are put back.
class RelatoriosDaTela
{
public:
    explicit RelatoriosDaTela(TfdmKelvaran &dm)
    {
        Modulo.SetDataModule(&dm);
        fdmRave = &Modulo;
    }
    ~RelatoriosDaTela()
    {
        fdmRave = nullptr;
        DefineJanelasRelatorio({}, {});
        DefinePreparoImpressora({});
    }
    TfdmRave Modulo;
};

} // namespace kvtest
