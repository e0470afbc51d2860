#include "uFaltasServicoRegistrar.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"
#include "uFaltasServico.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvJustificada.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasEmpregado.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

TfFaltasServicoRegistrar *fFaltasServicoRegistrar = nullptr;

using kvcadastro::Obrigatorio;

TfFaltasServicoRegistrar::TfFaltasServicoRegistrar(QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoCadastro(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fFaltasServicoRegistrar"));
    HelpContext = 140;
    resize(960, 560);
    TfdmKelvaran *banco = prvDm ? prvDm : fdmKelvaran;
    TEditBuffer *ds = banco ? banco->qryRegFaltas : nullptr;
    if (ds)
        SetDataSet(ds);
    DBObject = banco;

    auto *g = new QGridLayout(pnlCadastre);
    auto dbEdit = [this](const char *nome, const QString &campo) {
        return kvcadastro::CaixaDB(pnlCadastre, nome, campo);
    };
    auto dbBotao = [this](const char *nome, const QString &campo, TControlTypes tipo) {
        return kvcadastro::BotaoDB(pnlCadastre, nome, campo, tipo);
    };
    edtMatricula = dbBotao("edtMatricula", QStringLiteral("Matricula"), ctLookup);
    edtNome = dbEdit("edtNome", QStringLiteral("Nome"));
    edtNome->setReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    edtData = dbBotao("edtData", QStringLiteral("Data"), ctCalendar);
    edQtMinutos = dbEdit("edQtMinutos", QStringLiteral("Qt_Minutos"));
    edQtHoras = dbEdit("edQtHoras", QStringLiteral("Qt_Horas"));
    edQtHoras->setReadOnly(true);
    edQtHoras->setFocusPolicy(Qt::NoFocus);
    edIcDSR = new TqxDBComboBox(pnlCadastre);
    edIcDSR->setObjectName(QStringLiteral("edIcDSR"));
    edIcDSR->addItems({QStringLiteral("N"), QStringLiteral("S")});
    edIcDSR->SetDataField(QStringLiteral("Ic_DSR"));
    DefineHint(edIcDSR, QStringLiteral("Gerar perda de repouso?"));
    edtJustificada = dbEdit("edtJustificada", QStringLiteral("Justificada"));
    edMotivo = dbEdit("edMotivo", QStringLiteral("Motivo"));
    edDiasSubsequentes = new TqxEdit(pnlCadastre);
    edDiasSubsequentes->setObjectName(QStringLiteral("edDiasSubsequentes"));
    edDiasSubsequentes->SetEditType(etInteger);
    edDiasSubsequentes->setText(QStringLiteral("0"));
    edDiasSubsequentes->setEnabled(false);
    edDiaRepouso = new TqxEdit(pnlCadastre);
    edDiaRepouso->setObjectName(QStringLiteral("edDiaRepouso"));
    edDiaRepouso->setReadOnly(true);
    Obrigatorio(edtMatricula, QStringLiteral("Matrícula"));
    Obrigatorio(edtData, QStringLiteral("Data"));

    int r = 0;
    auto rot = [&](const QString &t) { return new QLabel(t, pnlCadastre); };
    g->addWidget(rot(QStringLiteral("Matrícula")), r, 0);
    g->addWidget(edtMatricula, r, 1);
    g->addWidget(edtNome, r++, 2, 1, 2);
    g->addWidget(rot(QStringLiteral("Data")), r, 0);
    g->addWidget(edtData, r++, 1);
    g->addWidget(rot(QStringLiteral("Atraso (minutos)")), r, 0);
    g->addWidget(edQtMinutos, r, 1);
    g->addWidget(rot(QStringLiteral("Qtd. Horas")), r, 2);
    g->addWidget(edQtHoras, r++, 3);
    g->addWidget(rot(QStringLiteral("Gerar perda de repouso?")), r, 0);
    g->addWidget(edIcDSR, r++, 1);
    g->addWidget(rot(QStringLiteral("Justificada")), r, 0);
    g->addWidget(edtJustificada, r, 1);
    g->addWidget(rot(QStringLiteral("<<-- Coloque \"X\" se a falta foi justificada")), r++, 2, 1, 2);
    g->addWidget(rot(QStringLiteral("Motivo")), r, 0);
    g->addWidget(edMotivo, r++, 1, 1, 3);
    g->addWidget(rot(QStringLiteral("Registrar/Justificar falta para os")), r, 0);
    g->addWidget(edDiasSubsequentes, r, 1);
    g->addWidget(rot(QStringLiteral("dias subseqüentes.")), r++, 2);
    g->addWidget(rot(QStringLiteral("Dia do Repouso Remunerado")), r, 0);
    g->addWidget(edDiaRepouso, r++, 1);
    g->setRowStretch(r, 1);

    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    if (auto *la = qobject_cast<QHBoxLayout *>(Lista->pnlActions->layout())) {
        la->addWidget(chkSomenteAtivos);
        la->addStretch();
    }

    connect(chkSomenteAtivos, &QCheckBox::clicked, this, Protegido([this] { chkSomenteAtivosClick(); }));
    connect(edtMatricula, &TqxDBEdit::OnExit, this, Protegido([this] { edtMatriculaExit(); }));
    connect(edtMatricula, &TqxDBEditButton::OnBtnClick, this, Protegido([this] { edtMatriculaBtnClick(); }));
    connect(edtData, &TqxDBEdit::OnExit, this, Protegido([this] { edtDataExit(); }));
    connect(edQtMinutos, &TqxDBEdit::OnExit, this, Protegido([this] { edQtMinutosExit(); }));
    LigaCamposCadastro();
}

TfFaltasServicoRegistrar::~TfFaltasServicoRegistrar()
{
    if (fFaltasServicoRegistrar == this)
        fFaltasServicoRegistrar = nullptr;
}

TfdmKelvaran &TfFaltasServicoRegistrar::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfFaltasServicoRegistrar::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Faltas e Atrasos"));
    Lista->lbField->clear();
}

