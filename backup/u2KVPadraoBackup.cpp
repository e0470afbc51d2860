#include "u2KVPadraoBackup.h"
#include "backup/kvTelasBackup.h"
#include "backup/qxAutoExtrator.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QToolButton *botaoFerramenta(QWidget *pai, const char *nome, const QString &texto, const QString &dica = QString())
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica.isEmpty() ? texto : dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The last part of a stored name, of this system or of the Windows program.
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

struct TCursorEspera
{
    TCursorEspera() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Tf2KVPadraoBackup::Tf2KVPadraoBackup(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("f2KVPadraoBackup"));
    HelpContext = 570;
    CriaControles();

    // stored settings of both components
    qx2Backup.SetBackupOption(Tqx2Backup::bo2Full);
    qx2Backup.SetRestoreOption(Tqx2Backup::ro2Override);
    qx2Backup.SetLanguage(Tqx2Backup::lg2Portuguese);
    qx2Backup.SetFileEntry(Tqx2Backup::fe2Create);
    qx2Backup.SetRestorePath(Tqx2Backup::rp2Original);
    kvBackup.SetRestoreOption(TqxBackup::roOverride);
    kvBackup.SetRestorePath(TqxBackup::rpOriginal);

    auto processa = [] { QApplication::processEvents(); };
    qx2Backup.OnProcessMessages = processa;
    kvBackup.OnProcessMessages = processa;
    auto progresso = [this](auto *, const QString &arquivo, quint16 p, auto, bool &) { Progresso(arquivo, p); };
    qx2Backup.OnFileProgress = progresso;
    kvBackup.OnFileProgress = progresso;
    qx2Backup.OnStartBackup = [this](Tqx2Backup *, const QString &, const QString &, bool &Action,
                                     QStringList &FileList) {
        InicioOperacao(true);
        // the open database is archived from a copy taken now
        try {
            prvErroCopia.clear();
            prvCopia = PreparaBackupBanco(FileList, BancoDoPrograma().Arquivo, &qx2Backup);
        } catch (const EKelvaran &e) {
            prvErroCopia = e.Mensagem();
            Action = false;
        }
    };
    qx2Backup.OnFinishBackup = [this](Tqx2Backup *, const QString &, const QString &) { FimOperacao(true); };
    qx2Backup.OnFindFiles = [this](Tqx2Backup *, const QString &arquivo, const QString &, const QString &, qint64,
                                   bool &Action) { FiltraArquivo(arquivo, Action); };
    auto inicioRestauro = [this](auto *, const QString &, const QString &, bool &) { InicioOperacao(false); };
    auto fimRestauro = [this](auto *, const QString &, const QString &) { FimOperacao(false); };
    qx2Backup.OnStartRestore = inicioRestauro;
    kvBackup.OnStartRestore = inicioRestauro;
    qx2Backup.OnFinishRestore = fimRestauro;
    kvBackup.OnFinishRestore = fimRestauro;
    // each entry: the chosen ones only, staged, with the place it goes to
    auto descompacta = [this](auto *, const QString &CurrentFile, const QString &OriginalFile, bool &Action) {
        if (!prvRestauro || OriginalFile.startsWith(QLatin1String("NEXT:DISK")))
            return;
        bool escolhido = true;
        const auto selecionados = listViewArquivos->selectedItems();
        if (!selecionados.isEmpty()) {
            escolhido = false;
            for (const QTreeWidgetItem *it : selecionados)
                if (it->data(0, Qt::UserRole).toString() == OriginalFile)
                    escolhido = true;
        }
        if (!escolhido || !Action) {
            Action = false;
            return;
        }
        const QString destino = DestinoFinal(OriginalFile, prvPastaRestauro);
        if (destino.isEmpty() || CompanheiroSqlite(OriginalFile)) {
            Action = false;
            if (prvRecusados)
                *prvRecusados << OriginalFile;
            return;
        }
        prvRestauro->Registra(CurrentFile, destino);
    };
    qx2Backup.OnDecompressFile = descompacta;
    kvBackup.OnDecompressFile = descompacta;
    auto entrada = [this](auto *, const QString &arquivo, const QString &data, const QString &hora, qint64 tamanho,
                          qint64) {
        auto *it = new QTreeWidgetItem(listViewArquivos);
        it->setText(0, nomeArquivo(arquivo));
        it->setText(1, data);
        it->setText(2, hora);
        it->setText(3, QString::number(tamanho));
        it->setText(4, pastaDe(arquivo));
        it->setData(0, Qt::UserRole, arquivo);
        for (int c = 1; c <= 3; ++c)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    };
    qx2Backup.OnGetFileEntry = entrada;
    kvBackup.OnGetFileEntry = entrada;
}

Tf2KVPadraoBackup::~Tf2KVPadraoBackup() = default;

