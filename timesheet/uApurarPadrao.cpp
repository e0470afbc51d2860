#include "timesheet/uApurarPadrao.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "registry/uJornadaTrabalho.h"
#include "screens/uEmpregadoPesquisar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace telaapuracao;

namespace telaapuracao {

QString Numero(double v)
{
    return FormataN(Arredonda(v, 2), 0, 2);
}

QLineEdit *Caixa(QWidget *pai, const char *nome, int largura, bool numero)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(largura);
    if (numero) {
        e->setAlignment(Qt::AlignRight);
        e->setText(Numero(0));
    }
    return e;
}

void Pinta(QLineEdit *e, double v)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, v >= 0 ? clAqua : clYellow);
    e->setPalette(p);
}

std::vector<TColuna<TDiaPonto>> ColunasDias()
{
    using D = TDiaPonto;
    return {ColunaData<D>(),
            ColunaTexto("Dia", &D::DiaSemana),
            ColunaTexto("Ocorrência", &D::Ocorrencia),
            ColunaTexto("Situação", &D::Situacao),
            ColunaNumero("Saldo Horas 1", &D::SaldoHoras1),
            ColunaNumero("Saldo Horas 2", &D::SaldoHoras2),
            ColunaTexto("Entrada Prevista 1", &D::EntNor1),
            ColunaTexto("Saída Prevista 1", &D::SaiNor1),
            ColunaTexto("Entrada Prevista 2", &D::EntNor2),
            ColunaTexto("Saída Prevista 2", &D::SaiNor2),
            ColunaTexto("Entrada Registrada 1", &D::EntReg1),
            ColunaTexto("Saída Registrada 1", &D::SaiReg1),
            ColunaTexto("Entrada Registrada 2", &D::EntReg2),
            ColunaTexto("Saída Registrada 2", &D::SaiReg2),
            ColunaNumero("Horas Previstas 1", &D::HoPrevistas1),
            ColunaNumero("Horas Previstas 2", &D::HoPrevistas2),
            ColunaNumero("Horas Realizadas 1", &D::HoRealizadas1),
            ColunaNumero("Horas Realizadas 2", &D::HoRealizadas2)};
}

} // namespace telaapuracao

namespace {

TqxEdit *Hora(QWidget *pai, const char *nome)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etTime);
    e->setMaximumWidth(60);
    e->setEnabled(false);
    return e;
}

} // namespace

