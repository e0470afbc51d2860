#include "taxes/uPagamentoGPS.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasRecolhimento.h"
#include "screens/uListaAba.h"
#include "taxes/uImportacaoGPS.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

TfPagamentoGPS *fPagamentoGPS = nullptr;

TfPagamentoGPS::TfPagamentoGPS(QWidget *parent) : TfPadraoCadastro(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fPagamentoGPS"));
    HelpContext = 190;

    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    Lista->pnlActions->layout()->addWidget(chkSomenteAtivos);
    btnImportarGPS = new QPushButton(QStringLiteral("Importar GPS"), Lista->pnlActions);
    btnImportarGPS->setObjectName(QStringLiteral("btnImportarGPS"));
    Lista->pnlActions->layout()->addWidget(btnImportarGPS);

    auto *form = new QFormLayout(pnlCadastre);
    auto caixa = [this](const char *nome, const char *campo, const QString &rotulo, bool obrigatorio) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        DefineTag(e, obrigatorio ? -1 : 0);
        DefineHint(e, obrigatorio ? rotulo + QStringLiteral(";OBRIGATÓRIO") : rotulo);
        e->setMaximumWidth(150);
        return e;
    };
    auto leitura = [](TqxDBEdit *e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edMatricula = new TqxDBEditButton(pnlCadastre);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetControlType(ctLookup);
    edMatricula->SetDataField(QStringLiteral("Matricula"));
    DefineTag(edMatricula, -1);
    DefineHint(edMatricula, QStringLiteral("Matrícula;OBRIGATÓRIO"));
    edMatricula->setMaximumWidth(130);
    edNome = new TqxDBEdit(pnlCadastre);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->SetDataField(QStringLiteral("Nome"));
    leitura(edNome)->setMinimumWidth(330);
    auto *linha = new QHBoxLayout;
    linha->addWidget(edMatricula);
    linha->addWidget(edNome, 1);
    form->addRow(QStringLiteral("Matrícula"), linha);
    edAno = caixa("edAno", "Ano_Ref", QStringLiteral("Ano"), true);
    form->addRow(QStringLiteral("Ano"), edAno);
    edMes = caixa("edMes", "Mes_Ref", QStringLiteral("Mês"), true);
    form->addRow(QStringLiteral("Mês"), edMes);
    edReferencia = caixa("edReferencia", "Referencia", QStringLiteral("Referência"), true);
    auto *linhaRef = new QHBoxLayout;
    linhaRef->addWidget(edReferencia);
    linhaRef->addWidget(
        new QLabel(QStringLiteral("<=  (3 para 13. Salário, 4 para Salário/Férias, 5 para Rescisão)"), pnlCadastre), 1);
    form->addRow(QStringLiteral("Referência"), linhaRef);
    edINSSEmpregado = caixa("edINSSEmpregado", "Vr_INSS_Emp", QStringLiteral("Valor INSS Empregado"), true);
    form->addRow(QStringLiteral("Valor INSS Empregado"), edINSSEmpregado);
    edINSSEmpregador = caixa("edINSSEmpregador", "Vr_INSS_Pat", QStringLiteral("Valor INSS Empregador"), true);
    form->addRow(QStringLiteral("Valor INSS Empregador"), edINSSEmpregador);
    edVencimento = leitura(caixa("edVencimento", "Dt_Vencimento", QStringLiteral("Data Vencimento"), false));
    form->addRow(QStringLiteral("Data Vencimento"), edVencimento);
    edPagamento = new TqxDBEditButton(pnlCadastre);
    edPagamento->setObjectName(QStringLiteral("edPagamento"));
    edPagamento->SetControlType(ctCalendar);
    edPagamento->SetDataField(QStringLiteral("Dt_Pagamento"));
    DefineTag(edPagamento, 0);
    edPagamento->setMaximumWidth(150);
    form->addRow(QStringLiteral("Data Pagamento"), edPagamento);
    edMulta = caixa("edMulta", "Multa", QStringLiteral("Multa e Juros"), false);
    form->addRow(QStringLiteral("Multa e Juros"), edMulta);
    edVrPago = leitura(caixa("edVrPago", "Vr_Pago", QStringLiteral("Valor Pago"), false));
    form->addRow(QStringLiteral("Valor Pago"), edVrPago);
    edVrPatIR = leitura(caixa("edVrPatIR", "Vr_Pat_IR", QStringLiteral("Dedução IR"), false));
    form->addRow(QStringLiteral("Dedução IR"), edVrPatIR);
    HabilitaChave(false);

    connect(chkSomenteAtivos, &QCheckBox::clicked, this, Protegido([this] { chkSomenteAtivosClick(); }));
    connect(btnImportarGPS, &QPushButton::clicked, this, Protegido([this] { btnImportarGPSClick(); }));
    connect(edMatricula, &TqxDBEdit::OnExit, this, Protegido([this] { edMatriculaExit(); }));
    connect(edMatricula, &TqxDBEditButton::OnBtnClick, this, Protegido([this] { edMatriculaBtnClick(); }));
    connect(edINSSEmpregado, &TqxDBEdit::OnEnter, this, Protegido([this] { edINSSEmpregadoEnter(); }));
    for (TqxDBEdit *e : {static_cast<TqxDBEdit *>(edINSSEmpregado), edINSSEmpregador,
                         static_cast<TqxDBEdit *>(edPagamento), edMulta})
        connect(e, &TqxDBEdit::OnExit, this, Protegido([this] { edINSSEmpregadoExit(); }));
}

