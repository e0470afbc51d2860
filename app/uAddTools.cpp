#include "uAddTools.h"
#include "uTelas.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString prvArquivo;
std::function<bool(const QString &)> prvIniciador;
std::function<QString()> prvEscolha;

QString chaveTitulo(int slot)
{
    return QStringLiteral("Key%1").arg(slot);
}

QString chavePrograma(int slot)
{
    return QStringLiteral("Path%1").arg(slot);
}

// The store, created on first write.
struct TRegistro
{
    TRegistro() : ini(ArquivoFerramentas()) {}
    QString titulo(int slot) const { return ini.ReadString(CHAVE_FERRAMENTAS, chaveTitulo(slot), QString()); }
    QString programa(int slot) const { return ini.ReadString(CHAVE_FERRAMENTAS, chavePrograma(slot), QString()); }
    void grava(int slot, const QString &titulo, const QString &programa)
    {
        ini.WriteString(CHAVE_FERRAMENTAS, chaveTitulo(slot), titulo);
        ini.WriteString(CHAVE_FERRAMENTAS, chavePrograma(slot), programa);
    }
    void apaga(int slot)
    {
        ini.DeleteKey(CHAVE_FERRAMENTAS, chaveTitulo(slot));
        ini.DeleteKey(CHAVE_FERRAMENTAS, chavePrograma(slot));
    }
    bool salva()
    {
        QDir().mkpath(QFileInfo(ini.FileName()).absolutePath());
        return ini.UpdateFile();
    }
    TIniFile ini;
};

// "C:\Apps\Planilha.xlsx" or "/opt/apps/Planilha.xlsx" -> "Planilha"
QString nomeSemExtensao(const QString &caminho)
{
    QString nome = caminho;
    const int barra = std::max(nome.lastIndexOf('/'), nome.lastIndexOf('\\'));
    if (barra >= 0)
        nome = nome.mid(barra + 1);
    const int ponto = nome.lastIndexOf('.');
    return ponto > 0 ? nome.left(ponto) : nome;
}
} // namespace

QString ArquivoFerramentas()
{
    if (!prvArquivo.isEmpty())
        return prvArquivo;
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath() + QStringLiteral("/.config");
    return pasta + QStringLiteral("/Zelnor/Registro.ini");
}

void DefineArquivoFerramentas(const QString &arquivo)
{
    prvArquivo = arquivo;
}

QList<TFerramenta> LeFerramentas(bool *ok)
{
    QList<TFerramenta> r;
    TRegistro reg;
    if (ok)
        *ok = reg.ini.Loaded();
    if (!reg.ini.Loaded())
        return r;
    for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot) {
        const QString titulo = reg.titulo(slot);
        if (!titulo.isEmpty())
            r.append({slot, titulo, reg.programa(slot)});
    }
    return r;
}

QString ProgramaFerramenta(int slot)
{
    return TRegistro().programa(slot);
}

void DefineIniciadorFerramentas(std::function<bool(const QString &)> iniciador)
{
    prvIniciador = std::move(iniciador);
}

void DefineEscolhaProgramaFerramenta(std::function<QString()> escolha)
{
    prvEscolha = std::move(escolha);
}

bool ExecutaFerramenta(const QString &programa)
{
    if (programa.trimmed().isEmpty())
        return false;
    if (prvIniciador)
        return prvIniciador(programa);
    const QFileInfo fi(programa);
    if (fi.isFile() && fi.isExecutable())
        return QProcess::startDetached(fi.absoluteFilePath(), QStringList());
    return ExecutaArquivo(nullptr, programa);
}

// ---------------------------------------------------------------------------

