#include "timesheet/uApurarHoraExtra.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "registry/uJornadaTrabalho.h"
#include "timesheet/uPlanilhaHoraExtra.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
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
#include <array>
#include <cmath>
#include <functional>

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

struct TColunaLista
{
    const char *rotulo;
    std::function<QVariant(const TDiaHoraExtra &)> valor;
    bool numero;
};

std::vector<TColunaLista> ColunasLista()
{
    using L = TDiaHoraExtra;
    const auto t = [](QString L::*c) { return [c](const L &d) { return QVariant(d.*c); }; };
    const auto n = [](double L::*c) { return [c](const L &d) { return QVariant(d.*c); }; };
    return {{"Data", [](const L &d) { return QVariant(d.Data.toString(QStringLiteral("dd/MM/yyyy"))); }, false},
            {"Dia", t(&L::DiaSemana), false},
            {"Ocorrência", t(&L::Ocorrencia), false},
            {"Situação", t(&L::Situacao), false},
            {"Saldo Horas 1", n(&L::SaldoHoras1), true},
            {"Saldo Horas 2", n(&L::SaldoHoras2), true},
            {"HE Diurnas", n(&L::HeDiurnas), true},
            {"HE Noturnas", n(&L::HeNoturnas), true},
            {"HE Diurnas Dobradas", n(&L::HeDiurnasDobradas), true},
            {"HE Noturnas Dobradas", n(&L::HeNoturnasDobradas), true},
            {"% Hora Normal", n(&L::PcHoNormal), true},
            {"% Hora Dobrada", n(&L::PcHoDobrada), true},
            {"% Hora Noturna", n(&L::PcHoNoturna), true},
            {"Vr Horas Diurnas", n(&L::VrHeDiurnas), true},
            {"DSR Horas Diurnas", n(&L::DsrHeDiurnas), true},
            {"Vr Horas Noturnas", n(&L::VrHeNoturnas), true},
            {"DSR Horas Noturnas", n(&L::DsrHeNoturnas), true},
            {"Vr HE Diurnas Dobradas", n(&L::VrHeDiurnasDobradas), true},
            {"DSR HE Diurnas Dobradas", n(&L::DsrHeDiurnasDobradas), true},
            {"Vr HE Noturnas Dobradas", n(&L::VrHeNoturnasDobradas), true},
            {"DSR Horas Noturnas Dobradas", n(&L::DsrHeNoturnasDobradas), true}};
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

} // namespace

// The day grid: the rows of the engine, coloured by occurrence and situation.
class TModeloDiasPonto : public QAbstractTableModel
{
public:
    TModeloDiasPonto(TApuracaoPonto &a, QObject *pai) : QAbstractTableModel(pai), prvA(a), prvColunas(ColunasDias()) {}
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
            Cores(d, fundo, letra);
            if (papel == Qt::BackgroundRole)
                return fundo.isValid() ? QVariant(fundo) : QVariant();
            return letra;
        }
        return {};
    }
    void Cores(const TDiaPonto &d, QColor &fundo, QColor &letra) const
    {
        const QString &o = d.Ocorrencia, &s = d.Situacao;
        const auto situacao = [&] {
            if (s == QLatin1String("Compensado") || s == QStringLiteral("Lançado"))
                fundo = clMoneyGreen;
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
        if (o == QLatin1String("(Feriado)") || o == QLatin1String("(Compensado)"))
            fundo = clMoneyGreen;
        if (prvA.Escala() == TEscala::Escala1236) {
            falta();
            situacao();
        } else {
            situacao();
            falta();
        }
        if (std::fabs(d.SaldoHoras1) > 1e-9 || std::fabs(d.SaldoHoras2) > 1e-9) {
            fundo = clSilver;
            letra = Qt::black;
        }
        if (s == QLatin1String("Bco Horas"))
            fundo = clFuchsia;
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

// The overtime list.
class TModeloHorasExtras : public QAbstractTableModel
{
public:
    TModeloHorasExtras(TApuracaoHoraExtra &a, QObject *pai)
        : QAbstractTableModel(pai), prvA(a), prvColunas(ColunasLista())
    {
    }
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(prvA.cdsData2.size()); }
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
        const TDiaHoraExtra &d = prvA.cdsData2[size_t(i.row())];
        const TColunaLista &c = prvColunas[size_t(i.column())];
        if (papel == Qt::DisplayRole) {
            const QVariant v = c.valor(d);
            return c.numero ? QVariant(Numero(v.toDouble())) : v;
        }
        if (papel == Qt::TextAlignmentRole && c.numero)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (papel == Qt::BackgroundRole) {
            QColor fundo;
            if (!d.Ocorrencia.isEmpty())
                fundo = clSkyBlue;
            if (d.Ocorrencia == QLatin1String("Repouso"))
                fundo = clYellow;
            if (d.Situacao == QLatin1String("Bco Horas"))
                fundo = clFuchsia;
            return fundo.isValid() ? QVariant(fundo) : QVariant();
        }
        if (papel == Qt::ForegroundRole)
            return QColor(Qt::black);
        return {};
    }
    void Recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TApuracaoHoraExtra &prvA;
    std::vector<TColunaLista> prvColunas;
};

