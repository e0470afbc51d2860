#include "taxes/uAliquotasFaixas.h"
#include "data/kvSql.h"
#include "components/qxComum.h"

#include "components/qxEdit.h"
#include "components/qxShellLink.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/kvBarraComandos.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfAliquotasIR *fAliquotasIR = nullptr;
TfAliquotasINSS *fAliquotasINSS = nullptr;
TfSalarioFamilia *fSalarioFamilia = nullptr;

namespace {

// "%10.2n": two decimals, thousands points, right-justified in ten.
QString formata(double valor)
{
    return FormataN(valor, 10, 2);
}

} // namespace

TfAliquotasFaixas::TfAliquotasFaixas(TTipoTabelaFaixas tipo, QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvTipo(tipo), prvDm(dm)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const bool ir = tipo == TTipoTabelaFaixas::IRRF;
    const bool sf = tipo == TTipoTabelaFaixas::SalarioFamilia;
    prvAnoMinimo = sf ? 2013 : 1995;

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 0, 6, 6);
    MainMenu = kvbarra::BarraMenu(this);
    mnuAliquotas = kvbarra::Menu(MainMenu, "mnuAliquotas", QStringLiteral("&Alíquotas"));
    auto item = [this](const char *nome, const QString &texto) {
        return kvbarra::Item(mnuAliquotas, nome, texto);
    };
    mnuInserir = item("mnuInserir", QStringLiteral("Inserir"));
    mnuRecuperar = item("mnuRecuperar", QStringLiteral("Recuperar"));
    mnuRecuperar->setVisible(false);
    mnuAlterar = item("mnuAlterar", QStringLiteral("Alterar"));
    mnuGravar = item("mnuGravar", QStringLiteral("Gravar"));
    mnuCancelar = item("mnuCancelar", QStringLiteral("Cancelar"));
    mnuExcluir = item("mnuExcluir", QStringLiteral("Excluir"));
    mnuAliquotas->addSeparator();
    mnuSair = item("mnuSair", QStringLiteral("&Sair\tAlt+F4"));
    l->setMenuBar(MainMenu);

    ToolBar = kvbarra::BarraFerramentas(this);
    auto botao = [this](const char *nome, const QString &dica, QStyle::StandardPixmap icone) {
        return kvbarra::Botao(ToolBar, nome, dica, icone);
    };
    btnInserir = botao("btnInserir", QStringLiteral("Inserir alíquotas"), QStyle::SP_FileIcon);
    btnRecuperar = botao("btnRecuperar", QStringLiteral("Recuperar informações"), QStyle::SP_BrowserReload);
    ToolBar->actions().last()->setVisible(false);
    btnAlterar = botao("btnAlterar", QStringLiteral("Alterar"), QStyle::SP_FileDialogDetailedView);
    btnGravar = botao("btnGravar", QStringLiteral("Gravar informações"), QStyle::SP_DialogSaveButton);
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"), QStyle::SP_DialogCancelButton);
    btnExcluir = botao("btnExcluir", QStringLiteral("Excluir"), QStyle::SP_TrashIcon);
    ToolBar->addSeparator();
    btnExit = botao("btnExit", QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    l->addWidget(ToolBar);

    // ---- reference ----
    auto *grpRef = new QGroupBox(QStringLiteral(" Referência "), this);
    grpRef->setObjectName(QStringLiteral("grpReferencia"));
    auto *lr = new QHBoxLayout(grpRef);
    edMes = new TqxEdit(grpRef);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetEditType(etInteger);
    edMes->SetMaxLength(2);
    edMes->setFixedWidth(40);
    edAno = new TqxEdit(grpRef);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->SetMaxLength(4);
    edAno->setFixedWidth(60);
    upMes = kvbarra::Setas(grpRef, "upMes", edMes, 1, 12, 12, false, [this] { upAnoClick(); });
    upAno = kvbarra::Setas(grpRef, "upAno", edAno, 1995, 9999, 12, false, [this] { upAnoClick(); });
    lr->addWidget(new QLabel(QStringLiteral("Mês"), grpRef));
    lr->addWidget(edMes);
    lr->addWidget(upMes);
    lr->addSpacing(12);
    lr->addWidget(new QLabel(QStringLiteral("Ano"), grpRef));
    lr->addWidget(edAno);
    lr->addWidget(upAno);
    lr->addStretch();
    l->addWidget(grpRef);

    // ---- bands ----
    auto *grpFaixas = new QGroupBox(sf ? QStringLiteral(" Valores ") : QStringLiteral(" Faixas "), this);
    grpFaixas->setObjectName(QStringLiteral("grpFaixas"));
    auto *g = new QGridLayout(grpFaixas);
    QStringList titulos = {QStringLiteral("Faixas"), QString(), QStringLiteral("Valor Inicial"), QString(),
                           QStringLiteral("Valor Final"),
                           sf ? QStringLiteral("Valor Salário-Família") : QStringLiteral("Alíquota (%)")};
    if (ir)
        titulos << QStringLiteral("A deduzir");
    for (int c = 0; c < titulos.size(); ++c)
        g->addWidget(new QLabel(titulos[c], grpFaixas), 0, c);
    auto campo = [&](const QString &nome) {
        auto *e = new TqxEdit(grpFaixas);
        e->setObjectName(nome);
        e->setText(formata(0));
        e->setMinimumWidth(110);
        // a table being viewed reads as clearly as one being typed
        QPalette p = e->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        e->setPalette(p);
        return e;
    };
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        lbFaixa[k] = new QLabel(n, grpFaixas);
        lbFaixa[k]->setObjectName(QStringLiteral("lbFaixa") + n);
        lbDeFaixa[k] = new QLabel(QStringLiteral("De"), grpFaixas);
        lbDeFaixa[k]->setObjectName(QStringLiteral("lbDeFaixa") + n);
        lbAteFaixa[k] = new QLabel(QStringLiteral("Até"), grpFaixas);
        lbAteFaixa[k]->setObjectName(QStringLiteral("lbAteFaixa") + n);
        edIniFaixa[k] = campo(QStringLiteral("edIniFaixa") + n);
        edFimFaixa[k] = campo(QStringLiteral("edFimFaixa") + n);
        edValorFaixa[k] = campo((sf ? QStringLiteral("edSFFaixa") : QStringLiteral("edAliqFaixa")) + n);
        g->addWidget(lbFaixa[k], k + 1, 0);
        g->addWidget(lbDeFaixa[k], k + 1, 1);
        g->addWidget(edIniFaixa[k], k + 1, 2);
        g->addWidget(lbAteFaixa[k], k + 1, 3);
        g->addWidget(edFimFaixa[k], k + 1, 4);
        g->addWidget(edValorFaixa[k], k + 1, 5);
        if (ir) {
            edDedFaixa[k] = campo(QStringLiteral("edDedFaixa") + n);
            g->addWidget(edDedFaixa[k], k + 1, 6);
        }
    }
    // the first band's start is not typed where the table starts at zero
    if (!ir)
        edIniFaixa[0]->setReadOnly(true);
    int linha = 5;
    if (tipo != TTipoTabelaFaixas::SalarioFamilia) {
        edTabela1 = campo(ir ? QStringLiteral("edDescDependente") : QStringLiteral("edAliqPatronal"));
        edTabela2 = campo(ir ? QStringLiteral("edDeducaoSimples") : QStringLiteral("edSalarioMinimo"));
        const QString r1 = ir ? QStringLiteral("Abatimento por dependente") : QStringLiteral("Alíq. Empregador (%)");
        const QString r2 = ir ? QStringLiteral("Dedução Simplificada") : QStringLiteral("Salário Mínimo Nacional");
        g->addWidget(new QLabel(ir ? r1 : r2, grpFaixas), linha, 0, 1, 4, Qt::AlignRight);
        g->addWidget(ir ? edTabela1 : edTabela2, linha++, 4);
        g->addWidget(new QLabel(ir ? r2 : r1, grpFaixas), linha, 0, 1, 4, Qt::AlignRight);
        g->addWidget(ir ? edTabela2 : edTabela1, linha++, 4);
    }
    lbReferencia = new QLabel(grpFaixas);
    lbReferencia->setObjectName(QStringLiteral("lbReferencia"));
    g->addWidget(lbReferencia, linha, 0, 1, titulos.size());
    l->addWidget(grpFaixas);

    if (tipo == TTipoTabelaFaixas::INSS) {
        auto *obs = new QLabel(QStringLiteral("Observação:\nNessa tela, preencha sempre o valor do Salário Mínimo "
                                              "Nacional.\nPara preencher salários mínimos regionais, utilize a opção "
                                              "\"Processamento > Registrar Salários Mínimos\"."),
                               this);
        obs->setObjectName(QStringLiteral("lbObservacao"));
        obs->setWordWrap(true);
        l->addWidget(obs);
    }

    // ---- bottom ----
    auto *rodape = new QHBoxLayout;
    auto *nota = new QLabel(QStringLiteral("Obs.: Veja a opção \"Sistema > Importar Alíquotas e Valores\"."), this);
    nota->setObjectName(QStringLiteral("lbNota"));
    link = new TqxShellLink(this);
    link->setObjectName(ir ? QStringLiteral("linkIRRF")
                           : (sf ? QStringLiteral("linkSF") : QStringLiteral("linkINSS")));
    link->setText(ir ? QStringLiteral("Site para obtenção de alíquotas")
                     : (sf ? QStringLiteral("Site para obtenção dos valores")
                           : QStringLiteral("Site para obtenção de alíquotas")));
    link->OnClick = [this](TqxShellLink *) { ExecutaProtegido([this] { linkClick(); }); };
    rodape->addWidget(nota);
    rodape->addStretch();
    rodape->addWidget(link);
    l->addLayout(rodape);
    l->addStretch();

    // ---- wiring ----
    connect(mnuInserir, &QAction::triggered, this, Protegido([this] { mnuInserirClick(); }));
    connect(btnInserir, &QToolButton::clicked, this, Protegido([this] { mnuInserirClick(); }));
    connect(mnuRecuperar, &QAction::triggered, this, Protegido([this] { mnuRecuperarClick(); }));
    connect(btnRecuperar, &QToolButton::clicked, this, Protegido([this] { mnuRecuperarClick(); }));
    connect(mnuAlterar, &QAction::triggered, this, Protegido([this] { mnuAlterarClick(); }));
    connect(btnAlterar, &QToolButton::clicked, this, Protegido([this] { mnuAlterarClick(); }));
    connect(mnuGravar, &QAction::triggered, this, Protegido([this] { mnuGravarClick(); }));
    connect(btnGravar, &QToolButton::clicked, this, Protegido([this] { mnuGravarClick(); }));
    connect(mnuCancelar, &QAction::triggered, this, Protegido([this] { btnCancelarClick(); }));
    connect(btnCancelar, &QToolButton::clicked, this, Protegido([this] { btnCancelarClick(); }));
    connect(mnuExcluir, &QAction::triggered, this, Protegido([this] { mnuExcluirClick(); }));
    connect(btnExcluir, &QToolButton::clicked, this, Protegido([this] { mnuExcluirClick(); }));
    connect(mnuSair, &QAction::triggered, this, [this] { Fechar(); });
    connect(btnExit, &QToolButton::clicked, this, [this] { Fechar(); });
    connect(edMes, &TqxEdit::OnExit, this, Protegido([this] { edMesExit(); }));
    connect(edAno, &TqxEdit::OnExit, this, Protegido([this] { edAnoExit(); }));
    edAno->SetConfereSaida([this](const QString &texto) { return AnoForaDasTabelas(texto); });
    // a month past 12 is refused as typed, once, the table shown kept
    edMes->SetConfereSaida([this](const QString &texto) {
        return texto.trimmed().toInt() > 12 ? MensagemMesInvalido() : QString();
    });
    for (TqxEdit *e : camposValor())
        connect(e, &TqxEdit::OnExit, this, [this, e] { ExecutaProtegido([this, e] { edValorExit(e); }); });
    for (int k = 0; k < 3; ++k)
        connect(edFimFaixa[k], &TqxEdit::OnChange, this, [this, k] { edFimFaixaChange(k + 1); });
    // a table is typed as it is read, band by band, across each line (its
    // start, end, rate and deduction), then the values of the whole table;
    // while it is typed Tab ends on the save button
    QList<QWidget *> ordem{edMes, edAno};
    for (TqxEdit *e : camposValor())
        if (e != edTabela1 && e != edTabela2)
            ordem << e;
    if (edTabela1)
        ordem << (ir ? edTabela1 : edTabela2) << (ir ? edTabela2 : edTabela1);
    DeclaraOrdemTabulacao(ordem);
    DefineSaidaDaDigitacao(grpFaixas, btnGravar);
    HabilitaCampos(false);
    ModoEdicao(false);
}