void Tf2KVPadraoBackup::CriaControles()
{
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    btnFormata = botaoFerramenta(this, "btnFormata", QStringLiteral("Formatar disquete"));
    btnFormata->setEnabled(false); // no floppy drive to format here
    btnFonte = botaoFerramenta(this, "btnFonte", QStringLiteral("Alterar fonte"));
    btnExit = botaoFerramenta(this, "btnExit", QStringLiteral("Sair"));
    barra->addWidget(btnFormata);
    barra->addWidget(btnFonte);
    barra->addStretch();
    barra->addWidget(btnExit);
    raiz->addLayout(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    // ---- Fazer Backup
    tabFazerBackup = new QWidget;
    tabFazerBackup->setObjectName(QStringLiteral("tabFazerBackup"));
    PageControl->addTab(tabFazerBackup, QStringLiteral("Fazer Backup"));
    auto *lb = new QHBoxLayout(tabFazerBackup);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("Lista de arquivos"), tabFazerBackup));
    listBackup = new QListWidget(tabFazerBackup);
    listBackup->setObjectName(QStringLiteral("listBackup"));
    listBackup->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBackup->setSortingEnabled(true);
    listBackup->setContextMenuPolicy(Qt::CustomContextMenu);
    esquerda->addWidget(listBackup, 1);
    auto *botoesLista = new QHBoxLayout;
    btnUp = botaoFerramenta(tabFazerBackup, "btnUp", QStringLiteral("Mover para cima"));
    btnDown = botaoFerramenta(tabFazerBackup, "btnDown", QStringLiteral("Mover para baixo"));
    btnClear = botaoFerramenta(tabFazerBackup, "btnClear", QStringLiteral("Limpar lista"));
    btnDefaultList = botaoFerramenta(tabFazerBackup, "btnDefaultList", QStringLiteral("Lista padrão"));
    btnSelected = botaoFerramenta(tabFazerBackup, "btnSelected", QStringLiteral("Limpar selecionado"));
    for (QToolButton *b : {btnUp, btnDown, btnClear, btnDefaultList, btnSelected})
        botoesLista->addWidget(b);
    botoesLista->addStretch();
    esquerda->addLayout(botoesLista);
    auto *curinga = new QHBoxLayout;
    curinga->addWidget(new QLabel(QStringLiteral("Curinga"), tabFazerBackup));
    edCuringa = kvtelasbackup::Edicao(tabFazerBackup, "edCuringa");
    btnSelecionaPastaCuringa = kvtelasbackup::BotaoPasta(tabFazerBackup, "btnSelecionaPastaCuringa",
                                                         QStringLiteral("Seleciona pasta para curingas"));
    btnAdicionarCuringa =
        kvtelasbackup::Botao(tabFazerBackup, "btnAdicionarCuringa", QStringLiteral("Adicionar &Curinga"),
                             QStringLiteral("Adicionar curingas (*.*)"));
    btnAdicionarArquivos =
        kvtelasbackup::Botao(tabFazerBackup, "btnAdicionarArquivos", QStringLiteral("Adicionar &Arquivos"));
    curinga->addWidget(edCuringa, 1);
    curinga->addWidget(btnSelecionaPastaCuringa);
    curinga->addWidget(btnAdicionarCuringa);
    curinga->addWidget(btnAdicionarArquivos);
    esquerda->addLayout(curinga);
    lb->addLayout(esquerda, 3);

    auto *direita = new QVBoxLayout;
    boxDadosBackup = new QGroupBox(QStringLiteral(" Dados do backup  "), tabFazerBackup);
    boxDadosBackup->setObjectName(QStringLiteral("boxDadosBackup"));
    auto *gd = new QGridLayout(boxDadosBackup);
    gd->addWidget(new QLabel(QStringLiteral("Nome do arquivo de backup"), boxDadosBackup), 0, 0, 1, 2);
    edtTituloBackup = kvtelasbackup::Edicao(boxDadosBackup, "edtTituloBackup");
    gd->addWidget(edtTituloBackup, 1, 0, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Destino do backup"), boxDadosBackup), 2, 0, 1, 2);
    edtPastaDestino = kvtelasbackup::Edicao(boxDadosBackup, "edtPastaDestino");
    btnSelecionaDestino = kvtelasbackup::BotaoPasta(boxDadosBackup, "btnSelecionaDestino",
                                                    QStringLiteral("Seleciona pasta de destino"));
    gd->addWidget(edtPastaDestino, 3, 0);
    gd->addWidget(btnSelecionaDestino, 3, 1);
    chkAutoExtrator = new QCheckBox(QStringLiteral("Gerar arquivo auto-extrator"), boxDadosBackup);
    chkAutoExtrator->setObjectName(QStringLiteral("chkAutoExtrator"));
    gd->addWidget(chkAutoExtrator, 4, 0, 1, 2);
    direita->addWidget(boxDadosBackup);
    boxNivelCompressao = new QGroupBox(QStringLiteral(" Nível de compressão "), tabFazerBackup);
    boxNivelCompressao->setObjectName(QStringLiteral("boxNivelCompressao"));
    auto *gn = new QVBoxLayout(boxNivelCompressao);
    grpNivel = new QButtonGroup(this);
    const QStringList niveis = {QStringLiteral("Nenhum"), QStringLiteral("Rápido"), QStringLiteral("Padrão"),
                                QStringLiteral("Máximo")};
    for (int i = 0; i < niveis.size(); ++i) {
        auto *r = new QRadioButton(niveis[i], boxNivelCompressao);
        r->setObjectName(QStringLiteral("rbNivel%1").arg(i));
        grpNivel->addButton(r, i);
        gn->addWidget(r);
    }
    grpNivel->button(Tqx2Backup::clDefault)->setChecked(true);
    direita->addWidget(boxNivelCompressao);
    lblServidor = new QLabel(tabFazerBackup);
    lblServidor->setObjectName(QStringLiteral("lblServidor"));
    lblServidor->setWordWrap(true);
    lblServidor->setVisible(false);
    direita->addWidget(lblServidor);
    direita->addStretch();
    btnIniciarBackup =
        kvtelasbackup::Botao(tabFazerBackup, "btnIniciarBackup", QStringLiteral("&Iniciar Backup"));
    btnCancelarBackup =
        kvtelasbackup::Botao(tabFazerBackup, "btnCancelarBackup", QStringLiteral("&Cancelar"));
    btnIniciarBackup->setEnabled(false);
    btnCancelarBackup->setEnabled(false);
    auto *ib = new QHBoxLayout;
    ib->addWidget(btnIniciarBackup);
    ib->addWidget(btnCancelarBackup);
    direita->addLayout(ib);
    lb->addLayout(direita, 2);

    // ---- Recuperar Backup
    tabRecuperarBackup = new QWidget;
    tabRecuperarBackup->setObjectName(QStringLiteral("tabRecuperarBackup"));
    PageControl->addTab(tabRecuperarBackup, QStringLiteral("Recuperar Backup"));
    auto *lr = new QHBoxLayout(tabRecuperarBackup);
    auto *re = new QVBoxLayout;
    re->addWidget(new QLabel(QStringLiteral("Localização dos arquivos de backup "), tabRecuperarBackup));
    auto *pb = new QHBoxLayout;
    edtPastaBackup = kvtelasbackup::Edicao(tabRecuperarBackup, "edtPastaBackup");
    btnPastaBackup =
        kvtelasbackup::BotaoPasta(tabRecuperarBackup, "btnPastaBackup", QStringLiteral("Selecione a pasta"));
    pb->addWidget(edtPastaBackup, 1);
    pb->addWidget(btnPastaBackup);
    re->addLayout(pb);
    listRestore = new QListWidget(tabRecuperarBackup);
    listRestore->setObjectName(QStringLiteral("listRestore"));
    listRestore->setSortingEnabled(true);
    listRestore->setContextMenuPolicy(Qt::CustomContextMenu);
    re->addWidget(listRestore, 1);
    lr->addLayout(re, 1);

    auto *rd = new QVBoxLayout;
    auto *gr = kvtelasbackup::ArquivoConteudo(tabRecuperarBackup, edtTituloArquivo, "edtTituloArquivo",
                                              edtConteudo, "edtConteudo");
    rd->addLayout(gr);
    listViewArquivos = new QTreeWidget(tabRecuperarBackup);
    listViewArquivos->setObjectName(QStringLiteral("listViewArquivos"));
    listViewArquivos->setRootIsDecorated(false);
    listViewArquivos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listViewArquivos->setSelectionBehavior(QAbstractItemView::SelectRows);
    listViewArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listViewArquivos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Data"), QStringLiteral("Hora"),
                                       QStringLiteral("Tamanho"), QStringLiteral("Pasta original")});
    listViewArquivos->setSortingEnabled(true);
    listViewArquivos->sortByColumn(0, Qt::AscendingOrder);
    // name, date, time and size as wide as their captions and values in the
    // list's font (also after "Alterar fonte"); the folder takes the rest
    listViewArquivos->header()->setMinimumSectionSize(40);
    for (int c = 0; c <= 3; ++c)
        listViewArquivos->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    rd->addWidget(listViewArquivos, 1);
    pnlSelecionados = new QLabel(tabRecuperarBackup);
    pnlSelecionados->setObjectName(QStringLiteral("pnlSelecionados"));
    pnlSelecionados->setFrameShape(QFrame::StyledPanel);
    rd->addWidget(pnlSelecionados);
    auto *pastas = new QHBoxLayout;
    rbOriginalFolder = new QRadioButton(QStringLiteral("Pasta original"), tabRecuperarBackup);
    rbOriginalFolder->setObjectName(QStringLiteral("rbOriginalFolder"));
    rbSelectFolder = new QRadioButton(QStringLiteral("Pasta indicada abaixo"), tabRecuperarBackup);
    rbSelectFolder->setObjectName(QStringLiteral("rbSelectFolder"));
    rbSelectFolder->setChecked(true);
    pastas->addWidget(rbOriginalFolder);
    pastas->addWidget(rbSelectFolder);
    pastas->addStretch();
    rd->addLayout(pastas);
    rd->addWidget(new QLabel(QStringLiteral("Local de Recuperação"), tabRecuperarBackup));
    auto *pa = new QHBoxLayout;
    edtPastaAlternativa = kvtelasbackup::Edicao(tabRecuperarBackup, "edtPastaAlternativa");
    btnPastaAlternativa = kvtelasbackup::BotaoPasta(tabRecuperarBackup, "btnPastaAlternativa",
                                                    QStringLiteral("Selecione a pasta"));
    pa->addWidget(edtPastaAlternativa, 1);
    pa->addWidget(btnPastaAlternativa);
    rd->addLayout(pa);
    btnRecuperarBackup =
        kvtelasbackup::Botao(tabRecuperarBackup, "btnRecuperarBackup", QStringLiteral("&Recuperar Backup"));
    btnCancelarRecuperacao = kvtelasbackup::Botao(tabRecuperarBackup, "btnCancelarRecuperacao",
                                                  QStringLiteral("&Cancelar"), QStringLiteral("Fechar"));
    btnRecuperarBackup->setEnabled(false);
    btnCancelarRecuperacao->setEnabled(false);
    auto *br = new QHBoxLayout;
    br->addStretch();
    br->addWidget(btnRecuperarBackup);
    br->addWidget(btnCancelarRecuperacao);
    rd->addLayout(br);
    lr->addLayout(rd, 3);

    auto *rodape = new QHBoxLayout;
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setVisible(false);
    rodape->addWidget(lblProgress, 1);
    rodape->addWidget(ProgressBar, 2);
    raiz->addLayout(rodape);
    resize(1100, 600);

    // handlers
    auto liga = [this](auto *emissor, auto sinal, void (Tf2KVPadraoBackup::*metodo)()) {
        connect(emissor, sinal, this, [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    connect(btnExit, &QToolButton::clicked, this, &Tf2KVPadraoBackup::close);
    liga(btnFonte, &QToolButton::clicked, &Tf2KVPadraoBackup::btnFonteClick);
    liga(btnUp, &QToolButton::clicked, &Tf2KVPadraoBackup::btnUpClick);
    liga(btnDown, &QToolButton::clicked, &Tf2KVPadraoBackup::btnDownClick);
    liga(btnClear, &QToolButton::clicked, &Tf2KVPadraoBackup::btnClearClick);
    liga(btnDefaultList, &QToolButton::clicked, &Tf2KVPadraoBackup::btnDefaultListClick);
    liga(btnSelected, &QToolButton::clicked, &Tf2KVPadraoBackup::btnSelectedClick);
    liga(listBackup, &QListWidget::customContextMenuRequested, &Tf2KVPadraoBackup::btnSelectedClick);
    liga(btnSelecionaPastaCuringa, &QToolButton::clicked, &Tf2KVPadraoBackup::btnSelecionaPastaCuringaClick);
    liga(btnAdicionarCuringa, &QPushButton::clicked, &Tf2KVPadraoBackup::btnAdicionarCuringaClick);
    liga(btnAdicionarArquivos, &QPushButton::clicked, &Tf2KVPadraoBackup::btnAdicionarArquivosClick);
    liga(btnSelecionaDestino, &QToolButton::clicked, &Tf2KVPadraoBackup::btnSelecionaDestinoClick);
    liga(btnIniciarBackup, &QPushButton::clicked, &Tf2KVPadraoBackup::btnIniciarBackupClick);
    liga(btnCancelarBackup, &QPushButton::clicked, &Tf2KVPadraoBackup::btnCancelarClick);
    liga(btnCancelarRecuperacao, &QPushButton::clicked, &Tf2KVPadraoBackup::btnCancelarClick);
    liga(btnPastaBackup, &QToolButton::clicked, &Tf2KVPadraoBackup::btnPastaBackupClick);
    liga(listRestore, &QListWidget::itemClicked, &Tf2KVPadraoBackup::listRestoreClick);
    liga(listRestore, &QListWidget::itemDoubleClicked, &Tf2KVPadraoBackup::listRestoreDblClick);
    liga(listRestore, &QListWidget::customContextMenuRequested, &Tf2KVPadraoBackup::listRestoreExclui);
    liga(listViewArquivos, &QTreeWidget::itemSelectionChanged, &Tf2KVPadraoBackup::listViewArquivosClick);
    liga(rbOriginalFolder, &QRadioButton::clicked, &Tf2KVPadraoBackup::rbFolderClick);
    liga(rbSelectFolder, &QRadioButton::clicked, &Tf2KVPadraoBackup::rbFolderClick);
    liga(btnRecuperarBackup, &QPushButton::clicked, &Tf2KVPadraoBackup::btnRecuperarBackupClick);
    connect(btnPastaAlternativa, &QToolButton::clicked, this, [this] {
        const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), edtPastaAlternativa->text());
        if (!p.isEmpty())
            edtPastaAlternativa->setText(IncluiBarra(p));
    });

    EscolhePasta = [this](const QString &titulo, const QString &inicial) {
        return QFileDialog::getExistingDirectory(this, titulo, inicial);
    };
    EscolheArquivos = [this](const QString &inicial) {
        return QFileDialog::getOpenFileNames(this, QString(), inicial, QStringLiteral("Arquivos (*)"));
    };
}

