#include "termination/uProcessarAviso.h"
#include "termination/uAvisoPrevio.h"

#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "reports/udmRave.h"
#include "screens/uListaAba.h"
#include "reports/uGuiasComum.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfProcessarAviso *fProcessarAviso = nullptr;

namespace {

const QString SELECT_AVISO = QStringLiteral(
    " SELECT A.MATRICULA, B.NOME AS NO_EMPREGADO, A.INICIATIVA, A.TIPO, A.MOTIVO, A.DT_INICIO, A.QT_DIAS_AVISO, "
    "A.DT_FIM, A.QT_DIAS_CORRIDOS, A.QT_DIAS_AJUSTADOS, A.DT_FIM_AJUSTADA, A.TEMPO_SERVICO, A.DT_PAGAMENTO, "
    "A.LOCALDATA, B.DT_ADMISSAO FROM A_PREVIO A, EMPREGAD B ");

// A number field as the record holds it; nothing when it is empty.
std::optional<int> Inteiro(const TEditBuffer &ds, const QString &campo)
{
    const QVariant v = ds.FieldValue(campo);
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return ds.AsInteger(campo);
}

} // namespace

TfProcessarAviso::TfProcessarAviso(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fProcessarAviso", QStringLiteral("Processar Aviso Prévio"), 360,
                            &TfdmKelvaran::qryAviso, SELECT_AVISO, QStringLiteral(" WHERE A.MATRICULA = B.MATRICULA "),
                            QStringLiteral(" WHERE A.MATRICULA = B.MATRICULA    AND B.DT_DEMISSAO IS NULL "),
                            "edMatricula", "edNoEmpregado", QStringLiteral("NO_EMPREGADO")},
                           parent, dm)
{
    resize(900, 620);
    edMatricula = edMatriculaOcorrencia;
    edNoEmpregado = edNomeOcorrencia;
    if (DataSet()) {
        // the list shows the record's columns; the admission and the computed days are on the record page
        DataSet()->SetVisivel(QStringLiteral("DT_ADMISSAO"), false);
        DataSet()->SetVisivel(QStringLiteral("QT_DIAS_INDENIZADOS"), false);
    }

    edIniciativa = CriaCombo("edIniciativa", QStringLiteral("INICIATIVA"), {});
    CarregaIniciativas(edIniciativa);
    edDtAdmissao = CriaEdit("edDtAdmissao", QStringLiteral("DT_ADMISSAO"), true);
    edMotivo = CriaCombo("edMotivo", QStringLiteral("MOTIVO"), {});
    // the motive offered follows the initiative; a record's own motive text
    // stays until the preview checks its code
    edMotivo->SetListaAberta(true);
    edTipo = CriaCombo("edTipo", QStringLiteral("TIPO"), {QStringLiteral("Trabalhado"), QStringLiteral("Indenizado")});
    Obrigatorio(edTipo, QStringLiteral("Tipo"));
    edDtInicio = CriaBotao("edDtInicio", QStringLiteral("DT_INICIO"), ctCalendar);
    Obrigatorio(edDtInicio, QStringLiteral("Data Início Aviso"));
    edQtDiasAviso = CriaEdit("edQtDiasAviso", QStringLiteral("QT_DIAS_AVISO"), true);
    edDtFim = CriaEdit("edDtFim", QStringLiteral("DT_FIM"), true);
    Obrigatorio(edDtFim, QStringLiteral("Data Fim Aviso"));
    edQtDiasAjustados = CriaEdit("edQtDiasAjustados", QStringLiteral("QT_DIAS_AJUSTADOS"));
    edDtFimAjustada = CriaEdit("edDtFimAjustada", QStringLiteral("DT_FIM_AJUSTADA"), true);
    edQtDiasIndenizados = CriaEdit("edQtDiasIndenizados", QStringLiteral("QT_DIAS_INDENIZADOS"), true);
    edTempoServico = CriaEdit("edTempoServico", QStringLiteral("TEMPO_SERVICO"), true);
    edDtPagamento = CriaBotao("edDtPagamento", QStringLiteral("DT_PAGAMENTO"), ctCalendar);
    edLocalData = CriaEdit("edLocalData", QStringLiteral("LOCALDATA"));
    edQtDiasCorridos = CriaEdit("edQtDiasCorridos", QStringLiteral("QT_DIAS_CORRIDOS"), true);
    for (QWidget *w : std::initializer_list<QWidget *>{edQtDiasAviso, edQtDiasAjustados, edQtDiasIndenizados,
                                                       edTempoServico, edQtDiasCorridos})
        w->setMaximumWidth(90);
    for (QWidget *w : std::initializer_list<QWidget *>{edDtAdmissao, edDtFim, edDtFimAjustada})
        w->setMaximumWidth(150);
    edLocalData->setMinimumWidth(420);

    Linha(QStringLiteral("Iniciativa"), edIniciativa);
    Linha(QStringLiteral("Data Admissão"), edDtAdmissao);
    Linha(QStringLiteral("Motivo"), edMotivo);
    Linha(QStringLiteral("Tipo"), edTipo);
    Linha(QStringLiteral("Data Início Aviso"), edDtInicio);
    Linha(QStringLiteral("Quantidade Dias Aviso"), edQtDiasAviso);
    Linha(QStringLiteral("Data Fim Aviso"), edDtFim);
    Linha(QStringLiteral("Quantidade Dias Corridos"), edQtDiasCorridos);
    Linha(QStringLiteral("Quantidade de dias a serem cumpridos"), edQtDiasAjustados);
    Linha(QStringLiteral("Data Fim Ajustada"), edDtFimAjustada);
    Linha(QStringLiteral("Quantidade de dias a serem indenizados"), edQtDiasIndenizados);
    Linha(QStringLiteral("Tempo Serviço"), edTempoServico);
    Linha(QStringLiteral("Data Sugerida Pagamento"), edDtPagamento);
    Linha(QStringLiteral("Local e Data"), edLocalData);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edMatricula, edIniciativa, edMotivo, edTipo, edDtInicio, edQtDiasAjustados,
                           edDtPagamento, edLocalData});
    DiasEditaveis(false);

    // the letter, from the list
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), Lista->pnlActions);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), Lista->pnlActions);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), Lista->pnlActions);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkSemPolegar->setChecked(true);
    if (auto *la = qobject_cast<QHBoxLayout *>(Lista->pnlActions->layout())) {
        la->addWidget(btnImprimir);
        la->addWidget(btnVisualizar);
        la->addWidget(chkSemPolegar);
    }

    connect(edIniciativa, &TqxDBComboBox::OnChange, this, Protegido([this] { edIniciativaChange(); }));
    connect(edIniciativa, &TqxDBComboBox::OnExit, this, Protegido([this] { edIniciativaChange(); }));
    connect(edTipo, &TqxDBComboBox::OnChange, this, Protegido([this] { edTipoChange(); }));
    connect(edDtInicio, &TqxDBEdit::OnExit, this, Protegido([this] { edDtInicioExit(); }));
    connect(edQtDiasAjustados, &TqxDBEdit::OnExit, this, Protegido([this] { edQtDiasAjustadosExit(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(true); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(false); }));
    edDtInicio->installEventFilter(this);
    LigaCamposCadastro();
}

