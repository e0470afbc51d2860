#include "reports/uReportDate.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QPointer<TfReportDate> fReportDate;

TfReportDate::TfReportDate(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fReportDate"));
    setWindowTitle(QStringLiteral("Data de Emissão do Documento"));
    Sizeable = false;
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);

    auto *raiz = new QVBoxLayout(this);
    auto *ld = new QHBoxLayout;
    auto *lbData = new QLabel(QStringLiteral("Data de Emissão"), this);
    ld->addWidget(lbData);
    edDtEmissao = new TqxEditButton(this);
    edDtEmissao->setObjectName(QStringLiteral("edDtEmissao"));
    edDtEmissao->SetEditType(etDate);
    edDtEmissao->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    edDtEmissao->SetControlType(ctCalendar);
    lbData->setBuddy(edDtEmissao);
    ld->addWidget(edDtEmissao);
    ld->addStretch(1);
    raiz->addLayout(ld);

    mmAtencao = new QPlainTextEdit(this);
    mmAtencao->setObjectName(QStringLiteral("mmAtencao"));
    mmAtencao->setReadOnly(true);
    mmAtencao->setPlainText(QStringList{
        QStringLiteral("ATENÇÃO!"),
        QStringLiteral("Para evitar essa janela, selecione a opção \"Ferramentas > Preferências\" no "),
        QStringLiteral("formulário principal do aplicativo e defina sua  preferência na seção "),
        QStringLiteral("\"Relatórios (documentos)\". Marque uma das opções abaixo, se desejar alterar a "),
        QStringLiteral("configuração atual.")}.join(QLatin1Char('\n')));
    mmAtencao->setMinimumHeight(mmAtencao->fontMetrics().lineSpacing() * 7);
    mmAtencao->setMinimumWidth(mmAtencao->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 55);
    raiz->addWidget(mmAtencao);

    auto *grp = new QGroupBox(this);
    grp->setObjectName(QStringLiteral("grpOpcoes"));
    auto *lg = new QVBoxLayout(grp);
    rbDataAplicativo = new QRadioButton(QStringLiteral("Utilizar data de emissão definida pelo aplicativo"), grp);
    rbDataAplicativo->setObjectName(QStringLiteral("rbDataAplicativo"));
    rbSolicitarData = new QRadioButton(QStringLiteral("Forçar a solicitação da data de emissão"), grp);
    rbSolicitarData->setObjectName(QStringLiteral("rbSolicitarData"));
    rbSemData = new QRadioButton(QStringLiteral("Não utilizar data de emissão"), grp);
    rbSemData->setObjectName(QStringLiteral("rbSemData"));
    for (QRadioButton *r : {rbDataAplicativo, rbSolicitarData, rbSemData}) {
        r->setChecked(false);
        lg->addWidget(r);
    }
    raiz->addWidget(grp);

    auto *lb = new QHBoxLayout;
    lb->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    lb->addWidget(btnOK);
    lb->addWidget(btnCancelar);
    raiz->addLayout(lb);
    connect(btnOK, &QPushButton::clicked, this, [this] { OK(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });

    edDtEmissao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfReportDate::FormShow()
{
    TfFormPadrao::FormShow();
    // a question about the document at hand: over the main window, wherever
    // the screens are placed
    CentralizaNaJanelaPrincipal(this);
}

void TfReportDate::OK()
{
    if (!qxConcluiEdicao(this))
        return;
    if (rbSemData->isChecked())
        glbReportDate = QStringLiteral("1");
    else if (rbDataAplicativo->isChecked())
        glbReportDate = QStringLiteral("2");
    else if (rbSolicitarData->isChecked())
        glbReportDate = QStringLiteral("3");
    GravaConfiguracoes();
    accept();
}

std::optional<QString> DataEmissaoRelatorio(QWidget *pai, const QString &padrao)
{
    const QString data = padrao.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : padrao;
    if (glbReportDate == QLatin1String("1"))
        return QString();
    if (glbReportDate != QLatin1String("3"))
        return data;
    struct TLibera
    {
        ~TLibera() { delete fReportDate.data(); }
    } libera;
    fReportDate = new TfReportDate(pai);
    fReportDate->edDtEmissao->setText(data);
    if (fReportDate->exec() != QDialog::Accepted)
        return std::nullopt;
    return fReportDate->edDtEmissao->text();
}
