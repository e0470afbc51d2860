#include "timesheet/uApurarHorasAtraso.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "registry/uJornadaTrabalho.h"
#include "timesheet/uPlanilhaHorasAtraso.h"

#include <QAbstractTableModel>
#include <QApplication>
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
#include <cmath>
#include <functional>

TfApurarHorasAtrasoNormal *fApurarHorasAtrasoNormal = nullptr;
TfApurarHorasAtraso1236 *fApurarHorasAtraso1236 = nullptr;

namespace {

// The named colours of the grids.
const QColor clYellow(255, 255, 0);
const QColor clSkyBlue(166, 202, 240);
const QColor clMoneyGreen(192, 220, 192);
const QColor clSilver(192, 192, 192);
const QColor clFuchsia(255, 0, 255);
const QColor clRed(255, 0, 0);
const QColor clAqua(0, 255, 255);

QString Numero(double v)
{
    return FormataN(Arredonda(v, 2), 0, 2);
}

struct TColunaGrade
{
    const char *rotulo;
    std::function<QVariant(const TDiaPonto &)> valor;
    bool numero;
};

std::vector<TColunaGrade> ColunasDias()
{
    using D = TDiaPonto;
    const auto t = [](QString D::*c) { return [c](const D &d) { return QVariant(d.*c); }; };
    const auto n = [](double D::*c) { return [c](const D &d) { return QVariant(d.*c); }; };
    return {{"Data", [](const D &d) { return QVariant(d.Data.toString(QStringLiteral("dd/MM/yyyy"))); }, false},
            {"Dia", t(&D::DiaSemana), false},
            {"Ocorrência", t(&D::Ocorrencia), false},
            {"Situação", t(&D::Situacao), false},
            {"Saldo Horas 1", n(&D::SaldoHoras1), true},
            {"Saldo Horas 2", n(&D::SaldoHoras2), true},
            {"Entrada Prevista 1", t(&D::EntNor1), false},
            {"Saída Prevista 1", t(&D::SaiNor1), false},
            {"Entrada Prevista 2", t(&D::EntNor2), false},
            {"Saída Prevista 2", t(&D::SaiNor2), false},
            {"Entrada Registrada 1", t(&D::EntReg1), false},
            {"Saída Registrada 1", t(&D::SaiReg1), false},
            {"Entrada Registrada 2", t(&D::EntReg2), false},
            {"Saída Registrada 2", t(&D::SaiReg2), false},
            {"Horas Previstas 1", n(&D::HoPrevistas1), true},
            {"Horas Previstas 2", n(&D::HoPrevistas2), true},
            {"Horas Realizadas 1", n(&D::HoRealizadas1), true},
            {"Horas Realizadas 2", n(&D::HoRealizadas2), true}};
}

QLineEdit *Caixa(QWidget *pai, const char *nome, int largura = 70, bool numero = true)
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

TqxEdit *Hora(QWidget *pai, const char *nome)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etTime);
    e->setMaximumWidth(60);
    e->setEnabled(false);
    return e;
}

// The totals as the boxes show them: up to 15 significant digits, decimal comma.
QString Geral(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

void Pinta(QLineEdit *e, double v)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, v >= 0 ? clAqua : clYellow);
    e->setPalette(p);
}

} // namespace

// The day grid, coloured by occurrence, situation and balance.
class TModeloDiasAtraso : public QAbstractTableModel
{
public:
    TModeloDiasAtraso(TApuracaoPonto &a, QObject *pai) : QAbstractTableModel(pai), prvA(a), prvColunas(ColunasDias()) {}
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(prvA.cdsData.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(prvColunas.size()); }
    QVariant headerData(int s, Qt::Orientation o, int papel) const override
    {
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && s >= 0 && s < columnCount())
            return QString::fromUtf8(prvColunas[size_t(s)].rotulo);
        return QAbstractTableModel::headerData(s, o, papel);
    }
    QVariant data(const QModelIndex &i, int papel) const override
    {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        const TDiaPonto &d = prvA.cdsData[size_t(i.row())];
        const TColunaGrade &c = prvColunas[size_t(i.column())];
        if (papel == Qt::DisplayRole) {
            const QVariant v = c.valor(d);
            return c.numero ? QVariant(Numero(v.toDouble())) : v;
        }
        if (papel == Qt::TextAlignmentRole && c.numero)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (papel == Qt::BackgroundRole || papel == Qt::ForegroundRole) {
            QColor fundo, letra(Qt::black);
            TfApurarHorasAtraso::Cores(prvA.Escala(), d, fundo, letra);
            if (papel == Qt::BackgroundRole)
                return fundo.isValid() ? QVariant(fundo) : QVariant();
            return letra;
        }
        return {};
    }
    void Recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TApuracaoPonto &prvA;
    std::vector<TColunaGrade> prvColunas;
};

