#include "uEmpregadorRegistrar.h"
#include "uPesquisarMunicipio.h"
#include "screens/kvCadastroComum.h"
#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "reports/uReportDate.h"
#include "reports/udmRave.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

TfEmpregadorRegistrar *fEmpregadorRegistrar = nullptr;

namespace {
void marca(QWidget *w, int tag, const QString &hint)
{
    DefineTag(w, tag);
    DefineHint(w, hint);
}
} // namespace

TfEmpregadorRegistrar::TfEmpregadorRegistrar(QWidget *parent, TfdmKelvaran *dm) : TfPadraoCadastro(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fEmpregadorRegistrar"));
    HelpContext = 120;
    resize(960, 600);
    TfdmKelvaran *banco = prvDm ? prvDm : fdmKelvaran;
    TEditBuffer *ds = banco ? banco->qryEmpregador : nullptr;
    if (ds)
        SetDataSet(ds);
    DBObject = banco;

    auto *g = new QGridLayout(pnlCadastre);
    auto dbEdit = [this](const char *nome, const QString &campo) {
        return kvcadastro::CaixaDB(pnlCadastre, nome, campo);
    };
    auto dbCombo = [&](const char *nome, const QString &campo) {
        auto *c = new TqxDBComboBox(pnlCadastre);
        c->setObjectName(QLatin1String(nome));
        c->setEditable(true);
        c->SetDataField(campo);
        return c;
    };
    edtCodigo = dbEdit("edtCodigo", QStringLiteral("Codigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setEnabled(false);
    edtNome = dbEdit("edtNome", QStringLiteral("Nome"));
    edtCPF = dbEdit("edtCPF", QStringLiteral("CPF"));
    cbSexo = dbCombo("cbSexo", QStringLiteral("Sexo"));
    CarregaSexo(cbSexo, false);
    cbEstCivil = dbCombo("cbEstCivil", QStringLiteral("Est_Civil"));
    CarregaEstadoCivil(cbEstCivil, false);
    edtLogradouro = dbEdit("edtLogradouro", QStringLiteral("Logradouro"));
    edtBairro = dbEdit("edtBairro", QStringLiteral("Bairro"));
    edtCidade = dbEdit("edtCidade", QStringLiteral("Cidade"));
    cbEstado = dbCombo("cbEstado", QStringLiteral("Estado"));
    CarregaUF(cbEstado, true);
    edtCEP = dbEdit("edtCEP", QStringLiteral("CEP"));
    edtTelefone = dbEdit("edtTelefone", QStringLiteral("Telefone"));
    edtEmail = dbEdit("edtEmail", QStringLiteral("Email"));
    // an address without "@" and a domain is refused on saving, naming the box
    DefineTag(edtEmail, -8);
    edtDDD = dbEdit("edtDDD", QStringLiteral("DDD"));
    edtCEI = dbEdit("edtCEI", QStringLiteral("CEI"));
    edIdMunicipio = new TqxDBEditButton(pnlCadastre);
    edIdMunicipio->setObjectName(QStringLiteral("edIdMunicipio"));
    edIdMunicipio->SetControlType(ctLookup);
    edIdMunicipio->SetDataField(QStringLiteral("Id_Municipio"));
    edtNoMunicipio = dbEdit("edtNoMunicipio", QStringLiteral("No_Municipio"));
    edtNoMunicipio->setReadOnly(true);
    edtNoMunicipio->setFocusPolicy(Qt::NoFocus);
    marca(edtNome, -1, QStringLiteral("Nome;OBRIGATÓRIO"));
    marca(edtCPF, -2, QStringLiteral("CPF"));
    marca(cbSexo, -6, QStringLiteral("Sexo"));
    marca(cbEstCivil, -4, QStringLiteral("Estado Civil"));
    DefineHint(cbEstado, QStringLiteral("UF"));
    marca(edIdMunicipio, -1, QStringLiteral("ID Município;OBRIGATÓRIO"));
    // the name found for the id: checked last by the save itself, under its own label
    DefineHint(edtNoMunicipio, QStringLiteral("Município;OBRIGATÓRIO"));

    // in control order: the checks of the save walk them so. Tab goes in the
    // order the lines are laid out here, along each line (an address is
    // typed as it is read), not down the columns the boxes line up in
    int r = 0;
    QList<QWidget *> ordem;
    auto linha = [&](const QString &rotulo, QWidget *w, int col = 0, int span = 1) {
        g->addWidget(new QLabel(rotulo, pnlCadastre), r, col);
        g->addWidget(w, r, col + 1, 1, span);
        ordem << w;
    };
    linha(QStringLiteral("Código"), edtCodigo);
    ++r;
    linha(QStringLiteral("Nome"), edtNome, 0, 3);
    ++r;
    linha(QStringLiteral("CPF"), edtCPF);
    linha(QStringLiteral("Sexo"), cbSexo, 2);
    ++r;
    linha(QStringLiteral("Estado Civil"), cbEstCivil);
    ++r;
    linha(QStringLiteral("Endereço (Rua, Avenida, Alameda, etc.)"), edtLogradouro, 0, 3);
    ++r;
    linha(QStringLiteral("Bairro"), edtBairro);
    linha(QStringLiteral("Cidade"), edtCidade, 2);
    ++r;
    linha(QStringLiteral("UF"), cbEstado);
    linha(QStringLiteral("CEP"), edtCEP, 2);
    ++r;
    linha(QStringLiteral("DDD"), edtDDD);
    linha(QStringLiteral("Telefone"), edtTelefone, 2);
    ++r;
    linha(QStringLiteral("Email"), edtEmail, 0, 3);
    ++r;
    linha(QStringLiteral("Cadastro Específico do INSS"), edtCEI);
    ++r;
    linha(QStringLiteral("ID Município"), edIdMunicipio);
    // the name the id finds, under its own label: the one the save's check names
    auto *lblNoMunicipio = new QLabel(QStringLiteral("Município"), pnlCadastre);
    lblNoMunicipio->setObjectName(QStringLiteral("lblNoMunicipio"));
    lblNoMunicipio->setBuddy(edtNoMunicipio);
    g->addWidget(lblNoMunicipio, r, 2);
    g->addWidget(edtNoMunicipio, r++, 3);
    g->setRowStretch(r, 1);
    DeclaraOrdemTabulacao(ordem);

    MostraBotao(btnReport);
    btnReport->setText(QStringLiteral("Ficha do empregador"));
    btnReport->setToolTip(QStringLiteral("Ficha do empregador"));

    connect(edIdMunicipio, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edIdMunicipioBtnClick(); }); });
    connect(edIdMunicipio, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edIdMunicipioExit(); }); });
    LigaCamposCadastro();
}

