#include "taxes/uRecolhimentosFGTS2.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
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

TfRecolhimentosFGTS2 *fRecolhimentosFGTS2 = nullptr;

TfRecolhimentosFGTS2::TfRecolhimentosFGTS2(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRecolhimentosFGTS2"));
    HelpContext = 300;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lbTipo = kvguia::Titulo(this, l, QStringLiteral("FGTS (GRFC)"));
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edMatricula = new TqxEditButton(grupo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(110);
    edNoEmpregado = kvguia::Leitura(grupo, "edNoEmpregado");
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), r++, 0, 1, 2);
    g->addWidget(edMatricula, r, 0);
    g->addWidget(edNoEmpregado, r++, 1);
    const kvguia::TCaixasPlanilha planilha = kvguia::CaixasPlanilha(grupo, g, r, 2);
    edPastaPlanilha = planilha.Pasta;
    edNomePlanilha = planilha.Nome;
    chkExcel = planilha.Exibir;
    chkExcel->setChecked(true);
    l->addWidget(grupo);
    l->addLayout(kvguia::BotoesPlanilha(this, btnPlanilhaFGTS, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(520, 290)));

    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { edMatriculaBtnClick(); }));
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(btnPlanilhaFGTS, &QPushButton::clicked, this, Protegido([this] { btnPlanilhaFGTSClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRecolhimentosFGTS2::~TfRecolhimentosFGTS2()
{
    if (fRecolhimentosFGTS2 == this)
        fRecolhimentosFGTS2 = nullptr;
}

TfdmKelvaran &TfRecolhimentosFGTS2::dm() const
{
    return kvguias::Banco(prvDm);
}

void TfRecolhimentosFGTS2::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("FGTS (GRFC)"));
}

void TfRecolhimentosFGTS2::FormShow()
{
    TfFormPadrao::FormShow();
    edPastaPlanilha->setText(kvguias::PastaDocumentos());
}

void TfRecolhimentosFGTS2::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRecolhimentosFGTS2 == this)
        fRecolhimentosFGTS2 = nullptr;
}

void TfRecolhimentosFGTS2::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfRecolhimentosFGTS2::edMatriculaExit()
{
    const std::optional<int> matricula = kvguias::Inteiro(edMatricula->text());
    if (!matricula || *matricula == 0) {
        edNoEmpregado->clear();
        edNomePlanilha->clear();
        return;
    }
    TConsultaBanco q = dm().Executa(QStringLiteral("select Nome from Empregad where Matricula = ?"), {*matricula});
    if (!q.next()) {
        edNoEmpregado->clear();
        edNomePlanilha->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(q.value(0).toString());
    edNomePlanilha->setText(NomePlanilhaGRFC(edMatricula->text(), edNoEmpregado->text()));
}

void TfRecolhimentosFGTS2::btnPlanilhaFGTSClick()
{
    qxConcluiEdicao(this);
    const std::optional<int> matricula = kvguias::Inteiro(edMatricula->text());
    if (!matricula || *matricula == 0) {
        ShowMessage(QStringLiteral("A matrícula do empregado deve ser fornecida!"));
        edMatricula->setFocus();
        return;
    }
    TPlanilhaGRFC planilha;
    switch (ApuraPlanilhaGRFC(dm(), *matricula, planilha)) {
    case TSituacaoGRFC::SemFGTS:
        ShowMessage(QStringLiteral("Empregado não está no regime do FGTS"));
        edMatricula->setFocus();
        return;
    case TSituacaoGRFC::SemRescisao:
        ShowMessage(QStringLiteral("O contrato do empregado não foi rescindido!"));
        edMatricula->setFocus();
        return;
    case TSituacaoGRFC::Pronta:
        break;
    }
    const QString pasta =
        edPastaPlanilha->text().trimmed().isEmpty() ? glbPastaDocumentos : edPastaPlanilha->text().trimmed();
    const std::optional<QString> nome = kvparametros::NomePlanilha(edNomePlanilha, NomePlanilhaGRFC(QString::number(planilha.Matricula), planilha.Nome));
    if (!nome)
        return;
    const QString arquivo = QDir(pasta).filePath(*nome);
    GravaPlanilhaGRFC(arquivo, planilha);
    prvUltimaPlanilha = arquivo;
    kvguia::PlanilhaGravada(this, chkExcel, arquivo, planilha.Avisos);
    edMatricula->setFocus();
}
