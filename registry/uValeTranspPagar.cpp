#include "registry/uValeTranspPagar.h"
#include "components/qxComum.h"
#include "data/kvConsulta.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"
#include "registry/uOcorrenciasCalculo.h"
#include "registry/uValeTranspRegistrar.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "reports/uReportDate.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfValeTranspPagar *fValeTranspPagar = nullptr;

namespace {
const QString SECAO = QStringLiteral("PagamentoValeTransporte");

QToolButton *botao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica, const char *icone)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setIcon(QIcon(QStringLiteral(":/icones/22/%1.png").arg(QLatin1String(icone))));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(b);
    return b;
}

// The text of a box as a whole number; a text that is not one is refused
// naming the box.
int inteiro(const QLineEdit *caixa)
{
    return qxInteiroDaCaixa(caixa, caixa->text());
}
} // namespace

TfValeTranspPagar::TfValeTranspPagar(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fValeTranspPagar"));
    setWindowTitle(QStringLiteral("Pagamento de Vale-transporte"));
    HelpContext = 210;
    resize(720, 480);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 4, 6, 6);
    MenuVale = new QMenuBar(this);
    MenuVale->setObjectName(QStringLiteral("MenuVale"));
    raiz->setMenuBar(MenuVale);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(20, 20));
    btnSelecionar = botao(ToolBar, "btnSelecionar", QStringLiteral("Empregado"), QStringLiteral("Selecionar empregado"),
                          "system-users");
    btnCalcular = botao(ToolBar, "btnCalcular", QStringLiteral("Prévia"), QStringLiteral("Calcular prévia"),
                        "document-print-preview");
    btnImprimir = botao(ToolBar, "btnImprimir", QStringLiteral("Imprimir"), QStringLiteral("Imprimir recibo"),
                        "document-print");
    btnVisualizar = botao(ToolBar, "btnVisualizar", QStringLiteral("Visualizar"), QStringLiteral("Visualizar impressão"),
                          "document-print-preview");
    ToolBar->addSeparator();
    btnExit = botao(ToolBar, "btnExit", QStringLiteral("Sair"), QStringLiteral("Sair"), "system-log-out");
    raiz->addWidget(ToolBar);

    QMenu *menu = MenuVale->addMenu(QStringLiteral("&Vale-transporte"));
    menu->setObjectName(QStringLiteral("mnuValeTransporte"));
    const std::pair<const char *, std::pair<QString, std::function<void()>>> itens[] = {
        {"mnuSelecionar", {QStringLiteral("Selecionar &Empregado"), [this] { SelecionarEmpregado(); }}},
        {"mnuCalcular", {QStringLiteral("&Calcular Prévia"), [this] { btnCalcularClick(); }}},
        {"mnuImprimir", {QStringLiteral("&Imprimir Recibo"), [this] { Imprimir(false); }}},
        {"mnuVisualizar", {QStringLiteral("&Visualizar Impressão"), [this] { Imprimir(true); }}},
    };
    for (const auto &[nome, item] : itens) {
        QAction *a = menu->addAction(item.first);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [acao = item.second] { ExecutaProtegido(acao); });
    }
    menu->addSeparator();
    QAction *sair = menu->addAction(QStringLiteral("&Sair\tAlt+F4"));
    sair->setObjectName(QStringLiteral("mnuSair"));
    connect(sair, &QAction::triggered, this, [this] { Fechar(); });
    const std::pair<QToolButton *, std::function<void()>> comandos[] = {
        {btnSelecionar, [this] { SelecionarEmpregado(); }},
        {btnCalcular, [this] { btnCalcularClick(); }},
        {btnImprimir, [this] { Imprimir(false); }},
        {btnVisualizar, [this] { Imprimir(true); }},
        {btnExit, [this] { Fechar(); }},
    };
    for (const auto &[b, acao] : comandos)
        connect(b, &QToolButton::clicked, this, [acao = acao] { ExecutaProtegido(acao); });

    lblNome = new QLabel(QStringLiteral("Nome:"), this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblDatas = new QLabel(QStringLiteral("Admissão:"), this);
    lblDatas->setObjectName(QStringLiteral("lblDatas"));
    lblSalario = new QLabel(QStringLiteral("Salário:"), this);
    lblSalario->setObjectName(QStringLiteral("lblSalario"));
    raiz->addWidget(lblNome);
    raiz->addWidget(lblDatas);
    raiz->addWidget(lblSalario);

    auto *g = new QGridLayout;
    edMatricula = new TqxEditButton(this);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetControlType(ctLookup);
    edMatricula->SetEditType(etInteger);
    edMatricula->setMaximumWidth(120);
    auto edit = [this](const char *nome, int largura) {
        auto *e = new TqxEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etString);
        e->setMaxLength(largura);
        e->setMaximumWidth(80);
        return e;
    };
    edtAno = edit("edtAno", 4);
    edtMes = edit("edtMes", 2);
    edQuantidade = edit("edQuantidade", 6);
    edQuantidade->setText(QStringLiteral("0"));
    edValor = new QLineEdit(this);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setReadOnly(true);
    edValor->setFocusPolicy(Qt::NoFocus);
    edValor->setMaximumWidth(120);
    edValor->setAlignment(Qt::AlignRight);
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), this);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkQuantidade = new QCheckBox(QStringLiteral("Considerar apenas a quantidade"), this);
    chkQuantidade->setObjectName(QStringLiteral("chkQuantidade"));
    chkMensagem = new QCheckBox(QStringLiteral("Inserir mensagem"), this);
    chkMensagem->setObjectName(QStringLiteral("chkMensagem"));
    int r = 0;
    auto rot = [this](const QString &t) { return new QLabel(t, this); };
    g->addWidget(rot(QStringLiteral("Matrícula")), r, 0);
    g->addWidget(edMatricula, r++, 1);
    g->addWidget(rot(QStringLiteral("Ano")), r, 0);
    g->addWidget(edtAno, r++, 1);
    g->addWidget(rot(QStringLiteral("Mês")), r, 0);
    g->addWidget(edtMes, r++, 1);
    g->addWidget(rot(QStringLiteral("Quantidade")), r, 0);
    g->addWidget(edQuantidade, r, 1);
    g->addWidget(chkSemPolegar, r++, 2);
    g->addWidget(rot(QStringLiteral("Valor")), r, 0);
    g->addWidget(edValor, r, 1);
    g->addWidget(chkQuantidade, r++, 2);
    g->addWidget(chkMensagem, r++, 2);
    g->setColumnStretch(3, 1);
    raiz->addLayout(g);
    memValeTransp = new QPlainTextEdit(this);
    memValeTransp->setObjectName(QStringLiteral("memValeTransp"));
    memValeTransp->setReadOnly(true);
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    fixa.setStyleHint(QFont::Monospace);
    memValeTransp->setFont(fixa);
    raiz->addWidget(memValeTransp, 1);
    DeclaraOrdemTabulacao(
        {edMatricula, edtAno, edtMes, edQuantidade, chkSemPolegar, chkQuantidade, chkMensagem});

    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { SelecionarEmpregado(); }));
    connect(edtMes, &TqxEdit::OnExit, this, Protegido([this] {
                if (!Matricula.isEmpty())
                    CalculaPrevia();
            }));
    connect(edQuantidade, &TqxEdit::OnExit, this, [this] { edQuantidadeExit(); });
    for (QCheckBox *c : {chkSemPolegar, chkQuantidade, chkMensagem})
        connect(c, &QCheckBox::clicked, this, [this] { opcaoClicada(); });
    CarregaOpcoes();
}

