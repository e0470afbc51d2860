#include "reports/uRecibosSalario.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uPedidosDocumento.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfRecibosSalario *fRecibosSalario = nullptr;

TfRecibosSalario::TfRecibosSalario(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRecibosSalario"));
    HelpContext = 320;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    lbTipo = new QLabel(QStringLiteral("CONTRACHEQUES"), this);
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    QFont f = lbTipo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbTipo->setFont(f);
    radContrachequeGeral = new QRadioButton(QStringLiteral("Contracheque Geral"), this);
    radContrachequeGeral->setObjectName(QStringLiteral("radContrachequeGeral"));
    radContrachequeGeral->setChecked(true);
    radContrachequeRecibo = new QRadioButton(QStringLiteral("Contracheque/Recibo"), this);
    radContrachequeRecibo->setObjectName(QStringLiteral("radContrachequeRecibo"));
    topo->addWidget(lbTipo);
    topo->addStretch(1);
    topo->addWidget(radContrachequeGeral);
    topo->addWidget(radContrachequeRecibo);
    l->addLayout(topo);

    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    grupo->setObjectName(QStringLiteral("gbDadosFormulario"));
    auto *g = new QGridLayout(grupo);
    edCodigo = kvparametros::Codigo(grupo, "edCodigo");
    edNoEmpregador = kvparametros::Leitura(grupo, "edNoEmpregador");
    edNuEmpregado = kvparametros::Codigo(grupo, "edNuEmpregado");
    edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
    DefineHint(edCodigo, QStringLiteral("Empregador;Obrigatório"));
    DefineHint(edNuEmpregado, QStringLiteral("Empregado;Obrigatório"));
    edMes = kvparametros::Texto(grupo, "edMes", 2);
    edAno = kvparametros::Texto(grupo, "edAno", 4);
    edMesVale = kvparametros::Texto(grupo, "edMesVale", 2);
    edAnoVale = kvparametros::Texto(grupo, "edAnoVale", 4);
    edMensagem1 = kvparametros::Texto(grupo, "edMensagem1", 100);
    edMensagem2 = kvparametros::Texto(grupo, "edMensagem2", 100);
    edMensagem3 = kvparametros::Texto(grupo, "edMensagem3", 100);
    for (TqxEdit *e : {static_cast<TqxEdit *>(edCodigo), static_cast<TqxEdit *>(edNuEmpregado), edMes, edAno,
                       edMesVale, edAnoVale, edMensagem1, edMensagem2, edMensagem3})
        e->SetEnterAsTab(true);
    edCodigo->setFixedWidth(90);
    edNuEmpregado->setFixedWidth(90);
    for (TqxEdit *e : {edMes, edMesVale})
        e->setFixedWidth(50);
    for (TqxEdit *e : {edAno, edAnoVale})
        e->setFixedWidth(70);
    chkAtivos = new QCheckBox(QStringLiteral("Somente empregados ativos"), grupo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    edNuCopias = kvparametros::Copias(grupo);
    edNuCopias->setFixedWidth(60);

    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 1, 0);
    g->addWidget(edNuEmpregado, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2, 1, 2);
    auto referencia = [&](const QString &titulo, TqxEdit *mes, TqxEdit *ano) {
        auto *r = new QGroupBox(titulo, grupo);
        auto *h = new QHBoxLayout(r);
        // the arrows of edMes are "UpDownMes", and so on
        auto comSetas = [r](TqxEdit *e, int maximo) {
            const QByteArray nome = "UpDown" + e->objectName().toLatin1().mid(2);
            return kvparametros::ComSetas(e, nome.constData(), 1, maximo, r);
        };
        h->addWidget(new QLabel(QStringLiteral("Mês"), r));
        h->addWidget(comSetas(mes, 12));
        h->addWidget(new QLabel(QStringLiteral("Ano"), r));
        h->addWidget(comSetas(ano, 9999));
        h->addStretch(1);
        return r;
    };
    auto *refs = new QHBoxLayout;
    refs->addWidget(referencia(QStringLiteral("Referência para Salário"), edMes, edAno));
    refs->addWidget(referencia(QStringLiteral("Referência para Vale Transporte"), edMesVale, edAnoVale));
    g->addLayout(refs, 2, 0, 1, 4);
    auto *mensagem = new QGroupBox(QStringLiteral("Mensagem"), grupo);
    auto *lm = new QVBoxLayout(mensagem);
    for (TqxEdit *e : {edMensagem1, edMensagem2, edMensagem3}) {
        e->setParent(mensagem);
        lm->addWidget(e);
    }
    g->addWidget(mensagem, 3, 0, 1, 4);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Cópias"), grupo));
    rodape->addWidget(edNuCopias);
    rodape->addSpacing(24);
    rodape->addWidget(chkAtivos);
    rodape->addStretch(1);
    g->addLayout(rodape, 4, 0, 1, 4);
    g->setColumnStretch(3, 1);
    l->addWidget(grupo);
    l->addStretch(1);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));

    connect(edCodigo, &TqxEditButton::OnBtnClick, this, Protegido([this] { edCodigoBtnClick(); }));
    connect(edCodigo, &TqxEdit::OnExit, this, Protegido([this] { edCodigoExit(); }));
    connect(edNuEmpregado, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNuEmpregadoBtnClick(); }));
    connect(edNuEmpregado, &TqxEdit::OnExit, this, Protegido([this] { edNuEmpregadoExit(); }));
    // the voucher reference follows the salary reference
    connect(edMes, &QLineEdit::textChanged, this, [this](const QString &t) { edMesVale->setText(t); });
    connect(edAno, &QLineEdit::textChanged, this, [this](const QString &t) { edAnoVale->setText(t); });
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnVisualizarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRecibosSalario::~TfRecibosSalario()
{
    if (fRecibosSalario == this)
        fRecibosSalario = nullptr;
}

