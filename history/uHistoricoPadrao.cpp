#include "history/uHistoricoPadrao.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "foundation/kvExcecao.h"
#include "reports/uReportDate.h"
#include "reports/udmRave.h"
#include "screens/uListaAba.h"
#include "screens/uMensagemRecibo.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfHistoricoPadrao::TfHistoricoPadrao(QWidget *parent, TfdmKelvaran *dm, const QString &nome, const QString &titulo,
                                     int ajuda, const QString &select, const QString &tabela,
                                     const QStringList &chave, const QStringList &deOutros)
    : TfPadraoPesquisa(parent), prvDm(dm ? dm : fdmKelvaran), prvTitulo(titulo), prvSelect(select)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(nome);
    HelpContext = ajuda;
    if (prvDm) {
        prvConsulta = std::make_unique<TEditBuffer>(prvDm, QStringLiteral("qryHistorico"), tabela, select, chave,
                                                    deOutros);
        prvConsulta->setObjectName(QStringLiteral("qryHistorico"));
        // the alias of each column's table, for the search ('e' and 's')
        prvConsulta->SetTagProprio(115);
        prvConsulta->SetTag(QStringLiteral("Nome"), 101);
    }

    // list tab: the two boxes and the worksheet button
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    chkExcel = new QCheckBox(QStringLiteral("Exibir a planilha ao finalizar"), Lista->pnlActions);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    chkExcel->setChecked(true);
    Lista->pnlActions->layout()->addWidget(chkSomenteAtivos);
    Lista->pnlActions->layout()->addWidget(chkExcel);
    for (QCheckBox *c : {chkSomenteAtivos, chkExcel})
        connect(c, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    for (QAction *a : ToolBar->actions())
        if (ToolBar->widgetForAction(a) == btnExcel)
            a->setVisible(true);

    // detail tab: the row's boxes and payslip lines, the documents on the right
    Paginas->setTabVisible(Paginas->indexOf(tabDetail), true);
    auto *h = new QHBoxLayout(pnlCadastre);
    h->setContentsMargins(0, 0, 0, 0);
    auto *esquerda = new QVBoxLayout;
    GradeDetalhe = new QGridLayout;
    esquerda->addLayout(GradeDetalhe);
    listContracheque = new QTreeWidget(pnlCadastre);
    listContracheque->setObjectName(QStringLiteral("listContracheque"));
    listContracheque->setRootIsDecorated(false);
    listContracheque->setUniformRowHeights(true);
    listContracheque->setAlternatingRowColors(true);
    listContracheque->setSelectionMode(QAbstractItemView::SingleSelection);
    listContracheque->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listContracheque->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; "
                                                   "border-bottom: 1px solid #d0d0d0; }"));
    listContracheque->setHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Crédito"),
                                       QStringLiteral("Débito"), QStringLiteral("INSS"), QStringLiteral("IRRF"),
                                       QStringLiteral("FGTS")});
    const int larguras[] = {300, 100, 100, 45, 45, 45};
    for (int i = 0; i < 6; ++i) {
        listContracheque->setColumnWidth(i, larguras[i]);
        listContracheque->headerItem()->setTextAlignment(i, i == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : i == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                                                   : Qt::AlignCenter);
    }
    listContracheque->header()->setStretchLastSection(false);
    listContracheque->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    esquerda->addWidget(listContracheque, 1);
    h->addLayout(esquerda, 1);

    pnlDocumentos = new QWidget(pnlCadastre);
    pnlDocumentos->setObjectName(QStringLiteral("pnlDocumentos"));
    auto *d = new QVBoxLayout(pnlDocumentos);
    d->setContentsMargins(0, 0, 0, 0);
    grpDocumento = new QGroupBox(QStringLiteral("Documento"), pnlDocumentos);
    grpDocumento->setObjectName(QStringLiteral("grpDocumento"));
    auto *g = new QVBoxLayout(grpDocumento);
    LayoutDocumentos = new QVBoxLayout;
    g->addLayout(LayoutDocumentos);
    chkMensagem = new QCheckBox(QStringLiteral("Inserir mensagem"), grpDocumento);
    chkMensagem->setObjectName(QStringLiteral("chkMensagem"));
    g->addWidget(chkMensagem);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), grpDocumento);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), grpDocumento);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    g->addWidget(btnImprimir);
    g->addWidget(btnVisualizar);
    d->addWidget(grpDocumento);
    grpRegistro = new QGroupBox(QStringLiteral("Registro"), pnlDocumentos);
    grpRegistro->setObjectName(QStringLiteral("grpRegistro"));
    auto *r = new QVBoxLayout(grpRegistro);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), grpRegistro);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    r->addWidget(btnExcluir);
    d->addWidget(grpRegistro);
    d->addStretch(1);
    pnlDocumentos->setFixedWidth(230);
    h->addWidget(pnlDocumentos);

    // the base screen's double click chooses the row and closes: here it opens the detail
    disconnect(Lista->DBGrid, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(Lista->DBGrid, &QAbstractItemView::doubleClicked, this,
            [this] { ExecutaProtegido([this] { DBGridDblClick(); }); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnImprimirClick(true); }); });
    connect(btnVisualizar, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btnImprimirClick(false); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnExcluirClick(); }); });
    // the detail shows one row: whatever moves the list (navigation, a
    // refresh, the worksheet's walk, a query run again when the screen is
    // brought forward), the payslip lines and figures follow the bound boxes
    if (prvConsulta)
        connect(prvConsulta.get(), &TqxDataSource::RecordChanged, this, [this] {
            if (Paginas->currentWidget() == tabDetail)
                ExecutaProtegido([this] { CarregaContracheque(); });
            else
                listContracheque->clear();
        });

    PerguntaDataEmissao = [this](const QString &padrao) { return DataEmissaoRelatorio(this, padrao); };
    PerguntaMensagem = [this](const QString &destino) {
        TfMensagemRecibo dialogo(this);
        dialogo.DestinoMensagem = destino;
        dialogo.exec();
        return dialogo.Linhas();
    };
}