void Tf2KVPadraoBackup::SetNomeBackup(const QString &v)
{
    FNomeBackup = v;
    edtTituloBackup->setText(v);
}

void Tf2KVPadraoBackup::SetPastaDestino(const QString &v)
{
    FPastaDestino = v;
    edtPastaDestino->setText(v);
}

void Tf2KVPadraoBackup::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentIndex(0);
    AtualizaIniciar();
    listViewArquivos->clear();
    rbFolderClick();
}

void Tf2KVPadraoBackup::FormActivate()
{
    TfFormPadrao::FormActivate();
    lblProgress->clear();
}

void Tf2KVPadraoBackup::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && listBackup->hasFocus()) {
        ExecutaProtegido([this] { btnSelectedClick(); });
        return;
    }
    TfFormPadrao::keyPressEvent(e);
}

void Tf2KVPadraoBackup::AtualizaIniciar()
{
    btnIniciarBackup->setEnabled(listBackup->count() > 0);
}

// ---- the list ----------------------------------------------------------------

void Tf2KVPadraoBackup::btnDefaultListClick()
{
    listBackup->clear();
    AtualizaIniciar();
}

void Tf2KVPadraoBackup::btnAdicionarArquivosClick()
{
    const QStringList arquivos = EscolheArquivos(FDirDatabase);
    for (const QString &a : arquivos)
        if (listBackup->findItems(a, Qt::MatchFixedString | Qt::MatchCaseSensitive).isEmpty())
            listBackup->addItem(a);
    AtualizaIniciar();
}