TfAliquotasFaixas::~TfAliquotasFaixas() = default;

TfdmKelvaran &TfAliquotasFaixas::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

QList<TqxEdit *> TfAliquotasFaixas::camposValor() const
{
    QList<TqxEdit *> r;
    for (int k = 0; k < 4; ++k) {
        r << edIniFaixa[k] << edFimFaixa[k] << edValorFaixa[k];
        if (edDedFaixa[k])
            r << edDedFaixa[k];
    }
    if (edTabela1)
        r << edTabela1 << edTabela2;
    return r;
}

QDate TfAliquotasFaixas::Referencia() const
{
    const int mes = edMes->GetValueInteger();
    const int ano = edAno->GetValueInteger();
    if (mes < 1 || mes > 12 || ano < 1 || ano > 9999)
        return QDate();
    return QDate(ano, mes, 1);
}

void TfAliquotasFaixas::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(TituloTela());
}

void TfAliquotasFaixas::FormShow()
{
    TfFormPadrao::FormShow();
    mmBase = 0;
    aaBase = 0;
    const QDate hoje = Hoje();
    {
        const QSignalBlocker b1(edMes), b2(edAno);
        edMes->setText(QString::number(hoje.month()));
        edAno->setText(QString::number(hoje.year()));
    }
    LeConfiguracoes();
    link->SetLink(SiteTabela());
    HabilitaCampos(false);
    ModoEdicao(false);
}

