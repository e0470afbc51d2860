#include "uMensagemAlerta.h"
#include "backup/qxArquivoBase.h"
#include "data/uCorrecoes.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

TfMensagemAlerta *fMensagemAlerta = nullptr;
int glbEsperaVerificacaoMs = 3000;

TfMensagemAlerta::TfMensagemAlerta(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fMensagemAlerta"));
    setWindowTitle(QStringLiteral("Atenção!"));
    Sizeable = false;
    memMensagem = new QTextEdit(this);
    memMensagem->setObjectName(QStringLiteral("memMensagem"));
    memMensagem->setReadOnly(true);
    memMensagem->setFrameShape(QFrame::NoFrame);
    QPalette p = memMensagem->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
    memMensagem->setPalette(p);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(memMensagem);
    // the text's five lines whole, whatever size the centring asks
    setMinimumSize(440, 140);
}

void TfMensagemAlerta::FormShow()
{
    TfFormPadrao::FormShow();
    memMensagem->append(mensagem.isEmpty() ? QStringLiteral("Aguarde...") : mensagem);
    memMensagem->selectAll();
    memMensagem->setAlignment(Qt::AlignCenter);
    QTextCursor c = memMensagem->textCursor();
    c.clearSelection();
    memMensagem->setTextCursor(c);
}

QString TextoVerificacaoBackup()
{
    return QStringLiteral("Verificação da base de dados em andamento!\r\nAguarde até surgir a mensagem\r\n"
                          "\"Verificação da base de dados concluída!\"\r\nna próxima tela");
}

QString TextoVerificacaoZip()
{
    return QStringLiteral("Verificação da base de dados em andamento!\r\nAguarde mensagem\r\n"
                          "\"Verificação da base de dados concluída!\"");
}

void VerificaBaseDadosAposRestauracao(const QString &textoEspera)
{
    QMainWindow *principal = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMainWindow *>(w))
            principal = m;
    {
        struct TTrava {
            QWidget *w;
            explicit TTrava(QWidget *j) : w(j)
            {
                if (w)
                    w->setUpdatesEnabled(false);
            }
            ~TTrava()
            {
                if (w)
                    w->setUpdatesEnabled(true);
                delete fMensagemAlerta;
                fMensagemAlerta = nullptr;
            }
        } trava(principal);
        // owned by the restore screen when it is modal, so that the window
        // manager keeps the wait window above it
        if (!fMensagemAlerta)
            fMensagemAlerta = new TfMensagemAlerta(
                QApplication::activeModalWidget() ? QApplication::activeModalWidget() : principal);
        fMensagemAlerta->mensagem = textoEspera;
        fMensagemAlerta->show();
        CentralizaNaJanelaPrincipal(fMensagemAlerta);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QEventLoop espera;
        QTimer::singleShot(glbEsperaVerificacaoMs, &espera, &QEventLoop::quit);
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (fdmKelvaran && fdmKelvaran->Conectado()) {
        fdmKelvaran->EstruturaBaseDados();
        EstruturaDados(*fdmKelvaran);
        AtualizaBaseDados(*fdmKelvaran);
    }
    ExibeMensagem(TTipoMensagem::mtInformation,
                  QStringLiteral("Verificação da base de dados concluída!\r\n\r\nPressione OK"));
}

namespace
{

QList<QMdiSubWindow *> telasAbertas()
{
    QList<QMdiSubWindow *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QMdiSubWindow *sw : w->findChildren<QMdiSubWindow *>())
            if (sw->isVisible())
                r << sw;
    return r;
}

bool confirmaRestauracao(const QString &arquivo, const QString &banco)
{
    const QFileInfo backup(arquivo);
    QString texto = QStringLiteral("Restaurar o backup \"%1\", de %2?\r\n\r\nA base de dados atual (%3) será "
                                   "substituída pela do backup, e os demais arquivos do backup substituirão os de "
                                   "mesmo nome.")
                        .arg(backup.fileName(), backup.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                             QDir::toNativeSeparators(banco));
    const bool telas = !telasAbertas().isEmpty();
    if (telas)
        texto += QStringLiteral("\r\n\r\nAs telas abertas serão fechadas para a restauração da base de dados.");
    if (!ConfirmaSimNao(texto + QStringLiteral("\r\nContinuar?"), QStringLiteral("NO")))
        throw ERestauracaoDesistida(QStringLiteral("A restauração foi cancelada."));
    if (!telas)
        return true;
    for (QMdiSubWindow *sw : telasAbertas())
        sw->close();
    // the closed screens release their queries now, not after the restore
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return telasAbertas().isEmpty();
}

} // namespace

TBancoAberto BancoParaRestauracao(const QString &arquivo)
{
    TBancoAberto b = BancoDoPrograma();
    if (!b.Arquivo.isEmpty())
        b.Libera = [arquivo, banco = b.Arquivo] { return confirmaRestauracao(arquivo, banco); };
    return b;
}

QString TextoRestauracaoNaoConcluida(const QString &falha, const TZArquivoBase &arquivo)
{
    return TextoRestauracaoNaoConcluida(falha.isEmpty() ? arquivo.MotivoFalha() : falha);
}

QString TextoRestauracaoNaoConcluida(const QString &motivo)
{
    QString texto = QStringLiteral("A restauração não foi concluída: nenhum arquivo foi substituído.");
    if (!motivo.isEmpty())
        texto += QStringLiteral("\r\n\r\n") + QString(motivo).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return texto;
}