void Tf2KVPadraoBackup::btnSelecionaPastaCuringaClick()
{
    const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), FDirDatabase);
    if (!p.isEmpty())
        edCuringa->setText(IncluiBarra(p) + QStringLiteral("*.*"));
}

void Tf2KVPadraoBackup::btnAdicionarCuringaClick()
{
    if (!edCuringa->text().isEmpty())
        listBackup->addItem(edCuringa->text());
    AtualizaIniciar();
}

void Tf2KVPadraoBackup::btnClearClick()
{
    listBackup->clear();
    AtualizaIniciar();
}

void Tf2KVPadraoBackup::btnSelectedClick()
{
    if (listBackup->selectedItems().isEmpty())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Excluir os itens selecionados?"), QStringLiteral("NO")))
        return;
    qDeleteAll(listBackup->selectedItems());
    AtualizaIniciar();
}

void Tf2KVPadraoBackup::btnUpClick()
{
    // the list keeps its order sorted: moving changes the chosen item only
    const int i = listBackup->currentRow();
    if (i > 0)
        listBackup->setCurrentRow(i - 1);
}

void Tf2KVPadraoBackup::btnDownClick()
{
    const int i = listBackup->currentRow();
    if (i < 0)
        listBackup->setCurrentRow(0);
    else if (i + 1 < listBackup->count())
        listBackup->setCurrentRow(i + 1);
}

