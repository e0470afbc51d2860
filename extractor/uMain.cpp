#include "uMain.h"
#include "backup/qxAutoExtrator.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zelnor
{

namespace
{
QString nomeArquivo(const QString &caminho)
{
    const int i = qMax(caminho.lastIndexOf('/'), caminho.lastIndexOf('\\'));
    return caminho.mid(i + 1);
}

QString pastaDe(const QString &caminho)
{
    const int i = qMax(caminho.lastIndexOf('/'), caminho.lastIndexOf('\\'));
    return i < 0 ? QString() : caminho.left(i);
}

QString incluiBarra(const QString &pasta)
{
    const QString p = pasta.trimmed();
    return p.isEmpty() || p.endsWith('/') ? p : p + '/';
}

// A panel of the status bar: framed and with a margin, so neighbouring
// panels never run together, and at least as wide as its text.
QLabel *painel(QStatusBar *barra, int largura)
{
    auto *l = new QLabel(barra);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setIndent(4);
    l->setMinimumWidth(largura);
    barra->addWidget(l);
    return l;
}
} // namespace

TfMain::TfMain(const QString &arquivo, QWidget *parent)
    : QMainWindow(parent), pArq1(arquivo.isEmpty() ? QCoreApplication::applicationFilePath() : arquivo)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Zelnor Auto-extrator"));
    auto *centro = new QWidget(this);
    setCentralWidget(centro);
    auto *raiz = new QVBoxLayout(centro);

    ListView = new QTreeWidget(centro);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Data"), QStringLiteral("Hora"),
                               QStringLiteral("Tamanho"), QStringLiteral("Pasta original")});
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    // name, date, time and size as wide as their captions and values in the
    // window's font; the folder takes the rest
    for (int c = 0; c <= 3; ++c)
        ListView->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    raiz->addWidget(ListView, 1);

    auto *baixo = new QHBoxLayout;
    grpLocalExtracao = new QGroupBox(QStringLiteral(" Opções de extração "), centro);
    grpLocalExtracao->setObjectName(QStringLiteral("grpLocalExtracao"));
    auto *g = new QGridLayout(grpLocalExtracao);
    radPastaOriginal = new QRadioButton(QStringLiteral("Pasta original do arquivo"), grpLocalExtracao);
    radPastaOriginal->setObjectName(QStringLiteral("radPastaOriginal"));
    radPastaIndicada = new QRadioButton(QStringLiteral("Pasta indicada ao lado - >"), grpLocalExtracao);
    radPastaIndicada->setObjectName(QStringLiteral("radPastaIndicada"));
    radPastaIndicada->setChecked(true);
    edPastaIndicada = new QLineEdit(grpLocalExtracao);
    edPastaIndicada->setObjectName(QStringLiteral("edPastaIndicada"));
    btnSelecionaPasta = new QPushButton(QStringLiteral("..."), grpLocalExtracao);
    btnSelecionaPasta->setObjectName(QStringLiteral("btnSelecionaPasta"));
    btnSelecionaPasta->setToolTip(QStringLiteral("Selecione a pasta"));
    cbSeguranca = new QComboBox(grpLocalExtracao);
    cbSeguranca->setObjectName(QStringLiteral("cbSeguranca"));
    cbSeguranca->addItems({QStringLiteral("1 - Extrair incondicionalmente"),
                           QStringLiteral("2 - Atualizar apenas arquivos existentes"),
                           QStringLiteral("3 - Não atualizar arquivos existentes"),
                           QStringLiteral("4 - Extrair se o arquivo não existir ou se for mais recente"),
                           QStringLiteral("5 - Atualizar arquivos existentes e mais recentes")});
    g->addWidget(radPastaOriginal, 0, 0);
    g->addWidget(radPastaIndicada, 1, 0);
    g->addWidget(edPastaIndicada, 1, 1);
    g->addWidget(btnSelecionaPasta, 1, 2);
    g->addWidget(cbSeguranca, 2, 0, 1, 3);
    g->setColumnStretch(1, 1);
    baixo->addWidget(grpLocalExtracao, 1);
    auto *botoes = new QVBoxLayout;
    btnMarcarTodos = new QPushButton(QStringLiteral("Marcar todos"), centro);
    btnMarcarTodos->setObjectName(QStringLiteral("btnMarcarTodos"));
    btnDesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"), centro);
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    btnExtrair = new QPushButton(QStringLiteral("Extrair"), centro);
    btnExtrair->setObjectName(QStringLiteral("btnExtrair"));
    btnSair = new QPushButton(QStringLiteral("Sair"), centro);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton *b : {btnMarcarTodos, btnDesmarcarTodos, btnExtrair, btnSair})
        botoes->addWidget(b);
    baixo->addLayout(botoes);
    raiz->addLayout(baixo);
    ProgressBar = new QProgressBar(centro);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setVisible(false);
    raiz->addWidget(ProgressBar);

    StatusBar0 = painel(statusBar(), 215);
    StatusBar1 = painel(statusBar(), 215);
    StatusBar2 = painel(statusBar(), 50);
    resize(760, 480);

    // short titles the window manager shows whole, and buttons in Portuguese
    // (this program loads no translation of Qt's own texts)
    Mensagem = [this](const QString &texto) {
        QMessageBox::information(this, QStringLiteral("Informação"), texto);
    };
    MensagemErro = [this](const QString &texto) { QMessageBox::critical(this, QStringLiteral("Erro"), texto); };
    Confirma = [this](const QString &texto) {
        QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), texto, QMessageBox::NoButton,
                          this);
        QPushButton *sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        caixa.setDefaultButton(caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole));
        caixa.exec();
        return caixa.clickedButton() == sim;
    };
    EscolhePasta = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione a pasta"));
    };
    TZArquivoBase::DefineCaixaMensagem([this](const QString &texto) { Aviso(texto); });

    qx2Backup.SetLanguage(Tqx2Backup::lg2Portuguese);
    qx2Backup.OnDisplayMessage = [this](Tqx2Backup *, const QString &texto, Tqx2Backup::TZOperation, bool &) {
        Aviso(texto);
    };
    qx2Backup.OnProcessMessages = [] { QApplication::processEvents(); };
    qx2Backup.OnGetFileEntry = [this](Tqx2Backup *, const QString &arquivo, const QString &data,
                                      const QString &hora, qint64 tamanho, qint64) {
        auto *it = new QTreeWidgetItem(ListView);
        it->setText(0, nomeArquivo(arquivo));
        it->setText(1, data);
        it->setText(2, hora);
        it->setText(3, QString::number(tamanho));
        it->setText(4, pastaDe(arquivo));
        it->setData(0, Qt::UserRole, arquivo);
        for (int c = 1; c <= 3; ++c)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    };
    qx2Backup.OnStartRestore = [this](Tqx2Backup *, const QString &, const QString &, bool &) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
    };
    qx2Backup.OnFileProgress = [this](Tqx2Backup *, const QString &, quint16 p, Tqx2Backup::TZOperation,
                                      bool &) {
        if (ProgressBar->isVisible())
            ProgressBar->setValue(qMin<int>(p, 100));
    };
    qx2Backup.OnFinishRestore = [this](Tqx2Backup *, const QString &, const QString &) {
        btnSelecionaPasta->setEnabled(radPastaIndicada->isChecked());
        ProgressBar->setVisible(false);
        QApplication::restoreOverrideCursor();
    };
    qx2Backup.OnDecompressFile = [this](Tqx2Backup *, const QString &, const QString &OriginalFile,
                                        bool &Action) {
        if (OriginalFile.startsWith(QLatin1String("NEXT:DISK")))
            return;
        if (Action) {
            const auto sel = ListView->selectedItems();
            if (!sel.isEmpty()) {
                Action = false;
                for (const QTreeWidgetItem *it : sel)
                    if (it->data(0, Qt::UserRole).toString() == OriginalFile)
                        Action = true;
            }
        }
        if (Action)
            ++prvDecididos;
    };

    connect(btnMarcarTodos, &QPushButton::clicked, this, &TfMain::btnMarcarTodosClick);
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, &TfMain::btnDesmarcarTodosClick);
    connect(btnExtrair, &QPushButton::clicked, this, [this] { btnExtrairClick(); });
    connect(btnSair, &QPushButton::clicked, this, &TfMain::close);
    connect(btnSelecionaPasta, &QPushButton::clicked, this, &TfMain::btnSelecionaPastaClick);
    connect(radPastaOriginal, &QRadioButton::clicked, this, &TfMain::RadioClick);
    connect(radPastaIndicada, &QRadioButton::clicked, this, &TfMain::RadioClick);
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, &TfMain::AtualizaMarcados);
    RadioClick();
}

