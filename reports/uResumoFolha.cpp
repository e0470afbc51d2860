#include "reports/uResumoFolha.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uPedidosDocumento.h"
#include "rules/uRegrasEmpregado.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfResumoFolha *fResumoFolha = nullptr;

TfResumoFolha::TfResumoFolha(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fResumoFolha"));
    HelpContext = 450;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lbTipo = new QLabel(QStringLiteral("SALÁRIOS / VALE-TRANSPORTE"), this);
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    QFont f = lbTipo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbTipo->setFont(f);
    l->addWidget(lbTipo);
    gbDadosFormulario = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    gbDadosFormulario->setObjectName(QStringLiteral("gbDadosFormulario"));
    auto *g = new QGridLayout(gbDadosFormulario);
    QWidget *p = gbDadosFormulario;
    edCodigo = kvparametros::Codigo(p, "edCodigo");
    edNoEmpregador = kvparametros::Leitura(p, "edNoEmpregador");
    edMatricula = kvparametros::Codigo(p, "edMatricula");
    edNoEmpregado = kvparametros::Leitura(p, "edNoEmpregado");
    edMes = kvparametros::Texto(p, "edMes", 2);
    edAno = kvparametros::Texto(p, "edAno", 4);
    edNuCopias = kvparametros::Copias(p);
    for (TqxEdit *e : {static_cast<TqxEdit *>(edCodigo), static_cast<TqxEdit *>(edMatricula), edMes, edAno})
        e->SetEnterAsTab(true);
    edCodigo->setFixedWidth(90);
    edMatricula->setFixedWidth(90);
    edMes->setFixedWidth(50);
    edAno->setFixedWidth(70);
    edNuCopias->setFixedWidth(60);
    chkSalarios = new QRadioButton(QStringLiteral("Salários"), p);
    chkSalarios->setObjectName(QStringLiteral("chkSalarios"));
    chkSalarios->setChecked(true);
    chkValeTransporte = new QRadioButton(QStringLiteral("Vale-transporte"), p);
    chkValeTransporte->setObjectName(QStringLiteral("chkValeTransporte"));
    g->addWidget(new QLabel(QStringLiteral("Empregador"), p), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), p), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Mês"), p), 2, 0);
    g->addWidget(kvparametros::ComSetas(edMes, "UpDownMes", 1, 12, p), 2, 1);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Ano"), p));
    h->addWidget(kvparametros::ComSetas(edAno, "UpDownAno", 1, 9999, p));
    h->addSpacing(24);
    h->addWidget(chkSalarios);
    h->addWidget(chkValeTransporte);
    h->addStretch(1);
    g->addLayout(h, 2, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), p), 3, 0);
    g->addWidget(edNuCopias, 3, 1);
    g->setColumnStretch(5, 1);
    l->addWidget(gbDadosFormulario);
    l->addStretch(1);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(620, 0)));

    kvligaparametros::LigaCodigos(this, &TqxEdit::OnExit);
    kvligaparametros::LigaBotoes(this);
}

TfResumoFolha::~TfResumoFolha()
{
    if (fResumoFolha == this)
        fResumoFolha = nullptr;
}

TfdmKelvaran &TfResumoFolha::Banco() const
{
    return kvguias::Banco(prvDm);
}

void TfResumoFolha::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Resumo da Folha"));
}

void TfResumoFolha::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
}

void TfResumoFolha::FormClose()
{
    TfFormPadrao::FormClose();
    if (fResumoFolha == this)
        fResumoFolha = nullptr;
}

void TfResumoFolha::edCodigoExit()
{
    if (edCodigo->GetValueInteger() == 0)
        edCodigo->clear();
    kvparametros::MostraEmpregador(Banco(), edCodigo, edNoEmpregador);
}

void TfResumoFolha::edCodigoBtnClick()
{
    kvparametros::Escolhe(edCodigo, [this] { return TfEmpregadorPesquisar::Escolhe(this); },
                          [this] { edCodigoExit(); });
}

void TfResumoFolha::edMatriculaExit()
{
    const int numero = edMatricula->GetValueInteger();
    if (numero == 0)
        edMatricula->clear();
    if (!kvparametros::MostraEmpregado(Banco(), edMatricula, edNoEmpregado))
        return;
    const QString codigo = kvparametros::CodigoInformado(edCodigo->text());
    if (!codigo.isEmpty() &&
        RecuperaEmpregado(Banco(), QString::number(numero), QStringLiteral("Codigo")) != codigo) {
        ShowMessage(QStringLiteral("Empregado não trabalha para o empregador indicado!"));
        edMatricula->clear();
        edNoEmpregado->clear();
        edMatricula->setFocus();
    }
}

void TfResumoFolha::edMatriculaBtnClick()
{
    // the employer typed narrows the list through its own bound filter
    kvparametros::Escolhe(
        edMatricula,
        [this] { return TfEmpregadoPesquisar::Escolhe(this, TfEmpregadoPesquisar::CodigoEmpregador(edCodigo->text())); },
        [this] { edMatriculaExit(); });
}

void TfResumoFolha::btnImprimirClick(bool imprimir)
{
    if (kvparametros::CodigoInformado(edCodigo->text()).isEmpty()) {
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
    if (!kvpedidos::NumeroCampo(edMes, QStringLiteral("Mês"), 1, 12) ||
        !kvpedidos::NumeroCampo(edAno, QStringLiteral("Ano"), 1, 9999))
        return;
    const std::optional<QString> emissao = kvpedidos::DataEmissao();
    if (!emissao)
        return;
    const QString dtEmissao = *emissao;
    const bool salarios = chkSalarios->isChecked();
    const int copias = imprimir ? edNuCopias->value() : 0;
    const QString resultado =
        salarios ? kvpedidos::Chama("ResumoFolha", &TfdmRave::ResumoFolha, edCodigo->text(), edNoEmpregador->text(),
                                    edAno->text(), edMes->text(), kvparametros::CodigoInformado(edMatricula->text()), dtEmissao,
                                    QString(), false, !imprimir, imprimir, copias)
                 : kvpedidos::Chama("ResumoVale", &TfdmRave::ResumoVale, edCodigo->text(), edNoEmpregador->text(),
                                    edAno->text(), edMes->text(), kvparametros::CodigoInformado(edMatricula->text()), dtEmissao,
                                    QString(), false, !imprimir, imprimir, copias);
    if (resultado.isEmpty())
        ShowMessage(QStringLiteral("Não dados disponíveis para a referência (Mês/Ano) solicitada!"));
}