TfProcessarAviso::~TfProcessarAviso()
{
    if (fProcessarAviso == this)
        fProcessarAviso = nullptr;
}

// ---- small helpers -----------------------------------------------------------------------------

void TfProcessarAviso::CarregaIniciativas(QComboBox *combo)
{
    combo->clear();
    combo->addItems({QStringLiteral("Empregador"), QStringLiteral("Empregado"), QStringLiteral("Ambos")});
}

void TfProcessarAviso::CarregaMotivosAviso(const QString &iniciativa)
{
    edMotivo->clear();
    const QString motivo = MotivoAviso(iniciativa);
    if (!motivo.isEmpty())
        edMotivo->addItem(motivo);
    edMotivo->SetText(motivo);
}

void TfProcessarAviso::RecuperaLocalData()
{
    const int m = MatriculaDigitada();
    prvLocalData = m > 0 ? ::RecuperaLocalData(dm(), m) : QString();
}

void TfProcessarAviso::CarregaEmpregado(int matricula)
{
    prvDtFimContrato = QDate();
    prvMunicipio = QStringLiteral("0");
    if (const auto e = CarregaEmpregadoAviso(dm(), matricula)) {
        prvDtAdmissao = e->DtAdmissao;
        prvDtFimContrato = e->DtFimContrato;
        prvMunicipio = e->Municipio;
        prvLocalData = e->LocalData;
    }
}

