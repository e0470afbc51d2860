#pragma once
// The lateness reckoning screens of a month: the day grid where the
// registered times are typed day by day, the month's totals with and without
// tolerance, the save and delete of the month, the launch and delete of the
// lateness row and the worksheet. The weekly-schedule screen and the 12x36
// one share this class; the engine is TApuracaoHorasAtraso.
#include "screens/uFormPadrao.h"
#include "timesheet/uApuracaoHorasAtraso.h"

#include <memory>

class QColor;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;
class TModeloDiasAtraso;

class TfApurarHorasAtraso : public TfFormPadrao
{
    Q_OBJECT
public:
    TfApurarHorasAtraso(QWidget *parent, TfdmKelvaran *dm, TEscala escala);
    ~TfApurarHorasAtraso() override;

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
    QLineEdit *edHoPrevistas, *edHoRealizadas, *edSaldoHoras, *edSaldoHoras2, *edSalarioHora;
    QPushButton *btnSair, *btnGravarApuracao, *btnExcluirApuracao, *btnPlanilha, *btnLancarHorasAtraso,
        *btnExcluirHorasAtraso;

    TApuracaoHorasAtraso &Apuracao() { return *prvApuracao; }
    int LinhaAtual() const;
    void PosicionaLinha(int linha);
    // The colours of a grid row.
    static void Cores(TEscala escala, const TDiaPonto &d, QColor &fundo, QColor &letra);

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
    void btnLancarHorasAtrasoClick();
    void btnExcluirHorasAtrasoClick();
    void btnPlanilhaClick();
    void TotalizaHorasAtraso();

private:
    TfdmKelvaran &dm() const;
    void AtualizaGrades();
    // The grid and the totals as the engine holds them after a month was
    // closed (empty).
    void MostraMesFechado();
    void LimpaDia(bool reckon);
    bool ConfirmaDescarte();
    void EscolheEmpregado(const QString &matricula);

    TfdmKelvaran *prvDm;
    TEscala prvEscala;
    std::unique_ptr<TApuracaoHorasAtraso> prvApuracao;
    TModeloDiasAtraso *prvModeloDias;
    QString prvMatriculaAceita;
};

// "Apurar Horas de Atraso (Escala Normal)".
class TfApurarHorasAtrasoNormal : public TfApurarHorasAtraso
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfApurarHorasAtrasoNormal(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHorasAtrasoNormal() override;
};

// "Apurar Horas de Atraso (Escala 12x36)".
class TfApurarHorasAtraso1236 : public TfApurarHorasAtraso
{
    Q_OBJECT
public:
    explicit TfApurarHorasAtraso1236(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHorasAtraso1236() override;
};

extern TfApurarHorasAtrasoNormal *fApurarHorasAtrasoNormal;
extern TfApurarHorasAtraso1236 *fApurarHorasAtraso1236;