void TfApurarHorasAtraso::Cores(TEscala escala, const TDiaPonto &d, QColor &fundo, QColor &letra)
{
    const QString &o = d.Ocorrencia, &s = d.Situacao;
    const auto situacao = [&] {
        if (s == QLatin1String("Compensado") || s == QStringLiteral("Lançado")) {
            fundo = clMoneyGreen;
            letra = Qt::black;
        }
    };
    const auto falta = [&] {
        if (o == QLatin1String("Falta")) {
            fundo = clRed;
            letra = Qt::white;
        }
    };
    if (o == QLatin1String("Repouso") || o == QLatin1String("Folga"))
        fundo = clYellow;
    if (o == QLatin1String("Feriado"))
        fundo = clSkyBlue;
    if (o == QStringLiteral("Férias") || o == QStringLiteral("Auxílio") || o == QStringLiteral("Licença")) {
        fundo = clRed;
        letra = Qt::white;
    }
    if (o == QLatin1String("(Feriado)") || o == QLatin1String("(Compensado)")) {
        fundo = clMoneyGreen;
        letra = Qt::black;
    }
    if (escala == TEscala::Escala1236) {
        falta();
        situacao();
    } else {
        situacao();
        falta();
    }
    if (std::fabs(d.SaldoHoras1) > 1e-9 || std::fabs(d.SaldoHoras2) > 1e-9) {
        fundo = clFuchsia;
        letra = Qt::black;
    }
}

