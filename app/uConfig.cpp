#include "uConfig.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

TfConfig *fConfig = nullptr;

TfConfig::TfConfig(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fConfig"));
    setWindowTitle(QStringLiteral("Arquivo de Configuração"));
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 600;
    auto *l = new QVBoxLayout(this);
    lbArquivo = new QLabel(this);
    lbArquivo->setObjectName(QStringLiteral("lbArquivo"));
    l->addWidget(lbArquivo);

    auto *divisor = new QSplitter(Qt::Vertical, this);
    auto *sup = new QWidget(divisor);
    auto *ls = new QVBoxLayout(sup);
    ls->addWidget(new QLabel(QStringLiteral("Seções"), sup));
    listSecoes = new QListWidget(sup);
    listSecoes->setObjectName(QStringLiteral("listSecoes"));
    ls->addWidget(listSecoes, 1);
    ls->addWidget(new QLabel(QStringLiteral("Seção corrente"), sup));
    edSecao = new QLineEdit(sup);
    edSecao->setObjectName(QStringLiteral("edSecao"));
    edSecao->setReadOnly(true);
    ls->addWidget(edSecao);

    auto *inf = new QWidget(divisor);
    auto *li = new QVBoxLayout(inf);
    li->addWidget(new QLabel(QStringLiteral("Chaves"), inf));
    listChaves = new QListWidget(inf);
    listChaves->setObjectName(QStringLiteral("listChaves"));
    li->addWidget(listChaves, 1);
    li->addWidget(new QLabel(QStringLiteral("Chave corrente"), inf));
    edChave = new QLineEdit(inf);
    edChave->setObjectName(QStringLiteral("edChave"));
    edChave->setReadOnly(true);
    li->addWidget(edChave);
    li->addWidget(new QLabel(QStringLiteral("Valor atual"), inf));
    edValor = new QLineEdit(inf);
    edValor->setObjectName(QStringLiteral("edValor"));
    li->addWidget(edValor);
    divisor->addWidget(sup);
    divisor->addWidget(inf);
    l->addWidget(divisor, 1);

    auto *b = new QHBoxLayout;
    b->addStretch();
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton *p : {btnSalvar, btnSair}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    resize(600, 520);

    connect(listSecoes, &QListWidget::itemClicked, this, [this] { listSecoesClick(); });
    connect(listSecoes, &QListWidget::currentRowChanged, this, [this] { listSecoesClick(); });
    connect(listChaves, &QListWidget::itemClicked, this, [this] { listChavesClick(); });
    connect(listChaves, &QListWidget::currentRowChanged, this, [this] { listChavesClick(); });
    connect(btnSalvar, &QPushButton::clicked, this, &TfConfig::btnSalvarClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfConfig::~TfConfig()
{
    if (fConfig == this)
        fConfig = nullptr;
}

QString TfConfig::ChaveDaLinha(const QString &linha)
{
    const int igual = linha.indexOf('=');
    return (igual < 0 ? linha : linha.left(igual)).trimmed();
}

QString TfConfig::ValorDaLinha(const QString &linha)
{
    // the whole value: a value holding "=" is shown and saved uncut
    const int igual = linha.indexOf('=');
    return igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
}

bool TfConfig::ChaveSecreta(const QString &secao, const QString &chave)
{
    return secao.trimmed().compare(QLatin1String("CurrentVersion"), Qt::CaseInsensitive) == 0 &&
           chave.trimmed().compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
}

void TfConfig::MostraValor(const QString &linha)
{
    const QString chave = ChaveDaLinha(linha);
    edChave->setText(chave);
    if (ChaveSecreta(edSecao->text(), chave)) {
        // the box is not modified until the user types: an untouched mask is never saved
        edValor->setEchoMode(QLineEdit::Password);
        edValor->setText(QString::fromLatin1(MASCARA_SENHA));
    } else {
        edValor->setEchoMode(QLineEdit::Normal);
        edValor->setText(ValorDaLinha(linha));
    }
    edValor->setModified(false);
}

void TfConfig::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Arquivo de Configuração"));
}

void TfConfig::FormShow()
{
    TfFormPadrao::FormShow();
    DefineArquivoIni();
    lbArquivo->setText(glbArquivoIni);
    iniCfg = std::make_unique<TIniFile>(glbArquivoIni);
    listSecoes->blockSignals(true);
    listSecoes->clear();
    if (!iniCfg->Loaded()) {
        listSecoes->blockSignals(false);
        ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Erro na leitura do arquivo"));
        return;
    }
    listSecoes->addItems(iniCfg->ReadSections());
    listSecoes->blockSignals(false);
}

void TfConfig::FormClose()
{
    TfFormPadrao::FormClose();
    iniCfg.reset();
}

void TfConfig::listSecoesClick()
{
    edChave->clear();
    edValor->clear();
    edValor->setEchoMode(QLineEdit::Normal);
    QListWidgetItem *item = listSecoes->currentItem();
    if (!item || !iniCfg)
        return;
    // the file as it is now: other parts of the program write it too
    iniCfg = std::make_unique<TIniFile>(glbArquivoIni);
    const QString secao = item->text();
    edSecao->setText(secao);
    listChaves->blockSignals(true);
    listChaves->clear();
    for (const QString &linha : iniCfg->ReadSectionValues(secao)) {
        const QString chave = ChaveDaLinha(linha);
        listChaves->addItem(ChaveSecreta(secao, chave) ? chave + "=" + QString::fromLatin1(MASCARA_SENHA) : linha);
    }
    listChaves->blockSignals(false);
    if (listChaves->count() > 0)
        MostraValor(listChaves->item(0)->text());
    LeConfiguracoes();
}

void TfConfig::listChavesClick()
{
    QListWidgetItem *item = listChaves->currentItem();
    if (!item)
        return;
    MostraValor(item->text());
}

void TfConfig::btnSalvarClick()
{
    if (edSecao->text().trimmed().isEmpty() || edChave->text().trimmed().isEmpty() || !iniCfg)
        return;
    // the password stays as it is unless the user typed a new one
    if (ChaveSecreta(edSecao->text(), edChave->text()) && !edValor->isModified())
        return;
    TIniFile ini(glbArquivoIni);
    ini.WriteString(edSecao->text(), edChave->text(), edValor->text());
    if (!ini.UpdateFile()) {
        ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Erro na gravação do arquivo"));
        return;
    }
    // the file holds the server password: readable by its owner only
    QFile::setPermissions(glbArquivoIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int linha = listChaves->currentRow();
    listSecoesClick();
    if (linha >= 0 && linha < listChaves->count()) {
        listChaves->blockSignals(true);
        listChaves->setCurrentRow(linha);
        listChaves->blockSignals(false);
        listChavesClick();
    }
}
