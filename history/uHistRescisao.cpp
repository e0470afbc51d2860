#include "history/uHistRescisao.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvMemTable.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfHistRescisao *fHistRescisao = nullptr;

// ---- union data dialog ---------------------------------------------------------------------

TfEntidadeSindical::TfEntidadeSindical(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fEntidadeSindical"));
    setWindowTitle(QStringLiteral("Entidade Sindical"));
    Sizeable = false;
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("DADOS DO SINDICATO  DO TRABALHADOR"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    auto campo = [&](const QString &rotulo, const char *nome, int largura) {
        auto *l = new QLabel(rotulo, this);
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * largura);
        l->setBuddy(e);
        raiz->addWidget(l);
        raiz->addWidget(e);
        return e;
    };
    edCoSindical = campo(QStringLiteral("Código Sindical"), "edCoSindical", 22);
    edEntidadeSindical = campo(QStringLiteral("CNPJ e Nome da Entidade Sindical"), "edEntidadeSindical", 62);
    chkDadosMTE = new QCheckBox(QStringLiteral("Não há entidade representativa da categoria. Utilizar dados do MTE."),
                                this);
    chkDadosMTE->setObjectName(QStringLiteral("chkDadosMTE"));
    raiz->addWidget(chkDadosMTE);
    connect(chkDadosMTE, &QCheckBox::clicked, this, [this] { chkDadosMTEClick(); });
}

void TfEntidadeSindical::chkDadosMTEClick()
{
    if (chkDadosMTE->isChecked()) {
        edCoSindical->setText(QStringLiteral("999.000.000.00000-3"));
        edEntidadeSindical->setText(QStringLiteral("37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE"));
    } else {
        edCoSindical->clear();
        edEntidadeSindical->clear();
    }
}

// ---- termination history ---------------------------------------------------------------------

namespace {

QString SelectRescisao(TfdmKelvaran *dm)
{
    return QStringLiteral(" select e.Nome, e.Dt_Admissao  , r.*  , ") +
           TempoServicoHistRescisao(dm ? dm->Motor() : TMotor::SQLite) +
           QStringLiteral(" as Tempo_Servico  from Empregad e, Rescisao r ");
}

} // namespace

