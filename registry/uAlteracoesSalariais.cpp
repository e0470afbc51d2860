#include "registry/uAlteracoesSalariais.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>

TfAlteracoesSalariais *fAlteracoesSalariais = nullptr;

using kvcadastro::Editando;

TfAlteracoesSalariais::TfAlteracoesSalariais(QWidget *parent) : TfPadraoCadastro(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fAlteracoesSalariais"));
    HelpContext = 167;

    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    chkExcel = new QCheckBox(QStringLiteral("Abrir Excel ao exportar"), Lista->pnlActions);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    chkExcel->setChecked(true);
    Lista->pnlActions->layout()->addWidget(chkSomenteAtivos);
    Lista->pnlActions->layout()->addWidget(chkExcel);
    // "Excel" writes the list to the worksheet Alteracoes_Salariais
    MostraBotao(btnExcel);
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    connect(chkExcel, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });

    auto *form = new QFormLayout(pnlCadastre);
    form->addRow(QStringLiteral("Matrícula"), kvcadastro::LinhaEmpregado(pnlCadastre, edMatricula, edNome));
    edDtAtualizacao =
        kvcadastro::BotaoDB(pnlCadastre, "edDtAtualizacao", QStringLiteral("Dt_Atualizacao"), ctCalendar);
    kvcadastro::Obrigatorio(edDtAtualizacao, QStringLiteral("Data atualização"));
    edDtAtualizacao->setMaximumWidth(130);
    form->addRow(QStringLiteral("Data atualização"), edDtAtualizacao);
    edSalario = kvcadastro::BotaoDB(pnlCadastre, "edSalario", QStringLiteral("Salario"), ctCalculator);
    kvcadastro::Obrigatorio(edSalario, QStringLiteral("Salário"));
    edSalario->setMaximumWidth(150);
    form->addRow(QStringLiteral("Salário"), edSalario);
    auto oculto = [this](const char *nome, const char *campo) {
        auto *e = kvcadastro::CaixaDB(pnlCadastre, nome, QLatin1String(campo));
        e->setReadOnly(true);
        e->hide();
        return e;
    };
    edAno = oculto("edAno", "Ano");
    edMes = oculto("edMes", "Mes");
    HabilitaChave(false);

    connect(edMatricula, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
    connect(edMatricula, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edMatriculaBtnClick(); }); });
}

TfAlteracoesSalariais::~TfAlteracoesSalariais()
{
    if (fAlteracoesSalariais == this)
        fAlteracoesSalariais = nullptr;
}

void TfAlteracoesSalariais::HabilitaChave(bool habilita)
{
    edMatricula->setEnabled(habilita);
    edDtAtualizacao->setEnabled(habilita);
}

void TfAlteracoesSalariais::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Alterações Salariais"));
    Lista->lbField->clear();
}

void TfAlteracoesSalariais::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    NoActivate = false;
    FormActivate();
}

void TfAlteracoesSalariais::FormActivate()
{
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm)
        return;
    TEditBuffer *consulta = dm->qryHistorico;
    DBObject = dm;
    if (DataSet() != consulta)
        SetDataSet(consulta);
    consulta->SetDisplayLabel(QStringLiteral("Matricula"), QStringLiteral("Matrícula"));
    consulta->SetDisplayLabel(QStringLiteral("Dt_Atualizacao"), QStringLiteral("Data atualização"));
    consulta->SetDisplayLabel(QStringLiteral("Mes"), QStringLiteral("Mês"));
    consulta->SetDisplayLabel(QStringLiteral("Salario"), QStringLiteral("Salário"));
    consulta->SetFormato(QStringLiteral("Salario"), QStringLiteral("#,##0.00"));
    consulta->SetFaixa(QStringLiteral("Salario"), FaixaSalario());
    chkSomenteAtivos->setChecked(SomenteAtivos);
    kvcadastro::AtivaLista(*this, consulta, [this] {
        SelectText() = QStringLiteral(" select h.*, e.Nome from Historico h, Empregad e ");
        WhereText() = SomenteAtivos ? QStringLiteral(" where h.Matricula = e.Matricula and e.Dt_Demissao is null ")
                                    : QStringLiteral(" where h.Matricula = e.Matricula ");
    });
}

void TfAlteracoesSalariais::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fAlteracoesSalariais == this)
        fAlteracoesSalariais = nullptr;
}

void TfAlteracoesSalariais::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    NoActivate = false;
    FormActivate();
}

