#include "taxes/uRelacaoDependentes.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"
#include "screens/uSelecaoRelatorios.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfRelacaoDependentes *fRelacaoDependentes = nullptr;

TfRelacaoDependentes::TfRelacaoDependentes(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRelacaoDependentes"));
    HelpContext = 502;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edNuEmpregado = kvparametros::Codigo(grupo, "edNuEmpregado");
    edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
    edNuCopias = kvparametros::Copias(grupo);
    DefineHint(edNuEmpregado, QStringLiteral("Empregado;Obrigatório"));
    edNuEmpregado->setFixedWidth(90);
    edNuCopias->setFixedWidth(60);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 0, 0);
    g->addWidget(edNuEmpregado, 0, 1);
    g->addWidget(edNoEmpregado, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), grupo), 1, 0);
    g->addWidget(edNuCopias, 1, 1);
    g->setColumnStretch(2, 1);
    l->addWidget(grupo);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(480, 150)));

    connect(edNuEmpregado, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNuEmpregadoBtnClick(); }));
    connect(edNuEmpregado, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edNuEmpregadoExit(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnVisualizarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRelacaoDependentes::~TfRelacaoDependentes()
{
    FormDestroy();
    if (fRelacaoDependentes == this)
        fRelacaoDependentes = nullptr;
}

void TfRelacaoDependentes::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Relação de Dependentes"));
}

void TfRelacaoDependentes::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRelacaoDependentes == this)
        fRelacaoDependentes = nullptr;
}

void TfRelacaoDependentes::FormDestroy()
{
    ApagaArquivosPasta(glbPastaTemp, QStringLiteral("#tmp#*.bmp"));
}

void TfRelacaoDependentes::edNuEmpregadoBtnClick()
{
    if (!PoeEscolhaNaCaixa(edNuEmpregado, TfEmpregadoPesquisar::Escolhe(this)))
        return;
    if (edNuEmpregado->hasFocus())
        focusNextChild();
    else
        edNuEmpregadoExit();
}

void TfRelacaoDependentes::edNuEmpregadoExit()
{
    const int numero = kvguias::Inteiro(edNuEmpregado->text()).value_or(0);
    if (numero == 0) {
        edNoEmpregado->clear();
        return;
    }
    const auto empregado = kvselecao::LeEmpregado(kvguias::Banco(prvDm), numero);
    if (!empregado || empregado->Nome.isEmpty()) {
        edNoEmpregado->clear();
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"),
                             {edNuEmpregado->text().trimmed()});
        edNuEmpregado->setFocus();
        return;
    }
    edNoEmpregado->setText(empregado->Nome);
}

void TfRelacaoDependentes::btnImprimirClick()
{
    Emite(true);
}

void TfRelacaoDependentes::btnVisualizarClick()
{
    Emite(false);
}

void TfRelacaoDependentes::Emite(bool imprimir)
{
    qxConcluiEdicao(this);
    if (!ValidateRequiredControl(edNuEmpregado))
        return;
    const int numero = kvguias::Inteiro(edNuEmpregado->text()).value_or(0);
    if (numero <= 0) {
        ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"),
                             {QStringLiteral("Empregado")});
        edNuEmpregado->setFocus();
        return;
    }
    const QString resultado = kvguias::Relatorios().RelacaoDependentes(
        QString::number(numero), QString(), false, !imprimir, imprimir, imprimir ? edNuCopias->value() : 0);
    if (resultado.isEmpty() || resultado == QStringLiteral("vazio"))
        ShowMessage(imprimir ? QStringLiteral("Sem dados para imprimir!")
                             : QStringLiteral("Sem dados para visualizar!"));
    edNuEmpregado->setFocus();
}
