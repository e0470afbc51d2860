#pragma once
// A written .xlsx read back: the cell values of a worksheet (shared strings
// resolved) and its merged ranges, straight from the XML inside the ZIP.
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

namespace kvtest {

inline QByteArray LeEntradaZip(const QString &arquivo, const char *entrada)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, entrada, 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, entrada, 0)) {
            dados.resize(qsizetype(st.size));
            zip_fread(f, dados.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return dados;
}

struct TPlanilhaLida
{
    bool Aberta = false;            // a workbook with a first worksheet
    QString Nome;                   // the first worksheet's name
    QMap<QString, QString> Valores; // "A1" -> text or number
    QMap<QString, QString> Tipos;   // "A1" -> the cell's type ("s" for text, "" for a number)
    QStringList Mesclas;            // "A1:D1"
    // The value at row `linha`, column `coluna` (both from 1).
    QString Celula(int linha, int coluna) const
    {
        QString letras;
        for (int c = coluna; c > 0; c = (c - 1) / 26)
            letras.prepend(QChar('A' + (c - 1) % 26));
        return Valores.value(letras + QString::number(linha));
    }
};

inline TPlanilhaLida LePlanilha(const QString &arquivo)
{
    TPlanilhaLida r;
    QStringList textos;
    {
        QXmlStreamReader xml(LeEntradaZip(arquivo, "xl/sharedStrings.xml"));
        QString atual;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                atual.clear();
            else if (xml.isStartElement() && xml.name() == u"t")
                atual += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == u"si")
                textos << atual;
        }
    }
    const QByteArray folha = LeEntradaZip(arquivo, "xl/worksheets/sheet1.xml");
    r.Aberta = !LeEntradaZip(arquivo, "xl/workbook.xml").isEmpty() && !folha.isEmpty();
    QXmlStreamReader xml(folha);
    QString celula, tipo;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"c") {
            celula = a.value(QLatin1String("r")).toString();
            tipo = a.value(QLatin1String("t")).toString();
        } else if (xml.name() == u"v") {
            const QString v = xml.readElementText();
            r.Valores[celula] = tipo == u"s" ? textos.value(v.toInt()) : v;
            r.Tipos[celula] = tipo;
        } else if (xml.name() == u"mergeCell") {
            r.Mesclas << a.value(QLatin1String("ref")).toString();
        }
    }
    QXmlStreamReader livro(LeEntradaZip(arquivo, "xl/workbook.xml"));
    while (r.Nome.isEmpty() && !livro.atEnd()) {
        livro.readNext();
        if (livro.isStartElement() && livro.name() == u"sheet")
            r.Nome = livro.attributes().value(QLatin1String("name")).toString();
    }
    return r;
}

} // namespace kvtest