void TfProcessarAviso::DiasEditaveis(bool editaveis)
{
    edQtDiasAjustados->setReadOnly(!editaveis);
    edQtDiasAjustados->setFocusPolicy(editaveis ? Qt::StrongFocus : Qt::NoFocus);
    edQtDiasAjustados->SetColorOnExit(editaveis ? qxCores::clWindow() : qxCores::clBtnFace());
    edQtDiasAjustados->SetColor(editaveis ? qxCores::clWindow() : qxCores::clBtnFace());
}

bool TfProcessarAviso::InicioInvalido()
{
    const QString texto = edDtInicio->text();
    bool digitos = false;
    for (QChar c : texto)
        digitos = digitos || c.isDigit();
    if (!digitos || LeData(CompletaData(texto, QStringLiteral("dd/MM/yyyy"))).isValid())
        return false;
    ShowMessage(QStringLiteral("Data inválida!"));
    edDtInicio->setFocus(Qt::OtherFocusReason);
    edDtInicio->selectAll();
    return true;
}

bool TfProcessarAviso::eventFilter(QObject *objeto, QEvent *evento)
{
    // a start that is not a date is refused here, before the box converts it
    if (objeto == edDtInicio && evento->type() == QEvent::FocusOut && emEdicao() &&
        qxEditInterno::MudancaDeControle(static_cast<QFocusEvent *>(evento), edDtInicio) && InicioInvalido())
        return true;
    return TfRegistroOcorrencia::eventFilter(objeto, evento);
}

// ---- editing commands ----------------------------------------------------------------------------

void TfProcessarAviso::btnIncludeClick()
{
    // the record page, once shown, hands the focus to "Iniciativa" (the
    // number is not open for typing yet); leaving it for the number must not
    // send the focus on to "Motivo"
    struct TFim
    {
        bool &b;
        ~TFim() { b = false; }
    } fim{prvIncluindo = true};
    TfPadraoCadastro::btnIncludeClick();
    if (!emEdicao())
        return;
    HabilitaChave(true);
    prvDtAdmissao = QDate();
    prvDtFimContrato = QDate();
    prvMunicipio = QStringLiteral("0");
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("INICIATIVA"), QStringLiteral("Empregador"));
    ds->SetFieldValue(QStringLiteral("TIPO"), QStringLiteral("Trabalhado"));
    CarregaMotivosAviso(QStringLiteral("Empregador"));
    ds->SetFieldValue(QStringLiteral("MOTIVO"), QStringLiteral("Sem justa causa"));
    DiasEditaveis(false);
    edMatricula->setFocus();
}

void TfProcessarAviso::btnChangeClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->AsInteger(QStringLiteral("MATRICULA")) == 0)
        return;
    const QDate admissao = ds->AsDate(QStringLiteral("DT_ADMISSAO"));
    if (admissao.isValid())
        prvDtAdmissao = admissao;
    CarregaEmpregado(ds->AsInteger(QStringLiteral("MATRICULA")));
    TfPadraoCadastro::btnChangeClick();
    if (!emEdicao())
        return;
    // an indemnified notice keeps its date as the end: it is the start again
    if (ds->FieldValue(QStringLiteral("DT_INICIO")).isNull())
        ds->SetFieldValue(QStringLiteral("DT_INICIO"), ds->FieldValue(QStringLiteral("DT_FIM")));
    CarregaMotivosAviso(ds->AsString(QStringLiteral("INICIATIVA")));
    edMotivo->SetText(ds->AsString(QStringLiteral("MOTIVO")));
    DiasEditaveis(ds->AsString(QStringLiteral("TIPO")).trimmed().toUpper() == QLatin1String("TRABALHADO"));
    HabilitaChave(false);
    edIniciativa->setFocus();
}