TfHistRescisao::TfHistRescisao(QWidget *parent, TfdmKelvaran *dm)
    : TfHistoricoPadrao(parent, dm, QStringLiteral("fHistRescisao"), QStringLiteral("Histórico Rescisões"), 540,
                        SelectRescisao(dm ? dm : fdmKelvaran), QStringLiteral("Rescisao"), {QStringLiteral("Matricula")},
                        {QStringLiteral("Nome"), QStringLiteral("Dt_Admissao"), QStringLiteral("Tempo_Servico")})
{
    SemSomenteAtivosNemPlanilha();
    if (TEditBuffer *q = qryHistorico()) {
        q->SetTagProprio('r');
        q->SetTag(QStringLiteral("Dt_Admissao"), 'e');
        q->MostraSomente({QStringLiteral("Matricula"), QStringLiteral("Nome"), QStringLiteral("Dt_Admissao"),
                          QStringLiteral("Motivo"), QStringLiteral("Dt_Aviso"), QStringLiteral("Dt_Rescisao"),
                          QStringLiteral("Iniciativa"), QStringLiteral("Tempo_Servico")});
        const std::pair<const char *, const char *> rotulos[] = {
            {"Matricula", "Matrícula"},      {"Dt_Admissao", "Data Admissão"},  {"Dt_Aviso", "Data Aviso"},
            {"Dt_Rescisao", "Data Rescisão"}, {"Tempo_Servico", "Tempo Serviço (dias)"},
        };
        for (const auto &[campo, rotulo] : rotulos)
            q->SetDisplayLabel(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
        q->SetTipoCampo(QStringLiteral("Dt_Admissao"), TTipoColuna::Date);
        q->SetTipoCampo(QStringLiteral("Tempo_Servico"), TTipoColuna::Long);
        LargurasMinimas.insert(QStringLiteral("Motivo"), 320);
        LargurasMinimas.insert(QStringLiteral("Tempo_Servico"), 150);
        for (const char *c : {"FGTS_Multa", "FGTS_Saldo", "INSS_Pat_13Sal", "INSS_Pat_Inden"})
            q->SetFormato(QString::fromLatin1(c), QStringLiteral("#,##0.00"));
    }

    edtMatricula = CaixaDetalhe("edtMatricula", "Matricula", QStringLiteral("Matrícula"), 0, 0);
    edtNome = CaixaDetalhe("edtNome", "Nome", QStringLiteral("Nome"), 0, 1, 3);
    edtDtAdmissao = CaixaDetalhe("edtDtAdmissao", "Dt_Admissao", QStringLiteral("Data Admissão"), 0, 4);
    edTempoServico = CaixaDetalhe("edTempoServico", "Tempo_Servico", QStringLiteral("Tempo Serviço"), 0, 5);
    edtMotivo = CaixaDetalhe("edtMotivo", "Motivo", QStringLiteral("Motivo"), 2, 0, 4);
    edtDtAviso = CaixaDetalhe("edtDtAviso", "Dt_Aviso", QStringLiteral("Data Início Aviso"), 2, 4);
    edtDataRescisao = CaixaDetalhe("edtDataRescisao", "Dt_Rescisao", QStringLiteral("Data Rescisão"), 2, 5);
    edtPrazoAviso = CaixaDetalhe("edtPrazoAviso", "Prazo_Aviso_Previo", QStringLiteral("Prazo Aviso"), 4, 0);
    edtIniciativa = CaixaDetalhe("edtIniciativa", "Iniciativa", QStringLiteral("Iniciativa"), 4, 1);
    edtFGTSMulta = CaixaValor("edtFGTSMulta", "FGTS_Multa", QStringLiteral("Multa FGTS"), 4, 2);
    edtFGTSSaldo = CaixaValor("edtFGTSSaldo", "FGTS_Saldo", QStringLiteral("Saldo FGTS"), 4, 3);
    edtINSSPat13Sal = CaixaValor("edtINSSPat13Sal", "INSS_Pat_13Sal", QStringLiteral("INSS Empregador Décimo"), 6, 0, 2);
    edtINSSPatInden = CaixaValor("edtINSSPatInden", "INSS_Pat_Inden",
                                 QStringLiteral("INSS Empregador Salários / Aviso Prévio"), 6, 2, 2);
    edTempoServico->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < 6; ++c)
        GradeDetalhe->setColumnStretch(c, 1);

    // the documents: a pair of buttons each, the options below them
    auto *doc = new QGroupBox(QStringLiteral("Documentos"), pnlDocumentos);
    doc->setObjectName(QStringLiteral("grpDocumentos"));
    auto *g = new QGridLayout(doc);
    auto par = [&](QGridLayout *grade, QWidget *dono, int linha, const QString &rotulo, const char *imprimir,
                   const char *visualizar, QPushButton *&bi, QPushButton *&bv, bool rotuloAcima) {
        auto *l = new QLabel(rotulo, dono);
        bi = new QPushButton(QStringLiteral("Imprimir"), dono);
        bi->setObjectName(QLatin1String(imprimir));
        bv = new QPushButton(QStringLiteral("Visualizar"), dono);
        bv->setObjectName(QLatin1String(visualizar));
        if (rotuloAcima) {
            grade->addWidget(l, linha * 2, 0, 1, 2);
            grade->addWidget(bi, linha * 2 + 1, 0);
            grade->addWidget(bv, linha * 2 + 1, 1);
        } else {
            grade->addWidget(l, linha, 0);
            grade->addWidget(bi, linha, 1);
            grade->addWidget(bv, linha, 2);
        }
    };
    par(g, doc, 0, QStringLiteral("Recibo"), "btnImprimirRecibo", "btnVisualizarRecibo", btnImprimirRecibo,
        btnVisualizarRecibo, false);
    par(g, doc, 1, QStringLiteral("Aviso Prévio"), "btnImprimirAviso", "btnVisualizarAviso", btnImprimirAviso,
        btnVisualizarAviso, false);
    par(g, doc, 2, QStringLiteral("GPS"), "btnImprimirGPS", "btnVisualizarGPS", btnImprimirGPS, btnVisualizarGPS,
        false);
    par(g, doc, 3, QStringLiteral("DARF"), "btnImprimirDARF", "btnVisualizarDARF", btnImprimirDARF,
        btnVisualizarDARF, false);
    par(g, doc, 4, QStringLiteral("Termo"), "btnImprimirTermo", "btnVisualizarTermo", btnImprimirTermo,
        btnVisualizarTermo, false);
    auto opcao = [&](const char *nome, const QString &texto, bool marcado, int linha) {
        auto *c = new QCheckBox(texto, doc);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcado);
        g->addWidget(c, linha, 0, 1, 3);
        return c;
    };
    chkSemPolegar = opcao("chkSemPolegar", QStringLiteral("Sem polegar"), true, 5);
    chkTermoHomologacao = opcao("chkTermoHomologacao", QStringLiteral("Homologação"), false, 6);
    chkSindicato = opcao("chkSindicato", QStringLiteral("Sindicato"), false, 7);

    auto *resc = new QGroupBox(QStringLiteral("Rescisão"), pnlDocumentos);
    resc->setObjectName(QStringLiteral("grpRescisao"));
    auto *gr = new QGridLayout(resc);
    btnExcluirRescisao = new QPushButton(QStringLiteral("Excluir"), resc);
    btnExcluirRescisao->setObjectName(QStringLiteral("btnExcluirRescisao"));
    gr->addWidget(btnExcluirRescisao, 0, 0, 1, 2);
    auto *esp = new QGroupBox(QStringLiteral("Espelhos eSocial"), pnlDocumentos);
    esp->setObjectName(QStringLiteral("grpEspelhos"));
    auto *ge = new QGridLayout(esp);
    par(ge, esp, 0, QStringLiteral("Espelho Verbas Rescisórias"), "btnImprimirEspelhoVerbas",
        "btnVisualizarEspelhoVerbas", btnImprimirEspelhoVerbas, btnVisualizarEspelhoVerbas, true);
    par(ge, esp, 1, QStringLiteral("Espelho DAE (Rescisão)"), "btnImprimirEspelhoDAE", "btnVisualizarEspelhoDAE",
        btnImprimirEspelhoDAE, btnVisualizarEspelhoDAE, true);
    par(ge, esp, 2, QStringLiteral("Espelho DAE (Guia Rescisória)"), "btnImprimirEspelhoDAEGuia",
        "btnVisualizarEspelhoDAEGuia", btnImprimirEspelhoDAEGuia, btnVisualizarEspelhoDAEGuia, true);
    auto *d = static_cast<QVBoxLayout *>(pnlDocumentos->layout());
    d->insertWidget(0, doc);
    d->insertWidget(1, resc);
    d->insertWidget(2, esp);
    pnlDocumentos->setFixedWidth(260);

    for (QPushButton *b : {btnImprimirRecibo, btnVisualizarRecibo, btnImprimirAviso, btnVisualizarAviso,
                           btnImprimirTermo, btnVisualizarTermo})
        connect(b, &QPushButton::clicked, this, [this, b] { ExecutaProtegido([this, b] { EmiteDocumentoRescisao(b); }); });
    connect(btnImprimirGPS, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { EmiteGPS(QStringLiteral("Imprimir")); }); });
    connect(btnVisualizarGPS, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { EmiteGPS(QStringLiteral("Visualizar")); }); });
    connect(btnImprimirDARF, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { EmiteDARF(QStringLiteral("Imprimir")); }); });
    connect(btnVisualizarDARF, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { EmiteDARF(QStringLiteral("Visualizar")); }); });
    for (QPushButton *b : {btnImprimirEspelhoVerbas, btnVisualizarEspelhoVerbas, btnImprimirEspelhoDAE,
                           btnVisualizarEspelhoDAE, btnImprimirEspelhoDAEGuia, btnVisualizarEspelhoDAEGuia})
        connect(b, &QPushButton::clicked, this, [this, b] { ExecutaProtegido([this, b] { EmiteEspelho(b); }); });
    connect(btnExcluirRescisao, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btnExcluirRescisaoClick(); }); });

    PerguntaEntidadeSindical = [this] {
        TfEntidadeSindical dialogo(this);
        dialogo.exec();
        return std::make_pair(dialogo.edCoSindical->text(), dialogo.edEntidadeSindical->text());
    };
}

