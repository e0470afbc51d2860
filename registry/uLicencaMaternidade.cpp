#include "registry/uLicencaMaternidade.h"
#include "registry/uAuxilioDoenca.h"
#include "registry/uOcorrenciasCalculo.h"

#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/kvCadastroComum.h"

#include <QGridLayout>

TfLicencaMaternidade *fLicencaMaternidade = nullptr;
TfAuxilioDoenca *fAuxilioDoenca = nullptr;

namespace {
// The four hidden boxes of the year and month columns.
void ocultos(TfRegistroOcorrencia *, QList<TqxDBEdit *> boxes)
{
    for (TqxDBEdit *e : boxes) {
        e->setReadOnly(true);
        e->hide();
    }
}

void anosMeses(TEditBuffer *ds)
{
    const QDate ini = ds->AsDate(QStringLiteral("Dt_Inicio")), fim = ds->AsDate(QStringLiteral("Dt_Fim"));
    ds->SetFieldValue(QStringLiteral("Ano_Ini"), ini.year());
    ds->SetFieldValue(QStringLiteral("Mes_Ini"), ini.month());
    ds->SetFieldValue(QStringLiteral("Ano_Fim"), fim.year());
    ds->SetFieldValue(QStringLiteral("Mes_Fim"), fim.month());
}
} // namespace

// ---- maternity leave -------------------------------------------------------------------

TfLicencaMaternidade::TfLicencaMaternidade(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fLicencaMaternidade", QStringLiteral("Registrar Licença-maternidade"), 175,
                            &TfdmKelvaran::qryLicMat, QStringLiteral(" select L.*, E.Nome from Lic_Mat L, Empregad E "),
                            QStringLiteral(" where L.Matricula = E.Matricula "),
                            QStringLiteral(" where L.Matricula = E.Matricula  and E.Dt_Demissao is null "),
                            "edtMatricula", "edtNome", QStringLiteral("Nome")},
                           parent, dm)
{
    resize(900, 420);
    edtMatricula = edMatriculaOcorrencia;
    edtNome = edNomeOcorrencia;
    edtDtInicio = CriaBotao("edtDtInicio", QStringLiteral("Dt_Inicio"), ctCalendar);
    Obrigatorio(edtDtInicio, QStringLiteral("Data Início"));
    edtPrazo = CriaEdit("edtPrazo", QStringLiteral("Prazo"));
    edtPrazo->setMaximumWidth(80);
    Obrigatorio(edtPrazo, QStringLiteral("Prazo"));
    edtDtFim = CriaEdit("edtDtFim", QStringLiteral("Dt_Fim"), true);
    edtDtFim->setMaximumWidth(120);
    edDtParto = CriaBotao("edDtParto", QStringLiteral("Dt_Parto"), ctCalendar);
    edDtFimEstabilidade = CriaEdit("edDtFimEstabilidade", QStringLiteral("Dt_Fim_Estabilidade"), true);
    edDtFimEstabilidade->setMaximumWidth(120);
    edtAnoIni = CriaEdit("edtAnoIni", QStringLiteral("Ano_Ini"));
    edtMesIni = CriaEdit("edtMesIni", QStringLiteral("Mes_Ini"));
    edtAnoFim = CriaEdit("edtAnoFim", QStringLiteral("Ano_Fim"));
    edtMesFim = CriaEdit("edtMesFim", QStringLiteral("Mes_Fim"));
    ocultos(this, {edtAnoIni, edtMesIni, edtAnoFim, edtMesFim});
    Linha(QStringLiteral("Data Início"), edtDtInicio);
    Linha(QStringLiteral("Prazo (dias)"), edtPrazo);
    Linha(QStringLiteral("Data Fim"), edtDtFim);
    Linha(QStringLiteral("Data Parto"), edDtParto);
    Linha(QStringLiteral("Data Fim Estabilidade"), edDtFimEstabilidade);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edtMatricula, edtDtInicio, edtPrazo, edDtParto});
    Chave << edtDtInicio;

    connect(edtPrazo, &TqxDBEdit::OnExit, this, Protegido([this] { CalculaDatasLicenca(); }));
    connect(edDtParto, &TqxDBEdit::OnExit, this, Protegido([this] { CalculaDatasLicenca(); }));
    LigaCamposCadastro();
}

TfLicencaMaternidade::~TfLicencaMaternidade()
{
    if (fLicencaMaternidade == this)
        fLicencaMaternidade = nullptr;
}

void TfLicencaMaternidade::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Prazo"), PRAZO_LICENCA_MATERNIDADE);
    edtMatricula->setFocus();
}

void TfLicencaMaternidade::btnChangeClick()
{
    if (!IniciaAlteracao(RegistroEscolhido()))
        return;
    edtPrazo->setFocus();
}

bool TfLicencaMaternidade::btnExcludeClick()
{
    return ExcluiConfirmado(RegistroEscolhido(), QStringLiteral("Confirma a exclusão?"));
}

