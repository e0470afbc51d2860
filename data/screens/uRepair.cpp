#include "uRepair.h"
#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

TfRepair *fRepair = nullptr;

namespace {
QString identificador(const QString &nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void processa()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The hourglass while a command runs.
struct TAmpulheta
{
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
};

const char *NAO_SE_APLICA = "não se aplica";
} // namespace

QString TextoNivelVerificacao(int nivel)
{
    switch (nivel) {
    case NivelSemErros:
        return QStringLiteral("Verificação concluída: tabela sem erros.");
    case NivelCompleta:
        return QStringLiteral("Verificação concluída: verificação completa.");
    case NivelIncompleta:
        return QStringLiteral("Verificação concluída: verificação incompleta.");
    case NivelManual:
        return QStringLiteral("Verificação concluída: a tabela deve ser reparada manualmente.");
    case NivelIrreparavel:
        return QStringLiteral("Verificação concluída: a tabela não pode ser reparada.");
    default:
        return QStringLiteral("Erro na verificação.");
    }
}

// ---- TBDEUtil -----------------------------------------------------------------

namespace {
// An engine failure on the database file, in words (the file, another
// user's link, what to do), never in the engine's English.
QString explica(const QSqlError &erro, const QString &arquivo)
{
    bool ok = false;
    const int codigo = erro.nativeErrorCode().toInt(&ok);
    return ok && codigo != 0 ? ExplicaFalhaSqlite(codigo, arquivo, QStringLiteral("tente novamente")) : erro.text();
}
} // namespace

TBDEUtil::TBDEUtil(const QString &arquivoBanco)
    : prvArquivo(arquivoBanco),
      prvConexao(QStringLiteral("kvReparo_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    TUInit();
}

TBDEUtil::~TBDEUtil()
{
    TUExit();
}

void TBDEUtil::TUInit()
{
    if (QSqlDatabase::contains(prvConexao) && QSqlDatabase::database(prvConexao, false).isOpen())
        return;
    if (!QFileInfo::exists(prvArquivo))
        throw EKelvaran(QStringLiteral("Arquivo de base de dados não encontrado: ") + prvArquivo);
    QSqlDatabase db = QSqlDatabase::contains(prvConexao) ? QSqlDatabase::database(prvConexao, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), prvConexao);
    db.setDatabaseName(prvArquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        throw EKelvaran(QStringLiteral("Não foi possível abrir a base de dados ") + prvArquivo + QStringLiteral(": ") +
                        explica(db.lastError(), prvArquivo));
}

void TBDEUtil::TUExit()
{
    if (!QSqlDatabase::contains(prvConexao))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(prvConexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(prvConexao);
}

void TBDEUtil::progresso(int percentual, TUVerifyProcess fase)
{
    if (prvCallBack)
        prvCallBack(percentual, fase);
}

QStringList TBDEUtil::Tabelas()
{
    QStringList r;
    QSqlQuery q(QSqlDatabase::database(prvConexao, false));
    if (q.exec(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite!_%' "
                              "escape '!' order by name")))
        while (q.next())
            r << q.value(0).toString();
    return r;
}

bool TBDEUtil::GetTCursorProps(const QString &szTable)
{
    TUProps = TUCursorProps();
    QSqlDatabase db = QSqlDatabase::database(prvConexao, false);
    if (!db.isOpen() || !Tabelas().contains(szTable))
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + identificador(szTable) + QLatin1Char(')')))
        return false;
    while (q.next())
        ++TUProps.iFields;
    if (q.exec(QStringLiteral("PRAGMA index_list(") + identificador(szTable) + QLatin1Char(')')))
        while (q.next())
            ++TUProps.iIndexes;
    if (q.exec(QStringLiteral("PRAGMA schema_version")) && q.next())
        TUProps.iRestrVersion = q.value(0).toInt();
    if (q.exec(QStringLiteral("PRAGMA encoding")) && q.next())
        TUProps.szEncoding = q.value(0).toString();
    if (q.exec(QStringLiteral("select sqlite_version()")) && q.next())
        TUProps.szVersion = q.value(0).toString();
    if (q.exec(QStringLiteral("PRAGMA foreign_keys")) && q.next())
        TUProps.bStrictRefInt = q.value(0).toInt() != 0;
    if (q.exec(QStringLiteral("select count(*) from ") + identificador(szTable)) && q.next())
        TUProps.iRecords = q.value(0).toLongLong();
    return true;
}