TfApurarHoraExtra::TfApurarHoraExtra(QWidget *parent, TfdmKelvaran *dm, TEscala escala)
    : TfFormPadrao(parent), prvDm(dm), prvEscala(escala)
{
    const bool e1236 = escala == TEscala::Escala1236;
    setObjectName(e1236 ? QStringLiteral("fApurarHoraExtra1236") : QStringLiteral("fApurarHoraExtraNormal"));
    HelpContext = e1236 ? 170 : 169;
    // fits the work area of a 1366x768 screen below the main window's bars
    resize(1120, 590);
    prvApuracao = std::make_unique<TApuracaoHoraExtra>([this]() -> TfdmKelvaran & { return this->dm(); }, escala);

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
    edHoPrevistas = Caixa(tabRegistro, "edHoPrevistas");
    edHoRealizadas = Caixa(tabRegistro, "edHoRealizadas");
    edSaldoHoras = Caixa(tabRegistro, "edSaldoHoras");
    nav->addWidget(new QLabel(QStringLiteral("Horas Previstas"), tabRegistro));
    nav->addWidget(edHoPrevistas);
    nav->addWidget(new QLabel(QStringLiteral("Horas Realizadas"), tabRegistro));
    nav->addWidget(edHoRealizadas);
    nav->addWidget(new QLabel(QStringLiteral("Saldo Horas"), tabRegistro));
    nav->addWidget(edSaldoHoras);
    reg->addLayout(nav);
    grdData = new QTableView(tabRegistro);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->setSelectionMode(QAbstractItemView::SingleSelection);
    grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData->verticalHeader()->setDefaultSectionSize(20);
    grdData->verticalHeader()->hide();
    reg->addWidget(grdData, 1);
    PageControl->addTab(tabRegistro, QStringLiteral("Registro"));

    tabApuracao = new QWidget(PageControl);
    tabApuracao->setObjectName(QStringLiteral("tabApuracao"));
    auto *apu = new QVBoxLayout(tabApuracao);
    grdData2 = new QTableView(tabApuracao);
    grdData2->setObjectName(QStringLiteral("grdData2"));
    grdData2->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdData2->verticalHeader()->setDefaultSectionSize(20);
    grdData2->verticalHeader()->hide();
    apu->addWidget(grdData2, 1);
    auto *baixo = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    auto *grpPerc = new QGroupBox(QStringLiteral("Percentuais aplicáveis"), tabApuracao);
    grpPerc->setObjectName(QStringLiteral("grpPercentuais"));
    auto *fp = new QFormLayout(grpPerc);
    const auto percentual = [&](const char *nome) {
        auto *e = new TqxEdit(grpPerc);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etFloat);
        e->SetEditPrecision(2);
        e->SetEditAlign(eaRight);
        e->setMaximumWidth(70);
        return e;
    };
    edPercHoraNormal = percentual("edPercHoraNormal");
    edPercHoraDobrada = percentual("edPercHoraDobrada");
    edPercHoraNoturna = percentual("edPercHoraNoturna");
    fp->addRow(QStringLiteral("Hora normal"), edPercHoraNormal);
    fp->addRow(QStringLiteral("Hora dobrada"), edPercHoraDobrada);
    fp->addRow(QStringLiteral("Hora noturna"), edPercHoraNoturna);
    esquerda->addWidget(grpPerc);
    auto *grpDias = new QGroupBox(QStringLiteral("Resumo dos dias do mês"), tabApuracao);
    grpDias->setObjectName(QStringLiteral("grpResumoDias"));
    auto *fd = new QFormLayout(grpDias);
    edQtFeriados = Caixa(grpDias, "edQtFeriados");
    edQtDomingos = Caixa(grpDias, "edQtDomingos");
    edQtDiasUteis = Caixa(grpDias, "edQtDiasUteis");
    for (QLineEdit *e : {edQtFeriados, edQtDomingos, edQtDiasUteis})
        e->setText(QStringLiteral("0"));
    fd->addRow(QStringLiteral("Feriados"), edQtFeriados);
    fd->addRow(QStringLiteral("Domingos"), edQtDomingos);
    fd->addRow(QStringLiteral("Dias úteis"), edQtDiasUteis);
    esquerda->addWidget(grpDias);
    esquerda->addStretch(1);
    baixo->addLayout(esquerda);

    auto *grpQuadro = new QGroupBox(QStringLiteral("Quadro de Apuração"), tabApuracao);
    grpQuadro->setObjectName(QStringLiteral("grpQuadroApuracao"));
    auto *gq = new QGridLayout(grpQuadro);
    const QStringList cabecalhos = {QStringLiteral("Horas Extras"), QStringLiteral("Qtd 1"), QStringLiteral("Qtd 2"),
                                    QStringLiteral("Valor"), QStringLiteral("DSR"), QStringLiteral("Total")};
    for (int c = 0; c < cabecalhos.size(); ++c) {
        auto *l = new QLabel(cabecalhos[c], grpQuadro);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        gq->addWidget(l, 0, c, c ? Qt::AlignRight : Qt::AlignLeft);
    }
    const auto linhaQuadro = [&](int linha, const QString &rotulo, std::array<const char *, 5> nomes,
                                 std::array<QLineEdit **, 5> destinos) {
        gq->addWidget(new QLabel(rotulo, grpQuadro), linha, 0);
        for (int c = 0; c < 5; ++c) {
            *destinos[size_t(c)] = Caixa(grpQuadro, nomes[size_t(c)], 90);
            gq->addWidget(*destinos[size_t(c)], linha, c + 1);
        }
    };
    linhaQuadro(1, QStringLiteral("Diurnas"),
                {"edHEDiurnas", "edHEDiurnas2", "edVrHEDiurnas", "edVrDSRHEDiurnas", "edTTHEDiurnas"},
                {&edHEDiurnas, &edHEDiurnas2, &edVrHEDiurnas, &edVrDSRHEDiurnas, &edTTHEDiurnas});
    linhaQuadro(2, QStringLiteral("Noturnas"),
                {"edHENoturnas", "edHENoturnas2", "edVrHENoturnas", "edVrDSRHENoturnas", "edTTHENoturnas"},
                {&edHENoturnas, &edHENoturnas2, &edVrHENoturnas, &edVrDSRHENoturnas, &edTTHENoturnas});
    linhaQuadro(3, QStringLiteral("Diurnas (Dobra)"),
                {"edHEDiurnasDobradas", "edHEDiurnasDobradas2", "edVrHEDiurnasDobradas", "edVrDSRHEDiurnasDobradas",
                 "edTTHEDiurnasDobradas"},
                {&edHEDiurnasDobradas, &edHEDiurnasDobradas2, &edVrHEDiurnasDobradas, &edVrDSRHEDiurnasDobradas,
                 &edTTHEDiurnasDobradas});
    linhaQuadro(4, QStringLiteral("Noturnas (Dobra)"),
                {"edHENoturnasDobradas", "edHENoturnasDobradas2", "edVrHENoturnasDobradas",
                 "edVrDSRHENoturnasDobradas", "edTTHENoturnasDobradas"},
                {&edHENoturnasDobradas, &edHENoturnasDobradas2, &edVrHENoturnasDobradas, &edVrDSRHENoturnasDobradas,
                 &edTTHENoturnasDobradas});
    edTotalGeral = Caixa(grpQuadro, "edTotalGeral", 90);
    gq->addWidget(new QLabel(QStringLiteral("Total Geral"), grpQuadro), 5, 4, Qt::AlignRight);
    gq->addWidget(edTotalGeral, 5, 5);
    edSalarioHora = Caixa(grpQuadro, "edSalarioHora", 90);
    edHorasAtraso = Caixa(grpQuadro, "edHorasAtraso", 90);
    edTotalAtraso = Caixa(grpQuadro, "edTotalAtraso", 90);
    gq->addWidget(new QLabel(QStringLiteral("Salário-hora"), grpQuadro), 6, 0);
    gq->addWidget(edSalarioHora, 6, 1);
    gq->addWidget(new QLabel(QStringLiteral("Horas atraso"), grpQuadro), 6, 2, Qt::AlignRight);
    gq->addWidget(edHorasAtraso, 6, 3);
    gq->addWidget(new QLabel(QStringLiteral("Total atraso"), grpQuadro), 6, 4, Qt::AlignRight);
    gq->addWidget(edTotalAtraso, 6, 5);
    baixo->addWidget(grpQuadro, 1);

    auto *acoes = new QVBoxLayout;
    btnApurarHorasExtras = new QPushButton(QStringLiteral("Apurar Horas Extras"), tabApuracao);
    btnApurarHorasExtras->setObjectName(QStringLiteral("btnApurarHorasExtras"));
    btnApurarHorasExtras->setVisible(false);
    btnLancarHorasExtras = new QPushButton(QStringLiteral("Lançar Horas Extras"), tabApuracao);
    btnLancarHorasExtras->setObjectName(QStringLiteral("btnLancarHorasExtras"));
    btnExcluirHorasExtras = new QPushButton(QStringLiteral("Excluir Horas Extras"), tabApuracao);
    btnExcluirHorasExtras->setObjectName(QStringLiteral("btnExcluirHorasExtras"));
    chkOJ394 = new QCheckBox(QStringLiteral("Observar OJ 394 TST"), tabApuracao);
    chkOJ394->setObjectName(QStringLiteral("chkOJ394"));
    chkOJ394->setChecked(true);
    acoes->addWidget(btnApurarHorasExtras);
    acoes->addWidget(btnLancarHorasExtras);
    acoes->addWidget(btnExcluirHorasExtras);
    acoes->addWidget(chkOJ394);
    acoes->addStretch(1);
    baixo->addLayout(acoes);
    apu->addLayout(baixo);
    // the boxes below the list stand a little closer, so the page still fits
    // with the list's five rows (see below)
    apu->setSpacing(2);
    esquerda->setSpacing(0);
    for (QFormLayout *f : {fp, fd}) {
        f->setVerticalSpacing(2);
        const QMargins m = f->contentsMargins();
        f->setContentsMargins(m.left(), m.top() - 6, m.right(), m.bottom() - 6);
    }
    gq->setVerticalSpacing(2);
    const QMargins m = gq->contentsMargins();
    gq->setContentsMargins(m.left(), m.top() - 3, m.right(), m.bottom() - 3);
    PageControl->addTab(tabApuracao, QStringLiteral("Apuração"));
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
    btnBancoHoras = botao("btnBancoHoras", QStringLiteral("Banco de Horas"));
    barra->addStretch(1);
    btnSair = botao("btnSair", QStringLiteral("Sair"));
    raiz->addLayout(barra);

    prvModeloDias = new TModeloDiasPonto(*prvApuracao, this);
    grdData->setModel(prvModeloDias);
    prvModeloLista = new TModeloHorasExtras(*prvApuracao, this);
    grdData2->setModel(prvModeloLista);
    grdData->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdData2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // the list shows five rows whole in the window as it opens at 1366x768
    // (its height asked once its captions are known)
    MostraLinhas(grdData2, 5);

    // events
    const auto liga = [this](auto *origem, auto sinal, void (TfApurarHoraExtra::*metodo)()) {
        connect(origem, sinal, this, [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    liga(edMatricula, &TqxEdit::OnSaidaComMudanca, &TfApurarHoraExtra::edMatriculaExit);
    liga(edMatricula, &TqxEditButton::OnBtnClick, &TfApurarHoraExtra::edMatriculaBtnClick);
    liga(edAno, &TqxEdit::OnExit, &TfApurarHoraExtra::edAnoExit);
    if (edPrimeiroDiaTrabalho)
        liga(edPrimeiroDiaTrabalho, &TqxEdit::OnExit, &TfApurarHoraExtra::edPrimeiroDiaTrabalhoExit);
    liga(grdData, &QTableView::doubleClicked, &TfApurarHoraExtra::grdDataDblClick);
    liga(btnRegistrar, &QPushButton::clicked, &TfApurarHoraExtra::btnRegistrarClick);
    liga(btnCancelar, &QPushButton::clicked, &TfApurarHoraExtra::btnCancelarClick);
    liga(btnGravarApuracao, &QPushButton::clicked, &TfApurarHoraExtra::btnGravarApuracaoClick);
    liga(btnExcluirApuracao, &QPushButton::clicked, &TfApurarHoraExtra::btnExcluirApuracaoClick);
    liga(btnPlanilha, &QPushButton::clicked, &TfApurarHoraExtra::btnPlanilhaClick);
    liga(btnBancoHoras, &QPushButton::clicked, &TfApurarHoraExtra::btnBancoHorasClick);
    liga(btnApurarHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnApurarHorasExtrasClick);
    liga(btnLancarHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnLancarHorasExtrasClick);
    liga(btnExcluirHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnExcluirHorasExtrasClick);
    liga(PageControl, &QTabWidget::currentChanged, &TfApurarHoraExtra::PageControlChange);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnPrimeiro, &QToolButton::clicked, this, [this] { PosicionaLinha(0); });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { PosicionaLinha(std::max(LinhaAtual() - 1, 0)); });
    connect(btnProximo, &QToolButton::clicked, this, [this] {
        PosicionaLinha(std::min(LinhaAtual() + 1, int(prvApuracao->cdsData.size()) - 1));
    });
    connect(btnUltimo, &QToolButton::clicked, this,
            [this] { PosicionaLinha(int(prvApuracao->cdsData.size()) - 1); });

    setWindowTitle(e1236 ? QStringLiteral("Apurar Hora Extra (Escala 12x36)")
                         : QStringLiteral("Apurar Hora Extra (Escala Normal)"));
    LimpaQuadroApuracao();
    PercentuaisPadrao();
}