void Tf2KVPadraoBackup::btnSelecionaDestinoClick()
{
    const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), edtPastaDestino->text());
    if (!p.isEmpty())
        edtPastaDestino->setText(IncluiBarra(p));
}

// ---- backup ------------------------------------------------------------------

void Tf2KVPadraoBackup::InicioOperacao(bool backup)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (backup) {
        btnIniciarBackup->setEnabled(false);
        btnCancelarBackup->setEnabled(true);
    } else {
        btnRecuperarBackup->setEnabled(false);
        btnCancelarRecuperacao->setEnabled(true);
    }
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
}

void Tf2KVPadraoBackup::FimOperacao(bool backup)
{
    if (backup) {
        AtualizaIniciar();
        btnCancelarBackup->setEnabled(false);
    } else {
        edtPastaAlternativa->setEnabled(rbSelectFolder->isChecked());
        btnRecuperarBackup->setEnabled(!edtTituloArquivo->text().isEmpty());
        btnCancelarRecuperacao->setEnabled(false);
    }
    ProgressBar->setVisible(false);
    lblProgress->clear();
    QApplication::restoreOverrideCursor();
}

void Tf2KVPadraoBackup::Progresso(const QString &arquivo, quint16 percentual)
{
    lblProgress->clear();
    if (ProgressBar->isVisible())
        ProgressBar->setValue(qMin<int>(percentual, 100));
    if (percentual == 100)
        lblProgress->setText(QStringLiteral("Processo finalizado..."));
    else if (percentual > 100)
        lblProgress->setText(QStringLiteral("Processo em andamento..."));
    else
        lblProgress->setText(nomeArquivo(arquivo));
}

