#include "taxes/uDeducaoIRRFPatronal.h"
#include "foundation/kvListas.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uReportDate.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"
#include "screens/uSelecaoRelatorios.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfDeducaoIRRFPatronal *fDeducaoIRRFPatronal = nullptr;

TfDeducaoIRRFPatronal::TfDeducaoIRRFPatronal(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fDeducaoIRRFPatronal"));
    HelpContext = 455;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edCodigo = kvparametros::Codigo(grupo, "edCodigo");
    edNoEmpregador = kvparametros::Leitura(grupo, "edNoEmpregador");
    edCpfEmpregador = kvparametros::Leitura(grupo, "edCpfEmpregador");
    edMatricula = kvparametros::Codigo(grupo, "edMatricula");
    edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
    edAno = kvparametros::Texto(grupo, "edAno", 4);
    edNuCopias = kvparametros::Copias(grupo);
    chkIncluirRescisao = new QCheckBox(QStringLiteral("Incluir valores de rescisão"), grupo);
    chkIncluirRescisao->setObjectName(QStringLiteral("chkIncluirRescisao"));
    chkIncluirRescisao->setVisible(false);
    edCodigo->setFixedWidth(90);
    edMatricula->setFixedWidth(90);
    edCpfEmpregador->setFixedWidth(120);
    edAno->setFixedWidth(60);
    edNuCopias->setFixedWidth(60);
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2, 1, 2);
    g->addWidget(edCpfEmpregador, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), 2, 0);
    g->addWidget(edAno, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), grupo), 3, 0);
    g->addWidget(edNuCopias, 3, 1);
    g->addWidget(chkIncluirRescisao, 4, 1, 1, 3);
    g->setColumnStretch(3, 1);
    l->addWidget(grupo);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(640, 180)));

    kvligaparametros::LigaCodigos(this, &TqxEdit::OnSaidaComMudanca);
    kvligaparametros::LigaBotoes(this);
}

TfDeducaoIRRFPatronal::~TfDeducaoIRRFPatronal()
{
    if (fDeducaoIRRFPatronal == this)
        fDeducaoIRRFPatronal = nullptr;
}

void TfDeducaoIRRFPatronal::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Dedução IRRF Patronal"));
}

void TfDeducaoIRRFPatronal::FormShow()
{
    TfFormPadrao::FormShow();
    edAno->setText(QString::number(Hoje().year()));
}

void TfDeducaoIRRFPatronal::FormClose()
{
    TfFormPadrao::FormClose();
    if (fDeducaoIRRFPatronal == this)
        fDeducaoIRRFPatronal = nullptr;
}

void TfDeducaoIRRFPatronal::edCodigoBtnClick()
{
    if (kvligaparametros::EscolheEmpregador(this, edCodigo))
        edCodigoExit();
}

void TfDeducaoIRRFPatronal::edCodigoExit()
{
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo == 0) {
        edNoEmpregador->clear();
        edCpfEmpregador->clear();
        return;
    }
    const auto empregador = kvligaparametros::EmpregadorDaCaixa(kvguias::Banco(prvDm), codigo, edCodigo,
                                                                edNoEmpregador, edCpfEmpregador);
    if (!empregador)
        return;
    edNoEmpregador->setText(empregador->Nome);
    edCpfEmpregador->setText(TextoCPF(empregador->CPF));
}

void TfDeducaoIRRFPatronal::edMatriculaBtnClick()
{
    if (kvligaparametros::EscolheEmpregado(this, edCodigo, edMatricula))
        edMatriculaExit();
}

void TfDeducaoIRRFPatronal::edMatriculaExit()
{
    const int numero = kvguias::Inteiro(edMatricula->text()).value_or(0);
    if (numero == 0) {
        edNoEmpregado->clear();
        return;
    }
    TfdmKelvaran &dm = kvguias::Banco(prvDm);
    const auto empregado = kvselecao::LeEmpregado(dm, numero);
    if (!empregado) {
        edCodigo->clear();
        edNoEmpregador->clear();
        edCpfEmpregador->clear();
        edNoEmpregado->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(empregado->Nome);
    edCodigo->setText(QString::number(empregado->Codigo));
    const auto empregador = kvselecao::LeEmpregador(dm, empregado->Codigo);
    edNoEmpregador->setText(empregador ? empregador->Nome : QString());
    edCpfEmpregador->setText(empregador ? TextoCPF(empregador->CPF) : QString());
}

void TfDeducaoIRRFPatronal::btnImprimirClick(bool imprimir)
{
    qxConcluiEdicao(this);
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    const int matricula = kvguias::Inteiro(edMatricula->text()).value_or(0);
    if (codigo == 0) {
        if (matricula != 0) {
            ShowMessage(QStringLiteral("Forneça o código do empregador!"));
            edCodigo->setFocus();
        } else {
            ShowMessage(QStringLiteral("Forneça a matrícula do empregado!"));
            edMatricula->setFocus();
        }
        return;
    }
    if (kvguias::Inteiro(edAno->text()).value_or(-1) == 0 || edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return;
    }
    const std::optional<int> ano = kvselecao::Referencia(edAno->text(), 2006, 9999);
    if (!ano) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edAno->setFocus();
        return;
    }
    TfdmKelvaran &dm = kvguias::Banco(prvDm);
    QList<int> empregados;
    if (matricula != 0) {
        // the statement names the employer on the screen: it must be the employee's
        const auto empregado = kvselecao::LeEmpregado(dm, matricula);
        if (!empregado || empregado->Codigo != codigo) {
            ShowMessage(empregado ? QStringLiteral("Empregado não trabalha para o empregador indicado!")
                                  : QStringLiteral("Empregado não registrado!"));
            edMatricula->setFocus();
            return;
        }
        empregados << matricula;
    } else {
        empregados = kvselecao::EmpregadosEmpregador(dm, codigo);
        if (empregados.isEmpty()) {
            ShowMessage(QStringLiteral("Nenhum empregado cadastrado para o empregador!"));
            edCodigo->setFocus();
            return;
        }
    }
    const QString incluirRescisao =
        chkIncluirRescisao->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    const int copias = imprimir ? edNuCopias->value() : 0;
    TfdmRave &rave = kvguias::Relatorios();
    bool algum = false;
    for (int numero : empregados) {
        const QString n = QString::number(numero);
        const QString resultado =
            kvselecao::DeducaoPeloSimples(*ano)
                ? rave.DeducaoIRRFPatronalSimples(n, edNoEmpregador->text(), edCpfEmpregador->text(),
                                                  QString::number(*ano), incluirRescisao, emissao, QString(),
                                                  true, !imprimir, imprimir, copias)
                : rave.DeducaoIRRFPatronalGPS(n, edNoEmpregador->text(), edCpfEmpregador->text(),
                                              QString::number(*ano), incluirRescisao, emissao, QString(),
                                              true, !imprimir, imprimir, copias);
        if (!resultado.isEmpty())
            algum = true;
    }
    if (!algum)
        ShowMessage(QStringLiteral("Não dados disponíveis para o ano solicitado!"));
}
