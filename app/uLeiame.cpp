#include "uLeiame.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"

#include <QFile>
#include <QHBoxLayout>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

TfLeiame *fLeiame = nullptr;

namespace {
TFabricaImpressora prvFabrica;

void erroImpressao()
{
    ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Erro durante a impressão"));
}
} // namespace

void DefineFabricaImpressora(TFabricaImpressora fabrica)
{
    prvFabrica = std::move(fabrica);
}

std::unique_ptr<QPrinter> CriaImpressora()
{
    if (prvFabrica)
        return prvFabrica();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

bool ImprimeDocumento(const QTextDocument *documento, const QString &titulo)
{
    std::unique_ptr<QPrinter> impressora = CriaImpressora();
    if (!impressora) {
        erroImpressao();
        return false;
    }
    impressora->setDocName(titulo);
    QPainter p;
    if (!p.begin(impressora.get())) {
        erroImpressao();
        return false;
    }
    // a copy laid out on the page, so the pane's own layout stays as it is
    std::unique_ptr<QTextDocument> copia(documento->clone());
    copia->documentLayout()->setPaintDevice(impressora.get());
    const QRectF area = impressora->pageLayout().paintRectPixels(impressora->resolution());
    copia->setPageSize(area.size());
    const int paginas = copia->pageCount();
    const qreal altura = area.height();
    for (int i = 0; i < paginas; ++i) {
        if (i > 0 && !impressora->newPage()) {
            erroImpressao();
            break;
        }
        p.save();
        p.translate(0, -i * altura);
        copia->drawContents(&p, QRectF(0, i * altura, area.width(), altura));
        p.restore();
    }
    p.end();
    return true;
}

bool ImprimeLinhas(const QStringList &linhas, const QString &titulo)
{
    QStringList texto;
    if (!titulo.isEmpty())
        texto << titulo << QString();
    texto << linhas;
    QTextDocument documento;
    documento.setPlainText(texto.join(QLatin1Char('\n')));
    return ImprimeDocumento(&documento, titulo);
}

bool CarregaArquivoTexto(QTextEdit *painel, const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(f.readAll());
    painel->clear();
    painel->setAcceptRichText(true);
    painel->setHtml(html);
    painel->moveCursor(QTextCursor::Start);
    return true;
}

TfTextoInformacao::TfTextoInformacao(QWidget *parent) : TfFormPadrao(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton *b : {btnImprimir, btnSair}) {
        b->setAutoDefault(false);
        topo->addWidget(b);
    }
    topo->addStretch();
    l->addLayout(topo);
    richTexto = new QTextEdit(this);
    richTexto->setObjectName(QStringLiteral("richTexto"));
    richTexto->setReadOnly(true);
    richTexto->setPlainText(QString::fromUtf8(SEM_TEXTO_DISPONIVEL));
    l->addWidget(richTexto, 1);
    resize(640, 480);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnSair, &QPushButton::clicked, this, &TfTextoInformacao::btnSairClick);
}

void TfTextoInformacao::btnSairClick()
{
    Fechar();
}

TfLeiame::TfLeiame(QWidget *parent) : TfTextoInformacao(parent)
{
    setObjectName(QStringLiteral("fLeiame"));
    setWindowTitle(QStringLiteral("Informações Gerais"));
    HelpContext = 655;
}

TfLeiame::~TfLeiame()
{
    if (fLeiame == this)
        fLeiame = nullptr;
}

QString TfLeiame::ArquivoTexto()
{
    return PastaInstalacao() + QStringLiteral("leiame.html");
}

void TfLeiame::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Informações Gerais"));
    CarregaArquivoTexto(richTexto, ArquivoTexto());
}

void TfLeiame::btnImprimirClick()
{
    ImprimeDocumento(richTexto->document(), QStringLiteral("Informações Gerais: ") + glbProductName);
}
