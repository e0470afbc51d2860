#include "backup/uExportarDados.h"

#include "backup/uExportacaoDados.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "reports/uGuiasComum.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfExportarDados *fExportarDados = nullptr;

TfExportarDados::TfExportarDados(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fExportarDados"));
    setWindowTitle(QStringLiteral("Exportar Dados"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    HelpContext = 770;
    setMinimumSize(400, 350);

    auto *l = new QVBoxLayout(this);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *l1 = new QVBoxLayout(Panel1);
    l1->setContentsMargins(0, 0, 0, 0);
    memMensagem = new QPlainTextEdit(Panel1);
    memMensagem->setObjectName(QStringLiteral("memMensagem"));
    memMensagem->setReadOnly(true);
    memMensagem->setFocusPolicy(Qt::NoFocus);
    memMensagem->setLineWrapMode(QPlainTextEdit::NoWrap);
    memMensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memMensagem->setPlainText(QStringLiteral("Gera arquivo \"lartavo.txt\" para importação pelos aplicativos \n"
                                             "LARTAVO 14 e LARTAVO 14 Pro.\n"
                                             "O arquivo é gravado na subpasta \"Work\".\n"
                                             "Após a exportação, o arquivo não deve ser editado."));
    const QFontMetrics fm(memMensagem->font());
    memMensagem->setFixedHeight(fm.lineSpacing() * 4 + 2 * memMensagem->frameWidth() +
                                int(2 * memMensagem->document()->documentMargin()) + 2);
    l1->addWidget(memMensagem);
    memLog = new QPlainTextEdit(Panel1);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    memLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l1->addWidget(memLog, 1);
    l->addWidget(Panel1, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *l2 = new QHBoxLayout(Panel2);
    l2->setContentsMargins(0, 0, 0, 0);
    btnExportar = new QPushButton(QStringLiteral("Exportar"), Panel2);
    btnExportar->setObjectName(QStringLiteral("btnExportar"));
    btnExportar->setAutoDefault(false);
    btnParar = new QPushButton(QStringLiteral("Parar"), Panel2);
    btnParar->setObjectName(QStringLiteral("btnParar"));
    btnParar->setAutoDefault(false);
    btnParar->setEnabled(false);
    btnSair = new QPushButton(QStringLiteral("Sair"), Panel2);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    l2->addStretch();
    l2->addWidget(btnExportar);
    l2->addWidget(btnParar);
    l2->addWidget(btnSair);
    l->addWidget(Panel2);
    resize(560, 420);

    connect(btnExportar, &QPushButton::clicked, this, Protegido([this] { btnExportarClick(); }));
    connect(btnParar, &QPushButton::clicked, this, [this] { btnPararClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
}

TfExportarDados::~TfExportarDados()
{
    if (fExportarDados == this)
        fExportarDados = nullptr;
}

void TfExportarDados::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Exportar Dados"));
}

TfdmKelvaran &TfExportarDados::dm() const
{
    TfdmKelvaran *m = prvDm ? prvDm : fdmKelvaran;
    if (!m || !m->Conectado())
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *m;
}

void TfExportarDados::btnSairClick()
{
    Fechar();
}

void TfExportarDados::btnPararClick()
{
    prvParar = true;
}

// Closing the screen while the export runs stops the export instead: the
// screen stays until the export has let go of it.
void TfExportarDados::closeEvent(QCloseEvent *e)
{
    if (prvExportando) {
        prvParar = true;
        e->ignore();
        return;
    }
    TfFormPadrao::closeEvent(e);
}

void TfExportarDados::done(int resultado)
{
    if (prvExportando) {
        prvParar = true;
        return;
    }
    TfFormPadrao::done(resultado);
}

void TfExportarDados::btnExportarClick()
{
    GeraArquivoTXT();
}

void TfExportarDados::Log(const QString &linha)
{
    memLog->appendPlainText(linha);
    memLog->repaint();
}

void TfExportarDados::GeraArquivoTXT()
{
    TExportacaoDados exportacao(dm());
    prvFileName = kvguias::PastaDocumentos() + QStringLiteral("lartavo.txt");
    // a file that cannot be created leaves the log as it was
    exportacao.Abre(prvFileName);

    memLog->clear();
    Log(prvFileName);
    Log(QStringLiteral("Versão 7"));
    Log(QStringLiteral("Exportação iniciada. Pode demorar alguns minutos. Aguarde..."));
    Log(QString());
    exportacao.Progresso = [this](const QString &linha) { Log(linha); };
    exportacao.Continua = [this] {
        QCoreApplication::processEvents();
        return !prvParar;
    };

    prvExportando = true;
    prvParar = false;
    btnExportar->setEnabled(false);
    btnSair->setEnabled(false);
    btnParar->setEnabled(true);
    struct TFim {
        TfExportarDados *t;
        ~TFim()
        {
            t->prvExportando = false;
            t->btnExportar->setEnabled(true);
            t->btnSair->setEnabled(true);
            t->btnParar->setEnabled(false);
        }
    } fim{this};
    try {
        exportacao.GeraArquivoTXT();
    } catch (const EKelvaran &) {
        if (!exportacao.Interrompida())
            throw;
        Log(QString());
        Log(QStringLiteral("Exportação interrompida! O arquivo anterior foi mantido."));
        return;
    }

    if (exportacao.ValoresAlterados() > 0)
        Log(QStringLiteral("Valores com \"|\" ou quebra de linha (trocados por espaço): %1")
                .arg(exportacao.ValoresAlterados()));
    Log(QString());
    Log(QStringLiteral("Exportação concluída!"));
}
