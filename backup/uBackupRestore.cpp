#include "uBackupRestore.h"
#include "backup/kvBackupSeguro.h"
#include "backup/kvTelasBackup.h"
#include "backup/qxAutoExtrator.h"
#include "backup/u2KVBackup.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TfBackupRestore *fBackupRestore = nullptr;

TfBackupRestore::TfBackupRestore(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fBackupRestore"));
    setWindowTitle(QStringLiteral("Backup/Restore Simplificada"));
    HelpContext = 575;
    Sizeable = false;

    auto *raiz = new QVBoxLayout(this);
    auto *grupos = new QHBoxLayout;
    qxGroup1 = new QGroupBox(QStringLiteral(" Gravar Backup "), this);
    qxGroup1->setObjectName(QStringLiteral("qxGroup1"));
    auto *g1 = new QGridLayout(qxGroup1);
    g1->addWidget(new QLabel(QStringLiteral("Origem"), qxGroup1), 0, 0);
    edBackupOrigem = kvtelasbackup::Edicao(qxGroup1, "edBackupOrigem", true);
    edBackupOrigem->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
    g1->addWidget(edBackupOrigem, 0, 1, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Título"), qxGroup1), 1, 0);
    edBackupTitulo = kvtelasbackup::Edicao(qxGroup1, "edBackupTitulo", false);
    g1->addWidget(edBackupTitulo, 1, 1, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Destino"), qxGroup1), 2, 0);
    edBackupDestino = kvtelasbackup::Edicao(qxGroup1, "edBackupDestino", false);
    btnSelecionarDestino = kvtelasbackup::BotaoPasta(qxGroup1, "btnSelecionarDestino",
                                                     QStringLiteral("Selecionar pasta de destino"));
    g1->addWidget(edBackupDestino, 2, 1);
    g1->addWidget(btnSelecionarDestino, 2, 2);
    listBackup = new QListWidget(qxGroup1);
    listBackup->setObjectName(QStringLiteral("listBackup"));
    listBackup->setVisible(false);
    chkAutoExtrator = new QCheckBox(QStringLiteral("Gerar arquivo auto-extrator"), qxGroup1);
    chkAutoExtrator->setObjectName(QStringLiteral("chkAutoExtrator"));
    g1->addWidget(chkAutoExtrator, 3, 1, 1, 2);
    lblServidor = new QLabel(AvisoBancoServidor(), qxGroup1);
    lblServidor->setObjectName(QStringLiteral("lblServidor"));
    lblServidor->setWordWrap(true);
    lblServidor->setVisible(!lblServidor->text().isEmpty());
    g1->addWidget(lblServidor, 4, 0, 1, 3);
    g1->setRowStretch(5, 1);
    btnIniciarBackup = new QPushButton(QStringLiteral("Gravar"), qxGroup1);
    btnIniciarBackup->setObjectName(QStringLiteral("btnIniciarBackup"));
    btnIniciarBackup->setToolTip(QStringLiteral("Iniciar Backup"));
    g1->addWidget(btnIniciarBackup, 6, 2);
    g1->setColumnStretch(1, 1);
    grupos->addWidget(qxGroup1, 1);

    qxGroup2 = new QGroupBox(QStringLiteral(" Recuperar Backup "), this);
    qxGroup2->setObjectName(QStringLiteral("qxGroup2"));
    auto *g2 = new QGridLayout(qxGroup2);
    g2->addWidget(new QLabel(QStringLiteral("Título selecionado"), qxGroup2), 0, 0);
    edRestoreTitulo = kvtelasbackup::Edicao(qxGroup2, "edRestoreTitulo", true);
    g2->addWidget(edRestoreTitulo, 0, 1, 1, 3);
    g2->addWidget(new QLabel(QStringLiteral("Destino"), qxGroup2), 1, 0);
    edRestoreDestino = kvtelasbackup::Edicao(qxGroup2, "edRestoreDestino", true);
    g2->addWidget(edRestoreDestino, 1, 1, 1, 3);
    g2->addWidget(new QLabel(QStringLiteral("Títulos disponíveis"), qxGroup2), 2, 0, 1, 4);
    listRestore = new QListWidget(qxGroup2);
    listRestore->setObjectName(QStringLiteral("listRestore"));
    listRestore->setSortingEnabled(true);
    listRestore->setContextMenuPolicy(Qt::CustomContextMenu);
    listRestore->setStyleSheet(QStringLiteral("QListWidget { background-color: #fffbf0; }"));
    g2->addWidget(listRestore, 3, 0, 1, 4);
    btnSelecionarTitulos =
        kvtelasbackup::BotaoPasta(qxGroup2, "btnSelecionarTitulos", QStringLiteral("Selecionar títulos"));
    btnEliminarTitulo =
        kvtelasbackup::BotaoPasta(qxGroup2, "btnEliminarTitulo",
                                  QStringLiteral("Eliminar título selecionado"), QStringLiteral("Eliminar"));
    btnRecuperarBackup = new QPushButton(QStringLiteral("Recuperar"), qxGroup2);
    btnRecuperarBackup->setObjectName(QStringLiteral("btnRecuperarBackup"));
    btnRecuperarBackup->setToolTip(QStringLiteral("Recuperar backup"));
    btnRecuperarBackup->setEnabled(false);
    g2->addWidget(btnSelecionarTitulos, 4, 0);
    g2->addWidget(btnEliminarTitulo, 4, 1);
    g2->addWidget(btnRecuperarBackup, 4, 3);
    g2->setColumnStretch(2, 1);
    grupos->addWidget(qxGroup2, 1);
    raiz->addLayout(grupos, 1);

    pnlProgress = new QWidget(this);
    pnlProgress->setObjectName(QStringLiteral("pnlProgress"));
    auto *lp = new QHBoxLayout(pnlProgress);
    lp->setContentsMargins(0, 0, 0, 0);
    ProgressBar = new QProgressBar(pnlProgress);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    lp->addWidget(ProgressBar);
    pnlProgress->setVisible(false);
    raiz->addWidget(pnlProgress);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    rodape->addWidget(btnSair);
    raiz->addLayout(rodape);
    resize(760, 400);

    for (TZArquivoBase *c : {static_cast<TZArquivoBase *>(&Backup), static_cast<TZArquivoBase *>(&qx2Backup)}) {
        c->OnProcessMessages = [] { QApplication::processEvents(); };
        c->SetPastasPermitidas({glbPastaAplicacao});
    }
    qx2Backup.SetRestoreOption(Tqx2Backup::ro2Override);
    qx2Backup.SetFileEntry(Tqx2Backup::fe2Create);
    qx2Backup.OnFileProgress = [this](Tqx2Backup *, const QString &, quint16 p, auto, bool &) { Progresso(p); };
    Backup.OnFileProgress = [this](TqxBackup *, const QString &, quint16 p, auto, bool &) { Progresso(p); };
    qx2Backup.OnStartBackup = [this](Tqx2Backup *, const QString &, const QString &, bool &Action,
                                     QStringList &FileList) {
        Inicio();
        try {
            prvCopia = PreparaBackupBanco(FileList, BancoDoPrograma().Arquivo, &qx2Backup);
        } catch (const EKelvaran &e) {
            prvErroCopia = e.Mensagem();
            Action = false;
        }
    };
    qx2Backup.OnFinishBackup = [this](Tqx2Backup *, const QString &, const QString &) { Fim(); };
    qx2Backup.OnFindFiles = [](Tqx2Backup *, const QString &arquivo, const QString &, const QString &, qint64,
                               bool &Action) {
        const QString a = arquivo.toUpper();
        if (a.contains(QLatin1String("PDOXUSRS.")) || a.contains(QLatin1String("PARADOX.")) ||
            QFileInfo(arquivo).suffix().toUpper() == QLatin1String("GID"))
            Action = false;
    };
    auto inicio = [this](auto *, const QString &, const QString &, bool &) { Inicio(); };
    auto fim = [this](auto *, const QString &, const QString &) { Fim(); };
    qx2Backup.OnStartRestore = inicio;
    Backup.OnStartRestore = inicio;
    qx2Backup.OnFinishRestore = fim;
    Backup.OnFinishRestore = fim;
    // every entry by its file name into the database folder, staged first
    auto descompacta = [this](auto *, const QString &CurrentFile, const QString &OriginalFile, bool &Action) {
        if (!prvRestauro || !Action || OriginalFile.startsWith(QLatin1String("NEXT:DISK")))
            return;
        const int i = qMax(OriginalFile.lastIndexOf('/'), OriginalFile.lastIndexOf('\\'));
        const QString nome = OriginalFile.mid(i + 1);
        if (nome.isEmpty() || nome == QLatin1String("..") || CompanheiroSqlite(nome)) {
            Action = false;
            return;
        }
        prvRestauro->Registra(CurrentFile, IncluiBarra(edRestoreDestino->text()) + nome);
    };
    qx2Backup.OnDecompressFile = descompacta;
    Backup.OnDecompressFile = descompacta;

    auto liga = [this](auto *emissor, auto sinal, void (TfBackupRestore::*metodo)()) {
        connect(emissor, sinal, this, [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    liga(btnIniciarBackup, &QPushButton::clicked, &TfBackupRestore::btnIniciarBackupClick);
    liga(btnRecuperarBackup, &QPushButton::clicked, &TfBackupRestore::btnRecuperarBackupClick);
    liga(listRestore, &QListWidget::itemClicked, &TfBackupRestore::listRestoreClick);
    liga(listRestore, &QListWidget::itemDoubleClicked, &TfBackupRestore::listRestoreClick);
    liga(listRestore, &QListWidget::customContextMenuRequested, &TfBackupRestore::btnEliminarTituloClick);
    liga(btnSelecionarTitulos, &QToolButton::clicked, &TfBackupRestore::btnSelecionarTitulosClick);
    liga(btnSelecionarDestino, &QToolButton::clicked, &TfBackupRestore::btnSelecionarDestinoClick);
    liga(btnEliminarTitulo, &QToolButton::clicked, &TfBackupRestore::btnEliminarTituloClick);
    connect(btnSair, &QPushButton::clicked, this, &TfBackupRestore::close);
    EscolhePasta = [this](const QString &titulo, const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, titulo, inicial);
    };
}

TfBackupRestore::~TfBackupRestore() = default;

void TfBackupRestore::FormShow()
{
    TfFormPadrao::FormShow();
    PastaBackup = glbPastaBackup;
    // (the open database's, whatever the settings name now)
    edBackupOrigem->setText(PastaBancoAberto());
    prvTituloProposto = TituloDinamicoBackup(QStringLiteral(".qxk"));
    edBackupTitulo->setText(prvTituloProposto);
    edBackupDestino->setText(PastaBackup);
    edRestoreTitulo->clear();
    edRestoreDestino->setText(PastaBancoAberto());
    PreencheListaRestore();
    edBackupTitulo->setFocus();
}

void TfBackupRestore::PreencheListaRestore()
{
    listRestore->clear();
    if (!QFileInfo(PastaBackup).isDir())
        return;
    ListaArquivos(PastaBackup, QStringLiteral("*.kvk*"), listRestore, false);
    ListaArquivos(PastaBackup, QStringLiteral("*.qxk*"), listRestore, false);
}

void TfBackupRestore::Progresso(quint16 percentual)
{
    if (pnlProgress->isVisible())
        ProgressBar->setValue(qMin<int>(percentual, 100));
}

void TfBackupRestore::Inicio()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    ProgressBar->setValue(0);
    pnlProgress->setVisible(true);
}

void TfBackupRestore::Fim()
{
    pnlProgress->setVisible(false);
    QApplication::restoreOverrideCursor();
}

void TfBackupRestore::btnIniciarBackupClick()
{
    // the title proposed and left as it was becomes a name of this moment:
    // two backups of one open screen never share a name
    QString titulo =
        kvtelasbackup::TituloDaVez(edBackupTitulo->text(), prvTituloProposto, TituloDinamicoBackup(QStringLiteral(".qxk")))
            .trimmed();
    if (titulo.isEmpty())
        titulo = prvTituloProposto = TituloDinamicoBackup(QStringLiteral(".qxk"));
    const QFileInfo fi(titulo);
    if (QLatin1Char('.') + fi.suffix().trimmed().toUpper() != QLatin1String(".QXK"))
        titulo = (fi.suffix().isEmpty() ? titulo : titulo.left(titulo.size() - fi.suffix().size() - 1)) +
                 QStringLiteral(".qxk");
    edBackupTitulo->setText(titulo);
    if (edBackupDestino->text().trimmed().isEmpty())
        edBackupDestino->setText(glbPastaBackup);
    const QString destino = IncluiBarra(edBackupDestino->text().trimmed());
    // a backup never replaces another unless the user says so
    if (!kvtelasbackup::PodeGravarBackup(destino + titulo +
                                         (chkAutoExtrator->isChecked() ? QStringLiteral(".exe") : QString()))) {
        UltimaMensagem.clear();
        return;
    }
    QDir().mkpath(destino);

    listBackup->clear();
    for (const QString &m : MascarasBaseDados())
        ListaArquivos(IncluiBarra(edBackupOrigem->text()), m, listBackup, true);
    QStringList itens;
    for (int i = 0; i < listBackup->count(); ++i)
        itens << listBackup->item(i)->text();

    prvErroCopia.clear();
    bool ok = false;
    qx2Backup.SetCompressionLevel(Tqx2Backup::clDefault);
    qx2Backup.SetFileEntry(Tqx2Backup::fe2Create);
    if (chkAutoExtrator->isChecked()) {
        const QString alvo = destino + titulo + QStringLiteral(".exe");
        QString erro;
        ok = qxAutoExtrator::Gera(Tf2KVPadraoBackup::ArquivoExtrator(), alvo,
                                  [&](QIODevice *f) {
                                      qx2Backup.SetArchiveName(alvo);
                                      qx2Backup.SetArchivePath(destino);
                                      return qx2Backup.StartStreamBackup(itens, f);
                                  },
                                  &erro);
        if (!ok && prvErroCopia.isEmpty())
            prvErroCopia = erro;
    } else {
        qx2Backup.SetArchiveName(titulo);
        qx2Backup.SetArchivePath(destino);
        ok = qx2Backup.StartBackup(itens, QString());
    }
    const QString copiado = prvCopia ? prvCopia->Original() : QString();
    prvCopia.reset();
    if (ok)
        BackupRealizado = true;
    UltimaMensagem = kvtelasbackup::MensagemBackup(ok, qx2Backup, prvErroCopia, copiado);
    ExibeMensagem(ok ? TTipoMensagem::mtInformation : TTipoMensagem::mtError, UltimaMensagem);
    if (ok) {
        const QString proximo = ProximoBackup(glbDiasBackup, glbProximoBackup, QDate::currentDate());
        if (proximo != glbProximoBackup) {
            glbProximoBackup = proximo;
            GravaConfiguracoes();
        }
    }
    PreencheListaRestore();
}

void TfBackupRestore::listRestoreClick()
{
    const auto itens = listRestore->selectedItems();
    if (itens.isEmpty())
        return;
    const QString item = itens.constFirst()->text();
    const QString sufixo = QFileInfo(item).suffix();
    prvExt = sufixo.isEmpty() ? QString() : QLatin1Char('.') + sufixo.toUpper();
    edRestoreTitulo->setText(item);
    btnRecuperarBackup->setEnabled(!edRestoreTitulo->text().isEmpty());
}

void TfBackupRestore::btnSelecionarTitulosClick()
{
    const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), PastaBackup);
    if (!p.isEmpty())
        PastaBackup = IncluiBarra(p);
    if (PastaBackup.isEmpty())
        PastaBackup = glbPastaBackup;
    edBackupDestino->setText(PastaBackup);
    PreencheListaRestore();
}

void TfBackupRestore::btnSelecionarDestinoClick()
{
    btnSelecionarTitulosClick();
}

void TfBackupRestore::btnEliminarTituloClick()
{
    const auto itens = listRestore->selectedItems();
    if (itens.isEmpty())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Enviar o arquivo selecionado para a lixeira?"), QStringLiteral("NO")))
        return;
    QListWidgetItem *item = itens.constLast();
    QString motivo;
    if (!EnviaLixeira(PastaBackup + item->text(), &motivo)) {
        ExibeMensagem(TTipoMensagem::mtError, motivo);
        return;
    }
    delete item;
    edRestoreTitulo->clear();
    btnRecuperarBackup->setEnabled(false);
}

bool TfBackupRestore::Restaura()
{
    const QString arquivo = PastaBackup + edRestoreTitulo->text();
    prvRestauro = std::make_unique<TRestauracaoSegura>(glbPastaBaseDados);
    struct TLimpa
    {
        std::unique_ptr<TRestauracaoSegura> &r;
        ~TLimpa() { r.reset(); }
    } limpa{prvRestauro};
    const QString preparo = prvRestauro->PastaPreparo();
    if (preparo.isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível criar a pasta temporária da restauração em ") +
                        glbPastaBaseDados);
    if (!kvtelasbackup::RestauraArquivo(arquivo, prvExt, preparo, qx2Backup, Backup))
        return false;
    prvRestauro->Conclui(BancoParaRestauracao(arquivo));
    return true;
}

void TfBackupRestore::btnRecuperarBackupClick()
{
    UltimaRestauracaoOk = false;
    if (edRestoreTitulo->text().trimmed().isEmpty()) {
        UltimaMensagem = QStringLiteral("O título deve ser selecionado!");
        ExibeMensagem(TTipoMensagem::mtWarning, UltimaMensagem);
        edRestoreTitulo->setFocus();
        return;
    }
    QString falha;
    try {
        UltimaRestauracaoOk = Restaura();
    } catch (const ERestauracaoDesistida &) {
        // the user said no: nothing was replaced, nothing to report
        UltimaMensagem.clear();
        return;
    } catch (const EKelvaran &e) {
        falha = e.Mensagem();
    }
    TZArquivoBase &c = prvExt == QLatin1String(".KVK") ? static_cast<TZArquivoBase &>(Backup) : qx2Backup;
    if (UltimaRestauracaoOk) {
        UltimaMensagem = QStringLiteral("Restauração concluída!\r\n\r\nTotal de arquivos previsto: %1\r\n"
                                        "Total de arquivos restaurados: %2")
                             .arg(c.FileCount())
                             .arg(c.FilesWorked());
        ExibeMensagem(TTipoMensagem::mtInformation, UltimaMensagem);
    } else {
        // refused: nothing was replaced, so nothing is checked (the check
        // writes to the database)
        UltimaMensagem = TextoRestauracaoNaoConcluida(falha, c);
        ExibeMensagem(TTipoMensagem::mtError, UltimaMensagem);
        return;
    }
    VerificaBaseDadosAposRestauracao(TextoVerificacaoBackup());
}