TfApurarPadrao::TfApurarPadrao(QWidget *parent, TfdmKelvaran *dm, std::unique_ptr<TApuracaoPonto> apuracao,
                               const TIdentidade &identidade, TCoresDia cores)
    : TfFormPadrao(parent), prvDm(dm), prvEscala(apuracao->Escala()), prvMotor(std::move(apuracao))
{
    const bool e1236 = prvEscala == TEscala::Escala1236;
    setObjectName(QLatin1String(identidade.Nome));
    HelpContext = identidade.Ajuda;
    // fits the work area of a 1366x768 screen below the main window's bars
    resize(1120, 590);

    prvRaiz = new QVBoxLayout(this);
    prvRaiz->setContentsMargins(6, 6, 6, 6);

    // employee and month
    auto *topo = new QGroupBox(this);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto *gt = new QGridLayout(topo);
    edMatricula = new TqxEditButton(topo);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(90);
    edMatricula->setToolTip(QStringLiteral("Matrícula;Obrigatório"));
    edNoEmpregado = Caixa(topo, "edNoEmpregado", 16777215, false);
    edMes = new TqxEdit(topo);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetEditType(etInteger);
    edMes->SetMaxLength(2);
    edMes->setMaximumWidth(45);
    edAno = new TqxEdit(topo);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->SetMaxLength(4);
    edAno->setMaximumWidth(60);
    gt->addWidget(new QLabel(QStringLiteral("Matrícula"), topo), 0, 0);
    gt->addWidget(edMatricula, 1, 0);
    gt->addWidget(new QLabel(QStringLiteral("Empregado"), topo), 0, 1);
    gt->addWidget(edNoEmpregado, 1, 1);
    gt->addWidget(new QLabel(QStringLiteral("Mês"), topo), 0, 2);
    gt->addWidget(edMes, 1, 2);
    gt->addWidget(new QLabel(QStringLiteral("Ano"), topo), 0, 3);
    gt->addWidget(edAno, 1, 3);
    gt->setColumnStretch(1, 1);
    if (e1236) {
        edEntPrevista = Caixa(topo, "edEntPrevista", 60, false);
        edSaiPrevista = Caixa(topo, "edSaiPrevista", 60, false);
        edPrimeiroDiaTrabalho = new TqxEditButton(topo);
        edPrimeiroDiaTrabalho->setObjectName(QStringLiteral("edPrimeiroDiaTrabalho"));
        edPrimeiroDiaTrabalho->SetEditType(etDate);
        edPrimeiroDiaTrabalho->SetControlType(ctCalendar);
        edPrimeiroDiaTrabalho->setMaximumWidth(120);
        edPrimeiroDiaTrabalho->setToolTip(QStringLiteral("Primeiro dia de trabalho no mês;Obrigatório"));
        auto *jornada = new QHBoxLayout;
        jornada->addWidget(edEntPrevista);
        jornada->addWidget(edSaiPrevista);
        gt->addWidget(new QLabel(QStringLiteral("Jornada (entrada/saída)"), topo), 0, 4);
        gt->addLayout(jornada, 1, 4);
        gt->addWidget(new QLabel(QStringLiteral("Primeiro dia de trabalho no mês"), topo), 0, 5);
        gt->addWidget(edPrimeiroDiaTrabalho, 1, 5);
    }
    prvRaiz->addWidget(topo);

    // the day being typed
    auto *dia = new QGroupBox(this);
    dia->setObjectName(QStringLiteral("pnlDia"));
    auto *gd = new QGridLayout(dia);
    edData = Caixa(dia, "edData", 90, false);
    edDiaSemana = Caixa(dia, "edDiaSemana", 80, false);
    edOcorrencia = Caixa(dia, "edOcorrencia", 100, false);
    edEntNor1 = Caixa(dia, "edEntNor1", 60, false);
    edSaiNor1 = Caixa(dia, "edSaiNor1", 60, false);
    edEntNor2 = Caixa(dia, "edEntNor2", 60, false);
    edSaiNor2 = Caixa(dia, "edSaiNor2", 60, false);
    edEntReg1 = Hora(dia, "edEntReg1");
    edSaiReg1 = Hora(dia, "edSaiReg1");
    edEntReg2 = Hora(dia, "edEntReg2");
    edSaiReg2 = Hora(dia, "edSaiReg2");
    gd->addWidget(new QLabel(QStringLiteral("Data"), dia), 0, 0);
    gd->addWidget(edData, 1, 0);
    gd->addWidget(new QLabel(QStringLiteral("Dia"), dia), 0, 1);
    gd->addWidget(edDiaSemana, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("Ocorrência"), dia), 0, 2);
    gd->addWidget(edOcorrencia, 1, 2);
    const QStringList titulos = e1236 ? QStringList{QStringLiteral("Entrada"), QStringLiteral("Saída")}
                                      : QStringList{QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"),
                                                    QStringLiteral("Entrada 2"), QStringLiteral("Saída 2")};
    for (int i = 0; i < titulos.size(); ++i)
        gd->addWidget(new QLabel(titulos[i], dia), 0, 4 + i);
    gd->addWidget(new QLabel(QStringLiteral("Prevista >>"), dia), 1, 3);
    gd->addWidget(new QLabel(QStringLiteral("Realizada >>"), dia), 2, 3);
    QWidget *previstas[] = {edEntNor1, edSaiNor1, edEntNor2, edSaiNor2};
    QWidget *registradas[] = {edEntReg1, edSaiReg1, edEntReg2, edSaiReg2};
    for (int i = 0; i < 4; ++i) {
        gd->addWidget(previstas[i], 1, 4 + i);
        gd->addWidget(registradas[i], 2, 4 + i);
        if (e1236 && i >= 2) {
            previstas[i]->hide();
            registradas[i]->hide();
        }
    }
    btnRegistrar = new QPushButton(QStringLiteral("Registrar"), dia);
    btnRegistrar->setObjectName(QStringLiteral("btnRegistrar"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), dia);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnRegistrar->setEnabled(false);
    btnCancelar->setEnabled(false);
    gd->addWidget(btnRegistrar, 1, 9);
    gd->addWidget(btnCancelar, 2, 9);
    gd->setColumnStretch(8, 1);
    prvRaiz->addWidget(dia);
    // the times typed, then "Registrar": Tab (and Enter, which moves on from
    // a box) after the last time reaches the button that keeps the day, so
    // a second Enter registers it instead of dropping it
    DeclaraOrdemTabulacao({edEntReg1, edSaiReg1, edEntReg2, edSaiReg2, btnRegistrar, btnCancelar});

    // pages: "Registro", the moves and the day grid
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabRegistro = new QWidget(PageControl);
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    prvRegistro = new QVBoxLayout(tabRegistro);
    prvNavegacao = new QHBoxLayout;
    const auto navegador = [&](const char *nome, Qt::ArrowType seta, const QString &dica) {
        auto *b = new QToolButton(tabRegistro);
        b->setObjectName(QLatin1String(nome));
        b->setArrowType(seta);
        b->setToolTip(dica);
        prvNavegacao->addWidget(b);
        return b;
    };
    btnPrimeiro = navegador("btnPrimeiro", Qt::UpArrow, QStringLiteral("Primeiro"));
    btnAnterior = navegador("btnAnterior", Qt::LeftArrow, QStringLiteral("Anterior"));
    btnProximo = navegador("btnProximo", Qt::RightArrow, QStringLiteral("Próximo"));
    btnUltimo = navegador("btnUltimo", Qt::DownArrow, QStringLiteral("Último"));
    auto *dica = new QLabel(QStringLiteral("Dê um duplo clique na linha para editá-la"), tabRegistro);
    dica->setObjectName(QStringLiteral("lblDica"));
    prvNavegacao->addSpacing(12);
    prvNavegacao->addWidget(dica);
    prvNavegacao->addStretch(1);
    prvRegistro->addLayout(prvNavegacao);
    grdData = new QTableView(tabRegistro);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->verticalHeader()->setDefaultSectionSize(20);
    grdData->verticalHeader()->hide();
    prvRegistro->addWidget(grdData, 1);
    PageControl->addTab(tabRegistro, QStringLiteral("Registro"));
    prvRaiz->addWidget(PageControl, 1);

    const TEscala escala = prvEscala;
    prvModeloDias = new TModeloLinhas<TDiaPonto>(
        prvMotor->cdsData, ColunasDias(),
        [cores, escala](const TDiaPonto &d, QColor &fundo, QColor &letra) { cores(escala, d, fundo, letra); }, this);
    grdData->setModel(prvModeloDias);
    grdData->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // events
    Liga(edMatricula, &TqxEdit::OnSaidaComMudanca, &TfApurarPadrao::edMatriculaExit);
    Liga(edMatricula, &TqxEditButton::OnBtnClick, &TfApurarPadrao::edMatriculaBtnClick);
    Liga(edAno, &TqxEdit::OnExit, &TfApurarPadrao::edAnoExit);
    if (edPrimeiroDiaTrabalho)
        Liga(edPrimeiroDiaTrabalho, &TqxEdit::OnExit, &TfApurarPadrao::edPrimeiroDiaTrabalhoExit);
    Liga(grdData, &QTableView::doubleClicked, &TfApurarPadrao::grdDataDblClick);
    Liga(btnRegistrar, &QPushButton::clicked, &TfApurarPadrao::btnRegistrarClick);
    Liga(btnCancelar, &QPushButton::clicked, &TfApurarPadrao::btnCancelarClick);
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { PosicionaLinha(0); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { PosicionaLinha(std::max(LinhaAtual() - 1, 0)); });
    connect(btnProximo, &QToolButton::clicked, this,
            [this] { PosicionaLinha(std::min(LinhaAtual() + 1, int(prvMotor->cdsData.size()) - 1)); });
    connect(btnUltimo, &QToolButton::clicked, this, [this] { PosicionaLinha(int(prvMotor->cdsData.size()) - 1); });

    setWindowTitle(identidade.Titulo);
}