void Tf2KVPadraoBackup::btnIniciarBackupClick()
{
    QString titulo = edtTituloBackup->text().trimmed();
    if (titulo.isEmpty())
        titulo = QStringLiteral("Backup.qxk");
    const QFileInfo fi(titulo);
    if (QLatin1Char('.') + fi.suffix().trimmed().toUpper() != QLatin1String(".QXK"))
        titulo = (fi.suffix().isEmpty() ? titulo : titulo.left(titulo.size() - fi.suffix().size() - 1)) +
                 QStringLiteral(".qxk");
    edtTituloBackup->setText(titulo);
    // no floppy drive here: a blank destination is the backup folder
    if (edtPastaDestino->text().trimmed().isEmpty())
        edtPastaDestino->setText(FDirBackup);
    const QString destino = IncluiBarra(edtPastaDestino->text().trimmed());
    UltimoBackupOk = false;
    // a backup never replaces another unless the user says so
    if (!kvtelasbackup::PodeGravarBackup(destino + titulo +
                                         (chkAutoExtrator->isChecked() ? QStringLiteral(".exe") : QString()))) {
        UltimaMensagem.clear();
        return;
    }
    QDir().mkpath(destino);

    QStringList itens;
    for (int i = 0; i < listBackup->count(); ++i)
        itens << listBackup->item(i)->text();
    prvErroCopia.clear();
    if (chkAutoExtrator->isChecked()) {
        UltimoBackupOk = GerarAutoExtrator();
    } else {
        qx2Backup.SetArchiveName(titulo);
        qx2Backup.SetArchivePath(destino);
        qx2Backup.SetCompressionLevel(Tqx2Backup::T2CompressionLevel(qMax(0, grpNivel->checkedId())));
        qx2Backup.SetFileEntry(Tqx2Backup::fe2Create);
        UltimoBackupOk = qx2Backup.StartBackup(itens, QString());
    }
    const QString copiado = prvCopia ? prvCopia->Original() : QString();
    prvCopia.reset();
    UltimaMensagem = kvtelasbackup::MensagemBackup(UltimoBackupOk, qx2Backup, prvErroCopia, copiado);
    ExibeMensagem(UltimoBackupOk ? TTipoMensagem::mtInformation : TTipoMensagem::mtError, UltimaMensagem);
    // the restore list shows the folder the backup just went to
    if (UltimoBackupOk)
        edtPastaBackup->setText(destino);
    DepoisBackup();
    PreencheListaRestore(edtPastaBackup->text());
}

QString Tf2KVPadraoBackup::ArquivoExtrator()
{
    // shipped with the program: in the installation folder, also when the
    // program folder is the user's data folder (an office's installation
    // its users may not write)
    return (PastaInstalacao().isEmpty() ? glbPastaAplicacao : PastaInstalacao()) + QStringLiteral("ZelnorSFX2");
}

bool Tf2KVPadraoBackup::GerarAutoExtrator()
{
    const QString destino = IncluiBarra(edtPastaDestino->text().trimmed());
    const QString alvo = destino + edtTituloBackup->text().trimmed() + QStringLiteral(".exe");
    QStringList itens;
    for (int i = 0; i < listBackup->count(); ++i)
        itens << listBackup->item(i)->text();
    QString erro;
    const bool ok = qxAutoExtrator::Gera(
        ArquivoExtrator(), alvo,
        [&](QIODevice *f) {
            qx2Backup.SetArchiveName(alvo);
            qx2Backup.SetArchivePath(destino);
            qx2Backup.SetCompressionLevel(Tqx2Backup::T2CompressionLevel(qMax(0, grpNivel->checkedId())));
            qx2Backup.SetFileEntry(Tqx2Backup::fe2Create);
            return qx2Backup.StartStreamBackup(itens, f);
        },
        &erro);
    if (!ok && prvErroCopia.isEmpty())
        prvErroCopia = erro;
    return ok;
}

