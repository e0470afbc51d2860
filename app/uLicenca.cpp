#include "uLicenca.h"
#include "foundation/uGlobal.h"

#include <QTextEdit>

TfLicenca *fLicenca = nullptr;

TfLicenca::TfLicenca(QWidget *parent) : TfTextoInformacao(parent)
{
    setObjectName(QStringLiteral("fLicenca"));
    setWindowTitle(QStringLiteral("Termo de Licenciamento"));
    HelpContext = 660;
}

TfLicenca::~TfLicenca()
{
    if (fLicenca == this)
        fLicenca = nullptr;
}

QString TfLicenca::ArquivoTexto()
{
    return PastaInstalacao() + QStringLiteral("licenca.html");
}

void TfLicenca::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Termo de Licenciamento"));
    CarregaArquivoTexto(richTexto, ArquivoTexto());
}

void TfLicenca::btnImprimirClick()
{
    ImprimeDocumento(richTexto->document(), QStringLiteral("Termo de Licenciamento: ") + glbProductName);
}
