#include "taxes/uImportarAliquotas.h"

#include "components/qxEdit.h"
#include "data/uTabelasOficiais.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

TfImportarAliquotas *fImportarAliquotas = nullptr;

TfImportarAliquotas::TfImportarAliquotas(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), PastaListas(PastaTabelasOficiais()), prvDm(dm)
{
    setObjectName(QStringLiteral("fImportarAliquotas"));
    HelpContext = 587;
    setWindowTitle(QStringLiteral("Importar Alíquotas e Valores"));
    auto *l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto aba = [this](const char *nome, const QString &titulo, const char *nomeBotao, const QString &textoBotao,
                      QPushButton *&botao, QCheckBox **atualizar) {
        auto *w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(nome));
        auto *lw = new QVBoxLayout(w);
        if (atualizar) {
            // ticked, the table is emptied before the import: a row corrected
            // by hand would be lost, so the box opens clear
            *atualizar = new QCheckBox(QStringLiteral("Atualizar todos os registros"), w);
            lw->addWidget(*atualizar);
        }
        botao = new QPushButton(textoBotao, w);
        botao->setObjectName(QLatin1String(nomeBotao));
        lw->addWidget(botao, 0, Qt::AlignLeft);
        lw->addStretch();
        PageControl1->addTab(w, titulo);
        return w;
    };
    tabIRRF = aba("tabIRRF", QStringLiteral("IRRF"), "btnImportarIRRF", QStringLiteral("Importar IRRF"),
                  btnImportarIRRF, &chkAtualizarTodosIRRF);
    tabINSS = aba("tabINSS", QStringLiteral("INSS"), "btnImportarINSS", QStringLiteral("Importar INSS"),
                  btnImportarINSS, &chkAtualizarTodosINSS);
    tabSM = aba("tabSM", QStringLiteral("Salário Mínimo"), "ImportarSM", QStringLiteral("Importar Salário Mínimo"),
                ImportarSM, &chkAtualizarTodosSM);
    tabSF = aba("tabSF", QStringLiteral("Salário-família"), "btnImportarSF", QStringLiteral("Importar Salário-família"),
                btnImportarSF, &chkAtualizarTodosSF);
    tabPaises = aba("tabPaises", QStringLiteral("Países"), "btnImportarPaises", QStringLiteral("Importar Países"),
                    btnImportarPaises, nullptr);
    tabMunicipios = aba("tabMunicipios", QStringLiteral("Municípios"), "btnImportarMunicipios",
                        QStringLiteral("Importar Municípios"), btnImportarMunicipios, nullptr);
    tabFeriados = aba("tabFeriados", QStringLiteral("Feriados"), "btnImportarFeriados",
                      QStringLiteral("Importar Feriados"), btnImportarFeriados, nullptr);
    btnImportarMunicipiosPrograma =
        new QPushButton(QStringLiteral("Importar a lista que acompanha o programa"), tabMunicipios);
    btnImportarMunicipiosPrograma->setObjectName(QStringLiteral("btnImportarMunicipiosPrograma"));
    static_cast<QVBoxLayout *>(tabMunicipios->layout())->insertWidget(1, btnImportarMunicipiosPrograma, 0, Qt::AlignLeft);
    chkAtualizarTodosIRRF->setObjectName(QStringLiteral("chkAtualizarTodosIRRF"));
    chkAtualizarTodosINSS->setObjectName(QStringLiteral("chkAtualizarTodosINSS"));
    chkAtualizarTodosSM->setObjectName(QStringLiteral("chkAtualizarTodosSM"));
    chkAtualizarTodosSF->setObjectName(QStringLiteral("chkAtualizarTodosSF"));
    auto *linhaUF = new QHBoxLayout;
    edUF = new TqxEdit(tabSM);
    edUF->setObjectName(QStringLiteral("edUF"));
    edUF->SetMaxLength(2);
    edUF->setFixedWidth(40);
    connect(edUF, &QLineEdit::textEdited, edUF, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int c = edUF->cursorPosition();
            edUF->setText(t.toUpper());
            edUF->setCursorPosition(c);
        }
    });
    linhaUF->addWidget(new QLabel(QStringLiteral("Importar apenas a UF:"), tabSM));
    linhaUF->addWidget(edUF);
    linhaUF->addStretch();
    static_cast<QVBoxLayout *>(tabSM->layout())->insertLayout(1, linhaUF);
    l->addWidget(PageControl1);

    RichEdit = new QTextEdit(this);
    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setAcceptRichText(false);
    l->addWidget(RichEdit, 1);
    // wide enough for every tab's title, the last one too
    resize(std::max(560, PageControl1->tabBar()->sizeHint().width() + 40), 420);

    connect(btnImportarIRRF, &QPushButton::clicked, this, Protegido([this] { btnImportarIRRFClick(); }));
    connect(btnImportarINSS, &QPushButton::clicked, this, Protegido([this] { btnImportarINSSClick(); }));
    connect(ImportarSM, &QPushButton::clicked, this, Protegido([this] { ImportarSMClick(); }));
    connect(btnImportarSF, &QPushButton::clicked, this, Protegido([this] { btnImportarSFClick(); }));
    connect(btnImportarPaises, &QPushButton::clicked, this, Protegido([this] { btnImportarPaisesClick(); }));
    connect(btnImportarMunicipios, &QPushButton::clicked, this, Protegido([this] { btnImportarMunicipiosClick(); }));
    connect(btnImportarFeriados, &QPushButton::clicked, this, Protegido([this] { btnImportarFeriadosClick(); }));
    connect(btnImportarMunicipiosPrograma, &QPushButton::clicked, this,
            Protegido([this] { btnImportarMunicipiosProgramaClick(); }));
}