void Tf2KVPadraoBackup::btnCancelarClick()
{
    if (!ConfirmaSimNao(QStringLiteral("Cancelar a operação?"), QStringLiteral("YES")))
        return;
    Ativo()->StopOperation();
}

TZArquivoBase *Tf2KVPadraoBackup::Ativo()
{
    if (prvExt == QLatin1String(".KVK"))
        return &kvBackup;
    return &qx2Backup;
}

void Tf2KVPadraoBackup::btnFonteClick()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, listBackup->font(), this);
    if (!ok)
        return;
    AplicaFonte(f);
    pubBSalvarFonte = true;
}

void Tf2KVPadraoBackup::AplicaFonte(const QFont &fonte)
{
    listBackup->setFont(fonte);
    listRestore->setFont(fonte);
    listViewArquivos->setFont(fonte);
}

// ---- restore list ---------------------------------------------------------------

void Tf2KVPadraoBackup::PreencheListaRestore(const QString &pasta)
{
    listRestore->clear();
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir())
        return;
    ListaArquivos(pasta, QStringLiteral("*.kvk*"), listRestore, false);
    ListaArquivos(pasta, QStringLiteral("*.qxk*"), listRestore, false);
}

void Tf2KVPadraoBackup::btnPastaBackupClick()
{
    const QString p = EscolhePasta(QStringLiteral("Selecione a pasta"), edtPastaBackup->text());
    if (!p.isEmpty())
        edtPastaBackup->setText(IncluiBarra(p));
}

void Tf2KVPadraoBackup::listRestoreClick()
{
    const auto itens = listRestore->selectedItems();
    if (itens.isEmpty())
        return;
    const QString item = itens.constFirst()->text();
    const QString sufixo = QFileInfo(item).suffix();
    prvExt = sufixo.isEmpty() ? QString() : QLatin1Char('.') + sufixo.toUpper();
    edtTituloArquivo->setText(IncluiBarra(edtPastaBackup->text()) + item);
    edtConteudo->clear();
    listViewArquivos->clear();
    btnRecuperarBackup->setEnabled(!edtTituloArquivo->text().isEmpty());
    ListaConteudo();
}

void Tf2KVPadraoBackup::listRestoreDblClick()
{
    // a self-extracting backup is read here, never run
    listRestoreClick();
}

void Tf2KVPadraoBackup::ListaConteudo()
{
    listViewArquivos->clear();
    const QString arquivo = edtTituloArquivo->text();
    if (arquivo.isEmpty())
        return;
    TCursorEspera espera;
    const QFileInfo fi(arquivo);
    QStringList linhas;
    qint64 total = 0;
    if (prvExt == QLatin1String(".EXE")) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly) || qxAutoExtrator::LocalizaArquivo(f) < 0) {
            edtConteudo->setText(qxAutoExtrator::MensagemSemBackup(qxAutoExtrator::MotivoSemBackup(f)));
            btnRecuperarBackup->setEnabled(false);
            return;
        }
        qx2Backup.SetArchiveName(fi.fileName());
        qx2Backup.SetArchivePath(fi.absolutePath() + '/');
        total = qx2Backup.GetStreamFileEntry(linhas, &f);
        prvQtArquivos = qx2Backup.FileCount();
    } else {
        TZArquivoBase &c = *Ativo();
        c.SetArchiveName(fi.fileName());
        c.SetArchivePath(fi.absolutePath() + '/');
        total = c.GetFileEntry(linhas, QString());
        prvQtArquivos = c.FileCount();
    }
    edtConteudo->setText(
        QStringLiteral("Total: %1 arquivos, %2 bytes").arg(prvQtArquivos).arg(total));
    AtualizaSelecionados();
}

void Tf2KVPadraoBackup::listRestoreExclui()
{
    const auto itens = listRestore->selectedItems();
    if (itens.isEmpty())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Excluir o item selecionado?"), QStringLiteral("NO")))
        return;
    QListWidgetItem *item = itens.constLast();
    QString motivo;
    if (!EnviaLixeira(IncluiBarra(edtPastaBackup->text()) + item->text(), &motivo)) {
        ExibeMensagem(TTipoMensagem::mtError, motivo);
        return;
    }
    delete item;
    edtTituloArquivo->clear();
    edtConteudo->clear();
    listViewArquivos->clear();
    pnlSelecionados->clear();
    btnRecuperarBackup->setEnabled(false);
}

void Tf2KVPadraoBackup::listViewArquivosClick()
{
    AtualizaSelecionados();
}

