#include "timesheet/uApurarHoraExtra.h"

#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "foundation/kvDialogos.h"
#include "timesheet/uPlanilhaHoraExtra.h"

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
#include <QVBoxLayout>
#include <array>
#include <cmath>

using namespace telaapuracao;

namespace {

// The day grid's colours on the overtime screens.
void CoresDia(TEscala escala, const TDiaPonto &d, QColor &fundo, QColor &letra)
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
    if (escala == TEscala::Escala1236) {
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

// The overtime list: a day with an occurrence in sky blue, a rest day in
// yellow, a day sent to the time bank in fuchsia.
void CoresLista(const TDiaHoraExtra &d, QColor &fundo, QColor &)
{
    if (!d.Ocorrencia.isEmpty())
        fundo = clSkyBlue;
    if (d.Ocorrencia == QLatin1String("Repouso"))
        fundo = clYellow;
    if (d.Situacao == QLatin1String("Bco Horas"))
        fundo = clFuchsia;
}

std::vector<TColuna<TDiaHoraExtra>> ColunasLista()
{
    using L = TDiaHoraExtra;
    return {ColunaData<L>(),
            ColunaTexto("Dia", &L::DiaSemana),
            ColunaTexto("Ocorrência", &L::Ocorrencia),
            ColunaTexto("Situação", &L::Situacao),
            ColunaNumero("Saldo Horas 1", &L::SaldoHoras1),
            ColunaNumero("Saldo Horas 2", &L::SaldoHoras2),
            ColunaNumero("HE Diurnas", &L::HeDiurnas),
            ColunaNumero("HE Noturnas", &L::HeNoturnas),
            ColunaNumero("HE Diurnas Dobradas", &L::HeDiurnasDobradas),
            ColunaNumero("HE Noturnas Dobradas", &L::HeNoturnasDobradas),
            ColunaNumero("% Hora Normal", &L::PcHoNormal),
            ColunaNumero("% Hora Dobrada", &L::PcHoDobrada),
            ColunaNumero("% Hora Noturna", &L::PcHoNoturna),
            ColunaNumero("Vr Horas Diurnas", &L::VrHeDiurnas),
            ColunaNumero("DSR Horas Diurnas", &L::DsrHeDiurnas),
            ColunaNumero("Vr Horas Noturnas", &L::VrHeNoturnas),
            ColunaNumero("DSR Horas Noturnas", &L::DsrHeNoturnas),
            ColunaNumero("Vr HE Diurnas Dobradas", &L::VrHeDiurnasDobradas),
            ColunaNumero("DSR HE Diurnas Dobradas", &L::DsrHeDiurnasDobradas),
            ColunaNumero("Vr HE Noturnas Dobradas", &L::VrHeNoturnasDobradas),
            ColunaNumero("DSR Horas Noturnas Dobradas", &L::DsrHeNoturnasDobradas)};
}

} // namespace

TfApurarHoraExtra::TfApurarHoraExtra(QWidget *parent, TfdmKelvaran *dm, TEscala escala)
    : TfApurarPadrao(parent, dm,
                       std::make_unique<TApuracaoHoraExtra>([this]() -> TfdmKelvaran & { return this->dm(); }, escala),
                       escala == TEscala::Escala1236
                           ? TIdentidade{"fApurarHoraExtra1236", 170, QStringLiteral("Apurar Hora Extra (Escala 12x36)")}
                           : TIdentidade{"fApurarHoraExtraNormal", 169,
                                         QStringLiteral("Apurar Hora Extra (Escala Normal)")},
                       CoresDia),
      prvApuracao(&static_cast<TApuracaoHoraExtra &>(Motor()))
{
    // the month's totals beside the moves of the grid
    edHoPrevistas = Caixa(tabRegistro, "edHoPrevistas");
    edHoRealizadas = Caixa(tabRegistro, "edHoRealizadas");
    edSaldoHoras = Caixa(tabRegistro, "edSaldoHoras");
    prvNavegacao->addWidget(new QLabel(QStringLiteral("Horas Previstas"), tabRegistro));
    prvNavegacao->addWidget(edHoPrevistas);
    prvNavegacao->addWidget(new QLabel(QStringLiteral("Horas Realizadas"), tabRegistro));
    prvNavegacao->addWidget(edHoRealizadas);
    prvNavegacao->addWidget(new QLabel(QStringLiteral("Saldo Horas"), tabRegistro));
    prvNavegacao->addWidget(edSaldoHoras);

    // tab "Apuração": the overtime list, the percentages, the day counts and the board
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

    btnBancoHoras = MontaBarra({{"btnBancoHoras", QStringLiteral("Banco de Horas")}})[0];

    prvModeloLista = new TModeloLinhas<TDiaHoraExtra>(prvApuracao->cdsData2, ColunasLista(), CoresLista, this);
    grdData2->setModel(prvModeloLista);
    grdData2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // the list shows five rows whole in the window as it opens at 1366x768
    // (its height asked once its captions are known)
    MostraLinhas(grdData2, 5);

    // events
    Liga(btnBancoHoras, &QPushButton::clicked, &TfApurarHoraExtra::btnBancoHorasClick);
    Liga(btnApurarHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnApurarHorasExtrasClick);
    Liga(btnLancarHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnLancarHorasExtrasClick);
    Liga(btnExcluirHorasExtras, &QPushButton::clicked, &TfApurarHoraExtra::btnExcluirHorasExtrasClick);
    Liga(PageControl, &QTabWidget::currentChanged, &TfApurarHoraExtra::PageControlChange);

    LimpaQuadroApuracao();
    PercentuaisPadrao();
}

// The list and its model read the engine: they go before it (the day grid
// goes in TfApurarPadrao's destructor, the engine after both).
TfApurarHoraExtra::~TfApurarHoraExtra()
{
    delete grdData2;
    delete prvModeloLista;
}

void TfApurarHoraExtra::AtualizaGrades()
{
    TfApurarPadrao::AtualizaGrades();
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
    Pinta(edSaldoHoras, t.SaldoHoras);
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

// The list and the board follow the days on every page: what "Lançar Horas
// Extras" and "Excluir Apuração" read is always the month as it stands.
void TfApurarHoraExtra::ApuraDias()
{
    ContaDiasMes();
    btnApurarHorasExtrasClick();
}

void TfApurarHoraExtra::DiasMostrados()
{
    if (PageControl->currentWidget() == tabApuracao)
        edPercHoraNormal->setFocus();
}

void TfApurarHoraExtra::PageControlChange()
{
    if (PageControl->currentWidget() != tabApuracao)
        return;
    ApuraDias();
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
    DiasAlterados();
    PosicionaLinha(linha);
}

// ---- saving, deleting, launching, worksheet ----------------------------------------------------------

void TfApurarHoraExtra::btnExcluirApuracaoClick()
{
    if (prvApuracao->cdsData.empty()
        || !ConfirmaSimNao(QStringLiteral("Deseja excluir a apuração?"), QStringLiteral("No")))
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
    // the list valued with the percentages as the boxes hold them, as a save
    // of the month would store them
    ApuraDias();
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
    ConfirmaOperacao([this] { prvApuracao->ExcluiHorasExtras(); });
}

QString TfApurarHoraExtra::GravaPlanilha(const QString &pasta)
{
    const QString arquivo =
        NomePlanilhaHoraExtra(pasta, prvApuracao->Ano, prvApuracao->Mes, prvApuracao->Matricula,
                              edNoEmpregado->text(), ExtensaoExcel());
    GravaPlanilhaHoraExtra(arquivo, Escala(), prvApuracao->Ano, prvApuracao->Mes, edNoEmpregado->text(),
                           prvApuracao->cdsData);
    return arquivo;
}