TfHistRescisao::~TfHistRescisao()
{
    if (fHistRescisao == this)
        fHistRescisao = nullptr;
}

void TfHistRescisao::FormShow()
{
    cdsMovFinanceiroCredito = std::make_unique<TMemTable>(QStringLiteral("cdsMovFinanceiroCredito"));
    cdsMovFinanceiroCredito->AdicionaCampo(QStringLiteral("RecId"), TTipoColuna::Short);
    cdsMovFinanceiroCredito->AdicionaCampo(QStringLiteral("Descricao"), TTipoColuna::Alpha, 60);
    cdsMovFinanceiroCredito->AdicionaCampo(QStringLiteral("Valor"), TTipoColuna::Money);
    for (const char *c : {"INSS", "IRRF", "FGTS"})
        cdsMovFinanceiroCredito->AdicionaCampo(QString::fromLatin1(c), TTipoColuna::Alpha, 1);
    cdsMovFinanceiroCredito->AdicionaIndice(QStringLiteral("idxRecId"), QStringLiteral("RecId"));
    cdsMovFinanceiroCredito->SetIndexName(QStringLiteral("idxRecId"));
    cdsMovFinanceiroCredito->CreateDataSet();
    TfHistoricoPadrao::FormShow();
}

void TfHistRescisao::FormClose()
{
    cdsMovFinanceiroCredito.reset();
    TfHistoricoPadrao::FormClose();
}