bool TfLicencaMaternidade::confereEmpregada()
{
    if (!ConfereEmpregado())
        return false;
    const QString sexo =
        RecuperaEmpregado(dm(), QString::number(MatriculaDigitada()), QStringLiteral("Sexo")).trimmed().toUpper();
    if (sexo != QLatin1String("FEMININO")) {
        DataSet()->SetFieldValue(QStringLiteral("Nome"), QVariant());
        ShowMessage(QStringLiteral("Empregado não é do sexo feminino!"));
        edtMatricula->setFocus();
        return false;
    }
    return true;
}

bool TfLicencaMaternidade::edMatriculaExit()
{
    if (!emEdicao() || edtMatricula->text().trimmed().isEmpty())
        return false;
    return confereEmpregada();
}

void TfLicencaMaternidade::CalculaDatasLicenca()
{
    if (!emEdicao())
        return;
    TEditBuffer *ds = DataSet();
    const TDatasLicenca d = ::CalculaDatasLicenca(LeData(edtDtInicio->text()), edtPrazo->text(),
                                                  ds->AsDate(QStringLiteral("Dt_Parto")));
    if (d.DtFim.isValid())
        ds->SetFieldValue(QStringLiteral("Dt_Fim"), d.DtFim);
    if (d.DtFimEstabilidade.isValid())
        ds->SetFieldValue(QStringLiteral("Dt_Fim_Estabilidade"), d.DtFimEstabilidade);
}

bool TfLicencaMaternidade::btnSaveClick()
{
    if (!ProntoParaGravar())
        return false;
    TEditBuffer *ds = DataSet();
    // a leave is stored only for a registered female employee, whatever the
    // boxes left before
    if (!confereEmpregada())
        return false;
    if (!ds->AsDate(QStringLiteral("Dt_Fim")).isValid())
        throw EKelvaran(MensagemDataInvalida(edtDtFim->text(), qxLegenda(edtDtFim)));
    anosMeses(ds);
    return GravaRegistro();
}

// ---- sick-leave aid -----------------------------------------------------------------------

TfAuxilioDoenca::TfAuxilioDoenca(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fAuxilioDoenca", QStringLiteral("Registrar Auxílio-doença (normal)"), 180,
                            &TfdmKelvaran::qryAuxDoenca,
                            QStringLiteral(" select A.*, E.Nome from A_Doenca A, Empregad E "),
                            QStringLiteral(" where A.Matricula = E.Matricula "),
                            QStringLiteral(" where A.Matricula = E.Matricula  and E.Dt_Demissao is null "),
                            "edtMatricula", "edtNome", QStringLiteral("Nome")},
                           parent, dm)
{
    resize(900, 360);
    edtMatricula = edMatriculaOcorrencia;
    edtNome = edNomeOcorrencia;
    edtDtInicio = CriaBotao("edtDtInicio", QStringLiteral("Dt_Inicio"), ctCalendar);
    Obrigatorio(edtDtInicio, QStringLiteral("Data Início"));
    edtDtFim = CriaBotao("edtDtFim", QStringLiteral("Dt_Fim"), ctCalendar);
    Obrigatorio(edtDtFim, QStringLiteral("Data Fim"));
    edtAnoIni = CriaEdit("edtAnoIni", QStringLiteral("Ano_Ini"));
    edtMesIni = CriaEdit("edtMesIni", QStringLiteral("Mes_Ini"));
    edtAnoFim = CriaEdit("edtAnoFim", QStringLiteral("Ano_Fim"));
    edtMesFim = CriaEdit("edtMesFim", QStringLiteral("Mes_Fim"));
    ocultos(this, {edtAnoIni, edtMesIni, edtAnoFim, edtMesFim});
    Linha(QStringLiteral("Data Início"), edtDtInicio);
    Linha(QStringLiteral("Data Fim"), edtDtFim);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edtMatricula, edtDtInicio, edtDtFim});
    Chave << edtDtInicio;
    LigaCamposCadastro();
}

TfAuxilioDoenca::~TfAuxilioDoenca()
{
    if (fAuxilioDoenca == this)
        fAuxilioDoenca = nullptr;
}

void TfAuxilioDoenca::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    edtMatricula->setFocus();
}

void TfAuxilioDoenca::btnChangeClick()
{
    if (!IniciaAlteracao(RegistroEscolhido()))
        return;
    edtDtFim->setFocus();
}

bool TfAuxilioDoenca::btnExcludeClick()
{
    return ExcluiConfirmado(RegistroEscolhido(), QStringLiteral("Confirma a exclusão?"));
}

bool TfAuxilioDoenca::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    SaiDoCampo();
    // a period without a known end stays open until the last storable day
    if (!LeData(edtDtFim->text()).isValid()) {
        ds->SetFieldValue(QStringLiteral("Dt_Fim"), FIM_AUXILIO_DOENCA_ABERTO);
        edtDtFim->LoadField();
    }
    if (DataValidateControl(pnlCadastre))
        return false;
    if (edtNome->text().trimmed().isEmpty() && !ConfereEmpregado())
        return false;
    const QDate ini = ds->AsDate(QStringLiteral("Dt_Inicio")), fim = ds->AsDate(QStringLiteral("Dt_Fim"));
    if (!kvcadastro::PeriodoEmOrdem(ini, fim, edtDtFim, edtDtInicio->text(), edtDtFim->text()))
        return false;
    anosMeses(ds);
    return GravaRegistro();
}
