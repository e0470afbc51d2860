#include "uSplash.h"
#include "uInstalarNovaVersao.h"
#include "components/qxFileVersion.h"
#include "components/qxGradient.h"
#include "foundation/kvDownload.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <QVBoxLayout>

namespace {
TVerificacaoVersao prvVerifica = VerificaNovaVersao;
TOfertaVersao prvOferta = OfertaNovaVersao;
} // namespace

void DefineVerificacaoVersao(TVerificacaoVersao verifica, TOfertaVersao oferta)
{
    prvVerifica = verifica;
    prvOferta = oferta;
}

void LeVersaoPrograma(TqxFileVersion &FileVersion)
{
    const QString programa = TqxFileVersion::ProgramaAtual();
    FileVersion.GetFileResources(programa);
    glbCompanyName = FileVersion.CompanyName();
    glbFileDescription = FileVersion.FileDescription();
    glbFileVersion = FileVersion.FileVersion();
    glbInternalName = FileVersion.InternalName();
    glbLegalCopyright = FileVersion.LegalCopyright();
    glbLegalTrademarks = FileVersion.LegalTrademarks();
    glbOriginalFilename = FileVersion.OriginalFilename();
    glbProductName = FileVersion.ProductName();
    glbProductVersion = FileVersion.ProductVersion();
    glbComments = FileVersion.Comments();
    glbReleaseDate = FileVersion.GetValue(programa, "ReleaseDate");
    glbBuilder = FileVersion.GetValue(programa, "Builder");
    glbHelpTitle = FileVersion.GetValue(programa, "HelpTitle");
}

QString LinhaVersao(const QString &fileVersion, const QString &productVersion, const QString &releaseDate)
{
    return "Versão " + fileVersion + " - Referência " + productVersion + " - " + releaseDate;
}

QString NormalizaRelease(const QString &productVersion)
{
    bool ok = false;
    productVersion.toInt(&ok);
    return ok ? productVersion : QStringLiteral("0");
}

bool ReleaseMaisNova(const QString &nova, const QString &atual)
{
    qint64 n = 0, a = 0;
    if (!ReleaseInteira(nova, n))
        return false;
    if (!ReleaseInteira(atual, a))
        a = 0;
    return n > 0 && n > a;
}

TfSplash::TfSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("fSplash");
    setFixedSize(392, 216);
    auto *fundo = new TqxGradient(this);
    fundo->setObjectName("Gradient");
    fundo->SetStyle(gsDiamond);
    fundo->SetColorEnd(QColor(191, 205, 219)); // the inactive-caption colour
    fundo->setGeometry(rect());
    fundo->lower();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    lbTitulo = new QLabel("Lartavo", this);
    lbTitulo->setObjectName("lbTitulo");
    QFont f = lbTitulo->font();
    f.setPixelSize(32);
    f.setBold(true);
    f.setItalic(true);
    lbTitulo->setFont(f);
    lbTitulo->setStyleSheet("color: navy; background: transparent;");
    lbVersao = new QLabel(this);
    lbVersao->setObjectName("lbVersao");
    lbCopyright = new QLabel(this);
    lbCopyright->setObjectName("lbCopyright");
    lbComentarios = new QLabel(this);
    lbComentarios->setObjectName("lbComentarios");
    lbCarregando = new QLabel("Carregando e configurando o aplicativo. Aguarde...", this);
    lbCarregando->setObjectName("lbCarregando");
    lbCarregando->setWordWrap(true); // (a wait for another workstation takes two lines)
    layout->addWidget(lbTitulo);
    layout->addStretch();
    for (QLabel *l : {lbVersao, lbCopyright, lbComentarios, lbCarregando})
        layout->addWidget(l);
    FileVersion = new TqxFileVersion(this);
    if (QScreen *tela = screen())
        move(tela->geometry().center() - rect().center());
    FormCreate();
}

void TfSplash::FormCreate()
{
    lbVersao->clear();
    lbCopyright->clear();
    lbComentarios->clear();
    LeVersaoPrograma(*FileVersion);
    lbVersao->setText(LinhaVersao(glbFileVersion, glbProductVersion, glbReleaseDate));
    lbCopyright->setText(glbLegalCopyright);
    lbComentarios->setText(glbComments);
    glbProductVersion = NormalizaRelease(glbProductVersion);
    CriaPastas();
}

bool TfSplash::MostraPintado(int esperaMs)
{
    show();
    raise();
    // under a window manager the window is mapped some time after show():
    // painting before that paints nothing on the screen
    QElapsedTimer relogio;
    relogio.start();
    auto exposta = [this] { return windowHandle() && windowHandle()->isExposed(); };
    while (!exposta() && relogio.elapsed() < esperaMs) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (!exposta())
            QThread::msleep(5);
    }
    const bool pintada = exposta();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::sync();
    return pintada;
}

void TfSplash::FormHide()
{
    LeConfiguracoes();
    if (glbVerificarVersao != "1")
        return;
    glbInformacaoVersao = TInformacaoVersao();
    if (prvVerifica)
        prvVerifica();
    if (ReleaseMaisNova(glbInformacaoVersao.NewProductVersion, glbInformacaoVersao.OldProductVersion) &&
        prvOferta)
        prvOferta();
}