void TfAliquotasFaixas::FormActivate()
{
    TfFormPadrao::FormActivate();
    // while a table is typed, the values typed stay
    if (!prvEditando) {
        ExecutaProtegido([this] { mnuRecuperarClick(); });
    }
}

void TfAliquotasFaixas::FormClose()
{
    TfFormPadrao::FormClose();
}

void TfAliquotasFaixas::ModoEdicao(bool editando)
{
    prvEditando = editando;
    // what the user types from here on is asked about before a "Cancelar"
    // throws it away
    if (editando) {
        for (const char *grupo : {"grpReferencia", "grpFaixas"})
            if (auto *g = findChild<QWidget *>(QLatin1String(grupo)))
                AcompanhaDigitacao(g);
        MarcaDigitado(false);
    }
    // the menu items follow the tool buttons, so the menu cannot save while viewing
    for (QToolButton *b : {btnGravar, btnCancelar})
        b->setEnabled(editando);
    for (QAction *a : {mnuGravar, mnuCancelar})
        a->setEnabled(editando);
    for (QToolButton *b : {btnRecuperar, btnAlterar, btnExcluir})
        b->setEnabled(!editando);
    for (QAction *a : {mnuRecuperar, mnuAlterar, mnuExcluir})
        a->setEnabled(!editando);
}

