// The worksheet writer: column letters, and workbooks read back from the
// XML inside the written .xlsx.
#include "components/qxExcel.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

QByteArray LeDoZip(const QString &arquivo, const char *entrada)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, entrada, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, entrada, 0);
        if (f) {
            dados.resize(qsizetype(st.size));
            zip_fread(f, dados.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return dados;
}

// What a worksheet holds, as read from its XML.
struct TFolhaLida
{
    QMap<QString, QString> valores;   // "B2" -> text (shared strings resolved) or number
    QMap<QString, QString> formulas;  // "C3" -> formula without "="
    QMap<QString, int> estilos;       // "B2" -> style index
    QStringList mesclas;              // "B2:D2"
    QMap<int, double> larguras;       // column (1-based) -> width
    QMap<int, double> alturas;        // row (1-based) -> height
};

QStringList LeTextosCompartilhados(const QString &arquivo)
{
    QStringList textos;
    QXmlStreamReader xml(LeDoZip(arquivo, "xl/sharedStrings.xml"));
    QString atual;
    bool dentro = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si") {
            dentro = true;
            atual.clear();
        } else if (xml.isStartElement() && xml.name() == u"t" && dentro) {
            atual += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"si") {
            textos << atual;
            dentro = false;
        }
    }
    return textos;
}

TFolhaLida LeFolha(const QString &arquivo, int numero = 1)
{
    TFolhaLida folha;
    const QStringList textos = LeTextosCompartilhados(arquivo);
    QXmlStreamReader xml(LeDoZip(arquivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero).toUtf8()));
    QString celula, tipo;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"c") {
            celula = a.value(QLatin1String("r")).toString();
            tipo = a.value(QLatin1String("t")).toString();
            if (a.hasAttribute(QLatin1String("s")))
                folha.estilos[celula] = a.value(QLatin1String("s")).toInt();
        } else if (xml.name() == u"v") {
            const QString v = xml.readElementText();
            folha.valores[celula] = tipo == u"s" ? textos.value(v.toInt()) : v;
        } else if (xml.name() == u"f") {
            folha.formulas[celula] = xml.readElementText();
        } else if (xml.name() == u"mergeCell") {
            folha.mesclas << a.value(QLatin1String("ref")).toString();
        } else if (xml.name() == u"col") {
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                folha.larguras[c] = a.value(QLatin1String("width")).toDouble();
        } else if (xml.name() == u"row" && a.hasAttribute(QLatin1String("ht"))) {
            folha.alturas[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toDouble();
        }
    }
    return folha;
}

QStringList NomesPlanilhas(const QString &arquivo)
{
    QStringList nomes;
    QXmlStreamReader xml(LeDoZip(arquivo, "xl/workbook.xml"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet")
            nomes << xml.attributes().value(QLatin1String("name")).toString();
    }
    return nomes;
}

// The fill colours (rgb of the pattern fills) of each cell style, in order.
QStringList CoresDosEstilos(const QString &arquivo)
{
    QXmlStreamReader xml(LeDoZip(arquivo, "xl/styles.xml"));
    QStringList preenchimentos, cores;
    bool emFills = false, emXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"fills") emFills = true;
            else if (xml.name() == u"cellXfs") emXfs = true;
            else if (emFills && xml.name() == u"fill") preenchimentos << QString();
            else if (emFills && (xml.name() == u"fgColor" || xml.name() == u"bgColor")
                     && preenchimentos.last().isEmpty())
                preenchimentos.last() = xml.attributes().value(QLatin1String("rgb")).toString();
            else if (emXfs && xml.name() == u"xf")
                cores << preenchimentos.value(xml.attributes().value(QLatin1String("fillId")).toInt());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"fills") emFills = false;
            else if (xml.name() == u"cellXfs") emXfs = false;
        }
    }
    return cores;
}

// Keeps the desktop out of the tests: records what would be opened.
class ShellFalso
{
public:
    ShellFalso()
    {
        DefineAbridorArquivos([this](const QString &alvo) {
            abertos << alvo;
            return true;
        });
    }
    ~ShellFalso() { DefineAbridorArquivos({}); }
    QStringList abertos;
};

} // namespace