TfMain::~TfMain()
{
    TZArquivoBase::DefineCaixaMensagem({});
}

void TfMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!prvCarregado) {
        prvCarregado = true;
        if (const QScreen *tela = screen())
            move(tela->availableGeometry().center() - rect().center());
        Carrega();
    }
}

void TfMain::Carrega()
{
    ListView->clear();
    if (BackupStream.isOpen())
        BackupStream.close();
    DataOffset = -1;
    MotivoSemBackup = qxAutoExtrator::TSemBackup::NaoEhAutoExtrator;
    BackupStream.setFileName(pArq1);
    if (BackupStream.open(QIODevice::ReadOnly)) {
        DataOffset = qxAutoExtrator::LocalizaArquivo(BackupStream);
        if (DataOffset < 0)
            MotivoSemBackup = qxAutoExtrator::MotivoSemBackup(BackupStream);
    }
    if (DataOffset < 0) {
        BackupStream.close();
        btnExtrair->setEnabled(false);
        AtualizaMarcados();
        // a backup cut short (a copy that did not finish) is a failure to
        // tell as one: the file is the backup, not the wrong file
        if (MotivoSemBackup == qxAutoExtrator::TSemBackup::Danificado) {
            StatusBar1->setText(QStringLiteral("Backup danificado"));
            MensagemErro(qxAutoExtrator::MensagemSemBackup(MotivoSemBackup));
        } else {
            StatusBar1->setText(QStringLiteral("Arquivo sem backup anexado"));
            Mensagem(qxAutoExtrator::MensagemSemBackup(MotivoSemBackup));
        }
        return;
    }
    const QFileInfo fi(pArq1);
    qx2Backup.SetArchiveName(fi.fileName());
    qx2Backup.SetArchivePath(fi.absolutePath() + '/');
    BackupStream.seek(DataOffset);
    QStringList linhas;
    prvAvisos.clear();
    prvRetendo = true;
    const qint64 total = qx2Backup.GetStreamFileEntry(linhas, &BackupStream);
    prvRetendo = false;
    const QString motivo = qx2Backup.MotivoFalha();
    if (!motivo.isEmpty()) {
        // a catalog that cannot be read: nothing is listed, nothing can be
        // extracted, and the user is told why, once
        ListView->clear();
        StatusBar1->setText(QStringLiteral("Backup danificado"));
        btnExtrair->setEnabled(false);
        AtualizaMarcados();
        MensagemErro(TextoNaoConcluida(0, motivo));
        return;
    }
    StatusBar1->setText(QStringLiteral("Total: %1 arquivos, %2 bytes").arg(qx2Backup.FileCount()).arg(total));
    btnExtrair->setEnabled(ListView->topLevelItemCount() > 0);
    AtualizaMarcados();
    if (!prvAvisos.isEmpty())
        Mensagem(prvAvisos.join('\n'));
}

