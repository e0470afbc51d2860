#include "taxes/uRecolhimentosFGTS.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvListas.h"
#include "foundation/uGlobal.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uGuiasComum.h"
#include "taxes/kvTelaGuia.h"
#include "taxes/uPlanilhaFGTS.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfRecolhimentosFGTS *fRecolhimentosFGTS = nullptr;

TfRecolhimentosFGTS::TfRecolhimentosFGTS(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRecolhimentosFGTS"));
    HelpContext = 290;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lbTipo = kvguia::Titulo(this, l, QStringLiteral("FGTS (GFIP)"));
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edCodigo = new TqxEditButton(grupo);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->SetEditType(etInteger);
    edCodigo->SetControlType(ctLookup);
    edCodigo->setMaximumWidth(110);
    edNoEmpregador = kvguia::Leitura(grupo, "edNoEmpregador");
    edAno = kvguia::Numero(grupo, "edAno", 4);
    edAno->setText(QStringLiteral("1"));
    edAno->setMaximumWidth(60);
    edMes = kvguia::Numero(grupo, "edMes", 2);
    edMes->setText(QStringLiteral("1"));
    edMes->setMaximumWidth(40);
    UpDown1 = kvparametros::ComSetas(edAno, "UpDown1", 1, 9999, grupo);
    UpDown2 = kvparametros::ComSetas(edMes, "UpDown2", 1, 12, grupo);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), r++, 0, 1, 4);
    g->addWidget(edCodigo, r, 0);
    g->addWidget(edNoEmpregador, r++, 1, 1, 3);
    auto *competencia = new QHBoxLayout;
    competencia->addWidget(new QLabel(QStringLiteral("Ano"), grupo));
    competencia->addWidget(UpDown1);
    competencia->addSpacing(12);
    competencia->addWidget(new QLabel(QStringLiteral("Mês"), grupo));
    competencia->addWidget(UpDown2);
    competencia->addStretch();
    g->addLayout(competencia, r++, 0, 1, 4);
    const kvguia::TCaixasPlanilha planilha = kvguia::CaixasPlanilha(grupo, g, r, 4);
    edPastaPlanilha = planilha.Pasta;
    edNomePlanilha = planilha.Nome;
    chkExcel = planilha.Exibir;
    // the worksheet always goes to the documents folder under the proposed name
    edPastaPlanilha->setReadOnly(true);
    edNomePlanilha->setReadOnly(true);
    chkExcel->setChecked(true);
    l->addWidget(grupo);
    l->addLayout(kvguia::BotoesPlanilha(this, btnPlanilhaFGTS, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(520, 330)));

    connect(edCodigo, &TqxEditButton::OnBtnClick, this, Protegido([this] { edCodigoBtnClick(); }));
    connect(edCodigo, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edCodigoExit(); }));
    connect(edAno, &TqxEdit::OnExit, this, Protegido([this] { edAnoExit(); }));
    connect(btnPlanilhaFGTS, &QPushButton::clicked, this, Protegido([this] { btnPlanilhaFGTSClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRecolhimentosFGTS::~TfRecolhimentosFGTS()
{
    if (fRecolhimentosFGTS == this)
        fRecolhimentosFGTS = nullptr;
}

TfdmKelvaran &TfRecolhimentosFGTS::dm() const
{
    return kvguias::Banco(prvDm);
}

void TfRecolhimentosFGTS::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("FGTS (GFIP)"));
}

void TfRecolhimentosFGTS::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
    edPastaPlanilha->setText(kvguias::PastaDocumentos());
}

void TfRecolhimentosFGTS::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRecolhimentosFGTS == this)
        fRecolhimentosFGTS = nullptr;
}

void TfRecolhimentosFGTS::edCodigoBtnClick()
{
    if (kvligaparametros::EscolheEmpregador(this, edCodigo))
        edCodigoExit();
}

void TfRecolhimentosFGTS::edCodigoExit()
{
    const std::optional<int> codigo = kvguias::Inteiro(edCodigo->text());
    if (!codigo || *codigo == 0) {
        edNoEmpregador->clear();
        edNomePlanilha->clear();
        return;
    }
    TConsultaBanco q = dm().Executa(QStringLiteral("select Nome from Empregdr where Codigo = ?"), {*codigo});
    if (!q.next()) {
        edNoEmpregador->clear();
        edNomePlanilha->clear();
        ShowMessage(QStringLiteral("Empregador não registrado!"));
        edCodigo->setFocus();
        return;
    }
    edNoEmpregador->setText(q.value(0).toString());
    edAnoExit();
}

void TfRecolhimentosFGTS::edAnoExit()
{
    if (edNoEmpregador->text().isEmpty())
        return;
    edNomePlanilha->setText(NomePlanilhaGFIP(edAno->text(), edMes->text(), edCodigo->text(), edNoEmpregador->text()));
}

void TfRecolhimentosFGTS::btnPlanilhaFGTSClick()
{
    qxConcluiEdicao(this);
    const std::optional<int> codigo = kvguias::Inteiro(edCodigo->text());
    if (!codigo || *codigo == 0) {
        ShowMessage(QStringLiteral("O código do empregador deve ser fornecido!"));
        edCodigo->setFocus();
        return;
    }
    GeraPlanilha();
}

void TfRecolhimentosFGTS::GeraPlanilha()
{
    const int codigo = *kvguias::Inteiro(edCodigo->text());
    const auto referencia = kvguia::Referencia(edAno, edMes);
    if (!referencia)
        return;
    const auto [ano, mes] = *referencia;
    const std::optional<TPlanilhaGFIP> planilha = ApuraPlanilhaGFIP(dm(), codigo, ano, mes);
    if (!planilha) {
        ShowMessage(QStringLiteral("Não há empregados optantes do FGTS!"));
        return;
    }
    const QString nome = NomePlanilhaGFIP(QString::number(ano), QString::number(mes), QString::number(codigo), planilha->Nome);
    const QString arquivo = QDir(glbPastaDocumentos).filePath(nome);
    GravaPlanilhaGFIP(arquivo, *planilha);
    prvUltimaPlanilha = arquivo;
    edNomePlanilha->setText(nome);
    kvguia::PlanilhaGravada(this, chkExcel, arquivo);
    edCodigo->setFocus();
}
