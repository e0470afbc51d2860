#include "taxes/uESResumoFolha.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvListas.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"
#include "screens/uSelecaoRelatorios.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfESResumoFolha *fESResumoFolha = nullptr;

TfESResumoFolha::TfESResumoFolha(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fESResumoFolha"));
    HelpContext = 800;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edCodigo = kvparametros::Codigo(grupo, "edCodigo");
    edNoEmpregador = kvparametros::Leitura(grupo, "edNoEmpregador");
    edCpfEmpregador = kvparametros::Leitura(grupo, "edCpfEmpregador");
    edMatricula = kvparametros::Codigo(grupo, "edMatricula");
    edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
    edMes = kvparametros::Texto(grupo, "edMes", 2);
    edAno = kvparametros::Texto(grupo, "edAno", 4);
    edNuCopias = kvparametros::Copias(grupo);
    edCodigo->setFixedWidth(90);
    edMatricula->setFixedWidth(90);
    edCpfEmpregador->setFixedWidth(120);
    edMes->setFixedWidth(50);
    edAno->setFixedWidth(60);
    edNuCopias->setFixedWidth(60);
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2, 1, 3);
    g->addWidget(edCpfEmpregador, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Mês"), grupo), 2, 0);
    g->addWidget(edMes, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), 2, 2);
    g->addWidget(edAno, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), grupo), 3, 0);
    g->addWidget(edNuCopias, 3, 1);
    g->setColumnStretch(4, 1);
    l->addWidget(grupo);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(640, 200)));

    kvligaparametros::LigaCodigos(this, &TqxEdit::OnSaidaComMudanca);
    kvligaparametros::LigaBotoes(this);
}

TfESResumoFolha::~TfESResumoFolha()
{
    if (fESResumoFolha == this)
        fESResumoFolha = nullptr;
}

void TfESResumoFolha::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Resumo da Folha (eSocial)"));
}

void TfESResumoFolha::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
}

void TfESResumoFolha::FormClose()
{
    TfFormPadrao::FormClose();
    if (fESResumoFolha == this)
        fESResumoFolha = nullptr;
}

void TfESResumoFolha::edCodigoBtnClick()
{
    if (kvligaparametros::EscolheEmpregador(this, edCodigo))
        edCodigoExit();
}

void TfESResumoFolha::edCodigoExit()
{
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo == 0) {
        edCodigo->clear();
        edNoEmpregador->clear();
        return;
    }
    const auto empregador = kvligaparametros::EmpregadorDaCaixa(kvguias::Banco(prvDm), codigo, edCodigo,
                                                                edNoEmpregador, edCpfEmpregador);
    if (!empregador)
        return;
    edNoEmpregador->setText(empregador->Nome);
    edCpfEmpregador->setText(TextoCPF(empregador->CPF));
}

void TfESResumoFolha::edMatriculaBtnClick()
{
    if (kvligaparametros::EscolheEmpregado(this, edCodigo, edMatricula))
        edMatriculaExit();
}

void TfESResumoFolha::edMatriculaExit()
{
    const int numero = kvguias::Inteiro(edMatricula->text()).value_or(0);
    if (numero == 0) {
        edMatricula->clear();
        edNoEmpregado->clear();
        return;
    }
    const auto empregado = kvselecao::LeEmpregado(kvguias::Banco(prvDm), numero);
    if (!empregado) {
        edNoEmpregado->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(empregado->Nome);
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo != 0 && codigo != empregado->Codigo) {
        ShowMessage(QStringLiteral("Empregado não trabalha para o empregador indicado!"));
        edMatricula->clear();
        edNoEmpregado->clear();
        edMatricula->setFocus();
    }
}

void TfESResumoFolha::btnImprimirClick(bool imprimir)
{
    qxConcluiEdicao(this);
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo == 0) {
        ShowMessage(QStringLiteral("Forneça o código do empregador!"));
        edCodigo->setFocus();
        return;
    }
    if (edMes->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o mês de referência!"));
        edMes->setFocus();
        return;
    }
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return;
    }
    const std::optional<int> mes = kvselecao::Referencia(edMes->text(), 1, 12);
    const std::optional<int> ano = kvselecao::Referencia(edAno->text(), 1, 9999);
    if (!mes || !ano) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        (mes ? edAno : edMes)->setFocus();
        return;
    }
    const int matricula = kvguias::Inteiro(edMatricula->text()).value_or(0);
    const QString resultado = kvguias::Relatorios().eSocial_ResumoFolha(
        QString::number(codigo), edNoEmpregador->text(), QString::number(*ano), QString::number(*mes),
        edCpfEmpregador->text(), matricula != 0 ? QString::number(matricula) : QString(), QString(), false,
        !imprimir, imprimir, imprimir ? edNuCopias->value() : 0);
    if (resultado.isEmpty() || resultado == QStringLiteral("vazio"))
        ShowMessage(QStringLiteral("Sem dados para visualizar/imprimir!"));
}
