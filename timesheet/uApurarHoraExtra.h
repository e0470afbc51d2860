#pragma once
// The overtime reckoning screens of a month: the day grid (tab "Registro")
// where the registered times are typed day by day, and the overtime list
// with its board of values (tab "Apuração"), the time-bank choice, the
// launch of the overtime and the worksheet. The weekly-schedule screen and
// the 12x36 one share this class; the engine is TApuracaoHoraExtra.
#include "screens/uFormPadrao.h"
#include "timesheet/uApuracaoHoraExtra.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;
class TModeloDiasPonto;
class TModeloHorasExtras;

class TfApurarHoraExtra : public TfFormPadrao
{
    Q_OBJECT
public:
    TfApurarHoraExtra(QWidget *parent, TfdmKelvaran *dm, TEscala escala);
    ~TfApurarHoraExtra() override;

    // ---- controls (object names as the names here) ----
    TqxEditButton *edMatricula;
    QLineEdit *edNoEmpregado;
    TqxEdit *edMes, *edAno;
    // 12x36 only (hidden in the weekly screen)
    QLineEdit *edEntPrevista = nullptr, *edSaiPrevista = nullptr;
    TqxEditButton *edPrimeiroDiaTrabalho = nullptr;
    QLineEdit *edData, *edDiaSemana, *edOcorrencia;
    QLineEdit *edEntNor1, *edSaiNor1, *edEntNor2, *edSaiNor2;
    TqxEdit *edEntReg1, *edSaiReg1, *edEntReg2, *edSaiReg2;
    QPushButton *btnRegistrar, *btnCancelar;
    QTabWidget *PageControl;
    QWidget *tabRegistro, *tabApuracao;
    QToolButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo;
    QTableView *grdData, *grdData2;
    QLineEdit *edHoPrevistas, *edHoRealizadas, *edSaldoHoras;
    TqxEdit *edPercHoraNormal, *edPercHoraDobrada, *edPercHoraNoturna;
    QLineEdit *edQtFeriados, *edQtDomingos, *edQtDiasUteis;
    QLineEdit *edHEDiurnas, *edHEDiurnas2, *edVrHEDiurnas, *edVrDSRHEDiurnas, *edTTHEDiurnas;
    QLineEdit *edHENoturnas, *edHENoturnas2, *edVrHENoturnas, *edVrDSRHENoturnas, *edTTHENoturnas;
    QLineEdit *edHEDiurnasDobradas, *edHEDiurnasDobradas2, *edVrHEDiurnasDobradas, *edVrDSRHEDiurnasDobradas,
        *edTTHEDiurnasDobradas;
    QLineEdit *edHENoturnasDobradas, *edHENoturnasDobradas2, *edVrHENoturnasDobradas, *edVrDSRHENoturnasDobradas,
        *edTTHENoturnasDobradas;
    QLineEdit *edTotalGeral, *edSalarioHora, *edHorasAtraso, *edTotalAtraso;
    QPushButton *btnApurarHorasExtras, *btnLancarHorasExtras, *btnExcluirHorasExtras;
    QCheckBox *chkOJ394;
    QPushButton *btnSair, *btnGravarApuracao, *btnExcluirApuracao, *btnPlanilha, *btnBancoHoras;

    TApuracaoHoraExtra &Apuracao() { return *prvApuracao; }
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
    void btnExcluirApuracaoClick();
    void PageControlChange();
    void btnApurarHorasExtrasClick();
    void btnBancoHorasClick();
    void btnLancarHorasExtrasClick();
    void btnExcluirHorasExtrasClick();
    void btnPlanilhaClick();

    void LimpaQuadroApuracao();
    void PercentuaisPadrao();
    void TotalizaHoras();
    void ContaDiasMes();

private:
    TfdmKelvaran &dm() const;
    void LePercentuais();
    void MostraPercentuais();
    void MostraQuadro();
    void AtualizaGrades();
    // The grids, the board and the totals as the engine holds them after a
    // month was closed (all empty).
    void MostraMesFechado();
    void LimpaDia(bool reckon);
    bool ConfirmaDescarte();
    void EscolheEmpregado(const QString &matricula);

    TfdmKelvaran *prvDm;
    TEscala prvEscala;
    std::unique_ptr<TApuracaoHoraExtra> prvApuracao;
    TModeloDiasPonto *prvModeloDias;
    TModeloHorasExtras *prvModeloLista;
    QString prvMatriculaAceita;
};
