#include "uZipPadrao.h"
#include "backup/kvBackupSeguro.h"
#include "backup/kvTelasBackup.h"
#include "backup/kvZip.h"
#include "backup/u2KVBackup.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// The window answers while the work goes on (its commands are disabled
// meanwhile, see DefineOcupado).
void processa()
{
    QApplication::processEvents();
}

int percentual(qint64 feitos, qint64 total)
{
    return total > 0 ? int(qMin<qint64>(100, qRound64(double(feitos) * 100.0 / double(total)))) : 100;
}
} // namespace

TfZipPadrao::TfZipPadrao(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fZipPadrao"));
    setWindowTitle(QStringLiteral("Backup / Restore (ZIP)"));
    HelpContext = 576;
    setMinimumSize(500, 400);
    FNomeBackup = QStringLiteral("ArqBackup.zip");
    FDirBase = PastaPrograma();
    FDirDatabase = FDirBase + QStringLiteral("Database/");
    FDirBackup = FDirBase + QStringLiteral("Backup/");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    btnExit = new QToolButton(this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setText(QStringLiteral("Sair"));
    btnExit->setToolTip(QStringLiteral("Sair da tela"));
    barra->addWidget(btnExit);
    barra->addStretch();
    raiz->addLayout(barra);
    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName(QStringLiteral("RzPageControl"));
    raiz->addWidget(RzPageControl, 1);

    TabBackup = new QWidget;
    TabBackup->setObjectName(QStringLiteral("TabBackup"));
    RzPageControl->addTab(TabBackup, QStringLiteral("Backup"));
    auto *gb = new QGridLayout(TabBackup);
    gb->addWidget(new QLabel(QStringLiteral("Nome do arquivo de backup"), TabBackup), 0, 0);
    edTituloBackup = kvtelasbackup::Edicao(TabBackup, "edTituloBackup");
    gb->addWidget(edTituloBackup, 0, 1, 1, 2);
    gb->addWidget(new QLabel(QStringLiteral("Pasta de destino do backup"), TabBackup), 1, 0);
    edPastaBackup = kvtelasbackup::Edicao(TabBackup, "edPastaBackup");
    btnPastaBackup =
        kvtelasbackup::BotaoPasta(TabBackup, "btnPastaBackup", QStringLiteral("Selecionar pasta"));
    gb->addWidget(edPastaBackup, 1, 1);
    gb->addWidget(btnPastaBackup, 1, 2);
    chkTituloDinamico = new QCheckBox(QStringLiteral("Habilitar nome de arquivo dinâmico"), TabBackup);
    chkTituloDinamico->setObjectName(QStringLiteral("chkTituloDinamico"));
    gb->addWidget(chkTituloDinamico, 2, 1);
    btnIniciarBackup = kvtelasbackup::Botao(TabBackup, "btnIniciarBackup", QStringLiteral("Iniciar Backup"));
    btnIniciarBackup->setEnabled(false);
    gb->addWidget(btnIniciarBackup, 2, 2);
    gb->addWidget(new QLabel(QStringLiteral("   Lista de arquivos"), TabBackup), 3, 0, 1, 3);
    ListBackup = new QListWidget(TabBackup);
    ListBackup->setObjectName(QStringLiteral("ListBackup"));
    ListBackup->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBackup->setSortingEnabled(true);
    ListBackup->setContextMenuPolicy(Qt::CustomContextMenu);
    gb->addWidget(ListBackup, 4, 0, 1, 3);
    auto *bl = new QHBoxLayout;
    btnClear = kvtelasbackup::Botao(TabBackup, "btnClear", QStringLiteral("Limpar lista"));
    btnDelete = kvtelasbackup::Botao(TabBackup, "btnDelete", QStringLiteral("Excluir selecionado"));
    btnUp = kvtelasbackup::Botao(TabBackup, "btnUp", QStringLiteral("Mover para cima"));
    btnDown = kvtelasbackup::Botao(TabBackup, "btnDown", QStringLiteral("Mover para baixo"));
    btnDefaultList = kvtelasbackup::Botao(TabBackup, "btnDefaultList", QStringLiteral("Lista padrão"));
    for (QPushButton *b : {btnClear, btnDelete, btnUp, btnDown, btnDefaultList})
        bl->addWidget(b);
    bl->addStretch();
    gb->addLayout(bl, 5, 0, 1, 3);
    gb->setColumnStretch(1, 1);

    TabRestore = new QWidget;
    TabRestore->setObjectName(QStringLiteral("TabRestore"));
    RzPageControl->addTab(TabRestore, QStringLiteral("Restore"));
    auto *lr = new QHBoxLayout(TabRestore);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("Localização dos arquivos de backup "), TabRestore));
    edPastaBackups = kvtelasbackup::Edicao(TabRestore, "edPastaBackups");
    btnPastaBackups =
        kvtelasbackup::BotaoPasta(TabRestore, "btnPastaBackups", QStringLiteral("Selecionar pasta"));
    auto *pb = new QHBoxLayout;
    pb->addWidget(edPastaBackups, 1);
    pb->addWidget(btnPastaBackups);
    esquerda->addLayout(pb);
    esquerda->addWidget(new QLabel(QStringLiteral("Duplo clique para visualizar conteúdo"), TabRestore));
    ListRestore = new QListWidget(TabRestore);
    ListRestore->setObjectName(QStringLiteral("ListRestore"));
    ListRestore->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListRestore->setContextMenuPolicy(Qt::CustomContextMenu);
    esquerda->addWidget(ListRestore, 1);
    // one above the other: the list of ZIPs stays narrow and their
    // contents get the room
    auto *bb = new QVBoxLayout;
    btnRefreshBackups =
        kvtelasbackup::Botao(TabRestore, "btnRefreshBackups", QStringLiteral("Atualizar lista de backups"));
    btnDeleteBackups = kvtelasbackup::Botao(TabRestore, "btnDeleteBackups",
                                            QStringLiteral("Excluir arquivo da lista de backups"));
    bb->addWidget(btnRefreshBackups);
    bb->addWidget(btnDeleteBackups);
    esquerda->addLayout(bb);
    lr->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    auto *gd = kvtelasbackup::ArquivoConteudo(TabRestore, edTituloArquivo, "edTituloArquivo", edConteudo,
                                              "edConteudo");
    direita->addLayout(gd);
    ListViewArquivos = new QTreeWidget(TabRestore);
    ListViewArquivos->setObjectName(QStringLiteral("ListViewArquivos"));
    ListViewArquivos->setRootIsDecorated(false);
    ListViewArquivos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewArquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList colunas = {QStringLiteral("Arquivo"),
                                 QStringLiteral("Data e Hora"),
                                 QStringLiteral("Tamanho Original"),
                                 QStringLiteral("Compressão (%)"),
                                 QStringLiteral("Tamanho Compactado"),
                                 QStringLiteral("Pasta Original")};
    ListViewArquivos->setHeaderLabels(colunas);
    // every column as wide as its heading and its values, the folder too:
    // a list wider than its place scrolls sideways rather than cut a value
    ListViewArquivos->header()->setStretchLastSection(false);
    ListViewArquivos->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    direita->addWidget(ListViewArquivos, 1);
    direita->addWidget(new QLabel(QStringLiteral("Pasta de destino do restore"), TabRestore));
    auto *pr = new QHBoxLayout;
    edPastaRestore = kvtelasbackup::Edicao(TabRestore, "edPastaRestore");
    btnPastaRestore =
        kvtelasbackup::BotaoPasta(TabRestore, "btnPastaRestore", QStringLiteral("Selecionar pasta"));
    btnIniciarRestore =
        kvtelasbackup::Botao(TabRestore, "btnIniciarRestore", QStringLiteral("Iniciar Restore"));
    btnIniciarRestore->setEnabled(false);
    pr->addWidget(edPastaRestore, 1);
    pr->addWidget(btnPastaRestore);
    pr->addWidget(btnIniciarRestore);
    direita->addLayout(pr);
    lr->addLayout(direita, 3);

    TabLog = new QWidget;
    TabLog->setObjectName(QStringLiteral("TabLog"));
    RzPageControl->addTab(TabLog, QStringLiteral("Log"));
    auto *gl = new QVBoxLayout(TabLog);
    MemoLog = new QTextEdit(TabLog);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    gl->addWidget(MemoLog);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    raiz->addWidget(ProgressBar);
    resize(1320, 620);

    EscolhePasta = [this](const QString &titulo, const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, titulo, inicial);
    };
    auto liga = [this](auto *emissor, auto sinal, auto metodo) {
        connect(emissor, sinal, this,
                [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    connect(btnExit, &QToolButton::clicked, this, &TfZipPadrao::close);
    liga(btnIniciarBackup, &QPushButton::clicked, &TfZipPadrao::btnIniciarBackupClick);
    liga(btnIniciarRestore, &QPushButton::clicked, &TfZipPadrao::btnIniciarRestoreClick);
    liga(btnDefaultList, &QPushButton::clicked, &TfZipPadrao::ListaPadrao);
    liga(btnRefreshBackups, &QPushButton::clicked, &TfZipPadrao::AtualizaListaBackups);
    liga(btnDeleteBackups, &QPushButton::clicked, &TfZipPadrao::btnDeleteBackupsClick);
    liga(ListRestore, &QListWidget::itemClicked, &TfZipPadrao::ListRestoreClick);
    liga(ListRestore, &QListWidget::itemDoubleClicked, &TfZipPadrao::ListRestoreDblClick);
    liga(chkTituloDinamico, &QCheckBox::clicked, &TfZipPadrao::chkTituloDinamicoClick);
    liga(ListRestore, &QListWidget::customContextMenuRequested, &TfZipPadrao::ListRestoreMouseDown);
    connect(edPastaBackups, &QLineEdit::textChanged, this, [this] { AtualizaListaBackups(); });
    connect(btnClear, &QPushButton::clicked, this, [this] {
        ListBackup->clear();
        AtualizaIniciar();
    });
    auto excluiSelecionados = [this] {
        if (ListBackup->selectedItems().isEmpty() ||
            !ConfirmaSimNao(QStringLiteral("Excluir os itens selecionados?"), QStringLiteral("NO")))
            return;
        qDeleteAll(ListBackup->selectedItems());
        AtualizaIniciar();
    };
    connect(btnDelete, &QPushButton::clicked, this, excluiSelecionados);
    connect(ListBackup, &QListWidget::customContextMenuRequested, this, excluiSelecionados);
    connect(btnUp, &QPushButton::clicked, this, [this] {
        if (ListBackup->currentRow() > 0)
            ListBackup->setCurrentRow(ListBackup->currentRow() - 1);
    });
    connect(btnDown, &QPushButton::clicked, this, [this] {
        const int i = ListBackup->currentRow();
        if (i < 0)
            ListBackup->setCurrentRow(0);
        else if (i + 1 < ListBackup->count())
            ListBackup->setCurrentRow(i + 1);
    });
    for (auto [b, e] : {std::pair{btnPastaBackup, edPastaBackup}, std::pair{btnPastaBackups, edPastaBackups},
                        std::pair{btnPastaRestore, edPastaRestore}})
        connect(b, &QToolButton::clicked, this, [this, e = e] {
            const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), e->text());
            if (!p.isEmpty())
                e->setText(IncluiBarra(p));
        });
    PreencheEdicoes();
}