bool TfProcessarAviso::btnExcludeClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || edMatricula->text().trimmed().isEmpty())
        return false;
    return ConfirmaSimNao(QStringLiteral("Eliminar o registro?"), QStringLiteral("No")) &&
           TfPadraoCadastro::btnExcludeClick();
}

bool TfProcessarAviso::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    if (InicioInvalido())
        return false;
    SaiDoCampo();
    if (DataValidateControl(pnlCadastre))
        return false;
    const QDate inicio = ds->AsDate(QStringLiteral("DT_INICIO"));
    if (prvDtFimContrato.isValid() && inicio.isValid() && inicio <= prvDtFimContrato) {
        ShowMessage(QStringLiteral("Data Início do Aviso menor ou igual à Data Fim do Contrato.\n\n"
                                   "Contrato de experiência em vigor! Não cabe aviso prévio."));
        return false;
    }
    const TConferenciaAviso c = ConfereMotivoTipo(ds->AsString(QStringLiteral("INICIATIVA")),
                                                  ds->AsString(QStringLiteral("MOTIVO")),
                                                  ds->AsString(QStringLiteral("TIPO")));
    if (!c.Mensagem.isEmpty()) {
        ShowMessage(c.Mensagem);
        (c.Controle == QLatin1String("edTipo") ? static_cast<QWidget *>(edTipo) : edMotivo)->setFocus();
        return false;
    }
    // a worked notice whose days were never typed keeps all its days, so the
    // record always has the day its notice ends
    if (ds->FieldValue(QStringLiteral("QT_DIAS_AJUSTADOS")).isNull() && inicio.isValid())
        edQtDiasAjustadosExit();
    const QDate fim = ds->AsDate(QStringLiteral("DT_FIM"));
    if (inicio.isValid() && inicio == fim) {
        // an indemnified notice keeps only its date, as the end
        ds->SetFieldValue(QStringLiteral("DT_INICIO"), QVariant());
        ds->SetFieldValue(QStringLiteral("DT_FIM_AJUSTADA"), ds->FieldValue(QStringLiteral("DT_FIM")));
    }
    RecuperaLocalData();
    const QDate inicioGravado = ds->AsDate(QStringLiteral("DT_INICIO"));
    ds->SetFieldValue(QStringLiteral("LOCALDATA"),
                      LocalDataAviso(prvLocalData, inicioGravado.isValid() ? inicioGravado.addDays(-1) : fim));
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    return gravou;
}

// ---- what the typing works out ---------------------------------------------------------------------

bool TfProcessarAviso::edMatriculaExit()
{
    if (!emEdicao())
        return false;
    if (edMatricula->text().trimmed().isEmpty()) {
        prvLocalData.clear();
        DataSet()->SetFieldValue(QStringLiteral("NO_EMPREGADO"), QVariant());
        return false;
    }
    if (!TfRegistroOcorrencia::edMatriculaExit())
        return false;
    const int m = MatriculaDigitada();
    CarregaEmpregado(m);
    TEditBuffer *ds = DataSet();
    ds->SetFieldValue(QStringLiteral("LOCALDATA"), prvLocalData);
    ds->SetFieldValue(QStringLiteral("DT_ADMISSAO"), prvDtAdmissao);
    return true;
}

void TfProcessarAviso::edIniciativaChange()
{
    if (!emEdicao() || prvCalculando)
        return;
    const QString iniciativa = GravaCombo(edIniciativa);
    // the record takes the motive first: every field set reloads the boxes from it
    const QString motivo = MotivoAviso(iniciativa);
    DataSet()->SetFieldValue(QStringLiteral("MOTIVO"), motivo.isEmpty() ? QVariant() : QVariant(motivo));
    if (DataSet()->State() == TDataSetState::dsInsert)
        DataSet()->SetFieldValue(QStringLiteral("TIPO"), QStringLiteral("Trabalhado"));
    CarregaMotivosAviso(iniciativa);
    if (!prvIncluindo)
        qxFocoSegue(edMotivo);
}

void TfProcessarAviso::edTipoChange()
{
    if (!emEdicao() || prvCalculando)
        return;
    GravaCombo(edTipo);
    edDtInicioExit();
}

