#include "uAtualizarVersao.h"
#include "uInstalarNovaVersao.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvDownload.h"
#include "foundation/uGlobal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPushButton *botao(QWidget *dono, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}
} // namespace

TfAtualizarVersao::TfAtualizarVersao(QWidget *parent)
    : TfTelaDownload(parent), prvFileDesc(QLatin1String(ARQUIVO_VERSAO)), prvFileZip(QLatin1String(PACOTE_INSTALACAO)),
      prvInstallFile(QLatin1String(PROGRAMA_INSTALACAO))
{
    setObjectName(QStringLiteral("fAtualizarVersao"));
    setWindowTitle(QStringLiteral("Atualizar Versão"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Sizeable = false;
    HelpContext = 10;

    RichEdit = new QTextEdit(this);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setAcceptRichText(false);
    RichEdit->setMinimumSize(480, 220);
    chkInstalar = new QCheckBox(QStringLiteral("Instalar após baixar"), this);
    chkInstalar->setObjectName(QStringLiteral("chkInstalar"));
    chkInstalar->setChecked(true);
    lbProgress = new QLabel(this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    btnVerificar = botao(this, "btnVerificar", QStringLiteral("Verificar"));
    btnCancelar = botao(this, "btnCancelar", QStringLiteral("Cancelar"));
    btnSair = botao(this, "btnSair", QStringLiteral("Sair"));

    auto *l = new QVBoxLayout(this);
    l->addWidget(RichEdit, 1);
    l->addWidget(chkInstalar);
    l->addWidget(lbProgress);
    l->addWidget(ProgressBar);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnVerificar);
    b->addWidget(btnCancelar);
    b->addWidget(btnSair);
    l->addLayout(b);

    connect(btnVerificar, &QPushButton::clicked, this, &TfAtualizarVersao::btnVerificarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfAtualizarVersao::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfAtualizarVersao::btnSairClick);
    connect(chkInstalar, &QCheckBox::clicked, this, &TfAtualizarVersao::chkInstalarClick);

    lbProgress->hide();
    ProgressBar->hide();
    EscreveInstrucoes();
}

void TfAtualizarVersao::FormShow()
{
    TfFormPadrao::FormShow();
    EscreveInstrucoes();
}

void TfAtualizarVersao::EscreveInstrucoes()
{
    const QString pasta = RemoveBarra(glbPastaDocumentos);
    QStringList linhas;
    linhas << QStringLiteral("O pacote de instalação ") + prvFileZip + QStringLiteral(" será baixado na pasta: ")
           << QString() << pasta << QString();
    if (chkInstalar->isChecked()) {
        // the archive is unpacked into a new folder of its own; nothing is run
        linhas << QStringLiteral("Após o download do pacote, ele será descompactado numa pasta nova dentro de ") +
                      RemoveBarra(glbPastaTemp) + QStringLiteral(", que será aberta em seguida.")
               << QString() << QString() << QString() << QString() << QString();
    } else {
        linhas << QStringLiteral("Para instalar a nova versão execute o seguinte procedimento:") << QString()
               << QStringLiteral("1) Feche o aplicativo.") << QStringLiteral("2) Entre na pasta ") + pasta + '.'
               << QStringLiteral("3) Descompacte o arquivo ") + prvFileZip +
                      QStringLiteral(" de preferência nessa mesma pasta.")
               << QStringLiteral("4) Execute o programa instalador ") + prvInstallFile + '.';
    }
    RichEdit->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TfAtualizarVersao::chkInstalarClick()
{
    EscreveInstrucoes();
}

void TfAtualizarVersao::btnVerificarClick()
{
    if (prvBaixando)
        return;
    LeConfiguracoesInternet();
    if (glbDesabilitarAcesso == QLatin1String("S")) {
        ExibeMensagem(TTipoMensagem::mtWarning, TextoAcessoInternetDesabilitado());
        return;
    }

    TVersaoOferecida oferta;
    btnVerificar->setEnabled(false);
    QString motivo;
    const bool obtida = BaixaVersaoOferecida(oferta, &motivo);
    btnVerificar->setEnabled(true);
    qint64 oferecida = 0;
    // a release that is not a whole number above 0 (also a file without the
    // program's section) offers nothing
    if (!obtida || !ReleaseInteira(oferta.Release, oferecida) || oferecida <= 0) {
        if (obtida)
            motivo = QStringLiteral("O arquivo de versões do site (") + QLatin1String(ARQUIVO_VERSAO) +
                     QStringLiteral(") não informa uma versão válida do ") + glbFileDescription + QLatin1Char('.');
        else if (motivo.isEmpty())
            motivo = QStringLiteral("O arquivo de versões do site não pôde ser obtido.");
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Não foi possível iniciar o processo de download!") + QStringLiteral("\n\n") +
                          motivo);
        return;
    }
    qint64 atual = 0;
    if (!ReleaseInteira(glbProductVersion, atual))
        atual = 0;

    bool baixar;
    if (oferecida == atual)
        baixar = ConfirmaPadrao(QStringLiteral("Sua versão (") + glbFileVersion +
                                    QStringLiteral(") está atualizada.\nDeseja baixar assim mesmo ?"),
                                mrNo);
    else if (oferecida < atual)
        baixar = ConfirmaPadrao(QStringLiteral("Sua versão atual é a ") + glbFileVersion +
                                    QStringLiteral(".\nDeseja baixar a versão menos recente ") + oferta.Version +
                                    QStringLiteral("?"),
                                mrNo);
    else
        baixar = ConfirmaPadrao(QStringLiteral("Sua versão atual é a ") + glbFileVersion +
                                    QStringLiteral(".\nDeseja baixar a versão mais recente ") + oferta.Version +
                                    QStringLiteral("?"),
                                mrYes);
    if (baixar)
        Baixa();
}

void TfAtualizarVersao::Baixa()
{
    prvFileName = glbPastaDocumentos + prvFileZip;
    QFile::remove(prvFileName);
    ProgressBar->setMaximum(100);
    ProgressBar->setValue(0);
    lbProgress->setText(QStringLiteral("Download em andamento. Aguarde..."));
    lbProgress->show();
    ProgressBar->show();
    prvCancelar = false;
    prvBaixando = true;
    btnVerificar->setEnabled(false);
    btnSair->setEnabled(false);
    chkInstalar->setEnabled(false);
    const TResultadoDownload r =
        BaixaArquivo(EnderecoDownload(prvFileZip), prvFileName,
                     [this](qint64 recebidos, qint64 total) { return Progresso(recebidos, total); });
    prvBaixando = false;
    prvCancelar = false;
    btnVerificar->setEnabled(true);
    btnSair->setEnabled(true);
    chkInstalar->setEnabled(true);

    switch (r.Situacao) {
    case TSituacaoDownload::Cancelado:
        QFile::remove(prvFileName);
        ProgressBar->setValue(0);
        lbProgress->setText(QStringLiteral("Download cancelado!"));
        return;
    case TSituacaoDownload::Incompleto:
        QFile::remove(prvFileName);
        lbProgress->setText(QStringLiteral("Download incompleto!"));
        return;
    case TSituacaoDownload::Falhou:
        ProgressBar->hide();
        lbProgress->setText(QStringLiteral("Não foi possível concluir o download!"));
        ExibeMensagem(TTipoMensagem::mtError, r.Erro);
        return;
    case TSituacaoDownload::Concluido:
        break;
    }
    ProgressBar->setValue(ProgressBar->maximum());
    lbProgress->setText(QStringLiteral("Download concluído."));
    if (!chkInstalar->isChecked())
        return;
    if (ConfirmaPadrao(QStringLiteral("Deseja instalar agora a nova versão?\n(O pacote será descompactado numa "
                                      "pasta nova, que será aberta em seguida)."),
                       mrYes))
        prvPastaExtraida = InstalaNovaVersao(prvFileName, prvInstallFile);
}