void TfZipPadrao::FormShow()
{
    TfFormPadrao::FormShow();
    RzPageControl->setCurrentIndex(0);
    ListViewArquivos->clear();
    MemoLog->clear();
}

void TfZipPadrao::PreencheEdicoes()
{
    edTituloBackup->setText(FNomeBackup);
    edPastaBackup->setText(FDirBackup);
    edPastaBackups->setText(FDirBackup);
    edPastaRestore->setText(FDirDatabase);
}

void TfZipPadrao::AtualizaIniciar()
{
    btnIniciarBackup->setEnabled(ListBackup->count() > 0);
}

void TfZipPadrao::ListaPadrao()
{
    PreencheEdicoes();
    ListBackup->clear();
    for (const char *m : {"*.db", "*.px", "*.mb", "*.val", "*.fam", "*.tv*", "*.x*", "*.y*", "*.bmp", "*.ico",
                          "*.jpg", "*.jpeg"})
        ListaArquivos(FDirDatabase, QLatin1String(m), ListBackup, true);
    // the database's journal state is never archived: its copy is
    for (int i = ListBackup->count() - 1; i >= 0; --i)
        if (CompanheiroSqlite(ListBackup->item(i)->text()))
            delete ListBackup->takeItem(i);
    AtualizaIniciar();
}