// The grids and their models read the engine: they go before it, so no
// repaint or hide of the destroyed screen reads a freed engine.
TfApurarHoraExtra::~TfApurarHoraExtra()
{
    delete grdData;
    delete grdData2;
    delete prvModeloDias;
    delete prvModeloLista;
}

TfdmKelvaran &TfApurarHoraExtra::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *fdmKelvaran;
}

void TfApurarHoraExtra::FormCreate()
{
    TfFormPadrao::FormCreate();
}

void TfApurarHoraExtra::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentWidget(tabRegistro);
    const QDate hoje = Hoje();
    edMes->setText(QString::number(hoje.month()));
    edAno->setText(QString::number(hoje.year()));
}

int TfApurarHoraExtra::LinhaAtual() const
{
    const QModelIndex i = grdData->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfApurarHoraExtra::PosicionaLinha(int linha)
{
    if (linha < 0 || linha >= prvModeloDias->rowCount())
        return;
    grdData->setCurrentIndex(prvModeloDias->index(linha, 0));
    grdData->selectRow(linha);
}

void TfApurarHoraExtra::AtualizaGrades()
{
    prvModeloDias->Recarrega();
    prvModeloLista->Recarrega();
}

void TfApurarHoraExtra::MostraMesFechado()
{
    AtualizaGrades();
    MostraQuadro();
    for (QLineEdit *e : {edQtFeriados, edQtDomingos, edQtDiasUteis})
        e->setText(QStringLiteral("0"));
    for (QLineEdit *e : {edHorasAtraso, edTotalAtraso})
        e->setText(Numero(0));
    for (QLineEdit *e : {edHoPrevistas, edHoRealizadas, edSaldoHoras})
        e->clear();
}

// ---- employee and month ---------------------------------------------------------------

bool TfApurarHoraExtra::ConfirmaDescarte()
{
    if (!prvApuracao->Alterada() || prvApuracao->cdsData.empty())
        return true;
    return ConfirmaSimNao(QStringLiteral("Existem alterações não gravadas na apuração do mês.\r\n"
                                         "Deseja descartá-las?"),
                          QStringLiteral("No"));
}

void TfApurarHoraExtra::edMatriculaBtnClick()
{
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    edMatricula->setText(escolha ? escolha->Chave : QString());
    edMatriculaExit();
}

void TfApurarHoraExtra::EscolheEmpregado(const QString &matricula)
{
    TApuracaoHoraExtra &a = *prvApuracao;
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

void TfApurarHoraExtra::edMatriculaExit()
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

void TfApurarHoraExtra::edAnoExit()
{
    TApuracaoHoraExtra &a = *prvApuracao;
    if (!a.JornadaRegistrada || a.Matricula.isEmpty())
        return;
    if (!ConfirmaDescarte()) {
        edMes->setText(QString::number(a.Mes));
        edAno->setText(QString::number(a.Ano));
        return;
    }
    LePercentuais();
    TCampoMes campo = TCampoMes::Nenhum;
    // the month shown before goes, with its overtime list and board, whether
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
    MostraPercentuais();
    AtualizaGrades();
    PosicionaLinha(0);
    edSalarioHora->setText(Numero(a.SalarioHora));
    TotalizaHoras();
    PageControlChange();
}

void TfApurarHoraExtra::edPrimeiroDiaTrabalhoExit()
{
    TApuracaoHoraExtra &a = *prvApuracao;
    if (!edPrimeiroDiaTrabalho || a.Matricula.isEmpty() || a.Ano <= 0)
        return;
    const QDate data = LeData(edPrimeiroDiaTrabalho->text());
    if (!data.isValid() || data == a.PrimeiroDiaTrabalho)
        return;
    if (!ConfirmaDescarte()) {
        edPrimeiroDiaTrabalho->setText(DataTexto(a.PrimeiroDiaTrabalho));
        return;
    }
    LePercentuais();
    a.DefinePrimeiroDiaTrabalho(data);
    AtualizaGrades();
    PosicionaLinha(0);
    edSalarioHora->setText(Numero(a.SalarioHora));
    TotalizaHoras();
    PageControlChange();
}

// ---- typing a day --------------------------------------------------------------------------

void TfApurarHoraExtra::grdDataDblClick()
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

void TfApurarHoraExtra::LimpaDia(bool reckon)
{
    const QDate data = LeData(edData->text());
    if (reckon && data.isValid()) {
        prvApuracao->ApuraPeriodo1(data, edEntReg1->text(), edSaiReg1->text());
        if (prvEscala == TEscala::Normal)
            prvApuracao->ApuraPeriodo2(data, edEntReg2->text(), edSaiReg2->text());
        prvModeloDias->Recarrega();
        TotalizaHoras();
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

void TfApurarHoraExtra::btnRegistrarClick()
{
    LimpaDia(true);
}

void TfApurarHoraExtra::btnCancelarClick()
{
    LimpaDia(false);
}

// ---- totals, list and board --------------------------------------------------------------------

void TfApurarHoraExtra::TotalizaHoras()
{
    if (prvApuracao->cdsData.empty())
        return;
    const TApuracaoPonto::TTotais t = prvApuracao->TotalizaHoras();
    edHorasAtraso->setText(Numero(0));
    edHoPrevistas->setText(Numero(t.HoPrevistas));
    edHoRealizadas->setText(Numero(t.HoRealizadas));
    edSaldoHoras->setText(Numero(t.SaldoHoras));
    QPalette p = edSaldoHoras->palette();
    p.setColor(QPalette::Base, t.SaldoHoras >= 0 ? clAqua : clYellow);
    edSaldoHoras->setPalette(p);
}

void TfApurarHoraExtra::LimpaQuadroApuracao()
{
    prvApuracao->LimpaQuadroApuracao();
    MostraQuadro();
}

void TfApurarHoraExtra::PercentuaisPadrao()
{
    prvApuracao->PercentuaisPadrao();
    MostraPercentuais();
}

void TfApurarHoraExtra::LePercentuais()
{
    TPercentuais &p = prvApuracao->Percentuais;
    p.Normal = edPercHoraNormal->GetValueFloat();
    p.Dobrada = edPercHoraDobrada->GetValueFloat();
    p.Noturna = edPercHoraNoturna->GetValueFloat();
    prvApuracao->OJ394 = chkOJ394->isChecked();
}

void TfApurarHoraExtra::MostraPercentuais()
{
    const TPercentuais &p = prvApuracao->Percentuais;
    edPercHoraNormal->setText(FloatTexto(p.Normal, 2));
    edPercHoraDobrada->setText(FloatTexto(p.Dobrada, 2));
    edPercHoraNoturna->setText(FloatTexto(p.Noturna, 2));
}

void TfApurarHoraExtra::ContaDiasMes()
{
    prvApuracao->ContaDiasMes();
    edQtFeriados->setText(QString::number(prvApuracao->QtFeriados));
    edQtDomingos->setText(QString::number(prvApuracao->QtDomingos));
    edQtDiasUteis->setText(QString::number(prvApuracao->QtDiasUteis));
}

void TfApurarHoraExtra::MostraQuadro()
{
    const TQuadroApuracao &q = prvApuracao->Quadro;
    const auto linha = [](const TLinhaQuadro &l, std::array<QLineEdit *, 5> caixas) {
        const double v[] = {l.Qtd1, l.Qtd2, l.Valor, l.DSR, l.Total};
        for (int i = 0; i < 5; ++i)
            caixas[size_t(i)]->setText(Numero(v[i]));
    };
    linha(q.Diurnas, {edHEDiurnas, edHEDiurnas2, edVrHEDiurnas, edVrDSRHEDiurnas, edTTHEDiurnas});
    linha(q.Noturnas, {edHENoturnas, edHENoturnas2, edVrHENoturnas, edVrDSRHENoturnas, edTTHENoturnas});
    linha(q.DiurnasDobradas, {edHEDiurnasDobradas, edHEDiurnasDobradas2, edVrHEDiurnasDobradas,
                              edVrDSRHEDiurnasDobradas, edTTHEDiurnasDobradas});
    linha(q.NoturnasDobradas, {edHENoturnasDobradas, edHENoturnasDobradas2, edVrHENoturnasDobradas,
                               edVrDSRHENoturnasDobradas, edTTHENoturnasDobradas});
    edTotalGeral->setText(Numero(q.TotalGeral));
}

void TfApurarHoraExtra::PageControlChange()
{
    if (PageControl->currentWidget() != tabApuracao)
        return;
    ContaDiasMes();
    btnApurarHorasExtrasClick();
    edPercHoraNormal->setFocus();
}

void TfApurarHoraExtra::btnApurarHorasExtrasClick()
{
    if (prvApuracao->cdsData.empty())
        return;
    LePercentuais();
    prvApuracao->ApuraHorasExtras();
    prvModeloLista->Recarrega();
    MostraQuadro();
    edSalarioHora->setText(Numero(prvApuracao->SalarioHora));
    edHorasAtraso->setText(Numero(prvApuracao->Quadro.HorasAtraso));
    edTotalAtraso->setText(Numero(prvApuracao->Quadro.TotalAtraso));
}

void TfApurarHoraExtra::btnBancoHorasClick()
{
    const int linha = LinhaAtual();
    if (linha < 0)
        return;
    const QString msg = prvApuracao->AlternaBancoHoras(linha);
    if (!msg.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, msg);
        return;
    }
    prvModeloDias->Recarrega();
    TotalizaHoras();
    PageControlChange();
    PosicionaLinha(linha);
}

// ---- saving, deleting, launching, worksheet ----------------------------------------------------------

void TfApurarHoraExtra::btnGravarApuracaoClick()
{
    if (prvApuracao->cdsData.empty() || !ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
        return;
    LePercentuais();
    prvApuracao->GravaApuracao();
    ContaDiasMes();
    btnApurarHorasExtrasClick();
    AtualizaGrades();
    PosicionaLinha(0);
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHoraExtra::btnExcluirApuracaoClick()
{
    if (prvApuracao->cdsData.empty()
        || !ConfirmaSimNao(QStringLiteral("Deseja excluir a apuração?"), QStringLiteral("Yes")))
        return;
    prvApuracao->ExcluiApuracao();
    AtualizaGrades();
    for (QLineEdit *e : {edHoPrevistas, edHoRealizadas, edSaldoHoras})
        e->clear();
    if (prvApuracao->cdsData2.empty())
        ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHoraExtra::btnLancarHorasExtrasClick()
{
    if (prvApuracao->cdsData2.empty()
        || !ConfirmaSimNao(QStringLiteral("Confirma o lançamento?"), QStringLiteral("Yes")))
        return;
    prvApuracao->OJ394 = chkOJ394->isChecked();
    const int dias = prvApuracao->LancaHorasExtras();
    PosicionaLinha(0);
    ShowMessage(QStringLiteral("Dias lançados: %1!").arg(dias));
}

void TfApurarHoraExtra::btnExcluirHorasExtrasClick()
{
    if (!ConfirmaSimNao(QStringLiteral("Confirma a operação?"), QStringLiteral("Yes")))
        return;
    prvApuracao->ExcluiHorasExtras();
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfApurarHoraExtra::btnPlanilhaClick()
{
    if (prvApuracao->cdsData.empty() || edNoEmpregado->text().isEmpty())
        return;
    const QString arquivo = NomePlanilhaHoraExtra(glbPastaDocumentos, prvApuracao->Ano, prvApuracao->Mes,
                                                  edNoEmpregado->text(), ExtensaoExcel());
    GravaPlanilhaHoraExtra(arquivo, prvEscala, prvApuracao->Ano, prvApuracao->Mes, edNoEmpregado->text(),
                           prvApuracao->cdsData);
    ExibePlanilha(this, arquivo);
}