bool TBDEUtil::TUVerifyTable(const QString &tabela, int &nivel, QStringList *erros)
{
    QSqlDatabase db = QSqlDatabase::database(prvConexao, false);
    if (!db.isOpen() || !Tabelas().contains(tabela))
        return false;
    QSqlQuery q(db);
    // header: the table's definition can be read
    q.prepare(QStringLiteral("select sql from sqlite_master where type = 'table' and name = ?"));
    q.addBindValue(tabela);
    if (!q.exec() || !q.next())
        return false;
    q.finish();
    progresso(100, TUVerifyHeader);
    processa();

    QStringList problemas;
    bool incompleta = false;
    // structure and indexes of the table
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(") + identificador(tabela) + QLatin1Char(')')))
        incompleta = true;
    else
        while (q.next()) {
            const QString t = q.value(0).toString();
            if (t != QLatin1String("ok"))
                problemas << t;
        }
    q.finish();
    progresso(100, TUVerifyIndex);
    processa();

    // data: every row read
    qint64 total = 0;
    if (q.exec(QStringLiteral("select count(*) from ") + identificador(tabela)) && q.next())
        total = q.value(0).toLongLong();
    q.finish();
    QSqlQuery d(db);
    d.setForwardOnly(true);
    if (!d.exec(QStringLiteral("select * from ") + identificador(tabela))) {
        incompleta = true;
    } else {
        qint64 lidas = 0;
        const int colunas = d.record().count();
        while (d.next()) {
            for (int c = 0; c < colunas; ++c)
                d.value(c);
            ++lidas;
            if (total > 0 && lidas % 256 == 0) {
                progresso(int(lidas * 100 / total), TUVerifyData);
                processa();
            }
        }
        if (d.lastError().isValid())
            incompleta = true;
    }
    d.finish();
    progresso(100, TUVerifyData);

    if (erros)
        *erros = problemas;
    if (incompleta)
        nivel = NivelIncompleta;
    else if (problemas.isEmpty())
        nivel = NivelSemErros;
    else if (std::all_of(problemas.cbegin(), problemas.cend(),
                         [](const QString &p) { return p.contains(QStringLiteral("index"), Qt::CaseInsensitive); }))
        nivel = NivelCompleta; // the rows are sound: a rebuild makes the indexes again
    else
        nivel = NivelManual;
    return true;
}

bool TBDEUtil::CopiaBanco(const QString &copia)
{
    QSqlDatabase db = QSqlDatabase::database(prvConexao, false);
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    // a read transaction holds off the writers while the file is copied
    const bool lida = q.exec(QStringLiteral("BEGIN")) &&
                      q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next();
    q.finish();
    QFile::remove(copia);
    const bool ok = QFile::copy(prvArquivo, copia);
    if (lida)
        q.exec(QStringLiteral("COMMIT"));
    else
        q.exec(QStringLiteral("ROLLBACK"));
    return ok;
}

bool TBDEUtil::TURebuildTable(const QString &tabela, const QString &chaveViolada, int *recusadas, QString *problema)
{
    auto falha = [problema](const QString &texto) {
        if (problema)
            *problema = texto;
        return false;
    };
    if (recusadas)
        *recusadas = 0;
    QSqlDatabase db = QSqlDatabase::database(prvConexao, false);
    if (!db.isOpen())
        return falha(QStringLiteral("A base de dados não está aberta."));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select sql from sqlite_master where type = 'table' and name = ?"));
    q.addBindValue(tabela);
    if (!q.exec() || !q.next())
        return falha(QStringLiteral("Erro ao preencher a estrutura da tabela!"));
    const QString criaTabela = q.value(0).toString();
    q.finish();
    QStringList anexos; // indexes and triggers, made again after the copy
    q.prepare(QStringLiteral("select sql from sqlite_master where type in ('index', 'trigger') and tbl_name = ? "
                             "and sql is not null order by type"));
    q.addBindValue(tabela);
    if (!q.exec())
        return falha(QStringLiteral("Erro ao preencher a estrutura da tabela!"));
    while (q.next())
        anexos << q.value(0).toString();
    q.finish();
    QStringList colunas;
    if (!q.exec(QStringLiteral("PRAGMA table_info(") + identificador(tabela) + QLatin1Char(')')))
        return falha(QStringLiteral("Erro ao preencher a estrutura da tabela!"));
    while (q.next())
        colunas << q.value(1).toString();
    q.finish();
    if (colunas.isEmpty())
        return falha(QStringLiteral("Erro ao preencher a estrutura da tabela!"));

    // the new table under a name of its own, with the same definition
    const QString nova = tabela + QStringLiteral("_kvReparo");
    static const QRegularExpression cabecalho(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|'[^']+'|`[^`]+`|\\[[^\\]]+\\]|[^\\s(]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = cabecalho.match(criaTabela);
    if (!m.hasMatch())
        return falha(QStringLiteral("Erro ao preencher a estrutura da tabela!"));
    const QString criaNova = criaTabela.left(m.capturedStart(1)) + identificador(nova) + criaTabela.mid(m.capturedEnd(1));

    QStringList listaColunas;
    for (const QString &c : colunas)
        listaColunas << identificador(c);
    const QString nomesColunas = listaColunas.join(QStringLiteral(", "));
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");

    QList<QVariantList> refugo;
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return falha(explica(q.lastError(), prvArquivo));
    auto desfaz = [&](const QString &texto) {
        QSqlQuery r(db);
        r.exec(QStringLiteral("ROLLBACK"));
        return falha(texto);
    };
    if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + identificador(nova)) || !q.exec(criaNova))
        return desfaz(explica(q.lastError(), prvArquivo));
    qint64 total = 0;
    if (q.exec(QStringLiteral("select count(*) from ") + identificador(tabela)) && q.next())
        total = q.value(0).toLongLong();
    q.finish();
    QSqlQuery le(db);
    le.setForwardOnly(true);
    if (!le.exec(QStringLiteral("select ") + nomesColunas + QStringLiteral(" from ") + identificador(tabela)))
        return desfaz(explica(le.lastError(), prvArquivo));
    QSqlQuery grava(db);
    if (!grava.prepare(QStringLiteral("insert into ") + identificador(nova) + QStringLiteral(" (") + nomesColunas +
                       QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')')))
        return desfaz(explica(grava.lastError(), prvArquivo));
    qint64 copiadas = 0;
    while (le.next()) {
        QVariantList valores;
        for (int c = 0; c < colunas.size(); ++c) {
            valores << le.value(c);
            grava.bindValue(c, le.value(c));
        }
        if (!grava.exec()) {
            // a row that breaks a key or check is kept aside; any other
            // failure (a full disk) leaves the table as it was
            const int codigo = grava.lastError().nativeErrorCode().toInt();
            if ((codigo & 0xFF) != 19)
                return desfaz(explica(grava.lastError(), prvArquivo));
            refugo << valores;
        }
        ++copiadas;
        if (total > 0 && copiadas % 256 == 0) {
            progresso(int(copiadas * 100 / total), TURebuild);
            processa();
        }
    }
    if (le.lastError().isValid())
        return desfaz(explica(le.lastError(), prvArquivo)); // rows that cannot be read: the table stays as it was
    le.finish();
    grava.finish();
    // rows refused by a key are written aside before the old table goes
    if (!refugo.isEmpty()) {
        const QString conexao = prvConexao + QStringLiteral("_kv");
        bool gravou = false;
        {
            QSqlDatabase kv = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
            kv.setDatabaseName(chaveViolada);
            if (kv.open()) {
                QSqlQuery k(kv);
                gravou = k.exec(QStringLiteral("create table if not exists ") + identificador(tabela) +
                                QStringLiteral(" (") + nomesColunas + QLatin1Char(')')) &&
                         k.exec(QStringLiteral("BEGIN"));
                if (gravou) {
                    k.prepare(QStringLiteral("insert into ") + identificador(tabela) + QStringLiteral(" (") +
                              nomesColunas + QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) +
                              QLatin1Char(')'));
                    for (const QVariantList &valores : refugo) {
                        for (int c = 0; c < valores.size(); ++c)
                            k.bindValue(c, valores[c]);
                        gravou = gravou && k.exec();
                    }
                    QSqlQuery(kv).exec(gravou ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
                }
                kv.close();
            }
        }
        QSqlDatabase::removeDatabase(conexao);
        if (!gravou)
            return desfaz(QStringLiteral("Os registros recusados não puderam ser gravados em ") + chaveViolada + '.');
        if (recusadas)
            *recusadas = refugo.size();
    }
    if (!q.exec(QStringLiteral("DROP TABLE ") + identificador(tabela)) ||
        !q.exec(QStringLiteral("ALTER TABLE ") + identificador(nova) + QStringLiteral(" RENAME TO ") +
                identificador(tabela)))
        return desfaz(explica(q.lastError(), prvArquivo));
    for (const QString &a : anexos)
        if (!q.exec(a))
            return desfaz(explica(q.lastError(), prvArquivo));
    if (!q.exec(QStringLiteral("COMMIT")))
        return desfaz(explica(q.lastError(), prvArquivo));
    q.exec(QStringLiteral("REINDEX ") + identificador(tabela));
    progresso(100, TURebuild);

    return true;
}

