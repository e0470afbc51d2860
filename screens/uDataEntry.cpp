#include "uDataEntry.h"
#include "components/qxEdit.h"
#include "foundation/kvControles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

double glbEntradaValor = 0;
QDateTime glbEntradaData;
QString glbEntradaTexto;

namespace {
QWidget *pagina(QTabWidget *pc, const char *nome, const QString &titulo, QLabel *&rotulo, const char *nomeRotulo,
                const QString &texto, QWidget *edit)
{
    auto *p = new QWidget(pc);
    p->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(p);
    rotulo = new QLabel(texto, p);
    rotulo->setObjectName(QLatin1String(nomeRotulo));
    edit->setParent(p);
    l->addWidget(rotulo);
    l->addWidget(edit);
    l->addStretch();
    pc->addTab(p, titulo);
    return p;
}
} // namespace

TfDataEntry::TfDataEntry(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fDataEntry"));
    setWindowTitle(QStringLiteral("Entrada de Dados"));
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    edValor = new TqxEditButton;
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->SetEditType(etFloat);
    edValor->SetControlType(ctCalculator);
    DefineHint(edValor, QStringLiteral("Digite o valor;Obrigatório"));
    edData = new TqxEditButton;
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(etDate);
    edData->SetControlType(ctCalendar);
    edData->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    DefineHint(edData, QStringLiteral("Digite a data;Obrigatório"));
    edTexto = new TqxEdit;
    edTexto->setObjectName(QStringLiteral("edTexto"));
    DefineHint(edTexto, QStringLiteral("Digite o texgo;Obrigatório"));

    tabValor = pagina(PageControl1, "tabValor", QStringLiteral("Valor"), lblValor, "lblValor",
                      QStringLiteral("Digite o valor"), edValor);
    tabData = pagina(PageControl1, "tabData", QStringLiteral("Data"), lblData, "lblData",
                     QStringLiteral("Digite a data"), edData);
    tabTexto = pagina(PageControl1, "tabTexto", QStringLiteral("Texto"), lblTexto, "lblTexto",
                      QStringLiteral("Digite o texto"), edTexto);
    l->addWidget(PageControl1);

    auto *botoes = new QHBoxLayout;
    btnRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    btnRetornar->setObjectName(QStringLiteral("btnRetornar"));
    btnRetornar->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(btnRetornar);
    botoes->addWidget(btnCancelar);
    l->addLayout(botoes);
    // as wide as its title beside the frame's icon and buttons: narrower, the
    // window manager cuts the title ("Entra... Dados")
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    connect(btnRetornar, &QPushButton::clicked, this, &TfDataEntry::btnRetornarClick);
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TfDataEntry::MostraSomente(QWidget *p)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == p);
    PageControl1->setCurrentWidget(p);
}

void TfDataEntry::FormShow()
{
    TfFormPadrao::FormShow();
    QWidget *p = PageControl1->currentWidget();
    QWidget *edit = p == tabValor ? static_cast<QWidget *>(edValor)
                    : p == tabData ? static_cast<QWidget *>(edData)
                                   : static_cast<QWidget *>(edTexto);
    edit->setFocus();
}

void TfDataEntry::btnRetornarClick()
{
    pubValor = 0;
    pubData = QDateTime();
    pubTexto.clear();
    QWidget *p = PageControl1->currentWidget();
    TqxEdit *edit = edTexto;
    if (p == tabValor) {
        edit = edValor;
        edValor->CommitValue();
        pubValor = edValor->GetValueFloat();
    } else if (p == tabData) {
        edit = edData;
        QDate d = QDate::fromString(edData->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            edData->CommitValue();
            d = edData->ValueDate();
        }
        if (d.isValid())
            pubData = QDateTime(d, QTime(0, 0));
    } else {
        pubTexto = edTexto->text();
    }
    if (Tag(edit) == -1 && !ValidateRequiredControl(edit)) {
        edit->setFocus(); // the dialog stays open
        return;
    }
    done(QDialog::Accepted);
}

bool ObtemEntradaDados(const QString &tipo, const QString &mensagem, int tagObrigatorio, const QString &formato,
                       int decimais, int tamanhoMaximo)
{
    Q_UNUSED(formato);
    QString t = tipo.trimmed().toLower();
    if (t.isEmpty())
        t = QStringLiteral("valor");
    if (t != QLatin1String("valor") && t != QLatin1String("data") && t != QLatin1String("texto"))
        return true;
    TfDataEntry dlg;
    struct Copia
    {
        // the value goes back also when the dialog ends with an error
        TfDataEntry &d;
        const QString &t;
        ~Copia()
        {
            if (t == QLatin1String("valor"))
                glbEntradaValor = d.pubValor;
            else if (t == QLatin1String("data"))
                glbEntradaData = d.pubData;
            else
                glbEntradaTexto = d.pubTexto;
        }
    } copia{dlg, t};
    if (t == QLatin1String("valor")) {
        dlg.MostraSomente(dlg.tabValor);
        dlg.lblValor->setText(mensagem);
        DefineTag(dlg.edValor, tagObrigatorio);
        if (tamanhoMaximo > 0)
            dlg.edValor->SetMaxLength(tamanhoMaximo);
        dlg.edValor->SetEditPrecision(decimais);
        dlg.edValor->SetValueFloat(glbEntradaValor);
        dlg.edValor->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(glbEntradaValor, 'f', qMax(0, decimais)));
    } else if (t == QLatin1String("data")) {
        dlg.MostraSomente(dlg.tabData);
        dlg.lblData->setText(mensagem);
        DefineTag(dlg.edData, tagObrigatorio);
        if (glbEntradaData.isValid())
            dlg.edData->setText(glbEntradaData.date().toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        dlg.MostraSomente(dlg.tabTexto);
        dlg.lblTexto->setText(mensagem);
        DefineTag(dlg.edTexto, tagObrigatorio);
        if (tamanhoMaximo > 0)
            dlg.edTexto->SetMaxLength(tamanhoMaximo);
        dlg.edTexto->setText(glbEntradaTexto);
    }
    dlg.exec();
    return true;
}