TfPagamentoGPS::~TfPagamentoGPS()
{
    if (fPagamentoGPS == this)
        fPagamentoGPS = nullptr;
}

QString TfPagamentoGPS::ChaveAtivos() const
{
    return QStringLiteral("Ativos") + objectName();
}

void TfPagamentoGPS::HabilitaChave(bool habilita)
{
    for (QWidget *w : {static_cast<QWidget *>(edMatricula), static_cast<QWidget *>(edAno),
                       static_cast<QWidget *>(edMes), static_cast<QWidget *>(edReferencia)})
        w->setEnabled(habilita);
}

bool TfPagamentoGPS::EmEdicao() const
{
    TEditBuffer *ds = DataSet();
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

bool TfPagamentoGPS::ChavePreenchida() const
{
    for (TqxDBEdit *e : {static_cast<TqxDBEdit *>(edMatricula), edAno, edMes, edReferencia})
        if (e->text().trimmed().isEmpty())
            return false;
    return true;
}

void TfPagamentoGPS::RecarregaCampos()
{
    for (TqxDBEdit *e : pnlCadastre->findChildren<TqxDBEdit *>())
        if (e->Bound())
            e->LoadField();
}

void TfPagamentoGPS::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Pagamento de GPS"));
    Lista->lbField->clear();
}

void TfPagamentoGPS::FormShow()
{
    TfPadraoCadastro::FormShow();
    QString valor;
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), ChaveAtivos(), QStringLiteral("0"), valor);
    SomenteAtivos = valor == QStringLiteral("1");
    NoActivate = false;
    FormActivate();
}

void TfPagamentoGPS::FormActivate()
{
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm)
        return;
    TEditBuffer *consulta = dm->qryPagamentoGPS;
    DBObject = dm;
    if (DataSet() != consulta)
        SetDataSet(consulta);
    auto ligaCaixas = [this, consulta] {
        if (!consulta->Active())
            return;
        for (TqxDBEdit *e : pnlCadastre->findChildren<TqxDBEdit *>())
            if (e->DataSource() != consulta)
                e->SetDataSource(consulta);
    };
    chkSomenteAtivos->setChecked(SomenteAtivos);
    if (NoActivate) {
        TfPadraoCadastro::FormActivate();
        ligaCaixas();
        NoActivate = false;
        return;
    }
    const bool editando = EmEdicao();
    if (!editando) {
        SelectText() = QStringLiteral(" select g.*, e.Nome from Pagm_GPS g, Empregad e ");
        WhereText() = SomenteAtivos ? QStringLiteral(" where g.Matricula = e.Matricula and e.Dt_Demissao is null ")
                                    : QStringLiteral(" where g.Matricula = e.Matricula ");
    }
    TfPadraoCadastro::FormActivate();
    if (!editando)
        ExecutaProtegido([this] { ExecuteQuery(); });
    ligaCaixas();
    NoActivate = false;
}

void TfPagamentoGPS::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fPagamentoGPS == this)
        fPagamentoGPS = nullptr;
}

void TfPagamentoGPS::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!DataSet() || DataSet()->State() != TDataSetState::dsInsert)
        return;
    DataSet()->SetFieldValue(QStringLiteral("Ano_Ref"), Hoje().year());
    DataSet()->SetFieldValue(QStringLiteral("Referencia"), 4);
    RecarregaCampos();
    HabilitaChave(true);
    edMatricula->setFocus();
}

void TfPagamentoGPS::btnChangeClick()
{
    if (!ChavePreenchida())
        return;
    TfPadraoCadastro::btnChangeClick();
    HabilitaChave(false);
    edINSSEmpregado->setFocus();
}

bool TfPagamentoGPS::btnExcludeClick()
{
    if (!ChavePreenchida())
        return false;
    if (!ConfirmaSimNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("Yes")))
        return false;
    return TfPadraoCadastro::btnExcludeClick();
}