void TfAliquotasFaixas::HabilitaCampos(bool habilita)
{
    for (TqxEdit *e : camposValor()) {
        e->setEnabled(habilita);
        e->SetEditAlign(habilita ? eaLeft : eaRight);
    }
}

void TfAliquotasFaixas::LimpaCampos()
{
    for (TqxEdit *e : camposValor()) {
        const QSignalBlocker b(e);
        e->setText(formata(0));
    }
    lbReferencia->clear();
}

void TfAliquotasFaixas::MostraFaixas()
{
    for (int k = 0; k < 4; ++k) {
        for (QWidget *w : std::initializer_list<QWidget *>{lbFaixa[k], lbDeFaixa[k], lbAteFaixa[k], edIniFaixa[k],
                                                           edFimFaixa[k], edValorFaixa[k]})
            w->setVisible(true);
        if (edDedFaixa[k])
            edDedFaixa[k]->setVisible(true);
    }
}

void TfAliquotasFaixas::mnuRecuperarClick()
{
    // no month to look for: the table shown stays
    if (edMes->GetValueInteger() == 0 || edAno->GetValueInteger() == 0 || !Referencia().isValid())
        return;
    mmBase = 0;
    aaBase = 0;
    LimpaCampos();
    prvDataMostrada = QDate();
    prvLida.reset();
    std::optional<TTabelaFaixas> t;
    const QDate ref = Referencia();
    if (ref.isValid())
        t = RecuperaTabelaFaixas(dm(), prvTipo, ref);
    // the rows shown are the rows a change is saved over
    if (t) {
        prvLida = std::make_unique<TTabelaFaixasLida>(dm(), prvTipo, t->Data);
        t = prvLida->Tabela();
    }
    mostraTabela(t);
}