bool TBDEUtil::Compacta(QString *problema)
{
    QSqlQuery q(QSqlDatabase::database(prvConexao, false));
    if (q.exec(QStringLiteral("VACUUM")))
        return true;
    if (problema)
        *problema = explica(q.lastError(), prvArquivo);
    return false;
}

// ---- TfRepair ------------------------------------------------------------------

TfRepair::TfRepair(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRepair"));
    setWindowTitle(QStringLiteral("Reparar Tabelas"));
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 577;
    auto *l = new QVBoxLayout(this);

    lbServidor = new QLabel(this);
    lbServidor->setObjectName(QStringLiteral("lbServidor"));
    lbServidor->setWordWrap(true);
    lbServidor->setStyleSheet(QStringLiteral("color: #800000;"));
    lbServidor->setVisible(false);
    l->addWidget(lbServidor);

    grpSelecao = new QGroupBox(QStringLiteral(" Seleção de tabelas "), this);
    grpSelecao->setObjectName(QStringLiteral("grpSelecao"));
    auto *fs = new QFormLayout(grpSelecao);
    TableCombo = new TqxComboBox(grpSelecao);
    TableCombo->setObjectName(QStringLiteral("TableCombo"));
    fs->addRow(QStringLiteral("Tabelas disponíveis"), TableCombo);
    auto *lLoc = new QHBoxLayout;
    TableLocEdit = new QLineEdit(grpSelecao);
    TableLocEdit->setObjectName(QStringLiteral("TableLocEdit"));
    TableLocEdit->setReadOnly(true);
    ByDirectBtn = new QToolButton(grpSelecao);
    ByDirectBtn->setObjectName(QStringLiteral("ByDirectBtn"));
    ByDirectBtn->setText(QStringLiteral("..."));
    lLoc->addWidget(TableLocEdit, 1);
    lLoc->addWidget(ByDirectBtn);
    fs->addRow(QStringLiteral("Tabela selecionada"), lLoc);
    l->addWidget(grpSelecao);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl, 1);

    // Reparar
    tabRepair = new QWidget(PageControl);
    tabRepair->setObjectName(QStringLiteral("tabRepair"));
    PageControl->addTab(tabRepair, QStringLiteral("Reparar"));
    auto *lr = new QVBoxLayout(tabRepair);
    auto *lb = new QHBoxLayout;
    VerifyBtn = new QPushButton(QStringLiteral("Verificar"), tabRepair);
    VerifyBtn->setObjectName(QStringLiteral("VerifyBtn"));
    RebuildBtn = new QPushButton(QStringLiteral("Reparar"), tabRepair);
    RebuildBtn->setObjectName(QStringLiteral("RebuildBtn"));
    lb->addWidget(VerifyBtn);
    lb->addWidget(RebuildBtn);
    lb->addStretch();
    lr->addLayout(lb);
    auto *gInfo = new QGroupBox(QStringLiteral(" Informações da tabela "), tabRepair);
    auto *fi = new QFormLayout(gInfo);
    auto rotulo = [gInfo](const char *nome) {
        auto *x = new QLabel(gInfo);
        x->setObjectName(QString::fromLatin1(nome));
        return x;
    };
    FieldsLB = rotulo("FieldsLB");
    RecSizeLB = rotulo("RecSizeLB");
    CodePageLB = rotulo("CodePageLB");
    BlockSizeLB = rotulo("BlockSizeLB");
    TabLvlLB = rotulo("TabLvlLB");
    RestructLB = rotulo("RestructLB");
    IndexLB = rotulo("IndexLB");
    LanguageLB = rotulo("LanguageLB");
    MaxTableSizeLB = rotulo("MaxTableSizeLB");
    StrictIntegrityLB = rotulo("StrictIntegrityLB");
    fi->addRow(QStringLiteral("Campos:"), FieldsLB);
    fi->addRow(QStringLiteral("Tamanho registro:"), RecSizeLB);
    fi->addRow(QStringLiteral("Página de código:"), CodePageLB);
    fi->addRow(QStringLiteral("Tamanho bloco:"), BlockSizeLB);
    fi->addRow(QStringLiteral("Nível:"), TabLvlLB);
    fi->addRow(QStringLiteral("Versão da estrutura:"), RestructLB);
    fi->addRow(QStringLiteral("Índices:"), IndexLB);
    fi->addRow(QStringLiteral("Linguagem:"), LanguageLB);
    fi->addRow(MaxTableSizeLB);
    fi->addRow(QStringLiteral("Integridade Restrita:"), StrictIntegrityLB);
    lr->addWidget(gInfo);
    auto *gRel = new QGroupBox(QStringLiteral(" Relatório de verificação ou reparação "), tabRepair);
    auto *fr = new QFormLayout(gRel);
    auto barra = [gRel](const char *nome) {
        auto *b = new QProgressBar(gRel);
        b->setObjectName(QString::fromLatin1(nome));
        b->setRange(0, 100);
        return b;
    };
    PBHeader = barra("PBHeader");
    PBIndexes = barra("PBIndexes");
    PBData = barra("PBData");
    PBRebuild = barra("PBRebuild");
    fr->addRow(QStringLiteral("Cabeçalho"), PBHeader);
    fr->addRow(QStringLiteral("Índices"), PBIndexes);
    fr->addRow(QStringLiteral("Dados"), PBData);
    fr->addRow(QStringLiteral("Reparação"), PBRebuild);
    MessageLB = new QLabel(gRel);
    MessageLB->setObjectName(QStringLiteral("MessageLB"));
    fr->addRow(MessageLB);
    lr->addWidget(gRel);
    lr->addStretch();

    // Redimensionar
    tabRestructure = new QWidget(PageControl);
    tabRestructure->setObjectName(QStringLiteral("tabRestructure"));
    PageControl->addTab(tabRestructure, QStringLiteral("Redimensionar"));
    auto *lt = new QVBoxLayout(tabRestructure);
    lt->addWidget(new QLabel(QStringLiteral("Após o redimensionamento, realize a operação de indexação da tabela ou das "
                                            "tabelas \nredimensionadas."),
                             tabRestructure));
    lbMessage1 = new QLabel(tabRestructure);
    lbMessage1->setObjectName(QStringLiteral("lbMessage1"));
    lt->addWidget(lbMessage1);
    lt->addWidget(new QLabel(QStringLiteral("Redimensionar para:"), tabRestructure));
    rb128MB = new QRadioButton(QStringLiteral("128 MB"), tabRestructure);
    rb128MB->setObjectName(QStringLiteral("rb128MB"));
    rb256MB = new QRadioButton(QStringLiteral("256 MB"), tabRestructure);
    rb256MB->setObjectName(QStringLiteral("rb256MB"));
    rb1GB = new QRadioButton(QStringLiteral("    1 GB"), tabRestructure);
    rb1GB->setObjectName(QStringLiteral("rb1GB"));
    rb4GB = new QRadioButton(QStringLiteral("    4 GB"), tabRestructure);
    rb4GB->setObjectName(QStringLiteral("rb4GB"));
    for (QRadioButton *r : {rb128MB, rb256MB, rb1GB, rb4GB}) {
        r->setEnabled(false);
        lt->addWidget(r);
    }
    RestructureBtn = new QPushButton(QStringLiteral("Redimensionar"), tabRestructure);
    RestructureBtn->setObjectName(QStringLiteral("RestructureBtn"));
    lt->addWidget(RestructureBtn, 0, Qt::AlignLeft);
    lt->addStretch();

    // Compactar
    tabPackTable = new QWidget(PageControl);
    tabPackTable->setObjectName(QStringLiteral("tabPackTable"));
    PageControl->addTab(tabPackTable, QStringLiteral("Compactar"));
    auto *lp = new QVBoxLayout(tabPackTable);
    lp->addWidget(new QLabel(QStringLiteral("A compactação de tabelas irá eliminar os espaços deixados pelas sucessivas "
                                            "exclusões de \ndados.\n\nApós a compactação, realize a operação de "
                                            "indexação de tabelas."),
                             tabPackTable));
    richPackTable = new QTextEdit(tabPackTable);
    richPackTable->setObjectName(QStringLiteral("richPackTable"));
    richPackTable->setReadOnly(true);
    lp->addWidget(richPackTable, 1);
    auto *lpb = new QHBoxLayout;
    chkAllTables = new QCheckBox(QStringLiteral("Compactar todas as tabelas"), tabPackTable);
    chkAllTables->setObjectName(QStringLiteral("chkAllTables"));
    PackTableBtn = new QPushButton(QStringLiteral("Compactar"), tabPackTable);
    PackTableBtn->setObjectName(QStringLiteral("PackTableBtn"));
    lpb->addWidget(chkAllTables);
    lpb->addStretch();
    lpb->addWidget(PackTableBtn);
    lp->addLayout(lpb);
    for (QPushButton *b : {VerifyBtn, RebuildBtn, RestructureBtn, PackTableBtn}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    resize(620, 600);

    EscolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Selecione a base de dados"), glbPastaBaseDados,
                                            QStringLiteral("Base de dados (*.db *.sqlite);;Todos os arquivos (*)"));
    };
    connect(TableCombo, &QComboBox::activated, this, [this] { TableComboChange(); });
    connect(ByDirectBtn, &QToolButton::clicked, this, &TfRepair::ByDirectBtnClick);
    connect(VerifyBtn, &QPushButton::clicked, this, &TfRepair::VerifyBtnClick);
    connect(RebuildBtn, &QPushButton::clicked, this, &TfRepair::RebuildBtnClick);
    connect(RestructureBtn, &QPushButton::clicked, this, &TfRepair::RestructureBtnClick);
    connect(PackTableBtn, &QPushButton::clicked, this, &TfRepair::PackTableBtnClick);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    // the utility opens with the screen, as the table list
    TfdmKelvaran *m = prvDm ? prvDm : fdmKelvaran;
    if (m && m->Conectado() && m->Motor() == TMotor::Firebird) {
        lbServidor->setText(QStringLiteral("A base de dados está no servidor Firebird ") + m->Banco().hostName() +
                            QStringLiteral(". A verificação, a reparação e a compactação das tabelas são feitas "
                                           "pelas ferramentas do próprio servidor (gfix e gbak), pelo "
                                           "administrador do servidor."));
        lbServidor->setVisible(true);
        grpSelecao->setEnabled(false);
        PageControl->setEnabled(false);
    } else if (m && m->Conectado()) {
        try {
            AbreBanco(m->ArquivoBancoDados());
        } catch (const EKelvaran &e) {
            ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        }
    }
    LimpaMensagem();
    for (QLabel *x : {FieldsLB, RecSizeLB, CodePageLB, BlockSizeLB, TabLvlLB, RestructLB, IndexLB, StrictIntegrityLB})
        x->setText(QStringLiteral("0"));
    LanguageLB->setText(QStringLiteral("-"));
    MaxTableSizeLB->clear();
}

