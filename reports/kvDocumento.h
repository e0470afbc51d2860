#pragma once
// The drawing layer of the documents. A report lays itself out once into a
// list of pages (TDocumento) through a composer (TComposicao): text runs
// with font and alignment, lines, boxes, shaded boxes, images, labelled
// fields and tables that break across pages, with a header repeated at the
// top of every page and a footer that may show the page number. The page
// list is then rendered, without laying it out again, to PDF, to one HTML
// file, to a printer or to an image of one page for the preview.
//
// Positions and sizes are millimetres from the top-left corner of the page;
// font sizes are points. No widget is used here.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QThreadPool;

namespace kvrel {

// Tokens replaced, when the page is drawn, by its number and the page count.
inline constexpr const char *TOKEN_PAGINA = "{pagina}";
inline constexpr const char *TOKEN_PAGINAS = "{paginas}";

struct TFonte
{
    double Tamanho = 9;
    bool Negrito = false;
    bool Italico = false;
    bool Mono = false; // fixed pitch (thumb-print box and other drawn-with-characters forms)
};

enum class TTipoElemento { Texto, Linha, Caixa, Imagem };

struct TElemento
{
    TTipoElemento Tipo = TTipoElemento::Texto;
    QRectF Ret;            // a line goes from topLeft to bottomRight
    QString Texto;
    TFonte Fonte;
    int Alinhamento = 0;   // Qt::Alignment flags (texts word-wrap inside Ret)
    QColor Cor = Qt::black; // text or line/border colour; invalid: no border
    QColor Fundo;          // box fill; invalid: none
    double Espessura = 0.2; // line and border width
    bool Tracejada = false;
    QImage Imagem;
    // The JPEG file the image was decoded from, unchanged: a PDF carries it
    // as it is. Empty when the image is not that file's picture.
    QByteArray Jpeg;
};

struct TPagina
{
    std::vector<TElemento> Elementos;
};

struct TDocumento
{
    QString Titulo;
    QSizeF Tamanho{210, 297}; // A4
    std::vector<TPagina> Paginas;
    int NumeroPaginas() const { return int(Paginas.size()); }
    // Every text of every page, in drawing order (tokens resolved).
    QStringList Textos() const;
};

// ---- measuring ---------------------------------------------------------------

// Height in millimetres of a text written in a column `largura` wide (word wrap).
double AlturaTexto(const QString &texto, const TFonte &fonte, double largura);
// Width in millimetres of a one-line text.
double LarguraTexto(const QString &texto, const TFonte &fonte);
// Line height of a font in millimetres.
double AlturaLinha(const TFonte &fonte);

// ---- composing -----------------------------------------------------------------

// A fixed-height area of the page at a given origin: its drawing calls take
// coordinates relative to the area's top-left corner.
class TBloco
{
public:
    TBloco(TPagina &pagina, double x, double y, double largura, double altura)
        : prvPagina(pagina), X(x), Y(y), Largura(largura), Altura(altura)
    {
    }
    void Texto(const QRectF &r, const QString &texto, const TFonte &fonte = {}, int alinhamento = 0x0001 | 0x0080);
    void Linha(double x1, double y1, double x2, double y2, double espessura = 0.2, bool tracejada = false);
    void Caixa(const QRectF &r, const QColor &fundo = QColor(), const QColor &borda = Qt::black,
               double espessura = 0.2);
    // `jpeg`: the JPEG file `imagem` was decoded from, when it is.
    void Imagem(const QRectF &r, const QImage &imagem, const QByteArray &jpeg = QByteArray());
    // A box with a small caption on its top line and the value under it.
    void Campo(const QRectF &r, const QString &rotulo, const QString &valor, const TFonte &fonteValor = {},
               int alinhamento = 0x0001);