void TfProcessarAviso::edDtInicioExit()
{
    if (!emEdicao() || prvCalculando || edDtInicio->text().trimmed().isEmpty())
        return;
    if (InicioInvalido())
        return;
    struct TFim
    {
        bool &f;
        ~TFim() { f = false; }
    } fim{prvCalculando = true};
    TEditBuffer *ds = DataSet();
    const QDate inicio = LeData(CompletaData(edDtInicio->text(), QStringLiteral("dd/MM/yyyy")));
    DiasEditaveis(false);
    ds->SetFieldValue(QStringLiteral("DT_PAGAMENTO"), QVariant());
    const QString erro = ConfereInicioAviso(inicio, prvDtAdmissao, prvDtFimContrato);
    if (!erro.isEmpty()) {
        ShowMessage(erro);
        edDtInicio->setFocus();
        return;
    }
    ds->SetFieldValue(QStringLiteral("DT_INICIO"), inicio);
    const QString tipo = ds->AsString(QStringLiteral("TIPO"));
    const TDatasAviso d = CalculaDatasAviso(dm(), MatriculaDigitada(), prvDtAdmissao,
                                            ds->AsString(QStringLiteral("INICIATIVA")), tipo, inicio, prvMunicipio);
    ds->SetFieldValue(QStringLiteral("TEMPO_SERVICO"), d.TempoServico);
    ds->SetFieldValue(QStringLiteral("QT_DIAS_AVISO"), d.QtDiasAviso);
    ds->SetFieldValue(QStringLiteral("QT_DIAS_CORRIDOS"), d.QtDiasCorridos);
    ds->SetFieldValue(QStringLiteral("DT_FIM"), d.DtFim);
    ds->SetFieldValue(QStringLiteral("DT_PAGAMENTO"), d.DtPagamento);
    if (d.DiasEditaveis) {
        // a worked notice: the days to be worked are typed next
        ds->SetFieldValue(QStringLiteral("QT_DIAS_AJUSTADOS"), QVariant());
        ds->SetFieldValue(QStringLiteral("DT_FIM_AJUSTADA"), QVariant());
    } else {
        ds->SetFieldValue(QStringLiteral("QT_DIAS_AJUSTADOS"), d.QtDiasAjustados);
        ds->SetFieldValue(QStringLiteral("DT_FIM_AJUSTADA"), d.DtFim);
    }
    DiasEditaveis(d.DiasEditaveis);
    RecuperaLocalData();
    const bool trabalhado = tipo.trimmed().toUpper() == QLatin1String("TRABALHADO");
    ds->SetFieldValue(QStringLiteral("LOCALDATA"), LocalDataAviso(prvLocalData, trabalhado ? inicio.addDays(-1) : inicio));
}

void TfProcessarAviso::edQtDiasAjustadosExit()
{
    if (!emEdicao() || edDtInicio->text().trimmed().isEmpty())
        return;
    TEditBuffer *ds = DataSet();
    const QDate inicio = ds->AsDate(QStringLiteral("DT_INICIO"));
    if (!inicio.isValid())
        return;
    const auto r = AjustaDiasCumpridos(dm(), Inteiro(*ds, QStringLiteral("QT_DIAS_AJUSTADOS")),
                                       Inteiro(*ds, QStringLiteral("QT_DIAS_AVISO")),
                                       ds->AsString(QStringLiteral("TIPO")), inicio,
                                       ds->AsDate(QStringLiteral("DT_FIM")), prvMunicipio);
    if (!r)
        return;
    ds->SetFieldValue(QStringLiteral("QT_DIAS_AJUSTADOS"), r->Dias);
    ds->SetFieldValue(QStringLiteral("DT_FIM_AJUSTADA"), r->DtFimAjustada);
    ds->SetFieldValue(QStringLiteral("DT_PAGAMENTO"), r->DtPagamento);
}

// ---- the letter ----------------------------------------------------------------------------------

void TfProcessarAviso::btnImprimirClick(bool imprimir)
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    kvguias::Relatorios().AvisoPrevioNovo(ds->AsString(QStringLiteral("MATRICULA")), QString(),
                                          chkSemPolegar->isChecked(), false, !imprimir, imprimir,
                                          imprimir ? 1 : 0);
}
