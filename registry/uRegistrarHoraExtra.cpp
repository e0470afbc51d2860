#include "registry/uRegistrarHoraExtra.h"
#include "registry/uOcorrenciasCalculo.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasMovimentos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

TfRegistrarHoraExtra *fRegistrarHoraExtra = nullptr;

TfRegistrarHoraExtra::TfRegistrarHoraExtra(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fRegistrarHoraExtra", QStringLiteral("Registrar Hora Extra"), 168,
                            &TfdmKelvaran::qryHoraExtra,
                            QStringLiteral(" SELECT A.MATRICULA, A.DATA, A.PERIODO, A.IC_FERIADO, A.DIA_SEMANA, A.ANO, "
                                           "A.MES, A.QT_DOMINGOS_MES, A.QT_FERIADOS_MES, A.QT_DIAS_UTEIS_MES, "
                                           "A.SALARIO_HORA, A.PC_ADICIONAL, A.PC_NOTURNO, A.QT_HORAS, "
                                           "A.QT_HORAS_NOTURNAS, A.VR_HORAS, A.VR_REFLEXO_DSR, A.OJ394, "
                                           "A.VR_HORAS + A.VR_REFLEXO_DSR AS VR_TOTAL, B.NOME AS NO_EMPREGADO "
                                           "FROM HORA_EXTRA A, EMPREGAD B "),
                            QStringLiteral(" where A.MATRICULA = B.MATRICULA "),
                            QStringLiteral(" where A.MATRICULA = B.MATRICULA AND B.DT_DEMISSAO is null "),
                            "edMatricula", "edNome", QStringLiteral("NO_EMPREGADO")},
                           parent, dm)
{
    resize(980, 600);
    edMatricula = edMatriculaOcorrencia;
    edNome = edNomeOcorrencia;
    edData = CriaBotao("edData", QStringLiteral("DATA"), ctCalendar);
    Obrigatorio(edData, QStringLiteral("Data Hora Extra"));
    edPeriodo = CriaCombo("edPeriodo", QStringLiteral("PERIODO"), {QStringLiteral("D"), QStringLiteral("N")});
    Obrigatorio(edPeriodo, QStringLiteral("Período"));
    edIcFeriado = CriaCombo("edIcFeriado", QStringLiteral("IC_FERIADO"), {QStringLiteral("S"), QStringLiteral("N")});
    Obrigatorio(edIcFeriado, QStringLiteral("Feriado ou folga?"));
    edOJ394 = CriaCombo("edOJ394", QStringLiteral("OJ394"), {QStringLiteral("1"), QStringLiteral("0")});
    Obrigatorio(edOJ394, QStringLiteral("OJ394"));
    edQtFeriadosMes = CriaEdit("edQtFeriadosMes", QStringLiteral("QT_FERIADOS_MES"));
    edPcAdicional = CriaEdit("edPcAdicional", QStringLiteral("PC_ADICIONAL"));
    Obrigatorio(edPcAdicional, QStringLiteral("% Adicional Hora Diurna"));
    edPcNoturno = CriaEdit("edPcNoturno", QStringLiteral("PC_NOTURNO"));
    Obrigatorio(edPcNoturno, QStringLiteral("% Adicional Hora Noturna"));
    edQtHoras = CriaBotao("edQtHoras", QStringLiteral("QT_HORAS"), ctCalculator);
    Obrigatorio(edQtHoras, QStringLiteral("Qt Horas"));
    // hours of one day, "2:30" or "2,5"; above the law's two a day, asked
    if (DataSet())
        DataSet()->SetFaixa(QStringLiteral("QT_HORAS"), FaixaHorasExtrasDia());
    chkHoraExtraHabitual =
        new QCheckBox(QStringLiteral("Hora extra habitual (desmarque no caso de hora extra eventual)"), pnlCadastre);
    chkHoraExtraHabitual->setObjectName(QStringLiteral("chkHoraExtraHabitual"));
    edAno = CriaEdit("edAno", QStringLiteral("ANO"), true);
    edMes = CriaEdit("edMes", QStringLiteral("MES"), true);
    edSalarioHora = CriaEdit("edSalarioHora", QStringLiteral("SALARIO_HORA"), true);
    edDiaSemana = CriaEdit("edDiaSemana", QStringLiteral("DIA_SEMANA"), true);
    edQtDomingosMes = CriaEdit("edQtDomingosMes", QStringLiteral("QT_DOMINGOS_MES"), true);
    edQtDiasUteisMes = CriaEdit("edQtDiasUteisMes", QStringLiteral("QT_DIAS_UTEIS_MES"), true);
    edQtHorasNoturnas = CriaEdit("edQtHorasNoturnas", QStringLiteral("QT_HORAS_NOTURNAS"), true);
    edVrHoras = CriaEdit("edVrHoras", QStringLiteral("VR_HORAS"), true);
    edVrReflexoDSR = CriaEdit("edVrReflexoDSR", QStringLiteral("VR_REFLEXO_DSR"), true);
    edVrTotal = CriaEdit("edVrTotal", QStringLiteral("VR_TOTAL"), true);
    MemoObs = new QPlainTextEdit(pnlCadastre);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setReadOnly(true);
    MemoObs->setFocusPolicy(Qt::NoFocus);
    MemoObs->setPlainText(QStringLiteral("Observações:\n\nPeríodo diurno: das 5 horas até as 22 horas do mesmo dia.\n"
                                         "Período noturno: das 22 horas de um dia até as 5 horas do dia seguinte."));
    MemoObs->setMaximumHeight(90);

    Linha(QStringLiteral("Data Hora Extra"), edData, edDiaSemana);
    Linha(QStringLiteral("Período (D=Diurno, N=Noturno)"), edPeriodo);
    Linha(QStringLiteral("Feriado ou folga?"), edIcFeriado);
    Linha(QStringLiteral("Observar OJ 394 do TST"), edOJ394,
          new QLabel(QStringLiteral("<< 1 = Observar, 0 = Não observar"), pnlCadastre));
    // the notes sit beside the month's figures, so the page fits a 768-line screen
    const int linhaObs = LinhaGrade;
    Linha(QStringLiteral("Ano"), edAno);
    Linha(QStringLiteral("Mês"), edMes);
    Linha(QStringLiteral("Salário-hora"), edSalarioHora);
    Linha(QStringLiteral("Qt Domingos Mês"), edQtDomingosMes);
    Linha(QStringLiteral("Qt Feriados Mês"), edQtFeriadosMes);
    Linha(QStringLiteral("Qt Dias Úteis Mês"), edQtDiasUteisMes);
    Linha(QStringLiteral("% Adicional Hora Diurna"), edPcAdicional);
    Linha(QStringLiteral("% Adicional Hora Noturna"), edPcNoturno);
    Linha(QStringLiteral("Qt Horas"), edQtHoras, chkHoraExtraHabitual);
    Linha(QStringLiteral("Qt Horas Noturnas"), edQtHorasNoturnas);
    Linha(QStringLiteral("Valor Horas"), edVrHoras);
    Linha(QStringLiteral("Valor Reflexo DSR"), edVrReflexoDSR);
    Linha(QStringLiteral("Valor Total Horas"), edVrTotal);
    Grade->addWidget(MemoObs, linhaObs, 2, 4, 2, Qt::AlignTop);
    Grade->setRowStretch(LinhaGrade, 1);
    // tab stops in the record's order
    DeclaraOrdemTabulacao({edMatricula, edData, edPeriodo, edIcFeriado, edOJ394, edQtFeriadosMes,
                           edPcAdicional, edPcNoturno, edQtHoras, chkHoraExtraHabitual});
    Chave << edData << edPeriodo;

    connect(edData, &TqxDBEdit::OnExit, this, Protegido([this] { edDataExit(); }));
    connect(edIcFeriado, &TqxDBComboBox::OnExit, this, Protegido([this] { edIcFeriadoExit(); }));
    connect(edPeriodo, &TqxDBComboBox::OnExit, this, Protegido([this] { edPeriodoExit(); }));
    connect(edQtFeriadosMes, &TqxDBEdit::OnExit, this, Protegido([this] { edQtFeriadosMesExit(); }));
    connect(edQtHoras, &TqxDBEdit::OnExit, this, Protegido([this] { CalculaValoresHoraExtra(); }));
    connect(chkHoraExtraHabitual, &QCheckBox::clicked, this, Protegido([this] { CalculaValoresHoraExtra(); }));
    if (DataSet())
        connect(DataSet(), &TqxDataSource::RecordChanged, this, [this] { mostraHabitual(); });
    LigaCamposCadastro();
}