void TfHistRescisao::CarregaMovFinanceiroCredito(const QString &Matricula, const QDate &DtInicio, const QDate &DtFim,
                                                 const QString &Categoria)
{
    const QList<TMovimentoHistRescisao> mov = CarregaMovFinanceiroRescisao(dm(), Matricula, DtInicio, DtFim, Categoria);
    if (!cdsMovFinanceiroCredito)
        return;
    cdsMovFinanceiroCredito->EmptyDataSet();
    for (const TMovimentoHistRescisao &m : mov) {
        cdsMovFinanceiroCredito->Append();
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("RecId"), m.RecId);
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("Descricao"), m.Descricao);
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("Valor"), m.Valor);
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("INSS"), m.INSS);
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("IRRF"), m.IRRF);
        cdsMovFinanceiroCredito->SetFieldValue(QStringLiteral("FGTS"), m.FGTS);
        cdsMovFinanceiroCredito->Post();
    }
}

QList<TLinhaHistorico> TfHistRescisao::LinhasContracheque()
{
    const QDate dt = DtRescisao();
    if (dt.isValid())
        CarregaMovFinanceiroCredito(CampoTexto(QStringLiteral("Matricula")), PrimeiroDiaMes(dt), dt,
                                    QStringLiteral("C"));
    return ContrachequeHistRescisao(dm(), CamposContracheque(QStringLiteral("Rescisao")));
}

QDate TfHistRescisao::DtRescisao() const
{
    return DataDeValor(Campo(QStringLiteral("Dt_Rescisao")));
}

bool TfHistRescisao::TemDados()
{
    if (ListaVazia() || edtMatricula->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir/visualizar"));
        return false;
    }
    return true;
}

void TfHistRescisao::EmiteDocumentoRescisao(QPushButton *botao)
{
    if (!TemDados())
        return;
    const bool imprimir = botao == btnImprimirRecibo || botao == btnImprimirTermo || botao == btnImprimirAviso;
    const TSaida s = Saida(imprimir ? QStringLiteral("Imprimir") : QStringLiteral("Visualizar"));
    const QString matricula = CampoTexto(QStringLiteral("Matricula"));
    if (botao == btnImprimirRecibo || botao == btnVisualizarRecibo) {
        QString emissao = HojeTexto();
        if (glbReportDate == QLatin1String("1"))
            emissao.clear();
        else if (glbReportDate == QLatin1String("3") && PerguntaDataEmissao) {
            const std::optional<QString> data = PerguntaDataEmissao(emissao);
            if (!data)
                return;
            emissao = *data;
        }
        DtEmissao = emissao;
        Rave().ReciboRescisao(matricula, QString(), emissao, chkSemPolegar->isChecked(), false, false, s.Visualizar,
                              s.Imprimir, s.Copias);
    } else if (botao == btnImprimirTermo || botao == btnVisualizarTermo) {
        QString codigo, entidade;
        if (chkTermoHomologacao->isChecked() && chkSindicato->isChecked() && PerguntaEntidadeSindical)
            std::tie(codigo, entidade) = PerguntaEntidadeSindical();
        Rave().TermoRescisao(matricula, edTempoServico->text(), QString(), codigo, entidade,
                             chkTermoHomologacao->isChecked(), false, false, s.Visualizar, s.Imprimir, s.Copias);
    } else {
        if (edtDtAviso->text().trimmed().isEmpty()) {
            ShowMessage(QStringLiteral("Não há Aviso Prévio para o empregado"));
            return;
        }
        Rave().AvisoPrevio(QStringLiteral("Trabalhado"), matricula, QString(), QString(), QString(), QString(),
                           QString(), chkSemPolegar->isChecked(), false, s.Visualizar, s.Imprimir, s.Copias);
    }
}