void TfFaltasServicoRegistrar::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    const QSignalBlocker b(chkSomenteAtivos);
    chkSomenteAtivos->setChecked(SomenteAtivos);
    // the list is read when the screen first shows, whatever the activations
    // the window system sent before it
    NoActivate = false;
    FormActivate();
}

void TfFaltasServicoRegistrar::FormActivate()
{
    kvcadastro::AtivaCadastro(
        *this, prvDm, &TfdmKelvaran::qryRegFaltas,
        QStringLiteral(" select F.*, E.Nome from Reg_Falt F, Empregad E "),
        SomenteAtivos ? QStringLiteral(" where F.Matricula = E.Matricula and E.Dt_Demissao is null ")
                      : QStringLiteral(" where F.Matricula = E.Matricula "),
        [this] { LigaCamposCadastro(); });
}

void TfFaltasServicoRegistrar::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    FormActivate();
}

void TfFaltasServicoRegistrar::mostraDiaRepouso()
{
    const int m = edtMatricula->text().trimmed().toInt();
    edDiaRepouso->setText(m ? DiaRepousoEmpregado(dm(), m) : QString());
}

void TfFaltasServicoRegistrar::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!emEdicao())
        return;
    edtMatricula->setEnabled(true);
    edtData->setEnabled(true);
    edtJustificada->setEnabled(false);
    edMotivo->setEnabled(false);
    edDiasSubsequentes->setText(QStringLiteral("0"));
    edDiasSubsequentes->setEnabled(true);
    edDiaRepouso->setEnabled(true);
    edDiaRepouso->clear();
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("Ic_Repouso"), QStringLiteral("S"));
    ds->SetFieldValue(QStringLiteral("Qt_Minutos"), 0);
    ds->SetFieldValue(QStringLiteral("Qt_Horas"), 0);
    ds->SetFieldValue(QStringLiteral("Ic_DSR"), QStringLiteral("S"));
    edtMatricula->setFocus();
}

void TfFaltasServicoRegistrar::btnChangeClick()
{
    if (edtMatricula->text().trimmed().isEmpty() || !DataSet() || DataSet()->IsEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    edtMatricula->setEnabled(false);
    edtData->setEnabled(false);
    edtJustificada->setEnabled(true);
    edMotivo->setEnabled(true);
    edDiasSubsequentes->setText(QStringLiteral("0"));
    edDiasSubsequentes->setEnabled(true);
    mostraDiaRepouso();
    edIcDSR->setFocus();
}

bool TfFaltasServicoRegistrar::btnExcludeClick()
{
    if (edtMatricula->text().trimmed().isEmpty() || !DataSet() || DataSet()->IsEmpty())
        return false;
    return ConfirmaSimNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("No")) &&
           TfPadraoCadastro::btnExcludeClick();
}

void TfFaltasServicoRegistrar::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    edtMatricula->setEnabled(false);
    edtData->setEnabled(false);
}

void TfFaltasServicoRegistrar::edtMatriculaExit()
{
    if (!emEdicao())
        return;
    if (kvcadastro::EmpregadoDaFicha(&dm(), *DataSet(), edtMatricula, edtMatricula->text()))
        mostraDiaRepouso();
}

void TfFaltasServicoRegistrar::edtMatriculaBtnClick()
{
    if (!emEdicao())
        return;
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    if (!escolha || escolha->Chave.isEmpty())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Matricula"), escolha->Chave);
    DataSet()->SetFieldValue(QStringLiteral("Nome"), escolha->Nome);
    mostraDiaRepouso();
}

bool TfFaltasServicoRegistrar::dataSemTrabalho(int matricula, const QDate &data)
{
    const QString recusa = DiaSemTrabalho(dm(), matricula, data);
    if (recusa.isEmpty())
        return false;
    ShowMessage(recusa);
    edtData->setFocus();
    return true;
}

void TfFaltasServicoRegistrar::edtDataExit()
{
    // a new absence only: a change keeps its day
    if (emEdicao() && edtData->isEnabled())
        dataSemTrabalho(edtMatricula->text().trimmed().toInt(), LeData(edtData->text()));
}