void TfAliquotasFaixas::mostraTabela(const std::optional<TTabelaFaixas> &t)
{
    if (t) {
        prvDataMostrada = t->Data;
        mmBase = t->Data.month();
        aaBase = t->Data.year();
        if (edTabela1) {
            edTabela1->setText(formata(t->ValorTabela1));
            edTabela2->setText(formata(t->ValorTabela2));
        }
        lbReferencia->setText((prvTipo == TTipoTabelaFaixas::SalarioFamilia
                                   ? QStringLiteral("Referência (início da vigência dos valores): ")
                                   : QStringLiteral("Referência (início da vigência das alíquotas): "))
                              + ZerosEsquerda(t->Data.month(), 2) + QLatin1Char('/') + QString::number(t->Data.year()));
        for (int k = 0; k < 4; ++k) {
            const TFaixaTabela &b = t->Faixas[size_t(k)];
            if (!b.Armazenada)
                continue;
            const QSignalBlocker bl(edFimFaixa[k]);
            edIniFaixa[k]->setText(formata(b.Inicial));
            edFimFaixa[k]->setText(formata(b.Final));
            edValorFaixa[k]->setText(formata(b.Valor));
            if (edDedFaixa[k])
                edDedFaixa[k]->setText(formata(b.Deducao));
        }
    }
    // every stored band is shown, whatever its values
    for (int k = 0; k < 4; ++k) {
        const bool mostra = t && t->Faixas[size_t(k)].Armazenada;
        for (QWidget *w : std::initializer_list<QWidget *>{lbFaixa[k], lbDeFaixa[k], lbAteFaixa[k], edIniFaixa[k],
                                                           edFimFaixa[k], edValorFaixa[k]})
            w->setVisible(mostra);
        if (edDedFaixa[k])
            edDedFaixa[k]->setVisible(mostra);
    }
}

void TfAliquotasFaixas::mnuInserirClick()
{
    operacao = QStringLiteral("I");
    mmBase = edMes->GetValueInteger();
    aaBase = edAno->GetValueInteger();
    prvDataAlterada = QDate();
    LimpaCampos();
    HabilitaCampos(true);
    {
        // a new table proposes the current month, typed over or kept
        const QSignalBlocker b1(edMes), b2(edAno);
        const QDate hoje = Hoje();
        edMes->setText(QString::number(hoje.month()));
        edAno->setText(QString::number(hoje.year()));
    }
    MostraFaixas();
    ModoEdicao(true);
    // the new table begins at its month: the year box it may leave runs no
    // step of its own (the income-tax editor's would go on to band 1)
    const QSignalBlocker b1(edMes), b2(edAno);
    edMes->setFocus();
    // the month proposed is typed over, even in a box that had the focus
    edMes->selectAll();
}

void TfAliquotasFaixas::ReferenciaDaLinha()
{
    const QString fim = Direita(lbReferencia->text().trimmed(), 7);
    const QSignalBlocker b1(edMes), b2(edAno);
    edMes->setText(lbReferencia->text().trimmed().isEmpty() ? QString() : PegaCampo(fim, 1, QLatin1Char('/')));
    edAno->setText(lbReferencia->text().trimmed().isEmpty() ? QString() : PegaCampo(fim, 2, QLatin1Char('/')));
}

void TfAliquotasFaixas::mnuAlterarClick()
{
    operacao = QStringLiteral("A");
    const int mes = edMes->GetValueInteger(), ano = edAno->GetValueInteger();
    ReferenciaDaLinha();
    // the table as stored now: what another screen or workstation saved
    // since it was shown is what the user changes
    if (prvDataMostrada.isValid()) {
        prvLida = std::make_unique<TTabelaFaixasLida>(dm(), prvTipo, prvDataMostrada);
        LimpaCampos();
        mostraTabela(prvLida->Tabela());
    }
    mmBase = mes;
    aaBase = ano;
    prvDataAlterada = prvDataMostrada;
    MostraFaixas();
    HabilitaCampos(true);
    ModoEdicao(true);
    if (prvTipo == TTipoTabelaFaixas::IRRF)
        edIniFaixa[0]->setFocus();
    else
        edFimFaixa[0]->setFocus();
}

