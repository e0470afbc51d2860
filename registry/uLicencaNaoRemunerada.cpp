#include "registry/uLicencaNaoRemunerada.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/kvCadastroComum.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uListaAba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

TfLicencaNaoRemunerada *fLicencaNaoRemunerada = nullptr;
TfLicencaRemunerada *fLicencaRemunerada = nullptr;
TfAcidenteTrabalho *fAcidenteTrabalho = nullptr;
TfRegistrarPeriodoAquisitivo *fRegistrarPeriodoAquisitivo = nullptr;

TfLicencaNaoRemunerada::TfLicencaNaoRemunerada(QWidget *parent)
    : TfLicencaNaoRemunerada({"fLicencaNaoRemunerada", QStringLiteral("Registrar Licença Não Remunerada"), 178,
                              QStringLiteral("21"), &TfdmKelvaran::qryLicNaoRemunerada},
                             parent)
{
}

TfLicencaRemunerada::TfLicencaRemunerada(QWidget *parent)
    : TfLicencaNaoRemunerada({"fLicencaRemunerada", QStringLiteral("Registrar Licença Remunerada"), 191,
                              QStringLiteral("16"), &TfdmKelvaran::qryLicRemunerada},
                             parent)
{
}

TfAcidenteTrabalho::TfAcidenteTrabalho(QWidget *parent)
    : TfLicencaNaoRemunerada({"fAcidenteTrabalho", QStringLiteral("Registrar Auxílio-doença (acidentário)"), 193,
                              QStringLiteral("01"), &TfdmKelvaran::qryAcidenteTrabalho},
                             parent)
{
}

TfRegistrarPeriodoAquisitivo::TfRegistrarPeriodoAquisitivo(QWidget *parent)
    : TfLicencaNaoRemunerada({"fRegistrarPeriodoAquisitivo", QStringLiteral("Registrar Período Aquisitivo"), 192,
                              QString(), &TfdmKelvaran::qryPeriodoAquisitivo},
                             parent)
{
}

TfLicencaNaoRemunerada::TfLicencaNaoRemunerada(const TMembro &membro, QWidget *parent)
    : TfPadraoCadastro(parent), prvMembro(membro)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromLatin1(membro.NomeForm));
    HelpContext = membro.Contexto;
    Monta();
}

void TfLicencaNaoRemunerada::Monta()
{
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    Lista->pnlActions->layout()->addWidget(chkSomenteAtivos);
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });

    auto *form = new QFormLayout(pnlCadastre);
    auto rotulo = [](const QString &t) { return t; };
    auto dataEdit = [this](const char *nome, const QString &campo, const QString &hint) {
        auto *e = kvcadastro::BotaoDB(pnlCadastre, nome, campo, ctCalendar);
        kvcadastro::Obrigatorio(e, hint);
        e->setMaximumWidth(130);
        return e;
    };
    form->addRow(rotulo(QStringLiteral("Matrícula")),
                 kvcadastro::LinhaEmpregado(pnlCadastre, edMatricula, edNome));

    edDtInicio = dataEdit("edDtInicio", QStringLiteral("Dt_Inicio"), QStringLiteral("Data Início"));
    form->addRow(QStringLiteral("Data Início"), edDtInicio);
    edDtFim = dataEdit("edDtFim", QStringLiteral("Dt_Fim"), QStringLiteral("Data Fim"));
    edObservacao = new TqxDBEdit(pnlCadastre);
    edObservacao->setObjectName(PeriodoAquisitivo() ? QStringLiteral("edMotivo") : QStringLiteral("edObservacao"));
    edObservacao->SetDataField(PeriodoAquisitivo() ? QStringLiteral("Motivo") : QStringLiteral("Observacao"));
    edObservacao->setMaxLength(80);
    edObservacao->setMinimumWidth(460);

    auto oculto = [this](const char *nome, const char *campo) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        e->hide();
        connect(e, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
        return e;
    };
    if (PeriodoAquisitivo()) {
        // no end date: the box is neither shown, bound nor checked
        edDtFim->SetDataField(QString());
        DefineTag(edDtFim, 0);
        edDtFim->setEnabled(false);
        edDtFim->hide();
        form->addRow(QStringLiteral("Motivo"), edObservacao);
        edTipo = edAnoIni = edMesIni = edAnoFim = edMesFim = nullptr;
    } else {
        form->addRow(QStringLiteral("Data Fim"), edDtFim);
        form->addRow(QStringLiteral("Observação"), edObservacao);
        edTipo = oculto("edTipo", "Tipo");
        edAnoIni = oculto("edAnoIni", "Ano_Ini");
        edMesIni = oculto("edMesIni", "Mes_Ini");
        edAnoFim = oculto("edAnoFim", "Ano_Fim");
        edMesFim = oculto("edMesFim", "Mes_Fim");
    }
    HabilitaChave(false);

    connect(edMatricula, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
    connect(edMatricula, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edMatriculaBtnClick(); }); });

}

void TfLicencaNaoRemunerada::HabilitaChave(bool habilita)
{
    edMatricula->setEnabled(habilita);
    edDtInicio->setEnabled(habilita);
}