void TfMain::Aviso(const QString &texto)
{
    if (prvRetendo)
        prvAvisos << texto;
    else
        Mensagem(texto);
}

QString TfMain::TextoNaoConcluida(int gravados, const QString &porque)
{
    QString texto = gravados == 0
                        ? QStringLiteral("A extração não foi concluída: nenhum arquivo foi gravado.")
                        : QStringLiteral("A extração não foi concluída.\n\nArquivos gravados: %1").arg(gravados);
    if (!porque.isEmpty())
        texto += QStringLiteral("\n\n") + porque;
    return texto;
}

void TfMain::btnMarcarTodosClick()
{
    ListView->selectAll();
    AtualizaMarcados();
}

void TfMain::btnDesmarcarTodosClick()
{
    ListView->clearSelection();
    AtualizaMarcados();
}

void TfMain::AtualizaMarcados()
{
    StatusBar2->clear();
    const auto sel = ListView->selectedItems();
    qint64 soma = 0;
    for (const QTreeWidgetItem *it : sel)
        soma += it->text(3).toLongLong();
    StatusBar0->setText(QStringLiteral("Marcados: %1 arquivos, %2 bytes").arg(sel.size()).arg(soma));
}

void TfMain::RadioClick()
{
    const bool indicada = radPastaIndicada->isChecked();
    edPastaIndicada->setEnabled(indicada);
    btnSelecionaPasta->setEnabled(indicada);
    if (!indicada)
        edPastaIndicada->clear();
    else if (edPastaIndicada->isVisible())
        edPastaIndicada->setFocus();
}