TfApurarHorasAtraso::TfApurarHorasAtraso(QWidget *parent, TfdmKelvaran *dm, TEscala escala)
    : TfFormPadrao(parent), prvDm(dm), prvEscala(escala)
{
    const bool e1236 = escala == TEscala::Escala1236;
    setObjectName(e1236 ? QStringLiteral("fApurarHorasAtraso1236") : QStringLiteral("fApurarHorasAtrasoNormal"));
    HelpContext = e1236 ? 177 : 176;
    // fits the work area of a 1366x768 screen below the main window's bars
    resize(1120, 590);
    prvApuracao = std::make_unique<TApuracaoHorasAtraso>([this]() -> TfdmKelvaran & { return this->dm(); }, escala);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);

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
    raiz->addWidget(topo);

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
    raiz->addWidget(dia);

    // pages
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabRegistro = new QWidget(PageControl);
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    auto *reg = new QVBoxLayout(tabRegistro);
    auto *nav = new QHBoxLayout;
    const auto navegador = [&](const char *nome, Qt::ArrowType seta, const QString &dica) {
        auto *b = new QToolButton(tabRegistro);
        b->setObjectName(QLatin1String(nome));
        b->setArrowType(seta);
        b->setToolTip(dica);
        nav->addWidget(b);
        return b;
    };
    btnPrimeiro = navegador("btnPrimeiro", Qt::UpArrow, QStringLiteral("Primeiro"));
    btnAnterior = navegador("btnAnterior", Qt::LeftArrow, QStringLiteral("Anterior"));
    btnProximo = navegador("btnProximo", Qt::RightArrow, QStringLiteral("Próximo"));
    btnUltimo = navegador("btnUltimo", Qt::DownArrow, QStringLiteral("Último"));
    auto *dica = new QLabel(QStringLiteral("Dê um duplo clique na linha para editá-la"), tabRegistro);
    dica->setObjectName(QStringLiteral("lblDica"));
    nav->addSpacing(12);
    nav->addWidget(dica);
    nav->addStretch(1);
    reg->addLayout(nav);
    // the month's totals on a line of their own, each box wide enough for
    // its figure
    auto *totais = new QHBoxLayout;
    const auto total = [&](const char *nome, const QString &rotulo) {
        QLineEdit *e = Caixa(tabRegistro, nome, 110);
        e->setMinimumWidth(110);
        totais->addWidget(new QLabel(rotulo, tabRegistro));
        totais->addWidget(e);
        totais->addSpacing(8);
        return e;
    };
    edHoPrevistas = total("edHoPrevistas", QStringLiteral("Horas Previstas"));
    edHoRealizadas = total("edHoRealizadas", QStringLiteral("Horas Realizadas"));
    edSaldoHoras = total("edSaldoHoras", QStringLiteral("Saldo Horas (sem tolerância)"));
    edSaldoHoras2 = total("edSaldoHoras2", QStringLiteral("Saldo Horas (com tolerância)"));
    edSalarioHora = total("edSalarioHora", QStringLiteral("Salário-hora"));
    totais->addStretch(1);
    reg->addLayout(totais);
    grdData = new QTableView(tabRegistro);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->verticalHeader()->setDefaultSectionSize(20);
    grdData->verticalHeader()->hide();
    reg->addWidget(grdData, 1);
    PageControl->addTab(tabRegistro, QStringLiteral("Registro"));

    raiz->addWidget(PageControl, 1);

    // bottom bar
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
    btnLancarHorasAtraso = botao("btnLancarHorasAtraso", QStringLiteral("Lançar Atraso"));
    btnExcluirHorasAtraso = botao("btnExcluirHorasAtraso", QStringLiteral("Excluir Atraso"));
    barra->addStretch(1);
    btnSair = botao("btnSair", QStringLiteral("Sair"));
    raiz->addLayout(barra);

    prvModeloDias = new TModeloDiasAtraso(*prvApuracao, this);
    grdData->setModel(prvModeloDias);
    grdData->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // events
    const auto liga = [this](auto *origem, auto sinal, void (TfApurarHorasAtraso::*metodo)()) {
        connect(origem, sinal, this, [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    liga(edMatricula, &TqxEdit::OnSaidaComMudanca, &TfApurarHorasAtraso::edMatriculaExit);
    liga(edMatricula, &TqxEditButton::OnBtnClick, &TfApurarHorasAtraso::edMatriculaBtnClick);
    liga(edAno, &TqxEdit::OnExit, &TfApurarHorasAtraso::edAnoExit);
    if (edPrimeiroDiaTrabalho)
        liga(edPrimeiroDiaTrabalho, &TqxEdit::OnExit, &TfApurarHorasAtraso::edPrimeiroDiaTrabalhoExit);
    liga(grdData, &QTableView::doubleClicked, &TfApurarHorasAtraso::grdDataDblClick);
    liga(btnRegistrar, &QPushButton::clicked, &TfApurarHorasAtraso::btnRegistrarClick);
    liga(btnCancelar, &QPushButton::clicked, &TfApurarHorasAtraso::btnCancelarClick);
    liga(btnGravarApuracao, &QPushButton::clicked, &TfApurarHorasAtraso::btnGravarApuracaoClick);
    liga(btnExcluirApuracao, &QPushButton::clicked, &TfApurarHorasAtraso::btnExcluirApuracaoClick);
    liga(btnPlanilha, &QPushButton::clicked, &TfApurarHorasAtraso::btnPlanilhaClick);
    liga(btnLancarHorasAtraso, &QPushButton::clicked, &TfApurarHorasAtraso::btnLancarHorasAtrasoClick);
    liga(btnExcluirHorasAtraso, &QPushButton::clicked, &TfApurarHorasAtraso::btnExcluirHorasAtrasoClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { PosicionaLinha(0); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { PosicionaLinha(std::max(LinhaAtual() - 1, 0)); });
    connect(btnProximo, &QToolButton::clicked, this, [this] {
        PosicionaLinha(std::min(LinhaAtual() + 1, int(prvApuracao->cdsData.size()) - 1));
    });
    connect(btnUltimo, &QToolButton::clicked, this,
            [this] { PosicionaLinha(int(prvApuracao->cdsData.size()) - 1); });

    setWindowTitle(e1236 ? QStringLiteral("Apurar Horas de Atraso (Escala 12x36)")
                         : QStringLiteral("Apurar Horas de Atraso (Escala Normal)"));
}

// The grid and its model read the engine: they go before it, so no repaint
// or hide of the destroyed screen reads a freed engine.
TfApurarHorasAtraso::~TfApurarHorasAtraso()
{
    delete grdData;
    delete prvModeloDias;
}

TfdmKelvaran &TfApurarHorasAtraso::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *fdmKelvaran;
}

void TfApurarHorasAtraso::FormCreate()
{
    TfFormPadrao::FormCreate();
}

void TfApurarHorasAtraso::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentWidget(tabRegistro);
    const QDate hoje = Hoje();
    edMes->setText(QString::number(hoje.month()));
    edAno->setText(QString::number(hoje.year()));
}

int TfApurarHorasAtraso::LinhaAtual() const
{
    const QModelIndex i = grdData->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfApurarHorasAtraso::PosicionaLinha(int linha)
{
    if (linha < 0 || linha >= prvModeloDias->rowCount())
        return;
    grdData->setCurrentIndex(prvModeloDias->index(linha, 0));
    grdData->selectRow(linha);
}

void TfApurarHorasAtraso::AtualizaGrades()
{
    prvModeloDias->Recarrega();
}

void TfApurarHorasAtraso::MostraMesFechado()
{
    AtualizaGrades();
    for (QLineEdit *e : {edHoPrevistas, edHoRealizadas, edSaldoHoras, edSaldoHoras2})
        e->clear();
}

// ---- employee and month ---------------------------------------------------------------

bool TfApurarHorasAtraso::ConfirmaDescarte()
{
    if (!prvApuracao->Alterada() || prvApuracao->cdsData.empty())
        return true;
    return ConfirmaSimNao(QStringLiteral("Existem alterações não gravadas na apuração do mês.\r\n"
                                         "Deseja descartá-las?"),
                          QStringLiteral("No"));
}

void TfApurarHorasAtraso::edMatriculaBtnClick()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    edMatricula->setText(escolha ? escolha->Chave : QString());
    edMatriculaExit();
}

void TfApurarHorasAtraso::EscolheEmpregado(const QString &matricula)
{
    TApuracaoHorasAtraso &a = *prvApuracao;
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

void TfApurarHorasAtraso::edMatriculaExit()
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

void TfApurarHorasAtraso::edAnoExit()
{
    TApuracaoHorasAtraso &a = *prvApuracao;
    if (!a.JornadaRegistrada || a.Matricula.isEmpty())
        return;
    if (!ConfirmaDescarte()) {
        edMes->setText(QString::number(a.Mes));
        edAno->setText(QString::number(a.Ano));
        return;
    }
    TCampoMes campo = TCampoMes::Nenhum;
    // the month shown before goes, whether the new one opens or not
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
    AtualizaGrades();
    PosicionaLinha(0);
    edSalarioHora->setText(Numero(a.SalarioHora));
    TotalizaHorasAtraso();
}

void TfApurarHorasAtraso::edPrimeiroDiaTrabalhoExit()
{
    TApuracaoHorasAtraso &a = *prvApuracao;
    if (!edPrimeiroDiaTrabalho || a.Matricula.isEmpty() || a.Ano <= 0)
        return;
    const QDate data = LeData(edPrimeiroDiaTrabalho->text());
    if (!data.isValid() || data == a.PrimeiroDiaTrabalho)
        return;
    if (!ConfirmaDescarte()) {
        edPrimeiroDiaTrabalho->setText(DataTexto(a.PrimeiroDiaTrabalho));
        return;
    }
    a.DefinePrimeiroDiaTrabalho(data);
    AtualizaGrades();
    PosicionaLinha(0);
    edSalarioHora->setText(Numero(a.SalarioHora));
    TotalizaHorasAtraso();
}

// ---- typing a day --------------------------------------------------------------------------

void TfApurarHorasAtraso::grdDataDblClick()
{
    const int linha = LinhaAtual();
    if (!prvApuracao->PodeDigitar(linha))
        return;
    const TDiaPonto &d = prvApuracao->cdsData[size_t(linha)];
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

void TfApurarHorasAtraso::LimpaDia(bool reckon)
{
    const QDate data = LeData(edData->text());
    if (reckon && data.isValid()) {
        prvApuracao->ApuraPeriodo1(data, edEntReg1->text(), edSaiReg1->text());
        if (prvEscala == TEscala::Normal)
            prvApuracao->ApuraPeriodo2(data, edEntReg2->text(), edSaiReg2->text());
        prvModeloDias->Recarrega();
        TotalizaHorasAtraso();
        PosicionaLinha(prvApuracao->Localiza(data));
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

void TfApurarHorasAtraso::btnRegistrarClick()
{
    LimpaDia(true);
}

void TfApurarHorasAtraso::btnCancelarClick()
{
    LimpaDia(false);
}

// ---- totals, saving, deleting, launching, worksheet ----------------------------------------------

void TfApurarHorasAtraso::TotalizaHorasAtraso()
{
    if (prvApuracao->cdsData.empty())
        return;
    const TTotaisAtraso t = prvApuracao->TotalizaHorasAtraso();
    edHoPrevistas->setText(Geral(t.HoPrevistas));
    edHoRealizadas->setText(Geral(t.HoRealizadas));
    edSaldoHoras->setText(Geral(t.SaldoHoras));
    Pinta(edSaldoHoras, t.SaldoHoras);
    edSaldoHoras2->setText(Geral(t.SaldoHoras2));
    Pinta(edSaldoHoras2, t.SaldoHoras2);
    PosicionaLinha(0);
}

void TfApurarHorasAtraso::btnGravarApuracaoClick()
{
    if (prvApuracao->cdsData.empty() || !ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
        return;
    prvApuracao->GravaApuracao();
    AtualizaGrades();
    PosicionaLinha(0);
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHorasAtraso::btnExcluirApuracaoClick()
{
    if (prvApuracao->cdsData.empty())
        return;
    const QString pergunta = prvEscala == TEscala::Normal ? QStringLiteral("Deseja excluir a apuração?")
                                                          : QStringLiteral("Confirma a operação?");
    if (!ConfirmaSimNao(pergunta, QStringLiteral("Yes")))
        return;
    prvApuracao->ExcluiApuracao();
    AtualizaGrades();
    for (QLineEdit *e : {edHoPrevistas, edHoRealizadas, edSaldoHoras, edSaldoHoras2})
        e->clear();
}

void TfApurarHorasAtraso::btnLancarHorasAtrasoClick()
{
    const auto semAtraso = [this] {
        if (prvApuracao->HorasAtraso() > 0)
            return false;
        ShowMessage(QStringLiteral("Sem horas de atraso para processar!"));
        return true;
    };
    if (prvEscala == TEscala::Escala1236) {
        if (semAtraso() || !ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
            return;
    } else {
        if (!ConfirmaSimNao(QStringLiteral("Confirma o lançamento?"), QStringLiteral("Yes")) || semAtraso())
            return;
    }
    if (edAno->text().trimmed().isEmpty() || edMes->text().trimmed().isEmpty())
        return;
    if (prvApuracao->LancaHorasAtraso())
        ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHorasAtraso::btnExcluirHorasAtrasoClick()
{
    if (!ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
        return;
    prvApuracao->ExcluiHorasAtraso();
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHorasAtraso::btnPlanilhaClick()
{
    if (prvApuracao->cdsData.empty() || edNoEmpregado->text().isEmpty())
        return;
    const QString arquivo = NomePlanilhaHorasAtraso(glbPastaDocumentos, prvApuracao->Ano, prvApuracao->Mes,
                                                    edNoEmpregado->text(), ExtensaoExcel());
    GravaPlanilhaHorasAtraso(arquivo, prvEscala, prvApuracao->Ano, prvApuracao->Mes, edNoEmpregado->text(),
                             edSaldoHoras->text(), edSaldoHoras2->text(), prvApuracao->cdsData);
    ExecutaArquivo(this, arquivo);
}

TfApurarHorasAtrasoNormal::TfApurarHorasAtrasoNormal(QWidget *parent, TfdmKelvaran *dm)
    : TfApurarHorasAtraso(parent, dm, TEscala::Normal)
{
}

TfApurarHorasAtrasoNormal::~TfApurarHorasAtrasoNormal()
{
    if (fApurarHorasAtrasoNormal == this)
        fApurarHorasAtrasoNormal = nullptr;
}

TfApurarHorasAtraso1236::TfApurarHorasAtraso1236(QWidget *parent, TfdmKelvaran *dm)
    : TfApurarHorasAtraso(parent, dm, TEscala::Escala1236)
{
}

TfApurarHorasAtraso1236::~TfApurarHorasAtraso1236()
{
    if (fApurarHorasAtraso1236 == this)
        fApurarHorasAtraso1236 = nullptr;
}