void TfLicencaNaoRemunerada::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(prvMembro.Titulo);
    Lista->lbField->clear();
}

void TfLicencaNaoRemunerada::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    // a tab opened in an active main window gets no activation of its own:
    // the list is bound and read when the screen is shown
    NoActivate = false;
    FormActivate();
}

void TfLicencaNaoRemunerada::FormActivate()
{
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm)
        return;
    TEditBuffer *consulta = dm->*(prvMembro.Consulta);
    DBObject = dm;
    if (DataSet() != consulta)
        SetDataSet(consulta);
    chkSomenteAtivos->setChecked(SomenteAtivos);
    kvcadastro::AtivaLista(*this, consulta, [this] {
        if (PeriodoAquisitivo()) {
            SelectText() = QStringLiteral(" select A.*, B.Nome from Pe_Aquis A, Empregad B ");
            WhereText() = SomenteAtivos
                              ? QStringLiteral(" where A.Matricula = B.Matricula    and B.Dt_Demissao is null ")
                              : QStringLiteral(" where A.Matricula = B.Matricula ");
        } else {
            SelectText() = QStringLiteral(" select A.*, B.Nome from Licenca A, Empregad B ");
            // the type code is one of the family's constants, never typed text
            const QString tipo = QStringLiteral("'") + prvMembro.Tipo + QStringLiteral("'");
            WhereText() = SomenteAtivos ? QStringLiteral(" where A.Matricula = B.Matricula    and A.Tipo      = ") +
                                              tipo + QStringLiteral("    and B.Dt_Demissao is null ")
                                        : QStringLiteral(" where A.Matricula = B.Matricula    and A.Tipo      = ") +
                                              tipo + QStringLiteral(" ");
        }
    });
}

void TfLicencaNaoRemunerada::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fLicencaNaoRemunerada == this)
        fLicencaNaoRemunerada = nullptr;
    if (fLicencaRemunerada == this)
        fLicencaRemunerada = nullptr;
    if (fAcidenteTrabalho == this)
        fAcidenteTrabalho = nullptr;
    if (fRegistrarPeriodoAquisitivo == this)
        fRegistrarPeriodoAquisitivo = nullptr;
}

void TfLicencaNaoRemunerada::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!DataSet() || DataSet()->State() != TDataSetState::dsInsert)
        return;
    if (!PeriodoAquisitivo())
        DataSet()->SetFieldValue(QStringLiteral("Tipo"), prvMembro.Tipo);
    HabilitaChave(true);
    edMatricula->setFocus();
}

void TfLicencaNaoRemunerada::btnChangeClick()
{
    if (edMatricula->text().trimmed().isEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    HabilitaChave(false);
    (PeriodoAquisitivo() ? static_cast<QWidget *>(edObservacao) : edDtFim)->setFocus();
}

bool TfLicencaNaoRemunerada::btnExcludeClick()
{
    if (edMatricula->text().trimmed().isEmpty())
        return false;
    if (ExibeMensagem(TTipoMensagem::mtConfirmation, QStringLiteral("Confirma a exclusão?"), mrNo) != mrYes)
        return false;
    return TfPadraoCadastro::btnExcludeClick();
}

bool TfLicencaNaoRemunerada::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    if (kvcadastro::Editando(ds) && !PeriodoAquisitivo()) {
        const QDate ini = ds->AsDate(QStringLiteral("Dt_Inicio")), fim = ds->AsDate(QStringLiteral("Dt_Fim"));
        if (!kvcadastro::PeriodoEmOrdem(ini, fim, edDtFim, edDtInicio->text(), edDtFim->text()))
            return false;
        ds->SetFieldValue(QStringLiteral("Ano_Ini"), ini.year());
        ds->SetFieldValue(QStringLiteral("Mes_Ini"), ini.month());
        ds->SetFieldValue(QStringLiteral("Ano_Fim"), fim.year());
        ds->SetFieldValue(QStringLiteral("Mes_Fim"), fim.month());
    }
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    return gravou;
}

void TfLicencaNaoRemunerada::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    HabilitaChave(false);
}

void TfLicencaNaoRemunerada::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    NoActivate = false;
    FormActivate();
}

QString TfLicencaNaoRemunerada::EscolheEmpregado()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    return escolha ? escolha->Chave : QString();
}

void TfLicencaNaoRemunerada::edMatriculaBtnClick()
{
    const QString escolhido = EscolheEmpregado();
    TEditBuffer *ds = DataSet();
    if (escolhido.isEmpty() || !ds)
        return;
    if (!kvcadastro::Editando(ds))
        return;
    ds->SetFieldValue(QStringLiteral("Matricula"), escolhido.toInt());
    edMatricula->LoadField();
    edMatriculaExit();
}

void TfLicencaNaoRemunerada::edMatriculaExit()
{
    TEditBuffer *ds = DataSet();
    if (!kvcadastro::Editando(ds))
        return;
    kvcadastro::EmpregadoDaFicha(DBObject, *ds, edMatricula, edMatricula->text());
}
