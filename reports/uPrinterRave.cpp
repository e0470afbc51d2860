#include "reports/uPrinterRave.h"
#include "foundation/kvControles.h"
#include "components/qxComum.h"

#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "reports/uPreviewRave.h"
#include "reports/udmRave.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

QPointer<TfPrinterRave> fPrinterRave;

namespace {

TRelatorioMemoria *Relatorio()
{
    return fPreviewRave ? &fPreviewRave->Relatorio() : nullptr;
}

std::function<bool(QPrinter &)> &escolhaImpressora()
{
    static std::function<bool(QPrinter &)> f;
    return f;
}

QString NomeImpressora()
{
    const TRelatorioMemoria *r = Relatorio();
    if (r && !r->ArquivoImpressao.isEmpty())
        return QStringLiteral("Imprimir para arquivo (PDF): ") + r->ArquivoImpressao;
    QString nome = r ? r->Impressora : QString();
    if (nome.isEmpty())
        nome = ImpressoraPadrao();
    return nome.isEmpty() ? QStringLiteral("Não há impressora instalada!") : nome;
}

// A page box as a whole number; the message naming the box otherwise.
int Inteiro(const QLineEdit *edicao)
{
    return qxInteiroDaCaixa(edicao, edicao->text());
}

} // namespace

TfPrinterRave::TfPrinterRave(QWidget *AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("fPrinterRave"));
    setWindowTitle(QStringLiteral("Imprimir"));
    auto *raiz = new QVBoxLayout(this);

    auto *grpImpressora = new QGroupBox(QStringLiteral(" Impressora selecionada "), this);
    grpImpressora->setObjectName(QStringLiteral("grpImpressora"));
    auto *li = new QHBoxLayout(grpImpressora);
    edImpressora = new QLineEdit(grpImpressora);
    edImpressora->setObjectName(QStringLiteral("edImpressora"));
    edImpressora->setReadOnly(true);
    li->addWidget(edImpressora);
    raiz->addWidget(grpImpressora);

    auto *grpPaginas = new QGroupBox(QStringLiteral(" Páginas "), this);
    grpPaginas->setObjectName(QStringLiteral("grpPaginas"));
    auto *lp = new QGridLayout(grpPaginas);
    rbTodas = new QRadioButton(QStringLiteral("Todas"), grpPaginas);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbTodas->setChecked(true);
    rbSelecao = new QRadioButton(QStringLiteral("Seleção"), grpPaginas);
    rbSelecao->setObjectName(QStringLiteral("rbSelecao"));
    edSelecao = new QLineEdit(QStringLiteral("1-1"), grpPaginas);
    edSelecao->setObjectName(QStringLiteral("edSelecao"));
    rbPaginas = new QRadioButton(QStringLiteral("Páginas"), grpPaginas);
    rbPaginas->setObjectName(QStringLiteral("rbPaginas"));
    edDe = new QLineEdit(QStringLiteral("1"), grpPaginas);
    edDe->setObjectName(QStringLiteral("edDe"));
    edDe->setMaxLength(4);
    edAte = new QLineEdit(QStringLiteral("9999"), grpPaginas);
    edAte->setObjectName(QStringLiteral("edAte"));
    edAte->setMaxLength(4);
    // the two page boxes are named by their line's option in a message
    DefineHint(edDe, QStringLiteral("Páginas"));
    DefineHint(edAte, QStringLiteral("Páginas"));
    lp->addWidget(rbTodas, 0, 0);
    lp->addWidget(rbSelecao, 1, 0);
    lp->addWidget(edSelecao, 1, 1, 1, 3);
    lp->addWidget(rbPaginas, 2, 0);
    lp->addWidget(new QLabel(QStringLiteral("de"), grpPaginas), 2, 1);
    lp->addWidget(edDe, 2, 2);
    auto *lbA = new QLabel(QStringLiteral("a"), grpPaginas);
    lp->addWidget(lbA, 2, 3);
    lp->addWidget(edAte, 2, 4);
    raiz->addWidget(grpPaginas);

    auto *lc = new QHBoxLayout;
    lc->addWidget(new QLabel(QStringLiteral("Cópias"), this));
    edCopias = new QSpinBox(this);
    edCopias->setObjectName(QStringLiteral("edCopias"));
    edCopias->setRange(1, 9999);
    edCopias->setValue(1);
    lc->addWidget(edCopias);
    lc->addStretch(1);
    raiz->addLayout(lc);

    auto *lb = new QHBoxLayout;
    auto *btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setDefault(true);
    auto *btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    auto *btnOpcoes = new QPushButton(QStringLiteral("Opções"), this);
    btnOpcoes->setObjectName(QStringLiteral("btnOpcoes"));
    lb->addStretch(1);
    lb->addWidget(btnImprimir);
    lb->addWidget(btnSair);
    lb->addWidget(btnOpcoes);
    raiz->addLayout(lb);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { Imprimir(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOpcoes, &QPushButton::clicked, this, [this] { Opcoes(); });

    edImpressora->setText(NomeImpressora());
    if (TRelatorioMemoria *r = Relatorio()) {
        r->PrimeiraPagina = 1;
        r->UltimaPagina = 9999;
        r->Selecao.clear();
    }
    CentralizaNaJanelaPrincipal(this);
}

void TfPrinterRave::DefineEscolhaImpressora(std::function<bool(QPrinter &)> escolha)
{
    escolhaImpressora() = std::move(escolha);
}

void TfPrinterRave::Imprimir()
{
    TRelatorioMemoria *r = Relatorio();
    if (!r)
        return;
    // every print takes the choice on screen: "Todas" prints the whole
    // document even after a print of some pages from the same dialog
    int primeira = 1, ultima = 9999;
    QString selecao;
    if (rbSelecao->isChecked()) {
        selecao = edSelecao->text();
        kvrel::PaginasImpressao(r->NumeroPaginas(), 1, 9999, selecao); // checks the text
    } else if (rbPaginas->isChecked()) {
        primeira = Inteiro(edDe);
        ultima = Inteiro(edAte);
    }
    r->PrimeiraPagina = primeira;
    r->UltimaPagina = ultima;
    r->Selecao = selecao;
    r->Copias = edCopias->value();
    r->Imprime();
}

void TfPrinterRave::Opcoes()
{
    TRelatorioMemoria *r = Relatorio();
    QPrinter impressora(QPrinter::HighResolution);
    if (r && !r->Impressora.isEmpty())
        impressora.setPrinterName(r->Impressora);
    if (r && !r->ArquivoImpressao.isEmpty()) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(r->ArquivoImpressao);
    }
    bool confirmado = false;
    if (escolhaImpressora()) {
        confirmado = escolhaImpressora()(impressora);
    } else {
        QPrintDialog dialogo(&impressora, this);
        confirmado = dialogo.exec() == QDialog::Accepted;
    }
    if (!confirmado)
        return;
    if (r) {
        // "print to file" is kept as the file to print to; a printer
        // chosen afterwards takes its place again
        const bool arquivo =
            impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().trimmed().isEmpty();
        r->ArquivoImpressao = arquivo ? impressora.outputFileName() : QString();
        r->Impressora = arquivo ? QString() : impressora.printerName();
    }
    edImpressora->setText(NomeImpressora());
}