TfHistoricoPadrao::~TfHistoricoPadrao()
{
    SetDataSet(nullptr);
}

bool TfHistoricoPadrao::ListaVazia() const
{
    const TEditBuffer *ds = prvConsulta.get();
    return !ds || !ds->Active() || ds->IsEmpty() || ds->RecNo() < 0;
}

QVariant TfHistoricoPadrao::Campo(const QString &campo) const
{
    if (ListaVazia() || !prvConsulta->CampoExiste(campo))
        return QVariant();
    return prvConsulta->FieldValue(campo);
}

TCampoHistorico TfHistoricoPadrao::CamposContracheque(const QString &tabela) const
{
    return LeitorLinhaHistorico(
        *prvDm, tabela, [this](const QString &c) { return !ListaVazia() && prvConsulta->CampoExiste(c); },
        [this](const QString &c) { return Campo(c); });
}

QString TfHistoricoPadrao::CampoTexto(const QString &campo) const
{
    return TextoDeValor(Campo(campo));
}

void TfHistoricoPadrao::FormCreate()
{
    TfPadraoPesquisa::FormCreate();
    setWindowTitle(prvTitulo);
    Lista->lbField->clear();
    AtualizaDados = true;
}

void TfHistoricoPadrao::FormShow()
{
    TfPadraoPesquisa::FormShow();
    QString valor;
    if (prvComSomenteAtivos) {
        LeIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(), QString(),
              valor);
        SomenteAtivos = valor == QLatin1String("1");
    }
    FormActivate();
}

void TfHistoricoPadrao::FormActivate()
{
    if (!prvConsulta)
        return;
    if (DataSet() != prvConsulta.get())
        SetDataSet(prvConsulta.get());
    chkSomenteAtivos->setChecked(SomenteAtivos);
    if (!AtualizaDados) {
        TfPadraoPesquisa::FormActivate();
        return;
    }
    // the window system activates a screen more than once in a row: the
    // list is queried once, and again only when asked for
    AtualizaDados = false;
    SelectText() = prvSelect;
    QString onde = WhereJuncao();
    QVariantList parametros;
    if (!Matricula.trimmed().isEmpty()) {
        onde += QStringLiteral("    and e.Matricula = ? ");
        parametros << Matricula.trimmed().toInt();
    }
    if (chkSomenteAtivos->isChecked())
        onde += QStringLiteral("   and e.Dt_Demissao is null ");
    WhereText() = onde;
    Lista->WhereParams = parametros;
    TfPadraoPesquisa::FormActivate();
    ExecutaProtegido([this] { ExecuteQuery(); });
    // long texts whole, unless the user laid the columns out
    TqzDBGrid *grade = Lista->DBGrid;
    if (grade->Columns().State() != csCustomized)
        for (int c = 0; c < grade->Columns().Count(); ++c) {
            const int largura = LargurasMinimas.value(grade->Columns()[c]->FieldName());
            if (grade->Columns()[c]->Width() < largura)
                grade->Columns()[c]->SetWidth(largura);
        }
    // the detail boxes follow the query once it has its fields
    if (prvConsulta->Active())
        for (TqxDBEdit *e : pnlCadastre->findChildren<TqxDBEdit *>())
            if (e->DataSource() != prvConsulta.get())
                e->SetDataSource(prvConsulta.get());
    // the amounts after the boxes took the row's values
    if (!prvValoresLigados && !prvCaixasValor.isEmpty()) {
        prvValoresLigados = true;
        connect(prvConsulta.get(), &TqxDataSource::RecordChanged, this, [this] { FormataValores(); });
        connect(prvConsulta.get(), &TqxDataSource::StateChanged, this, [this] { FormataValores(); });
    }
    FormataValores();
}