TfImportarAliquotas::~TfImportarAliquotas()
{
    if (fImportarAliquotas == this)
        fImportarAliquotas = nullptr;
}

TfdmKelvaran &TfImportarAliquotas::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

void TfImportarAliquotas::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Importar Alíquotas e Valores"));
}

void TfImportarAliquotas::FormShow()
{
    TfFormPadrao::FormShow();
    if (glbPastaDocumentos.trimmed().isEmpty())
        glbPastaDocumentos = PastaDocumentosPadrao();
    PageControl1->setCurrentWidget(tabIRRF);
}

void TfImportarAliquotas::Log(const QString &linha)
{
    RichEdit->append(linha);
    RichEdit->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfImportarAliquotas::HabilitaBotoes(bool habilita)
{
    for (QPushButton *b : {btnImportarIRRF, btnImportarINSS, ImportarSM, btnImportarSF, btnImportarPaises,
                           btnImportarMunicipios, btnImportarFeriados, btnImportarMunicipiosPrograma})
        b->setEnabled(habilita);
}

bool TfImportarAliquotas::BaixaArquivo(TArquivoImportacao arquivo)
{
    // the internet settings as they stand in the file: a site written with
    // a scheme other than https is refused, not rewritten
    QString site, desabilitar;
    LeIni(glbArquivoIni, QStringLiteral("Internet"), QStringLiteral("Site Desenvolvedor"), glbSiteDesenvolvedor, site);
    LeIni(glbArquivoIni, QStringLiteral("Internet"), QStringLiteral("Desabilitar Acesso"), QStringLiteral("N"),
          desabilitar);
    glbDesabilitarAcesso = desabilitar.trimmed().toUpper();
    if (glbDesabilitarAcesso == QLatin1String("S")) {
        ShowMessage(TextoAcessoInternetDesabilitado());
        return false;
    }
    RichEdit->clear();
    return BaixaArquivoImportacao(arquivo, [this](const QString &l) { Log(l); }, site);
}

void TfImportarAliquotas::Importa(TArquivoImportacao arquivo, QCheckBox *atualizarTodos, bool doPrograma)
{
    TOpcoesImportacao opcoes;
    opcoes.AtualizarTodos = atualizarTodos && atualizarTodos->isChecked();
    if (arquivo == TArquivoImportacao::SalarioMinimo) {
        opcoes.UF = edUF->text().trimmed().toUpper();
        static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
        if (!opcoes.UF.isEmpty() && !duasLetras.match(opcoes.UF).hasMatch()) {
            ShowMessage(QStringLiteral("UF inválida!"));
            edUF->setFocus();
            return;
        }
    }
    HabilitaBotoes(false);
    struct TReabilita
    {
        TfImportarAliquotas *t;
        ~TReabilita() { t->HabilitaBotoes(true); }
    } reabilita{this};
    if (doPrograma) {
        // the shipped copy takes the place of the download (an older copy in
        // Temp is replaced); "Arquivo não encontrado!" when there is none
        RichEdit->clear();
        QFile::remove(IncluiBarra(glbPastaTemp) + NomeArquivoImportacao(arquivo));
        CopiaArquivoOficial(NomeArquivoImportacao(arquivo), PastaListas);
    } else if (!BaixaArquivo(arquivo)) {
        return;
    }
    try {
        ImportaArquivoAliquotas(dm(), arquivo, opcoes, [this](const QString &l) { Log(l); });
    } catch (const EKelvaran &e) {
        Log(e.Mensagem());
        throw;
    }
    if (arquivo == TArquivoImportacao::SalarioMinimo)
        edUF->clear();
}

void TfImportarAliquotas::btnImportarIRRFClick()
{
    Importa(TArquivoImportacao::IRRF, chkAtualizarTodosIRRF);
}

void TfImportarAliquotas::btnImportarINSSClick()
{
    Importa(TArquivoImportacao::INSS, chkAtualizarTodosINSS);
}

void TfImportarAliquotas::ImportarSMClick()
{
    Importa(TArquivoImportacao::SalarioMinimo, chkAtualizarTodosSM);
}

void TfImportarAliquotas::btnImportarSFClick()
{
    Importa(TArquivoImportacao::SalarioFamilia, chkAtualizarTodosSF);
}

void TfImportarAliquotas::btnImportarPaisesClick()
{
    Importa(TArquivoImportacao::Paises, nullptr);
}

void TfImportarAliquotas::btnImportarMunicipiosClick()
{
    Importa(TArquivoImportacao::Municipios, nullptr);
}

void TfImportarAliquotas::btnImportarFeriadosClick()
{
    Importa(TArquivoImportacao::Feriados, nullptr);
}

void TfImportarAliquotas::btnImportarMunicipiosProgramaClick()
{
    Importa(TArquivoImportacao::Municipios, nullptr, true);
}