void TfZipPadrao::chkTituloDinamicoClick()
{
    if (!chkTituloDinamico->isChecked()) {
        FNomeBackup = QStringLiteral("ArqBackup.zip");
        edTituloBackup->setText(FNomeBackup);
    }
}

void TfZipPadrao::DefineOcupado(bool ocupado)
{
    prvOcupado = ocupado;
    // the log stays readable and the tabs can be looked at; nothing can be
    // started, changed or closed until the work ends
    btnExit->setEnabled(!ocupado);
    TabBackup->setEnabled(!ocupado);
    TabRestore->setEnabled(!ocupado);
}

void TfZipPadrao::closeEvent(QCloseEvent *e)
{
    if (prvOcupado) {
        e->ignore();
        return;
    }
    TfFormPadrao::closeEvent(e);
}

void TfZipPadrao::done(int resultado)
{
    if (!prvOcupado)
        TfFormPadrao::done(resultado);
}

void TfZipPadrao::ListRestoreMouseDown()
{
    QListWidgetItem *ultimo = nullptr;
    for (int i = 0; i < ListRestore->count(); ++i)
        if (ListRestore->item(i)->isSelected())
            ultimo = ListRestore->item(i);
    if (!ultimo || !ConfirmaSimNao(QStringLiteral("Excluir o item selecionado?"), QStringLiteral("NO")))
        return;
    EnviaLixeira(IncluiBarra(edPastaBackups->text()) + ultimo->text());
    delete ultimo;
    edTituloArquivo->clear();
    edConteudo->clear();
    ListViewArquivos->clear();
    btnIniciarRestore->setEnabled(false);
}