TfRegistrarHoraExtra::~TfRegistrarHoraExtra()
{
    if (fRegistrarHoraExtra == this)
        fRegistrarHoraExtra = nullptr;
}

void TfRegistrarHoraExtra::mostraHabitual()
{
    // browsing: the box tells whether the row shown was habitual overtime
    if (DataSet() && DataSet()->Active() && !emEdicao())
        chkHoraExtraHabitual->setChecked(DataSet()->AsFloat(QStringLiteral("VR_REFLEXO_DSR")) > 0);
}

void TfRegistrarHoraExtra::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("PERIODO"), QStringLiteral("D"));
    ds->SetFieldValue(QStringLiteral("OJ394"), QStringLiteral("1"));
    ds->SetFieldValue(QStringLiteral("IC_FERIADO"), QStringLiteral("N"));
    ds->SetFieldValue(QStringLiteral("PC_ADICIONAL"), 50);
    ds->SetFieldValue(QStringLiteral("PC_NOTURNO"), 0);
    ds->SetFieldValue(QStringLiteral("QT_HORAS"), 0);
    chkHoraExtraHabitual->setChecked(true);
    edPcNoturno->setEnabled(false);
    edMatricula->setFocus();
}

void TfRegistrarHoraExtra::btnChangeClick()
{
    if (!IniciaAlteracao(MatriculaNoRegistro(QStringLiteral("MATRICULA"))))
        return;
    edPcNoturno->setEnabled(DataSet()->AsString(QStringLiteral("PERIODO")) == QLatin1String("N"));
    edIcFeriado->setFocus();
}

