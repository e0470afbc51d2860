#include "reports/uPreviewRave.h"

#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/uGlobal.h"
#include "reports/uPrinterRave.h"
#include "reports/udmRave.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

QPointer<TfPreviewRave> fPreviewRave;

namespace {

TfPreviewRave::TPerguntaArquivo &perguntaArquivo()
{
    static TfPreviewRave::TPerguntaArquivo f;
    return f;
}

constexpr int ZOOM_MINIMO = 25;
constexpr int ZOOM_MAXIMO = 200;
constexpr int PASSO_ZOOM = 10;

} // namespace

void TfPreviewRave::DefinePerguntaArquivo(TPerguntaArquivo pergunta)
{
    perguntaArquivo() = std::move(pergunta);
}

TfPreviewRave::TfPreviewRave(QWidget *AOwner, std::unique_ptr<TRelatorioMemoria> Report, const QString &Title)
    : QDialog(AOwner), prvRelatorio(std::move(Report))
{
    setObjectName(QStringLiteral("fPreviewRave"));
    if (!prvRelatorio)
        prvRelatorio = std::make_unique<TRelatorioMemoria>(nullptr);
    // a document written to a file comes with its path as the title: the
    // name offered when saving is that document's own name, as written
    Titulo = Title.contains(QLatin1Char('/')) ? QFileInfo(Title).fileName() : TituloArquivo(Title);
    // a name offered never hides the file (a name starting with ".")
    while (Titulo.startsWith(QLatin1Char('.')))
        Titulo.remove(0, 1);
    if (Titulo.isEmpty())
        Titulo = QStringLiteral("Documento");
    setWindowTitle(QStringLiteral("Relatório: ") + Title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // commands
    struct TCmd
    {
        const char *nome, *dica, *menu, *item;
        void (TfPreviewRave::*acao)();
        bool lateral;
    };
    const TCmd cmds[] = {
        {"Sair", "Sair", "Arquivo", "Sair", nullptr, false},
        {"SalvarPDF", "Salvar em formato PDF", "Arquivo", "Salvar em Formato PDF", &TfPreviewRave::SalvarPDF, false},
        {"SalvarHTML", "Salvar em formato HTML", "Arquivo", "Salvar em Formato HTML", &TfPreviewRave::SalvarHTML,
         false},
        {"Imprimir", "Imprimir", "Arquivo", "Imprimir", &TfPreviewRave::Imprimir, false},
        {"Primeira", "Primeira Página", "Página", "Primeira", &TfPreviewRave::PrimeiraPagina, true},
        {"Anterior", "Página Anterior", "Página", "Anterior", &TfPreviewRave::PaginaAnterior, true},
        {"Proxima", "Próxima Página", "Página", "Próxima", &TfPreviewRave::ProximaPagina, true},
        {"Ultima", "Última Página", "Página", "Última", &TfPreviewRave::UltimaPagina, true},
        {"Aumentar", "Aumentar", "Zoom", "Aumentar", &TfPreviewRave::Aumentar, true},
        {"Diminuir", "Diminuir", "Zoom", "Diminuir", &TfPreviewRave::Diminuir, true},
    };
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("mnuPreview"));
    raiz->setMenuBar(menus);
    QHash<QString, QMenu *> menuPorNome;
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("tbPreview"));
    auto *lateral = new QWidget(this);
    lateral->setObjectName(QStringLiteral("pnlLateral"));
    lateral->setAutoFillBackground(true);
    QPalette pal = lateral->palette();
    QLinearGradient grad(0, 0, 1, 0);
    grad.setCoordinateMode(QGradient::ObjectMode);
    grad.setColorAt(0, QColor(190, 190, 190));
    grad.setColorAt(1, Qt::white);
    pal.setBrush(QPalette::Window, QBrush(grad));
    lateral->setPalette(pal);
    auto *lLateral = new QVBoxLayout(lateral);

    for (const TCmd &c : cmds) {
        const QString menu = QString::fromUtf8(c.menu);
        QMenu *&m = menuPorNome[menu];
        if (!m)
            m = menus->addMenu(menu);
        auto *acao = new QAction(QString::fromUtf8(c.item), this);
        acao->setObjectName(QStringLiteral("mi") + QLatin1String(c.nome));
        m->addAction(acao);
        auto executa = [this, c] {
            if (!c.acao) {
                reject();
                return;
            }
            ExecutaProtegido([&] { (this->*c.acao)(); });
        };
        connect(acao, &QAction::triggered, this, executa);
        if (QLatin1String(c.nome) == QLatin1String("SalvarHTML"))
            acao->setVisible(false);

        auto *botao = new QToolButton(barra);
        botao->setObjectName(QStringLiteral("btn") + QLatin1String(c.nome));
        botao->setToolTip(QString::fromUtf8(c.dica));
        botao->setText(QString::fromUtf8(c.dica));
        botao->setAutoRaise(true);
        barra->addWidget(botao);
        connect(botao, &QToolButton::clicked, this, executa);
        if (c.lateral) {
            auto *b = new QPushButton(QString::fromUtf8(c.dica), lateral);
            b->setAutoDefault(false);
            b->setObjectName(QStringLiteral("sb") + QLatin1String(c.nome));
            lLateral->addWidget(b);
            connect(b, &QPushButton::clicked, this, executa);
        }
    }
    lLateral->addStretch(1);

    barra->addWidget(new QLabel(QStringLiteral("   Zoom   "), barra));
    edZoom = new QSpinBox(barra);
    edZoom->setObjectName(QStringLiteral("edZoom"));
    edZoom->setRange(ZOOM_MINIMO, ZOOM_MAXIMO);
    edZoom->setSingleStep(PASSO_ZOOM);
    edZoom->setValue(100);
    edZoom->findChild<QLineEdit *>()->setReadOnly(true);
    barra->addWidget(edZoom);
    connect(edZoom, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != prvZoom && !(v == ZOOM_MINIMO && prvZoom < ZOOM_MINIMO))
            DefineZoom(v);
    });
    lbPagina = new QLabel(QStringLiteral("   Página "), barra);
    lbPagina->setObjectName(QStringLiteral("lbPagina"));
    barra->addWidget(lbPagina);
    barra->addWidget(new QLabel(QStringLiteral("   Ir para =>"), barra));
    edPagina = new QSpinBox(barra);
    edPagina->setObjectName(QStringLiteral("edPagina"));
    edPagina->setRange(1, 9999);
    edPagina->setValue(1);
    edPagina->setKeyboardTracking(false);
    barra->addWidget(edPagina);
    // Enter, the spinner and leaving the box: a page inside the document is
    // shown; another value is replaced by the current page
    connect(edPagina, &QSpinBox::valueChanged, this, [this](int v) {
        if (v != prvPagina)
            MostraPagina(v);
    });
    raiz->addWidget(barra);

    auto *corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    corpo->addWidget(lateral);
    sbxPagina = new QScrollArea(this);
    sbxPagina->setObjectName(QStringLiteral("sbxPagina"));
    sbxPagina->setAlignment(Qt::AlignCenter);
    sbxPagina->setBackgroundRole(QPalette::Dark);
    imgPagina = new QLabel;
    imgPagina->setObjectName(QStringLiteral("imgPagina"));
    sbxPagina->setWidget(imgPagina);
    corpo->addWidget(sbxPagina, 1);
    raiz->addLayout(corpo, 1);

    edPagina->setMaximum(std::max(1, NumeroPaginas()));
    resize(900, 700);
    setWindowState(Qt::WindowMaximized);
    Atualiza();
}