void TfHistoricoPadrao::FormataValores()
{
    for (TqxDBEdit *e : prvCaixasValor) {
        const QVariant v = Campo(e->DataField());
        e->setText(v.isNull() ? QString() : FormataN(NumeroDeValor(v), 18, 2).trimmed());
    }
}

void TfHistoricoPadrao::changeEvent(QEvent *e)
{
    TfPadraoPesquisa::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TfHistoricoPadrao::FormDeactivate()
{
    AtualizaDados = false;
}

void TfHistoricoPadrao::FormClose()
{
    TfPadraoPesquisa::FormClose();
}

void TfHistoricoPadrao::PageControlChange()
{
    TfPadraoPesquisa::PageControlChange();
    if (Paginas->currentWidget() == tabDetail) {
        CarregaContracheque();
        tabDetail->setFocus();
    }
}

void TfHistoricoPadrao::DBGridDblClick()
{
    Paginas->setCurrentWidget(tabDetail);
    CarregaContracheque();
    tabDetail->setFocus();
}

void TfHistoricoPadrao::chkSomenteAtivosClick()
{
    Lista->edSearch->clear();
    GravaIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    AtualizaDados = true;
    FormActivate();
}

void TfHistoricoPadrao::CarregaContracheque()
{
    listContracheque->clear();
    if (ListaVazia())
        return;
    // a line that cannot be built stops the list: it is never shown, with
    // its totals, without that line
    try {
        MostraLinhas(LinhasContracheque());
    } catch (const std::exception &) {
        listContracheque->clear();
        RelancaComPrefixo(QStringLiteral("Erro ao montar o contracheque: "));
    }
}

void TfHistoricoPadrao::MostraLinhas(const QList<TLinhaHistorico> &linhas)
{
    for (const TLinhaHistorico &l : linhas) {
        auto *item = new QTreeWidgetItem(listContracheque, {l.Descricao, ValorLinhaHistorico(l.Credito),
                                                            ValorLinhaHistorico(l.Debito), l.INSS, l.IRRF, l.FGTS});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 3; c < 6; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
    }
}

TfHistoricoPadrao::TSaida TfHistoricoPadrao::Saida(const QString &operacao)
{
    AtualizaDados = false;
    TSaida s;
    if (operacao == QLatin1String("Imprimir")) {
        s.Imprimir = true;
        s.Copias = 1;
    } else {
        s.Visualizar = true;
    }
    return s;
}

TfdmRave &TfHistoricoPadrao::Rave()
{
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("O módulo de relatórios não está disponível!"));
    return *fdmRave;
}

void TfHistoricoPadrao::btnImprimirClick(bool imprimir)
{
    if (ListaVazia()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para a operação!"));
        return;
    }
    if (!VerificaDocumento())
        return;
    AtualizaDados = false;
    const QDate padrao = DataEmissaoPadrao();
    DtEmissao.clear();
    if (padrao.isValid()) {
        DtEmissao = padrao.toString(QStringLiteral("dd/MM/yyyy"));
        if (glbReportDate == QLatin1String("1"))
            DtEmissao.clear();
        else if (glbReportDate == QLatin1String("3") && PerguntaDataEmissao) {
            const std::optional<QString> data = PerguntaDataEmissao(DtEmissao);
            if (!data)
                return;
            DtEmissao = *data;
        }
    }
    Mensagem.clear();
    const QString titulo = TituloContrachequeEscolhido();
    if (chkMensagem->isChecked() && !titulo.isEmpty() && PerguntaMensagem)
        Mensagem = PerguntaMensagem(titulo).join(QStringLiteral("\r\n"));
    EmiteDocumento(imprimir ? QStringLiteral("Imprimir") : QStringLiteral("Visualizar"));
}