TfValeTranspPagar::~TfValeTranspPagar()
{
    if (fValeTranspPagar == this)
        fValeTranspPagar = nullptr;
}

TfdmKelvaran &TfValeTranspPagar::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfValeTranspPagar::CarregaOpcoes()
{
    auto le = [](const QString &chave, const QString &padrao) {
        QString v;
        LeIni(glbArquivoIni, SECAO, chave, padrao, v);
        return v == QLatin1String("1");
    };
    chkSemPolegar->setChecked(le(QStringLiteral("SemPolegar"), QStringLiteral("1")));
    chkQuantidade->setChecked(le(QStringLiteral("ConsiderarApenasQuantidade"), QStringLiteral("1")));
    chkMensagem->setChecked(le(QStringLiteral("InserirMensagem"), QStringLiteral("0")));
}

void TfValeTranspPagar::SalvaOpcoes()
{
    auto grava = [](const QString &chave, bool v) {
        GravaIni(glbArquivoIni, SECAO, chave, v ? QStringLiteral("1") : QStringLiteral("0"));
    };
    grava(QStringLiteral("SemPolegar"), chkSemPolegar->isChecked());
    grava(QStringLiteral("ConsiderarApenasQuantidade"), chkQuantidade->isChecked());
    grava(QStringLiteral("InserirMensagem"), chkMensagem->isChecked());
}

void TfValeTranspPagar::opcaoClicada()
{
    if (edMatricula->text().trimmed().toInt() != 0)
        prvSalvarOpcoes = true;
}

