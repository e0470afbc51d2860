#include "uInstalarNovaVersao.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvDownload.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <climits>

TfInstalarNovaVersao *fInstalarNovaVersao = nullptr;

namespace {
QLabel *rotulo(QWidget *dono, const char *nome, const QString &texto = QString())
{
    auto *l = new QLabel(texto, dono);
    l->setObjectName(QLatin1String(nome));
    return l;
}

QPushButton *botao(QWidget *dono, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, dono);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}
} // namespace

void MostraProgressoDownload(QProgressBar *barra, QLabel *rotulo, qint64 recebidos, qint64 total)
{
    if (total > 0) {
        // a bar holds int positions: very long archives are shown in thousandths
        const bool escala = total > INT_MAX;
        const int maximo = escala ? 1000 : int(total);
        const int posicao = escala ? int(recebidos * 1000 / total) : int(qMin(recebidos, total));
        if (barra->maximum() != maximo)
            barra->setMaximum(maximo);
        barra->setValue(posicao);
        if (recebidos < total)
            rotulo->setText(QStringLiteral("Download em ... ") + Percentual(double(recebidos), double(total)));
        barra->repaint();
        rotulo->repaint();
    }
    // the screen keeps painting and its Cancelar button answers
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TfInstalarNovaVersao::TfInstalarNovaVersao(QWidget *parent) : TfTelaDownload(parent)
{
    setObjectName(QStringLiteral("fInstalarNovaVersao"));
    Sizeable = false;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    pnlAviso = rotulo(this, "pnlAviso");
    pnlAviso->setFrameShape(QFrame::StyledPanel);
    pnlAviso->setAutoFillBackground(true);
    pnlAviso->setBackgroundRole(QPalette::ToolTipBase);
    pnlAviso->setForegroundRole(QPalette::ToolTipText);
    pnlAviso->setMargin(8);
    lblVersaoCorrente = rotulo(this, "lblVersaoCorrente", QStringLiteral("Versão corrente:"));
    lbVersaoCorrente = rotulo(this, "lbVersaoCorrente");
    lbReferenciaCorrente = rotulo(this, "lbReferenciaCorrente");
    lblVersaoDisponivel = rotulo(this, "lblVersaoDisponivel", QStringLiteral("Versão disponível:"));
    lbVersaoDisponivel = rotulo(this, "lbVersaoDisponivel");
    lbReferenciaDisponivel = rotulo(this, "lbReferenciaDisponivel");
    lblAtualize = rotulo(this, "lblAtualize", QStringLiteral("Faça a atualização agora ou o mais breve possível."));
    lbProgress = rotulo(this, "lbProgress");
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    btnAtualizar = botao(this, "btnAtualizar", QStringLiteral("Atualizar"));
    btnSair = botao(this, "btnSair", QStringLiteral("Sair"));
    btnCancelar = botao(this, "btnCancelar", QStringLiteral("Cancelar"));
    btnCancelar->setEnabled(false);

    auto *l = new QVBoxLayout(this);
    l->addWidget(pnlAviso);
    auto *g = new QGridLayout;
    g->addWidget(lblVersaoCorrente, 0, 0);
    g->addWidget(lbVersaoCorrente, 0, 1);
    g->addWidget(lbReferenciaCorrente, 0, 2);
    g->addWidget(lblVersaoDisponivel, 1, 0);
    g->addWidget(lbVersaoDisponivel, 1, 1);
    g->addWidget(lbReferenciaDisponivel, 1, 2);
    g->setColumnStretch(2, 1);
    l->addLayout(g);
    l->addWidget(lblAtualize);
    l->addWidget(lbProgress);
    l->addWidget(ProgressBar);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnAtualizar);
    b->addWidget(btnCancelar);
    b->addWidget(btnSair);
    l->addLayout(b);

    connect(btnAtualizar, &QPushButton::clicked, this, &TfInstalarNovaVersao::btnAtualizarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfInstalarNovaVersao::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfInstalarNovaVersao::btnSairClick);

    setWindowTitle(QStringLiteral("  Atualizador do ") + glbProductName);
    pnlAviso->setText(QStringList{QStringLiteral("   Uma nova versão do ") + glbProductName +
                                      QStringLiteral(" está disponível."),
                                  QStringLiteral("   Se você não pretende atualizar agora, clique em \"Sair\" ou "
                                                 "tecle <ESC>."),
                                  QStringLiteral("   Para desabilitar a verificação automática de versão, veja a "
                                                 "opção"),
                                  QStringLiteral("   Ferramentas > Preferências > Documentos > Internet.")}
                          .join(QLatin1Char('\n')));
    pnlAviso->setTextFormat(Qt::PlainText);
    for (QLabel *v : {lbVersaoCorrente, lbReferenciaCorrente, lbVersaoDisponivel, lbReferenciaDisponivel})
        v->clear();
    lbProgress->hide();
    ProgressBar->hide();
}