void TfHistoricoPadrao::btnExcluirClick()
{
    if (ListaVazia())
        return;
    if (!ConfirmaSimNao(PerguntaExclusao(), QStringLiteral("No")))
        return;
    const QStringList avisos = ExcluiRegistro();
    ExecuteQuery();
    CarregaContracheque();
    MostraAvisosExclusao(avisos);
}

void TfHistoricoPadrao::MostraAvisosExclusao(const QStringList &avisos)
{
    if (!avisos.isEmpty())
        ShowMessage(QStringLiteral("Registro excluído.\n\n") + avisos.join(QStringLiteral("\n\n")));
}

QString TfHistoricoPadrao::ArquivoPlanilha() const
{
    return QDir(glbPastaDocumentos).filePath(NomePlanilha() + ExtensaoExcel());
}

void TfHistoricoPadrao::btnExcelClick()
{
    TfPadraoPesquisa::btnExcelClick();
    AtualizaDados = false;
    ExportaExcel();
}

void TfHistoricoPadrao::ExportaExcel()
{
    TPlanilhaHistorico p;
    p.Titulo = TituloPlanilha();
    p.Cabecalhos = CabecalhosPlanilha();
    for (int c = 0; c < p.Cabecalhos.size(); ++c)
        p.Tipos << (c == 0                           ? TColunaPlanilha::TextoEsquerda
                    : c <= ColunasIdentificacao()    ? TColunaPlanilha::TextoDireita
                                                     : TColunaPlanilha::Valor);
    TEditBuffer *ds = prvConsulta.get();
    if (ds && ds->Active() && !ds->IsEmpty()) {
        // the rows as the list shows them, in its order; the list ends on its last row
        const QSignalBlocker quieto(ds);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            p.Linhas << LinhaPlanilha();
            if (ds->RecNo() == ds->RecordCount() - 1)
                break;
        }
    }
    const QString arquivo = ArquivoPlanilha();
    GravaPlanilhaHistorico(arquivo, p);
    if (ds && ds->Active() && !ds->IsEmpty())
        ds->Last();
    ConcluiPlanilha(this, arquivo, chkExcel->isChecked());
}

void TfHistoricoPadrao::SemSomenteAtivosNemPlanilha()
{
    prvComSomenteAtivos = false;
    SomenteAtivos = false;
    chkSomenteAtivos->setVisible(false);
    chkExcel->setVisible(false);
    for (QAction *a : ToolBar->actions())
        if (ToolBar->widgetForAction(a) == btnExcel)
            a->setVisible(false);
    grpDocumento->setVisible(false);
    grpRegistro->setVisible(false);
}

void TfHistoricoPadrao::ColunasLista(const QStringList &visiveis, const QStringList &ocultas)
{
    if (prvConsulta)
        prvConsulta->MostraSomente(visiveis + ocultas);
    Lista->Modelo->SetColunasOcultas(ocultas);
    Lista->DBGrid->SetSelectColumns(true);
}

TqxDBEdit *TfHistoricoPadrao::CaixaDetalhe(const char *nome, const char *campo, const QString &rotulo, int linha,
                                           int coluna, int colunas)
{
    auto *e = new TqxDBEdit(pnlCadastre);
    e->setObjectName(QLatin1String(nome));
    e->SetDataField(QLatin1String(campo));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // wide enough for a date or a four-digit year whatever the column's stretch
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    // cream, as every read-only box of the histories
    e->setStyleSheet(QStringLiteral("background-color: #FFFBF0;"));
    GradeDetalhe->addWidget(new QLabel(rotulo, pnlCadastre), linha, coluna, 1, colunas);
    GradeDetalhe->addWidget(e, linha + 1, coluna, 1, colunas);
    return e;
}

TqxDBEdit *TfHistoricoPadrao::CaixaValor(const char *nome, const char *campo, const QString &rotulo, int linha,
                                         int coluna, int colunas)
{
    TqxDBEdit *e = CaixaDetalhe(nome, campo, rotulo, linha, coluna, colunas);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    prvCaixasValor << e;
    return e;
}

QRadioButton *TfHistoricoPadrao::Documento(const char *nome, const QString &texto, bool marcado)
{
    auto *r = new QRadioButton(texto, grpDocumento);
    r->setObjectName(QLatin1String(nome));
    r->setChecked(marcado);
    LayoutDocumentos->addWidget(r);
    return r;
}