    TPagina &prvPagina;
    const double X, Y, Largura, Altura;
};

struct TColuna
{
    QString Titulo;
    double Largura = 1;     // share of the table width
    int Alinhamento = 0x0001; // Qt::AlignLeft
};

struct TTabela
{
    std::vector<TColuna> Colunas;
    std::vector<QStringList> Linhas;
    TFonte Fonte{8};
    TFonte FonteCabecalho{8, true};
    QColor FundoCabecalho{225, 225, 225};
    QColor FundoAlternado{246, 246, 246}; // invalid: none
    int LinhasMinimas = 0;   // blank rows added up to this count (form slots)
    double Preenchimento = 0.9;  // cell padding above and below
    double PreenchimentoH = 1.2; // cell padding left and right
    bool Grade = true;       // vertical rules between the columns
};

class TComposicao
{
public:
    explicit TComposicao(TDocumento &documento, double margem = 10, double alturaRodape = 0);

    using TCabecalho = std::function<void(TComposicao &)>;
    using TRodape = std::function<void(TBloco &)>;
    // Run at the top of every page (the first included) through the flow calls.
    void DefineCabecalho(TCabecalho cabecalho);
    // Drawn into the footer area of every page when the document is finished.
    void DefineRodape(TRodape rodape);

    double Y() const { return prvY; }
    double Esquerda() const { return prvMargem; }
    double Largura() const { return prvDocumento.Tamanho.width() - 2 * prvMargem; }
    // Room left above the footer.
    double Livre() const;
    int Pagina() const { return int(prvDocumento.Paginas.size()); }

    // Starts a new page when less than `altura` is left.
    void Garante(double altura);
    void NovaPagina();
    void Espaco(double altura);

    // A text across the width, wrapped; the cursor moves below it.
    void Paragrafo(const QString &texto, const TFonte &fonte = {}, int alinhamento = 0x0001);
    // An area of fixed height drawn by `desenho` (on the next page when it
    // does not fit); the cursor moves below it.
    void Bloco(double altura, const std::function<void(TBloco &)> &desenho);
    // Labelled boxes side by side across the width: caption, value and share.
    struct TCampo
    {
        QString Rotulo, Valor;
        double Largura = 1;
        int Alinhamento = 0x0001;
    };
    void Campos(const std::vector<TCampo> &campos, double altura = 9, const TFonte &fonte = {9});
    // A table: the header row is repeated on every page it runs into.
    void Tabela(const TTabela &tabela);
    // A horizontal rule across the width.
    void Regua(double espessura = 0.3, bool tracejada = false);

    // Draws the footers; the document is then complete.
    void Finaliza();

private:
    TPagina &pagina() { return prvDocumento.Paginas.back(); }
    double fim() const;

    TDocumento &prvDocumento;
    double prvMargem, prvAlturaRodape;
    double prvY = 0;
    bool prvNoCabecalho = false;
    TCabecalho prvCabecalho;
    TRodape prvRodape;
};

// ---- rendering -------------------------------------------------------------------

// Draws page `indice` (from 0) with `pixelsPorMm` device pixels a millimetre;
// the painter's device gives the font resolution.
void DesenhaPagina(QPainter &p, const TDocumento &documento, int indice, double pixelsPorMm);
// Writes the PDF file (a subset of each face embedded, see kvPdf.h); raises
// EKelvaran when it cannot be written.
void GravaPDF(const TDocumento &documento, const QString &arquivo);
// The same holding the listed pages (from 1), `copias` times: what printing
// to a file writes. Nothing is written when no page is listed.
void GravaPDF(const TDocumento &documento, const QString &arquivo, const QList<int> &paginas, int copias);
// Writes one HTML file holding every page; raises EKelvaran when it cannot be written.
void GravaHTML(const TDocumento &documento, const QString &arquivo);
QByteArray HTML(const TDocumento &documento);
// Files written on other threads while the caller goes on: a collective run
// writes its employees' documents here. Laid out in a fraction of a
// millisecond, a document takes about as long to render, and its file then
// waits for the disk: the files are rendered one a processor, and put on
// disk by more threads than that, so no processor waits on the disk. Each is
// written whole as GravaPDF and GravaHTML write it, but the files are synced
// in batches (a batch closes at TAMANHO_LOTE files, or when no other file
// given is still on its way to it): the bytes of every file of the batch
// synced, one commit of the disk's journal for all, then each put in its
// place, then their folder synced once (ConcluiArquivos). A file is known written only once its result says so,
// which is once its batch is synced; the
// results come back in the order the files were given. Once the program is
// asked to end (a logout, kvEncerramento.h), a file whose turn had not come
// is not written: only those being written then are finished.
class TGravacaoParalela
{
public:
    enum class TFormato { PDF, HTML };
    struct TResultado
    {
        QString Arquivo;
        QString Falha; // the message when the file could not be written
        bool Abandonado = false; // not written: the program was ending before its turn
    };
    // `simultaneos`: files written at once (0: one a processor).
    explicit TGravacaoParalela(int simultaneos = 0);
    // Waits for every file given.
    ~TGravacaoParalela();
    TGravacaoParalela(const TGravacaoParalela &) = delete;
    TGravacaoParalela &operator=(const TGravacaoParalela &) = delete;