TfPreviewRave::~TfPreviewRave() = default;

int TfPreviewRave::NumeroPaginas() const
{
    return prvRelatorio->NumeroPaginas();
}

void TfPreviewRave::Atualiza()
{
    lbPagina->setText(QStringLiteral("   Página %1 de %2").arg(prvPagina).arg(NumeroPaginas()));
    {
        const QSignalBlocker b(edPagina);
        edPagina->setValue(prvPagina);
    }
    {
        const QSignalBlocker b(edZoom);
        edZoom->setValue(prvZoom);
    }
    Desenha();
}

void TfPreviewRave::Desenha()
{
    const double dpr = devicePixelRatioF();
    QImage img = kvrel::ImagemPagina(prvRelatorio->Documento(), prvPagina - 1, 96.0 * prvZoom / 100.0 * dpr);
    img.setDevicePixelRatio(dpr);
    QPixmap pm = QPixmap::fromImage(img);
    imgPagina->setPixmap(pm);
    imgPagina->resize(pm.deviceIndependentSize().toSize());
}

void TfPreviewRave::PrimeiraPagina()
{
    MostraPagina(1);
}

void TfPreviewRave::PaginaAnterior()
{
    if (prvPagina > 1)
        MostraPagina(prvPagina - 1);
}

void TfPreviewRave::ProximaPagina()
{
    if (prvPagina < NumeroPaginas())
        MostraPagina(prvPagina + 1);
}

