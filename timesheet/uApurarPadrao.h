#pragma once
// What the month reckoning screens share (overtime and lateness, each on a
// weekly or a 12x36 schedule): the employee and month boxes, the day being
// typed, the "Registro" page with the moves and the day grid, the bottom bar
// with its common buttons, and the handlers that choose the employee, open a
// month, type a day and save the month. Each screen places its totals, adds
// its own pages and buttons, and gives what differs through the steps marked
// below; the engine is the screen's own kind of TApuracaoPonto.
#include "components/qxComum.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "timesheet/uApuracaoPonto.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QPalette>
#include <QColor>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

namespace telaapuracao {

// The named colours of the grids.
inline const QColor clYellow(255, 255, 0);
inline const QColor clSkyBlue(166, 202, 240);
inline const QColor clMoneyGreen(192, 220, 192);
inline const QColor clSilver(192, 192, 192);
inline const QColor clFuchsia(255, 0, 255);
inline const QColor clRed(255, 0, 0);
inline const QColor clAqua(0, 255, 255);

// Hours and values as the boxes and grids show them: "1.234,50".
QString Numero(double v);

// A box only shown, passed over by Tab; `numero`: right-aligned, "0,00".
QLineEdit *Caixa(QWidget *pai, const char *nome, int largura = 70, bool numero = true);

// A balance: aqua when not negative, yellow when negative.
void Pinta(QLineEdit *e, double v);

// A column of a grid of the engine's rows: its caption, the value of a row,
// and whether it is a number of hours or money (right-aligned, two decimals).
template <typename Linha> struct TColuna
{
    const char *rotulo;
    std::function<QVariant(const Linha &)> valor;
    bool numero;
};

template <typename Linha> TColuna<Linha> ColunaData()
{
    return {"Data", [](const Linha &l) { return QVariant(l.Data.toString(QStringLiteral("dd/MM/yyyy"))); }, false};
}
template <typename Linha> TColuna<Linha> ColunaTexto(const char *rotulo, QString Linha::*campo)
{
    return {rotulo, [campo](const Linha &l) { return QVariant(l.*campo); }, false};
}
template <typename Linha> TColuna<Linha> ColunaNumero(const char *rotulo, double Linha::*campo)
{
    return {rotulo, [campo](const Linha &l) { return QVariant(l.*campo); }, true};
}

// The day grid's columns (both screens show the same).
std::vector<TColuna<TDiaPonto>> ColunasDias();

// A grid of the engine's rows as they stand (the model reads the engine's
// list; Recarrega after the list changed). `cores` colours a row: the
// background stays the grid's own unless set, the text is black unless set.
template <typename Linha> class TModeloLinhas : public QAbstractTableModel
{
public:
    using TCores = std::function<void(const Linha &, QColor &fundo, QColor &letra)>;
    TModeloLinhas(const std::vector<Linha> &linhas, std::vector<TColuna<Linha>> colunas, TCores cores, QObject *pai)
        : QAbstractTableModel(pai), prvLinhas(linhas), prvColunas(std::move(colunas)), prvCores(std::move(cores))
    {
    }
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(prvLinhas.size()); }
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
        const Linha &l = prvLinhas[size_t(i.row())];
        const TColuna<Linha> &c = prvColunas[size_t(i.column())];
        if (papel == Qt::DisplayRole) {
            const QVariant v = c.valor(l);
            return c.numero ? QVariant(Numero(v.toDouble())) : v;
        }
        if (papel == Qt::TextAlignmentRole && c.numero)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (papel == Qt::BackgroundRole || papel == Qt::ForegroundRole) {
            QColor fundo, letra(Qt::black);
            prvCores(l, fundo, letra);
            if (papel == Qt::BackgroundRole)
                return fundo.isValid() ? QVariant(fundo) : QVariant();
            // every row readable: on its colour, or on the list's own
            return qxLetraLegivel(fundo.isValid() ? fundo : QApplication::palette().color(QPalette::Base), letra);
        }
        return {};
    }
    void Recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<Linha> &prvLinhas;
    std::vector<TColuna<Linha>> prvColunas;
    TCores prvCores;
};

} // namespace telaapuracao

class TfApurarPadrao : public TfFormPadrao
{
    Q_OBJECT
public:
    ~TfApurarPadrao() override;

    // ---- controls (object names as the names here) ----
    TqxEditButton *edMatricula;
    QLineEdit *edNoEmpregado;
    TqxEdit *edMes, *edAno;
    // 12x36 only
    QLineEdit *edEntPrevista = nullptr, *edSaiPrevista = nullptr;
    TqxEditButton *edPrimeiroDiaTrabalho = nullptr;
    QLineEdit *edData, *edDiaSemana, *edOcorrencia;
    QLineEdit *edEntNor1, *edSaiNor1, *edEntNor2, *edSaiNor2;
    TqxEdit *edEntReg1, *edSaiReg1, *edEntReg2, *edSaiReg2;
    QPushButton *btnRegistrar, *btnCancelar;
    QTabWidget *PageControl;
    QWidget *tabRegistro;
    QToolButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo;
    QTableView *grdData;
    // made by each screen where it shows them
    QLineEdit *edHoPrevistas = nullptr, *edHoRealizadas = nullptr, *edSaldoHoras = nullptr,
              *edSalarioHora = nullptr;
    // made by MontaBarra
    QPushButton *btnSair = nullptr, *btnGravarApuracao = nullptr, *btnExcluirApuracao = nullptr,
                *btnPlanilha = nullptr;

