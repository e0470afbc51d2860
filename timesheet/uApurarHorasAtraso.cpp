#include "timesheet/uApurarHorasAtraso.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "timesheet/uPlanilhaHorasAtraso.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

using namespace telaapuracao;

TfApurarHorasAtrasoNormal *fApurarHorasAtrasoNormal = nullptr;
TfApurarHorasAtraso1236 *fApurarHorasAtraso1236 = nullptr;

namespace {

// The totals as the boxes show them: up to 15 significant digits, decimal comma.
QString Geral(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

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
    : TfApurarPadrao(
          parent, dm,
          std::make_unique<TApuracaoHorasAtraso>([this]() -> TfdmKelvaran & { return this->dm(); }, escala),
          escala == TEscala::Escala1236
              ? TIdentidade{"fApurarHorasAtraso1236", 177, QStringLiteral("Apurar Horas de Atraso (Escala 12x36)")}
              : TIdentidade{"fApurarHorasAtrasoNormal", 176, QStringLiteral("Apurar Horas de Atraso (Escala Normal)")},
          Cores),
      prvApuracao(&static_cast<TApuracaoHorasAtraso &>(Motor()))
{
    // the month's totals on a line of their own, between the moves and the
    // grid, each box wide enough for its figure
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
    prvRegistro->insertLayout(prvRegistro->indexOf(grdData), totais);

    const std::vector<QPushButton *> proprios = MontaBarra({{"btnLancarHorasAtraso", QStringLiteral("Lançar Atraso")},
                                                            {"btnExcluirHorasAtraso", QStringLiteral("Excluir Atraso")}});
    btnLancarHorasAtraso = proprios[0];
    btnExcluirHorasAtraso = proprios[1];

    // events
    Liga(btnLancarHorasAtraso, &QPushButton::clicked, &TfApurarHorasAtraso::btnLancarHorasAtrasoClick);
    Liga(btnExcluirHorasAtraso, &QPushButton::clicked, &TfApurarHorasAtraso::btnExcluirHorasAtrasoClick);
}

void TfApurarHorasAtraso::MostraMesFechado()
{
    AtualizaGrades();
    for (QLineEdit *e : {edHoPrevistas, edHoRealizadas, edSaldoHoras, edSaldoHoras2})
        e->clear();
}

// ---- totals, deleting, launching, worksheet ----------------------------------------------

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

void TfApurarHorasAtraso::btnExcluirApuracaoClick()
{
    if (prvApuracao->cdsData.empty())
        return;
    const QString pergunta = Escala() == TEscala::Normal ? QStringLiteral("Deseja excluir a apuração?")
                                                         : QStringLiteral("Confirma a operação?");
    if (!ConfirmaSimNao(pergunta, QStringLiteral("No")))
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
    if (Escala() == TEscala::Escala1236) {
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
    ConfirmaOperacao([this] { prvApuracao->ExcluiHorasAtraso(); });
}

QString TfApurarHorasAtraso::GravaPlanilha(const QString &pasta)
{
    const QString arquivo =
        NomePlanilhaHorasAtraso(pasta, prvApuracao->Ano, prvApuracao->Mes, prvApuracao->Matricula,
                                edNoEmpregado->text(), ExtensaoExcel());
    GravaPlanilhaHorasAtraso(arquivo, Escala(), prvApuracao->Ano, prvApuracao->Mes, edNoEmpregado->text(),
                             edSaldoHoras->text(), edSaldoHoras2->text(), prvApuracao->cdsData);
    return arquivo;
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
