#include "registry/uRegistrarAdicionalNoturno.h"
#include "components/qxComum.h"
#include "registry/uOcorrenciasCalculo.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasHorarios.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TfRegistrarAdicionalNoturno *fRegistrarAdicionalNoturno = nullptr;



TfRegistrarAdicionalNoturno::TfRegistrarAdicionalNoturno(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fRegistrarAdicionalNoturno", QStringLiteral("Registrar Adicional Noturno"), 174,
                            &TfdmKelvaran::qryAdNoturno,
                            QStringLiteral(" SELECT A.MATRICULA, A.ANO, A.MES, A.QT_DOMINGOS_MES, A.QT_FERIADOS_MES, "
                                           "A.QT_DIAS_UTEIS_MES, A.SALARIO_HORA, A.PC_NOTURNO, A.QT_HORAS, "
                                           "A.QT_HORAS_NOTURNAS, A.VR_ADICIONAL, A.VR_REFLEXO_DSR, A.OJ394, "
                                           "A.VR_ADICIONAL + A.VR_REFLEXO_DSR AS VR_TOTAL, B.NOME AS NO_EMPREGADO "
                                           "FROM AD_NOTURNO A, EMPREGAD B "),
                            QStringLiteral(" where A.MATRICULA = B.MATRICULA "),
                            QStringLiteral(" where A.MATRICULA = B.MATRICULA    and B.DT_DEMISSAO is null "),
                            "edMatricula", "edNome", QStringLiteral("NO_EMPREGADO")},
                           parent, dm)
{
    resize(900, 520);
    edMatricula = edMatriculaOcorrencia;
    edNome = edNomeOcorrencia;
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << QString::number(m);
    edMes = CriaCombo("edMes", QStringLiteral("MES"), meses);
    edAno = CriaEdit("edAno", QStringLiteral("ANO"));
    edAno->setMaximumWidth(80);
    chkNaoCalcularDSR = new QCheckBox(QStringLiteral("Não calcular DSR (empregado com horas de período noturno "
                                                     "incluídas na jornada de trabalho)"),
                                      pnlCadastre);
    chkNaoCalcularDSR->setObjectName(QStringLiteral("chkNaoCalcularDSR"));
    edOJ394 = CriaCombo("edOJ394", QStringLiteral("OJ394"), {QStringLiteral("1"), QStringLiteral("0")});
    Obrigatorio(edOJ394, QStringLiteral("OJ394"));
    edPcNoturno = CriaEdit("edPcNoturno", QStringLiteral("PC_NOTURNO"));
    Obrigatorio(edPcNoturno, QStringLiteral("% Adicional Noturno"));
    edQtHoras = CriaBotao("edQtHoras", QStringLiteral("QT_HORAS"), ctCalculator);
    Obrigatorio(edQtHoras, QStringLiteral("Qt Horas"));
    edSalarioHora = CriaEdit("edSalarioHora", QStringLiteral("SALARIO_HORA"), true);
    edQtDomingosMes = CriaEdit("edQtDomingosMes", QStringLiteral("QT_DOMINGOS_MES"), true);
    edQtFeriadosMes = CriaEdit("edQtFeriadosMes", QStringLiteral("QT_FERIADOS_MES"), true);
    edQtDiasUteisMes = CriaEdit("edQtDiasUteisMes", QStringLiteral("QT_DIAS_UTEIS_MES"), true);
    edQtHorasNoturnas = CriaEdit("edQtHorasNoturnas", QStringLiteral("QT_HORAS_NOTURNAS"), true);
    edVrAdicional = CriaEdit("edVrAdicional", QStringLiteral("VR_ADICIONAL"), true);
    edVrReflexoDSR = CriaEdit("edVrReflexoDSR", QStringLiteral("VR_REFLEXO_DSR"), true);
    edVrTotal = CriaEdit("edVrTotal", QStringLiteral("VR_TOTAL"), true);

    Linha(QStringLiteral("Mês"), edMes);
    Linha(QStringLiteral("Ano"), edAno);
    Grade->addWidget(chkNaoCalcularDSR, LinhaGrade++, 0, 1, 4);
    Linha(QStringLiteral("Observar OJ 394 do TST"), edOJ394,
          new QLabel(QStringLiteral("<< 1 = Observar, 0 = Não observar"), pnlCadastre));
    Linha(QStringLiteral("Salário-hora"), edSalarioHora);
    Linha(QStringLiteral("Qt Domingos Mês"), edQtDomingosMes);
    Linha(QStringLiteral("Qt Feriados Mês"), edQtFeriadosMes);
    Linha(QStringLiteral("Qt Dias Úteis Mês"), edQtDiasUteisMes);
    Linha(QStringLiteral("% Adicional Noturno"), edPcNoturno);
    Linha(QStringLiteral("Qt Horas"), edQtHoras);
    Linha(QStringLiteral("Qt Horas Noturnas"), edQtHorasNoturnas);
    Linha(QStringLiteral("Valor Adicional"), edVrAdicional);
    Linha(QStringLiteral("Valor Reflexo DSR"), edVrReflexoDSR);
    Linha(QStringLiteral("Valor Total Horas"), edVrTotal);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edMatricula, edMes, edAno, chkNaoCalcularDSR, edOJ394, edPcNoturno, edQtHoras});
    Chave << edMes << edAno;

    connect(edAno, &TqxDBEdit::OnExit, this, Protegido([this] { CalculaMesAdicional(); }));
    connect(edQtHoras, &TqxDBEdit::OnEnter, this, Protegido([this] { CalculaMesAdicional(); }));
    connect(edQtHoras, &TqxDBEdit::OnExit, this, Protegido([this] { CalculaValoresAdicional(); }));
    connect(chkNaoCalcularDSR, &QCheckBox::clicked, this, Protegido([this] { CalculaValoresAdicional(); }));
    LigaCamposCadastro();
}

