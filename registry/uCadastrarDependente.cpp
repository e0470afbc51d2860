#include "registry/uCadastrarDependente.h"
#include "components/qxComum.h"
#include "registry/uOcorrenciasCalculo.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QGridLayout>

TfCadastrarDependente *fCadastrarDependente = nullptr;

TfCadastrarDependente::TfCadastrarDependente(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fCadastrarDependente", QStringLiteral("Cadastrar Dependente"), 136,
                            &TfdmKelvaran::qryDependente,
                            QStringLiteral(" select A.Matricula, A.Id_Dependente, A.Tipo, A.Nome, A.Dt_Nascimento, "
                                           "A.Cpf, A.Ic_IR, A.Ic_SF, A.Idade_Limite_IR, A.Idade_Limite_SF, "
                                           "A.Dt_Limite_IR, A.Dt_Limite_SF, B.Nome as No_Empregado "
                                           "from Dependente A, Empregad B "),
                            QStringLiteral(" where A.Matricula = B.Matricula "),
                            QStringLiteral(" where A.Matricula = B.Matricula and B.Dt_Demissao is null "),
                            "edMatricula", "edNoEmpregado", QStringLiteral("No_Empregado")},
                           parent, dm)
{
    resize(900, 460);
    edMatricula = edMatriculaOcorrencia;
    edNoEmpregado = edNomeOcorrencia;
    edIdDependente = CriaEdit("edIdDependente", QStringLiteral("Id_Dependente"), true);
    edIdDependente->setEnabled(false);
    edIdDependente->setMaximumWidth(80);
    edNome = CriaEdit("edNome", QStringLiteral("Nome"));
    edNome->setMaxLength(60);
    Obrigatorio(edNome, QStringLiteral("Nome"));
    edDtNascimento = CriaBotao("edDtNascimento", QStringLiteral("Dt_Nascimento"), ctCalendar);
    Obrigatorio(edDtNascimento, QStringLiteral("Dt. Nascimento"));
    edTipo = CriaCombo("edTipo", QStringLiteral("Tipo"), TiposDependente());
    edTipo->setMinimumWidth(480);
    edTipo->setMaximumWidth(640);
    edIcIR = CriaCombo("edIcIR", QStringLiteral("Ic_IR"), {QStringLiteral("S"), QStringLiteral("N")});
    Obrigatorio(edIcIR, QStringLiteral("Dep. Imposto Renda?"));
    edIcSF = CriaCombo("edIcSF", QStringLiteral("Ic_SF"), {QStringLiteral("S"), QStringLiteral("N")});
    Obrigatorio(edIcSF, QStringLiteral("Dep. Salário-família?"));
    edCPF = CriaEdit("edCPF", QStringLiteral("Cpf"));
    edCPF->setMaximumWidth(140);
    // checked on saving as every CPF is (its length and check digits); an
    // income-tax dependant's is also required (btnSaveClick)
    DefineTag(edCPF, -92);
    edIdadeLimiteIR = CriaEdit("edIdadeLimiteIR", QStringLiteral("Idade_Limite_IR"), true);
    edIdadeLimiteSF = CriaEdit("edIdadeLimiteSF", QStringLiteral("Idade_Limite_SF"), true);
    edDtLimiteIR = CriaEdit("edDtLimiteIR", QStringLiteral("Dt_Limite_IR"), true);
    edDtLimiteSF = CriaEdit("edDtLimiteSF", QStringLiteral("Dt_Limite_SF"), true);
    for (TqxDBEdit *e : {edIdadeLimiteIR, edIdadeLimiteSF, edDtLimiteIR, edDtLimiteSF})
        e->setMaximumWidth(120);

    Linha(QStringLiteral("ID Dependente"), edIdDependente);
    Linha(QStringLiteral("Nome"), edNome);
    Grade->addWidget(edNome, LinhaGrade - 1, 1, 1, 3);
    Linha(QStringLiteral("Dt. Nascimento"), edDtNascimento);
    Linha(QStringLiteral("Tipo"), edTipo);
    Grade->addWidget(edTipo, LinhaGrade - 1, 1, 1, 3);
    Linha(QStringLiteral("Dep. Imposto Renda?"), edIcIR);
    Linha(QStringLiteral("Dep. Salário-família?"), edIcSF);
    Linha(QStringLiteral("CPF"), edCPF);
    Linha(QStringLiteral("Idade Limite Imposto Renda"), edIdadeLimiteIR);
    Linha(QStringLiteral("Idade Limite Salário-família"), edIdadeLimiteSF);
    Linha(QStringLiteral("Dt. Limite Imposto Renda"), edDtLimiteIR);
    Linha(QStringLiteral("Dt. Limite Salário-família"), edDtLimiteSF);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edMatricula, edNome, edDtNascimento, edTipo, edIcIR, edIcSF, edCPF});

    // the dependant's number: the employee's highest plus one, taken in the
    // transaction that stores the dependant
    if (DataSet())
        DataSet()->DefineNumeracao(QStringLiteral("Id_Dependente"),
                                   QStringLiteral("select max(Id_Dependente) from Dependente where Matricula = :Matricula"));

    connect(edTipo, &TqxDBComboBox::OnExit, this, Protegido([this] { CalculaLimitesDependente(); }));
    connect(edIcIR, &TqxDBComboBox::OnExit, this, Protegido([this] { edIcIRExit(); }));
    connect(edIcSF, &TqxDBComboBox::OnExit, this, Protegido([this] { edIcSFExit(); }));
    LigaCamposCadastro();
}