TEST(qxExcel, LetrasDeColuna)
{
    const struct { const char *letras; int numero; } numeros[] = {
        {"A", 1}, {"b", 2}, {" B ", 2}, {"Z", 26}, {"AA", 27}, {"ab", 28}, {"AZ", 52}, {"BA", 53},
        {"AO", 41}, {"BJ", 62}, {"IV", 256}, {"ZZ", 702}, {"", 0}};
    for (const auto &c : numeros)
        EXPECT_EQ(TqxExcel::Get_NumberCol(QString::fromUtf8(c.letras)), c.numero) << c.letras;

    const struct { int numero; const char *letras; } letras[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {78, "BZ"}, {79, "CA"}, {676, "YZ"}, {702, "ZZ"}};
    for (const auto &c : letras)
        EXPECT_EQ(TqxExcel::Get_LetterCol(quint16(c.numero)), QString::fromUtf8(c.letras)) << c.numero;

    // Every column 1 … 702 goes to letters and back.
    for (int n = 1; n <= 702; ++n)
        ASSERT_EQ(TqxExcel::Get_NumberCol(TqxExcel::Get_LetterCol(quint16(n))), n) << n;
}

TEST(qxExcel, PaletaDe56Cores)
{
    const struct { TCellColor cor; QRgb rgb; } casos[] = {
        {ccBlack, 0x000000}, {ccWhite, 0xFFFFFF}, {ccRed, 0xFF0000}, {ccLime, 0x00FF00}, {ccBlue, 0x0000FF},
        {ccSilver, 0xC0C0C0}, {ccGray, 0x808080}, {ccLightYellow, 0xFFFF99}, {ccGray40, 0x969696},
        {ccGray90, 0x333333}};
    for (const auto &c : casos)
        EXPECT_EQ(TqxExcel::CorPaleta(c.cor).rgb() & 0xFFFFFF, c.rgb) << int(c.cor);
    EXPECT_FALSE(TqxExcel::CorPaleta(0).isValid());
    EXPECT_FALSE(TqxExcel::CorPaleta(57).isValid());
}

TEST(qxExcel, PastaGravadaLidaDeVolta)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("grfc.xlsx"));
    TqxExcel excel;
    ASSERT_TRUE(excel.OpenExcel(QString(), false));
    excel.WriteCellEx(QStringLiteral("B"), 10, QStringLiteral("Empregador Ação"));
    excel.WriteCellEx(QStringLiteral("ao"), 14, 1234.56);
    excel.WriteCell(3, 3, 7);
    excel.FormulaExcel(4, 3, QStringLiteral("  SUM(C3:C3) "));
    excel.FormulaExcelEx(QStringLiteral("D"), 4, QStringLiteral("=C4*2"));
    excel.WriteCellEx(QStringLiteral("E"), 2, QStringLiteral("título"));
    excel.WriteCellEx(QStringLiteral("F"), 2, QStringLiteral("perdido na mescla"));
    excel.MergeCell(QStringLiteral("E2"), QStringLiteral("G2"));
    excel.SetColWidth(20, QStringLiteral("B1"), QStringLiteral("C1"));
    excel.SetCellColWidth(5, 1, 41);
    excel.SetRowHeight(30, QStringLiteral("A10"), QStringLiteral("A10"));
    excel.SetCellColor(ccRed, QStringLiteral("B10"), QStringLiteral("B10"));
    excel.SetCellNumberFormat(QStringLiteral("AO"), 14, QStringLiteral("#,##0.00"));
    excel.WriteCell(20, 1, QDate(2024, 1, 1)); // a date is a day number with a date format
    excel.SaveExcel(arquivo);

    const TFolhaLida folha = LeFolha(arquivo);
    EXPECT_EQ(folha.valores.value(QStringLiteral("B10")), QStringLiteral("Empregador Ação"));
    EXPECT_EQ(folha.valores.value(QStringLiteral("AO14")).toDouble(), 1234.56);
    EXPECT_EQ(folha.valores.value(QStringLiteral("C3")), QStringLiteral("7"));
    EXPECT_EQ(folha.formulas.value(QStringLiteral("C4")), QStringLiteral("SUM(C3:C3)"));
    EXPECT_EQ(folha.formulas.value(QStringLiteral("D4")), QStringLiteral("C4*2"));
    EXPECT_EQ(folha.valores.value(QStringLiteral("E2")), QStringLiteral("título"));
    EXPECT_FALSE(folha.valores.contains(QStringLiteral("F2"))); // only the upper-left cell of a merge keeps a value
    EXPECT_EQ(folha.mesclas, QStringList{QStringLiteral("E2:G2")});
    EXPECT_EQ(folha.larguras.value(2), 20.0 + 0.7109375); // the file holds the width plus the cell padding
    EXPECT_EQ(folha.larguras.value(3), 20.0 + 0.7109375);
    EXPECT_EQ(folha.larguras.value(41), 5.0 + 0.7109375);
    EXPECT_FALSE(folha.larguras.contains(4));
    EXPECT_EQ(folha.alturas.value(10), 30.0);
    EXPECT_EQ(folha.valores.value(QStringLiteral("A20")), QStringLiteral("45292"));
    EXPECT_TRUE(folha.estilos.contains(QStringLiteral("A20")));

    // The fill of B10 is palette index 3 (red).
    const QStringList cores = CoresDosEstilos(arquivo);
    ASSERT_TRUE(folha.estilos.contains(QStringLiteral("B10")));
    EXPECT_EQ(cores.value(folha.estilos.value(QStringLiteral("B10"))), QStringLiteral("FFFF0000"));

    // Saved once more under its own name: the file is rewritten, not left half.
    excel.WriteCellEx(QStringLiteral("A"), 1, QStringLiteral("segunda gravação"));
    excel.SaveExcel(QString());
    EXPECT_EQ(LeFolha(arquivo).valores.value(QStringLiteral("A1")), QStringLiteral("segunda gravação"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left behind
}

TEST(qxExcel, MesclasQueSeTocamViramUma)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("m.xlsx"));
    TqxExcel excel;
    excel.OpenExcel(QString(), false);
    excel.MergeCell(QStringLiteral("A1"), QStringLiteral("B1"));
    excel.MergeCell(QStringLiteral("B1"), QStringLiteral("C2"));
    excel.MergeCell(QStringLiteral("E5"), QStringLiteral("E5")); // one cell: nothing to merge
    excel.SaveExcel(arquivo);
    EXPECT_EQ(LeFolha(arquivo).mesclas, QStringList{QStringLiteral("A1:C2")});
}