bool TfRegistrarHoraExtra::btnExcludeClick()
{
    return ExcluiConfirmado(MatriculaNoRegistro(QStringLiteral("MATRICULA")),
                            QStringLiteral("Eliminar o registro?"));
}

bool TfRegistrarHoraExtra::btnSaveClick()
{
    if (!ProntoParaGravar())
        return false;
    // the values of what the boxes hold now, whichever box was changed last
    // (a rate changed and saved at once kept the values of the old rate)
    CalculaValoresHoraExtra();
    TEditBuffer *ds = DataSet();
    // a paid-rest reflection over a month without working days cannot be
    // right: nothing is stored
    if (HoraExtraGeraDSR(chkHoraExtraHabitual->isChecked(), ds->AsFloat(QStringLiteral("QT_HORAS"))) &&
        ds->AsInteger(QStringLiteral("QT_DIAS_UTEIS_MES")) <= 0) {
        ExibeMensagem(TTipoMensagem::mtError, MSG_SEM_DIAS_UTEIS);
        return false;
    }
    return GravaRegistro();
}

void TfRegistrarHoraExtra::edDataExit()
{
    if (!emEdicao())
        return;
    const QDate d = LeData(edData->text());
    if (!d.isValid())
        return;
    if (d < DATA_PEC_66_2012) {
        ShowMessage(MSG_PEC_66_2012);
        edData->setFocus();
        return;
    }
    const int m = MatriculaDigitada();
    if (m <= 0)
        return;
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("SALARIO_HORA"), CalculaSalarioHora(dm(), QString::number(m), DataTexto(d)));
    ds->SetFieldValue(QStringLiteral("ANO"), d.year());
    ds->SetFieldValue(QStringLiteral("MES"), d.month());
    ds->SetFieldValue(QStringLiteral("DIA_SEMANA"), DiaSemana(d));
    const TDiasMes dias = ContaDiasMes(dm(), m, d.year(), d.month());
    ds->SetFieldValue(QStringLiteral("QT_DOMINGOS_MES"), dias.Domingos);
    ds->SetFieldValue(QStringLiteral("QT_FERIADOS_MES"), dias.Feriados);
    ds->SetFieldValue(QStringLiteral("QT_DIAS_UTEIS_MES"), dias.DiasUteis);
    const TFeriadoFolga f = VerificaFeriadoFolga(dm(), m, d);
    ds->SetFieldValue(QStringLiteral("IC_FERIADO"), f.IcFeriado);
    ds->SetFieldValue(QStringLiteral("PC_ADICIONAL"), f.PcAdicional);
}