bool TfPagamentoGPS::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    if (DataValidateControl(pnlCadastre))
        return false;
    if (EmEdicao()) {
        const QString matricula = ds->AsString(QStringLiteral("Matricula")).trimmed();
        if (edNome->text().trimmed().isEmpty()) {
            const QString nome = RecuperaEmpregado(*DBObject, QString::number(ds->AsInteger(QStringLiteral("Matricula"))),
                                                   QStringLiteral("Nome"));
            if (nome.isEmpty()) {
                ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {matricula});
                edMatricula->setFocus();
                return false;
            }
            ds->SetFieldValue(QStringLiteral("Nome"), nome);
            edNome->LoadField();
        }
        const QString referencia = edReferencia->text().trimmed();
        if (referencia != QLatin1String("3") && referencia != QLatin1String("4") &&
            referencia != QLatin1String("5")) {
            ShowFormattedMessage(QStringLiteral("Valor inválido para \"%s\"!"), {referencia});
            edReferencia->setFocus();
            return false;
        }
        const double pago = ds->AsFloat(QStringLiteral("Vr_INSS_Emp")) + ds->AsFloat(QStringLiteral("Vr_INSS_Pat")) +
                            ds->AsFloat(QStringLiteral("Multa"));
        ExigeFinito(pago, QStringLiteral("valor pago"));
        ds->SetFieldValue(QStringLiteral("Vr_Pago"), pago);
    }
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    return gravou;
}

void TfPagamentoGPS::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    HabilitaChave(false);
}

void TfPagamentoGPS::chkSomenteAtivosClick()
{
    Lista->edSearch->clear();
    GravaIni(glbArquivoIni, QStringLiteral("Preferences"), ChaveAtivos(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    NoActivate = false;
    FormActivate();
}

void TfPagamentoGPS::edMatriculaBtnClick()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    if (!escolha || !EmEdicao())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Matricula"), escolha->Chave.toInt());
    DataSet()->SetFieldValue(QStringLiteral("Nome"), escolha->Nome);
    RecarregaCampos();
}

void TfPagamentoGPS::edMatriculaExit()
{
    if (!EmEdicao())
        return;
    const QString numero = edMatricula->text().trimmed();
    if (numero.isEmpty())
        return;
    bool ok = false;
    numero.toInt(&ok);
    const QString nome = ok && DBObject ? RecuperaEmpregado(*DBObject, numero, QStringLiteral("Nome")) : QString();
    if (nome.isEmpty()) {
        DataSet()->SetFieldValue(QStringLiteral("Nome"), QVariant());
        edNome->LoadField();
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {numero});
        edMatricula->setFocus();
        return;
    }
    DataSet()->SetFieldValue(QStringLiteral("Nome"), nome);
    edNome->LoadField();
}

void TfPagamentoGPS::edINSSEmpregadoEnter()
{
    if (!EmEdicao() || !ChavePreenchida() || !DBObject)
        return;
    TEditBuffer *ds = DataSet();
    const QString matricula = edMatricula->text().trimmed(), ano = edAno->text().trimmed(),
                  mes = edMes->text().trimmed(), referencia = edReferencia->text().trimmed();
    bool ok = true;
    for (const QString &t : {matricula, ano, mes, referencia}) {
        bool n = false;
        t.toInt(&n);
        ok = ok && n;
    }
    if (!ok)
        return;
    // typed contributions stay: the guide's amounts fill only empty ones
    if (ds->AsFloat(QStringLiteral("Vr_INSS_Emp")) == 0 && ds->AsFloat(QStringLiteral("Vr_INSS_Pat")) == 0) {
        ds->SetFieldValue(QStringLiteral("Vr_INSS_Emp"),
                          RecuperaValoresGPS(*DBObject, matricula, ano, mes, referencia, QStringLiteral("EMP")));
        ds->SetFieldValue(QStringLiteral("Vr_INSS_Pat"),
                          RecuperaValoresGPS(*DBObject, matricula, ano, mes, referencia, QStringLiteral("PAT")));
    }
    ds->SetFieldValue(QStringLiteral("Vr_Pago"),
                      ds->AsFloat(QStringLiteral("Vr_INSS_Emp")) + ds->AsFloat(QStringLiteral("Vr_INSS_Pat")));
    ds->SetFieldValue(QStringLiteral("Dt_Vencimento"), CalculaDataVencimento(*DBObject, ano, mes, referencia));
    RecarregaCampos();
}

void TfPagamentoGPS::edINSSEmpregadoExit()
{
    if (!EmEdicao())
        return;
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("Vr_Pago"), ds->AsFloat(QStringLiteral("Vr_INSS_Emp")) +
                                                     ds->AsFloat(QStringLiteral("Vr_INSS_Pat")) +
                                                     ds->AsFloat(QStringLiteral("Multa")));
    edVrPago->LoadField();
}

void TfPagamentoGPS::btnImportarGPSClick()
{
    auto *dialogo = new TfImportacaoGPS(this);
    try {
        dialogo->exec();
    } catch (...) {
        delete dialogo;
        Lista->btnRefreshClick();
        throw;
    }
    delete dialogo;
    Lista->btnRefreshClick();
}