// The grid and its model read the engine: they go before it, so no repaint
// or hide of the destroyed screen reads a freed engine.
TfApurarPadrao::~TfApurarPadrao()
{
    delete grdData;
    delete prvModeloDias;
}

std::vector<QPushButton *> TfApurarPadrao::MontaBarra(std::initializer_list<std::pair<const char *, QString>> proprios)
{
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnGravarApuracao = botao("btnGravarApuracao", QStringLiteral("Gravar Apuração"));
    btnExcluirApuracao = botao("btnExcluirApuracao", QStringLiteral("Excluir Apuração"));
    btnPlanilha = botao("btnPlanilha", QStringLiteral("Gerar Planilha"));
    std::vector<QPushButton *> feitos;
    for (const auto &[nome, texto] : proprios)
        feitos.push_back(botao(nome, texto));
    barra->addStretch(1);
    btnSair = botao("btnSair", QStringLiteral("Sair"));
    prvRaiz->addLayout(barra);

    Liga(btnGravarApuracao, &QPushButton::clicked, &TfApurarPadrao::btnGravarApuracaoClick);
    Liga(btnExcluirApuracao, &QPushButton::clicked, &TfApurarPadrao::btnExcluirApuracaoClick);
    Liga(btnPlanilha, &QPushButton::clicked, &TfApurarPadrao::btnPlanilhaClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    return feitos;
}

TfdmKelvaran &TfApurarPadrao::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *fdmKelvaran;
}