void TfPreviewRave::UltimaPagina()
{
    MostraPagina(NumeroPaginas());
}

void TfPreviewRave::MostraPagina(int pagina)
{
    if (pagina >= 1 && pagina <= NumeroPaginas())
        prvPagina = pagina;
    Atualiza();
}

void TfPreviewRave::Aumentar()
{
    if (prvZoom >= ZOOM_MAXIMO)
        return;
    DefineZoom(prvZoom + PASSO_ZOOM);
}

void TfPreviewRave::Diminuir()
{
    if (prvZoom <= ZOOM_MINIMO)
        return;
    DefineZoom(prvZoom - PASSO_ZOOM);
}

void TfPreviewRave::DefineZoom(int zoom)
{
    prvZoom = std::max(1, zoom);
    Atualiza();
}

QString TfPreviewRave::PerguntaArquivo(const QString &sugerido, const QString &filtro)
{
    const QString inicial = QDir(glbPastaDocumentos).filePath(sugerido);
    if (perguntaArquivo())
        return perguntaArquivo()(inicial, filtro);
    QFileDialog dialogo(this, QString(), QFileInfo(inicial).absolutePath(), filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.selectFile(QFileInfo(inicial).fileName());
    DimensionaDialogoArquivo(dialogo);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().constFirst()
                                                                                      : QString();
}

void TfPreviewRave::SalvarPDF()
{
    const QString arquivo = PerguntaArquivo(Titulo + QStringLiteral(".pdf"), QStringLiteral("Arquivos PDF (*.pdf *.PDF)"));
    if (arquivo.trimmed().isEmpty())
        return;
    prvRelatorio->GravaPDF(arquivo);
}

void TfPreviewRave::SalvarHTML()
{
    const QString arquivo =
        PerguntaArquivo(Titulo + QStringLiteral(".html"), QStringLiteral("Arquivos HTML (*.html *.HTML)"));
    if (arquivo.trimmed().isEmpty())
        return;
    prvRelatorio->GravaHTML(arquivo);
}

void TfPreviewRave::Imprimir()
{
    struct TLibera
    {
        ~TLibera() { delete fPrinterRave.data(); }
    } libera;
    fPrinterRave = new TfPrinterRave(this);
    fPrinterRave->exec();
}

void TfPreviewRave::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) {
        QScrollBar *s = sbxPagina->verticalScrollBar();
        const int passo = 8 * s->singleStep();
        s->setValue(s->value() + (e->key() == Qt::Key_PageDown ? passo : -passo));
        return;
    }
    // Enter belongs to the page box: it does not press a button of the window
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}

// ---- hand-down to the report module -------------------------------------------------

void InstalaJanelasRelatorio()
{
    DefineJanelasRelatorio(
        [](std::unique_ptr<TRelatorioMemoria> relatorio, const QString &titulo) {
            struct TLibera
            {
                ~TLibera() { delete fPreviewRave.data(); }
            } libera;
            fPreviewRave = new TfPreviewRave(QApplication::activeWindow(), std::move(relatorio), titulo);
            fPreviewRave->exec();
        },
        [](std::unique_ptr<TRelatorioMemoria> relatorio, const QString &titulo) {
            const int copias = relatorio->Copias;
            struct TLibera
            {
                ~TLibera()
                {
                    delete fPrinterRave.data();
                    delete fPreviewRave.data();
                }
            } libera;
            fPreviewRave = new TfPreviewRave(QApplication::activeWindow(), std::move(relatorio), titulo);
            fPrinterRave = new TfPrinterRave(fPreviewRave);
            fPrinterRave->edCopias->setValue(std::max(1, copias));
            fPrinterRave->exec();
        });
}