void TfRegistrarHoraExtra::edIcFeriadoExit()
{
    if (!emEdicao())
        return;
    const QString flag = GravaCombo(edIcFeriado).toUpper();
    DataSet()->SetFieldValue(QStringLiteral("PC_ADICIONAL"), flag == QLatin1String("N") ? 50 : 100);
}

void TfRegistrarHoraExtra::edPeriodoExit()
{
    if (!emEdicao())
        return;
    const QString periodo = GravaCombo(edPeriodo).toUpper();
    if (periodo == QLatin1String("D")) {
        DataSet()->SetFieldValue(QStringLiteral("PC_NOTURNO"), 0);
        DataSet()->SetFieldValue(QStringLiteral("QT_HORAS_NOTURNAS"), 0);
        edPcNoturno->setEnabled(false);
    } else if (periodo == QLatin1String("N")) {
        DataSet()->SetFieldValue(QStringLiteral("PC_NOTURNO"), 20);
        DataSet()->SetFieldValue(QStringLiteral("QT_HORAS_NOTURNAS"), 0);
        edPcNoturno->setEnabled(true);
    }
}

void TfRegistrarHoraExtra::edQtFeriadosMesExit()
{
    if (!emEdicao())
        return;
    const QDate d = LeData(edData->text());
    if (!d.isValid())
        return;
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("QT_DIAS_UTEIS_MES"), d.daysInMonth() -
                                                               ds->AsInteger(QStringLiteral("QT_DOMINGOS_MES")) -
                                                               ds->AsInteger(QStringLiteral("QT_FERIADOS_MES")));
}

void TfRegistrarHoraExtra::CalculaValoresHoraExtra()
{
    if (!emEdicao())
        return;
    TEditBuffer *ds = DataSet();
    const QString periodo = ds->AsString(QStringLiteral("PERIODO")).trimmed().toUpper();
    if (periodo != QLatin1String("D") && periodo != QLatin1String("N"))
        return;
    TDiasMes dias;
    dias.Domingos = ds->AsInteger(QStringLiteral("QT_DOMINGOS_MES"));
    dias.Feriados = ds->AsInteger(QStringLiteral("QT_FERIADOS_MES"));
    dias.DiasUteis = ds->AsInteger(QStringLiteral("QT_DIAS_UTEIS_MES"));
    // computed whole before anything is shown: a refusal keeps the values
    const TValoresHoraExtra v = ::CalculaValoresHoraExtra(
        periodo, ds->AsFloat(QStringLiteral("PC_ADICIONAL")), ds->AsFloat(QStringLiteral("PC_NOTURNO")),
        ds->AsFloat(QStringLiteral("QT_HORAS")), ds->AsFloat(QStringLiteral("SALARIO_HORA")), dias,
        chkHoraExtraHabitual->isChecked());
    if (periodo == QLatin1String("N"))
        ds->SetFieldValue(QStringLiteral("QT_HORAS_NOTURNAS"), v.QtHorasNoturnas);
    ds->SetFieldValue(QStringLiteral("VR_HORAS"), v.VrHoras);
    ds->SetFieldValue(QStringLiteral("VR_REFLEXO_DSR"), v.VrReflexoDSR);
    ds->SetFieldValue(QStringLiteral("VR_TOTAL"), v.VrTotal);
}