void TfApurarPadrao::FormCreate()
{
    TfFormPadrao::FormCreate();
}

void TfApurarPadrao::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentWidget(tabRegistro);
    const QDate hoje = Hoje();
    edMes->setText(QString::number(hoje.month()));
    edAno->setText(QString::number(hoje.year()));
}

int TfApurarPadrao::LinhaAtual() const
{
    const QModelIndex i = grdData->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfApurarPadrao::PosicionaLinha(int linha)
{
    if (linha < 0 || linha >= prvModeloDias->rowCount())
        return;
    grdData->setCurrentIndex(prvModeloDias->index(linha, 0));
    grdData->selectRow(linha);
}

void TfApurarPadrao::AtualizaGrades()
{
    prvModeloDias->Recarrega();
}

void TfApurarPadrao::DiasAlterados()
{
    prvModeloDias->Recarrega();
    Totaliza();
    ApuraDias();
}

void TfApurarPadrao::MostraDias()
{
    edSalarioHora->setText(Numero(prvMotor->SalarioHora));
    DiasAlterados();
    PosicionaLinha(0);
    DiasMostrados();
}

// ---- employee and month ---------------------------------------------------------------

bool TfApurarPadrao::ConfirmaDescarte()
{
    if (!prvMotor->Alterada() || prvMotor->cdsData.empty())
        return true;
    return ConfirmaSimNao(QStringLiteral("Existem alterações não gravadas na apuração do mês.\r\n"
                                         "Deseja descartá-las?"),
                          QStringLiteral("No"));
}

void TfApurarPadrao::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfApurarPadrao::EscolheEmpregado(const QString &matricula)
{
    TApuracaoPonto &a = *prvMotor;
    const TChecagemEmpregado c = a.VerificaEmpregado(matricula);
    prvMatriculaAceita = a.Matricula;
    switch (c.Estado) {
    case TChecagemEmpregado::Vazio:
        edNoEmpregado->clear();
        return;
    case TChecagemEmpregado::Recusado:
        ShowFormattedMessage(c.Padrao, c.Argumentos);
        edNoEmpregado->setText(c.Nome);
        edMatricula->clear();
        edMatricula->setFocus();
        prvMatriculaAceita.clear();
        a.Matricula.clear();
        return;
    case TChecagemEmpregado::SemJornada:
        edNoEmpregado->setText(c.Nome);
        if (ConfirmaSimNao(QStringLiteral("Não existe jornada de trabalho registrada para o empregado!\r\n"
                                          "Deseja registrar a jornada?"),
                           QStringLiteral("Yes"))) {
            TfJornadaTrabalho jornada(this, prvDm);
            jornada.edMatricula->setText(a.Matricula);
            jornada.edNome->setText(c.Nome);
            jornada.exec();
            edMatricula->setFocus();
            // the schedule just registered: the employee is taken, and the
            // month typed loads as for any other
            const TChecagemEmpregado d = a.VerificaEmpregado(matricula);
            if (d.Estado == TChecagemEmpregado::Aceito) {
                prvMatriculaAceita = a.Matricula;
                edNoEmpregado->setText(d.Nome);
                return;
            }
        } else {
            a.JornadaRegistrada = false;
            edMatricula->clear();
            edMatricula->setFocus();
        }
        prvMatriculaAceita.clear();
        a.Matricula.clear();
        return;
    case TChecagemEmpregado::Aceito:
        edNoEmpregado->setText(c.Nome);
        return;
    }
}

void TfApurarPadrao::edMatriculaExit()
{
    const QString texto = edMatricula->text().trimmed();
    const bool outro = texto != prvMatriculaAceita;
    if (outro && !ConfirmaDescarte()) {
        edMatricula->setText(prvMatriculaAceita);
        return;
    }
    // another employee closes the month shown (the engine forgets it)
    EscolheEmpregado(texto);
    if (outro)
        MostraMesFechado();
}

void TfApurarPadrao::edAnoExit()
{
    TApuracaoPonto &a = *prvMotor;
    if (!a.JornadaRegistrada || a.Matricula.isEmpty())
        return;
    if (!ConfirmaDescarte()) {
        edMes->setText(QString::number(a.Mes));
        edAno->setText(QString::number(a.Ano));
        return;
    }
    LeParametros();
    TCampoMes campo = TCampoMes::Nenhum;
    // the month shown before goes, with all the screen made of it, whether
    // the new one opens or not
    const QString erro = a.AbreMes(edMes->text(), edAno->text(), campo);
    MostraMesFechado();
    if (!erro.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, erro);
        (campo == TCampoMes::Ano ? static_cast<QWidget *>(edAno) : edMes)->setFocus();
        return;
    }
    if (prvEscala == TEscala::Escala1236) {
        edEntPrevista->setText(a.EntPrevista);
        edSaiPrevista->setText(a.SaiPrevista);
        edPrimeiroDiaTrabalho->setText(DataTexto(a.PrimeiroDiaTrabalho));
        edPrimeiroDiaTrabalho->setEnabled(!a.PrimeiroDiaFixado);
    }
    MesAberto();
    MostraDias();
}