void TfMain::btnSelecionaPastaClick()
{
    const QString p = EscolhePasta();
    edPastaIndicada->setText(p.isEmpty() ? QString() : incluiBarra(p));
}

bool TfMain::btnExtrairClick()
{
    StatusBar2->clear();
    ArquivosGravados = ArquivosComFalha = 0;
    if (DataOffset < 0 || !BackupStream.isOpen()) {
        (MotivoSemBackup == qxAutoExtrator::TSemBackup::Danificado ? MensagemErro : Mensagem)(
            qxAutoExtrator::MensagemSemBackup(MotivoSemBackup));
        return false;
    }
    const bool indicada = radPastaIndicada->isChecked();
    if (indicada && edPastaIndicada->text().trimmed().isEmpty()) {
        Mensagem(QStringLiteral("Indique a pasta para restauração!"));
        edPastaIndicada->setFocus();
        return false;
    }
    const QString regra = cbSeguranca->currentText().left(1);
    if (regra >= QLatin1String("1") && regra <= QLatin1String("5"))
        qx2Backup.SetRestoreOption(Tqx2Backup::TZRestoreOption(regra.toInt() - 1));

    QString pasta;
    if (indicada) {
        pasta = incluiBarra(edPastaIndicada->text());
        qx2Backup.SetRestorePath(Tqx2Backup::rp2Absolute);
        qx2Backup.SetPastasPermitidas({});
    } else {
        // the original folders of the entries to extract, confirmed by the user
        QStringList pastas;
        const auto sel = ListView->selectedItems();
        for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = ListView->topLevelItem(i);
            if (!sel.isEmpty() && !it->isSelected())
                continue;
            const QString p = pastaDe(it->data(0, Qt::UserRole).toString());
            if (!pastas.contains(p))
                pastas << p;
        }
        pastas.sort();
        if (!Confirma(QStringLiteral("Os arquivos serão gravados nas suas pastas originais:\n\n") +
                      pastas.join('\n') + QStringLiteral("\n\nConfirma a extração nessas pastas?")))
            return false;
        qx2Backup.SetRestorePath(Tqx2Backup::rp2Original);
        qx2Backup.SetPastasPermitidas(pastas);
    }
    prvDecididos = 0;
    prvAvisos.clear();
    prvRetendo = true;
    BackupStream.seek(DataOffset);
    // every entry is checked before any file is written: a damaged backup
    // writes nothing
    const bool ok = qx2Backup.StartStreamRestore(pasta, &BackupStream, nullptr);
    prvRetendo = false;
    ArquivosGravados = qx2Backup.FilesWorked();
    ArquivosComFalha = qMax(0, prvDecididos - ArquivosGravados);
    if (ok && ArquivosComFalha == 0) {
        StatusBar2->setText(QStringLiteral("Extração concluída!"));
        QString texto = QStringLiteral("Extração concluída!\n\nArquivos gravados: %1").arg(ArquivosGravados);
        if (!prvAvisos.isEmpty()) // files of an older backup restored without a check
            texto += QStringLiteral("\n\n") + prvAvisos.join('\n');
        Mensagem(texto);
        return true;
    }
    StatusBar2->setText(QStringLiteral("Extração incompleta!"));
    const QString motivo = qx2Backup.MotivoFalha();
    MensagemErro(TextoNaoConcluida(ArquivosGravados, motivo.isEmpty() ? prvAvisos.join('\n') : motivo));
    return false;
}

void TfMain::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

} // namespace zelnor