TfdmKelvaran &TfRecibosSalario::Banco() const
{
    return kvguias::Banco(prvDm);
}

void TfRecibosSalario::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("DOCUMENTOS"));
}

void TfRecibosSalario::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
}

void TfRecibosSalario::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRecibosSalario == this)
        fRecibosSalario = nullptr;
}

void TfRecibosSalario::edCodigoExit()
{
    kvparametros::MostraEmpregador(Banco(), edCodigo, edNoEmpregador);
}

void TfRecibosSalario::edCodigoBtnClick()
{
    kvparametros::Escolhe(edCodigo, [this] { return TfEmpregadorPesquisar::Escolhe(this); },
                          [this] { edCodigoExit(); });
}

void TfRecibosSalario::edNuEmpregadoExit()
{
    kvparametros::MostraEmpregado(Banco(), edNuEmpregado, edNoEmpregado);
}

void TfRecibosSalario::edNuEmpregadoBtnClick()
{
    kvparametros::Escolhe(edNuEmpregado, [this] { return TfEmpregadoPesquisar::Escolhe(this); },
                          [this] { edNuEmpregadoExit(); });
}

bool TfRecibosSalario::Prepara(QString &mensagem)
{
    if (edMes->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o mês de referência!"));
        edMes->setFocus();
        return false;
    }
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return false;
    }
    if (edMesVale->text().trimmed().isEmpty())
        edMesVale->setText(edMes->text());
    if (edAnoVale->text().trimmed().isEmpty())
        edAnoVale->setText(edAno->text());
    if (!kvpedidos::NumeroCampo(edMes, QStringLiteral("Mês"), 1, 12) ||
        !kvpedidos::NumeroCampo(edAno, QStringLiteral("Ano"), 1, 9999) ||
        !kvpedidos::NumeroCampo(edMesVale, QStringLiteral("Mês do vale-transporte"), 1, 12) ||
        !kvpedidos::NumeroCampo(edAnoVale, QStringLiteral("Ano do vale-transporte"), 1, 9999))
        return false;
    const std::optional<QString> emissao = kvpedidos::DataEmissao();
    if (!emissao)
        return false;
    DtEmissao = *emissao;
    mensagem = edMensagem1->text() + QStringLiteral("\r\n") + edMensagem2->text() + QStringLiteral("\r\n") +
               edMensagem3->text();
    return true;
}

QList<int> TfRecibosSalario::Empregados()
{
    QString sql = QStringLiteral("select Matricula, Nome, Codigo, CTPS from Empregad where Matricula is not null ");
    QVariantList parametros;
    if (!kvparametros::CodigoInformado(edCodigo->text()).isEmpty()) {
        sql += QStringLiteral(" and Codigo = ? ");
        parametros << edCodigo->GetValueInteger();
    }
    if (!kvparametros::CodigoInformado(edNuEmpregado->text()).isEmpty()) {
        sql += QStringLiteral(" and Matricula = ? ");
        parametros << edNuEmpregado->GetValueInteger();
    }
    if (chkAtivos->isChecked())
        sql += QStringLiteral(" and Dt_Demissao is null ");
    sql += QStringLiteral(" order by Codigo, Matricula ");
    TConsultaBanco q = Banco().Executa(sql, parametros);
    QList<int> r;
    while (q.next())
        r << q.value(0).toInt();
    return r;
}

QString TfRecibosSalario::Contracheque(int matricula, const QString &mensagem, bool imprimir)
{
    const int copias = imprimir ? edNuCopias->value() : 0;
    if (radContrachequeRecibo->isChecked())
        return kvpedidos::Chama("ContrachequeReciboSalario", &TfdmRave::ContrachequeReciboSalario,
                                QString::number(matricula), edAno->text(), edMes->text(), edAnoVale->text(),
                                edMesVale->text(), DtEmissao, QString(), mensagem, false, false, !imprimir, imprimir,
                                copias, false);
    return kvpedidos::Chama("ContrachequeGeralSalario", &TfdmRave::ContrachequeGeralSalario,
                            QString::number(matricula), edAno->text(), edMes->text(), edAnoVale->text(),
                            edMesVale->text(), DtEmissao, QString(), mensagem, false, false, !imprimir, imprimir,
                            copias, false);
}

void TfRecibosSalario::btnImprimirClick()
{
    qxConcluiEdicao(this);
    QString mensagem;
    if (!Prepara(mensagem))
        return;
    const QList<int> empregados = Empregados();
    if (empregados.isEmpty()) {
        ShowMessage(QStringLiteral("Não existem dados no período indicado."));
        edCodigo->setFocus();
        return;
    }
    // an employee without a payment for the month is skipped by the payslip
    for (int matricula : empregados)
        Contracheque(matricula, mensagem, true);
    edCodigo->setFocus();
}

void TfRecibosSalario::btnVisualizarClick()
{
    qxConcluiEdicao(this);
    if (!ValidateRequiredControl(edCodigo) || !ValidateRequiredControl(edNuEmpregado))
        return;
    QString mensagem;
    if (!Prepara(mensagem))
        return;
    const QList<int> empregados = Empregados();
    QString resultado;
    for (int matricula : empregados)
        resultado = Contracheque(matricula, mensagem, false);
    if (!empregados.isEmpty() && resultado == u"nil")
        ShowMessage(QStringLiteral("Não existem dados no período indicado."));
    edCodigo->setFocus();
}