TfRegistrarAdicionalNoturno::~TfRegistrarAdicionalNoturno()
{
    if (fRegistrarAdicionalNoturno == this)
        fRegistrarAdicionalNoturno = nullptr;
}

void TfRegistrarAdicionalNoturno::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    prvHoNoturnasContratuais = prvHoNoturnasRealizaveis = prvHoNoturnasNaoRealizadas = 0;
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("MES"), Hoje().month());
    ds->SetFieldValue(QStringLiteral("ANO"), Hoje().year());
    ds->SetFieldValue(QStringLiteral("OJ394"), QStringLiteral("1"));
    ds->SetFieldValue(QStringLiteral("PC_NOTURNO"), 20);
    ds->SetFieldValue(QStringLiteral("QT_HORAS"), 0);
    chkNaoCalcularDSR->setChecked(false);
    edMatricula->setFocus();
}

void TfRegistrarAdicionalNoturno::btnChangeClick()
{
    if (!IniciaAlteracao(MatriculaNoRegistro(QStringLiteral("MATRICULA"))))
        return;
    prvHoNoturnasContratuais = prvHoNoturnasRealizaveis = prvHoNoturnasNaoRealizadas = 0;
    chkNaoCalcularDSR->setChecked(DataSet()->AsFloat(QStringLiteral("QT_HORAS")) != 0);
    edOJ394->setFocus();
}

bool TfRegistrarAdicionalNoturno::btnExcludeClick()
{
    return ExcluiConfirmado(MatriculaNoRegistro(QStringLiteral("MATRICULA")),
                            QStringLiteral("Eliminar o registro?"));
}

bool TfRegistrarAdicionalNoturno::edMatriculaExit()
{
    if (!TfRegistroOcorrencia::edMatriculaExit())
        return false;
    prvHoNoturnasContratuais = CalculaHorasNoturnasJornada(dm(), QString::number(MatriculaDigitada()));
    chkNaoCalcularDSR->setChecked(prvHoNoturnasContratuais > 0);
    if (prvHoNoturnasContratuais > 0)
        DataSet()->SetFieldValue(QStringLiteral("QT_HORAS"), prvHoNoturnasContratuais);
    qxFocoSegue(edMes);
    return true;
}