void TfHistRescisao::EmiteGPS(const QString &operacao)
{
    if (!TemDados())
        return;
    const TSaida s = Saida(operacao);
    const TCompetenciaRescisao c = CompetenciaHistRescisao(dm(), DtRescisao());
    auto v = [this](const char *campo) { return NumeroDeValor(Campo(QString::fromLatin1(campo))); };
    Rave().EmitirGPS(CampoTexto(QStringLiteral("Matricula")), c.Ano, c.Mes, c.Vencimento, QStringLiteral("1600"),
                     QString(), v("INSS_Emp_Inden") + v("INSS_Pat_Inden") + v("INSS_Emp_13Sal") + v("INSS_Pat_13Sal"),
                     v("Vr_Salario_Familia"), 0, false, false, s.Visualizar, s.Imprimir, s.Copias);
}

void TfHistRescisao::EmiteDARF(const QString &operacao)
{
    if (!TemDados())
        return;
    const TSaida s = Saida(operacao);
    const TCompetenciaRescisao c = CompetenciaHistRescisao(dm(), DtRescisao());
    auto v = [this](const char *campo) { return NumeroDeValor(Campo(QString::fromLatin1(campo))); };
    const double imposto = v("Imposto_Renda") + v("IR_13Sal") + v("IR_Ferias");
    Rave().EmitirDARF(CampoTexto(QStringLiteral("Matricula")), c.Ano, c.Mes, QString(), imposto, 0, 0, imposto, false,
                      false, s.Visualizar, s.Imprimir, s.Copias);
}

void TfHistRescisao::EmiteEspelho(QPushButton *botao)
{
    if (!TemDados())
        return;
    const bool imprimir =
        botao == btnImprimirEspelhoVerbas || botao == btnImprimirEspelhoDAE || botao == btnImprimirEspelhoDAEGuia;
    const TSaida s = Saida(imprimir ? QStringLiteral("Imprimir") : QStringLiteral("Visualizar"));
    const QString matricula = CampoTexto(QStringLiteral("Matricula"));
    if (botao == btnImprimirEspelhoVerbas || botao == btnVisualizarEspelhoVerbas)
        Rave().eSocial_Verbas_Rescisorias(matricula, QString(), true, false, s.Visualizar, s.Imprimir, s.Copias);
    else if (botao == btnImprimirEspelhoDAE || botao == btnVisualizarEspelhoDAE)
        Rave().eSocial_DAE_Rescisao(matricula, edtDataRescisao->text(), QString(), true, false, s.Visualizar,
                                    s.Imprimir, s.Copias);
    else
        Rave().eSocial_DAE_GuiaRescisoria(matricula, edtDataRescisao->text(), QString(), true, false, s.Visualizar,
                                          s.Imprimir, s.Copias);
}

void TfHistRescisao::btnExcluirRescisaoClick()
{
    if (ListaVazia())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Excluir o registro corrente?"), QStringLiteral("No")))
        return;
    const bool aviso = ConfirmaSimNao(QStringLiteral("Excluir o registro de aviso prévio, se houver?"),
                                      QStringLiteral("No"));
    const QStringList avisos = ExcluiHistRescisao(dm(), CampoTexto(QStringLiteral("Matricula")), aviso);
    AtualizaDados = true;
    FormActivate();
    CarregaContracheque();
    MostraAvisosExclusao(avisos);
}

QStringList TfHistRescisao::ExcluiRegistro()
{
    return ExcluiHistRescisao(dm(), CampoTexto(QStringLiteral("Matricula")), false);
}