TEST(qxExcel, AberturaCriaPastaEArquivo)
{
    QTemporaryDir dir;
    TqxExcel excel;
    // A missing folder: refused without creating, created when asked.
    const QString emPastaNova = dir.filePath(QStringLiteral("nova/sub/plan.xlsx"));
    EXPECT_FALSE(excel.OpenExcel(emPastaNova, false));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nova"))));
    EXPECT_TRUE(excel.OpenExcel(QStringLiteral("  ") + emPastaNova + QStringLiteral(" "), true));
    EXPECT_TRUE(QFileInfo::exists(emPastaNova)); // a missing file is created and saved at once
    EXPECT_EQ(excel.NomeArquivo(), emPastaNova);

    // An empty name gives a new workbook that is not saved anywhere.
    TqxExcel outro;
    EXPECT_TRUE(outro.OpenExcel(QString(), false));
    EXPECT_TRUE(outro.NomeArquivo().isEmpty());
    EXPECT_THROW(outro.SaveExcel(QString()), EKelvaran);

    // A folder that cannot be made.
    const QString bloqueio = dir.filePath(QStringLiteral("arquivo"));
    QFile f(bloqueio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    try {
        outro.OpenExcel(bloqueio + QStringLiteral("/dentro/x.xlsx"), true);
        FAIL() << "sem exceção";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Não foi possível criar o diretório ")));
    }
}

TEST(qxExcel, FalhaAoGravarNaoDeixaArquivo)
{
    QTemporaryDir dir;
    TqxExcel excel;
    excel.OpenExcel(QString(), false);
    excel.WriteCell(1, 1, QStringLiteral("x"));
    EXPECT_THROW(excel.SaveExcel(dir.filePath(QStringLiteral("nao/existe/x.xlsx"))), EKelvaran);
    EXPECT_TRUE(excel.NomeArquivo().isEmpty());
    // Bad addresses reach the caller as errors.
    EXPECT_THROW(excel.WriteCell(0, 1, 1), EKelvaran);
    EXPECT_THROW(excel.SetCellColor(ccRed, QStringLiteral("1A"), QStringLiteral("B2")), EKelvaran);
}

TEST(qxExcel, PlanilhasIniciaisEOperacoesDePlanilha)
{
    TqxExcel excel;
    const struct { int pedido; int guardado; } casos[] = {{0, 1}, {300, 1}, {256, 1}, {255, 255}, {3, 3}};
    for (const auto &c : casos) {
        excel.SetInitialSheets(quint16(c.pedido));
        EXPECT_EQ(excel.InitialSheets(), c.guardado) << c.pedido;
    }
    excel.SetInitialSheets(3);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("tres.xlsx"));
    ASSERT_TRUE(excel.OpenExcel(arquivo, false));
    EXPECT_EQ(NomesPlanilhas(arquivo),
              (QStringList{QStringLiteral("Planilha1"), QStringLiteral("Planilha2"), QStringLiteral("Planilha3")}));

    excel.ChangeSheet(0);
    EXPECT_EQ(excel.SheetName(), QStringLiteral("Planilha1"));
    excel.ChangeSheet(3);
    EXPECT_EQ(excel.SheetName(), QStringLiteral("Planilha3"));
    excel.ChangeSheet(9);
    EXPECT_EQ(excel.SheetName(), QStringLiteral("Planilha1"));
    excel.RenameSheet(QStringLiteral("GRFC"), 2);
    excel.WriteCell(1, 1, QStringLiteral("na segunda"));
    EXPECT_THROW(excel.RenameSheet(QStringLiteral("a:b"), 0), EKelvaran);
    excel.DeleteSheet(3);
    excel.SaveExcel(QString());
    EXPECT_EQ(NomesPlanilhas(arquivo), (QStringList{QStringLiteral("Planilha1"), QStringLiteral("GRFC")}));
    EXPECT_EQ(LeFolha(arquivo, 2).valores.value(QStringLiteral("A1")), QStringLiteral("na segunda"));

    // A single sheet is never deleted.
    TqxExcel um;
    um.OpenExcel(QString(), false);
    um.DeleteSheet(0);
    EXPECT_EQ(um.SheetCount(), 1);
}