void TfRegistrarAdicionalNoturno::CalculaMesAdicional()
{
    if (!emEdicao())
        return;
    // "Ano" and "Mês" as typed; a text that is not a whole number is refused
    // before anything is computed
    const int ano = qxInteiroDaCaixa(edAno, edAno->text());
    const int mes = qxInteiroDaCaixa(edMes, edMes->currentText());
    const QDate primeiro(ano, mes, 1);
    const int m = MatriculaDigitada();
    if (!primeiro.isValid() || m <= 0)
        return;
    const QString mat = QString::number(m);
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("SALARIO_HORA"), CalculaSalarioHora(dm(), mat, DataTexto(primeiro)));
    const TDiasMes dias = ContaDiasMes(dm(), m, ano, mes);
    ds->SetFieldValue(QStringLiteral("QT_DOMINGOS_MES"), dias.Domingos);
    ds->SetFieldValue(QStringLiteral("QT_FERIADOS_MES"), dias.Feriados);
    ds->SetFieldValue(QStringLiteral("QT_DIAS_UTEIS_MES"), dias.DiasUteis);
    // the month's night hours as the salary run's automatic premium reads
    // them; the monthly hours stay those taken on leaving "Matrícula"
    THorasNoturnasJornada horas = HorasNoturnasJornadaMes(dm(), mat, QString::number(ano), QString::number(mes));
    prvHoNoturnasRealizaveis = horas.Realizaveis;
    prvHoNoturnasNaoRealizadas = horas.NaoRealizadas;
    horas.Contratuais = prvHoNoturnasContratuais;
    const double proposta = horas.Devidas();
    if (proposta > 0)
        ds->SetFieldValue(QStringLiteral("QT_HORAS"), proposta);
    // leaving "Ano" by Tab or Enter takes the user on to "Qt Horas"; a box
    // he clicked, or Shift+Tab back, keeps the focus where he sent it
    if (!edQtHoras->hasFocus() && edAno->MotivoSaida() == Qt::TabFocusReason)
        edQtHoras->setFocus();
}

void TfRegistrarAdicionalNoturno::CalculaValoresAdicional(bool propoeOJ394)
{
    if (!emEdicao())
        return;
    TEditBuffer *ds = DataSet();
    TDiasMes dias;
    dias.Domingos = ds->AsInteger(QStringLiteral("QT_DOMINGOS_MES"));
    dias.Feriados = ds->AsInteger(QStringLiteral("QT_FERIADOS_MES"));
    dias.DiasUteis = ds->AsInteger(QStringLiteral("QT_DIAS_UTEIS_MES"));
    const TValoresAdicional v =
        ::CalculaValoresAdicional(ds->AsFloat(QStringLiteral("PC_NOTURNO")), ds->AsFloat(QStringLiteral("QT_HORAS")),
                                  ds->AsFloat(QStringLiteral("SALARIO_HORA")), dias, chkNaoCalcularDSR->isChecked());
    ds->SetFieldValue(QStringLiteral("QT_HORAS_NOTURNAS"), v.QtHorasNoturnas);
    ds->SetFieldValue(QStringLiteral("VR_ADICIONAL"), v.VrAdicional);
    ds->SetFieldValue(QStringLiteral("VR_REFLEXO_DSR"), v.VrReflexoDSR);
    ds->SetFieldValue(QStringLiteral("VR_TOTAL"), v.VrTotal);
    if (propoeOJ394)
        ds->SetFieldValue(QStringLiteral("OJ394"), v.OJ394);
}

bool TfRegistrarAdicionalNoturno::btnSaveClick()
{
    if (!ProntoParaGravar())
        return false;
    // the values of what the boxes hold now, whichever box was changed last
    CalculaValoresAdicional(false);
    TEditBuffer *ds = DataSet();
    if (!chkNaoCalcularDSR->isChecked() && ds->AsFloat(QStringLiteral("VR_ADICIONAL")) != 0 &&
        ds->AsInteger(QStringLiteral("QT_DIAS_UTEIS_MES")) <= 0) {
        ExibeMensagem(TTipoMensagem::mtError, MSG_SEM_DIAS_UTEIS);
        return false;
    }
    try {
        ds->Post();
        // OJ394 with the other columns: only what changed, over the row read
        ds->ApplyUpdates();
    } catch (const EBancoDados &e) {
        ShowDatabaseError(e);
        ds->Edit();
        return false;
    }
    NavigationMode();
    HabilitaChave(false);
    return true;
}
