#pragma once
// TqxExcel: writes new .xlsx workbooks (libxlsxwriter) with the interface of
// the spreadsheet component the screens were written against.
//
// There is no spreadsheet program to drive: the component keeps its
// workbooks, sheets, cells and formats in memory and writes a workbook when
// it is saved. "Starting the server" only makes the component ready; with
// `Visible` on, a saved workbook is opened with the desktop's program for
// spreadsheets. An existing workbook is never read: opening one starts an
// empty workbook bound to that name, and the screens draw their templates
// themselves. Reading cells back, printing and the copy to a word processor
// are not offered.
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// Fill patterns (the values are the spreadsheet's own codes).
enum TCellStyle : int {
    csAutomatic = -4105,
    csChecker = 9,
    csCrissCross = 16,
    csDown = -4121,
    csGray16 = 17,
    csGray25 = -4124,
    csGray50 = -4125,
    csGray75 = -4126,
    csGray8 = 18,
    csGrid = 15,
    csHorizontal = -4128,
    csLightDown = 13,
    csLightHorizontal = 11,
    csLightUp = 14,
    csLightVertical = 12,
    csNone = -4142,
    csSemiGray75 = 10,
    csSolid = 1,
    csUp = -4162,
    csVertical = -4166
};

// Indexes of the 56-colour spreadsheet palette (ccNone = 0 is no colour).
enum TCellColor : int {
    ccNone, ccBlack, ccWhite, ccRed, ccLime, ccBlue, ccYellow, ccFuchsia, ccCyan, ccMaroon, ccGreen,
    ccNavy, ccOlive, ccPurple, ccTeal, ccSilver, ccGray, ccAutumn, ccBullet, ccIvory, ccLavender,
    ccViolet, ccSalmon, ccWinter, ccPallidBlue, ccDarkPetroleum, ccPink, ccYellowColor, ccLightGreen,
    ccVioletColor, ccMaroonColor, ccPetroleum, ccBlueColor, ccTurquoise, ccPallidGreen, ccMoney,
    ccLightYellow, ccIce, ccLightPink, ccLightViolet, ccCream, ccSkyColor, ccWaterGreen, ccLemon,
    ccGold, ccOrange, ccSummer, ccMediumBlue, ccGray40, ccDarkBlue, ccSpring, ccBlackGreen, ccGray80,
    ccDarkRed, ccBulletColor, ccIndianBlue, ccGray90
};

enum TCellAlignment : int { ceaLeft = -4131, ceaCenter = -4108, ceaRight = -4152 };

enum TCellBorder : int { cbHairline = 1, cbThin = 2, cbMedium = 3, cbThick = 4 };

enum TCellLineStyle : int {
    clsContinuous = 1,
    clsDash = -4115,
    clsDashDot = 4,
    clsDashDotDot = 5,
    clsDot = -4118,
    clsDouble = -4119,
    clsSlantDashDot = 13,
    clsLineStyleNone = -4142
};

enum TCellBorderItem : int {
    cbiInsideHorizontal = 12,
    cbiInsideVertical = 11,
    cbiDiagonalDown = 5,
    cbiDiagonalUp = 6,
    cbiEdgeBottom = 9,
    cbiEdgeLeft = 7,
    cbiEdgeRight = 10,
    cbiEdgeTop = 8
};

namespace qxExcel {
// Bold and italic of a cell's font.
enum TFontStyle : int { fsNormal, fsItalic, fsBold, fsBoldItalic };
} // namespace qxExcel

class TqxExcel;

// Rows and columns go by reference so that a handler can redirect the write.
using TXOnBeforeWriteCell =
    std::function<void(TqxExcel *Sender, quint16 &ARow, quint16 &ACol, QVariant &AValue, bool &Continue)>;
using TXOnAfterWriteCell = std::function<void(TqxExcel *Sender, quint16 &ARow, quint16 &ACol, const QVariant &AValue)>;
using TXOnBeforeWriteFormula =
    std::function<void(TqxExcel *Sender, quint16 &ARow, quint16 &ACol, QString &AFormula, bool &Continue)>;

class TqxExcel : public QObject
{
    Q_OBJECT
public:
    explicit TqxExcel(QObject *AOwner = nullptr);
    ~TqxExcel() override;

    // Set when the component is made ready: the writer's version and the
    // extension of the files it writes (".xlsx").
    QString ExcelVersion;
    QString ExcelExtension;