TfAddTools::TfAddTools(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fAddTools"));
    setWindowTitle(QStringLiteral("Configurar Ferramentas"));
    HelpContext = 630;
    Sizeable = false;

    auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    listPrograms = new QListWidget(this);
    listPrograms->setObjectName(QStringLiteral("listPrograms"));
    listPrograms->setSelectionMode(QAbstractItemView::SingleSelection);
    lblTitle = new QLabel(QStringLiteral("Título"), this);
    lblProgram = new QLabel(QStringLiteral("Programa (arquivo executável ou arquivo documento)"), this);
    edtTitle = new TqxEdit(this);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    edtProgram = new TqxEdit(this);
    edtProgram->setObjectName(QStringLiteral("edtProgram"));
    btnNew = botao("btnNew", QStringLiteral("Novo"));
    btnEdit = botao("btnEdit", QStringLiteral("Editar"));
    btnDelete = botao("btnDelete", QStringLiteral("Excluir"));
    btnExit = botao("btnExit", QStringLiteral("Sai&r"));
    btnCancel = botao("btnCancel", QStringLiteral("Cancelar"));
    btnAdd = botao("btnAdd", QStringLiteral("Adicionar"));
    btnFolder = botao("btnFolder", QString());
    btnFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnFolder->setToolTip(QStringLiteral("Seleciona pasta"));
    btnUp = botao("btnUp", QString());
    btnUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnUp->setToolTip(QStringLiteral("Move para cima"));
    btnDown = botao("btnDown", QString());
    btnDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btnDown->setToolTip(QStringLiteral("Move para baixo"));

    auto *l = new QGridLayout(this);
    auto *mover = new QVBoxLayout;
    mover->addWidget(btnUp);
    mover->addWidget(btnDown);
    mover->addStretch(1);
    l->addWidget(listPrograms, 0, 0, 1, 2);
    l->addLayout(mover, 0, 2);
    l->addWidget(lblTitle, 1, 0, 1, 3);
    l->addWidget(edtTitle, 2, 0, 1, 3);
    l->addWidget(lblProgram, 3, 0, 1, 3);
    l->addWidget(edtProgram, 4, 0, 1, 2);
    l->addWidget(btnFolder, 4, 2);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnNew, btnEdit, btnDelete, btnAdd, btnCancel, btnExit})
        botoes->addWidget(b);
    l->addLayout(botoes, 5, 0, 1, 3);
    // the title, the program, then "Adicionar": Tab (and Enter, which moves
    // on from a box) after the program reaches the button that keeps the
    // entry, and Enter there adds it; the folder button comes after
    DeclaraOrdemTabulacao({edtTitle, edtProgram, btnAdd, btnCancel, btnFolder});
    btnAdd->setAutoDefault(true);

    connect(btnNew, &QPushButton::clicked, this, &TfAddTools::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfAddTools::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfAddTools::btnDeleteClick);
    connect(btnFolder, &QPushButton::clicked, this, &TfAddTools::btnFolderClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfAddTools::btnAddClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfAddTools::btnCancelClick);
    connect(btnUp, &QPushButton::clicked, this, &TfAddTools::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TfAddTools::btnDownClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(edtProgram, &QLineEdit::textChanged, this, &TfAddTools::edtProgramChange);
    connect(edtTitle, &QLineEdit::textChanged, this, &TfAddTools::edtTitleChange);
    connect(edtTitle, &QLineEdit::textEdited, this,
            [this](const QString &texto) { prvTituloDigitado = !texto.trimmed().isEmpty(); });
    listPrograms->installEventFilter(this);
    listPrograms->viewport()->installEventFilter(this);

    LimpaEdicao();
    AtualizaBotoes();
}

void TfAddTools::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Configurar Ferramentas"));
}

void TfAddTools::FormShow()
{
    TfFormPadrao::FormShow();
    prvAtivado = false;
    CarregaLista();
    LimpaEdicao();
    AtualizaBotoes();
}

void TfAddTools::FormActivate()
{
    TfFormPadrao::FormActivate();
    // only the first activation of a showing: a message box or the file
    // dialog hands the activation back without undoing a pending reorder
    if (!prvAtivado) {
        prvAtivado = true;
        MakeRegistry = false;
    }
}

void TfAddTools::FormClose()
{
    TfFormPadrao::FormClose();
    GravaOrdem();
}

bool TfAddTools::eventFilter(QObject *obj, QEvent *ev)
{
    if ((obj == listPrograms || obj == listPrograms->viewport()) &&
        (ev->type() == QEvent::KeyPress || ev->type() == QEvent::MouseButtonPress))
        // after the list has moved its selection
        QTimer::singleShot(0, this, &TfAddTools::btnCancelClick);
    return TfFormPadrao::eventFilter(obj, ev);
}

namespace {
int selecionado(const QListWidget *lista)
{
    for (int i = lista->count() - 1; i >= 0; --i)
        if (lista->item(i)->isSelected())
            return i;
    return -1;
}
} // namespace

void TfAddTools::CarregaLista()
{
    listPrograms->clear();
    for (const TFerramenta &f : LeFerramentas())
        listPrograms->addItem(f.Titulo);
}

QString TfAddTools::RecuperaPrograma(const QString &titulo) const
{
    TRegistro reg;
    for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot)
        if (reg.titulo(slot).toUpper() == titulo.toUpper())
            return reg.programa(slot);
    return QString();
}

void TfAddTools::LimpaEdicao()
{
    const QColor face = palette().color(QPalette::Button);
    for (TqxEdit *e : {edtTitle, edtProgram}) {
        e->clear();
        e->setEnabled(false);
        e->SetColor(face);
    }
    btnNew->setEnabled(true);
    btnFolder->setEnabled(false);
    btnCancel->setEnabled(false);
    btnAdd->setEnabled(false);
}