std::optional<TTabelaFaixas> TfAliquotasFaixas::TabelaDigitada(const QDate &data)
{
    const bool sf = prvTipo == TTipoTabelaFaixas::SalarioFamilia;
    const bool ir = prvTipo == TTipoTabelaFaixas::IRRF;
    // every box is read strictly: one that does not hold a number is named
    // and nothing is saved
    const auto le = [this](TqxEdit *caixa, const QString &campo, int faixa, double &destino) {
        const std::optional<double> v = LeValorFaixa(caixa->text());
        if (v) {
            destino = *v;
            return true;
        }
        ShowMessage(QStringLiteral("O campo \"%1\"%2 não contém valor válido!")
                        .arg(campo, faixa ? QStringLiteral(" da faixa %1").arg(faixa) : QString()));
        caixa->setFocus();
        return false;
    };
    TTabelaFaixas t;
    t.Data = data;
    for (int k = 0; k < 4; ++k) {
        TFaixaTabela &b = t.Faixas[size_t(k)];
        if (!le(edIniFaixa[k], QStringLiteral("Valor Inicial"), k + 1, b.Inicial)
            || !le(edFimFaixa[k], QStringLiteral("Valor Final"), k + 1, b.Final)
            || !le(edValorFaixa[k], sf ? QStringLiteral("Valor Salário-Família") : QStringLiteral("Alíquota (%)"),
                   k + 1, b.Valor)
            || (edDedFaixa[k] && !le(edDedFaixa[k], QStringLiteral("A deduzir"), k + 1, b.Deducao)))
            return std::nullopt;
        b.Armazenada = b.Valor != 0;
    }
    if (edTabela1
        && (!le(edTabela1, ir ? QStringLiteral("Abatimento por dependente") : QStringLiteral("Alíq. Empregador (%)"), 0,
                t.ValorTabela1)
            || !le(edTabela2, ir ? QStringLiteral("Dedução Simplificada") : QStringLiteral("Salário Mínimo Nacional"),
                   0, t.ValorTabela2)))
        return std::nullopt;
    if (const auto falha = ConfereTabelaFaixas(prvTipo, t)) {
        ShowMessage(falha->Mensagem);
        TqxEdit *caixa = nullptr;
        const size_t k = size_t(std::max(falha->Faixa - 1, 0));
        switch (falha->Campo) {
        case TFalhaTabelaFaixas::Inicial:
            // a first band's start that cannot be typed: its end is where to look
            caixa = edIniFaixa[k]->isReadOnly() ? edFimFaixa[k] : edIniFaixa[k];
            break;
        case TFalhaTabelaFaixas::Final:
            caixa = edFimFaixa[k];
            break;
        case TFalhaTabelaFaixas::Valor:
            caixa = edValorFaixa[k];
            break;
        case TFalhaTabelaFaixas::Tabela1:
            caixa = edTabela1;
            break;
        case TFalhaTabelaFaixas::Tabela2:
            caixa = edTabela2;
            break;
        }
        if (caixa)
            caixa->setFocus();
        return std::nullopt;
    }
    return t;
}

void TfAliquotasFaixas::mnuGravarClick()
{
    if (!prvEditando)
        return;
    // a year typed and not left yet
    if (const QString recusa = AnoForaDasTabelas(edAno->text()); !recusa.isEmpty()) {
        ShowMessage(recusa);
        edAno->setFocus();
        edAno->selectAll();
        return;
    }
    const QDate d = Referencia();
    if (edMes->GetValueInteger() == 0 || edAno->GetValueInteger() == 0 || !d.isValid()) {
        ShowMessage(QStringLiteral("Referência (mês ou ano) inválida!"));
        edMes->setFocus();
        return;
    }
    const std::optional<TTabelaFaixas> tabela = TabelaDigitada(d);
    if (!tabela)
        return;
    // a table stored under that month is replaced only when the user says so;
    // the table being changed, saved under its own month, asks nothing
    const bool propria = operacao == QLatin1String("A") && prvDataAlterada == d;
    if (!propria && ExisteTabelaFaixas(dm(), prvTipo, d)
        && !ConfirmaSimNao(QStringLiteral("Já existe uma tabela com início em ") + ZerosEsquerda(d.month(), 2)
                               + QLatin1Char('/') + QString::number(d.year())
                               + QStringLiteral(". Deseja substituí-la?"),
                           QStringLiteral("No"))) {
        edMes->setFocus();
        return;
    }
    if (propria && prvLida && prvLida->Data() == d) {
        // only what was changed, over the rows read
        try {
            prvLida->Grava(*tabela);
        } catch (const EBancoDados &e) {
            // the table as stored now, with what was typed on it
            if (e.Tipo() == EBancoDados::TTipo::Alterado)
                mostraGravada();
            throw;
        }
    } else {
        GravaTabelaFaixas(dm(), prvTipo, *tabela);
    }
    if (operacao == QLatin1String("A")) {
        const QSignalBlocker b1(edMes), b2(edAno);
        edMes->setText(QString::number(mmBase));
        edAno->setText(QString::number(aaBase));
    }
    ModoEdicao(false);
    HabilitaCampos(false);
    mnuRecuperarClick();
    operacao.clear();
}