void TfValeTranspPagar::FormShow()
{
    TfFormPadrao::FormShow();
    FormActivate();
}

void TfValeTranspPagar::FormActivate()
{
    TfFormPadrao::FormActivate();
    if (!PrimeiraVez)
        return;
    PrimeiraVez = false;
    // the previous month
    const QDate anterior = Hoje().addMonths(-1);
    edtAno->setText(QString::number(anterior.year()));
    edtMes->setText(QString::number(anterior.month()));
}

void TfValeTranspPagar::FormClose()
{
    if (prvSalvarOpcoes &&
        ConfirmaSimNao(QStringLiteral("As opções de processamento foram alteradas.\r\nSalvar as novas opções?"),
                       QStringLiteral("Yes")))
        SalvaOpcoes();
    prvSalvarOpcoes = false;
    TfFormPadrao::FormClose();
    if (fValeTranspPagar == this)
        fValeTranspPagar = nullptr;
}

void TfValeTranspPagar::SelecionarEmpregado()
{
    std::optional<TEscolhaPesquisa> escolha;
    if (!EscolheEmpregado)
        escolha = TfEmpregadoPesquisar::Escolhe(this);
    else if (const std::optional<int> numero = EscolheEmpregado())
        escolha = TEscolhaPesquisa{QString::number(*numero), QString()};
    if (PoeEscolhaNaCaixa(edMatricula, escolha))
        edMatriculaExit();
}

void TfValeTranspPagar::edMatriculaExit()
{
    bool ok = false;
    const int numero = edMatricula->text().trimmed().toInt(&ok);
    if (!ok || numero == 0)
        return; // the previous employee stays chosen
    TConsultaBanco q = dm().Executa(QStringLiteral("select Nome, Salario, Dt_Admissao, Dt_Demissao from Empregad "
                                              "where Matricula = ?"),
                               {numero});
    if (!q.next()) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    memValeTransp->clear();
    edValor->clear();
    lblNome->setText(QStringLiteral("Nome: ") + TextoDeValor(q.value(0)));
    lblSalario->setText(QStringLiteral("Salário: R$ ") + FormataN(NumeroDeValor(q.value(1)), 10, 2).trimmed());
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(DataDeValor(q.value(2))) + QStringLiteral("   Demissão: ") +
                      DataTexto(DataDeValor(q.value(3))));
    Matricula = QString::number(numero);
    qxFocoSegue(edtAno);
}

void TfValeTranspPagar::btnCalcularClick()
{
    if (Matricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado para calcular a prévia!"));
        SelecionarEmpregado();
        if (Matricula.isEmpty())
            return;
    }
    CalculaPrevia();
}

void TfValeTranspPagar::CalculaPrevia()
{
    const int ano = inteiro(edtAno), mes = inteiro(edtMes);
    QtdValeTransporte = 0;
    VlrValeTransporte = 0;
    memValeTransp->clear();
    edValor->setText(QStringLiteral("0,00"));
    const TPreviaValeTransporte p = PreviaValeTransporte(dm(), Matricula.toInt(), ano, mes);
    for (const QString &l : p.Linhas)
        memValeTransp->appendPlainText(l);
    QtdValeTransporte = p.Quantidade;
    VlrValeTransporte = p.Valor;
    edQuantidade->setText(QString::number(QtdValeTransporte));
    edValor->setText(FormataN(VlrValeTransporte, 10, 2));
}

void TfValeTranspPagar::edQuantidadeExit()
{
    if (edQuantidade->text().isEmpty())
        edQuantidade->setText(QStringLiteral("0"));
}

void TfValeTranspPagar::Imprimir(bool visualizar)
{
    if (Matricula.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione um empregado!"));
        return;
    }
    const int ano = inteiro(edtAno), mes = inteiro(edtMes);
    if (!ExisteValeTransporteMes(dm(), Matricula.toInt(), ano, mes)) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir!"));
        return;
    }
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    int quantidade = inteiro(edQuantidade);
    // the report reads -1 as "no quantity typed"
    if (quantidade == 0)
        quantidade = -1;
    Mensagem.clear();
    if (chkMensagem->isChecked())
        Mensagem = PerguntaMensagem ? PerguntaMensagem()
                                    : PerguntaMensagemRecibo(this, QStringLiteral("Pagamento de Vale-transporte"),
                                                             QString());
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    fdmRave->ReciboValeTransporte(Matricula, QString::number(ano), QString::number(mes), emissao, QString(), Mensagem,
                                  chkSemPolegar->isChecked(), chkQuantidade->isChecked(), false, false, visualizar,
                                  !visualizar, quantidade, visualizar ? 0 : 1);
}