TfRepair::~TfRepair()
{
    if (fRepair == this)
        fRepair = nullptr;
}

void TfRepair::AbreBanco(const QString &arquivo)
{
    prvUtil.reset();
    prvTabela.clear();
    TableCombo->clear();
    TableLocEdit->clear();
    for (QPushButton *b : {VerifyBtn, RebuildBtn, RestructureBtn, PackTableBtn})
        b->setEnabled(false);
    prvUtil = std::make_unique<TBDEUtil>(arquivo);
    TableCombo->addItems(prvUtil->Tabelas());
    TableCombo->setCurrentIndex(-1);
}

void TfRepair::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Reparar Tabelas"));
    PageControl->setCurrentWidget(tabRepair);
}

QString TfRepair::CaminhoTabela(const QString &tabela) const
{
    return (prvUtil ? prvUtil->ArquivoBanco() : QString()) + QStringLiteral(" [") + tabela + QLatin1Char(']');
}

void TfRepair::LimpaMensagem()
{
    MessageLB->clear();
    for (QProgressBar *b : {PBHeader, PBIndexes, PBData, PBRebuild})
        b->setValue(0);
}

void TfRepair::Progresso(int percentual, TUVerifyProcess fase)
{
    switch (fase) {
    case TUVerifyHeader:
        PBHeader->setValue(percentual);
        break;
    case TUVerifyIndex:
        PBIndexes->setValue(percentual);
        break;
    case TUVerifyData:
        PBData->setValue(percentual);
        break;
    case TURebuild:
        PBRebuild->setValue(percentual);
        break;
    default:
        break;
    }
}