void TfZipPadrao::Log(const QString &linha)
{
    MemoLog->append(linha);
}

void TfZipPadrao::btnIniciarBackupClick()
{
    UltimoBackupOk = false;
    // a typed title is kept; the dynamic name replaces it when asked for
    if (chkTituloDinamico->isChecked())
        edTituloBackup->setText(TituloDinamicoBackup(QStringLiteral(".zip")));
    QString titulo = edTituloBackup->text().trimmed();
    if (titulo.isEmpty())
        titulo = FNomeBackup;
    // the name is a file's name: the folder is the one the screen shows
    if (titulo.contains(QLatin1Char('/')) || titulo.contains(QLatin1Char('\\')) || titulo == QLatin1String(".") ||
        titulo == QLatin1String("..")) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("\"Nome do arquivo de backup\" é só o nome do arquivo, sem pastas: \"%1\" não "
                                     "serve. O backup é gravado na pasta de \"Pasta de destino do backup\" (%2).")
                          .arg(titulo, QDir::toNativeSeparators(IncluiBarra(edPastaBackup->text().trimmed().isEmpty()
                                                                                 ? FDirBackup
                                                                                 : edPastaBackup->text().trimmed()))));
        edTituloBackup->setFocus();
        edTituloBackup->selectAll();
        return;
    }
    if (QFileInfo(titulo).suffix().trimmed().isEmpty())
        titulo += QStringLiteral(".zip");
    edTituloBackup->setText(titulo);
    if (edPastaBackup->text().trimmed().isEmpty())
        edPastaBackup->setText(FDirBackup);
    const QString nome = IncluiBarra(edPastaBackup->text().trimmed()) + titulo;

    QStringList arquivos;
    for (int i = 0; i < ListBackup->count(); ++i)
        if (QFileInfo(ListBackup->item(i)->text()).isFile())
            arquivos << ListBackup->item(i)->text();
    const QString repetidos = NomesRepetidos(arquivos);
    if (!repetidos.isEmpty())
        throw EKelvaran(repetidos);
    if (!kvtelasbackup::PodeGravarBackup(nome))
        return;

    btnIniciarBackup->setEnabled(false);
    RzPageControl->setCurrentWidget(TabLog);
    MemoLog->clear();
    Log(QStringLiteral("Backup ") + nome + QStringLiteral(" iniciado"));
    Log(QString());
    qint64 total = 0, feitos = 0;
    prvTotalBytes = prvFilesBytes = 0;
    ProgressBar->setValue(0);
    int contador = 0;
    QString falha;
    DefineOcupado(true);
    try {
        QDir().mkpath(QFileInfo(nome).absolutePath());
        const auto copia = PreparaBackupBanco(arquivos, BancoDoPrograma().Arquivo);
        QHash<QString, QString> fontes;
        if (copia) {
            fontes.insert(QDir::cleanPath(copia->Original()), copia->Copia());
            Log(TextoBancoCopiado(copia->Original()));
        }
        // the bytes that will be read: the database's copy stands for it
        for (const QString &a : std::as_const(arquivos))
            total += QFileInfo(fontes.value(QDir::cleanPath(QFileInfo(a).absoluteFilePath()), a)).size();
        prvTotalBytes = quint32(total);
        processa();
        // the bar follows the bytes compressed, also inside a large file;
        // the window is served every few milliseconds and after each file
        QElapsedTimer servida;
        servida.start();
        GravaZip(nome, arquivos, fontes, [&](int i, qint64 lidos, qint64 tamanho) {
            const int p = percentual(feitos + lidos, total);
            prvFilesBytes = quint32(feitos + lidos);
            ProgressBar->setValue(p);
            const bool inteiro = lidos == tamanho;
            // every file gets its line, the last one too
            if (inteiro) {
                feitos += tamanho;
                Log(QStringLiteral("Compactando ") + arquivos[i]);
            }
            if (inteiro || servida.elapsed() >= 10) {
                processa();
                servida.restart();
            }
        });
        contador = int(arquivos.size());
        UltimoBackupOk = true;
    } catch (const EKelvaran &e) {
        falha = e.Mensagem();
    }
    DefineOcupado(false);
    Log(QString());
    Log(QStringLiteral("Arquivos compactados: %1").arg(contador));
    Log(QStringLiteral("Backup ") + nome +
        (UltimoBackupOk ? QStringLiteral(" finalizado") : QStringLiteral(" não concluído")));
    AtualizaIniciar();
    // the restore list shows the folder the backup just went to
    if (UltimoBackupOk && QDir(edPastaBackups->text().trimmed()) != QDir(edPastaBackup->text().trimmed()))
        edPastaBackups->setText(IncluiBarra(edPastaBackup->text().trimmed())); // lists it again
    else
        AtualizaListaBackups();
    if (!falha.isEmpty())
        throw EKelvaran(falha);
}

