#include "registry/uAlteracoesSalariais.h"
#include "registry/uAlteracaoSalarioGravacao.h"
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
#include <QLayout>

TfAlteracoesSalariais *fAlteracoesSalariais = nullptr;

namespace {
bool editando(TEditBuffer *ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}
} // namespace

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
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    connect(chkExcel, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });

    auto *form = new QFormLayout(pnlCadastre);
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
    edNome->setReadOnly(true);
    edNome->setFocusPolicy(Qt::NoFocus);
    edNome->setMinimumWidth(330);
    auto *linha = new QHBoxLayout;
    linha->addWidget(edMatricula);
    linha->addWidget(edNome, 1);
    form->addRow(QStringLiteral("Matrícula"), linha);
    edDtAtualizacao = new TqxDBEditButton(pnlCadastre);
    edDtAtualizacao->setObjectName(QStringLiteral("edDtAtualizacao"));
    edDtAtualizacao->SetControlType(ctCalendar);
    edDtAtualizacao->SetDataField(QStringLiteral("Dt_Atualizacao"));
    DefineTag(edDtAtualizacao, -1);
    DefineHint(edDtAtualizacao, QStringLiteral("Data atualização;OBRIGATÓRIO"));
    edDtAtualizacao->setMaximumWidth(130);
    form->addRow(QStringLiteral("Data atualização"), edDtAtualizacao);
    edSalario = new TqxDBEditButton(pnlCadastre);
    edSalario->setObjectName(QStringLiteral("edSalario"));
    edSalario->SetControlType(ctCalculator);
    edSalario->SetDataField(QStringLiteral("Salario"));
    DefineTag(edSalario, -1);
    DefineHint(edSalario, QStringLiteral("Salário;OBRIGATÓRIO"));
    edSalario->setMaximumWidth(150);
    form->addRow(QStringLiteral("Salário"), edSalario);
    auto oculto = [this](const char *nome, const char *campo) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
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
    QString valor;
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(), QStringLiteral("0"),
          valor);
    SomenteAtivos = valor == QStringLiteral("1");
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
    const bool emEdicao = editando(consulta);
    if (!emEdicao) {
        SelectText() = QStringLiteral(" select h.*, e.Nome from Historico h, Empregad e ");
        WhereText() = SomenteAtivos ? QStringLiteral(" where h.Matricula = e.Matricula and e.Dt_Demissao is null ")
                                    : QStringLiteral(" where h.Matricula = e.Matricula ");
    }
    TfPadraoCadastro::FormActivate();
    if (!emEdicao)
        ExecutaProtegido([this] { ExecuteQuery(); });
    ligaCaixas();
    NoActivate = false;
}

void TfAlteracoesSalariais::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fAlteracoesSalariais == this)
        fAlteracoesSalariais = nullptr;
}

void TfAlteracoesSalariais::chkSomenteAtivosClick()
{
    Lista->edSearch->clear();
    GravaIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    NoActivate = false;
    FormActivate();
}

void TfAlteracoesSalariais::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!editando(DataSet()))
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
    if (!ConfirmaSimNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("Yes")))
        return false;
    const int matricula = DataSet()->AsInteger(QStringLiteral("Matricula"));
    if (!TfPadraoCadastro::btnExcludeClick())
        return false;
    AtualizaSalarioEmpregado(matricula);
    return true;
}

bool TfAlteracoesSalariais::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds)
        return false;
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    if (DataValidateControl(pnlCadastre))
        return false;
    const int matricula = ds->AsInteger(QStringLiteral("Matricula"));
    if (editando(ds)) {
        const QDate data = ds->AsDate(QStringLiteral("Dt_Atualizacao"));
        if (data.isValid()) {
            ds->SetFieldValue(QStringLiteral("Ano"), data.year());
            ds->SetFieldValue(QStringLiteral("Mes"), data.month());
        }
    }
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    if (gravou) {
        HabilitaChave(false);
        AtualizaSalarioEmpregado(matricula);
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
    if (!editando(ds))
        return;
    const QString numero = edMatricula->text().trimmed();
    bool ok = false;
    const int n = numero.toInt(&ok);
    if (numero.isEmpty() || (ok && n == 0))
        return;
    const QString nome = ok && DBObject ? RecuperaEmpregado(*DBObject, numero, QStringLiteral("Nome")) : QString();
    if (nome.isEmpty()) {
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {numero});
        edMatricula->setFocus();
        return;
    }
    ds->SetFieldValue(QStringLiteral("Nome"), nome);
}

void TfAlteracoesSalariais::edMatriculaBtnClick()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    TEditBuffer *ds = DataSet();
    if (!escolha || !editando(ds))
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
    if (chkExcel->isChecked())
        ExecutaArquivo(this, arquivo);
}