    // The grid row that is current (-1 when none).
    int LinhaAtual() const;
    void PosicionaLinha(int linha);

    // ---- handlers ----
    void FormCreate() override;
    void FormShow() override;
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void edAnoExit();
    void edPrimeiroDiaTrabalhoExit();
    void grdDataDblClick();
    void btnRegistrarClick();
    void btnCancelarClick();
    void btnGravarApuracaoClick();
    virtual void btnExcluirApuracaoClick() = 0;
    void btnPlanilhaClick();

protected:
    // The screen as the registry names it, its help context and its caption.
    struct TIdentidade
    {
        const char *Nome;
        int Ajuda;
        QString Titulo;
    };
    // The colours of a row of the day grid.
    using TCoresDia = void (*)(TEscala escala, const TDiaPonto &d, QColor &fundo, QColor &letra);

    // Builds the employee and month boxes, the day being typed and the
    // "Registro" page (moves, then the day grid coloured by `cores`). The
    // screen then places its totals (beside the moves in `prvNavegacao`, or
    // on a line of their own inserted in `prvRegistro`), adds its pages and
    // ends with MontaBarra.
    TfApurarPadrao(QWidget *parent, TfdmKelvaran *dm, std::unique_ptr<TApuracaoPonto> apuracao,
                   const TIdentidade &identidade, TCoresDia cores);

    // The bottom bar: "Gravar Apuração", "Excluir Apuração", "Gerar
    // Planilha", the screen's own buttons (object name, caption) in order,
    // and "Sair" at the right. Returns the screen's own buttons.
    std::vector<QPushButton *> MontaBarra(std::initializer_list<std::pair<const char *, QString>> proprios);

    // Connects a signal to a handler of the screen; a failure of the
    // handler is shown, not thrown.
    template <typename Tela, typename Origem, typename Sinal>
    void Liga(Origem *origem, Sinal sinal, void (Tela::*metodo)())
    {
        auto *tela = static_cast<Tela *>(this);
        connect(origem, sinal, this, [tela, metodo] { ExecutaProtegido([tela, metodo] { (tela->*metodo)(); }); });
    }

    TfdmKelvaran &dm() const;
    TApuracaoPonto &Motor() const { return *prvMotor; }
    TEscala Escala() const { return prvEscala; }
    bool ConfirmaDescarte();
    // The grids from their first row, the hourly wage and the totals, after
    // the month was opened or built anew.
    void MostraDias();
    // The engine's days changed (a month opened, a day registered, a
    // time-bank choice, the month saved): the day grid, the month's totals
    // and what the screen makes of the days (ApuraDias) read again at once,
    // whatever page shows. Every path that changes the days ends here.
    void DiasAlterados();

    // "Confirma a operação?" before a step that deletes (Não focused, so
    // Enter deletes nothing); on yes the step, then "Operação concluída!".
    void ConfirmaOperacao(const std::function<void()> &passo);

    // ---- what each screen gives ----
    // Writes the month's worksheet into `pasta`; gives the file's path.
    virtual QString GravaPlanilha(const QString &pasta) = 0;
    // The screen's own boxes into the engine, before a month opens, is
    // built anew or saved.
    virtual void LeParametros() {}
    // A month has just opened: the screen's own boxes from the engine.
    virtual void MesAberto() {}
    // The month's totals into their boxes.
    virtual void Totaliza() = 0;
    // What the screen makes of the days besides the totals (the overtime
    // list and its board), made again from the engine's days.
    virtual void ApuraDias() {}
    // After MostraDias: what else follows the grid.
    virtual void DiasMostrados() {}
    // Every grid of the screen read again from the engine.
    virtual void AtualizaGrades();
    // The grids and the totals as the engine holds them after a month was
    // closed (empty).
    virtual void MostraMesFechado() = 0;

    // The Registro page's layout and the line of the moves.
    QVBoxLayout *prvRegistro;
    QHBoxLayout *prvNavegacao;

private:
    void EscolheEmpregado(const QString &matricula);
    void LimpaDia(bool reckon);

    TfdmKelvaran *prvDm;
    TEscala prvEscala;
    std::unique_ptr<TApuracaoPonto> prvMotor;
    telaapuracao::TModeloLinhas<TDiaPonto> *prvModeloDias;
    QVBoxLayout *prvRaiz;
    QString prvMatriculaAceita;
};