void Tf2KVPadraoBackup::AtualizaSelecionados()
{
    const auto sel = listViewArquivos->selectedItems();
    qint64 soma = 0;
    for (const QTreeWidgetItem *it : sel)
        soma += it->text(3).toLongLong();
    pnlSelecionados->setText(QStringLiteral("Selecionados: %1 arquivos, %2 bytes").arg(sel.size()).arg(soma));
}

void Tf2KVPadraoBackup::rbFolderClick()
{
    if (rbOriginalFolder->isChecked()) {
        edtPastaAlternativa->clear();
        edtPastaAlternativa->setEnabled(false);
        btnPastaAlternativa->setEnabled(false);
    } else {
        edtPastaAlternativa->setEnabled(true);
        btnPastaAlternativa->setEnabled(true);
        if (edtPastaAlternativa->text().isEmpty())
            edtPastaAlternativa->setText(glbPastaBaseDados);
        if (edtPastaAlternativa->isVisible())
            edtPastaAlternativa->setFocus();
    }
}

// ---- restore ---------------------------------------------------------------------

QString Tf2KVPadraoBackup::DestinoFinal(const QString &armazenado, const QString &pasta) const
{
    const QString nome = nomeArquivo(armazenado);
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        return QString();
    if (!pasta.isEmpty())
        return IncluiBarra(pasta) + nome;
    // the stored path itself: a path of this system inside the program's folders
    if (!armazenado.startsWith('/') || armazenado.split('/').contains(QStringLiteral("..")) ||
        !DentroPastasPrograma(armazenado))
        return QString();
    return QDir::cleanPath(armazenado);
}

bool Tf2KVPadraoBackup::Restaura(const QString &pastaRestauro, QStringList &recusados)
{
    const QString arquivo = edtTituloArquivo->text();
    const QFileInfo fi(arquivo);
    prvRestauro = std::make_unique<TRestauracaoSegura>(glbPastaBaseDados.isEmpty() ? fi.absolutePath()
                                                                                  : glbPastaBaseDados);
    struct TLimpa
    {
        Tf2KVPadraoBackup *t;
        ~TLimpa()
        {
            t->prvRestauro.reset();
            t->prvRecusados = nullptr;
        }
    } limpa{this};
    const QString preparo = prvRestauro->PastaPreparo();
    if (preparo.isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível criar a pasta temporária da restauração em ") +
                        glbPastaBaseDados);
    prvPastaRestauro = pastaRestauro;
    prvRecusados = &recusados;
    if (!kvtelasbackup::RestauraArquivo(arquivo, prvExt, preparo, qx2Backup, kvBackup))
        return false;
    TCursorEspera espera;
    prvRestauro->Conclui(BancoParaRestauracao(arquivo));
    return true;
}

void Tf2KVPadraoBackup::btnRecuperarBackupClick()
{
    UltimaRestauracaoOk = false;
    if (rbSelectFolder->isChecked() && edtPastaAlternativa->text().trimmed().isEmpty()) {
        UltimaMensagem = QStringLiteral("Indique a pasta de destino!");
        ExibeMensagem(TTipoMensagem::mtWarning, UltimaMensagem);
        edtPastaAlternativa->setFocus();
        return;
    }
    const QString pasta = rbSelectFolder->isChecked() ? IncluiBarra(edtPastaAlternativa->text().trimmed()) : QString();
    QStringList recusados;
    QString falha;
    try {
        UltimaRestauracaoOk = Restaura(pasta, recusados);
    } catch (const ERestauracaoDesistida &) {
        // the user said no: nothing was replaced, nothing to report
        UltimaMensagem.clear();
        return;
    } catch (const EKelvaran &e) {
        falha = e.Mensagem();
    }
    const int restaurados = Ativo()->FilesWorked();
    if (UltimaRestauracaoOk) {
        UltimaMensagem = QStringLiteral("Restauração concluída!\r\n\r\nTotal de arquivos previsto: %1\r\n"
                                        "Total de arquivos restaurados: %2")
                             .arg(listViewArquivos->selectedItems().isEmpty() ? prvQtArquivos
                                                                              : int(listViewArquivos->selectedItems().size()))
                             .arg(restaurados);
        if (!recusados.isEmpty())
            UltimaMensagem += QStringLiteral("\r\n\r\nNão restaurados (fora das pastas do programa):\r\n") +
                              recusados.join(QStringLiteral("\r\n"));
        ExibeMensagem(TTipoMensagem::mtInformation, UltimaMensagem);
    } else {
        // refused: nothing was replaced, so nothing is checked (the check
        // writes to the database)
        UltimaMensagem = TextoRestauracaoNaoConcluida(falha, *Ativo());
        ExibeMensagem(TTipoMensagem::mtError, UltimaMensagem);
        return;
    }
    DepoisRestauracao();
}