void TfApurarPadrao::edPrimeiroDiaTrabalhoExit()
{
    TApuracaoPonto &a = *prvMotor;
    if (!edPrimeiroDiaTrabalho || a.Matricula.isEmpty() || a.Ano <= 0)
        return;
    const QDate data = LeData(edPrimeiroDiaTrabalho->text());
    if (!data.isValid() || data == a.PrimeiroDiaTrabalho)
        return;
    if (!ConfirmaDescarte()) {
        edPrimeiroDiaTrabalho->setText(DataTexto(a.PrimeiroDiaTrabalho));
        return;
    }
    LeParametros();
    a.DefinePrimeiroDiaTrabalho(data);
    MostraDias();
}

// ---- typing a day --------------------------------------------------------------------------

void TfApurarPadrao::grdDataDblClick()
{
    const int linha = LinhaAtual();
    if (!prvMotor->PodeDigitar(linha))
        return;
    const TDiaPonto &d = prvMotor->cdsData[size_t(linha)];
    edData->setText(DataTexto(d.Data));
    edDiaSemana->setText(d.DiaSemana);
    edOcorrencia->setText(d.Ocorrencia);
    const std::pair<QLineEdit *, const QString *> previstas[] = {
        {edEntNor1, &d.EntNor1}, {edSaiNor1, &d.SaiNor1}, {edEntNor2, &d.EntNor2}, {edSaiNor2, &d.SaiNor2}};
    const std::pair<TqxEdit *, const QString *> registradas[] = {
        {edEntReg1, &d.EntReg1}, {edSaiReg1, &d.SaiReg1}, {edEntReg2, &d.EntReg2}, {edSaiReg2, &d.SaiReg2}};
    for (int i = 0; i < 4; ++i) {
        previstas[i].first->setText(*previstas[i].second);
        const QString &r = *registradas[i].second;
        registradas[i].first->setText(r.isEmpty() ? *previstas[i].second : r);
        registradas[i].first->setEnabled(true);
    }
    btnRegistrar->setEnabled(true);
    btnCancelar->setEnabled(true);
    edEntReg1->setFocus();
}

void TfApurarPadrao::LimpaDia(bool reckon)
{
    const QDate data = LeData(edData->text());
    if (reckon && data.isValid()) {
        prvMotor->ApuraPeriodo1(data, edEntReg1->text(), edSaiReg1->text());
        if (prvEscala == TEscala::Normal)
            prvMotor->ApuraPeriodo2(data, edEntReg2->text(), edSaiReg2->text());
        DiasAlterados();
        PosicionaLinha(prvMotor->Localiza(data));
    }
    for (QLineEdit *e : {edData, edDiaSemana, edOcorrencia, edEntNor1, edSaiNor1, edEntNor2, edSaiNor2})
        e->clear();
    for (TqxEdit *e : {edEntReg1, edSaiReg1, edEntReg2, edSaiReg2}) {
        e->clear();
        e->setEnabled(false);
    }
    btnRegistrar->setEnabled(false);
    btnCancelar->setEnabled(false);
}

void TfApurarPadrao::btnRegistrarClick()
{
    LimpaDia(true);
}

void TfApurarPadrao::btnCancelarClick()
{
    LimpaDia(false);
}

// ---- saving, worksheet ----------------------------------------------------------------------

void TfApurarPadrao::btnGravarApuracaoClick()
{
    if (prvMotor->cdsData.empty() || !ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
        return;
    LeParametros();
    prvMotor->GravaApuracao();
    DiasAlterados();
    PosicionaLinha(0);
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarPadrao::ConfirmaOperacao(const std::function<void()> &passo)
{
    if (!ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("No")))
        return;
    passo();
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarPadrao::btnPlanilhaClick()
{
    if (prvMotor->cdsData.empty() || edNoEmpregado->text().isEmpty())
        return;
    ExibePlanilha(this, GravaPlanilha(glbPastaDocumentos));
}