void TfZipPadrao::AtualizaListaBackups()
{
    ListRestore->clear();
    const QString p = edPastaBackups->text().trimmed();
    if (!p.isEmpty() && QFileInfo(p).isDir())
        ListaArquivos(p, QStringLiteral("*.zip"), ListRestore, false);
}

void TfZipPadrao::ListRestoreClick()
{
    for (const QListWidgetItem *it : ListRestore->selectedItems()) {
        if (QFileInfo(it->text()).suffix().toLower() != QLatin1String("zip"))
            continue;
        edTituloArquivo->setText(IncluiBarra(edPastaBackups->text()) + it->text());
        edConteudo->clear();
        ListViewArquivos->clear();
        btnIniciarRestore->setEnabled(!edTituloArquivo->text().isEmpty());
        return;
    }
}

void TfZipPadrao::ListRestoreDblClick()
{
    ListRestoreClick();
    ListViewArquivos->clear();
    edConteudo->clear();
    prvTotalBytes = 0;
    int n = 0;
    struct TFinal {
        TfZipPadrao *t;
        int &n;
        ~TFinal()
        {
            t->edConteudo->setText(
                QStringLiteral("Total de arquivos: %1 - Total %2 bytes").arg(n).arg(t->prvTotalBytes));
            t->btnIniciarRestore->setEnabled(t->ListViewArquivos->topLevelItemCount() > 0);
        }
    } final{this, n};
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const TEntradaZip &e : ListaZip(edTituloArquivo->text())) {
        auto *it = new QTreeWidgetItem(ListViewArquivos);
        it->setText(0, QFileInfo(e.Nome).fileName());
        it->setText(1, e.DataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        it->setText(2, QString::number(e.Tamanho));
        it->setText(3, PercentualCompressao(e.Tamanho, e.Compactado));
        it->setText(4, QString::number(e.Compactado));
        it->setText(5, e.Comentario);
        for (int c = 2; c <= 4; ++c)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        prvTotalBytes += quint32(e.Tamanho);
        ++n;
    }
}

void TfZipPadrao::btnDeleteBackupsClick()
{
    if (ListRestore->selectedItems().isEmpty() ||
        !ConfirmaSimNao(QStringLiteral("Excluir os itens selecionados?"), QStringLiteral("NO")))
        return;
    edTituloArquivo->clear();
    edConteudo->clear();
    ListViewArquivos->clear();
    btnIniciarRestore->setEnabled(false);
    QStringList falhas;
    for (QListWidgetItem *it : ListRestore->selectedItems()) {
        QString motivo;
        if (EnviaLixeira(IncluiBarra(edPastaBackups->text()) + it->text(), &motivo))
            delete it;
        else if (!falhas.contains(motivo))
            falhas << motivo;
    }
    if (!falhas.isEmpty())
        ExibeMensagem(TTipoMensagem::mtError, falhas.join(QLatin1Char('\n')));
}