void TfInstalarNovaVersao::FormShow()
{
    TfFormPadrao::FormShow();
    lbVersaoCorrente->setText(glbFileVersion);
    lbReferenciaCorrente->setText(QStringLiteral("Referência ") + glbProductVersion + QStringLiteral(" - ") +
                                  glbReleaseDate);
    lbVersaoDisponivel->setText(glbInformacaoVersao.FileVersion);
    lbReferenciaDisponivel->setText(QStringLiteral("Referência ") + glbInformacaoVersao.NewProductVersion +
                                    QStringLiteral(" - ") + glbInformacaoVersao.ReleaseDate);
    // centred on the desktop
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfInstalarNovaVersao::btnAtualizarClick()
{
    if (prvBaixando)
        return;
    const QString arquivo = glbPastaDocumentos + QLatin1String(PACOTE_INSTALACAO);
    QFile::remove(arquivo);
    ProgressBar->setMaximum(100);
    ProgressBar->setValue(0);
    ProgressBar->show();
    lbProgress->show();
    lbProgress->setText(QStringLiteral("Download em andamento. Aguarde..."));
    prvCancelar = false;
    prvBaixando = true;
    btnCancelar->setEnabled(true);
    btnAtualizar->setEnabled(false);
    btnSair->setEnabled(false);
    const TResultadoDownload r = BaixaArquivo(EnderecoDownload(QLatin1String(PACOTE_INSTALACAO)), arquivo,
                                              [this](qint64 recebidos, qint64 total) {
                                                  return Progresso(recebidos, total);
                                              });
    prvBaixando = false;
    prvCancelar = false;
    btnCancelar->setEnabled(false);
    btnAtualizar->setEnabled(true);
    btnSair->setEnabled(true);

    switch (r.Situacao) {
    case TSituacaoDownload::Cancelado:
        ProgressBar->setValue(0);
        lbProgress->setText(QStringLiteral("Download cancelado!"));
        return;
    case TSituacaoDownload::Incompleto:
        lbProgress->setText(QStringLiteral("Download incompleto!"));
        return;
    case TSituacaoDownload::Falhou:
        lbProgress->setText(QStringLiteral("Não foi possível concluir o download!"));
        ExibeMensagem(TTipoMensagem::mtError, r.Erro);
        return;
    case TSituacaoDownload::Concluido:
        break;
    }
    ProgressBar->setValue(ProgressBar->maximum());
    lbProgress->setText(QStringLiteral("Download concluído."));
    prvPastaExtraida = InstalaNovaVersao(arquivo, QLatin1String(PROGRAMA_INSTALACAO));
    if (!prvPastaExtraida.isEmpty())
        done(QDialog::Accepted);
}

bool TfTelaDownload::Progresso(qint64 recebidos, qint64 total)
{
    if (prvCancelar)
        return false;
    MostraProgressoDownload(ProgressBar, lbProgress, recebidos, total);
    return !prvCancelar;
}

void TfTelaDownload::btnCancelarClick()
{
    prvCancelar = true;
}

void TfTelaDownload::btnSairClick()
{
    if (prvBaixando)
        return;
    Fechar();
}

void TfTelaDownload::closeEvent(QCloseEvent *e)
{
    // closing while the archive comes in stops the transfer first
    if (prvBaixando) {
        prvCancelar = true;
        e->ignore();
        return;
    }
    TfFormPadrao::closeEvent(e);
}

void TfTelaDownload::reject()
{
    if (prvBaixando) {
        prvCancelar = true;
        return;
    }
    TfFormPadrao::reject();
}

QString InstalaNovaVersao(const QString &arquivo, const QString &instalador)
{
    if (!QFileInfo(arquivo).isFile()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Programa de instalação não disponível!"));
        return QString();
    }
    QString pasta;
    try {
        pasta = ExtraiPacoteInstalacao(arquivo, instalador);
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        return QString();
    }
    ExibeMensagem(TTipoMensagem::mtInformation,
                  QStringLiteral("O pacote de instalação foi descompactado na pasta:\n") + RemoveBarra(pasta) +
                      QStringLiteral("\n\nNenhum programa foi executado. Para instalar a nova versão, feche o "
                                     "aplicativo e siga as instruções contidas nessa pasta."));
    ExecutaArquivo(nullptr, pasta);
    return pasta;
}

void OfertaNovaVersao()
{
    try {
        fInstalarNovaVersao = new TfInstalarNovaVersao(nullptr);
        fInstalarNovaVersao->exec();
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromLocal8Bit(e.what()));
    }
    delete fInstalarNovaVersao;
    fInstalarNovaVersao = nullptr;
}