void TfRepair::LeProps()
{
    if (!prvUtil || prvTabela.isEmpty() || !prvUtil->GetTCursorProps(prvTabela))
        return;
    const TUCursorProps &p = prvUtil->TUProps;
    const QString nsa = QString::fromUtf8(NAO_SE_APLICA);
    FieldsLB->setText(QString::number(p.iFields));
    RecSizeLB->setText(nsa);
    CodePageLB->setText(p.szEncoding);
    BlockSizeLB->setText(nsa);
    TabLvlLB->setText(QStringLiteral("SQLite ") + p.szVersion);
    RestructLB->setText(QString::number(p.iRestrVersion));
    IndexLB->setText(QString::number(p.iIndexes));
    LanguageLB->setText(p.szEncoding);
    MaxTableSizeLB->setText(QStringLiteral("Tamanho atual da tabela: ") + nsa);
    StrictIntegrityLB->setText(p.bStrictRefInt ? QStringLiteral("Sim") : QStringLiteral("Não"));
}

void TfRepair::SelecionaTabela(const QString &tabela)
{
    const int i = TableCombo->findText(tabela);
    if (i < 0)
        return;
    TableCombo->setCurrentIndex(i);
    TableComboChange();
}

void TfRepair::TableComboChange()
{
    if (!prvUtil || TableCombo->currentIndex() < 0)
        return;
    prvTabela = TableCombo->currentText();
    TableLocEdit->setText(CaminhoTabela(prvTabela));
    VerifyBtn->setEnabled(true);
    // "Reparar" waits for a verification that finds a problem
    RebuildBtn->setEnabled(false);
    PackTableBtn->setEnabled(true);
    // a block size has no counterpart in this database: nothing to resize
    RestructureBtn->setEnabled(false);
    LimpaMensagem();
    LeProps();
}

