#include "registry/uCadastrarMunicipio.h"
#include "screens/kvCadastroComum.h"
#include "registry/uFeriadoGravacao.h"
#include "registry/uRegistrarFeriado.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvListas.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QFormLayout>
#include <QLayout>
#include <QPushButton>

TfCadastrarMunicipio *fCadastrarMunicipio = nullptr;

TfCadastrarMunicipio::TfCadastrarMunicipio(QWidget *parent) : TfPadraoCadastro(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fCadastrarMunicipio"));
    HelpContext = 137;

    btnRegistrarFeriados = new QPushButton(QStringLiteral("Cadastrar Feriados"), Lista->pnlActions);
    btnRegistrarFeriados->setObjectName(QStringLiteral("btnRegistrarFeriados"));
    Lista->pnlActions->layout()->addWidget(btnRegistrarFeriados);
    connect(btnRegistrarFeriados, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btnRegistrarFeriadosClick(); }); });

    auto *form = new QFormLayout(pnlCadastre);
    auto caixa = [this](const char *nome, const char *campo, const QString &hint, int largura) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        DefineTag(e, -1);
        if (!hint.isEmpty())
            DefineHint(e, hint);
        e->setMaximumWidth(largura);
        return e;
    };
    edIdMunicipio = caixa("edIdMunicipio", "Id_Municipio", QString(), 100);
    edIdMunicipio->setReadOnly(true);
    edIdMunicipio->setEnabled(false);
    edIdMunicipio->setFocusPolicy(Qt::NoFocus);
    DefineTag(edIdMunicipio, 0);
    edNome = caixa("edNome", "Nome", QStringLiteral("Nome;OBRIGATÓRIO"), 400);
    edNome->setMaxLength(40);
    edUF = new TqxDBComboBox(pnlCadastre);
    edUF->setObjectName(QStringLiteral("edUF"));
    edUF->SetDataField(QStringLiteral("UF"));
    CarregaUF(edUF, true);
    DefineTag(edUF, -1);
    DefineHint(edUF, QStringLiteral("UF;OBRIGATÓRIO"));
    edCEP = caixa("edCEP", "CEP", QStringLiteral("CEP"), 120);
    DefineTag(edCEP, 0); // not required
    edCoIBGE = caixa("edCoIBGE", "Co_IBGE", QStringLiteral("Cód. IBGE;OBRIGATÓRIO"), 120);
    edCoIBGE->setMaxLength(8);
    form->addRow(QStringLiteral("ID Município"), edIdMunicipio);
    form->addRow(QStringLiteral("Nome"), edNome);
    form->addRow(QStringLiteral("UF"), edUF);
    form->addRow(QStringLiteral("CEP"), edCEP);
    form->addRow(QStringLiteral("Cód. IBGE"), edCoIBGE);

    MostraFeriados = [this](const QStringList &cabecalho) {
        TfRegistrarFeriado dialogo(this, DBObject);
        dialogo.Cabecalho(cabecalho);
        dialogo.exec();
    };
}

TfCadastrarMunicipio::~TfCadastrarMunicipio()
{
    if (fCadastrarMunicipio == this)
        fCadastrarMunicipio = nullptr;
}

QString TfCadastrarMunicipio::municipioAtual() const
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    return ds->AsString(QStringLiteral("Id_Municipio"));
}

void TfCadastrarMunicipio::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Município"));
}

void TfCadastrarMunicipio::FormShow()
{
    TfPadraoCadastro::FormShow();
    NoActivate = false;
    FormActivate();
}

void TfCadastrarMunicipio::FormActivate()
{
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm)
        return;
    TEditBuffer *consulta = dm->qryMunicipio;
    DBObject = dm;
    if (DataSet() != consulta)
        SetDataSet(consulta);
    // a new municipality takes the highest number plus one, inside the
    // transaction that saves it
    consulta->DefineNumeracao(QStringLiteral("Id_Municipio"), QStringLiteral("select max(Id_Municipio) from Municipio"));
    consulta->SetDisplayLabel(QStringLiteral("Id_Municipio"), QStringLiteral("ID Município"));
    consulta->SetDisplayLabel(QStringLiteral("Co_IBGE"), QStringLiteral("Cód. IBGE"));
    kvcadastro::AtivaLista(*this, consulta, [this] {
        SelectText() = QStringLiteral(" select Id_Municipio, Nome, UF, CEP, Co_IBGE from Municipio ");
        WhereText() = QStringLiteral(" where Id_Municipio is not null ");
    });
    // the state box too, which is no text box
    if (consulta->Active() && edUF->DataSource() != consulta)
        edUF->SetDataSource(consulta);
}

void TfCadastrarMunicipio::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fCadastrarMunicipio == this)
        fCadastrarMunicipio = nullptr;
}

void TfCadastrarMunicipio::btnIncludeClick()
{
    if (!ConfirmaSimNao(
            QStringLiteral("Atenção! \r\nAntes de fazer uma inclusão execute a rotina \"Sistema > Importar "
                           "Alíquotas e Valores\" e faça a importação de \r\nPaíses, Municípios e Feriados (nessa "
                           "ordem).\r\nApós isso, verifique se o seu município já está cadastrado.\r\nSe não "
                           "estiver, faça a inclusão.\r\nDeseja prosseguir com a inclusão?"),
            QStringLiteral("Yes")))
        return;
    TfPadraoCadastro::btnIncludeClick();
    edIdMunicipio->setEnabled(false);
    edNome->setFocus();
}

void TfCadastrarMunicipio::btnChangeClick()
{
    const QString id = municipioAtual();
    if (id.isEmpty())
        return;
    if (id == QStringLiteral("0")) {
        ShowMessage(QStringLiteral("Município 0 não pode ser alterado!"));
        return;
    }
    TfPadraoCadastro::btnChangeClick();
    edNome->setFocus();
}

bool TfCadastrarMunicipio::btnExcludeClick()
{
    const QString id = municipioAtual();
    if (id.isEmpty() || !DataSet() || !DBObject)
        return false;
    if (id == QStringLiteral("0")) {
        ShowMessage(QStringLiteral("Município 0 não pode ser excluído!"));
        return false;
    }
    if (!ConfirmaSimNao(QStringLiteral("Eliminar o registro?"), QStringLiteral("No")))
        return false;
    // the municipality's holidays go with it, in the same transaction: a
    // later municipality taking the same number inherits none
    TEditBuffer *ds = DataSet();
    TfdmKelvaran *dm = DBObject;
    const int municipio = id.toInt();
    ds->AoAplicar = [dm, municipio] { ExcluiFeriadosMunicipio(*dm, municipio); };
    struct Limpa
    {
        TEditBuffer *ds;
        ~Limpa() { ds->AoAplicar = nullptr; }
    } limpa{ds};
    return TfPadraoCadastro::btnExcludeClick();
}

bool TfCadastrarMunicipio::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    edIdMunicipio->setEnabled(false);
    return gravou;
}

void TfCadastrarMunicipio::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    edIdMunicipio->setEnabled(false);
}

void TfCadastrarMunicipio::btnRegistrarFeriadosClick()
{
    TEditBuffer *ds = DataSet();
    if (municipioAtual().isEmpty() || !MostraFeriados)
        return;
    MostraFeriados({ds->AsString(QStringLiteral("Id_Municipio")), ds->AsString(QStringLiteral("Nome")),
                    ds->AsString(QStringLiteral("UF")), ds->AsString(QStringLiteral("CEP")),
                    ds->AsString(QStringLiteral("Co_IBGE"))});
}