void TfFaltasServicoRegistrar::calculaHoras()
{
    const double minutos = DataSet()->AsFloat(QStringLiteral("Qt_Minutos"));
    ExigeFinito(minutos, QStringLiteral("Qt_Minutos"));
    DataSet()->SetFieldValue(QStringLiteral("Qt_Horas"), Arredonda(minutos / 60.0, 2));
}

void TfFaltasServicoRegistrar::edQtMinutosExit()
{
    if (!emEdicao())
        return;
    calculaHoras();
    if (DataSet()->AsFloat(QStringLiteral("Qt_Minutos")) > 0)
        DataSet()->SetFieldValue(QStringLiteral("Ic_DSR"), QStringLiteral("N"));
}

void TfFaltasServicoRegistrar::RecalculaRegistro()
{
    // (the lost-rest choice stays as merged: the user may set it either way)
    calculaHoras();
}

bool TfFaltasServicoRegistrar::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    // a day the date box refused is never saved by F5 (a new absence only:
    // a change keeps its day); said once, before the boxes are left
    const bool inclusao = SystemMessage().contains(QStringLiteral("Inclusão"));
    if (inclusao && dataSemTrabalho(edtMatricula->text().trimmed().toInt(), LeData(edtData->text())))
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    // any mark typed is stored as the justification's code, a blank as none
    if (const QVariant codigo = JustificadaGravada(ds->FieldValue(QStringLiteral("Justificada")));
        ds->AsString(QStringLiteral("Justificada")) != codigo.toString())
        ds->SetFieldValue(QStringLiteral("Justificada"), codigo);
    const QString numero = ds->AsString(QStringLiteral("Matricula"));
    if (!kvcadastro::EmpregadoDaFicha(&dm(), *ds, edtMatricula, numero, true))
        return false;
    TFalta falta;
    falta.Matricula = numero.toInt();
    falta.Data = ds->AsDate(QStringLiteral("Data"));
    falta.Justificada = ds->AsString(QStringLiteral("Justificada")).trimmed();
    falta.Motivo = ds->AsString(QStringLiteral("Motivo"));
    falta.QtMinutos = ds->AsFloat(QStringLiteral("Qt_Minutos"));
    falta.QtHoras = ds->AsFloat(QStringLiteral("Qt_Horas"));
    falta.IcDSR = edIcDSR->currentText().trimmed();
    const QString diaRepouso = DiaRepousoEmpregado(dm(), falta.Matricula);
    edDiaRepouso->setText(diaRepouso);
    // (again from the record and the schedule as stored now)
    if (inclusao && dataSemTrabalho(falta.Matricula, falta.Data))
        return false;
    const int dias = edDiasSubsequentes->text().trimmed().toInt();
    try {
        ds->Post();
        // The typed row is written first, over the row it read (only what
        // changed, refused with what another screen or station changed
        // since); the rows it brings are written after it, in its
        // transaction, reading it as saved. A failure leaves it pending in
        // the screen as it was typed.
        ds->AoAplicar = [&] {
            const bool perde = falta.IcDSR == QLatin1String("S");
            if (inclusao) {
                if (dias != 0 && falta.QtMinutos == 0)
                    RegistraDiasSubsequentes(dm(), falta, dias, diaRepouso);
                // on the rest day itself the typed row is the week's row
                if (perde && ProximoDiaRepouso(falta.Data, diaRepouso) != falta.Data)
                    GeraPerdaRepouso(dm(), falta.Matricula, falta.Data, diaRepouso, falta.IcDSR);
            } else {
                // the week's lost rest reads the typed row's justification as saved
                if (dias != 0)
                    JustificaDiasSubsequentes(dm(), falta.Matricula, falta.Data, dias, falta.Justificada);
                if (perde)
                    GeraPerdaRepouso(dm(), falta.Matricula, falta.Data, diaRepouso, falta.IcDSR);
                if (DiaSemana(falta.Data) == diaRepouso)
                    JustificaDiasAnteriores(dm(), falta.Matricula, falta.Data, falta.Justificada);
                else
                    AtualizaJustificativaRepouso(dm(), falta.Matricula, falta.Data, diaRepouso);
            }
        };
        struct TLimpa
        {
            TEditBuffer *ds;
            ~TLimpa() { ds->AoAplicar = nullptr; }
        } limpa{ds};
        ds->ApplyUpdates();
    } catch (const EBancoDados &e) {
        ShowDatabaseError(e);
        ds->Edit();
        return false;
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        ds->Edit();
        return false;
    }
    NavigationMode();
    edtMatricula->setEnabled(false);
    edtData->setEnabled(false);
    edDiasSubsequentes->setText(QStringLiteral("0"));
    edDiasSubsequentes->setEnabled(false);
    edDiaRepouso->setEnabled(false);
    Lista->btnRefreshClick();
    for (int i = 0; i < ds->RecordCount(); ++i) {
        ds->SetRecNo(i);
        if (ds->AsInteger(QStringLiteral("Matricula")) == falta.Matricula
            && ds->AsDate(QStringLiteral("Data")) == falta.Data)
            break;
    }
    return true;
}