void TfRepair::ByDirectBtnClick()
{
    const QString arquivo = EscolheArquivo ? EscolheArquivo() : QString();
    if (arquivo.isEmpty())
        return;
    try {
        AbreBanco(arquivo);
        if (TableCombo->count() > 0) {
            TableCombo->setCurrentIndex(0);
            TableComboChange();
        }
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    }
}

void TfRepair::VerifyBtnClick()
{
    if (!prvUtil || prvTabela.isEmpty())
        return;
    TAmpulheta ampulheta;
    LimpaMensagem();
    bool reparavel = false;
    try {
        prvUtil->TUExit();
        prvUtil->TUInit();
        prvUtil->RegisterCallBack([this](int p, TUVerifyProcess f) { Progresso(p, f); });
        int nivel = -1;
        if (prvUtil->TUVerifyTable(prvTabela, nivel)) {
            MessageLB->setText(TextoNivelVerificacao(nivel));
            // a problem the rebuild can mend: "Reparar" is offered
            reparavel = nivel == NivelCompleta || nivel == NivelIncompleta || nivel == NivelManual;
        }
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    }
    if (prvUtil)
        prvUtil->UnRegisterCallBack();
    LeProps();
    RebuildBtn->setEnabled(reparavel);
}

void TfRepair::RebuildBtnClick()
{
    if (!prvUtil || prvTabela.isEmpty())
        return;
    TAmpulheta ampulheta;
    LimpaMensagem();
    setEnabled(false);
    try {
        prvUtil->TUExit();
        prvUtil->TUInit();
        prvUtil->RegisterCallBack([this](int p, TUVerifyProcess f) { Progresso(p, f); });
        int nivel = -1;
        if (!prvUtil->TUVerifyTable(prvTabela, nivel))
            throw EKelvaran(QStringLiteral("Erro na verificação da tabela ") + prvTabela + QLatin1Char('.'));
        const QString temp = IncluiBarra(glbPastaTemp.isEmpty() ? PastaPrograma() + QStringLiteral("Temp/") : glbPastaTemp);
        const QString copia = temp + QStringLiteral("BACKUP.db");
        if (!prvUtil->CopiaBanco(copia)) {
            MessageLB->setText(QStringLiteral("Falha na reparação da tabela!"));
            ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Não foi possível copiar a base de dados para ") +
                                                      copia + QStringLiteral(". A tabela não foi reparada."));
        } else {
            int recusadas = 0;
            QString problema;
            if (prvUtil->TURebuildTable(prvTabela, temp + QStringLiteral("KEYVIOL.db"), &recusadas, &problema)) {
                MessageLB->setText(QStringLiteral("Tabela reparada com sucesso!"));
                if (recusadas > 0)
                    ExibeMensagem(TTipoMensagem::mtWarning,
                                  QString::number(recusadas) +
                                      QStringLiteral(" registro(s) com chave repetida foram gravados à parte em ") +
                                      temp + QStringLiteral("KEYVIOL.db."));
            } else if (problema == QLatin1String("Erro ao preencher a estrutura da tabela!")) {
                ExibeMensagem(TTipoMensagem::mtError, problema);
            } else {
                MessageLB->setText(QStringLiteral("Falha na reparação da tabela!"));
            }
        }
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    }
    setEnabled(true);
    if (prvUtil)
        prvUtil->UnRegisterCallBack();
    LeProps();
    // a new verification says whether anything is left to mend
    RebuildBtn->setEnabled(false);
}

void TfRepair::RestructureBtnClick()
{
    // the database has no block size to change
}

void TfRepair::PackTableBtnClick()
{
    if (!prvUtil)
        return;
    richPackTable->clear();
    TAmpulheta ampulheta;
    QStringList tabelas;
    if (chkAllTables->isChecked())
        for (int i = 0; i < TableCombo->count(); ++i)
            tabelas << TableCombo->itemText(i);
    else if (!prvTabela.isEmpty())
        tabelas << prvTabela;
    if (tabelas.isEmpty())
        return;
    // the database file is compacted as a whole, once for all its tables
    const bool ok = prvUtil->Compacta();
    for (const QString &t : tabelas)
        richPackTable->append((ok ? QStringLiteral("Compactada: ") : QStringLiteral("Erro ao compactar: ")) +
                              CaminhoTabela(t));
}

void TfRepair::PageControlChange()
{
    lbMessage1->clear();
    for (QRadioButton *r : {rb128MB, rb256MB, rb1GB, rb4GB})
        r->setEnabled(false);
    if (PageControl->currentWidget() == tabRestructure)
        lbMessage1->setText(QStringLiteral("Tamanho máximo atual da tabela: ") + QString::fromUtf8(NAO_SE_APLICA));
}