void TfAddTools::AtualizaBotoes()
{
    const bool temItens = listPrograms->count() > 0;
    btnUp->setEnabled(temItens);
    btnDown->setEnabled(temItens);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TfAddTools::EstadoEdicao(bool novo)
{
    prvTituloDigitado = false;
    edtProgram->setEnabled(true);
    edtProgram->SetColor(Qt::white);
    edtTitle->setEnabled(novo);
    if (novo)
        edtTitle->SetColor(Qt::white);
    btnFolder->setEnabled(true);
    btnCancel->setEnabled(true);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
    if (!novo)
        btnNew->setEnabled(false);
    edtProgram->setFocus();
}

void TfAddTools::btnNewClick()
{
    if (listPrograms->count() >= MAXIMO_FERRAMENTAS) {
        ShowMessage(QStringLiteral("Limite esgotado"));
        return;
    }
    EstadoEdicao(true);
}

void TfAddTools::btnEditClick()
{
    const int i = selecionado(listPrograms);
    if (i < 0)
        return;
    const QString titulo = listPrograms->item(i)->text();
    EstadoEdicao(false);
    edtTitle->setText(titulo);
    edtProgram->setText(RecuperaPrograma(titulo));
}

void TfAddTools::btnFolderClick()
{
    QString arquivo;
    if (prvEscolha)
        arquivo = prvEscolha();
    else
        arquivo = QFileDialog::getOpenFileName(this, QString(), QString(), FiltroDialogo("Arquivos (*.*)|*.*"));
    if (!arquivo.isEmpty())
        edtProgram->setText(QDir::toNativeSeparators(arquivo));
}

void TfAddTools::edtProgramChange()
{
    // a new entry takes its title from the program, unless the user typed
    // one; an edited one keeps it
    if (edtTitle->isEnabled() && !prvTituloDigitado && !edtProgram->text().isEmpty())
        edtTitle->setText(nomeSemExtensao(edtProgram->text()));
}

void TfAddTools::edtTitleChange()
{
    btnAdd->setEnabled(!edtTitle->text().trimmed().isEmpty());
}

void TfAddTools::GravaFerramenta()
{
    if (edtTitle->text().trimmed().isEmpty())
        return;
    const QString titulo = edtTitle->text();
    const QString programa = edtProgram->text();
    TRegistro reg;
    if (edtTitle->isEnabled()) {
        listPrograms->addItem(titulo);
        for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot)
            if (reg.titulo(slot).isEmpty()) {
                reg.grava(slot, titulo, programa);
                reg.salva();
                break;
            }
    } else {
        const int i = selecionado(listPrograms);
        if (i >= 0 && listPrograms->item(i)->text() == titulo)
            for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot)
                if (reg.titulo(slot).toUpper() == titulo.toUpper()) {
                    reg.ini.WriteString(CHAVE_FERRAMENTAS, chavePrograma(slot), programa);
                    reg.salva();
                    break;
                }
    }
}

void TfAddTools::btnAddClick()
{
    if (edtTitle->text().trimmed().isEmpty())
        return;
    GravaFerramenta();
    AtualizaBotoes();
    btnCancelClick();
}

void TfAddTools::ExcluiFerramenta(const QString &titulo)
{
    TRegistro reg;
    for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot)
        if (reg.titulo(slot).toUpper() == titulo.toUpper())
            reg.apaga(slot);
    reg.salva();
}

void TfAddTools::btnDeleteClick()
{
    const int i = selecionado(listPrograms);
    if (i < 0)
        return;
    if (!ConfirmaSimNao(QStringLiteral("Excluir o item selecionado?"), QStringLiteral("NO")))
        return;
    ExcluiFerramenta(listPrograms->item(i)->text());
    delete listPrograms->takeItem(i);
    LimpaEdicao();
    AtualizaBotoes();
}

void TfAddTools::btnCancelClick()
{
    LimpaEdicao();
    if (selecionado(listPrograms) >= 0) {
        btnEdit->setEnabled(true);
        btnDelete->setEnabled(true);
    }
    edtTitle->clear();
    edtProgram->clear();
}

namespace {
void troca(QListWidget *lista, int de, int para)
{
    QListWidgetItem *item = lista->takeItem(de);
    lista->insertItem(para, item);
    lista->setCurrentRow(para);
    item->setSelected(true);
}
} // namespace

void TfAddTools::btnUpClick()
{
    MakeRegistry = true;
    LimpaEdicao();
    const int i = selecionado(listPrograms);
    if (i > 0)
        troca(listPrograms, i, i - 1);
}

void TfAddTools::btnDownClick()
{
    MakeRegistry = true;
    LimpaEdicao();
    const int i = selecionado(listPrograms);
    if (i < 0) {
        if (listPrograms->count() > 0) {
            listPrograms->setCurrentRow(0);
            listPrograms->item(0)->setSelected(true);
        }
    } else if (i < listPrograms->count() - 1) {
        troca(listPrograms, i, i + 1);
    }
}

void TfAddTools::GravaOrdem()
{
    if (!MakeRegistry)
        return;
    MakeRegistry = false;
    QList<QPair<QString, QString>> pares;
    for (int i = 0; i < listPrograms->count(); ++i) {
        const QString titulo = listPrograms->item(i)->text();
        pares.append({titulo, RecuperaPrograma(titulo)});
    }
    TRegistro reg;
    for (int slot = 0; slot < MAXIMO_FERRAMENTAS; ++slot)
        reg.apaga(slot);
    for (int slot = 0; slot < pares.size() && slot < MAXIMO_FERRAMENTAS; ++slot)
        reg.grava(slot, pares[slot].first, pares[slot].second);
    reg.salva();
}
