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
#include "screens/kvCadastroComum.h"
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
        auto *e = kvcadastro::CaixaDB(pnlCadastre, nome, QLatin1String(campo));
        if (obrigatorio) {
            kvcadastro::Obrigatorio(e, rotulo);
        } else {
            DefineTag(e, 0);
            DefineHint(e, rotulo);
        }
        e->setMaximumWidth(150);
        return e;
    };
    using kvcadastro::SoLeitura;
    form->addRow(QStringLiteral("Matrícula"), kvcadastro::LinhaEmpregado(pnlCadastre, edMatricula, edNome));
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
    edVencimento =
        SoLeitura(caixa("edVencimento", "Dt_Vencimento", QStringLiteral("Data Vencimento"), false));
    form->addRow(QStringLiteral("Data Vencimento"), edVencimento);
    edPagamento = kvcadastro::BotaoDB(pnlCadastre, "edPagamento", QStringLiteral("Dt_Pagamento"), ctCalendar);
    DefineTag(edPagamento, 0);
    edPagamento->setMaximumWidth(150);
    form->addRow(QStringLiteral("Data Pagamento"), edPagamento);
    edMulta = caixa("edMulta", "Multa", QStringLiteral("Multa e Juros"), false);
    form->addRow(QStringLiteral("Multa e Juros"), edMulta);
    edVrPago = SoLeitura(caixa("edVrPago", "Vr_Pago", QStringLiteral("Valor Pago"), false));
    form->addRow(QStringLiteral("Valor Pago"), edVrPago);
    edVrPatIR = SoLeitura(caixa("edVrPatIR", "Vr_Pat_IR", QStringLiteral("Dedução IR"), false));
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

void TfPagamentoGPS::HabilitaChave(bool habilita)
{
    for (QWidget *w : {static_cast<QWidget *>(edMatricula), static_cast<QWidget *>(edAno),
                       static_cast<QWidget *>(edMes), static_cast<QWidget *>(edReferencia)})
        w->setEnabled(habilita);
}

bool TfPagamentoGPS::EmEdicao() const
{
    return kvcadastro::Editando(DataSet());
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
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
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
    chkSomenteAtivos->setChecked(SomenteAtivos);
    kvcadastro::AtivaLista(*this, consulta, [this] {
        SelectText() = QStringLiteral(" select g.*, e.Nome from Pagm_GPS g, Empregad e ");
        WhereText() = SomenteAtivos ? QStringLiteral(" where g.Matricula = e.Matricula and e.Dt_Demissao is null ")
                                    : QStringLiteral(" where g.Matricula = e.Matricula ");
    });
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
    if (!ConfirmaSimNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("No")))
        return false;
    return TfPadraoCadastro::btnExcludeClick();
}

bool TfPagamentoGPS::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    if (EmEdicao()) {
        const QString matricula = ds->AsString(QStringLiteral("Matricula")).trimmed();
        if (edNome->text().trimmed().isEmpty()) {
            const QString nome = RecuperaEmpregado(*DBObject, QString::number(ds->AsInteger(QStringLiteral("Matricula"))),
                                                   QStringLiteral("Nome"));
            if (nome.isEmpty()) {
                kvcadastro::EmpregadoNaoRegistrado(edMatricula, matricula);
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
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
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
    const QString nome = kvcadastro::NomeEmpregado(DBObject, numero);
    if (nome.isEmpty()) {
        DataSet()->SetFieldValue(QStringLiteral("Nome"), QVariant());
        edNome->LoadField();
        kvcadastro::EmpregadoNaoRegistrado(edMatricula, numero);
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
