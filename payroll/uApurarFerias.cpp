#include "payroll/uApurarFerias.h"
#include "payroll/uApuracaoFerias.h"

#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uEmpregadoPesquisar.h"
#include "rules/uRegrasEmpregado.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

TfApurarFerias *fApurarFerias = nullptr;

TfApurarFerias::TfApurarFerias(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fApurarFerias"));
    HelpContext = 268;
    auto *l = new QVBoxLayout(this);
    lblTitulo = new QLabel(QStringLiteral("APURAR FÉRIAS"), this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = lblTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    lblTitulo->setFont(f);
    l->addWidget(lblTitulo);

    auto *g = new QGridLayout;
    auto somenteLeitura = [this](const char *nome) {
        auto *e = new TqxEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edMatricula = new TqxEditButton(this);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(110);
    DefineHint(edMatricula, QStringLiteral("Matrícula;Obrigatório"));
    edNoEmpregado = somenteLeitura("edNoEmpregado");
    edDtAdmissao = somenteLeitura("edDtAdmissao");
    edDtRescisao = somenteLeitura("edDtRescisao");
    edTempoServico = somenteLeitura("edTempoServico");
    g->addWidget(new QLabel(QStringLiteral("Matrícula"), this), 0, 0);
    g->addWidget(edMatricula, 1, 0);
    g->addWidget(edNoEmpregado, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Admissão"), this), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Data Rescisão"), this), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Tempo Serviço (dias)"), this), 2, 2);
    g->addWidget(edDtAdmissao, 3, 0);
    g->addWidget(edDtRescisao, 3, 1);
    g->addWidget(edTempoServico, 3, 2);
    l->addLayout(g);

    l->addWidget(new QLabel(QStringLiteral("Períodos aquisitivos apurados"), this));
    cdsData = new QStandardItemModel(0, 4, this);
    cdsData->setHorizontalHeaderLabels(
        {QStringLiteral("Início Período"), QStringLiteral("Fim Período"), QStringLiteral("Situação"),
         QStringLiteral("Processar")});
    const char *campos[] = {"DT_INI_PERIODO_AQUISITIVO", "DT_FIM_PERIODO_AQUISITIVO", "SITUACAO", "IC_PROCESSAMENTO"};
    for (int c = 0; c < 4; ++c)
        cdsData->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(campos[c]), TqzDBGrid::FieldNameRole);
    cdsData->setHeaderData(colProcessar, Qt::Horizontal, QStringLiteral("boolean"), TqzDBGrid::FieldKindRole);
    grdData = new TqzDBGrid(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->SetZebrine(true);
    grdData->SetZebrineColor(QColor(0xF1, 0xEF, 0xE2));
    grdData->setModel(cdsData);
    for (int c = 0; c < 4; ++c)
        grdData->setColumnWidth(c, c == colSituacao ? 110 : 100);
    l->addWidget(grdData, 1);
    lbMensagem = new QLabel(QStringLiteral("<mensagem>"), this);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setVisible(false);
    l->addWidget(lbMensagem);

    auto *botoes = new QHBoxLayout;
    btnProcessar = new QPushButton(QStringLiteral("Processar"), this);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(btnProcessar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    resize(560, 420);

    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { edMatriculaBtnClick(); }));
    connect(grdData, &TqzDBGrid::OnCellClick, this, [this](int c) { ExecutaProtegido([this, c] { grdDataCellClick(c); }); });
    connect(btnProcessar, &QPushButton::clicked, this, Protegido([this] { btnProcessarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfApurarFerias::~TfApurarFerias()
{
    if (fApurarFerias == this)
        fApurarFerias = nullptr;
}

TfdmKelvaran &TfApurarFerias::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

int TfApurarFerias::matricula() const
{
    bool ok = false;
    const int n = edMatricula->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

void TfApurarFerias::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QString());
}

void TfApurarFerias::FormShow()
{
    TfFormPadrao::FormShow();
    edMatriculaExit();
}

void TfApurarFerias::edMatriculaExit()
{
    const QString numero = edMatricula->text().trimmed();
    if (numero.isEmpty()) {
        edNoEmpregado->clear();
        return;
    }
    const QString nome = matricula() ? RecuperaEmpregado(dm(), QString::number(matricula()), QStringLiteral("NOME"))
                                     : QString();
    if (nome.isEmpty()) {
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {numero});
        edNoEmpregado->clear();
        cdsData->removeRows(0, cdsData->rowCount());
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(nome);
    const QDate admissao = LeData(RecuperaEmpregado(dm(), QString::number(matricula()), QStringLiteral("DT_ADMISSAO")));
    const QDate rescisao = LeData(RecuperaEmpregado(dm(), QString::number(matricula()), QStringLiteral("DT_DEMISSAO")));
    edDtAdmissao->setText(DataTexto(admissao));
    edDtRescisao->setText(DataTexto(rescisao));
    const QDate fim = rescisao.isValid() ? rescisao : (Hoje.isValid() ? Hoje : QDate::currentDate());
    edTempoServico->setText(admissao.isValid() ? QString::number(admissao.daysTo(fim) + 1) : QString());
    ApuraPeriodos();
}

void TfApurarFerias::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatricula->setFocus();
}

void TfApurarFerias::ApuraPeriodos()
{
    cdsData->removeRows(0, cdsData->rowCount());
    if (edMatricula->text().trimmed().isEmpty())
        return;
    const QDate admissao = LeData(edDtAdmissao->text());
    const QDate rescisao = LeData(edDtRescisao->text());
    const QDate fim = rescisao.isValid() ? rescisao : (Hoje.isValid() ? Hoje : QDate::currentDate());
    const QList<TPeriodoApurado> periodos = ::ApuraPeriodos(dm(), matricula(), admissao, fim);
    for (const TPeriodoApurado &p : periodos) {
        QList<QStandardItem *> linha;
        for (int c = 0; c < 4; ++c) {
            auto *item = new QStandardItem;
            item->setEditable(c == colProcessar);
            linha << item;
        }
        linha[colInicio]->setData(DataTexto(p.Inicio), Qt::DisplayRole);
        linha[colInicio]->setData(p.Inicio, Qt::UserRole);
        linha[colFim]->setData(DataTexto(p.Fim), Qt::DisplayRole);
        linha[colFim]->setData(p.Fim, Qt::UserRole);
        linha[colSituacao]->setData(p.Situacao, Qt::DisplayRole);
        linha[colProcessar]->setData(false, Qt::EditRole);
        cdsData->appendRow(linha);
    }
    const QString mensagem = periodos.isEmpty() ? QStringLiteral("Períodos aquisitivos não detectados!") : QString();
    lbMensagem->setText(mensagem);
    lbMensagem->setVisible(true);
    if (cdsData->rowCount() > 0) {
        grdData->setCurrentIndex(grdData->model()->index(0, 0));
        grdData->setFocus();
    }
}

void TfApurarFerias::grdDataCellClick(int coluna)
{
    // the grid toggled the mark of a click in "Processar"; a click elsewhere
    // on a processed period clears its mark
    if (coluna == colProcessar)
        return;
    const int linha = grdData->currentIndex().row();
    if (linha < 0 || linha >= cdsData->rowCount())
        return;
    if (cdsData->item(linha, colSituacao)->text() == QLatin1String(SITUACAO_PROCESSADO))
        cdsData->item(linha, colProcessar)->setData(false, Qt::EditRole);
}

void TfApurarFerias::btnProcessarClick()
{
    if (!ValidateRequiredControl(edMatricula))
        return;
    if (cdsData->rowCount() == 0)
        return;
    QList<TPeriodoApurado> periodos;
    for (int r = 0; r < cdsData->rowCount(); ++r) {
        TPeriodoApurado p;
        p.Inicio = cdsData->item(r, colInicio)->data(Qt::UserRole).toDate();
        p.Fim = cdsData->item(r, colFim)->data(Qt::UserRole).toDate();
        p.Situacao = cdsData->item(r, colSituacao)->text();
        p.Processar = cdsData->item(r, colProcessar)->data(Qt::EditRole).toBool();
        periodos << p;
    }
    struct Refaz
    {
        TfApurarFerias *t;
        ~Refaz() { ExecutaProtegido([this] { t->ApuraPeriodos(); }); }
    } refaz{this};
    ProcessaPeriodos(dm(), matricula(), periodos);
}