// The table as stored now, shown over what was typed after another station
// changed it; the month the user looked for stays the one restored after.
void TfAliquotasFaixas::mostraGravada()
{
    const int mes = mmBase, ano = aaBase;
    LimpaCampos();
    mostraTabela(prvLida->Tabela());
    mmBase = mes;
    aaBase = ano;
}

void TfAliquotasFaixas::btnCancelarClick()
{
    if (prvEditando && !DescartaDigitacao())
        return;
    {
        const QSignalBlocker b1(edMes), b2(edAno);
        edMes->setText(QString::number(mmBase));
        edAno->setText(QString::number(aaBase));
    }
    mmBase = edMes->GetValueInteger();
    aaBase = edAno->GetValueInteger();
    ModoEdicao(false);
    LimpaCampos();
    HabilitaCampos(false);
    operacao.clear();
    mnuRecuperarClick();
}

void TfAliquotasFaixas::mnuExcluirClick()
{
    if (prvEditando)
        return;
    mmBase = edMes->GetValueInteger();
    aaBase = edAno->GetValueInteger();
    if (!prvDataMostrada.isValid()) {
        ShowMessage(QStringLiteral("Nenhuma tabela a excluir!"));
        return;
    }
    ReferenciaDaLinha();
    if (ConfirmaSimNao(QStringLiteral("Eliminar o registro?"), QStringLiteral("No"))) {
        // only the bands shown go, each as it was read
        if (!prvLida || prvLida->Data() != prvDataMostrada)
            prvLida = std::make_unique<TTabelaFaixasLida>(dm(), prvTipo, prvDataMostrada);
        try {
            prvLida->Exclui();
        } catch (const EBancoDados &e) {
            if (e.Tipo() == EBancoDados::TTipo::Alterado)
                mostraGravada();
            throw;
        }
        mnuRecuperarClick();
    } else {
        btnCancelarClick();
    }
}

void TfAliquotasFaixas::CorrigeReferencia()
{
    const QSignalBlocker b1(edMes), b2(edAno);
    if (edMes->GetValueInteger() < 1)
        edMes->setText(QStringLiteral("1"));
    if (edAno->text().trimmed().isEmpty())
        edAno->setText(QString::number(prvAnoMinimo));
}

QString TfAliquotasFaixas::AnoForaDasTabelas(const QString &texto) const
{
    // a table is never stored under another year than the one typed
    bool ok = false;
    const int ano = texto.trimmed().toInt(&ok);
    if (!ok || ano >= prvAnoMinimo)
        return QString();
    // a valid date all the same: the message says which year the tables start in
    return QStringLiteral("%1: o ano %2 não é aceito. O primeiro ano aceito é %3.")
        .arg(TituloTela())
        .arg(ano)
        .arg(prvAnoMinimo);
}

QString TfAliquotasFaixas::MensagemMesInvalido() const
{
    return TituloTela() + QStringLiteral(": o mês deve ser de 1 a 12.");
}

void TfAliquotasFaixas::edMesExit()
{
    CorrigeReferencia();
    if (!prvEditando) {
        if (edMes->GetValueInteger() > 12) {
            ShowMessage(MensagemMesInvalido());
            edMes->setFocus();
        } else {
            mnuRecuperarClick();
            qxFocoSegue(edAno);
        }
    }
    // while a table is typed the focus goes where Tab or the save's check
    // sends it (a refused band's box), not back to the year
}