void TfAlteracoesSalariais::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!Editando(DataSet()))
        return;
    HabilitaChave(true);
    edMatricula->setFocus();
}

void TfAlteracoesSalariais::btnChangeClick()
{
    if (edMatricula->text().trimmed().isEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    HabilitaChave(false);
    edSalario->setFocus();
}

bool TfAlteracoesSalariais::btnExcludeClick()
{
    if (edMatricula->text().trimmed().isEmpty() || !DataSet())
        return false;
    if (!ConfirmaSimNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("No")))
        return false;
    const int matricula = DataSet()->AsInteger(QStringLiteral("Matricula"));
    const QDate data = DataSet()->AsDate(QStringLiteral("Dt_Atualizacao"));
    if (!TfPadraoCadastro::btnExcludeClick())
        return false;
    AtualizaSalarioEmpregado(matricula);
    MarcaMeses(matricula, data, true);
    return true;
}

void TfAlteracoesSalariais::MarcaMeses(int matricula, const QDate &data, bool excluido)
{
    // the months paid with the salary of that day are told to be processed again
    if (DBObject)
        if (const QStringList avisos = MarcaSalarioAlterado(*DBObject, matricula, data, excluido);
            !avisos.isEmpty())
            ExibeMensagem(TTipoMensagem::mtWarning, avisos.join(QStringLiteral("\n\n")));
}

bool TfAlteracoesSalariais::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    const int matricula = ds->AsInteger(QStringLiteral("Matricula"));
    const bool editando = Editando(ds);
    if (editando) {
        if (!kvcadastro::EmpregadoDaFicha(DBObject, *ds, edMatricula, ds->AsString(QStringLiteral("Matricula")), true))
            return false;
        if (const QDate d = ds->AsDate(QStringLiteral("Dt_Atualizacao")); d.isValid()) {
            ds->SetFieldValue(QStringLiteral("Ano"), d.year());
            ds->SetFieldValue(QStringLiteral("Mes"), d.month());
        }
    }
    const QDate data = ds->AsDate(QStringLiteral("Dt_Atualizacao"));
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    if (gravou) {
        HabilitaChave(false);
        AtualizaSalarioEmpregado(matricula);
        if (editando)
            MarcaMeses(matricula, data, false);
    }
    return gravou;
}

void TfAlteracoesSalariais::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    HabilitaChave(false);
}

void TfAlteracoesSalariais::AtualizaSalarioEmpregado(int matricula)
{
    if (DBObject)
        ::AtualizaSalarioEmpregado(*DBObject, matricula);
}

void TfAlteracoesSalariais::edMatriculaExit()
{
    TEditBuffer *ds = DataSet();
    if (!Editando(ds))
        return;
    kvcadastro::EmpregadoDaFicha(DBObject, *ds, edMatricula, edMatricula->text());
}

void TfAlteracoesSalariais::edMatriculaBtnClick()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    TEditBuffer *ds = DataSet();
    if (!escolha || !Editando(ds))
        return;
    ds->SetFieldValue(QStringLiteral("Matricula"), escolha->Chave.toInt());
    ds->SetFieldValue(QStringLiteral("Nome"), escolha->Nome);
    edMatricula->LoadField();
    edNome->LoadField();
}

void TfAlteracoesSalariais::btnExcelClick()
{
    TfPadraoCadastro::btnExcelClick();
    NoActivate = true;
    ExportaAlteracoesExcel();
}

void TfAlteracoesSalariais::ExportaAlteracoesExcel()
{
    QList<TLinhaAlteracaoSalarial> linhas;
    TEditBuffer *ds = DataSet();
    if (ds && ds->Active()) {
        const int atual = ds->RecNo();
        for (int i = 0; i < ds->RecordCount(); ++i) {
            ds->SetRecNo(i);
            linhas << TLinhaAlteracaoSalarial{ds->AsString(QStringLiteral("Nome")),
                                              ds->AsString(QStringLiteral("Matricula")),
                                              ds->AsDate(QStringLiteral("Dt_Atualizacao")).toString(QStringLiteral("dd/MM/yyyy")),
                                              ds->AsFloat(QStringLiteral("Salario"))};
        }
        if (atual >= 0)
            ds->SetRecNo(atual);
    }
    const QString arquivo = ArquivoAlteracoesSalariais(glbPastaDocumentos);
    ::ExportaAlteracoesExcel(arquivo, linhas);
    UltimoArquivoExcel = arquivo;
    ConcluiPlanilha(this, arquivo, chkExcel->isChecked());
}
