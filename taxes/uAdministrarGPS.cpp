#include "taxes/uAdministrarGPS.h"
#include "components/qxComum.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "screens/uEmpregadoPesquisar.h"
#include "reports/uGuiasComum.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfAdministrarGPS *fAdministrarGPS = nullptr;

TfAdministrarGPS::TfAdministrarGPS(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fAdministrarGPS"));
    HelpContext = 250;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(this);
    filtro->setObjectName(QStringLiteral("qxGroup1"));
    auto *g = new QGridLayout(filtro);
    edMatricula = new TqxEditButton(filtro);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetControlType(ctLookup);
    edNoEmpregado = new TqxEdit(filtro);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    edAno = new TqxEdit(filtro);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->setMaxLength(4);
    edMes = new TqxEdit(filtro);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->setMaxLength(2);
    chkSemDataReferenciaAjustada =
        new QCheckBox(QStringLiteral("Apenas os sem data de referência ajustada"), filtro);
    chkSemDataReferenciaAjustada->setObjectName(QStringLiteral("chkSemDataReferenciaAjustada"));
    btnAtualizar = new QPushButton(QStringLiteral("Atualizar"), filtro);
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    btnRecuperarValoresHistoricos = new QPushButton(QStringLiteral("Recuperar Valores Históricos"), filtro);
    btnRecuperarValoresHistoricos->setObjectName(QStringLiteral("btnRecuperarValoresHistoricos"));
    btnSair = new QPushButton(QStringLiteral("Sair"), filtro);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    g->addWidget(new QLabel(QStringLiteral("Matrícula"), filtro), 0, 0);
    g->addWidget(edMatricula, 0, 1);
    g->addWidget(edNoEmpregado, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ano"), filtro), 1, 0);
    g->addWidget(edAno, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Mês"), filtro), 1, 2);
    g->addWidget(edMes, 1, 3);
    g->addWidget(chkSemDataReferenciaAjustada, 2, 0, 1, 4);
    g->addWidget(btnAtualizar, 0, 5);
    g->addWidget(btnRecuperarValoresHistoricos, 1, 5);
    g->addWidget(btnSair, 2, 5);
    l->addWidget(filtro);

    grdGPS = new QTableWidget(0, 10, this);
    grdGPS->setObjectName(QStringLiteral("grdGPS"));
    grdGPS->setHorizontalHeaderLabels(
        {QStringLiteral("Matrícula"), QStringLiteral("Ano Referência"), QStringLiteral("Mês Referência"),
         QStringLiteral("Referência"), QStringLiteral("Ano Referência Ajustado"),
         QStringLiteral("Mes Referência Ajustado"), QStringLiteral("INSS Empregador"),
         QStringLiteral("INSS Empregado"), QStringLiteral("INSS Total"), QStringLiteral("Nome")});
    grdGPS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGPS->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGPS->setSelectionMode(QAbstractItemView::SingleSelection);
    grdGPS->verticalHeader()->hide();
    l->addWidget(grdGPS, 1);

    auto *ajuste = new QHBoxLayout;
    edAnoRec = new TqxEdit(this);
    edAnoRec->setObjectName(QStringLiteral("edAnoRec"));
    edAnoRec->setMaxLength(4);
    edMesRec = new TqxEdit(this);
    edMesRec->setObjectName(QStringLiteral("edMesRec"));
    edMesRec->setMaxLength(2);
    edValorRec = new TqxEdit(this);
    edValorRec->setObjectName(QStringLiteral("edValorRec"));
    edValorRec->setReadOnly(true);
    edValorRec->setFocusPolicy(Qt::NoFocus);
    btnAjustarDataReferencia = new QPushButton(QStringLiteral("Ajustar Data de Referência"), this);
    btnAjustarDataReferencia->setObjectName(QStringLiteral("btnAjustarDataReferencia"));
    ajuste->addWidget(new QLabel(QStringLiteral("Ano Referência Ajustado"), this));
    ajuste->addWidget(edAnoRec);
    ajuste->addWidget(new QLabel(QStringLiteral("Mês Referência Ajustado"), this));
    ajuste->addWidget(edMesRec);
    ajuste->addWidget(new QLabel(QStringLiteral("Valor a ser recolhido"), this));
    ajuste->addWidget(edValorRec);
    ajuste->addWidget(btnAjustarDataReferencia);
    l->addLayout(ajuste);
    resize(900, 520);

    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { edMatriculaBtnClick(); }));
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(btnAtualizar, &QPushButton::clicked, this, Protegido([this] { btnAtualizarClick(); }));
    connect(chkSemDataReferenciaAjustada, &QCheckBox::clicked, this, Protegido([this] { btnAtualizarClick(); }));
    connect(grdGPS, &QTableWidget::currentCellChanged, this, Protegido([this] { qryGPSAfterScroll(); }));
    connect(btnAjustarDataReferencia, &QPushButton::clicked, this,
            Protegido([this] { btnAjustarDataReferenciaClick(); }));
    connect(btnRecuperarValoresHistoricos, &QPushButton::clicked, this,
            Protegido([this] { btnRecuperarValoresHistoricosClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfAdministrarGPS::~TfAdministrarGPS()
{
    if (fAdministrarGPS == this)
        fAdministrarGPS = nullptr;
}

TfdmKelvaran &TfAdministrarGPS::dm() const
{
    return kvguias::Banco(prvDm);
}

void TfAdministrarGPS::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Administrar GPS"));
}

void TfAdministrarGPS::FormShow()
{
    TfFormPadrao::FormShow();
    edAno->setText(QString::number(Hoje().year()));
}

void TfAdministrarGPS::FormClose()
{
    TfFormPadrao::FormClose();
    if (fAdministrarGPS == this)
        fAdministrarGPS = nullptr;
}

void TfAdministrarGPS::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfAdministrarGPS::edMatriculaExit()
{
    if (edMatricula->text().trimmed().isEmpty()) {
        edNoEmpregado->clear();
        return;
    }
    const std::optional<int> numero = kvguias::Inteiro(edMatricula->text());
    const QString nome =
        numero ? dm().ComandoSelect(QStringLiteral("select Nome from Empregad where Matricula = ?"), {*numero})
               : QString();
    if (!numero || dm().ComandoSelectDbl(QStringLiteral("select count(*) from Empregad where Matricula = ?"),
                                         {*numero}) == 0) {
        edNoEmpregado->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(nome);
    qxFocoSegue(edAno);
}

void TfAdministrarGPS::btnAtualizarClick()
{
    TFiltroGPS filtro;
    if (!edMatricula->text().trimmed().isEmpty()) {
        filtro.Matricula = kvguias::Inteiro(edMatricula->text());
        if (!filtro.Matricula) {
            ShowMessage(QStringLiteral("Empregado não registrado!"));
            edMatricula->setFocus();
            return;
        }
    }
    // a year or month that is not a number does not filter
    filtro.AnoRef = kvguias::Inteiro(edAno->text());
    filtro.MesRef = kvguias::Inteiro(edMes->text());
    filtro.SoSemRecolhimento = chkSemDataReferenciaAjustada->isChecked();
    const QList<TLinhaGPS> linhas = ListaGPS(dm(), filtro);
    prvLinhas = linhas;
    const QSignalBlocker bloqueio(grdGPS);
    grdGPS->setRowCount(0);
    grdGPS->setRowCount(int(linhas.size()));
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaGPS &g = linhas[i];
        QString referencia;
        try {
            referencia = TextoReferenciaAdministracao(dm(), g);
        } catch (const EKelvaran &) {
            // a row whose kind text cannot be read shows none
        }
        const QStringList celulas{QString::number(g.Matricula), QString::number(g.AnoRef),
                                  QString::number(g.MesRef),    referencia.left(17),
                                  QString::number(g.AnoRec),    QString::number(g.MesRec),
                                  br.toString(g.INSSPat, 'f', 2), br.toString(g.INSSEmp, 'f', 2),
                                  br.toString(g.Total(), 'f', 2), g.Nome};
        for (int c = 0; c < celulas.size(); ++c)
            grdGPS->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    if (!linhas.isEmpty())
        grdGPS->setCurrentCell(0, 0);
    else {
        edAnoRec->clear();
        edMesRec->clear();
        edValorRec->clear();
    }
    qryGPSAfterScroll();
}

void TfAdministrarGPS::qryGPSAfterScroll()
{
    const int linha = grdGPS->currentRow();
    if (linha < 0 || linha >= prvLinhas.size())
        return;
    const TLinhaGPS &g = prvLinhas[linha];
    edAnoRec->setText(QString::number(g.AnoRec));
    edMesRec->setText(QString::number(g.MesRec));
    edValorRec->setText(FormataN(ValorRecolherGPS(dm(), g.Matricula, g.Referencia, g.AnoRec, g.MesRec), 10, 2));
}

void TfAdministrarGPS::btnAjustarDataReferenciaClick()
{
    const int linha = grdGPS->currentRow();
    if (linha < 0 || linha >= prvLinhas.size()) {
        ShowMessage(QStringLiteral("Não há registro selecionado!"));
        return;
    }
    const std::optional<int> ano = kvguias::Inteiro(edAnoRec->text());
    const std::optional<int> mes = kvguias::Inteiro(edMesRec->text());
    if (!mes || *mes < 0 || *mes > 12) {
        ShowMessage(QStringLiteral("Mês inconsistente!"));
        edMesRec->setFocus();
        return;
    }
    if (!ano || *ano < 0 || *ano > 9999) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edAnoRec->setFocus();
        return;
    }
    const TLinhaGPS atual = prvLinhas[linha];
    AjustaRecolhimentoGPS(dm(), atual, *ano, *mes);
    btnAtualizarClick();
    // back on the row adjusted
    for (int i = 0; i < prvLinhas.size(); ++i) {
        const TLinhaGPS &g = prvLinhas[i];
        if (g.Matricula == atual.Matricula && g.AnoRef == atual.AnoRef && g.MesRef == atual.MesRef &&
            g.Referencia == atual.Referencia) {
            grdGPS->setCurrentCell(i, 0);
            break;
        }
    }
}

void TfAdministrarGPS::btnRecuperarValoresHistoricosClick()
{
    if (!ConfirmaSimNao(QStringLiteral("Deseja recuperar os valores de GPS a partir dos\r\nhistóricos de "
                                       "processamento?\r\n\r\nObs.: A operação poderá demorar alguns minutos."),
                        QStringLiteral("Yes")))
        return;
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o ano desejado!"));
        edAno->setFocus();
        return;
    }
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    if (!ano) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edAno->setFocus();
        return;
    }
    std::optional<int> matricula;
    if (!edMatricula->text().trimmed().isEmpty()) {
        matricula = kvguias::Inteiro(edMatricula->text());
        if (!matricula) {
            ShowMessage(QStringLiteral("Empregado não registrado!"));
            edMatricula->setFocus();
            return;
        }
    }
    setEnabled(false);
    try {
        RecuperaHistoricosGPS(dm(), matricula, *ano,
                              [](int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    } catch (...) {
        setEnabled(true);
        btnAtualizarClick();
        throw;
    }
    setEnabled(true);
    ShowMessage(QStringLiteral("Operação concluída!"));
    btnAtualizarClick();
}