    // Writes `documento` to `arquivo`; waits first while many files given
    // before are still being written.
    void Grava(std::shared_ptr<const TDocumento> documento, const QString &arquivo, TFormato formato);
    // The results not yet taken, in the order given, up to the first file
    // still being written; with `espera`, all of them, once written.
    QList<TResultado> Concluidos(bool espera = false);
    // How many files were given so far.
    qsizetype Pedidos() const { return prvPedidos; }
    // The files a batch holds at most.
    static constexpr int TAMANHO_LOTE = 64;

private:
    struct TTarefa;
    struct TLote;
    std::shared_ptr<TLote> prvLote;
    QList<std::shared_ptr<TTarefa>> prvTarefas;
    qsizetype prvPedidos = 0;
    std::unique_ptr<QThreadPool> prvFila, prvDisco;
};

// ---- what the documents cost ------------------------------------------------------

// The steps of a document, for a benchmark's split: composing its pages
// (the report's reads and layout, on the caller's thread), drawing its text
// into the file (the PDF's page contents, or the HTML markup), assembling
// the PDF file (fonts, compression), and putting the file on disk (written,
// synced, renamed).
enum class TEtapaDocumento { Composicao, Texto, Montagem, Disco };
struct TTemposDocumentos
{
    // Processor seconds of each step, summed over the threads that did it
    // (for the disk, the system's work of creating and syncing the files),
    // the seconds it took (wall clock, summed; for the disk, mostly the
    // wait for the sync) and how many times it was done.
    double Processador[4] = {};
    double Relogio[4] = {};
    qint64 Vezes[4] = {};
};
// What every thread spent on each step since the program started.
TTemposDocumentos TemposDocumentos();
// Processor seconds the calling thread has used.
double SegundosProcessador();
// Seconds of a steady clock.
double SegundosRelogio();
void SomaEtapa(TEtapaDocumento etapa, double processador, double relogio);
// Counts one step from its construction to its destruction.
class TMedeEtapa
{
public:
    explicit TMedeEtapa(TEtapaDocumento etapa);
    ~TMedeEtapa();
    TMedeEtapa(const TMedeEtapa &) = delete;
    TMedeEtapa &operator=(const TMedeEtapa &) = delete;

private:
    TEtapaDocumento prvEtapa;
    double prvProcessador, prvRelogio;
};

// One page as an image at `dpi` (the preview).
QImage ImagemPagina(const TDocumento &documento, int indice, double dpi);
// Prints the listed pages (from 1) on a ready printer, `copias` times.
// Raises EKelvaran when the printer cannot start.
void Imprime(const TDocumento &documento, QPrinter &impressora, const QList<int> &paginas, int copias);

// Pages to print: a selection in the page-list form ("1-3,5"; blank or
// unreadable parts raise EKelvaran) when not empty, else the range, each cut
// to the document's pages.
QList<int> PaginasImpressao(int total, int primeira, int ultima, const QString &selecao);

} // namespace kvrel