TfEmpregadorRegistrar::~TfEmpregadorRegistrar()
{
    if (fEmpregadorRegistrar == this)
        fEmpregadorRegistrar = nullptr;
}

TfdmKelvaran &TfEmpregadorRegistrar::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfEmpregadorRegistrar::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Empregador"));
    Lista->lbField->clear();
}

void TfEmpregadorRegistrar::FormShow()
{
    TfPadraoCadastro::FormShow();
    // the list is read when the screen first shows, whatever the activations
    // the window system sent before it
    NoActivate = false;
    FormActivate();
}

void TfEmpregadorRegistrar::FormActivate()
{
    kvcadastro::AtivaCadastro(
        *this, prvDm, &TfdmKelvaran::qryEmpregador,
        // an employer whose municipality is missing or not registered is listed too
        QStringLiteral(" select A.*, B.Nome as No_Municipio    from Empregdr A "
                       "    left join Municipio B on B.Id_Municipio = A.Id_Municipio "),
        QStringLiteral(" where A.Codigo is not null "),
        [this] { LigaCamposCadastro(); });
}

void TfEmpregadorRegistrar::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    edtCodigo->setEnabled(true);
    edtNome->setFocus();
}

void TfEmpregadorRegistrar::btnChangeClick()
{
    if (edtCodigo->text().trimmed().isEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    edtCodigo->setEnabled(false);
    edtNome->setFocus();
}

void TfEmpregadorRegistrar::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    edtCodigo->setEnabled(true);
}

bool TfEmpregadorRegistrar::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    if (edtNoMunicipio->text().trimmed().isEmpty()) {
        ShowFormattedMessage(QStringLiteral("O campo \"%s\" deve conter valor!"), {QStringLiteral("Município")});
        edIdMunicipio->setFocus();
        return false;
    }
    // a new employer's code (the maximum plus one) is taken by the dataset
    // inside the transaction that saves it
    const bool ok = TfPadraoCadastro::btnSaveClick();
    edtCodigo->setEnabled(true);
    return ok;
}

bool TfEmpregadorRegistrar::btnExcludeClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || edtCodigo->text().trimmed().isEmpty())
        return false;
    const QString codigo = ds->AsString(QStringLiteral("Codigo"));
    if (!ConfirmaSimNao(QStringLiteral("Eliminar o empregador ") + ds->AsString(QStringLiteral("Nome"))
                            + QLatin1Char('\n') + QStringLiteral("e todos os registros associados?"),
                        QStringLiteral("No")))
        return false;
    // the employees, their records and the employer go together or not at all
    try {
        dm().EmTransacao([&] {
            dm().EmpregadorCascade(codigo);
            ds->Delete();
            ds->ApplyUpdates();
        });
    } catch (const std::exception &e) {
        if (ds->UpdatesPending())
            ds->CancelUpdates();
        ShowDatabaseError(e);
        NavigationMode();
        return false;
    }
    NavigationMode();
    return true;
}

void TfEmpregadorRegistrar::btnReportClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    NoActivate = true;
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    fdmRave->FichaEmpregador(ds->AsString(QStringLiteral("Codigo")), emissao, QString(), false, true, false, 0);
}

void TfEmpregadorRegistrar::edIdMunicipioBtnClick()
{
    if (!emEdicao())
        return;
    const auto escolha = TfPesquisarMunicipio::Escolhe(this);
    if (!escolha || escolha->Chave.isEmpty())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Id_Municipio"), escolha->Chave);
    DataSet()->SetFieldValue(QStringLiteral("No_Municipio"), escolha->Nome);
}

void TfEmpregadorRegistrar::edIdMunicipioExit()
{
    if (!emEdicao())
        return;
    const QString id = edIdMunicipio->text().trimmed();
    if (id.isEmpty())
        return;
    bool numero = false;
    const qlonglong n = id.toLongLong(&numero);
    const QString nome =
        numero ? dm().GetTableValue(QStringLiteral("Municipio"), QStringLiteral("Id_Municipio"), {n},
                                    QStringLiteral("Nome"))
                       .section(QLatin1Char(';'), 0, 0)
               : QString();
    DataSet()->SetFieldValue(QStringLiteral("No_Municipio"), nome);
    if (nome.isEmpty()) {
        QApplication::beep();
        MensagemFormatada(QStringLiteral("Município \"%s\" não registrado!"), {id});
        edIdMunicipio->setFocus();
    }
}