QString TfZipPadrao::DestinoEntrada(const QString &nome, const QString &comentario) const
{
    const QString base = NomeSeguroEntrada(nome);
    if (base.isEmpty())
        return QString();
    QString pasta = edPastaRestore->text().trimmed();
    if (pasta.isEmpty()) {
        // the recorded folder only when it is one of the program's own
        const QString c = comentario.trimmed();
        pasta = c.startsWith('/') && !c.split('/').contains(QStringLiteral("..")) &&
                        DentroPastasPrograma(IncluiBarra(c) + base)
                    ? c
                    : FDirDatabase;
    }
    return IncluiBarra(pasta) + base;
}

void TfZipPadrao::btnIniciarRestoreClick()
{
    UltimaRestauracaoOk = false;
    const QString zip = edTituloArquivo->text();
    if (!QFileInfo::exists(zip)) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Arquivo de backup não identificado!"));
        edTituloArquivo->setFocus();
        return;
    }
    RzPageControl->setCurrentWidget(TabLog);
    MemoLog->clear();
    Log(QStringLiteral("Restore ") + zip + QStringLiteral(" iniciado"));
    Log(QString());
    prvTotalBytes = prvFilesBytes = 0;
    // the bar shows this restore's work: it starts empty and reaches 100 %
    // only once every file is in place, so a restore that fails leaves it
    // where the work stopped
    ProgressBar->setValue(0);
    const auto andamento = [](qint64 feitos, qint64 total) { return qMin(99, percentual(feitos, total)); };
    int contador = 0;
    // names that leave the folder, and the database's own lock and journal files
    QStringList recusados, deixados;
    QString falha;
    bool desistiu = false;
    DefineOcupado(true);
    try {
        for (const TEntradaZip &e : ListaZip(zip))
            prvTotalBytes += quint32(e.Tamanho);
        TRestauracaoSegura restauro(FDirDatabase);
        if (restauro.PastaPreparo().isEmpty())
            throw EKelvaran(QStringLiteral("Não foi possível criar a pasta temporária da restauração em ") +
                            FDirDatabase);
        // as on the backup, the bar also moves inside a large entry
        QElapsedTimer servida;
        servida.start();
        const auto lendo = [&](qint64 lidos) {
            ProgressBar->setValue(andamento(prvFilesBytes + lidos, prvTotalBytes));
            if (servida.elapsed() >= 10) {
                processa();
                servida.restart();
            }
        };
        ExtraiZip(zip, restauro.PastaPreparo(), [&](const TEntradaZip &e, const QString &preparado) {
            prvFilesBytes += quint32(e.Tamanho);
            const QString destino = DestinoEntrada(e.Nome, e.Comentario);
            if (destino.isEmpty())
                recusados << e.Nome;
            else if (CompanheiroSqlite(destino))
                deixados << e.Nome;
            else
                restauro.Registra(preparado, destino);
            Log(QStringLiteral("Descompactando ") + e.Nome);
            ProgressBar->setValue(andamento(prvFilesBytes, prvTotalBytes));
            processa();
            servida.restart();
        }, lendo);
        contador = restauro.Conclui(BancoParaRestauracao(zip));
        UltimaRestauracaoOk = true;
        ProgressBar->setValue(100);
    } catch (const ERestauracaoDesistida &) {
        desistiu = true; // the user said no: no failure to report
    } catch (const EKelvaran &e) {
        falha = e.Mensagem();
    }
    DefineOcupado(false);
    Log(QString());
    Log(QStringLiteral("Arquivos descompactados: %1").arg(contador));
    for (const QString &r : recusados + deixados)
        Log(QStringLiteral("Não restaurado: ") + r);
    if (UltimaRestauracaoOk) {
        Log(QStringLiteral("Restore ") + zip + QStringLiteral(" finalizado"));
        // told as the own archive tells it, before the check's own message
        if (!recusados.isEmpty())
            ExibeMensagem(TTipoMensagem::mtWarning,
                          QStringLiteral("Restore concluído. Não restaurados (fora das pastas do programa):\n") +
                              recusados.join(QLatin1Char('\n')));
    } else if (desistiu) {
        Log(QStringLiteral("Restore ") + zip + QStringLiteral(" cancelado: nenhum arquivo foi substituído."));
        return;
    } else {
        // the lines above name what was read before the failure; nothing of
        // it took the place of a file, and nothing is checked (the check
        // writes to the database)
        Log(QStringLiteral("Restore ") + zip + QStringLiteral(" não concluído: nenhum arquivo foi substituído."));
        ExibeMensagem(TTipoMensagem::mtError, TextoRestauracaoNaoConcluida(falha));
        return;
    }
    DepoisRestauracao();
}
