#include "taxes/uSalariosMinimosRegionais.h"

#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "components/qxShellLink.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/uGlobal.h"
#include "screens/kvCadastroComum.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfSalariosMinimosRegionais *fSalariosMinimosRegionais = nullptr;

TfSalariosMinimosRegionais::TfSalariosMinimosRegionais(QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoCadastro(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fSalariosMinimosRegionais"));
    HelpContext = 266;
    resize(720, 480);
    TfdmKelvaran *banco = prvDm ? prvDm : fdmKelvaran;
    if (banco && banco->qrySalReg)
        SetDataSet(banco->qrySalReg);
    DBObject = banco;

    auto *g = new QGridLayout(pnlCadastre);
    auto dbEdit = [this](const char *nome, const QString &campo) {
        return kvcadastro::CaixaDB(pnlCadastre, nome, campo);
    };
    edUF = new TqxDBComboBox(pnlCadastre);
    edUF->setObjectName(QStringLiteral("edUF"));
    edUF->setEditable(true);
    CarregaUF(edUF, true);
    // the national minimum wage is kept under "BR"
    edUF->insertItem(0, QStringLiteral("BR"));
    edUF->SetDataField(QStringLiteral("UF"));
    if (QLineEdit *le = edUF->lineEdit()) {
        le->setMaxLength(2);
        connect(le, &QLineEdit::textEdited, le, [le](const QString &t) {
            if (t != t.toUpper()) {
                const int c = le->cursorPosition();
                le->setText(t.toUpper());
                le->setCursorPosition(c);
            }
        });
    }
    edMes = dbEdit("edMes", QStringLiteral("Mes"));
    edAno = dbEdit("edAno", QStringLiteral("Ano"));
    edValor = dbEdit("edValor", QStringLiteral("Valor"));
    edData = dbEdit("edData", QStringLiteral("Data"));
    edData->setVisible(false);
    edData->setReadOnly(true);
    kvcadastro::Obrigatorio(edUF, QStringLiteral("UF"));
    kvcadastro::Obrigatorio(edValor, QStringLiteral("Valor"));
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("UF"), pnlCadastre), r, 0);
    g->addWidget(edUF, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Mês"), pnlCadastre), r, 0);
    g->addWidget(edMes, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Ano"), pnlCadastre), r, 0);
    g->addWidget(edAno, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), pnlCadastre), r, 0);
    g->addWidget(edValor, r++, 1);
    g->addWidget(edData, r++, 1);
    g->setRowStretch(r, 1);
    g->setColumnStretch(2, 1);

    auto *nota = new QLabel(QStringLiteral("Obs.: Veja a opção \"Sistema > Importar Alíquotas e Valores\"."),
                            Lista->pnlActions);
    nota->setObjectName(QStringLiteral("lbNota"));
    linkSM = new TqxShellLink(Lista->pnlActions);
    linkSM->setObjectName(QStringLiteral("linkSM"));
    linkSM->setText(QStringLiteral("Site para obtenção dos valores"));
    linkSM->OnClick = [this](TqxShellLink *) { ExecutaProtegido([this] { linkSMClick(); }); };
    if (auto *la = qobject_cast<QHBoxLayout *>(Lista->pnlActions->layout())) {
        la->addWidget(nota);
        la->addStretch();
        la->addWidget(linkSM);
    }
    LigaCamposCadastro();
}

TfSalariosMinimosRegionais::~TfSalariosMinimosRegionais()
{
    if (fSalariosMinimosRegionais == this)
        fSalariosMinimosRegionais = nullptr;
}

TfdmKelvaran &TfSalariosMinimosRegionais::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfSalariosMinimosRegionais::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Salários Mínimos"));
    Lista->lbField->clear();
}

void TfSalariosMinimosRegionais::FormShow()
{
    TfPadraoCadastro::FormShow();
    LeConfiguracoes();
    linkSM->SetLink(glbSiteSM);
    NoActivate = false;
    FormActivate();
}

void TfSalariosMinimosRegionais::FormActivate()
{
    kvcadastro::AtivaCadastro(*this, prvDm, &TfdmKelvaran::qrySalReg,
                              QStringLiteral(" select * from Sal_Reg "),
                              QStringLiteral(" where UF is not null "), [this] { LigaCamposCadastro(); });
}

void TfSalariosMinimosRegionais::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!emEdicao())
        return;
    edUF->setEnabled(true);
    edData->setEnabled(true);
    edUF->setFocus();
}

void TfSalariosMinimosRegionais::btnChangeClick()
{
    if (edUF->Text().trimmed().isEmpty() || !DataSet() || DataSet()->IsEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    // the state of a stored record is not changed
    edUF->setEnabled(false);
    edMes->setFocus();
}

bool TfSalariosMinimosRegionais::btnExcludeClick()
{
    if (edUF->Text().trimmed().isEmpty() || !DataSet() || DataSet()->IsEmpty())
        return false;
    const QString texto = QStringLiteral("Excluir ") + edUF->Text().trimmed() + QStringLiteral(" - ")
        + DataSet()->AsDate(QStringLiteral("Data")).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?");
    return ConfirmaSimNao(texto, QStringLiteral("No")) && TfPadraoCadastro::btnExcludeClick();
}

bool TfSalariosMinimosRegionais::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    qxConcluiEdicao(this);
    const int mes = ds->AsString(QStringLiteral("Mes")).trimmed().toInt();
    const int ano = ds->AsString(QStringLiteral("Ano")).trimmed().toInt();
    const QDate data(ano, mes, 1);
    ds->SetFieldValue(QStringLiteral("Data"), data.isValid() && ano >= 1900 ? QVariant(data) : QVariant());
    if (DataValidateControl(pnlCadastre))
        return false;
    // the state: one of the states or "BR", in capitals
    const QString uf = ds->AsString(QStringLiteral("UF")).trimmed().toUpper();
    if (uf != QLatin1String("BR") && ValidaUF(uf).isEmpty()) {
        ShowMessage(QStringLiteral("UF inválida!"));
        edUF->setFocus();
        return false;
    }
    ds->SetFieldValue(QStringLiteral("UF"), uf);
    if (!data.isValid() || ano < 1900) {
        ShowMessage(QStringLiteral("Referência (mês ou ano) inválida!"));
        edMes->setFocus();
        return false;
    }
    if (!TfPadraoCadastro::btnSaveClick())
        return false;
    edUF->setEnabled(false);
    return true;
}

void TfSalariosMinimosRegionais::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    edUF->setEnabled(false);
    edData->setEnabled(false);
}

void TfSalariosMinimosRegionais::linkSMClick()
{
    LeConfiguracoesInternet();
    if (glbDesabilitarAcesso != QLatin1String("S"))
        ExecutaArquivo(this, linkSM->Link());
    else
        ShowMessage(TextoAcessoInternetDesabilitado());
}