TEST(qxExcel, EventosDeEscritaEFormula)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("e.xlsx"));
    TqxExcel excel;
    excel.OpenExcel(QString(), false);
    int depois = 0;
    excel.OnAfterWriteCell = [&](TqxExcel *, quint16 &, quint16 &, const QVariant &) { ++depois; };
    excel.OnBeforeWriteCell = [](TqxExcel *, quint16 &linha, quint16 &, QVariant &valor, bool &continua) {
        if (valor.toString() == QStringLiteral("vetado"))
            continua = false;
        if (linha == 1)
            linha = 5; // redirected
    };
    excel.WriteCell(1, 1, QStringLiteral("desviado"));
    excel.WriteCell(2, 1, QStringLiteral("vetado"));
    excel.OnBeforeWriteFormula = [](TqxExcel *, quint16 &, quint16 &, QString &formula, bool &continua) {
        continua = formula != QStringLiteral("1+1");
    };
    excel.FormulaExcel(3, 1, QStringLiteral("1+1"));
    excel.FormulaExcel(4, 1, QStringLiteral(" 2+2 "));
    excel.SaveExcel(arquivo);
    EXPECT_EQ(depois, 1);
    const TFolhaLida folha = LeFolha(arquivo);
    EXPECT_EQ(folha.valores.value(QStringLiteral("A5")), QStringLiteral("desviado"));
    EXPECT_FALSE(folha.valores.contains(QStringLiteral("A1")));
    EXPECT_FALSE(folha.valores.contains(QStringLiteral("A2")));
    EXPECT_FALSE(folha.formulas.contains(QStringLiteral("A3")));
    EXPECT_EQ(folha.formulas.value(QStringLiteral("A4")), QStringLiteral("2+2"));
}

TEST(qxExcel, SemSessaoNadaAconteceEVisivelAbreOGravado)
{
    ShellFalso shell;
    TqxExcel excel;
    excel.SetVisible(true); // before a session: ignored
    EXPECT_FALSE(excel.Visible());
    excel.WriteCell(1, 1, 1);
    excel.SaveExcel(QStringLiteral("/nao/deve/gravar.xlsx"));
    EXPECT_EQ(excel.RowCount(), 0);

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("ver.xlsx"));
    excel.OpenExcel(QString(), false);
    excel.SetVisible(true);
    excel.WriteCell(7, 2, 1);
    EXPECT_EQ(excel.RowCount(), 7);
    excel.SaveExcel(arquivo);
    EXPECT_EQ(shell.abertos, QStringList{arquivo});

    // Closed: the next open is a new session, hidden again only if asked.
    excel.CloseExcel();
    EXPECT_FALSE(excel.Ativo());
    EXPECT_FALSE(excel.Visible());
    EXPECT_TRUE(excel.OpenExcel(QString(), false));
    EXPECT_EQ(excel.SheetCount(), 1);
}