TfCadastrarDependente::~TfCadastrarDependente()
{
    if (fCadastrarDependente == this)
        fCadastrarDependente = nullptr;
}

void TfCadastrarDependente::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    edIdDependente->setEnabled(false);
    edMatricula->setFocus();
}

void TfCadastrarDependente::btnChangeClick()
{
    if (!IniciaAlteracao(RegistroEscolhido()))
        return;
    edIdDependente->setEnabled(false);
    edNome->setFocus();
}

bool TfCadastrarDependente::btnExcludeClick()
{
    return ExcluiConfirmado(RegistroEscolhido(), QStringLiteral("Confirma a exclusão?"));
}

void TfCadastrarDependente::CalculaLimitesDependente()
{
    if (!emEdicao())
        return;
    TEditBuffer *ds = DataSet();
    const QString tipo = GravaCombo(edTipo);
    if (tipo.trimmed().isEmpty())
        return;
    const TLimitesDependente l = ::CalculaLimitesDependente(tipo, ds->AsDate(QStringLiteral("Dt_Nascimento")));
    auto data = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    ds->SetFieldValue(QStringLiteral("Idade_Limite_IR"), l.IdadeLimiteIR);
    ds->SetFieldValue(QStringLiteral("Idade_Limite_SF"), l.IdadeLimiteSF);
    ds->SetFieldValue(QStringLiteral("Dt_Limite_IR"), data(l.DtLimiteIR));
    ds->SetFieldValue(QStringLiteral("Dt_Limite_SF"), data(l.DtLimiteSF));
    if (l.IdadeLimiteSF == 0)
        ds->SetFieldValue(QStringLiteral("Ic_SF"), QStringLiteral("N"));
}

void TfCadastrarDependente::edIcIRExit()
{
    if (emEdicao() && GravaCombo(edIcIR).toUpper() != QLatin1String("S"))
        DataSet()->SetFieldValue(QStringLiteral("Dt_Limite_IR"), QVariant());
}

void TfCadastrarDependente::edIcSFExit()
{
    if (emEdicao() && GravaCombo(edIcSF).toUpper() != QLatin1String("S"))
        DataSet()->SetFieldValue(QStringLiteral("Dt_Limite_SF"), QVariant());
}

bool TfCadastrarDependente::btnSaveClick()
{
    if (!ProntoParaGravar())
        return false;
    TEditBuffer *ds = DataSet();
    // the taxpayer number of an income-tax dependant is required
    if (ds->AsString(QStringLiteral("Ic_IR")).trimmed().toUpper() == QLatin1String("S") &&
        ds->AsString(QStringLiteral("Cpf")).trimmed().isEmpty()) {
        const QString legenda = qxLegendaDaCaixa(edCPF);
        MensagemFormatada(QStringLiteral("O campo \"%s\" deve conter valor!"),
                          {legenda.isEmpty() ? ds->DisplayLabel(QStringLiteral("Cpf")) : legenda});
        edCPF->setFocus();
        return false;
    }
    if (!ConfereEmpregado())
        return false;
    CalculaLimitesDependente();
    for (const char *flag : {"Ic_IR", "Ic_SF"})
        if (ds->AsString(QLatin1String(flag)).trimmed().toUpper() != QLatin1String("S"))
            ds->SetFieldValue(flag[3] == 'I' ? QStringLiteral("Dt_Limite_IR") : QStringLiteral("Dt_Limite_SF"),
                              QVariant());
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    edIdDependente->setEnabled(false);
    return gravou;
}