void TfAliquotasFaixas::edAnoExit()
{
    CorrigeReferencia();
    if (!prvEditando) {
        if (edMes->GetValueInteger() > 12)
            ShowMessage(MensagemMesInvalido());
        else
            mnuRecuperarClick();
    } else if (prvTipo == TTipoTabelaFaixas::IRRF) {
        // the income-tax editor goes on to the first band's start
        qxFocoSegue(edIniFaixa[0]);
    }
}

void TfAliquotasFaixas::upAnoClick()
{
    if (!prvEditando)
        mnuRecuperarClick();
}

void TfAliquotasFaixas::edValorExit(TqxEdit *campo)
{
    // a text that is not a number stays as typed: the save names its box
    const std::optional<double> v = LeValorFaixa(campo->text());
    if (!v)
        return;
    const QSignalBlocker b(campo);
    campo->setText(formata(*v));
}

void TfAliquotasFaixas::edFimFaixaChange(int faixa)
{
    if (faixa < 1 || faixa > 3)
        return;
    TqxEdit *fim = edFimFaixa[size_t(faixa - 1)];
    TqxEdit *proximo = edIniFaixa[size_t(faixa)];
    const int cursor = fim->cursorPosition();
    const int selecao = fim->selectionLength();
    const int inicioSelecao = fim->selectionStart();
    // a text that is not a number yet leaves the next start as it is
    if (const std::optional<double> valor = LeValorFaixa(fim->text())) {
        const QSignalBlocker b(proximo);
        proximo->setText(formata(*valor + 0.01));
    }
    if (selecao > 0)
        fim->setSelection(inicioSelecao, selecao);
    else
        fim->setCursorPosition(cursor);
}

void TfAliquotasFaixas::linkClick()
{
    LeConfiguracoesInternet();
    if (glbDesabilitarAcesso != QLatin1String("S"))
        ExecutaArquivo(this, link->Link());
    else
        ShowMessage(TextoAcessoInternetDesabilitado());
}

// ---- the three editors ---------------------------------------------------------------

TfAliquotasIR::TfAliquotasIR(QWidget *parent, TfdmKelvaran *dm)
    : TfAliquotasFaixas(TTipoTabelaFaixas::IRRF, parent, dm)
{
    setObjectName(QStringLiteral("fAliquotasIR"));
    HelpContext = 260;
    setWindowTitle(TituloTela());
}

TfAliquotasIR::~TfAliquotasIR()
{
    if (fAliquotasIR == this)
        fAliquotasIR = nullptr;
}

QString TfAliquotasIR::TituloTela() const
{
    return QStringLiteral("Registrar Alíquotas IR");
}

QString TfAliquotasIR::SiteTabela() const
{
    return glbSiteIRRF;
}

TfAliquotasINSS::TfAliquotasINSS(QWidget *parent, TfdmKelvaran *dm)
    : TfAliquotasFaixas(TTipoTabelaFaixas::INSS, parent, dm)
{
    setObjectName(QStringLiteral("fAliquotasINSS"));
    HelpContext = 265;
    setWindowTitle(TituloTela());
}

TfAliquotasINSS::~TfAliquotasINSS()
{
    if (fAliquotasINSS == this)
        fAliquotasINSS = nullptr;
}

QString TfAliquotasINSS::TituloTela() const
{
    return QStringLiteral("Registrar Alíquotas INSS");
}

QString TfAliquotasINSS::SiteTabela() const
{
    return glbSiteINSS;
}

TfSalarioFamilia::TfSalarioFamilia(QWidget *parent, TfdmKelvaran *dm)
    : TfAliquotasFaixas(TTipoTabelaFaixas::SalarioFamilia, parent, dm)
{
    setObjectName(QStringLiteral("fSalarioFamilia"));
    HelpContext = 265;
    setWindowTitle(TituloTela());
}

TfSalarioFamilia::~TfSalarioFamilia()
{
    if (fSalarioFamilia == this)
        fSalarioFamilia = nullptr;
}

QString TfSalarioFamilia::TituloTela() const
{
    return QStringLiteral("Registrar Salário-Família");
}

QString TfSalarioFamilia::SiteTabela() const
{
    return glbSiteSF;
}