    // Lifetime and workbooks.
    bool CreateExcel();
    bool OpenExcel(const QString &AFileName, bool ACreate);
    // Writes the active workbook under `AFileName`, or under its own name when
    // that is blank. Failures raise EKelvaran; the file is written whole or
    // not at all.
    void SaveExcel(const QString &AFileName);
    void CloseExcel();
    int RowCount() const;
    bool Ativo() const; // a workbook session is open ("the server runs")
    QString NomeArquivo() const; // the active workbook's file name (empty while unsaved)

    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue);
    quint16 InitialSheets() const { return FInitialSheets; }
    void SetInitialSheets(quint16 AValue);
    TCellStyle CellStyle() const { return FCellStyle; }
    void SetCellStyle(TCellStyle AValue) { FCellStyle = AValue; }
    TCellColor CellColor() const { return FCellColor; }
    void SetCellColor(TCellColor AValue) { FCellColor = AValue == ccNone ? ccWhite : AValue; }
    TCellAlignment CellAlignment() const { return FCellAlignment; }
    void SetCellAlignment(TCellAlignment AValue) { FCellAlignment = AValue; }
    qxExcel::TFontStyle FontStyle() const { return FFontStyle; }
    void SetFontStyle(qxExcel::TFontStyle AValue) { FFontStyle = AValue; }
    TCellBorder CellBorder() const { return FCellBorder; }
    void SetCellBorder(TCellBorder AValue) { FCellBorder = AValue; }
    TCellLineStyle CellLineStyle() const { return FCellLineStyle; }
    void SetCellLineStyle(TCellLineStyle AValue) { FCellLineStyle = AValue; }
    TCellBorderItem CellBorderItem() const { return FCellBorderItem; }
    void SetCellBorderItem(TCellBorderItem AValue) { FCellBorderItem = AValue; }

    // Sheets (number 0 = the current sheet).
    void AddSheet();
    void ChangeSheet(int ASheetNumber);
    void ClearSheet(int ASheetNumber);
    void DeleteSheet(int ASheetNumber);
    void HideSheet(int ASheetNumber, bool AVisible);
    void RenameSheet(const QString &ASheetName, int ASheetNumber);
    int SheetCount() const;
    QString SheetName() const; // name of the current sheet

    // Ranges, addressed "A1".
    void SelectAll();
    void SelectRange(const QString &ACellFrom, const QString &ACellTo);
    void SetColor(const QString &ACellFrom, const QString &ACellTo);
    void SetCellColor(TCellColor ACellColor, const QString &ACellFrom, const QString &ACellTo);
    void SetStyle(const QString &ACellFrom, const QString &ACellTo);
    void SetCellStyle(TCellStyle ACellStyle, const QString &ACellFrom, const QString &ACellTo);
    void SetAlignment(const QString &ACellFrom, const QString &ACellTo);
    void SetCellAlignment(TCellAlignment ACellAlignment, const QString &ACellFrom, const QString &ACellTo);
    void SetBorder(const QString &ACellFrom, const QString &ACellTo);
    void SetCellBorder(TCellBorder ACellBorder, const QString &ACellFrom, const QString &ACellTo);
    void SetLineStyle(const QString &ACellFrom, const QString &ACellTo);
    void SetCellLineStyle(TCellLineStyle ACellLineStyle, const QString &ACellFrom, const QString &ACellTo);
    void SetBorders(const QString &ACellFrom, const QString &ACellTo);
    void SetCellBorders(TCellBorderItem ACellBorderItem, TCellBorder ACellBorder, const QColor &ACellColor,
                        TCellLineStyle ACellLineStyle, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFull(const QString &ACellFrom, const QString &ACellTo, TCellColor ACellColor, TCellStyle ACellStyle,
                     TCellAlignment AAlignment, TCellBorder ACellBorder, TCellLineStyle ACellLineStyle);
    void SetColWidth(quint16 AColWidth, const QString &ACellFrom, const QString &ACellTo);
    void SetRowHeight(quint16 ARowHeight, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFontName(const QString &AFontName, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFontColor(const QColor &AFontColor, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFontSize(quint16 AFontSize, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFontStyle(qxExcel::TFontStyle AFontStyle, const QString &ACellFrom, const QString &ACellTo);
    void SetCellFontFull(const QString &ACellFrom, const QString &ACellTo, const QString &AFontName,
                         const QColor &AFontColor, quint16 AFontSize, qxExcel::TFontStyle AFontStyle);
    void MergeCell(const QString &ACellFrom, const QString &ACellTo);

    // Cells.
    void WriteCell(quint16 ARow, quint16 ACol, const QVariant &AValue);
    void WriteCellEx(const QString &ACol, quint16 ARow, const QVariant &AValue);
    void FormulaExcel(quint16 ARow, quint16 ACol, const QString &AFormula);
    void FormulaExcelEx(const QString &ACol, quint16 ARow, const QString &AFormula);
    void ClearCell(quint16 ARow, quint16 ACol);
    void ClearCellEx(const QString &ACol, quint16 ARow);
    void SetCellColWidth(quint16 AWidth, quint16 ARow, quint16 ACol);
    void SetCellRowHeight(quint16 AHeight, quint16 ARow, quint16 ACol);
    void SetCellNumberFormat(const QString &ACol, quint16 ARow, const QString &ACellNumberFormat);
    void SetCellNumberCurrency(const QString &ACol, quint16 ARow);
    void WriteCellFull(quint16 ARow, quint16 ACol, const QVariant &AValue, const QString &AFormat,
                       TCellAlignment AAlignment, const QString &AFontName, quint16 AFontSize,
                       const QColor &AFontColor, qxExcel::TFontStyle AFontStyle, TCellColor ACellColor,
                       TCellStyle ACellStyle, TCellBorder ACellBorder, TCellLineStyle ACellLineStyle);

    // Column letters <-> numbers ("AZ" = 52, 53 = "BA"); columns 1 to 702.
    static quint16 Get_NumberCol(const QString &ACol);
    static QString Get_LetterCol(quint16 ACol);
    // RGB of a palette index 1 … 56; an invalid colour for any other index.
    static QColor CorPaleta(int AIndice);

    TXOnBeforeWriteCell OnBeforeWriteCell;
    TXOnAfterWriteCell OnAfterWriteCell;
    TXOnBeforeWriteFormula OnBeforeWriteFormula;

private:
    struct TModelo;
    std::unique_ptr<TModelo> xlsApp; // the open session: workbooks, current sheet, range

    bool FVisible = false;
    quint16 FInitialSheets = 1;
    TCellStyle FCellStyle = csAutomatic;
    TCellColor FCellColor = ccWhite;
    TCellAlignment FCellAlignment = ceaLeft;
    qxExcel::TFontStyle FFontStyle = qxExcel::fsNormal;
    TCellBorder FCellBorder = cbHairline;
    TCellLineStyle FCellLineStyle = clsContinuous;
    TCellBorderItem FCellBorderItem = cbiEdgeTop;
};
