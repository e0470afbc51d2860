#pragma once
// The worksheets of the employee list and of the vacation accrual report:
// cells with their styles kept in memory until the workbook is saved, so a
// closing border can be added to cells already written, the title block
// both share, and the fills the styles name as theme colours with a tint
// (worked out against the theme of the workbooks libxlsxwriter writes).
// No widget here.
#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

namespace kvplanilha {

// A theme colour (0 background 1, 1 text 1, 2 background 2, 3 text 2,
// 4 to 9 the accents) lightened (tint > 0) or darkened (tint < 0) as a
// spreadsheet program does it; as 0xRRGGBB.
quint32 CorTema(int tema, double tint);

struct TEstilo
{
    double Tamanho = 8;
    qint64 Fonte = -1;   // font colour (-1: the default)
    QString Numero;      // number format ("" default)
    int Alinhamento = 0; // 0 default, 1 left, 2 right
    qint64 Fundo = -1;   // solid fill (-1: none)
    bool BordaFina = false; // thin left and bottom borders
};

class TPlanilhaLista
{
public:
    // The title block's styles: title, subtitle, date and time.
    static TEstilo EstiloTitulo();
    static TEstilo EstiloSubtitulo();
    static TEstilo EstiloDataHora();

    // Rows and columns from 1. A value writes the cell with the style; a
    // style alone (Estilo) formats cells that may stay empty.
    void Escreve(int linha, int coluna, const QVariant &valor, const TEstilo &estilo);
    void Estilo(int linha, int primeira, int ultima, const TEstilo &estilo);
    // Adds the medium dark-blue bottom border to the cells' formats.
    void BordaInferior(int linha, int primeira, int ultima);
    // Width of a column in 1/256 of a character.
    void Largura(int coluna, int largura);
    // "LARTAVO" in A1, the subtitle in A3, the date in A4 and the time in
    // A5, styled over columns A to `ultima`, rows 2 and 5 closed by a border.
    void Titulo(int ultima, const QString &subtitulo, const QDateTime &agora);
    // Writes the workbook (one sheet) under a temporary name and puts it in
    // the place of `arquivo`, replacing an existing file; raises EKelvaran.
    void Grava(const QString &arquivo) const;

private:
    struct TCelula
    {
        QVariant Valor;
        TEstilo Estilo;
        bool Borda = false;
    };
    QMap<QPair<int, int>, TCelula> prvCelulas;
    QMap<int, int> prvLarguras;
};

} // namespace kvplanilha
